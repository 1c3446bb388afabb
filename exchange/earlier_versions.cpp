// Copies of data of earlier versions, by extension, with their log.
#include "exchange/earlier_versions.h"

#include "foundation/access_control.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/settings_startup.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

// Finds the source folder of an earlier installation, lists its plans and copies the chosen files
// by extension. Every copy of a run goes through one Copia object, which fills the result the
// caller gets: the log, the destination paths copied and those left out. MessaggioFineVersione and
// MaterialiDaRicaricare judge the run from that result alone, so they are called after
// ImportaVersionePrecedenteDati. A file that cannot be copied does not end the run; it is just
// absent from the copied paths.
const QStringList kEstensioniPiano = {"pdt", "pdp", "pdo", "Ldt", "Ldp", "Ldo", "dtc"};

// The files of a folder whose extension is one of `estensioni`, any case.
QStringList fileConEstensioni(const QString& cartella, const QStringList& estensioni)
{
    QStringList r;
    const QDir dir(findExistingPath(cartella));
    // suffix() is the part after the last point, so "Cucina.v2.pdt" counts as "pdt". The break
    // keeps a file from being listed twice should the list hold one extension in two spellings.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        for (const QString& e : estensioni)
            if (f.suffix().compare(e, Qt::CaseInsensitive) == 0) {
                r << f.fileName();
                break;
            }
    return r;
}

QString percorso(const QString& cartella, const QString& nome)
{
    return QDir(QDir::fromNativeSeparators(cartella)).filePath(nome);
}

class Copia {
public:
    // Keeps a reference: the result must outlive the Copia object.
    explicit Copia(rEsitoVersionePrecedente& esito) : m_esito(esito) {}

    // One file from `da` to `a`; logged as `nome` when `registra`.
    bool file(const QString& da, const QString& a, const QString& nome, bool registra)
    {
        // The order matters: a source that does not exist is passed over before the administrator
        // is asked anything, and the answer comes before the destination is touched.
        if (!fileExists(da) || !accessiSostituibili(a, nome) || !CopiaFile(da, a))
            return false;
        m_esito.copiati << a;
        // The number grows only for logged files and runs on from one item to the next, since one
        // object serves the whole run.
        if (registra)
            m_esito.log << QString::number(++m_numero) + QStringLiteral(" - ") + nome;
        return true;
    }

    void estensioni(const QString& da, const QString& a, const QStringList& estensioni)
    {
        // The list of names is complete before the first copy, so files that appear during the
        // copying do not alter it.
        for (const QString& nome : fileConEstensioni(da, estensioni))
            file(percorso(da, nome), percorso(a, nome), nome, true);
    }

private:
    // While the access control is on, the users file, the access log and the
    // program's own configuration files of an earlier version would replace
    // the rights the administrator set, or where the program finds them: only
    // the administrator replaces them, once asked; for anyone else they are
    // left out, and the log says so.
    bool accessiSostituibili(const QString& a, const QString& nome)
    {
        // The test is made on the destination, because what matters is the file that would be
        // replaced, not the one read.
        if (!ControlloAccessiAttivo() || !EFileRiservato(a))
            return true;
        // The question is put only when FileAccessiRiservato lets the file through; a "no" ends
        // like a refusal, with the file left out and logged.
        if (!FileAccessiRiservato(a)
            && ChiediTesto(QStringLiteral("Confermi la sostituzione del file riservato all'Amministratore: "), nome))
            return true;
        m_esito.log << DFT(QStringLiteral("Non importato, riservato all'Amministratore: ")) + nome;
        m_esito.esclusi << a;
        return false;
    }

    rEsitoVersionePrecedente& m_esito;
    int m_numero = 0;
};

} // namespace

QString TitoloAltriDatiVersione(AltriDatiVersione v)
{
    // No default case, so that the compiler can point out an item added to the enumeration without
    // a caption; the empty return serves only a value outside it.
    switch (v) {
    case AltriDatiVersione::TabellaMateriali: return DFT(QStringLiteral("Tabella Materiali"));
    case AltriDatiVersione::Pannelli: return ParoleArticolo.PluraleTradotto;
    case AltriDatiVersione::Commesse: return DFT(QStringLiteral("Commesse"));
    case AltriDatiVersione::Etichette: return DFT(QStringLiteral("Etichette"));
    case AltriDatiVersione::Altri: return DFT(QStringLiteral("Altri"));
    }
    return {};
}

QString CartellaVersionePrecedente(int versione, const QString& casa)
{
    QString copia;
    switch (versione) {
    case 1: copia = QStringLiteral("Bralvo"); break;
    case 2: copia = QStringLiteral("Bralvo2"); break;
    default: copia = QStringLiteral("Bralvo3/Archivi"); break;
    }
    const QString trovata = findExistingPath(QDir(casa).filePath(copia));
    // Only a folder that really exists is proposed; otherwise the user starts from the home
    // folder.
    return folderExists(trovata) ? trovata : QDir::toNativeSeparators(casa);
}

QString SorgenteVersionePrecedente(const QString& cartella, int versione)
{
    // A path already ending in "Archivi" is kept, so that choosing either the installation or its
    // subfolder leads to the same source.
    if (versione != 3 || QFileInfo(QDir::fromNativeSeparators(cartella)).fileName().compare(
                             QStringLiteral("Archivi"), Qt::CaseInsensitive) == 0)
        return cartella;
    const QString archivi = findExistingPath(QDir(QDir::fromNativeSeparators(cartella)).filePath(QStringLiteral("Archivi")));
    return folderExists(archivi) ? archivi : cartella;
}

QString TitoloVersionePrecedente(int versione)
{
    // The number is held within 1 to 3 for the caption: 7 would show as 3.
    return DFTSpaziato(QStringLiteral("Cartella da dove leggere i dati della versione ")
                       + QString::number(std::clamp(versione, 1, 3)));
}

QString NomePianoCapitalizzato(const QString& nome)
{
    // Anchored at both ends, so the whole word must consist of these letters: "xiv" becomes "XIV",
    // while "vite" becomes "Vite".
    static const QRegularExpression romano(QStringLiteral("^[IVXivx]+$"));
    // Splitting keeps the empty parts between consecutive blanks, and join puts the blanks back,
    // so the spacing of the name is unchanged.
    QStringList parole = nome.split(QLatin1Char(' '));
    for (QString& p : parole) {
        if (p.isEmpty())
            continue;
        p = romano.match(p).hasMatch() ? p.toUpper() : p.left(1).toUpper() + p.mid(1).toLower();
    }
    return parole.join(QLatin1Char(' '));
}

QStringList PianiVersionePrecedente(const QString& cartella)
{
    QStringList r;
    for (const QString& nome : fileConEstensioni(cartella, {QStringLiteral("pdt")}))
        r << NomePianoCapitalizzato(QFileInfo(nome).completeBaseName());
    return r;
}

QString SenzaArchivi(const QString& cartella)
{
    // The lookahead leaves the following separator in place: "C:/Bralvo3/Archivi/Tagli" becomes
    // "C:/Bralvo3/Tagli", two "Archivi" in a row both go, and "ArchiviVecchi" stays because the
    // component does not end there.
    static const QRegularExpression archivi(QStringLiteral("[\\\\/]Archivi(?=[\\\\/]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString r = cartella;
    r.remove(archivi);
    return r;
}

bool ImportazionePossibile(const rImportazioneVersione& imp)
{
    // Checks only that the folders are filled in, not that they exist; a missing source shows up
    // later in sorgenteTrovata.
    return !imp.sorgente.trimmed().isEmpty() && !imp.destinazione.trimmed().isEmpty()
        && (!imp.piani.isEmpty() || !imp.altri.empty());
}

int PosizioneAvanzamento(int fatti, int totale, int massimo)
{
    if (totale <= 0)
        return massimo;
    // Converted to double before dividing, as whole numbers would give 0 until the last step. With
    // massimo 100, step 1 of 3 gives 33 and step 2 gives 67.
    return int(std::lround(double(fatti) / double(totale) * massimo));
}

rEsitoVersionePrecedente ImportaVersionePrecedenteDati(const rImportazioneVersione& imp,
                                                 const std::function<void(int, int)>& avanzamento)
{
    rEsitoVersionePrecedente esito;
    Copia copia(esito);
    // One step is a plan or an item, however many files it copies: two plans and "Etichette" make
    // 3.
    const int totale = int(imp.piani.size() + imp.altri.size());
    int fatti = 0;
    const auto passo = [&] {
        ++fatti;
        if (avanzamento)
            avanzamento(fatti, totale);
    };
    const QString& da = imp.sorgente;
    const QString& a = imp.destinazione;

    // Noted but not a reason to stop, since "Altri" can still find files above the archive folder.
    esito.sorgenteTrovata = folderExists(da);
    esito.log << QStringLiteral(" > > > > > > ") + DFT(QStringLiteral("Inizio Importazione"));
    esito.log << QStringLiteral("- ") + DFT(QStringLiteral("Importazione Piani di Taglio"));
    int numeroPiano = 0;
    for (const QString& piano : imp.piani) {
        // The files of a plan are copied unlogged, because the plan takes a single line below with
        // a counter of its own.
        for (const QString& e : kEstensioniPiano) {
            const QString nome = piano + QLatin1Char('.') + e;
            copia.file(percorso(da, nome), percorso(a, nome), nome, false);
        }
        esito.log << QString::number(++numeroPiano) + QStringLiteral(" - ") + piano;
        passo();
    }
    for (AltriDatiVersione voce : imp.altri) {
        esito.log << QStringLiteral("- ") + TitoloAltriDatiVersione(voce);
        switch (voce) {
        case AltriDatiVersione::TabellaMateriali:
            if (imp.versione >= 3) {
                for (const QString& nome : {QStringLiteral("Materiali.TdM"), QStringLiteral("Materiali.TdB")})
                    copia.file(percorso(da, nome), percorso(a, nome), nome, true);
            } else {
                // The older versions kept the table as "Dat"; this one reads "TdM".
                copia.file(percorso(da, QStringLiteral("Materiali.Dat")), percorso(a, QStringLiteral("Materiali.TdM")),
                           QStringLiteral("Materiali.TdM"), true);
            }
            break;
        case AltriDatiVersione::Pannelli: copia.estensioni(da, a, {"pnl", "Lnl"}); break;
        case AltriDatiVersione::Commesse: copia.estensioni(da, a, {"ord", "Lrd", "dtc"}); break;
        case AltriDatiVersione::Etichette: copia.estensioni(da, a, {"etc", "etL"}); break;
        case AltriDatiVersione::Altri: {
            copia.estensioni(da, a, {"Dat", "Poc", "tab"});
            // Without an "Archivi" component in the source, this is the source folder itself.
            const QString sopra = SenzaArchivi(da);
            copia.estensioni(sopra, imp.cartellaDati, {"fpi", "fpL", "csv", "txt"});
            const QString sys = QStringLiteral("Tg_Sys.Dat");
            // Named singly because the extensions taken from this folder do not include "Dat";
            // like them it goes to cartellaDati, not to the archive destination.
            copia.file(percorso(sopra, sys), percorso(imp.cartellaDati, sys), sys, true);
            break;
        }
        }
        passo();
    }
    esito.log << QStringLiteral(" > > > > > >   F i n e   < < < < < <");
    // With nothing chosen no step has reported, so one call with total 0 lets PosizioneAvanzamento
    // put the bar at its end.
    if (totale == 0 && avanzamento)
        avanzamento(0, 0);
    return esito;
}

rMessaggioFineVersione MessaggioFineVersione(const rImportazioneVersione& imp, const rEsitoVersionePrecedente& esito)
{
    // "Altri" also reads the folder above the archives: files copied from
    // there are a success even when the archive folder itself is missing.
    if (!esito.copiati.isEmpty())
        return {QString(), QStringLiteral("Importazione terminata."), false};
    if (!esito.sorgenteTrovata)
        return {QStringLiteral("Cartella non trovata: "), imp.sorgente, true};
    return {QString(), QStringLiteral("Nessun file copiato."), false};
}

bool MaterialiDaRicaricare(const rEsitoVersionePrecedente& esito, const QString& fileMateriali)
{
    const QFileInfo materiali(findExistingPath(fileMateriali));
    for (const QString& c : esito.copiati) {
        const QFileInfo f(findExistingPath(c));
        // Canonical paths make two spellings of the same file, or a link to it, compare equal.
        // They are empty for a missing file, hence the exists() tests: two missing files would
        // otherwise match.
        if (f.exists() && materiali.exists() && f.canonicalFilePath() == materiali.canonicalFilePath())
            return true;
    }
    return false;
}

} // namespace bralvo
