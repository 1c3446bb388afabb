// The working-folders rules: which confirmations make the main window reload,
// the defaults of the fields against the folders present on disk, and what
// "OK" stores (lines 1, 4 and 7 of "DirLavoro.DAT" at once, the export
// folder at close), including the photo and history folders that follow the
// archive folder and a settings file that cannot be written.
#include "working_folders.h"

#include "folders.h"
#include "paths.h"
#include "scripted_dialogs.h"
#include "settings_files.h"
#include "settings_startup.h"
#include "temp_home.h"
#include "text_file.h"

#include <QDir>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

QStringList righe(const TempHome& home, const QString& file)
{
    return QString::fromLatin1(home.readBytes(file)).split(QStringLiteral("\r\n"));
}

} // namespace

TEST(WorkingFolders, OnlyArchivePdfOrDxfTextChangesCount)
{
    const rCampiCartelle prima{".Archivi", ".Archivi\\Pdf", ".Archivi\\Dxf", ".Archivi\\Export"};
    struct Caso {
        const char* nome;
        rCampiCartelle dopo;
        bool cambiate;
    };
    const Caso casi[] = {
        {"nothing", prima, false},
        {"export only", {".Archivi", ".Archivi\\Pdf", ".Archivi\\Dxf", "/tmp/altrove"}, false},
        {"trailing separator", {".Archivi\\", ".Archivi\\Pdf", ".Archivi\\Dxf", ".Archivi\\Export"}, true},
        {"pdf", {".Archivi", ".Pdf", ".Archivi\\Dxf", ".Archivi\\Export"}, true},
        {"dxf", {".Archivi", ".Archivi\\Pdf", "", ".Archivi\\Export"}, true},
        {"case", {".archivi", ".Archivi\\Pdf", ".Archivi\\Dxf", ".Archivi\\Export"}, true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(CartelleCambiate(prima, k.dopo), k.cambiate) << k.nome;
}

TEST(WorkingFolders, ShownFoldersUseSlashesAndUntouchedOnesKeepTheirStoredSpelling)
{
    struct Caso {
        const char* memorizzata;
        const char* mostrata;
        const char* digitata;
        const char* daMemorizzare;
    };
    const Caso casi[] = {
        {".Archivi\\Pdf", ".Archivi/Pdf", ".Archivi/Pdf", ".Archivi\\Pdf"},
        {".Archivi\\Pdf", ".Archivi/Pdf", ".Archivi/Stampe", ".Archivi/Stampe"},
        {"/home/u/Archivi", "/home/u/Archivi", "/home/u/Archivi", "/home/u/Archivi"},
        {"", "", ".Archivi\\Dxf", ".Archivi\\Dxf"},
    };
    for (const Caso& k : casi) {
        EXPECT_EQ(CartellaMostrata(k.memorizzata), k.mostrata) << k.memorizzata;
        EXPECT_EQ(CartellaDaMemorizzare(k.digitata, k.memorizzata), k.daMemorizzare) << k.digitata;
    }
}

TEST(WorkingFolders, DefaultsFollowTheSubfoldersPresent)
{
    TempHome home;
    const QString dati = Cartelle.Dati;
    ASSERT_TRUE(QDir().mkpath(dati + QStringLiteral("Archivi/Dxf")));
    QTemporaryDir fuori;
    ASSERT_TRUE(QDir().mkpath(fuori.path() + QStringLiteral("/Export")));
    const QString esterno = fuori.path();
    struct Caso {
        const char* nome;
        QString archivio, sotto, atteso;
    };
    const Caso casi[] = {
        {"pdf missing: the archive text", ".Archivi", "Pdf", ".Archivi"},
        {"dxf present: relative to the data folder", ".Archivi", "Dxf", ".Archivi/Dxf"},
        {"outside the data folder, missing", esterno, "Pdf", esterno},
        {"outside the data folder, present", esterno, "Export", esterno + "/Export"},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(QDir::fromNativeSeparators(CartellaPredefinita(k.archivio, k.sotto)), k.atteso) << k.nome;
    EXPECT_EQ(ArchivioPredefinito(), QStringLiteral(".Archivi"));
}

TEST(WorkingFolders, ConfirmStoresFoldersAndMovesPhotosAndHistory)
{
    TempHome home;
    CaricaDirLavoro();
    ASSERT_TRUE(SalvaDirLavoro());
    const QStringList prima = righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT"));
    const QString esportaPrima = Cartelle.Export;

    rCampiCartelle campi = CampiCartelle();
    campi.Export = QStringLiteral(".AltroExport");
    EXPECT_FALSE(ConfermaCartelle(campi));
    EXPECT_EQ(Cartelle.Export, QStringLiteral(".AltroExport"));
    EXPECT_EQ(righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT")), prima);

    campi.Archivi = QStringLiteral(".Nuovo");
    campi.Pdf = QStringLiteral(".Nuovo\\Pdf");
    campi.Dxf = QStringLiteral(".Nuovo\\Dxf");
    EXPECT_TRUE(ConfermaCartelle(campi));
    const QStringList dopo = righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT"));
    ASSERT_EQ(dopo.size(), prima.size());
    for (int i = 0; i < dopo.size(); ++i) {
        if (i == 0 || i == 3 || i == 6)
            continue;
        EXPECT_EQ(dopo[i], prima[i]) << "line " << i + 1;
    }
    EXPECT_EQ(dopo[0], QStringLiteral(".Nuovo"));
    EXPECT_EQ(dopo[3], QStringLiteral(".Nuovo\\Pdf"));
    EXPECT_EQ(dopo[6], QStringLiteral(".Nuovo\\Dxf"));
    // History copies and photos follow the new archive folder at once.
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("Dati/Nuovo/Storico")).exists());
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("Dati/Nuovo/Img")).exists());
    EXPECT_TRUE(QDir::fromNativeSeparators(FileStorico(QStringLiteral("a.pdt"))).endsWith("Dati/Nuovo/Storico/a.pdt"));
    EXPECT_TRUE(QDir::fromNativeSeparators(FileImmagini(QStringLiteral("a.jpg"))).endsWith("Dati/Nuovo/Img/a.jpg"));
    Cartelle.Export = esportaPrima;
}

TEST(WorkingFolders, UnwritableFileIsReportedAndTheFoldersStayInForce)
{
    TempHome home;
    CaricaDirLavoro();
    // A folder in the file's place: refused even to root.
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("Dati/Sys/DirLavoro.DAT")));
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("DirLavoro.DAT"));
    rCampiCartelle campi = CampiCartelle();
    campi.Archivi = QStringLiteral(".Nuovo");
    EXPECT_TRUE(ConfermaCartelle(campi));
    EXPECT_EQ(Cartelle.Archivi, QStringLiteral(".Nuovo"));
}

} // namespace bralvo::test
