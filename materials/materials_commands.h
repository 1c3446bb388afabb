// The commands of the materials window as functions of the materials grid:
// the filter of the stock's materials, cell checks on leaving a cell, the
// rotation and grain marks, colour marks per material, priorities by price,
// copying a row's data to the other rows of its material, the search, the
// sort, the hand-back of the chosen rows and the window's height. The window
// only calls them, so every rule here is tested without a window.
#pragma once

#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace bralvo {

class rTabellaMateriali;

// ---- Display ----

// Keeps the used rows whose code, framed by "|", occurs in `filtro`, and of
// those only the first row of each code; the rest of the grid moves up.
// Nothing happens unless the filter is longer than 2 characters. True when a
// row was deleted (the grid no longer holds the whole table).
bool FiltraMateriali(StringGrid& griglia, const QString& filtro);
// Blanks the price and the second price of every row below the headings.
void NascondiPrezzi(StringGrid& griglia);
// Used rows with a price: "Assegna" needs at least two.
int RighePrezzate(const StringGrid& griglia);

// ---- Cells ----

// What Enter or Tab does to the cell it leaves (edit mode): "+" below row 1
// takes the cell above, the code (and in rectangular mode the rotation and
// the mark) trimmed and upper-cased, numbers reformatted with the column's
// format code, the price worked out again from the second price and factor.
void ConfermaCellaMateriali(rTabellaMateriali& tabella, int colonna, int riga);
// The cell Enter moves to: the next column up to the last entry column (the
// factor when every column is offered, else the description), then column 1
// of the next row; the cell itself on the grid's last row.
std::pair<int, int> CellaSuccessivaMateriali(const StringGrid& griglia, int colonna, int riga, bool tutti);

// ---- Rotation, grain and colour marks ----

struct rRotazioneVena {
    bool Rotazione = false;
    int Vena = 0; // 0 none, 1 vertical ("V"), 2 horizontal ("O")
};
rRotazioneVena LeggiRotazioneVena(const StringGrid& griglia, int riga);
// Writes both cells of the row: the yes letter or a blank, and "V", "O" or
// a blank (a colour number in the mark is replaced).
void ScriviRotazioneVena(StringGrid& griglia, int riga, const rRotazioneVena& valori);
// The mark of one row ("", "V", "O" or a colour number); nothing on row 0.
void ImpostaMarca(StringGrid& griglia, int riga, const QString& marca);
// "Togli C/V da tutti".
void TogliMarche(StringGrid& griglia);
// Every material its own colour 1 to 14, in order of first row, repeating
// after 14 materials.
void DifferenziaMateriali(StringGrid& griglia);

// ---- Priorities and copies between rows of a material ----

// Within every material the cheapest row gets 1, the next 2, ...; equal
// prices keep the row order.
void AssegnaPriorita(StringGrid& griglia);
// The row's cells from the price to the last column into every later used
// row of its code. Codes are never changed.
void CopiaDatiMateriale(StringGrid& griglia, int riga);
// The same from the first row of every material.
void CopiaDatiTuttiMateriali(StringGrid& griglia);

// ---- Search and sort ----

// The search of the window: the text in the codes, and when no code holds it
// in the descriptions (both compared upper-cased).
struct rRicercaMateriali {
    bool InCodici = true; // the column of the last search
    // From row 1: the row found, 0 when none. Sets the column searched.
    int Cerca(const StringGrid& griglia, const QString& testo);
    // From the row after `riga` in the column of the last search, without
    // wrapping: the row found, 0 when none.
    int Continua(const StringGrid& griglia, const QString& testo, int riga) const;
};
// Adds a text to a history kept sorted, once.
void AggiungiStoria(QStringList& storia, const QString& testo);

// Sorts the used rows by a column; numbers (priority included) by value.
// Column 0 keeps its numbers.
void OrdinaMateriali(StringGrid& griglia, int colonna, bool crescente);

// ---- Hand-back and window ----

// The thirteen selected-material texts: one "|"-closed field per row, the
// row `riga`, or with `tutti` every row with a code in grid order. In linear
// mode the rotation slot carries the price and the second size the length.
QStringList MaterialiSelezionati(const StringGrid& griglia, int riga, bool tutti);

// The window's height for the table's used rows: every row and three more,
// the notes pane and the frame, scaled when the scaling setting is above
// 100, at most 90 % of the screen and within 330 and the screen less 50.
int AltezzaFinestraMateriali(int ultimaRiga, int altezzaRiga, int altezzaNote, int scala, int altezzaSchermo);
// That height for this window, whose controls around the grid take `altro`
// pixels (the notes pane included) where the height counts the notes pane
// and 74: the grid keeps the room the height gives it, the window growing by
// the difference, at most to the screen less 50.
int AltezzaFinestraConGriglia(int altezzaFinestra, int altezzaNote, int altro, int altezzaSchermo);

} // namespace bralvo
