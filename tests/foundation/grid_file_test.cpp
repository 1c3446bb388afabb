// The grid text file pinned both ways (a save read back, and a hand-written
// file read field by field), damaged counts, older files, appending, the
// tab-separated pieces list in metres, and the column-width files.
#include "foundation/file_system.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace bralvo;

namespace {

// GoogleTest builds a fresh fixture for each test, so a test starts with its own temporary home
// and its own dialog script. The mode, column layout, precision and job header are globals that
// the grid functions read or fill, so SetUp puts them in a known state first.
class GridFile : public ::testing::Test {
protected:
    // The column layout is computed after the mode is chosen, because it depends on it: the order
    // grid has 9 columns in rectangular mode and 7 in linear mode. A test that switches mode has
    // to repeat both calls in this order.
    void SetUp() override
    {
        LinguaCorrente = -1;
        ImpostaModoBarre(false);
        ImpostaColonneGriglie();
        ImpostaPrecisione(0);
        IntestazioneCommessa = {};
        // The archive folder must exist before a test saves to it or writes a file in it.
        QDir().mkpath(home.path() + "Dati/Archivi");
    }
    void TearDown() override { IntestazioneCommessa = {}; }

    // Loads and saves given a bare name such as "prova.ord" work in this same folder, so tests mix
    // bare names and full paths for one file.
    QString percorso(const QString& nome) const { return home.path() + "Dati/Archivi/" + nome; }
    // Each list entry becomes one CRLF line in Windows-1252, the last one included, so an empty
    // entry is a real empty line and holds its place in the format. The full path comes back for
    // calls that take it directly.
    QString scrivi(const QString& nome, const QStringList& righe) const
    {
        home.writeBytes("Dati/Archivi/" + nome, encodeWindows1252(righe.join("\r\n") + "\r\n"));
        return percorso(nome);
    }
    // The order grid of the rectangular mode: 9 columns.
    static StringGrid ordine(int righe = 10)
    {
        // The row count includes the header row 0, so the default leaves 9 rows for data. The
        // header texts T0 to T8 let a test see whether a load disturbed that row.
        StringGrid g(ColonneGriglie.NumColOrd, righe, "StringGrid_ord");
        // The grid type matters when older files are read: with it set, the colour stored in the
        // note column is moved to its own column.
        g.TipoGriglia = StringGrid::TipoCommessa;
        for (int c = 0; c < g.colCount(); ++c)
            g.setCell(c, 0, QString("T%1").arg(c));
        return g;
    }
    // Lists rows 1 up to the last one used according to the key column chiave, joining the cells
    // with "|". Rows in between are listed even when their key is blank.
    static QStringList righeUsate(const StringGrid& g, int chiave)
    {
        QStringList r;
        for (int i = 1; i <= UltimaRigaUsata(g, chiave); ++i)
            r << g.rowTexts(i).join("|");
        return r;
    }

    // Members are destroyed in reverse order, so the state guard, declared first, goes last, after
    // the dialogs and the temporary home.
    test::ProgramStateGuard stato;
    test::TempHome home;
    test::ScriptedDialogs dialoghi;
};

} // namespace

TEST_F(GridFile, SaveThenLoadGivesBackHeaderAndUsedRows)
{
    SeparatoreMigliaia = 1; // "." would split the day number if the date used it
    QByteArray tutti;
    // The counter is an int because a char type could not count past 0xFF to end the loop.
    for (int b = 0x21; b <= 0xFF; ++b)
        tutti.append(char(b));
    const QString ogniCarattere = decodeWindows1252(tutti);

    StringGrid g = ordine();
    // Column 3 is the key in this test. Rows "2" and "4" leave it empty and must not be saved,
    // although "2" has other cells filled; the keys 2, 5 and 1 keep the other three. The cells
    // also carry tabs, line breaks and control characters, which would upset a format with one
    // cell per line.
    const QStringList righe[] = {
        {"1", "  Anta  ", "MDF", "2", "700", "400", "S", "nota\tcon tab", ""},
        {"2", "senza chiave", "MDF", "", "", "", "", "", ""},
        {"*3", ogniCarattere, "\x01Rovere\x1f", "5", "1200", "300", "N", "", "255"},
        {"4", "", "", "", "", "", "", "", ""},
        {"5", "ultima", "X", "1", "10", "10", "", " \r\n ", ""},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 9; ++c)
            g.setCell(c, r + 1, righe[r][c]);
    // The title must lose its outer spaces and its control character, while the note loses only
    // the control character and keeps its "|" separators.
    IntestazioneCommessa = {" Cucina\x02 ", "Luigi", 45123.123456, "prima|seconda\x07|"};

    ASSERT_TRUE(SalvaGriglia(g, "prova.ord", 3));
    const QStringList linee = readTextLines(percorso("prova.ord"));
    // The seven header lines are the marker, the number of rows, the cells per row, title,
    // operator, date and note. The row count is 3, the rows actually written, not the 5 filled in
    // the grid.
    EXPECT_EQ(linee.mid(0, 7), QStringList({"21", "3", "9", "Cucina", "Luigi", "45123,123456", "prima|seconda|"}));
    EXPECT_EQ(linee.size(), 7 + 3 * 9);

    // Clearing the header proves that the values checked below come from the file and not from the
    // assignment before the save.
    IntestazioneCommessa = {};
    // The target is smaller than the source and holds an old text, so the load has to resize it
    // and overwrite what was there.
    StringGrid letta = ordine(4);
    letta.setCell(1, 2, "vecchio");
    ASSERT_TRUE(LeggiGriglia(letta, "prova.ord", false, true, 3));
    EXPECT_EQ(IntestazioneCommessa.Titolo, "Cucina");
    EXPECT_EQ(IntestazioneCommessa.Operatore, "Luigi");
    EXPECT_DOUBLE_EQ(IntestazioneCommessa.Data, 45123.123456);
    EXPECT_EQ(IntestazioneCommessa.Annotazioni, "prima|seconda|");

    QStringList attese;
    for (int r : {0, 2, 4}) {
        QStringList celle;
        // The expected cells pass through the program's own cleaning function, so this comparison
        // checks agreement with it; the cell with the full character range is also compared with
        // its original text below.
        for (const QString& c : righe[r])
            celle << PulisciControllo(c);
        attese << celle.join("|");
    }
    EXPECT_EQ(righeUsate(letta, 3), attese);
    EXPECT_EQ(letta.cell(1, 2), ogniCarattere) << "every 1252 character above 32 unchanged";
    EXPECT_EQ(letta.cell(0, 2), "*3") << "column 0 is stored like any other";
    // A load leaves the header row, the rows read and 300 spare rows: 1 + 3 + 300 = 304.
    EXPECT_EQ(letta.rowCount(), 1 + 3 + 300);
    EXPECT_EQ(letta.cell(0, 0), "T0") << "the header row is never touched";
}

TEST_F(GridFile, HandWrittenFileReadFieldByField)
{
    // The bytes are written raw, without the encoder, so the reader is checked on its own: \xe8
    // must become è and \x80 the euro sign. After the seven header lines come 2 rows of 4 cells.
    QByteArray bytes = "21\r\n2\r\n4\r\nCommessa \xe8\r\nAnna\r\n45000,25\r\nuno|due|\r\n"
                       "1\r\nAnta \x80\r\nMDF\r\n3\r\n"
                       "*2\r\n  Fianco  \r\nTRU\r\n";
    bytes += "4"; // last line without a line break
    home.writeBytes("Dati/Archivi/mano.ord", bytes);

    StringGrid g(4, 3);
    ASSERT_TRUE(LeggiGriglia(g, "mano.ord", false, true, 3));
    EXPECT_EQ(IntestazioneCommessa.Titolo, QString::fromUtf8("Commessa è"));
    EXPECT_EQ(IntestazioneCommessa.Operatore, "Anna");
    EXPECT_DOUBLE_EQ(IntestazioneCommessa.Data, 45000.25);
    EXPECT_EQ(IntestazioneCommessa.Annotazioni, "uno|due|");
    EXPECT_EQ(g.rowTexts(1), QStringList({"1", QString::fromUtf8("Anta €"), "MDF", "3"}));
    EXPECT_EQ(g.rowTexts(2), QStringList({"*2", "  Fianco  ", "TRU", "4"})) << "cells are read as they stand";
    EXPECT_EQ(g.rowCount(), 1 + 2 + 300);
    EXPECT_TRUE(dialoghi.shown().isEmpty());
}

TEST_F(GridFile, SavedBytesAreThoseOfTheFormat)
{
    StringGrid g(3, 4);
    g.setCell(0, 1, "1");
    g.setCell(1, 1, QString::fromUtf8("Città"));
    g.setCell(2, 1, "2");
    IntestazioneCommessa = {"T", "O", 0, ""};
    ASSERT_TRUE(SalvaGriglia(g, percorso("b.pnl"), 2));
    // Only row 1 has a key in column 2, so one row is written. The empty note still takes a line,
    // seen as the doubled CRLF after the date 0; without it every cell would move up by one line.
    EXPECT_EQ(home.readBytes("Dati/Archivi/b.pnl"), QByteArray("21\r\n1\r\n3\r\nT\r\nO\r\n0\r\n\r\n1\r\nCitt\xe0\r\n2\r\n"));
}

// The date of the job header saved and read again is the same at the edges
// of the range of the reals of a file; a date beyond it is written as the
// nearest bound (never as the formatter's error text), and one read beyond it
// reads like an unreadable date.
TEST_F(GridFile, TheHeaderDateReadsBackAtTheEdgesOfItsRange)
{
    // The bounds are plus and minus 1e15. The value 999999999999999.875 is the nearest double
    // below 1e15, where doubles are 0.125 apart, so losing a single digit would show in the exact
    // comparison further down.
    const struct {
        double data;
        double letta;
    } casi[] = {
        {45123.5, 45123.5}, {1e15, 1e15}, {-1e15, -1e15}, {0.000001, 0.000001}, {999999999999999.875, 999999999999999.875},
        {1e18, 1e15}, {-1e300, -1e15},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        StringGrid g = ordine();
        g.setCell(1, 1, "Pezzo");
        IntestazioneCommessa = {"Cucina", "Luigi", c.data, ""};
        ASSERT_TRUE(SalvaGriglia(g, percorso("data.ord"), 1));
        EXPECT_FALSE(home.readBytes("Dati/Archivi/data.ord").contains("Errore"));
        IntestazioneCommessa = {};
        StringGrid letta = ordine();
        LeggiGriglia(letta, percorso("data.ord"), false, true, 1);
        EXPECT_EQ(IntestazioneCommessa.Data, c.letta);
        EXPECT_TRUE(dialoghi.shown().isEmpty());
    }

    dialoghi.expectError("Dati numerici errati");
    StringGrid g = ordine();
    // The date here is 1e18, past the bound. One error is expected and the date becomes 0, yet the
    // reading goes on to the cell "Pezzo".
    LeggiGriglia(g, scrivi("oltre.ord", {"21", "1", "1", "Cucina", "Luigi", "1000000000000000000", "", "Pezzo"}),
                 false, true, 0);
    EXPECT_EQ(IntestazioneCommessa.Data, 0);
    EXPECT_EQ(g.cell(0, 1), "Pezzo") << "the rows are read";
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(GridFile, DamagedCountsAreReportedAndReadOnlyWhatTheFileHolds)
{
    const QStringList testa{"Titolo", "Op", "0", ""};
    // The counts n and c are passed as text and kept apart from celle, the number of cells really
    // written, so that a file can declare one size and hold another.
    auto file = [&](const QString& n, const QString& c, int celle) {
        QStringList l{"21", n, c};
        l << testa;
        for (int i = 0; i < celle; ++i)
            l << QString("v%1").arg(i);
        return l;
    };
    // With 5 cells in rows of 3, the second row is v3, v4 and a blank. With 1000000 cells per row,
    // the first row uses up all 5, the 3-column grid keeps v0 to v2, and no second row is made. A
    // count of 1000000 rows is still accepted and stops at the end of the file, while 1000001 is
    // refused and gives no rows.
    struct Caso {
        const char* nome;
        QStringList linee;
        QStringList righe; // rows read, cells joined by "|"
        bool errore;
    } casi[] = {
        {"sound", file("2", "3", 6), {"v0|v1|v2", "v3|v4|v5"}, false},
        {"row count not a number", file("x", "3", 6), {}, true},
        {"negative rows", file("-2", "3", 6), {}, true},
        {"negative cells", file("2", "-1", 6), {}, true},
        {"rows without cells", file("1000000", "0", 0), {}, true},
        {"rows beyond the file", file("1000000", "3", 6), {"v0|v1|v2", "v3|v4|v5"}, true},
        {"last row cut short", file("2", "3", 5), {"v0|v1|v2", "v3|v4|"}, true},
        {"cells beyond the file", file("2", "1000000", 5), {"v0|v1|v2"}, true},
        // Counts beyond the range of counts read like counts that do not read.
        {"rows beyond the range", file("1000001", "3", 6), {}, true},
        {"cells beyond the range", file("2", "9000000000000000000", 6), {}, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // The error has to be scripted before the load that raises it; the check at the end of the
        // loop confirms that it was shown.
        if (k.errore)
            dialoghi.expectError("Dati numerici errati");
        StringGrid g(3, 5);
        LeggiGriglia(g, scrivi("rotto.ord", k.linee), false, true, 0);
        QStringList lette;
        for (int r = 1; r <= UltimaRigaUsata(g, 0); ++r)
            lette << g.rowTexts(r).join("|");
        EXPECT_EQ(lette, k.righe);
        // The grid is sized by the rows found, not by the declared count: a file declaring 1000000
        // rows but holding two gives 303 rows.
        EXPECT_EQ(g.rowCount(), 1 + k.righe.size() + 300);
        EXPECT_EQ(IntestazioneCommessa.Titolo, "Titolo") << "the header is taken all the same";
        EXPECT_TRUE(dialoghi.allAnswered());
    }
}

TEST_F(GridFile, ExtraStoredColumnsAreDroppedWithoutShifting)
{
    // The file stores 4 cells per row for a grid of 3 columns. X and Y must be consumed and
    // dropped; if they were left unread, the second row would begin with X.
    scrivi("largo.pnl", {"21", "2", "4", "", "", "0", "", "1", "a", "b", "X", "2", "c", "d", "Y"});
    StringGrid g(3, 5);
    LeggiGriglia(g, "largo.pnl", false, false, 1);
    EXPECT_EQ(g.rowTexts(1), QStringList({"1", "a", "b"}));
    EXPECT_EQ(g.rowTexts(2), QStringList({"2", "c", "d"}));
}

TEST_F(GridFile, OlderOrderFileMovesTheNoteIntoTheColourColumn)
{
    // Marker "6", no header lines, 8 cells per row: the colour was in the
    // note column then.
    scrivi("vecchia.ord", {"6", "1", "8", "1", "Anta", "MDF", "2", "700", "400", "S", "255"});
    scrivi("vecchia.dtc", {"Da file laterale", "Piero", "44000"});
    Ultimo.UltimaCommessa = percorso("vecchia.ord");
    StringGrid g = ordine();
    LeggiGriglia(g, "vecchia.ord", false, true, 3);
    // The eighth stored cell, 255, ends in column 8, and the note in column 7 is left empty.
    EXPECT_EQ(g.rowTexts(1), QStringList({"1", "Anta", "MDF", "2", "700", "400", "S", "", "255"}));
    EXPECT_EQ(IntestazioneCommessa.Titolo, "Da file laterale") << "header from the older side file";

    // The same file is read again with the order type removed, so 255 stays in the note column
    // where the file has it.
    g.TipoGriglia = 0;
    LeggiGriglia(g, "vecchia.ord", false, false, 3);
    EXPECT_EQ(g.cell(ColonneGriglie.ColOrdNote, 1), "255") << "only the order grid moves it";
}

TEST_F(GridFile, AppendingStartsAfterTheLastUsedRow)
{
    scrivi("due.pnl", {"21", "2", "2", "", "", "0", "", "1", "A", "2", "B"});
    StringGrid g(2, 4);
    LeggiGriglia(g, "due.pnl", true, false, 1);
    EXPECT_EQ(righeUsate(g, 1), QStringList({"1|A", "2|B"})) << "an empty key column starts at row 1";
    LeggiGriglia(g, "due.pnl", true, false, 1);
    EXPECT_EQ(righeUsate(g, 1), QStringList({"1|A", "2|B", "1|A", "2|B"}));
    // Header plus the two rows already there make 3, then come 2 appended rows and 300 spare ones.
    EXPECT_EQ(g.rowCount(), 3 + 2 + 300);
}

TEST_F(GridFile, MissingOrBlankFileEmptiesTheGridSilently)
{
    // A name of blanks only and a name with no file behind it are treated alike: the load returns
    // false and clears the data rows but not the header row.
    for (const QString& nome : {QString("   "), QString("manca.ord")}) {
        StringGrid g(3, 3);
        g.setCell(0, 0, "testa");
        g.setCell(0, 1, "1");
        g.setCell(2, 2, "x");
        EXPECT_FALSE(LeggiGriglia(g, nome, false, true, 1));
        EXPECT_EQ(g.cell(0, 0), "testa");
        EXPECT_EQ(g.cell(0, 1), "");
        EXPECT_EQ(g.cell(2, 2), "");

        // The cell was emptied by the load above, so it is filled again to show that an appending
        // load keeps it.
        g.setCell(2, 2, "x");
        LeggiGriglia(g, nome, true, true, 1);
        EXPECT_EQ(g.cell(2, 2), "x") << "appending leaves the grid alone";
    }
    EXPECT_TRUE(dialoghi.shown().isEmpty());
}

TEST_F(GridFile, FailedSaveIsReported)
{
    StringGrid g(2, 3);
    g.setCell(1, 1, "a");
    dialoghi.expectError("Salvataggio:");
    EXPECT_FALSE(SalvaGriglia(g, home.path() + "manca/cartella/x.ord", 1));

    // A save that cannot replace the file (here a folder stands in its way)
    // leaves what was there.
    QDir().mkpath(percorso("occupato.ord"));
    dialoghi.expectError("occupato.ord");
    EXPECT_FALSE(SalvaGriglia(g, "occupato.ord", 1));
    // The folder must survive the failed save, so the save may not remove what stands at the
    // target before it can replace it.
    EXPECT_TRUE(QFileInfo(percorso("occupato.ord")).isDir());
}

TEST_F(GridFile, TabSeparatedListWithSizesInMetres)
{
    // In a line the colour comes before the note, while the order grid has the note first. The
    // second line has only four fields and a quantity that is not a number, so its quantity and
    // missing fields come out blank. Sizes go from metres to millimetres: 1,2 gives 1200.
    const QString lista = scrivi("lista.txt", {
                                                  "Anta\tMDF\t3\t1,2\t0,6\tS\t255\tnota",
                                                  "Fianco\tTRU\tx\t0,5",
                                                  "\t\t\t\t\t\t\t",
                                              });
    // The expected rows differ in length with the layout: 9 cells for a rectangular order, 8 for
    // stock, which has no colour column, and 7 for a linear order, which drops the second size and
    // the S field.
    struct Caso {
        const char* nome;
        bool barre;
        bool commessa;
        int precisione;
        QStringList riga1, riga2;
    } casi[] = {
        {"order, rectangular", false, true, 0,
         {"", "Anta", "MDF", "3", "1200", "600", "S", "nota", "255"},
         {"", "Fianco", "TRU", "", "500", "", "", "", ""}},
        {"stock, rectangular", false, false, 0,
         {"", "Anta", "MDF", "3", "1200", "600", "S", "nota"},
         {"", "Fianco", "TRU", "", "500", "", "", ""}},
        {"order, linear: no second size, colour in its column", true, true, 0,
         {"", "Anta", "MDF", "3", "1200", "nota", "255"},
         {"", "Fianco", "TRU", "", "500", "", ""}},
        {"stock, tenths of a unit", false, false, 1,
         {"", "Anta", "MDF", "3", "1200", "600", "S", "nota"},
         {"", "Fianco", "TRU", "", "500", "", "", ""}},
    };
    SeparatoreMigliaia = 2;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Mode and columns are set before the grid is built, because its column count is read from
        // the layout at that moment.
        ImpostaModoBarre(k.barre);
        ImpostaColonneGriglie();
        ImpostaPrecisione(k.precisione);
        StringGrid g(k.commessa ? ColonneGriglie.NumColOrd : ColonneGriglie.NumColPan, 5);
        // Row 4 lies beyond the two rows checked, so this old text disappears only if the import
        // clears the rest of the grid.
        g.setCell(2, 4, "vecchio");
        dialoghi.expectError("Dati numerici errati");
        ImportaListaTesto(g, lista, k.commessa);
        // An import leaves a fixed 300 rows in total, unlike a load, which adds 300 to the rows it
        // read.
        EXPECT_EQ(g.rowCount(), 300);
        EXPECT_EQ(g.rowTexts(1), k.riga1);
        EXPECT_EQ(g.rowTexts(2), k.riga2);
        EXPECT_EQ(g.cell(2, 4), "");
    }
    // A size with a fraction of the unit keeps it when the precision allows.
    ImpostaModoBarre(false);
    ImpostaColonneGriglie();
    ImpostaPrecisione(1);
    StringGrid g(ColonneGriglie.NumColPan, 5);
    ImportaListaTesto(g, scrivi("fine.txt", {"A\tB\t1\t0,5555\t2"}), false);
    // 0,5555 metres is 555,5 millimetres, which one decimal can hold; 2 metres gives 2000 with no
    // decimal added.
    EXPECT_EQ(g.cell(4, 1), "555,5");
    EXPECT_EQ(g.cell(5, 1), "2000");
}

TEST_F(GridFile, WidthFileNamesFollowModeAndWindow)
{
    // Linear and rectangular mode use different names for the same grid, so the widths stored in
    // one mode do not replace those of the other.
    ImpostaModoBarre(true);
    EXPECT_EQ(NomeFileLarghezze("StringGrid_pan"), Cartelle.Dati + "LCL_StringGrid_pan.dat");
    EXPECT_EQ(NomeLarghezzeMateriali("StringGrid1"), "FormTabMat_StringGrid1_L");
    ImpostaModoBarre(false);
    EXPECT_EQ(NomeFileLarghezze("StringGrid_pan"), Cartelle.Dati + "LCR_StringGrid_pan.dat");
    EXPECT_EQ(NomeLarghezzeMateriali("StringGrid1"), "FormTabMat_StringGrid1");
}

TEST_F(GridFile, StoredWidthsLockTheGridOnlyWhenWhole)
{
    // Widths are applied from the left until the first bad or missing one; that column gets 30 and
    // the later ones keep their width. With 40 and 2, column 0 becomes 40, column 1 becomes 30,
    // and the valid 60 and 70 are not used.
    struct Caso {
        const char* nome;
        QStringList linee;
        QList<int> larghezze;
        bool intero;
    } casi[] = {
        {"whole", {"40", "50", "60", "70"}, {40, 50, 60, 70}, true},
        {"fewer lines than columns", {"40", "50"}, {40, 50, 30, 64}, false},
        {"below 3", {"40", "2", "60", "70"}, {40, 30, 64, 64}, false},
        {"wider than the grid", {"40", "501", "60", "70"}, {40, 30, 64, 64}, false},
        {"not a number", {"abc", "50", "60", "70"}, {30, 64, 64, 64}, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        writeTextFile(NomeFileLarghezze("g"), k.linee);
        StringGrid g(4, 2);
        // The default of 64 marks the columns that the load did not reach, and the client width of
        // 500 is the limit that makes 501 too wide.
        g.setDefaultColWidth(64);
        g.setClientWidth(500);
        // The lock starts at the opposite of the expected value, so the load has to set it in both
        // directions.
        g.LarghezzeBloccate = 1 - int(k.intero);
        EXPECT_EQ(LeggiLarghezze(g, "g"), k.intero);
        EXPECT_EQ(g.LarghezzeBloccate, int(k.intero));
        QList<int> w;
        for (int c = 0; c < 4; ++c)
            w << g.colWidth(c);
        EXPECT_EQ(w, k.larghezze);
    }
}

TEST_F(GridFile, SavingAndUnlockingWidths)
{
    StringGrid g(3, 2);
    g.setColWidth(0, 20);
    g.setColWidth(1, 120);
    g.setColWidth(2, 45);
    SalvaLarghezze(g, "w");
    EXPECT_EQ(g.LarghezzeBloccate, 1);
    EXPECT_EQ(readTextLines(NomeFileLarghezze("w")), QStringList({"20", "120", "45"}));

    // Unlocking also deletes the stored file, and the last part of this test relies on that file
    // being gone.
    SbloccaLarghezze(g, "w");
    EXPECT_EQ(g.LarghezzeBloccate, 0);
    EXPECT_FALSE(fileExists(NomeFileLarghezze("w")));

    // The lock is set by hand and a width changed to a value that was never saved, so the load
    // must clear the lock and leave 99 rather than bring back 120.
    g.LarghezzeBloccate = 1;
    g.setColWidth(1, 99);
    EXPECT_FALSE(LeggiLarghezze(g, "w")) << "no file: unlocked, widths kept";
    EXPECT_EQ(g.LarghezzeBloccate, 0);
    EXPECT_EQ(g.colWidth(1), 99);
}
