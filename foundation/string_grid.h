// The string grid: the plain-data table behind every grid of the program
// (stock, order and result tables, the materials table, the dictionary and
// the small tables of the dialogs). Cells are texts addressed by column and
// row, both from 0; row 0 is the header row. The grid also carries what the
// shared grid routines need to know about a table: its kind tag, its column
// widths and whether they are locked, its fixed rows and columns, its current
// cell and the width of the area that shows it. Windows show a grid through a
// Qt model (ui/grid_view.h) and hear of changes through GridListener, so all
// rules stay functions of this data and are tested without windows.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace bralvo {

class StringGrid;

// Told of changes of a grid. Cell changes inside a StringGrid::Batch are
// gathered into one rectangle reported when the outermost batch ends.
// A listener and the grids it listens to may be destroyed in either order:
// a listener leaves its grids when it goes, and a grid that goes first
// tells its listeners, which must not use it afterwards (windows keep
// their grids as members, destroyed before Qt deletes the child views).
class GridListener {
public:
    GridListener() = default;
    // The grids know a listener by its address: a copy listens to nothing.
    GridListener(const GridListener&) {}
    GridListener& operator=(const GridListener&) { return *this; }
    virtual ~GridListener();
    // Cells in the rectangle (inclusive) may have new texts.
    virtual void gridCellsChanged(int firstCol, int firstRow, int lastCol, int lastRow) {}
    // The row or column count changed (cells may have changed anywhere).
    virtual void gridShapeChanged() {}
    // The current cell moved.
    virtual void gridCurrentChanged() {}
    // Column widths, fixed counts, row height or font changed.
    virtual void gridLookChanged() {}
    // The owner asks for a repaint although no cell changed (colours depend
    // on state held elsewhere, e.g. a found cell).
    virtual void gridRepaint() {}
    // The grid is being destroyed and has already let the listener go.
    virtual void gridDestroyed(const StringGrid& grid) {}

private:
    friend class StringGrid;
    std::vector<StringGrid*> m_grids;
};

class StringGrid {
public:
    // Kind tags of TipoGriglia the shared routines tell apart.
    static constexpr int TipoPannelli = 1;
    static constexpr int TipoCommessa = 2;
    static constexpr int TipoMateriali = 5;

    explicit StringGrid(int colCount = 5, int rowCount = 5, const QString& name = {});
    StringGrid(const StringGrid& other);
    StringGrid& operator=(const StringGrid& other);
    ~StringGrid();

    // ---- Identity and tags ----
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // 1 stock table, 2 order table, 5 materials grid, anything else otherwise.
    int TipoGriglia = 0;
    // 1 when the widths come from a stored width file and must not be
    // refitted, 0 when they are fitted automatically.
    int LarghezzeBloccate = 0;

    // ---- Size ----
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int colCount() const { return m_colCount; }
    int lastRow() const { return rowCount() - 1; }
    int lastCol() const { return m_colCount - 1; }
    // Counts below 1 become 1. New cells are empty; cells beyond the new
    // count are dropped.
    void setRowCount(int rows);
    void setColCount(int cols);

    // ---- Cells ----
    // Outside the grid: an empty text, and writing is ignored.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    bool validCell(int col, int row) const { return col >= 0 && col < m_colCount && row >= 0 && row < rowCount(); }
    // Empties the cells of a row from firstCol to the last column.
    void clearRow(int row, int firstCol = 0);
    // Exchanges the cells of two rows from firstCol to the last column.
    void swapRows(int rowA, int rowB, int firstCol = 0);
    // Copies the cells of row `from` onto row `to` from firstCol onward.
    void copyRow(int from, int to, int firstCol = 0);
    // The cells of a row (colCount texts); empty list outside the grid.
    QStringList rowTexts(int row) const;

    // ---- Fixed rows and columns (header row, row-number column) ----
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // ---- Current cell ----
    int col() const { return m_col; }
    int row() const { return m_row; }
    // Kept inside the grid.
    void setCurrent(int col, int row);
    void setCol(int col) { setCurrent(col, m_row); }
    void setRow(int row) { setCurrent(m_col, row); }
    // The grid selects whole rows rather than single cells.
    bool rowSelect = false;
    // The user may type into the non-fixed cells.
    bool editable = true;

    // ---- Look ----
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    // Width in pixels of the area showing the cells (the window keeps it up
    // to date; the width routines fit columns into it).
    int clientWidth() const { return m_clientWidth; }
    void setClientWidth(int width) { m_clientWidth = width; }
    // Row height in pixels; 0 leaves the view's own.
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    // Font of the cells; empty name / size 0 leave the view's own.
    QString fontName() const { return m_fontName; }
    int fontSize() const { return m_fontSize; }
    void setFont(const QString& name, int size);

    // ---- Change notification ----
    // A listener may add or remove itself or other listeners while it is
    // told of a change; it is never told after its removal.
    void addListener(GridListener* listener);
    void removeListener(GridListener* listener);
    // Asks the views to repaint.
    void repaint();
    // Gathers the cell changes of a series of edits into one report.
    class Batch {
    public:
        explicit Batch(StringGrid& grid);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        StringGrid& m_grid;
    };

private:
    void cellsChanged(int firstCol, int firstRow, int lastCol, int lastRow);
    void shapeChanged();
    void lookChanged();
    void endBatch();
    template <class Avviso> void avvisa(Avviso avviso);

    QString m_name;
    std::vector<QStringList> m_rows;
    int m_colCount = 0;
    std::vector<int> m_widths;
    int m_defaultColWidth = 64;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_col = 1;
    int m_row = 1;
    int m_clientWidth = 600;
    int m_defaultRowHeight = 0;
    QString m_fontName;
    int m_fontSize = 0;

    std::vector<GridListener*> m_listeners;
    int m_batchDepth = 0;
    bool m_pendingShape = false;
    bool m_pendingCells = false;
    int m_pendingFirstCol = 0, m_pendingFirstRow = 0, m_pendingLastCol = 0, m_pendingLastRow = 0;
};

} // namespace bralvo
