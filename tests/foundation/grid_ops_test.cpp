// The shared grid operations: used rows, row operations with inactive marks,
// merging, sorting, the bulk column edit, the phrase search, clipboard text
// in and out, fitted column widths, the look of a cell and the hand-off to
// the report printer.
#include "foundation/grid_edit.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace bralvo;

namespace {

// A grid from "|"-separated rows, row 0 first; missing cells are empty.
StringGrid griglia(const QStringList& righe, int colonne, int numeroRighe = 0)
{
    // numeroRighe can only add blank rows below the given ones: with 5 texts and numeroRighe 8 the
    // grid gets rows 0 to 7, and rows 5 to 7 stay blank. A smaller value never cuts a text off.
    StringGrid g(colonne, std::max<int>(numeroRighe, righe.size()));
    for (int r = 0; r < righe.size(); ++r) {
        const QStringList celle = righe[r].split('|');
        // Both bounds are needed. A text with fewer parts than columns leaves the remaining cells
        // empty, and parts beyond the last column are dropped instead of being written outside the
        // grid.
        for (int c = 0; c < celle.size() && c < colonne; ++c)
            g.setCell(c, r, celle[c]);
    }
    return g;
}

// Rows `da` to `a` as "|"-joined texts.
QStringList righe(const StringGrid& g, int da, int a)
{
    // The last row is included. A row gives one text per column, so empty cells at its end show as
    // trailing bars: "1|A" read back from a three-column grid is "1|A|". Expected rows must carry
    // the bars of the full grid width.
    QStringList r;
    for (int i = da; i <= a; ++i)
        r << g.rowTexts(i).join('|');
    return r;
}

// Cells c of rows da to a, last one included. Used where a test cares about one column only, often
// column 0 with its numbers and "*" marks.
QStringList colonna(const StringGrid& g, int c, int da, int a)
{
    QStringList r;
    for (int i = da; i <= a; ++i)
        r << g.cell(c, i);
    return r;
}

// Fixture for tests of functions that work through program-wide variables and replaceable hooks.
// SetUp puts the shared values at a known start, a test installs the hooks it needs, and TearDown
// empties them again, so that the tests can run in whatever order.
class GridOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        LinguaCorrente = -1;
        // Some tests switch this mode on and leave it on, so it has to be put back here before the
        // next one starts.
        ImpostaModoBarre(false);
        ImpostaColonneGriglie();
        ImpostaPrecisione(0);
        FraseRicerca.clear();
        RigaSvuotata = false;
        AzzeraModificaColonna();
        // Counts the busy-cursor calls in two ways. cursore goes up on "on" and down on "off", so
        // 0 after an operation means each start had its end; cambiCursore counts both calls, so
        // one complete operation adds 2.
        CursoreOccupato = [this](bool on) { cursore += on ? 1 : -1; ++cambiCursore; };
    }
    // Hooks set inside a test capture its local variables by reference, and the cursor hook
    // captures the fixture. Both are gone after the test, so a hook left installed would be called
    // later with dangling references. A new hook used in a test needs its line here, or must be
    // emptied by the test itself.
    void TearDown() override
    {
        FraseRicerca.clear();
        RigaSvuotata = false;
        AzzeraModificaColonna();
        FinestraModificaColonna = {};
        FinestraLeggiStringa = {};
        LeggiAppunti = {};
        ScriviAppunti = {};
        CursoreOccupato = {};
        StampaGriglia = {};
        // Undoes the column layout that some tests choose with ImpostaColonneMateriali, which
        // SetUp does not set.
        ColonneMateriali = {};
        IntestazioneCommessa = {};
    }

    // Balance of the busy cursor: 0 when each switch on was followed by a switch off.
    int cursore = 0;
    // Number of cursor calls, on and off together.
    int cambiCursore = 0;
    // Declared before dialoghi, so it is constructed first and destroyed last, after TearDown has
    // already run.
    test::ProgramStateGuard stato;
    test::ScriptedDialogs dialoghi;
};

} // namespace

// ---- Used rows ----

TEST_F(GridOps, UsedRows)
{
    // Each column ends at a different row. Quantity (column 3) ends at row 1, because row 3 holds
    // only a blank and a tab there; description ends at row 2, material at row 3. Row 2 is
    // inactive through its "*", and row 4 has a number and nothing else.
    const StringGrid g = griglia({"N|Desc|Mat|Q", "1|a| |2", "*2|b|M|", "3| |X| \t", "4|||"}, 4);
    const StringGrid vuota(4, 5);
    struct Caso {
        const char* nome;
        int valore, atteso;
    } casi[] = {
        {"last used of the quantity", UltimaRigaUsata(g, 3), 1},
        {"UltimaRigaUsata3", UltimaRigaUsata3(g), 1},
        {"last used of the material", UltimaRigaUsata(g, 2), 3},
        {"last used of the description", UltimaRigaUsata(g, 1), 2},
        {"either of two columns", UltimaRigaUsataDue(g, 3, 2), 3},
        {"row 0 never counts", UltimaRigaUsata(griglia({"x|x"}, 2), 1), 0},
        {"empty grid", UltimaRigaUsataDue(vuota, 3, 2), 0},
        {"last active of the material", UltimaRigaValida(g, 2), 3},
        {"last active of the description (row 2 inactive)", UltimaRigaValida(g, 1), 1},
    };
    // The functions were already called while the table was being built, so this loop only
    // compares. The case name is what tells a failing line from the others.
    for (const Caso& k : casi)
        EXPECT_EQ(k.valore, k.atteso) << k.nome;

    EXPECT_TRUE(RigaVuota(g, 4)) << "column 0 does not count";
    // The X in the material column is enough to make row 3 count as used, although its description
    // and quantity are blank.
    EXPECT_FALSE(RigaVuota(g, 3));
    // Looks at a range of columns of one row, here column 3 alone. Its blank and tab count as
    // empty, while the same row as a whole does not.
    EXPECT_TRUE(RigaVuotaColonne(g, 3, 3, 3));
    EXPECT_FALSE(PrimeRigheVuote(g, 2));
    // True although row 1 holds a description and a quantity, so do not read the second argument
    // as "rows 1 to n are wholly blank".
    EXPECT_TRUE(PrimeRigheVuote(g, 1));
    // The argument may go past the end: the grid has 5 rows and 99 is accepted.
    EXPECT_TRUE(PrimeRigheVuote(vuota, 99));

    // The colour column is taken from ColonneGriglie, so the test follows the layout set up for
    // the order grid. The heading in row 0 must not count as a colour; a value in the last row
    // must.
    StringGrid colori(ColonneGriglie.NumColOrd, 4);
    colori.setCell(ColonneGriglie.ColOrdColore, 0, "Colore");
    EXPECT_FALSE(CiSonoColori(colori));
    colori.setCell(ColonneGriglie.ColOrdColore, 3, "255");
    EXPECT_TRUE(CiSonoColori(colori));
}

// ---- Row operations ----

TEST_F(GridOps, CompactingMovesEachMarkWithItsRow)
{
    // Rows 1, 3, 4 and 6 have a description and move to rows 1 to 4 in their old order; the blank
    // rows 2 and 5 follow. Numbers are written again by position, but the "*" travels with its
    // row: C goes from row 4 to row 3 as "*3", and the inactive blank row becomes "*5".
    StringGrid g = griglia({"N|D", "1|A", "*2| ", "3|B", "*4|C", "5|", "6|D"}, 2);
    CompattaGriglia(g);
    EXPECT_EQ(righe(g, 1, 6), QStringList({"1|A", "2|B", "*3|C", "4|D", "*5|", "6|"}))
        << "C stays inactive, B stays active; the blank rows close up at the end";

    // The only blank row is already the last one. The odd numbers x, y and z would turn into 1, 2
    // and 3 if the renumbering ran without a move.
    StringGrid ferma = griglia({"N|D", "x|A", "y|B", "z|"}, 2);
    CompattaGriglia(ferma);
    EXPECT_EQ(colonna(ferma, 0, 1, 3), QStringList({"x", "y", "z"})) << "nothing moved, nothing renumbered";
}

TEST_F(GridOps, InsertingMovesMarksDownAndNeverLosesTheLastRow)
{
    // The last row is in use here, so moving the rows down by one needs a new row: 5 rows become 6
    // and D lands in row 5.
    StringGrid piena = griglia({"N|D", "1|A", "*2|B", "3|C", "4|D"}, 2);
    InserisciRiga(piena, 2);
    EXPECT_EQ(piena.rowCount(), 6);
    EXPECT_EQ(righe(piena, 1, 5), QStringList({"1|A", "2|", "*3|B", "4|C", "5|D"}));

    // The last row is blank, so it can be given up to make room. The row count stays 5, and the
    // mark of B moves from row 2 to row 3 together with B.
    StringGrid spazio = griglia({"N|D", "1|A", "*2|B", "3|", "4|"}, 2);
    InserisciRiga(spazio, 1);
    EXPECT_EQ(spazio.rowCount(), 5);
    EXPECT_EQ(righe(spazio, 1, 4), QStringList({"1|", "2|A", "*3|B", "4|"}));

    // Inserting at the last row of the grid: B has no row below it to move to, so the grid has to
    // grow first, and B ends in row 3.
    StringGrid fine = griglia({"N|D", "1|A", "2|B"}, 2);
    InserisciRiga(fine, 2);
    EXPECT_EQ(fine.rowCount(), 102) << "at the last row the grid gets 100 rows more";
    EXPECT_EQ(righe(fine, 1, 3), QStringList({"1|A", "2|", "3|B"}));

    // Row 0 holds the headings. A request to insert there leaves the headings and row 1 as they
    // were.
    InserisciRiga(fine, 0);
    EXPECT_EQ(righe(fine, 0, 1), QStringList({"N|D", "1|A"})) << "never above row 1";
}

TEST_F(GridOps, DeletingRows)
{
    // Row 3 is inactive, which shows whether a shift moves the mark or leaves it at its place.
    const StringGrid base = griglia({"N|D", "1|A", "2|B", "*3|C", "4|D"}, 2);
    // primaColonna is the first column that moves. With 1, the texts go up while numbers and marks
    // stay put: after deleting row 2 the mark is still in row 3 and now stands before D. With 0
    // the mark goes up with C. ultima limits the shift: with 3, row 3 is blanked and row 4 keeps
    // D; with 0 the shift goes down to the last row.
    struct Caso {
        const char* nome;
        int primaColonna, riga, ultima;
        bool sposta;
        QStringList attese;
        bool svuotata;
    } casi[] = {
        {"shift up from column 1; column 0 stays", 1, 2, 0, true, {"1|A", "2|C", "*3|D", "4|"}, true},
        {"last row: blanked only", 1, 4, 0, true, {"1|A", "2|B", "*3|C", "4|"}, true},
        {"no shift: blanked only", 1, 2, 0, false, {"1|A", "2|", "*3|C", "4|D"}, true},
        {"row 0 with shift: nothing", 1, 0, 0, true, {"1|A", "2|B", "*3|C", "4|D"}, false},
        {"shift within a shorter range", 1, 2, 3, true, {"1|A", "2|C", "*3|", "4|D"}, true},
        {"from column 0 the marks move too", 0, 2, 0, true, {"1|A", "*3|C", "4|D", "|"}, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        StringGrid g = base;
        // The flag has to be cleared before each call. Otherwise the value left by an earlier case
        // would hide that deleting row 0 does not set it.
        RigaSvuotata = false;
        EliminaRiga(g, k.primaColonna, k.riga, k.ultima, k.sposta);
        EXPECT_EQ(righe(g, 1, 4), k.attese);
        EXPECT_EQ(RigaSvuotata, k.svuotata);
    }
}

TEST_F(GridOps, ReversingNumberingAndClearing)
{
    // Row 4 has a text but no number, so the reversal covers rows 1 to 3 only and Z stays where it
    // is. Whole rows change place, numbers included, which gives 3, 2, 1 from the top.
    StringGrid g = griglia({"N|D", "1|A", "2|B", "3|C", "|Z"}, 2);
    InvertiRighe(g);
    EXPECT_EQ(righe(g, 1, 4), QStringList({"3|C", "2|B", "1|A", "|Z"})) << "up to the last numbered row";

    // One blank number, one inactive mark and one number out of sequence tell the three functions
    // apart. Numbering all rows overwrites the mark with 2; numbering active rows keeps "*x" and
    // turns 7 into 3; numbering blank ones writes only the first cell and leaves 7 alone.
    StringGrid n = griglia({"N", "", "*x", "7"}, 1);
    StringGrid tutte = n, attive = n, vuote = n;
    NumeraRighe(tutte, true);
    NumeraRighe(attive, false);
    NumeraRigheVuote(vuote);
    EXPECT_EQ(colonna(tutte, 0, 1, 3), QStringList({"1", "2", "3"}));
    EXPECT_EQ(colonna(attive, 0, 1, 3), QStringList({"1", "*x", "3"}));
    EXPECT_EQ(colonna(vuote, 0, 1, 3), QStringList({"1", "*x", "7"}));

    // The call clears from row 2 down and from column 1 on, so the row numbers survive. The
    // current cell stood in row 3, one of the cleared rows, and goes back to row 1.
    StringGrid z = griglia({"N|D|E", "1|a|b", "2|c|d", "3|e|f"}, 3);
    z.setCurrent(2, 3);
    AzzeraCelle(z, 2, 1);
    EXPECT_EQ(righe(z, 0, 3), QStringList({"N|D|E", "1|a|b", "2||", "3||"}));
    EXPECT_EQ(z.row(), 1);
}

TEST_F(GridOps, MergingEqualRows)
{
    // Rows 1, 2 and 5 differ only in quantity, so row 1 gets 2 + 3 + 4 = 9 and the other two are
    // blanked but keep their numbers. Row 3 differs by its lower-case "a" and row 4 by its length
    // of 200, so both stay as they are.
    StringGrid g = griglia({"N|D|M|Q|L", "1|A|M|2|100", "2|A|M|3|100", "3|a|M|4|100", "4|A|M|1|200", "5|A|M|4|100"}, 5);
    UnisciRigheUguali(g, 3, 3);
    EXPECT_EQ(righe(g, 1, 5), QStringList({"1|A|M|9|100", "2||||", "3|a|M|4|100", "4|A|M|1|200", "5||||"}))
        << "equal but for the quantity merge into the first; case counts; nothing moves";
}

TEST_F(GridOps, UpperCaseAndReformat)
{
    SeparatoreMigliaia = 2;
    StringGrid g = griglia({"N|D|M|Q|L|H", "1|x| mdf |2,0|700,0|400,00", "2|y|abc|1|1200,0|", "3|z|q||"}, 6);
    // Upper case also trims: " mdf " becomes "MDF" without its blanks.
    MaiuscoloColonna(g, 2);
    EXPECT_EQ(colonna(g, 2, 1, 3), QStringList({"MDF", "ABC", "Q"}));
    // Bar mode has to be set before the call, since it decides whether the second size is
    // reformatted: "700,0" becomes "700" while "400,00" in column 5 stays as typed.
    ImpostaModoBarre(true);
    FormattaColonne(g, 3, 4, 5);
    EXPECT_EQ(righe(g, 1, 2), QStringList({"1|x|MDF|2|700|400,00", "2|y|ABC|1|1200|"}))
        << "the second size only in rectangular mode";
}

// ---- Sorting ----

TEST_F(GridOps, SortingByAColumn)
{
    // Rows 2 and 4 share the key 20 and so test the order of equal rows. Row 5 has the smallest
    // number in column 4 but no quantity, and must stay last: if it were sorted in, "e" would come
    // first in the numeric ascending case.
    const StringGrid base =
        griglia({"N|D|M|Q|L", "1|a||1|100", "2|b||1|20", "3|c||1|3", "4|d||1|20", "5|e|||1"}, 5);
    // Text and number order differ on purpose: as texts the keys run "100", "20", "20", "3", as
    // numbers 3, 20, 20, 100. primaSpostata decides whether column 0 moves: with 1 the numbers
    // stay 1 to 4, with 0 they follow their rows and read 3, 2, 4, 1.
    struct Caso {
        const char* nome;
        int colonnaOrdine, primaSpostata;
        bool numerico, crescente;
        QStringList descrizioni, numeri;
    } casi[] = {
        {"numeric ascending, equal rows keep their order", 4, 1, true, true, {"c", "b", "d", "a"}, {"1", "2", "3", "4"}},
        {"numeric descending", 4, 1, true, false, {"a", "b", "d", "c"}, {"1", "2", "3", "4"}},
        {"text ascending", 4, 1, false, true, {"a", "b", "d", "c"}, {"1", "2", "3", "4"}},
        {"from column 0 the numbers move too", 4, 0, true, true, {"c", "b", "d", "a"}, {"3", "2", "4", "1"}},
        {"sort column beyond the grid: nothing", 5, 0, true, true, {"a", "b", "c", "d"}, {"1", "2", "3", "4"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // A fresh copy for each case, because sorting changes the grid in place and the expected
        // orders assume the unsorted one.
        StringGrid g = base;
        OrdinaGriglia(g, k.colonnaOrdine, k.primaSpostata, 1, 3, k.numerico, k.crescente);
        EXPECT_EQ(colonna(g, 1, 1, 4), k.descrizioni);
        EXPECT_EQ(colonna(g, 0, 1, 4), k.numeri);
        EXPECT_EQ(g.cell(1, 5), "e") << "rows after the last key are left";
        EXPECT_EQ(cursore, 0) << "busy cursor restored";
    }
    // Four sorts run, each with one "on" and one "off", which makes 8. The fifth case names column
    // 5 of a grid whose last column is 4 and returns before touching the cursor.
    EXPECT_EQ(cambiCursore, 8) << "the busy cursor is shown for each sort that runs";
}

// ---- Bulk column edit ----

namespace {

// A choice of the given kind for all rows; the caller fills in only the fields that its kind uses.
rSceltaModificaColonna scelta(int tipo)
{
    rSceltaModificaColonna s;
    s.Tipo = tipo;
    s.TutteLeRighe = true;
    s.Confermata = true;
    return s;
}

} // namespace

TEST_F(GridOps, BulkEditKinds)
{
    // A stock grid: quantity in column 3, first size in 4, description in 1.
    const StringGrid base = griglia({"N|D|M|Q|L|H|Pr|Note", "1|a|M|1|100", "2|B|M|1|200", "3|a|M|1|100", "4||M|1|"}, 8);
    // Starts from scelta(tipo) and lets the given function set the few fields that matter, so a
    // case can be written as one expression in the table.
    auto con = [](int tipo, auto&& imposta) {
        rSceltaModificaColonna s = scelta(tipo);
        imposta(s);
        return s;
    };
    // Row 4 has a blank description and size. Arithmetic leaves the blank size blank (adding 5
    // does not give 5), while "any value", prefix, suffix and assign fill a blank cell too. A
    // result of 0 is shown blank, as in 100 - 100. For the percentage, Numero is the factor
    // itself: 100 * 1.1 = 110. The progressive number goes by row: start 1, step 5 and minimum
    // length 3 give 001, 006, 011, 016. DaRiga 0 and 1 have the same effect on the data rows.
    struct Caso {
        const char* nome;
        int colonna;
        rSceltaModificaColonna s;
        QStringList attese;
    } casi[] = {
        {"da..a numeric: only equal values", 4, con(ModificaDaA, [](auto& s) { s.TestoA = "100"; s.TestoB = "150"; }),
         {"150", "200", "150", ""}},
        {"da..a numeric, any value", 4, con(ModificaDaA, [](auto& s) { s.Qualsiasi = true; s.TestoB = "7"; }),
         {"7", "7", "7", "7"}},
        {"da..a numeric to zero shows blank", 4, con(ModificaDaA, [](auto& s) { s.TestoA = "100"; s.TestoB = "0"; }),
         {"", "200", "", ""}},
        {"da..a text: trimmed, case counts", 1, con(ModificaDaA, [](auto& s) { s.TestoA = " a "; s.TestoB = "z"; }),
         {"z", "B", "z", ""}},
        {"da..a text, any value", 1, con(ModificaDaA, [](auto& s) { s.Qualsiasi = true; s.TestoB = "z"; }),
         {"z", "z", "z", "z"}},
        {"percentage", 4, con(ModificaAritmetica, [](auto& s) { s.Operatore = OperatorePercento; s.Numero = 1.1; }),
         {"110", "220", "110", ""}},
        {"divide", 4, con(ModificaAritmetica, [](auto& s) { s.Operatore = OperatoreDividi; s.Numero = 4; }),
         {"25", "50", "25", ""}},
        {"divide by zero gives 0, shown blank", 4,
         con(ModificaAritmetica, [](auto& s) { s.Operatore = OperatoreDividi; s.Numero = 0; }), {"", "", "", ""}},
        {"multiply", 4, con(ModificaAritmetica, [](auto& s) { s.Operatore = OperatoreMoltiplica; s.Numero = 2; }),
         {"200", "400", "200", ""}},
        {"add", 4, con(ModificaAritmetica, [](auto& s) { s.Operatore = OperatoreSomma; s.Numero = 5; }),
         {"105", "205", "105", ""}},
        {"subtract", 4, con(ModificaAritmetica, [](auto& s) { s.Operatore = OperatoreSottrai; s.Numero = 100; }),
         {"", "100", "", ""}},
        {"replace", 1, con(ModificaSostituisci, [](auto& s) { s.TestoA = "a"; s.TestoB = "xy"; }),
         {"xy", "B", "xy", ""}},
        {"prefix", 1, con(ModificaPrefisso, [](auto& s) { s.TestoB = "P-"; }), {"P-a", "P-B", "P-a", "P-"}},
        {"suffix", 1, con(ModificaSuffisso, [](auto& s) { s.TestoB = "-S"; }), {"a-S", "B-S", "a-S", "-S"}},
        {"progressive replacing", 1,
         con(ModificaProgressivo,
             [](auto& s) { s.Inizio = 1; s.Incremento = 5; s.LunghezzaMin = 3; s.Sostituisci = true; }),
         {"001", "006", "011", "016"}},
        {"progressive as prefix", 1,
         con(ModificaProgressivo, [](auto& s) { s.Inizio = 9; s.Incremento = 1; s.Prefisso = true; s.TestoA = "/"; }),
         {"9/a", "10/B", "11/a", "12/"}},
        {"progressive as suffix", 1,
         con(ModificaProgressivo, [](auto& s) { s.Inizio = 0; s.Incremento = 2; s.TestoA = "-"; }),
         {"a-0", "B-2", "a-4", "-6"}},
        {"assign", 1, con(ModificaValore, [](auto& s) { s.TestoB = "V"; }), {"V", "V", "V", "V"}},
        {"row range", 1,
         con(ModificaValore, [](auto& s) { s.TutteLeRighe = false; s.DaRiga = 0; s.ARiga = 2; s.TestoB = "V"; }),
         {"V", "V", "a", ""}},
        {"row range cut at the last row", 1,
         con(ModificaValore, [](auto& s) { s.TutteLeRighe = false; s.DaRiga = 3; s.ARiga = 99; s.TestoB = "V"; }),
         {"a", "B", "V", "V"}},
        {"empty range", 1,
         con(ModificaValore, [](auto& s) { s.TutteLeRighe = false; s.DaRiga = 3; s.ARiga = 2; s.TestoB = "V"; }),
         {"a", "B", "a", ""}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        StringGrid g = base;
        ApplicaModificaColonna(g, k.colonna, k.s, 0);
        EXPECT_EQ(colonna(g, k.colonna, 1, 4), k.attese);
        // Whatever the kind of edit, the neighbouring quantity column must come out untouched.
        EXPECT_EQ(colonna(g, 3, 1, 4), QStringList({"1", "1", "1", "1"}));
    }
}

TEST_F(GridOps, BulkEditNumberErrors)
{
    // Two kinds of bad number behave differently: an unreadable value in the choice stops the
    // edit, an unreadable cell does not.
    StringGrid g = griglia({"N|D|M|Q|L", "1|a|M|1|100", "2|b|M|1|xx"}, 5);
    rSceltaModificaColonna s = scelta(ModificaDaA);
    s.TestoA = "abc";
    s.TestoB = "5";
    // The expected error has to be announced before the call that raises it.
    dialoghi.expectError("Valori da..a errati");
    ApplicaModificaColonna(g, 4, s, 0);
    EXPECT_EQ(colonna(g, 4, 1, 2), QStringList({"100", "xx"})) << "nothing changes";

    // A new choice, so that the unreadable "abc" of the first part is not carried along.
    s = scelta(ModificaAritmetica);
    s.Operatore = OperatoreSomma;
    s.Numero = 1;
    dialoghi.expectError("Dati numerici errati");
    // The error is reported, yet the edit goes through: 100 + 1 = 101, and "xx" is taken as 0, so
    // it becomes 1 and its old text is lost.
    ApplicaModificaColonna(g, 4, s, 0);
    EXPECT_EQ(colonna(g, 4, 1, 2), QStringList({"101", "1"})) << "the unreadable cell counts as 0";
}

TEST_F(GridOps, BulkEditBarCodesAdvanceTheCounter)
{
    // The test does not fix the codes themselves. It takes them from the cells and checks their
    // form, their check digit and their order.
    StringGrid g = griglia({"N|D|M|Q", "1|a|M|1", "2|b|M|1"}, 4);
    Ultimo.ProgressivoCodiceBarre = 21000001;
    rSceltaModificaColonna s = scelta(ModificaCodiceBarre);
    s.Prefisso = true;
    ApplicaModificaColonna(g, 1, s, 0);
    // With Prefisso the code is put before the old text with one blank between them, so the part
    // before the first blank is the code.
    const QString primo = g.cell(1, 1).section(' ', 0, 0), secondo = g.cell(1, 2).section(' ', 0, 0);
    EXPECT_EQ(g.cell(1, 1), primo + " a");
    EXPECT_EQ(g.cell(1, 2), secondo + " b");
    EXPECT_EQ(primo.size(), 8);
    EXPECT_TRUE(ControlloEan(primo.toDouble()));
    EXPECT_TRUE(ControlloEan(secondo.toDouble()));
    // Each row must get a code of its own, higher than that of the row above, or two pieces would
    // carry the same bar code.
    EXPECT_GT(secondo.toDouble(), primo.toDouble());
    EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, secondo.toDouble()) << "the counter holds the last code given";

    // From such a counter no code can be made and the edit works with an empty text. Replacing
    // then clears the cells; adding it as a suffix leaves only the separating blank after the old
    // text.
    Ultimo.ProgressivoCodiceBarre = 5; // not an 8- or 13-digit number
    s = scelta(ModificaCodiceBarre);
    s.Sostituisci = true;
    ApplicaModificaColonna(g, 2, s, 0);
    EXPECT_EQ(colonna(g, 2, 1, 2), QStringList({"", ""}));
    s.Sostituisci = false;
    // The replacing run has just emptied this cell, so it needs a text again before the suffix can
    // be tried.
    g.setCell(2, 1, "M");
    ApplicaModificaColonna(g, 2, s, 0);
    EXPECT_EQ(g.cell(2, 1), "M ") << "suffix of an empty code";
}

// Runs the whole path of the quick edit: the current cell picks the column, the column's class
// decides which kinds are offered, the window hook fills in the choice, and the edit is applied
// only if the hook returns true.
TEST_F(GridOps, BulkEditThroughTheWindow)
{
    StringGrid g = griglia({"N|D|M|Q|L|H|Rot|Note|Col", "1|a|M|1|100", "2|b|M|1|200"}, 9);
    g.TipoGriglia = StringGrid::TipoCommessa;
    // Only the column of the current cell matters. The cursor is in row 2, yet row 1 is changed as
    // well.
    g.setCurrent(ColonneGriglie.ColOrdNote, 2);
    bool aritmeticaOfferta = true;
    QString titolo;
    // Stands in for the window. It sees the offered kinds and the title as prepared by the caller,
    // then answers as a user would; true means confirmed.
    FinestraModificaColonna = [&](rFinestraModificaColonna& f) {
        aritmeticaOfferta = f.Offerti[ModificaAritmetica];
        titolo = f.TitoloGruppo;
        f.Valori.Tipo = ModificaValore;
        // The window returns its value in Valori.Valore, whereas tests that call
        // ApplicaModificaColonna directly pass it in TestoB.
        f.Valori.Valore = "nuova";
        return true;
    };
    EXPECT_TRUE(ModificaRapida(g, 0));
    EXPECT_FALSE(aritmeticaOfferta) << "the note column of the order grid is text";
    EXPECT_TRUE(titolo.contains("Note"));
    EXPECT_EQ(colonna(g, ColonneGriglie.ColOrdNote, 1, 2), QStringList({"nuova", "nuova"}));

    g.setCurrent(4, 1);
    // Returning false is a cancel. The offered kinds can still be read, but the sizes 100 and 200
    // must stay as they are.
    FinestraModificaColonna = [&](rFinestraModificaColonna& f) {
        aritmeticaOfferta = f.Offerti[ModificaAritmetica];
        return false;
    };
    EXPECT_FALSE(ModificaRapida(g, 0));
    EXPECT_TRUE(aritmeticaOfferta) << "a size column is numeric";
    EXPECT_EQ(colonna(g, 4, 1, 2), QStringList({"100", "200"}));
}

TEST_F(GridOps, ColumnClassesOfTheBulkEdit)
{
    // The widths 8, 9 and 12 set the length of the letter strings below, which have one letter per
    // column.
    StringGrid pannelli(8, 2), ordine(9, 2), materiali(12, 2);
    ordine.TipoGriglia = StringGrid::TipoCommessa;
    materiali.TipoGriglia = StringGrid::TipoMateriali;
    // One letter per column, so the position in the string is the column number: "TTTNNN..." means
    // columns 0 to 2 are text and 3 to 5 are not. Classes other than ColonnaTesto show as N.
    auto classi = [](const StringGrid& g) {
        QString s;
        for (int c = 0; c < g.colCount(); ++c)
            s += ClasseColonnaModifica(g, c) == ColonnaTesto ? 'T' : 'N';
        return s;
    };
    // The same picture for the from-to replacement, which has its own rule for comparing as text
    // or as number. The two can disagree: column 0 is T in the first string and N here.
    auto daA = [](const StringGrid& g) {
        QString s;
        for (int c = 0; c < g.colCount(); ++c)
            s += ColonnaTestoDaA(g, c) ? 'T' : 'N';
        return s;
    };
    EXPECT_EQ(classi(pannelli), "TTTNNNTT");
    EXPECT_EQ(classi(ordine), "TTTNNNTTT");
    // The N columns are 3, 4, 5, 6, 8 and 10, the same ones that ColonnaNumericaMateriali reports
    // in this mode; keep the two in step.
    EXPECT_EQ(classi(materiali), "TTTNNNNTNTNT");
    EXPECT_EQ(daA(pannelli), "NTTNNNTT") << "column 0 is numeric for da..a";
    EXPECT_EQ(daA(ordine), "NTTNNNTTT");
    // The first eight letters equal those of the stock grid; the columns after them count as
    // numeric.
    EXPECT_EQ(daA(materiali), "NTTNNNTTNNNN") << "the materials grid uses the stock grid's columns";

    // In bar mode with its own layout, column 10 turns from numeric to text; the other columns
    // keep their class.
    ImpostaModoBarre(true);
    ImpostaColonneMateriali(true);
    EXPECT_EQ(classi(materiali), "TTTNNNNTNTTT");
}

// ---- Phrase search ----

TEST_F(GridOps, PhraseSearch)
{
    // Quantities end at row 3, so the "anta" in row 4 lies outside the searched rows and must not
    // be found. Row 1 has the phrase only as part of a longer text, in upper case.
    StringGrid g = griglia({"N|D|M|Q", "1|Fianco|ANTA 1|2", "2|Anta|Anta|3", "3|x|y|4", "4|anta||", "5"}, 4);
    int domande = 0;
    // Answers the question for the phrase and counts how often it is asked. The phrase is typed in
    // lower case and stored in upper case, which is how "ANTA 1" and "Anta" both match.
    FinestraLeggiStringa = [&](rFinestraLeggiStringa& f) {
        ++domande;
        EXPECT_EQ(f.Didascalia, "Ricerca frase");
        EXPECT_EQ(f.Etichetta, "Frase da ricercare");
        f.Testo = "anta";
        return true;
    };
    // The first argument after the grid starts a new search, which asks for the phrase. With false
    // the search goes on from the current cell with the phrase kept in FraseRicerca.
    EXPECT_TRUE(RicercaFrase(g, true));
    EXPECT_EQ(FraseRicerca, "ANTA");
    EXPECT_EQ(std::pair(g.col(), g.row()), std::pair(2, 1));

    EXPECT_TRUE(RicercaFrase(g, false));
    EXPECT_EQ(std::pair(g.col(), g.row()), std::pair(1, 2));
    // Row 2 also has "Anta" in column 2, but going on from a hit starts at the next row. Nothing
    // is left in row 3, so the search ends and moves the current cell to row 4.
    EXPECT_FALSE(RicercaFrase(g, false)) << "the rest of row 2 is skipped; row 4 lies after the last quantity";
    EXPECT_EQ(std::pair(g.col(), g.row()), std::pair(1, 4)) << "the row after the last used row";
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(cursore, 0);

    // Here the last used row is also the last row of the grid, so the move to the row after it is
    // not possible and the cell stays within the grid.
    StringGrid piena = griglia({"N|D|M|Q", "1|a|b|1", "2|c|d|1"}, 4);
    EXPECT_FALSE(RicercaFrase(piena, false));
    EXPECT_EQ(std::pair(piena.col(), piena.row()), std::pair(1, 2)) << "no row after the last: the last row";

    // Without a stored phrase the cancelled window leaves nothing to search for, which is the case
    // wanted here.
    FraseRicerca.clear();
    FinestraLeggiStringa = [](rFinestraLeggiStringa&) { return false; };
    EXPECT_FALSE(RicercaFrase(g, true)) << "a first search cancelled looks for nothing";
}

// ---- Clipboard ----

TEST_F(GridOps, ClipboardLinesAndFields)
{
    // A line break ends a line and does not begin another, so text that ends with one gives no
    // extra empty line. Only a second break does: "a" followed by two breaks gives "a" and an
    // empty line.
    EXPECT_EQ(RigheAppunti("a\r\nb\r\n"), QStringList({"a", "b"}));
    EXPECT_EQ(RigheAppunti("a\nb"), QStringList({"a", "b"}));
    EXPECT_EQ(RigheAppunti("a\r\n\r\n"), QStringList({"a", ""}));
    EXPECT_TRUE(RigheAppunti("").isEmpty());

    // One line with 100,000 tabs, far more fields than a grid could take. It is refused with the
    // count 0 rather than cut.
    const QString moltiTab = "x" + QString(100000, '\t') + "y";
    // Only the first line counts, whatever follows it. A tab at the end opens no further field
    // ("a", tab, "b", tab is 2), an empty first line still counts as 1, and only empty or far too
    // wide text gives 0.
    struct Caso {
        QString testo;
        int campi;
    } casi[] = {{"", 0}, {"a", 1}, {"a\tb\tc\r\nx", 3}, {"a\tb\t", 2}, {"\r\nx\ty", 1}, {moltiTab, 0}};
    for (const Caso& k : casi)
        EXPECT_EQ(CampiPrimaRigaTesto(k.testo), k.campi) << k.testo.left(20).toStdString();
}

TEST_F(GridOps, PastingIntoTheGrid)
{
    StringGrid g = griglia({"N|A|B|C|D|E", "1|x|x|x|x|x", "2|x|x|x|x|x", "3|old|old|old|old|old"}, 6);
    // The first line sets the width: 3 fields allow one column more, so "g" in the second line
    // still fits and "h" does not. The third row was not pasted over, so its old texts are cleared
    // and only its number stays.
    IncollaTestoInGriglia(g, "a\tb\tc\r\nd\te\tf\tg\th\r\n", false);
    EXPECT_EQ(righe(g, 1, 3), QStringList({"1|a|b|c||", "2|d|e|f|g|", "3|||||"}))
        << "3 fields fill columns 1 to 4; a fifth field is lost; column 0 keeps its numbers";
    // The heading, the two pasted rows and 100 spare rows for further typing.
    EXPECT_EQ(g.rowCount(), 1 + 2 + 100);

    // Row 3 has a number but no texts, so it counts as free and the pasted line goes there, not
    // after the 100 spare rows.
    IncollaTestoInGriglia(g, "p\tq", true);
    EXPECT_EQ(righe(g, 3, 4), QStringList({"3|p|q|||", "|||||"})) << "appended after the last used row";

    // A grid of headings alone has no row to paste into, so the paste has to add it first. Column
    // 0 is left empty.
    StringGrid soloTesta = griglia({"N|A|B"}, 3);
    IncollaTestoInGriglia(soloTesta, "u\tv", false);
    EXPECT_EQ(soloTesta.rowTexts(1), QStringList({"", "u", "v"}));

    IncollaTestoInGriglia(soloTesta, "", false);
    EXPECT_EQ(soloTesta.cell(1, 1), "u") << "an empty clipboard changes nothing";

    // From here the text comes through the clipboard hook. CampiPrimaRiga reads the same hook and
    // finds the 2 fields of "k" and "l".
    LeggiAppunti = [] { return QString("k\tl"); };
    IncollaInGriglia(soloTesta, false);
    EXPECT_EQ(soloTesta.rowTexts(1), QStringList({"", "k", "l"}));
    EXPECT_EQ(CampiPrimaRiga(), 2);
}

TEST_F(GridOps, PastingIntoOneColumn)
{
    StringGrid g(4, 3);
    // Pastes at row 3, column 2, and takes only the part before the first tab of each line: "y" is
    // dropped. The grid ended at row 2, so it grows to 3 + 2 + 99 = 104 rows.
    IncollaTestoColonna(g, "x\ty\r\nz\r\n", 3, 2);
    EXPECT_EQ(g.rowCount(), 3 + 2 + 99);
    EXPECT_EQ(colonna(g, 2, 3, 4), QStringList({"x", "z"}));
    // A negative column or row, as when no cell is current, must paste nothing. Row 1, column 1 is
    // the cell a wrongly corrected index would hit.
    IncollaTestoColonna(g, "w", 1, -1);
    IncollaTestoColonna(g, "w", -1, 1);
    EXPECT_EQ(g.cell(1, 1), "");
}

// Text that brings no row pastes nothing, in every paste: the grid keeps its
// rows and its size, and the result says so, so what follows a paste (a
// modified flag, a stock search) does not run. A real paste tells its rows.
TEST_F(GridOps, PastingNothingChangesNothing)
{
    const QString troppiCampi = QString(100000, u'\t') + QStringLiteral("x");
    const struct {
        const char* nome;
        QString testo;
    } vuoti[] = {
        {"empty", ""},
        {"one line break", "\r\n"},
        {"line breaks only", "\r\n\n\r"},
        {"blanks and tabs", " \t \r\n\t\r\n"},
        {"a first line too wide to read", troppiCampi},
    };
    const QStringList prima{"1|x|x|x|x|x", "2|y|y|y|y|y"};
    for (const auto& v : vuoti) {
        SCOPED_TRACE(v.nome);
        // Replacing and appending are both tried. Replacing is the riskier one, since it would
        // clear the old rows before finding out that there is nothing to put in their place.
        for (const bool aggiungi : {false, true}) {
            StringGrid g = griglia({"N|A|B|C|D|E", prima[0], prima[1]}, 6);
            // The result counts as false when no row was pasted; otherwise it holds the first
            // pasted row and the number of rows.
            EXPECT_FALSE(IncollaTestoInGriglia(g, v.testo, aggiungi)) << aggiungi;
            EXPECT_EQ(righe(g, 1, 2), prima) << aggiungi;
            EXPECT_EQ(g.rowCount(), 3) << aggiungi;
        }
        if (v.testo == troppiCampi)
            continue; // a column takes the first field of each line
        StringGrid g = griglia({"N|A|B|C|D|E", prima[0], prima[1]}, 6);
        EXPECT_FALSE(IncollaTestoColonna(g, v.testo, 1, 2));
        EXPECT_EQ(righe(g, 1, 2), prima);
        EXPECT_EQ(g.rowCount(), 3);
    }
    StringGrid g = griglia({"N|A|B|C|D|E", prima[0], prima[1]}, 6);
    EXPECT_FALSE(IncollaTestoColonna(g, "\tz\r\n", 1, 2)) << "nothing before the tab: the column gets nothing";
    EXPECT_EQ(righe(g, 1, 2), prima);

    // Three pastes run one after the other on the same grid, so their order matters. The first is
    // appended after rows 1 and 2 and reports row 3 and 3 rows, the empty middle line included.
    const rIncollo aggiunte = IncollaTestoInGriglia(g, "p\tq\r\n\r\nr\r\n", true);
    EXPECT_EQ(std::pair(aggiunte.Prima, aggiunte.Righe), std::pair(3, 3)) << "an empty line among others is a row";
    // Starts at row 2 of column 1 with two lines, so it reports first row 2 and 2 rows.
    const rIncollo colonna = IncollaTestoColonna(g, "s\r\nt", 2, 1);
    EXPECT_EQ(std::pair(colonna.Prima, colonna.Righe), std::pair(2, 2));
    // Replacing starts again at row 1 whatever the grid held before, and reports the single row.
    const rIncollo sostituite = IncollaTestoInGriglia(g, "u", false);
    EXPECT_EQ(std::pair(sostituite.Prima, sostituite.Righe), std::pair(1, 1));
}

TEST_F(GridOps, CopyingInNumberModes)
{
    // Chosen so that a dot appears in a number ("1.000") and in a name ("F.lli"), and a blank as
    // thousands separator ("1 234,5"). Only cells of numeric columns may be changed, so "F.lli"
    // has to come out whole in each mode.
    const StringGrid g = griglia({"N.|Desc|Q.tà|Misura|Vuota", "1|Anta|1 234,5|1.000|", "2|F.lli|-2|+3|", "*3|||,|"}, 5);
    // An empty list of checks stands for all columns.
    const std::vector<bool> tutte;
    // Mode 0 copies the texts as they are shown.
    EXPECT_EQ(TestoGrigliaPerAppunti(g, tutte, 0, true),
              "N.\tDesc\tQ.tà\tMisura\tVuota\r\n1\tAnta\t1 234,5\t1.000\t\r\n2\tF.lli\t-2\t+3\t\r\n*3\t\t\t,\t");
    EXPECT_EQ(TestoGrigliaPerAppunti(g, tutte, 1, true),
              "N.\tDesc\tQ.tà\tMisura\tVuota\r\n1\tAnta\t1234,5\t1000\t\r\n2\tF.lli\t-2\t+3\t\r\n*3\t\t\t,\t")
        << "columns 2 and 3 are numeric; column 0 holds a mark, column 4 no digit";
    // Mode 2 drops the thousands separators like mode 1 and also turns the decimal comma into a
    // point: "1 234,5" becomes "1234.5". The lone comma in column 3 is changed too.
    EXPECT_EQ(TestoGrigliaPerAppunti(g, tutte, 2, true),
              "N.\tDesc\tQ.tà\tMisura\tVuota\r\n1\tAnta\t1234.5\t1000\t\r\n2\tF.lli\t-2\t+3\t\r\n*3\t\t\t.\t");
    // The list of checks is shorter than the grid. Columns 3 and 4 have no entry and are left out
    // like column 0, whose entry is false.
    EXPECT_EQ(TestoGrigliaPerAppunti(g, {false, true, true}, 1, false), "Desc\tQ.tà\t\r\nAnta\t1234,5\t\r\nF.lli\t-2\t\r\n\t\t")
        << "only the checked columns; the grid's last column alone ends without a tab";

    QString copiato;
    ScriviAppunti = [&](const QString& t) { copiato = t; };
    // This setting makes the copy use mode 2, which the comparison below confirms. The expected
    // text comes from the same function, so only the choice of mode and columns is tested here,
    // not the format.
    Ultimo.EsportaDecimaliPunto = true;
    dialoghi.expectMessage("Tabella copiata negli appunti");
    CopiaGrigliaPerFoglio(g);
    EXPECT_EQ(copiato, TestoGrigliaPerAppunti(g, tutte, 2, true));
}

// ---- Column widths ----

TEST_F(GridOps, FittingColumnWidths)
{
    // A fixed 7 pixels per character instead of a real font, so that the widths are the same on
    // each machine and can be worked out by hand.
    const MisuraTesto setteAlCarattere = [](const StringGrid&, const QString& t) { return int(t.size()) * 7; };
    // "Descrizione" has 11 characters: 77 pixels, 87 with 10 for the margins. A single character
    // gives 17, the width seen whenever the short columns are not stretched.
    const StringGrid base = griglia({"N|Descrizione|Q", "1|Anta|2", "||", "||"}, 3);
    // Stretched widths add up to 297 for a client width of 300, one pixel less per column. In the
    // narrow cases the limit of 80 % bites: the 87 pixels of "Descrizione" become 80 of 100, and
    // 40 of 50. With caratteri 3 only "Des" is measured, so the middle column gets a smaller
    // share.
    struct Caso {
        const char* nome;
        int client, colonnaEstesa, caratteri;
        bool estendi;
        QList<int> larghezze;
    } casi[] = {
        {"stretched to the client width", 300, -1, 0, false, {40, 206, 51}},
        // Narrowing would cut the headings here: the widths the texts ask
        // for (at most 80 % of the client width) are kept and the table
        // scrolls.
        {"headings wider than the client width", 100, 2, 0, true, {17, 80, 17}},
        {"headings far wider than the client width", 50, 2, 0, true, {17, 40, 17}},
        {"only the first characters measured", 300, -1, 3, false, {72, 131, 94}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        StringGrid g = base;
        g.setClientWidth(k.client);
        AdattaColonne(g, 0, -1, 0, -1, k.colonnaEstesa, k.caratteri, k.estendi, setteAlCarattere);
        EXPECT_EQ(QList<int>({g.colWidth(0), g.colWidth(1), g.colWidth(2)}), k.larghezze);
    }

    // Fitted within the client width whatever it cuts, when asked.
    struct CasoStretto {
        const char* nome;
        int client;
        QList<int> larghezze;
    } casiStretti[] = {
        {"widest column narrowed", 100, {17, 62, 17}},
        {"widest column halved, all scaled", 50, {15, 18, 15}},
    };
    for (const CasoStretto& k : casiStretti) {
        SCOPED_TRACE(k.nome);
        StringGrid g = base;
        g.setClientWidth(k.client);
        // The last argument, false, gives up the texts' widths for a table that fits: 17 + 62 + 17
        // = 96 within 100, and 15 + 18 + 15 = 48 within 50.
        AdattaColonne(g, 0, -1, 0, -1, 2, 0, true, setteAlCarattere, false);
        EXPECT_EQ(QList<int>({g.colWidth(0), g.colWidth(1), g.colWidth(2)}), k.larghezze);
    }

    // Columns wider together than the client width keep the widths their
    // texts ask for and the table scrolls: neither a heading nor a cell is
    // cut ("Anta della cucina B" is 133 pixels, 143 with the cell's margins).
    const StringGrid lunghi =
        griglia({"N|Descrizione|Materiale|Q", "1|Anta della cucina B|Truciolare nobilita|2", "|||"}, 4);
    const StringGrid intestazioneLunga =
        griglia({"N|Riferimento lungo del pezzo|Materiale|Q", "1|Anta|Truciolare nobil|2", "|||"}, 4);
    // base is a reference, so the two grids must live as long as the table. The texts ask for 17 +
    // 143 + 143 + 17 = 320 pixels in the first grid and 17 + 199 + 122 + 17 = 355 in the second.
    // Client widths 300, 250 and 340 are below these and change nothing; 400 has room and the
    // columns are stretched to 396, again one pixel less per column.
    struct CasoLunghi {
        const char* nome;
        const StringGrid& base;
        int client;
        QList<int> larghezze;
    } casiLunghi[] = {
        {"a little too wide: the texts' widths, scrolled", lunghi, 300, {17, 143, 143, 17}},
        {"far too wide: the texts' widths, scrolled", lunghi, 250, {17, 143, 143, 17}},
        {"the heading's column the widest: the texts' widths, scrolled", intestazioneLunga, 340, {17, 199, 122, 17}},
        {"room enough: stretched to the client width", lunghi, 400, {21, 174, 174, 27}},
    };
    for (const CasoLunghi& k : casiLunghi) {
        SCOPED_TRACE(k.nome);
        // Copied because the client width and the column widths are written into the grid.
        StringGrid g = k.base;
        g.setClientWidth(k.client);
        AdattaColonne(g, 0, -1, 0, -1, 3, 0, true, setteAlCarattere);
        EXPECT_EQ(QList<int>({g.colWidth(0), g.colWidth(1), g.colWidth(2), g.colWidth(3)}), k.larghezze);
    }

    // The simpler fitting shares out the spare width a little differently: 39, 208 and 51, where
    // the full one gives 40, 206 and 51 for the same grid.
    StringGrid semplice = base;
    semplice.setClientWidth(300);
    AdattaColonneSemplici(semplice, 0, 2, 0, 3, 0, setteAlCarattere);
    EXPECT_EQ(QList<int>({semplice.colWidth(0), semplice.colWidth(1), semplice.colWidth(2)}), QList<int>({39, 208, 51}));

    // A thousand rows are sampled every third row: a long text in row 1 is
    // not measured.
    StringGrid lunga(3, 1000);
    for (int r = 0; r < 1000; ++r) {
        lunga.setCell(0, r, "x");
        lunga.setCell(1, r, QString(20, 'y'));
        lunga.setCell(2, r, QString(20, 'y'));
    }
    // Row 1 is not among the sampled rows 0, 3, 6 and so on. If it were measured, its 280 pixels
    // would push column 0 to the limit of 80; the expected 17 is the width of the single "x".
    lunga.setCell(0, 1, QString(40, 'x'));
    lunga.setClientWidth(100);
    // AdattaTutteColonne takes no measuring function and uses this shared one. TearDown does not
    // clear it, so it is emptied right after the call.
    MisuraTestoGriglia = setteAlCarattere;
    AdattaTutteColonne(lunga);
    MisuraTestoGriglia = {};
    EXPECT_EQ(QList<int>({lunga.colWidth(0), lunga.colWidth(1), lunga.colWidth(2)}), QList<int>({17, 80, 80}))
        << "texts wider than 80% of the client width are cut to it";
}

// ---- Look ----

TEST_F(GridOps, CellColoursAndTextPlacement)
{
    // Three colours that no other value in the table uses, so the result shows which setting was
    // picked.
    DirLavoro.ColoreCellaAttiva = 111;
    DirLavoro.ColoreRigaAttiva = 222;
    DirLavoro.ColoreCelleFisse = 333;
    DirLavoro.IntestazioniNeretto = true;
    DirLavoro.MargineTestoSx = 4;
    DirLavoro.MargineTestoDx = 5;
    StringGrid g(4, 4);
    g.setCurrent(2, 2);
    const QRect cella(10, 20, 100, 30);
    // The cases show which colour wins: fixed cells first, then the current cell, then the current
    // row, then the cell's own background. evidenzia switches only the row colour; the current
    // cell keeps 111 without it. fisse 0 takes column 0 out of the fixed cells, but row 0 is not
    // tried with it.
    struct Caso {
        const char* nome;
        bool evidenzia;
        int colonna, riga, fisse, sfondo;
        int atteso;
        bool neretto;
    } casi[] = {
        {"header row", true, 1, 0, -1, 500, 333, true},
        {"row-number column", true, 0, 2, -1, 500, 333, true},
        {"no fixed column asked", true, 0, 2, 0, 500, 222, false},
        {"current cell", true, 2, 2, -1, 500, 111, false},
        {"current row", true, 3, 2, -1, 500, 222, false},
        {"current row over the light colour", true, 3, 2, -1, 10790143, SchiarisciColore(10790143, 15), false},
        {"current row without highlight", false, 3, 2, -1, 500, 500, false},
        {"current cell without highlight", false, 2, 2, -1, 500, 111, false},
        {"another row", true, 3, 3, -1, 500, 500, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Set for each case because AspettoCella reads it from the settings, not from an argument.
        DirLavoro.EvidenziaRigaAttiva = k.evidenzia;
        const rAspettoCella a = AspettoCella(g, k.colonna, k.riga, k.fisse, 77, k.sfondo, cella, false, false, 10, 10);
        EXPECT_EQ(a.Sfondo, k.atteso);
        EXPECT_EQ(a.Neretto, k.neretto);
        EXPECT_EQ(a.ColoreTesto, 77);
    }
    // 10790143 is A4A4FF in hexadecimal and 11777023 is B3B3FF: each part is raised by 15 (164 to
    // 179), and the one already at 255 stays there.
    EXPECT_EQ(SchiarisciColore(10790143, 15), 11777023);

    // The cell starts at 10, 20 and is 100 by 30. Left text starts at 16: 10, the margin 4 and 2
    // more. Right text of width 40 starts at 62 and leaves 8 pixels free, the margin 5 among them.
    // Centred gives 10 + (100 - 40) / 2 = 40, and the height 20 + (30 - 10) / 2 = 30. Text too
    // large for the cell falls back to the left or top edge, so that its beginning stays visible.
    struct Posto {
        const char* nome;
        bool destra, centro;
        int larghezza, altezza, x, y;
    } posti[] = {
        {"right", true, false, 40, 10, 62, 30},
        {"centred", false, true, 40, 10, 40, 30},
        {"left", false, false, 40, 10, 16, 30},
        {"wider than the cell goes left", true, false, 120, 10, 16, 30},
        {"taller than the cell starts at the top", false, false, 40, 50, 16, 20},
    };
    for (const Posto& p : posti) {
        const rAspettoCella a = AspettoCella(g, 3, 3, -1, 0, 0, cella, p.destra, p.centro, p.larghezza, p.altezza);
        EXPECT_EQ(QPoint(a.X, a.Y), QPoint(p.x, p.y)) << p.nome;
    }
}

TEST_F(GridOps, GridStyleFromTheSettings)
{
    // Row heights from 15 to 50 are accepted; 14 and 51 lie just outside and leave the grid
    // unstyled, with height 0 and no font. For accepted heights the font size is 8 plus the
    // increase: 8 + 1 = 9 and 8 + 19 = 27.
    struct Caso {
        int64_t altezza, aumento;
        int riga;
        QString font;
        int dimensione;
    } casi[] = {
        {14, 0, 0, "", 0}, {15, 1, 15, "Arial", 9}, {50, 19, 50, "Arial", 27}, {51, 20, 0, "", 0},
    };
    for (const Caso& k : casi) {
        DirLavoro.AltezzaRighe = k.altezza;
        DirLavoro.AumentoCarattere = k.aumento;
        // A new grid each time; one reused from an accepted height would keep its font and hide
        // that a rejected height sets nothing.
        StringGrid g(2, 2);
        StileGriglia(g);
        EXPECT_EQ(AltezzaRigaValida(), k.riga != 0);
        EXPECT_EQ(g.defaultRowHeight(), k.riga);
        EXPECT_EQ(g.fontName(), k.font);
        EXPECT_EQ(g.fontSize(), k.dimensione);
    }
    // Row 3 gets white, row 4 keeps the colour passed in.
    EXPECT_EQ(ColoreRigaAlterna(3, 500), 16777215);
    EXPECT_EQ(ColoreRigaAlterna(4, 500), 500);
    EXPECT_EQ(QList<int>({ColoreTestoColonna(1), ColoreTestoColonna(2), ColoreTestoColonna(3)}), QList<int>({255, 128, 0}));
}

// ---- Materials grid columns, check lists, notes, printing ----

TEST_F(GridOps, NumericColumnsOfTheMaterialsGrid)
{
    // Lists the numeric columns among 0 to 11. The function takes no grid, so its answer depends
    // on the mode and layout set before the call.
    auto numeriche = [] {
        QList<int> n;
        for (int c = 0; c < 12; ++c)
            if (ColonnaNumericaMateriali(c))
                n << c;
        return n;
    };
    ImpostaColonneMateriali(false);
    EXPECT_EQ(numeriche(), QList<int>({3, 4, 5, 6, 8, 10}));
    ImpostaModoBarre(true);
    ImpostaColonneMateriali(true);
    EXPECT_EQ(numeriche(), QList<int>({3, 4, 5, 6, 8}));
}

TEST_F(GridOps, CheckListTextsAndRadioGroups)
{
    // Upper and lower case "s" both check an item; other letters do not, and items beyond the end
    // of the text stay unchecked.
    EXPECT_EQ(SpunteDaTesto("SsNx", 5), std::vector<bool>({true, true, false, false, false}));
    EXPECT_EQ(SpunteDaTesto("", 2), std::vector<bool>({false, false}));
    // The second reading differs only for an empty text, which checks everything. Once there is
    // some text, missing letters again mean unchecked, as the third item of "NS" shows.
    EXPECT_EQ(SpunteDaTestoSN("", 2), std::vector<bool>({true, true}));
    EXPECT_EQ(SpunteDaTestoSN("NS", 3), std::vector<bool>({false, true, false}));
    EXPECT_EQ(TestoSpunte({true, false, true}), "SNS");
    // Items of up to three letters are left out: "A" and "Abc" are missing from the result, while
    // "Abcd" with four is kept.
    EXPECT_EQ(TestoRadioGroup("Tipo", {"A", "Lungo", "Abc", "Abcd"}), "Tipo > Lungo > Abcd");
}

TEST_F(GridOps, JobNotesOnLines)
{
    // The notes are stored on one line with bars between them. The bar at the end must not produce
    // an empty last line.
    IntestazioneCommessa.Annotazioni = "prima|seconda|";
    Parametri.StampaAnnotazioni = true;
    EXPECT_EQ(NoteCommessaRighe(), "prima\r\nseconda");
    Parametri.StampaAnnotazioni = false;
    EXPECT_EQ(NoteCommessaRighe(), "");
}

TEST_F(GridOps, PrintingHandsTheModeOptionsToThePrinter)
{
    // Quantities end at row 3 and descriptions at row 4, and rows 5 to 7 are blank. The last
    // printed row therefore shows which column was used to find the end of the table.
    StringGrid g = griglia({"N|D|M|Q", "1|a|M|1", "2|b|M|", "3|c|M|2", "4|d"}, 4, 8);
    QList<int> limiti;
    // Stands in for the printer. It records the slot, the row and column limits and the size of
    // the third column set, and appends "+" to the options it receives, which shows which of the
    // two strings was handed over.
    StampaGriglia = [&](const StringGrid&, int slot, const QString& note, const QString& titolo, QString& colonne,
                        bool, const InsiemeColonne&, const InsiemeColonne&, const InsiemeColonne& terzo, int r1,
                        int r2, int c1, int c2) {
        limiti = {slot, r1, r2, c1, c2, int(terzo.size())};
        EXPECT_EQ(note, "note");
        EXPECT_EQ(titolo, "Titolo");
        colonne += "+";
    };
    QString barre = "SL", pannelli = "SP";
    ImpostaModoBarre(true);
    StampaGrigliaModo(g, "Titolo", "note", {}, {}, {0, 1}, false, 3, 4, barre, pannelli);
    // Slot 4, rows 0 to 3 because column 3 ends there, columns 0 to 3, and two columns in the
    // third set. In bar mode the first options string is passed by reference and comes back
    // changed; the other is untouched.
    EXPECT_EQ(limiti, QList<int>({4, 0, 3, 0, 3, 2}));
    EXPECT_EQ(barre, "SL+");
    EXPECT_EQ(pannelli, "SP");

    ImpostaModoBarre(false);
    StampaGrigliaModo2(g, "Titolo", "note", {}, {}, {}, false, 1, 2, barre, pannelli, 2);
    // Slot 2, rows 0 to 4 because column 1 ends at row 4, and columns only up to 2, the limit that
    // this variant takes as its last argument.
    EXPECT_EQ(limiti, QList<int>({2, 0, 4, 0, 2, 0}));
    EXPECT_EQ(pannelli, "SP+");
}
