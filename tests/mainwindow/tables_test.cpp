// The rules of the stock and order tables on plain grids: the check of a
// cell that was left, the totals line and the order summary, the activation
// modes, merging, rotating and deleting rows, banding lengths and the
// captions and enabling of the table commands.
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "tests/mainwindow/table_support.h"

#include "foundation/file_system.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/table_events.h"
#include "mainwindow/tables.h"

#include <QDir>

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

namespace bralvo {
namespace {

using test::ScriptedDialogs;
using test::Colonna;
using test::Marche;
using test::Riga;
using test::TabelleDiProva;

using Celle = std::vector<std::tuple<int, int, QString>>;

// ---- Cell check ----

struct CasoValida {
    const char* nome;
    bool barre;
    // Selects the table: true checks the order grid, false the stock grid.
    bool commessa;
    Celle prima;       // cells before the check
    int colonna, riga; // the cell left
    Celle dopo;        // cells expected after it
    // Text of the error box the check must raise; null scripts no box for the case.
    const char* errore = nullptr;
};

class ValidaCellaTest : public TabelleDiProva, public ::testing::WithParamInterface<CasoValida> {};

TEST_P(ValidaCellaTest, TheCellLeftIsCheckedByItsColumn)
{
    // The mode comes first because it decides what a column means: column 5 is the second size in
    // rectangular mode and the priority in linear mode.
    const CasoValida& c = GetParam();
    Modo(c.barre);
    // With a default material set, leaving a stock description would also fill column 2, so the
    // cases start without one.
    Parametri.MaterialePredefinito.clear();
    StringGrid& g = c.commessa ? ord : pan;
    for (const auto& [col, riga, testo] : c.prima)
        g.setCell(col, riga, testo);
    // The box has to be scripted before the check runs, since the check itself raises it.
    if (c.errore)
        d.expectError(QString::fromUtf8(c.errore));
    c.commessa ? ValidaCellaCommessa(t, c.colonna, c.riga) : ValidaCellaPannelli(t, c.colonna, c.riga);
    for (const auto& [col, riga, testo] : c.dopo)
        EXPECT_EQ(g.cell(col, riga), testo) << c.nome << " cell " << col << "," << riga;
}

// A "+" takes the text of the row above and then goes through the column's own check: "1500,0" in
// row 2 arrives in row 3 as "1500". Row 1 has no data row above it, so its "+" stays. A size that
// cannot be read, such as "12a", raises the box and keeps its text so the user can correct it.
INSTANTIATE_TEST_SUITE_P(
    Casi, ValidaCellaTest,
    ::testing::Values(
        CasoValida{"plus in row 1 stays", false, false, {{1, 1, "+"}}, 1, 1, {{1, 1, "+"}}},
        CasoValida{"plus in row 5 copies row 4", false, false, {{1, 4, "Fondo"}, {1, 5, "+"}}, 1, 5, {{1, 5, "Fondo"}}},
        CasoValida{"plus of a size copies and re-formats", false, false, {{4, 2, "1500,0"}, {4, 3, "+"}}, 4, 3,
                   {{4, 3, "1500"}}},
        CasoValida{"material trimmed and upper-cased", false, false, {{2, 1, "  mdf 18 "}}, 2, 1, {{2, 1, "MDF 18"}}},
        CasoValida{"quantity formatted", false, false, {{3, 1, "2+3"}}, 3, 1, {{3, 1, "5"}}},
        CasoValida{"second size formatted", false, false, {{5, 1, "600,00"}}, 5, 1, {{5, 1, "600"}}},
        CasoValida{"size with a letter keeps its text", false, false, {{4, 1, "12a"}}, 4, 1, {{4, 1, "12a"}},
                   "Numero \"12a\" errato"},
        CasoValida{"note left alone", false, false, {{7, 1, " nota "}}, 7, 1, {{7, 1, " nota "}}},
        CasoValida{"linear: column 4 is the length", true, false, {{4, 1, "2000,0"}}, 4, 1, {{4, 1, "2000"}}},
        CasoValida{"linear: priority left alone", true, false, {{5, 1, "2,0"}}, 5, 1, {{5, 1, "2,0"}}},
        CasoValida{"order plus copies", false, true, {{7, 2, "nota"}, {7, 3, "+"}}, 7, 3, {{7, 3, "nota"}}},
        CasoValida{"order material upper-cased", false, true, {{2, 1, "abete"}}, 2, 1, {{2, 1, "ABETE"}}},
        CasoValida{"rotation si", false, true, {{6, 1, "si"}}, 6, 1, {{6, 1, "S"}}},
        CasoValida{"rotation no", false, true, {{6, 1, "no"}}, 6, 1, {{6, 1, "N"}}},
        CasoValida{"rotation other", false, true, {{6, 1, "x"}}, 6, 1, {{6, 1, ""}}},
        CasoValida{"linear: the colour column is not a rotation", true, true, {{6, 1, "si"}}, 6, 1,
                   {{6, 1, "si"}}},
        CasoValida{"linear: second size column is the length", true, true, {{4, 1, "1200,0"}}, 4, 1,
                   {{4, 1, "1200"}}},
        CasoValida{"header row is never checked", false, true, {{3, 0, "Numero"}}, 3, 0, {{3, 0, "Numero"}}}),
    test::NomeCaso());

// Leaving column 1 with a description fills an empty material from the parameters; a material
// already typed wins over the default.
TEST_F(TabelleDiProva, AStockDescriptionBringsTheDefaultMaterial)
{
    Parametri.MaterialePredefinito = QStringLiteral("MDF");
    pan.setCell(1, 1, QStringLiteral("Fondo"));
    ValidaCellaPannelli(t, 1, 1);
    EXPECT_EQ(pan.cell(2, 1), "MDF");
    // Row 2 already holds ABETE, so the MDF default must not replace it.
    pan.setCell(2, 2, QStringLiteral("ABETE"));
    ValidaCellaPannelli(t, 1, 2);
    EXPECT_EQ(pan.cell(2, 2), "ABETE");
    ValidaCellaPannelli(t, 3, 3); // another column: nothing
    EXPECT_EQ(pan.cell(2, 3), "");
}

// A piece with a reference or a quantity and no material gets one.
struct CasoMateriale {
    const char* nome;
    bool barre;
    // Default material of the parameters; when empty, the material comes from the first stock row
    // or from the order row above.
    QString predefinito;
    bool rotazione;
    // Order row that gets just a quantity, which is enough to make it a piece needing a material.
    int riga;
    // The expected rotation is compared in rectangular mode only, so linear cases leave it empty.
    QString materiale, rotazioneAttesa, coloreAtteso;
};

class MaterialeCommessaTest : public TabelleDiProva, public ::testing::WithParamInterface<CasoMateriale> {};

TEST_P(MaterialeCommessaTest, ANewPieceGetsAMaterial)
{
    const CasoMateriale& c = GetParam();
    Modo(c.barre);
    Parametri.MaterialePredefinito = c.predefinito;
    Parametri.RotazionePezzi = c.rotazione;
    // The hooks know TRUCIOLARE alone, so the source of a value can be told from the result: "255"
    // can come only from the hook, "N" and "65280" only from the row above.
    RotazioneMateriale = [](const QString& m) { return m == "TRUCIOLARE" ? QStringLiteral("S") : QString(); };
    ColoreMateriale = [](const QString& m) { return m == "TRUCIOLARE" ? QStringLiteral("255") : QString(); };
    // Read after Modo, because the column numbers depend on the mode.
    const int rot = ColonneGriglie.ColOrdRot, colore = ColonneGriglie.ColOrdColore;
    pan.setCell(2, 1, QStringLiteral("TRUCIOLARE"));
    // Row 6 is the source for the cases that type into row 7; its rotation and colour differ from
    // what the hooks answer, so a copy can be told from a lookup.
    ord.setCell(2, 6, QStringLiteral("LAMINATO"));
    ord.setCell(colore, 6, QStringLiteral("65280"));
    // In linear mode column 6 is the colour, so no rotation is written here or compared below.
    if (!c.barre)
        ord.setCell(rot, 6, QStringLiteral("N"));
    ord.setCell(3, c.riga, QStringLiteral("2"));
    ValidaCellaCommessa(t, 3, c.riga);
    EXPECT_EQ(ord.cell(2, c.riga), c.materiale) << c.nome;
    EXPECT_EQ(ord.cell(colore, c.riga), c.coloreAtteso) << c.nome;
    if (!c.barre) {
        EXPECT_EQ(ord.cell(rot, c.riga), c.rotazioneAttesa) << c.nome;
    }
}

// A default material takes its rotation from the RotazionePezzi setting: MDF gets "S" with it and
// "" without. With no default, row 1 takes TRUCIOLARE from the stock with "S" and "255" from the
// hooks, although the setting is off. Row 7 copies LAMINATO, "N" and "65280" from row 6, although
// the setting is on. In linear mode row 1 gets no colour, even though the hook would answer "255".
INSTANTIATE_TEST_SUITE_P(
    Casi, MaterialeCommessaTest,
    ::testing::Values(CasoMateriale{"default with rotation", false, "MDF", true, 1, "MDF", "S", ""},
                      CasoMateriale{"default without rotation", false, "MDF", false, 3, "MDF", "", ""},
                      CasoMateriale{"row 1 takes the first stock material", false, "", false, 1, "TRUCIOLARE", "S",
                                    "255"},
                      CasoMateriale{"row 7 copies row 6", false, "", true, 7, "LAMINATO", "N", "65280"},
                      CasoMateriale{"linear row 1: material only", true, "", false, 1, "TRUCIOLARE", "", ""},
                      CasoMateriale{"linear row 7: material and colour", true, "", false, 7, "LAMINATO", "",
                                    "65280"}), test::NomeCaso());

// The default fills gaps and does not overwrite; a row with neither reference nor quantity is no
// piece yet and stays without a material.
TEST_F(TabelleDiProva, APieceWithAMaterialKeepsIt)
{
    Parametri.MaterialePredefinito = QStringLiteral("MDF");
    ord.setCell(1, 2, QStringLiteral("Anta"));
    ord.setCell(2, 2, QStringLiteral("ABETE"));
    ValidaCellaCommessa(t, 1, 2);
    EXPECT_EQ(ord.cell(2, 2), "ABETE");
    ValidaCellaCommessa(t, 1, 3); // neither reference nor quantity
    EXPECT_EQ(ord.cell(2, 3), "");
}

TEST_F(TabelleDiProva, RotationFlagTakesTheYesLetterOfTheLanguage)
{
    // In this language the yes letter is Y, yet the Italian "s" is still understood and turned
    // into it. "j" means neither yes nor no and empties the cell. The fixture's constructor sets
    // language 1 again for the next test.
    LinguaCorrente = 2;
    for (const auto& [scritto, atteso] : {std::pair{"s", "Y"}, {"yes", "Y"}, {"N", "N"}, {"j", ""}}) {
        ord.setCell(6, 1, QString::fromLatin1(scritto));
        ValidaCellaCommessa(t, 6, 1);
        EXPECT_EQ(ord.cell(6, 1), QString::fromLatin1(atteso)) << scritto;
    }
}

TEST_F(TabelleDiProva, CbAsFirstWordBecomesTheNextBarCode)
{
    Parametri.CodiceBarreRiferimento = true;
    Ultimo.ProgressivoCodiceBarre = 21000001;
    double atteso = 21000001;
    // EanSuccessivo advances its argument in place, so atteso now holds the code that should
    // follow the stored counter. The test thus checks that the next code is used, not how its
    // digits are made.
    ASSERT_TRUE(EanSuccessivo(atteso));

    ord.setCell(1, 1, QStringLiteral("cB anta sinistra"));
    ValidaCellaCommessa(t, 1, 1);
    // The cast to an integer matters: QString::number on a double keeps six significant digits and
    // would print 21000001 as 2.1e+07.
    EXPECT_EQ(ord.cell(1, 1), QString::number(int64_t(atteso)) + " anta sinistra");
    // The code handed out is stored back, so the following CB gets a later one.
    EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, atteso);

    // The mark has to be a whole word and the first one: "cbx" merely begins with it, and "anta
    // cb" has it at the end.
    for (const char* lasciato : {"cbx anta", "anta cb"}) {
        ord.setCell(1, 2, QString::fromLatin1(lasciato));
        ValidaCellaCommessa(t, 1, 2);
        EXPECT_EQ(ord.cell(1, 2), QString::fromLatin1(lasciato));
    }
    // References left as they were must not use up a code.
    EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, atteso);

    // With the parameter off, CB is ordinary text and stays in the reference.
    Parametri.CodiceBarreRiferimento = false;
    ord.setCell(1, 3, QStringLiteral("CB anta"));
    ValidaCellaCommessa(t, 1, 3);
    EXPECT_EQ(ord.cell(1, 3), "CB anta");
}

// CambioCellaCommessa checks the cell held in Precedente when the cursor has moved away from it,
// then stores the current cell there. The path here is {0, 0}, {2, 1}, {2, 1} again, {3, 1}, so
// "abete" is upper-cased at the third call.
TEST_F(TabelleDiProva, OnlyACellThatWasLeftIsChecked)
{
    ord.setCell(2, 1, QStringLiteral("abete"));
    ord.setCurrent(2, 1);
    CambioCellaCommessa(t); // from column 0 of row 0: nothing to check
    EXPECT_EQ(ord.cell(2, 1), "abete");
    // The cell is remembered even though there was nothing to check; without this the next move
    // could not tell which cell was left.
    EXPECT_EQ(t.Ord.Precedente, (rCella{2, 1}));
    CambioCellaCommessa(t); // still there: the cell was not left
    EXPECT_EQ(ord.cell(2, 1), "abete");
    ord.setCurrent(3, 1);
    CambioCellaCommessa(t);
    EXPECT_EQ(ord.cell(2, 1), "ABETE");
    EXPECT_EQ(t.Ord.Precedente, (rCella{3, 1}));
}

// ---- Totals ----

TEST_F(TabelleDiProva, OrderTotalsCountActiveRowsWithAQuantity)
{
    // Banding would add its own text to the end of the line, so it is switched off for an exact
    // comparison.
    Parametri.GestioneBordatura = false;
    Riga(ord, 1, {"Anta", "MDF", "2", "1000", "500"});
    Riga(ord, 2, {"Fianco", "MDF", "5", "700", "300"});
    // The star before the row number marks the row as inactive, so its 5 pieces must stay out of
    // the totals.
    ord.setCell(0, 2, QStringLiteral("*2"));
    Riga(ord, 4, {"", "MDF", "", "800", "800"});
    AggiornaTotaliCommessa(t);
    // Row 1 alone counts: 2 pieces of 1000 x 500 make 1,000,000. Row 2 is inactive and row 4 has
    // no quantity.
    const QString atteso = QStringLiteral("Totale: 2 Pz      ") + TestoArea(1e6) + QStringLiteral(" mq");
    EXPECT_EQ(t.Ord.Totali, atteso);
    // The line is kept twice, in the table's state and in the program-wide text, and both must
    // agree.
    EXPECT_EQ(TestoTotaliCommessa, atteso);
    EXPECT_EQ(TotaliCommessa.Pezzi, 2);
    EXPECT_EQ(TotaliCommessa.Area, 1000000);
}

TEST_F(TabelleDiProva, WeightAndVolumeFollowTheMaterialUnit)
{
    // The answer holds the unit and the factor separated by "|", the factor with a decimal comma.
    // The names are compared exactly, so " MDF " finds its factor only if it is trimmed before the
    // hook is asked.
    UnitaFattoreMateriale = [](const QString& m) {
        if (m == "MDF")
            return QStringLiteral("KG|10|");
        return m == "LEGNO" ? QStringLiteral("MC|0,02|") : QStringLiteral("PZ|3|");
    };
    Parametri.GestioneBordatura = false;
    Riga(pan, 1, {"", " MDF ", "2", "2000", "1000"});
    Riga(pan, 2, {"", "LEGNO", "1", "1000", "1000"});
    // PZ is neither a weight nor a volume: this row adds a piece and its area, nothing else.
    Riga(pan, 3, {"", "ALTRO", "1", "1000", "1000"});
    AggiornaTotaliPannelli(t);
    EXPECT_EQ(pan.cell(2, 1), "MDF"); // trimmed on the way
    // The MDF row covers 2 x 2000 x 1000 = 4e6, that is 4 mq, and at 10 per mq weighs 40 Kg. LEGNO
    // covers 1 mq, which at 0.02 gives 0.02 Mc. With ALTRO the area comes to 6e6.
    const QString atteso = QStringLiteral("Totale: 4 Pz      ") + TestoArea(6e6) + QStringLiteral(" mq   ")
                         + FormattaNumero(int(Parametri.ArrotondamentoPesi), false, 40) + QStringLiteral(" Kg   ")
                         + FormattaNumero(int(Parametri.ArrotondamentoVolumi), false, 0.02) + QStringLiteral(" Mc");
    EXPECT_EQ(t.Pan.Totali, atteso);
    EXPECT_EQ(TotaliCommessa.Pezzi, 0); // the stock table leaves the order totals alone
}

TEST_F(TabelleDiProva, BandingIsTotalledPerSide)
{
    Parametri.GestioneBordatura = true;
    // A code after "#" names the banded sides, no code means all four sides, and "#N" means none.
    Riga(ord, 1, {"Anta #LH", "MDF", "2", "600", "400"});
    Riga(ord, 2, {"Fianco", "MDF", "1", "100", "50"});
    Riga(ord, 3, {"Ripiano #N", "MDF", "1", "100", "50"});
    AggiornaTotaliCommessa(t);
    // A reference into the global totals, so it shows the values of the latest update and not a
    // copy.
    const rTotaliBordi& b = TotaliCommessa.Bordi;
    // Row 1 gives 2 x 600 + 2 x 400 = 2000 and row 2, with its four sides, 100 + 50 + 100 + 50 =
    // 300.
    EXPECT_EQ(TotaliCommessa.Bordatura, 2000 + 300);
    EXPECT_EQ(b.Lunghezza[LatoL], 1200 + 100);
    EXPECT_EQ(b.Lunghezza[LatoH], 800 + 50);
    EXPECT_EQ(b.Lunghezza[Latol], 100);
    EXPECT_EQ(b.Lunghezza[Latoh], 50);
    // Two pieces of row 1 and one of row 2 are banded on this side.
    EXPECT_EQ(b.Pezzi[LatoL], 3);
    EXPECT_EQ(b.Pezzi[Latoh], 1);
    // Counts banded sides and not panels: 2 pieces x 2 sides in row 1 plus 1 piece x 4 sides in
    // row 2.
    EXPECT_EQ(b.PezziTotali, 8);
    EXPECT_TRUE(t.Ord.Totali.endsWith(QStringLiteral("      Bordatura ") + TestoMetri(2300) + QStringLiteral(" m 8 pz")))
        << t.Ord.Totali.toStdString();

    Modo(true); // linear mode has no banding
    AggiornaTotaliCommessa(t);
    EXPECT_FALSE(t.Ord.Totali.contains(QStringLiteral("Bordatura")));
    // The earlier 2300 must be reset, not merely left out of the line.
    EXPECT_EQ(TotaliCommessa.Bordatura, 0);
}

TEST_F(TabelleDiProva, LinearTotalsCountLengths)
{
    Modo(true);
    Riga(ord, 1, {"Asta", "ALU", "3", "2000"});
    AggiornaTotaliCommessa(t);
    // A length counts as an area 1000 wide, so the value in mq equals the metres: 3 bars of 2000
    // give 6e6, shown as 6 m.
    EXPECT_EQ(TotaliCommessa.Area, 3 * 2000 * 1000);
    EXPECT_EQ(t.Ord.Totali, QStringLiteral("Totale: 3 Pz      ") + TestoArea(6e6) + QStringLiteral(" m"));
}

TEST_F(TabelleDiProva, UnreadableNumbersCountZeroAndAreReportedOnce)
{
    Parametri.GestioneBordatura = false;
    Riga(ord, 1, {"Anta", "MDF", "2", "1000x", "500"});
    Riga(ord, 2, {"Anta", "MDF", "tre", "1000", "500"});
    Riga(ord, 3, {"Anta", "MDF", "1", "1000", "500"});
    // One box is scripted for two bad rows, so a box for each row would fail the test.
    d.expectError("Dati numerici errati");
    AggiornaTotaliCommessa(t);
    // A bad size does not cancel the quantity: row 1 still adds 2 pieces with no area, "tre" adds
    // none, and row 3 adds 1 piece and 500 x 1000.
    EXPECT_EQ(TotaliCommessa.Pezzi, 3);
    EXPECT_EQ(TotaliCommessa.Area, 500000);
}

// Two order rows with sizes near the 64-bit limit: the sizes read like
// unreadable numbers, so the banding totals count the pieces and no length;
// quantities near the limit make the piece counts stop at it.
TEST_F(TabelleDiProva, BandingOfSizesAndQuantitiesBeyondTheRange)
{
    Parametri.GestioneBordatura = true;
    Riga(ord, 1, {"Anta", "MDF", "1", "4500000000000000000", "4500000000000000000"});
    Riga(ord, 2, {"Anta", "MDF", "1", "4500000000000000000", "4500000000000000000"});
    d.expectError("Dati numerici errati");
    AggiornaTotaliCommessa(t);
    EXPECT_EQ(TotaliCommessa.Bordi.Lunghezza[LatoL], 0);
    // Both rows lack a code, so each of their pieces counts on four sides: 2 x 4 = 8, even though
    // the lengths are zero.
    EXPECT_EQ(TotaliCommessa.Bordi.PezziTotali, 8);
    // Confirms that the box of the first half has been used up before the second half starts.
    EXPECT_TRUE(d.allAnswered());

    Riga(ord, 1, {"Anta", "MDF", "4500000000000000000", "1000", "1000"});
    Riga(ord, 2, {"Anta", "MDF", "4500000000000000000", "1000", "1000"});
    AggiornaTotaliCommessa(t);
    // One side reaches 9.0e18, still below the limit of about 9.22e18, but the four sides together
    // would make 3.6e19; the sum has to stop at the limit and not wrap round.
    EXPECT_EQ(TotaliCommessa.Bordi.PezziTotali, std::numeric_limits<int64_t>::max());
    // A wrapped product or sum would show up here as a negative length.
    EXPECT_GE(TotaliCommessa.Bordi.Lunghezza[LatoL], 0);
}

// ---- Banding lengths ----

struct CasoBordatura {
    const char* riferimento;
    // Expected length for 2 pieces of 400 by 600, also when the code raises the error box.
    double lunghezza;
    bool errore;
};

class LunghezzaBordaturaTest : public TabelleDiProva, public ::testing::WithParamInterface<CasoBordatura> {};

TEST_P(LunghezzaBordaturaTest, CodeGivesTheBandedLength)
{
    const CasoBordatura& c = GetParam();
    if (c.errore)
        d.expectError("Nella decodifica della bordatura");
    // The quantity comes before the sizes; L and l run along the last argument, 600, and H and h
    // along the 400.
    EXPECT_DOUBLE_EQ(LunghezzaBordatura(QString::fromUtf8(c.riferimento), false, 2, 400, 600), c.lunghezza)
        << c.riferimento;
}

// "Anta" has no code, so four sides count: 2 x (400 + 600) x 2 = 4000. "#Ll" gives 2 x (600 + 600)
// = 2400, and the code ends at the space in "#LlHh altro". On an error the sides read so far still
// count: "#LLL" keeps two sides, 2400, and "#LX" keeps one, 1200. Five letters are more than a
// panel has sides, and "#LHlhL" gives 0.
INSTANTIATE_TEST_SUITE_P(Casi, LunghezzaBordaturaTest,
                         ::testing::Values(CasoBordatura{"Anta", 4000, false}, CasoBordatura{"Anta #LH", 2000, false},
                                           CasoBordatura{"Anta #N", 0, false}, CasoBordatura{"Anta #n", 0, false},
                                           CasoBordatura{"Anta #Ll", 2400, false},
                                           CasoBordatura{"Anta #LlHh altro", 4000, false},
                                           CasoBordatura{"Anta #LLL", 2400, true},
                                           CasoBordatura{"Anta #LX", 1200, true},
                                           CasoBordatura{"Anta #LHlhL", 0, true}), [](const auto& info) { return test::NomeTestoCaso(info.param.riferimento, info.index); });

TEST_F(TabelleDiProva, BandingIsOnInRectangularModeWithTheSetting)
{
    // Mode, setting and expected answer; the setting alone is not enough, as the third combination
    // shows.
    for (const auto& [barre, gestione, attiva] :
         {std::tuple{false, true, true}, {false, false, false}, {true, true, false}}) {
        Modo(barre);
        Parametri.GestioneBordatura = gestione;
        EXPECT_EQ(BordaturaAttiva(), attiva);
    }
}

// ---- Order summary ----

TEST_F(TabelleDiProva, OrderSummaryGoesToThePanelAndItsFile)
{
    Parametri.GestioneBordatura = true;
    // The weight line of the summary needs a material with a weight unit.
    UnitaFattoreMateriale = [](const QString&) { return QStringLiteral("KG|10|"); };
    // Two banded sides: L gives 2 x 600 = 1200 and h gives 2 x 400 = 800, together 2000 over 4
    // banded sides.
    Riga(ord, 1, {"Anta #Lh", "MDF", "2", "600", "400"});
    // The totals are brought up to date first, so the figures the summary shows are those of this
    // row.
    AggiornaTotaliCommessa(t);
    RiepilogoCommessa(t);
    const QStringList righe = t.Ord.Pannello.Testo.split(u'\n');
    // Checked with ASSERT because the lines below index into the list, which must not be shorter.
    ASSERT_EQ(righe.size(), 14);
    EXPECT_EQ(righe[0], "Riepilogo:");
    EXPECT_EQ(righe[1], "- Pezzi totali 2");
    EXPECT_EQ(righe[2], QStringLiteral("- Superficie totale ") + TestoArea(480000) + QStringLiteral(" mq"));
    EXPECT_EQ(righe[3], "");
    EXPECT_TRUE(righe[4].startsWith(QStringLiteral("- Peso Kg ")));
    EXPECT_EQ(righe[6], "- Bordatura ");
    EXPECT_EQ(righe[7], QStringLiteral("  Totale  Lunghezza ") + TestoMetri(2000) + QStringLiteral(" m  Pezzi 4"));
    // The left edge is side h, 400 long, and the upper edge in the next line is side L, 600 long.
    EXPECT_EQ(righe[9], QStringLiteral("  Bordo sinistro  Lunghezza ") + TestoMetri(800) + QStringLiteral(" m  Pezzi 2"));
    EXPECT_EQ(righe[10], QStringLiteral("  Bordo superiore  Lunghezza ") + TestoMetri(1200) + QStringLiteral(" m  Pezzi 2"));
    EXPECT_TRUE(righe[11].startsWith(QStringLiteral("  Bordo destro  Lunghezza ")));
    EXPECT_TRUE(righe[12].endsWith(QStringLiteral("Pezzi 0")));
    EXPECT_EQ(t.Ord.Pannello.FileMostrato, FileRiepilogoCommessa());
    // The file holds the same lines as the panel.
    EXPECT_EQ(readTextLines(FileRiepilogoCommessa()), righe);

    // Shown already: the panel is not rewritten.
    t.Ord.Pannello.Testo = QStringLiteral("x");
    RiepilogoCommessa(t);
    EXPECT_EQ(t.Ord.Pannello.Testo, "x");
}

TEST_F(TabelleDiProva, OrderSummaryNeedsTheFieldHelp)
{
    // With the field help off neither the panel nor the file is written.
    Parametri.HelpCampi = false;
    RiepilogoCommessa(t);
    EXPECT_TRUE(t.Ord.Pannello.Testo.isEmpty());
    EXPECT_FALSE(fileExists(FileRiepilogoCommessa()));
}

TEST_F(TabelleDiProva, AnOrderSummaryThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(QDir().mkpath(FileRiepilogoCommessa())); // a folder stands where the file goes
    d.expectError("Salvataggio:");
    RiepilogoCommessa(t);
    // The failed write is reported but does not keep the text from the panel.
    EXPECT_TRUE(t.Ord.Pannello.Testo.startsWith(QStringLiteral("Riepilogo:")));
}

// ---- Active and inactive rows ----

// Rows: material, quantity, first mark. Marks are read back as "*" or "-".
struct CasoAttiva {
    const char* nome;
    QString valore;
    // 0 activates just the matching rows, 1 switches all off, 2 switches all on, 3 adds the
    // matching rows to those already active.
    int modo;
    // The column whose text is compared with valore; modes 1 and 2 are tried with an empty value.
    int colonna;
    const char* attese;
};

class AttivaRigheTest : public TabelleDiProva, public ::testing::WithParamInterface<CasoAttiva> {};

TEST_P(AttivaRigheTest, ModesSwitchRowsOnAndOff)
{
    const CasoAttiva& c = GetParam();
    Riga(pan, 1, {"a", "M", "2"});
    // Rows 2 and 5 have a zero and an empty quantity, to show that such rows are not switched on.
    Riga(pan, 2, {"b", "M", "0"});
    Riga(pan, 3, {"c", "N", "3", "", "", "", "nota"});
    Riga(pan, 4, {"d", "M", "1"});
    Riga(pan, 5, {"e", "N", ""});
    Riga(pan, 6, {"f", "N", "4"});
    // Rows 4 and 6 start inactive, so the marks before the call read "---*-*".
    pan.setCell(0, 4, QStringLiteral("*4"));
    pan.setCell(0, 6, QStringLiteral("*6"));
    AttivaRighePannelli(t, c.valore, c.modo, c.colonna);
    EXPECT_EQ(Marche(pan, 6), QString::fromLatin1(c.attese)) << c.nome;
    // The totals depend on which rows are active, so the command must refresh them itself.
    EXPECT_FALSE(t.Pan.Totali.isEmpty());
}

// "only M" matches rows 1, 2 and 4: row 2 goes off for its zero quantity and row 4 comes back,
// giving "-**-**". "all on" likewise leaves out rows 2 and 5. "also N" starts from "---*-*" and
// switches row 6 on; rows that do not match keep their marks, so row 4 stays off.
INSTANTIATE_TEST_SUITE_P(Casi, AttivaRigheTest,
                         ::testing::Values(CasoAttiva{"only M", "M", 0, 2, "-**-**"},
                                           CasoAttiva{"only note", "nota", 0, 7, "**-***"},
                                           CasoAttiva{"all off", "", 1, 2, "******"},
                                           CasoAttiva{"all on", "", 2, 2, "-*--*-"},
                                           CasoAttiva{"also N", "N", 3, 2, "---*--"},
                                           CasoAttiva{"also d", "d", 3, 1, "-----*"}), test::NomeCaso());

TEST_F(TabelleDiProva, AttivaAncheAfterAttivaSoloAddsTheOtherMaterial)
{
    Riga(ord, 1, {"a", "M", "2"});
    Riga(ord, 2, {"b", "N", "1"});
    Riga(ord, 3, {"c", "P", "1"});
    // Leaves row 1 active, marks "-**"; the next call adds row 2 without touching row 1.
    AttivaRigheCommessa(t, "M", 0, 2);
    AttivaRigheCommessa(t, "N", 3, 2);
    EXPECT_EQ(Marche(ord, 3), "--*");
    // An active row shows its bare number in column 0, with no star.
    EXPECT_EQ(ord.cell(0, 1), "1");
}

TEST_F(TabelleDiProva, ToggleNeedsARowWithAMaterial)
{
    Riga(ord, 1, {"a", "M", "2"});
    Riga(ord, 2, {"b", "", "1"});
    ord.setCurrent(1, 1);
    // The flag picks the order table; the row is the grid's current one.
    AttivaDisattivaRiga(t, true);
    EXPECT_EQ(ord.cell(0, 1), "*1");
    // Row 2 still counts its single piece: a missing material prevents the toggle, not the count.
    EXPECT_EQ(TotaliCommessa.Pezzi, 1);
    AttivaDisattivaRiga(t, true);
    EXPECT_EQ(ord.cell(0, 1), "1");
    EXPECT_EQ(TotaliCommessa.Pezzi, 3);
    ord.setCurrent(1, 2);
    InvertiAttivazioneRiga(ord);
    // Without a material the row keeps its plain number, so it has not been switched off.
    EXPECT_EQ(ord.cell(0, 2), "2");
}

// ---- Paste ----

// Only the rows pasted take the sizes' format: a row typed before stays as it
// is, and a size that is no number stays as pasted with no box for it (the
// totals report it). Nothing pasted reports so and touches no cell.
TEST_F(TabelleDiProva, PasteFormatsTheSizesOfThePastedRowsOnly)
{
    // Kept for the last line of the test: the fixture's destructor puts back the four material
    // hooks, and this is not one of them.
    const auto appunti = LeggiAppunti;
    const auto misura = [](double x) { return FormattaNumero(FormatoLunghezze, true, x); };
    for (const bool barre : {false, true}) {
        SCOPED_TRACE(barre ? "linear" : "rectangular");
        Modo(barre);
        StringGrid& g = ord;
        // Empties what the previous pass left, so that the pasted rows land in row 2 and 3 in both
        // modes.
        for (int r = 1; r < g.rowCount(); ++r)
            g.clearRow(r, 1);
        Riga(g, 1, {"Anta", "MDF", "2", "1500,0"});
        QString testo = QStringLiteral("Fianco\tMDF\t1\t12a\t600\r\nRipiano\tMDF\t1\t2400\t1200\r\n");
        // Captures testo by reference, so assigning it later changes what the clipboard answers.
        LeggiAppunti = [&testo] { return testo; };
        const rIncollo incollo = IncollaInTabella(g, ModoIncolla::Aggiungi);
        // The result tells the first row written and how many: the paste starts right below the
        // typed row 1.
        EXPECT_EQ(std::pair(incollo.Prima, incollo.Righe), std::pair(2, 2));
        EXPECT_EQ(g.cell(4, 1), "1500,0") << "typed before: left as it is";
        EXPECT_EQ(g.cell(4, 2), "12a");
        EXPECT_EQ(g.cell(4, 3), misura(2400));
        // In linear mode ColOrdMisura2 is the length column, number 4, so the 2400 just checked is
        // read again and the 1200 is not expected there.
        EXPECT_EQ(g.cell(ColonneGriglie.ColOrdMisura2, 3), barre ? misura(2400) : misura(1200));
        // A lone line end holds no cells: both modes below must report failure and, above all for
        // Sostituisci, leave the existing rows in place.
        testo = QStringLiteral("\r\n");
        g.setCurrent(4, 1);
        EXPECT_FALSE(IncollaInTabella(g, ModoIncolla::Colonna));
        EXPECT_FALSE(IncollaInTabella(g, ModoIncolla::Sostituisci));
        EXPECT_EQ(g.cell(4, 1), "1500,0");
        EXPECT_EQ(g.cell(4, 3), misura(2400));
    }
    EXPECT_TRUE(d.allAnswered());
    LeggiAppunti = appunti;
}

// ---- Merge, rotation, deletion ----

TEST_F(TabelleDiProva, MergeAddsQuantitiesOfEqualRowsAndCompacts)
{
    Riga(ord, 1, {"Anta", "mdf", "3", "600", "400"});
    // Equality is judged on the normalised values: "mdf" equals "MDF" and "600,0" equals "600".
    Riga(ord, 2, {"Anta", "MDF", "4", "600,0", "400"});
    // The same piece as above except for the note, which is enough to keep it a row of its own.
    Riga(ord, 3, {"Anta", "MDF", "1", "600", "400", "", "altra nota"});
    Riga(ord, 4, {"Fianco", "MDF", "2", "700", "300"});
    Riga(ord, 5, {"Fianco", "MDF", "5", "700", "300"});
    ord.setCell(0, 4, QStringLiteral("*4"));
    ord.setCell(0, 5, QStringLiteral("*5"));
    // Cleared just before the call, so the check at the end shows that the merge itself sets it.
    CommessaModificata = false;
    AccorpaPezziUguali(t);
    // 3 + 4 = 7 in the first row, 1 for the row with the note, 2 + 5 = 7 for the inactive pair;
    // the freed rows close up and row 4 is empty.
    EXPECT_EQ(Colonna(ord, 3, 4), (QStringList{"7", "1", "7", ""}));
    EXPECT_EQ(Colonna(ord, 2, 3), (QStringList{"MDF", "MDF", "MDF"}));
    EXPECT_EQ(Marche(ord, 3), "--*"); // the merged inactive pair stays inactive
    EXPECT_TRUE(CommessaModificata);
}

TEST_F(TabelleDiProva, MergeKeepsActiveAndInactiveRowsApart)
{
    Riga(pan, 1, {"Fondo", "MDF", "2", "2800", "2070"});
    Riga(pan, 2, {"Fondo", "MDF", "3", "2800", "2070"});
    Riga(pan, 3, {"Fondo", "MDF", "4", "2800", "2070"});
    pan.setCell(0, 1, QStringLiteral("*1"));
    AccorpaPannelliUguali(t);
    // Row 1 is inactive and keeps its 2 although its text equals the others; rows 2 and 3 join to
    // 3 + 4 = 7.
    EXPECT_EQ(Colonna(pan, 3, 3), (QStringList{"2", "7", ""}));
    EXPECT_EQ(Marche(pan, 2), "*-");
    EXPECT_TRUE(PannelliModificati);
}

TEST_F(TabelleDiProva, RotationSwapsTheSizes)
{
    Riga(ord, 1, {"a", "M", "1", "600", "400"});
    Riga(ord, 2, {"b", "M", "1", "700", "300"});
    ord.setCurrent(1, 2);
    CommessaModificata = false;
    RuotaRigaCorrente(t, true);
    // rowTexts includes the row number at index 0, so mid(4, 2) picks columns 4 and 5, the two
    // sizes.
    EXPECT_EQ(ord.rowTexts(2).mid(4, 2), (QStringList{"300", "700"}));
    EXPECT_EQ(ord.rowTexts(1).mid(4, 2), (QStringList{"600", "400"}));
    EXPECT_TRUE(CommessaModificata);
    // Turns row 2 a second time, which brings it back to 700 x 300, while row 1 turns for the
    // first time.
    RuotaTutteRigheTabella(t, true);
    EXPECT_EQ(ord.rowTexts(1).mid(4, 2), (QStringList{"400", "600"}));
    EXPECT_EQ(ord.rowTexts(2).mid(4, 2), (QStringList{"700", "300"}));
    RuotaRiga(ord, 0); // the header row stays
    EXPECT_EQ(ord.cell(4, 0), TitoloDimensione1());

    Modo(true); // no second size: nothing turns
    // Column 5 holds the priority in linear mode; swapping it with the length would corrupt both.
    Riga(pan, 1, {"a", "M", "1", "6000", "2"});
    RuotaTutteRighe(pan);
    EXPECT_EQ(pan.rowTexts(1).mid(4, 2), (QStringList{"6000", "2"}));
}

TEST_F(TabelleDiProva, DeletingARowReactivatesTheRowsBelow)
{
    // Rows 2, 3, 4, 6, 8 and 10 start inactive, followed by the empty rows 11 and 12 marked below.
    for (int r = 1; r <= 10; ++r) {
        Riga(ord, r, {QStringLiteral("p%1").arg(r), "M", "1"});
        if (r % 2 == 0 || r == 3)
            ord.setCell(0, r, QStringLiteral("*") + QString::number(r));
    }
    ord.setCell(0, 11, QStringLiteral("*11"));
    ord.setCell(0, 12, QStringLiteral("*12"));
    ord.setCurrent(1, 3);
    CommessaModificata = false;
    CancellaRiga(t, true);
    EXPECT_EQ(ord.cell(1, 3), "p4");
    // p10 has moved up to row 9, so the last row must be cleared and not left as a duplicate.
    EXPECT_EQ(ord.cell(1, 10), "");
    // Row 2 lies above the deletion and keeps its star; rows 3 to 10 become active; rows 11 and
    // 12, beyond the data, are not touched.
    EXPECT_EQ(Marche(ord, 12), "-*--------**");
    EXPECT_TRUE(CommessaModificata);
    // p1 and p4 to p10 count, one piece each; p2 is still inactive and p3 is gone.
    EXPECT_EQ(TotaliCommessa.Pezzi, 8);
}

// ---- Command captions and enabling ----

struct CasoAbilita {
    const char* nome;
    Celle celle;
    // Passed on to the enabling functions: false keeps the commands off even when there is data.
    bool flag;
    bool abilitati;
};

class AbilitaComandiTest : public TabelleDiProva, public ::testing::WithParamInterface<CasoAbilita> {};

TEST_P(AbilitaComandiTest, CommandsNeedDataInTheFirstRows)
{
    const CasoAbilita& c = GetParam();
    for (const auto& [col, riga, testo] : c.celle) {
        pan.setCell(col, riga, testo);
        ord.setCell(col, riga, testo);
    }
    // A found cell is planted so that the check below can see it cleared, which happens whether or
    // not the commands are enabled.
    t.Pan.Trovata = t.Ord.Trovata = rCella{2, 1};
    AbilitaComandiPannelli(t, c.flag);
    AbilitaComandiCommessa(t, c.flag);
    EXPECT_EQ(t.Pan.Comandi.Abilitati, c.abilitati) << c.nome;
    EXPECT_EQ(t.Ord.Comandi.Abilitati, c.abilitati) << c.nome;
    EXPECT_EQ(t.Pan.Trovata, NessunaCella);
    EXPECT_EQ(t.Ord.Trovata, NessunaCella);
}

// Data means a text in column 1 or beyond within rows 1 and 2: the row numbers of column 0 do not
// count, nor does a text that first appears in row 3.
INSTANTIATE_TEST_SUITE_P(Casi, AbilitaComandiTest,
                         ::testing::Values(CasoAbilita{"empty", {}, true, false},
                                           CasoAbilita{"row numbers only", {{0, 1, "1"}, {0, 2, "2"}}, true, false},
                                           CasoAbilita{"row 1 has data", {{1, 1, "x"}}, true, true},
                                           CasoAbilita{"row 2 has data", {{5, 2, "9"}}, true, true},
                                           CasoAbilita{"only row 3 has data", {{1, 3, "x"}}, true, false},
                                           CasoAbilita{"flag off", {{1, 1, "x"}}, false, false}), test::NomeCaso());

TEST_F(TabelleDiProva, ActivationMenusNameTheCurrentRowValues)
{
    // Longer than the 30 characters a caption shows; the full text must still be kept for the
    // comparison.
    const QString lungo = QStringLiteral("Riferimento molto lungo che supera i trenta caratteri");
    Riga(ord, 1, {lungo, " MDF ", "2", "", "", "", "nota"});
    ord.setCurrent(3, 1);
    MenuAttivazioneCommessa(t);
    const rComandiTabella& c = t.Ord.Comandi;
    EXPECT_TRUE(c.MenuMateriale && c.MenuRiferimento && c.MenuNote && c.SceltaMateriali);
    EXPECT_EQ(c.SoloMateriale, "Attiva solo \"MDF\"");
    EXPECT_EQ(c.AncheMateriale, "Attiva anche \"MDF\"");
    EXPECT_EQ(c.SoloRiferimento, QStringLiteral("Attiva solo \"") + Tronca(lungo, 30) + u'"');
    EXPECT_EQ(c.AncheNote, "Attiva anche \"nota\"");
    // The value to search for is the whole reference, since the shortened caption would match no
    // row; the material, instead, is kept trimmed.
    EXPECT_EQ(t.Ord.AttRiferimento, lungo);
    EXPECT_EQ(t.Ord.AttMateriale, "MDF");

    // Row 2 is empty, so the menus for its values go off, while the choice of materials does not
    // depend on the current row.
    ord.setCurrent(3, 2);
    MenuAttivazioneCommessa(t);
    EXPECT_FALSE(t.Ord.Comandi.MenuMateriale || t.Ord.Comandi.MenuRiferimento || t.Ord.Comandi.MenuNote);
    EXPECT_TRUE(t.Ord.Comandi.SceltaMateriali);
}

TEST_F(TabelleDiProva, CommandCaptionsNameTheCurrentColumn)
{
    ord.setCurrent(2, 1);
    DidascalieComandiCommessa(t);
    const rComandiTabella& c = t.Ord.Comandi;
    EXPECT_EQ(c.Ordina, "Ordina (Materiale)");
    EXPECT_EQ(c.OrdinaDecrescente, "Ordina decrescente (Materiale)");
    EXPECT_EQ(c.ModificaRapida, "Modifica rapida (Materiale)");
    EXPECT_EQ(c.IncollaColonna, "Incolla nella colonna \"Materiale\"");
    EXPECT_EQ(c.Differenzia, "Differenzia x Materiale");

    // The totals table takes its title from row 0 of the current column; sorting hints also forget
    // the cell found before, because its position would no longer hold.
    StringGrid totali(10, 5);
    totali.setCell(3, 0, QStringLiteral("Numero"));
    totali.setCurrent(3, 1);
    t.Totali = &totali;
    t.TrovataTotali = rCella{3, 2};
    SuggerimentiOrdinaTotali(t);
    EXPECT_EQ(t.SuggerimentoCrescente, "Ordinamento crescente 1..9 (Numero)");
    EXPECT_EQ(t.SuggerimentoDecrescente, "Ordinamento decrescente 9..1 (Numero)");
    EXPECT_EQ(t.TrovataTotali, NessunaCella);
}

TEST_F(TabelleDiProva, AFoundCellRepaintsOnlyWhenItChanges)
{
    test::ContaRidisegni conta(ord);
    EvidenziaTrovato(t, TabCommessa, 2, 3);
    // The same cell again must not cost a repaint, hence a single one is counted below.
    EvidenziaTrovato(t, TabCommessa, 2, 3);
    EXPECT_EQ(t.Ord.Trovata, (rCella{2, 3}));
    EXPECT_EQ(conta.volte, 1);
    EvidenziaTrovato(t, TabCommessa, -1, -1);
    EXPECT_EQ(conta.volte, 2);
}

// ---- Photos and the click ----

TEST_F(TabelleDiProva, PhotoFollowsTheMaterialOfTheCurrentRow)
{
    int caricate = 0;
    // Counts the requests, so the test can tell a photo kept from one fetched again.
    FileFotoArticolo = [&caricate](const QString& m) {
        ++caricate;
        return QStringLiteral("/foto/") + m + QStringLiteral(".jpg");
    };
    Riga(pan, 1, {"a", "MDF", "1"});
    Riga(pan, 2, {"b", "MDF", "1"});
    pan.setCurrent(1, 1);
    FotoMaterialePannelli(t); // no photo panel
    EXPECT_EQ(caricate, 0);
    t.Pan.FotoVisibile = true;
    // One below the smallest width at which a photo is looked up, 60.
    t.Pan.LarghezzaFoto = 59;
    FotoMaterialePannelli(t); // too narrow
    EXPECT_EQ(caricate, 0);
    t.Pan.LarghezzaFoto = 60;
    FotoMaterialePannelli(t);
    EXPECT_EQ(t.Pan.FotoMostrata, "/foto/MDF.jpg");
    pan.setCurrent(1, 2);
    FotoMaterialePannelli(t); // same material: not reloaded
    EXPECT_EQ(caricate, 1);
    // Row 3 has no material: the photo is cleared without asking the hook.
    pan.setCurrent(1, 3);
    FotoMaterialePannelli(t);
    EXPECT_EQ(t.Pan.FotoMostrata, "");
    EXPECT_EQ(caricate, 1);
}

// Until the program installs what the materials table answers, a table may
// already be filled (a job read before start-up ends, a test): each
// material then reads as one that is not in the table. The piece gets its
// material and neither rotation nor colour, the totals weigh nothing, the
// photo panel shows none; nothing ends the program.
TEST_F(TabelleDiProva, TablesFilledBeforeTheMaterialHooksAreInstalledReadEveryMaterialAsUnknown)
{
    // Calling an empty std::function throws, so the code under test has to look before it calls;
    // the fixture's destructor puts the hooks back.
    RotazioneMateriale = ColoreMateriale = UnitaFattoreMateriale = FileFotoArticolo = {};
    Parametri.GestioneBordatura = false;
    const int rot = ColonneGriglie.ColOrdRot, colore = ColonneGriglie.ColOrdColore;
    Riga(pan, 1, {"Pannello", "MDF", "2", "2800", "2070"});
    Riga(ord, 1, {"Anta", "", "2", "1000", "500"});
    // Filled beforehand, so the checks can tell a cell that was emptied from one that was skipped.
    ord.setCell(rot, 1, QStringLiteral("x"));
    ord.setCell(colore, 1, QStringLiteral("x"));
    ValidaCellaCommessa(t, 3, 1);
    EXPECT_EQ(ord.cell(2, 1), "MDF");
    EXPECT_EQ(ord.cell(rot, 1), "");
    EXPECT_EQ(ord.cell(colore, 1), "");

    AggiornaTabelleDati(t);
    EXPECT_EQ(t.Ord.Totali, QStringLiteral("Totale: 2 Pz      ") + TestoArea(1e6) + QStringLiteral(" mq"));
    EXPECT_EQ(t.Pan.Totali,
              QStringLiteral("Totale: 2 Pz      ") + TestoArea(2 * 2800.0 * 2070) + QStringLiteral(" mq"));
    EXPECT_EQ(TotaliCommessa.Peso, 0);
    EXPECT_EQ(TotaliCommessa.Volume, 0);

    for (const bool commessa : {false, true}) {
        rStatoTabella& s = t.Stato(commessa);
        s.FotoVisibile = true;
        s.LarghezzaFoto = 100;
        // A photo left from an earlier material must disappear, not stay beside one that has none.
        s.FotoMostrata = QStringLiteral("/foto/prima.jpg");
        (commessa ? ord : pan).setCurrent(2, 1);
        commessa ? FotoMaterialeCommessa(t) : FotoMaterialePannelli(t);
        EXPECT_EQ(s.MaterialeFoto, "MDF") << commessa;
        EXPECT_EQ(s.FotoMostrata, "") << commessa;
    }
}

TEST_F(TabelleDiProva, AClickChecksTheCellLeftAndRefreshesTheTable)
{
    Parametri.GestioneBordatura = false;
    Riga(ord, 1, {"Anta", "mdf", "2", "1000", "500"});
    ord.setCurrent(2, 1);
    // The first click just remembers cell {2, 1}; the second, from column 3, finds it left and
    // upper-cases "mdf" before refreshing the totals, captions and menus.
    StringGrid_ordClick(t);
    ord.setCurrent(3, 1);
    StringGrid_ordClick(t);
    EXPECT_EQ(ord.cell(2, 1), "MDF");
    EXPECT_TRUE(t.Ord.Totali.startsWith(QStringLiteral("Totale: 2 Pz")));
    EXPECT_EQ(t.Ord.Comandi.Ordina, "Ordina (Numero)");
    EXPECT_TRUE(t.Ord.Comandi.Abilitati);
    EXPECT_TRUE(t.Ord.Comandi.MenuMateriale);
}

} // namespace
} // namespace bralvo
