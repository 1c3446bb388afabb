// The tools of the dictionary window: the saving and sorting of the
// dictionary file the window edits, and the tools over its three grids: the
// dictionary grid (the file's lines, CaricaDizionario), the personalisation
// grid (row number, Italian phrase, the phrase of the column being
// personalised) and the second dictionary grid read from another file to
// merge with the first.
// All of them are plain functions over StringGrid, so the window only wires
// buttons to them and every rule is tested without a window.
#pragma once

#include "foundation/grid_ops.h"
#include "foundation/string_grid.h"
#include "foundation/translation.h"

#include <QString>
#include <QStringList>

namespace bralvo {

class GeneratoreCasuale;

// ---- The dictionary file ----

// The last grid row whose Italian cell is not blank; 1 at least.
int UltimaRigaDizionario(const GrigliaDizionario& griglia);
// Writes the grid back to the Altri copy after a backup copy "Sv0".."Sv9"
// (the digit drawn from CasualeDizionario). Sorted: by Italian phrase
// (trimmed, upper case), and column 0 of the written rows is emptied. The
// tables DFT uses are not read again. A file that cannot be written shows the
// error box and keeps the old file whole; false then.
bool SalvaDizionario(GrigliaDizionario& griglia, bool ordinato);
// Sorts the lines of the file (case-insensitive) into the Altri copy, then
// reads the dictionary again, into the grid when one is given. A file that
// cannot be written shows the error box; false then.
bool OrdinaDizionarioSuDisco(GrigliaDizionario* griglia = nullptr);
// The generator of the backup slots of the dictionary saves; seeded from the
// clock, tests seed it.
GeneratoreCasuale& CasualeDizionario();


// ---- Pages ----

// Which pages of the dictionary window are shown, by the personalise flag
// of the entry and the maintenance mode.
struct rPagineInterprete {
    bool Lingua = false;
    bool Dizionario = false;
    bool Personalizza = false;
    bool Memo = false;
    bool Varie = false;
};
rPagineInterprete PagineInterprete(bool personalizza, bool manutenzione);

// "Riga " + row + " / " + the number of phrases loaded.
QString TestoRigaDizionario(int riga);

// How the window's grids draw a cell: centred in row 0 and column 0; navy
// text in column 1, maroon in column 2, black elsewhere; white and light grey
// alternate by row in the dictionary and personalisation grids, while the
// second grid shows its empty cells grey.
rStileCella StileCellaInterprete(const StringGrid& griglia, int colonna, int riga, bool secondaGriglia);

// ---- Personalisation ----

// The dictionary column the personalisation page edits: the current
// language's for English to German, "Personalizzata" (6) for Italian, the
// custom language and no language chosen, so the Italian phrases every lookup
// goes by are never edited there.
int ColonnaPersonalizzata(int lingua);

// The personalisation grid shows the dictionary grid's own rows: column 0 the
// row number, column 1 the Italian phrase, column 2 the edited column (row 0
// their headers). Every row is taken again from the dictionary grid.
void PreparaPersonalizza(const GrigliaDizionario& dizionario, StringGrid& personalizza, int lingua);
// Column 2 of every personalisation row back into the edited column of the
// same dictionary row.
void RiportaPersonalizza(const StringGrid& personalizza, GrigliaDizionario& dizionario, int lingua);

// Keeps the personalisation grid the dictionary grid's own rows while both
// live: an edit of column 2 goes at once into the dictionary row, and any
// change of the dictionary grid (a deleted, sorted or copied row) is shown at
// once on the personalisation page. So the page never writes a phrase into
// another phrase's row, whatever the maintenance pages did meanwhile.
class LegamePersonalizza final : public GridListener {
public:
    LegamePersonalizza(GrigliaDizionario& dizionario, StringGrid& personalizza);
    ~LegamePersonalizza() override;
    LegamePersonalizza(const LegamePersonalizza&) = delete;
    LegamePersonalizza& operator=(const LegamePersonalizza&) = delete;

    // Takes every row again (after the language or the whole grid changed).
    void Aggiorna();

private:
    class Ascolto;
    GrigliaDizionario& m_dizionario;
    StringGrid& m_personalizza;
    Ascolto* m_ascoltoDizionario;
    bool m_inCopia = false;

    void gridCellsChanged(int firstCol, int firstRow, int lastCol, int lastRow) override;
    void gridShapeChanged() override;
    void daDizionario(int primaRiga, int ultimaRiga);
};

// "Azzera": column 2 emptied from row 1. "Copy 1->2": column 1 into column 2
// from row 1.
void AzzeraPersonalizza(StringGrid& personalizza);
void CopiaSinistraDestra(StringGrid& personalizza);

// ---- Memo (bulk translation outside the program) ----

// The row range of the memo page: 1 to 99999.
struct rIntervalloMemo {
    int Da = 1;
    int A = 100;
    bool operator==(const rIntervalloMemo&) const = default;
};
constexpr int MassimoRigaMemo = 99999;
// The next range of the same width; the previous one. A range that would
// leave 1 to 99999 stays as it is (the previous of 1-100 is 1-100); one that
// would cross a bound is cut there.
rIntervalloMemo IntervalloSuccessivo(const rIntervalloMemo& r);
rIntervalloMemo IntervalloPrecedente(const rIntervalloMemo& r);
// The Italian phrases of personalisation rows "da" to "a", one per line
// (rows beyond the grid skipped).
QStringList ImportaMemo(const StringGrid& personalizza, const rIntervalloMemo& r);
// Line k of the text into column 2 of row "da" + k, for the rows up to "a"
// the grid has and while lines remain.
void EsportaMemo(StringGrid& personalizza, const rIntervalloMemo& r, const QStringList& righe);
// The line count shown in a memo frame: a final empty line is not counted.
int RigheMemo(const QString& testo);

// ---- Dictionary page ----

// "Cancella": the row deleted from column 1, the rows below moving up; column
// 0 keeps its numbers.
void CancellaRigaDizionario(GrigliaDizionario& dizionario, int riga);
// Column 1 into column 6 ("Personalizzata") for every row from 1.
void CopiaItalianoInPersonalizzata(GrigliaDizionario& dizionario);
// "Duplicati": deletes the later rows holding a phrase again, exactly (without
// asking) or by key (after the confirmation box; any answer but OK keeps the
// row and leaves that phrase's later duplicates for the next run). Shows
// "Eliminati N duplicati"; answers N.
int EliminaDuplicati(GrigliaDizionario& dizionario);

// ---- Second dictionary ("Varie") ----

// The default name of the second dictionary, in the Altri folder.
QString NomeDizionario2Predefinito();
// "Leggi Diz2": the second grid takes the dictionary grid's size and is
// emptied from row 1; the file (a bare name in the Altri folder) fills it,
// the first of equal phrases kept, at most 4200. Shows "Lette N righe" and
// answers N; -1 (nothing shown) when the file cannot be opened.
int LeggiDizionario2(StringGrid& dizionario2, const GrigliaDizionario& dizionario, const QString& nomeFile);
// "Merge 1 in 2": the translations of the dictionary grid into the second
// grid's rows of the same phrase (exact, else by key). Shows and answers the
// count.
int UnisciTraduzioni(const GrigliaDizionario& dizionario, StringGrid& dizionario2);
// "Merge 2 in 1": the second grid's phrases the dictionary grid lacks are
// added to it, with their translations, after its last used row up to row
// 4200 ("Superata capienza Dizionario" once it is full). Shows and answers
// the count added.
int AggiungiFrasiNuove(GrigliaDizionario& dizionario, const StringGrid& dizionario2);
// "Copy 2 in 1": the dictionary grid emptied from row 1 and filled with the
// second grid's rows that hold a phrase, packed from row 1. Shows and answers
// the count.
int CopiaDiz2InDiz(GrigliaDizionario& dizionario, const StringGrid& dizionario2);
// "DFT( Diz2 )": column 2 of every second-grid row with a phrase becomes its
// translation in the current language.
void TraduciDiz2(StringGrid& dizionario2);
// "Ordina Diz": the sort column 1 or less sorts the file
// (OrdinaDizionarioSuDisco, the grid read again); otherwise the grid's rows
// are sorted by that column, descending. False when the file could not be
// written.
bool OrdinaDizionario(GrigliaDizionario& dizionario, int colonna);
// The copy button of the row viewers: columns 2 to the last of the
// dictionary row into the same second-grid row.
void CopiaRigaInDiz2(const GrigliaDizionario& dizionario, StringGrid& dizionario2, int riga);

} // namespace bralvo
