// Big jobs for bench/bin_packing: one full panel size (2070 x 2800), pieces of
// random sizes drawn from the program's seedable generator, written in the
// 2bp text form bin_packing reads (give it --merge, so that a repeated size is
// one order row with its count, the way a user types an order).
//
//   big_jobs [--seed S] [--pieces N] [--types T]
//
// With --types 0 (the default) every piece has a size of its own ("distinct
// sizes"); with T > 0 the N pieces share T distinct sizes ("repeated types"),
// each size at least once (generated_sizes.h). The same seed gives the same
// job on any machine.
#include "generated_sizes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

using namespace bralvo;

namespace {

constexpr int64_t PanelH = 2070, PanelW = 2800;

struct Options {
    uint64_t seed = 1;
    int64_t pieces = 800;
    int64_t types = 0;
};

bool Parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seed") == 0 && hasValue)
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--pieces") == 0 && hasValue)
            o.pieces = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--types") == 0 && hasValue)
            o.types = std::atoll(argv[++i]);
        else
            return false;
    }
    return o.pieces > 0 && o.types >= 0 && o.types <= o.pieces;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: big_jobs [--seed S] [--pieces N] [--types T (0: every size distinct)]\n");
        return 2;
    }
    const std::vector<std::pair<int64_t, int64_t>> items = bench::GeneraMisure(o.seed, o.pieces, o.types).pezzi;

    std::printf("    9        PROBLEM CLASS\n");
    std::printf("%5lld        N. OF ITEMS\n", (long long)o.pieces);
    std::printf("    1    1   RELATIVE AND ABSOLUTE N. OF INSTANCE\n");
    std::printf("%5lld %5lld   HBIN,WBIN\n", (long long)PanelH, (long long)PanelW);
    for (size_t i = 0; i < items.size(); ++i)
        std::printf("%5lld %5lld%s\n", (long long)items[i].first, (long long)items[i].second,
                    i == 0 ? "   H(I),W(I),I=1,...,N" : "");
    return 0;
}
