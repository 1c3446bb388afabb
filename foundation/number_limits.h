// The range of the numbers the program computes with, in one place. Every
// reader of a stored file holds its numbers to these limits and treats a
// number outside them like one it cannot read, so no value from a damaged or
// hostile file ever reaches the arithmetic; and every conversion of a real
// into a whole number is held to the range of its field first.
#pragma once

#include <cstdint>

namespace bralvo {

// Lengths in internal units: at most 10^8 in size, a hundred metres at the
// finest unit and precision (10^6 units per metre) and the 10^8 that stands
// for an unset maximum cut size. Quantities and counts of items: at most 10^6,
// room for the 100000 a needed-stock run adds to a stock quantity. Then a sum
// of a few lengths, a length times a quantity (10^14, edge-banding totals) and
// an area (10^16) stay far inside the 64-bit range (9.2 * 10^18). An area
// times a quantity (up to 10^22) and the sums of areas over all the items of
// a plan are the figures that can pass it: they are computed with
// ProdottoLimitato and SommaLimitata, which stop at the 64-bit limit instead
// of wrapping.
inline constexpr int64_t kLimiteMisure = 100'000'000;
inline constexpr int64_t kLimiteQuantita = 1'000'000;

// Any other whole number of a file (identifiers, codes, colours, counters of
// trials): at most 10^15 in size, so it survives a trip through a real
// exactly and adding to it never leaves 64 bits.
inline constexpr int64_t kLimiteInteri = 999'999'999'999'999;

// Reals of a file: at most 10^15 in size, so the number writer's text (at
// most 24 characters, 6 of them decimals) always holds one and it reads back
// the same.
inline constexpr double kLimiteReali = 1e15;

// Whether a whole number lies within -limite .. limite.
constexpr bool EntroLimite(int64_t valore, int64_t limite) { return valore >= -limite && valore <= limite; }

// Whether a real is finite and within -kLimiteReali .. kLimiteReali.
bool RealeEntroLimite(double valore);

// A real held to the range of the reals of a file; a value that is not a
// number gives 0.
double RealeLimitato(double valore);

// a + b and a * b held at the 64-bit limits instead of wrapping. Inline: the
// score of every placement sums its areas with them.
inline int64_t SommaLimitata(int64_t a, int64_t b)
{
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b < 0 ? INT64_MIN : INT64_MAX;
    return r;
}
inline int64_t ProdottoLimitato(int64_t a, int64_t b)
{
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return r;
}

// The nearest whole number of a real (halves away from zero), held to
// minimo .. massimo before the conversion; a value that is not a number gives
// minimo.
int64_t InteroLimitato(double valore, int64_t minimo, int64_t massimo);

} // namespace bralvo
