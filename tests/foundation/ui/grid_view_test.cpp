// The grid on screen: the model follows the grid (header row and number
// column in the headers), typing into a cell reaches the grid when the cell
// is left, the current cell moves both ways, the table look and the cell
// colours are drawn, the clipboard, text measuring and busy cursor hooks
// work through Qt, and a view and its grid may be destroyed in either order.
#include "foundation/grid_ops.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "program_state.h"
#include "scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

using namespace bralvo;

namespace {

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // As the program's start-up installs them; TearDown takes them away.
        InstallaServiziGriglia();
        LinguaCorrente = -1;
        griglia.setCell(0, 0, "N");
        griglia.setCell(1, 0, "Desc");
        griglia.setCell(2, 0, "Q");
        griglia.setCell(3, 0, "L");
        for (int r = 1; r < griglia.rowCount(); ++r)
            griglia.setCell(0, r, QString::number(r));
        griglia.setCell(1, 1, "Anta");
        griglia.setCell(2, 1, "2");
    }
    void TearDown() override
    {
        LeggiAppunti = {};
        ScriviAppunti = {};
        MisuraTestoGriglia = {};
        CursoreOccupato = {};
    }

    test::ProgramStateGuard stato;
    test::ScriptedDialogs dialoghi;
    StringGrid griglia{4, 6, "StringGrid_prova"};
};

QColor pixel(GridView& view, const QRect& r)
{
    const QImage img = view.viewport()->grab().toImage();
    return img.pixelColor(r.center());
}

} // namespace

TEST_F(GridViewTest, ModelShowsTheGridWithHeaderRowAndNumberColumn)
{
    GridModel m(griglia);
    EXPECT_EQ(m.rowCount(), 5);
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Desc");
    EXPECT_EQ(m.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "1");
    EXPECT_EQ(m.data(m.indexForCell(1, 1), Qt::DisplayRole).toString(), "Anta");

    QSignalSpy cambi(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy testate(&m, &QAbstractItemModel::headerDataChanged);
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    griglia.setCell(2, 3, "9");
    griglia.setCell(0, 2, "*2");
    EXPECT_EQ(cambi.size(), 1);
    EXPECT_EQ(testate.size(), 1) << "a mark in column 0 changes the row header";
    griglia.setRowCount(20);
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(m.rowCount(), 19);

    EXPECT_TRUE(m.flags(m.indexForCell(1, 1)).testFlag(Qt::ItemIsEditable));
    griglia.editable = false;
    EXPECT_FALSE(m.flags(m.indexForCell(1, 1)).testFlag(Qt::ItemIsEditable));

    griglia.setFixedCols(0);
    EXPECT_EQ(m.columnCount(), 4) << "without fixed columns column 0 is a cell column";
    EXPECT_EQ(m.data(m.index(0, 0), Qt::DisplayRole).toString(), "1");
}

TEST_F(GridViewTest, TypingIntoACellReachesTheGridWhenTheCellIsLeft)
{
    QWidget finestra;
    auto* layout = new QVBoxLayout(&finestra);
    auto* view = new GridView(griglia);
    auto* altro = new QLineEdit;
    layout->addWidget(view);
    layout->addWidget(altro);
    finestra.resize(400, 250);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    QSignalSpy cambi(view, &GridView::currentCellChanged);
    QSignalSpy uscite(view, &GridView::focusLeft);

    griglia.setCurrent(1, 2);
    EXPECT_EQ(view->currentIndex(), view->indexForCell(1, 2)) << "the view follows the grid";
    view->setFocus();
    QTest::keyClick(view, 'F'); // the first key opens the editor
    ASSERT_NE(QApplication::focusWidget(), view);
    QTest::keyClicks(QApplication::focusWidget(), "ianco");
    EXPECT_EQ(griglia.cell(1, 2), "") << "nothing reaches the grid while the cell is edited";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(griglia.cell(1, 2), "Fianco");
    EXPECT_EQ(std::pair(griglia.col(), griglia.row()), std::pair(2, 2)) << "the grid follows the view";
    ASSERT_FALSE(cambi.isEmpty());
    EXPECT_EQ(cambi.last(), QList<QVariant>({2, 2, 1, 2}));
    EXPECT_TRUE(uscite.isEmpty()) << "the cell editor is part of the table";

    // Tab has opened the editor of the next cell.
    QTest::keyClicks(QApplication::focusWidget(), "4");
    QString allUscita;
    QObject::connect(view, &GridView::focusLeft, [&] { allUscita = griglia.cell(2, 2); });
    altro->setFocus();
    EXPECT_EQ(uscite.size(), 1);
    EXPECT_EQ(allUscita, "4") << "leaving the table hands the edited text to the grid first";
}

// A window that keeps its grid as a member: the member goes before Qt
// deletes the child view that listens to it.
struct FinestraConGriglia : QWidget {
    StringGrid griglia{4, 6};
    GridView* vista = new GridView(griglia, this);
};

TEST_F(GridViewTest, AViewAndItsGridMayBeDestroyedInEitherOrder)
{
    {
        SCOPED_TRACE("a window's member grid, then its child view");
        auto* finestra = new FinestraConGriglia;
        finestra->vista->setCurrentIndex(finestra->vista->indexForCell(1, 2));
        finestra->show();
        QApplication::processEvents();
        delete finestra;
    }
    {
        SCOPED_TRACE("the grid first, the view shown on");
        // The grid's storage is used again at once by another grid: a view
        // that kept the old address would show it and write into it.
        std::optional<StringGrid> g(griglia);
        GridView vista(*g);
        vista.resize(400, 250);
        vista.show();
        QApplication::processEvents();
        g.reset();
        g.emplace(4, 9);
        EXPECT_NE(&vista.grid(), &*g);
        EXPECT_EQ(vista.gridModel()->rowCount(), 0) << "a view whose grid is gone shows nothing";
        EXPECT_EQ(vista.gridModel()->columnCount(), 0);
        vista.horizontalHeader()->resizeSection(0, 123);
        vista.grid().setCell(1, 1, "x");
        vista.viewport()->grab();
        EXPECT_EQ(g->colWidth(1), g->defaultColWidth());
        EXPECT_EQ(g->cell(1, 1), "");
    }
    {
        SCOPED_TRACE("the view first, the grid changed and destroyed after");
        std::optional<StringGrid> g(griglia);
        auto* vista = new GridView(*g);
        vista->show();
        QApplication::processEvents();
        delete vista;
        g->setCell(1, 1, "dopo");
        g->setRowCount(12);
        g->setCurrent(2, 3);
        g->setColWidth(1, 80);
        g.reset();
    }
}

// A view destroyed while it has the focus gives it away in QWidget's
// destructor, when it is a view no more: nothing may hear of it as a view.
TEST_F(GridViewTest, AFocusedViewBeingDestroyedReportsNoFocusLeft)
{
    QWidget finestra;
    auto* layout = new QVBoxLayout(&finestra);
    auto* vista = new GridView(griglia);
    layout->addWidget(vista);
    layout->addWidget(new QLineEdit);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    vista->setFocus();
    ASSERT_TRUE(vista->hasFocus());
    int uscite = 0;
    QObject::connect(vista, &GridView::focusLeft, &finestra, [&] { ++uscite; });
    delete vista;
    EXPECT_EQ(uscite, 0);
}

TEST_F(GridViewTest, LookAndColoursAreDrawn)
{
    DirLavoro.AltezzaRighe = 24;
    DirLavoro.AumentoCarattere = 4;
    DirLavoro.ColoreCellaAttiva = 0x0000FF;  // red
    DirLavoro.ColoreRigaAttiva = 0x00FF00;   // green
    DirLavoro.ColoreCelleFisse = 0xFF0000;   // blue
    DirLavoro.EvidenziaRigaAttiva = true;
    StileGriglia(griglia);
    griglia.setColWidth(1, 120);

    GridView view(griglia);
    view.setCellStyle([](const StringGrid&, int col, int row) {
        rStileCella s;
        if (col == 3 && row == 4)
            s.ColoreSfondo = 0x00FFFF; // yellow
        return s;
    });
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    griglia.setCurrent(1, 2);

    EXPECT_EQ(view.verticalHeader()->defaultSectionSize(), 24);
    EXPECT_EQ(view.cellFont().family(), "Arial");
    EXPECT_EQ(view.cellFont().pointSize(), 12);
    EXPECT_EQ(view.columnWidth(0), 120);

    EXPECT_EQ(pixel(view, view.cellRect(1, 2)), QColor(Qt::red));
    EXPECT_EQ(pixel(view, view.cellRect(2, 2)), QColor(Qt::green));
    EXPECT_EQ(pixel(view, view.cellRect(3, 4)), QColor(Qt::yellow));
    EXPECT_EQ(pixel(view, view.cellRect(2, 3)), QColor(Qt::white));
    const QImage testa = view.horizontalHeader()->grab().toImage();
    EXPECT_EQ(testa.pixelColor(view.horizontalHeader()->sectionViewportPosition(1) + 5, 3), QColor(Qt::blue));

    view.horizontalHeader()->resizeSection(1, 77);
    EXPECT_EQ(griglia.colWidth(2), 77) << "a column resized on screen keeps its width in the grid";
    EXPECT_GT(griglia.clientWidth(), 300);
}

// A bold style draws the text of a scrolling cell in bold and the model
// reports it as the cell's font; without it the cells keep the view's font.
TEST_F(GridViewTest, BoldCellsAreDrawnBold)
{
    griglia.setCell(1, 2, "MMMM");
    griglia.setCell(1, 3, "MMMM");
    GridView view(griglia);
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const GridModel& m = *view.gridModel();
    EXPECT_FALSE(m.data(view.indexForCell(1, 2), Qt::FontRole).isValid()) << "no style: no font";

    view.setCellStyle([](const StringGrid&, int col, int row) {
        rStileCella s;
        s.Neretto = col == 1 && row == 2;
        return s;
    });
    const QVariant font = m.data(view.indexForCell(1, 2), Qt::FontRole);
    ASSERT_TRUE(font.isValid());
    EXPECT_TRUE(font.value<QFont>().bold());
    EXPECT_FALSE(m.data(view.indexForCell(1, 3), Qt::FontRole).isValid());

    // The same text, bold and plain: the bold one inks more pixels.
    const QImage img = view.viewport()->grab().toImage();
    const auto inchiostro = [&img](const QRect& cella) {
        int n = 0;
        for (int y = cella.top(); y <= cella.bottom(); ++y)
            for (int x = cella.left(); x <= cella.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    const int neretto = inchiostro(view.cellRect(1, 2));
    const int normale = inchiostro(view.cellRect(1, 3));
    EXPECT_GT(normale, 0);
    EXPECT_GT(neretto, normale);
}

// The title of the row-number column (cell 0, 0) is drawn in the corner
// between the two headers, as a fixed cell, and follows its text.
TEST_F(GridViewTest, TheCornerShowsTheTitleOfTheNumberColumn)
{
    DirLavoro.ColoreCelleFisse = 0x00FFFF; // yellow
    GridView view(griglia);
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* angolo = view.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(angolo, nullptr);
    ASSERT_GT(angolo->width(), 10);
    const auto pixelScuri = [&] {
        const QImage img = angolo->grab().toImage();
        int scuri = 0;
        for (int y = 1; y < img.height() - 1; ++y)
            for (int x = 1; x < img.width() - 1; ++x)
                scuri += qGray(img.pixel(x, y)) < 40;
        return scuri;
    };
    EXPECT_EQ(angolo->grab().toImage().pixelColor(2, 2), QColor(Qt::yellow)) << "a fixed cell";
    EXPECT_GT(pixelScuri(), 0) << "its title is written";
    griglia.setCell(0, 0, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(pixelScuri(), 0) << "and follows the cell";
}

TEST_F(GridViewTest, PlatformHooksGoThroughQt)
{
    GridView view(griglia);
    dialoghi.expectMessage("Tabella copiata");
    CopiaGrigliaInAppunti(griglia, {}, 0, true);
    EXPECT_EQ(QGuiApplication::clipboard()->text().section("\r\n", 1, 1), "1\tAnta\t2\t");

    QGuiApplication::clipboard()->setText("x\ty\r\n");
    IncollaInGriglia(griglia, false);
    EXPECT_EQ(griglia.cell(1, 1), "x");
    EXPECT_EQ(griglia.cell(2, 1), "y");

    const int piccolo = MisuraTestoGriglia(griglia, "Descrizione");
    griglia.setFont("Arial", 30);
    EXPECT_GT(MisuraTestoGriglia(griglia, "Descrizione"), piccolo);

    OrdinaGriglia(griglia, 1, 1, 1, 1, false, true);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Headings drawn in bold are measured in bold when the columns are fitted,
// or a long heading loses its last letters.
TEST_F(GridViewTest, FittedColumnsLeaveRoomForBoldHeadings)
{
    GridView view(griglia);
    for (const bool neretto : {false, true}) {
        SCOPED_TRACE(neretto ? "bold" : "plain");
        DirLavoro.IntestazioniNeretto = neretto;
        StringGrid g(5, 2);
        const QStringList intestazioni{"N", "Larghezza del pannello grezzo", "A", "B", "C"};
        for (int c = 0; c < 5; ++c) {
            g.setCell(c, 0, intestazioni[c]);
            g.setCell(c, 1, "1");
        }
        g.setClientWidth(1000);
        AdattaColonne(g, 0, -1, 0, -1, 3, 0, false);
        QFont font = FontGriglia(g, QApplication::font());
        font.setBold(neretto);
        const int testo = QFontMetrics(font).horizontalAdvance(intestazioni[1]);
        const rAspettoCella a = AspettoCella(g, 1, 0, -1, 0, 0, QRect(0, 0, g.colWidth(1), 20), false, false, testo, 0);
        EXPECT_LE(a.X + testo, g.colWidth(1)) << testo << " px of text in " << g.colWidth(1);
    }
}

TEST(GridHelpers, CheckListsRadioGroupsAndCheckBoxes)
{
    test::ProgramStateGuard stato;
    LinguaCorrente = -1;
    QListWidget lista;
    for (const char* v : {"uno", "due", "tre"}) {
        auto* item = new QListWidgetItem(v, &lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    ImpostaSpunte(&lista, "SN");
    EXPECT_EQ(StatoSpunte(&lista), "SNN");
    ImpostaSpunteSN(&lista, "");
    EXPECT_EQ(SpunteLista(&lista), std::vector<bool>({true, true, true}));
    SpuntaTutti(&lista, false);
    EXPECT_EQ(StatoSpunte(&lista), "NNN");

    QGroupBox gruppo("Ordine");
    auto* layout = new QVBoxLayout(&gruppo);
    for (const char* v : {"No", "Crescente", "Decrescente"})
        layout->addWidget(new QRadioButton(v, &gruppo));
    EXPECT_EQ(TestoRadioGroup(&gruppo), "Ordine > Crescente > Decrescente");

    QWidget finestra;
    auto* casella = new QCheckBox(&finestra);
    casella->setChecked(true);
    EXPECT_TRUE(CheckAttivo(casella));
    casella->hide();
    EXPECT_FALSE(CheckAttivo(casella));
}
