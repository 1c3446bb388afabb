// The users file and the access log kept for the administrator: while the
// access control is on, no file function of the foundation writes, copies,
// renames or removes them for another user, however the path to them is
// spelled; a users file that is there but cannot be read whole opens no
// account.
#include "foundation/access_control.h"

#include "foundation/file_system.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/settings_lines.h"
#include "foundation/settings_register.h"
#include "foundation/settings_startup.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "restricted_user.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace bralvo {
namespace {

const QByteArray kLog = "01/12/2026 08:00:00 - Inizio: AMMINISTRATORE\r\n";

// Access control on, the administrator's password changed, "MARIO" with
// "Parametri del Programma" blocked and logged in; the users file and the
// access log in the archive folder.
class ProtectedFiles : public ::testing::Test {
protected:
    ProtectedFiles()
    {
        EXPECT_TRUE(test::AccessoControllatoConMario(QStringLiteral("LBBB")));
        home.writeBytes(QStringLiteral("Dati/Archivi/BrvLog.dat"), kLog);
        utenti = Bytes(FileUtenti());
    }
    ~ProtectedFiles() override { FinestraLogin = {}; }

    // A login as the program's start asks it.
    static void Login(const QString& nome, const QString& password)
    {
        ASSERT_TRUE(test::Accedi(nome, password));
        ASSERT_EQ(Ultimo.UltimoUtente, nome);
    }

    static QByteArray Bytes(const QString& percorso)
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QString Archivi(const QString& nome) const { return home.path() + QStringLiteral("Dati/Archivi/") + nome; }
    void Intatti() const
    {
        EXPECT_EQ(Bytes(FileUtenti()), utenti);
        EXPECT_EQ(Bytes(FileLogAccessi()), kLog);
        const QStringList nomi = QDir(CartellaArchivi()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(nomi, (QStringList{"BrvLog.dat", "BrvPkey.dat"})) << "no temporary, no other case of a name";
    }

    test::ProgramStateGuard stato;
    test::TempHome home;
    test::ScriptedDialogs dialoghi;
    QByteArray utenti;
};

// Each file function of the foundation, on the users file or the access log
// reached by every spelling a user could type or choose.
TEST_F(ProtectedFiles, NoFileFunctionChangesThemForAnotherUser)
{
    const QString sorgente = home.path() + QStringLiteral("Dati/mario.txt");
    home.writeBytes(QStringLiteral("Dati/mario.txt"), "MARIO|LLLL\r\n");
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("Dati/Altro")));
    ASSERT_TRUE(QFile::link(FileUtenti(), home.path() + QStringLiteral("Dati/collegamento.dat")));
    ASSERT_EQ(::link(QFile::encodeName(FileUtenti()).constData(),
                     QFile::encodeName(home.path() + QStringLiteral("Dati/stesso.dat")).constData()),
              0);

    const QStringList percorsi = {
        FileUtenti(),
        FileLogAccessi(),
        Archivi(QStringLiteral("BRVPKEY.DAT")),
        Archivi(QStringLiteral("brvlog.dat")),
        home.path() + QStringLiteral("Dati/Altro/../Archivi/BrvPkey.dat"),
        QStringLiteral(".Archivi\\BrvPkey.dat"),
        home.path() + QStringLiteral("Dati/collegamento.dat"),
        home.path() + QStringLiteral("Dati/stesso.dat"),
    };
    const struct {
        const char* luogo;
        std::function<bool(const QString&)> scrivi;
    } luoghi[] = {
        {"writeTextFile", [](const QString& p) { return writeTextFile(EspandiPercorso(p), {"MARIO|LLLL"}); }},
        {"TextFileWriter",
         [](const QString& p) {
             TextFileWriter w(EspandiPercorso(p));
             w.writeLine("x");
             return w.commit();
         }},
        {"AtomicFileGroup",
         [](const QString& p) {
             AtomicFileGroup g;
             return g.add(EspandiPercorso(p), "x\r\n") && g.commit();
         }},
        {"SettingsLineWriter::save",
         [](const QString& p) {
             SettingsLineWriter righe;
             righe.raw("x");
             return righe.save(EspandiPercorso(p));
         }},
        {"appendTextLine", [](const QString& p) { return appendTextLine(EspandiPercorso(p), "x"); }},
        {"CopiaFile", [&sorgente](const QString& p) { return CopiaFile(sorgente, p); }},
        {"CreaFileVuoto",
         [](const QString& p) {
             CreaFileVuoto(p);
             return false;
         }},
        {"removeFile", [](const QString& p) { return removeFile(EspandiPercorso(p)); }},
        {"CancellaFile",
         [](const QString& p) {
             CancellaFile(EspandiPercorso(p));
             return false;
         }},
    };
    for (const auto& l : luoghi) {
        for (const QString& p : percorsi) {
            SCOPED_TRACE(std::string(l.luogo) + " " + p.toStdString());
            dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
            EXPECT_FALSE(l.scrivi(p));
            Intatti();
            EXPECT_TRUE(dialoghi.allAnswered());
        }
    }
    EXPECT_TRUE(dialoghi.allAnswered());

    // Any other file of the archive folder is written as before.
    EXPECT_TRUE(writeTextFile(Archivi(QStringLiteral("BrvPkey.txt")), {"x"}));
    EXPECT_TRUE(CopiaFile(sorgente, Archivi(QStringLiteral("Altro.dat"))));
}

// A folder made where a kept file is missing would stop it from being
// written again; a journal planted to rename a temporary over it renames
// nothing.
TEST_F(ProtectedFiles, NoFolderInTheirPlaceAndNoJournalRenamesOverThem)
{
    ASSERT_TRUE(QFile::remove(FileLogAccessi()));
    dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
    EXPECT_FALSE(CreaCartella(EspandiPercorso(QStringLiteral(".Archivi\\BrvLog.dat"))));
    EXPECT_FALSE(QFileInfo::exists(FileLogAccessi()));
    home.writeBytes(QStringLiteral("Dati/Archivi/BrvLog.dat"), kLog);

    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(figlio, nullptr, 0), figlio);
    const QByteArray morto = QByteArray::number(qint64(figlio));
    const QByteArray temp = ".BrvPkey.dat." + morto + "-0~";
    home.writeBytes(QStringLiteral("Dati/Archivi/") + QString::fromLatin1(temp), "MARIO|LLLL\r\n");
    home.writeBytes(QStringLiteral("Dati/Archivi/.piano.pdt.group"), morto + "\n" + temp + "\nBrvPkey.dat\n");
    dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
    recoverFileGroup(Archivi(QStringLiteral(".piano.pdt.group")));
    EXPECT_EQ(Bytes(FileUtenti()), utenti);
    EXPECT_FALSE(QFileInfo::exists(Archivi(QStringLiteral(".piano.pdt.group"))));
}

// The access control's own writes go on for every user; the administrator
// and a program without the control change the files as any other.
TEST_F(ProtectedFiles, TheirOwnWritesTheAdministratorAndNoControl)
{
    ScriviLogAccessi(QStringLiteral("Pausa: MARIO"));
    EXPECT_TRUE(Bytes(FileLogAccessi()).startsWith(kLog));
    EXPECT_TRUE(Bytes(FileLogAccessi()).endsWith(" - Pausa: MARIO\r\n"));
    EXPECT_TRUE(SalvaFileUtenti());

    Login(QStringLiteral("AMMINISTRATORE"), QStringLiteral("CAMBIATA"));
    EXPECT_FALSE(isProtectedFile(FileUtenti()));
    EXPECT_TRUE(writeTextFile(FileLogAccessi(), {"x"}));
    Login(QStringLiteral("MARIO"), QStringLiteral("M"));
    EXPECT_TRUE(isProtectedFile(FileUtenti()));
    TabellaUtenti.ControlloAttivo = false;
    EXPECT_TRUE(isProtectedFile(FileUtenti())) << "the copy of the flag keeps the control on";
    Ultimo.ControlloAccessi = false;
    EXPECT_FALSE(isProtectedFile(FileUtenti()));
    EXPECT_TRUE(writeTextFile(FileLogAccessi(), {"x"}));
}

// A name is the administrator's, for these files and for the modules, by
// the login that gave his password: a translation of "Amministratore" learnt
// later in the run (a dictionary written over by an export, then read again
// at a change of language) makes no other user the administrator.
TEST_F(ProtectedFiles, ALaterTranslationMakesNoUserTheAdministrator)
{
    Login(QStringLiteral("MARIO"), QStringLiteral("M"));
    home.writeBytes(QStringLiteral("Altri/Dizionario.dat"),
                    "Amministratore|Administrator|Administrador|Administrateur|Administrator|MARIO|\r\n");
    DizionarioDaRicaricare = true;
    ASSERT_TRUE(NomeAmministratore(QStringLiteral("MARIO")));
    dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
    EXPECT_FALSE(writeTextFile(FileUtenti(), {"MARIO|LLLL"}));
    EXPECT_EQ(Bytes(FileUtenti()), utenti);
    // nor does it open him the modules he is refused
    dialoghi.expectMessage(QStringLiteral("Parametri del Programma"));
    EXPECT_FALSE(AccessoModulo(ModuloParametriProgramma));
}

// A users file that is there but cannot be read whole is no missing file:
// it opens no account, with a blank password, the published one or the
// administrator's own, and stays as it is for the administrator to mend.
TEST_F(ProtectedFiles, ADamagedUsersFileOpensNoAccount)
{
    QByteArray righe12;
    for (int i = 0; i < 12; ++i)
        righe12 += "1\tPannello\t1000\t500\r\n";
    QByteArray righe502;
    for (const QByteArray& riga : utenti.split('\n').mid(0, 502))
        righe502 += riga + '\n';
    const struct {
        const char* caso;
        QByteArray contenuto;
        bool cartella;
    } casi[] = {
        {"empty", "", false},
        {"12 exported rows", righe12, false},
        {"502 lines", righe502, false},
        {"a folder in its place", "", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        QFile::remove(FileUtenti());
        if (c.cartella)
            ASSERT_TRUE(QDir().mkpath(FileUtenti()));
        else
            home.writeBytes(QStringLiteral("Dati/Archivi/BrvPkey.dat"), c.contenuto);
        Ultimo.ControlloAccessi = false;
        Ultimo.UltimoUtente = QStringLiteral("AMMINISTRATORE");
        LeggiFileUtenti();
        EXPECT_TRUE(TabellaUtenti.FileDanneggiato);
        EXPECT_TRUE(ControlloAccessiAttivo());
        for (const char* password : {"", "TRAV NOL", "CAMBIATA"})
            EXPECT_NE(CodiceVerificaUtente(QStringLiteral("AMMINISTRATORE"), QString::fromLatin1(password)), 0)
                << password;
        EXPECT_NE(CodiceVerificaUtente(QStringLiteral("MARIO"), QStringLiteral("M")), 0);

        // The start says why and asks for no name: none could pass.
        int finestre = 0;
        FinestraLogin = [&finestre](QString&, QString&, bool) {
            ++finestre;
            return true;
        };
        dialoghi.expectError(QStringLiteral("File degli utenti illeggibile o incompleto: "));
        EXPECT_FALSE(LoginUtente(false));
        dialoghi.expectError(QStringLiteral("File degli utenti illeggibile o incompleto: "));
        EXPECT_FALSE(LoginAmministratore());
        EXPECT_EQ(finestre, 0);
        dialoghi.expectMessage(QStringLiteral("Utente non autorizzato all'utilizzo del modulo"));
        EXPECT_FALSE(AccessoModulo(ModuloParametriProgramma));

        // Nothing of the program writes over it, whoever was the last user.
        dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
        EXPECT_FALSE(writeTextFile(FileUtenti(), {"x"}));
        if (c.cartella)
            QDir(FileUtenti()).removeRecursively();
        else
            EXPECT_EQ(Bytes(FileUtenti()), c.contenuto);
    }

    // Missing, it is the missing file it always was.
    LeggiFileUtenti();
    EXPECT_FALSE(TabellaUtenti.FileDanneggiato);
    EXPECT_EQ(TabellaUtenti.PasswordAmministratore, QStringLiteral("TRAV NOL"));
}

// Every settings file the program reads, as its reader declared it, is kept
// as the users file is, in every place the program reads it from and by any
// case of its name; the program's own writer of each still writes it for any
// user with the right to it.
TEST_F(ProtectedFiles, EveryDeclaredSettingsFileIsKeptAndItsOwnWriterWritesIt)
{
    // The program's own writers that this library holds, by the file they
    // write.
    const std::map<QString, std::function<bool()>> propri = {
        {QStringLiteral("Dati/Sys/DirLavoro.DAT"), [] { return SalvaDirLavoro(); }},
        {QStringLiteral("Dati/Sys/TgUltima.dat"), [] { return SalvaUltimo(); }},
        {QStringLiteral("Dati/Sys/Lingua.dat"), [] { return SalvaLingua(); }},
        {QStringLiteral("Dati/Sys/DatiUtente.dat"), [] { return SalvaFileDatiUtente(); }},
        {QStringLiteral("Altri/Dizionario.dat"),
         [] {
             AggiungiAlDizionario(QStringLiteral("Frase nuova"));
             return true;
         }},
    };
    const QByteArray prima = "prima\r\n";
    QStringList files;
    for (const rFileImpostazioni* f : FileImpostazioni())
        if (f->Nome != QLatin1String("BrvPkey.dat") && f->Nome != QLatin1String("BrvLog.dat"))
            for (const QString& p : PercorsiDiProva(*f))
                files << QDir::cleanPath(p);
    files.removeDuplicates();
    // What this library reads: the program's own files and the parameter
    // sets, every one of them where its reader looks.
    for (const char* atteso : {"Dati/Sys/DirLavoro.DAT", "Dati/DirLavoro.DAT", "Dati/Sys/TgUltima.dat",
                               "Dati/TgUltima.dat", "Dati/Sys/Lingua.dat", "Dati/Lingua.dat", "Dati/Sys/Tg_Sys.dat",
                               "Dati/Sys/Tg_SysL.dat", "Dati/Tg_Sys.dat", "Dati/Tg_SysL.dat", "Altri/Dizionario.dat",
                               "Dati/Dizionario.dat", "Dati/Sys/DatiUtente.dat", "Dati/DatiUtente.dat",
                               "Dati/ParamAuto.dat", "Dati/Archivi/MEL18.poc", "Dati/Archivi/MEL18.poL"})
        EXPECT_TRUE(files.contains(QDir::cleanPath(home.path() + QString::fromLatin1(atteso))))
            << atteso << " in " << files.join(u' ').toStdString();
    for (const QString& file : files) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        f.write(prima);
    }
    Login(QStringLiteral("MARIO"), QStringLiteral("M"));
    for (const QString& file : files) {
        const QFileInfo info(file);
        const QString altroCaso = info.absolutePath() + u'/' + info.fileName().toUpper();
        for (const QString& nome : {file, altroCaso}) {
            SCOPED_TRACE(nome.toStdString());
            dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
            EXPECT_FALSE(writeTextFile(nome, {"MARIO|LLLL"}));
            dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
            EXPECT_FALSE(removeFile(nome));
            EXPECT_EQ(Bytes(file), prima);
            EXPECT_FALSE(QFileInfo::exists(altroCaso));
        }
        if (const auto proprio = propri.find(QDir(home.path()).relativeFilePath(file)); proprio != propri.end()) {
            SCOPED_TRACE(file.toStdString());
            EXPECT_TRUE(proprio->second());
            EXPECT_NE(Bytes(file), prima);
        }
    }
    EXPECT_TRUE(dialoghi.allAnswered());
    EXPECT_EQ(Bytes(FileUtenti()), utenti);

    // The administrator writes them as any other file.
    Login(QStringLiteral("AMMINISTRATORE"), QStringLiteral("CAMBIATA"));
    for (const QString& file : files)
        EXPECT_TRUE(writeTextFile(file, {"x"})) << file.toStdString();
}

// The refusal names the file by its clean path, however the user's folder
// and name were joined.
TEST_F(ProtectedFiles, TheRefusalNamesTheFileByItsCleanPath)
{
    home.writeBytes(QStringLiteral("Altri/Dizionario.dat"), "1\r\n");
    Login(QStringLiteral("MARIO"), QStringLiteral("M"));
    dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
    EXPECT_FALSE(writeTextFile(home.path() + QStringLiteral("Dati/./../Altri/dizionario.dat"), {"x"}));
    ASSERT_FALSE(dialoghi.shownTexts().isEmpty());
    EXPECT_TRUE(dialoghi.shownTexts().last().endsWith(
        QStringLiteral("File riservato all'Amministratore: ")
        + nativePath(QDir::cleanPath(home.path() + QStringLiteral("Altri/Dizionario.dat")))))
        << dialoghi.shownTexts().last().toStdString();
}

// One file's own write lifts the rule for that file alone.
TEST_F(ProtectedFiles, OneFilesOwnWriteLeavesTheOthersKept)
{
    Login(QStringLiteral("MARIO"), QStringLiteral("M"));
    const ProtectedFileWrite propria(FileSys(QStringLiteral("TgUltima.dat")));
    EXPECT_TRUE(writeTextFile(FileSys(QStringLiteral("TgUltima.dat")), {"x"}));
    for (const QString& altro : {FileSys(QStringLiteral("DirLavoro.DAT")), FileUtenti()}) {
        dialoghi.expectError(QStringLiteral("File riservato all'Amministratore: "));
        EXPECT_FALSE(writeTextFile(altro, {"MARIO|LLLL"})) << altro.toStdString();
    }
    EXPECT_EQ(Bytes(FileUtenti()), utenti);
}

// A users file as anybody could make it: the initial password, the control
// on, nobody else.
QByteArray FileUtentiIniziale()
{
    QByteArray r;
    for (int riga = 1; riga <= 503; ++riga) {
        const QByteArray testo = riga == 501 ? "TRAV NOL" : riga == 502 ? "Si Bool" : riga == 503 ? "0" : "";
        r += MascheraRigaUtenti(testo) + "\r\n";
    }
    return r;
}

// The archive folder of "DirLavoro.DAT" changed without the working-folders
// window (an export or an import named over it, a hand): the next start
// never separates the program from its users file. It finds the
// administrator's password where it was, or opens no account and says why;
// neither the initial password nor a users file of the new folder opens
// one.
TEST_F(ProtectedFiles, AChangedArchiveFolderNeverSeparatesTheProgramFromItsUsers)
{
    // A start of MARIO's, closed as the program closes.
    Login(QStringLiteral("MARIO"), QStringLiteral("M"));
    ASSERT_TRUE(SalvaDirLavoro());
    ASSERT_TRUE(SalvaUltimo());
    const QByteArray dirLavoro = Bytes(FileSys(QStringLiteral("DirLavoro.DAT")));
    // As a new process starts: nothing of this run in memory, every
    // setting read back from disk.
    const auto riavvio = [] {
        test::RipristinaStatoIniziale();
        InizializzaProgramma(QString());
    };
    // The login of the next start: true when it passes.
    const auto accesso = [](const char* nome, const char* password) {
        FinestraLogin = [nome, password](QString& n, QString& p, bool) {
            n = QString::fromLatin1(nome);
            p = QString::fromLatin1(password);
            return true;
        };
        return CodiceVerificaUtente(QString::fromLatin1(nome), QString::fromLatin1(password)) == 0;
    };

    const struct {
        const char* caso;
        QByteArray dirLavoro;            // the folder file found at the start
        QByteArray altroFileUtenti;      // a users file in the new folder
        bool rimosso;                    // the users file removed from its folder
        const char* errore;              // the start's refusal, or none
    } casi[] = {
        {"another archive folder", ".Altrove\r\n", "", false, nullptr},
        {"another archive folder with a users file of its own", ".Altrove\r\n", FileUtentiIniziale(), false, nullptr},
        {"a folder file of exported rows", "1\tPannello\t1000\t500\r\n2\tPannello\t800\t400\r\n", "", false, nullptr},
        {"the users file gone too", ".Altrove\r\n", "", true, "File degli utenti non trovato: "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        home.writeBytes(QStringLiteral("Dati/Sys/DirLavoro.DAT"), c.dirLavoro);
        if (!c.altroFileUtenti.isEmpty())
            home.writeBytes(QStringLiteral("Dati/Altrove/BrvPkey.dat"), c.altroFileUtenti);
        if (c.rimosso)
            QFile::rename(Archivi(QStringLiteral("BrvPkey.dat")), home.path() + QStringLiteral("Dati/BrvPkey.bak"));
        riavvio();
        LeggiFileUtenti();
        EXPECT_TRUE(ControlloAccessiAttivo());
        EXPECT_FALSE(accesso("AMMINISTRATORE", "TRAV NOL"));
        EXPECT_FALSE(accesso("AMMINISTRATORE", ""));
        if (c.errore) {
            EXPECT_FALSE(accesso("AMMINISTRATORE", "CAMBIATA"));
            EXPECT_FALSE(accesso("MARIO", "M"));
            dialoghi.expectError(QString::fromLatin1(c.errore));
            EXPECT_FALSE(LoginUtente(false));
            EXPECT_TRUE(dialoghi.allAnswered());
        } else {
            EXPECT_TRUE(accesso("AMMINISTRATORE", "CAMBIATA"));
            ASSERT_TRUE(accesso("MARIO", "M"));
            ASSERT_TRUE(LoginUtente(false));
            dialoghi.expectMessage(QStringLiteral("Parametri del Programma"));
            EXPECT_FALSE(AccessoModulo(ModuloParametriProgramma)) << "MARIO's rights are as before";
        }
        EXPECT_EQ(Bytes(home.path() + QStringLiteral("Dati/Archivi/BrvPkey.dat")), c.rimosso ? "(missing)" : utenti);
        // back as the program left it
        if (c.rimosso)
            QFile::rename(home.path() + QStringLiteral("Dati/BrvPkey.bak"), Archivi(QStringLiteral("BrvPkey.dat")));
        QFile::remove(home.path() + QStringLiteral("Dati/Altrove/BrvPkey.dat"));
        home.writeBytes(QStringLiteral("Dati/Sys/DirLavoro.DAT"), dirLavoro);
        riavvio();
    }

    // The administrator's way back from a damaged users file is kept: removed
    // from the folder the program reads it in, it starts again from the
    // initial password.
    QFile::remove(Archivi(QStringLiteral("BrvPkey.dat")));
    riavvio();
    LeggiFileUtenti();
    EXPECT_FALSE(TabellaUtenti.FileDanneggiato);
    EXPECT_TRUE(accesso("AMMINISTRATORE", "TRAV NOL"));
}

} // namespace
} // namespace bralvo
