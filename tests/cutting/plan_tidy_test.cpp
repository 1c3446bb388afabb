// Tests of the tidy-up of plans: free areas merged over the cut between them
// (the cut goes or is shortened), collinear cuts merged, remnants told from
// waste by the program's or the stock row's limits, and the cuts numbered in
// the order the operator makes them (types 1 and 2, one plan or all, cuts the
// ordering cannot reach). Every plan is run through the plan checker.
//
// Drawings: x grows to the right, y downwards, from the usable corner; sizes
// are net sizes (records hold them plus one kerf); "#" and "=" are cuts, with
// the cut's number beside it where the test numbers cuts.
#include "cutting/plan_tidy.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "cutting/standard_placement.h"
#include "plan_builder.h"
#include "scripted_dialogs.h"

#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <ostream>
#include <vector>

namespace bralvo {
namespace {

using test::PlanBuilder;

// A record as the drawing shows it: corner and net sizes (and, for cuts, the
// number).
struct Box {
    int64_t x, y, w, h;
    int64_t code = 0;
    auto operator<=>(const Box&) const = default;
};

void PrintTo(const Box& b, std::ostream* os)
{
    *os << "{(" << b.x << ", " << b.y << "), " << b.w << " x " << b.h << ", code " << b.code << "}";
}

std::vector<Box> Boxes(const rListaPiano& list, int64_t plan, bool withCodes = false)
{
    std::vector<Box> boxes;
    for (const rNodoPiano& r : list)
        if (r.Piano == plan && r.Quantita > 0)
            boxes.push_back({r.X, r.Y, r.LargNetta, r.AltzNetta, withCodes ? r.Codice : 0});
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

std::vector<Box> Sorted(std::vector<Box> boxes)
{
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

class PlanTidy : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_minimums = MinimiResti;
        m_rowLimits = PannelliConLimitiResto;
    }
    void TearDown() override
    {
        m_lists.reset();
        MinimiResti = m_minimums;
        PannelliConLimitiResto = m_rowLimits;
    }

    // Empty lists with kerf 4 in rectangular mode, without cut numbering.
    PlanBuilder& Lists()
    {
        m_lists.emplace(4);
        ImpostaModoBarre(false);
        DirLavoro.OrdineTagli = 0;
        UltimoNumeroPiano = NumeroPiani = 0;
        return *m_lists;
    }

    // A free area of net size w x h at (x, y) of the plan, as the placement
    // leaves it (into ListaRimanenti, or ListaSfridi when `waste`).
    Nodo area(int64_t plan, int64_t x, int64_t y, int64_t w, int64_t h, bool waste = false)
    {
        PlanBuilder& b = *m_lists;
        const rNodoPiano& u = b.used(plan);
        return CreaArea(b.lists(), waste, 0, 0, u.idMat, y, x, plan, u.idRiga, h + b.kerf(), w + b.kerf());
    }

    std::optional<PlanBuilder> m_lists;
    rMinimiResti m_minimums;
    bool m_rowLimits = false;
};

// ---- Merges ----

// Two free areas side by side over the cut between them (kerf 4, sheet
// 1000 x 1000):
//
//   0         496 500       896
//   +----------#------------+
//   |  496     #  396       |  296 high
//   +----------#------------+
//
// become one area 896 wide: the kerf between them joins it, and the part of
// the cut beside them comes off the cut. A cut just as long goes; a longer
// one is shortened from the end the areas are at (it keeps the rest); areas
// with no cut between them, or of different heights, stay apart. The same
// holds for areas one above the other over a horizontal cut.
TEST_F(PlanTidy, FreeAreasMergeOverTheCutBetweenThem)
{
    struct Case {
        const char* name;
        Box first, second; // net
        bool vertical;     // the separating cut
        Box cut;           // the separating cut's band, or w = 0 for none
        std::vector<Box> areas, cuts;
    };
    const Case cases[] = {
        {"cut as long as the areas goes", {0, 0, 496, 296}, {500, 0, 396, 296}, true, {496, 0, 4, 296},
         {{0, 0, 896, 296}}, {}},
        {"longer cut keeps the part below", {0, 0, 496, 296}, {500, 0, 396, 296}, true, {496, 0, 4, 996},
         {{0, 0, 896, 296}}, {{496, 300, 4, 696}}},
        {"longer cut keeps the part above", {0, 700, 496, 296}, {500, 700, 396, 296}, true, {496, 0, 4, 996},
         {{0, 700, 896, 296}}, {{496, 0, 4, 696}}},
        {"no cut between them", {0, 0, 496, 296}, {500, 0, 396, 296}, true, {0, 0, 0, 0},
         {{0, 0, 496, 296}, {500, 0, 396, 296}}, {}},
        {"different heights", {0, 0, 496, 296}, {500, 0, 396, 196}, true, {496, 0, 4, 296},
         {{0, 0, 496, 296}, {500, 0, 396, 196}}, {{496, 0, 4, 296}}},
        {"one above the other", {0, 0, 496, 296}, {0, 300, 496, 196}, false, {0, 296, 496, 4},
         {{0, 0, 496, 496}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        b.stock(1, 1000, 1000);
        const int64_t p = b.open(1);
        area(p, c.first.x, c.first.y, c.first.w, c.first.h);
        area(p, c.second.x, c.second.y, c.second.w, c.second.h);
        if (c.cut.w > 0) {
            if (c.vertical)
                b.cutVertical(p, c.cut.x + 4, c.cut.y, c.cut.h);
            else
                b.cutHorizontal(p, c.cut.x, c.cut.y + 4, c.cut.w);
        }
        rListePiano& l = b.lists();
        EXPECT_EQ(UnisciAree(l, l.ListaRimanenti, false, p), c.areas.size() == 1);
        EXPECT_EQ(Boxes(l.ListaRimanenti, p), Sorted(c.areas));
        EXPECT_EQ(Boxes(l.ListaTagli, p), Sorted(c.cuts));
        EXPECT_TRUE(b.sound());
    }
}

// A zero-thickness cut on the edge between two areas (what a strip that
// fills its area exactly leaves under it) separates nothing: the merge takes
// its part off the real cut, the 4 thick band between the areas, which would
// otherwise run on through the merged area. Sheet 1000 x 1000, kerf 4:
//
//     0                     600         996
//   0 +----------------------+-----------+
//     |                      |  396 x 96 |
//  96 +======================+===========+  real cut, 996 long; a cut of no
// 100 |                      |  396 x 96 |  thickness at y 96 over x 600..996
// 196 +                      +-----------+
TEST_F(PlanTidy, MergeTakesTheCutThatFillsTheGap)
{
    PlanBuilder& b = Lists();
    b.stock(1, 1000, 1000);
    const int64_t p = b.open(1);
    area(p, 600, 0, 396, 96);
    area(p, 600, 100, 396, 96);
    b.cutHorizontal(p, 0, 100, 996);
    const rNodoPiano& u = b.used(p);
    CreaNodo(b.lists().ListaTagli, ChiaveTaglio, 400, 4, u.idRiga, 1, p, 600, 100, u.idMat, 0, 0, 0,
             DirezioneTaglio::Orizzontale);
    rListePiano& l = b.lists();
    EXPECT_TRUE(UnisciAree(l, l.ListaRimanenti, false, p));
    EXPECT_EQ(Boxes(l.ListaRimanenti, p), (std::vector<Box>{{600, 0, 396, 196}}));
    EXPECT_EQ(Boxes(l.ListaTagli, p), Sorted({{0, 96, 596, 4}, {600, 96, 396, 0}}));
    EXPECT_TRUE(b.sound());
}

// Three areas in a row merge into one in a single call, whatever their order
// in the list; areas of another plan are left alone.
TEST_F(PlanTidy, ARowOfAreasMergesWhole)
{
    PlanBuilder& b = Lists();
    b.stock(1, 1000, 1000, 2);
    const int64_t p = b.open(1), other = b.open(1);
    area(p, 600, 0, 396, 96);
    area(p, 0, 0, 296, 96);
    area(p, 300, 0, 296, 96);
    area(other, 0, 0, 296, 96);
    area(other, 300, 0, 296, 96);
    b.cutVertical(p, 300, 0, 96);
    b.cutVertical(p, 600, 0, 96);
    rListePiano& l = b.lists();
    EXPECT_TRUE(UnisciAree(l, l.ListaRimanenti, false, p));
    EXPECT_EQ(Boxes(l.ListaRimanenti, p), (std::vector<Box>{{0, 0, 996, 96}}));
    EXPECT_EQ(Boxes(l.ListaRimanenti, other).size(), 2u);
    EXPECT_TRUE(Boxes(l.ListaTagli, p).empty());
}

// Cuts on one line that touch or overlap become one cut; cuts with a gap
// between them, and cuts side by side across their thickness, stay apart
// (two vertical cuts closer than twice the kerf are still two cuts, never one
// cut wider than the blade).
TEST_F(PlanTidy, CollinearCutsMerge)
{
    struct Case {
        const char* name;
        std::vector<Box> cuts; // bands as the blade removes them
        std::vector<Box> merged;
    };
    const Case cases[] = {
        {"touching", {{0, 296, 296, 4}, {300, 296, 396, 4}}, {{0, 296, 696, 4}}},
        {"overlapping", {{0, 296, 496, 4}, {300, 296, 396, 4}}, {{0, 296, 696, 4}}},
        {"with a gap", {{0, 296, 296, 4}, {304, 296, 392, 4}}, {{0, 296, 296, 4}, {304, 296, 392, 4}}},
        {"vertical, touching", {{496, 0, 4, 296}, {496, 300, 4, 196}}, {{496, 0, 4, 496}}},
        {"vertical, side by side", {{496, 0, 4, 296}, {502, 0, 4, 296}}, {{496, 0, 4, 296}, {502, 0, 4, 296}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        b.stock(1, 1000, 1000);
        const int64_t p = b.open(1);
        for (const Box& cut : c.cuts) {
            if (cut.w == 4)
                b.cutVertical(p, cut.x + 4, cut.y, cut.h);
            else
                b.cutHorizontal(p, cut.x, cut.y + 4, cut.w);
        }
        EXPECT_EQ(UnisciTagli(b.lists(), p), c.merged.size() < c.cuts.size());
        EXPECT_EQ(Boxes(b.lists().ListaTagli, p), Sorted(c.merged));
        EXPECT_TRUE(b.sound());
    }
}

// The tidy-up after the Standard placement of ten 500 x 400 on 2800 x 2070
// (kerf 4). Placed, the two rows leave two areas right of them and one below;
// the cuts between the pieces are one segment per row:
//
//     0    504  1008 1512 2016 2520  2800           after the tidy-up:
//   0 +----#----#----#----#----#-----+              +----#----#----#----#----#-----+
//     | 1  # 2  # 3  # 4  # 5  # 280 |              |    #    #    #    #    #     |
// 404 +==============================+              +========================#     |
//     | 6  # 7  # 8  # 9  # 10 # 280 |              |    #    #    #    #    #     |
// 808 +==============================+              +==============================+
//     |        2800 x 1262           |              |        2800 x 1262           |
//
// Tidied, each column of cuts between the pieces is one cut through both
// rows, the two areas on the right are one remnant 280 x 804 (the cut between
// them is taken back to x = 2516), and the plan count is set.
TEST_F(PlanTidy, TidyUpOfAStandardPlan)
{
    PlanBuilder& b = Lists();
    b.stock(1, 2800, 2070);
    b.order(1, 500, 400, 10);
    rListePiano& l = b.lists();
    Parametri.RiduciAIcona = true;
    OttimizzaStandard(l);
    NumeroPiani = 0;

    SistemaPiani(l);

    EXPECT_EQ(NumeroPiani, 1);
    EXPECT_EQ(Boxes(l.ListaRimanenti, 1), Sorted({{2520, 0, 280, 804}, {0, 808, 2800, 1262}}));
    std::vector<Box> cuts{{0, 400, 2516, 4}, {0, 804, 2800, 4}};
    for (const int64_t x : {500, 1004, 1508, 2012, 2516})
        cuts.push_back({x, 0, 4, 804});
    EXPECT_EQ(Boxes(l.ListaTagli, 1), Sorted(cuts));
    EXPECT_TRUE(b.sound());
}

// ---- Cut numbering ----

// Two rows of three pieces 296 x 296 on a sheet 1000 x 1000 (kerf 4), each
// row closed by a full-width cut:
//
//   0    296 300  596 600  896   1000
//   +-----#--------#--------+-----+
//   |  A  #   B    #   C    |     |       type 1     type 2
//   +==========================(1)=+      h 300: 1   h 300: 1
//   |  D  #   E    #   F    |     |       h 600: 4   h 600: 2
//   +==========================(2)=+      row 1: 2 3 row 1: 3 4
//   |                             |       row 2: 5 6 row 2: 5 6
//   +-----------------------------+
//
// Type 1 makes the first full-width cut, then finishes the part above it
// (the row's cuts from the left), then goes on below; type 2 makes every
// full-width cut first, then the rows. The cuts between the pieces of both
// rows are merged into one cut per column first; the numbering splits each
// at the full-width cut again.
TEST_F(PlanTidy, CutNumberingTypes)
{
    struct Case {
        int64_t type;
        int64_t h1, h2, row1[2], row2[2];
    };
    const Case cases[] = {
        {1, 1, 4, {2, 3}, {5, 6}},
        {2, 1, 2, {3, 4}, {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PlanBuilder& b = Lists();
        DirLavoro.OrdineTagli = c.type;
        b.stock(1, 1000, 1000);
        b.order(1, 296, 296, 6);
        const int64_t p = b.open(1);
        for (const int64_t y : {0, 300}) {
            for (const int64_t x : {0, 300, 600})
                b.place(p, 1, x, y);
            b.cutVertical(p, 300, y, 296);
            b.cutVertical(p, 600, y, 296);
            b.cutHorizontal(p, 0, y + 300, 1000);
        }
        rListePiano& l = b.lists();
        SistemaPiani(l);

        const std::vector<Box> expected{
            {0, 296, 1000, 4, c.h1},       {0, 596, 1000, 4, c.h2},
            {296, 0, 4, 296, c.row1[0]},   {596, 0, 4, 296, c.row1[1]},
            {296, 300, 4, 296, c.row2[0]}, {596, 300, 4, 296, c.row2[1]},
        };
        EXPECT_EQ(Boxes(l.ListaTagli, p, true), Sorted(expected));
        // The list runs in the order of the numbers.
        std::vector<int64_t> codes;
        for (const rNodoPiano& t : l.ListaTagli)
            codes.push_back(t.Codice);
        EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
        EXPECT_TRUE(b.sound());
    }
}

// In a strip barely thicker than the blade every cut is taken along its own
// direction. Sheet 1000 x 306, kerf 4: below the full-width cut (1) a strip
// of 6 holds two pieces 246 x 2, a vertical cut beside each and one
// horizontal cut under both. That horizontal cut, 8 thick as a record, spans
// the strip's height too; taken for a vertical cut it would be ordered first
// and hide the cut (3) between the pieces.
//
//     0       246 250     496 500                1000
//   0 +-----------------#----------------------------+
//     |      A 296 x 296 #(2)                        |
// 296 +========================(1)===================+
// 300 |  B1   #(3)  B2   #(5)                        |
// 302 +==(4)==+====(6)===+                           |
// 306 +----------------------------------------------+
TEST_F(PlanTidy, ThinStripCutsKeepTheirDirection)
{
    PlanBuilder& b = Lists();
    DirLavoro.OrdineTagli = 1;
    b.stock(1, 1000, 306);
    b.order(1, 296, 296);
    b.order(2, 246, 2, 2);
    const int64_t p = b.open(1);
    b.place(p, 1, 0, 0);
    b.cutVertical(p, 300, 0, 296);
    b.cutHorizontal(p, 0, 300, 1000);
    b.place(p, 2, 0, 300);
    b.place(p, 2, 250, 300);
    b.cutVertical(p, 250, 300, 6);
    b.cutVertical(p, 500, 300, 6);
    b.cutHorizontal(p, 0, 306, 496);
    rListePiano& l = b.lists();
    test::ScriptedDialogs dialogs; // no notice of unreached cuts
    SistemaPiani(l);

    EXPECT_EQ(Boxes(l.ListaTagli, p, true), Sorted({{0, 296, 1000, 4, 1},
                                                    {296, 0, 4, 296, 2},
                                                    {246, 300, 4, 6, 3},
                                                    {0, 302, 246, 4, 4},
                                                    {496, 300, 4, 6, 5},
                                                    {250, 302, 246, 4, 6}}));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(b.sound());
}

// A cut split by the numbering keeps its own thickness in both parts. Three
// pieces 296 x 298 on a sheet 1000 x 300 (kerf 4) fill it all but the last
// 2 units of its height, so the cut under them is 2 thick, not a full band of
// 4; numbered, it is split at each vertical cut, and every part stays inside
// the sheet.
//
//     0    296 300  596 600  896 900   1000
//   0 +-----#--------#--------#---------+
//     |  A  #(1)  B  #(3)  C  #(5)      |
// 298 +=(2)=+==(4)===+==(6)===+         |
// 300 +-----------------------#---------+
TEST_F(PlanTidy, SplitCutsKeepTheirThickness)
{
    PlanBuilder& b = Lists();
    DirLavoro.OrdineTagli = 1;
    Parametri.RiduciAIcona = true;
    b.stock(1, 1000, 300);
    b.order(1, 296, 298, 3);
    rListePiano& l = b.lists();
    OttimizzaStandard(l);
    SistemaPiani(l);

    EXPECT_EQ(Boxes(l.ListaTagli, 1, true), Sorted({{296, 0, 4, 298, 1},
                                                    {0, 298, 296, 2, 2},
                                                    {596, 0, 4, 298, 3},
                                                    {300, 298, 296, 2, 4},
                                                    {896, 0, 4, 300, 5},
                                                    {600, 298, 296, 2, 6}}));
    EXPECT_TRUE(b.sound());
}

// A cut that spans no region it lies in cannot be ordered: it keeps a
// negative number, sorts first and is reported. Sheet 1000 x 1000: a
// full-width cut at y 500 and a vertical cut in the upper half that stops
// short of it:
//
//   +-----------#--------------+
//   |           #  (-1)        |
//   |                          |
//   +==========(1)=============+
TEST_F(PlanTidy, UnreachedCutsAreReportedAndSortFirst)
{
    PlanBuilder& b = Lists();
    DirLavoro.OrdineTagli = 1;
    b.stock(1, 1000, 1000);
    const int64_t p = b.open(1);
    b.cutHorizontal(p, 0, 500, 1000);
    b.cutVertical(p, 400, 0, 300);
    rListePiano& l = b.lists();

    test::ScriptedDialogs dialogs;
    dialogs.expectNotice(QStringLiteral("Vi sono dei tagli non ordinati (1)"));
    CreaProgressivoTagli(l, false, TuttiIPiani);

    EXPECT_EQ(Boxes(l.ListaTagli, p, true), Sorted({{0, 496, 1000, 4, 1}, {396, 0, 4, 300, -1}}));
    EXPECT_EQ(l.ListaTagli[l.ListaTagli.Testa()].Codice, -1);
    EXPECT_TRUE(dialogs.allAnswered());
}

// Numbering one plan (by its ordinal, 1 = the first plan made) leaves the
// numbers of the others alone; in linear mode nothing is numbered.
TEST_F(PlanTidy, NumberingOnePlanOrNone)
{
    PlanBuilder& b = Lists();
    DirLavoro.OrdineTagli = 1;
    b.stock(1, 1000, 1000, 2);
    const int64_t first = b.open(1), second = b.open(1);
    for (const int64_t p : {first, second}) {
        b.cutHorizontal(p, 0, 300, 1000);
        b.cutHorizontal(p, 0, 600, 1000);
    }
    rListePiano& l = b.lists();
    for (rNodoPiano& t : l.ListaTagli)
        t.Codice = 7;

    CreaProgressivoTagli(l, false, 2); // the second plan made
    EXPECT_EQ(Boxes(l.ListaTagli, second, true), Sorted({{0, 296, 1000, 4, 1}, {0, 596, 1000, 4, 2}}));
    EXPECT_EQ(Boxes(l.ListaTagli, first, true), Sorted({{0, 296, 1000, 4, 7}, {0, 596, 1000, 4, 7}}));

    ImpostaModoBarre(true);
    CreaProgressivoTagli(l, false, TuttiIPiani);
    EXPECT_EQ(Boxes(l.ListaTagli, first, true), Sorted({{0, 296, 1000, 4, 7}, {0, 596, 1000, 4, 7}}));
}

// ---- Remnants and waste ----

TEST_F(PlanTidy, RemnantOrWasteByTheLimits)
{
    struct Case {
        const char* name;
        bool linear;
        rMinimiResti limits;
        int64_t w, h;
        bool waste;
    };
    const Case cases[] = {
        {"large enough", false, {100, 100, 0, 0, false}, 100, 100, false},
        {"too narrow", false, {100, 100, 0, 0, false}, 99, 2000, true},
        {"too low", false, {100, 100, 0, 0, false}, 2000, 99, true},
        {"narrow but large, side reached", false, {100, 100, 150000, 50, true}, 90, 2000, false},
        {"narrow but large, side missed", false, {100, 100, 150000, 100, true}, 90, 2000, true},
        {"narrow and small", false, {100, 100, 150000, 50, true}, 90, 1600, true},
        {"bar long enough", true, {100, 5000, 0, 0, false}, 100, 1000, false},
        {"bar too short", true, {100, 5000, 0, 0, false}, 99, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder& b = Lists();
        ImpostaModoBarre(c.linear);
        MinimiResti = c.limits;
        b.stock(1, 3000, 3000);
        const int64_t p = b.open(1);
        const Nodo a = area(p, 0, 0, c.w, c.h);
        EXPECT_EQ(ESfrido(b.lists(), b.lists().ListaRimanenti[a]), c.waste);
    }
}

// A stock row's own limits ("200 0 0 0": at least 200 x 200) hold for the
// areas cut from it, in place of the program's; a row without limits keeps
// the program's.
TEST_F(PlanTidy, StockRowLimitsReplaceTheProgramLimits)
{
    PlanBuilder& b = Lists();
    MinimiResti = {500, 500, 0, 0, false};
    b.stock(1, 3000, 3000);
    b.stock(2, 3000, 3000);
    PannelliConLimitiResto = false;
    LeggiLimitiResto(*CercaProdIniz(b.lists().ListaDescrPannelli, 1), QStringLiteral("200 0 0 0"));
    EXPECT_TRUE(PannelliConLimitiResto);
    const int64_t withLimits = b.open(1), without = b.open(2);
    const rListePiano& l = b.lists();
    EXPECT_FALSE(ESfrido(l, l.ListaRimanenti[area(withLimits, 0, 0, 200, 200)]));
    EXPECT_TRUE(ESfrido(l, l.ListaRimanenti[area(withLimits, 0, 300, 199, 500)]));
    EXPECT_TRUE(ESfrido(l, l.ListaRimanenti[area(without, 0, 0, 400, 400)]));
    EXPECT_FALSE(ESfrido(l, l.ListaRimanenti[area(without, 0, 600, 500, 500)]));
}

// Small remnants go to the waste and large waste back to the remnants; a
// stock item never cut stays where it is, however small.
TEST_F(PlanTidy, ClassifyRemnantsMovesAreasBothWays)
{
    PlanBuilder& b = Lists();
    MinimiResti = {200, 200, 0, 0, false};
    b.stock(1, 3000, 3000);
    b.stock(2, 150, 150);
    const int64_t p = b.open(1);
    area(p, 0, 0, 2000, 1000);               // remnant, stays
    area(p, 0, 1004, 150, 1000);             // remnant too narrow: to the waste
    area(p, 2004, 0, 996, 996, true);        // waste large enough: to the remnants
    area(p, 2004, 1000, 100, 100, true);     // waste, stays
    rListePiano& l = b.lists();

    ClassificaResti(l, true);
    EXPECT_EQ(Boxes(l.ListaRimanenti, p), Sorted({{0, 0, 2000, 1000}}));
    EXPECT_EQ(Boxes(l.ListaSfridi, p), Sorted({{0, 1004, 150, 1000}, {2004, 0, 996, 996}, {2004, 1000, 100, 100}}));
    EXPECT_EQ(Boxes(l.ListaRimanenti, 0), Sorted({{0, 0, 150, 150}})); // stock row 2, never cut

    ClassificaResti(l, false);
    EXPECT_EQ(Boxes(l.ListaRimanenti, p), Sorted({{0, 0, 2000, 1000}, {2004, 0, 996, 996}}));
    EXPECT_EQ(Boxes(l.ListaSfridi, p), Sorted({{0, 1004, 150, 1000}, {2004, 1000, 100, 100}}));
    EXPECT_TRUE(b.sound());
}

// Areas with no quantity or no extent leave both lists, either way round,
// also when no area changes list.
TEST_F(PlanTidy, ClassifyRemnantsPurgesEmptyAreasWhenNothingMoves)
{
    for (const bool toWaste : {true, false}) {
        SCOPED_TRACE(toWaste ? "remnants to the waste" : "waste to the remnants");
        PlanBuilder& b = Lists();
        MinimiResti = {200, 200, 0, 0, false};
        b.stock(1, 3000, 3000);
        const int64_t p = b.open(1);
        area(p, 0, 0, 2000, 1000);         // remnant, stays
        area(p, 2004, 1000, 100, 100, true); // waste, stays
        rListePiano& l = b.lists();
        l.ListaRimanenti[area(p, 0, 1004, 500, 500)].Quantita = 0;
        l.ListaSfridi[area(p, 2004, 0, 50, 50, true)].Quantita = 0;
        ClassificaResti(l, toWaste);
        const auto records = [p](const rListaPiano& list) {
            return std::count_if(list.begin(), list.end(), [p](const rNodoPiano& r) { return r.Piano == p; });
        };
        EXPECT_EQ(records(l.ListaRimanenti), 1);
        EXPECT_EQ(records(l.ListaSfridi), 1);
        EXPECT_EQ(Boxes(l.ListaRimanenti, p), Sorted({{0, 0, 2000, 1000}}));
        EXPECT_EQ(Boxes(l.ListaSfridi, p), Sorted({{2004, 1000, 100, 100}}));
    }
}

} // namespace
} // namespace bralvo
