// The Tagli page as a reader sees it, in every language and at the scaling
// the process runs with (CTest runs these once more at 150 %): the options
// beside the plan table show whole at the table's least height, the plan's
// percentages stand whole and apart from one another, and the plan is drawn
// in the screen's own pixels. With BRALVO_SCREENSHOTS set, the page is saved
// per language and scaling.
//
//   plan 1, MDF 1000 x 800 (as tests/mainwindow/results_fixture.h draws it)
//   +---------+---------+
//   |    7    |    7    |
//   +---------+---------+
//   |    7    |    7    |
//   +---------+---------+
#include "tests/mainwindow/plan_page_fixture.h"
#include "tests/mainwindow/results_fixture.h"
#include "widget_helpers.h"

#include "plan_builder.h"

#include "mainwindow/result_tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/startup.h"
#include "reports/ui/plan_view_widget.h"

#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace bralvo {
namespace {

using test::PlanBuilder;

// The part of a widget that shows, in its window's coordinates: its own
// rectangle cut by each parent's (a scroll box's view among them).
QRect ParteVisibile(const QWidget* w)
{
    const QWidget* finestra = w->window();
    QRect parte(w->mapTo(finestra, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        parte &= QRect(p->mapTo(finestra, QPoint(0, 0)), p->size());
    return parte & finestra->rect();
}

// Where a label's text begins and ends, in its window's coordinates (the
// labels of the page are left-aligned).
std::pair<int, int> TestoDa(const QLabel* l)
{
    const int inizio = l->mapTo(l->window(), l->contentsRect().topLeft()).x();
    return {inizio, inizio + l->fontMetrics().horizontalAdvance(l->text())};
}

class PlanPageLayout : public test::PlanPageTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        test::PlanPageTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                                p.percorso(QStringLiteral("Altri/Dizionario.dat"))));
        ImpostaModoBarre(false);
        test::CostruisciPianoDiProva(b);
        MostraRisultati(*f);
        if (GetParam() != 1) {
            d.expectLanguage(GetParam());
            Lingua1Click(*f);
        }
        // A window filling a 1600 x 1000 screen at this scaling, at most
        // 1366 x 740 (a laptop's at 100 %).
        const double scala = f->devicePixelRatioF();
        f->resize(std::min(1366, int(std::lround(1600 / scala))), std::min(740, int(std::lround(960 / scala))));
        f->AttivaScheda(2);
        f->show();
        QApplication::processEvents();
        f->VistaRis->Label_nf_Ord->setText(DFT(QStringLiteral("Piano di Taglio")) + QStringLiteral(": Cucina Rossi"));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (GetParam() != 1) {
            d.expectLanguage(1);
            Lingua1Click(*f);
        }
        test::PlanPageTest::TearDown();
    }

    void Guarda(const char* cosa)
    {
        const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
        if (!cartella.isEmpty())
            f->grab().save(QStringLiteral("%1/tagli_%2_lingua%3_x%4.png")
                               .arg(cartella, QString::fromLatin1(cosa))
                               .arg(GetParam())
                               .arg(f->devicePixelRatioF()));
    }

    PlanBuilder b{4};
};

// The type of the plan table and the drawing boxes beside it show whole with
// the panel at its least height: none scrolled out of sight, none cut at an
// edge, each as wide as its caption ("Panels Used" once lay under the fold).
TEST_P(PlanPageLayout, TheTableOptionsShowWholeAtTheLeastHeight)
{
    ImpostaAltezzaPannelloTagli(*f, 132);
    QApplication::processEvents();
    auto* pannello = test::child<QWidget>(*f, "Panel_Tg");
    ASSERT_LE(pannello->height(), 140);
    Guarda("opzioni");
    QStringList fuori;
    int caselle = 0;
    for (const char* gruppo : {"GroupBox7", "GroupBox1"})
        for (QAbstractButton* c : test::child<QGroupBox>(*f, gruppo)->findChildren<QAbstractButton*>()) {
            if (!c->isVisibleTo(f.get()))
                continue;
            ++caselle;
            const QRect intera(c->mapTo(f.get(), QPoint(0, 0)), c->size());
            if (ParteVisibile(c) != intera)
                fuori << c->text() + QStringLiteral(" not whole in view");
            if (c->width() < c->sizeHint().width())
                fuori << c->text() + QStringLiteral(" narrower than its caption");
        }
    EXPECT_GE(caselle, NumeroTipiRisultato + 3 + 4);
    EXPECT_TRUE(fuori.isEmpty()) << fuori.join(QStringLiteral(", ")).toStdString();
}

// The job's name and the four percentages show whole, each value after its
// caption and a clear gap before the next caption ("Resti 17,36%Sfrido"
// once ran together), and none goes to an overflow menu.
TEST_P(PlanPageLayout, ThePercentagesShowWholeAndApart)
{
    Guarda("percentuali");
    const VistaRisultati& v = *f->VistaRis;
    QList<const QLabel*> etichette{v.Label_nf_Ord};
    const std::pair<const char*, const QLabel*> coppie[] = {
        {"Label30", v.Label18tb}, {"Label31", v.Label15b}, {"Label32", v.Label18b}, {"Label33", v.Label12b}};
    for (const auto& [didascalia, valore] : coppie)
        etichette << test::child<QLabel>(*f, didascalia) << valore;
    for (const QLabel* l : etichette) {
        SCOPED_TRACE(l->text().toStdString());
        ASSERT_FALSE(l->text().trimmed().isEmpty());
        ASSERT_TRUE(l->isVisibleTo(f.get()));
        const QRect parte = ParteVisibile(l);
        EXPECT_EQ(parte, QRect(l->mapTo(f.get(), QPoint(0, 0)), l->size()));
        EXPECT_LE(TestoDa(l).second, parte.right() + 1) << "the text is cut";
    }
    for (qsizetype i = 1; i + 1 < etichette.size(); ++i) {
        const auto [inizio, fine] = TestoDa(etichette[i]);
        const int dopo = TestoDa(etichette[i + 1]).first;
        // A caption and its value: a blank between; a value and the next
        // caption (or the name and the first): a wider gap.
        const int voluto = i % 2 == 1 ? 3 : 12;
        EXPECT_GE(dopo - fine, voluto) << etichette[i]->text().toStdString() << " | "
                                       << etichette[i + 1]->text().toStdString();
        (void)inizio;
    }
    EXPECT_GE(TestoDa(etichette[1]).first - TestoDa(etichette[0]).second, 12) << "the name runs into the first caption";
}

// The plan is drawn with the screen's own pixels: a scaled screen gets a
// picture of as many pixels as it shows, one to one, rather than a smaller
// one stretched (its hatching then blurred into a cross-hatch and its piece
// names shrank past reading).
TEST_P(PlanPageLayout, ThePlanIsDrawnInTheScreensPixels)
{
    Guarda("disegno");
    PlanViewWidget& vista = *f->VistaPiano->ScrollBox_Tg;
    const QImage& disegno = vista.Immagine();
    ASSERT_FALSE(disegno.isNull());
    const double pixel = vista.devicePixelRatioF();
    EXPECT_DOUBLE_EQ(disegno.devicePixelRatio(), pixel);
    const QSize area = vista.AreaDisegno(1);
    // The renderer fits the plan to the area: one side fills it.
    const bool riempie = std::abs(disegno.width() - std::lround(area.width() * pixel)) <= 2
                      || std::abs(disegno.height() - std::lround(area.height() * pixel)) <= 2;
    EXPECT_TRUE(riempie) << disegno.width() << "x" << disegno.height() << " for " << area.width() << "x"
                         << area.height() << " at " << pixel;
    // The picture on screen covers the view's units.
    EXPECT_EQ(vista.Picture()->size(), disegno.deviceIndependentSize().toSize());
}

std::string NomeLingua(const ::testing::TestParamInfo<int>& i)
{
    static const char* const nomi[] = {"", "Italiano", "English", "Espanol", "Francais", "Deutsch"};
    return nomi[i.param];
}

INSTANTIATE_TEST_SUITE_P(Lingue, PlanPageLayout, ::testing::Values(1, 2, 3, 4, 5), NomeLingua);

} // namespace
} // namespace bralvo
