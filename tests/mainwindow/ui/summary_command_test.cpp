// The main window's "Riepilogo" (Shift+F4) opens the summary window on the
// current plan; with the production tolerance on, a grouped "Numero" typed in
// the table changes the job table after "Ricalcola".
#include "scripted_dialogs.h"
#include "summary_plans.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/ui/main_window.h"
#include "reports/ui/plan_summary_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Presses the shortcut on a real main window that holds four plans, then works the summary window
// from a handler queued beforehand. Inside it the plans are grouped, separated and grouped again
// before a number is typed and recomputed. The handler must have run by the time the key press
// returns, as aperta is checked right after it.
TEST(SummaryCommand, ShiftF4GroupsSeparatesAndRecomputesTheJob)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia();
    QApplication::setActiveWindow(f.get());
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));

    PlanBuilder b(0);
    PianiDaRiepilogare(b);
    Risultati.FiltroMateriale = 0;
    f->StampaRiepilogo1->setEnabled(true);

    // The opener is a process-wide hook, so it is kept here and put back after the key press.
    const auto prima = MostraRiepilogo;
    InstallaFinestraRiepilogo(MostraRiepilogo);
    bool aperta = false;
    whenOpen<TFormStRiep>([&](TFormStRiep& w) {
        aperta = true;
        EXPECT_EQ(w.StringGrid1->item(3, RpPiani)->text(), "-4-");
        d.expectMessage(QStringLiteral("Da 4 sono stati raggruppati in 2 piani di taglio distinti"));
        w.Button_Raggruppa->click();
        w.Button_Separa->click();
        EXPECT_EQ(w.StringGrid1->item(1, RpPiani)->text(), "-2-");
        d.expectMessage(QStringLiteral("Da 4"));
        w.Button_Raggruppa->click();
        w.Schede->setCurrentIndex(3);
        // Read before the recompute, so that the later comparison shows the cell really changed
        // and did not hold 6 already.
        const QString prodotti = w.StringGrid2_Ord->item(1, CmProdotti)->text();
        w.StringGrid1->item(0, RpNumero)->setText(QStringLiteral("6"));
        w.Button_Rical->click();
        EXPECT_NE(w.StringGrid2_Ord->item(1, CmProdotti)->text(), prodotti);
        EXPECT_EQ(w.StringGrid2_Ord->item(1, CmProdotti)->text(), "6");
        w.Button_Chiudi->click();
    });
    QTest::keyClick(f.get(), Qt::Key_F4, Qt::ShiftModifier);
    MostraRiepilogo = prima;
    EXPECT_TRUE(aperta);
    // Looks the piece up in the plan lists themselves: the recompute must reach the data, not just
    // the table.
    EXPECT_EQ(CercaProdIniz(ListePiano.ListaDescrPezzi, 1)->nPez5p, 6);
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo::test
