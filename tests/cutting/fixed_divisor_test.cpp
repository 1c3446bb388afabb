// The divisor the placements keep for each piece side: the quotient it gives
// must be the division's for every dividend and divisor, at the edges of the
// 32-bit range where the multiplication stands in for the division and
// outside it, where the division is made.
#include "cutting/fixed_divisor.h"

#include "foundation/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace bralvo {
namespace {

constexpr int64_t Max32 = int64_t(UINT32_MAX);

TEST(FixedDivisor, GivesTheQuotientOfTheDivision)
{
    const int64_t divisori[] = {1, 2, 3, 7, 10, 60, 641, 1000, 2800, (int64_t(1) << 31) - 1, int64_t(1) << 31,
                                Max32 - 1, Max32, Max32 + 1, int64_t(1) << 40};
    const int64_t dividendi[] = {0, 1, 2, 59, 60, 61, 2069, 2070, 2800, 1000000, (int64_t(1) << 31) - 1,
                                 int64_t(1) << 31, Max32 - 1, Max32, Max32 + 1, int64_t(1) << 45, -1, -2800};
    for (int64_t d : divisori)
        for (int64_t n : dividendi)
            EXPECT_EQ(rDivisore(d).Dividi(n), n / d) << n << " / " << d;
}

TEST(FixedDivisor, GivesTheQuotientForDrawnPairs)
{
    // Near the products where a rounding of the inverse would show: the
    // multiples of the divisor and the numbers just below them.
    GeneratoreCasuale random(7);
    for (int k = 0; k < 200000; ++k) {
        const int64_t d = 1 + random.Intero(k % 2 ? Max32 : 5000);
        const int64_t m = random.Intero(Max32 / d + 1) * d;
        for (int64_t n : {m, m - 1, m + 1, random.Intero(Max32 + 1)}) {
            if (n < 0 || n > Max32)
                continue;
            ASSERT_EQ(rDivisore(d).Dividi(n), n / d) << n << " / " << d;
        }
    }
}

} // namespace
} // namespace bralvo
