// The photo commands of the materials window, answered by a scripted dialog
// service: insert, paste, copy, zoom and delete, and the photo following the
// current row.
#include "materials/ui/photo_commands.h"

#include "materials/item_photos.h"
#include "materials/ui/photo_frame.h"
#include "materials/ui/photo_viewer.h"
#include "tests/materials/photo_fixture.h"
#include "widget_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace bralvo {
namespace {

// Each test drives one visible panel and checks three results: the files on disk, what FrameVsFt1
// shows and which commands are enabled. Answers are queued in dialoghi before the command that
// opens the dialog, because the command needs them while it runs.
class ComandiFotoTest : public test::FotoTest {
protected:
    ComandiFotoTest()
    {
        // Cleared here and again in the destructor, so that no test starts from a folder
        // remembered by another one.
        CartellaUltimaFoto.clear();
        pannello.resize(300, 250);
        // The panel has to be visible: SeguiRigaCorrente looks up no photo while it is hidden, as
        // the last test shows.
        pannello.show();
        scelta = m_home.path() + QStringLiteral("Scelte/legno.jpg");
        // At 1000 x 250 the picture is four times as wide as high and far wider than the 300 pixel
        // panel, so showing it means shrinking it. The bytes are kept to compare with the stored
        // file.
        datiScelta = scriviJpeg(scelta, {1000, 250}, Qt::darkYellow);
    }
    ~ComandiFotoTest() override { CartellaUltimaFoto.clear(); }

    // Returns the state of the delete button and expects the zoom button, the copy button and
    // Cancella1 to agree with it. A mismatch is recorded as a failure, but the test goes on.
    bool comandiAttivi() const
    {
        const bool b = pannello.BitBtn_Cancella->isEnabled();
        EXPECT_EQ(pannello.BitBtn_Zoom->isEnabled(), b);
        EXPECT_EQ(pannello.BitBtn_Copia->isEnabled(), b);
        EXPECT_EQ(pannello.Cancella1->isEnabled(), b);
        return b;
    }
    // The photos in the photo folder.
    QStringList fotoSalvate() const
    {
        // Gives bare file names, without the folder. The JPEG written while pasting does not
        // appear here: the blank code test expects an empty list although that file exists.
        return QDir(Cartelle.Img).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    }

    PannelloFoto pannello;
    QString scelta;
    QByteArray datiScelta;
};

TEST_F(ComandiFotoTest, InsertStoresTheChosenPictureAsTheCodesPhoto)
{
    dialoghi.expectOpenFile(scelta);
    // The outer blanks are dropped and the inner one stays. The slash and the asterisk do not
    // reach the file name, so this code is stored as "AB12 X.jpg", as the end of the test checks.
    pannello.Inserisci(QStringLiteral("  AB/12 X*  "));
    const QString photo = findExistingPath(FileFotoArticolo(QStringLiteral("AB/12 X*")));
    ASSERT_TRUE(fileExists(photo));
    EXPECT_EQ(leggi(photo), datiScelta); // stored as read, not compressed again
    EXPECT_TRUE(pannello.FrameVsFt1->FotoVisibile());
    // Wider than the panel: fitted to its width less 4, centred.
    const int larghezza = pannello.FrameVsFt1->Panel_Foto->width() - 4;
    // Makes sure that the picture really had to shrink; otherwise the geometry below would prove
    // nothing about fitting.
    ASSERT_LT(larghezza, 1000);
    // The left edge is 2, half of the 4 pixels held back, and the height is a quarter of the width
    // because the picture is 4:1. A width of 296, for example, would give a height of 74.
    EXPECT_EQ(pannello.FrameVsFt1->Image_Foto->geometry(),
              QRect(2, (pannello.FrameVsFt1->Panel_Foto->height() - larghezza / 4) / 2, larghezza, larghezza / 4));
    EXPECT_TRUE(comandiAttivi());
    // Fatal on purpose: reading entry 0 of an empty list would be undefined.
    ASSERT_EQ(dialoghi.shown().size(), 1);
    EXPECT_TRUE(dialoghi.shown()[0].contains(QStringLiteral("*.jpg *.jpeg"))) << dialoghi.shown()[0].toStdString();

    // The next dialog starts where the last picture was chosen.
    dialoghi.expectOpenFile(QString());
    // The empty file name is the scripted form of a cancelled dialog.
    pannello.Inserisci(QStringLiteral("M2"));
    ASSERT_EQ(dialoghi.shown().size(), 2);
    EXPECT_TRUE(dialoghi.shown()[1].contains(QDir::toNativeSeparators(m_home.path() + QStringLiteral("Scelte"))))
        << dialoghi.shown()[1].toStdString();
    EXPECT_EQ(fotoSalvate(), QStringList{QStringLiteral("AB12 X.jpg")}); // cancelled: nothing more
}

TEST_F(ComandiFotoTest, InsertWithTheBoxUncheckedStillStoresTheChosenPicture)
{
    // A picture loaded with the box unchecked is not kept by the frame, so storing must not depend
    // on what is displayed.
    pannello.FrameVsFt1->CheckBox_VisFoto->setChecked(false);
    dialoghi.expectOpenFile(scelta);
    pannello.Inserisci(QStringLiteral("M1"));
    EXPECT_EQ(leggi(findExistingPath(FileFotoArticolo(QStringLiteral("M1")))), datiScelta);
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());
}

TEST_F(ComandiFotoTest, InsertOfAFileThatIsNoPictureStoresNothing)
{
    // The old photo is 50 x 50, so that both its bytes and its size show whether it survived the
    // refused file.
    const QByteArray vecchia = scriviJpeg(FileFotoArticolo(QStringLiteral("M1")), {50, 50}, Qt::blue);
    pannello.SeguiRigaCorrente(QStringLiteral("M1"));
    const QString testo = m_home.path() + QStringLiteral("Scelte/testo.jpg");
    scriviBytes(testo, "not a picture");
    dialoghi.expectOpenFile(testo).expectNotice("Il file scelto non contiene un'immagine valida: ");
    pannello.Inserisci(QStringLiteral("M1"));
    EXPECT_EQ(leggi(findExistingPath(FileFotoArticolo(QStringLiteral("M1")))), vecchia);
    // The code keeps showing its photo.
    EXPECT_TRUE(pannello.FrameVsFt1->FotoVisibile());
    EXPECT_EQ(pannello.FrameVsFt1->Immagine().size(), QSize(50, 50));
}

TEST_F(ComandiFotoTest, BlankCodeWritesNothing)
{
    dialoghi.expectOpenFile(scelta);
    // A valid picture is offered, so the blank code alone is what keeps it from being stored.
    pannello.Inserisci(QStringLiteral("   "));
    EXPECT_TRUE(fotoSalvate().isEmpty());
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());
    EXPECT_FALSE(comandiAttivi());

    // Pasting with a blank code: the pasted picture passes through its two
    // files, but is shown nowhere and stored as no photo.
    QImage appunti(64, 48, QImage::Format_RGB32);
    appunti.fill(Qt::green);
    QApplication::clipboard()->setImage(appunti);
    pannello.Incolla(QString());
    EXPECT_TRUE(fileExists(findExistingPath(FileAppuntiBmp())));
    EXPECT_TRUE(fileExists(findExistingPath(FileAppuntiJpg())));
    EXPECT_TRUE(fotoSalvate().isEmpty());
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());

    // Nothing to delete, nothing asked.
    pannello.Cancella(QStringLiteral(" "));
}

TEST_F(ComandiFotoTest, PasteStoresTheClipboardPictureAsJpeg)
{
    QImage appunti(64, 48, QImage::Format_RGB32);
    appunti.fill(Qt::green);
    QApplication::clipboard()->setImage(appunti);
    pannello.Incolla(QStringLiteral("M1"));

    const QImage bmp(findExistingPath(FileAppuntiBmp()));
    EXPECT_EQ(bmp.size(), QSize(64, 48));
    const QString photo = findExistingPath(FileFotoArticolo(QStringLiteral("M1")));
    // Equal bytes mean that the photo is a plain copy of the clipboard JPEG, not a second
    // compression. The pixels are not compared, since JPEG is lossy.
    EXPECT_EQ(leggi(photo), leggi(findExistingPath(FileAppuntiJpg())));
    const QImage salvata(photo);
    EXPECT_EQ(salvata.size(), QSize(64, 48));
    EXPECT_TRUE(pannello.FrameVsFt1->FotoVisibile());
    EXPECT_TRUE(comandiAttivi());
}

TEST_F(ComandiFotoTest, PasteWithoutAPictureOnTheClipboardChangesNothing)
{
    // Setting text replaces the whole clipboard content, including a picture left there by an
    // earlier test.
    QApplication::clipboard()->setText(QStringLiteral("solo testo"));
    dialoghi.expectNotice("L\u2019immagine contenuta negli appunti non \u00e8 compatibile");
    pannello.Incolla(QStringLiteral("M1"));
    EXPECT_TRUE(fotoSalvate().isEmpty());
    // The picture is refused before anything is written, so not even the intermediate bitmap
    // exists.
    EXPECT_FALSE(fileExists(findExistingPath(FileAppuntiBmp())));
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());
}

TEST_F(ComandiFotoTest, CopyPutsTheShownPictureOnTheClipboard)
{
    scriviJpeg(FileFotoArticolo(QStringLiteral("M1")), {40, 30});
    pannello.SeguiRigaCorrente(QStringLiteral("M1"));
    // Emptied first, so that the picture found afterwards can only come from the copy command.
    QApplication::clipboard()->clear();
    pannello.BitBtn_Copia->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 30));
    // An override cursor applies to the whole application, so one left behind would outlast the
    // command.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ComandiFotoTest, ZoomOpensTheViewer)
{
    scriviJpeg(FileFotoArticolo(QStringLiteral("M1")), {40, 30});
    pannello.SeguiRigaCorrente(QStringLiteral("M1"));
    bool aperto = false;
    test::whenOpen<TFormCatImg>([&](TFormCatImg& viewer) {
        // Set only from inside the viewer, so a true value proves both that it opened and that it
        // held a picture.
        aperto = viewer.FotoCaricata();
        viewer.close();
    });
    pannello.Zoom1->trigger();
    EXPECT_TRUE(aperto);
}

TEST_F(ComandiFotoTest, DeleteAsksFirst)
{
    const QString photo = FileFotoArticolo(QStringLiteral("M1"));
    scriviJpeg(photo, {40, 30});
    pannello.SeguiRigaCorrente(QStringLiteral("M1 "));

    // Answer 2 declines and leaves the photo and its display alone; answer 1, further down,
    // confirms.
    dialoghi.expectQuestion("Confermi la cancellazione della foto associata al materiale: M1", 2);
    pannello.Cancella(QStringLiteral("M1"));
    EXPECT_TRUE(fileExists(findExistingPath(photo)));
    EXPECT_TRUE(pannello.FrameVsFt1->FotoVisibile());

    dialoghi.expectQuestion("Confermi la cancellazione della foto associata al materiale: M1", 1);
    // The button passes no code, so the panel uses the one from the current row. That was given as
    // "M1 ", yet the question names it without the blank.
    pannello.BitBtn_Cancella->click();
    EXPECT_FALSE(fileExists(findExistingPath(photo)));
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());
    EXPECT_FALSE(comandiAttivi());
    // The deleted photo does not come back with the box.
    pannello.FrameVsFt1->CheckBox_VisFoto->setChecked(false);
    pannello.FrameVsFt1->CheckBox_VisFoto->setChecked(true);
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());
}

TEST_F(ComandiFotoTest, PhotoFollowsTheCurrentRow)
{
    const QString m1 = FileFotoArticolo(QStringLiteral("M1"));
    scriviJpeg(m1, {40, 30});
    pannello.SeguiRigaCorrente(QStringLiteral("M1"));
    EXPECT_TRUE(pannello.FrameVsFt1->FotoVisibile());
    EXPECT_TRUE(comandiAttivi());

    // The same code is not read again.
    removeFile(findExistingPath(m1));
    // The blank is ignored, so this counts as M1 again, and the picture stays although its file is
    // gone.
    pannello.SeguiRigaCorrente(QStringLiteral(" M1"));
    EXPECT_TRUE(pannello.FrameVsFt1->FotoVisibile());

    // A code without a photo, then a blank code.
    pannello.SeguiRigaCorrente(QStringLiteral("M2"));
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());
    EXPECT_FALSE(comandiAttivi());
    // The code is recorded even when it has no photo, so it tells which row was last looked up,
    // not that a picture is visible.
    EXPECT_EQ(pannello.CodiceMostrato(), QStringLiteral("M2"));

    // Checking the box again reads the current row's photo anew.
    scriviJpeg(FileFotoArticolo(QStringLiteral("M2")), {40, 30});
    pannello.FrameVsFt1->CheckBox_VisFoto->setChecked(false);
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());
    pannello.FrameVsFt1->CheckBox_VisFoto->setChecked(true);
    EXPECT_TRUE(pannello.FrameVsFt1->FotoVisibile());
    EXPECT_TRUE(comandiAttivi());

    // While the panel is hidden no photo is read.
    pannello.hide();
    pannello.SeguiRigaCorrente(QStringLiteral("M3"));
    // The hidden panel still remembers M3 as the current row, but the code shown stays at M2 until
    // RileggiFoto catches up after the panel is visible again.
    EXPECT_EQ(pannello.CodiceMostrato(), QStringLiteral("M2"));
    pannello.show();
    pannello.RileggiFoto();
    EXPECT_EQ(pannello.CodiceMostrato(), QStringLiteral("M3"));
    EXPECT_FALSE(pannello.FrameVsFt1->FotoVisibile());
}

} // namespace
} // namespace bralvo
