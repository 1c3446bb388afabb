// The alignment picker "Scelta Allineamento": the four alignment codes of a
// printed text (0 default, 1 left, 2 centred, 3 right) in a radio group.
// The label window and the template editor call it for "Allinea".
#pragma once

#include "documents/ui/choice_dialog.h"

namespace bralvo {

class TFormScAllineam final : public FinestraScelta {
    Q_OBJECT
public:
    // The item of `codice` is selected; codes past the last select it.
    explicit TFormScAllineam(int codice, QWidget* parent = nullptr);

    int scelta() const { return indice(); }
};

// Shows the picker on `codice`; on "OK" `codice` takes the chosen code and
// the answer is true; "Annulla" leaves it.
bool ScegliAllineamento(int& codice);

} // namespace bralvo
