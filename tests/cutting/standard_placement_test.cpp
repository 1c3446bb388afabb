// Tests of the Standard placement on small fixed instances: the strip it
// chooses, where it lays the pieces, the cuts and free areas it leaves, the
// first full-length cut (by the leftovers, by the priority setting, by the
// machine maxima), exact fits and near misses, both modes, rotated twins, plan
// numbers given only to stock that takes a strip, and the checkpoint with its
// stop and time limit. Every placed plan is run through the plan checker.
//
// Drawings: x grows to the right, y downwards, from the usable corner; sizes
// are net sizes (records hold them plus one kerf); numbers inside a piece
// count the pieces in the order they are laid; "#" and "=" are cuts.
#include "cutting/standard_placement.h"

#include "placement_fixture.h"
#include "scripted_dialogs.h"

#include "foundation/dates.h"
#include "foundation/program_parameters.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace bralvo {
namespace {

using namespace test;

class StandardPlacement : public PlacementTest {
protected:
    // Each call starts a new iteration, so plan numbers start again from 1
    // (as AzzeraPiani does before every placement of a run).
    PlanBuilder& Lists(int64_t kerf)
    {
        PlanBuilder& b = EmptyLists(kerf);
        ResetPlacementRun();
        return b;
    }
};

// Sheet 2800 x 2070, ten pieces 500 x 400, kerf 4 (the records: 2804 x 2074
// and 504 x 404). Five fit across (2804 / 504) and five down (2074 / 404):
// rows are preferred, the strip is a row of five, 2520 x 404. The leftover
// below (2074 - 404) is larger than the one beside (2804 - 2520), so the first
// full-length cut is horizontal. The second row goes into the area below.
//
//          0    504  1008 1512 2016 2520  2800
//        0 +----#----#----#----#----#-----+
//          | 1  # 2  # 3  # 4  # 5  #     |
//      404 +==============================+   full-width cut, band y 400..404
//          | 6  # 7  # 8  # 9  # 10 #     |
//      808 +==============================+   band y 804..808
//          |                              |
//          |        free 2800 x 1262      |
//     2070 +------------------------------+
TEST_F(StandardPlacement, RowsOfFiveOnTheSheetWithAHorizontalFirstCut)
{
    PlanBuilder& b = Lists(4);
    b.stock(1, 2800, 2070);
    b.order(1, 500, 400, 10);
    rListePiano& l = b.lists();

    // One step: the strip's scores stay on the piece record.
    ASSERT_TRUE(TagliaPannello(l, l.ListaRimanenti.Testa()));
    const rNodoPiano& piece = l.ListaDaProdurre[l.ListaDaProdurre.Testa()];
    EXPECT_EQ(piece.Quantita, 5);
    EXPECT_EQ(piece.X, 5 * 504 * 404); // row score
    EXPECT_EQ(piece.Y, 0);             // column score
    EXPECT_EQ(piece.Piano, 5);         // count
    EXPECT_EQ(ProveCiclo, 3);

    OttimizzaStandard(l);

    EXPECT_EQ(Pieces(l), Grid(1, 0, 0, 5, 2, 500, 400, 4));
    std::vector<Box> cuts;
    for (const int64_t y : {0, 404}) {
        for (const int64_t x : {500, 1004, 1508, 2012, 2516})
            cuts.push_back({1, x, y, 4, 400}); // between the pieces and beside the strip
        cuts.push_back({1, 0, y + 400, 2800, 4});
    }
    EXPECT_EQ(Cuts(l), Sorted(cuts));
    EXPECT_EQ(FreeAreas(l), Sorted({{1, 2520, 0, 280, 400}, {1, 2520, 404, 280, 400}, {1, 0, 808, 2800, 1262}}));
    EXPECT_EQ(l.ListaRimanenti.Conta(), 3) << "the sheet and the area cut are used up and gone";
    ASSERT_EQ(l.ListaUtilizzati.Conta(), 1);
    EXPECT_EQ(l.ListaUtilizzati[l.ListaUtilizzati.Testa()].Piano, 1);
    EXPECT_TRUE(l.ListaDaProdurre.Vuota());
    EXPECT_TRUE(b.sound());
}

// A single piece is laid as a row of one (its row and column scores are
// equal). Without a priority the larger leftover, below it, makes the first
// cut horizontal; with "Si al taglio verticale" the cut beside it spans the
// sheet's height. Sheet 1000 x 1200, kerf 4, one piece 300 x 200:
//
//   0     300 304             1000        0     300 304             1000
//   +-------#-----------------+           +-------#-----------------+
//   |   1   #                 |           |   1   #                 |
//   +=========================+  200      +=======#                 |
//   |                         |           |       #                 |
//   +-------------------------+  1200     +-------#-----------------+
//      no priority                           vertical priority
TEST_F(StandardPlacement, SinglePieceIsARowOfOne)
{
    for (const int64_t priority : {0, 2}) {
        SCOPED_TRACE(priority);
        PlanBuilder& b = Lists(4);
        Parametri.PrioritaTaglio = priority;
        b.stock(1, 1000, 1200);
        b.order(1, 300, 200);
        rListePiano& l = b.lists();
        OttimizzaStandard(l);

        EXPECT_EQ(Pieces(l), (std::vector<Box>{{1, 0, 0, 300, 200}}));
        const std::vector<Box> cuts = priority == 2
            ? std::vector<Box>{{1, 0, 200, 300, 4}, {1, 300, 0, 4, 1200}}
            : std::vector<Box>{{1, 0, 200, 1000, 4}, {1, 300, 0, 4, 200}};
        EXPECT_EQ(Cuts(l), Sorted(cuts));
        EXPECT_TRUE(b.sound());
    }
}

// The first-cut priority. "Si al taglio orizzontale" (1) keeps the rows of the
// case above; "Si al taglio verticale" (2) makes the strips columns and the
// first cut spans the full height:
//
//          0    504  1008                   2800
//        0 +----#----#------------------------+
//          | 1  # 6  #                        |
//          |====#====#                        |
//          | 2  # 7  #                        |
//          | .. # .. #                        |
//          | 5  # 10 #                        |
//     2016 +====#====#                        |   band y 2016..2020 under each column
//     2070 +----#----#------------------------+
//             full-height cuts, bands x 500..504 and 1004..1008
TEST_F(StandardPlacement, FirstCutPriority)
{
    struct Case {
        int64_t priority;
        std::vector<Box> pieces;
        Box firstCut; // of the first strip
    };
    const Case cases[] = {
        {1, Grid(1, 0, 0, 5, 2, 500, 400, 4), {1, 0, 400, 2800, 4}},
        {2, Grid(1, 0, 0, 2, 5, 500, 400, 4), {1, 500, 0, 4, 2070}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priority);
        PlanBuilder& b = Lists(4);
        Parametri.PrioritaTaglio = c.priority;
        b.stock(1, 2800, 2070);
        b.order(1, 500, 400, 10);
        OttimizzaStandard(b.lists());
        EXPECT_EQ(Pieces(b.lists()), c.pieces);
        const std::vector<Box> cuts = Cuts(b.lists());
        EXPECT_NE(std::find(cuts.begin(), cuts.end(), c.firstCut), cuts.end());
        EXPECT_TRUE(b.sound());
    }
}

// Linear mode: a bar of 6000 and seven pieces of 1000, kerf 5 (records 6005
// and 1005, all one metre high). 6005 / 1005 = 5 pieces make one run; the
// first-cut priority plays no part. The run's leftover (975) takes no piece,
// the bar's height is used up, and two pieces stay unplaced.
//
//          0     1005  2010  3015  4020  5025    6000
//          +-----#-----#-----#-----#-----#--------+
//          |  1  #  2  #  3  #  4  #  5  #  975   |
//          +-----#-----#-----#-----#-----#--------+
//                                         band x 5020..5025, and a cut of no
//                                         height along the bar's edge
TEST_F(StandardPlacement, LinearBarTakesOneRunOfFive)
{
    for (const int64_t priority : {0, 2}) {
        SCOPED_TRACE(priority);
        PlanBuilder& b = Lists(5);
        ImpostaModoBarre(true);
        Parametri.PrioritaTaglio = priority;
        b.stock(1, 6000, 1000);
        b.order(1, 1000, 1000, 7);
        rListePiano& l = b.lists();
        OttimizzaStandard(l);

        EXPECT_EQ(Pieces(l), Grid(1, 0, 0, 5, 1, 1000, 1000, 5));
        std::vector<Box> cuts{{1, 0, 1000, 5020, 0}};
        for (const int64_t x : {1000, 2005, 3010, 4015, 5020})
            cuts.push_back({1, x, 0, 5, 1000});
        EXPECT_EQ(Cuts(l), Sorted(cuts));
        EXPECT_EQ(FreeAreas(l), (std::vector<Box>{{1, 5025, 0, 975, 1000}}));
        EXPECT_EQ(Unplaced(l), 2);
        EXPECT_TRUE(b.sound());
    }
}

// Exact fits and near misses on a sheet of 1000 x 500, kerf 4 (record
// 1004 x 504).
//
// Exact fit, two pieces of 498 x 500:         One unit over, 499 x 500:
//   0         502        1000                   0          503       1000
//   +----------#----------+                     +-----------#----------+
//   |    1     #    2     |                     |     1     #  free    |
//   +======================+ cut of no height   +===========#  497     |
//   the strip is as wide as the record: no      the second piece fits
//   cut beside it                               nowhere
//
// 498 x 501 is one unit too high for the sheet: nothing is placed and the
// sheet is not opened.
TEST_F(StandardPlacement, ExactFitAndOneUnitOver)
{
    struct Case {
        const char* name;
        int64_t w, h;
        std::vector<Box> pieces, cuts, free;
        int64_t unplaced;
    };
    const Case cases[] = {
        {"exact fit", 498, 500, {{1, 0, 0, 498, 500}, {1, 502, 0, 498, 500}},
         {{1, 0, 500, 1000, 0}, {1, 498, 0, 4, 500}}, {}, 0},
        {"one unit wider", 499, 500, {{1, 0, 0, 499, 500}}, {{1, 0, 500, 499, 0}, {1, 499, 0, 4, 500}},
         {{1, 503, 0, 497, 500}}, 1},
        {"one unit higher", 498, 501, {}, {}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists(4);
        b.stock(1, 1000, 500);
        b.order(1, c.w, c.h, 2);
        rListePiano& l = b.lists();
        OttimizzaStandard(l);
        EXPECT_EQ(Pieces(l), Sorted(c.pieces));
        EXPECT_EQ(Cuts(l), Sorted(c.cuts));
        EXPECT_EQ(FreeAreas(l), Sorted(c.free));
        EXPECT_EQ(Unplaced(l), c.unplaced);
        EXPECT_EQ(l.ListaUtilizzati.Conta(), c.pieces.empty() ? 0 : 1);
        for (const rNodoPiano& r : l.ListaDaProdurre)
            EXPECT_EQ(r.Chiave, -1) << "a piece left unplaced is given up";
        EXPECT_TRUE(b.sound());
    }
}

// The machine maxima shrink the usable part of every record, kerf 4:
//
// Width limit 1500 on 2800 x 2070, ten 500 x 400: only two fit across, five
// down, so the strips are columns of five, side by side.
//
// Height limit 1000 on 2800 x 2070, six 900 x 300: without it a column of
// six; with it only three fit down, so two rows of three.
//
// Width limit 1100 on 1200 x 2070, two 500 x 400: the row of two leaves more
// below than beside, but the sheet is wider than the machine cuts across, so
// the first cut is vertical, over the full height:
//
//          0    504  1008 1200
//        0 +----#----#----+
//          | 1  # 2  #    |
//      404 +=========#    |
//          |         #    |
//     2070 +---------#----+
TEST_F(StandardPlacement, MachineMaxima)
{
    struct Case {
        const char* name;
        int64_t maxWidth, maxHeight, sheetW, pieceW, pieceH, quantity;
        std::vector<Box> pieces;
        std::vector<Box> someCuts;
    };
    const Case cases[] = {
        {"width limit", 1500, 0, 2800, 500, 400, 10, Grid(1, 0, 0, 2, 5, 500, 400, 4), {}},
        {"height limit", 0, 1000, 2800, 900, 300, 6, Grid(1, 0, 0, 3, 2, 900, 300, 4), {}},
        {"wider than the machine", 1100, 0, 1200, 500, 400, 2, Grid(1, 0, 0, 2, 1, 500, 400, 4),
         {{1, 1004, 0, 4, 2070}, {1, 0, 400, 1004, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists(4);
        MachineMaxima(c.maxWidth, c.maxHeight);
        b.stock(1, c.sheetW, 2070);
        b.order(1, c.pieceW, c.pieceH, c.quantity);
        OttimizzaStandard(b.lists());
        EXPECT_EQ(Pieces(b.lists()), c.pieces);
        const std::vector<Box> cuts = Cuts(b.lists());
        for (const Box& cut : c.someCuts)
            EXPECT_NE(std::find(cuts.begin(), cuts.end(), cut), cuts.end()) << ::testing::PrintToString(cut);
        EXPECT_TRUE(b.sound());
    }
}

// A stock item that takes no strip gets no plan number. Width limit 1000,
// kerf 4; pieces A 1500 x 400 and B 300 x 800; sheets S1 1600 x 500 (the more
// compact, tried first) and S2 2800 x 2070. A fits S1 but not the machine,
// B does not fit S1: S1 takes nothing and stays as it was, given up. S2 takes
// B and becomes plan 1; A fits nowhere.
//
//   S1 (not cut)          S2, plan 1
//   +-------------+       +----#------------------+
//   |             |       | B  #                  |
//   +-------------+       |====#                  |
//                         +----#------------------+
TEST_F(StandardPlacement, StockThatTakesNoStripGetsNoPlanNumber)
{
    PlanBuilder& b = Lists(4);
    MachineMaxima(1000, 0);
    b.stock(1, 1600, 500);
    b.stock(2, 2800, 2070);
    b.order(1, 1500, 400);
    b.order(2, 300, 800);
    rListePiano& l = b.lists();
    OttimizzaStandard(l);

    EXPECT_EQ(UltimoNumeroPiano, 1);
    ASSERT_EQ(l.ListaUtilizzati.Conta(), 1);
    EXPECT_EQ(l.ListaUtilizzati[l.ListaUtilizzati.Testa()].idRiga, 2);
    EXPECT_EQ(Pieces(l), (std::vector<Box>{{1, 0, 0, 300, 800}}));
    for (const rNodoPiano& r : l.ListaRimanenti)
        if (r.idRiga == 1) {
            EXPECT_EQ(r.Piano, 0);
            EXPECT_EQ(r.Quantita, 1);
            EXPECT_EQ(r.Chiave, -1);
        }
    ASSERT_EQ(l.ListaDaProdurre.Conta(), 1);
    EXPECT_EQ(l.ListaDaProdurre[l.ListaDaProdurre.Testa()].idRiga, 1);
    EXPECT_EQ(l.ListaDaProdurre[l.ListaDaProdurre.Testa()].Chiave, -1);
    EXPECT_TRUE(b.sound());
}

// A piece that fits only turned: the rotated twin is laid (900 x 300 on a
// sheet 2000 x 400, kerf 0), its pieces carry the order row's own id, and the
// count comes off both records of the pair.
//
//          0      900    1800 2000
//          +-------#-------#---+
//          |  1r   #  2r   #   |
//          +-------#-------#---+
TEST_F(StandardPlacement, RotatedTwinTakesFromBothRecords)
{
    PlanBuilder& b = Lists(0);
    b.stock(1, 2000, 400);
    b.order(5, 300, 900, 3, true);
    rListePiano& l = b.lists();
    OttimizzaStandard(l);

    EXPECT_EQ(Pieces(l), Grid(1, 0, 0, 2, 1, 900, 300, 0));
    for (const rNodoPiano& p : l.ListaProdotti)
        EXPECT_EQ(p.idRiga, 5);
    ASSERT_EQ(l.ListaDaProdurre.Conta(), 2);
    for (const rNodoPiano& r : l.ListaDaProdurre)
        EXPECT_EQ(r.Quantita, 1);
    EXPECT_TRUE(b.sound());
}

TEST_F(StandardPlacement, RandomStripCountStaysBetweenOneAndTheCount)
{
    EXPECT_EQ(VariaConteggio(0), 0);
    EXPECT_EQ(VariaConteggio(1), 1);
    bool low = false, high = false;
    for (int i = 0; i < 200; ++i) {
        const int64_t n = VariaConteggio(5);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 5);
        low = low || n == 1;
        high = high || n == 5;
    }
    EXPECT_TRUE(low && high);
}

// ---- Checkpoints, stop and time limit ----

// The next checkpoint lies about a second of work ahead, measured since the
// last checkpoint, also when a new loop starts its trial counter again.
TEST_F(StandardPlacement, CheckpointMeasuresTheSpeedOverTheLastStretch)
{
    Lists(0);
    // A day after the clock of the time-limit tests: their last checkpoint
    // is then one of an earlier run, whatever order the tests run in.
    QDateTime now(QDate(2100, 1, 2), QTime(8, 0));
    ImpostaOrologio([&now] { return now; });
    int events = 0;
    ImpostaElaborazioneEventi([&events] { ++events; });
    InizioElaborazione = ValoreDataOra(now.addSecs(-2));

    ProveCiclo = 1000;
    ControlloElaborazione(QStringLiteral("Std: "));
    EXPECT_EQ(VelocitaProve, 500);
    EXPECT_EQ(ProssimoControllo, 1500);

    now = now.addSecs(1);
    ProveCiclo = 3000;
    ControlloElaborazione(QStringLiteral("Std: "));
    EXPECT_EQ(VelocitaProve, 2000);
    EXPECT_EQ(ProssimoControllo, 5000);

    now = now.addMSecs(500);
    ProveCiclo = 300; // the next loop
    ControlloElaborazione(QStringLiteral("Std: "));
    EXPECT_EQ(VelocitaProve, 600);
    EXPECT_EQ(ProssimoControllo, 900);

    EXPECT_EQ(events, 3);
    EXPECT_FALSE(StopOttimizzazione);
    EXPECT_FALSE(TempoMassimoRaggiunto);
}

TEST_F(StandardPlacement, CheckpointShowsTheProgressUnlessMinimised)
{
    Lists(0);
    QString message;
    ImpostaCreatoreAttesa([&message] { return std::make_unique<RecordingWaitWindow>(&message); });
    AvanzamentoRun.Strategia = QStringLiteral("3-S ");
    AvanzamentoRun.Stato[0] = QStringLiteral("Standard");
    AvanzamentoRun.Stato[2] = QStringLiteral("Materiale=MDF");

    ControlloElaborazione(QStringLiteral("Std: 3-S "));
    EXPECT_TRUE(message.isEmpty());

    Parametri.RiduciAIcona = false;
    ControlloElaborazione(QStringLiteral("Std: 3-S "));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Std: 3-S Iterazione="))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("   Tempo="))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("\nStandard\n\nMateriale=MDF"))) << message.toStdString();
}

// A run of many short loops reaches a checkpoint early in each: the wait
// window is drawn again a quarter of a second after its last drawing at the
// soonest (the first checkpoint of a run draws it), while every checkpoint
// still measures the speed.
TEST_F(StandardPlacement, CheckpointsDrawTheWaitWindowAQuarterOfASecondApartAtTheSoonest)
{
    Lists(0);
    QDateTime now(QDate(2100, 1, 3), QTime(8, 0));
    ImpostaOrologio([&now] { return now; });
    InizioElaborazione = ValoreDataOra(now);
    QString message;
    ImpostaCreatoreAttesa([&message] { return std::make_unique<RecordingWaitWindow>(&message); });
    Parametri.RiduciAIcona = false;
    struct Step {
        int ms; // since the checkpoint before
        bool drawn;
    };
    const Step steps[] = {{10, true}, {100, false}, {100, false}, {60, true}, {240, false}, {20, true}, {5000, true}};
    int64_t trials = 0;
    for (const Step& step : steps) {
        now = now.addMSecs(step.ms);
        ProveCiclo = trials += 100;
        message.clear();
        ControlloElaborazione(QStringLiteral("Std: "));
        EXPECT_EQ(!message.isEmpty(), step.drawn) << "at " << trials << " trials";
        EXPECT_EQ(ProssimoControllo, ProveCiclo + VelocitaProve);
    }
}

// The stop command reaches the placement at a checkpoint: the strip being
// cut is finished, then the placement returns.
TEST_F(StandardPlacement, StopAtACheckpointEndsAfterTheCurrentStrip)
{
    PlanBuilder& b = Lists(4);
    b.stock(1, 2800, 2070);
    b.order(1, 500, 400, 10);
    ProssimoControllo = 0;
    ImpostaElaborazioneEventi([] { StopOttimizzazione = true; });
    OttimizzaStandard(b.lists());

    EXPECT_EQ(Pieces(b.lists()).size(), 5u);
    EXPECT_EQ(Unplaced(b.lists()), 5);
    EXPECT_GE(b.lists().ListaDaProdurre[b.lists().ListaDaProdurre.Testa()].Chiave, 0);
    EXPECT_TRUE(b.sound());
}

// Past the time limit the checkpoint raises the stop and time-limit flags and
// keeps the elapsed time; the placement then names the limit.
TEST_F(StandardPlacement, TimeLimitStopsTheRunAndSaysSo)
{
    PlanBuilder& b = Lists(4);
    b.stock(1, 2800, 2070);
    b.order(1, 500, 400, 10);
    ScriptedDialogs dialogs;
    TimeUpAtTheFirstCheckpoint(dialogs);
    OttimizzaStandard(b.lists());

    EXPECT_TRUE(StopOttimizzazione);
    EXPECT_TRUE(TempoMassimoRaggiunto);
    EXPECT_NEAR(InizioElaborazione * 1440, 10, 1e-6);
    EXPECT_EQ(Pieces(b.lists()).size(), 5u);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(b.sound());
}

// The placement lowers a stop flag left over from an earlier run.
TEST_F(StandardPlacement, StartsWithTheStopFlagLowered)
{
    PlanBuilder& b = Lists(4);
    b.stock(1, 2800, 2070);
    b.order(1, 500, 400, 10);
    StopOttimizzazione = true;
    OttimizzaStandard(b.lists());
    EXPECT_EQ(Pieces(b.lists()).size(), 10u);
}

} // namespace
} // namespace bralvo
