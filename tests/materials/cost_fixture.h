// The cost tests' fixture: a temporary program folder with a materials
// table, the fixture plan drawn below, the fixture's options and the
// preparation of a quotation as the window makes it.
//
// The fixture plan (kerf 4, millimetres, price code 24; "MDF" at 10,00 per
// square metre), one sheet 2000 x 1000 of plan 1:
//
//     +-------------------+-------------------+
//     | Anta 1000 x 500   |                   |
//     |  (two pieces)     |  remnant          |
//     +---------+---------+  1000 x 500       |
//     | Ripiano | waste   |                   |
//     | 500x400 | 500x600 |                   |
//     +---------+---------+-------------------+
//
// Only the areas count: A = 2 x 1000 x 500 + 500 x 400, the waste 500 x 600,
// the cuts 2000, 1000, 1000 and 500 long (4 wide).
#pragma once

#include "materials/cost_engine.h"
#include "materials/quotation_grids.h"
#include "materials_fixture.h"
#include "plan_builder.h"

#include <gtest/gtest.h>

namespace bralvo::test {

class CostFixture : public MaterialsFixture {
protected:
    void SetUp() override
    {
        MaterialsFixture::SetUp();
        Parametri.ArrotondamentoPrezzi = 24;
        Parametri.GestioneBordatura = true;
        tabella({{"MDF", "Truciolare nobilitato", "1", "2000", "1000", "10,00"}});
    }

    // The fixture plan of the drawing above.
    static void pianoFissato(PlanBuilder& b)
    {
        b.stock(1, 2000, 1000);
        b.order(2, 1000, 500, 2);
        b.reference(2, "Anta");
        b.order(3, 500, 400, 1);
        b.reference(3, "Ripiano #Ll");
        const int64_t p = b.open(1);
        b.place(p, 2, 0, 0, false, 2);
        b.place(p, 3, 0, 500);
        b.remnant(p, 1000, 0, 1000, 500);
        b.waste(p, 500, 500, 500, 600);
        b.cutHorizontal(p, 0, 500, 2000);
        b.cutVertical(p, 1000, 0, 1000);
        b.cutVertical(p, 500, 500, 1000);
        b.cutHorizontal(p, 0, 900, 500);
    }

    // The options of the fixture: material, cut by the metre and fixed,
    // edge banding, both markups, minimum, VAT, a 5 % discount and one
    // extra cost.
    static rModuloPreventivo modulo()
    {
        rModuloPreventivo m;
        m.Materiale = true;
        m.Taglio = m.TaglioMetro = m.TaglioFisso = true;
        m.TaglioMetroValore = "2,00";
        m.TaglioFissoValore = "0,50";
        m.Bordatura = true;
        m.BordaturaValore = "1,00";
        m.Ricarico = true;
        m.Ricarico1 = "20";
        m.Ricarico2 = "10";
        m.Minimo = true;
        m.MinimoValore = "8,00";
        m.Iva = true;
        m.IvaValore = "22";
        m.ScontoPercento = "5";
        m.Costi[0] = {true, "Trasporto", "", "1", "30,00", ""};
        return m;
    }

    static void sfrido(rModuloPreventivo& m, bool tutto, bool pari, bool intero)
    {
        m.SfridoTutto = tutto;
        m.SfridoPari = pari;
        m.SfridoNessuno = !tutto && !pari;
        m.InteroPannello = intero;
    }

    // Grids set up and filled as the window prepares a quotation, then priced.
    static void calcola(rModuloPreventivo& m, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine = {})
    {
        ImpostaGrigliePreventivo(m, int(liste.ListaProdotti.Conta()), int(liste.ListaUtilizzati.Conta()));
        RiempiGrigliaPezzi(m, liste, true);
        RiempiGrigliaMateriali(m, liste);
        CalcolaCosti(m, liste, ordine);
    }

    // The totals panel as "taxable|tax|total|discount|net".
    static QString totali(const rModuloPreventivo& m)
    {
        return QStringList{m.Imponibile, m.Imposta, m.Totale, m.ScontoImporto, m.Netto}.join(u'|');
    }

    static QString cella(const rModuloPreventivo& m, int col, int riga) { return m.GrigliaPezzi.cell(col, riga); }
};

} // namespace bralvo::test
