// Widget tests of the windows of the optimiser's input: the edge-banding and
// 45-degree windows opened from an order row write their code back into the
// row's reference; the availability summary shows its grid, totals and
// warning; the material choice hands back the chosen material.
#include "cutting/availability.h"
#include "cutting/ui/availability_window.h"
#include "cutting/ui/edge_banding_window.h"

#include "tests/cutting/input_tables.h"

#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/ui/grid_view.h"
#include "foundation/working_mode.h"

#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::child;
using test::click;
using test::InputTables;
using test::whenOpen;

// Google Test builds a fresh fixture for each test. The tests set a handler with whenOpen, then
// call the function that opens the window. The handler checks and clicks while that call is still
// running, and the result is checked once it has returned.
class InputWindows : public ::testing::Test {
protected:
    // The members are built before this body runs, so guard already exists when the mode is
    // changed. SetUp comes later and resets the parameters.
    InputWindows() { mode(false); }
    void SetUp() override
    {
        Parametri = rParametriProgramma{};
        ImpostaPrecisione(0);
        SeparatoreMigliaia = 2;
        Riepilogo = {};
    }
    // Columns and article names are set again after each change of mode, so a test that needs bars
    // calls this rather than ImpostaModoBarre alone.
    static void mode(bool linear)
    {
        ImpostaModoBarre(linear);
        ImpostaColonneGriglie();
        NomiArticolo();
    }
    // Declared first, so it is built before the mode changes and destroyed after the other two
    // members.
    test::ProgramStateGuard guard;
    test::TempHome home; // the error log goes there
    test::ScriptedDialogs dialogs;
};

// For the sides and pictures that are labels, not buttons. With no position given, the click lands
// in the middle of the label.
void clickLabel(QWidget& form, const char* name)
{
    QTest::mouseClick(child<QLabel>(form, name), Qt::LeftButton);
}

TEST_F(InputWindows, EdgeBandingChosenForAnOrderRow)
{
    InputTables t;
    t.order({"1", "Anta", "MDF", "2", "600", "400"});
    // Set only inside the handler, so it stays false if the window never opens.
    bool sawAllSides = false;
    whenOpen<TFormScegliBordo>([&](TFormScegliBordo& f) {
        EXPECT_EQ(f.windowTitle(), "Bordatura del pezzo");
        EXPECT_EQ(f.Panel_Rif->text(), "Anta");
        EXPECT_EQ(f.Label_L->text(), "600");
        EXPECT_EQ(f.Label_H->text(), "400");
        // A reference without a code opens with all the sides banded.
        sawAllSides = f.Lati() == rLatiBordo::Tutti();
        // A banded side is red and lowered.
        EXPECT_EQ(f.Panel_L1->palette().color(QPalette::Window), ColoreQt(255));
        EXPECT_EQ(f.Panel_L1->frameShadow(), QFrame::Sunken);
        click(f, "BitBtn4"); // "Senza Bordatura"
        EXPECT_EQ(f.Panel_Rif->text(), "Anta #N");
        EXPECT_EQ(f.Panel_L1->palette().color(QPalette::Window), ColoreQt(15793151));
        // From no banding, each click switches one side on: L1 gives the capital L and H2 the
        // small h, hence "#Lh".
        clickLabel(f, "Panel_L1");
        clickLabel(f, "Panel_H2");
        EXPECT_EQ(f.Panel_Rif->text(), "Anta #Lh");
        click(f, "BitBtn1");
    });
    EXPECT_TRUE(CodiceRiferimentoRiga(t.commessa, 1));
    EXPECT_TRUE(sawAllSides);
    EXPECT_EQ(t.commessa.cell(1, 1), "Anta #Lh");

    // Cancelled: the reference stays.
    whenOpen<TFormScegliBordo>([](TFormScegliBordo& f) {
        // The code stored by the first opening is read back: "#Lh" sets the first and last of the
        // four flags. Banding everything then makes a change for the cancel to discard.
        EXPECT_EQ(f.Lati(), (rLatiBordo{true, false, false, true}));
        click(f, "BitBtn3"); // "Tutto Bordato"
        click(f, "BitBtn2");
    });
    EXPECT_FALSE(CodiceRiferimentoRiga(t.commessa, 1));
    EXPECT_EQ(t.commessa.cell(1, 1), "Anta #Lh");
}

TEST_F(InputWindows, FortyFiveDegreeEndsChosenForAnOrderRow)
{
    // The fixture starts in panel mode. The switch comes before the tables are built, and the row
    // then has a single size.
    mode(true);
    InputTables t;
    t.order({"1", "Traverso #S", "ALU", "2", "1500"});
    whenOpen<TFormScegliTagl45>([](TFormScegliTagl45& f) {
        EXPECT_EQ(f.Label_L->text(), "1500");
        // Each end has two pictures, one for the 45-degree cut and one for the straight cut. "#S"
        // shows the left end cut and the right end straight.
        EXPECT_TRUE(f.Image_SxTg->isVisible());
        EXPECT_FALSE(f.Image_SxBr->isVisible());
        EXPECT_TRUE(f.Image_DxBr->isVisible());
        click(f, "BitBtn_DxSx");
        EXPECT_EQ(f.Label_Rif->text(), "Traverso #SD");
        clickLabel(f, "Image_SxTg"); // the left end back to straight
        EXPECT_EQ(f.Label_Rif->text(), "Traverso #D");
        EXPECT_TRUE(f.Image_SxBr->isVisible());
        click(f, "BitBtn1");
    });
    EXPECT_TRUE(CodiceRiferimentoRiga(t.commessa, 1));
    EXPECT_EQ(t.commessa.cell(1, 1), "Traverso #D");
}

TEST_F(InputWindows, AvailabilitySummaryShowsItsGrid)
{
    InstallaFinestraDisponibilita();
    TFormRiepil form;
    InputTables t;
    // Two panels of 2 square metres are in stock and the order needs 5, so 2.5 panels round up to
    // 3. Coverage is 5 / 6 = 83,33%. The stock says "mdf" and the order "MDF", yet they meet in
    // one row.
    t.stock({"1", "Truciolare", "mdf", "2", "2000", "1000"});
    t.order({"1", "Anta", "MDF", "5", "1000", "1000"});
    whenOpen<TFormRiepil>([](TFormRiepil& f) {
        const StringGrid& g = f.StringGrid1->grid();
        EXPECT_EQ(f.windowTitle(), "Disponibilità dei Materiali");
        EXPECT_EQ(g.cell(RiepMateriale, 1), "MDF");
        EXPECT_EQ(g.cell(RiepPannelli, 1), "2");
        // The marks surround a need greater than the stock, here 3 against 2, and the warning
        // label appears with them.
        EXPECT_EQ(g.cell(RiepMinimo, 1), ">>>3<<<");
        EXPECT_EQ(g.cell(RiepCopertura, 1), "83,33%");
        EXPECT_TRUE(f.Label_Attenzione->isVisible());
        EXPECT_EQ(f.Label_Attenzione->text(), "Attenzione! Pannelli insufficienti");
        EXPECT_EQ(f.Intestazioni[1]->text(), "Pannelli disponibili");
        EXPECT_EQ(f.Piede[0]->text(), "Totali:");
        EXPECT_EQ(f.Piede[5]->text(), "3");
        // The stock columns are navy on a darker band, the order ones maroon.
        EXPECT_EQ(f.StringGrid1->cellStyle(RiepPannelli, 1).ColoreTesto, 0x800000);
        EXPECT_EQ(f.StringGrid1->cellStyle(RiepPezzi, 2).ColoreSfondo, 0xE3F0F2);
        EXPECT_EQ(f.StringGrid1->cellStyle(RiepMinimo, 2).ColoreSfondo, 0xD4E1E3);
        // The figures of the data rows are bold, the names and the title row
        // are not.
        const GridModel& m = *f.StringGrid1->gridModel();
        // A cell for which the model gives no font returns an invalid variant, which counts as not
        // bold.
        const auto neretto = [&m](int colonna, int riga) {
            const QVariant font = m.data(m.indexForCell(colonna, riga), Qt::FontRole);
            return font.isValid() && font.value<QFont>().bold();
        };
        for (int c = RiepPannelli; c <= RiepCopertura; ++c) {
            EXPECT_TRUE(neretto(c, 1)) << c;
            EXPECT_TRUE(neretto(c, 2)) << c;
        }
        for (int c : {RiepMateriale, RiepDescrizione}) {
            EXPECT_FALSE(neretto(c, 1)) << c;
            EXPECT_FALSE(neretto(c, 2)) << c;
        }
        click(f, "BitBtn1");
    });
    EXPECT_TRUE(RiepilogoDisponibilita(t.tables, true));
    EXPECT_DOUBLE_EQ(NumeroPannelliOccorrenti, 3);
    // The hook is global, so it is emptied here and does not outlast the test.
    MostraDisponibilita = {};
}

TEST_F(InputWindows, MaterialChoice)
{
    // Only MDF has a description. ABS gets an empty one, so its entry ends right after the arrow.
    DescrizioneMaterialeTabella = [](const QString& m) { return m == "MDF" ? QString("Truciolare") : QString(); };
    InputTables t;
    t.order({"1", "Anta", "MDF", "1", "600", "400"});
    t.order({"2", "Fianco", "ABS", "1", "600", "400"});
    whenOpen<TFormAttMat>([](TFormAttMat& f) {
        EXPECT_EQ(f.windowTitle(), "Scelta dei materiali da ottimizzare");
        EXPECT_EQ(f.RadioGroup1->title(), " Ottimizzare ... ");
        // One entry for all the materials, then MDF and ABS. A failed ASSERT leaves the handler
        // before Voci is indexed.
        ASSERT_EQ(f.Voci.size(), 3u);
        EXPECT_EQ(f.Voci[0]->text(), "  - Tutti i materiali -");
        EXPECT_TRUE(f.Voci[0]->isChecked());
        EXPECT_EQ(f.Voci[2]->text(), "ABS -> ");
        test::clickBox(f, "Voce1");
        click(f, "BitBtn1");
    });
    QString choice;
    EXPECT_TRUE(ScegliMaterialeDaOttimizzare(t.commessa, choice));
    EXPECT_EQ(choice, "MDF -> Truciolare");

    // Confirmed without touching an entry: the first one is checked again although choice still
    // holds MDF, and the result is an empty string, meaning all the materials.
    whenOpen<TFormAttMat>([](TFormAttMat& f) { click(f, "BitBtn1"); });
    EXPECT_TRUE(ScegliMaterialeDaOttimizzare(t.commessa, choice));
    EXPECT_EQ(choice, "");

    whenOpen<TFormAttMat>([](TFormAttMat& f) { click(f, "BitBtn2"); });
    EXPECT_FALSE(ScegliMaterialeDaOttimizzare(t.commessa, choice));
    DescrizioneMaterialeTabella = {};
}

} // namespace
} // namespace bralvo
