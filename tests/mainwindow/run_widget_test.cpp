// An optimisation started from the main window: F10 on filled tables leaves
// plans in the lists, the tables and commands are locked while the run lets
// messages through and unlocked after it, and a close asked for during the
// run stops it first, then closes the window and removes the temporary
// strategy files.
#include "program_start.h"
#include "scripted_dialogs.h"

#include "plan_queries.h"
#include "program_parameters.h"
#include "run_glue.h"
#include "settings_files.h"
#include "startup.h"
#include "working_mode.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;

// What the window looked like at a checkpoint of the run.
struct DuringRun {
    bool seen = false;
    bool inProgress = false;
    bool stockEditable = true;
    bool orderEditable = true;
    bool stopEnabled = false;
    bool startEnabled = true;
    bool fileMenuEnabled = true;
};

class RunWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.MemorizzaLingua(1);
        UltimoPredefinito();
        Ultimo.VersioneAggiornamenti = DataProgramma();
        ASSERT_TRUE(SalvaUltimo());
    }

    // Stock and order rows whose pieces all fit, with enough iterations for
    // the placement to reach its checkpoints.
    void fillTables(TForm1& f)
    {
        const rColonneGriglie& c = ColonneGriglie;
        StringGrid& pan = f.StringGrid_pan;
        pan.setCell(0, 1, QStringLiteral("1"));
        pan.setCell(1, 1, QStringLiteral("Truciolare"));
        pan.setCell(2, 1, QStringLiteral("MDF"));
        pan.setCell(3, 1, QStringLiteral("10"));
        pan.setCell(4, 1, QStringLiteral("2800"));
        pan.setCell(c.ColPanMisura2, 1, QStringLiteral("2070"));
        StringGrid& ord = f.StringGrid_ord;
        const char* sizes[][3] = {{"8", "600", "400"}, {"5", "720", "350"}, {"3", "1000", "530"}, {"6", "333", "333"}};
        for (int r = 1; r <= 4; ++r) {
            ord.setCell(0, r, QString::number(r));
            ord.setCell(1, r, QStringLiteral("Pezzo"));
            ord.setCell(2, r, QStringLiteral("MDF"));
            ord.setCell(3, r, QString::fromLatin1(sizes[r - 1][0]));
            ord.setCell(4, r, QString::fromLatin1(sizes[r - 1][1]));
            ord.setCell(c.ColOrdMisura2, r, QString::fromLatin1(sizes[r - 1][2]));
            ord.setCell(c.ColOrdRot, r, QStringLiteral("S"));
        }
        Parametri.TipoOttimizzazione = 0;
        Parametri.ParametriSemplici = false;
        Parametri.FissareMassimoProve = true;
        Parametri.NumeroMassimoProve = 30;
        DirLavoro.StoricoAutomatico = false;
        DirLavoro.PdfAutomatico = false;
    }

    // Looks at the window at the first checkpoint of the run.
    static void observeAtCheckpoint(TForm1& f, DuringRun& d)
    {
        QTimer::singleShot(0, &f, [&f, &d] {
            d.seen = true;
            d.inProgress = OttimizzazioneInCorso;
            d.stockEditable = f.StringGrid_pan.editable;
            d.orderEditable = f.StringGrid_ord.editable;
            d.stopEnabled = f.StopOttimizzazione1->isEnabled();
            d.startEnabled = f.AvviaOttimizzazione1->isEnabled();
            d.fileMenuEnabled = f.File1->menuAction()->isEnabled();
        });
    }

    QStringList temporaryFiles() const
    {
        return QDir(p.dati(QString())).entryList({PrefissoTemporanei + QStringLiteral("_*")}, QDir::Files);
    }

    ProgramStart p;
    ScriptedDialogs d;
};

TEST_F(RunWidgetTest, F10OptimisesTheTablesAndLocksThemDuringTheRun)
{
    auto f = ProgramStart::Avvia();
    fillTables(*f);
    DuringRun during;
    observeAtCheckpoint(*f, during);
    QApplication::setActiveWindow(f.get());
    f->activateWindow();
    QTest::keyClick(f.get(), Qt::Key_F10);

    ASSERT_TRUE(during.seen) << "the run let no message through";
    EXPECT_TRUE(during.inProgress);
    EXPECT_FALSE(during.stockEditable);
    EXPECT_FALSE(during.orderEditable);
    EXPECT_TRUE(during.stopEnabled);
    EXPECT_FALSE(during.startEnabled);
    EXPECT_FALSE(during.fileMenuEnabled);

    EXPECT_FALSE(OttimizzazioneInCorso);
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota());
    EXPECT_EQ(ContaQuantita(ListePiano.ListaProdotti), 8 + 5 + 3 + 6);
    EXPECT_EQ(ContaQuantita(ListePiano.ListaDaProdurre), 0);
    EXPECT_TRUE(f->StringGrid_pan.editable);
    EXPECT_TRUE(f->StringGrid_ord.editable);
    EXPECT_FALSE(f->StopOttimizzazione1->isEnabled());
    EXPECT_TRUE(f->AvviaOttimizzazione1->isEnabled());
    EXPECT_TRUE(f->SchedaVisibile(2)) << "the Tagli page shows the result";
    EXPECT_EQ(Parametri.TipoOttimizzazione, 0);

    ProgramStart::Chiudi(*f);
    EXPECT_TRUE(f->Chiusa());
    EXPECT_TRUE(temporaryFiles().isEmpty());
}

TEST_F(RunWidgetTest, ClosingTheWindowDuringARunStopsItFirst)
{
    auto f = ProgramStart::Avvia();
    fillTables(*f);
    // A slow run: Combinata with a large budget, stopped by the close.
    Parametri.TipoOttimizzazione = 4;
    Parametri.NumeroMassimoProve = 100000;
    Parametri.CoperturaOttimale = 100;
    bool closedDuringRun = false;
    QTimer::singleShot(0, f.get(), [&] {
        closedDuringRun = OttimizzazioneInCorso;
        f->close();
    });
    f->AvviaOttimizzazione1->trigger();
    QCoreApplication::processEvents();

    EXPECT_TRUE(closedDuringRun);
    EXPECT_FALSE(OttimizzazioneInCorso);
    EXPECT_TRUE(f->Chiusa()) << "the close is carried out once the run has ended";
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota()) << "the best result so far is kept";
    EXPECT_TRUE(temporaryFiles().isEmpty());
}

} // namespace
} // namespace bralvo
