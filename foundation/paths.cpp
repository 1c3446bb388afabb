// Folder, path and file-name routines.
#include "foundation/paths.h"

#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/interface_language.h"
#include "foundation/messages.h"
#include "foundation/text_utils.h"

#include <QDir>

#include <initializer_list>
#include <utility>

namespace bralvo {

namespace {

bool vuoto(const QString& testo) { return Pulisci(testo).isEmpty(); }

// Index of the last separator ('\' or '/'), or also of a drive ':', before
// `prima`; -1 when none.
qsizetype ultimoSeparatore(const QString& percorso, bool ancheDrive, qsizetype prima = -1)
{
    for (qsizetype i = (prima < 0 ? percorso.size() : prima) - 1; i >= 0; --i)
        if (isPathSeparator(percorso[i]) || (ancheDrive && percorso[i] == u':'))
            return i;
    return -1;
}

bool haSeparatore(const QString& testo) { return ultimoSeparatore(testo, false) >= 0; }

// Index of the platform's extension point (the last "." after the last
// separator or drive), or -1.
qsizetype puntoPiattaforma(const QString& nome)
{
    const qsizetype punto = nome.lastIndexOf(u'.');
    return punto > ultimoSeparatore(nome, true) ? punto : -1;
}

// The folder relative names are taken in: the data folder, which stands for
// the current directory of a program that never changes it; the program folder
// before the settings start-up has set it.
QString cartellaDati() { return CartellaOProgramma(Cartelle.Dati); }

// A path that begins with a separator or names a drive stands on its own; any
// other is relative to the data folder. Drive paths are kept as written: they
// name no file or folder here (namesDrive).
QString ancorato(const QString& percorso)
{
    if (percorso.isEmpty() || percorso.contains(u':'))
        return percorso;
    if (isPathSeparator(percorso.front()))
        return nativePath(percorso);
    return UnisciCartella(cartellaDati(), percorso);
}

QString dueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The path to create for a folder: the part that exists already, found
// regardless of case, followed by the missing rest, so that an existing
// "Archivi" is not made again as "ARCHIVI".
QString percorsoDaCreare(const QString& cartella)
{
    const QChar sep = nativeSeparator();
    QString corrente = nativePath(cartella);
    while (corrente.size() > 1 && corrente.endsWith(sep))
        corrente.chop(1);
    QString resto;
    while (!corrente.isEmpty()) {
        if (folderExists(corrente))
            return ConBarraFinale(findExistingPath(corrente)) + resto;
        const qsizetype i = corrente.lastIndexOf(sep);
        if (i < 0)
            break;
        resto = corrente.mid(i + 1) + (resto.isEmpty() ? QString() : sep + resto);
        corrente.truncate(i);
    }
    return nativePath(cartella);
}

} // namespace

void VaiCartellaDati()
{
    // The process's current directory is left alone: relative names are put in
    // the data folder by the joins below instead.
}

QString EspandiPercorso(const QString& percorso)
{
    if (percorso.startsWith(u'.')) {
        // "." alone (or followed by blanks) is the data folder itself.
        const QString resto = percorso.mid(1);
        return vuoto(resto) ? nativePath(cartellaDati()) : UnisciCartella(cartellaDati(), resto);
    }
    return ancorato(percorso);
}

QString UnisciPercorso(const QString& cartella, const QString& nome)
{
    QString n = nome;
    if (vuoto(n)) {
        MostraErroreTesto(QStringLiteral("Nome File Vuoto \""), cartella + u'"');
        n = QStringLiteral("Temp");
    }
    if (!cartella.isEmpty())
        return nativePath(ConBarraFinale(EspandiPercorso(cartella)) + n);
    // Without a folder: a drive path or one from the root stays as it is, a
    // bare name goes into the data folder.
    return ancorato(n);
}

QString CompletaPercorso(const QString& cartella, const QString& nome)
{
    return haSeparatore(nome) ? ancorato(nome) : UnisciPercorso(cartella, nome);
}

QString SottoCartella(const QString& cartella, const QString& sotto)
{
    const QString base = EspandiPercorso(cartella);
    const bool unite = base.isEmpty() || sotto.isEmpty() || isPathSeparator(base.back()) || isPathSeparator(sotto.front());
    return ancorato(unite ? base + sotto : base + nativeSeparator() + sotto);
}

QString SottoCartellaPdf(const QString& cartella) { return SottoCartella(cartella, QStringLiteral("Pdf")); }
QString SottoCartellaDxf(const QString& cartella) { return SottoCartella(cartella, QStringLiteral("Dxf")); }
QString SottoCartellaExport(const QString& cartella) { return SottoCartella(cartella, QStringLiteral("Export")); }

QString CartellaODati(const QString& cartella) { return vuoto(cartella) ? cartellaDati() : EspandiPercorso(cartella); }

QString CartellaArchivi() { return CartellaODati(Cartelle.Archivi); }

QString FileArchivi(const QString& nome) { return UnisciPercorso(Cartelle.Archivi, nome); }
QString FileImmagini(const QString& nome) { return UnisciPercorso(Cartelle.Img, nome); }
QString FileStorico(const QString& nome) { return UnisciPercorso(Cartelle.Storico, nome); }

QString FileArchivio(const QString& nome)
{
    if (nome.contains(u':') || haSeparatore(nome))
        return ancorato(nome);
    return FileArchivi(nome);
}

QString CartellaIniziale(const QString& cartella, const QString& file)
{
    // A drive names no folder here: a dialog opened there would take the name
    // relative to the current directory. The next choice serves instead.
    if (!vuoto(file) && !namesDrive(file)) {
        const QString cartellaFile = CartellaDelFile(ancorato(file));
        if (!cartellaFile.isEmpty())
            return cartellaFile;
    }
    return vuoto(cartella) || namesDrive(cartella) ? cartellaDati() : EspandiPercorso(cartella);
}

QString CartellaOAlternativa(const QString& a, const QString& b)
{
    return folderExists(EspandiPercorso(a)) ? a : b;
}

QString CartellaConBarra(const QString& percorso)
{
    const QString t = Pulisci(percorso);
    const qsizetype i = ultimoSeparatore(t, false, t.size() - 1);
    return i < 0 ? QString() : t.left(i + 1);
}

QString CartellaDelFile(const QString& percorso)
{
    qsizetype i = ultimoSeparatore(percorso, true);
    // The separator is dropped unless it follows a drive or another separator
    // (a root keeps it).
    if (i > 0 && isPathSeparator(percorso[i]) && !isPathSeparator(percorso[i - 1]) && percorso[i - 1] != u':')
        --i;
    return percorso.left(i + 1);
}

QString PercorsoRelativo(const QString& percorso)
{
    const QString dati = cartellaDati();
    if (dati.isEmpty() || percorso.size() < dati.size()
        || nativePath(percorso.left(dati.size())).compare(nativePath(dati), Qt::CaseInsensitive) != 0)
        return percorso;
    QString resto = Pulisci(percorso.mid(dati.size()));
    if (resto.isEmpty())
        return resto;
    if (isPathSeparator(resto.front()))
        resto[0] = u'.';
    else
        resto.prepend(u'.');
    return resto;
}

QString PercorsoRelativoSe(const QString& percorso, bool flag) { return flag ? PercorsoRelativo(percorso) : percorso; }

bool CreaCartella(const QString& cartella)
{
    if (vuoto(cartella))
        return false;
    const QString percorso = ancorato(cartella);
    // A folder in the place of a file kept for the administrator would stop
    // that file from being read or written.
    if (!folderExists(percorso) && refuseProtectedFile(percorso))
        return false;
    // A drive names no folder here, so none can be made: left to mkpath, it
    // would become a folder "D:" in the current directory.
    if (folderExists(percorso) || (!namesDrive(percorso) && QDir().mkpath(percorsoDaCreare(percorso))))
        return true;
    MostraErroreTesto(QStringLiteral("Nella creazione della directory: "), cartella);
    return false;
}

QString FileOAlternativo(const QString& a, const QString& b) { return fileExists(ancorato(a)) ? a : b; }

QString FileOAlternativoSe(bool flag, const QString& a, const QString& b)
{
    return flag ? a : FileOAlternativo(a, b);
}

void CancellaFile(const QString& nome)
{
    const QString percorso = ancorato(nome);
    if (fileExists(percorso))
        removeFile(percorso);
}

QString FileHelp(const QString& nome)
{
    const QString cartella = LinguaCorrente <= 1 ? QStringLiteral("Help") : QStringLiteral("Help_en");
    const QString relativo = cartella + nativeSeparator() + nome;
    const QString inAltri = FileAltri(relativo);
    return findExistingPath(fileExists(inAltri) ? inAltri : FileProgramma(relativo));
}

QString FileArgomentoHelp(const QString& prefisso, int n)
{
    return FileHelp(prefisso + dueCifre(n) + QStringLiteral(".rtf"));
}

void CancellaVisDebug() { CancellaFile(FileDati(QStringLiteral("VisDebug.dat"))); }

int PosizioneEstensione(const QString& nome)
{
    // A point with a separator after it belongs to a folder name, not to the
    // file's extension.
    for (qsizetype i = nome.size() - 1; i >= 0 && i >= nome.size() - 8; --i) {
        if (nome[i] == u'.')
            return int(i + 1);
        if (isPathSeparator(nome[i]))
            return 0;
    }
    return 0;
}

QString TogliEstensione(const QString& nome)
{
    const int p = PosizioneEstensione(nome);
    return p > 0 ? nome.left(p - 1) : nome;
}

QString NomeSenzaEstensione(const QString& percorso)
{
    const QString nome = TogliEstensione(percorso);
    return nome.mid(ultimoSeparatore(nome, false) + 1);
}

QString CambiaEstensione(const QString& nome, const QString& estensione)
{
    return vuoto(nome) ? QString() : TogliEstensione(nome) + u'.' + estensione;
}

QString AggiungiEstensione(const QString& nome, const QString& estensione)
{
    // Only the file's own name counts: a point in a folder name is no extension.
    if (vuoto(nome) || SoloNomeFile(nome).contains(u'.'))
        return nome;
    return nome + u'.' + estensione;
}

QString ImpostaEstensione(const QString& nome, const QString& estensione)
{
    const qsizetype punto = puntoPiattaforma(nome);
    return (punto < 0 ? nome : nome.left(punto)) + u'.' + estensione;
}

QString EstensioneFile(const QString& nome)
{
    const int p = PosizioneEstensione(nome);
    return p > 0 ? nome.mid(p, 100) : QString();
}

QString EstensioneODefault(const QString& nome, const QString& predefinita)
{
    const qsizetype punto = puntoPiattaforma(nome);
    const QString estensione = punto < 0 ? QString() : nome.mid(punto + 1);
    return estensione.isEmpty() ? predefinita : estensione;
}

QString NomeFileCompleto(const QString& cartella, const QString& percorso, const QString& estensione)
{
    return UnisciPercorso(cartella, CambiaEstensione(NomeSenzaEstensione(percorso), estensione));
}

QString SoloNomeFile(const QString& percorso) { return percorso.mid(ultimoSeparatore(percorso, true) + 1); }

QString SoloAmmessi(const QString& testo)
{
    QString risultato;
    for (QChar c : testo)
        if (c == u' ' || c == u'-' || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')
            || (c >= u'a' && c <= u'z'))
            risultato += c;
    return risultato;
}

QString InizialiMaiuscoleNomeFile(const QString& percorso)
{
    return InizialiMaiuscole(NomeSenzaEstensione(percorso));
}

void CartelleArchivio(bool crea)
{
    const QString archivi = CartellaArchivi();
    for (auto [cartella, nome] : {std::pair{&Cartelle.Img, "Img"}, std::pair{&Cartelle.Storico, "Storico"}}) {
        *cartella = UnisciCartella(archivi, QString::fromLatin1(nome));
        if (crea && !folderExists(*cartella))
            CreaCartella(*cartella);
        *cartella = findExistingPath(*cartella);
    }
}

} // namespace bralvo
