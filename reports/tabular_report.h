// The tabular report: the working grid with its settings (the model that the
// report window binds), the print grid built from it, the output layer that
// lays out in millimetres on any drawing target, and the run that renders all
// pages on the preview, the printer or a PDF document.
#pragma once

#include "foundation/string_grid.h"
#include "reports/drawing_target.h"
#include "reports/print_document.h"
#include "reports/tabular_settings.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace bralvo {

// Target codes of the report printer: preview, printer and PDF, each with
// its measuring pass that draws nothing.
enum CodiceTabellare : int {
    TabAnteprima = 1,
    TabMisuraAnteprima = 2,
    TabStampante = 6,
    TabMisuraStampante = 7,
    TabPdf = 8,
    TabMisuraPdf = 9,
};

// The report model. Working grid: row 0 the source column shown in each
// column, row 1 the titles, rows 2 on the source rows 1 on.
struct ReportTabellare {
    StringGrid Griglia;
    int64_t UltimaRigaDati = 0; // the last source row printed
    int64_t RigaLinea = -3;     // source row with a full line under it; -3 none
    bool ColonneTrascinate = false;
    std::set<int> Insieme1, Insieme2, Insieme3;
    bool TreInsiemi = false;
    std::vector<int> CodiciTotali; // rounding code of each source column's sum
    ImpostazioniTabellare S;
};

// The source column of working-grid column i.
int ColonnaSorgente(const ReportTabellare& r, int i);
// Whether position i of a flag string holds a yes letter.
bool SpuntaSi(const QString& spunte, int i);

struct GrigliaStampa {
    StringGrid Celle{1, 1};
    std::vector<int> Allineamento; // 0 left, 1 right, 2 centred, per printed column
    int Colonne = 0;
    // A totals cell did not read as a number (it counted 0); the run reports
    // it once after drawing.
    bool ErroreNumerico = false;
};

// Totals row, then the print grid.
GrigliaStampa PreparaGrigliaStampa(ReportTabellare& r);

// Page state and result of one rendering.
struct EsitoTabellare {
    bool Riuscito = true;
    int64_t Pagine = 0;  // pages drawn (the page number reached)
};

// The preview document: one picture per page (the bitmap of the preview
// target for each), so a long table never needs one giant picture.
class DocumentoAnteprimaTabellare final : public DocumentoStampa {
public:
    // Pages of that device size (the picture is 2% larger each way).
    DocumentoAnteprimaTabellare(int64_t larghezza, int64_t altezza);
    ~DocumentoAnteprimaTabellare() override;
    TipoDestinazione Tipo() const override { return TipoDestinazione::Anteprima; }
    DestinazioneDisegno* Pagina() override { return m_pagina.get(); }
    bool Orizzontale() const override { return false; }
    void ImpostaOrizzontale(bool) override {}
    void Apri(const QString&) override { NuovaPagina(); }
    void NuovaPagina() override;
    void Chiudi() override;
    void Interrompi() override { Chiudi(); }
    std::vector<QImage> Pagine;

private:
    int64_t m_larghezza, m_altezza;
    std::unique_ptr<DestinazioneDisegno> m_pagina;
};

// Preview page width in pixels for a magnification.
int64_t LarghezzaAnteprima(int64_t ingrandimento);

// Renders every page on the document (opened here, closed on success,
// abandoned after a failure, which shows "Durante la stampa 3"). `codice`
// picks the target code; a measuring code draws nothing and starts no pages.
// `totalePagine` is the page count known from a measuring pass (1 unknown).
EsitoTabellare DisegnaPagineTabellari(const ReportTabellare& r, const GrigliaStampa& g, DocumentoStampa& documento,
                                      int codice, int64_t totalePagine);

// The line spacing from the text of its combo box; "interlinea errata" when
// it does not read, and the spacing stays as it was.
void LeggiInterlinea(ImpostazioniTabellare& s);

// Preview: a measuring pass counts the pages, then each page is drawn on its
// own picture. Empty when a page picture cannot be made (the message says
// so); printing and the PDF are not affected.
std::vector<QImage> AnteprimaTabellare(ReportTabellare& r);
// Print: one job per copy, each from page 1; `nuovoDocumento` gives each job.
bool StampaTabellareCopie(ReportTabellare& r, const std::function<std::unique_ptr<DocumentoStampa>()>& nuovoDocumento);
// PDF: the pages are drawn on `disegno` (the PDF document itself, or one
// standing in front of it); only after a whole run is the PDF moved into
// place. After a failure nothing is saved, an older file of that name stays
// and DocumentoCreato is left empty.
bool PdfTabellare(ReportTabellare& r, DocumentoPdf& pdf, DocumentoStampa& disegno);
// Asks the PDF name (from the title), writes the PDF and offers to open it.
bool StampaPdfTabellare(ReportTabellare& r);

} // namespace bralvo
