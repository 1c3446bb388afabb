// The Qt side of the string grids: a table model over a StringGrid, the
// table view that shows it with the program's table look (row height, font,
// fixed header row and column, colours of the current cell and row, cells
// drawn by the shared cell rule), and the platform services the grid
// routines use (clipboard, text measuring, busy cursor). Also the check-list,
// radio-group and check-box helpers of the dialogs.
//
// The header row (row 0) and the row-number column (column 0), when fixed,
// are shown in the view's headers so they stay in place while the cells
// scroll; model row i is grid row i + 1 then, and likewise for columns.
#pragma once

#include "foundation/grid_ops.h"
#include "foundation/string_grid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPainter;

namespace bralvo {

// A system colour value (red in the low byte) as a QColor, and back.
QColor ColoreQt(int colore);
int ColoreSistema(const QColor& colore);

// The font of a grid: `base` with the grid's own font name and size.
QFont FontGriglia(const StringGrid& griglia, const QFont& base);

// Installs the clipboard (QClipboard), the text measuring (QFontMetrics of the
// grid's font) and the busy cursor used by the grid routines: once, before
// any window exists, with the foundation's links (foundation_links.h).
void InstallaServiziGriglia();

// Draws one cell: fill, text colour, bold fixed cells and text placement by
// AspettoCella, the text clipped to the cell; `neretto` makes the text bold
// whatever the cell.
void DisegnaCella(QPainter& painter, const StringGrid& griglia, int colonna, int riga, int colonneFisse,
                  int coloreTesto, int coloreSfondo, const QRect& cella, bool aDestra, bool centrato,
                  const QFont& font, bool neretto = false);

// A grid destroyed before its model and views leaves them over an empty
// grid of their own: they show nothing and never reach the one gone.
class GridModel : public QAbstractTableModel, public GridListener {
    Q_OBJECT
public:
    explicit GridModel(StringGrid& griglia, QObject* parent = nullptr);

    StringGrid& grid() const { return *m_grid; }
    // Grid rows / columns shown in the headers (0 or 1).
    int headerRows() const;
    int headerCols() const;
    int gridRow(int modelRow) const { return modelRow + headerRows(); }
    int gridCol(int modelCol) const { return modelCol + headerCols(); }
    QModelIndex indexForCell(int col, int row) const;
    // The cell style of the view; the model reports its bold cells as
    // Qt::FontRole.
    void setCellStyle(StileCella stile);
    rStileCella cellStyle(int col, int row) const { return m_stile ? m_stile(*m_grid, col, row) : rStileCella{}; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // GridListener
    void gridCellsChanged(int firstCol, int firstRow, int lastCol, int lastRow) override;
    void gridShapeChanged() override;
    // A change of the fixed counts moves rows and columns in or out of the
    // headers: the model is read anew.
    void gridLookChanged() override;
    void gridDestroyed(const StringGrid& grid) override;

private:
    StringGrid* m_grid;
    std::unique_ptr<StringGrid> m_senzaGriglia; // stands in for a grid gone
    StileCella m_stile;
    int m_headerRows = 0;
    int m_headerCols = 0;
};

class GridView;

// Draws the cells through DisegnaCella with the view's cell style.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(GridView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    GridView* m_view;
};

// Draws the fixed header row or column as fixed cells.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(Qt::Orientation orientation, GridView* view);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    GridView* m_view = nullptr;
};

class GridView : public QTableView, public GridListener {
    Q_OBJECT
public:
    explicit GridView(StringGrid& griglia, QWidget* parent = nullptr);
    ~GridView() override;

    // The model's grid: an empty one once the grid shown was destroyed.
    StringGrid& grid() const { return m_model->grid(); }
    GridModel* gridModel() const { return m_model; }
    QModelIndex indexForCell(int col, int row) const { return m_model->indexForCell(col, row); }
    // The rectangle of a cell in viewport coordinates (headers excluded).
    QRect cellRect(int col, int row) const;

    // Colours and alignment of each cell; without one, black on white, left.
    void setCellStyle(StileCella stile);
    rStileCella cellStyle(int col, int row) const;
    // The cell font: the view's font with the grid's own.
    QFont cellFont() const;

    // Applies the grid's widths, fixed counts, row height and font.
    void applyLook();

    // A table's own rule for a key (Qt::Key_Return, Qt::Key_Tab, ...): asked
    // first, after an open cell editor has handed its text to the grid; true
    // when the rule used the key. Without one the view keeps its own keys.
    void setKeyHandler(std::function<bool(int tasto)> gestore) { m_tasti = std::move(gestore); }

    // GridListener
    void gridCurrentChanged() override;
    void gridLookChanged() override;
    void gridRepaint() override;
    void gridShapeChanged() override;

signals:
    // The user moved the current cell (grid columns and rows); the grid
    // already knows. Moves made through the grid (setCurrent) are not
    // reported: their caller knows of them.
    void currentCellChanged(int col, int row, int previousCol, int previousRow);
    // A cell was clicked (after the current cell moved there).
    void cellClicked(int col, int row);
    // The keyboard focus left the view and its cell editor.
    void focusLeft();
    // A cell was double-clicked.
    void cellDoubleClicked(int col, int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Paints the cell of row 0 and column 0 (the title of the row-number
    // column) on the corner between the two headers.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateClientWidth();
    void syncCurrentFromGrid();

    GridModel* m_model = nullptr;
    QWidget* m_angolo = nullptr; // the corner between the headers
    bool m_syncing = false;
    bool m_spostamento = false; // inside a change of the current cell
    std::function<bool(int)> m_tasti;
    QMetaObject::Connection m_uscitaFuoco; // focusChanged, for focusLeft
    int m_previousCol = -1;
    int m_previousRow = -1;
};

// ---- Check lists, radio groups and check boxes ----

// Item i of a checkable list is checked when character i of the text reads
// as yes; an empty or short text leaves the rest unchecked (SN: an empty text
// checks every item).
void ImpostaSpunte(QListWidget* lista, const QString& testo);
void ImpostaSpunteSN(QListWidget* lista, const QString& testo);
// One character per item: the yes letter when checked, "N" when not.
QString StatoSpunte(const QListWidget* lista);
void SpuntaTutti(QListWidget* lista, bool stato);
// The checked state of every item, for CopiaGrigliaInAppunti.
std::vector<bool> SpunteLista(const QListWidget* lista);
// The group's caption and, for each radio button whose text is longer than
// three characters, " > " and that text.
QString TestoRadioGroup(const QGroupBox* gruppo);
// Visible and checked.
bool CheckAttivo(const QCheckBox* casella);

} // namespace bralvo
