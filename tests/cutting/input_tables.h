// Stock and order tables in a few lines for the tests of the optimiser's
// input: each row is written into the columns of the current mode's layout,
// so one fixture serves both modes.
//
//     InputTables t;                                   // rectangular mode
//     t.stock({"1", "Truciolare", "MDF", "3", "2800", "2070"});
//     t.order({"1", "Anta", "MDF", "5", "600", "400", "S"});
#pragma once

#include "cutting/optimisation_input.h"
#include "foundation/string_grid.h"
#include "foundation/working_mode.h"

#include <QString>

#include <algorithm>

namespace bralvo::test {

// A stock row: code, description, material, quantity, first size, second
// size (rectangular mode only), "Pr.", note.
struct StockRow {
    QString code = {}, description = {}, material = {}, quantity = {}, size1 = {}, size2 = {}, priority = {},
            note = {};
};
// An order row: code, reference, material, quantity, first size, second size
// (rectangular mode only), "Rot" (rectangular mode only), note, colour.
struct OrderRow {
    QString code = {}, reference = {}, material = {}, quantity = {}, size1 = {}, size2 = {}, rotate = {},
            note = {}, colour = {};
};

class InputTables {
public:
    explicit InputTables(int rows = 20)
        : pannelli(ColonneGriglie.NumColPan, rows + 1, QStringLiteral("StringGrid_pan"))
        , commessa(ColonneGriglie.NumColOrd, rows + 1, QStringLiteral("StringGrid_ord"))
    {
        pannelli.TipoGriglia = StringGrid::TipoPannelli;
        commessa.TipoGriglia = StringGrid::TipoCommessa;
        tables.Pannelli = &pannelli;
        tables.Commessa = &commessa;
    }

    // Writes the row at the next free row (or at `row` when given).
    int stock(const StockRow& s, int row = 0)
    {
        const rColonneGriglie& c = ColonneGriglie;
        row = row > 0 ? row : m_lastStock + 1;
        m_lastStock = std::max(m_lastStock, row);
        pannelli.setCell(0, row, s.code);
        pannelli.setCell(1, row, s.description);
        pannelli.setCell(2, row, s.material);
        pannelli.setCell(3, row, s.quantity);
        pannelli.setCell(4, row, s.size1);
        if (ModoPannelli)
            pannelli.setCell(c.ColPanMisura2, row, s.size2);
        pannelli.setCell(c.ColPanPr, row, s.priority);
        pannelli.setCell(c.ColPanNote, row, s.note);
        return row;
    }
    int order(const OrderRow& o, int row = 0)
    {
        const rColonneGriglie& c = ColonneGriglie;
        row = row > 0 ? row : m_lastOrder + 1;
        m_lastOrder = std::max(m_lastOrder, row);
        commessa.setCell(0, row, o.code);
        commessa.setCell(1, row, o.reference);
        commessa.setCell(2, row, o.material);
        commessa.setCell(3, row, o.quantity);
        commessa.setCell(4, row, o.size1);
        if (ModoPannelli) {
            commessa.setCell(c.ColOrdMisura2, row, o.size2);
            commessa.setCell(c.ColOrdRot, row, o.rotate);
        }
        commessa.setCell(c.ColOrdNote, row, o.note);
        commessa.setCell(c.ColOrdColore, row, o.colour);
        return row;
    }

    QString orderNote(int row) const { return commessa.cell(ColonneGriglie.ColOrdNote, row); }
    QString orderSize2(int row) const { return commessa.cell(ColonneGriglie.ColOrdMisura2, row); }

    StringGrid pannelli;
    StringGrid commessa;
    rTabelleInput tables;

private:
    int m_lastStock = 0;
    int m_lastOrder = 0;
};

} // namespace bralvo::test
