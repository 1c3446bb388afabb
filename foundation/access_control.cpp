// User access control.
#include "foundation/access_control.h"

#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/job_header.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/settings_register.h"
#include "foundation/settings_startup.h"
#include "foundation/string_grid.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace bralvo {

rTabellaUtenti TabellaUtenti;
int UtenteCorrente = 0;
FinestraLoginFn FinestraLogin;

namespace {

// The administrator's name as the last login gave it with the
// administrator's password; empty when that login was another user's. The
// files kept for the administrator are his only while the last user is that
// login: a translation of "Amministratore" that the dictionary learns later
// in the run makes no other user the administrator.
QString g_amministratoreVerificato;
// The name the last login verified, whoever's it was.
QString g_utenteVerificato;

} // namespace

namespace {

constexpr char kChiave[] = "8203617495082";
constexpr int kLunghezzaChiave = int(sizeof kChiave - 1);
const QString kSi = QStringLiteral("Si Bool");
const QString kNo = QStringLiteral("No Bool");
constexpr int kRigheFile = 503;
constexpr int kTentativi = 5;

QString Pulito(const QString& testo)
{
    qsizetype da = 0, a = testo.size();
    while (da < a && testo.at(da).unicode() <= 32)
        ++da;
    while (a > da && testo.at(a - 1).unicode() <= 32)
        --a;
    return testo.mid(da, a - da).toUpper();
}

// Whether the last user is the administrator by this run's login with his
// password.
bool AmministratoreVerificato()
{
    return !g_amministratoreVerificato.isEmpty() && Pulito(Ultimo.UltimoUtente) == g_amministratoreVerificato;
}

// The number (0 based) of the first user of that name, or -1. A name stored
// in lower case, by an older program or typed into the file, matches as the
// login compares it: trimmed and upper-cased.
int UtenteDiNome(const QString& nome)
{
    const QString n = Pulito(nome);
    if (n.isEmpty())
        return -1;
    for (int u = 0; u < kNumeroUtenti; ++u)
        if (Pulito(TabellaUtenti.Utenti[size_t(u)].Utente) == n)
            return u;
    return -1;
}

// The lines of the users file as bytes, line ends dropped.
QList<QByteArray> RigheFileUtenti(bool& ok)
{
    QFile file(findExistingPath(FileUtenti()));
    ok = !namesDrive(FileUtenti()) && file.open(QIODevice::ReadOnly);
    QList<QByteArray> righe;
    if (!ok)
        return righe;
    while (!file.atEnd() && righe.size() < kRigheFile) {
        QByteArray riga = file.readLine();
        while (riga.endsWith('\n') || riga.endsWith('\r'))
            riga.chop(1);
        righe << riga;
    }
    return righe;
}

} // namespace

QString NomeModulo(int modulo)
{
    switch (modulo) {
    case ModuloOttimizzazione: return DFT(QStringLiteral("Avvia Ottimizzazione"));
    case ModuloParametriProgramma: return DFT(QStringLiteral("Parametri del Programma"));
    case ModuloMateriali: return DFT(QStringLiteral("Tabella dei Materiali"));
    case ModuloCosti: return DFT(QStringLiteral("Prezzi e Analisi Costi"));
    default: return {};
    }
}

char MascheraCarattere(char c, int posizione)
{
    const auto x = static_cast<unsigned char>(static_cast<unsigned char>(c) ^ kChiave[(posizione - 1) % kLunghezzaChiave]);
    return x >= 32 ? char(x) : c;
}

QByteArray MascheraRigaUtenti(const QByteArray& riga)
{
    QByteArray r = riga;
    for (qsizetype i = 0; i < r.size(); ++i)
        r[i] = MascheraCarattere(r.at(i), int(i % kLunghezzaChiave) + 1);
    return r;
}

qsizetype CarattereNonAmmesso(const QString& testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i)
        if (testo.at(i).unicode() < 32 || !isWindows1252(testo.at(i)))
            return i;
    return -1;
}

void SegnalaCarattereNonAmmesso(const QString& testo, qsizetype posizione)
{
    // A character beyond the basic plane is shown whole, both its halves.
    const qsizetype lunghezza =
        testo.at(posizione).isHighSurrogate() && posizione + 1 < testo.size() ? 2 : 1;
    MostraErroreTesto(QStringLiteral("Carattere non ammesso: "), testo.mid(posizione, lunghezza));
}

QString CartellaFileUtenti() { return Ultimo.CartellaUtenti.isEmpty() ? Cartelle.Archivi : Ultimo.CartellaUtenti; }
QString FileUtenti() { return UnisciPercorso(CartellaFileUtenti(), QStringLiteral("BrvPkey.dat")); }
QString FileLogAccessi() { return UnisciPercorso(CartellaFileUtenti(), QStringLiteral("BrvLog.dat")); }

namespace {

const QString kFileUtenti = QStringLiteral("BrvPkey.dat");
const QString kFileLog = QStringLiteral("BrvLog.dat");

// Both are read in their own folder and in the archive folder in force: a
// users file there would be read in place of the kept one once the
// working-folders window names it again.
const rFileImpostazioni& kDichiaratoUtenti = DichiaraFileImpostazioni(
    {kFileUtenti, QStringLiteral("Controllo Accessi"), [] { return QStringList{FileUtenti(), FileArchivi(kFileUtenti)}; }});
const rFileImpostazioni& kDichiaratoLog = DichiaraFileImpostazioni(
    {kFileLog, QStringLiteral("Controllo Accessi, ogni accesso"),
     [] { return QStringList{FileLogAccessi(), FileArchivi(kFileLog)}; }});

QString FileIn(const QString& archivio, const QString& nome)
{
    return findExistingPath(UnisciPercorso(archivio, nome));
}

QByteArray Contenuto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both files are there and hold the same bytes (and are two files).
bool CopiaUguale(const QString& a, const QString& b)
{
    return fileExists(a) && fileExists(b) && !sameFile(a, b) && Contenuto(a) == Contenuto(b);
}

} // namespace

bool PortaFileUtenti(const QString& da, const QString& a)
{
    const QString sorgente = FileIn(da, kFileUtenti), destinazione = FileIn(a, kFileUtenti);
    if (!fileExists(sorgente) || sameFile(sorgente, destinazione))
        return true;
    // A log already there would become the log in force, and the real one
    // would stay behind where nobody reads it.
    const QString log = FileIn(da, kFileLog), logNuovo = FileIn(a, kFileLog);
    if (fileExists(logNuovo) && !sameFile(log, logNuovo) && Contenuto(log) != Contenuto(logNuovo)) {
        MostraErrore3(QStringLiteral("Nella nuova cartella di lavoro c'è già un altro archivio degli accessi: "), logNuovo,
                      QStringLiteral(" - La cartella di lavoro non è stata cambiata"));
        return false;
    }
    if (fileExists(destinazione)) {
        if (Contenuto(sorgente) != Contenuto(destinazione)) {
            // Taking the users of that file would hand its rights, and its
            // administrator password, to whoever chose the folder; writing
            // over it would lose them.
            MostraErrore3(QStringLiteral("Nella nuova cartella di lavoro c'è già un altro file degli utenti: "),
                          destinazione, QStringLiteral(" - La cartella di lavoro non è stata cambiata"));
            return false;
        }
    } else {
        const QString cartella = QFileInfo(destinazione).absolutePath();
        if ((!folderExists(cartella) && !CreaCartella(cartella)) || !CopiaFile(sorgente, destinazione)) {
            MostraErrore(DFT(QStringLiteral("La cartella di lavoro non è stata cambiata")));
            return false;
        }
    }
    // The log of the accesses goes along when the new folder has none; one
    // that cannot be copied is left where it is, as a log that cannot be
    // written is skipped.
    if (fileExists(log) && !fileExists(logNuovo))
        QFile::copy(log, logNuovo);
    return true;
}

void LasciaFileUtenti(const QString& da, const QString& a)
{
    const ProtectedFileWrite propria;
    for (const QString& nome : {kFileUtenti, kFileLog}) {
        const QString vecchio = FileIn(da, nome);
        if (CopiaUguale(vecchio, FileIn(a, nome)))
            removeFile(vecchio);
    }
}

namespace {

// Whether the users file was kept in another folder than the archive folder
// in force: the archive folder was changed without the working-folders
// window, which moves the file along.
bool UtentiFuoriArchivio()
{
    return !Ultimo.CartellaUtenti.isEmpty()
        && realFolder(CartellaODati(Ultimo.CartellaUtenti)) != realFolder(CartellaArchivi());
}

} // namespace

void LeggiFileUtenti()
{
    TabellaUtenti = {};
    const QString file = findExistingPath(FileUtenti());
    if (namesDrive(FileUtenti()) || !QFileInfo::exists(file)) {
        // Removing the users file from its folder starts again from the
        // initial password (the administrator's way back from a damaged
        // file); but while the control is on, a missing file in a folder
        // the archive folder no longer names is no such removal: a changed
        // folder file must not open the account with the initial password.
        if (Ultimo.ControlloAccessi && UtentiFuoriArchivio()) {
            TabellaUtenti.FileDanneggiato = true;
            TabellaUtenti.PasswordAmministratore.clear();
        }
        return;
    }
    bool ok = false;
    const QList<QByteArray> righe = RigheFileUtenti(ok);
    if (!ok || righe.size() < kRigheFile) {
        // Read as a missing file, its blank lines would leave the
        // administrator's password blank and the control off.
        TabellaUtenti.FileDanneggiato = true;
        TabellaUtenti.PasswordAmministratore.clear();
        return;
    }
    const auto riga = [&righe](int n) { return decodeWindows1252(MascheraRigaUtenti(righe.value(n - 1))); };
    for (int u = 0; u < kNumeroUtenti; ++u) {
        rUtente& x = TabellaUtenti.Utenti[size_t(u)];
        x.Accessi = riga(5 * u + 1);
        x.Nome = riga(5 * u + 2);
        x.Utente = riga(5 * u + 3);
        x.Password = riga(5 * u + 4);
        x.Attivo = riga(5 * u + 5) == kSi;
    }
    TabellaUtenti.PasswordAmministratore = riga(501);
    TabellaUtenti.ControlloAttivo = riga(502) == kSi;
    TabellaUtenti.AccessoFineOttimizzazione = int(TestoInt64(riga(503)));
}

void SegnalaFileUtentiDanneggiato()
{
    const QString file = findExistingPath(FileUtenti());
    const QString perche = QFileInfo::exists(file) ? QStringLiteral("File degli utenti illeggibile o incompleto: ")
                                                   : QStringLiteral("File degli utenti non trovato: ");
    MostraErrore3(perche, file, QStringLiteral(" - Nessun accesso è possibile finché l'Amministratore non lo ripristina"));
}

bool SalvaFileUtenti()
{
    QByteArray dati;
    const auto aggiungi = [&dati](QString testo) {
        // below code 32 the scrambling cannot come back: such characters go
        testo.removeIf([](QChar c) { return c.unicode() < 32; });
        dati += MascheraRigaUtenti(encodeWindows1252(testo));
        dati += "\r\n";
    };
    for (const rUtente& u : TabellaUtenti.Utenti) {
        aggiungi(u.Accessi);
        aggiungi(u.Nome);
        aggiungi(u.Utente);
        aggiungi(u.Password);
        aggiungi(u.Attivo ? kSi : kNo);
    }
    aggiungi(TabellaUtenti.PasswordAmministratore);
    aggiungi(TabellaUtenti.ControlloAttivo ? kSi : kNo);
    aggiungi(QString::number(TabellaUtenti.AccessoFineOttimizzazione));
    // The scrambled bytes go to the file as they are: read as text, a byte
    // that is no character of the code page would be lost.
    if (!namesDrive(FileUtenti())) {
        const ProtectedFileWrite propria;
        AtomicFileGroup file;
        if (file.add(FileUtenti(), dati) && file.commit())
            return true;
    }
    MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), FileUtenti());
    return false;
}

bool NomeAmministratore(const QString& nome)
{
    // Every language's name, not only the one in force: the name kept as the
    // last user is the one typed under the language of that login, and the
    // administrator stays the administrator when the language changes.
    const QString n = Pulito(nome);
    if (n.isEmpty())
        return false;
    if (n == QStringLiteral("AMMINISTRATORE") || n == Pulito(DFT(QStringLiteral("AMMINISTRATORE"))))
        return true;
    const QStringList nomi = TraduzioniFrase(QStringLiteral("Amministratore"));
    return std::any_of(nomi.begin(), nomi.end(), [&n](const QString& t) { return Pulito(t) == n; });
}

bool EAmministratore(const QString& nome)
{
    // A user of the users file is himself, whatever a line of the dictionary
    // (which users may change) makes of his name; "AMMINISTRATORE" is the
    // administrator's whatever the file holds.
    const QString n = Pulito(nome);
    if (n == QStringLiteral("AMMINISTRATORE"))
        return true;
    return NomeAmministratore(n) && UtenteDiNome(n) < 0;
}

bool PasswordAmministratoreOk(const QString& password) { return password == TabellaUtenti.PasswordAmministratore; }

QString AccessiUtente(const QString& nome)
{
    const int u = UtenteDiNome(nome);
    const QString accessi = u < 0 ? QString() : TabellaUtenti.Utenti[size_t(u)].Accessi;
    return accessi + QString(78, u' ');
}

QString NomeUtenteNumero(int numero)
{
    if (numero == 99)
        return DFT(QStringLiteral("Amministratore"));
    if (numero >= 1 && numero <= kNumeroUtenti)
        return TabellaUtenti.Utenti[size_t(numero - 1)].Utente;
    return {};
}

int CodiceVerificaUtente(const QString& nome, const QString& password)
{
    if (TabellaUtenti.FileDanneggiato)
        return 4;
    const QString n = Pulito(nome), p = Pulito(password);
    if (n.isEmpty())
        return 1;
    if (EAmministratore(n))
        return PasswordAmministratoreOk(p) ? 0 : 2;
    const int numero = UtenteDiNome(n);
    if (numero < 0)
        return 1;
    const rUtente& u = TabellaUtenti.Utenti[size_t(numero)];
    if (!u.Attivo)
        return 3;
    return Pulito(u.Password) == p ? 0 : 2;
}

bool VerificaUtente(const QString& nome, const QString& password, bool messaggi)
{
    UtenteCorrente = 0;
    NomeUtenteCorrente.clear();
    const int codice = CodiceVerificaUtente(nome, password);
    if (codice == 0) {
        const QString n = Pulito(nome);
        if (EAmministratore(n)) {
            UtenteCorrente = 99;
            NomeUtenteCorrente = DFT(QStringLiteral("Amministratore"));
        } else {
            UtenteCorrente = UtenteDiNome(n) + 1;
            NomeUtenteCorrente = n;
        }
        return true;
    }
    if (messaggi && codice == 4) {
        SegnalaFileUtentiDanneggiato();
    } else if (messaggi) {
        static const char* const kMessaggi[] = {"", "Nome inesistente", "Password non corretta",
                                                "Utente non autorizzato"};
        MostraErrore(DFT(QString::fromUtf8(kMessaggi[codice])));
    }
    return false;
}

bool ControlloAccessiAttivo()
{
    return TabellaUtenti.ControlloAttivo || Ultimo.ControlloAccessi || TabellaUtenti.FileDanneggiato;
}

namespace {

bool Finestra(QString& nome, QString& password, bool amministratore)
{
    if (!FinestraLogin)
        return false;
    if (!FinestraLogin(nome, password, amministratore))
        return false;
    nome = Pulito(nome);
    password = Pulito(password);
    return true;
}

} // namespace

bool LoginUtente(bool dopoOttimizzazione)
{
    g_amministratoreVerificato.clear();
    g_utenteVerificato.clear();
    LeggiFileUtenti();
    // A program that ran before the users file's folder was remembered: it
    // stays where this start found it.
    if (Ultimo.CartellaUtenti.isEmpty() && ControlloAccessiAttivo() && fileExists(FileUtenti()))
        Ultimo.CartellaUtenti = Cartelle.Archivi;
    if (!ControlloAccessiAttivo() && !dopoOttimizzazione)
        return true;
    ChiudiAttesa();
    if (TabellaUtenti.FileDanneggiato) {
        // No name and no password can pass: asking for them would only
        // hide why.
        SegnalaFileUtentiDanneggiato();
        return false;
    }
    QString nome = Ultimo.UltimoUtente;
    for (int tentativo = 0; tentativo < kTentativi; ++tentativo) {
        QString password;
        if (!Finestra(nome, password, EAmministratore(nome)))
            return false;
        if (VerificaUtente(nome, password, true)) {
            Ultimo.UltimoUtente = nome;
            g_utenteVerificato = nome;
            if (EAmministratore(nome))
                g_amministratoreVerificato = nome;
            ScriviLogAccessi((dopoOttimizzazione ? QStringLiteral("Pausa: ") : QStringLiteral("Inizio: ")) + nome);
            return true;
        }
        ScriviLogAccessi(QStringLiteral("ERRORE: ") + nome);
    }
    return false;
}

bool ConfermaPassword()
{
    if (!ControlloAccessiAttivo())
        return true;
    if (TabellaUtenti.FileDanneggiato) {
        SegnalaFileUtentiDanneggiato();
        return false;
    }
    while (true) {
        QString nome = Ultimo.UltimoUtente, password;
        if (!Finestra(nome, password, EAmministratore(nome)))
            return false;
        // another user's name is not this login: the dialog comes again
        if (nome != Pulito(Ultimo.UltimoUtente) && !EAmministratore(nome))
            continue;
        if (VerificaUtente(nome, password, true))
            return true;
    }
}

bool LoginAmministratore()
{
    if (TabellaUtenti.FileDanneggiato) {
        // The administrator's password is in the file that cannot be read.
        SegnalaFileUtentiDanneggiato();
        return false;
    }
    const int utente = UtenteCorrente;
    const QString nomeCorrente = NomeUtenteCorrente;
    QString nome = QStringLiteral("AMMINISTRATORE"), password;
    const bool riuscito = Finestra(nome, password, true) && EAmministratore(nome)
                          && VerificaUtente(QStringLiteral("AMMINISTRATORE"), password, false);
    UtenteCorrente = utente;
    NomeUtenteCorrente = nomeCorrente;
    if (!riuscito)
        MostraErrore(DFT(QStringLiteral("Accesso consentito al solo Amministratore")));
    return riuscito;
}

namespace {

// Whether the last user is the administrator. A name this run's login
// verified stays what it was then: a translation of "Amministratore" that
// the dictionary learns later in the run (a user may write the dictionary)
// makes no user the administrator.
bool UltimoEAmministratore()
{
    const QString nome = Pulito(Ultimo.UltimoUtente);
    if (!g_utenteVerificato.isEmpty() && nome == g_utenteVerificato)
        return AmministratoreVerificato();
    return EAmministratore(nome);
}

} // namespace

bool AccessoModulo(int modulo, bool modifica, bool mostraRifiuto)
{
    if (!ControlloAccessiAttivo() || (UltimoEAmministratore() && !TabellaUtenti.FileDanneggiato))
        return true;
    const QChar lettera =
        modulo >= 1 && modulo <= 4 ? AccessiUtente(Ultimo.UltimoUtente).at(modulo - 1) : QChar(u' ');
    bool concesso = false;
    if (lettera == u'L')
        concesso = true;
    else if (lettera == u'P')
        concesso = ConfermaPassword();
    else if (lettera == u'N')
        concesso = !modifica;
    if (!concesso && mostraRifiuto)
        MostraMessaggio(DFT(QStringLiteral("Utente non autorizzato all'utilizzo del modulo \"")) + NomeModulo(modulo));
    return concesso;
}

QString ControllaCambioPassword(const QString& vecchia, const QString& nuova1, const QString& nuova2)
{
    if (!PasswordAmministratoreOk(Pulito(vecchia)))
        return DFT(QStringLiteral("Password non riconosciuta"));
    if (Pulito(nuova1) != Pulito(nuova2))
        return DFT(QStringLiteral("Le nuove password non coincidono"));
    return {};
}

int UtenteConNomeAmministratore(const std::array<rRigaUtente, kNumeroUtenti>& righe)
{
    for (int u = 0; u < kNumeroUtenti; ++u) {
        const QString nome = Pulito(righe[size_t(u)].Utente);
        // A user kept as he was is no new claim to the name: a dictionary
        // line written later must not stop the administrator from changing
        // anything else.
        if (nome == Pulito(TabellaUtenti.Utenti[size_t(u)].Utente))
            continue;
        if (NomeAmministratore(nome))
            return u;
    }
    return -1;
}

void SegnalaNomeAmministratore(const QString& nome)
{
    const QString n = Pulito(nome);
    if (n == QStringLiteral("AMMINISTRATORE"))
        MostraErroreTesto(QStringLiteral("Nome utente riservato all'Amministratore: "), n);
    else
        MostraErrore3(QStringLiteral("Nome utente riservato all'Amministratore: "), n,
                      QStringLiteral(" - è la traduzione di \"Amministratore\" nel dizionario"));
}

bool MemorizzaAccessi(const std::array<rRigaUtente, kNumeroUtenti>& righe, bool controllo, int fineOttimizzazione,
                      const rCambioPassword* cambio)
{
    if (const int u = UtenteConNomeAmministratore(righe); u >= 0) {
        SegnalaNomeAmministratore(righe[size_t(u)].Utente);
        return false;
    }
    for (int u = 0; u < kNumeroUtenti; ++u) {
        const rRigaUtente& r = righe[size_t(u)];
        rUtente& x = TabellaUtenti.Utenti[size_t(u)];
        x.Nome = r.Nome.trimmed();
        x.Utente = Pulito(r.Utente);
        x.Password = Pulito(r.Password);
        const QString attivo = r.Attivo.trimmed();
        x.Attivo = attivo.startsWith(u'S', Qt::CaseInsensitive) || (!attivo.isEmpty() && attivo.startsWith(LetteraSi()));
        // upper-cased: the dialog shows a state by its letter in either
        // case, and the module check reads upper-case letters only
        x.Accessi = r.Accessi.trimmed().toUpper();
    }
    TabellaUtenti.ControlloAttivo = controllo;
    TabellaUtenti.AccessoFineOttimizzazione = fineOttimizzazione;
    if (cambio && ControllaCambioPassword(cambio->Vecchia, cambio->Nuova1, cambio->Nuova2).isEmpty())
        TabellaUtenti.PasswordAmministratore = Pulito(cambio->Nuova1);
    if (!SalvaFileUtenti())
        return false;
    Ultimo.ControlloAccessi = controllo;
    Ultimo.CartellaUtenti = CartellaFileUtenti();
    return true;
}

QChar LetteraModulo(const QString& accessi, int modulo)
{
    const QChar lettera = modulo >= 1 && modulo <= accessi.size() ? accessi.at(modulo - 1).toUpper() : QChar();
    return lettera == u'L' || lettera == u'P' || lettera == u'N' ? lettera : QChar(u'B');
}

QString NomeStatoAccesso(QChar lettera)
{
    switch (lettera.toUpper().unicode()) {
    case u'L': return DFT(QStringLiteral("Libero"));
    case u'P': return DFT(QStringLiteral("Protetto"));
    case u'N': return DFT(QStringLiteral("No modifica"));
    default: return DFT(QStringLiteral("Bloccato"));
    }
}

QString AccessiDaModuli(const std::array<QChar, 4>& lettere)
{
    QString accessi;
    for (const QChar c : lettere)
        accessi += c.isSpace() || c.isNull() ? QChar(u'B') : c.toUpper();
    return accessi;
}

void RiempiTabellaUtenti(StringGrid& griglia)
{
    StringGrid::Batch lotto(griglia);
    griglia.setColCount(ColonneUtenti);
    griglia.setRowCount(kNumeroUtenti + 1);
    const char* const titoli[] = {"N.", "Cognome e Nome", "Nome Utente", "Password", "Attivo S/N", "Tipo Accesso"};
    for (int c = 0; c < ColonneUtenti; ++c)
        griglia.setCell(c, 0, DFT(QString::fromUtf8(titoli[c])));
    for (int u = 0; u < kNumeroUtenti; ++u) {
        const rUtente& x = TabellaUtenti.Utenti[size_t(u)];
        const int r = u + 1;
        griglia.setCell(ColNumero, r, QString::number(r));
        griglia.setCell(ColNome, r, x.Nome);
        griglia.setCell(ColUtente, r, x.Utente);
        griglia.setCell(ColPassword, r, x.Password);
        griglia.setCell(ColAttivo, r, x.Attivo ? QString(LetteraSi()) : QStringLiteral(" "));
        griglia.setCell(ColAccessi, r, x.Accessi);
    }
}

std::array<rRigaUtente, kNumeroUtenti> RigheTabellaUtenti(const StringGrid& griglia)
{
    std::array<rRigaUtente, kNumeroUtenti> righe;
    for (int u = 0; u < kNumeroUtenti; ++u) {
        const int r = u + 1;
        righe[size_t(u)] = {griglia.cell(ColNome, r), griglia.cell(ColUtente, r), griglia.cell(ColPassword, r),
                            griglia.cell(ColAttivo, r), griglia.cell(ColAccessi, r)};
    }
    return righe;
}

void TastoTabellaUtenti(StringGrid& griglia, int colonna, int riga)
{
    if (riga > 1 && griglia.cell(colonna, riga) == QLatin1String("+"))
        griglia.setCell(colonna, riga, griglia.cell(colonna, riga - 1));
    if (colonna >= ColUtente)
        griglia.setCell(colonna, riga, griglia.cell(colonna, riga).toUpper());
}

std::vector<int> LarghezzeTabellaUtenti(int larghezza)
{
    // 5 %, 35 %, 24 %, 24 %, the rest (12 %) and the access string as wide
    // again: the shares are scaled by 100/112 so that the access string fits
    // the window instead of running past its edge.
    constexpr double kScala = 1.12;
    InizioLarghezze(larghezza);
    std::vector<int> l;
    for (const double quota : {0.05, 0.35, 0.24, 0.24})
        l.push_back(int(LarghezzaQuota(quota / kScala)));
    const int resto = int(std::max<int64_t>(LarghezzaResto() - 1, 2));
    l.push_back(resto / 2);
    l.push_back(resto / 2);
    return l;
}

std::vector<int> LarghezzeTabellaModuli(int larghezza)
{
    InizioLarghezze(larghezza);
    std::vector<int> l{int(LarghezzaQuota(0.70))};
    l.push_back(int(LarghezzaResto()));
    return l;
}

void ScriviLogAccessi(const QString& testo)
{
    const QString riga =
        DataTesto(GiornoOggi, MeseOggi, AnnoOggi) + u' ' + TestoOra(Adesso().time()) + QStringLiteral(" - ") + testo;
    const ProtectedFileWrite propria;
    appendTextLine(findExistingPath(FileLogAccessi()), riga);
}

bool EFileAccessi(const QString& percorso)
{
    const rFileImpostazioni* f = FileImpostazioniDi(percorso);
    return f == &kDichiaratoUtenti || f == &kDichiaratoLog;
}

bool EFileRiservato(const QString& percorso) { return FileImpostazioniDi(percorso) != nullptr; }

bool UtenteLimitato()
{
    return ControlloAccessiAttivo() && (TabellaUtenti.FileDanneggiato || !AmministratoreVerificato());
}

bool FileAccessiRiservato(const QString& percorso) { return UtenteLimitato() && EFileRiservato(percorso); }

void SegnalaFileAccessiRiservato(const QString& percorso)
{
    // The file by its clean path, not as typed and joined ("Dati/./../Altri").
    MostraErroreTesto(QStringLiteral("File riservato all'Amministratore: "),
                      nativePath(QDir::cleanPath(QFileInfo(findExistingPath(percorso)).absoluteFilePath())));
}

namespace {

// Every file function of the foundation asks before it changes a file.
[[maybe_unused]] const bool kRegolaInstallata =
    (setProtectedFileRule(&FileAccessiRiservato, &SegnalaFileAccessiRiservato), true);

} // namespace

} // namespace bralvo
