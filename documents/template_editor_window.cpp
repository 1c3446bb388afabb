// The print-template editor shell.
#include "template_editor_window.h"

#include "template_renderer.h"

#include "print_printer.h"

#include "translation.h"

namespace bralvo {

TFormModPdP::TFormModPdP(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormModPdP"));
    setWindowTitle(DFT(QStringLiteral("Modifica Parametri Modello di Stampa")));
    // The editor lives for the whole run: it gives the headless renderer the
    // program's printer.
    static DocumentoStampante stampante(StampanteProgramma());
    ImpostaStampanteDocumento(&stampante);
}

} // namespace bralvo
