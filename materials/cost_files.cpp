// Writing and reading the cost files.
#include "materials/cost_files.h"

#include "foundation/messages.h"
#include "foundation/named_config.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/settings_lines.h"
#include "foundation/settings_register.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <QStringList>

namespace bralvo {

namespace {

// These counts fix the layout that the writers and readers below share; the options part comes to
// 144 + 150 + 1 marker = 295 lines. The empty runs are not counted on reading: salta looks for the
// marker, so empty lines added or missing in front of it do not move what follows.
constexpr int RigheOpzioni = 144;       // option lines before the empty run
constexpr int VuoteOpzioni = 150;
constexpr int VuoteGriglia = 50;
constexpr int VuoteRiga = 18;
constexpr int VuoteCliente = 60;
// The longest regular gap is 150 empty lines and the marker, so this limit matters only when a
// marker is missing.
constexpr int MassimoSalto = 1001;

QString Flag(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
// With one value per line, a line break left in a typed text would push the later values out of
// place, so typed texts pass through here before they are written.
QString Testo(const QString& t) { return TogliControlloPulisci(t); }

// The flag fields of the options part, with their line and default; the
// reader and the writer walk the same list.
struct VoceFlag {
    int riga;
    bool rModuloPreventivo::*campo;
    bool predefinito;
};
const std::vector<VoceFlag>& FlagOpzioni()
{
    using M = rModuloPreventivo;
    static const std::vector<VoceFlag> v = {
        {1, &M::Bordatura, false},      {2, &M::Materiale, true},     {3, &M::Minimo, false},
        {4, &M::Ricarico, false},       {5, &M::TaglioMetro, false},  {6, &M::TaglioFisso, false},
        {7, &M::AreaTaglio, false},     {8, &M::Taglio, false},       {9, &M::StampaParametri, true},
        {16, &M::InteroPannello, false}, {17, &M::SfridoTutto, false}, {18, &M::SfridoNessuno, true},
        {19, &M::SfridoPari, false},    {32, &M::Iva, false},         {143, &M::IvaCompresa, false},
    };
    return v;
}
struct VoceTesto {
    int riga;
    QString rModuloPreventivo::*campo;
};
const std::vector<VoceTesto>& TestiOpzioni()
{
    using M = rModuloPreventivo;
    static const std::vector<VoceTesto> v = {
        {10, &M::BordaturaValore},   {11, &M::PercentualeSfrido}, {12, &M::MinimoValore},
        {13, &M::Ricarico1},         {14, &M::TaglioMetroValore}, {15, &M::TaglioFissoValore},
        {33, &M::IvaValore},         {142, &M::Ricarico2},
    };
    return v;
}

// Line numbers (1-based) of the fields of extra cost i (0-based).
struct RigheCosto {
    int flag, descrizione, unita, quantita, prezzo;
};
RigheCosto RigheDelCosto(int i)
{
    if (i < 3)
        return {20 + 4 * i, 21 + 4 * i, 34 + i, 22 + 4 * i, 23 + 4 * i};
    const int base = 37 + 4 * (i - 3);
    return {121 + (i - 3), base, base + 1, base + 2, base + 3};
}

QStringList RigheOpzioniDi(const rModuloPreventivo& m)
{
    QStringList r;
    // The list gets its full length first, because metti writes by index and the fields do not
    // come in line order.
    for (int i = 0; i < RigheOpzioni; ++i)
        r << QString();
    auto metti = [&r](int riga, const QString& v) { r[riga - 1] = v; };
    for (const VoceFlag& f : FlagOpzioni())
        metti(f.riga, Flag(m.*(f.campo)));
    for (const VoceTesto& t : TestiOpzioni())
        metti(t.riga, Testo(m.*(t.campo)));
    for (int i = 0; i < NumeroCostiAggiuntivi; ++i) {
        const RigheCosto c = RigheDelCosto(i);
        const rCostoAggiuntivo& v = m.Costi[i];
        metti(c.flag, Flag(v.Attivo));
        metti(c.descrizione, Testo(v.Descrizione));
        metti(c.unita, Testo(v.Unita));
        metti(c.quantita, Testo(v.Quantita));
        metti(c.prezzo, Testo(v.Prezzo));
    }
    metti(144, Int64Testo(m.Copie));
    for (int i = 0; i < VuoteOpzioni; ++i)
        r << QString();
    r << MarcaFileCosti;
    return r;
}

// Only the first three columns decide: a row with text in later columns alone counts as unused and
// is not written.
bool RigaUsata(const StringGrid& g, int riga)
{
    for (int c = 0; c <= 2 && c < g.colCount(); ++c)
        if (!g.cell(c, riga).trimmed().isEmpty())
            return true;
    return false;
}

void ScriviGriglia(QStringList& r, const StringGrid& g)
{
    // Row 0 is left out and gaps close up: rows 1, 2 and 5 in use are stored with the count 3 and
    // come back as rows 1, 2 and 3.
    QList<int> righe;
    for (int i = 1; i < g.rowCount(); ++i)
        if (RigaUsata(g, i))
            righe << i;
    r << Int64Testo(righe.size());
    for (int i : righe) {
        // With 28 columns a row takes 28 + 18 + 1 = 47 lines.
        for (int c = 0; c < g.colCount(); ++c)
            r << Testo(g.cell(c, i));
        for (int k = 0; k < VuoteRiga; ++k)
            r << QString();
        r << MarcaFileCosti;
    }
    for (int k = 0; k < VuoteGriglia; ++k)
        r << QString();
    r << MarcaFileCosti;
}

// Client texts and totals in the order of the file.
std::vector<QString rModuloPreventivo::*> TestiCliente()
{
    using M = rModuloPreventivo;
    return {&M::Nome,    &M::Indirizzo, &M::Citta,  &M::Riferimento,    &M::Note1,
            &M::Note2,   &M::Note3,     &M::NumeroPezzi, &M::Imponibile, &M::Imposta,
            &M::Totale,  &M::ScontoPercento, &M::ScontoImporto, &M::Netto};
}
std::vector<QString rModuloPreventivo::*> TestiMisure()
{
    using M = rModuloPreventivo;
    return {&M::Peso, &M::Volume, &M::Superficie};
}

// A cursor over the lines of a file; past the end every line is empty.
class Righe {
public:
    explicit Righe(QStringList righe) : m_righe(std::move(righe)) {}
    // The position moves only while lines remain, so rimaste never goes negative.
    QString prossima() { return m_pos < m_righe.size() ? m_righe.at(m_pos++) : QString(); }
    bool finite() const { return m_pos >= m_righe.size(); }
    qsizetype rimaste() const { return m_righe.size() - m_pos; }
    // Reads up to and including the marker, at most MassimoSalto lines.
    void salta()
    {
        for (int i = 0; i < MassimoSalto && !finite(); ++i)
            if (prossima() == MarcaFileCosti)
                return;
    }

private:
    QStringList m_righe;
    qsizetype m_pos = 0;
};

// A grid block into g; false when the count is negative or more rows than
// the rest of the file can hold.
bool LeggiGriglia(Righe& in, StringGrid& g, bool& errore)
{
    const QString riga = in.prossima();
    bool err = false;
    const int64_t n = riga.trimmed().isEmpty() ? 0 : TestoInt64Err(riga, err);
    if (err)
        errore = true;
    // A stored row needs at least its cells and a marker, so with 28 columns a count of 10 needs
    // 290 lines still to read. The count is bounded before it is multiplied, and both tests come
    // before the grid is resized to a number taken from the file.
    if (n < 0 || n > kLimiteQuantita || n * (g.colCount() + 1) > in.rimaste())
        return false;
    // A count of 0 gives 101 rows and a count of 3 gives 103. The grid is a copy of the open
    // form's, so its old rows are then cleared, while row 0 stays.
    g.setRowCount(std::max<int>(int(n) + 100, 101));
    for (int i = 1; i < g.rowCount(); ++i)
        g.clearRow(i);
    for (int i = 1; i <= n; ++i) {
        for (int c = 0; c < g.colCount(); ++c)
            g.setCell(c, i, in.prossima());
        in.salta();
    }
    in.salta();
    return true;
}

} // namespace

namespace {

// The cost parameters of each material (archive folder) and the named cost
// configurations (data folder): written only by the cost window, for a user
// with its right.
const rFileImpostazioni& kDichiaratiCostiMateriale = DichiaraFileImpostazioni(
    {QStringLiteral("<materiale>.~04"), QStringLiteral("Prezzi e Analisi Costi, parametri del materiale"),
     [] { return QStringList{CartellaArchivi()}; }, {EstConfigCostiMateriale()}, QStringLiteral("MEL18")});
const rFileImpostazioni& kDichiarateConfigurazioniCosti = DichiaraFileImpostazioni(
    {QStringLiteral("<configurazione>.~03"), QStringLiteral("Prezzi e Analisi Costi, configurazioni"),
     [] { return QStringList{Cartelle.Dati}; }, {EstConfigCosti()}, QStringLiteral("Cucine")});

} // namespace

const rFileImpostazioni& CostiMateriale() { return kDichiaratiCostiMateriale; }
const rFileImpostazioni& ConfigurazioniCosti() { return kDichiarateConfigurazioniCosti; }

QString NomeFileParametriMateriale(const QString& chiave)
{
    return FileArchivi(chiave + u'.' + EstConfigCostiMateriale());
}

QString NomeFileConfigurazioneCosti(const QString& nome) { return FileDati(nome + u'.' + EstConfigCosti()); }

QString EstensionePreventivo() { return ModoBarre ? QStringLiteral("PvL") : QStringLiteral("PvR"); }

bool FileParametriPreventivo(const rModuloPreventivo& m, const QString& file, bool preventivo)
{
    if (file.trimmed().isEmpty())
        return false;
    // The lines are all built in memory before the file is written. The order of the quotation
    // blocks below is the one CaricaParametriPreventivo follows.
    QStringList r = RigheOpzioniDi(m);
    if (preventivo) {
        ScriviGriglia(r, m.GrigliaPezzi);
        ScriviGriglia(r, m.GrigliaMateriali);
        for (auto campo : TestiCliente())
            r << Testo(m.*campo);
        // The date goes without grouping, so any separator setting reads it.
        r << SettingReal(double(m.Data));
        for (auto campo : TestiMisure())
            r << Testo(m.*campo);
        for (int k = 0; k < VuoteCliente; ++k)
            r << QString();
        r << MarcaFileCosti;
    }
    if (!writeTextFile(file, r)) {
        MostraErroreTesto(QStringLiteral("Salvataggio:"), u' ' + file);
        return false;
    }
    return true;
}

bool CaricaParametriPreventivo(rModuloPreventivo& m, const QString& file, bool preventivo)
{
    if (file.trimmed().isEmpty())
        return false;
    bool aperto = false;
    const QStringList righe = readTextLines(file, &aperto);
    if (!aperto)
        return false;
    Righe in(righe);
    QStringList opzioni;
    for (int i = 0; i < RigheOpzioni; ++i)
        opzioni << in.prossima();
    // Reading goes into a copy that replaces the form only at the end, so a rejected grid leaves m
    // as it was. Fields the file does not hold, such as Modulo, the grouping choices and the
    // amounts of the extra costs, keep the open form's values; the amounts are therefore old until
    // they are calculated again.
    rModuloPreventivo nuovo = m;
    bool errore = false;
    auto riga = [&opzioni](int n) { return opzioni.at(n - 1); };
    // Any text but "0" is a tick, and blanks around it do not count.
    auto flag = [&](int n, bool predefinito) {
        const QString t = riga(n).trimmed();
        return t.isEmpty() ? predefinito : t != QLatin1String("0");
    };
    for (const VoceFlag& f : FlagOpzioni())
        nuovo.*(f.campo) = flag(f.riga, f.predefinito);
    for (const VoceTesto& t : TestiOpzioni())
        nuovo.*(t.campo) = riga(t.riga);
    for (int i = 0; i < NumeroCostiAggiuntivi; ++i) {
        const RigheCosto c = RigheDelCosto(i);
        rCostoAggiuntivo& v = nuovo.Costi[i];
        v.Attivo = flag(c.flag, false);
        v.Descrizione = riga(c.descrizione);
        v.Unita = riga(c.unita);
        v.Quantita = riga(c.quantita);
        v.Prezzo = riga(c.prezzo);
    }
    if (riga(144).trimmed().isEmpty()) {
        nuovo.Copie = 1;
    } else {
        bool err = false;
        nuovo.Copie = TestoInt64Err(riga(144), err);
        if (!EntroLimite(nuovo.Copie, kLimiteQuantita)) {
            nuovo.Copie = 0;
            err = true;
        }
        errore = errore || err;
    }
    in.salta();
    if (preventivo) {
        // The pieces grid is written first, so it must be read first. When it fails the second is
        // not tried, since the cursor no longer stands at the start of a block.
        if (!LeggiGriglia(in, nuovo.GrigliaPezzi, errore) || !LeggiGriglia(in, nuovo.GrigliaMateriali, errore)) {
            MostraErrore(QStringLiteral("Dati numerici errati"));
            return false;
        }
        for (auto campo : TestiCliente())
            nuovo.*campo = in.prossima();
        // A date that does not read becomes 0 without setting errore, so it brings up no message.
        nuovo.Data = LeggiDataPreventivo(in.prossima());
        for (auto campo : TestiMisure())
            nuovo.*campo = in.prossima();
        in.salta();
    }
    m = std::move(nuovo);
    // Single values that did not read are reported after the form has been replaced: they do not
    // stop the load.
    ErroreDatiNumerici(errore);
    return true;
}

} // namespace bralvo
