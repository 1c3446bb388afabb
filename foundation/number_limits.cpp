// The range of the numbers the program computes with (see number_limits.h).
#include "foundation/number_limits.h"

#include <cmath>

namespace bralvo {

bool RealeEntroLimite(double valore) { return std::isfinite(valore) && std::fabs(valore) <= kLimiteReali; }

double RealeLimitato(double valore)
{
    if (std::isnan(valore))
        return 0;
    return valore > kLimiteReali ? kLimiteReali : valore < -kLimiteReali ? -kLimiteReali : valore;
}

int64_t InteroLimitato(double valore, int64_t minimo, int64_t massimo)
{
    if (std::isnan(valore) || valore <= double(minimo))
        return minimo;
    // Compared as reals: a bound beyond 2^53 is rounded, so the result is
    // held to the bound once more as a whole number.
    if (valore >= double(massimo))
        return massimo;
    const int64_t r = int64_t(std::round(valore));
    return r < minimo ? minimo : r > massimo ? massimo : r;
}

} // namespace bralvo
