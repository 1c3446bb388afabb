// The Elaborata placement (see elaborata_placement.h).
#include "cutting/elaborata_placement.h"

#include "cutting/plan_queries.h"
#include "cutting/run_random.h"
#include "cutting/size_filter.h"
#include "cutting/standard_placement.h"

#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace bralvo {

rStatoRicerca StatoRicerca;
bool ElaborataDeterministica = true;

// ---- Histories ----

rStoria rStoria::DaTesto(const QString& testo)
{
    rStoria storia;
    QStringView resto(testo);
    if (resto.startsWith(u'|'))
        resto = resto.mid(1);
    while (!resto.isEmpty()) {
        const qsizetype fine = resto.indexOf(u'|');
        const QStringView campo = fine < 0 ? resto : resto.left(fine);
        resto = fine < 0 ? QStringView() : resto.mid(fine + 1);
        if (campo == u"o")
            storia.AggiungiDirezione(true);
        else if (campo == u"v")
            storia.AggiungiDirezione(false);
        else {
            bool ok = false;
            const qlonglong id = campo.toLongLong(&ok);
            if (ok && id != 0)
                storia.AggiungiPezzo(id);
            else
                storia.AggiungiVuoto();
        }
    }
    return storia;
}

QString rStoria::Testo() const
{
    QString testo(QStringLiteral("|"));
    for (const rCampo& c : m_campi) {
        switch (c.tipo) {
        case Campo::Pezzo: testo += QString::number(c.id); break;
        case Campo::Orizzontale: testo += u'o'; break;
        case Campo::Verticale: testo += u'v'; break;
        case Campo::Vuoto: testo += u'f'; break;
        }
        testo += u'|';
    }
    return testo;
}

int64_t ContaInStoria(const rStoria& storia, int64_t id)
{
    return std::count_if(storia.Campi().begin(), storia.Campi().end(), [id](const rStoria::rCampo& c) {
        return c.tipo == rStoria::Campo::Pezzo && c.id == id;
    });
}

bool PezzoDisponibile(const rNodoPiano& pezzo, const rStoria& storia)
{
    int64_t resto = pezzo.Quantita - ContaInStoria(storia, pezzo.idRiga);
    if (pezzo.RuoloGemello > SenzaGemello && resto > 0)
        resto -= ContaInStoria(storia, -pezzo.idRiga);
    return resto > 0;
}

int64_t LeggiIdStoria(const rStoria& storia, size_t& posizione)
{
    if (posizione >= storia.Dimensione())
        return 0;
    const rStoria::rCampo& c = storia.Campi()[posizione++];
    return c.tipo == rStoria::Campo::Pezzo ? c.id : 0;
}

namespace {

// The next field as a direction: 1 across, 2 along, 0 anything else.
int LeggiDirezioneStoria(const rStoria& storia, size_t& posizione)
{
    if (posizione >= storia.Dimensione())
        return 0;
    switch (storia.Campi()[posizione++].tipo) {
    case rStoria::Campo::Orizzontale: return 1;
    case rStoria::Campo::Verticale: return 2;
    default: return 0;
    }
}

// Skips the layout of a piece whose row id was just read: its direction and,
// when there is one, the histories of its two rest rectangles.
void SaltaStoriaPezzo(const rStoria& storia, size_t& posizione)
{
    if (LeggiDirezioneStoria(storia, posizione) == 0)
        return;
    for (int i = 0; i < 2; ++i)
        if (LeggiIdStoria(storia, posizione) != 0)
            SaltaStoriaPezzo(storia, posizione);
}

// ---- The search ----

// Tokens of the search's history stack: a piece is its index among the
// candidates (0 or more); the other fields are negative.
constexpr int32_t TokenVuoto = -1;
constexpr int32_t TokenOrizzontale = -2;
constexpr int32_t TokenVerticale = -3;

// A piece the search may offer: a record of ListaDaProdurre of the item's
// material, not given up and still wanted, in list order.
struct rCandidato {
    int64_t larg = 0, altz = 0; // kerf included
    int64_t area = 0;           // net width x net height
    int64_t idRiga = 0;
    int64_t quantita = 0;
    int32_t gemello = -1; // index of its twin among the candidates, -1 when none
};

// The depth-first search over one stock item. The history of the current path
// is a stack of tokens. Each candidate keeps how many more times it may be
// placed on the path (its quantity less its placements and its twin's), and a
// bit set holds those still above 0, so that placing or taking back a piece
// touches only the candidates it concerns. A node keeps the histories of its
// last "o" and last "v" branches (beyond its own prefix) in two stacks of
// saved suffixes, and leaves the better one on the path when it returns, as
// its caller continues from it. Most nodes of a search are rectangles in
// which no piece can be laid: they are settled inline where the rectangle is
// made, and only a node with a piece to try takes a call and a frame of its
// own. The buffers live from search to search, so a search allocates nothing
// once they have grown.
class MotoreRicerca {
public:
    int64_t Esegui(const rListePiano& liste, const rNodoPiano& pannello);

private:
    [[gnu::always_inline]] int64_t Rettangolo(int64_t H, int64_t W, int64_t A, bool& chiuso);
    // The checkpoint of the run after a node, then its result.
    [[gnu::always_inline]] int64_t Controllato(int64_t risultato);
    [[gnu::noinline]] int64_t ProvaPezzi(int64_t H, int64_t W, int64_t A, bool& chiuso, int64_t inizioNodo,
                                         const uint64_t* perL, const uint64_t* perH, size_t primaParola,
                                         bool& provato);
    [[gnu::always_inline]] void Foglia(int64_t A)
    {
        m_percorso.push_back(TokenVuoto);
        if (A > StatoRicerca.AreaMigliore)
            Migliora(A);
    }
    void Migliora(int64_t A);
    // Candidate i was placed once more on the path (passo -1) or taken back
    // (passo +1): the placements left to it and to the candidates that have
    // it as twin change, and with them their bits in m_disponibili.
    void Conta(size_t i, int64_t passo)
    {
        if (m_senzaGemelli) {
            const int64_t prima = m_resto[i], dopo = prima + passo;
            m_resto[i] = dopo;
            m_disponibili[i / 64] ^= uint64_t((prima > 0) != (dopo > 0)) << (i % 64);
            return;
        }
        for (uint32_t d = m_inizioDipendenti[i]; d < m_inizioDipendenti[i + 1]; ++d) {
            const size_t j = m_dipendenti[d];
            const int64_t prima = m_resto[j], dopo = prima + passo;
            m_resto[j] = dopo;
            m_disponibili[j / 64] ^= uint64_t((prima > 0) != (dopo > 0)) << (j % 64);
        }
    }
    void Spingi(int32_t token)
    {
        m_percorso.push_back(token);
        if (token >= 0)
            Conta(size_t(token), -1);
    }
    // The path back to a node's prefix: from the node's copy of the counts
    // when it took one (`copia` >= 0), else piece by piece.
    [[gnu::always_inline]] void TornaA(size_t lunghezza, ptrdiff_t copia)
    {
        if (copia < 0) {
            Tronca(lunghezza);
            return;
        }
        const uint64_t* da = m_copieConteggi.data() + copia;
        const size_t n = m_resto.size(), parole = m_disponibili.size();
        for (size_t j = 0; j < n; ++j)
            m_resto[j] = int64_t(da[j]);
        for (size_t w = 0; w < parole; ++w)
            m_disponibili[w] = da[n + w];
        m_percorso.resize(lunghezza);
    }
    void Tronca(size_t lunghezza)
    {
        for (size_t i = lunghezza; i < m_percorso.size(); ++i)
            if (m_percorso[i] >= 0)
                Conta(size_t(m_percorso[i]), +1);
        m_percorso.resize(lunghezza);
    }
    // The trials a node may make (its share of the trial limit by its
    // target), INT64_MAX without a fixed trial limit. Fixed for the node, as
    // the limit and the item's target hold for the whole search.
    int64_t LimiteProveNodo(double obiettivoNodo) const;
    void ControlloRicerca();
    // The trial count at which the search ends without improvement, as a
    // whole number (the limit is fixed for the search, the count since the
    // last improvement converts exactly): renewed at each improvement.
    void AggiornaFineProve()
    {
        constexpr double esatto = 4503599627370496.0; // 2^52
        m_fineIntera = LimiteProve >= -esatto && LimiteProve <= esatto;
        if (m_fineIntera)
            m_fineProve = StatoRicerca.ProveUltimoMiglioramento + int64_t(std::ceil(LimiteProve));
        AggiornaSoglia();
    }
    bool m_fineIntera = false;
    int64_t m_fineProve = 0;
    // The trial count from which a node looks at the stops at all: the end
    // without improvement while the search runs, none once it is to stop (or
    // when that end is no whole number). Renewed wherever the stops or the
    // end can change: an improvement, the checkpoint, the end reached.
    void AggiornaSoglia()
    {
        m_soglia = StatoRicerca.Interrompi || StopOttimizzazione || !m_fineIntera ? INT64_MIN : m_fineProve;
    }
    int64_t m_soglia = INT64_MIN;

    // A node's target (its net area times the coverage, rounded) and trial
    // share depend on its size alone while the kerf, the coverage, the trial
    // limit and the item's target stay, and the same sizes come back at node
    // after node and search after search (the items of a run are alike):
    // they are worked out once per size and set of those values, in a small
    // table by size.
    struct rValoriNodo {
        int64_t H = 0, W = 0;
        uint32_t ricerca = 0; // the set of values they belong to, 0 none
        double obiettivo = 0;
        int64_t limite = 0;
    };
    const rValoriNodo& ValoriNodo(int64_t H, int64_t W)
    {
        const uint64_t h = (uint64_t(H) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(W) * 0xC2B2AE3D27D4EB4Full);
        rValoriNodo& v = m_valoriNodo[size_t(h >> (64 - BitValoriNodo))];
        if (v.ricerca != m_valoriCorrenti || v.H != H || v.W != W) {
            const int64_t k = m_spessore;
            v.H = H;
            v.W = W;
            v.ricerca = m_valoriCorrenti;
            v.obiettivo = double(ArrotondaPari(double(W - k) * double(H - k) * m_copertura / 100.0));
            v.limite = LimiteProveNodo(v.obiettivo);
        }
        return v;
    }
    static constexpr int BitValoriNodo = 12;
    std::vector<rValoriNodo> m_valoriNodo = std::vector<rValoriNodo>(size_t(1) << BitValoriNodo);
    uint32_t m_ricerca = 0; // searches so far
    // What the node values depend on besides the size, and the number of
    // the set they make.
    struct rBaseValori {
        int64_t spessore = 0, areaObiettivo = 0;
        double copertura = 0, limiteProve = 0;
        bool fissare = false;
        bool operator==(const rBaseValori&) const = default;
    };
    rBaseValori m_baseValori;
    uint32_t m_valoriCorrenti = 0;

    // The candidates no wider than a width (no higher than a height), looked
    // up in the size tables once per size and search and then read by the
    // size itself; sizes beyond the tables' reach go to the size table each
    // time.
    struct rEntroMisura {
        const uint64_t* insieme = nullptr;
        uint32_t ricerca = 0;
    };
    static constexpr size_t MassimoDiretto = size_t(1) << 16;
    [[gnu::always_inline]] const uint64_t* Entro(const rFiltroMisure& filtro, std::vector<rEntroMisura>& diretto,
                                                 int64_t misura) const
    {
        if (uint64_t(misura) >= diretto.size())
            return filtro.Entro(misura);
        rEntroMisura& e = diretto[size_t(misura)];
        if (e.ricerca != m_ricerca)
            e = {filtro.Entro(misura), m_ricerca};
        return e.insieme;
    }
    std::vector<rEntroMisura> m_entroLarghezza, m_entroAltezza;

    std::vector<rCandidato> m_candidati;
    std::vector<Nodo> m_nodi;         // their records, to link the twins
    std::vector<int32_t> m_indice;    // candidate of each record handle, -1 for none
    std::vector<int64_t> m_resto;     // placements left to each candidate on the path
    // The candidates that fit a rectangle, by width and by height, and those
    // still available on the path (kept with m_resto): a node walks only the
    // candidates in all three, in the same order.
    rFiltroMisure m_perLarghezza, m_perAltezza;
    std::vector<uint64_t> m_disponibili;
    // For each candidate, the candidates whose availability its placements
    // change (itself and those that have it as twin).
    std::vector<uint32_t> m_inizioDipendenti, m_dipendenti;
    bool m_senzaGemelli = false; // no candidate has a twin: each counts for itself alone
    std::vector<int32_t> m_percorso;  // history of the path
    // With few candidates a node keeps the counts of its prefix (placements
    // left, availability) whole, on a stack, and goes back to its prefix by
    // copying them: cheaper than taking back each piece of a branch.
    bool m_copiaConteggi = false;
    std::vector<uint64_t> m_copieConteggi;
    size_t m_cimaCopie = 0;
    // The saved branches of the open nodes, "o" and "v": stacks whose length
    // only goes back to where a node found it, so the buffer stays.
    struct rPilaToken {
        std::vector<int32_t> buffer;
        size_t n = 0;
        void Aggiungi(const int32_t* da, const int32_t* a)
        {
            const size_t m = size_t(a - da);
            if (n + m > buffer.size())
                buffer.resize(std::max(2 * buffer.size(), n + m));
            std::copy(da, a, buffer.data() + n);
            n += m;
        }
    };
    rPilaToken m_salvati[2];
    std::vector<int32_t> m_migliore;  // the best history found
    int64_t m_inSospeso = 0;          // second rectangles of pairs not yet begun
    int64_t m_spessore = 0;
    double m_copertura = 0;
};

MotoreRicerca Motore;

int64_t MotoreRicerca::LimiteProveNodo(double obiettivoNodo) const
{
    if (!Parametri.FissareMassimoProve)
        return INT64_MAX;
    const double quota = DividiReale(obiettivoNodo, double(StatoRicerca.AreaObiettivo));
    return ArrotondaPari(quota * 1.22 * LimiteProve);
}

void MotoreRicerca::ControlloRicerca()
{
    ControlloElaborazione(QStringLiteral("Elb: ") + AvanzamentoRun.Strategia + ParoleArticolo.PluraleTradotto
                          + u'=' + QString::number(StatoRicerca.PannelliEsaminati) + QStringLiteral("   "));
    if (StopOttimizzazione)
        StatoRicerca.Interrompi = true;
    AggiornaSoglia();
}

// An empty rectangle that covers more than the best layout so far: the path,
// closed by it, becomes the best layout.
void MotoreRicerca::Migliora(int64_t A)
{
    rStatoRicerca& s = StatoRicerca;
    s.AreaMigliore = A;
    s.ProveUltimoMiglioramento = ProveCiclo;
    AggiornaFineProve();
    // The rectangles still waiting on the path are empty in this layout:
    // written out, the history is complete and replays the same.
    m_migliore.assign(m_percorso.begin(), m_percorso.end());
    m_migliore.insert(m_migliore.end(), size_t(m_inSospeso), TokenVuoto);
    if (A >= s.AreaObiettivo || A >= s.AreaMateriale)
        s.Interrompi = true;
    AggiornaSoglia();
}

// One rectangle of H x W (kerf included) with the area A covered so far on
// the path. On return the path holds the history of the branch whose area is
// returned (the last piece's better direction).
inline int64_t MotoreRicerca::Rettangolo(int64_t H, int64_t W, int64_t A, bool& chiuso)
{
    rStatoRicerca& s = StatoRicerca;
    const int64_t k = m_spessore;
    chiuso = W <= k || H < k;
    if (ProveCiclo >= m_soglia) [[unlikely]] {
        if (s.Interrompi || StopOttimizzazione)
            return A;
        // Trials without improvement: tested at every node, so the search
        // ends exactly at its limit.
        if (m_fineIntera ? ProveCiclo >= m_fineProve
                         : double(ProveCiclo - s.ProveUltimoMiglioramento) >= LimiteProve) {
            s.Interrompi = true;
            m_soglia = INT64_MIN;
            return A;
        }
    }
    const int64_t inizioNodo = ++ProveCiclo;
    int64_t risultato = A;
    bool provato = false;

    // The smallest pieces first (one test: whether a rectangle is a leaf is
    // up to the data, and one guess costs less than three).
    if ((W >= s.Minimi.Larghezza) & (H >= s.Minimi.Altezza) & (W * H >= s.Minimi.Area)) {
        const uint64_t* perL = Entro(m_perLarghezza, m_entroLarghezza, W);
        const uint64_t* perH = Entro(m_perAltezza, m_entroAltezza, H);
        if (perL && perH) {
            // The first word with a piece to try: a rectangle without one is
            // a leaf, settled here.
            const size_t parole = m_disponibili.size();
            const uint64_t* disponibili = m_disponibili.data();
            size_t w = 0;
            while (w < parole && (perL[w] & perH[w] & disponibili[w]) == 0)
                ++w;
            if (w < parole) {
                risultato = ProvaPezzi(H, W, A, chiuso, inizioNodo, perL, perH, w, provato);
                // A rectangle in which no piece could be laid is left empty.
                if (!provato && !s.Interrompi && !StopOttimizzazione)
                    Foglia(A);
                return Controllato(risultato);
            }
        }
    }
    // A leaf: nothing has run since the stops were read above.
    Foglia(A);
    return Controllato(risultato);
}

inline int64_t MotoreRicerca::Controllato(int64_t risultato)
{
    if (ProveCiclo >= ProssimoControllo && !StopOttimizzazione)
        ControlloRicerca();
    return risultato;
}

// The pieces of a node that has some to try, from the word `primaParola` of
// the sets on (the words before it hold none): each with its directions, the
// rest rectangles searched in turn. `provato` tells whether any pair was
// searched; the result is the area of the better branch left on the path.
int64_t MotoreRicerca::ProvaPezzi(int64_t H, int64_t W, int64_t A, bool& chiuso, int64_t inizioNodo,
                                  const uint64_t* perL, const uint64_t* perH, size_t primaParola, bool& provato)
{
    rStatoRicerca& s = StatoRicerca;
    const int64_t k = m_spessore;
    // Copied: the table's entry may be taken by a node below this one.
    const rValoriNodo& valori = ValoriNodo(H, W);
    const double obiettivoNodo = valori.obiettivo;
    const int64_t limiteNodo = valori.limite;
    const auto esaurito = [&] { return ProveCiclo - inizioNodo >= limiteNodo; };
    const bool ammessoO = W - k <= MaxLarghezzaEffettiva; // first cut across the whole width
    const bool ammessoV = H - k <= MaxAltezzaEffettiva;   // first cut along the whole height
    const size_t prefisso = m_percorso.size();
    ptrdiff_t copia = -1;
    if (m_copiaConteggi) {
        const size_t n = m_resto.size(), parole = m_disponibili.size();
        copia = ptrdiff_t(m_cimaCopie);
        m_cimaCopie += n + parole;
        if (m_cimaCopie > m_copieConteggi.size())
            m_copieConteggi.resize(2 * m_cimaCopie);
        uint64_t* a = m_copieConteggi.data() + copia;
        for (size_t j = 0; j < n; ++j)
            a[j] = uint64_t(m_resto[j]);
        for (size_t w = 0; w < parole; ++w)
            a[n + w] = m_disponibili[w];
    }
    // By first-cut direction (0 across, 1 along): where this node's saved
    // branch begins in m_salvati, the area of its last branch, and whether
    // it has one.
    const size_t base[2] = {m_salvati[0].n, m_salvati[1].n};
    int64_t R[2] = {0, 0};
    bool con[2] = {false, false};
    bool fatto = false;
    int64_t risultato = A;

    // The last branch searched stays on the path until something needs the
    // path back at this node's prefix (another pair, the next word of the
    // sets): only then is it saved and taken back. A node whose better
    // branch is the last one searched leaves it where it is.
    int sulPercorso = -1; // the direction of the branch on the path, -1 none
    // `prossima` is the direction of the pair about to be searched, -1 when
    // unknown: a branch of that direction is not saved, the new one takes
    // its place.
    const auto salvaRamo = [&](int prossima) __attribute__((always_inline)) {
        if (sulPercorso < 0)
            return;
        rPilaToken& salvati = m_salvati[sulPercorso];
        salvati.n = base[sulPercorso];
        if (sulPercorso != prossima)
            salvati.Aggiungi(m_percorso.data() + prefisso, m_percorso.data() + m_percorso.size());
        TornaA(prefisso, copia);
        sulPercorso = -1;
    };

    // A pair: the piece with its direction, the first rest rectangle, then
    // the second from where the first left the path. Made once for each
    // direction, so that the direction drawn is decided once per pair.
    const auto coppia = [&](size_t i, auto direzione) {
        constexpr bool orizzontale = decltype(direzione)::value;
        constexpr int d = orizzontale ? 0 : 1;
        salvaRamo(d);
        const rCandidato& c = m_candidati[i];
        Spingi(int32_t(i));
        Spingi(orizzontale ? TokenOrizzontale : TokenVerticale);
        bool chiuso1 = false, chiuso2 = false;
        ++m_inSospeso;
        const int64_t r1 = orizzontale ? Rettangolo(c.altz, W - c.larg, A + c.area, chiuso1)
                                       : Rettangolo(H - c.altz, c.larg, A + c.area, chiuso1);
        --m_inSospeso;
        const int64_t r = orizzontale ? Rettangolo(H - c.altz, W, r1, chiuso2) : Rettangolo(H, W - c.larg, r1, chiuso2);
        sulPercorso = d;
        R[d] = r;
        con[d] = true;
        if (double(r - A) >= obiettivoNodo || (chiuso1 && chiuso2) || esaurito())
            fatto = true;
    };
    const auto coppiaVerso = [&](size_t i, bool orizzontale) {
        if (orizzontale)
            coppia(i, std::true_type{});
        else
            coppia(i, std::false_type{});
    };

    // A piece that fits and is still available (the bit sets are exact on
    // availability; with a coarse size table the sizes are compared here).
    const auto prova = [&](size_t i) {
        const rCandidato& c = m_candidati[i];
        if (c.larg > W || c.altz > H)
            return;
        fatto = double(c.area) >= obiettivoNodo || esaurito();
        if (!ModoBarre && Parametri.PrioritaTaglio > 0) {
            s.OrizzontalePrima = Parametri.PrioritaTaglio == 1;
        } else if (s.DirezioneCasuale) {
            s.OrizzontalePrima = CasualeRun.Intero(30) > 14;
            ElaborataDeterministica = false;
        }
        // The second direction is tried when the node is not yet done and it
        // makes another layout (a piece as wide or as high as the rectangle
        // makes the same one both ways), or when the first direction was not
        // allowed at all.
        const bool ammesso[2] = {ammessoO, ammessoV};
        const bool prima = ammesso[s.OrizzontalePrima ? 0 : 1];
        const bool seconda = ammesso[s.OrizzontalePrima ? 1 : 0];
        if (prima)
            coppiaVerso(i, s.OrizzontalePrima);
        if (seconda && !s.Interrompi && (!prima || (!fatto && c.larg != W && c.altz != H)))
            coppiaVerso(i, !s.OrizzontalePrima);
        if (fatto)
            chiuso = true;
    };
    // A word is read when its first piece is reached, with the path at this
    // node's prefix: the pieces of a word are those available then.
    const size_t parole = m_disponibili.size();
    for (size_t w = primaParola; w < parole && !fatto && !s.Interrompi; ++w) {
        salvaRamo(-1);
        uint64_t m = perL[w] & perH[w] & m_disponibili[w];
        while (m && !fatto && !s.Interrompi) {
            const size_t i = w * 64 + size_t(std::countr_zero(m));
            m &= m - 1;
            prova(i);
        }
    }

    provato = con[0] || con[1];
    if (provato && !s.Interrompi) {
        // Along wins only over a smaller area across.
        const int scelto = con[1] && (!con[0] || R[0] < R[1]) ? 1 : 0;
        risultato = R[scelto];
        if (sulPercorso != scelto) {
            TornaA(prefisso, copia);
            const rPilaToken& salvati = m_salvati[scelto];
            for (size_t j = base[scelto]; j < salvati.n; ++j)
                Spingi(salvati.buffer[j]);
        }
    } else {
        TornaA(prefisso, copia);
    }
    if (copia >= 0)
        m_cimaCopie = size_t(copia);
    m_salvati[0].n = base[0];
    m_salvati[1].n = base[1];
    return risultato;
}

int64_t MotoreRicerca::Esegui(const rListePiano& liste, const rNodoPiano& pannello)
{
    m_spessore = Parametri.Spessore;
    m_copertura = Parametri.CoperturaOttimale;
    // A new search: the candidates that fit each size are looked up anew,
    // the values of its nodes only when what they depend on has changed (a
    // coverage or a limit that is not a number never equals the last one).
    if (++m_ricerca == 0) {
        std::fill(m_entroLarghezza.begin(), m_entroLarghezza.end(), rEntroMisura{});
        std::fill(m_entroAltezza.begin(), m_entroAltezza.end(), rEntroMisura{});
        m_ricerca = 1;
    }
    const rBaseValori baseValori{m_spessore, StatoRicerca.AreaObiettivo, m_copertura, LimiteProve,
                                 Parametri.FissareMassimoProve};
    if (m_valoriCorrenti == 0 || !(baseValori == m_baseValori)) {
        m_baseValori = baseValori;
        if (++m_valoriCorrenti == 0) {
            std::fill(m_valoriNodo.begin(), m_valoriNodo.end(), rValoriNodo{});
            m_valoriCorrenti = 1;
        }
    }
    // Every rectangle of the search lies within the item.
    const auto portata = [](int64_t misura) { return size_t(std::clamp<int64_t>(misura + 1, 0, MassimoDiretto)); };
    if (m_entroLarghezza.size() < portata(pannello.Larg))
        m_entroLarghezza.resize(portata(pannello.Larg));
    if (m_entroAltezza.size() < portata(pannello.Altz))
        m_entroAltezza.resize(portata(pannello.Altz));
    m_candidati.clear();
    const rListaPiano& pezzi = liste.ListaDaProdurre;
    std::vector<Nodo>& nodi = m_nodi;
    nodi.clear();
    for (auto it = pezzi.begin(); it != pezzi.end(); ++it) {
        const rNodoPiano& q = *it;
        if (q.idMat != pannello.idMat || !(q.Chiave >= 0) || q.Quantita <= 0)
            continue;
        m_candidati.push_back({q.Larg, q.Altz, q.LargNetta * q.AltzNetta, q.idRiga, q.Quantita, -1});
        nodi.push_back(it.Handle());
    }
    // Twins are linked through a table from record handle to candidate, so
    // that a large order does not search the candidates once per twin.
    std::vector<int32_t>& indice = m_indice;
    indice.clear();
    for (size_t i = 0; i < nodi.size(); ++i) {
        const size_t h = size_t(nodi[i]);
        if (h >= indice.size())
            indice.resize(h + 1, -1);
        indice[h] = int32_t(i);
    }
    for (size_t i = 0; i < m_candidati.size(); ++i) {
        const rNodoPiano& q = pezzi[nodi[i]];
        if (q.RuoloGemello <= SenzaGemello || q.Gemello < 0 || size_t(q.Gemello) >= indice.size())
            continue;
        m_candidati[i].gemello = indice[size_t(q.Gemello)];
    }
    const size_t n = m_candidati.size();
    const auto nodo = [this](size_t i) { return int64_t(m_nodi[i]); };
    m_perLarghezza.Costruisci(n, [this](size_t i) { return m_candidati[i].larg; }, nodo);
    m_perAltezza.Costruisci(n, [this](size_t i) { return m_candidati[i].altz; }, nodo);
    // Every candidate is wanted (quantity above 0) before the search.
    m_resto.resize(n);
    m_disponibili.assign(ParoleBit(n), 0);
    for (size_t i = 0; i < n; ++i) {
        m_resto[i] = m_candidati[i].quantita;
        if (m_resto[i] > 0)
            AccendiBit(m_disponibili, i);
    }
    m_inizioDipendenti.assign(n + 2, 0);
    for (size_t i = 0; i < n; ++i) {
        ++m_inizioDipendenti[i + 2];
        if (m_candidati[i].gemello >= 0)
            ++m_inizioDipendenti[size_t(m_candidati[i].gemello) + 2];
    }
    for (size_t i = 2; i < n + 2; ++i)
        m_inizioDipendenti[i] += m_inizioDipendenti[i - 1];
    m_dipendenti.resize(m_inizioDipendenti[n + 1]);
    for (size_t i = 0; i < n; ++i) {
        m_dipendenti[m_inizioDipendenti[i + 1]++] = uint32_t(i);
        if (m_candidati[i].gemello >= 0)
            m_dipendenti[m_inizioDipendenti[size_t(m_candidati[i].gemello) + 1]++] = uint32_t(i);
    }
    m_inizioDipendenti.resize(n + 1);
    m_senzaGemelli = m_dipendenti.size() == n;
    m_percorso.clear();
    m_copiaConteggi = n + m_disponibili.size() <= 16;
    m_cimaCopie = 0;
    m_salvati[0].n = m_salvati[1].n = 0;
    m_migliore.clear();
    m_inSospeso = 0;
    AggiornaFineProve();

    bool chiuso = false;
    Rettangolo(pannello.Altz, pannello.Larg, 0, chiuso);

    rStoria& storia = StatoRicerca.StoriaMigliore;
    storia.Svuota();
    for (size_t j = 0; j < m_migliore.size(); ++j) {
        const int32_t t = m_migliore[j];
        if (t >= 0)
            storia.AggiungiPezzo(m_candidati[size_t(t)].idRiga);
        else if (t == TokenVuoto)
            storia.AggiungiVuoto();
        else
            storia.AggiungiDirezione(t == TokenOrizzontale);
    }
    return StatoRicerca.AreaMigliore;
}

// ---- Replay ----

// The records of ListaDaProdurre the pieces of a history name (CercaRiga:
// the first of the row id in list order), looked up in one walk of the list
// rather than one walk for each piece laid: a replay makes no record of that
// list and takes none out, so what it finds holds to the end of the replay.
class RigheStoria {
public:
    RigheStoria(const rListaPiano& pezzi, const rStoria& storia)
    {
        for (const rStoria::rCampo& c : storia.Campi())
            if (c.tipo == rStoria::Campo::Pezzo && c.id != 0)
                m_righe.push_back({c.id, NessunNodo});
        std::sort(m_righe.begin(), m_righe.end(), [](const rRiga& a, const rRiga& b) { return a.id < b.id; });
        m_righe.erase(std::unique(m_righe.begin(), m_righe.end(),
                                  [](const rRiga& a, const rRiga& b) { return a.id == b.id; }),
                      m_righe.end());
        size_t mancano = m_righe.size();
        for (Nodo n = pezzi.Testa(); n != NessunNodo && mancano > 0; n = pezzi.Successivo(n)) {
            rRiga* r = Trova(pezzi[n].idRiga);
            if (r && r->nodo == NessunNodo) {
                r->nodo = n;
                --mancano;
            }
        }
    }
    Nodo Di(int64_t id) const
    {
        const rRiga* r = const_cast<RigheStoria*>(this)->Trova(id);
        return r ? r->nodo : NessunNodo;
    }

private:
    struct rRiga {
        int64_t id;
        Nodo nodo;
    };
    rRiga* Trova(int64_t id)
    {
        const auto it = std::lower_bound(m_righe.begin(), m_righe.end(), id,
                                         [](const rRiga& r, int64_t v) { return r.id < v; });
        return it != m_righe.end() && it->id == id ? &*it : nullptr;
    }
    std::vector<rRiga> m_righe;
};

// The record of ListaDaProdurre a history field names, when it may be laid
// in a rectangle of altz x larg of the material; with `righe`, looked up
// there.
Nodo PezzoPosabile(const rListePiano& liste, int64_t id, int64_t idMat, int64_t altz, int64_t larg,
                   const RigheStoria* righe = nullptr)
{
    const Nodo q = id == 0 ? NessunNodo : righe ? righe->Di(id) : CercaRiga(liste.ListaDaProdurre, id);
    return q != NessunNodo && PezzoEntra(liste.ListaDaProdurre[q], altz, larg, idMat) ? q : NessunNodo;
}

// The cut after a piece of gross length `pezzo` in a rectangle of gross
// length `rettangolo`: a full band (twice the kerf, moved back onto the
// piece's kerf by CreaNodo; made also with no kerf) when the piece ends at
// least one kerf inside, the remaining thickness when it ends less than a kerf
// inside, none when it ends at the edge (the rectangle's own boundary is cut
// already, or is the item's edge).
struct rSpessore {
    int64_t valore = 0;
    bool taglia = false;
};
rSpessore SpessoreTaglio(int64_t rettangolo, int64_t pezzo)
{
    const int64_t k = Parametri.Spessore;
    if (rettangolo <= pezzo)
        return {};
    if (rettangolo - k >= pezzo)
        return {DoppioSpessore(), true};
    return {rettangolo - pezzo + k, true};
}

void Taglio(rListePiano& liste, const rNodoPiano& p, const rNodoPiano& q, int64_t x, int64_t y, int64_t larg,
            int64_t altz, DirezioneTaglio direzione)
{
    CreaNodo(liste.ListaTagli, ChiaveTaglio, larg, altz, p.idRiga, 1, p.Piano, x, y, p.idMat, q.CoppiaA, q.CoppiaB,
             q.Codice, direzione);
}

int64_t Decodifica(rListePiano& liste, const rNodoPiano& p, const rStoria& storia, size_t& posizione, int64_t y,
                   int64_t x, int64_t altz, int64_t larg, const RigheStoria* righe)
{
    const int64_t id = LeggiIdStoria(storia, posizione);
    const Nodo qn = PezzoPosabile(liste, id, p.idMat, altz, larg, righe);
    if (qn == NessunNodo) {
        if (id != 0)
            SaltaStoriaPezzo(storia, posizione);
        CreaArea(liste, true, p.CoppiaA, p.CoppiaB, p.idMat, y, x, p.Piano, p.idRiga, altz, larg);
        return 0;
    }
    rListaPiano& pezzi = liste.ListaDaProdurre;
    pezzi[qn].Quantita -= 1;
    if (pezzi[qn].RuoloGemello > SenzaGemello && pezzi.Contiene(pezzi[qn].Gemello))
        pezzi[pezzi[qn].Gemello].Quantita -= 1;
    const rNodoPiano q = pezzi[qn];
    CreaNodo(liste.ListaProdotti, ChiaveZero, q.Larg, q.Altz, ValoreAssoluto(q.idRiga), 1, p.Piano, x, y, p.idMat,
             q.CoppiaA, q.CoppiaB, q.Codice);

    const rSpessore accanto = SpessoreTaglio(larg, q.Larg);
    const rSpessore sotto = SpessoreTaglio(altz, q.Altz);
    int64_t posati = 1;
    switch (LeggiDirezioneStoria(storia, posizione)) {
    case 1: // across: the rest beside the piece, then the whole width below
        if (accanto.taglia)
            Taglio(liste, p, q, x + q.Larg, y, accanto.valore, q.Altz, DirezioneTaglio::Verticale);
        if (sotto.taglia)
            Taglio(liste, p, q, x, y + q.Altz, larg, sotto.valore, DirezioneTaglio::Orizzontale);
        posati += Decodifica(liste, p, storia, posizione, y, x + q.Larg, q.Altz, larg - q.Larg, righe);
        posati += Decodifica(liste, p, storia, posizione, y + q.Altz, x, altz - q.Altz, larg, righe);
        break;
    case 2: // along: the rest below the piece, then the whole height beside
        if (accanto.taglia)
            Taglio(liste, p, q, x + q.Larg, y, accanto.valore, altz, DirezioneTaglio::Verticale);
        if (sotto.taglia)
            Taglio(liste, p, q, x, y + q.Altz, q.Larg, sotto.valore, DirezioneTaglio::Orizzontale);
        posati += Decodifica(liste, p, storia, posizione, y + q.Altz, x, altz - q.Altz, q.Larg, righe);
        posati += Decodifica(liste, p, storia, posizione, y, x + q.Larg, altz, larg - q.Larg, righe);
        break;
    default: // no direction: nothing more for this rectangle
        break;
    }
    return posati;
}

} // namespace

int64_t DecodificaStoria(rListePiano& liste, const rNodoPiano& p, const rStoria& storia, size_t& posizione,
                         int64_t y, int64_t x, int64_t altz, int64_t larg)
{
    return Decodifica(liste, p, storia, posizione, y, x, altz, larg, nullptr);
}

int64_t DecodificaStoria(rListePiano& liste, const rNodoPiano& pannello, const rStoria& storia)
{
    size_t posizione = 0;
    // A few records are walked as soon as looked up.
    if (liste.ListaDaProdurre.Conta() <= 16)
        return Decodifica(liste, pannello, storia, posizione, pannello.Y, pannello.X, pannello.Altz, pannello.Larg,
                          nullptr);
    const RigheStoria righe(liste.ListaDaProdurre, storia);
    return Decodifica(liste, pannello, storia, posizione, pannello.Y, pannello.X, pannello.Altz, pannello.Larg,
                      &righe);
}

// ---- Search entry points ----

void PreparaRicerca(const rListePiano& liste, const rNodoPiano& p)
{
    rStatoRicerca& s = StatoRicerca;
    s.PannelliEsaminati += 1;
    s.AreaNetta = p.LargNetta * p.AltzNetta;
    s.AreaObiettivo = ArrotondaPari(double(s.AreaNetta) * Parametri.CoperturaOttimale / 100.0);
    s.AreaMateriale = AreaMateriale(liste.ListaDaProdurre, p.idMat);
    s.AreaMigliore = 0;
    s.StoriaMigliore.Svuota();
    s.Interrompi = false;
    s.ProveUltimoMiglioramento = ProveCiclo;
    s.OrizzontalePrima = false;
    s.DirezioneCasuale = !ModoBarre && DividiReale(double(s.AreaMateriale), double(s.AreaNetta)) > 0.8;
    s.Minimi = MinimiPezzi(liste.ListaDaProdurre, p.idMat);
}

int64_t RicercaTagli(const rListePiano& liste, const rNodoPiano& pannello)
{
    return Motore.Esegui(liste, pannello);
}

void InizializzaElaborata()
{
    Parametri.CoperturaOttimale = std::clamp(Parametri.CoperturaOttimale, 30.0, 100.0);
    // Nothing in a run writes the debug file: it goes once per run, not
    // with a look at the disk at every placement of every iteration.
    static double cancellatoAllInizio = -1;
    if (cancellatoAllInizio != InizioElaborazione) {
        CancellaVisDebug();
        cancellatoAllInizio = InizioElaborazione;
    }
    StatoRicerca.Interrompi = false;
    StopOttimizzazione = false;
    StatoRicerca.PannelliEsaminati = 0;
}

Nodo ScegliPannelloElaborata(rListePiano& liste, std::optional<rStoria>& storia, int64_t altz, int64_t larg,
                             int64_t idMat)
{
    storia.reset();
    rListaPiano& rimanenti = liste.ListaRimanenti;
    auto candidato = [&](const rNodoPiano& r) {
        return r.Chiave >= 0 && r.Quantita > 0 && r.idMat == idMat && r.Larg >= larg && (ModoBarre || r.Altz >= altz);
    };
    if (AlgoritmoCorrente != 2
        || std::count_if(rimanenti.begin(), rimanenti.end(), candidato) < 2)
        return PrendiPannello(liste, altz, larg, idMat);

    // Every candidate is searched; the least waste wins, measured with the
    // best area each search found.
    Nodo scelto = NessunNodo;
    int64_t sfridoMigliore = 0;
    for (auto it = rimanenti.begin(); it != rimanenti.end(); ++it) {
        if (!candidato(*it))
            continue;
        const rNodoPiano p = *it;
        PreparaRicerca(liste, p);
        const int64_t coperta = RicercaTagli(liste, p);
        const int64_t sfrido = p.Larg * p.Altz - coperta;
        if (scelto == NessunNodo || sfrido < sfridoMigliore) {
            scelto = it.Handle();
            sfridoMigliore = sfrido;
            storia = StatoRicerca.StoriaMigliore;
            if (coperta >= ArrotondaPari(double(p.Larg) * double(p.Altz) * Parametri.CoperturaOttimale / 100.0))
                break;
        }
    }
    if (rimanenti[scelto].Quantita == 1)
        return scelto;
    rimanenti[scelto].Quantita -= 1;
    const Nodo uno = CopiaNodo(rimanenti, rimanenti[scelto], ChiavePannelli);
    rimanenti[uno].Quantita = 1;
    return uno;
}

bool TagliaPannelloElaborata(rListePiano& liste, Nodo pannello, const rStoria* storia)
{
    rListaPiano& rimanenti = liste.ListaRimanenti;
    if (!rimanenti.Contiene(pannello))
        return false;
    rNodoPiano p = rimanenti[pannello]; // a copy: the replay creates records
    const bool nuovo = p.Piano <= 0;
    PreparaRicerca(liste, p);
    if (!storia) {
        if (RicercaTagli(liste, p) <= 0)
            return false;
        storia = &StatoRicerca.StoriaMigliore;
    }
    // A layout that places nothing leaves the item as it was: no plan, no
    // waste, the item still in stock (the caller gives it up).
    size_t inizio = 0;
    if (PezzoPosabile(liste, LeggiIdStoria(*storia, inizio), p.idMat, p.Altz, p.Larg) == NessunNodo)
        return false;
    if (nuovo) {
        p.Piano = NuovoNumeroPiano();
        rimanenti[pannello].Piano = p.Piano;
    }
    DecodificaStoria(liste, p, *storia);
    // Only the rows used up go: a piece thinner than the kerf both ways is
    // still wanted when it was not placed.
    rListaPiano& pezzi = liste.ListaDaProdurre;
    for (Nodo n = pezzi.Testa(); n != NessunNodo;) {
        Nodo usato = n;
        n = pezzi.Successivo(n);
        if (pezzi[usato].Quantita <= 0)
            EliminaDaListaPezzi(pezzi, usato);
    }
    if (nuovo)
        CopiaNodo(liste.ListaUtilizzati, p, ChiaveZero);
    rimanenti[pannello].Quantita -= 1;
    return true;
}

bool TagliaPannelloElaborata(Nodo pannello, const rStoria* storia)
{
    return TagliaPannelloElaborata(ListePiano, pannello, storia);
}

void OttimizzaElaborata(rListePiano& liste, double limiteProve)
{
    const double limiteRun = LimiteProve;
    LimiteProve = limiteProve;
    InizializzaElaborata();
    std::optional<rStoria> storia;
    for (Nodo q = PrimoPezzoDaProdurre(liste); q != NessunNodo && !StopOttimizzazione;
         q = PrimoPezzoDaProdurre(liste)) {
        const rNodoPiano pezzo = liste.ListaDaProdurre[q];
        const Nodo r = ScegliPannelloElaborata(liste, storia, pezzo.Altz, pezzo.Larg, pezzo.idMat);
        if (r == NessunNodo) {
            liste.ListaDaProdurre.CambiaChiave(q, -1); // fits no stock
        } else if (TagliaPannelloElaborata(liste, r, storia ? &*storia : nullptr)) {
            if (Parametri.PrioritaPianiUguali)
                RipetiPiano(liste, CercaPiano(liste.ListaUtilizzati, liste.ListaRimanenti[r].Piano));
        } else {
            liste.ListaRimanenti.CambiaChiave(r, -1); // takes no piece
        }
    }
    AvvisoTempoMassimo();
    LimiteProve = limiteRun;
}

void OttimizzaElaborata(double limiteProve)
{
    OttimizzaElaborata(ListePiano, limiteProve);
}

} // namespace bralvo
