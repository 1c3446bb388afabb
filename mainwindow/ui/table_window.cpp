// The main window's side of its stock and order tables (see table_window.h).
#include "mainwindow/ui/table_window.h"

#include "mainwindow/table_columns.h"
#include "mainwindow/table_commands.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/table_view.h"

#include "foundation/grid_ops.h"
#include "foundation/settings_files.h"

namespace bralvo {

// Passes the main window's table actions on to the rules that work on f.Tabelle, and clears or
// queries the form's two grids directly. Only the two stock searches also refresh the Dati page
// from here, once the search has returned.
void SvuotaTabelle(TForm1& f)
{
    for (StringGrid* g : {&f.StringGrid_pan, &f.StringGrid_ord}) {
        AzzeraGriglia(*g, 1);
        NumeraRighe(*g, true);
    }
}

bool TabellaConQuantita(TForm1& f, bool pannelli)
{
    // Row 0 holds the titles, so a last used row of 3 gives true and 0 gives false.
    return UltimaRigaUsata3(pannelli ? f.StringGrid_pan : f.StringGrid_ord) > 0;
}

void CercaPannelliDisponibili(TForm1& f)
{
    // The argument type selects the overload that takes the tables, so this is not a recursive
    // call.
    CercaPannelliDisponibili(f.Tabelle);
    // The search runs even while the page does not exist; only the refresh is skipped.
    if (f.VistaDati)
        f.VistaDati->Aggiorna();
}

void RicercaPannelliDisponibili(TForm1& f)
{
    RicercaPannelliDisponibili(f.Tabelle);
    if (f.VistaDati)
        f.VistaDati->Aggiorna();
}

void AggiornaRiepiloghiTabelle(TForm1& f) { AggiornaTabelleDati(f.Tabelle); }

void PreparaTabelle(TForm1& f)
{
    DidascalieComandiCommessa(f.Tabelle);
    StileTutteGriglie(f.Tabelle);
    LeggiLarghezzeTabelle(f.Tabelle);
}

void ImpostaTabelle(TForm1& f) { ConfiguraGriglie(f.Tabelle, true); }

void ImpostaColonnaRiferimento(TForm1& f) { TitoloRiferimento(f.Tabelle); }

void LarghezzeFotoInUltimo(TForm1& f)
{
    // ApplicaParametriInterfaccia makes this copy just before DimensionaFoto, which sizes the
    // panels from the stored widths; the reverse order would size them from the previous values.
    Ultimo.LarghezzaFotoPannelli = f.Tabelle.Pan.LarghezzaFoto;
    Ultimo.LarghezzaFotoCommessa = f.Tabelle.Ord.LarghezzaFoto;
}

} // namespace bralvo
