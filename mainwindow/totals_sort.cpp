// The sort of the totals table by its current column (see totals_sort.h).
#include "mainwindow/totals_sort.h"

#include "foundation/grid_ops.h"
#include "foundation/working_mode.h"

#include <algorithm>

namespace bralvo {

bool OrdinamentoNumericoTotali(const StringGrid& totali, int colonna)
{
    if (colonna == ColonneGriglie.ColRisArticolo) {
        const QString primo = totali.cell(colonna, 1).trimmed();
        return !primo.isEmpty() && std::all_of(primo.begin(), primo.end(), [](QChar c) { return c.isDigit(); });
    }
    return ColonnaNumericaRisultati(colonna);
}

void OrdinaTotali(StringGrid& totali, int colonna, bool crescente)
{
    OrdinaGriglia(totali, colonna, 0, 1, 2, OrdinamentoNumericoTotali(totali, colonna), crescente);
}

} // namespace bralvo
