// The table commands on the real main window: the calculator on an order
// cell, the double clicks and the test piece typed as "<", the operator of
// "Dati Commessa" from its value table, the search of available stock, and
// the automatic test, whose first question protects the work in hand. With BRALVO_SHOTS set to a folder, the stock table after the
// search and both tables after pasted sizes are saved as pictures.
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "qstring_printer.h"
#include "widget_helpers.h"

#include "cutting/plan_lists.h"
#include "cutting/run_control.h"
#include "foundation/grid_ops.h"
#include "foundation/settings_files.h"
#include "foundation/number_format.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/calculator_window.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/job_header_dialog.h"
#include "foundation/ui/value_table_window.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/table_commands.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/table_command_window.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/table_window.h"
#include "materials/materials_table.h"
#include "materials_file.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;
using test::whenOpen;

// Runs the table commands on a real main window. A test prepares its files, starts the window,
// fills the grids, runs a command by its handler name or its menu action, and reads back the grids
// and the global flags. Answers to dialogs are queued before the command that raises them. Much of
// the state is shared by the whole process (materials, plan lists, hooks, modified flags), so the
// fixture resets a part of it and the tests put back the hooks they replace.
class ComandiTabelleFinestra : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, though TearDown still runs.
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        InstallaCalcolatrice();
        TabellaMateriali.Azzera();
        // A plan left in memory by an earlier test of the same process
        // would look like a plan this test made.
        ListePiano = rListePiano{};
    }
    // Runs also after an ASSERT has ended a test early, so the calculator hook and the loaded
    // materials do not reach the next test.
    void TearDown() override
    {
        ApriCalcolatrice = {};
        TabellaMateriali.Azzera();
    }

    // Each row gives code, description, quantity and sizes; rows for bars stop after the first
    // size. Tests call this before the window starts.
    void Materiali(const std::vector<QStringList>& righe) { test::ScriviMateriali(p.home(), righe); }

    // Fills row 1 with an order for 2 pieces of MDF, 500 by 300. Column 0 is left alone: a star
    // there marks the row as inactive. The second size goes through ColonneGriglie, while the
    // first four columns have fixed numbers.
    static void Ordine(TForm1& f)
    {
        StringGrid& ord = f.StringGrid_ord;
        ord.setCell(1, 1, QStringLiteral("Anta"));
        ord.setCell(2, 1, QStringLiteral("MDF"));
        ord.setCell(3, 1, QStringLiteral("2"));
        ord.setCell(4, 1, QStringLiteral("500"));
        ord.setCell(ColonneGriglie.ColOrdMisura2, 1, QStringLiteral("300"));
    }

    ProgramStart p;
    ScriptedDialogs d;
};

// Three rounds on the same window: a result that replaces a number, a close that hands nothing
// back, and a result added to a text. The modified flag is cleared before the second round and
// checked after it, so the third round has to set it by itself.
TEST_F(ComandiTabelleFinestra, CalculatorOnTheOrderCells)
{
    auto f = ProgramStart::Avvia();
    Ordine(*f);
    StringGrid& ord = f->StringGrid_ord;
    CommessaModificata = false;
    ord.setCurrent(3, 1);
    // Queued before the command, because the calculator opens while the command runs. A numeric
    // cell shows up as the starting result; 2*6 then replaces the 2 with 12.
    whenOpen<TFormCalc>([](TFormCalc& c) {
        EXPECT_EQ(c.Edit_Ris->text(), QStringLiteral("2"));
        c.ComboBox_Esp->setEditText(QStringLiteral("2*6"));
        c.Button_Riporta->click();
    });
    EseguiComando(*f, QStringLiteral("Calcolatrice_ord1Click"), 0);
    EXPECT_EQ(ord.cell(3, 1), QStringLiteral("12"));
    EXPECT_EQ(TotaliCommessa.Pezzi, 12) << "the totals line is refreshed";
    EXPECT_TRUE(CommessaModificata);

    CommessaModificata = false;
    ord.setCurrent(2, 1);
    whenOpen<TFormCalc>([](TFormCalc& c) {
        // A cell that holds a text, here MDF, gives the calculator no starting expression.
        EXPECT_TRUE(c.ComboBox_Esp->currentText().isEmpty());
        c.ComboBox_Esp->setEditText(QStringLiteral("18"));
        c.Button_Chiudi->click();
    });
    EseguiComando(*f, QStringLiteral("Calcolatrice_ord1Click"), 0);
    EXPECT_EQ(ord.cell(2, 1), QStringLiteral("MDF")) << "nothing handed back: the cell stays";
    EXPECT_FALSE(CommessaModificata);

    // The current cell is still the material of row 1. Its text is kept and the result of 9*2
    // follows after a blank, giving "MDF 18".
    whenOpen<TFormCalc>([](TFormCalc& c) {
        c.ComboBox_Esp->setEditText(QStringLiteral("9*2"));
        c.Button_Riporta->click();
    });
    EseguiComando(*f, QStringLiteral("Calcolatrice_ord1Click"), 0);
    EXPECT_EQ(ord.cell(2, 1), QStringLiteral("MDF 18"));
    EXPECT_TRUE(CommessaModificata);
    ProgramStart::Chiudi(*f);
}

// A double click on the material opens the materials window, on the quantity
// switches the row, each without a cell editor; on a size it edits the cell.
// In maintenance mode Enter onto a row whose reference is "<" fills it with
// a test piece.
TEST_F(ComandiTabelleFinestra, DoubleClicksAndTheTestPieceOnTheOrderTable)
{
    Materiali({{"MDF", "Truciolare", "50", "2800", "2070"}});
    auto f = ProgramStart::Avvia();
    Ordine(*f);
    f->StringGrid_pan.setCell(2, 1, QStringLiteral("MDF"));
    f->StringGrid_pan.setCell(4, 1, QStringLiteral("2800"));
    Parametri.GestioneBordatura = false;
    QStringList aperture;
    // Stands in for the materials window: it records the title and the filter and returns false,
    // so no window has to be answered. It holds a reference to the local list, which is why the
    // hook is emptied before the test ends.
    ApriTabellaMateriali = [&aperture](const QString& titolo, bool, bool) {
        aperture << titolo + u' ' + FiltroMaterialiPannelli;
        return false;
    };
    GridView* vista = f->VistaDati->StringGrid_ord;
    StringGrid& ord = f->StringGrid_ord;
    // Looks for a visible line edit inside the viewport. Finding one is not enough, since
    // findChildren also returns hidden editors.
    const auto inModifica = [vista] {
        for (const QLineEdit* e : vista->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return true;
        return false;
    };
    // cellRect gives viewport coordinates, so the events go to the viewport and not to the view.
    // processEvents then lets anything the click has posted run before the checks.
    const auto doppioClic = [vista](int col, int row) {
        const QPoint punto = vista->cellRect(col, row).center();
        QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, punto);
        QApplication::processEvents();
    };
    doppioClic(2, 1);
    EXPECT_EQ(aperture, QStringList{QStringLiteral("Materiale di cui è composto l'articolo |MDF|")});
    EXPECT_FALSE(inModifica());
    doppioClic(3, 1);
    // Only the first character is compared, so other text after the star does not matter. With its
    // single row switched off, the order counts 0 pieces instead of 2.
    EXPECT_EQ(ord.cell(0, 1).left(1), QStringLiteral("*"));
    EXPECT_FALSE(inModifica());
    EXPECT_EQ(TotaliCommessa.Pezzi, 0) << "an inactive row counts no pieces";
    doppioClic(4, 1);
    EXPECT_TRUE(inModifica()) << "a size is edited";
    // The open editor has the focus, so Escape goes to it rather than to the grid. It must be
    // closed before the keyboard steps below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(aperture.size(), 1);

    // A fixed seed makes the drawn test piece the same at each run; the checks below still look at
    // its form and not at exact values.
    CasualeTest().Semina(5);
    ModoManutenzione = true;
    ord.setCell(1, 2, QStringLiteral("<"));
    ord.setCurrent(1, 2);
    vista->setFocus();
    QTest::keyClick(vista, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(ord.cell(1, 2).startsWith(QStringLiteral("P-"))) << qPrintable(ord.cell(1, 2));
    EXPECT_EQ(ord.cell(2, 2), QStringLiteral("MDF"));
    EXPECT_GT(TestoInt64(ord.cell(4, 2)), 0);
    // After the row is filled the cursor stands one row further down in the same column: from row
    // 2 to row 3.
    EXPECT_EQ(std::pair(ord.col(), ord.row()), std::pair(1, 3));
    EXPECT_TRUE(CommessaModificata);
    ApriTabellaMateriali = {};
    PianoModificato = CommessaModificata = false;
    ProgramStart::Chiudi(*f);
}

// Follows one value through two nested dialogs: picked in the value table, shown in the edit of
// the header dialog, and found in IntestazioneCommessa once both are confirmed.
TEST_F(ComandiTabelleFinestra, OperatorFromItsValueTable)
{
    // Written before the window starts. Bianchi stands on the third line of the file, yet the
    // search below is expected to land on row 2 of the grid.
    p.home().writeBytes(QStringLiteral("Dati/Archivi/TabNomeOp.tab"), "Rossi\r\n\r\nBianchi\r\nsecondo turno\r\n");
    auto f = ProgramStart::Avvia();
    whenOpen<TFormDatCom>([](TFormDatCom& form) {
        // Queued from inside the outer handler, because the value table opens from a button of the
        // header dialog that is already open.
        whenOpen<TFormTabell2>([](TFormTabell2& t) {
            // Typing is enough to move the row, and case does not count: "bian" finds "Bianchi"
            // before any button is pressed.
            t.ComboBox_Ric->setEditText(QStringLiteral("bian"));
            EXPECT_EQ(t.Griglia().row(), 2);
            test::click(t, "Button_OK");
        });
        test::click(form, "Button_Operatore");
        EXPECT_EQ(test::child<QLineEdit>(form, "Edit_Operatore")->text(), QStringLiteral("Bianchi"));
        test::click(form, "Button_OK");
    });
    EseguiComando(*f, QStringLiteral("DatiCommessa_ord1Click"), 0);
    EXPECT_EQ(IntestazioneCommessa.Operatore, QStringLiteral("Bianchi"));
    ProgramStart::Chiudi(*f);
}

TEST_F(ComandiTabelleFinestra, SearchOfAvailableStockFillsTheStockTable)
{
    // The stock comes out in the order of the job, not of this list: MDF, asked for in row 1,
    // brings Truciolare and Sfrido, then "pino" in row 2 brings Listellare. The lower case
    // spelling still matches PINO.
    Materiali({{"MDF", "Truciolare", "10", "2800", "2070"}, {"PINO", "Listellare", "4", "2500", "1200"},
               {"MDF", "Sfrido", "1", "1200", "600"}});
    auto f = ProgramStart::Avvia();
    Ordine(*f);
    f->StringGrid_ord.setCell(2, 2, QStringLiteral("pino"));
    f->StringGrid_ord.setCell(3, 2, QStringLiteral("1"));
    f->StringGrid_ord.setCell(4, 2, QStringLiteral("100"));
    EseguiComando(*f, QStringLiteral("RicercaPannellidisponibili1Click"), 0);
    const StringGrid& pan = f->StringGrid_pan;
    EXPECT_EQ(pan.cell(1, 1), QStringLiteral("Truciolare"));
    EXPECT_EQ(pan.cell(1, 2), QStringLiteral("Sfrido"));
    EXPECT_EQ(pan.cell(1, 3), QStringLiteral("Listellare"));
    const QByteArray cartella = qgetenv("BRALVO_SHOTS");
    // qgetenv gives an empty array when the variable is not set, so a normal run saves nothing.
    // The window gets a fixed size first, and the events are processed so that the picture shows
    // the new layout.
    if (!cartella.isEmpty()) {
        f->resize(1366, 768);
        QApplication::processEvents();
        f->grab().save(QString::fromLocal8Bit(cartella) + QStringLiteral("/ricerca_pannelli.png"));
    }
    // A search that finds nothing says so and keeps the stock shown.
    for (int r = 1; r <= 2; ++r)
        f->StringGrid_ord.setCell(2, r, QStringLiteral("ROVERE"));
    d.expectMessage(QStringLiteral("Non esistono Pannelli da utilizzare per la produzione"));
    EseguiComando(*f, QStringLiteral("RicercaPannellidisponibili1Click"), 0);
    // Shows that the message really appeared, since a message still waiting would mean the search
    // had ended silently.
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(pan.cell(1, 1), QStringLiteral("Truciolare"));
    ProgramStart::Chiudi(*f);
}

// Orders pasted into the order table bring their stock along when the
// import option asks; a column pasted elsewhere than the materials does not.
TEST_F(ComandiTabelleFinestra, PastedOrdersBringTheirStockAlong)
{
    Materiali({{"MDF", "Truciolare", "10", "2800", "2070"}, {"PINO", "Listellare", "4", "2500", "1200"}});
    auto f = ProgramStart::Avvia();
    // The clipboard reader is a hook. It is kept here and put back at the end, because the helper
    // below replaces it at each paste.
    const auto appunti = LeggiAppunti;
    const StringGrid& pan = f->StringGrid_pan;
    // Feeds the text through the hook instead of the system clipboard. The stored function keeps
    // just the pointer, which stays valid because the callers pass string literals.
    const auto incolla = [&f](const char* testo, const char* comando) {
        LeggiAppunti = [testo] { return QString::fromLatin1(testo); };
        EseguiComando(*f, QString::fromLatin1(comando), 0);
    };
    Ultimo.CercaPannelliDopoImport = true;
    incolla("Anta\tMDF\t2\t500\t300\r\n", "Incolladaappunti1_ordClick");
    EXPECT_EQ(pan.cell(1, 1), QStringLiteral("Truciolare"));
    f->StringGrid_ord.setCurrent(3, 1);
    incolla("7\r\n", "Incollacolonnadaappunti_ord1Click");
    EXPECT_EQ(pan.cell(1, 1), QStringLiteral("Truciolare")) << "quantities pasted: no search";
    // Column 2 holds the material. PINO takes the place of MDF in row 1, so the search runs again
    // and Listellare replaces Truciolare as the first stock row.
    f->StringGrid_ord.setCurrent(2, 1);
    incolla("PINO\r\n", "Incollacolonnadaappunti_ord1Click");
    EXPECT_EQ(pan.cell(1, 1), QStringLiteral("Listellare"));
    Ultimo.CercaPannelliDopoImport = false;
    incolla("Anta\tMDF\t2\t500\t300\r\n", "Incollaedaggiungidaappunti1_ordClick");
    EXPECT_EQ(pan.cell(1, 1), QStringLiteral("Listellare")) << "the option is off";
    LeggiAppunti = appunti;
    ProgramStart::Chiudi(*f);
}

// A paste that brings nothing changes nothing, from any menu that holds the
// command: an empty clipboard, one nobody owns (data without a format, as X
// hands it out), and text of line breaks or blanks only. The stock typed by
// hand keeps its rows and its note, the order stays, no table turns modified,
// and the stock is not searched again though the import option asks for it.
TEST_F(ComandiTabelleFinestra, PasteOfNothingChangesNeitherTableNorTheStock)
{
    // The mode is set and saved before the window starts; the check after the start makes sure it
    // came up in bar mode, as the rows below are laid out for it.
    ImpostaModoBarre(true);
    ASSERT_TRUE(SalvaDirLavoro(true));
    Materiali({{"PROF1", "Barra", "4", "6000"}, {"PROF2", "Barra", "2", "6000"}});
    auto f = ProgramStart::Avvia();
    ASSERT_TRUE(ModoBarre);
    StringGrid& pan = f->StringGrid_pan;
    StringGrid& ord = f->StringGrid_ord;
    // Writes the cells from column 1 on. The note has its own column number, which differs between
    // the two tables, and an empty note is not written.
    const auto riga = [](StringGrid& g, int r, const QStringList& celle, int colonnaNote, const QString& nota) {
        for (int c = 0; c < celle.size(); ++c)
            g.setCell(c + 1, r, celle[c]);
        if (!nota.isEmpty())
            g.setCell(colonnaNote, r, nota);
    };
    const int notePan = ColonneGriglie.ColPanNote;
    // The quantities 3 and 1 and the extra Barra_2 row differ from the 4 and 2 in the materials
    // file, so a stock filled again by a search would not compare equal.
    riga(pan, 1, {"Barra", "PROF1", "3", "6 000"}, notePan, QStringLiteral("nota mia"));
    riga(pan, 2, {"Barra", "PROF2", "1", "6 000"}, notePan, {});
    riga(pan, 3, {"Barra_2", "PROF2", "1", "6 000"}, notePan, {});
    riga(ord, 1, {"Traverso", "PROF1", "4", "1 200"}, ColonneGriglie.ColOrdNote, {});
    riga(ord, 2, {"Montante", "PROF2", "2", "2 800"}, ColonneGriglie.ColOrdNote, {});
    AggiornaRiepiloghiTabelle(*f);
    // Takes the row count and rows 1 to 4. Row 4 lies beyond the three stock rows and the two
    // order rows, so a row added just after them shows up too.
    const auto contenuto = [](const StringGrid& g) {
        QStringList righe{QString::number(g.rowCount())};
        for (int r = 1; r <= 4; ++r)
            righe << g.rowTexts(r).join(u'|');
        return righe;
    };
    const QStringList stock = contenuto(pan);
    const QStringList ordine = contenuto(ord);
    Ultimo.CercaPannelliDopoImport = true;
    // Cleared after the tables are filled, so a flag found set later can come only from a paste.
    PannelliModificati = CommessaModificata = false;

    const struct {
        const char* nome;
        std::function<void(QClipboard&)> prepara;
    } appunti[] = {
        {"nobody owns it", [](QClipboard& a) { a.setMimeData(new QMimeData); }},
        {"emptied", [](QClipboard& a) { a.clear(); }},
        {"empty text", [](QClipboard& a) { a.setText(QString()); }},
        {"a line break", [](QClipboard& a) { a.setText(QStringLiteral("\r\n")); }},
        {"blanks and tabs", [](QClipboard& a) { a.setText(QStringLiteral(" \t\r\n\t\r\n")); }},
    };
    // These are object names of menu actions, without the "Click" that ends the handler names used
    // with EseguiComando. Several commands sit in more than one menu, and each entry is tried.
    const char* voci[] = {
        "Incolladaappunti2_pan", "Incolladaappunti4_pan", "Incollaedaggiungidaappunti2_pan",
        "Incollaedaggiungidaappunti4_pan", "Incollacolonnadaappunti_pan2", "Incollacolonnadaappunti_pan1",
        "Incolladaappunti1_ord", "Incolladaappunti3_ord", "Incollaedaggiungidaappunti1_ord",
        "Incollaedaggiungidaappunti3_ord", "Incollacolonnadaappunti_ord2", "Incollacolonnadaappunti_ord1",
    };
    // Five clipboard states times twelve menu entries, all on one window whose tables are not
    // filled again in between. A paste that changes something therefore also fails the rounds
    // after it; the first trace reported names the culprit.
    for (const auto& a : appunti) {
        for (const char* nome : voci) {
            SCOPED_TRACE(std::string(a.nome) + ", " + nome);
            QAction* voce = f->findChild<QAction*>(QString::fromLatin1(nome));
            ASSERT_NE(voce, nullptr);
            // The material column: a paste there would search the stock.
            pan.setCurrent(2, 1);
            ord.setCurrent(2, 1);
            // Prepared again for each entry, so no command depends on what the one before it left
            // on the clipboard.
            a.prepara(*QGuiApplication::clipboard());
            // An action that has been disabled ignores trigger(), and the checks below would then
            // pass without any paste being tried.
            EXPECT_TRUE(voce->isEnabled());
            voce->trigger();
            QApplication::processEvents();
            EXPECT_EQ(contenuto(pan), stock);
            EXPECT_EQ(contenuto(ord), ordine);
            EXPECT_FALSE(PannelliModificati);
            EXPECT_FALSE(CommessaModificata);
        }
    }
    EXPECT_TRUE(d.allAnswered());
    ProgramStart::Chiudi(*f);
}

// Pasted sizes read as typed ones once their cell is left, in both tables and
// both modes, whether the rows replace, join or fill one column.
TEST_F(ComandiTabelleFinestra, PastedSizesReadAsTypedOnes)
{
    // Each mode gets its own window, because the mode is saved before the start. Both tables are
    // then tried inside that window.
    for (const bool barre : {false, true}) {
        SCOPED_TRACE(barre ? "linear" : "rectangular");
        ImpostaModoBarre(barre);
        ASSERT_TRUE(SalvaDirLavoro(true));
        auto f = ProgramStart::Avvia();
        ASSERT_EQ(ModoBarre, barre);
        // Set after the start, so the expected texts do not depend on the separator the program
        // has loaded.
        SeparatoreMigliaia = 0; // a blank
        Ultimo.CercaPannelliDopoImport = false;
        for (const bool commessa : {false, true}) {
            SCOPED_TRACE(commessa ? "order" : "stock");
            StringGrid& g = commessa ? f->StringGrid_ord : f->StringGrid_pan;
            const int misura2 = commessa ? ColonneGriglie.ColOrdMisura2 : ColonneGriglie.ColPanMisura2;
            // Puts the text on the real clipboard and picks the stock or the order handler for the
            // table under test.
            const auto incolla = [&](const QString& testo, const char* pan, const char* ord) {
                QGuiApplication::clipboard()->setText(testo);
                EseguiComando(*f, QString::fromLatin1(commessa ? ord : pan), 0);
            };
            incolla(barre ? QStringLiteral("Anta\tMDF\t2\t2400\r\nFianco\tMDF\t1\t800\r\n")
                          : QStringLiteral("Anta\tMDF\t2\t2400\t1200\r\nFianco\tMDF\t1\t800\t600\r\n"),
                    "Incolladaappunti2_panClick", "Incolladaappunti1_ordClick");
            // 2400 gets its separator and becomes "2 400", while 800 has only three digits and
            // stays as it is.
            EXPECT_EQ(g.cell(4, 1), QStringLiteral("2 400"));
            EXPECT_EQ(g.cell(4, 2), QStringLiteral("800"));
            if (!barre) {
                EXPECT_EQ(g.cell(misura2, 1), QStringLiteral("1 200"));
                EXPECT_EQ(g.cell(misura2, 2), QStringLiteral("600"));
            }
            // Joins the two rows pasted before, so it lands in row 3. The line carries two sizes
            // in both modes; the second is checked for rectangular pieces only.
            incolla(QStringLiteral("Ripiano\tMDF\t1\t3000\t1250\r\n"), "Incollaedaggiungidaappunti2_panClick",
                    "Incollaedaggiungidaappunti1_ordClick");
            EXPECT_EQ(g.cell(4, 3), QStringLiteral("3 000"));
            if (!barre)
                EXPECT_EQ(g.cell(misura2, 3), QStringLiteral("1 250"));
            // A column paste starts at the current cell and goes down: 5000 lands in row 2 and
            // 7500 in row 3, over the 800 and 3 000 already there.
            g.setCurrent(4, 2);
            incolla(QStringLiteral("5000\r\n7500\r\n"), "Incollacolonnadaappunti_pan2Click",
                    "Incollacolonnadaappunti_ord1Click");
            EXPECT_EQ(QStringList({g.cell(4, 2), g.cell(4, 3)}), QStringList({"5 000", "7 500"}));
            g.setCurrent(misura2, 1);
            incolla(QStringLiteral("2070\r\n"), "Incollacolonnadaappunti_pan2Click",
                    "Incollacolonnadaappunti_ord1Click");
            EXPECT_EQ(g.cell(misura2, 1), QStringLiteral("2 070"));
            g.setCurrent(1, 1);
            incolla(QStringLiteral("1000\r\n"), "Incollacolonnadaappunti_pan2Click",
                    "Incollacolonnadaappunti_ord1Click");
            EXPECT_EQ(g.cell(1, 1), QStringLiteral("1000")) << "a description is no size";
        }
        const QByteArray cartella = qgetenv("BRALVO_SHOTS");
        if (!cartella.isEmpty()) {
            f->resize(1366, 768);
            QApplication::processEvents();
            // The name depends on the mode, so the second pass does not overwrite the picture of
            // the first.
            f->grab().save(QString::fromLocal8Bit(cartella) + (barre ? QStringLiteral("/incolla_misure_barre.png")
                                                                     : QStringLiteral("/incolla_misure.png")));
        }
        EXPECT_TRUE(d.allAnswered());
        ProgramStart::Chiudi(*f);
    }
}

// Replaces the colouring command with a counter and calls the automatic colouring three times: one
// material leaves the count at 0, two materials bring it to 1, and with the setting off it stays
// at 1.
TEST_F(ComandiTabelleFinestra, AutomaticColoursRunDifferenziaMaterialiAndTickColori)
{
    auto f = ProgramStart::Avvia();
    Ordine(*f);
    int volte = 0;
    QHash<QString, rComando>& comandi = ComandiFinestra();
    const QString nome = QStringLiteral("DifferenziaMateriali_ord1Click");
    // The command table outlives the test. value() gives an empty entry when the name is missing,
    // and the end of the test uses that to choose between putting the old command back and
    // removing the counter.
    const auto prima = comandi.value(nome);
    comandi[nome] = {[&volte](TForm1&, int) { ++volte; }, {}};
    Parametri.ColoriMateriali = true;
    ColoraMaterialiAutomatico(*f);
    EXPECT_EQ(volte, 0) << "one material";
    f->StringGrid_ord.setCell(2, 2, QStringLiteral("PINO"));
    f->StringGrid_ord.setCell(3, 2, QStringLiteral("1"));
    f->StringGrid_ord.setCell(4, 2, QStringLiteral("100"));
    ColoraMaterialiAutomatico(*f);
    EXPECT_EQ(volte, 1);
    // The result view may not exist; its tick is checked only when it does.
    if (f->VistaRis)
        EXPECT_TRUE(f->VistaRis->CheckBox_VisCol->isChecked());
    Parametri.ColoriMateriali = false;
    ColoraMaterialiAutomatico(*f);
    EXPECT_EQ(volte, 1) << "the setting is off";
    if (prima.Esegui)
        comandi[nome] = prima;
    else
        comandi.remove(nome);
    ProgramStart::Chiudi(*f);
}

TEST_F(ComandiTabelleFinestra, AutomaticTestAsksFirstThenRunsOneRound)
{
    Materiali({{"MDF", "Truciolare", "50", "2800", "2070"}, {"PINO", "Listellare", "50", "2500", "1200"}});
    auto f = ProgramStart::Avvia();
    ProgramStart::RunBreve();
    QAction* test = f->findChild<QAction*>(QStringLiteral("TestAutomatico1"));
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    ASSERT_TRUE(test->isVisible());
    Ordine(*f);
    // Marks the job as unsaved work, which is what makes the command ask its question first.
    CommessaModificata = true;
    const QStringList prima = f->StringGrid_ord.rowTexts(1);

    // "Annulla": nothing is cleared.
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche fatte sul piano di taglio attivo"), 0);
    test->trigger();
    EXPECT_EQ(f->StringGrid_ord.rowTexts(1), prima);
    EXPECT_TRUE(CommessaModificata);
    // Relies on SetUp having emptied the plan lists; a plan left by an earlier test would fail
    // here.
    EXPECT_TRUE(ListePiano.ListaUtilizzati.Vuota());

    // "No": one round from a fixed seed.
    CasualeTest().Semina(11);
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche fatte sul piano di taglio attivo"), 2);
    test->trigger();
    // The last row with a first size. The job started with a single row, so 5 or more shows that
    // the round filled the table anew.
    const int righe = UltimaRigaUsata(f->StringGrid_ord, 4);
    EXPECT_GE(righe, 5);
    EXPECT_LE(righe, 34);
    EXPECT_NE(f->StringGrid_ord.cell(2, 1), QString());
    EXPECT_GT(UltimaRigaUsata(f->StringGrid_pan, 3), 0) << "the stock was searched";
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota()) << "the round ended with a plan";
    // The action must be usable again after the round, not left disabled.
    EXPECT_TRUE(test->isEnabled());
    EXPECT_TRUE(Parametri.ParametriSemplici == false) << "the settings of the test are restored";
    ProgramStart::Chiudi(*f);
}

// The automatic test after the language command switched to Spanish, on
// materials tables a shop may hold: every row it fills has a material and
// sizes, or it says before it touches the job that the table gives it
// nothing to draw (a row without a code, a row without sizes, and the last
// row, which a draw never reaches).
TEST_F(ComandiTabelleFinestra, AutomaticTestInSpanishDrawsOnlyMaterialsWithCodeAndSizes)
{
    // costruisce tells the two outcomes apart: true when the round must build a job and a plan,
    // false when it must stop with an error and leave the order as it was.
    struct Caso {
        const char* nome;
        std::vector<QStringList> materiali;
        bool costruisce;
    };
    // With the last row out of reach, the first two cases leave MDF to draw, while the last two
    // leave nothing.
    const std::vector<Caso> casi = {
        {"two materials", {{"MDF", "Truciolare", "50", "2800", "2070"}, {"PINO", "Listellare", "50", "2500", "1200"}},
         true},
        {"first row without a code",
         {{"", "Senza codice", "50", "2800", "2070"},
          {"MDF", "Truciolare", "50", "2800", "2070"},
          {"PINO", "Listellare", "50", "2500", "1200"}},
         true},
        {"only the last row has sizes", {{"ABETE", "Senza misure", "50", "", ""}, {"MDF", "Truciolare", "50", "2800", "2070"}},
         false},
        {"no row has a code", {{"", "Senza codice", "50", "2800", "2070"}, {"", "Senza codice", "50", "2500", "1200"}},
         false},
    };
    // Done once, outside the loop: QFile::copy does not overwrite, so a second copy to the same
    // path would fail.
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                            p.percorso(QStringLiteral("Altri/Dizionario.dat"))));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // SetUp runs once for the whole test, so each case clears the materials and the plan
        // itself. The language is stored as 1 again because the case before switched it to 3.
        TabellaMateriali.Azzera();
        ListePiano = rListePiano{};
        p.MemorizzaLingua(1);
        Materiali(c.materiali);
        auto f = ProgramStart::Avvia();
        ProgramStart::RunBreve();
        d.expectLanguage(3);
        EseguiComando(*f, QStringLiteral("Lingua1Click"), 0);
        // The texts expected below are translated by DFT when they are queued, so the switch must
        // have happened by then.
        ASSERT_EQ(LinguaCorrente, 3);
        Ordine(*f);
        CommessaModificata = true;
        const QStringList prima = f->StringGrid_ord.rowTexts(1);
        for (const int seme : {11, 12}) {
            CasualeTest().Semina(uint64_t(seme));
            d.expectQuestion(DFT(QStringLiteral("Vuoi salvare le modifiche fatte sul piano di taglio attivo")), 2);
            // Queued after the question, the order in which the two appear: the answer "No" comes
            // first, then the refusal.
            if (!c.costruisce)
                d.expectError(
                    DFT(QStringLiteral("Il Test richiede nella Tabella dei Materiali almeno un materiale con le misure")));
            EseguiComando(*f, QStringLiteral("TestAutomatico1Click"), 0);
            // One seed is enough here, since the refusal does not hang on what is drawn.
            if (!c.costruisce)
                break;
            const int righe = UltimaRigaUsata(f->StringGrid_ord, 4);
            ASSERT_GE(righe, 5) << seme;
            for (int r = 1; r <= righe; ++r) {
                EXPECT_NE(f->StringGrid_ord.cell(2, r), QString()) << seme << " row " << r;
                EXPECT_GT(TestoInt64(f->StringGrid_ord.cell(4, r)), 0) << seme << " row " << r;
                EXPECT_GT(TestoInt64(f->StringGrid_ord.cell(ColonneGriglie.ColOrdMisura2, r)), 0) << seme << " row " << r;
            }
            EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota()) << seme;
            // Marked as modified again so that the next seed meets the question queued for it.
            CommessaModificata = true;
        }
        // The row was read before the command ran, so this shows that the refusal came before
        // anything was cleared.
        if (!c.costruisce)
            EXPECT_EQ(f->StringGrid_ord.rowTexts(1), prima) << "the job in hand stays";
        EXPECT_TRUE(d.allAnswered());
        ProgramStart::Chiudi(*f);
    }
}

} // namespace
} // namespace bralvo
