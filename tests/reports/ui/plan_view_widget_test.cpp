// The plan view widget: the drawing area it asks the renderer for, where it
// puts the picture, and what it keeps when the renderer makes no picture (an
// area too small, a bitmap too large for memory).
#include "plan_fixture.h"

#include "reports/plan_primitives.h"
#include "reports/ui/plan_view_widget.h"

#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

class PlanViewTest : public ::testing::Test {
protected:
    PlanViewTest()
        : b(4)
        , vista(QStringLiteral("Image1"))
    {
        PianoPannello(b);
        ZoomDisegno = FattoreTesto = 1.0;
        vista.setFrameShape(QFrame::NoFrame);
        vista.resize(606, 406);
    }
    ~PlanViewTest() override
    {
        ZoomDisegno = FattoreTesto = 1.0;
        NumeroPiani = 0;
        BitmapPiano = QImage();
    }

    TempHome home;
    ScriptedDialogs dialoghi;
    PlanBuilder b;
    PlanViewWidget vista;
};

TEST_F(PlanViewTest, DrawsThePlanInItsAreaAQuarterOfTheFreeSpaceIn)
{
    EXPECT_EQ(vista.AreaDisegno(1.0), QSize(600, 400));
    EXPECT_EQ(vista.AreaDisegno(1.5), QSize(900, 600));
    ASSERT_TRUE(vista.DisegnaPiano(QStringLiteral("1/1"), 1, {}));
    const QImage& immagine = vista.Immagine();
    // The panel is 1004 x 804 with its kerf: the height sets the scale.
    EXPECT_EQ(immagine.size(), QSize(500, 401));
    EXPECT_GT(PixelDisegnati(immagine), 20000);
    // (606 - 500) / 4 from the left; 401 + 12 does not fit in 406: the top.
    EXPECT_EQ(vista.Picture()->pos(), QPoint(26, 0));
    SalvaPerVedere(immagine, QStringLiteral("plan_view.png"));
}

TEST_F(PlanViewTest, AZoomedDrawingScrollsFromTheCorner)
{
    ZoomDisegno = 2.0;
    ASSERT_TRUE(vista.DisegnaPiano(QStringLiteral("1/1"), 1, {}));
    EXPECT_EQ(vista.Immagine().height(), 801); // twice the height at zoom 1
    EXPECT_EQ(vista.Picture()->pos(), QPoint(0, 0));
    vista.show();
    EXPECT_GT(vista.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(vista.verticalScrollBar()->maximum(), 0);
    // The scroll bars take room, but the next drawing is as large.
    EXPECT_EQ(vista.AreaDisegno(2.0), QSize(1200, 800));
}

TEST_F(PlanViewTest, NoPictureKeepsThePictureShown)
{
    ASSERT_TRUE(vista.DisegnaPiano(QStringLiteral("1/1"), 1, {}));
    const qint64 prima = vista.Immagine().cacheKey();

    // No such plan.
    EXPECT_FALSE(vista.DisegnaPiano(QStringLiteral("2/1"), 2, {}));
    EXPECT_EQ(vista.Immagine().cacheKey(), prima);

    // An area under 30 x 10: the renderer draws nothing.
    vista.resize(40, 15);
    EXPECT_FALSE(vista.DisegnaPiano(QStringLiteral("1/1"), 1, {}));
    EXPECT_EQ(vista.Immagine().cacheKey(), prima);

    // A zoom whose bitmap would not fit in memory: refused with a message,
    // never a crash.
    vista.resize(3406, 2006);
    ZoomDisegno = 10.0;
    dialoghi.expectError(QStringLiteral("troppo grande"));
    EXPECT_FALSE(vista.DisegnaPiano(QStringLiteral("1/1"), 1, {}));
    EXPECT_EQ(vista.Immagine().cacheKey(), prima);
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(PlanViewTest, AReadyPictureIsShownAsItIs)
{
    QImage pagina(50, 30, QImage::Format_RGB32);
    pagina.fill(Qt::blue);
    vista.MostraImmagine(pagina);
    EXPECT_EQ(vista.Immagine(), pagina);
    EXPECT_EQ(vista.Picture()->size(), QSize(50, 30));
    EXPECT_EQ(vista.Picture()->pos(), QPoint((606 - 50) / 4, (406 - 30) / 4));
    vista.Svuota();
    EXPECT_TRUE(vista.Immagine().isNull());
}

} // namespace
} // namespace bralvo::test
