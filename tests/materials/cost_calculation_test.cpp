// Tests of the whole pricing of a plan: the grids filled from the plan lists
// and the materials table, every piece priced with the waste, cut, edge
// banding, markup, VAT and minimum of the form, the extra costs and the total
// row, and the totals panel after it. The fixture plan is drawn in
// cost_fixture.h.
#include "cost_fixture.h"
#include "foundation/messages.h"

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

using CostCalculation = CostFixture;

// Each case changes only the waste factor fw; cuts, banding and extra costs stay the same. An Anta
// costs (5.00 * fw + 3.4615 cut by the metre + 1 fixed + 3.00 banding) * 1.2, so fw = 1.25 gives
// 16.4538 and fw = 1 gives 14.9538.
TEST_F(CostCalculation, TheFixturePlanUnderEachWasteRule)
{
    PlanBuilder b(4);
    pianoFissato(b);
    struct Caso {
        const char* nome;
        bool tutto, area, intero, pari;
        // fw multiplies the material price. The pieces cover 1.2 m2: the whole 2 m2 panel gives 2
        // / 1.2 = 5/3, and a flat 10 % gives 1.1. The cut area adds 4.5 m * 0.004 m = 0.018 m2,
        // which is 0.015 on top of 1.25.
        double fw;
        // ripiano stays at the minimum of 8,00 until the waste lifts it above: at fw = 1.25 it
        // comes to 7.8923, at 5/3 to 8.8923. totale is two Anta, one Ripiano and 33,00 of extra
        // costs: 32.9076 + 8 + 33 = 73.9076. Tax is 22 % of that, and the 5 % discount is taken
        // from the gross amount.
        const char *anta, *ripiano, *totale, *imposta, *lordo, *sconto, *netto;
    };
    const Caso casi[] = {
        {"tutto", true, false, false, false, 1.25, "16,4538", "8,00", "73,9076", "16,2597", "90,1673", "4,5084",
         "85,6589"},
        {"tutto + area del taglio", true, true, false, false, 1.265, "16,5438", "8,00", "74,0876", "16,2993",
         "90,3869", "4,5193", "85,8675"},
        {"intero Pannello", false, false, true, false, 5.0 / 3, "18,9538", "8,8923", "79,7999", "17,556", "97,3559",
         "4,8678", "92,4881"},
        {"pari al 10", false, false, false, true, 1.1, "15,5538", "8,00", "72,1076", "15,8637", "87,9713", "4,3986",
         "83,5727"},
        {"nessuno", false, false, false, false, 1, "14,9538", "8,00", "70,9076", "15,5997", "86,5073", "4,3254",
         "82,1819"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rModuloPreventivo m = modulo();
        // sfrido takes tutto, pari, intero in this order, which is not the order of the fields in
        // Caso.
        sfrido(m, c.tutto, c.pari, c.intero);
        m.AreaTaglio = c.area;
        m.PercentualeSfrido = "10";
        bool errore = false;
        // The factors are checked on their own first, so that a wrong price below can be told
        // apart from a wrong factor.
        const rValoriCalcolo v = ValoriCalcolo(m, b.lists(), std::nullopt, errore);
        EXPECT_NEAR(v.fw, c.fw, 1e-12);
        EXPECT_NEAR(v.fc, 4500.0 / 3900, 1e-12);
        EXPECT_NEAR(v.Cp, 1, 1e-12);
        EXPECT_FALSE(errore);

        calcola(m, b.lists());
        // A reference, not a copy: the column numbers are read as they stand after the
        // calculation, and they differ in linear mode.
        const rColonnePreventivo& k = ColPrev;
        EXPECT_EQ(cella(m, k.Rif, 1), "Anta");
        EXPECT_EQ(cella(m, k.PrezzoU, 1), c.anta);
        EXPECT_EQ(cella(m, k.Rif, 2), "Ripiano #Ll");
        EXPECT_EQ(cella(m, k.PrezzoU, 2), c.ripiano);
        EXPECT_EQ(cella(m, k.Cod, 3), "c1");
        EXPECT_EQ(cella(m, k.Importo, 3), "33,00");
        EXPECT_EQ(cella(m, k.Rif, 4), "T O T A L E");
        // The number of pieces, not of rows: two Anta and one Ripiano. The extra cost in row 3 is
        // not counted.
        EXPECT_EQ(cella(m, k.Numero, 4), "3");
        EXPECT_EQ(cella(m, k.Importo, 4), c.totale);
        EXPECT_EQ(m.RigaTotale, 4);
        EXPECT_EQ(totali(m), QStringList({c.totale, c.imposta, c.lordo, c.sconto, c.netto}).join(u'|'));
        EXPECT_EQ(m.NumeroPezzi, "3");
    }
}

// The unit price of 16.4538 is split in two. The material part PUMP is 0.5 m2 at 12.00 (10.00 plus
// 20 %) = 6.00, without waste; the waste of 1.50 falls into PUL together with cut and banding,
// 10.4538. PrezzoPFu is the price per m2, 16.4538 / 0.5, and equals the row amount only because
// two pieces make up exactly 1 m2.
TEST_F(CostCalculation, TheAntaRowAndItsDerivedColumns)
{
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    sfrido(m, true, false, false);
    // The 1.2 is the surface of the pieces in m2, 2 * 0.5 + 0.2, and comes back as the text of
    // Superficie.
    calcola(m, b.lists(), {0, 0, 1.2});
    const rColonnePreventivo& k = ColPrev;
    const std::pair<int, const char*> attese[] = {
        {k.Cod, "2"},          {k.Mat, "MDF"},          {k.Numero, "2"},        {k.Dim1, "1.000"},
        {k.Dim2, "500"},       {k.UM, "Pz"},            {k.Importo, "32,9076"}, {k.Piani, "-1-"},
        {k.Iva, "22"},         {k.Sc, "5"},             {k.LxHU, "0,500"},      {k.LxHT, "1,000"},
        {k.PrezzoMPu, "12,00"}, {k.PrezzoPFu, "32,9076"}, {k.PUMP, "6,00"},     {k.PUL, "10,4538"},
        {k.ImpMP, "12,00"},    {k.ImpL, "20,9076"},     {k.DescrMat, "Pannello 1"},
        {k.Dimensione, "2.000x1.000"},
    };
    // Row 0 holds the headings, so a failure names the column by its title.
    for (const auto& [col, testo] : attese)
        EXPECT_EQ(cella(m, col, 1), testo) << m.GrigliaPezzi.cell(col, 0).toStdString();
    EXPECT_EQ(m.Superficie, "1,200");
    EXPECT_EQ(m.ChiaveMateriale, "MDF");
    const StringGrid& mat = m.GrigliaMateriali;
    EXPECT_EQ(mat.rowTexts(1), QStringList({"1", "Pannello 1", "MDF", "2.000x1.000", "10,00", "", "", "-1-", ""}));
}

// VAT is applied before the unit price is rounded: 16.453846 * 1.22 = 20.0737, whereas the rounded
// 16.4538 would give 20.0736. The totals then go backwards: the rows add up to the gross 90.036,
// the net base is 90.036 / 1.22 = 73.80 and the tax is the difference.
TEST_F(CostCalculation, VatInclusiveAmounts)
{
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    sfrido(m, true, false, false);
    m.IvaCompresa = true;
    calcola(m, b.lists());
    const rColonnePreventivo& k = ColPrev;
    EXPECT_EQ(cella(m, k.PrezzoU, 1), "20,0737");
    EXPECT_EQ(cella(m, k.PrezzoU, 2), "9,6286");
    EXPECT_EQ(cella(m, k.Importo, 3), "40,26");
    EXPECT_EQ(cella(m, k.PrezzoMPu, 1), "14,64");
    EXPECT_EQ(totali(m), "73,80|16,236|90,036|4,5018|85,5342");
}

// The last digit of the net differs on purpose. The full calculation carries the unrounded gross,
// 74.0876 * 1.22 * 0.95 = 85.8675; leaving the discount field starts from the rounded gross
// 90,3869, and 90.3869 - 4.5193 = 85.8676. Total and tax must stay untouched.
TEST_F(CostCalculation, LeavingTheDiscountAfterACalculationRedoesOnlyDiscountAndNet)
{
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    sfrido(m, true, false, false);
    m.AreaTaglio = true;
    calcola(m, b.lists());
    EXPECT_EQ(m.Netto, "85,8675");
    EsciScontoPercento(m);
    EXPECT_EQ(m.ScontoImporto, "4,5193");
    EXPECT_EQ(m.Netto, "85,8676");
    EXPECT_EQ(m.Totale, "90,3869");
    EXPECT_EQ(m.Imposta, "16,2993");
}

TEST_F(CostCalculation, AMaterialPriceHalfRoundsUp)
{
    PlanBuilder b(4);
    // 0.1235 per m2 on a piece of 0.5 m2 is 0.06175, exactly halfway between 0,0617 and 0,0618.
    // Such a value may lie just below the half in binary, so plain rounding of the double could go
    // down.
    tabella({{"MDF", "", "1", "2000", "1000", "0,1235"}});
    b.stock(1, 2000, 1000);
    b.order(2, 1000, 500);
    b.place(b.open(1), 2, 0, 0);
    rModuloPreventivo m;
    m.Materiale = true;
    calcola(m, b.lists());
    EXPECT_EQ(cella(m, ColPrev.PrezzoU, 1), "0,0618");
    EXPECT_EQ(cella(m, ColPrev.Importo, 2), "0,0618");
}

// A reference without "#" is banded on all four sides: 2 * (0.5 + 0.4) = 1.8. After "#" each L or
// l adds 0.5 and each H or h adds 0.4, while N, n or nothing gives 0. A blank ends the code, so
// "#L x" is no error. In "#LLLh" the third L is reported and not counted but the h still is, 1.4;
// a code of five letters is reported and gives 0.
TEST_F(CostCalculation, EdgeCodes)
{
    struct Caso {
        const char* riferimento;
        double lunghezza; // l = 0.5, h = 0.4
        bool errore;
    };
    const Caso casi[] = {
        {"Anta", 1.8, false},       {"Ripiano #Ll", 1.0, false}, {"Fianco #hH", 0.8, false},
        {"Top #LlHh", 1.8, false},  {"Zoccolo #N", 0, false},     {"Zoccolo #n", 0, false},
        {"Vuoto #", 0, false},      {"Cielo #Lx h", 0.5, true},  {"Cielo #LLLh", 1.4, true},
        {"Lungo #LlHhL", 0, true},  {"Fondo #L x", 0.5, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riferimento);
        // Every case starts without an error remembered from the one before.
        resetLastError();
        if (c.errore)
            dialogs.expectError("Nella decodifica della bordatura");
        EXPECT_NEAR(LunghezzaBordata(c.riferimento, 0.5, 0.4), c.lunghezza, 1e-12);
        // This catches the opposite failure too: a bad code that raised no error box leaves its
        // expected answer unused.
        EXPECT_TRUE(dialogs.allAnswered());
    }
}

TEST_F(CostCalculation, ABadEdgeCodeIsReportedOncePerRow)
{
    PlanBuilder b(4);
    pianoFissato(b);
    b.reference(3, "Ripiano #Lx");
    rModuloPreventivo m = modulo();
    // With the minimum on, the price would be lifted to 8,00 and the banding counted for the bad
    // code could not be seen.
    m.Minimo = false;
    dialogs.expectError("Nella decodifica della bordatura #Lx");
    calcola(m, b.lists());
    EXPECT_TRUE(dialogs.allAnswered());
    // No waste: 2,00 of material, 2,0769 of cut by the metre, 1 fixed, 0,50
    // of edge banding for the L read before the bad letter; markup 20 %.
    EXPECT_EQ(cella(m, ColPrev.PrezzoU, 2), "6,6923");
}

// Without pieces there is no surface or perimeter to divide by, so the three factors take fixed
// values, compared exactly here. The extra cost moves up to row 1, the total follows in row 2, and
// its number of pieces is blank, not 0.
TEST_F(CostCalculation, APlanWithoutPiecesHoldsOnlyTheExtraCostsAndTheTotal)
{
    PlanBuilder b(4);
    b.stock(1, 2000, 1000);
    b.open(1);
    for (const bool intero : {false, true}) {
        SCOPED_TRACE(intero ? "whole item" : "tutto");
        rModuloPreventivo m = modulo();
        sfrido(m, !intero, false, intero);
        bool errore = false;
        const rValoriCalcolo v = ValoriCalcolo(m, b.lists(), std::nullopt, errore);
        EXPECT_EQ(v.fw, 0);
        EXPECT_EQ(v.fc, 0.01);
        EXPECT_EQ(v.Cp, 0);
        calcola(m, b.lists());
        EXPECT_EQ(cella(m, ColPrev.Cod, 1), "c1");
        EXPECT_EQ(cella(m, ColPrev.Rif, 2), "T O T A L E");
        EXPECT_EQ(cella(m, ColPrev.Numero, 2), "");
        EXPECT_EQ(cella(m, ColPrev.Importo, 2), "33,00");
        EXPECT_EQ(m.RigaTotale, 2);
    }
}

TEST_F(CostCalculation, TuttoWithoutWasteChargesThePiecesOnly)
{
    PlanBuilder b(4);
    b.stock(1, 2000, 1000);
    b.order(2, 1000, 500);
    const int64_t p = b.open(1);
    b.place(p, 2, 0, 0);
    b.cutVertical(p, 1000, 0, 1000);
    rModuloPreventivo m;
    m.Materiale = true;
    sfrido(m, true, false, false);
    bool errore = false;
    EXPECT_EQ(ValoriCalcolo(m, b.lists(), std::nullopt, errore).fw, 1);
    m.AreaTaglio = true; // counted only where it is shown and ticked
    // The cut is 1000 mm long and 4 mm wide: 0.004 m2 over 0.5 m2 of pieces adds 0.008.
    EXPECT_NEAR(ValoriCalcolo(m, b.lists(), std::nullopt, errore).fw, 1.008, 1e-12);
}

TEST_F(CostCalculation, TheMinimumIsComparedAfterMarkupAndVat)
{
    PlanBuilder b(4);
    pianoFissato(b);
    struct Caso {
        bool ricarico, compresa;
        const char* ripiano;
    };
    // Ripiano: 6,5769 before markup; 7,8923 with it; 9,6286 with VAT too.
    for (const Caso& c : {Caso{false, false, "8,00"}, Caso{true, false, "8,00"}, Caso{true, true, "9,6286"},
                          Caso{false, true, "8,0238"}}) {
        rModuloPreventivo m = modulo();
        sfrido(m, true, false, false);
        m.Ricarico = c.ricarico;
        m.IvaCompresa = c.compresa;
        calcola(m, b.lists());
        EXPECT_EQ(cella(m, ColPrev.PrezzoU, 2), c.ripiano) << c.ricarico << c.compresa;
    }
}

TEST_F(CostCalculation, ExtraCostsTakeTheSecondMarkupOnlyWhenCharged)
{
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    // Costi[0] is already filled by modulo() and becomes c1, so this one is c2. The second markup
    // is 10 %: 5,00 becomes 5,50.
    m.Costi[1] = {true, "Imballo", "pz", "2", "5,00", ""};
    m.Costi[2] = {false, "Non spuntato", "", "1", "7,00", ""};
    // Ticked but empty: like the unticked cost above it gets no row, so the total comes directly
    // after c2, in row 5.
    m.Costi[3] = {true, "", "", "", "", ""};
    calcola(m, b.lists());
    const rColonnePreventivo& k = ColPrev;
    EXPECT_EQ(cella(m, k.Cod, 4), "c2");
    EXPECT_EQ(cella(m, k.UM, 4), "pz");
    EXPECT_EQ(cella(m, k.Numero, 4), "2");
    EXPECT_EQ(cella(m, k.PrezzoU, 4), "5,50");
    EXPECT_EQ(cella(m, k.Importo, 4), "11,00");
    EXPECT_EQ(cella(m, k.Rif, 5), "T O T A L E");

    // Switching the markup off removes the second one as well: 33,00 goes back to 30,00 and 11,00
    // to 10,00.
    m.Ricarico = false;
    calcola(m, b.lists());
    EXPECT_EQ(cella(m, k.Importo, 3), "30,00");
    EXPECT_EQ(cella(m, k.Importo, 4), "10,00");
}

TEST_F(CostCalculation, TwoMaterialsWithTheWholeItemEachTakeTheirOwnWaste)
{
    tabella({{"MDF", "", "1", "2000", "1000", "10,00"}, {"PINO", "", "1", "1000", "1000", "20,00"}});
    PlanBuilder b(4);
    b.stock(1, 2000, 1000);
    b.stock(2, 1000, 1000, 1, "PINO");
    b.order(3, 1000, 500, 1);
    b.order(4, 500, 500, 1, false, "PINO");
    b.place(b.open(1), 3, 0, 0);
    b.place(b.open(2), 4, 0, 0);
    rModuloPreventivo m;
    m.Materiale = true;
    sfrido(m, false, false, true);
    calcola(m, b.lists());
    const rColonnePreventivo& k = ColPrev;
    // MDF: fw = 2 / 0,5 on 10 per mq; PINO: fw = 1 / 0,25 on 20 per mq.
    EXPECT_EQ(cella(m, k.Mat, 1), "MDF");
    EXPECT_EQ(cella(m, k.PrezzoU, 1), "20,00");
    EXPECT_EQ(cella(m, k.Mat, 2), "PINO");
    EXPECT_EQ(cella(m, k.PrezzoU, 2), "20,00");
    // Priced material by material, the rows leave these columns blank; they are filled when the
    // plan is priced at once, as below.
    for (int col : {k.PrezzoMPu, k.PrezzoMP, k.DescrMat, k.Dimensione, k.Fattore})
        EXPECT_EQ(cella(m, col, 1), "") << col;
    EXPECT_EQ(cella(m, k.Importo, 3), "40,00");

    // "nessuno" prices the whole plan at once, with the material columns.
    sfrido(m, false, false, false);
    calcola(m, b.lists());
    EXPECT_EQ(cella(m, k.PrezzoU, 1), "5,00");
    EXPECT_EQ(cella(m, k.PrezzoMPu, 2), "20,00");
}

TEST_F(CostCalculation, LinearMode)
{
    // The mode comes first because a row of the materials table has a single size in linear mode:
    // the price follows the length directly.
    Modo(true);
    tabella({{"ALU", "Barra", "1", "6000", "3,00"}});
    PlanBuilder b(4);
    b.stock(1, 6000, 50, 1, "ALU");
    b.order(2, 1500, 50, 2, false, "ALU");
    b.reference(2, "Montante");
    const int64_t p = b.open(1);
    b.place(p, 2, 0, 0, false, 2);
    b.cutVertical(p, 1504, 0, 50);
    rModuloPreventivo m;
    m.Materiale = true;
    m.Taglio = m.TaglioMetro = m.TaglioFisso = true;
    m.TaglioMetroValore = "100";
    m.TaglioFissoValore = "1,00";
    // Banding and cut by the metre are ticked with a value of 100, so that any share of them
    // reaching the price would be obvious.
    m.Bordatura = true;
    m.BordaturaValore = "100";
    calcola(m, b.lists());
    const rColonnePreventivo& k = ColPrev;
    EXPECT_EQ(m.GrigliaPezzi.colCount(), 27);
    EXPECT_EQ(k.UM, 5);
    EXPECT_EQ(cella(m, k.Dim1, 1), "1.500");
    EXPECT_EQ(cella(m, k.UM, 1), "Pz");
    // 1,5 m at 3,00 and the fixed part 1 cut / 1 piece record: no per-metre
    // cut, no edge banding.
    EXPECT_EQ(cella(m, k.PrezzoU, 1), "5,50");
    EXPECT_EQ(cella(m, k.LxHU, 1), "1,500");
    EXPECT_EQ(m.GrigliaPezzi.cell(k.LxHU, 0), "L U m");
    // The mode outlives this plan; the tests that follow expect it to be off.
    Modo(false);
}

// Grouping is switched off from 300 piece records on, and only when the last argument of
// RiempiGrigliaPezzi is true. With 299 records it stays on; with 300 a filling with false leaves
// the choice alone and one with true clears it.
TEST_F(CostCalculation, ThePiecesFollowTheProductionOrderAndLargePlansStartUngrouped)
{
    PlanBuilder b(4);
    b.stock(1, 2000, 1000, 2);
    b.order(2, 100, 100, 400);
    const int64_t p = b.open(1);
    for (int i = 0; i < 299; ++i)
        b.place(p, 2, 0, 0);
    rModuloPreventivo m;
    ImpostaGrigliePreventivo(m, 299, 1);
    RiempiGrigliaPezzi(m, b.lists(), true);
    EXPECT_TRUE(m.RaggruppaArticoli);
    // The 300th record lies on a second plan. The grids are not set up again, so a grid prepared
    // for 299 pieces has to take one more.
    const int64_t q = b.open(1);
    b.place(q, 2, 0, 0);
    RiempiGrigliaPezzi(m, b.lists(), false);
    EXPECT_TRUE(m.RaggruppaArticoli);
    EXPECT_EQ(cella(m, ColPrev.Piani, 1), "-1-");
    EXPECT_EQ(cella(m, ColPrev.Piani, 300), "-2-");
    EXPECT_GE(m.GrigliaPezzi.rowCount(), 328);
    RiempiGrigliaPezzi(m, b.lists(), true);
    EXPECT_FALSE(m.RaggruppaArticoli);
}

TEST_F(CostCalculation, MaterialRowsFromTheUsedStock)
{
    tabella({{"MDF", "", "1", "2000", "1000", "10,00", "", "", "KG", "1,5"}});
    PlanBuilder b(4);
    b.stock(1, 2000, 1000, 3);
    b.stock(2, 1000, 800, 1, "PINO");
    for (int i = 0; i < 3; ++i)
        b.open(1);
    b.open(2);
    b.used(2).Quantita = 0; // no row for plan 2
    rModuloPreventivo m;
    // Both passes use the same form. Grouped, plans 1 and 3 share one MDF row, "-1-3-"; otherwise
    // each plan has its own. Plan 2 is missing from both, and PINO gets a row although it is not
    // in the materials table.
    for (const bool gruppi : {true, false}) {
        SCOPED_TRACE(gruppi ? "grouped" : "one row each");
        m.RaggruppaMateriali = gruppi;
        ImpostaGrigliePreventivo(m, 0, 4);
        RiempiGrigliaMateriali(m, b.lists());
        EXPECT_EQ(m.RaggruppaMaterialiRiempita, gruppi);
        const StringGrid& g = m.GrigliaMateriali;
        EXPECT_EQ(g.rowCount(), 30);
        QStringList piani;
        // The rows are numbered in column 0, so the first blank number ends the list; the grid
        // itself keeps its 30 rows.
        for (int i = 1; !g.cell(0, i).isEmpty(); ++i)
            piani << g.cell(2, i) + g.cell(7, i);
        EXPECT_EQ(piani, gruppi ? QStringList({"MDF-1-3-", "PINO-4-"}) : QStringList({"MDF-1-", "MDF-3-", "PINO-4-"}));
        EXPECT_EQ(g.cell(5, 1), "KG");
        EXPECT_EQ(g.cell(8, 1), "1,5");
        EXPECT_EQ(m.ChiaveMateriale, "PINO"); // the first record met
    }
}

TEST_F(CostCalculation, TheSizesHeadingFollowsTheColumnOrder)
{
    rModuloPreventivo m;
    ImpostaGrigliePreventivo(m, 0, 0);
    EXPECT_EQ(m.GrigliaMateriali.cell(3, 0), "L x H");
    DirLavoro.ColonneInvertite = true;
    // The heading is written while the grids are set up, so they are set up again after the
    // setting changes.
    ImpostaGrigliePreventivo(m, 0, 0);
    EXPECT_EQ(m.GrigliaMateriali.cell(3, 0), "H x L");
}

TEST_F(CostCalculation, TheFullRecalculationGroupsEqualPieces)
{
    PlanBuilder b(4);
    b.stock(1, 2000, 1000, 2);
    b.order(2, 1000, 500, 4);
    b.reference(2, "Anta");
    b.place(b.open(1), 2, 0, 0, false, 2);
    b.place(b.open(1), 2, 0, 0, false, 2);
    rModuloPreventivo m;
    m.Materiale = true;
    ImpostaGrigliePreventivo(m, 2, 2);
    RiempiGrigliaMateriali(m, b.lists());
    // The piece grid has not been filled here: the recalculation fills it from the lists itself.
    // Two plans with two Anta each become one row of 4 pieces at 5,00, and nothing may remain
    // below the total.
    RicalcolaPreventivo(m, b.lists(), {});
    const rColonnePreventivo& k = ColPrev;
    EXPECT_EQ(cella(m, k.Numero, 1), "4");
    EXPECT_EQ(cella(m, k.Piani, 1), "-1-2-");
    EXPECT_EQ(cella(m, k.Importo, 1), "20,00");
    EXPECT_EQ(cella(m, k.Rif, 2), "T O T A L E");
    EXPECT_EQ(cella(m, k.Cod, 3), "");

    m.RaggruppaArticoli = false;
    // Ungrouped, the same lists give one row of 2 pieces per plan, which pushes the total down to
    // row 3.
    RicalcolaPreventivo(m, b.lists(), {});
    EXPECT_EQ(cella(m, k.Numero, 2), "2");
    EXPECT_EQ(cella(m, k.Rif, 3), "T O T A L E");
}

} // namespace
} // namespace bralvo::test
