// The shared grid operations: used rows, row operations, sorting, bulk edit,
// phrase search, clipboard text, column widths, cell look and print hand-off.
#include "foundation/grid_ops.h"

#include "foundation/grid_edit.h"
#include "foundation/job_header.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bralvo {

// The phrase last searched by RicercaFrase, in upper case. It is distinct from
// FraseRicercaGriglia, which belongs to RicercaInGriglia.
QString FraseRicerca;
// Set by EliminaRiga whenever it clears a row; no function here sets it back to false.
bool RigaSvuotata = false;
rColonneMateriali ColonneMateriali;
// This and the other function objects below are hooks, tested before each call. While they are
// empty a paste sees an empty text, printing does nothing and text widths are estimated from the
// number of characters.
std::function<QString()> LeggiAppunti;
BRALVO_ELENCA_COLLEGAMENTO(LeggiAppunti);
std::function<void(const QString&)> ScriviAppunti;
BRALVO_ELENCA_COLLEGAMENTO(ScriviAppunti);
MisuraTesto MisuraTestoGriglia;
BRALVO_ELENCA_COLLEGAMENTO(MisuraTestoGriglia);
MisuraTesto MisuraIntestazioneGriglia;
BRALVO_ELENCA_COLLEGAMENTO(MisuraIntestazioneGriglia);
StampaGrigliaFn StampaGriglia;
BRALVO_ELENCA_COLLEGAMENTO(StampaGriglia);
std::function<void(bool)> CursoreOccupato;
BRALVO_ELENCA_COLLEGAMENTO(CursoreOccupato);

namespace {

// Rounds to the nearest whole number, halves to the even neighbour.
int arrotondaPari(double x)
{
    // Infinity and not-a-number have no int value, and converting them would be undefined.
    if (!std::isfinite(x))
        return 0;
    // The clamp comes before the conversion for the same reason: a value beyond the int range must
    // be cut first. 2.5 gives 2 and 3.5 gives 4.
    return int(std::clamp(std::nearbyint(x), -2147483647.0, 2147483647.0));
}

// Whether a row is inactive is known from its column 0 text alone, so code that rewrites column 0
// must save the marks first.
bool marcata(const StringGrid& g, int riga) { return RigaEsclusa(g.cell(0, riga)); }

// The inactive marks of rows `da` to the end, before rows move.
std::vector<bool> marche(const StringGrid& g, int da)
{
    std::vector<bool> m;
    for (int r = da; r < g.rowCount(); ++r)
        m.push_back(marcata(g, r));
    return m;
}

// Column 0 from row `da` on: the row number, with "*" where `m` (indexed from
// `da`) marks the row inactive.
void numeraConMarche(StringGrid& g, int da, const std::vector<bool>& m)
{
    // Row 0 holds the headings and is never numbered. The index into `m` still counts from `da`,
    // also when `da` is 0.
    for (int r = std::max(1, da); r < g.rowCount(); ++r) {
        const size_t i = size_t(r - da);
        const QString n = QString::number(r);
        // Rows beyond the end of `m` count as active and get the plain number.
        g.setCell(0, r, i < m.size() && m[i] ? u'*' + n : n);
    }
}

// The caller's own measure comes first, then the installed hook, then 7 pixels per character: a
// text of 8 characters counts as 56.
int larghezzaTesto(const StringGrid& g, const QString& testo, const MisuraTesto& misura)
{
    if (misura)
        return misura(g, testo);
    if (MisuraTestoGriglia)
        return MisuraTestoGriglia(g, testo);
    return int(testo.size()) * 7;
}

// A cell's text width, a heading's in the headings' font.
int larghezzaCella(const StringGrid& g, int riga, const QString& testo, const MisuraTesto& misura)
{
    // A measure given by the caller is used for headings as well; the heading hook only applies
    // without one.
    if (!misura && riga < g.fixedRows() && MisuraIntestazioneGriglia)
        return MisuraIntestazioneGriglia(g, testo);
    return larghezzaTesto(g, testo, misura);
}

// Column and row limits of the width fits: out-of-range arguments fall back
// to the whole grid.
struct Intervallo {
    int c1, c2, r1, r2;
};
// The upper limits are corrected first because the lower ones are compared with them. With last
// column 9, a request for 3 to -1 becomes 3 to 9, and one for 12 to -1 becomes 0 to 9.
Intervallo limita(const StringGrid& g, int c1, int c2, int r1, int r2)
{
    if (c2 < 0 || c2 > g.lastCol())
        c2 = g.lastCol();
    if (c1 < 0 || c1 > c2)
        c1 = 0;
    if (r2 < 0 || r2 > g.lastRow())
        r2 = g.lastRow();
    if (r1 < 0 || r1 > r2)
        r1 = 0;
    return {c1, c2, r1, r2};
}

// Each column counts one extra pixel: widths 50 and 60 give 112. With `fino` at -1 the sum is 0,
// which the width fits rely on when the column to fill is column 0.
int sommaLarghezze(const StringGrid& g, int fino)
{
    int s = 0;
    for (int c = 0; c <= fino; ++c)
        s += g.colWidth(c) + 1;
    return s;
}

// Does nothing when `a` is before `da`, as happens when the fitted range is a single column.
void scalaColonne(StringGrid& g, int da, int a, double fattore)
{
    for (int c = da; c <= a; ++c)
        g.setColWidth(c, arrotondaPari(g.colWidth(c) * fattore));
}

// `cifra` is only ever set, never reset, so a caller can carry it over a whole column. Blank cells
// and lone signs pass the test without setting it.
bool cellaNumerica(const QString& testo, bool& cifra)
{
    for (QChar ch : testo) {
        if (ch.isDigit() && ch.unicode() < 128)
            cifra = true;
        else if (ch.unicode() > 32 && ch != u'+' && ch != u',' && ch != u'-' && ch != u'.')
            return false;
    }
    return true;
}

// The heading is left out of the test. A column without a single digit, such as an empty one, is
// not numeric even though no cell contradicts it.
bool colonnaNumerica(const StringGrid& g, int c)
{
    bool cifra = false;
    for (int r = 1; r < g.rowCount(); ++r)
        if (!cellaNumerica(g.cell(c, r), cifra))
            return false;
    return cifra;
}

// Drops blanks and thousands points: "1.234,50" becomes "1234,50", or "1234.50" in mode 2. The
// point must go before the comma turns into one, which the character-by-character choice ensures.
QString numeroPerFoglio(const QString& testo, int modo)
{
    QString r;
    for (QChar ch : testo)
        if (ch.unicode() > 32 && ch != u'.')
            r += (modo == 2 && ch == u',') ? QChar(u'.') : ch;
    return r;
}

} // namespace

// ---- Materials grid columns ----

void ImpostaColonneMateriali(bool barre)
{
    ColonneMateriali = barre ? rColonneMateriali{4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13} : rColonneMateriali{};
}

// The second size counts as numeric only in panel mode. ClasseColonnaModifica takes every other
// column of the materials grid as text.
bool ColonnaNumericaMateriali(int colonna)
{
    const rColonneMateriali& m = ColonneMateriali;
    return colonna == 3 || colonna == 4 || (ModoPannelli && colonna == m.Misura2) || colonna == m.Prezzo ||
           colonna == m.Prezzo2 || colonna == m.Fattore;
}

// ---- Used rows ----

int UltimaRigaUsata(const StringGrid& griglia, int colonna)
{
    // Searched from the bottom, so blank rows in between do not matter. The result 0 means no used
    // row, and adding 1 always gives the row after the last used one.
    for (int r = griglia.lastRow(); r >= 1; --r)
        if (NonVuoto(griglia.cell(colonna, r)))
            return r;
    return 0;
}

int UltimaRigaUsata3(const StringGrid& griglia) { return UltimaRigaUsata(griglia, 3); }

// A row counts as used when either column holds something; the bulk edit uses it with columns 3
// and 2 to find its last row.
int UltimaRigaUsataDue(const StringGrid& griglia, int colonnaA, int colonnaB)
{
    for (int r = griglia.lastRow(); r >= 1; --r)
        if (NonVuoto(griglia.cell(colonnaA, r)) || NonVuoto(griglia.cell(colonnaB, r)))
            return r;
    return 0;
}

// Inactive rows are passed over, so the result can lie above that of UltimaRigaUsata for the same
// column.
int UltimaRigaValida(const StringGrid& griglia, int colonna)
{
    for (int r = griglia.lastRow(); r >= 1; --r)
        if (NonVuoto(griglia.cell(colonna, r)) && !marcata(griglia, r))
            return r;
    return 0;
}

// An empty column range counts as blank.
bool RigaVuotaColonne(const StringGrid& griglia, int riga, int primaColonna, int ultimaColonna)
{
    for (int c = primaColonna; c <= ultimaColonna; ++c)
        if (NonVuoto(griglia.cell(c, riga)))
            return false;
    return true;
}

// Column 0 is left out because it carries the row number and the inactive mark even in a row
// without data.
bool RigaVuota(const StringGrid& griglia, int riga) { return RigaVuotaColonne(griglia, riga, 1, griglia.lastCol()); }

bool PrimeRigheVuote(const StringGrid& griglia, int n)
{
    // `n` includes the heading row: 5 checks rows 1 to 4. Rows beyond the end of the grid are
    // ignored.
    const int fino = std::min(griglia.rowCount(), n) - 1;
    for (int r = 1; r <= fino; ++r)
        if (!RigaVuota(griglia, r))
            return false;
    return true;
}

bool CiSonoColori(const StringGrid& griglia)
{
    for (int r = 1; r < griglia.rowCount(); ++r)
        if (NonVuoto(griglia.cell(ColonneGriglie.ColOrdColore, r)))
            return true;
    return false;
}

// ---- Row operations ----

void AzzeraCelle(StringGrid& griglia, int primaRiga, int primaColonna)
{
    StringGrid::Batch batch(griglia);
    for (int r = std::max(0, primaRiga); r < griglia.rowCount(); ++r)
        griglia.clearRow(r, primaColonna);
    // The current row returns to the first data row, whichever row the clearing started from.
    griglia.setRow(1);
}

// Keeps the headings in row 0. With `primaColonna` 0 the row numbers and inactive marks are erased
// too; with 1 they stay.
void AzzeraGriglia(StringGrid& griglia, int primaColonna) { AzzeraCelle(griglia, 1, primaColonna); }

// The rows that are not blank keep their order and close up; blank rows go
// to the end. The inactive mark is part of a row, so it travels with it; an
// inactive row never turns active by moving.
void CompattaGriglia(StringGrid& griglia)
{
    StringGrid::Batch batch(griglia);
    // Read before anything moves; the entry of row r is at index r - 1.
    const std::vector<bool> prima = marche(griglia, 1);
    std::vector<bool> dopo;
    std::vector<bool> dopoVuote;
    int libera = 1;
    int primoSpostato = 0;
    for (int r = 1; r < griglia.rowCount(); ++r) {
        if (RigaVuota(griglia, r)) {
            dopoVuote.push_back(prima[size_t(r - 1)]);
            continue;
        }
        // Rows before `libera` are already packed, and `libera` never passes `r`, so the target of
        // a copy is a row already dealt with. Column 0 is not copied; the marks are put back at
        // the end.
        if (r != libera) {
            griglia.copyRow(r, libera, 1);
            griglia.clearRow(r, 1);
            if (primoSpostato == 0)
                primoSpostato = libera;
        }
        dopo.push_back(prima[size_t(r - 1)]);
        ++libera;
    }
    // Without a move column 0 is left exactly as it was.
    if (primoSpostato == 0)
        return;
    // Marks of the filled rows, then those of the blank ones, matching the new row order. With
    // rows A, blank, B, C the first move goes to row 2, so renumbering starts there and takes the
    // marks from index 1 on.
    dopo.insert(dopo.end(), dopoVuote.begin(), dopoVuote.end());
    numeraConMarche(griglia, primoSpostato,
                    std::vector<bool>(dopo.begin() + (primoSpostato - 1), dopo.end()));
}

void InvertiRighe(StringGrid& griglia)
{
    StringGrid::Batch batch(griglia);
    // The extent comes from column 0, so every numbered row takes part, even one without data.
    // Column 0 is swapped too: numbers and marks travel with their rows. With 5 rows, 1 and 5 then
    // 2 and 4 change places and row 3 stays.
    const int l = UltimaRigaUsata(griglia, 0);
    for (int i = 1; i <= l / 2; ++i)
        griglia.swapRows(i, l - i + 1, 0);
}

void NumeraRighe(StringGrid& griglia, bool tutte)
{
    StringGrid::Batch batch(griglia);
    // With `tutte` the plain number replaces the inactive mark, so every row turns active;
    // otherwise marked rows keep their text.
    for (int r = 1; r < griglia.rowCount(); ++r)
        if (tutte || !marcata(griglia, r))
            griglia.setCell(0, r, QString::number(r));
}

void NumeraRigheVuote(StringGrid& griglia)
{
    StringGrid::Batch batch(griglia);
    // Touches only rows whose column 0 is blank, so existing numbers and marks survive.
    for (int r = 1; r < griglia.rowCount(); ++r)
        if (Vuoto(griglia.cell(0, r)))
            griglia.setCell(0, r, QString::number(r));
}

void NumeraRigheConMarca(StringGrid& griglia, int primaRiga)
{
    StringGrid::Batch batch(griglia);
    // The marks are gathered before numbering starts, since numbering overwrites the cells they
    // are read from.
    numeraConMarche(griglia, primaRiga, marche(griglia, primaRiga));
}

// `primaColonna` sets what moves: with 1 the numbers and marks of column 0 stay in place while the
// data shift up under them. An `ultimaRiga` that is not a usable row means the end of the grid.
void EliminaRiga(StringGrid& griglia, int primaColonna, int riga, int ultimaRiga, bool sposta)
{
    if (ultimaRiga <= 0 || ultimaRiga > griglia.lastRow())
        ultimaRiga = griglia.lastRow();
    StringGrid::Batch batch(griglia);
    if (sposta && riga > 0 && riga < ultimaRiga) {
        // Goes downwards so that each row is read before it is overwritten. Deleting row 3 with
        // last row 6 copies 4 to 3, 5 to 4 and 6 to 5, then clears row 6.
        for (int r = riga; r < ultimaRiga; ++r)
            griglia.copyRow(r + 1, r, primaColonna);
        griglia.clearRow(ultimaRiga, primaColonna);
        RigaSvuotata = true;
    } else if (!sposta || riga == ultimaRiga) {
        // Reached for a plain clearing or for the last row, where nothing is left to move up. A
        // shift asked for a row beyond `ultimaRiga` changes nothing.
        if (riga < 0 || riga > griglia.lastRow())
            return;
        griglia.clearRow(riga, primaColonna);
        RigaSvuotata = true;
    }
}

// The rows from `riga` move down with their marks. A grid whose last row is
// used grows by one row first, so inserting never drops a row.
void InserisciRiga(StringGrid& griglia, int riga)
{
    if (riga <= 0)
        return;
    StringGrid::Batch batch(griglia);
    // At or past the last row the grid is extended well beyond `riga`, so both the row and the one
    // below it exist before the copying.
    if (riga >= griglia.lastRow())
        griglia.setRowCount(riga + 100);
    else if (!RigaVuota(griglia, griglia.lastRow()))
        griglia.setRowCount(griglia.rowCount() + 1);
    // Taken after the grid has grown, so the vector covers the added rows as well.
    std::vector<bool> m = marche(griglia, riga);
    // Goes upwards, since each row is copied into the one below and would otherwise overwrite a
    // row not yet moved.
    for (int r = griglia.rowCount() - 2; r >= riga; --r)
        griglia.copyRow(r, r + 1, 1);
    griglia.clearRow(riga, 1);
    // The new row enters as active, which shifts the mark of each following row by one along with
    // its data.
    m.insert(m.begin(), false);
    numeraConMarche(griglia, riga, m);
}

// Keeps the first of several equal rows and adds the quantities of the others to it. Quantities 2
// and 3 of the same item in rows 1 and 3 leave 5 in row 1 and row 3 blank; the gap is not closed
// here.
void UnisciRigheUguali(StringGrid& griglia, int colonnaQuantita, int colonnaChiave)
{
    StringGrid::Batch batch(griglia);
    const int l = UltimaRigaUsata(griglia, colonnaChiave);
    for (int r = 1; r < l; ++r) {
        if (Vuoto(griglia.cell(colonnaChiave, r)))
            continue;
        for (int r2 = r + 1; r2 <= l; ++r2) {
            if (Vuoto(griglia.cell(colonnaChiave, r2)))
                continue;
            bool uguali = true;
            // Neither column 0 nor the quantity takes part in the comparison; all other cells must
            // match exactly, without trimming or change of case.
            for (int c = 1; c <= griglia.lastCol() && uguali; ++c)
                uguali = c == colonnaQuantita || griglia.cell(c, r) == griglia.cell(c, r2);
            if (!uguali)
                continue;
            griglia.setCell(colonnaQuantita, r,
                            SommaTesti(griglia.cell(colonnaQuantita, r), griglia.cell(colonnaQuantita, r2), 1));
            // The cleared row has a blank key from now on, so neither loop considers it again and
            // its quantity is added only once.
            griglia.clearRow(r2, 1);
        }
    }
}

void MaiuscoloRighe(StringGrid& griglia, int colonna, int n)
{
    StringGrid::Batch batch(griglia);
    for (int r = 1; r <= n; ++r)
        griglia.setCell(colonna, r, PulisciMaiuscolo(griglia.cell(colonna, r)));
}

void MaiuscoloColonna(StringGrid& griglia, int colonna)
{
    // Rows below the last used one are blank in this column and need no treatment.
    MaiuscoloRighe(griglia, colonna, UltimaRigaUsata(griglia, colonna));
}

void FormattaColonne(StringGrid& griglia, int colonnaQuantita, int colonnaMisura1, int colonnaMisura2)
{
    StringGrid::Batch batch(griglia);
    // The quantity column sets the extent: a size in a row below the last quantity is not
    // reformatted. The second size is touched in panel mode only.
    const int l = UltimaRigaUsata(griglia, colonnaQuantita);
    for (int r = 1; r <= l; ++r) {
        griglia.setCell(colonnaQuantita, r, RiformattaNumero(griglia.cell(colonnaQuantita, r), 1));
        griglia.setCell(colonnaMisura1, r, RiformattaNumero(griglia.cell(colonnaMisura1, r), FormatoLunghezze));
        if (ModoPannelli)
            griglia.setCell(colonnaMisura2, r, RiformattaNumero(griglia.cell(colonnaMisura2, r), FormatoLunghezze));
    }
}

// Bubble passes from the bottom, each ending where the last swap happened;
// equal cells are never swapped, so the sort is stable.
void OrdinaGriglia(StringGrid& griglia, int colonnaOrdine, int primaColonnaSpostata, int primaRiga,
                   int colonnaChiave, bool numerico, bool crescente)
{
    if (colonnaOrdine < 0 || colonnaOrdine > griglia.lastCol())
        return;
    // Columns to the left of this one stay in place: with 1 the row numbers do not move with the
    // sorted rows.
    primaColonnaSpostata = std::max(0, primaColonnaSpostata);
    CursoreClessidra clessidra;
    StringGrid::Batch batch(griglia);
    const int l = UltimaRigaUsata(griglia, colonnaChiave);
    if (l < 1)
        return;
    // Rows up to `basso` are settled. Sorting 2, 3, 1 upwards, the first pass gives 2, 1, 3 and
    // then 1, 2, 3 with the last swap at row 2; the second pass starts from there and finds
    // nothing to do.
    int basso = primaRiga;
    while (basso < l) {
        // Starting at `l` means that a pass without swaps sets `basso` to the last row and ends
        // the outer loop.
        int segno = l;
        for (int m = l; m > basso; --m) {
            if (ConfrontaValori(numerico, crescente, griglia.cell(colonnaOrdine, m), griglia.cell(colonnaOrdine, m - 1))) {
                griglia.swapRows(m, m - 1, primaColonnaSpostata);
                segno = m;
            }
        }
        basso = segno;
    }
}

// ---- Bulk column edit ----

int ClasseColonnaModifica(const StringGrid& griglia, int colonna)
{
    // The class decides which kinds of change the window offers. Column positions depend on the
    // grid type; a grid that is neither an order nor a materials table is judged by the stock list
    // columns.
    const rColonneGriglie& k = ColonneGriglie;
    bool testo = false;
    if (griglia.TipoGriglia == StringGrid::TipoCommessa)
        testo = colonna <= 2 || colonna == k.ColOrdRot || colonna == k.ColOrdColore || colonna == k.ColOrdNote;
    else if (griglia.TipoGriglia == StringGrid::TipoMateriali)
        testo = !ColonnaNumericaMateriali(colonna);
    else
        testo = colonna <= 2 || colonna == k.ColPanPr || colonna == k.ColPanNote;
    return testo ? ColonnaTesto : ColonnaNumerica;
}

bool ColonnaTestoDaA(const StringGrid& griglia, int colonna)
{
    // Decides whether the "da .. a" change compares cells as text or as numbers. It is asked
    // separately from the column class, which is passed to the window.
    const rColonneGriglie& k = ColonneGriglie;
    if (colonna == 1 || colonna == 2)
        return true;
    if (griglia.TipoGriglia == StringGrid::TipoCommessa)
        return colonna == k.ColOrdRot || colonna == k.ColOrdColore || colonna == k.ColOrdNote;
    return colonna == k.ColPanPr || colonna == k.ColPanNote;
}

namespace {

QString progressivo(const rSceltaModificaColonna& s, int passo)
{
    // The product is formed in 64 bits so that a long range with a large increment does not
    // overflow. Start 5, increment 10 and step 2 give 25, and with minimum length 5 the text is
    // "00025".
    QString n = QString::number(int64_t(passo) * s.Incremento + s.Inizio);
    // The padding is limited to 30 zeros, whatever minimum length was chosen.
    const int zeri = std::min(30, int(s.LunghezzaMin - n.size()));
    if (zeri > 0)
        n = QString(zeri, u'0') + n;
    return n;
}

double applicaOperatore(int operatore, double v, double operando)
{
    switch (operatore) {
    // A percentage arrives already turned into a multiplier, 10 percent more being 1.1, so it
    // shares the multiplication.
    case OperatorePercento:
    case OperatoreMoltiplica: return v * operando;
    case OperatoreDividi: return DividiReale(v, operando);
    case OperatoreSomma: return v + operando;
    case OperatoreSottrai: return v - operando;
    default: return v;
    }
}

} // namespace

// Applies the choice to each row of the range; the new cell is worked out from the old text in
// `esito`, which starts as a copy so that an unmatched row keeps its content. `codice` is the
// number format used to read and write the values.
void ApplicaModificaColonna(StringGrid& griglia, int colonna, const rSceltaModificaColonna& s, int codice)
{
    const int ultima = UltimaRigaUsataDue(griglia, 3, 2);
    const int da = s.TutteLeRighe ? 1 : std::max(1, s.DaRiga);
    // The end is cut at the last used row, so a range typed too long does not fill blank rows at
    // the bottom.
    const int a = s.TutteLeRighe ? ultima : std::min(ultima, s.ARiga);
    if (da > a)
        return;
    bool errore = false;
    double vecchio = 0, nuovo = 0;
    const bool testoDaA = ColonnaTestoDaA(griglia, colonna);
    // The two numbers are read once, before any cell changes, so a value that cannot be read ends
    // the call with the grid untouched.
    if (s.Tipo == ModificaDaA && !testoDaA) {
        bool erroreDaA = false;
        // With "qualsiasi" the old value is not needed and is not read, so its content cannot
        // cause an error.
        if (!s.Qualsiasi)
            vecchio = TestoReale(s.TestoA, erroreDaA, codice);
        nuovo = TestoReale(s.TestoB, erroreDaA, codice);
        if (erroreDaA) {
            MostraErrore(QStringLiteral("Valori da..a errati"));
            return;
        }
    }
    StringGrid::Batch batch(griglia);
    for (int r = da; r <= a; ++r) {
        const QString cella = griglia.cell(colonna, r);
        QString esito = cella;
        switch (s.Tipo) {
        case ModificaDaA:
            if (testoDaA) {
                // Both sides are cleaned before the comparison, while the new text is stored as
                // typed.
                if (s.Qualsiasi || Pulisci(cella) == Pulisci(s.TestoA))
                    esito = s.TestoB;
            } else if (s.Qualsiasi || TestoReale(cella, errore, codice) == vecchio) {
                double x = nuovo;
                esito = ArrotondaFormatta(x, true, codice);
            }
            break;
        case ModificaAritmetica:
            // Blank cells stay blank; adding 5, for instance, does not turn them into a number.
            if (NonVuoto(cella)) {
                double x = applicaOperatore(s.Operatore, TestoReale(Pulisci(cella), errore, 26), s.Numero);
                esito = ArrotondaFormatta(x, true, codice);
            }
            break;
        case ModificaSostituisci: esito = SostituisciTutto(cella, s.TestoA, s.TestoB); break;
        case ModificaPrefisso: esito = s.TestoB + cella; break;
        case ModificaSuffisso: esito = cella + s.TestoB; break;
        case ModificaProgressivo: {
            // The step counts from the first row of the range, so row `da` gets the initial number
            // itself. Every row uses up a step, also one whose cell is blank.
            const QString n = progressivo(s, r - da);
            // With cell "AB", separator "-" and number 7 the result is "7" when replacing, "7-AB"
            // as prefix and "AB-7" as suffix.
            esito = s.Sostituisci ? n : s.Prefisso ? n + s.TestoA + cella : cella + s.TestoA + n;
            break;
        }
        case ModificaValore: esito = s.TestoB; break;
        case ModificaCodiceBarre: {
            // Called once per row on the counter shared through Ultimo, not on a local copy, so
            // its value outlives this call. When the call gives false the code is an empty text.
            const QString codiceBarre =
                EanSuccessivo(Ultimo.ProgressivoCodiceBarre) ? RealeTestoIntero(Ultimo.ProgressivoCodiceBarre) : QString();
            esito = s.Sostituisci ? codiceBarre
                    : s.Prefisso  ? codiceBarre + u' ' + cella
                                  : cella + u' ' + codiceBarre;
            break;
        }
        default: break;
        }
        griglia.setCell(colonna, r, esito);
    }
    // Unreadable cells met on the way do not stop the loop; they are reported once, when all rows
    // are done.
    ErroreDatiNumerici(errore);
}

bool ModificaRapida(StringGrid& griglia, int codice)
{
    const int colonna = griglia.col();
    // The heading in row 0 serves as title and the current cell as proposed old value. The answer
    // travels through the global SceltaModificaColonna, which is therefore read only after a true
    // result.
    if (!ModificaColonna(griglia.cell(colonna, 0), griglia.cell(colonna, griglia.row()),
                         ClasseColonnaModifica(griglia, colonna), UltimaRigaUsataDue(griglia, 3, 2)))
        return false;
    ApplicaModificaColonna(griglia, colonna, SceltaModificaColonna, codice);
    return true;
}

bool RicercaFrase(StringGrid& griglia, bool nuova)
{
    // Repeating a search starts on the row below the current one, so further matches in the same
    // row are not visited.
    int inizio = griglia.row() + 1;
    if (nuova || Vuoto(FraseRicerca)) {
        QString risposta;
        // The previous phrase is offered as default and is also the answer to a cancelled window;
        // the search then runs again with it from row 1.
        LeggiStringa(DFT(QStringLiteral("Ricerca frase")), DFT(QStringLiteral("Frase da ricercare")), FraseRicerca,
                     risposta, false);
        FraseRicerca = Maiuscolo(risposta);
        inizio = 1;
    }
    CursoreClessidra clessidra;
    const int l = UltimaRigaUsata3(griglia);
    // An empty phrase (a first search cancelled) matches nothing.
    for (int r = std::max(1, inizio); r <= l && !FraseRicerca.isEmpty(); ++r) {
        for (int c = 1; c <= griglia.lastCol(); ++c) {
            // Both sides are in upper case, so case does not matter, and the phrase may lie
            // anywhere in the cell.
            if (Maiuscolo(griglia.cell(c, r)).contains(FraseRicerca)) {
                griglia.setCurrent(c, r);
                return true;
            }
        }
    }
    // Without a match the cursor goes to the row after the last used one, or to the last row when
    // the grid is full.
    griglia.setCurrent(1, std::min(l + 1, griglia.lastRow()));
    return false;
}

// ---- Clipboard ----

QStringList RigheAppunti(const QString& testo)
{
    QString t = testo;
    // Pairs are replaced first; treating the single CR first would turn each CR LF into two line
    // breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    if (t.isEmpty())
        return {};
    QStringList righe = t.split(u'\n');
    // One final break ends the last line and does not open a new one: "A", LF, "B", LF gives two
    // lines. Only one empty line is removed, so blank lines copied on purpose remain.
    if (righe.size() > 1 && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

// The first line cut at tabs until nothing is left (an empty line is one
// piece); 0 without lines or past 99999 pieces.
int CampiPrimaRigaTesto(const QString& testo)
{
    const QStringList righe = RigheAppunti(testo);
    if (righe.isEmpty())
        return 0;
    QString resto = righe.first();
    int n = 0;
    do {
        const qsizetype tab = resto.indexOf(u'\t');
        // What follows the tab is the new remainder. "a", tab, "b", tab counts 2, because nothing
        // is left after the second tab.
        resto = tab < 0 ? QString() : resto.mid(tab + 1);
        if (++n > 99999)
            return 0;
    } while (!resto.isEmpty());
    return n;
}

int CampiPrimaRiga() { return CampiPrimaRigaTesto(LeggiAppunti ? LeggiAppunti() : QString()); }

bool TestoConRighe(const QStringList& righe)
{
    // Tabs and spaces alone do not count as content, so copied blank cells are treated like an
    // empty clipboard.
    for (const QString& riga : righe)
        for (const QChar c : riga)
            if (c != u'\t' && !c.isSpace())
                return true;
    return false;
}

rIncollo IncollaTestoInGriglia(StringGrid& griglia, const QString& testo, bool aggiungi)
{
    const QStringList righe = RigheAppunti(testo);
    // Checked before the grid is emptied: a paste that brings nothing must
    // not cost the rows already there.
    const int campi = CampiPrimaRigaTesto(testo);
    if (!TestoConRighe(righe) || campi == 0)
        return {};
    StringGrid::Batch batch(griglia);
    if (!aggiungi)
        for (int r = 1; r < griglia.rowCount(); ++r)
            griglia.clearRow(r, 1);
    // After the last row holding something in columns 1 to 4; never the
    // header row.
    int prima = 1;
    // Row 0 is included in the search, but the lower bound of 1 keeps the headings from being
    // overwritten when no row below them is filled.
    for (int r = griglia.lastRow(); r >= 0; --r) {
        QString unite;
        for (int c = 1; c <= 4; ++c)
            unite += griglia.cell(c, r);
        if (NonVuoto(unite)) {
            prima = std::max(1, r + 1);
            break;
        }
    }
    const int n = int(righe.size());
    // Leaves free rows below the pasted ones and also guarantees the row that the last turn of the
    // loop blanks.
    if (griglia.rowCount() < prima + n + 100)
        griglia.setRowCount(prima + n + 100);
    // One column more than the fields of the first line: 3 fields fill columns 1 to 4. Longer
    // lines further down are cut at the same column.
    const int ultimaColonna = std::min(griglia.lastCol(), campi + 1);
    // The turn with `k` equal to `n` has no line and blanks the row after the pasted ones. Cells
    // for which a line has no field are blanked as well.
    for (int k = 0; k <= n; ++k) {
        const QStringList f = k < n ? righe[k].split(u'\t') : QStringList();
        for (int c = 1; c <= ultimaColonna; ++c)
            griglia.setCell(c, prima + k, c - 1 < f.size() ? f[c - 1] : QString());
    }
    return {prima, n};
}

rIncollo IncollaInGriglia(StringGrid& griglia, bool aggiungi)
{
    return IncollaTestoInGriglia(griglia, LeggiAppunti ? LeggiAppunti() : QString(), aggiungi);
}

rIncollo IncollaTestoColonna(StringGrid& griglia, const QString& testo, int primaRiga, int colonna)
{
    // Each line's text up to its first tab is what reaches the column.
    QStringList campi = RigheAppunti(testo);
    for (QString& campo : campi)
        campo = campo.section(u'\t', 0, 0);
    // Checked on the cut texts: a clipboard whose lines hold text only after the first tab brings
    // nothing to this column and leaves the grid alone.
    if (!TestoConRighe(campi) || primaRiga < 0 || colonna < 0)
        return {};
    StringGrid::Batch batch(griglia);
    const int n = int(campi.size());
    if (griglia.rowCount() < primaRiga + n + 99)
        griglia.setRowCount(primaRiga + n + 99);
    // Only this column is written; the other cells of the rows keep their content.
    for (int k = 0; k < n; ++k)
        griglia.setCell(colonna, primaRiga + k, campi[k]);
    return {primaRiga, n};
}

rIncollo IncollaColonna(StringGrid& griglia, int primaRiga, int colonna)
{
    return IncollaTestoColonna(griglia, LeggiAppunti ? LeggiAppunti() : QString(), primaRiga, colonna);
}

QString TestoGrigliaPerAppunti(const StringGrid& griglia, const std::vector<bool>& spunte, int modoNumeri,
                               bool tutte)
{
    const int ultima = griglia.lastCol();
    std::vector<bool> inclusa(size_t(ultima + 1)), numerica(size_t(ultima + 1));
    for (int c = 0; c <= ultima; ++c) {
        // A column without an entry in `spunte` is left out, so a short or empty vector is
        // allowed.
        inclusa[size_t(c)] = tutte || (size_t(c) < spunte.size() && spunte[size_t(c)]);
        // Decided once per column before the rows are written, because it needs the whole column:
        // one cell with other text keeps all of them unchanged.
        numerica[size_t(c)] =
            inclusa[size_t(c)] && (modoNumeri == 1 || modoNumeri == 2) && c <= 200 && colonnaNumerica(griglia, c);
    }
    QStringList righe;
    for (int r = 0; r < griglia.rowCount(); ++r) {
        QString riga;
        for (int c = 0; c <= ultima; ++c) {
            if (!inclusa[size_t(c)])
                continue;
            QString t = griglia.cell(c, r);
            // The heading is copied as it is, even above a numeric column.
            if (r >= 1 && numerica[size_t(c)])
                t = numeroPerFoglio(t, modoNumeri);
            riga += c == ultima ? t : t + u'\t';
        }
        righe << riga;
    }
    return righe.join(QStringLiteral("\r\n"));
}

void CopiaGrigliaInAppunti(const StringGrid& griglia, const std::vector<bool>& spunte, int modoNumeri, bool tutte)
{
    const QString testo = TestoGrigliaPerAppunti(griglia, spunte, modoNumeri, tutte);
    if (ScriviAppunti)
        ScriviAppunti(testo);
    Messaggio(QStringLiteral("Tabella copiata negli appunti"));
}

void CopiaGrigliaPerFoglio(const StringGrid& griglia)
{
    // The empty vector of ticks is harmless because the last argument includes every column. Mode
    // 2 turns decimal commas into points.
    CopiaGrigliaInAppunti(griglia, {}, Ultimo.EsportaDecimaliPunto ? 2 : 1, true);
}

// ---- Column widths ----

void AdattaColonne(StringGrid& griglia, int primaColonna, int ultimaColonna, int primaRiga, int ultimaRiga,
                   int colonnaEstesa, int caratteri, bool estendi, const MisuraTesto& misura, bool testiInteri)
{
    // Works in two stages: each column gets the width of its longest text, then the sum is
    // compared with the visible width and the columns are widened or, if asked, narrowed to match
    // it.
    auto [c1, c2, r1, r2] = limita(griglia, primaColonna, ultimaColonna, primaRiga, ultimaRiga);
    if (colonnaEstesa < 0 || colonnaEstesa > griglia.lastCol())
        colonnaEstesa = griglia.lastCol();
    while (r2 >= r1 && RigaVuotaColonne(griglia, r2, c1, c2))
        --r2;
    // No data row is left, so the headings in row 0 are measured instead.
    if (r2 < r1 && r1 == 1)
        r1 = 0;
    // Long grids are sampled to limit the measuring: rows 1 to 901 give a step of 3, so rows 3, 6
    // and so on up to 900 are measured.
    const int passo = r2 - r1 <= 300 ? 1 : std::max(1, std::min(r2, (r2 - r1) / 300));
    const int limite = arrotondaPari(griglia.clientWidth() * 0.8);
    const int client = griglia.clientWidth();
    for (int c = c1; c <= c2; ++c) {
        int massima = 0;
        for (int i = r1; i <= r2 / passo; ++i) {
            const QString t = griglia.cell(c, passo * i);
            massima = std::max(massima,
                               larghezzaCella(griglia, passo * i, caratteri > 0 ? t.left(caratteri) : t, misura));
        }
        // A column without text keeps a narrow 9. The others get a margin of 10 and at most four
        // fifths of the visible width, so that one long text cannot take the whole window.
        griglia.setColWidth(c, massima == 0 ? 9 : std::max(1, std::min(limite, massima + 10)));
    }
    const int g = colonnaEstesa >= 3 ? colonnaEstesa : c2;
    const int somma = sommaLarghezze(griglia, g);
    if (somma < client && (estendi || g >= c2)) {
        // The column count is added to the divisor, which keeps the factor slightly low: visible
        // width 600, sum 400 and 4 columns give 600 / 404, about 1.49.
        const double fattore = double(client) / double(somma + (c2 - c1 + 1));
        const int s = colonnaEstesa > c1 ? colonnaEstesa : c2;
        scalaColonne(griglia, c1, s - 1, fattore);
        // This column takes the exact remainder, which absorbs the rounding of the others: if
        // those before it add up to 500 of 600, it gets 99 plus its line.
        griglia.setColWidth(s, client - sommaLarghezze(griglia, s - 1) - 1);
    } else if (estendi && c1 + 1 < colonnaEstesa && somma > client && !testiInteri) {
        // Looks for the widest column, since shortening that one alone costs the least in readable
        // text.
        int w = c1;
        for (int c = c1 + 1; c <= colonnaEstesa; ++c)
            if (griglia.colWidth(c) > griglia.colWidth(w))
                w = c;
        // Halving is the most this column gives up on its own. With 500 visible, sum 700 and
        // widest 300, half still leaves 550, so it is halved and all columns are scaled by 500 /
        // 550. With widest 500, half would suffice, so it only loses 201.
        if (somma - griglia.colWidth(w) / 2 > client) {
            griglia.setColWidth(w, griglia.colWidth(w) / 2);
            scalaColonne(griglia, c1, colonnaEstesa, DividiReale(client, somma - griglia.colWidth(w)));
        } else {
            griglia.setColWidth(w, griglia.colWidth(w) - (somma - client + 1));
        }
    }
}

void AdattaTutteColonne(StringGrid& griglia, const MisuraTesto& misura)
{
    // With `estendi` false the columns are widened to fill the window but never narrowed to fit
    // it.
    AdattaColonne(griglia, 0, griglia.lastCol(), 0, griglia.lastRow(), griglia.lastCol(), 0, false, misura);
}

void AdattaColonneSemplici(StringGrid& griglia, int primaColonna, int ultimaColonna, int primaRiga,
                           int ultimaRiga, int caratteri, const MisuraTesto& misura)
{
    auto [c1, c2, r1, r2] = limita(griglia, primaColonna, ultimaColonna, primaRiga, ultimaRiga);
    // Only the first 301 rows of the range are measured, without sampling the rest.
    r2 = std::min(r2, r1 + 300);
    // A limit of 1 or less stands for the default of 30 characters, whereas AdattaColonne takes 0
    // as no limit.
    if (caratteri <= 1)
        caratteri = 30;
    const int client = griglia.clientWidth();
    for (int c = c1; c <= c2; ++c) {
        int massima = 0;
        for (int r = r1; r <= r2; ++r)
            massima = std::max(massima, larghezzaCella(griglia, r, griglia.cell(c, r).left(caratteri), misura));
        griglia.setColWidth(c, std::max(1, massima) + 9);
    }
    const int somma = sommaLarghezze(griglia, c2);
    // Columns already filling the window stay as measured; this fit never narrows them.
    if (somma >= client)
        return;
    scalaColonne(griglia, c1, c2 - 1, double(client) / double(somma + (c2 - c1 + 1)));
    // Set last, from the widths the others really got after rounding.
    griglia.setColWidth(c2, client - sommaLarghezze(griglia, c2 - 1));
}

// ---- Look ----

bool AltezzaRigaValida() { return DirLavoro.AltezzaRighe >= 15 && DirLavoro.AltezzaRighe <= 50; }

void StileGriglia(StringGrid& griglia)
{
    // A setting outside its range leaves the grid's own height or font as it is. The accepted
    // increases of 1 to 19 give sizes 9 to 27.
    if (AltezzaRigaValida())
        griglia.setDefaultRowHeight(int(DirLavoro.AltezzaRighe));
    if (DirLavoro.AumentoCarattere >= 1 && DirLavoro.AumentoCarattere <= 19)
        griglia.setFont(QStringLiteral("Arial"), 8 + int(DirLavoro.AumentoCarattere));
}

int ColoreRigaAlterna(int riga, int colore) { return riga % 2 != 0 ? 16777215 : colore; }

int ColoreTestoColonna(int colonna) { return colonna == 1 ? 255 : colonna == 2 ? 128 : 0; }

rAspettoCella AspettoCella(const StringGrid& griglia, int colonna, int riga, int colonneFisse, int coloreTesto,
                           int coloreSfondo, const QRect& cella, bool aDestra, bool centrato, int larghezzaTesto,
                           int altezzaTesto)
{
    rAspettoCella a;
    a.ColoreTesto = coloreTesto;
    if (colonneFisse < 0)
        colonneFisse = griglia.fixedCols();
    // Tested before the active row, so fixed cells keep their look even in the current row.
    a.Fissa = riga < griglia.fixedRows() || colonna < colonneFisse;
    if (a.Fissa) {
        a.Sfondo = int(DirLavoro.ColoreCelleFisse);
        a.Neretto = DirLavoro.IntestazioniNeretto;
    } else if (riga == griglia.row()) {
        // The order of the tests is the order of precedence: active cell, highlighting switched
        // off, the background 10790143, which is lightened instead of being covered, then the
        // active row colour.
        if (colonna == griglia.col())
            a.Sfondo = int(DirLavoro.ColoreCellaAttiva);
        else if (!DirLavoro.EvidenziaRigaAttiva)
            a.Sfondo = coloreSfondo;
        else if (coloreSfondo == 10790143)
            a.Sfondo = SchiarisciColore(coloreSfondo, 15);
        else
            a.Sfondo = int(DirLavoro.ColoreRigaAttiva);
    } else {
        a.Sfondo = coloreSfondo;
    }
    const int sinistra = cella.x();
    const int destra = cella.x() + cella.width();
    a.X = sinistra + int(DirLavoro.MargineTestoSx) + 2;
    // Text wider than the cell stays at the left margin whatever the alignment, so its beginning
    // remains visible. In a cell at 100, 80 wide, a centred text of 30 starts at 125.
    if (larghezzaTesto <= cella.width()) {
        if (aDestra)
            a.X = destra - larghezzaTesto - int(DirLavoro.MargineTestoDx) - 3;
        else if (centrato)
            a.X = sinistra + (cella.width() - larghezzaTesto) / 2;
    }
    // Text taller than the cell starts at its top edge instead of above it.
    a.Y = cella.y() + std::max(0, (cella.height() - altezzaTesto) / 2);
    return a;
}

// ---- Printing ----

namespace {
void stampa(const StringGrid& griglia, const QString& titolo, const QString& note, const InsiemeColonne& i1,
            const InsiemeColonne& i2, const InsiemeColonne& i3, bool flag, int colonnaChiave, int slot,
            QString& opzioniBarre, QString& opzioniPannelli, int ultimaColonna)
{
    // Without an installed print function the stored options stay untouched.
    if (!StampaGriglia)
        return;
    // Each working mode keeps its own column options; the reference lets the same lines read and
    // update the right one.
    QString& opzioni = ModoBarre ? opzioniBarre : opzioniPannelli;
    QString colonne = opzioni;
    StampaGriglia(griglia, slot, note, titolo, colonne, flag, i1, i2, i3, 0, UltimaRigaUsata(griglia, colonnaChiave),
                  0, ultimaColonna);
    // The print function gets a copy of the options, and whatever it leaves there is stored for
    // the next time.
    opzioni = colonne;
}
} // namespace

void StampaGrigliaModo(const StringGrid& griglia, const QString& titolo, const QString& note,
                       const InsiemeColonne& insieme1, const InsiemeColonne& insieme2,
                       const InsiemeColonne& insieme3, bool flag, int colonnaChiave, int slot,
                       QString& opzioniBarre, QString& opzioniPannelli)
{
    stampa(griglia, titolo, note, insieme1, insieme2, insieme3, flag, colonnaChiave, slot, opzioniBarre,
           opzioniPannelli, griglia.lastCol());
}

void StampaGrigliaModo2(const StringGrid& griglia, const QString& titolo, const QString& note,
                        const InsiemeColonne& insieme1, const InsiemeColonne& insieme2,
                        const InsiemeColonne& insieme3, bool flag, int colonnaChiave, int slot,
                        QString& opzioniBarre, QString& opzioniPannelli, int ultimaColonna)
{
    stampa(griglia, titolo, note, insieme1, insieme2, insieme3, flag, colonnaChiave, slot, opzioniBarre,
           opzioniPannelli, ultimaColonna);
}

// ---- Busy cursor ----

CursoreClessidra::CursoreClessidra()
{
    // The cursor lasts as long as the object, so the destructor ends it on every way out of the
    // function, early returns included.
    if (CursoreOccupato)
        CursoreOccupato(true);
}

CursoreClessidra::~CursoreClessidra()
{
    if (CursoreOccupato)
        CursoreOccupato(false);
}

// ---- Small helpers ----

QString NoteCommessaRighe()
{
    if (!Parametri.StampaAnnotazioni)
        return {};
    QStringList righe;
    QString resto = IntestazioneCommessa.Annotazioni;
    // Each turn takes one field from the front of the remainder; the limit of 1001 lines bounds
    // the loop for very long notes.
    while (!resto.isEmpty() && righe.size() < 1001)
        righe << EstraiCampo(resto);
    return righe.join(QStringLiteral("\r\n"));
}

QString TestoRadioGroup(const QString& didascalia, const QStringList& voci)
{
    QString t = didascalia;
    // Items of 3 characters or fewer are left out of the text.
    for (const QString& v : voci)
        if (v.size() > 3)
            t += QStringLiteral(" > ") + v;
    return t;
}

std::vector<bool> SpunteDaTesto(const QString& testo, int voci)
{
    // Starts with all boxes off, so a text shorter than the list leaves the remaining ones off and
    // surplus characters are ignored. A negative count gives an empty vector.
    std::vector<bool> s(size_t(std::max(0, voci)), false);
    for (int i = 0; i < voci && i < testo.size(); ++i)
        s[size_t(i)] = EVero(testo.mid(i, 1));
    return s;
}

std::vector<bool> SpunteDaTestoSN(const QString& testo, int voci)
{
    // An empty text means nothing was stored yet and turns every box on; SpunteDaTesto would turn
    // them all off.
    return testo.isEmpty() ? std::vector<bool>(size_t(std::max(0, voci)), true) : SpunteDaTesto(testo, voci);
}

QString TestoSpunte(const std::vector<bool>& spunte)
{
    QString t;
    // Writes the boxes in order, in the form SpunteDaTesto reads back by position.
    for (bool s : spunte)
        t += s ? LetteraSi() : QStringLiteral("N");
    return t;
}

void CopiaGriglia(const StringGrid& sorgente, StringGrid& destinazione)
{
    StringGrid::Batch batch(destinazione);
    // The size is set first so that every target cell exists. Headings and column 0 are copied
    // too, but the texts pass through Pulisci, so the copy may differ from the source in
    // surrounding blanks.
    destinazione.setColCount(sorgente.colCount());
    destinazione.setRowCount(sorgente.rowCount());
    for (int r = 0; r < sorgente.rowCount(); ++r)
        for (int c = 0; c < sorgente.colCount(); ++c)
            destinazione.setCell(c, r, Pulisci(sorgente.cell(c, r)));
}

} // namespace bralvo
