// What the stock and order tables do on the events of their grids (see
// table_events.h).
#include "mainwindow/table_events.h"

#include "mainwindow/table_columns.h"

namespace bralvo {

namespace {

// Runs the fixed chain of steps that follows a click in either input table, with the flag choosing
// the grid and the family of functions. The cell just left is checked before the totals, which
// therefore add up its normalised text.
void clic(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g)
        return;
    if (commessa) {
        CambioCellaCommessa(t);
        HelpColonnaCommessa(t, g->col());
        AggiornaTotaliCommessa(t);
        DidascalieComandiCommessa(t);
        FotoMaterialeCommessa(t);
    } else {
        CambioCellaPannelli(t);
        HelpColonnaPannelli(t, g->col());
        AggiornaTotaliPannelli(t);
        DidascalieComandiPannelli(t);
        FotoMaterialePannelli(t);
    }
    // The check may have rewritten cells other than the clicked one, so the whole grid is redrawn.
    g->repaint();
}

} // namespace

void StringGrid_panClick(rTabelleDati& t) { clic(t, false); }
void StringGrid_ordClick(rTabelleDati& t) { clic(t, true); }
void StringGrid_panExit(rTabelleDati& t) { CambioCellaPannelli(t); }
void StringGrid_ordExit(rTabelleDati& t) { CambioCellaCommessa(t); }

} // namespace bralvo
