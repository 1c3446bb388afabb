// The settings start-up and shut-down: the folder layout in a temporary
// program folder with and without "Dati", a whole start (also "AUTOIMPORT"
// asking for the other mode), the shut-down, and the file copy and empty-file
// creation, including a copy of a file onto itself under another spelling.
#include "foundation/settings_startup.h"

#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

namespace bralvo {
namespace {

// Every program-wide value the start-up sets, saved and restored around each
// test; the program folder is made by each test, with or without "Dati".
class StartupTest : public ::testing::Test {
protected:
    // Program-wide values saved and restored; each error box shows.
    test::ProgramStateGuard guard;
    void TearDown() override
    {
        home.reset();
    }

    void makeHome(bool withDati)
    {
        home.emplace(withDati);
        LinguaCorrente = 1;
        ImpostaModoBarre(false);
    }
    QString file(const QString& relative) const { return home->path() + relative; }
    bool isDir(const QString& relative) const { return QDir(file(relative)).exists(); }
    void writeLines(const QString& relative, const QStringList& lines) const
    {
        ASSERT_TRUE(writeTextFile(file(relative), lines));
    }
    void writeBytes(const QString& relative, const QByteArray& b) const { home->writeBytes(relative, b); }
    QByteArray readBytes(const QString& relative) const { return home->readBytes(relative); }

    // The settings files of an installation that works in linear mode with
    // the additional information shown; the two parameter files differ in
    // line 12.
    void writeInstallation()
    {
        writeLines("Dati/Sys/Lingua.dat", {"1"});
        writeLines("Dati/Sys/DatiUtente.dat", {"Falegnameria Rossi"});
        QStringList dir(37);
        dir[0] = QStringLiteral(".Archivi");
        dir[2] = QStringLiteral("S");
        dir[14] = QStringLiteral("S");
        writeLines("Dati/Sys/DirLavoro.DAT", dir);
        ParametriPredefiniti();
        Parametri.CaratteriRiferimento = 21;
        ASSERT_TRUE(SalvaParametri(file("Dati/Sys/Tg_Sys.dat")));
        Parametri.CaratteriRiferimento = 22;
        ASSERT_TRUE(SalvaParametri(file("Dati/Sys/Tg_SysL.dat")));
        QStringList ultimo(131);
        ultimo[0] = QStringLiteral("4");
        ultimo[42] = QStringLiteral("Telaio.Ldt");
        writeLines("Dati/Sys/TgUltima.dat", ultimo);
        Parametri = rParametriProgramma{};
    }

    std::optional<test::TempHome> home;
    test::ScriptedDialogs dialogs;
};

using FolderLayoutTest = StartupTest;
using CopiaFileTest = StartupTest;

// ---- Folder layout ----

// With "Dati", the system, other and temporary folders are made when missing;
// the stored folders go back to their defaults; the photo and history folders
// are made inside the archive folder.
TEST_F(FolderLayoutTest, WithDataFolderMissingFoldersAreCreated)
{
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        makeHome(complete);
        if (!complete) {
            ASSERT_TRUE(QDir(home->path()).mkdir("Dati"));
        }
        Cartelle.Archivi = Cartelle.Pdf = Cartelle.Dxf = Cartelle.Export = QStringLiteral("x");
        ImpostaCartelle();
        EXPECT_EQ(Cartelle.Programma, home->path());
        EXPECT_EQ(Cartelle.Dati, file("Dati/"));
        EXPECT_EQ(Cartelle.Sys, file("Dati/Sys/"));
        EXPECT_EQ(Cartelle.Altri, file("Altri/"));
        EXPECT_EQ(Cartelle.Tmp, file("Altri/Tmp/"));
        for (const char* d : {"Dati/Sys", "Altri", "Altri/Tmp", "Dati/Archivi/Img", "Dati/Archivi/Storico"})
            EXPECT_TRUE(isDir(d)) << d;
        EXPECT_EQ(Cartelle.Archivi, ".Archivi");
        EXPECT_EQ(Cartelle.Pdf, ".Archivi\\Pdf");
        EXPECT_EQ(Cartelle.Dxf, ".Archivi\\Dxf");
        EXPECT_EQ(Cartelle.Export, ".Archivi\\Export");
        EXPECT_EQ(Cartelle.Img, file("Dati/Archivi/Img"));
        EXPECT_EQ(Cartelle.Storico, file("Dati/Archivi/Storico"));
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
}

// Without "Dati" the four data folders are the program folder and none of
// them is made; the archive folder lies in the program folder.
TEST_F(FolderLayoutTest, WithoutDataFolderEverythingIsTheProgramFolder)
{
    makeHome(false);
    ImpostaCartelle();
    for (const QString& f : {Cartelle.Dati, Cartelle.Sys, Cartelle.Altri, Cartelle.Tmp})
        EXPECT_EQ(f, home->path());
    for (const char* d : {"Dati", "Sys", "Altri", "Tmp", "Dati/Sys", "Altri/Tmp"})
        EXPECT_FALSE(isDir(d)) << d;
    EXPECT_EQ(Cartelle.Img, file("Archivi/Img"));

    // The settings files are read from and written to the program folder.
    writeLines("DirLavoro.DAT", {".Archivi", "N", "S"});
    CaricaDirLavoro(true);
    EXPECT_TRUE(ModoBarre);
    ASSERT_TRUE(SalvaDirLavoro());
    EXPECT_EQ(readTextLines(file("DirLavoro.DAT")).size(), 37);
}

// A folder that cannot be made is reported and the start-up goes on.
TEST_F(FolderLayoutTest, FolderThatCannotBeCreatedIsReported)
{
    makeHome(false);
    ASSERT_TRUE(QDir(home->path()).mkdir("Dati"));
    writeBytes("Altri", "a file where a folder should be");
    dialogs.expectError("Nella creazione della directory: ").expectError("Nella creazione della directory: ");
    ImpostaCartelle();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(isDir("Dati/Sys"));
    EXPECT_TRUE(isDir("Dati/Archivi/Storico"));
}

// The photo and history folders follow the archive folder; without `crea`
// nothing is made; a blank archive folder is the data folder.
TEST_F(FolderLayoutTest, ArchiveSubfolders)
{
    makeHome(true);
    Cartelle.Archivi = file("Lavori");
    CartelleArchivio(false);
    EXPECT_EQ(Cartelle.Img, file("Lavori/Img"));
    EXPECT_EQ(Cartelle.Storico, file("Lavori/Storico"));
    EXPECT_FALSE(isDir("Lavori"));

    Cartelle.Archivi.clear();
    CartelleArchivio(true);
    EXPECT_EQ(Cartelle.Img, file("Dati/Img"));
    EXPECT_TRUE(isDir("Dati/Img"));
    EXPECT_TRUE(isDir("Dati/Storico"));
}

// ---- Start-up and shut-down ----

TEST_F(StartupTest, StartReadsEverySettingInOrder)
{
    makeHome(true);
    writeInstallation();
    writeLines("Dati/AutoImport.dat", {"", "N", "P.pnl", "O.ord"});
    InizializzaProgramma(QStringLiteral("Commessa.Lrd"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(LinguaCorrente, 1);
    EXPECT_EQ(DatiUtente[0], "Falegnameria Rossi");
    EXPECT_TRUE(ModoBarre);
    EXPECT_FALSE(AutoImportAttivo);
    EXPECT_TRUE(QFile::exists(file("Dati/AutoImport.dat"))) << "read only with AUTOIMPORT";
    EXPECT_EQ(ParoleArticolo.Singolare, "Profilo");
    EXPECT_EQ(ColonneGriglie.NumColRis, 12); // linear, with the additional information
    EXPECT_EQ(Parametri.CaratteriRiferimento, 22);
    EXPECT_EQ(Ultimo.InterlineaReport, 4);
    EXPECT_EQ(FileCorrente(), "Telaio.Ldt");
    EXPECT_TRUE(isDir("Dati/Archivi/Img"));
}

// "AUTOIMPORT" (any case) asking for the other mode: the start runs in that
// mode with its words, layouts and parameters; "DirLavoro.DAT" keeps its own
// mode, so a second start without the file is back in it.
TEST_F(StartupTest, AutoImportStartRunsInTheModeItAsksFor)
{
    makeHome(true);
    writeInstallation();
    writeLines("Dati/AutoImport.dat", {"", "N", "P.pnl", "O.ord"});
    const QByteArray dirLavoro = readBytes("Dati/Sys/DirLavoro.DAT");

    InizializzaProgramma(QStringLiteral("autoImport"));
    EXPECT_TRUE(AutoImportAttivo);
    EXPECT_TRUE(ModoPannelli);
    EXPECT_EQ(PaginaSceltaModo, 1);
    EXPECT_EQ(ParoleArticolo.Singolare, "Pannello");
    EXPECT_EQ(ColonneGriglie.NumColPan, rColonneGriglie{}.NumColPan);
    EXPECT_EQ(Parametri.CaratteriRiferimento, 21);
    EXPECT_EQ(FilePannelliAvvio, file("Dati/P.pnl"));
    EXPECT_EQ(FileOrdineAvvio, file("Dati/O.ord"));
    EXPECT_FALSE(QFile::exists(file("Dati/AutoImport.dat")));
    EXPECT_EQ(readBytes("Dati/Sys/DirLavoro.DAT"), dirLavoro);

    InizializzaProgramma(QStringLiteral("AUTOIMPORT"));
    EXPECT_TRUE(AutoImportAttivo);
    EXPECT_TRUE(ModoBarre);
    EXPECT_TRUE(FilePannelliAvvio.isEmpty());
    EXPECT_TRUE(FileOrdineAvvio.isEmpty());
    EXPECT_EQ(Parametri.CaratteriRiferimento, 22);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Working folders brought from the other platform, on drives: nothing is made
// in the directory the program was started from; the photo and history
// folders cannot be made, and the folders count as missing, so the user is
// asked whether to go on.
TEST_F(StartupTest, WorkingFoldersOnADriveAreMissingFolders)
{
    makeHome(true);
    writeInstallation();
    QStringList dir = readTextLines(file("Dati/Sys/DirLavoro.DAT"));
    dir[0] = QStringLiteral("D:\\Arch");
    dir[3] = QStringLiteral("D:\\Arch\\Pdf");
    dir[6] = QStringLiteral("D:\\Arch\\Dxf");
    writeLines("Dati/Sys/DirLavoro.DAT", dir);
    test::LaunchDirectory launch;
    dialogs.expectError("Nella creazione della directory: D:").expectError("Nella creazione della directory: D:");
    InizializzaProgramma(QString());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(launch.isEmpty());
    EXPECT_EQ(Cartelle.Archivi, "D:\\Arch");

    dialogs.expectQuestion("Cartella di lavoro non trovata [D:\\Arch] Continuo", 2);
    EXPECT_FALSE(CartellePresenti());
    dialogs.expectQuestion("[D:\\Arch] Continuo", 1)
        .expectQuestion("[D:\\Arch\\Pdf] Continuo", 1)
        .expectQuestion("[D:\\Arch\\Dxf] Continuo", 1);
    EXPECT_TRUE(CartellePresenti()); // the export folder of this installation is blank
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(launch.isEmpty());
}

// The very first start: no settings at all; the language is asked for and
// every setting is its default.
TEST_F(StartupTest, FirstStartWithoutSettings)
{
    makeHome(false);
    ASSERT_TRUE(QDir(home->path()).mkdir("Dati"));
    LinguaCorrente = -1;
    ImpostaModoBarre(true);
    dialogs.expectLanguage(2);
    InizializzaProgramma(QString());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(LinguaCorrente, 2);
    EXPECT_TRUE(ModoPannelli);
    EXPECT_EQ(Parametri.CaratteriRiferimento, 12);
    EXPECT_EQ(Ultimo.FilePannelli, "Esempio.pdt");
    EXPECT_EQ(Ultimo.ColonneSlot3Pannelli, "YYYYY");
    EXPECT_TRUE(isDir("Dati/Sys"));
    EXPECT_TRUE(isDir("Altri/Tmp"));
}

// The shut-down writes the last-run state only, then frees the wait window.
TEST_F(StartupTest, ShutDownWritesTheLastRunStateOnly)
{
    makeHome(true);
    writeInstallation();
    InizializzaProgramma(QString());
    const QByteArray dirLavoro = readBytes("Dati/Sys/DirLavoro.DAT");
    const QByteArray parametri = readBytes("Dati/Sys/Tg_SysL.dat");
    Parametri.Spessore = 77;
    DirLavoro.SalvaAllUscita = true;
    Ultimo.UltimoUtente = QStringLiteral("Anna");
    ImpostaFileCorrente(QStringLiteral("Nuovo.Ldt"));
    int freed = 0;
    LiberaAttesaChiusura = [&] { ++freed; };

    ChiudiProgramma();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(readBytes("Dati/Sys/DirLavoro.DAT"), dirLavoro);
    EXPECT_EQ(readBytes("Dati/Sys/Tg_SysL.dat"), parametri);
    const QStringList lines = readTextLines(file("Dati/Sys/TgUltima.dat"));
    ASSERT_EQ(lines.size(), 134);
    EXPECT_EQ(lines[38], "Anna");
    EXPECT_EQ(lines[42], "Nuovo.Ldt");
}

// ---- CopiaFile and CreaFileVuoto ----

// A file copied onto itself under another spelling is refused, silently,
// and stays whole.
TEST_F(CopiaFileTest, OntoItselfUnderAnotherSpellingLeavesTheFileWhole)
{
    makeHome(true);
    const QByteArray content = "contenuto originale\r\n";
    writeBytes("Dati/a.txt", content);
    ASSERT_TRUE(QFile::link(file("Dati/a.txt"), file("Dati/collegamento.txt")));
    const QString source = file("Dati/a.txt");
    const QString spellings[] = {
        source,
        file("DATI/A.TXT"),
        "  " + source + " ",
        file("Dati/../Dati/./a.txt"),
        home->path() + "Dati\\a.txt",
        QStringLiteral("a.txt"), // relative names are in the data folder
        file("Dati/collegamento.txt"),
    };
    for (const QString& destination : spellings) {
        SCOPED_TRACE(destination.toStdString());
        EXPECT_FALSE(CopiaFile(source, destination));
        EXPECT_FALSE(CopiaFile(destination, source));
        EXPECT_EQ(readBytes("Dati/a.txt"), content);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The copy is exact whatever the size (whole blocks and a remainder), and
// replaces a longer destination entirely.
TEST_F(CopiaFileTest, CopyIsExact)
{
    makeHome(true);
    for (const int size : {0, 6, 512, 1030}) {
        SCOPED_TRACE(size);
        QByteArray bytes;
        for (int i = 0; i < size; ++i)
            bytes += char(i * 7 % 256);
        writeBytes("Dati/sorgente.bin", bytes);
        writeBytes("Dati/copia.bin", QByteArray(2000, 'x'));
        EXPECT_TRUE(CopiaFile(file("Dati/sorgente.bin"), file("Dati/copia.bin")));
        EXPECT_EQ(readBytes("Dati/copia.bin"), bytes);
    }
    EXPECT_TRUE(CopiaFile(QStringLiteral("sorgente.bin"), QStringLiteral("nuova.bin")));
    EXPECT_EQ(readBytes("Dati/nuova.bin"), readBytes("Dati/sorgente.bin"));
}

TEST_F(CopiaFileTest, FailuresAreReportedAndReturnFalse)
{
    makeHome(true);
    writeBytes("Dati/a.txt", "abc");
    // A missing source is no error to report.
    EXPECT_FALSE(CopiaFile(file("Dati/manca.txt"), file("Dati/b.txt")));
    EXPECT_FALSE(QFile::exists(file("Dati/b.txt")));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    const QString nowhere = file("Manca/b.txt");
    dialogs.expectError("Nella copia sul file: " + nowhere);
    EXPECT_FALSE(CopiaFile(file("Dati/a.txt"), nowhere));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_FALSE(QFile::exists(nowhere));

    // A drive is nowhere here, even where the launch directory holds a "D:".
    test::LaunchDirectory launch;
    ASSERT_TRUE(QDir().mkdir("D:"));
    dialogs.expectError("Nella copia sul file: D:\\b.txt");
    EXPECT_FALSE(CopiaFile(file("Dati/a.txt"), "D:\\b.txt"));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(QDir(launch.path() + "D:").isEmpty());
}

TEST_F(CopiaFileTest, UnreadableSourceIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "an unreadable file cannot be made as root";
    makeHome(true);
    writeBytes("Dati/a.txt", "abc");
    QFile::setPermissions(file("Dati/a.txt"), QFileDevice::WriteOwner);
    dialogs.expectError("Nell'apertura del file: " + file("Dati/a.txt"));
    EXPECT_FALSE(CopiaFile(file("Dati/a.txt"), file("Dati/c.txt")));
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(StartupTest, CreaFileVuotoCreatesOrEmptiesSilently)
{
    makeHome(true);
    writeBytes("Dati/pieno.txt", "dati");
    const std::pair<QString, const char*> cases[] = {
        {file("Dati/pieno.txt"), "Dati/pieno.txt"},
        {file("Dati/nuovo.txt"), "Dati/nuovo.txt"},
        {QStringLiteral("relativo.txt"), "Dati/relativo.txt"},
    };
    for (const auto& [name, relative] : cases) {
        SCOPED_TRACE(relative);
        CreaFileVuoto(name);
        EXPECT_TRUE(QFile::exists(file(relative)));
        EXPECT_EQ(QFileInfo(file(relative)).size(), 0);
    }
    CreaFileVuoto(file("Manca/x.txt"));
    EXPECT_FALSE(QFile::exists(file("Manca/x.txt")));
    test::LaunchDirectory launch;
    ASSERT_TRUE(QDir().mkdir("D:"));
    CreaFileVuoto("D:\\x.txt");
    EXPECT_TRUE(QDir(launch.path() + "D:").isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
} // namespace bralvo
