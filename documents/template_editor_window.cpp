// The print-template editor shell.
#include "template_editor_window.h"

#include "translation.h"

namespace bralvo {

TFormModPdP::TFormModPdP(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormModPdP"));
    setWindowTitle(DFT(QStringLiteral("Modifica Parametri Modello di Stampa")));
}

} // namespace bralvo
