// The questions every reader of the plan lists asks (counts, the n-th record,
// areas and lengths of a list or a plan, smallest and largest records), the
// searches the placement makes, the counters and limits of a run, the
// repetition of a finished plan on identical stock items and the exchange of
// the two axes. Everything here walks the lists of plan_lists.h from their head
// through its public API; only CreaArea, PrendiPannello, CopiaPiano and
// RipetiPiano create records.
#pragma once

#include "cutting/plan_lists.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace bralvo {

// ---- Counters and limits of a run ----
//
// The trial counter of the current loop is ProveCiclo and the trial total is
// ProveTotali (working_mode.h): ChiudiContatoriCiclo moves the first into the
// second. The effective machine maxima are MaxLarghezzaEffettiva and
// MaxAltezzaEffettiva (working_mode.h), set by PreparaLimitiOttimizzazione.

extern int64_t UltimoNumeroPiano;      // the last plan number given out
extern int64_t NumeroPiani;            // plans of the result (records of ListaUtilizzati)
extern int64_t PosizionePianoCorrente; // ordinal n of the plan shown (1 = the first plan made)
extern int64_t NumeroPianoCorrente;    // the plan number of that plan
extern int64_t VelocitaProve;          // trials per second at the last checkpoint
extern int64_t ProssimoControllo;      // trial count of the next checkpoint
extern double LimiteProve;             // trials a loop may make without improving
extern double LimiteTempo;             // the run's time limit, in days
extern double InizioElaborazione;      // start of the run in days (the elapsed time once the limit hit)
extern bool TempoMassimoRaggiunto;     // raised with the stop flag when the time limit is reached
// Material whose records the result views show, 0 for all.
extern int64_t FiltroMaterialeRisultati;

// Adds 1 to the plan-number counter and returns it.
int64_t NuovoNumeroPiano();
// Plan counters and the current plan back to 0; frees the lists
// (LiberaListePiano).
void AzzeraPiani(bool tutto);
// Before the runs of one material: machine maxima, flags, the generator
// restarted from the run's seed, the trial limit scaled by `fattore` (the
// stock items needed, at least 1), the time limit and the result filter.
void PreparaLimitiOttimizzazione(double fattore);
// End of a loop: the loop's trials go to the total; speed and next checkpoint
// back to 100.
void ChiudiContatoriCiclo();

// ---- Counting and positional access ----

int64_t ContaNodi(const rListaPiano& lista);
// Sum of quantities; rotated twins are not counted.
int64_t ContaQuantita(const rListaPiano& lista);
// Record n from the head (1-based; n <= 1 gives the head), NessunNodo past the end.
Nodo EnnesimoNodo(const rListaPiano& lista, int64_t n);
// Plan number of record n, 0 when there is none. On ListaUtilizzati it turns a
// position into a plan number.
int64_t IdNodo(const rListaPiano& lista, int64_t n);
// Record n with its net sizes (0, 0 and NessunNodo past the end).
Nodo DatiNodo(const rListaPiano& lista, int64_t n, int64_t& largNetta, int64_t& altzNetta);
// First record of the plan.
Nodo CercaPiano(const rListaPiano& lista, int64_t piano);
// First record with the row id; none for row id 0.
Nodo CercaRiga(const rListaPiano& lista, int64_t idRiga);
// Largest row id, never below 0.
int64_t MassimoId(const rListaPiano& lista);
// Records with a quantity above 0 belong to more than one material.
bool PiuMateriali(const rListaPiano& lista);
// Two records (twin role below 2, quantity above 0) share a material.
bool PiuPezziStessoMateriale(const rListaPiano& lista);
// Largest x + net width among the material's records (twin role below 2,
// quantity above 0); 0 when none.
int64_t MassimaEstensioneX(const rListaPiano& lista, int64_t idMat);

// ---- Areas and lengths (net sizes) ----
// The plan filter takes the records of the plan, or every record when the plan
// is 0 or less. Names ending in Mq or M are in the user's unit (lengths divided
// by the length scale); the others are internal units.

int64_t AreaNodi(const rListaPiano& lista);
int64_t AreaNodiPiano(const rListaPiano& lista, int64_t piano);
// As AreaNodiPiano, but a piece whose shortened reference reads "<a>X<b>"
// (case ignored) with both measures readable and a product above 0 counts as
// a × b. The references come from the order rows' descriptions.
int64_t AreaNodiPianoDaRif(const rListaPiano& lista, int64_t piano, const ListaProdIniz& descrPezzi);
int64_t AreaNodiPianoDaRif(const rListaPiano& lista, int64_t piano);
// The material's records with twin role below 2 and quantity above 0.
int64_t AreaMateriale(const rListaPiano& lista, int64_t idMat);
double AreaTotaleMq(const rListaPiano& lista);
// The material's records with quantity above 0.
double AreaMaterialeMq(const rListaPiano& lista, int64_t idMat);
// With the four stock margins of the program parameters added to the sizes.
double AreaLordaMq(const rListaPiano& lista);
double AreaLordaMaterialeMq(const rListaPiano& lista, int64_t idMat);
// The longer net side times the quantity.
double LunghezzaMaggioreM(const rListaPiano& lista);
// Net width plus net height, times the quantity.
double SommaLatiM(const rListaPiano& lista);

// ---- Largest and smallest ----

// Among the records of exactly this plan, the first with the largest net
// area; with "Utilizzo di Rotoli" on and a minimum above 0 only records whose
// height (kerf included) reaches the minimum. Returns that area and its net
// sizes (0 when none).
int64_t NodoMaggiorePiano(const rListaPiano& lista, int64_t altezzaMinima, int64_t piano,
                          int64_t& altzNetta, int64_t& largNetta);

// Smallest sizes (kerf included) of the material's pieces still wanted.
struct rMinimiPezzi {
    static constexpr int64_t Nessuno = 2147483647; // no qualifying piece
    int64_t Larghezza = Nessuno;
    int64_t Altezza = Nessuno;
    int64_t Area = Nessuno;
};
// Each minimum on its own, among records of the material with a key of 0 or
// more and a quantity above 0.
rMinimiPezzi MinimiPezzi(const rListaPiano& lista, int64_t idMat);

// ---- Distinct pieces ----

// In each plan only the first piece of each net width keeps Lavoro1 = 1.
void MarcaPezziDistinti(rListaPiano& prodotti);
void MarcaPezziDistinti(); // on ListaProdotti
// Records under the plan filter whose Lavoro1 is 1.
double ContaPezziDistinti(const rListaPiano& lista, int64_t piano);

// ---- Searches of the placement ----

// First piece still to place: key 0 or more (or not a number), quantity above 0.
Nodo PrimoPezzoDaProdurre(const rListePiano& liste);
Nodo PrimoPezzoDaProdurre();
// The piece is of the material, not given up, wanted, and fits width x height.
bool PezzoEntra(const rNodoPiano& pezzo, int64_t altz, int64_t larg, int64_t idMat);
// The first record of ListaRimanenti of the material, not given up, with a
// quantity, at least `larg` wide (any width when larg <= 0) and, in
// rectangular mode, at least `altz` high (any height when altz <= 0). A record
// of several items gives up one of them as a new record of quantity 1, which
// is returned.
// `chiaviCompatte`: the caller knows every record of the remaining stock
// with a key of 0 or more keyed by its compactness (ChiaveCompattezza), so
// the records too compact-keyed to hold the size are passed over unread.
Nodo PrendiPannello(rListePiano& liste, int64_t altz, int64_t larg, int64_t idMat,
                    bool chiaviCompatte = false);
Nodo PrendiPannello(int64_t altz, int64_t larg, int64_t idMat);
// The ListaDisponibili record of the stock row the plan was cut from; it
// receives the plan number. False when the plan or the row is missing.
bool CercaPanDisp(rListePiano& liste, int64_t piano, Nodo& disponibile);
bool CercaPanDisp(int64_t piano, Nodo& disponibile);

// A free area of quantity 1 and code 0: into ListaSfridi (key 0) when it is
// waste, else into ListaRimanenti (key kind 2).
Nodo CreaArea(rListePiano& liste, bool sfrido, int64_t coppiaA, int64_t coppiaB, int64_t idMat,
              int64_t y, int64_t x, int64_t piano, int64_t idRiga, int64_t altz, int64_t larg);
Nodo CreaArea(bool sfrido, int64_t coppiaA, int64_t coppiaB, int64_t idMat, int64_t y, int64_t x,
              int64_t piano, int64_t idRiga, int64_t altz, int64_t larg);

// ---- Plan repetition ----

// Copies every record of the old plan (key 0) under the new plan number.
void CopiaPiano(rListaPiano& lista, int64_t nuovoPiano, int64_t vecchioPiano);
// Repeats the plan of the used-stock record on identical stock items of
// ListaRimanenti for as long as ListaDaProdurre still holds its pieces. A piece
// laid rotated matches no record of ListaDaProdurre, so a plan holding one is
// not repeated.
void RipetiPiano(rListePiano& liste, Nodo utilizzato);
void RipetiPiano(Nodo utilizzato);

// ---- Axes ----

inline void ScambiaValori(int64_t& a, int64_t& b) { std::swap(a, b); }
inline void ScambiaTesti(QString& a, QString& b) { a.swap(b); }
// Exchanges x and y, the sizes, the net sizes and the size pair of every record.
void ScambiaAssiLista(rListaPiano& lista);
// Only in rectangular mode with "Disegno in Verticale" on: every list except
// ListaDaProdurre.
void ScambiaAssiListe(rListePiano& liste);
void ScambiaAssiListe();

} // namespace bralvo
