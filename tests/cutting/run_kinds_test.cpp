// Tests of the kinds of a run with the real placements, by the placements
// each kind calls: "Elaborata" with and without the choice of the stock item
// (and the loop that ends after one iteration when the placement drew nothing
// at random), "Automatica" (in linear mode its two-strategy series),
// "Combinata" with its six strategies in the order of each mode, the quick
// run of linear mode, the kind chosen in the window "Tipo ottimizzazione"
// ("a scelta") and its cancellation, and the records the builders give up,
// which stay to the end of the run as not produced and not used.
#include "run_fixture.h"

#include "cutting/optimisation_type.h"
#include "cutting/solutions_file.h"

#include "foundation/file_system.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"

#include <ostream>
#include <vector>

namespace bralvo {
namespace {

using test::RunTest;

// One pass of a run: consecutive placement calls with the same strategy,
// algorithm mode and placement ('S' Standard, 'E' Elaborata).
struct Pass {
    int64_t strategy = 0, mode = 0;
    char placement = 'S';
    bool operator==(const Pass&) const = default;
};

void PrintTo(const Pass& p, std::ostream* os)
{
    *os << "{strategy " << p.strategy << ", mode " << p.mode << ", " << p.placement << "}";
}

// Wraps the real placements and notes every call.
class PlacementLog {
public:
    PlacementLog()
    {
        Piazzamenti.Standard = [this](rListePiano& l) {
            note('S');
            OttimizzaStandard(l);
        };
        Piazzamenti.Elaborata = [this](rListePiano& l, double limite) {
            note('E');
            OttimizzaElaborata(l, limite);
        };
    }

    int calls = 0;
    std::vector<Pass> passes;

    std::vector<int64_t> strategies() const
    {
        std::vector<int64_t> s;
        for (const Pass& p : passes)
            if (s.empty() || s.back() != p.strategy)
                s.push_back(p.strategy);
        return s;
    }

private:
    void note(char placement)
    {
        ++calls;
        const Pass p{StatoOttimizzazione.Strategia, AlgoritmoCorrente, placement};
        if (passes.empty() || !(passes.back() == p))
            passes.push_back(p);
    }
};

// The passes a series with advanced parameters makes: strategies 1 and 2
// the Elaborata placement (mode 1 with one stock row), 3 and 4 the Standard
// one, 5 and 6 the automatic loop (the Elaborata placement in mode 3 first,
// then the Standard one).
std::vector<Pass> SeriesPasses(const std::vector<int64_t>& strategies)
{
    std::vector<Pass> passes;
    for (int64_t s : strategies) {
        if (s <= 2)
            passes.push_back({s, 1, 'E'});
        if (s >= 5)
            passes.push_back({s, 3, 'E'});
        if (s >= 3)
            passes.push_back({s, 0, 'S'});
    }
    return passes;
}

class KindTest : public RunTest {
protected:
    KindTest()
    {
        // Leftovers are waste: no strategy reaches a yield of 100 %, so a
        // series runs to its end.
        Parametri.RestoMinLarghezza = Parametri.RestoMinAltezza = 5000;
        CopiaMinimiResti();
    }
    ~KindTest() override { ImpostaFinestraTipoOttimizzazione(nullptr); }

    void start(int64_t kind) { AvviaOttimizzazione(env, kind, false); }

    // Both tables of the mode in force; `twoStockRows` adds a second stock
    // row of the material.
    void fill(test::InputTables& t, bool twoStockRows, bool crowded = false)
    {
        if (ModoBarre) {
            t.stock({"1", "Barra", "FE", "5", "6000"});
            if (twoStockRows)
                t.stock({"2", "Spezzone", "FE", "2", "2500"});
            t.order({"1", "Tubo", "FE", "3", "1300"});
            return;
        }
        t.stock({"1", "Lastra", "MDF", "5", "1000", "1000"});
        if (twoStockRows)
            t.stock({"2", "Resto", "MDF", "2", "600", "600"});
        // 3 x 400 x 300 cover 36 % of a sheet; 4 x 500 x 450 cover 90 %, and
        // above 80 % the Elaborata search draws its first cut at random.
        if (crowded)
            t.order({"1", "Anta", "MDF", "4", "500", "450"});
        else
            t.order({"1", "Anta", "MDF", "3", "400", "300"});
    }
};

TEST_F(KindTest, EachKindRunsItsPlacements)
{
    struct Case {
        const char* name;
        bool linear;
        int64_t kind;
        bool quick;
        bool twoStockRows;
        bool crowded;
        std::vector<Pass> passes;
        int calls; // placement calls; 0: more than one
    };
    const Case cases[] = {
        {"Elaborata, one stock row: no random choice, one iteration", false, 1, false, false, false, {{0, 1, 'E'}}, 1},
        {"Elaborata with a random first cut iterates", false, 1, false, false, true, {{0, 1, 'E'}}, 0},
        {"Elaborata, two stock rows: the choice of the stock item", false, 1, false, true, false, {{0, 2, 'E'}}, 0},
        {"kind 2 with one stock row has nothing to choose from", false, 2, false, false, false, {{0, 1, 'E'}}, 1},
        {"Automatica: Elaborata, then Standard", false, 3, false, false, false, {{0, 3, 'E'}, {0, 0, 'S'}}, 0},
        {"Automatica, two stock rows: advanced parameters keep mode 3", false, 3, false, true, false,
         {{0, 3, 'E'}, {0, 0, 'S'}}, 0},
        {"linear Elaborata", true, 1, false, false, false, {{0, 1, 'E'}}, 1},
        {"linear Automatica: the series of strategies 1 and 2", true, 3, false, false, false, SeriesPasses({1, 2}), 2},
        {"linear quick run: one Elaborata iteration with the choice of the stock", true, 2, true, true,
         false, {{0, 2, 'E'}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        ImpostaModoBarre(c.linear);
        ImpostaColonneGriglie();
        test::InputTables t;
        fill(t, c.twoStockRows, c.crowded);
        test::RecordingEnvironment local(t.tables);
        if (c.quick) {
            ASSERT_EQ(TipoRapida(), c.kind);
        }
        PlacementLog log;
        const int64_t chosen = Parametri.TipoOttimizzazione;
        AvviaOttimizzazione(local, c.kind, c.quick);
        EXPECT_EQ(log.passes, c.passes);
        if (c.calls > 0)
            EXPECT_EQ(log.calls, c.calls);
        else
            EXPECT_GT(log.calls, 1);
        EXPECT_EQ(piecesToProduce(), 0);
        EXPECT_EQ(local.calls, (QStringList{"commands off", "results", "commands on", "end"}));
        EXPECT_EQ(Parametri.TipoOttimizzazione, chosen) << "the chosen kind comes back";
        for (const PlanFault& f : VerificaPiano(rules()))
            ADD_FAILURE() << f;
    }
    ImpostaModoBarre(false);
    ImpostaColonneGriglie();
}

TEST_F(KindTest, CombinataTriesItsSixStrategiesInTheOrderOfTheMode)
{
    struct Case {
        bool linear;
        std::vector<int64_t> order;
    };
    for (const Case& c : {Case{false, {3, 5, 6, 4, 2, 1}}, Case{true, {1, 2, 5, 6, 3, 4}}}) {
        SCOPED_TRACE(c.linear ? "linear" : "rectangular");
        resetRun();
        ImpostaModoBarre(c.linear);
        ImpostaColonneGriglie();
        test::InputTables t;
        fill(t, false);
        test::RecordingEnvironment local(t.tables);
        PlacementLog log;
        AvviaOttimizzazione(local, 4, false);
        EXPECT_EQ(log.strategies(), c.order);
        EXPECT_EQ(log.passes, SeriesPasses(c.order));
        EXPECT_EQ(piecesToProduce(), 0);
        for (int64_t s : c.order) {
            EXPECT_GT(StatoOttimizzazione.ResaStrategie[size_t(s)], 1) << "strategy " << s << " placed everything";
        }
        for (const PlanFault& f : VerificaPiano(rules()))
            ADD_FAILURE() << f;
    }
    ImpostaModoBarre(false);
    ImpostaColonneGriglie();
}

// The window "Tipo ottimizzazione" answers with a kind button (or -1,
// "Annulla"), having set the trial limit shown in it.
int64_t g_button = -1;
int64_t FakeWindow(ModelloTipoOttimizzazione& m)
{
    m.ParametriSemplici = false;
    m.FissareProve = true;
    m.Prove = 7;
    return g_button;
}

TEST_F(KindTest, AScelta_RunsTheKindConfirmedInTheWindow)
{
    struct Case {
        int64_t button;
        std::vector<Pass> passes; // empty: the rectangular series
    };
    const Case cases[] = {
        {SceltaStandard, {{0, 0, 'S'}}},
        {SceltaElaborata, {{0, 1, 'E'}}},
        {SceltaAutomatica, {{0, 3, 'E'}, {0, 0, 'S'}}},
        {SceltaCombinata, SeriesPasses({3, 5, 6, 4, 2, 1})},
    };
    ImpostaFinestraTipoOttimizzazione(FakeWindow);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button);
        resetRun();
        Parametri.FissareMassimoProve = false;
        Parametri.NumeroMassimoProve = 3000;
        test::InputTables t;
        fill(t, false);
        test::RecordingEnvironment local(t.tables);
        g_button = c.button;
        PlacementLog log;
        const int64_t chosen = Parametri.TipoOttimizzazione;
        AvviaOttimizzazione(local, 5, false);
        EXPECT_EQ(log.passes, c.passes);
        EXPECT_EQ(piecesToProduce(), 0);
        EXPECT_EQ(local.calls, (QStringList{"commands off", "results", "commands on", "end"}));
        EXPECT_EQ(Parametri.TipoOttimizzazione, chosen) << "the chosen kind comes back";
        // What the window confirmed stays in the parameters after the run.
        EXPECT_TRUE(Parametri.FissareMassimoProve);
        EXPECT_EQ(Parametri.NumeroMassimoProve, 7);
    }
}

TEST_F(KindTest, AScelta_AnnullaLeavesThePlanAlone)
{
    // A plan from an earlier run, then "a scelta" cancelled: the lists stay
    // as they were. Asking for the run has already marked the plan as
    // modified and, with the needed-stock calculation, given the stock row
    // without a quantity a quantity of 1.
    fill(tables, false);
    start(0);
    ASSERT_EQ(piecesToProduce(), 0);
    Parametri.CalcoloPannelliOccorrenti = true;
    const QString before = FileDati(QStringLiteral("prima.pdt"));
    ASSERT_TRUE(SalvataggioSoluzioni(before));
    env.calls.clear();
    const int modified = env.modified;
    const int64_t chosen = Parametri.TipoOttimizzazione;
    const int empty = tables.stock({"2", "Resto", "MDF", "", "600", "600"});

    ImpostaFinestraTipoOttimizzazione(FakeWindow);
    g_button = -1;
    PlacementLog log;
    start(5);
    EXPECT_EQ(log.calls, 0);
    EXPECT_EQ(env.calls, (QStringList{"commands off", "commands on", "end"}));
    EXPECT_EQ(env.modified, modified + 1);
    EXPECT_EQ(tables.pannelli.cell(3, empty), QLatin1String("1"));
    EXPECT_EQ(Parametri.TipoOttimizzazione, chosen);
    EXPECT_FALSE(Parametri.FissareMassimoProve) << "nothing of the window was confirmed";
    const QString after = FileDati(QStringLiteral("dopo.pdt"));
    ASSERT_TRUE(SalvataggioSoluzioni(after));
    const QStringList a = readTextLines(before), b = readTextLines(after);
    ASSERT_EQ(a.size(), b.size());
    for (int line = 1; line <= a.size(); ++line)
        if (line != 6 && line != 63) {
            EXPECT_EQ(a[line - 1], b[line - 1]) << "line " << line;
        }
}

TEST_F(KindTest, RecordsGivenUpStayAsNotProducedAndNotUsed)
{
    // Stock row 1 is 20 wide with trims of 10 on each side; order row 1 is
    // -5 wide. Both are given up (key -1) after the questions; the loop
    // decides as without them (it still scores and improves), and at the end
    // they are in the lists: two pieces not produced, one stock row unused.
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 10;
    tables.stock({"1", "Striscia", "MDF", "1", "20", "1000"});
    tables.stock({"2", "Lastra", "MDF", "5", "1020", "1000"});
    tables.order({"1", "Rotto", "MDF", "2", "-5", "400"});
    tables.order({"2", "Anta", "MDF", "3", "400", "300"});
    for (const int64_t kind : {0, 1, 4}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        resetRun();
        env.calls.clear();
        const int loops = kind == 4 ? 6 : 1;
        for (int i = 0; i < loops; ++i) {
            // The stock row, then the piece.
            dialogs.expectQuestion(QStringLiteral("con quantità nulla"), 1);
            dialogs.expectQuestion(QStringLiteral("pezzo della commessa con quantità nulla"), 1);
        }
        dialogs.expectMessage(QStringLiteral("Ci sono pezzi non prodotti"));
        start(kind);
        EXPECT_TRUE(dialogs.allAnswered());

        std::vector<rNodoPiano> pieces, stock;
        for (const rNodoPiano& p : ListePiano.ListaDaProdurre)
            pieces.push_back(p);
        for (const rNodoPiano& r : ListePiano.ListaRimanenti)
            if (r.Chiave < 0)
                stock.push_back(r);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].idRiga, 1);
        EXPECT_EQ(pieces[0].Quantita, 2);
        EXPECT_EQ(pieces[0].Chiave, -1);
        ASSERT_EQ(stock.size(), 1u);
        EXPECT_EQ(stock[0].idRiga, 1);
        EXPECT_EQ(ContaQuantita(ListePiano.ListaProdotti), 3);
        EXPECT_FALSE(StatoOttimizzazione.Miglioramenti.isEmpty()) << "the loop scored its iterations";
        if (kind == 4) {
            EXPECT_GT(StatoOttimizzazione.ResaStrategie[3], 1) << "the strategies are not all failures";
        }
        EXPECT_TRUE(env.calls.contains(QLatin1String("not produced")));
        expectSoundPlan();
    }
}

} // namespace
} // namespace bralvo
