// The Standard placement (see standard_placement.h).
#include "cutting/standard_placement.h"

#include "cutting/fixed_divisor.h"
#include "cutting/plan_queries.h"
#include "cutting/run_random.h"
#include "cutting/size_filter.h"

#include "foundation/dates.h"
#include "foundation/messages.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QTime>

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <type_traits>
#include <utility>
#include <cstdint>
#include <cmath>
#include <type_traits>
#include <vector>

namespace bralvo {

bool StopOttimizzazione = false;
rAvanzamentoRun AvanzamentoRun;

bool RinviaPezziETagli = false;
bool OttoAllaVoltaPermesso = true;

namespace {

// While a strip is chosen, each piece to produce keeps its scores in fields
// that are otherwise 0 for pieces not yet placed.
int64_t& PunteggioRiga(rNodoPiano& s) { return s.X; }
int64_t& PunteggioColonna(rNodoPiano& s) { return s.Y; }
int64_t& Conteggio(rNodoPiano& s) { return s.Piano; }

// The scores of one piece for one strip.
struct rPunteggi {
    int64_t riga = 0, colonna = 0, conteggio = 0;
};

void Scrivi(rNodoPiano& s, const rPunteggi& p)
{
    PunteggioRiga(s) = p.riga;
    PunteggioColonna(s) = p.colonna;
    Conteggio(s) = p.conteggio;
}

// The last checkpoint: trial count and clock (days). The speed is measured
// over the work since then, so it stays right in the later loops of a run,
// whose trial counter starts again from 0 long after the run began.
struct rUltimoControllo {
    int64_t prove = 0;
    double giorni = 0;
};
rUltimoControllo UltimoControllo;

// When the wait window was last drawn (days). A run of many short loops
// reaches a checkpoint a hundred trials into each: drawing the window (its
// message laid out again) every time cost as much as thousands of trials,
// for a line nobody could read at that pace. The window is drawn again a
// quarter of a second after its last drawing at the soonest.
double UltimoDisegno = 0;
constexpr double IntervalloDisegno = 0.25 / 86400.0;

// A span of days written as a time of day.
QString OraDaGiorni(double giorni)
{
    const double ms = std::fmod(std::round(std::max(0.0, giorni) * 86400000.0), 86400000.0);
    return TestoOra(QTime::fromMSecsSinceStartOfDay(std::isfinite(ms) ? int(ms) : 0));
}

// a / b, in 32 bits when both fit (the same quotient, a faster division).
int64_t Quoziente(int64_t a, int64_t b)
{
    if (uint64_t(a) <= UINT32_MAX && b > 0 && uint64_t(b) <= UINT32_MAX)
        return int64_t(uint32_t(a) / uint32_t(b));
    return a / b;
}

// A random strip count: 1 .. n (n when 1 or less). Compiled into the
// scoring loop, which draws it for every piece it scores.
[[gnu::always_inline]] inline int64_t ContoVariato(GeneratoreCasuale& casuale, int64_t n)
{
    return n <= 1 ? n : 1 + casuale.Intero(n);
}

// The direction: rows or columns by the priority setting (PrioritaRighe: 1
// or 0), else (-1) the one that holds more pieces.
int64_t PrioritaRighe()
{
    return !ModoBarre && Parametri.PrioritaTaglio > 0 ? int64_t(Parametri.PrioritaTaglio == 1) : -1;
}

// The scores of the counts `t`, `u` as they are (drawn already, or not
// drawn), for q > 1.
[[gnu::always_inline]] inline rPunteggi PunteggiContati(int64_t a, int64_t q, int64_t t, int64_t u, int64_t priorita)
{
    const bool righe = priorita < 0 ? t >= u : priorita != 0;
    // The preferred direction takes as many pieces as fit or as are wanted;
    // the other scores the same strip only when all the wanted pieces fit
    // that way too. Worked out with masks, not branches: with random strip
    // counts the direction and the fill are a coin toss a piece, and a
    // mispredicted branch each cost more than the scoring.
    const int64_t sceltaRighe = -int64_t(righe); // all ones for rows
    const int64_t lungo = (t & sceltaRighe) | (u & ~sceltaRighe);
    const int64_t corto = (u & sceltaRighe) | (t & ~sceltaRighe);
    const int64_t pieno = -int64_t(q >= lungo); // all ones when the strip is full
    const int64_t n = (lungo & pieno) | (q & ~pieno);
    const int64_t preferito = a * n;
    // (a * q is used only when the strip is not full: wrapped, never undefined.)
    const int64_t altro = int64_t(uint64_t(a) * uint64_t(q)) & ~pieno & -int64_t(q <= corto);
    return {(preferito & sceltaRighe) | (altro & ~sceltaRighe), (altro & sceltaRighe) | (preferito & ~sceltaRighe), n};
}

// Step 5 of the strip choice: the row and column scores and the count of the
// best strip of a piece of area `a` wanted `q` times, `t` of them fitting
// along a row and `u` down a column of the usable size (worked out only
// when q > 1: `conteggi()` gives the pair). Compiled into its callers:
// returned through memory, the three scores were written as words and read
// back wide, a load that waits for the stores.
template <typename Conteggi>
[[gnu::always_inline]] inline rPunteggi PunteggiDaConteggi(GeneratoreCasuale& casuale, int64_t a, int64_t q,
                                                          Conteggi&& conteggi, int64_t priorita)
{
    if (q == 1)
        return {a, a, 1};
    auto [t, u] = conteggi();
    if (FlagCasualiRun.ConteggiCasuali) {
        t = ContoVariato(casuale, t);
        u = ContoVariato(casuale, u);
    }
    return PunteggiContati(a, q, t, u, priorita);
}

// The same for a piece larg x altz inside a usable W x H (the direction
// setting, PrioritaRighe(), read once a strip by a caller that scores many).
[[gnu::always_inline]] inline rPunteggi PunteggiStriscia(GeneratoreCasuale& casuale, int64_t larg, int64_t altz,
                                                        int64_t q, int64_t usabileL, int64_t usabileH,
                                                        int64_t priorita = PrioritaRighe())
{
    return PunteggiDaConteggi(
        casuale, larg * altz, q,
        [&] { return std::pair{Quoziente(usabileL, larg), Quoziente(usabileH, altz)}; }, priorita);
}

rPunteggi PunteggiStriscia(GeneratoreCasuale& casuale, const rNodoPiano& s, int64_t usabileL, int64_t usabileH)
{
    return PunteggiStriscia(casuale, s.Larg, s.Altz, s.Quantita, usabileL, usabileH);
}

// A free area of the plan of `p` into ListaRimanenti. An area with no net
// extent (what is left beside a strip that reaches into the record's last
// kerf) could take no piece and holds no material: it is not made.
void Area(rListePiano& liste, const rNodoPiano& p, int64_t x, int64_t y, int64_t larg, int64_t altz)
{
    if (larg - Parametri.Spessore <= 0 || altz - Parametri.Spessore <= 0)
        return;
    CreaAreaLibera(liste.ListaRimanenti, p, x, y, larg, altz);
}

// Thickness of the cut beside (or below) a strip of gross length `striscia` in
// a record of gross length `lordo` and net length `netto`, and whether the cut
// is made. A strip ending inside the usable length leaves a full band
// (`doppio`, twice the kerf: the piece's kerf and the blade's); one reaching
// into the last kerf leaves what is left of the record. `finoAlBordo` makes
// the cut also for a strip that ends exactly at the gross edge (a cut of
// zero net length there).
struct rSpessore {
    int64_t valore = 0;
    bool taglia = false;
};
rSpessore SpessoreTaglio(int64_t lordo, int64_t netto, int64_t striscia, bool finoAlBordo, int64_t doppio)
{
    if (netto >= striscia)
        return {doppio, true};
    const bool resta = finoAlBordo ? lordo >= striscia : lordo > striscia;
    const int64_t t = resta ? lordo - striscia + Parametri.Spessore : 0;
    return {t, t > 0};
}

// The best strip so far of a strip choice: its score B, piece, scores and
// width. Confronta() weighs the next piece, which fits the record.
struct rScelta {
    int64_t migliore = 0;
    Nodo scelto = NessunNodo;
    rPunteggi p;
    int64_t larg = 0;
    bool casuale = false; // random choice among strips
    bool ferma = false;   // the run is being stopped: nothing is chosen

    [[gnu::always_inline]] void Confronta(GeneratoreCasuale& g, Nodo h, const rPunteggi& sp, int64_t largPezzo)
    {
        if (ferma)
            return;
        const auto prendi = [&](int64_t punteggio) {
            scelto = h;
            p = sp;
            larg = largPezzo;
            migliore = punteggio;
        };
        if (casuale) {
            if (sp.riga > migliore && (migliore == 0 || g.Intero(100) > 30))
                prendi(sp.riga);
            if (sp.colonna > migliore && (migliore == 0 || g.Intero(100) > 30))
                prendi(sp.colonna);
            return;
        }
        // Equal scores: the strip of fewer pieces, then the narrower piece.
        if (sp.riga > migliore || (sp.riga == migliore && scelto != NessunNodo && sp.conteggio < p.conteggio))
            prendi(sp.riga);
        if (sp.colonna > migliore || (sp.colonna == migliore && scelto != NessunNodo && largPezzo < larg))
            prendi(sp.colonna);
    }

    // Whether a piece whose best score is `v` may change the choice: a score
    // above the best, or equal to it without random choice (a tie is then
    // decided by the strip).
    bool Conta(int64_t v) const { return v > migliore || (!casuale && v == migliore); }

    // The same out of line, for the strip walk.
    [[gnu::noinline]] void ConfrontaFuori(GeneratoreCasuale& g, Nodo h, rPunteggi sp, int64_t largPezzo)
    {
        Confronta(g, h, sp, largPezzo);
    }
};

// For the walk of eight pieces at once (AVX2, on the processors that have
// it; the plain walk on the others).
#define BRALVO_OTTO __attribute__((target("avx2,bmi,bmi2")))

// Whether the walks take that way: this processor runs it, and it is allowed.
bool OttoAllaVolta()
{
    static const bool si = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi")
        && __builtin_cpu_supports("bmi2");
    return si && OttoAllaVoltaPermesso;
}

// The bits of a byte spread to the even bits of 16 (bit i to bit 2i).
constexpr std::array<uint16_t, 256> Sparsi = [] {
    std::array<uint16_t, 256> a{};
    for (unsigned v = 0; v < 256; ++v)
        for (unsigned i = 0; i < 8; ++i)
            if ((v >> i) & 1)
                a[v] = uint16_t(a[v] | (1u << (2 * i)));
    return a;
}();

// The quotients of eight short sizes by eight sides, each given by its
// 32-bit product (rDivisoreCorto): the high words of the products.
[[gnu::always_inline]] BRALVO_OTTO inline __m256i Quozienti(__m256i inversi, __m256i misura)
{
    const __m256i pari = _mm256_srli_epi64(_mm256_mul_epu32(inversi, misura), 32);
    const __m256i dispari = _mm256_mul_epu32(_mm256_srli_epi64(inversi, 32), misura);
    return _mm256_blend_epi32(pari, dispari, 0xAA);
}

// What one Standard placement keeps from strip to strip, so that a strip
// scores only the pieces that fit its record and may still win. The pieces to
// produce get no new records during the placement, so their order is fixed: a
// copy of their sizes, materials and quantities in that order (a strip
// changes a quantity only here, and keeps the copy) and bit sets by width,
// height, material and quantity give the pieces that fit, a word of 64 at a
// time.
//
// A piece's scores can never exceed its area times its quantity, so a piece
// whose bound is below the best score so far neither wins nor ties; passing
// it by changes nothing when scoring it would draw no random number (random
// strip counts off, or a quantity of 1). The bound of each piece follows its
// quantity; a table of the pieces by their bound at the start (quantities
// only fall, so the bounds with them) narrows the sets to the pieces that may
// reach the best score, again (a word of the sets at a time) when the best
// score rises. Among the pieces that are looked at, the strip counts of the
// record (the most a piece can take) give a closer bound: a piece that cannot
// reach the best score with them makes its draws, if any, and is not scored.
//
// Scoring every piece would leave in each record the scores of the last
// strip (0 for the pieces that did not fit it). Nothing reads them during
// the placement but the strip itself, so they are written into the records
// once, at the end of the placement, from the counts (as drawn) of the last
// strip: what it would have written into the pieces it passed by (their
// scores, computed without a draw), 0 for the rest. The walks keep no
// counts: the last strip is chosen again at the end, from what was kept of
// it, with the counts kept (with a few pieces, every walk keeps them: a
// walk more costs more than keeping them). The lists end exactly as a
// scoring of every piece leaves them.
class rContestoStandard {
public:
    struct rRiga {
        int64_t larg, altz, idMat;
        int64_t area;     // larg x altz (wrapped as the scores are)
        Nodo nodo;
        rDivisore perLarg, perAltz; // the sides, as divisors of the free sizes
    };
    // What the walk reads of every piece it looks at, in half a line of the
    // cache: the sides' divisors as products (rDivisore::DividiRapido; 0
    // when not), the quantity (as the record's, kept equal by Quantita())
    // and the bound of the area.
    struct alignas(32) rCalda {
        uint64_t inversoL = 0, inversoH = 0;
        int64_t quantita = 0;
        int64_t limiteArea = 0; // larg x altz held at the largest value
    };
    // The same in a quarter of a line, for a job whose sides are all
    // 2 .. 2^16 - 1 (rDivisoreCorto) and whose quantities fit 32 bits: the
    // area is then exact in 32 bits, and the area times a count of a strip
    // of such a size stays far inside 64. Twice the pieces a line, and a
    // plain product for each division.
    struct alignas(16) rCorta {
        uint32_t inversoL = 0, inversoH = 0;
        uint32_t quantita = 0; // 0 for none left
        uint32_t limiteArea = 0; // larg x altz
    };
    // How a walk divides the usable sizes by the sides: by the division
    // (rDivisore::Dividi), by the 64-bit products (rCalda) or by the 32-bit
    // ones (rCorta).
    enum class Divisione { Generica, Larga, Corta };
    // The counts of the last strip that scored a piece (as drawn), its
    // quantity then and the strip (Fine()).
    struct rRegistrato {
        int64_t t = 0, u = 0, q = 0;
        uint32_t turno = 0;
    };

    void Inizia(const rListaPiano& pezzi)
    {
        m_righe.clear();
        m_calde.clear();
        m_corte.clear();
        m_misure.clear();
        m_disfare.clear();
        m_posizione.assign(m_posizione.size(), -1);
        m_valutato = false;
        m_fattoLimite = m_fattoLimiteCasuale = false;
        m_turno = 0;
        for (auto it = pezzi.begin(); it != pezzi.end(); ++it) {
            const size_t h = size_t(it.Handle());
            if (h >= m_posizione.size())
                m_posizione.resize(h + 1, -1);
            m_posizione[h] = int32_t(m_righe.size());
            // The divisors of the record's sides as the last placement made
            // them (each costs a division): the lists are made again every
            // trial with the same records in the same slots.
            if (h >= m_divisori.size())
                m_divisori.resize(h + 1);
            std::pair<rDivisore, rDivisore>& d = m_divisori[h];
            if (d.first.Valore() != it->Larg)
                d.first = rDivisore(it->Larg);
            if (d.second.Valore() != it->Altz)
                d.second = rDivisore(it->Altz);
            m_righe.push_back({it->Larg, it->Altz, it->idMat, int64_t(uint64_t(it->Larg) * uint64_t(it->Altz)),
                               it.Handle(), d.first, d.second});
            const rRiga& r = m_righe.back();
            rCalda c;
            c.inversoL = r.perLarg.Inverso();
            c.inversoH = r.perAltz.Inverso();
            c.quantita = it->Quantita;
            c.limiteArea = Limitato(it->Larg, it->Altz, 1);
            m_calde.push_back(c);
            m_misure.push_back({it->Larg, it->Altz});
        }
        // The short rows, when every side and quantity allows them.
        m_corti = std::all_of(m_righe.begin(), m_righe.end(), [](const rRiga& r) {
            return rDivisoreCorto::Valido(r.larg) && rDivisoreCorto::Valido(r.altz);
        }) && std::all_of(m_calde.begin(), m_calde.end(), [](const rCalda& c) {
            return c.quantita <= int64_t(UINT32_MAX);
        });
        if (m_corti) {
            m_corte.resize(m_righe.size());
            for (size_t i = 0; i < m_righe.size(); ++i)
                m_corte[i] = {rDivisoreCorto::DaInverso(m_calde[i].inversoL),
                              rDivisoreCorto::DaInverso(m_calde[i].inversoH), QuantitaCorta(m_calde[i].quantita),
                              uint32_t(m_righe[i].larg * m_righe[i].altz)};
        }
        const size_t n = m_righe.size();
        m_limite.resize(n);
        m_limiteCasuale.resize(n);
        m_divisoriRapidi = std::all_of(m_righe.begin(), m_righe.end(), [](const rRiga& r) {
            return r.perLarg.Rapido() && r.perAltz.Rapido();
        });
        m_registro.assign(n, {});
        m_vive.assign(ParoleBit(n), 0);
        m_ottoFatto = false;
        for (size_t i = 0; i < n; ++i) {
            Limiti(i);
            if (m_calde[i].quantita > 0)
                AccendiBit(m_vive, i);
        }
        // A few pieces, one word of the sets: a strip looks at each of them
        // (most are passed by on their bound) for less than the tables cost
        // to make and to look up.
        m_poche = n <= Blocco;
        // The pieces of each material (the sets kept from one placement to
        // the next, emptied).
        m_contaMateriali = 0;
        for (size_t i = 0; i < n; ++i) {
            const int64_t idMat = m_righe[i].idMat;
            auto m = std::find_if(m_materiali.begin(), m_materiali.begin() + ptrdiff_t(m_contaMateriali),
                                  [idMat](const rMateriale& x) { return x.idMat == idMat; });
            if (m == m_materiali.begin() + ptrdiff_t(m_contaMateriali)) {
                if (m_contaMateriali == m_materiali.size())
                    m_materiali.emplace_back();
                m = m_materiali.begin() + ptrdiff_t(m_contaMateriali++);
                m->idMat = idMat;
                m->righe.assign(ParoleBit(n), 0);
            }
            AccendiBit(m->righe, i);
        }
        if (m_poche)
            return;
        const auto nodo = [this](size_t i) { return int64_t(m_righe[i].nodo); };
        m_perLarghezza.Costruisci(n, [this](size_t i) { return m_righe[i].larg; }, nodo);
        m_perAltezza.Costruisci(n, [this](size_t i) { return m_righe[i].altz; }, nodo);
        m_esatto = m_perLarghezza.Esatto() && m_perAltezza.Esatto();
        m_ultimaL = m_ultimaH = {};
    }

    // One strip's choice (TagliaPannello): every piece of the material still
    // wanted that fits usabileL x usabileH, in list order, weighed by
    // `scelta` with the run's generator. The walk keeps nothing of the
    // pieces it scores: only the last walk of a placement leaves its counts
    // in the records, and Fine() makes that walk again from what is kept
    // here (its strip, its choice's settings and the generator before it;
    // the quantities the strip took are given back first).
    void Scegli(int64_t idMat, int64_t usabileL, int64_t usabileH, rScelta& scelta, GeneratoreCasuale& generatore)
    {
        if (m_poche) {
            // A few pieces, a few strips a placement: every walk keeps its
            // counts for less than one walk more costs.
            Scegli<true>(FlagCasualiRun.ConteggiCasuali, idMat, usabileL, usabileH, scelta, generatore);
            return;
        }
        m_ultima = {FlagCasualiRun.ConteggiCasuali, idMat, usabileL, usabileH, scelta.casuale, scelta.ferma,
                    generatore};
        m_disfare.clear();
        Scegli<false>(m_ultima.conteggiCasuali, idMat, usabileL, usabileH, scelta, generatore);
    }

private:
    // The last strip of a placement, to be chosen again by Fine().
    struct rUltima {
        bool conteggiCasuali = false;
        int64_t idMat = 0, usabileL = 0, usabileH = 0;
        bool casuale = false, ferma = false; // of its choice
        GeneratoreCasuale generatore;        // before it
    };
    // A strip's usable size, the sets of the pieces that may fit it (its
    // material's among them) and the direction setting.
    struct rStriscia {
        int64_t usabileL, usabileH;
        const uint64_t* perL = nullptr;
        const uint64_t* perH = nullptr;
        const uint64_t* perM = nullptr;
        int64_t priorita = -1;
    };

    template <bool Registra>
    void Scegli(bool conteggiCasuali, int64_t idMat, int64_t usabileL, int64_t usabileH, rScelta& scelta,
                GeneratoreCasuale& generatore)
    {
        rStriscia st{usabileL, usabileH};
        if (!Inizio(idMat, usabileL, usabileH, st.perL, st.perH, st.perM))
            return;
        st.priorita = PrioritaRighe();
        const size_t scelte = size_t(conteggiCasuali) * 2 + size_t(scelta.casuale);
        // The sides of every piece divide the usable sizes by one product
        // each (fixed_divisor.h) when all of them are 2 .. 2^32 - 1, by a
        // shorter one when all of them are 2 .. 2^16 - 1.
        const bool rapida = m_divisoriRapidi && uint64_t(usabileL) <= UINT32_MAX && uint64_t(usabileH) <= UINT32_MAX;
        const bool corta = m_corti && uint64_t(usabileL) <= uint64_t(rDivisoreCorto::Massimo)
            && uint64_t(usabileH) <= uint64_t(rDivisoreCorto::Massimo);
        if constexpr (Registra) {
            // The walk that keeps the counts: with the sizes compared.
            switch (size_t(rapida) * 4 + scelte) {
            case 0: Scorri<Divisione::Generica, true, false, false, true>(st, scelta, generatore); break;
            case 1: Scorri<Divisione::Generica, true, true, false, true>(st, scelta, generatore); break;
            case 2: Scorri<Divisione::Generica, true, false, true, true>(st, scelta, generatore); break;
            case 3: Scorri<Divisione::Generica, true, true, true, true>(st, scelta, generatore); break;
            case 4: Scorri<Divisione::Larga, true, false, false, true>(st, scelta, generatore); break;
            case 5: Scorri<Divisione::Larga, true, true, false, true>(st, scelta, generatore); break;
            case 6: Scorri<Divisione::Larga, true, false, true, true>(st, scelta, generatore); break;
            default: Scorri<Divisione::Larga, true, true, true, true>(st, scelta, generatore); break;
            }
            return;
        }
        const bool misure = m_poche || !m_esatto;
        if (corta && !misure && OttoAllaVolta()) {
            if (!m_ottoFatto)
                FaiOtto();
            switch (scelte) {
            case 0: ScorriOtto<false, false>(st, scelta, generatore); break;
            case 1: ScorriOtto<true, false>(st, scelta, generatore); break;
            case 2: ScorriOtto<false, true>(st, scelta, generatore); break;
            default: ScorriOtto<true, true>(st, scelta, generatore); break;
            }
            return;
        }
        // One walk for each case, its tests made once here: the walk has no
        // register to spare for them.
        const size_t caso = size_t(misure) * 4 + scelte;
        if (corta)
            Scorri<Divisione::Corta>(caso, st, scelta, generatore);
        else if (rapida)
            Scorri<Divisione::Larga>(caso, st, scelta, generatore);
        else
            Scorri<Divisione::Generica>(caso, st, scelta, generatore);
    }
    template <Divisione D>
    void Scorri(size_t caso, const rStriscia& st, rScelta& scelta, GeneratoreCasuale& generatore)
    {
        switch (caso) {
        case 0: Scorri<D, false, false, false, false>(st, scelta, generatore); break;
        case 1: Scorri<D, false, true, false, false>(st, scelta, generatore); break;
        case 2: Scorri<D, false, false, true, false>(st, scelta, generatore); break;
        case 3: Scorri<D, false, true, true, false>(st, scelta, generatore); break;
        case 4: Scorri<D, true, false, false, false>(st, scelta, generatore); break;
        case 5: Scorri<D, true, true, false, false>(st, scelta, generatore); break;
        case 6: Scorri<D, true, false, true, false>(st, scelta, generatore); break;
        default: Scorri<D, true, true, true, false>(st, scelta, generatore); break;
        }
    }

    // The walk of a strip: the pieces of the material still wanted that may
    // fit (the sets by size and material; checked one by one with Misure),
    // in list order. A piece's scores can never exceed its area times what
    // it can take, so a piece that cannot reach the best score so far is
    // not scored:
    // - with fixed strip counts, a piece whose area times its quantity is
    //   below the best score is passed by, and one whose counts cannot
    //   reach it is not scored;
    // - with random strip counts, each piece wanted more than once draws its
    //   counts whatever its bound, so none may be passed by; one whose
    //   counts before the draw (the most it can take) cannot reach the best
    //   score makes its draws and is not scored: it can neither win nor tie,
    //   nor draw in the comparison.
    // With Registra, the counts of the pieces scored are kept for Fine().
    template <Divisione D, bool Misure, bool SceltaCasuale, bool ConteggiCasuali, bool Registra>
    [[gnu::noinline]] void Scorri(const rStriscia& st, rScelta& scelta, GeneratoreCasuale& generatore)
    {
        const int64_t usabileL = st.usabileL, usabileH = st.usabileH;
        const int64_t priorita = st.priorita;
        int64_t migliore = scelta.migliore;
        const auto conta = [&migliore](int64_t v) __attribute__((always_inline)) {
            return v > migliore || (!SceltaCasuale && v == migliore);
        };
        // The pieces that may still reach the best score by their bound at
        // the start (bounds only fall; with random counts only the pieces
        // wanted once have one): in a job of many sizes wanted once, few of
        // those that fit.
        const rFiltroMisure* const perLimite = m_poche ? nullptr : &PerLimite(ConteggiCasuali);
        int64_t soglia = migliore;
        // (A strip's choice starts from a best score of 0: that set is
        // looked up once a placement.)
        const uint64_t* perB = !perLimite ? nullptr
            : soglia == 0                 ? m_perLimiteZero[ConteggiCasuali]
                                          : perLimite->Entro(Negato(soglia));
        if (perLimite && !perB)
            return;
        // The generator's words in variables of the walk, which the compiler
        // keeps in registers: the draws of one piece wait for those of the
        // last, and through memory each waited for a store. The generator
        // object holds them only while a comparison draws.
        const GeneratoreCasuale::Parole stato = generatore.Stato();
        uint64_t s0 = stato.s0, s1 = stato.s1, s2 = stato.s2, s3 = stato.s3;
        const auto varia = [&](int64_t n) __attribute__((always_inline)) {
            if (n <= 1)
                return n;
            return 1 + GeneratoreCasuale::InteroDa(GeneratoreCasuale::Passo(s0, s1, s2, s3), uint64_t(n), [&] {
                       return GeneratoreCasuale::Passo(s0, s1, s2, s3);
                   });
        };
        // Weighs a piece.
        const auto confronta = [&](size_t i, const rPunteggi& sp) {
            const rRiga& r = m_righe[i];
            generatore.Stato({s0, s1, s2, s3});
            scelta.ConfrontaFuori(generatore, r.nodo, sp, r.larg);
            const GeneratoreCasuale::Parole dopo = generatore.Stato();
            s0 = dopo.s0;
            s1 = dopo.s1;
            s2 = dopo.s2;
            s3 = dopo.s3;
            migliore = scelta.migliore;
        };
        using Calda = std::conditional_t<D == Divisione::Corta, rCorta, rCalda>;
        const Calda* const calde = [this] {
            if constexpr (D == Divisione::Corta)
                return m_corte.data();
            else
                return m_calde.data();
        }();
        const rMisura* const misure = m_misure.data();
        const rRiga* const righe = m_righe.data();
        const uint64_t* const vive = m_vive.data();
        const size_t parole = m_vive.size();
        for (size_t b = 0; b < parole; ++b) {
            if (perLimite && migliore != soglia) {
                // Fewer pieces can reach the new best score (none: the walk
                // ends). Looked up a word at a time: the pieces of the word
                // it would have passed by cannot reach the best score
                // (their bound at the start is below it, and with random
                // counts only pieces wanted once from the start, which do
                // not draw, have one), and are not scored.
                soglia = migliore;
                perB = perLimite->EntroAlPiu(Negato(soglia), perB);
                if (!perB)
                    break;
            }
            uint64_t parola = m_poche ? vive[b] & st.perM[b] : st.perL[b] & st.perH[b] & st.perM[b] & vive[b] & perB[b];
            const Calda* const blocco = calde + b * Blocco;
            for (; parola != 0; parola &= parola - 1) {
                const size_t k = unsigned(std::countr_zero(parola));
                if constexpr (Misure) {
                    const rMisura& m = misure[b * Blocco + k];
                    if (m.larg > usabileL || m.altz > usabileH)
                        continue;
                }
                const Calda& c = blocco[k];
                const int64_t q = c.quantita;
                if constexpr (!ConteggiCasuali) {
                    if (Limitato(c.limiteArea, q) < migliore)
                        continue;
                }
                if constexpr (Registra) {
                    m_registro[b * Blocco + k].turno = m_turno;
                    m_registro[b * Blocco + k].q = q;
                }
                if (q == 1) {
                    if (conta(c.limiteArea)) [[unlikely]] {
                        const int64_t a = righe[b * Blocco + k].area;
                        confronta(b * Blocco + k, rPunteggi{a, a, 1});
                    }
                    continue;
                }
                int64_t t, u;
                if constexpr (D == Divisione::Corta) {
                    t = rDivisoreCorto::Dividi(c.inversoL, usabileL);
                    u = rDivisoreCorto::Dividi(c.inversoH, usabileH);
                } else if constexpr (D == Divisione::Larga) {
                    t = rDivisore::DividiRapido(c.inversoL, usabileL);
                    u = rDivisore::DividiRapido(c.inversoH, usabileH);
                } else {
                    t = righe[b * Blocco + k].perLarg.Dividi(usabileL);
                    u = righe[b * Blocco + k].perAltz.Dividi(usabileH);
                }
                // (Short sides: below 2^32 times below 2^16.)
                const int64_t limite = D == Divisione::Corta
                    ? int64_t(c.limiteArea) * std::min(q, std::max(t, u))
                    : Limitato(c.limiteArea, std::min(q, std::max(t, u)));
                if constexpr (ConteggiCasuali && !Registra) {
                    // Most pieces only draw: nothing else of theirs is kept
                    // across their draws.
                    if (!conta(limite)) [[likely]] {
                        varia(t);
                        varia(u);
                        continue;
                    }
                }
                if constexpr (ConteggiCasuali) {
                    t = varia(t);
                    u = varia(u);
                }
                if constexpr (Registra) {
                    m_registro[b * Blocco + k].t = t;
                    m_registro[b * Blocco + k].u = u;
                }
                if (!conta(limite)) [[likely]]
                    continue;
                const int64_t a = righe[b * Blocco + k].area;
                const rPunteggi sp = PunteggiContati(a, q, t, u, priorita);
                if (conta(std::max(sp.riga, sp.colonna)))
                    confronta(b * Blocco + k, sp);
            }
        }
        generatore.Stato({s0, s1, s2, s3});
    }

    // The walk of Scorri<Corta, false, SceltaCasuale, ConteggiCasuali,
    // false> (short sides, exact sets, no counts kept), in two steps for
    // each half of a word of the sets. First the counts and draws of its 32
    // entries, eight at a time with no branch, and which of them may reach
    // the best score (a float bound a little above the exact one: a few more
    // than may). Then the draws in order, a loop over the bits of a mask
    // with two bits an entry (t, then u, when drawn), in which an entry that
    // may reach the best score is drawn and scored as Scorri does; with
    // counts as they fit, only those entries are looked at. In Scorri every
    // piece cost a few branches that the processor mispredicted often
    // (wanted once or not, a count of 1 or not, a bound below the best score
    // or not): here they are bits of the masks.
    template <bool SceltaCasuale, bool ConteggiCasuali>
    [[gnu::noinline]] BRALVO_OTTO void ScorriOtto(const rStriscia& st, rScelta& scelta, GeneratoreCasuale& generatore)
    {
        const int64_t usabileL = st.usabileL, usabileH = st.usabileH;
        const int64_t priorita = st.priorita;
        int64_t migliore = scelta.migliore;
        const auto conta = [&migliore](int64_t v) __attribute__((always_inline)) {
            return v > migliore || (!SceltaCasuale && v == migliore);
        };
        const rFiltroMisure* const perLimite = &PerLimite(ConteggiCasuali);
        int64_t soglia = migliore;
        const uint64_t* perB = soglia == 0 ? m_perLimiteZero[ConteggiCasuali] : perLimite->Entro(Negato(soglia));
        if (!perB)
            return;
        // The generator's words and the two lambdas as in Scorri, written
        // again: made functions shared by both walks, they cost the walks 6 %
        // more instructions.
        const GeneratoreCasuale::Parole stato = generatore.Stato();
        uint64_t s0 = stato.s0, s1 = stato.s1, s2 = stato.s2, s3 = stato.s3;
        const auto varia = [&](int64_t n) __attribute__((always_inline)) {
            if (n <= 1)
                return n;
            return 1 + GeneratoreCasuale::InteroDa(GeneratoreCasuale::Passo(s0, s1, s2, s3), uint64_t(n), [&] {
                       return GeneratoreCasuale::Passo(s0, s1, s2, s3);
                   });
        };
        const auto confronta = [&](size_t i, const rPunteggi& sp) {
            const rRiga& r = m_righe[i];
            generatore.Stato({s0, s1, s2, s3});
            scelta.ConfrontaFuori(generatore, r.nodo, sp, r.larg);
            const GeneratoreCasuale::Parole dopo = generatore.Stato();
            s0 = dopo.s0;
            s1 = dopo.s1;
            s2 = dopo.s2;
            s3 = dopo.s3;
            migliore = scelta.migliore;
        };
        const rRiga* const righe = m_righe.data();
        const uint64_t* const vive = m_vive.data();
        const size_t parole = m_vive.size();
        const uint32_t* const inversiL = m_otto.inversoL.data();
        const uint32_t* const inversiH = m_otto.inversoH.data();
        const uint32_t* const quantita = m_otto.quantita.data();
        const float* const aree = m_otto.area.data();
        const __m256i misuraL = _mm256_set1_epi64x(usabileL), misuraH = _mm256_set1_epi64x(usabileH);
        const __m256i uno = _mm256_set1_epi32(1), due = _mm256_set1_epi32(2);
        // Of the word's entries: the count of each draw in turn (t, u; 0 for
        // an entry that may reach the best score), and t and u of each.
        alignas(32) uint32_t estratti[2 * Blocco];
        alignas(32) uint32_t conteggiT[Blocco], conteggiU[Blocco];
        for (size_t b = 0; b < parole; ++b) {
            if (migliore != soglia) {
                soglia = migliore;
                perB = perLimite->EntroAlPiu(Negato(soglia), perB);
                if (!perB)
                    break;
            }
            const uint64_t parola = st.perL[b] & st.perH[b] & st.perM[b] & vive[b] & perB[b];
            if (parola == 0)
                continue;
            // Each half of the word in turn, its first step made with the
            // best score as the half before left it.
            for (size_t parte = 0; parte < 2; ++parte) {
                if (uint32_t(parola >> (parte * 32)) == 0)
                    continue;
                // Below the best score by more than the float bound's error (a
                // few parts in 2^24): no entry under it can reach the best score.
                const __m256 sottoMigliore = _mm256_set1_ps(float(migliore) * (1.0f - 1.0f / 1048576.0f));
                uint64_t bit = 0;
#pragma GCC unroll 4
                for (size_t g = parte * 4; g < parte * 4 + 4; ++g) {
                    const size_t e = b * Blocco + g * 8;
                    const __m256i invL = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(inversiL + e));
                    const __m256i invH = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(inversiH + e));
                    const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(quantita + e));
                    const __m256i t = Quozienti(invL, misuraL), u = Quozienti(invH, misuraH);
                    _mm256_store_si256(reinterpret_cast<__m256i*>(conteggiT + g * 8), t);
                    _mm256_store_si256(reinterpret_cast<__m256i*>(conteggiU + g * 8), u);
                    // The bound: the area times the most the entry can take.
                    const __m256 limite = _mm256_mul_ps(_mm256_loadu_ps(aree + e),
                                                        _mm256_cvtepi32_ps(_mm256_min_epu32(q, _mm256_max_epu32(t, u))));
                    const __m256i puo = _mm256_castps_si256(_mm256_cmp_ps(limite, sottoMigliore, _CMP_GE_OQ));
                    // A count above 1 of an entry wanted more than once is drawn.
                    const __m256i molti = _mm256_cmpeq_epi32(_mm256_min_epu32(q, due), due);
                    const __m256i dt = _mm256_and_si256(_mm256_cmpgt_epi32(t, uno), molti);
                    const __m256i du = _mm256_and_si256(_mm256_cmpgt_epi32(u, uno), molti);
                    const __m256i tSegnato = _mm256_andnot_si256(puo, t);
                    const __m256i basso = _mm256_unpacklo_epi32(tSegnato, u), alto = _mm256_unpackhi_epi32(tSegnato, u);
                    _mm_store_si128(reinterpret_cast<__m128i*>(estratti + g * 16), _mm256_castsi256_si128(basso));
                    _mm_store_si128(reinterpret_cast<__m128i*>(estratti + g * 16 + 4), _mm256_castsi256_si128(alto));
                    _mm_store_si128(reinterpret_cast<__m128i*>(estratti + g * 16 + 8), _mm256_extracti128_si256(basso, 1));
                    _mm_store_si128(reinterpret_cast<__m128i*>(estratti + g * 16 + 12), _mm256_extracti128_si256(alto, 1));
                    const unsigned presenti = unsigned(parola >> (g * 8)) & 0xFF;
                    const unsigned possono = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(puo))) & presenti;
                    const unsigned altri = presenti & ~possono;
                    // (With counts as they fit, only those that may reach it.)
                    const unsigned perT = ConteggiCasuali
                        ? (unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(dt))) & altri) | possono
                        : possono;
                    const unsigned perU = ConteggiCasuali ? unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(du))) & altri : 0;
                    bit |= uint64_t(Sparsi[perT] | (Sparsi[perU] << 1)) << (g % 4 * 16);
                }
                const uint32_t* const n = estratti + parte * 64;
                for (uint64_t m = bit; m != 0; m &= m - 1) {
                    const size_t j = size_t(std::countr_zero(m));
                    const uint64_t conteggio = n[j];
                    if (conteggio == 0) [[unlikely]] {
                        // An entry that may reach the best score: as Scorri
                        // weighs it (its bound exact here).
                        const size_t k = parte * 32 + j / 2;
                        const size_t i = b * Blocco + k;
                        const int64_t q = quantita[i];
                        int64_t tk = conteggiT[k], uk = conteggiU[k];
                        const int64_t limite = int64_t(m_corte[i].limiteArea) * std::min(q, std::max(tk, uk));
                        if (q == 1) {
                            if (conta(limite)) {
                                const int64_t a = righe[i].area;
                                confronta(i, rPunteggi{a, a, 1});
                            }
                        } else {
                            if constexpr (ConteggiCasuali) {
                                tk = varia(tk);
                                uk = varia(uk);
                            }
                            if (conta(limite)) {
                                const rPunteggi sp = PunteggiContati(righe[i].area, q, tk, uk, priorita);
                                if (conta(std::max(sp.riga, sp.colonna)))
                                    confronta(i, sp);
                            }
                        }
                        continue;
                    }
                    // A draw only: its number matters, and the rare rejected
                    // product, which takes further outputs.
                    GeneratoreCasuale::InteroDa(GeneratoreCasuale::Passo(s0, s1, s2, s3), conteggio,
                                                [&] { return GeneratoreCasuale::Passo(s0, s1, s2, s3); });
                }
            }
        }
        generatore.Stato({s0, s1, s2, s3});
    }

public:

    // The quantity of a record changed (a strip took pieces of it).
    void Quantita(Nodo h, int64_t quantita)
    {
        if (h < 0 || size_t(h) >= m_posizione.size() || m_posizione[size_t(h)] < 0)
            return;
        const size_t i = size_t(m_posizione[size_t(h)]);
        Disfacibile(i);
        PonQuantita(i, quantita);
        if (quantita <= 0)
            SpegniBit(m_vive, i);
        else
            AccendiBit(m_vive, i);
    }

    // The record leaves the list: it fits no strip any more.
    void Esaurita(Nodo h)
    {
        if (h < 0 || size_t(h) >= m_posizione.size() || m_posizione[size_t(h)] < 0)
            return;
        const size_t i = size_t(m_posizione[size_t(h)]);
        Disfacibile(i);
        SpegniBit(m_vive, i);
        m_posizione[size_t(h)] = -1;
    }

    // The end of the placement: every record's scores as the last strip's
    // scoring of every piece would have left them (no draw: see above). A
    // placement that scored no strip leaves the records as they are.
    void Fine(rListaPiano& pezzi)
    {
        if (!m_valutato)
            return;
        // The last strip again, as it was chosen, its counts kept: the
        // quantities it took given back, the generator as it was, a choice
        // with the same settings (a few pieces: every walk kept them).
        for (auto d = m_disfare.rbegin(); d != m_disfare.rend() && !m_poche; ++d) {
            PonQuantita(d->i, d->quantita);
            if (d->viva)
                AccendiBit(m_vive, d->i);
            else
                SpegniBit(m_vive, d->i);
        }
        m_disfare.clear();
        if (!m_poche) {
            rScelta scelta;
            scelta.casuale = m_ultima.casuale;
            scelta.ferma = m_ultima.ferma;
            GeneratoreCasuale generatore = m_ultima.generatore;
            Scegli<true>(m_ultima.conteggiCasuali, m_ultima.idMat, m_ultima.usabileL, m_ultima.usabileH, scelta,
                         generatore);
        }
        m_valutato = false;
        const bool conteggiCasuali = FlagCasualiRun.ConteggiCasuali;
        for (auto it = pezzi.begin(); it != pezzi.end(); ++it) {
            rNodoPiano& s = *it;
            const size_t h = size_t(it.Handle());
            const int32_t i = h < m_posizione.size() ? m_posizione[h] : -1;
            if (i >= 0 && m_registro[size_t(i)].turno == m_turno) {
                const rRegistrato& c = m_registro[size_t(i)];
                const int64_t a = m_righe[size_t(i)].area;
                Scrivi(s, c.q == 1 ? rPunteggi{a, a, 1} : PunteggiContati(a, c.q, c.t, c.u, PrioritaRighe()));
                continue;
            }
            const bool passato = s.Quantita > 0 && s.idMat == m_idMat && s.Larg <= m_usabileL
                && s.Altz <= m_usabileH && (!conteggiCasuali || s.Quantita == 1);
            Scrivi(s, passato ? PunteggiStriscia(CasualeRun, s, m_usabileL, m_usabileH) : rPunteggi{});
        }
    }

private:
    // The quantity of entry i, in both hot rows. (Quantities only fall, so
    // a job whose quantities fit 32 bits keeps them fitting.)
    void PonQuantita(size_t i, int64_t quantita)
    {
        m_calde[i].quantita = quantita;
        if (m_corti) {
            m_corte[i].quantita = QuantitaCorta(quantita);
            if (m_ottoFatto)
                m_otto.quantita[i] = m_corte[i].quantita;
            m_corti = quantita <= int64_t(UINT32_MAX);
        }
    }
    static uint32_t QuantitaCorta(int64_t q) { return q <= 0 ? 0 : uint32_t(std::min<int64_t>(q, UINT32_MAX)); }
    // Keeps what entry i is before the strip's changes, for Fine().
    void Disfacibile(size_t i)
    {
        if (!m_poche)
            m_disfare.push_back({i, m_calde[i].quantita, ((m_vive[i / 64] >> (i % 64)) & 1) != 0});
    }
    // The start of a strip's walk; with the sets of the pieces that may fit,
    // false when none can.
    void Inizio(int64_t idMat, int64_t usabileL, int64_t usabileH)
    {
        m_valutato = true;
        ++m_turno;
        m_idMat = idMat;
        m_usabileL = usabileL;
        m_usabileH = usabileH;
    }
    bool Inizio(int64_t idMat, int64_t usabileL, int64_t usabileH, const uint64_t*& perL, const uint64_t*& perH,
                const uint64_t*& perM)
    {
        Inizio(idMat, usabileL, usabileH);
        perM = Materiale(idMat);
        if (m_poche)
            return perM != nullptr;
        // The sizes of a stock item come again at each of its copies.
        if (usabileL != m_ultimaL.misura)
            m_ultimaL = {usabileL, m_perLarghezza.Entro(usabileL)};
        if (usabileH != m_ultimaH.misura)
            m_ultimaH = {usabileH, m_perAltezza.Entro(usabileH)};
        perL = m_ultimaL.insieme;
        perH = m_ultimaH.insieme;
        return perL && perH && perM;
    }
    // A block is one word of the bit sets.
    static constexpr size_t Blocco = 64;
    struct rMateriale {
        int64_t idMat;
        std::vector<uint64_t> righe;
    };
    const uint64_t* Materiale(int64_t idMat) const
    {
        for (size_t i = 0; i < m_contaMateriali; ++i)
            if (m_materiali[i].idMat == idMat)
                return m_materiali[i].righe.data();
        return nullptr;
    }
    // -v, the order of bounds turned round for a table of the entries no
    // larger than a size (held inside the 64-bit range).
    static int64_t Negato(int64_t v) { return v == INT64_MIN ? INT64_MAX : -v; }
    // The table of the entries by their bound at the start, for random strip
    // counts or not (made when first asked for in a placement, from the
    // bounds Inizia() worked out).
    const rFiltroMisure& PerLimite(bool casuale)
    {
        rFiltroMisure& f = casuale ? m_perLimiteCasuale : m_perLimite;
        bool& fatto = casuale ? m_fattoLimiteCasuale : m_fattoLimite;
        if (!fatto) {
            const std::vector<int64_t>& l = casuale ? m_limiteCasuale : m_limite;
            f.Costruisci(l.size(), [&l](size_t i) { return Negato(l[i]); },
                         [this](size_t i) { return int64_t(m_righe[i].nodo); });
            m_perLimiteZero[casuale] = f.Entro(Negato(0));
            fatto = true;
        }
        return f;
    }
    // Area times quantity, held at the largest value (a bound, never wrapped).
    static int64_t Limitato(int64_t a, int64_t q)
    {
        int64_t aq = 0;
        return __builtin_mul_overflow(a, q, &aq) ? INT64_MAX : aq;
    }
    static int64_t Limitato(int64_t larg, int64_t altz, int64_t q)
    {
        int64_t a = 0;
        return __builtin_mul_overflow(larg, altz, &a) ? INT64_MAX : Limitato(a, q);
    }
    // The bounds of entry i for its quantity at the start: with random strip
    // counts only a piece wanted once may be passed by (the largest value:
    // never).
    void Limiti(size_t i)
    {
        const rRiga& r = m_righe[i];
        const int64_t q = m_calde[i].quantita;
        m_limite[i] = Limitato(r.larg, r.altz, q);
        m_limiteCasuale[i] = q == 1 ? m_limite[i] : INT64_MAX;
    }
    std::vector<rRiga> m_righe;         // the pieces in list order
    std::vector<int64_t> m_limite;      // area x quantity of each entry at the start
    std::vector<int64_t> m_limiteCasuale; // the same with random strip counts
    std::vector<rCalda> m_calde;        // the same, what the walk reads
    std::vector<rCorta> m_corte;        // and the same for short sides
    // The same by field, for the walk of eight at once (zeros past the last
    // entry, to the end of its word).
    struct rOtto {
        std::vector<uint32_t> inversoL, inversoH, quantita;
        std::vector<float> area;
    };
    rOtto m_otto;
    bool m_ottoFatto = false; // made for this placement (when first walked)
    void FaiOtto()
    {
        const size_t n = m_corte.size();
        const size_t righe = ParoleBit(n) * Blocco;
        m_otto.inversoL.assign(righe, 0);
        m_otto.inversoH.assign(righe, 0);
        m_otto.quantita.assign(righe, 0);
        m_otto.area.assign(righe, 0);
        for (size_t i = 0; i < n; ++i) {
            m_otto.inversoL[i] = m_corte[i].inversoL;
            m_otto.inversoH[i] = m_corte[i].inversoH;
            m_otto.quantita[i] = m_corte[i].quantita;
            m_otto.area[i] = float(m_corte[i].limiteArea);
        }
        m_ottoFatto = true;
    }
    bool m_corti = false;               // every side short: m_corte may be used
    // The sides apart, for the walks that compare them: a few bytes a piece
    // where a row is a line and a half of the cache.
    struct rMisura {
        int64_t larg, altz;
    };
    std::vector<rMisura> m_misure;
    std::vector<rRegistrato> m_registro; // and what the last strip scored
    rUltima m_ultima;                   // the last strip
    // What the last strip changed of the entries, in order.
    struct rDisfatto {
        size_t i;
        int64_t quantita;
        bool viva;
    };
    std::vector<rDisfatto> m_disfare;
    bool m_divisoriRapidi = false;      // every side divides by a product
    std::vector<int32_t> m_posizione;   // entry of each record handle, -1 for none
    std::vector<std::pair<rDivisore, rDivisore>> m_divisori; // the sides' divisors by record handle
    rFiltroMisure m_perLarghezza, m_perAltezza; // entries of m_righe by size
    rFiltroMisure m_perLimite, m_perLimiteCasuale; // and by bound at the start
    bool m_fattoLimite = false, m_fattoLimiteCasuale = false; // made for this placement
    const uint64_t* m_perLimiteZero[2] = {}; // their sets for a best score of 0
    // The last lookups of the size tables.
    struct rRicerca {
        int64_t misura = INT64_MIN;
        const uint64_t* insieme = nullptr;
    };
    rRicerca m_ultimaL, m_ultimaH;
    bool m_esatto = true;               // the size sets need no comparison
    bool m_poche = false;               // one word of pieces: no sets by size or material
    std::vector<uint64_t> m_vive;       // entries still wanted and in the list
    std::vector<rMateriale> m_materiali; // entries of each material (the first m_contaMateriali)
    size_t m_contaMateriali = 0;
    bool m_valutato = false;            // some strip was scored
    uint32_t m_turno = 0;               // strips so far
    int64_t m_idMat = 0, m_usabileL = 0, m_usabileH = 0; // the last strip's
};
rContestoStandard ContestoStandard;

// The sides of a small job's pieces as divisors, by record handle: a
// strip divides the free sizes by the sides of each piece that fits, and a
// product costs less than a division. The pieces keep their sizes through
// a placement, and the lists are made again every trial with the same
// records in the same slots: a divisor is made again only when its side
// changed.
class rDivisoriPezzi {
public:
    void Prepara(const rListaPiano& pezzi)
    {
        for (auto it = pezzi.begin(); it != pezzi.end(); ++it) {
            const size_t h = size_t(it.Handle());
            if (h >= m_divisori.size())
                m_divisori.resize(h + 1);
            std::pair<rDivisore, rDivisore>& d = m_divisori[h];
            if (d.first.Valore() != it->Larg)
                d.first = rDivisore(it->Larg);
            if (d.second.Valore() != it->Altz)
                d.second = rDivisore(it->Altz);
        }
    }
    // The pair of a record Prepara() saw.
    const std::pair<rDivisore, rDivisore>& operator[](Nodo h) const { return m_divisori[size_t(h)]; }

private:
    std::vector<std::pair<rDivisore, rDivisore>> m_divisori;
};
rDivisoriPezzi DivisoriPezzi;

} // namespace

int64_t VariaConteggio(int64_t n)
{
    return ContoVariato(CasualeRun, n);
}

void ControlloElaborazione(const QString& testa)
{
    ElaboraEventiInSospeso();
    const double adesso = ValoreDataOra(Adesso());
    const double trascorso = adesso - InizioElaborazione;
    // A checkpoint of an earlier run does not count: measure from this run's
    // start. A new loop of the run starts its trial counter again: measure
    // from the last checkpoint with no trials behind.
    rUltimoControllo& ultimo = UltimoControllo;
    if (ultimo.giorni < InizioElaborazione || ultimo.giorni > adesso)
        ultimo = {0, InizioElaborazione};
    else if (ProveCiclo < ultimo.prove)
        ultimo.prove = 0;
    const double secondi = std::max((adesso - ultimo.giorni) * 86400.0, 0.001);
    const double velocita = std::fabs(std::round(double(ProveCiclo - ultimo.prove) / secondi));
    VelocitaProve = std::isfinite(velocita) ? std::max<int64_t>(1, int64_t(std::min(velocita, 1e15))) : 1;
    ProssimoControllo = ProveCiclo + VelocitaProve;
    ultimo = {ProveCiclo, adesso};

    if (UltimoDisegno <= InizioElaborazione || UltimoDisegno > adesso)
        UltimoDisegno = 0; // drawn by an earlier run, or never
    if (!Parametri.RiduciAIcona && (UltimoDisegno == 0 || adesso - UltimoDisegno >= IntervalloDisegno)) {
        UltimoDisegno = adesso;
        QString testo = testa + DFT(QStringLiteral("Iterazione")) + u'=' + TestoIterazioni() + TestoLimiteIterazioni()
                      + QStringLiteral("   ") + DFT(QStringLiteral("Tempo")) + u'=' + OraDaGiorni(trascorso);
        for (const QString& stato : AvanzamentoRun.Stato)
            testo += u'\n' + stato;
        AggiornaAttesa(testo, ProveCiclo, AvanzamentoRun.Massimo);
    }
    if (!(trascorso < LimiteTempo)) {
        StopOttimizzazione = true;
        TempoMassimoRaggiunto = true;
        InizioElaborazione = trascorso;
    }
}

namespace {

// Lays out a strip of `n` pieces `s` (a column, else a row) in the record
// `p`: its pieces, and the cuts between them (each given twice the kerf,
// which CreaNodo moves back onto the kerf of the piece before it), the
// full-length cuts (rStrisciaRinviata::Righe), the free areas right of and
// below it. Kept aside whole while the placement's rows are kept aside. A
// function of its own: inside the strip choice's code the compiler left its
// parts out of line, a call each.
[[gnu::noinline]] void PosaStriscia(rListePiano& liste, const rNodoPiano& p, const rNodoPiano& s, int64_t n,
                                    bool colonna)
{
    const int64_t doppio = DoppioSpessore();
    const int64_t sw = colonna ? s.Larg : s.Larg * n;
    const int64_t sh = colonna ? s.Altz * n : s.Altz;

    // The first full-length cut: by the priority setting, else along the
    // larger leftover, else vertical only when the item is wider than the
    // machine can cut across.
    bool verticalePrima;
    if (!ModoBarre && Parametri.PrioritaTaglio > 0)
        verticalePrima = Parametri.PrioritaTaglio == 2;
    else
        verticalePrima = p.Altz - sh <= p.Larg - sw || p.Larg > MaxLarghezzaEffettiva;

    const rSpessore v = SpessoreTaglio(p.Larg, p.LargNetta, sw, false, doppio);
    const rSpessore h = SpessoreTaglio(p.Altz, p.AltzNetta, sh, true, doppio);
    // Field by field into place (see rFilaRinviata::Scrivi).
    const auto scrivi = [&](rStrisciaRinviata& t) {
        t.piano = p.Piano;
        t.x = p.X;
        t.y = p.Y;
        t.idRigaArea = p.idRiga;
        t.idMat = p.idMat;
        t.largArea = p.Larg;
        t.altzArea = p.Altz;
        t.larg = s.Larg;
        t.altz = s.Altz;
        t.idRigaPezzo = s.idRiga < 0 ? -s.idRiga : s.idRiga;
        t.coppiaA = s.CoppiaA;
        t.coppiaB = s.CoppiaB;
        t.codice = s.Codice;
        t.quanti = n;
        t.doppio = doppio;
        t.spessoreV = v.valore;
        t.spessoreH = h.valore;
        t.colonna = colonna;
        t.verticalePrima = verticalePrima;
        t.tagliaV = v.taglia;
        t.tagliaH = h.taglia;
    };
    if (RinviaPezziETagli) [[likely]] {
        scrivi(liste.FileRinviate.NuovaStriscia());
    } else {
        rStrisciaRinviata t;
        scrivi(t);
        CreaStriscia(liste, t);
    }
    // Free areas right of and below the strip.
    Area(liste, p, p.X + sw, p.Y, p.Larg - sw, verticalePrima ? p.Altz : sh);
    Area(liste, p, p.X, p.Y + sh, verticalePrima ? sw : p.Larg, p.Altz - sh);
}

// The strip choice of a job of few records: every piece of the material,
// still wanted, that fits the usable size, scored in place (a call a piece
// cost as much as the scoring), its scores written into its record (0 for
// the rest). The sides divided by the divisors of an rDivisoriPezzi
// (Prepara() at the start of the placement), or as they come. Out of line:
// compiled into the strip's code, the scoring was left with calls.
struct SenzaDivisori {}; // no table: each side divided as it comes
// n / d (rDivisore::Dividi) with its common case in the caller's code: left
// to the compiler, the whole of it went out of line.
[[gnu::always_inline]] inline int64_t Diviso(const rDivisore& d, int64_t n)
{
    if (d.Rapido() && uint64_t(n) <= UINT32_MAX) [[likely]]
        return rDivisore::DividiRapido(d.Inverso(), n);
    return d.Dividi(n);
}
template <typename Divisori>
[[gnu::noinline]] void ScegliTra(rListaPiano& pezzi, int64_t idMat, int64_t usabileL, int64_t usabileH,
                                 rScelta& scelta, const Divisori* divisori)
{
    // The run's generator, copied for the walk: a local object stays in
    // registers, where the global one was stored and loaded again around
    // every draw, each step waiting for the last. Put back after the walk.
    GeneratoreCasuale generatore = CasualeRun;
    const int64_t priorita = PrioritaRighe();
    for (auto it = pezzi.begin(); it != pezzi.end(); ++it) {
        rNodoPiano& s = *it;
        rPunteggi sp;
        // One test, without a branch for each condition: whether a piece
        // fits a free area is no pattern a guess follows.
        if ((s.Quantita > 0) & (s.idMat == idMat) & (s.Larg <= usabileL) & (s.Altz <= usabileH)) {
            if constexpr (std::is_same_v<Divisori, rDivisoriPezzi>) {
                const std::pair<rDivisore, rDivisore>& d = (*divisori)[it.Handle()];
                sp = PunteggiDaConteggi(
                    generatore, s.Larg * s.Altz, s.Quantita,
                    [&] { return std::pair{Diviso(d.first, usabileL), Diviso(d.second, usabileH)}; }, priorita);
            } else {
                sp = PunteggiStriscia(generatore, s.Larg, s.Altz, s.Quantita, usabileL, usabileH, priorita);
            }
            scelta.Confronta(generatore, it.Handle(), sp, s.Larg);
        }
        Scrivi(s, sp);
    }
    CasualeRun = generatore;
}

// `divisori`: the pieces' sides as divisors (Prepara() at the start of the
// placement), or none.
bool TagliaPannello(rListePiano& liste, Nodo pannello, rContestoStandard* contesto,
                    const rDivisoriPezzi* divisori = nullptr)
{
    ProveCiclo += 3;
    rListaPiano& rimanenti = liste.ListaRimanenti;
    rListaPiano& pezzi = liste.ListaDaProdurre;
    if (!rimanenti.Contiene(pannello))
        return false;
    // A copy: the free areas created below go into the same list.
    rNodoPiano p = rimanenti[pannello];
    const bool nuovo = p.Piano <= 0;
    const int64_t usabileL = std::min(p.Larg, MaxLarghezzaEffettiva);
    const int64_t usabileH = std::min(p.Altz, MaxAltezzaEffettiva);

    // Scores and the best strip in one walk: a piece's scores depend on it
    // alone, and pieces that do not fit keep scores of 0, which never win
    // and draw no random number.
    const bool casuale = FlagCasualiRun.SceltaCasuale;
    rScelta scelta;
    scelta.casuale = casuale;
    scelta.ferma = StopOttimizzazione;
    if (contesto) {
        // (The walk holds the generator's words in its own variables.)
        contesto->Scegli(p.idMat, usabileL, usabileH, scelta, CasualeRun);
    } else if (divisori) {
        ScegliTra(pezzi, p.idMat, usabileL, usabileH, scelta, divisori);
    } else {
        ScegliTra(pezzi, p.idMat, usabileL, usabileH, scelta, static_cast<const SenzaDivisori*>(nullptr));
    }

    if (ProveCiclo >= ProssimoControllo && !StopOttimizzazione)
        ControlloElaborazione(QStringLiteral("Std: ") + AvanzamentoRun.Strategia);

    Nodo scelto = scelta.scelto;
    const rPunteggi& sceltoP = scelta.p;
    if (scelto == NessunNodo || sceltoP.conteggio <= 0)
        return false;

    // Take the strip. A stock item becomes a plan only now, so an item that
    // takes nothing never holds a plan number.
    rNodoPiano& s = pezzi[scelto];
    const int64_t n = sceltoP.conteggio;
    s.Quantita -= n;
    const bool gemello = s.RuoloGemello > SenzaGemello && pezzi.Contiene(s.Gemello);
    if (gemello)
        pezzi[s.Gemello].Quantita -= n;
    if (contesto) {
        contesto->Quantita(scelto, s.Quantita);
        if (gemello)
            contesto->Quantita(s.Gemello, pezzi[s.Gemello].Quantita);
    }
    if (nuovo) {
        p.Piano = NuovoNumeroPiano();
        rimanenti[pannello].Piano = p.Piano;
    }

    PosaStriscia(liste, p, s, n, sceltoP.riga < sceltoP.colonna);

    if (nuovo)
        CopiaNodo(liste.ListaUtilizzati, p, ChiaveZero);
    // The record is used up. Left in the list with quantity 0 it would only
    // lengthen every later search and insertion until the purge after the
    // placement; it goes now.
    Nodo usato = pannello;
    EliminaDaListaPezzi(rimanenti, usato);

    if (s.Quantita <= 0) {
        Nodo gemello = s.RuoloGemello > SenzaGemello ? s.Gemello : NessunNodo;
        if (contesto) {
            contesto->Esaurita(gemello);
            contesto->Esaurita(scelto);
        }
        EliminaDaListaPezzi(pezzi, gemello);
        EliminaDaListaPezzi(pezzi, scelto);
    }
    return true;
}

} // namespace

bool TagliaPannello(rListePiano& liste, Nodo pannello)
{
    return TagliaPannello(liste, pannello, nullptr);
}

bool TagliaPannello(Nodo pannello)
{
    return TagliaPannello(ListePiano, pannello);
}

void OttimizzaStandard(rListePiano& liste)
{
    StopOttimizzazione = false;
    // Free areas go into the remaining stock by key, thousands in a big job.
    const IndiceChiavi indice(liste.ListaRimanenti);
    // Each stock search passes over the areas too small for the piece.
    const MisureCompatte misure(liste.ListaRimanenti);
    // Free areas and split stock items are keyed by compactness unless the
    // keys are drawn; the stock as it comes in is checked once.
    const bool chiaviCompatte = !Parametri.UtilizzoCasualePannelli
        && std::all_of(liste.ListaRimanenti.begin(), liste.ListaRimanenti.end(), [](const rNodoPiano& r) {
               return r.Chiave < 0 || r.Chiave == ChiaveCompattezza(r.Larg, r.Altz);
           });
    rContestoStandard& contesto = ContestoStandard;
    // A handful of records (a small job's rows and their twins) is scored
    // whole at every strip for less than the context costs to keep.
    constexpr int64_t PochiRecord = 16;
    rContestoStandard* const usa = liste.ListaDaProdurre.Conta() <= PochiRecord ? nullptr : &contesto;
    if (usa)
        contesto.Inizia(liste.ListaDaProdurre);
    else
        DivisoriPezzi.Prepara(liste.ListaDaProdurre);
    for (Nodo q = PrimoPezzoDaProdurre(liste); q != NessunNodo && !StopOttimizzazione;
         q = PrimoPezzoDaProdurre(liste)) {
        const rNodoPiano& pezzo = liste.ListaDaProdurre[q];
        const Nodo r = PrendiPannello(liste, pezzo.Altz, pezzo.Larg, pezzo.idMat, chiaviCompatte);
        if (r == NessunNodo)
            liste.ListaDaProdurre.CambiaChiave(q, -1); // fits no stock
        else if (!TagliaPannello(liste, r, usa, &DivisoriPezzi))
            liste.ListaRimanenti.CambiaChiave(r, -1); // takes no piece
    }
    if (usa)
        contesto.Fine(liste.ListaDaProdurre);
    AvvisoTempoMassimo();
}

void AvvisoTempoMassimo()
{
    if (TempoMassimoRaggiunto)
        MessaggioTesto(QStringLiteral("Raggiunto il tempo massimo di elaborazione "), OraDaGiorni(LimiteTempo));
}

void OttimizzaStandard()
{
    OttimizzaStandard(ListePiano);
}

} // namespace bralvo
