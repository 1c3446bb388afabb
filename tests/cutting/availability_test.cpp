// Tests of the availability summary: one row per material from both tables,
// the least number of stock items that holds the order, coverage, warning and
// totals, the needed count per material and in all, the showing through the
// window hook, and the materials offered by the material choice.
#include "cutting/availability.h"

#include "input_tables.h"

#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"

#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::InputTables;

// The module under test keeps its settings, hooks and summary in globals, so the fixture puts them
// into a known state around each test.
class Availability : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the guard already exists when the working
    // mode is changed here.
    Availability() { mode(false); }
    void SetUp() override
    {
        Parametri = rParametriProgramma{};
        ImpostaPrecisione(0);
        SeparatoreMigliaia = 2;
        // The tests fill this one global summary, so it is emptied to keep rows of an earlier test
        // out of the next.
        Riepilogo = {};
    }
    void TearDown() override
    {
        // A test may install a lambda that captures its own locals by reference; left in the
        // global hook, it would refer to a dead variable once the test returns.
        MostraDisponibilita = {};
        DescrizioneMaterialeTabella = {};
    }
    static void mode(bool linear)
    {
        ImpostaModoBarre(linear);
        ImpostaColonneGriglie();
        NomiArticolo();
    }
    // Column first, then row. Row 0 holds the headers, so the first material is in row 1.
    QString cell(int col, int row) const { return Riepilogo.Griglia.cell(col, row); }
    // Reads the cell's text back as a number in the quantity format, so the expectations compare
    // values and not their formatting.
    double number(int col, int row) const { return TestoRealeZero(cell(col, row), FormatoQuantita()); }

    test::ProgramStateGuard guard;
    test::TempHome home; // the error log goes there
    test::ScriptedDialogs dialogs;
};

TEST_F(Availability, OneRowPerMaterialFromBothTables)
{
    InputTables t;
    t.stock({"1", "Truciolare", "mdf", "3", "2000", "1000"});
    t.stock({"2", "Truciolare", "MDF", "1", "2000", "1000"});
    t.stock({"3", "Nobilitato", "MDF", "1", "2000", "1000"});
    t.stock({"4", "Bianco", "ABS", "2", "1000", "1000"});
    // Neither this row, marked with an asterisk, nor the next one, which has no material, may
    // reach the summary; that is why row 4 is expected to be empty.
    t.stock({"*5", "Spento", "PVC", "9", "1000", "1000"});
    t.stock({"6", "Senza materiale", "", "9", "1000", "1000"});
    t.order({"1", "Anta", "MDF", "5", "1000", "1000"});
    t.order({"2", "Anta", "Mdf", "1", "1000", "1000"});
    t.order({"3", "Fianco", "LEGNO", "2", "500", "1000"});
    RiempiRiepilogo(Riepilogo, t.pannelli, t.commessa);

    // "mdf", "MDF" and "Mdf" fall into a single row, written in capitals.
    EXPECT_EQ(cell(RiepMateriale, 1), "MDF");
    // The first description stands for the material, and the suffix tells that another one, here
    // Nobilitato, was found under it.
    EXPECT_EQ(cell(RiepDescrizione, 1), "Truciolare + ...");
    EXPECT_EQ(cell(RiepPannelli, 1), "5");
    // 3 + 1 + 1 items of 2 m² each make 10 m².
    EXPECT_DOUBLE_EQ(number(RiepQtaPannelli, 1), 10);
    EXPECT_EQ(cell(RiepPezzi, 1), "6");
    EXPECT_DOUBLE_EQ(number(RiepQtaPezzi, 1), 6);
    EXPECT_EQ(cell(RiepMateriale, 2), "ABS");
    EXPECT_EQ(cell(RiepDescrizione, 2), "Bianco");
    EXPECT_EQ(cell(RiepPezzi, 2), "");
    // An order material without stock has empty stock columns.
    EXPECT_EQ(cell(RiepMateriale, 3), "LEGNO");
    // Descriptions come from the stock table; the order's "Fianco" is not used.
    EXPECT_EQ(cell(RiepDescrizione, 3), "");
    EXPECT_EQ(cell(RiepPannelli, 3), "");
    // Two pieces of 500 x 1000 are 2 x 0.5 = 1 m².
    EXPECT_DOUBLE_EQ(number(RiepQtaPezzi, 3), 1);
    EXPECT_EQ(cell(RiepMateriale, 4), "");
    // Headers, numbering, at least 12 rows.
    EXPECT_EQ(Riepilogo.Griglia.rowCount(), 12);
    EXPECT_EQ(cell(RiepQtaPannelli, 0), "Q.tà mq");
    // The numbering goes on past the three materials found, down to the last row; the 12 rows
    // include the header.
    EXPECT_EQ(cell(RiepNumero, 11), "11");
}

TEST_F(Availability, MinimumCoverageAndWarning)
{
    // Items of 2 m² against an order of 5 m²: 3 items hold it, 5 / 6 covered.
    struct Case {
        const char* name;
        QString items, pieces;
        QString minimum, coverage;
        bool shortage;
    };
    // Coverage is measured against the minimum number of items, not against the stock held, so the
    // first two cases agree on 83,33% although the second has an item too few. Without stock or
    // without an order the minimum is 0, and the coverage is 0% with no division by zero.
    const Case cases[] = {
        {"enough stock", "3", "5", "3", "83,33%", false},
        {"two items", "2", "5", ">>>3<<<", "83,33%", true},
        {"exact fit", "3", "6", "3", ">>> 100%", false},
        {"no stock", "", "5", "0", "0%", false},
        {"no order", "3", "", "0", "0%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputTables t;
        t.stock({"1", "Truciolare", "MDF", c.items, "2000", "1000"});
        t.order({"1", "Anta", "MDF", c.pieces, "1000", "1000"});
        RiempiRiepilogo(Riepilogo, t.pannelli, t.commessa);
        CalcolaRiepilogo(Riepilogo, TuttiIMateriali);
        EXPECT_EQ(cell(RiepMinimo, 1), c.minimum);
        EXPECT_EQ(cell(RiepCopertura, 1), c.coverage);
        // A shortage needs a minimum above the stock count; the case without stock has a minimum
        // of 0 and so raises no warning.
        EXPECT_EQ(Riepilogo.Insufficienti, c.shortage);
    }
}

TEST_F(Availability, NeededCountPerMaterialAndInAll)
{
    InputTables t;
    t.stock({"1", "Truciolare", "MDF", "3", "2000", "1000"});
    t.stock({"2", "Bianco", "ABS", "1", "1000", "1000"});
    t.stock({"3", "Vetro", "VETRO", "4", "1000", "1000"});
    t.order({"1", "Anta", "MDF", "5", "1000", "1000"});
    t.order({"2", "Fianco", "ABS", "2", "1000", "1000"});
    RiempiRiepilogo(Riepilogo, t.pannelli, t.commessa);
    // Each material is rounded up by itself before adding: MDF 5 / 2 gives 3, ABS 2 / 1 gives 2,
    // and VETRO, which has no order, adds 0.
    EXPECT_DOUBLE_EQ(PannelliOccorrenti(), 5);
    EXPECT_EQ(Riepilogo.Totali[0], "8");   // stock items
    EXPECT_EQ(Riepilogo.Totali[2], "7");   // pieces
    EXPECT_EQ(Riepilogo.Totali[4], "5");   // items needed
    EXPECT_EQ(Riepilogo.Totali[5], "87,50%"); // 7 m² of the 8 needed
    // The warning is decided per material: the 8 items in stock exceed the 5 needed, yet ABS alone
    // falls short.
    EXPECT_TRUE(Riepilogo.Insufficienti); // ABS: 1 item for 2
    EXPECT_EQ(cell(RiepMinimo, 2), ">>>2<<<");
    EXPECT_DOUBLE_EQ(PannelliOccorrenti(QString("MDF")), 3);
    EXPECT_DOUBLE_EQ(PannelliOccorrenti(QString("abs")), 2);
    // A material without order rows, or unknown, still needs one.
    EXPECT_DOUBLE_EQ(PannelliOccorrenti(QString("VETRO")), 1);
    EXPECT_DOUBLE_EQ(PannelliOccorrenti(QString("XYZ")), 1);
}

TEST_F(Availability, LinearModeCountsMetres)
{
    mode(true);
    InputTables t;
    // A bar row ends with its length and has no width, so quantities become metres: 4 x 6 = 24
    // here and 10 x 1.5 = 15 for the order.
    t.stock({"1", "Barra", "ALU", "4", "6000"});
    t.order({"1", "Telaio", "ALU", "10", "1500"});
    RiempiRiepilogo(Riepilogo, t.pannelli, t.commessa);
    EXPECT_DOUBLE_EQ(number(RiepQtaPannelli, 1), 24);
    EXPECT_DOUBLE_EQ(number(RiepQtaPezzi, 1), 15);
    EXPECT_EQ(cell(RiepQtaPannelli, 0), "Q.tà m");
    // 15 m over bars of 6 m is 2.5, rounded up to 3.
    EXPECT_DOUBLE_EQ(PannelliOccorrenti(), 3);
}

TEST_F(Availability, ShownOnlyAfterThePassedCheck)
{
    int shown = 0;
    MostraDisponibilita = [&] { ++shown; };
    InputTables t;
    t.stock({"1", "Truciolare", "MDF", "3", "2000", "1000"});
    t.order({"1", "Anta", "MDF", "5", "1000", "1000"});
    t.order({"2", "Anta", "ABS", "5", "1000", "1000"});
    // The expected error has to be scripted before the call, because the dialog opens during it.
    // Row 2 asks for ABS, which has no stock.
    dialogs.expectError("Non esiste un Pannello con lo stesso codice Materiale del pezzo contenuto nella riga 2");
    EXPECT_FALSE(RiepilogoDisponibilita(t.tables, true));
    EXPECT_EQ(shown, 0);

    // An asterisk before the row number takes the row out of the check, leaving MDF alone: 5 m²
    // over 2 m² gives 3.
    t.commessa.setCell(0, 2, "*2");
    EXPECT_TRUE(RiepilogoDisponibilita(t.tables, true));
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(NumeroPannelliOccorrenti, 3);

    // Silently, before a run: no check, no window, only the count.
    t.commessa.setCell(0, 2, "2");
    // The table is again the one that failed above, but without the check it is accepted; ABS,
    // having no stock, adds nothing to the count.
    EXPECT_TRUE(RiepilogoDisponibilita(t.tables, false));
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(NumeroPannelliOccorrenti, 3);
}

TEST_F(Availability, UnreadableNumbersAreReported)
{
    InputTables t;
    t.stock({"1", "Truciolare", "MDF", "tre", "2000", "1000"});
    dialogs.expectError("Dati numerici errati");
    RiempiRiepilogo(Riepilogo, t.pannelli, t.commessa);
    // The unreadable quantity counts as 0 and its material keeps its row.
    EXPECT_EQ(cell(RiepPannelli, 1), "0");
}

TEST_F(Availability, MaterialsOfTheChoice)
{
    InputTables t;
    for (int i = 0; i < 10; ++i)
        t.order({QString::number(i + 1), "Anta", "MDF", "1", "600", "400"});
    // Ten rows of the same material give one entry.
    EXPECT_EQ(MaterialiDaOttimizzare(t.commessa), QStringList{"MDF"});
    t.order({"11", "Fianco", "", "1", "600", "400"});
    t.order({"*12", "Fianco", "ABS", "1", "600", "400"});
    t.order({"13", "Fianco", "MDF", "1", "600", "400"});
    // Entries keep the order of first appearance. The row without a material adds none, while ABS
    // is offered although its one row carries an asterisk.
    EXPECT_EQ(MaterialiDaOttimizzare(t.commessa), (QStringList{"MDF", "ABS"}));
    // With no description hook installed the text after the arrow stays empty.
    EXPECT_EQ(VoceMateriale("MDF"), "MDF -> ");
    DescrizioneMaterialeTabella = [](const QString& m) { return m == "MDF" ? QString("Truciolare") : QString(); };
    EXPECT_EQ(VoceMateriale("MDF"), "MDF -> Truciolare");
}

} // namespace
} // namespace bralvo
