// Which entries of a fixed sequence of sizes are no larger than a given
// size, as a bit set over the entries' positions. The placements walk their
// pieces in list order at every free rectangle to find those that fit; with
// the sizes of the pieces fixed for the length of a placement or a search,
// the pieces that fit are found a word of 64 at a time, in the same order,
// instead of one comparison each.
//
// The table keeps, for some of the distinct sizes (all of them when the
// table stays small), the set of entries no larger than that size. A lookup
// gives that set or a larger one (never a smaller one): the caller still
// compares the sizes of each entry it takes, so a coarser table only costs
// comparisons, never a missed entry.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bralvo {

// Words of 64 bits for n entries.
inline size_t ParoleBit(size_t n) { return (n + 63) / 64; }

inline void AccendiBit(std::vector<uint64_t>& bit, size_t i) { bit[i / 64] |= uint64_t(1) << (i % 64); }
inline void SpegniBit(std::vector<uint64_t>& bit, size_t i) { bit[i / 64] &= ~(uint64_t(1) << (i % 64)); }

class rFiltroMisure {
public:
    // Made over n entries, `valore(i)` the size of entry i.
    template <typename Valore>
    void Costruisci(size_t n, Valore valore)
    {
        Costruisci(n, valore, [](size_t) { return -1; });
    }
    // The same, `nodo(i)` naming the record of entry i (a record handle, or
    // -1): the place of a record's size among the sizes is remembered from
    // one table to the next, as long as its size stays.
    template <typename Valore, typename NodoVoce>
    void Costruisci(size_t n, Valore valore, NodoVoce nodo)
    {
        m_parole = ParoleBit(n);
        // The placements make the table again and again over the same sizes
        // in another order, or over fewer of them: when the sizes kept are
        // still every distinct size there is, each entry goes under its own
        // size without sorting. A table of some of the sizes is made again
        // the same way over as many entries or down to half as many (the
        // searches make it over the pieces still to place), each under the
        // smallest size kept that is not below its own (the same sets a sort
        // would give over the sizes kept, which need not be those a sort
        // would keep: the caller compares the sizes anyway).
        if (!m_soglie.empty() && (m_esatto || (n <= m_voci && 2 * n >= m_voci)) && PerRango(n, valore, nodo))
            return;
        ++m_generazione;
        m_ordine.resize(n);
        for (size_t i = 0; i < n; ++i)
            m_ordine[i] = {valore(i), uint32_t(i)};
        std::sort(m_ordine.begin(), m_ordine.end());
        m_voci = n;
        size_t distinti = 0;
        for (size_t i = 0; i < n; ++i)
            if (i == 0 || m_ordine[i].valore != m_ordine[i - 1].valore)
                ++distinti;
        // At most about a million bits in the table: every distinct size for
        // the usual orders, a size every few for the largest.
        const size_t massimo = std::max<size_t>(64, (size_t(1) << 20) / std::max<size_t>(1, m_parole * 64));
        const size_t passo = distinti <= massimo ? 1 : (distinti + massimo - 1) / massimo;
        m_esatto = passo == 1;
        m_soglie.clear();
        m_righe.clear();
        std::vector<uint64_t>& corrente = m_corrente;
        corrente.assign(m_parole, 0);
        size_t d = 0;
        for (size_t i = 0; i < n; ++i) {
            AccendiBit(corrente, m_ordine[i].posizione);
            const bool ultimoDelValore = i + 1 == n || m_ordine[i + 1].valore != m_ordine[i].valore;
            if (!ultimoDelValore)
                continue;
            ++d;
            if (d % passo == 0 || i + 1 == n) {
                m_soglie.push_back(m_ordine[i].valore);
                m_righe.insert(m_righe.end(), corrente.begin(), corrente.end());
            }
        }
    }

    size_t Parole() const { return m_parole; }
    // Every lookup gives exactly the entries no larger than the size (no
    // comparison of the sizes left to the caller).
    bool Esatto() const { return m_esatto; }

    // A set holding every entry no larger than `misura` (m_parole words), or
    // nullptr when no entry is.
    const uint64_t* Entro(int64_t misura) const
    {
        if (m_soglie.empty())
            return nullptr;
        size_t j;
        if (m_esatto) {
            // The largest size not above the measure: exactly the entries.
            const size_t alPiu = Quante<true>(misura);
            if (alPiu == 0)
                return nullptr;
            j = alPiu - 1;
        } else {
            // The smallest kept size not below it: those and a few more.
            j = std::min(Quante<false>(misura), m_soglie.size() - 1);
        }
        return m_righe.data() + j * m_parole;
    }

    // The same for a measure no larger than the one that gave `prima` (a set
    // of this table, or nullptr): a walk whose measure only falls keeps its
    // set, without a search, as long as it is still the answer.
    const uint64_t* EntroAlPiu(int64_t misura, const uint64_t* prima) const
    {
        if (prima) {
            const size_t j = size_t(prima - m_righe.data()) / m_parole;
            if (m_esatto ? m_soglie[j] <= misura : j == 0 || m_soglie[j - 1] < misura)
                return prima;
        }
        return Entro(misura);
    }

private:
    // How many kept sizes are not above `misura` (`compreso`) or below it, by
    // halving without a branch on the comparisons (the lookups follow no
    // pattern a branch could learn). m_soglie is not empty.
    template <bool compreso>
    size_t Quante(int64_t misura) const
    {
        const int64_t* base = m_soglie.data();
        size_t n = m_soglie.size();
        while (n > 1) {
            const size_t meta = n / 2;
            const int64_t v = base[meta - 1];
            const bool avanti = compreso ? v <= misura : v < misura;
            base += meta & (size_t(0) - size_t(avanti));
            n -= meta;
        }
        const bool ultimo = compreso ? *base <= misura : *base < misura;
        return size_t(base - m_soglie.data()) + size_t(ultimo);
    }

    // The table from the sizes of the last one; false (the table to be made
    // anew) when a size is not among them.
    template <typename Valore, typename NodoVoce>
    bool PerRango(size_t n, Valore valore, NodoVoce nodo)
    {
        const size_t k = m_soglie.size();
        m_rango.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const int64_t v = valore(i);
            const int64_t h = nodo(i);
            rRicordo* ricordo = nullptr;
            if (h >= 0) {
                if (size_t(h) >= m_ricordi.size())
                    m_ricordi.resize(size_t(h) + 1);
                ricordo = &m_ricordi[size_t(h)];
                if (ricordo->generazione == m_generazione && ricordo->valore == v) {
                    m_rango[i] = ricordo->rango;
                    continue;
                }
            }
            const auto it = std::lower_bound(m_soglie.begin(), m_soglie.end(), v);
            if (it == m_soglie.end() || (m_esatto && *it != v))
                return false;
            m_rango[i] = uint32_t(it - m_soglie.begin());
            if (ricordo)
                *ricordo = {v, m_rango[i], m_generazione};
        }
        m_righe.assign(k * m_parole, 0);
        for (size_t i = 0; i < n; ++i)
            m_righe[size_t(m_rango[i]) * m_parole + i / 64] |= uint64_t(1) << (i % 64);
        for (size_t j = 1; j < k; ++j)
            for (size_t w = 0; w < m_parole; ++w)
                m_righe[j * m_parole + w] |= m_righe[(j - 1) * m_parole + w];
        return true;
    }

    struct rVoce {
        int64_t valore;
        uint32_t posizione;
        bool operator<(const rVoce& o) const
        {
            return valore != o.valore ? valore < o.valore : posizione < o.posizione;
        }
    };
    size_t m_parole = 0;
    size_t m_voci = 0; // entries of the last sort
    bool m_esatto = true;
    std::vector<rVoce> m_ordine;
    std::vector<int64_t> m_soglie;  // ascending
    std::vector<uint64_t> m_righe;  // one set per threshold
    std::vector<uint64_t> m_corrente;
    std::vector<uint32_t> m_rango;
    // The place of each record's size among the sizes of the table of
    // generation `generazione`.
    struct rRicordo {
        int64_t valore = 0;
        uint32_t rango = 0;
        uint64_t generazione = 0;
    };
    std::vector<rRicordo> m_ricordi;
    uint64_t m_generazione = 1;
};

// Calls f(i) for each set bit of a & b & c (words of `parole`), lowest
// first, while `continua()` holds (checked before each entry). A word is read
// when its first entry is reached: what f changes and puts back before it
// returns leaves the walk as it was.
template <typename Continua, typename Funzione>
void PerOgniBit(size_t parole, const uint64_t* a, const uint64_t* b, const uint64_t* c, Continua continua,
                Funzione f)
{
    for (size_t w = 0; w < parole; ++w) {
        uint64_t m = a[w] & b[w] & c[w];
        while (m) {
            if (!continua())
                return;
            const size_t i = w * 64 + size_t(std::countr_zero(m));
            m &= m - 1;
            f(i);
        }
    }
}

} // namespace bralvo
