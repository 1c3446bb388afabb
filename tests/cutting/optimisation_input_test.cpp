// Tests of the optimiser's input: the lists built from the stock and order
// tables in both modes (rotated twins, production tolerance, trims, size
// corrections, priorities, unlimited and roll stock), the row identifiers,
// the records that cannot be cut, the checks with their messages and
// scripted answers, the split of pieces too large for their stock, and the
// stock tricks undone after a run.
#include "cutting/optimisation_input.h"

#include "input_tables.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"

#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QFile>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace bralvo {
namespace {

using test::InputTables;
using test::ScriptedDialogs;

// Added once to a size when a row becomes a record, so a 600 x 400 piece is recorded as 605 x 405.
// Expected sizes in the tests below already include it.
constexpr int64_t K = 5; // kerf of every test

// A record as the tests compare it: sizes (kerf included), row id, quantity,
// twin role.
using Rec = std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t>;

// Copies the list in its own order, so comparing two results also checks how the records are
// sorted. The key, the material id and the twin links are left out; tests that care about those
// read the nodes directly.
std::vector<Rec> records(const rListaPiano& lista)
{
    std::vector<Rec> out;
    for (const rNodoPiano& r : lista)
        out.emplace_back(r.Larg, r.Altz, r.idRiga, r.Quantita, r.RuoloGemello);
    return out;
}

// The code under test reads and writes program globals as well as its arguments, so the fixture
// puts those globals in a known state before a test. Tests then change a few parameters, fill an
// InputTables and build into the shared lists. Whatever a test sets in the globals must be undone
// by SetUp, by TearDown or by the test itself.
class OptimisationInput : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the guard already exists when mode()
    // changes the globals. Rectangular mode is the starting point; a test of bars calls mode(true)
    // before it makes its tables.
    OptimisationInput() { mode(false); }
    // Also called by hand inside the loops over cases, to wipe what the previous case left in the
    // parameters, the maxima, the totals and the lists. It does not reset the mode or the scripted
    // dialogs, so a loop that changes the mode must set it for each case.
    void SetUp() override
    {
        Parametri = rParametriProgramma{};
        Parametri.Spessore = K;
        Parametri.OrdinamentoCasualePezzi = false;
        Parametri.UtilizzoCasualePannelli = false;
        ImpostaPrecisione(0);
        SeparatoreMigliaia = 2;
        // Far above the sizes used in the tests, so the machine maxima play no part unless a case
        // lowers them.
        MaxLarghezzaEffettiva = MaxAltezzaEffettiva = 100000000;
        // With 0 the stock priorities have no effect on the order of the stock; the tests that
        // need priorities set 1 or 2.
        AlgoritmoCorrente = 0;
        LunghezzaTotalePezzi = QuantitaTotalePezzi = 0;
        RigheRotolo.clear();
        // The second argument true empties the description lists too. A later build without
        // descriptions would otherwise leave the old ones in place.
        LiberaListePiano(liste, true);
    }
    // Runs before the members are destroyed, so the guard is still alive here. The limits callback
    // is emptied so that a lambda set by one test is not called in the next.
    void TearDown() override
    {
        MaxLarghezzaEffettiva = MaxAltezzaEffettiva = 100000000;
        AlgoritmoCorrente = 0;
        RigheRotolo.clear();
        LimitiRestoMateriale = {};
    }
    // Mode, layout and item words; the tables must be made after this.
    static void mode(bool linear)
    {
        ImpostaModoBarre(linear);
        ImpostaColonneGriglie();
        NomiArticolo();
    }

    // Pieces must come before stock: PreparaPezzi works out LunghezzaTotalePezzi, and a roll of
    // length 0 takes that total as its length. The two calls share the material filter and the
    // description flag so that the lists match.
    void build(const InputTables& t, const FiltroMateriale& mat = TuttiIMateriali, bool descr = true)
    {
        PreparaPezzi(t.commessa, mat, descr, liste);
        PreparaPannelli(t.pannelli, mat, descr, liste);
    }

    // Declared first, hence constructed first and destroyed last, after the home, the dialogs and
    // the lists.
    test::ProgramStateGuard guard;
    test::TempHome home; // the error log goes there
    // A test queues the expected message, and for a question its answer, before the call that
    // raises it. allAnswered() then shows whether a queued message was left over.
    ScriptedDialogs dialogs;
    // Shared by the builders, the checks and the assertions. Tests that build more than once empty
    // it in between.
    rListePiano liste;
};

// ---- The lists ----

TEST_F(OptimisationInput, RotatedTwins)
{
    // The twin is the same piece turned: sizes exchanged, row id negated, same
    // quantity, and the two records point at each other.
    struct Case {
        // Sizes and flags are the cell texts as a user would type them; linear mode leaves the
        // second size empty. The colour text is expected back as the number in Codice, with an
        // empty text reading as 0.
        const char* name;
        bool linear;
        QString size1, size2, rot, colour;
        bool twin;
    };
    // A twin needs both a yes, in either case of letters, and two different sizes. The 500 x 500
    // piece has none although it may turn, because turning it gives the same record; a bar has
    // none because linear mode has no second size to exchange. A grain or colour mark neither
    // gives nor removes a twin.
    const Case cases[] = {
        {"rotation allowed", false, "600", "400", "S", "", true},
        {"yes in lower case", false, "600", "400", "si", "", true},
        {"square piece", false, "500", "500", "S", "", false},
        {"rotation refused", false, "600", "400", "N", "", false},
        {"no rotation text", false, "600", "400", "", "", false},
        {"text that is no yes", false, "600", "400", "x", "", false},
        {"grain mark, rotation allowed", false, "600", "400", "S", "16", true},
        {"colour mark, rotation refused", false, "600", "400", "N", "3", false},
        {"linear mode", true, "600", "", "S", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode comes first because the tables take their layout from it, and SetUp leaves it
        // as it is.
        mode(c.linear);
        SetUp();
        InputTables t;
        t.order({"7", "Anta", "MDF", "2", c.size1, c.size2, c.rot, "", c.colour});
        PreparaPezzi(t.commessa, TuttiIMateriali, true, liste);
        const rListaPiano& p = liste.ListaDaProdurre;
        // An assertion rather than an expectation, since the lines below read the head node and
        // the twin links and would make no sense with another count.
        ASSERT_EQ(p.Conta(), c.twin ? 2 : 1);
        if (!c.twin) {
            EXPECT_EQ(p[p.Testa()].RuoloGemello, SenzaGemello);
            continue;
        }
        // Both records are visited, so checking one size against the other record's opposite size
        // proves the exchange in both directions. Both carry the full quantity 2: the twins are
        // two ways to cut the same pieces, and the quantity is not shared out between them.
        for (const rNodoPiano& r : p) {
            ASSERT_NE(r.Gemello, NessunNodo);
            const rNodoPiano& other = p[r.Gemello];
            EXPECT_EQ(r.Larg, other.Altz);
            EXPECT_EQ(r.idRiga, -other.idRiga);
            EXPECT_EQ(r.Quantita, 2);
            EXPECT_EQ(r.Codice, c.colour.toLongLong());
        }
        // Role 1 marks the record as typed: 600 + 5 by 400 + 5, with the positive row id 7. Its
        // partner has the role GemelloRuotato, and following the link twice leads back to row 7.
        const auto first = std::find_if(p.begin(), p.end(), [](const rNodoPiano& r) { return r.RuoloGemello == 1; });
        ASSERT_NE(first, p.end());
        EXPECT_EQ(std::tie(first->Larg, first->Altz, first->idRiga), std::make_tuple(605, 405, 7));
        EXPECT_EQ(p[first->Gemello].RuoloGemello, GemelloRuotato);
        EXPECT_EQ(p[p[first->Gemello].Gemello].idRiga, 7);
    }
}

// 5 pieces raised by 10 percent make 5.5, which becomes 6 whole pieces. The record and both totals
// use 6, while the description keeps the ordered 5 in nPez3i and puts 6 in nPez4t. The total
// length is 6 times the size with kerf, 3630.
TEST_F(OptimisationInput, ProductionToleranceRaisesTheQuantityButNotTheDescription)
{
    Parametri.GestioneTolleranza = true;
    Parametri.TolleranzaPercento = 10;
    InputTables t;
    t.order({"1", "Anta", "MDF", "5", "600", "400"});
    PreparaPezzi(t.commessa, TuttiIMateriali, true, liste);
    EXPECT_EQ(records(liste.ListaDaProdurre), (std::vector<Rec>{{605, 405, 1, 6, 0}}));
    ASSERT_EQ(liste.ListaDescrPezzi.size(), 1u);
    EXPECT_EQ(liste.ListaDescrPezzi.front().nPez3i, 5);
    EXPECT_EQ(liste.ListaDescrPezzi.front().nPez4t, 6);
    EXPECT_EQ(QuantitaTotalePezzi, 6);
    EXPECT_EQ(LunghezzaTotalePezzi, 6 * 605);
}

// Small tables that mix good rows with rows to be skipped, worked through by hand. A stock size
// loses both its trims and gains one kerf: 2800 - 20 + 5 = 2785 and 2070 - 10 + 5 = 2065. A piece
// gains the correction and the kerf: 600 + 2 + 5 = 607, with the second size just 400 + 5.
TEST_F(OptimisationInput, ListsOfSmallTablesInRectangularMode)
{
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 10;
    Parametri.MargineSopraPannelli = Parametri.MargineSottoPannelli = 5;
    Parametri.MargineLarghezzaPezzi = 1; // a correction of 2 on the first size
    InputTables t;
    t.stock({"1", "Truciolare", "mdf", "3", "2800", "2070", "", "scaffale"});
    // An asterisk in front of the code makes the row inactive, so it gives no record although its
    // quantity is 4.
    t.stock({"*2", "Spento", "MDF", "4", "2800", "2070"});
    // An active row of quantity 0 gives no record either, as long as the needed-stock calculation
    // is off.
    t.stock({"3", "Vuoto", "MDF", "0", "2800", "2070"});
    t.stock({"4", "Vetro", "ABS", "1", "1000", "1000"});
    t.order({"1", "Anta", "MDF", "2", "600", "400", "", "nota", "3"});
    t.order({"2", "Spento", "MDF", "2", "600", "400"}, 3);
    // Cells are addressed column first, then row. The order was placed in row 3 on purpose,
    // leaving a blank row above it, and is now switched off by the asterisk in its code.
    t.commessa.setCell(0, 3, "*2");
    t.order({"4", "Fianco", "ABS", "1", "300", "200"});
    // A size of 0 drops the row silently. A negative size behaves differently: it leaves a record
    // with key -1, which the later check asks about.
    t.order({"5", "Senza misura", "MDF", "1", "0", "200"});
    build(t);

    EXPECT_EQ(records(liste.ListaDaProdurre),
              (std::vector<Rec>{{607, 405, 1, 2, 0}, {307, 205, 4, 1, 0}}));
    // The stock starts with the smaller item while the pieces above start with the larger one, so
    // the two lists are sorted in opposite ways here.
    EXPECT_EQ(records(liste.ListaRimanenti), (std::vector<Rec>{{985, 995, 4, 1, 0}, {2785, 2065, 1, 3, 0}}));
    // A build with descriptions also fills the list of available stock, which at this point equals
    // the stock still to be cut.
    EXPECT_EQ(records(liste.ListaDisponibili), records(liste.ListaRimanenti));
    EXPECT_EQ(liste.ListaDaProdurre[liste.ListaDaProdurre.Testa()].Codice, 3);
    // The name table knows the material in capitals although the stock row says "mdf". The last
    // stock record is row 1, so its material id must be that of "MDF".
    const int64_t mdf = CercaIdNome(liste.TabellaNomi, "MDF");
    EXPECT_EQ(liste.ListaRimanenti[liste.ListaRimanenti.Coda()].idMat, mdf);

    // The description keeps the texts as typed, "mdf" included, but its sizes are those of the
    // record, with trims taken off and kerf added.
    const rProdIniz* pan = CercaProdIniz(liste.ListaDescrPannelli, 1);
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(std::make_tuple(pan->sRif3, pan->sMat, pan->sNote, pan->Larg, pan->Altz, pan->nPez3i, pan->nPez4t),
              std::make_tuple(QString("Truciolare"), QString("mdf"), QString("scaffale"), 2785, 2065, 3, 3));
    const rProdIniz* pez = CercaProdIniz(liste.ListaDescrPezzi, 1);
    ASSERT_NE(pez, nullptr);
    EXPECT_EQ(std::make_tuple(pez->sRif3, pez->sNote, pez->Larg, pez->Altz), std::make_tuple(QString("Anta"), QString("nota"), 607, 405));

    // One material, without descriptions: only the pieces and the stock to cut.
    LiberaListePiano(liste, true);
    build(t, QString("ABS"), false);
    EXPECT_EQ(records(liste.ListaDaProdurre), (std::vector<Rec>{{307, 205, 4, 1, 0}}));
    EXPECT_EQ(records(liste.ListaRimanenti), (std::vector<Rec>{{985, 995, 4, 1, 0}}));
    EXPECT_TRUE(liste.ListaDisponibili.Vuota());
    EXPECT_TRUE(liste.ListaDescrPezzi.empty());
    EXPECT_TRUE(liste.ListaDescrPannelli.empty());
}

// Linear mode with a trim on the first size and another on the second. The second must leave no
// trace in the height of the records.
TEST_F(OptimisationInput, ListsOfSmallTablesInLinearMode)
{
    mode(true);
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 10;
    Parametri.MargineSopraPannelli = 50; // no second-size trim in linear mode
    InputTables t;
    t.stock({"1", "Barra", "ALU", "4", "6000"});
    t.order({"1", "Telaio", "ALU", "3", "1500"});
    build(t);
    // Bars and pieces are one metre high.
    EXPECT_EQ(records(liste.ListaDaProdurre), (std::vector<Rec>{{1505, 1005, 1, 3, 0}}));
    // 6000 - 20 + 5 = 5985 for the length, and 1000 + 5 for the height: the trim of 50 is ignored.
    EXPECT_EQ(records(liste.ListaRimanenti), (std::vector<Rec>{{5985, 1005, 1, 4, 0}}));
    EXPECT_EQ(LunghezzaTotalePezzi, 3 * 1505);
}

// When the program works out how much stock is needed, ordinary stock gets 100000 added to its
// quantity so that it cannot run out during a run, and RipristinaQuantitaPannelli takes it off
// again. Rows marked {R} keep their real quantity both ways.
TEST_F(OptimisationInput, NeededStockCalculationMakesStockUnlimitedButRemnants)
{
    Parametri.CalcoloPannelliOccorrenti = true;
    InputTables t;
    t.stock({"1", "Resto {R}", "MDF", "2", "1000", "1000"});
    t.stock({"2", "Intero", "MDF", "3", "2800", "2070"});
    t.order({"1", "Anta", "MDF", "1", "600", "400"});
    build(t);
    // The description keeps the true quantity 3, so texts and counts for the user do not show the
    // raised one.
    EXPECT_EQ(CercaProdIniz(liste.ListaDescrPannelli, 2)->nPez4t, 3);
    // Keyed by row id, so the comparison does not depend on the order of the stock list.
    std::map<int64_t, int64_t> qta;
    for (rNodoPiano& r : liste.ListaRimanenti)
        qta[r.idRiga] = r.Quantita;
    EXPECT_EQ(qta, (std::map<int64_t, int64_t>{{1, 2}, {2, 100003}}));

    // After the run: 1 item of row 2 used leaves 2; 4 used of 3 leaves -1.
    for (rNodoPiano& r : liste.ListaRimanenti)
        if (r.idRiga == 2)
            r.Quantita -= 1;
    // Stands for a row that had 3 items and used 4: 100003 - 4 = 99999. A quantity just below
    // 100000 must still be treated as raised, giving -1, while the 2 of the remnant row stays as
    // it is.
    const Nodo more = CreaNodo(liste.ListaRimanenti, ChiavePannelli, 500, 500, 9, 99999, 0, 0, 0, 1, 0, 0, 0);
    RipristinaQuantitaPannelli(liste);
    for (rNodoPiano& r : liste.ListaRimanenti)
        qta[r.idRiga] = r.Quantita;
    EXPECT_EQ(qta, (std::map<int64_t, int64_t>{{1, 2}, {2, 2}, {9, -1}}));
    (void)more;
}

// Row 2 is larger and has priority 4, row 1 is smaller and has none, so the two ways of sorting
// give opposite orders and cannot be confused.
TEST_F(OptimisationInput, PrioritiesOrderTheStockOnlyForTheElaborataPlacement)
{
    InputTables t;
    t.stock({"1", "Piccolo", "MDF", "1", "1000", "1000"});
    t.stock({"2", "Grande", "MDF", "1", "2800", "2070", "4"});
    t.order({"1", "Anta", "MDF", "1", "600", "400"});
    // Reads the list at the moment of the call, so the same helper serves after each rebuild.
    const auto rows = [&] {
        std::vector<int64_t> out;
        for (const rNodoPiano& r : liste.ListaRimanenti)
            out.push_back(r.idRiga);
        return out;
    };
    build(t); // Standard: the smaller, more compact item first
    EXPECT_EQ(rows(), (std::vector<int64_t>{1, 2}));
    // Both of these placements sort by priority, which brings row 2 to the head. The lists are
    // emptied first so that the records of the previous build do not mix with the new ones.
    for (int64_t algoritmo : {1, 2}) {
        AlgoritmoCorrente = algoritmo;
        LiberaListePiano(liste, true);
        build(t);
        EXPECT_EQ(rows(), (std::vector<int64_t>{2, 1}));
        EXPECT_EQ(liste.ListaRimanenti[liste.ListaRimanenti.Testa()].Chiave, 25000000);
    }
}

// A loop's rebuilds take the records each row makes from what they worked
// out before while nothing they depend on changed: round after round, with
// the tolerance, the kerf, the placement's use of priorities, the needed
// stock calculation and the material changed one at a time, the lists, the
// totals and the name table are those the two builders make of the rows.
TEST_F(OptimisationInput, RebuildsOfALoopFollowWhatTheRowsDependOn)
{
    InputTables t;
    t.stock({"1", "Piccolo", "MDF", "1", "1000", "1000", "2"});
    t.stock({"2", "Grande", "MDF", "1", "2800", "2070", "4"});
    t.stock({"3", "Truciolare", "TRU", "2", "2800", "2070"});
    t.stock({"4", "Da ordinare", "MDF", "0", "2000", "1000"}); // stock only when the needed stock is worked out
    t.order({"1", "Anta", "MDF", "3", "600", "400", "S"});
    t.order({"2", "Fianco", "TRU", "7", "720", "560"});
    t.order({"3", "Ripiano", "MDF", "5", "500", "500", "S"});
    t.order({"4", "Cielo", "TRU", "1", "2", "900"}); // no net size once the kerf is 5
    // The rows are read once and shared by the plain builders and by the preparation object. The
    // tables must not change after this, or both would work from old rows.
    const rRigheTabella pezzi = RighePezzi(t.commessa), pannelli = RighePannelli(t.pannelli);
    // Made once, outside the loop, because what it keeps from one round to the next is what the
    // test is about. A new object in each round would have nothing to reuse.
    rPreparazioneListe preparazione(pezzi, pannelli);
    // The reference lists, filled by the two plain builders under the same parameters as the lists
    // under test.
    rListePiano attese;
    // The settings of one round. Those left out fall back to the defaults, so a short entry also
    // undoes what earlier rounds switched on.
    struct Round {
        const char* name;
        FiltroMateriale material;
        bool tolerance = false;
        int64_t kerf = K;
        int64_t algorithm = 0;
        bool needed = false;
    };
    // From the first round to "TRU" one setting changes at a time, except that the second round
    // repeats the first unchanged; a stale record thus shows up under the name of the setting that
    // was missed. The last two return to the defaults, so the 2 x 900 piece meets kerf 5 after
    // being worked out with kerf 1.
    const Round rounds[] = {
        {"MDF", QStringLiteral("MDF")},
        {"MDF again", QStringLiteral("MDF")},
        {"a tolerance", QStringLiteral("MDF"), true},
        {"a thinner kerf", QStringLiteral("MDF"), true, 1},
        {"by priorities", QStringLiteral("MDF"), true, 1, 1},
        {"needed stock", QStringLiteral("MDF"), true, 1, 1, true},
        {"TRU", QStringLiteral("TRU"), true, 1, 1, true},
        {"every material", TuttiIMateriali},
        {"TRU at last", QStringLiteral("TRU")},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        // The parameters are set before either way of building, so that both see the same ones.
        Parametri.GestioneTolleranza = r.tolerance;
        Parametri.TolleranzaPercento = 10;
        Parametri.Spessore = r.kerf;
        AlgoritmoCorrente = r.algorithm;
        Parametri.CalcoloPannelliOccorrenti = r.needed;
        LiberaListePiano(attese, false);
        PreparaPezzi(t.commessa, pezzi, r.material, false, attese);
        PreparaPannelli(t.pannelli, pannelli, r.material, false, attese);
        // The totals are globals that the next build overwrites, so the expected values must be
        // saved between the two builds.
        const int64_t quantita = QuantitaTotalePezzi, lunghezza = LunghezzaTotalePezzi;
        LiberaListePiano(liste, false);
        preparazione.Prepara(r.material, false, liste);
        EXPECT_EQ(records(liste.ListaDaProdurre), records(attese.ListaDaProdurre));
        EXPECT_EQ(records(liste.ListaRimanenti), records(attese.ListaRimanenti));
        // records() leaves out the key and the material id, so both lists are walked in step to
        // compare them. The walk stops at the end of the shorter list; a difference in length has
        // already been reported by the comparison above.
        for (Nodo n = liste.ListaRimanenti.Testa(), a = attese.ListaRimanenti.Testa(); n != NessunNodo && a != NessunNodo;
             n = liste.ListaRimanenti.Successivo(n), a = attese.ListaRimanenti.Successivo(a)) {
            EXPECT_EQ(liste.ListaRimanenti[n].Chiave, attese.ListaRimanenti[a].Chiave);
            EXPECT_EQ(liste.ListaRimanenti[n].idMat, attese.ListaRimanenti[a].idMat);
        }
        EXPECT_EQ(QuantitaTotalePezzi, quantita);
        EXPECT_EQ(LunghezzaTotalePezzi, lunghezza);
        // Ids are compared by name, because the same number in both lists is of use only if both
        // name tables mean the same material by it.
        for (const QString& m : {QStringLiteral("MDF"), QStringLiteral("TRU")})
            EXPECT_EQ(CercaIdNome(liste.TabellaNomi, m), CercaIdNome(attese.TabellaNomi, m));
    }
    // Guards against a test that passes by comparing empty lists: after the last round the 7
    // pieces of row 2 must be there.
    EXPECT_FALSE(liste.ListaDaProdurre.Vuota());
}

// The limits come from a callback that gets the stock record and its material name and returns a
// text. The two numbers before the first bar, 300 and 200, end up in the description as rmLarg and
// rmAltz.
TEST_F(OptimisationInput, RemnantLimitsComeFromTheMaterialsTable)
{
    LimitiRestoPerRiga = true;
    LimitiRestoMateriale = [](const rNodoPiano& p, const QString& mat) {
        // Answers for this one row and material, so the sizes checked at the end can come only
        // from a call with the right record and name.
        return mat == "MDF" && p.idRiga == 1 ? QString("300 200|altro|") : QString();
    };
    InputTables t;
    t.stock({"1", "Truciolare", "MDF", "1", "2800", "2070"});
    t.order({"1", "Anta", "MDF", "1", "600", "400"});
    build(t);
    // Switched off here because neither SetUp nor TearDown resets this flag.
    LimitiRestoPerRiga = false;
    const rProdIniz* pan = CercaProdIniz(liste.ListaDescrPannelli, 1);
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(std::make_pair(pan->rmLarg, pan->rmAltz), std::make_pair(int64_t(300), int64_t(200)));
}

// "abc" as a size and "zz" as a quantity both read as 0, so rows 1 and 2 are dropped and row 3
// alone is left, as 305 x 205. One error is queued for the two bad cells.
TEST_F(OptimisationInput, UnreadableNumbersReadAsZeroAndAreReportedOnce)
{
    InputTables t;
    t.stock({"1", "Truciolare", "MDF", "1", "2800", "2070"});
    t.order({"1", "Anta", "MDF", "1", "abc", "400"});
    t.order({"2", "Fianco", "MDF", "zz", "600", "400"});
    t.order({"3", "Ripiano", "MDF", "1", "300", "200"});
    dialogs.expectError("Dati numerici errati");
    PreparaPezzi(t.commessa, TuttiIMateriali, true, liste);
    EXPECT_EQ(records(liste.ListaDaProdurre), (std::vector<Rec>{{305, 205, 3, 1, 0}}));
}

// ---- Row identifiers ----

TEST_F(OptimisationInput, DuplicateBlankAndTextCodesGiveDistinctRowIds)
{
    InputTables t;
    // One text for each way a code can fail to give a usable number: a repeat, a blank, letters
    // before the digits, an inactive row, zero, and twenty digits, which do not fit in 64 bits.
    // "x7" still gives 7, and the overlong code does not count as the largest one, or fresh
    // numbers could not start at 13.
    const QString codes[] = {"3", "3", "", "x7", "*3", "0", "12", "99999999999999999999"};
    for (const QString& code : codes)
        t.order({code, "Anta", "MDF", "1", "600", "400"});
    // The result is indexed by table row. Entry 0 belongs to the header, which is why the
    // comparison starts one further on.
    const std::vector<int64_t> ids = IdRigheTabella(t.commessa);
    // Row 5 is inactive; fresh numbers start above the largest code, 12.
    EXPECT_EQ(std::vector<int64_t>(ids.begin() + 1, ids.begin() + 9),
              (std::vector<int64_t>{3, 13, 14, 7, 0, 15, 12, 16}));

    PreparaPezzi(t.commessa, TuttiIMateriali, true, liste);
    // Zero is the mark of an inactive row, so no record may carry it, and a repeated id would make
    // two rows indistinguishable in the plan. No row here allows rotation, so no negated ids
    // appear.
    std::set<int64_t> seen;
    for (const rNodoPiano& r : liste.ListaDaProdurre) {
        EXPECT_NE(r.idRiga, 0);
        EXPECT_TRUE(seen.insert(r.idRiga).second) << r.idRiga;
    }
    // Eight rows less the inactive one.
    EXPECT_EQ(seen.size(), 7u);
}

// The largest code typed is 2, so the blanks are numbered from 3 upward, in row order. Had row 1
// simply been given 1, it would have clashed with the second row.
TEST_F(OptimisationInput, BlankCodesAreNumberedWithoutTakingAnotherRowsCode)
{
    InputTables t(6);
    t.order({"", "A", "MDF", "1", "600", "400"});
    t.order({"1", "B", "MDF", "1", "600", "400"});
    t.order({"", "C", "MDF", "1", "600", "400"});
    t.order({"2", "D", "MDF", "1", "600", "400"});
    NumeraCodiciVuoti(t.commessa);
    QStringList codes;
    // Starts at 1 to pass over the header. The expected list has six codes because rows 5 and 6,
    // which are wholly empty, are numbered too.
    for (int r = 1; r < t.commessa.rowCount(); ++r)
        codes << t.commessa.cell(0, r);
    EXPECT_EQ(codes, (QStringList{"3", "1", "4", "2", "5", "6"}));
}

// Rows with gaps between them are pulled together at the top, in their old order. B has a lone
// asterisk as its code, and after the numbering it must still be inactive.
TEST_F(OptimisationInput, CompactionMovesRowsUpAndNumbersThem)
{
    InputTables t(5);
    t.stock({"", "A", "MDF", "1", "2800", "2070"}, 2);
    t.stock({"*", "B", "MDF", "1", "2800", "2070"}, 4);
    t.order({"", "C", "MDF", "1", "600", "400"}, 3);
    CompattaENumeraTabelle(t.pannelli, t.commessa);
    EXPECT_EQ(t.pannelli.cell(1, 1), "A");
    EXPECT_EQ(t.pannelli.cell(1, 2), "B");
    EXPECT_EQ(t.commessa.cell(1, 1), "C");
    EXPECT_FALSE(RigaEsclusa(t.pannelli.cell(0, 1)));
    EXPECT_TRUE(RigaEsclusa(t.pannelli.cell(0, 2)));
    const std::vector<int64_t> ids = IdRigheTabella(t.commessa);
    EXPECT_EQ(ids[1], 1);
}

// ---- Records that cannot be cut ----

TEST_F(OptimisationInput, RecordsWithoutNetSizeAreGivenUpAfterAQuestion)
{
    // Stock 20 wide with trims of 10 on each side has no usable width; a
    // piece of negative quantity cannot be produced.
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 10;
    InputTables t;
    t.stock({"1", "Striscia", "MDF", "1", "20", "2070"});
    t.stock({"2", "Truciolare", "MDF", "1", "2800", "2070"});
    t.order({"1", "Anta", "MDF", "2", "-5", "400"});
    t.order({"2", "Fianco", "MDF", "1", "600", "400", "S"});

    // Answer 1 goes on and 2 stops. The stock question comes first, and a refusal there ends the
    // check, so the piece question is not asked and its answer is a mere 0.
    for (const auto& [stockAnswer, pieceAnswer, ok] : {std::tuple{2, 0, false}, {1, 2, false}, {1, 1, true}}) {
        LiberaListePiano(liste, true);
        build(t);
        // Given-up records come last with key -1; the good ones are untouched.
        const rListaPiano& pan = liste.ListaRimanenti;
        EXPECT_EQ(pan[pan.Coda()].Chiave, -1);
        EXPECT_EQ(pan[pan.Coda()].idRiga, 1);
        EXPECT_EQ(pan[pan.Testa()].idRiga, 2);
        const rListaPiano& pez = liste.ListaDaProdurre;
        EXPECT_EQ(pez[pez.Coda()].Chiave, -1);
        EXPECT_EQ(pez[pez.Coda()].RuoloGemello, SenzaGemello);
        // The two pieces of the given-up row are not counted, and neither is the turned twin of
        // row 2, so the total is that row's single piece.
        EXPECT_EQ(QuantitaTotalePezzi, 1);

        dialogs.expectQuestion("Attenzione. Vi è un Pannello con quantità nulla. Continuo", stockAnswer);
        if (stockAnswer == 1)
            dialogs.expectQuestion("Attenzione. Vi è un pezzo della commessa con quantità nulla. Continuo",
                                   pieceAnswer);
        EXPECT_EQ(ControllaDatiOttimizzazione(liste), ok);
        EXPECT_TRUE(dialogs.allAnswered());
    }
    // The placement never picks them.
    LiberaListePiano(liste, true);
    // With row 2 inactive, the given-up piece is the sole record left. The list is not empty, yet
    // there must be no first piece to produce.
    t.commessa.setCell(0, 2, "*2");
    build(t);
    EXPECT_EQ(PrimoPezzoDaProdurre(liste), NessunNodo);
}

// ---- The check of the lists ----

TEST_F(OptimisationInput, ValidationOfTheListsWithItsMessages)
{
    // The steps are functions, not data, so that they run inside the loop after SetUp. A maximum
    // or parameter changed by fill would be wiped if it were set any earlier.
    struct Case {
        const char* name;
        std::function<void(InputTables&)> fill;
        std::function<void(ScriptedDialogs&)> expect;
        bool ok;
    };
    // Its 900 is low enough for a piece 1200 high to exceed it, and its area holds about ten
    // pieces of 600 x 400.
    const auto stock = [](InputTables& t) { t.stock({"1", "Truciolare", "MDF", "1", "2800", "900"}); };
    const Case cases[] = {
        {"no pieces", stock,
         [](ScriptedDialogs& d) { d.expectError("Non esistono pezzi da produrre"); }, false},
        {"no stock",
         [](InputTables& t) { t.order({"1", "Anta", "MDF", "1", "600", "400"}); },
         [](ScriptedDialogs& d) { d.expectError("Non esistono Pannelli da utilizzare per la produzione"); }, false},
        {"no stock within the machine maxima",
         [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "1", "600", "400"});
             // The maxima are compared with sizes that include the kerf. 805 is below both sizes
             // of the stock record, 2805 and 905, but above those of the piece, 605 and 405, so
             // the stock alone is at fault.
             MaxLarghezzaEffettiva = MaxAltezzaEffettiva = 800 + K;
         },
         [](ScriptedDialogs& d) {
             d.expectError("Non esistono Pannelli compatibili con la max larghezza/altezza del taglio");
         },
         false},
        {"piece beyond the maximum height",
         [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "1", "600", "1200"});
             // The piece is recorded as 1205 high against a limit of 1005. It may not turn, so it
             // cannot be cut.
             MaxAltezzaEffettiva = 1000 + K;
         },
         [](ScriptedDialogs& d) {
             d.expectError("Si vogliono produrre pezzi incompatibili con la max altezza del taglio");
         },
         false},
        {"piece beyond the maximum height that may turn",
         [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "1", "600", "1200", "S"});
             // The same piece and limit as before, but turned it is 605 high and 1205 wide. The
             // width has no lowered limit here, so the check passes without a message.
             MaxAltezzaEffettiva = 1000 + K;
         },
         [](ScriptedDialogs&) {}, true},
        {"piece beyond both maxima even turned",
         [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "1", "1100", "1200", "S"});
             // 1105 and 1205 both exceed 1005, so turning does not help. The message names the
             // height although the width is too large as well.
             MaxAltezzaEffettiva = MaxLarghezzaEffettiva = 1000 + K;
         },
         [](ScriptedDialogs& d) {
             d.expectError("Si vogliono produrre pezzi incompatibili con la max altezza del taglio");
         },
         false},
        {"piece beyond the maximum width",
         [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "1", "1200", "600"});
             // The height keeps its large limit, so it is the width of 1205 against 1005 that
             // gives the other message.
             MaxLarghezzaEffettiva = 1000 + K;
         },
         [](ScriptedDialogs& d) {
             d.expectError("Si vogliono produrre pezzi incompatibili con la max larghezza del taglio");
         },
         false},
        {"stock too small, the user stops",
         [&](InputTables& t) {
             stock(t);
             // Twenty pieces of 600 x 400 need an area of 4,800,000, and the one sheet of 2800 x
             // 900 has 2,520,000.
             t.order({"1", "Anta", "MDF", "20", "600", "400"});
         },
         [](ScriptedDialogs& d) {
             d.expectQuestion("i Pannelli a disposizione non sono sufficienti per evadere la commessa. Continuo", 2);
         },
         false},
        {"stock too small, the user goes on",
         [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "20", "600", "400"});
         },
         [](ScriptedDialogs& d) {
             d.expectQuestion("i Pannelli a disposizione non sono sufficienti per evadere la commessa. Continuo", 1);
         },
         true},
        {"stock too small with the needed-stock calculation",
         [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "20", "600", "400"});
             // The quantity of the stock is raised for this calculation, so the same twenty pieces
             // raise no question.
             Parametri.CalcoloPannelliOccorrenti = true;
         },
         [](ScriptedDialogs&) {}, true},
    };
    // The expected dialogs are queued after the build and before the check, so the build itself
    // must raise none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        InputTables t;
        c.fill(t);
        build(t);
        c.expect(dialogs);
        EXPECT_EQ(ControllaDatiOttimizzazione(liste), c.ok);
        EXPECT_TRUE(dialogs.allAnswered());
    }
}

// ---- The availability check and the split ----

TEST_F(OptimisationInput, AvailabilityCheckErrors)
{
    struct Case {
        const char* name;
        std::function<void(InputTables&)> fill;
        QString error; // empty: the check passes
    };
    const auto stock = [](InputTables& t) { t.stock({"1", "Truciolare", "mdf", "1", "2800", "2070"}); };
    const Case cases[] = {
        {"every piece fits", [&](InputTables& t) {
             stock(t);
             // Exactly as large as the sheet, which must still fit. The material is spelled
             // differently in the two tables, so this also checks that case is ignored.
             t.order({"1", "Anta", "Mdf", "1", "2800", "2070"});
         }, ""},
        {"a row without material, even after good rows", [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "1", "600", "400"});
             // A single blank counts as no material. The good row above it shows that the check
             // goes through all the rows and reports the right number.
             t.order({"2", "Fianco", " ", "1", "600", "400"});
         }, "Il pezzo della commessa alla riga 2 non ha il codice materiale."},
        {"a material without stock", [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "1", "600", "400"});
             t.order({"2", "Fianco", "ABS", "1", "600", "400"});
         }, "Non esiste un Pannello con lo stesso codice Materiale del pezzo contenuto nella riga 2 della commessa."},
        {"stock of the material only on inactive rows", [&](InputTables& t) {
             t.stock({"*1", "Truciolare", "MDF", "1", "2800", "2070"});
             t.order({"1", "Anta", "MDF", "1", "600", "400"});
         }, "Non esiste un Pannello con lo stesso codice Materiale del pezzo contenuto nella riga 1 della commessa."},
        {"a piece too large", [&](InputTables& t) {
             stock(t);
             // The sheet is 2070 high, so 2500 does not fit; the next case allows rotation, and
             // 2500 x 2000 then does.
             t.order({"1", "Anta", "MDF", "1", "2000", "2500"});
         }, "Non esiste un Pannello di grandezza sufficiente a produrre il pezzo a riga 1 della commessa."},
        {"a piece that fits turned", [&](InputTables& t) {
             stock(t);
             t.order({"1", "Anta", "MDF", "1", "2000", "2500", "S"});
         }, ""},
        {"trims make the stock too small", [&](InputTables& t) {
             stock(t);
             // One unit of trim leaves 2799 for a piece of 2800, the smallest shortage there can
             // be.
             Parametri.MargineSxPannelli = 1;
             t.order({"1", "Anta", "MDF", "1", "2800", "400"});
         }, "Non esiste un Pannello di grandezza sufficiente a produrre il pezzo a riga 1 della commessa."},
        {"a roll is as long as any order", [&](InputTables& t) {
             Parametri.CalcoloLunghezzaRotoli = true;
             // SetUp has set the total to 0 and no list is built in this test, so the case sets
             // the length by hand. The roll itself has size 0 and an empty quantity.
             LunghezzaTotalePezzi = LunghezzaRotoloCheck;
             t.stock({"1", "Rotolo", "MDF", "", "0", "2070"});
             t.order({"1", "Anta", "MDF", "1", "90000", "400"});
         }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        InputTables t;
        c.fill(t);
        if (!c.error.isEmpty())
            dialogs.expectError(c.error);
        // An empty error text means success, so the same field gives both the message and the
        // expected result.
        EXPECT_EQ(ControllaDisponibilita(t.tables), c.error.isEmpty());
        EXPECT_TRUE(dialogs.allAnswered());
    }
}

// The checks' messages put the item word of the mode between their phrases:
// in each language they read whole, whichever item it is (a panel, a bar)
// and whichever the gender of its word ("keine Platte", "Barra", "Barre"),
// as do the zero-quantity questions about an item and about a piece.
TEST_F(OptimisationInput, TheChecksMessagesReadWholeInEachLanguage)
{
    // The real dictionary is copied into the temporary home, so the texts compared are those the
    // program ships with.
    QFile dizionario(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"));
    ASSERT_TRUE(dizionario.open(QIODevice::ReadOnly));
    home.writeBytes("Altri/Dizionario.dat", dizionario.readAll());
    // The full text expected for four messages in one language and mode: piece too large, material
    // without stock, and the two questions on zero quantity.
    struct Case {
        int lingua;
        bool lineare;
        QString grandezza, materiale, nulloArticolo, nulloPezzo;
    };
    const Case cases[] = {
        {2, false, "There is no Panel large enough to produce the piece at row 1 of the job.",
         "There is no Panel with the same material code as the piece in row 2 of the job.",
         "Warning. There is a Panel with zero quantity. Continue?",
         "Warning. There is a piece of the job with zero quantity. Continue?"},
        {3, false, "No hay Tablero lo bastante grande para producir la pieza de la fila 1 del pedido.",
         "No hay Tablero con el mismo código de material que la pieza de la fila 2 del pedido.",
         "Atención. Tablero con cantidad nula. ¿Continúo?", "Atención. Pieza del pedido con cantidad nula. ¿Continúo?"},
        {3, true, "No hay Barra lo bastante grande para producir la pieza de la fila 1 del pedido.",
         "No hay Barra con el mismo código de material que la pieza de la fila 2 del pedido.",
         "Atención. Barra con cantidad nula. ¿Continúo?", "Atención. Pieza del pedido con cantidad nula. ¿Continúo?"},
        {4, false, "Il n'existe pas de Panneau de taille suffisante pour produire la pièce de la ligne 1 de la commande.",
         "Il n'existe pas de Panneau avec le même code matériau que la pièce de la ligne 2 de la commande.",
         "Attention. Panneau avec une quantité nulle. Continuer\u00a0?",
         "Attention. Pièce de la commande avec une quantité nulle. Continuer\u00a0?"},
        {4, true, "Il n'existe pas de Barre de taille suffisante pour produire la pièce de la ligne 1 de la commande.",
         "Il n'existe pas de Barre avec le même code matériau que la pièce de la ligne 2 de la commande.",
         "Attention. Barre avec une quantité nulle. Continuer\u00a0?",
         "Attention. Pièce de la commande avec une quantité nulle. Continuer\u00a0?"},
        {5, false, "Es gibt keine Platte groß genug für das Teil in Zeile 1 des Auftrags.",
         "Es gibt keine Platte mit demselben Materialcode wie das Teil in Zeile 2 des Auftrags.",
         "Achtung. Platte mit Menge null. Weiter?", "Achtung. Teil des Auftrags mit Menge null. Weiter?"},
        {5, true, "Es gibt keine Stange groß genug für das Teil in Zeile 1 des Auftrags.",
         "Es gibt keine Stange mit demselben Materialcode wie das Teil in Zeile 2 des Auftrags.",
         "Achtung. Stange mit Menge null. Weiter?", "Achtung. Teil des Auftrags mit Menge null. Weiter?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lingua) + (c.lineare ? " bars" : " panels"));
        // The order matters: the language file is written, then read, the dictionary is marked for
        // reloading, and mode() fetches the item words last. Fetched earlier, they would still be
        // in the previous language.
        home.writeBytes("Dati/Sys/Lingua.dat", QByteArray::number(c.lingua) + "\r\n");
        LeggiLingua();
        DizionarioDaRicaricare = true;
        mode(c.lineare);
        // A bar has a single size, so the rows of linear mode stop after it.
        const test::StockRow stock = c.lineare ? test::StockRow{"1", "Barra", "MDF", "1", "2000"}
                                            : test::StockRow{"1", "Truciolare", "MDF", "1", "2800", "2070"};
        // Too large in either mode: 3000 against a bar of 2000, or 2500 high against a sheet of
        // 2070 with no permission to turn.
        const test::OrderRow grande = c.lineare ? test::OrderRow{"1", "Anta", "MDF", "1", "3000"}
                                             : test::OrderRow{"1", "Anta", "MDF", "1", "2000", "2500"};
        {
            InputTables t;
            t.stock(stock);
            t.order(grande);
            dialogs.expectError(c.grandezza);
            EXPECT_FALSE(ControllaDisponibilita(t.tables));
        }
        {
            InputTables t;
            t.stock(stock);
            // A good first row, so that the fault lies in row 2 and the message must carry that
            // number.
            t.order(c.lineare ? test::OrderRow{"1", "Anta", "MDF", "1", "600"} : test::OrderRow{"1", "Anta", "MDF", "1", "600", "400"});
            t.order(c.lineare ? test::OrderRow{"2", "Fianco", "ABS", "1", "600"} : test::OrderRow{"2", "Fianco", "ABS", "1", "600", "400"});
            dialogs.expectError(c.materiale);
            EXPECT_FALSE(ControllaDisponibilita(t.tables));
        }
        {
            // A stock item and a piece of negative size: each is asked about.
            InputTables t;
            t.stock(c.lineare ? test::StockRow{"1", "Striscia", "MDF", "1", "-5"}
                              : test::StockRow{"1", "Striscia", "MDF", "1", "-5", "2070"});
            // The good stock item, like the good piece below, leaves something to cut, so the
            // check can succeed once both questions are answered with 1.
            t.stock(stock);
            t.order(c.lineare ? test::OrderRow{"1", "Anta", "MDF", "2", "-5"} : test::OrderRow{"1", "Anta", "MDF", "2", "-5", "400"});
            t.order(c.lineare ? test::OrderRow{"2", "Fianco", "MDF", "1", "600"} : test::OrderRow{"2", "Fianco", "MDF", "1", "600", "400"});
            LiberaListePiano(liste, true);
            build(t);
            dialogs.expectQuestion(c.nulloArticolo, 1);
            dialogs.expectQuestion(c.nulloPezzo, 1);
            EXPECT_TRUE(ControllaDatiOttimizzazione(liste));
        }
        EXPECT_TRUE(dialogs.allAnswered());
    }
}

TEST_F(OptimisationInput, AvailabilityCheckUpperCasesMaterialsAndGivesRollsAQuantity)
{
    Parametri.CalcoloLunghezzaRotoli = true;
    LunghezzaTotalePezzi = LunghezzaRotoloCheck;
    InputTables t;
    // Blanks around the material are removed and it is put in capitals, in the table itself. The
    // quantity is blank because a roll need not state one.
    t.stock({"1", "Rotolo", " mdf ", "", "0", "2070"});
    t.stock({"*2", "Spento", "abs", "0", "100", "100"});
    t.order({"1", "Anta", "Mdf", "1", "600", "400"});
    EXPECT_TRUE(ControllaDisponibilita(t.tables));
    EXPECT_EQ(t.pannelli.cell(2, 1), "MDF");
    EXPECT_EQ(t.commessa.cell(2, 1), "MDF");
    EXPECT_EQ(t.pannelli.cell(3, 1), "1");
    // Even an inactive row gets its 0 replaced by 1.
    EXPECT_EQ(t.pannelli.cell(3, 2), "1"); // every row with a material
}

TEST_F(OptimisationInput, OversizedPieceIsSplitAutomatically)
{
    // Linear mode, margin 10, bars 2000 long: a piece of 2600 becomes 2000 and
    // a new row of 2600 - 2000 + 10 = 610 after the last row.
    mode(true);
    // 2 splits without asking; 1, used in a later test, asks first.
    Parametri.SpezzettaPezzi = 2;
    Parametri.MargineSovrapposizione = 10;
    InputTables t;
    t.stock({"1", "Barra", "ALU", "5", "2000"});
    t.order({"1", "Traverso #SD", "ALU", "2", "2600", "", "", "urgente"});
    t.order({"2", "Montante", "ALU", "1", "500"});
    int refreshed = 0;
    // The table's owner is told of the change through this callback, which must come once for the
    // whole check.
    t.tables.CommessaCambiata = [&] { ++refreshed; };
    EXPECT_TRUE(ControllaDisponibilita(t.tables));
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(t.commessa.cell(4, 1), "2000");
    EXPECT_EQ(t.commessa.cell(4, 3), "610");
    // The new row gets a free code of its own, and the quantity is copied: each of the 2 pieces
    // ordered needs both parts.
    EXPECT_EQ(t.commessa.cell(0, 3), "3");
    EXPECT_EQ(t.commessa.cell(3, 3), "2");
    // The notes link the parts by table row, row 1 pointing to 3 and row 3 to 1, and both give the
    // length before the split. The user's own text stays in front.
    EXPECT_EQ(t.orderNote(1), "urgente [UL3 L=2600]");
    EXPECT_EQ(t.orderNote(3), "urgente [UL1 L=2600]");
    // The left cut end stays with the first part, the right one with the rest.
    EXPECT_EQ(t.commessa.cell(1, 1), "Traverso #S");
    EXPECT_EQ(t.commessa.cell(1, 3), "Traverso #D");
}

// A split adds rows that may themselves be too large, so the check has to go over the new rows as
// well. Here one order row ends as four, and row 2 is cut a second time after it was added.
TEST_F(OptimisationInput, PieceSplitAlongBothSizesAndOverSeveralPasses)
{
    // 3000 x 2500 from sheets 2800 x 2070 (margin 0):
    //   +-----------2800----------+-200-+
    //   | row 1     2800 x 2070   | r.2 |  2070
    //   +-------------------------+ 200 |
    //   | row 3     2800 x 430    |x2500|   430   row 2 is split again:
    //   +-------------------------+-----+         200 x 2070 and row 4, 200 x 430
    Parametri.SpezzettaPezzi = 2;
    Parametri.GestioneBordatura = false;
    InputTables t;
    t.stock({"1", "Truciolare", "MDF", "9", "2800", "2070"});
    t.order({"1", "Piano", "MDF", "1", "3000", "2500"});
    EXPECT_TRUE(ControllaDisponibilita(t.tables));
    std::vector<std::pair<QString, QString>> sizes;
    for (int r = 1; r <= 4; ++r)
        sizes.emplace_back(t.commessa.cell(4, r), t.orderSize2(r));
    EXPECT_EQ(sizes, (std::vector<std::pair<QString, QString>>{
                         {"2800", "2070"}, {"200", "2070"}, {"2800", "430"}, {"200", "430"}}));
    // A piece cut along both sizes carries two links. UL names the row of its neighbour along the
    // first size and UH the one along the second, each with the full size before the cut: 3000 and
    // 2500.
    EXPECT_EQ(t.orderNote(1), " [UL2 L=3000] [UH3 H=2500]");
    EXPECT_EQ(t.orderNote(2), " [UL1 L=3000] [UH4 H=2500]");
    // No fifth row was added, so the splitting ended when the last part fitted.
    EXPECT_EQ(UltimaRigaUsata(t.commessa, 3), 4);
}

// Row 1 is too wide and is split along the first size into rows 1 and 3; row 2 is too high and is
// split along the second into rows 2 and 4. A name without a mark gains one, and in a name that
// has one the mark is changed in place, with the text after it kept.
TEST_F(OptimisationInput, SplitRowsTakeTheEdgeBandingOfTheirSides)
{
    Parametri.SpezzettaPezzi = 2;
    InputTables t;
    t.stock({"1", "Truciolare", "MDF", "9", "2800", "2070"});
    t.order({"1", "Anta", "MDF", "1", "3000", "500"});
    t.order({"2", "Fianco #LH x", "MDF", "1", "500", "2500"});
    EXPECT_TRUE(ControllaDisponibilita(t.tables));
    EXPECT_EQ(t.commessa.cell(1, 1), "Anta #Llh");
    EXPECT_EQ(t.commessa.cell(1, 3), "Anta #LHl");
    EXPECT_EQ(t.commessa.cell(1, 2), "Fianco #LH x");
    EXPECT_EQ(t.commessa.cell(1, 4), "Fianco #H x");
}

TEST_F(OptimisationInput, SplitWithConfirmationAsksOncePerCheck)
{
    mode(true);
    Parametri.SpezzettaPezzi = 1;
    // Two pieces are too long but one question is queued. With answer 1 both are split, so 2 rows
    // become 4; with answer 2 nothing changes and the error names the first of them, row 1.
    for (int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        InputTables t;
        t.stock({"1", "Barra", "ALU", "5", "2000"});
        t.order({"1", "Traverso", "ALU", "1", "2600"});
        t.order({"2", "Montante", "ALU", "1", "3000"});
        dialogs.expectQuestion("Vi sono pezzi da produrre troppo grandi posso suddividerli", answer);
        if (answer == 2)
            dialogs.expectError("Non esiste un Profilo di grandezza sufficiente a produrre il pezzo a riga 1 della commessa.");
        EXPECT_EQ(ControllaDisponibilita(t.tables), answer == 1);
        EXPECT_EQ(UltimaRigaUsata(t.commessa, 3), answer == 1 ? 4 : 2);
    }
}

TEST_F(OptimisationInput, SplitStopsWhenTheRemainderWouldNotShrink)
{
    // An overlap margin as long as the bar would give a remainder as long as
    // the piece, for ever.
    mode(true);
    Parametri.SpezzettaPezzi = 2;
    Parametri.MargineSovrapposizione = 2000;
    InputTables t;
    t.stock({"1", "Barra", "ALU", "5", "2000"});
    t.order({"1", "Traverso", "ALU", "1", "2600"});
    dialogs.expectError("Non esiste un Profilo di grandezza sufficiente a produrre il pezzo a riga 1 della commessa.");
    EXPECT_FALSE(ControllaDisponibilita(t.tables));
    // 2600 - 2000 + 2000 gives 2600 again. The split must be refused before anything is written,
    // so the row keeps its length and no row is added.
    EXPECT_EQ(t.commessa.cell(4, 1), "2600");
    EXPECT_EQ(UltimaRigaUsata(t.commessa, 3), 1);
}

// ---- Rolls ----

TEST_F(OptimisationInput, RollsAreCutToTheLengthUsedAndKnownByTheirRow)
{
    // Linear mode. Row 1 is a roll (length 0) as long as all pieces, 10000;
    // row 2 an ordinary bar of 12000, longer than the order. A plan on each:
    //   roll:  [== pieces 7000 ==|---- tail 3000 ----]
    //   bar:   [== pieces 5000 ==|------- 7000 -------]
    mode(true);
    Parametri.CalcoloLunghezzaRotoli = true;
    InputTables t;
    t.stock({"1", "Rotolo", "ALU", "2", "0"});
    t.stock({"2", "Barra", "ALU", "1", "12000"});
    t.order({"1", "Pezzo", "ALU", "1", "9995"});
    build(t);
    // One piece of 9995 plus its kerf. The roll takes this total as its length.
    EXPECT_EQ(LunghezzaTotalePezzi, 10000);
    // Once built, a roll has a length like any other item, so its row id is recorded here for the
    // step that shortens it.
    EXPECT_EQ(RigheRotolo, (std::unordered_set<int64_t>{1}));
    const int64_t h = 1005;
    rListaPiano& rim = liste.ListaRimanenti;
    for (rNodoPiano& r : rim)
        r.Quantita -= 1; // one item of each row is cut below
    // The result of a run, written by hand. Used items are recorded at full length plus kerf,
    // 10005 and 12005; the tails that follow have lengths 3000 and 7000 plus kerf and start at
    // 7000 and 5000.
    CreaNodo(liste.ListaUtilizzati, ChiaveZero, 10005, h, 1, 1, 1, 0, 0, 1, 0, 0, 0);
    CreaNodo(liste.ListaUtilizzati, ChiaveZero, 12005, h, 2, 1, 2, 0, 0, 1, 0, 0, 0);
    CreaNodo(rim, ChiavePannelli, 3005, h, 1, 1, 1, 7000, 0, 1, 0, 0, 0);
    CreaNodo(rim, ChiavePannelli, 7005, h, 2, 1, 2, 5000, 0, 1, 0, 0, 0);

    // The roll's used length becomes 10000 - 3000 = 7000, its tail disappears, and the shorter
    // length is carried to the description and the available stock. The bar has a tail as well,
    // but its row is not in RigheRotolo, so it stays at 12000.
    AccorciaRotoli(liste);

    std::map<int64_t, int64_t> used;
    for (const rNodoPiano& u : liste.ListaUtilizzati)
        used[u.idRiga] = u.LargNetta;
    EXPECT_EQ(used, (std::map<int64_t, int64_t>{{1, 7000}, {2, 12000}}));
    std::vector<std::tuple<int64_t, int64_t, int64_t>> left; // row, plan, net length
    for (const rNodoPiano& r : rim)
        left.emplace_back(r.idRiga, r.Piano, r.LargNetta);
    // Sorted so that the comparison does not depend on the order of the list.
    std::sort(left.begin(), left.end());
    // The unused roll item goes; the bar's remnant and unused bars stay.
    EXPECT_EQ(left, (std::vector<std::tuple<int64_t, int64_t, int64_t>>{{2, 0, 12000}, {2, 2, 7000}}));
    // The description includes the kerf, 7000 + 5, whereas LargNetta in the other checks does not.
    EXPECT_EQ(CercaProdIniz(liste.ListaDescrPannelli, 1)->Larg, 7005);
    for (const rNodoPiano& d : liste.ListaDisponibili)
        EXPECT_EQ(d.LargNetta, d.idRiga == 1 ? 7000 : 12000);
}

// ---- Table helpers of the run ----

TEST_F(OptimisationInput, TableHelpersOfTheRun)
{
    InputTables t;
    t.stock({"*1", "A", "MDF", "", "2800", "2070"});
    t.stock({"2", "B", "", "", "2800", "2070"});
    t.stock({"3", "C", "MDF", "0", "2800", "2070"});
    t.stock({"4", "D", "ABS", "2", "2800", "2070"});
    t.order({"*1", "A", "PVC", "1", "600", "400"});
    t.order({"2", "B", " mdf/3 ", "1", "600", "400"});
    t.order({"3", "C", " mdf/3 ", "1", "600", "400"});

    // Called with both calculations off, then with one on. When active, it turns a blank or zero
    // quantity into 1 where the row has a material, inactive row 1 included; row 2 has no material
    // and stays blank, and the 2 of row 4 is kept.
    QuantitaPannelliUno(t.pannelli); // both calculations off: nothing
    EXPECT_EQ(t.pannelli.cell(3, 1), "");
    Parametri.CalcoloPannelliOccorrenti = true;
    QuantitaPannelliUno(t.pannelli);
    EXPECT_EQ((QStringList{t.pannelli.cell(3, 1), t.pannelli.cell(3, 2), t.pannelli.cell(3, 3), t.pannelli.cell(3, 4)}),
              (QStringList{"1", "", "1", "2"}));

    // Row 1 is inactive, so the material comes from row 2: " mdf/3 " loses its blanks and its
    // slash and is put in capitals. The same call leaves the result in the global MaterialeChiave.
    EXPECT_EQ(PrimoMaterialeAttivo(t.commessa), "MDF3");
    EXPECT_EQ(MaterialeChiave, "MDF3");
    EXPECT_FALSE(CommessaMultiMateriale(t.commessa));
    t.order({"4", "D", "ABS", "1", "600", "400"});
    EXPECT_TRUE(CommessaMultiMateriale(t.commessa));
    // Here the materials keep the text as typed, blanks and slash included. Each appears once, in
    // row order and closed by a bar; the PVC of the inactive row is missing.
    EXPECT_EQ(MaterialiCommessa(t.commessa), " mdf/3 |ABS|");

    // Of the active rows, row 3 alone has MDF, so nothing repeats until row 5 is added.
    EXPECT_FALSE(PiuRigheStessoMateriale(t.pannelli, TuttiIMateriali)); // row 1 is inactive
    t.stock({"5", "E", "MDF", "1", "2800", "2070"});
    EXPECT_TRUE(PiuRigheStessoMateriale(t.pannelli, TuttiIMateriali));
    // The result is kept in a global too, so it must be read before the next call can change it.
    EXPECT_TRUE(PiuRigheMateriale);
    EXPECT_TRUE(PiuRigheStessoMateriale(t.pannelli, QString("MDF")));
    EXPECT_FALSE(PiuRigheStessoMateriale(t.pannelli, QString("ABS")));
}

} // namespace
} // namespace bralvo
