// The dictionary window's tools without the window: visible pages, the
// personalisation kept on the dictionary grid's rows, saves that fail, the
// backup slot, duplicates, the second dictionary and its merges, the memo
// ranges.
#include "dictionary_lines.h"
#include "foundation/dictionary_tools.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/random_generator.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace bralvo;
using test::RigaDizionario;

namespace {

// Fills a dictionary grid from files in a temporary home, runs the tools on it and checks cells,
// answers or the saved file. carica writes the dictionary and language files and loads diz; tests
// then change diz, a linked personalisation grid or a second grid, and righeDizionario reads back
// what a save left on disk. Messages and questions are scripted on dialoghi before the call that
// shows them. The guard is declared first, so it is destroyed after the home, the dialogs and the
// grid.
class DictionaryTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These flags are globals and outlive a test, so both get a known value before the test
        // body loads anything.
        ModoManutenzione = false;
        DizionarioDaRicaricare = true;
    }
    // Joins the lines with CRLF, adds a final one and encodes them as Windows-1252, so "à" takes
    // one byte. An empty list still writes one blank line.
    void scriviFile(const QString& relativo, const QStringList& righe) const
    {
        home.writeBytes(relativo, encodeWindows1252(righe.join("\r\n") + "\r\n"));
    }
    QStringList righeDizionario() const { return readTextLines(home.path() + "Altri/Dizionario.dat"); }
    // Reads the dictionary file into the window grid in the given language.
    void carica(int lingua, const QStringList& righe)
    {
        scriviFile("Altri/Dizionario.dat", righe);
        // The language number must be on disk before the load: with 1 the linked page is headed
        // "Personalizzata", with 2 "Inglese".
        home.writeBytes("Dati/Sys/Lingua.dat", QByteArray::number(lingua) + "\r\n");
        CaricaDizionario(&diz);
    }

    test::ProgramStateGuard guard;
    test::TempHome home;
    test::ScriptedDialogs dialoghi;
    GrigliaDizionario diz;
};

} // namespace

TEST_F(DictionaryTools, VisiblePagesByPersonaliseAndMaintenance)
{
    struct Case {
        bool personalizza, manutenzione;
        rPagineInterprete attese;
    };
    // Maintenance matters only while personalising: the first two rows expect the same single
    // page, and the last row has two pages more than the third.
    const Case cases[] = {
        {false, false, {true, false, false, false, false}},
        {false, true, {true, false, false, false, false}},
        {true, false, {false, false, true, true, false}},
        {true, true, {false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        const rPagineInterprete p = PagineInterprete(c.personalizza, c.manutenzione);
        EXPECT_EQ(p.Lingua, c.attese.Lingua) << c.personalizza << c.manutenzione;
        EXPECT_EQ(p.Dizionario, c.attese.Dizionario) << c.personalizza << c.manutenzione;
        EXPECT_EQ(p.Personalizza, c.attese.Personalizza) << c.personalizza << c.manutenzione;
        EXPECT_EQ(p.Memo, c.attese.Memo) << c.personalizza << c.manutenzione;
        EXPECT_EQ(p.Varie, c.attese.Varie) << c.personalizza << c.manutenzione;
    }
}

TEST_F(DictionaryTools, CellLookOfTheThreeGrids)
{
    StringGrid g(ColonneDizionario, 4);
    // The one phrase in the grid. In the second-grid cases its row gets background 16777215 and
    // the blank rows 1 and 3 get 15854571; the main-grid cases go by row instead, odd 16777215 and
    // even 15854571.
    g.setCell(1, 2, "Alfa");
    struct Case {
        bool seconda;
        int colonna, riga;
        int testo, sfondo;
        bool centrato;
    };
    const Case cases[] = {
        {false, 0, 1, 0, 16777215, true},         {false, 1, 0, 8388608, 15854571, true},
        {false, 1, 1, 8388608, 16777215, false},  {false, 2, 2, 128, 15854571, false},
        {false, 3, 3, 0, 16777215, false},        {true, 1, 2, 8388608, 16777215, false},
        {true, 1, 3, 8388608, 15854571, false},   {true, 2, 1, 128, 15854571, false},
    };
    for (const Case& c : cases) {
        const rStileCella s = StileCellaInterprete(g, c.colonna, c.riga, c.seconda);
        EXPECT_EQ(s.ColoreTesto, c.testo) << c.seconda << c.colonna << c.riga;
        EXPECT_EQ(s.ColoreSfondo, c.sfondo) << c.seconda << c.colonna << c.riga;
        EXPECT_EQ(s.Centrato, c.centrato) << c.seconda << c.colonna << c.riga;
    }
}

TEST_F(DictionaryTools, TheEditedColumnIsNeverTheItalianOne)
{
    // Languages 2 to 5 edit the column of their own number; the others, -1 included, fall to
    // column 6, so column 1 with the Italian key phrases is not given out.
    for (const auto& [lingua, colonna] : {std::pair{-1, 6}, {0, 6}, {1, 6}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}})
        EXPECT_EQ(ColonnaPersonalizzata(lingua), colonna) << lingua;
}

// In Italian the right column is "Personalizzata": clearing it and saving
// keeps every Italian phrase, and copying the left column writes a custom
// column equal to Italian.
TEST_F(DictionaryTools, PersonalisingInItalian)
{
    carica(1, {RigaDizionario({"Larghezza", "Width", "", "", "", "Larg"}), RigaDizionario({"Altezza", "Height", "", "", "", ""})});
    StringGrid pers;
    // The link holds both grids together and is declared after pers, so it is destroyed before
    // either of them.
    LegamePersonalizza legame(diz, pers);
    EXPECT_EQ(pers.rowTexts(0), QStringList({"N.", "Italiano", "Personalizzata"}));
    EXPECT_EQ(pers.rowTexts(1), QStringList({"1", "Larghezza", "Larg"}));

    // Clears column 2 of the page, which the link carries to column 6 of diz: "Larg" goes and the
    // Italian and English phrases stay.
    AzzeraPersonalizza(pers);
    ASSERT_TRUE(SalvaDizionario(diz, false));
    EXPECT_EQ(righeDizionario(),
              QStringList({RigaDizionario({"Larghezza", "Width", "", "", "", ""}), RigaDizionario({"Altezza", "Height", "", "", "", ""})}));

    CopiaSinistraDestra(pers);
    ASSERT_TRUE(SalvaDizionario(diz, false));
    EXPECT_EQ(righeDizionario(), QStringList({RigaDizionario({"Larghezza", "Width", "", "", "", "Larghezza"}),
                                              RigaDizionario({"Altezza", "Height", "", "", "", "Altezza"})}));
}

TEST_F(DictionaryTools, PersonalisingEnglishEditsTheEnglishColumn)
{
    carica(2, {RigaDizionario({"Larghezza", "Width"})});
    StringGrid pers;
    LegamePersonalizza legame(diz, pers);
    EXPECT_EQ(pers.cell(2, 0), "Inglese");
    // Column 2 of the page stands for the language's column of diz. The write arrives there at
    // once, without a call to RiportaPersonalizza.
    pers.setCell(2, 1, "Breadth");
    EXPECT_EQ(diz.cell(2, 1), "Breadth");
    EXPECT_EQ(diz.cell(1, 1), "Larghezza");
    // The Italian phrase is shown, never edited from this page.
    pers.setCell(1, 1, "Altro");
    EXPECT_EQ(pers.cell(1, 1), "Larghezza");
    EXPECT_EQ(diz.cell(1, 1), "Larghezza");
}

// A custom phrase edited, then a row above it deleted on the dictionary page:
// the phrase stays with its own Italian phrase when the personalisation page
// saves.
TEST_F(DictionaryTools, PersonalisationFollowsTheDictionaryRows)
{
    carica(1, {RigaDizionario({"Alfa", "", "", "", "", ""}), RigaDizionario({"Beta", "", "", "", "", ""}),
               RigaDizionario({"Gamma", "", "", "", "", ""})});
    StringGrid pers;
    LegamePersonalizza legame(diz, pers);
    pers.setCell(2, 3, "Gamma mia");
    CancellaRigaDizionario(diz, 1);
    // The page has already followed the deletion: "Gamma" moved from row 3 to row 2 and took that
    // row's number.
    EXPECT_EQ(pers.rowTexts(2), QStringList({"2", "Gamma", "Gamma mia"}));
    // Writing the page back after the deletion must put "Gamma mia" beside "Gamma" in row 2, not
    // in row 3 where it was typed.
    RiportaPersonalizza(pers, diz, LinguaCorrente);
    ASSERT_TRUE(SalvaDizionario(diz, false));
    EXPECT_EQ(righeDizionario(),
              QStringList({RigaDizionario({"Beta", "", "", "", "", ""}), RigaDizionario({"Gamma", "", "", "", "", "Gamma mia"})}));
    EXPECT_EQ(diz.cell(0, 3), "3") << "column 0 keeps its numbers";
}

TEST_F(DictionaryTools, SavesThatCannotBeWrittenShowTheErrorBox)
{
    // The Dati copy is read; a folder stands where the Altri copy is written.
    carica(2, {RigaDizionario({"Larghezza", "Width"})});
    scriviFile("Dati/Dizionario.dat", {RigaDizionario({"Larghezza", "Width"})});
    ASSERT_TRUE(removeFile(home.path() + "Altri/Dizionario.dat"));
    // A folder with the file's name makes the write fail, while the Dati copy written above can
    // still be read.
    ASSERT_TRUE(QDir().mkpath(home.path() + "Altri/Dizionario.dat"));
    dialoghi.expectError("Dizionario.dat");
    EXPECT_FALSE(SalvaDizionario(diz, true));
    resetLastError();
    dialoghi.expectError("Dizionario.dat");
    // Sorting also saves, so the same obstacle makes it show its own error box and return false.
    EXPECT_FALSE(OrdinaDizionario(diz, 1));
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(DictionaryTools, BackupSlotDrawnFromTheSeededGenerator)
{
    carica(2, {RigaDizionario({"Larghezza", "Width"})});
    for (uint64_t seme : {1u, 7u, 11u}) {
        // Removes the slot left by the previous seed, so the listing after the save holds just the
        // new backup.
        for (const QString& f : QDir(home.path() + "Altri").entryList({"Dizionario.Sv?"}, QDir::Files))
            removeFile(home.path() + "Altri/" + f);
        CasualeDizionario().Semina(seme);
        // A second generator with the same seed predicts the slot. The save must take Intero(10)
        // as its first draw after seeding; an extra draw before it would shift the digit.
        GeneratoreCasuale atteso(seme);
        ASSERT_TRUE(SalvaDizionario(diz, false));
        EXPECT_EQ(QDir(home.path() + "Altri").entryList({"Dizionario.Sv?"}, QDir::Files),
                  QStringList{"Dizionario.Sv" + QString::number(atteso.Intero(10))})
            << seme;
    }
}

// "Duplicati": an exact repeat goes without a question; a repeat differing in
// accents is asked for, and No ends the work on that phrase, leaving its later
// repeats to the rows below or the next run.
TEST_F(DictionaryTools, DeletingDuplicates)
{
    carica(2, {RigaDizionario({"Città", "City"}), RigaDizionario({"Base", "Base"}), RigaDizionario({"Città", "Town"}), RigaDizionario({"Citta", "C"}),
               RigaDizionario({"città", "low"}), RigaDizionario({"Altezza", "Height"}), RigaDizionario({"Altezza", "H2"})});
    // Row 1 drops the second "Città" silently, asks about "Citta" and, on No, stops before
    // "città". The "Citta" row then asks about "città" and deletes it, and the second "Altezza"
    // goes silently: 3 in all. The earlier row keeps its translation, "City" rather than "Town".
    dialoghi.expectConfirm("Città\nCitta", false)
        .expectConfirm("Citta\ncittà", true)
        .expectMessage("Eliminati 3 duplicati");
    EXPECT_EQ(EliminaDuplicati(diz), 3);
    const QStringList attese[] = {{"Città", "City"}, {"Base", "Base"}, {"Citta", "C"}, {"Altezza", "Height"}, {"", ""}};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(diz.rowTexts(r).mid(1, 2), attese[r - 1]) << r;
    EXPECT_EQ(diz.cell(0, 5), "5") << "column 0 keeps its numbers";

    // A refusal is not remembered: the next run asks about the same pair again, and Yes leaves
    // three phrases.
    dialoghi.expectConfirm("Città\nCitta", true).expectMessage("Eliminati 1 duplicati");
    EXPECT_EQ(EliminaDuplicati(diz), 1);
    EXPECT_EQ(UltimaRigaDizionario(diz), 3);
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(DictionaryTools, ReadingTheSecondDictionary)
{
    carica(2, {RigaDizionario({"Larghezza", "Width"})});
    // Five lines give three rows: the padded "Alfa" repeats the first once trimmed, the blank line
    // is skipped, inner double spaces shrink to one, and "Sola" without separators gets blank
    // translations.
    scriviFile("Altri/Dizionario2.dat", {RigaDizionario({"Alfa", "one"}), RigaDizionario({"  Alfa  ", "two"}), "", RigaDizionario({"Beta  nuova", "b"}),
                                         "Sola"});
    StringGrid diz2;
    dialoghi.expectMessage("Lette 3 righe");
    EXPECT_EQ(LeggiDizionario2(diz2, diz, NomeDizionario2Predefinito()), 3);
    EXPECT_EQ(diz2.rowCount(), diz.rowCount());
    EXPECT_EQ(diz2.rowTexts(1), QStringList({"1", "Alfa", "one", "", "", "", ""})) << "the first of equal phrases";
    EXPECT_EQ(diz2.rowTexts(2), QStringList({"2", "Beta nuova", "b", "", "", "", ""}));
    EXPECT_EQ(diz2.rowTexts(3), QStringList({"3", "Sola", "", "", "", "", ""}));
    // A missing file returns -1 and not 0, and the rows read before are cleared.
    EXPECT_EQ(LeggiDizionario2(diz2, diz, "Manca.dat"), -1) << "a missing file: no message";
    EXPECT_EQ(diz2.cell(1, 1), "");
}

TEST_F(DictionaryTools, MergesBetweenTheTwoGrids)
{
    carica(2, {RigaDizionario({"Larghezza", "Width", "Anchura", "", "", ""}), RigaDizionario({"Profondità", "Depth", "", "", "", ""})});
    scriviFile("Altri/Dizionario2.dat", {RigaDizionario({"Larghezza", ""}), RigaDizionario({"Profondita", ""}), RigaDizionario({"Nuova", "New"})});
    StringGrid diz2;
    dialoghi.expectMessage("Lette 3").expectMessage("Merge di 2 righe");
    LeggiDizionario2(diz2, diz, NomeDizionario2Predefinito());
    // Translations go from the main grid to the second. "Profondita" matches "Profondità" without
    // the accent, while "Nuova" has no partner, hence 2.
    EXPECT_EQ(UnisciTraduzioni(diz, diz2), 2);
    EXPECT_EQ(diz2.rowTexts(1), QStringList({"1", "Larghezza", "Width", "Anchura", "", "", ""}));
    EXPECT_EQ(diz2.rowTexts(2), QStringList({"2", "Profondita", "Depth", "", "", "", ""})) << "found by key";

    // "Merge 2 in 1" adds what the main grid lacks (exactly) after its last row.
    dialoghi.expectMessage("Merge di 2 righe");
    // This merge compares exactly, so "Profondita" counts as new beside "Profondità" and brings
    // the "Depth" it has just received. "Larghezza" is already there.
    EXPECT_EQ(AggiungiFrasiNuove(diz, diz2), 2);
    EXPECT_EQ(diz.rowTexts(3), QStringList({"3", "Profondita", "Depth", "", "", "", ""}));
    EXPECT_EQ(diz.rowTexts(4), QStringList({"4", "Nuova", "New", "", "", "", ""}));
    dialoghi.expectMessage("Merge di 0 righe");
    EXPECT_EQ(AggiungiFrasiNuove(diz, diz2), 0) << "nothing twice";

    // "Copy 2 in 1" packs the second grid over the first.
    diz2.setCell(1, 2, "");
    dialoghi.expectMessage("Copiate 2 righe");
    // The row whose Italian phrase was blanked is skipped, so "Nuova" moves up to row 2, and the
    // main grid's old rows 3 and 4 are emptied.
    EXPECT_EQ(CopiaDiz2InDiz(diz, diz2), 2);
    EXPECT_EQ(diz.rowTexts(2), QStringList({"2", "Nuova", "New", "", "", "", ""}));
    EXPECT_EQ(UltimaRigaDizionario(diz), 2);

    CopiaRigaInDiz2(diz, diz2, 1);
    EXPECT_EQ(diz2.cell(3, 1), "Anchura");
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(DictionaryTools, MergeTwoInOneStopsAtTheCapacity)
{
    QStringList righe;
    // One phrase fewer than the capacity leaves a single free row for the three to be merged.
    for (int i = 0; i < CapienzaDizionario - 1; ++i)
        righe << RigaDizionario({"Voce" + QString::number(i), ""});
    carica(2, righe);
    StringGrid diz2;
    scriviFile("Altri/Dizionario2.dat", {"Prima", "Seconda", "Terza"});
    // "Prima" takes the free row and "Seconda" meets the full grid. One error box is scripted, so
    // the merge must stop there and not report "Terza" too; the count still follows.
    dialoghi.expectMessage("Lette 3").expectError("Superata capienza Dizionario").expectMessage("Merge di 1 righe");
    LeggiDizionario2(diz2, diz, NomeDizionario2Predefinito());
    EXPECT_EQ(AggiungiFrasiNuove(diz, diz2), 1);
    EXPECT_EQ(diz.cell(1, CapienzaDizionario), "Prima");
    EXPECT_EQ(diz.rowCount(), CapienzaDizionario + 1) << "nothing written past the grid";
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(DictionaryTools, SortingTheGridByAColumnAndTranslatingTheSecondGrid)
{
    carica(2, {RigaDizionario({"Alfa", "b"}), RigaDizionario({"Beta", "c"}), RigaDizionario({"Gamma", "a"})});
    EXPECT_TRUE(OrdinaDizionario(diz, 2));
    // The rows come out by column 2 from "c" down to "a", each phrase moving with its translation.
    EXPECT_EQ(QStringList({diz.cell(1, 1), diz.cell(1, 2), diz.cell(1, 3)}), QStringList({"Beta", "Alfa", "Gamma"}));
    EXPECT_EQ(diz.cell(0, 1), "1") << "column 0 stays";

    StringGrid diz2(ColonneDizionario, 3);
    diz2.setCell(1, 1, "Gamma");
    TraduciDiz2(diz2);
    // TraduciDiz2 is not given diz, so it translates from the program's dictionary. The stored "a"
    // comes back with a capital, and the blank phrase below stays blank.
    EXPECT_EQ(diz2.cell(2, 1), "A");
    EXPECT_EQ(diz2.cell(2, 2), "");

    CopiaItalianoInPersonalizzata(diz);
    EXPECT_EQ(diz.cell(6, 3), "Gamma");
}

TEST_F(DictionaryTools, MemoRanges)
{
    rIntervalloMemo r;
    const rIntervalloMemo attesi[] = {{101, 200}, {1, 100}, {1, 100}};
    r = IntervalloSuccessivo(r);
    EXPECT_EQ(r, attesi[0]);
    r = IntervalloPrecedente(r);
    EXPECT_EQ(r, attesi[1]);
    r = IntervalloPrecedente(r);
    EXPECT_EQ(r, attesi[2]) << "ranges stay within 1 to 99999";

    struct Case {
        rIntervalloMemo da;
        bool successivo;
        rIntervalloMemo atteso;
    };
    // A step keeps the width and is then cut to 1..99999. Before 50-149 come -50 to 49, cut to
    // 1-49; after 99901-99950 come 99951 to 100000, cut to 99999. A range that already ends at
    // 99999 stays.
    const Case cases[] = {
        {{50, 149}, false, {1, 49}},
        {{99950, 99999}, true, {99950, 99999}},
        {{99901, 99950}, true, {99951, 99999}},
        {{10, 10}, true, {11, 11}},
    };
    for (const Case& c : cases) {
        const rIntervalloMemo r2 = c.successivo ? IntervalloSuccessivo(c.da) : IntervalloPrecedente(c.da);
        EXPECT_EQ(r2, c.atteso) << c.da.Da << "-" << c.da.A;
    }
}

TEST_F(DictionaryTools, MemoImportAndExport)
{
    StringGrid pers(3, 5);
    for (int r = 1; r < 5; ++r)
        pers.setCell(1, r, "Frase" + QString::number(r));
    EXPECT_EQ(ImportaMemo(pers, {2, 100}), QStringList({"Frase2", "Frase3", "Frase4"})) << "rows beyond the grid";
    // Rows 2 to 3 take two lines, so "tre" is dropped and row 4 stays blank.
    EsportaMemo(pers, {2, 3}, {"uno", "due", "tre"});
    EXPECT_EQ(QStringList({pers.cell(2, 1), pers.cell(2, 2), pers.cell(2, 3), pers.cell(2, 4)}),
              QStringList({"", "uno", "due", ""}))
        << "up to \"a\" only";
    EXPECT_EQ(RigheMemo(""), 0);
    // A final line break ends the second line and does not start a third.
    EXPECT_EQ(RigheMemo("a\nb\n"), 2);
}
