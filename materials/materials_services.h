// What the main window asks of the materials table that changes it, as a
// hook: the table installs it (InstallaServiziMateriali) and tests replace it.
// While it is empty its caller does nothing with the table.
#pragma once

#include "foundation/string_grid.h"

#include <cstdint>
#include <functional>

namespace bralvo {

// Returns the remnants of a plan to the materials table. `rimanenze` is in
// the layout of the main window's totals table (column 1 description, 2
// material, 3 quantity, 4 first size, then the second size in rectangular
// mode), its materials trimmed and upper-cased; the rows up to the last one
// with a quantity are taken. For every material listed, that material's rows
// of the table are replaced by the given ones (a material given with
// quantity "0" stays with quantity 0). The four lengths are the stock trims:
// both of the first size, then both of the second size, which the table adds
// back when its setting asks. The table is saved and, when the remnants
// setting is " Si, manualmente" or " Si, con conferma", the sum of the
// returned quantities is reported. Installed by InstallaServiziMateriali
// (materials_table.h); empty until then.
using RimanenzeInTabellaFn = std::function<void(const StringGrid& rimanenze, int64_t margine1a, int64_t margine1b,
                                                int64_t margine2a, int64_t margine2b)>;
extern RimanenzeInTabellaFn RimanenzeInTabella;

} // namespace bralvo
