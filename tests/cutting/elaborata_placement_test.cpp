// Tests of the Elaborata placement on small fixed instances: the history text,
// the availability of a piece on a path, the replay of a history into pieces,
// cuts and waste, the search's first-cut priorities and its aborts (coverage,
// material area, trials without improvement, time limit), the choice among
// stock items, plans repeated on identical stock, and stock on which nothing
// can be placed. Every placed plan goes through the plan checker.
//
// Drawings: x grows to the right, y downwards, from the usable corner; sizes
// are net sizes (records hold them plus one kerf); "#" and "=" are cuts,
// vertical and horizontal.
#include "cutting/elaborata_placement.h"

#include "cutting/plan_queries.h"
#include "cutting/standard_placement.h"
#include "placement_fixture.h"
#include "scripted_dialogs.h"

#include "foundation/dates.h"
#include "foundation/program_parameters.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bralvo {
namespace {

using namespace test;

// Nothing laid: no plan number, no used-stock record, no pieces, waste or
// cuts, and the first stock item still whole and in stock.
void ExpectNothingPlaced(const rListePiano& l)
{
    EXPECT_EQ(UltimoNumeroPiano, 0);
    EXPECT_TRUE(l.ListaUtilizzati.Vuota());
    EXPECT_TRUE(l.ListaProdotti.Vuota());
    EXPECT_TRUE(l.ListaSfridi.Vuota());
    EXPECT_TRUE(l.ListaTagli.Vuota());
    const rNodoPiano& sheet = l.ListaRimanenti[l.ListaRimanenti.Testa()];
    EXPECT_EQ(sheet.Quantita, 1);
    EXPECT_EQ(sheet.Piano, 0);
}

class ElaborataPlacement : public PlacementTest {
protected:
    void resetRun() const override { ResetElaborataRun(); }

    // Empty lists with this kerf, rectangular mode, coverage 100 %, no
    // priorities, no machine maxima, no repetition of plans.
    PlanBuilder& Lists(int64_t kerf)
    {
        PlanBuilder& b = EmptyLists(kerf);
        Parametri.CoperturaOttimale = 100;
        Parametri.FissareMassimoProve = false;
        Parametri.PrioritaPianiUguali = false;
        return b;
    }

    // The search over the first stock record, as TagliaPannelloElaborata
    // makes it; returns the best history as text.
    static std::string Search(rListePiano& l, double trialLimit = 100000)
    {
        LimiteProve = trialLimit;
        const rNodoPiano p = l.ListaRimanenti[l.ListaRimanenti.Testa()];
        PreparaRicerca(l, p);
        RicercaTagli(l, p);
        return StatoRicerca.StoriaMigliore.Testo().toStdString();
    }
};

// ---- History text and availability ----

TEST_F(ElaborataPlacement, HistoryTextReadsAndWritesTheSameFields)
{
    struct Case {
        const char* text;
        const char* written; // as written back
    };
    const Case cases[] = {
        {"|12|o|7|v|f|f|f|", "|12|o|7|v|f|f|f|"},
        {"|-5|v|f|f|", "|-5|v|f|f|"},
        {"12|o|f", "|12|o|f|"},             // no leading "|", last field unclosed
        {"|0|x||o|", "|f|f|f|o|"},          // 0, no number, empty: no piece
        {"", "|"},
        {"|", "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const rStoria s = rStoria::DaTesto(QString::fromLatin1(c.text));
        EXPECT_EQ(s.Testo(), QString::fromLatin1(c.written));
        EXPECT_EQ(rStoria::DaTesto(s.Testo()), s);
    }
    const rStoria s = rStoria::DaTesto(QStringLiteral("|12|o|7|v|f|f|f|"));
    size_t at = 0;
    EXPECT_EQ(LeggiIdStoria(s, at), 12);
    EXPECT_EQ(LeggiIdStoria(s, at), 0) << "a direction is no row id";
    EXPECT_EQ(LeggiIdStoria(s, at), 7);
    at = s.Dimensione();
    EXPECT_EQ(LeggiIdStoria(s, at), 0) << "past the end";
}

// A row may be placed on a path as many times as its quantity; a rotated
// twin's placements count against the same quantity.
TEST_F(ElaborataPlacement, AvailabilityOnAPath)
{
    PlanBuilder& b = Lists(0);
    b.order(5, 300, 200, 2, true); // row 5 and its twin -5, two pieces
    b.order(6, 100, 100, 1);
    const rListaPiano& pieces = b.lists().ListaDaProdurre;
    const rNodoPiano& row5 = pieces[CercaRiga(pieces, 5)];
    const rNodoPiano& twin5 = pieces[CercaRiga(pieces, -5)];
    const rNodoPiano& row6 = pieces[CercaRiga(pieces, 6)];

    struct Case {
        const char* history;
        bool row5, twin5, row6;
    };
    const Case cases[] = {
        {"|", true, true, true},
        {"|5|o|", true, true, true},
        {"|5|o|f|5|v|", false, false, true},
        {"|-5|v|f|5|o|", false, false, true},
        {"|-5|v|-5|o|", false, false, true},
        {"|6|o|", true, true, false},
        {"|56|o|-6|o|", true, true, true}, // other ids
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.history);
        const rStoria s = rStoria::DaTesto(QString::fromLatin1(c.history));
        EXPECT_EQ(PezzoDisponibile(row5, s), c.row5);
        EXPECT_EQ(PezzoDisponibile(twin5, s), c.twin5);
        EXPECT_EQ(PezzoDisponibile(row6, s), c.row6);
    }
    EXPECT_EQ(ContaInStoria(rStoria::DaTesto(QStringLiteral("|-5|v|f|5|o|5|")), 5), 2);
}

// The search never lays a row more often than its quantity, a rotated twin
// included, although the sheet would hold more: 1000 x 1000, kerf 0, row 1
// of 500 x 250 (may rotate) twice, row 2 of 500 x 500 once.
TEST_F(ElaborataPlacement, SearchKeepsToTheQuantities)
{
    PlanBuilder& b = Lists(0);
    b.stock(1, 1000, 1000);
    b.order(1, 500, 250, 2, true);
    b.order(2, 500, 500, 1);
    rListePiano& l = b.lists();
    Search(l);
    const rStoria& best = StatoRicerca.StoriaMigliore;
    EXPECT_LE(ContaInStoria(best, 1) + ContaInStoria(best, -1), 2) << best.Testo().toStdString();
    EXPECT_LE(ContaInStoria(best, 2), 1) << best.Testo().toStdString();
    EXPECT_EQ(StatoRicerca.AreaMigliore, 2 * 500 * 250 + 500 * 500) << "all the pieces, then the search ends";

    OttimizzaElaborata(l, 100000);
    EXPECT_EQ(Pieces(l).size(), 3u);
    EXPECT_TRUE(l.ListaDaProdurre.Vuota());
    EXPECT_TRUE(b.sound());
}

// The best layout a search reports is the one its history lays: replayed on
// the sheet, it covers the area found, and no row more often than its
// quantity (a rotated twin included). Seeded orders from two rows to some
// twenty with their twins (few candidates and many), with quantities and
// kerfs 0 and 5: their nodes try many pairs in both directions and go back
// to their prefix again and again, which is where a branch kept or restored
// wrongly would show.
TEST_F(ElaborataPlacement, BestLayoutReplaysToTheAreaFound)
{
    GeneratoreCasuale g(77);
    for (int instance = 0; instance < 24; ++instance) {
        const int64_t kerf = instance % 2 ? 5 : 0;
        const int64_t rows = 2 + g.Intero(instance < 12 ? 5 : 20);
        ResetElaborataRun();
        PlanBuilder& b = Lists(kerf);
        Parametri.FissareMassimoProve = true;
        b.stock(1, 1000, 800);
        std::map<int64_t, int64_t> quantity;
        for (int64_t row = 1; row <= rows; ++row) {
            quantity[row] = 1 + g.Intero(6);
            b.order(row, 60 + g.Intero(400), 40 + g.Intero(300), quantity[row], g.Intero(2) == 1);
        }
        rListePiano& l = b.lists();
        Search(l, 2000);
        const int64_t area = StatoRicerca.AreaMigliore;
        const rStoria best = StatoRicerca.StoriaMigliore;
        SCOPED_TRACE("instance " + std::to_string(instance) + ": " + best.Testo().toStdString());
        EXPECT_GT(area, 0);

        const rNodoPiano sheet = l.ListaRimanenti[l.ListaRimanenti.Testa()];
        const int64_t laid = DecodificaStoria(l, sheet, best);
        int64_t covered = 0;
        std::map<int64_t, int64_t> placed;
        for (const rNodoPiano& r : l.ListaProdotti) {
            covered += r.LargNetta * r.AltzNetta;
            ++placed[r.idRiga];
        }
        EXPECT_EQ(covered, area);
        EXPECT_EQ(laid, int64_t(Pieces(l).size()));
        for (const auto& [row, n] : placed)
            EXPECT_LE(n, quantity[row]) << "row " << row;
    }
}

// ---- Replay ----

// A sheet exactly the size of its one piece (500 x 400, kerf 4): the history
// is the row, a direction and the two empty rests; the replay lays the piece
// and makes no cut, the rests have no extent. A piece of 3 x 3, thinner than
// the kerf both ways, finds no room and stays wanted.
TEST_F(ElaborataPlacement, SinglePieceOfTheStockSize)
{
    PlanBuilder& b = Lists(4);
    b.stock(1, 500, 400);
    b.order(3, 500, 400);
    b.order(4, 3, 3);
    rListePiano& l = b.lists();
    Search(l);
    const std::vector<rStoria::rCampo>& fields = StatoRicerca.StoriaMigliore.Campi();
    ASSERT_EQ(fields.size(), 4u) << StatoRicerca.StoriaMigliore.Testo().toStdString();
    EXPECT_EQ(fields[0], (rStoria::rCampo{rStoria::Campo::Pezzo, 3}));
    EXPECT_NE(fields[1].tipo, rStoria::Campo::Pezzo);
    EXPECT_NE(fields[1].tipo, rStoria::Campo::Vuoto);
    EXPECT_EQ(fields[2].tipo, rStoria::Campo::Vuoto);
    EXPECT_EQ(fields[3].tipo, rStoria::Campo::Vuoto);

    OttimizzaElaborata(l, 100000);
    EXPECT_EQ(Pieces(l), (std::vector<Box>{{1, 0, 0, 500, 400}}));
    EXPECT_TRUE(Cuts(l).empty());
    EXPECT_TRUE(Waste(l).empty());
    ASSERT_EQ(l.ListaUtilizzati.Conta(), 1);
    EXPECT_EQ(l.ListaUtilizzati[l.ListaUtilizzati.Testa()].Piano, 1);
    ASSERT_EQ(l.ListaDaProdurre.Conta(), 1);
    EXPECT_EQ(l.ListaDaProdurre[l.ListaDaProdurre.Testa()].idRiga, 4);
    EXPECT_EQ(l.ListaDaProdurre[l.ListaDaProdurre.Testa()].Chiave, -1);
    EXPECT_TRUE(b.sound());
}

// The history "|12|o|7|v|f|f|f|" on a sheet of 1000 x 800, kerf 4, row 12 of
// 600 x 500 and row 7 of 300 x 200. Row 12 in the corner with a cut across
// (the full-width cut below it); row 7 in the rectangle beside it with a cut
// along (the full-height cut beside it); three empty rectangles.
//
//          0        600 604   904 908     1000
//        0 +---------#----------#---------+
//          |   12    #    7     #         |
//          | 600x500 # 300x200  #  waste  |
//      200 |         #==========#  92x500 |
//          |         #  waste   #         |
//          |         # 300x296  #         |
//      500 +==============================+   band y 500..504
//          |       waste 1000 x 296       |
//      800 +------------------------------+
TEST_F(ElaborataPlacement, HistorySampleReplaysToItsPlan)
{
    PlanBuilder& b = Lists(4);
    b.stock(1, 1000, 800);
    b.order(12, 600, 500);
    b.order(7, 300, 200, 2);
    rListePiano& l = b.lists();
    const rStoria history = rStoria::DaTesto(QStringLiteral("|12|o|7|v|f|f|f|"));
    ASSERT_TRUE(TagliaPannelloElaborata(l, l.ListaRimanenti.Testa(), &history));

    EXPECT_EQ(Pieces(l), Sorted({{1, 0, 0, 600, 500}, {1, 604, 0, 300, 200}}));
    EXPECT_EQ(Cuts(l), Sorted({{1, 600, 0, 4, 500},    // beside 12, its height
                               {1, 0, 500, 1000, 4},   // below 12, the whole width
                               {1, 904, 0, 4, 500},    // beside 7, its rectangle's height
                               {1, 604, 200, 300, 4}})); // below 7, its width
    EXPECT_EQ(Waste(l), Sorted({{1, 604, 204, 300, 296}, {1, 908, 0, 92, 500}, {1, 0, 504, 1000, 296}}));
    for (const rNodoPiano& p : l.ListaProdotti)
        EXPECT_EQ(p.Quantita, 1);

    // The pieces come off the order (row 12 used up and gone), the sheet is
    // used up and its plan opened.
    ASSERT_EQ(l.ListaDaProdurre.Conta(), 1);
    EXPECT_EQ(l.ListaDaProdurre[l.ListaDaProdurre.Testa()].idRiga, 7);
    EXPECT_EQ(l.ListaDaProdurre[l.ListaDaProdurre.Testa()].Quantita, 1);
    EXPECT_EQ(l.ListaRimanenti[l.ListaRimanenti.Testa()].Quantita, 0);
    EXPECT_EQ(l.ListaRimanenti[l.ListaRimanenti.Testa()].Piano, 1);
    ASSERT_EQ(l.ListaUtilizzati.Conta(), 1);
    EXPECT_EQ(l.ListaUtilizzati[l.ListaUtilizzati.Testa()].Piano, 1);
    EXPECT_EQ(UltimoNumeroPiano, 1);
    EXPECT_TRUE(b.sound());
}

// The cuts around a piece are decided against the piece's own rectangle,
// kerf 4: a full band where the piece ends at least a kerf inside, the
// remaining thickness where it ends less than a kerf inside, none at the edge.
// Sheet 1000 x 500, row 1 of 498 x 500 twice (gross 502, so two fill 1004):
//
//          0          498 502        1000
//          +------------#------------+
//          |     1      #     1      |   the first piece ends 502 inside its
//          |            #            |   rectangle of 1004: a full band; the
//          +------------#------------+   second ends at the edge: no cut; both
//                                        reach the bottom edge: no cut below
//
// Sheet 1000 x 502 with row 2 of 500 x 500: the piece ends 2 short of the
// usable height, less than a kerf: a cut of the remaining 2 below it; it ends
// at the usable width with nothing left beside it: no cut beside.
TEST_F(ElaborataPlacement, CutsAroundAPieceFollowItsRectangle)
{
    struct Case {
        const char* name;
        int64_t sheetH, row, w, h, quantity;
        const char* history;
        std::vector<Box> pieces, cuts;
    };
    const Case cases[] = {
        {"full band, then the edge", 500, 1, 498, 500, 2, "|1|o|1|o|f|f|f|",
         {{1, 0, 0, 498, 500}, {1, 502, 0, 498, 500}}, {{1, 498, 0, 4, 500}}},
        {"remaining thickness", 502, 2, 1000, 500, 1, "|2|o|f|f|", {{1, 0, 0, 1000, 500}},
         {{1, 0, 500, 1000, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetElaborataRun();
        PlanBuilder& b = Lists(4);
        b.stock(1, 1000, c.sheetH);
        b.order(c.row, c.w, c.h, c.quantity);
        rListePiano& l = b.lists();
        const rStoria history = rStoria::DaTesto(QString::fromLatin1(c.history));
        ASSERT_TRUE(TagliaPannelloElaborata(l, l.ListaRimanenti.Testa(), &history));
        EXPECT_EQ(Pieces(l), Sorted(c.pieces));
        EXPECT_EQ(Cuts(l), Sorted(c.cuts));
        EXPECT_TRUE(b.sound());
    }
}

// An empty history replays into one waste area over the whole item. As the
// layout of a stock item it places nothing, so the item is left as it was:
// no plan number, no used-stock record, no waste, still in stock. A history
// whose first piece is unknown, or does not fit, or is used up, does the same.
TEST_F(ElaborataPlacement, EmptyHistory)
{
    {
        PlanBuilder& b = Lists(4);
        b.stock(1, 1000, 800);
        rListePiano& l = b.lists();
        rNodoPiano sheet = l.ListaRimanenti[l.ListaRimanenti.Testa()];
        sheet.Piano = 7;
        EXPECT_EQ(DecodificaStoria(l, sheet, rStoria()), 0);
        EXPECT_EQ(Boxes(l.ListaSfridi, Any), (std::vector<Box>{{7, 0, 0, 1000, 800}}));
        EXPECT_TRUE(l.ListaTagli.Vuota());
    }
    for (const char* text : {"", "|", "|f|", "|99|o|f|f|", "|4|o|f|f|", "|5|v|f|f|"}) {
        SCOPED_TRACE(text);
        PlanBuilder& b = Lists(4);
        b.stock(1, 1000, 800);
        b.order(4, 1200, 100); // wider than the sheet
        b.order(5, 100, 100);
        rListePiano& l = b.lists();
        l.ListaDaProdurre[CercaRiga(l.ListaDaProdurre, 5)].Quantita = 0;
        const rStoria history = rStoria::DaTesto(QString::fromLatin1(text));
        EXPECT_FALSE(TagliaPannelloElaborata(l, l.ListaRimanenti.Testa(), &history));
        ExpectNothingPlaced(l);
    }
}

// A field naming a piece that cannot be laid in its rectangle turns the
// rectangle into waste and skips that piece's own layout, so the rest of the
// history still lands where it was written. Sheet 1000 x 800, kerf 0: row 12
// of 600 x 500, then row 9 (unknown) with its layout in the rectangle beside,
// then row 7 of 300 x 200 below.
TEST_F(ElaborataPlacement, AFieldThatCannotBeLaidBecomesWaste)
{
    PlanBuilder& b = Lists(0);
    b.stock(1, 1000, 800);
    b.order(12, 600, 500);
    b.order(7, 300, 200);
    rListePiano& l = b.lists();
    const rStoria history = rStoria::DaTesto(QStringLiteral("|12|o|9|v|7|o|f|f|f|7|o|f|f|"));
    ASSERT_TRUE(TagliaPannelloElaborata(l, l.ListaRimanenti.Testa(), &history));
    EXPECT_EQ(Pieces(l), Sorted({{1, 0, 0, 600, 500}, {1, 0, 500, 300, 200}}));
    EXPECT_EQ(Waste(l), Sorted({{1, 600, 0, 400, 500}, {1, 300, 500, 700, 200}, {1, 0, 700, 1000, 100}}));
    EXPECT_TRUE(b.sound());
}

// A replay among many order rows finds the row each field names as a walk of
// the list from its head would, first record of the row id first: 20 rows,
// row 110 twice (its larger record comes first by key), row 105 turned (its
// twin -105), row 9 not in the order. The whole-item replay looks the rows up
// once for the history; the replay of a rectangle walks the list at each
// field: both leave the same pieces, cuts, waste and quantities.
TEST_F(ElaborataPlacement, ReplayAmongManyRowsFindsTheRowsAsAWalkWould)
{
    PlanBuilder& b = Lists(4);
    b.stock(1, 2000, 1000);
    for (int64_t row = 101; row <= 120; ++row)
        b.order(row, 20 + row % 7, 30 + row % 5, 1, row == 105);
    b.order(110, 400, 300, 2);
    rListePiano& looked = b.lists();
    ASSERT_GT(looked.ListaDaProdurre.Conta(), 16);
    rListePiano walked = looked;
    rNodoPiano sheet = looked.ListaRimanenti[looked.ListaRimanenti.Testa()];
    sheet.Piano = 1;
    const rStoria history = rStoria::DaTesto(QStringLiteral("|110|o|-105|v|f|f|110|v|9|o|f|f|f|"));

    EXPECT_EQ(DecodificaStoria(looked, sheet, history), 3);
    size_t posizione = 0;
    EXPECT_EQ(DecodificaStoria(walked, sheet, history, posizione, sheet.Y, sheet.X, sheet.Altz, sheet.Larg), 3);

    EXPECT_EQ(Pieces(looked), Pieces(walked));
    EXPECT_EQ(Pieces(looked), Sorted({{1, 0, 0, 400, 300}, {1, 404, 0, 30, 20}, {1, 0, 304, 400, 300}}));
    EXPECT_EQ(Cuts(looked), Cuts(walked));
    EXPECT_EQ(Waste(looked), Waste(walked));
    std::vector<std::pair<int64_t, int64_t>> quantitaLooked, quantitaWalked;
    for (const rNodoPiano& r : looked.ListaDaProdurre)
        quantitaLooked.push_back({r.idRiga, r.Quantita});
    for (const rNodoPiano& r : walked.ListaDaProdurre)
        quantitaWalked.push_back({r.idRiga, r.Quantita});
    EXPECT_EQ(quantitaLooked, quantitaWalked);
}

// ---- First-cut direction ----

// Sheet 1000 x 1000, kerf 0, row 1 of 500 x 500 four times, coverage 100.
//
// "Si al taglio orizzontale" (1): every node cuts across first.
//
//          0         500       1000
//        0 +----------#----------+
//          |    1     #    1     |
//      500 +=====================+    full-width cut
//          |    1     #    1     |
//     1000 +----------#----------+
//
// "Si al taglio verticale" (2): the same along, the first cut full height.
//
// (1) with a machine maximum width of 600: the sheet cannot be cut across, so
// its first cut is along; its rests are narrow enough to be cut across.
//
//          0         500       1000
//        0 +----------#----------+
//          |    1     #    1     |
//      500 +==========#==========+    two cuts across, one per half
//          |    1     #    1     |
//     1000 +----------#----------+
//                     full-height cut
//
// With no priority the direction is drawn at random (the pieces cover more
// than 0.8 of the sheet), which lowers the run's deterministic flag; with a
// priority, in linear mode, or with pieces covering less, it stays up.
TEST_F(ElaborataPlacement, FirstCutPriority)
{
    struct Case {
        const char* name;
        int64_t priority, maxWidth, quantity;
        const char* history; // empty: not checked
        std::vector<Box> cuts;
        bool deterministic;
    };
    const Case cases[] = {
        {"across", 1, 0, 4, "|1|o|1|o|f|f|1|o|1|o|f|f|f|",
         {{1, 500, 0, 0, 500}, {1, 0, 500, 1000, 0}, {1, 500, 500, 0, 500}}, true},
        {"along", 2, 0, 4, "|1|v|1|v|f|f|1|v|1|v|f|f|f|",
         {{1, 0, 500, 500, 0}, {1, 500, 0, 0, 1000}, {1, 500, 500, 500, 0}}, true},
        {"across, sheet wider than the machine", 1, 600, 4, "|1|v|1|o|f|f|1|o|f|1|o|f|f|",
         {{1, 500, 0, 0, 1000}, {1, 0, 500, 500, 0}, {1, 500, 500, 500, 0}}, true},
        {"random", 0, 0, 4, "", {}, false},
        {"no random choice below 0.8 of the sheet", 0, 0, 3, "", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetElaborataRun();
        PlanBuilder& b = Lists(0);
        Parametri.PrioritaTaglio = c.priority;
        if (c.maxWidth > 0)
            MachineMaxima(c.maxWidth, 0);
        b.stock(1, 1000, 1000);
        b.order(1, 500, 500, c.quantity);
        rListePiano& l = b.lists();
        if (*c.history) {
            EXPECT_EQ(Search(l), c.history);
        }
        OttimizzaElaborata(l, 100000);
        if (c.quantity == 4) {
            EXPECT_EQ(Pieces(l), Grid(1, 0, 0, 2, 2, 500, 500, 0));
        }
        EXPECT_EQ(Pieces(l).size(), size_t(c.quantity));
        if (!c.cuts.empty()) {
            EXPECT_EQ(Cuts(l), Sorted(c.cuts));
        }
        EXPECT_EQ(ElaborataDeterministica, c.deterministic);
        EXPECT_TRUE(b.sound());
    }

    // Bars: the direction is never drawn.
    ResetElaborataRun();
    PlanBuilder& b = Lists(5);
    ImpostaModoBarre(true);
    b.stock(1, 3000, 1000);
    b.order(1, 1000, 1000, 3);
    OttimizzaElaborata(b.lists(), 100000);
    EXPECT_EQ(Pieces(b.lists()).size(), 2u);
    EXPECT_TRUE(ElaborataDeterministica);
}

// Linear mode: a bar of 6000 and seven pieces of 1000, kerf 5 (records 6005
// and 1005, one metre high). Five fit; the cut after each piece is a full
// band, none below (the pieces are as high as the bar); the rest is waste.
//
//          0     1005  2010  3015  4020  5025    6000
//          +-----#-----#-----#-----#-----#--------+
//          |  1  #  1  #  1  #  1  #  1  # waste  |
//          +-----#-----#-----#-----#-----#--------+
TEST_F(ElaborataPlacement, BarTakesARunOfFive)
{
    PlanBuilder& b = Lists(5);
    ImpostaModoBarre(true);
    b.stock(1, 6000, 1000);
    b.order(1, 1000, 1000, 7);
    rListePiano& l = b.lists();
    OttimizzaElaborata(l, 100000);

    EXPECT_EQ(Pieces(l), Grid(1, 0, 0, 5, 1, 1000, 1000, 5));
    std::vector<Box> cuts;
    for (const int64_t x : {1000, 2005, 3010, 4015, 5020})
        cuts.push_back({1, x, 0, 5, 1000});
    EXPECT_EQ(Cuts(l), Sorted(cuts));
    EXPECT_EQ(Waste(l), (std::vector<Box>{{1, 5025, 0, 975, 1000}}));
    EXPECT_EQ(Unplaced(l), 2);
    EXPECT_TRUE(b.sound());
}

// ---- Aborts ----

// Sheet 1000 x 1000, kerf 0, pieces 500 x 500, cuts along first. The search
// ends at the first layout that reaches the coverage (a coverage below 30 %
// counts as 30 %), or that places every piece of the material; with neither
// reached it goes on until the sheet is full.
//
//   coverage 10 % (30 %), 8 pieces:     all pieces placed, 2 pieces:
//          0         500       1000
//        0 +----------#----------+
//          |    1     #          |
//      500 |==========#          |
//          |    1     #          |
//     1000 +----------#----------+
TEST_F(ElaborataPlacement, CoverageAndMaterialAreaEndTheSearch)
{
    struct Case {
        const char* name;
        double coverage;
        int64_t quantity;
        const char* history;
        int64_t trials;
        size_t placed;
    };
    const Case cases[] = {
        {"coverage reached", 10, 8, "|1|v|1|v|f|f|f|", 3, 2},
        {"all pieces placed", 100, 2, "|1|v|1|v|f|f|f|", 3, 2},
        {"sheet full", 100, 8, "|1|v|1|v|f|f|1|v|1|v|f|f|f|", 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetElaborataRun();
        PlanBuilder& b = Lists(0);
        Parametri.PrioritaTaglio = 2;
        Parametri.CoperturaOttimale = c.coverage;
        b.stock(1, 1000, 1000);
        b.order(1, 500, 500, c.quantity);
        rListePiano& l = b.lists();
        OttimizzaElaborata(l, 100000);
        EXPECT_GE(Parametri.CoperturaOttimale, 30);
        if (c.trials > 0) {
            EXPECT_EQ(ProveCiclo, c.trials);
        }
        EXPECT_EQ(StatoRicerca.StoriaMigliore.Testo().toStdString(), c.history);
        EXPECT_EQ(Pieces(l).size(), c.placed);
        EXPECT_TRUE(b.sound());
    }
}

// Pieces of five odd sizes (each may rotate) cannot cover 1000 x 1000 exactly
// and hold more than the sheet, so neither the coverage nor the material area
// ends the search: it ends after exactly the trial limit of trials without
// improvement, and a second run makes the same trials and finds the same
// layout.
TEST_F(ElaborataPlacement, TrialsWithoutImprovementEndTheSearchExactly)
{
    struct Run {
        int64_t trials, lastImprovement, area;
        std::string history;
    };
    auto order = [](PlanBuilder& b) {
        b.stock(1, 1000, 1000);
        int64_t row = 1;
        for (const auto& [w, h] : {std::pair{310, 290}, {280, 330}, {350, 260}, {240, 370}, {330, 310}})
            b.order(row++, w, h, 4, true);
    };
    std::vector<Run> runs;
    for (int i = 0; i < 2; ++i) {
        ResetElaborataRun();
        PlanBuilder& b = Lists(0);
        Parametri.PrioritaTaglio = 2;
        order(b);
        Search(b.lists(), 500);
        runs.push_back({ProveCiclo, StatoRicerca.ProveUltimoMiglioramento, StatoRicerca.AreaMigliore,
                        StatoRicerca.StoriaMigliore.Testo().toStdString()});
    }
    EXPECT_EQ(runs[0].trials - runs[0].lastImprovement, 500);
    EXPECT_LT(runs[0].area, 1000 * 1000);
    EXPECT_EQ(runs[1].trials, runs[0].trials);
    EXPECT_EQ(runs[1].history, runs[0].history);

    // A limit with a fraction counts whole trials: the search ends at the
    // first count not below it.
    for (const auto& [limit, trials] : {std::pair{499.5, 500}, {500.25, 501}}) {
        ResetElaborataRun();
        PlanBuilder& b = Lists(0);
        Parametri.PrioritaTaglio = 2;
        order(b);
        Search(b.lists(), limit);
        EXPECT_EQ(ProveCiclo - StatoRicerca.ProveUltimoMiglioramento, trials) << "limit " << limit;
    }

    // With "Fissare il massimo numero di prove" a node stops trying pieces
    // once it has used its share of the trials (1.22 x the limit x its part
    // of the target area): here the search ends before the trial limit.
    {
        ResetElaborataRun();
        PlanBuilder& b = Lists(0);
        Parametri.PrioritaTaglio = 2;
        Parametri.FissareMassimoProve = true;
        order(b);
        Search(b.lists(), 50);
        EXPECT_LT(ProveCiclo - StatoRicerca.ProveUltimoMiglioramento, 50);
        EXPECT_GT(StatoRicerca.AreaMigliore, 0);
    }

    // A limit of no trials ends the search before its first layout.
    ResetElaborataRun();
    PlanBuilder& b = Lists(0);
    order(b);
    EXPECT_EQ(Search(b.lists(), 0), "|");
    EXPECT_EQ(ProveCiclo, 0);
}

// The search depends on the ratios of the sizes, not on their unit: the same
// order in lengths a thousand times finer (as sizes kept with decimals are,
// and far beyond anything a table indexed by size could hold) makes the same
// trials and finds the same layout, its area a million times larger. The
// pieces of five odd sizes, each of which may rotate, keep the search going
// until its trial limit, or until the nodes' shares of the trials run out.
TEST_F(ElaborataPlacement, SearchIsTheSameInAFinerUnit)
{
    struct Run {
        int64_t trials, area;
        std::string history;
    };
    for (const bool fixedLimit : {false, true}) {
        SCOPED_TRACE(fixedLimit ? "nodes' shares of the trials" : "trials without improvement");
        std::vector<Run> runs;
        for (const int64_t unit : {1, 1000}) {
            ResetElaborataRun();
            PlanBuilder& b = Lists(0);
            Parametri.PrioritaTaglio = 2;
            Parametri.FissareMassimoProve = fixedLimit;
            b.stock(1, 1000 * unit, 1000 * unit);
            int64_t row = 1;
            for (const auto& [w, h] : {std::pair{310, 290}, {280, 330}, {350, 260}, {240, 370}, {330, 310}})
                b.order(row++, w * unit, h * unit, 4, true);
            Search(b.lists(), fixedLimit ? 50 : 500);
            runs.push_back({ProveCiclo, StatoRicerca.AreaMigliore, StatoRicerca.StoriaMigliore.Testo().toStdString()});
        }
        EXPECT_GT(runs[0].trials, 50);
        EXPECT_EQ(runs[1].trials, runs[0].trials);
        EXPECT_EQ(runs[1].history, runs[0].history);
        EXPECT_EQ(runs[1].area, runs[0].area * 1000 * 1000);
    }
}

// A search finds the same layout in the same trials whatever was searched
// before it, at another coverage, with another trial limit or without the
// nodes' shares of the trials: each setting searched twice, in turn.
TEST_F(ElaborataPlacement, SearchDoesNotDependOnTheSearchesBefore)
{
    struct Setting {
        double coverage, limit;
        bool fixedLimit;
    };
    const Setting settings[] = {{100, 50, true}, {80, 50, true}, {100, 90, true}, {100, 500, false}, {60, 30, true}};
    struct Run {
        int64_t trials, area;
        std::string history;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> runs;
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(settings); ++i) {
            ResetElaborataRun();
            PlanBuilder& b = Lists(0);
            Parametri.PrioritaTaglio = 2;
            Parametri.CoperturaOttimale = settings[i].coverage;
            Parametri.FissareMassimoProve = settings[i].fixedLimit;
            b.stock(1, 1000, 1000);
            int64_t row = 1;
            for (const auto& [w, h] : {std::pair{310, 290}, {280, 330}, {350, 260}, {240, 370}, {330, 310}})
                b.order(row++, w, h, 4, true);
            const std::string history = Search(b.lists(), settings[i].limit);
            const Run run{ProveCiclo, StatoRicerca.AreaMigliore, history};
            if (round == 0)
                runs.push_back(run);
            else
                EXPECT_EQ(run, runs[i]) << "setting " << i << ": " << history << " against " << runs[i].history;
        }
    }
}

// Nothing can be placed on the only sheet: its machine maxima allow no first
// cut (both sides above the maxima), or the trial limit ends each search
// before its first layout. The sheet is given up untouched (no plan number,
// no used-stock record, no waste), and so are the pieces.
TEST_F(ElaborataPlacement, StockOnWhichNothingCanBePlaced)
{
    struct Case {
        const char* name;
        int64_t maxima;
        double trialLimit;
    };
    const Case cases[] = {
        {"machine maxima", 500, 100000},
        {"no trials", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetElaborataRun();
        PlanBuilder& b = Lists(4);
        if (c.maxima > 0)
            MachineMaxima(c.maxima, c.maxima);
        b.stock(1, 1000, 1000);
        b.order(1, 300, 300, 2);
        rListePiano& l = b.lists();
        OttimizzaElaborata(l, c.trialLimit);

        ExpectNothingPlaced(l);
        EXPECT_EQ(l.ListaRimanenti[l.ListaRimanenti.Testa()].Chiave, -1);
        EXPECT_EQ(Unplaced(l), 2);
        EXPECT_EQ(l.ListaDaProdurre[l.ListaDaProdurre.Testa()].Chiave, -1);
        EXPECT_TRUE(b.sound());
    }
}

// Past the time limit the first checkpoint stops the search with the best
// layout so far, which is cut; the placement then ends and names the limit.
TEST_F(ElaborataPlacement, TimeLimitStopsTheRunAndSaysSo)
{
    PlanBuilder& b = Lists(4);
    b.stock(1, 2800, 2070, 2);
    b.order(1, 500, 400, 30);
    ScriptedDialogs dialogs;
    TimeUpAtTheFirstCheckpoint(dialogs);
    OttimizzaElaborata(b.lists(), 100000);

    EXPECT_TRUE(StopOttimizzazione);
    EXPECT_TRUE(TempoMassimoRaggiunto);
    EXPECT_EQ(b.lists().ListaUtilizzati.Conta(), 1) << "the second sheet is not begun";
    EXPECT_GE(Pieces(b.lists()).size(), 1u);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(b.sound());
}

// At a checkpoint the progress line names the strategy, the stock items
// searched so far and the run's status lines; the stop command, let through
// there, ends the search with its best layout, which is cut.
TEST_F(ElaborataPlacement, CheckpointShowsTheProgressAndLetsTheStopThrough)
{
    PlanBuilder& b = Lists(4);
    Parametri.RiduciAIcona = false;
    NomiArticolo();
    b.stock(1, 2800, 2070, 2);
    b.order(1, 500, 400, 30);
    QString message;
    ImpostaCreatoreAttesa([&message] { return std::make_unique<RecordingWaitWindow>(&message); });
    ImpostaElaborazioneEventi([] { StopOttimizzazione = true; });
    AvanzamentoRun.Strategia = QStringLiteral("2-ER ");
    AvanzamentoRun.Stato[0] = QStringLiteral("Elaborata");
    ProssimoControllo = 0;

    OttimizzaElaborata(b.lists(), 100000);
    const QString head = QStringLiteral("Elb: 2-ER ") + ParoleArticolo.PluraleTradotto + QStringLiteral("=1   Iterazione=");
    EXPECT_TRUE(message.startsWith(head)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\nElaborata\n"))) << message.toStdString();
    EXPECT_TRUE(StopOttimizzazione);
    EXPECT_FALSE(TempoMassimoRaggiunto);
    EXPECT_EQ(b.lists().ListaUtilizzati.Conta(), 1);
    EXPECT_GE(Pieces(b.lists()).size(), 1u);
    EXPECT_TRUE(b.sound());
}

// ---- Choice of the stock item ----

// Algorithm mode 2, kerf 0, two pieces of 400 x 300, cuts along first; three
// sheets, searched in the order of the stock list (the most compact first):
//   A 450 x 350 holds one piece:   waste 157500 - 120000 =  37500
//   B 850 x 320 holds both:        waste 272000 - 240000 =  32000   <- cut
//   C 1000 x 1000 holds both:      waste 1000000 - 240000 = 760000
// B is cut by the history its search found, without a second search.
//
//          0         400       800 850
//        0 +----------#----------#--+
//          |    1     #    1     #  |
//      300 |==========#==========#  |
//      320 +----------#----------#--+
TEST_F(ElaborataPlacement, StockChoiceTakesTheLeastWaste)
{
    PlanBuilder& b = Lists(0);
    Parametri.PrioritaTaglio = 2;
    AlgoritmoCorrente = 2;
    b.stock(1, 450, 350);
    b.stock(2, 850, 320);
    b.stock(3, 1000, 1000);
    b.order(1, 400, 300, 2);
    rListePiano& l = b.lists();

    // The trials of the three searches, each on its own.
    int64_t trials = 0;
    for (const rNodoPiano& sheet : l.ListaRimanenti) {
        const int64_t before = ProveCiclo;
        LimiteProve = 100000;
        PreparaRicerca(l, sheet);
        RicercaTagli(l, sheet);
        trials += ProveCiclo - before;
    }
    ProveCiclo = 0;

    OttimizzaElaborata(l, 100000);
    EXPECT_EQ(ProveCiclo, trials) << "each sheet searched once";
    ASSERT_EQ(l.ListaUtilizzati.Conta(), 1);
    EXPECT_EQ(l.ListaUtilizzati[l.ListaUtilizzati.Testa()].idRiga, 2);
    EXPECT_EQ(Pieces(l), Sorted({{1, 0, 0, 400, 300}, {1, 400, 0, 400, 300}}));
    EXPECT_EQ(Waste(l), Sorted({{1, 0, 300, 400, 20}, {1, 400, 300, 400, 20}, {1, 800, 0, 50, 320}}));
    for (const rNodoPiano& sheet : l.ListaRimanenti)
        if (sheet.idRiga != 2) {
            EXPECT_EQ(sheet.Quantita, 1);
            EXPECT_GE(sheet.Chiave, 0);
        }
    EXPECT_TRUE(b.sound());
}

// ---- Plans repeated on identical stock ----

// Three sheets of 1000 x 500 in one stock row, kerf 0, four pieces of
// 500 x 500: the first sheet takes two pieces; with "Dare priorità ai piani di
// taglio uguali per pannello" its plan is repeated on the second sheet
// without a search, otherwise the second sheet is searched.
//
//          0         500       1000
//        0 +----------#----------+
//          |    1     #    1     |     plans 1 and 2
//      500 +----------#----------+
TEST_F(ElaborataPlacement, PlanRepeatedOnIdenticalStock)
{
    struct Case {
        bool repeat;
        int64_t trials;
    };
    for (const Case& c : {Case{true, 4}, Case{false, 8}}) {
        SCOPED_TRACE(c.repeat);
        ResetElaborataRun();
        PlanBuilder& b = Lists(0);
        Parametri.PrioritaTaglio = 2;
        Parametri.PrioritaPianiUguali = c.repeat;
        b.stock(1, 1000, 500, 3);
        b.order(1, 500, 500, 4);
        rListePiano& l = b.lists();
        OttimizzaElaborata(l, 100000);

        EXPECT_EQ(ProveCiclo, c.trials);
        EXPECT_EQ(Pieces(l), Sorted({{1, 0, 0, 500, 500}, {1, 500, 0, 500, 500},
                                     {2, 0, 0, 500, 500}, {2, 500, 0, 500, 500}}));
        EXPECT_EQ(l.ListaUtilizzati.Conta(), 2);
        EXPECT_EQ(Unplaced(l), 0);
        int64_t left = 0;
        for (const rNodoPiano& sheet : l.ListaRimanenti)
            left += sheet.Quantita;
        EXPECT_EQ(left, 1);
        EXPECT_TRUE(b.sound());
    }
}

} // namespace
} // namespace bralvo
