// User access control: up to 100 users, each with a user name, a password,
// an active flag and one access letter for each of four protected modules,
// kept scrambled line by line in "BrvPkey.dat" in the archive folder; the
// checks of a login and of a module's right; and the access log
// "BrvLog.dat". The login dialog is a hook, so every check runs and is tested
// without a window.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace bralvo {

struct rUtente {
    QString Accessi;   // one access letter per module, module n at position n
    QString Nome;      // "Cognome e Nome"
    QString Utente;    // "Nome Utente", trimmed and upper-cased
    QString Password;  // trimmed and upper-cased
    bool Attivo = true;
    bool operator==(const rUtente&) const = default;
};

constexpr int kNumeroUtenti = 100;

struct rTabellaUtenti {
    std::array<rUtente, kNumeroUtenti> Utenti; // users 1..100 at 0..99
    QString PasswordAmministratore = QStringLiteral("TRAV NOL");
    bool ControlloAttivo = false;
    // " A fine ottimizzazione chiedere l'accesso con password ": 0 "no",
    // 1 "si sempre", 2 "a scelta"; read by the run end and the kind dialog.
    int AccessoFineOttimizzazione = 0;
    // The users file is there but could not be read whole (it cannot be
    // opened, or holds fewer than its lines): nobody's rights are known, so
    // the control counts as on and no account opens, the administrator's
    // included, until the file is mended.
    bool FileDanneggiato = false;
    bool operator==(const rTabellaUtenti&) const = default;
};

extern rTabellaUtenti TabellaUtenti;
// The after-run login setting of the users table, as the run end and the
// optimisation-type dialog read it.
inline int& AccessoFineOttimizzazione = TabellaUtenti.AccessoFineOttimizzazione;
// The current user number of the run: 0 none, 1..100 a user, 99 also the
// administrator.
extern int UtenteCorrente;

enum ModuloProtetto : int {
    ModuloOttimizzazione = 1,
    ModuloParametriProgramma = 2,
    ModuloMateriali = 3,
    ModuloCosti = 4,
};
// The translated name of module 1-4; empty for any other number.
QString NomeModulo(int modulo);

// The scrambling of one line of the users file, the same both ways: each
// Windows-1252 byte of the line XORed with the key digit at its position,
// kept as it was when the result falls below 32. The file holds these bytes
// as they are, so every character of the code page comes back.
char MascheraCarattere(char c, int posizione);
QByteArray MascheraRigaUtenti(const QByteArray& riga);
// The position of the first character of a text that the users file cannot
// hold (outside Windows-1252, or a control character), or -1.
qsizetype CarattereNonAmmesso(const QString& testo);
// The refusal of such a character: "Carattere non ammesso: " and the
// character, through the error box.
void SegnalaCarattereNonAmmesso(const QString& testo, qsizetype posizione);

// The folder (as stored) of the users file and the access log: the one
// remembered in "TgUltima.dat" (rUltimo::CartellaUtenti), else the archive
// folder. A folder file changed by any other means than the working-folders
// window leaves them, and the rights they hold, where they were.
QString CartellaFileUtenti();
QString FileUtenti();
QString FileLogAccessi();
// A change of the archive folder keeps the users, their passwords and their
// rights: the users file of the archive folder `da` (a folder setting as
// stored) is copied into the archive folder `a`, with the access log when
// `a` has none. True when `a` holds those users afterwards, or there were
// none to carry; false, after the error box, when `a` holds another users
// file (taking it would hand its rights to whoever chose the folder) or
// another access log (it would become the log in force), or the copy
// failed: the archive folder must then stay as it was.
bool PortaFileUtenti(const QString& da, const QString& a);
// Once the new archive folder is stored: removes from the folder `da` the
// users file and the access log that `a` holds the same, so no stale copy
// is left for a later change to trip on.
void LasciaFileUtenti(const QString& da, const QString& a);
// The defaults, then the users file when it opens. A file that is there but
// cannot be opened, or holds fewer than its 503 lines, is no missing file:
// the table is marked damaged (rTabellaUtenti::FileDanneggiato) and the file
// stays as it is. So is a file missing from its folder while the copy of the
// control flag is on and the archive folder names another folder: only a
// removal in the folder the program reads starts from the initial password.
void LeggiFileUtenti();
// The refusal of a damaged users file, through the error box.
void SegnalaFileUtentiDanneggiato();
// Writes the 503 scrambled lines atomically, characters below code 32
// dropped so every line reads back as written (the window refuses them, and
// any character outside the code page, as they are typed). False, after the error box,
// when it could not be written; the old file then stays whole.
bool SalvaFileUtenti();

// True for "AMMINISTRATORE" and for its translation in every language of
// the dictionary, whatever the language in force: the names the login takes
// for the administrator's, so no user may have one.
bool NomeAmministratore(const QString& nome);
// Whether a login name is the administrator's: "AMMINISTRATORE" always, a
// translation of it only when no user of the users table has that name (a
// user logs in as himself whatever a dictionary line says).
bool EAmministratore(const QString& nome);
bool PasswordAmministratoreOk(const QString& password);
// The access string of the user with that name followed by 78 blanks; only
// the blanks for a blank or unknown name.
QString AccessiUtente(const QString& nome);
// 99: the translated "Amministratore"; 1..100 that user's name; else empty.
QString NomeUtenteNumero(int numero);

// Codes of VerificaUtente: 0 passed, 1 "Nome inesistente", 2 "Password non
// corretta", 3 "Utente non autorizzato", 4 the users file is damaged (no
// name and no password passes).
int CodiceVerificaUtente(const QString& nome, const QString& password);
// Checks a login; true when it passes, and sets the current user number.
bool VerificaUtente(const QString& nome, const QString& password, bool messaggi);

// The login dialog "Controllo": the proposed name in, the name and password
// out (trimmed and upper-cased); `amministratore` checks its box. True on
// "OK". Installed by the user interface; empty: cancelled.
using FinestraLoginFn = std::function<bool(QString& nome, QString& password, bool amministratore)>;
extern FinestraLoginFn FinestraLogin;

// Whether the access control asks anything: on in the users file or in its
// copy in "TgUltima.dat".
bool ControlloAccessiAttivo();
// Up to five tries at start (or after a run); logs "Inizio: ", "Pausa: " or
// "ERRORE: " and keeps the logged-in user's name.
bool LoginUtente(bool dopoOttimizzazione);
// A login again for a "Protetto" module, until it passes or is cancelled.
bool ConfermaPassword();
// The administrator's login; "Accesso consentito al solo Amministratore"
// when it fails. The current user stays the one logged in.
bool LoginAmministratore();
// The right to a module by the access letter of the last user.
bool AccessoModulo(int modulo, bool modifica = true, bool mostraRifiuto = true);

// A row of the users table of "Controlli accessi al programma", as typed.
struct rRigaUtente {
    QString Nome, Utente, Password, Attivo, Accessi;
};
// The administrator password change of page "Vari": the old password is
// compared as the login compares it. Empty when it may be made, else the
// message ("Password non riconosciuta", "Le nuove password non coincidono").
QString ControllaCambioPassword(const QString& vecchia, const QString& nuova1, const QString& nuova2);
// Stores the dialog (`MemorizzaAccessi`): names, passwords and access strings
// trimmed and upper-cased, the options, the new administrator password when
// `cambio` holds a change that passes. The copy of the control flag in
// "TgUltima.dat" changes only once the users file was written; false when it
// was not.
// A user name the login would take for the administrator's is refused
// ("Nome utente riservato all'Amministratore: ") and nothing is stored.
struct rCambioPassword {
    QString Vecchia, Nuova1, Nuova2;
};
// The first row (0 based) whose user name, added or changed from the users
// table in memory, the login would take for the administrator's, or -1; and
// its refusal through the error box, which names the dictionary as the
// cause when the name is a translation of "Amministratore".
int UtenteConNomeAmministratore(const std::array<rRigaUtente, kNumeroUtenti>& righe);
void SegnalaNomeAmministratore(const QString& nome);
bool MemorizzaAccessi(const std::array<rRigaUtente, kNumeroUtenti>& righe, bool controllo, int fineOttimizzazione,
                      const rCambioPassword* cambio);

// ---- The rights of the dialog "Controlli accessi al programma" ----
class StringGrid;

// The letter of module n in an access string, read in either case: "L",
// "P" or "N"; "B" for any other letter or none, so a module shown as
// "Bloccato" stays blocked when the string is rebuilt.
QChar LetteraModulo(const QString& accessi, int modulo);
// The translated state a letter shows: "Libero", "Protetto", "No modifica",
// "Bloccato" (any other letter, or none).
QString NomeStatoAccesso(QChar lettera);
// The access string of the module rows, one letter each; a blank row gives
// "B": a row without a state grants nothing.
QString AccessiDaModuli(const std::array<QChar, 4>& lettere);
// The columns of the users table.
enum ColonnaUtenti : int { ColNumero, ColNome, ColUtente, ColPassword, ColAttivo, ColAccessi, ColonneUtenti };
// The users table of the dialog (100 rows under the header) filled from the
// users table, and its rows as typed.
void RiempiTabellaUtenti(StringGrid& griglia);
std::array<rRigaUtente, kNumeroUtenti> RigheTabellaUtenti(const StringGrid& griglia);
// Enter or Tab on a cell of the users table: "+" takes the cell above (from
// the second user on, so the header never becomes a user), and the columns
// from "Nome Utente" on are upper-cased.
void TastoTabellaUtenti(StringGrid& griglia, int colonna, int riga);
// Column widths for a client width: the users table 5, 35, 24, 24, 12 and
// 12 parts of 112 (the access string as wide as the active flag, the whole
// inside the window); the module table 70 % and the rest.
std::vector<int> LarghezzeTabellaUtenti(int larghezza);
std::vector<int> LarghezzeTabellaModuli(int larghezza);

// Appends "date time - text" to the access log; silent when it cannot.
void ScriviLogAccessi(const QString& testo);

// ---- The files kept for the administrator ----
// Whether `percorso` is the users file or the access log (in their folder,
// or in the archive folder in force), however it is spelled: another case of
// the name, another path to the same folder, a link to either file. A name
// not there yet counts too.
bool EFileAccessi(const QString& percorso);
// Whether `percorso` is, spelled in any such way, any file of the table of
// settings files (settings_register.h), the users file and the access log
// among them. Their own writers write them in a ProtectedFileWrite for that
// file or its family.
bool EFileRiservato(const QString& percorso);
// Whether the user at the program is kept from what belongs to the
// administrator: the access control is on and the last login (LoginUtente)
// was not the administrator's with his password (nobody's is, while the
// users file is damaged).
bool UtenteLimitato();
// Whether the current user may not change such a file: the access control
// is on and the last login (LoginUtente) was not the administrator's with
// his password (nobody's is, while the users file is damaged). The file
// functions of the foundation refuse every write, copy, rename and removal
// of such a file (isProtectedFile) outside the program's own writes.
bool FileAccessiRiservato(const QString& percorso);
// The refusal: "File riservato all'Amministratore: " and the file, through
// the error box.
void SegnalaFileAccessiRiservato(const QString& percorso);

} // namespace bralvo
