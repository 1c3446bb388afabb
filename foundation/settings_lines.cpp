// Line kinds of the settings files: how each is written and read back.
#include "foundation/settings_lines.h"

#include "foundation/interface_language.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"

namespace bralvo {

namespace {

// Sets the thousands separator for the length of one call.
class SeparatorScope {
public:
    // A negative separator leaves the global as it is; the old value is still saved, so the
    // destructor can restore it unconditionally.
    explicit SeparatorScope(int separator)
        : m_saved(SeparatoreMigliaia)
    {
        if (separator >= 0)
            SeparatoreMigliaia = separator;
    }
    // Restores on every way out, including the early return that real() takes on a bad number.
    ~SeparatorScope() { SeparatoreMigliaia = m_saved; }

private:
    int m_saved;
};

// True for an empty string too. Codes up to 32 count as blank, so a line of spaces or tabs is
// treated as no value, not as a number error.
bool isBlank(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 32)
            return false;
    return true;
}

} // namespace

// Only the first character counts and nothing is trimmed: "Sx" reads as yes, " S" as no. "S" and
// the interface language's letter are accepted even with anyLanguage false.
bool ReadsAsYes(const QString& line, bool anyLanguage)
{
    if (line.isEmpty())
        return false;
    QChar c = line.front();
    if (c >= u'a' && c <= u'z')
        c = c.toUpper();
    const QString yes = LetteraSi();
    if (c == u'S' || (!yes.isEmpty() && c == yes.front().toUpper()))
        return true;
    return anyLanguage && (c == u'Y' || c == u'O' || c == u'J');
}

QString SettingText(const QString& value)
{
    QString out;
    // Dropping control characters also removes line breaks, which would split one value over two
    // lines and shift all the lines after it.
    out.reserve(value.size());
    for (QChar c : value)
        if (c.unicode() >= 32)
            out += c;
    // Trim blanks left at both ends once the control characters are gone.
    qsizetype b = 0, e = out.size();
    // The b < e test stops the scan on an all-blank value, which then comes out empty.
    while (b < e && out[b].unicode() <= 32)
        ++b;
    while (e > b && out[e - 1].unicode() <= 32)
        --e;
    return out.mid(b, e - b);
}

QString SettingReal(double value)
{
    SeparatorScope none(2);
    return FormattaNumero(26, false, RealeLimitato(value));
}

SettingsLineReader::SettingsLineReader(const QString& path)
    : m_file(path)
{
}

QString SettingsLineReader::peekLine(int line) const
{
    if (line < 1 || !m_file.isOpen())
        return {};
    // Reads again from the path instead of through m_file, so the reading position stays where it
    // is.
    const QStringList first = readTextLines(m_file.path(), nullptr, line);
    return line <= first.size() ? first[line - 1] : QString();
}

QString SettingsLineReader::text() { return m_file.readLine(); }

int64_t SettingsLineReader::whole(int64_t limit)
{
    const QString line = m_file.readLine();
    if (isBlank(line))
        return 0;
    bool error = false;
    const int64_t v = TestoInt64Err(line, error);
    // The mark is only ever set, so one bad line stays visible through errorMark() after later
    // good ones.
    if (error || !EntroLimite(v, limit)) {
        m_error = true;
        return 0;
    }
    return v;
}

int64_t SettingsLineReader::integer() { return whole(kLimiteInteri); }
int64_t SettingsLineReader::length() { return whole(kLimiteMisure); }

bool SettingsLineReader::flag() { return integer() > 0; }

bool SettingsLineReader::yesNoFlag(bool anyLanguage) { return ReadsAsYes(m_file.readLine(), anyLanguage); }

bool SettingsLineReader::invertedFlag()
{
    const QString line = m_file.readLine();
    // Blank stands for 0, and 0 means on here, so a line past the end of a short file turns the
    // flag on.
    if (isBlank(line))
        return true;
    bool error = false;
    const int64_t v = TestoInt64Err(line, error);
    if (error || !EntroLimite(v, kLimiteInteri)) {
        m_error = true;
        return true;
    }
    return v == 0;
}

double SettingsLineReader::real()
{
    const QString line = m_file.readLine();
    if (isBlank(line))
        return 0;
    SeparatorScope scope(m_separator);
    bool error = false;
    const double v = TestoRealeExp(line, error);
    if (error || !RealeEntroLimite(v)) {
        m_error = true;
        return 0;
    }
    return v;
}

// With a default of 5, "999" gives 0, an empty, zero or unreadable line gives 5, and "12" gives
// 12.
int64_t SettingsLineReader::coded(int64_t defaultValue)
{
    const int64_t v = integer();
    if (v == 999)
        return 0;
    if (v == 0)
        return defaultValue;
    return v;
}

void SettingsLineReader::skip(int count)
{
    for (int i = 0; i < count; ++i)
        m_file.readLine();
}

void SettingsLineWriter::text(const QString& value) { m_lines << SettingText(value); }
void SettingsLineWriter::flag(bool on) { m_lines << QString(on ? u'1' : u'0'); }
void SettingsLineWriter::yesNoFlag(bool on) { m_lines << (on ? LetteraSi() : QStringLiteral("N")); }
void SettingsLineWriter::invertedFlag(bool on) { m_lines << QString(on ? u'0' : u'1'); }
namespace {
// With a limit of 100, 250 becomes 100 and -250 becomes -100.
int64_t held(int64_t value, int64_t limit) { return value < -limit ? -limit : value > limit ? limit : value; }
} // namespace

void SettingsLineWriter::integer(int64_t value) { m_lines << QString::number(held(value, kLimiteInteri)); }
void SettingsLineWriter::length(int64_t value) { m_lines << QString::number(held(value, kLimiteMisure)); }
void SettingsLineWriter::real(double value) { m_lines << SettingReal(value); }
// A plain 0 would read back as the default, so zero needs its own code.
void SettingsLineWriter::coded(int64_t value) { integer(value == 0 ? 999 : value); }

void SettingsLineWriter::emptyLines(int count)
{
    for (int i = 0; i < count; ++i)
        m_lines << QString();
}

} // namespace bralvo
