// The stock table ("Pannelli") and the order table ("Commessa") of the main
// window as plain data: what the window remembers of each table, the
// modified flags of both tables and of the plan, the check of a cell the
// user left, the totals line and the order summary, switching rows on and
// off, merging equal rows, rotating and deleting rows, and the captions and
// enabling of the table commands. The windows only show what is
// kept here (mainwindow/ui/table_view.h), so every rule is tested without them.
#pragma once

#include "cutting/reference_codes.h" // BordaturaAttiva, LunghezzaBordatura
#include "foundation/grid_edit.h"
#include "foundation/grid_ops.h" // rIncollo
#include "foundation/string_grid.h"
#include "foundation/working_mode.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace bralvo {

// ---- Program-wide values ----

// Totals of the order table's active rows, rewritten by every totals line of
// the order table. The banding per side is kept by side (LatoBordo).
struct rTotaliCommessa {
    int64_t Pezzi = 0;
    int64_t Area = 0;      // internal units squared
    int64_t Bordatura = 0; // banding length, internal units
    double Peso = 0;
    double Volume = 0;
    rTotaliBordi Bordi;    // per side length and count; PezziTotali: banded sides
};
extern rTotaliCommessa TotaliCommessa;
// The order's totals line as last computed, printed in the plan's page header.
extern QString TestoTotaliCommessa;
// Modified flags of the stock table, the order table and the plan: the save
// questions ask on them, a file written clears them.
extern bool PannelliModificati;
extern bool CommessaModificata;
extern bool PianoModificato;

// ---- What the window keeps of each table ----

enum TabellaDati { TabPannelli = 0, TabCommessa = 1, TabTagli = 2, TabTotali = 3 };

// A cell of a table (rCella of the grid search); (-1, -1) is none.
inline constexpr rCella NessunaCella{-1, -1};

// Captions, visibility and enabled state of the commands of one input table.
struct rComandiTabella {
    // The commands that need data: save, insert row, toggle, sort, print,
    // find, quick edit, rotate, merge... (and, for the order, the search of
    // available stock).
    bool Abilitati = false;
    // The activation submenus by material, reference (description) and
    // note, with their "Attiva solo" / "Attiva anche" captions. The
    // material one also enables the toggle button of the table.
    bool MenuMateriale = false;
    bool MenuRiferimento = false;
    bool MenuNote = false;
    QString SoloMateriale, AncheMateriale;
    QString SoloRiferimento, AncheRiferimento;
    QString SoloNote, AncheNote;
    // Order table: the choice of materials to optimise (row 1 has a material).
    bool SceltaMateriali = false;
    // Captions naming the current column; the descending sort says so, so
    // its item does not read as the ascending one beside it.
    QString Ordina, OrdinaDecrescente, ModificaRapida, IncollaColonna, Differenzia;
};

// The text of a table's side panel (column help or order summary).
struct rPannelloTesto {
    QString Testo;        // shown as plain text unless Ricco
    QString FileMostrato; // the file last shown in the panel
    bool Ricco = false;   // the panel loads FileMostrato as rich text
    QString Unita;        // added to the first line of a rich-text page
};

struct rStatoTabella {
    rCella Precedente{0, 0};     // the cell current when the current cell last changed
    bool InVerifica = false;     // the cell left is being checked
    rCella Trovata = NessunaCella; // the cell found by the last search
    QString MaterialeFoto;       // the material whose photo is shown
    QString FotoMostrata;        // the picture in the photo frame; empty: none
    bool FotoVisibile = false;   // the photo panel is shown (kept by the window)
    int LarghezzaFoto = 0;       // and its width
    // Values of the current row behind the activation submenus (trimmed).
    QString AttMateriale, AttRiferimento, AttNote;
    rPannelloTesto Pannello;
    QString Totali;              // the totals line under the table
    QString NomeFile;            // the file name shown above the table
    rComandiTabella Comandi;
};

// The tables of the main window: the two input tables and, once they exist,
// the two result tables, with what the window keeps of them.
struct rTabelleDati {
    StringGrid* Pannelli = nullptr; // StringGrid_pan
    StringGrid* Commessa = nullptr; // StringGrid_ord
    StringGrid* Tagli = nullptr;    // StringGrid_TgRis
    StringGrid* Totali = nullptr;   // StringGrid_RisTot
    rStatoTabella Pan, Ord;
    rCella TrovataTotali = NessunaCella;
    // Hints of the two sort buttons of the result totals table.
    QString SuggerimentoCrescente, SuggerimentoDecrescente;
    // The reference-code commands ("Bordatura") are shown and enabled.
    bool ComandiBordatura = false;
    // Plan result table: it lists the cuts of the plan, and the boxes "N."
    // (shown and ticked) and "Colori" are ticked.
    bool ElencoTagli = false;
    bool NumeriTagli = false;
    bool ColoriVisibili = false;
    // Told after anything shown beside the cells changed, so the window
    // shows it; may be empty.
    std::function<void()> Avvisa;
    // The window that picks the code of order row `riga` (the banded sides,
    // or the 45-degree ends in linear mode) and writes it into the row's
    // reference; true when the user confirmed. Set by the window that shows
    // the tables; while empty a double click on the reference changes nothing.
    std::function<bool(StringGrid& commessa, int riga)> CodiceRiferimento;

    StringGrid* Griglia(TabellaDati tabella) const;
    rStatoTabella& Stato(bool commessa) { return commessa ? Ord : Pan; }
};

// ---- Cell check ----

// The current cell of the table changed, or the table lost the focus: the
// remembered cell is checked when the current cell is another one, then the
// current cell is remembered.
void CambioCellaPannelli(rTabelleDati& t);
void CambioCellaCommessa(rTabelleDati& t);
// Checks and normalises a cell the user left ("+", default and inherited
// material, bar codes, upper-case material, numbers, rotation flag).
void ValidaCellaPannelli(rTabelleDati& t, int colonna, int riga);
void ValidaCellaCommessa(rTabelleDati& t, int colonna, int riga);

// ---- Totals and summary ----

// The totals line of a table whose columns 0 to 4 are the common ones; the
// order table (kind 2) also fills TotaliCommessa and, with banding, its
// banding totals. Unreadable numbers count 0 and are reported once.
void CalcolaTotaliGriglia(StringGrid& griglia, QString& testo);
// The weight and volume parts of a totals line, each rounded as the
// parameters say; a part that is zero is left out.
QString TestoPesoVolume(double peso, double volume);
void AggiornaTotaliPannelli(rTabelleDati& t);
void AggiornaTotaliCommessa(rTabelleDati& t);
// Totals and photos of both tables.
void AggiornaTabelleDati(rTabelleDati& t);
// The order summary into the order side panel and the file "TotaliOrd.rtf"
// of the data folder (plain text), when the field help is on and the panel
// does not show it already.
void RiepilogoCommessa(rTabelleDati& t);
QString FileRiepilogoCommessa();

// ---- Active and inactive rows ----

// Mode 0: only rows whose column-K cell is `valore` and whose quantity is not
// zero stay active; 1: every row inactive; 2: rows with a quantity active,
// the others inactive; 3: rows whose column-K cell is `valore` become active.
void AttivaRighe(StringGrid& griglia, const QString& valore, int modo, int colonna);
void AttivaRighePannelli(rTabelleDati& t, const QString& valore, int modo, int colonna);
void AttivaRigheCommessa(rTabelleDati& t, const QString& valore, int modo, int colonna);
// Toggles the current row when it has a material.
void InvertiAttivazioneRiga(StringGrid& griglia);
// The toggle command: toggles the current row, then the table's totals.
void AttivaDisattivaRiga(rTabelleDati& t, bool commessa);

// ---- Merge, rotation, deletion ----

// "Accorpa Pannelli uguali" / "Accorpa Pezzi uguali": materials upper-cased,
// numbers re-formatted, rows equal but for the quantity merged into the
// first, the table compacted. Only rows of the same active state are merged.
void AccorpaPannelliUguali(rTabelleDati& t);
void AccorpaPezziUguali(rTabelleDati& t);
// Swaps the two sizes of a row / of every row with a first size.
void RuotaRiga(StringGrid& griglia, int riga);
void RuotaTutteRighe(StringGrid& griglia);
// The rotate commands on the current row or the whole table; they mark the
// table modified.
void RuotaRigaCorrente(rTabelleDati& t, bool commessa);
void RuotaTutteRigheTabella(rTabelleDati& t, bool commessa);
// "Cancella riga": removes the current row, marks the table modified,
// re-activates the rows from there down, refreshes totals and photo.
void CancellaRiga(rTabelleDati& t, bool commessa);
void RiattivaRigheDopoCancella(StringGrid& griglia, int riga);

// ---- Paste ----

// "Incolla da appunti", "Incolla ed aggiungi da appunti" and "Incolla nella
// colonna" (the first field of each line into the current column from the
// current row) on an input table. The sizes that arrive read as typed ones
// once their cell is left; one that is no number stays as pasted, for the
// totals to report, with no box per cell. Nothing pasted: the table is as it
// was, and the caller leaves its flags and the stock alone.
enum class ModoIncolla { Sostituisci, Aggiungi, Colonna };
rIncollo IncollaInTabella(StringGrid& griglia, ModoIncolla modo);

// ---- Commands: captions and enabling ----

void MenuAttivazionePannelli(rTabelleDati& t);
void MenuAttivazioneCommessa(rTabelleDati& t);
void DidascalieComandiPannelli(rTabelleDati& t);
void DidascalieComandiCommessa(rTabelleDati& t);
void AbilitaComandiPannelli(rTabelleDati& t, bool attivi);
void AbilitaComandiCommessa(rTabelleDati& t, bool attivi);
void SuggerimentiOrdinaTotali(rTabelleDati& t);
// Remembers the found cell of the stock, order or result totals table and
// repaints the table when it changed; (-1, -1) forgets it.
void EvidenziaTrovato(rTabelleDati& t, TabellaDati tabella, int colonna, int riga);

// ---- Photos ----

// The photo of the current row's material, when the photo panel is shown
// and at least 60 pixels wide; reloaded only when the material changes.
void FotoMaterialePannelli(rTabelleDati& t);
void FotoMaterialeCommessa(rTabelleDati& t);

// The grid style of the display settings on the four tables.
void StileTutteGriglie(rTabelleDati& t);

} // namespace bralvo
