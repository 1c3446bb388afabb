// The materials window's commands over the materials grid.
#include "materials/materials_commands.h"

#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "materials/materials_table.h"

#include <algorithm>
#include <vector>

namespace bralvo {

namespace {

// Works directly on the cells of a materials grid: row 0 holds the headings, column 1 the code and
// column 2 the description, while the other positions mostly come from ColonneMateriali. No list
// of materials is kept; functions that act per material rescan the rows for an equal cleaned code,
// so spelling differences in case do not split a material. Several passes use an empty cell as
// their "not done yet" sign, which is why they blank the column first. Row 0 is never a result, so
// 0 can stand for "nothing found".
constexpr int kColoriMarca = 14;

int codicePrezzi() { return int(Parametri.ArrotondamentoPrezzi); }

QString codice(const StringGrid& g, int riga) { return PulisciMaiuscolo(g.cell(1, riga)); }

int ultimaUsata(const StringGrid& g) { return UltimaRigaUsata(g, 1); }

} // namespace

// ---- Display ----

bool FiltraMateriali(StringGrid& g, const QString& filtro)
{
    if (filtro.size() <= 2)
        return false;
    StringGrid::Batch batch(g);
    // Taken once, before rows are blanked, so that the scan still covers the rows as they were at
    // the start.
    const int ultima = ultimaUsata(g);
    bool tolta = false;
    QStringList visti;
    for (int r = 1; r <= ultima; ++r) {
        const QString c = codice(g, r);
        if (c.isEmpty())
            continue;
        // The bars make the match whole: a filter of "|AB12|" keeps AB12 but not AB1. A repeated
        // code is dropped through the second test.
        if (!filtro.contains(u'|' + c + u'|') || visti.contains(c)) {
            g.clearRow(r, 1);
            tolta = true;
        } else {
            visti << c;
        }
    }
    // Gaps are closed only after the scan; moving rows up inside the loop would make it skip some.
    if (tolta)
        CompattaGriglia(g);
    return tolta;
}

void NascondiPrezzi(StringGrid& g)
{
    StringGrid::Batch batch(g);
    for (int r = 1; r < g.rowCount(); ++r) {
        g.setCell(ColonneMateriali.Prezzo, r, QString());
        g.setCell(ColonneMateriali.Prezzo2, r, QString());
    }
}

int RighePrezzate(const StringGrid& g)
{
    int n = 0;
    for (int r = 1; r <= ultimaUsata(g); ++r)
        if (!Vuoto(g.cell(ColonneMateriali.Prezzo, r)))
            ++n;
    return n;
}

// ---- Cells ----

void ConfermaCellaMateriali(rTabellaMateriali& tabella, int colonna, int riga)
{
    StringGrid& g = tabella.Griglia;
    const rColonneMateriali& k = ColonneMateriali;
    if (riga < 1 || colonna < 1)
        return;
    // Done first, so that the copied text goes through the same cleaning and number formatting as
    // typed text. Row 1 is left out because the cell above it is a heading.
    if (riga > 1 && g.cell(colonna, riga) == QLatin1String("+"))
        g.setCell(colonna, riga, g.cell(colonna, riga - 1));
    if (colonna == 1 || (ModoPannelli && (colonna == k.Rotazione || colonna == k.Colore)))
        g.setCell(colonna, riga, PulisciMaiuscolo(g.cell(colonna, riga)));
    const bool numero = colonna == 3 || colonna == 4 || colonna == k.Misura2 || colonna == k.Prezzo
        || colonna == k.Prezzo2 || colonna == k.Fattore;
    if (numero)
        g.setCell(colonna, riga, RiformattaNumero(g.cell(colonna, riga), tabella.CodiceFormatoColonna(colonna)));
    // Comes last, when the edited cell already has its final text.
    if (colonna == k.Prezzo || colonna == k.Prezzo2 || colonna == k.Fattore)
        tabella.CalcolaPrezzo(riga);
}

std::pair<int, int> CellaSuccessivaMateriali(const StringGrid& g, int colonna, int riga, bool tutti)
{
    // With `tutti` false, leaving column 2 of row 5 leads to column 1 of row 6.
    const int ultimaColonna = tutti ? ColonneMateriali.Fattore : 2;
    if (colonna < ultimaColonna)
        return {colonna + 1, riga};
    if (riga < g.lastRow())
        return {1, riga + 1};
    return {colonna, riga};
}

// ---- Rotation, grain and colour marks ----

rRotazioneVena LeggiRotazioneVena(const StringGrid& g, int riga)
{
    rRotazioneVena v;
    v.Rotazione = EVero(g.cell(ColonneMateriali.Rotazione, riga));
    const QString marca = Pulisci(g.cell(ColonneMateriali.Colore, riga));
    // Only the first letter counts; a colour number such as "7" leaves Vena at 0.
    if (marca.startsWith(u'V'))
        v.Vena = 1;
    else if (marca.startsWith(u'O'))
        v.Vena = 2;
    return v;
}

void ScriviRotazioneVena(StringGrid& g, int riga, const rRotazioneVena& valori)
{
    if (riga < 1)
        return;
    StringGrid::Batch batch(g);
    g.setCell(ColonneMateriali.Rotazione, riga, valori.Rotazione ? BoolS(true) : QString());
    static const QString marche[] = {QString(), QStringLiteral("V"), QStringLiteral("O")};
    // The array order matches the Vena codes. The clamp keeps the index inside it: 5 writes "O"
    // and -1 a blank.
    g.setCell(ColonneMateriali.Colore, riga, marche[std::clamp(valori.Vena, 0, 2)]);
}

void ImpostaMarca(StringGrid& g, int riga, const QString& marca)
{
    if (riga >= 1)
        g.setCell(ColonneMateriali.Colore, riga, marca);
}

void TogliMarche(StringGrid& g)
{
    StringGrid::Batch batch(g);
    for (int r = 1; r <= ultimaUsata(g); ++r)
        g.setCell(ColonneMateriali.Colore, r, QString());
}

void DifferenziaMateriali(StringGrid& g)
{
    StringGrid::Batch batch(g);
    // An empty mark means "no colour yet" below, so old marks must go first; this also erases "V"
    // and "O".
    TogliMarche(g);
    const int ultima = ultimaUsata(g);
    const int col = ColonneMateriali.Colore;
    int colore = 0;
    for (int r = 1; r <= ultima; ++r) {
        const QString c = codice(g, r);
        if (c.isEmpty() || !Vuoto(g.cell(col, r)))
            continue;
        // Runs 1 to 14 and wraps: 0 gives 1, 13 gives 14, 14 gives 1 again.
        colore = colore % kColoriMarca + 1;
        // Starting at r is enough, since an earlier row of this code would already have coloured
        // row r.
        for (int s = r; s <= ultima; ++s)
            if (codice(g, s) == c && Vuoto(g.cell(col, s)))
                g.setCell(col, s, QString::number(colore));
    }
}

// ---- Priorities and copies ----

void AssegnaPriorita(StringGrid& g)
{
    StringGrid::Batch batch(g);
    const int ultima = ultimaUsata(g);
    const int col = ColonneMateriali.Priorita;
    // Old numbers must be cleared before ranking, because a filled cell counts as already ranked.
    for (int r = 1; r <= ultima; ++r)
        g.setCell(col, r, QString());
    for (int r = 1; r <= ultima; ++r) {
        if (!Vuoto(g.cell(col, r)))
            continue;
        const QString c = codice(g, r);
        int numero = 0;
        // Each pass numbers the cheapest row of the code still without a priority. Prices 12, 9,
        // 12 in row order become 2, 1, 3.
        for (;;) {
            int migliore = 0;
            double prezzoMigliore = 0;
            for (int s = r; s <= ultima; ++s) {
                if (codice(g, s) != c || !Vuoto(g.cell(col, s)))
                    continue;
                const double prezzo = TestoRealeZero(g.cell(ColonneMateriali.Prezzo, s), codicePrezzi());
                // The strict comparison lets the earlier row win between equal prices.
                if (migliore == 0 || prezzo < prezzoMigliore) {
                    migliore = s;
                    prezzoMigliore = prezzo;
                }
            }
            // No unranked row of this code is left; this is the loop's only way out.
            if (migliore == 0)
                break;
            g.setCell(col, migliore, QString::number(++numero));
        }
    }
}

namespace {

// Copies the data of `riga` into the later rows of its code that were not
// handled yet; every row it reaches is handled.
void copiaDati(StringGrid& g, int riga, int ultima, std::vector<bool>& trattate)
{
    const QString c = codice(g, riga);
    trattate[size_t(riga)] = true;
    // Without this, rows with a blank code would match each other and share data.
    if (c.isEmpty())
        return;
    for (int s = riga + 1; s <= ultima; ++s) {
        if (trattate[size_t(s)] || codice(g, s) != c)
            continue;
        // Columns left of the price are not touched, so each row keeps its own code and
        // description.
        for (int col = ColonneMateriali.Prezzo; col < g.colCount(); ++col)
            g.setCell(col, s, g.cell(col, riga));
        trattate[size_t(s)] = true;
    }
}

} // namespace

void CopiaDatiMateriale(StringGrid& g, int riga)
{
    const int ultima = ultimaUsata(g);
    // The bounds must hold before copiaDati runs, because it uses the row as an index into
    // `trattate`.
    if (riga < 1 || riga > ultima)
        return;
    StringGrid::Batch batch(g);
    std::vector<bool> trattate(size_t(ultima) + 1, false);
    copiaDati(g, riga, ultima, trattate);
}

void CopiaDatiTuttiMateriali(StringGrid& g)
{
    StringGrid::Batch batch(g);
    const int ultima = ultimaUsata(g);
    // One element more than the last row, so that row numbers index it directly; element 0 is
    // unused.
    std::vector<bool> trattate(size_t(ultima) + 1, false);
    // With codes A, B, A, row 1 fills row 3, which is then passed over as a source.
    for (int r = 1; r <= ultima; ++r)
        if (!trattate[size_t(r)])
            copiaDati(g, r, ultima, trattate);
}

// ---- Search and sort ----

namespace {

int cercaDa(const StringGrid& g, const QString& testo, int primaRiga, int colonna)
{
    const QString t = testo.toUpper();
    // The lower bound keeps the headings out of the search, even when the caller passes 0 or less.
    for (int r = std::max(primaRiga, 1); r < g.rowCount(); ++r)
        if (g.cell(colonna, r).toUpper().contains(t))
            return r;
    return 0;
}

} // namespace

int rRicercaMateriali::Cerca(const StringGrid& g, const QString& testo)
{
    if (testo.isEmpty())
        return 0;
    InCodici = true;
    if (const int r = cercaDa(g, testo, 1, 1))
        return r;
    // Stays false even when the descriptions hold no match either, so Continua then goes on in the
    // descriptions.
    InCodici = false;
    return cercaDa(g, testo, 1, 2);
}

int rRicercaMateriali::Continua(const StringGrid& g, const QString& testo, int riga) const
{
    if (testo.isEmpty())
        return 0;
    // Starts below the current row, otherwise the same hit would be returned again.
    return cercaDa(g, testo, riga + 1, InCodici ? 1 : 2);
}

void AggiungiStoria(QStringList& storia, const QString& testo)
{
    // The comparison is case-sensitive: "Rovere" and "rovere" are both kept.
    if (testo.isEmpty() || storia.contains(testo))
        return;
    storia << testo;
    storia.sort();
}

void OrdinaMateriali(StringGrid& g, int colonna, bool crescente)
{
    // The priority is a whole number: as text 10 would come between 1 and 2.
    const bool numerico = ColonnaNumericaMateriali(colonna) || colonna == ColonneMateriali.Priorita;
    OrdinaGriglia(g, colonna, 1, 1, 1, numerico, crescente);
}

// ---- Hand-back and window ----

QStringList MaterialiSelezionati(const StringGrid& g, int riga, bool tutti)
{
    const rColonneMateriali& k = ColonneMateriali;
    // The position in this array is the index of the returned text, so the order is part of the
    // contract with the caller; columns 4 and 3 are deliberately not in grid order.
    const int colonne[NumeroMaterialeSelezionato] = {1,         2,       k.Rotazione, k.Colore, k.Misura2,
                                                     4,         3,       k.Fattore,   k.Prezzo2, k.UM2,
                                                     k.LimitiResto, k.Note, k.Priorita};
    QStringList testi(NumeroMaterialeSelezionato, QString());
    const auto consegna = [&](int r) {
        // Every text grows by one field per row, so the n-th field of each text belongs to the
        // same material row.
        for (int i = 0; i < NumeroMaterialeSelezionato; ++i)
            testi[i] += FormaCampo(g.cell(colonne[i], r));
    };
    // The single row is handed back without checking that it has a code, unlike the rows below.
    if (!tutti) {
        consegna(riga);
        return testi;
    }
    for (int r = 1; r < g.rowCount(); ++r)
        if (!Vuoto(g.cell(1, r)))
            consegna(r);
    return testi;
}

namespace {
// What the window height counts for the controls other than the grid and
// the notes pane.
constexpr int64_t kAltroFinestraMateriali = 74;
} // namespace

int AltezzaFinestraMateriali(int ultimaRiga, int altezzaRiga, int altezzaNote, int scala, int altezzaSchermo)
{
    // With 10 used rows of height 20 and a notes pane of 100 this is 13 * 21 + 100 + 74 = 447; a
    // scale of 125 makes it 558. A screen of 1080 allows 972, so 558 stands.
    int64_t altezza = int64_t(ultimaRiga + 3) * (altezzaRiga + 1) + altezzaNote + kAltroFinestraMateriali;
    if (scala > 100)
        altezza = altezza * scala / 100;
    altezza = std::min<int64_t>(altezza, int64_t(altezzaSchermo) * 90 / 100);
    // The inner max keeps the upper bound from falling below 330, as std::clamp requires: a screen
    // of 360 would otherwise give 310.
    return int(std::clamp<int64_t>(altezza, 330, std::max(330, altezzaSchermo - 50)));
}

int AltezzaFinestraConGriglia(int altezzaFinestra, int altezzaNote, int altro, int altezzaSchermo)
{
    // Takes back out what the height counted besides the grid. From 558 with notes of 100 the grid
    // has 384; controls of 250 then need a window of 634.
    const int64_t griglia = int64_t(altezzaFinestra) - altezzaNote - kAltroFinestraMateriali;
    // A window already taller than the screen less 50 keeps its height, and the clamp's bounds
    // stay in order.
    const int64_t massima = std::max<int64_t>(altezzaFinestra, int64_t(altezzaSchermo) - 50);
    return int(std::clamp<int64_t>(griglia + altro, altezzaFinestra, massima));
}

} // namespace bralvo
