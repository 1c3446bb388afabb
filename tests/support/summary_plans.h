// The plans the summary tests group: three equal plans of one piece of order
// row 1 and one plan of row 2, each on its own item of one stock row, with
// the pieces' planned counts set as the run sets them.
#pragma once

#include "plan_builder.h"

#include "foundation/program_parameters.h"

namespace bralvo::test {

inline void PianiDaRiepilogare(PlanBuilder& b)
{
    Parametri.GestioneTolleranza = true;
    b.stock(1, 1000, 1000, 4);
    b.order(1, 100, 100, 3);
    b.order(2, 200, 100, 1);
    for (int row : {1, 1, 1, 2})
        b.place(b.open(1), row, 0, 0);
    for (rProdIniz& d : b.lists().ListaDescrPezzi)
        d.nPez5p = d.nPez4t;
}

} // namespace bralvo::test
