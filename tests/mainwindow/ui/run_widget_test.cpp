// An optimisation started from the main window: F10 on filled tables leaves
// plans in the lists, the tables and commands are locked while the run lets
// messages through and unlocked after it, and the close removes this run's
// temporary strategy files; every kind starts from its menu item or tool
// button, F8 and "Stop" end a run at its next checkpoint, and a close asked
// for during the run stops it first, then closes the window.
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"

#include "cutting/optimisation_type.h"
#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "exchange/ui/export_window.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/startup.h"
#include "materials/materials_services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;

// What the window looked like at a checkpoint of the run.
struct DuringRun {
    bool seen = false;
    bool inProgress = false;
    bool stockEditable = true;
    bool orderEditable = true;
    bool stopEnabled = false;
    bool startEnabled = true;
    bool fileMenuEnabled = true;
};

class RunWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No plans of an earlier test: each starts as a new process does.
        AzzeraPiani(true);
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        // A plan left in memory by an earlier test of the same process
        // would look like a plan this test made.
        ListePiano = rListePiano{};
    }
    void TearDown() override { AzzeraPiani(true); }

    // Stock and order rows whose pieces all fit, with enough iterations for
    // the placement to reach its checkpoints.
    void fillTables(TForm1& f)
    {
        const rColonneGriglie& c = ColonneGriglie;
        StringGrid& pan = f.StringGrid_pan;
        pan.setCell(0, 1, QStringLiteral("1"));
        pan.setCell(1, 1, QStringLiteral("Truciolare"));
        pan.setCell(2, 1, QStringLiteral("MDF"));
        pan.setCell(3, 1, QStringLiteral("10"));
        pan.setCell(4, 1, QStringLiteral("2800"));
        pan.setCell(c.ColPanMisura2, 1, QStringLiteral("2070"));
        StringGrid& ord = f.StringGrid_ord;
        const char* sizes[][3] = {{"8", "600", "400"}, {"5", "720", "350"}, {"3", "1000", "530"}, {"6", "333", "333"}};
        for (int r = 1; r <= 4; ++r) {
            ord.setCell(0, r, QString::number(r));
            ord.setCell(1, r, QStringLiteral("Pezzo"));
            ord.setCell(2, r, QStringLiteral("MDF"));
            ord.setCell(3, r, QString::fromLatin1(sizes[r - 1][0]));
            ord.setCell(4, r, QString::fromLatin1(sizes[r - 1][1]));
            ord.setCell(c.ColOrdMisura2, r, QString::fromLatin1(sizes[r - 1][2]));
            ord.setCell(c.ColOrdRot, r, QStringLiteral("S"));
        }
        ProgramStart::RunBreve();
    }

    // Looks at the window at the first checkpoint of the run.
    static void observeAtCheckpoint(TForm1& f, DuringRun& d)
    {
        QTimer::singleShot(0, &f, [&f, &d] {
            d.seen = true;
            d.inProgress = OttimizzazioneInCorso;
            d.stockEditable = f.StringGrid_pan.editable;
            d.orderEditable = f.StringGrid_ord.editable;
            d.stopEnabled = f.StopOttimizzazione1->isEnabled();
            d.startEnabled = f.AvviaOttimizzazione1->isEnabled();
            d.fileMenuEnabled = f.File1->menuAction()->isEnabled();
        });
    }

    QStringList temporaryFiles() const
    {
        return QDir(p.dati(QString())).entryList({PrefissoTemporanei + QStringLiteral("_*")}, QDir::Files);
    }

    // The button the tool bar shows for a command.
    static QToolButton* button(TForm1& f, QAction* comando)
    {
        return qobject_cast<QToolButton*>(f.ToolBar1->widgetForAction(comando));
    }

    // A window whose keys reach its shortcuts.
    static std::unique_ptr<TForm1> activeWindow()
    {
        auto f = ProgramStart::Avvia();
        QApplication::setActiveWindow(f.get());
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }

    ProgramStart p;
    ScriptedDialogs d;
};

// The confirmed kind of the scripted "Tipo ottimizzazione" window, -1 to
// cancel it, and whether it was opened.
int64_t g_tipoScelto = -1;
bool g_sceltaAperta = false;
int64_t finestraTipoScriptata(ModelloTipoOttimizzazione&)
{
    g_sceltaAperta = true;
    return g_tipoScelto;
}

TEST_F(RunWidgetTest, F10OptimisesTheTablesAndLocksThemDuringTheRun)
{
    auto f = ProgramStart::Avvia();
    fillTables(*f);
    DuringRun during;
    observeAtCheckpoint(*f, during);
    QApplication::setActiveWindow(f.get());
    f->activateWindow();
    QTest::keyClick(f.get(), Qt::Key_F10);

    ASSERT_TRUE(during.seen) << "the run let no message through";
    EXPECT_TRUE(during.inProgress);
    EXPECT_FALSE(during.stockEditable);
    EXPECT_FALSE(during.orderEditable);
    EXPECT_TRUE(during.stopEnabled);
    EXPECT_FALSE(during.startEnabled);
    EXPECT_FALSE(during.fileMenuEnabled);

    EXPECT_FALSE(OttimizzazioneInCorso);
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota());
    EXPECT_EQ(ContaQuantita(ListePiano.ListaProdotti), 8 + 5 + 3 + 6);
    EXPECT_EQ(ContaQuantita(ListePiano.ListaDaProdurre), 0);
    EXPECT_TRUE(f->StringGrid_pan.editable);
    EXPECT_TRUE(f->StringGrid_ord.editable);
    EXPECT_FALSE(f->StopOttimizzazione1->isEnabled());
    EXPECT_TRUE(f->AvviaOttimizzazione1->isEnabled());
    EXPECT_TRUE(f->SchedaVisibile(2)) << "the Tagli page shows the result";
    EXPECT_EQ(Parametri.TipoOttimizzazione, 0);

    // What a run stopped halfway leaves: the close removes this run's files
    // and leaves those of another copy of the program running beside it
    // (whose prefix, beyond 9999999, no run of this one can have).
    const QString altro = p.dati(QStringLiteral("Slz_10000000_3.") + EstPdt());
    for (const QString& nome : {NomeFileStrategia(3), NomeFileTemporaneo(), altro})
        ASSERT_TRUE(writeTextFile(nome, {QStringLiteral("x")})) << nome.toStdString();
    ASSERT_EQ(temporaryFiles().size(), 2);
    ProgramStart::Chiudi(*f);
    EXPECT_TRUE(f->Chiusa());
    EXPECT_TRUE(temporaryFiles().isEmpty());
    EXPECT_TRUE(fileExists(altro));
}

// Each command of the Ottimizzazione menu and of the tool bar runs its kind
// on the tables, gives the chosen kind back and unlocks the window.
TEST_F(RunWidgetTest, EveryKindRunsFromItsMenuItemOrToolButton)
{
    struct Caso {
        const char* comando;
        QAction* TForm1::*voce;
        bool pulsante;          // clicked on the tool bar
        int64_t algoritmo;      // the algorithm the run used
        bool rapida;
        int64_t sceltaDialogo;  // -2: the kind window is not opened
    };
    const Caso casi[] = {
        {"Standard", &TForm1::Standard1, false, 0, false, -2},
        {"Elaborata", &TForm1::Elaborata1, false, 1, false, -2},
        {"Automatica", &TForm1::Automatica1, false, 3, false, -2},
        {"Combinata", &TForm1::Combinata1, false, 4, false, -2},
        {"a scelta", &TForm1::Ascelta1, false, 3, false, 3},
        {"Rapida", &TForm1::Rapida2, false, 0, true, -2},
        {"Ottimizza", &TForm1::ToolButton20_Otz, true, 1, false, -2},
        {"Scelta", &TForm1::ToolButton57, true, 0, false, 0},
        {"Rapida button", &TForm1::ToolButton58, true, 0, true, -2},
    };
    ImpostaFinestraTipoOttimizzazione(finestraTipoScriptata);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        auto f = ProgramStart::Avvia();
        fillTables(*f);
        // "Ottimizza" runs the kind kept in the parameters.
        Parametri.TipoOttimizzazione = 1;
        g_sceltaAperta = false;
        g_tipoScelto = c.sceltaDialogo;
        QAction* comando = (*f).*(c.voce);
        ASSERT_TRUE(comando->isEnabled());
        if (c.pulsante) {
            QToolButton* b = button(*f, comando);
            ASSERT_NE(b, nullptr);
            b->click();
        } else {
            comando->trigger();
        }
        EXPECT_EQ(g_sceltaAperta, c.sceltaDialogo != -2);
        EXPECT_EQ(AlgoritmoCorrente, c.algoritmo);
        EXPECT_EQ(StatoOttimizzazione.Rapida, c.rapida);
        EXPECT_EQ(ContaQuantita(ListePiano.ListaProdotti), 8 + 5 + 3 + 6);
        EXPECT_EQ(ContaQuantita(ListePiano.ListaDaProdurre), 0);
        EXPECT_EQ(Parametri.TipoOttimizzazione, 1) << "the kind kept is given back";
        EXPECT_TRUE(f->SchedaVisibile(2));
        EXPECT_TRUE(f->StringGrid_ord.editable);
        EXPECT_TRUE(comando->isEnabled());
        EXPECT_FALSE(f->ToolButton_Stop->isEnabled());
        ProgramStart::Chiudi(*f);
        LiberaListePiano(true);
    }
    ImpostaFinestraTipoOttimizzazione(nullptr);
}

// The run commands of the tool bar take their captions and hints from the
// dictionary like the menu items they stand for.
TEST_F(RunWidgetTest, RunCommandsAreTranslatedOnTheToolBarAndInTheMenu)
{
    const QStringList dizionario = {
        QStringLiteral("Scelta|Choice|||||"),
        QStringLiteral("Consente la scelta dei parametri e del tipo di ottimizzazione|Choose the parameters and "
                       "the kind of optimisation|||||"),
        QStringLiteral("a scelta|by choice|||||"),
        QStringLiteral("Stop|Stop|||||"),
    };
    ASSERT_TRUE(writeTextFile(p.percorso(QStringLiteral("Altri/Dizionario.dat")), dizionario));
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    p.MemorizzaLingua(2);
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(f->ToolButton57->text(), QStringLiteral(" Choice "));
    EXPECT_EQ(f->ToolButton57->toolTip(), QStringLiteral("Choose the parameters and the kind of optimisation"));
    EXPECT_EQ(f->Ascelta1->text(), QStringLiteral("\"          \"   by choice"));
    EXPECT_EQ(f->Ascelta1->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(button(*f, f->ToolButton_Stop)->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(f->ToolButton_Stop->isEnabled()) << "no run in progress";
    ProgramStart::Chiudi(*f);
}

// The totals page after a "Combinata" run of two materials: the header
// names the run by the code it left ("MAT" for several materials) and the
// cut direction, both translated; the type groups keep the blanks of their
// captions; the material list is as tall as its items, and the total of the run before
// stands beside the new one while all materials are shown.
TEST_F(RunWidgetTest, TheTotalsPageNamesTheRunOfTwoMaterialsAndItsCutDirection)
{
    const QStringList dizionario = {
        QStringLiteral("Risultati dell'Ottimizzazione|Optimisation results|||||"),
        QStringLiteral("Taglio|Cut|||||"),
        QStringLiteral("Orizzontale|Horizontal|||||"),
    };
    ASSERT_TRUE(writeTextFile(p.percorso(QStringLiteral("Altri/Dizionario.dat")), dizionario));
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    p.MemorizzaLingua(2);
    auto f = ProgramStart::Avvia();
    fillTables(*f);
    const rColonneGriglie& c = ColonneGriglie;
    f->StringGrid_pan.setCell(0, 2, QStringLiteral("2"));
    f->StringGrid_pan.setCell(1, 2, QStringLiteral("Abete"));
    f->StringGrid_pan.setCell(2, 2, QStringLiteral("PINO"));
    f->StringGrid_pan.setCell(3, 2, QStringLiteral("5"));
    f->StringGrid_pan.setCell(4, 2, QStringLiteral("2000"));
    f->StringGrid_pan.setCell(c.ColPanMisura2, 2, QStringLiteral("1000"));
    f->StringGrid_ord.setCell(2, 4, QStringLiteral("PINO"));
    Parametri.PrioritaTaglio = 1;
    VistaRisultati& v = *f->VistaRis;
    // The captions of both type groups keep their blanks on either side.
    for (const QGroupBox* gruppo : {v.GroupBox7, f->findChild<QGroupBox*>(QStringLiteral("RadioGroup2"))}) {
        EXPECT_TRUE(gruppo->title().startsWith(u' ') && gruppo->title().endsWith(u' '))
            << gruppo->title().toStdString();
        EXPECT_FALSE(gruppo->title().trimmed().isEmpty());
    }

    f->Combinata1->trigger();
    ASSERT_EQ(AlgoritmoCorrente, 4);
    EXPECT_EQ(v.Label29->text(), QStringLiteral("Optimisation results MAT :"));
    EXPECT_EQ(v.Label27->text(), QStringLiteral("Cut Horizontal"));
    EXPECT_FALSE(v.Label27->isHidden());
    ASSERT_EQ(Risultati.Materiali.size(), 3);
    EXPECT_FALSE(v.RadioGroup_Mat->isHidden());
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("GroupBox_Mat"))->isHidden());
    EXPECT_EQ(v.RadioGroup_Mat->height(), 18 * 3 + 17);

    const QString primo = v.Label12->text();
    f->Combinata1->trigger();
    f->AttivaScheda(3);
    EXPECT_EQ(v.Label12_Prec->text(), u'(' + primo + u')');
    // Another material chosen: the previous total belongs to all of them.
    v.RadioGroup_Mat->setCurrentRow(1);
    EXPECT_EQ(v.Label12_Prec->text(), QString());
    ProgramStart::Chiudi(*f);
    LiberaListePiano(true);
}

// "a scelta" left with "Annulla": no run, the lists untouched, the window
// unlocked.
TEST_F(RunWidgetTest, CancelledKindWindowRunsNothing)
{
    auto f = activeWindow();
    fillTables(*f);
    ImpostaFinestraTipoOttimizzazione(finestraTipoScriptata);
    g_sceltaAperta = false;
    g_tipoScelto = -1;
    QTest::keyClick(f.get(), Qt::Key_F11);
    ImpostaFinestraTipoOttimizzazione(nullptr);
    EXPECT_TRUE(g_sceltaAperta);
    EXPECT_TRUE(ListePiano.ListaUtilizzati.Vuota());
    EXPECT_FALSE(f->SchedaVisibile(2));
    EXPECT_TRUE(f->StringGrid_pan.editable);
    EXPECT_TRUE(f->AvviaOttimizzazione1->isEnabled());
    EXPECT_FALSE(f->StopOttimizzazione1->isEnabled());
    EXPECT_EQ(Parametri.TipoOttimizzazione, 0);
    ProgramStart::Chiudi(*f);
}

// What the window does after a run: the history copy (not after a quick
// run), the remnants back to the materials table, the automatic exports of
// every result type with the totals page left as it was, and the previous
// total percentage kept beside the new one.
TEST_F(RunWidgetTest, AfterARunTheWindowCopiesReturnsExportsAndKeepsThePercentage)
{
    auto f = ProgramStart::Avvia();
    fillTables(*f);
    DirLavoro.StoricoAutomatico = true;
    Ultimo.GestioneRimanenze = 3;
    Ultimo.EsportaAutomatico = true;
    QStringList esportati;
    int prodottiEsportati = 0;
    const auto esportaGriglia = EsportaGriglia;
    EsportaGriglia = [&](const StringGrid& g, int colonne, int ultima, int prima, const QString& nome, bool subito,
                         bool daStampa, bool mostra) {
        EXPECT_EQ(colonne, g.colCount());
        EXPECT_TRUE(prima == 0 && subito && !daStampa && mostra);
        esportati << nome;
        if (nome == QStringLiteral("Pezzi Prodotti"))
            for (int r = 1; r <= ultima; ++r)
                prodottiEsportati += g.cell(3, r).toInt();
        return EsportaGrigliaFinestra(g, colonne, ultima, prima, nome, subito, daStampa, mostra);
    };
    // The export folder does not exist yet: the run makes it.
    Cartelle.Export = QStringLiteral(".Archivi\\Export\\Nuova");
    const QString cartellaExport = EspandiPercorso(Cartelle.Export);
    ASSERT_FALSE(QFileInfo::exists(cartellaExport));
    int rimanenze = 0;
    const auto rimanenzeInTabella = RimanenzeInTabella;
    RimanenzeInTabella = [&](const StringGrid&, int64_t, int64_t, int64_t, int64_t) { ++rimanenze; };
    const auto copieStorico = [&] {
        const QString storico = QFileInfo(FileStorico(QStringLiteral("x"))).absolutePath();
        return QDir(storico).entryList({QStringLiteral("PT_*")}, QDir::Files).size();
    };
    // The totals page after a run shows the stored type.
    f->Opzioni.Raggruppa = false;
    Ultimo.TipologiaTotali = 4;
    const QString piano = FileCorrente();

    f->Standard1->trigger();
    EXPECT_EQ(copieStorico(), 3) << "the plan and its two tables";
    EXPECT_EQ(rimanenze, 1);
    EXPECT_EQ(esportati, QStringList({QStringLiteral("Pannelli Rimanenti"), QStringLiteral("Pezzi Prodotti"),
                                      QStringLiteral("Pannelli Utilizzati"), QStringLiteral("Pezzi NON Prodotti"),
                                      QStringLiteral("Sfridi"), QStringLiteral("Tagli"),
                                      QStringLiteral("Pezzi Prodotti Raggruppati x P")}));
    EXPECT_EQ(prodottiEsportati, 8 + 5 + 3 + 6);
    EXPECT_EQ(QDir(cartellaExport).entryList(QDir::Files).size(), 7);
    EXPECT_TRUE(QFileInfo::exists(cartellaExport + QStringLiteral("/Pezzi Prodotti Raggruppati x P.txt")));
    EXPECT_FALSE(f->Opzioni.Raggruppa);
    EXPECT_EQ(f->Opzioni.TipologiaTotali, 4);
    EXPECT_EQ(Risultati.TipoTotali, 4);
    const QString percentuale = f->VistaRis->Label12->text();
    ASSERT_FALSE(percentuale.isEmpty());
    EXPECT_EQ(FileCorrente(), piano) << "the copy is no current plan";
    EXPECT_TRUE(PianoModificato) << "nor does it save the plan";

    Ultimo.EsportaAutomatico = false;
    f->Rapida2->trigger();
    EXPECT_EQ(f->VistaRis->Label29->text(), QStringLiteral("Risultati dell'Ottimizzazione STD :"));
    EXPECT_EQ(f->VistaRis->Label12_Prec->text(), QString()) << "one material: no material list, no previous total";
    EXPECT_EQ(copieStorico(), 3) << "no copy after a quick run";
    EXPECT_EQ(rimanenze, 2);
    EXPECT_EQ(esportati.size(), 7);
    EXPECT_EQ(Risultati.PercentualePrecedente, percentuale);

    EsportaGriglia = esportaGriglia;
    RimanenzeInTabella = rimanenzeInTabella;
    PianoModificato = false;
    ProgramStart::Chiudi(*f);
}

// A plain file where the export folder should be: it cannot be made (not
// even by root), the run says so once and goes on as before.
TEST_F(RunWidgetTest, AnExportFolderThatCannotBeMadeIsReportedOnceByTheRun)
{
    auto f = ProgramStart::Avvia();
    fillTables(*f);
    const auto esportaGriglia = EsportaGriglia;
    InstallaEsportaGriglia();
    Ultimo.EsportaAutomatico = true;
    const QString blocco = EspandiPercorso(QStringLiteral(".Blocco"));
    ASSERT_TRUE(writeTextFile(blocco, {QStringLiteral("x")}));
    Cartelle.Export = QStringLiteral(".Blocco\\Export");
    ScriptedDialogs dialogs;
    dialogs.expectError(QStringLiteral("Nella creazione della directory: "));
    f->Standard1->trigger();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.shownTexts().size(), 1);
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota()) << "the results are shown all the same";
    EXPECT_TRUE(QFileInfo(blocco).isFile());

    // "Esporta tutti i Risultati" says the export ended only when every file
    // was written.
    dialogs.expectError(QStringLiteral("Nella creazione della directory: "));
    ToolButton68Click(*f);
    // A file that cannot be written is named once, the others are written.
    Cartelle.Export = QStringLiteral(".Archivi\\Export");
    const QString sfridi = EspandiPercorso(QStringLiteral(".Archivi\\Export\\Sfridi.txt"));
    ASSERT_TRUE(QDir().mkpath(sfridi));
    dialogs.expectError(QStringLiteral("Impossibile salvare il file: Sfridi.txt"));
    ToolButton68Click(*f);
    EXPECT_TRUE(QFileInfo::exists(EspandiPercorso(QStringLiteral(".Archivi\\Export\\Tagli.txt"))));
    ASSERT_TRUE(QDir(sfridi).removeRecursively());
    dialogs.expectMessage(QStringLiteral("Esportazione dati terminata"));
    ToolButton68Click(*f);
    EXPECT_TRUE(dialogs.allAnswered());
    EsportaGriglia = esportaGriglia;
    Ultimo.EsportaAutomatico = false;
    PianoModificato = false;
    ProgramStart::Chiudi(*f);
}

// F8 and the "Stop" button end a long run at its next checkpoint with the
// best result so far; the window stays open.
TEST_F(RunWidgetTest, F8AndStopButtonEndARunWithItsBestResult)
{
    for (const bool tasto : {true, false}) {
        SCOPED_TRACE(tasto ? "F8" : "Stop");
        auto f = activeWindow();
        fillTables(*f);
        Parametri.TipoOttimizzazione = 4;
        Parametri.NumeroMassimoProve = 100000;
        Parametri.CoperturaOttimale = 100;
        bool fermata = false;
        QTimer::singleShot(0, f.get(), [&] {
            fermata = OttimizzazioneInCorso;
            if (tasto) {
                QTest::keyClick(f.get(), Qt::Key_F8);
            } else {
                ASSERT_TRUE(button(*f, f->ToolButton_Stop)->isEnabled());
                button(*f, f->ToolButton_Stop)->click();
            }
        });
        QTest::keyClick(f.get(), Qt::Key_F10);
        EXPECT_TRUE(fermata);
        EXPECT_TRUE(StopOttimizzazione);
        EXPECT_FALSE(OttimizzazioneInCorso);
        EXPECT_LT(ProveTotali, 100000) << "stopped long before the trial limit";
        EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota()) << "the best result so far is kept";
        EXPECT_FALSE(f->Chiusa());
        EXPECT_TRUE(f->AvviaOttimizzazione1->isEnabled());
        ProgramStart::Chiudi(*f);
        LiberaListePiano(true);
        StopOttimizzazione = false;
    }
}

TEST_F(RunWidgetTest, ClosingTheWindowDuringARunStopsItFirst)
{
    auto f = ProgramStart::Avvia();
    fillTables(*f);
    // A slow run: Combinata with a large budget, stopped by the close.
    Parametri.TipoOttimizzazione = 4;
    Parametri.NumeroMassimoProve = 100000;
    Parametri.CoperturaOttimale = 100;
    bool closedDuringRun = false;
    QTimer::singleShot(0, f.get(), [&] {
        closedDuringRun = OttimizzazioneInCorso;
        f->close();
    });
    // The unsaved plan is asked about once the run has ended, not before.
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
    f->AvviaOttimizzazione1->trigger();
    QCoreApplication::processEvents();

    EXPECT_TRUE(closedDuringRun);
    EXPECT_FALSE(OttimizzazioneInCorso);
    EXPECT_TRUE(f->Chiusa()) << "the close is carried out once the run has ended";
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota()) << "the best result so far is kept";
    EXPECT_TRUE(temporaryFiles().isEmpty());
}

} // namespace
} // namespace bralvo
