// The summary window on a fixture plan with the production tolerance on:
// grouping and separating with their messages, a "Numero" typed in the table
// and the job table recomputed by "Ricalcola".
#include "plan_summary_window.h"

#include "summary_plans.h"
#include "scripted_dialogs.h"

#include "program_parameters.h"
#include "working_mode.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Pictures of the three tabs for a look, when BRALVO_SCREENSHOTS names a folder.
void Fotografa(TFormStRiep& f, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (cartella.isEmpty())
        return;
    for (const int scheda : {0, 1, 3}) {
        f.Schede->setCurrentIndex(scheda);
        f.grab().save(QStringLiteral("%1/summary_%2_%3.png").arg(cartella, nome).arg(scheda));
    }
}

TEST(SummaryWindow, GroupSeparateEditAndRecompute)
{
    ScriptedDialogs dialoghi;
    PlanBuilder b(0);
    ImpostaModoBarre(false);
    PianiDaRiepilogare(b);

    TFormStRiep f(QStringLiteral("Totale"), 0);
    f.Dati.Parametri.UnisciPezzi = false;
    ASSERT_TRUE(f.Schede->isTabVisible(3));
    EXPECT_GE(f.width(), 640);
    EXPECT_EQ(f.StringGrid1->item(3, RpPiani)->text(), "-4-");

    dialoghi.expectMessage(QStringLiteral("Da 4 sono stati raggruppati in 2 piani di taglio distinti"));
    f.Button_Raggruppa->click();
    EXPECT_EQ(f.StringGrid1->item(0, RpPiani)->text(), "-1-2-3-");
    EXPECT_TRUE(f.Button_Rical->isEnabled());

    f.Button_Separa->click(); // no grouping, no message
    EXPECT_TRUE(f.Button_Raggruppa->isVisibleTo(&f));
    EXPECT_EQ(f.StringGrid1->item(3, RpPiani)->text(), "-4-");
    dialoghi.expectMessage(QStringLiteral("Da 4"));
    f.Button_Raggruppa->click();

    f.Schede->setCurrentIndex(3);
    const QString prima = f.StringGrid2_Ord->item(0, CmProdotti)->text() + f.StringGrid2_Ord->item(1, CmProdotti)->text();
    f.StringGrid1->item(0, RpNumero)->setText(QStringLiteral("5"));
    f.Button_Rical->click();
    EXPECT_EQ(CercaProdIniz(b.lists().ListaDescrPezzi, 1)->nPez5p, 5);
    const QString dopo = f.StringGrid2_Ord->item(0, CmProdotti)->text() + f.StringGrid2_Ord->item(1, CmProdotti)->text();
    EXPECT_NE(prima, dopo);

    Fotografa(f, QStringLiteral("rect"));

    // "Sposta giù" of the pop-up menu moves the current row and follows it.
    f.Schede->setCurrentIndex(0);
    f.StringGrid1->setCurrentCell(0, RpPiani);
    const QList<QAction*> voci = f.StringGrid1->actions();
    ASSERT_EQ(voci.size(), 5);
    EXPECT_EQ(voci[0]->text(), "Stampa Tabellare");
    const QString prima2 = f.StringGrid1->item(0, RpPiani)->text();
    voci[2]->trigger();
    EXPECT_EQ(f.StringGrid1->item(1, RpPiani)->text(), prima2);
    EXPECT_EQ(f.StringGrid1->currentRow(), 1);
}

TEST(SummaryWindow, LinearModeJobTableAndParameters)
{
    ScriptedDialogs dialoghi;
    PlanBuilder b(0);
    ImpostaModoBarre(true);
    Parametri.GestioneTolleranza = true;
    b.stock(1, 6000, 1, 3);
    b.order(1, 1500, 1, 4);
    b.order(2, 2500, 1, 2);
    for (int row : {1, 1, 1, 1}) {
        const int64_t p = b.open(1);
        b.place(p, row, 0, 0);
        if (row == 1)
            b.place(p, 2, 1500, 0);
    }
    TFormStRiep f(QStringLiteral("Totale"), 0);
    EXPECT_EQ(f.StringGrid2_Ord->columnCount(), 11);
    // Merging is on by default: "Mantenere la posizione del disegno" is not offered.
    EXPECT_TRUE(f.CheckBox4_Ord->isHidden());
    f.CheckBox1_Pz->setChecked(false);
    EXPECT_FALSE(f.CheckBox4_Ord->isHidden());
    EXPECT_TRUE(f.CheckBox7_OrdPz->isHidden());
    dialoghi.expectMessage(QStringLiteral("un solo piano di taglio"));
    f.Button_Raggruppa->click();
    f.Schede->setCurrentIndex(3);
    EXPECT_EQ(f.StringGrid2_Ord->item(0, CmRiferimento)->text().isEmpty(), false);
    Fotografa(f, QStringLiteral("linear"));
    ImpostaModoBarre(false);
}

} // namespace
} // namespace bralvo::test
