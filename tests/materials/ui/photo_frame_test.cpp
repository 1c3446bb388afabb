// The photo frame: showing a photo file, fitted and centred; files that are
// not pictures; the check box; the click that opens the viewer; the picture
// fitted again to a panel of another size; and the photo service handed to
// the main window.
#include "materials/ui/photo_frame.h"

#include "foundation/working_mode.h"
#include "materials/item_photos.h"
#include "materials/ui/photo_services.h"
#include "materials/ui/photo_viewer.h"
#include "scripted_dialogs.h"
#include "tests/materials/photo_fixture.h"
#include "widget_helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>

namespace bralvo {
namespace {

class FrameFotoTest : public test::FotoTest {
protected:
    FrameFotoTest()
    {
        // The frame's panel fills it: 137 x 134 pixels for the picture.
        frame.resize(137, 134);
        frame.show();
        foto = FileFotoArticolo(QStringLiteral("AB/12 X*"));
        scriviJpeg(foto, {400, 100});
    }

    TFrameVsFt frame;
    QString foto;
};

TEST_F(FrameFotoTest, ShowsTheFileFittedAndCentred)
{
    ASSERT_EQ(frame.Panel_Foto->size(), QSize(137, 134));
    frame.LeggiFoto(foto, true);
    EXPECT_TRUE(frame.FotoCaricata());
    EXPECT_TRUE(frame.FotoVisibile());
    // 400 x 100 scaled by 133 / 400:
    // +-------------137-------------+
    // |  (50 above)                 |
    // |  [======= 133 x 33 =======] |
    // |  (51 below)                 |
    // +-----------------------------+
    EXPECT_EQ(frame.Image_Foto->geometry(), QRect(2, 50, 133, 33));
    EXPECT_EQ(frame.Immagine().size(), QSize(400, 100));
}

TEST_F(FrameFotoTest, LoadsAtNaturalSizeWithoutCentring)
{
    frame.LeggiFoto(foto, false);
    EXPECT_TRUE(frame.FotoVisibile());
    EXPECT_EQ(frame.Image_Foto->size(), QSize(400, 100));
    EXPECT_TRUE(frame.LeggiFotoDaFile(foto));
    EXPECT_EQ(frame.Image_Foto->size(), QSize(400, 100));
}

TEST_F(FrameFotoTest, UncheckedBoxLeavesThePictureHidden)
{
    frame.CheckBox_VisFoto->setChecked(false);
    frame.LeggiFoto(foto, true);
    EXPECT_FALSE(frame.FotoVisibile());
    EXPECT_FALSE(frame.FotoCaricata());

    frame.CheckBox_VisFoto->setChecked(true);
    frame.LeggiFoto(foto, true);
    ASSERT_TRUE(frame.FotoVisibile());
    // Unchecking hides the picture, checking shows it again.
    frame.CheckBox_VisFoto->setChecked(false);
    EXPECT_FALSE(frame.FotoVisibile());
    frame.CheckBox_VisFoto->setChecked(true);
    EXPECT_TRUE(frame.FotoVisibile());
}

TEST_F(FrameFotoTest, FileThatIsNoPictureLeavesTheFrameEmpty)
{
    struct Caso {
        const char* caso;
        QString file;
    };
    const QString testo = FileImmagini(QStringLiteral("testo.jpg"));
    scriviBytes(testo, "not a picture at all");
    const QString vuoto = FileImmagini(QStringLiteral("vuoto.jpg"));
    scriviBytes(vuoto, {});
    // A JPEG cut off after its first bytes.
    const QString troncato = FileImmagini(QStringLiteral("troncato.jpg"));
    scriviBytes(troncato, leggi(foto).left(20));
    const Caso casi[] = {
        {"text named .jpg", testo},
        {"empty file", vuoto},
        {"truncated JPEG", troncato},
        {"missing file", FileImmagini(QStringLiteral("manca.jpg"))},
        {"no name", QString()},
    };
    for (const Caso& c : casi) {
        // Each time after a good photo, which must not stay behind.
        frame.LeggiFoto(foto, true);
        ASSERT_TRUE(frame.FotoVisibile());
        frame.LeggiFoto(c.file, true);
        EXPECT_FALSE(frame.FotoVisibile()) << c.caso;
        EXPECT_FALSE(frame.FotoCaricata()) << c.caso;
        frame.CentraFoto(); // nothing to place
        frame.CheckBox_VisFoto->setChecked(false);
        frame.CheckBox_VisFoto->setChecked(true);
        EXPECT_FALSE(frame.FotoVisibile()) << c.caso;
    }
}

// A frame given another size fits the picture to it again: 400 x 100 in a
// panel of 237 x 134 is scaled by (237 - 4) / 400 to 233 x 58.
TEST_F(FrameFotoTest, APanelOfAnotherSizeFitsThePictureAgain)
{
    frame.LeggiFoto(foto, true);
    ASSERT_EQ(frame.Image_Foto->geometry(), QRect(2, 50, 133, 33));
    frame.resize(237, 134);
    EXPECT_EQ(frame.Image_Foto->geometry(), QRect(2, 38, 233, 58));
}

TEST_F(FrameFotoTest, ClickOnThePictureShowsItInTheViewer)
{
    frame.LeggiFoto(foto, true);
    bool aperto = false;
    test::whenOpen<TFormCatImg>([&](TFormCatImg& viewer) {
        aperto = true;
        EXPECT_TRUE(viewer.FotoCaricata());
        viewer.close();
    });
    QTest::mouseClick(frame.Image_Foto, Qt::LeftButton);
    EXPECT_TRUE(aperto);
    // The viewer was handed the frame's picture, as it was read.
    EXPECT_EQ(leggi(findExistingPath(FileFotoTemp())), leggi(foto));
}

TEST_F(FrameFotoTest, ClickWithoutAShownPictureDoesNothing)
{
    // A viewer opened by mistake is closed by the first pass of its own
    // event loop and fails the test; without one, the pass at the end runs
    // the check harmlessly.
    const auto nessunaFinestra = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* finestra = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a window opened";
                finestra->close();
            }
        });
    };
    nessunaFinestra();
    QTest::mouseClick(frame.Panel_Foto, Qt::LeftButton);
    frame.LeggiFoto(foto, true);
    frame.CheckBox_VisFoto->setChecked(false);
    nessunaFinestra();
    QTest::mouseClick(frame.Panel_Foto, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(fileExists(findExistingPath(FileFotoTemp())));
}

TEST_F(FrameFotoTest, StoredCopyKeepsTheJpegBytes)
{
    frame.LeggiFoto(foto, true);
    const QString copia = FileImmagini(QStringLiteral("copia.jpg"));
    ASSERT_TRUE(frame.SalvaFoto(copia));
    EXPECT_EQ(leggi(copia), leggi(foto));
}

TEST_F(FrameFotoTest, ServiceGivesThePhotoPathOfACode)
{
    ServizioFileFoto fileFoto;
    InstallaServiziFoto(fileFoto);
    EXPECT_EQ(fileFoto(QStringLiteral("AB/12 X*")), foto);
}

} // namespace
} // namespace bralvo
