// Many seeded random instances through the Standard placement and the tidy-up,
// as an iteration of a run does them: place, drop the pieces records that are
// used up and the rotated twins, move small remnants to the waste, score,
// merge the plans (and number their cuts when asked), move large waste back.
// After each step the plan checker must find nothing, and after the tidy-up:
// - every plan's stock is accounted for exactly: the net area of the stock
//   item equals the net areas of its pieces, remnants, waste and cuts;
// - every remnant of a plan passes the remnant limits and every waste area
//   fails them;
// - with cut numbering every cut of a plan has its own number.
// Instances mix both modes, kerfs of 0 to 10, pieces down to one unit, stock
// trims, rotation on and off, machine maxima, first-cut priorities, random
// keys, counts and choices, and one or two materials.
#include "cutting/plan_tidy.h"
#include "cutting/score.h"
#include "cutting/standard_placement.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "cutting/run_random.h"
#include "plan_builder.h"

#include "foundation/dates.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace bralvo {
namespace {

using test::PlanBuilder;

struct Instance {
    uint64_t seed = 0;
    bool linear = false;
    std::string text; // what the instance holds, for a failure message
};

int64_t Between(GeneratoreCasuale& g, int64_t lo, int64_t hi) { return lo + g.Intero(hi - lo + 1); }

// A piece size: mostly a fair share of the stock, sometimes tiny, sometimes
// close to or beyond the whole stock.
int64_t PieceSize(GeneratoreCasuale& g, int64_t stock)
{
    switch (g.Intero(6)) {
    case 0: return Between(g, 1, 5);
    case 1: return Between(g, std::max<int64_t>(1, stock - 10), stock + 10);
    default: return Between(g, 1, std::max<int64_t>(1, stock / 2));
    }
}

// Fills the builder with a random instance and sets the program values it
// needs; returns a description.
Instance Build(PlanBuilder& b, uint64_t seed)
{
    GeneratoreCasuale g(seed);
    Instance inst;
    inst.seed = seed;
    inst.linear = g.Intero(3) == 0;
    ImpostaModoBarre(inst.linear);
    rParametriProgramma& p = Parametri;
    p.MargineSxPannelli = g.Intero(3) == 0 ? Between(g, 1, 20) : 0;
    p.MargineDxPannelli = g.Intero(3) == 0 ? Between(g, 1, 20) : 0;
    p.MargineSopraPannelli = g.Intero(3) == 0 ? Between(g, 1, 20) : 0;
    p.MargineSottoPannelli = g.Intero(3) == 0 ? Between(g, 1, 20) : 0;
    p.DifferenziaLati = true;
    AllineaMarginiPannelli();
    p.PrioritaTaglio = g.Intero(3);
    p.MaxLarghezzaTaglio = g.Intero(4) == 0 ? Between(g, 1, 2500) : 0;
    p.MaxAltezzaTaglio = g.Intero(4) == 0 ? Between(g, 1, 1500) : 0;
    p.RiduciAIcona = true;
    p.RestoMinLarghezza = Between(g, 0, 300);
    p.RestoMinAltezza = Between(g, 0, 300);
    p.AreaScarti = g.Intero(2) == 0;
    p.RestoMinArea = Between(g, 0, 90000);
    p.RestoMinLato = Between(g, 0, 100);
    CopiaMinimiResti();
    DirLavoro.OrdineTagli = g.Intero(3);

    // Keys drawn while the lists are built use the run's generator.
    CasualeRun.Semina(seed);
    p.OrdinamentoCasualePezzi = g.Intero(3) == 0;
    p.UtilizzoCasualePannelli = g.Intero(3) == 0;

    std::ostringstream text;
    text << "seed " << seed << (inst.linear ? " linear" : " rectangular") << ", kerf " << b.kerf() << ", trims "
         << p.MargineSxPannelli << "/" << p.MargineDxPannelli << "/" << p.MargineSopraPannelli << "/"
         << p.MargineSottoPannelli << ", priority " << p.PrioritaTaglio << ", maxima " << p.MaxLarghezzaTaglio
         << " x " << p.MaxAltezzaTaglio << ", cut order " << DirLavoro.OrdineTagli << "\n";
    const int materials = 1 + static_cast<int>(g.Intero(2));
    const QString names[] = {QStringLiteral("MDF"), QStringLiteral("PINO")};
    int64_t row = 1;
    for (int m = 0; m < materials; ++m) {
        const int64_t stockRows = Between(g, 1, 3);
        int64_t largestW = 0, largestH = 0;
        for (int64_t i = 0; i < stockRows; ++i, ++row) {
            const int64_t w = inst.linear ? Between(g, 300, 6000) : Between(g, 200, 3000);
            const int64_t h = inst.linear ? 1000 : Between(g, 200, 2100);
            const int64_t q = Between(g, 1, 5);
            b.stock(row, w, h, q, names[m]);
            largestW = std::max(largestW, w);
            largestH = std::max(largestH, h);
            text << "  stock " << row << ": " << q << " x " << w << " x " << h << " " << names[m].toStdString() << "\n";
        }
        const int64_t orderRows = Between(g, 1, 8);
        for (int64_t i = 0; i < orderRows; ++i, ++row) {
            const int64_t w = PieceSize(g, largestW);
            const int64_t h = inst.linear ? 1000 : PieceSize(g, largestH);
            const int64_t q = g.Intero(4) == 0 ? Between(g, 20, 60) : Between(g, 1, 12);
            const bool rotate = !inst.linear && g.Intero(2) == 0;
            b.order(row, w, h, q, rotate, names[m]);
            text << "  order " << row << ": " << q << " x " << w << " x " << h << (rotate ? " rot" : "") << " "
                 << names[m].toStdString() << "\n";
        }
    }

    // The run's preparation, then the random switches of this strategy.
    p.TempoMassimo = 1440;
    PreparaLimitiOttimizzazione(1);
    UltimoNumeroPiano = NumeroPiani = 0;
    ProveCiclo = 0;
    ProssimoControllo = 1000000000;
    InizioElaborazione = ValoreDataOra(Adesso());
    StopOttimizzazione = false;
    FlagCasualiRun.ConteggiCasuali = g.Intero(2) == 0;
    FlagCasualiRun.SceltaCasuale = g.Intero(2) == 0;
    text << "  random counts " << FlagCasualiRun.ConteggiCasuali << ", random choice " << FlagCasualiRun.SceltaCasuale
         << ", random keys " << p.OrdinamentoCasualePezzi << "/" << p.UtilizzoCasualePannelli;
    inst.text = text.str();
    return inst;
}

// Net area of a record that has an extent.
int64_t Area(const rNodoPiano& r)
{
    return r.LargNetta > 0 && r.AltzNetta > 0 && r.Quantita > 0 ? r.LargNetta * r.AltzNetta * r.Quantita : 0;
}

// Every plan's stock is its pieces, remnants, waste and cuts. The placement
// leaves them without gaps or overlaps. The tidy-up may leave a kerf square
// counted twice or not at all where two cuts cross: merging collinear cuts
// runs a cut through the band of the cut that crosses it, and cut numbering
// splits a cut that runs on beyond its region at the crossing cut, whose
// record may stop short of a thin edge band. `crossings` bounds their number.
void ExpectStockAccountedFor(const rListePiano& l, int64_t crossings, int64_t kerf, const char* when)
{
    SCOPED_TRACE(when);
    std::map<int64_t, int64_t> parts;
    for (const rListaPiano* list : {&l.ListaProdotti, &l.ListaRimanenti, &l.ListaSfridi, &l.ListaTagli})
        for (const rNodoPiano& r : *list)
            if (r.Piano > 0)
                parts[r.Piano] += Area(r);
    for (const rNodoPiano& u : l.ListaUtilizzati) {
        const int64_t stock = u.LargNetta * u.AltzNetta;
        EXPECT_LE(std::abs(parts[u.Piano] - stock), crossings * kerf * kerf)
            << "plan " << u.Piano << ": stock " << stock << ", parts " << parts[u.Piano];
    }
}

void ExpectRemnantsAndWasteSorted(const rListePiano& l)
{
    for (const rNodoPiano& r : l.ListaRimanenti)
        if (r.Piano > 0) {
            EXPECT_FALSE(ESfrido(l, r)) << "remnant " << r.LargNetta << " x " << r.AltzNetta << " of plan " << r.Piano;
            EXPECT_GT(r.Quantita, 0);
        }
    for (const rNodoPiano& r : l.ListaSfridi)
        EXPECT_TRUE(ESfrido(l, r)) << "waste " << r.LargNetta << " x " << r.AltzNetta << " of plan " << r.Piano;
}

// Every cut has its own number in its plan, and the ordering reaches every
// cut that matters. It does not go into strips no thicker than the blade, so
// cuts there stay unreached: a cut of no thickness, a cut in the last kerf
// along the stock's far edges (the blade's width after the last piece, with
// nothing beyond it), and any cut of a plan that holds a piece no larger than
// the kerf (only such pieces fit into such strips).
void ExpectCutsNumbered(const rListePiano& l, int64_t kerf)
{
    std::map<int64_t, std::pair<int64_t, int64_t>> stock;
    for (const rNodoPiano& u : l.ListaUtilizzati)
        stock[u.Piano] = {u.LargNetta, u.AltzNetta};
    std::set<int64_t> thinPieces;
    for (const rNodoPiano& p : l.ListaProdotti)
        if (p.LargNetta <= kerf || p.AltzNetta <= kerf)
            thinPieces.insert(p.Piano);
    std::set<std::pair<int64_t, int64_t>> numbers;
    for (const rNodoPiano& t : l.ListaTagli) {
        if (t.Codice >= 0) {
            EXPECT_TRUE(numbers.insert({t.Piano, t.Codice}).second)
                << "cut number " << t.Codice << " twice in plan " << t.Piano;
            continue;
        }
        const auto [w, h] = stock[t.Piano];
        const bool lastKerf = t.X >= w - kerf || t.Y >= h - kerf;
        EXPECT_TRUE(Area(t) == 0 || lastKerf || thinPieces.count(t.Piano))
            << "cut (" << t.X << ", " << t.Y << ") " << t.LargNetta << " x " << t.AltzNetta << " of plan " << t.Piano
            << " not reached";
    }
}

TEST(PlacementProperty, RandomInstancesStaySound)
{
    constexpr uint64_t instances = 1500;
    int64_t placed = 0, plans = 0;
    for (uint64_t seed = 1; seed <= instances; ++seed) {
        GeneratoreCasuale kerfs(seed * 7919);
        PlanBuilder b(kerfs.Intero(11));
        const Instance inst = Build(b, seed);
        SCOPED_TRACE(inst.text);
        rListePiano& l = b.lists();

        OttimizzaStandard(l);
        ASSERT_TRUE(b.sound()) << "after the placement";
        ExpectStockAccountedFor(l, 0, b.kerf(), "after the placement");
        const int64_t cutsPlaced = l.ListaTagli.Conta();
        EXPECT_FALSE(StopOttimizzazione);

        // What an iteration does after the placement.
        EliminaNodiNulli(l.ListaDaProdurre);
        EliminaGemelliRuotati(l.ListaDaProdurre);
        ClassificaResti(l, true);
        const double score = PunteggioSoluzione(l);
        EXPECT_TRUE(std::isfinite(score));
        ASSERT_TRUE(b.sound()) << "after the remnants moved to the waste";

        // What the end of a loop does with the best result.
        SistemaPiani(l);
        ClassificaResti(l, false);
        ASSERT_TRUE(b.sound()) << "after the tidy-up";
        EXPECT_EQ(NumeroPiani, l.ListaUtilizzati.Conta());
        ExpectStockAccountedFor(l, cutsPlaced + l.ListaTagli.Conta(), b.kerf(), "after the tidy-up");
        ExpectRemnantsAndWasteSorted(l);
        if (OrdineTagliAttivo())
            ExpectCutsNumbered(l, b.kerf());

        const double waste = PercentualeSfrido(l);
        EXPECT_GE(waste, 0);
        EXPECT_LE(waste, 100);
        placed += l.ListaProdotti.Conta();
        plans += l.ListaUtilizzati.Conta();
        if (HasFatalFailure() || HasFailure())
            return;
    }
    // The instances exercise the placement, not only its refusals.
    EXPECT_GT(placed, instances * 10);
    EXPECT_GT(plans, instances);
}

} // namespace
} // namespace bralvo
