// The faster paths of the placement must give exactly what the plain ones
// give: same records in the same order, same fields (scratch values too, as
// the solutions file keeps them), same random draws.
// - the key index of a list against the walk from the head, under random
//   insertions, appends, deletions and key changes;
// - the Standard placement (which scores only the pieces that can fit and
//   win) against the loop that scores every piece for every strip
//   (TagliaPannello called on its own), on seeded random instances;
// - a solutions file kept in memory (its bytes, or a copy of what it is made
//   from) against the same file on disk.
#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "cutting/run_random.h"
#include "cutting/score.h"
#include "cutting/size_filter.h"
#include "cutting/solutions_file.h"
#include "cutting/standard_placement.h"

#include "plan_builder.h"
#include "temp_home.h"

#include "foundation/dates.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace bralvo {
namespace {

using test::PlanBuilder;

int64_t Between(GeneratoreCasuale& g, int64_t lo, int64_t hi) { return lo + g.Intero(hi - lo + 1); }

// Every record of the list in list order, all fields but the links.
std::string Dump(const rListaPiano& l)
{
    std::ostringstream out;
    for (auto it = l.begin(); it != l.end(); ++it) {
        const rNodoPiano& r = *it;
        out << it.Handle() << ':' << r.idRiga << ' ' << r.idMat << ' ' << r.Larg << 'x' << r.Altz << ' ' << r.X << ','
            << r.Y << ' ' << r.Piano << ' ' << r.Quantita << ' ' << r.Chiave << ' ' << r.RuoloGemello << ' '
            << r.Gemello << ' ' << r.CoppiaA << ' ' << r.CoppiaB << ' ' << r.Codice << ' ' << r.LargNetta << ' '
            << r.AltzNetta << '\n';
    }
    return out.str();
}

std::string Dump(const rListePiano& l)
{
    std::string all;
    for (int i = 1; i <= rListePiano::NumeroListe; ++i)
        all += "list " + std::to_string(i) + "\n" + Dump(l.Lista(i));
    return all;
}

class SamePlansTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FlagCasualiRun = {};
        ImpostaModoBarre(false);
    }
    void TearDown() override
    {
        FlagCasualiRun = {};
        StopOttimizzazione = false;
        OttoAllaVoltaPermesso = true;
        LiberaListePiano(true);
    }
    test::ProgramStateGuard guard;
};

// ---- The key index ----

TEST_F(SamePlansTest, KeyIndexPutsEveryRecordWhereTheWalkPutsIt)
{
    // Keys from a small set, so that ties are common; appends now and then
    // out of order (the index must give way to the walk) and key changes.
    // Keys by compactness, not drawn: every list takes the same keys. A third
    // list has its insertions deferred for stretches of steps (linked at the
    // end of each stretch, or by an append, a deletion or a key change in it).
    // A fourth list keeps the blocks of sizes and keys, which stand for the
    // index once it is long.
    Parametri.Spessore = 3;
    Parametri.UtilizzoCasualePannelli = false;
    bool blocksUsed = false;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        GeneratoreCasuale g(seed);
        rListaPiano walked, indexed, deferred, blocked;
        IndiceChiavi index(indexed);
        IndiceChiavi blockIndex(blocked);
        MisureCompatte blocks(blocked);
        bool deferring = false;
        for (int step = 0; step < 200; ++step) {
            if (g.Intero(6) == 0) {
                deferring = !deferring;
                if (deferring)
                    deferred.IniziaDifferito();
                else
                    deferred.FineDifferito();
            }
            const int64_t op = g.Intero(20);
            if (op < 12) {
                const int64_t kind = g.Intero(3) == 0 ? ChiavePannelli : 3 + g.Intero(8);
                const int64_t w = Between(g, 4, 40), h = Between(g, 4, 40);
                for (rListaPiano* l : {&walked, &indexed, &deferred, &blocked})
                    CreaNodo(*l, kind, w, h, step, 1, 0, 0, 0, 1, 0, 0, 0);
            } else if (op < 14) {
                rNodoPiano r;
                r.idRiga = step;
                r.Chiave = double(g.Intero(12)) - 1;
                for (rListaPiano* l : {&walked, &indexed, &deferred, &blocked})
                    AccodaNodo(*l, r);
            } else if (op < 19) {
                if (walked.Vuota())
                    continue;
                Nodo victim = EnnesimoNodo(walked, 1 + g.Intero(walked.Conta()));
                for (rListaPiano* l : {&walked, &indexed, &deferred, &blocked}) {
                    Nodo same = victim;
                    EliminaDaListaPezzi(*l, same);
                }
            } else {
                if (walked.Vuota())
                    continue;
                const Nodo n = EnnesimoNodo(walked, 1 + g.Intero(walked.Conta()));
                // Now and then given up (-1), as the placement does with an
                // area that takes no piece: the ordered run ends there.
                const double key = g.Intero(4) == 0 ? -1.0 : double(g.Intero(12));
                for (rListaPiano* l : {&walked, &indexed, &deferred, &blocked})
                    l->CambiaChiave(n, key);
                if (g.Intero(2) == 0)
                    indexed.AttivaIndice(); // on again: in order or not
            }
            ASSERT_EQ(Dump(walked), Dump(indexed)) << "step " << step;
            ASSERT_EQ(Dump(walked), Dump(blocked)) << "blocks, step " << step;
            ASSERT_TRUE(blocked.MisureCoerenti()) << "step " << step;
            if (!deferring) {
                ASSERT_EQ(Dump(walked), Dump(deferred)) << "deferred, step " << step;
            }
        }
        deferred.FineDifferito();
        ASSERT_EQ(Dump(walked), Dump(deferred)) << "deferred, at the end";
        blocksUsed = blocksUsed || blocked.BlocchiInUso();
    }
    EXPECT_TRUE(blocksUsed) << "no list grew long enough to make its blocks";
}

// Keys may be written into the records directly while a list's index is
// off, also with its blocks of sizes on; once the index is switched on the
// blocks stand for it and must hold the keys as written, or the next
// insertions land elsewhere than the walk puts them.
TEST_F(SamePlansTest, KeysWrittenWithTheIndexOffReachTheBlocks)
{
    Parametri.Spessore = 3;
    Parametri.UtilizzoCasualePannelli = false;
    GeneratoreCasuale g(7);
    rListaPiano walked, blocked;
    for (int i = 0; i < 80; ++i) {
        const int64_t w = Between(g, 4, 300), h = Between(g, 4, 300);
        for (rListaPiano* l : {&walked, &blocked})
            CreaNodo(*l, ChiavePannelli, w, h, i, 1, 0, 0, 0, 1, 0, 0, 0);
    }
    const MisureCompatte blocks(blocked);
    ASSERT_TRUE(blocked.BlocchiInUso());
    // Every other record gets a key from a small set, out of order.
    int i = 0;
    for (Nodo n = walked.Testa(); n != NessunNodo; n = walked.Successivo(n), ++i)
        if (i % 2 == 0)
            walked[n].Chiave = blocked[n].Chiave = double(g.Intero(5));
    const IndiceChiavi index(blocked);
    ASSERT_TRUE(blocked.MisureCoerenti());
    for (int j = 0; j < 40; ++j) {
        const int64_t kind = g.Intero(2) == 0 ? ChiavePannelli : 3 + g.Intero(3); // literal keys 3 to 5
        const int64_t w = Between(g, 4, 300), h = Between(g, 4, 300);
        for (rListaPiano* l : {&walked, &blocked})
            CreaNodo(*l, kind, w, h, 100 + j, 1, 0, 0, 0, 1, 0, 0, 0);
        ASSERT_EQ(Dump(walked), Dump(blocked)) << "insertion " << j;
    }
}

// A builder makes the same list again and again from empty, its records
// linked at the end: whole-number keys are sorted as integers, and the order
// found last is taken again while it still holds. Each rebuild must end as
// one insertion after another ends, when the keys repeat, when they change
// and the count stays, and for keys that make no such integer (fractions of
// the compactness key, areas beyond 2^43).
TEST_F(SamePlansTest, RebuiltListsEndAsInsertionsOneByOne)
{
    Parametri.Spessore = 0;
    Parametri.UtilizzoCasualePannelli = false;
    Parametri.OrdinamentoCasualePezzi = false;
    struct Caso {
        const char* nome;
        int64_t tipo;   // key kind
        int64_t misura; // sizes drawn up to this
    };
    const Caso casi[] = {
        {"areas", ChiavePezzi, 12},
        {"areas beyond the integer range", ChiavePezzi, 4000000},
        {"compactness", ChiavePannelli, 12},
        {"literal keys", 7, 12},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rListaPiano deferred;
        for (uint64_t rebuild = 0; rebuild < 24; ++rebuild) {
            SCOPED_TRACE(rebuild);
            // Pairs of rebuilds with the same sizes; the count stays for the
            // first half.
            GeneratoreCasuale g(1 + rebuild / 2);
            const int64_t count = rebuild < 12 ? 100 : Between(g, 1, 140);
            rListaPiano walked;
            LiberaLista(deferred);
            deferred.IniziaDifferito();
            for (int64_t i = 0; i < count; ++i) {
                const int64_t w = Between(g, 1, c.misura), h = Between(g, 1, c.misura);
                for (rListaPiano* l : {&walked, &deferred})
                    CreaNodo(*l, c.tipo, w, h, i, 1, 0, 0, 0, 1, 0, 0, 0);
            }
            deferred.FineDifferito();
            ASSERT_EQ(Dump(walked), Dump(deferred));
        }
    }
}

// The search for stock that holds a piece may start past the areas whose
// compactness key is too large for the piece: it must find the area the
// walk from the head finds, with the index made, cut short by given-up
// areas (-1) or not made at all, for sizes that fit nothing, everything or
// only some areas, of the material or not.
TEST_F(SamePlansTest, StockSearchFromTheKeyFindsWhatTheWalkFinds)
{
    Parametri.Spessore = 3;
    Parametri.UtilizzoCasualePannelli = false;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        GeneratoreCasuale g(seed);
        rListePiano liste;
        rListaPiano& rimanenti = liste.ListaRimanenti;
        const bool indice = seed % 4 != 0;
        if (indice)
            rimanenti.AttivaIndice();
        for (int step = 0; step < 300; ++step) {
            const int64_t op = g.Intero(10);
            if (op < 6 || rimanenti.Vuota()) {
                // Sizes from a small set now and then, so that keys tie.
                const bool pari = g.Intero(3) == 0;
                const int64_t w = pari ? 10 * Between(g, 1, 4) : Between(g, 4, 300);
                const int64_t h = pari ? 10 * Between(g, 1, 4) : Between(g, 4, 300);
                CreaNodo(rimanenti, ChiavePannelli, w, h, step, 1, 0, 0, 0, 1 + g.Intero(2), 0, 0, 0);
            } else if (op < 8) {
                Nodo n = EnnesimoNodo(rimanenti, 1 + g.Intero(rimanenti.Conta()));
                EliminaDaListaPezzi(rimanenti, n);
            } else {
                rimanenti.CambiaChiave(EnnesimoNodo(rimanenti, 1 + g.Intero(rimanenti.Conta())), -1);
            }
            for (int q = 0; q < 4; ++q) {
                const int64_t altz = Between(g, 1, 320), larg = Between(g, 1, 320), mat = 1 + g.Intero(2);
                const Nodo walked = PrendiPannello(liste, altz, larg, mat);
                ASSERT_EQ(walked, PrendiPannello(liste, altz, larg, mat, true))
                    << "step " << step << ", " << larg << 'x' << altz << " of material " << mat;
            }
        }
    }
}

// The stock search may read the sizes and keys from the blocks kept beside
// a long list: blocks that missed a link, a key or a size (a record made,
// copied, appended, linked from the records kept aside, deleted at the head,
// in the middle or at the tail, given up, the list emptied and filled again,
// grown past the length that makes the blocks and shrunk to the one that
// drops them) would skip an area that holds the piece, put a record out of
// place or name a freed slot. After every change the blocks must match the
// chain, and the search find what a plain walk from the head finds.
TEST_F(SamePlansTest, StockSearchThroughTheCompactSizesFindsWhatTheWalkFinds)
{
    Parametri.Spessore = 3;
    Parametri.UtilizzoCasualePannelli = false;
    bool blocksUsed = false, blocksDropped = false;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        GeneratoreCasuale g(seed);
        rListePiano liste;
        rListaPiano& rimanenti = liste.ListaRimanenti;
        if (seed % 3 != 0)
            rimanenti.AttivaIndice();
        // Some records before the table is on, so that it starts from a list.
        for (int i = 0; i < int(seed % 5) * 10; ++i)
            CreaNodo(rimanenti, ChiavePannelli, Between(g, 4, 300), Between(g, 4, 300), i, 1, 0, 0, 0,
                     1 + g.Intero(2), 0, 0, 0);
        const MisureCompatte misure(rimanenti);
        bool inUse = false;
        for (int step = 0; step < 400; ++step) {
            // Growing for a while, then mostly deleting.
            const bool cala = step % 200 >= 130;
            int64_t op = g.Intero(20);
            if (cala && op < 13)
                op = 13 + op % 3;
            const auto nuovo = [&] {
                const bool pari = g.Intero(3) == 0;
                const int64_t w = pari ? 10 * Between(g, 1, 4) : Between(g, 4, 300);
                const int64_t h = pari ? 10 * Between(g, 1, 4) : Between(g, 4, 300);
                CreaNodo(rimanenti, ChiavePannelli, w, h, step, 1, 0, 0, 0, 1 + g.Intero(2), 0, 0, 0);
            };
            if (op < 8 || rimanenti.Vuota()) {
                nuovo();
            } else if (op < 9) {
                // A key of its own kind, which goes to the head of a list
                // without an index when nothing there has a larger key.
                CreaNodo(rimanenti, ChiaveZero, Between(g, 4, 300), Between(g, 4, 300), step, 1, 0, 0, 0,
                         1 + g.Intero(2), 0, 0, 0);
            } else if (op < 11) {
                CopiaNodo(rimanenti, rimanenti[EnnesimoNodo(rimanenti, 1 + g.Intero(rimanenti.Conta()))],
                          ChiavePannelli);
            } else if (op < 12) {
                rNodoPiano r = rimanenti[EnnesimoNodo(rimanenti, 1 + g.Intero(rimanenti.Conta()))];
                r.Chiave = -1;
                AccodaNodo(rimanenti, r);
            } else if (op < 13) {
                const InserimentoDifferito differito(rimanenti);
                for (int64_t i = g.Intero(12); i >= 0; --i)
                    nuovo();
            } else if (op < 16) {
                // The head, the tail or one between.
                const int64_t quale = g.Intero(3);
                Nodo n = quale == 0 ? rimanenti.Testa()
                    : quale == 1    ? rimanenti.Coda()
                                    : EnnesimoNodo(rimanenti, 1 + g.Intero(rimanenti.Conta()));
                EliminaDaListaPezzi(rimanenti, n);
            } else if (op < 19) {
                rimanenti.CambiaChiave(EnnesimoNodo(rimanenti, 1 + g.Intero(rimanenti.Conta())), -1);
            } else if (g.Intero(8) == 0) {
                LiberaLista(rimanenti);
            }
            blocksDropped = blocksDropped || (inUse && !rimanenti.BlocchiInUso() && !rimanenti.Vuota());
            inUse = rimanenti.BlocchiInUso();
            blocksUsed = blocksUsed || inUse;
            ASSERT_TRUE(rimanenti.MisureCoerenti()) << "step " << step;
            for (int q = 0; q < 4; ++q) {
                const int64_t altz = Between(g, 1, 320), larg = Between(g, 1, 320), mat = 1 + g.Intero(2);
                Nodo walked = rimanenti.Testa();
                while (walked != NessunNodo && !(rimanenti[walked].Chiave >= 0 && rimanenti[walked].idMat == mat
                                                 && rimanenti[walked].Larg >= larg && rimanenti[walked].Altz >= altz))
                    walked = rimanenti.Successivo(walked);
                for (const bool chiavi : {false, true})
                    ASSERT_EQ(walked, PrendiPannello(liste, altz, larg, mat, chiavi))
                        << "step " << step << ", " << larg << 'x' << altz << " of material " << mat;
            }
        }
    }
    EXPECT_TRUE(blocksUsed) << "no list grew long enough to make its blocks";
    EXPECT_TRUE(blocksDropped) << "no list shrank enough to drop its blocks";
}

// ---- The size filter ----

// Every entry no larger than the measure must be in the filter's set (a set
// that misses one would drop a piece from the placement); an exact table
// holds nothing else. Tables made again over the same sizes in another order,
// over fewer of them, over records whose size changed, and over more
// distinct sizes than a table keeps.
TEST_F(SamePlansTest, SizeFilterHoldsEveryEntryThatFits)
{
    struct Case {
        const char* what;
        size_t entries;
        int64_t largest; // sizes 1 .. largest
        bool coarse;     // more distinct sizes than the table keeps
        int64_t shift = 0; // added to every size (negative: bounds turned round)
    };
    const Case cases[] = {
        {"one entry", 1, 5, false},
        {"a word exactly", 64, 40, false},
        {"few sizes, many entries", 300, 7, false},
        {"distinct sizes", 250, 100000, false},
        {"a big order", 20000, 1000000, true},
        {"negative sizes near the 64-bit limit", 500, 300, false, INT64_MIN + 1},
        {"negative sizes, coarse", 20000, 1000000, true, -4000000000000},
    };
    rFiltroMisure filtro;
    GeneratoreCasuale g(7);
    for (const Case& c : cases) {
        std::vector<int64_t> sizes(c.entries);
        std::vector<int64_t> nodes(c.entries);
        for (size_t i = 0; i < c.entries; ++i) {
            sizes[i] = Between(g, 1, c.largest) + c.shift;
            nodes[i] = int64_t(i);
        }
        for (int round = 0; round < 5; ++round) {
            if (round == 1) { // the same sizes, another order
                for (size_t i = c.entries; i > 1; --i) {
                    const size_t j = size_t(g.Intero(int64_t(i)));
                    std::swap(sizes[i - 1], sizes[j]);
                    std::swap(nodes[i - 1], nodes[j]);
                }
            } else if (round == 2) { // fewer of them
                sizes.resize((sizes.size() + 1) / 2);
                nodes.resize(sizes.size());
            } else if (round == 3) { // a record keeps its handle, not its size
                sizes[0] = sizes.back() != sizes[0] ? sizes.back() : (sizes[0] - c.shift) % c.largest + 1 + c.shift;
            } else if (round == 4) { // a size not seen before
                sizes[0] = c.largest + 1 + c.shift;
            }
            filtro.Costruisci(sizes.size(), [&](size_t i) { return sizes[i]; }, [&](size_t i) { return nodes[i]; });
            ASSERT_EQ(filtro.Parole(), ParoleBit(sizes.size())) << c.what;
            EXPECT_EQ(filtro.Esatto(), !c.coarse) << c.what;
            for (int q = 0; q < 200; ++q) {
                const int64_t measure = q == 0 ? c.shift
                    : q == 1                   ? c.largest + 1 + c.shift
                    : q == 2                   ? INT64_MIN
                    : q == 3                   ? INT64_MAX
                                               : Between(g, 1, c.largest) + c.shift;
                const uint64_t* set = filtro.Entro(measure);
                size_t extra = 0;
                for (size_t i = 0; i < sizes.size(); ++i) {
                    const bool in = set && (set[i / 64] >> (i % 64) & 1);
                    if (sizes[i] <= measure) {
                        ASSERT_TRUE(in) << c.what << ", round " << round << ": entry " << i << " of size "
                                        << sizes[i] << " missing at " << measure;
                    } else if (in) {
                        ++extra;
                    }
                }
                if (!c.coarse) {
                    EXPECT_EQ(extra, 0u) << c.what << ", round " << round << ", measure " << measure;
                }
            }
            // A walk whose measure only falls, keeping its set while it is
            // still the answer, gets the sets the search gives.
            const uint64_t* kept = nullptr;
            for (int64_t measure = c.largest + 1 + c.shift; kept || measure > c.shift;) {
                kept = filtro.EntroAlPiu(measure, kept);
                ASSERT_EQ(kept, filtro.Entro(measure)) << c.what << ", round " << round << ", measure " << measure;
                const int64_t step = 1 + Between(g, 0, c.largest / 50);
                if (!kept || measure - c.shift < step)
                    break;
                measure -= step;
            }
        }
    }
}

// ---- The Standard placement ----

// A seeded random instance of one or two materials; the run's switches drawn
// too. Returns what it holds, for a failure message. Every size (kerf apart)
// is `scale` times the size drawn.
std::string Build(PlanBuilder& b, uint64_t seed, int64_t scale = 1)
{
    GeneratoreCasuale g(seed);
    rParametriProgramma& p = Parametri;
    p.PrioritaTaglio = g.Intero(3);
    p.MaxLarghezzaTaglio = g.Intero(4) == 0 ? scale * Between(g, 1, 2500) : 0;
    p.MaxAltezzaTaglio = g.Intero(4) == 0 ? scale * Between(g, 1, 1500) : 0;
    p.RiduciAIcona = true;
    CasualeRun.Semina(seed);
    p.OrdinamentoCasualePezzi = g.Intero(3) == 0;
    p.UtilizzoCasualePannelli = g.Intero(3) == 0;
    const QString names[] = {QStringLiteral("MDF"), QStringLiteral("PINO")};
    const int materials = 1 + int(g.Intero(2));
    int64_t row = 1;
    for (int m = 0; m < materials; ++m) {
        for (int64_t i = Between(g, 1, 3); i > 0; --i, ++row)
            b.stock(row, scale * Between(g, 400, 2800), scale * Between(g, 400, 2070), Between(g, 1, 20), names[m]);
        // Many rows of few pieces (distinct sizes), or a few rows of many.
        const bool distinct = g.Intero(2) == 0;
        for (int64_t i = distinct ? Between(g, 20, 120) : Between(g, 1, 10); i > 0; --i, ++row)
            b.order(row, scale * Between(g, 20, 900), scale * Between(g, 20, 700),
                    distinct ? Between(g, 1, 2) : Between(g, 1, 60),
                    g.Intero(2) == 0, names[m]);
    }
    p.TempoMassimo = 1440;
    PreparaLimitiOttimizzazione(1);
    ProssimoControllo = 1000000000;
    InizioElaborazione = ValoreDataOra(Adesso());
    FlagCasualiRun.ConteggiCasuali = g.Intero(2) == 0;
    FlagCasualiRun.SceltaCasuale = g.Intero(2) == 0;
    CasualeRun.Semina(seed * 7919);
    std::ostringstream text;
    text << "seed " << seed << ", scale " << scale << ", materials " << materials << ", priority " << p.PrioritaTaglio << ", maxima "
         << p.MaxLarghezzaTaglio << " x " << p.MaxAltezzaTaglio << ", random counts "
         << FlagCasualiRun.ConteggiCasuali << ", random choice " << FlagCasualiRun.SceltaCasuale;
    return text.str();
}

// The placement as a loop of strips, each scoring every piece to produce.
void StandardScoringEveryPiece(rListePiano& liste)
{
    StopOttimizzazione = false;
    for (Nodo q = PrimoPezzoDaProdurre(liste); q != NessunNodo; q = PrimoPezzoDaProdurre(liste)) {
        const rNodoPiano& pezzo = liste.ListaDaProdurre[q];
        const Nodo r = PrendiPannello(liste, pezzo.Altz, pezzo.Larg, pezzo.idMat);
        if (r == NessunNodo)
            liste.ListaDaProdurre.CambiaChiave(q, -1);
        else if (!TagliaPannello(liste, r))
            liste.ListaRimanenti.CambiaChiave(r, -1);
    }
}

// Places the lists built into ListePiano (generator as drawn) with the
// Standard placement and again with every piece scored for every strip, and
// compares the lists, the draws and the trial counts.
void ExpectStandardAsScoringEveryPiece(const std::string& text)
{
    rListePiano plain = ListePiano;
    const GeneratoreCasuale start = CasualeRun;
    UltimoNumeroPiano = 0;
    ProveCiclo = 0;
    OttimizzaStandard(ListePiano);
    const std::string fast = Dump(ListePiano);
    const uint64_t fastNext = CasualeRun.Prossimo();
    const int64_t fastTrials = ProveCiclo;

    std::swap(ListePiano, plain);
    CasualeRun = start;
    UltimoNumeroPiano = 0;
    ProveCiclo = 0;
    StandardScoringEveryPiece(ListePiano);
    ASSERT_EQ(fast, Dump(ListePiano)) << text;
    EXPECT_EQ(fastNext, CasualeRun.Prossimo()) << text << ": another number of draws";
    EXPECT_EQ(fastTrials, ProveCiclo) << text;
}

// Each instance with both walks of the short sides: eight pieces at once
// (where the processor can) and the plain one of the other processors.
TEST_F(SamePlansTest, StandardPlacementEndsAsScoringEveryPieceEndsIt)
{
    for (const bool otto : {true, false}) {
        OttoAllaVoltaPermesso = otto;
        for (uint64_t seed = 1; seed <= 150; ++seed) {
            GeneratoreCasuale kerf(seed);
            PlanBuilder b(Between(kerf, 0, 6));
            const std::string text = Build(b, seed) + (otto ? "" : ", plain walk");
            ExpectStandardAsScoringEveryPiece(text);
            if (HasFatalFailure())
                return;
        }
    }
}

// The same with sizes beyond what the walk divides with its shorter products
// (up to 2^16): it divides them by the longer ones.
TEST_F(SamePlansTest, StandardPlacementWithLongSidesEndsAsScoringEveryPieceEndsIt)
{
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        GeneratoreCasuale kerf(seed);
        PlanBuilder b(Between(kerf, 0, 6));
        const std::string text = Build(b, seed, 100);
        ExpectStandardAsScoringEveryPiece(text);
        if (HasFatalFailure())
            return;
    }
}

// The loop's trials keep the pieces and cut lines of their strips aside:
// scored as they stand, they must score as the records made would, and made
// later they must be the records the placement makes at once.
TEST_F(SamePlansTest, RowsKeptAsideScoreAndEndAsTheRecordsMadeAtOnce)
{
    struct Voce {
        bool conPezzi, escludiUltimo;
    };
    const auto statistiche = [](const rListePiano& l) {
        std::ostringstream out;
        for (const Voce v : {Voce{false, true}, Voce{true, false}, Voce{false, false}}) {
            const rStatistiche s = CalcolaStatistiche(l, v.conPezzi, v.escludiUltimo);
            out << s.AreaUtilizzata << ' ' << s.AreaRimanente << ' ' << s.AreaSfridi << ' ' << s.AreaTagli << ' '
                << s.AreaProdotti << ' ' << s.Pannelli << ' ' << s.QuotaUltimo << '\n';
        }
        out << PunteggioSoluzione(l);
        return out.str();
    };
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        GeneratoreCasuale kerf(seed);
        PlanBuilder b(Between(kerf, 0, 6));
        const std::string text = Build(b, seed);
        rListePiano aside = ListePiano;
        const GeneratoreCasuale start = CasualeRun;
        UltimoNumeroPiano = 0;
        OttimizzaStandard(ListePiano);
        const std::string made = Dump(ListePiano);
        const std::string scored = statistiche(ListePiano);

        std::swap(ListePiano, aside);
        CasualeRun = start;
        UltimoNumeroPiano = 0;
        RinviaPezziETagli = true;
        OttimizzaStandard(ListePiano);
        RinviaPezziETagli = false;
        EXPECT_EQ(scored, statistiche(ListePiano)) << text;
        CreaFileRinviate(ListePiano);
        EXPECT_TRUE(ListePiano.FileRinviate.empty());
        ASSERT_EQ(made, Dump(ListePiano)) << text;
    }
}

// A piece passed by in the last strip and left over: the single sheet takes
// A whole; B fitted that sheet too, scored below A and was never scored
// again, since no stock is left for it. Its record keeps the scores that
// strip gave it.
//
//     +----------+
//     |          |   B: 500 x 500, area below A's
//     |    A     |
//     |          |
//     +----------+   one sheet 1000 x 1000
TEST_F(SamePlansTest, StandardPlacementKeepsTheScoresOfAPiecePassedByInTheLastStrip)
{
    for (const bool randomCounts : {false, true}) {
        PlanBuilder b(0);
        b.stock(1, 1000, 1000);
        b.order(1, 1000, 1000);
        b.order(2, 500, 500, randomCounts ? 1 : 3);
        Parametri.TempoMassimo = 1440;
        PreparaLimitiOttimizzazione(1);
        ProssimoControllo = 1000000000;
        InizioElaborazione = ValoreDataOra(Adesso());
        FlagCasualiRun.ConteggiCasuali = randomCounts;
        ExpectStandardAsScoringEveryPiece(randomCounts ? "random counts" : "counts as they fit");
        const Nodo left = PrimoPezzoDaProdurre(ListePiano);
        EXPECT_EQ(left, NessunNodo);
        const rNodoPiano& piece = ListePiano.ListaDaProdurre[ListePiano.ListaDaProdurre.Testa()];
        EXPECT_EQ(piece.idRiga, 2);
        EXPECT_GT(piece.X, 0) << "the scores of the last strip are lost";
    }
}

// A drawn count whose product is rejected takes further outputs of the
// generator. The rejection is rare (below one in 2^48 with these counts),
// so the walks' faster paths, which draw most counts in a loop of their own,
// would never meet it on seeded instances: here the generator is set so
// that one output, at each of many places in the placement's draws, is 0,
// which is rejected for every count that is not a power of 2. Each
// placement must draw as the plain scoring of every piece does, with sides
// for the shorter products and for the longer ones.
TEST_F(SamePlansTest, StandardPlacementDrawsARejectedCountAsThePlainScoringDoes)
{
    // One step of the generator undone: its state before `dopo`.
    const auto indietro = [](const GeneratoreCasuale::Parole& dopo) {
        const uint64_t a = (dopo.s3 >> 45) | (dopo.s3 << 19); // s3 ^ s1
        const uint64_t s0 = dopo.s0 ^ a;
        const uint64_t y = (dopo.s1 ^ s0) ^ (dopo.s2 ^ s0);      // s1 ^ (s1 << 17)
        const uint64_t s1 = y ^ (y << 17) ^ (y << 34) ^ (y << 51);
        return GeneratoreCasuale::Parole{s0, s1, dopo.s1 ^ s0 ^ s1, a ^ s1};
    };
    struct Case {
        int64_t scale;
        bool randomChoice;
        bool plainWalk; // the short sides' walk of processors without AVX2
    };
    for (const Case c : {Case{1, false, false}, Case{1, true, false}, Case{1, false, true}, Case{1, true, true},
                         Case{100, false, false}, Case{100, true, false}}) {
        OttoAllaVoltaPermesso = !c.plainWalk;
        for (int64_t place = 0; place < 1200; place += 20) {
            PlanBuilder b(3);
            b.stock(1, c.scale * 2800, c.scale * 2070, 20);
            GeneratoreCasuale sizes(17);
            for (int64_t row = 2; row < 102; ++row)
                b.order(row, c.scale * Between(sizes, 20, 400), c.scale * Between(sizes, 20, 300), Between(sizes, 1, 4),
                        sizes.Intero(2) == 0);
            Parametri.TempoMassimo = 1440;
            PreparaLimitiOttimizzazione(1);
            ProssimoControllo = 1000000000;
            InizioElaborazione = ValoreDataOra(Adesso());
            FlagCasualiRun.ConteggiCasuali = true;
            FlagCasualiRun.SceltaCasuale = c.randomChoice;
            // The output at `place` made 0: its state's second word 0.
            GeneratoreCasuale g(1000 + uint64_t(place));
            for (int64_t i = 0; i < place; ++i)
                g.Prossimo();
            GeneratoreCasuale::Parole stato = g.Stato();
            stato.s1 = 0;
            for (int64_t i = 0; i < place; ++i)
                stato = indietro(stato);
            CasualeRun.Stato(stato);
            GeneratoreCasuale check = CasualeRun;
            for (int64_t i = 0; i < place; ++i)
                check.Prossimo();
            ASSERT_EQ(check.Prossimo(), 0u) << "place " << place;
            ExpectStandardAsScoringEveryPiece("scale " + std::to_string(c.scale) + ", random choice "
                                              + std::to_string(c.randomChoice) + ", plain walk "
                                              + std::to_string(c.plainWalk) + ", output "
                                              + std::to_string(place) + " zero");
            if (HasFatalFailure())
                return;
        }
    }
}

// ---- The solutions file in memory ----

TEST_F(SamePlansTest, SolutionsKeptInMemoryAreTheFileAndReadBackAlike)
{
    test::TempHome home;
    PlanBuilder b(4);
    Build(b, 11);
    OttimizzaStandard(ListePiano);
    // A text the code page cannot hold, and a note on two lines.
    ListePiano.ListaDescrPezzi.front().sRif3 = QStringLiteral("Ante \u4e2d \u20ac");
    ListePiano.ListaDescrPezzi.front().sNote = QStringLiteral("riga 1\r\nriga 2");

    const QByteArray kept = SoluzioniInMemoria();
    const auto taken = TieniSoluzione();
    const QString file = home.path() + QStringLiteral("Dati/prova.pdt");
    ASSERT_TRUE(SalvataggioSoluzioni(file));
    QFile disk(file);
    ASSERT_TRUE(disk.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept, disk.readAll());

    ASSERT_TRUE(LetturaSoluzioni(file));
    const std::string fromDisk = Dump(ListePiano);
    const rParametriProgramma parametersFromDisk = Parametri;
    LiberaListePiano(true);
    ASSERT_TRUE(LetturaSoluzioniInMemoria(kept, file));
    EXPECT_EQ(fromDisk, Dump(ListePiano));
    EXPECT_EQ(parametersFromDisk.Spessore, Parametri.Spessore);
    EXPECT_EQ(ListePiano.ListaDescrPezzi.front().sRif3, QStringLiteral("Ante ? \u20ac"));

    // A result taken earlier gives the bytes of its moment, whatever the
    // lists, the settings and the counters hold since.
    LiberaListePiano(true);
    Parametri.Spessore = 9;
    ProveCiclo += 5;
    EXPECT_EQ(ByteSoluzioneTenuta(*taken), kept);
}

} // namespace
} // namespace bralvo
