// The materials window shell.
#include "materials_window.h"

namespace bralvo {

TFormTabMat::TFormTabMat(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTabMat"));
}

} // namespace bralvo
