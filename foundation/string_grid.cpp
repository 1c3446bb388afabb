// The string grid: cells, counts, current cell, widths and the change reports
// its views listen to.
#include "foundation/string_grid.h"

#include <algorithm>

namespace bralvo {

// Holds a table of texts, one QStringList per row, and tells the listening views of changes. Edits
// check their indices, change the data first and then report through cellsChanged, shapeChanged or
// lookChanged; the first two wait while a Batch is open, while look, current-cell and repaint
// reports go out at once. Every row keeps m_colCount texts and m_widths as many entries, which the
// direct indexing relies on. Grids and listeners hold each other's pointers, added and removed in
// pairs, so either may be destroyed first.
StringGrid::StringGrid(int colCount, int rowCount, const QString& name) : m_name(name)
{
    setColCount(colCount);
    setRowCount(rowCount);
}

// Listeners belong to the views of one grid object: a copy starts without any.
StringGrid::StringGrid(const StringGrid& other)
    : TipoGriglia(other.TipoGriglia), LarghezzeBloccate(other.LarghezzeBloccate), rowSelect(other.rowSelect),
      editable(other.editable), m_name(other.m_name), m_rows(other.m_rows), m_colCount(other.m_colCount),
      m_widths(other.m_widths), m_defaultColWidth(other.m_defaultColWidth), m_fixedRows(other.m_fixedRows),
      m_fixedCols(other.m_fixedCols), m_col(other.m_col), m_row(other.m_row), m_clientWidth(other.m_clientWidth),
      m_defaultRowHeight(other.m_defaultRowHeight), m_fontName(other.m_fontName), m_fontSize(other.m_fontSize)
{
}

// The listeners of this grid stay and are told to read it again. Batch depth and pending reports
// are not copied either: they belong to the Batch objects open on this grid, and a foreign depth
// would never be counted back to zero.
StringGrid& StringGrid::operator=(const StringGrid& other)
{
    if (this == &other)
        return *this;
    TipoGriglia = other.TipoGriglia;
    LarghezzeBloccate = other.LarghezzeBloccate;
    rowSelect = other.rowSelect;
    editable = other.editable;
    m_name = other.m_name;
    m_rows = other.m_rows;
    m_colCount = other.m_colCount;
    m_widths = other.m_widths;
    m_defaultColWidth = other.m_defaultColWidth;
    m_fixedRows = other.m_fixedRows;
    m_fixedCols = other.m_fixedCols;
    m_col = other.m_col;
    m_row = other.m_row;
    m_clientWidth = other.m_clientWidth;
    m_defaultRowHeight = other.m_defaultRowHeight;
    m_fontName = other.m_fontName;
    m_fontSize = other.m_fontSize;
    shapeChanged();
    lookChanged();
    return *this;
}

GridListener::~GridListener()
{
    // removeListener also takes the grid out of m_grids, so each turn shortens the list and the
    // loop ends.
    while (!m_grids.empty())
        m_grids.back()->removeListener(this);
}

// Each listener is let go before it hears of the end, so whatever it does
// then (even destroying itself or another listener) leaves the list sound.
StringGrid::~StringGrid()
{
    while (!m_listeners.empty()) {
        GridListener* l = m_listeners.front();
        removeListener(l);
        l->gridDestroyed(*this);
    }
}

// The listeners of the moment, each told unless an earlier one removed it.
template <class Avviso> void StringGrid::avvisa(Avviso avviso)
{
    if (m_listeners.empty())
        return;
    // The loop runs over a copy because a listener may change m_listeners while it is told. A
    // pointer that has left the list is only compared, not followed; a listener added meanwhile
    // first hears the next report.
    const std::vector<GridListener*> ascolto = m_listeners;
    for (GridListener* l : ascolto)
        if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end())
            avviso(*l);
}

void StringGrid::setRowCount(int rows)
{
    rows = std::max(1, rows);
    if (rows == rowCount())
        return;
    QStringList empty;
    for (int c = 0; c < m_colCount; ++c)
        empty.append(QString());
    // Only added rows take the blank model; rows that stay keep their texts.
    m_rows.resize(static_cast<size_t>(rows), empty);
    // The fixed count shrinks with the grid but does not grow back: 3 fixed rows cut to 2 rows
    // become 2, and stay 2 when the grid has 5 rows again.
    m_fixedRows = std::min(m_fixedRows, rows);
    // Run once the new count is in place, since it clamps to it. If the current cell moves,
    // listeners hear of that before the shape change.
    setCurrent(m_col, m_row);
    shapeChanged();
}

void StringGrid::setColCount(int cols)
{
    cols = std::max(1, cols);
    if (cols == m_colCount)
        return;
    for (QStringList& r : m_rows) {
        while (r.size() > cols)
            r.removeLast();
        while (r.size() < cols)
            r.append(QString());
    }
    m_colCount = cols;
    // Columns that stay keep their widths; new ones get the default.
    m_widths.resize(static_cast<size_t>(cols), m_defaultColWidth);
    m_fixedCols = std::min(m_fixedCols, cols);
    setCurrent(m_col, m_row);
    shapeChanged();
}

QString StringGrid::cell(int col, int row) const
{
    return validCell(col, row) ? m_rows[static_cast<size_t>(row)][col] : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (!validCell(col, row))
        return;
    QString& c = m_rows[static_cast<size_t>(row)][col];
    // Qt compares a null and an empty text as equal, so the null state is checked too: replacing
    // one with the other still counts as a change.
    if (c == text && c.isNull() == text.isNull())
        return;
    c = text;
    cellsChanged(col, row, col, row);
}

void StringGrid::clearRow(int row, int firstCol)
{
    if (row < 0 || row >= rowCount())
        return;
    firstCol = std::max(0, firstCol);
    QStringList& r = m_rows[static_cast<size_t>(row)];
    for (int c = firstCol; c < m_colCount; ++c)
        r[c].clear();
    if (firstCol < m_colCount)
        cellsChanged(firstCol, row, lastCol(), row);
}

void StringGrid::swapRows(int rowA, int rowB, int firstCol)
{
    if (rowA == rowB || rowA < 0 || rowB < 0 || rowA >= rowCount() || rowB >= rowCount())
        return;
    firstCol = std::max(0, firstCol);
    QStringList& a = m_rows[static_cast<size_t>(rowA)];
    QStringList& b = m_rows[static_cast<size_t>(rowB)];
    for (int c = firstCol; c < m_colCount; ++c)
        a[c].swap(b[c]);
    // The report is one rectangle, so it also covers the untouched rows between the two: swapping
    // rows 2 and 6 reports rows 2 to 6.
    if (firstCol < m_colCount)
        cellsChanged(firstCol, std::min(rowA, rowB), lastCol(), std::max(rowA, rowB));
}

void StringGrid::copyRow(int from, int to, int firstCol)
{
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    firstCol = std::max(0, firstCol);
    const QStringList& a = m_rows[static_cast<size_t>(from)];
    QStringList& b = m_rows[static_cast<size_t>(to)];
    for (int c = firstCol; c < m_colCount; ++c)
        b[c] = a[c];
    if (firstCol < m_colCount)
        cellsChanged(firstCol, to, lastCol(), to);
}

QStringList StringGrid::rowTexts(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)] : QStringList();
}

void StringGrid::setFixedRows(int n)
{
    m_fixedRows = std::clamp(n, 0, rowCount());
    lookChanged();
}

void StringGrid::setFixedCols(int n)
{
    m_fixedCols = std::clamp(n, 0, m_colCount);
    lookChanged();
}

void StringGrid::setCurrent(int col, int row)
{
    col = std::clamp(col, 0, lastCol());
    row = std::clamp(row, 0, lastRow());
    // Staying on the same cell reports nothing, so a listener that sets the current cell again
    // from its report does not start an endless round.
    if (col == m_col && row == m_row)
        return;
    m_col = col;
    m_row = row;
    avvisa([](GridListener& l) { l.gridCurrentChanged(); });
}

int StringGrid::colWidth(int col) const
{
    return col >= 0 && col < m_colCount ? m_widths[static_cast<size_t>(col)] : 0;
}

void StringGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= m_colCount || m_widths[static_cast<size_t>(col)] == width)
        return;
    m_widths[static_cast<size_t>(col)] = width;
    lookChanged();
}

void StringGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = width;
    // Widths set one by one with setColWidth are overwritten as well.
    std::fill(m_widths.begin(), m_widths.end(), width);
    lookChanged();
}

void StringGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    lookChanged();
}

void StringGrid::setFont(const QString& name, int size)
{
    m_fontName = name;
    m_fontSize = size;
    lookChanged();
}

void StringGrid::addListener(GridListener* listener)
{
    // A listener is held once at most; a second entry would be told twice and would outlast a
    // single removal.
    if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
        return;
    m_listeners.push_back(listener);
    listener->m_grids.push_back(this);
}

void StringGrid::removeListener(GridListener* listener)
{
    const auto l = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (l == m_listeners.end())
        return;
    m_listeners.erase(l);
    std::vector<StringGrid*>& griglie = listener->m_grids;
    // The search must find this grid: addListener fills both lists together, and erasing at the
    // end iterator would be undefined.
    griglie.erase(std::find(griglie.begin(), griglie.end(), this));
}

void StringGrid::repaint()
{
    avvisa([](GridListener& l) { l.gridRepaint(); });
}

void StringGrid::cellsChanged(int firstCol, int firstRow, int lastCol, int lastRow)
{
    if (m_batchDepth > 0) {
        if (!m_pendingCells) {
            m_pendingCells = true;
            m_pendingFirstCol = firstCol;
            m_pendingFirstRow = firstRow;
            m_pendingLastCol = lastCol;
            m_pendingLastRow = lastRow;
        } else {
            // Grows the rectangle to hold both changes: cell (2, 3) followed by (5, 1) gives
            // columns 2 to 5 and rows 1 to 3, including cells that were not edited.
            m_pendingFirstCol = std::min(m_pendingFirstCol, firstCol);
            m_pendingFirstRow = std::min(m_pendingFirstRow, firstRow);
            m_pendingLastCol = std::max(m_pendingLastCol, lastCol);
            m_pendingLastRow = std::max(m_pendingLastRow, lastRow);
        }
        return;
    }
    avvisa([&](GridListener& l) { l.gridCellsChanged(firstCol, firstRow, lastCol, lastRow); });
}

void StringGrid::shapeChanged()
{
    if (m_batchDepth > 0) {
        m_pendingShape = true;
        return;
    }
    avvisa([](GridListener& l) { l.gridShapeChanged(); });
}

void StringGrid::lookChanged()
{
    avvisa([](GridListener& l) { l.gridLookChanged(); });
}

// The batch keeps a reference, so the grid must outlive it.
StringGrid::Batch::Batch(StringGrid& grid) : m_grid(grid)
{
    ++m_grid.m_batchDepth;
}

StringGrid::Batch::~Batch()
{
    // Batches may nest; only the end of the outermost one sends the gathered report.
    if (--m_grid.m_batchDepth == 0)
        m_grid.endBatch();
}

// A shape change already tells the views to read everything again, so it
// swallows the gathered cell changes.
void StringGrid::endBatch()
{
    const bool shape = m_pendingShape;
    const bool cells = m_pendingCells;
    // Cleared before reporting, so that a listener that edits the grid in its own Batch starts
    // with nothing pending and does not send this report again.
    m_pendingShape = m_pendingCells = false;
    if (shape)
        shapeChanged();
    else if (cells)
        cellsChanged(std::max(0, m_pendingFirstCol), std::max(0, m_pendingFirstRow),
                     std::min(m_pendingLastCol, lastCol()), std::min(m_pendingLastRow, lastRow()));
}

} // namespace bralvo
