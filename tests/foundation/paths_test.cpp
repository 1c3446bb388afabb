// Folder joins, stored relative paths, file-name parts and the file-system
// helpers, in a temporary program folder with "Dati", "Altri" and their
// sub-folders. Stored paths are written with '\' and '/' alike.
#include "foundation/field_help.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace bralvo;

namespace {

// Each test gets a fresh fixture, and its members are built before SetUp runs, so the temporary
// folders exist and Cartelle.Dati is set when SetUp reads it. Cartelle and LinguaCorrente live
// outside the fixture.
class Paths : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLastError();
        // This is a copy, so expected values built on it stay the same when a test later changes
        // or resets Cartelle.
        dati = Cartelle.Dati;
        // Kept in the stored form, where the leading point stands for the data folder. Img and
        // Storico below are full paths, so both forms pass through the functions under test.
        Cartelle.Archivi = QStringLiteral(".Archivi");
        Cartelle.Img = dati + "Archivi/Img";
        Cartelle.Storico = dati + "Archivi/Storico";
    }
    // The language is shared by the whole program. Without this, a test that switches it would
    // change the help folders seen by the tests after it.
    void TearDown() override { LinguaCorrente = savedLanguage; }

    void touch(const QString& relative) const { home.writeBytes(relative, "x"); }
    // Asks Qt directly, not the helpers under test, so the spelling on disk counts on a
    // case-sensitive file system.
    bool exists(const QString& relative) const { return QFileInfo::exists(home.path() + relative); }

    test::TempHome home;
    test::ScriptedDialogs dialogs;
    QString dati; // the data folder, with its trailing '/'
    int savedLanguage = LinguaCorrente;
};

// One row of a table. Functions with a single argument are wrapped in a lambda that ignores in2,
// which is then left empty.
struct Case {
    QString in1, in2, expected;
};

// Takes a std::function so that plain functions and lambdas share the same tables.
void expectAll(const char* what, const std::function<QString(const QString&, const QString&)>& f,
               const std::vector<Case>& cases)
{
    // EXPECT_EQ does not stop the loop, so one run shows all the failing rows, each with its
    // inputs.
    for (const Case& c : cases)
        EXPECT_EQ(f(c.in1, c.in2), c.expected) << what << "(\"" << c.in1.toStdString() << "\", \""
                                                << c.in2.toStdString() << "\")";
}

} // namespace

TEST_F(Paths, Joins)
{
    // A purely textual join: '\' becomes '/', exactly one separator is put between the parts, and
    // an empty folder adds nothing, not even the data folder.
    expectAll("UnisciCartella", UnisciCartella,
              {{"a", "b.txt", "a/b.txt"},
               {"a/", "b", "a/b"},
               {"a\\", "b", "a/b"},
               {"", "b", "b"},
               {"x\\y", "c\\d.txt", "x/y/c/d.txt"}});
    // Here an empty or relative folder is resolved against the data folder: ".Archivi\Pdf" loses
    // its point and follows dati, giving dati + "Archivi/Pdf/n". With an empty folder, a name that
    // starts with a separator or a drive stands by itself, and the drive form keeps its '\'.
    expectAll("UnisciPercorso", UnisciPercorso,
              {{"", "a.txt", dati + "a.txt"},
               {"", "C:\\x.txt", "C:\\x.txt"},
               {"", "\\srv\\x.txt", "/srv/x.txt"},
               {"/abs", "n", "/abs/n"},
               {"/abs/", "n", "/abs/n"},
               {"\\abs\\", "n", "/abs/n"},
               {".Archivi", "n", dati + "Archivi/n"},
               {".Archivi\\Pdf", "n", dati + "Archivi/Pdf/n"},
               {"Lavori", "n", dati + "Lavori/n"}});
    // The given folder serves bare names alone. "sub\x.txt" already has a folder part, so it goes
    // to the data folder and "/abs" is ignored.
    expectAll("CompletaPercorso", CompletaPercorso,
              {{"/abs", "x.txt", "/abs/x.txt"},
               {"/abs", "/other/x.txt", "/other/x.txt"},
               {"/abs", "\\other\\x.txt", "/other/x.txt"},
               {"/abs", "sub\\x.txt", dati + "sub/x.txt"},
               {"/abs", "D:\\x.txt", "D:\\x.txt"}});
    // A leading separator in the sub-folder does not make it absolute, and an empty sub-folder
    // returns the folder without adding a trailing '/'.
    expectAll("SottoCartella", SottoCartella,
              {{"/abs", "Pdf", "/abs/Pdf"},
               {"/abs/", "Pdf", "/abs/Pdf"},
               {"/abs", "\\Pdf", "/abs/Pdf"},
               {"/abs", "", "/abs"},
               {"", "Pdf", dati + "Pdf"},
               {".Archivi", "Pdf", dati + "Archivi/Pdf"}});

    EXPECT_EQ(SottoCartellaPdf(".Archivi"), dati + "Archivi/Pdf");
    EXPECT_EQ(SottoCartellaDxf("/x/"), "/x/Dxf");
    EXPECT_EQ(SottoCartellaExport("/x"), "/x/Export");
    EXPECT_EQ(FileProgramma("a"), home.path() + "a");
    EXPECT_EQ(FileDati("a"), dati + "a");
    EXPECT_EQ(FileSys("a"), dati + "Sys/a");
    EXPECT_EQ(FileAltri("Help\\a"), home.path() + "Altri/Help/a");
    EXPECT_EQ(FileTmp("a"), home.path() + "Altri/Tmp/a");
    // Folder and extension of the second argument are both dropped: "C:\z\Ordine.pdt" is cut to
    // "Ordine", then gets "/abs" in front and "pdo" behind.
    EXPECT_EQ(NomeFileCompleto("/abs", "C:\\z\\Ordine.pdt", "pdo"), "/abs/Ordine.pdo");
}

TEST_F(Paths, BlankNameIsReportedAndBecomesTemp)
{
    // A null string and one made of spaces must be treated alike.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        // Both blanks produce the same message text, so the last error is cleared before each call
        // to give every round the same start.
        resetLastError();
        // The dialog has to be announced before the call that raises it.
        dialogs.expectError("Nome File Vuoto \"/abs\"");
        EXPECT_EQ(UnisciPercorso("/abs", blank), "/abs/Temp");
        resetLastError();
        // The message quotes the folder as it was passed, here empty, although the result lies in
        // the data folder.
        dialogs.expectError("Nome File Vuoto \"\"");
        EXPECT_EQ(CompletaPercorso("", blank), dati + "Temp");
    }
    resetLastError();
    dialogs.expectError("Nome File Vuoto \".Archivi\"");
    EXPECT_EQ(FileArchivi(""), dati + "Archivi/Temp");
}

TEST_F(Paths, StoredRelativePathsExpandAndComeBack)
{
    // The third column is what comes back from the second, which need not equal the first: '\'
    // returns as '/', and "." expands to the data folder, which returns as an empty string.
    const struct {
        QString stored, expanded, relative;
    } cases[] = {
        {".Archivi", dati + "Archivi", ".Archivi"},
        {".Archivi\\Pdf", dati + "Archivi/Pdf", ".Archivi/Pdf"},
        {".Archivi/Pdf", dati + "Archivi/Pdf", ".Archivi/Pdf"},
        // The data folder itself, without an error for a missing name.
        {".", dati, ""},
        // Another drive, another folder tree: unchanged both ways.
        {"D:\\Lavori", "D:\\Lavori", "D:\\Lavori"},
        {"/altrove/Lavori", "/altrove/Lavori", "/altrove/Lavori"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(EspandiPercorso(c.stored), c.expanded);
        EXPECT_EQ(PercorsoRelativo(c.expanded), c.relative);
    }
    // A relative name without the point lies in the data folder too.
    EXPECT_EQ(EspandiPercorso("Lavori\\2024"), dati + "Lavori/2024");
}

TEST_F(Paths, RelativePathIgnoresCaseAndSeparators)
{
    // Upper-cases the whole path, the temporary folder's part included, so a comparison that minds
    // case would fail at the first lower-case letter.
    QString windowsStyle = dati.toUpper();
    windowsStyle.replace('/', '\\');
    EXPECT_EQ(PercorsoRelativo(windowsStyle + "Archivi"), ".Archivi");
    // Trailing spaces are dropped from the result.
    EXPECT_EQ(PercorsoRelativo(dati + "Archivi  "), ".Archivi");
    // Shorter than the data folder, or beside it: unchanged.
    EXPECT_EQ(PercorsoRelativo(dati.chopped(1)), dati.chopped(1));
    // "Dati2/x" begins with the same letters as the data folder but is a sibling of it. Comparing
    // the prefix without its separator would wrongly shorten this path.
    EXPECT_EQ(PercorsoRelativo(dati.chopped(1) + "2/x"), dati.chopped(1) + "2/x");
    EXPECT_EQ(PercorsoRelativoSe(dati + "Archivi", false), dati + "Archivi");
    EXPECT_EQ(PercorsoRelativoSe(dati + "Archivi", true), ".Archivi");

    // A data folder kept without its trailing separator.
    Cartelle.Dati = dati.chopped(1);
    // The local dati still ends in '/', so these two lines show that the missing separator is
    // supplied both when comparing and when joining.
    EXPECT_EQ(PercorsoRelativo(dati + "Archivi"), ".Archivi");
    EXPECT_EQ(EspandiPercorso(".Archivi"), dati + "Archivi");
}

TEST_F(Paths, ArchiveAndStartingFolders)
{
    EXPECT_EQ(CartellaArchivi(), dati + "Archivi");
    EXPECT_EQ(FileArchivi("x.pdt"), dati + "Archivi/x.pdt");
    EXPECT_EQ(FileImmagini("a.jpg"), dati + "Archivi/Img/a.jpg");
    EXPECT_EQ(FileStorico("PT_1.pdt"), dati + "Archivi/Storico/PT_1.pdt");
    expectAll("CartellaODati", [](const QString& f, const QString&) { return CartellaODati(f); },
              {{"", "", dati}, {"  ", "", dati}, {".Archivi", "", dati + "Archivi"}, {"/x", "", "/x"}});
    // Follows the CompletaPercorso rule with the archive folder: a bare name goes there, while
    // "sub\x.lab" goes to the data folder.
    expectAll("FileArchivio", [](const QString& n, const QString&) { return FileArchivio(n); },
              {{"x.lab", "", dati + "Archivi/x.lab"},
               {"C:\\x.lab", "", "C:\\x.lab"},
               {"/abs/x.lab", "", "/abs/x.lab"},
               {"sub\\x.lab", "", dati + "sub/x.lab"}});
    // The folder of the file in the second argument wins over the first argument. A blank file
    // falls back to the first, and a blank first to the data folder. The bare "h.txt" counts as
    // lying in the data folder, not in "/f", and its folder comes back without the trailing '/',
    // hence chopped(1).
    expectAll("CartellaIniziale", CartellaIniziale,
              {{"/f", "/g/h.txt", "/g"},
               {"/f", "\\g\\h.txt", "/g"},
               {"/f", "", "/f"},
               {".Archivi", " ", dati + "Archivi"},
               {"", "", dati},
               {"/f", "h.txt", dati.chopped(1)},
               // A drive is no folder to start from.
               {"/f", "C:\\g\\h.txt", "/f"},
               {"D:\\Arch", "", dati},
               {"D:\\Arch", "C:\\g\\h.txt", dati}});

    // With no archive folder set, the archive is the data folder itself.
    Cartelle.Archivi.clear();
    EXPECT_EQ(CartellaArchivi(), dati);
    EXPECT_EQ(FileArchivi("x.pdt"), dati + "x.pdt");
}

TEST_F(Paths, FolderAndNameParts)
{
    // A separator at the very end is skipped before the last one is looked for: "C:\a\b\" is
    // searched as "C:\a\b" and gives "C:\a\", while "a/" is searched as "a" and gives nothing.
    // Outer spaces are trimmed, and the separators keep their kind.
    expectAll("CartellaConBarra", [](const QString& p, const QString&) { return CartellaConBarra(p); },
              {{"C:\\a\\b.txt", "", "C:\\a\\"},
               {"C:\\a\\b\\", "", "C:\\a\\"},
               {"/a/b/c", "", "/a/b/"},
               {" /a/b ", "", "/a/"},
               {"nome", "", ""},
               {"a/", "", ""},
               {"\\", "", ""}});
    // The last separator is dropped except at a root, where "/" and "C:\" must keep it to remain
    // folders.
    expectAll("CartellaDelFile", [](const QString& p, const QString&) { return CartellaDelFile(p); },
              {{"/a/b.txt", "", "/a"},
               {"/b.txt", "", "/"},
               {"C:\\x.txt", "", "C:\\"},
               {"C:\\d\\x.txt", "", "C:\\d"},
               {"a\\b/c", "", "a\\b"},
               {"x.txt", "", ""}});
    // The colon of a drive ends the folder part too, so "C:x.txt" gives "x.txt". Unlike
    // CartellaConBarra, a trailing separator is not skipped and leaves an empty name.
    expectAll("SoloNomeFile", [](const QString& p, const QString&) { return SoloNomeFile(p); },
              {{"/a/b.txt", "", "b.txt"},
               {"C:\\d\\x.txt", "", "x.txt"},
               {"C:x.txt", "", "x.txt"},
               {"x", "", "x"},
               {"a/", "", ""}});
    expectAll("NomeSenzaEstensione", [](const QString& p, const QString&) { return NomeSenzaEstensione(p); },
              {{"/x/y/Ordine.pdt", "", "Ordine"}, {"C:\\a\\b.c.d", "", "b.c"}, {"Lista", "", "Lista"}});
}

TEST_F(Paths, ExtensionPoint)
{
    // Positions count from 1, and 0 means no extension: in "Ordine.pdt" the point is the seventh
    // character. At most seven characters may follow the point. "nome." has position 5, so its
    // point is removed although the extension is empty.
    const struct {
        QString name;
        int position;
        QString withoutExtension, extension;
    } cases[] = {
        {"Ordine.pdt", 7, "Ordine", "pdt"},
        {"Archivio.1234567", 9, "Archivio", "1234567"},
        {"Archivio.12345678", 0, "Archivio.12345678", ""}, // eight characters after the point
        {"a.b.c", 4, "a.b", "c"},
        {"nome", 0, "nome", ""},
        {"", 0, "", ""},
        {"nome.", 5, "nome", ""},
        // A point in a folder name is not an extension point.
        {"/x/v1.2/Lista", 0, "/x/v1.2/Lista", ""},
        {"C:\\v.1\\Lista", 0, "C:\\v.1\\Lista", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The three functions must agree on each name, since they describe the same cut.
        EXPECT_EQ(PosizioneEstensione(c.name), c.position);
        EXPECT_EQ(TogliEstensione(c.name), c.withoutExtension);
        EXPECT_EQ(EstensioneFile(c.name), c.extension);
    }
}

TEST_F(Paths, ChangingExtensions)
{
    // Eight characters after the point are no extension, so "Archivio.12345678" gets a second one
    // appended instead of losing its number. A blank name stays empty and does not become ".pnl".
    expectAll("CambiaEstensione", CambiaEstensione,
              {{"Lista.pnl", "Lnl", "Lista.Lnl"},
               {"Lista", "pnl", "Lista.pnl"},
               {"Archivio.12345678", "pdt", "Archivio.12345678.pdt"},
               {"", "pnl", ""},
               {"  ", "pnl", ""},
               {"/x/v1.2/Lista", "pnl", "/x/v1.2/Lista.pnl"}});
    // An existing extension is left alone, and a point in a folder name does not count as one.
    expectAll("AggiungiEstensione", AggiungiEstensione,
              {{"Lista", "pnl", "Lista.pnl"},
               {"Lista.x", "pnl", "Lista.x"},
               {"", "pnl", ""},
               {"/home/mario.rossi/Lista", "pnl", "/home/mario.rossi/Lista.pnl"}});
    // No length limit applies here, unlike CambiaEstensione: "12345678" is replaced, giving
    // "Archivio.x".
    expectAll("ImpostaEstensione", ImpostaEstensione,
              {{"a.txt", "pdf", "a.pdf"},
               {"a", "pdf", "a.pdf"},
               {"a.b.c", "d", "a.b.d"},
               {"Archivio.12345678", "x", "Archivio.x"},
               {"/x.y/a", "pdf", "/x.y/a.pdf"}});
    // Here too the eight characters count as an extension. A point with nothing after it gives the
    // default.
    expectAll("EstensioneODefault", EstensioneODefault,
              {{"a.txt", "def", "txt"},
               {"Archivio.12345678", "def", "12345678"},
               {"a", "def", "def"},
               {"a.", "def", "def"},
               {"/x.y/a", "def", "def"}});
}

TEST_F(Paths, OnlyAllowedCharacters)
{
    // fromUtf8 decodes the bytes of the literal, so that '°' and 'à' arrive as single characters.
    // Both are dropped, as is the '/', while the space stays.
    EXPECT_EQ(SoloAmmessi(QString::fromUtf8("Ordine n°1/2024")), "Ordine n12024");
    EXPECT_EQ(SoloAmmessi(QString::fromUtf8("a_b-c!?.àZ")), "a_b-cZ");
    EXPECT_EQ(SoloAmmessi(""), "");
}

TEST_F(Paths, CreatingFolders)
{
    // Blank names are refused with a plain false, and no dialog is announced for them.
    EXPECT_FALSE(CreaCartella(""));
    EXPECT_FALSE(CreaCartella("   "));
    EXPECT_TRUE(CreaCartella(dati + "Sys"));

    // Archivi does not exist yet, so one call has to make both levels.
    EXPECT_TRUE(CreaCartella(dati + "Archivi\\Pdf"));
    EXPECT_TRUE(exists("Dati/Archivi/Pdf"));
    // An existing folder written in another case is used, not made again.
    EXPECT_TRUE(CreaCartella(dati + "ARCHIVI/Dxf"));
    EXPECT_TRUE(exists("Dati/Archivi/Dxf"));
    // Meaningful on a case-sensitive file system, where a second folder could appear beside
    // "Archivi".
    EXPECT_FALSE(exists("Dati/ARCHIVI"));
    // A relative name is made inside the data folder, not in the current directory.
    EXPECT_TRUE(CreaCartella("Nuova"));
    EXPECT_TRUE(exists("Dati/Nuova"));

    // A file stands where the parent folder would have to be, so the creation must fail.
    touch("Dati/occupato");
    dialogs.expectError("Nella creazione della directory: " + dati + "occupato/sotto");
    EXPECT_FALSE(CreaCartella(dati + "occupato/sotto"));
}

TEST_F(Paths, ExistenceFindsNamesInAnyCase)
{
    EXPECT_EQ(CartellaOAlternativa(".Archivi", "/b"), "/b");
    EXPECT_EQ(CartellaOAlternativa("", "/b"), "/b");
    QDir().mkpath(dati + "Archivi");
    // The folder is looked up in its expanded form, but returned exactly as it was passed, point
    // and case included.
    EXPECT_EQ(CartellaOAlternativa(".Archivi", "/b"), ".Archivi");
    EXPECT_EQ(CartellaOAlternativa(".ARCHIVI", "/b"), ".ARCHIVI");

    touch("Dati/Lista.pnl");
    const QString present = dati + "Lista.pnl", missing = dati + "Altra.pnl";
    EXPECT_EQ(FileOAlternativo(present, "b"), present);
    EXPECT_EQ(FileOAlternativo(dati + "LISTA.PNL", "b"), dati + "LISTA.PNL");
    EXPECT_EQ(FileOAlternativo(missing, "b"), "b");
    EXPECT_EQ(FileOAlternativo("Lista.pnl", "b"), "Lista.pnl"); // in the data folder
    // A true flag accepts the first name without requiring that the file exists.
    EXPECT_EQ(FileOAlternativoSe(true, missing, "b"), missing);
    EXPECT_EQ(FileOAlternativoSe(false, missing, "b"), "b");
    EXPECT_EQ(FileOAlternativoSe(false, present, "b"), present);
}

TEST_F(Paths, DeletingFiles)
{
    touch("Dati/Uno.txt");
    touch("Dati/Due.txt");
    touch("Dati/VisDebug.dat");
    CancellaFile(dati + "UNO.TXT");
    EXPECT_FALSE(exists("Dati/Uno.txt"));
    CancellaFile("Due.txt");
    EXPECT_FALSE(exists("Dati/Due.txt"));
    CancellaFile(dati + "Nessuno.txt"); // missing: nothing to do, nothing shown
    CancellaFile("");
    CancellaVisDebug();
    EXPECT_FALSE(exists("Dati/VisDebug.dat"));
    // The file is already gone, so a repeated call must pass quietly.
    CancellaVisDebug();
}

TEST_F(Paths, HelpFilesByLanguageAndPlace)
{
    touch("Altri/Help/Arg05.rtf");
    // The lower-case name differs from the "Arg05.rtf" asked for below, and the path returned has
    // the spelling found on disk.
    touch("Altri/help_en/arg05.rtf");
    // Languages 0 and 1 use the Help folder, 2 and 5 the Help_en one. A page not found under
    // "Altri" yields a path directly in the program folder, even though no such file exists there.
    const struct {
        int language;
        QString name, expected;
    } cases[] = {
        {0, "Arg05.rtf", home.path() + "Altri/Help/Arg05.rtf"},
        {1, "Arg05.rtf", home.path() + "Altri/Help/Arg05.rtf"},
        {2, "Arg05.rtf", home.path() + "Altri/help_en/arg05.rtf"},
        {5, "Arg12.rtf", home.path() + "Help_en/Arg12.rtf"},
        {1, "Arg12.rtf", home.path() + "Help/Arg12.rtf"},
    };
    for (const auto& c : cases) {
        LinguaCorrente = c.language;
        EXPECT_EQ(FileHelp(c.name), c.expected) << c.language << " " << c.name.toStdString();
    }
    LinguaCorrente = 1;
    // The number is padded to two digits, 5 becoming "05".
    EXPECT_EQ(FileArgomentoHelp("Arg", 5), home.path() + "Altri/Help/Arg05.rtf");
    EXPECT_EQ(FileArgomentoHelp("Arg", 12), home.path() + "Help/Arg12.rtf");
}

// The field-help pages of the parameter windows: numbers raised by a
// thousand in linear mode only for the controls whose help differs by mode.
TEST_F(Paths, FieldHelpNumbersAndFiles)
{
    ImpostaModoBarre(false);
    EXPECT_EQ(NumeroHelpCampo(31, true), 31);
    ImpostaModoBarre(true);
    // 31 + 1000 = 1031, because the flag marks a control whose help differs by mode.
    EXPECT_EQ(NumeroHelpCampo(31, true), 1031);
    EXPECT_EQ(NumeroHelpCampo(32, false), 32);
    // The negative number is passed through unchanged, since adding a thousand would turn it into
    // 999.
    EXPECT_EQ(NumeroHelpCampo(-1, true), -1);
    // TearDown restores the language but not this mode, so the test switches it off again itself.
    ImpostaModoBarre(false);
    EXPECT_TRUE(FileHelpCampo(2).endsWith("FormDatSys02.rtf"));
}

TEST_F(Paths, TheCurrentDirectoryStaysWhereItIs)
{
    const QString before = QDir::currentPath();
    // Relative names are resolved against the data folder by the helpers, so this call must leave
    // the process directory alone.
    VaiCartellaDati();
    EXPECT_EQ(QDir::currentPath(), before);
}

// A name with a drive, stored on the other platform, names nothing here:
// neither what the directory the program was started from holds under that
// name, nor anything made or written there.
TEST_F(Paths, DriveNamesNameNoFileOrFolderHere)
{
    test::LaunchDirectory launch;
    // What the names would reach taken relative to the launch directory.
    ASSERT_TRUE(QDir().mkpath("D:/Arch"));
    // Here "C:" is an ordinary directory name. It has to exist before the next line can write a
    // file into it.
    ASSERT_TRUE(QDir().mkpath("C:"));
    ASSERT_TRUE(writeTextFile(launch.path() + "C:/x.txt", {"x"}));
    // Looks at the disk through an absolute path, so the answer does not depend on the drive rule
    // being tested.
    const auto launchHolds = [&launch](const char* relative) { return QFileInfo::exists(launch.path() + relative); };

    // Covers both separators, another case, and a drive with no separator after it.
    for (const QString& folder : {"D:\\Arch", "D:/Arch", "d:\\arch", "D:Arch"}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(folderExists(folder));
        EXPECT_EQ(CartellaOAlternativa(folder, "/b"), "/b");
    }
    // The separators are normalised, but the case stays as given: the "D:/Arch" made above must
    // not be matched.
    EXPECT_EQ(findExistingPath("d:\\arch"), "d:/arch");
    EXPECT_FALSE(fileExists("C:\\x.txt"));
    EXPECT_EQ(FileOAlternativo("C:\\x.txt", "b"), "b");
    // Starts as true so that the check below proves the call set it to false. An empty list alone
    // could also mean an empty file.
    bool ok = true;
    EXPECT_TRUE(readTextLines("C:\\x.txt", &ok).isEmpty());
    EXPECT_FALSE(ok);
    CancellaFile("C:\\x.txt");
    EXPECT_TRUE(launchHolds("C:/x.txt"));
    // "D:/Arch" exists in the launch directory, so a write that took the name as relative would
    // succeed there.
    EXPECT_FALSE(writeTextFile("D:\\Arch\\y.txt", {"y"}));
    EXPECT_FALSE(appendTextLine("D:\\Arch\\y.txt", "y"));
    EXPECT_FALSE(launchHolds("D:/Arch/y.txt"));

    // Such a folder cannot be made: the failure is reported.
    for (const char* folder : {"D:\\Arch\\Img", "E:\\Nuova"}) {
        // The message keeps the '\' of the name as passed.
        dialogs.expectError(QStringLiteral("Nella creazione della directory: ") + folder);
        EXPECT_FALSE(CreaCartella(folder)) << folder;
    }
    EXPECT_FALSE(launchHolds("D:/Arch/Img"));
    // Nothing made "E:" beforehand, so its absence shows that not even the first level was
    // created.
    EXPECT_FALSE(launchHolds("E:"));
}

// Before the settings start-up has set the folders, relative names lie in the
// program folder, never in the directory the program was started from.
TEST_F(Paths, BeforeTheStartUpRelativeNamesLieInTheProgramFolder)
{
    test::LaunchDirectory launch;
    // Replaces what SetUp prepared with the default values, so FileSys below has no "Sys" part in
    // its result.
    Cartelle = rCartelle{};
    EXPECT_EQ(FileDati("a"), home.path() + "a");
    EXPECT_EQ(FileSys("a"), home.path() + "a");
    EXPECT_EQ(FileProgramma("a"), home.path() + "a");
    EXPECT_EQ(UnisciPercorso("", "a.txt"), home.path() + "a.txt");
    EXPECT_EQ(EspandiPercorso(".Archivi"), home.path() + "Archivi");
    EXPECT_EQ(CartellaArchivi(), home.path() + "Archivi");
    EXPECT_TRUE(CreaCartella("Nuova"));
    EXPECT_TRUE(exists("Nuova"));
    // Checked last, so it covers all the calls above, CreaCartella included.
    EXPECT_TRUE(launch.isEmpty());
}

// A plain TEST, because the fixture builds its TempHome with a data folder and SetUp would fill in
// the other folders.
TEST(PathsWithoutDataFolder, EverythingLiesInTheProgramFolder)
{
    test::TempHome home(false);
    EXPECT_EQ(FileDati("a"), home.path() + "a");
    EXPECT_EQ(EspandiPercorso(".Archivi"), home.path() + "Archivi");
    // The program folder takes the data folder's place in both directions, so a stored path
    // survives the round trip.
    EXPECT_EQ(PercorsoRelativo(home.path() + "Archivi"), ".Archivi");
}
