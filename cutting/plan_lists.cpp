// The plan lists, the name table and the description lists: record pools with
// handle links, insertion by descending key (ties newest first), deletion with
// twin unlinking, purges, plan mirroring and the lookups of input rows.
#include "cutting/plan_lists.h"

#include "cutting/run_random.h"

#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bralvo {

rListePiano ListePiano;
bool LimitiRestoPerRiga = false;
bool PannelliConLimitiResto = false;
rDatiProdotto DatiProdottoCorrente;

namespace {

int64_t Spessore() { return Parametri.Spessore; }

} // namespace

// Private access to the pools and the name table.
struct AccessoPiano {
    // The slot of a new record: a freed one, else the next one not handed
    // out since the list was emptied (the storage grows when none is left).
    // It holds whatever was there: the caller writes the whole record.
    static Nodo PrendiSlot(rListaPiano& l)
    {
        if (l.m_liberi != NessunNodo) {
            const Nodo n = l.m_liberi;
            l.m_liberi = l.m_nodi[static_cast<size_t>(n)].Succ;
            return n;
        }
        const Nodo n = static_cast<Nodo>(l.m_usati);
        if (l.m_usati++ == l.m_nodi.size()) {
            l.m_nodi.emplace_back();
            if (l.m_blocchiPronti)
                l.m_bloccoDi.resize(l.m_nodi.size());
        }
        return n;
    }

    // Links n before `prima` (NessunNodo: at the end).
    static void Collega(rListaPiano& l, Nodo n, Nodo prima)
    {
        CollegaCatena(l, n, prima);
        if (l.m_blocchiPronti)
            l.InserisciMisure(n, prima);
    }
    // The links alone.
    [[gnu::always_inline]] static inline void CollegaCatena(rListaPiano& l, Nodo n, Nodo prima)
    {
        rNodoPiano& r = l[n];
        r.Succ = prima;
        r.Prec = prima == NessunNodo ? l.m_coda : l[prima].Prec;
        if (r.Prec == NessunNodo)
            l.m_testa = n;
        else
            l[r.Prec].Succ = n;
        if (prima == NessunNodo)
            l.m_coda = n;
        else
            l[prima].Prec = n;
        ++l.m_conta;
    }

    // A record whose key is not below the head's goes at the head: no walk,
    // which is where every placed piece and cut line of a placement goes
    // (their keys are all alike).
    [[gnu::always_inline]] static inline bool InTesta(const rListaPiano& l, double chiave)
    {
        return !l.m_differito && !l.m_indiceRichiesto
            && (l.m_testa == NessunNodo || !(chiave < l[l.m_testa].Chiave));
    }
    [[gnu::always_inline]] static inline void CollegaInTesta(rListaPiano& l, Nodo n)
    {
        rNodoPiano& r = l[n];
        r.Succ = l.m_testa;
        r.Prec = NessunNodo;
        if (l.m_testa == NessunNodo)
            l.m_coda = n;
        else
            l[l.m_testa].Prec = n;
        if (l.m_blocchiPronti)
            l.InserisciMisure(n, l.m_testa);
        l.m_testa = n;
        ++l.m_conta;
    }

    // Before the first record whose key is less than or equal to n's key.
    // Millions of records a run go into short lists without an index, most
    // of them at the head: that walk is made here, in the caller, and the
    // index's path apart.
    [[gnu::always_inline]] static inline void InserisciPerChiave(rListaPiano& l, Nodo n)
    {
        if (l.m_differito) {
            l.m_inAttesa.push_back(n);
            return;
        }
        const double chiave = l[n].Chiave;
        // A short list with neither table made (a small job's free areas,
        // millions of insertions a run) is walked: one test for the common
        // case before the tests of the tables.
        if ((!l.m_blocchiPronti & !l.m_indiceAttivo & (l.m_conta < rListaPiano::SogliaIndice)) && !std::isnan(chiave)) {
            Nodo c = l.m_testa;
            while (c != NessunNodo && chiave < l[c].Chiave)
                c = l[c].Succ;
            CollegaCatena(l, n, c);
            return;
        }
        if (l.m_misureAttive && l.m_indiceRichiesto
            && (l.m_blocchiPronti || l.m_conta >= rListaPiano::SogliaIndice)) {
            InserisciConMisure(l, n, chiave);
            return;
        }
        if (l.m_indiceRichiesto
            && (l.m_indiceAttivo || l.m_conta >= rListaPiano::SogliaIndice || std::isnan(chiave))) {
            InserisciConIndice(l, n);
            return;
        }
        Nodo c = l.m_testa;
        while (c != NessunNodo && chiave < l[c].Chiave)
            c = l[c].Succ;
        Collega(l, n, c);
    }

    // The blocks of sizes stand for the key index: the first record whose
    // key is not above n's is found passing over whole blocks.
    [[gnu::noinline]] static void InserisciConMisure(rListaPiano& l, Nodo n, double chiave)
    {
        if (!l.m_blocchiPronti)
            l.CostruisciBlocchi();
        const auto [b, i] = l.PrimoChiaveAlPiu(chiave);
        const Nodo prima = b < 0 ? NessunNodo : l.m_blocchi[size_t(b)].nodo[i];
        CollegaCatena(l, n, prima);
        if (b < 0)
            l.InserisciMisure(n, NessunNodo);
        else
            l.InserisciInBlocco(n, b, i);
    }

    [[gnu::noinline]] static void InserisciConIndice(rListaPiano& l, Nodo n)
    {
        const double chiave = l[n].Chiave;
        if (l.m_indiceRichiesto && std::isnan(chiave))
            l.DisattivaIndice();
        if (l.m_indiceRichiesto && !l.m_indiceAttivo && l.m_conta >= rListaPiano::SogliaIndice)
            l.CostruisciIndice();
        if (l.m_indiceAttivo) {
            // In a run in descending order the first record whose key is
            // not above n's is the first record of the largest key not
            // above it; n becomes the first record of its key.
            const auto g = l.m_primoPerChiave.lower_bound(chiave);
            if (g != l.m_primoPerChiave.end()) {
                Collega(l, n, g->second);
                l[n].NelIndice = true;
                if (g->first == chiave)
                    g->second = n;
                else
                    l.m_primoPerChiave.emplace_hint(g, chiave, n);
                return;
            }
            // Every key of the run is above n's: the walk goes on after the
            // run, and n right after it makes the run longer.
            const Nodo dopo = l.m_fineIndice == NessunNodo ? l.m_testa : l[l.m_fineIndice].Succ;
            Nodo c = dopo;
            while (c != NessunNodo && chiave < l[c].Chiave)
                c = l[c].Succ;
            Collega(l, n, c);
            if (c == dopo) {
                l[n].NelIndice = true;
                l.m_fineIndice = n;
                l.m_primoPerChiave.emplace_hint(l.m_primoPerChiave.end(), chiave, n);
            }
            return;
        }
        Nodo c = l.m_testa;
        while (c != NessunNodo && chiave < l[c].Chiave)
            c = l[c].Succ;
        Collega(l, n, c);
    }

    // Takes a record of the ordered run out of the table (before its key
    // changes or it goes): the next record of its key, when in the run,
    // becomes the first of it.
    static void TogliDaIndice(rListaPiano& l, Nodo n)
    {
        rNodoPiano& r = l[n];
        const auto g = l.m_primoPerChiave.find(r.Chiave);
        if (g != l.m_primoPerChiave.end() && g->second == n) {
            if (n != l.m_fineIndice && r.Succ != NessunNodo && l[r.Succ].Chiave == r.Chiave)
                g->second = r.Succ;
            else
                l.m_primoPerChiave.erase(g);
        }
    }

    // Appends n at the end; the index stays on only when the list stays in
    // order.
    static void Accoda(rListaPiano& l, Nodo n)
    {
        l.CollegaInAttesa();
        if (l.m_indiceAttivo) {
            const double chiave = l[n].Chiave;
            if (std::isnan(chiave)) {
                l.DisattivaIndice();
            } else if (l.m_fineIndice == l.m_coda
                       && (l.m_coda == NessunNodo || chiave <= l[l.m_coda].Chiave)) {
                // The run is the whole list and stays in order with n.
                l.m_primoPerChiave.try_emplace(chiave, n); // the first of its key only when new
                l[n].NelIndice = true;
                l.m_fineIndice = n;
            }
            // Otherwise n joins the records after the run.
        }
        Collega(l, n, NessunNodo);
    }

    static void Elimina(rListaPiano& l, Nodo n)
    {
        if (!l.m_inAttesa.empty())
            l.CollegaInAttesa();
        rNodoPiano& r = l[n];
        if (l.m_indiceAttivo && r.NelIndice) {
            TogliDaIndice(l, n);
            if (n == l.m_fineIndice)
                l.m_fineIndice = r.Prec;
        }
        r.NelIndice = false;
        if (r.Gemello != NessunNodo && l.Contiene(r.Gemello) && l[r.Gemello].Gemello == n)
            l[r.Gemello].Gemello = NessunNodo;
        if (r.Prec == NessunNodo)
            l.m_testa = r.Succ;
        else
            l[r.Prec].Succ = r.Succ;
        if (l.m_blocchiPronti) {
            if (l.m_conta <= rListaPiano::SogliaIndice / 4)
                l.m_blocchiPronti = false; // short again: walked
            else
                l.TogliMisure(n);
        }
        if (r.Succ == NessunNodo)
            l.m_coda = r.Prec;
        else
            l[r.Succ].Prec = r.Prec;
        --l.m_conta;
        // A free slot is only told apart and chained; the record made in it
        // later is written whole.
        r.InUso = false;
        r.Prec = r.Gemello = NessunNodo;
        r.Succ = l.m_liberi;
        l.m_liberi = n;
    }

    static void Svuota(rListaPiano& l)
    {
        // Empty, the list is in order: the table is made again once it is long.
        l.m_indiceAttivo = false;
        l.m_primoPerChiave.clear();
        l.m_fineIndice = NessunNodo;
        l.m_inAttesa.clear();
        l.m_usati = 0; // the storage stays for the next records
        l.m_testa = l.m_coda = l.m_liberi = NessunNodo;
        l.m_conta = 0;
        l.m_blocchiPronti = false;
    }

    template <typename Condizione>
    static void EliminaSe(rListaPiano& l, Condizione elimina)
    {
        for (Nodo n = l.m_testa; n != NessunNodo;) {
            const Nodo succ = l[n].Succ;
            if (elimina(l[n]))
                Elimina(l, n);
            n = succ;
        }
    }

    // Names: the stored and compared key of a material code.
    static QString ChiaveNome(const QString& nome)
    {
        // A code already in capitals and short enough is its own key: no
        // copy for the lookups every rebuild of the lists makes.
        if (nome.size() <= LunghezzaMaxNome
            && std::all_of(nome.begin(), nome.end(), [](QChar c) { return MaiuscoloCarattere(c) == c; }))
            return nome;
        return Maiuscolo(nome).left(LunghezzaMaxNome);
    }

    static void AggiungiNome(rTabellaNomi& t, int64_t id, const QString& nome, bool inTesta)
    {
        if (inTesta) {
            t.m_nodi.push_front({id, nome});
            t.m_idPerNome.insert(nome, id);
            t.m_nomePerId.insert(id, nome);
        } else {
            t.m_nodi.push_back({id, nome});
            if (!t.m_idPerNome.contains(nome))
                t.m_idPerNome.insert(nome, id);
            if (!t.m_nomePerId.contains(id))
                t.m_nomePerId.insert(id, nome);
        }
    }

    static int64_t Cerca(const rTabellaNomi& t, const QString& chiave) { return t.m_idPerNome.value(chiave, 0); }

    static int64_t IdDaNome(rTabellaNomi& t, const QString& nome)
    {
        if (t.m_ultimoId != 0 && nome == t.m_ultimoNome)
            return t.m_ultimoId;
        const QString chiave = ChiaveNome(nome);
        int64_t id = Cerca(t, chiave);
        if (id == 0) {
            id = t.Conta() + 1;
            AggiungiNome(t, id, chiave, true);
        }
        t.m_ultimoNome = nome;
        t.m_ultimoId = id;
        return id;
    }
    static QString Nome(const rTabellaNomi& t, int64_t id) { return t.m_nomePerId.value(id); }

    static void SvuotaNomi(rTabellaNomi& t)
    {
        t.m_nodi.clear();
        t.m_idPerNome.clear();
        t.m_nomePerId.clear();
        t.m_ultimoNome.clear();
        t.m_ultimoId = 0;
    }
};

void rListaPiano::AttivaIndice()
{
    m_indiceRichiesto = true;
    m_indiceAttivo = false;
    m_primoPerChiave.clear();
    // Keys written into records directly while the index was off reach
    // the blocks, which stand for the table from now on.
    if (m_blocchiPronti)
        CostruisciBlocchi();
    if (m_conta >= SogliaIndice)
        CostruisciIndice();
}

void rListaPiano::CostruisciIndice()
{
    // The blocks of sizes stand for the table while they are on.
    if (m_misureAttive)
        return;
    m_primoPerChiave.clear();
    m_fineIndice = NessunNodo;
    // The run from the head as long as the keys descend; the records after
    // it are told apart from it.
    bool ordinata = true;
    double precedente = 0;
    for (Nodo n = m_testa; n != NessunNodo; n = m_nodi[size_t(n)].Succ) {
        rNodoPiano& r = m_nodi[size_t(n)];
        ordinata = ordinata && !std::isnan(r.Chiave) && (n == m_testa || r.Chiave <= precedente);
        r.NelIndice = ordinata;
        if (ordinata) {
            m_primoPerChiave.try_emplace(r.Chiave, n);
            m_fineIndice = n;
        }
        precedente = r.Chiave;
    }
    m_indiceAttivo = true;
}

void rListaPiano::AccorciaIndice(Nodo fine)
{
    for (Nodo n = m_fineIndice; n != fine; n = m_nodi[size_t(n)].Prec) {
        rNodoPiano& r = m_nodi[size_t(n)];
        const auto g = m_primoPerChiave.find(r.Chiave);
        if (g != m_primoPerChiave.end() && g->second == n)
            m_primoPerChiave.erase(g);
        r.NelIndice = false;
    }
    m_fineIndice = fine;
}

void rListaPiano::AttivaMisure()
{
    // The key index's table is not kept while the blocks stand for it.
    m_indiceAttivo = false;
    m_primoPerChiave.clear();
    m_fineIndice = NessunNodo;
    m_misureAttive = true;
    m_blocchiPronti = false;
    if (m_conta >= SogliaIndice)
        CostruisciBlocchi();
}

void rListaPiano::CostruisciBlocchi()
{
    m_blocchiPronti = true;
    SvuotaBlocchi();
    m_bloccoDi.resize(m_nodi.size());
    // Records kept aside are not linked yet: linked later, they enter the
    // blocks then. Blocks three quarters full leave room for insertions.
    int32_t b = -1;
    for (Nodo n = m_testa; n != NessunNodo; n = m_nodi[size_t(n)].Succ) {
        if (b < 0 || m_blocchi[size_t(b)].conta == PostiBlocco * 3 / 4)
            b = NuovoBlocco(b);
        InserisciInBlocco(n, b, m_blocchi[size_t(b)].conta);
    }
}

void rListaPiano::SvuotaBlocchi()
{
    m_blocchi.clear();
    m_ordineBlocchi.clear();
    m_minimiBlocchi.clear();
    m_blocchiLiberi.clear();
    m_chiaviNaN = 0;
}

// An empty block after block `dopo` (-1: at the front).
int32_t rListaPiano::NuovoBlocco(int32_t dopo)
{
    int32_t b;
    if (!m_blocchiLiberi.empty()) {
        b = m_blocchiLiberi.back();
        m_blocchiLiberi.pop_back();
    } else {
        b = static_cast<int32_t>(m_blocchi.size());
        m_blocchi.emplace_back();
    }
    const size_t posto = dopo < 0 ? 0 : size_t(m_blocchi[size_t(dopo)].posto) + 1;
    m_ordineBlocchi.insert(m_ordineBlocchi.begin() + std::ptrdiff_t(posto), b);
    m_minimiBlocchi.insert(m_minimiBlocchi.begin() + std::ptrdiff_t(posto), std::numeric_limits<double>::infinity());
    for (size_t p = posto; p < m_ordineBlocchi.size(); ++p)
        m_blocchi[size_t(m_ordineBlocchi[p])].posto = int32_t(p);
    m_blocchi[size_t(b)].conta = 0;
    return b;
}

void rListaPiano::TogliBlocco(int32_t b)
{
    const size_t posto = size_t(m_blocchi[size_t(b)].posto);
    m_ordineBlocchi.erase(m_ordineBlocchi.begin() + std::ptrdiff_t(posto));
    m_minimiBlocchi.erase(m_minimiBlocchi.begin() + std::ptrdiff_t(posto));
    for (size_t p = posto; p < m_ordineBlocchi.size(); ++p)
        m_blocchi[size_t(m_ordineBlocchi[p])].posto = int32_t(p);
    m_blocchiLiberi.push_back(b);
}

void rListaPiano::MinimoBlocco(int32_t b)
{
    const rBlocco& k = m_blocchi[size_t(b)];
    double m = std::numeric_limits<double>::infinity();
    for (int i = 0; i < k.conta; ++i)
        m = k.chiave[i] < m ? k.chiave[i] : m;
    m_minimiBlocchi[size_t(k.posto)] = m;
}

void rListaPiano::InserisciInBlocco(Nodo n, int32_t b, int i)
{
    if (m_blocchi[size_t(b)].conta == PostiBlocco) {
        // Full: the second half goes to a new block after it.
        const int32_t nuovo = NuovoBlocco(b);
        rBlocco& k = m_blocchi[size_t(b)];
        rBlocco& d = m_blocchi[size_t(nuovo)];
        constexpr int meta = PostiBlocco / 2;
        std::copy(k.chiave + meta, k.chiave + PostiBlocco, d.chiave);
        std::copy(k.larg + meta, k.larg + PostiBlocco, d.larg);
        std::copy(k.altz + meta, k.altz + PostiBlocco, d.altz);
        std::copy(k.nodo + meta, k.nodo + PostiBlocco, d.nodo);
        k.conta = meta;
        d.conta = PostiBlocco - meta;
        for (int j = 0; j < d.conta; ++j)
            m_bloccoDi[size_t(d.nodo[j])] = nuovo;
        MinimoBlocco(b);
        MinimoBlocco(nuovo);
        if (i > meta) {
            b = nuovo;
            i -= meta;
        }
    }
    rBlocco& k = m_blocchi[size_t(b)];
    const rNodoPiano& r = m_nodi[size_t(n)];
    std::copy_backward(k.chiave + i, k.chiave + k.conta, k.chiave + k.conta + 1);
    std::copy_backward(k.larg + i, k.larg + k.conta, k.larg + k.conta + 1);
    std::copy_backward(k.altz + i, k.altz + k.conta, k.altz + k.conta + 1);
    std::copy_backward(k.nodo + i, k.nodo + k.conta, k.nodo + k.conta + 1);
    k.chiave[i] = r.Chiave;
    k.larg[i] = Misura32(r.Larg);
    k.altz[i] = Misura32(r.Altz);
    k.nodo[i] = n;
    ++k.conta;
    double& minimo = m_minimiBlocchi[size_t(k.posto)];
    if (r.Chiave < minimo)
        minimo = r.Chiave;
    m_chiaviNaN += std::isnan(r.Chiave);
    m_bloccoDi[size_t(n)] = b;
}

void rListaPiano::InserisciMisure(Nodo n, Nodo prima)
{
    if (prima == NessunNodo) {
        int32_t b = m_ordineBlocchi.empty() ? -1 : m_ordineBlocchi.back();
        if (b < 0 || m_blocchi[size_t(b)].conta == PostiBlocco)
            b = NuovoBlocco(b);
        InserisciInBlocco(n, b, m_blocchi[size_t(b)].conta);
        return;
    }
    int32_t b = m_bloccoDi[size_t(prima)];
    int i = PostoInBlocco(b, prima);
    // At the front of a block: at the end of the one before, when it has room.
    const int32_t posto = m_blocchi[size_t(b)].posto;
    const int32_t p = posto > 0 ? m_ordineBlocchi[size_t(posto - 1)] : -1;
    if (i == 0 && p >= 0 && m_blocchi[size_t(p)].conta < PostiBlocco) {
        b = p;
        i = m_blocchi[size_t(p)].conta;
    }
    InserisciInBlocco(n, b, i);
}

void rListaPiano::TogliMisure(Nodo n)
{
    const int32_t b = m_bloccoDi[size_t(n)];
    rBlocco& k = m_blocchi[size_t(b)];
    const int i = PostoInBlocco(b, n);
    const double chiave = k.chiave[i];
    m_chiaviNaN -= std::isnan(chiave);
    std::copy(k.chiave + i + 1, k.chiave + k.conta, k.chiave + i);
    std::copy(k.larg + i + 1, k.larg + k.conta, k.larg + i);
    std::copy(k.altz + i + 1, k.altz + k.conta, k.altz + i);
    std::copy(k.nodo + i + 1, k.nodo + k.conta, k.nodo + i);
    --k.conta;
    if (k.conta == 0) {
        TogliBlocco(b);
        return;
    }
    // A block a quarter full takes in the next one when both fit in half.
    const size_t dopo = size_t(k.posto) + 1;
    const int32_t s = dopo < m_ordineBlocchi.size() ? m_ordineBlocchi[dopo] : -1;
    if (k.conta <= PostiBlocco / 4 && s >= 0 && k.conta + m_blocchi[size_t(s)].conta <= PostiBlocco / 2) {
        rBlocco& d = m_blocchi[size_t(s)];
        std::copy(d.chiave, d.chiave + d.conta, k.chiave + k.conta);
        std::copy(d.larg, d.larg + d.conta, k.larg + k.conta);
        std::copy(d.altz, d.altz + d.conta, k.altz + k.conta);
        std::copy(d.nodo, d.nodo + d.conta, k.nodo + k.conta);
        for (int j = 0; j < d.conta; ++j)
            m_bloccoDi[size_t(d.nodo[j])] = b;
        k.conta += d.conta;
        double& minimo = m_minimiBlocchi[size_t(k.posto)];
        if (m_minimiBlocchi[dopo] < minimo)
            minimo = m_minimiBlocchi[dopo];
        TogliBlocco(s);
    }
    if (chiave <= m_minimiBlocchi[size_t(k.posto)])
        MinimoBlocco(b);
}

void rListaPiano::CambiaChiaveMisure(Nodo n, double vecchia, double nuova)
{
    const int32_t b = m_bloccoDi[size_t(n)];
    rBlocco& k = m_blocchi[size_t(b)];
    k.chiave[PostoInBlocco(b, n)] = nuova;
    m_chiaviNaN += int64_t(std::isnan(nuova)) - int64_t(std::isnan(vecchia));
    double& minimo = m_minimiBlocchi[size_t(k.posto)];
    if (nuova < minimo)
        minimo = nuova;
    else if (vecchia <= minimo)
        MinimoBlocco(b);
}

std::pair<int32_t, int> rListaPiano::PrimoChiaveAlPiu(double chiave) const
{
    // The walk stops at once on a key that is not a number; a block holding
    // one is never passed over.
    if (std::isnan(chiave))
        return {m_ordineBlocchi.empty() ? -1 : m_ordineBlocchi.front(), 0};
    if (m_chiaviNaN != 0) {
        for (const int32_t b : m_ordineBlocchi) {
            const rBlocco& k = m_blocchi[size_t(b)];
            for (int i = 0; i < k.conta; ++i)
                if (!(chiave < k.chiave[i]))
                    return {b, i};
        }
        return {-1, 0};
    }
    // The first block with a key not above it, from the smallest keys
    // side by side.
    const size_t blocchi = m_minimiBlocchi.size();
    size_t p = 0;
    while (p < blocchi && chiave < m_minimiBlocchi[p])
        ++p;
    if (p < blocchi) {
        const int32_t b = m_ordineBlocchi[p];
        const rBlocco& k = m_blocchi[size_t(b)];
        // Eight keys at a time, with no branch for the many above the key;
        // the place of the first one not above it from one bit a key (those
        // past the block's end, which hold no key, left out).
#if defined(__SSE2__)
        const __m128d c = _mm_set1_pd(chiave);
        for (int g = 0; g < k.conta; g += 8) {
            const __m128d m0 = _mm_cmple_pd(_mm_loadu_pd(k.chiave + g), c);
            const __m128d m1 = _mm_cmple_pd(_mm_loadu_pd(k.chiave + g + 2), c);
            const __m128d m2 = _mm_cmple_pd(_mm_loadu_pd(k.chiave + g + 4), c);
            const __m128d m3 = _mm_cmple_pd(_mm_loadu_pd(k.chiave + g + 6), c);
            if (_mm_movemask_pd(_mm_or_pd(_mm_or_pd(m0, m1), _mm_or_pd(m2, m3))) == 0)
                continue;
            unsigned bit = unsigned(_mm_movemask_pd(m0)) | unsigned(_mm_movemask_pd(m1)) << 2
                | unsigned(_mm_movemask_pd(m2)) << 4 | unsigned(_mm_movemask_pd(m3)) << 6;
            if (k.conta - g < 8)
                bit &= (1u << (k.conta - g)) - 1;
            if (bit != 0)
                return {b, g + std::countr_zero(bit)};
        }
#else
        using v2 = double __attribute__((vector_size(16)));
        using v2i = int64_t __attribute__((vector_size(16)));
        const v2 c = {chiave, chiave};
        for (int g = 0; g < k.conta; g += 8) {
            v2 k0, k1, k2, k3;
            std::memcpy(&k0, k.chiave + g, sizeof k0);
            std::memcpy(&k1, k.chiave + g + 2, sizeof k1);
            std::memcpy(&k2, k.chiave + g + 4, sizeof k2);
            std::memcpy(&k3, k.chiave + g + 6, sizeof k3);
            const v2i m = (k0 <= c) | (k1 <= c) | (k2 <= c) | (k3 <= c);
            if ((m[0] | m[1]) == 0)
                continue;
            const int fine = g + 8 < k.conta ? g + 8 : k.conta;
            for (int i = g; i < fine; ++i)
                if (k.chiave[i] <= chiave)
                    return {b, i};
        }
#endif
    }
    return {-1, 0};
}

bool rListaPiano::MisureCoerenti() const
{
    if (!m_blocchiPronti)
        return true;
    Nodo n = m_testa;
    int64_t nan = 0;
    if (m_minimiBlocchi.size() != m_ordineBlocchi.size())
        return false;
    for (size_t p = 0; p < m_ordineBlocchi.size(); ++p) {
        const int32_t b = m_ordineBlocchi[p];
        const rBlocco& k = m_blocchi[size_t(b)];
        if (size_t(k.posto) != p || k.conta <= 0 || k.conta > PostiBlocco)
            return false;
        double minimo = std::numeric_limits<double>::infinity();
        for (int i = 0; i < k.conta; ++i, n = m_nodi[size_t(n)].Succ) {
            if (n == NessunNodo || k.nodo[i] != n || m_bloccoDi[size_t(n)] != b)
                return false;
            const rNodoPiano& r = m_nodi[size_t(n)];
            if (std::memcmp(&k.chiave[i], &r.Chiave, sizeof(double)) != 0 || k.larg[i] != Misura32(r.Larg)
                || k.altz[i] != Misura32(r.Altz))
                return false;
            nan += std::isnan(r.Chiave);
            minimo = r.Chiave < minimo ? r.Chiave : minimo;
        }
        if (!(minimo == m_minimiBlocchi[p]))
            return false;
    }
    return n == NessunNodo && nan == m_chiaviNaN;
}

void rListaPiano::DisattivaIndice()
{
    m_indiceRichiesto = false;
    m_indiceAttivo = false;
    m_primoPerChiave.clear();
    m_fineIndice = NessunNodo;
}

void rListaPiano::FineDifferito()
{
    CollegaInAttesa();
    m_differito = false;
}

namespace {

// Largest first. A few hundred drawn keys every rebuild: a radix sort a byte
// at a time (stable, so each pass keeps the order of the less significant
// bytes) makes no guess a branch can miss, where a comparison sort of random
// keys misses every other one. Bytes every value has alike are passed over.
void OrdinaDecrescente(std::vector<uint64_t>& v, std::vector<uint64_t>& appoggio)
{
    if (v.size() < 64) {
        std::sort(v.begin(), v.end(), std::greater<uint64_t>());
        return;
    }
    appoggio.resize(v.size());
    uint64_t uno = 0, zero = ~uint64_t(0); // bits set in some value, bits clear in some value
    for (const uint64_t x : v) {
        uno |= x;
        zero &= x;
    }
    const uint64_t variabili = uno & ~zero;
    for (int spost = 0; spost < 64; spost += 8) {
        if (((variabili >> spost) & 0xff) == 0)
            continue;
        size_t conta[256] = {};
        for (const uint64_t x : v)
            ++conta[(x >> spost) & 0xff];
        size_t pos = 0;
        for (int d = 255; d >= 0; --d) {
            const size_t c = conta[d];
            conta[d] = pos;
            pos += c;
        }
        for (const uint64_t x : v)
            appoggio[conta[(x >> spost) & 0xff]++] = x;
        v.swap(appoggio);
    }
}

} // namespace

void rListaPiano::CollegaInAttesa()
{
    if (m_inAttesa.empty())
        return;
    std::vector<Nodo> attesa;
    attesa.swap(m_inAttesa);
    const bool differito = m_differito;
    m_differito = false;
    // The list as it stands must be in descending key order (ties in any
    // order) and no key a NaN: then one insertion after another ends as a
    // merge of the list with the new records, largest key first and, among
    // equal keys, newest first and before the records already there. A few
    // records (the rows of a small order) cost less to insert one by one
    // than to sort.
    constexpr size_t pochi = 8;
    bool fusione = attesa.size() > pochi && !m_indiceAttivo;
    for (Nodo c = m_testa; c != NessunNodo && fusione; c = m_nodi[size_t(c)].Succ) {
        const double k = m_nodi[size_t(c)].Chiave;
        const Nodo s = m_nodi[size_t(c)].Succ;
        fusione = !std::isnan(k) && (s == NessunNodo || m_nodi[size_t(s)].Chiave <= k);
    }
    for (size_t i = 0; i < attesa.size() && fusione; ++i)
        fusione = !std::isnan(m_nodi[size_t(attesa[i])].Chiave);
    if (!fusione) {
        // The insertions one by one, in the order the records were made.
        for (const Nodo n : attesa)
            AccessoPiano::InserisciPerChiave(*this, n);
    } else {
        // Largest key first, among equal keys the newest first: a strict
        // order, so an order in which each record comes before the next is
        // the one a sort would give.
        const auto chiave = [&](uint32_t i) { return m_nodi[size_t(attesa[i])].Chiave; };
        const auto prima = [&](uint32_t a, uint32_t b) {
            const double ka = chiave(a), kb = chiave(b);
            return ka != kb ? ka > kb : a > b;
        };
        std::vector<uint32_t>& ordine = m_ordineAttesa;
        bool stesso = ordine.size() == attesa.size();
        for (size_t i = 1; i < ordine.size() && stesso; ++i)
            stesso = prima(ordine[i - 1], ordine[i]);
        if (!stesso) {
            ordine.resize(attesa.size());
            // Whole-number keys (areas, drawn keys) small enough to leave
            // room for the creation index below them make, with it, one
            // integer each, and the integers sort in the same order.
            const int bitIndice = std::max(1, int(std::bit_width(attesa.size())));
            const double limiteChiave = std::ldexp(1.0, 63 - bitIndice);
            std::vector<uint64_t>& composte = m_chiaviAttesa;
            composte.resize(attesa.size());
            bool intere = bitIndice <= 32;
            for (uint32_t i = 0; i < composte.size() && intere; ++i) {
                const double k = chiave(i);
                intere = k >= 0 && k < limiteChiave && k == std::floor(k);
                composte[i] = (uint64_t(k) << bitIndice) | i;
            }
            if (intere) {
                OrdinaDecrescente(composte, m_appoggioAttesa);
                for (size_t j = 0; j < composte.size(); ++j)
                    ordine[j] = uint32_t(composte[j] & ((uint64_t(1) << bitIndice) - 1));
            } else {
                for (uint32_t i = 0; i < ordine.size(); ++i)
                    ordine[i] = i;
                std::sort(ordine.begin(), ordine.end(), prima);
            }
        }
        // Each new record before the first record of the list whose key is
        // not above its own.
        Nodo c = m_testa;
        for (const uint32_t i : ordine) {
            const double k = chiave(i);
            while (c != NessunNodo && k < m_nodi[size_t(c)].Chiave)
                c = m_nodi[size_t(c)].Succ;
            AccessoPiano::Collega(*this, attesa[i], c);
        }
    }
    // The storage of the waiting records serves the next builder.
    attesa.clear();
    m_inAttesa.swap(attesa);
    m_differito = differito;
}

void rListaPiano::CambiaChiave(Nodo n, double chiave)
{
    CollegaInAttesa();
    rNodoPiano& r = m_nodi[size_t(n)];
    if (m_blocchiPronti)
        CambiaChiaveMisure(n, r.Chiave, chiave);
    if (!m_indiceAttivo || !r.NelIndice) {
        r.Chiave = chiave; // the records after the run are in no order
        return;
    }
    if (std::isnan(chiave)) {
        // Made again at the next insertion, up to the record before this one.
        m_indiceAttivo = false;
        m_primoPerChiave.clear();
        m_fineIndice = NessunNodo;
        r.Chiave = chiave;
        return;
    }
    const Nodo prec = r.Prec; // in the run, as n is
    if (prec != NessunNodo && m_nodi[size_t(prec)].Chiave < chiave) {
        // Above the record before it: the run ends before n.
        AccorciaIndice(prec);
        r.Chiave = chiave;
        return;
    }
    AccessoPiano::TogliDaIndice(*this, n);
    r.Chiave = chiave;
    // Below the record after it (a given-up record, key -1): the run ends at n.
    if (n != m_fineIndice && r.Succ != NessunNodo && chiave < m_nodi[size_t(r.Succ)].Chiave)
        AccorciaIndice(n);
    if (prec == NessunNodo || m_nodi[size_t(prec)].Chiave != chiave)
        m_primoPerChiave.insert_or_assign(chiave, n);
}

Nodo rListaPiano::InizioChiaveAlPiu(double chiave) const
{
    if (m_blocchiPronti && m_indiceRichiesto && m_inAttesa.empty()) {
        const auto [b, i] = PrimoChiaveAlPiu(chiave);
        return b < 0 ? NessunNodo : m_blocchi[size_t(b)].nodo[i];
    }
    if (!TabellaChiaviInUso())
        return m_testa;
    const auto g = m_primoPerChiave.lower_bound(chiave);
    if (g != m_primoPerChiave.end())
        return g->second;
    return m_fineIndice == NessunNodo ? m_testa : m_nodi[size_t(m_fineIndice)].Succ;
}

rListaPiano& rListePiano::Lista(int i)
{
    static constexpr std::array<rListaPiano rListePiano::*, NumeroListe> liste = {
        &rListePiano::ListaDaProdurre, &rListePiano::ListaRimanenti, &rListePiano::ListaDisponibili,
        &rListePiano::ListaProdotti,   &rListePiano::ListaUtilizzati, &rListePiano::ListaSfridi,
        &rListePiano::ListaTagli,
    };
    return this->*liste.at(static_cast<size_t>(i - 1));
}

const rListaPiano& rListePiano::Lista(int i) const
{
    return const_cast<rListePiano*>(this)->Lista(i);
}

// ---- Records ----

namespace {

// ChiaveNodo, compiled into the creation of records.
[[gnu::always_inline]] inline double Chiave(int64_t tipoChiave, int64_t larg, int64_t altz)
{
    constexpr int64_t intervalloCasuale = 100000000;
    if (tipoChiave == ChiavePezzi) {
        if (FlagCasualiRun.OrdineCasualePezzi || Parametri.OrdinamentoCasualePezzi)
            return static_cast<double>(CasualeRun.Intero(intervalloCasuale));
        return static_cast<double>(larg) * static_cast<double>(altz);
    }
    if (tipoChiave == ChiavePannelli) {
        if (Parametri.UtilizzoCasualePannelli)
            return static_cast<double>(CasualeRun.Intero(intervalloCasuale));
        return ChiaveCompattezza(larg, altz);
    }
    return static_cast<double>(tipoChiave);
}

} // namespace

double ChiaveNodo(int64_t tipoChiave, int64_t larg, int64_t altz)
{
    return Chiave(tipoChiave, larg, altz);
}

namespace {

// The values a new record takes from its creator (net sizes from the kerf),
// links and flags blank: written into the slot the record takes.
struct ValoriNuovo {
    int64_t larg, altz, idRiga, quantita, piano, x, y, idMat, coppiaA, coppiaB, codice;
    double chiave;
    // Every field of the record (the slot may hold an old one).
    [[gnu::always_inline]] void Scrivi(rNodoPiano& r) const
    {
        const int64_t kerf = Spessore();
        r.idMat = idMat;
        r.Larg = larg;
        r.Altz = altz;
        r.idRiga = idRiga;
        r.X = x;
        r.Y = y;
        r.Piano = piano;
        r.Quantita = quantita;
        r.Chiave = chiave;
        r.Succ = r.Prec = NessunNodo;
        r.RuoloGemello = SenzaGemello;
        r.Gemello = NessunNodo;
        r.InUso = true;
        r.NelIndice = r.MarcaLavoro = false;
        r.LargNetta = larg - kerf;
        r.AltzNetta = altz - kerf;
        r.CoppiaA = coppiaA;
        r.CoppiaB = coppiaB;
        r.Codice = codice;
        r.Lavoro1 = r.Lavoro2 = 0;
    }
};

// Cut lines waiting for a number (negative code) go at the end; every other
// record by its key.
[[gnu::always_inline]] inline void Inserisci(rListaPiano& lista, Nodo n, int64_t tipoChiave)
{
    if (tipoChiave == ChiaveTaglio && lista[n].Codice < 0)
        AccessoPiano::Accoda(lista, n);
    else
        AccessoPiano::InserisciPerChiave(lista, n);
}

// A cut line given twice the kerf across its cut moves back by one kerf, so
// its net extent is exactly the band the blade removes.
void AggiustaTaglio(rNodoPiano& r, DirezioneTaglio direzione)
{
    const int64_t kerf = Spessore();
    if (direzione == DirezioneTaglio::DaMisure) {
        if (r.LargNetta <= kerf)
            direzione = DirezioneTaglio::Verticale;
        else if (r.AltzNetta <= kerf)
            direzione = DirezioneTaglio::Orizzontale;
    }
    // Without a branch (a product, which the compiler keeps as one): the
    // cuts of a placement turn one way and the other in no order a guess
    // could follow.
    r.X -= kerf * static_cast<int64_t>(direzione == DirezioneTaglio::Verticale);
    r.Y -= kerf * static_cast<int64_t>(direzione == DirezioneTaglio::Orizzontale);
}

// Key kinds 0 and -1 (a cut line numbered later, with a negative code, is
// appended instead): the key is the kind itself.
bool ChiaveFissa(int64_t tipoChiave, int64_t codice)
{
    return tipoChiave == ChiaveZero || (tipoChiave == ChiaveTaglio && codice >= 0);
}

// A record of a fixed key kind (ChiaveFissa). The pieces and cut lines of a
// placement, a dozen a strip, take this path, mostly to the head, apart from
// the walks of the keyed lists.
// A new record of these values in a slot of the list, not linked yet.
[[gnu::always_inline]] inline Nodo Nuovo(rListaPiano& lista, const ValoriNuovo& valori)
{
    const Nodo n = AccessoPiano::PrendiSlot(lista);
    valori.Scrivi(lista[n]);
    return n;
}

[[gnu::always_inline]] inline Nodo CreaConChiaveFissa(rListaPiano& lista, int64_t tipoChiave, int64_t larg,
                                                     int64_t altz, int64_t idRiga, int64_t quantita, int64_t piano,
                                                     int64_t x, int64_t y, int64_t idMat, int64_t coppiaA,
                                                     int64_t coppiaB, int64_t codice, DirezioneTaglio direzione)
{
    const double chiave = static_cast<double>(tipoChiave);
    const Nodo n = Nuovo(
        lista, ValoriNuovo{larg, altz, idRiga, quantita, piano, x, y, idMat, coppiaA, coppiaB, codice, chiave});
    if (tipoChiave == ChiaveTaglio)
        AggiustaTaglio(lista[n], direzione);
    if (AccessoPiano::InTesta(lista, chiave))
        AccessoPiano::CollegaInTesta(lista, n);
    else
        AccessoPiano::InserisciPerChiave(lista, n);
    return n;
}

} // namespace

Nodo CreaNodo(rListaPiano& lista, int64_t tipoChiave, int64_t larg, int64_t altz,
              int64_t idRiga, int64_t quantita, int64_t piano, int64_t x, int64_t y,
              int64_t idMat, int64_t coppiaA, int64_t coppiaB, int64_t codice,
              DirezioneTaglio direzione)
{
    if (ChiaveFissa(tipoChiave, codice))
        return CreaConChiaveFissa(lista, tipoChiave, larg, altz, idRiga, quantita, piano, x, y, idMat, coppiaA,
                                  coppiaB, codice, direzione);
    const double chiave = Chiave(tipoChiave, larg, altz);
    const Nodo n = Nuovo(
        lista, ValoriNuovo{larg, altz, idRiga, quantita, piano, x, y, idMat, coppiaA, coppiaB, codice, chiave});
    Inserisci(lista, n, tipoChiave);
    return n;
}

Nodo CreaAreaLibera(rListaPiano& lista, const rNodoPiano& origine, int64_t x, int64_t y, int64_t larg, int64_t altz)
{
    // The values first: `origine` may live in `lista`, whose storage may move.
    const ValoriNuovo v{larg, altz, origine.idRiga, 1, origine.Piano, x, y, origine.idMat, origine.CoppiaA,
                        origine.CoppiaB, 0, Chiave(ChiavePannelli, larg, altz)};
    const Nodo n = Nuovo(lista, v);
    AccessoPiano::InserisciPerChiave(lista, n);
    return n;
}

void CreaNodiInFila(rListaPiano& lista, int64_t tipoChiave, int64_t quanti, int64_t larg, int64_t altz,
                    int64_t idRiga, int64_t quantita, int64_t piano, int64_t x, int64_t y, int64_t passoX,
                    int64_t passoY, int64_t idMat, int64_t coppiaA, int64_t coppiaB, int64_t codice,
                    DirezioneTaglio direzione)
{
    if (!ChiaveFissa(tipoChiave, codice)) {
        for (int64_t i = 0; i < quanti; ++i)
            CreaNodo(lista, tipoChiave, larg, altz, idRiga, quantita, piano, x + i * passoX, y + i * passoY, idMat,
                     coppiaA, coppiaB, codice, direzione);
        return;
    }
    for (int64_t i = 0; i < quanti; ++i)
        CreaConChiaveFissa(lista, tipoChiave, larg, altz, idRiga, quantita, piano, x + i * passoX, y + i * passoY,
                           idMat, coppiaA, coppiaB, codice, direzione);
}

void rElencoFileRinviate::Cresci()
{
    m_righe.resize(m_righe.size() < 64 ? 64 : 2 * m_righe.size());
}

void rElencoFileRinviate::CresciStrisce()
{
    m_strisce.resize(m_strisce.size() < 64 ? 64 : 2 * m_strisce.size());
}

namespace {
// The records of one row kept aside.
void CreaFila(rListePiano& liste, const rFilaRinviata& f)
{
    CreaNodiInFila(liste.Lista(f.lista), f.tipoChiave, f.quanti, f.larg, f.altz, f.idRiga, f.quantita, f.piano, f.x,
                   f.y, f.passoX, f.passoY, f.idMat, f.coppiaA, f.coppiaB, f.codice, f.direzione);
}
} // namespace

void CreaFileRinviate(rListePiano& liste)
{
    liste.FileRinviate.PerOgniFila([&liste](const rFilaRinviata& f) { CreaFila(liste, f); });
    liste.FileRinviate.clear();
}

void CreaStriscia(rListePiano& liste, const rStrisciaRinviata& striscia)
{
    striscia.Righe([&liste](const rFilaRinviata& f) { CreaFila(liste, f); });
}

Nodo CopiaNodo(rListaPiano& lista, const rNodoPiano& nodo, int64_t tipoChiave)
{
    // The values first: `nodo` may live in `lista`, whose storage may move.
    const ValoriNuovo v{nodo.Larg,  nodo.Altz,    nodo.idRiga,  nodo.Quantita,
                        nodo.Piano, nodo.X,       nodo.Y,       nodo.idMat,
                        nodo.CoppiaA, nodo.CoppiaB, nodo.Codice, Chiave(tipoChiave, nodo.Larg, nodo.Altz)};
    const Nodo n = Nuovo(lista, v);
    // A key of a fixed kind not below the head's (a plan's used stock item)
    // goes at the head, where the walk would stop at once.
    if (ChiaveFissa(tipoChiave, v.codice) && AccessoPiano::InTesta(lista, v.chiave))
        AccessoPiano::CollegaInTesta(lista, n);
    else
        Inserisci(lista, n, tipoChiave);
    return n;
}

Nodo AccodaNodo(rListaPiano& lista, const rNodoPiano& nodo)
{
    const rNodoPiano v = nodo;
    const Nodo n = AccessoPiano::PrendiSlot(lista);
    rNodoPiano& r = lista[n];
    r = v;
    r.Succ = r.Prec = r.Gemello = NessunNodo;
    r.InUso = true;
    r.NelIndice = false;
    AccessoPiano::Accoda(lista, n);
    return n;
}

void CollegaGemelli(rListaPiano& lista, Nodo primo, Nodo ruotato)
{
    if (!lista.Contiene(primo) || !lista.Contiene(ruotato) || primo == ruotato)
        return;
    lista[primo].RuoloGemello = PrimoGemello;
    lista[primo].Gemello = ruotato;
    lista[ruotato].RuoloGemello = GemelloRuotato;
    lista[ruotato].Gemello = primo;
}

// ---- Deletion and purges ----

bool EliminaDaListaPezzi(rListaPiano& lista, Nodo& nodo)
{
    if (!lista.Contiene(nodo))
        return false;
    AccessoPiano::Elimina(lista, nodo);
    nodo = NessunNodo;
    return true;
}

void EliminaNodiVuoti(rListaPiano& lista, bool guardia)
{
    if (guardia && Spessore() <= 0)
        return;
    AccessoPiano::EliminaSe(lista, [](const rNodoPiano& r) { return r.LargNetta <= 0 || r.AltzNetta <= 0; });
}

void EliminaNodiNulli(rListaPiano& lista)
{
    AccessoPiano::EliminaSe(lista, NodoNullo);
}

void EliminaGemelliRuotati(rListaPiano& lista)
{
    AccessoPiano::EliminaSe(lista, [](const rNodoPiano& r) { return r.RuoloGemello == GemelloRuotato; });
}

void EliminaNodiSottili(rListaPiano& lista)
{
    const int64_t kerf = Spessore();
    AccessoPiano::EliminaSe(lista, [kerf](const rNodoPiano& r) {
        return r.Quantita <= 0 || (r.LargNetta <= kerf && r.AltzNetta <= kerf);
    });
}

void LiberaLista(rListaPiano& lista)
{
    AccessoPiano::Svuota(lista);
}

void LiberaListePiano(rListePiano& liste, bool tutto)
{
    liste.FileRinviate.clear();
    LiberaLista(liste.ListaRimanenti);
    LiberaLista(liste.ListaDaProdurre);
    LiberaLista(liste.ListaUtilizzati);
    LiberaLista(liste.ListaProdotti);
    LiberaLista(liste.ListaSfridi);
    LiberaLista(liste.ListaTagli);
    if (tutto) {
        LiberaLista(liste.ListaDisponibili);
        LiberaNomi(liste.TabellaNomi);
        liste.ListaDescrPannelli.clear();
        liste.ListaDescrPezzi.clear();
    }
}

void LiberaListePiano(bool tutto)
{
    LiberaListePiano(ListePiano, tutto);
}

int64_t DoppioSpessore()
{
    return 2 * Spessore();
}

// ---- Mirroring ----

void ScambiaSuGiuListaH(rListaPiano& lista, const rNodoPiano& utilizzato, bool verticale)
{
    const int64_t piano = utilizzato.Piano;
    const int64_t largNetta = utilizzato.LargNetta;
    const int64_t altzNetta = utilizzato.AltzNetta;
    for (rNodoPiano& r : lista) {
        if (r.Piano != piano)
            continue;
        if (verticale)
            r.Y = altzNetta - r.AltzNetta - r.Y;
        else
            r.X = largNetta - r.LargNetta - r.X;
    }
}

void ScambiaSuGiuLista(rListaPiano& lista, const rListaPiano& utilizzati, int64_t n, bool verticale)
{
    if (n <= 0) {
        for (const rNodoPiano& u : utilizzati)
            ScambiaSuGiuListaH(lista, u, verticale);
        return;
    }
    const int64_t posizione = utilizzati.Conta() - n + 1;
    if (posizione < 1)
        return;
    int64_t i = 1;
    for (Nodo u = utilizzati.Testa(); u != NessunNodo; u = utilizzati.Successivo(u), ++i) {
        if (i == posizione) {
            ScambiaSuGiuListaH(lista, utilizzati[u], verticale);
            return;
        }
    }
}

void ScambiaSuGiuListe(rListePiano& liste, int64_t n, bool verticale)
{
    if (ModoBarre && verticale)
        return;
    for (rListaPiano* lista : {&liste.ListaProdotti, &liste.ListaSfridi, &liste.ListaTagli, &liste.ListaRimanenti})
        ScambiaSuGiuLista(*lista, liste.ListaUtilizzati, n, verticale);
}

void ScambiaSuGiuListe(int64_t n, bool verticale)
{
    ScambiaSuGiuListe(ListePiano, n, verticale);
}

// ---- Name table ----

int64_t IdDaNome(rTabellaNomi& tabella, const QString& nome)
{
    return AccessoPiano::IdDaNome(tabella, nome);
}

int64_t IdDaNome(const QString& nome)
{
    return IdDaNome(ListePiano.TabellaNomi, nome);
}

int64_t CercaIdNome(const rTabellaNomi& tabella, const QString& nome)
{
    return AccessoPiano::Cerca(tabella, AccessoPiano::ChiaveNome(nome));
}

int64_t CercaIdNome(const QString& nome)
{
    return CercaIdNome(ListePiano.TabellaNomi, nome);
}

QString NomeDaId(const rTabellaNomi& tabella, int64_t id)
{
    return AccessoPiano::Nome(tabella, id);
}

QString NomeDaId(int64_t id)
{
    return NomeDaId(ListePiano.TabellaNomi, id);
}

void AccodaNome(rTabellaNomi& tabella, int64_t id, const QString& nome)
{
    AccessoPiano::AggiungiNome(tabella, id, nome.left(LunghezzaMaxNome), false);
}

void LiberaNomi(rTabellaNomi& tabella)
{
    AccessoPiano::SvuotaNomi(tabella);
}

// ---- Description records ----

rProdIniz& CreaProdIniz(ListaProdIniz& lista, const QString& riferimento, const QString& materiale,
                        const QString& testoLimiti, const QString& nota, int64_t altz, int64_t larg,
                        int64_t daProdurre, int64_t inseriti, int64_t idRiga)
{
    rProdIniz r;
    r.idP = idRiga;
    r.nPez3i = inseriti;
    r.nPez4t = r.nPez5p = daProdurre;
    r.Larg = larg;
    r.Altz = altz;
    r.sRif3 = riferimento;
    r.sNote = nota;
    r.sMat = materiale;
    if (LimitiRestoPerRiga)
        LeggiLimitiResto(r, testoLimiti);
    lista.push_front(std::move(r));
    return lista.front();
}

void LeggiLimitiResto(rProdIniz& record, const QString& testo)
{
    QString resto = testo;
    record.rmLarg = EstraiPrimaMisura(resto);
    record.rmAltz = EstraiPrimaMisura(resto);
    record.rmArea = EstraiPrimaMisura(resto);
    record.rmMinD = EstraiPrimaMisura(resto);
    if (record.rmAltz <= 0)
        record.rmAltz = record.rmLarg;
    if (record.rmLarg > 0)
        PannelliConLimitiResto = true;
}

int64_t EstraiPrimaMisura(QString& testo)
{
    // Leading blanks would otherwise read as an empty measure and shift the
    // following ones.
    testo = Pulisci(testo);
    if (testo.isEmpty())
        return 0;
    const qsizetype spazio = testo.indexOf(QLatin1Char(' '));
    const QString misura = spazio < 0 ? testo : testo.left(spazio);
    testo = spazio < 0 ? QString() : Pulisci(testo.mid(spazio + 1));
    bool errore = false;
    return LeggiMisura(misura, errore);
}

rProdIniz* CercaProdIniz(ListaProdIniz& lista, int64_t id)
{
    for (rProdIniz& r : lista)
        if (r.idP == id)
            return &r;
    return nullptr;
}

const rProdIniz* CercaProdIniz(const ListaProdIniz& lista, int64_t id)
{
    return CercaProdIniz(const_cast<ListaProdIniz&>(lista), id);
}

int64_t ValoreAssoluto(int64_t valore)
{
    if (valore == std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::max();
    return valore < 0 ? -valore : valore;
}

namespace {

const rProdIniz* RigaDi(const ListaProdIniz& lista, int64_t idRiga)
{
    return CercaProdIniz(lista, ValoreAssoluto(idRiga));
}

} // namespace

QString DatiProdotto(const ListaProdIniz& lista, int64_t idRiga)
{
    const rProdIniz* r = RigaDi(lista, idRiga);
    if (!r) {
        DatiProdottoCorrente = {};
        return {};
    }
    DatiProdottoCorrente.Quantita = QString::number(r->nPez4t);
    DatiProdottoCorrente.Nota = r->sNote;
    DatiProdottoCorrente.LargNetta = r->Larg - Spessore();
    DatiProdottoCorrente.AltzNetta = r->Altz - Spessore();
    return r->sRif3;
}

QString MaterialeRiferimento(const ListaProdIniz& lista, int64_t idRiga)
{
    const rProdIniz* r = RigaDi(lista, idRiga);
    return r ? r->sMat + QStringLiteral(" -> ") + r->sRif3 : QString();
}

QString NotaProdotto(const ListaProdIniz& lista, int64_t idRiga)
{
    const rProdIniz* r = RigaDi(lista, idRiga);
    return r ? r->sNote : QString();
}

QString RiferimentoBreve(const ListaProdIniz& lista, int64_t idRiga)
{
    const int64_t n = Parametri.CaratteriRiferimento;
    const rProdIniz* r = RigaDi(lista, idRiga);
    if (n <= 0 || !r)
        return {};
    const QString& riferimento = r->sRif3;
    if (riferimento.size() <= n)
        return riferimento;
    if (n < 7)
        return Pulisci(riferimento.left(n));
    return Pulisci(riferimento.left(n - 2)) + QStringLiteral("...");
}

} // namespace bralvo
