// n / d for a divisor used for many divisions: the placements divide each
// free rectangle's sides by the sides of every piece they score, and a
// hardware division costs as much as the rest of the scoring together.
//
// For a divisor d of 2 .. 2^32 - 1 and a dividend of 0 .. 2^32 - 1 the
// quotient is the high word of n times ceil(2^64 / d), exactly (the 32-bit
// case of Lemire, Kaser and Kurz, "Faster remainder by direct computation",
// 2019); any other pair is divided as it comes.
#pragma once

#include <cstdint>

namespace bralvo {

class rDivisore {
public:
    rDivisore() = default;
    explicit rDivisore(int64_t d)
        : m_d(d), m_inverso(d > 1 && uint64_t(d) <= UINT32_MAX ? UINT64_MAX / uint64_t(d) + 1 : 0)
    {
    }

    int64_t Valore() const { return m_d; }

    // Whether DividiRapido() may be used: d is 2 .. 2^32 - 1.
    bool Rapido() const { return m_inverso != 0; }
    // n / d for such a d and n of 0 .. 2^32 - 1, with no check.
    int64_t DividiRapido(int64_t n) const { return DividiRapido(m_inverso, n); }
    // The product that divides (0 when DividiRapido may not be used), and
    // the division by it, for a walk that keeps the products apart.
    uint64_t Inverso() const { return m_inverso; }
    static int64_t DividiRapido(uint64_t inverso, int64_t n)
    {
        return int64_t((static_cast<unsigned __int128>(inverso) * uint64_t(n)) >> 64);
    }

    // n / d, rounded toward zero as the division is.
    int64_t Dividi(int64_t n) const
    {
        if (m_inverso != 0 && uint64_t(n) <= UINT32_MAX)
            return int64_t((static_cast<unsigned __int128>(m_inverso) * uint64_t(n)) >> 64);
        if (uint64_t(n) <= UINT32_MAX && m_d > 0 && uint64_t(m_d) <= UINT32_MAX)
            return int64_t(uint32_t(n) / uint32_t(m_d));
        return n / m_d;
    }

private:
    int64_t m_d = 1;
    uint64_t m_inverso = 0; // ceil(2^64 / d), 0 when not used
};

// The same for divisors of 2 .. 2^16 - 1 and dividends of 0 .. 2^16 - 1,
// with a product of 32 bits: the quotient is the high word of n times
// ceil(2^32 / d), exactly (the product's excess over 2^32, below d, times n
// stays below 2^32). Half the room of the 64-bit product, and a plain
// multiplication for the division.
struct rDivisoreCorto {
    static constexpr int64_t Massimo = 65535; // the largest divisor and dividend

    static bool Valido(int64_t d) { return d >= 2 && d <= Massimo; }
    // The product for d (Valido(d)).
    static uint32_t Inverso(int64_t d) { return uint32_t(((uint64_t(1) << 32) + uint64_t(d) - 1) / uint64_t(d)); }
    // The same from d's 64-bit product (rDivisore::Inverso(), ceil(2^64 / d)),
    // with no division: ceil(2^32 / d) is that product over 2^32, rounded up.
    static uint32_t DaInverso(uint64_t inverso) { return uint32_t((inverso + UINT32_MAX) >> 32); }
    // n / d for n of 0 .. Massimo, with no check.
    static int64_t Dividi(uint32_t inverso, int64_t n) { return int64_t((uint64_t(inverso) * uint64_t(n)) >> 32); }
};

} // namespace bralvo
