// A template print end to end: a quotation template with figures, a logo,
// a Code 128 header field and an EAN per row, with 25 rows, rendered to a
// PDF file and through QPrinter in its PDF mode, read back with poppler and
// zbar; the "_PDF" twin of the template; a failure on page 2 that leaves an
// older PDF as it was. BRALVO_SCREENSHOTS names a folder where the preview
// bitmap and the first PDF page are kept for a look.
#include "tests/documents/template_fixture.h"

#include "pdf_tools.h"
#include "scripted_dialogs.h"

#include "reports/print/ui/print_printer.h"
#include "reports/print_document.h"

#include "foundation/file_choice.h"
#include "foundation/paths.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <stdexcept>

namespace bralvo::test {
namespace {

// The EAN-13 of a row: twelve data digits and their check digit (the reader
// rejects a symbol whose check digit is wrong).
QString Articolo(int riga)
{
    const QString dodici = QStringLiteral("8001234%1").arg(riga, 5, 10, QLatin1Char('0'));
    return dodici + CifraControlloEAN(dodici);
}

// The quotation template laid out for reading back: the EANs right of the
// amounts with room around them, the reference's Code 128 alone at the top
// right, a frame, a header box, a rule, an ellipse and a logo.
struct Stampa : TemplateHome {
    Stampa()
    {
        ModelloPreventivo();
        rModelloStampa& m = ModelloStampa;
        m.CampiDettaglio[0] = Parte1(34, 10, 0);
        m.CampiDettaglio[1] = Parte1(25, 45, 0);
        m.CampiDettaglio[7] = Parte1(15, 72, 0);
        m.CampiDettaglio[8] = Parte1(15, 90, 0);
        // Modules of 0.6 mm: the PDF's device units (96 a inch at the usual
        // factor) keep their bars in proportion.
        m.CodiceDettaglio = true;
        m.CodiceDettaglioX = 120;
        m.CodiceDettaglioSopra = 1;
        m.CodiceDettaglioAltezza = 7;
        m.CodiceDettaglioModulo = 0.6;
        RecParDoc2& rif = m.CampiTestata[6];
        rif = Parte1(60, 10, 45);
        rif.Prefisso = QStringLiteral("Rif.");
        rif.xCodBar = 125;
        rif.yCodBar = 15;
        rif.hCodBar = 15;
        rif.sCodBar = 0.6;
        auto figura = [&](int i, int64_t tipo, double x1, double y1, double x2, double y2, int64_t colore) {
            FiguraSchema& f = m.FigureSchema[size_t(i)];
            f.Tipo = tipo;
            f.X1 = x1;
            f.Y1 = y1;
            f.X2 = x2;
            f.Y2 = y2;
            f.Spessore = 2;
            f.ColoreLinee = colore;
            f.ColoreSfondo = 15658734; // light grey
        };
        figura(0, 1, 5, 97, 205, 207, 0);
        figura(1, 3, 5, 22, 110, 52, 8388608);
        figura(2, 2, 5, 92, 205, 92, 255);
        figura(3, 4, 170, 262, 200, 288, 32768);
        figura(4, 5, 5, 265, 100, 275, 0);
        QImage logo(200, 100, QImage::Format_RGB32);
        logo.fill(Qt::white);
        {
            QPainter p(&logo);
            p.setBrush(Qt::darkBlue);
            p.drawEllipse(10, 10, 80, 80);
            p.setBrush(Qt::darkRed);
            p.drawRect(110, 20, 80, 60);
        }
        QDir().mkpath(QFileInfo(FileArchivio(QStringLiteral("x"))).path());
        logo.save(FileArchivio(QStringLiteral("logo.png")));
        ImmagineModello& im = m.ImmaginiModello[0];
        im.Inserire = true;
        im.NomeFile = QStringLiteral("logo.png");
        im.DaX = 10;
        im.DaY = 5;
        im.AY = 20;
        RigheDocumento(25);
        for (int r = 1; r <= 25; ++r)
            StringGrid_DatiDett.setCell(0, r, Articolo(r));
        DatiDocumento.RiferimentoDocumento = QStringLiteral("PRV17");
        EXPECT_TRUE(SalvaModelloStampa(FileArchivio(QStringLiteral("Preventivo.MsR"))));
    }
    QString pdf(const QString& nome) const { return file(nome); }

    // The page as a picture at 300 dots per inch.
    QString Pagina(const QString& pdf, int pagina)
    {
        const QString base = file(QStringLiteral("pagina%1").arg(pagina));
        Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                            QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                            QString::number(pagina), QStringLiteral("-singlefile"), pdf, base});
        return base + QStringLiteral(".png");
    }
    QString TestoPagina(const QString& pdf, int pagina)
    {
        return Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"),
                                                    QString::number(pagina), QStringLiteral("-l"),
                                                    QString::number(pagina), pdf, QStringLiteral("-")})
            .value_or(QString());
    }
};

void Conserva(const QString& file, const QString& nome)
{
    const QString look = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!look.isEmpty()) {
        QFile::remove(QDir(look).filePath(nome));
        QFile::copy(file, QDir(look).filePath(nome));
    }
}

void ControllaDocumento(Stampa& s, const QString& pdf)
{
    ASSERT_EQ(Pagine(pdf), 3);
    const QString tutto = Testo(pdf);
    EXPECT_TRUE(tutto.contains(QStringLiteral("Falegnameria Rossi")));
    EXPECT_TRUE(tutto.contains(QStringLiteral("Rif. PRV17")));
    for (int r = 1; r <= 25; ++r)
        EXPECT_TRUE(tutto.contains(Articolo(r))) << r;
    for (int p = 1; p <= 3; ++p) {
        const QString testo = s.TestoPagina(pdf, p);
        EXPECT_EQ(testo.contains(QStringLiteral("* * * SEGUE * * *")), p < 3) << p;
        EXPECT_EQ(testo.contains(QStringLiteral("Totali finali")), p == 3) << p;
        EXPECT_EQ(testo.contains(QStringLiteral("1.234,00")), p == 3) << p;
    }
}

TEST(TemplateOutput, APdfHoldsThePagesTextsAndBarcodesOfTheDocument)
{
    RICHIEDI("pdfinfo");
    RICHIEDI("pdftotext");
    Stampa s;
    DocumentoCreato = s.pdf(QStringLiteral("preventivo.pdf"));
    ASSERT_TRUE(StampaDocumento(QStringLiteral("Preventivo.MsR"), false, true, true));
    ControllaDocumento(s, DocumentoCreato);
    EXPECT_EQ(QFileInfo(DocumentoCreato).permissions() & QFileDevice::WriteOther, 0);

    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
    const QString png = s.Pagina(DocumentoCreato, 1);
    Conserva(png, QStringLiteral("template_pdf_page.png"));
    const QString letto = Esegui(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).value_or(QString());
    for (int r = 1; r <= 10; ++r)
        EXPECT_TRUE(letto.contains(QStringLiteral("EAN-13:") + Articolo(r))) << r << "\n" << letto.toStdString();
    EXPECT_FALSE(letto.contains(Articolo(11)));
    EXPECT_TRUE(letto.contains(QStringLiteral("PRV17"))) << letto.toStdString();
    // Page 3 holds rows 21 to 25.
    const QString png3 = s.Pagina(DocumentoCreato, 3);
    Conserva(png3, QStringLiteral("template_pdf_last_page.png"));
    const QString letto3 = Esegui(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png3}).value_or(QString());
    for (int r = 21; r <= 25; ++r)
        EXPECT_TRUE(letto3.contains(QStringLiteral("EAN-13:") + Articolo(r))) << r;
}

// The starter quotation in the language in use: the example folder's
// "Mod_001" of each mode, read untouched, prints its heading and column
// captions in that language beside the translated totals (the count, the
// width, the height and the unit in the language's own words, not "No." over
// a count or the Italian "L" and "UM"), and the file stays as it was; a
// template the user changed (here only its note) prints its own words in
// every language.
TEST(TemplateOutput, TheStarterQuotationPrintsInTheLanguageInUseAUsersAsWritten)
{
    RICHIEDI("pdftotext");
    TemplateHome h;
    h.home.writeBytes(QStringLiteral("Altri/Dizionario.dat"),
                      BytesFile(QStringLiteral(BRALVO_EXAMPLES "/Altri/Dizionario.dat")));
    const struct {
        int lingua;
        const char* titolo;
        std::vector<const char*> colonne;
        std::vector<const char*> misure;
        const char* lunghezza;
    } casi[] = {
        {2, "QUOTATION", {"Item", "Reference", "Material", "Qty", "Unit", "Price", "Amount"}, {"Width", "Height"}, "Len."},
        {5, "ANGEBOT", {"Artikel", "Referenz", "Material", "Anz.", "ME", "Preis", "Betrag"}, {"Breite", "Höhe"}, "Lg."},
    };
    for (const bool barre : {false, true}) {
        ImpostaModoBarre(barre);
        NomiArticolo();
        const QString esempio = QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/Mod_001.") + EstModelloStampa();
        const QByteArray prima = BytesFile(esempio);
        const QString mio = h.file(QStringLiteral("Mio.") + EstModelloStampa());
        {
            // Written in Italian, as the starter it comes from.
            h.home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), "1\r\n");
            LeggiLingua();
            ScriptedDialogs silenzio;
            ASSERT_TRUE(LetturaModelloStampa(esempio));
            ModelloStampa.Annotazione = QStringLiteral("Il mio preventivo");
            ASSERT_TRUE(SalvaModelloStampa(mio));
        }
        for (const auto& c : casi) {
            h.home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), QByteArray::number(c.lingua) + "\r\n");
            LeggiLingua();
            DizionarioDaRicaricare = true;
            for (const QString& file : {esempio, mio}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(barre).arg(c.lingua).arg(file).toStdString());
                RigheDocumento(3);
                DocumentoCreato = h.file(QStringLiteral("lingua.pdf"));
                ScriptedDialogs silenzio;
                ASSERT_TRUE(StampaDocumento(file, false, true, true));
                const QString testo = Testo(DocumentoCreato);
                if (file == mio) {
                    EXPECT_TRUE(testo.contains(QStringLiteral("PREVENTIVO"))) << testo.toStdString();
                    EXPECT_TRUE(testo.contains(QStringLiteral("Articolo"))) << testo.toStdString();
                    continue;
                }
                EXPECT_FALSE(testo.contains(QStringLiteral("PREVENTIVO"))) << testo.toStdString();
                EXPECT_FALSE(testo.contains(QStringLiteral("Articolo"))) << testo.toStdString();
                EXPECT_TRUE(testo.contains(QString::fromUtf8(c.titolo))) << testo.toStdString();
                for (const char* colonna : c.colonne)
                    EXPECT_TRUE(testo.contains(QString::fromUtf8(colonna))) << colonna << "\n" << testo.toStdString();
                EXPECT_EQ(testo.contains(QString::fromUtf8(c.lunghezza)), barre) << testo.toStdString();
                for (const char* misura : c.misure)
                    EXPECT_EQ(testo.contains(QString::fromUtf8(misura)), !barre) << misura << "\n" << testo.toStdString();
                if (!qEnvironmentVariable("BRALVO_SCREENSHOTS").isEmpty() &&
                    !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
                    const QString base = h.file(QStringLiteral("lingua"));
                    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                        QStringLiteral("100"), QStringLiteral("-singlefile"),
                                                        DocumentoCreato, base});
                    Conserva(base + QStringLiteral(".png"),
                             QStringLiteral("preventivo_iniziale_%1_%2.png").arg(barre ? "barre" : "pannelli").arg(c.lingua));
                }
            }
        }
        EXPECT_EQ(BytesFile(esempio), prima);
    }
}

TEST(TemplateOutput, ThePrinterWritesTheSameDocumentThroughQPrinter)
{
    RICHIEDI("pdfinfo");
    RICHIEDI("pdftotext");
    Stampa s;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = s.pdf(QStringLiteral("stampante.pdf"));
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    DocumentoStampante stampante(printer);
    ImpostaStampanteDocumento(&stampante);
    ASSERT_TRUE(StampaDocumento(QStringLiteral("Preventivo.MsR"), false, false, true));
    ControllaDocumento(s, pdf);
}

TEST(TemplateOutput, APdfUsesTheTwinOfTheTemplate)
{
    RICHIEDI("pdftotext");
    Stampa s;
    // The editor writes the twin as "_Pdf"; the renderer asks for "_PDF".
    ModelloStampa.CampiCostanti[4] = Parte1(60, 120, 60);
    ModelloStampa.TestiCostanti[4] = QStringLiteral("Versione PDF");
    ASSERT_TRUE(SalvaModelloStampa(FileArchivio(QStringLiteral("Preventivo_Pdf.MsR"))));
    DocumentoCreato = s.pdf(QStringLiteral("gemello.pdf"));
    ASSERT_TRUE(StampaDocumento(QStringLiteral("Preventivo.MsR"), false, true, true));
    EXPECT_TRUE(Testo(DocumentoCreato).contains(QStringLiteral("Versione PDF")));

    // A twin without valid sheet values gives way to the next one.
    ModelloStampa.PassoDettaglio = 0;
    ASSERT_TRUE(SalvaModelloStampa(FileArchivio(QStringLiteral("Preventivo_Pdf.MsR"))));
    ModelloStampa.PassoDettaglio = 10;
    ModelloStampa.TestiCostanti[4] = QStringLiteral("Seconda scelta");
    ASSERT_TRUE(SalvaModelloStampa(FileArchivio(QStringLiteral("PreventivoPDF.MsR"))));
    ASSERT_TRUE(StampaDocumento(QStringLiteral("Preventivo.MsR"), false, true, true));
    EXPECT_TRUE(Testo(DocumentoCreato).contains(QStringLiteral("Seconda scelta")));
}

TEST(TemplateOutput, TheSideBySideDoublePrintMakesLandscapePdfPages)
{
    RICHIEDI("pdfinfo");
    Stampa s;
    ModelloStampa.StampaDoppiaOrizzontale = true;
    ASSERT_TRUE(SalvaModelloStampa(FileArchivio(QStringLiteral("Doppio.MsR"))));
    DocumentoCreato = s.pdf(QStringLiteral("doppio.pdf"));
    ASSERT_TRUE(StampaDocumento(QStringLiteral("Doppio.MsR"), false, true, true));
    EXPECT_EQ(Pagine(DocumentoCreato), 3);
    const QString info = Esegui(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                           QStringLiteral("-l"), QStringLiteral("3"),
                                                           DocumentoCreato})
                             .value_or(QString());
    EXPECT_EQ(info.count(QRegularExpression(QStringLiteral("size:\\s+842 x 595"))), 3) << info.toStdString();
    // Every text twice, the copy half a sheet to the right.
    EXPECT_EQ(Testo(DocumentoCreato).count(QStringLiteral("Falegnameria Rossi")), 6);
}

// The PDF document, failing when its second page is asked for.
class PdfGuasto final : public DocumentoStampa {
public:
    explicit PdfGuasto(DocumentoStampa& d) : m_d(d) {}
    TipoDestinazione Tipo() const override { return m_d.Tipo(); }
    DestinazioneDisegno* Pagina() override { return m_d.Pagina(); }
    bool Orizzontale() const override { return m_d.Orizzontale(); }
    void ImpostaOrizzontale(bool o) override { m_d.ImpostaOrizzontale(o); }
    void Apri(const QString& t) override { m_d.Apri(t); }
    void NuovaPagina() override { throw std::runtime_error("page 2 refused"); }
    void Chiudi() override { m_d.Chiudi(); }
    void Interrompi() override { m_d.Interrompi(); }

private:
    DocumentoStampa& m_d;
};

TEST(TemplateOutput, AFailureOnPage2LeavesAnOlderPdfIntactAndIsShownOnce)
{
    Stampa s;
    DocumentoCreato = s.pdf(QStringLiteral("vecchio.pdf"));
    ScriviRighe(DocumentoCreato, {QStringLiteral("older document")});
    const QByteArray prima = BytesFile(DocumentoCreato);
    std::unique_ptr<PdfGuasto> guasto;
    FiltroDocumentoPdf = [&](DocumentoStampa& pdf) -> DocumentoStampa& {
        guasto = std::make_unique<PdfGuasto>(pdf);
        return *guasto;
    };
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("Durante la stampa"));
    EXPECT_FALSE(StampaDocumento(QStringLiteral("Preventivo.MsR"), false, true, true));
    EXPECT_EQ(BytesFile(DocumentoCreato), prima);
    EXPECT_EQ(QDir(s.home.path()).entryList({QStringLiteral("vecchio*")}, QDir::Files).size(), 1);
}

TEST(TemplateOutput, ThePreviewBitmapShowsTheFirstPage)
{
    Stampa s;
    const int schermo = LarghezzaSchermo;
    LarghezzaSchermo = 1024;
    ASSERT_TRUE(StampaDocumento(QStringLiteral("Preventivo.MsR"), true, false, true));
    LarghezzaSchermo = schermo;
    EXPECT_EQ(BitmapDocumento.size(), QSize(961, 1359));
    EXPECT_EQ(TitoloAnteprimaDocumento(), "Anteprima di Stampa (Totale Pagine 3)");
    // The page frame is grey, its shadow black; the logo's red square is in.
    EXPECT_EQ(BitmapDocumento.pixelColor(3, 600), QColor(128, 128, 128));
    EXPECT_EQ(BitmapDocumento.pixelColor(int(std::lround(210 * ScalaXDocumento)) + 6, 600), QColor(0, 0, 0));
    bool rosso = false;
    for (int y = 20; y < 100 && !rosso; ++y)
        for (int x = 40; x < 160 && !rosso; ++x)
            rosso = BitmapDocumento.pixelColor(x, y) == QColor(Qt::darkRed);
    EXPECT_TRUE(rosso);
    const QString png = s.file(QStringLiteral("anteprima.png"));
    ASSERT_TRUE(BitmapDocumento.save(png));
    Conserva(png, QStringLiteral("template_preview.png"));
}

} // namespace
} // namespace bralvo::test
