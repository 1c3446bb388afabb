// Placements per second of the Standard placement, each followed by what a
// run does with its result: the pieces list purged, small remnants moved to
// the waste, the score, the tidy-up of every plan (merges, and the cut
// numbering when the second argument asks for it) and large waste moved back
// to the remnants. Instances of 100 and 1000 pieces on 2800 x 2070 sheets.
// Trials per second of the Elaborata placement's search over one stock item,
// alone: the rectangles it tries are the trials of a run; on orders of many
// piece types, and on a small order of three rows, whose short searches a run
// makes hundreds of times.
// Before each placement the lists are restored from a copy made once, as the
// run rebuilds them from the tables (that rebuild is not measured here). The
// plan checker validates the last result of every benchmark.
#include "cutting/check/plan_checker.h"
#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "cutting/plan_tidy.h"
#include "cutting/run_random.h"
#include "cutting/score.h"
#include "cutting/standard_placement.h"

#include "cutting/elaborata_placement.h"

#include "foundation/dates.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <benchmark/benchmark.h>

#include <sstream>

using namespace bralvo;

namespace {

constexpr int64_t Kerf = 4;

// The lists of an instance of `pezzi` pieces (rows of 10 pieces, or of 5 for
// small orders), half of them free to rotate, with the rules to check a plan
// of it.
PlanCheckRules Istanza(rListePiano& l, int64_t pezzi)
{
    PlanCheckRules regole;
    regole.kerf = Kerf;
    LiberaListePiano(l, true);
    const int64_t mat = IdDaNome(l.TabellaNomi, QStringLiteral("MDF"));
    for (int64_t riga = 1; riga <= 2; ++riga) {
        const int64_t w = riga == 1 ? 2800 : 2070, h = riga == 1 ? 2070 : 1400;
        for (rListaPiano* lista : {&l.ListaDisponibili, &l.ListaRimanenti})
            CreaNodo(*lista, ChiavePannelli, w + Kerf, h + Kerf, riga, 1000, 0, 0, 0, mat, 0, 0, 0);
        CreaProdIniz(l.ListaDescrPannelli, QStringLiteral("Pannello"), QStringLiteral("MDF"), {}, {}, h + Kerf,
                     w + Kerf, 1000, 1000, riga);
    }
    GeneratoreCasuale g(4242);
    const int64_t perRiga = pezzi >= 1000 ? 10 : 5;
    for (int64_t i = 0; i < pezzi / perRiga; ++i) {
        const int64_t riga = 10 + i;
        const int64_t w = 80 + g.Intero(1100) + Kerf, h = 60 + g.Intero(700) + Kerf;
        const bool ruota = i % 2 == 0;
        const Nodo primo = CreaNodo(l.ListaDaProdurre, ChiavePezzi, w, h, riga, perRiga, 0, 0, 0, mat, 0, 0, 0);
        if (ruota && w != h)
            CollegaGemelli(l.ListaDaProdurre, primo,
                           CreaNodo(l.ListaDaProdurre, ChiavePezzi, h, w, -riga, perRiga, 0, 0, 0, mat, 0, 0, 0));
        CreaProdIniz(l.ListaDescrPezzi, QStringLiteral("Pezzo"), QStringLiteral("MDF"), {}, {}, h, w, perRiga,
                     perRiga, riga);
        regole.effectiveQuantities[riga] = perRiga;
        if (ruota)
            regole.rotatableRows.insert(riga);
    }
    return regole;
}

void BM_PiazzamentoStandard(benchmark::State& state)
{
    const int64_t pezzi = state.range(0);
    ImpostaModoBarre(false);
    Parametri.Spessore = Kerf;
    Parametri.OrdinamentoCasualePezzi = false;
    Parametri.UtilizzoCasualePannelli = false;
    Parametri.RiduciAIcona = true;
    Parametri.PrioritaTaglio = 0;
    Parametri.MaxLarghezzaTaglio = Parametri.MaxAltezzaTaglio = 0;
    CopiaMinimiResti();
    DirLavoro.OrdineTagli = state.range(1);

    rListePiano& l = ListePiano;
    const PlanCheckRules regole = Istanza(l, pezzi);
    const rListaPiano pezziIniziali = l.ListaDaProdurre;
    const rListaPiano rimanentiIniziali = l.ListaRimanenti;
    PreparaLimitiOttimizzazione(1);
    InizioElaborazione = ValoreDataOra(Adesso());

    double punteggio = 0;
    for (auto _ : state) {
        // A new iteration: the run's lists as the tables give them.
        LiberaListePiano(l, false);
        l.ListaDaProdurre = pezziIniziali;
        l.ListaRimanenti = rimanentiIniziali;
        UltimoNumeroPiano = NumeroPiani = 0;

        OttimizzaStandard(l);
        EliminaNodiNulli(l.ListaDaProdurre);
        EliminaGemelliRuotati(l.ListaDaProdurre);
        ClassificaResti(l, true);
        punteggio = PunteggioSoluzione(l);
        SistemaPiani(l);
        ClassificaResti(l, false);
        benchmark::DoNotOptimize(punteggio);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["plans"] = double(l.ListaUtilizzati.Conta());
    state.counters["score"] = punteggio;

    const std::vector<PlanFault> difetti = VerificaPiano(l, regole);
    if (!difetti.empty()) {
        std::ostringstream testo;
        testo << difetti.size() << " fault(s), the first: " << difetti.front();
        state.SkipWithError(testo.str().c_str());
    }
    LiberaListePiano(l, true);
}

// The lists of one stock item and `pezzi` pieces of quantity 1, each free to
// rotate: a bin of 100 x 100 with pieces of 10 to 70 each way and no kerf
// (the sizes of the bin-packing classes), or a 2800 x 2070 sheet with pieces
// of 80 to 900 by 60 to 700 and a kerf of 4. Their area is well above the
// item's, so the search draws its first cut direction at random, as a run
// does on such orders.
void IstanzaRicerca(rListePiano& l, bool lastra, int64_t pezzi)
{
    LiberaListePiano(l, true);
    const int64_t mat = IdDaNome(l.TabellaNomi, QStringLiteral("MDF"));
    const int64_t k = lastra ? Kerf : 0;
    const int64_t w = lastra ? 2800 : 100, h = lastra ? 2070 : 100;
    for (rListaPiano* lista : {&l.ListaDisponibili, &l.ListaRimanenti})
        CreaNodo(*lista, ChiavePannelli, w + k, h + k, 1, 1, 0, 0, 0, mat, 0, 0, 0);
    GeneratoreCasuale g(4242);
    for (int64_t i = 0; i < pezzi; ++i) {
        const int64_t riga = 10 + i;
        const int64_t pw = (lastra ? 80 + g.Intero(820) : 10 + g.Intero(61)) + k;
        const int64_t ph = (lastra ? 60 + g.Intero(640) : 10 + g.Intero(61)) + k;
        const Nodo primo = CreaNodo(l.ListaDaProdurre, ChiavePezzi, pw, ph, riga, 1, 0, 0, 0, mat, 0, 0, 0);
        if (pw != ph)
            CollegaGemelli(l.ListaDaProdurre, primo,
                           CreaNodo(l.ListaDaProdurre, ChiavePezzi, ph, pw, -riga, 1, 0, 0, 0, mat, 0, 0, 0));
    }
}

// The parameters of a search: rectangular mode, a fixed trial limit, no
// cut priority, the rows in their order (whatever ran before), no cutting
// maxima.
void ParametriRicerca(int64_t kerf, double copertura, double prove)
{
    ImpostaModoBarre(false);
    Parametri.Spessore = kerf;
    Parametri.CoperturaOttimale = copertura;
    Parametri.FissareMassimoProve = true;
    Parametri.NumeroMassimoProve = prove;
    Parametri.PrioritaTaglio = 0;
    Parametri.OrdinamentoCasualePezzi = false;
    FlagCasualiRun = {};
    Parametri.MaxLarghezzaTaglio = Parametri.MaxAltezzaTaglio = 0;
    CopiaMinimiResti();
}

// Times the search of the first stock item of `l` over its pieces: the
// same seed each time, so every search makes the same trials.
void MisuraRicerca(benchmark::State& state, rListePiano& l)
{
    PreparaLimitiOttimizzazione(1);
    ProssimoControllo = int64_t(1) << 60; // no progress line
    const rNodoPiano pannello = l.ListaRimanenti[l.ListaRimanenti.Testa()];

    int64_t prove = 0, area = 0;
    for (auto _ : state) {
        CasualeRun.Riavvia();
        ProveCiclo = 0;
        PreparaRicerca(l, pannello);
        area = RicercaTagli(l, pannello);
        prove += ProveCiclo;
        benchmark::DoNotOptimize(area);
    }
    state.SetItemsProcessed(prove);
    state.counters["trials"] = double(ProveCiclo);
    state.counters["covered %"] = 100.0 * double(area) / double(StatoRicerca.AreaNetta);
    LiberaListePiano(l, true);
}

void BM_RicercaElaborata(benchmark::State& state)
{
    const bool lastra = state.range(0) != 0;
    ParametriRicerca(lastra ? Kerf : 0, 100, 100);

    rListePiano& l = ListePiano;
    IstanzaRicerca(l, lastra, state.range(1));
    MisuraRicerca(state, l);
}

// A small job as a cabinet maker's: a few rows of a few pieces each, no
// rotation, on 2800 x 2070 sheets with a kerf of 5, the trial limit and the
// coverage of an automatic run (its searches are many and short, a few
// thousand trials over three piece types). Argument: the material, 0 or 1.
void BM_RicercaPiccola(benchmark::State& state)
{
    constexpr int64_t k = 5;
    struct rRiga {
        int64_t larg, altz, quantita;
    };
    static constexpr rRiga righe[2][3] = {
        {{715, 396, 8}, {596, 176, 6}, {880, 700, 4}},
        {{720, 560, 8}, {864, 500, 6}, {900, 560, 8}},
    };
    ParametriRicerca(k, 97, 3697);

    rListePiano& l = ListePiano;
    LiberaListePiano(l, true);
    const int64_t mat = IdDaNome(l.TabellaNomi, QStringLiteral("MDF"));
    for (rListaPiano* lista : {&l.ListaDisponibili, &l.ListaRimanenti})
        CreaNodo(*lista, ChiavePannelli, 2800 + k, 2070 + k, 1, 4, 0, 0, 0, mat, 0, 0, 0);
    int64_t riga = 10;
    for (const rRiga& r : righe[state.range(0)])
        CreaNodo(l.ListaDaProdurre, ChiavePezzi, r.larg + k, r.altz + k, riga++, r.quantita, 0, 0, 0, mat, 0, 0, 0);
    MisuraRicerca(state, l);
}

} // namespace

// Arguments: 0 the bin, 1 the sheet; pieces.
BENCHMARK(BM_RicercaElaborata)->Args({0, 60})->Args({0, 100})->Args({1, 100})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RicercaPiccola)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arguments: pieces, cut-order setting (0 none, 1 type 1).
BENCHMARK(BM_PiazzamentoStandard)->Args({100, 0})->Args({1000, 0})->Args({100, 1})->Args({1000, 1})->Unit(benchmark::kMicrosecond);
