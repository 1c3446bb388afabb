// The divisor the placements keep for each piece side: the quotient it gives
// must be the division's for every dividend and divisor, at the edges of the
// 32-bit range where the multiplication stands in for the division and
// outside it, where the division is made.
#include "cutting/fixed_divisor.h"

#include "foundation/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace bralvo {
namespace {

constexpr int64_t Max32 = int64_t(UINT32_MAX);

TEST(FixedDivisor, GivesTheQuotientOfTheDivision)
{
    const int64_t divisori[] = {1, 2, 3, 7, 10, 60, 641, 1000, 2800, (int64_t(1) << 31) - 1, int64_t(1) << 31,
                                Max32 - 1, Max32, Max32 + 1, int64_t(1) << 40};
    const int64_t dividendi[] = {0, 1, 2, 59, 60, 61, 2069, 2070, 2800, 1000000, (int64_t(1) << 31) - 1,
                                 int64_t(1) << 31, Max32 - 1, Max32, Max32 + 1, int64_t(1) << 45, -1, -2800};
    for (int64_t d : divisori)
        for (int64_t n : dividendi)
            EXPECT_EQ(rDivisore(d).Dividi(n), n / d) << n << " / " << d;
}

TEST(FixedDivisor, GivesTheQuotientForDrawnPairs)
{
    // Near the products where a rounding of the inverse would show: the
    // multiples of the divisor and the numbers just below them.
    GeneratoreCasuale random(7);
    for (int k = 0; k < 200000; ++k) {
        const int64_t d = 1 + random.Intero(k % 2 ? Max32 : 5000);
        const int64_t m = random.Intero(Max32 / d + 1) * d;
        for (int64_t n : {m, m - 1, m + 1, random.Intero(Max32 + 1)}) {
            if (n < 0 || n > Max32)
                continue;
            ASSERT_EQ(rDivisore(d).Dividi(n), n / d) << n << " / " << d;
        }
    }
}

// The short divisor: every divisor it takes (its product made from the long
// one's too), at the dividends where a product too small or too large would
// show (the largest multiples of the divisor in range, the numbers just
// below them, the largest dividend), and every dividend for a few divisors.
TEST(FixedDivisor, ShortGivesTheQuotientOfTheDivision)
{
    constexpr int64_t M = rDivisoreCorto::Massimo;
    EXPECT_FALSE(rDivisoreCorto::Valido(1));
    EXPECT_FALSE(rDivisoreCorto::Valido(M + 1));
    for (int64_t d = 2; d <= M; ++d) {
        ASSERT_TRUE(rDivisoreCorto::Valido(d));
        const uint32_t inverso = rDivisoreCorto::Inverso(d);
        ASSERT_EQ(rDivisoreCorto::DaInverso(rDivisore(d).Inverso()), inverso) << d;
        const int64_t ultimo = M / d * d;
        for (int64_t n : {int64_t(0), int64_t(1), d - 1, d, d + 1, ultimo - 1, ultimo, ultimo - d, M - 1, M})
            if (n >= 0 && n <= M) {
                ASSERT_EQ(rDivisoreCorto::Dividi(inverso, n), n / d) << n << " / " << d;
            }
    }
    for (int64_t d : {int64_t(2), int64_t(3), int64_t(641), int64_t(2800), int64_t(32769), int64_t(65521), M}) {
        const uint32_t inverso = rDivisoreCorto::Inverso(d);
        for (int64_t n = 0; n <= M; ++n)
            ASSERT_EQ(rDivisoreCorto::Dividi(inverso, n), n / d) << n << " / " << d;
    }
}

} // namespace
} // namespace bralvo
