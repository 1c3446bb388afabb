// The label data table: a copy of one of the main window's result tables
// with a row-number column, the note split into four columns and a column of
// picture names, its untouched copy that every grouping starts from, the two
// groupings of equal rows, and the piece counts shown under it. The label
// window binds its "Dati" grid to it; the label renderer and the print run
// read it.
#pragma once

#include "foundation/string_grid.h"

#include <QString>

#include <cstdint>

namespace bralvo {

// Columns the renderer reads: 2 reference, 3 material, 4 quantity, 5 and 6
// sizes; the first note column and "Immagine 4" depend on the source table.
constexpr int ColonnaRiferimentoEtichette = 2;
constexpr int ColonnaMaterialeEtichette = 3;
constexpr int ColonnaPezziEtichette = 4;
constexpr int ColonnaMisura1Etichette = 5;
constexpr int ColonnaMisura2Etichette = 6;

struct rDatiEtichette {
    StringGrid Tabella{5, 1};   // what the labels print, as edited and grouped
    StringGrid Iniziale{5, 1};  // as built from the main window's table
    bool Raggruppata = false;
    int64_t PezziTotali = 0;    // sum of the quantities
    int64_t PezziDistinti = 0;  // rows with a quantity
    int ColonnaNote = 0;        // the first of the four note columns

    int colonnaImmagine4() const { return Tabella.lastCol(); }
};

extern rDatiEtichette DatiEtichette;

// Builds the table from a main-window table of C columns: C + 5 columns, the
// rows up to the last one whose column 3 is not blank, the last column split
// at "##" into four headed with its header and "-1" to "-4", an empty column
// "Immagine 4"; keeps the untouched copy, clears the grouping, counts.
void CaricaDatiEtichette(const StringGrid& tabella);
// Restores the table from the untouched copy, then sums the quantity of
// every later row with equal sizes (the second only in panel mode) and
// material into the first one, leaving the later ones with an empty quantity.
void RaggruppaMisureUguali();
// The same with equal codes (column 1) and material.
void RaggruppaCodiciUguali();
// Recounts PezziTotali and PezziDistinti.
void ContaPezziEtichette();
// "Totale Pezzi " + total + " - Distinti " + count, translated.
QString TestoTotaliEtichette();

} // namespace bralvo
