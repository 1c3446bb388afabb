// The photo viewer: natural size or fitted, the fit flag kept with the
// last-run state, closing by a click, the stored geometry, and a file that is
// no picture.
#include "materials/ui/photo_viewer.h"

#include "foundation/settings_files.h"
#include "foundation/window_geometry.h"
#include "tests/materials/photo_fixture.h"
#include "widget_helpers.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace bralvo {
namespace {

class ViewerFotoTest : public test::FotoTest {
protected:
    ViewerFotoTest()
    {
        foto = FileImmagini(QStringLiteral("grande.jpg"));
        scriviJpeg(foto, {800, 600});
    }
    QString foto;
};

TEST_F(ViewerFotoTest, FitToggleSwitchesSizeAndKeepsTheFlag)
{
    Ultimo.AdattaFoto = false;
    TFormCatImg viewer(foto);
    viewer.show();
    viewer.resize(500, 400);
    ASSERT_TRUE(viewer.FotoCaricata());
    const QSize finestra = viewer.ScrollBox1->size();
    EXPECT_EQ(viewer.Image1->size(), QSize(800, 600));
    // Larger than the window: scrolled to its middle, as if centred.
    EXPECT_EQ(viewer.ScrollBox1->horizontalScrollBar()->value(), (800 - finestra.width()) / 2);
    EXPECT_EQ(viewer.ScrollBox1->verticalScrollBar()->value(), (600 - finestra.height()) / 2);

    // "Ingrandisci/Riduci" from the menu: fitted within the window less 4.
    viewer.Adatta1->trigger();
    EXPECT_TRUE(Ultimo.AdattaFoto);
    const double fattore = std::min((finestra.width() - 4) / 800.0, (finestra.height() - 4) / 600.0);
    EXPECT_NEAR(viewer.Image1->width(), 800 * fattore, 1.0);
    EXPECT_NEAR(viewer.Image1->height(), 600 * fattore, 1.0);
    // Centred in the window, with no scroll bar left from the natural size.
    const QPoint inFinestra = viewer.Image1->mapTo(viewer.ScrollBox1, QPoint());
    EXPECT_NEAR(inFinestra.x(), (finestra.width() - viewer.Image1->width()) / 2, 1);
    EXPECT_NEAR(inFinestra.y(), (finestra.height() - viewer.Image1->height()) / 2, 1);
    EXPECT_EQ(viewer.ScrollBox1->viewport()->size(), finestra);

    // Fitting follows the window's size.
    viewer.resize(300, 300);
    EXPECT_LE(viewer.Image1->width(), viewer.ScrollBox1->width() - 4);

    // The button undoes it.
    QTest::mouseClick(viewer.BitBtn_Adatta, Qt::LeftButton);
    EXPECT_FALSE(Ultimo.AdattaFoto);
    EXPECT_EQ(viewer.Image1->size(), QSize(800, 600));
    viewer.close();
}

TEST_F(ViewerFotoTest, FitFlagOutlivesTheRun)
{
    Ultimo.AdattaFoto = false;
    test::whenOpen<TFormCatImg>([](TFormCatImg& viewer) {
        viewer.Adatta1->trigger();
        viewer.close();
    });
    MostraFoto(foto);
    ASSERT_TRUE(Ultimo.AdattaFoto);
    ASSERT_TRUE(SalvaUltimo());
    Ultimo.AdattaFoto = false;
    CaricaUltimo();
    EXPECT_TRUE(Ultimo.AdattaFoto);

    // The next viewer opens fitted.
    QSize mostrata;
    test::whenOpen<TFormCatImg>([&](TFormCatImg& viewer) {
        mostrata = viewer.Image1->size();
        viewer.close();
    });
    MostraFoto(foto);
    EXPECT_LT(mostrata.width(), 800);
}

TEST_F(ViewerFotoTest, ClickClosesAndGeometryComesFromItsFile)
{
    ASSERT_TRUE(ScriviFilePos(QStringLiteral("FormCatImg"), {520, 410, 30, 40}, {}));
    QSize aperta;
    test::whenOpen<TFormCatImg>([&](TFormCatImg& viewer) {
        aperta = viewer.size();
        QTest::mouseClick(viewer.Image1, Qt::LeftButton);
    });
    MostraFoto(foto);
    EXPECT_EQ(aperta, QSize(520, 410));
}

TEST_F(ViewerFotoTest, FileThatIsNoPictureShowsNothing)
{
    Ultimo.AdattaFoto = true;
    const QString testo = FileImmagini(QStringLiteral("testo.jpg"));
    scriviBytes(testo, "not a picture");
    for (const QString& file : {testo, FileImmagini(QStringLiteral("manca.jpg"))}) {
        bool vuoto = false;
        test::whenOpen<TFormCatImg>([&](TFormCatImg& viewer) {
            vuoto = !viewer.FotoCaricata() && viewer.Image1->isHidden();
            viewer.IngrandisciRiduci(); // nothing to place either way
            viewer.IngrandisciRiduci();
            QTest::mouseClick(viewer.ScrollBox1->viewport(), Qt::LeftButton);
        });
        MostraFoto(file);
        EXPECT_TRUE(vuoto) << file.toStdString();
    }
}

} // namespace
} // namespace bralvo
