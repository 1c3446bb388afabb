// The availability summary shell.
#include "availability_window.h"

#include "translation.h"

namespace bralvo {

TFormRiepil::TFormRiepil(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRiepil"));
    setWindowTitle(DFT(QStringLiteral("Riepilogo")));
}

} // namespace bralvo
