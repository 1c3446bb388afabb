// The one seedable random generator of the program. Every random choice
// draws from an object of this class, so a sequence started from the same
// seed is the same on every machine: the run's choices (CasualeRun,
// cutting/run_random.h) and the backup slots of the files that keep rotating
// backups.
//
// Algorithm (fixed, part of the program's behaviour):
// - state: xoshiro256** (Blackman & Vigna, 2018), four 64-bit words;
// - seeding: the four words are the first four outputs of SplitMix64 started
//   at the seed (SplitMix64 never yields four zero words);
// - Intero(n): uniform whole number 0 .. n-1 by Lemire's multiply-and-shift
//   with rejection of the biased low products (unbiased, no division in the
//   common case); n <= 0 gives 0 and consumes nothing;
// - Reale(): the top 53 bits of one output times 2^-53, uniform in [0, 1).
// No standard-library distribution is used: their results differ between
// library implementations.
#pragma once

#include <cstdint>

namespace bralvo {

// One step of SplitMix64: advances `x` and gives the mixed value. Also the
// mixer of seeds made from the clock.
uint64_t SplitMix64(uint64_t& x);

class GeneratoreCasuale {
public:
    static constexpr uint64_t SemePredefinito = 20240101;

    explicit GeneratoreCasuale(uint64_t seme = SemePredefinito) { Semina(seme); }

    // Takes a new seed and restarts from it.
    void Semina(uint64_t seme);
    // Restarts the sequence from the current seed.
    void Riavvia();
    uint64_t Seme() const { return m_seme; }

    // Next raw 64-bit output.
    uint64_t Prossimo();
    // Uniform whole number 0 .. n-1 (what the placements call a random number 0 … n-1);
    // 0 when n <= 0.
    int64_t Intero(int64_t n);
    // Uniform real in [0, 1).
    double Reale();

    // Intero(n) for n > 0 made from the output `x`, the outputs after it
    // taken from `altra()` when x's product is rejected: for a reader of
    // outputs made ahead, which must map them as Intero does.
    template <typename Altra>
    static int64_t InteroDa(uint64_t x, uint64_t n, Altra&& altra);

    // The four words of the state, for a loop that keeps them in its own
    // variables (registers) and steps them with Passo(); Stato() puts them
    // back.
    struct Parole {
        uint64_t s0, s1, s2, s3;
    };
    Parole Stato() const { return {m_s[0], m_s[1], m_s[2], m_s[3]}; }
    void Stato(const Parole& p)
    {
        m_s[0] = p.s0;
        m_s[1] = p.s1;
        m_s[2] = p.s2;
        m_s[3] = p.s3;
    }
    // One step of the state words: the next output, as Prossimo() gives it.
    [[gnu::always_inline]] static uint64_t Passo(uint64_t& s0, uint64_t& s1, uint64_t& s2, uint64_t& s3);

private:
    static constexpr uint64_t Ruota(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t m_seme = SemePredefinito;
    uint64_t m_s[4] = {};
};

// The draws are made millions of times a run, from inside the placements'
// loops: defined here so they are compiled into them.
[[gnu::always_inline]] inline uint64_t GeneratoreCasuale::Passo(uint64_t& s0, uint64_t& s1, uint64_t& s2, uint64_t& s3)
{
    const uint64_t risultato = Ruota(s1 * 5, 7) * 9;
    const uint64_t t = s1 << 17;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    s3 = Ruota(s3, 45);
    return risultato;
}

inline uint64_t GeneratoreCasuale::Prossimo()
{
    return Passo(m_s[0], m_s[1], m_s[2], m_s[3]);
}

template <typename Altra>
inline int64_t GeneratoreCasuale::InteroDa(uint64_t x, uint64_t intervallo, Altra&& altra)
{
    unsigned __int128 prodotto = static_cast<unsigned __int128>(x) * intervallo;
    uint64_t basso = static_cast<uint64_t>(prodotto);
    if (basso < intervallo) [[unlikely]] {
        // Reject the few low products that would favour some results.
        const uint64_t soglia = (0 - intervallo) % intervallo;
        while (basso < soglia) {
            prodotto = static_cast<unsigned __int128>(altra()) * intervallo;
            basso = static_cast<uint64_t>(prodotto);
        }
    }
    return static_cast<int64_t>(prodotto >> 64);
}

inline int64_t GeneratoreCasuale::Intero(int64_t n)
{
    if (n <= 0)
        return 0;
    return InteroDa(Prossimo(), static_cast<uint64_t>(n), [this] { return Prossimo(); });
}

} // namespace bralvo
