// The columns of the four tables: layouts by mode and option, titles,
// proportional and fitted widths, stored widths, column help, colours and
// alignment.
#include "tests/mainwindow/table_support.h"

#include "foundation/file_system.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "mainwindow/table_columns.h"

#include <gtest/gtest.h>

#include <vector>

namespace bralvo {
namespace {

using test::Colonna;
using test::Marche;
using test::Riga;
using test::TabelleDiProva;

// Row 0 holds the titles. The list has one entry per column, blank titles included, so comparing
// it also catches a missing or extra column.
QStringList Titoli(const StringGrid& g)
{
    QStringList titoli;
    for (int c = 0; c < g.colCount(); ++c)
        titoli << g.cell(c, 0);
    return titoli;
}

std::vector<int> Larghezze(const StringGrid& g)
{
    std::vector<int> l;
    for (int c = 0; c < g.colCount(); ++c)
        l.push_back(g.colWidth(c));
    return l;
}

// The four tables, with the result tables too.
class ColonneTest : public TabelleDiProva {
protected:
    // The grids are members and already built when this body runs. The table set keeps plain
    // pointers to them, so they must live as long as t is used.
    ColonneTest()
    {
        t.Tagli = &tagli;
        t.Totali = &totali;
    }
    // The arguments are columns, rows and name. Ten columns match the plain rectangular result
    // layout; with the additional information it has fourteen, so laying out must also change the
    // column count.
    StringGrid tagli{10, 50, QStringLiteral("StringGrid_TgRis")};
    StringGrid totali{10, 50, QStringLiteral("StringGrid_RisTot")};
};

// ---- Layouts ----

struct CasoLayout {
    const char* nome;
    bool barre;
    bool extra;
    // Expected titles from column 0 on. One list serves both result tables, which must come out
    // alike.
    QStringList pannelli, commessa, risultati;
};

class LayoutTest : public ColonneTest, public ::testing::WithParamInterface<CasoLayout> {};

// The grids are laid out twice, so the second pass has to replace titles that are already there.
// Going to linear, the stock table drops from eight columns to seven, and a leftover title would
// show in the comparison.
TEST_P(LayoutTest, ColumnsFollowTheModeAndTheOption)
{
    const CasoLayout& c = GetParam();
    ConfiguraGriglie(t, false); // from the rectangular layout
    DirLavoro.InformazioniAggiuntive = c.extra;
    Modo(c.barre);
    ConfiguraGriglie(t, false);
    EXPECT_EQ(Titoli(pan), c.pannelli) << c.nome;
    EXPECT_EQ(Titoli(ord), c.commessa) << c.nome;
    EXPECT_EQ(Titoli(tagli), c.risultati) << c.nome;
    EXPECT_EQ(Titoli(totali), c.risultati) << c.nome;
}

// Other tests use these positions as column numbers: 2 is the material, 3 the quantity, 4 and 5
// the two sizes, 6 the priority and 7 the note.
const QStringList kPanR{"Cod.", "Descrizione", "Materiale", "Numero", "Larghezza", "Altezza", "Pr.", "Note"};
// The blank last title belongs to the colour column, index 8 here.
const QStringList kOrdR{"Cod.", "Riferimento-bordatura", "Materiale", "Numero", "Larghezza", "Altezza", "Rot",
                        "Note", ""};
// "Descrizione" stands at both 1 and 8, so a result column cannot be identified by its title
// alone.
const QStringList kRisR{"Cod.",    "Descrizione", "Materiale",   "Numero", "Larghezza",
                        "Altezza", "Misure",      "Pannello",    "Descrizione", "Note"};
// Without the second size, the columns after 4 move down by one: the priority is column 5 here and
// 6 in the rectangular table.
const QStringList kPanL{"Cod.", "Descrizione", "Materiale", "Numero", "Lunghezza", "Pr.", "Note"};
// The second size and the rotation both go, so the note falls from column 7 to 5 and the colour
// from 8 to 6.
const QStringList kOrdL{"Cod.", QStringLiteral("Riferimento-Taglio a 45°"), "Materiale", "Numero", "Lunghezza",
                        "Note", ""};
const QStringList kRisL{"Cod.",   "Descrizione", "Materiale",   "Numero", "Lunghezza",
                        "Misure", "Profilo",     "Descrizione", "Note"};

// The information columns are appended at the end, so the earlier indexes hold with the option on
// or off. In the rectangular layout X is column 10 and "H Pann..." 13; in the linear one X is 9
// and "L Prof..." 11.
INSTANTIATE_TEST_SUITE_P(
    Casi, LayoutTest,
    ::testing::Values(CasoLayout{"rectangular", false, false, kPanR, kOrdR, kRisR},
                      CasoLayout{"rectangular with information", false, true, kPanR, kOrdR,
                                 kRisR + QStringList{"X", "Y", "L Pann...", "H Pann..."}},
                      CasoLayout{"linear", true, false, kPanL, kOrdL, kRisL},
                      CasoLayout{"linear with information", true, true, kPanL, kOrdL,
                                 kRisL + QStringList{"X", "Y", "L Prof..."}}), test::NomeCaso());

TEST_F(ColonneTest, ReferenceTitleAndCommandsFollowTheReferenceCodes)
{
    struct Caso {
        bool barre, gestione;
        const char* titolo;
    };
    // Neighbouring cases differ in one setting and work on the same grid. The suffix must
    // therefore be exchanged when the mode changes and removed when the codes go off, not just
    // added once.
    for (const Caso& c : {Caso{false, false, "Riferimento"}, Caso{false, true, "Riferimento-bordatura"},
                          Caso{true, true, "Riferimento-Taglio a 45°"}, Caso{true, false, "Riferimento"}}) {
        Modo(c.barre);
        Parametri.GestioneBordatura = c.gestione;
        // No full layout follows, so this call alone has to bring both the title and the command
        // flag into line with the settings.
        TitoloRiferimento(t);
        EXPECT_EQ(ord.cell(1, 0), QString::fromUtf8(c.titolo));
        EXPECT_EQ(t.ComandiBordatura, c.gestione);
    }
}

TEST_F(ColonneTest, SizeTitlesFollowOrientationAndGrain)
{
    struct Caso {
        bool invertite, venatura;
        const char* prima;
        const char* seconda;
    };
    // The (V) mark belongs to column 4 and not to one particular size. Normally it marks the
    // width; with the columns swapped it marks the height, which then stands in column 4.
    for (const Caso& c : {Caso{false, false, "Larghezza", "Altezza"}, Caso{true, false, "Altezza", "Larghezza"},
                          Caso{false, true, "Largh.(V)", "Altezza"}, Caso{true, true, "Altezza (V)", "Larghezza"}}) {
        DirLavoro.ColonneInvertite = c.invertite;
        Parametri.VenaturaLarghezza = c.venatura;
        TitoliDimensioni(t);
        // In rectangular mode columns 4 and 5 are the two sizes in all four tables, so one pair of
        // titles is checked against each grid.
        for (const StringGrid* g : {&pan, &ord, &tagli, &totali}) {
            EXPECT_EQ(g->cell(4, 0), QString::fromLatin1(c.prima));
            EXPECT_EQ(g->cell(5, 0), QString::fromLatin1(c.seconda));
        }
    }
}

TEST_F(ColonneTest, LayoutNumbersRowsAndStartsAtRowOne)
{
    t.Pan.NomeFile = QStringLiteral("Magazzino.pnl");
    // An asterisk before the row number marks the row as inactive. Numbering the rows rewrites
    // this cell, so the mark is lost and the row is active again.
    pan.setCell(0, 4, QStringLiteral("*4"));
    ord.setCurrent(3, 7);
    ConfiguraGriglie(t, true);
    EXPECT_EQ(pan.cell(0, 4), "4");
    // The numbering covers rows far below those in use, not just the filled ones.
    EXPECT_EQ(ord.cell(0, 1000), "1000");
    EXPECT_EQ(t.Pan.NomeFile, "");
    EXPECT_EQ(ord.col(), 1);
    EXPECT_EQ(ord.row(), 1);
    // The cell made current is checked when left, even if never clicked.
    ord.setCell(1, 1, QStringLiteral("Anta"));
    // Row 1 now has a reference and a quantity but no material, and the default material is
    // expected to fill that gap.
    ord.setCell(3, 1, QStringLiteral("2"));
    Parametri.MaterialePredefinito = QStringLiteral("MDF");
    // The column comes first, then the row. The step goes from the reference to the material of
    // row 1, and the handler both fills the material and refreshes the totals text.
    ord.setCurrent(2, 1);
    CambioCellaCommessa(t);
    EXPECT_EQ(ord.cell(2, 1), "MDF");
    EXPECT_TRUE(t.Ord.Totali.startsWith(QStringLiteral("Totale: ")));
}

// ---- Widths ----

struct CasoFisse {
    const char* nome;
    TabellaDati tabella;
    bool barre;
    bool extra;
    // Puts a colour into the order table, which widens its colour column from 1 to 9.
    bool colori;
    std::vector<int> larghezze;
};

class LarghezzeFisseTest : public ColonneTest, public ::testing::WithParamInterface<CasoFisse> {};

TEST_P(LarghezzeFisseTest, AnEmptyTableIsLaidOutInProportion)
{
    const CasoFisse& c = GetParam();
    DirLavoro.InformazioniAggiuntive = c.extra;
    Modo(c.barre);
    StringGrid& g = *t.Griglia(c.tabella);
    // The result grids are built with ten columns, while the cases expect ten, twelve or fourteen
    // widths. They are laid out here, after the option and the mode are set.
    ColonneTagli(tagli);
    ColonneTotali(totali);
    g.setClientWidth(1000);
    // A colour without a quantity leaves the table empty as far as widths go: they stay
    // proportional and only make room for the colour column.
    if (c.colori)
        ord.setCell(ColonneGriglie.ColOrdColore, 5, QStringLiteral("255"));
    LarghezzeTutteGriglie(t);
    EXPECT_EQ(Larghezze(g), c.larghezze) << c.nome;
}

// Column 1 takes up what the others leave. The linear stock loses a column of 90 and gives 5 more
// to the priority, which frees 85; with one column fewer the description grows by 86, from 276 to
// 362. The result tables may exceed the client width: the plan widths add up to 1231 for 1000.
INSTANTIATE_TEST_SUITE_P(
    Casi, LarghezzeFisseTest,
    ::testing::Values(
        CasoFisse{"stock", TabPannelli, false, false, false, {70, 276, 210, 90, 90, 90, 45, 120}},
        CasoFisse{"stock linear", TabPannelli, true, false, false, {70, 362, 210, 90, 90, 50, 120}},
        CasoFisse{"order", TabCommessa, false, false, false, {70, 336, 150, 90, 90, 90, 45, 120, 1}},
        CasoFisse{"order with colours", TabCommessa, false, false, true, {70, 326, 150, 90, 90, 90, 45, 120, 9}},
        CasoFisse{"order linear", TabCommessa, true, false, false, {70, 473, 150, 90, 90, 120, 1}},
        CasoFisse{"plan result", TabTagli, false, false, false, {50, 371, 120, 60, 90, 90, 120, 90, 120, 120}},
        CasoFisse{"totals with information", TabTotali, false, true, false,
                  {50, 371, 120, 60, 90, 90, 120, 90, 120, 120, 60, 60, 90, 90}},
        CasoFisse{"totals linear with information", TabTotali, true, true, false,
                  {50, 462, 120, 60, 90, 120, 90, 120, 120, 60, 60, 90}}), test::NomeCaso());

// The same call works in two ways: in proportion while no row has a quantity, and fitted to the
// texts once a row has one.
TEST_F(ColonneTest, ATableWithQuantitiesFitsItsTexts)
{
    pan.setClientWidth(1000);
    LarghezzeAutoPannelli(pan);
    const std::vector<int> proporzionali = Larghezze(pan);
    Riga(pan, 1, {"Pannello con una descrizione lunga", "MDF", "2", "2800", "2070"});
    LarghezzeAutoPannelli(pan);
    const std::vector<int> adattate = Larghezze(pan);
    EXPECT_NE(adattate, proporzionali);
    EXPECT_GT(adattate[1], adattate[3]);

    ord.setClientWidth(1000);
    Riga(ord, 1, {"Anta", "MDF", "2", "600", "400", "S", "nota"});
    LarghezzeAutoCommessa(ord);
    // Taken before the colours are shown, because the note column makes room for them and must
    // give up exactly 9.
    const int nota = ord.colWidth(ColonneGriglie.ColOrdNote);
    EXPECT_EQ(ord.colWidth(ColonneGriglie.ColOrdColore), 9);
    ord.setCell(ColonneGriglie.ColOrdColore, 1, QStringLiteral("255"));
    LarghezzeColoriCommessa(t, true);
    EXPECT_EQ(ord.colWidth(ColonneGriglie.ColOrdNote), nota - 9);
    EXPECT_TRUE(t.ColoriVisibili);
}

TEST_F(ColonneTest, StoredWidthsAreNamedByModeAndTable)
{
    EXPECT_EQ(ChiaveLarghezzeGriglia(ord.name()), "Form1_StringGrid_ord");
    EXPECT_EQ(SoloNomeFile(NomeFileLarghezze(ChiaveLarghezzeGriglia(ord.name()))), "LCR_Form1_StringGrid_ord.dat");
    // The mode is part of both the prefix and the suffix of the file name, so widths stored in one
    // mode do not replace those of the other for the same grid.
    Modo(true);
    EXPECT_EQ(ChiaveLarghezzeGriglia(ord.name()), "Form1_StringGrid_ord_L");
    EXPECT_EQ(SoloNomeFile(NomeFileLarghezze(ChiaveLarghezzeGriglia(ord.name()))), "LCL_Form1_StringGrid_ord_L.dat");
}

TEST_F(ColonneTest, LockedWidthsStayUntilAutomaticAgain)
{
    // The name follows from the mode and the grid's name, so the second grid below, built with the
    // same name, reads this same file.
    const QString file = NomeFileLarghezze(ChiaveLarghezzeGriglia(pan.name()));
    pan.setClientWidth(1000);
    LarghezzeAutoPannelli(pan);
    pan.setColWidth(1, 333);
    // Locking sets the flag in the grid and writes the file; the first protects the widths now,
    // the second lets another grid take them over.
    BloccaEMemorizzaLarghezze(t, TabPannelli);
    EXPECT_EQ(pan.LarghezzeBloccate, 1);
    EXPECT_TRUE(fileExists(file));

    pan.setClientWidth(700); // a resize
    // The general width pass must leave a locked table alone, although the client area has shrunk
    // from 1000 to 700.
    LarghezzeTutteGriglie(t);
    EXPECT_EQ(pan.colWidth(1), 333);

    StringGrid letta(8, 10, pan.name());
    letta.setClientWidth(1000);
    t.Pannelli = &letta;
    // This grid was never locked itself, so both the lock and the width of 333 have to come from
    // the file.
    LeggiLarghezzeTabelle(t);
    EXPECT_EQ(letta.LarghezzeBloccate, 1);
    EXPECT_EQ(letta.colWidth(1), 333);
    // Points the table set back before going on: letta is a local grid, and the next call must act
    // on pan, which is the locked one.
    t.Pannelli = &pan;

    // Undoes the flag, the file and the width together. If the file stayed, the next reading would
    // lock the table again.
    LarghezzeAutomatiche(t, TabPannelli);
    EXPECT_EQ(pan.LarghezzeBloccate, 0);
    EXPECT_FALSE(fileExists(file));
    EXPECT_NE(pan.colWidth(1), 333);
}

TEST_F(ColonneTest, FittingOnceKeepsTheLock)
{
    Riga(ord, 1, {"Anta", "MDF", "2", "600", "400"});
    ord.LarghezzeBloccate = 1;
    ord.setColWidth(1, 500);
    // Replaces the width of 500 in spite of the lock and leaves the lock set, so the new widths
    // are the ones protected from then on.
    RipartisciSoloOra(t, TabCommessa);
    EXPECT_NE(ord.colWidth(1), 500);
    EXPECT_EQ(ord.LarghezzeBloccate, 1);
}

// ---- Column help ----

struct CasoHelp {
    // The last flag picks the function under test: the order's when true, the stock's when false.
    bool barre, venatura, gestione, commessa;
    int colonna;
    const char* base;
};

class BaseHelpTest : public ColonneTest, public ::testing::WithParamInterface<CasoHelp> {};

TEST_P(BaseHelpTest, EachColumnHasItsHelpFile)
{
    const CasoHelp& c = GetParam();
    Modo(c.barre);
    Parametri.VenaturaLarghezza = c.venatura;
    Parametri.GestioneBordatura = c.gestione;
    EXPECT_EQ(c.commessa ? BaseHelpCommessa(c.colonna) : BaseHelpPannelli(c.colonna), QString::fromLatin1(c.base));
}

// A setting that is on must not affect other columns: with the grain on, column 5 still gives
// plain Form_pan, and with reference codes on, column 6 gives plain Form_ord. The test names add
// the index because Form_ord occurs three times.
INSTANTIATE_TEST_SUITE_P(Casi, BaseHelpTest,
                         ::testing::Values(CasoHelp{true, false, false, false, 4, "Form_panL"},
                                           CasoHelp{false, true, false, false, 4, "Form_panV"},
                                           CasoHelp{false, true, false, false, 5, "Form_pan"},
                                           CasoHelp{false, false, true, true, 1, "Form_ordB"},
                                           CasoHelp{true, false, true, true, 1, "Form_ordT"},
                                           CasoHelp{false, false, false, true, 1, "Form_ord"},
                                           CasoHelp{false, false, true, true, 6, "Form_ord"},
                                           CasoHelp{true, false, false, true, 3, "Form_ord"},
                                           CasoHelp{true, false, true, true, 4, "Form_ordL"},
                                           CasoHelp{false, true, true, true, 4, "Form_ordV"}), [](const auto& info) { return test::NomeTestoCaso(info.param.base, info.index); });

TEST_F(ColonneTest, HelpOfAColumnGoesToTheSidePanel)
{
    // With this setting column 4 looks for Form_ordV while column 3 keeps Form_ord. The file name
    // then adds the column in two digits, as in Form_ordV04.rtf.
    Parametri.VenaturaLarghezza = true;
    home.writeBytes(QStringLiteral("Help/Form_ordV04.rtf"),
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Larghezza del pezzo\\par con la venatura \\'e8 qui\\par}");
    // Plain text without an RTF header, in spite of the file's ending. The panel is still expected
    // to be rich.
    home.writeBytes(QStringLiteral("Help/Form_ord03.rtf"), "Numero dei pezzi\r\nda produrre\r\n");
    HelpColonnaCommessa(t, 4);
    EXPECT_TRUE(t.Ord.Pannello.Ricco);
    EXPECT_EQ(t.Ord.Pannello.Unita, "   (mm)");
    EXPECT_EQ(t.Ord.Pannello.FileMostrato, FileHelp(QStringLiteral("Form_ordV04.rtf")));
    HelpColonnaCommessa(t, 3);
    EXPECT_TRUE(t.Ord.Pannello.Ricco);
    EXPECT_EQ(t.Ord.Pannello.Unita, "");
    // A missing page has to empty the panel, or the quantity's help would stay beside another
    // column.
    HelpColonnaCommessa(t, 7); // no such file
    EXPECT_FALSE(t.Ord.Pannello.Ricco);
    EXPECT_EQ(t.Ord.Pannello.Testo, "");
    EXPECT_EQ(t.Ord.Pannello.FileMostrato, "");
    ModoManutenzione = true; // the maintainer sees which page is missing
    HelpColonnaCommessa(t, 7);
    ModoManutenzione = false;
    EXPECT_EQ(t.Ord.Pannello.Testo, FileHelp(QStringLiteral("Form_ord07.rtf")));

    // With the field help off a click leaves the panel as it was.
    Parametri.HelpCampi = false;
    // Form_ord03.rtf exists, so a click that was served would make the panel rich again. The
    // unchanged values show that it was ignored.
    HelpColonnaCommessa(t, 3);
    EXPECT_FALSE(t.Ord.Pannello.Ricco);
    EXPECT_EQ(t.Ord.Pannello.FileMostrato, "");
}

// ---- Colours and alignment ----

struct CasoSfondo {
    const char* nome;
    int colonna, riga;
    bool inattiva;
    rCella trovata;
    int atteso;
};

class SfondoTest : public ::testing::TestWithParam<CasoSfondo> {};

TEST_P(SfondoTest, BackgroundPrecedence)
{
    const CasoSfondo& c = GetParam();
    EXPECT_EQ(ColoreSfondoCella(c.colonna, c.riga, BasePannelli, c.inattiva, c.trovata), c.atteso) << c.nome;
}

// The first two cases are inactive as well, which shows that a found cell or row wins over the
// inactive colour. In the third the found cell is in row 5, so row 3 falls back to inactive.
// Striping comes last: odd rows are white, even rows take the table's base colour.
INSTANTIATE_TEST_SUITE_P(Casi, SfondoTest,
                         ::testing::Values(CasoSfondo{"found cell", 2, 3, true, {2, 3}, ColoreTrovata},
                                           CasoSfondo{"found row", 4, 3, true, {2, 3}, ColoreRigaTrovata},
                                           CasoSfondo{"inactive", 4, 3, true, {2, 5}, ColoreInattiva},
                                           CasoSfondo{"odd row", 4, 3, false, NessunaCella, ColoreBianco},
                                           CasoSfondo{"even row", 4, 2, false, NessunaCella, BasePannelli}), test::NomeCaso());

TEST_F(ColonneTest, TheColourColumnShowsTheRowColourAboveEverything)
{
    const int k = ColonneGriglie.ColOrdColore;
    // Row 2 is inactive, coloured and found at the same time, so the checks below show which of
    // these wins in which column.
    ord.setCell(0, 2, QStringLiteral("*2"));
    ord.setCell(k, 2, QStringLiteral("65280"));
    ord.setCell(k, 3, QStringLiteral("9"));
    t.Ord.Trovata = rCella{k, 2};
    EXPECT_EQ(StileCellaTabella(t, TabCommessa, k, 2).ColoreSfondo, 65280);
    // The text has the same colour as the background, which hides the number stored in the cell.
    EXPECT_EQ(StileCellaTabella(t, TabCommessa, k, 2).ColoreTesto, 65280);
    EXPECT_EQ(StileCellaTabella(t, TabCommessa, 1, 2).ColoreSfondo, ColoreRigaTrovata);
    EXPECT_EQ(StileCellaTabella(t, TabCommessa, k, 3).ColoreSfondo, ColoreBianco); // 9 is no colour
    EXPECT_EQ(StileCellaTabella(t, TabCommessa, k, 3).ColoreTesto, ColoreBianco);
    // Row 4 has no colour entry and is even, so the colour column falls back to the normal
    // striping.
    EXPECT_EQ(StileCellaTabella(t, TabCommessa, k, 4).ColoreSfondo, BaseCommessa);
    t.Ord.Trovata = NessunaCella;
    EXPECT_EQ(StileCellaTabella(t, TabCommessa, 1, 2).ColoreSfondo, ColoreInattiva);
    pan.setCell(0, 2, QStringLiteral("*2"));
    EXPECT_EQ(StileCellaTabella(t, TabPannelli, 1, 2).ColoreSfondo, ColoreInattiva);
    tagli.setCell(0, 2, QStringLiteral("*2")); // result tables know no inactive rows
    EXPECT_EQ(StileCellaTabella(t, TabTagli, 1, 2).ColoreSfondo, BaseTagli);
    EXPECT_EQ(StileCellaTabella(t, TabTotali, 1, 2).ColoreSfondo, BaseTotali);
}

struct CasoCella {
    const char* nome;
    bool barre;
    TabellaDati tabella;
    int colonna, riga;
    int testo;
    // The two flags are independent: the item number of the totals expects both.
    bool destra, centrato;
};

class StileCellaTest : public ColonneTest, public ::testing::WithParamInterface<CasoCella> {};

TEST_P(StileCellaTest, TextColourAndAlignmentByColumn)
{
    const CasoCella& c = GetParam();
    // On for all cases, because some of them ask for information columns: 13 in the plan and 11 in
    // the linear totals.
    DirLavoro.InformazioniAggiuntive = true;
    Modo(c.barre);
    const rStileCella s = StileCellaTabella(t, c.tabella, c.colonna, c.riga);
    EXPECT_EQ(s.ColoreTesto, c.testo) << c.nome;
    EXPECT_EQ(s.ADestra, c.destra) << c.nome;
    EXPECT_EQ(s.Centrato, c.centrato) << c.nome;
}

// A column number means different things by mode: in the stock table 5 is the second size, brown
// and to the right, or in linear mode the priority, red and centred. The header cells here keep
// their column's colour but are centred. The second size is black in the plan and brown in the
// totals.
INSTANTIATE_TEST_SUITE_P(
    Casi, StileCellaTest,
    ::testing::Values(CasoCella{"stock code", false, TabPannelli, 0, 1, ColoreNero, false, true},
                      CasoCella{"stock material", false, TabPannelli, 2, 1, ColoreNero, false, true},
                      CasoCella{"stock quantity", false, TabPannelli, 3, 1, ColoreRosso, true, false},
                      CasoCella{"stock first size", false, TabPannelli, 4, 1, ColoreBlu, true, false},
                      CasoCella{"stock second size", false, TabPannelli, 5, 1, ColoreMarrone, true, false},
                      CasoCella{"stock priority", false, TabPannelli, 6, 1, ColoreRosso, false, true},
                      CasoCella{"stock note", false, TabPannelli, 7, 1, ColoreNero, false, false},
                      CasoCella{"stock header", false, TabPannelli, 3, 0, ColoreRosso, false, true},
                      CasoCella{"stock linear priority", true, TabPannelli, 5, 1, ColoreRosso, false, true},
                      CasoCella{"order rotation", false, TabCommessa, 6, 1, ColoreRosso, false, true},
                      CasoCella{"order second size", false, TabCommessa, 5, 1, ColoreMarrone, true, false},
                      CasoCella{"order linear note", true, TabCommessa, 5, 1, ColoreNero, false, false},
                      CasoCella{"plan measures", false, TabTagli, 6, 1, ColoreNero, false, true},
                      CasoCella{"plan item number", false, TabTagli, 7, 1, ColoreNero, true, false},
                      CasoCella{"plan second size", false, TabTagli, 5, 1, ColoreNero, true, false},
                      CasoCella{"plan H", false, TabTagli, 13, 1, ColoreNero, true, false},
                      CasoCella{"totals measures", false, TabTotali, 6, 1, ColoreRosso, false, true},
                      CasoCella{"totals second size", false, TabTotali, 5, 1, ColoreMarrone, true, false},
                      CasoCella{"totals item number", false, TabTotali, 7, 1, ColoreNero, true, true},
                      CasoCella{"totals item number header", false, TabTotali, 7, 0, ColoreNero, false, true},
                      CasoCella{"totals linear L", true, TabTotali, 11, 1, ColoreNero, true, false}), test::NomeCaso());

TEST_F(ColonneTest, CutNumbersAreColouredInThePlanTable)
{
    DirLavoro.OrdineTagli = 1;
    // The arrows after the number set this row apart and give it the lime green; the row below has
    // none and is coloured by its number, 4.
    tagli.setCell(1, 1, QStringLiteral("Taglio 3 <<<"));
    tagli.setCell(1, 2, QStringLiteral("Taglio 4"));
    tagli.setCell(ColonneGriglie.ColRisNote, 2, QStringLiteral("4"));
    EXPECT_EQ(ColoreCarattereTagli(t, 1, 2), ColoreNero); // the cut list is not shown
    t.ElencoTagli = t.NumeriTagli = t.ColoriVisibili = true;
    EXPECT_EQ(ColoreCarattereTagli(t, 1, 1), ColoreVerdeLime);
    EXPECT_EQ(ColoreCarattereTagli(t, 1, 2), ColoreCiclico(4));
    // Taking away one flag while the other two stay on is enough to bring back black.
    t.ColoriVisibili = false;
    EXPECT_EQ(ColoreCarattereTagli(t, 1, 2), ColoreNero);
}

} // namespace
} // namespace bralvo
