// Queries, totals, searches, run counters, plan repetition and the axes swap
// over the plan lists (see plan_queries.h).
#include "cutting/plan_queries.h"

#include "cutting/run_random.h"

#include "foundation/number_limits.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace bralvo {

// These run counters and limits are plain globals shared with the code that runs the trials.
// AzzeraPiani clears the four plan counters, PreparaLimitiOttimizzazione sets the limits and flags
// before a run, and ChiudiContatoriCiclo closes each loop.
int64_t UltimoNumeroPiano = 0;
int64_t NumeroPiani = 0;
int64_t PosizionePianoCorrente = 0;
int64_t NumeroPianoCorrente = 0;
int64_t VelocitaProve = 100;
int64_t ProssimoControllo = 100;
double LimiteProve = 0;
double LimiteTempo = 0;
double InizioElaborazione = 0;
bool TempoMassimoRaggiunto = false;
int64_t FiltroMaterialeRisultati = 0;

namespace {

// Stands in for a machine maximum that is not set, so comparisons with the effective maxima need
// no special case.
constexpr int64_t SenzaLimite = 100000000;

bool NelPiano(const rNodoPiano& r, int64_t piano) { return piano <= 0 || r.Piano == piano; }

// Wanted: a quantity above 0 and not the rotated copy of another record.
bool PezzoContato(const rNodoPiano& r) { return r.RuoloGemello < GemelloRuotato && r.Quantita > 0; }

int64_t AreaNetta(const rNodoPiano& r)
{
    // Width times height is capped first and then the product with the quantity, so neither step
    // can wrap.
    return ProdottoLimitato(ProdottoLimitato(r.LargNetta, r.AltzNetta), r.Quantita);
}

// Whole-number sums hold at the 64-bit limits: a plan of many large items
// gives the largest figure, never a wrapped one.
template <typename Condizione, typename Valore>
auto Somma(const rListaPiano& lista, Condizione prendi, Valore valore)
{
    using Tipo = decltype(valore(std::declval<const rNodoPiano&>()));
    // Value-initialised, so an empty list or one with no accepted record totals 0.
    Tipo totale{};
    for (const rNodoPiano& r : lista)
        if (prendi(r)) {
            // The result type of `valore` picks the addition: int64_t figures use the capped sum,
            // while the double figures in the user's unit are simply added.
            if constexpr (std::is_same_v<Tipo, int64_t>)
                totale = SommaLimitata(totale, valore(r));
            else
                totale += valore(r);
        }
    return totale;
}

template <typename Condizione>
Nodo Primo(const rListaPiano& lista, Condizione prendi)
{
    // The explicit iterator is needed because the caller wants the record's handle, which a
    // range-for would not give.
    for (auto it = lista.begin(); it != lista.end(); ++it)
        if (prendi(*it))
            return it.Handle();
    return NessunNodo;
}

bool Tutti(const rNodoPiano&) { return true; }

// A length in the user's unit.
double Utente(int64_t lunghezza) { return static_cast<double>(lunghezza) / static_cast<double>(ScalaLunghezze); }

double AreaUtente(const rNodoPiano& r) { return Utente(r.LargNetta) * Utente(r.AltzNetta) * static_cast<double>(r.Quantita); }

double AreaLordaUtente(const rNodoPiano& r)
{
    const int64_t larg = r.LargNetta + Parametri.MargineSxPannelli + Parametri.MargineDxPannelli;
    const int64_t altz = r.AltzNetta + Parametri.MargineSopraPannelli + Parametri.MargineSottoPannelli;
    return Utente(larg) * Utente(altz) * static_cast<double>(r.Quantita);
}

// The area "a X b" written in a shortened reference; 0 when either measure
// does not read (the caller also ignores a product of 0 or less).
int64_t AreaDaRiferimento(const QString& riferimento)
{
    // Upper case first, so that "120x80" and "120X80" are both split at the same letter.
    const QString testo = Maiuscolo(riferimento);
    const qsizetype x = testo.indexOf(QLatin1Char('X'));
    if (x < 0)
        return 0;
    bool errore = false;
    // The text before the first X is one measure and everything after it the other: "120x80" reads
    // 120 and 80. A second X would stay in the right-hand part.
    const int64_t a = LeggiMisura(Pulisci(testo.left(x)), errore);
    const int64_t b = LeggiMisura(Pulisci(testo.mid(x + 1)), errore);
    int64_t area = 0;
    // A product too large for 64 bits also gives 0, which makes the caller fall back on the net
    // area of the record.
    if (errore || __builtin_mul_overflow(a, b, &area))
        return 0;
    return area;
}

// Clears the working fields before a new round of bookings. Lavoro1 has another use on the product
// list, where MarcaPezziDistinti keeps its mark in it, so its meaning depends on the list and on
// the step that last wrote it.
void Azzera(rNodoPiano& r)
{
    r.Lavoro1 = 0;
    r.Lavoro2 = 0;
    r.MarcaLavoro = false;
}

// Step 4 of the repetition: books the pieces of the plan against the pieces
// still wanted (Lavoro1 available, Lavoro2 taken). False when one is missing.
bool PrenotaPezzi(const rListaPiano& prodotti, rListaPiano& daProdurre, int64_t piano)
{
    // Only the working fields change here, never Quantita, so a booking that fails halfway costs
    // nothing: the caller sets the fields up afresh before each attempt.
    for (const rNodoPiano& p : prodotti) {
        if (p.Piano != piano)
            continue;
        rNodoPiano* trovato = nullptr;
        // One record must cover the whole quantity of the product, as a product is not split over
        // two records. With Lavoro1 at 5, a product of 2 leaves 3 available and 2 taken; a further
        // product of 4 for the same row then finds no record and the booking fails.
        for (rNodoPiano& q : daProdurre)
            if (q.idRiga == p.idRiga && q.Larg == p.Larg && q.Altz == p.Altz && q.Lavoro1 >= p.Quantita) {
                trovato = &q;
                break;
            }
        if (!trovato)
            return false;
        trovato->Lavoro1 -= p.Quantita;
        trovato->Lavoro2 += p.Quantita;
        trovato->MarcaLavoro = true;
    }
    return true;
}

} // namespace

// ---- Counters and limits ----

int64_t NuovoNumeroPiano()
{
    // Incremented before it is returned, so the first plan after AzzeraPiani gets number 1. This
    // keeps 0 free, which the plan filters read as "every plan" and IdNodo returns for "no
    // record".
    return ++UltimoNumeroPiano;
}

void AzzeraPiani(bool tutto)
{
    UltimoNumeroPiano = 0;
    NumeroPiani = 0;
    PosizionePianoCorrente = 0;
    NumeroPianoCorrente = 0;
    LiberaListePiano(tutto);
}

void PreparaLimitiOttimizzazione(double fattore)
{
    const int64_t kerf = Parametri.Spessore;
    // The kerf is added because the record sizes Larg and Altz include it. With a kerf of 4, a
    // maximum of 3000 becomes 3004, while a maximum of 4 or less counts as not set and gives
    // SenzaLimite.
    MaxAltezzaEffettiva = Parametri.MaxAltezzaTaglio > kerf ? Parametri.MaxAltezzaTaglio + kerf : SenzaLimite;
    MaxLarghezzaEffettiva = Parametri.MaxLarghezzaTaglio > kerf ? Parametri.MaxLarghezzaTaglio + kerf : SenzaLimite;

    TempoMassimoRaggiunto = false;
    FlagCasualiRun = {};
    ErroreMostrato = false;
    // Restart from the seed the run drew, so that a given seed gives the
    // same lists.
    CasualeRun.Riavvia();

    // A factor below 1 never lowers the limit. With a parameter of 50, a factor of 3 gives 15000
    // trials and a factor of 0.5 gives 5000.
    LimiteProve = Parametri.NumeroMassimoProve * 100 * std::max(fattore, 1.0);

    double minuti = Parametri.TempoMassimo;
    if (!(minuti >= 0.01)) // also a value that is not a number
        minuti = 0.01;
    minuti = std::min(minuti, 2147483647.0);
    // The corrected value goes back into the program parameters, so later readers see the same
    // minutes the limit was worked out from.
    Parametri.TempoMassimo = minuti;
    // A day has 1440 minutes: a limit of 36 minutes becomes 0.025 days.
    LimiteTempo = minuti / 1440;

    FiltroMaterialeRisultati = 0;
}

void ChiudiContatoriCiclo()
{
    // The total must take the loop's trials before the counter is cleared. A second call straight
    // after adds 0.
    ProveTotali += ProveCiclo;
    ProveCiclo = 0;
    VelocitaProve = 100;
    ProssimoControllo = 100;
}

// ---- Counting and positional access ----

int64_t ContaNodi(const rListaPiano& lista)
{
    return lista.Conta();
}

int64_t ContaQuantita(const rListaPiano& lista)
{
    // Unlike PezzoContato, this filter does not ask for a quantity above 0; records at 0 simply
    // add nothing.
    return Somma(lista, [](const rNodoPiano& r) { return r.RuoloGemello < GemelloRuotato; },
                 [](const rNodoPiano& r) { return r.Quantita; });
}

Nodo EnnesimoNodo(const rListaPiano& lista, int64_t n)
{
    Nodo nodo = lista.Testa();
    // The list is walked from the head on each call, so the cost grows with n; calling this for
    // every n in turn costs the square of the length.
    for (int64_t i = 1; i < n && nodo != NessunNodo; ++i)
        nodo = lista.Successivo(nodo);
    return nodo;
}

int64_t IdNodo(const rListaPiano& lista, int64_t n)
{
    const Nodo nodo = EnnesimoNodo(lista, n);
    // A result of 0 can also come from a record whose Piano is 0, so it does not by itself prove
    // that the position is past the end.
    return nodo == NessunNodo ? 0 : lista[nodo].Piano;
}

Nodo DatiNodo(const rListaPiano& lista, int64_t n, int64_t& largNetta, int64_t& altzNetta)
{
    const Nodo nodo = EnnesimoNodo(lista, n);
    largNetta = nodo == NessunNodo ? 0 : lista[nodo].LargNetta;
    altzNetta = nodo == NessunNodo ? 0 : lista[nodo].AltzNetta;
    return nodo;
}

Nodo CercaPiano(const rListaPiano& lista, int64_t piano)
{
    return Primo(lista, [piano](const rNodoPiano& r) { return r.Piano == piano; });
}

Nodo CercaRiga(const rListaPiano& lista, int64_t idRiga)
{
    if (idRiga == 0)
        return NessunNodo;
    return Primo(lista, [idRiga](const rNodoPiano& r) { return r.idRiga == idRiga; });
}

int64_t MassimoId(const rListaPiano& lista)
{
    int64_t massimo = 0;
    for (const rNodoPiano& r : lista)
        massimo = std::max(massimo, r.idRiga);
    return massimo;
}

bool PiuMateriali(const rListaPiano& lista)
{
    // The first record with a quantity sets the reference material, and one more search for a
    // different material settles the answer. Records used up are ignored in both, and a list
    // without any wanted record gives false.
    const Nodo primo = Primo(lista, [](const rNodoPiano& r) { return r.Quantita > 0; });
    if (primo == NessunNodo)
        return false;
    const int64_t materiale = lista[primo].idMat;
    return Primo(lista, [materiale](const rNodoPiano& r) { return r.Quantita > 0 && r.idMat != materiale; })
        != NessunNodo;
}

bool PiuPezziStessoMateriale(const rListaPiano& lista)
{
    std::set<int64_t> visti;
    // The insertion fails when the material was seen before, so materials 3, 5, 3 give true at the
    // third record. Records are compared, not quantities: a single record of 10 items gives false.
    for (const rNodoPiano& r : lista)
        if (PezzoContato(r) && !visti.insert(r.idMat).second)
            return true;
    return false;
}

int64_t MassimaEstensioneX(const rListaPiano& lista, int64_t idMat)
{
    int64_t massimo = 0;
    for (const rNodoPiano& r : lista)
        if (r.idMat == idMat && PezzoContato(r))
            massimo = std::max(massimo, r.X + r.LargNetta);
    return massimo;
}

// ---- Areas and lengths ----

int64_t AreaNodi(const rListaPiano& lista)
{
    // No record is left out, so rotated copies add their area too; AreaMateriale is the sum that
    // excludes them.
    return Somma(lista, Tutti, AreaNetta);
}

int64_t AreaNodiPiano(const rListaPiano& lista, int64_t piano)
{
    return Somma(lista, [piano](const rNodoPiano& r) { return NelPiano(r, piano); }, AreaNetta);
}

int64_t AreaNodiPianoDaRif(const rListaPiano& lista, int64_t piano, const ListaProdIniz& descrPezzi)
{
    return Somma(lista, [piano](const rNodoPiano& r) { return NelPiano(r, piano); },
                 [&descrPezzi](const rNodoPiano& r) {
                     const int64_t scritta = AreaDaRiferimento(RiferimentoBreve(descrPezzi, r.idRiga));
                     // The written area is for one piece and still needs the quantity, whereas
                     // AreaNetta has already multiplied by it.
                     return scritta > 0 ? scritta * r.Quantita : AreaNetta(r);
                 });
}

int64_t AreaNodiPianoDaRif(const rListaPiano& lista, int64_t piano)
{
    return AreaNodiPianoDaRif(lista, piano, ListePiano.ListaDescrPezzi);
}

int64_t AreaMateriale(const rListaPiano& lista, int64_t idMat)
{
    return Somma(lista, [idMat](const rNodoPiano& r) { return r.idMat == idMat && PezzoContato(r); }, AreaNetta);
}

double AreaTotaleMq(const rListaPiano& lista)
{
    return Somma(lista, Tutti, AreaUtente);
}

double AreaMaterialeMq(const rListaPiano& lista, int64_t idMat)
{
    // Filters on material and quantity alone, so a rotated copy with a quantity above 0 is
    // included, unlike in AreaMateriale.
    return Somma(lista, [idMat](const rNodoPiano& r) { return r.idMat == idMat && r.Quantita > 0; }, AreaUtente);
}

double AreaLordaMq(const rListaPiano& lista)
{
    return Somma(lista, Tutti, AreaLordaUtente);
}

double AreaLordaMaterialeMq(const rListaPiano& lista, int64_t idMat)
{
    return Somma(lista, [idMat](const rNodoPiano& r) { return r.idMat == idMat && r.Quantita > 0; },
                 AreaLordaUtente);
}

double LunghezzaMaggioreM(const rListaPiano& lista)
{
    return Somma(lista, Tutti, [](const rNodoPiano& r) {
        // The longer side is chosen for each record separately: a piece of 2 by 0.5 in the user's
        // unit with quantity 3 adds 6.
        return Utente(std::max(r.LargNetta, r.AltzNetta)) * static_cast<double>(r.Quantita);
    });
}

double SommaLatiM(const rListaPiano& lista)
{
    return Somma(lista, Tutti, [](const rNodoPiano& r) {
        // Half the perimeter of each piece: 2 by 0.5 with quantity 3 adds 7.5.
        return Utente(r.LargNetta + r.AltzNetta) * static_cast<double>(r.Quantita);
    });
}

// ---- Largest and smallest ----

int64_t NodoMaggiorePiano(const rListaPiano& lista, int64_t altezzaMinima, int64_t piano,
                          int64_t& altzNetta, int64_t& largNetta)
{
    const bool soloAlti = Parametri.UtilizzoRotoli && altezzaMinima > 0;
    int64_t maggiore = 0;
    // Cleared before the search, so the caller gets 0 by 0 and not old values when no record
    // qualifies.
    altzNetta = largNetta = 0;
    for (const rNodoPiano& r : lista) {
        if (r.Piano != piano || (soloAlti && r.Altz < altezzaMinima))
            continue;
        const int64_t area = r.LargNetta * r.AltzNetta;
        // The strict comparison keeps the earliest record when areas are equal and passes over
        // records with an area of 0.
        if (area > maggiore) {
            maggiore = area;
            altzNetta = r.AltzNetta;
            largNetta = r.LargNetta;
        }
    }
    return maggiore;
}

rMinimiPezzi MinimiPezzi(const rListaPiano& lista, int64_t idMat)
{
    rMinimiPezzi minimi;
    for (const rNodoPiano& r : lista) {
        // Written as a negated comparison so that a key that is not a number is skipped as well;
        // PrimoPezzoDaProdurre accepts such a key.
        if (r.idMat != idMat || !(r.Chiave >= 0) || r.Quantita <= 0)
            continue;
        // The three minima may come from different pieces. Pieces of 100 x 900 and 500 x 300 give
        // width 100, height 300 and area 90000, so the area is not the product of the other two.
        minimi.Larghezza = std::min(minimi.Larghezza, r.Larg);
        minimi.Altezza = std::min(minimi.Altezza, r.Altz);
        minimi.Area = std::min(minimi.Area, r.Larg * r.Altz);
    }
    return minimi;
}

// ---- Distinct pieces ----

void MarcaPezziDistinti(rListaPiano& prodotti)
{
    // A piece loses its mark when an earlier piece of the same plan and net
    // width counts already: one pass with the pairs seen so far.
    std::set<std::pair<int64_t, int64_t>> visti;
    for (rNodoPiano& r : prodotti) {
        r.Lavoro1 = 1;
        // Net widths 300, 300 and 450 in one plan get the marks 1, 0 and 1. The role test comes
        // first, so a rotated copy never enters the set: it keeps its own 1 and does not take the
        // mark from a later piece.
        if (r.RuoloGemello < GemelloRuotato && !visti.insert({r.Piano, r.LargNetta}).second)
            r.Lavoro1 = 0;
    }
}

void MarcaPezziDistinti()
{
    MarcaPezziDistinti(ListePiano.ListaProdotti);
}

// Reads the marks left in Lavoro1, so MarcaPezziDistinti must have run on this list since its
// records last changed.
double ContaPezziDistinti(const rListaPiano& lista, int64_t piano)
{
    return Somma(lista, [piano](const rNodoPiano& r) { return NelPiano(r, piano) && r.Lavoro1 == 1; },
                 [](const rNodoPiano&) { return 1.0; });
}

// ---- Searches of the placement ----

Nodo PrimoPezzoDaProdurre(const rListePiano& liste)
{
    // The negated test lets through a key that is not a number, which `Chiave >= 0` would refuse.
    return Primo(liste.ListaDaProdurre, [](const rNodoPiano& r) { return !(r.Chiave < 0) && r.Quantita > 0; });
}

Nodo PrimoPezzoDaProdurre()
{
    return PrimoPezzoDaProdurre(ListePiano);
}

bool PezzoEntra(const rNodoPiano& pezzo, int64_t altz, int64_t larg, int64_t idMat)
{
    // Both limits are inclusive: a piece exactly as large as the space fits. No rotation is tried
    // here.
    return pezzo.idMat == idMat && pezzo.Chiave >= 0 && pezzo.Quantita > 0 && pezzo.Larg <= larg
        && pezzo.Altz <= altz;
}

// Finds the first stock record that can hold the size and returns a record of quantity 1,
// splitting one item off when the record stands for several. The search has two routes, through
// the blocks when they are in use or record by record otherwise, and both apply the same test
// `entra`. When nothing fits, NessunNodo is returned and the list stays unchanged.
Nodo PrendiPannello(rListePiano& liste, int64_t altz, int64_t larg, int64_t idMat, bool chiaviCompatte)
{
    rListaPiano& rimanenti = liste.ListaRimanenti;
    const bool controllaAltezza = !ModoBarre && altz > 0;
    // A record at least as long and as high as the size has a compactness
    // key no larger than the size's own: the records before the first key
    // not above it cannot hold it.
    const bool daChiave = chiaviCompatte && controllaAltezza && larg > 0;
    // One test a record, each condition worked out without a branch: a
    // search of a few records ends where no guess can tell.
    const int64_t largMinima = larg <= 0 ? INT64_MIN : larg;
    // A size that is not to be checked gets the lowest 64-bit value as its minimum, so the
    // comparison holds for every record and the test needs no extra condition.
    const int64_t altzMinima = controllaAltezza ? altz : INT64_MIN;
    // The single `&` evaluates all five comparisons. That is harmless as they only read fields of
    // the same record; a condition that relies on an earlier one must not be added this way.
    const auto entra = [&](const rNodoPiano& r) {
        return (r.Chiave >= 0) & (r.Quantita > 0) & (r.idMat == idMat) & (r.Larg >= largMinima)
            & (r.Altz >= altzMinima);
    };
    Nodo trovato;
    if (rimanenti.BlocchiInUso()) {
        // The sizes first, from the blocks: most records passed over are
        // too narrow or too low, and only those large enough are read.
        trovato = rimanenti.PrimoAlmeno(daChiave, daChiave ? ChiaveCompattezza(larg, altz) : 0.0, largMinima,
                                        altzMinima, entra);
    } else {
        // With the key table in use the walk starts at the first key not above the size's own;
        // otherwise it starts at the head. The start only skips records, so each one reached is
        // still tested in full.
        trovato = daChiave && rimanenti.TabellaChiaviInUso()
            ? rimanenti.InizioChiaveAlPiu(ChiaveCompattezza(larg, altz))
            : rimanenti.Testa();
        for (; trovato != NessunNodo; trovato = rimanenti.Successivo(trovato))
            if (entra(rimanenti[trovato]))
                break;
    }
    // The test already asked for a quantity above 0, so past this line it is at least 2 and the
    // source keeps at least one item.
    if (trovato == NessunNodo || rimanenti[trovato].Quantita == 1)
        return trovato;
    // The copy before the count goes down: read right after that store,
    // the record's values would wait for it (the quantity is set on both
    // after, as the copy's place depends on its key alone).
    const Nodo uno = CopiaNodo(rimanenti, rimanenti[trovato], ChiavePannelli);
    // Reached again through its handle, since adding the copy may move the list's storage. A
    // record of 5 ends as one of 4 plus the new one of 1.
    rimanenti[trovato].Quantita -= 1;
    rimanenti[uno].Quantita = 1;
    return uno;
}

Nodo PrendiPannello(int64_t altz, int64_t larg, int64_t idMat)
{
    return PrendiPannello(ListePiano, altz, larg, idMat);
}

bool CercaPanDisp(rListePiano& liste, int64_t piano, Nodo& disponibile)
{
    // Reset first, so every false return leaves the caller with NessunNodo and not an earlier
    // handle.
    disponibile = NessunNodo;
    const Nodo utilizzato = CercaPiano(liste.ListaUtilizzati, piano);
    if (utilizzato == NessunNodo)
        return false;
    // The link goes from the plan number to the used-stock record, and from its row id to the
    // available record. A used record with row id 0 finds none, because CercaRiga refuses 0.
    const Nodo riga = CercaRiga(liste.ListaDisponibili, liste.ListaUtilizzati[utilizzato].idRiga);
    if (riga == NessunNodo)
        return false;
    // The search also writes: a later plan cut from the same row replaces the number stored here.
    liste.ListaDisponibili[riga].Piano = piano;
    disponibile = riga;
    return true;
}

bool CercaPanDisp(int64_t piano, Nodo& disponibile)
{
    return CercaPanDisp(ListePiano, piano, disponibile);
}

Nodo CreaArea(rListePiano& liste, bool sfrido, int64_t coppiaA, int64_t coppiaB, int64_t idMat,
              int64_t y, int64_t x, int64_t piano, int64_t idRiga, int64_t altz, int64_t larg)
{
    // CreaNodo takes width before height and x before y, the reverse of this function's
    // parameters. All are int64_t, so the compiler would not notice an exchange.
    return CreaNodo(sfrido ? liste.ListaSfridi : liste.ListaRimanenti, sfrido ? ChiaveZero : ChiavePannelli, larg,
                    altz, idRiga, 1, piano, x, y, idMat, coppiaA, coppiaB, 0);
}

Nodo CreaArea(bool sfrido, int64_t coppiaA, int64_t coppiaB, int64_t idMat, int64_t y, int64_t x,
              int64_t piano, int64_t idRiga, int64_t altz, int64_t larg)
{
    return CreaArea(ListePiano, sfrido, coppiaA, coppiaB, idMat, y, x, piano, idRiga, altz, larg);
}

// ---- Plan repetition ----

void CopiaPiano(rListaPiano& lista, int64_t nuovoPiano, int64_t vecchioPiano)
{
    // The records to copy are fixed first: the copies go into the same list.
    std::vector<Nodo> originali;
    for (auto it = lista.begin(); it != lista.end(); ++it)
        if (it->Piano == vecchioPiano)
            originali.push_back(it.Handle());
    for (const Nodo n : originali) {
        const Nodo copia = CopiaNodo(lista, lista[n], ChiaveZero);
        lista[copia].Piano = nuovoPiano;
    }
}

// Each round finds an identical stock item, books all the pieces of the plan, and only then lowers
// quantities and copies the plan under a new number. The loop ends when no such item is left or
// the pieces no longer suffice; repetitions already made stay.
void RipetiPiano(rListePiano& liste, Nodo utilizzato)
{
    if (!liste.ListaUtilizzati.Contiene(utilizzato))
        return;
    // A copy: the records created below may move the list's storage.
    const rNodoPiano u = liste.ListaUtilizzati[utilizzato];
    // A plan without products would pass the booking with nothing to book, and the loop would then
    // use up every matching stock item on empty plans.
    if (CercaPiano(liste.ListaProdotti, u.Piano) == NessunNodo)
        return;
    rListaPiano& rimanenti = liste.ListaRimanenti;
    rListaPiano& daProdurre = liste.ListaDaProdurre;
    Nodo pannello = NessunNodo;
    for (;;) {
        // The same stock record serves round after round until its quantity reaches 0, and only
        // then is another searched for.
        if (pannello == NessunNodo || rimanenti[pannello].Quantita <= 0) {
            pannello = Primo(rimanenti, [&u](const rNodoPiano& r) {
                return r.idMat == u.idMat && r.Chiave >= 0 && r.Quantita > 0 && r.Larg == u.Larg && r.Altz == u.Altz;
            });
            if (pannello == NessunNodo)
                return;
        }
        // Availability is rebuilt from the current quantities on each round, which also removes
        // the bookings and marks of the round before. Records of another material, with a negative
        // key or used up stay at Lavoro1 = 0.
        for (rNodoPiano& q : daProdurre) {
            Azzera(q);
            if (q.idMat == u.idMat && q.Chiave >= 0 && q.Quantita > 0)
                q.Lavoro1 = q.Quantita;
        }
        // This must come before any quantity is lowered: a return here leaves the stock, the
        // wanted pieces and the plan lists as the last complete round left them.
        if (!PrenotaPezzi(liste.ListaProdotti, daProdurre, u.Piano))
            return;

        rimanenti[pannello].Quantita -= 1;
        const int64_t nuovo = NuovoNumeroPiano();
        // The copy starts with what is left of the stock record's quantity and its plan number, so
        // both are set below: one item, under the new plan.
        const Nodo copia = CopiaNodo(liste.ListaUtilizzati, rimanenti[pannello], ChiaveZero);
        liste.ListaUtilizzati[copia].Quantita = 1;
        liste.ListaUtilizzati[copia].Piano = nuovo;
        for (rNodoPiano& q : daProdurre) {
            if (!q.MarcaLavoro)
                continue;
            q.Quantita -= q.Lavoro2;
            // A piece and its rotated twin stand for the same items, so what is taken from one is
            // taken from the other too. With 10 wanted and 4 taken, both go to 6.
            if (q.RuoloGemello > SenzaGemello && daProdurre.Contiene(q.Gemello))
                daProdurre[q.Gemello].Quantita -= q.Lavoro2;
        }
        // The original plan is the source in every round, never the last copy. The used-stock list
        // is not among these because its single record was added above.
        for (rListaPiano* lista : {&liste.ListaProdotti, &liste.ListaSfridi, &liste.ListaTagli})
            CopiaPiano(*lista, nuovo, u.Piano);
    }
}

void RipetiPiano(Nodo utilizzato)
{
    RipetiPiano(ListePiano, utilizzato);
}

// ---- Axes ----

void ScambiaAssiLista(rListaPiano& lista)
{
    // Each exchange is its own inverse, so a second pass restores the records.
    for (rNodoPiano& r : lista) {
        std::swap(r.X, r.Y);
        std::swap(r.Larg, r.Altz);
        std::swap(r.LargNetta, r.AltzNetta);
        std::swap(r.CoppiaA, r.CoppiaB);
    }
}

void ScambiaAssiListe(rListePiano& liste)
{
    // Nothing records whether the lists are currently exchanged: a second call turns them back, so
    // calls must be paired while neither the mode nor the drawing option changes.
    if (ModoBarre || !Parametri.DisegnoVerticale)
        return;
    for (rListaPiano* lista : {&liste.ListaRimanenti, &liste.ListaDisponibili, &liste.ListaProdotti,
                               &liste.ListaUtilizzati, &liste.ListaSfridi, &liste.ListaTagli})
        ScambiaAssiLista(*lista);
}

void ScambiaAssiListe()
{
    ScambiaAssiListe(ListePiano);
}

} // namespace bralvo
