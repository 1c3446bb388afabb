// The data model of a cutting plan: the plan-node record, the seven plan lists
// that hold everything the placement produces, the name table that turns
// material codes into numbers and the two description lists of the input rows.
//
// The placement inserts and removes records millions of times, so each list is
// a pool of records in one contiguous vector, chained in list order through
// handles (indexes into that vector). Freed slots are reused before the vector
// grows, so creating a record allocates nothing beyond amortised vector growth.
// Handles stay valid until their record is deleted (a deleted slot may later
// hold a new record); references to records are invalidated by any creation in
// the same list (the vector may grow), so hold handles, not references, across
// creations. Twin links are handles into the same list.
//
// Every list is kept in descending key order, ties newest first. Complexity:
// - creation by key: O(k), k = number of records walked from the head before
//   the insertion point (those with a strictly larger key); O(1) in lists whose
//   keys are all equal (placed pieces, used stock, waste, cut lines), because
//   the new record then goes at the head; O(log g), g = distinct keys, while
//   the list's key index is on (IndiceChiavi below: the builders and the
//   placements, which insert thousands of pieces and free areas by key);
//   with the blocks of sizes and keys on as well (MisureCompatte below) and
//   the list long, O(n / 64 + 64): whole blocks are passed over;
// - appending (cut lines with a negative code, reading a file): O(1);
// - deletion of a record by handle: O(1) (lists are also linked backwards;
//   O(64) in a long list with the blocks on);
// - access by handle, count of records: O(1).
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bralvo {

// Handle of a record inside its list; NessunNodo is "no record".
using Nodo = int32_t;
inline constexpr Nodo NessunNodo = -1;

// Key kinds of CreaNodo: 1 pieces (area or random), 2 stock and free areas
// (compactness or random); any other value becomes the key itself (0 placed
// pieces, used stock and waste; -1 cut lines; a priority value for stock rows).
inline constexpr int64_t ChiavePezzi = 1;
inline constexpr int64_t ChiavePannelli = 2;
inline constexpr int64_t ChiaveZero = 0;
inline constexpr int64_t ChiaveTaglio = -1;

// Twin roles.
inline constexpr int64_t SenzaGemello = 0;
inline constexpr int64_t PrimoGemello = 1;
inline constexpr int64_t GemelloRuotato = 2;

// One record of a plan list. Lengths in internal units; sizes include one kerf.
struct rNodoPiano {
    int64_t idMat = 0;      // material id in the name table (0 = none)
    int64_t Larg = 0;       // first size, one kerf included
    int64_t Altz = 0;       // second size, one kerf included
    int64_t idRiga = 0;     // row id of the stock/order row; negated for a rotated twin
    int64_t X = 0;          // corner along the first axis, from the usable corner
    int64_t Y = 0;          // corner along the second axis
    int64_t Piano = 0;      // plan number; 0 or less = not part of a plan
    int64_t Quantita = 0;   // number of items the record stands for
    double Chiave = 0;      // ordering key; -1 for cut lines and given-up items
    // The links beside the key, which a walk by key reads with them, and the
    // small fields together, so the record leaves no gaps.
    Nodo Succ = NessunNodo; // next record of the list (maintained by the list)
    Nodo Prec = NessunNodo; // previous record (maintained by the list)
    int64_t RuoloGemello = SenzaGemello; // 0 none, 1 first of a pair, 2 rotated twin
    Nodo Gemello = NessunNodo;           // the other record of the pair
    bool InUso = false;       // the slot holds a record (maintained by the list)
    bool NelIndice = false;   // in the ordered head of the list the key index covers (the same)
    bool MarcaLavoro = false; // scratch flag of plan repetition
    int64_t LargNetta = 0;  // Larg - kerf
    int64_t AltzNetta = 0;  // Altz - kerf
    int64_t CoppiaA = 0;    // size pair, first value
    int64_t CoppiaB = 0;    // size pair, second value
    int64_t Codice = 0;     // colour/grain mark; for cut lines the cut number and marks
    int64_t Lavoro1 = 0;    // scratch values of the algorithms
    int64_t Lavoro2 = 0;
};

// The allocator of the key index's tree: the nodes a list frees go on a
// free chain of the thread and the next insertion takes them back, so the
// index of the free areas, made and dropped thousands of times a run,
// costs no call to the heap once it has reached its largest size.
template <typename T>
struct AllocatoreRiciclato {
    using value_type = T;
    AllocatoreRiciclato() noexcept = default;
    template <typename U>
    AllocatoreRiciclato(const AllocatoreRiciclato<U>&) noexcept {}
    T* allocate(size_t n)
    {
        Catena& c = catena();
        if (n == 1 && c.testa) {
            Libero* l = c.testa;
            c.testa = l->succ;
            return reinterpret_cast<T*>(l);
        }
        return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (n == 1) {
            Catena& c = catena();
            Libero* l = ::new (static_cast<void*>(p)) Libero{c.testa};
            c.testa = l;
            return;
        }
        ::operator delete(p, std::align_val_t(alignof(T)));
    }
    template <typename U>
    bool operator==(const AllocatoreRiciclato<U>&) const noexcept { return true; }

private:
    struct Libero {
        Libero* succ;
    };
    static_assert(sizeof(T) >= sizeof(Libero) && alignof(T) >= alignof(Libero));
    // The chain of the thread; given back to the heap when the thread ends.
    struct Catena {
        Libero* testa = nullptr;
        ~Catena()
        {
            while (testa) {
                Libero* l = testa;
                testa = l->succ;
                ::operator delete(static_cast<void*>(l), std::align_val_t(alignof(T)));
            }
        }
    };
    static Catena& catena()
    {
        static thread_local Catena c;
        return c;
    }
};

// One plan list: a pool of records chained in list order.
class rListaPiano {
public:
    rNodoPiano& operator[](Nodo n) { return m_nodi[static_cast<size_t>(n)]; }
    const rNodoPiano& operator[](Nodo n) const { return m_nodi[static_cast<size_t>(n)]; }

    Nodo Testa() const { return m_testa; }
    Nodo Coda() const { return m_coda; }
    Nodo Successivo(Nodo n) const { return m_nodi[static_cast<size_t>(n)].Succ; }
    // Number of records (O(1)).
    int64_t Conta() const { return m_conta; }
    bool Vuota() const { return m_testa == NessunNodo; }
    // True when the handle names a live record of this list.
    bool Contiene(Nodo n) const
    {
        return n >= 0 && static_cast<size_t>(n) < m_usati && m_nodi[static_cast<size_t>(n)].InUso;
    }
    // Makes room for n records without further allocation.
    void Riserva(size_t n) { m_nodi.reserve(n); }

    // The key index: while it is on, an insertion by key finds its place in
    // a table of the first record of each key instead of walking the list.
    // The table covers a run from the head in descending key order (the
    // whole list while it is in order). An insertion finds the first
    // record of the run whose key is not above its own, or, when every key of
    // the run is above its own, walks on from the run's end. A key
    // change that breaks the order (a record given up with key -1) cuts the
    // run short there instead of dropping the table, so the free areas of a
    // placement keep their table while given-up records stay where they were.
    // A NaN key switches the index off (the walk takes over).
    // A short list is walked all the same (a walk of a few records costs
    // less than the table); the table is made when the list grows past
    // SogliaIndice records.
    // While it is on, a key changes only through CambiaChiave: a key written
    // into a record directly would leave the table wrong. Either way each
    // record lands exactly where the walk puts it.
    void AttivaIndice();
    void DisattivaIndice();
    bool IndiceAttivo() const { return m_indiceRichiesto; }
    static constexpr int64_t SogliaIndice = 48;
    // Where a walk for the first record whose key is not above `chiave` may
    // start: every record before the returned one has a larger key (the
    // head when the index is off or its table not made).
    Nodo InizioChiaveAlPiu(double chiave) const;
    // The table is made and in use: InizioChiaveAlPiu may start past the
    // head (else it gives the head, and the key need not be worked out).
    bool TabellaChiaviInUso() const { return m_indiceAttivo && m_inAttesa.empty(); }
    // Sets the key of a record (the index, when on, keeps the record in its
    // table where the order holds, else ends the ordered run there).
    void CambiaChiave(Nodo n, double chiave);

    // The sizes beside the links: while on, the records' keys, widths and
    // heights are also kept in list order in blocks of a few dozen, so a
    // search for a record large enough (the stock search of the placement,
    // which passes over hundreds of areas too narrow or too low) reads the
    // sizes one after the other instead of chasing the links record by
    // record, and an insertion by key passes over whole blocks whose every
    // key is above its own. The blocks follow every link this list makes
    // or breaks; a record's width and height must not be written while
    // they are on (the placement never does: its free areas are made whole
    // and taken or deleted whole). While they are on with the key index
    // switched on, they stand for its table (which is made again, when
    // needed, once they are off).
    void AttivaMisure();
    void DisattivaMisure() { m_misureAttive = m_blocchiPronti = false; }
    bool MisureAttive() const { return m_misureAttive; }
    // A short list is walked all the same (its records cost less to walk
    // than blocks to keep): the blocks are made when the list grows past
    // SogliaIndice records at an insertion by key, and dropped when it
    // shrinks to a quarter of that.
    bool BlocchiInUso() const { return m_blocchiPronti; }
    // With the blocks in use: the first record in list order, from the first
    // one whose key is not above `chiave` when `daChiave` (every record
    // before it has a larger key; only with the key index on, the keys then
    // being kept in the blocks) else from the head, at least `larg` wide and
    // `altz` high for which entra(record) holds.
    template <typename Entra>
    Nodo PrimoAlmeno(bool daChiave, double chiave, int64_t larg, int64_t altz, Entra&& entra) const;
    // With the blocks in use: they hold exactly the records of the list,
    // in its order, with their keys and sizes (a check for tests).
    bool MisureCoerenti() const;

    // Deferred insertion (InserimentoDifferito below): a builder that
    // creates a whole list by key in one go has its records kept aside and
    // linked all at once, sorted, exactly where one insertion after another
    // would have put them, instead of finding each one's place. While it is
    // on, the records kept aside are live (their handles and fields can be
    // used) but not yet in the list: the list is not walked or counted
    // until FineDifferito. An append or a deletion links them first.
    void IniziaDifferito() { m_differito = true; }
    void FineDifferito();

    // Calls f(record) on every record, in no particular order: the storage
    // one slot after the next, without the chain of links a walk in list
    // order waits on (for sums, counts and the like that order cannot change).
    template <typename Funzione>
    void PerOgniRecord(Funzione&& f) const
    {
        if (!m_inAttesa.empty()) { // records kept aside are live but not in the list yet
            for (Nodo n = m_testa; n != NessunNodo; n = m_nodi[static_cast<size_t>(n)].Succ)
                f(m_nodi[static_cast<size_t>(n)]);
            return;
        }
        for (size_t i = 0; i < m_usati; ++i)
            if (m_nodi[i].InUso)
                f(m_nodi[i]);
    }

    // Walks the records in list order: for (rNodoPiano& r : lista).
    template <typename Lista, typename Record>
    class Iteratore {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = rNodoPiano;
        using difference_type = std::ptrdiff_t;
        using pointer = Record*;
        using reference = Record&;
        Iteratore() = default;
        Iteratore(Lista* l, Nodo n) : m_l(l), m_n(n) {}
        Record& operator*() const { return (*m_l)[m_n]; }
        Record* operator->() const { return &(*m_l)[m_n]; }
        Iteratore& operator++() { m_n = (*m_l)[m_n].Succ; return *this; }
        Iteratore operator++(int) { Iteratore t = *this; ++*this; return t; }
        bool operator==(const Iteratore& o) const { return m_n == o.m_n; }
        Nodo Handle() const { return m_n; }
    private:
        Lista* m_l = nullptr;
        Nodo m_n = NessunNodo;
    };
    using iterator = Iteratore<rListaPiano, rNodoPiano>;
    using const_iterator = Iteratore<const rListaPiano, const rNodoPiano>;
    iterator begin() { return {this, m_testa}; }
    iterator end() { return {this, NessunNodo}; }
    const_iterator begin() const { return {this, m_testa}; }
    const_iterator end() const { return {this, NessunNodo}; }

private:
    friend struct AccessoPiano; // the list operations of plan_lists.cpp
    // Makes the table of a list switched on (or switches it off when the
    // list is out of order).
    void CostruisciIndice();

    // The slots: those below m_usati have been handed out (a record or a
    // free slot); those above, kept from before the list was last emptied,
    // are storage only, written whole when handed out again (a list emptied
    // and filled again thousands of times a run builds nothing twice).
    std::vector<rNodoPiano> m_nodi;
    size_t m_usati = 0;
    Nodo m_testa = NessunNodo;
    Nodo m_coda = NessunNodo;
    Nodo m_liberi = NessunNodo; // chain of free slots through Succ
    int64_t m_conta = 0;
    // The key index: the first record of every key in the list, largest key
    // first.
    bool m_indiceRichiesto = false; // switched on (AttivaIndice)
    bool m_indiceAttivo = false;    // the table is made and kept
    std::map<double, Nodo, std::greater<double>, AllocatoreRiciclato<std::pair<const double, Nodo>>> m_primoPerChiave;
    Nodo m_fineIndice = NessunNodo; // last record of the ordered run (none: empty)
    // Ends the ordered run at `fine` (NessunNodo: empty run): the records
    // after it up to the old end leave the table.
    void AccorciaIndice(Nodo fine);
    // Deferred insertion: on, and the records kept aside in creation order.
    bool m_differito = false;
    std::vector<Nodo> m_inAttesa;
    // The order the last linking found for its records (by creation): a
    // builder that makes the same list again with keys that do not depend on
    // a draw finds the same order, checked in one pass instead of a sort.
    std::vector<uint32_t> m_ordineAttesa;
    std::vector<uint64_t> m_chiaviAttesa, m_appoggioAttesa; // scratch of the sort
    // Links the records kept aside (deferred insertion stays as it is).
    void CollegaInAttesa();
    // The blocks of sizes (AttivaMisure): a record's key, width and height
    // (both held to 32 bits, so they only sift: the record itself is read
    // for those that pass) at its place in list order.
    static constexpr int PostiBlocco = 64;
    struct rBlocco {
        int32_t conta;
        int32_t posto; // the place of the block in list order (m_ordineBlocchi)
        double chiave[PostiBlocco];
        int32_t larg[PostiBlocco];
        int32_t altz[PostiBlocco];
        Nodo nodo[PostiBlocco];
    };
    bool m_misureAttive = false;  // switched on (AttivaMisure)
    bool m_blocchiPronti = false; // the blocks are made and kept
    std::vector<rBlocco> m_blocchi;
    // The blocks in list order, and the smallest key of each beside (read
    // one after the other by an insertion that passes over blocks).
    std::vector<int32_t> m_ordineBlocchi;
    std::vector<double> m_minimiBlocchi;
    std::vector<int32_t> m_bloccoDi; // by slot: the block of the record
    std::vector<int32_t> m_blocchiLiberi;
    int64_t m_chiaviNaN = 0; // records of the blocks whose key is not a number
    static int32_t Misura32(int64_t v)
    {
        return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
    }
    // The place of a record in its block.
    int PostoInBlocco(int32_t b, Nodo n) const
    {
        const rBlocco& k = m_blocchi[size_t(b)];
        int i = 0;
        while (k.nodo[i] != n)
            ++i;
        return i;
    }
    // The first block, and the place in it, of a record whose key is not
    // above `chiave` (block -1: none).
    std::pair<int32_t, int> PrimoChiaveAlPiu(double chiave) const;
    void SvuotaBlocchi();
    void CostruisciBlocchi();
    int32_t NuovoBlocco(int32_t dopo);
    void TogliBlocco(int32_t b);
    void MinimoBlocco(int32_t b);
    // n into block b at place i; n before `prima` (NessunNodo: at the end).
    void InserisciInBlocco(Nodo n, int32_t b, int i);
    void InserisciMisure(Nodo n, Nodo prima);
    void TogliMisure(Nodo n);
    void CambiaChiaveMisure(Nodo n, double vecchia, double nuova);
};

template <typename Entra>
Nodo rListaPiano::PrimoAlmeno(bool daChiave, double chiave, int64_t larg, int64_t altz, Entra&& entra) const
{
    size_t p = 0;
    int i = 0;
    if (daChiave && m_indiceRichiesto) {
        const auto [b, posto] = PrimoChiaveAlPiu(chiave);
        if (b < 0)
            return NessunNodo;
        p = size_t(m_blocchi[size_t(b)].posto);
        i = posto;
    }
    // Eight sizes at a time, with no branch for the many too small; of the
    // eight, those large enough are looked at one by one.
    const int32_t l = Misura32(larg), a = Misura32(altz);
#if defined(__SSE2__)
    // (A record too small is narrower or lower than the size: one bit a
    // record from the two comparisons.)
    const __m128i lv = _mm_set1_epi32(l), av = _mm_set1_epi32(a);
    for (; p < m_ordineBlocchi.size(); ++p, i = 0) {
        const rBlocco& k = m_blocchi[size_t(m_ordineBlocchi[p])];
        for (int g = i & ~7; g < k.conta; g += 8) {
            const auto carica = [&k](const int32_t* v) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(v));
            };
            const __m128i piccoli0 = _mm_or_si128(_mm_cmpgt_epi32(lv, carica(k.larg + g)),
                                                  _mm_cmpgt_epi32(av, carica(k.altz + g)));
            const __m128i piccoli1 = _mm_or_si128(_mm_cmpgt_epi32(lv, carica(k.larg + g + 4)),
                                                  _mm_cmpgt_epi32(av, carica(k.altz + g + 4)));
            if (_mm_movemask_ps(_mm_castsi128_ps(_mm_and_si128(piccoli0, piccoli1))) == 0xF)
                continue;
            unsigned bit = ~(unsigned(_mm_movemask_ps(_mm_castsi128_ps(piccoli0)))
                             | unsigned(_mm_movemask_ps(_mm_castsi128_ps(piccoli1))) << 4)
                & 0xFFu;
            if (k.conta - g < 8)
                bit &= (1u << (k.conta - g)) - 1;
            if (i > g)
                bit &= ~((1u << (i - g)) - 1);
            for (; bit != 0; bit &= bit - 1) {
                const int j = g + __builtin_ctz(bit);
                if (entra(m_nodi[size_t(k.nodo[j])]))
                    return k.nodo[j];
            }
        }
    }
#else
    using v4 = int32_t __attribute__((vector_size(16)));
    const v4 lv = {l, l, l, l}, av = {a, a, a, a};
    for (; p < m_ordineBlocchi.size(); ++p, i = 0) {
        const rBlocco& k = m_blocchi[size_t(m_ordineBlocchi[p])];
        for (int g = i & ~7; g < k.conta; g += 8) {
            v4 l0, l1, a0, a1;
            std::memcpy(&l0, k.larg + g, sizeof l0);
            std::memcpy(&l1, k.larg + g + 4, sizeof l1);
            std::memcpy(&a0, k.altz + g, sizeof a0);
            std::memcpy(&a1, k.altz + g + 4, sizeof a1);
            const v4 m = ((l0 >= lv) & (a0 >= av)) | ((l1 >= lv) & (a1 >= av));
            uint64_t m2[2];
            std::memcpy(m2, &m, sizeof m2);
            if ((m2[0] | m2[1]) == 0)
                continue;
            const int fine = g + 8 < k.conta ? g + 8 : k.conta;
            for (int j = g > i ? g : i; j < fine; ++j)
                if ((k.larg[j] >= l) & (k.altz[j] >= a) && entra(m_nodi[size_t(k.nodo[j])]))
                    return k.nodo[j];
        }
    }
#endif
    return NessunNodo;
}

// Deferred insertion for the length of a scope.
class InserimentoDifferito {
public:
    explicit InserimentoDifferito(rListaPiano& lista) : m_lista(lista) { m_lista.IniziaDifferito(); }
    ~InserimentoDifferito() { m_lista.FineDifferito(); }
    InserimentoDifferito(const InserimentoDifferito&) = delete;
    InserimentoDifferito& operator=(const InserimentoDifferito&) = delete;

private:
    rListaPiano& m_lista;
};

// Turns a list's key index on for the length of a scope (and back off, when
// it was off before).
class IndiceChiavi {
public:
    explicit IndiceChiavi(rListaPiano& lista) : m_lista(lista), m_era(lista.IndiceAttivo())
    {
        if (!m_era)
            m_lista.AttivaIndice();
    }
    ~IndiceChiavi()
    {
        if (!m_era)
            m_lista.DisattivaIndice();
    }
    IndiceChiavi(const IndiceChiavi&) = delete;
    IndiceChiavi& operator=(const IndiceChiavi&) = delete;

private:
    rListaPiano& m_lista;
    bool m_era;
};

// Turns a list's blocks of sizes and keys on for the length of a scope.
class MisureCompatte {
public:
    explicit MisureCompatte(rListaPiano& lista) : m_lista(lista) { m_lista.AttivaMisure(); }
    ~MisureCompatte() { m_lista.DisattivaMisure(); }
    MisureCompatte(const MisureCompatte&) = delete;
    MisureCompatte& operator=(const MisureCompatte&) = delete;

private:
    rListaPiano& m_lista;
};

// One node of the name table.
struct rNome {
    int64_t id = 0;
    QString nome; // upper-cased material code, at most LunghezzaMaxNome characters
};

inline constexpr int LunghezzaMaxNome = 100;

// The name table: material codes to identifiers 1, 2, 3, ... in order of first
// use. Nodes are kept head first (the newest at the head); lookups find the
// first equal node from the head in O(1).
class rTabellaNomi {
public:
    // Nodes from the head.
    const std::deque<rNome>& Nodi() const { return m_nodi; }
    int64_t Conta() const { return static_cast<int64_t>(m_nodi.size()); }
    bool Vuota() const { return m_nodi.empty(); }

private:
    friend struct AccessoPiano;

    std::deque<rNome> m_nodi;
    // Indexes of the first node from the head for each name and each id.
    QHash<QString, int64_t> m_idPerNome;
    QHash<int64_t, QString> m_nomePerId;
    // The code last asked for, as written, and its identifier: the rows of
    // a table mostly repeat the code of the row before, and a name keeps its
    // identifier until the table is emptied.
    QString m_ultimoNome;
    int64_t m_ultimoId = 0;
};

// The description of one input row (stock or order).
struct rProdIniz {
    int64_t idP = 0;    // row identifier
    int64_t nPez3i = 0; // quantity as entered
    int64_t nPez4t = 0; // quantity to produce / available
    int64_t nPez5p = 0; // second copy of nPez4t
    int64_t Larg = 0;   // first size, kerf included
    int64_t Altz = 0;   // second size, kerf included
    QString sRif3;      // reference (order rows) or description (stock rows)
    QString sMat;       // material code as written in the table
    QString sNote;      // note of the row
    int64_t rmLarg = 0; // remnant limits of a stock row (0 = program parameters)
    int64_t rmAltz = 0;
    int64_t rmArea = 0;
    int64_t rmMinD = 0;
};

// A description list, head first.
using ListaProdIniz = std::deque<rProdIniz>;

// Direction of a cut line, given by the code that makes the cut. A vertical
// cut runs along the second axis (its thickness is in its width), a
// horizontal cut along the first axis (thickness in its height).
enum class DirezioneTaglio {
    DaMisure,    // deduced from the sizes: vertical when the net width is no
                 // larger than the kerf, else horizontal when the net height is
                 // (ambiguous when both are: pass the direction for such cuts)
    Verticale,
    Orizzontale,
};

// A row of records kept aside instead of made (RinviaFila below): the
// arguments of the CreaNodiInFila call that makes it, the list by its
// number (rListePiano::Lista).
struct rFilaRinviata {
    // Nothing set here: RinviaFila writes every field (clearing the row
    // first takes a string instruction, slow to start, thousands of times
    // a second).
    rFilaRinviata() {}
    int lista;
    int64_t tipoChiave, quanti, larg, altz, idRiga, quantita, piano, x, y, passoX, passoY, idMat, coppiaA,
        coppiaB, codice;
    DirezioneTaglio direzione;

    // Every field, one by one into place: a row built aside and copied in
    // whole is read back wide right after its narrow stores, and waits for
    // them.
    void Scrivi(int l, int64_t tipo, int64_t n, int64_t lg, int64_t al, int64_t riga, int64_t q, int64_t pn,
                int64_t px, int64_t py, int64_t sx, int64_t sy, int64_t mat, int64_t ca, int64_t cb, int64_t cod,
                DirezioneTaglio dir)
    {
        lista = l;
        tipoChiave = tipo;
        quanti = n;
        larg = lg;
        altz = al;
        idRiga = riga;
        quantita = q;
        piano = pn;
        x = px;
        y = py;
        passoX = sx;
        passoY = sy;
        idMat = mat;
        coppiaA = ca;
        coppiaB = cb;
        codice = cod;
        direzione = dir;
    }
};

// A strip of pieces kept aside whole by the Standard placement: `quanti`
// pieces of one size in a row, or in a column, from the corner of the
// record it is cut from, the cuts between them and the full-length cuts
// beside and below it. What it stands for is the rows its placement would
// have kept aside one after another, in that order (Righe): a strip is
// written as one record, a third of the stores of its rows, and read as few
// times as its rows were.
struct rStrisciaRinviata {
    // Nothing set here: NuovaStriscia sets dopoFile, and the placement
    // writes every other field.
    rStrisciaRinviata() {}
    size_t dopoFile;                         // the rows kept aside before it
    int64_t piano, x, y, idRigaArea, idMat;  // the record cut: plan, corner, row id, material
    int64_t largArea, altzArea;              // its sizes (the lengths of the full-length cuts)
    int64_t larg, altz, idRigaPezzo;         // the piece: sizes, row id (made positive)
    int64_t coppiaA, coppiaB, codice;        // its size pair and mark
    int64_t quanti;                          // pieces in the strip
    int64_t doppio;                          // thickness of a cut between two pieces
    int64_t spessoreV, spessoreH;            // the full-length cuts: beside the strip, below it
    bool colonna;                            // a column (else a row)
    bool verticalePrima;                     // the cut beside the strip runs the full height, first
    bool tagliaV, tagliaH;                   // the full-length cuts made

    // f(row) for each row of the strip, in the order they are made.
    template <typename Funzione>
    void Righe(Funzione&& f) const;
};

// The rows and strips kept aside, in order. Emptied, it keeps its rows (made
// once, at no cost, and written whole when used again): a row more is a
// count and a check, small enough to sit in the strip's code, where a
// vector's growth path at each of a strip's rows left it out of line.
class rElencoFileRinviate {
public:
    rFilaRinviata& Nuova()
    {
        if (m_conta == m_righe.size()) [[unlikely]]
            Cresci();
        return m_righe[m_conta++];
    }
    rStrisciaRinviata& NuovaStriscia()
    {
        if (m_contaStrisce == m_strisce.size()) [[unlikely]]
            CresciStrisce();
        rStrisciaRinviata& s = m_strisce[m_contaStrisce++];
        s.dopoFile = m_conta;
        return s;
    }
    // The rows kept aside one by one (RinviaFila).
    const rFilaRinviata* begin() const { return m_righe.data(); }
    const rFilaRinviata* end() const { return m_righe.data() + m_conta; }
    // The strips, each after the rows its dopoFile counts.
    const rStrisciaRinviata* InizioStrisce() const { return m_strisce.data(); }
    const rStrisciaRinviata* FineStrisce() const { return m_strisce.data() + m_contaStrisce; }
    bool empty() const { return m_conta == 0 && m_contaStrisce == 0; }
    void clear() { m_conta = m_contaStrisce = 0; }
    // f(row) for every row kept aside, those of the strips included, in
    // the order they were kept.
    template <typename Funzione>
    void PerOgniFila(Funzione&& f) const
    {
        size_t r = 0;
        for (const rStrisciaRinviata* s = InizioStrisce(); s != FineStrisce(); ++s) {
            for (; r < s->dopoFile; ++r)
                f(m_righe[r]);
            s->Righe(f);
        }
        for (; r < m_conta; ++r)
            f(m_righe[r]);
    }

private:
    void Cresci();
    void CresciStrisce();
    std::vector<rFilaRinviata> m_righe;
    size_t m_conta = 0;
    std::vector<rStrisciaRinviata> m_strisce;
    size_t m_contaStrisce = 0;
};

// The seven plan lists (in the fixed order of the solutions file), the name
// table and the two description lists.
struct rListePiano {
    rListaPiano ListaDaProdurre;   // 1 pieces still to produce (and rotated twins)
    rListaPiano ListaRimanenti;    // 2 stock still to cut, free areas, remnants
    rListaPiano ListaDisponibili;  // 3 stock as read from the stock table
    rListaPiano ListaProdotti;     // 4 placed pieces
    rListaPiano ListaUtilizzati;   // 5 one record per cutting plan
    rListaPiano ListaSfridi;       // 6 waste areas
    rListaPiano ListaTagli;        // 7 cut lines
    rTabellaNomi TabellaNomi;
    ListaProdIniz ListaDescrPannelli;
    ListaProdIniz ListaDescrPezzi;
    // Rows of records a placement kept aside, in the order it would have
    // made them (RinviaFila).
    rElencoFileRinviate FileRinviate;

    static constexpr int NumeroListe = 7;
    // The numbers of the lists a placement's rows kept aside go to.
    static constexpr int NumeroProdotti = 4;
    static constexpr int NumeroTagli = 7;
    // List i = 1 .. 7 in the fixed order above.
    rListaPiano& Lista(int i);
    const rListaPiano& Lista(int i) const;
};

template <typename Funzione>
void rStrisciaRinviata::Righe(Funzione&& f) const
{
    rFilaRinviata r;
    const auto fila = [&](int lista, int64_t tipoChiave, int64_t n, int64_t l, int64_t a, int64_t idRiga, int64_t px,
                          int64_t py, int64_t passoX, int64_t passoY, DirezioneTaglio direzione) {
        r.Scrivi(lista, tipoChiave, n, l, a, idRiga, 1, piano, px, py, passoX, passoY, idMat, coppiaA, coppiaB, codice,
                 direzione);
        f(static_cast<const rFilaRinviata&>(r));
    };
    const int64_t sw = colonna ? larg : larg * quanti;
    const int64_t sh = colonna ? altz * quanti : altz;
    const int64_t passoX = colonna ? 0 : larg, passoY = colonna ? altz : 0;
    constexpr int prodotti = rListePiano::NumeroProdotti, tagli = rListePiano::NumeroTagli;
    fila(prodotti, ChiaveZero, quanti, larg, altz, idRigaPezzo, x, y, passoX, passoY, DirezioneTaglio::DaMisure);
    if (quanti > 1) {
        if (colonna)
            fila(tagli, ChiaveTaglio, quanti - 1, larg, doppio, idRigaArea, x, y + passoY, 0, passoY,
                 DirezioneTaglio::Orizzontale);
        else
            fila(tagli, ChiaveTaglio, quanti - 1, doppio, altz, idRigaArea, x + passoX, y, passoX, 0,
                 DirezioneTaglio::Verticale);
    }
    // The full-length cut first.
    const int64_t lungV = verticalePrima ? altzArea : sh;
    const int64_t lungH = verticalePrima ? sw : largArea;
    if (verticalePrima && tagliaV)
        fila(tagli, ChiaveTaglio, 1, spessoreV, lungV, idRigaArea, x + sw, y, 0, 0, DirezioneTaglio::Verticale);
    if (tagliaH)
        fila(tagli, ChiaveTaglio, 1, lungH, spessoreH, idRigaArea, x, y + sh, 0, 0, DirezioneTaglio::Orizzontale);
    if (!verticalePrima && tagliaV)
        fila(tagli, ChiaveTaglio, 1, spessoreV, lungV, idRigaArea, x + sw, y, 0, 0, DirezioneTaglio::Verticale);
}

// The program-wide plan lists.
extern rListePiano ListePiano;

// ---- Records ----

// Creates a record and inserts it by key (see the kinds above). Kerf from the
// program parameters. A cut line (kind -1) with a code of 0 or more was given
// a thickness of twice the kerf across the cut and is moved back by one kerf
// across the cut; a cut line with a negative code is appended at the end.
Nodo CreaNodo(rListaPiano& lista, int64_t tipoChiave, int64_t larg, int64_t altz,
              int64_t idRiga, int64_t quantita, int64_t piano, int64_t x, int64_t y,
              int64_t idMat, int64_t coppiaA, int64_t coppiaB, int64_t codice,
              DirezioneTaglio direzione = DirezioneTaglio::DaMisure);
// A free area cut from `origine` (its row, plan, material and size pair),
// of quantity 1 and code 0, at x, y: what CreaNodo makes of key kind 2,
// with the few values that change passed alone (millions of free areas a
// run, each call costing more in arguments than the record).
Nodo CreaAreaLibera(rListaPiano& lista, const rNodoPiano& origine, int64_t x, int64_t y, int64_t larg, int64_t altz);
// `quanti` records made as CreaNodo makes them one after another, the i-th
// at x + i * passoX, y + i * passoY: the pieces of a strip, the cuts between
// them. One call a strip instead of one a record.
void CreaNodiInFila(rListaPiano& lista, int64_t tipoChiave, int64_t quanti, int64_t larg, int64_t altz,
                    int64_t idRiga, int64_t quantita, int64_t piano, int64_t x, int64_t y, int64_t passoX,
                    int64_t passoY, int64_t idMat, int64_t coppiaA, int64_t coppiaB, int64_t codice,
                    DirezioneTaglio direzione = DirezioneTaglio::DaMisure);
// A placement whose result may be dropped unread (a trial of the loop that
// scores thousands of them) keeps the rows of records it would make with
// CreaNodiInFila aside: CreaFileRinviate makes them later, in order,
// exactly as they would have been made, provided nothing else went into
// their lists in between. LiberaListePiano drops them.
inline void RinviaFila(rListePiano& liste, int lista, int64_t tipoChiave, int64_t quanti, int64_t larg,
                       int64_t altz, int64_t idRiga, int64_t quantita, int64_t piano, int64_t x, int64_t y,
                       int64_t passoX, int64_t passoY, int64_t idMat, int64_t coppiaA, int64_t coppiaB,
                       int64_t codice, DirezioneTaglio direzione = DirezioneTaglio::DaMisure)
{
    liste.FileRinviate.Nuova().Scrivi(lista, tipoChiave, quanti, larg, altz, idRiga, quantita, piano, x, y, passoX,
                                      passoY, idMat, coppiaA, coppiaB, codice, direzione);
}
void CreaFileRinviate(rListePiano& liste);
// The records of a strip's rows made now, in order (a placement whose
// result is read at once).
void CreaStriscia(rListePiano& liste, const rStrisciaRinviata& striscia);
// A new record in `lista` with the values of `nodo` (which may belong to the
// same list) and a fresh key of the given kind; no twin, no cut adjustment.
Nodo CopiaNodo(rListaPiano& lista, const rNodoPiano& nodo, int64_t tipoChiave);
// Appends a copy of `nodo` at the end of the list as it is (key, work fields
// and net sizes included; next and twin link cleared). For reading a file.
Nodo AccodaNodo(rListaPiano& lista, const rNodoPiano& nodo);
// Links two records of a list as a pair: `primo` gets role 1, `ruotato` role 2.
void CollegaGemelli(rListaPiano& lista, Nodo primo, Nodo ruotato);
// The key kind 1 or 2 (or literal key) for a record of these sizes; draws from
// the run's generator when the random settings ask for it.
double ChiaveNodo(int64_t tipoChiave, int64_t larg, int64_t altz);
// The compactness key of kind 2 (no draw). A record at least as long and as
// high as another never has a larger one. Inline: every free area and every
// stock search takes one.
inline double ChiaveCompattezza(int64_t larg, int64_t altz)
{
    const double divisore = static_cast<double>(larg) * static_cast<double>(altz)
        * static_cast<double>(larg > altz ? larg : altz);
    return divisore == 0 ? 0.0 : 100000000.0 / divisore;
}

// ---- Deletion and purges ----

// Unlinks and frees the record and sets `nodo` to NessunNodo; the partner of a
// twin pair loses its twin link. False (nothing done) when the record is not a
// live record of the list.
bool EliminaDaListaPezzi(rListaPiano& lista, Nodo& nodo);
// Deletes records with net width or net height of 0 or less; with the guard
// does nothing while the kerf is 0 or less.
void EliminaNodiVuoti(rListaPiano& lista, bool guardia);
// A record with net width, net height or quantity of 0 or less (one test:
// the purges run after every placement).
inline bool NodoNullo(const rNodoPiano& r)
{
    return (r.LargNetta <= 0) | (r.AltzNetta <= 0) | (r.Quantita <= 0);
}
// Deletes the records NodoNullo names.
void EliminaNodiNulli(rListaPiano& lista);
// Deletes the rotated twins (role 2).
void EliminaGemelliRuotati(rListaPiano& lista);
// Deletes records with quantity 0 or less, or with both net sizes no larger
// than the kerf.
void EliminaNodiSottili(rListaPiano& lista);
// Frees every record (the storage is kept for reuse).
void LiberaLista(rListaPiano& lista);
// Frees the run lists; with `tutto` also ListaDisponibili, the name table and
// the two description lists.
void LiberaListePiano(rListePiano& liste, bool tutto);
void LiberaListePiano(bool tutto);
// Twice the kerf: the thickness of a cut line record across its cut.
int64_t DoppioSpessore();

// ---- Mirroring a plan ----

// Mirrors, in `lista`, the records of the plan of the used-stock record
// `utilizzato` across its net height (vertical) or net width.
void ScambiaSuGiuListaH(rListaPiano& lista, const rNodoPiano& utilizzato, bool verticale);
// Plan ordinal n >= 1: the plan of record (count - n + 1) of `utilizzati`;
// n <= 0: the plans of every record of `utilizzati`.
void ScambiaSuGiuLista(rListaPiano& lista, const rListaPiano& utilizzati, int64_t n, bool verticale);
// Mirrors ListaProdotti, ListaSfridi, ListaTagli and ListaRimanenti; a
// vertical mirror does nothing in linear mode.
void ScambiaSuGiuListe(rListePiano& liste, int64_t n, bool verticale);
void ScambiaSuGiuListe(int64_t n, bool verticale);

// ---- Name table ----

// The identifier of the material code (upper-cased, cut to LunghezzaMaxNome
// characters: the same key is stored and compared), added at the head when new.
int64_t IdDaNome(rTabellaNomi& tabella, const QString& nome);
int64_t IdDaNome(const QString& nome);
// 0 when absent.
int64_t CercaIdNome(const rTabellaNomi& tabella, const QString& nome);
int64_t CercaIdNome(const QString& nome);
// Empty when absent.
QString NomeDaId(const rTabellaNomi& tabella, int64_t id);
QString NomeDaId(int64_t id);
// Appends a node at the end as it is (name cut to LunghezzaMaxNome). For
// reading a file.
void AccodaNome(rTabellaNomi& tabella, int64_t id, const QString& nome);
void LiberaNomi(rTabellaNomi& tabella);

// ---- Description records ----

// The run's switch: stock rows carry per-row remnant limits to parse (set
// before the run when some materials row holds a limit).
extern bool LimitiRestoPerRiga;
// Raised by LeggiLimitiResto when some stock row has a remnant width limit.
extern bool PannelliConLimitiResto;

// Makes a record and puts it at the head of the list; returns it.
rProdIniz& CreaProdIniz(ListaProdIniz& lista, const QString& riferimento, const QString& materiale,
                        const QString& testoLimiti, const QString& nota, int64_t altz, int64_t larg,
                        int64_t daProdurre, int64_t inseriti, int64_t idRiga);
// Reads rmLarg, rmAltz, rmArea, rmMinD from the text.
void LeggiLimitiResto(rProdIniz& record, const QString& testo);
// Takes the first blank-separated measure off the text (0 when empty).
int64_t EstraiPrimaMisura(QString& testo);
// The record with this idP (the first from the head), nullptr when absent.
rProdIniz* CercaProdIniz(ListaProdIniz& lista, int64_t id);
const rProdIniz* CercaProdIniz(const ListaProdIniz& lista, int64_t id);
int64_t ValoreAssoluto(int64_t valore);

// Values set by DatiProdotto for the result tables and labels.
struct rDatiProdotto {
    QString Quantita;      // nPez4t as text
    QString Nota;          // sNote
    int64_t LargNetta = 0; // Larg - kerf
    int64_t AltzNetta = 0; // Altz - kerf
};
extern rDatiProdotto DatiProdottoCorrente;

// Lookups by |row id|, so a rotated twin finds its order row.
QString DatiProdotto(const ListaProdIniz& lista, int64_t idRiga);
QString MaterialeRiferimento(const ListaProdIniz& lista, int64_t idRiga);
QString NotaProdotto(const ListaProdIniz& lista, int64_t idRiga);
// The reference shortened to the reference-length setting.
QString RiferimentoBreve(const ListaProdIniz& lista, int64_t idRiga);

} // namespace bralvo
