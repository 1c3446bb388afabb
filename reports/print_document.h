// The document behind a printer or PDF output, and the PDF file as such a
// document. Plans, templates and labels draw their pages into it through the
// drawing interface; the printer document, which needs the print support
// module, lives with the printer side (print_printer.h).
#pragma once

#include "reports/drawing_target.h"

#include <QString>

#include <memory>

class QPainter;
class QPdfWriter;
class QSaveFile;

namespace bralvo {

// The document behind a printer or PDF run. Page operations that fail throw
// std::runtime_error, which the render's failure guard catches.
class DocumentoStampa {
public:
    virtual ~DocumentoStampa() = default;

    virtual TipoDestinazione Tipo() const = 0; // Stampante or Pdf
    // The page being drawn; null until the document is open.
    virtual DestinazioneDisegno* Pagina() = 0;
    // Orientation of the pages that follow (of the first page before Apri).
    virtual bool Orizzontale() const = 0;
    virtual void ImpostaOrizzontale(bool orizzontale) = 0;
    // Begins the document (the print job) with its first page.
    virtual void Apri(const QString& titolo) = 0;
    virtual void NuovaPagina() = 0;
    // Ends the document: the job goes to the printer, the PDF is complete.
    virtual void Chiudi() = 0;
    // Abandons the document: the print job is aborted, the PDF is not kept.
    // Never throws.
    virtual void Interrompi() = 0;
};

// A PDF file as a run's document: written to a temporary file in the
// folder of `file`; Salva moves it into place.
class DocumentoPdf final : public DocumentoStampa {
public:
    explicit DocumentoPdf(const QString& file);
    ~DocumentoPdf() override;

    TipoDestinazione Tipo() const override { return TipoDestinazione::Pdf; }
    DestinazioneDisegno* Pagina() override;
    bool Orizzontale() const override { return m_orizzontale; }
    void ImpostaOrizzontale(bool orizzontale) override;
    void Apri(const QString& titolo) override;
    void NuovaPagina() override;
    void Chiudi() override;
    void Interrompi() override;

    // After a successful run: the closed document replaces `file`. False
    // when it could not be moved there (the temporary file is removed).
    bool Salva();

private:
    QString m_file;
    std::unique_ptr<QSaveFile> m_salvataggio;
    bool m_orizzontale = false;
    bool m_chiuso = false;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<DestinazioneDisegno> m_pagina;
};

} // namespace bralvo
