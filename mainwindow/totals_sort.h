// The sort of the totals table by its current column: whole rows from row 1
// to the last row with a material; numbers for the numeric result columns
// and for the plan-number column while its first data row holds digits only,
// text otherwise.
#pragma once

#include "foundation/string_grid.h"

namespace bralvo {

bool OrdinamentoNumericoTotali(const StringGrid& totali, int colonna);
void OrdinaTotali(StringGrid& totali, int colonna, bool crescente);

} // namespace bralvo
