// The grid model, view, delegate and headers, and the platform services of
// the grid routines.
#include "foundation/ui/grid_view.h"

#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include <optional>

namespace bralvo {

QColor ColoreQt(int colore) { return QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF); }

int ColoreSistema(const QColor& colore) { return colore.red() | (colore.green() << 8) | (colore.blue() << 16); }

QFont FontGriglia(const StringGrid& griglia, const QFont& base)
{
    QFont f = base;
    if (!griglia.fontName().isEmpty())
        f.setFamily(griglia.fontName());
    if (griglia.fontSize() > 0)
        f.setPointSize(griglia.fontSize());
    return f;
}

void InstallaServiziGriglia()
{
    LeggiAppunti = [] { return QGuiApplication::clipboard()->text(); };
    ScriviAppunti = [](const QString& testo) { QGuiApplication::clipboard()->setText(testo); };
    MisuraTestoGriglia = [](const StringGrid& griglia, const QString& testo) {
        // A width fit measures cell after cell in the same font: its metrics
        // are built again only when the font changes.
        static QFont ultimo;
        static std::optional<QFontMetrics> metriche;
        const QFont f = FontGriglia(griglia, QApplication::font());
        if (!metriche || f != ultimo) {
            ultimo = f;
            metriche.emplace(f);
        }
        return metriche->horizontalAdvance(testo);
    };
    // Headings are drawn in bold when the table settings ask for it.
    MisuraIntestazioneGriglia = [](const StringGrid& griglia, const QString& testo) {
        if (DirLavoro.IntestazioniNeretto) {
            QFont f = FontGriglia(griglia, QApplication::font());
            f.setBold(true);
            return QFontMetrics(f).horizontalAdvance(testo);
        }
        return MisuraTestoGriglia ? MisuraTestoGriglia(griglia, testo) : int(testo.size()) * 7;
    };
    CursoreOccupato = [](bool attivo) {
        if (attivo)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
}

void DisegnaCella(QPainter& painter, const StringGrid& griglia, int colonna, int riga, int colonneFisse,
                  int coloreTesto, int coloreSfondo, const QRect& cella, bool aDestra, bool centrato,
                  const QFont& font, bool neretto)
{
    if (colonna < 0 || riga < 0)
        return;
    const QString testo = griglia.cell(colonna, riga);
    QFont f = font;
    // Bold is decided for the fixed cells only; measure with the font used.
    rAspettoCella a = AspettoCella(griglia, colonna, riga, colonneFisse, coloreTesto, coloreSfondo, cella, aDestra,
                                   centrato, 0, 0);
    f.setBold(a.Neretto || neretto);
    const QFontMetrics fm(f);
    a = AspettoCella(griglia, colonna, riga, colonneFisse, coloreTesto, coloreSfondo, cella, aDestra, centrato,
                     fm.horizontalAdvance(testo), fm.height());
    painter.save();
    painter.fillRect(cella, ColoreQt(a.Sfondo));
    painter.setClipRect(cella);
    painter.setFont(f);
    painter.setPen(ColoreQt(a.ColoreTesto));
    painter.drawText(QPoint(a.X, a.Y + fm.ascent()), testo);
    painter.restore();
}

// ---- Model ----

GridModel::GridModel(StringGrid& griglia, QObject* parent)
    : QAbstractTableModel(parent), m_grid(&griglia), m_headerRows(headerRows()), m_headerCols(headerCols())
{
    m_grid->addListener(this);
}

void GridModel::gridDestroyed(const StringGrid&)
{
    beginResetModel();
    m_senzaGriglia = std::make_unique<StringGrid>(1, 1);
    m_grid = m_senzaGriglia.get();
    m_headerRows = headerRows();
    m_headerCols = headerCols();
    endResetModel();
}

int GridModel::headerRows() const { return std::min(1, m_grid->fixedRows()); }
int GridModel::headerCols() const { return std::min(1, m_grid->fixedCols()); }

QModelIndex GridModel::indexForCell(int col, int row) const
{
    return index(row - headerRows(), col - headerCols());
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid->rowCount() - headerRows();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid->colCount() - headerCols();
}

void GridModel::setCellStyle(StileCella stile)
{
    m_stile = std::move(stile);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::FontRole) {
        // Only the cells the style makes bold carry a font: the others keep
        // the view's own.
        if (!cellStyle(gridCol(index.column()), gridRow(index.row())).Neretto)
            return {};
        QFont f = FontGriglia(*m_grid, QApplication::font());
        f.setBold(true);
        return f;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return m_grid->cell(gridCol(index.column()), gridRow(index.row()));
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    m_grid->setCell(gridCol(index.column()), gridRow(index.row()), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool fissa = gridRow(index.row()) < m_grid->fixedRows() || gridCol(index.column()) < m_grid->fixedCols();
    if (m_grid->editable && !fissa)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return headerRows() ? m_grid->cell(gridCol(section), 0) : QVariant();
    return headerCols() ? m_grid->cell(0, gridRow(section)) : QVariant();
}

void GridModel::gridCellsChanged(int firstCol, int firstRow, int lastCol, int lastRow)
{
    const int hr = headerRows(), hc = headerCols();
    if (hr && firstRow == 0)
        emit headerDataChanged(Qt::Horizontal, std::max(0, firstCol - hc), std::max(0, lastCol - hc));
    if (hc && firstCol == 0)
        emit headerDataChanged(Qt::Vertical, std::max(0, firstRow - hr), std::max(0, lastRow - hr));
    const int r1 = std::max(firstRow, hr) - hr, r2 = lastRow - hr;
    const int c1 = std::max(firstCol, hc) - hc, c2 = lastCol - hc;
    if (r1 <= r2 && c1 <= c2)
        emit dataChanged(index(r1, c1), index(r2, c2), {Qt::DisplayRole, Qt::EditRole});
}

// The grid has already changed: a reset tells the views to read it anew.
void GridModel::gridShapeChanged()
{
    beginResetModel();
    m_headerRows = headerRows();
    m_headerCols = headerCols();
    endResetModel();
}

void GridModel::gridLookChanged()
{
    if (headerRows() != m_headerRows || headerCols() != m_headerCols)
        gridShapeChanged();
}

// ---- Delegate and headers ----

GridDelegate::GridDelegate(GridView* view) : QStyledItemDelegate(view), m_view(view) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridModel* m = m_view->gridModel();
    const int col = m->gridCol(index.column()), row = m->gridRow(index.row());
    const rStileCella s = m_view->cellStyle(col, row);
    DisegnaCella(*painter, m_view->grid(), col, row, -1, s.ColoreTesto, s.ColoreSfondo, option.rect, s.ADestra,
                 s.Centrato, m_view->cellFont(), s.Neretto);
}

GridHeader::GridHeader(Qt::Orientation orientation, GridView* view) : QHeaderView(orientation, view), m_view(view)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const GridModel* m = m_view->gridModel();
    const int col = orientation() == Qt::Horizontal ? m->gridCol(logicalIndex) : 0;
    const int row = orientation() == Qt::Horizontal ? 0 : m->gridRow(logicalIndex);
    const rStileCella s = m_view->cellStyle(col, row);
    DisegnaCella(*painter, m_view->grid(), col, row, -1, s.ColoreTesto, s.ColoreSfondo, rect, s.ADestra, s.Centrato,
                 m_view->cellFont(), s.Neretto);
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

// ---- View ----

GridView::GridView(StringGrid& griglia, QWidget* parent)
    : QTableView(parent), m_model(new GridModel(griglia, this))
{
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(m_model);
    // While the model resets, the headers lay out default sections: those are
    // not the user resizing columns.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_syncing = true; });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_syncing = false; });
    setItemDelegate(new GridDelegate(this));
    // With a fixed header row and column, the title of the row-number column
    // (cell 0, 0) sits in the corner between the headers.
    m_angolo = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_angolo) {
        m_angolo->installEventFilter(this);
        const auto aggiorna = [this] { m_angolo->update(); };
        connect(m_model, &QAbstractItemModel::headerDataChanged, m_angolo, aggiorna);
        connect(m_model, &QAbstractItemModel::modelReset, m_angolo, aggiorna);
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    grid().addListener(this);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
        emit cellClicked(m_model->gridCol(i.column()), m_model->gridRow(i.row()));
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        emit cellDoubleClicked(m_model->gridCol(i.column()), m_model->gridRow(i.row()));
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (!m_syncing)
            grid().setColWidth(m_model->gridCol(section), size);
    });
    // The focus leaves the table when it moves from the view or its cell
    // editor to anything outside them; by then the editor has handed its
    // text to the grid.
    m_uscitaFuoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* ora) {
        const auto dentro = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (dentro(prima) && !dentro(ora))
            emit focusLeft();
    });
    applyLook();
    syncCurrentFromGrid();
}

// QWidget's destructor gives the focus away: by then the view is no view, and
// its own connection must not hear of that.
GridView::~GridView() { disconnect(m_uscitaFuoco); }

QRect GridView::cellRect(int col, int row) const { return visualRect(indexForCell(col, row)); }

void GridView::setCellStyle(StileCella stile)
{
    m_model->setCellStyle(std::move(stile));
    viewport()->update();
}

rStileCella GridView::cellStyle(int col, int row) const { return m_model->cellStyle(col, row); }

QFont GridView::cellFont() const { return FontGriglia(grid(), font()); }

void GridView::applyLook()
{
    m_syncing = true;
    horizontalHeader()->setVisible(m_model->headerRows() > 0);
    verticalHeader()->setVisible(m_model->headerCols() > 0);
    setSelectionBehavior(grid().rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setFont(FontGriglia(grid(), font()));
    const QFont f = cellFont();
    const int altezza = grid().defaultRowHeight() > 0 ? grid().defaultRowHeight() : QFontMetrics(f).height() + 6;
    verticalHeader()->setMinimumSectionSize(std::min(altezza, 10));
    verticalHeader()->setDefaultSectionSize(altezza);
    horizontalHeader()->setFixedHeight(altezza);
    if (m_model->headerCols())
        verticalHeader()->setFixedWidth(grid().colWidth(0));
    horizontalHeader()->setMinimumSectionSize(1);
    for (int c = m_model->headerCols(); c < grid().colCount(); ++c)
        setColumnWidth(c - m_model->headerCols(), grid().colWidth(c));
    m_syncing = false;
    updateClientWidth();
    viewport()->update();
}

void GridView::gridLookChanged()
{
    applyLook();
    syncCurrentFromGrid();
}
void GridView::gridRepaint()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void GridView::gridShapeChanged()
{
    applyLook();
    syncCurrentFromGrid();
}

void GridView::gridCurrentChanged()
{
    if (!m_syncing)
        syncCurrentFromGrid();
}

void GridView::syncCurrentFromGrid()
{
    const QModelIndex i = indexForCell(grid().col(), grid().row());
    m_syncing = true;
    if (i.isValid() && i != currentIndex())
        setCurrentIndex(i);
    m_syncing = false;
    m_previousCol = grid().col();
    m_previousRow = grid().row();
    viewport()->update();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Moving the current cell closes an open editor with a row-change hint:
    // that close is the move, not a key of the table.
    m_spostamento = true;
    QTableView::currentChanged(current, previous);
    m_spostamento = false;
    viewport()->update();
    if (m_syncing || !current.isValid())
        return;
    const int col = m_model->gridCol(current.column()), row = m_model->gridRow(current.row());
    const int pc = m_previousCol, pr = m_previousRow;
    m_syncing = true;
    grid().setCurrent(col, row);
    m_syncing = false;
    m_previousCol = col;
    m_previousRow = row;
    emit currentCellChanged(col, row, pc, pr);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // Enter in an open cell editor reaches the view too: the editor's own
    // close applies the table's rule once the text is in the grid.
    if (m_tasti && state() != EditingState && event->modifiers() == Qt::NoModifier
        && m_tasti(event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Enter and Tab in a cell editor end the edit with these hints; the text is
// in the grid by now, so the table's rule decides where the cursor goes.
void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const int tasto = hint == QAbstractItemDelegate::SubmitModelCache ? Qt::Key_Return
                    : hint == QAbstractItemDelegate::EditNextItem     ? Qt::Key_Tab
                                                                      : 0;
    // An editor already closed by a move of the current cell comes back
    // through the delegate's queued close: it is gone, and so is its key.
    if (editor && editor->isHidden())
        return;
    if (tasto && m_tasti && !m_spostamento) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (!m_tasti(tasto) && tasto == Qt::Key_Tab) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QTableView::keyPressEvent(&tab);
        }
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    updateClientWidth();
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_angolo && event->type() == QEvent::Paint && m_model->headerRows() && m_model->headerCols()) {
        QPainter painter(m_angolo);
        const QRect rect = m_angolo->rect();
        const rStileCella s = cellStyle(0, 0);
        DisegnaCella(painter, grid(), 0, 0, -1, s.ColoreTesto, s.ColoreSfondo, rect, s.ADestra, s.Centrato,
                     cellFont(), s.Neretto);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// The cells area of the grid: the row-number column and the viewport, that
// is the inside of the frame without a vertical scroll bar. Taken from the
// frame so that it does not depend on the row-number column's width, which
// a width fit may be changing. The scroll bar counts while the grid's own
// page is hidden too, so a fit made from another page gives the same widths.
void GridView::updateClientWidth()
{
    const QScrollBar* barra = verticalScrollBar();
    grid().setClientWidth(contentsRect().width() - (barra->isVisibleTo(this) ? barra->width() : 0));
}

// ---- Check lists, radio groups and check boxes ----

namespace {
void applicaSpunte(QListWidget* lista, const std::vector<bool>& spunte)
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(spunte[size_t(i)] ? Qt::Checked : Qt::Unchecked);
}
} // namespace

void ImpostaSpunte(QListWidget* lista, const QString& testo) { applicaSpunte(lista, SpunteDaTesto(testo, lista->count())); }

void ImpostaSpunteSN(QListWidget* lista, const QString& testo)
{
    applicaSpunte(lista, SpunteDaTestoSN(testo, lista->count()));
}

std::vector<bool> SpunteLista(const QListWidget* lista)
{
    std::vector<bool> s;
    for (int i = 0; i < lista->count(); ++i)
        s.push_back(lista->item(i)->checkState() == Qt::Checked);
    return s;
}

QString StatoSpunte(const QListWidget* lista) { return TestoSpunte(SpunteLista(lista)); }

void SpuntaTutti(QListWidget* lista, bool stato)
{
    applicaSpunte(lista, std::vector<bool>(size_t(lista->count()), stato));
}

QString TestoRadioGroup(const QGroupBox* gruppo)
{
    QStringList voci;
    for (const QRadioButton* b : gruppo->findChildren<QRadioButton*>())
        voci << b->text();
    return TestoRadioGroup(gruppo->title(), voci);
}

bool CheckAttivo(const QCheckBox* casella) { return casella && !casella->isHidden() && casella->isChecked(); }

} // namespace bralvo
