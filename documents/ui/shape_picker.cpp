// The shape picker (see shape_picker.h).
#include "documents/ui/shape_picker.h"

#include <algorithm>

namespace bralvo {

// Turns the 1-based figure type into the zero-based item of a radio dialog and back, so type 4
// preselects item 3, and hands the choice to the caller after an accepted dialog, which leaves the
// old type on cancel.
TFormScTipo::TFormScTipo(int64_t tipo, QWidget* parent)
    : FinestraScelta(QStringLiteral("FormScTipo"), QStringLiteral("Tipo di disegno"), QString(),
                     {QStringLiteral("Rettangolo"), QStringLiteral("Linea"), QStringLiteral("Rettangolo arrotondato"),
                      QStringLiteral("Ellisse"), QStringLiteral("Rettangolo pieno"),
                      QStringLiteral("Rettangolo arrotondato pieno")},
                     int(std::clamp<int64_t>(tipo - 1, 0, 5)), parent)
{
}

bool ScegliTipoDisegno(int64_t& tipo)
{
    TFormScTipo f(tipo);
    if (f.exec() != QDialog::Accepted)
        return false;
    tipo = f.scelta();
    return true;
}

} // namespace bralvo
