// Where Enter and Tab take the cursor in the stock and order tables. Enter
// walks a row's data columns and wraps to the first data column of the next
// row (the stock table after its last size column, the order table after the
// column before its colour column); on the last row the cursor stays. Tab on
// the order table's column before the colour column goes to the next row's
// first data column.
#pragma once

#include "foundation/grid_edit.h"

namespace bralvo {

// The cell Enter leads to from (col, row) in a grid of `righe` rows; the
// same cell on the last row.
rCella InvioPannelli(int col, int row, int righe, bool lineare);
rCella InvioCommessa(int col, int row, int colonne, int righe);
// The cell Tab leads to in the order table; NessunaCella where the grid's
// own Tab step applies.
rCella TabulazioneCommessa(int col, int row, int colonne, int righe);

} // namespace bralvo
