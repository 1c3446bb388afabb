// The choice of the optimisation kind made just before a run ("a scelta"):
// the values the window "Tipo ottimizzazione" edits, without the window. It
// takes them from the program parameters, turns the three numbers into
// track-bar positions and back, applies the halve / double / step buttons,
// stores and loads them as a named configuration ("~02"), and on
// confirmation writes them into the program parameters and the run state.
// The window (optimisation_type_window.h) only shows this model.
#pragma once

#include "foundation/access_control.h"
#include "foundation/program_parameters.h"

#include <QString>

#include <cstdint>

namespace bralvo {

// ---- Run values the choice sets or reads ----
// The two run values this choice owns; the rest of the run state is the run
// control's StatoOttimizzazione (run_control.h). The algorithm mode of the
// run is the program-wide AlgoritmoCorrente (working_mode.h).

// "Mettere in pausa a fine ottimizzazione" as last chosen: the run asks for a
// login after it ends. Off at start.
extern bool PausaFineOttimizzazione;
// The after-run login setting, AccessoFineOttimizzazione, is the access
// control's (access_control.h): the pause box is offered only for "a scelta".
// The last confirmed choice, shown in the window; empty at start.
extern QString TestoSceltaPrecedente;

// ---- The window's values ----

// Algorithm modes the four kind buttons confirm.
enum ModoAlgoritmoScelto : int64_t {
    SceltaStandard = 0,
    SceltaElaborata = 2,
    SceltaAutomatica = 3,
    SceltaCombinata = 4,
};

// Ranges of the three track bars.
constexpr int BarraTempoMin = 1, BarraTempoMax = 30;
constexpr int BarraCoperturaMin = 70, BarraCoperturaMax = 100;
constexpr int BarraProveMin = 1, BarraProveMax = 60;
// Smallest time limit the halving button leaves, in minutes; also the time
// bar's step when the time limit is 0.
constexpr double MinutiMinimi = 0.1;
// Number format codes of the three boxes.
constexpr int FormatoCopertura = 26, FormatoMinuti = 20, FormatoProve = 3;

class ModelloTipoOttimizzazione {
public:
    // Working values.
    double Copertura = 0;   // coverage target in per cent
    double Minuti = 0;      // time limit in minutes
    double Prove = 0;       // maximum number of trials
    // Scale of the time and trials bars, fixed whenever the bars are placed.
    double MinutiPerPasso = 1;
    double ProvePerPasso = 100;
    // Texts of the three boxes.
    QString TestoCopertura, TestoMinuti, TestoProve;
    // Positions of the time, coverage and trials bars.
    int BarraTempo = BarraTempoMin, BarraCopertura = BarraCoperturaMin, BarraProve = BarraProveMin;

    bool FissareProve = false;        // "Fissare il massimo numero di prove"
    bool OrdinamentoCasuale = false;  // "Ordinamento casuale dei pezzi da produrre"
    bool RiduciAIcona = false;        // "Ridurre il programma ad icona durante l'elaborazione"
    bool UtilizzoCasuale = false;     // "Utilizzo casuale ... disponibili"
    bool Pausa = false;               // "Mettere in pausa a fine ottimizzazione"
    bool PrioritaPianiUguali = false; // "Dare priorità ai piani di taglio uguali per ..."
    bool CalcoloOccorrenti = false;   // "Calcolo ... occorrenti"
    bool ParametriSemplici = true;    // "Utilizza parametri Semplici" / "Avanzati"
    int64_t Livello = 1;              // " Copertura ": 0 "Minima", 1 "Media", 2 "Massima"
    bool TolleranzaVisibile = false;  // "Gestire la tolleranza produttiva in %" on
    int64_t Tolleranza = 0;           // "Tolleranza produttiva in %"
    int64_t PrioritaTaglio = 0;       // cut-direction priority, shown only

    // Takes the values from the parameters and the last pause choice, shows
    // them and places the bars.
    void caricaDaParametri(const rParametriProgramma& p, bool pausa);

    // ---- Visibility ----
    bool avanzatiVisibili() const { return !ParametriSemplici; } // coverage, time, random boxes
    bool livelloVisibile() const { return ParametriSemplici; }
    bool proveVisibili() const { return !ParametriSemplici && FissareProve; }
    static bool pausaVisibile() { return AccessoFineOttimizzazione == 2; }
    // "Priorità al taglio Orizzontale", "Priorità al taglio Verticale" or
    // empty, translated.
    QString testoPrioritaTaglio() const;

    // ---- Values, boxes and bars ----
    // Writes the three boxes (codes 26, 20, 3) and rounds each value to what
    // its box shows.
    void mostraValori();
    // Fixes the scales and places the three bars within their ranges.
    void posizionaBarre();
    // A bar moved by the user: the value follows, the scales stay.
    void muoviBarraTempo(int posizione);
    void muoviBarraCopertura(int posizione);
    void muoviBarraProve(int posizione);
    // A box left by the user: its text read ("Valore numerico errato" and 0
    // for a bad number), then the bars placed again.
    void esciCopertura(const QString& testo);
    void esciMinuti(const QString& testo);
    void esciProve(const QString& testo);
    // The buttons beside the bars; each shows the values and places the bars.
    void dimezzaProve();
    void raddoppiaProve();
    void dimezzaMinuti();
    void raddoppiaMinuti();
    void decrementaCopertura();
    void incrementaCopertura();

    // ---- Named configuration "~02" ----
    // Writes the 28 lines; false when the file cannot be written. A blank
    // name writes nothing.
    bool salva(const QString& file) const;
    // Reads lines 1 to 17 into the values; "Dati numerici errati" after the
    // file when a number did not read. False when the name is blank or the
    // file does not open (nothing changes then).
    bool carica(const QString& file);

    // ---- Confirmation ----
    // Confirms with an algorithm mode: "Automatica" in linear mode also ticks
    // both random boxes; the values go into `p`, the pause choice and the
    // text of the choice are kept, and the algorithm mode becomes the run's.
    void conferma(int64_t modo, rParametriProgramma& p);
    // The text describing a confirmed choice.
    QString testoScelta(int64_t modo) const;

private:
    void fineModifica(); // shows the values and places the bars
};

// Opens the window "Tipo ottimizzazione" on the program parameters: true when
// a kind was confirmed, the parameters and the run's algorithm mode then set;
// "Annulla" or the close box leave everything as it was. Installed by the
// window's unit; without a window the choice is cancelled.
bool ScegliTipoOttimizzazione();
// Installs what shows the window: it gets the model loaded from the
// parameters and answers the confirmed algorithm mode, or -1 when cancelled.
using FinestraTipoOttimizzazione = int64_t (*)(ModelloTipoOttimizzazione& modello);
void ImpostaFinestraTipoOttimizzazione(FinestraTipoOttimizzazione finestra);

} // namespace bralvo
