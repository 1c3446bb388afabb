// Tidy-up of the plans after a placement: merges of free areas and cut lines,
// remnants told from waste, and the progressive numbering of the cuts.
//
// Every step works on the records of one plan at a time. Their handles are
// gathered (in list order) into per-thread buffers; merges sort those handles
// instead of comparing every pair of records, and records merged away only get
// quantity 0 until the purge at the end of the step, so handles stay valid
// throughout.
#include "cutting/plan_tidy.h"

#include "cutting/plan_queries.h"
#include "foundation/messages.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"

#include <QString>

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

namespace bralvo {

namespace {

int64_t Kerf() { return Parametri.Spessore; }

// One axis of a record: position and size along it, position and size across.
struct Asse {
    int64_t rNodoPiano::*pos;
    int64_t rNodoPiano::*dim;
    int64_t rNodoPiano::*dimNetta;
    int64_t rNodoPiano::*posTrasv;
    int64_t rNodoPiano::*dimTrasv;
    int64_t rNodoPiano::*dimTrasvNetta;
};
// Along the first axis (x, widths): rows of areas, horizontal cuts.
constexpr Asse AsseX{&rNodoPiano::X, &rNodoPiano::Larg, &rNodoPiano::LargNetta, &rNodoPiano::Y,
                     &rNodoPiano::Altz, &rNodoPiano::AltzNetta};
// Along the second axis (y, heights): columns of areas, vertical cuts.
constexpr Asse AsseY{&rNodoPiano::Y, &rNodoPiano::Altz, &rNodoPiano::AltzNetta, &rNodoPiano::X,
                     &rNodoPiano::Larg, &rNodoPiano::LargNetta};

// A cut line runs along the first axis when its net height is within the kerf
// (horizontal), along the second when its net width is (vertical). A record
// within the kerf both ways has no length: it cuts nothing, separates nothing
// and is purged as thin.
bool TaglioOrizzontale(const rNodoPiano& t, int64_t k) { return t.AltzNetta <= k && t.LargNetta > k; }
bool TaglioVerticale(const rNodoPiano& t, int64_t k) { return t.LargNetta <= k && t.AltzNetta > k; }
bool TaglioLungo(const rNodoPiano& t, const Asse& a, int64_t k)
{
    return &a == &AsseX ? TaglioOrizzontale(t, k) : TaglioVerticale(t, k);
}
// A free area that the purges would remove (no extent, or thin) takes no part
// in a merge.
bool AreaValida(const rNodoPiano& r, int64_t k)
{
    return r.Quantita > 0 && r.LargNetta > 0 && r.AltzNetta > 0 && (r.LargNetta > k || r.AltzNetta > k);
}

// Records of one plan, by plan number, for a whole list: built once, then each
// plan's handles come out in list order.
class IndicePiani {
public:
    void Costruisci(const rListaPiano& lista)
    {
        m_voci.clear();
        int32_t ordine = 0;
        for (auto it = lista.begin(); it != lista.end(); ++it, ++ordine)
            if (it->Piano > 0)
                m_voci.push_back({it->Piano, ordine, it.Handle()});
        std::sort(m_voci.begin(), m_voci.end(), [](const Voce& a, const Voce& b) {
            return std::tie(a.piano, a.ordine) < std::tie(b.piano, b.ordine);
        });
    }
    void Piano(int64_t piano, std::vector<Nodo>& nodi) const
    {
        nodi.clear();
        auto it = std::lower_bound(m_voci.begin(), m_voci.end(), piano,
                                   [](const Voce& v, int64_t p) { return v.piano < p; });
        for (; it != m_voci.end() && it->piano == piano; ++it)
            nodi.push_back(it->nodo);
    }

private:
    struct Voce {
        int64_t piano;
        int32_t ordine;
        Nodo nodo;
    };
    std::vector<Voce> m_voci;
};

void NodiDelPiano(const rListaPiano& lista, int64_t piano, std::vector<Nodo>& nodi)
{
    nodi.clear();
    for (auto it = lista.begin(); it != lista.end(); ++it)
        if (it->Piano == piano)
            nodi.push_back(it.Handle());
}

// One step of the cut ordering: order a region, or trim a chosen cut to the
// region it was chosen in.
struct Compito {
    bool rifila = false;
    bool orizzontale = false;
    Nodo taglio = NessunNodo;
    int64_t x0 = 0, y0 = 0, larg = 0, altz = 0;
};

// The buffers of the tidy-up, reused by every call on this thread.
struct Memoria {
    IndicePiani indiceTagli, indiceSfridi, indiceRimanenti;
    std::vector<Nodo> tagli, aree;        // the current plan's cuts and areas
    std::vector<int32_t> ordine;          // indexes being sorted
    std::vector<int32_t> perX, perY;      // the plan's cuts by x (vertical) and by y (horizontal)
    std::vector<Nodo> inAttesa, marcati;  // cut numbering
    std::vector<Compito> pila;
    std::vector<rNodoPiano> contenuti;    // OrdinaListaTagli
    std::vector<Nodo> nodi;
};
Memoria& M()
{
    static thread_local Memoria m;
    return m;
}

// ---- Separating cuts ----

// The cuts of one plan, indexed for the search of the cut between two areas.
// Positions across the cut never change while areas merge (a separating cut
// is only shortened along its length), so the index stays valid.
class TagliSeparatori {
public:
    TagliSeparatori(rListaPiano& tagli, std::span<const Nodo> nodi, std::vector<int32_t>& perX,
                    std::vector<int32_t>& perY)
        : m_tagli(tagli), m_nodi(nodi), m_perX(perX), m_perY(perY), m_k(Kerf())
    {
        Indicizza(m_perX, AsseY);
        Indicizza(m_perY, AsseX);
    }

    // The vertical cut at x beside an area [y, y + h) (TaglioTraAreeX).
    bool TraAreeX(int64_t h, int64_t y, int64_t x) { return Accorcia(m_perX, AsseY, h, y, x); }
    // The horizontal cut at y above an area [x, x + w) (TaglioTraAreeY).
    bool TraAreeY(int64_t w, int64_t y, int64_t x) { return Accorcia(m_perY, AsseX, w, x, y); }

private:
    // Cuts running along axis `a`, sorted by their position across it, then
    // by list order.
    void Indicizza(std::vector<int32_t>& indice, const Asse& a)
    {
        indice.clear();
        for (int32_t i = 0; i < static_cast<int32_t>(m_nodi.size()); ++i)
            if (TaglioLungo(m_tagli[m_nodi[i]], a, m_k))
                indice.push_back(i);
        std::sort(indice.begin(), indice.end(), [&](int32_t p, int32_t q) {
            return std::tie(m_tagli[m_nodi[p]].*a.posTrasv, p) < std::tie(m_tagli[m_nodi[q]].*a.posTrasv, q);
        });
    }

    // The first cut (list order) at `trasv` across axis `a` that starts at
    // `inizio` or ends at `inizio + lung`: the part beside the area comes off.
    // Only a cut as thick as the blade fills the gap between two areas; a
    // thinner one at the same place (the zero-thickness cut a strip that
    // fills its area exactly leaves on the area's edge) separates nothing, and
    // shortening it instead would leave the real cut running through the
    // merged area.
    bool Accorcia(const std::vector<int32_t>& indice, const Asse& a, int64_t lung, int64_t inizio, int64_t trasv)
    {
        auto it = std::lower_bound(indice.begin(), indice.end(), trasv,
                                   [&](int32_t i, int64_t v) { return m_tagli[m_nodi[i]].*a.posTrasv < v; });
        for (; it != indice.end(); ++it) {
            rNodoPiano& t = m_tagli[m_nodi[*it]];
            if (t.*a.posTrasv != trasv)
                return false;
            const int64_t pos = t.*a.pos;
            if (t.Quantita <= 0 || t.*a.dimTrasvNetta != m_k || (pos != inizio && pos + t.*a.dimNetta != inizio + lung))
                continue;
            t.*a.dim -= lung + m_k;
            t.*a.dimNetta = t.*a.dim - m_k;
            if (t.*a.dimNetta <= m_k)
                t.Quantita = 0;
            else if (pos == inizio)
                t.*a.pos = inizio + lung + m_k;
            return true;
        }
        return false;
    }

    rListaPiano& m_tagli;
    std::span<const Nodo> m_nodi;
    std::vector<int32_t>& m_perX;
    std::vector<int32_t>& m_perY;
    int64_t m_k;
};

// ---- Merges ----

// Sorts the indexes of the records of `nodi` that `ammesso` admits by their
// line across axis `a` (position, size, quantity), then along it, then by list
// order: each line's records come out side by side, left to right.
template <typename Ammesso>
void OrdinaPerLinea(const rListaPiano& lista, std::span<const Nodo> nodi, const Asse& a, Ammesso ammesso,
                    std::vector<int32_t>& ordine)
{
    ordine.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(nodi.size()); ++i)
        if (ammesso(lista[nodi[i]]))
            ordine.push_back(i);
    std::sort(ordine.begin(), ordine.end(), [&](int32_t p, int32_t q) {
        const rNodoPiano& r = lista[nodi[p]];
        const rNodoPiano& s = lista[nodi[q]];
        return std::tie(r.*a.posTrasv, r.*a.dimTrasv, r.Quantita, r.*a.pos, p)
            < std::tie(s.*a.posTrasv, s.*a.dimTrasv, s.Quantita, s.*a.pos, q);
    });
}

bool StessaLinea(const rNodoPiano& r, const rNodoPiano& s, const Asse& a)
{
    return r.*a.posTrasv == s.*a.posTrasv && r.*a.dimTrasv == s.*a.dimTrasv && r.Quantita == s.Quantita;
}

// Along axis `a`, a record that starts exactly where the record on its left
// ends is merged into it (over the separating cut for free areas, `taglio`);
// repeated until a sweep merges nothing, because a cut shortened by one merge
// may then separate another pair.
bool UnisciAccostati(rListaPiano& lista, std::span<const Nodo> nodi, const Asse& a, bool listaTagli,
                     TagliSeparatori* taglio)
{
    const int64_t k = Kerf();
    std::vector<int32_t>& ordine = M().ordine;
    if (listaTagli)
        OrdinaPerLinea(lista, nodi, a, [&](const rNodoPiano& r) { return r.Quantita > 0 && TaglioLungo(r, a, k); },
                       ordine);
    else
        OrdinaPerLinea(lista, nodi, a, [&](const rNodoPiano& r) { return AreaValida(r, k); }, ordine);
    bool unito = false;
    for (bool ancora = true; ancora;) {
        ancora = false;
        Nodo q = NessunNodo;
        for (const int32_t i : ordine) {
            rNodoPiano& r = lista[nodi[i]];
            if (r.Quantita <= 0)
                continue;
            if (q != NessunNodo) {
                rNodoPiano& s = lista[q];
                // The cut is looked for (and shortened) only for a neighbour.
                if (StessaLinea(s, r, a) && r.*a.pos == s.*a.pos + s.*a.dim
                    && (!taglio
                        || (&a == &AsseX ? taglio->TraAreeX(r.AltzNetta, r.Y, r.X - k)
                                         : taglio->TraAreeY(r.LargNetta, r.Y - k, r.X)))) {
                    s.*a.dim += r.*a.dim;
                    s.*a.dimNetta += r.*a.dimNetta + k;
                    r.Quantita = 0;
                    ancora = unito = true;
                    continue;
                }
            }
            q = nodi[i];
        }
        ancora = ancora && taglio;
    }
    return unito;
}

// Cuts of one line along axis `a` that overlap or touch become one: the
// first of them in list order spans them all.
bool UnisciSovrapposti(rListaPiano& tagli, std::span<const Nodo> nodi, const Asse& a)
{
    const int64_t k = Kerf();
    std::vector<int32_t>& ordine = M().ordine;
    OrdinaPerLinea(tagli, nodi, a, [&](const rNodoPiano& r) { return r.Quantita > 0 && TaglioLungo(r, a, k); },
                   ordine);
    bool unito = false;
    for (size_t inizio = 0; inizio < ordine.size();) {
        const rNodoPiano& primo = tagli[nodi[ordine[inizio]]];
        const int64_t da = primo.*a.pos;
        int64_t fine = da + primo.*a.dim;
        int32_t superstite = ordine[inizio];
        size_t j = inizio + 1;
        for (; j < ordine.size(); ++j) {
            const rNodoPiano& r = tagli[nodi[ordine[j]]];
            if (!StessaLinea(primo, r, a) || r.*a.pos > fine)
                break;
            fine = std::max(fine, r.*a.pos + r.*a.dim);
            superstite = std::min(superstite, ordine[j]);
        }
        if (j - inizio > 1) {
            for (size_t i = inizio; i < j; ++i)
                if (ordine[i] != superstite)
                    tagli[nodi[ordine[i]]].Quantita = 0;
            rNodoPiano& s = tagli[nodi[superstite]];
            s.*a.pos = da;
            s.*a.dim = fine - da;
            s.*a.dimNetta = s.*a.dim - k;
            unito = true;
        }
        inizio = j;
    }
    return unito;
}

// UnisciTagli on the cuts of one plan, without the purge.
bool UnisciTagliPiano(rListaPiano& tagli, std::span<const Nodo> nodi)
{
    const bool righe = UnisciSovrapposti(tagli, nodi, AsseX);
    return UnisciSovrapposti(tagli, nodi, AsseY) || righe;
}

// UnisciAree on the records of one plan, without the purge. For free areas
// `tagliPiano` are the plan's cuts.
bool UnisciAreePiano(rListePiano& liste, rListaPiano& lista, std::span<const Nodo> nodi, bool listaTagli,
                     std::span<const Nodo> tagliPiano)
{
    if (listaTagli) {
        const bool righe = UnisciAccostati(lista, nodi, AsseX, true, nullptr);
        return UnisciAccostati(lista, nodi, AsseY, true, nullptr) || righe;
    }
    Memoria& m = M();
    TagliSeparatori separatori(liste.ListaTagli, tagliPiano, m.perX, m.perY);
    const bool righe = UnisciAccostati(lista, nodi, AsseX, false, &separatori);
    return UnisciAccostati(lista, nodi, AsseY, false, &separatori) || righe;
}

void EliminaUnite(rListaPiano& lista, bool aree)
{
    if (aree)
        EliminaNodiNulli(lista);
    EliminaNodiSottili(lista);
}

// ---- Cut numbering ----

// Numbers the cuts of one plan. `tagliPiano` are its cuts in list order; cuts
// the trims add are appended to the list and join them.
class NumeratoreTagli {
public:
    NumeratoreTagli(rListePiano& liste, int64_t piano, std::span<const Nodo> tagliPiano)
        : m_tagli(liste.ListaTagli), m_piano(piano), m_k(Kerf()), m_inAttesa(M().inAttesa),
          m_marcati(M().marcati), m_pila(M().pila)
    {
        m_inAttesa.clear();
        for (const Nodo n : tagliPiano)
            if (m_tagli[n].Quantita > 0)
                m_inAttesa.push_back(n);
    }

    void Numera(const rNodoPiano& utilizzato, bool tipo2)
    {
        m_idRiga = utilizzato.idRiga;
        m_idMat = utilizzato.idMat;
        m_contatore = 0;
        m_pila.clear();
        m_pila.push_back({false, false, NessunNodo, 0, 0, utilizzato.LargNetta, utilizzato.AltzNetta});
        while (!m_pila.empty()) {
            const Compito c = m_pila.back();
            m_pila.pop_back();
            if (c.rifila)
                Rifila(c.taglio, c.orizzontale, c.orizzontale ? c.larg : c.altz);
            else if (tipo2)
                RegioneTipo2(c);
            else
                RegioneTipo1(c);
        }
    }

private:
    // Marks the full-length cuts of the region and keeps, in m_marcati, those
    // of the direction chosen (vertical only when they are strictly more).
    // False when the region is too thin or holds no such cut.
    bool Marca(const Compito& r, bool& orizzontale)
    {
        m_marcati.clear();
        if (r.larg <= m_k || r.altz <= m_k)
            return false;
        int64_t orizzontali = 0, verticali = 0;
        size_t resta = 0;
        for (const Nodo n : m_inAttesa) {
            rNodoPiano& t = m_tagli[n];
            if (t.Codice >= 0)
                continue; // numbered: never waits again
            m_inAttesa[resta++] = n;
            t.Codice = TaglioDaOrdinare;
            if (t.X < r.x0 || t.X > r.x0 + r.larg || t.Y < r.y0 || t.Y > r.y0 + r.altz)
                continue;
            // A cut is taken only along its own direction: in a strip barely
            // thicker than the blade a horizontal cut would otherwise pass
            // for a vertical one that spans the strip's height.
            if (TaglioOrizzontale(t, m_k) && t.Larg >= r.larg && t.X <= r.x0 + m_k) {
                t.Codice = MarcaTaglioOrizzontale;
                ++orizzontali;
                m_marcati.push_back(n);
            } else if (TaglioVerticale(t, m_k) && t.Altz >= r.altz && t.Y <= r.y0 + m_k) {
                t.Codice = MarcaTaglioVerticale;
                ++verticali;
                m_marcati.push_back(n);
            }
        }
        m_inAttesa.resize(resta);
        if (m_marcati.empty())
            return false;
        orizzontale = verticali <= orizzontali;
        const int64_t marca = orizzontale ? MarcaTaglioOrizzontale : MarcaTaglioVerticale;
        std::erase_if(m_marcati, [&](Nodo n) { return m_tagli[n].Codice != marca; });
        return true;
    }

    int64_t Posizione(Nodo n, bool orizzontale) const { return orizzontale ? m_tagli[n].Y : m_tagli[n].X; }
    int64_t Spessore(Nodo n, bool orizzontale) const
    {
        return orizzontale ? m_tagli[n].AltzNetta : m_tagli[n].LargNetta;
    }

    // The part of the region from `da` to `a` across the chosen cuts.
    static Compito Striscia(const Compito& r, bool orizzontale, int64_t da, int64_t a)
    {
        return orizzontale ? Compito{false, false, NessunNodo, r.x0, da, r.larg, a - da}
                           : Compito{false, false, NessunNodo, da, r.y0, a - da, r.altz};
    }

    // Type 1: the first full-length cut, then the part before it, then the
    // part after it.
    void RegioneTipo1(const Compito& r)
    {
        bool orizzontale = true;
        if (!Marca(r, orizzontale))
            return;
        Nodo c = m_marcati.front();
        for (const Nodo n : m_marcati)
            if (Posizione(n, orizzontale) < Posizione(c, orizzontale))
                c = n;
        m_tagli[c].Codice = ++m_contatore;
        Rifila(c, orizzontale, orizzontale ? r.larg : r.altz);
        const int64_t inizio = orizzontale ? r.y0 : r.x0;
        const int64_t fine = inizio + (orizzontale ? r.altz : r.larg);
        const int64_t taglio = Posizione(c, orizzontale);
        m_pila.push_back(Striscia(r, orizzontale, taglio + Spessore(c, orizzontale), fine));
        m_pila.push_back(Striscia(r, orizzontale, inizio, taglio));
    }

    // Type 2: every full-length cut of the region in order of position (a cut
    // found later goes before an equal one), then the strips between them.
    void RegioneTipo2(const Compito& r)
    {
        bool orizzontale = true;
        if (!Marca(r, orizzontale))
            return;
        std::vector<int32_t>& ordine = M().ordine;
        ordine.resize(m_marcati.size());
        for (int32_t i = 0; i < static_cast<int32_t>(ordine.size()); ++i)
            ordine[i] = i;
        std::sort(ordine.begin(), ordine.end(), [&](int32_t p, int32_t q) {
            const int64_t a = Posizione(m_marcati[p], orizzontale), b = Posizione(m_marcati[q], orizzontale);
            return a != b ? a < b : p > q;
        });
        for (const int32_t i : ordine)
            m_tagli[m_marcati[i]].Codice = ++m_contatore;
        // Steps in order: trim cut 1, strip before it, trim cut 2, strip
        // before it, ..., strip after the last cut; pushed in reverse.
        const int64_t inizio = orizzontale ? r.y0 : r.x0;
        const int64_t fine = inizio + (orizzontale ? r.altz : r.larg);
        const size_t base = m_pila.size();
        int64_t da = inizio;
        for (const int32_t i : ordine) {
            const Nodo c = m_marcati[i];
            m_pila.push_back({true, orizzontale, c, r.x0, r.y0, r.larg, r.altz});
            m_pila.push_back(Striscia(r, orizzontale, da, Posizione(c, orizzontale)));
            da = Posizione(c, orizzontale) + Spessore(c, orizzontale);
        }
        m_pila.push_back(Striscia(r, orizzontale, da, fine));
        std::reverse(m_pila.begin() + static_cast<std::ptrdiff_t>(base), m_pila.end());
    }

    // A cut longer than the region it was chosen in keeps the region's length;
    // the rest, when longer than twice the kerf, becomes a new cut waiting to
    // be ordered in its own region. The rest keeps the cut's own thickness:
    // a cut along the stock's edge is thinner than a full blade band, and a
    // band of twice the kerf there would reach outside the stock.
    void Rifila(Nodo c, bool orizzontale, int64_t lunghezza)
    {
        const Asse& a = orizzontale ? AsseX : AsseY;
        const rNodoPiano t = m_tagli[c];
        const int64_t resto = t.*a.dim - (lunghezza + m_k);
        if (lunghezza >= t.*a.dimNetta || resto <= 2 * m_k)
            return;
        const int64_t spessore = t.*a.dimTrasv;
        const Nodo n = orizzontale
            ? CreaNodo(m_tagli, ChiaveTaglio, resto, spessore, m_idRiga, 1, m_piano, t.X + lunghezza + m_k, t.Y,
                       m_idMat, 0, 0, TaglioDaOrdinare)
            : CreaNodo(m_tagli, ChiaveTaglio, spessore, resto, m_idRiga, 1, m_piano, t.X, t.Y + lunghezza + m_k,
                       m_idMat, 0, 0, TaglioDaOrdinare);
        m_inAttesa.push_back(n);
        rNodoPiano& s = m_tagli[c];
        s.*a.dimNetta = lunghezza;
        s.*a.dim = lunghezza + m_k;
    }

    rListaPiano& m_tagli;
    int64_t m_piano;
    int64_t m_k;
    std::vector<Nodo>& m_inAttesa;
    std::vector<Nodo>& m_marcati;
    std::vector<Compito>& m_pila;
    int64_t m_idRiga = 0, m_idMat = 0, m_contatore = 0;
};

void OrdinaTagliDelPiano(rListePiano& liste, int64_t piano, std::span<const Nodo> tagliPiano)
{
    const int64_t tipo = DirLavoro.OrdineTagli;
    if (tipo != 1 && tipo != 2)
        return;
    const Nodo u = CercaPiano(liste.ListaUtilizzati, piano);
    if (u == NessunNodo)
        return;
    NumeratoreTagli(liste, piano, tagliPiano).Numera(liste.ListaUtilizzati[u], tipo == 2);
}

void PreparaNumeri(rListaPiano& tagli, int64_t piano, bool tutti)
{
    int64_t posizione = 0;
    for (rNodoPiano& t : tagli) {
        if (!tutti && t.Piano != piano)
            continue;
        t.Codice = t.Quantita <= 0 ? 0 : TaglioDaOrdinare;
        t.Lavoro2 = ++posizione;
    }
}

// Contents of `da` into `a`, keeping the links of `a`.
void CopiaContenuto(rNodoPiano& a, const rNodoPiano& da)
{
    const Nodo succ = a.Succ, prec = a.Prec;
    const bool inUso = a.InUso;
    a = da;
    a.Succ = succ;
    a.Prec = prec;
    a.InUso = inUso;
}

// ---- Remnants and waste ----

// The limits of the areas' stock rows, remembering the last row looked up:
// the areas of one plan share their row.
class LimitiAree {
public:
    explicit LimitiAree(const rListePiano& liste) : m_liste(liste) {}
    const rMinimiResti& Di(const rNodoPiano& area)
    {
        if (!m_valido || area.idRiga != m_idRiga) {
            m_limiti = LimitiRestoPannello(m_liste, area);
            m_idRiga = area.idRiga;
            m_valido = true;
        }
        return m_limiti;
    }

private:
    const rListePiano& m_liste;
    rMinimiResti m_limiti;
    int64_t m_idRiga = 0;
    bool m_valido = false;
};

} // namespace

// ---- Merges ----

void SistemaPiani(rListePiano& liste)
{
    NumeroPiani = ContaNodi(liste.ListaUtilizzati);
    const bool numera = OrdineTagliAttivo();
    Memoria& m = M();
    m.indiceTagli.Costruisci(liste.ListaTagli);
    if (!numera) {
        m.indiceSfridi.Costruisci(liste.ListaSfridi);
        m.indiceRimanenti.Costruisci(liste.ListaRimanenti);
    }
    bool tagli = false, sfridi = false, rimanenti = false;
    for (const rNodoPiano& u : liste.ListaUtilizzati) {
        m.indiceTagli.Piano(u.Piano, m.tagli);
        tagli |= UnisciTagliPiano(liste.ListaTagli, m.tagli);
        if (!numera) {
            m.indiceSfridi.Piano(u.Piano, m.aree);
            sfridi |= UnisciAreePiano(liste, liste.ListaSfridi, m.aree, false, m.tagli);
            m.indiceRimanenti.Piano(u.Piano, m.aree);
            rimanenti |= UnisciAreePiano(liste, liste.ListaRimanenti, m.aree, false, m.tagli);
        }
        tagli |= UnisciAreePiano(liste, liste.ListaTagli, m.tagli, true, {});
    }
    if (sfridi)
        EliminaUnite(liste.ListaSfridi, true);
    if (rimanenti)
        EliminaUnite(liste.ListaRimanenti, true);
    if (tagli)
        EliminaUnite(liste.ListaTagli, false);
    if (numera)
        CreaProgressivoTagli(liste, false, TuttiIPiani);
}

void SistemaPiani() { SistemaPiani(ListePiano); }

bool UnisciAree(rListePiano& liste, rListaPiano& lista, bool listaTagli, int64_t piano)
{
    Memoria& m = M();
    NodiDelPiano(liste.ListaTagli, piano, m.tagli);
    if (!listaTagli)
        NodiDelPiano(lista, piano, m.aree);
    const bool unito = UnisciAreePiano(liste, lista, listaTagli ? m.tagli : m.aree, listaTagli, m.tagli);
    if (unito)
        EliminaUnite(lista, !listaTagli);
    return unito;
}

bool TaglioTraAreeX(rListePiano& liste, int64_t piano, int64_t altzNetta, int64_t y, int64_t x)
{
    Memoria& m = M();
    NodiDelPiano(liste.ListaTagli, piano, m.tagli);
    return TagliSeparatori(liste.ListaTagli, m.tagli, m.perX, m.perY).TraAreeX(altzNetta, y, x);
}

bool TaglioTraAreeY(rListePiano& liste, int64_t piano, int64_t largNetta, int64_t y, int64_t x)
{
    Memoria& m = M();
    NodiDelPiano(liste.ListaTagli, piano, m.tagli);
    return TagliSeparatori(liste.ListaTagli, m.tagli, m.perX, m.perY).TraAreeY(largNetta, y, x);
}

bool UnisciTagli(rListePiano& liste, int64_t piano)
{
    Memoria& m = M();
    NodiDelPiano(liste.ListaTagli, piano, m.tagli);
    const bool unito = UnisciTagliPiano(liste.ListaTagli, m.tagli);
    if (unito)
        EliminaNodiSottili(liste.ListaTagli);
    return unito;
}

// ---- Cut numbering ----

void CreaProgressivoTagli(rListePiano& liste, bool unisciPrima, int64_t posizionePiano)
{
    if (ModoBarre)
        return;
    rListaPiano& tagli = liste.ListaTagli;
    EliminaNodiSottili(tagli);
    Memoria& m = M();
    if (posizionePiano <= TuttiIPiani) {
        PreparaNumeri(tagli, 0, true);
        m.indiceTagli.Costruisci(tagli);
        bool unito = false;
        for (const rNodoPiano& u : liste.ListaUtilizzati) {
            m.indiceTagli.Piano(u.Piano, m.tagli);
            if (unisciPrima)
                unito |= UnisciAreePiano(liste, tagli, m.tagli, true, {});
            unito |= UnisciTagliPiano(tagli, m.tagli);
            OrdinaTagliDelPiano(liste, u.Piano, m.tagli);
        }
        if (unito)
            EliminaNodiSottili(tagli);
    } else {
        const int64_t piano = IdNodo(liste.ListaUtilizzati, ContaNodi(liste.ListaUtilizzati) - posizionePiano + 1);
        if (piano > 0) {
            NodiDelPiano(tagli, piano, m.tagli);
            bool unito = unisciPrima && UnisciAreePiano(liste, tagli, m.tagli, true, {});
            unito = UnisciTagliPiano(tagli, m.tagli) || unito;
            if (unito) {
                EliminaNodiSottili(tagli);
                NodiDelPiano(tagli, piano, m.tagli);
            }
            PreparaNumeri(tagli, piano, false);
            OrdinaTagliDelPiano(liste, piano, m.tagli);
        }
    }
    SegnalaTagliNonOrdinati(liste);
    OrdinaListaTagli(tagli);
}

void CreaProgressivoTagli(bool unisciPrima, int64_t posizionePiano)
{
    CreaProgressivoTagli(ListePiano, unisciPrima, posizionePiano);
}

void OrdinaTagliPiano(rListePiano& liste, int64_t piano)
{
    Memoria& m = M();
    NodiDelPiano(liste.ListaTagli, piano, m.tagli);
    OrdinaTagliDelPiano(liste, piano, m.tagli);
}

void PreparaNumeriTagli(rListePiano& liste, int64_t piano)
{
    PreparaNumeri(liste.ListaTagli, piano, piano <= TuttiIPiani);
}

int64_t SegnalaTagliNonOrdinati(rListePiano& liste)
{
    int64_t conta = 0;
    for (rNodoPiano& t : liste.ListaTagli)
        if (t.Codice < 0)
            t.Codice = -++conta;
    if (conta > 0)
        AvvisoTesto(QStringLiteral("Vi sono dei tagli non ordinati"), QStringLiteral(" (%1)").arg(conta));
    return conta;
}

void OrdinaListaTagli(rListaPiano& tagli)
{
    const auto perCodice = [](const rNodoPiano& a, const rNodoPiano& b) { return a.Codice < b.Codice; };
    if (std::is_sorted(tagli.begin(), tagli.end(), perCodice))
        return;
    Memoria& m = M();
    m.nodi.clear();
    m.contenuti.clear();
    for (auto it = tagli.begin(); it != tagli.end(); ++it) {
        m.nodi.push_back(it.Handle());
        m.contenuti.push_back(*it);
    }
    std::vector<int32_t>& ordine = m.ordine;
    ordine.resize(m.nodi.size());
    for (int32_t i = 0; i < static_cast<int32_t>(ordine.size()); ++i)
        ordine[i] = i;
    std::sort(ordine.begin(), ordine.end(), [&](int32_t p, int32_t q) {
        return std::tie(m.contenuti[p].Codice, p) < std::tie(m.contenuti[q].Codice, q);
    });
    for (size_t i = 0; i < ordine.size(); ++i)
        CopiaContenuto(tagli[m.nodi[i]], m.contenuti[ordine[i]]);
}

void ScambiaContenuto(rNodoPiano& a, rNodoPiano& b)
{
    const rNodoPiano t = a;
    CopiaContenuto(a, b);
    CopiaContenuto(b, t);
}

// ---- Remnants and waste ----

rMinimiResti LimitiRestoPannello(const rListePiano& liste, const rNodoPiano& area)
{
    if (PannelliConLimitiResto) {
        const rProdIniz* riga = CercaProdIniz(liste.ListaDescrPannelli, area.idRiga);
        if (riga && riga->rmLarg > 0)
            return {riga->rmLarg, riga->rmAltz, riga->rmArea, riga->rmMinD, riga->rmArea > 0};
    }
    return MinimiResti;
}

bool ESfrido(const rListePiano& liste, const rNodoPiano& area)
{
    return SfridoSottoLimiti(area, LimitiRestoPannello(liste, area));
}

void ClassificaResti(rListePiano& liste, bool inSfridi)
{
    // Records with no area or quantity are purged below whatever their list;
    // stock never cut stays where it is.
    const auto daValutare = [inSfridi](const rNodoPiano& r) {
        return (r.Piano > 0 || !inSfridi) && r.Quantita > 0 && r.LargNetta > 0 && r.AltzNetta > 0;
    };
    LimitiAree limiti(liste);
    rListaPiano& da = inSfridi ? liste.ListaRimanenti : liste.ListaSfridi;
    rListaPiano& verso = inSfridi ? liste.ListaSfridi : liste.ListaRimanenti;
    // The walk sees every record of the list it moves from, so it purges
    // that list itself: a record moved, or one found without area or
    // quantity, goes as it is passed, in the order a purge after the walk
    // would take them (the slots freed, and so the handles of records made
    // later, come out the same). The list moved into is purged after.
    for (Nodo n = da.Testa(); n != NessunNodo;) {
        Nodo corrente = n;
        rNodoPiano& r = da[corrente];
        n = r.Succ;
        if (!daValutare(r) || SfridoSottoLimiti(r, limiti.Di(r)) != inSfridi) {
            if (NodoNullo(r))
                EliminaDaListaPezzi(da, corrente);
            continue;
        }
        CopiaNodo(verso, r, inSfridi ? ChiaveZero : ChiavePannelli);
        r.Quantita = 0;
        EliminaDaListaPezzi(da, corrente);
    }
    EliminaNodiNulli(verso);
}

void ClassificaResti(bool inSfridi) { ClassificaResti(ListePiano, inSfridi); }

void rScartiRimanenti::Limiti(const rNodoPiano& r)
{
    m_limiti = LimitiRestoPannello(m_liste, r);
    m_idRiga = r.idRiga;
    m_valido = true;
}

} // namespace bralvo
