// The sort of the totals table: numbers or text by column, whole rows, the
// rows without a material left where they are.
#include "table_support.h"

#include "mainwindow/totals_sort.h"

namespace bralvo {
namespace {

class TotalsSort : public test::TabelleDiProva {
protected:
    TotalsSort()
    {
        const char* righe[][4] = {{"A", "MDF", "10", "12"}, {"B", "MDF", "9", "3"}, {"C", "PINO", "100", "100"}};
        for (int r = 1; r <= 3; ++r) {
            totali.setCell(0, r, QString::number(r));
            for (int c = 0; c < 3; ++c)
                totali.setCell(c + 1, r, QString::fromLatin1(righe[r - 1][c]));
            totali.setCell(ColonneGriglie.ColRisArticolo, r, QString::fromLatin1(righe[r - 1][3]));
        }
        totali.setCell(3, 4, QStringLiteral("1")); // no material: outside the sort
    }
    QStringList codici() const { return test::Colonna(totali, 1, 4); }

    StringGrid totali{10, 31, QStringLiteral("StringGrid_RisTot")};
};

TEST_F(TotalsSort, QuantitiesSortAsNumbersAndWholeRowsMove)
{
    OrdinaTotali(totali, 3, true);
    EXPECT_EQ(codici(), (QStringList{"B", "A", "C", {}}));
    EXPECT_EQ(test::Colonna(totali, 0, 3), (QStringList{"2", "1", "3"})) << "column 0 moves with its row";
    OrdinaTotali(totali, 3, false);
    EXPECT_EQ(codici(), (QStringList{"C", "A", "B", {}}));
}

TEST_F(TotalsSort, ThePlanNumberColumnIsNumericOnlyWhenItsFirstRowHoldsDigits)
{
    const int k = ColonneGriglie.ColRisArticolo;
    OrdinaTotali(totali, k, true);
    EXPECT_EQ(codici(), (QStringList{"B", "A", "C", {}}));
    totali.setCell(k, 1, QStringLiteral("3a"));
    EXPECT_FALSE(OrdinamentoNumericoTotali(totali, k));
    OrdinaTotali(totali, k, true);
    // As text: "100" < "12" < "3a".
    EXPECT_EQ(test::Colonna(totali, k, 3), (QStringList{"100", "12", "3a"}));
}

} // namespace
} // namespace bralvo
