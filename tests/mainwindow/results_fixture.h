// A small cutting plan for the result views and the job files: two
// materials, four plans, a remnant, waste, cuts and a rotated piece, with the
// stock and order grids of the tables test world.
//
//   plan 1, MDF 1000 x 800 (stock row 1)   plan 2: the same as plan 1
//   +---------+---------+
//   |    7    |    7    |                  plan 3, MDF 1000 x 800
//   +---------+---------+  cut at x = 500  +-----+-------------------+
//   |    7    |    7    |  and y = 400     |  8  |                   |
//   +---------+---------+                  | rot |  remnant 796 x 800 |
//                                          +-----+                   |
//   plan 4, PINO 2000 x 500 (stock row 2)  |waste|                   |
//   +--------+--------+---+                +-----+-------------------+
//   |   9    |   9    | w |
//   +--------+--------+---+                order row 10 (PINO, 5 pieces
//                                          100 x 100) is not produced
#pragma once

#include "plan_builder.h"
#include "table_support.h"

#include "cutting/plan_queries.h"

#include <ostream>

// Readable strings in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace bralvo::test {

// The plan drawn above, built into the plan lists; the window tests show it
// as a run's result.
inline void CostruisciPianoDiProva(PlanBuilder& b)
{
    b.stock(1, 1000, 800, 4, QStringLiteral("MDF"));
    b.stock(2, 2000, 500, 1, QStringLiteral("PINO"));
    b.order(7, 496, 396, 8, false, QStringLiteral("MDF"));
    b.order(8, 300, 200, 1, true, QStringLiteral("MDF"));
    b.order(9, 900, 400, 2, false, QStringLiteral("PINO"));
    b.order(10, 100, 100, 5, false, QStringLiteral("PINO"));
    CercaProdIniz(ListePiano.ListaDescrPezzi, 10)->sNote = QStringLiteral("urgente");
    for (int volta = 0; volta < 2; ++volta) {
        const int64_t p = b.open(1);
        b.place(p, 7, 0, 0);
        b.place(p, 7, 500, 0);
        b.place(p, 7, 0, 400);
        b.place(p, 7, 500, 400);
        if (volta == 0) {
            b.cutVertical(p, 500, 0, 796);
            b.cutHorizontal(p, 0, 400, 996);
        }
    }
    const int64_t p3 = b.open(1);
    b.place(p3, 8, 0, 0, true);
    const int64_t mdf = CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("MDF"));
    CreaArea(ListePiano, false, 0, 0, mdf, 0, 204, p3, 1, 804, 800);
    CreaArea(ListePiano, true, 0, 0, mdf, 304, 0, p3, 1, 500, 204);
    const int64_t p4 = b.open(2);
    b.place(p4, 9, 0, 0);
    b.place(p4, 9, 904, 0);
    const int64_t pino = CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("PINO"));
    CreaArea(ListePiano, true, 0, 0, pino, 0, 1808, p4, 2, 504, 196);
    NumeroPiani = ContaNodi(ListePiano.ListaUtilizzati);
}

class PianoDiProva : public TabelleDiProva {
protected:
    PianoDiProva()
        : b(4)
    {
        CostruisciPianoDiProva(b);
    }

    PlanBuilder b;
};

} // namespace bralvo::test
