// The shared operations on string grids: used rows, row operations (clear,
// compact, merge, insert, delete, reverse, renumber), sorting by a column,
// the bulk column edit and the phrase search, clipboard paste and copy,
// automatic column widths, the look of a grid and of one cell, printing
// through the report printer and the small helpers for check lists.
//
// Everything works on the grid data alone. What needs the platform (the
// clipboard, text measuring, the busy cursor, the report printer) comes in
// through hooks the user interface installs, so these rules run and are
// tested without windows.
//
// Row 0 is the header row; column 0 holds the row number in the stock and
// order tables, and a row whose column-0 text begins with "*" is inactive. A
// cell is blank when nothing but characters up to code 32 is left in it.
#pragma once

#include "foundation/string_grid.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bralvo {

// ---- Program-wide values ----

// The last phrase searched by RicercaFrase, upper case; empty at start.
extern QString FraseRicerca;
// Raised by EliminaRiga whenever it blanks a row; callers reset it before a
// series of deletions and compact the grid when it is set afterwards.
extern bool RigaSvuotata;

// Column numbers of the materials grid for the working mode (columns 0 to 4
// are the same in both modes: row number, code, description, quantity, first
// size), set before every load of the table (ImpostaColonneMateriali).
struct rColonneMateriali {
    int Misura2 = 5;        // second size (linear mode: the first-size column 4)
    int Prezzo = 6;
    int Rotazione = 7;      // linear mode: the price column, never used as rotation
    int Prezzo2 = 8;
    int UM2 = 9;            // second unit of measure
    int Fattore = 10;       // conversion factor
    int Note = 11;
    int Priorita = 12;
    int LimitiResto = 13;   // remnant limits ("L H" / "L min")
    int Colore = 14;        // colour or grain mark ("C/V" / "C")
    int NumeroColonne = 15;
};
extern rColonneMateriali ColonneMateriali;
void ImpostaColonneMateriali(bool barre);
// Columns of the materials grid that hold numbers.
bool ColonnaNumericaMateriali(int colonna);

// ---- Used rows ----

int UltimaRigaUsata(const StringGrid& griglia, int colonna);
int UltimaRigaUsata3(const StringGrid& griglia);
int UltimaRigaUsataDue(const StringGrid& griglia, int colonnaA, int colonnaB);
// The last used row of the column that is not inactive; 0 when none.
int UltimaRigaValida(const StringGrid& griglia, int colonna);
// Every cell from column 1 to the last is blank.
bool RigaVuota(const StringGrid& griglia, int riga);
bool RigaVuotaColonne(const StringGrid& griglia, int riga, int primaColonna, int ultimaColonna);
// Rows 1 to min(row count, n) - 1 are all blank.
bool PrimeRigheVuote(const StringGrid& griglia, int n);
// Some row from 1 has a colour in the order grid's colour column.
bool CiSonoColori(const StringGrid& griglia);

// ---- Row operations ----

// Empties every cell from the row and column to the end; row 1 becomes current.
void AzzeraCelle(StringGrid& griglia, int primaRiga, int primaColonna);
void AzzeraGriglia(StringGrid& griglia, int primaColonna);
// Moves every non-blank row up over the blank ones, keeping their order. Each
// row's inactive mark moves with it; column 0 is then renumbered keeping the
// marks.
void CompattaGriglia(StringGrid& griglia);
// Swaps rows i and L - i + 1 (L the last used row of column 0), all columns.
void InvertiRighe(StringGrid& griglia);
// Writes the row number into column 0 from row 1: of every row (`tutte`), or
// of the active rows only (inactive rows keep their text).
void NumeraRighe(StringGrid& griglia, bool tutte);
// Writes the row number into every blank column-0 cell from row 1.
void NumeraRigheVuote(StringGrid& griglia);
// Column 0 of rows from `primaRiga` to the end becomes the row number, with
// "*" in front for the rows that were inactive.
void NumeraRigheConMarca(StringGrid& griglia, int primaRiga);
// With `sposta` and 0 < row < last row: rows below move up by one (columns
// from `primaColonna`) and the last row is blanked; otherwise, or on the last
// row, that row only is blanked. `ultimaRiga` 0 or less: the grid's last row.
void EliminaRiga(StringGrid& griglia, int primaColonna, int riga, int ultimaRiga, bool sposta);
// Inserts a blank row at `riga` (above 0): the rows below move down with
// their inactive marks and column 0 is renumbered from the row on. A grid
// whose last row is used grows, so no row is lost.
void InserisciRiga(StringGrid& griglia, int riga);
// Merges rows equal in every column from 1 except the quantity column: the
// first keeps the sum of the quantities, the others are emptied (not moved).
void UnisciRigheUguali(StringGrid& griglia, int colonnaQuantita, int colonnaChiave);
void MaiuscoloRighe(StringGrid& griglia, int colonna, int n);
void MaiuscoloColonna(StringGrid& griglia, int colonna);
// Re-formats quantities (code 1) and sizes (length format code); the second
// size only in rectangular mode.
void FormattaColonne(StringGrid& griglia, int colonnaQuantita, int colonnaMisura1, int colonnaMisura2);

// Stable sort of the rows from `primaRiga` to the last used row of the key
// column by the sort column; rows are swapped from `primaColonnaSpostata` on.
void OrdinaGriglia(StringGrid& griglia, int colonnaOrdine, int primaColonnaSpostata, int primaRiga,
                   int colonnaChiave, bool numerico, bool crescente);

// ---- Bulk column edit and phrase search ----

struct rSceltaModificaColonna;
// Column class (1 text, 2 numeric) the bulk-edit window is opened with.
int ClasseColonnaModifica(const StringGrid& griglia, int colonna);
// "Modifica da .. a" compares texts (true) or numbers in this column.
bool ColonnaTestoDaA(const StringGrid& griglia, int colonna);
// Applies a confirmed choice to a column over its row range; the numbers are
// rounded and formatted with `codice`. Messages as the edit requires.
void ApplicaModificaColonna(StringGrid& griglia, int colonna, const rSceltaModificaColonna& scelta, int codice);
// Runs the bulk-edit window on the current column and applies the choice:
// true when the window was confirmed.
bool ModificaRapida(StringGrid& griglia, int codice);
// Searches FraseRicerca (asked anew with `nuova` or when blank) from row 1,
// or after the current row; the match becomes the current cell. Not found:
// column 1 of the row after the last used row of column 3 becomes current.
bool RicercaFrase(StringGrid& griglia, bool nuova);

// ---- Clipboard (as text) ----

// The platform's clipboard; the user interface installs them. Without them
// the clipboard reads as empty and writing does nothing.
extern std::function<QString()> LeggiAppunti;
extern std::function<void(const QString&)> ScriviAppunti;

// The text split into lines at line breaks; a final empty line is not counted.
QStringList RigheAppunti(const QString& testo);
// Tab-separated fields of the first line; 0 without lines or beyond 99999.
int CampiPrimaRigaTesto(const QString& testo);
int CampiPrimaRiga();
// True when some line holds more than blanks and tabs: a text of line
// breaks only (an empty cell copied from a sheet, say) brings no row.
bool TestoConRighe(const QStringList& righe);
// The rows a paste filled, `Righe` of them from row `Prima`. Nothing pasted
// (no text, or no line with text, or a first line too wide to read) leaves
// the grid as it was, and what follows a paste should not run then.
struct rIncollo {
    int Prima = 0;
    int Righe = 0;
    explicit operator bool() const { return Righe > 0; }
};
rIncollo IncollaTestoInGriglia(StringGrid& griglia, const QString& testo, bool aggiungi);
rIncollo IncollaInGriglia(StringGrid& griglia, bool aggiungi);
rIncollo IncollaTestoColonna(StringGrid& griglia, const QString& testo, int primaRiga, int colonna);
rIncollo IncollaColonna(StringGrid& griglia, int primaRiga, int colonna);
// The text copied from the grid: a column is included when `tutte` or when
// its item in `spunte` exists and is checked. Number modes 1 and 2 clean the
// numeric columns (blanks and "." dropped; mode 2 then turns "," into ".").
QString TestoGrigliaPerAppunti(const StringGrid& griglia, const std::vector<bool>& spunte, int modoNumeri,
                               bool tutte);
// Puts that text on the clipboard and says so.
void CopiaGrigliaInAppunti(const StringGrid& griglia, const std::vector<bool>& spunte, int modoNumeri, bool tutte);
// Every column, number mode 2 with "Decimali con il punto", else 1.
void CopiaGrigliaPerFoglio(const StringGrid& griglia);

// ---- Column widths ----

// Width in pixels of a text in the grid's font. The user interface installs
// one over the grid's font; the default counts 7 pixels per character.
using MisuraTesto = std::function<int(const StringGrid& griglia, const QString& testo)>;
extern MisuraTesto MisuraTestoGriglia;
// The same for the headings (the fixed rows), drawn in bold when the table
// settings ask for it; when empty, headings are measured as other cells.
extern MisuraTesto MisuraIntestazioneGriglia;

// Fits the widths of the columns to their contents and to the client width;
// `misura` empty: MisuraTestoGriglia. Columns that together are wider than
// the client width keep the widths their texts ask for and the table
// scrolls, so that no heading or cell is cut (at a large interface scale a
// table's share of the window is often narrower than its texts), unless
// `testiInteri` is false, for a fit the user asks to see within the table
// whatever it cuts: the widest column is narrowed then.
void AdattaColonne(StringGrid& griglia, int primaColonna, int ultimaColonna, int primaRiga, int ultimaRiga,
                   int colonnaEstesa, int caratteri, bool estendi, const MisuraTesto& misura = {},
                   bool testiInteri = true);
void AdattaTutteColonne(StringGrid& griglia, const MisuraTesto& misura = {});
// Simpler fit: the last column takes the rest of the client width.
void AdattaColonneSemplici(StringGrid& griglia, int primaColonna, int ultimaColonna, int primaRiga,
                           int ultimaRiga, int caratteri, const MisuraTesto& misura = {});

// ---- Look ----

// Row height, font and fixed-cell look from the table display settings.
void StileGriglia(StringGrid& griglia);
// The row-height setting lies in 15 to 50.
bool AltezzaRigaValida();
// Colours are system colour values (red in the low byte).
int ColoreRigaAlterna(int riga, int colore);
int ColoreTestoColonna(int colonna);

// What the owner of a grid says about one of its cells before it is drawn:
// text and background colour (system colour values) and alignment.
struct rStileCella {
    int ColoreTesto = 0;          // black
    int ColoreSfondo = 16777215;  // white
    bool ADestra = false;
    bool Centrato = false;
    bool Neretto = false;         // bold text in a scrolling cell too
};
using StileCella = std::function<rStileCella(const StringGrid& griglia, int colonna, int riga)>;

// How one cell is drawn: its fill, text colour, boldness and text position.
struct rAspettoCella {
    int Sfondo = 0;
    int ColoreTesto = 0;
    bool Neretto = false;
    bool Fissa = false;
    int X = 0;   // top-left of the text
    int Y = 0;
};
// `colonneFisse` negative: the grid's own fixed columns. The text size is
// measured by the caller.
rAspettoCella AspettoCella(const StringGrid& griglia, int colonna, int riga, int colonneFisse, int coloreTesto,
                           int coloreSfondo, const QRect& cella, bool aDestra, bool centrato, int larghezzaTesto,
                           int altezzaTesto);

// ---- Printing through the report printer ----

// A set of columns of the report printer.
using InsiemeColonne = QList<int>;
// The report printer's grid print (report slot, header notes, title,
// printed-column flags in and out, flag, three column sets, first and last
// row, first and last column). Installed by the printer; empty: nothing.
using StampaGrigliaFn =
    std::function<void(const StringGrid& griglia, int slot, const QString& note, const QString& titolo,
                       QString& colonne, bool flag, const InsiemeColonne& insieme1, const InsiemeColonne& insieme2,
                       const InsiemeColonne& insieme3, int primaRiga, int ultimaRiga, int primaColonna,
                       int ultimaColonna)>;
extern StampaGrigliaFn StampaGriglia;
// Prints rows 0 to the last used row of the key column with the print
// options of the working mode, which take back what the printer hands back.
void StampaGrigliaModo(const StringGrid& griglia, const QString& titolo, const QString& note,
                       const InsiemeColonne& insieme1, const InsiemeColonne& insieme2,
                       const InsiemeColonne& insieme3, bool flag, int colonnaChiave, int slot,
                       QString& opzioniBarre, QString& opzioniPannelli);
void StampaGrigliaModo2(const StringGrid& griglia, const QString& titolo, const QString& note,
                        const InsiemeColonne& insieme1, const InsiemeColonne& insieme2,
                        const InsiemeColonne& insieme3, bool flag, int colonnaChiave, int slot,
                        QString& opzioniBarre, QString& opzioniPannelli, int ultimaColonna);

// ---- Busy cursor ----

// Shows (true) or restores (false) the busy cursor; installed by the user
// interface.
extern std::function<void(bool)> CursoreOccupato;
// The busy cursor for the life of the object, restored also on failure.
class CursoreClessidra {
public:
    CursoreClessidra();
    ~CursoreClessidra();
    CursoreClessidra(const CursoreClessidra&) = delete;
    CursoreClessidra& operator=(const CursoreClessidra&) = delete;
};

// ---- Small helpers ----

// The job notes on lines of their own (at most 1001); empty when the job
// caption leaves the notes out.
QString NoteCommessaRighe();
// A caption followed, for every item longer than three characters, by " > "
// and the item.
QString TestoRadioGroup(const QString& didascalia, const QStringList& voci);
// Item i is checked when character i of the text reads as yes; missing
// characters leave items unchecked (ImpostaSpunteSN: an empty text checks all).
std::vector<bool> SpunteDaTesto(const QString& testo, int voci);
std::vector<bool> SpunteDaTestoSN(const QString& testo, int voci);
// One character per item: the yes letter when checked, "N" when not.
QString TestoSpunte(const std::vector<bool>& spunte);

// The target gets the source's size and every cell trimmed of characters up
// to code 32.
void CopiaGriglia(const StringGrid& sorgente, StringGrid& destinazione);

} // namespace bralvo
