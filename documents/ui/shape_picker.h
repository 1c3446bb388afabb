// The shape picker "Tipo di disegno" of the template editor: the six figure
// types of a template schema in a radio group.
#pragma once

#include "documents/ui/choice_dialog.h"

#include <cstdint>

namespace bralvo {

class TFormScTipo final : public FinestraScelta {
    Q_OBJECT
public:
    // The item of `tipo` is selected; types below 1 select the first, types
    // past the last the last.
    explicit TFormScTipo(int64_t tipo, QWidget* parent = nullptr);

    // The selected type, 1 to 6.
    int64_t scelta() const { return indice() + 1; }
};

// Shows the picker on `tipo`; on "OK" `tipo` takes the chosen type and the
// answer is true; "Annulla" leaves it.
bool ScegliTipoDisegno(int64_t& tipo);

} // namespace bralvo
