// The program's start-up and close, run headless in a temporary program
// folder: the first run's questions, every stored value found again by the
// next start, the command line, the folder layouts, the login log, the
// temporary strategy files, and a close during a run.
#include "scripted_dialogs.h"
#include "settings_table_support.h"
#include "tests/exchange/xsmart_series.h"
#include "tests/mainwindow/program_start.h"

#include "cutting/run_control.h"
#include "foundation/access_control.h"
#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/window_geometry.h"
#include "foundation/working_mode.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/startup.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;

// Every line of the last-run state as text, for comparing two states.
QStringList lineeUltimo()
{
    // The row number goes into the text beside the value, so two states differ even when equal
    // values sit on different rows. The function reads the global Ultimo, so it describes whatever
    // that holds at the moment of the call.
    QStringList righe;
    for (const auto& riga : TabellaUltimo())
        righe << QString::number(riga.line) + u'=' + test::showLine(riga, Ultimo);
    return righe;
}

// The fraction of the day is scaled by 9999999. Six o'clock is a quarter of a day, 2499999.75, and
// becomes 2500000. Midnight gives a single 0, so the number is not padded to a fixed width.
TEST(StartupRules, TemporaryPrefixIsTheFractionOfTheDayRoundedHalfToEven)
{
    const struct {
        QTime ora;
        const char* prefisso;
    } casi[] = {
        {QTime(0, 0), "Slz_0"},
        {QTime(6, 0), "Slz_2500000"},   // 2499999.75
        {QTime(12, 0), "Slz_5000000"},  // 4999999.5: the even neighbour
        {QTime(23, 59, 59, 999), "Slz_9999999"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CalcolaPrefissoTemporanei(QDateTime(QDate(2024, 5, 1), c.ora)), QLatin1String(c.prefisso))
            << c.ora.toString().toStdString();
}

// The lower limit wins over the cap: a stored height of 300 on a page of 100 still gives 132. On a
// page of 500, 300 stays as it is and 450 is cut to 400.
TEST(StartupRules, PlanPanelHeightIsCappedByThePageAndNeverBelow132)
{
    const struct {
        int memorizzata, scheda, attesa;
    } casi[] = {{50, 500, 132}, {126, 500, 132}, {300, 500, 300}, {450, 500, 400}, {300, 100, 132}};
    for (const auto& c : casi)
        EXPECT_EQ(AltezzaPannelloTagli(c.memorizzata, c.scheda), c.attesa) << c.memorizzata << " " << c.scheda;
}

TEST(Startup, FirstRunAsksLanguageAndModeAndTheNextStartFindsEverythingBack)
{
    // The temporary program folder is declared outside the inner block because both starts work on
    // it. The window and the scripted answers of the first start end with that block, so the
    // second start gets its own.
    ProgramStart p;
    rPosForm geometria;
    QStringList ultimo;
    {
        ScriptedDialogs d;
        // The language at creation, the mode at the first showing, then the
        // update notes of this program file, which are missing.
        d.expectLanguage(2).expectMode(PaginaLineare, true).expectError(QStringLiteral("TgAggior.rtf non trovato"));
        // The answers have to be scripted before this call, since the questions come up while the
        // start is still running.
        auto f = ProgramStart::Avvia();
        EXPECT_TRUE(d.allAnswered());
        EXPECT_EQ(LinguaCorrente, 2);
        EXPECT_TRUE(ModoBarre);
        EXPECT_TRUE(f->isVisible());

        // The size, the options and the user are changed after the start, so the next start can
        // get them back only from what the close has stored.
        f->setGeometry(30, 40, 640, 480);
        f->Opzioni.ElencoTotali = 2;
        f->Opzioni.NonUltimoPannello = false;
        Ultimo.UltimoUtente = QStringLiteral("ROSSI");
        geometria = GeometriaFinestra(f.get());
        ProgramStart::Chiudi(*f);
        EXPECT_TRUE(f->Chiusa());
        // The state is taken after the close, so whatever the close sequence itself changes in
        // Ultimo is part of the comparison with the next start.
        ultimo = lineeUltimo();
    }
    for (const char* file : {"Lingua.dat", "DirLavoro.DAT", "TgUltima.dat", "Form1.pos"})
        EXPECT_TRUE(QFileInfo::exists(p.sys(QString::fromLatin1(file)))) << file;
    // The closing line of the log takes its name from Ultimo.UltimoUtente as set above. Two blanks
    // follow "Fine:".
    EXPECT_TRUE(p.leggi("Dati/Archivi/BrvLog.dat").contains(" - Fine:  ROSSI\r\n"));

    // Globals outlive the window within one test process. They are put back here, with the mode
    // set to the opposite of the stored one, so that the checks below prove a read from the files
    // and not a leftover in memory.
    ProgramStart::DimenticaTutto();
    ImpostaModoBarre(false);
    UltimoPredefinito();
    // No answer is scripted for the second start. The last check of this test reads the list of
    // dialogs shown, which has to be empty.
    ScriptedDialogs nessuna;
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(LinguaCorrente, 2);
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(GeometriaFinestra(f.get()), geometria);
    EXPECT_EQ(lineeUltimo(), ultimo);
    EXPECT_EQ(f->Opzioni.ElencoTotali, 2);
    EXPECT_FALSE(f->Opzioni.NonUltimoPannello);
    ProgramStart::Chiudi(*f);
    EXPECT_TRUE(nessuna.shown().isEmpty()) << nessuna.shown().join(u'\n').toStdString();
}

TEST(Startup, CancelledLanguageIsAskedOnceMoreBeforeTheMode)
{
    ProgramStart p;
    ScriptedDialogs d;
    // The 0 stands for a cancelled language question, the 3 for the answer to its repeat. The
    // expected error is just the file name, so the check does not depend on the wording of the
    // message around it.
    d.expectLanguage(0).expectLanguage(3).expectMode(PaginaRettangolare, false).expectError(QStringLiteral("TgAggior.rtf"));
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(LinguaCorrente, 3);
    EXPECT_FALSE(ModoBarre);
    ProgramStart::Chiudi(*f);
    // The answer is stored as one line of text ending in CR LF. The cancelled first question
    // leaves no trace in the file.
    EXPECT_EQ(p.leggi("Dati/Sys/Lingua.dat"), "3\r\n");
}

// The update notes come once per program file: shown when the installation
// has them, reported when it lacks them, and in neither case again at the
// next start.
TEST(Startup, UpdateNotesMissingFromTheInstallationAreReportedOnce)
{
    ProgramStart p;
    // With the language already stored the start asks neither language nor mode, which leaves the
    // message about the notes as the one dialog to script.
    p.MemorizzaLingua(1);
    for (const bool secondo : {false, true}) {
        SCOPED_TRACE(secondo ? "second start" : "first start");
        ProgramStart::DimenticaTutto();
        // Ultimo goes back to its defaults before both starts, so the second one knows that the
        // notes were dealt with only through the file written by the first close.
        UltimoPredefinito();
        ScriptedDialogs d;
        if (!secondo)
            d.expectError(QStringLiteral("TgAggior.rtf non trovato"));
        auto f = ProgramStart::Avvia();
        EXPECT_TRUE(d.allAnswered());
        // The mark is set even though the notes were missing. This is what keeps the second start
        // quiet, and it has to survive that start too.
        EXPECT_EQ(Ultimo.VersioneAggiornamenti, DataProgramma());
        ProgramStart::Chiudi(*f);
    }
}

TEST(Startup, WithAndWithoutTheDataFolder)
{
    for (const bool conDati : {true, false}) {
        SCOPED_TRACE(conDati ? "with Dati" : "without Dati");
        ProgramStart p(conDati);
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        ScriptedDialogs d;
        auto f = ProgramStart::Avvia();
        // The name "x" is a dummy: only the folder part of its path is used, with the closing
        // slash added to match the form of Cartelle.Sys.
        EXPECT_EQ(Cartelle.Sys, ConBarraFinale(QFileInfo(p.sys(QStringLiteral("x"))).path()));
        ProgramStart::Chiudi(*f);
        EXPECT_TRUE(QFileInfo::exists(p.sys(QStringLiteral("TgUltima.dat"))));
        // A program folder without Dati has to stay without it: the start must neither create it
        // nor put Altri/Tmp beside it. The history folder checked last exists in both layouts.
        EXPECT_EQ(QFileInfo::exists(p.percorso(QStringLiteral("Dati"))), conDati);
        EXPECT_EQ(QFileInfo::exists(p.percorso(QStringLiteral("Altri/Tmp"))), conDati);
        EXPECT_TRUE(QFileInfo::exists(p.dati(QStringLiteral("Archivi/Storico"))));
    }
}

TEST(Startup, CommandLineNamesTheCurrentFileByItsExactExtension)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    {
        // This first start leaves "Ultimo.pdt" stored as the current file. In the cases below that
        // name means the command line was not taken as a plan.
        ScriptedDialogs d;
        auto f = ProgramStart::Avvia();
        ImpostaFileCorrente(QStringLiteral("Ultimo.pdt"));
        ProgramStart::Chiudi(*f);
    }
    // Only Piano.pdt is written to disk. The test creates no file for the list, the order or the
    // upper-case name, because those cases look at which names are taken over and not at any
    // content.
    const QString piano = p.percorso(QStringLiteral("Lavori/Piano.pdt"));
    p.home().writeBytes(QStringLiteral("Lavori/Piano.pdt"), "x");
    const QString maiuscolo = p.percorso(QStringLiteral("Lavori/Piano.PDT"));
    const QString lista = p.percorso(QStringLiteral("Lavori/Lista.pnl"));
    const QString commessa = p.percorso(QStringLiteral("Lavori/Commessa.ord"));
    // One argument is taken, two are not: with the plan and "2" together, neither the plan nor the
    // second position set comes into force. "Piano.PDT" is passed over because the extension is
    // compared with its case.
    const struct {
        QStringList argomenti;
        QString piano, lista, commessa;
        bool secondoSet, schermoPrincipale;
    } casi[] = {
        {{piano}, piano, {}, {}, false, false},
        {{maiuscolo}, QStringLiteral("Ultimo.pdt"), {}, {}, false, false},
        {{lista}, QStringLiteral("Ultimo.pdt"), lista, {}, false, false},
        {{commessa}, QStringLiteral("Ultimo.pdt"), {}, commessa, false, false},
        {{QStringLiteral("2")}, QStringLiteral("Ultimo.pdt"), {}, {}, true, false},
        {{QStringLiteral("0")}, QStringLiteral("Ultimo.pdt"), {}, {}, false, true},
        {{piano, QStringLiteral("2")}, QStringLiteral("Ultimo.pdt"), {}, {}, false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.argomenti.join(u' ').toStdString());
        ProgramStart::DimenticaTutto();
        ScriptedDialogs nessuna;
        // The plan named is opened: this one holds no plan, and says so.
        if (c.argomenti == QStringList{piano})
            nessuna.expectError(QStringLiteral("Piano.pdt"));
        auto f = ProgramStart::Avvia(c.argomenti);
        EXPECT_EQ(FileCorrente(), c.piano);
        EXPECT_EQ(Ultimo.UltimaListaPannelli, c.lista);
        EXPECT_EQ(Ultimo.UltimaCommessa, c.commessa);
        EXPECT_EQ(SecondoSetPosizioni, c.secondoSet);
        EXPECT_EQ(SchermoPrincipaleForzato, c.schermoPrincipale);
        // The names are not kept: the next start finds the last plan again.
        ImpostaFileCorrente(QStringLiteral("Ultimo.pdt"));
        // Both names have to be cleared before the close, which stores Ultimo. Otherwise the list
        // named in the third case would come back in the fourth, where an empty one is expected.
        Ultimo.UltimaListaPannelli.clear();
        Ultimo.UltimaCommessa.clear();
        ProgramStart::Chiudi(*f);
    }
}

TEST(Startup, SecondPositionSetIsReadAndWrittenApart)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    // The four lines match the four fields of rPosForm in order: the size first, then the
    // position.
    p.home().writeBytes(p.sysRelativo(QStringLiteral("Form1-2s.pos")), "700\r\n500\r\n20\r\n10\r\n");
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia({QStringLiteral("2")});
    EXPECT_EQ(GeometriaFinestra(f.get()), (rPosForm{700, 500, 20, 10}));
    // Moving the window by 5 in both directions changes the last two lines alone: 20 and 10 become
    // 25 and 15, while 700 and 500 stay.
    f->move(f->pos() + QPoint(5, 5));
    ProgramStart::Chiudi(*f);
    EXPECT_EQ(p.leggi(p.sysRelativo(QStringLiteral("Form1-2s.pos"))), "700\r\n500\r\n25\r\n15\r\n");
    // The file of the normal set must not appear, or a start with the second set would overwrite
    // the positions of the first.
    EXPECT_FALSE(QFileInfo::exists(p.sys(QStringLiteral("Form1.pos"))));
}

TEST(Startup, TemporaryStrategyFilesOfThisRunAreDeletedAtClose)
{
    for (const bool barre : {false, true}) {
        SCOPED_TRACE(barre ? "linear" : "rectangular");
        ProgramStart p;
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        {
            // This start only serves to store the mode. The next one has to begin in it, because
            // the extension of the strategy files depends on the mode.
            ScriptedDialogs d;
            auto f = ProgramStart::Avvia();
            ImpostaModoBarre(barre);
            EXPECT_TRUE(SalvaDirLavoro(true));
            ProgramStart::Chiudi(*f);
        }
        ScriptedDialogs nessuna;
        auto f = ProgramStart::Avvia();
        // The start sets the prefix, and the file names below are built from it. The test stops
        // here if it is missing, since the names would then prove nothing.
        ASSERT_TRUE(PrefissoTemporanei.startsWith(QLatin1String("Slz_")));
        const QString estensione = barre ? QStringLiteral(".Ldt") : QStringLiteral(".pdt");
        QStringList nostri;
        for (const char* coda : {"_1", "_2", "_3", "_4", "_5", "_6", "_Tmp"})
            nostri << PrefissoTemporanei + QLatin1String(coda) + estensione;
        // This name has the same shape but the prefix of another run. It must survive the close,
        // so the deletion has to go by the full prefix of this run and not by "Slz_" alone.
        const QString altroGiro = QStringLiteral("Slz_17_1") + estensione;
        for (const QString& nome : nostri + QStringList{altroGiro})
            p.home().writeBytes(QStringLiteral("Dati/") + nome, "x");
        // Strategies count from 1 and the list from 0, so strategy 3, with the ending "_3", is
        // found at index 2.
        EXPECT_EQ(NomeFileStrategia(3), p.dati(nostri[2]));
        ProgramStart::Chiudi(*f);
        for (const QString& nome : nostri)
            EXPECT_FALSE(QFileInfo::exists(p.dati(nome))) << nome.toStdString();
        EXPECT_TRUE(QFileInfo::exists(p.dati(altroGiro)));
    }
}

TEST(Startup, MissingWorkingFolderClosesTheWindowUnlessTheUserGoesOn)
{
    for (const int risposta : {1, 2}) {
        SCOPED_TRACE(risposta);
        ProgramStart p;
        p.MemorizzaLingua(1);
        // Removing this one folder is enough to raise the question about the working folder.
        QDir(p.dati(QStringLiteral("Archivi/Dxf"))).removeRecursively();
        ScriptedDialogs d;
        d.expectQuestion("Cartella di lavoro non trovata", risposta);
        // Going on, the start reaches the update notes, which this
        // installation lacks.
        if (risposta == 1)
            d.expectError(QStringLiteral("TgAggior.rtf non trovato"));
        auto f = ProgramStart::Avvia();
        // Answer 1 goes on and leaves the window open. Answer 2 closes it within the start itself,
        // so these checks come before the explicit close below.
        EXPECT_EQ(f->isVisible(), risposta == 1);
        EXPECT_EQ(f->Chiusa(), risposta == 2);
        // Declining still runs the whole close sequence.
        EXPECT_EQ(QFileInfo::exists(p.sys(QStringLiteral("TgUltima.dat"))), risposta == 2);
        ProgramStart::Chiudi(*f);
    }
}

TEST(Startup, AccessLogHoldsTheLoginOnlyWhenOneIsAskedAndTheEndAlways)
{
    for (const bool controllo : {false, true}) {
        SCOPED_TRACE(controllo);
        ProgramStart p;
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        // The defaults wipe the mark for the update notes, so it is set again below. Without it
        // the start would raise a message that this test does not script.
        UltimoPredefinito();
        Ultimo.ControlloAccessi = controllo;
        Ultimo.UltimoUtente = QStringLiteral("BIANCHI");
        Ultimo.VersioneAggiornamenti = DataProgramma();
        // The settings are saved before the start because the start reads them from the file, not
        // from the values left in memory.
        ASSERT_TRUE(SalvaUltimo());
        // BIANCHI in the users file, and the login dialog answered as BIANCHI
        QByteArray utenti;
        for (int riga = 1; riga <= 503; ++riga) {
            const QString testo = riga == 3 ? QStringLiteral("BIANCHI")
                                  : riga == 4 ? QStringLiteral("PW")
                                  : riga == 5 ? QStringLiteral("Si Bool")
                                              : QString();
            utenti += MascheraRigaUtenti(testo.toLatin1()) + "\r\n";
        }
        p.home().writeBytes(QStringLiteral("Dati/Archivi/BrvPkey.dat"), utenti);
        int login = 0;
        FinestraLogin = [&login](QString& nome, QString& password, bool) {
            ++login;
            EXPECT_EQ(nome, QStringLiteral("BIANCHI")) << "the last user is proposed";
            // The users file holds "PW" and the dialog returns "pw": the login passes all the
            // same, so the case of the password does not matter.
            password = QStringLiteral("pw");
            return true;
        };
        ScriptedDialogs nessuna;
        auto f = ProgramStart::Avvia();
        // The pause asks for a login whether or not access control is on. That makes two logins
        // with control, one at the start and one here, and a single one without.
        MettiInPausa(*f);
        // The hook holds a reference to the local counter, so it is emptied before the counter
        // goes out of scope at the end of this pass.
        FinestraLogin = {};
        EXPECT_EQ(login, controllo ? 2 : 1);
        EXPECT_TRUE(f->File1->menuAction()->isEnabled());
        EXPECT_EQ(f->SchedaCorrente(), 1);
        ProgramStart::Chiudi(*f);
        // The file ends with a line break, so the split leaves an empty last piece, which the loop
        // skips. From the other lines it keeps what follows the first " - ", leaving out the date
        // and time that change from run to run.
        const QStringList righe = QString::fromLatin1(p.leggi("Dati/Archivi/BrvLog.dat")).split(QStringLiteral("\r\n"));
        QStringList testi;
        for (const QString& riga : righe)
            if (!riga.isEmpty())
                testi << riga.mid(riga.indexOf(QLatin1String(" - ")) + 3);
        const QStringList attesi = controllo
            ? QStringList{"Inizio: BIANCHI", "Pausa: BIANCHI", "Fine:  BIANCHI"}
            : QStringList{"Pausa: BIANCHI", "Fine:  BIANCHI"};
        EXPECT_EQ(testi, attesi);
        EXPECT_TRUE(righe.first().startsWith(DataTesto(GiornoOggi, MeseOggi, AnnoOggi) + u' '));
    }
}

TEST(Startup, StartupImportAndRunNeedRowsAndNoStopAutoFile)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    EXPECT_TRUE(AvvioAutomaticoConsentito());
    // The file is empty: its presence alone blocks the automatic start.
    p.home().writeBytes(QStringLiteral("Dati/StopAuto.txt"), "");
    EXPECT_FALSE(AvvioAutomaticoConsentito());
    // The file is removed again so that the second half shows the effect of the empty order table
    // and not of this block.
    QFile::remove(p.dati(QStringLiteral("StopAuto.txt")));

    // Import, run and close configured, but the order table ends empty: no
    // run, and the window stays open.
    UltimoPredefinito();
    // The three settings form a chain: import, then run, then close. With no rows after the import
    // the run does not begin, and so the close that depends on it does not come either.
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.OttimizzaDopoImport = true;
    Ultimo.ChiudiDopoOttimizzazione = true;
    Ultimo.VersioneAggiornamenti = DataProgramma();
    ASSERT_TRUE(SalvaUltimo());
    ScriptedDialogs nessuna;
    auto f = ProgramStart::Avvia();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Chiusa());
    // The import began a new plan.
    EXPECT_TRUE(FileCorrente().isEmpty());
    ProgramStart::Chiudi(*f);
}

TEST(Startup, ClosingDuringARunStopsItFirstAndClosesWhenItHasEnded)
{
    ProgramStart p;
    p.MemorizzaLingua(1);
    ScriptedDialogs d;
    d.expectError(QStringLiteral("TgAggior.rtf non trovato"));
    auto f = ProgramStart::Avvia();
    // The flag alone stands in for a run; nothing is being calculated. This lets the test decide
    // when the run ends.
    OttimizzazioneInCorso = true;
    // During a run the close request only raises the stop flag. The window stays open and the
    // last-run state is not written yet.
    ProgramStart::Chiudi(*f);
    EXPECT_TRUE(StopOttimizzazione);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Chiusa());
    EXPECT_FALSE(QFileInfo::exists(p.sys(QStringLiteral("TgUltima.dat"))));

    // Reporting the end of the run clears the flag and lets the pending close go through. Events
    // are processed before the checks so that anything queued by this call has been carried out.
    OttimizzazioneTerminata(*f);
    QCoreApplication::processEvents();
    EXPECT_FALSE(OttimizzazioneInCorso);
    EXPECT_TRUE(f->Chiusa());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(QFileInfo::exists(p.sys(QStringLiteral("TgUltima.dat"))));
}

TEST(Startup, ModeSwitchThatCannotBeStoredIsReported)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia();
    // A folder where the file should be: the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(p.sys(QStringLiteral("DirLavoro.DAT"))));
    d.expectMode(PaginaLineare, true).expectError("Impossibile salvare il file: ");
    // The handler is called directly, as the menu entry would do. The new mode comes into force
    // although it could not be stored, and the message names the file concerned.
    OttLineareRettangolare1Click(*f);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_TRUE(ModoBarre);
    EXPECT_TRUE(d.shownTexts().last().contains(QLatin1String("DirLavoro.DAT")));
    ProgramStart::Chiudi(*f);
}

TEST(Startup, ModeSwitchStartsANewPlanInTheNewMode)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(f->Label28->text(), QLatin1String(" R"));
    // An order name is put in place so that the check after the switch can show it being cleared
    // with the old plan.
    Ultimo.UltimaCommessa = QStringLiteral("vecchia.ord");
    d.expectMode(PaginaLineare, true);
    OttLineareRettangolare1Click(*f);
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(ParoleArticolo.Plurale, QLatin1String("Profili"));
    EXPECT_EQ(Parametri.TipoOttimizzazione, 2);
    EXPECT_TRUE(Ultimo.UltimaCommessa.isEmpty());
    EXPECT_EQ(f->Label28->text(), QLatin1String(" L"));
    // Confirming the mode in force changes nothing.
    d.expectMode(PaginaLineare, true);
    OttLineareRettangolare1Click(*f);
    EXPECT_TRUE(ModoBarre);
    ProgramStart::Chiudi(*f);

    // The mode in memory is set against the stored one before the file is read again. DirLavoro
    // then shows linear from the file while the global ModoBarre stays rectangular, so the two
    // must not be taken for the same value.
    ImpostaModoBarre(false);
    CaricaDirLavoro();
    EXPECT_TRUE(DirLavoro.ModoBarre) << "the switch stores the new mode";
    EXPECT_FALSE(ModoBarre) << "a re-read keeps the mode in force";
}

// A linear run's machine export killed after its first rename leaves the
// new first bar beside the earlier run's other bars, with the journal and
// the temporaries. The next start finishes it, whichever mode it starts in:
// the machine, which loads the folder on its own, finds the new series alone.
TEST(Startup, AMachineExportKilledBetweenItsRenamesIsFinishedAtTheNextStart)
{
    for (const bool barre : {true, false}) {
        SCOPED_TRACE(barre ? "starts linear" : "starts rectangular");
        ProgramStart p;
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        const QString cartella = p.dati(QStringLiteral("Macchina"));
        ASSERT_TRUE(QDir().mkpath(cartella));
        {
            // This start stores the mode and the machine folder. The start under test has to find
            // both in the files, as it gets no other hint of where the unfinished export lies.
            ScriptedDialogs d;
            auto f = ProgramStart::Avvia();
            ImpostaModoBarre(barre);
            EXPECT_TRUE(SalvaDirLavoro(true));
            Ultimo.CartellaMacchine = cartella;
            ProgramStart::Chiudi(*f);
        }

        // The export is always a linear one, whatever mode was stored above. The grid columns are
        // set up again after the mode change and before the tables are filled.
        ImpostaModoBarre(true);
        ImpostaColonneGriglie();
        const StringGrid prima = test::totals({
            {"AL", "1", "1000", "1", "Barra"},
            {"AL", "1", "1100", "2", "Barra"},
            {"AL", "1", "1300", "3", "Barra"},
            {"AL", "1", "1400", "4", "Barra"},
        });
        const StringGrid dopo = test::totals({{"AL", "1", "1200", "1", "Barra"}, {"AL", "1", "900", "2", "Barra"}});
        // Both series are first exported in full to have their files for comparison. The new one
        // leaves two files where the old one had four, so a finished export also removes the bars
        // left over. The old files are then put back as the starting point for the interrupted
        // export.
        ASSERT_TRUE(test::exportSeries(prima, cartella));
        const test::Series vecchia = test::filesOf(cartella);
        ASSERT_TRUE(test::exportSeries(dopo, cartella));
        const test::Series nuova = test::filesOf(cartella);
        ASSERT_EQ(vecchia.size(), 4);
        ASSERT_EQ(nuova.size(), 2);
        test::restoreFiles(cartella, vecchia);
        // Stopped at the third step: the temporaries named, the journal
        // written, the first bar renamed.
        ASSERT_TRUE(test::stoppedAtStep(3, [&] { test::exportSeries(dopo, cartella); }));
        // These checks make sure the folder really is half-way: the journal is there, the first
        // bar is new and the fourth is still old. Without them the final comparison could pass on
        // an export that had never been interrupted.
        const test::Series interrotta = test::filesOf(cartella);
        ASSERT_TRUE(interrotta.contains(QStringLiteral(".xsmart.group")));
        ASSERT_EQ(interrotta.value(QStringLiteral("BARRA.CSV")), nuova.value(QStringLiteral("BARRA.CSV")));
        ASSERT_EQ(interrotta.value(QStringLiteral("BARRA_4.CSV")), vecchia.value(QStringLiteral("BARRA_4.CSV")));

        ScriptedDialogs nessuna;
        auto f = ProgramStart::Avvia();
        EXPECT_EQ(ModoBarre, barre);
        // The listing includes the journal, as seen above, so being equal to the two files of the
        // new series also means that the journal, the temporaries and the old bars are gone.
        const test::Series dopoAvvio = test::filesOf(cartella);
        EXPECT_TRUE(dopoAvvio == nuova) << test::describe(dopoAvvio);
        ProgramStart::Chiudi(*f);
    }
}

} // namespace
} // namespace bralvo
