// The string grid itself: resizing keeps the cells that still fit, access
// outside the grid is harmless, row moves touch only the columns asked, the
// current cell stays inside, and views hear of changes once per batch.
#include "string_grid.h"

#include <gtest/gtest.h>

using namespace bralvo;

namespace {

struct Ascolto : GridListener {
    QList<QList<int>> celle;
    int forma = 0;
    int corrente = 0;
    void gridCellsChanged(int c1, int r1, int c2, int r2) override { celle.append({c1, r1, c2, r2}); }
    void gridShapeChanged() override { ++forma; }
    void gridCurrentChanged() override { ++corrente; }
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
