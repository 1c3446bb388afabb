// An unattended "AUTOIMPORT" start of the real program: started as a child
// process under the offscreen platform in a program folder where the
// language and the mode are chosen and access control is off, it loads the
// two lists named by "AutoImport.dat", optimises them, saves "Ultimo" and
// the history copy, and ends by itself. The program runs with
// BRALVO_NO_DIALOGS, so any question, notice or window it would show on the
// way ends it with a message instead of waiting for a person.
#include "program_start.h"

#include "cutting/plan_queries.h"
#include "cutting/solutions_file.h"
#include "exchange/text_import.h"
#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;

// Every file below the folder whose name matches the pattern.
QStringList FileSotto(const QString& cartella, const QString& modello)
{
    QStringList trovati;
    QDirIterator it(cartella, {modello}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        trovati << it.next();
    return trovati;
}

// Pieces produced and still to produce by the plan in the file.
struct Pezzi {
    int64_t prodotti = -1;
    int64_t daProdurre = -1;
};
Pezzi PezziDelPiano(const QString& file)
{
    if (!LetturaSoluzioni(file))
        return {};
    return {ContaQuantita(ListePiano.ListaProdotti), ContaQuantita(ListePiano.ListaDaProdurre)};
}

// How the program ended: by itself within two minutes, with its exit status
// and what it wrote on the standard error.
struct Esito {
    bool finito = false;
    int uscita = -1;
    std::string errori;
};
Esito EseguiProgramma(ProgramStart& p, const QStringList& argomenti)
{
    QProcess programma;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("BRALVO_HOME"), p.percorso(QString()));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("BRALVO_NO_DIALOGS"), QStringLiteral("1"));
    programma.setProcessEnvironment(ambiente);
    programma.start(QStringLiteral(BRALVO_PROGRAM), argomenti);
    Esito e;
    if (!programma.waitForStarted(10000)) {
        e.errori = programma.errorString().toStdString();
        return e;
    }
    e.finito = programma.waitForFinished(120000);
    if (!e.finito) {
        programma.kill();
        programma.waitForFinished(5000);
    }
    e.uscita = programma.exitStatus() == QProcess::NormalExit ? programma.exitCode() : -1;
    e.errori = programma.readAllStandardError().toStdString();
    return e;
}

// The net under the test below: a start that would wait for a person (here
// the very first one, which asks for the language) ends at once, saying so.
TEST(AutoImportProgram, AStartThatWouldWaitForAPersonFailsAtOnce)
{
    ProgramStart p;
    const Esito esito = EseguiProgramma(p, {QStringLiteral("autoimport")});
    ASSERT_TRUE(esito.finito) << esito.errori;
    EXPECT_EQ(esito.uscita, 3);
    EXPECT_NE(esito.errori.find("BRALVO_NO_DIALOGS: language window"), std::string::npos) << esito.errori;
}

TEST(AutoImportProgram, ImportsOptimisesSavesAndEndsByItself)
{
    ProgramStart p;
    p.MemorizzaLingua(1);
    // The settings a person would have chosen in the windows of the program.
    UltimoPredefinito();
    Ultimo.ControlloAccessi = false;
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.OttimizzaDopoImport = true;
    Ultimo.ChiudiDopoOttimizzazione = true;
    ASSERT_TRUE(SalvaUltimo());
    DirLavoro.SalvaAllUscita = true;
    DirLavoro.StoricoAutomatico = true;
    DirLavoro.PdfAutomatico = false;
    ASSERT_TRUE(SalvaDirLavoro());

    // Three sheets for nine pieces.
    p.home().writeBytes(QStringLiteral("Dati/AutoImport.dat"), "Gestionale\r\nN\r\nScorte.txt\r\nOrdine.txt\r\n");
    p.home().writeBytes(QStringLiteral("Dati/Scorte.txt"), "Pannello\tMDF\t3\t2,8\t2,07\r\n");
    p.home().writeBytes(QStringLiteral("Dati/Ordine.txt"),
                        "Anta\tMDF\t4\t0,6\t0,4\r\nFianco\tMDF\t2\t0,72\t0,56\r\nRipiano\tMDF\t3\t0,9\t0,35\r\n");
    const int64_t ordinati = 4 + 2 + 3;

    const Esito esito = EseguiProgramma(p, {QStringLiteral("autoimport")});
    ASSERT_TRUE(esito.finito) << "the program did not end by itself\n" << esito.errori;
    EXPECT_EQ(esito.uscita, 0) << esito.errori;

    EXPECT_FALSE(fileExists(p.dati(QStringLiteral("AutoImport.dat"))));
    const QString estensione = QStringLiteral("*.") + EstPdt();
    const QStringList ultimo = FileSotto(p.dati(QString()), QStringLiteral("Ultimo") + estensione.mid(1));
    ASSERT_EQ(ultimo.size(), 1) << ultimo.join(u' ').toStdString();
    const Pezzi inUltimo = PezziDelPiano(ultimo.first());
    EXPECT_EQ(inUltimo.prodotti, ordinati);
    EXPECT_EQ(inUltimo.daProdurre, 0);

    const QStringList storico = FileSotto(p.percorso(QString()), QStringLiteral("PT_") + estensione);
    ASSERT_EQ(storico.size(), 1) << storico.join(u' ').toStdString();
    EXPECT_TRUE(storico.first().contains(QStringLiteral("/Storico/"))) << storico.first().toStdString();
    const Pezzi inStorico = PezziDelPiano(storico.first());
    EXPECT_EQ(inStorico.prodotti, ordinati);
    EXPECT_EQ(inStorico.daProdurre, 0);
    // The stock and order tables beside the copy.
    EXPECT_EQ(FileSotto(p.percorso(QString()), QStringLiteral("PT_*")).size(), 3);
}

// The start-up import configured in the import window: both tables read
// from their text files with the stored parameter sets, optimised, "Ultimo"
// saved, and the program ends by itself.
void ImportAllAvvio(ProgramStart& p, bool salvaAllUscita)
{
    p.MemorizzaLingua(1);
    UltimoPredefinito();
    Ultimo.ControlloAccessi = false;
    Ultimo.ImportaPannelliAvvio = true;
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.OttimizzaDopoImport = true;
    Ultimo.ChiudiDopoOttimizzazione = true;
    Ultimo.CercaPannelliDopoImport = false;
    // The update notes of the program's file were seen: an unattended start
    // that is not an "AUTOIMPORT" one shows them otherwise.
    Ultimo.VersioneAggiornamenti = TestoData(QFileInfo(QStringLiteral(BRALVO_PROGRAM)).lastModified().date());
    ASSERT_TRUE(SalvaUltimo());
    DirLavoro.SalvaAllUscita = salvaAllUscita;
    DirLavoro.PdfAutomatico = false;
    ASSERT_TRUE(SalvaDirLavoro());

    const auto insieme = [](bool pannelli, const QString& file) {
        rParametriImport s = ParametriImportNuovi(int(CampiImportazione(pannelli).size()));
        s.FileTesto = file;
        s.Delimitatore = 3;
        for (int k = 0; k < 5; ++k)
            s.Campi[size_t(k)].Posizione = QString::number(k + 1);
        return s;
    };
    ASSERT_TRUE(SalvaParametriImport(QStringLiteral("ImpDtPan"), insieme(true, QStringLiteral("pannelli.csv"))));
    ASSERT_TRUE(SalvaParametriImport(QStringLiteral("ImpDtOrd"), insieme(false, QStringLiteral("ordine.csv"))));
    p.home().writeBytes(QStringLiteral("Dati/pannelli.csv"), "Pannello;MDF;3;2800;2070\r\n");
    p.home().writeBytes(QStringLiteral("Dati/ordine.csv"),
                        "Anta;mdf;4;600;400\r\nFianco;MDF;2;720;560\r\nRipiano;MDF;3;900;350\r\n");
}

TEST(AutoImportProgram, StartUpTextImportOptimisesAndEndsByItself)
{
    ProgramStart p;
    ImportAllAvvio(p, true);
    const Esito esito = EseguiProgramma(p, {});
    ASSERT_TRUE(esito.finito) << "the program did not end by itself\n" << esito.errori;
    EXPECT_EQ(esito.uscita, 0) << esito.errori;
    const QStringList ultimo =
        FileSotto(p.dati(QString()), QStringLiteral("Ultimo.") + EstPdt());
    ASSERT_EQ(ultimo.size(), 1);
    const Pezzi inUltimo = PezziDelPiano(ultimo.first());
    EXPECT_EQ(inUltimo.prodotti, 4 + 2 + 3);
    EXPECT_EQ(inUltimo.daProdurre, 0);
}

// The close that ends an unattended start-up asks nothing, although the
// new plan is unsaved and the plan is not saved at exit: under
// BRALVO_NO_DIALOGS a question would end the program with status 3.
TEST(AutoImportProgram, WithoutSaveAtExitTheUnattendedCloseAsksNothing)
{
    ProgramStart p;
    ImportAllAvvio(p, false);
    const Esito esito = EseguiProgramma(p, {});
    ASSERT_TRUE(esito.finito) << "the program did not end by itself\n" << esito.errori;
    EXPECT_EQ(esito.uscita, 0) << esito.errori;
    EXPECT_TRUE(FileSotto(p.dati(QString()), QStringLiteral("Ultimo.") + EstPdt()).isEmpty())
        << "nothing is saved at exit";
}

} // namespace
} // namespace bralvo
