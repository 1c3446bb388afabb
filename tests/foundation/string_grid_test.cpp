// The string grid itself: resizing keeps the cells that still fit, access
// outside the grid is harmless, row moves touch only the columns asked, the
// current cell stays inside, and views hear of changes once per batch; a
// listener and its grid may be destroyed in either order.
#include "foundation/string_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace bralvo;

namespace {

struct Ascolto : GridListener {
    QList<QList<int>> celle;
    int forma = 0;
    int corrente = 0;
    int fine = 0;
    std::function<void()> allaModifica; // run when told of a cell change
    void gridCellsChanged(int c1, int r1, int c2, int r2) override
    {
        celle.append({c1, r1, c2, r2});
        if (allaModifica)
            allaModifica();
    }
    void gridShapeChanged() override { ++forma; }
    void gridCurrentChanged() override { ++corrente; }
    void gridDestroyed(const StringGrid&) override { ++fine; }
};

StringGrid griglia3x3()
{
    StringGrid g(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.setCell(c, r, QString("%1%2").arg(QChar('a' + c)).arg(r));
    return g;
}

} // namespace

TEST(StringGrid, ResizingKeepsWhatFitsAndAddsEmptyCells)
{
    StringGrid g = griglia3x3();
    g.setColCount(2);
    g.setRowCount(5);
    EXPECT_EQ(g.colCount(), 2);
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.cell(1, 2), "b2");
    EXPECT_EQ(g.cell(2, 2), "");
    EXPECT_EQ(g.cell(0, 4), "");
    g.setColCount(3);
    EXPECT_EQ(g.cell(2, 0), "") << "a dropped column comes back empty";
    g.setRowCount(0);
    EXPECT_EQ(g.rowCount(), 1) << "a grid keeps at least one row";
}

TEST(StringGrid, OutsideTheGridReadsEmptyAndIgnoresWrites)
{
    StringGrid g = griglia3x3();
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}}) {
        EXPECT_EQ(g.cell(c, r), "");
        g.setCell(c, r, "x");
    }
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_TRUE(g.rowTexts(7).isEmpty());
}

TEST(StringGrid, RowMovesFromAColumnOn)
{
    StringGrid g = griglia3x3();
    g.swapRows(1, 2, 1);
    EXPECT_EQ(g.rowTexts(1), QStringList({"a1", "b2", "c2"}));
    EXPECT_EQ(g.rowTexts(2), QStringList({"a2", "b1", "c1"}));
    g.copyRow(0, 1, 0);
    EXPECT_EQ(g.rowTexts(1), QStringList({"a0", "b0", "c0"}));
    g.clearRow(2, 2);
    EXPECT_EQ(g.rowTexts(2), QStringList({"a2", "b1", ""}));
}

TEST(StringGrid, CurrentCellStaysInside)
{
    StringGrid g = griglia3x3();
    g.setCurrent(9, -4);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.row(), 0);
    g.setCurrent(1, 2);
    g.setRowCount(2);
    EXPECT_EQ(g.row(), 1) << "shrinking moves the current row back inside";
}

TEST(StringGrid, WidthsFollowTheColumns)
{
    StringGrid g(2, 2);
    g.setDefaultColWidth(50);
    g.setColWidth(1, 80);
    g.setColCount(3);
    EXPECT_EQ(g.colWidth(1), 80);
    EXPECT_EQ(g.colWidth(2), 50);
    EXPECT_EQ(g.colWidth(5), 0);
}

TEST(StringGrid, ListenersHearEachChangeOrOneReportPerBatch)
{
    StringGrid g = griglia3x3();
    Ascolto a;
    g.addListener(&a);

    g.setCell(1, 1, "nuovo");
    g.setCell(1, 1, "nuovo"); // unchanged: no report
    ASSERT_EQ(a.celle.size(), 1);
    EXPECT_EQ(a.celle[0], QList<int>({1, 1, 1, 1}));

    a.celle.clear();
    {
        StringGrid::Batch b(g);
        g.setCell(0, 2, "x");
        g.setCell(2, 1, "y");
        EXPECT_TRUE(a.celle.isEmpty());
    }
    ASSERT_EQ(a.celle.size(), 1);
    EXPECT_EQ(a.celle[0], QList<int>({0, 1, 2, 2})) << "one rectangle around every change";

    a.celle.clear();
    {
        StringGrid::Batch b(g);
        g.setCell(0, 1, "z");
        g.setRowCount(10);
    }
    EXPECT_TRUE(a.celle.isEmpty()) << "a shape change already covers the cells";
    EXPECT_EQ(a.forma, 1);

    g.setCurrent(2, 2);
    EXPECT_EQ(a.corrente, 1);

    StringGrid copia = g;
    copia.setCell(0, 0, "solo nella copia");
    EXPECT_EQ(a.celle.size(), 0) << "a copy has no listeners";
    g.removeListener(&a);
    g.setCell(0, 0, "dopo");
    EXPECT_EQ(a.celle.size(), 0);
}

// The storage of the one destroyed first is used again at once by a fresh
// object that never joined: whatever reaches it came through an address the
// other side kept after the end.
TEST(StringGrid, AListenerAndItsGridMayBeDestroyedInEitherOrder)
{
    {
        SCOPED_TRACE("the listener first");
        StringGrid g(3, 3);
        std::optional<Ascolto> a;
        a.emplace();
        g.addListener(&*a);
        a.reset();
        a.emplace();
        g.setCell(1, 1, "x");
        g.setCurrent(2, 2);
        g.setRowCount(5);
        EXPECT_TRUE(a->celle.isEmpty());
        EXPECT_EQ(a->corrente, 0);
        EXPECT_EQ(a->forma, 0);
    }
    {
        SCOPED_TRACE("the grid first");
        std::optional<StringGrid> g;
        g.emplace(3, 3);
        Ascolto a, b;
        g->addListener(&a);
        g->addListener(&b);
        g.reset();
        EXPECT_EQ(a.fine, 1);
        EXPECT_EQ(b.fine, 1);
        g.emplace(3, 3);
        g->setCell(1, 1, "x");
        EXPECT_TRUE(a.celle.isEmpty());
        EXPECT_TRUE(b.celle.isEmpty());
    }
    {
        SCOPED_TRACE("one listener of two grids");
        StringGrid g1(3, 3), g2(3, 3);
        std::optional<Ascolto> a;
        a.emplace();
        g1.addListener(&*a);
        g2.addListener(&*a);
        a.reset();
        a.emplace();
        g1.setCell(1, 1, "x");
        g2.setCell(1, 1, "x");
        EXPECT_TRUE(a->celle.isEmpty());
    }
    {
        SCOPED_TRACE("a copy of a listener");
        StringGrid g(3, 3);
        Ascolto a;
        g.addListener(&a);
        std::optional<Ascolto> copia(a);
        g.setCell(1, 1, "x");
        EXPECT_TRUE(copia->celle.isEmpty()) << "a copy listens to nothing";
        copia.reset();
        g.setCell(1, 1, "y");
        EXPECT_EQ(a.celle.size(), 2) << "the copy's end does not take the original off the grid";
    }
}

// A listener may leave, or send another away, while it is told of a change:
// the others still hear of it, and one sent away does not.
TEST(StringGrid, ListenersMayLeaveWhileTheyAreTold)
{
    StringGrid g(3, 3);
    Ascolto primo, secondo, terzo;
    for (Ascolto* a : {&primo, &secondo, &terzo})
        g.addListener(a);
    primo.allaModifica = [&] { g.removeListener(&primo); };
    g.setCell(1, 1, "x");
    EXPECT_EQ(secondo.celle.size(), 1) << "the next one is not skipped";
    EXPECT_EQ(terzo.celle.size(), 1);

    secondo.allaModifica = [&] { g.removeListener(&terzo); };
    g.setCell(1, 1, "y");
    EXPECT_EQ(primo.celle.size(), 1);
    EXPECT_EQ(secondo.celle.size(), 2);
    EXPECT_EQ(terzo.celle.size(), 1) << "sent away before its turn";
}
