// Plan fixtures in a few lines: stock rows, order rows, plans opened on stock
// items, pieces laid at a position and cut lines, written into the plan lists
// the way the placement writes them, together with the rules the plan checker
// needs (effective quantities, rows that may rotate, the kerf).
//
// Sizes and positions are those a reader of the drawing sees: stock by its
// usable size, pieces by their net size, positions from the usable corner; the
// builder adds the kerf where the lists hold it.
//
//     PlanBuilder b(4);                 // kerf 4
//     b.stock(1, 1000, 800);            // stock row 1: one sheet 1000 x 800
//     b.order(7, 496, 396, 4);          // order row 7: four pieces 496 x 396
//     const int64_t p = b.open(1);      // plan 1 on a sheet of row 1
//     b.place(p, 7, 0, 0);              // a piece at (0, 0): with its kerf it
//     b.cutVertical(p, 500, 0, 396);    // ends at x = 500, where this cut does
//     EXPECT_TRUE(b.sound());           // on failure lists every fault
#pragma once

#include "cutting/check/plan_checker.h"
#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "foundation/program_parameters.h"
#include "program_state.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace bralvo::test {

// Success when the checker finds nothing; otherwise a failure that lists every
// fault, one a line: EXPECT_TRUE(PlanIsSound(ListePiano, rules)).
inline ::testing::AssertionResult PlanIsSound(const rListePiano& lists, const PlanCheckRules& rules)
{
    const std::vector<PlanFault> faults = VerificaPiano(lists, rules);
    if (faults.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << faults.size() << " fault(s) in the plan:";
    for (const PlanFault& f : faults)
        failure << "\n  " << f;
    return failure;
}

class PlanBuilder {
public:
    // Empties the lists and sets the kerf; the program's values come back and
    // the lists are emptied again when the builder goes.
    explicit PlanBuilder(int64_t kerf, rListePiano& lists = ListePiano)
        : m_lists(lists)
    {
        Parametri.Spessore = kerf;
        Parametri.OrdinamentoCasualePezzi = false;
        Parametri.UtilizzoCasualePannelli = false;
        m_rules.kerf = kerf;
        LiberaListePiano(m_lists, true);
    }
    ~PlanBuilder() { LiberaListePiano(m_lists, true); }
    PlanBuilder(const PlanBuilder&) = delete;
    PlanBuilder& operator=(const PlanBuilder&) = delete;

    int64_t kerf() const { return *m_rules.kerf; }
    rListePiano& lists() { return m_lists; }
    // Effective quantities and rotatable rows as the order rows gave them; a
    // test may change them to state another order.
    PlanCheckRules& rules() { return m_rules; }
    std::vector<PlanFault> check() const { return VerificaPiano(m_lists, m_rules); }
    ::testing::AssertionResult sound() const { return PlanIsSound(m_lists, m_rules); }

    // A stock row of `quantity` items of usable size width x height: the stock
    // as read (ListaDisponibili), the stock still to cut (ListaRimanenti) and
    // its description.
    void stock(int64_t row, int64_t width, int64_t height, int64_t quantity = 1,
               const QString& material = QStringLiteral("MDF"))
    {
        const int64_t mat = IdDaNome(m_lists.TabellaNomi, material);
        for (rListaPiano* list : {&m_lists.ListaDisponibili, &m_lists.ListaRimanenti})
            CreaNodo(*list, ChiavePannelli, width + kerf(), height + kerf(), row, quantity, 0, 0, 0, mat, 0, 0, 0);
        CreaProdIniz(m_lists.ListaDescrPannelli, QStringLiteral("Pannello %1").arg(row), material, {}, {},
                     height + kerf(), width + kerf(), quantity, quantity, row);
    }

    // An order row of `quantity` pieces of net size width x height still to
    // produce, with its rotated twin when it may rotate and is not square, and
    // its description. The quantity is the row's effective quantity.
    void order(int64_t row, int64_t width, int64_t height, int64_t quantity = 1, bool mayRotate = false,
               const QString& material = QStringLiteral("MDF"))
    {
        const int64_t mat = IdDaNome(m_lists.TabellaNomi, material);
        const int64_t w = width + kerf(), h = height + kerf();
        rListaPiano& pieces = m_lists.ListaDaProdurre;
        const Nodo first = CreaNodo(pieces, ChiavePezzi, w, h, row, quantity, 0, 0, 0, mat, 0, 0, 0);
        if (mayRotate && w != h)
            CollegaGemelli(pieces, first, CreaNodo(pieces, ChiavePezzi, h, w, -row, quantity, 0, 0, 0, mat, 0, 0, 0));
        CreaProdIniz(m_lists.ListaDescrPezzi, QStringLiteral("Pezzo %1").arg(row), material, {}, {}, h, w,
                     quantity, quantity, row);
        m_rules.effectiveQuantities[row] = quantity;
        if (mayRotate)
            m_rules.rotatableRows.insert(row);
    }

    // The reference of an order row (its description holds "Pezzo <row>"
    // until then).
    void reference(int64_t row, const QString& text)
    {
        rProdIniz* d = CercaProdIniz(m_lists.ListaDescrPezzi, row);
        if (!d)
            throw std::invalid_argument("PlanBuilder::reference: no such order row");
        d->sRif3 = text;
    }

    // Cuts one item of the stock row: a used-stock record with the next plan
    // number (1, 2, ...), which is returned. The item comes off the stock still
    // to cut; when none is left the plan is opened all the same (to build a
    // plan that uses more stock than there is).
    int64_t open(int64_t stockRow)
    {
        const Nodo source = find(m_lists.ListaRimanenti, stockRow, [](const rNodoPiano& r) {
            return r.Piano <= 0 && r.Quantita > 0;
        });
        const Nodo asRead = find(m_lists.ListaDisponibili, stockRow, [](const rNodoPiano&) { return true; });
        if (source == NessunNodo && asRead == NessunNodo)
            throw std::invalid_argument("PlanBuilder::open: no such stock row");
        const int64_t plan = ++m_lastPlan;
        const Nodo used = source != NessunNodo
            ? CopiaNodo(m_lists.ListaUtilizzati, m_lists.ListaRimanenti[source], ChiaveZero)
            : CopiaNodo(m_lists.ListaUtilizzati, m_lists.ListaDisponibili[asRead], ChiaveZero);
        if (source != NessunNodo)
            --m_lists.ListaRimanenti[source].Quantita;
        if (asRead != NessunNodo)
            m_lists.ListaDisponibili[asRead].Piano = plan;
        rNodoPiano& u = m_lists.ListaUtilizzati[used];
        u.Quantita = 1;
        u.Piano = plan;
        m_plans[plan] = used;
        return plan;
    }

    // Lays one piece of the order row at (x, y) on the plan, turned by 90
    // degrees when `rotated`, and takes it from the pieces still to produce
    // (from both twins; a record used up goes, as in the placement). A piece
    // beyond the row's quantity is laid all the same. A `quantity` above 1
    // makes one record stand for that many equal pieces.
    Nodo place(int64_t plan, int64_t row, int64_t x, int64_t y, bool rotated = false, int64_t quantity = 1)
    {
        const rProdIniz* d = CercaProdIniz(m_lists.ListaDescrPezzi, row);
        if (!d)
            throw std::invalid_argument("PlanBuilder::place: no such order row");
        const rNodoPiano& u = used(plan);
        const int64_t w = rotated ? d->Altz : d->Larg, h = rotated ? d->Larg : d->Altz;
        const Nodo piece =
            CreaNodo(m_lists.ListaProdotti, ChiaveZero, w, h, row, quantity, plan, x, y, u.idMat, 0, 0, 0);
        rListaPiano& toProduce = m_lists.ListaDaProdurre;
        Nodo first = find(toProduce, row, [](const rNodoPiano& r) { return r.RuoloGemello < GemelloRuotato; });
        if (first != NessunNodo) {
            Nodo twin = toProduce[first].Gemello;
            if (twin != NessunNodo && (toProduce[twin].Quantita -= quantity) <= 0)
                EliminaDaListaPezzi(toProduce, twin);
            if ((toProduce[first].Quantita -= quantity) <= 0)
                EliminaDaListaPezzi(toProduce, first);
        }
        return piece;
    }

    // A waste area or a remnant of net size width x height at (x, y) on the
    // plan, as the placement records them.
    Nodo waste(int64_t plan, int64_t x, int64_t y, int64_t width, int64_t height)
    {
        return area(true, plan, x, y, width, height);
    }
    Nodo remnant(int64_t plan, int64_t x, int64_t y, int64_t width, int64_t height)
    {
        return area(false, plan, x, y, width, height);
    }

    // A vertical cut whose blade removes the band [x - kerf, x) x [y, y + length):
    // the kerf of a piece that ends at x, as the placement cuts it.
    Nodo cutVertical(int64_t plan, int64_t x, int64_t y, int64_t length)
    {
        return cut(plan, x, y, DoppioSpessore(), length + kerf(), DirezioneTaglio::Verticale);
    }
    // A horizontal cut removing [x, x + length) x [y - kerf, y).
    Nodo cutHorizontal(int64_t plan, int64_t x, int64_t y, int64_t length)
    {
        return cut(plan, x, y, length + kerf(), DoppioSpessore(), DirezioneTaglio::Orizzontale);
    }

    // The used-stock record of the plan.
    rNodoPiano& used(int64_t plan)
    {
        const auto it = m_plans.find(plan);
        if (it == m_plans.end())
            throw std::invalid_argument("PlanBuilder: no such plan");
        return m_lists.ListaUtilizzati[it->second];
    }

private:
    template <typename Accept>
    static Nodo find(const rListaPiano& list, int64_t row, Accept accept)
    {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->idRiga == row && accept(*it))
                return it.Handle();
        return NessunNodo;
    }

    Nodo area(bool waste, int64_t plan, int64_t x, int64_t y, int64_t width, int64_t height)
    {
        const rNodoPiano& u = used(plan);
        return CreaArea(m_lists, waste, 0, 0, u.idMat, y, x, plan, u.idRiga, height + kerf(), width + kerf());
    }

    Nodo cut(int64_t plan, int64_t x, int64_t y, int64_t width, int64_t height, DirezioneTaglio direction)
    {
        const rNodoPiano& u = used(plan);
        return CreaNodo(m_lists.ListaTagli, ChiaveTaglio, width, height, u.idRiga, 1, plan, x, y, u.idMat, 0, 0, 0,
                        direction);
    }

    ProgramStateGuard m_guard; // first: restores Parametri after the lists are freed
    rListePiano& m_lists;
    PlanCheckRules m_rules;
    std::map<int64_t, Nodo> m_plans; // plan number -> used-stock record
    int64_t m_lastPlan = 0;
};

} // namespace bralvo::test
