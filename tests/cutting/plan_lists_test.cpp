// Tests of the plan lists, the name table, the description lists and the run's
// random generator: insertion order by key kind, cut-line adjustment, twin
// links, purges, mirroring, name and row lookups, reproducible random draws.
#include "cutting/plan_lists.h"
#include "cutting/run_random.h"

#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"
#include "program_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace bralvo {
namespace {

// Cutting thickness used by the whole file. SetUp stores it in Parametri.Spessore, and the lists
// subtract it from each given size: 405 becomes a net 400. That is why sizes below are often
// written as a round number plus Kerf, and cut records as 2 * Kerf thick, which leaves them a net
// thickness of 5.
constexpr int64_t Kerf = 5;

// The code under test reads and writes globals: the parameters, the run's random flags and
// generator, the remnant-limit flags and the program-wide lists. The fixture copies several of
// them in its member initialisers, before SetUp overwrites them, and TearDown writes the copies
// back. A test that changes a global not covered here has to see to its restoration itself.
class PlanListsTest : public ::testing::Test {
protected:
    // Puts the globals into one known state, so the result of a test does not depend on which test
    // ran before it. Both random settings and the run flags go off, because otherwise piece and
    // stock keys would be drawn instead of computed from the sizes.
    void SetUp() override
    {
        Parametri.Spessore = Kerf;
        Parametri.OrdinamentoCasualePezzi = false;
        Parametri.UtilizzoCasualePannelli = false;
        FlagCasualiRun = {};
        // The fixed seed matters even with random keys off: several tests switch them on later and
        // compare draws.
        CasualeRun.Semina(GeneratoreCasuale::SemePredefinito);
        // Two calls, two targets: the first empties this fixture's own lists, the second the
        // program-wide ones. With true, the input side goes too: the available stock, the name
        // table and the descriptions.
        LiberaListePiano(liste, true);
        LiberaListePiano(true);
        LimitiRestoPerRiga = false;
        PannelliConLimitiResto = false;
    }
    void TearDown() override
    {
        // The program-wide lists are emptied here as well, since the overloads without a list
        // argument fill them and they outlive the fixture object.
        LiberaListePiano(true);
        FlagCasualiRun = savedFlags;
        CasualeRun = savedGenerator;
        LimitiRestoPerRiga = savedLimits;
        PannelliConLimitiResto = savedLimitsFlag;
        // DatiProdotto leaves its last result in this global, so it is reset to default values
        // rather than restored from a copy.
        DatiProdottoCorrente = {};
    }

    // A record with a size, optional position, plan and code.
    static Nodo Add(rListaPiano& l, int64_t kind, int64_t w, int64_t h, int64_t rowId = 0,
                    int64_t plan = 0, int64_t x = 0, int64_t y = 0, int64_t code = 0, int64_t qty = 1,
                    DirezioneTaglio dir = DirezioneTaglio::DaMisure)
    {
        // CreaNodo takes its arguments in another order than Add: quantity and plan come before
        // the position, and the code comes last but one. Material is fixed at 1 and both pair
        // values at 0. When adding a parameter to Add, check both orders, as nearly all of them
        // are plain integers and a swap would compile.
        return CreaNodo(l, kind, w, h, rowId, qty, plan, x, y, 1, 0, 0, code, dir);
    }
    // Row ids from head to tail. Tests give records distinct row ids, so this sequence shows the
    // list order without relying on handles, which name storage slots and say nothing about
    // position.
    static std::vector<int64_t> RowIds(const rListaPiano& l)
    {
        std::vector<int64_t> ids;
        for (const rNodoPiano& r : l)
            ids.push_back(r.idRiga);
        return ids;
    }
    // The list walked both ways must agree with its count.
    static void ExpectConsistent(const rListaPiano& l)
    {
        // The forward walk uses the next links and the backward walk the Prec links. Inserting
        // each backward step at the front turns that walk round, so both vectors run from head to
        // tail and can be compared directly. A broken Prec link after an insertion or deletion
        // shows up here although a forward walk looks right.
        std::vector<Nodo> forward, backward;
        for (Nodo n = l.Testa(); n != NessunNodo; n = l.Successivo(n))
            forward.push_back(n);
        for (Nodo n = l.Coda(); n != NessunNodo; n = l[n].Prec)
            backward.insert(backward.begin(), n);
        EXPECT_EQ(forward, backward);
        EXPECT_EQ(static_cast<int64_t>(forward.size()), l.Conta());
    }

    // Members are initialised in this order, so guard is built before the copies below are taken
    // and destroyed after them. GoogleTest makes a new fixture object for each test, so the copies
    // are fresh each time.
    test::ProgramStateGuard guard;
    rFlagCasualiRun savedFlags = FlagCasualiRun;
    GeneratoreCasuale savedGenerator = CasualeRun;
    bool savedLimits = LimitiRestoPerRiga;
    bool savedLimitsFlag = PannelliConLimitiResto;
    rListePiano liste;
};

// ---- Insertion order and key kinds ----

struct NewRecord {
    // Chooses how the key is made: 0 gives key 0, 1 the area, 2 a value for the compactness of the
    // sizes, and -1 marks a cut line with key -1. The other values used in these tests, such as 7
    // or 12345, become the key themselves.
    int64_t kind;
    int64_t w, h;
    // Matters for cut lines: a negative code means the cut still waits for its number, so it goes
    // to the tail instead of the head and its position is not adjusted.
    int64_t code = 0;
};
struct OrderCase {
    const char* name;
    // A vector rather than a fixed array, because the cases differ in length and the position in
    // it decides the row id.
    std::vector<NewRecord> created; // row ids 1, 2, 3 ... in creation order
    std::vector<int64_t> expectedOrder;
};

// Keys descend from the head, and a new record stops before the first one whose key is not larger,
// so it lands ahead of its equals. For the areas 10000, 10000, 90000 and 500, row 2 ties with row
// 1 and goes before it, row 3 goes to the head and row 4 passes them all: 3, 2, 1, 4.
TEST_F(PlanListsTest, InsertionFollowsKeyKindAndPutsTiesNewestFirst)
{
    // In the last case rows 1 and 3 have negative codes and are appended in creation order, while
    // rows 2 and 4 go to the head, the newer first. That gives 4, 2, 1, 3 although all four keys
    // are equal, so the key alone does not decide where a cut goes.
    const std::vector<OrderCase> cases = {
        {"placed pieces, key 0: newest first", {{0, 10, 10}, {0, 20, 20}, {0, 30, 30}}, {3, 2, 1}},
        {"pieces by area, equal areas newest first",
         {{1, 100, 100}, {1, 200, 50}, {1, 300, 300}, {1, 50, 10}}, {3, 2, 1, 4}},
        {"stock: the small compact item first", {{2, 2800, 2070}, {2, 1000, 1000}}, {2, 1}},
        {"stock: a zero size gets key 0 and goes last", {{2, 0, 500}, {2, 1000, 1000}}, {2, 1}},
        {"priority keys are literal", {{7, 10, 10}, {3, 10, 10}, {7, 10, 10}, {9, 10, 10}}, {4, 3, 1, 2}},
        {"numbered cuts newest first", {{-1, 10, 100}, {-1, 10, 100}}, {2, 1}},
        {"cuts waiting for a number are appended",
         {{-1, 10, 100, -1}, {-1, 10, 100, 0}, {-1, 10, 100, -2}, {-1, 10, 100, 4}}, {4, 2, 1, 3}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        rListaPiano l;
        int64_t row = 0;
        for (const NewRecord& r : c.created)
            Add(l, r.kind, r.w, r.h, ++row, 0, 100, 100, r.code);
        EXPECT_EQ(RowIds(l), c.expectedOrder);
        ExpectConsistent(l);
    }
}

// All records share one list, which is harmless here: the handle returned by Add names its own
// record wherever the insertion put it.
TEST_F(PlanListsTest, KeysOfEachKind)
{
    rListaPiano l;
    // The area includes the kerf: 300 * 200 = 60000. The net sizes 295 and 195 would give 57525.
    EXPECT_DOUBLE_EQ(l[Add(l, 1, 300, 200)].Chiave, 60000);
    EXPECT_DOUBLE_EQ(l[Add(l, 2, 1000, 1000)].Chiave, 0.1);
    // The larger and longer sheet must get a smaller key than the 1000 x 1000 square. This is what
    // puts the compact item first in the stock order.
    EXPECT_LT(l[Add(l, 2, 2800, 2070)].Chiave, 0.1);
    // A zero size must yield a plain key of 0, a finite value that still sorts behind the positive
    // keys of real stock.
    EXPECT_DOUBLE_EQ(l[Add(l, 2, 0, 0)].Chiave, 0);
    EXPECT_DOUBLE_EQ(l[Add(l, 12345, 1, 1)].Chiave, 12345);
    EXPECT_DOUBLE_EQ(l[Add(l, 0, 1, 1)].Chiave, 0);
    EXPECT_DOUBLE_EQ(l[Add(l, -1, 10, 10)].Chiave, -1);
}

// Piece keys are drawn when either the piece setting or the run flag is on, stock keys when the
// stock setting is on, and literal keys not at all. The negative cases matter as much as the
// positive ones: a needless draw would shift the later random values of a run and change a plan
// that should be reproducible.
TEST_F(PlanListsTest, RandomKeysComeFromTheRunGeneratorOnlyWhenAsked)
{
    struct Case {
        const char* name;
        bool pieceSetting, runFlag, stockSetting;
        int64_t kind;
        bool random;
    };
    const std::vector<Case> cases = {
        {"piece setting", true, false, false, 1, true},
        {"run flag", false, true, false, 1, true},
        {"stock setting does not randomise pieces", false, false, true, 1, false},
        {"stock setting", false, false, true, 2, true},
        {"run flag does not randomise stock", true, true, false, 2, false},
        {"literal keys never draw", true, true, true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parametri.OrdinamentoCasualePezzi = c.pieceSetting;
        FlagCasualiRun.OrdineCasualePezzi = c.runFlag;
        Parametri.UtilizzoCasualePannelli = c.stockSetting;
        // Restarting puts the generator back at the first value of its seed. The separate
        // generator made from the same seed then predicts the next draw without touching the run's
        // own.
        CasualeRun.Riavvia();
        GeneratoreCasuale expected(CasualeRun.Seme());
        rListaPiano l;
        const double key = l[Add(l, c.kind, 300, 200)].Chiave;
        // Drawn after the insertion. If the insertion drew nothing, this is the seed's first
        // value. In the random cases that first value has already become the key, so next is not
        // compared there.
        const double next = static_cast<double>(CasualeRun.Intero(100000000));
        if (c.random) {
            EXPECT_DOUBLE_EQ(key, static_cast<double>(expected.Intero(100000000)));
        } else {
            // Nothing was drawn: the generator is still at its first value.
            EXPECT_DOUBLE_EQ(next, static_cast<double>(expected.Intero(100000000)));
        }
    }
}

// All fifty records have the same area, so without draws their keys would all be 10000 and the
// order plainly 50 down to 1. Any other order can come from the drawn keys alone.
TEST_F(PlanListsTest, SameSeedGivesTheSameRandomList)
{
    Parametri.OrdinamentoCasualePezzi = true;
    auto build = [this] {
        // Both builds have to start from the same generator state. Without the restart the second
        // build would go on where the first stopped and get other keys.
        CasualeRun.Riavvia();
        rListaPiano l;
        for (int64_t row = 1; row <= 50; ++row)
            Add(l, 1, 100, 100, row);
        std::vector<double> keys;
        for (const rNodoPiano& r : l) {
            EXPECT_GE(r.Chiave, 0);
            EXPECT_LT(r.Chiave, 100000000);
            keys.push_back(r.Chiave);
        }
        // Order and keys are compared together: equal row orders could hide different keys, and
        // equal keys could hide a different handling of ties.
        return std::make_pair(RowIds(l), keys);
    };
    const auto first = build();
    EXPECT_EQ(first, build());
    std::vector<int64_t> newestFirst;
    for (int64_t row = 50; row >= 1; --row)
        newestFirst.push_back(row);
    EXPECT_NE(first.first, newestFirst); // a random order, not the order of equal keys
}

TEST_F(PlanListsTest, InsertionWalksFromTheHeadEvenWhenAKeyWasChanged)
{
    // The placement marks given-up records with key -1 in place; a later
    // insertion stops at the first record whose key is not larger.
    rListaPiano l;
    Add(l, 5, 1, 1, 1);
    const Nodo middle = Add(l, 10, 1, 1, 2);
    Add(l, 20, 1, 1, 3); // order 3, 2, 1 (keys 20, 10, 5)
    // Writing the key does not move the record, so the keys now read 20, -1, 5 and no longer
    // descend. Key 8 passes 20 and stops at -1, ahead of the 5 it also exceeds, which gives rows
    // 3, 4, 2, 1.
    l[middle].Chiave = -1;
    Add(l, 8, 1, 1, 4);
    EXPECT_EQ(RowIds(l), (std::vector<int64_t>{3, 4, 2, 1}));
}

// Each argument has a value of its own, so two swapped fields cannot pass unnoticed. The sizes are
// stored as given and the net sizes beside them: 405 - 5 = 400 and 305 - 5 = 300.
TEST_F(PlanListsTest, CreationStoresValuesAndNetSizes)
{
    rListaPiano l;
    const Nodo n = CreaNodo(l, 0, 405, 305, -7, 3, 2, 11, 12, 4, 21, 22, 9);
    const rNodoPiano& r = l[n];
    EXPECT_EQ(r.idMat, 4);
    EXPECT_EQ(r.Larg, 405);
    EXPECT_EQ(r.Altz, 305);
    EXPECT_EQ(r.LargNetta, 400);
    EXPECT_EQ(r.AltzNetta, 300);
    EXPECT_EQ(r.idRiga, -7);
    EXPECT_EQ(r.Quantita, 3);
    EXPECT_EQ(r.Piano, 2);
    EXPECT_EQ(r.X, 11);
    EXPECT_EQ(r.Y, 12);
    EXPECT_EQ(r.CoppiaA, 21);
    EXPECT_EQ(r.CoppiaB, 22);
    EXPECT_EQ(r.Codice, 9);
    // A new record has no partner, whatever the sign of its row id. The role and the link are set
    // by CollegaGemelli, not derived from -7.
    EXPECT_EQ(r.RuoloGemello, SenzaGemello);
    EXPECT_EQ(r.Gemello, NessunNodo);
    EXPECT_EQ(DoppioSpessore(), 2 * Kerf);
}

// A copy is a new record: it takes the descriptive values, while the key follows the requested
// kind, and the twin link and work fields start empty. A copied link would be a handle into the
// source list and would mean nothing, or some other record, in the target.
TEST_F(PlanListsTest, CopyTakesValuesAndAFreshKeyButNoTwinOrWork)
{
    rListaPiano from, to;
    const Nodo a = CreaNodo(from, 1, 405, 305, 7, 3, 2, 11, 12, 4, 21, 22, 9);
    const Nodo b = CreaNodo(from, 1, 305, 405, -7, 3, 2, 0, 0, 4, 21, 22, 9);
    CollegaGemelli(from, a, b);
    from[a].Lavoro1 = 5;
    from[a].MarcaLavoro = true;
    // Key kind 0 replaces the source's key, which was its area 405 * 305 = 123525.
    const Nodo c = CopiaNodo(to, from[a], 0);
    rNodoPiano expected = from[a];
    EXPECT_EQ(to[c].Chiave, 0);
    EXPECT_EQ(to[c].RuoloGemello, SenzaGemello);
    EXPECT_EQ(to[c].Gemello, NessunNodo);
    EXPECT_EQ(to[c].Lavoro1, 0);
    EXPECT_FALSE(to[c].MarcaLavoro);
    // The pointers to members let one loop cover the thirteen copied fields. The braced list
    // requires them all to have one type, so a field of another type needs a check of its own.
    for (auto field : {&rNodoPiano::idMat, &rNodoPiano::Larg, &rNodoPiano::Altz, &rNodoPiano::idRiga,
                       &rNodoPiano::X, &rNodoPiano::Y, &rNodoPiano::Piano, &rNodoPiano::Quantita,
                       &rNodoPiano::LargNetta, &rNodoPiano::AltzNetta, &rNodoPiano::CoppiaA,
                       &rNodoPiano::CoppiaB, &rNodoPiano::Codice})
        EXPECT_EQ(to[c].*field, expected.*field);
}

TEST_F(PlanListsTest, CopyIntoTheSameListSurvivesStorageGrowth)
{
    rListaPiano l;
    Nodo n = Add(l, 0, 100, 200, 1, 1);
    // The reference passed as the source points into the list's own storage. When that storage
    // grows and moves, the reference dangles, so the values have to be read before the new slot is
    // made. A hundred copies make it likely that growth happens during a copy.
    for (int i = 0; i < 100; ++i)
        n = CopiaNodo(l, l[n], 0); // the source lives in the storage that grows
    EXPECT_EQ(l.Conta(), 101);
    for (const rNodoPiano& r : l) {
        EXPECT_EQ(r.Larg, 100);
        EXPECT_EQ(r.Altz, 200);
        EXPECT_EQ(r.idRiga, 1);
    }
}

// AccodaNodo takes a finished record and puts it at the tail without sorting or computing. The
// ascending keys 1, 2, 3 would come out reversed through a normal insertion. LargNetta stays 100
// rather than becoming 95, and Lavoro2 survives, unlike in a copy made by CopiaNodo.
TEST_F(PlanListsTest, AppendedRecordsKeepTheirOrderAndFields)
{
    rListaPiano l;
    rNodoPiano r;
    r.Larg = 100;
    r.LargNetta = 100;
    r.Chiave = 50;
    r.RuoloGemello = GemelloRuotato;
    // A handle is valid just within the list that gave it, so appending clears this link while the
    // role is kept.
    r.Gemello = 3;
    r.Lavoro2 = 8;
    for (int64_t id = 1; id <= 3; ++id) {
        r.idRiga = id;
        r.Chiave = static_cast<double>(id); // ascending keys stay in file order
        AccodaNodo(l, r);
    }
    EXPECT_EQ(RowIds(l), (std::vector<int64_t>{1, 2, 3}));
    const rNodoPiano& last = l[l.Coda()];
    EXPECT_EQ(last.LargNetta, 100);
    EXPECT_EQ(last.RuoloGemello, GemelloRuotato);
    EXPECT_EQ(last.Gemello, NessunNodo);
    EXPECT_EQ(last.Lavoro2, 8);
    ExpectConsistent(l);
}

// ---- Cut-line adjustment ----

TEST_F(PlanListsTest, CutLinesMoveBackOneKerfAcrossTheirCut)
{
    // A cut record is twice the kerf thick and, on creation, moves back by one kerf across its
    // cut: a vertical one from x 500 to 495, a horizontal one from y 700 to 695. The other
    // coordinate stays.
    struct Case {
        const char* name;
        int64_t kind, w, h, x, y, code;
        // With DaMisure the direction is deduced from the thin side. On a narrow strip both sides
        // can be thin, for instance 8 x 10 for a net width of 3, and the sizes no longer tell, so
        // the caller has to pass the direction.
        DirezioneTaglio dir;
        int64_t expectedX, expectedY;
    };
    using D = DirezioneTaglio;
    const std::vector<Case> cases = {
        {"vertical, deduced", -1, 2 * Kerf, 1000, 500, 40, 0, D::DaMisure, 500 - Kerf, 40},
        {"horizontal, deduced", -1, 1000, 2 * Kerf, 30, 700, 3, D::DaMisure, 30, 700 - Kerf},
        {"vertical, given", -1, 2 * Kerf, 1000, 500, 40, 0, D::Verticale, 500 - Kerf, 40},
        {"horizontal, given", -1, 1000, 2 * Kerf, 30, 700, 0, D::Orizzontale, 30, 700 - Kerf},
        // Strips no wider than twice the kerf: the horizontal cut across them
        // is thin both ways and must still move down, never left.
        {"horizontal across a strip of net width 3", -1, 3 + Kerf, 2 * Kerf, 100, 200, 0, D::Orizzontale,
         100, 200 - Kerf},
        {"horizontal across a strip exactly twice the kerf", -1, 2 * Kerf, 2 * Kerf, 100, 200, 0,
         D::Orizzontale, 100, 200 - Kerf},
        {"vertical beside a short strip", -1, 2 * Kerf, 3 + Kerf, 100, 200, 0, D::Verticale, 100 - Kerf,
         200},
        {"a thick record deduces nothing", -1, 300, 300, 100, 200, 0, D::DaMisure, 100, 200},
        {"cut waiting for a number stays put", -1, 2 * Kerf, 1000, 500, 40, -1, D::Verticale, 500, 40},
        {"not a cut line", 0, 2 * Kerf, 1000, 500, 40, 0, D::Verticale, 500, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rListaPiano l;
        const Nodo n = Add(l, c.kind, c.w, c.h, 1, 1, c.x, c.y, c.code, 1, c.dir);
        EXPECT_EQ(l[n].X, c.expectedX);
        EXPECT_EQ(l[n].Y, c.expectedY);
        // The adjustment touches the position alone. Net sizes are still the given size less one
        // kerf, also for cuts: 10 - 5 = 5.
        EXPECT_EQ(l[n].LargNetta, c.w - Kerf);
        EXPECT_EQ(l[n].AltzNetta, c.h - Kerf);
    }
}

// The source cut already went from 500 to 495 when it was created. CopiaNodo has to keep 495 even
// though the key kind is -1; running the adjustment of a new cut again would give 490.
TEST_F(PlanListsTest, CopyingACutDoesNotMoveItAgain)
{
    rListaPiano cuts, copies;
    const Nodo n = Add(cuts, -1, 2 * Kerf, 1000, 1, 1, 500, 40, 0, 1, DirezioneTaglio::Verticale);
    const Nodo c = CopiaNodo(copies, cuts[n], -1);
    EXPECT_EQ(copies[c].X, 500 - Kerf);
    EXPECT_EQ(copies[c].Chiave, -1);
}

// ---- Deletion, twins and storage reuse ----

TEST_F(PlanListsTest, DeletingAPairMemberClearsItsPartnersLink)
{
    struct Case {
        const char* name;
        bool deleteFirst;
    };
    for (const Case c : {Case{"delete the first", true}, Case{"delete the rotated twin", false}}) {
        SCOPED_TRACE(c.name);
        rListaPiano l;
        Nodo first = Add(l, 1, 600, 300, 4, 0, 0, 0, 0, 5);
        Nodo rotated = Add(l, 1, 300, 600, -4, 0, 0, 0, 0, 5);
        CollegaGemelli(l, first, rotated);
        EXPECT_EQ(l[first].Gemello, rotated);
        EXPECT_EQ(l[rotated].Gemello, first);
        // A reference, because a successful deletion writes NessunNodo into the handle it is
        // given, and that is checked below. The partner's handle is a plain copy, since it must
        // stay usable.
        Nodo& gone = c.deleteFirst ? first : rotated;
        const Nodo kept = c.deleteFirst ? rotated : first;
        const int64_t keptRole = l[kept].RuoloGemello;
        ASSERT_TRUE(EliminaDaListaPezzi(l, gone));
        EXPECT_EQ(gone, NessunNodo);
        EXPECT_EQ(l[kept].Gemello, NessunNodo);
        // The role outlives the link: the survivor still knows whether it was the first record or
        // the rotated one, it just has no partner any more.
        EXPECT_EQ(l[kept].RuoloGemello, keptRole);
        // The freed slot is reused; the survivor does not point at the newcomer.
        const Nodo reused = Add(l, 1, 50, 50, 9);
        EXPECT_EQ(l[kept].Gemello, NessunNodo);
        EXPECT_EQ(l[reused].Gemello, NessunNodo);
        EXPECT_EQ(l[reused].RuoloGemello, SenzaGemello);
        EXPECT_EQ(l.Conta(), 2);
        ExpectConsistent(l);
    }
}

// A refused deletion returns false and leaves the caller's handle as it was; a successful one
// resets it.
TEST_F(PlanListsTest, DeletionRefusesMissingRecords)
{
    rListaPiano l, other;
    Nodo none = NessunNodo;
    EXPECT_FALSE(EliminaDaListaPezzi(l, none));
    Nodo a = Add(l, 0, 10, 10, 1);
    // A second copy of the handle, needed because the deletion resets the variable it receives.
    // With the copy the test can ask for the same slot again after it was freed.
    Nodo stale = a;
    Nodo beyond = 99;
    EXPECT_FALSE(EliminaDaListaPezzi(other, a)); // not a record of that list
    EXPECT_EQ(a, stale);
    EXPECT_TRUE(EliminaDaListaPezzi(l, a));
    EXPECT_FALSE(EliminaDaListaPezzi(l, stale)); // already deleted
    EXPECT_FALSE(EliminaDaListaPezzi(l, beyond));
    EXPECT_TRUE(l.Vuota());
}

TEST_F(PlanListsTest, DeletingHeadMiddleAndTailKeepsTheChain)
{
    // Insertion puts the newest record first, so victim 0 is row 1 at the tail, victim 1 the
    // middle and victim 2 row 3 at the head. Each position repairs different links: the tail, both
    // neighbours or the head.
    for (int victim = 0; victim < 3; ++victim) {
        SCOPED_TRACE(victim);
        rListaPiano l;
        std::vector<Nodo> n;
        for (int64_t row = 1; row <= 3; ++row)
            n.push_back(Add(l, 0, 10, 10, row)); // order 3, 2, 1
        EliminaDaListaPezzi(l, n[static_cast<size_t>(victim)]);
        std::vector<int64_t> expected;
        for (int64_t row = 3; row >= 1; --row)
            if (row != victim + 1)
                expected.push_back(row);
        EXPECT_EQ(RowIds(l), expected);
        ExpectConsistent(l);
        // One more insertion after the deletion shows that the stored head is still right, not
        // just the links between the remaining records.
        Add(l, 0, 10, 10, 4);
        EXPECT_EQ(RowIds(l).front(), 4);
        ExpectConsistent(l);
    }
}

TEST_F(PlanListsTest, FreedSlotsAreReusedBeforeTheStorageGrows)
{
    rListaPiano l;
    std::vector<Nodo> handles;
    for (int64_t i = 0; i < 10; ++i)
        handles.push_back(Add(l, 0, 10, 10, i));
    for (Nodo h : handles) {
        // The deletion overwrites the handle it gets, so a copy is passed and the vector keeps the
        // ten values for the comparison below.
        Nodo v = h;
        EliminaDaListaPezzi(l, v);
    }
    // Compared as sets: the same ten slots must come back, but the order in which freed slots are
    // handed out is left open.
    std::set<Nodo> again;
    for (int64_t i = 0; i < 10; ++i)
        again.insert(Add(l, 0, 10, 10, i));
    EXPECT_EQ(again, std::set<Nodo>(handles.begin(), handles.end()));
}

// An emptied list keeps its storage for the next records: handles from
// before must not name records any more, and a record made in old storage
// must carry nothing of the one that was there (twin link, work fields).
TEST_F(PlanListsTest, AnEmptiedListForgetsItsRecordsWhateverPathMakesTheNext)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing; Kerf is a
        // namespace constant and needs no capture.
        Nodo (*make)(rListaPiano&);
    };
    const std::vector<Case> cases = {
        {"placed piece", [](rListaPiano& l) { return Add(l, 0, 30, 40, 7); }},
        {"cut line", [](rListaPiano& l) { return Add(l, -1, 30, 2 * Kerf, 7, 1, 0, 50, 0, 1, DirezioneTaglio::Orizzontale); }},
        {"free area by key", [](rListaPiano& l) { return Add(l, 2, 30, 40, 7); }},
        {"copy", [](rListaPiano& l) {
             rNodoPiano v;
             v.Larg = 30;
             v.Altz = 40;
             v.idRiga = 7;
             v.Quantita = 1;
             return CopiaNodo(l, v, 0);
         }},
        {"row", [](rListaPiano& l) {
             CreaNodiInFila(l, 0, 1, 30, 40, 7, 1, 0, 0, 0, 10, 0, 1, 0, 0, 0);
             return l.Testa();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rListaPiano l;
        std::vector<Nodo> old;
        for (int64_t i = 0; i < 4; ++i)
            old.push_back(Add(l, 1, 100 + i, 100, 100 + i));
        // The old records get twin links and work values on purpose, so that anything left behind
        // in a reused slot would show in the new record.
        CollegaGemelli(l, old[0], old[1]);
        for (Nodo n : old) {
            l[n].Lavoro1 = l[n].Lavoro2 = 99;
            l[n].MarcaLavoro = true;
        }
        LiberaLista(l);
        EXPECT_EQ(l.Conta(), 0);
        EXPECT_TRUE(l.Vuota());
        for (Nodo n : old)
            EXPECT_FALSE(l.Contiene(n)) << n;
        const Nodo n = c.make(l);
        // After LiberaLista the slots are handed out again from the start, so the first new record
        // gets handle 0 whichever function made it.
        EXPECT_EQ(n, 0);
        EXPECT_TRUE(l.Contiene(n));
        // Slot 1 held a record before and its storage may still be there, yet the handle must stay
        // invalid until a new record takes that slot.
        EXPECT_FALSE(l.Contiene(1));
        const rNodoPiano& r = l[n];
        EXPECT_EQ(r.idRiga, 7);
        EXPECT_EQ(r.RuoloGemello, SenzaGemello);
        EXPECT_EQ(r.Gemello, NessunNodo);
        EXPECT_EQ(r.Lavoro1, 0);
        EXPECT_EQ(r.Lavoro2, 0);
        EXPECT_FALSE(r.MarcaLavoro);
        EXPECT_EQ(r.LargNetta, 30 - Kerf);
        EXPECT_EQ(l.Conta(), 1);
        ExpectConsistent(l);
    }
}

// A row made in one call is the list records made one by one would give:
// the same records, keys, moved cut lines, order and handles, whether the
// row goes to the head, behind larger keys, or (kinds with keys of their
// own, cuts waiting for a number) the way one record at a time goes.
TEST_F(PlanListsTest, ARowIsTheRecordsMadeOneByOne)
{
    // CreaNodiInFila makes count records that differ by the step in position. Each case builds one
    // list with a single call and another with repeated CreaNodo calls, then compares them record
    // by record.
    struct Case {
        const char* name;
        int64_t kind, count, w, h, stepX, stepY, code;
        DirezioneTaglio dir;
        // The first record decides where the row has to go. One with key 5 makes pieces of key 0
        // walk past it, one of kind -1 has the same key as the cuts, and without one the list
        // starts empty.
        int64_t headKind; // kind of a record made first (none: -99)
    };
    using D = DirezioneTaglio;
    const std::vector<Case> cases = {
        {"pieces into an empty list", 0, 4, 30, 40, 30, 0, 0, D::DaMisure, -99},
        {"pieces behind a larger key", 0, 3, 30, 40, 0, 40, 0, D::DaMisure, 5},
        {"vertical cuts", -1, 3, 2 * Kerf, 40, 30, 0, 0, D::Verticale, -1},
        {"horizontal cuts", -1, 2, 30, 2 * Kerf, 0, 40, 2, D::Orizzontale, -99},
        {"cuts waiting for a number", -1, 3, 2 * Kerf, 40, 30, 0, -1, D::Verticale, -1},
        {"free areas by key", 2, 3, 300, 200, 100, 0, 0, D::DaMisure, 2},
        {"no record", 0, 0, 30, 40, 30, 0, 0, D::DaMisure, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rListaPiano row, oneByOne;
        for (rListaPiano* l : {&row, &oneByOne})
            if (c.headKind != -99)
                Add(*l, c.headKind, 500, 500, 99);
        CreaNodiInFila(row, c.kind, c.count, c.w, c.h, 3, 1, 2, 100, 200, c.stepX, c.stepY, 1, 4, 5, c.code, c.dir);
        // Record i stands at the start plus i steps. The vertical cuts are given x 100, 130 and
        // 160 and end at 95, 125 and 155 after the move back by one kerf, so the row has to apply
        // that move to each record separately.
        for (int64_t i = 0; i < c.count; ++i)
            CreaNodo(oneByOne, c.kind, c.w, c.h, 3, 1, 2, 100 + i * c.stepX, 200 + i * c.stepY, 1, 4, 5, c.code,
                     c.dir);
        ASSERT_EQ(row.Conta(), oneByOne.Conta());
        // Equal handles at equal list positions mean that both ways also took their storage slots
        // in the same order. The loop tests just one handle, which is enough because the counts
        // were asserted equal first.
        for (Nodo a = row.Testa(), b = oneByOne.Testa(); a != NessunNodo; a = row.Successivo(a), b = oneByOne.Successivo(b)) {
            ASSERT_EQ(a, b);
            const rNodoPiano &x = row[a], &y = oneByOne[b];
            EXPECT_EQ(std::tie(x.X, x.Y, x.Larg, x.Altz, x.LargNetta, x.AltzNetta, x.idRiga, x.Piano, x.Codice, x.CoppiaA,
                               x.CoppiaB, x.Chiave),
                      std::tie(y.X, y.Y, y.Larg, y.Altz, y.LargNetta, y.AltzNetta, y.idRiga, y.Piano, y.Codice, y.CoppiaA,
                               y.CoppiaB, y.Chiave));
        }
        ExpectConsistent(row);
    }
}

// Strips kept aside between rows kept aside are made in the order they were
// kept: each strip's rows after the rows kept before it, before those kept
// after it, whether its pieces' cuts go to the head of the cut list or wait
// for a number at its end.
TEST_F(PlanListsTest, StripsAndRowsKeptAsideAreMadeInTheOrderKept)
{
    // Fills a strip with the same values for the kept and the directly made list; just the x
    // position, the code and the orientation vary. The column flag and verticalePrima are set to
    // opposite values.
    const auto strip = [](rStrisciaRinviata& t, int64_t x, int64_t code, bool column) {
        t.piano = 1;
        t.x = x;
        t.y = 0;
        t.idRigaArea = 7;
        t.idMat = 1;
        t.largArea = 400;
        t.altzArea = 300;
        t.larg = 60;
        t.altz = 50;
        t.idRigaPezzo = 3;
        t.coppiaA = t.coppiaB = 0;
        t.codice = code;
        t.quanti = 3;
        t.doppio = 2 * Kerf;
        t.spessoreV = t.spessoreH = 2 * Kerf;
        t.colonna = column;
        t.verticalePrima = !column;
        t.tagliaV = t.tagliaH = true;
    };
    // Code 0 sends the pieces' cuts to the head of the cut list and -1 to its tail. A wrong order
    // of making could stay hidden in one of the two, so both are run.
    for (const int64_t code : {int64_t(0), int64_t(-1)}) {
        SCOPED_TRACE(code);
        rListePiano aside, made;
        // Keeps the row for later or makes it at once, with identical values. RinviaFila names its
        // target by number, and 7 is ListaTagli, the list the other branch uses directly.
        const auto row = [code](rListePiano& l, bool keep, int64_t x) {
            if (keep)
                RinviaFila(l, 7, ChiaveTaglio, 2, 2 * Kerf, 80, 9, 1, 1, x, 0, 20, 0, 1, 0, 0, code,
                           DirezioneTaglio::Verticale);
            else
                CreaNodiInFila(l.ListaTagli, ChiaveTaglio, 2, 2 * Kerf, 80, 9, 1, 1, x, 0, 20, 0, 1, 0, 0, code,
                               DirezioneTaglio::Verticale);
        };
        // Rows and strips share one queue. The strip between the first two rows and the last one
        // after them show that the two sorts keep their common order and are not made in separate
        // groups.
        row(aside, true, 1000);
        strip(aside.FileRinviate.NuovaStriscia(), 0, code, false);
        row(aside, true, 2000);
        row(aside, true, 3000);
        strip(aside.FileRinviate.NuovaStriscia(), 500, code, true);
        row(made, false, 1000);
        // One strip object serves both direct calls; the lambda sets its fields again before the
        // second.
        rStrisciaRinviata t;
        strip(t, 0, code, false);
        CreaStriscia(made, t);
        row(made, false, 2000);
        row(made, false, 3000);
        strip(t, 500, code, true);
        CreaStriscia(made, t);
        // Makes everything kept aside and leaves the queue empty. Until this call the records are
        // not in the lists, so a comparison has to wait for it.
        CreaFileRinviate(aside);
        EXPECT_TRUE(aside.FileRinviate.empty());
        for (const int lista : {rListePiano::NumeroProdotti, rListePiano::NumeroTagli}) {
            const auto records = [lista](const rListePiano& l) {
                std::vector<std::tuple<int64_t, int64_t, int64_t, int64_t>> v;
                for (const rNodoPiano& r : l.Lista(lista))
                    v.emplace_back(r.X, r.Y, r.Larg, r.Altz);
                return v;
            };
            EXPECT_EQ(records(aside), records(made));
        }
        // Absolute counts guard against two lists that agree because both lack something. Two
        // strips of three pieces give 6 products; three rows of two cuts give 6 cuts and the two
        // strips 8 more, 14 in all.
        EXPECT_EQ(made.ListaProdotti.Conta(), 6);
        EXPECT_EQ(made.ListaTagli.Conta(), 6 + 2 * 2 + 2 * 2);
    }
}

// A free area made from the record it is cut from is the record CreaNodo
// makes of key kind 2 from the same values, in the same place, with the
// same draws, whichever way the insertion finds its place; a copy of a
// fixed key kind goes where a new record of that kind goes.
TEST_F(PlanListsTest, FreeAreasAndCopiesGoWhereCreaNodoPutsTheirRecords)
{
    // A failed ASSERT inside this lambda leaves just the lambda, so the test goes on with its
    // remaining cases.
    const auto expectSame = [](const rListaPiano& a, const rListaPiano& b) {
        ASSERT_EQ(a.Conta(), b.Conta());
        for (Nodo x = a.Testa(), y = b.Testa(); x != NessunNodo; x = a.Successivo(x), y = b.Successivo(y)) {
            ASSERT_EQ(x, y);
            const rNodoPiano &r = a[x], &q = b[y];
            EXPECT_EQ(std::tie(r.X, r.Y, r.Larg, r.Altz, r.LargNetta, r.AltzNetta, r.idRiga, r.Piano, r.Quantita,
                               r.idMat, r.Codice, r.CoppiaA, r.CoppiaB, r.Chiave, r.RuoloGemello, r.Gemello),
                      std::tie(q.X, q.Y, q.Larg, q.Altz, q.LargNetta, q.AltzNetta, q.idRiga, q.Piano, q.Quantita,
                               q.idMat, q.Codice, q.CoppiaA, q.CoppiaB, q.Chiave, q.RuoloGemello, q.Gemello));
        }
        ExpectConsistent(a);
    };
    struct Case {
        const char* name;
        bool randomKeys;
        int64_t before; // records made first
        // Whether an IndiceChiavi and a MisureCompatte are attached to the list while it is
        // filled. They may change how the insertion finds its place, but not the place itself.
        bool index, blocks;
    };
    const std::vector<Case> cases = {
        {"compact keys, empty list", false, 0, false, false},
        {"compact keys, short list", false, 5, false, false},
        {"drawn keys, short list", true, 5, false, false},
        {"compact keys, key index", false, 80, true, false},
        {"drawn keys, key index and blocks", true, 80, true, true},
        {"compact keys, blocks", false, 80, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parametri.UtilizzoCasualePannelli = c.randomKeys;
        rListaPiano areas, plain;
        const GeneratoreCasuale start = CasualeRun;
        uint64_t next[2] = {};
        for (int i = 0; i < 2; ++i) {
            rListaPiano& l = i == 0 ? areas : plain;
            // Both passes start from the same generator state. With drawn keys the second pass
            // would otherwise get other keys, and the lists would differ for a reason that has
            // nothing to do with the two functions.
            CasualeRun = start;
            // Declared inside the loop, so they are attached to the still empty list, live through
            // all its insertions and are gone before the lists are compared.
            std::optional<IndiceChiavi> indice;
            std::optional<MisureCompatte> blocchi;
            if (c.index)
                indice.emplace(l);
            if (c.blocks)
                blocchi.emplace(l);
            // Sizes come from a generator of their own. They repeat in both passes and take
            // nothing from CasualeRun, whose draws are being compared.
            GeneratoreCasuale sizes(7);
            for (int64_t k = 0; k < c.before; ++k)
                Add(l, ChiavePannelli, 50 + sizes.Intero(900), 50 + sizes.Intero(900), 100 + k);
            rNodoPiano origine;
            origine.idRiga = 9;
            origine.Piano = 3;
            origine.idMat = 2;
            origine.CoppiaA = 4;
            origine.CoppiaB = 6;
            origine.Codice = 8; // not taken: a free area has code 0
            for (int64_t k = 0; k < 12; ++k) {
                const int64_t w = 50 + sizes.Intero(900), h = 50 + sizes.Intero(900);
                if (i == 0)
                    CreaAreaLibera(l, origine, 10 * k, 20 * k, w, h);
                else
                    CreaNodo(l, ChiavePannelli, w, h, origine.idRiga, 1, origine.Piano, 10 * k, 20 * k, origine.idMat,
                             origine.CoppiaA, origine.CoppiaB, 0);
            }
            // One more draw after the insertions reveals how many went before. If one way had
            // drawn once too often, the keys could still match but this value would not.
            next[i] = CasualeRun.Prossimo();
        }
        EXPECT_EQ(next[0], next[1]) << "another number of draws";
        expectSame(areas, plain);
    }

    // Copies of key kind 0 into a list whose head has the same key (they go
    // at the head), a larger one (walked past) or none.
    for (const int64_t headKey : {-99, 0, 5}) {
        SCOPED_TRACE(headKey);
        rListaPiano copies, plain;
        rNodoPiano source;
        source.Larg = 300;
        source.Altz = 200;
        source.idRiga = 7;
        source.Codice = 3;
        for (rListaPiano* l : {&copies, &plain}) {
            if (headKey != -99)
                Add(*l, headKey, 500, 500, 99);
            for (int64_t k = 0; k < 3; ++k) {
                // The x position tells the three copies apart, so the comparison also notices a
                // changed order among records that are otherwise equal.
                source.X = k;
                if (l == &copies)
                    CopiaNodo(*l, source, ChiaveZero);
                else
                    CreaNodo(*l, ChiaveZero, source.Larg, source.Altz, source.idRiga, source.Quantita, source.Piano,
                             source.X, source.Y, source.idMat, source.CoppiaA, source.CoppiaB, source.Codice);
            }
        }
        expectSame(copies, plain);
    }
}

// A visit of every record in storage order sees the records a walk of the
// list sees, no more: not a freed slot, not the storage an emptied list
// keeps, not a record kept aside by a deferred insertion.
TEST_F(PlanListsTest, EveryRecordIsVisitedOnceWhateverTheStorageHolds)
{
    // PerOgniRecord goes through the storage, not along the links, so it has to skip slots that
    // hold no listed record. Each case leaves a different kind of leftover there.
    struct Case {
        const char* name;
        void (*build)(rListaPiano&);
    };
    const std::vector<Case> cases = {
        {"empty", [](rListaPiano&) {}},
        {"records with freed slots between", [](rListaPiano& l) {
             std::vector<Nodo> n;
             for (int64_t i = 1; i <= 6; ++i)
                 n.push_back(Add(l, 1, 10 * i, 10, i));
             EliminaDaListaPezzi(l, n[1]);
             EliminaDaListaPezzi(l, n[4]);
         }},
        {"emptied, then fewer records", [](rListaPiano& l) {
             for (int64_t i = 1; i <= 8; ++i)
                 Add(l, 0, 10, 10, i);
             LiberaLista(l);
             Add(l, 0, 10, 10, 21);
             Add(l, 0, 10, 10, 22);
         }},
        {"records kept aside", [](rListaPiano& l) {
             Add(l, 1, 10, 10, 1);
             l.IniziaDifferito();
             Add(l, 1, 20, 10, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rListaPiano l;
        c.build(l);
        // A multiset ignores the order, which may differ between storage and list, but still
        // counts a record that is visited twice.
        std::multiset<int64_t> visited;
        l.PerOgniRecord([&](const rNodoPiano& r) { visited.insert(r.idRiga); });
        const std::vector<int64_t> walked = RowIds(l);
        EXPECT_EQ(visited, std::multiset<int64_t>(walked.begin(), walked.end()));
        // Ends the deferral that the last case leaves open. It has to come after the comparison,
        // which is about the time while record 2 is still kept aside. The other cases reach this
        // call with no deferral begun.
        l.FineDifferito();
    }
}

// ---- Purges ----

TEST_F(PlanListsTest, PurgesDeleteTheirRecordsInOneWalk)
{
    // Net sizes are 5 less than the ones given: row 2 has a net width of 0, row 3 a net height of
    // -1, row 6 is 5 x 5 net and row 7 is 5 x 995.
    struct Rec {
        int64_t w, h, qty, role; // sizes with the kerf
    };
    // Row id i + 1 for record i.
    const std::vector<Rec> records = {
        {105, 105, 1, 0},       // 1 ordinary
        {5, 1000, 1, 0},        // 2 zero net width
        {105, 4, 1, 0},         // 3 negative net height
        {105, 105, 0, 0},       // 4 zero quantity
        {105, 105, 2, 2},       // 5 rotated twin
        {2 * Kerf, 2 * Kerf, 1, 0}, // 6 both net sizes no larger than the kerf
        {2 * Kerf, 1000, 1, 0}, // 7 a cut line
    };
    struct Case {
        const char* name;
        void (*purge)(rListaPiano&);
        std::vector<int64_t> survivors; // in list order
    };
    // Survivors run from 7 down because records with key 0 are listed newest first.
    // EliminaNodiVuoti drops rows 2 and 3 for a net size of zero or less, and EliminaNodiNulli
    // also row 4 for its zero quantity. EliminaNodiSottili drops row 4 and row 6, whose net sizes
    // are both within the kerf, but keeps 2, 3 and 7, where one side is long.
    const std::vector<Case> cases = {
        {"EliminaNodiVuoti", [](rListaPiano& l) { EliminaNodiVuoti(l, false); }, {7, 6, 5, 4, 1}},
        {"EliminaNodiVuoti with guard", [](rListaPiano& l) { EliminaNodiVuoti(l, true); }, {7, 6, 5, 4, 1}},
        {"EliminaNodiNulli", [](rListaPiano& l) { EliminaNodiNulli(l); }, {7, 6, 5, 1}},
        {"EliminaGemelliRuotati", [](rListaPiano& l) { EliminaGemelliRuotati(l); }, {7, 6, 4, 3, 2, 1}},
        {"EliminaNodiSottili", [](rListaPiano& l) { EliminaNodiSottili(l); }, {7, 5, 3, 2, 1}},
        {"LiberaLista", [](rListaPiano& l) { LiberaLista(l); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rListaPiano l;
        int64_t row = 0;
        // The role is written straight into the record and no partner is linked, so the rotated
        // record must be recognised by its role alone.
        for (const Rec& r : records)
            l[Add(l, 0, r.w, r.h, ++row, 0, 0, 0, 0, r.qty)].RuoloGemello = r.role;
        c.purge(l);
        EXPECT_EQ(RowIds(l), c.survivors);
        ExpectConsistent(l);
    }
}

// With kerf 0 a cut has no thickness, and its net size of 0 looks like that of an empty record.
// The guard flag tells EliminaNodiVuoti to spare such lists; without it both cuts are lost. With a
// kerf of 5 the flag made no difference in the purge test above.
TEST_F(PlanListsTest, WithoutKerfTheGuardKeepsEveryCutLine)
{
    Parametri.Spessore = 0;
    rListaPiano cuts;
    Add(cuts, -1, 0, 1000, 1, 1, 100, 0, 0);
    Add(cuts, -1, 1000, 0, 2, 1, 0, 100, 0);
    EliminaNodiVuoti(cuts, true);
    EXPECT_EQ(cuts.Conta(), 2);
    EliminaNodiVuoti(cuts, false);
    EXPECT_EQ(cuts.Conta(), 0);
}

// A purge must clear the partner's link just as a single deletion does; otherwise the first record
// would keep a handle to a freed slot that a later record may take.
TEST_F(PlanListsTest, DeletingARotatedTwinByPurgeClearsTheFirstRecordsLink)
{
    rListaPiano l;
    const Nodo first = Add(l, 1, 600, 300, 4);
    const Nodo rotated = Add(l, 1, 300, 600, -4);
    CollegaGemelli(l, first, rotated);
    EliminaGemelliRuotati(l);
    ASSERT_EQ(l.Conta(), 1);
    EXPECT_EQ(l[first].Gemello, NessunNodo);
    EXPECT_EQ(l[first].RuoloGemello, PrimoGemello);
}

// Between runs the lists made by a run go, while the input stays: list 3, which is
// ListaDisponibili, with the names and the descriptions. The names have to stay along with the
// kept stock, since its records refer to materials by id.
TEST_F(PlanListsTest, FreeingTheRunListsKeepsTheInputSideUnlessAll)
{
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        for (int i = 1; i <= rListePiano::NumeroListe; ++i)
            Add(liste.Lista(i), 0, 10, 10, i);
        IdDaNome(liste.TabellaNomi, "MDF");
        CreaProdIniz(liste.ListaDescrPannelli, "d", "MDF", "", "", 10, 10, 1, 1, 1);
        CreaProdIniz(liste.ListaDescrPezzi, "r", "MDF", "", "", 10, 10, 1, 1, 1);
        LiberaListePiano(liste, all);
        for (int i = 1; i <= rListePiano::NumeroListe; ++i)
            EXPECT_EQ(liste.Lista(i).Conta(), i == 3 && !all ? 1 : 0) << i;
        EXPECT_EQ(liste.TabellaNomi.Conta(), all ? 0 : 1);
        EXPECT_EQ(liste.ListaDescrPannelli.size(), all ? 0u : 1u);
        EXPECT_EQ(liste.ListaDescrPezzi.size(), all ? 0u : 1u);
        EXPECT_EQ(CercaIdNome(liste.TabellaNomi, "MDF"), all ? 0 : 1);
        // Both passes use the same fixture lists. What the first pass keeps would otherwise be
        // counted again in the second.
        LiberaListePiano(liste, true);
    }
}

TEST_F(PlanListsTest, ListsInFileOrder)
{
    const std::vector<rListaPiano*> expected = {&liste.ListaDaProdurre, &liste.ListaRimanenti,
                                                &liste.ListaDisponibili, &liste.ListaProdotti,
                                                &liste.ListaUtilizzati, &liste.ListaSfridi, &liste.ListaTagli};
    // Lista counts from 1 and the vector from 0. The numbers are also used as arguments elsewhere,
    // for instance the 7 given to RinviaFila, so changing this order would redirect those calls.
    for (int i = 1; i <= rListePiano::NumeroListe; ++i)
        EXPECT_EQ(&liste.Lista(i), expected[static_cast<size_t>(i - 1)]);
}

// ---- Mirroring ----

class MirrorTest : public PlanListsTest {
protected:
    // Three plans on stock of net size 2800 x 2070, each with one piece of net
    // size 400 x 300 at (0, 0), one waste area and one cut.
    void SetUp() override
    {
        // Must run first: it sets the kerf used by the insertions below and empties the lists they
        // fill.
        PlanListsTest::SetUp();
        for (int64_t plan = 1; plan <= 3; ++plan) {
            Add(liste.ListaUtilizzati, 0, 2800 + Kerf, 2070 + Kerf, 1, plan);
            Add(liste.ListaProdotti, 0, 400 + Kerf, 300 + Kerf, plan, plan, 0, 0);
            Add(liste.ListaSfridi, 0, 100 + Kerf, 100 + Kerf, plan, plan, 500, 600);
            Add(liste.ListaRimanenti, 0, 1000 + Kerf, 1000 + Kerf, plan, plan, 1000, 1000);
            // Given at x 405, the cut moves back by one kerf on creation and stands at 400, right
            // where the piece's net width ends.
            Add(liste.ListaTagli, -1, 2 * Kerf, 2070, plan, plan, 400 + Kerf, 0, 0,
                1, DirezioneTaglio::Verticale);
        }
    }
    struct Pos {
        int64_t x, y;
        bool operator==(const Pos&) const = default;
    };
    // Filters by plan number, as the records of all three plans share the same lists.
    std::vector<Pos> Positions(const rListaPiano& l, int64_t plan) const
    {
        std::vector<Pos> p;
        for (const rNodoPiano& r : l)
            if (r.Piano == plan)
                p.push_back({r.X, r.Y});
        return p;
    }
};

TEST_F(MirrorTest, MirroringOnePlanMovesOnlyItsRecords)
{
    // A record's new x is the stock's net width less its own net width less its old x. The piece
    // goes to 2800 - 400 - 0 = 2400, the waste to 2200 and the free area to 2800 - 1000 - 1000 =
    // 800. Net sizes are needed throughout; counting the kerf would shift a piece off the opposite
    // edge.
    ScambiaSuGiuListe(liste, 2, false); // the second plan made
    EXPECT_EQ(Positions(liste.ListaProdotti, 2), (std::vector<Pos>{{2400, 0}}));
    EXPECT_EQ(Positions(liste.ListaSfridi, 2), (std::vector<Pos>{{2800 - 100 - 500, 600}}));
    EXPECT_EQ(Positions(liste.ListaRimanenti, 2), (std::vector<Pos>{{800, 1000}}));
    // The cut's band [400, 405) becomes [2395, 2400): the kerf after the piece.
    EXPECT_EQ(Positions(liste.ListaTagli, 2), (std::vector<Pos>{{2395, 0}}));
    for (int64_t plan : {1, 3}) {
        EXPECT_EQ(Positions(liste.ListaProdotti, plan), (std::vector<Pos>{{0, 0}}));
        EXPECT_EQ(Positions(liste.ListaTagli, plan), (std::vector<Pos>{{400, 0}}));
    }
}

TEST_F(MirrorTest, VerticalMirrorAndAllPlans)
{
    // 0 stands for all plans, and true mirrors y instead of x. The piece goes to 2070 - 300 = 1770
    // and the waste to 2070 - 100 - 600 = 1370, while both x values stay.
    ScambiaSuGiuListe(liste, 0, true);
    for (int64_t plan = 1; plan <= 3; ++plan) {
        EXPECT_EQ(Positions(liste.ListaProdotti, plan), (std::vector<Pos>{{0, 2070 - 300}}));
        EXPECT_EQ(Positions(liste.ListaSfridi, plan), (std::vector<Pos>{{500, 2070 - 100 - 600}}));
    }
    ScambiaSuGiuListe(liste, 0, true); // mirroring twice restores the plan
    EXPECT_EQ(Positions(liste.ListaProdotti, 1), (std::vector<Pos>{{0, 0}}));
}

// Two quiet refusals: an ordinal with no plan behind it, and a vertical mirror while bars are
// being cut. In both the pieces keep their places and no error is reported.
TEST_F(MirrorTest, NothingMovesForAMissingPlanOrAVerticalMirrorOfBars)
{
    struct Case {
        const char* name;
        bool bars;
        int64_t n;
        bool vertical;
    };
    for (const Case& c : {Case{"ordinal beyond the plans", false, 4, false},
                          Case{"vertical in linear mode", true, 1, true}}) {
        SCOPED_TRACE(c.name);
        ImpostaModoBarre(c.bars);
        ScambiaSuGiuListe(liste, c.n, c.vertical);
        for (int64_t plan = 1; plan <= 3; ++plan)
            EXPECT_EQ(Positions(liste.ListaProdotti, plan), (std::vector<Pos>{{0, 0}}));
    }
    ImpostaModoBarre(true);
    ScambiaSuGiuListe(liste, 1, false); // horizontal mirrors still work on bars
    EXPECT_EQ(Positions(liste.ListaProdotti, 1), (std::vector<Pos>{{2400, 0}}));
}

// ---- Name table ----

TEST_F(PlanListsTest, NameTableGivesIdsInOrderOfFirstUse)
{
    rTabellaNomi& t = liste.TabellaNomi;
    struct Step {
        const char* code;
        int64_t expectedId;
    };
    // Case is ignored, for accented letters too, and a repeated code returns the id it got the
    // first time. A new one gets the number of names so far plus one.
    const std::vector<Step> steps = {
        {"ABC", 1}, {"abc", 1}, {"Mdf 18", 2}, {"MDF 18", 2}, {"àbc", 3}, {"ÀBC", 3}, {"", 4}, {"", 4},
    };
    // The codes are decoded as UTF-8 explicitly, because some hold accented letters that take more
    // than one byte.
    for (const Step& s : steps)
        EXPECT_EQ(IdDaNome(t, QString::fromUtf8(s.code)), s.expectedId) << s.code;
    ASSERT_EQ(t.Conta(), 4);
    std::vector<int64_t> ids;
    for (const rNome& n : t.Nodi())
        ids.push_back(n.id);
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 3, 2, 1})); // newest at the head
    // Names are stored in upper case, so the spelling first used, here "Mdf 18", does not come
    // back from a lookup by id.
    EXPECT_EQ(NomeDaId(t, 2), "MDF 18");
    EXPECT_EQ(NomeDaId(t, 3), QString::fromUtf8("ÀBC"));
    EXPECT_EQ(NomeDaId(t, 9), "");
    EXPECT_EQ(CercaIdNome(t, "mdf 18"), 2);
    EXPECT_EQ(CercaIdNome(t, "OAK"), 0);
    EXPECT_EQ(t.Conta(), 4); // a search adds nothing
}

// Each rebuild of the lists empties the table and asks for the codes again,
// the same code row after row: an id remembered for a code must not outlive
// the table it came from, emptied or replaced by another.
TEST_F(PlanListsTest, NameTableEmptiedOrReplacedGivesTheNewIds)
{
    rTabellaNomi& t = liste.TabellaNomi;
    EXPECT_EQ(IdDaNome(t, "MDF"), 1);
    EXPECT_EQ(IdDaNome(t, "OAK"), 2);
    EXPECT_EQ(IdDaNome(t, "OAK"), 2);
    LiberaNomi(t);
    // Numbering starts again in the emptied table: OAK had id 2 and now gets 1 because it is asked
    // for first. OAK was also the last code looked up before, which is just the case where a
    // remembered id would give the old answer.
    EXPECT_EQ(IdDaNome(t, "OAK"), 1);
    EXPECT_EQ(IdDaNome(t, "MDF"), 2);
    rTabellaNomi altra;
    EXPECT_EQ(IdDaNome(altra, "PINE"), 1);
    EXPECT_EQ(IdDaNome(altra, "OAK"), 2);
    // The assigned table holds PINE as 1 and OAK as 2, but no MDF. An id remembered from the
    // earlier content of t would give 2 for MDF; the right answer is a new record with id 3.
    t = altra;
    EXPECT_EQ(IdDaNome(t, "MDF"), 3);
    EXPECT_EQ(IdDaNome(t, "OAK"), 2);
    EXPECT_EQ(t.Conta(), 3);
}

TEST_F(PlanListsTest, LongMaterialCodesMatchOnTheStoredKey)
{
    rTabellaNomi& t = liste.TabellaNomi;
    // Longer than a name may be. The search has to shorten and capitalise the code in the same way
    // as the insertion, or the second request for it would find nothing and add a duplicate.
    const QString longCode = QString(150, QLatin1Char('a'));
    const int64_t id = IdDaNome(t, longCode);
    EXPECT_EQ(NomeDaId(t, id), QString(LunghezzaMaxNome, QLatin1Char('A')));
    EXPECT_EQ(IdDaNome(t, longCode), id);
    EXPECT_EQ(CercaIdNome(t, longCode.toUpper()), id);
    EXPECT_EQ(t.Conta(), 1);
    // Codes that differ only after the limit share the stored name.
    EXPECT_EQ(IdDaNome(t, QString(100, QLatin1Char('A')) + "X"), id);
    // One character shorter than the stored name, so it is a different name. Together with the
    // line before, this fixes the limit at 100 characters.
    EXPECT_EQ(IdDaNome(t, QString(99, QLatin1Char('A'))), id + 1);
}

TEST_F(PlanListsTest, AppendedNamesKeepFileOrderAndTheFirstFromTheHeadWins)
{
    rTabellaNomi& t = liste.TabellaNomi;
    // AccodaNome takes the id as given and neither sorts nor rejects duplicates: MDF appears under
    // two ids, and id 1 under two names. Lookups settle this by taking the first match from the
    // head.
    AccodaNome(t, 2, "MDF");
    AccodaNome(t, 1, "OAK");
    AccodaNome(t, 5, "MDF");
    AccodaNome(t, 1, "PINE");
    EXPECT_EQ(CercaIdNome(t, "mdf"), 2);
    EXPECT_EQ(NomeDaId(t, 1), "OAK");
    EXPECT_EQ(NomeDaId(t, 5), "MDF");
    EXPECT_EQ(CercaIdNome(t, "pine"), 1);
    // A new name takes (count + 1) and goes at the head, where it wins.
    EXPECT_EQ(IdDaNome(t, "ash"), 5);
    // Four records give the new name id 5, which the second MDF carries as well. ASH stands at the
    // head, so the lookup by id now finds it instead.
    EXPECT_EQ(NomeDaId(t, 5), "ASH");
    EXPECT_EQ(t.Nodi().front().nome, "ASH");
    EXPECT_EQ(t.Nodi().back().nome, "PINE");
}

TEST_F(PlanListsTest, ProgramWideNameTable)
{
    // The overloads without a table work on ListePiano. The first id is 1 because SetUp emptied
    // the program-wide lists as well as the fixture's own.
    EXPECT_EQ(IdDaNome("oak"), 1);
    EXPECT_EQ(CercaIdNome("OAK"), 1);
    EXPECT_EQ(NomeDaId(1), "OAK");
    EXPECT_EQ(ListePiano.TabellaNomi.Conta(), 1);
}

// ---- Description records ----

TEST_F(PlanListsTest, DescriptionRecordsGoAtTheHead)
{
    ListaProdIniz& l = liste.ListaDescrPezzi;
    // Height comes before width in this call, the reverse of CreaNodo: 305 becomes Altz and 405
    // Larg.
    for (int64_t row = 1; row <= 3; ++row)
        CreaProdIniz(l, QString("R%1").arg(row), "MDF", "300 200", "note", 305, 405, 10 + row, row, row);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l.front().idP, 3);
    EXPECT_EQ(l.back().idP, 1);
    const rProdIniz& r = l.front();
    EXPECT_EQ(r.nPez3i, 3);
    EXPECT_EQ(r.nPez4t, 13);
    EXPECT_EQ(r.nPez5p, 13);
    EXPECT_EQ(r.Larg, 405);
    EXPECT_EQ(r.Altz, 305);
    EXPECT_EQ(r.sRif3, "R3");
    EXPECT_EQ(r.sMat, "MDF");
    EXPECT_EQ(r.sNote, "note");
    EXPECT_EQ(r.rmLarg, 0); // limits are read only when the run asks for them
    EXPECT_FALSE(PannelliConLimitiResto);
    EXPECT_EQ(CercaProdIniz(l, 2)->sRif3, "R2");
    // An unknown row gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(CercaProdIniz(l, 4), nullptr);
}

TEST_F(PlanListsTest, RemnantLimitsFromTheLimitsText)
{
    // The text holds width, height, area and smallest side in that order. A missing or zero height
    // takes the width, so "300" means 300 x 300, while a missing area or side stays 0. Unreadable
    // text counts as 0.
    struct Case {
        const char* text;
        int64_t w, h, area, side;
        // Raised when the first value is above zero. "0 200" stores its height but leaves the flag
        // down.
        bool flag;
    };
    const std::vector<Case> cases = {
        {"300 200 5000 50", 300, 200, 5000, 50, true},
        {"300 0 5000", 300, 300, 5000, 0, true},
        {"300", 300, 300, 0, 0, true},
        {"  250   120 ", 250, 120, 0, 0, true},
        {"0 200", 0, 200, 0, 0, false},
        {"", 0, 0, 0, 0, false},
        {"abc 200", 0, 200, 0, 0, false},
    };
    // Without this switch the limits text is not read at all and the limits stay 0.
    LimitiRestoPerRiga = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The flag is a global shared by all cases. Left up by one case, it would hide whether the
        // next text raises it.
        PannelliConLimitiResto = false;
        const rProdIniz& r = CreaProdIniz(liste.ListaDescrPannelli, "d", "MDF", c.text, "", 1, 1, 1, 1, 1);
        EXPECT_EQ(r.rmLarg, c.w);
        EXPECT_EQ(r.rmAltz, c.h);
        EXPECT_EQ(r.rmArea, c.area);
        EXPECT_EQ(r.rmMinD, c.side);
        EXPECT_EQ(PannelliConLimitiResto, c.flag);
    }
}

TEST_F(PlanListsTest, FirstMeasureIsTakenOffTheText)
{
    // With one decimal the text 12,5 becomes 125 and 7 becomes 70. Each call also removes what it
    // read from the string, so repeated calls go through the values one by one, and unreadable
    // text is used up too, so such a loop comes to an end.
    ImpostaPrecisione(1); // lengths in tenths
    QString text = "12,5 7 x";
    EXPECT_EQ(EstraiPrimaMisura(text), 125);
    EXPECT_EQ(text, "7 x");
    EXPECT_EQ(EstraiPrimaMisura(text), 70);
    EXPECT_EQ(EstraiPrimaMisura(text), 0); // unreadable reads as 0, no message
    EXPECT_EQ(text, "");
    EXPECT_EQ(EstraiPrimaMisura(text), 0);
}

TEST_F(PlanListsTest, RowLookupsFindARotatedTwinsOrderRow)
{
    ListaProdIniz& l = liste.ListaDescrPezzi;
    CreaProdIniz(l, "Door", "MDF", "", "left", 305, 405, 6, 5, 7);
    CreaProdIniz(l, "Shelf", "OAK", "", "", 105, 205, 1, 1, 8);
    struct Case {
        int64_t rowId;
        QString reference, materialRef, note, count;
        int64_t netW, netH;
    };
    // A rotated twin carries its order row's id with a minus sign, so the lookups drop the sign:
    // -7 finds row 7. The net sizes are those of the order row, 405 - 5 = 400 and 305 - 5 = 300,
    // and are not swapped for the twin.
    const std::vector<Case> cases = {
        {7, "Door", "MDF -> Door", "left", "6", 400, 300},
        {-7, "Door", "MDF -> Door", "left", "6", 400, 300},
        {-8, "Shelf", "OAK -> Shelf", "", "1", 200, 100},
        {9, "", "", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowId);
        // Filled with stale values so that the unknown row 9 proves something: DatiProdotto must
        // clear the global when it finds no row, or the data of the previous piece would be shown
        // for it.
        DatiProdottoCorrente = {"stale", "stale", 1, 1};
        EXPECT_EQ(DatiProdotto(l, c.rowId), c.reference);
        EXPECT_EQ(DatiProdottoCorrente.Quantita, c.count);
        EXPECT_EQ(DatiProdottoCorrente.Nota, c.note);
        EXPECT_EQ(DatiProdottoCorrente.LargNetta, c.netW);
        EXPECT_EQ(DatiProdottoCorrente.AltzNetta, c.netH);
        EXPECT_EQ(MaterialeRiferimento(l, c.rowId), c.materialRef);
        EXPECT_EQ(NotaProdotto(l, c.rowId), c.note);
    }
    EXPECT_EQ(ValoreAssoluto(-7), 7);
    // The smallest int64_t has no positive counterpart, and negating it would overflow. The result
    // is the largest value instead.
    EXPECT_EQ(ValoreAssoluto(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::max());
}

TEST_F(PlanListsTest, ShortReferenceFollowsTheReferenceLength)
{
    struct Case {
        int64_t length;
        const char* reference;
        const char* expected;
    };
    // A length of zero or less gives no text. At 5 the text is simply cut, and a space left at the
    // end is dropped. At 7 five characters and three dots remain, so the result can be one
    // character longer than the length set. A reference that fits is left alone.
    const std::vector<Case> cases = {
        {0, "Door", ""},
        {-1, "Door", ""},
        {5, "ABCDEFGH", "ABCDE"},
        {5, "ABCD EFG", "ABCD"},
        {6, "ABCDEF", "ABCDEF"},
        {7, "ABCDEFGHIJ", "ABCDE..."},
        {8, "ABCDE FGHIJ", "ABCDE..."},
        {10, "ABCDEFGHIJ", "ABCDEFGHIJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        Parametri.CaratteriRiferimento = c.length;
        // Each case uses row id 3 again, so the record of the case before has to go first.
        LiberaListePiano(liste, true);
        CreaProdIniz(liste.ListaDescrPezzi, c.reference, "MDF", "", "", 1, 1, 1, 1, 3);
        EXPECT_EQ(RiferimentoBreve(liste.ListaDescrPezzi, -3), c.expected) << c.length;
    }
    Parametri.CaratteriRiferimento = 12;
    EXPECT_EQ(RiferimentoBreve(liste.ListaDescrPezzi, 99), "");
}

// ---- The run's generator ----

TEST(RunRandomTest, FixedSeedGivesFixedValues)
{
    // The expected numbers are fixed in the test, so a change to the generator's arithmetic shows
    // here. Such a change would give another plan for the same seed.
    GeneratoreCasuale g(20240101);
    EXPECT_EQ(g.Prossimo(), 0xd05ef55272cdfb14ULL);
    EXPECT_EQ(g.Prossimo(), 0x2e2f422341add64eULL);
    EXPECT_EQ(g.Prossimo(), 0x1c120f3d1ce63170ULL);
    g.Riavvia();
    std::vector<int64_t> keys;
    for (int i = 0; i < 5; ++i)
        keys.push_back(g.Intero(100000000));
    // A raw value is scaled to the range, not reduced by a remainder. The first one, 0xd05e..., is
    // about 0.81395 of the full 64-bit range, and 81394894 is that share of 100000000.
    EXPECT_EQ(keys, (std::vector<int64_t>{81394894, 18040860, 10965056, 46109206, 35626044}));

    g.Semina(42);
    std::vector<int64_t> small;
    for (int i = 0; i < 8; ++i)
        small.push_back(g.Intero(100));
    EXPECT_EQ(small, (std::vector<int64_t>{8, 37, 68, 92, 99, 76, 71, 85}));
    g.Riavvia();
    EXPECT_DOUBLE_EQ(g.Reale(), 0.08386297105988216);
    EXPECT_DOUBLE_EQ(g.Reale(), 0.3789802506626686);

    // Seed 0 is accepted like any other and must not leave the generator stuck at zero.
    GeneratoreCasuale zero(0);
    EXPECT_EQ(zero.Prossimo(), 0x99ec5f36cb75f2b4ULL);
}

TEST(RunRandomTest, RestartAndReseed)
{
    GeneratoreCasuale g(7);
    std::vector<uint64_t> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(g.Prossimo());
    // Riavvia goes back to the start of the current seed, whereas Semina also replaces the seed.
    // After seeding 8 and then 7 again, the sequence of 7 starts from its first value.
    g.Riavvia();
    for (uint64_t v : first)
        EXPECT_EQ(g.Prossimo(), v);
    g.Semina(8);
    EXPECT_EQ(g.Seme(), 8u);
    EXPECT_NE(g.Prossimo(), first[0]);
    g.Semina(7);
    EXPECT_EQ(g.Prossimo(), first[0]);
}

TEST(RunRandomTest, DrawsStayInRange)
{
    GeneratoreCasuale g(3);
    // The ranges run from a single possible value to the largest int64_t. The last one would show
    // an overflow in the scaling as a negative or too large result.
    for (int64_t n : {int64_t{1}, int64_t{2}, int64_t{3}, int64_t{30}, int64_t{100000000},
                      std::numeric_limits<int64_t>::max()}) {
        SCOPED_TRACE(n);
        std::set<int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const int64_t v = g.Intero(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            seen.insert(v);
        }
        // With 2000 draws over at most 30 values a missing one is practically impossible, and the
        // fixed seed makes the outcome the same in each run. For the larger ranges full coverage
        // cannot be expected.
        if (n <= 30) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), n); // every value turns up
        }
    }
    // No range: 0, and nothing is drawn.
    GeneratoreCasuale a(5), b(5);
    EXPECT_EQ(a.Intero(0), 0);
    EXPECT_EQ(a.Intero(-4), 0);
    EXPECT_EQ(a.Prossimo(), b.Prossimo());
    for (int i = 0; i < 2000; ++i) {
        const double r = g.Reale();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

} // namespace
} // namespace bralvo
