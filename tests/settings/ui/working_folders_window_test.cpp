// The working-folders dialog as a user drives it: the fields start from
// "DirLavoro.DAT", "Seleziona" and the default buttons fill them, "OK" with
// only the export folder changed asks for no reload and leaves that folder
// to the last-run state, and a confirmation after a start in the other mode
// keeps the mode in force and the file's own mode line.
#include "settings/ui/working_folders_window.h"

#include "foundation/folders.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

QStringList righe(const TempHome& home, const QString& file)
{
    return QString::fromLatin1(home.readBytes(file)).split(QStringLiteral("\r\n"));
}

struct Cartelle0 {
    rCartelle prima = Cartelle;
    bool modo = ModoBarre;
    ~Cartelle0()
    {
        Cartelle = prima;
        ImpostaModoBarre(modo);
    }
};

} // namespace

TEST(WorkingFoldersWindow, ChooserAndDefaultsFillTheFields)
{
    TempHome home;
    Cartelle0 ripristino;
    ASSERT_TRUE(QDir().mkpath(Cartelle.Dati + QStringLiteral("Archivi/Pdf")));
    ScriptedDialogs dialoghi;
    dialoghi.expectFolder(home.path() + QStringLiteral("Scelta"));
    dialoghi.expectFolder(QString());
    whenOpen<TFormDirLav>([&](TFormDirLav& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cartella di Lavoro"));
        EXPECT_EQ(w.Edit_DirServer->text(), QStringLiteral(".Archivi"));
        EXPECT_EQ(w.Edit_Exp->placeholderText(), QStringLiteral("Cartella corrente"));
        if (const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS"); !cartella.isEmpty())
            w.grab().save(cartella + QStringLiteral("/working_folders.png"));
        w.Seleziona[2]->click();
        EXPECT_EQ(w.Edit_Dxf->text(), home.path() + QStringLiteral("Scelta/"));
        w.Seleziona[2]->click(); // cancelled
        EXPECT_EQ(w.Edit_Dxf->text(), home.path() + QStringLiteral("Scelta/"));
        w.Predefinita[1]->click();
        EXPECT_EQ(QDir::fromNativeSeparators(w.Edit_DirPdf->text()), QStringLiteral(".Archivi/Pdf"));
        w.Predefinita[2]->click(); // no "Dxf" subfolder: the archive folder
        EXPECT_EQ(w.Edit_Dxf->text(), QStringLiteral(".Archivi"));
        w.Edit_DirServer->setText(QStringLiteral("/altrove"));
        w.Predefinita[0]->click();
        EXPECT_EQ(w.Edit_DirServer->text(), QStringLiteral(".Archivi"));
        w.BitBtn_Annulla->click();
    });
    EXPECT_FALSE(FinestraCartelleLavoro());
    EXPECT_EQ(Cartelle.Dxf, QStringLiteral(".Archivi\\Dxf"));
    EXPECT_TRUE(dialoghi.shown().join(u'\n').contains(QStringLiteral("Cartella dove esportare i disegni in DXF")));
}

// The stored folders keep their backslashes; the fields show "/" and give
// the stored text back for a folder left as shown.
TEST(WorkingFoldersWindow, FoldersAreShownWithSlashesAndStoredAsTheFileHadThem)
{
    TempHome home;
    Cartelle0 ripristino;
    CaricaDirLavoro();
    ASSERT_EQ(Cartelle.Pdf, QStringLiteral(".Archivi\\Pdf"));
    whenOpen<TFormDirLav>([](TFormDirLav& w) {
        EXPECT_EQ(w.Edit_DirPdf->text(), QStringLiteral(".Archivi/Pdf"));
        EXPECT_EQ(w.Edit_Dxf->text(), QStringLiteral(".Archivi/Dxf"));
        EXPECT_EQ(w.Edit_Exp->text(), QStringLiteral(".Archivi/Export"));
        w.Edit_Dxf->setText(QStringLiteral(".Archivi/Disegni"));
        w.BitBtn_OK->click();
    });
    EXPECT_TRUE(FinestraCartelleLavoro());
    const QStringList dopo = righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT"));
    EXPECT_EQ(dopo[3], QStringLiteral(".Archivi\\Pdf"));
    EXPECT_EQ(dopo[6], QStringLiteral(".Archivi/Disegni"));
}

TEST(WorkingFoldersWindow, ExportOnlyGivesFalseAndReachesTheLastRunState)
{
    TempHome home;
    Cartelle0 ripristino;
    whenOpen<TFormDirLav>([](TFormDirLav& w) {
        w.Edit_Exp->setText(QStringLiteral(".Esportati"));
        w.BitBtn_OK->click();
    });
    EXPECT_FALSE(FinestraCartelleLavoro());
    ASSERT_TRUE(SalvaUltimo());
    EXPECT_EQ(righe(home, QStringLiteral("Dati/Sys/TgUltima.dat"))[36], QStringLiteral(".Esportati"));
}

TEST(WorkingFoldersWindow, OkAfterAStartInTheOtherModeKeepsBothModes)
{
    TempHome home;
    Cartelle0 ripristino;
    // The file says linear; the automatic start runs rectangular.
    ImpostaModoBarre(true);
    ASSERT_TRUE(SalvaDirLavoro(true));
    const QString modoFile = righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT"))[2];
    ImpostaModoBarre(false);
    whenOpen<TFormDirLav>([](TFormDirLav& w) {
        w.Edit_DirServer->setText(QStringLiteral(".Nuovo"));
        w.BitBtn_OK->click();
    });
    EXPECT_TRUE(FinestraCartelleLavoro());
    EXPECT_FALSE(ModoBarre);
    const QStringList dopo = righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT"));
    EXPECT_EQ(dopo[2], modoFile);
    EXPECT_EQ(dopo[0], QStringLiteral(".Nuovo"));
}

} // namespace bralvo::test
