// The materials file: hand-written files read and normalised cell by cell,
// round trips, import and export, the rotating backups, and what happens when
// the file cannot be written or read.
#include "materials_fixture.h"

#include "foundation/file_choice.h"
#include "foundation/grid_file.h"

#include <map>

namespace bralvo {
namespace {

using test::MaterialsFixture;

// Drives the global TabellaMateriali through real files in the fixture's folder and checks both
// the grid and the bytes on disk. A load trims and formats each cell and reports bad numbers; a
// save normalises again, joins equal rows, and first copies the file it replaces to the backups.
// The mode, rectangular or linear, decides the columns and the file extensions, so tests of the
// linear layout call Modo before they touch the table. Expected messages and file choices are
// queued on dialogs before the call that raises them.
class MaterialsFile : public MaterialsFixture {};

// Cells 1 to the last of a row of the table.
QStringList cells(int riga) { return TabellaMateriali.Griglia.rowTexts(riga); }

TEST_F(MaterialsFile, HandWrittenRectangularFileIsNormalisedCellByCell)
{
    // Each row starts with its number cell. The values are written the way a person might type
    // them, with stray spaces, lower case codes, missing thousands points and a leading zero, so
    // that each column's clean-up shows in the result.
    scriviTabella("Materiali.TdM",
                  {
                      {"7", " rovere nat ", "Rovere naturale", "1.200", "2800", "2.070", "12,5", " s ", "1,005", "KG",
                       "2", "nota", "01", "300 200", " v "},
                      // A file older than the rotation column: the letter sits in the quantity.
                      {"", "mdf", "MDF grezzo", "S", "3050,0", "1830", "", "", "", "", "", "", "", "", " 12 "},
                      // ... or in the price.
                      {"", "abete", "", "4", "2000", "1000", "N", "", "", "", "", "", "", "", ""},
                      {"", "x1", "", "dodici", "1000", "500", "1.234,5", "n", "", "", "0,25", "", "", "", ""},
                  });
    // Messages come in row order, one for each bad quantity or price. A lone S or N is moved to
    // the rotation cell and its own cell is blanked, while other text such as "dodici" is reported
    // but left in place for the user to correct.
    dialogs.expectError("Numero \"S\" errato");
    dialogs.expectError("Numero \"N\" errato");
    dialogs.expectError("Numero \"dodici\" errato");
    TabellaMateriali.CaricaTabellaMateriali();

    const StringGrid& g = TabellaMateriali.Griglia;
    EXPECT_EQ(g.colCount(), 15);
    // The title row, the four rows of the file and 300 spare rows for new materials.
    EXPECT_EQ(g.rowCount(), 1 + 4 + 300);
    EXPECT_EQ(g.rowTexts(0), QStringList({"N.", "Materiale", "Descrizione", "Numero", TitoloDimensione1(),
                                          TitoloDimensione2(), "Prezzo a " + UnitaArea(), "Rotazione", "Prezzo 2",
                                          "UM 2", "Fattore", "Note", "Pr.", "L H", "C/V"}));
    // The number cell is given by position, so the 7 in the file becomes 1. The second price 1,005
    // becomes 1,01: the half is rounded up.
    EXPECT_EQ(cells(1), QStringList({"1", "ROVERE NAT", "Rovere naturale", "1.200", "2.800", "2.070", "12,50", "S",
                                     "1,01", "KG", "2", "nota", "1", "300 200", "V"}));
    EXPECT_EQ(cells(2), QStringList({"2", "MDF", "MDF grezzo", "", "3.050", "1.830", "", "S", "", "", "", "", "", "",
                                     "12"}));
    EXPECT_EQ(cells(3), QStringList({"3", "ABETE", "", "4", "2.000", "1.000", "", "N", "", "", "", "", "", "", ""}));
    EXPECT_EQ(cells(4), QStringList({"4", "X1", "", "dodici", "1.000", "500", "1.234,50", "N", "", "", "0,25", "",
                                     "", "", ""}));
    EXPECT_EQ(g.cell(0, 5), "5") << "the spare rows are numbered too";
    EXPECT_EQ(TabellaMateriali.FileMateriali, percorso("Materiali.TdM"));
}

TEST_F(MaterialsFile, LinearFileUsesTheLengthAsSecondSize)
{
    Modo(true);
    scriviTabella("Materiali.TdB", {{"1", "alu 20", "Profilo alluminio", "10", "6000", "3,2", "1,5", "m", "2,5",
                                     "nota", "2", "500", " 3 "}});
    TabellaMateriali.CaricaTabellaMateriali();
    const StringGrid& g = TabellaMateriali.Griglia;
    EXPECT_EQ(g.colCount(), 13);
    EXPECT_EQ(g.rowTexts(0), QStringList({"N.", "Materiale", "Descrizione", "Numero", TitoloDimensione1(),
                                          "Prezzo a " + UnitaArea(), "Prezzo 2", "UM 2", "Fattore", "Note", "Pr.",
                                          "L min", "C"}));
    // With no second size and no rotation column the price sits in column 5 instead of 6, and each
    // later column moves with it; code that uses fixed column numbers past the first size would
    // read the wrong cell.
    EXPECT_EQ(cells(1), QStringList({"1", "ALU 20", "Profilo alluminio", "10", "6.000", "3,20", "1,50", "m", "2,5",
                                     "nota", "2", "500", "3"}));
    // The lookup ignores the case of the code. The length 6.000 appears twice because it also
    // fills the place of the second size, so callers get the same number of fields in both modes.
    EXPECT_EQ(TabellaMateriali.RigheMateriale("alu 20"), "Profilo alluminio|ALU 20|10|6.000|6.000|");
    EXPECT_EQ(TabellaMateriali.RotazioneMateriale("ALU 20"), "") << "no rotation in linear mode";
    EXPECT_EQ(TabellaMateriali.ColoreMateriale("ALU 20"), "");

    // A new bar writes its length once; the second size has no cell of its own.
    EXPECT_TRUE(TabellaMateriali.AggiungiMateriale("ALU 30", "Tubo", "4", "3000", "999"));
    // Reading the file again proves that AggiungiMateriale saved the new row by itself. The 999
    // passed as second size is not kept.
    TabellaMateriali.CaricaTabellaMateriali();
    EXPECT_EQ(cells(2), QStringList({"2", "ALU 30", "Tubo", "4", "3.000", "", "", "", "", "", "", "", ""}));
    // The copy of the replaced file has an extension of its own in each mode, so saving bars does
    // not touch the copy of the panels.
    EXPECT_TRUE(esiste("Materiali.O_B"));
    EXPECT_FALSE(esiste("Materiali.O_M"));
}

TEST_F(MaterialsFile, OlderFileWithoutJobHeaderIsImported)
{
    scrivi("Materiali.dat", {"20", "1", "15", "1", "pino", "Pino", "3", "2500", "1200", "8", "S", "", "", "", "", "",
                             "", ""});
    dialogs.expectOpenFile(percorso("Materiali.dat"));
    EXPECT_TRUE(TabellaMateriali.ImportaTabellaMateriali());
    EXPECT_EQ(cells(1), QStringList({"1", "PINO", "Pino", "3", "2.500", "1.200", "8", "S", "", "", "", "", "", "",
                                     ""}));
    // The recorded text holds the title, the start folder, the proposed name and the filters,
    // joined by bars.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0],
              "open: File tabella Materiali da Importare|" + QDir::cleanPath(CartellaArchivi()) + "|Materiali.TdM|"
                  + FiltroDialogo("File tabella Materiali|*.TdM|Salvataggi della Tabella Materiali|Materiali.Sm?|"
                                  "Tabella Materiali versione precedente|Materiali.dat"));
    EXPECT_FALSE(esiste("Materiali.TdM")) << "an import is not a save";
}

// ---- Round trips ----

class MaterialsRoundTrip : public MaterialsFile, public ::testing::WithParamInterface<bool> {};

TEST_P(MaterialsRoundTrip, SavedLoadedExportedAndImportedTheSame)
{
    Modo(GetParam());
    std::vector<QStringList> file = {
        {"1", "A", "Primo", "2", "2800", "2070", "10", "S", "", "KG", "2", "n", "1", "300", "V"},
        {"2", "B", "Secondo", "1", "1500", "700", "", "", "3", "", "", "", "", "", "4"},
    };
    // Turns the rectangular rows into linear ones: cells 0 to 4 stay, the second size (5) and the
    // rotation (7) go, the price (6) and cells 8 to 14 stay, 5 + 1 + 7 = 13 cells.
    if (ModoBarre)
        for (QStringList& r : file)
            r = r.mid(0, 5) + r.mid(6, 1) + r.mid(8, 7);
    scriviTabella(fileModo(), file);
    TabellaMateriali.CaricaTabellaMateriali();
    // The reference is taken after the first load, when the cells are already normalised;
    // comparing with the raw rows would fail on 2800 against 2.800.
    const QStringList prima = righe();

    ASSERT_TRUE(TabellaMateriali.SalvaTabellaMateriali());
    TabellaMateriali.CaricaTabellaMateriali();
    EXPECT_EQ(righe(), prima);

    const QString copia = percorso("copia." + EstTabellaMateriali());
    dialogs.expectSaveFile(copia);
    ASSERT_TRUE(TabellaMateriali.EsportaTabellaMateriali());
    // Empties the table so that the rows compared next can come only from the exported file, not
    // from what was still in memory.
    TabellaMateriali.Azzera();
    dialogs.expectOpenFile(copia);
    ASSERT_TRUE(TabellaMateriali.ImportaTabellaMateriali());
    EXPECT_EQ(righe(), prima);
    EXPECT_TRUE(dialogs.shown()[0].startsWith("save: Nome tabella Materiali su cui Esportare|"));
}

INSTANTIATE_TEST_SUITE_P(Modes, MaterialsRoundTrip, ::testing::Values(false, true));

TEST_F(MaterialsFile, ImportingABackupLeavesTheTableFileAlone)
{
    scriviTabella("Materiali.TdM", {{"1", "A", "Vecchio", "1", "1000", "500"}});
    TabellaMateriali.CaricaTabellaMateriali();
    TabellaMateriali.Griglia.setCell(2, 1, "Nuovo");
    ASSERT_TRUE(TabellaMateriali.SalvaTabellaMateriali()); // the old table goes to a backup
    const QByteArray salvato = leggi("Materiali.TdM");
    // The backup's last digit is drawn from a generator seeded with kSemeCopie. A fresh generator
    // with the same seed repeats the first draw, which belongs to this test's only save.
    const QString backup = percorso("Materiali.Sm" + QString::number(GeneratoreCasuale(kSemeCopie).Intero(10)));
    ASSERT_TRUE(QFileInfo::exists(backup));

    dialogs.expectOpenFile(backup);
    ASSERT_TRUE(TabellaMateriali.ImportaTabellaMateriali());
    // The grid now holds the backup's row while the file on disk still holds "Nuovo"; the two
    // differ until the next save.
    EXPECT_EQ(TabellaMateriali.Griglia.cell(2, 1), "Vecchio");
    EXPECT_EQ(leggi("Materiali.TdM"), salvato);
}

TEST_F(MaterialsFile, RowsDifferingOnlyInQuantityAreOneRowAfterASave)
{
    scriviTabella("Materiali.TdM", {{"1", "a", "Pannello", "2", "1000", "500", "10"},
                                    {"2", "B", "Altro", "1", "1000", "500", "10"},
                                    {"3", "A ", "Pannello", "3", "1000", "500", "10"}});
    TabellaMateriali.CaricaTabellaMateriali();
    ASSERT_TRUE(TabellaMateriali.SalvaTabellaMateriali());
    TabellaMateriali.CaricaTabellaMateriali();
    // "a" and "A " become the same code when read, so the first and third rows differ only in
    // quantity and are joined as 2 + 3 = 5 in the place of the first.
    EXPECT_EQ(righe(), QStringList({"A|Pannello|5|1.000|500|10||||||||", "B|Altro|1|1.000|500|10||||||||"}));
}

// The file never holds control characters (the writer drops them: a line
// break in a cell would split the file's lines), so a cell is read without
// them too: the table in hand is the one the next load finds, and a second
// save writes what the first wrote.
TEST_F(MaterialsFile, ControlCharactersInACellAreDroppedOnReadingAsOnWriting)
{
    // Built from a QChar because a NUL inside a plain string literal would end the text there.
    const QString nul(QChar(0));
    struct Caso {
        const char* nome;
        std::vector<QStringList> file; // cells 1 on
        QStringList errori;             // the messages of the first load
        QStringList caricate;           // the rows as first loaded
        QStringList salvate;            // the rows once saved and loaded again
    };
    // The literal "\x03" "2" is split on purpose: a hex escape takes in all the hex digits that
    // follow, so the 2 would become part of the character. The first case also shows that loading
    // keeps equal rows apart and that the save joins them, 3 + 3 = 6.
    const std::vector<Caso> casi = {
        {"codes that differ only by NUL bytes are one code",
         {{"A" + nul + nul, "Pannello", "3", "1000", "500"}, {"A", "Pannello", "3", "1000", "500"}},
         {},
         {"A|Pannello|3|1.000|500|||||||||", "A|Pannello|3|1.000|500|||||||||"},
         {"A|Pannello|6|1.000|500|||||||||"}},
        {"an N beside a control character in the quantity is the old rotation letter",
         {{"B", "Altro", "N\x01", "1000", "500"}},
         {"Numero \"N\" errato"},
         {"B|Altro||1.000|500||N|||||||"},
         {"B|Altro||1.000|500||N|||||||"}},
        {"control characters inside texts",
         {{"C\x02 1", "Pan\x1Fnello", "\x03" "2", "1000", "500", "", "", "", "", "", "no\x0Bta"}},
         {},
         {"C 1|Pannello|2|1.000|500||||||nota|||"},
         {"C 1|Pannello|2|1.000|500||||||nota|||"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        tabella(c.file);
        for (const QString& e : c.errori)
            dialogs.expectError(e);
        TabellaMateriali.CaricaTabellaMateriali();
        EXPECT_EQ(righe(), c.caricate);
        ASSERT_TRUE(TabellaMateriali.SalvaTabellaMateriali());
        const QByteArray primo = leggi("Materiali.TdM");
        TabellaMateriali.CaricaTabellaMateriali();
        EXPECT_EQ(righe(), c.salvate);
        ASSERT_TRUE(TabellaMateriali.SalvaTabellaMateriali());
        EXPECT_EQ(leggi("Materiali.TdM"), primo) << "the second save writes what the first wrote";
    }
}

TEST_F(MaterialsFile, WrittenBytesFollowTheGridLayout)
{
    TabellaMateriali.CaricaTabellaMateriali();
    TabellaMateriali.Griglia.setCell(1, 1, "città");
    TabellaMateriali.Griglia.setCell(4, 1, "1.000");
    ASSERT_TRUE(TabellaMateriali.SalvaTabellaMateriali());
    QByteArray atteso = "21\r\n1\r\n15\r\n";
    const QByteArray file = leggi("Materiali.TdM");
    ASSERT_TRUE(file.startsWith(atteso));
    // Each cell is one line ended by CR LF. After the row number comes the code, upper-cased by
    // the save and written with one byte for the accented letter, then two empty lines for the
    // blank description and quantity, then the size with its thousands point.
    EXPECT_TRUE(file.contains("\r\n1\r\nCITT\xc0\r\n\r\n\r\n1.000\r\n")) << file.toStdString();
    EXPECT_EQ(QFileInfo(percorso("Materiali.TdM")).permissions() & QFileDevice::WriteOther, 0);
}

// ---- Backups ----

TEST_F(MaterialsFile, FourSavesLeaveTheThirdInO_MAndEarlierVersionsInTheirSlots)
{
    TabellaMateriali.CaricaTabellaMateriali();
    std::vector<QByteArray> versioni;
    // Runs in step with the generator used by the saves, so it must draw exactly when they do. The
    // first save finds no file to copy and draws nothing; saves 2 to 4 draw one digit each.
    GeneratoreCasuale cifre(kSemeCopie);
    // Keyed by digit: when a digit comes up twice the later version replaces the earlier one, as
    // it does on disk. That is why the last check asks for at least one slot and not three.
    std::map<int, QByteArray> attese;
    for (int salvataggio = 1; salvataggio <= 4; ++salvataggio) {
        if (salvataggio > 1)
            attese[int(cifre.Intero(10))] = versioni.back();
        TabellaMateriali.Griglia.setCell(1, 1, "A");
        // A different quantity in each save makes the four versions differ, so a copy in the wrong
        // slot is noticed.
        TabellaMateriali.Griglia.setCell(3, 1, QString::number(salvataggio));
        ASSERT_TRUE(TabellaMateriali.SalvaTabellaMateriali());
        versioni.push_back(leggi("Materiali.TdM"));
        if (salvataggio == 1) {
            const QStringList copie = QDir(percorso("")).entryList({"Materiali.*"}, QDir::Files);
            EXPECT_EQ(copie, QStringList({"Materiali.TdM"})) << "no copies of a file not yet there";
        }
    }
    EXPECT_EQ(leggi("Materiali.O_M"), versioni[2]);
    for (int cifra = 0; cifra <= 9; ++cifra) {
        const QString backup = "Materiali.Sm" + QString::number(cifra);
        if (attese.count(cifra))
            EXPECT_EQ(leggi(backup), attese[cifra]) << backup.toStdString();
        else
            EXPECT_FALSE(esiste(backup)) << backup.toStdString();
    }
    EXPECT_GE(attese.size(), 1u);
}

// ---- Failures ----

TEST_F(MaterialsFile, AFailedSaveKeepsTheEditedRows)
{
    scriviTabella("Materiali.TdM", {{"1", "A", "Vecchia", "1", "1000", "500"}});
    TabellaMateriali.PreparaTabellaMateriali();
    TabellaMateriali.Griglia.setCell(2, 1, "Nuova");
    // A folder where the file should be cannot be replaced by a file, even
    // by root.
    QFile::remove(percorso("Materiali.TdM"));
    QDir().mkpath(percorso("Materiali.TdM"));
    dialogs.expectError("Salvataggio:");
    EXPECT_FALSE(TabellaMateriali.SalvaTabellaMateriali());
    EXPECT_TRUE(dialogs.shownTexts().last().contains("Materiali.TdM"));
    // Lookups load the table themselves when it is not loaded. Caricata therefore has to stay true
    // after a failed save, or the next lookup would read the disk and lose the edit.
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale("A"), "Nuova");
    EXPECT_TRUE(TabellaMateriali.Caricata);
}

TEST_F(MaterialsFile, AnUnreadableFileIsReportedOnceAndNeverWrittenOver)
{
    scriviTabella("Materiali.TdM", {{"1", "A", "Prima", "1", "1000", "500"}});
    const QByteArray originale = leggi("Materiali.TdM");
    // LeggiFile is the replaceable reader of the table; returning false stands for a file that
    // exists but cannot be read.
    TabellaMateriali.LeggiFile = [](StringGrid&, const QString&) { return false; };
    dialogs.expectError("Materiali.TdM");
    // This first lookup starts the load and shows the message. The calls after it fail quietly,
    // which the count of one dialog below confirms.
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale("A"), "");
    EXPECT_FALSE(TabellaMateriali.AggiungiMateriale("B", "Nuovo", "1", "100", "100"));
    int inseriti = 0, aggiornati = 0;
    TabellaMateriali.AggiornaMateriale("B", "Nuovo", "1", inseriti, aggiornati, "100", "100");
    EXPECT_EQ(std::pair(inseriti, aggiornati), std::pair(0, 0));
    // Writing now would replace the user's materials with an empty table, so the save is refused
    // before any backup is made.
    EXPECT_FALSE(TabellaMateriali.SalvaTabellaMateriali());
    EXPECT_EQ(leggi("Materiali.TdM"), originale);
    EXPECT_FALSE(esiste("Materiali.O_M"));
    EXPECT_EQ(dialogs.shown().size(), 1);

    // Once the file reads again, saving is allowed again.
    TabellaMateriali.LeggiFile = [](StringGrid& g, const QString& f) { return LeggiGriglia(g, f, false, false, 1); };
    // No explicit reload is needed: the call tries the file again, adds the row and saves, and the
    // copy in O_M shows that the old file was there to be replaced.
    EXPECT_TRUE(TabellaMateriali.AggiungiMateriale("B", "Nuovo", "1", "100", "100"));
    EXPECT_TRUE(esiste("Materiali.O_M"));
}

TEST_F(MaterialsFile, AMissingFileIsAnEmptyTableWithoutAMessage)
{
    // Unlike an unreadable file, a missing one counts as loaded and empty, so the first material
    // can be added and saved.
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale("A"), "");
    EXPECT_EQ(TabellaMateriali.RigheUsate, 0);
    EXPECT_TRUE(TabellaMateriali.AggiungiMateriale("A", "Nuovo", "1", "100", "100"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MaterialsFile, PriceFromTheSecondPrice)
{
    struct Caso {
        const char* prezzo2;
        const char* fattore;
        const char* atteso;
    };
    // The second price is multiplied by the factor and then rounded: 0,35 x 0,5 = 0,175 gives
    // 0,18. In binary both 1,005 and 0,175 fall slightly below the half, so plain rounding of a
    // double would give 1,00 and 0,17.
    const Caso casi[] = {
        {"1,005", "1", "1,01"}, // a half at the code's decimals rounds up
        {"0,35", "0,5", "0,18"},
        {"2", "", "2"},     // no factor counts as 1
        {"2", "0", "2"},
        {"", "3", "9,99"},     // no second price: the price stays
    };
    TabellaMateriali.CaricaTabellaMateriali();
    const rColonneMateriali& k = ColonneMateriali;
    for (const Caso& c : casi) {
        // Set again for each case, so a result left by the case before cannot pass for a new one.
        TabellaMateriali.Griglia.setCell(k.Prezzo, 1, "9,99");
        TabellaMateriali.Griglia.setCell(k.Prezzo2, 1, c.prezzo2);
        TabellaMateriali.Griglia.setCell(k.Fattore, 1, c.fattore);
        TabellaMateriali.CalcolaPrezzo(1);
        EXPECT_EQ(TabellaMateriali.Griglia.cell(k.Prezzo, 1), c.atteso) << c.prezzo2 << " x " << c.fattore;
    }
    // The last case left 9,99 in the price, and a second price that is not a number must report
    // the error without changing it.
    TabellaMateriali.Griglia.setCell(k.Prezzo2, 1, "dieci");
    dialogs.expectError("Dati numerici errati");
    TabellaMateriali.CalcolaPrezzo(1);
    EXPECT_EQ(TabellaMateriali.Griglia.cell(k.Prezzo, 1), "9,99");
}

TEST_F(MaterialsFile, FormatCodeOfEachColumn)
{
    Parametri.ArrotondamentoPrezzi = 24;
    ImpostaPrecisione(1);
    for (bool barre : {false, true}) {
        Modo(barre);
        // Taken after Modo because the column positions depend on the mode. The quantity (3) and
        // the first size (4) have the same place in both, so they are written as numbers.
        const rColonneMateriali& k = ColonneMateriali;
        EXPECT_EQ(TabellaMateriali.CodiceFormatoColonna(3), 1);
        EXPECT_EQ(TabellaMateriali.CodiceFormatoColonna(k.Priorita), 1);
        EXPECT_EQ(TabellaMateriali.CodiceFormatoColonna(k.Prezzo), 24);
        EXPECT_EQ(TabellaMateriali.CodiceFormatoColonna(k.Prezzo2), 24);
        EXPECT_EQ(TabellaMateriali.CodiceFormatoColonna(k.Fattore), 26);
        EXPECT_EQ(TabellaMateriali.CodiceFormatoColonna(4), 21);
        EXPECT_EQ(TabellaMateriali.CodiceFormatoColonna(k.Note), 21);
    }
}

} // namespace
} // namespace bralvo
