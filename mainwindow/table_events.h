// What the stock and order tables do on the events of their grids: a click
// (after every change of the current cell) and the loss of the focus. They
// join the rules of the tables (tables.h) with the help of the current
// column (table_columns.h), so that neither of those needs the other.
#pragma once

#include "mainwindow/tables.h"

namespace bralvo {

// A click in a table (after every change of its current cell): check of the
// cell left, help of the column, totals, captions, enabling, photo, repaint.
void StringGrid_panClick(rTabelleDati& t);
void StringGrid_ordClick(rTabelleDati& t);
// The table lost the focus: only the check of the cell left.
void StringGrid_panExit(rTabelleDati& t);
void StringGrid_ordExit(rTabelleDati& t);

} // namespace bralvo
