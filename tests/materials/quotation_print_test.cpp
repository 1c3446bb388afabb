// Tests of the quotation's prints: the end notes of the tabular print and
// the template print of the fixture plan's quotation to a PDF, its proposed
// name and a rendering that fails.
#include "../documents/template_fixture.h"
#include "cost_fixture.h"
#include "cost_window.h"
#include "document_data.h"
#include "document_preview_window.h"
#include "file_choice.h"
#include "grid_printer.h"
#include "job_header.h"
#include "print_printer.h"
#include "print_template.h"
#include "quotation_print.h"
#include "tabular_report_window.h"
#include "template_editor_window.h"
#include "template_list_window.h"
#include "template_renderer.h"
#include "widget_helpers.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Checks the two ways a quotation reaches paper: through a template, to a PDF or a printer, and as
// a table with end notes that sum up the pricing options. Most tests price the fixture plan into a
// quotation or a cost window, queue the dialog answers, run the print and read the resulting PDF
// back as text. Much of the state is global (the template in memory, the document data, the path
// of the last PDF, the installed print hooks), so the fixture or the test itself puts it back.
// Answers and window handlers must be registered before the call that opens the dialog, because
// the call does not return until it is answered.
class QuotationPrint : public CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        // The PDF test compares this global with its own path, so a value left by an earlier test
        // must not be there to match.
        DocumentoCreato.clear();
        DirLavoro.VisualizzaPdf = false;
    }
    void TearDown() override
    {
        // The template and the document data are globals that a print fills; emptied here, they
        // cannot reach the next test.
        AzzeraModelloStampa();
        DatiDocumento = {};
        CostFixture::TearDown();
    }

    // A template with the client's name, the total and a detail of the
    // reference and unit price of each row.
    static void modello(const QString& nome)
    {
        // Starting from an empty template makes each call write the same layout, so two templates
        // saved in one test differ by name only.
        AzzeraModelloStampa();
        rModelloStampa& t = ModelloStampa;
        t.LarghezzaFoglio = 210;
        t.AltezzaFoglio = 297;
        // The detail runs from 100 to 200 in steps of 10, room for about ten rows, so the few rows
        // of the fixture plan and their total fit on one page.
        t.YInizioDettaglio = 100;
        t.YFineDettaglio = 200;
        t.PassoDettaglio = 10;
        t.CampiTestata[0] = Parte1(100, 10, 30);   // client name
        t.CampiTestata[23] = Parte1(40, 150, 270); // total
        t.CampiDettaglio[1] = Parte1(80, 10, 0);   // "Riferimento"
        t.CampiDettaglio[7] = Parte1(30, 120, 0);  // "Prezzo U"
        // A failed ASSERT in a helper returns from the helper only: the calling test goes on, with
        // the failure recorded.
        ASSERT_TRUE(SalvaModelloStampa(FileArchivio(nome + u'.' + EstModelloStampa())));
    }

    static QString testoPdf(const QString& pdf)
    {
        // The final "-" sends the text to standard output, and "-raw" keeps it in the order of the
        // page's content. If the tool cannot run the result is empty, which is why the callers
        // first skip when it is not installed.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(QuotationPrint, TheEndNotesSumUpTheOptions)
{
    rModuloPreventivo m = modulo();
    sfrido(m, true, false, false);
    m.AreaTaglio = true;
    // The notes begin and end with the separator, hence the empty first and last items of the
    // split.
    EXPECT_EQ(NoteFinaliPreventivo(m).split(u'|'),
              QStringList({"", "-Parametri-", "Costo del Materiale (sfrido: tutto)",
                           "Costo del Taglio parte a m 2,00 + area del taglio parte fissa 0,50",
                           "Costo della Bordatura: costo al m 1,00", "Ricarico 20% 10%", "Minimo fatturabile 8,00",
                           "Aliquota IVA 22%", ""}));
    sfrido(m, false, true, false);
    m.PercentualeSfrido = "10";
    EXPECT_TRUE(NoteFinaliPreventivo(m).contains("|Costo del Materiale (sfrido: pari al 10%)|"));
    // the whole stock item hides the waste choice, which stays ticked
    for (const bool tutto : {false, true}) {
        // The flags are, in order, all the waste, a percentage of it and the whole stock item. The
        // two passes give (false, true, true) and (true, false, true), and both must print
        // "intero".
        sfrido(m, tutto, !tutto, true);
        EXPECT_TRUE(NoteFinaliPreventivo(m).contains("|Costo del Materiale (sfrido: intero " +
                                                     ParoleArticolo.SingolareTradotto + ")|"))
            << tutto;
    }
    sfrido(m, false, false, true);
    EXPECT_TRUE(NoteFinaliPreventivo(m).contains("(sfrido: intero ")) << "nor does a hidden \"nessuno\"";
    // With the parameters' print off the result is wholly empty, without even the heading or the
    // separators.
    m.StampaParametri = false;
    EXPECT_EQ(NoteFinaliPreventivo(m), "");
}

TEST_F(QuotationPrint, TheQuotationAsAPdf)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    sfrido(m, true, false, false);
    m.Nome = "Falegnameria Rossi";
    m.Modulo.clear(); // prints through "Mod_001"
    calcola(m, b.lists());
    modello("Mod_001");
    const QString pdf = home.path() + "preventivo.pdf";
    // The answers are queued in the order the print asks: first the file's name, then whether to
    // view the result.
    dialogs.expectSaveFile(pdf);
    dialogs.expectQuestion("", 2); // not viewed now
    ASSERT_TRUE(StampaPreventivoPdf(m));
    EXPECT_TRUE(dialogs.shown().first().contains("Falegnameria Rossi")) << dialogs.shown().first().toStdString();
    EXPECT_EQ(DocumentoCreato, pdf);
    const QString testo = testoPdf(pdf);
    // The detail ends with the quotation's total row.
    for (const char* atteso : {"Falegnameria Rossi", "Anta", "16,4538", "T O T A L E", "90,1673"})
        EXPECT_TRUE(testo.contains(atteso)) << atteso;
}

TEST_F(QuotationPrint, AFailedRenderingLeavesTheOlderPdfAndOffersNothing)
{
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    calcola(m, b.lists());
    // No template is saved under this name, so the sheet has no measures and the rendering stops
    // with the error expected below.
    m.Modulo = "Manca";
    const QString pdf = home.path() + "preventivo.pdf";
    {
        // The block closes the file, so its bytes are on disk before the print runs.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older document");
    }
    dialogs.expectSaveFile(pdf);
    dialogs.expectError("Parametri foglio non definiti");
    EXPECT_FALSE(StampaPreventivoPdf(m));
    EXPECT_TRUE(dialogs.allAnswered());
    // Two dialogs, the file choice and the error: the question about viewing the PDF must not
    // follow a failure.
    EXPECT_EQ(dialogs.shown().size(), 2);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "older document");
}

TEST_F(QuotationPrint, WithNeitherJobNorClientTheNameIsStPreventivo)
{
    rModuloPreventivo m;
    // An empty answer stands for a cancelled choice, so nothing is printed; the proposed name can
    // still be read from the dialog shown.
    dialogs.expectSaveFile("");
    EXPECT_FALSE(StampaPreventivoPdf(m));
    EXPECT_TRUE(dialogs.shown().first().contains("StPreventivo")) << dialogs.shown().first().toStdString();
}

// "Stampa Tabellare" through the program's tabular report, to a PDF: the
// title carries the job caption, the end notes sum up the options.
TEST_F(QuotationPrint, TheTabularPrintAsAPdf)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The two install calls below replace these global hooks, so the previous ones are kept and
    // put back after the click. An ASSERT added in between would return early and leave them
    // replaced.
    const auto griglia = StampaGriglia;
    const auto tabellare = FinestraStampaTabellare;
    InstallaStampaGriglia({});
    InstallaStampaTabellare({});
    IntestazioneCommessa.Titolo = "Cucina Rossi";
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    f.CheckBox_Mat->setChecked(true);
    f.Radio_Tutto->setChecked(true);
    f.CheckBox_Tgl->setChecked(true);
    f.CheckBox_Ric->setChecked(true);
    f.CheckBox_Iva->setChecked(true);
    f.Edit_Iva->setText("22");
    f.CheckBox_StPar->setChecked(true);
    f.Calcola();
    const QString pdf = home.path() + "tabella.pdf";
    dialogs.expectSaveFile(pdf);
    dialogs.expectQuestion("", 2); // not viewed now
    // The handler is nested because the same window becomes active again once the PDF is written;
    // without the second one it would stay open and the click would not return.
    whenOpen<TFormAntStGrf>([](TFormAntStGrf& w) {
        w.Pdf();
        // The report window comes back after the run: closed.
        whenActive<TFormAntStGrf>([](TFormAntStGrf& w2) { w2.reject(); });
    });
    f.Btn_StTab->click();
    StampaGriglia = griglia;
    FinestraStampaTabellare = tabellare;
    IntestazioneCommessa = {};
    // Collapsing line breaks into single spaces lets a phrase that wraps inside a table cell still
    // match.
    const QString testo = testoPdf(pdf).simplified();
    for (const char* atteso : {"Analisi dei Costi e sviluppo del Preventivo", "Cucina Rossi", "Anta",
                               "Costo del Materiale (sfrido: tutto)", "Costo del Taglio", "Ricarico",
                               "Aliquota IVA 22%"})
        EXPECT_TRUE(testo.contains(atteso)) << atteso << "\n" << testo.toStdString();
}

TEST_F(QuotationPrint, TheWindowPrintsPreviewsAndChangesItsTemplate)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    PlanBuilder b(4);
    pianoFissato(b);
    modello("Mod_001");
    modello("Cucina");
    TFormModPdP editor;
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    f.Edit_ClNom->setText("Falegnameria Rossi");

    // The printer, as its dialog left it: here a PDF file to read back.
    const QString stampato = home.path() + "stampante.pdf";
    const auto chiedi = ChiediStampante;
    bool conferma = false;
    // The file name is set even when the answer is a refusal, so a print that ignored the refusal
    // would leave a file for the check to find. The flag is captured by reference, which lets one
    // hook refuse first and accept later.
    ChiediStampante = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(stampato);
        return conferma;
    };
    f.Btn_Stampa->click();
    EXPECT_FALSE(QFile::exists(stampato)) << "a cancelled print dialog prints nothing";
    conferma = true;
    f.Btn_Stampa->click();
    // The hook refers to local variables of this test and must not outlive it.
    ChiediStampante = chiedi;
    const QString testo = testoPdf(stampato);
    for (const char* atteso : {"Falegnameria Rossi", "Anta", "T O T A L E"})
        EXPECT_TRUE(testo.contains(atteso)) << atteso;

    // The preview; asking there for the template editor opens it on the
    // template of the form.
    QString editato;
    whenOpen<TFormAntpStDoc>([&editato](TFormAntpStDoc& w) {
        EXPECT_FALSE(w.windowTitle().contains("Totale Pagine"));
        // Registered inside the preview's handler, since the editor opens only from there; it
        // notes the title and leaves without saving.
        whenOpen<TFormModPdP>([&editato](TFormModPdP& e) {
            editato = e.windowTitle();
            e.reject();
        });
        w.ModificaModulo();
    });
    f.Btn_Anteprima->click();
    EXPECT_EQ(UltimaImmagineDocumento, "Preventivo AntSt");
    EXPECT_EQ(editato, "Modifica File Parametri Mod_001");

    // "Sfoglia ..." offers the templates and takes the chosen one; "Modifica"
    // edits it.
    whenOpen<TFormLeggiPdp>([](TFormLeggiPdp& l) {
        EXPECT_EQ(l.ListBox1->findItems("Cucina", Qt::MatchExactly).size(), 1);
        l.Anteprima("Cucina");
        l.Scegli();
    });
    test::click(f, "Button_Sfoglia");
    EXPECT_EQ(f.Edit12->text(), "Cucina");
    whenOpen<TFormModPdP>([&editato](TFormModPdP& e) {
        editato = e.windowTitle();
        e.reject();
    });
    test::click(f, "Button_ModificaModulo");
    // The title now names "Cucina" instead of "Mod_001", so the editor follows the template just
    // chosen in the form.
    EXPECT_EQ(editato, "Modifica File Parametri Cucina");
}

} // namespace
} // namespace bralvo::test
