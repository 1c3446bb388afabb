// User access control without a window: the scrambled users file, the checks
// of a login and of a module's right, and the logins with scripted answers.
#include "foundation/access_control.h"

#include "dictionary_lines.h"
#include "foundation/job_header.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/string_grid.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <deque>

namespace bralvo {
namespace {

// Runs the access control code with no window open, through the program's globals: TabellaUtenti
// holds the users and the administrator's password, Ultimo the last user's name, and
// UtenteCorrente with NomeUtenteCorrente whoever is logged in. The constructor blanks these,
// Utente fills single rows, and Risposte replaces the login dialog with a list of answers. A test
// of the file saves the table, blanks it and reads it back, so a value left in memory cannot pass
// for one that was stored. Messages are scripted in dialoghi before the call that shows them.
class AccessControl : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the temporary home and the state guard
    // exist by the time the folder is made and the globals are changed.
    AccessControl()
    {
        QDir().mkpath(CartellaArchivi());
        TabellaUtenti = {};
        Ultimo.UltimoUtente.clear();
        Ultimo.ControlloAccessi = false;
        UtenteCorrente = 0;
        NomeUtenteCorrente.clear();
    }
    // The function stored by Risposte holds this fixture's address and sits in a global, so it has
    // to go before the fixture does.
    ~AccessControl() override { FinestraLogin = {}; }

    // Users are numbered from 1 and the array from 0: user 7 is Utenti[6]. A numero of 0 would
    // index far outside the table. The full name, Nome, is not set here, so a test that needs it
    // assigns it afterwards.
    void Utente(int numero, const QString& nome, const QString& password, const QString& accessi,
                bool attivo = true)
    {
        rUtente& u = TabellaUtenti.Utenti[size_t(numero - 1)];
        u.Utente = nome;
        u.Password = password;
        u.Accessi = accessi;
        u.Attivo = attivo;
    }

    // The login dialog answers from a list: name and password, or
    // cancelled when the list is used up.
    void Risposte(std::deque<std::pair<QString, QString>> risposte)
    {
        m_risposte = std::move(risposte);
        FinestraLogin = [this](QString& nome, QString& password, bool amministratore) {
            // On entry nome carries the name the program proposes. It is noted before the list is
            // looked at, so an opening that ends as cancelled is recorded too.
            proposti += nome;
            caselle += amministratore;
            if (m_risposte.empty())
                return false;
            // Copies the answer into the caller's two strings. This has to come before pop_front,
            // which destroys the pair.
            std::tie(nome, password) = m_risposte.front();
            m_risposte.pop_front();
            return true;
        };
    }

    // Returns the log lines without what precedes the first " - ", so tests compare fixed texts
    // such as "Inizio: ROSSI" and not the part that varies.
    QStringList Log() const
    {
        QStringList testi;
        for (const QString& riga : readTextLines(FileLogAccessi()))
            testi += riga.mid(riga.indexOf(QLatin1String(" - ")) + 3);
        return testi;
    }

    // Declared first, so destroyed last: the guard outlives the temporary home and the scripted
    // dialogs, and is in place before the constructor's body touches a global.
    test::ProgramStateGuard stato;
    test::TempHome home;
    test::ScriptedDialogs dialoghi;
    QStringList proposti;
    QList<bool> caselle; // the administrator box as each login opened

private:
    std::deque<std::pair<QString, QString>> m_risposte;
};

TEST_F(AccessControl, ScramblingComesBackAndTheFileReadsAsWritten)
{
    // The 224 byte values from 32 to 255. The counter is an int because an eight-bit one could
    // never pass 255 and end the loop.
    QByteArray tutti;
    for (int c = 32; c <= 255; ++c)
        tutti += char(c);
    for (int spostamento = 0; spostamento < 13; ++spostamento) {
        // The key digit depends on a byte's position, so 0 to 12 leading 'x' shift each value
        // along the key. A value that came back under one digit but not under another would show
        // up here.
        const QByteArray riga = QByteArray(spostamento, 'x') + tutti;
        EXPECT_EQ(MascheraRigaUtenti(MascheraRigaUtenti(riga)), riga);
    }
    // When the XOR gives less than 32 the byte is kept as it is. Applied again, the same byte
    // meets the same digit and is kept again, which is why one function both scrambles and
    // restores.
    EXPECT_EQ(MascheraRigaUtenti("8"), QByteArray("8")) << "'8' XOR '8' falls below 32";
    EXPECT_EQ(MascheraRigaUtenti("A"), QByteArray(1, char('A' ^ '8')));

    Utente(1, QStringLiteral("ROSSI"), QStringLiteral("SEGRETA"), QStringLiteral("LPNB"));
    // This password holds two bytes that stay unscrambled: '8' under key digit 2 gives 38 ^ 32 =
    // 0A, and the space under digit 0 gives 20 ^ 30 = 10, both below 32 (hex 20). The user is
    // inactive, so the false flag makes the round trip too.
    Utente(7, QStringLiteral("VERDI"), QStringLiteral("Ç8 è"), QStringLiteral("L"), false);
    // characters whose scrambled byte is no character of the code page, or
    // whose own code is not their byte (the euro sign is 128)
    Utente(8, QStringLiteral("NERI"), QStringLiteral("A°B§£"), QStringLiteral("L"));
    TabellaUtenti.Utenti[7].Nome = QStringLiteral("Neri € Œ ÿ");
    TabellaUtenti.Utenti[6].Nome = QStringLiteral("Verdi Anna");
    TabellaUtenti.PasswordAmministratore = QStringLiteral("NUOVA");
    TabellaUtenti.ControlloAttivo = true;
    TabellaUtenti.AccessoFineOttimizzazione = 2;
    // A copy to compare with, since the table is blanked before the file is read.
    const rTabellaUtenti scritta = TabellaUtenti;
    ASSERT_TRUE(SalvaFileUtenti());
    // Five lines for each of 100 users make 500. Three more follow them, the last being the login
    // after a run.
    EXPECT_EQ(readTextLines(FileUtenti()).size(), 503);
    TabellaUtenti = {};
    LeggiFileUtenti();
    EXPECT_EQ(TabellaUtenti, scritta);
    // After the reload the name matches in lower case, and the password matches with its
    // characters outside ASCII intact.
    EXPECT_EQ(CodiceVerificaUtente(QStringLiteral("neri"), QStringLiteral("A°B§£")), 0);
    // the bytes of the file: line 39 is user 8's password, each Windows-1252
    // byte XORed with the key digits 8, 2, 0, 3, 6 ('A' 41 ^ 38 = 79, '°' B0
    // ^ 32 = 82, 'B' 42 ^ 30 = 72, '§' A7 ^ 33 = 94, '£' A3 ^ 36 = 95)
    QFile file(FileUtenti());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = file.readAll().split('\n');
    // At least 503, not exactly: a line break at the end of the file makes split return one more,
    // empty piece.
    ASSERT_GE(righe.size(), 503);
    EXPECT_EQ(righe[38], QByteArray("y\x82r\x94\x95\r"));

    // a character below 32 could not come back: it is not stored
    TabellaUtenti.Utenti[0].Nome = QStringLiteral("Ros\tsi");
    ASSERT_TRUE(SalvaFileUtenti());
    LeggiFileUtenti();
    // The tab is the fourth character, under key digit 3: 09 ^ 33 = 3A, a ':'. Reading it back
    // would give 09, below 32, so the ':' would stay in the name. The tab is therefore dropped
    // when saving, and the rest of the name closes up.
    EXPECT_EQ(TabellaUtenti.Utenti[0].Nome, QStringLiteral("Rossi"));

    QFile::remove(FileUtenti());
    LeggiFileUtenti();
    EXPECT_EQ(TabellaUtenti, rTabellaUtenti{}) << "a missing file gives the defaults";
    EXPECT_EQ(TabellaUtenti.PasswordAmministratore, QStringLiteral("TRAV NOL"));
}

TEST_F(AccessControl, AUsersFileThatCannotBeWrittenIsReported)
{
    // Opening a folder for writing fails whatever rights the test runs with, which a read-only
    // file would not ensure.
    ASSERT_TRUE(QDir().mkpath(FileUtenti())); // a folder where the file should be
    dialoghi.expectError(QStringLiteral("BrvPkey.dat"));
    EXPECT_FALSE(SalvaFileUtenti());
}

TEST_F(AccessControl, VerifyingALogin)
{
    Utente(1, QStringLiteral("ROSSI"), QStringLiteral("SEGRETA"), QStringLiteral("L"));
    Utente(2, QStringLiteral("NERI"), QStringLiteral("X"), QStringLiteral("L"), false);
    Utente(99, QStringLiteral("NOVANTANOVE"), QStringLiteral("Y"), QStringLiteral("L"));
    // stored in lower case, as an older file or a hand edit may hold it
    Utente(3, QStringLiteral("gialli "), QStringLiteral("piano"), QStringLiteral("P"));
    // Codes: 0 accepted, 1 unknown name, 2 wrong password, 3 user not active. NERI with a wrong
    // password gets 3 and not 2, so the active flag is looked at before the password. The empty
    // name gets 1 although the table is full of rows with an empty name and password. Both fields
    // are compared without regard to case or to spaces at the ends.
    const struct {
        const char* nome;
        const char* password;
        int codice;
        const char* messaggio;
        int numero;
        const char* operatore;
    } casi[] = {
        {"BIANCHI", "SEGRETA", 1, "Nome inesistente", 0, ""},
        {"", "", 1, "Nome inesistente", 0, ""},
        {"NERI", "sbagliata", 3, "Utente non autorizzato", 0, ""},
        {"ROSSI", "sbagliata", 2, "Password non corretta", 0, ""},
        {"  rossi ", " Segreta", 0, nullptr, 1, "ROSSI"},
        {"amministratore", "trav nol", 0, nullptr, 99, "Amministratore"},
        {"Amministratore", "nol", 2, "Password non corretta", 0, ""},
        {"novantanove", "y", 0, nullptr, 99, "NOVANTANOVE"},
        {"GIALLI", "PIANO", 0, nullptr, 3, "GIALLI"},
        {" Gialli", "Piano ", 0, nullptr, 3, "GIALLI"},
        {"GIALLI", "ALTRA", 2, "Password non corretta", 0, ""},
    };
    // The rows run in order on the same globals. A refused login right after an accepted one, such
    // as "nol" after number 99, shows that a refusal puts the number back to 0 and empties the
    // name.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The code is asked for before any error is scripted: the message belongs to
        // VerificaUtente, which also sets the current user.
        EXPECT_EQ(CodiceVerificaUtente(QString::fromUtf8(c.nome), QString::fromUtf8(c.password)), c.codice);
        if (c.messaggio)
            dialoghi.expectError(QString::fromUtf8(c.messaggio));
        EXPECT_EQ(VerificaUtente(QString::fromUtf8(c.nome), QString::fromUtf8(c.password), true), c.codice == 0);
        EXPECT_EQ(UtenteCorrente, c.numero);
        // the administrator and user 99 share a number, not a name
        EXPECT_EQ(NomeUtenteCorrente, QString::fromUtf8(c.operatore));
    }
    EXPECT_EQ(NomeUtenteNumero(1), QStringLiteral("ROSSI"));
    // A number past the 100 rows gives an empty name and does not read outside the table.
    EXPECT_EQ(NomeUtenteNumero(101), QString());
    // 78 spaces are added to the stored letters whatever their number: one letter gives 79
    // characters, no user gives 78. A module beyond the stored letters thus finds a space.
    EXPECT_EQ(AccessiUtente(QStringLiteral("rossi")), QStringLiteral("L") + QString(78, u' '));
    EXPECT_EQ(AccessiUtente(QString()), QString(78, u' '));
    // The row was stored as "gialli " and is still found, so the stored name is trimmed and
    // compared without case, like the typed one.
    EXPECT_EQ(AccessiUtente(QStringLiteral("GIALLI")), QStringLiteral("P") + QString(78, u' '));
}

TEST_F(AccessControl, ModuleRightsByTheLastUsersLetters)
{
    // Letters go by module number: L for module 1, ModuloOttimizzazione, and P for module 2,
    // ModuloParametriProgramma. ModuloMateriali and ModuloCosti lie past the end of "LP" and are
    // refused.
    Utente(1, QStringLiteral("ROSSI"), QStringLiteral("SEGRETA"), QStringLiteral("LP"));
    Utente(2, QStringLiteral("NERI"), QStringLiteral("X"), QStringLiteral("N"));
    Utente(3, QStringLiteral("BIANCHI"), QStringLiteral("B"), QStringLiteral("lp"));
    Ultimo.UltimoUtente = QStringLiteral("ROSSI");
    // Passes because both switches are off, the one in the users table and its copy in Ultimo. One
    // of them is enough to turn the check on, as the end of this test shows.
    EXPECT_TRUE(AccessoModulo(ModuloCosti)) << "control off: every check passes";

    TabellaUtenti.ControlloAttivo = true;
    // The letter L lets the user in with no login; no answers have been scripted yet.
    EXPECT_TRUE(AccessoModulo(ModuloOttimizzazione));
    // a protected module asks again; another user's name reopens the dialog
    Risposte({{QStringLiteral("BIANCHI"), QStringLiteral("B")}, {QStringLiteral("ROSSI"), QStringLiteral("SEGRETA")}});
    // BIANCHI's name and password are right, but the login must be that of the last user, ROSSI.
    // The first answer is therefore passed over and the second one accepted.
    EXPECT_TRUE(AccessoModulo(ModuloParametriProgramma));
    // The second opening proposes ROSSI again, not the BIANCHI typed in the first.
    EXPECT_EQ(proposti, (QStringList{"ROSSI", "ROSSI"}));
    for (const int modulo : {int(ModuloMateriali), int(ModuloCosti)}) {
        dialoghi.expectMessage(QStringLiteral("Utente non autorizzato all'utilizzo del modulo \"") + NomeModulo(modulo));
        EXPECT_FALSE(AccessoModulo(modulo));
    }
    EXPECT_FALSE(AccessoModulo(ModuloMateriali, true, false)) << "no message when not asked";

    Ultimo.UltimoUtente = QStringLiteral("NERI");
    dialoghi.expectMessage(QStringLiteral("Avvia Ottimizzazione"));
    // NERI's one letter, N, stands for module 1, and N is not enough to start it.
    EXPECT_FALSE(AccessoModulo(ModuloOttimizzazione));
    Ultimo.UltimoUtente = QStringLiteral("BIANCHI");
    dialoghi.expectMessage(QStringLiteral("Avvia Ottimizzazione"));
    // The check takes capital letters only, while LetteraModulo reads "lp" as "LP" for the dialog.
    // Rights must therefore be in upper case in the table, which is how MemorizzaAccessi stores
    // them.
    EXPECT_FALSE(AccessoModulo(ModuloOttimizzazione)) << "a lower-case letter blocks";
    Ultimo.UltimoUtente = QStringLiteral("AMMINISTRATORE");
    // The administrator has no row in the table and no letters; his name alone opens the module.
    EXPECT_TRUE(AccessoModulo(ModuloCosti));

    // off in the users file, on in its copy in "TgUltima.dat"
    TabellaUtenti.ControlloAttivo = false;
    Ultimo.ControlloAccessi = true;
    Ultimo.UltimoUtente = QStringLiteral("NERI");
    dialoghi.expectMessage(QStringLiteral("Prezzi e Analisi Costi"));
    EXPECT_FALSE(AccessoModulo(ModuloCosti));
}

TEST_F(AccessControl, LoginsAreTriedFiveTimesAndLogged)
{
    Utente(1, QStringLiteral("ROSSI"), QStringLiteral("SEGRETA"), QStringLiteral("L"));
    TabellaUtenti.ControlloAttivo = true;
    // The same table is now in memory and in the file, so the result does not depend on which of
    // the two LoginUtente goes by. Later changes to the table are saved again for the same reason.
    ASSERT_TRUE(SalvaFileUtenti());
    Ultimo.UltimoUtente = QStringLiteral("ROSSI");

    std::deque<std::pair<QString, QString>> sbagliate;
    // Six wrong answers for five tries. A sixth try would find an answer waiting and add a sixth
    // error and log line, which the two expectations below would not match.
    for (int i = 0; i < 6; ++i)
        sbagliate.push_back({QStringLiteral("ROSSI"), QStringLiteral("NO")});
    Risposte(sbagliate);
    for (int i = 0; i < 5; ++i)
        dialoghi.expectError(QStringLiteral("Password non corretta"));
    EXPECT_FALSE(LoginUtente(false));
    EXPECT_EQ(Log(), QStringList(5, QStringLiteral("ERRORE: ROSSI")));
    EXPECT_TRUE(NomeUtenteCorrente.isEmpty()) << "nobody logged in";

    // New entries are added to the log after the old ones, so the five errors are removed before
    // the next check.
    QFile::remove(FileLogAccessi());
    Risposte({{QStringLiteral("rossi"), QStringLiteral("segreta")}});
    EXPECT_TRUE(LoginUtente(false));
    // Typed as "rossi", logged as "ROSSI".
    EXPECT_EQ(Log(), QStringList{"Inizio: ROSSI"});
    EXPECT_EQ(NomeUtenteCorrente, QStringLiteral("ROSSI"));

    // a pause asks even with the control off
    TabellaUtenti.ControlloAttivo = false;
    ASSERT_TRUE(SalvaFileUtenti());
    Risposte({{QStringLiteral("ROSSI"), QStringLiteral("SEGRETA")}});
    EXPECT_TRUE(LoginUtente(true));
    EXPECT_EQ(Log(), (QStringList{"Inizio: ROSSI", "Pausa: ROSSI"}));
    // With an empty list an opened dialog would come back as cancelled, so no accepted login can
    // be behind the true below.
    Risposte({});
    EXPECT_TRUE(LoginUtente(false)) << "control off: no login at start";

    // the administrator's login keeps the user logged in
    Risposte({{QStringLiteral("AMMINISTRATORE"), QStringLiteral("TRAV NOL")}});
    EXPECT_TRUE(LoginAmministratore());
    // VerificaUtente makes the administrator the current user with number 99. LoginAmministratore
    // checks him without leaving that change behind, so jobs go on under ROSSI's name.
    EXPECT_EQ(NomeUtenteCorrente, QStringLiteral("ROSSI"));
    // One wrong answer and then none: were the dialog opened again, it would be cancelled, so the
    // call ends either way.
    Risposte({{QStringLiteral("AMMINISTRATORE"), QStringLiteral("NO")}});
    dialoghi.expectError(QStringLiteral("Accesso consentito al solo Amministratore"));
    EXPECT_FALSE(LoginAmministratore());
}

TEST_F(AccessControl, StoringTheDialog)
{
    std::array<rRigaUtente, kNumeroUtenti> righe;
    // A dialog row is ordered full name, user name, password, active, rights, while rUtente starts
    // with the rights. The two initialisers in this test cannot be swapped.
    righe[0] = {QStringLiteral(" Rossi Mario "), QStringLiteral(" rossi"), QStringLiteral("pw "), QStringLiteral("s"),
                QStringLiteral("lp")};
    // A blank in the active column stores an inactive user. The "s" of the first row counts as yes
    // in lower case.
    righe[1] = {QStringLiteral("Neri"), QStringLiteral("NERI"), QStringLiteral("X"), QStringLiteral(" "),
                QStringLiteral("L")};
    // The old password is right here, so the complaint concerns the two new ones. In the next
    // check the new ones agree and the old one is wrong. An accepted change needs both.
    EXPECT_EQ(ControllaCambioPassword(QStringLiteral(" trav nol"), QStringLiteral("a"), QStringLiteral("b")),
              QStringLiteral("Le nuove password non coincidono"));
    EXPECT_EQ(ControllaCambioPassword(QStringLiteral("altra"), QStringLiteral("a"), QStringLiteral("a")),
              QStringLiteral("Password non riconosciuta"));
    // Space at the end, lower case, and two new passwords that differ only in case: they count as
    // equal, and the stored one is in upper case.
    const rCambioPassword cambio{QStringLiteral("trav nol "), QStringLiteral("nuova"), QStringLiteral("NUOVA")};
    ASSERT_TRUE(MemorizzaAccessi(righe, true, 1, &cambio));
    EXPECT_TRUE(Ultimo.ControlloAccessi);
    LeggiFileUtenti();
    // Read back from the file: the ends are trimmed, and rights, user name and password are in
    // upper case, while the full name keeps its case.
    EXPECT_EQ(TabellaUtenti.Utenti[0], (rUtente{"LP", "Rossi Mario", "ROSSI", "PW", true}));
    EXPECT_FALSE(TabellaUtenti.Utenti[1].Attivo);
    EXPECT_EQ(TabellaUtenti.PasswordAmministratore, QStringLiteral("NUOVA"));
    // This global is a variable of its own beside the table's field, and it follows the value
    // stored with the dialog.
    EXPECT_EQ(AccessoFineOttimizzazione, 1);
    // "lp" typed and confirmed at once gives module 1
    Ultimo.UltimoUtente = QStringLiteral("ROSSI");
    EXPECT_TRUE(AccessoModulo(ModuloOttimizzazione));

    // a users file that cannot be written leaves the copy as it was
    QFile::remove(FileUtenti());
    ASSERT_TRUE(QDir().mkpath(FileUtenti()));
    dialoghi.expectError(QStringLiteral("BrvPkey.dat"));
    // Asks for the control to be off while the file cannot be written. Had the copy in Ultimo been
    // changed before the save, it would now be false and disagree with the users file.
    EXPECT_FALSE(MemorizzaAccessi(righe, false, 0, nullptr));
    EXPECT_TRUE(Ultimo.ControlloAccessi);
}

TEST_F(AccessControl, TheRightsOfTheDialog)
{
    // a state is shown by its letter in either case; any other letter, or
    // none, is "Bloccato" and comes back as "B"
    const struct {
        const char* accessi;
        int modulo;
        char16_t lettera;
        const char* stato;
    } casi[] = {
        {"LPNB", 1, u'L', "Libero"},   {"LPNB", 2, u'P', "Protetto"}, {"LPNB", 3, u'N', "No modifica"},
        {"LPNB", 4, u'B', "Bloccato"}, {"lp", 2, u'P', "Protetto"},   {"L", 3, u'B', "Bloccato"},
        {"", 1, u'B', "Bloccato"},     {"X", 1, u'B', "Bloccato"},    {"LP ", 3, u'B', "Bloccato"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.accessi) + " " + std::to_string(c.modulo));
        EXPECT_EQ(LetteraModulo(QString::fromLatin1(c.accessi), c.modulo), QChar(c.lettera));
        EXPECT_EQ(NomeStatoAccesso(LetteraModulo(QString::fromLatin1(c.accessi), c.modulo)), QLatin1String(c.stato));
    }
    // a row without a state grants nothing
    EXPECT_EQ(AccessiDaModuli({QChar(u'p'), QChar(u' '), QChar(u'B'), QChar()}), QStringLiteral("PBBB"));

    // the users table: "+" from the second user on, upper case from "Nome
    // Utente" on
    StringGrid g(1, 1);
    Utente(1, QStringLiteral("ROSSI"), QStringLiteral("PW"), QStringLiteral("LP"));
    TabellaUtenti.Utenti[0].Nome = QStringLiteral("Rossi Mario");
    RiempiTabellaUtenti(g);
    EXPECT_EQ(g.rowCount(), 101);
    EXPECT_EQ(g.rowTexts(0), (QStringList{"N.", "Cognome e Nome", "Nome Utente", "Password", "Attivo S/N",
                                          "Tipo Accesso"}));
    EXPECT_EQ(g.rowTexts(1), (QStringList{"1", "Rossi Mario", "ROSSI", "PW", "S", "LP"}));
    // The keys are applied in this order to one grid, and later ones lean on earlier cells: "+" in
    // row 2 copies what row 1 holds. In row 4 it copies the "S" that row 3 has had since the table
    // was filled.
    const struct {
        int colonna, riga;
        const char* scritto;
        const char* atteso;
    } tasti[] = {
        {ColAccessi, 1, "+", "+"},         // the first user never takes the header
        {ColNome, 2, "+", "Rossi Mario"},  // the name keeps its case
        {ColUtente, 2, "+", "ROSSI"},
        {ColPassword, 2, "segreta", "SEGRETA"},
        {ColAccessi, 2, "lp", "LP"},
        {ColNome, 3, "verdi", "verdi"},
        {ColAttivo, 4, "+", "S"},
    };
    for (const auto& t : tasti) {
        SCOPED_TRACE(std::to_string(t.colonna) + " " + std::to_string(t.riga));
        // The text is put in the cell first: TastoTabellaUtenti is given just the column and row
        // and works on what the cell now holds.
        g.setCell(t.colonna, t.riga, QString::fromLatin1(t.scritto));
        TastoTabellaUtenti(g, t.colonna, t.riga);
        EXPECT_EQ(g.cell(t.colonna, t.riga), QLatin1String(t.atteso));
    }
    const auto righe = RigheTabellaUtenti(g);
    // Grid row 0 is the header, so grid row 2 comes back as element 1, the second user.
    EXPECT_EQ(righe[1].Utente, QStringLiteral("ROSSI"));
    EXPECT_EQ(righe[1].Accessi, QStringLiteral("LP"));

    // widths follow the window and fill it
    for (const int larghezza : {600, 877, 1200}) {
        SCOPED_TRACE(larghezza);
        const std::vector<int> u = LarghezzeTabellaUtenti(larghezza);
        ASSERT_EQ(u.size(), 6u);
        // The shares are divided by 1.12. For a window of 877 the number column gets 877 * 0.05 /
        // 1.12 = 39.15, so 39, and the full name 274.06, so 274.
        EXPECT_EQ(u[0], qRound(larghezza * 0.05 / 1.12));
        EXPECT_EQ(u[1], qRound(larghezza * 0.35 / 1.12));
        EXPECT_EQ(u[2], u[3]);
        EXPECT_NEAR(u[4], larghezza * 0.12 / 1.12, 5) << "less the lines between the columns";
        EXPECT_EQ(u[4], u[5]) << "the access string as wide as the active flag";
        // With the next check this keeps the unused width between 6 and 8 pixels: at 877 the six
        // columns add up to 869, 870 or 871. Wider columns would not leave room for the lines,
        // narrower ones would leave a gap.
        EXPECT_LE(u[0] + u[1] + u[2] + u[3] + u[4] + u[5] + 6, larghezza);
        EXPECT_GE(u[0] + u[1] + u[2] + u[3] + u[4] + u[5] + 8, larghezza);
        const std::vector<int> m = LarghezzeTabellaModuli(larghezza);
        // At 877 the first column takes 614, which leaves at most 262 for the second beside a line
        // of one pixel.
        EXPECT_EQ(m[0], qRound(larghezza * 0.7));
        EXPECT_LE(m[0] + m[1] + 1, larghezza);
    }
}

TEST_F(AccessControl, TheAfterRunLoginComesFromTheLastLineOfTheUsersFile)
{
    for (const int valore : {0, 1, 2}) {
        TabellaUtenti = {};
        TabellaUtenti.AccessoFineOttimizzazione = valore;
        ASSERT_TRUE(SalvaFileUtenti());
        const QStringList righe = readTextLines(FileUtenti());
        EXPECT_EQ(MascheraRigaUtenti(righe.value(502).toLatin1()), QByteArray::number(valore));
        // Blanked so that the value has to come from the file. It changes on each pass, so one
        // left over from the pass before would not match.
        TabellaUtenti = {};
        LeggiFileUtenti();
        EXPECT_EQ(AccessoFineOttimizzazione, valore) << "the run end and the kind dialog read it here";
    }
}

TEST_F(AccessControl, TheAdministratorAndUser99GiveTheirNewJobsDifferentOperators)
{
    Utente(99, QStringLiteral("NOVANTANOVE"), QStringLiteral("Y"), QStringLiteral("L"));
    QStringList operatori;
    // std::pair turns the literals into pointers, so names of different lengths fit in one list.
    for (const auto& [nome, password] : {std::pair{"AMMINISTRATORE", "TRAV NOL"}, {"NOVANTANOVE", "Y"}}) {
        ASSERT_TRUE(VerificaUtente(QString::fromLatin1(nome), QString::fromLatin1(password), false));
        // A new job takes its operator from whoever is logged in at this moment, so the login has
        // to come first. Both logins have the number 99, hence the operator must come from the
        // name.
        AzzeraDatiCommessa();
        operatori += IntestazioneCommessa.Operatore;
    }
    EXPECT_EQ(operatori, (QStringList{"Amministratore", "NOVANTANOVE"}));
}

// A user of the users file logs in as himself whatever a line of the
// dictionary says: his name written as a translation of "Amministratore"
// (here in the custom column) neither locks him out nor makes his
// password the administrator's, whatever language is in force.
TEST_F(AccessControl, AUserLogsInAsHimselfWhateverTheDictionarySays)
{
    home.writeBytes(QStringLiteral("Altri/Dizionario.dat"),
                    encodeWindows1252(test::RigaDizionario({"Amministratore", "Administrator", "Administrador",
                                                            "Administrateur", "Administrator", "Mario"})
                                      + QStringLiteral("\r\n")));
    // The second letter, B, blocks module 2. An administrator would be let in there, which is how
    // the test tells MARIO from him.
    Utente(1, QStringLiteral("MARIO"), QStringLiteral("M"), QStringLiteral("LBLL"));
    TabellaUtenti.PasswordAmministratore = QStringLiteral("SEGRETA");
    TabellaUtenti.ControlloAttivo = true;
    ASSERT_TRUE(SalvaFileUtenti());
    // Language 6 is the custom column, where "Mario" translates "Amministratore"; 1 and 2 show
    // that the line has no effect from another language either.
    for (int lingua : {1, 2, 6}) {
        SCOPED_TRACE(lingua);
        home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), QByteArray::number(lingua) + "\r\n");
        LinguaCorrente = lingua;
        // The flag makes the tables load again; without it those of the previous pass could stay
        // in force.
        DizionarioDaRicaricare = true;
        Risposte({{QStringLiteral("mario"), QStringLiteral("m")}});
        ASSERT_TRUE(LoginUtente(false));
        // His row number, not the administrator's 99.
        EXPECT_EQ(UtenteCorrente, 1);
        EXPECT_EQ(Ultimo.UltimoUtente, QStringLiteral("MARIO"));
        EXPECT_TRUE(AccessoModulo(ModuloOttimizzazione));
        dialoghi.expectMessage(QStringLiteral("Parametri del Programma"));
        EXPECT_FALSE(AccessoModulo(ModuloParametriProgramma)) << "his own rights, not the administrator's";
        // Code 2, wrong password: the name is found among the users first, so the administrator's
        // password does not open MARIO's login.
        EXPECT_EQ(CodiceVerificaUtente(QStringLiteral("MARIO"), QStringLiteral("SEGRETA")), 2);
        // the administrator by his own name, and by a translation no user has
        EXPECT_EQ(CodiceVerificaUtente(QStringLiteral("AMMINISTRATORE"), QStringLiteral("SEGRETA")), 0);
        EXPECT_EQ(CodiceVerificaUtente(QStringLiteral("ADMINISTRATOR"), QStringLiteral("SEGRETA")), 0);
    }
    // The module message scripted in each pass was really shown.
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(AccessControl, TheAdministratorIsTheAdministratorInEveryLanguage)
{
    home.writeBytes(QStringLiteral("Altri/Dizionario.dat"),
                    encodeWindows1252(test::RigaDizionario({"Amministratore", "Administrator", "Administrador",
                                                            "Administrateur", "Administrator", "Capo"})
                                      + QStringLiteral("\r\n")));
    // the language as the program switches it: its file, then the tables
    const auto usaLingua = [this](int lingua) {
        home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), QByteArray::number(lingua) + "\r\n");
        LinguaCorrente = lingua;
        DizionarioDaRicaricare = true;
    };
    // whatever the language in force, the name of any language is his
    for (int lingua = 1; lingua <= 6; ++lingua) {
        usaLingua(lingua);
        // One name from each distinct column of the dictionary line, with mixed case and a leading
        // space. Five names serve six columns because two of them hold the same word.
        for (const char* nome : {"AMMINISTRATORE", "administrator", " Administrador", "ADMINISTRATEUR", "capo"})
            EXPECT_TRUE(EAmministratore(QString::fromUtf8(nome))) << nome << " in language " << lingua;
        // An empty name and the mere beginning of a name must not match, or a blank last user
        // would have every right.
        for (const char* nome : {"", "ROSSI", "ADMIN"})
            EXPECT_FALSE(EAmministratore(QString::fromUtf8(nome))) << nome << " in language " << lingua;
    }

    // logged in under Spanish, then Italian: every module, and the name
    // proposed at the next start logs him in
    Utente(1, QStringLiteral("MARIO"), QStringLiteral("M"), QStringLiteral("LBLL"));
    TabellaUtenti.PasswordAmministratore = QStringLiteral("SEGRETA");
    TabellaUtenti.ControlloAttivo = true;
    ASSERT_TRUE(SalvaFileUtenti());
    usaLingua(3);
    Risposte({{QStringLiteral("ADMINISTRADOR"), QStringLiteral("segreta")}});
    ASSERT_TRUE(LoginUtente(false));
    // The name is kept as typed, in upper case, and is not turned back into Italian. After the
    // switch to language 1 it must therefore still be recognised as a word of another column.
    EXPECT_EQ(Ultimo.UltimoUtente, QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(UtenteCorrente, 99);
    usaLingua(1);
    for (const int modulo : {int(ModuloOttimizzazione), int(ModuloParametriProgramma)})
        EXPECT_TRUE(AccessoModulo(modulo)) << NomeModulo(modulo).toStdString();
    // The first login has already added to both lists, so they are emptied to show the next
    // opening alone.
    caselle.clear();
    proposti.clear();
    Risposte({{QStringLiteral("ADMINISTRADOR"), QStringLiteral("SEGRETA")}});
    EXPECT_TRUE(LoginUtente(false));
    EXPECT_EQ(proposti, QStringList{"ADMINISTRADOR"});
    EXPECT_EQ(caselle, QList<bool>{true}) << "the login opens on the administrator";
    EXPECT_EQ(UtenteCorrente, 99);
    // a user keeps his own rights
    Ultimo.UltimoUtente = QStringLiteral("MARIO");
    dialoghi.expectMessage(QStringLiteral("Parametri del Programma"));
    EXPECT_FALSE(AccessoModulo(ModuloParametriProgramma));
}

} // namespace
} // namespace bralvo
