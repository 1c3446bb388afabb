// Tests of the plan-list queries and totals: counts and positions, areas and
// lengths of lists and plans, largest and smallest records, distinct pieces,
// the searches of the placement, the run counters and limits, the repetition
// of a plan on identical stock items and the exchange of the axes.
//
// Sizes in the drawings are net sizes; records hold them plus one kerf.
#include "cutting/plan_queries.h"
#include "foundation/number_limits.h"

#include "cutting/plan_lists.h"
#include "cutting/run_random.h"

#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"

#include "program_state.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <limits>
#include <set>
#include <tuple>
#include <vector>

namespace bralvo {
namespace {

constexpr int64_t K = 5; // kerf of every test

// One record, net sizes; the helper adds the kerf.
struct R {
    int64_t l = 0, h = 0; // net width and height
    int64_t piano = 0;
    int64_t qta = 1;
    int64_t mat = 1;
    int64_t riga = 0;
    int64_t x = 0, y = 0;
    int64_t chiave = ChiaveZero; // key kind (0, -1 or a literal key)
};

Nodo Crea(rListaPiano& lista, const R& r)
{
    return CreaNodo(lista, r.chiave, r.l + K, r.h + K, r.riga, r.qta, r.piano, r.x, r.y, r.mat, 0, 0, 0);
}

// Counters and settings every test starts from: rectangular mode, integer
// lengths, kerf 5, keys by size (no random keys), empty lists.
class PlanQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        Parametri = rParametriProgramma{};
        Parametri.Spessore = K;
        Parametri.OrdinamentoCasualePezzi = false;
        Parametri.UtilizzoCasualePannelli = false;
        ImpostaModoBarre(false);
        ImpostaPrecisione(0);
        AzzeraContatori();
    }
    void TearDown() override
    {
        AzzeraContatori();
        MaxLarghezzaEffettiva = MaxAltezzaEffettiva = 100000000;
        CasualeRun.Semina(GeneratoreCasuale::SemePredefinito);
    }

    static void AzzeraContatori()
    {
        LiberaListePiano(ListePiano, true);
        UltimoNumeroPiano = NumeroPiani = PosizionePianoCorrente = NumeroPianoCorrente = 0;
        VelocitaProve = ProssimoControllo = 100;
        ProveCiclo = ProveTotali = 0;
        LimiteProve = LimiteTempo = InizioElaborazione = 0;
        TempoMassimoRaggiunto = ErroreMostrato = false;
        FlagCasualiRun = {};
        FiltroMaterialeRisultati = 0;
    }

    rListePiano l; // the lists of one test

private:
    test::ProgramStateGuard m_stato;
};

// ---- Counting and positional access ----

// ListaUtilizzati after plans 1, 2, 3 were opened, newest first:
//   head -> [plan 3: 300 x 30] -> [plan 2: 200 x 20] -> [plan 1: 100 x 10]
TEST_F(PlanQueries, PositionsTurnIntoPlanNumbersNewestFirst)
{
    for (int64_t piano = 1; piano <= 3; ++piano)
        Crea(l.ListaUtilizzati, {.l = 100 * piano, .h = 10 * piano, .piano = piano});

    struct Caso {
        int64_t n;
        int64_t piano; // IdNodo
        int64_t larg, altz; // DatiNodo
    };
    const Caso casi[] = {
        {-1, 3, 300, 30}, {0, 3, 300, 30}, {1, 3, 300, 30}, {2, 2, 200, 20},
        {3, 1, 100, 10},  {4, 0, 0, 0},    {99, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(IdNodo(l.ListaUtilizzati, c.n), c.piano);
        int64_t larg = -1, altz = -1;
        const Nodo n = DatiNodo(l.ListaUtilizzati, c.n, larg, altz);
        EXPECT_EQ(n == NessunNodo, c.piano == 0);
        EXPECT_EQ(n, EnnesimoNodo(l.ListaUtilizzati, c.n));
        EXPECT_EQ(larg, c.larg);
        EXPECT_EQ(altz, c.altz);
    }
    EXPECT_EQ(ContaNodi(l.ListaUtilizzati), 3);
    EXPECT_EQ(IdNodo(l.ListaSfridi, 1), 0);
    EXPECT_EQ(EnnesimoNodo(l.ListaSfridi, 1), NessunNodo);
}

// An order row of 5 that may rotate is two records of 5 (row 7 and its
// rotated twin -7); a second row of 3 beside them.
TEST_F(PlanQueries, QuantitiesRowsAndPlansSkipRotatedTwins)
{
    const Nodo primo = Crea(l.ListaDaProdurre, {.l = 600, .h = 400, .qta = 5, .riga = 7});
    const Nodo ruotato = Crea(l.ListaDaProdurre, {.l = 400, .h = 600, .qta = 5, .riga = -7});
    CollegaGemelli(l.ListaDaProdurre, primo, ruotato);
    EXPECT_EQ(ContaNodi(l.ListaDaProdurre), 2);
    EXPECT_EQ(ContaQuantita(l.ListaDaProdurre), 5);

    const Nodo altro = Crea(l.ListaDaProdurre, {.l = 100, .h = 100, .piano = 4, .qta = 3, .riga = 2});
    const Nodo senzaRiga = Crea(l.ListaDaProdurre, {.l = 50, .h = 50, .qta = 1, .riga = 0});
    EXPECT_EQ(ContaQuantita(l.ListaDaProdurre), 9);
    EXPECT_EQ(CercaRiga(l.ListaDaProdurre, 7), primo);
    EXPECT_EQ(CercaRiga(l.ListaDaProdurre, -7), ruotato);
    EXPECT_EQ(CercaRiga(l.ListaDaProdurre, 0), NessunNodo) << "row id 0 names no row, even with such a record";
    EXPECT_EQ(CercaRiga(l.ListaDaProdurre, 8), NessunNodo);
    EXPECT_EQ(CercaPiano(l.ListaDaProdurre, 4), altro);
    EXPECT_EQ(CercaPiano(l.ListaDaProdurre, 0), senzaRiga) << "the first record of plan 0 from the head";
    EXPECT_EQ(CercaPiano(l.ListaDaProdurre, 5), NessunNodo);
    EXPECT_EQ(MassimoId(l.ListaDaProdurre), 7);
}

TEST_F(PlanQueries, LargestRowIdNeverBelowZero)
{
    EXPECT_EQ(MassimoId(l.ListaDaProdurre), 0);
    Crea(l.ListaDaProdurre, {.l = 10, .h = 10, .riga = -4});
    EXPECT_EQ(MassimoId(l.ListaDaProdurre), 0);
}

// Each case: the records (material, quantity, rotated twin of the previous
// record) of one list.
TEST_F(PlanQueries, MaterialsOfAList)
{
    struct Rec {
        int64_t mat, qta;
        bool gemello = false;
    };
    struct Caso {
        const char* nome;
        std::vector<Rec> record;
        bool piuMateriali, piuPezziStessoMateriale;
    };
    const Caso casi[] = {
        {"empty", {}, false, false},
        {"one record of several items", {{1, 4}}, false, false},
        {"two materials", {{1, 1}, {2, 1}}, true, false},
        {"second material used up", {{1, 1}, {2, 0}}, false, false},
        {"two rows of one material", {{1, 1}, {1, 2}}, false, true},
        {"a row and its rotated twin", {{1, 2}, {1, 2, true}}, false, false},
        {"one row used up", {{1, 0}, {1, 1}}, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rListaPiano lista;
        Nodo precedente = NessunNodo;
        for (const Rec& r : c.record) {
            const Nodo n = CreaNodo(lista, ChiaveZero, 100, 100, 1, r.qta, 0, 0, 0, r.mat, 0, 0, 0);
            if (r.gemello)
                CollegaGemelli(lista, precedente, n);
            precedente = n;
        }
        EXPECT_EQ(PiuMateriali(lista), c.piuMateriali);
        EXPECT_EQ(PiuPezziStessoMateriale(lista), c.piuPezziStessoMateriale);
    }
}

//  x: 0        400   700      1200 1500      2000  2300   3000  3400
//     +---------+-----+        +----+         +-----+      +-----+
//     | A       | B   |        | C  |         | D   |      | E   |
//     +---------+-----+        +----+         +-----+      +-----+
//  A, B material 1; C material 2; D material 1 used up; E rotated twin of A.
TEST_F(PlanQueries, FarthestRightEdgeOfAMaterial)
{
    rListaPiano& lista = l.ListaDaProdurre;
    const Nodo a = Crea(lista, {.l = 400, .h = 100, .x = 0});
    Crea(lista, {.l = 300, .h = 100, .x = 400});
    Crea(lista, {.l = 300, .h = 100, .mat = 2, .x = 1200});
    Crea(lista, {.l = 300, .h = 100, .qta = 0, .x = 2000});
    CollegaGemelli(lista, a, Crea(lista, {.l = 400, .h = 100, .x = 3000}));

    EXPECT_EQ(MassimaEstensioneX(lista, 1), 700);
    EXPECT_EQ(MassimaEstensioneX(lista, 2), 1500);
    EXPECT_EQ(MassimaEstensioneX(lista, 3), 0);
}

// ---- Areas and lengths ----

// Length scale 10 (one decimal), margins of the stock 10 left, 20 right,
// 30 top, 40 bottom (internal units).
//   plan 1: A 1000 x 500 (material 1)    B 200 x 100, 2 items (material 2)
//   plan 2: C  300 x 300 (material 1)    D 100 x 100, used up (material 1)
TEST_F(PlanQueries, AreasAndLengthsOfListsAndPlans)
{
    ImpostaPrecisione(1);
    Parametri.MargineSxPannelli = 10;
    Parametri.MargineDxPannelli = 20;
    Parametri.MargineSopraPannelli = 30;
    Parametri.MargineSottoPannelli = 40;
    rListaPiano& lista = l.ListaProdotti;
    Crea(lista, {.l = 1000, .h = 500, .piano = 1});
    Crea(lista, {.l = 200, .h = 100, .piano = 1, .qta = 2, .mat = 2});
    Crea(lista, {.l = 300, .h = 300, .piano = 2});
    Crea(lista, {.l = 100, .h = 100, .piano = 2, .qta = 0});

    struct CasoIntero {
        const char* nome;
        int64_t valore, atteso;
    };
    const CasoIntero interi[] = {
        {"AreaNodi", AreaNodi(lista), 500000 + 40000 + 90000},
        {"plan 1", AreaNodiPiano(lista, 1), 540000},
        {"plan 2", AreaNodiPiano(lista, 2), 90000},
        {"plan 0 takes all", AreaNodiPiano(lista, 0), 630000},
        {"plan -1 takes all", AreaNodiPiano(lista, -1), 630000},
        {"absent plan", AreaNodiPiano(lista, 3), 0},
        {"material 1", AreaMateriale(lista, 1), 590000},
        {"material 2", AreaMateriale(lista, 2), 40000},
    };
    for (const CasoIntero& c : interi)
        EXPECT_EQ(c.valore, c.atteso) << c.nome;

    // User units: lengths divided by 10.
    struct CasoReale {
        const char* nome;
        double valore, atteso;
    };
    const CasoReale reali[] = {
        {"AreaTotaleMq", AreaTotaleMq(lista), 100 * 50 + 20 * 10 * 2 + 30 * 30},
        {"AreaMaterialeMq 1", AreaMaterialeMq(lista, 1), 100 * 50 + 30 * 30},
        {"AreaMaterialeMq 2", AreaMaterialeMq(lista, 2), 20 * 10 * 2},
        {"AreaLordaMq", AreaLordaMq(lista), 103 * 57 + 23 * 17 * 2 + 33 * 37},
        {"AreaLordaMaterialeMq 1", AreaLordaMaterialeMq(lista, 1), 103 * 57 + 33 * 37},
        {"AreaLordaMaterialeMq 2", AreaLordaMaterialeMq(lista, 2), 23 * 17 * 2},
        {"LunghezzaMaggioreM", LunghezzaMaggioreM(lista), 100 + 20 * 2 + 30},
        {"SommaLatiM", SommaLatiM(lista), 150 + 30 * 2 + 60},
    };
    for (const CasoReale& c : reali)
        EXPECT_DOUBLE_EQ(c.valore, c.atteso) << c.nome;
}

// A plan of many items of the largest size in the largest quantity: every
// term of an area sum fits, and the sums stop at the 64-bit limit instead of
// wrapping.
TEST_F(PlanQueries, AreaSumsOfManyLargestItemsHoldAtTheLimit)
{
    rListaPiano& lista = l.ListaProdotti;
    const int64_t lato = kLimiteMisure - K;
    for (int i = 0; i < 20; ++i)
        Crea(lista, {.l = lato, .h = lato, .piano = 1, .qta = kLimiteQuantita});
    EXPECT_EQ(AreaNodi(lista), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(AreaNodiPiano(lista, 1), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(AreaMateriale(lista, 1), std::numeric_limits<int64_t>::max());
}

// Pieces to produce: row 3 (600 x 400, 3 items) with its rotated twin, a used
// up row of the same material and a row of material 2.
TEST_F(PlanQueries, MaterialAreaCountsWantedPiecesOnce)
{
    rListaPiano& lista = l.ListaDaProdurre;
    const Nodo primo = Crea(lista, {.l = 600, .h = 400, .qta = 3, .riga = 3});
    CollegaGemelli(lista, primo, Crea(lista, {.l = 400, .h = 600, .qta = 3, .riga = -3}));
    Crea(lista, {.l = 900, .h = 900, .qta = 0, .riga = 4});
    Crea(lista, {.l = 100, .h = 100, .qta = 1, .mat = 2, .riga = 5});
    EXPECT_EQ(AreaMateriale(lista, 1), 600 * 400 * 3);
    EXPECT_EQ(AreaMateriale(lista, 2), 100 * 100);
    EXPECT_EQ(AreaMateriale(lista, 9), 0);
}

// One piece of net 1000 x 500 in plan 1 (row 7) and one of 50 x 50 in plan 2
// (row 8); the reference of row 7 may state the size the piece is billed at.
TEST_F(PlanQueries, PlanAreaReadsTheSizeWrittenInTheReference)
{
    struct Caso {
        const char* riferimento;
        int64_t caratteri; // reference-length setting
        int precisione;
        int64_t atteso;
    };
    const Caso casi[] = {
        {"600X400", 12, 0, 600 * 400},
        {"600x400", 12, 0, 600 * 400},
        {"600 x 400", 12, 0, 600 * 400},
        {"600X400", 0, 0, 1000 * 500},  // shortened to nothing: the net area
        {"Anta", 12, 0, 1000 * 500},     // no X
        {"0X400", 12, 0, 1000 * 500},    // product 0
        {"AX400", 12, 0, 1000 * 500},    // a measure that does not read
        {"600X", 12, 0, 1000 * 500},     // the second measure missing
        {"600X4000", 6, 0, 600 * 40},    // the shortened reference "600X40" counts
        {"60X40", 12, 1, 600 * 400},     // measures in the user's unit, scale 10
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riferimento);
        ImpostaPrecisione(c.precisione);
        Parametri.CaratteriRiferimento = c.caratteri;
        rListePiano liste;
        CreaProdIniz(liste.ListaDescrPezzi, QString::fromUtf8(c.riferimento), QStringLiteral("LAM"), QString(),
                     QString(), 505, 1005, 1, 1, 7);
        Crea(liste.ListaProdotti, {.l = 1000, .h = 500, .piano = 1, .riga = 7});
        Crea(liste.ListaProdotti, {.l = 50, .h = 50, .piano = 2, .riga = 8});
        EXPECT_EQ(AreaNodiPianoDaRif(liste.ListaProdotti, 1, liste.ListaDescrPezzi), c.atteso);
        EXPECT_EQ(AreaNodiPianoDaRif(liste.ListaProdotti, 0, liste.ListaDescrPezzi), c.atteso + 50 * 50);
    }
}

// ---- Largest and smallest ----

// Plan 1, in list order: A 500 x 400, B 400 x 500 (same area), C 300 x 600.
// Plan 2: D 2000 x 2000.
TEST_F(PlanQueries, LargestRecordOfAPlan)
{
    rListaPiano& lista = l.ListaRimanenti;
    Crea(lista, {.l = 300, .h = 600, .piano = 1}); // C (created first: last in the list)
    Crea(lista, {.l = 400, .h = 500, .piano = 1}); // B
    Crea(lista, {.l = 500, .h = 400, .piano = 1}); // A
    Crea(lista, {.l = 2000, .h = 2000, .piano = 2});

    struct Caso {
        const char* nome;
        bool rotoli;
        int64_t minimo; // minimum height, kerf included
        int64_t piano;
        int64_t area, altz, larg;
    };
    const Caso casi[] = {
        {"first of equal areas", false, 0, 1, 200000, 400, 500},
        {"minimum ignored without rolls", false, 606, 1, 200000, 400, 500},
        {"rolls without a minimum", true, 0, 1, 200000, 400, 500},
        {"minimum reached exactly", true, 405, 1, 200000, 400, 500},
        {"A too low", true, 406, 1, 200000, 500, 400},
        {"A and B too low", true, 506, 1, 180000, 600, 300},
        {"all too low", true, 606, 1, 0, 0, 0},
        {"other plan", false, 0, 2, 4000000, 2000, 2000},
        {"absent plan", false, 0, 3, 0, 0, 0},
        {"plan 0 is a plan like any other", false, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Parametri.UtilizzoRotoli = c.rotoli;
        int64_t altz = -1, larg = -1;
        EXPECT_EQ(NodoMaggiorePiano(lista, c.minimo, c.piano, altz, larg), c.area);
        EXPECT_EQ(altz, c.altz);
        EXPECT_EQ(larg, c.larg);
    }
}

// Material 1: 400 x 800, 800 x 200 (2 items), a given-up 100 x 100 and a
// used-up 50 x 50; material 2: 5 x 5. Sizes compared kerf included.
TEST_F(PlanQueries, SmallestPiecesOfAMaterial)
{
    rListaPiano& lista = l.ListaDaProdurre;
    Crea(lista, {.l = 400, .h = 800});
    Crea(lista, {.l = 800, .h = 200, .qta = 2});
    Crea(lista, {.l = 100, .h = 100, .chiave = ChiaveTaglio});
    Crea(lista, {.l = 50, .h = 50, .qta = 0});
    Crea(lista, {.l = 5, .h = 5, .mat = 2});

    const rMinimiPezzi m1 = MinimiPezzi(lista, 1);
    EXPECT_EQ(m1.Larghezza, 405);
    EXPECT_EQ(m1.Altezza, 205);
    EXPECT_EQ(m1.Area, 805 * 205);

    const rMinimiPezzi m3 = MinimiPezzi(lista, 3);
    EXPECT_EQ(m3.Larghezza, 2147483647);
    EXPECT_EQ(m3.Altezza, 2147483647);
    EXPECT_EQ(m3.Area, 2147483647);
}

// ---- Distinct pieces ----

//  plan 1: +-----+-----+----+      plan 2: +-----+
//          | 400 | 400 |300 |              | 400 |
//          +-----+-----+----+              +-----+
//  x:      0     405   810                 0
TEST_F(PlanQueries, DistinctPieceWidthsPerPlan)
{
    rListaPiano& lista = l.ListaProdotti;
    Crea(lista, {.l = 400, .h = 100, .piano = 1, .x = 0});
    Crea(lista, {.l = 400, .h = 200, .piano = 1, .x = 405});
    Crea(lista, {.l = 300, .h = 100, .piano = 1, .x = 810});
    Crea(lista, {.l = 400, .h = 100, .piano = 2, .x = 0});
    for (rNodoPiano& r : lista)
        r.Lavoro1 = 7; // left over from an earlier use

    MarcaPezziDistinti(lista);
    EXPECT_EQ(ContaPezziDistinti(lista, 1), 2);
    EXPECT_EQ(ContaPezziDistinti(lista, 2), 1);
    EXPECT_EQ(ContaPezziDistinti(lista, 0), 3);
    // The first piece of each width in list order keeps the mark: the newest.
    EXPECT_EQ(lista[EnnesimoNodo(lista, 2)].Lavoro1, 1); // plan 1, 300
    EXPECT_EQ(lista[EnnesimoNodo(lista, 3)].Lavoro1, 1); // plan 1, 400 at x 405
    EXPECT_EQ(lista[EnnesimoNodo(lista, 4)].Lavoro1, 0); // plan 1, 400 at x 0
}

// ---- Searches of the placement ----

TEST_F(PlanQueries, FirstPieceStillToProduce)
{
    rListaPiano& lista = l.ListaDaProdurre;
    EXPECT_EQ(PrimoPezzoDaProdurre(l), NessunNodo);
    // List order by key: given up (-1) is last; the keys 30 and 20 come first.
    const Nodo esaurito = Crea(lista, {.l = 10, .h = 10, .qta = 0, .chiave = 30});
    const Nodo abbandonato = Crea(lista, {.l = 10, .h = 10, .chiave = ChiaveTaglio});
    EXPECT_EQ(PrimoPezzoDaProdurre(l), NessunNodo);
    const Nodo buono = Crea(lista, {.l = 10, .h = 10, .chiave = 20});
    EXPECT_EQ(PrimoPezzoDaProdurre(l), buono);
    lista[esaurito].Quantita = 1;
    EXPECT_EQ(PrimoPezzoDaProdurre(l), esaurito);
    lista[esaurito].Quantita = 0;
    lista[buono].Quantita = 0;
    lista[abbandonato].Chiave = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PrimoPezzoDaProdurre(l), abbandonato) << "a key that is not a number counts as wanted";
}

// A piece of 405 x 305 (kerf included), material 1.
TEST_F(PlanQueries, PieceFitsARectangle)
{
    struct Caso {
        const char* nome;
        double chiave;
        int64_t qta, altz, larg, mat;
        bool entra;
    };
    const Caso casi[] = {
        {"exactly", 0, 1, 305, 405, 1, true},
        {"larger rectangle", 5, 2, 2000, 3000, 1, true},
        {"one too narrow", 0, 1, 305, 404, 1, false},
        {"one too low", 0, 1, 304, 405, 1, false},
        {"other material", 0, 1, 2000, 3000, 2, false},
        {"given up", -1, 1, 2000, 3000, 1, false},
        {"used up", 0, 0, 2000, 3000, 1, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rNodoPiano pezzo;
        pezzo.idMat = 1;
        pezzo.Larg = 405;
        pezzo.Altz = 305;
        pezzo.Chiave = c.chiave;
        pezzo.Quantita = c.qta;
        EXPECT_EQ(PezzoEntra(pezzo, c.altz, c.larg, c.mat), c.entra);
    }
}

// ListaRimanenti, in key order:
//   key 30: 3000 x 2000, material 2
//   key 20: 1000 x  500, material 1, 1 item      (small)
//   key 10: 2800 x 2070, material 1, 3 items     (large)
//   key -1: 5000 x 5000, material 1, given up
TEST_F(PlanQueries, TakingStockForAPiece)
{
    struct Caso {
        const char* nome;
        bool barre;
        int64_t altz, larg, mat; // the piece, kerf included
        int atteso;              // 0 none, 1 the small item, 2 one of the large items
    };
    const Caso casi[] = {
        {"fits the small item", false, 305, 405, 1, 1},
        {"too wide for the small item", false, 305, 1205, 1, 2},
        {"too high for the small item", false, 605, 405, 1, 2},
        {"height not checked on bars", true, 605, 405, 1, 1},
        {"no size asked", false, 0, 0, 1, 1},
        {"only the width asked", false, 0, 1205, 1, 2},
        {"larger than all stock", false, 305, 4000, 1, 0},
        {"other material", false, 305, 405, 3, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaModoBarre(c.barre);
        rListePiano liste;
        rListaPiano& rim = liste.ListaRimanenti;
        Crea(rim, {.l = 3000, .h = 2000, .mat = 2, .riga = 1, .chiave = 30});
        const Nodo piccolo = Crea(rim, {.l = 1000, .h = 500, .riga = 2, .chiave = 20});
        const Nodo grande = Crea(rim, {.l = 2800, .h = 2070, .qta = 3, .riga = 3, .chiave = 10});
        Crea(rim, {.l = 5000, .h = 5000, .riga = 4, .chiave = ChiaveTaglio});

        const Nodo preso = PrendiPannello(liste, c.altz, c.larg, c.mat);
        switch (c.atteso) {
        case 0:
            EXPECT_EQ(preso, NessunNodo);
            EXPECT_EQ(rim.Conta(), 4);
            break;
        case 1:
            EXPECT_EQ(preso, piccolo);
            EXPECT_EQ(rim[piccolo].Quantita, 1);
            EXPECT_EQ(rim.Conta(), 4);
            break;
        default:
            // One item split off as a record of its own, with a key of kind 2.
            ASSERT_NE(preso, NessunNodo);
            EXPECT_NE(preso, grande);
            EXPECT_EQ(rim.Conta(), 5);
            EXPECT_EQ(rim[grande].Quantita, 2);
            EXPECT_EQ(rim[preso].Quantita, 1);
            EXPECT_EQ(rim[preso].idRiga, 3);
            EXPECT_EQ(rim[preso].Larg, 2805);
            EXPECT_EQ(rim[preso].Altz, 2075);
            EXPECT_DOUBLE_EQ(rim[preso].Chiave, ChiaveNodo(ChiavePannelli, 2805, 2075));
        }
    }
}

// Stock rows 1 and 2 as read; plan 1 was cut from row 2, plan 2 from row 9,
// which the stock list does not hold.
TEST_F(PlanQueries, AvailableStockRowOfAPlan)
{
    Crea(l.ListaDisponibili, {.l = 2800, .h = 2070, .qta = 4, .riga = 1});
    const Nodo riga2 = Crea(l.ListaDisponibili, {.l = 3050, .h = 1830, .qta = 2, .riga = 2});
    Crea(l.ListaUtilizzati, {.l = 3050, .h = 1830, .piano = 1, .riga = 2});
    Crea(l.ListaUtilizzati, {.l = 2000, .h = 1000, .piano = 2, .riga = 9});

    Nodo trovato = 12345;
    EXPECT_TRUE(CercaPanDisp(l, 1, trovato));
    EXPECT_EQ(trovato, riga2);
    EXPECT_EQ(l.ListaDisponibili[riga2].Piano, 1);
    EXPECT_FALSE(CercaPanDisp(l, 2, trovato));
    EXPECT_EQ(trovato, NessunNodo);
    EXPECT_FALSE(CercaPanDisp(l, 3, trovato));
}

TEST_F(PlanQueries, FreeAreasGoToWasteOrToRemainingStock)
{
    // A free area 300 x 200 at (1000, 500) of plan 4, row 6, size pair (7, 9).
    for (const bool sfrido : {true, false}) {
        SCOPED_TRACE(sfrido);
        rListePiano liste;
        const Nodo n = CreaArea(liste, sfrido, 7, 9, 1, 500, 1000, 4, 6, 205, 305);
        const rListaPiano& lista = sfrido ? liste.ListaSfridi : liste.ListaRimanenti;
        EXPECT_EQ((sfrido ? liste.ListaRimanenti : liste.ListaSfridi).Conta(), 0);
        ASSERT_TRUE(lista.Contiene(n));
        const rNodoPiano& r = lista[n];
        EXPECT_EQ(std::tuple(r.X, r.Y, r.Larg, r.Altz, r.LargNetta, r.AltzNetta),
                  std::tuple(1000, 500, 305, 205, 300, 200));
        EXPECT_EQ(std::tuple(r.Piano, r.idRiga, r.idMat, r.Quantita, r.Codice, r.CoppiaA, r.CoppiaB),
                  std::tuple(4, 6, 1, 1, 0, 7, 9));
        EXPECT_DOUBLE_EQ(r.Chiave, sfrido ? 0.0 : 100000000.0 / (305.0 * 205.0 * 305.0));
    }
}

// ---- Counters and limits ----

TEST_F(PlanQueries, PlanNumbersAndTheirReset)
{
    EXPECT_EQ(NuovoNumeroPiano(), 1);
    EXPECT_EQ(NuovoNumeroPiano(), 2);
    NumeroPiani = 2;
    PosizionePianoCorrente = 1;
    NumeroPianoCorrente = 2;
    Crea(ListePiano.ListaProdotti, {.l = 10, .h = 10, .piano = 1});
    Crea(ListePiano.ListaDisponibili, {.l = 10, .h = 10, .riga = 1});
    IdDaNome(QStringLiteral("LAM"));

    AzzeraPiani(false);
    EXPECT_EQ(std::tuple(UltimoNumeroPiano, NumeroPiani, PosizionePianoCorrente, NumeroPianoCorrente),
              std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(ListePiano.ListaProdotti.Vuota());
    EXPECT_EQ(ListePiano.ListaDisponibili.Conta(), 1) << "the stock as read stays for the next iteration";
    EXPECT_EQ(ListePiano.TabellaNomi.Conta(), 1);
    EXPECT_EQ(NuovoNumeroPiano(), 1);

    AzzeraPiani(true);
    EXPECT_TRUE(ListePiano.ListaDisponibili.Vuota());
    EXPECT_TRUE(ListePiano.TabellaNomi.Vuota());
}

TEST_F(PlanQueries, ClosingALoopMovesItsTrialsToTheTotal)
{
    ProveCiclo = 250;
    ProveTotali = 1000;
    VelocitaProve = 7;
    ProssimoControllo = 900;
    ChiudiContatoriCiclo();
    EXPECT_EQ(std::tuple(ProveCiclo, ProveTotali, VelocitaProve, ProssimoControllo), std::tuple(0, 1250, 100, 100));
}

TEST_F(PlanQueries, PreparedMachineMaxima)
{
    constexpr int64_t nessuno = 100000000;
    struct Caso {
        int64_t kerf, maxAltz, maxLarg;
        int64_t altz, larg;
    };
    const Caso casi[] = {
        {5, 0, 0, nessuno, nessuno},    // no limit set
        {5, 5, 6, nessuno, 11},         // a limit no larger than the kerf means none
        {5, 2000, 3000, 2005, 3005},    // the limit plus one kerf
        {0, 0, 1, nessuno, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.maxLarg);
        Parametri.Spessore = c.kerf;
        Parametri.MaxAltezzaTaglio = c.maxAltz;
        Parametri.MaxLarghezzaTaglio = c.maxLarg;
        PreparaLimitiOttimizzazione(1);
        EXPECT_EQ(MaxAltezzaEffettiva, c.altz);
        EXPECT_EQ(MaxLarghezzaEffettiva, c.larg);
    }
}

TEST_F(PlanQueries, PreparedTrialAndTimeLimits)
{
    struct CasoProve {
        double massimo, fattore, limite;
    };
    const CasoProve prove[] = {{3000, 0, 300000}, {3000, 0.5, 300000}, {3000, 1, 300000}, {3000, 2.5, 750000}};
    for (const CasoProve& c : prove) {
        Parametri.NumeroMassimoProve = c.massimo;
        PreparaLimitiOttimizzazione(c.fattore);
        EXPECT_DOUBLE_EQ(LimiteProve, c.limite) << c.fattore;
    }

    struct CasoTempo {
        double minuti, scritti;
    };
    const CasoTempo tempi[] = {
        {300, 300},
        {1440, 1440},
        {0, 0.01},
        {-5, 0.01},
        {std::numeric_limits<double>::quiet_NaN(), 0.01},
        {1e12, 2147483647},
    };
    for (const CasoTempo& c : tempi) {
        SCOPED_TRACE(c.minuti);
        Parametri.TempoMassimo = c.minuti;
        PreparaLimitiOttimizzazione(1);
        EXPECT_DOUBLE_EQ(Parametri.TempoMassimo, c.scritti);
        EXPECT_DOUBLE_EQ(LimiteTempo, c.scritti / 1440);
    }
}

TEST_F(PlanQueries, PreparationClearsTheRunFlagsAndRestartsTheGenerator)
{
    CasualeRun.Semina(777);
    std::vector<int64_t> primi;
    for (int i = 0; i < 3; ++i)
        primi.push_back(CasualeRun.Intero(100000000));
    CasualeRun.Intero(100000000);
    TempoMassimoRaggiunto = true;
    FlagCasualiRun = {true, true, true};
    ErroreMostrato = true;
    FiltroMaterialeRisultati = 4;

    PreparaLimitiOttimizzazione(1);
    EXPECT_FALSE(TempoMassimoRaggiunto);
    EXPECT_FALSE(FlagCasualiRun.OrdineCasualePezzi || FlagCasualiRun.ConteggiCasuali || FlagCasualiRun.SceltaCasuale);
    EXPECT_FALSE(ErroreMostrato);
    EXPECT_EQ(FiltroMaterialeRisultati, 0);
    EXPECT_EQ(CasualeRun.Seme(), 777u);
    std::vector<int64_t> dopo;
    for (int i = 0; i < 3; ++i)
        dopo.push_back(CasualeRun.Intero(100000000));
    EXPECT_EQ(dopo, primi) << "the same seed gives the same draws again";
}

// ---- Plan repetition ----

// Plans 1 and 2 of ListaProdotti; plan 1 is copied as plan 3.
TEST_F(PlanQueries, CopyingAPlan)
{
    rListaPiano& lista = l.ListaProdotti;
    Crea(lista, {.l = 400, .h = 300, .piano = 1, .riga = 1, .x = 0});
    Crea(lista, {.l = 200, .h = 300, .piano = 1, .riga = 2, .x = 405});
    Crea(lista, {.l = 900, .h = 900, .piano = 2, .riga = 3});

    CopiaPiano(lista, 3, 1);
    EXPECT_EQ(lista.Conta(), 5);
    std::multiset<std::tuple<int64_t, int64_t, int64_t, int64_t>> piano1, piano3;
    for (const rNodoPiano& r : lista) {
        if (r.Piano == 1)
            piano1.insert({r.idRiga, r.X, r.Larg, r.Altz});
        if (r.Piano == 3) {
            piano3.insert({r.idRiga, r.X, r.Larg, r.Altz});
            EXPECT_EQ(r.Chiave, 0.0);
        }
    }
    EXPECT_EQ(piano1.size(), 2u);
    EXPECT_EQ(piano3, piano1);

    // Copying a plan onto its own number copies each record once.
    CopiaPiano(lista, 2, 2);
    EXPECT_EQ(lista.Conta(), 6);
}

// Stock row 1: 1000 x 600 usable (record 1005 x 605), material 1, 3 items.
// Plan 1, two pieces of row 10 (495 x 495) and the waste below them:
//
//   x: 0         495 500        995 1000
//  y=0 +-----------+-+-----------+-+
//      |  row 10   | |  row 10   | |
//      | 495 x 495 | | 495 x 495 | |
//  495 +-----------+-+-----------+-+
//  500 +---------------------------+  <- cut across, y 495..500
//      |     waste 1000 x 100      |
//  600 +---------------------------+
//
// The plan is made the way the Elaborata placement leaves it: one item taken
// from the stock record (which keeps 2), plan 1 opened on it, the item copied
// to ListaUtilizzati and used up.
struct PianoUno {
    int64_t quantitaStock = 2;  // items left in the stock record
    int64_t pezziRimasti = 2;   // row 10 still wanted after plan 1
    int64_t altzStock = 600;    // net height of the identical-looking stock
    int64_t matStock = 1;
    bool stockAbbandonato = false;
    bool pezziNelPiano = true;
};

Nodo CreaPianoUno(rListePiano& l, const PianoUno& o)
{
    Crea(l.ListaRimanenti, {.l = 1000, .h = o.altzStock, .qta = o.quantitaStock, .mat = o.matStock, .riga = 1,
                            .chiave = o.stockAbbandonato ? ChiaveTaglio : 50});
    // The item of plan 1 is a stock item of exactly 1000 x 600 in any case.
    const Nodo p = Crea(l.ListaRimanenti, {.l = 1000, .h = 600, .riga = 1, .chiave = 40});
    l.ListaRimanenti[p].Piano = NuovoNumeroPiano();
    if (o.pezziNelPiano) {
        Crea(l.ListaProdotti, {.l = 495, .h = 495, .piano = 1, .riga = 10, .x = 0});
        Crea(l.ListaProdotti, {.l = 495, .h = 495, .piano = 1, .riga = 10, .x = 500});
    }
    CreaNodo(l.ListaTagli, ChiaveTaglio, DoppioSpessore(), 500, 1, 1, 1, 500, 0, 1, 0, 0, 0);
    CreaNodo(l.ListaTagli, ChiaveTaglio, 1005, DoppioSpessore(), 1, 1, 1, 0, 500, 1, 0, 0, 0);
    CreaArea(l, true, 0, 0, 1, 500, 0, 1, 1, 105, 1005);
    const Nodo u = CopiaNodo(l.ListaUtilizzati, l.ListaRimanenti[p], ChiaveZero);
    l.ListaRimanenti[p].Quantita = 0;
    Crea(l.ListaDaProdurre, {.l = 495, .h = 495, .qta = o.pezziRimasti, .riga = 10, .chiave = ChiavePezzi});
    return u;
}

// The geometry of one plan in one list, to compare plans.
std::multiset<std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t>> Geometria(const rListaPiano& lista,
                                                                                   int64_t piano)
{
    std::multiset<std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t>> g;
    for (const rNodoPiano& r : lista)
        if (r.Piano == piano)
            g.insert({r.idRiga, r.X, r.Y, r.Larg, r.Altz});
    return g;
}

TEST_F(PlanQueries, RepeatingAPlanUntilThePiecesRunOut)
{
    const Nodo u = CreaPianoUno(l, {});
    RipetiPiano(l, u);

    EXPECT_EQ(UltimoNumeroPiano, 2);
    ASSERT_EQ(l.ListaUtilizzati.Conta(), 2);
    const rNodoPiano& nuovo = l.ListaUtilizzati[l.ListaUtilizzati.Testa()];
    EXPECT_EQ(std::tuple(nuovo.Piano, nuovo.Quantita, nuovo.Larg, nuovo.Altz, nuovo.idRiga, nuovo.Chiave),
              std::tuple(2, 1, 1005, 605, 1, 0.0));
    EXPECT_EQ(l.ListaRimanenti[EnnesimoNodo(l.ListaRimanenti, 1)].Quantita, 1) << "one of the three items is left";
    EXPECT_EQ(l.ListaDaProdurre[l.ListaDaProdurre.Testa()].Quantita, 0);
    for (const rListaPiano* lista : {&l.ListaProdotti, &l.ListaSfridi, &l.ListaTagli}) {
        EXPECT_FALSE(Geometria(*lista, 2).empty());
        EXPECT_EQ(Geometria(*lista, 2), Geometria(*lista, 1));
    }
    EXPECT_EQ(l.ListaProdotti.Conta(), 4);
}

// Plan 1 holds one piece of row 20 (300 x 200, may rotate: a twin of
// 200 x 300 shares its 2 remaining items); 3 stock items of 1000 x 600.
TEST_F(PlanQueries, RepeatingAPlanTakesThePiecesFromBothTwins)
{
    const Nodo u = CreaPianoUno(l, {.pezziRimasti = 0});
    LiberaLista(l.ListaProdotti);
    Crea(l.ListaProdotti, {.l = 300, .h = 200, .piano = 1, .riga = 20});
    const Nodo primo = Crea(l.ListaDaProdurre, {.l = 300, .h = 200, .qta = 2, .riga = 20, .chiave = ChiavePezzi});
    const Nodo ruotato = Crea(l.ListaDaProdurre, {.l = 200, .h = 300, .qta = 2, .riga = -20, .chiave = ChiavePezzi});
    CollegaGemelli(l.ListaDaProdurre, primo, ruotato);

    RipetiPiano(l, u);
    EXPECT_EQ(l.ListaUtilizzati.Conta(), 3) << "plans 2 and 3 on the two remaining items";
    EXPECT_EQ(l.ListaDaProdurre[primo].Quantita, 0);
    EXPECT_EQ(l.ListaDaProdurre[ruotato].Quantita, 0);
    EXPECT_EQ(l.ListaRimanenti[EnnesimoNodo(l.ListaRimanenti, 1)].Quantita, 0);
}

TEST_F(PlanQueries, PlansThatAreNotRepeated)
{
    struct Caso {
        const char* nome;
        PianoUno piano;
    };
    const Caso casi[] = {
        {"stock of another height", {.altzStock = 601}},
        {"stock of another material", {.matStock = 2}},
        {"stock given up", {.stockAbbandonato = true}},
        {"no stock left", {.quantitaStock = 0}},
        {"too few pieces left", {.pezziRimasti = 1}},
        {"plan without pieces", {.pezziNelPiano = false}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rListePiano liste;
        UltimoNumeroPiano = 0;
        const Nodo u = CreaPianoUno(liste, c.piano);
        const int64_t stock = liste.ListaRimanenti[EnnesimoNodo(liste.ListaRimanenti, 1)].Quantita;
        RipetiPiano(liste, u);
        EXPECT_EQ(liste.ListaUtilizzati.Conta(), 1);
        EXPECT_EQ(UltimoNumeroPiano, 1);
        EXPECT_EQ(liste.ListaRimanenti[EnnesimoNodo(liste.ListaRimanenti, 1)].Quantita, stock);
        EXPECT_EQ(liste.ListaDaProdurre[liste.ListaDaProdurre.Testa()].Quantita, c.piano.pezziRimasti);
    }
}

// A piece laid rotated carries the order row's positive id with the rotated
// sizes, which matches neither record of the pair: the plan is not repeated
// and neither twin loses items.
TEST_F(PlanQueries, APlanWithARotatedPieceIsNotRepeated)
{
    const Nodo u = CreaPianoUno(l, {.pezziRimasti = 0});
    LiberaLista(l.ListaProdotti);
    Crea(l.ListaProdotti, {.l = 200, .h = 300, .piano = 1, .riga = 20});
    const Nodo primo = Crea(l.ListaDaProdurre, {.l = 300, .h = 200, .qta = 2, .riga = 20, .chiave = ChiavePezzi});
    const Nodo ruotato = Crea(l.ListaDaProdurre, {.l = 200, .h = 300, .qta = 2, .riga = -20, .chiave = ChiavePezzi});
    CollegaGemelli(l.ListaDaProdurre, primo, ruotato);

    RipetiPiano(l, u);
    EXPECT_EQ(l.ListaUtilizzati.Conta(), 1);
    EXPECT_EQ(l.ListaDaProdurre[primo].Quantita, 2);
    EXPECT_EQ(l.ListaDaProdurre[ruotato].Quantita, 2);
}

TEST_F(PlanQueries, RepeatingAMissingRecordDoesNothing)
{
    CreaPianoUno(l, {});
    RipetiPiano(l, NessunNodo);
    RipetiPiano(l, 57);
    EXPECT_EQ(l.ListaUtilizzati.Conta(), 1);
    EXPECT_EQ(UltimoNumeroPiano, 1);
}

// ---- Axes ----

// A record at (10, 20) of 400 x 300 with size pair (7, 9).
TEST_F(PlanQueries, SwappingTheAxesOfAList)
{
    rListaPiano lista;
    const Nodo n = CreaNodo(lista, ChiaveZero, 405, 305, 1, 1, 1, 10, 20, 1, 7, 9, 0);
    ScambiaAssiLista(lista);
    const rNodoPiano& r = lista[n];
    EXPECT_EQ(std::tuple(r.X, r.Y, r.Larg, r.Altz, r.LargNetta, r.AltzNetta, r.CoppiaA, r.CoppiaB),
              std::tuple(20, 10, 305, 405, 300, 400, 9, 7));
}

TEST_F(PlanQueries, AxesOfAllListsSwapOnlyForVerticalDrawingOfPanels)
{
    struct Caso {
        const char* nome;
        bool barre, verticale, scambia;
    };
    const Caso casi[] = {
        {"panels, vertical drawing", false, true, true},
        {"panels, horizontal drawing", false, false, false},
        {"bars", true, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaModoBarre(c.barre);
        Parametri.DisegnoVerticale = c.verticale;
        rListePiano liste;
        for (int i = 1; i <= rListePiano::NumeroListe; ++i)
            Crea(liste.Lista(i), {.l = 400, .h = 300, .x = 10, .y = 20});
        ScambiaAssiListe(liste);
        for (int i = 1; i <= rListePiano::NumeroListe; ++i) {
            const rNodoPiano& r = liste.Lista(i)[liste.Lista(i).Testa()];
            const bool scambiata = c.scambia && i != 1; // never the pieces to produce
            EXPECT_EQ(std::tuple(r.X, r.LargNetta), scambiata ? std::tuple(20, 300) : std::tuple(10, 400))
                << "list " << i;
        }
    }
}

} // namespace
} // namespace bralvo
