// Tests of the iteration loop's stop rules with a scripted placement (scores,
// unplaced pieces, trials and the stop flag given iteration by iteration):
// repeated equal scores, the two limits on unplaced iterations, the quick
// run, the trial limit across several loops, the stop flag with the best
// result read back, the level passes of simple parameters and the limits of
// each level, the placements of each pass of an automatic loop, a reached
// target that still lets the Standard pass and the lower levels score one
// iteration, and a failed validation.
#include "run_fixture.h"

#include "foundation/file_system.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <vector>

namespace bralvo {
namespace {

using test::RunTest;

// One iteration of the scripted placement.
struct Step {
    bool placed = true;   // every piece placed
    double score = 90;    // the score the loop sees
    int64_t trials = 3;   // trials the placement makes
    bool stop = false;    // the stop flag raised during the placement
};

// Plays the steps in turn (the last one repeats). Each iteration lays as many
// 10 x 10 pieces as its number on the first stock item, so the result in the
// lists tells which iteration made it.
class ScriptedPlacement {
public:
    explicit ScriptedPlacement(std::vector<Step> steps)
        : m_steps(std::move(steps))
    {
        Piazzamenti.Standard = [this](rListePiano& l) { place(l, 'S'); };
        Piazzamenti.Elaborata = [this](rListePiano& l, double) { place(l, 'E'); };
        Piazzamenti.Punteggio = [this](const rListePiano&) { return m_current.score; };
    }

    int calls = 0;
    std::vector<int64_t> levels; // the level each iteration ran at
    std::vector<int64_t> modes;  // the algorithm mode of each iteration
    QString kinds;               // "S" Standard, "E" Elaborata, per iteration

private:
    void place(rListePiano& l, char kind)
    {
        ++calls;
        m_current = m_steps[std::min<size_t>(size_t(calls - 1), m_steps.size() - 1)];
        levels.push_back(Parametri.LivelloCopertura);
        modes.push_back(AlgoritmoCorrente);
        kinds += QLatin1Char(kind);
        ProveCiclo += m_current.trials;
        if (m_current.placed)
            for (rNodoPiano& p : l.ListaDaProdurre)
                p.Quantita = 0;
        const Nodo stock = l.ListaRimanenti.Testa();
        const rNodoPiano item = l.ListaRimanenti[stock];
        const int64_t plan = NuovoNumeroPiano();
        const Nodo used = CopiaNodo(l.ListaUtilizzati, item, ChiaveZero);
        l.ListaUtilizzati[used].Piano = plan;
        l.ListaUtilizzati[used].Quantita = 1;
        for (int i = 0; i < calls && i < 200; ++i)
            CreaNodo(l.ListaProdotti, ChiaveZero, 10, 10, 1, 1, plan, 10 * i, 0, item.idMat, 0, 0, 0);
        if (m_current.stop || calls > 5000) // the cap only guards a loop that would never end
            StopOttimizzazione = true;
    }

    std::vector<Step> m_steps;
    Step m_current;
};

class LoopTest : public RunTest {
protected:
    LoopTest()
    {
        tables.stock({"1", "Truciolare", "MDF", "10", "2800", "2070"});
        tables.order({"1", "Anta", "MDF", "5", "600", "400"});
        tables.order({"2", "Fianco", "MDF", "3", "300", "200"});
        StatoOttimizzazione.LivelloRun = 1;
        AlgoritmoCorrente = 0;
    }
    int64_t run() { return CicloIterazioni(TuttiIMateriali, true); }
    // A second stock row of the material makes an Elaborata mode 2.
    void secondStockRow(bool present)
    {
        if (present)
            tables.stock({"2", "Resto", "MDF", "3", "1200", "900"}, 2);
        else
            tables.pannelli.clearRow(2);
    }
};

TEST_F(LoopTest, ScoresThatOnlyEqualTheBestEndTheLoopAfter29InARow)
{
    struct Case {
        const char* name;
        std::vector<double> scores; // per iteration, the last repeats
        int iterations;
    };
    const Case cases[] = {
        {"improvement, then equal", {90}, 30},
        {"a lower score starts the count again", {90, 90, 90, 80, 90}, 33},
        {"a later improvement starts it again", {90, 91}, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        std::vector<Step> steps;
        for (double s : c.scores)
            steps.push_back({true, s});
        ScriptedPlacement script(steps);
        const int64_t best = run();
        EXPECT_EQ(script.calls, c.iterations);
        EXPECT_EQ(best, int64_t(*std::max_element(c.scores.begin(), c.scores.end()) * 10000));
        EXPECT_EQ(EsitoCiclo.Uguali, LimiteUguali);
        // The progress label of the improvement ends apart from what follows
        // it ("Iterazione=", or the item word).
        EXPECT_TRUE(AvanzamentoRun.Strategia.contains(u'*')) << AvanzamentoRun.Strategia.toStdString();
        EXPECT_TRUE(AvanzamentoRun.Strategia.endsWith(QStringLiteral("   "))) << AvanzamentoRun.Strategia.toStdString();
    }
}

TEST_F(LoopTest, IterationsThatLeavePiecesUnplacedEndTheLoopBeyondTheirLimit)
{
    // 30 such iterations after a failed (and confirmed) availability check,
    // 1000 after a passed one; the loop ends on the next.
    for (const bool stockShort : {true, false}) {
        SCOPED_TRACE(stockShort ? "stock short" : "stock enough");
        resetRun();
        StatoOttimizzazione.PannelliInsufficienti = stockShort;
        ScriptedPlacement script({{false, 90, 1}});
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(script.calls, stockShort ? 31 : 1001);
        EXPECT_GT(piecesToProduce(), 0);
    }
}

TEST_F(LoopTest, QuickRunStopsAfterTheFirstCompleteStandardIteration)
{
    StatoOttimizzazione.Rapida = true;
    int calls = 0;
    Piazzamenti.Standard = [&calls](rListePiano& l) {
        ++calls;
        OttimizzaStandard(l);
    };
    EXPECT_GT(run(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(piecesToProduce(), 0);
    EXPECT_EQ(ContaQuantita(ListePiano.ListaProdotti), 8);
    expectSoundPlan();
}

TEST_F(LoopTest, TrialLimitCountsTheCurrentLoopOnTopOfTheFinishedOnes)
{
    // 1000 trials an iteration, one improvement at the first, lower scores
    // after it: the loop ends once the run's trials pass those at the
    // improvement plus the trial limit, whatever earlier loops made.
    struct Case {
        const char* name;
        bool fixed;
        double maximum;  // "Numero massimo di prove"
        int iterations;  // per loop
    };
    const Case cases[] = {
        {"limit by order size: 9000", false, 0, 11},
        {"fixed: 50 x 100 = 5000", true, 50, 7},
        {"fixed: at least 1000", true, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        Parametri.FissareMassimoProve = c.fixed;
        Parametri.NumeroMassimoProve = c.maximum;
        ScriptedPlacement script({{true, 90, 1000}, {true, 80, 1000}});
        run();
        EXPECT_EQ(script.calls, c.iterations);
        // Two more loops of the same run: each makes as many iterations.
        for (int loop = 2; loop <= 3; ++loop) {
            ScriptedPlacement next({{true, 90, 1000}, {true, 80, 1000}});
            run();
            EXPECT_EQ(next.calls, c.iterations) << "loop " << loop;
        }
        EXPECT_EQ(ProveRun(), 3 * 1000 * c.iterations);
    }
}

// A trial count read or typed beyond the range of the reals is held to it
// before it becomes the loop's limit, so the absolute limit of the loop (the
// trials made plus the limit) stays inside 64 bits.
TEST_F(LoopTest, AHugeTrialCountGivesALimitInRange)
{
    resetRun();
    Parametri.FissareMassimoProve = true;
    for (const double massimo : {1e300, std::numeric_limits<double>::infinity()}) {
        Parametri.NumeroMassimoProve = massimo;
        EXPECT_EQ(ImpostaLimitiCiclo(TuttiIMateriali, false).LimiteProve, int64_t(kLimiteReali));
    }
}

TEST_F(LoopTest, StopEndsTheLoopAndTheBestResultIsReadBack)
{
    // Iteration 2 is the best; the stop comes during iteration 4.
    ScriptedPlacement script({{true, 80}, {true, 95}, {true, 85}, {true, 99, 3, true}});
    EXPECT_EQ(run(), 950000);
    EXPECT_EQ(script.calls, 4);
    EXPECT_EQ(ContaNodi(ListePiano.ListaProdotti), 2);
    EXPECT_FALSE(fileExists(NomeFileTemporaneo()));
    // The run's trial counters are those of the run, not those of the file.
    EXPECT_EQ(ProveRun(), 12);
}

TEST_F(LoopTest, SimpleParametersRunOnePassPerLevelDownToMinimum)
{
    Parametri.ParametriSemplici = true;
    StatoOttimizzazione.LivelloRun = 2;
    ScriptedPlacement script({{true, 90}});
    run();
    std::vector<int64_t> passes;
    for (int64_t level : script.levels)
        if (passes.empty() || passes.back() != level)
            passes.push_back(level);
    EXPECT_EQ(passes, (std::vector<int64_t>{2, 1, 0}));
    EXPECT_EQ(Parametri.LivelloCopertura, 1) << "the level comes back";
}

// One pass of a loop: consecutive iterations at the same level, in the same
// algorithm mode, with the same placement.
struct LoopPass {
    int64_t level, mode;
    char placement;
    bool operator==(const LoopPass&) const = default;
};

void PrintTo(const LoopPass& p, std::ostream* os)
{
    *os << "{level " << p.level << ", mode " << p.mode << ", " << p.placement << "}";
}

std::vector<LoopPass> Passes(const ScriptedPlacement& script)
{
    std::vector<LoopPass> passes;
    for (size_t i = 0; i < script.levels.size(); ++i) {
        const LoopPass p{script.levels[i], script.modes[i], char(script.kinds[qsizetype(i)].toLatin1())};
        if (passes.empty() || !(passes.back() == p))
            passes.push_back(p);
    }
    return passes;
}

TEST_F(LoopTest, AutomaticLoopRunsElaborataInEveryLevelPassAndStandardAfterTheFirst)
{
    // Every level pass starts in the automatic mode, which runs the Elaborata
    // placement. Only the first pass hands over to the Standard placement,
    // and only with simple parameters does that first pass become an
    // Elaborata variant (2 with two stock rows, 1 otherwise: an Elaborata
    // pass in mode 1 that drew nothing at random ends after one iteration).
    struct Case {
        const char* name;
        bool simple;
        int64_t level;
        bool twoStockRows;
        std::vector<LoopPass> passes;
    };
    const Case cases[] = {
        {"advanced", false, 1, false, {{1, 3, 'E'}, {1, 0, 'S'}}},
        {"advanced, two stock rows", false, 2, true, {{2, 3, 'E'}, {2, 0, 'S'}}},
        {"simple from level 2", true, 2, false, {{2, 1, 'E'}, {2, 0, 'S'}, {1, 3, 'E'}, {0, 3, 'E'}}},
        {"simple from level 1, two stock rows", true, 1, true, {{1, 2, 'E'}, {1, 0, 'S'}, {0, 3, 'E'}}},
        {"simple from level 0", true, 0, false, {{0, 1, 'E'}, {0, 0, 'S'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        secondStockRow(c.twoStockRows);
        Parametri.ParametriSemplici = c.simple;
        StatoOttimizzazione.LivelloRun = c.level;
        AlgoritmoCorrente = 3;
        ElaborataDeterministica = true;
        ScriptedPlacement script({{true, 80}, {true, 90}});
        run();
        EXPECT_EQ(Passes(script), c.passes);
    }
}

TEST_F(LoopTest, AutomaticLoopScoresOneStandardIterationAfterTheElaborataPassReachedTheTarget)
{
    // The Elaborata pass reaches the target of 90 %; the Standard iteration
    // after it is scored and kept when better, and the reached target ends
    // the loop there.
    Parametri.CoperturaOttimale = 90;
    struct Case {
        const char* name;
        double standard;
        int64_t best;
        int64_t pieces; // produced: 1 from the Elaborata iteration, 2 from the Standard one
    };
    const Case cases[] = {
        {"the Standard iteration does better", 97, 970000, 2},
        {"the Standard iteration does worse", 92, 950000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        AlgoritmoCorrente = 3;
        ElaborataDeterministica = false;
        ScriptedPlacement script({{true, 95}, {true, c.standard}});
        EXPECT_EQ(run(), c.best);
        EXPECT_EQ(script.kinds, QLatin1String("ES"));
        EXPECT_EQ(ContaNodi(ListePiano.ListaProdotti), c.pieces);
    }
}

TEST_F(LoopTest, ReachedTargetEndsEachLevelAfterOneScoredIterationNotTheLowerLevels)
{
    // Simple parameters from level 2 (target 99 % in rectangular mode): the
    // first iteration reaches it; levels 1 and 0 still run one iteration
    // each, and a better one is kept.
    Parametri.ParametriSemplici = true;
    StatoOttimizzazione.LivelloRun = 2;
    ScriptedPlacement script({{true, 99.5}, {true, 99.8}, {true, 99.6}});
    EXPECT_EQ(run(), 998000);
    EXPECT_EQ(script.levels, (std::vector<int64_t>{2, 1, 0}));
    EXPECT_EQ(ContaNodi(ListePiano.ListaProdotti), 2) << "level 1's plan is kept";
}

TEST_F(LoopTest, SimpleParameterLimitsByLevelAndOrderSize)
{
    // Coverage target by level (linear / rectangular) and maximum trials by
    // level and piece count P, divided by the order's size divisor N as a
    // real, never below 10. Four rows holding more than 30 pieces give
    // N = 101 - 4^3 = 37; five rows give N = 1.
    const double coverage[3][2] = {{98, 95}, {99, 97}, {100, 99}};
    const int64_t pieces[5] = {100, 500, 2000, 5000, 10000};
    const double trials[3][5] = {
        {1203, 603, 303, 153, 103},
        {4806, 2406, 906, 456, 306},
        {24009, 15009, 12009, 9009, 6009},
    };
    const double divided[3][5] = {
        {1203.0 / 37, 603.0 / 37, 10, 10, 10},
        {4806.0 / 37, 2406.0 / 37, 906.0 / 37, 456.0 / 37, 10},
        {24009.0 / 37, 15009.0 / 37, 12009.0 / 37, 9009.0 / 37, 6009.0 / 37},
    };
    for (const int rows : {4, 5}) {
        for (int column = 0; column < 5; ++column) {
            test::InputTables t;
            t.stock({"1", "Lastra", "MDF", "10", "2800", "2070"});
            // The pieces spread over the rows, the remainder on the first.
            for (int r = 1; r <= rows; ++r) {
                const int64_t quantity = pieces[column] / rows + (r == 1 ? pieces[column] % rows : 0);
                t.order({QString::number(r), "P", "MDF", QString::number(quantity), "100", "100"});
            }
            test::RecordingEnvironment local(t.tables);
            ImpostaAmbienteCorrente(&local);
            ASSERT_EQ(PezziCommessa(t.commessa), pieces[column]);
            ASSERT_EQ(DivisoreCommessa(t.commessa), rows == 4 ? 37 : 1);
            for (int64_t level = 0; level <= 2; ++level) {
                SCOPED_TRACE(testing::Message() << rows << " rows, " << pieces[column] << " pieces, level " << level);
                Parametri.LivelloCopertura = level;
                for (const bool linear : {false, true}) {
                    ImpostaModoBarre(linear);
                    ImpostaLimitiCalcolo();
                    EXPECT_EQ(Parametri.CoperturaOttimale, coverage[level][linear ? 0 : 1]);
                }
                ImpostaModoBarre(false);
                EXPECT_DOUBLE_EQ(Parametri.NumeroMassimoProve,
                                 rows == 4 ? divided[level][column] : trials[level][column]);
            }
            ImpostaAmbienteCorrente(&env);
        }
    }
}

TEST_F(LoopTest, ElaborataLoopWithACutPriorityRunsOnceAndKeepsItsResult)
{
    // With a cut-direction priority in rectangular mode both Elaborata modes
    // run one iteration, which stays in the lists unscored, even when the
    // placement drew at random (repeating it could give another plan). The
    // automatic loop and the loop without a priority go on iterating.
    struct Case {
        const char* name;
        int64_t kind;
        bool twoStockRows; // the Elaborata kind becomes mode 2
        int64_t priority;
        bool once;
    };
    const Case cases[] = {
        {"mode 1, horizontal priority", 1, false, 1, true},
        {"mode 2, vertical priority", 1, true, 2, true},
        {"mode 1 without a priority", 1, false, 0, false},
        {"automatic, horizontal priority", 3, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        secondStockRow(c.twoStockRows);
        Parametri.PrioritaTaglio = c.priority;
        AlgoritmoCorrente = c.kind;
        ElaborataDeterministica = false;
        ScriptedPlacement script({{true, 80}, {true, 90}});
        const int64_t best = run();
        if (c.once) {
            EXPECT_EQ(script.calls, 1);
            EXPECT_EQ(script.kinds, QLatin1String("E"));
            EXPECT_EQ(best, 0);
            EXPECT_EQ(ContaNodi(ListePiano.ListaProdotti), 1) << "the one iteration's plan";
            EXPECT_EQ(piecesToProduce(), 0);
        } else {
            EXPECT_GT(script.calls, 1);
            EXPECT_EQ(best, 900000);
        }
        EXPECT_FALSE(fileExists(NomeFileTemporaneo()));
    }
}

TEST_F(LoopTest, AutomaticLoopSortsLeftoversByTheRuleOfThePlacementThatMadeThem)
{
    // The Elaborata placement leaves its leftovers as waste, and waste large
    // enough becomes a remnant; the Standard placement leaves them as
    // remnants, and remnants too small become waste. In an automatic loop
    // each iteration's plan is sorted by the rule of the placement that made
    // it, whichever pass wins. With a cut priority the plans kept are not
    // tidied again afterwards, so the rule of the iteration is what shows.
    //
    //   Elaborata plan           Standard plan
    //   +------+---------+       +------+--+------+
    //   |piece | 500x500 |       |piece |50| 
    //   |      | waste   |       |      |  | (rest not drawn)
    //   +------+---------+       +------+--+
    Parametri.PrioritaTaglio = 1;
    Parametri.RestoMinLarghezza = Parametri.RestoMinAltezza = 100;
    CopiaMinimiResti();
    struct Case {
        const char* name;
        double elaborata, standard; // scores
        bool remnant;   // the 500 x 500 area is a remnant (Elaborata's plan kept)
        bool waste;     // the 50 x 50 area is waste (Standard's plan kept)
    };
    const Case cases[] = {
        {"Elaborata's plan kept", 95, 60, true, false},
        {"Standard's plan kept", 60, 95, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        AlgoritmoCorrente = 3;
        ElaborataDeterministica = true;
        double score = 0;
        const auto place = [&score](rListePiano& l, bool elaborata, double value) {
            score = value;
            ProveCiclo += 1000; // lower scores end the loop by its trial limit
            for (rNodoPiano& p : l.ListaDaProdurre)
                p.Quantita = 0;
            const rNodoPiano item = l.ListaRimanenti[l.ListaRimanenti.Testa()];
            const int64_t plan = NuovoNumeroPiano();
            const Nodo used = CopiaNodo(l.ListaUtilizzati, item, ChiaveZero);
            l.ListaUtilizzati[used].Piano = plan;
            l.ListaUtilizzati[used].Quantita = 1;
            CreaNodo(l.ListaProdotti, ChiaveZero, 600, 400, 1, 1, plan, 0, 0, item.idMat, 0, 0, 0);
            if (elaborata)
                CreaArea(l, true, 0, 0, item.idMat, 0, 600, plan, item.idRiga, 500, 500);
            else
                CreaArea(l, false, 0, 0, item.idMat, 0, 600, plan, item.idRiga, 50, 50);
        };
        Piazzamenti.Elaborata = [&](rListePiano& l, double) { place(l, true, c.elaborata); };
        Piazzamenti.Standard = [&](rListePiano& l) { place(l, false, c.standard); };
        Piazzamenti.Punteggio = [&score](const rListePiano&) { return score; };
        run();
        const auto has = [](const rListaPiano& list, int64_t size) {
            return std::any_of(list.begin(), list.end(), [size](const rNodoPiano& r) {
                return r.Piano > 0 && r.LargNetta == size && r.AltzNetta == size && r.Quantita > 0;
            });
        };
        EXPECT_EQ(has(ListePiano.ListaRimanenti, 500), c.remnant);
        EXPECT_FALSE(has(ListePiano.ListaSfridi, 500));
        EXPECT_EQ(has(ListePiano.ListaSfridi, 50), c.waste);
        EXPECT_FALSE(has(ListePiano.ListaRimanenti, 50));
    }
}

TEST_F(LoopTest, FailedValidationRaisesTheStopFlagAndPlacesNothing)
{
    tables.pannelli.setCell(3, 1, QStringLiteral("0")); // no stock to cut
    dialogs.expectError(QStringLiteral("da utilizzare per la produzione"));
    ScriptedPlacement script({{true, 90}});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(script.calls, 0);
    EXPECT_TRUE(StopOttimizzazione);
    EXPECT_TRUE(EsitoCiclo.ValidazioneFallita);
}

} // namespace
} // namespace bralvo
