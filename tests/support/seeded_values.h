// Values for seeded round trips of settings files, drawn from the one
// seedable generator: reals of at most six decimals, integers around zero,
// flags, and texts as a file keeps them (trimmed, no control characters).
#pragma once

#include "foundation/random_generator.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace bralvo::test {

inline double Reale(GeneratoreCasuale& g)
{
    return double(g.Intero(2000000000) - 1000000000) / std::pow(10.0, double(g.Intero(7)));
}
inline int64_t Intero(GeneratoreCasuale& g) { return g.Intero(200001) - 100000; }
inline bool Flag(GeneratoreCasuale& g) { return g.Intero(2) == 1; }
inline QString Testo(GeneratoreCasuale& g)
{
    static const QString lettere = QString::fromUtf8("abcXYZ àèéìòù°€;|-.,:[]1234567890 ");
    QString s;
    const int64_t n = g.Intero(25);
    for (int64_t i = 0; i < n; ++i)
        s += lettere[int(g.Intero(lettere.size()))];
    return s.trimmed();
}

} // namespace bralvo::test
