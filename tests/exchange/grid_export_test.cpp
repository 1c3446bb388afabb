// The grid export as a function of a working copy and the choices: the
// delimiters, qualifiers, fixed widths, the export order, titles, the row
// number and the extra column, the numeric columns of each grid kind, the
// limits of the copy, the file name, the stored choices and the file written.
#include "exchange/grid_export.h"

#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include "foundation/folders.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStateGuard;
using test::ScriptedDialogs;
using test::TempHome;

// A grid from rows of cells; row 0 holds the titles.
StringGrid griglia(const std::vector<QStringList>& righe, int tipo = 0)
{
    // Starting at 1 gives a grid with a column even for empty input. The width follows the longest
    // row, and cells missing from shorter rows are simply not set.
    int colonne = 1;
    for (const QStringList& r : righe)
        colonne = std::max(colonne, int(r.size()));
    StringGrid g(colonne, int(righe.size()));
    g.TipoGriglia = tipo;
    for (int r = 0; r < int(righe.size()); ++r)
        for (int c = 0; c < int(righe[size_t(r)].size()); ++c)
            g.setCell(c, r, righe[size_t(r)][c]);
    return g;
}

// A starting choice for two ticked columns. Campi holds one letter per column, S for written and N
// for left out, so a test with more columns must set it again. The delimiter and qualifier numbers
// are those named in the table of cases below.
rSceltaEsportazione delimitata(int delimitatore, int qualificatore = 0)
{
    rSceltaEsportazione s;
    s.Campi = QStringLiteral("SS");
    s.Delimitatore = delimitatore;
    s.SeparatoreTesto = qualificatore;
    return s;
}

struct CasoRighe {
    const char* nome;
    rSceltaEsportazione scelta;
    QStringList attese;
};

class GridExportTest : public ::testing::Test {
protected:
    ProgramStateGuard guard;
};

// Two ticked columns a and b under the titles A and B, written with each
// layout choice.
TEST_F(GridExportTest, DelimitersQualifiersAndFixedWidthsWriteTheRowsAsChosen)
{
    const StringGrid g = griglia({{"A", "B"}, {"a", "b"}});
    // Delimiter 0 writes nothing between the fields, so the columns are kept apart by their
    // padding alone. The later fixed-width choices are copies of this one.
    rSceltaEsportazione fissaSenza = delimitata(0);
    fissaSenza.LarghezzaFissa = true;
    rSceltaEsportazione fissa300 = fissaSenza;
    fissa300.Larghezze = {"300", "2"};
    rSceltaEsportazione senzaTitoli = delimitata(3);
    senzaTitoli.NomiCampi = false;
    senzaTitoli.NumeroProgressivo = true;
    rSceltaEsportazione numerata = delimitata(3);
    numerata.NumeroProgressivo = true;
    // The running number is requested here but must not appear: with a line for each field, the
    // expected output has just the four cells.
    rSceltaEsportazione invioNumerata = delimitata(11);
    invioNumerata.NumeroProgressivo = true;
    rSceltaEsportazione extra = delimitata(3);
    extra.ColonnaAggiuntiva = true;
    extra.TestoAggiuntivo = QStringLiteral("lotto 7");
    rSceltaEsportazione extraFissa = fissaSenza;
    extraFissa.ColonnaAggiuntiva = true;
    extraFissa.TestoAggiuntivo = QStringLiteral("x");
    rSceltaEsportazione unaSola = delimitata(3);
    unaSola.Campi = QStringLiteral("NS");

    // A delimiter follows each field including the last, hence "A;B;". Columns without a given
    // width get at least 3 characters, so a one-letter cell is padded to "A  ". The number column
    // is titled "N." and counts data rows from 1, with or without titles. In fixed width the extra
    // column is padded to 99 in the title row but to 999 in the data rows.
    const CasoRighe casi[] = {
        {"none", delimitata(0), {"AB", "ab"}},
        {"semicolon", delimitata(3), {"A;B;", "a;b;"}},
        {"tab", delimitata(2), {"A\tB\t", "a\tb\t"}},
        {"comma", delimitata(1), {"A,B,", "a,b,"}},
        {"bar", delimitata(9), {"A|B|", "a|b|"}},
        {"invio: a line per field", invioNumerata, {"A", "B", "a", "b"}},
        {"single quote", delimitata(3, 1), {"'A';'B';", "'a';'b';"}},
        {"double quote", delimitata(3, 2), {"\"A\";\"B\";", "\"a\";\"b\";"}},
        {"fixed, no widths: at least 3", fissaSenza, {"A  B  ", "a  b  "}},
        {"fixed, width 300 in full", fissa300, {QString("A").leftJustified(300) + "B ", QString("a").leftJustified(300) + "b "}},
        {"running number", numerata, {"N.;A;B;", "1;a;b;"}},
        {"titles off: number from 1", senzaTitoli, {"1;a;b;"}},
        {"extra column", extra, {"A;B;Info;", "a;b;lotto 7;"}},
        {"extra column, fixed width", extraFissa,
         {"A  B  " + QString("Info").leftJustified(99), "a  b  " + QString("x").leftJustified(999)}},
        {"unticked column left out", unaSola, {"B;", "b;"}},
    };
    for (const CasoRighe& c : casi) {
        const rRigheEsportazione e = RigheEsportazione(g, c.scelta);
        EXPECT_EQ(e.Righe, c.attese) << c.nome;
        EXPECT_FALSE(e.LarghezzaErrata || e.OrdineErrato) << c.nome;
    }
}

TEST_F(GridExportTest, FixedWidthWithoutWidthsTakesTheLongestCell)
{
    const StringGrid g = griglia({{"Numero", "X"}, {"12", "abcd"}, {"1234", ""}});
    rSceltaEsportazione s = delimitata(0);
    s.LarghezzaFissa = true;
    // The widths come from the longest cell of each column: "Numero" gives 6 and "abcd" gives 4.
    // Once the titles are off, "1234" is the longest in the first column and the width falls to 4.
    EXPECT_EQ(RigheEsportazione(g, s).Righe, QStringList({"NumeroX   ", "12    abcd", "1234      "}));
    s.NomiCampi = false; // the titles no longer count
    EXPECT_EQ(RigheEsportazione(g, s).Righe, QStringList({"12  abcd", "1234    "}));
}

TEST_F(GridExportTest, AWidthThatIsNoNumberCountsAsZeroAndIsReported)
{
    const StringGrid g = griglia({{"A", "B"}, {"aa", "bb"}});
    rSceltaEsportazione s = delimitata(3);
    s.LarghezzaFissa = true;
    // Width 0 leaves the field empty but keeps its delimiter, so the columns after it don't move.
    // The second field shows padding and delimiter working together: "B" filled to 3, then the
    // semicolon.
    s.Larghezze = {"x", "3"};
    const rRigheEsportazione e = RigheEsportazione(g, s);
    EXPECT_TRUE(e.LarghezzaErrata);
    EXPECT_EQ(e.Righe, QStringList({";B  ;", ";bb ;"}));
    s.Larghezze = {"-4", "1"}; // below 0 counts as 0
    // Width 1 also shows that longer text is cut: "bb" is written as "b".
    EXPECT_EQ(RigheEsportazione(g, s).Righe, QStringList({";B;", ";b;"}));
}

TEST_F(GridExportTest, TheOrderGridChoosesTheColumnOfEachPosition)
{
    const StringGrid g = griglia({{"A", "B", "C"}, {"a", "b", "c"}});
    rSceltaEsportazione s = delimitata(3);
    s.Campi = QStringLiteral("SSS");
    // Each entry is the position its own column wants, not the column for that position. Position
    // 1 finds its value at column 1 and writes B, position 2 finds it at column 0 and writes A,
    // and nothing asks for position 3, so C stays in its place.
    s.Ordine = {"2", "1", "7"}; // column 2 matches no position: written at its own
    EXPECT_EQ(RigheEsportazione(g, s).Righe, QStringList({"B;A;C;", "b;a;c;"}));
    s.Ordine = {"2", "uno", "3"};
    const rRigheEsportazione e = RigheEsportazione(g, s);
    // Position 1 has no taker because "uno" is no number, so it falls back to column 0. Position 2
    // finds its value at column 0 too, and A is therefore written twice while B is lost. The flag
    // is what tells the caller.
    EXPECT_TRUE(e.OrdineErrato);
    EXPECT_EQ(e.Righe, QStringList({"A;A;C;", "a;a;c;"})) << "position 0 finds no value 1: its own column";
}

TEST_F(GridExportTest, AtMostColumns0To90AreWritten)
{
    StringGrid g(120, 2);
    for (int c = 0; c < 120; ++c) {
        g.setCell(c, 0, QString::number(c));
        g.setCell(c, 1, QStringLiteral("v"));
    }
    rSceltaEsportazione s = delimitata(3);
    s.Campi = QString(120, u'S');
    const QStringList righe = RigheEsportazione(g, s).Righe;
    ASSERT_EQ(righe.size(), 2);
    // Each field ends in one delimiter, so 91 of them means columns 0 to 90. The titles are the
    // column numbers, which lets the next check name the last one written.
    EXPECT_EQ(righe[0].count(u';'), 91);
    EXPECT_TRUE(righe[0].endsWith(QStringLiteral(";90;")));
}

TEST_F(GridExportTest, NumericColumnsOfEachGridKindAreConverted)
{
    // Has to run before the table of cases, which reads its column numbers from ColonneGriglie.
    ImpostaColonneGriglie();
    const rColonneGriglie& k = ColonneGriglie;
    // Quantity (column 3) and the second size of the kind.
    struct Caso {
        // Conversion needs both the decimal point choice and a numeric column of that kind of
        // grid. Then "1.234,50" loses its thousands dot and gets a point for the comma, "1234.50".
        // Kinds 0 and 5, and column 2 of kind 1, keep their text even with the choice on.
        int tipo, colonna;
        bool punto;
        const char* attesa;
    } casi[] = {
        {1, 3, true, "1234.50"},  {1, k.ColPanMisura2, true, "1234.50"}, {1, 3, false, "1.234,50"},
        {2, k.ColOrdMisura2, true, "1234.50"}, {3, k.ColRisMisure, true, "1234.50"},
        {4, 3, true, "1234.50"}, {4, k.ColRisArticolo, false, "1.234,50"}, {0, 3, true, "1.234,50"},
        {5, 3, true, "1.234,50"}, {1, 2, true, "1.234,50"},
    };
    for (const Caso& c : casi) {
        StringGrid g(10, 2);
        g.TipoGriglia = c.tipo;
        // The title has digits and dots of its own, so it would show if the conversion also
        // touched row 0.
        g.setCell(c.colonna, 0, QStringLiteral("Q. 1.0"));
        g.setCell(c.colonna, 1, QStringLiteral("1.234,50"));
        rSceltaEsportazione s = delimitata(3);
        // With a single column ticked, each line is one field and the expected text needs no
        // neighbours.
        s.Campi = QString(10, u'N');
        s.Campi[c.colonna] = u'S';
        s.DecimaliPunto = c.punto;
        EXPECT_EQ(RigheEsportazione(g, s).Righe, QStringList({"Q. 1.0;", QString::fromLatin1(c.attesa) + u';'}))
            << "kind " << c.tipo << " column " << c.colonna;
    }
}

TEST_F(GridExportTest, TheCopyTakesTheChosenRowsWithinItsLimits)
{
    StringGrid g(3, 5);
    g.TipoGriglia = 4;
    for (int r = 0; r < 5; ++r)
        g.setCell(0, r, QString::number(r));
    // Source rows 1 to 3 go into the copy, where row 1 becomes row 0 and so serves as the titles.
    const StringGrid copia = CopiaEsportazione(g, 2, 3, 1);
    EXPECT_EQ(copia.colCount(), 2);
    EXPECT_EQ(copia.rowCount(), 3);
    EXPECT_EQ(copia.cell(0, 0), QStringLiteral("1")) << "the first row copied holds the titles";
    // The kind has to travel with the copy, because RigheEsportazione picks the numeric columns by
    // it.
    EXPECT_EQ(copia.TipoGriglia, 4);
    // Both limits apply whatever the source holds: 5000 requested columns become 999, and an empty
    // range of rows still gives one row.
    EXPECT_EQ(CopiaEsportazione(g, 5000, 0, 3).colCount(), 999);
    EXPECT_EQ(CopiaEsportazione(g, 0, 0, 3).rowCount(), 1);
    EXPECT_EQ(g.cell(0, 1), QStringLiteral("1")) << "the source is never changed";
}

TEST_F(GridExportTest, AFileNameKeepsOnlyPlainCharacters)
{
    // The slash and the accented letters are dropped, not replaced, so the space before "è"
    // remains in front of the added ".txt".
    EXPECT_EQ(NomeFileEsportazione(QStringLiteral("Pezzi Prodotti 3/4 così è")), QStringLiteral("Pezzi Prodotti 34 cos .txt"));
}

TEST_F(GridExportTest, StoredChoicesAreNormalisedPerMode)
{
    // A stored choice with no column ticked would export nothing, so it reads back as all eleven
    // columns ticked. The order text is split at the bars, and the bar at its end adds no empty
    // entry.
    Ultimo.EsportaCampiPannelli = QStringLiteral("nnn");
    Ultimo.EsportaOrdinePannelli = QStringLiteral("2|1|");
    ImpostaModoBarre(false);
    rSceltaEsportazione s = SceltaEsportazioneSalvata();
    EXPECT_EQ(s.Campi, QStringLiteral("SSSSSSSSSSS"));
    EXPECT_EQ(s.Ordine, QStringList({"2", "1"}));
    EXPECT_FALSE(s.NomiCampi) << "the stored default of the titles is off";
    s.Campi = QStringLiteral("SN");
    // The bar separates the stored widths, so one inside a value would read back as two entries.
    // It is stored as a space instead.
    s.Larghezze = {"4", "a|b"};
    MemorizzaSceltaEsportazione(s);
    EXPECT_EQ(Ultimo.EsportaCampiPannelli, QStringLiteral("SN"));
    EXPECT_EQ(Ultimo.EsportaLunghezzePannelli, QStringLiteral("4|a b|"));
    // The same call now reads the other mode's fields. Getting eleven ticks rather than "SN"
    // proves that saving in panel mode did not touch them.
    ImpostaModoBarre(true);
    EXPECT_EQ(SceltaEsportazioneSalvata().Campi, QString(11, u'S')) << "the linear set is apart";
}

// The file: 1252 with CR LF, the folder created when missing; a file that
// cannot be written is named and an older one stays whole.
TEST_F(GridExportTest, TheFileIsWrittenIntoAFreshFolderOrReported)
{
    TempHome home;
    ScriptedDialogs dialogs;
    const StringGrid g = griglia({{"Città", "B"}, {"àè", "b"}});
    rSceltaEsportazione s = delimitata(3, 2);
    // The leading dot stands for the data folder and backslashes separate the folders, as the path
    // in the first expected error below shows.
    s.Cartella = QStringLiteral(".Archivi\\Export\\Nuova");
    s.NomeFile = QStringLiteral("prova");
    ASSERT_TRUE(ScriviEsportazione(g, s, true));
    QFile f(PercorsoEsportazione(s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In code page 1252 "à" is the single byte E0 and "è" is E8; UTF-8 would use two bytes for
    // each. The last line ends in CR LF as well.
    EXPECT_EQ(f.readAll(), QByteArray("\"Citt\xe0\";\"B\";\r\n\"\xe0\xe8\";\"b\";\r\n"));
    f.close();
    // The extension is added when the path is built, and the stored name stays as the user typed
    // it.
    EXPECT_TRUE(s.NomeFile == QStringLiteral("prova") && PercorsoEsportazione(s).endsWith(QStringLiteral("prova.txt")));

    // A plain file where the folder should be.
    home.writeBytes(QStringLiteral("Dati/Blocco"), "x");
    s.Cartella = QStringLiteral(".Blocco\\Sotto");
    dialogs.expectError(QStringLiteral("Nella creazione della directory: ") + home.path() + QStringLiteral("Dati/Blocco/Sotto"));
    EXPECT_FALSE(ScriviEsportazione(g, s, true));

    // A folder where the file should be: nothing replaces it.
    s.Cartella = QStringLiteral(".Archivi\\Export\\Nuova");
    s.NomeFile = QStringLiteral("cartella.txt");
    // Makes a folder at the very path the file would take, so the folder step succeeds and the
    // failure comes from saving.
    QDir().mkpath(PercorsoEsportazione(s));
    dialogs.expectError(QStringLiteral("Impossibile salvare il file: "));
    EXPECT_FALSE(ScriviEsportazione(g, s, true));
    EXPECT_TRUE(QFileInfo(PercorsoEsportazione(s)).isDir());

    // Widths and order values that are no number: one report each.
    s.NomeFile = QStringLiteral("errati");
    s.LarghezzaFissa = true;
    s.Larghezze = {"x", "2"};
    s.Ordine = {"?", "2"};
    // The same message is expected twice, once for the widths and once for the order. Neither
    // stops the export, which still succeeds with the fallback values.
    dialogs.expectError(QStringLiteral("Dati numerici errati")).expectError(QStringLiteral("Dati numerici errati"));
    EXPECT_TRUE(ScriviEsportazione(g, s, true));
    EXPECT_TRUE(dialogs.allAnswered());
}

} // namespace
} // namespace bralvo
