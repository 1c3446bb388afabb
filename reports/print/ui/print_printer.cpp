// The printer side of the print run (see print_printer.h).
#include "reports/print/ui/print_printer.h"

#include "foundation/file_system.h"
#include "foundation/links_registry.h"
#include "foundation/working_mode.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <stdexcept>

namespace bralvo {

std::function<bool(QPrinter&)> ImpostaStampante;
BRALVO_ELENCA_SOSTITUIBILE(ImpostaStampante);

bool ImpostaStampa(QPrinter& stampante)
{
    if (ImpostaStampante)
        return ImpostaStampante(stampante);
    QPageSetupDialog dialogo(&stampante);
    return dialogo.exec() == QDialog::Accepted;
}

DocumentoStampante::DocumentoStampante(QPrinter& stampante) : m_stampante(stampante) {}

// After a completed Chiudi no painter is left, so nothing is aborted here; a job still open when
// the document goes away is aborted.
DocumentoStampante::~DocumentoStampante() { Interrompi(); }

DestinazioneDisegno* DocumentoStampante::Pagina() { return m_pagina.get(); }

bool DocumentoStampante::Orizzontale() const
{
    return m_stampante.pageLayout().orientation() == QPageLayout::Landscape;
}

void DocumentoStampante::ImpostaOrizzontale(bool orizzontale)
{
    m_stampante.setPageOrientation(orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void DocumentoStampante::Apri(const QString& titolo)
{
    // Drops a job still open from an earlier Apri, so the printer is never painted on by two
    // painters at once.
    Interrompi();
    // A print to a file writes the file the print dialog named.
    if (refuseProtectedFile(m_stampante.outputFileName()))
        throw std::runtime_error("the print file is kept for the administrator");
    // The name has to be set before the painter begins, because the job starts there.
    m_stampante.setDocName(titolo);
    m_painter = std::make_unique<QPainter>();
    // On failure the painter object stays but is not active, which is why the other methods test
    // isActive as well as the pointer.
    if (!m_painter->begin(&m_stampante))
        throw std::runtime_error("cannot begin the print job");
    // One target serves every page of the job. It draws through the painter, so Chiudi and
    // Interrompi drop it first.
    m_pagina = std::make_unique<DestinazionePainter>(*m_painter, TipoDestinazione::Stampante);
}

void DocumentoStampante::NuovaPagina()
{
    if (!m_painter || !m_painter->isActive() || !m_stampante.newPage())
        throw std::runtime_error("cannot start a printer page");
}

void DocumentoStampante::Chiudi()
{
    if (!m_painter || !m_painter->isActive())
        throw std::runtime_error("the print job is not open");
    m_pagina.reset();
    // The painter is dropped before the result is judged, so an Interrompi after a failed end
    // finds no job left.
    const bool finito = m_painter->end();
    m_painter.reset();
    if (!finito)
        throw std::runtime_error("cannot end the print job");
}

void DocumentoStampante::Interrompi()
{
    m_pagina.reset();
    if (m_painter && m_painter->isActive()) {
        // The abort must come before end, which would otherwise complete the job and let the pages
        // drawn so far print.
        m_stampante.abort();
        m_painter->end();
    }
    m_painter.reset();
}

QPrinter& StampanteProgramma()
{
    // Built on the first call rather than at program start, since a QPrinter needs the application
    // object to exist.
    static QPrinter stampante(QPrinter::HighResolution);
    return stampante;
}

namespace {

bool Stampa(const std::vector<rPianoInStampa>& piani, const rSorgentePiani& sorgente)
{
    QPrinter& stampante = StampanteProgramma();
    // The list is tested first, so no dialog appears when there is nothing to print.
    if (piani.empty() || !ChiediStampa(stampante))
        return false;
    DocumentoStampante documento(stampante);
    return StampaPiani(documento, piani, sorgente.Opzioni, 0, sorgente.LarghezzaArea, sorgente.AltezzaArea);
}

} // namespace

bool StampaDisegnoCorrente(const rSorgentePiani& sorgente)
{
    OpzioniDisegnoVideo();
    const bool stampato = Stampa(PianoCorrenteDaStampare(sorgente), sorgente);
    OpzioniDisegnoVideo();
    return stampato;
}

bool StampaTuttiIDisegni(const rSorgentePiani& sorgente)
{
    // Must precede PianiDaStampareTutti, which reads the grouping option when it builds the list.
    OpzioniDisegnoStampa();
    NumeroPagina = OffsetPagina = MargineSuperiore = ContatorePiani = ContaPianiPagina = 0;
    int64_t filtro = 0;
    // Without the filter `filtro` comes back 0, matching the 0 that Stampa passes on. A cancelled
    // dialog also returns here, so the screen options are restored.
    const bool stampato = Stampa(PianiDaStampareTutti(sorgente, false, filtro), sorgente);
    OpzioniDisegnoVideo();
    return stampato;
}

} // namespace bralvo
