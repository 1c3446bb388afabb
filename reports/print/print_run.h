// The print run of cutting plans: one plan or all plans (equal plans drawn
// once with their count) sent through the plan renderer and the page flow
// to a printer document or a PDF file, and the PDF commands of the main
// window with the names they propose and the automatic PDF after a run.
//
// A run stops at its first failure and abandons its document: the print job
// is aborted, and a PDF, written to a temporary file beside its name, is
// moved into place only when every plan was drawn and the document closed,
// so an older file of the same name stays as it was.
//
// What the main window knows (the plans in output order, the current plan,
// the chosen material, the order's name, the view options) comes in as
// rSorgentePiani; the print dialog and the printer live in print_printer.h.
#pragma once

#include "reports/plan_view_inputs.h"
#include "reports/print/plan_pages.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace bralvo {

// One drawing of a run: the plan, its title ("k/n") and the number of equal
// plans it stands for (0 for a single drawing).
struct rPianoInStampa {
    int64_t Piano = 0;
    QString Titolo;
    int64_t Conteggio = 0;
};

// Draws the plans in order on the document, the first opening it and the
// last closing it. True when the whole run succeeded. At the first failure
// (after the error box "Durante la stampa 1") the run stops, the document is
// abandoned and PdfInterrotto stays raised; the printer's orientation is put
// back in either case. A plan without its stock item is left out. The area
// is the drawing size the renderer's guard checks.
bool StampaPiani(DocumentoStampa& documento, const std::vector<rPianoInStampa>& piani,
                 const OpzioniDisegno& opzioni, int64_t filtroMateriale, int64_t larghezzaArea, int64_t altezzaArea);

// Writes the plans as the PDF `file`. True when the file was written; on
// failure no file is left behind and an older one is untouched.
bool CreaPdfPiani(const QString& file, const std::vector<rPianoInStampa>& piani, const OpzioniDisegno& opzioni,
                  int64_t filtroMateriale, int64_t larghezzaArea, int64_t altezzaArea);

// ---- Commands of the main window ----

struct rSorgentePiani {
    // The drawings of an output of all plans in plan order: with `raggruppa`
    // equal plans on equal stock items once with their count, with a
    // material above 0 only its plans.
    std::function<std::vector<rPianoInStampa>(bool raggruppa, int64_t filtroMateriale)> TuttiIPiani;
    int64_t PianoCorrente = 0;
    QString TitoloCorrente;      // the position label, "k/n"
    int64_t NumeroPiani = 0;
    int64_t MaterialeScelto = 0; // the material chosen on the totals page, 0 for all
    QString NomeCommessa;        // the order file (its base name names the PDF)
    OpzioniDisegno Opzioni;      // the view options of the Tagli tab
    int64_t LarghezzaArea = 1000;
    int64_t AltezzaArea = 700;
};

// The drawings of all plans (grouped when the print options ask for it),
// only the chosen material's with `conFiltro`; the material filter in force
// (0 without) goes to `filtro`.
std::vector<rPianoInStampa> PianiDaStampareTutti(const rSorgentePiani& sorgente, bool conFiltro, int64_t& filtro);
// The current plan as a single drawing.
std::vector<rPianoInStampa> PianoCorrenteDaStampare(const rSorgentePiani& sorgente);

// The name proposed for a PDF: the order's base name, for one plan followed
// by " " and its position with "/" made "-" ("Ordine 3-12").
QString NomePdfProposto(const rSorgentePiani& sorgente, bool tutti);
// The file of the automatic PDF after a run: the fixed name of the setting
// (its base name; "PT" when empty), else the order's name, with "_" and the
// time stamp when so set, in the PDF folder.
QString FilePdfAutomatico(const rSorgentePiani& sorgente);

// The PDF of one plan or of all plans (with `conFiltro` only the chosen
// material's). Automatic (all plans, after a run, with the automatic PDF
// setting on) it is written under FilePdfAutomatico; otherwise the name is
// asked and the document offered for showing. A PDF of one plan, or of all
// when there is only one, has no pieces summary. The drawing options are
// those of the printout while it runs and those of the screen afterwards.
// True when the file was written.
bool AvviaCreaPdf(bool tutti, bool conFiltro, bool automatico, const rSorgentePiani& sorgente);

// What the main window shows now, for the commands that start away from it
// (the automatic PDF after a run); the main window's links install it.
extern std::function<rSorgentePiani()> SorgentePianiFinestra;
// The automatic PDF of all plans after a run, when the setting is on and
// the window has installed its source.
void CreaPdfAutomatico();

} // namespace bralvo
