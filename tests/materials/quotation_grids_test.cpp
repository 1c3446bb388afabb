// Tests of the quotation grids: columns and headings in both modes, the
// material row that prices a piece, and the second-unit headings.
#include "materials/quotation_grids.h"

#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Checks how the quotation grids are laid out, priced, grouped and coloured.
// ImpostaGrigliePreventivo sizes and heads the two grids of a rModuloPreventivo for the current
// mode; the tests then fill cells through the ColPrev indices and call the function under test,
// which reads and writes the same text cells. The mode and ColPrev are globals, so the indices
// hold only for the mode in which they were last set, and a change of mode must be followed by
// setting them again.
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
    // Three pieces still get 30 rows plus the heading, 31 in all, while 45 materials get 45 + 1 =
    // 46. The materials grid has its own minimum of 30 rows, heading included, as the linear case
    // shows.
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
    // Bars have no second size, so its index becomes -1 and the columns after it move down by one:
    // UM from 6 to 5, Fattore from 27 to 26.
    EXPECT_EQ(ColPrev.UM, 5);
    EXPECT_EQ(ColPrev.Dim2, -1);
    EXPECT_EQ(l.GrigliaPezzi.cell(5, 0), "UM");
    EXPECT_EQ(l.GrigliaPezzi.cell(12, 0), "L U m");
    EXPECT_EQ(l.GrigliaPezzi.cell(26, 0), "Fattore");
    EXPECT_EQ(l.GrigliaMateriali.rowCount(), 30);
    EXPECT_EQ(NomeLarghezzePreventivo("StringGrid_Mat"), "FormPrezzo_StringGrid_Mat_L");
}

// The help page of a clicked column: in linear mode a column keeps its
// rectangular twin's number, those whose meaning changes with bars take
// 1300 + it.
TEST_F(QuotationGrids, TheHelpPageOfAColumn)
{
    ImpostaColonnePreventivo();
    EXPECT_EQ(AiutoColonnaPreventivo(0), 300);
    EXPECT_EQ(AiutoColonnaPreventivo(10), 310);
    EXPECT_EQ(AiutoColonnaPreventivo(27), 327);
    ImpostaModoBarre(true);
    ImpostaColonnePreventivo();
    // The table is built after the columns are set for linear mode, because the ColPrev values are
    // copied here. LxHU is then column 12, its rectangular twin is 13, and its meaning changes
    // with bars, so its page is 1300 + 13.
    const struct {
        int colonna, pagina;
    } casi[] = {
        {0, 300},  {3, 303},  {ColPrev.Dim1, 1304}, {ColPrev.UM, 306},        {ColPrev.Importo, 308},
        {ColPrev.Piani, 1310}, {ColPrev.Iva, 311}, {ColPrev.LxHU, 1313},     {ColPrev.LxHT, 1314},
        {ColPrev.PrezzoMPu, 1315}, {ColPrev.PrezzoPFu, 1316}, {ColPrev.QtaU, 317}, {ColPrev.Fattore, 327},
    };
    for (const auto& c : casi)
        EXPECT_EQ(AiutoColonnaPreventivo(c.colonna), c.pagina) << c.colonna;
    // TearDown resets the mode but not the column indices, so both are put back here.
    ImpostaModoBarre(false);
    ImpostaColonnePreventivo();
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
    // Code and plan must match in the same row: M30 stands in row 30 and plan 7 in row 7, so no
    // row is found. The price is then 0 and the error flag stays down.
    EXPECT_EQ(RigaMaterialePiano(mat, "M30", "-7-"), 0);
    EXPECT_DOUBLE_EQ(PrezzoMaterialePiano(mat, "M30", "-7-", errore), 0);
    EXPECT_DOUBLE_EQ(PrezzoMaterialePiano(mat, "ALTRO", "-1-", errore), 0);
    EXPECT_FALSE(errore);
    // A row may serve several plans. The dashes on both sides of the number keep plan 5 from
    // matching 15 or 50.
    mat.setCell(7, 3, "-7-5-3-");
    EXPECT_EQ(RigaMaterialePiano(mat, "M3", "-5-"), 3);
}

TEST_F(QuotationGrids, TheSecondUnitHeadingsNameTheCommonUnit)
{
    rModuloPreventivo m;
    ImpostaGrigliePreventivo(m, 3, 1);
    StringGrid& g = m.GrigliaPezzi;
    // Blanks and case don't make a different unit, and the empty row 2 between them is ignored.
    // The heading takes the spelling of the first row.
    g.setCell(ColPrev.UM2, 1, "kg ");
    g.setCell(ColPrev.UM2, 3, "KG");
    EXPECT_EQ(IntestazioniQuantita(g), "kg");
    EXPECT_EQ(g.cell(ColPrev.QtaU, 0), "Qtà U kg");
    EXPECT_EQ(g.cell(ColPrev.PrezzoPF, 0), "Prezzo PF/kg");
    // A second, different unit leaves no common one, so the headings written by the call above
    // must lose their kg again.
    g.setCell(ColPrev.UM2, 2, "MC");
    EXPECT_EQ(IntestazioniQuantita(g), "");
    EXPECT_EQ(g.cell(ColPrev.QtaT, 0), "Qtà T");
    EXPECT_EQ(g.cell(ColPrev.PrezzoMP, 0), "Prezzo MP");
}

TEST_F(QuotationGrids, DerivedColumnsOfAPricedPiece)
{
    Parametri.ArrotondamentoPrezzi = 24;
    rModuloPreventivo m;
    ImpostaGrigliePreventivo(m, 1, 1);
    StringGrid& g = m.GrigliaPezzi;
    const rColonnePreventivo& c = ColPrev;
    g.setCell(c.Cod, 1, "1");
    g.setCell(c.Numero, 1, "2");
    g.setCell(c.Dim1, 1, "1000");
    g.setCell(c.Dim2, 1, "500");
    g.setCell(c.PrezzoU, 1, "16,4538");
    g.setCell(c.Importo, 1, "32,9076");
    g.setCell(c.PrezzoMPu, 1, "12,00");
    g.setCell(c.Fattore, 1, "1");
    // 1000 x 500 mm is 0,500 square metres, and 1,000 for two pieces. Material costs 12,00 x 0,5 =
    // 6,00 a piece, which leaves 16,4538 - 6,00 = 10,4538 for the rest. For both pieces that is
    // 12,00 and 32,9076 - 12,00 = 20,9076.
    CalcolaQuantitaUnitarie(g, 15);
    EXPECT_EQ(g.cell(c.LxHU, 1), "0,500");
    EXPECT_EQ(g.cell(c.LxHT, 1), "1,000");
    EXPECT_EQ(g.cell(c.PrezzoPFu, 1), "32,9076");
    EXPECT_EQ(g.cell(c.PUMP, 1), "6,00");
    EXPECT_EQ(g.cell(c.PUL, 1), "10,4538");
    EXPECT_EQ(g.cell(c.ImpMP, 1), "12,00");
    EXPECT_EQ(g.cell(c.ImpL, 1), "20,9076");
}

TEST_F(QuotationGrids, EqualRowsAreGrouped)
{
    Parametri.ArrotondamentoPrezzi = 24;
    rModuloPreventivo m;
    ImpostaGrigliePreventivo(m, 4, 1);
    StringGrid& g = m.GrigliaPezzi;
    const rColonnePreventivo& c = ColPrev;
    struct Riga {
        const char *cod, *rif, *mat, *n, *dim1, *prezzo, *importo, *piani;
    };
    const Riga righe[] = {
        {"1", "Anta", "MDF", "2", "1000", "5,00", "10,00", "-1-"},
        {"2", "Ripiano", "MDF", "1", "500", "3,00", "3,00", "-1-"},
        {"3", "Fianco", "MDF", "3", "1000", "5,00", "15,00", "-2-"},
        {"4", "Anta", "MDF", "1", "1000", "5,00", "5,00", "-1-"},
        {"c1", "Trasporto", "", "1", "", "30,00", "30,00", ""},
        {"c2", "Imballo", "", "1", "", "30,00", "30,00", ""},
        {"", "T O T A L E", "", "", "", "", "93,00", ""},
    };
    int i = 1;
    for (const Riga& r : righe) {
        g.setCell(c.Cod, i, r.cod);
        g.setCell(c.Rif, i, r.rif);
        g.setCell(c.Mat, i, r.mat);
        g.setCell(c.Numero, i, r.n);
        g.setCell(c.Dim1, i, r.dim1);
        g.setCell(c.Dim2, i, r.dim1[0] ? "400" : "");
        g.setCell(c.PrezzoU, i, r.prezzo);
        g.setCell(c.Importo, i, r.importo);
        g.setCell(c.Piani, i, r.piani);
        ++i;
    }
    StringGrid senza = g;
    RaggruppaArticoli(senza, false, "T O T A L E", 15);
    EXPECT_EQ(senza.cell(c.Cod, 4), "4");

    RaggruppaArticoli(g, true, "T O T A L E", 15);
    // Rows 1, 3 and 4 share material, sizes and price, so they join in row 1: 2 + 3 + 1 = 6 pieces
    // and 10 + 15 + 5 = 30,00. A repeated plan number is kept, a repeated name such as Anta is
    // not.
    EXPECT_EQ(g.cell(c.Cod, 1), "1");
    EXPECT_EQ(g.cell(c.Numero, 1), "6");
    EXPECT_EQ(g.cell(c.Piani, 1), "-1-2-1-");
    EXPECT_EQ(g.cell(c.Importo, 1), "30,00");
    EXPECT_EQ(g.cell(c.Rif, 1), "Anta-Fianco");
    EXPECT_EQ(g.cell(c.Cod, 2), "2");
    EXPECT_EQ(g.cell(c.Cod, 3), "c1");
    EXPECT_EQ(g.cell(c.Rif, 3), "Trasporto-Imballo");
    EXPECT_EQ(g.cell(c.Numero, 3), "2");
    EXPECT_EQ(g.cell(c.Importo, 3), "60,00");
    // The total moves up from row 7 to row 4 with its amount unchanged, as 30 + 3 + 60 is still
    // 93, and the rows it leaves behind are emptied.
    EXPECT_EQ(g.cell(c.Rif, 4), "T O T A L E");
    EXPECT_EQ(g.cell(c.Importo, 4), "93,00");
    EXPECT_EQ(g.cell(c.Rif, 5), "");
    EXPECT_EQ(g.cell(c.LxHU, 1), "0,400");
}

TEST_F(QuotationGrids, HowTheCellsAreDrawn)
{
    rModuloPreventivo m;
    ImpostaGrigliePreventivo(m, 1, 1);
    StringGrid& g = m.GrigliaPezzi;
    g.setCell(ColPrev.Rif, 3, "T O T A L E");
    const rColonnePreventivo& c = ColPrev;
    struct Caso {
        int col, riga;
        int testo, sfondo;
        bool destra, centro;
    };
    // Colours are whole numbers with red in the lowest byte, then green, then blue, so a plain 255
    // is red.
    const int giallino = 255 | 255 << 8 | 222 << 16, bianco = 0xFFFFFF;
    // Even rows are tinted and odd ones white, but the total in row 3 turns grey. A heading is
    // centred even over a right-aligned column and keeps that column's text colour.
    const Caso casi[] = {
        {c.Numero, 1, 128 << 16, bianco, true, false},
        {c.PrezzoU, 2, 255, giallino, true, false},
        {c.Dim2, 1, 255 << 16, bianco, true, false},
        {c.QtaT, 1, 128, bianco, true, false},
        {c.Rif, 1, 0, bianco, false, false},
        {c.UM, 1, 0, bianco, false, true},
        {c.Importo, 3, 255, 234 | 234 << 8 | 234 << 16, true, false},
        {c.Importo, 0, 255, giallino, false, true},
    };
    for (const Caso& k : casi) {
        const rStileCella s = StileCellaPreventivo(g, k.col, k.riga, "T O T A L E");
        EXPECT_EQ(s.ColoreTesto, k.testo) << k.col << "," << k.riga;
        EXPECT_EQ(s.ColoreSfondo, k.sfondo) << k.col << "," << k.riga;
        EXPECT_EQ(s.ADestra, k.destra) << k.col << "," << k.riga;
        EXPECT_EQ(s.Centrato, k.centro) << k.col << "," << k.riga;
    }
    const rStileCella prezzo = StileCellaMateriali(m.GrigliaMateriali, 4, 2);
    EXPECT_EQ(prezzo.ColoreTesto, 255);
    EXPECT_EQ(prezzo.ColoreSfondo, 242 | 240 << 8 | 227 << 16);
    EXPECT_TRUE(prezzo.ADestra);
    EXPECT_TRUE(StileCellaMateriali(m.GrigliaMateriali, 7, 1).Centrato);
}

} // namespace
} // namespace bralvo::test
