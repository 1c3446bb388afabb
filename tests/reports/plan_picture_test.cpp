// Real pictures of the plan renderer through the painter targets: the preview
// bitmap against a golden picture (with a tolerance for font rasterising),
// and a PDF page of the right device size. BRALVO_SCREENSHOTS names a folder
// where the pictures are also saved for a look; BRALVO_UPDATE_GOLDEN=1
// rewrites the golden picture.
#include "drawing_fixture.h"
#include "tests/reports/ui/plan_fixture.h"

#include "reports/plan_renderer.h"
#include "reports/print_bitmap.h"

#include "cutting/plan_queries.h"
#include "plan_builder.h"

#include "foundation/settings_files.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace bralvo::test {
namespace {

// Draws whole plans into real pictures and pages, then checks pixels, sizes or the written file.
// RenderPreview takes a fixture function such as this one, builds the plan under a DrawingScope
// and hands back a copy of BitmapPiano. The bar fixture leaves 4 units between a piece and the cut
// after it: 1496 + 4 = 1500, 1500 + 1496 + 4 = 3000, 3000 + 1996 + 4 = 5000. The PDF test installs
// a painter target of its own and has to take it out again before that painter goes.
void BarFixture(PlanBuilder& b)
{
    ImpostaModoBarre(true);
    b.stock(1, 6000, 1000);
    b.order(7, 1496, 1000, 2);
    b.order(8, 1996, 1000, 1);
    const int64_t p = b.open(1);
    b.place(p, 7, 0, 0);
    b.place(p, 7, 1500, 0);
    b.place(p, 8, 3000, 0);
    b.cutVertical(p, 1500, 0, 1000);
    b.cutVertical(p, 3000, 0, 1000);
    b.cutVertical(p, 5000, 0, 1000);
    const int64_t mat = CercaIdNome(b.lists().TabellaNomi, QStringLiteral("MDF"));
    CreaArea(b.lists(), false, 0, 0, mat, 0, 5000, p, 1, 1004, 1004);
}

// The scope comes first so that the plan is built and drawn in the known state. The fixture only
// fills the builder; stock item 1 must be among what it adds, since that is the one looked up and
// drawn.
QImage RenderPreview(void (*fixture)(PlanBuilder&), int64_t w, int64_t h)
{
    DrawingScope s(TipoDestinazione::Anteprima);
    ImpostaDestinazione(TipoDestinazione::Anteprima, nullptr); // the real plan bitmap
    PlanBuilder b(4);
    fixture(b);
    Nodo stock = NessunNodo;
    // EXPECT and not ASSERT, because a fatal assertion can only return from a void function.
    EXPECT_TRUE(CercaPanDisp(b.lists(), 1, stock));
    StampaPianoTaglio(QStringLiteral("1"), stock, true, w, h, false, {}, 0);
    // The copy is made before the scope's destructor puts the former BitmapPiano back.
    return BitmapPiano.copy();
}

// Does nothing when the variable is unset or empty. The file name's suffix picks the picture
// format.
void SaveForLook(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(name));
}

// Share of pixels that differ by more than a quarter of the range in a channel.
double Differenza(const QImage& a, const QImage& b)
{
    // One common format, so that the way a picture was stored or loaded does not count as a
    // difference. The loops run over the size of the first picture, so callers check first that
    // both sizes are equal.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int64_t diversi = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            // A pixel counts once however many channels differ. A difference of 64 still passes
            // and 65 does not, which leaves room for softer or harder text edges.
            if (std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64
                || std::abs(qBlue(p) - qBlue(q)) > 64)
                ++diversi;
        }
    return double(diversi) / double(x.width() * x.height());
}

TEST(PlanPicture, ThePanelPreviewMatchesItsGoldenPicture)
{
    const QImage image = RenderPreview(PianoPannello, 600, 400);
    ASSERT_EQ(image.size(), QSize(500, 401));
    SaveForLook(image, QStringLiteral("plan_panel.png"));
    const QString golden = QStringLiteral(BRALVO_REPORTS_TEST_DATA "/plan_panel.png");
    // After rewriting, the test goes on to load and compare the file, so an update run also proves
    // that the picture can be read back.
    if (qEnvironmentVariable("BRALVO_UPDATE_GOLDEN") == QStringLiteral("1")) {
        ASSERT_TRUE(image.save(golden));
    }
    const QImage atteso(golden);
    ASSERT_FALSE(atteso.isNull()) << golden.toStdString();
    ASSERT_EQ(atteso.size(), image.size());
    // For 500 x 401 = 200500 pixels this allows fewer than 2005 that differ clearly.
    EXPECT_LT(Differenza(image, atteso), 0.01);
}

TEST(PlanPicture, TheBarPreviewIsAThinStripWithItsPieces)
{
    const QImage image = RenderPreview(BarFixture, 900, 400);
    SaveForLook(image, QStringLiteral("plan_bar.png"));
    ASSERT_EQ(image.width(), 901);
    EXPECT_EQ(image.height(), 61); // (900 + 1) / 15 + 1
    // The drawing is not blank: the cut lines are red.
    int rossi = 0;
    // Counts pure red only; a shade from smoothing or from a line blended with its surroundings is
    // left out.
    for (int c = 0; c < image.width(); ++c)
        for (int r = 0; r < image.height(); ++r)
            rossi += image.pixel(c, r) == qRgb(255, 0, 0) ? 1 : 0;
    EXPECT_GT(rossi, 10);
}

TEST(PlanPicture, ArialIsDrawnWithItsMetricTwin)
{
    // The name mapping is checked on any machine. Only the part that needs the installed font is
    // skipped, and the last name shows that a font without a twin passes through unchanged.
    EXPECT_EQ(FontSistema(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FontSistema(QStringLiteral("Small Fonts")), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(FontSistema(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(FontSistema(QStringLiteral("Tahoma")), QStringLiteral("Tahoma"));
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        GTEST_SKIP() << "Liberation Sans is not installed";
    }
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    DestinazionePainter d(painter, TipoDestinazione::Anteprima);
    rFont f;
    f.Punti = 12;
    d.Font(f);
    EXPECT_EQ(QFontInfo(painter.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_GT(d.LarghezzaTesto(QStringLiteral("8888")), 3 * d.LarghezzaTesto(QStringLiteral("8")));
}

TEST(PlanPicture, APdfPageMeasuresItsPointsTimesThePdfFactor)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("piano.pdf"));
    {
        DrawingScope s(TipoDestinazione::Pdf);
        // 842 x 1.332 is 1121.5, while the expected 842 x 96 / 72 is 1122.7; the tolerance of 2
        // below covers that gap and the rounding.
        DirLavoro.FattorePdf = 1.332;
        QPdfWriter writer(file);
        // Page size, orientation, margins and resolution have to be set before the painter opens
        // the first page.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        ImpostaRisoluzionePdf(writer);
        QPainter painter(&writer);
        DestinazionePainter pagina(painter, TipoDestinazione::Pdf);
        // Takes the place of the scope's recording target for PDF, so the plan goes to the page.
        ImpostaDestinazione(TipoDestinazione::Pdf, &pagina);
        // A4 landscape is 842 x 595 points, at 96 device units per 72 points.
        EXPECT_NEAR(double(LarghezzaPaginaPdf()), 842 * 96.0 / 72, 2);
        EXPECT_NEAR(double(AltezzaPaginaPdf()), 595 * 96.0 / 72, 2);
        PlanBuilder b(4);
        PianoPannello(b);
        Nodo stock = NessunNodo;
        ASSERT_TRUE(CercaPanDisp(b.lists(), 1, stock));
        StampaPianoTaglio(QStringLiteral("1"), stock, false, 600, 400, true, {}, 0);
        EXPECT_GT(ScalaX, 0.5);
        painter.end();
        // pagina is destroyed before s, which was declared earlier, so leaving this to the scope's
        // destructor would keep a dangling target for a moment.
        ImpostaDestinazione(TipoDestinazione::Pdf, nullptr);
    }
    // Checked outside the block, when painter and writer are closed and the file is complete.
    EXPECT_GT(QFile(file).size(), 1000);
    const QString look = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!look.isEmpty())
        QFile::copy(file, QDir(look).filePath(QStringLiteral("plan_page.pdf")));
}

TEST(PlanPicture, PrintBitmapStretchesThePictureIntoTheRectangle)
{
    QImage foto(2, 2, QImage::Format_RGB32);
    foto.fill(Qt::blue);
    QImage pagina(40, 40, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&pagina);
        PrintBitmap(painter, 10, 5, 20, 30, foto);
        PrintBitmap(painter, 0, 0, 0, 30, foto); // no width: nothing
    }
    // The rectangle covers x 10 to 29 and y 5 to 34, so these two are its opposite corners; the
    // next two pixels lie one column outside. The white pixel at the origin shows that the call
    // without width drew nothing.
    EXPECT_EQ(pagina.pixel(10, 5), qRgb(0, 0, 255));
    EXPECT_EQ(pagina.pixel(29, 34), qRgb(0, 0, 255));
    EXPECT_EQ(pagina.pixel(30, 34), qRgb(255, 255, 255));
    EXPECT_EQ(pagina.pixel(9, 5), qRgb(255, 255, 255));
    EXPECT_EQ(pagina.pixel(0, 0), qRgb(255, 255, 255));
}

} // namespace
} // namespace bralvo::test
