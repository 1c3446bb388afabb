// The drawing of the Tagli page: the current plan drawn when results are
// shown, the view boxes and the zoom changing it at once, the single preview
// opened from the page with its picture saved, and the program's zoom kept
// after it.
//
// The plans (panel 1000 x 800, kerf 4):
//
//   plan 1                                plan 2
//   800 +-----------------------------+   +---------+-------------------+
//       |  R (remnant)                |   |    7    |                   |
//   400 +=============================+   +---------+   (nothing else)  |
//       |    7     |    7     |  S    |   |                             |
//     0 +----------+----------+-------+   +-----------------------------+
//       0         450        900   1000
#include "mainwindow/ui/plan_view_glue.h"

#include "scripted_dialogs.h"
#include "tests/mainwindow/plan_page_fixture.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "picture_checks.h"
#include "plan_builder.h"
#include "recording_wait_window.h"

#include "mainwindow/job_files.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_output_commands.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/window_captions.h"

#include "reports/plan_primitives.h"
#include "reports/ui/plan_preview_window.h"
#include "reports/ui/plan_view_widget.h"

#include "cutting/plan_queries.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::PixelDisegnati;
using test::PlanBuilder;
using test::SalvaPerVedere;
using test::Uguali;

class PlanViewTest : public test::PlanPageTest {
protected:
    // The two plans of the picture above, shown as after a run.
    void MostraDuePiani(PlanBuilder& b)
    {
        ImpostaModoBarre(false);
        b.stock(1, 1000, 800, 2);
        b.order(7, 446, 396, 3);
        const int64_t p1 = b.open(1);
        b.place(p1, 7, 0, 0);
        const Nodo venato = b.place(p1, 7, 450, 0);
        b.lists().ListaProdotti[venato].Codice = PaletteColori[15]; // grain mark
        b.cutVertical(p1, 450, 0, 396);
        b.cutVertical(p1, 900, 0, 396);
        b.cutHorizontal(p1, 0, 400, 1000);
        const int64_t mat = CercaIdNome(b.lists().TabellaNomi, QStringLiteral("MDF"));
        CreaArea(b.lists(), true, 0, 0, mat, 0, 900, p1, 1, 400, 100);
        CreaArea(b.lists(), false, 0, 0, mat, 400, 0, p1, 1, 404, 1004);
        const int64_t p2 = b.open(1);
        b.place(p2, 7, 0, 400);
        MostraRisultati(*f);
        QApplication::processEvents();
    }

    // One MDF sheet row of 1000 x 800 (`fogli` of them) and one order row of
    // `pezzi` 500 x 400 doors, typed into the two tables, without kerf.
    void UnFoglioEUnaRiga(const QString& fogli, const QString& pezzi)
    {
        const rColonneGriglie& c = ColonneGriglie;
        StringGrid& pan = f->StringGrid_pan;
        const QStringList stock = {"1", "Truciolare", "MDF", fogli, "1000"};
        for (int col = 0; col < 5; ++col)
            pan.setCell(col, 1, stock[col]);
        pan.setCell(c.ColPanMisura2, 1, QStringLiteral("800"));
        StringGrid& ord = f->StringGrid_ord;
        const QStringList righe = {"1", "Anta", "MDF", pezzi, "500"};
        for (int col = 0; col < 5; ++col)
            ord.setCell(col, 1, righe[col]);
        ord.setCell(c.ColOrdMisura2, 1, QStringLiteral("400"));
        Parametri.Spessore = 0;
    }
};

TEST_F(PlanViewTest, TheTagliPageDrawsTheCurrentPlanWithItsCaptionAndAreaLines)
{
    PlanBuilder b(4);
    MostraDuePiani(b);
    ASSERT_EQ(f->SchedaCorrente(), 2);
    ASSERT_NE(f->VistaPiano, nullptr);
    const QImage primo = Disegno();
    ASSERT_FALSE(primo.isNull());
    EXPECT_GT(PixelDisegnati(primo), primo.width() * primo.height() / 10);
    EXPECT_FALSE(f->VistaRis->StatusBar2[0]->text().isEmpty());
    EXPECT_FALSE(f->VistaRis->StatusBar2[1]->text().isEmpty());
    EXPECT_TRUE(f->VistaPiano->ToolButton71->isEnabled());
    SalvaPerVedere(f->TabSheet2_Tagl->grab().toImage(), "tagli_page.png");

    // The next plan is drawn in its place.
    f->VistaRis->ToolButton_Succ->click();
    EXPECT_EQ(PosizionePianoCorrente, 2);
    EXPECT_FALSE(Uguali(Disegno(), primo));
    f->VistaRis->ToolButton_Iniz->click();
    EXPECT_TRUE(Uguali(Disegno(), primo));
}

// Each view box changes the drawing as soon as it is clicked, and back.
TEST_F(PlanViewTest, EachViewBoxChangesTheDrawingAtOnce)
{
    PlanBuilder b(4);
    MostraDuePiani(b);
    const QImage intero = Disegno();
    const char* caselle[] = {"CheckBox_VisPez", "CheckBox_VisTgl", "CheckBox_VisScr", "CheckBox_VisRes",
                             "CheckBox_VisCol"};
    for (const char* nome : caselle) {
        SCOPED_TRACE(nome);
        auto* c = test::child<QCheckBox>(*f, nome);
        ASSERT_TRUE(c->isChecked());
        test::clickBox(*f, nome);
        EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(Uguali(Disegno(), intero));
        if (std::string(nome) == "CheckBox_VisRes")
            SalvaPerVedere(f->TabSheet2_Tagl->grab().toImage(), "tagli_page_senza_resti.png");
        test::clickBox(*f, nome);
        EXPECT_TRUE(Uguali(Disegno(), intero));
    }
}

TEST_F(PlanViewTest, ZoomAndTextSizeRedrawAndStayInTheirRanges)
{
    PlanBuilder b(4);
    MostraDuePiani(b);
    const QSize normale = Disegno().size();
    f->VistaPiano->ToolButton55->click();
    EXPECT_EQ(Zoom.Disegno, 1.5);
    EXPECT_GT(Disegno().width(), normale.width() * 14 / 10);
    EXPECT_TRUE(f->VistaPiano->ToolButton55->toolTip().endsWith(QStringLiteral(" (150%)")));
    for (int i = 0; i < 5; ++i)
        f->VistaPiano->ToolButton54->click();
    EXPECT_EQ(Zoom.Disegno, 0.5);
    // Half the fitted width, give or take the drawing's margin and the
    // rounding of the fitted scale.
    EXPECT_NEAR(Disegno().width(), normale.width() / 2.0, 2.0);

    ApplicaZoom(*f, 1.0);
    const QImage testi = Disegno();
    f->VistaPiano->ToolButton8_CarPiu->click();
    EXPECT_EQ(Zoom.Testo, 1.5);
    EXPECT_EQ(Disegno().size(), testi.size());
    EXPECT_FALSE(Uguali(Disegno(), testi));
    EXPECT_TRUE(f->VistaPiano->Attuale1_Car->text().endsWith(QStringLiteral(" (150%)")));

    // The percentages of the two pop-ups; their first item shows the value
    // whenever the menu opens, even after the captions were set again.
    test::child<QAction>(*f, "N3001")->trigger();
    EXPECT_EQ(Zoom.Disegno, 3.0);
    test::child<QAction>(*f, "N502")->trigger();
    EXPECT_EQ(Zoom.Testo, 0.75);
    ImpostaDidascalie(*f);
    VistaPianoTagli& p = *f->VistaPiano;
    emit p.PopupMenu_zoom->aboutToShow();
    emit p.PopupMenu_CarZoom->aboutToShow();
    EXPECT_EQ(p.Attuale1_Dis->text(), QStringLiteral("Attuale   (300%)"));
    EXPECT_EQ(p.Attuale1_Car->text(), QStringLiteral("Attuale   (75%)"));
}

// Zooming the plans of a large order takes a while: the wait window says so
// when the order's pieces over the plans exceed 300, a fraction above
// counting (601 pieces on 2 plans).
TEST(PlanDrawingWait, MoreThanThreeHundredPiecesAPlanOnAverage)
{
    const struct {
        int64_t pezzi, piani;
        bool lento;
    } casi[] = {{600, 2, false}, {601, 2, true}, {300, 1, false}, {301, 1, true},
                {899, 3, false}, {901, 3, true}, {5000, 0, false}, {0, 0, false}};
    for (const auto& c : casi)
        EXPECT_EQ(DisegnoLento(c.pezzi, c.piani), c.lento) << c.pezzi << " / " << c.piani;
}

TEST_F(PlanViewTest, ZoomingPlansOfManyPiecesShowsTheWaitWindow)
{
    PlanBuilder b(4);
    MostraDuePiani(b);
    ASSERT_EQ(NumeroPiani, 2);
    QString messaggio;
    ImpostaCreatoreAttesa([&messaggio] { return std::make_unique<test::RecordingWaitWindow>(&messaggio); });
    const std::pair<const char*, bool> casi[] = {{"600", false}, {"601", true}, {"700", true}};
    for (const auto& [pezzi, attesa] : casi) {
        SCOPED_TRACE(pezzi);
        StringGrid& ord = f->StringGrid_ord;
        ord.setCell(1, 1, QStringLiteral("Pezzo"));
        ord.setCell(2, 1, QStringLiteral("MDF"));
        ord.setCell(3, 1, QString::fromLatin1(pezzi));
        ord.setCell(4, 1, QStringLiteral("446"));
        ord.setCell(ColonneGriglie.ColOrdMisura2, 1, QStringLiteral("396"));
        AggiornaTotaliCommessa(f->Tabelle);
        messaggio.clear();
        f->VistaPiano->ToolButton55->click();
        EXPECT_EQ(messaggio, attesa ? QStringLiteral("Elaboro Disegno") : QString());
        EXPECT_FALSE(AttesaVisibile());
    }
    LiberaAttesa();
    ImpostaCreatoreAttesa({});
}

TEST_F(PlanViewTest, APlanTooLargeForMemoryIsRefusedWithAMessage)
{
    PlanBuilder b(4);
    MostraDuePiani(b);
    // The drawing box of a large screen at the highest zoom.
    f->resize(3800, 2400);
    QApplication::processEvents();
    const qint64 prima = Disegno().cacheKey();
    d.expectError(QStringLiteral("troppo grande"));
    ApplicaZoom(*f, 10);
    EXPECT_TRUE(d.allAnswered()) << f->VistaPiano->ScrollBox_Tg->width() << " x "
                                 << f->VistaPiano->ScrollBox_Tg->height();
    EXPECT_EQ(Disegno().cacheKey(), prima) << "the picture shown stays";
    f->resize(1000, 760);
    ApplicaZoom(*f, 1);
    EXPECT_FALSE(Disegno().isNull());
}

// The single preview opens on the current plan with the page's view boxes,
// saves its picture, and leaves the page's zoom as it was.
TEST_F(PlanViewTest, ThePreviewShowsTheCurrentPlanAndSavesItsPicture)
{
    PlanBuilder b(4);
    MostraDuePiani(b);
    test::clickBox(*f, "CheckBox_VisRes");
    ApplicaZoom(*f, 1.5);
    QTemporaryDir cartella;
    const QString png = cartella.filePath(QStringLiteral("piano.png"));
    const QString bmp = cartella.filePath(QStringLiteral("piano.bmp"));
    d.expectSaveFile(png).expectSaveFile(cartella.filePath(QStringLiteral("piano.jpg")));
    test::whenOpen<TFormAntpSt>([&](TFormAntpSt& w) {
        EXPECT_FALSE(w.VisualizzaResti1->isChecked());
        EXPECT_TRUE(w.VisualizzaPezzi1->isChecked());
        const QImage& immagine = w.ScrollBox1->Immagine();
        EXPECT_GT(PixelDisegnati(immagine), immagine.width() * immagine.height() / 20);
        SalvaPerVedere(w.grab().toImage(), "tagli_preview.png");
        w.SpeedButton2_zoomPiu->click();
        w.Salva(SalvaColori);
        w.Salva(Salva8Bit);
        w.close();
    });
    f->VistaPiano->ToolButton71->click();
    EXPECT_TRUE(QImage(png).width() > 0);
    EXPECT_TRUE(QImage(bmp).width() > 0);
    EXPECT_EQ(ZoomDisegno, 1.5);
    EXPECT_EQ(Zoom.Disegno, 1.5);
}

// A real run of a small job ends on the Tagli page with its first plan drawn.
TEST_F(PlanViewTest, ARunOfASmallJobShowsItsFirstPlanDrawn)
{
    ImpostaModoBarre(false);
    // Pieces that fill the sheet exactly: the run stops at its first full cover.
    UnFoglioEUnaRiga(QStringLiteral("3"), QStringLiteral("4"));
    f->Standard1->trigger();
    QApplication::processEvents();
    ASSERT_GE(NumeroPiani, 1);
    EXPECT_EQ(f->SchedaCorrente(), 2);
    const QImage disegno = Disegno();
    ASSERT_FALSE(disegno.isNull());
    // Four white pieces with their outlines, texts and cuts.
    EXPECT_GT(PixelDisegnati(disegno), 2000);
    SalvaPerVedere(f->TabSheet2_Tagl->grab().toImage(), "tagli_run.png");
    // A second run while the page is shown draws its result again.
    f->StringGrid_ord.setCell(3, 1, QStringLiteral("2"));
    f->StringGrid_ord.setCell(4, 1, QStringLiteral("1000"));
    f->Standard1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Uguali(Disegno(), disegno));
}

// The dialogs of the script, each letting the window's queued work through
// first, as a real message box does while it waits for the user.
class DialoghiCheAttendono final : public test::ScriptedDialogs {
public:
    void messageBox(const QString& testo) override
    {
        QApplication::processEvents();
        ScriptedDialogs::messageBox(testo);
    }
    int question(const QString& titolo, const QString& testo, bool tutti, bool annulla) override
    {
        QApplication::processEvents();
        return ScriptedDialogs::question(titolo, testo, tutti, annulla);
    }
};

// A run that asks questions (too little stock: "Si"; pieces left over: "Ok")
// ends with the first plan of its own solution drawn, never the drawing of
// the job shown before it.
TEST_F(PlanViewTest, ARunThatAskedQuestionsDrawsTheFirstPlanOfItsSolution)
{
    {
        PlanBuilder b(4);
        MostraDuePiani(b);
    }
    const QImage prima = Disegno();
    ASSERT_FALSE(prima.isNull());

    // Six pieces where one sheet holds four.
    UnFoglioEUnaRiga(QStringLiteral("1"), QStringLiteral("6"));
    DialoghiCheAttendono dialoghi;
    dialoghi.expectQuestion(QStringLiteral("non sono sufficienti per evadere la commessa"), 1);
    dialoghi.expectMessage(QStringLiteral("Ci sono pezzi non prodotti"));
    f->Standard1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dialoghi.allAnswered());
    ASSERT_EQ(NumeroPiani, 1);
    ASSERT_EQ(PosizionePianoCorrente, 1);
    EXPECT_EQ(f->VistaRis->Label3->text(), QStringLiteral("1/1"));
    const QImage dopo = Disegno();
    EXPECT_FALSE(Uguali(dopo, prima)) << "the earlier job's drawing is still shown";
    // The plan drawn afresh from the solution is the one on the page.
    RidisegnaPianoTagli(*f);
    EXPECT_TRUE(Uguali(Disegno(), dopo));
    SalvaPerVedere(f->TabSheet2_Tagl->grab().toImage(), "tagli_run_domande.png");
}

TEST_F(PlanViewTest, NoPlanEmptiesTheDrawing)
{
    {
        PlanBuilder b(4);
        MostraDuePiani(b);
        ASSERT_FALSE(Disegno().isNull());
    }
    AzzeraVistaPiano(*f);
    QApplication::processEvents();
    EXPECT_TRUE(Disegno().isNull());
}

} // namespace
} // namespace bralvo

namespace bralvo {
namespace {

// The table under the drawing hides and shows again from the tool button
// and from the table's pop-up item; the drawing takes the room and gives it
// back, and the button tells what its next click does.
TEST_F(PlanViewTest, TheTableHidesSoThatTheDrawingGetsItsRoom)
{
    PlanBuilder b(4);
    MostraDuePiani(b);
    VistaPianoTagli& p = *f->VistaPiano;
    auto* pannello = test::child<QWidget>(*f, "Panel_Tg");
    ASSERT_TRUE(pannello->isVisible());
    EXPECT_EQ(p.ToolButton_RidIngr->text(), QStringLiteral("Nascondi tabella"));
    EXPECT_EQ(p.ToolButton_RidIngr->toolTip(),
              QStringLiteral("Ingrandisce il disegno nascondendo la tabella con l'elenco dei pezzi"));
    EXPECT_TRUE(p.Comandi->PopupMenu_TgRis->actions().contains(p.IngrandisciRiduci1));
    // A table the user made taller than the least height.
    ImpostaAltezzaPannelloTagli(*f, 200);
    QApplication::processEvents();
    const int disegno = p.ScrollBox_Tg->height();
    const int tabella = pannello->height();
    ASSERT_GT(tabella, 132);

    p.ToolButton_RidIngr->click();
    QApplication::processEvents();
    EXPECT_FALSE(pannello->isVisible());
    EXPECT_GT(p.ScrollBox_Tg->height(), disegno + tabella / 2);
    EXPECT_EQ(f->Opzioni.AltezzaPannelloTagli, tabella);
    EXPECT_EQ(p.ToolButton_RidIngr->text(), QStringLiteral("Visualizza tabella"));
    EXPECT_EQ(p.ToolButton_RidIngr->toolTip(),
              QStringLiteral("Riduce il disegno visualizzando in basso la tabella con l'elenco dei pezzi"));

    p.IngrandisciRiduci1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(pannello->isVisible());
    EXPECT_NEAR(pannello->height(), tabella, 2);
    EXPECT_NEAR(p.ScrollBox_Tg->height(), disegno, 2);
    EXPECT_EQ(p.ToolButton_RidIngr->text(), QStringLiteral("Nascondi tabella"));

    // A remembered height too small to show the table comes back usable.
    p.ToolButton_RidIngr->click();
    f->Opzioni.AltezzaPannelloTagli = 50;
    p.ToolButton_RidIngr->click();
    QApplication::processEvents();
    EXPECT_NEAR(pannello->height(), 132, 2);

    // A reset shows the table and leaves it shown.
    p.ToolButton_RidIngr->click();
    RiduciIngrandisciDisegno(*f, true);
    EXPECT_FALSE(p.TabellaNascosta);
    EXPECT_EQ(p.ToolButton_RidIngr->text(), QStringLiteral("Nascondi tabella"));
}

// The page header repeats the percentages of the Totali page and names the
// plan shown.
TEST_F(PlanViewTest, ThePageHeaderShowsThePercentagesAndThePlanName)
{
    PlanBuilder b(4);
    MostraDuePiani(b);
    const VistaRisultati& v = *f->VistaRis;
    const std::pair<QLabel*, QLabel*> coppie[] = {
        {v.Label18tb, v.Label18t}, {v.Label15b, v.Label15}, {v.Label18b, v.Label18}, {v.Label12b, v.Label12}};
    for (const auto& [intestazione, totali] : coppie) {
        SCOPED_TRACE(intestazione->objectName().toStdString());
        EXPECT_TRUE(intestazione->text().endsWith(u'%')) << intestazione->text().toStdString();
        EXPECT_EQ(intestazione->text(), totali->text());
    }
    EXPECT_EQ(test::child<QGroupBox>(*f, "GroupBox_Mat")->title(), QStringLiteral(" Visualizza/Stampa ... "));
    // Cuts, remnants and waste are three different shares of these plans.
    EXPECT_NE(v.Label18tb->text(), v.Label15b->text());
    EXPECT_NE(v.Label15b->text(), v.Label18b->text());

    QTemporaryDir cartella;
    ImpostaPianoCorrente(f->Tabelle, cartella.filePath(QStringLiteral("Cucina.pdt")));
    VisualizzaPianoDiTaglio(*f, true, 2);
    EXPECT_TRUE(v.Label_nf_Ord->text().startsWith(QStringLiteral("Piano di Taglio: ")));
    EXPECT_TRUE(v.Label_nf_Ord->text().contains(QStringLiteral("Cucina"))) << v.Label_nf_Ord->text().toStdString();
}

// A language change names the job again in the new language: above the
// plan ("Piano di Taglio: " and the plan) and above the tables, and a table
// read from its own file keeps its file's name.
TEST_F(PlanViewTest, TheJobsNameFollowsALanguageChange)
{
    ASSERT_TRUE(writeTextFile(p.percorso(QStringLiteral("Altri/Dizionario.dat")),
                              {QStringLiteral("Piano di Taglio|Cutting Plan|||||")}));
    PlanBuilder b(4);
    MostraDuePiani(b);
    const VistaRisultati& v = *f->VistaRis;
    QTemporaryDir cartella;
    const QString piano = cartella.filePath(QStringLiteral("Cucina.pdt"));
    const QString nome = NomePianoMostrato(piano);
    ImpostaPianoCorrente(f->Tabelle, piano);
    VisualizzaPianoDiTaglio(*f, true, 2);
    ASSERT_EQ(v.Label_nf_Ord->text(), QStringLiteral("Piano di Taglio: ") + nome);
    const struct {
        int lingua;
        const char* parole;
    } lingue[] = {{2, "Cutting Plan: "}, {1, "Piano di Taglio: "}};
    for (const auto& l : lingue) {
        SCOPED_TRACE(l.lingua);
        d.expectLanguage(l.lingua);
        Lingua1Click(*f);
        const QString atteso = QString::fromLatin1(l.parole) + nome;
        EXPECT_EQ(v.Label_nf_Ord->text(), atteso);
        EXPECT_EQ(f->Tabelle.Pan.NomeFile, atteso);
        EXPECT_EQ(f->Tabelle.Ord.NomeFile, atteso);
        if (l.lingua == 2)
            SalvaPerVedere(f->TabSheet2_Tagl->grab().toImage(), "tagli_intestazione_inglese.png");
    }

    // An order read from a file of its own, then the language changed.
    const QString ordine = cartella.filePath(QStringLiteral("Ordine.ord"));
    ImpostaFileCommessa(f->Tabelle, ordine);
    const QString mostrato = f->Tabelle.Ord.NomeFile;
    ASSERT_FALSE(mostrato.isEmpty());
    d.expectLanguage(2);
    Lingua1Click(*f);
    EXPECT_EQ(f->Tabelle.Ord.NomeFile, mostrato);
    EXPECT_EQ(f->Tabelle.Pan.NomeFile, QStringLiteral("Cutting Plan: ") + nome);
    d.expectLanguage(1);
    Lingua1Click(*f);
}

// The information lines under the drawing are written again in the new
// language at once, not at the next plan shown.
TEST_F(PlanViewTest, TheInformationLinesFollowALanguageChange)
{
    ASSERT_TRUE(writeTextFile(p.percorso(QStringLiteral("Altri/Dizionario.dat")),
                              {QStringLiteral("Resti|Remnants|||||"), QStringLiteral("Sfridi|Waste|||||"),
                               QStringLiteral("Totale|Total|||||")}));
    PlanBuilder b(4);
    MostraDuePiani(b);
    const QString prima = f->VistaRis->StatusBar2[1]->text();
    ASSERT_TRUE(prima.contains(QStringLiteral("Resti"))) << prima.toStdString();
    d.expectLanguage(2);
    Lingua1Click(*f);
    const QString dopo = f->VistaRis->StatusBar2[1]->text();
    EXPECT_TRUE(dopo.contains(QStringLiteral("Remnants"))) << dopo.toStdString();
    EXPECT_TRUE(dopo.contains(QStringLiteral("Waste"))) << dopo.toStdString();
    d.expectLanguage(1);
    Lingua1Click(*f);
    EXPECT_EQ(f->VistaRis->StatusBar2[1]->text(), prima);
}

// The PDF of all drawings of the totals table is offered with the results
// and withdrawn with them.
TEST_F(PlanViewTest, ThePdfOfAllDrawingsOfTheTotalsFollowsTheResults)
{
    const auto offerti = [this] {
        QString s;
        for (const char* n : {"ToolButton94", "PDFdituttiidisegni_RisTot"})
            s += f->findChild<QAction*>(QString::fromLatin1(n))->isEnabled() ? u'1' : u'0';
        return s;
    };
    PlanBuilder b(4);
    MostraDuePiani(b);
    EXPECT_EQ(offerti(), "11");
    ASSERT_TRUE(NuovoPianoDiTaglio(*f));
    EXPECT_EQ(offerti(), "00");
}

} // namespace
} // namespace bralvo
