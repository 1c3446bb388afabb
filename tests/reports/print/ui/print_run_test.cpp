// Whole print runs into real documents: PDF files written by the PDF writer
// and by QPrinter in its PDF mode, read back with poppler's pdfinfo,
// pdftotext and pdftoppm and zbar's zbarimg; the PDF and print commands with
// their names, dialogs and the automatic PDF. A test that needs one of those
// programs skips when it is not installed. BRALVO_SCREENSHOTS names a folder
// where the first page is also kept for a look.
#include "tests/reports/print_fixture.h"

#include "reports/print/ui/print_printer.h"

#include "pdf_tools.h"
#include "scripted_dialogs.h"

#include "foundation/file_choice.h"
#include "foundation/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace bralvo::test {
namespace {

QString Semplice(const QString& t) { return QString(t).replace(QRegularExpression(QStringLiteral("\\s+")), " "); }

struct Cartella {
    QTemporaryDir dir;
    QString file(const QString& nome) const { return dir.filePath(nome); }
    QStringList voci() const { return QDir(dir.path()).entryList(QDir::Files); }
};

// ---- PDF files ----

TEST(PrintRun, APdfHasOneSheetPerOneTwoOrThreePlansWithTheTextsOfItsLayout)
{
    RICHIEDI("pdfinfo");
    RICHIEDI("pdftotext");
    struct Caso {
        int64_t perFoglio; // plans per sheet minus one
        int pagine;
    };
    for (const Caso& c : {Caso{0, 5}, Caso{1, 3}, Caso{2, 2}}) {
        Cartella d;
        PrintJob job(5);
        Parametri.NumeroRaggruppa = c.perFoglio;
        OpzioniDisegnoStampa();
        const QString pdf = d.file(QStringLiteral("piani.pdf"));
        ASSERT_TRUE(CreaPdfPiani(pdf, job.tutti(), {}, 0, 1000, 700));
        EXPECT_EQ(Pagine(pdf), c.pagine) << c.perFoglio;
        const QString look = qEnvironmentVariable("BRALVO_SCREENSHOTS");
        if (!look.isEmpty())
            QFile::copy(pdf, QDir(look).filePath(QStringLiteral("piani-%1.pdf").arg(c.perFoglio + 1)));
        const QString testo = Testo(pdf);
        for (int k = 1; k <= 5; ++k)
            EXPECT_TRUE(testo.contains(Semplice(PrintJob::intestazione(k, 5)))) << k << testo.toStdString();
        for (int n = 1; n <= c.pagine; ++n)
            EXPECT_TRUE(testo.contains(QStringLiteral("- %1 -").arg(n))) << n;
        const bool elenchi = c.perFoglio == 0;
        for (const char* parte : {"Pezzi prodotti", "Parziali:", "Totali: "})
            EXPECT_EQ(testo.contains(QString::fromLatin1(parte)), elenchi) << parte << " " << c.perFoglio;
        // Nothing but the document is left in the folder.
        EXPECT_EQ(d.voci(), QStringList({"piani.pdf"}));
    }
}

TEST(PrintRun, TheSummaryAddsOneMorePieceListAtTheEnd)
{
    RICHIEDI("pdftotext");
    Cartella d;
    PrintJob job(3);
    Parametri.StampaTuttiRiepilogo = true;
    OpzioniDisegnoStampa();
    const QString pdf = d.file(QStringLiteral("riepilogo.pdf"));
    ASSERT_TRUE(CreaPdfPiani(pdf, job.tutti(), {}, 0, 1000, 700));
    const QString testo = Testo(pdf);
    EXPECT_EQ(testo.count(QStringLiteral("Pezzi prodotti")), 4);
    EXPECT_GT(testo.lastIndexOf(QStringLiteral("Pezzi prodotti")),
              testo.indexOf(Semplice(PrintJob::intestazione(3, 3))));
    EXPECT_TRUE(testo.contains(QStringLiteral("Commessa: 20 pezzi")));
}

// The barcode line of the first page, rendered at 200 dpi, reads back as
// the stock reference (a GS1-128 symbol: it starts with FNC1).
TEST(PrintRun, TheBarcodeLineOfAPdfPageDecodes)
{
    RICHIEDI("pdftoppm");
    RICHIEDI("zbarimg");
    Cartella d;
    PrintJob job(2);
    Parametri.StampaTuttiCodiceBarre = true;
    OpzioniDisegnoStampa();
    const QString pdf = d.file(QStringLiteral("barre.pdf"));
    ASSERT_TRUE(CreaPdfPiani(pdf, job.tutti(), {}, 0, 1000, 700));
    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"),
                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, d.file("pagina")});
    const QString png = d.file(QStringLiteral("pagina.png"));
    ASSERT_TRUE(QFileInfo::exists(png));
    const QString look = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!look.isEmpty())
        QFile::copy(png, QDir(look).filePath(QStringLiteral("plan_pdf_page.png")));
    const QString letto = Esegui(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).value_or(QString());
    EXPECT_TRUE(letto.contains(QStringLiteral("Pannello 1"))) << letto.toStdString();
}

TEST(PrintRun, AFailedRunLeavesNoNewPdfAndTheOlderFileIntact)
{
    Cartella d;
    PrintJob job(5);
    const QString pdf = d.file(QStringLiteral("piani.pdf"));
    {
        QFile vecchio(pdf);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("older document");
    }
    ScriptedDialogs dialoghi;
    dialoghi.expectError("Durante la stampa 1");
    DocumentoPdf documento(pdf);
    DocumentoGuasto guasto(documento, 3);
    EXPECT_FALSE(StampaPiani(guasto, job.tutti(), {}, 0, 1000, 700));
    EXPECT_TRUE(PdfInterrotto);
    EXPECT_FALSE(documento.Salva());
    QFile vecchio(pdf);
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), QByteArray("older document"));
    EXPECT_EQ(d.voci(), QStringList({"piani.pdf"}));
    EXPECT_TRUE(dialoghi.allAnswered());

    // A PDF that cannot be begun (its folder does not exist) is reported,
    // and nothing is written.
    dialoghi.expectError("Durante la stampa 1").expectError("Il documento PDF non è stato creato");
    EXPECT_FALSE(CreaPdfPiani(d.file(QStringLiteral("manca/piani.pdf")), job.tutti(), {}, 0, 1000, 700));
    EXPECT_TRUE(dialoghi.allAnswered());
}

// A PDF is readable like every other file the program writes: a new file
// takes the permissions the process's umask leaves of 0666, not the
// owner-only mode of a private temporary file.
TEST(PrintRun, APdfTakesTheModeOfAnOrdinaryFile)
{
    Cartella d;
    PrintJob job(2);
    struct Caso {
        mode_t umask;
        std::filesystem::perms attesi;
    };
    using P = std::filesystem::perms;
    const Caso casi[] = {
        {022, P::owner_read | P::owner_write | P::group_read | P::others_read},
        {027, P::owner_read | P::owner_write | P::group_read},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.umask);
        const mode_t prima = ::umask(c.umask);
        const QString pdf = d.file(QStringLiteral("modo%1.pdf").arg(c.umask));
        const bool creato = CreaPdfPiani(pdf, job.tutti(), {}, 0, 1000, 700);
        ::umask(prima);
        ASSERT_TRUE(creato);
        EXPECT_EQ(std::filesystem::status(pdf.toStdString()).permissions(), c.attesi);
    }
}

// A PDF page measures its size in points times FattorePdf, so fonts are
// taken at 72 x FattorePdf dots per inch.
TEST(PrintRun, APdfPageMeasuresItsPointsTimesThePdfFactor)
{
    ProgramStateGuard guard;
    Cartella d;
    for (double fattore : {1.332, 2.0}) {
        DirLavoro.FattorePdf = fattore;
        DocumentoPdf pdf(d.file(QStringLiteral("misura.pdf")));
        pdf.ImpostaOrizzontale(true);
        pdf.Apri(QStringLiteral("prova"));
        ASSERT_NE(pdf.Pagina(), nullptr);
        EXPECT_NEAR(double(pdf.Pagina()->Larghezza()), 842 * fattore, 842 * fattore * 0.005);
        EXPECT_NEAR(double(pdf.Pagina()->Altezza()), 595 * fattore, 595 * fattore * 0.005);
        pdf.Interrompi();
    }
    EXPECT_TRUE(d.voci().isEmpty());
}

// ---- The printer ----

TEST(PrintRun, ThePrinterPathWritesTheSameRunThroughQPrinter)
{
    RICHIEDI("pdfinfo");
    RICHIEDI("pdftotext");
    Cartella d;
    PrintJob job(5);
    Parametri.NumeroRaggruppa = 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = d.file(QStringLiteral("stampante.pdf"));
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Portrait);
    rSorgentePiani s;
    s.TuttiIPiani = [&](bool, int64_t) { return job.tutti(); };
    int chiesto = 0;
    ChiediStampante = [&](QPrinter& p) {
        ++chiesto;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    ASSERT_TRUE(StampaTuttiIDisegni(s));
    EXPECT_EQ(chiesto, 1);
    EXPECT_EQ(Pagine(pdf), 3);
    const QString testo = Testo(pdf);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(testo.contains(Semplice(PrintJob::intestazione(k, 5)))) << k;
    EXPECT_TRUE(testo.contains(QStringLiteral("- 3 -")));
    // The landscape setting was used for the job and the printer given back
    // in portrait; the screen options are in force again.
    EXPECT_EQ(StampanteProgramma().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(PianiPerFoglio, 0);

    // A job that fails on its third plan is aborted; the printer is given
    // back in portrait all the same.
    {
        ScriptedDialogs dialoghi;
        dialoghi.expectError("Durante la stampa 1");
        DocumentoStampante stampa(printer);
        DocumentoGuasto guasto(stampa, 3);
        EXPECT_FALSE(StampaPiani(guasto, job.tutti(), {}, 0, 1000, 700));
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_TRUE(dialoghi.allAnswered());
    }

    // A cancelled print dialog prints nothing.
    QFile::remove(pdf);
    ChiediStampante = [](QPrinter&) { return false; };
    s.PianoCorrente = job.numeri[0];
    s.TitoloCorrente = QStringLiteral("1/5");
    EXPECT_FALSE(StampaDisegnoCorrente(s));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ChiediStampante = nullptr;
}

// ---- Commands ----

TEST(PrintRun, ThePdfCommandsNameTheFileAndOfferItOnlyWhenItWasWritten)
{
    Cartella d;
    PrintJob job(3);
    Cartelle.Pdf = d.dir.path();
    rSorgentePiani s;
    s.TuttiIPiani = [&](bool, int64_t) { return job.tutti(); };
    s.NomeCommessa = d.file(QStringLiteral("Cucina.ord"));
    s.PianoCorrente = job.numeri[1];
    s.TitoloCorrente = QStringLiteral("2/3");
    s.NumeroPiani = 3;
    {
        // One plan: the name proposed is the order's with the position; the
        // document is offered once written.
        ScriptedDialogs dialoghi;
        const QString pdf = d.file(QStringLiteral("Cucina 2-3.pdf"));
        dialoghi.expectSaveFile(pdf).expectQuestion("creato", 2);
        ASSERT_TRUE(AvviaCreaPdf(false, false, false, s));
        EXPECT_TRUE(dialoghi.shown().first().contains("Cucina 2-3")) << dialoghi.shown().first().toStdString();
        EXPECT_TRUE(QFileInfo::exists(pdf));
        EXPECT_EQ(DocumentoCreato, pdf);
        EXPECT_TRUE(dialoghi.allAnswered());
    }
    {
        // A cancelled name writes nothing.
        ScriptedDialogs dialoghi;
        dialoghi.expectSaveFile(QString());
        EXPECT_FALSE(AvviaCreaPdf(true, false, false, s));
    }
    {
        // Automatic after a run: the fixed name in the PDF folder, no dialog.
        ScriptedDialogs dialoghi;
        DirLavoro.PdfAutomatico = true;
        DirLavoro.NomePdfAutomatico = QStringLiteral("Lotto");
        ASSERT_TRUE(AvviaCreaPdf(true, false, true, s));
        EXPECT_TRUE(QFileInfo::exists(d.file(QStringLiteral("Lotto.pdf"))));
        EXPECT_TRUE(dialoghi.shown().isEmpty());
    }
    {
        // A missing PDF folder is made, for the automatic PDF and for the
        // name dialog, which opens in it.
        ScriptedDialogs dialoghi;
        Cartelle.Pdf = d.file(QStringLiteral("manca"));
        ASSERT_TRUE(AvviaCreaPdf(true, false, true, s));
        EXPECT_TRUE(QFileInfo::exists(d.file(QStringLiteral("manca/Lotto.pdf"))));
        Cartelle.Pdf = d.file(QStringLiteral("nuova/Pdf"));
        const QString pdf = d.file(QStringLiteral("nuova/Pdf/Cucina.pdf"));
        dialoghi.expectSaveFile(pdf).expectQuestion("creato", 2);
        ASSERT_TRUE(AvviaCreaPdf(true, false, false, s));
        EXPECT_TRUE(dialoghi.shown().last().contains(QDir::toNativeSeparators(Cartelle.Pdf)))
            << dialoghi.shown().last().toStdString();
        EXPECT_TRUE(QFileInfo::exists(pdf));
        EXPECT_TRUE(dialoghi.allAnswered());
    }
    {
        // A PDF folder that cannot be made (a file stands in its path) is
        // reported as such, and no PDF is written or offered.
        ScriptedDialogs dialoghi;
        QFile ostacolo(d.file(QStringLiteral("file")));
        ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
        ostacolo.close();
        Cartelle.Pdf = d.file(QStringLiteral("file/Pdf"));
        dialoghi.expectError("Nella creazione della directory");
        DocumentoCreato.clear();
        EXPECT_FALSE(AvviaCreaPdf(true, false, true, s));
        EXPECT_TRUE(DocumentoCreato.isEmpty());
        EXPECT_TRUE(dialoghi.allAnswered());
    }
    EXPECT_FALSE(RiepilogoPezzi);
    EXPECT_EQ(PianiPerFoglio, 0);
}

} // namespace
} // namespace bralvo::test
