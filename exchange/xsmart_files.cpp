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

// A machine loads every file of a series: the bars an earlier, longer run
// left beyond this run's last are removed, so the folder holds this run's
// bars only. Files this run wrote stay, whatever series they look like.
void RimuoviBarreVecchieXSmart(const QString& cartella, const QHash<QString, int>& barre,
                               const QSet<QString>& scritti)
{
    const QString dove = findExistingPath(cartella.isEmpty() ? QStringLiteral(".") : cartella);
    if (barre.isEmpty() || !folderExists(dove))
        return;
    const QStringList presenti = QDir(dove).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList rimasti;
    for (const QString& file : presenti) {
        if (scritti.contains(file))
            continue;
        for (auto it = barre.constBegin(); it != barre.constEnd(); ++it) {
            if (numeroBarra(file, it.key()) <= it.value())
                continue;
            const QString percorso = QDir(dove).filePath(file);
            if (!removeFile(percorso))
                rimasti << QDir::toNativeSeparators(percorso);
            break;
        }
    }
    if (!rimasti.isEmpty())
        MostraErroreTesto(QStringLiteral("Impossibile cancellare il file: "), rimasti.join(QStringLiteral(", ")));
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

QStringList EsportaTuttiCsvXSmart(StringGrid& g, const QString& cartella, const rImpostazioniXSmart& s,
                                  QStringList* scritti)
{
    QStringList nonScritti;
    QHash<QString, int> usati;
    QSet<QString> nomiScritti;
    const int ultima = UltimaRigaXSmart(g);
    for (int r = 1; r <= ultima; ++r) {
        if (g.cell(colArticolo(), r).isEmpty())
            continue;
        QString nome = NomeFileXSmart(g.cell(colDescrizione(), r));
        if (nome.isEmpty())
            continue;
        // Every bar of one stock row has that row's description: without the
        // number each bar would replace the file of the one before.
        const int volte = ++usati[nome];
        if (volte > 1)
            nome += u'_' + QString::number(volte);
        const QString file = UnisciCartella(cartella, nome + QStringLiteral(".CSV"));
        nomiScritti.insert(nome + QStringLiteral(".CSV"));
        if (!writeTextFile(file, RigheCsvXSmart(g, r, ultima, s)))
            nonScritti << file;
        else if (scritti)
            *scritti << file;
    }
    RimuoviBarreVecchieXSmart(cartella, usati, nomiScritti);
    return nonScritti;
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
