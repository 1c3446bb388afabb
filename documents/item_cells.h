// The cell forms of the item grids of the label window and the template
// editor: reals with format code 11 and integers as decimal text, both blank
// when 0; read back, a number that does not parse is 0 and marks the error.
#pragma once

#include "foundation/number_format.h"

#include <QString>

#include <algorithm>
#include <cstdint>

namespace bralvo {

constexpr int FormatoCelleVoci = 11;

inline QString CellaReale(double v) { return FormattaNumero(FormatoCelleVoci, true, v); }
inline QString CellaIntero(int64_t v) { return v == 0 ? QString() : QString::number(v); }

inline double LeggiCellaReale(const QString& t, bool& errore)
{
    bool e = false;
    const double v = TestoReale(t.trimmed(), e, FormatoCelleVoci);
    errore = errore || e;
    return e ? 0 : v;
}

inline int64_t LeggiCellaIntero(const QString& t, bool& errore)
{
    bool e = false;
    const int64_t v = TestoInt64Err(t.trimmed(), e);
    errore = errore || e;
    return e ? 0 : v;
}

// The same for the 32-bit integers of the label items.
inline int LeggiCellaIntero32(const QString& t, bool& errore)
{
    return int(std::clamp<int64_t>(LeggiCellaIntero(t, errore), INT32_MIN, INT32_MAX));
}

} // namespace bralvo
