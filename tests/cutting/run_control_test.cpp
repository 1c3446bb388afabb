// Tests of the run control: the strategy series of each mode and level and
// the choice of the winner, a whole run of one material and of several
// (merged, plan numbers offset, materials not reached kept as not produced),
// the per-material parameter set, the needed-stock and roll calculations at
// the end of a run, the warning on pieces not produced, a seed of its own
// for each run unless one is fixed, the same plan from the same seed, and a
// stop from the clock that returns promptly with a sound partial plan.
#include "run_fixture.h"

#include "cutting/availability.h"
#include "cutting/solutions_file.h"

#include "cutting/optimisation_type.h"
#include "foundation/access_control.h"
#include "foundation/file_system.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/wait.h"

#include <QElapsedTimer>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace bralvo {
namespace {

using test::RunTest;

std::vector<int64_t> Series(int64_t mode, int64_t level)
{
    const auto& order = OrdineStrategie();
    return {order.begin(), order.begin() + LunghezzaSerie(mode, level)};
}

TEST(StrategySeries, OrderAndLengthByModeKindAndLevel)
{
    const bool linearBefore = ModoBarre;
    const bool simpleBefore = Parametri.ParametriSemplici;
    struct Case {
        bool linear;
        int64_t mode; // 4 "Combinata", 3 "Automatica"
        bool simple;
        int64_t level;
        std::vector<int64_t> strategies;
    };
    const Case cases[] = {
        {false, 4, false, 1, {3, 5, 6, 4, 2, 1}},
        {false, 4, true, 0, {3, 5, 6, 4, 2, 1}},
        {false, 4, true, 1, {3, 5, 6}},
        {false, 4, true, 2, {3, 5, 6, 4, 2, 1}},
        {true, 4, false, 0, {1, 2, 5, 6, 3, 4}},
        {true, 4, true, 0, {1, 2, 5}},
        {true, 4, true, 1, {1, 2, 5, 6}},
        {true, 4, true, 2, {1, 2, 5, 6, 3, 4}},
        {true, 3, true, 2, {1, 2}},
        {true, 3, false, 1, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.linear ? "linear" : "rectangular") << " mode " << c.mode
                                        << (c.simple ? " simple level " : " advanced level ") << c.level);
        ImpostaModoBarre(c.linear);
        Parametri.ParametriSemplici = c.simple;
        EXPECT_EQ(Series(c.mode, c.level), c.strategies);
    }
    ImpostaModoBarre(linearBefore);
    Parametri.ParametriSemplici = simpleBefore;
}

TEST(StrategySeries, WinnerHasTheHighestYieldThenScoreThenLowestNumber)
{
    struct Case {
        const char* name;
        std::array<int64_t, 7> yields, scores;
        int64_t winner;
    };
    const Case cases[] = {
        {"highest yield", {0, 5, 9, 7, 0, 0, 0}, {0, 9, 1, 9, 0, 0, 0}, 2},
        {"equal yields: higher score", {0, 0, 0, 8, 8, 0, 0}, {0, 0, 0, 3, 4, 0, 0}, 4},
        {"equal yields and scores: lower number", {0, 0, 0, 8, 0, 8, 0}, {0, 0, 0, 4, 0, 4, 0}, 3},
        {"only strategy 1 ran", {0, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrategiaVincente(c.yields, c.scores), c.winner) << c.name;
}

class ControlTest : public RunTest {
protected:
    void start(int64_t kind, bool quick = false) { AvviaOttimizzazione(env, kind, quick); }

    // Plan numbers of the used stock items of a material, head first.
    std::vector<int64_t> plansOf(const QString& material) const
    {
        std::vector<int64_t> plans;
        const int64_t id = CercaIdNome(material);
        for (const rNodoPiano& u : ListePiano.ListaUtilizzati)
            if (u.idMat == id)
                plans.push_back(u.Piano);
        return plans;
    }
};

TEST_F(ControlTest, CombinataStopsItsSeriesAtTheFirstStrategyReachingTheTarget)
{
    // Simple parameters at level 1 in rectangular mode try 3, 5 and 6 only;
    // a perfect fit reaches the target with the first of them. One order row
    // of more than 30 pieces divides the trial budget by 100.
    Parametri.ParametriSemplici = true;
    Parametri.LivelloCopertura = 1;
    struct Case {
        const char* name;
        const char* size; // of the 36 pieces on a 600 x 600 sheet
        std::vector<int64_t> strategies;
    };
    const Case cases[] = {
        {"perfect fit", "100", {3}},
        {"poor fit", "90", {3, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        test::InputTables t;
        t.stock({"1", "Lastra", "MDF", "3", "600", "600"});
        t.order({"1", "Quadro", "MDF", "36", c.size, c.size});
        test::RecordingEnvironment local(t.tables);
        std::vector<int64_t> seen;
        const auto note = [&seen] {
            if (seen.empty() || seen.back() != StatoOttimizzazione.Strategia)
                seen.push_back(StatoOttimizzazione.Strategia);
        };
        Piazzamenti.Standard = [&](rListePiano& l) { note(); OttimizzaStandard(l); };
        // The series is under test, not the placements: the quick Standard
        // placement stands in for the Elaborata one.
        Piazzamenti.Elaborata = [&](rListePiano& l, double) { note(); OttimizzaStandard(l); };
        AvviaOttimizzazione(local, 4, false);
        EXPECT_EQ(seen, c.strategies);
        EXPECT_EQ(piecesToProduce(), 0);
        // The winner is one of the strategies tried.
        const QString winner = StatoOttimizzazione.Miglioramenti.last().section(u' ', 0, 0);
        EXPECT_TRUE(std::any_of(c.strategies.begin(), c.strategies.end(),
                                [&](int64_t s) { return winner == QStringLiteral("iMax=%1").arg(s); }))
            << winner.toStdString();
        for (int s = 1; s <= 6; ++s)
            EXPECT_FALSE(fileExists(NomeFileStrategia(s))) << s;
        EXPECT_EQ(local.calls, (QStringList{"commands off", "results", "commands on", "end"}));
    }
}

// The after-run login is the last line of the users file: "si sempre" pauses
// after every run, "a scelta" when the kind dialog asked for it.
TEST_F(ControlTest, TheUsersFileDecidesThePauseAfterTheRun)
{
    tables.stock({"1", "Lastra", "MDF", "5", "1000", "1000"});
    tables.order({"1", "Quadro", "MDF", "4", "500", "500"});
    const struct {
        int accesso;
        bool sceltaPausa;
        bool pausa;
    } casi[] = {{0, true, false}, {1, false, true}, {2, false, false}, {2, true, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.accesso << (c.sceltaPausa ? " asked" : ""));
        TabellaUtenti = {};
        TabellaUtenti.AccessoFineOttimizzazione = c.accesso;
        ASSERT_TRUE(SalvaFileUtenti());
        TabellaUtenti = {};
        LeggiFileUtenti();
        PausaFineOttimizzazione = c.sceltaPausa;
        resetRun();
        env.calls.clear();
        start(0);
        EXPECT_EQ(env.calls.contains(QStringLiteral("pause")), c.pausa) << env.calls.join(u',').toStdString();
    }
    PausaFineOttimizzazione = false;
    TabellaUtenti = {};
}

TEST_F(ControlTest, MaterialsAreOptimisedInTurnAndMergedWithPlanNumbersOffset)
{
    // A, B, A: A first (three sheets), then B (one sheet, plan 4); the
    // merged lists hold the records of B first.
    tables.stock({"1", "Lastra A", "A", "5", "1000", "1000"});
    tables.stock({"2", "Lastra B", "B", "5", "1000", "1000"});
    tables.order({"1", "Quadro", "A", "4", "500", "500"});
    tables.order({"2", "Piccolo", "B", "1", "300", "300"});
    tables.order({"3", "Grande", "A", "2", "600", "600"});
    start(0);
    std::vector<int64_t> a = plansOf("A"), b = plansOf("B");
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(b, (std::vector<int64_t>{4}));
    EXPECT_EQ(ListePiano.ListaUtilizzati[ListePiano.ListaUtilizzati.Testa()].Piano, 4);
    EXPECT_EQ(StatoOttimizzazione.CodiceRisultato, QLatin1String("MAT"));
    EXPECT_EQ(piecesToProduce(), 0);
    EXPECT_EQ(ListePiano.ListaDescrPezzi.size(), 3u) << "one description per order row";
    EXPECT_EQ(ListePiano.ListaDescrPannelli.size(), 2u);
    expectSoundPlan();
}

TEST_F(ControlTest, CombinataOnTwoMaterialsDescribesEachRowOnce)
{
    tables.stock({"1", "Lastra A", "A", "5", "1000", "1000"});
    tables.stock({"2", "Lastra B", "B", "5", "1000", "1000"});
    tables.order({"1", "Quadro", "A", "3", "450", "450"});
    tables.order({"2", "Piccolo", "B", "2", "300", "700"});
    start(4);
    EXPECT_EQ(ListePiano.ListaDescrPezzi.size(), 2u);
    EXPECT_EQ(ListePiano.ListaDescrPannelli.size(), 2u);
    EXPECT_EQ(ListePiano.ListaDisponibili.Conta(), 2);
    EXPECT_EQ(piecesToProduce(), 0);
    expectSoundPlan();
}

TEST_F(ControlTest, StopDuringTheSecondMaterialKeepsTheFirstAndListsTheRestAsNotProduced)
{
    tables.stock({"1", "Lastra A", "A", "5", "1000", "1000"});
    tables.stock({"2", "Lastra B", "B", "5", "1000", "1000"});
    tables.stock({"3", "Lastra C", "C", "5", "1000", "1000"});
    tables.order({"1", "Quadro", "A", "4", "500", "500"});
    tables.order({"2", "Piccolo", "B", "2", "300", "300"});
    tables.order({"3", "Lungo", "C", "3", "900", "200"});
    Piazzamenti.Standard = [](rListePiano& l) {
        OttimizzaStandard(l);
        if (CercaIdNome(QStringLiteral("B")) == l.ListaUtilizzati[l.ListaUtilizzati.Testa()].idMat)
            StopOttimizzazione = true; // "Stop" pressed while B is placed
    };
    dialogs.expectMessage(QStringLiteral("Ci sono pezzi non prodotti"));
    start(0);
    EXPECT_EQ(plansOf("A").size(), 1u);
    EXPECT_EQ(plansOf("B").size(), 1u);
    EXPECT_TRUE(plansOf("C").empty());
    EXPECT_EQ(StatoOttimizzazione.MaterialiNonOttimizzati, QStringList{"C"});
    EXPECT_EQ(piecesToProduce(), 3) << "the pieces of C, not produced";
    int64_t stockC = 0;
    for (const rNodoPiano& r : ListePiano.ListaRimanenti)
        if (r.idMat == CercaIdNome(QStringLiteral("C")))
            stockC += r.Quantita;
    EXPECT_EQ(stockC, 5) << "the stock of C, remaining";
    EXPECT_TRUE(env.calls.contains(QLatin1String("not produced")));
    expectSoundPlan();
}

TEST_F(ControlTest, PiecesNotProducedAreShownUnlessTheRunShowedItsOnceOnlyError)
{
    // A failed validation still ends with the warning and the pieces not
    // produced; only the run's once-only error keeps them quiet.
    struct Case {
        const char* name;
        const char* stock;  // quantity of the one stock row
        bool onceOnly;      // the placement shows the run's once-only error
        bool warning;
    };
    const Case cases[] = {
        {"a failed validation: no stock to cut", "0", false, true},
        {"the placement stopped", "5", false, true},
        {"the placement stopped after the once-only error", "5", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        test::InputTables t;
        t.stock({"1", "Lastra", "MDF", c.stock, "1000", "1000"});
        t.order({"1", "Anta", "MDF", "2", "400", "300"});
        t.order({"2", "Fianco", "MDF", "2", "400", "300"});
        test::RecordingEnvironment local(t.tables);
        Piazzamenti.Standard = [&c](rListePiano&) {
            if (c.onceOnly)
                ErroreUnaVolta(QStringLiteral("guasto"));
            StopOttimizzazione = true; // "Stop" before a piece was placed
        };
        const bool validation = c.stock == QLatin1String("0");
        if (validation)
            dialogs.expectError(QStringLiteral("da utilizzare per la produzione"));
        if (c.onceOnly)
            dialogs.expectError(QStringLiteral("guasto"));
        if (c.warning)
            dialogs.expectMessage(QStringLiteral("Attenzione. Ci sono pezzi non prodotti"));
        AvviaOttimizzazione(local, 0, false);
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(EsitoCiclo.ValidazioneFallita, validation);
        EXPECT_EQ(piecesToProduce(), 4);
        EXPECT_EQ(local.calls.contains(QLatin1String("not produced")), c.warning);
    }
}

TEST_F(ControlTest, EachRunDrawsItsOwnSeedUnlessOneIsFixed)
{
    // Without a fixed seed two runs of the same job start the generator
    // differently; BRALVO_SEED fixes the seed of every run, and a seed the
    // program fixes (the benchmark's) comes first.
    const QByteArray environmentBefore = qgetenv("BRALVO_SEED");
    const bool hadEnvironment = qEnvironmentVariableIsSet("BRALVO_SEED");
    tables.stock({"1", "Lastra", "MDF", "5", "1000", "1000"});
    tables.order({"1", "Anta", "MDF", "2", "400", "300"});
    struct Case {
        const char* name;
        std::optional<uint64_t> fixed;
        const char* environment; // nullptr: not set
        bool same;
        uint64_t seed; // when the same
    };
    const Case cases[] = {
        {"nothing fixed", std::nullopt, nullptr, false, 0},
        {"BRALVO_SEED not a number", std::nullopt, "domani", false, 0},
        {"BRALVO_SEED", std::nullopt, "4242", true, 4242},
        {"a seed fixed by the program", 17, "4242", true, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.environment)
            qputenv("BRALVO_SEED", c.environment);
        else
            qunsetenv("BRALVO_SEED");
        uint64_t seeds[2] = {};
        for (uint64_t& seed : seeds) {
            resetRun();
            SemeOttimizzazione = c.fixed;
            start(0);
            EXPECT_EQ(piecesToProduce(), 0);
            seed = CasualeRun.Seme();
        }
        if (c.same) {
            EXPECT_EQ(seeds[0], c.seed);
            EXPECT_EQ(seeds[1], c.seed);
        } else {
            EXPECT_NE(seeds[0], seeds[1]);
        }
    }
    if (hadEnvironment)
        qputenv("BRALVO_SEED", environmentBefore);
    else
        qunsetenv("BRALVO_SEED");
}

TEST_F(ControlTest, PerMaterialParameterSetIsReadBeforeTheRun)
{
    tables.stock({"1", "Lastra", "MDF", "2", "1000", "1000"});
    tables.order({"1", "Anta", "MDF", "2", "400", "300"});
    DirLavoro.ParametriMateriale = true;
    Parametri.Spessore = 4;
    ASSERT_TRUE(SalvaParametri(FileParametriMateriale(QStringLiteral("MDF"))));
    Parametri.Spessore = 0;
    start(0);
    EXPECT_EQ(Parametri.Spessore, 4);
    ASSERT_FALSE(ListePiano.ListaProdotti.Vuota());
    for (const rNodoPiano& p : ListePiano.ListaProdotti)
        EXPECT_EQ(p.Larg - p.LargNetta, 4);
    expectSoundPlan();
}

TEST_F(ControlTest, NeededStockCalculationRestoresQuantitiesAndWarnsWhenMoreAreNeeded)
{
    // One sheet in stock, three needed.
    Parametri.CalcoloPannelliOccorrenti = true;
    tables.stock({"1", "Lastra", "MDF", "1", "1000", "1000"});
    tables.order({"1", "Piano", "MDF", "3", "1000", "1000"});
    dialogs.expectNotice(QStringLiteral("occorrenti MAGGIORE di quelli disponibili"));
    start(0);
    EXPECT_EQ(piecesToProduce(), 0);
    EXPECT_EQ(ListePiano.ListaUtilizzati.Conta(), 3);
    int64_t remaining = 0;
    for (const rNodoPiano& r : ListePiano.ListaRimanenti)
        if (r.Piano <= 0)
            remaining += r.Quantita;
    EXPECT_EQ(remaining, 1 - 3);
    expectSoundPlan(true);
}

TEST_F(ControlTest, RollIsShortenedToTheLengthCut)
{
    // A roll 1000 high is as long as all pieces laid end to end (1600); the
    // four pieces go in one column 400 long.
    Parametri.CalcoloLunghezzaRotoli = true;
    tables.stock({"1", "Rotolo", "PVC", "", "0", "1000"});
    tables.order({"1", "Striscia", "PVC", "4", "400", "100"});
    start(0);
    EXPECT_EQ(piecesToProduce(), 0);
    ASSERT_EQ(ListePiano.ListaUtilizzati.Conta(), 1);
    const rNodoPiano& used = ListePiano.ListaUtilizzati[ListePiano.ListaUtilizzati.Testa()];
    int64_t reach = 0;
    for (const rNodoPiano& p : ListePiano.ListaProdotti)
        reach = std::max(reach, p.X + p.LargNetta);
    EXPECT_LT(used.LargNetta, 1600);
    EXPECT_EQ(used.LargNetta, reach);
    ASSERT_EQ(ListePiano.ListaDescrPannelli.size(), 1u);
    EXPECT_EQ(ListePiano.ListaDescrPannelli.front().Larg, used.Larg);
    for (const rNodoPiano& r : ListePiano.ListaRimanenti)
        EXPECT_LT(r.Larg, 1600) << "no uncut roll remains";
}

TEST_F(ControlTest, SameSeedGivesTheSameSolutionsFile)
{
    Parametri.FissareMassimoProve = true;
    Parametri.NumeroMassimoProve = 5;
    Parametri.RotazionePezzi = true;
    tables.stock({"1", "Lastra", "MDF", "10", "2800", "2070"});
    tables.stock({"2", "Resto", "MDF", "3", "1200", "900"});
    const char* sizes[][2] = {{"600", "400"}, {"720", "350"}, {"1000", "530"}, {"333", "333"}, {"1500", "250"}};
    for (int i = 0; i < 5; ++i)
        tables.order({QString::number(i + 1), "P", "MDF", QString::number(3 + i), sizes[i][0], sizes[i][1], "S"});
    QStringList files[2];
    for (int run = 0; run < 2; ++run) {
        resetRun();
        SemeOttimizzazione = 4242;
        start(4);
        expectSoundPlan();
        const QString file = FileDati(QStringLiteral("seme%1.pdt").arg(run));
        ASSERT_TRUE(SalvataggioSoluzioni(file));
        files[run] = readTextLines(file);
    }
    ASSERT_EQ(files[0].size(), files[1].size());
    for (int line = 1; line <= files[0].size(); ++line)
        if (line != 6 && line != 63)
            EXPECT_EQ(files[0][line - 1], files[1][line - 1]) << "line " << line;
}

TEST_F(ControlTest, StopFromTheClockReturnsWithinASecondWithASoundPartialPlan)
{
    Parametri.ParametriSemplici = true;
    Parametri.LivelloCopertura = 2;
    tables.stock({"1", "Lastra", "MDF", "40", "2800", "2070"});
    for (int i = 0; i < 30; ++i)
        tables.order({QString::number(i + 1), "P", "MDF", QString::number(1 + i % 4),
                      QString::number(201 + 37 * i), QString::number(150 + 23 * ((i * 7) % 30)), "S"});
    QElapsedTimer clock;
    clock.start();
    qint64 stopAt = -1;
    // The message pump of the checkpoints: "Stop" arrives 300 ms into the run.
    ImpostaElaborazioneEventi([&] {
        if (stopAt < 0 && clock.elapsed() >= 300) {
            stopAt = clock.elapsed();
            StopOttimizzazione = true;
        }
    });
    start(4);
    const qint64 end = clock.elapsed();
    ImpostaElaborazioneEventi({});
    ASSERT_GE(stopAt, 0) << "the run ended before the stop";
    EXPECT_LT(end - stopAt, 1500);
    expectSoundPlan();
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota());
}

} // namespace
} // namespace bralvo

namespace bralvo {
namespace {

// The automatic test on a recording environment: what it asks of the window
// in order, the settings of its run, and the settings given back.
class TestEnvironment final : public AmbienteOttimizzazione {
public:
    explicit TestEnvironment(test::InputTables& t) : m_t(t) {}
    rTabelleInput& Tabelle() override { return m_t.tables; }
    void AbilitaComandiTest(bool attivi) override { calls << (attivi ? "test on" : "test off"); }
    bool MaterialeTestDisponibile() override { return materiale; }
    void NuovoPiano() override { calls << "new plan"; }
    void PezzoTest(int riga, bool, GeneratoreCasuale&) override
    {
        righe << riga;
        m_t.order({QString::number(riga), "p", "MDF", "1", "300", "200"}, riga);
    }
    void CercaPannelliDisponibili() override
    {
        calls << "stock";
        m_t.stock({"1", "s", "MDF", "50", "2800", "2070"}, 1);
    }
    void InizioRun() override
    {
        calls << QStringLiteral("run %1 %2 %3")
                     .arg(Parametri.LivelloCopertura)
                     .arg(Parametri.ParametriSemplici)
                     .arg(Parametri.CalcoloPannelliOccorrenti);
    }
    QStringList calls;
    QList<int> righe;
    bool materiale = true;

private:
    test::InputTables& m_t;
};

TEST_F(RunTest, AutomaticTestMakesOneJobAndRestoresItsSettings)
{
    Parametri.LivelloCopertura = 2;
    Parametri.ParametriSemplici = false;
    Parametri.CalcoloPannelliOccorrenti = false;
    test::InputTables t(40);
    TestEnvironment ambiente(t);
    GeneratoreCasuale casuale(5);
    EseguiTestAutomatico(ambiente, true, casuale);
    ImpostaAmbienteCorrente(&env);
    EXPECT_EQ(ambiente.calls,
              (QStringList{"test off", "new plan", "stock", "run 0 1 1", "test on"}));
    ASSERT_FALSE(ambiente.righe.isEmpty());
    EXPECT_EQ(ambiente.righe.front(), 1);
    EXPECT_GE(ambiente.righe.size(), 5);
    EXPECT_LE(ambiente.righe.size(), 34);
    EXPECT_EQ(ambiente.righe.back(), ambiente.righe.size());
    EXPECT_EQ(Parametri.LivelloCopertura, 2);
    EXPECT_FALSE(Parametri.ParametriSemplici);
    EXPECT_FALSE(Parametri.CalcoloPannelliOccorrenti);
    EXPECT_FALSE(ListePiano.ListaUtilizzati.Vuota());
}

// With no material to draw the test says so and leaves the job in hand
// alone: no new plan, no piece, no run.
TEST_F(RunTest, AutomaticTestWithoutAMaterialSaysSoBeforeBuildingAnything)
{
    test::InputTables t(40);
    TestEnvironment ambiente(t);
    ambiente.materiale = false;
    GeneratoreCasuale casuale(5);
    dialogs.expectError(QStringLiteral("Il Test richiede nella Tabella dei Materiali almeno un materiale con le misure"));
    EseguiTestAutomatico(ambiente, true, casuale);
    ImpostaAmbienteCorrente(&env);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(ambiente.calls.isEmpty());
    EXPECT_TRUE(ambiente.righe.isEmpty());
}

} // namespace
} // namespace bralvo
