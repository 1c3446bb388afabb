// Tests of the score of a placement and the waste statistics: the share of
// the last stock item (an exact fit included), the score of one plan and of
// several, the weights of remnants, waste and cuts, the statistics with and
// without the last item of each material, the last remnant taken off, the
// waste percentage and yield, and the check of the first-cut priority.
//
// Plans are built with the plan builder (kerf 4) and their free areas placed
// by hand; sizes are net sizes.
#include "cutting/score.h"
#include "foundation/number_limits.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "cutting/plan_tidy.h"
#include "plan_builder.h"

#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"

#include <gtest/gtest.h>

#include <limits>

#include <optional>

namespace bralvo {
namespace {

using test::PlanBuilder;

class Score : public ::testing::Test {
protected:
    void TearDown() override { m_lists.reset(); }

    PlanBuilder& Lists()
    {
        m_lists.emplace(4);
        ImpostaModoBarre(false);
        rParametriProgramma& p = Parametri;
        p.CoperturaOttimale = 95;
        p.PesoResti = 0;
        p.PrioritaResti = false;
        p.UtilizzoRotoli = false;
        p.UltimoRestoLarghezza = p.UltimoRestoAltezza = 0;
        p.PrioritaTaglio = 0;
        p.MargineSxPannelli = p.MargineDxPannelli = p.MargineSopraPannelli = p.MargineSottoPannelli = 0;
        return *m_lists;
    }

    // A remnant (or, with `waste`, a waste area) of net w x h in the plan.
    void area(int64_t plan, int64_t w, int64_t h, bool waste = false, int64_t x = 0, int64_t y = 0)
    {
        PlanBuilder& b = *m_lists;
        const rNodoPiano& u = b.used(plan);
        CreaArea(b.lists(), waste, 0, 0, u.idMat, y, x, plan, u.idRiga, h + 4, w + 4);
    }
    // A cut of net w x h at (x, y) in the plan.
    void cut(int64_t plan, int64_t w, int64_t h, int64_t x = 0, int64_t y = 0)
    {
        PlanBuilder& b = *m_lists;
        const rNodoPiano& u = b.used(plan);
        CreaNodo(b.lists().ListaTagli, ChiaveTaglio, w + 4, h + 4, u.idRiga, 1, plan, x, y, u.idMat, 0, 0, -1);
    }
    // The lists as the run scores them: records used up are gone.
    rListePiano& Scored()
    {
        rListePiano& l = m_lists->lists();
        EliminaNodiNulli(l.ListaRimanenti);
        return l;
    }

    std::optional<PlanBuilder> m_lists;
};

// One stock item 2000 x 1000, target 95: the score is 94 plus a hundredth of
// the item's share L, whatever the waste. L is the largest remnant over
// remnants and waste (E / (W + R)); times 0.6 when the remnant is lower than
// the item; averaged with E over the item in linear mode or when the
// material has more than one stock row; 100 for an item filled exactly
// (nothing left over: no 0 / 0), so that a single exact fit reaches the
// target.
TEST_F(Score, OneStockItem)
{
    struct Case {
        const char* name;
        int64_t remnantW, remnantH, wasteW, wasteH;
        bool linear, secondStockRow;
        double target, share;
    };
    const Case cases[] = {
        {"remnant and waste", 1000, 1000, 500, 200, false, false, 95, 1e8 / 1.1e6},
        {"lower remnant", 1000, 800, 500, 200, false, false, 95, 8e7 / 9e5 * 0.6},
        {"waste only", 0, 0, 500, 200, false, false, 95, 0},
        {"exact fit", 0, 0, 0, 0, false, false, 95, 100},
        {"exact fit, target 100", 0, 0, 0, 0, false, false, 100, 100},
        {"two stock rows", 1000, 1000, 500, 200, false, true, 95, (50.0 + 1e8 / 1.1e6) / 2},
        {"linear", 500, 1000, 100, 1000, true, false, 95, (25.0 + 500.0 / 6) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        ImpostaModoBarre(c.linear);
        Parametri.CoperturaOttimale = c.target;
        b.stock(1, 2000, 1000);
        if (c.secondStockRow)
            b.stock(2, 3000, 1500);
        const int64_t p = b.open(1);
        if (c.remnantW > 0)
            area(p, c.remnantW, c.remnantH);
        if (c.wasteW > 0)
            area(p, c.wasteW, c.wasteH, true);
        rListePiano& l = Scored();

        const rStatistiche s = CalcolaStatistiche(l, false, true);
        EXPECT_EQ(s.Pannelli, 0);
        EXPECT_EQ(s.AreaUtilizzata, 0);
        EXPECT_NEAR(s.QuotaUltimo, c.share, 1e-9);
        const double target = c.target >= 100 ? 99 : c.target;
        EXPECT_NEAR(PunteggioSoluzione(l), target - 1 + c.share / 100, 1e-9);
    }
}

// The share of the last item takes the largest remnant of its own plan: of
// two remnants of one area the first in the list (a low one costs the share
// its 0.6), never a larger one of another plan; with rolls only a remnant as
// high as the item. The same with the plan numbers in a row and far apart
// (the sums then find their plans another way).
TEST_F(Score, ShareOfTheLastItemTakesItsOwnLargestRemnant)
{
    struct Case {
        const char* name;
        bool rolls;
        bool lowFirst; // the low remnant of the tie made first
    };
    const Case cases[] = {
        {"low remnant made first", false, true},
        {"high remnant made first", false, false},
        {"rolls: only the high one", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        Parametri.UtilizzoRotoli = c.rolls;
        b.stock(1, 2000, 1000, 2);
        const int64_t older = b.open(1), last = b.open(1);
        area(older, 1500, 1000);
        area(last, 10, 10, true, 1900, 900);
        for (const bool low : {c.lowFirst, !c.lowFirst}) {
            if (low)
                area(last, 1000, 300, false, 0, 700);
            else
                area(last, 300, 1000, false, 1000, 0);
        }
        rListePiano& l = Scored();
        const double inARow = CalcolaStatistiche(l, false, true).QuotaUltimo;
        for (int i = 1; i <= rListePiano::NumeroListe; ++i)
            for (rNodoPiano& r : l.Lista(i))
                if (r.Piano > 0)
                    r.Piano *= 1'000'000'007;
        EXPECT_EQ(CalcolaStatistiche(l, false, true).QuotaUltimo, inARow);
        // E over the plan's remnants and waste, 600000 + 100.
        const double high = 3e5 / 600100 * 100;
        if (c.rolls)
            EXPECT_NEAR(inARow, high, 1e-9);
        else
            EXPECT_TRUE(std::abs(inARow - high) < 1e-9 || std::abs(inARow - 0.6 * high) < 1e-9) << inARow;
    }
}

// Of two largest remnants of the last item's plan the one nearer the head of
// the list counts, wherever the two lie in a list of any length (the lists
// are laid out here record by record, with small remnants around them and a
// larger one of another plan among them).
TEST_F(Score, ShareOfTheLastItemTakesTheFirstOfTwoLargestRemnants)
{
    for (int length = 2; length <= 9; ++length) {
        for (int first = 0; first < length; ++first) {
            for (int second = first + 1; second < length; ++second) {
                for (const bool lowFirst : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << length << " records, the largest at " << first << " and "
                                                      << second << (lowFirst ? ", low one first" : ", high one first"));
                    PlanBuilder& b = Lists();
                    b.stock(1, 2000, 1000, 2);
                    const int64_t older = b.open(1), last = b.open(1);
                    rListePiano& l = Scored();
                    const rNodoPiano item = l.ListaUtilizzati[l.ListaUtilizzati.Testa()];
                    LiberaLista(l.ListaRimanenti);
                    int64_t remnants = 0;
                    for (int i = 0; i < length; ++i) {
                        rNodoPiano r = item;
                        r.Piano = last;
                        r.Quantita = 1;
                        const bool low = (i == first) == lowFirst;
                        if (i == first || i == second) {
                            r.LargNetta = low ? 1000 : 300;
                            r.AltzNetta = low ? 300 : 1000;
                        } else if (i == 1) {
                            r.Piano = older;
                            r.LargNetta = r.AltzNetta = 900;
                        } else {
                            r.LargNetta = r.AltzNetta = 10 + i;
                        }
                        r.Larg = r.LargNetta + 4;
                        r.Altz = r.AltzNetta + 4;
                        if (r.Piano == last)
                            remnants += r.LargNetta * r.AltzNetta;
                        AccodaNodo(l.ListaRimanenti, r);
                    }
                    const double expected = 3e5 / double(remnants) * 100 * (lowFirst ? 0.6 : 1);
                    EXPECT_NEAR(CalcolaStatistiche(l, false, true).QuotaUltimo, expected, 1e-9);
                    for (rNodoPiano& r : l.ListaRimanenti)
                        r.Piano *= 1'000'000'007;
                    for (rNodoPiano& r : l.ListaUtilizzati)
                        r.Piano *= 1'000'000'007;
                    EXPECT_NEAR(CalcolaStatistiche(l, false, true).QuotaUltimo, expected, 1e-9) << "plans far apart";
                }
            }
        }
    }
}

// Two plans: the older one is scored, the newer (the last item of the
// material, filled exactly here, L = 100) adds only its share. Plan 1 is an
// item of 1000 x 1000:
//   100 x (U - R'' - W - 3 C) / U + 0.005 L + 0.0005 R' / (R' + W) + 0.004 (n + 1) / n
// with R' the remnants by their weight, R'' halved with the priority to
// remnants, n the records of remaining stock (0 without any: no bonus).
TEST_F(Score, SeveralPlans)
{
    struct Case {
        const char* name;
        int64_t remnant, waste, cutLength; // areas of plan 1: remnant and waste 1000 high, a cut 4 thick
        double weight;
        bool remnantsFirst;
        double score;
    };
    const Case cases[] = {
        {"one remnant", 500, 0, 0, 0, false, 50 + 0.5 + 0.0005 + 0.008},
        {"no remnant at all", 0, 500, 0, 0, false, 50 + 0.5},
        {"remnants weigh fully", 500, 0, 0, 100, false, 100 + 0.5 + 0.008},
        {"remnants half", 500, 0, 0, 50, false, 75 + 0.5 + 0.0005 + 0.008},
        {"remnants before waste", 500, 0, 0, 0, true, 75 + 0.5 + 0.0005 + 0.008},
        {"remnant and waste", 300, 200, 0, 0, false, 50 + 0.5 + 0.0005 * 0.6 + 0.008},
        {"cuts count thrice", 500, 0, 1000, 0, false, 100 * (1e6 - 5e5 - 3 * 4000) / 1e6 + 0.5 + 0.0005 + 0.008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        Parametri.PesoResti = c.weight;
        Parametri.PrioritaResti = c.remnantsFirst;
        b.stock(1, 1000, 1000, 2);
        const int64_t older = b.open(1);
        b.open(1); // the last item, filled exactly
        if (c.remnant > 0)
            area(older, c.remnant, 1000);
        if (c.waste > 0)
            area(older, c.waste, 1000, true);
        if (c.cutLength > 0)
            cut(older, c.cutLength, 4);
        EXPECT_NEAR(PunteggioSoluzione(Scored()), c.score, 1e-9);
    }
}

// A trial's pieces and cut lines kept aside as rows count as the records
// they become, whether the plans lie close together, spread over a table
// by number, or so far apart that the sums find each plan on its own; rows
// of no net area (a cut within the kerf) or of no record add nothing.
TEST_F(Score, RowsKeptAsideCountAsTheRecordsTheyBecome)
{
    const std::vector<std::pair<const char*, int64_t>> spacings = {
        {"plans in a row", 1}, {"plans 40 apart", 40}, {"plans far apart", 1'000'000'007}};
    for (const auto& [name, spacing] : spacings) {
        SCOPED_TRACE(name);
        PlanBuilder& b = Lists();
        b.stock(1, 1000, 1000, 3);
        std::vector<int64_t> plans;
        for (int i = 0; i < 3; ++i)
            plans.push_back(b.open(1));
        cut(plans[0], 300, 4); // a record made at once beside the rows
        rListePiano& l = b.lists();
        for (int i = 1; i <= rListePiano::NumeroListe; ++i)
            for (rNodoPiano& r : l.Lista(i))
                if (r.Piano > 0)
                    r.Piano *= spacing;
        for (int64_t& p : plans)
            p *= spacing;
        for (size_t i = 0; i < plans.size(); ++i) {
            const int64_t n = int64_t(i) + 1;
            RinviaFila(l, 4, ChiaveZero, n, 104, 54, 9, 1, plans[i], 0, 0, 104, 0, 1, 0, 0, 0);
            RinviaFila(l, 7, ChiaveTaglio, n, 8, 54, 9, 1, plans[i], 104, 0, 104, 0, 1, 0, 0, 0,
                       DirezioneTaglio::Verticale);
        }
        RinviaFila(l, 7, ChiaveTaglio, 2, 4, 54, 9, 1, plans[1], 0, 60, 0, 60, 1, 0, 0, 0); // within the kerf
        RinviaFila(l, 4, ChiaveZero, 0, 104, 54, 9, 1, plans[2], 0, 0, 104, 0, 1, 0, 0, 0); // no record
        std::vector<rStatistiche> aside;
        for (const bool pieces : {false, true})
            aside.push_back(CalcolaStatistiche(l, pieces, false));
        const double scoreAside = PunteggioSoluzione(l);
        // The score of a trial before its leftovers are sorted reads the rows
        // the same way, when the plans lie close enough for it.
        double beforeSorting = -1;
        EXPECT_EQ(PunteggioPrimaDeiResti(l, beforeSorting), spacing == 1);
        CreaFileRinviate(l);
        for (const bool pieces : {false, true}) {
            const rStatistiche made = CalcolaStatistiche(l, pieces, false);
            const rStatistiche& a = aside[pieces ? 1 : 0];
            EXPECT_EQ(a.AreaTagli, made.AreaTagli);
            EXPECT_EQ(a.AreaProdotti, made.AreaProdotti);
            EXPECT_EQ(a.AreaRimanente, made.AreaRimanente);
            EXPECT_EQ(a.AreaUtilizzata, made.AreaUtilizzata);
        }
        EXPECT_EQ(aside[0].AreaTagli, 300 * 4 + 6 * 4 * 50);
        EXPECT_EQ(aside[1].AreaProdotti, 6 * 100 * 50);
        EXPECT_DOUBLE_EQ(scoreAside, PunteggioSoluzione(l));
        ClassificaResti(l, true);
        if (spacing == 1)
            EXPECT_DOUBLE_EQ(beforeSorting, PunteggioSoluzione(l));
    }
}

// A trial is scored before its leftovers are sorted into remnants and waste:
// the score read then is exactly the one of the sorted lists, with records
// that go to the waste, records purged for no quantity or no net size (two
// negative sizes make a positive area), stock never cut and plans in a
// row or 10 apart; plans far apart, and rolls (whose last remnant is looked
// up in the sorted list), are left to the sorted lists.
TEST_F(Score, ScoreBeforeTheLeftoversAreSortedIsTheScoreAfter)
{
    struct Case {
        const char* name;
        int64_t spacing;
        bool rolls;
        bool readBefore;
        int extraPlans = 0; // more plans, each with a remnant, before the last
    };
    const Case cases[] = {
        {"plans in a row", 1, false, true},
        {"plans 10 apart", 10, false, true},
        {"plans far apart", 1'000'000'007, false, false},
        {"rolls", 1, true, false},
        {"more used items than a few", 1, false, true, 20},
        {"plans of a large order in a row", 1, false, true, 60},
        {"plans of a large order 10 apart", 10, false, false, 60},
    };
    const rMinimiResti minimiPrima = MinimiResti;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        Parametri.UtilizzoRotoli = c.rolls;
        Parametri.PesoResti = 30;
        MinimiResti = {};
        MinimiResti.Larghezza = MinimiResti.Altezza = 200;
        b.stock(1, 2000, 1000, 3 + c.extraPlans);
        const int64_t first = b.open(1), second = b.open(1);
        for (int i = 0; i < c.extraPlans; ++i)
            area(b.open(1), 400 + i, 400);
        const int64_t last = b.open(1);
        area(first, 1500, 150);         // waste: too low
        area(first, 300, 300);          // remnant
        area(second, 150, 900);         // waste: too narrow
        area(second, 700, 900, true);   // waste already
        area(last, 900, 400);           // the last item's largest remnant...
        area(last, 900, 400, false, 0, 500);
        area(last, 100, 100);           // ...and its waste
        rListePiano& l = b.lists();
        rListaPiano& rimanenti = l.ListaRimanenti;
        const Nodo senzaQuantita = CreaArea(l, false, 0, 0, 1, 0, 0, last, 1, 1204, 1204);
        rimanenti[senzaQuantita].Quantita = 0;
        const Nodo rovescio = CreaArea(l, false, 0, 0, 1, 0, 0, last, 1, 1304, 1304);
        rimanenti[rovescio].LargNetta = rimanenti[rovescio].AltzNetta = -1300;
        for (int i = 1; i <= rListePiano::NumeroListe; ++i)
            for (rNodoPiano& r : l.Lista(i))
                if (r.Piano > 0)
                    r.Piano *= c.spacing;

        double before = -1;
        const bool read = PunteggioPrimaDeiResti(l, before);
        ClassificaResti(l, true);
        const double after = PunteggioSoluzione(l);
        EXPECT_EQ(read, c.readBefore);
        if (read)
            EXPECT_EQ(before, after);
        else
            EXPECT_EQ(before, -1);
        EXPECT_EQ(ContaNodi(l.ListaSfridi), 4);
    }
    MinimiResti = minimiPrima;
}

// The statistics of the totals. Three items of one material, 1000 x 1000,
// 1000 x 800 and 500 x 500 (the last); each plan holds pieces, a remnant, a
// waste area and a cut. Leaving the last item out ("Non considerare l'ultimo
// pannello") sums the two older plans; the stock trims count in the used area.
TEST_F(Score, StatisticsOverTheUsedItems)
{
    PlanBuilder& b = Lists();
    b.stock(1, 1000, 1000);
    b.stock(2, 1000, 800);
    b.stock(3, 500, 500);
    b.order(9, 96, 96, 30);
    for (const int64_t row : {1, 2, 3}) {
        const int64_t p = b.open(row);
        b.place(p, 9, 0, 0);
        b.place(p, 9, 100, 0);
        area(p, 100 * row, 100, false, 0, 200);
        area(p, 10 * row, 10, true, 0, 400);
        cut(p, 100, 4, 0, 150);
    }
    rListePiano& l = Scored();

    struct Case {
        const char* name;
        bool excludeLast;
        int64_t trim;
        rStatistiche expected;
    };
    const Case cases[] = {
        {"every item", false, 0, {1000000 + 800000 + 250000, 60000, 600, 1200, 6 * 9216, 3, 0}},
        {"without the last", true, 0, {1000000 + 800000, 30000, 300, 800, 4 * 9216, 2, 0}},
        {"with trims", true, 10, {1020 * 1020 + 1020 * 820, 30000, 300, 800, 4 * 9216, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = c.trim;
        Parametri.MargineSopraPannelli = Parametri.MargineSottoPannelli = c.trim;
        const rStatistiche s = CalcolaStatistiche(l, true, c.excludeLast);
        EXPECT_EQ(s.AreaUtilizzata, c.expected.AreaUtilizzata);
        EXPECT_EQ(s.AreaRimanente, c.expected.AreaRimanente);
        EXPECT_EQ(s.AreaSfridi, c.expected.AreaSfridi);
        EXPECT_EQ(s.AreaTagli, c.expected.AreaTagli);
        EXPECT_EQ(s.AreaProdotti, c.expected.AreaProdotti);
        EXPECT_EQ(s.Pannelli, c.expected.Pannelli);
        EXPECT_EQ(s.QuotaUltimo, 0);
    }
    EXPECT_TRUE(b.sound());

    // Plan numbers far apart (the sums find their plans without a table by
    // number), and a plan read twice into the used stock (each of its items
    // holds the plan's records): the same sums.
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 0;
    Parametri.MargineSopraPannelli = Parametri.MargineSottoPannelli = 0;
    const rStatistiche dense = CalcolaStatistiche(l, true, false);
    for (int i = 1; i <= rListePiano::NumeroListe; ++i)
        for (rNodoPiano& r : l.Lista(i))
            if (r.Piano > 0)
                r.Piano *= 1'000'000'007;
    const rStatistiche sparse = CalcolaStatistiche(l, true, false);
    EXPECT_EQ(sparse.AreaUtilizzata, dense.AreaUtilizzata);
    EXPECT_EQ(sparse.AreaRimanente, dense.AreaRimanente);
    EXPECT_EQ(sparse.AreaSfridi, dense.AreaSfridi);
    EXPECT_EQ(sparse.AreaTagli, dense.AreaTagli);
    EXPECT_EQ(sparse.AreaProdotti, dense.AreaProdotti);
    for (const bool far : {true, false}) {
        SCOPED_TRACE(far ? "plan numbers far apart" : "plan numbers in a row");
        if (!far)
            for (int i = 1; i <= rListePiano::NumeroListe; ++i)
                for (rNodoPiano& r : l.Lista(i))
                    if (r.Piano > 0)
                        r.Piano /= 1'000'000'007;
        // The oldest plan's item a second time: its sums count twice.
        const Nodo again = AccodaNodo(l.ListaUtilizzati, l.ListaUtilizzati[l.ListaUtilizzati.Coda()]);
        const rStatistiche twice = CalcolaStatistiche(l, true, false);
        EXPECT_EQ(twice.Pannelli, 4);
        EXPECT_EQ(twice.AreaUtilizzata, dense.AreaUtilizzata + 1000000);
        EXPECT_EQ(twice.AreaRimanente, dense.AreaRimanente + 100 * 100);
        EXPECT_EQ(twice.AreaSfridi, dense.AreaSfridi + 10 * 10);
        EXPECT_EQ(twice.AreaTagli, dense.AreaTagli + 400);
        EXPECT_EQ(twice.AreaProdotti, dense.AreaProdotti + 2 * 9216);
        Nodo gone = again;
        EliminaDaListaPezzi(l.ListaUtilizzati, gone);
    }
}

// The last item of each material is the newest plan of that material; a
// material filter keeps the items of one material only.
// Items of the largest size whose plans hold many pieces of the largest
// size: the statistics stop at the 64-bit limit instead of wrapping.
TEST_F(Score, StatisticsOfTheLargestItemsHoldAtTheLimit)
{
    PlanBuilder& b = Lists();
    b.stock(1, kLimiteMisure, kLimiteMisure, 3);
    b.order(9, kLimiteMisure - 10, kLimiteMisure - 10, 3);
    for (int i = 0; i < 3; ++i) {
        const int64_t p = b.open(1);
        b.place(p, 9, 0, 0);
    }
    rListePiano& l = Scored();
    for (rNodoPiano& r : l.ListaProdotti)
        r.Quantita = kLimiteQuantita;
    const rStatistiche s = CalcolaStatistiche(l, true, false);
    EXPECT_EQ(s.AreaProdotti, std::numeric_limits<int64_t>::max());
    EXPECT_GT(s.AreaUtilizzata, 0);
}

TEST_F(Score, LastItemOfEachMaterialAndTheFilter)
{
    PlanBuilder& b = Lists();
    b.stock(1, 1000, 1000, 2, QStringLiteral("MDF"));
    b.stock(2, 1000, 500, 2, QStringLiteral("PINO"));
    for (const int64_t row : {1, 2, 1, 2})
        b.open(row);
    rListePiano& l = Scored();
    const int64_t pino = CercaIdNome(l.TabellaNomi, QStringLiteral("PINO"));

    EXPECT_EQ(CalcolaStatistiche(l, true, true).AreaUtilizzata, 1000000 + 500000);
    EXPECT_EQ(CalcolaStatistiche(l, true, false, false, pino).AreaUtilizzata, 2 * 500000);
    EXPECT_EQ(CalcolaStatistiche(l, true, true, false, pino).AreaUtilizzata, 500000);
}

// With "Non considerare l'ultimo resto" every item is summed, but the
// largest remnant of the last item of each material, when it reaches the
// minimum sizes of the last remnant, is stock still to use: it comes off the
// remnants and off the used area.
TEST_F(Score, LastRemnantTakenOff)
{
    struct Case {
        const char* name;
        int64_t minW, minH;
        bool takenOff;
    };
    const Case cases[] = {
        {"no minimum", 0, 0, true},
        {"minimum reached", 600, 1000, true},
        {"too narrow", 601, 0, false},
        {"too low", 0, 1001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        Parametri.UltimoRestoLarghezza = c.minW;
        Parametri.UltimoRestoAltezza = c.minH;
        b.stock(1, 2000, 1000, 2);
        const int64_t older = b.open(1), last = b.open(1);
        area(older, 300, 1000);
        area(last, 600, 1000);
        area(last, 100, 100, false, 700, 0);
        rListePiano& l = Scored();
        const rStatistiche s = CalcolaStatistiche(l, true, false, true);
        const int64_t off = c.takenOff ? 600000 : 0;
        EXPECT_EQ(s.AreaRimanente, 300000 + 600000 + 10000 - off);
        EXPECT_EQ(s.AreaUtilizzata, 2 * 2000000 - off);
        EXPECT_EQ(s.Pannelli, 2);
    }
}

// The waste percentage leaves the last item out only when there are more
// plans; the yield of a strategy is 100 less it, times 10000, rounded.
TEST_F(Score, WastePercentageAndYield)
{
    PlanBuilder& b = Lists();
    b.stock(1, 1000, 1000, 2);
    const int64_t first = b.open(1);
    area(first, 250, 1000, true);
    rListePiano& l = Scored();
    EXPECT_DOUBLE_EQ(PercentualeSfrido(l), 25);
    EXPECT_EQ(ResaStrategia(l), 750000);

    const int64_t second = b.open(1);
    area(second, 1000, 1000, true); // the last item: left out
    area(first, 1000, 1, false, 0, 900);
    EXPECT_DOUBLE_EQ(PercentualeSfrido(Scored()), 25.1);
    EXPECT_EQ(ResaStrategia(l), 749000);
}

// With a first-cut priority the pieces of a plan lie in clean strips: with
// the horizontal priority pieces at one y have one height, with the vertical
// one pieces at one x have one width. No priority, linear mode, or pieces of
// different plans: always acceptable.
TEST_F(Score, FirstCutPriorityAcceptance)
{
    struct Case {
        const char* name;
        int64_t priority;
        bool linear, samePlan;
        int64_t secondX, secondY, secondRow; // second piece; row 1 is 296 x 196, row 2 296 x 96, row 3 196 x 196
        bool acceptable;
    };
    const Case cases[] = {
        {"horizontal, one height in the row", 1, false, true, 300, 0, 1, true},
        {"horizontal, two heights in the row", 1, false, true, 300, 0, 2, false},
        {"horizontal, different rows", 1, false, true, 0, 200, 2, true},
        {"vertical, one width in the column", 2, false, true, 0, 200, 2, true},
        {"vertical, two widths in the column", 2, false, true, 0, 200, 3, false},
        {"horizontal, other plan", 1, false, false, 300, 0, 2, true},
        {"no priority", 0, false, true, 300, 0, 2, true},
        {"linear", 1, true, true, 300, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        ImpostaModoBarre(c.linear);
        Parametri.PrioritaTaglio = c.priority;
        b.stock(1, 1000, 1000, 2);
        b.order(1, 296, 196, 2);
        b.order(2, 296, 96);
        b.order(3, 196, 196);
        const int64_t p = b.open(1), other = b.open(1);
        b.place(p, 1, 0, 0);
        b.place(c.samePlan ? p : other, c.secondRow, c.secondX, c.secondY);
        EXPECT_EQ(PianoAccettabile(b.lists()), c.acceptable);
    }
}

} // namespace
} // namespace bralvo
