// The pages of printed and PDF plans: the document a run draws into, the text
// block under each plan (header line, list of produced pieces, area shares,
// totals, barcode), page breaks and page numbers, several plans to a sheet,
// and the closing summary of pieces. The plan renderer draws a plan and then
// hands over to the page flow here; the run (print_run.h) opens the document,
// calls the renderer once per plan and closes or abandons the document.
//
// Everything is drawn through the drawing layer (plan_primitives.h) on the
// target of the run, in device units; like the drawing layer this is
// program-wide state of the user-interface thread.
#pragma once

#include "cutting/plan_lists.h"
#include "reports/drawing_target.h"
#include "reports/print_document.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace bralvo {

// The two totals lines that the main window keeps current and the pages print
// as they stand: the results totals ("Totali: ...") under every piece list
// and the order totals under the summary. Unset: the line is left out.
struct rTestiTotaliStampa {
    std::function<QString()> Risultati;
    std::function<QString()> Commessa;
};
extern rTestiTotaliStampa TestiTotaliStampa;

// ---- The run's side ----

// Makes the page flow follow the renderer's paper drawings into `documento`
// (until FinePagine). With a material above 0 the piece lists hold only the
// pieces of that material: an output asked with the material filter passes
// it, every other output 0.
void IniziaPagine(DocumentoStampa* documento, int64_t filtroMateriale);
void FinePagine();
// Opens the document for the first plan: the printer's orientation by
// OrientamentoStampa (the one it had is put back by RipristinaOrientamento),
// or the PDF's first page landscape for setting 1; the job title; the top
// margin of the sheet.
void ApriDocumentoPiani();
// Before every plan: a plan at the top of a sheet starts under the top margin.
void PreparaPaginaPiano();
// Whether the page flow of the plan being drawn began, and whether it ran to
// its end (both cleared by PreparaPaginaPiano).
bool PaginaPianoIniziata();
bool PaginaPianoCompletata();
// The printer's orientation as it was before the run (after success and
// failure alike).
void RipristinaOrientamento();

// ---- The parts of a page ----

// One row of a piece list: the seven column texts, the piece (for the
// exchange of the size columns of a rotated piece) and the separator line.
struct rRigaElenco {
    std::array<QString, 7> Testi;
    rNodoPiano Pezzo;
    bool Separatore = false;
};
// The rows of the piece list of a plan (list order reversed), or of the
// summary of every plan (by order row, then list order). Equal pieces of the
// same plan (of any plan in the short summary) with the same order row are
// one row with the summed count; in a plan list a repeat count above 1 shows
// as "2x3=6". With a material above 0 only its pieces.
std::vector<rRigaElenco> RigheElenco(const rListePiano& liste, int64_t piano, bool riepilogo, int64_t ripetizioni,
                                     int64_t filtroMateriale);
// The column titles of the piece list.
std::array<QString, 7> IntestazioniColonne();
// Left edges and widths of the seven columns (device units) over a usable
// width; a column that is not drawn (the second size in linear mode) has
// width 0.
struct rColonneElenco {
    std::array<int64_t, 7> X{};
    std::array<int64_t, 7> Larghezza{};
};
rColonneElenco ColonneElenco(int64_t margineSinistro, int64_t larghezzaUtile);

// The text block under a plan (`riepilogo` off: header lines, and without
// several plans to a sheet or "plan drawing only" the piece list, area
// shares, totals and barcode) or the closing summary of pieces. `piano` is
// the stock item drawn (its record of the stock as read).
void ComponiTestiPagina(bool riepilogo, const rNodoPiano& piano, const QString& didascalia, int64_t ripetizioni);
// The page number "- n -" on the page being finished.
void NumeroPaginaPiano();
// The text cursor of the last text block (device units).
int64_t CursoreTesti();

} // namespace bralvo
