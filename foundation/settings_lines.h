// Settings files are long fixed sequences of lines, one value per line. Each
// file declares its lines once, in a table of SettingLine rows (position, kind,
// field, default, caption); the reader, the writer, the defaults routine and
// the dialogs walk the same table, so they cannot drift apart.
#pragma once

#include "foundation/text_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace bralvo {

enum class LineKind {
    Text,         // trimmed, control characters removed on write; read as it stands
    Flag,         // "1" / "0"; on when the line reads as an integer above 0
    YesNoFlag,    // yes letter / "N"; on when it begins with any language's yes letter
    InvertedFlag, // "0" on / "1" off; on when the line reads as the integer 0
    Integer,      // decimal text
    Length,       // integer in internal length units
    Real,         // format code 26, decimal comma
    Coded999,     // integer; 0 written as "999"; read 999 -> 0, 0 -> default
};

// Reads the lines of a settings file one by one by their kind. A line past the
// end reads as empty. A non-empty number line that does not parse, or holds a
// number outside the range of its kind (number_limits.h), gives 0 and sets the
// error mark; an empty one does not.
class SettingsLineReader {
public:
    explicit SettingsLineReader(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }
    bool atEnd() const { return m_file.atEnd(); }
    int lineNumber() const { return m_file.lineNumber(); }
    // The thousands separator (0 blank, 1 ".", 2 none) in force while reals
    // are parsed; -1 keeps the program's setting.
    void setRealSeparator(int separator) { m_separator = separator; }
    // A line further on, without moving (1-based), for values needed early.
    QString peekLine(int line) const;

    QString text();
    bool flag();
    // Any language's yes letter reads as yes unless anyLanguage is false, so
    // changing the interface language never flips a stored flag.
    bool yesNoFlag(bool anyLanguage = true);
    bool invertedFlag();
    int64_t integer();
    int64_t length();
    double real();
    int64_t coded(int64_t defaultValue);
    void skip(int count);

    bool errorMark() const { return m_error; }

private:
    int64_t whole(int64_t limit);

    TextFileReader m_file;
    bool m_error = false;
    int m_separator = -1;
};

// Collects the lines of a settings file by their kind. A number is written
// within the range its kind reads (the nearest bound beyond it), so whatever
// is written reads back.
class SettingsLineWriter {
public:
    void text(const QString& value);
    void flag(bool on);
    void yesNoFlag(bool on);
    void invertedFlag(bool on);
    void integer(int64_t value);
    void length(int64_t value);
    void real(double value);
    void coded(int64_t value);
    void raw(const QString& line) { m_lines << line; }
    void emptyLines(int count);
    const QStringList& lines() const { return m_lines; }
    // Writes the file atomically; false when it could not be written.
    bool save(const QString& path) const { return writeTextFile(path, m_lines); }

private:
    QStringList m_lines;
};

// On for a text that begins with "S", "s", the yes letter of the interface
// language, or, with anyLanguage, the yes letter of any language (S Y O J).
bool ReadsAsYes(const QString& line, bool anyLanguage);

// The text form of a setting written to a file: trimmed, every character below
// code 32 removed.
QString SettingText(const QString& value);
// A real as stored: format code 26 without a thousands separator, so it reads
// back alike under every separator setting. A value beyond the range of the
// reals of a file is written as the nearest bound, so the text always reads
// back.
QString SettingReal(double value);

// One line of a settings table over the record T.
template <class T>
struct SettingLine {
    using Field = std::variant<std::monostate, QString T::*, bool T::*, int64_t T::*, int T::*, double T::*>;
    using Value = std::variant<std::monostate, QString, bool, int64_t, double>;

    int line = 0;
    LineKind kind = LineKind::Text;
    Field field;       // monostate: a line with no setting behind it
    Value defaultValue; // monostate: no default of its own
    QString caption;   // the Italian caption, for dialogs and help
    // Left alone by the defaults routine (the value survives until a file sets
    // it); a Coded999 line still decodes an empty or zero line to its default.
    bool keepOnReset = false;
};

template <class T>
using SettingsTable = std::vector<SettingLine<T>>;

namespace detail {
template <class T, class V>
void assign(T& record, const typename SettingLine<T>::Field& field, V value)
{
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, std::monostate>) {
            } else {
                using F = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<F, QString>) {
                    if constexpr (std::is_same_v<V, QString>)
                        record.*member = value;
                } else if constexpr (!std::is_same_v<V, QString>) {
                    record.*member = static_cast<F>(value);
                }
            }
        },
        field);
}

template <class T, class V>
V fetch(const T& record, const typename SettingLine<T>::Field& field)
{
    return std::visit(
        [&](auto member) -> V {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, std::monostate>) {
                return V{};
            } else {
                using F = std::remove_cv_t<std::remove_reference_t<decltype(record.*member)>>;
                if constexpr (std::is_same_v<F, QString> == std::is_same_v<V, QString>)
                    return static_cast<V>(record.*member);
                else
                    return V{};
            }
        },
        field);
}
} // namespace detail

template <class T>
bool HasField(const SettingLine<T>& row)
{
    return !std::holds_alternative<std::monostate>(row.field);
}

// Sets the default of one line (lines without a default, and keepOnReset
// lines, are left alone).
template <class T>
void SetLineDefault(const SettingLine<T>& row, T& record)
{
    if (row.keepOnReset)
        return;
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (!std::is_same_v<V, std::monostate>)
                detail::assign(record, row.field, v);
        },
        row.defaultValue);
}

template <class T>
int64_t LineDefaultInteger(const SettingLine<T>& row)
{
    if (const auto* i = std::get_if<int64_t>(&row.defaultValue))
        return *i;
    return 0;
}

// Reads one line into its field by the line's kind. A line with no field is
// skipped unread, so whatever it holds is never a number error.
template <class T>
void ReadSettingLine(const SettingLine<T>& row, T& record, SettingsLineReader& in)
{
    if (!HasField(row)) {
        in.skip(1);
        return;
    }
    switch (row.kind) {
    case LineKind::Text: detail::assign(record, row.field, in.text()); break;
    case LineKind::Flag: detail::assign(record, row.field, in.flag()); break;
    case LineKind::YesNoFlag: detail::assign(record, row.field, in.yesNoFlag()); break;
    case LineKind::InvertedFlag: detail::assign(record, row.field, in.invertedFlag()); break;
    case LineKind::Integer: detail::assign(record, row.field, in.integer()); break;
    case LineKind::Length: detail::assign(record, row.field, in.length()); break;
    case LineKind::Real: detail::assign(record, row.field, in.real()); break;
    case LineKind::Coded999: detail::assign(record, row.field, in.coded(LineDefaultInteger(row))); break;
    }
}

// Writes one line from its field by the line's kind; a line with no field is
// written as a zero or off value of its kind.
template <class T>
void WriteSettingLine(const SettingLine<T>& row, const T& record, SettingsLineWriter& out)
{
    switch (row.kind) {
    case LineKind::Text: out.text(detail::fetch<T, QString>(record, row.field)); break;
    case LineKind::Flag: out.flag(detail::fetch<T, bool>(record, row.field)); break;
    case LineKind::YesNoFlag: out.yesNoFlag(detail::fetch<T, bool>(record, row.field)); break;
    case LineKind::InvertedFlag: out.invertedFlag(detail::fetch<T, bool>(record, row.field)); break;
    case LineKind::Integer: out.integer(detail::fetch<T, int64_t>(record, row.field)); break;
    case LineKind::Length: out.length(detail::fetch<T, int64_t>(record, row.field)); break;
    case LineKind::Real: out.real(detail::fetch<T, double>(record, row.field)); break;
    case LineKind::Coded999: out.coded(detail::fetch<T, int64_t>(record, row.field)); break;
    }
}

// Walks a whole table. `after` (optional) runs after each line is read, for
// the few lines with rules of their own.
template <class T>
void SetTableDefaults(const SettingsTable<T>& table, T& record)
{
    for (const auto& row : table)
        SetLineDefault(row, record);
}

template <class T>
void ReadSettingsTable(const SettingsTable<T>& table, T& record, SettingsLineReader& in,
                       const std::function<void(int line, T&)>& after = {})
{
    for (const auto& row : table) {
        ReadSettingLine(row, record, in);
        if (after)
            after(row.line, record);
    }
}

template <class T>
void WriteSettingsTable(const SettingsTable<T>& table, const T& record, SettingsLineWriter& out)
{
    for (const auto& row : table)
        WriteSettingLine(row, record, out);
}

} // namespace bralvo
