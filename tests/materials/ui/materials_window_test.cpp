// The materials window on the real table: access rights and price hiding,
// cell editing, saving (also a save that fails), the search box, the radio
// groups, row moves, sorting, pasting, an imported backup left unsaved, the
// filter of the stock's materials, the photo of the current row and the cost
// parameters of a material.
#include "tests/materials/materials_fixture.h"

#include "foundation/access_control.h"
#include "materials/ui/cost_window.h"
#include "materials/ui/materials_window.h"
#include "materials/ui/photo_commands.h"
#include "picture_checks.h"
#include "widget_helpers.h"

#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/ui/calculator_window.h"
#include "foundation/ui/grid_view.h"

#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTest>
#include <QApplication>
#include <QScreen>
#include <QHeaderView>

namespace bralvo {
namespace {

using test::MaterialsFixture;
using test::whenOpen;

// Drives the materials window over a small five-row table and compares the grid, the file and the
// texts handed back. A test registers a handler with whenOpen and then calls Apri, which returns
// once the handler has closed the window with one of its buttons. Inside the handler the checks
// look at the window and the shared grid; after Apri they look at its result, at
// MaterialeSelezionato and at later lookups. Access rights, the material filter and the clipboard
// reader are global, so TearDown puts them back.
class MaterialsWindow : public MaterialsFixture {
protected:
    // The base fixture goes first, because the settings and the table file below build on it. The
    // window is created last, when the file of the current mode already exists. The clipboard
    // reader is kept so that a test may replace it.
    void SetUp() override
    {
        MaterialsFixture::SetUp();
        DirLavoro.GestioneFoto = true;
        FiltroMaterialiPannelli.clear();
        // Code, description, quantity, first size, second size, price.
        std::vector<QStringList> righe{{"1", "A", "uno", "2", "1000", "500", "10"},
                                       {"2", "B", "due", "3", "1000", "500", "20"},
                                       {"3", "A", "tre", "4", "2000", "500", "30"},
                                       {"4", "MDF", "quattro", "5", "2000", "500", "40"},
                                       {"5", "C", "cinque", "6", "2000", "500", "50"}};
        scriviTabella(fileModo(), righe);
        form = std::make_unique<TFormTabMat>();
        m_appunti = LeggiAppunti;
    }
    // The window goes before the base fixture takes down what it was built on; the base is
    // therefore called last, in the reverse order of SetUp.
    void TearDown() override
    {
        form.reset();
        TabellaUtenti = {};
        LeggiAppunti = m_appunti;
        FiltroMaterialiPannelli.clear();
        MaterialsFixture::TearDown();
    }
    static StringGrid& g() { return TabellaMateriali.Griglia; }
    static QAction* azione(TFormTabMat& f, const char* nome) { return test::child<QAction>(f, nome); }
    // Reads the codes from row 1 down, so one comparison checks the order of the rows and their
    // number together.
    static QStringList codici()
    {
        QStringList r;
        for (int riga = 1; riga <= UltimaRigaUsata(g(), 1); ++riga)
            r << g().cell(1, riga);
        return r;
    }

    std::unique_ptr<TFormTabMat> form;

private:
    std::function<QString()> m_appunti;
};

// Hiding a price concerns the grid only. Code that asks for MDF's price must still get 40, or
// calculations would change with the user who is logged in.
TEST_F(MaterialsWindow, WithoutThePriceRightPricesAreBlankAndLookupsReadTheFile)
{
    // A user who may change the materials table but only read the prices.
    TabellaUtenti.ControlloAttivo = true;
    TabellaUtenti.Utenti[0] = {QStringLiteral("LLLN"), QStringLiteral("Rossi Mario"), QStringLiteral("ROSSI"),
                               QStringLiteral("PW"), true};
    Ultimo.UltimoUtente = QStringLiteral("ROSSI");
    // The table is prepared after the user is set, so it already stands in memory when the window
    // opens.
    TabellaMateriali.PreparaTabellaMateriali();
    whenOpen<TFormTabMat>([](TFormTabMat& f) {
        // The first and the last row are checked, whose prices in the file are 10 and 50.
        EXPECT_EQ(g().cell(ColonneMateriali.Prezzo, 1), "");
        EXPECT_EQ(g().cell(ColonneMateriali.Prezzo, 5), "");
        EXPECT_FALSE(azione(f, "AttivaModifica1")->isVisible());
        EXPECT_FALSE(azione(f, "ToolButton_Modifica")->isVisible());
        test::click(f, "BitBtn_Esci");
    });
    EXPECT_FALSE(form->Apri("Materiali", false, true));
    EXPECT_EQ(TabellaMateriali.CampoMateriale(ColonneMateriali.Prezzo, "MDF"), "40");

    // For maintenance the refusal names both modules and the window stays shut.
    dialogs.expectError("\"Prezzi e Analisi Costi\" non autorizzato e quindi non è possibile visualizzare la "
                        "\"Tabella dei Materiali\"");
    // No handler is registered for this opening: the only thing expected is the error message, and
    // Apri returns false.
    EXPECT_FALSE(form->Apri("Modifica tabella Materiali", true, true));
}

// The plus sign is a shorthand that Enter resolves: cell (3, 5) takes the 5 of row 4, and the
// current cell goes one column to the right in the same row.
TEST_F(MaterialsWindow, PlusAndEnterCopyTheCellAboveAndMoveOn)
{
    whenOpen<TFormTabMat>([](TFormTabMat& f) {
        g().setCurrent(3, 5);
        g().setCell(3, 5, "+");
        // The key goes to the grid view, which needs the focus to handle it.
        f.StringGrid1->setFocus();
        QTest::keyClick(f.StringGrid1, Qt::Key_Return);
        EXPECT_EQ(g().cell(3, 5), "5");
        EXPECT_EQ(g().col(), 4);
        EXPECT_EQ(g().row(), 5);
        test::click(f, "BitBtn_Esci");
    });
    EXPECT_FALSE(form->Apri("Modifica tabella Materiali", true, true));
    // The edits were not saved: the next lookup reads the file.
    EXPECT_FALSE(TabellaMateriali.Caricata);
    // The file still has 6 for C, while the grid had 5 when the window was left.
    EXPECT_EQ(TabellaMateriali.CampoMateriale(3, "C"), "6");
}

// In maintenance the save button takes the place of OK: it writes the file, closes the window and
// makes Apri return true.
TEST_F(MaterialsWindow, SaveWritesTheTableAndHandsBackTheCurrentRow)
{
    whenOpen<TFormTabMat>([](TFormTabMat& f) {
        EXPECT_FALSE(f.BitBtn_OK->isVisible());
        g().setCell(2, 2, "modificato");
        // The current row at the moment of the click decides which material is handed back, so it
        // is set just before.
        g().setCurrent(1, 2);
        test::click(f, "BitBtn_Salva");
    });
    EXPECT_TRUE(form->Apri("Modifica tabella Materiali", true, true));
    // Each text handed back ends with a bar, also when only one row is chosen.
    EXPECT_EQ(TabellaMateriali.MaterialeSelezionato[SelCodice], "B|");
    EXPECT_EQ(TabellaMateriali.MaterialeSelezionato[SelDescrizione], "modificato|");
    EXPECT_TRUE(decodeWindows1252(leggi(fileModo())).contains("modificato"));
}

// Opened again (its place and size kept from the first opening), the window
// takes the height its rows count for, and the grid, not the notes pane
// under it, gets that room: every row is shown whole.
TEST_F(MaterialsWindow, OpenedAgainTheGridShowsEveryRow)
{
    // Two lengths are tried, 3 and 12 rows, so that a height fitting one table by chance is not
    // enough.
    for (const int quante : {3, 12}) {
        SCOPED_TRACE(quante);
        std::vector<QStringList> righe;
        for (int r = 1; r <= quante; ++r)
            righe.push_back({QString::number(r), QStringLiteral("M%1").arg(r), QStringLiteral("riga"), "2", "1000",
                             "500", "10"});
        scriviTabella(fileModo(), righe);
        // A new window for each length makes the first opening a real first one; the same object
        // is then opened a second time.
        form = std::make_unique<TFormTabMat>();
        for (int apertura = 1; apertura <= 2; ++apertura) {
            whenOpen<TFormTabMat>([&](TFormTabMat& f) {
                // The layout settles only when pending events are handled; sizes read before that
                // could be those of the previous state.
                QApplication::processEvents();
                if (apertura == 2) {
                    const int ultima = UltimaRigaUsata(g(), 1);
                    ASSERT_EQ(ultima, quante);
                    const int riga = f.StringGrid1->verticalHeader()->defaultSectionSize();
                    const int schermo = f.screen()->availableGeometry().height();
                    // The wanted height comes from the function that computes the window's height,
                    // fed with the real row height and screen, so the check holds with any font or
                    // style. The fixed parts are taken off to leave the grid's share.
                    const int griglia = AltezzaFinestraMateriali(ultima, riga - 1, 60, 100, schermo) - 60 - 74;
                    EXPECT_GE(f.StringGrid1->height(), griglia);
                    // visualRect counts from the top of the viewport, so the row's lower edge is
                    // compared with the viewport's height and not with that of the whole grid.
                    const QRect ultimaRiga = f.StringGrid1->visualRect(f.StringGrid1->indexForCell(1, ultima));
                    EXPECT_LE(ultimaRiga.bottom(), f.StringGrid1->viewport()->height()) << "the last row is cut";
                    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
                    if (!cartella.isEmpty())
                        f.grab().save(cartella + QStringLiteral("/materials_reopened_%1.png").arg(quante));
                }
                test::click(f, "BitBtn_Esci");
            });
            form->Apri("Materiali", false, true);
        }
    }
}

// A failed save must lose nothing: the window stays, the edits stay, and the caller's earlier
// choice is not replaced.
TEST_F(MaterialsWindow, AFailedSaveKeepsTheWindowOpenWithTheEdits)
{
    // A folder where the file should be: no user can write over it.
    whenOpen<TFormTabMat>([this](TFormTabMat& f) {
        QFile::remove(percorso(fileModo()));
        QDir().mkpath(percorso(fileModo()));
        g().setCell(2, 1, "modificato");
        dialogs.expectError("Salvataggio");
        test::click(f, "BitBtn_Salva");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(g().cell(2, 1), "modificato");
        // The folder is removed again so that leaving the window and the lookups after it do not
        // meet a folder in the file's place.
        QDir(percorso(fileModo())).removeRecursively();
        test::click(f, "BitBtn_Esci");
    });
    // A recognisable text is put in before the opening. Still finding it afterwards proves that
    // the failed save handed nothing back.
    TabellaMateriali.MaterialeSelezionato[SelCodice] = "prima|";
    EXPECT_FALSE(form->Apri("Modifica tabella Materiali", true, true));
    EXPECT_EQ(TabellaMateriali.MaterialeSelezionato[SelCodice], "prima|");
}

// "Colonne" and "Ripartisci solo ora" fit every column up to the colour mark
// into the grid; a resize fits again up to the last visible column.
TEST_F(MaterialsWindow, TheColumnsCommandsFitUpToTheColourMark)
{
    // Adds the widths from column 0 to the colour mark, both included: the sum that has to fit
    // into the visible part of the grid.
    const auto finoAlColore = [] {
        int somma = 0;
        for (int c = 0; c <= ColonneMateriali.Colore; ++c)
            somma += g().colWidth(c);
        return somma;
    };
    whenOpen<TFormTabMat>([&](TFormTabMat& f) {
        f.resize(900, 500);
        QCoreApplication::processEvents();
        // The starting state must not fit already, or the commands below would have nothing to
        // prove.
        EXPECT_GT(finoAlColore(), g().clientWidth()) << "the default fit shows up to the price";
        for (const char* comando : {"ToolButton_Colonne", "Ripartiscisoloora1"}) {
            SCOPED_TRACE(comando);
            // The column is widened before each command, so the second one cannot pass on the
            // widths left by the first.
            g().setColWidth(ColonneMateriali.Colore, 400);
            azione(f, comando)->trigger();
            EXPECT_LE(finoAlColore(), g().clientWidth());
            // A sum within the limit could also come from columns of width 0, so each one from 1
            // on must keep some width.
            for (int c = 1; c <= ColonneMateriali.Colore; ++c)
                EXPECT_GT(g().colWidth(c), 0) << c;
        }
        QCoreApplication::processEvents();
        test::SalvaPerVedere(f.grab().toImage(), QStringLiteral("materiali_colonne.png"));
        test::click(f, "BitBtn_Esci");
    });
    form->Apri("Modifica tabella Materiali", true, true);
}

// Typing searches from the top, and the button looks for the next match below the current row. A
// miss colours the box and leaves the current row where it was.
TEST_F(MaterialsWindow, SearchBoxTurnsRedOnAMissAndKeepsItsHistory)
{
    whenOpen<TFormTabMat>([](TFormTabMat& f) {
        EXPECT_EQ(test::buttonsWithoutPicture(f, {"JvXPButton_Ric", "BitBtn_Su", "BitBtn_Giu"}), QStringList());
        QCoreApplication::processEvents(); // the column fit runs once the window shows
        test::SalvaPerVedere(f.grab().toImage(), QStringLiteral("materiali.png"));
        // Typed letters are turned into capitals, and the row follows while typing: MDF stands in
        // row 4.
        QTest::keyClicks(f.ComboBox_Ric->lineEdit(), "mdf");
        EXPECT_EQ(f.ComboBox_Ric->currentText(), "MDF");
        EXPECT_EQ(g().row(), 4);
        EXPECT_TRUE(f.JvXPButton_Ric->isEnabled());
        EXPECT_TRUE(f.ComboBox_Ric->styleSheet().isEmpty());
        // The text is now MDFX, which no row has.
        QTest::keyClicks(f.ComboBox_Ric->lineEdit(), "X");
        EXPECT_TRUE(f.ComboBox_Ric->styleSheet().contains("#ff8080"));
        EXPECT_FALSE(f.JvXPButton_Ric->isEnabled());
        // A occurs in rows 1 and 3: the text finds the first, the button goes on to the second.
        f.ComboBox_Ric->setEditText("A");
        EXPECT_EQ(g().row(), 1);
        test::click(f, "JvXPButton_Ric");
        EXPECT_EQ(g().row(), 3);
        EXPECT_EQ(f.ComboBox_Ric->findText("A"), 0);
        test::click(f, "JvXPButton_Ric"); // no wrapping back to row 1
        EXPECT_EQ(g().row(), 3);
        EXPECT_TRUE(f.ComboBox_Ric->styleSheet().contains("#ff8080"));
        test::click(f, "BitBtn_Esci");
    });
    form->Apri("Materiali", false, true);
    // Only A is kept, and once, although the button was pressed twice for it. MDF was typed but
    // never searched with the button, so it is not in the list.
    EXPECT_EQ(form->ComboBox_Ric->count(), 1);
}

// The steps build on each other: each one starts from the row order that the one before it left.
TEST_F(MaterialsWindow, RadioGroupsRowMovesSortAndPastes)
{
    // Cells are separated by tabs and rows by line breaks. Replacing the reader keeps the test
    // away from the real clipboard.
    LeggiAppunti = [] { return QStringLiteral("NUOVO\tincollato\t9\r\n"); };
    whenOpen<TFormTabMat>([](TFormTabMat& f) {
        // Radio groups write both cells of the current row.
        g().setCurrent(1, 2);
        test::clickBox(f, "Rot1");
        test::clickBox(f, "Vena2");
        EXPECT_EQ(g().cell(ColonneMateriali.Rotazione, 2), LetteraSi());
        EXPECT_EQ(g().cell(ColonneMateriali.Colore, 2), "O");
        EXPECT_TRUE(f.RadioGroup_Vena->font().bold());
        // Down and up: the row moves and the current row follows it.
        test::click(f, "BitBtn_Giu");
        EXPECT_EQ(codici(), (QStringList{"A", "A", "B", "MDF", "C"}));
        EXPECT_EQ(g().row(), 3);
        test::click(f, "BitBtn_Su");
        EXPECT_EQ(codici(), (QStringList{"A", "B", "A", "MDF", "C"}));
        // A numeric sort, also on the priority.
        g().setCell(3, 1, "10");
        // The sort works on the column of the current cell, so the cell is placed before the
        // command.
        g().setCurrent(3, 1);
        azione(f, "Ordinadecrescente1")->trigger();
        EXPECT_EQ(codici(), (QStringList{"A", "C", "MDF", "A", "B"}));
        const int pr = ColonneMateriali.Priorita;
        // As numbers these give 1, 2, 3, 10, 20, which puts 10 in row 4 and 20 in row 5. As text
        // the order would be 1, 10, 2, 20, 3, and both checks would fail.
        for (auto [riga, valore] : {std::pair{1, "10"}, {2, "2"}, {3, "1"}, {4, "3"}, {5, "20"}})
            g().setCell(pr, riga, valore);
        g().setCurrent(pr, 1);
        azione(f, "Ordinacrescente1")->trigger();
        EXPECT_EQ(g().cell(pr, 1), "1");
        EXPECT_EQ(g().cell(pr, 4), "10");
        EXPECT_EQ(g().cell(pr, 5), "20");
        QCoreApplication::processEvents();
        test::SalvaPerVedere(f.grab().toImage(), QStringLiteral("materiali_modifica.png"));
        // A clipboard of line breaks only brings no row: neither paste
        // touches the table.
        const QStringList prima = codici();
        const auto appunti = LeggiAppunti;
        for (const char* testo : {"", "\r\n", "\t\r\n\r\n"}) {
            LeggiAppunti = [testo] { return QString::fromLatin1(testo); };
            // The replacing paste is the delicate one here: if it emptied the table before looking
            // at the text, a blank clipboard would wipe out the rows.
            azione(f, "Incolladaappunti1")->trigger();
            azione(f, "Incollaedaggiungi1")->trigger();
            EXPECT_EQ(codici(), prima) << testo;
        }
        LeggiAppunti = appunti;
        // Pasting appends, or replaces the table.
        azione(f, "Incollaedaggiungi1")->trigger();
        // Five rows and the new one make 6. Appending is tried before replacing, because the
        // replacement leaves only the pasted row.
        EXPECT_EQ(codici().size(), 6);
        EXPECT_EQ(codici().last(), "NUOVO");
        azione(f, "Incolladaappunti1")->trigger();
        EXPECT_EQ(codici(), QStringList{"NUOVO"});
        test::click(f, "BitBtn_Esci");
    });
    form->Apri("Modifica tabella Materiali", true, true);
}

// An import only fills the grid; the file changes with a save. The backup has a price and
// description of its own for A, so a leak into later lookups would show.
TEST_F(MaterialsWindow, AnImportedBackupLeftUnsavedChangesNeitherFileNorLookups)
{
    scriviTabella("Materiali.Sm3", {{"1", "A", "dal salvataggio", "1", "1000", "500", "99"}});
    const QByteArray prima = leggi(fileModo());
    TabellaMateriali.PreparaTabellaMateriali();
    dialogs.expectOpenFile(percorso("Materiali.Sm3"));
    whenOpen<TFormTabMat>([](TFormTabMat& f) {
        azione(f, "ImportaTabella1")->trigger();
        EXPECT_EQ(codici(), QStringList{"A"});
        EXPECT_EQ(g().cell(2, 1), "dal salvataggio");
        test::click(f, "BitBtn_Esci");
    });
    EXPECT_FALSE(form->Apri("Modifica tabella Materiali", true, true));
    // The whole file is compared byte by byte, so even a rewrite with the same rows but another
    // layout would be noticed.
    EXPECT_EQ(leggi(fileModo()), prima);
    // The answer has to be the file's description, not the one still in the grid when the window
    // was left.
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale("A"), "uno");
}

// Linear mode: the bar table without the rotation and grain controls, its
// price in the rotation slot of the texts handed back.
TEST_F(MaterialsWindow, LinearModeShowsTheBarTable)
{
    // The window made by SetUp belongs to the rectangular mode. It is destroyed before the switch,
    // and a new one is created after the bar file is written.
    form.reset();
    Modo(true);
    // A bar has one size only, so the price follows the length directly, in the sixth cell.
    scriviTabella(fileModo(), {{"1", "AL", "Alluminio", "4", "6000", "12,50"}, {"2", "FE", "Ferro", "2", "6000", "3,00"}});
    form = std::make_unique<TFormTabMat>();
    QString prezzo;
    whenOpen<TFormTabMat>([&prezzo](TFormTabMat& f) {
        EXPECT_EQ(codici(), (QStringList{"AL", "FE"}));
        EXPECT_EQ(g().colCount(), 13);
        EXPECT_FALSE(f.RadioGroup_Rot->isVisible());
        EXPECT_FALSE(f.RadioGroup_Vena->isVisible());
        EXPECT_FALSE(azione(f, "Venaturaverticale1")->isVisible());
        QCoreApplication::processEvents();
        test::SalvaPerVedere(f.grab().toImage(), QStringLiteral("materiali_barre.png"));
        g().setCurrent(1, 2);
        // The price is read as the grid shows it, so the comparison below does not depend on how
        // the number is formatted.
        prezzo = g().cell(ColonneMateriali.Prezzo, 2);
        test::click(f, "BitBtn_OK");
    });
    EXPECT_TRUE(form->Apri("Materiale di cui è composto", false, true));
    EXPECT_EQ(TabellaMateriali.MaterialeSelezionato[SelCodice], "FE|");
    // An empty price would make the next check compare a lone bar with an empty slot, which proves
    // nothing.
    ASSERT_FALSE(prezzo.isEmpty());
    EXPECT_EQ(TabellaMateriali.MaterialeSelezionato[SelRotazione], prezzo + '|');
}

// The filter lists the codes between bars, with one also at each end. A has two rows in the table
// but appears once; showing all brings back the five rows.
TEST_F(MaterialsWindow, PickFromTheStockMaterialsThenShowAll)
{
    FiltroMaterialiPannelli = "|A|C|";
    whenOpen<TFormTabMat>([](TFormTabMat& f) {
        EXPECT_EQ(codici(), (QStringList{"A", "C"}));
        EXPECT_FALSE(f.BitBtn_OkTutti->isVisible());
        QCoreApplication::processEvents(); // the widths fitted to the shown window
        test::SalvaPerVedere(f.grab().toImage(), QStringLiteral("materiali_filtro.png"));
        QAction* tutti = azione(f, "ToolButton_VisTutti");
        EXPECT_TRUE(tutti->isVisible());
        tutti->trigger();
        EXPECT_EQ(codici().size(), 5);
        // Row 5 exists only in the full table, so the choice also proves that OK reads the grid as
        // it now stands.
        g().setCurrent(1, 5);
        test::click(f, "BitBtn_OK");
    });
    EXPECT_TRUE(form->Apri("Materiale di cui è composto l'articolo", false, false));
    EXPECT_EQ(TabellaMateriali.MaterialeSelezionato[SelCodice], "C|");
    // The filter is used up by the opening; left in place, it would narrow the next one too.
    EXPECT_EQ(FiltroMaterialiPannelli, "");
}

// The help pages supplied with the program in the notes pane: the mode's
// page, the clicked column's page with the field help on, a command's page
// while the pointer is on it, and the help viewer on a double click.
TEST_F(MaterialsWindow, NotesPaneShowsTheHelpOfTheModeTheColumnAndTheCommand)
{
    // QFile::copy does not create folders, so the target folder has to exist first.
    QDir().mkpath(FileProgramma(QStringLiteral("Help")));
    for (const QString& nome : QDir(QStringLiteral(BRALVO_EXAMPLES "/Help")).entryList({"Form_Tab*.rtf"}))
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_EXAMPLES "/Help/") + nome,
                                FileProgramma(QStringLiteral("Help/") + nome)));
    Parametri.HelpCampi = true;
    whenOpen<TFormTabMat>([](TFormTabMat& f) {
        // The text is read anew at each call, because the same pane shows a different page after
        // each step.
        const auto note = [&f] { return f.RichEdit1->toPlainText(); };
        EXPECT_TRUE(note().startsWith("Scelta del materiale")) << note().toStdString();
        azione(f, "AttivaModifica1")->trigger();
        EXPECT_TRUE(note().startsWith("Modifica della tabella")) << note().toStdString();
        // cellRect gives viewport coordinates, so the click is sent to the viewport and not to the
        // grid widget around it.
        const QRect cella = f.StringGrid1->cellRect(ColonneMateriali.Priorita, 2);
        QTest::mouseClick(f.StringGrid1->viewport(), Qt::LeftButton, {}, cella.center());
        EXPECT_TRUE(note().startsWith("Pr")) << note().toStdString();
        azione(f, "ToolButton_Assegna")->hover();
        EXPECT_TRUE(note().startsWith("Assegna")) << note().toStdString();
        bool visto = false;
        // Registered inside the outer handler and before the double click, which opens the viewer.
        // The flag becomes true only if a dialog opened and its title is the expected one.
        whenOpen<QDialog>([&visto](QDialog& v) {
            visto = v.windowTitle() == QStringLiteral("Help");
            v.reject();
        });
        QTest::mouseDClick(f.RichEdit1->viewport(), Qt::LeftButton);
        EXPECT_TRUE(visto);
        test::click(f, "BitBtn_Esci");
    });
    EXPECT_FALSE(form->Apri("Materiali", false, true));
}

// Photo and cost parameters both depend on the current row, so the test moves from A to MDF and
// then to a row without a material.
TEST_F(MaterialsWindow, PhotoFollowsTheRowAndCostParametersOpenForItsMaterial)
{
    QStringList aperti;
    whenOpen<TFormTabMat>([&aperti](TFormTabMat& f) {
        EXPECT_EQ(f.Foto->CodiceMostrato(), std::optional<QString>("A"));
        EXPECT_TRUE(f.Foto->BitBtn_Inserisci->isVisible());
        // A real click is used instead of setCurrent, so the path from the mouse to the photo is
        // covered as well.
        QTest::mouseClick(f.StringGrid1->viewport(), Qt::LeftButton, {},
                          f.StringGrid1->cellRect(1, 4).center());
        EXPECT_EQ(g().row(), 4);
        EXPECT_EQ(f.Foto->CodiceMostrato(), std::optional<QString>("MDF"));
        ASSERT_TRUE(azione(f, "ParametriAnalisiCosti1")->isVisible());
        whenOpen<TFormPrezzo>([&aperti](TFormPrezzo& costi) {
            aperti << costi.windowTitle();
            costi.reject();
        });
        azione(f, "ParametriAnalisiCosti1")->trigger();
        // An empty row: the command is off and opens nothing.
        g().setCurrent(1, 8);
        QTest::mouseClick(f.StringGrid1->viewport(), Qt::LeftButton, {},
                          f.StringGrid1->cellRect(1, 8).center());
        EXPECT_FALSE(azione(f, "ParametriAnalisiCosti1")->isEnabled());
        // Qt ignores trigger() on a disabled action. The list of opened titles, checked at the
        // end, must therefore still hold MDF's window alone.
        azione(f, "ParametriAnalisiCosti1")->trigger();
        test::click(f, "BitBtn_Esci");
    });
    form->Apri("Modifica tabella Materiali", true, true);
    EXPECT_EQ(aperti, QStringList{"Parametri del Materiale \"MDF\""});
}

// The same calculator has two entry points, and both have to work while the materials window is
// open.
TEST_F(MaterialsWindow, CalculatorOpensFromToolBarAndMenu)
{
    int aperte = 0;
    whenOpen<TFormTabMat>([&aperte](TFormTabMat& f) {
        for (const char* nome : {"ToolButton_Calc", "Calcolatrice1"}) {
            ASSERT_TRUE(azione(f, nome)->isVisible()) << nome;
            // A handler is registered anew for each command; it counts the opening and closes the
            // calculator so that trigger() can return.
            whenOpen<TFormCalc>([&aperte](TFormCalc& c) {
                ++aperte;
                c.reject();
            });
            azione(f, nome)->trigger();
        }
        test::click(f, "BitBtn_Esci");
    });
    form->Apri("Modifica tabella Materiali", true, true);
    // Counting catches a command that opens nothing, in which case the checks inside the handler
    // would simply not run.
    EXPECT_EQ(aperte, 2);
}

} // namespace
} // namespace bralvo
