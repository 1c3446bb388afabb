// The score of a placement and the waste statistics of a result (see score.h).
//
// One pass gathers the areas of every list by plan: the used stock items are
// indexed by plan number once (sorted, with a table by plan number when the
// numbers are dense), and each record of the other lists is added to its
// plan's sums. The per-plan sums live in a
// per-thread buffer, so scoring a result after every placement allocates
// nothing once the buffer has grown. The result of one placement, scored
// hundreds of thousands of times a run, has a few plans numbered from 1 up:
// their sums go into arrays on the stack instead, with no index to build,
// and the walk of the remaining stock finds each plan's largest remnant on
// the way.
#include "cutting/score.h"

#include "cutting/plan_queries.h"
#include "cutting/plan_tidy.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace bralvo {

namespace {

// The area a record adds to a sum: nothing when it has no extent. (A free
// area the placement left with two negative sizes must not count as a
// positive area.)
int64_t Area(const rNodoPiano& r)
{
    if (r.LargNetta <= 0 || r.AltzNetta <= 0 || r.Quantita <= 0)
        return 0;
    return ProdottoLimitato(ProdottoLimitato(r.LargNetta, r.AltzNetta), r.Quantita);
}

// The area of a used stock item as it was entered: with the stock trims
// around its usable size, when there are any.
int64_t AreaComeInserita(const rNodoPiano& u)
{
    if (u.LargNetta <= 0 || u.AltzNetta <= 0 || u.Quantita <= 0)
        return 0;
    if (NessunRifilo())
        return Area(u);
    const rParametriProgramma& p = Parametri;
    const int64_t larg = u.LargNetta + p.MargineSxPannelli + p.MargineDxPannelli;
    const int64_t altz = u.AltzNetta + p.MargineSopraPannelli + p.MargineSottoPannelli;
    return ProdottoLimitato(ProdottoLimitato(larg, altz), u.Quantita);
}

// The rows of records of list `numero` kept aside by a placement
// (RinviaFila, and the rows of the strips kept aside): f(plan, the areas of
// the row's records together), as the records will be once made (every
// record of a row has the same sizes, quantity and plan).
template <typename Funzione>
void PerFileRinviate(const rListePiano* liste, int numero, Funzione&& f)
{
    if (!liste)
        return;
    const int64_t kerf = Parametri.Spessore;
    liste->FileRinviate.PerOgniFila([&](const rFilaRinviata& r) {
        if (r.lista != numero || r.quanti <= 0)
            return;
        const int64_t largNetta = r.larg - kerf, altzNetta = r.altz - kerf;
        const int64_t uno = largNetta <= 0 || altzNetta <= 0 || r.quantita <= 0
            ? 0
            : ProdottoLimitato(ProdottoLimitato(largNetta, altzNetta), r.quantita);
        f(r.piano, ProdottoLimitato(uno, r.quanti));
    });
}

// The first n values of a short array set to `valore` one by one: the
// compiler would make a fill of unknown length a string instruction, slow to
// start, for the handful of plans a placement makes.
template <typename T>
inline void Riempi(T* a, size_t n, const T& valore)
{
    for (size_t j = 0; j < n; ++j) {
        a[j] = valore;
        asm("" : "+r"(j)); // keeps the loop a loop
    }
}

// One used stock item with the sums of its plan.
struct Voce {
    int64_t piano = 0;
    Nodo utilizzato = NessunNodo;
    bool contato = true;  // summed (not the last item of its material when that is left out)
    bool ultimo = false;  // the last item of its material
    int64_t R = 0, W = 0, C = 0, P = 0;
};

// Where the items of each plan are among the items sorted by plan. Plan
// numbers are handed out one after another, so they mostly fill a short
// range: then a table gives each plan's run of items at once; otherwise a
// binary search finds it.
struct IndicePiani {
    std::vector<int32_t> perPiano; // indexes of voci sorted by plan
    bool tabella = false;          // the table below is made
    int64_t primo = 0;             // the first plan of the table
    std::vector<int32_t> inizio;   // start in perPiano of plan primo + j (one more at the end)

    void Costruisci(const std::vector<Voce>& v)
    {
        perPiano.resize(v.size());
        for (int32_t i = 0; i < static_cast<int32_t>(perPiano.size()); ++i)
            perPiano[i] = i;
        std::sort(perPiano.begin(), perPiano.end(),
                  [&](int32_t a, int32_t b) { return std::tie(v[a].piano, a) < std::tie(v[b].piano, b); });
        // The plans above 0 (the only ones a record is added to).
        const auto positivi = std::find_if(perPiano.begin(), perPiano.end(), [&](int32_t i) { return v[i].piano > 0; });
        tabella = false;
        if (positivi == perPiano.end())
            return;
        primo = v[*positivi].piano;
        const int64_t ultimo = v[perPiano.back()].piano;
        const uint64_t ampiezza = uint64_t(ultimo) - uint64_t(primo) + 1;
        if (ampiezza > 4 * uint64_t(perPiano.size()) + 64)
            return;
        tabella = true;
        inizio.resize(size_t(ampiezza) + 1);
        size_t k = size_t(positivi - perPiano.begin());
        for (size_t j = 0; j <= ampiezza; ++j) {
            while (k < perPiano.size() && v[perPiano[k]].piano - primo < int64_t(j))
                ++k;
            inizio[j] = int32_t(k);
        }
    }

    // The run [da, a) of perPiano holding the items of plan `piano` (> 0),
    // by a binary search.
    void Run(const std::vector<Voce>& v, int64_t piano, size_t& da, size_t& a) const
    {
        const auto it = std::lower_bound(perPiano.begin(), perPiano.end(), piano,
                                         [&](int32_t i, int64_t p) { return v[i].piano < p; });
        da = a = size_t(it - perPiano.begin());
        while (a < perPiano.size() && v[perPiano[a]].piano == piano)
            ++a;
    }
};

// The largest remnant of a plan as NodoMaggiorePiano finds it with no height
// asked for: the first record of the largest net area above 0.
struct Maggiore {
    int64_t area, altz, larg; // no initialisers: the arrays below are filled when used
};

struct Memoria {
    std::vector<Voce> voci;          // in ListaUtilizzati order
    IndicePiani piani;
    std::vector<int64_t> somme;      // per plan of the table
    std::vector<int64_t> materiali;  // materials met so far
    struct Posizione {
        int64_t piano, pos, misura;
    };
    std::vector<Posizione> posizioni; // PianoAccettabile
    std::vector<int64_t> sommeVicine; // SommeVicine of many plans: R, W, C, P
    std::vector<Maggiore> maggioriVicine;  // and E
};
Memoria& M()
{
    static thread_local Memoria m;
    return m;
}

// Adds the records of `lista` (and the rows of it kept aside in `liste`,
// list number `numero`) to the sums of their plans.
void Somma(const rListaPiano& lista, std::vector<Voce>& v, const IndicePiani& piani, int64_t Voce::*campo,
           std::vector<int64_t>& somme, const rListePiano* liste = nullptr, int numero = 0)
{
    if (piani.tabella) {
        // A sum per plan number, then each plan's sum into its items (sums
        // of areas held at the largest value come out the same in any
        // order). A record of no plan (0 or less) falls outside the table.
        const size_t ampiezza = piani.inizio.size() - 1;
        somme.assign(ampiezza, 0);
        for (const rNodoPiano& r : lista) {
            const uint64_t j = uint64_t(r.Piano) - uint64_t(piani.primo);
            if (j >= ampiezza)
                continue;
            somme[size_t(j)] = SommaLimitata(somme[size_t(j)], Area(r));
        }
        PerFileRinviate(liste, numero, [&](int64_t piano, int64_t area) {
            const uint64_t j = uint64_t(piano) - uint64_t(piani.primo);
            if (j < ampiezza)
                somme[size_t(j)] = SommaLimitata(somme[size_t(j)], area);
        });
        for (size_t j = 0; j < ampiezza; ++j) {
            if (somme[j] == 0)
                continue;
            for (size_t k = size_t(piani.inizio[j]); k < size_t(piani.inizio[j + 1]); ++k) {
                int64_t& somma = v[size_t(piani.perPiano[k])].*campo;
                somma = SommaLimitata(somma, somme[j]);
            }
        }
        return;
    }
    // The records of a plan mostly follow one another: its items are looked
    // up when the plan changes, and the areas of the run of records are
    // added up before they go into the items' sums (sums of areas held at
    // the largest value come out the same in any order).
    int64_t pianoTrovato = 0;
    size_t da = 0, a = 0;
    int64_t parziale = 0;
    const auto versa = [&] {
        for (size_t k = da; k < a; ++k) {
            int64_t& somma = v[size_t(piani.perPiano[k])].*campo;
            somma = SommaLimitata(somma, parziale);
        }
        parziale = 0;
    };
    const auto aggiungi = [&](int64_t piano, int64_t area) {
        if (piano <= 0 || area == 0)
            return;
        if (piano != pianoTrovato) {
            versa();
            pianoTrovato = piano;
            piani.Run(v, piano, da, a);
        }
        // Every item of the plan holds the plan's records (one, in a sound plan).
        parziale = SommaLimitata(parziale, area);
    };
    for (const rNodoPiano& r : lista)
        if (r.Piano > 0)
            aggiungi(r.Piano, Area(r));
    PerFileRinviate(liste, numero, aggiungi);
    versa();
}

// Plans numbered within this range of one another have their sums in the
// arrays below.
constexpr size_t kPianiVicini = 32;

// The score of a trial can also read plans numbered further apart, as long
// as they fill their range well (as the table by plan number asks): the
// plans of a large order, numbered one after another.
bool PianiFitti(uint64_t distanza, size_t utilizzati)
{
    return distanza < kPianiVicini || distanza < 4 * uint64_t(utilizzati) + 64;
}

// The sums of plans primo .. primo + ampiezza - 1, one list at a time: in
// arrays of its own for plans within kPianiVicini, else in a buffer of the
// thread (Dimensiona first). Not to be copied.
struct SommeVicine {
    int64_t primo = 0;
    size_t ampiezza = 0;
    int64_t *R = r, *W = w, *C = c, *P = p;
    Maggiore* E = e;
    bool conMaggiori = false; // E is filled

    // Room for `n` plans.
    void Dimensiona(size_t n);
    SommeVicine() = default;
    SommeVicine(const SommeVicine&) = delete;
    SommeVicine& operator=(const SommeVicine&) = delete;

    // Adds each record of `lista` to `somme` of its plan (and, with
    // `maggiori`, keeps the plan's largest record there). A record of a plan
    // outside the range, or of no plan, falls outside the arrays.
    void Somma(const rListaPiano& lista, int64_t* somme, Maggiore* maggiori, const rListePiano* liste = nullptr,
               int numero = 0) const
    {
        std::fill_n(somme, ampiezza, 0);
        const auto aggiungi = [&](int64_t piano, int64_t area) {
            const uint64_t j = uint64_t(piano) - uint64_t(primo);
            if (j < ampiezza)
                somme[j] = SommaLimitata(somme[j], area);
        };
        if (!maggiori) {
            // Sums held at the largest value come out the same in any order.
            lista.PerOgniRecord([&](const rNodoPiano& r) { aggiungi(r.Piano, Area(r)); });
            PerFileRinviate(liste, numero, aggiungi);
            return;
        }
        // The largest record is the first of its area in list order.
        std::fill_n(maggiori, ampiezza, Maggiore{});
        for (const rNodoPiano& r : lista) {
            const uint64_t j = uint64_t(r.Piano) - uint64_t(primo);
            if (j >= ampiezza)
                continue;
            somme[j] = SommaLimitata(somme[j], Area(r));
            const int64_t area = r.LargNetta * r.AltzNetta;
            if (area > maggiori[j].area)
                maggiori[j] = {area, r.AltzNetta, r.LargNetta};
        }
    }

    // R and the largest remnants (E) of ListaRimanenti as ClassificaResti
    // (liste, true) will leave it, W summed already: its waste adds to W
    // instead, the records it purges (no area or quantity) to nothing.
    // Returns the number of records it leaves in the list.
    int64_t SommaDaClassificare(const rListaPiano& rimanenti, rScartiRimanenti& scarti)
    {
        Riempi(R, ampiezza, int64_t(0));
        Riempi(E, ampiezza, Maggiore{0, 0, 0});
        int64_t restano = 0;
        for (const rNodoPiano& r : rimanenti) {
            if (NodoNullo(r))
                continue;
            const uint64_t j = uint64_t(r.Piano) - uint64_t(primo);
            if (scarti.VaNegliSfridi(r)) {
                if (j < ampiezza)
                    W[j] = SommaLimitata(W[j], Area(r));
                continue;
            }
            ++restano;
            if (j >= ampiezza)
                continue;
            R[j] = SommaLimitata(R[j], Area(r));
            const int64_t area = r.LargNetta * r.AltzNetta;
            if (area > E[j].area)
                E[j] = {area, r.AltzNetta, r.LargNetta};
        }
        return restano;
    }

private:
    int64_t r[kPianiVicini], w[kPianiVicini], c[kPianiVicini], p[kPianiVicini];
    Maggiore e[kPianiVicini];
};

void SommeVicine::Dimensiona(size_t n)
{
    if (n <= kPianiVicini) {
        R = r, W = w, C = c, P = p, E = e;
        return;
    }
    Memoria& m = M();
    if (m.sommeVicine.size() < 4 * n)
        m.sommeVicine.resize(4 * n);
    if (m.maggioriVicine.size() < n)
        m.maggioriVicine.resize(n);
    int64_t* base = m.sommeVicine.data();
    R = base, W = base + n, C = base + 2 * n, P = base + 3 * n;
    E = m.maggioriVicine.data();
}

// More than one stock row of the material takes part in the run.
bool PiuRighe(const rListePiano& liste, int64_t idMat)
{
    int conta = 0;
    for (const rNodoPiano& r : liste.ListaDisponibili)
        if (r.idMat == idMat && ++conta > 1)
            return true;
    return false;
}

// The largest remnant of the last item's plan is the one the sums of the
// plans near each other kept (`vicine`, when not null), rather than one to
// look up in ListaRimanenti. Rolls ask for a remnant as high as the item:
// that one is looked up.
bool MaggioreTraVicine(const rNodoPiano& u, const Voce& v, const SommeVicine* vicine)
{
    const bool soloAlti = Parametri.UtilizzoRotoli && u.Altz > 0;
    return vicine && vicine->conMaggiori && !soloAlti && v.piano > 0;
}

// The share of the last item: how much of what its plan left over is one
// large remnant.
double QuotaUltimo(const rListePiano& liste, const rNodoPiano& u, const Voce& v, const SommeVicine* vicine)
{
    // Neither remnant nor waste: the item is filled exactly, the best a last
    // item can be.
    const int64_t avanzo = SommaLimitata(v.W, v.R);
    if (avanzo == 0)
        return 100;
    int64_t altzE = 0, largE = 0, e = 0;
    if (MaggioreTraVicine(u, v, vicine)) {
        const Maggiore& m = vicine->E[size_t(v.piano - vicine->primo)];
        e = m.area;
        altzE = m.altz;
        largE = m.larg;
    } else {
        e = NodoMaggiorePiano(liste.ListaRimanenti, u.Altz, v.piano, altzE, largE);
    }
    double l = double(e) / double(avanzo) * 100;
    if (ModoBarre || PiuRighe(liste, u.idMat)) {
        const int64_t netta = Area(u);
        l = ((netta > 0 ? double(e) / double(netta) * 100 : 0) + l) / 2;
    }
    if (u.AltzNetta > altzE)
        l *= 0.6;
    return l;
}

// CalcolaStatistiche; with `scarti` (for the score only: without pieces,
// the last item left out), of the lists as ClassificaResti(liste, true) will
// leave them, read as they are now, and `restano` the records it leaves in
// ListaRimanenti. False when that reading is not possible: the plans are far
// apart, or a last item's largest remnant is to be looked up in the sorted
// list.
bool Statistiche(const rListePiano& liste, bool conPezzi, bool escludiUltimo, bool senzaUltimoResto,
                 int64_t filtroMateriale, rStatistiche& s, rScartiRimanenti* scarti = nullptr,
                 int64_t* restano = nullptr)
{
    s = {};
    const bool modoUltimoResto = conPezzi && senzaUltimoResto && !escludiUltimo;
    if (modoUltimoResto)
        escludiUltimo = true;

    Memoria& m = M();
    std::vector<Voce>& voci = m.voci;
    voci.clear();
    m.materiali.clear();
    const rListaPiano& utilizzati = liste.ListaUtilizzati;
    for (auto it = utilizzati.begin(); it != utilizzati.end(); ++it) {
        Voce v;
        v.piano = it->Piano;
        v.utilizzato = it.Handle();
        // From the head the newest plan comes first: the first item of each
        // material is the last one cut from it.
        if (std::find(m.materiali.begin(), m.materiali.end(), it->idMat) == m.materiali.end()) {
            m.materiali.push_back(it->idMat);
            v.ultimo = true;
        }
        v.contato = !(escludiUltimo && v.ultimo);
        voci.push_back(v);
    }
    // The plans above 0 (the only ones a record is added to) of the items.
    int64_t primo = INT64_MAX, ultimo = 0;
    for (const Voce& v : voci) {
        if (v.piano > 0) {
            primo = std::min(primo, v.piano);
            ultimo = std::max(ultimo, v.piano);
        }
    }
    SommeVicine vicine;
    // The statistics of the totals keep to the plans near each other; the
    // score of a trial reads the plans of a large order too.
    const bool inArray = ultimo > 0
                      && (scarti ? PianiFitti(uint64_t(ultimo - primo), voci.size())
                                 : uint64_t(ultimo - primo) < kPianiVicini);
    if (scarti && !inArray)
        return false;
    if (inArray) {
        vicine.primo = primo;
        vicine.ampiezza = size_t(ultimo - primo) + 1;
        vicine.Dimensiona(vicine.ampiezza);
        vicine.conMaggiori = !conPezzi && escludiUltimo;
        if (scarti) {
            vicine.Somma(liste.ListaSfridi, vicine.W, nullptr);
            *restano = vicine.SommaDaClassificare(liste.ListaRimanenti, *scarti);
        } else {
            vicine.Somma(liste.ListaRimanenti, vicine.R, vicine.conMaggiori ? vicine.E : nullptr);
            vicine.Somma(liste.ListaSfridi, vicine.W, nullptr);
        }
        vicine.Somma(liste.ListaTagli, vicine.C, nullptr, &liste, rListePiano::NumeroTagli);
        if (conPezzi)
            vicine.Somma(liste.ListaProdotti, vicine.P, nullptr, &liste, rListePiano::NumeroProdotti);
        for (Voce& v : voci) {
            if (v.piano <= 0)
                continue;
            const size_t j = size_t(v.piano - primo);
            v.R = vicine.R[j];
            v.W = vicine.W[j];
            v.C = vicine.C[j];
            if (conPezzi)
                v.P = vicine.P[j];
        }
    } else {
        m.piani.Costruisci(voci);
        Somma(liste.ListaRimanenti, voci, m.piani, &Voce::R, m.somme);
        Somma(liste.ListaSfridi, voci, m.piani, &Voce::W, m.somme);
        Somma(liste.ListaTagli, voci, m.piani, &Voce::C, m.somme, &liste, rListePiano::NumeroTagli);
        if (conPezzi)
            Somma(liste.ListaProdotti, voci, m.piani, &Voce::P, m.somme, &liste, rListePiano::NumeroProdotti);
    }

    const auto escluso = [&](const rNodoPiano& u) { return filtroMateriale > 0 && u.idMat != filtroMateriale; };
    for (const Voce& v : voci) {
        const rNodoPiano& u = utilizzati[v.utilizzato];
        if (escluso(u))
            continue;
        if (v.contato || modoUltimoResto) {
            s.AreaUtilizzata = SommaLimitata(s.AreaUtilizzata, AreaComeInserita(u));
            s.Pannelli += 1;
            s.AreaRimanente = SommaLimitata(s.AreaRimanente, v.R);
            s.AreaSfridi = SommaLimitata(s.AreaSfridi, v.W);
            s.AreaTagli = SommaLimitata(s.AreaTagli, v.C);
            if (conPezzi)
                s.AreaProdotti = SommaLimitata(s.AreaProdotti, v.P);
        } else if (!conPezzi) {
            if (scarti && !MaggioreTraVicine(u, v, &vicine))
                return false;
            s.QuotaUltimo = QuotaUltimo(liste, u, v, inArray ? &vicine : nullptr);
        }
    }

    if (modoUltimoResto) {
        // The largest remnant of the last item of each material is stock
        // still to use, not part of the plan's consumption.
        const bool unPiano = voci.size() == 1;
        for (const Voce& v : voci) {
            const rNodoPiano& u = utilizzati[v.utilizzato];
            if (escluso(u) || !(v.ultimo || unPiano))
                continue;
            int64_t altzE = 0, largE = 0;
            const int64_t e = NodoMaggiorePiano(liste.ListaRimanenti, u.Altz, v.piano, altzE, largE);
            if (largE >= Parametri.UltimoRestoLarghezza && altzE >= Parametri.UltimoRestoAltezza
                && e < s.AreaRimanente) {
                s.AreaRimanente -= e;
                s.AreaUtilizzata -= e;
            }
        }
    }
    return true;
}

// Statistiche for the score of a placement not yet sorted (no pieces, the
// last item of each material left out, the lists read as ClassificaResti
// (liste, true) will leave them), in the common case of a few used items:
// they are held on the stack, and each list is walked once straight into
// the sums of their plans. 1 done, 0 not possible (as Statistiche), -1 too
// many items: Statistiche must do it.
int StatistichePunteggio(const rListePiano& liste, int64_t filtroMateriale, rStatistiche& s,
                         rScartiRimanenti& scarti, int64_t& restano)
{
    constexpr size_t kVoci = 16;
    const rListaPiano& utilizzati = liste.ListaUtilizzati;
    if (uint64_t(utilizzati.Conta()) > kVoci)
        return -1;
    s = {};
    struct VoceBreve {
        const rNodoPiano* u;
        bool ultimo;
    };
    VoceBreve voci[kVoci];
    int64_t materiali[kVoci];
    size_t nVoci = 0, nMateriali = 0;
    int64_t primo = INT64_MAX, ultimo = 0;
    for (const rNodoPiano& u : utilizzati) {
        // From the head the newest plan comes first: the first item of each
        // material is the last one cut from it.
        bool nuovo = true;
        for (size_t k = 0; k < nMateriali && nuovo; ++k)
            nuovo = materiali[k] != u.idMat;
        if (nuovo)
            materiali[nMateriali++] = u.idMat;
        voci[nVoci++] = {&u, nuovo};
        if (u.Piano > 0) {
            primo = std::min(primo, u.Piano);
            ultimo = std::max(ultimo, u.Piano);
        }
    }
    if (!(ultimo > 0 && uint64_t(ultimo - primo) < kPianiVicini))
        return ultimo > 0 && PianiFitti(uint64_t(ultimo - primo), nVoci) ? -1 : 0;
    SommeVicine vicine;
    vicine.primo = primo;
    vicine.ampiezza = size_t(ultimo - primo) + 1;
    vicine.conMaggiori = true;
    const size_t ampiezza = vicine.ampiezza;
    Riempi(vicine.W, ampiezza, int64_t(0));
    Riempi(vicine.C, ampiezza, int64_t(0));
    const auto aggiungi = [&](int64_t* somme, int64_t piano, int64_t area) {
        const uint64_t j = uint64_t(piano) - uint64_t(primo);
        if (j < ampiezza)
            somme[j] = SommaLimitata(somme[j], area);
    };
    // Sums held at the largest value come out the same in any order.
    liste.ListaSfridi.PerOgniRecord([&](const rNodoPiano& r) { aggiungi(vicine.W, r.Piano, Area(r)); });
    restano = vicine.SommaDaClassificare(liste.ListaRimanenti, scarti);
    liste.ListaTagli.PerOgniRecord([&](const rNodoPiano& r) { aggiungi(vicine.C, r.Piano, Area(r)); });
    PerFileRinviate(&liste, rListePiano::NumeroTagli,
                    [&](int64_t piano, int64_t area) { aggiungi(vicine.C, piano, area); });

    for (size_t i = 0; i < nVoci; ++i) {
        const rNodoPiano& u = *voci[i].u;
        if (filtroMateriale > 0 && u.idMat != filtroMateriale)
            continue;
        Voce v;
        v.piano = u.Piano;
        if (v.piano > 0) {
            const size_t j = size_t(v.piano - primo);
            v.R = vicine.R[j];
            v.W = vicine.W[j];
            v.C = vicine.C[j];
        }
        if (!voci[i].ultimo) {
            s.AreaUtilizzata = SommaLimitata(s.AreaUtilizzata, AreaComeInserita(u));
            s.Pannelli += 1;
            s.AreaRimanente = SommaLimitata(s.AreaRimanente, v.R);
            s.AreaSfridi = SommaLimitata(s.AreaSfridi, v.W);
            s.AreaTagli = SommaLimitata(s.AreaTagli, v.C);
        } else {
            if (!MaggioreTraVicine(u, v, &vicine))
                return 0;
            s.QuotaUltimo = QuotaUltimo(liste, u, v, &vicine);
        }
    }
    return 1;
}

// The score from the statistics of the score and the number of remnant
// records.
double Punteggio(const rListePiano& liste, const rStatistiche& s, int64_t rimanenti)
{
    if (ContaNodi(liste.ListaUtilizzati) <= 1) {
        const double obiettivo = Parametri.CoperturaOttimale >= 100 ? 99 : Parametri.CoperturaOttimale;
        return s.QuotaUltimo / 100 + (obiettivo - 1);
    }
    const double n = double(rimanenti);
    int64_t r1 = 0;
    if (!RealeInInt64Pari(double(s.AreaRimanente) * (1 - Parametri.PesoResti / 100), r1))
        r1 = s.AreaRimanente;
    const double r2 = Parametri.PrioritaResti ? double(r1) / 2 : double(r1);
    const double u = double(s.AreaUtilizzata);
    const double w = double(s.AreaSfridi);
    const double c = double(s.AreaTagli);
    double punteggio = u != 0 ? 100 * (u - r2 - w - 3 * c) / u : 0;
    punteggio += 0.005 * s.QuotaUltimo;
    if (double(r1) + w != 0)
        punteggio += 0.0005 * double(r1) / (double(r1) + w);
    if (n != 0)
        punteggio += 0.004 * (n + 1) / n;
    return punteggio;
}

} // namespace

rStatistiche CalcolaStatistiche(const rListePiano& liste, bool conPezzi, bool escludiUltimo, bool senzaUltimoResto,
                                int64_t filtroMateriale)
{
    rStatistiche s;
    Statistiche(liste, conPezzi, escludiUltimo, senzaUltimoResto, filtroMateriale, s);
    return s;
}

rStatistiche CalcolaStatistiche(bool conPezzi, bool escludiUltimo, bool senzaUltimoResto, int64_t filtroMateriale)
{
    return CalcolaStatistiche(ListePiano, conPezzi, escludiUltimo, senzaUltimoResto, filtroMateriale);
}

double PunteggioSoluzione(const rListePiano& liste)
{
    const rStatistiche s = CalcolaStatistiche(liste, false, true, false, FiltroMaterialeRisultati);
    return Punteggio(liste, s, ContaNodi(liste.ListaRimanenti));
}

bool PunteggioPrimaDeiResti(const rListePiano& liste, double& punteggio)
{
    rStatistiche s;
    rScartiRimanenti scarti(liste);
    int64_t restano = 0;
    const int esito = StatistichePunteggio(liste, FiltroMaterialeRisultati, s, scarti, restano);
    if (esito == 0
        || (esito < 0 && !Statistiche(liste, false, true, false, FiltroMaterialeRisultati, s, &scarti, &restano)))
        return false;
    punteggio = Punteggio(liste, s, restano);
    return true;
}

double PunteggioSoluzione() { return PunteggioSoluzione(ListePiano); }

double PercentualeSfrido(const rListePiano& liste)
{
    const rStatistiche s =
        CalcolaStatistiche(liste, false, ContaNodi(liste.ListaUtilizzati) > 1, false, FiltroMaterialeRisultati);
    if (s.AreaUtilizzata == 0)
        return 0;
    return double(s.AreaRimanente + s.AreaSfridi + s.AreaTagli) / double(s.AreaUtilizzata) * 100;
}

double PercentualeSfrido() { return PercentualeSfrido(ListePiano); }

int64_t ResaStrategia(const rListePiano& liste)
{
    int64_t resa = 0;
    RealeInInt64Pari((100 - PercentualeSfrido(liste)) * 10000, resa);
    return resa;
}

int64_t ResaStrategia() { return ResaStrategia(ListePiano); }

bool PianoAccettabile(const rListePiano& liste)
{
    const int64_t priorita = Parametri.PrioritaTaglio;
    if (ModoBarre || (priorita != 1 && priorita != 2))
        return true;
    // Horizontal priority: pieces on one line across the first axis (the same
    // y) have one height; vertical: pieces at the same x have one width.
    const bool orizzontale = priorita == 1;
    std::vector<Memoria::Posizione>& p = M().posizioni;
    p.clear();
    for (const rNodoPiano& r : liste.ListaProdotti)
        if (r.RuoloGemello != GemelloRuotato)
            p.push_back({r.Piano, orizzontale ? r.Y : r.X, orizzontale ? r.AltzNetta : r.LargNetta});
    std::sort(p.begin(), p.end(), [](const Memoria::Posizione& a, const Memoria::Posizione& b) {
        return std::tie(a.piano, a.pos) < std::tie(b.piano, b.pos);
    });
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i].piano == p[i - 1].piano && p[i].pos == p[i - 1].pos && p[i].misura != p[i - 1].misura)
            return false;
    return true;
}

bool PianoAccettabile() { return PianoAccettabile(ListePiano); }

} // namespace bralvo
