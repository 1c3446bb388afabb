// The PDF file as a print document (see print_document.h).
#include "reports/print_document.h"

#include "foundation/file_system.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <stdexcept>

namespace bralvo {

// ---- The PDF document ----

DocumentoPdf::DocumentoPdf(const QString& file) : m_file(file) {}

DocumentoPdf::~DocumentoPdf() { Interrompi(); }

DestinazioneDisegno* DocumentoPdf::Pagina() { return m_pagina.get(); }

void DocumentoPdf::ImpostaOrizzontale(bool orizzontale)
{
    m_orizzontale = orizzontale;
    if (m_writer)
        m_writer->setPageOrientation(orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void DocumentoPdf::Apri(const QString& titolo)
{
    Interrompi();
    // A save file beside the name, moved into place by Salva: the PDF gets
    // the permissions of any file the program writes, not those of a
    // private temporary file.
    m_salvataggio = std::make_unique<QSaveFile>(QFileInfo(m_file).absoluteFilePath());
    if (!m_salvataggio->open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create the temporary PDF file");
    m_writer = std::make_unique<QPdfWriter>(m_salvataggio.get());
    ImpostaRisoluzionePdf(*m_writer);
    m_writer->setTitle(titolo);
    m_writer->setCreator(QStringLiteral("Bralvo"));
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                        m_orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0)));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get()))
        throw std::runtime_error("cannot begin the PDF document");
    m_pagina = std::make_unique<DestinazionePainter>(*m_painter, TipoDestinazione::Pdf);
}

void DocumentoPdf::NuovaPagina()
{
    if (!m_writer || !m_painter || !m_painter->isActive() || !m_writer->newPage())
        throw std::runtime_error("cannot add a PDF page");
}

void DocumentoPdf::Chiudi()
{
    if (!m_painter || !m_painter->isActive())
        throw std::runtime_error("the PDF document is not open");
    m_pagina.reset();
    const bool finito = m_painter->end();
    m_writer.reset();
    if (!finito || !m_salvataggio || m_salvataggio->error() != QFileDevice::NoError || m_salvataggio->size() <= 0)
        throw std::runtime_error("cannot write the PDF document");
    m_chiuso = true;
}

void DocumentoPdf::Interrompi()
{
    m_pagina.reset();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_writer.reset();
    // A save file never committed leaves nothing behind.
    if (m_salvataggio)
        m_salvataggio->cancelWriting();
    m_salvataggio.reset();
    m_chiuso = false;
}

bool DocumentoPdf::Salva()
{
    if (!m_chiuso || !m_salvataggio)
        return false;
    if (refuseProtectedFile(m_file)) {
        m_salvataggio->cancelWriting();
        m_salvataggio.reset();
        m_chiuso = false;
        return false;
    }
    // The commit replaces an older file in one step.
    const bool salvato = m_salvataggio->commit();
    m_salvataggio.reset();
    m_chiuso = false;
    return salvato;
}

} // namespace bralvo
