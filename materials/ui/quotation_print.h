// Printing a quotation: the tabular prints of the quotation grid and of the
// material grid through the grid printer, with the summary of the options
// as end notes, and the template print of the quotation (header values and
// detail rows handed to the template renderer) to the printer or a PDF.
#pragma once

#include "materials/cost_parameters.h"

#include <QString>

namespace bralvo {

// The end notes of the tabular print when the print-summary box is ticked,
// one "|"-closed line each: an empty line, the first tab's caption between
// minus signs, then a line per charged term (material with its waste
// choice, cut with its parts, edge banding, markup, minimum, VAT). Empty
// when the box is not ticked.
QString NoteFinaliPreventivo(const rModuloPreventivo& m);

// The quotation grid through report slot 2: `titolo` the window caption,
// followed by the job caption (or "Commessa: " and the plan file's shown
// name); the end notes; its printed-column flags of the mode kept in the
// last-run state.
void StampaTabellarePreventivo(const rModuloPreventivo& m, const QString& titolo, const QString& filePiano);
// The material grid through report slot 10, titled " " + plural item word
// + " Utilizzati " (" Utilizzate " for a feminine word).
void StampaTabellareMateriali(const rModuloPreventivo& m);

// The template print: the header values and detail rows of the quotation,
// the template named in the form with the extension of the mode ("Mod_001"
// for a blank name; the starter is written into the archive folder first
// when it is missing there). To the printer after the print dialog (cancelled:
// nothing is printed), to the preview bitmap with `anteprima`, or with `pdf`
// to DocumentoCreato. True when the whole document was rendered.
bool StampaPreventivo(const rModuloPreventivo& m, bool anteprima, bool pdf);
// "Anteprima": the first page on the document preview, titled with the page
// count; the template editor opens on the template when the user asks for
// it there.
void AnteprimaPreventivo(const rModuloPreventivo& m);
// "Stampa in PDF": the name proposed from the job, else the client, else
// "StPreventivo"; asked through NomePdf; the file is offered for viewing
// only when it was written. True when written.
bool StampaPreventivoPdf(const rModuloPreventivo& m);

} // namespace bralvo
