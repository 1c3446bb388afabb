// The main window's menu bar, main tool bar and keys, driven on the real
// window: every item reaches its command through the command table, a key
// acts only while its item and the menus above it are enabled, an item whose
// work is not in the program is hidden with its key; and the commands of the
// shell with scripted dialogs: sorting, new tables, cancelled imports, the
// close, folders, remote assistance and the prints of the input tables.
#include "program_start.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include "command_table.h"
#include "availability_window.h"
#include "grid_file.h"
#include "grid_ops.h"
#include "maker_addresses.h"
#include "paths.h"
#include "folders.h"
#include "file_system.h"
#include "settings_files.h"
#include "shell_actions.h"
#include "startup.h"
#include "job_files.h"
#include "working_mode.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;

// Replaces every command by a recorder for the life of the test, with every
// entry hook counted as installed.
class Registratore {
public:
    // The copy is made in the initialiser, before the body touches the table. Each recorder
    // captures this object, so the table must not keep them once it is gone.
    Registratore()
        : m_originali(ComandiFinestra())
    {
        // Values are replaced in place and keys stay, so the iterator remains valid; adding
        // entries could rehash the table and is left to the second loop. A call is logged as
        // "id:tag", for example "Esci1Click:0".
        for (auto it = ComandiFinestra().begin(); it != ComandiFinestra().end(); ++it)
            *it = rComando{[this, id = it.key()](TForm1&, int tag) { chiamate << id + u':' + QString::number(tag); }, {}};
        // Commands of later parts get a recorder too, so each row can be tried.
        for (const rVoceComando& v : TabellaComandi())
            if (*v.Comando && !ComandiFinestra().contains(QString::fromLatin1(v.Comando)))
                ComandiFinestra()[QString::fromLatin1(v.Comando)] = rComando{
                    [this, id = QString::fromLatin1(v.Comando)](TForm1&, int tag) {
                        chiamate << id + u':' + QString::number(tag);
                    },
                    {}};
    }
    // Putting the whole copy back also drops the entries that were added for commands missing from
    // the table, which would otherwise point to a destroyed recorder.
    ~Registratore() { ComandiFinestra() = m_originali; }

    // Calls in the order they happen. Tests compare the whole list, so an extra or doubled call
    // fails just as a missing one does.
    QStringList chiamate;

private:
    QHash<QString, rComando> m_originali;
};

// Shows and enables an action and every menu above it.
void attiva(QAction* a)
{
    // Both states are needed: Qt ignores the shortcut of an action that is hidden or disabled.
    a->setVisible(true);
    a->setEnabled(true);
    // Climbs the parent chain to the top and skips parents that are not menus. An action placed
    // straight on a tool bar therefore gets just its own two states changed.
    for (QObject* o = a->parent(); o; o = o->parent())
        if (auto* m = qobject_cast<QMenu*>(o)) {
            // A menu is switched through the action that stands for it in its parent menu or bar;
            // the shortcuts of the items below depend on that action too.
            m->menuAction()->setVisible(true);
            m->menuAction()->setEnabled(true);
        }
}

// Gives null when the parent is not a menu. The caller uses the result unchecked, so it suits
// items that sit directly in a menu.
QMenu* menuSopra(QAction* a) { return qobject_cast<QMenu*>(a->parent()); }

// Opens a real window for each test and closes it afterwards. Members are destroyed in reverse
// order, so the window goes before the scripted dialogs and the program start it runs on.
class ShellWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here ends SetUp before the window exists. The test body is then skipped, but
        // TearDown still runs with a null window.
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        f = ProgramStart::Avvia();
        // Window shortcuts fire in the active window, so the key tests depend on this activation.
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
    }
    void TearDown() override
    {
        // Skips the close when SetUp failed early and when the test has already closed the window
        // itself.
        if (f && !f->Chiusa())
            ProgramStart::Chiudi(*f);
    }

    ProgramStart p;
    ScriptedDialogs d;
    std::unique_ptr<TForm1> f;
};

// Tries each table row that has a key in three states: all enabled, item disabled, menu disabled.
// Items stay enabled after their turn, so later keys are pressed with the earlier items live and a
// shared key would show up as a clash.
TEST_F(ShellWindowTest, EachKeyReachesItsCommandOnlyWhileItsItemAndMenusAreEnabled)
{
    Registratore r;
    int provati = 0;
    for (const rVoceComando& v : TabellaComandi()) {
        if (!*v.Tasto)
            continue;
        SCOPED_TRACE(v.Nome);
        auto* a = f->findChild<QAction*>(QString::fromLatin1(v.Nome));
        ASSERT_NE(a, nullptr);
        const QKeySequence tasto(QString::fromLatin1(v.Tasto), QKeySequence::PortableText);
        attiva(a);
        r.chiamate.clear();
        QTest::keySequence(f.get(), tasto);
        // A key press is expected with tag 0. Comparing with a list of one also catches a key that
        // reaches two commands.
        EXPECT_EQ(r.chiamate, QStringList{QString::fromLatin1(v.Comando) + QStringLiteral(":0")});

        a->setEnabled(false);
        r.chiamate.clear();
        QTest::keySequence(f.get(), tasto);
        EXPECT_TRUE(r.chiamate.isEmpty()) << "item disabled";

        a->setEnabled(true);
        // The item itself is enabled again here, so the silence that follows can come from its
        // menu alone.
        menuSopra(a)->menuAction()->setEnabled(false);
        r.chiamate.clear();
        QTest::keySequence(f.get(), tasto);
        EXPECT_TRUE(r.chiamate.isEmpty()) << "menu disabled";
        menuSopra(a)->menuAction()->setEnabled(true);
        ++provati;
    }
    // The count shows that the loop did not pass by skipping rows. A key added to or removed from
    // the table changes this number.
    EXPECT_EQ(provati, 19) << "Shift+F12 belongs to one item only";
}

TEST_F(ShellWindowTest, DuringARunF2DoesNothingAndF8Stops)
{
    Registratore r;
    // Both items are switched on before the lock below. In the other order this step would undo
    // the lock and F2 would get through.
    for (const char* n : {"Salva2", "StopOttimizzazione1"})
        attiva(f->findChild<QAction*>(QString::fromLatin1(n)));
    OttimizzazioneInCorso = true;
    AbilitaComandiOttimizzazione(*f, false);
    QTest::keyClick(f.get(), Qt::Key_F2);
    QTest::keyClick(f.get(), Qt::Key_F8);
    // The lock and the flag are undone before TearDown closes the window, because a close during a
    // run waits for that run to end.
    AbilitaComandiOttimizzazione(*f, true);
    OttimizzazioneInCorso = false;
    EXPECT_EQ(r.chiamate, QStringList{QStringLiteral("ToolButton_StopClick:0")});
}

// The item is not forced on here: the window decides from the mode. The recorder comes first
// because it makes the export count as installed; without it the item would stay hidden in both
// modes.
TEST_F(ShellWindowTest, ShiftF12ReachesTheCutOffSawExportOnlyInLinearMode)
{
    Registratore r;
    for (const bool lineare : {false, true}) {
        ImpostaModoBarre(lineare);
        ApplicaParametriInterfaccia(*f);
        r.chiamate.clear();
        QTest::keyClick(f.get(), Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_EQ(r.chiamate, lineare ? QStringList{QStringLiteral("EsportaperCURSAL1Click:0")} : QStringList{})
            << lineare;
    }
    // The mode is global and outlives the window, so it is put back for the tests that follow.
    ImpostaModoBarre(false);
}

TEST_F(ShellWindowTest, EveryMenuItemAndToolButtonReachesItsCommandWithItsTag)
{
    Registratore r;
    for (const rVoceComando& v : TabellaComandi()) {
        if (v.Genere != rVoceComando::Tipo::Voce)
            continue;
        SCOPED_TRACE(v.Nome);
        // Rows of the main tool bar are searched below that bar, so an action found elsewhere in
        // the window does not count. Other rows are searched in the whole window.
        QObject* cerca = v.Dove == rVoceComando::Luogo::BarraPrincipale ? static_cast<QObject*>(f->ToolBar1)
                                                                         : static_cast<QObject*>(f.get());
        auto* a = cerca->findChild<QAction*>(QString::fromLatin1(v.Nome));
        ASSERT_NE(a, nullptr);
        attiva(a);
        r.chiamate.clear();
        a->trigger();
        // The tag comes from the row itself, so commands shared by several items are told apart by
        // the number they receive.
        EXPECT_EQ(r.chiamate, QStringList{QString::fromLatin1(v.Comando) + u':' + QString::number(v.Etichetta)});
    }
}

TEST_F(ShellWindowTest, ItemsOfEmptyHooksAreHiddenAndTheirKeysInert)
{
    // With the hooks empty: the materials, cost, parameters, version and
    // import items are hidden.
    for (const char* n : {"Materiali1", "ToolButton22", "AnalisideiCosti1", "ToolButton78", "DatiSistema1",
                          "ToolButton28", "Versione1", "Importa_pan2", "Importa_ord2", "EsportaperCURSAL1"})
        EXPECT_FALSE(test::child<QAction>(*f, n)->isVisible()) << n;
    ImpostaModoBarre(false);
    QTest::keyClick(f.get(), Qt::Key_F5, Qt::ShiftModifier); // nothing opens, nothing is asked
    EXPECT_TRUE(d.shown().isEmpty());

    // Installed, they show.
    ApriTabellaMateriali = [](const QString&, bool, bool) { return false; };
    // These functions are not called in this test; being non-empty is what makes the items count
    // as installed.
    ApriAnalisiCosti = [] { return false; };
    // Visibility is worked out when the interface settings are applied, so the hooks must be set
    // before this call.
    ApplicaParametriInterfaccia(*f);
    for (const char* n : {"Materiali1", "ToolButton22", "AnalisideiCosti1", "ToolButton78"})
        EXPECT_TRUE(test::child<QAction>(*f, n)->isVisible()) << n;
    ApriTabellaMateriali = {};
    ApriAnalisiCosti = {};
}

TEST_F(ShellWindowTest, CtrlAInsideAnOpenCellEditorStaysInTheEditor)
{
    Registratore r;
    // With the item off, an empty record would prove nothing about the editor.
    attiva(f->findChild<QAction*>(QStringLiteral("TestAutomatico1")));
    auto* editor = new QLineEdit(f->TabSheet1_Dat);
    editor->setText(QStringLiteral("MDF"));
    editor->show();
    editor->setFocus();
    // Starts with nothing selected, so the selection checked below must come from Ctrl+A.
    editor->deselect();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(r.chiamate.isEmpty());
    EXPECT_EQ(editor->selectedText(), "MDF");
    delete editor;
}

// ---- Commands ----

void riga(StringGrid& g, int r, const QStringList& celle)
{
    // Cells start at column 1 and column 0 is left alone. In {"B", "MDF", "2"} the quantity "2"
    // lands in column 3.
    for (int c = 0; c < celle.size(); ++c)
        g.setCell(c + 1, r, celle.at(c));
}

TEST_F(ShellWindowTest, SortingReactivatesRowsWithAQuantityAndKeepsColumnZero)
{
    StringGrid& g = f->StringGrid_pan;
    riga(g, 1, {"B", "MDF", "2", "1000", "500"});
    riga(g, 2, {"A", "MDF", "", "900", "400"});
    riga(g, 3, {"C", "MDF", "1", "800", "300"});
    // Row B has quantity 2 but starts switched off by the asterisk, while row A has no quantity.
    // After the sort A is in row 1 and reads "*1", and B is in row 2 and reads "2": the mark
    // follows the quantity and the number follows the position.
    g.setCell(0, 1, QStringLiteral("*1"));
    g.setCurrent(1, 1);
    PannelliModificati = false;
    EseguiComando(*f, QStringLiteral("Ordina_pan1Click"), 0);
    EXPECT_EQ(g.cell(1, 1), "A");
    EXPECT_EQ(g.cell(1, 2), "B");
    EXPECT_EQ(g.cell(1, 3), "C");
    EXPECT_EQ(g.cell(0, 1), "*1") << "the row without quantity is off";
    EXPECT_EQ(g.cell(0, 2), "2") << "the row with a quantity is on again";
    EXPECT_TRUE(PannelliModificati);
    EseguiComando(*f, QStringLiteral("Ordinadecr_pan1Click"), 0);
    EXPECT_EQ(g.cell(1, 1), "C");
}

TEST_F(ShellWindowTest, ChosenMaterialToOptimiseLeavesOnlyItsOrderRowsActive)
{
    StringGrid& g = f->StringGrid_ord;
    riga(g, 1, {"A", "MDF", "1", "300", "200"});
    riga(g, 2, {"B", "PINO", "2", "400", "200"});
    // The answer is prepared before the trigger, since the dialog opens inside that call. The
    // button is matched by the start of its text, which may go on after the material name.
    test::whenOpen<TFormAttMat>([](TFormAttMat& w) {
        for (QRadioButton* b : w.Voci)
            if (b->text().startsWith(QStringLiteral("PINO")))
                b->setChecked(true);
        w.BitBtn1->click();
    });
    test::child<QAction>(*f, "Scegli2")->trigger();
    EXPECT_TRUE(g.cell(0, 1).startsWith(u'*')) << qPrintable(g.cell(0, 1));
    EXPECT_FALSE(g.cell(0, 2).startsWith(u'*')) << qPrintable(g.cell(0, 2));
    EXPECT_TRUE(CommessaModificata);
}

TEST_F(ShellWindowTest, NewStockListBeginsANewPlanOnlyWithAnEmptyOrder)
{
    riga(f->StringGrid_pan, 1, {"P", "MDF", "2", "1000", "500"});
    // Set to 0 so that the 1 checked at the end is known to come from the command.
    StatoCosti = 0;
    // An empty order: a whole new plan (nothing modified, nothing asked).
    PannelliModificati = false;
    EseguiComando(*f, QStringLiteral("Nuovo_pan1Click"), 0);
    EXPECT_EQ(f->StringGrid_pan.cell(1, 1), "");

    riga(f->StringGrid_pan, 1, {"P", "MDF", "2", "1000", "500"});
    riga(f->StringGrid_ord, 1, {"A", "MDF", "1", "300", "200"});
    // Cleared again so that the second call has no changes to ask about; no question is scripted
    // in this test.
    PannelliModificati = false;
    EseguiComando(*f, QStringLiteral("Nuovo_pan1Click"), 0);
    EXPECT_EQ(f->StringGrid_pan.cell(1, 1), "");
    EXPECT_EQ(f->StringGrid_ord.cell(1, 1), "A") << "only the stock table is cleared";
    EXPECT_EQ(StatoCosti, 1);
}

TEST_F(ShellWindowTest, CancelledImportsGiveTheTableItsNameAndFlagBack)
{
    // A stale "Comm.tmp" that must not come back.
    StringGrid vecchia(7, 10, QStringLiteral("x"));
    // The marker differs from every cell filled in below, so a restore from this old file would
    // show in the comparison.
    vecchia.setCell(1, 1, QStringLiteral("VECCHIO"));
    SalvaGriglia(vecchia, FileTmp(QStringLiteral("Comm.tmp")), 3);
    int importazioni = 0;
    // Returning false plays the cancelled import. The function holds a reference to the local
    // counter, so it is removed before the test ends.
    ImportaDatiTesto = [&](TForm1&, bool, QString&, bool) {
        ++importazioni;
        return false;
    };
    for (const bool commessa : {true, false}) {
        SCOPED_TRACE(commessa);
        StringGrid& g = commessa ? f->StringGrid_ord : f->StringGrid_pan;
        StringGrid& altra = commessa ? f->StringGrid_pan : f->StringGrid_ord;
        riga(altra, 1, {"Z", "MDF", "1", "100", "100"});
        riga(g, 1, {"A", "MDF", "3", "300", "200"});
        riga(g, 2, {"B", "PINO", "1", "400", "200"});
        if (commessa)
            ImpostaFileCommessa(f->Tabelle, p.dati(QStringLiteral("Archivi/Cucina.ord")));
        else
            ImpostaFilePannelli(f->Tabelle, p.dati(QStringLiteral("Archivi/Magazzino.pnl")));
        const QString nome = commessa ? Ultimo.UltimaCommessa : Ultimo.UltimaListaPannelli;
        const QString mostrato = f->Tabelle.Stato(commessa).NomeFile;
        // A reference to the global flag of the table under test, so the check after the command
        // reads the live value.
        bool& flag = commessa ? CommessaModificata : PannelliModificati;
        flag = false;
        const StringGrid prima = g;
        d.expectQuestion(QString(), 2); // the save question of the table being replaced: "No"
        flag = true;
        EseguiComando(*f, commessa ? QStringLiteral("Importa_ord1Click") : QStringLiteral("Importa_pan1Click"), 0);
        // Covers the header row, both filled rows and the empty row 3, so leftovers below the data
        // are found as well.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 7; ++c)
                EXPECT_EQ(g.cell(c, r), prima.cell(c, r)) << c << ',' << r;
        EXPECT_EQ(commessa ? Ultimo.UltimaCommessa : Ultimo.UltimaListaPannelli, nome);
        EXPECT_EQ(f->Tabelle.Stato(commessa).NomeFile, mostrato);
        EXPECT_TRUE(flag);
    }
    // One call for each table shows that both commands got past the save question to the import,
    // and did not leave the table unchanged by stopping early.
    EXPECT_EQ(importazioni, 2);
    ImportaDatiTesto = {};
}

TEST_F(ShellWindowTest, ExitWithAModifiedPlanAsksAndAnnullaKeepsTheProgramOpen)
{
    CommessaModificata = true;
    // Answer 0 cancels, while answer 2 further down means "No".
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 0);
    EseguiComando(*f, QStringLiteral("Esci1Click"), 0);
    // Lets a close that was merely postponed happen now, so the checks below would notice it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->Chiusa());
    EXPECT_FALSE(ChiusuraInCorso);
    EXPECT_FALSE(StopOttimizzazione);
    // Still usable: the next exit with the answer "No" closes.
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
    EseguiComando(*f, QStringLiteral("Esci1Click"), 0);
    EXPECT_TRUE(f->Chiusa());
}

TEST_F(ShellWindowTest, AClosedTheProgramMakesItselfAsksNothing)
{
    // The order is marked as modified because an ordinary exit would then ask to save.
    CommessaModificata = true;
    ChiudiSenzaDomande(*f);
    EXPECT_TRUE(f->Chiusa());
    EXPECT_TRUE(d.shown().isEmpty());
}

TEST_F(ShellWindowTest, FolderItemsHandTheExpandedFolderToTheShell)
{
    const QString archivi = findExistingPath(EspandiPercorso(Cartelle.Archivi));
    // The expected folders are listed in the same order as the items triggered below.
    d.expectExploreFolder(archivi).expectExploreFolder(QStringLiteral("Pdf")).expectExploreFolder(QStringLiteral("Dxf"))
        .expectExploreFolder(QStringLiteral("Export"));
    for (const char* n : {"ApriCartelladiLavoro1", "ApriCartellaPdf1", "DisegniDXF1", "FileEsportati1"})
        test::child<QAction>(*f, n)->trigger();
    EXPECT_FALSE(d.shown().first().contains(QStringLiteral("/.")));
    EXPECT_TRUE(d.allAnswered());
}

TEST_F(ShellWindowTest, RemoteAssistanceStartsTheProgramOrOpensTheDownloadPage)
{
    IndirizziProduttore().DownloadTeleassistenza = QStringLiteral("https://example.invalid/assist");
    d.expectWebPage(QStringLiteral("https://example.invalid/assist"));
    test::child<QAction>(*f, "AvviasoftwareperTeleassistenza1")->trigger();
    // The file appears between the two triggers, so the same item first finds no program and opens
    // the page, then finds it and starts it. The content does not matter to the test.
    p.home().writeBytes(QStringLiteral("Help/TeleAssistenza"), "x");
    d.expectStartProgram(QStringLiteral("Help/TeleAssistenza|") + findExistingPath(Cartelle.Programma));
    test::child<QAction>(*f, "AvviasoftwareperTeleassistenza1")->trigger();
    EXPECT_TRUE(d.allAnswered());
    // The addresses are global, so the test address is removed again.
    IndirizziProduttore() = {};
}

TEST_F(ShellWindowTest, InputTablePrintsUseSlotsThreeAndFour)
{
    struct Stampa {
        int slot;
        QString titolo, note;
        InsiemeColonne a, b, c;
        int ultimaColonna;
    };
    std::vector<Stampa> stampe;
    // Stands in for the printing and keeps the arguments to be checked. It writes to a local list,
    // so it is cleared once both prints are done.
    StampaGriglia = [&](const StringGrid&, int slot, const QString& note, const QString& titolo, QString&, bool,
                        const InsiemeColonne& a, const InsiemeColonne& b, const InsiemeColonne& c, int, int, int,
                        int ultimaColonna) { stampe.push_back({slot, titolo, note, a, b, c, ultimaColonna}); };
    ApplicaParametriInterfaccia(*f);
    riga(f->StringGrid_pan, 1, {"P", "MDF", "2", "1000", "500"});
    riga(f->StringGrid_ord, 1, {"A", "MDF", "1", "300", "200"});
    f->Tabelle.Pan.NomeFile = QStringLiteral("Magazzino");
    f->Tabelle.Ord.NomeFile = QStringLiteral("Cucina");
    test::child<QAction>(*f, "Stampa_pan2")->trigger();
    test::child<QAction>(*f, "Stampa_ord2")->trigger();
    StampaGriglia = {};
    // Stops the test here if a print is missing, because the lines below index both entries.
    ASSERT_EQ(stampe.size(), 2u);
    const rColonneGriglie& c = ColonneGriglie;
    EXPECT_EQ(stampe[0].slot, 3);
    EXPECT_EQ(stampe[0].titolo, "Elenco Pannelli: Magazzino");
    EXPECT_EQ(stampe[0].a, (InsiemeColonne{0, 2, c.ColPanPr}));
    EXPECT_EQ(stampe[0].b, (InsiemeColonne{3, 4, c.ColPanMisura2}));
    EXPECT_EQ(stampe[0].c, (InsiemeColonne{1, 2, c.ColPanNote}));
    EXPECT_EQ(stampe[1].slot, 4);
    EXPECT_TRUE(stampe[1].titolo.contains(QStringLiteral("Cucina"))) << qPrintable(stampe[1].titolo);
    EXPECT_EQ(stampe[1].a, (InsiemeColonne{0, 2, c.ColOrdRot}));
    EXPECT_EQ(stampe[1].b, (InsiemeColonne{3, 4, c.ColOrdMisura2}));
    EXPECT_EQ(stampe[1].c, (InsiemeColonne{1, c.ColOrdNote}));
    // Columns count from 0, so the last one is NumColOrd - 1 and this limit stops one before it.
    // With 12 columns, numbered 0 to 11, printing would end at 10.
    EXPECT_EQ(stampe[1].ultimaColonna, c.NumColOrd - 2) << "the colour column is not printed";
}

TEST_F(ShellWindowTest, TheMenusOfTheMenuBarInOrder)
{
    QStringList menu;
    // Each entry of the bar must open a menu, since its menu is used without a check.
    for (QAction* a : f->menuBar()->actions())
        menu << a->menu()->objectName();
    EXPECT_EQ(menu, (QStringList{"File1", "Ottimizza1", "Pannelli_pan2", "Commessa1", "Progetto1", "Utilit1", "Help1",
                                 "Assistenza1"}));
    // "Apri ed aggiungi" and the multiple order open are in the table menus
    // only.
    auto* file = test::child<QMenu>(*f, "File1");
    // The search goes through submenus too, so the item is absent at every depth of this menu.
    EXPECT_EQ(file->findChild<QAction*>(QStringLiteral("Apriconselezionemultipla1")), nullptr);
    EXPECT_NE(test::child<QMenu>(*f, "Commessa1")->findChild<QAction*>(QStringLiteral("Apriconselezionemultipla1")),
              nullptr);
    EXPECT_EQ(test::child<QMenu>(*f, "Progetto1")->findChild<QAction*>(QStringLiteral("SalvaComeTagli")), nullptr);
}

} // namespace
} // namespace bralvo
