// The output commands of the "Tagli" and "Totali" pages: the current plan or
// all plans on the printer or as a PDF (the Totali page's PDF holds only the
// plans of the material chosen there), the DXF files, and the pop-up menus
// of the two result tables, which offer them beside the commands of the
// tables. The runs themselves belong to the
// print run (reports/print/print_run.h and reports/print/ui/print_printer.h); the commands
// hand them what the window shows.
#pragma once

#include "mainwindow/ui/result_pages.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace bralvo {

struct rSorgentePiani;

// Builds the commands into both pages and the Piano di taglio menu; the
// window keeps the result (it is a child of the window).
ComandiUscitaPiani* CreaComandiUscitaPiani(TForm1& f);

// The commands for all plans (print, PDF, catalogue) are enabled with more
// than one plan; so are "Anteprima" and "Anteprima multipla" while the Tagli
// page is shown.
void AbilitaComandiTuttiPiani(TForm1& f, bool tutti);
// The hints that name the stock item, and the caption of the "Salva come"
// items of both pop-up menus.
void AggiornaSuggerimentiComandi(TForm1& f, const QString& salvaCome, bool salvabile);

// "Stampa il disegno del solo pannello attivo", "Stampa il disegno di tutti
// i pannelli", the PDF of the current plan, of all plans, and of all plans of
// the material chosen on the Totali page.
void ToolButton26Click(TForm1& f);
void ToolButton27Click(TForm1& f);
void ToolButton38Click(TForm1& f);
void ToolButton39Click(TForm1& f);
void ToolButton94Click(TForm1& f);
// The DXF files of all plans of every material (the print option set;
// equal plans once when both grouping settings are on) or of the plan shown
// (the screen option set), with the closing message: "Esporta in DXF", "DXF
// di tutti i disegni" (ToolButton89), "DXF del solo disegno visualizzato"
// (ToolButton88).
void EsportaDxfDisegni(bool tutti, const rSorgentePiani& sorgente);
void EsportainDXF1Click(TForm1& f);
void DXFdelsolodisegnovisualizzato1Click(TForm1& f);
} // namespace bralvo
