// The printer side of the print run: the printer document over QPrinter, the
// print dialog behind a hook (tests install their own, so none ever waits for
// a person), and the two print commands of the main window: the current
// plan, and all plans with equal plans grouped.
#pragma once

#include "foundation/ui/print_dialog.h"
#include "reports/print/print_run.h"

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace bralvo {

// The printer as a run's document: begins the job on Apri, aborts it on
// Interrompi. The printer keeps its settings (orientation included) after
// the run.
class DocumentoStampante final : public DocumentoStampa {
public:
    explicit DocumentoStampante(QPrinter& stampante);
    ~DocumentoStampante() override;

    TipoDestinazione Tipo() const override { return TipoDestinazione::Stampante; }
    DestinazioneDisegno* Pagina() override;
    bool Orizzontale() const override;
    void ImpostaOrizzontale(bool orizzontale) override;
    void Apri(const QString& titolo) override;
    void NuovaPagina() override;
    void Chiudi() override;
    void Interrompi() override;

private:
    QPrinter& m_stampante;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<DestinazioneDisegno> m_pagina;
};

// The program's printer, kept with its settings from one print to the next.
QPrinter& StampanteProgramma();
// The printer setup dialog on the printer: true when confirmed. Unset, the
// system's page setup dialog is shown; tests install their own.
extern std::function<bool(QPrinter&)> ImpostaStampante;
bool ImpostaStampa(QPrinter& stampante);

// "Stampa il disegno del solo pannello attivo": the current plan with the
// screen drawing options. True when it was printed.
bool StampaDisegnoCorrente(const rSorgentePiani& sorgente);
// "Stampa il disegno di tutti i pannelli": all plans with the print options
// (equal plans grouped when they say so), then back to the screen options.
bool StampaTuttiIDisegni(const rSorgentePiani& sorgente);

} // namespace bralvo
