// Placements per second of the Standard placement, each followed by what a
// run does with its result: the pieces list purged, small remnants moved to
// the waste, the score, the tidy-up of every plan (merges, and the cut
// numbering when the second argument asks for it) and large waste moved back
// to the remnants. Instances of 100 and 1000 pieces on 2800 x 2070 sheets.
// Before each placement the lists are restored from a copy made once, as the
// run rebuilds them from the tables (that rebuild is not measured here). The
// plan checker validates the last result of every benchmark.
#include "plan_checker.h"
#include "plan_lists.h"
#include "plan_queries.h"
#include "plan_tidy.h"
#include "run_random.h"
#include "score.h"
#include "standard_placement.h"

#include "dates.h"
#include "program_parameters.h"
#include "settings_files.h"
#include "working_mode.h"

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

} // namespace

// Arguments: pieces, cut-order setting (0 none, 1 type 1).
BENCHMARK(BM_PiazzamentoStandard)->Args({100, 0})->Args({1000, 0})->Args({100, 1})->Args({1000, 1})->Unit(benchmark::kMicrosecond);
