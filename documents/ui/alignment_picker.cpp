// The alignment picker (see alignment_picker.h).
#include "documents/ui/alignment_picker.h"

#include "foundation/text_utils.h"

#include <algorithm>

namespace bralvo {

// Offers the four alignment codes as radio items and returns the position of the checked one, so
// the captions must stay in code order. ScegliAllineamento runs the dialog modally and reads it
// only after acceptance.
TFormScAllineam::TFormScAllineam(int codice, QWidget* parent)
    : FinestraScelta(QStringLiteral("FormScAllineam"), QStringLiteral("Scelta Allineamento"),
                     QStringLiteral("Allinemanto"),
                     {QStringLiteral("default"), QStringLiteral("a sinistra"), QStringLiteral("centrato"),
                      QStringLiteral("a destra")},
                     std::max(0, LimitaIndice(codice, 4)), parent)
{
}

bool ScegliAllineamento(int& codice)
{
    TFormScAllineam f(codice);
    if (f.exec() != QDialog::Accepted)
        return false;
    codice = f.scelta();
    return true;
}

} // namespace bralvo
