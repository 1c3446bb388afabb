// The automatic machine's ".CSV" files: equal rows merged, one file per bar
// named after its stock description, the speeds line, bars of one stock row
// kept apart, and a run's bars replaced as one series.
#include "exchange/xsmart_files.h"
#include "foundation/settings_files.h"
#include "foundation/string_grid.h"
#include "foundation/text_file.h"
#include "machine_fixture.h"
#include "scripted_dialogs.h"
#include "xsmart_series.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

const QString Golden = QStringLiteral(BRALVO_EXCHANGE_GOLDEN);

class XSmartFiles : public ::testing::Test {
protected:
    QStringList exportAll(StringGrid g, const rImpostazioniXSmart& s)
    {
        UnisciRigheXSmart(g);
        QStringList written;
        EXPECT_TRUE(EsportaTuttiCsvXSmart(g, job.folder(), s, &written).isEmpty());
        QStringList names;
        for (const QString& f : written)
            names << QFileInfo(f).fileName();
        return names;
    }
    QByteArray file(const QString& name) { return readAll(QDir(job.folder()).filePath(name)); }
    static StringGrid merged(const StringGrid& g)
    {
        StringGrid m = CopiaRigheXSmart(g);
        UnisciRigheXSmart(m);
        return m;
    }

    MachineJob job;
    rImpostazioniXSmart speeds{{}, true, 29.6, 4500};
    rImpostazioniXSmart plain{};

    void SetUp() override { QDir().mkpath(job.folder()); }
};

TEST_F(XSmartFiles, EqualRowsAreMergedAndOneBarIsOneFileAfterTheSpeedsLine)
{
    const StringGrid g = totals({
        {"AL", "2", "1200", "1", "Barra 6 m"},
        {"AL", "1", "800", "1", "Barra 6 m"},
        {"AL", "3", " 1200 ", "1", "Barra 6 m"},
        {"AL", "1", "2000", "2", " barra/corta* "},
    });
    const StringGrid m = merged(g);
    EXPECT_EQ(m.cell(3, 1), QStringLiteral("5"));
    EXPECT_EQ(m.cell(3, 3), QString());
    EXPECT_EQ(m.cell(ColonneGriglie.ColRisArticolo, 3), QString());

    EXPECT_EQ(exportAll(CopiaRigheXSmart(g), speeds),
              QStringList({QStringLiteral("BARRA 6 M.CSV"), QStringLiteral("BARRACORTA.CSV")}));
    EXPECT_EQ(file(QStringLiteral("BARRA 6 M.CSV")), readAll(Golden + QStringLiteral("/BARRA 6 M.CSV")));
    EXPECT_EQ(file(QStringLiteral("BARRACORTA.CSV")), QByteArray("30;4500;\r\n2000.00;1;\r\n"));

    exportAll(CopiaRigheXSmart(g), plain);
    EXPECT_EQ(file(QStringLiteral("BARRACORTA.CSV")), QByteArray("2000.00;1;\r\n")) << "no speeds line when off";
}

TEST_F(XSmartFiles, OneStockItemWithTwoDescriptionsIsWrittenIntoTheFileOfTheFirst)
{
    const StringGrid g = totals({
        {"AL", "1", "1200", "1", "Prima"},
        {"AL", "2", "1200", "1", "Seconda"},
    });
    EXPECT_EQ(merged(g).cell(3, 2), QStringLiteral("2")) << "different descriptions are not merged";
    EXPECT_EQ(exportAll(CopiaRigheXSmart(g), plain), QStringList{QStringLiteral("PRIMA.CSV")});
    EXPECT_EQ(file(QStringLiteral("PRIMA.CSV")), QByteArray("1200.00;1;\r\n1200.00;2;\r\n"));
}

TEST_F(XSmartFiles, BarsOfOneStockRowGetNumberedFilesAndEmptyNamesWriteNothing)
{
    const StringGrid g = totals({
        {"AL", "1", "1200", "1", "Barra"},
        {"AL", "1", "800", "2", "Barra"},
        {"AL", "1", "700", "3", "Barra"},
        {"AL", "1", "500", "4", "*/?"},
    });
    EXPECT_EQ(exportAll(CopiaRigheXSmart(g), plain),
              QStringList({QStringLiteral("BARRA.CSV"), QStringLiteral("BARRA_2.CSV"), QStringLiteral("BARRA_3.CSV")}));
    EXPECT_EQ(file(QStringLiteral("BARRA_2.CSV")), QByteArray("800.00;1;\r\n"));
    EXPECT_EQ(QDir(job.folder()).entryList(QDir::Files).size(), 3);
}

// A machine loads a whole series: after a run of one bar the bars 2 to 4 of
// an earlier run must be gone, while files that are not this export's own
// names (another case, a leading zero, another series, another extension)
// stay.
TEST_F(XSmartFiles, AShorterRunLeavesOnlyItsOwnBarsOfEachSeries)
{
    const StringGrid lunga = totals({
        {"AL", "1", "1200", "1", "Barra Alu 60"},
        {"AL", "1", "800", "2", "Barra Alu 60"},
        {"AL", "1", "700", "3", "Barra Alu 60"},
        {"AL", "1", "600", "4", "Barra Alu 60"},
        {"AL", "1", "500", "5", "Corta"},
        {"AL", "1", "400", "6", "Corta"},
    });
    ASSERT_EQ(exportAll(CopiaRigheXSmart(lunga), plain).size(), 6);
    const QStringList altri{QStringLiteral("barra alu 60_3.csv"), QStringLiteral("BARRA ALU 60_03.CSV"),
                            QStringLiteral("BARRA ALU 60_X.CSV"), QStringLiteral("BARRA ALU 60_4.CSV.BAK"),
                            QStringLiteral("ALTRA_9.CSV")};
    for (const QString& nome : altri) {
        QFile f(QDir(job.folder()).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    const StringGrid corta = totals({
        {"AL", "1", "1500", "1", "Barra Alu 60"},
        {"AL", "1", "300", "2", "Corta"},
        {"AL", "1", "200", "3", "Corta"},
    });
    EXPECT_EQ(exportAll(CopiaRigheXSmart(corta), plain),
              QStringList({QStringLiteral("BARRA ALU 60.CSV"), QStringLiteral("CORTA.CSV"),
                           QStringLiteral("CORTA_2.CSV")}));
    QStringList attesi = altri;
    attesi << QStringLiteral("BARRA ALU 60.CSV") << QStringLiteral("CORTA.CSV") << QStringLiteral("CORTA_2.CSV");
    attesi.sort();
    QStringList presenti = QDir(job.folder()).entryList(QDir::Files);
    presenti.sort();
    EXPECT_EQ(presenti, attesi);
    EXPECT_EQ(file(QStringLiteral("BARRA ALU 60.CSV")), QByteArray("1500.00;1;\r\n"));
}

// A description that reads like another series' numbered bar: the file this
// run wrote is never taken for a stale bar of the other series.
TEST_F(XSmartFiles, AFileThisRunWroteIsNeverRemovedAsAnotherSeriesBar)
{
    const StringGrid g = totals({
        {"AL", "1", "1200", "1", "Barra"},
        {"AL", "1", "800", "2", "Barra_2"},
    });
    EXPECT_EQ(exportAll(CopiaRigheXSmart(g), plain),
              QStringList({QStringLiteral("BARRA.CSV"), QStringLiteral("BARRA_2.CSV")}));
    EXPECT_EQ(file(QStringLiteral("BARRA_2.CSV")), QByteArray("800.00;1;\r\n"));
}

// A description that reads like a numbered bar of another description
// keeps its own name; the other description's later bars take numbers no
// bar of the run has, so every bar has a file of its own and the list of
// written files names each once.
TEST_F(XSmartFiles, EveryBarOfARunHasAFileNoOtherBarHas)
{
    struct Case {
        const char* what;
        std::initializer_list<Piece> pieces;
        QStringList names; // in the order of the bars
    };
    const Case cases[] = {
        {"a second bar of Barra beside Barra_2",
         {{"AL", "1", "1200", "1", "Barra"}, {"AL", "1", "900", "2", "Barra"}, {"AL", "1", "800", "3", "Barra_2"}},
         {"BARRA.CSV", "BARRA_3.CSV", "BARRA_2.CSV"}},
        {"Barra_2 first",
         {{"AL", "1", "800", "1", "Barra_2"}, {"AL", "1", "1200", "2", "Barra"}, {"AL", "1", "900", "3", "Barra"}},
         {"BARRA_2.CSV", "BARRA.CSV", "BARRA_3.CSV"}},
        {"two bars of each",
         {{"AL", "1", "1200", "1", "Barra"},
          {"AL", "1", "800", "2", "barra_2"},
          {"AL", "1", "900", "3", "Barra"},
          {"AL", "1", "700", "4", "Barra_2"},
          {"AL", "1", "600", "5", "Barra"},
          {"AL", "1", "500", "6", "Barra_3"}},
         {"BARRA.CSV", "BARRA_2.CSV", "BARRA_4.CSV", "BARRA_2_2.CSV", "BARRA_5.CSV", "BARRA_3.CSV"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(job.folder()).removeRecursively();
        QDir().mkpath(job.folder());
        const StringGrid g = totals(c.pieces);
        EXPECT_EQ(exportAll(CopiaRigheXSmart(g), plain), c.names);
        QStringList present = QDir(job.folder()).entryList(QDir::Files);
        EXPECT_EQ(present.size(), c.names.size()) << present.join(u' ').toStdString();
        // each bar's piece in its own file
        int bar = 0;
        for (const Piece& p : c.pieces)
            EXPECT_EQ(file(c.names.value(bar++)), QByteArray(p.length) + ".00;1;\r\n");
    }
}

// A run's bars are one series: an export killed at any step leaves each
// file whole, and once the next export has begun (it finishes or drops what
// the killed one left) the folder holds the earlier run's series or the new
// one, never bars of both. The new run has fewer bars of "Barra": the
// earlier run's third and fourth do not stay beside it. Files of a series
// this export does not write stay as they are.
TEST_F(XSmartFiles, AnExportKilledAtAnyStepLeavesOneWholeSeries)
{
    const StringGrid earlier = totals({
        {"AL", "1", "1000", "1", "Barra"},
        {"AL", "1", "1100", "2", "Barra"},
        {"AL", "1", "1300", "3", "Barra"},
        {"AL", "1", "1400", "4", "Barra"},
    });
    const StringGrid later = totals({
        {"AL", "1", "1200", "1", "Barra"},
        {"AL", "1", "900", "2", "Barra"},
        {"AL", "1", "800", "3", "Corta"},
    });
    const auto folder = [this] { return filesOf(job.folder()); };
    const auto exportRun = [this](const StringGrid& g) { return exportSeries(g, job.folder(), plain); };
    const QStringList others{QStringLiteral("ALTRA.CSV"), QStringLiteral("ALTRA_2.CSV")};
    for (const QString& name : others)
        job.home.writeBytes(QStringLiteral("Export/") + name, "500.00;1;\r\n");

    ASSERT_TRUE(exportRun(earlier));
    const Series oldSeries = folder();
    ASSERT_TRUE(exportRun(later));
    const Series newSeries = folder();
    ASSERT_EQ(oldSeries.size(), 6);
    ASSERT_EQ(newSeries.size(), 5);

    // The child stops at the n-th step of the replacement, for n = 1, 2, ...
    // until the export runs to its end without reaching the step.
    int stops = 0, leftOld = 0, leftNew = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "stopped at step " << n);
        ASSERT_LT(n, 50);
        restoreFiles(job.folder(), oldSeries);
        ASSERT_EQ(folder(), oldSeries);
        if (!stoppedAtStep(n, [&] { exportRun(later); }))
            break;
        ++stops;

        // Every bar file left is whole: the old one or the new one of its name.
        const Series left = folder();
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            if (it.key().startsWith(u'.'))
                continue;
            EXPECT_TRUE(it.value() == oldSeries.value(it.key()) || it.value() == newSeries.value(it.key()))
                << it.key().toStdString();
        }

        RiprendiEsportazioneXSmart(job.folder());
        const Series after = folder();
        EXPECT_TRUE(after == oldSeries || after == newSeries) << QStringList(after.keys()).join(u' ').toStdString();
        leftOld += after == oldSeries;
        leftNew += after == newSeries;
    }
    EXPECT_GT(leftOld, 0) << "a kill before the set is decided keeps the earlier series";
    EXPECT_GT(leftNew, 0) << "a kill once it is decided ends in the new series";
    EXPECT_EQ(leftOld + leftNew, stops);
}

// The program's start finishes an export that a killed process left in the
// stored machine folder (the data folder when none is set), in either
// working mode: the machine, which loads the folder on its own, then finds
// one whole series and no journal or temporaries, not the new run's first
// bars beside the earlier run's others.
TEST_F(XSmartFiles, TheStartFinishesAnExportKilledInTheStoredFolder)
{
    const StringGrid earlier = totals({
        {"AL", "1", "1000", "1", "Barra"},
        {"AL", "1", "1100", "2", "Barra"},
        {"AL", "1", "1300", "3", "Barra"},
        {"AL", "1", "1400", "4", "Barra"},
    });
    const StringGrid later = totals({{"AL", "1", "1200", "1", "Barra"}, {"AL", "1", "900", "2", "Barra"}});
    const QString data = QDir(Cartelle.Dati).absolutePath();
    const struct {
        QString stored; // the folder as the settings hold it
        QString folder; // where the export writes
    } cases[] = {{job.folder(), job.folder()}, {QString(), data}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.isEmpty() ? "no folder set" : "folder set");
        ASSERT_TRUE(exportSeries(earlier, c.folder));
        const Series oldSeries = filesOf(c.folder);
        ASSERT_TRUE(exportSeries(later, c.folder));
        const Series newSeries = filesOf(c.folder);
        ASSERT_NE(oldSeries, newSeries);
        Ultimo.CartellaMacchine = c.stored;
        for (const bool linear : {true, false}) {
            int decided = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << (linear ? "linear" : "rectangular") << ", stopped at step " << n);
                ASSERT_LT(n, 50);
                restoreFiles(c.folder, oldSeries);
                ImpostaModoBarre(true);
                if (!stoppedAtStep(n, [&] { exportSeries(later, c.folder); }))
                    break;
                const bool journal = filesOf(c.folder).contains(QStringLiteral(".xsmart.group"));
                decided += journal;

                ImpostaModoBarre(linear);
                ScriptedDialogs none;
                RiprendiEsportazioneXSmartAvvio();
                const Series after = filesOf(c.folder);
                EXPECT_TRUE(after == (journal ? newSeries : oldSeries)) << describe(after);
            }
            EXPECT_GT(decided, 1) << "kills between the renames were tried";
        }
    }
}

// A stored folder that is missing, is a file, or holds nothing half done is
// left as it is at the start, without a message.
TEST_F(XSmartFiles, TheStartLeavesAFolderWithNothingToFinishAsItIs)
{
    job.home.writeBytes(QStringLiteral("file"), "x");
    job.home.writeBytes(QStringLiteral("Export/BARRA.CSV"), "1000.00;1;\r\n");
    job.home.writeBytes(QStringLiteral("Export/.BARRA.CSV.notes"), "kept");
    const Series before = filesOf(job.folder());
    for (const QString& stored : {job.home.path() + QStringLiteral("missing"), job.home.path() + QStringLiteral("file"),
                                  job.folder()}) {
        SCOPED_TRACE(stored.toStdString());
        Ultimo.CartellaMacchine = stored;
        ScriptedDialogs none;
        RiprendiEsportazioneXSmartAvvio();
        EXPECT_FALSE(QFileInfo::exists(job.home.path() + QStringLiteral("missing")));
        EXPECT_EQ(job.home.readBytes(QStringLiteral("file")), QByteArray("x"));
        EXPECT_TRUE(filesOf(job.folder()) == before) << describe(filesOf(job.folder()));
    }
}

// One bar that cannot be written (a folder holds its name) leaves the whole
// earlier series in place, and every file of the set is reported.
TEST_F(XSmartFiles, ABarThatCannotBeWrittenLeavesTheEarlierSeriesWhole)
{
    const StringGrid earlier = totals({{"AL", "1", "1000", "1", "Barra"}, {"AL", "1", "1100", "2", "Barra"}});
    exportAll(CopiaRigheXSmart(earlier), plain);
    QDir(job.folder()).mkdir(QStringLiteral("BARRA_3.CSV"));

    StringGrid later = totals({{"AL", "1", "1200", "1", "Barra"},
                               {"AL", "1", "900", "2", "Barra"},
                               {"AL", "1", "800", "3", "Barra_2"}});
    UnisciRigheXSmart(later);
    QStringList written;
    const QStringList notWritten = EsportaTuttiCsvXSmart(later, job.folder(), plain, &written);
    EXPECT_EQ(notWritten.size(), 3);
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(file(QStringLiteral("BARRA.CSV")), QByteArray("1000.00;1;\r\n"));
    EXPECT_EQ(file(QStringLiteral("BARRA_2.CSV")), QByteArray("1100.00;1;\r\n"));
    EXPECT_EQ(QDir(job.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("BARRA.CSV"), QStringLiteral("BARRA_2.CSV"), QStringLiteral("BARRA_3.CSV")}));
}

TEST_F(XSmartFiles, ANonNumberIsReportedAndWrittenAsZero)
{
    StringGrid g = CopiaRigheXSmart(totals({{"AL", "tre", "1200", "1", "B"}}));
    ScriptedDialogs d;
    d.expectError(QStringLiteral("Valore numerico errato"));
    EsportaTuttiCsvXSmart(g, job.folder(), plain);
    EXPECT_EQ(file(QStringLiteral("B.CSV")), QByteArray("1200.00;0;\r\n"));
}

TEST_F(XSmartFiles, TheExportAtOnceUsesTheStoredSettingsAndReportsAFolderItCannotWrite)
{
    Ultimo.CartellaMacchine = job.folder();
    Ultimo.OpzioneMacchine = 1;
    Ultimo.Reale1Macchine = 30;
    Ultimo.Reale2Macchine = 4500;
    const StringGrid g = totals({{"AL", "1", "1200", "1", "B"}, {"AL", "1", "800", "2", "C"}});
    EsportaCsvXSmartDiretto(g);
    EXPECT_EQ(file(QStringLiteral("B.CSV")), QByteArray("30;4500;\r\n1200.00;1;\r\n"));

    QFile(job.folder() + QStringLiteral("/file")).open(QIODevice::WriteOnly);
    Ultimo.CartellaMacchine = job.folder() + QStringLiteral("/file");
    ScriptedDialogs d;
    d.expectError(QStringLiteral("C.CSV"));
    EsportaCsvXSmartDiretto(g);
    EXPECT_EQ(d.shown().size(), 1) << "one box for both files";
}

} // namespace
} // namespace bralvo::test
