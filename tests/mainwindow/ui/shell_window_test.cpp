// The main window's menu bar, main tool bar and keys, driven on the real
// window: every item reaches its command through the command table, a key
// acts only while its item and the menus above it are enabled, an item whose
// work is not in the program is hidden with its key; and the commands of the
// shell with scripted dialogs: sorting, new tables, cancelled imports, the
// close, folders, remote assistance and the prints of the input tables.
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "cutting/run_control.h"
#include "cutting/standard_placement.h"
#include "cutting/ui/availability_window.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/maker_addresses.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/job_files.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/shell_actions.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/table_events.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/window_captions.h"
#include "materials/materials_table.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QDialog>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;

// Replaces every command by a recorder for the life of the test, with every
// entry hook counted as installed.
class Registratore {
public:
    // The copy is taken in the initializer list, before the body overwrites anything, so the
    // destructor can put the real entries back whole.
    Registratore()
        : m_originali(ComandiFinestra())
    {
        // This loop replaces values under existing keys, so its iterator stays valid; new keys are
        // added in the second loop. Each lambda keeps this and its own copy of the key, so the
        // recorder must stay where it was built until the destructor has run. A call is noted as
        // id and tag, for example "ToolButton_StopClick:0".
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
    // Assigning the whole table also drops the keys the constructor added. A test holds its
    // recorder as a local, so this runs before TearDown closes the window, even when a failed
    // ASSERT leaves the test early.
    ~Registratore() { ComandiFinestra() = m_originali; }

    // The calls in the order they came in. The tests clear it before a step and then compare the
    // whole list, so a command that ran twice fails as much as one that did not run.
    QStringList chiamate;

private:
    QHash<QString, rComando> m_originali;
};

// Shows and enables an action and every menu above it.
void attiva(QAction* a)
{
    // The walk follows the QObject parents, not the places where the action is displayed, and
    // passes over parents that are not menus. Nothing is put back: the item and its menus stay on
    // until something in the window changes them again.
    a->setVisible(true);
    a->setEnabled(true);
    for (QObject* o = a->parent(); o; o = o->parent())
        if (auto* m = qobject_cast<QMenu*>(o)) {
            // A menu is shown or greyed in its parent through its menuAction. The visibility of
            // the QMenu itself means something else, namely that the menu is open on the screen.
            m->menuAction()->setVisible(true);
            m->menuAction()->setEnabled(true);
        }
}

// Gives null when the direct parent is not a menu. The key test uses the result without a check,
// so this suits only actions owned directly by a menu.
QMenu* menuSopra(QAction* a) { return qobject_cast<QMenu*>(a->parent()); }

// Each test gets a fresh start, script and window, but the hooks and settings the tests touch are
// globals that outlive the fixture. Several hook lambdas hold references to locals of their test,
// so a test that fills a hook has to empty it again before its locals go.
class ShellWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The preparation has to come before the start, which would otherwise stop at questions no
        // test has scripted. When this ASSERT fails the test body is skipped and f stays null,
        // which is why TearDown checks it.
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        f = ProgramStart::Avvia();
        // Qt matches a window's shortcuts only while that window is the active one. Without these
        // two calls the simulated keys could reach the window and still trigger no action.
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
    }
    void TearDown() override
    {
        // Some tests close the window themselves, for instance through the exit command; Chiusa
        // keeps those from being closed a second time here.
        if (f && !f->Chiusa())
            ProgramStart::Chiudi(*f);
    }

    // The order of these three members matters. They are destroyed in reverse, so the window goes
    // first, then the scripted dialogs, then the start. The dialogs are also built before SetUp
    // runs, so they are there when the program starts.
    ProgramStart p;
    ScriptedDialogs d;
    std::unique_ptr<TForm1> f;
};

TEST_F(ShellWindowTest, EachKeyReachesItsCommandOnlyWhileItsItemAndMenusAreEnabled)
{
    Registratore r;
    // Counts the rows really tried, so that a filter matching nothing cannot pass as a success.
    int provati = 0;
    for (const rVoceComando& v : TabellaComandi()) {
        // The texts of a row are C strings that must be empty, not null, when unused: the first
        // character is read to tell whether there is a key. Rows outside the main menu are left
        // out, since the steps below need an item with a menu above it.
        if (!*v.Tasto || v.Dove != rVoceComando::Luogo::MenuPrincipale)
            continue;
        SCOPED_TRACE(v.Nome);
        auto* a = f->findChild<QAction*>(QString::fromLatin1(v.Nome));
        ASSERT_NE(a, nullptr);
        // PortableText reads the table's key names in the form that does not depend on the
        // platform or the language, so the same row gives the same key everywhere.
        const QKeySequence tasto(QString::fromLatin1(v.Tasto), QKeySequence::PortableText);
        attiva(a);
        r.chiamate.clear();
        QTest::keySequence(f.get(), tasto);
        // A key is expected to arrive with tag 0 for each of these rows. The tag a row carries for
        // clicks is checked by the test of the menu items and tool buttons.
        EXPECT_EQ(r.chiamate, QStringList{QString::fromLatin1(v.Comando) + QStringLiteral(":0")});

        a->setEnabled(false);
        r.chiamate.clear();
        QTest::keySequence(f.get(), tasto);
        EXPECT_TRUE(r.chiamate.isEmpty()) << "item disabled";

        a->setEnabled(true);
        // The item itself was enabled again one line earlier, so a key that stays silent now can
        // only be held back by the disabled menu.
        menuSopra(a)->menuAction()->setEnabled(false);
        r.chiamate.clear();
        QTest::keySequence(f.get(), tasto);
        EXPECT_TRUE(r.chiamate.isEmpty()) << "menu disabled";
        menuSopra(a)->menuAction()->setEnabled(true);
        ++provati;
    }
    // The number of main menu rows with a key. Adding or removing such a row in the command table
    // means changing this number too.
    EXPECT_EQ(provati, 19) << "Shift+F12 belongs to one item only";
}

TEST_F(ShellWindowTest, DuringARunF2DoesNothingAndF8Stops)
{
    Registratore r;
    // Both items are made active first, so that the silence of F2 comes from the switch to the
    // running state and not from an item that was off or hidden beforehand.
    for (const char* n : {"Salva2", "StopOttimizzazione1"})
        attiva(f->findChild<QAction*>(QString::fromLatin1(n)));
    // The state of a run is made by hand, without starting one: the flag is raised and the
    // commands are switched off. Both are undone before the check, so the window is later closed
    // with no run in progress.
    OttimizzazioneInCorso = true;
    AbilitaComandiOttimizzazione(*f, false);
    QTest::keyClick(f.get(), Qt::Key_F2);
    QTest::keyClick(f.get(), Qt::Key_F8);
    AbilitaComandiOttimizzazione(*f, true);
    OttimizzazioneInCorso = false;
    // One comparison covers both keys. Had F2 got through, its call would stand in the list before
    // the stop.
    EXPECT_EQ(r.chiamate, QStringList{QStringLiteral("ToolButton_StopClick:0")});
}

TEST_F(ShellWindowTest, ShiftF12ReachesTheCutOffSawExportOnlyInLinearMode)
{
    // The recorder gives the export a command entry that counts as installed, so the working mode
    // is the one thing that differs between the two passes.
    Registratore r;
    for (const bool lineare : {false, true}) {
        // Setting the mode alone does not bring the window into line; the call after it applies
        // the mode to the items, and the key is pressed only then.
        ImpostaModoBarre(lineare);
        ApplicaParametriInterfaccia(*f);
        r.chiamate.clear();
        QTest::keyClick(f.get(), Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_EQ(r.chiamate, lineare ? QStringList{QStringLiteral("EsportaperCURSAL1Click:0")} : QStringList{})
            << lineare;
    }
    // The mode is a global, so it goes back to rectangular for the tests that follow in the same
    // process.
    ImpostaModoBarre(false);
}

// Every row of the command table: the menu items and pop-up items of every
// menu, the buttons of the five tool bars and beside the plan table, and the
// drop-down buttons with their pop-ups.
TEST_F(ShellWindowTest, EveryMenuItemAndToolButtonReachesItsCommandWithItsTag)
{
    Registratore r;
    for (const rVoceComando& v : TabellaComandi()) {
        // Only items and drop-down buttons are tried; rows of other kinds have nothing here to
        // click or trigger.
        if (v.Genere != rVoceComando::Tipo::Voce && v.Genere != rVoceComando::Tipo::Tendina)
            continue;
        SCOPED_TRACE(v.Nome);
        // findChild returns the first object of the given name. Rows of the main tool bar are
        // looked for below ToolBar1 itself, so that an action of the same name elsewhere in the
        // window cannot be taken for them.
        QObject* cerca = v.Dove == rVoceComando::Luogo::BarraPrincipale ? static_cast<QObject*>(f->ToolBar1)
                                                                         : static_cast<QObject*>(f.get());
        auto* a = cerca->findChild<QAction*>(QString::fromLatin1(v.Nome));
        ASSERT_NE(a, nullptr);
        // For a drop-down row the Comando text is not a command but the object name of the pop-up
        // menu, as the lookup below shows. Such a row is therefore checked by its menu and its
        // popup mode and leaves the loop before the recorder is used.
        if (v.Genere == rVoceComando::Tipo::Tendina) {
            // A drop-down button opens its pop-up under it.
            auto* barra = qobject_cast<QToolBar*>(a->parent());
            ASSERT_NE(barra, nullptr);
            auto* pulsante = qobject_cast<QToolButton*>(barra->widgetForAction(a));
            ASSERT_NE(pulsante, nullptr);
            EXPECT_EQ(pulsante->defaultAction()->menu(), test::child<QMenu>(*f, v.Comando));
            EXPECT_EQ(pulsante->popupMode(), QToolButton::InstantPopup);
            continue;
        }
        attiva(a);
        r.chiamate.clear();
        // A tool button is clicked as the user does; an item triggered.
        auto* barra = qobject_cast<QToolBar*>(a->parent());
        // barra is null when the action belongs to a menu, and widgetForAction may give something
        // other than a tool button. Both cases fall through to trigger.
        if (auto* pulsante = barra ? qobject_cast<QToolButton*>(barra->widgetForAction(a)) : nullptr)
            pulsante->click();
        else
            a->trigger();
        // An item that only shows a value runs nothing.
        const QStringList attese = *v.Comando ? QStringList{QString::fromLatin1(v.Comando) + u':'
                                                            + QString::number(v.Etichetta)}
                                              : QStringList{};
        // The whole list is compared, so an action connected twice, which would note its call
        // twice, fails here as well as one with the wrong tag.
        EXPECT_EQ(r.chiamate, attese);
    }
}

TEST_F(ShellWindowTest, ItemsOfEmptyHooksAreHiddenAndTheirKeysInert)
{
    // With the hooks empty: the materials, cost, parameters, version and
    // import items are hidden.
    for (const char* n : {"Materiali1", "ToolButton22", "AnalisideiCosti1", "ToolButton78", "DatiSistema1",
                          "ToolButton28", "Versione1", "Importa_pan2", "Importa_ord2", "EsportaperCURSAL1",
                          "CartelladiLavoro1", "Info1", "AssistenzaTelefonica1", "VisualizzaiTerminidiLicenza1"})
        EXPECT_FALSE(test::child<QAction>(*f, n)->isVisible()) << n;
    // The mode is set explicitly before the key is pressed, so the result does not hang on what an
    // earlier test left behind.
    ImpostaModoBarre(false);
    QTest::keyClick(f.get(), Qt::Key_F5, Qt::ShiftModifier); // nothing opens, nothing is asked
    EXPECT_TRUE(d.shown().isEmpty());

    // Installed, they show.
    ApriTabellaMateriali = [](const QString&, bool, bool) { return false; };
    // The stubs only have to be there: a filled hook is what lets the items appear, and neither of
    // them is called in this test.
    ApriAnalisiCosti = [] { return false; };
    // Filling a hook changes nothing on the screen by itself. The items follow only when the
    // interface settings are applied again, so this call has to come after the assignments.
    ApplicaParametriInterfaccia(*f);
    for (const char* n : {"Materiali1", "ToolButton22", "AnalisideiCosti1", "ToolButton78"})
        EXPECT_TRUE(test::child<QAction>(*f, n)->isVisible()) << n;
    ApriTabellaMateriali = {};
    ApriAnalisiCosti = {};
}

TEST_F(ShellWindowTest, TheTakeOverOfEarlierVersionsShowsOnceInstalled)
{
    // The same action is used before and after the hook is filled, so applying the settings must
    // change the existing item and not build a new one in its place.
    auto* voce = test::child<QAction>(*f, "ImportaDatidallaVersionePrecedente1");
    EXPECT_FALSE(voce->isVisible());
    int aperte = 0;
    // The lambda holds a reference to the local counter, which is why the hook is emptied again at
    // the end of the test.
    ImportaVersionePrecedente = [&aperte] { ++aperte; };
    ApplicaParametriInterfaccia(*f);
    EXPECT_TRUE(voce->isVisible());
    voce->trigger();
    EXPECT_EQ(aperte, 1);
    ImportaVersionePrecedente = {};
}

TEST_F(ShellWindowTest, ChangedWorkingFoldersReloadTheMaterialsTableAndInformationItemsShowTheirTopic)
{
    QStringList mostrate;
    // This first stub is there to make the folder item visible when the settings are applied. It
    // is replaced further down, before the item is triggered, so its body does not run.
    ScegliCartelleLavoro = [] {
        Cartelle.Archivi = QStringLiteral(".NuovoArchivio");
        return true;
    };
    MostraInformazioni = [&](int argomento, const QString& mancante, const QString&, const QString& testo,
                             bool collegamenti) {
        // Each call becomes topic, missing-file message, text and links flag, joined by bars. The
        // information item, for example, gives "3|File "Assistenza Telefonica" non trovato||L": no
        // text, links on. The unnamed third argument is not recorded.
        mostrate << QString::number(argomento) + u'|' + mancante + u'|' + testo + u'|' + (collegamenti ? "L" : "-");
    };
    ApplicaParametriInterfaccia(*f);
    for (const char* n : {"CartelladiLavoro1", "Info1", "AssistenzaTelefonica1", "VisualizzaiTerminidiLicenza1"})
        EXPECT_TRUE(test::child<QAction>(*f, n)->isVisible()) << n;

    // The dialog reads the general settings again: the size columns are
    // named by them.
    const rCartelle prima = Cartelle;
    // Both copies must be taken before the item is triggered, since the stub writes straight into
    // the two globals. They are put back whole afterwards.
    const rDirLavoro dirPrima = DirLavoro;
    ScegliCartelleLavoro = [] {
        Cartelle.Archivi = QStringLiteral(".NuovoArchivio");
        DirLavoro.ColonneInvertite = true;
        return true;
    };
    test::child<QAction>(*f, "CartelladiLavoro1")->trigger();
    // The materials file can name the new folder only if the table was loaded again after the
    // dialog returned true; the stub itself changes nothing but the settings.
    EXPECT_TRUE(TabellaMateriali.FileMateriali.contains(QStringLiteral("NuovoArchivio")))
        << TabellaMateriali.FileMateriali.toStdString();
    // Row 0 holds the headings. With ColonneInvertite on, column 4 of both input tables must bear
    // the height's name, which shows that the headings were written again too.
    for (const StringGrid* g : {&f->StringGrid_pan, &f->StringGrid_ord})
        EXPECT_EQ(g->cell(4, 0), "Altezza");
    Cartelle = prima;
    DirLavoro = dirPrima;

    for (const char* n : {"Info1", "ComedisinstallareilProgramma1", "ComeutilizzarlosuunachiavettaUSB1",
                          "VisualizzaiTerminidiLicenza1"})
        test::child<QAction>(*f, n)->trigger();
    EXPECT_EQ(mostrate, (QStringList{"3|File \"Assistenza Telefonica\" non trovato||L",
                                     "7|File \"Come disinstallare\" non trovato||-",
                                     "8|File \"Come utilizzarlo su una chiavetta USB\" non trovato||-",
                                     "9|Termini di Licenza||-"}));
    ScegliCartelleLavoro = {};
    MostraInformazioni = {};
    // Cartelle has its old value again, but the materials table still points into the folder the
    // stub chose. It is loaded once more so that the following tests find it in the usual place.
    CaricaTabellaMateriali();
}

TEST_F(ShellWindowTest, CtrlAInsideAnOpenCellEditorStaysInTheEditor)
{
    Registratore r;
    // The item is switched on first, so that an empty list at the end means the editor kept the
    // key, and not that the item could not have taken it anyway.
    attiva(f->findChild<QAction*>(QStringLiteral("TestAutomatico1")));
    // A plain line edit on the data page plays the part of an open cell editor.
    auto* editor = new QLineEdit(f->TabSheet1_Dat);
    editor->setText(QStringLiteral("MDF"));
    editor->show();
    editor->setFocus();
    // Starting with nothing selected makes the last check mean something: the whole text can be
    // selected at the end only because Ctrl+A reached the editor.
    editor->deselect();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(r.chiamate.isEmpty());
    EXPECT_EQ(editor->selectedText(), "MDF");
    delete editor;
}

// Each parameters command refreshes what its settings show: the program
// parameters name the size columns; the general settings lay out the result
// tables and the drawing options again.
TEST_F(ShellWindowTest, EachParametersCommandRefreshesWhatItsSettingsShow)
{
    std::vector<int> gruppi;
    // The stub stands in for the parameters dialog: it notes which group was asked for and changes
    // settings as a user would. Group 3 changes nothing and is only checked for being opened.
    ApriParametri = [&gruppi](int gruppo) {
        gruppi.push_back(gruppo);
        if (gruppo == 1)
            Parametri.VenaturaLarghezza = true;
        if (gruppo == 2) {
            // The option is flipped instead of set, so the number of result columns has to change
            // whatever its value was before.
            DirLavoro.InformazioniAggiuntive = !DirLavoro.InformazioniAggiuntive;
            DirLavoro.OrdineTagli = 1;
        }
    };
    const rDirLavoro dirPrima = DirLavoro;
    ImpostaModoBarre(false);

    EseguiComando(*f, QStringLiteral("DatiSistema1Click"), 0);
    for (const StringGrid* g : {&f->StringGrid_pan, &f->StringGrid_ord})
        EXPECT_EQ(g->cell(4, 0), "Largh.(V)");

    // The cut numbering box is hidden by hand after the cuts are ticked, so that finding it shown
    // afterwards is the work of the command.
    f->VistaRis->CheckBox_VisTgl->setChecked(true);
    f->VistaRis->CheckBox_NumVisTgl->hide();
    const int colonnePrima = Risultati.Totali.colCount();
    EseguiComando(*f, QStringLiteral("Generali1Click"), 0);
    // Two things are checked: the count differs from the old one, and both result tables agree
    // with the layout in ColonneGriglie. A layout worked out anew but not applied to the grids
    // would fail.
    EXPECT_NE(Risultati.Totali.colCount(), colonnePrima);
    EXPECT_EQ(Risultati.Totali.colCount(), ColonneGriglie.NumColRis);
    EXPECT_EQ(Risultati.Tagli.colCount(), ColonneGriglie.NumColRis);
    EXPECT_FALSE(f->VistaRis->CheckBox_NumVisTgl->isHidden()) << "the cut numbering is offered at once";

    EseguiComando(*f, QStringLiteral("Utente1Click"), 0);
    EXPECT_EQ(gruppi, (std::vector<int>{1, 2, 3}));
    ApriParametri = {};
    DirLavoro = dirPrima;
    Parametri.VenaturaLarghezza = false;
    // The layout is worked out from the settings, so it has to be computed again after they are
    // put back; otherwise the next test would begin with the columns of the changed settings.
    ImpostaColonneGriglie();
}

// The captions composed with the current column follow a change of mode:
// back in rectangular mode no command names the linear reference column.
TEST_F(ShellWindowTest, CommandsNamingTheCurrentColumnFollowAModeSwitch)
{
    Parametri.GestioneBordatura = true;
    for (const bool lineare : {true, false}) {
        ImpostaModoBarre(lineare);
        // The setting is saved once in each mode, so that parameters read again during the switch
        // still have GestioneBordatura on.
        ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
    }
    ImpostaModoBarre(false);
    // A click on the material column first.
    f->StringGrid_ord.setCurrent(2, 1);
    // setCurrent only moves the position in the grid. The captions are composed by the click
    // handler, so the test calls it itself.
    StringGrid_ordClick(f->Tabelle);
    EXPECT_EQ(test::child<QAction>(*f, "Ordina_ord2")->text(), "Ordina (Materiale)");
    for (const int pagina : {PaginaLineare, PaginaRettangolare}) {
        SCOPED_TRACE(pagina);
        // The answer to the mode question has to be in the script before the command runs, as the
        // command asks while it is being executed. The first pass goes to linear mode, the second
        // comes back.
        d.expectMode(pagina, true);
        EseguiComando(*f, QStringLiteral("OttLineareRettangolare1Click"), 0);
        ASSERT_EQ(ModoBarre, pagina == PaginaLineare);
        const StringGrid& g = f->StringGrid_ord;
        // The heading is read after the switch, at whatever column the grid then stands on. The
        // captions must agree with it, and the test does not have to know where the position went.
        const QString titolo = g.cell(g.col(), 0);
        // The two sorts name the column, and the descending one says so.
        for (const char* n : {"Ordina_ord2", "Ordina_ord1"})
            EXPECT_EQ(test::child<QAction>(*f, n)->text(), QStringLiteral("Ordina (") + titolo + u')') << n;
        for (const char* n : {"Ordinadecr_ord2", "Ordinadecr_ord1"})
            EXPECT_EQ(test::child<QAction>(*f, n)->text(), QStringLiteral("Ordina decrescente (") + titolo + u')')
                << n;
        EXPECT_EQ(test::child<QAction>(*f, "Modificarapidadati_ord2")->text(),
                  QStringLiteral("Modifica rapida (") + titolo + u')');
        if (!ModoBarre)
            for (QAction* a : test::child<QMenu>(*f, "Commessa1")->actions())
                EXPECT_FALSE(a->text().contains(QStringLiteral("45°"))) << a->objectName().toStdString();
    }
}

// Over the Totali page's title line and the totals line of the results, the
// stock table's pane shows its general help, as over the stock table's own
// title bar.
TEST_F(ShellWindowTest, HoveringTheTitleLinesShowsTheStockTablesGeneralHelp)
{
    Parametri.HelpCampi = true;
    ModoManutenzione = true; // the pane names the page it would show
    const QString generale = FileArgomentoHelp(BaseHelpPannelli(0), 0);
    for (QWidget* w : {static_cast<QWidget*>(f->Label25), static_cast<QWidget*>(f->VistaRis->Label26)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // The pane is first put on the help of column 3 and checked to differ from the general
        // text. Without this the hover could do nothing and the comparison below would still hold.
        HelpColonnaPannelli(f->Tabelle, 3);
        ASSERT_NE(f->Tabelle.Pan.Pannello.Testo, generale);
        // The move is built by hand with no button down, as in plain hovering. sendEvent delivers
        // it before returning, so the pane can be read straight after.
        QMouseEvent movimento(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &movimento);
        EXPECT_EQ(f->Tabelle.Pan.Pannello.Testo, generale);
        // Without mouse tracking Qt reports moves only while a button is held. The event sent
        // above would still arrive, but a user's hover would not, so the property is checked
        // separately.
        EXPECT_TRUE(w->hasMouseTracking());
    }
    ModoManutenzione = false;
    Parametri.HelpCampi = false;
}

// ---- Commands ----
// ---- Commands ----

void riga(StringGrid& g, int r, const QStringList& celle)
{
    // The first text goes into column 1: {"A", "MDF"} fills columns 1 and 2. Column 0, with the
    // row number and the star of a switched-off row, is left alone, and so are the cells beyond
    // the end of the list.
    for (int c = 0; c < celle.size(); ++c)
        g.setCell(c + 1, r, celle.at(c));
}

TEST_F(ShellWindowTest, SortingReactivatesRowsWithAQuantityAndKeepsColumnZero)
{
    StringGrid& g = f->StringGrid_pan;
    riga(g, 1, {"B", "MDF", "2", "1000", "500"});
    riga(g, 2, {"A", "MDF", "", "900", "400"});
    riga(g, 3, {"C", "MDF", "1", "800", "300"});
    // The star marks row 1, with B in it, as switched off, although B has a quantity of 2. The row
    // of A is the one without a quantity.
    g.setCell(0, 1, QStringLiteral("*1"));
    g.setCurrent(1, 1);
    PannelliModificati = false;
    // By column 1 the rows B, A, C become A, B, C. Row 1 now holds A without a quantity and must
    // read "*1"; row 2 holds B with quantity 2 and must read "2". The numbers stay with their
    // places while the star follows the quantity.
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
    // The reaction is set up before the item is triggered, since the choice window waits for its
    // answer inside that call. The button is looked up by the beginning of its text, so anything
    // after the material's name does not matter.
    test::whenOpen<TFormAttMat>([](TFormAttMat& w) {
        for (QRadioButton* b : w.Voci)
            if (b->text().startsWith(QStringLiteral("PINO")))
                b->setChecked(true);
        w.BitBtn1->click();
    });
    StringGrid_ordClick(f->Tabelle); // the user's click enables the order's commands
    test::child<QAction>(*f, "Scegli2")->trigger();
    // Row 1 is MDF and gets the star; row 2 is PINO, the chosen material, and stays active. The
    // order counts as modified because the marks in column 0 are part of it.
    EXPECT_TRUE(g.cell(0, 1).startsWith(u'*')) << qPrintable(g.cell(0, 1));
    EXPECT_FALSE(g.cell(0, 2).startsWith(u'*')) << qPrintable(g.cell(0, 2));
    EXPECT_TRUE(CommessaModificata);
}

TEST_F(ShellWindowTest, NewStockListBeginsANewPlanOnlyWithAnEmptyOrder)
{
    riga(f->StringGrid_pan, 1, {"P", "MDF", "2", "1000", "500"});
    // Zeroed so that the 1 expected at the end has to come from the commands run here.
    StatoCosti = 0;
    // An empty order: a whole new plan (nothing modified, nothing asked).
    PannelliModificati = false;
    EseguiComando(*f, QStringLiteral("Nuovo_pan1Click"), 0);
    EXPECT_EQ(f->StringGrid_pan.cell(1, 1), "");

    riga(f->StringGrid_pan, 1, {"P", "MDF", "2", "1000", "500"});
    riga(f->StringGrid_ord, 1, {"A", "MDF", "1", "300", "200"});
    // With the flag down the command has no reason to ask about saving, and no answer is scripted
    // for such a question.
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
    vecchia.setCell(1, 1, QStringLiteral("VECCHIO"));
    // The old grid is saved under the temporary name before the imports. If a cancelled import
    // took its rows back from that file without writing it first, "VECCHIO" would appear in the
    // order and the cell comparison would fail.
    SalvaGriglia(vecchia, FileTmp(QStringLiteral("Comm.tmp")), 3);
    int importazioni = 0;
    // Returning false is how the stub reports a cancelled import. The counter proves that the
    // command got as far as the import in both passes and did not turn back at the save question.
    ImportaDatiTesto = [&](StringGrid&, QString&, bool) {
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
        // The table is given a file name first, so that there is a name in the recent settings and
        // one shown in the window that the cancel must give back.
        if (commessa)
            ImpostaFileCommessa(f->Tabelle, p.dati(QStringLiteral("Archivi/Cucina.ord")));
        else
            ImpostaFilePannelli(f->Tabelle, p.dati(QStringLiteral("Archivi/Magazzino.pnl")));
        const QString nome = commessa ? Ultimo.UltimaCommessa : Ultimo.UltimaListaPannelli;
        const QString mostrato = f->Tabelle.Stato(commessa).NomeFile;
        bool& flag = commessa ? CommessaModificata : PannelliModificati;
        flag = false;
        // A copy of the grid, not a reference, since g itself goes through the import and is
        // compared with it afterwards.
        const StringGrid prima = g;
        d.expectQuestion(QString(), 2); // the save question of the table being replaced: "No"
        // The raised flag does two jobs: it brings up the save question scripted above, and it is
        // the value that must be there again after the cancel.
        flag = true;
        EseguiComando(*f, commessa ? QStringLiteral("Importa_ord1Click") : QStringLiteral("Importa_pan1Click"), 0);
        // Row 0 and column 0 are compared too, so lost headings or row marks count as a change and
        // not only lost data.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 7; ++c)
                EXPECT_EQ(g.cell(c, r), prima.cell(c, r)) << c << ',' << r;
        EXPECT_EQ(commessa ? Ultimo.UltimaCommessa : Ultimo.UltimaListaPannelli, nome);
        EXPECT_EQ(f->Tabelle.Stato(commessa).NomeFile, mostrato);
        EXPECT_TRUE(flag);
    }
    EXPECT_EQ(importazioni, 2);
    ImportaDatiTesto = {};
}

TEST_F(ShellWindowTest, ExitWithAModifiedPlanAsksAndAnnullaKeepsTheProgramOpen)
{
    CommessaModificata = true;
    // The last argument is the answer: 0 stands for Annulla here and 2, further down, for No.
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 0);
    EseguiComando(*f, QStringLiteral("Esci1Click"), 0);
    // Pending events are handled before the checks, so that a close that was only queued would
    // show now.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->Chiusa());
    // A cancelled exit must leave no trace of itself: neither the closing flag nor the stop of the
    // optimisation may remain set while the program goes on.
    EXPECT_FALSE(ChiusuraInCorso);
    EXPECT_FALSE(StopOttimizzazione);
    // Still usable: the next exit with the answer "No" closes.
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
    EseguiComando(*f, QStringLiteral("Esci1Click"), 0);
    EXPECT_TRUE(f->Chiusa());
}

TEST_F(ShellWindowTest, AClosedTheProgramMakesItselfAsksNothing)
{
    // The flag makes the order look unsaved, the state in which the exit command does ask. The
    // empty list of dialogs thus shows that this way of closing passes the question by.
    CommessaModificata = true;
    ChiudiSenzaDomande(*f);
    EXPECT_TRUE(f->Chiusa());
    EXPECT_TRUE(d.shown().isEmpty());
}

TEST_F(ShellWindowTest, FolderItemsHandTheExpandedFolderToTheShell)
{
    const QString archivi = findExistingPath(EspandiPercorso(Cartelle.Archivi));
    // The expected folders stand in the same order as the items triggered below; the two lists
    // have to be changed together.
    d.expectExploreFolder(archivi).expectExploreFolder(QStringLiteral("Pdf")).expectExploreFolder(QStringLiteral("Dxf"))
        .expectExploreFolder(QStringLiteral("Export"));
    for (const char* n : {"ApriCartelladiLavoro1", "ApriCartellaPdf1", "DisegniDXF1", "FileEsportati1"})
        test::child<QAction>(*f, n)->trigger();
    // A folder setting may begin with a dot, as ".NuovoArchivio" does in another test. The path
    // handed to the shell must be the expanded one, with no such dot left after a slash.
    EXPECT_FALSE(d.shown().first().contains(QStringLiteral("/.")));
    EXPECT_TRUE(d.allAnswered());
}

// A desktop without a launcher or a browser: every shell action is refused
// (what was asked is kept); the other dialogs are scripted as usual.
class DesktopSenzaLauncher final : public ScriptedDialogs {
public:
    bool openDocument(const QString& path) override { return rifiuta(path); }
    bool exploreFolder(const QString& folder) override { return rifiuta(folder); }
    bool openWebPage(const QString& address) override { return rifiuta(address); }
    bool startProgram(const QString& program, const QString&) override { return rifiuta(program); }

    // What was asked for, in order and in the form the program passed it. The test compares the
    // error message with it.
    QStringList chiesti;

private:
    bool rifiuta(const QString& cosa)
    {
        // The request is noted before it is refused, so the test can tell an action that was tried
        // and failed from one that was not tried.
        chiesti << cosa;
        return false;
    }
};

// Each item says what could not be opened instead of doing nothing.
TEST_F(ShellWindowTest, AShellActionTheDesktopCannotDoIsReportedByName)
{
    // The dialogs of the program have to reach this object and not the fixture's d, since the
    // script and the checks below use this one.
    DesktopSenzaLauncher desktop;
    // Two of the commands need something to try: the video page needs an address and the manual
    // needs a file. Without the file the manual would be reported as not installed, and the
    // desktop would not be asked at all.
    IndirizziProduttore().VideoCorsi = QStringLiteral("https://example.invalid/video");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FileManualePdf()).absolutePath()));
    QFile manuale(FileManualePdf());
    // Opening for writing creates the file. It stays empty, since it only has to exist: the
    // desktop refuses to open it anyway.
    ASSERT_TRUE(manuale.open(QIODevice::WriteOnly));
    manuale.close();
    for (const char* comando :
         {"ApriCartelladiLavoro1Click", "ApriCartellaPdf1Click", "VideoCorsisuYouTube1Click", "ManualeinPDF1Click"}) {
        SCOPED_TRACE(comando);
        desktop.chiesti.clear();
        desktop.expectMessage(QStringLiteral("Impossibile "));
        EseguiComando(*f, QString::fromLatin1(comando), 0);
        // These two are ASSERTs because the lines below take the first request and the last
        // dialog, which must exist.
        ASSERT_EQ(desktop.chiesti.size(), 1);
        ASSERT_TRUE(desktop.allAnswered());
        const QString messaggio = desktop.shown().last();
        EXPECT_TRUE(messaggio.contains(QDir::toNativeSeparators(desktop.chiesti.first()))) << qPrintable(messaggio);
    }
    IndirizziProduttore() = {};
}

// The PDF manual ships apart from the program: without it the item says it
// is not installed instead of handing the desktop a file that is not there.
TEST_F(ShellWindowTest, AMissingPdfManualIsReportedAsNotInstalled)
{
    // The result is ignored on purpose: whether the file was removed or was not there, it is
    // missing afterwards.
    QFile::remove(FileManualePdf());
    d.expectMessage(QStringLiteral("Il manuale in PDF non è installato"));
    EseguiComando(*f, QStringLiteral("ManualeinPDF1Click"), 0);
    EXPECT_TRUE(d.allAnswered());
}

TEST_F(ShellWindowTest, RemoteAssistanceStartsTheProgramOrOpensTheDownloadPage)
{
    // Neither the program nor the page to fetch it from: F12 says so.
    IndirizziProduttore() = {};
    d.expectMessage(QStringLiteral("Il programma di teleassistenza non è installato"));
    QTest::keyClick(f.get(), Qt::Key_F12);
    EXPECT_TRUE(d.allAnswered());

    IndirizziProduttore().DownloadTeleassistenza = QStringLiteral("https://example.invalid/assist");
    d.expectWebPage(QStringLiteral("https://example.invalid/assist"));
    test::child<QAction>(*f, "AvviasoftwareperTeleassistenza1")->trigger();
    // One byte is enough, as only the presence of the program file counts. The download address is
    // still set, so the start that follows shows that the installed program goes before the page.
    p.home().writeBytes(QStringLiteral("Help/TeleAssistenza"), "x");
    // The script takes the program and its folder as one text with a bar between them.
    d.expectStartProgram(QStringLiteral("Help/TeleAssistenza|") + findExistingPath(Cartelle.Programma));
    test::child<QAction>(*f, "AvviasoftwareperTeleassistenza1")->trigger();
    EXPECT_TRUE(d.allAnswered());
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
    // The stub copies what it needs, since most arguments are references that may not outlive the
    // call. The arguments left without a name are not checked.
    StampaGriglia = [&](const StringGrid&, int slot, const QString& note, const QString& titolo, QString&, bool,
                        const InsiemeColonne& a, const InsiemeColonne& b, const InsiemeColonne& c, int, int, int,
                        int ultimaColonna) { stampe.push_back({slot, titolo, note, a, b, c, ultimaColonna}); };
    // The settings are applied after the hook is filled, so that the print items take account of
    // it before they are triggered.
    ApplicaParametriInterfaccia(*f);
    riga(f->StringGrid_pan, 1, {"P", "MDF", "2", "1000", "500"});
    riga(f->StringGrid_ord, 1, {"A", "MDF", "1", "300", "200"});
    f->Tabelle.Pan.NomeFile = QStringLiteral("Magazzino");
    f->Tabelle.Ord.NomeFile = QStringLiteral("Cucina");
    // The user's clicks in the tables enable their commands.
    StringGrid_panClick(f->Tabelle);
    StringGrid_ordClick(f->Tabelle);
    test::child<QAction>(*f, "Stampa_pan2")->trigger();
    test::child<QAction>(*f, "Stampa_ord2")->trigger();
    // Emptied before the ASSERT that follows, which may leave the test early: the lambda refers to
    // the local stampe and must not stay behind in the global.
    StampaGriglia = {};
    ASSERT_EQ(stampe.size(), 2u);
    const rColonneGriglie& c = ColonneGriglie;
    EXPECT_EQ(stampe[0].slot, 3);
    EXPECT_EQ(stampe[0].titolo, "Elenco Pannelli: Magazzino");
    // The last member of each set comes from ColonneGriglie and not from a fixed number, because
    // the place of these columns depends on the settings.
    EXPECT_EQ(stampe[0].a, (InsiemeColonne{0, 2, c.ColPanPr}));
    EXPECT_EQ(stampe[0].b, (InsiemeColonne{3, 4, c.ColPanMisura2}));
    EXPECT_EQ(stampe[0].c, (InsiemeColonne{1, 2, c.ColPanNote}));
    EXPECT_EQ(stampe[1].slot, 4);
    EXPECT_TRUE(stampe[1].titolo.contains(QStringLiteral("Cucina"))) << qPrintable(stampe[1].titolo);
    EXPECT_EQ(stampe[1].a, (InsiemeColonne{0, 2, c.ColOrdRot}));
    EXPECT_EQ(stampe[1].b, (InsiemeColonne{3, 4, c.ColOrdMisura2}));
    EXPECT_EQ(stampe[1].c, (InsiemeColonne{1, c.ColOrdNote}));
    // Columns count from 0, so the last index is NumColOrd - 1, and that is the colour. With 12
    // columns the colour would be 11 and the last one printed 10.
    EXPECT_EQ(stampe[1].ultimaColonna, c.NumColOrd - 2) << "the colour column is not printed";
}

TEST_F(ShellWindowTest, TheMenusOfTheMenuBarInOrder)
{
    QStringList menu;
    // Each entry of the menu bar must own a menu, as its name is read without a check. A plain
    // action placed in the bar would break this test.
    for (QAction* a : f->menuBar()->actions())
        menu << a->menu()->objectName();
    EXPECT_EQ(menu, (QStringList{"File1", "Ottimizza1", "Pannelli_pan2", "Commessa1", "Progetto1", "Utilit1", "Help1",
                                 "Assistenza1"}));
    // "Apri ed aggiungi" and the multiple order open are in the table menus
    // only.
    auto* file = test::child<QMenu>(*f, "File1");
    // findChild also searches the submenus, so the item must be missing from the whole File menu
    // and not just from its first level.
    EXPECT_EQ(file->findChild<QAction*>(QStringLiteral("Apriconselezionemultipla1")), nullptr);
    EXPECT_NE(test::child<QMenu>(*f, "Commessa1")->findChild<QAction*>(QStringLiteral("Apriconselezionemultipla1")),
              nullptr);
    EXPECT_EQ(test::child<QMenu>(*f, "Progetto1")->findChild<QAction*>(QStringLiteral("SalvaComeTagli")), nullptr);
}

TEST_F(ShellWindowTest, SettingsShowTheirCommandsOnTheWindow)
{
    // Pairs the object name of an item or box with the setting that must show it. To cover another
    // setting, add a row to the list below.
    struct Caso {
        const char* nome;
        std::function<void(bool)> imposta;
    };
    const Caso casi[] = {
        {"ApriStorico1", [](bool on) { DirLavoro.StoricoAutomatico = on; }},
        {"InsCodiceaBarre_ord2", [](bool on) { Parametri.CodiceBarreRiferimento = on; }},
        {"CreaProgressivoTagli1", [](bool on) { DirLavoro.OrdineTagli = on ? 1 : 0; }},
        {"CheckBox_ppp", [](bool on) { DirLavoro.PercentualiPezziProdotti = on; }},
    };
    for (const Caso& c : casi) {
        // On comes before off, so both changes are seen: showing the object, then hiding it again
        // after it was visible.
        for (const bool on : {true, false}) {
            c.imposta(on);
            ApplicaParametriInterfaccia(*f);
            // Looked up as a plain QObject because the list mixes menu actions with a check box.
            const QObject* o = f->findChild<QObject*>(QString::fromLatin1(c.nome));
            ASSERT_NE(o, nullptr) << c.nome;
            // An action is asked with isVisible, a widget with isHidden. A widget on a page that
            // is not in front is not visible even when it is meant to be shown, while isHidden
            // tells only whether it was hidden itself.
            const bool visibile = qobject_cast<const QAction*>(o) ? static_cast<const QAction*>(o)->isVisible()
                                                                   : !static_cast<const QWidget*>(o)->isHidden();
            EXPECT_EQ(visibile, on) << c.nome;
        }
    }
}

TEST_F(ShellWindowTest, AClickInATableCaptionsAndEnablesItsCommands)
{
    StringGrid& g = f->StringGrid_ord;
    riga(g, 1, {"A", "MDF", "1", "300", "200"});
    riga(g, 2, {"B", "PINO", "2", "400", "200"});
    // Checked before the click. The rows were written straight into the grid, and it is the click
    // handler that brings the commands up to date with them.
    EXPECT_FALSE(test::child<QAction>(*f, "Salvacon_ord2")->isEnabled()) << "an empty order has nothing to save";
    // Column 2, row 2 is the material cell "PINO". The captions below take their words from the
    // heading of that column, and "Attiva solo" takes the cell's own text.
    g.setCurrent(2, 2);
    StringGrid_ordClick(f->Tabelle);
    const QString titolo = g.cell(2, 0);
    EXPECT_EQ(test::child<QAction>(*f, "Ordina_ord2")->text(), "Ordina (" + titolo + ")");
    EXPECT_EQ(test::child<QAction>(*f, "Modificarapidadati_ord2")->text(), "Modifica rapida (" + titolo + ")");
    EXPECT_EQ(test::child<QAction>(*f, "Incollacolonnadaappunti_ord2")->text(),
              "Incolla nella colonna \"" + titolo + "\"");
    EXPECT_TRUE(test::child<QAction>(*f, "Salvacon_ord2")->isEnabled());
    // The menu of the current column is shown and that of another column, the notes, is hidden.
    EXPECT_TRUE(test::child<QMenu>(*f, "Materiali_ord2")->menuAction()->isVisible());
    EXPECT_EQ(test::child<QAction>(*f, "Solo_ord2")->text(), "Attiva solo \"PINO\"");
    EXPECT_FALSE(test::child<QMenu>(*f, "Note_ord2")->menuAction()->isVisible());
}

TEST_F(ShellWindowTest, ItemWordsReachTheOptionBoxesTypeListsAndResultHeadings)
{
    Parametri.NomeSingolare = QStringLiteral("Lastra");
    Parametri.NomePlurale = QStringLiteral("Lastre");
    Parametri.GenereFemminile = true;
    // The three words are changed first and spread afterwards by this one call; the texts checked
    // below are read from the window and the result grid, not from the settings.
    AggiornaTerminologia(*f);
    const VistaRisultati& v = *f->VistaRis;
    EXPECT_EQ(v.CheckBox_NoUltm->text(), "Non considerare l'ultima Lastra");
    EXPECT_EQ(v.CheckBox_RgxPan->text(), "x Lastra");
    EXPECT_EQ(v.RadioGroup2[2]->text(), "Lastre Utilizzate");
    EXPECT_EQ(v.ComboBox2->itemText(2), "solo i Lastre");
    EXPECT_EQ(test::child<QAction>(*f, "RicercaPannellidisponibili1")->text(), "Ricerca Lastre disponibili");
    EXPECT_EQ(Risultati.Totali.cell(ColonneGriglie.ColRisArticolo, 0), "Lastra");
    EXPECT_EQ(test::child<QGroupBox>(*f, "GroupBox1")->title(), " Disegna ");
    EXPECT_EQ(v.CheckBox_NumVisTgl->text(), "N. " + QString::number(DirLavoro.OrdineTagli));
}

TEST_F(ShellWindowTest, TheBarCodeGoesBeforeTheReferenceOfTheCurrentOrderRow)
{
    Parametri.CodiceBarreRiferimento = true;
    // By the EAN-8 rule this start number is not valid: 3*2 + 1*1 = 7 asks for the check digit 3,
    // and it ends in 1. A command that used it unchanged would therefore fail such a check.
    Ultimo.ProgressivoCodiceBarre = 21000001;
    ApplicaParametriInterfaccia(*f);
    StringGrid& g = f->StringGrid_ord;
    riga(g, 1, {"ANTA", "MDF", "1", "300", "200"});
    g.setCurrent(1, 1);
    CommessaModificata = false;
    test::child<QAction>(*f, "InsCodiceaBarre_ord2")->trigger();
    // Read after the command, because the command moves the number on. The test asks for eight
    // digits that pass the check, not for one fixed value.
    const QString codice = RealeTestoIntero(Ultimo.ProgressivoCodiceBarre);
    EXPECT_EQ(codice.size(), 8);
    EXPECT_TRUE(ControlloEan(Ultimo.ProgressivoCodiceBarre));
    EXPECT_EQ(g.cell(1, 1), codice + " ANTA");
    // The position moves from the reference in column 1 to the next column, so the user can go on
    // typing.
    EXPECT_EQ(g.col(), 2);
    EXPECT_TRUE(CommessaModificata);
}

TEST_F(ShellWindowTest, DifferentMaterialsColourTheOrderAndTickColori)
{
    StringGrid& g = f->StringGrid_ord;
    riga(g, 1, {"A", "MDF", "1", "300", "200"});
    riga(g, 2, {"B", "PINO", "1", "300", "200"});
    riga(g, 3, {"C", "ROVERE", "1", "300", "200"});
    riga(g, 4, {"D", "MDF", "1", "300", "200"});
    StringGrid_ordClick(f->Tabelle);
    // Option and box are both switched off first, so the tick found at the end has to come from
    // the command.
    Ultimo.VisColori = false;
    f->VistaRis->CheckBox_VisCol->setChecked(false);
    CommessaModificata = false;
    test::child<QAction>(*f, "DifferenziaMateriali_ord2")->trigger();
    const int k = ColonneGriglie.ColOrdColore;
    // Colours are numbered by the first appearance of a material: MDF 1, PINO 2, ROVERE 3. Row 4
    // is MDF again and takes 1, not a fourth colour.
    EXPECT_EQ(g.cell(k, 1), TestoColore(1));
    EXPECT_EQ(g.cell(k, 3), TestoColore(3));
    EXPECT_EQ(g.cell(k, 4), TestoColore(1));
    EXPECT_TRUE(f->VistaRis->CheckBox_VisCol->isChecked());
    EXPECT_TRUE(Ultimo.VisColori);
    // The flag has to be on after the command; if it stayed off once the box was ticked by the
    // program, later clicks on the options could go unheard.
    EXPECT_TRUE(EventiOpzioni);
    EXPECT_TRUE(CommessaModificata);
}

TEST_F(ShellWindowTest, EnterWalksBothTablesAndTabLeavesTheOrdersLastDataColumn)
{
    f->AttivaScheda(1);
    // One key press: the table, the key, the cell it starts from and the cell it must end in, both
    // given as column and row.
    struct Passo {
        bool commessa;
        int tasto, col, row;
        rCella attesa;
    };
    // The last column of the order holds the colour, so the last one for data is two below the
    // count. Enter and Tab there go to column 1 of the next row: from row 2 to {1, 3}.
    const int ultimaOrdine = f->StringGrid_ord.colCount() - 2;
    const Passo passi[] = {
        {false, Qt::Key_Return, 4, 1, {5, 1}},
        {false, Qt::Key_Return, ColonneGriglie.ColPanMisura2, 1, {1, 2}},
        {false, Qt::Key_Return, 2, f->StringGrid_pan.rowCount() - 1, {3, f->StringGrid_pan.rowCount() - 1}},
        {true, Qt::Key_Return, ultimaOrdine - 1, 2, {ultimaOrdine, 2}},
        {true, Qt::Key_Return, ultimaOrdine, 2, {1, 3}},
        {true, Qt::Key_Tab, ultimaOrdine, 2, {1, 3}},
    };
    // Inside the loop p is the step and hides the fixture's start of the same name.
    for (const Passo& p : passi) {
        StringGrid& g = p.commessa ? f->StringGrid_ord : f->StringGrid_pan;
        GridView* vista = p.commessa ? f->VistaDati->StringGrid_ord : f->VistaDati->StringGrid_pan;
        g.setCurrent(p.col, p.row);
        // Both flags are cleared for each step, so a modification seen afterwards belongs to this
        // key. They are checked for Enter and left open for Tab.
        PannelliModificati = CommessaModificata = false;
        vista->setFocus();
        QTest::keyClick(vista, Qt::Key(p.tasto));
        EXPECT_EQ((rCella{g.col(), g.row()}), p.attesa) << p.commessa << ' ' << p.col << ' ' << p.row;
        if (p.tasto == Qt::Key_Return)
            EXPECT_TRUE(p.commessa ? CommessaModificata : PannelliModificati);
    }
}

TEST_F(ShellWindowTest, DropDownButtonsAndRightClicksOpenTheTablesPopUps)
{
    struct Caso {
        const char* barra;
        const char* pulsante;
        const char* menu;
    };
    for (const Caso& c : {Caso{"ToolBar2", "ToolButton2", "PopupMenu_pan"}, Caso{"ToolBar3", "ToolButton4", "PopupMenu_ord"},
                          Caso{"ToolBar3", "ToolButton11", "PopupMenu_col"}}) {
        auto* barra = test::child<QToolBar>(*f, c.barra);
        auto* pulsante = qobject_cast<QToolButton*>(barra->widgetForAction(test::child<QAction>(*f, c.pulsante)));
        ASSERT_NE(pulsante, nullptr) << c.pulsante;
        EXPECT_EQ(pulsante->defaultAction()->menu(), test::child<QMenu>(*f, c.menu)) << c.pulsante;
        EXPECT_EQ(pulsante->popupMode(), QToolButton::InstantPopup);
    }
    for (const bool commessa : {false, true}) {
        GridView* vista = commessa ? f->VistaDati->StringGrid_ord : f->VistaDati->StringGrid_pan;
        QMenu* menu = test::child<QMenu>(*f, commessa ? "PopupMenu_ord" : "PopupMenu_pan");
        // The signal is sent directly instead of simulating the right click. The test can go on to
        // check and hide the menu because the handler opens it without waiting for a choice.
        emit vista->customContextMenuRequested(QPoint(20, 20));
        EXPECT_TRUE(menu->isVisible()) << commessa;
        menu->hide();
    }
    // The pop-up twin of "Apri e carica più commesse" shows Shift+F3 without
    // owning it.
    auto* gemella = test::child<QAction>(*f, "Apriconselezionemultipla2");
    // Two active actions with the same shortcut make it ambiguous in Qt, and the key then triggers
    // neither. That is why the twin carries the key only as text at the end of its caption.
    EXPECT_TRUE(gemella->shortcut().isEmpty());
    EXPECT_TRUE(gemella->text().endsWith(QKeySequence(QStringLiteral("Shift+F3")).toString(QKeySequence::NativeText)));
}

// The plan tool bar keeps its order, with the plan position between the
// backward and forward buttons.
TEST_F(ShellWindowTest, ThePlanToolBarKeepsItsOrderWithThePositionAmongTheButtons)
{
    // The plan tool bar in its order (ToolButton25, 33 and 63 stand beside
    // the plan table).
    QStringList ordine;
    auto* barra = test::child<QToolBar>(*f, "ToolBar4");
    for (QAction* a : barra->actions()) {
        // A widget placed in the bar, such as the position label, is known by its own name. The
        // tool button Qt makes for a plain action has none, so the action's name is used.
        // Separators and the like are dropped by the filter below.
        const QWidget* w = barra->widgetForAction(a);
        const QString nome = w && !w->objectName().isEmpty() ? w->objectName() : a->objectName();
        if (nome.startsWith(QLatin1String("ToolButton")) || nome == QLatin1String("Label3"))
            ordine << nome;
    }
    EXPECT_EQ(ordine.join(u' '),
              QStringLiteral("ToolButton99 ToolButton_Iniz ToolButton_PrecDiv ToolButton_Prec Label3 ToolButton_Succ "
                             "ToolButton_SuccDiv ToolButton_Fine ToolButton26 ToolButton27 ToolButton91 ToolButton38 "
                             "ToolButton39 ToolButton88 ToolButton89 ToolButton52 ToolButton53 ToolButton54 "
                             "ToolButton55 ToolButton20_zoom ToolButton8_CarMeno ToolButton8_CarPiu "
                             "ToolButton8_CarZoom ToolButton71 ToolButton77 ToolButton_RidIngr"));
}

TEST_F(ShellWindowTest, TheColourItemsShowFourteenDifferentColours)
{
    // One pixel from the middle of each 16 by 16 icon stands for its colour. A set keeps equal
    // values once, so fourteen entries mean that no two items share a colour.
    QSet<QRgb> colori;
    for (int i = 1; i <= 14; ++i)
        colori.insert(test::child<QAction>(*f, QStringLiteral("p%1").arg(i).toLatin1().constData())
                          ->icon()
                          .pixmap(16, 16)
                          .toImage()
                          .pixel(8, 8));
    EXPECT_EQ(colori.size(), 14);
}

// The language item shows the language in force: six languages, six
// pictures.
TEST_F(ShellWindowTest, TheLanguageItemShowsTheLanguageInForce)
{
    const int prima = LinguaCorrente;
    QSet<size_t> figure;
    for (int lingua = 1; lingua <= 6; ++lingua) {
        // Stored as the language window stores it, so that reading the
        // dictionary keeps it.
        p.MemorizzaLingua(lingua);
        LinguaCorrente = lingua;
        ImpostaDidascalie(*f);
        // The picture is reduced to a hash of its bytes. Two languages with the same picture would
        // leave fewer than six entries in the set.
        const QImage immagine = f->Lingua1->icon().pixmap(16, 16).toImage();
        ASSERT_FALSE(immagine.isNull()) << lingua;
        figure.insert(qHashBits(immagine.constBits(), size_t(immagine.sizeInBytes())));
    }
    // The stored language and the one in memory are both put back before the captions are written
    // again, so that no later reading of the dictionary brings back the last language tried.
    p.MemorizzaLingua(prima);
    LinguaCorrente = prima;
    ImpostaDidascalie(*f);
    EXPECT_EQ(figure.size(), 6);
}

TEST_F(ShellWindowTest, ADoubleClickOnThePreviousPercentageTakesTheCurrentOne)
{
    Risultati.Etichette.Label12 = QStringLiteral("12,5%");
    // Cleared first, so that the value found afterwards has come from the double click.
    Risultati.PercentualePrecedente.clear();
    QTest::mouseDClick(f->VistaRis->Label12_Prec, Qt::LeftButton);
    EXPECT_EQ(Risultati.PercentualePrecedente, "12,5%");
    // The label shows Label12Prec, a text of its own in the results, and not the bare percentage.
    // The check makes sure the label was refreshed with it.
    EXPECT_EQ(f->VistaRis->Label12_Prec->text(), Risultati.Label12Prec);
}

TEST_F(ShellWindowTest, DraggingTheTotalsSplitterBelow313PixelsSnapsTheSummaryBack)
{
    auto* divisore = test::child<QSplitter>(*f, "Splitter3");
    divisore->resize(1000, 400);
    for (const int sinistra : {200, 400}) {
        divisore->setSizes({sinistra, 1000 - sinistra});
        // setSizes does not send splitterMoved; only a drag by the user does. The signal is
        // therefore sent by hand. A width of 200 must become 313, while 400 is above the limit and
        // must stay.
        emit divisore->splitterMoved(sinistra, 1);
        EXPECT_EQ(divisore->sizes().value(0), std::max(sinistra, 313)) << sinistra;
    }
}

TEST_F(ShellWindowTest, ADoubleClickOnTheOrderTotalsShowsTheOrderSummaryInTheViewer)
{
    Parametri.HelpCampi = true;
    riga(f->StringGrid_ord, 1, {"A", "MDF", "2", "300", "200"});
    StringGrid_ordClick(f->Tabelle);
    // The pane's record of the shown file is cleared, so that the summary seen at the end has to
    // be put there by the double click.
    f->Tabelle.Ord.Pannello.FileMostrato.clear();
    QString testoVisto;
    // The viewer waits for the user inside the double click, so the reaction is set up beforehand.
    // It gathers the text and closes the viewer, which lets the double click return.
    test::whenOpen<QDialog>([&](QDialog& viewer) {
        for (QTextEdit* e : viewer.findChildren<QTextEdit*>())
            testoVisto += e->toPlainText();
        viewer.close();
    });
    QTest::mouseDClick(f->VistaDati->Label_RpOrd, Qt::LeftButton);
    EXPECT_TRUE(testoVisto.contains(DFT(QStringLiteral("Riepilogo:")))) << testoVisto.toStdString();
    EXPECT_TRUE(QFileInfo::exists(FileRiepilogoCommessa()));
    EXPECT_TRUE(f->VistaDati->RichEdit_ord->toPlainText().contains(DFT(QStringLiteral("Riepilogo:"))));
}

// A double click on a help pane opens the page it shows in the help viewer,
// then the pane shows the help of the current column again; one on the file
// name shows the table's name again.
TEST_F(ShellWindowTest, ADoubleClickOnAHelpPaneOpensItsPageAndOneOnTheFileNameShowsTheName)
{
    Parametri.HelpCampi = true;
    f->AttivaScheda(1);
    f->StringGrid_pan.setCurrent(2, 1);
    StringGrid_panClick(f->Tabelle);
    // The page of the current column is remembered here, because the pane is then pointed at a
    // trial page and must come back to this one.
    const QString colonna = f->Tabelle.Pan.Pannello.FileMostrato;
    p.home().writeBytes(QStringLiteral("pagina.rtf"), "{\\rtf1 Pagina di prova}");
    f->Tabelle.Pan.Pannello.FileMostrato = p.percorso(QStringLiteral("pagina.rtf"));
    QString vista;
    test::whenOpen<QDialog>([&](QDialog& viewer) {
        for (QTextEdit* e : viewer.findChildren<QTextEdit*>())
            vista += e->toPlainText();
        viewer.close();
    });
    // The click goes to the viewport, since that is the part of a text edit that receives the
    // mouse.
    QTest::mouseDClick(f->VistaDati->RichEdit_pan->viewport(), Qt::LeftButton);
    EXPECT_TRUE(vista.contains(QStringLiteral("Pagina di prova"))) << vista.toStdString();
    EXPECT_EQ(f->Tabelle.Pan.Pannello.FileMostrato, colonna);

    // Back on the Dati page, both panes show their table's general help
    // (in maintenance mode a missing page shows its path).
    ModoManutenzione = true;
    for (rStatoTabella* s : {&f->Tabelle.Pan, &f->Tabelle.Ord})
        s->Pannello.Testo.clear();
    // Going to another page and back is what makes the window fill the panes; the texts were
    // emptied just before, so old help cannot be mistaken for new.
    f->AttivaScheda(4);
    f->AttivaScheda(1);
    // Copies of what the page change produced. The two calls that follow overwrite the panes with
    // the help of column 0, which serves as the expected value.
    const rPannelloTesto pannelli = f->Tabelle.Pan.Pannello;
    const rPannelloTesto commessa = f->Tabelle.Ord.Pannello;
    HelpColonnaPannelli(f->Tabelle, 0);
    HelpColonnaCommessa(f->Tabelle, 0);
    ModoManutenzione = false;
    // Guards the comparison below: two panes that both show nothing would be equal as well.
    EXPECT_FALSE(pannelli.Testo.isEmpty() && pannelli.FileMostrato.isEmpty());
    EXPECT_FALSE(commessa.Testo.isEmpty() && commessa.FileMostrato.isEmpty());
    EXPECT_EQ(pannelli.Testo + pannelli.FileMostrato, f->Tabelle.Pan.Pannello.Testo + f->Tabelle.Pan.Pannello.FileMostrato);
    EXPECT_EQ(commessa.Testo + commessa.FileMostrato, f->Tabelle.Ord.Pannello.Testo + f->Tabelle.Ord.Pannello.FileMostrato);
    f->Tabelle.Pan.NomeFile = QStringLiteral("Magazzino");
    f->VistaDati->StaticText_nf_pan->clear();
    QTest::mouseDClick(f->VistaDati->StaticText_nf_pan, Qt::LeftButton);
    EXPECT_EQ(f->VistaDati->StaticText_nf_pan->text(), QStringLiteral("Magazzino"));
}

TEST_F(ShellWindowTest, ThePlanPanelShowsItsOptionsAndTableFrom124Pixels)
{
    auto* pannello = test::child<QWidget>(*f, "Panel_Tg");
    // The heights cross the limit in both directions: 123 hides, 124 shows, 60 hides again and 300
    // shows again. The limit itself belongs to the visible side.
    for (const int altezza : {123, 124, 60, 300}) {
        pannello->resize(pannello->width(), altezza);
        AdattaPannelloTagli(*f);
        EXPECT_EQ(test::child<QWidget>(*f, "Panel9")->isHidden(), altezza < 124) << altezza;
        EXPECT_EQ(test::child<QWidget>(*f, "GroupBox_TgRis")->isHidden(), altezza < 124) << altezza;
    }
}

TEST_F(ShellWindowTest, ARunDisablesTheFileTableHelpAndTestCommands)
{
    AbilitaComandiOttimizzazione(*f, false);
    for (const char* n : {"File1", "Commessa1", "Pannelli_pan2", "Progetto1", "Utilit1", "Help1"})
        EXPECT_FALSE(test::child<QMenu>(*f, n)->menuAction()->isEnabled()) << n;
    for (const char* n : {"ToolButton45", "ToolButton48", "ToolButton44", "ToolButton28", "TestAutomatico1"})
        EXPECT_FALSE(test::child<QAction>(*f, n)->isEnabled()) << n;
    AbilitaComandiOttimizzazione(*f, true);
    // Switching back on is checked on one menu and one button that were found disabled above.
    EXPECT_TRUE(test::child<QMenu>(*f, "Help1")->menuAction()->isEnabled());
    EXPECT_TRUE(test::child<QAction>(*f, "ToolButton45")->isEnabled());
}

TEST_F(ShellWindowTest, TheHelpMenuHasItsSeparators)
{
    QStringList separatori;
    // Hidden separators are left out, so the list is what the user sees, in menu order.
    for (QAction* a : test::child<QMenu>(*f, "Help1")->actions())
        if (a->isSeparator() && a->isVisible())
            separatori << a->objectName();
    EXPECT_EQ(separatori, (QStringList{"N30", "N28", "N31"}));
}

TEST_F(ShellWindowTest, ARealModeSwitchShowsTheOtherModesRecentPlans)
{
    const QString rettangolare = p.dati(QStringLiteral("Archivi/tavolo.pdp"));
    const QString lineare = p.dati(QStringLiteral("Archivi/telaio.pdp"));
    // writeBytes takes a path relative to the start folder, so the length of that folder's path is
    // cut off the front. Both recent entries then name files that exist.
    for (const QString& file : {rettangolare, lineare})
        p.home().writeBytes(file.mid(p.percorso({}).size()), "x");
    // Each mode keeps its own list, with a bar after each entry. The menu is filled with the
    // rectangular one first, so that the change after the switch can be seen.
    Ultimo.RecentiPannelli = rettangolare + u'|';
    Ultimo.RecentiBarre = lineare + u'|';
    MenuRecenti(*f);
    EXPECT_EQ(f->RCN[0]->text(), rettangolare);
    d.expectMode(PaginaLineare, true);
    EseguiComando(*f, QStringLiteral("OttLineareRettangolare1Click"), 0);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(f->RCN[0]->text(), lineare);
    EXPECT_EQ(f->Label28->text(), " L");
    ImpostaModoBarre(false);
}

// Pictures of the window with each top menu open, in both modes and in
// English, for a look; only when BRALVO_SCREENSHOTS names a folder.
TEST(ShellPictures, WindowAndMenusInBothModesAndInEnglish)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (cartella.isEmpty())
        GTEST_SKIP() << "BRALVO_SCREENSHOTS not set";
    struct Vista {
        const char* nome;
        bool lineare;
        int lingua;
    };
    // Each view has its own start of the program, because the language must be stored and the
    // dictionary in place before the window is built.
    for (const Vista& v : {Vista{"rect", false, 1}, Vista{"linear", true, 1}, Vista{"english", false, 2}}) {
        ProgramStart p;
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        p.MemorizzaLingua(v.lingua);
        // QFile::copy does not overwrite: where the file is already present it returns false and
        // leaves it as it is.
        QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                    p.percorso(QStringLiteral("Altri/Dizionario.dat")));
        ScriptedDialogs d;
        auto f = ProgramStart::Avvia();
        if (v.lineare) {
            d.expectMode(PaginaLineare, true);
            OttLineareRettangolare1Click(*f);
        }
        f->resize(1366, 740);
        QCoreApplication::processEvents();
        f->grab().save(QStringLiteral("%1/shell_%2.png").arg(cartella, QString::fromLatin1(v.nome)));
        for (QAction* a : f->menuBar()->actions()) {
            QMenu* m = a->menu();
            // popup returns at once, unlike exec, so the loop can go on. The events are handled
            // before the picture is taken to let the menu be laid out and painted.
            m->popup(f->mapToGlobal(f->menuBar()->actionGeometry(a).bottomLeft()));
            QCoreApplication::processEvents();
            m->grab().save(QStringLiteral("%1/shell_%2_%3.png").arg(cartella, QString::fromLatin1(v.nome),
                                                                    m->objectName()));
            m->hide();
        }
        for (const char* nome : {"PopupMenu_pan", "PopupMenu_ord", "PopupMenu_col"}) {
            QMenu* m = test::child<QMenu>(*f, nome);
            m->popup(f->mapToGlobal(QPoint(100, 100)));
            QCoreApplication::processEvents();
            m->grab().save(QStringLiteral("%1/shell_%2_%3.png").arg(cartella, QString::fromLatin1(v.nome),
                                                                    QString::fromLatin1(nome)));
            m->hide();
        }
        // The linear view leaves the global mode switched, so it is set back before the next
        // start.
        ImpostaModoBarre(false);
        ProgramStart::Chiudi(*f);
    }
}

// The start-up's question about a missing folder, answered while the tables
// hold unsaved work.
class DomandaConLavoro : public ScriptedDialogs {
public:
    int question(const QString& title, const QString& text, bool all, bool cancel) override
    {
        // The flag is raised while the question is being asked, so the close that follows the
        // answer meets unsaved work. The question itself is then answered by the script as usual.
        CommessaModificata = true;
        return ScriptedDialogs::question(title, text, all, cancel);
    }
};

TEST(ShellClose, TheCloseForAMissingFolderAsksNoSaveQuestion)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    // Removed after the preparation and before the start, so that the start finds everything but
    // this one folder. The fixture is not used, since its SetUp would already have started the
    // program.
    QDir(p.dati(QStringLiteral("Archivi/Pdf"))).removeRecursively();
    DomandaConLavoro d;
    d.expectQuestion("Cartella di lavoro non trovata", 2);
    auto f = ProgramStart::Avvia();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->Chiusa());
    EXPECT_TRUE(d.allAnswered());
    // Exactly one dialog, the one about the folder. A save question during the close would be the
    // second and would be listed in the failure text.
    EXPECT_EQ(d.shown().size(), 1) << qPrintable(d.shown().join(u'\n'));
}

} // namespace
} // namespace bralvo
