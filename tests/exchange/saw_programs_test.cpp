// The cut-off saw's programs: grouping of identical plans, program names, the
// order and program files byte for byte, blocks of 15 programs, cycles and
// ejectors, the order name kept inside the export folder, and the monitor
// reading the cycles back.
#include "cutting/reference_codes.h"
#include "exchange/saw_monitor.h"
#include "exchange/saw_programs.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "machine_fixture.h"
#include "scripted_dialogs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// The folder of expected files comes from a macro that must be a string literal, set when the
// tests are built.
const QString Golden = QStringLiteral(BRALVO_EXCHANGE_GOLDEN);

// The values are fixed here so that the expected cycles and ejector numbers below can be worked
// out by hand. With 7 profiles per cycle, 15 bars need 3 cycles.
rImpostazioniCursal sawSettings(bool grandi = false)
{
    rImpostazioniCursal s;
    s.PrimaGrandi = grandi;
    s.ProfiliCiclo = 7;
    s.Espulsore2 = 1000;
    s.Espulsore3 = 2000;
    return s;
}

// Programs with nothing but a name, P1 to Pn, for tests of how names are spread over files. The
// number in the name tells which program landed where.
std::vector<rProgrammaCursal> named(int count)
{
    std::vector<rProgrammaCursal> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        v[size_t(i)].Nome = QStringLiteral("P%1").arg(i + 1);
    return v;
}

// Line n (1-based) of a file as written.
QString lineOf(const QString& path, int n)
{
    // A file that is missing or too short gives a marker instead of reading past the end of the
    // list. The marker can't equal an expected line, as those start with a space.
    const QStringList lines = readTextLines(path);
    return n <= lines.size() ? lines[n - 1] : QStringLiteral("<none>");
}

class SawPrograms : public ::testing::Test {
protected:
    MachineJob job;
};

TEST_F(SawPrograms, IdenticalPlansBecomeOneSummaryRowAndTheProgramNamesFollowTheCutOrder)
{
    // Plans 1 and 3 hold the same cuts and fall into one group counted twice; plan 2 stays alone.
    // The size is asserted because the lines below index both groups.
    const auto groups = CercaPdTDuplicati(job.b.lists());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Duplicati, 2);
    EXPECT_EQ(groups[0].Profilo, 1);
    EXPECT_EQ(groups[1].Duplicati, 1);
    EXPECT_EQ(groups[1].Profilo, 2);
    EXPECT_EQ(groups[0].CodTav, QStringLiteral("AL"));
    EXPECT_EQ(groups[0].DescrizTav, QStringLiteral("Profilo [60 x 40]"));
    // The section sizes are read from the brackets in the stock description "Profilo [60 x 40]".
    // The stock row itself was entered with a width of 1000, which must not show up here.
    EXPECT_EQ(groups[0].LargTav, QStringLiteral("60"));
    EXPECT_EQ(groups[0].SpesTav, QStringLiteral("40"));

    StringGrid summary;
    RiempiGrigliaRiepilogo(summary, groups);
    EXPECT_EQ(summary.rowCount(), 3);
    EXPECT_EQ(summary.cell(1, 0), QStringLiteral("Duplicati"));
    EXPECT_EQ(summary.cell(1, 1), QStringLiteral("2"));
    // Lengths are listed shortest first and padded to four characters, one entry per piece, so the
    // two pieces of 1200 appear separately.
    EXPECT_EQ(summary.cell(2, 1), QStringLiteral(" 800 | 1200 | 1200 |"));
    EXPECT_EQ(summary.cell(6, 1), QStringLiteral("6000"));

    // The name is built from the program's number, the bar length, and the count and length of
    // each size. The flag reverses the order of the sizes, so the same plan gets a different name,
    // and with it a different file.
    EXPECT_EQ(ProgrammiCursal(groups, false)[0].Nome, QStringLiteral("P1-6000 1x800 2x1200"));
    const auto big = ProgrammiCursal(groups, true);
    EXPECT_EQ(big[0].Nome, QStringLiteral("P1-6000 2x1200 1x800"));
    StringGrid programs;
    RiempiGrigliaProgrammi(programs, big);
    EXPECT_EQ(programs.cell(1, 2), QStringLiteral("P2-6000 1x3000 1x2000"));
    // Columns 4 to 6 run in step, one entry per size. A bar gives two pieces of 1200 and one of
    // 800, and with two identical bars the totals are 4 and 2.
    EXPECT_EQ(programs.cell(4, 1), QStringLiteral("1200|800|"));
    EXPECT_EQ(programs.cell(5, 1), QStringLiteral("2|1|"));
    EXPECT_EQ(programs.cell(6, 1), QStringLiteral("4|2|"));
}

TEST_F(SawPrograms, ProgramNamesStopGrowingAt84CharactersAndAreCutTo96)
{
    rGruppoPiani g;
    g.LungTav = 6000;
    // Gives 39 different lengths, far more than a name can hold. "P1-6000" has 7 characters, the
    // nine sizes below 1000 add 6 each for 61, and those from 1000 to 1200 add 7 each for 82. As
    // that is still under 84, one more size is added and the name ends at 89.
    for (int64_t l = 100; l < 4000; l += 100)
        g.Pezzi.push_back(l);
    const QString name = ProgrammiCursal({g}, false)[0].Nome;
    EXPECT_LE(name.size(), 96);
    EXPECT_GE(name.size(), 84);
    EXPECT_TRUE(name.startsWith(QStringLiteral("P1-6000 1x100 1x200")));
}

TEST_F(SawPrograms, WithThe45DegreeEndsManagedPlansDifferingInAnEndCodeAreNotIdentical)
{
    // Order row 8 supplies the piece of 800 in both plan 1 and plan 3. Giving it an end code alone
    // would change the two plans alike, so plan 3 is moved to another row below.
    CercaProdIniz(job.b.lists().ListaDescrPezzi, 8)->sRif3 = QStringLiteral("Pezzo #S");
    // Plan 3 gets its 800 from a row of the same size without the code.
    job.b.order(11, 800, 1000, 1, false, QStringLiteral("AL"));
    for (rNodoPiano& p : job.b.lists().ListaProdotti)
        if (p.Piano == 3 && p.LargNetta == 800)
            p.idRiga = 11;
    // The sizes are still equal, so the end code is all that can tell the plans apart. It counts
    // only while this parameter is on; turning it off makes them identical again.
    Parametri.GestioneBordatura = true;
    ASSERT_TRUE(Taglio45Attivo());
    EXPECT_FALSE(PianiIdentici(job.b.lists(), 1, 3));
    EXPECT_EQ(CercaPdTDuplicati(job.b.lists()).size(), 3u);
    Parametri.GestioneBordatura = false;
    EXPECT_TRUE(PianiIdentici(job.b.lists(), 1, 3));
}

TEST_F(SawPrograms, TheOrderAndProgramFilesMatchTheGoldenFiles)
{
    // Set before the export, since the expected files were made with these two values.
    Parametri.MargineSxPannelli = 10;
    Parametri.RestoMinLarghezza = 200;
    const auto programs = ProgrammiCursal(CercaPdTDuplicati(job.b.lists()), false);
    // With the second flag of ProgrammiCursal off, the smallest size comes first. The file names
    // looked up below depend on that order.
    const rEsitoCursal done = EsportaProgrammiCursal(programs, job.folder(), QStringLiteral("Ord"), sawSettings());
    EXPECT_TRUE(done.NonScritti.isEmpty());
    const QDir out(job.folder());
    EXPECT_EQ(readAll(out.filePath(QStringLiteral("Ord.UDF"))), readAll(Golden + QStringLiteral("/Ord.UDF")));
    for (const QString& name : {QStringLiteral("P1-6000 1x800 2x1200"), QStringLiteral("P2-6000 1x2000 1x3000")}) {
        const QString file = out.filePath(QStringLiteral("Ord/") + name + QStringLiteral(".UDF"));
        EXPECT_EQ(readAll(file), readAll(Golden + u'/' + name + QStringLiteral(".UDF"))) << name.toStdString();
    }
    EXPECT_EQ(done.Programmi.size(), 2);
    EXPECT_EQ(readTextLines(out.filePath(QStringLiteral("Ord.UDF"))).size(), 84);
    EXPECT_EQ(readTextLines(done.Programmi[0]).size(), 55 + 2 * 20 + 2);
}

TEST_F(SawPrograms, ProgramsGoIntoBlocksOf15WithTheirOrderFilesAndFolders)
{
    const QDir out(job.folder());
    // Sixteen programs are the fewest that need a second block, and fifteen the most that fit one,
    // which then carries no suffix. An export of no programs still writes one order file and makes
    // its folder.
    struct Case {
        int programs;
        QStringList orders;
    } cases[] = {
        {16, {QStringLiteral("Ord_A"), QStringLiteral("Ord_B")}},
        {15, {QStringLiteral("Ord")}},
        {0, {QStringLiteral("Ord")}},
    };
    for (const Case& c : cases) {
        // The folder is cleared for each case, or the blocks of the 16 programs would still be
        // listed in the case of 15.
        QDir(job.folder()).removeRecursively();
        QDir().mkpath(job.folder());
        EsportaProgrammiCursal(named(c.programs), job.folder(), QStringLiteral("Ord"), sawSettings());
        QStringList written = out.entryList({QStringLiteral("*.UDF")}, QDir::Files);
        QStringList folders = out.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QStringList expected;
        for (const QString& o : c.orders)
            expected << o + QStringLiteral(".UDF");
        EXPECT_EQ(written, expected) << c.programs;
        EXPECT_EQ(folders, c.orders) << c.programs;
    }
    // Last case: no programs, 15 empty names.
    for (int n = 6; n <= 20; ++n)
        EXPECT_EQ(lineOf(out.filePath(QStringLiteral("Ord.UDF")), n), QStringLiteral(" \"\""));

    QDir(job.folder()).removeRecursively();
    EsportaProgrammiCursal(named(16), job.folder(), QStringLiteral("Ord"), sawSettings());
    EXPECT_EQ(lineOf(out.filePath(QStringLiteral("Ord_A.UDF")), 20), QStringLiteral(" \"P15\""));
    EXPECT_EQ(lineOf(out.filePath(QStringLiteral("Ord_B.UDF")), 6), QStringLiteral(" \"P16\""));
    for (int n = 7; n <= 20; ++n)
        EXPECT_EQ(lineOf(out.filePath(QStringLiteral("Ord_B.UDF")), n), QStringLiteral(" \"\""));
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("Ord_B/P16.UDF"))));
    EXPECT_EQ(QDir(out.filePath(QStringLiteral("Ord_A"))).entryList(QDir::Files).size(), 15);
}

// Past 26 blocks (390 programs) the suffix takes a second letter: the 27th
// block never writes over the first block's order file.
TEST_F(SawPrograms, BlocksPastTheTwentySixthTakeASecondLetter)
{
    // Blocks count from 0 and a lone block has no suffix. The letters run like spreadsheet
    // columns: 25 is Z, 26 is AA, 51 is AZ and 52 is BA. One and two letters together cover 26 +
    // 676 = 702 blocks, so 701 is ZZ and 702 is AAA.
    const struct {
        size_t blocco, blocchi;
        const char* suffisso;
    } suffissi[] = {{0, 1, ""}, {0, 2, "_A"}, {25, 27, "_Z"}, {26, 27, "_AA"}, {27, 60, "_AB"},
                    {51, 60, "_AZ"}, {52, 60, "_BA"}, {701, 800, "_ZZ"}, {702, 800, "_AAA"}};
    for (const auto& c : suffissi)
        EXPECT_EQ(SuffissoBloccoCursal(c.blocco, c.blocchi), QLatin1String(c.suffisso)) << c.blocco;

    const QDir out(job.folder());
    // 26 full blocks take 390 programs, so the 391st is the first to need a double letter.
    const rEsitoCursal done = EsportaProgrammiCursal(named(391), job.folder(), QStringLiteral("Ord"), sawSettings());
    EXPECT_TRUE(done.NonScritti.isEmpty());
    EXPECT_EQ(done.Programmi.size(), 391);
    EXPECT_EQ(out.entryList({QStringLiteral("*.UDF")}, QDir::Files).size(), 27);
    EXPECT_EQ(lineOf(out.filePath(QStringLiteral("Ord_A.UDF")), 6), QStringLiteral(" \"P1\""));
    EXPECT_EQ(lineOf(out.filePath(QStringLiteral("Ord_Z.UDF")), 20), QStringLiteral(" \"P390\""));
    EXPECT_EQ(lineOf(out.filePath(QStringLiteral("Ord_AA.UDF")), 6), QStringLiteral(" \"P391\""));
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("Ord_AA/P391.UDF"))));
    EXPECT_EQ(QDir(out.filePath(QStringLiteral("Ord_A"))).entryList(QDir::Files).size(), 15);
}

TEST_F(SawPrograms, TotalCyclesRoundUpTheDuplicatesOverTheProfilesPerCycle)
{
    // Whole division rounded up, with 7 profiles per cycle: 10 bars need 2 cycles, 14 fill exactly
    // 2, and one bar more needs a third.
    const std::pair<int64_t, int64_t> cases[] = {{10, 2}, {14, 2}, {15, 3}, {1, 1}, {7, 1}};
    for (const auto& [duplicates, cycles] : cases) {
        rProgrammaCursal p;
        p.Nome = QStringLiteral("X");
        p.Gruppo.Duplicati = duplicates;
        EXPECT_EQ(CicliTotali(duplicates, 7), cycles) << duplicates;
        EXPECT_EQ(RigheUdfProgramma(p, sawSettings())[27], QStringLiteral(" ") + QString::number(cycles));
    }
}

TEST_F(SawPrograms, StoredProfilesPerCycleBelowOneReadAsSevenAndTheEjector3ThresholdAsItsDefault)
{
    // The value 0.5 is above zero but still below one profile, so it must fall back to 7 just as
    // zero and the negative value do.
    for (double stored : {0.0, -3.0, 0.5}) {
        Ultimo.Reale1Macchine = stored;
        EXPECT_EQ(ImpostazioniCursal().ProfiliCiclo, 7) << stored;
    }
    Ultimo.Reale1Macchine = 5;
    Ultimo.Reale3Macchine = 0;
    EXPECT_EQ(ImpostazioniCursal().ProfiliCiclo, 5);
    EXPECT_EQ(ImpostazioniCursal().Espulsore3, 2000);
    // Even a value handed in below 1 never divides by zero.
    EXPECT_EQ(CicliTotali(10, 0), 10);
}

TEST_F(SawPrograms, TheEjectorFollowsTheThresholdsStrictlyAbove)
{
    // The thresholds themselves still belong to the lower ejector: 1000 goes to the first and 1001
    // to the second, 2000 to the second and 2001 to the third.
    const std::pair<int64_t, QString> cases[] = {
        {1000, QStringLiteral(" 1")}, {1001, QStringLiteral(" 2")}, {2000, QStringLiteral(" 2")},
        {2001, QStringLiteral(" 3")}};
    for (const auto& [length, ejector] : cases)
        EXPECT_EQ(RigheUdfPasso(length, 1, 1, sawSettings())[8], ejector) << length;
}

TEST_F(SawPrograms, OrderNamesAreKeptToSafeCharactersBeforeAnyPathIsBuilt)
{
    // A fixed moment is passed in, because the default name is made from date and time and would
    // otherwise differ at each run.
    const QDateTime now(QDate(2026, 3, 4), QTime(12, 0));
    EXPECT_EQ(NomeOrdineDefault(now), QStringLiteral("Ordine 04-03-2026 4500"));
    // Dots and both kinds of slash are removed and runs of spaces shrink to one. A name with
    // nothing left after that, such as "../", gives way to the default one.
    EXPECT_EQ(NomeOrdineSicuro(QStringLiteral("  ../../Lavoro\\..\\ 7  "), now), QStringLiteral("Lavoro 7"));
    EXPECT_EQ(NomeOrdineSicuro(QStringLiteral("../"), now), NomeOrdineDefault(now));

    const QString name = NomeOrdineSicuro(QStringLiteral("../fuori"), now);
    EsportaProgrammiCursal(named(1), job.folder(), name, sawSettings());
    EXPECT_TRUE(QFile::exists(QDir(job.folder()).filePath(QStringLiteral("fuori.UDF"))));
    EXPECT_TRUE(QFile::exists(QDir(job.folder()).filePath(QStringLiteral("fuori/P1.UDF"))));
    // The export folder lies directly under the home, so this is where "../fuori" would have
    // landed if its first characters had survived.
    EXPECT_FALSE(QFile::exists(QDir(job.home.path()).filePath(QStringLiteral("fuori.UDF"))));
}

TEST_F(SawPrograms, FoldersAndFilesThatCannotBeMadeAreReported)
{
    // An existing block folder is used as it is.
    QDir().mkpath(job.folder() + QStringLiteral("/Ord"));
    // A folder in the place of the order file: it cannot be written.
    QDir().mkpath(job.folder() + QStringLiteral("/Ord.UDF"));
    // The failed order file is listed, yet both programs are still written: one failure doesn't
    // end the export.
    rEsitoCursal done = EsportaProgrammiCursal(named(2), job.folder(), QStringLiteral("Ord"), sawSettings());
    EXPECT_EQ(done.NonScritti, QStringList{QDir(job.folder()).filePath(QStringLiteral("Ord.UDF"))});
    EXPECT_EQ(done.Programmi.size(), 2);
    {
        // The inner block ends this set of scripted dialogs before the next one is made.
        ScriptedDialogs d;
        d.expectError(QStringLiteral("Ord.UDF"));
        SegnalaFileNonScritti(done.NonScritti);
    }
    // A block folder that cannot be made: a file stands in its way.
    QFile(job.folder() + QStringLiteral("/Blocco")).open(QIODevice::WriteOnly);
    ScriptedDialogs d;
    d.expectError(QStringLiteral("Nella creazione della directory: "));
    done = EsportaProgrammiCursal(named(2), job.folder(), QStringLiteral("Blocco"), sawSettings());
    // Without its folder a block is skipped as a whole. The order file is left out too, so none is
    // left naming programs that don't exist.
    EXPECT_TRUE(done.Programmi.isEmpty());
    EXPECT_FALSE(QFile::exists(job.folder() + QStringLiteral("/Blocco.UDF")));
}

// ---- The monitor ----

void setCycles(const QString& file, const QString& total, const QString& done)
{
    // Changes the two lines the monitor reads, 28 for the total and 29 for the cycles done, and
    // writes the rest back unchanged. The file must already have at least 29 lines. The function
    // returns nothing because ASSERT_TRUE needs that.
    QStringList lines = readTextLines(file);
    lines[27] = total;
    lines[28] = done;
    ASSERT_TRUE(writeTextFile(file, lines));
}

TEST_F(SawPrograms, TheMonitorFollowsTheCyclesDoneUntilEveryProgramIsDone)
{
    const auto programs = ProgrammiCursal(CercaPdTDuplicati(job.b.lists()), false);
    const rEsitoCursal done = EsportaProgrammiCursal(programs, job.folder(), QStringLiteral("Ord"), sawSettings());
    ASSERT_EQ(done.Programmi.size(), 2);
    MonitorCursal m(done.Programmi);
    EXPECT_EQ(m.Righe()[0].Programma, QStringLiteral("P1-6000 1x800 2x1200"));
    // The dash marks a row that has not been read yet. Building the monitor takes the names from
    // the paths, and the numbers arrive with the first Aggiorna().
    EXPECT_EQ(m.Righe()[0].DaFare, QStringLiteral("-"));
    EXPECT_FALSE(m.Finito());

    setCycles(done.Programmi[0], QStringLiteral(" 5"), QStringLiteral(" 2"));
    m.Aggiorna();
    EXPECT_EQ(m.Righe()[0].Totali, QStringLiteral("5"));
    EXPECT_EQ(m.Righe()[0].Fatti, QStringLiteral("2"));
    // What is left is the total less the cycles done, 5 - 2 = 3. The second file is as exported:
    // one bar makes one cycle, with none done yet.
    EXPECT_EQ(m.Righe()[0].DaFare, QStringLiteral("3"));
    EXPECT_EQ(m.Righe()[1].DaFare, QStringLiteral("1"));

    // A file that cannot be read keeps its row.
    QFile::rename(done.Programmi[1], done.Programmi[1] + QStringLiteral(".away"));
    m.Aggiorna();
    EXPECT_EQ(m.Righe()[1].DaFare, QStringLiteral("1"));
    QFile::rename(done.Programmi[1] + QStringLiteral(".away"), done.Programmi[1]);

    // Cycles done past the total count as done.
    setCycles(done.Programmi[0], QStringLiteral(" 5"), QStringLiteral(" 7"));
    setCycles(done.Programmi[1], QStringLiteral(" 1"), QStringLiteral(" 1"));
    m.Aggiorna();
    // An empty text means nothing is left. With 7 cycles done of 5 the remainder is not shown as
    // -2, and the grid below still gives the 7 as read.
    EXPECT_EQ(m.Righe()[0].DaFare, QString());
    EXPECT_EQ(m.Righe()[1].DaFare, QString());
    EXPECT_TRUE(m.Finito());

    StringGrid g;
    RiempiGrigliaMonitor(g, m);
    EXPECT_EQ(g.cell(5, 0), QStringLiteral("Cicli da Fare"));
    EXPECT_EQ(g.cell(1, 2), done.Programmi[1]);
    EXPECT_EQ(g.cell(4, 1), QStringLiteral("7"));
}

TEST_F(SawPrograms, TheMonitorReadsOnlyShortLinesAndNumbers)
{
    const QString file = QDir(job.home.path()).filePath(QStringLiteral("p.UDF"));
    // The shortest file that can be read: 29 lines, of which the last two carry the numbers.
    QStringList lines(29, QStringLiteral(" 0"));
    lines[27] = QStringLiteral(" 3");
    lines[28] = QStringLiteral(" 1");
    ASSERT_TRUE(writeTextFile(file, lines));
    int64_t total = 0, done = 0;
    EXPECT_TRUE(LeggiCicliUdf(file, total, done));
    EXPECT_EQ(total, 3);
    EXPECT_EQ(done, 1);

    // The long line is not one of the two that matter, and the file is refused all the same. The
    // limit thus covers lines that are merely passed over.
    lines[3] = QString(5000, u'x');
    ASSERT_TRUE(writeTextFile(file, lines));
    EXPECT_FALSE(LeggiCicliUdf(file, total, done)) << "a line far too long";
    // The long line is put right first, so the next refusal can only come from the text that is no
    // number.
    lines[3] = QString();
    lines[28] = QStringLiteral("tre");
    ASSERT_TRUE(writeTextFile(file, lines));
    EXPECT_FALSE(LeggiCicliUdf(file, total, done));
    ASSERT_TRUE(writeTextFile(file, lines.mid(0, 28)));
    EXPECT_FALSE(LeggiCicliUdf(file, total, done)) << "line 29 missing";
}

} // namespace
} // namespace bralvo::test
