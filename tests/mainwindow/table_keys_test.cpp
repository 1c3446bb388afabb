// Where Enter and Tab take the cursor in the stock and order tables.
#include "mainwindow/table_keys.h"

#include "foundation/working_mode.h"
#include "program_state.h"

#include <gtest/gtest.h>

namespace bralvo {
namespace {

struct Caso {
    const char* nome;
    bool lineare;
    int col, row;
    // The cell the cursor should reach, column first and then row, in the same order as col and
    // row above.
    rCella attesa;
};

class TableKeys : public ::testing::Test {
protected:
    // Sets the mode before the columns, because ImpostaColonneGriglie takes no argument and has to
    // find the mode already in place.
    void modo(bool lineare)
    {
        ImpostaModoBarre(lineare);
        ImpostaColonneGriglie();
    }
    // Goes back to rectangular mode; the body runs before the member guard is destroyed, so the
    // guard acts last.
    ~TableKeys() override { modo(false); }
    test::ProgramStateGuard guard;
};

TEST_F(TableKeys, EnterInTheStockTableWrapsAfterTheLastSize)
{
    // 301 rows: row 300 is the last.
    for (const Caso& c : {Caso{"rect: on to the second size", false, 4, 1, {5, 1}},
                          Caso{"rect: after the second size", false, 5, 1, {1, 2}},
                          Caso{"rect: past it", false, 6, 7, {1, 8}},
                          Caso{"linear: after the length", true, 4, 1, {1, 2}},
                          Caso{"linear: before it", true, 3, 1, {4, 1}},
                          Caso{"last row stays", false, 5, 300, {5, 300}}}) {
        modo(c.lineare);
        EXPECT_EQ(InvioPannelli(c.col, c.row, 301, c.lineare), c.attesa) << c.nome;
    }
}

TEST_F(TableKeys, EnterAndTabInTheOrderTable)
{
    // Nine columns: 7 is the one before the colour column 8; 1001 rows.
    EXPECT_EQ(InvioCommessa(6, 3, 9, 1001), (rCella{7, 3}));
    EXPECT_EQ(InvioCommessa(7, 3, 9, 1001), (rCella{1, 4}));
    EXPECT_EQ(InvioCommessa(7, 1000, 9, 1001), (rCella{7, 1000})) << "the last row stays";
    // Tab past column 7 moves like Enter; {-1, -1} means the function gives no target of its own.
    EXPECT_EQ(TabulazioneCommessa(7, 3, 9, 1001), (rCella{1, 4}));
    EXPECT_EQ(TabulazioneCommessa(6, 3, 9, 1001), (rCella{-1, -1})) << "the grid's own Tab";
    // On the last row Enter answers with the same cell, while Tab declines the key.
    EXPECT_EQ(TabulazioneCommessa(7, 1000, 9, 1001), (rCella{-1, -1}));
}

} // namespace
} // namespace bralvo
