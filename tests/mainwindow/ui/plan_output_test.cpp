// The output commands of the Tagli and Totali pages, pressed the way a user
// does: each print button and pop-up item runs the printer (its dialog
// answered by the test, the printer writing a PDF) and each PDF command
// writes its file (its name answered by the test); the PDF of the Totali
// page holds only the material chosen there. Then the "N." box, "Zoom 100%",
// the enabling of the commands for all plans and the two previews.
//
// The plans (kerf 4):
//
//   plan 1, MDF 1000 x 800        plan 2, MDF 1000 x 800     plan 3, PINO 2000 x 500
//   +------+------+---------+     +------+--------------+    +----------+----------+
//   |      |      |         |     |  7   |              |    |    9     |          |
//   |  7   |  7   |         |     +------+              |    +----------+          |
//   +------+------+---------+     +---------------------+    +---------------------+
//   cuts at x = 450 and 900 (numbered 1 and 2)
#include "scripted_dialogs.h"
#include "tests/mainwindow/plan_page_fixture.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "picture_checks.h"
#include "plan_builder.h"

#include "foundation/ui/grid_view.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_output_commands.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/window_captions.h"

#include "links/subsystem_links.h"

#include "reports/grid_printer.h"
#include "reports/plan_primitives.h"
#include "reports/print/print_run.h"
#include "reports/print/ui/print_printer.h"
#include "reports/ui/plan_catalogue_window.h"
#include "reports/ui/plan_preview_window.h"
#include "reports/ui/plan_view_widget.h"
#include "reports/ui/tabular_report_window.h"
#include "reports/ui/text_report_window.h"

#include "cutting/plan_queries.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"
#include "mainwindow/ui/job_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::Uguali;
using test::PlanBuilder;

QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(programma), argomenti);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Installati()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

int Pagine(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Esegui(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString Testo(const QString& pdf)
{
    return Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
}

class PlanOutputTest : public test::PlanPageTest {
protected:
    void TearDown() override
    {
        ChiediStampante = nullptr;
        MostraElencoPdT = nullptr;
        PlanPageTest::TearDown();
    }

    // The three plans of the picture above, shown as after a run, with the
    // print options of a plain output: one plan to a sheet, no grouping, no
    // summary.
    void MostraTrePiani(PlanBuilder& b, int piani = 3)
    {
        ImpostaModoBarre(false);
        b.stock(1, 1000, 800, 2, QStringLiteral("MDF"));
        b.stock(2, 2000, 500, 1, QStringLiteral("PINO"));
        b.order(7, 446, 396, 3, false, QStringLiteral("MDF"));
        b.order(9, 900, 400, 1, false, QStringLiteral("PINO"));
        const int64_t p1 = b.open(1);
        b.place(p1, 7, 0, 0);
        b.place(p1, 7, 450, 0);
        b.lists().ListaTagli[b.cutVertical(p1, 450, 0, 396)].Codice = 1;
        b.lists().ListaTagli[b.cutVertical(p1, 900, 0, 396)].Codice = 2;
        if (piani > 1) {
            const int64_t p2 = b.open(1);
            b.place(p2, 7, 0, 400);
            const int64_t p3 = b.open(2);
            b.place(p3, 9, 0, 0);
        }
        Parametri.NumeroRaggruppa = 0;
        Parametri.RaggruppaPianiUguali = false;
        Parametri.StampaTuttiRiepilogo = false;
        Parametri.StampaTuttiSoloPiano = false;
        Parametri.StampaTuttiCodiceBarre = false;
        DirLavoro.VisualizzaPdf = false;
        Ultimo.UltimaCommessa = cartella.filePath(QStringLiteral("Cucina.ord"));
        MostraRisultati(*f);
        QApplication::processEvents();
    }

    ComandiUscitaPiani& c() { return *f->VistaPiano->Comandi; }

    // Chooses a material on the Totali page as the user does.
    void ScegliMateriale(const QString& materiale)
    {
        f->AttivaScheda(3);
        QListWidget* elenco = f->VistaRis->RadioGroup_Mat;
        for (int i = 0; i < elenco->count(); ++i)
            if (elenco->item(i)->text().startsWith(materiale))
                elenco->setCurrentRow(i);
        f->AttivaScheda(2);
        QApplication::processEvents();
    }

    QTemporaryDir cartella;
};

// Each print and PDF command, as a tool button and as a pop-up item, with
// plan 2 of 3 shown and PINO chosen on the Totali page: the printer gets the
// current plan or all three; the PDF of one plan is proposed under the
// order's name and its position; only the Totali page's PDF is limited to
// the chosen material.
TEST_F(PlanOutputTest, EachPrintAndPdfCommandWritesItsPlans)
{
    if (!Installati())
        GTEST_SKIP() << "poppler-utils is not installed";
    PlanBuilder b(4);
    MostraTrePiani(b);
    ScegliMateriale(QStringLiteral("PINO"));
    ASSERT_GT(Risultati.FiltroMateriale, 0);
    f->VistaRis->ToolButton_Succ->click();
    ASSERT_EQ(PosizionePianoCorrente, 2);

    enum Via { Pulsante, Voce };
    struct Caso {
        const char* comando;
        Via via;
        bool stampante;
        int pagine;
        const char* nomeProposto; // PDF only
        bool mdf, pino;           // materials the document names
    };
    const Caso casi[] = {
        {"ToolButton26", Pulsante, true, 1, nullptr, true, false},
        {"Stampasolodisegnovisualizzato1", Voce, true, 1, nullptr, true, false},
        {"ToolButton27", Pulsante, true, 3, nullptr, true, true},
        {"Stampatuttiidisegni1", Voce, true, 3, nullptr, true, true},
        {"ToolButton38", Pulsante, false, 1, "Cucina 2-3", true, false},
        {"PDFdelsolodisegnovisualizzato1", Voce, false, 1, "Cucina 2-3", true, false},
        {"ToolButton39", Pulsante, false, 3, "Cucina", true, true},
        {"PDFdituttiidisegni1", Voce, false, 3, "Cucina", true, true},
        {"ToolButton94", Pulsante, false, 1, "Cucina", false, true},
        {"PDFdituttiidisegni_RisTot", Voce, false, 1, "Cucina", false, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.comando);
        const QString pdf = cartella.filePath(QString::fromLatin1(k.comando) + QStringLiteral(".pdf"));
        int chiesto = 0;
        ChiediStampante = [&](QPrinter& stampante) {
            ++chiesto;
            stampante.setOutputFormat(QPrinter::PdfFormat);
            stampante.setOutputFileName(pdf);
            return true;
        };
        const qsizetype mostrati = d.shown().size();
        if (!k.stampante)
            d.expectSaveFile(pdf).expectQuestion(QStringLiteral("creato"), 2);
        if (k.via == Pulsante)
            test::toolButton(*f, k.comando)->click();
        else
            test::child<QAction>(*f, k.comando)->trigger();
        EXPECT_EQ(chiesto, k.stampante ? 1 : 0);
        EXPECT_TRUE(d.allAnswered());
        if (!k.stampante) {
            ASSERT_GT(d.shown().size(), mostrati);
            const QString nome = d.shown().at(mostrati);
            const QRegularExpression proposto(QStringLiteral("\\|%1(\\.pdf)?\\|")
                                                  .arg(QRegularExpression::escape(QString::fromUtf8(k.nomeProposto))));
            EXPECT_TRUE(nome.contains(proposto)) << nome.toStdString();
        }
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_EQ(Pagine(pdf), k.pagine);
        const QString testo = Testo(pdf);
        EXPECT_EQ(testo.contains(QStringLiteral("MDF")), k.mdf) << testo.toStdString();
        EXPECT_EQ(testo.contains(QStringLiteral("PINO")), k.pino);
        if (k.pagine == 1 && k.mdf)
            EXPECT_TRUE(testo.contains(QStringLiteral("2/3"))) << "the plan shown";
        // Every output leaves the screen options in force.
        EXPECT_EQ(PianiPerFoglio, 0);
    }
    EXPECT_EQ(PosizionePianoCorrente, 2);
}

// "Stampa" and "Crea PDF" of the menu are offered only while there are
// plans; run without any, the two commands neither print nor write a file.
TEST_F(PlanOutputTest, ThePrintAndPdfItemsNeedPlans)
{
    for (QAction* a : {f->Stampa1, f->CreaPDF1})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    int chiesto = 0;
    ChiediStampante = [&](QPrinter&) {
        ++chiesto;
        return true;
    };
    f->Stampa1->trigger();
    f->CreaPDF1->trigger();
    EXPECT_FALSE(StampaTuttiIDisegni(SorgentePianiFinestra()));
    const QString pdf = cartella.filePath(QStringLiteral("vuoto.pdf"));
    d.expectSaveFile(pdf);
    EXPECT_FALSE(AvviaCreaPdf(true, false, false, SorgentePianiFinestra()));
    EXPECT_EQ(chiesto, 0);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(d.shown().size(), 1) << d.shown().join(u'\n').toStdString();
    EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());

    PlanBuilder b(4);
    MostraTrePiani(b);
    for (QAction* a : {f->Stampa1, f->CreaPDF1})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

// A cancelled print dialog or PDF name writes nothing.
TEST_F(PlanOutputTest, ACancelledDialogWritesNothing)
{
    PlanBuilder b(4);
    MostraTrePiani(b);
    int chiesto = 0;
    ChiediStampante = [&](QPrinter&) {
        ++chiesto;
        return false;
    };
    c().ToolButton26->click();
    c().ToolButton27->click();
    EXPECT_EQ(chiesto, 2);
    d.expectSaveFile(QString()).expectSaveFile(QString());
    c().ToolButton38->click();
    c().ToolButton94->click();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
}

// The commands for all plans need more than one plan; so do "Anteprima" of
// the menu and "Anteprima multipla", which open the plan catalogue and show
// the plan chosen there.
TEST_F(PlanOutputTest, TheCommandsForAllPlansNeedMoreThanOnePlan)
{
    double diagonale = 0;
    MostraElencoPdT = [&](double d, int64_t& piano) {
        diagonale = d;
        piano = PianoInPosizione(ListePiano, 3);
        return true;
    };
    {
        PlanBuilder b(4);
        MostraTrePiani(b, 1);
        for (QToolButton* t : {c().ToolButton27, c().ToolButton39, c().ToolButton77})
            EXPECT_FALSE(t->isEnabled()) << t->objectName().toStdString();
        EXPECT_FALSE(c().Anteprima1->isEnabled());
        EXPECT_FALSE(c().Anteprimamultipla1->isEnabled());
        for (QToolButton* t : {c().ToolButton26, c().ToolButton38, c().ToolButton94})
            EXPECT_TRUE(t->isEnabled()) << t->objectName().toStdString();
        AzzeraVistaPiano(*f);
    }
    PlanBuilder b(4);
    MostraTrePiani(b);
    for (QToolButton* t : {c().ToolButton27, c().ToolButton39, c().ToolButton77})
        EXPECT_TRUE(t->isEnabled()) << t->objectName().toStdString();
    EXPECT_TRUE(c().Anteprima1->isEnabled());
    EXPECT_TRUE(c().Anteprimamultipla1->isEnabled());
    // "Anteprima" sits in the Piano di taglio menu after the remnant labels.
    const QList<QAction*> voci = f->Progetto1->actions();
    EXPECT_EQ(voci.indexOf(c().Anteprima1), voci.indexOf(f->EtichetteperiResti1) + 1);

    c().Anteprimamultipla1->trigger();
    EXPECT_EQ(PosizionePianoCorrente, 3);
    EXPECT_GT(diagonale, 100);
    f->VistaRis->ToolButton_Iniz->click();
    c().Anteprima1->trigger();
    EXPECT_EQ(PosizionePianoCorrente, 3);

    // Without the catalogue its commands are not offered.
    MostraElencoPdT = nullptr;
    VisualizzaPianoDiTaglio(*f, true, 1);
    QApplication::processEvents();
    ASSERT_EQ(f->SchedaCorrente(), 2);
    EXPECT_FALSE(c().ToolButton77->isVisible());
    EXPECT_TRUE(f->VistaPiano->ToolButton71->isVisible());
    EXPECT_FALSE(c().Anteprima1->isVisible());
    EXPECT_FALSE(c().Anteprimamultipla1->isVisible());
}

// "Anteprima singola" opens the preview of the plan shown.
TEST_F(PlanOutputTest, TheSinglePreviewItemOpensThePreview)
{
    PlanBuilder b(4);
    MostraTrePiani(b);
    bool aperta = false;
    test::whenOpen<TFormAntpSt>([&](TFormAntpSt& w) {
        aperta = true;
        w.close();
    });
    c().Anteprima2->trigger();
    EXPECT_TRUE(aperta);
}

// The plan table's print button reaches the report window through the grid
// printer, with the configuration of its report slot.
TEST_F(PlanOutputTest, ThePlanTablePrintOpensTheReportWindowOfSlotFive)
{
    PlanBuilder b(4);
    MostraTrePiani(b);
    // In the program's order: the report window as the tabular kind, then the
    // grid printer, whose slots print as tabular reports until set to text.
    InstallaStampaTabellare({});
    InstallaStampaTesto();
    // With the grid printer in the program the button shows and acts.
    ApplicaParametriInterfaccia(*f);
    QString configurazione, titolo;
    int righe = 0;
    test::whenOpen<TFormAntStGrf>([&](TFormAntStGrf& w) {
        configurazione = w.Modello().PercorsoConfig;
        titolo = w.Edit_Titolo->text();
        righe = w.Modello().R.Griglia.rowCount();
        w.BitBtn_Chiudi->click();
    });
    f->VistaRis->ToolButton33->click();
    StampaGriglia = {};
    FinestraStampaTabellare = {};
    EXPECT_EQ(configurazione, Cartelle.Dati + QStringLiteral("Ds_05.Dst"));
    EXPECT_FALSE(titolo.isEmpty());
    EXPECT_GT(righe, 2);
}

TEST_F(PlanOutputTest, Zoom100SetsTheDrawingAndItsTextsBackToNormal)
{
    PlanBuilder b(4);
    MostraTrePiani(b);
    const QImage normale = Disegno();
    ApplicaCarattere(*f, 2);
    ApplicaZoom(*f, 3);
    ASSERT_FALSE(Uguali(Disegno(), normale));
    c().Zoom1001->trigger();
    EXPECT_EQ(Zoom.Disegno, 1);
    EXPECT_EQ(Zoom.Testo, 1);
    EXPECT_TRUE(Uguali(Disegno(), normale));
    EXPECT_TRUE(f->VistaPiano->Attuale1_Dis->text().endsWith(QStringLiteral(" (100%)")));
}

// "N." is offered while the cuts are numbered and drawn; the drawing shows
// the cut numbers while it is shown and ticked, whatever the plan table
// lists. "Scritte" and "Colori" are offered while there is something to
// write on or colour.
TEST_F(PlanOutputTest, TheCutNumberBoxFollowsTheNumberingAndTheCutsBox)
{
    DirLavoro.OrdineTagli = 2;
    PlanBuilder b(4);
    MostraTrePiani(b);
    VistaRisultati& v = *f->VistaRis;
    QCheckBox* n = v.CheckBox_NumVisTgl;
    ASSERT_FALSE(n->isHidden());
    EXPECT_EQ(n->text(), QStringLiteral("N. 2"));
    EXPECT_TRUE(NumeriTagliVisibili);
    const QImage numerato = Disegno();
    if (const QString vedere = qEnvironmentVariable("BRALVO_SCREENSHOTS"); !vedere.isEmpty())
        f->TabSheet2_Tagl->grab().toImage().save(vedere + QStringLiteral("/tagli_numeri.png"));

    test::clickBox(*f, "CheckBox_NumVisTgl");
    EXPECT_FALSE(NumeriTagliVisibili);
    EXPECT_FALSE(Uguali(Disegno(), numerato));
    // Listing the numbered cuts in the plan table draws no numbers.
    if (v.CheckBox1_TgRis->isChecked())
        test::clickBox(*f, "CheckBox1_TgRis");
    v.RadioGroup1[RisultatoTagli]->click();
    EXPECT_TRUE(NumeriTagliTabella);
    EXPECT_FALSE(NumeriTagliVisibili);
    test::clickBox(*f, "CheckBox_NumVisTgl");
    EXPECT_TRUE(NumeriTagliVisibili);
    EXPECT_TRUE(Uguali(Disegno(), numerato));
    EXPECT_TRUE(f->Tabelle.ElencoTagli && f->Tabelle.NumeriTagli && f->Tabelle.ColoriVisibili);

    // Without drawn cuts there are no numbers, and "Colori" stays offered
    // while "Pezzi" is ticked or "N." shown.
    test::clickBox(*f, "CheckBox_VisTgl");
    EXPECT_TRUE(n->isHidden());
    EXPECT_FALSE(NumeriTagliVisibili);
    test::clickBox(*f, "CheckBox_VisPez");
    EXPECT_TRUE(v.CheckBox_VisCol->isHidden());
    EXPECT_FALSE(v.CheckBox_VisScr->isHidden()) << "the remnants are still written on";
    test::clickBox(*f, "CheckBox_VisRes");
    EXPECT_TRUE(v.CheckBox_VisScr->isHidden());
    test::clickBox(*f, "CheckBox_VisTgl");
    EXPECT_FALSE(n->isHidden());
    EXPECT_FALSE(v.CheckBox_VisCol->isHidden());
    EXPECT_FALSE(v.CheckBox_VisScr->isHidden());

    // Without the cut numbering the box is not offered.
    DirLavoro.OrdineTagli = 0;
    AggiornaOpzioniDisegno(*f);
    EXPECT_TRUE(n->isHidden());
    EXPECT_FALSE(NumeriTagliVisibili);
}

// A right click in either result table opens its pop-up menu.
TEST_F(PlanOutputTest, ARightClickInAResultTableOpensItsMenu)
{
    PlanBuilder b(4);
    MostraTrePiani(b);
    const std::pair<GridView*, QMenu*> casi[] = {{f->VistaRis->StringGrid_TgRis, c().PopupMenu_TgRis},
                                                 {f->VistaRis->StringGrid_RisTot, c().PopupMenu_RisTot}};
    for (const auto& [tabella, menu] : casi) {
        SCOPED_TRACE(tabella->objectName().toStdString());
        f->AttivaScheda(tabella == f->VistaRis->StringGrid_TgRis ? 2 : 3);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(20, 20));
        QApplication::sendEvent(tabella->viewport(), &clic);
        EXPECT_TRUE(menu->isVisible());
        menu->close();
    }
}

// The hints of the output commands name the stock item.
TEST_F(PlanOutputTest, TheHintsNameTheStockItem)
{
    PlanBuilder b(4);
    MostraTrePiani(b);
    EXPECT_EQ(c().ToolButton26->toolTip(), QStringLiteral("Stampa il disegno del solo Pannello attivo"));
    EXPECT_EQ(c().ToolButton27->toolTip(), QStringLiteral("Stampa il disegno di tutti i Pannelli"));
    EXPECT_EQ(c().ToolButton38->toolTip(), QStringLiteral("Crea un documento PDF con il solo disegno del Pannello attivo"));
    EXPECT_EQ(c().ToolButton39->toolTip(), QStringLiteral("Crea un documento PDF con tutti i disegni dei Pannelli"));
    EXPECT_EQ(c().ToolButton94->toolTip(),
              QStringLiteral("Crea un documento PDF con tutti i disegni dei Pannelli relativi al materiale selezionato"));
    EXPECT_EQ(c().Visualizza1->title(), QStringLiteral("Visualizza Pannello ..."));
}

} // namespace
} // namespace bralvo

namespace bralvo {
namespace {

// The DXF commands of the Tagli page, as buttons and pop-up items: the plan
// shown or every plan of every material (whatever the Totali page has
// chosen) into a DXF folder made on the way, each with its closing message;
// a folder that cannot be made gives one error naming it.
TEST_F(PlanOutputTest, TheDxfCommandsWriteTheirPlansAndSaySo)
{
    PlanBuilder b(4);
    MostraTrePiani(b);
    ScegliMateriale(QStringLiteral("PINO"));
    const QString dxf = cartella.filePath(QStringLiteral("Dxf/Nuova"));
    Cartelle.Dxf = dxf;
    EXPECT_TRUE(c().ToolButton88->isVisibleTo(f.get()));
    EXPECT_TRUE(c().ToolButton89->isVisibleTo(f.get()));
    EXPECT_TRUE(c().ToolButton89->isEnabled()) << "three plans";
    EXPECT_FALSE(c().ToolButton88->toolTip().isEmpty());

    d.expectMessage(QStringLiteral("Creato il file DXF MDF_"));
    c().ToolButton88->click();
    d.expectMessage(QStringLiteral("Creato il file DXF MDF_"));
    c().DXFdelsolodisegnovisualizzato1->trigger();
    d.expectMessage(QStringLiteral("_3-3.dxf ...   sono stati creati 3 file DXF"));
    c().ToolButton89->click();
    const QStringList files = QDir(dxf).entryList(QDir::Files);
    EXPECT_EQ(files.filter(QStringLiteral("MDF_")).size(), 2) << files.join(u' ').toStdString();
    EXPECT_EQ(files.filter(QStringLiteral("PINO_")).size(), 1) << "every material is written";

    QFile blocco(cartella.filePath(QStringLiteral("Blocco")));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    Cartelle.Dxf = cartella.filePath(QStringLiteral("Blocco/Dxf"));
    d.expectError(QStringLiteral("Nella creazione della directory: ")).expectMessage(QStringLiteral("Nessun file DXF creato"));
    c().DXFdituttiidisegni1->trigger();
    EXPECT_TRUE(d.allAnswered());
}

// Equal plans are written once only when the printout groups them and the
// DXF setting asks for it too.
TEST_F(PlanOutputTest, EqualPlansAreWrittenOnceOnlyWithBothGroupingSettings)
{
    PlanBuilder b(4);
    ImpostaModoBarre(false);
    b.stock(1, 1000, 800, 3);
    b.order(7, 446, 396, 3);
    for (int i = 0; i < 3; ++i)
        b.place(b.open(1), 7, 0, 0);
    DirLavoro.VisualizzaPdf = false;
    MostraRisultati(*f);
    QApplication::processEvents();
    struct {
        bool stampa, dxf;
        const char* messaggio;
    } casi[] = {{true, true, "Creato il file DXF "}, {true, false, "sono stati creati 3"}, {false, true, "sono stati creati 3"}};
    int n = 0;
    for (const auto& k : casi) {
        Cartelle.Dxf = cartella.filePath(QStringLiteral("Dxf%1").arg(++n));
        Parametri.RaggruppaPianiUguali = k.stampa;
        Parametri.RaggruppaInDxf = k.dxf;
        d.expectMessage(QString::fromLatin1(k.messaggio));
        c().ToolButton89->click();
    }
    EXPECT_TRUE(d.allAnswered());
}

// The catalogue installed on the main window: its commands are offered, it
// shows a thumbnail for each plan, and a click on the third closes it and
// the main window shows that plan.
TEST_F(PlanOutputTest, TheCatalogueShowsThePlanClickedThere)
{
    InstallaElencoPiani(MostraElencoPdT);
    PlanBuilder b(4);
    MostraTrePiani(b);
    EXPECT_TRUE(c().ToolButton77->isVisible());
    EXPECT_TRUE(c().Anteprimamultipla1->isEnabled());
    const int64_t carattere = CarattereMisure();
    bool aperta = false;
    test::whenOpen<TFormCatMulti>([&](TFormCatMulti& w) {
        aperta = true;
        QApplication::processEvents();
        ASSERT_EQ(w.Celle().size(), 3u);
        EXPECT_FALSE(w.SpeedButton2->isEnabled());
        EXPECT_EQ(w.Label4->text(), "3/3");
        if (const char* cartellaFoto = std::getenv("BRALVO_SCREENSHOTS"))
            w.grab().save(QDir(QString::fromLocal8Bit(cartellaFoto)).filePath("catalogo.png"));
        // Between two thumbnails nothing is chosen.
        const rCellaElenco terza = w.Celle()[2];
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(terza.x - 2, terza.y + 5));
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(terza.x + 10, terza.y + 10));
    });
    VisualizzaPianoDiTaglio(*f, true, 1);
    c().ToolButton77->click();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(PosizionePianoCorrente, 3);
    EXPECT_EQ(CarattereMisure(), carattere);
    EXPECT_TRUE(QFileInfo::exists(FileParametriElenco(Cartelle.Dati, false)));
}

// Thirty plans printed through the print dialog into a PDF: the page count is
// the one the print layout gives, with three columns on a portrait sheet and
// with one column on a landscape sheet, where one cell with its text lines is
// taller than the sheet.
TEST_F(PlanOutputTest, TheCatalogueIsPrintedPageByPage)
{
    if (!Installati())
        GTEST_SKIP() << "pdfinfo is not installed";
    InstallaElencoPiani(MostraElencoPdT);
    ImpostaModoBarre(false);
    PlanBuilder b(4);
    b.stock(1, 1000, 800, 30, QStringLiteral("MDF"));
    b.order(7, 446, 396, 30, false, QStringLiteral("MDF"));
    for (int i = 0; i < 30; ++i)
        b.place(b.open(1), 7, 0, 0);
    MostraRisultati(*f);
    QApplication::processEvents();

    struct Caso {
        const char* nome;
        int colonne;
        QPageLayout::Orientation orientamento;
    };
    for (const Caso& k : {Caso{"three columns", 3, QPageLayout::Portrait},
                          Caso{"one column, landscape", 1, QPageLayout::Landscape}}) {
        SCOPED_TRACE(k.nome);
        const QString pdf = cartella.filePath(QString::fromLatin1(k.nome) + ".pdf");
        int64_t attese = 0;
        ChiediStampante = [&](QPrinter& stampante) {
            stampante.setOutputFormat(QPrinter::PdfFormat);
            stampante.setOutputFileName(pdf);
            stampante.setPageOrientation(k.orientamento);
            const QRect r = stampante.pageLayout().paintRectPixels(stampante.resolution());
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(6);
            const auto l = LayoutStampaElenco(r.width(), r.height(), QFontMetrics(font, &stampante).height(),
                                              k.colonne, false);
            attese = l ? PagineStampaElenco(*l, 30) : -1;
            return true;
        };
        test::whenOpen<TFormCatMulti>([&](TFormCatMulti& w) {
            w.SpinEdit1_St->setValue(k.colonne);
            w.SpinEdit2_St->setValue(6);
            EXPECT_TRUE(w.StampaElenco());
            EXPECT_EQ(w.Label4->text(), "Stampa effettuata");
            if (const char* foto = std::getenv("BRALVO_SCREENSHOTS"))
                QFile::copy(pdf, QDir(QString::fromLocal8Bit(foto)).filePath(QFileInfo(pdf).fileName()));
            w.reject();
        });
        c().ToolButton77->click();
        EXPECT_GT(attese, 0);
        EXPECT_EQ(Pagine(pdf), attese);
    }
    StampanteProgramma().setPageOrientation(QPageLayout::Portrait);
}

} // namespace
} // namespace bralvo
