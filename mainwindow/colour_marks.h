// The colour and grain marks of the order rows: each row's colour cell holds
// the decimal text of a palette entry (1 to 14 colours, 15 horizontal grain,
// 16 vertical grain) or nothing. The functions work on the order grid alone
// and say what the window does after them: lay the order's columns out again
// (the colour column may appear or vanish) and tick the drawing option
// "Colori".
#pragma once

#include "foundation/string_grid.h"

#include <QString>

namespace bralvo {

struct rEsitoColori {
    bool Ridisponi = false;    // the order's columns are laid out again
    bool SpuntaColori = false; // "Colori" is ticked
};

// The colour cell of the current row (row 1 or more) takes palette entry
// `indice` (0: none).
rEsitoColori ColoreRiga(StringGrid& commessa, int indice);
// Rows 1 to the last with a first size take the colours 1 to 14 in turn.
rEsitoColori ColoriCiclici(StringGrid& commessa);
// Every used row takes the colour text, or loses its mark.
rEsitoColori ColoreSuTutte(StringGrid& commessa, const QString& colore);
rEsitoColori TogliColori(StringGrid& commessa);
// Rows equal in `colonna` share a colour, 1 to 14 in order of first
// appearance among the rows with a quantity.
rEsitoColori DifferenziaColonna(StringGrid& commessa, int colonna);

} // namespace bralvo
