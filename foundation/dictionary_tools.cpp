// The dictionary window's tools over its grids: the saving and sorting of the
// dictionary file, pages, personalisation kept on the dictionary grid's own
// rows, the memo ranges, duplicates and the second dictionary with its merges.
#include "foundation/dictionary_tools.h"

#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/random_generator.h"
#include "foundation/settings_startup.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"

#include <QDateTime>
#include <QDir>
#include <QHash>

#include <algorithm>
#include <vector>

namespace bralvo {

namespace {

constexpr int kColonnaPersonalizzata = 6;
constexpr int kLingue = 6;

// The window's saves: the atomic write keeps the old file whole when the new
// one cannot be written, and the user is told.
bool scriviDizionario(const QString& file, const QStringList& righe)
{
    // Only ever the dictionary itself: the window's own write.
    const ProtectedFileWrite propria(file);
    if (writeTextFile(file, righe))
        return true;
    MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
    return false;
}

// A phrase as the merge tools compare it: trimmed, runs of blanks made one.
QString fraseNormale(const QString& testo) { return TogliDoppiSpazi(Pulisci(testo)); }

// The first row of each exact Italian phrase and of each key of a grid,
// rows 1 to `ultima`, so every merge costs one probe per phrase.
struct IndiceFrasi {
    QHash<QString, int> perFrase;
    QHash<QString, int> perChiave;

    IndiceFrasi(const StringGrid& griglia, int ultima)
    {
        for (int r = 1; r <= ultima; ++r) {
            const QString frase = griglia.cell(1, r);
            if (Vuoto(frase))
                continue;
            aggiungi(frase, r);
        }
    }
    void aggiungi(const QString& frase, int riga)
    {
        if (!perFrase.contains(frase))
            perFrase.insert(frase, riga);
        const QString chiave = ChiaveFrase(frase);
        if (!chiave.isEmpty() && !perChiave.contains(chiave))
            perChiave.insert(chiave, riga);
    }
    int cerca(const QString& frase) const
    {
        const int r = perFrase.value(frase, -1);
        if (r >= 0)
            return r;
        const QString chiave = ChiaveFrase(frase);
        return chiave.isEmpty() ? -1 : perChiave.value(chiave, -1);
    }
};

// The rows of the second grid the merges consider: below the capacity.
int ultimaRigaDiz2(const StringGrid& dizionario2)
{
    return std::min(dizionario2.lastRow(), CapienzaDizionario - 1);
}

QString fileDizionario2(const QString& nome)
{
    if (QDir::isAbsolutePath(nome))
        return findExistingPath(nome);
    return findExistingPath(FileAltri(nome));
}

void mostraConteggio(const char* prefisso, int n, const char* suffisso)
{
    Messaggio3(QString::fromUtf8(prefisso), QString::number(n), QString::fromUtf8(suffisso));
}

} // namespace

// ---- The dictionary file ----

int UltimaRigaDizionario(const GrigliaDizionario& griglia)
{
    for (int r = griglia.lastRow(); r > 1; --r)
        if (!Vuoto(griglia.cell(1, r)))
            return r;
    return 1;
}

GeneratoreCasuale& CasualeDizionario()
{
    static uint64_t seme = uint64_t(QDateTime::currentMSecsSinceEpoch());
    static GeneratoreCasuale generatore(SplitMix64(seme));
    return generatore;
}

bool SalvaDizionario(GrigliaDizionario& griglia, bool ordinato)
{
    const QString file = FileDizionario(true);
    // One of ten backups, "Sv0" to "Sv9", chosen at random, so several
    // earlier versions survive without a new file for every save.
    if (fileExists(file)) {
        const QString estensione = QStringLiteral("Sv") + QString::number(CasualeDizionario().Intero(10));
        CopiaFile(file, CambiaEstensione(file, estensione));
    }

    const int n = std::min<int>(UltimaRigaDizionario(griglia), griglia.lastRow());
    std::vector<int> ordine;
    for (int r = 1; r <= n; ++r)
        if (!Vuoto(griglia.cell(1, r)))
            ordine.push_back(r);
    // The order goes by the Italian phrase, equal phrases keeping their rows'
    // order. Every row with a phrase is written, whatever its column 0 holds,
    // so a second sorted save (column 0 already emptied by the first) writes
    // the dictionary again instead of an empty file.
    if (ordinato) {
        std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
            return PulisciMaiuscolo(griglia.cell(1, a)).compare(PulisciMaiuscolo(griglia.cell(1, b))) < 0;
        });
    }
    QStringList righe;
    StringGrid::Batch lotto(griglia);
    for (int r : ordine) {
        QString riga;
        for (int k = 1; k <= kLingue; ++k)
            riga += FormaCampo(griglia.cell(k, r));
        righe << riga;
        if (ordinato)
            griglia.setCell(0, r, QString());
    }
    return scriviDizionario(file, righe);
}

bool OrdinaDizionarioSuDisco(GrigliaDizionario* griglia)
{
    bool aperto = false;
    bool scritto = true;
    QStringList righe = readTextLines(FileDizionario(false), &aperto);
    if (aperto) {
        std::stable_sort(righe.begin(), righe.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        scritto = scriviDizionario(FileDizionario(true), righe);
    }
    CaricaDizionario(griglia);
    return scritto;
}

rPagineInterprete PagineInterprete(bool personalizza, bool manutenzione)
{
    rPagineInterprete p;
    p.Lingua = !personalizza;
    p.Dizionario = personalizza && manutenzione;
    p.Personalizza = personalizza;
    p.Memo = personalizza;
    p.Varie = personalizza && manutenzione;
    return p;
}

QString TestoRigaDizionario(int riga)
{
    return DFT(QStringLiteral("Riga")) + u' ' + QString::number(riga) + QStringLiteral(" / ")
           + QString::number(VociDizionario());
}

rStileCella StileCellaInterprete(const StringGrid& griglia, int colonna, int riga, bool secondaGriglia)
{
    constexpr int kNavy = 8388608;
    constexpr int kMarrone = 128;
    constexpr int kBianco = 16777215;
    constexpr int kGrigio = 15854571;
    rStileCella s;
    s.Centrato = riga == 0 || colonna == 0;
    s.ColoreTesto = colonna == 1 ? kNavy : colonna == 2 ? kMarrone : 0;
    if (secondaGriglia)
        s.ColoreSfondo = griglia.cell(colonna, riga).isEmpty() ? kGrigio : kBianco;
    else
        s.ColoreSfondo = riga % 2 != 0 ? kBianco : kGrigio;
    return s;
}

int ColonnaPersonalizzata(int lingua) { return lingua >= 2 && lingua <= 5 ? lingua : kColonnaPersonalizzata; }

void PreparaPersonalizza(const GrigliaDizionario& dizionario, StringGrid& personalizza, int lingua)
{
    const int colonna = ColonnaPersonalizzata(lingua);
    StringGrid::Batch lotto(personalizza);
    personalizza.setColCount(3);
    personalizza.setRowCount(dizionario.rowCount());
    for (int r = 0; r < dizionario.rowCount(); ++r) {
        personalizza.setCell(0, r, dizionario.cell(0, r));
        personalizza.setCell(1, r, dizionario.cell(1, r));
        personalizza.setCell(2, r, dizionario.cell(colonna, r));
    }
    // Column 0 numbers every row, also those a sorted save left without.
    for (int r = 1; r < personalizza.rowCount(); ++r)
        personalizza.setCell(0, r, QString::number(r));
}

void RiportaPersonalizza(const StringGrid& personalizza, GrigliaDizionario& dizionario, int lingua)
{
    const int colonna = ColonnaPersonalizzata(lingua);
    StringGrid::Batch lotto(dizionario);
    const int ultima = std::min(personalizza.lastRow(), dizionario.lastRow());
    for (int r = 1; r <= ultima; ++r)
        dizionario.setCell(colonna, r, personalizza.cell(2, r));
}

// The dictionary grid's changes reach the binding through this listener; the
// binding itself listens to the personalisation grid.
class LegamePersonalizza::Ascolto final : public GridListener {
public:
    explicit Ascolto(LegamePersonalizza& legame) : m_legame(legame) {}
    void gridCellsChanged(int, int firstRow, int, int lastRow) override { m_legame.daDizionario(firstRow, lastRow); }
    void gridShapeChanged() override { m_legame.Aggiorna(); }

private:
    LegamePersonalizza& m_legame;
};

LegamePersonalizza::LegamePersonalizza(GrigliaDizionario& dizionario, StringGrid& personalizza)
    : m_dizionario(dizionario), m_personalizza(personalizza), m_ascoltoDizionario(new Ascolto(*this))
{
    Aggiorna();
    m_dizionario.addListener(m_ascoltoDizionario);
    m_personalizza.addListener(this);
}

// Both listeners leave their grids as they go, whichever grid is gone already.
LegamePersonalizza::~LegamePersonalizza() { delete m_ascoltoDizionario; }

void LegamePersonalizza::Aggiorna()
{
    if (m_inCopia)
        return;
    m_inCopia = true;
    PreparaPersonalizza(m_dizionario, m_personalizza, LinguaCorrente);
    m_inCopia = false;
}

void LegamePersonalizza::daDizionario(int primaRiga, int ultimaRiga)
{
    if (m_inCopia)
        return;
    if (m_personalizza.rowCount() != m_dizionario.rowCount()) {
        Aggiorna();
        return;
    }
    m_inCopia = true;
    const int colonna = ColonnaPersonalizzata(LinguaCorrente);
    StringGrid::Batch lotto(m_personalizza);
    for (int r = std::max(1, primaRiga); r <= std::min(ultimaRiga, m_dizionario.lastRow()); ++r) {
        m_personalizza.setCell(1, r, m_dizionario.cell(1, r));
        m_personalizza.setCell(2, r, m_dizionario.cell(colonna, r));
    }
    m_inCopia = false;
}

void LegamePersonalizza::gridCellsChanged(int firstCol, int firstRow, int lastCol, int lastRow)
{
    if (m_inCopia || lastCol < 1 || firstCol > 2)
        return;
    m_inCopia = true;
    const int colonna = ColonnaPersonalizzata(LinguaCorrente);
    StringGrid::Batch lotto(m_dizionario);
    for (int r = std::max(1, firstRow); r <= std::min(lastRow, m_dizionario.lastRow()); ++r) {
        // The Italian phrase is shown, not edited here.
        if (firstCol <= 1)
            m_personalizza.setCell(1, r, m_dizionario.cell(1, r));
        if (lastCol >= 2)
            m_dizionario.setCell(colonna, r, m_personalizza.cell(2, r));
    }
    m_inCopia = false;
}

void LegamePersonalizza::gridShapeChanged() { Aggiorna(); }

void AzzeraPersonalizza(StringGrid& personalizza)
{
    StringGrid::Batch lotto(personalizza);
    for (int r = 1; r < personalizza.rowCount(); ++r)
        personalizza.setCell(2, r, QString());
}

void CopiaSinistraDestra(StringGrid& personalizza)
{
    StringGrid::Batch lotto(personalizza);
    for (int r = 1; r < personalizza.rowCount(); ++r)
        personalizza.setCell(2, r, personalizza.cell(1, r));
}

rIntervalloMemo IntervalloSuccessivo(const rIntervalloMemo& r)
{
    const int ampiezza = r.A - r.Da + 1;
    if (r.A >= MassimoRigaMemo || ampiezza < 1)
        return r;
    return {r.A + 1, std::min(MassimoRigaMemo, r.A + ampiezza)};
}

rIntervalloMemo IntervalloPrecedente(const rIntervalloMemo& r)
{
    const int ampiezza = r.A - r.Da + 1;
    if (r.Da <= 1 || ampiezza < 1)
        return r;
    return {std::max(1, r.Da - ampiezza), r.Da - 1};
}

QStringList ImportaMemo(const StringGrid& personalizza, const rIntervalloMemo& r)
{
    QStringList righe;
    for (int riga = std::max(1, r.Da); riga <= std::min(r.A, personalizza.lastRow()); ++riga)
        righe << personalizza.cell(1, riga);
    return righe;
}

void EsportaMemo(StringGrid& personalizza, const rIntervalloMemo& r, const QStringList& righe)
{
    StringGrid::Batch lotto(personalizza);
    for (int k = 0; k < righe.size(); ++k) {
        const int riga = r.Da + k;
        if (riga > r.A || riga > personalizza.lastRow())
            break;
        if (riga >= 1)
            personalizza.setCell(2, riga, righe[k]);
    }
}

int RigheMemo(const QString& testo) { return int(RigheAppunti(testo).size()); }

void CancellaRigaDizionario(GrigliaDizionario& dizionario, int riga)
{
    if (riga >= 1)
        EliminaRiga(dizionario, 1, riga, 0, true);
}

void CopiaItalianoInPersonalizzata(GrigliaDizionario& dizionario)
{
    StringGrid::Batch lotto(dizionario);
    for (int r = 1; r < dizionario.rowCount(); ++r)
        dizionario.setCell(kColonnaPersonalizzata, r, dizionario.cell(1, r));
}

int EliminaDuplicati(GrigliaDizionario& dizionario)
{
    const int n = UltimaRigaDizionario(dizionario);
    // The Italian phrase and key of each row, computed once and kept in step
    // with the rows as they move up.
    std::vector<QString> frasi(size_t(n) + 1), chiavi(size_t(n) + 1);
    for (int r = 1; r <= n; ++r) {
        frasi[size_t(r)] = dizionario.cell(1, r);
        chiavi[size_t(r)] = ChiaveFrase(frasi[size_t(r)]);
    }
    const auto elimina = [&](int riga) {
        EliminaRiga(dizionario, 1, riga, n, true);
        frasi.erase(frasi.begin() + riga);
        chiavi.erase(chiavi.begin() + riga);
        frasi.emplace_back();
        chiavi.emplace_back();
    };

    StringGrid::Batch lotto(dizionario);
    int eliminati = 0;
    for (int i = 1; i <= n; ++i) {
        const QString p = fraseNormale(frasi[size_t(i)]);
        if (p.isEmpty())
            continue;
        const QString chiave = ChiaveFrase(p);
        int inizio = i + 1;
        for (;;) {
            int trovata = -1;
            for (int r = inizio; r <= n && trovata < 0; ++r)
                if (frasi[size_t(r)] == p)
                    trovata = r;
            if (trovata < 0 && !chiave.isEmpty()) {
                for (int r = inizio; r <= n && trovata < 0; ++r)
                    if (chiavi[size_t(r)] == chiave && !Vuoto(frasi[size_t(r)]))
                        trovata = r;
                if (trovata < 0)
                    break;
                const QString domanda = DFT(QStringLiteral("Confermi cancellazione frase duplicata: ")) + u'\n' + p
                                        + u'\n' + frasi[size_t(trovata)];
                if (!dialogs().confirm(domanda))
                    break;
            }
            if (trovata < 0)
                break;
            elimina(trovata);
            ++eliminati;
            inizio = trovata;
        }
    }
    mostraConteggio("Eliminati ", eliminati, " duplicati");
    return eliminati;
}

QString NomeDizionario2Predefinito() { return QStringLiteral("Dizionario2.dat"); }

int LeggiDizionario2(StringGrid& dizionario2, const GrigliaDizionario& dizionario, const QString& nomeFile)
{
    StringGrid::Batch lotto(dizionario2);
    dizionario2.setColCount(dizionario.colCount());
    dizionario2.setRowCount(dizionario.rowCount());
    for (int k = 0; k < dizionario.colCount(); ++k)
        dizionario2.setCell(k, 0, dizionario.cell(k, 0));
    for (int r = 1; r < dizionario2.rowCount(); ++r)
        dizionario2.clearRow(r);

    bool aperto = false;
    const QStringList righe = readTextLines(fileDizionario2(nomeFile), &aperto);
    if (!aperto)
        return -1;
    QHash<QString, bool> lette;
    int n = 0;
    for (const QString& testo : righe) {
        if (n >= CapienzaDizionario || n + 1 > dizionario2.lastRow())
            break;
        QString resto = testo;
        const QString frase = fraseNormale(EstraiCampo(resto));
        if (frase.isEmpty() || lette.contains(frase))
            continue;
        lette.insert(frase, true);
        ++n;
        dizionario2.setCell(0, n, QString::number(n));
        dizionario2.setCell(1, n, frase);
        for (int k = 2; k < ColonneDizionario; ++k)
            dizionario2.setCell(k, n, EstraiCampoPulito(resto));
    }
    mostraConteggio("Lette ", n, " righe");
    return n;
}

int UnisciTraduzioni(const GrigliaDizionario& dizionario, StringGrid& dizionario2)
{
    const IndiceFrasi indice(dizionario, dizionario.lastRow());
    StringGrid::Batch lotto(dizionario2);
    int trovate = 0;
    for (int r = 1; r <= ultimaRigaDiz2(dizionario2); ++r) {
        const QString frase = Pulisci(dizionario2.cell(1, r));
        if (frase.isEmpty())
            continue;
        const int riga = indice.cerca(frase);
        if (riga < 0)
            continue;
        for (int k = 2; k < dizionario2.colCount(); ++k)
            dizionario2.setCell(k, r, dizionario.cell(k, riga));
        ++trovate;
    }
    mostraConteggio("Merge di ", trovate, " righe");
    return trovate;
}

int AggiungiFrasiNuove(GrigliaDizionario& dizionario, const StringGrid& dizionario2)
{
    const int ultima = UltimaRigaDizionario(dizionario);
    IndiceFrasi indice(dizionario, ultima);
    int prossima = Vuoto(dizionario.cell(1, 1)) ? 1 : ultima + 1;
    const int limite = std::min(CapienzaDizionario, dizionario.lastRow());
    StringGrid::Batch lotto(dizionario);
    int aggiunte = 0;
    for (int r = 1; r <= ultimaRigaDiz2(dizionario2); ++r) {
        const QString frase = Pulisci(dizionario2.cell(1, r));
        if (frase.isEmpty() || indice.perFrase.contains(frase))
            continue;
        if (prossima > limite) {
            MostraErrore(QStringLiteral("Superata capienza Dizionario"));
            break;
        }
        dizionario.setCell(1, prossima, frase);
        for (int k = 2; k < ColonneDizionario; ++k)
            dizionario.setCell(k, prossima, dizionario2.cell(k, r));
        indice.aggiungi(frase, prossima);
        ++prossima;
        ++aggiunte;
    }
    mostraConteggio("Merge di ", aggiunte, " righe");
    return aggiunte;
}

int CopiaDiz2InDiz(GrigliaDizionario& dizionario, const StringGrid& dizionario2)
{
    StringGrid::Batch lotto(dizionario);
    for (int r = 1; r < dizionario.rowCount(); ++r)
        dizionario.clearRow(r, 1);
    int copiate = 0;
    for (int r = 1; r < dizionario2.rowCount() && copiate < dizionario.lastRow(); ++r) {
        if (dizionario2.cell(1, r).isEmpty())
            continue;
        ++copiate;
        for (int k = 1; k < ColonneDizionario; ++k)
            dizionario.setCell(k, copiate, dizionario2.cell(k, r));
    }
    mostraConteggio("Copiate ", copiate, " righe");
    return copiate;
}

void TraduciDiz2(StringGrid& dizionario2)
{
    StringGrid::Batch lotto(dizionario2);
    for (int r = 1; r < dizionario2.rowCount(); ++r)
        if (!dizionario2.cell(1, r).isEmpty())
            dizionario2.setCell(2, r, DFT(dizionario2.cell(1, r)));
}

bool OrdinaDizionario(GrigliaDizionario& dizionario, int colonna)
{
    if (colonna <= 1)
        return OrdinaDizionarioSuDisco(&dizionario);
    OrdinaGriglia(dizionario, colonna, 1, 1, 1, false, false);
    return true;
}

void CopiaRigaInDiz2(const GrigliaDizionario& dizionario, StringGrid& dizionario2, int riga)
{
    if (riga < 1 || riga > dizionario.lastRow() || riga > dizionario2.lastRow())
        return;
    StringGrid::Batch lotto(dizionario2);
    for (int k = 2; k < std::min(dizionario.colCount(), dizionario2.colCount()); ++k)
        dizionario2.setCell(k, riga, dizionario.cell(k, riga));
}

} // namespace bralvo
