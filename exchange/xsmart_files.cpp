// Merging the produced pieces per bar and writing the machine's ".CSV" files.
#include "exchange/xsmart_files.h"

#include "exchange/saw_programs.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

constexpr int ColMateriale = 2;
constexpr int ColNumero = 3;
constexpr int ColLunghezza = 4;

int colArticolo() { return ColonneGriglie.ColRisArticolo; }
int colDescrizione() { return ColonneGriglie.ColRisDescrizione; }

// A whole number from a cell; "Valore numerico errato" and 0 when it is none.
int64_t intero(const QString& testo)
{
    const double v = TestoRealeMsg(testo, 0);
    return std::isfinite(v) && std::fabs(v) < 1e15 ? int64_t(std::nearbyint(v)) : 0;
}

// The bar number of a file of the series `serie` as this export names it
// ("SERIE_7.CSV" gives 7), compared exactly; 0 for any other name.
int numeroBarra(const QString& file, const QString& serie)
{
    const QString estensione = QStringLiteral(".CSV");
    if (!file.startsWith(serie + u'_') || !file.endsWith(estensione))
        return 0;
    const QString numero = file.mid(serie.size() + 1, file.size() - serie.size() - 1 - estensione.size());
    if (numero.isEmpty() || numero.startsWith(u'0')
        || !std::all_of(numero.begin(), numero.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    const int n = numero.toInt(&ok);
    return ok ? n : 0;
}

// The folder as the file system spells it; "." when none is given.
QString cartellaReale(const QString& cartella)
{
    return findExistingPath(cartella.isEmpty() ? QStringLiteral(".") : cartella);
}

// The journal of a series being replaced, beside its files.
QString giornale(const QString& dove) { return QDir(dove).filePath(QStringLiteral(".xsmart.group")); }

// Names are told apart as the machine's side may compare them: without case.
QString chiave(const QString& nome) { return nome.toCaseFolded(); }

// One bar of the export: the row its group starts at, the series (the name
// its stock description gives) and the name of its own file.
struct BarraXSmart {
    int riga;
    QString serie;
    QString nome;
};

// The bars in the order they are written. A bar takes its series' name when
// it is the first of the series; a later one takes the series' name with "_"
// and the first running number (2, 3, ...) that no bar of this export has and
// no series of this export is named: a description that reads like a
// numbered bar ("Barra_2") keeps its own name, and no bar writes over another.
QList<BarraXSmart> barreXSmart(const StringGrid& g, int ultima)
{
    QList<BarraXSmart> barre;
    QSet<QString> articoli, serie;
    // The groups as the writing meets them: a row whose stock item was
    // written before is empty by then; one whose description gives no name
    // writes nothing and leaves its stock item to a later row.
    for (int r = 1; r <= ultima; ++r) {
        const QString articolo = g.cell(colArticolo(), r);
        if (articolo.isEmpty() || articoli.contains(articolo))
            continue;
        const QString nome = NomeFileXSmart(g.cell(colDescrizione(), r));
        if (nome.isEmpty())
            continue;
        articoli.insert(articolo);
        serie.insert(chiave(nome));
        barre.append({r, nome, nome});
    }
    QSet<QString> dati;
    QHash<QString, int> prossimo;
    for (BarraXSmart& b : barre) {
        if (dati.contains(chiave(b.serie))) {
            int& n = prossimo[chiave(b.serie)];
            for (n = std::max(n, 2);; ++n) {
                b.nome = b.serie + u'_' + QString::number(n);
                if (!serie.contains(chiave(b.nome)) && !dati.contains(chiave(b.nome)))
                    break;
            }
        }
        dati.insert(chiave(b.nome));
    }
    return barre;
}

// The files an earlier export left of the series this one writes: the
// numbered bars of each series ("SERIE_7.CSV", named exactly as this export
// names them) that this export does not write. A machine loads every file of
// a series, so they go with the new series; files of any other name stay.
QStringList barreVecchieXSmart(const QString& dove, const QList<BarraXSmart>& barre)
{
    QStringList vecchie;
    if (barre.isEmpty() || !folderExists(dove))
        return vecchie;
    QSet<QString> serie, scritti;
    for (const BarraXSmart& b : barre) {
        serie.insert(b.serie);
        scritti.insert(b.nome + QStringLiteral(".CSV"));
    }
    for (const QString& file : QDir(dove).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (scritti.contains(file))
            continue;
        for (const QString& s : serie)
            if (numeroBarra(file, s) >= 2) {
                vecchie << QDir(dove).filePath(file);
                break;
            }
    }
    return vecchie;
}

} // namespace

rImpostazioniXSmart ImpostazioniXSmart()
{
    rImpostazioniXSmart s;
    s.Cartella = Ultimo.CartellaMacchine;
    s.PrimaRiga = Ultimo.OpzioneMacchine != 0;
    s.Carro = Ultimo.Reale1Macchine;
    s.Lama = Ultimo.Reale2Macchine;
    return s;
}

void SalvaImpostazioniXSmart(const rImpostazioniXSmart& s)
{
    Ultimo.CartellaMacchine = s.Cartella;
    Ultimo.OpzioneMacchine = s.PrimaRiga ? 1 : 0;
    Ultimo.Reale1Macchine = s.Carro;
    Ultimo.Reale2Macchine = s.Lama;
}

QString CartellaEsportazioneXSmart(const rImpostazioniXSmart& s)
{
    return Vuoto(s.Cartella) ? nativePath(Cartelle.Dati) : EspandiPercorso(s.Cartella);
}

StringGrid CopiaRigheXSmart(const StringGrid& risultati)
{
    StringGrid g(risultati.colCount(), risultati.rowCount());
    CopiaGriglia(risultati, g);
    return g;
}

int UltimaRigaXSmart(const StringGrid& g)
{
    for (int r = g.rowCount() - 1; r >= 1; --r)
        if (!g.cell(colArticolo(), r).isEmpty() && !g.cell(0, r).startsWith(u'*'))
            return r;
    return 0;
}

void UnisciRigheXSmart(StringGrid& g)
{
    const int ultima = UltimaRigaXSmart(g);
    const auto chiave = [&g](int r) {
        return QStringList{g.cell(ColMateriale, r), g.cell(ColLunghezza, r), g.cell(colArticolo(), r),
                           g.cell(colDescrizione(), r)};
    };
    for (int r = 1; r <= ultima; ++r) {
        if (g.cell(colArticolo(), r).isEmpty())
            continue;
        const QStringList k = chiave(r);
        for (int s = r + 1; s <= ultima; ++s) {
            if (g.cell(colArticolo(), s).isEmpty() || chiave(s) != k)
                continue;
            g.setCell(ColNumero, r, SommaTesti(g.cell(ColNumero, r), g.cell(ColNumero, s), 0));
            g.setCell(ColNumero, s, QString());
            g.setCell(colArticolo(), s, QString());
        }
    }
}

QString NomeFileXSmart(const QString& descrizione)
{
    return SoloAmmessi(Maiuscolo(descrizione.trimmed())).trimmed();
}

QStringList RigheCsvXSmart(StringGrid& g, int riga, int ultima, const rImpostazioniXSmart& s)
{
    QStringList righe;
    if (s.PrimaRiga)
        righe << QString::number(int64_t(std::nearbyint(s.Carro))) + u';'
                + QString::number(int64_t(std::nearbyint(s.Lama))) + u';';
    const QString articolo = g.cell(colArticolo(), riga);
    for (int r = riga; r <= ultima; ++r) {
        if (g.cell(colArticolo(), r) != articolo)
            continue;
        righe << QString::number(intero(g.cell(ColLunghezza, r))) + QStringLiteral(".00;")
                + QString::number(intero(g.cell(ColNumero, r))) + u';';
        g.setCell(colArticolo(), r, QString());
    }
    return righe;
}

void RiprendiEsportazioneXSmart(const QString& cartella)
{
    const QString dove = cartellaReale(cartella);
    if (!folderExists(dove))
        return;
    recoverFileGroup(giornale(dove));
    // What an export killed before its journal prepared: hidden temporaries
    // named after the bars (".BARRA.CSV.<process>-<n>~").
    for (const QString& nome : QDir(dove).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const qsizetype fine = nome.lastIndexOf(QStringLiteral(".CSV."));
        if (nome.startsWith(u'.') && nome.endsWith(u'~') && fine > 1)
            removeStaleTemporaries(QDir(dove).filePath(nome.mid(1, fine + 3)));
    }
}

void RiprendiEsportazioneXSmartAvvio()
{
    // Never the current directory: a folder that resolves to nothing names
    // no folder the export writes.
    const QString cartella = CartellaEsportazioneXSmart(ImpostazioniXSmart());
    if (!Vuoto(cartella))
        RiprendiEsportazioneXSmart(cartella);
}

QStringList EsportaTuttiCsvXSmart(StringGrid& g, const QString& cartella, const rImpostazioniXSmart& s,
                                  QStringList* scritti)
{
    RiprendiEsportazioneXSmart(cartella);
    const QString dove = cartellaReale(cartella);
    const int ultima = UltimaRigaXSmart(g);
    const QList<BarraXSmart> barre = barreXSmart(g, ultima);
    const QStringList vecchie = barreVecchieXSmart(dove, barre);
    QStringList file;
    {
        // The bars are one series: the files replace the earlier ones
        // together, and the earlier series' extra bars go with them.
        AtomicFileGroup insieme;
        insieme.setJournal(giornale(dove));
        for (const BarraXSmart& b : barre) {
            file << UnisciCartella(cartella, b.nome + QStringLiteral(".CSV"));
            writeTextFile(file.back(), RigheCsvXSmart(g, b.riga, ultima, s));
        }
        for (const QString& v : vecchie)
            insieme.remove(v);
        if (!insieme.commit() && !insieme.replaced())
            return file;
    }
    QStringList rimasti;
    for (const QString& v : vecchie)
        if (QFileInfo(v).exists() || QFileInfo(v).isSymLink())
            rimasti << QDir::toNativeSeparators(v);
    if (!rimasti.isEmpty())
        MostraErroreTesto(QStringLiteral("Impossibile cancellare il file: "), rimasti.join(QStringLiteral(", ")));
    if (scritti)
        *scritti << file;
    return {};
}

QString RigaStatoCsvXSmart(int scritti, const QString& cartella)
{
    return DFT(QStringLiteral("File CSV scritti")) + QStringLiteral(": ") + QString::number(scritti)
        + QStringLiteral(" - ") + DFT(QStringLiteral("Cartella")) + QStringLiteral(": ")
        + QDir::toNativeSeparators(QDir::cleanPath(cartella));
}

QString EsportaCsvXSmartDiretto(const StringGrid& risultati)
{
    StringGrid g = CopiaRigheXSmart(risultati);
    UnisciRigheXSmart(g);
    const rImpostazioniXSmart s = ImpostazioniXSmart();
    const QString cartella = CartellaEsportazioneXSmart(s);
    QStringList scritti;
    SegnalaFileNonScritti(EsportaTuttiCsvXSmart(g, cartella, s, &scritti));
    return RigaStatoCsvXSmart(int(scritti.size()), findExistingPath(cartella));
}

} // namespace bralvo
