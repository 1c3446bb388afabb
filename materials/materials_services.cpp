// The hooks of the materials table, empty until the table installs them.
#include "materials/materials_services.h"

#include "foundation/links_registry.h"

namespace bralvo {

RimanenzeInTabellaFn RimanenzeInTabella;
BRALVO_ELENCA_COLLEGAMENTO(RimanenzeInTabella);

} // namespace bralvo
