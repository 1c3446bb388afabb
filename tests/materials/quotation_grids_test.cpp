// Tests of the quotation grids: columns and headings in both modes, the
// material row that prices a piece, and the second-unit headings.
#include "quotation_grids.h"

#include "number_format.h"
#include "program_parameters.h"
#include "qstring_printer.h"
#include "translation.h"
#include "working_mode.h"

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

class QuotationGrids : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpostaModoBarre(false);
        ParametriPredefiniti();
        NomiArticolo();
    }
    void TearDown() override { ImpostaModoBarre(false); }
};

TEST_F(QuotationGrids, ColumnsAndHeadingsInBothModes)
{
    rModuloPreventivo m;
    ImpostaGrigliePreventivo(m, 3, 45);
    const StringGrid& g = m.GrigliaPezzi;
    EXPECT_EQ(g.colCount(), 28);
    EXPECT_EQ(g.rowCount(), 31);
    EXPECT_EQ(g.cell(6, 0), "UM");
    EXPECT_EQ(g.cell(7, 0), "Prezzo U");
    EXPECT_EQ(g.cell(13, 0), "LxH U mq");
    EXPECT_EQ(g.cell(15, 0), "Prezzo MP/mq");
    EXPECT_EQ(g.cell(24, 0), "Imp. L");
    EXPECT_EQ(g.cell(27, 0), "Fattore");
    EXPECT_EQ(m.GrigliaMateriali.colCount(), 9);
    EXPECT_EQ(m.GrigliaMateriali.rowCount(), 46); // every used item, no cap below 30 rows
    EXPECT_EQ(m.GrigliaMateriali.cell(4, 0), "Prezzo a mq");
    EXPECT_EQ(NomeLarghezzePreventivo("StringGrid_Pez"), "FormPrezzo_StringGrid_Pez");

    ImpostaModoBarre(true);
    rModuloPreventivo l;
    ImpostaGrigliePreventivo(l, 0, 2);
    EXPECT_EQ(l.GrigliaPezzi.colCount(), 27);
    EXPECT_EQ(ColPrev.UM, 5);
    EXPECT_EQ(ColPrev.Dim2, -1);
    EXPECT_EQ(l.GrigliaPezzi.cell(5, 0), "UM");
    EXPECT_EQ(l.GrigliaPezzi.cell(12, 0), "L U m");
    EXPECT_EQ(l.GrigliaPezzi.cell(26, 0), "Fattore");
    EXPECT_EQ(l.GrigliaMateriali.rowCount(), 30);
    EXPECT_EQ(NomeLarghezzePreventivo("StringGrid_Mat"), "FormPrezzo_StringGrid_Mat_L");
}

TEST_F(QuotationGrids, EveryMaterialRowIsFoundAndAnUnmatchedPieceIsPricedZero)
{
    Parametri.ArrotondamentoPrezzi = 24;
    StringGrid mat(9, 31);
    for (int i = 1; i <= 30; ++i) {
        mat.setCell(2, i, QString("M%1").arg(i));
        mat.setCell(4, i, QString("%1,00").arg(i));
        mat.setCell(7, i, QString("-%1-").arg(i));
    }
    bool errore = false;
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(RigaMaterialePiano(mat, QString("m%1").arg(i), QString("-%1-").arg(i)), i);
        EXPECT_DOUBLE_EQ(PrezzoMaterialePiano(mat, QString("M%1").arg(i), QString("-%1-").arg(i), errore), i);
    }
    EXPECT_EQ(RigaMaterialePiano(mat, "M30", "-7-"), 0);
    EXPECT_DOUBLE_EQ(PrezzoMaterialePiano(mat, "M30", "-7-", errore), 0);
    EXPECT_DOUBLE_EQ(PrezzoMaterialePiano(mat, "ALTRO", "-1-", errore), 0);
    EXPECT_FALSE(errore);
    mat.setCell(7, 3, "-7-5-3-");
    EXPECT_EQ(RigaMaterialePiano(mat, "M3", "-5-"), 3);
}

TEST_F(QuotationGrids, TheSecondUnitHeadingsNameTheCommonUnit)
{
    rModuloPreventivo m;
    ImpostaGrigliePreventivo(m, 3, 1);
    StringGrid& g = m.GrigliaPezzi;
    g.setCell(ColPrev.UM2, 1, "kg ");
    g.setCell(ColPrev.UM2, 3, "KG");
    EXPECT_EQ(IntestazioniQuantita(g), "kg");
    EXPECT_EQ(g.cell(ColPrev.QtaU, 0), "Qtà U kg");
    EXPECT_EQ(g.cell(ColPrev.PrezzoPF, 0), "Prezzo PF/kg");
    g.setCell(ColPrev.UM2, 2, "MC");
    EXPECT_EQ(IntestazioniQuantita(g), "");
    EXPECT_EQ(g.cell(ColPrev.QtaT, 0), "Qtà T");
    EXPECT_EQ(g.cell(ColPrev.PrezzoMP, 0), "Prezzo MP");
}

} // namespace
} // namespace bralvo::test
