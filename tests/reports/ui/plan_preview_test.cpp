// The plan preview window: drawing mode with its toggles, zoom and text size
// (the program's own values back on return), page mode with the pointer in
// millimetres, the picture on the clipboard and in files of each kind.
#include "plan_fixture.h"

#include "reports/plan_primitives.h"
#include "reports/ui/plan_preview_window.h"
#include "reports/ui/plan_view_widget.h"

#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// The preview reads its zoom, text size, plan count and pictures from program-wide variables, so
// the fixture sets them before each test and puts them back after it. Members are built in the
// order they are declared: the temporary home exists before the plan builder and is removed after
// it.
class PreviewTest : public ::testing::Test {
protected:
    PreviewTest()
        : b(4)
    {
        PianoPannello(b);
        ZoomDisegno = FattoreTesto = 1.0;
        dati.Didascalia = QStringLiteral("1/1");
        dati.Piano = 1;
    }
    // Runs after a failed ASSERT too. Pictures left in BitmapPagina or PagineBitmap would give
    // page mode something to show in the next test.
    ~PreviewTest() override
    {
        ZoomDisegno = FattoreTesto = 1.0;
        NumeroPiani = 0;
        BitmapPiano = QImage();
        BitmapPagina = QImage();
        PagineBitmap.clear();
    }

    // A preview shown as a plain window, drawn at its first showing.
    std::unique_ptr<TFormAntpSt> Aperta()
    {
        auto w = std::make_unique<TFormAntpSt>(dati);
        w->resize(700, 500);
        w->show();
        // Lets the pending show and paint events run, so that callers find the picture already
        // drawn.
        QApplication::processEvents();
        return w;
    }

    TempHome home;
    ScriptedDialogs dialoghi;
    PlanBuilder b;
    rAnteprima dati;
};

TEST_F(PreviewTest, DrawsThePlanAndRedrawsAtEveryToggle)
{
    auto w = Aperta();
    // A copy of the QImage, so later redraws of the window leave this reference as it is.
    const QImage intera = w->ScrollBox1->Immagine();
    ASSERT_FALSE(intera.isNull());
    EXPECT_GT(PixelDisegnati(intera), 20000);
    SalvaPerVedere(w->grab().toImage(), QStringLiteral("preview_window.png"));
    w->ZoomPiu();
    QApplication::processEvents();
    SalvaPerVedere(w->grab().toImage(), QStringLiteral("preview_zoom.png"));
    w->DimensioniNormali();
    // Has to hold before the loop below, which measures each toggle against the same reference
    // picture.
    ASSERT_EQ(PixelDiversi(w->ScrollBox1->Immagine(), intera), 0);

    // Each toggle draws the plan anew without what it hides.
    for (QAction* voce : {w->VisualizzaPezzi1, w->VisualizzaResti1, w->VisualizzaTagli1, w->VisualizzaScritte1,
                          w->VisualizzaColori1}) {
        SCOPED_TRACE(voce->objectName().toStdString());
        // The items start checked, so the first trigger hides something and the second brings it
        // back. The return to zero differences also shows that the next item starts from the full
        // drawing, so the toggles do not add up.
        voce->trigger();
        EXPECT_FALSE(voce->isChecked());
        EXPECT_GT(PixelDiversi(w->ScrollBox1->Immagine(), intera), 50);
        voce->trigger();
        EXPECT_EQ(PixelDiversi(w->ScrollBox1->Immagine(), intera), 0);
    }
    // The photo item only shows the state it was given.
    w->VisualizzaFoto1->trigger();
    EXPECT_FALSE(w->VisualizzaFoto1->isChecked());
}

TEST_F(PreviewTest, ZoomAndTextSizeStayInTheirRangesAndAreTheWindowsOwn)
{
    // Values unlike the window's normal 1.0, so that the checks after the call can tell restored
    // values from ones the window left behind.
    ZoomDisegno = 1.5;
    FattoreTesto = 0.5;
    CarattereMisure() = 9;
    // Registered before AnteprimaDisegno(), which does not return until the window is closed. The
    // handler therefore has to end by closing it.
    whenOpen<TFormAntpSt>([](TFormAntpSt& w) {
        const QSize prima = w.ScrollBox1->Immagine().size();
        for (int i = 0; i < 10; ++i)
            w.SpeedButton1_zoomMeno->click();
        // Ten clicks run into the lower limit. The exact comparison is sound because 0.5 has an
        // exact binary value.
        EXPECT_EQ(ZoomDisegno, 0.5);
        EXPECT_TRUE(w.SpeedButton1_zoomMeno->toolTip().endsWith(QStringLiteral(" (50%)")))
            << w.SpeedButton1_zoomMeno->toolTip().toStdString();
        EXPECT_LT(w.ScrollBox1->Immagine().width(), prima.width());
        for (int i = 0; i < 10; ++i)
            w.SpeedButton6_CarPiu->click();
        EXPECT_EQ(FattoreTesto, 6.0);
        EXPECT_TRUE(w.SpeedButton6_CarPiu->toolTip().endsWith(QStringLiteral(" (600%)")));
        w.SpeedButton3->click();
        EXPECT_EQ(ZoomDisegno, 1.0);
        EXPECT_EQ(FattoreTesto, 1.0);
        // Picked by its position in the zoom menu, so a new entry placed before it would change
        // which zoom is set.
        w.Zoom1->actions().at(1)->trigger(); // 150%
        EXPECT_EQ(ZoomDisegno, 1.5);
        w.SpeedButton4_Esci->click();
    });
    AnteprimaDisegno(dati);
    EXPECT_EQ(ZoomDisegno, 1.5);
    // The text factor was 1.0 when the window closed, so 0.5 here means that the caller's value
    // was put back.
    EXPECT_EQ(FattoreTesto, 0.5);
    EXPECT_EQ(CarattereMisure(), 9);
}

TEST_F(PreviewTest, PageModeWithoutAPageShowsNothing)
{
    dati.Disegno = false;
    bool aperta = false;
    // Keeps the test from hanging if a window does open: its event loop would run this timer,
    // which notes the window and closes it.
    QTimer::singleShot(0, [&aperta] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            aperta = true;
            w->close();
        }
    });
    AnteprimaDisegno(dati);
    // With no window there was no event loop to run the timer, so it runs here, while the variable
    // it captured by reference still exists.
    QApplication::processEvents();
    EXPECT_FALSE(aperta);
}

TEST_F(PreviewTest, PageModeShowsThePageWithThePointerInMillimetres)
{
    BitmapPagina = QImage(200, 100, QImage::Format_RGB32);
    BitmapPagina.fill(Qt::yellow);
    dati.Disegno = false;
    dati.Coordinate = true;
    // The scales and offsets differ between the axes so that a mix-up shows: with X and Y
    // exchanged, the point (50, 40) would give 11.5 and 10 instead of 15 and 9.
    dati.ScalaX = 2;
    dati.ScalaY = 4;
    dati.OffsetX = 10;
    dati.OffsetY = 1;
    whenOpen<TFormAntpSt>([](TFormAntpSt& w) {
        EXPECT_EQ(w.ScrollBox1->Immagine(), BitmapPagina);
        EXPECT_FALSE(w.Panel1->isVisible());
        EXPECT_FALSE(w.Riduci1->isVisible());
        EXPECT_TRUE(w.Copiainappunti1->isVisible());
        QWidget* immagine = w.ScrollBox1->Picture();
        // Built by hand with no button pressed, so the result does not depend on where the real
        // pointer is.
        QMouseEvent mossa(QEvent::MouseMove, QPointF(50, 40), immagine->mapToGlobal(QPointF(50, 40)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(immagine, &mossa);
        EXPECT_EQ(immagine->toolTip(), QStringLiteral("15,9")); // 50 / 2 - 10, 40 / 4 - 1
        w.Chiudi1->trigger();
    });
    AnteprimaDisegno(dati);
}

// The report's pages, each its own picture, shown one under the other as one
// tall picture would look; the label sheet's single picture wins over them.
TEST_F(PreviewTest, PageModeShowsTheReportPagesOneUnderTheOther)
{
    const QColor colori[] = {Qt::red, Qt::green, Qt::blue};
    for (const QColor& c : colori) {
        QImage pagina(120, 170, QImage::Format_RGB32);
        pagina.fill(c);
        PagineBitmap.push_back(pagina);
    }
    dati.Disegno = false;
    whenOpen<TFormAntpSt>([&](TFormAntpSt& w) {
        ImmaginePiano* immagine = w.ScrollBox1->Picture();
        EXPECT_EQ(immagine->Pagine().size(), 3u);
        // Three pages of 170 stacked without a gap: 3 * 170 = 510.
        EXPECT_EQ(immagine->size(), QSize(120, 510));
        const QImage vista = immagine->grab().toImage();
        // Samples the middle of each page, at heights 85, 255 and 425, well away from the borders
        // between pages.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(vista.pixelColor(60, 170 * i + 85), colori[i]) << i;
        // Copied as one picture.
        QApplication::clipboard()->clear();
        w.Copiainappunti1->trigger();
        EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(120, 510));
        w.Chiudi1->trigger();
    });
    AnteprimaDisegno(dati);

    // PagineBitmap still holds the three pages, so both sources are filled when the window opens
    // again.
    BitmapPagina = QImage(200, 100, QImage::Format_RGB32);
    BitmapPagina.fill(Qt::yellow);
    whenOpen<TFormAntpSt>([](TFormAntpSt& w) {
        EXPECT_EQ(w.ScrollBox1->Immagine(), BitmapPagina);
        EXPECT_TRUE(w.ScrollBox1->Picture()->Pagine().empty());
        w.Chiudi1->trigger();
    });
    AnteprimaDisegno(dati);
}

TEST_F(PreviewTest, CopiesThePictureToTheClipboard)
{
    auto w = Aperta();
    // Emptied first, so that the picture found afterwards can only come from this copy.
    QApplication::clipboard()->clear();
    w->Copiainappunti1->trigger();
    const QImage copiata = QApplication::clipboard()->image();
    EXPECT_EQ(copiata.size(), w->ScrollBox1->Immagine().size());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The four kinds of the menu: the file's format, its name whatever the user
// typed, and its colours.
TEST_F(PreviewTest, SavesThePictureInTheColoursOfEachKind)
{
    // `scelto` is the name typed in the dialog, `scritto` the name expected on disk. A .jpg ending
    // or none at all becomes .bmp, while .png is kept and makes a PNG file.
    struct Caso {
        int tipo;
        const char* scelto;
        const char* scritto;
        int bit; // bits per pixel of the BMP file; 0 for a PNG file
    };
    const Caso casi[] = {
        {SalvaMonocromatica, "mono.jpg", "mono.bmp", 1},
        {Salva8Bit, "otto.bmp", "otto.bmp", 8},
        {Salva16Bit, "sedici", "sedici.bmp", 24}, // no 16-bit colours: 24
        {SalvaColori, "colori.bmp", "colori.bmp", 24},
        {SalvaColori, "colori.png", "colori.png", 0},
        {SalvaMonocromatica, "mono.png", "mono.png", 0},
    };
    QTemporaryDir cartella;
    auto w = Aperta();
    const QImage immagine = w->ScrollBox1->Immagine();
    QString precedente;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scelto);
        // The answer has to be queued before Salva(), which asks for the file name while it runs.
        dialoghi.expectSaveFile(cartella.filePath(QString::fromLatin1(c.scelto)));
        w->Salva(c.tipo);
        const QString file = cartella.filePath(QString::fromLatin1(c.scritto));
        ASSERT_TRUE(QFile::exists(file));
        const QImage letta(file);
        ASSERT_EQ(letta.size(), immagine.size());
        EXPECT_EQ(BitPerPixelBmp(file), c.bit); // 0: not a BMP file
        // Only the full-colour kind has to give back the same pixels. The 8 and 16 bit files are
        // checked for size and depth alone.
        if (c.tipo == SalvaColori) {
            EXPECT_EQ(PixelDiversi(letta, immagine), 0);
        }
        if (c.tipo == SalvaMonocromatica) {
            // Black and white only, and still the drawing.
            const QImage m = letta.convertToFormat(QImage::Format_RGB32);
            // Counts the pixels that are neither black nor white. The conversion to RGB32 above
            // makes every pixel opaque, so it can be compared with qRgb() values.
            int64_t grigi = 0;
            for (int r = 0; r < m.height(); ++r)
                for (int col = 0; col < m.width(); ++col)
                    grigi += m.pixel(col, r) != qRgb(0, 0, 0) && m.pixel(col, r) != qRgb(255, 255, 255) ? 1 : 0;
            EXPECT_EQ(grigi, 0);
            EXPECT_GT(PixelDisegnati(m), 1000);
        }
        // The dialog proposed the name saved last.
        if (!precedente.isEmpty()) {
            // `precedente` is the file really written, not the name typed: after "mono.jpg" the
            // second dialog has to show "mono.bmp". The first round has nothing to compare.
            EXPECT_TRUE(dialoghi.shown().last().contains(QFileInfo(precedente).fileName()))
                << dialoghi.shown().last().toStdString();
        }
        precedente = file;
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PreviewTest, AFileThatCannotBeWrittenIsReported)
{
    auto w = Aperta();
    // The folder "manca" is not created, so the write fails after the name has been accepted.
    dialoghi.expectSaveFile(home.path() + QStringLiteral("manca/piano.bmp"));
    dialoghi.expectError(QStringLiteral("piano.bmp"));
    w->Salva(SalvaColori);
    // Shows that the error was really reported, before the next answer is queued.
    EXPECT_TRUE(dialoghi.allAnswered());
    // A cancelled dialog writes nothing and says nothing.
    dialoghi.expectSaveFile(QString());
    w->Salva(SalvaColori);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace bralvo::test
