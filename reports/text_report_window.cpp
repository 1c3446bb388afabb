// The text-report window shell.
#include "text_report_window.h"

namespace bralvo {

TFormAnteprimaSt::TFormAnteprimaSt(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAnteprimaSt"));
}

} // namespace bralvo
