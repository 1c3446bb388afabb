// The end of a run seen from the program: the questions and messages a run
// asks when it ends stand over what that run made, not over the job shown
// before it.
#include "program_run.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include "foundation/program_parameters.h"
#include "foundation/string_grid.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/mode_chooser.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/table_view.h"
#include "reports/ui/plan_view_widget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgrammaDiProva;

// What stands on the Tagli page while the message of the run's end is up: a
// message box lets the window's queued work run while it waits, and so do
// these dialogs.
class DialoghiFineRun final : public test::ScriptedDialogs {
public:
    explicit DialoghiFineRun(TForm1*& f)
        : m_f(f)
    {
    }
    void messageBox(const QString& testo) override
    {
        QApplication::processEvents();
        if (m_f && testo.contains(QStringLiteral("Ci sono pezzi non prodotti"))) {
            disegno = m_f->VistaPiano->ScrollBox_Tg->Immagine();
            posizione = m_f->VistaRis->Label3->text();
            percentuale = m_f->VistaRis->Label12b->text();
        }
        ScriptedDialogs::messageBox(testo);
    }
    int question(const QString& titolo, const QString& testo, bool tutti, bool annulla) override
    {
        QApplication::processEvents();
        return ScriptedDialogs::question(titolo, testo, tutti, annulla);
    }

    QImage disegno;
    QString posizione;
    QString percentuale;

private:
    TForm1*& m_f;
};

// Types a row of the order as a person does: each cell chosen, the keys,
// then Tab.
void ScriviRiga(GridView* vista, int riga, const QStringList& celle)
{
    for (int c = 0; c < celle.size(); ++c) {
        vista->setFocus();
        vista->setCurrentIndex(vista->indexForCell(c + 1, riga));
        for (QChar ch : celle[c]) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vista, ch.toLatin1());
            QApplication::processEvents();
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vista, Qt::Key_Tab);
        QApplication::processEvents();
    }
}

// The example job optimised and shown, then an order the stock cannot fill:
// the run ends saying that pieces were not produced. While that message is up, the drawing is the new plan's (the
// one the page shows once the run is over), under its own position and
// percentage.
TEST(ProgramRunEnd, TheMessageOfUnproducedPiecesStandsOverTheNewPlansDrawing)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    TForm1* finestra = nullptr;
    DialoghiFineRun d(finestra);
    d.expectLanguage(1).expectMode(PaginaRettangolare, true);
    p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
        finestra = &f;
        f.resize(1100, 800);
        // A short run each time.
        const auto ottimizza = [&f] {
            Parametri.TipoOttimizzazione = 0;
            Parametri.ParametriSemplici = false;
            Parametri.FissareMassimoProve = true;
            Parametri.NumeroMassimoProve = 30;
            test::toolButton(f, "ToolButton20_Otz")->click();
            test::LasciaScorrere(200);
        };
        ottimizza();
        ASSERT_EQ(f.SchedaCorrente(), 2) << "the Tagli page shows the example's plans";
        const QImage prima = f.VistaPiano->ScrollBox_Tg->Immagine();
        const QString percentualePrima = f.VistaRis->Label12b->text();
        ASSERT_FALSE(prima.isNull());

        // Forty squares of a metre where the four MDF sheets hold sixteen.
        f.AttivaScheda(1);
        d.expectQuestion(QStringLiteral("Vuoi salvare"), 2);
        test::child<QAction>(f, "Nuovo_ord2")->trigger();
        // The run's end left the window inactive for a moment; a person
        // clicks into it before typing.
        QApplication::setActiveWindow(&f);
        test::LasciaScorrere();
        ScriviRiga(f.VistaDati->StringGrid_ord, 1, {"Piano", "mdf", "40", "1000", "1000"});
        ASSERT_EQ(f.StringGrid_ord.cell(3, 1), QStringLiteral("40"));
        d.expectMessage(QStringLiteral("Ci sono pezzi non prodotti"));
        ottimizza();
        EXPECT_TRUE(d.allAnswered());
        ASSERT_FALSE(d.disegno.isNull()) << "the message was not shown over the Tagli page";

        const QImage dopo = f.VistaPiano->ScrollBox_Tg->Immagine();
        EXPECT_NE(d.disegno, prima) << "the example's drawing is still shown under the message";
        EXPECT_EQ(d.disegno, dopo);
        EXPECT_EQ(d.posizione, f.VistaRis->Label3->text());
        EXPECT_EQ(d.percentuale, f.VistaRis->Label12b->text());
        EXPECT_NE(d.percentuale, percentualePrima);
        test::saveScreenshot(f, "program_run_end_unproduced");
        finestra = nullptr;
        d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
    });
}

// Right after a run, in either mode, the tool bar's "Salva" can save the
// result as the menu's "Salva" and F2 can: both enabled, the button not grey.
TEST(ProgramRunEnd, AfterARunTheToolBarsSaveIsEnabledAsTheMenusInBothModes)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    TForm1* finestra = nullptr;
    DialoghiFineRun d(finestra);
    d.expectLanguage(1).expectMode(PaginaRettangolare, true);
    p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
        f.resize(1100, 800);
        const auto ottimizzaEControlla = [&f](const char* modo) {
            SCOPED_TRACE(modo);
            Parametri.TipoOttimizzazione = 0;
            Parametri.ParametriSemplici = false;
            Parametri.FissareMassimoProve = true;
            Parametri.NumeroMassimoProve = 30;
            test::toolButton(f, "ToolButton20_Otz")->click();
            test::LasciaScorrere(200);
            ASSERT_EQ(f.SchedaCorrente(), 2) << "the Tagli page shows the result";
            QToolButton* pulsante = test::toolButton(f, "ToolButton47");
            ASSERT_NE(pulsante, nullptr);
            EXPECT_TRUE(f.Salva2->isEnabled());
            EXPECT_TRUE(pulsante->isEnabled()) << "the tool bar's Salva is grey";
            EXPECT_TRUE(pulsante->defaultAction() && pulsante->defaultAction()->isEnabled());
        };
        ottimizzaEControlla("rectangular");

        d.expectMode(PaginaLineare, true);
        d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
        test::child<QAction>(f, "OttLineareRettangolare1")->trigger();
        test::LasciaScorrere();
        ASSERT_TRUE(ModoBarre);
        QApplication::setActiveWindow(&f);
        test::LasciaScorrere();
        ScriviRiga(f.VistaDati->StringGrid_pan, 1, {"Barra abete", "abete", "5", "6000"});
        ScriviRiga(f.VistaDati->StringGrid_ord, 1, {"Montante", "abete", "4", "2400"});
        ScriviRiga(f.VistaDati->StringGrid_ord, 2, {"Traverso", "abete", "6", "900"});
        ASSERT_EQ(f.StringGrid_ord.cell(3, 2), QStringLiteral("6"));
        ottimizzaEControlla("linear");
        d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
    });
}

} // namespace
} // namespace bralvo
