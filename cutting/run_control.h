// The run control: one command ("Standard", "Elaborata", "Automatica",
// "Combinata", "a scelta", "Rapida", the automatic start-up run) turned into
// a finished cutting plan. It checks the stock, prepares both tables,
// optimises each material of the order in turn through the iteration loops
// of iteration_loop.h (a series of strategies when the kind asks for it),
// keeps the best result in temporary solutions files (held in memory),
// merges the materials and runs the after-run actions.
//
// Everything here is plain C++ without a widget. What the run needs of the
// program around it (the two input tables, the access check, the commands to
// lock and unlock, the result display, the after-run services of other
// subsystems) comes through AmbienteOttimizzazione; the main window supplies
// one (mainwindow/ui/run_glue.h), tests and the benchmark supply their own. The
// wait window and the message pump are those of wait.h: the placements let
// pending messages through at their checkpoints, which is how "Stop" and the
// close of the window reach a running optimisation.
//
// Run state. Parts of the run state live where their first users keep them:
// the stop flag and the progress texts in standard_placement.h
// (StopOttimizzazione, AvanzamentoRun), the time-limit flag, the time limit,
// the run start and the trial budget in plan_queries.h, the algorithm mode,
// the trial counters and the status text in working_mode.h, the chosen kind
// and the program level in the program parameters, the pause choice of the
// kind dialog in optimisation_type.h. The rest is StatoOttimizzazione below.
#pragma once

#include "cutting/optimisation_input.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace bralvo {

class GeneratoreCasuale;

// ---- Run state ----

struct rStatoOttimizzazione {
    int64_t Strategia = 0;          // 0 none, 1 to 6 during a series
    int64_t LivelloRun = 1;         // coverage level of the run (0 "Minima" .. 2 "Massima")
    bool Rapida = false;            // "Rapida"
    bool PannelliInsufficienti = false; // the availability check failed: 30 unplaced iterations, not 1000
    bool MultiMateriale = false;    // the order holds several materials
    double PannelliNecessari = 1;   // stock items needed (of the material being optimised)
    QString TestoStrategia;         // " (" + position + " " + code + ") " of the strategy running
    QString CodiceRisultato;        // result code shown in the totals ("STD", "AUT+", "MAT", ...)
    // The improving runs of the last run, newest last (the combo box of the
    // "Totali" page shows them).
    QStringList Miglioramenti;
    // Yield and score of each strategy of the last series (index 1 to 6).
    std::array<int64_t, 7> ResaStrategie{};
    std::array<int64_t, 7> PunteggioStrategie{};
    // Materials whose descriptions and available stock are in the lists
    // already: a series builds them once per material, not once per strategy.
    QStringList MaterialiDescritti;
    // Materials the last multi-material run left unoptimised (stop or time limit).
    QStringList MaterialiNonOttimizzati;
};
extern rStatoOttimizzazione StatoOttimizzazione;

// True while a run is in progress.
extern bool OttimizzazioneInCorso;
// The seed every run starts the run's generator from (run_random.h), when
// one is fixed (the benchmark's --seed, tests); empty: each run draws its own
// (SemeNuovoRun), so running the same job again can give another plan. A run
// with a given seed and no time limit gives the same plan on any machine.
extern std::optional<uint64_t> SemeOttimizzazione;

// The run prefix of the temporary strategy files: "Slz_" and a number fixed
// when the main window is created.
extern QString PrefissoTemporanei;

// ---- What the run needs of the program around it ----

class AmbienteOttimizzazione {
public:
    virtual ~AmbienteOttimizzazione() = default;

    // The stock and order tables of the run.
    virtual rTabelleInput& Tabelle() = 0;

    // The user's right to the module "Avvia Ottimizzazione".
    virtual bool AccessoOttimizzazione() { return true; }
    // "Ricerca Pannelli disponibili" when the stock table is empty.
    virtual void CercaPannelliSeVuoto() {}
    // Stock rows new to the materials table are added to it when the
    // setting asks (materials table).
    virtual void AggiungiPannelliAiMateriali() {}
    // A per-material parameter set was loaded: the stock and piece words.
    virtual void ParametriCaricati() {}
    // Some materials row holds a remnant limit (materials table).
    virtual bool MaterialiConLimitiResto() { return false; }
    // Each material its own colour mark, when the setting asks.
    virtual void ColoriMateriali() {}
    // The previous result percentage beside the current one, the "Dati" tab.
    virtual void InizioRun() {}
    // Off during a run: every command but "Stop" disabled and both input
    // tables locked against edits; on: the reverse.
    virtual void AbilitaComandiOttimizzazione(bool attivi) { (void)attivi; }
    virtual void AbilitaComandiRisultati(bool attivi) { (void)attivi; }
    virtual void AggiornaBarraStato() {}
    // "Ridurre il programma ad icona durante l'elaborazione".
    virtual void RiduciAIcona(bool ridotta) { (void)ridotta; }
    // The plan is modified by the run.
    virtual void PianoModificato() {}
    // The results in the lists are shown (tables, totals, first plan).
    virtual void MostraRisultati() {}
    // The result type "Pezzi NON Prodotti".
    virtual void MostraNonProdotti() {}
    // The totals labels with "Non considerare l'ultimo pannello".
    virtual void AggiornaEtichetteTotali() {}
    // Pause with a login at the end of a run.
    virtual void Pausa() {}
    // After-run services: automatic exports, history copy, remnants back to
    // the materials table, PDF of the drawings.
    virtual void EsportaRisultati() {}
    // The automatic cutting machine's files at once, after every run that
    // produced a result, when the window offers that export.
    virtual void EsportaMacchinaAutomatica() {}
    virtual void CopiaStorico() {}
    virtual void RiportaRimanenze() {}
    virtual void CreaPdf() {}
    // The run has returned (a close asked for during it is carried out).
    virtual void FineRun() {}

    // What the automatic test does to the window between its runs.
    // "Test" and "Test Automatico" off during the test, on after it.
    virtual void AbilitaComandiTest(bool attivi) { (void)attivi; }
    // The previous result percentage forgotten.
    virtual void AzzeraPercentualePrecedente() {}
    // Whether the test can draw a material for its pieces: a material of the
    // materials table with its sizes.
    virtual bool MaterialeTestDisponibile() { return true; }
    // The modified flags cleared, then a new cutting plan begun.
    virtual void NuovoPiano() {}
    // A random test piece on order row `riga` (new when `nuovo`), drawn
    // from `casuale`, then the order totals.
    virtual void PezzoTest(int riga, bool nuovo, GeneratoreCasuale& casuale)
    {
        (void)riga;
        (void)nuovo;
        (void)casuale;
    }
    // "Ricerca Pannelli disponibili".
    virtual void CercaPannelliDisponibili() {}
};

// The environment of the run in progress (the one of the last run, or a
// silent one with empty tables before any). Tests of a single loop install
// their own.
AmbienteOttimizzazione& AmbienteCorrente();
void ImpostaAmbienteCorrente(AmbienteOttimizzazione* ambiente);

// ---- The run ----

// The whole run of the kind (0 "Standard", 1 "Elaborata", 2 "Elaborata" with
// choice of the stock item, 3 "Automatica", 4 "Combinata", 5 "a scelta"), or
// a quick run. Nothing happens while another run is in progress.
void AvviaOttimizzazione(AmbienteOttimizzazione& ambiente, int64_t tipo, bool rapida);
// The kind of "Rapida": 2 in linear mode, 0 in rectangular mode.
int64_t TipoRapida();
// Every material of the order; false when the kind dialog was cancelled.
bool OttimizzaMateriali();
// One material (none: the whole order), with a strategy series when the
// kind asks for it.
void OttimizzaMateriale(const FiltroMateriale& materiale);
// One strategy of a series, at position `posizione`.
void EseguiStrategia(const FiltroMateriale& materiale, int64_t strategia, int64_t posizione);
// End of a run: elapsed time, results shown, the pause, the warning on pieces
// not produced.
void FineElaborazione();

// The automatic test (once, or until the stop flag or the time limit): a new
// plan of 5 to 34 random order rows, the stock available for them, and a run
// of kind 3 at the lowest level with simple parameters and the needed-stock
// calculation; the three settings are restored afterwards. Every random
// choice draws from `casuale`.
void EseguiTestAutomatico(AmbienteOttimizzazione& ambiente, bool unaVolta, GeneratoreCasuale& casuale);

// ---- Strategies ----

// The strategies in the order a series tries them in the working mode.
const std::array<int64_t, 6>& OrdineStrategie();
// How many strategies a series tries for the algorithm mode and run level.
int64_t LunghezzaSerie(int64_t modo, int64_t livello);
// The algorithm mode of a strategy: 1 Elaborata, 0 Standard, 3 automatic.
int64_t ModoStrategia(int64_t strategia);
// "1-E ", "2-ER", "3-S ", "4-SR", "5-A ", "6-AR".
QString SiglaStrategia(int64_t strategia);
// The winner of a series: the highest yield, then the highest score, then
// the lowest number, among strategies 1 to 6.
int64_t StrategiaVincente(const std::array<int64_t, 7>& rese, const std::array<int64_t, 7>& punteggi);

// ---- Temporary files ----

// The result of strategy n: the run prefix + "_" + n, with the plan
// extension of the mode, in the data folder.
QString NomeFileStrategia(int strategia);
// The best result of a loop: the run prefix + "_Tmp".
QString NomeFileTemporaneo();
// The temporary results live in memory under these names, as what the file
// would be written from (TieniSoluzione): nothing reads them before the run
// ends, so a run writes none of them to disk, and reading one back reads the
// bytes the file would have held.
// Keeps the lists and settings as the solutions file of that name.
void SalvaFileTemporaneo(const QString& nomeFile);
// Forgets the kept result and deletes the file of that name when it exists.
void CancellaFileTemporaneo(const QString& nomeFile);
// Forgets the kept result only: the run writes no such file, so a loop need
// not look for one on disk (the end of a series and the close of the
// program delete any left by an earlier run).
void DimenticaFileTemporaneo(const QString& nomeFile);
// Deletes the six strategy results and the "_Tmp" one (kept or on disk).
void CancellaFileTemporanei();
// Reads a temporary result back into the lists (the one kept in memory, else
// the file of that name); the run's counters, its parameters, its algorithm
// mode, elapsed time and status text stay as they are. False when it could not
// be read.
bool LeggiFileTemporaneo(const QString& nomeFile);

// ---- Merge of the materials ----

// The merged lists of a multi-material run, before they are installed.
struct rUnioneMateriali {
    rListePiano Liste;   // the six run lists (pieces, remaining, produced, used, waste, cuts)
    int64_t Offset = 0;  // plan numbers given so far
};
// Appends the material's results (ListePiano) to the merge: its plan
// numbers moved past the offset, its records in front of the earlier ones.
void AccodaListeMateriale(rUnioneMateriali& unione);
// Puts the merged lists into ListePiano (available stock, descriptions and
// the name table stay as they are).
void InstallaListeUnite(rUnioneMateriali& unione);

} // namespace bralvo
