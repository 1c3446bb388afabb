// The "Tagli" and "Totali" pages of the main window: the plan navigation with
// its position label, the plan table with its selectors, the drawing option
// boxes, the totals table with its type, material, grouping and stock
// choices, the summary labels and the list of improving optimisations. The
// widgets (mainwindow/ui/result_pages.h) show what rRisultati
// (mainwindow/result_tables.h) and the plan position hold; the functions
// below hand the user's choices to the logic and show its result, caption
// the frames of both result tables, keep the drawing boxes in the settings,
// show the boxes that depend on others and ask the drawing to follow.
#pragma once

#include "mainwindow/ui/result_pages.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace bralvo {

// Builds both pages into the window's Tagli and Totali tabs.
void CreaVistaRisultati(TForm1& f);

// The plan table: a negative type keeps the selected one.
void AggiornaSchedaTagli(TForm1& f, bool ridisegna, int64_t tipo);
// The totals table with the material item (-1: the one chosen) and the type
// (-1: the one selected), the summary labels and the previous percentage.
void RiempiTabellaTotali(TForm1& f, int64_t voceMateriale, int64_t tipo);
// Shows the plan at a position: navigation state and enabling, the table
// once the page was shown, the caption and area lines.
void VisualizzaPianoDiTaglio(TForm1& f, bool forza, int64_t posizione);
// The results header and the improvements list.
// Shows the list of improvements of the run or the plan (empty: cleared).
void MostraMiglioramenti(VistaRisultati& v, const QStringList& elenco);
void IntestazioneRisultati(TForm1& f);
// The commands that bring results back shown, with their hint and caption,
// for the totals type shown (RegoleRiportoTotali).
void ApplicaRiportoTotali(TForm1& f);
// On a resize with the Totali tab visible: the material list shows only
// with three items or more in a box at least 30 pixels high.
void AdattaElencoMateriali(TForm1& f);
// The material list of the totals page, all materials chosen.
void ElencoMaterialiRisultati(TForm1& f);
// Every widget of both pages from the state.
void MostraStatoRisultati(TForm1& f);

// The hints of the plan table's print and save commands and the captions of
// both "Salva come" items, for the type the plan table shows.
void AggiornaSuggerimentiTabella(TForm1& f);
// A click on "k/n": the position typed, rounded and kept within the plans,
// shown (forced).
void Label3Click(TForm1& f);
// Prints the plan table through the grid printer (report slot 5).
void StampaTabellaTagli(TForm1& f);
// Prints the totals table through the grid printer: report slot 6 with the
// totals line as notes, or slot 7 with the summary as notes.
void StampaTabellaTotali(TForm1& f, bool riepilogo);
// Labels of the produced pieces of the plan shown, one row a piece: the
// plan table is filled with them for the label window, then shows again
// the type and grouping it showed.
void EtichettePianoCorrente(TForm1& f);
// Labels for the remnants (type 0) or the produced pieces (type 1) of the
// material shown in the totals page: the totals table is filled ungrouped
// with the type (remnants only), handed to the label window, then shown as
// it was.
void EtichetteRisultati(TForm1& f, int64_t tipo);
// The remaining stock of all materials back to the materials table (asking
// first with " Si, con conferma"). The totals table keeps what it shows.
void AggiornaRimanenzeMateriali(TForm1& f);
// "Riepilogo": the summary of the cutting plans with the summary text of the
// material shown.
void StampaRiepilogo(TForm1& f);
// "Stampa" of the summary box.
void StampaRiepilogoTotali(TForm1& f);

// While false, programmatic changes of the drawing option boxes fire no
// command.
extern bool EventiOpzioni;
// The frames of both result tables: the type each shows and the job label.
void DidascalieGruppiRisultati(TForm1& f);
// The frames, and the hints and captions of the totals-table commands that
// name the type it shows; run whenever the totals table is filled.
void DidascalieTabellaTotali(TForm1& f);
// Clears the previous run's percentage.
void AzzeraPercentualePrecedente(TForm1& f);
// The drawing area with the piece table shown.
void ModoDisegnoNormale(TForm1& f);
// The view boxes of the plan table and the caption of its first type.
void SelettoreRisultatiSingoli(TForm1& f);
// The material list of the totals page.
void RiempiSelettoreMateriali(TForm1& f);
// Shows the plan at position `n`, forced.
void MostraPiano(TForm1& f, int64_t n);
// The results header, the totals table and the summary labels.
void MostraTotaliRisultati(TForm1& f);
// Back to no plan: zoom, position, tables, labels.
void AzzeraVistaPiano(TForm1& f);
// Drawing option boxes from the settings, and back.
void OpzioniDisegnoDaImpostazioni(TForm1& f);
void OpzioniDisegnoInImpostazioni(TForm1& f);
// The boxes that depend on others: "N." is shown while the cut numbering is
// on and "Tagli" is ticked, and the drawing shows cut numbers while "N." is
// shown and ticked (NumeriTagliVisibili); "Scritte" is shown while "Pezzi",
// "Resti" or "Tagli" is ticked, "Colori" while "Pezzi" is ticked or "N." is
// shown. The plan table's cut colours follow "N." and "Colori".
void AggiornaOpzioniDisegnoTagli(TForm1& f);
// The same (AggiornaOpzioniDisegnoTagli).
void AggiornaOpzioniDisegno(TForm1& f);
// The drawing of the Tagli page redrawn once the event loop is back
// (plan_view_glue.h); a plan shown whose table reads as the one before still
// gets its drawing.
void RidisegnaPianoTagliPoi(TForm1& f);

} // namespace bralvo
