// The summary window on a fixture plan with the production tolerance on:
// grouping and separating with their messages, a "Numero" typed in the table
// and the job table recomputed by "Ricalcola".
#include "reports/ui/plan_summary_window.h"

#include "pdf_tools.h"
#include "recording_wait_window.h"
#include "reports/grid_printer.h"
#include "reports/ui/tabular_report_window.h"
#include "reports/ui/text_report_window.h"
#include "scripted_dialogs.h"
#include "summary_plans.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include "foundation/grid_edit.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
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
    // Leaves the last tab current, so a caller that needs another one has to select it again
    // afterwards.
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
    for (QPushButton* pulsante : {f.Button_EliminaEsclusi, f.Button_Su, f.Button_Giu, f.Button_Crescente,
                                  f.Button_Decrescente, f.Button_Cerca, f.Button_Continua, f.Button_Colonne})
        EXPECT_FALSE(pulsante->icon().isNull()) << pulsante->toolTip().toStdString();
    // Before grouping each plan has its own row, so the fourth row holds plan 4 alone.
    EXPECT_EQ(f.StringGrid1->item(3, RpPiani)->text(), "-4-");
    // The job-balance controls say what they take.
    EXPECT_TRUE(f.SpinEdit_MinPdT->toolTip().startsWith("Indica il numero minimo dei Piani di Taglio uguali"));
    EXPECT_TRUE(f.Edit_AggPdT->toolTip().startsWith("Inserire il N. dei Piani di Taglio"));
    EXPECT_TRUE(f.NumberBox_AggPdT->toolTip().startsWith("Inserire un eventuale moltiplicatore"));

    // Messages are announced before the click that raises them, because the click does not return
    // until they are answered.
    dialoghi.expectMessage(QStringLiteral("Da 4 sono stati raggruppati in 2 piani di taglio distinti"));
    f.Button_Raggruppa->click();
    // Plans 1, 2 and 3 are equal and share one row, which leaves plan 4 as the second: the "4 in
    // 2" of the message.
    EXPECT_EQ(f.StringGrid1->item(0, RpPiani)->text(), "-1-2-3-");
    EXPECT_TRUE(f.Button_Rical->isEnabled());

    f.Button_Separa->click(); // no grouping, no message
    // The window itself is never shown, so isVisible() would be false for every button.
    // isVisibleTo() asks whether the button would appear along with the window.
    EXPECT_TRUE(f.Button_Raggruppa->isVisibleTo(&f));
    EXPECT_EQ(f.StringGrid1->item(3, RpPiani)->text(), "-4-");
    // Grouped again because the number typed below belongs to the row that stands for plans 1 to
    // 3.
    dialoghi.expectMessage(QStringLiteral("Da 4"));
    f.Button_Raggruppa->click();

    f.Schede->setCurrentIndex(3);
    // The product counts of both job rows joined into one text, so a change in either of them
    // shows in the comparison below.
    const QString prima = f.StringGrid2_Ord->item(0, CmProdotti)->text() + f.StringGrid2_Ord->item(1, CmProdotti)->text();
    // Setting the item's text raises the table's change signal, as typing in the cell would.
    f.StringGrid1->item(0, RpNumero)->setText(QStringLiteral("5"));
    f.Button_Rical->click();
    // Read from the builder's own lists: the typed number reaches the plan data and not just the
    // table on screen.
    EXPECT_EQ(CercaProdIniz(b.lists().ListaDescrPezzi, 1)->nPez5p, 5);
    const QString dopo = f.StringGrid2_Ord->item(0, CmProdotti)->text() + f.StringGrid2_Ord->item(1, CmProdotti)->text();
    EXPECT_NE(prima, dopo);

    Fotografa(f, QStringLiteral("rect"));

    // "Sposta giù" of the pop-up menu moves the current row and follows it.
    f.Schede->setCurrentIndex(0);
    // The menu entry acts on the current row, so a row has to be chosen before it is triggered.
    f.StringGrid1->setCurrentCell(0, RpPiani);
    const QList<QAction*> voci = f.StringGrid1->actions();
    // Guards the fixed positions 0 and 2 used below; with another number of entries the test stops
    // here.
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
    // Four equal bars, each with a piece of 1500 at 0 and one of 2500 right after it, 4000 of the
    // 6000 in use. Being equal they group into a single plan, which the message below announces.
    for (int row : {1, 1, 1, 1}) {
        const int64_t p = b.open(1);
        b.place(p, row, 0, 0);
        if (row == 1)
            b.place(p, 2, 1500, 0);
    }
    TFormStRiep f(QStringLiteral("Totale"), 0);
    // The job table has its own set of columns in bar mode.
    EXPECT_EQ(f.StringGrid2_Ord->columnCount(), 11);
    // Merging is on by default: "Mantenere la posizione del disegno" is not offered.
    EXPECT_TRUE(f.CheckBox4_Ord->isHidden());
    // Turning merging off makes the position option appear. isHidden() looks at the widget's own
    // state, so it works although the window is not on screen.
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

// The build shows its steps, the elapsed time and the bar in the wait window.
TEST(SummaryWindow, TheBuildShowsItsProgress)
{
    struct Attesa final : FinestraAttesa {
        QStringList* messaggi;
        std::vector<int>* barra;
        int posizione = 0;
        void impostaTesti(const QString&, const QString&, const QString& m) override { messaggi->push_back(m); }
        void impostaMessaggio(const QString& m) override { messaggi->push_back(m); }
        void mostraBarra(bool) override {}
        int posizioneBarra() const override { return posizione; }
        // Keeps the position as well as recording it, so that posizioneBarra() answers with the
        // last value set.
        void impostaPosizioneBarra(int p) override { barra->push_back(posizione = p); }
        void mostra() override {}
        void nascondi() override {}
        void ridisegna() override {}
        void cursoreAttesa(bool) override {}
    };
    QStringList messaggi;
    std::vector<int> barra;
    // Has to be in place before the summary window is created, since the build runs in its
    // constructor.
    ImpostaCreatoreAttesa([&] {
        auto a = std::make_unique<Attesa>();
        a->messaggi = &messaggi;
        a->barra = &barra;
        return a;
    });
    {
        ScriptedDialogs dialoghi;
        PlanBuilder b(0);
        ImpostaModoBarre(false);
        PianiDaRiepilogare(b);
        TFormStRiep f(QStringLiteral("Totale"), 0);
        EXPECT_TRUE(f.Label_Time->text().endsWith(QStringLiteral(" s")));
    }
    // The wait window and the creator both refer to this test's local lists. They are let go
    // before those lists end, so no later test can reach them.
    LiberaAttesa();
    ImpostaCreatoreAttesa({});
    ASSERT_FALSE(messaggi.isEmpty());
    EXPECT_TRUE(messaggi.front().startsWith(QStringLiteral("Creo il Riepilogo")));
    EXPECT_GT(messaggi.size(), 2);
    ASSERT_FALSE(barra.empty());
    // The first position recorded is left out of the order check: 7, 0, 3, 9 would pass, 0, 3, 2
    // would not. The ASSERT above makes begin() + 1 valid.
    EXPECT_TRUE(std::is_sorted(barra.begin() + 1, barra.end()));
    EXPECT_GT(barra.back(), 0);
}

// The time the build took, under the table and in the wait window, is
// written with the decimal sign of the language in force, as the window's
// other numbers are: "0,02 s" in German, not "0.02 s".
TEST(SummaryWindow, TheTimesTakeTheLanguagesDecimalSign)
{
    QString ultimo;
    QStringList messaggi;
    ImpostaCreatoreAttesa([&] { return std::make_unique<RecordingWaitWindow>(&ultimo, &messaggi); });
    TempHome home;
    // `tempo` has to match the whole label, with two decimals. `passo` is tied only to the end of
    // a message, because text comes before the number, and it wants one decimal: "0,3" fits,
    // "0,31" does not.
    struct Caso {
        int lingua;
        QString tempo, passo;
    };
    const Caso casi[] = {
        {5, "^\\d+,\\d\\d s$", "\\d+,\\d$"},
        {3, "^\\d+,\\d\\d s$", "\\d+,\\d$"},
        {2, "^\\d+\\.\\d\\d s$", "\\d+\\.\\d$"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua);
        // The order matters: the language file is written, then read, then the dictionary is
        // marked for reloading, all before the window builds its texts.
        home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), QByteArray::number(c.lingua) + "\r\n");
        LeggiLingua();
        DizionarioDaRicaricare = true;
        // Drops the messages of the previous language, which have another decimal sign and would
        // fail the patterns of this one.
        messaggi.clear();
        ScriptedDialogs dialoghi;
        PlanBuilder b(0);
        ImpostaModoBarre(false);
        PianiDaRiepilogare(b);
        TFormStRiep f(QStringLiteral("Totale"), 0);
        EXPECT_TRUE(QRegularExpression(c.tempo).match(f.Label_Time->text()).hasMatch()) << f.Label_Time->text().toStdString();
        QStringList passi;
        // Only the messages with " - " carry a time. The ASSERT below keeps the last loop from
        // passing with nothing to check.
        for (const QString& m : messaggi)
            if (m.contains(QStringLiteral(" - ")))
                passi << m;
        ASSERT_FALSE(passi.isEmpty());
        for (const QString& m : passi)
            EXPECT_TRUE(QRegularExpression(c.passo).match(m).hasMatch()) << m.toStdString();
    }
    LiberaAttesa();
    ImpostaCreatoreAttesa({});
    // Forgets the language set by the loop and has the dictionary read again, so that later tests
    // do not run in the last language tried.
    LinguaCorrente = -1;
    DizionarioDaRicaricare = true;
}

// Find and continue move the current cell over the matches; the widths kept
// with "Blocca e Memorizza" come back when the window opens again.
TEST(SummaryWindow, FindContinueAndStoredColumnWidths)
{
    TempHome home;
    ScriptedDialogs dialoghi;
    PlanBuilder b(0);
    ImpostaModoBarre(false);
    PianiDaRiepilogare(b);
    // Takes the place of the window that asks for the text, answering as if the user had typed it
    // and confirmed. The small letters are deliberate input: the cell found reads "MDF", so the
    // search ignores case.
    FinestraLeggiStringa = [](rFinestraLeggiStringa& finestra) {
        finestra.Testo = QStringLiteral("mdf");
        return true;
    };
    {
        TFormStRiep f(QStringLiteral("Totale"), 0);
        f.StringGrid1->setCurrentCell(0, 0);
        f.Button_Cerca->click();
        EXPECT_EQ(f.StringGrid1->currentRow(), 0);
        EXPECT_EQ(f.StringGrid1->item(0, f.StringGrid1->currentColumn())->text(), QStringLiteral("MDF"));
        // Continues from the cell just found with the same text, so it reaches the match in the
        // next row.
        f.Button_Continua->click();
        EXPECT_EQ(f.StringGrid1->currentRow(), 1);
        f.StringGrid1->setColumnWidth(1, 237);
        f.Button_Colonne->menu()->actions().at(1)->trigger(); // "Blocca e Memorizza"
    }
    FinestraLeggiStringa = {};
    // The first window is already destroyed, so the width seen here can only come from what was
    // stored.
    TFormStRiep g(QStringLiteral("Totale"), 0);
    EXPECT_EQ(g.StringGrid1->columnWidth(1), 237);
    // Going back to automatic widths has to drop the stored ones as well, which a third window
    // shows by not opening with 237.
    g.Button_Colonne->menu()->actions().at(0)->trigger(); // "Automatica"
    TFormStRiep h(QStringLiteral("Totale"), 0);
    EXPECT_NE(h.StringGrid1->columnWidth(1), 237);
}

// "Stampa Tabellare" of the table's pop-up menu through the report window to
// a PDF: the rows, the end notes with the waste and remnants, and the row
// summary text.
TEST(SummaryWindow, PrintsThroughTheTabularReportToAPdf)
{
    TempHome home;
    ScriptedDialogs dialoghi;
    PlanBuilder b(0);
    ImpostaModoBarre(false);
    PianiDaRiepilogare(b);
    // Connects the printing functions that the menu entry calls. The hooks are emptied again after
    // the trigger, so later tests start without them.
    InstallaStampaTesto();
    InstallaStampaTabellare({});
    TFormStRiep f(QStringLiteral("Totale dei piani: 4"), 0);
    const QString pdf = home.path() + QStringLiteral("riepilogo.pdf");
    dialoghi.expectSaveFile(pdf);
    dialoghi.expectQuestion(QStringLiteral("riepilogo.pdf"), 2);
    // Two steps, because the report window stays open after the PDF is written: the first handler
    // starts the PDF, then registers a second one that closes the window and lets the trigger
    // below return.
    whenActive<TFormAntStGrf>([](TFormAntStGrf& w) {
        w.BitBtn_Pdf->click();
        whenActive<TFormAntStGrf>([](TFormAntStGrf& w2) { w2.BitBtn_Chiudi->click(); });
    });
    f.StringGrid1->actions()[0]->trigger();
    StampaGriglia = {};
    FinestraStampaTabellare = {};
    EXPECT_TRUE(dialoghi.allAnswered());
    const QString testo = Testo(pdf);
    // The title is looked up with its letters spaced out, as it is printed. The last entry comes
    // from the row summary, the others from the heading and the end notes.
    for (const QString& atteso : {QStringLiteral("R i e p i l o g o"), QStringLiteral("(Scarti)"),
                                  QStringLiteral("[Resti]"), QStringLiteral("Totale dei piani: 4"),
                                  QStringLiteral("1=200x100")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
}

} // namespace
} // namespace bralvo::test
