// The two machine export windows under the offscreen platform, the saw's
// production monitor stepped by a test clock, and the automatic machine's
// files written at once after a run of the main window.
#include "exchange/ui/machine_exports.h"
#include "exchange/ui/saw_export_window.h"
#include "exchange/ui/xsmart_export_window.h"
#include "foundation/file_system.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "scripted_dialogs.h"
#include "tests/exchange/machine_fixture.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "foundation/program_parameters.h"
#include "foundation/ui/grid_view.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// A clock the test steps by hand.
struct TestClock {
    // The callback handed over by the monitor. It stays set after a stop, so a test can still call
    // it directly to play a tick that arrives late.
    std::function<void()> tick;
    int interval = 0;
    bool running = false;
    // Steps as a real timer would: once stopped, a step does nothing.
    void step()
    {
        if (running)
            tick();
    }
};

// The monitor owns this handle through a unique_ptr, while the state lives in the TestClock it
// refers to. The test can therefore look at interval and running even after the window has
// destroyed its handle.
class ClockHandle final : public OrologioMonitor {
public:
    explicit ClockHandle(TestClock& c) : m_c(c) {}
    void avvia(int ms, std::function<void()> scatto) override
    {
        m_c.interval = ms;
        m_c.tick = std::move(scatto);
        m_c.running = true;
    }
    // Clears the flag and leaves the callback in place; the late tick in the first test depends on
    // that.
    void ferma() override { m_c.running = false; }

private:
    TestClock& m_c;
};

// Plays the saw reporting its progress: overwrites the 28th and 29th lines (indexes 27 and 28) of
// an exported program with the total and the done cycles. The file must already exist with at
// least 29 lines. A failed ASSERT leaves just this helper, and the calling test goes on.
void setCycles(const QString& file, const char* total, const char* done)
{
    QStringList lines = readTextLines(file);
    lines[27] = QString::fromLatin1(total);
    lines[28] = QString::fromLatin1(done);
    ASSERT_TRUE(writeTextFile(file, lines));
}

class SawWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory must be in place before a window opens, as the window gets its clock from
        // it. The lambda captures the fixture, so TearDown has to empty it before the fixture goes
        // away.
        CreaOrologioMonitor = [this] { return std::make_unique<ClockHandle>(clock); };
        Ultimo.CartellaMacchine = job.folder();
        Ultimo.MonitorMacchine = true;
        Ultimo.Reale1Macchine = 0; // left by the other machine: reads as 7
    }
    void TearDown() override { CreaOrologioMonitor = {}; }

    // Each order has its own folder below the export folder: order "Ord" and name "X" give
    // "Ord/X.UDF".
    QString program(const QString& order, const char* name) const
    {
        return QDir(job.folder()).filePath(order + u'/' + QString::fromLatin1(name) + QStringLiteral(".UDF"));
    }

    MachineJob job;
    TestClock clock;
    ScriptedDialogs d;
};

TEST_F(SawWindow, CreaEsportaAndTheMonitorUntilStopMonitor)
{
    d.expectNotice(QStringLiteral("Esportazione dati terminata"));
    // The checks run inside the callback. If the window did not open they would be skipped
    // silently, so this flag proves that they ran.
    bool opened = false;
    whenOpen<TFormExpCursal>([&](TFormExpCursal& w) {
        opened = true;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Esporta dati per CURSAL"));
        EXPECT_EQ(w.Edit_Ordine->text(), QStringLiteral("Lavoro1")) << "the name handed in, kept to safe characters";
        EXPECT_EQ(w.JvSpinEdit1->value(), 7);
        EXPECT_EQ(w.StringGrid_Prog->grid().cell(1, 1), QStringLiteral("P1-6000 1x800 2x1200"));
        EXPECT_EQ(w.StringGrid_Riep->grid().rowCount(), 3);
        EXPECT_GE(w.StringGrid_Prog->grid().colWidth(1), 140) << "the program names can be read";
        EXPECT_GE(w.width(), 1000);

        click(w, "Button_Crea");
        EXPECT_TRUE(w.Edit_Ordine->text().startsWith(QStringLiteral("Ordine ")));
        // A typed name that would lead out of the export folder.
        w.Edit_Ordine->setText(QStringLiteral("../Lavoro 2"));
        ASSERT_TRUE(w.CheckBox_AttMon->isChecked());
        click(w, "Button_Esporta");

        EXPECT_FALSE(w.Button_Esporta->isEnabled());
        EXPECT_TRUE(QFile::exists(program(QStringLiteral("Lavoro 2"), "P1-6000 1x800 2x1200")));
        EXPECT_TRUE(w.MonitorAttivo());
        EXPECT_EQ(clock.interval, 1800);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Monitoraggio lavorazioni"));
        EXPECT_EQ(w.PageControl1->currentWidget(), static_cast<QWidget*>(w.GroupBox_Mon));
        EXPECT_TRUE(w.Button_Stop->isVisible());
        // A reference to the live grid, not a copy, so the later checks see what each tick wrote.
        const StringGrid& mon = w.StringGrid_Mon->grid();
        EXPECT_EQ(mon.cell(5, 1), QStringLiteral("1"));
        EXPECT_EQ(mon.cell(2, 2), QStringLiteral("P2-6000 1x2000 1x3000"));

        // The numbers are padded with a blank, which the monitor must accept. Column 5 shows the
        // cycles still to do: 4 - 1 = 3.
        setCycles(program(QStringLiteral("Lavoro 2"), "P1-6000 1x800 2x1200"), " 4", " 1");
        clock.step();
        EXPECT_EQ(mon.cell(3, 1), QStringLiteral("4"));
        EXPECT_EQ(mon.cell(5, 1), QStringLiteral("3"));

        click(w, "Button_Stop");
        EXPECT_FALSE(w.MonitorAttivo());
        EXPECT_FALSE(clock.running);
        EXPECT_FALSE(w.Button_Stop->isVisible());
        // One more cycle done would turn column 5 into 4 - 2 = 2 if the file were still read.
        setCycles(program(QStringLiteral("Lavoro 2"), "P1-6000 1x800 2x1200"), " 4", " 2");
        // Calls the callback directly, because step() would hold it back now that the clock is
        // stopped. The window itself has to ignore the tick.
        clock.tick();
        EXPECT_EQ(mon.cell(5, 1), QStringLiteral("3")) << "nothing read after the stop";
        w.JvSpinEdit2e->setValue(1500);
        click(w, "Button_Chiudi");
    });
    // The script above runs while this call has the window open, so the checks below see the state
    // after closing.
    EsportazioneUdfCursal(QStringLiteral("Lavoro/1"));
    EXPECT_TRUE(opened);
    EXPECT_FALSE(QFile::exists(QDir(job.home.path()).filePath(QStringLiteral("Lavoro 2.UDF"))));
    // The stored value was 0 at the start. The window offered 7 in its place, and that is what
    // gets written back.
    EXPECT_EQ(Ultimo.Reale1Macchine, 7.0) << "the settings are stored when the window closes";
    EXPECT_EQ(Ultimo.Reale2Macchine, 1500.0);
    EXPECT_TRUE(Ultimo.MonitorMacchine);
}

TEST_F(SawWindow, TheMonitorEndsWhenEveryProgramIsDoneEvenPastItsTotal)
{
    d.expectNotice(QStringLiteral("Esportazione dati terminata")).expectNotice(QStringLiteral("Lavorazione terminata"));
    whenOpen<TFormExpCursal>([&](TFormExpCursal& w) {
        w.Edit_Ordine->setText(QStringLiteral("Ord"));
        click(w, "Button_Esporta");
        const StringGrid& mon = w.StringGrid_Mon->grid();
        const QString p1 = program(QStringLiteral("Ord"), "P1-6000 1x800 2x1200");
        const QString p2 = program(QStringLiteral("Ord"), "P2-6000 1x2000 1x3000");
        // An unreadable file keeps its row.
        setCycles(p1, " 1", " 3");
        // Renaming the second program makes it unreadable for one tick. Its row keeps the old "1",
        // and since it is not known to be finished the monitor has to go on.
        QFile::rename(p2, p2 + QStringLiteral(".x"));
        clock.step();
        EXPECT_EQ(mon.cell(5, 1), QString());
        EXPECT_EQ(mon.cell(5, 2), QStringLiteral("1"));
        EXPECT_TRUE(w.MonitorAttivo());
        QFile::rename(p2 + QStringLiteral(".x"), p2);
        // Now 1 - 1 = 0 leaves nothing to do in either row, which ends the monitor and brings the
        // second notice.
        setCycles(p2, " 1", " 1");
        clock.step();
        EXPECT_EQ(mon.cell(5, 2), QString());
        EXPECT_FALSE(w.MonitorAttivo());
        EXPECT_FALSE(clock.running);
        click(w, "Button_Chiudi");
    });
    EsportazioneUdfCursal(QString());
    EXPECT_TRUE(d.allAnswered());
}

TEST_F(SawWindow, WithoutTheMonitorTheExportClosesTheWindow)
{
    Ultimo.MonitorMacchine = false;
    d.expectNotice(QStringLiteral("Esportazione dati terminata"));
    bool closed = false;
    whenOpen<TFormExpCursal>([&](TFormExpCursal& w) {
        EXPECT_TRUE(w.Edit_Ordine->text().startsWith(QStringLiteral("Ordine "))) << "no name handed in";
        // No script line presses "Chiudi" here, so a finished signal can come from the export
        // alone.
        QObject::connect(&w, &QDialog::finished, [&] { closed = true; });
        click(w, "Button_Esporta");
    });
    // Once the unsafe character is removed nothing is left of this name, so the window must fall
    // back to the "Ordine " name it makes itself.
    EsportazioneUdfCursal(QStringLiteral("/"));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(clock.running);
}

// Two rows equal in material, length and article must become one. The window shows 2 + 3 = 5
// pieces in the first row and leaves the second empty.
TEST(XSmartWindow, ShowsTheMergedRowsAndExportsWithTheSettingsTyped)
{
    MachineJob job;
    QDir().mkpath(job.folder());
    const rColonneGriglie& k = ColonneGriglie;
    StringGrid g(k.ColRisNote + 1, 3);
    for (int r = 1; r <= 2; ++r) {
        g.setCell(2, r, QStringLiteral("AL"));
        g.setCell(3, r, QString::number(r + 1));
        // The blanks around the length must not reach the file, where it is written as 1200.00.
        g.setCell(4, r, QStringLiteral(" 1200 "));
        g.setCell(k.ColRisArticolo, r, QStringLiteral("1"));
        g.setCell(k.ColRisDescrizione, r, QStringLiteral("Barra"));
    }
    ScriptedDialogs d;
    d.expectNotice(QStringLiteral("Esportazione dati terminata"));
    whenOpen<TFormExpXSmart>([&](TFormExpXSmart& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Esporta i dati per la macchina automatica XSMART"));
        EXPECT_EQ(w.StringGrid1->grid().cell(3, 1), QStringLiteral("5"));
        EXPECT_EQ(w.StringGrid1->grid().cell(3, 2), QString());
        w.Edit2_Dir->setText(job.folder());
        w.CheckBox1->setChecked(true);
        // Rounded to 30 in the file's first line, yet stored unrounded as 29.6 in the settings.
        w.JvSpinEdit_Carro->setValue(29.6);
        w.JvSpinEdit_Lama->setValue(4500);
        click(w, "Button_Esporta");
    });
    EsportazioneCsvXSmart(g, false);
    EXPECT_EQ(readAll(QDir(job.folder()).filePath(QStringLiteral("BARRA.CSV"))), QByteArray("30;4500;\r\n1200.00;5;\r\n"));
    EXPECT_EQ(Ultimo.OpzioneMacchine, 1);
    EXPECT_DOUBLE_EQ(Ultimo.Reale1Macchine, 29.6);
    EXPECT_EQ(Ultimo.CartellaMacchine, job.folder());
}

// ---- The export at once after a run ----

class RunExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        InstallaEsportazioniMacchine(EsportaCsvXSmart, EsportaUdfCursal);
    }
    // The hooks are global, so they are emptied to keep later tests from exporting after a run.
    void TearDown() override
    {
        EsportaCsvXSmart = {};
        EsportaUdfCursal = {};
    }

    // Starts the program twice. The first start sets the bar mode, saves it and closes; the second
    // comes up with the saved mode, and its tables are then filled with one stock row and three
    // order rows.
    std::unique_ptr<TForm1> start(bool linear)
    {
        {
            auto f = ProgramStart::Avvia();
            ImpostaModoBarre(linear);
            // EXPECT, since an ASSERT cannot be used in a function that returns a value.
            EXPECT_TRUE(SalvaDirLavoro(true));
            ProgramStart::Chiudi(*f);
        }
        auto f = ProgramStart::Avvia();
        const rColonneGriglie& c = ColonneGriglie;
        StringGrid& pan = f->StringGrid_pan;
        const QStringList stock{QStringLiteral("1"), QStringLiteral("Barra 6 m"), QStringLiteral("AL"),
                                QStringLiteral("10"), QStringLiteral("6000")};
        for (int col = 0; col < stock.size(); ++col)
            pan.setCell(col, 1, stock[col]);
        if (!linear)
            pan.setCell(c.ColPanMisura2, 1, QStringLiteral("2000"));
        StringGrid& ord = f->StringGrid_ord;
        // Quantity and length of each order row. The total is 4 x 1200 + 2 x 800 + 3 x 2500 =
        // 13900, so at least three bars of 6000 are needed.
        const char* rows[][2] = {{"4", "1200"}, {"2", "800"}, {"3", "2500"}};
        for (int r = 1; r <= 3; ++r) {
            ord.setCell(0, r, QString::number(r));
            ord.setCell(1, r, QStringLiteral("Pezzo"));
            ord.setCell(2, r, QStringLiteral("AL"));
            ord.setCell(3, r, QString::fromLatin1(rows[r - 1][0]));
            ord.setCell(4, r, QString::fromLatin1(rows[r - 1][1]));
            if (!linear)
                ord.setCell(c.ColOrdMisura2, r, QStringLiteral("500"));
        }
        Parametri.TipoOttimizzazione = 0;
        Parametri.ParametriSemplici = false;
        Parametri.FissareMassimoProve = true;
        Parametri.NumeroMassimoProve = 10;
        DirLavoro.StoricoAutomatico = false;
        DirLavoro.PdfAutomatico = false;
        Ultimo.EsportaAutomatico = false;
        // With no folder set the files go to the program's data folder, which is where csvFiles()
        // looks.
        Ultimo.CartellaMacchine.clear();
        // Keeps the totals page out of sight, which the tool button test relies on.
        f->PageControl1->setCurrentWidget(f->TabSheet2_Tagl);
        return f;
    }

    // QDir sorts by name by default, so the first entry is predictable.
    QStringList csvFiles() const { return QDir(p.dati(QString())).entryList({QStringLiteral("*.CSV")}, QDir::Files); }

    // Adds up the second field of each line: "1200.00;5;" counts 5. A first line such as
    // "30;4500;" would be counted too, so the sum holds for files written without it.
    int piecesWritten() const
    {
        int n = 0;
        for (const QString& f : csvFiles())
            for (const QString& line : readTextLines(p.dati(f)))
                n += line.section(u';', 1, 1).toInt();
        return n;
    }

    ProgramStart p;
    ScriptedDialogs d;
};

TEST_F(RunExport, ALinearRunWritesTheFilesAtOnceWithoutAWindow)
{
    auto f = start(true);
    f->Standard1->trigger();
    const QStringList files = csvFiles();
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(files.first(), QStringLiteral("BARRA 6 M.CSV"));
    // How many files there are depends on the plan found, so the second name is checked just when
    // there is one.
    if (files.size() > 1) {
        EXPECT_TRUE(files.contains(QStringLiteral("BARRA 6 M_2.CSV")));
    }
    EXPECT_EQ(piecesWritten(), 4 + 2 + 3) << "every bar keeps its own file";
    // No notice, but the status bar says how many files went where.
    EXPECT_EQ(f->statusBar()->currentMessage(),
              QStringLiteral("File CSV scritti: %1 - Cartella: %2")
                  .arg(files.size())
                  .arg(QDir::cleanPath(findExistingPath(p.dati(QString())))));
    ProgramStart::Chiudi(*f);
}

TEST_F(RunExport, TheToolButtonsOwnFlagsDecideNotWhetherItsPageIsOnScreen)
{
    auto f = start(true);
    QAction* button = child<QAction>(*f, "ToolButton98");
    ASSERT_TRUE(button->isVisible()) << "offered in linear mode";
    // Hides the action itself. Its own flag is what must stop the export, unlike a page that
    // merely lies behind another.
    button->setVisible(false);
    f->Standard1->trigger();
    EXPECT_TRUE(csvFiles().isEmpty()) << "a hidden button offers no export";
    button->setVisible(true);
    ASSERT_NE(f->PageControl1->currentWidget(), f->TabSheet3_Tot);
    f->Standard1->trigger();
    EXPECT_FALSE(csvFiles().isEmpty());
    ProgramStart::Chiudi(*f);
}

TEST_F(RunExport, ARectangularRunWritesNone)
{
    auto f = start(false);
    f->Standard1->trigger();
    // Shows that the run did produce a plan, so the missing files are not the result of a failed
    // run.
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota());
    EXPECT_TRUE(csvFiles().isEmpty());
    ProgramStart::Chiudi(*f);
}

TEST_F(RunExport, AFolderThatCannotBeWrittenGivesOneErrorBox)
{
    auto f = start(true);
    // Puts an ordinary file where the export folder should be. The temporary QFile closes at the
    // end of the statement and leaves the empty file behind.
    QFile(p.dati(QStringLiteral("occupato"))).open(QIODevice::WriteOnly);
    Ultimo.CartellaMacchine = p.dati(QStringLiteral("occupato"));
    d.expectError(QStringLiteral(".CSV"));
    f->Standard1->trigger();
    // However many bars the plan holds, the user must see a single error box.
    EXPECT_EQ(d.shown().filter(QStringLiteral("error")).size(), 1);
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo::test
