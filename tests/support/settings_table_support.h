// Helpers for tests that walk a settings table: a line's value as comparable
// text, and setting a line's field to a value of its own type.
#pragma once

#include "foundation/settings_lines.h"

#include <QString>

#include <type_traits>
#include <variant>

namespace bralvo::test {

// Flags "1"/"0", integers in decimal, reals to six decimals, texts as they are.
template <class T>
QString showLine(const SettingLine<T>& row, const T& r)
{
    return std::visit(
        [&](auto m) -> QString {
            if constexpr (std::is_same_v<decltype(m), std::monostate>) {
                return {};
            } else {
                const auto& v = r.*m;
                using F = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<F, QString>)
                    return v;
                else if constexpr (std::is_same_v<F, double>)
                    return QString::number(v, 'f', 6);
                else
                    return QString::number(v);
            }
        },
        row.field);
}

// Sets the field of a line; a value of another kind (text for a number, or
// the reverse) is ignored.
template <class T, class V>
void putLine(const SettingLine<T>& row, T& r, V value)
{
    std::visit(
        [&](auto m) {
            if constexpr (!std::is_same_v<decltype(m), std::monostate>) {
                using F = std::decay_t<decltype(r.*m)>;
                if constexpr (std::is_same_v<F, QString>) {
                    if constexpr (std::is_same_v<V, QString>)
                        r.*m = value;
                } else if constexpr (!std::is_same_v<V, QString>) {
                    r.*m = F(value);
                }
            }
        },
        row.field);
}

} // namespace bralvo::test
