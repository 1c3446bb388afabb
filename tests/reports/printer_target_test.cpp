// The printer page as a drawing target: a plan drawn through QPrinter (in its
// PDF output mode, so no printer is needed) and read back as a picture.
// BRALVO_SCREENSHOTS names a folder where the page is also kept for a look.
#include "drawing_fixture.h"

#include "reports/plan_renderer.h"

#include "cutting/plan_queries.h"
#include "plan_builder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

TEST(PrinterTarget, APlanDrawnOnThePrinterPageFillsItsWidth)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stampa.pdf"));
    DrawingScope s(TipoDestinazione::Stampante);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&printer);
        DestinazionePainter pagina(painter, TipoDestinazione::Stampante);
        ImpostaDestinazione(TipoDestinazione::Stampante, &pagina);

        PlanBuilder b(4);
        ImpostaModoBarre(false);
        b.stock(1, 1000, 800);
        b.order(7, 446, 396, 2);
        const int64_t p = b.open(1);
        b.place(p, 7, 0, 0);
        b.place(p, 7, 450, 0);
        b.cutVertical(p, 450, 0, 396);
        b.cutHorizontal(p, 0, 400, 1000);
        Nodo stock = NessunNodo;
        ASSERT_TRUE(CercaPanDisp(b.lists(), p, stock));
        SoloPianoTaglio = true;
        StampaPianoTaglio(QStringLiteral("1"), stock, false, 600, 400, false, {}, 0);
        // The drawing is centred across the page width.
        const double larghezza = double(pagina.Larghezza());
        EXPECT_NEAR(double(CoordX(0)) + double(CoordX(1004) - CoordX(0)) / 2, larghezza / 2, larghezza * 0.01);
        painter.end();
        ImpostaDestinazione(TipoDestinazione::Stampante, nullptr);
    }
    ASSERT_GT(QFile(file).size(), 1000);

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QProcess p;
    p.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
                       file, dir.filePath(QStringLiteral("pagina"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage pagina(dir.filePath(QStringLiteral("pagina.png")));
    ASSERT_FALSE(pagina.isNull());
    const QString look = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!look.isEmpty())
        pagina.save(QDir(look).filePath(QStringLiteral("plan_printer.png")));
    // Not blank: the full-length cut is green, the inner cut red (colours in
    // prints are off, so both are black on paper).
    int scuri = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            scuri += qGray(pagina.pixel(x, y)) < 64 ? 1 : 0;
    EXPECT_GT(scuri, 100);
}

} // namespace
} // namespace bralvo::test
