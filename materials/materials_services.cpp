// The hooks of the materials table, empty until the table installs them.
#include "materials_services.h"

namespace bralvo {

RimanenzeInTabellaFn RimanenzeInTabella;

} // namespace bralvo
