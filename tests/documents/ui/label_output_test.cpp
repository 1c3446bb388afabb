// A label print end to end through QPrinter in PDF mode (the print dialog's
// print to file): three rows with 10, 4 and 2 pieces make 16 labels on one
// 3 x 8 sheet; the text is read back with poppler and each label, cut from
// the page rendered at 300 dpi, is decoded by zbarimg. A cancelled dialog
// prints nothing; the preview fills the page bitmap.
#include "tests/documents/label_fixture.h"

#include "documents/ui/label_print.h"

#include "pdf_tools.h"
#include "picture_checks.h"
#include "scripted_dialogs.h"

#include "reports/print/ui/print_printer.h"
#include "reports/ui/plan_preview_window.h"

#include "foundation/translation.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

namespace bralvo::test {
namespace {

const QString ValoreEAN = QStringLiteral("4006381333931"); // valid check digit

// The fixture label of 70 x 37 mm, origin 4 mm in:
//
//    3  ||||| Code 128 of the reference |||     ||||| EAN-13 ||||||
//       (2 .. 27.25 mm, module 0.25,            (36 .. 64.5 mm, module 0.3,
//        10 mm high)                             12 mm high)
//   17                                          4 006381 333931
//   26  reference              copy/quantity
//   31  material
struct EtichetteProva {
    EtichetteProva()
    {
        StringGrid t(8, 4);
        const char* righe[][3] = {{"RA-10", "10", "500"}, {"RB-04", "4", "600"}, {"RC-02", "2", "700"}};
        for (int r = 1; r <= 3; ++r) {
            t.setCell(0, r, QString::number(r));
            t.setCell(1, r, QString::fromLatin1(righe[r - 1][0]));
            t.setCell(2, r, QStringLiteral("MDF"));
            t.setCell(3, r, QString::fromLatin1(righe[r - 1][1]));
            t.setCell(4, r, QString::fromLatin1(righe[r - 1][2]));
            t.setCell(5, r, QStringLiteral("300"));
        }
        CaricaDatiEtichette(t);
        rParametriEtichette& p = ParametriEtichette;
        // The whole A4 page: three labels of 70 mm fill its width.
        p.LarghezzaUtilePagina = 210;
        p.AltezzaUtilePagina = 297;
        auto voce = [](int lung, double x, double y) {
            RecParEtc2 v;
            v.Cart1 = QStringLiteral("Arial");
            v.Lung1 = lung;
            v.Size1 = 10;
            v.x1 = x;
            v.y1 = y;
            return v;
        };
        p.CampiEtichetta[2] = voce(30, 2, 26);
        p.CampiEtichetta[2].xCodBar = 2;
        p.CampiEtichetta[2].yCodBar = 3;
        p.CampiEtichetta[2].hCodBar = 10;
        p.CampiEtichetta[2].sCodBar = 0.25;
        p.CampiEtichetta[3] = voce(30, 2, 31);
        p.CampiEtichetta[4] = voce(20, 40, 26);
        p.StampaCodiceBarre = true;
        p.CodiceValoreFisso = true;
        p.ValoreCodiceFisso = ValoreEAN;
        p.CodiceDistSinistra = 36;
        p.CodiceDistSuperiore = 3;
        p.CodiceAltezza = 12;
        opzioni.CopiePerPezzi = true;
    }
    rOpzioniEtichette opzioni;
};

struct LabelOutput : testing::Test {
    void TearDown() override { ChiediStampante = nullptr; }
    // The first page of the PDF at 300 dpi, kept for a look as `vedere`.
    QImage Pagina300(const QString& pdf, const QString& vedere)
    {
        const QString base = cartella.filePath(QStringLiteral("pagina"));
        Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                            QStringLiteral("-singlefile"), pdf, base});
        const QImage pagina(base + QStringLiteral(".png"));
        SalvaPerVedere(pagina, vedere);
        return pagina;
    }
    // What zbarimg reads on a part of a page.
    QString Leggi(const QImage& parte)
    {
        const QString png = cartella.filePath(QStringLiteral("parte.png"));
        if (!parte.save(png))
            return {};
        return Esegui(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).value_or(QString());
    }
    LabelHome h;
    QTemporaryDir cartella;
};

TEST_F(LabelOutput, APrintToFileGivesOnePageOfSixteenReadableLabels)
{
    RICHIEDI("pdftotext");
    EtichetteProva e;
    const QString pdf = cartella.filePath(QStringLiteral("etichette.pdf"));
    ChiediStampante = [&](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        stampante.setPageSize(QPageSize(QPageSize::A4));
        stampante.setFullPage(true);
        return true;
    };
    ASSERT_TRUE(AvviaStampaEtichette(false, e.opzioni));
    EXPECT_EQ(Pagine(pdf), 1);
    const QString testo = Testo(pdf);
    for (const char* atteso : {"RA-10", "RB-04", "RC-02", "3/10", "10/10", "4/4", "2/2", "MDF"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso;

    RICHIEDI("pdftoppm");
    RICHIEDI("zbarimg");
    const QImage pagina = Pagina300(pdf, QStringLiteral("etichette_stampa.png"));
    ASSERT_FALSE(pagina.isNull());
    const double fx = pagina.width() / 210.0, fy = pagina.height() / 297.0;
    const QStringList riferimenti = {QStringLiteral("RA-10"), QStringLiteral("RB-04"), QStringLiteral("RC-02")};
    const int primaDi[] = {0, 10, 14, 16};
    for (int n = 0; n < 16; ++n) {
        const int riga = n / 3, colonna = n % 3;
        const QString letto =
            Leggi(pagina.copy(int(colonna * 70 * fx), int(riga * 37 * fy), int(70 * fx), int(37 * fy)));
        const int r = n < primaDi[1] ? 0 : n < primaDi[2] ? 1 : 2;
        EXPECT_TRUE(letto.contains(ValoreEAN)) << n << ": " << letto.toStdString();
        EXPECT_TRUE(letto.contains(riferimenti[r])) << n << ": " << letto.toStdString();
    }
}

// The example job's labels on the shipped set, printed to a PDF file as the
// print dialog's "print to file" does (the printer's own margins, not the
// whole sheet): the remnants' long references and the pieces' short ones
// fill one sheet, and every label's Code 128 reads back from the page at
// 300 dpi, each once: no code runs into its neighbour or off the page.
TEST_F(LabelOutput, TheExampleJobsLabelsOnTheShippedSetAllReadBack)
{
    RICHIEDI("pdftoppm");
    RICHIEDI("zbarimg");
    {
        ScriptedDialogs silenzio;
        LeggiParametriEtichette(QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/Articoli.etc"));
    }
    const QStringList riferimenti = {
        QStringLiteral("Pannello MDF 19 {R}"),        QStringLiteral("Pannello MDF 19 {R}"),
        QStringLiteral("Pannello MDF 19 {R}"),        QStringLiteral("Pannello MDF 19 {R}"),
        QStringLiteral("Pannello Truciolare 18 {R}"), QStringLiteral("Pannello Truciolare 18 {R}"),
        QStringLiteral("Pannello Truciolare 18 {R}"), QStringLiteral("Pannello Truciolare 18 {R}"),
        QStringLiteral("Pannello Truciolare 18 {R}"), QStringLiteral("Pannello Truciolare 18 {R}"),
        QStringLiteral("Anta"),                       QStringLiteral("Frontale cassetto"),
        QStringLiteral("Fianco"),                     QStringLiteral("Ripiano"),
        QStringLiteral("Cielo e fondo"),              QStringLiteral("Schienale"),
    };
    ASSERT_EQ(riferimenti.size(), ParametriEtichette.NumeroColonne * ParametriEtichette.RighePerPagina);
    StringGrid t(7, int(riferimenti.size()) + 1);
    for (int r = 1; r <= riferimenti.size(); ++r) {
        t.setCell(0, r, QString::number(r));
        t.setCell(1, r, riferimenti[r - 1]);
        t.setCell(2, r, r <= 4 ? QStringLiteral("MDF") : QStringLiteral("TRUCIOLARE"));
        t.setCell(3, r, QStringLiteral("1"));
        t.setCell(4, r, QStringLiteral("2 170"));
        t.setCell(5, r, QStringLiteral("375"));
    }
    CaricaDatiEtichette(t);
    const QString pdf = cartella.filePath(QStringLiteral("esempio.pdf"));
    QRectF area; // the printable area the usable page is mapped onto, mm
    ChiediStampante = [&](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        stampante.setPageSize(QPageSize(QPageSize::A4));
        stampante.setFullPage(false);
        area = stampante.pageLayout().paintRect(QPageLayout::Millimeter);
        return true;
    };
    ASSERT_TRUE(AvviaStampaEtichette(false, rOpzioniEtichette()));
    EXPECT_EQ(Pagine(pdf), 1);
    const QImage pagina = Pagina300(pdf, QStringLiteral("etichette_esempio.png"));
    ASSERT_FALSE(pagina.isNull());
    // Each label cut from the page along its own edges holds its code whole.
    const rParametriEtichette& p = ParametriEtichette;
    const double px = pagina.width() / 210.0;
    const double sx = area.width() / p.LarghezzaUtilePagina, sy = area.height() / p.AltezzaUtilePagina;
    for (int n = 0; n < riferimenti.size(); ++n) {
        const double x = area.left() + (p.SpazioSinistra + (n % p.NumeroColonne) * p.LarghezzaEtichetta) * sx;
        const double y = area.top() + (p.SpazioIniziale + (n / p.NumeroColonne) * p.AltezzaEtichetta) * sy;
        const QString letto = Leggi(pagina.copy(int(x * px), int(y * px), int(p.LarghezzaEtichetta * sx * px),
                                                int(p.AltezzaEtichetta * sy * px)));
        EXPECT_EQ(letto.trimmed().toStdString(), (QStringLiteral("CODE-128:") + riferimenti[n]).toStdString())
            << "label " << n + 1;
    }
}

// The starter set in the language in use: the example folder's file, read
// untouched, prints its pieces prefix in that language ("Stk. 2/4" in
// German), and the file stays as it was; a set the user changed prints its
// own words in every language.
TEST_F(LabelOutput, TheStarterSetPrintsInTheLanguageInUseAUsersSetAsWritten)
{
    RICHIEDI("pdftotext");
    h.home.writeBytes(QStringLiteral("Altri/Dizionario.dat"),
                      BytesFile(QStringLiteral(BRALVO_EXAMPLES "/Altri/Dizionario.dat")));
    const QString esempio = QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/Articoli.etc");
    const QByteArray prima = BytesFile(esempio);
    {
        // The user's set: the starter with its material a point larger.
        ScriptedDialogs silenzio;
        LeggiParametriEtichette(esempio);
        ParametriEtichette.CampiEtichetta[3].Size1 = 10;
        ASSERT_TRUE(SalvaParametriEtichette(QStringLiteral("Mie")));
    }
    StringGrid t(7, 2);
    const QStringList riga = {"1", "Anta", "MDF", "4", "500", "300", ""};
    for (int c = 0; c < t.colCount(); ++c)
        t.setCell(c, 1, riga[c]);
    const struct {
        int lingua;
        const char* pezzi;
    } casi[] = {{1, "Pz. 2/4"}, {2, "Pc. 2/4"}, {3, "Pz. 2/4"}, {4, "Pce. 2/4"}, {5, "Stk. 2/4"}};
    for (const auto& c : casi) {
        h.home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), QByteArray::number(c.lingua) + "\r\n");
        LeggiLingua();
        DizionarioDaRicaricare = true;
        for (const QString& file : {esempio, QStringLiteral("Mie")}) {
            SCOPED_TRACE(QString::number(c.lingua).toStdString() + " " + file.toStdString());
            {
                ScriptedDialogs silenzio;
                LeggiParametriEtichette(file);
            }
            CaricaDatiEtichette(t);
            const QString pdf = cartella.filePath(QStringLiteral("lingua.pdf"));
            ChiediStampante = [&](QPrinter& stampante) {
                stampante.setOutputFormat(QPrinter::PdfFormat);
                stampante.setOutputFileName(pdf);
                stampante.setPageSize(QPageSize(QPageSize::A4));
                return true;
            };
            rOpzioniEtichette o;
            o.CopiePerPezzi = true;
            ASSERT_TRUE(AvviaStampaEtichette(false, o));
            const QString testo = Testo(pdf);
            const QString atteso = file == esempio ? QString::fromUtf8(c.pezzi) : QStringLiteral("Pz. 2/4");
            EXPECT_TRUE(testo.contains(atteso)) << testo.toStdString();
            if (file == esempio && !qEnvironmentVariable("BRALVO_SCREENSHOTS").isEmpty()) {
                RICHIEDI("pdftoppm");
                Pagina300(pdf, QStringLiteral("etichette_lingua_%1.png").arg(c.lingua));
            }
        }
    }
    EXPECT_EQ(BytesFile(esempio), prima);
}

TEST_F(LabelOutput, ACancelledPrintDialogPrintsNothing)
{
    EtichetteProva e;
    int chiesto = 0;
    ChiediStampante = [&](QPrinter&) {
        ++chiesto;
        return false;
    };
    ScriptedDialogs silenzio;
    EXPECT_FALSE(AvviaStampaEtichette(false, e.opzioni));
    EXPECT_EQ(chiesto, 1);
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

TEST_F(LabelOutput, ThePreviewFillsThePageBitmap)
{
    EtichetteProva e;
    e.opzioni.SpazioDati = true;
    // An edge picture on every label, as the starter files' pictures give.
    RecImmagineEtichetta& im = ParametriEtichette.ImmaginiEtichetta[0];
    im.Inserire = true;
    im.NomeFile = QStringLiteral("bordo.png");
    im.DaX = 50;
    im.AX = 66;
    im.DaY = 20;
    QImage bordo(160, 100, QImage::Format_RGB32);
    bordo.fill(Qt::white);
    for (int k = 0; k < 12; ++k)
        for (int x = 0; x < 160; ++x)
            bordo.setPixel(x, k, qRgb(0, 0, 0));
    ASSERT_TRUE(bordo.save(h.archivio(QStringLiteral("bordo.png"))));
    ASSERT_TRUE(AvviaStampaEtichette(true, e.opzioni));
    ASSERT_FALSE(BitmapPagina.isNull());
    EXPECT_GT(PixelDisegnati(BitmapPagina), 1000);
    SalvaPerVedere(BitmapPagina, QStringLiteral("etichette_anteprima.png"));
}

} // namespace
} // namespace bralvo::test
