// Tests of the cost engine's extra costs and totals panel: halves as the
// number formatter rounds them, VAT added or contained, discounts by percent
// and by amount, and a VAT rate no taxable amount can carry.
#include "materials/cost_engine.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Gives each test default parameters, bar mode off and 1 as the thousands separator, under which
// texts read like "1.000,00". The order of the members matters: they are destroyed in reverse, so
// the dialogs go first, then the guard puts the state back, and the folder goes last.
class CostEngine : public ::testing::Test {
protected:
    test::TempHome home; // the error log goes into the test's own folder
    // Each error box shows (an equal one of the test before is no repeat),
    // and the parameters and mode set here go back after the test.
    ProgramStateGuard stato;
    ScriptedDialogs dialogs;
    void SetUp() override
    {
        ImpostaModoBarre(false);
        ParametriPredefiniti();
        SeparatoreMigliaia = 1;
    }
};

TEST_F(CostEngine, ExtraCostHalvesRoundUpAtThePriceCode)
{
    Parametri.ArrotondamentoPrezzi = 10;
    rModuloPreventivo m;
    m.Costi[0] = {true, "Trasporto", "", "1", "1,005", ""};
    m.Costi[1] = {false, "Non spuntato", "", "2", "3", ""};
    // 1.005 has no exact binary form and is stored slightly below the half, so plain rounding of
    // the double would give 1.00. The price is rounded first and written back, then multiplied: 1
    // x 1,01 = 1,01.
    EXPECT_DOUBLE_EQ(TotaleAltriCosti(m), 1.01);
    EXPECT_EQ(m.Costi[0].Prezzo, "1,01");
    EXPECT_EQ(m.Costi[0].Importo, "1,01");
    EXPECT_EQ(m.Costi[1].Importo, "6"); // shown, not counted
    EXPECT_EQ(m.TotaleCosti, "1,01");

    m.Costi[0].Prezzo = "1,15";
    TotaleAltriCosti(m);
    // With false and no total passed, the amount to tax comes from the form, so the refreshed
    // costs total is copied in first: 10% of 1,15 is 0,115, shown as 0,12, and the sum is 1,27.
    m.Totale = m.TotaleCosti;
    m.Iva = true;
    m.IvaValore = "10";
    CalcolaTotali(m, false);
    EXPECT_EQ(m.Imposta, "0,12");
    EXPECT_EQ(m.Totale, "1,27");
}

TEST_F(CostEngine, AValueThatDoesNotReadIsReportedOnceAndCountsZero)
{
    rModuloPreventivo m;
    m.Costi[0] = {true, "A", "", "uno", "2", ""};
    m.Costi[1] = {true, "B", "", "1", "due", ""};
    m.Costi[2] = {true, "C", "", "1", "3", ""};
    // One box is expected although two rows fail, one on its quantity and one on its price. Both
    // count zero, which leaves 1 x 3.
    dialogs.expectError("Dati numerici errati");
    EXPECT_DOUBLE_EQ(TotaleAltriCosti(m), 3);
}

// The totals of the fixture plan's quotations: T as the engine leaves it.
TEST_F(CostEngine, TotalsOfTheFixtureQuotations)
{
    struct Caso {
        const char* totale;
        const char* imposta;
        const char* lordo;
        const char* sconto;
        const char* netto;
    };
    // First row traced: 22% of 73,9076 is 16,259672, the gross 90,167272, 5% of that 4,508364 and
    // the net 85,658908, each shown to four decimals. In the third row the tax rounds to 17,5560
    // and loses its last zero.
    for (const Caso& c : {Caso{"73,9076", "16,2597", "90,1673", "4,5084", "85,6589"},
                          Caso{"74,0876", "16,2993", "90,3869", "4,5193", "85,8675"},
                          Caso{"79,7999", "17,556", "97,3559", "4,8678", "92,4881"},
                          Caso{"72,1076", "15,8637", "87,9713", "4,3986", "83,5727"},
                          Caso{"70,9076", "15,5997", "86,5073", "4,3254", "82,1819"}}) {
        SCOPED_TRACE(c.totale);
        rModuloPreventivo m;
        m.Iva = true;
        m.IvaValore = "22";
        m.ScontoPercento = "5";
        // The braces carry the weight first and the surface last; they come back with two and
        // three decimals.
        CalcolaTotali(m, true, "3", c.totale, {12.5, 0.25, 3});
        EXPECT_EQ(m.NumeroPezzi, "3");
        EXPECT_EQ(m.Imponibile, c.totale);
        EXPECT_EQ(m.Imposta, c.imposta);
        EXPECT_EQ(m.Totale, c.lordo);
        EXPECT_EQ(m.ScontoImporto, c.sconto);
        EXPECT_EQ(m.Netto, c.netto);
        EXPECT_EQ(m.Peso, "12,50");
        EXPECT_EQ(m.Superficie, "3,000");
    }
}

TEST_F(CostEngine, LeavingTheDiscountRedoesOnlyDiscountAndNetFromTheTotalShown)
{
    rModuloPreventivo m;
    m.Iva = true;
    m.IvaValore = "22";
    m.ScontoPercento = "5";
    CalcolaTotali(m, true, "3", "74,0876");
    EXPECT_EQ(m.Netto, "85,8675"); // from the unrounded total
    // 95% of the unrounded 90,386872 is 85,867528, but 95% of the shown 90,3869 is 85,867555,
    // hence the last digit moving from 5 to 6.
    EsciScontoPercento(m);
    EXPECT_EQ(m.ScontoImporto, "4,5193");
    EXPECT_EQ(m.Netto, "85,8676"); // from the total shown
    EXPECT_EQ(m.Totale, "90,3869");
    EXPECT_EQ(m.Imponibile, "74,0876");
}

TEST_F(CostEngine, VatContainedInTheTotal)
{
    rModuloPreventivo m;
    m.Iva = true;
    m.IvaCompresa = true;
    m.IvaValore = "22";
    m.ScontoPercento = "5";
    // Here the total passed already holds the tax: 90,036 / 1,22 = 73,80 taxable, and the
    // remaining 16,236 is VAT. The discount is still taken from the full total.
    CalcolaTotali(m, true, "3", "90,036");
    EXPECT_EQ(m.Totale, "90,036");
    EXPECT_EQ(m.Imponibile, "73,80");
    EXPECT_EQ(m.Imposta, "16,236");
    EXPECT_EQ(m.ScontoImporto, "4,5018");
    EXPECT_EQ(m.Netto, "85,5342");
}

TEST_F(CostEngine, ADiscountAmountGivesItsPercentAndRepeatedEditsKeepTheTotals)
{
    rModuloPreventivo m;
    m.Iva = true;
    m.IvaValore = "10";
    CalcolaTotali(m, true, "1", "909,0909");
    const QString imponibile = m.Imponibile, imposta = m.Imposta, totale = m.Totale;
    EXPECT_EQ(totale, "1.000,00");
    m.ScontoImporto = "100";
    EsciScontoImporto(m);
    EXPECT_EQ(m.ScontoPercento, "10");
    EXPECT_EQ(m.Netto, "900,00");
    // Switching between percent and amount must not drift: each handler rewrites the other
    // discount field and the net, while taxable, tax and total stay as copied before the first
    // edit.
    for (int i = 0; i < 3; ++i) {
        m.ScontoPercento = "20";
        EsciScontoPercento(m);
        EXPECT_EQ(m.ScontoImporto, "200,00");
        EXPECT_EQ(m.Netto, "800,00");
        m.ScontoImporto = "100";
        EsciScontoImporto(m);
        EXPECT_EQ(m.Netto, "900,00");
        EXPECT_EQ(m.Imponibile, imponibile);
        EXPECT_EQ(m.Imposta, imposta);
        EXPECT_EQ(m.Totale, totale);
    }
}

TEST_F(CostEngine, AVatRateOfMinusHundredOrBelowIsRefused)
{
    for (const char* aliquota : {"-100", "-150"})
        for (bool compresa : {false, true}) {
            SCOPED_TRACE(std::string(aliquota) + (compresa ? " inclusive" : ""));
            rModuloPreventivo m;
            m.Iva = true;
            m.IvaCompresa = compresa;
            m.IvaValore = aliquota;
            // The same message comes up on all four passes, so the last error is cleared each
            // time; otherwise the box would count as a repeat and not show.
            resetLastError();
            dialogs.expectError("Dati numerici errati");
            CalcolaTotali(m, true, "1", "100,00");
            // At -100 the divisor for contained VAT, 1 + rate / 100, would be zero, and at -150 it
            // would be -0,5. In both VAT modes the total passes through untaxed and the tax stays
            // empty.
            EXPECT_EQ(m.Imponibile, "100,00");
            EXPECT_EQ(m.Imposta, "");
            EXPECT_EQ(m.Totale, "100,00");
        }
}

TEST_F(CostEngine, WithoutVatTaxableAndTaxAreCleared)
{
    rModuloPreventivo m;
    // Values left from an earlier calculation with VAT must not stay on the panel once VAT is off.
    m.Imponibile = "1";
    m.Imposta = "2";
    CalcolaTotali(m, true, "1", "50");
    EXPECT_EQ(m.Imponibile, "");
    EXPECT_EQ(m.Imposta, "");
    EXPECT_EQ(m.Netto, "50,00");
}

} // namespace
} // namespace bralvo::test
