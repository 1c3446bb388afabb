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
#include "foundation/settings_startup.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "restricted_user.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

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
        FinestraLogin = [nome, password](QString& n, QString& p, bool) {
            n = nome;
            p = password;
            return true;
        };
        ASSERT_TRUE(LoginUtente(false));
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
    ASSERT_TRUE(EAmministratore(QStringLiteral("MARIO")));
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

} // namespace
} // namespace bralvo
