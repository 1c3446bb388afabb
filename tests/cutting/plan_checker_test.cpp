// Tests of the plan checker on hand-made plans: sound plans pass, and each
// kind of fault planted in one is found (overlap, piece outside the stock or on
// another material, cut outside or through a piece, non-guillotine layout,
// wrong count, broken twins, too much stock, record of no plan, rotation where
// not allowed, wrong sizes).
//
// Drawings: x grows to the right, y downwards, from the usable corner; numbers
// inside a piece are its order row, "r" marks a piece laid rotated; "=" and
// "#" are cuts.
#include "cutting/check/plan_checker.h"

#include "plan_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bralvo {
namespace {

using test::PlanBuilder;

constexpr int64_t Kerf = 4;

// The kinds of the faults, sorted, each once: what the tables expect.
std::set<std::string> Kinds(const std::vector<PlanFault>& faults)
{
    std::set<std::string> kinds;
    for (const PlanFault& f : faults)
        kinds.insert(PlanFaultKindName(f.kind));
    return kinds;
}

rNodoPiano& RecordOfRow(rListaPiano& list, int64_t row)
{
    for (rNodoPiano& r : list)
        if (r.idRiga == row)
            return r;
    throw std::invalid_argument("no record of the row");
}

// Sheet 1000 x 800, kerf 4; row 7 of 496 x 396 (500 x 400 with its kerf).
//
//          0           500          1000
//        0 +------------#------------+
//          |  7         #  7         |
//          |            #            |
//      400 +=========================+   full-width cut, band y 396..400
//          |  7         #  7         |
//          |            #            |
//      800 +------------#------------+
//
// "#": one vertical cut in each strip, band x 496..500.
int64_t FourPieces(PlanBuilder& b, int64_t quantity = 4)
{
    b.stock(1, 1000, 800);
    b.order(7, 496, 396, quantity);
    const int64_t p = b.open(1);
    b.place(p, 7, 0, 0);
    b.place(p, 7, 500, 0);
    b.place(p, 7, 0, 400);
    b.place(p, 7, 500, 400);
    b.cutHorizontal(p, 0, 400, 1000);
    b.cutVertical(p, 500, 0, 396);
    b.cutVertical(p, 500, 400, 396);
    return p;
}

TEST(PlanChecker, AcceptsSoundPlans)
{
    PlanBuilder b(Kerf);
    FourPieces(b, 5); // plan 1: the four pieces drawn above; row 7 ordered five times
    // A second sheet with the fifth piece of row 7 and two of row 8, one laid
    // rotated; one piece of row 8 stays to produce.
    //
    //          0           500     700  800   1000
    //        0 +------------#-------#---------+
    //          |  7         #  8r   #         |
    //      300 |            #=================|   band y 296..300, x 500..1000
    //          |            #  8       #      |
    //      400 +============#          #      |   band y 396..400, x 0..496
    //      500 |            #=================|   band y 496..500, x 500..1000
    //          |            #                 |
    //      800 +------------#-----------------+
    //
    // Full-height cut at x = 500; short cuts at x = 700 and x = 800.
    b.stock(2, 1000, 800);
    b.order(8, 296, 196, 3, true);
    const int64_t p = b.open(2);
    b.place(p, 7, 0, 0);
    b.place(p, 8, 500, 0, true);
    b.place(p, 8, 500, 300);
    b.cutVertical(p, 500, 0, 800);
    b.cutHorizontal(p, 0, 400, 496);
    b.cutHorizontal(p, 500, 300, 500);
    b.cutVertical(p, 700, 0, 296);
    b.cutHorizontal(p, 500, 500, 500);
    b.cutVertical(p, 800, 300, 196);
    // A waste area and a remnant of the plan, and stock never cut.
    CreaNodo(b.lists().ListaSfridi, ChiaveZero, 300, 300, 2, 1, p, 700, 0, 1, 0, 0, 0);
    CreaNodo(b.lists().ListaRimanenti, ChiavePannelli, 500, 300, 2, 1, p, 500, 500, 1, 0, 0, 0);
    b.stock(3, 2000, 1000, 5);
    EXPECT_TRUE(b.sound());
}

// Sheet 1000 x 800, kerf 4; row 1 of 496 x 396 (500 x 400 with its kerf): the
// first piece at (0, 0), the second at (x, y).
//
//          0           500          1000
//        0 +------------+- - - - - - +
//          |  1         |  1 at x, y |
//      400 +------------+            |
//          |                         |
//      800 +-------------------------+
TEST(PlanChecker, ChecksEachPieceAgainstTheSheetAndTheOthers)
{
    const struct {
        int64_t x, y;
        std::set<std::string> faults;
    } cases[] = {
        {500, 0, {}},                       // side by side, kerf against piece
        {504, 0, {}},                       // ends on the right usable edge: 504 + 496 = 1000
        {0, 404, {}},                       // ends on the lower usable edge
        {500, 404, {}},
        {498, 0, {"PiecesOverlap"}},        // overlaps only the kerf of the first
        {200, 100, {"PiecesOverlap"}},
        {0, 0, {"PiecesOverlap"}},
        {508, 0, {"PieceOutsideStock"}},    // its net area ends at 1004
        {0, 408, {"PieceOutsideStock"}},
        {-4, 400, {"PieceOutsideStock"}},
        {600, -1, {"PieceOutsideStock"}},
        {800, 300, {"PieceOutsideStock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "second piece at " << c.x << ", " << c.y);
        PlanBuilder b(Kerf);
        b.stock(1, 1000, 800);
        b.order(1, 496, 396, 2);
        const int64_t p = b.open(1);
        b.place(p, 1, 0, 0);
        b.place(p, 1, c.x, c.y);
        const auto faults = b.check();
        EXPECT_EQ(Kinds(faults), c.faults) << testing::PrintToString(faults);
    }
}

// The four pieces above with one more cut:
//
//          0           500          1000
//        0 +------------#------------+
//          |  7         #  7         |
//      400 +=========================+
//          |  7         #  7         |
//      800 +------------#------------+
//
// A vertical cut at x removes the band x - 4 .. x, a horizontal one at y the
// band y - 4 .. y; pieces span 0..496 and 500..996 across, 0..396 and 400..796
// down.
TEST(PlanChecker, FindsCutsOutsideTheSheetOrThroughAPiece)
{
    enum Direction { Vertical, Horizontal };
    const struct {
        const char* name;
        Direction direction;
        int64_t x, y, length;
        std::set<std::string> faults;
    } cases[] = {
        {"full height in the kerf", Vertical, 500, 0, 800, {}},
        {"full width in the kerf", Horizontal, 0, 400, 1000, {}},
        {"along the right usable edge", Vertical, 1000, 0, 800, {}},
        {"through the left pieces", Vertical, 250, 0, 800, {"CutThroughPiece"}},
        {"through the upper pieces", Horizontal, 0, 200, 1000, {"CutThroughPiece"}},
        {"a piece starts inside the band", Vertical, 503, 0, 396, {"CutThroughPiece"}},
        {"pieces start inside the band", Horizontal, 0, 402, 1000, {"CutThroughPiece"}},
        {"the band eats into a piece", Vertical, 498, 0, 396, {"CutThroughPiece"}},
        {"ends on a piece's edge", Vertical, 250, 397, 3, {}},
        {"its end pokes into a piece", Vertical, 250, 397, 5, {"CutThroughPiece"}},
        {"longer than the sheet", Horizontal, 0, 400, 1010, {"CutOutsideStock"}},
        {"past the right edge", Vertical, 1004, 0, 800, {"CutOutsideStock"}},
        {"starts above the sheet", Vertical, 500, -10, 100, {"CutOutsideStock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder b(Kerf);
        const int64_t p = FourPieces(b);
        if (c.direction == Vertical)
            b.cutVertical(p, c.x, c.y, c.length);
        else
            b.cutHorizontal(p, c.x, c.y, c.length);
        const auto faults = b.check();
        EXPECT_EQ(Kinds(faults), c.faults) << testing::PrintToString(faults);
    }
}

// Without a kerf a cut has no thickness: it may run along the edges of the
// pieces but not across them.
//
//          0           500          1000
//        0 +------------+------------+
//          |  1         |  1         |
//      400 +------------+------------+
//          |  1         |  1         |
//      800 +------------+------------+
TEST(PlanChecker, CutsOfZeroThicknessMayRunAlongPieceEdges)
{
    const struct {
        bool vertical;
        int64_t at;
        std::set<std::string> faults;
    } cases[] = {
        {true, 0, {}},   {true, 500, {}},  {true, 1000, {}},
        {false, 0, {}},  {false, 400, {}}, {false, 800, {}},
        {true, 250, {"CutThroughPiece"}}, {false, 1, {"CutThroughPiece"}},
        {true, 1001, {"CutOutsideStock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "x = " : "y = ") << c.at);
        PlanBuilder b(0);
        b.stock(1, 1000, 800);
        b.order(1, 500, 400, 4);
        const int64_t p = b.open(1);
        const std::pair<int64_t, int64_t> corners[] = {{0, 0}, {500, 0}, {0, 400}, {500, 400}};
        for (const auto& [x, y] : corners)
            b.place(p, 1, x, y);
        if (c.vertical)
            b.cutVertical(p, c.at, 0, 800);
        else
            b.cutHorizontal(p, 0, c.at, 1000);
        const auto faults = b.check();
        EXPECT_EQ(Kinds(faults), c.faults) << testing::PrintToString(faults);
    }
}

// A strip as high as the whole sheet gets its horizontal cut with no
// thickness on the lower usable edge (kerf 4, sheet 1000 x 800, row 1 of
// 496 x 800).
//
//          0           500
//        0 +------------+------------+
//          |  1         |            |
//          |            |            |
//      800 +============+------------+   cut of zero height at y = 800
TEST(PlanChecker, AcceptsTheCutOfZeroHeightOnTheUsableEdge)
{
    PlanBuilder b(Kerf);
    b.stock(1, 1000, 800);
    b.order(1, 496, 800);
    const int64_t p = b.open(1);
    b.place(p, 1, 0, 0);
    b.cutVertical(p, 500, 0, 800);
    // As the placement makes it: at y = 804 with a height of one kerf, moved
    // back by one kerf.
    CreaNodo(b.lists().ListaTagli, ChiaveTaglio, 500, Kerf, 1, 1, p, 0, 804, 1, 0, 0, 0,
             DirezioneTaglio::Orizzontale);
    EXPECT_TRUE(b.sound());
}

// A strip no wider than twice the kerf (kerf 4, sheet 200 x 100, row 1 of
// 4 x 46): the cut under its first piece must move up by one kerf, into the
// piece's kerf; moved left instead, it leaves the sheet at x = -4.
//
//          0   8          200
//        0 +---#-----------+
//          | 1 #           |
//       50 +===#           |   cut under the first piece: band y 46..50, x 0..4
//          | 1 #           |
//      100 +---#-----------+
TEST(PlanChecker, CatchesACutMovedAcrossTheWrongAxis)
{
    const struct {
        DirezioneTaglio direction;
        std::set<std::string> faults;
    } cases[] = {
        {DirezioneTaglio::Orizzontale, {}},
        {DirezioneTaglio::DaMisure, {"CutOutsideStock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        PlanBuilder b(Kerf);
        b.stock(1, 200, 100);
        b.order(1, 4, 46, 2);
        const int64_t p = b.open(1);
        b.place(p, 1, 0, 0);
        b.place(p, 1, 0, 50);
        b.cutVertical(p, 8, 0, 100);
        // As the placement makes it: at the strip's end, as wide as the strip,
        // twice the kerf high.
        CreaNodo(b.lists().ListaTagli, ChiaveTaglio, 8, 2 * Kerf, 1, 1, p, 0, 50, 1, 0, 0, 0, c.direction);
        const auto faults = b.check();
        EXPECT_EQ(Kinds(faults), c.faults) << testing::PrintToString(faults);
    }
}

struct Rect {
    int64_t x, y, width, height; // with the kerf, as the piece occupies the sheet
};

// Lays one piece per rectangle on a sheet 1000 x 1000 (kerf 4), each piece its
// own order row 1, 2, ...
std::vector<PlanFault> CheckLayout(const std::vector<Rect>& layout)
{
    PlanBuilder b(Kerf);
    b.stock(1, 1000, 1000);
    const int64_t p = b.open(1);
    for (size_t i = 0; i < layout.size(); ++i) {
        const Rect& r = layout[i];
        const auto row = static_cast<int64_t>(i + 1);
        b.order(row, r.width - Kerf, r.height - Kerf);
        b.place(p, row, r.x, r.y);
    }
    return b.check();
}

TEST(PlanChecker, TellsGuillotineLayoutsFromOthers)
{
    // Pinwheel: every full-length line crosses a piece.
    //
    //          0    400   600       1000
    //        0 +-----------+---------+
    //          |  1        |  2      |
    //      400 +----+------+         |
    //          |    |      |         |
    //      600 |  4 +------+---------+
    //          |    |  3             |
    //     1000 +----+----------------+
    const std::vector<Rect> pinwheel = {
        {0, 0, 600, 400}, {600, 0, 400, 600}, {400, 600, 600, 400}, {0, 400, 400, 600}};
    // The pinwheel squeezed into the upper half: the first cut (y = 500) is
    // fine, the upper half is not.
    //
    //          0    400   600       1000
    //        0 +-----------+---------+
    //          |  1        |  2      |
    //      200 +----+------+         |
    //      300 |  4 +------+---------+
    //          |    |  3             |
    //      500 +====+================+
    //          |  5                  |
    //     1000 +---------------------+
    const std::vector<Rect> nestedPinwheel = {{0, 0, 600, 200}, {600, 0, 400, 300}, {400, 300, 600, 200},
                                              {0, 200, 400, 300}, {0, 500, 1000, 500}};
    // The pinwheel with its hole filled: still no full-length line.
    std::vector<Rect> filledPinwheel = pinwheel;
    filledPinwheel.push_back({400, 400, 200, 200});
    // Three stages of cuts: y = 600, then x = 600 above it, then y = 300 and
    // x = 300 on the left.
    //
    //          0    300   600       1000
    //        0 +-----------+---------+
    //          |  1        |  2      |
    //      300 +-----+-----+         |
    //          |  3  |  4  |         |
    //      600 +=====+=====+=========+
    //          |  5                  |
    //     1000 +---------------------+
    const std::vector<Rect> threeStages = {{0, 0, 600, 300}, {600, 0, 400, 600}, {0, 300, 300, 300},
                                           {300, 300, 300, 300}, {0, 600, 1000, 400}};
    // Pieces with free space around them.
    //
    //          0   100      500   700     1000
    //        0 +---------------------------+
    //      100 |   +--------+              |
    //          |   |  1     |  +-----+     |
    //          |   +--------+  |  2  |     |
    //      600 |               +-----+     |
    //     1000 +---------------------------+
    const std::vector<Rect> scattered = {{100, 100, 400, 300}, {500, 200, 200, 400}};

    const struct {
        const char* name;
        const std::vector<Rect>& layout;
        size_t inseparable; // pieces of the group no cut separates, 0 when guillotine
    } cases[] = {
        {"pinwheel", pinwheel, 4},
        {"pinwheel in the upper half", nestedPinwheel, 4},
        {"pinwheel with its hole filled", filledPinwheel, 5},
        {"three stages", threeStages, 0},
        {"scattered", scattered, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto faults = CheckLayout(c.layout);
        if (c.inseparable == 0) {
            EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
        EXPECT_EQ(faults[0].kind, PlanFaultKind::NotGuillotine);
        EXPECT_EQ(faults[0].plan, 1);
        EXPECT_NE(faults[0].text.find(std::to_string(c.inseparable) + " pieces"), std::string::npos)
            << faults[0].text;
    }
}

// Sheet 1000 x 1000 (stock row 1, three items), kerf 4; row 7 of 496 x 396
// (three ordered), row 8 of 296 x 196 (two ordered, may rotate).
//
//          0    200    500          1000
//        0 +------------#------------+
//          |  7         #  7         |
//      400 +=========================+
//          | 8r  #                   |
//      700 +=====+                   |
//          |                         |
//     1000 +-------------------------+
//
// One piece of row 7 and one of row 8 (with its twin) stay to produce.
struct SoundPlan {
    PlanBuilder b{Kerf};
    int64_t plan = 0;
    SoundPlan()
    {
        b.stock(1, 1000, 1000, 3);
        b.order(7, 496, 396, 3);
        b.order(8, 296, 196, 2, true);
        plan = b.open(1);
        b.place(plan, 7, 0, 0);
        b.place(plan, 7, 500, 0);
        b.place(plan, 8, 0, 400, true);
        b.cutHorizontal(plan, 0, 400, 1000);
        b.cutVertical(plan, 500, 0, 396);
        b.cutHorizontal(plan, 0, 700, 196);
        b.cutVertical(plan, 200, 400, 296);
    }
    rListePiano& lists() { return b.lists(); }
};

TEST(PlanChecker, CatchesEachFaultPlantedInASoundPlan)
{
    const struct {
        const char* name;
        std::function<void(SoundPlan&)> plant;
        std::set<std::string> faults;
    } cases[] = {
        {"nothing planted", [](SoundPlan&) {}, {}},
        // Counts and twins.
        {"the order wants one more of row 7",
         [](SoundPlan& s) { s.b.rules().effectiveQuantities[7] = 4; }, {"WrongCount"}},
        {"the order has no row 8",
         [](SoundPlan& s) { s.b.rules().effectiveQuantities.erase(8); }, {"WrongCount"}},
        {"a piece to produce lost",
         [](SoundPlan& s) { --RecordOfRow(s.lists().ListaDaProdurre, 7).Quantita; }, {"WrongCount"}},
        {"a placed piece lost",
         [](SoundPlan& s) {
             Nodo n = s.lists().ListaProdotti.Testa();
             EliminaDaListaPezzi(s.lists().ListaProdotti, n);
         },
         {"WrongCount"}},
        {"both twins lose a piece",
         [](SoundPlan& s) {
             --RecordOfRow(s.lists().ListaDaProdurre, 8).Quantita;
             --RecordOfRow(s.lists().ListaDaProdurre, -8).Quantita;
         },
         {"WrongCount"}},
        {"only the rotated twin loses a piece",
         [](SoundPlan& s) { --RecordOfRow(s.lists().ListaDaProdurre, -8).Quantita; }, {"TwinMismatch"}},
        {"a twin link not returned",
         [](SoundPlan& s) { RecordOfRow(s.lists().ListaDaProdurre, -8).Gemello = NessunNodo; }, {"TwinMismatch"}},
        // Stock.
        {"a fourth item of a row of three",
         [](SoundPlan& s) {
             for (int i = 0; i < 3; ++i)
                 s.b.open(1);
         },
         {"StockOverused"}},
        {"the same with unlimited stock",
         [](SoundPlan& s) {
             for (int i = 0; i < 3; ++i)
                 s.b.open(1);
             s.b.rules().unlimitedStock = true;
         },
         {}},
        {"a plan cut from no stock row",
         [](SoundPlan& s) { s.b.used(s.plan).idRiga = 9; }, {"StockOverused"}},
        // Plans.
        {"a piece of plan 9",
         [](SoundPlan& s) { RecordOfRow(s.lists().ListaProdotti, 8).Piano = 9; }, {"UnknownPlan"}},
        {"a cut of no plan",
         [](SoundPlan& s) { s.lists().ListaTagli[s.lists().ListaTagli.Testa()].Piano = 0; }, {"UnknownPlan"}},
        {"a remnant of plan 9",
         [](SoundPlan& s) {
             CreaNodo(s.lists().ListaRimanenti, ChiavePannelli, 504, 400, 1, 1, 9, 500, 404, 1, 0, 0, 0);
         },
         {"UnknownPlan"}},
        {"two stock items for plan 1",
         [](SoundPlan& s) { CopiaNodo(s.lists().ListaUtilizzati, s.b.used(s.plan), ChiaveZero); },
         {"PlanNumber"}},
        // Rotation and sizes.
        {"row 8 may not rotate",
         [](SoundPlan& s) { s.b.rules().rotatableRows.erase(8); }, {"RotationNotAllowed"}},
        {"a piece of row 7 laid rotated",
         [](SoundPlan& s) { s.b.place(s.plan, 7, 500, 400, true); }, {"RotationNotAllowed"}},
        {"a piece on a sheet of another material",
         [](SoundPlan& s) { RecordOfRow(s.lists().ListaProdotti, 8).idMat = IdDaNome(s.lists().TabellaNomi, "PINO"); },
         {"WrongMaterial"}},
        {"a piece of row 8 cut too wide",
         [](SoundPlan& s) {
             rNodoPiano& piece = RecordOfRow(s.lists().ListaProdotti, 8);
             piece.Larg -= 10;
             piece.LargNetta -= 10;
         },
         {"SizeMismatch"}},
        {"net sizes that forget the kerf",
         [](SoundPlan& s) { ++RecordOfRow(s.lists().ListaProdotti, 7).LargNetta; }, {"RecordSize"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoundPlan s;
        c.plant(s);
        const auto faults = s.b.check();
        EXPECT_EQ(Kinds(faults), c.faults) << testing::PrintToString(faults);
    }
}

// Sheet 2000 x 1000, kerf 4: 100 columns by 50 rows of pieces 16 x 16 (20 x 20
// with the kerf), a full-width cut under each row and a cut after each piece.
//
//          0    20   40          2000
//        0 +----#----#-- ... ----+
//          | 1  # 1  #           |
//       20 +=====================+
//          | 1  # 1  #           |
//       40 +=====================+
//          :                     :
//     1000 +---------------------+
TEST(PlanChecker, ChecksPlansOfThousandsOfPieces)
{
    constexpr int64_t columns = 100, rows = 50, step = 20;
    PlanBuilder b(Kerf);
    b.stock(1, columns * step, rows * step);
    b.order(1, step - Kerf, step - Kerf, columns * rows);
    const int64_t p = b.open(1);
    for (int64_t r = 0; r < rows; ++r) {
        b.cutHorizontal(p, 0, (r + 1) * step, columns * step);
        for (int64_t c = 0; c < columns; ++c) {
            b.place(p, 1, c * step, r * step);
            b.cutVertical(p, (c + 1) * step, r * step, step - Kerf);
        }
    }
    EXPECT_TRUE(b.sound());

    // One piece in the middle moved half a piece to the right: it overlaps its
    // neighbour and the cut beside it runs through it.
    for (rNodoPiano& piece : b.lists().ListaProdotti)
        if (piece.X == 50 * step && piece.Y == 25 * step)
            piece.X += step / 2;
    const auto faults = b.check();
    EXPECT_EQ(Kinds(faults), (std::set<std::string>{"PiecesOverlap", "CutThroughPiece"}))
        << testing::PrintToString(faults);
}

} // namespace
} // namespace bralvo
