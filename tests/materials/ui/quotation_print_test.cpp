// Tests of the quotation's prints: the end notes of the tabular print and
// the template print of the fixture plan's quotation to a PDF, its proposed
// name and a rendering that fails.
#include "documents/document_data.h"
#include "documents/print_template.h"
#include "documents/starter_documents.h"
#include "documents/template_editor_model.h"
#include "documents/template_renderer.h"
#include "documents/ui/document_preview_window.h"
#include "documents/ui/template_editor_window.h"
#include "documents/ui/template_list_window.h"
#include "foundation/file_choice.h"
#include "foundation/job_header.h"
#include "foundation/translation.h"
#include "materials/ui/cost_window.h"
#include "materials/ui/quotation_print.h"
#include "reports/grid_printer.h"
#include "reports/print/ui/print_printer.h"
#include "reports/ui/tabular_report_window.h"
#include "tests/documents/template_fixture.h"
#include "tests/materials/cost_fixture.h"
#include "tests/reports/recording_target.h"
#include "widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

class QuotationPrint : public CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        DocumentoCreato.clear();
        DirLavoro.VisualizzaPdf = false;
    }
    void TearDown() override
    {
        AzzeraModelloStampa();
        DatiDocumento = {};
        CostFixture::TearDown();
    }

    // A template with the client's name, the total and a detail of the
    // reference and unit price of each row.
    static void modello(const QString& nome)
    {
        AzzeraModelloStampa();
        rModelloStampa& t = ModelloStampa;
        t.LarghezzaFoglio = 210;
        t.AltezzaFoglio = 297;
        t.YInizioDettaglio = 100;
        t.YFineDettaglio = 200;
        t.PassoDettaglio = 10;
        t.CampiTestata[0] = Parte1(100, 10, 30);   // client name
        t.CampiTestata[23] = Parte1(40, 150, 270); // total
        t.CampiDettaglio[1] = Parte1(80, 10, 0);   // "Riferimento"
        t.CampiDettaglio[7] = Parte1(30, 120, 0);  // "Prezzo U"
        ASSERT_TRUE(SalvaModelloStampa(FileArchivio(nome + u'.' + EstModelloStampa())));
    }

    static QString testoPdf(const QString& pdf)
    {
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
    EXPECT_EQ(NoteFinaliPreventivo(m).split(u'|'),
              QStringList({"", "-Parametri-", "Costo del Materiale (sfrido: tutto)",
                           "Costo del Taglio parte a m 2,00 + area del taglio parte fissa 0,50",
                           "Costo della Bordatura: costo al m 1,00", "Ricarico 20% 10%", "Minimo fatturabile 8,00",
                           "Aliquota IVA 22%", ""}));
    // The cut part per length and the edge banding name the length unit.
    const rParametriProgramma prima = Parametri;
    Parametri.CodiceUnitaMisura = 3;
    Parametri.UmLunghezze = "ft";
    EXPECT_TRUE(NoteFinaliPreventivo(m).contains("|Costo del Taglio parte a ft 2,00 + area del taglio"));
    Parametri = prima;
    sfrido(m, false, true, false);
    m.PercentualeSfrido = "10";
    EXPECT_TRUE(NoteFinaliPreventivo(m).contains("|Costo del Materiale (sfrido: pari al 10%)|"));
    // the whole stock item hides the waste choice, which stays ticked
    for (const bool tutto : {false, true}) {
        sfrido(m, tutto, !tutto, true);
        EXPECT_TRUE(NoteFinaliPreventivo(m).contains("|Costo del Materiale (sfrido: intero " +
                                                     ParoleArticolo.SingolareTradotto + ")|"))
            << tutto;
    }
    sfrido(m, false, false, true);
    EXPECT_TRUE(NoteFinaliPreventivo(m).contains("(sfrido: intero ")) << "nor does a hidden \"nessuno\"";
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
    dialogs.expectSaveFile(pdf);
    dialogs.expectQuestion("", 2); // not viewed now
    ASSERT_TRUE(StampaPreventivoPdf(m));
    EXPECT_TRUE(dialogs.shown().first().contains("Falegnameria Rossi")) << dialogs.shown().first().toStdString();
    EXPECT_EQ(DocumentoCreato, pdf);
    const QString testo = testoPdf(pdf);
    // The rows are the articles; the total comes through its header field,
    // not as a row of the detail.
    for (const char* atteso : {"Falegnameria Rossi", "Anta", "16,4538", "90,1673"})
        EXPECT_TRUE(testo.contains(atteso)) << atteso;
    EXPECT_FALSE(testo.contains("T O T A L E")) << testo.toStdString();
}

// A new program folder has no quotation template yet: the cost window's
// "PDF" through the starter's name writes the starter into the archive
// folder, as the example folder ships it, and prints with it; here in
// German, its heading and captions in German beside the German totals.
TEST_F(QuotationPrint, ANewProgramFolderPrintsThroughTheStarterTemplateInItsLanguage)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    home.writeBytes("Altri/Dizionario.dat", BytesFile(QStringLiteral(BRALVO_RESOURCES "/Dizionario.dat")));
    home.writeBytes("Dati/Sys/Lingua.dat", "5\r\n");
    LeggiLingua();
    DizionarioDaRicaricare = true;
    NomiArticolo();
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    sfrido(m, true, false, false);
    m.Nome = "Falegnameria Rossi";
    m.Modulo.clear();
    calcola(m, b.lists());
    const QString starter = FileArchivio("Mod_001.MsR");
    ASSERT_FALSE(QFile::exists(starter));
    const QString pdf = home.path() + "angebot.pdf";
    dialogs.expectSaveFile(pdf);
    dialogs.expectQuestion("", 2); // not viewed now
    ASSERT_TRUE(StampaPreventivoPdf(m));
    EXPECT_EQ(BytesFile(starter), BytesFile(QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/Mod_001.MsR")));
    const QString testo = testoPdf(pdf);
    for (const char* atteso : {"ANGEBOT", "Artikel", "Referenz", "Betrag", "Angebotssumme", "Falegnameria Rossi", "Anta"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_FALSE(testo.contains("PREVENTIVO")) << testo.toStdString();
    const QString foto = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!foto.isEmpty())
        QProcess::execute("pdftoppm", {"-png", "-r", "100", "-f", "1", "-l", "1", pdf, foto + "/preventivo_nuovo_de"});
}

// The starter quotation's column headings in every language and both modes:
// each at the size given and on one line with the others, none made smaller
// to fit a column too narrow for its word ("Unité" stood smaller and higher).
TEST_F(QuotationPrint, TheStarterHeadingsShareOneSizeAndLineInEveryLanguage)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    home.writeBytes("Altri/Dizionario.dat", BytesFile(QStringLiteral(BRALVO_RESOURCES "/Dizionario.dat")));
    static const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (bool barre : {false, true})
        for (int lingua = 1; lingua <= 5; ++lingua) {
            SCOPED_TRACE(std::to_string(lingua) + (barre ? " bars" : " panels"));
            home.writeBytes("Dati/Sys/Lingua.dat", QByteArray::number(lingua) + "\r\n");
            LeggiLingua();
            DizionarioDaRicaricare = true;
            ImpostaModoBarre(barre);
            ImpostaColonneGriglie();
            NomiArticolo();
            QFile::remove(FileArchivio(NomeModelloIniziale() + u'.' + EstModelloStampa()));
            PlanBuilder b(4);
            pianoFissato(b);
            rModuloPreventivo m = modulo();
            m.Modulo.clear();
            calcola(m, b.lists());
            const QString pdf = home.path() + QStringLiteral("intestazioni.pdf");
            QFile::remove(pdf);
            dialogs.expectSaveFile(pdf);
            dialogs.expectQuestion("", 2);
            ASSERT_TRUE(StampaPreventivoPdf(m));
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
            p.waitForFinished();
            const QString html = QString::fromUtf8(p.readAllStandardOutput());
            // The grey band of the headings: 82 to 90 mm from the top.
            QStringList parole;
            double alte = 1e9, basse = -1e9, minima = 1e9, massima = -1e9;
            for (auto it = parola.globalMatch(html); it.hasNext();) {
                const QRegularExpressionMatch w = it.next();
                const double y1 = w.captured(2).toDouble(), y2 = w.captured(3).toDouble();
                if (y1 < 82 * 72 / 25.4 || y2 > 90 * 72 / 25.4)
                    continue;
                parole << w.captured(4);
                alte = std::min(alte, y2);
                basse = std::max(basse, y2);
                minima = std::min(minima, y2 - y1);
                massima = std::max(massima, y2 - y1);
            }
            ASSERT_GE(parole.size(), 8) << html.toStdString();
            EXPECT_LT(basse - alte, 0.5) << "the headings' foot: " << parole.join(u' ').toStdString();
            EXPECT_LT(massima - minima, 0.5) << "the headings' size: " << parole.join(u' ').toStdString();
        }
    ImpostaModoBarre(false);
    ImpostaColonneGriglie();
    LinguaCorrente = -1;
    DizionarioDaRicaricare = true;
    NomiArticolo();
}

TEST_F(QuotationPrint, AFailedRenderingLeavesTheOlderPdfAndOffersNothing)
{
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    calcola(m, b.lists());
    m.Modulo = "Manca";
    const QString pdf = home.path() + "preventivo.pdf";
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older document");
    }
    dialogs.expectSaveFile(pdf);
    dialogs.expectError("Parametri foglio non definiti");
    EXPECT_FALSE(StampaPreventivoPdf(m));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.shown().size(), 2);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "older document");
}

// "Anteprima" with a template that cannot be read says why and opens no
// preview.
TEST_F(QuotationPrint, APreviewWithoutATemplateSaysWhy)
{
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    calcola(m, b.lists());
    m.Modulo = "Manca";
    bool aperta = false;
    QTimer::singleShot(0, [&aperta] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            aperta = true;
            w->close();
        }
    });
    dialogs.expectError("Parametri foglio non definiti (Manca.MsR)");
    AnteprimaPreventivo(m);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_FALSE(aperta);
}

TEST_F(QuotationPrint, WithNeitherJobNorClientTheNameIsStPreventivo)
{
    rModuloPreventivo m;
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
    whenOpen<TFormAntStGrf>([](TFormAntStGrf& w) {
        w.Pdf();
        // The report window comes back after the run: closed.
        whenActive<TFormAntStGrf>([](TFormAntStGrf& w2) { w2.reject(); });
    });
    f.Btn_StTab->click();
    StampaGriglia = griglia;
    FinestraStampaTabellare = tabellare;
    IntestazioneCommessa = {};
    const QString testo = testoPdf(pdf).simplified();
    for (const char* atteso : {"Analisi dei Costi e sviluppo del Preventivo", "Cucina Rossi", "Anta",
                               "Costo del Materiale (sfrido: tutto)", "Costo del Taglio", "Ricarico",
                               "Aliquota IVA 22%"})
        EXPECT_TRUE(testo.contains(atteso)) << atteso << "\n" << testo.toStdString();
}

// The title of the tabular print names the job: its caption line when the
// job header is printed, else the plan file, else the job's name; with none
// of them no "Commessa:" is left hanging.
TEST_F(QuotationPrint, TheTabularTitleNamesTheJob)
{
    const StampaTabellareFn finestra = FinestraStampaTabellare;
    const auto griglia = StampaGriglia;
    InstallaStampaGriglia({});
    QString titolo;
    FinestraStampaTabellare = [&titolo](const StringGrid&, int, int, int, int, int, const InsiemeColonne&,
                                        const InsiemeColonne&, const InsiemeColonne&, bool, QString&,
                                        const QString&, const QString& t) { titolo = t; };
    const rParametriProgramma parametri = Parametri;
    struct Caso {
        const char* nome;
        bool stampaTitolo;
        const char* filePiano;
        const char* atteso;
    };
    const Caso casi[] = {
        {"Cucina Rossi", true, "", "Preventivo  Commessa: Cucina Rossi"},
        {"Cucina Rossi", false, "", "Preventivo Commessa: Cucina Rossi"},
        {"Cucina Rossi", false, "/lavori/Bagno.Rs3", "Preventivo Commessa: Bagno"},
        {"", false, "", "Preventivo"},
    };
    PlanBuilder b(4);
    pianoFissato(b);
    rModuloPreventivo m = modulo();
    calcola(m, b.lists());
    for (const Caso& c : casi) {
        IntestazioneCommessa.Titolo = QString::fromUtf8(c.nome);
        Parametri.StampaTitoloCommessa = c.stampaTitolo;
        titolo.clear();
        StampaTabellarePreventivo(m, "Preventivo", QString::fromUtf8(c.filePiano));
        EXPECT_EQ(titolo, QString::fromUtf8(c.atteso)) << c.nome << " " << c.filePiano;
    }
    Parametri = parametri;
    IntestazioneCommessa = {};
    FinestraStampaTabellare = finestra;
    StampaGriglia = griglia;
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
    ChiediStampante = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(stampato);
        return conferma;
    };
    f.Btn_Stampa->click();
    EXPECT_FALSE(QFile::exists(stampato)) << "a cancelled print dialog prints nothing";
    conferma = true;
    f.Btn_Stampa->click();
    ChiediStampante = chiedi;
    const QString testo = testoPdf(stampato);
    for (const char* atteso : {"Falegnameria Rossi", "Anta"})
        EXPECT_TRUE(testo.contains(atteso)) << atteso;
    EXPECT_FALSE(testo.contains("T O T A L E"));

    // The preview; asking there for the template editor opens it on the
    // template of the form.
    QString editato;
    whenOpen<TFormAntpStDoc>([&editato](TFormAntpStDoc& w) {
        EXPECT_FALSE(w.windowTitle().contains("Totale Pagine"));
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
    EXPECT_EQ(editato, "Modifica File Parametri Cucina");
}

// The starter templates "Mod_001" of the example program folder: each is the
// starter layout, written back by the template editor's model byte for
// byte; its texts stay on the sheet and apart; and the cost window's "PDF"
// prints the quotation with it: the reference (the job), the articles, no
// total row among them, and the totals.
TEST_F(QuotationPrint, TheStarterTemplatesOfTheExampleFolder)
{
    for (bool barre : {false, true}) {
        SCOPED_TRACE(barre ? "bars" : "panels");
        Modo(barre);
        const QString nome = QStringLiteral("Mod_001.") + EstModelloStampa();
        const QString esempio = QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/") + nome;
        ASSERT_TRUE(LetturaModelloStampa(esempio));
        EXPECT_TRUE(ModelloStampa == ModelloIniziale(barre));
        rEditorModello editor;
        ModelloInEditor(ModelloIniziale(barre), editor);
        const QString scritto = home.path() + nome;
        ASSERT_TRUE(SalvaModelloDaEditor(editor, scritto));
        QFile a(scritto), b(esempio);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());

        // Every text of a full page inside the sheet, none over another.
        DatiDocumento = {};
        DatiDocumento.NomeCliente = "Falegnameria Rossi";
        DatiDocumento.IndirizzoCliente = "Via Roma 1";
        DatiDocumento.CittaCliente = "Milano";
        DatiDocumento.Annotazione1 = "Consegna in 10 giorni";
        DatiDocumento.RiferimentoDocumento = "Cucina";
        DatiDocumento.DataDocumento = 46000;
        for (QString* v : {&DatiDocumento.PezziTotali, &DatiDocumento.TotaleImponibile, &DatiDocumento.TotaleImposta,
                           &DatiDocumento.TotalePreventivo, &DatiDocumento.AliquotaIva, &DatiDocumento.ScontoPercento,
                           &DatiDocumento.ImportoSconto, &DatiDocumento.NettoDaPagare})
            *v = "12.345,6789";
        StringGrid& g = StringGrid_DatiDett;
        g = StringGrid(30, 11);
        for (int r = 1; r <= 10; ++r)
            for (int c = 0; c < 30; ++c)
                g.setCell(c, r, c == 1 ? "Frontale cassetto grande" : c == 2 ? "TRUCIOLARE" : "12.345,67");
        DestinazioneRegistrata anteprima{TipoDestinazione::Anteprima};
        ImpostaAnteprimaDocumento(&anteprima);
        ASSERT_TRUE(StampaDocumento(esempio, true, false, true));
        ImpostaAnteprimaDocumento(nullptr);
        const auto testi = anteprima.di(QStringLiteral("Testo"));
        EXPECT_GT(testi.size(), 100u);
        const QRect foglio(0, 0, int(ScalaXDocumento * 210) + 4, int(ScalaYDocumento * 297) + 4);
        for (size_t i = 0; i < testi.size(); ++i) {
            EXPECT_TRUE(foglio.contains(testi[i].ritaglio)) << testi[i].testo.toStdString();
            for (size_t k = i + 1; k < testi.size(); ++k)
                EXPECT_FALSE(testi[i].ritaglio.intersects(testi[k].ritaglio))
                    << testi[i].testo.toStdString() << " over " << testi[k].testo.toStdString();
        }
    }
    Modo(false);

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QFile::copy(QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/Mod_001.MsR"), FileArchivio("Mod_001.MsR"));
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    f.Edit_ClNom->setText("Falegnameria Rossi");
    f.CheckBox_Mat->setChecked(true);
    f.CheckBox_Iva->setChecked(true);
    f.Edit_Iva->setText("22");
    f.Calcola();
    const QString pdf = home.path() + "preventivo.pdf";
    dialogs.expectSaveFile(pdf);
    dialogs.expectQuestion("", 2); // not viewed now
    f.Btn_Pdf->click();
    const QString foto = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!foto.isEmpty())
        QProcess::execute("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", pdf, foto + "/preventivo_mod001"});
    const QString testo = testoPdf(pdf);
    for (const QString& atteso : QStringList{"PREVENTIVO", "Falegnameria Rossi", "Riferimento Cucina", "Anta",
                                             "Ripiano", "Totale Imponibile", "Totale Preventivo " + f.Edit_Prv->text()})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    EXPECT_FALSE(testo.contains("T O T A L E")) << testo.toStdString();
}

} // namespace
} // namespace bralvo::test
