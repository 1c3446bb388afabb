// The template renderer: a document (header values in DatiDocumento, rows in
// the detail grid) printed through a print template to the preview bitmap
// BitmapDocumento (first page only), to the printer (one job per copy) or to
// a PDF file saved as DocumentoCreato.
//
// The renderer is headless: the printer document comes from the window side,
// which installs it (ImpostaStampanteDocumento); a PDF is written to a
// temporary file and moved onto its name only after a whole rendering, so a
// failed one leaves an older file untouched.
#pragma once

#include "documents/document_data.h"
#include "documents/template_drawing.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace bralvo {

class DocumentoStampa;

// The page of a template document shown by the document preview.
extern QImage BitmapDocumento;

// The target behind the preview; nullptr puts back BitmapDocumento's.
void ImpostaAnteprimaDocumento(DestinazioneDisegno* anteprima);
// The printer document; nullptr leaves the printer unavailable.
void ImpostaStampanteDocumento(DocumentoStampa* stampante);
// Stands in for the PDF document during a rendering (tests wrap it to make
// it fail); unset, the PDF document itself is drawn on.
extern std::function<DocumentoStampa&(DocumentoStampa& pdf)> FiltroDocumentoPdf;

// Prints the document with the named template (a bare name from the archive
// folder): preview, else PDF, else the printer. `segnalaErrori` false keeps
// quiet about a blank name and invalid sheet values (small previews). True
// when the whole document was rendered (and a PDF saved).
bool StampaDocumento(const QString& file, bool anteprima, bool pdf, bool segnalaErrori);

// Copies the caller's rows into the detail grid: its columns, and its rows up
// to, not including, the last one with column 1 or 2 filled (the total row);
// row 0 (the headings) stays blank.
void CopiaDettaglioDocumento(const StringGrid& griglia);

// "Anteprima di Stampa (Totale Pagine n)" after a preview of 2 or more pages,
// else empty.
QString TitoloAnteprimaDocumento();

// Size of the preview bitmap for the sheet of the model.
QSize DimensioneBitmapDocumento();

} // namespace bralvo
