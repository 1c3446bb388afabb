// Seeded property test of the Elaborata placement: random orders on random
// stock, in both working modes and both Elaborata variants, with kerfs from 0
// to 10, pieces down to thinner than the kerf, sheets of odd usable sizes (as
// left by trims), rotation on and off, first-cut priorities, coverage levels,
// machine maxima and repeated plans. Every result must pass the plan checker
// and the placement's own promises:
// - each plan is its stock item split into pieces and waste (gross areas add
//   up to the item's), opened only for an item that holds a piece, numbered
//   1, 2, ... without gaps;
// - every cut is recorded once, no two cut bands of one direction overlap,
//   and the kerf after every piece is cut away where it lies inside the item
//   (no cut missing);
// - a piece left over is given up and fits no stock item still available;
// - the same seed gives the same plan.
#include "cutting/elaborata_placement.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "cutting/run_random.h"
#include "cutting/standard_placement.h"
#include "placement_fixture.h"
#include "plan_builder.h"

#include "foundation/dates.h"
#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace bralvo {
namespace {

using test::PlanBuilder;

struct Rect {
    int64_t x0, y0, x1, y1; // half-open
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Rect NetRect(const rNodoPiano& r) { return {r.X, r.Y, r.X + r.LargNetta, r.Y + r.AltzNetta}; }

bool Overlap(const Rect& a, const Rect& b)
{
    return std::max(a.x0, b.x0) < std::min(a.x1, b.x1) && std::max(a.y0, b.y0) < std::min(a.y1, b.y1);
}

// The rectangle is covered by the union of the others (coordinate
// compression; the instances are small).
bool Covered(const Rect& area, const std::vector<Rect>& by)
{
    std::vector<int64_t> xs{area.x0, area.x1}, ys{area.y0, area.y1};
    for (const Rect& r : by) {
        for (const int64_t x : {r.x0, r.x1})
            if (x > area.x0 && x < area.x1)
                xs.push_back(x);
        for (const int64_t y : {r.y0, r.y1})
            if (y > area.y0 && y < area.y1)
                ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1])
                continue;
            const Rect cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
            if (std::none_of(by.begin(), by.end(), [&](const Rect& r) {
                    return r.x0 <= cell.x0 && r.x1 >= cell.x1 && r.y0 <= cell.y0 && r.y1 >= cell.y1;
                }))
                return false;
        }
    return true;
}

// One random instance, drawn from the seed.
struct Instance {
    bool linear = false;
    bool chooseStock = false; // algorithm mode 2
    int64_t kerf = 0;
    int64_t priority = 0;
    double coverage = 100;
    bool fixTrials = false;
    bool repeatPlans = false;
    int64_t maxWidth = 0, maxHeight = 0;
    double trialLimit = 300;
};

class ElaborataProperty : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() { test::ResetElaborataRun(); }

    // Builds the instance of the seed into `b` and places it.
    static Instance Run(uint64_t seed, PlanBuilder& b)
    {
        Reset();
        GeneratoreCasuale g(seed);
        auto between = [&g](int64_t lo, int64_t hi) { return lo + g.Intero(hi - lo + 1); };
        Instance in;
        in.linear = g.Intero(4) == 0;
        in.chooseStock = g.Intero(2) == 0;
        in.kerf = b.kerf();
        in.priority = g.Intero(3);
        in.coverage = double(between(20, 100));
        in.fixTrials = g.Intero(3) == 0;
        in.repeatPlans = g.Intero(2) == 0;
        in.trialLimit = double(between(50, 600));
        ImpostaModoBarre(in.linear);
        Parametri.RiduciAIcona = true;
        Parametri.PrioritaTaglio = in.priority;
        Parametri.CoperturaOttimale = in.coverage;
        Parametri.FissareMassimoProve = in.fixTrials;
        Parametri.PrioritaPianiUguali = in.repeatPlans;
        Parametri.MaxLarghezzaTaglio = Parametri.MaxAltezzaTaglio = 0;
        if (g.Intero(3) == 0) {
            in.maxWidth = between(400, 1600);
            in.maxHeight = g.Intero(2) == 0 ? between(400, 1600) : 0;
        }
        if (in.maxWidth > 0)
            test::MachineMaxima(in.maxWidth, in.maxHeight);
        AlgoritmoCorrente = in.chooseStock ? 2 : 1;
        CasualeRun.Semina(seed);

        // Stock: sheets of 600 .. 2000 less trims of 0 .. 15 on each side.
        const int64_t stockRows = between(1, 3);
        int64_t smallest = 1 << 30;
        for (int64_t r = 1; r <= stockRows; ++r) {
            const int64_t w = between(600, 2000) - between(0, 15) - between(0, 15);
            const int64_t h = in.linear ? 1000 : between(600, 2000) - between(0, 15) - between(0, 15);
            smallest = std::min(smallest, std::min(w, h));
            b.stock(r, w, h, between(1, 3));
        }
        // Pieces: mostly a tenth to a half of the smallest sheet side, some
        // tiny (thinner than the kerf), some larger than any sheet.
        const int64_t orderRows = between(1, 7);
        for (int64_t r = 1; r <= orderRows; ++r) {
            auto side = [&]() -> int64_t {
                switch (g.Intero(10)) {
                case 0: return between(1, 2 * in.kerf + 2);
                case 1: return between(smallest / 2, smallest + 200);
                default: return between(smallest / 10, smallest / 2);
                }
            };
            const int64_t w = side();
            const int64_t h = in.linear ? 1000 : side();
            b.order(r + 100, w, h, between(1, 8), !in.linear && g.Intero(2) == 0);
        }
        OttimizzaElaborata(b.lists(), in.trialLimit);
        return in;
    }

    static std::string Describe(uint64_t seed, const Instance& in)
    {
        std::ostringstream s;
        s << "seed " << seed << (in.linear ? " linear" : " panels") << (in.chooseStock ? " mode 2" : " mode 1")
          << " kerf " << in.kerf << " priority " << in.priority << " coverage " << in.coverage << " maxima "
          << in.maxWidth << "x" << in.maxHeight << (in.repeatPlans ? " repeat" : "")
          << (in.fixTrials ? " fixed-trials" : "") << " trials " << in.trialLimit;
        return s.str();
    }

    // The placement's own promises beyond the plan checker.
    static void CheckPromises(const rListePiano& l, int64_t k)
    {
        // Plans: numbered 1 .. n, each with a piece.
        std::map<int64_t, const rNodoPiano*> used;
        for (const rNodoPiano& u : l.ListaUtilizzati)
            used[u.Piano] = &u;
        EXPECT_EQ(int64_t(used.size()), l.ListaUtilizzati.Conta());
        EXPECT_EQ(UltimoNumeroPiano, l.ListaUtilizzati.Conta()) << "a plan number for every used item, no more";
        if (!used.empty()) {
            EXPECT_EQ(used.begin()->first, 1);
            EXPECT_EQ(used.rbegin()->first, int64_t(used.size()));
        }

        // Each item is split into its pieces and waste.
        std::map<int64_t, int64_t> grossArea, pieces;
        for (const rNodoPiano& p : l.ListaProdotti) {
            grossArea[p.Piano] += p.Larg * p.Altz;
            ++pieces[p.Piano];
        }
        for (const rNodoPiano& w : l.ListaSfridi) {
            EXPECT_GE(w.Larg, 0);
            EXPECT_GE(w.Altz, 0);
            grossArea[w.Piano] += w.Larg * w.Altz;
            if (used.count(w.Piano)) {
                const rNodoPiano& u = *used[w.Piano];
                EXPECT_TRUE(w.X >= 0 && w.Y >= 0 && w.X + w.Larg <= u.Larg && w.Y + w.Altz <= u.Altz)
                    << "waste outside plan " << w.Piano;
            }
        }
        for (const auto& [plan, u] : used) {
            EXPECT_GT(pieces[plan], 0) << "plan " << plan << " holds no piece";
            EXPECT_EQ(grossArea[plan], u->Larg * u->Altz) << "plan " << plan << " is not split into pieces and waste";
        }

        // Cuts: each once; bands of one direction apart; the kerf after each
        // piece cut away inside the item.
        std::map<int64_t, std::vector<const rNodoPiano*>> cuts;
        std::set<std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t>> seen;
        for (const rNodoPiano& c : l.ListaTagli) {
            EXPECT_TRUE(seen.insert({c.Piano, c.X, c.Y, c.Larg, c.Altz}).second)
                << "cut recorded twice in plan " << c.Piano << " at (" << c.X << ", " << c.Y << ")";
            cuts[c.Piano].push_back(&c);
        }
        if (k <= 0)
            return;
        for (auto& [plan, list] : cuts) {
            for (size_t i = 0; i < list.size(); ++i)
                for (size_t j = i + 1; j < list.size(); ++j) {
                    const rNodoPiano& a = *list[i];
                    const rNodoPiano& c = *list[j];
                    const bool aV = a.LargNetta <= k && a.AltzNetta > k, cV = c.LargNetta <= k && c.AltzNetta > k;
                    const bool aH = a.AltzNetta <= k && a.LargNetta > k, cH = c.AltzNetta <= k && c.LargNetta > k;
                    if ((aV && cV) || (aH && cH)) {
                        EXPECT_FALSE(Overlap(NetRect(a), NetRect(c)))
                            << "cuts overlap in plan " << plan << " at (" << a.X << ", " << a.Y << ") and (" << c.X
                            << ", " << c.Y << ")";
                    }
                }
        }
        for (const rNodoPiano& p : l.ListaProdotti) {
            if (!used.count(p.Piano))
                continue;
            const rNodoPiano& u = *used[p.Piano];
            std::vector<Rect> bands;
            for (const rNodoPiano* c : cuts[p.Piano])
                bands.push_back(NetRect(*c));
            const Rect right{p.X + p.LargNetta, p.Y, std::min(p.X + p.Larg, u.LargNetta), p.Y + p.AltzNetta};
            const Rect below{p.X, p.Y + p.AltzNetta, p.X + p.LargNetta, std::min(p.Y + p.Altz, u.AltzNetta)};
            if (!right.empty()) {
                EXPECT_TRUE(Covered(right, bands))
                    << "no cut beside the piece at (" << p.X << ", " << p.Y << ") of plan " << p.Piano;
            }
            if (!below.empty()) {
                EXPECT_TRUE(Covered(below, bands))
                    << "no cut below the piece at (" << p.X << ", " << p.Y << ") of plan " << p.Piano;
            }
        }

        // Pieces left over: given up, and no stock still available holds them.
        for (const rNodoPiano& q : l.ListaDaProdurre) {
            if (q.Quantita <= 0)
                continue;
            EXPECT_EQ(q.Chiave, -1) << "row " << q.idRiga << " neither placed nor given up";
            for (const rNodoPiano& s : l.ListaRimanenti)
                if (s.Chiave >= 0 && s.Quantita > 0 && s.idMat == q.idMat) {
                    EXPECT_FALSE(s.Larg >= q.Larg && (ModoBarre || s.Altz >= q.Altz))
                        << "row " << q.idRiga << " given up although stock row " << s.idRiga << " holds it";
                }
        }
    }
};

using Layout = std::vector<std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t, int64_t>>;

Layout Pieces(const rListePiano& l)
{
    Layout layout;
    for (const rNodoPiano& p : l.ListaProdotti)
        layout.push_back({p.Piano, p.idRiga, p.X, p.Y, p.Larg, p.Altz});
    std::sort(layout.begin(), layout.end());
    return layout;
}

TEST_F(ElaborataProperty, RandomInstancesGiveSoundPlans)
{
    constexpr uint64_t kSeeds = 1000;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const int64_t kerf = int64_t(seed % 11);
        Layout first;
        Instance in;
        {
            PlanBuilder b(kerf);
            in = Run(seed, b);
            SCOPED_TRACE(Describe(seed, in));
            EXPECT_TRUE(b.sound());
            CheckPromises(b.lists(), kerf);
            first = Pieces(b.lists());
        }
        {
            PlanBuilder b(kerf);
            Run(seed, b);
            EXPECT_EQ(Pieces(b.lists()), first) << Describe(seed, in) << ": the same seed gives another plan";
        }
        if (HasFailure())
            break; // one instance is enough to look at
    }
}

} // namespace
} // namespace bralvo
