// The line kinds of the settings files: how each kind is written, how it reads
// back (empty and bad lines, the error mark), lines past the end of a file,
// the table walk, and the yes test of yes/no texts.
#include "foundation/settings_lines.h"

#include "foundation/number_format.h"
#include "foundation/translation.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <variant>

namespace bralvo {
namespace {

using Value = std::variant<QString, bool, int64_t, double>;

// Both program-wide values are saved before each test and put back after it, so a test may set
// either freely. Googletest builds a new fixture object for each test, so every test also gets its
// own temporary home.
class SettingsLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_lingua = LinguaCorrente;
        m_separatore = SeparatoreMigliaia;
        // Language 1 is the starting point because the cases below expect its yes letter "S". The
        // separator is only saved here; tests that depend on it set it themselves.
        LinguaCorrente = 1;
    }
    void TearDown() override
    {
        LinguaCorrente = m_lingua;
        SeparatoreMigliaia = m_separatore;
    }
    // The name is joined on with nothing between, so the home path has to end with a slash.
    QString file(const QString& name) const { return home.path() + name; }
    // Writes the lines as they stand, CR LF after each.
    QString fileWith(const QStringList& lines) const
    {
        QByteArray bytes;
        // Even the last line gets its CR LF, so a list holding one empty string gives a file with
        // one empty line, not an empty file. Text outside Latin-1 would not survive toLatin1().
        for (const QString& l : lines)
            bytes += l.toLatin1() + "\r\n";
        // The name is the same on each call, so a test works with one such file at a time.
        home.writeBytes(QStringLiteral("prova.dat"), bytes);
        return file(QStringLiteral("prova.dat"));
    }

    test::TempHome home;
    int m_lingua = 0;
    int m_separatore = 0;
};

// Reads one line of the given kind.
Value readKind(SettingsLineReader& in, LineKind kind, int64_t codedDefault = 0)
{
    // The alternative returned must be the one the expected value holds: two variants of different
    // alternatives are never equal, even for 0 and false.
    switch (kind) {
    case LineKind::Text: return in.text();
    case LineKind::Flag: return in.flag();
    case LineKind::YesNoFlag: return in.yesNoFlag();
    case LineKind::InvertedFlag: return in.invertedFlag();
    case LineKind::Integer:
    case LineKind::Length: return in.integer();
    case LineKind::Real: return in.real();
    case LineKind::Coded999: return in.coded(codedDefault);
    }
    // Reached only with a value outside the listed kinds; the result then holds an empty QString,
    // the first alternative.
    return {};
}

TEST_F(SettingsLinesTest, EachKindIsWrittenByItsRule)
{
    struct Case {
        LineKind kind;
        // Must hold the alternative that the kind's branch asks for below, since std::get throws
        // on another one. This is why the whole numbers are spelled int64_t(...).
        Value value;
        int separator; // the formatter's setting while writing
        const char* expected;
    };
    // Text loses control characters and outer blanks but keeps inner ones, and a CR LF inside it
    // goes too, so it cannot spill onto a second line. The inverted flag stores true as 0. The
    // coded kind stores 0 as 999 and leaves 24 as it is.
    const Case cases[] = {
        {LineKind::Text, QStringLiteral(" \tRovere\x01 18 "), 0, "Rovere 18"},
        {LineKind::Text, QStringLiteral("a\r\nb"), 0, "ab"},
        {LineKind::Flag, true, 0, "1"},
        {LineKind::Flag, false, 0, "0"},
        {LineKind::InvertedFlag, true, 0, "0"},
        {LineKind::InvertedFlag, false, 0, "1"},
        {LineKind::YesNoFlag, true, 0, "S"},
        {LineKind::YesNoFlag, false, 0, "N"},
        {LineKind::Integer, int64_t(-1234567), 1, "-1234567"},
        {LineKind::Coded999, int64_t(0), 0, "999"},
        {LineKind::Coded999, int64_t(24), 0, "24"},
        // Reals never carry a thousands separator, whatever the setting.
        {LineKind::Real, 1234567.5, 0, "1234567,5"},
        {LineKind::Real, 1234567.5, 1, "1234567,5"},
        {LineKind::Real, 3000.0, 2, "3000"},
        {LineKind::Real, 0.01, 1, "0,01"},
        {LineKind::Real, 0.0, 1, "0"},
    };
    for (const Case& c : cases) {
        SeparatoreMigliaia = c.separator;
        // A new writer for each case, so that the list holds just the line under test.
        SettingsLineWriter out;
        switch (c.kind) {
        case LineKind::Text: out.text(std::get<QString>(c.value)); break;
        case LineKind::Flag: out.flag(std::get<bool>(c.value)); break;
        case LineKind::YesNoFlag: out.yesNoFlag(std::get<bool>(c.value)); break;
        case LineKind::InvertedFlag: out.invertedFlag(std::get<bool>(c.value)); break;
        case LineKind::Integer:
        case LineKind::Length: out.integer(std::get<int64_t>(c.value)); break;
        case LineKind::Real: out.real(std::get<double>(c.value)); break;
        case LineKind::Coded999: out.coded(std::get<int64_t>(c.value)); break;
        }
        // Stops the test here, because first() needs a list that is not empty.
        ASSERT_EQ(out.lines().size(), 1);
        EXPECT_EQ(out.lines().first(), QString::fromLatin1(c.expected)) << c.expected;
    }
}

TEST_F(SettingsLinesTest, YesNoFlagIsWrittenWithTheLanguagesYesLetter)
{
    // Changes the language set by SetUp: the same true that gives "S" in language 1 must now give
    // "Y".
    LinguaCorrente = 2;
    SettingsLineWriter out;
    out.yesNoFlag(true);
    EXPECT_EQ(out.lines().first(), QStringLiteral("Y"));
}

TEST_F(SettingsLinesTest, EachKindReadsBackWithEmptyAndBadLines)
{
    struct Case {
        LineKind kind;
        const char* line;
        Value expected;
        bool error;
        // Rows that leave it out get -1.
        int separator = -1; // the file's thousands separator; -1 the program's
    };
    // A bad text gives the same value as an empty line and differs only in the error mark: "abc"
    // as an inverted flag is true, as an empty one is, but marked. Blanks alone count as empty. A
    // flag is true above zero, so "2" is true and "-1" is false.
    const Case cases[] = {
        {LineKind::Text, "  Rovere  ", QStringLiteral("  Rovere  "), false},
        {LineKind::Text, "", QString(), false},
        {LineKind::Flag, "1", true, false},
        {LineKind::Flag, "2", true, false},
        {LineKind::Flag, "0", false, false},
        {LineKind::Flag, "-1", false, false},
        {LineKind::Flag, "", false, false},
        {LineKind::Flag, "abc", false, true},
        {LineKind::InvertedFlag, "0", true, false},
        {LineKind::InvertedFlag, "1", false, false},
        {LineKind::InvertedFlag, "", true, false},
        {LineKind::InvertedFlag, "   ", true, false},
        {LineKind::InvertedFlag, "abc", true, true},
        {LineKind::Integer, "12", int64_t(12), false},
        {LineKind::Integer, " -7 ", int64_t(-7), false},
        {LineKind::Integer, "", int64_t(0), false},
        {LineKind::Integer, "abc", int64_t(0), true},
        {LineKind::Real, "96", 96.0, false},
        {LineKind::Real, "3937,007874", 3937.007874, false},
        {LineKind::Real, "", 0.0, false},
        {LineKind::Real, "abc", 0.0, true},
        // An older file's reals, read with the separator that file was written with.
        {LineKind::Real, "3.000", 3000.0, false, 1},
        {LineKind::Real, "3.000", 3.0, false, 2},
        {LineKind::Real, "3 000", 3000.0, false, 0},
        {LineKind::Coded999, "999", int64_t(0), false},
        {LineKind::Coded999, "0", int64_t(24), false},
        {LineKind::Coded999, "", int64_t(24), false},
        {LineKind::Coded999, "7", int64_t(7), false},
        {LineKind::Coded999, "abc", int64_t(24), true},
        {LineKind::YesNoFlag, "S", true, false},
        {LineKind::YesNoFlag, "si", true, false},
        {LineKind::YesNoFlag, "Y", true, false},
        {LineKind::YesNoFlag, "N", false, false},
        {LineKind::YesNoFlag, "", false, false},
    };
    for (const Case& c : cases) {
        // Gives 0 when the row's separator is 1, and 1 otherwise. "3.000" with separator 1 is thus
        // read while the program's is 0, and with separator 2 while it is 1, so a reader that used
        // the program's setting would be caught.
        SeparatoreMigliaia = 1 - (c.separator == 1); // never the file's own by chance
        SettingsLineReader in(fileWith({QString::fromLatin1(c.line)}));
        ASSERT_TRUE(in.isOpen());
        // Has to come before the read, which is when the separator is applied.
        in.setRealSeparator(c.separator);
        // The 24 is the coded default: "0", "" and "abc" come back as 24, while "999" comes back
        // as 0.
        const Value v = readKind(in, c.kind, 24);
        // Reals are compared with a tolerance, the other kinds exactly.
        if (const double* d = std::get_if<double>(&v))
            EXPECT_NEAR(*d, std::get<double>(c.expected), 1e-9) << c.line;
        else
            EXPECT_EQ(v, c.expected) << c.line;
        EXPECT_EQ(in.errorMark(), c.error) << c.line;
    }
}

TEST_F(SettingsLinesTest, TheFileSeparatorHoldsOnlyWhileReading)
{
    SeparatoreMigliaia = 0;
    SettingsLineReader in(fileWith({QStringLiteral("1.500")}));
    in.setRealSeparator(1);
    EXPECT_DOUBLE_EQ(in.real(), 1500.0);
    // Checked while the reader still exists: the program's value must be back after each read, not
    // only once the reader is gone.
    EXPECT_EQ(SeparatoreMigliaia, 0);
}

TEST_F(SettingsLinesTest, LinesPastTheEndReadAsEmptyWithoutError)
{
    SettingsLineReader in(fileWith({QStringLiteral("5")}));
    EXPECT_EQ(in.integer(), 5);
    // The CR LF after "5" ends that line and does not start another, empty one.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(in.text(), QString());
    EXPECT_FALSE(in.flag());
    // An empty line counts as 0, which the inverted kind turns into true.
    EXPECT_TRUE(in.invertedFlag());
    EXPECT_EQ(in.integer(), 0);
    EXPECT_EQ(in.real(), 0.0);
    // The caller's default comes back, as for an empty line.
    EXPECT_EQ(in.coded(15), 15);
    EXPECT_FALSE(in.errorMark());
}

TEST_F(SettingsLinesTest, PeekLineLooksAheadWithoutMoving)
{
    SettingsLineReader in(fileWith({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Lines are counted from 1, so with nothing read yet 3 is the last line; 0 and 4 lie outside
    // and give an empty text.
    EXPECT_EQ(in.peekLine(3), QStringLiteral("c"));
    EXPECT_EQ(in.peekLine(4), QString());
    EXPECT_EQ(in.peekLine(0), QString());
    // The peeks above must not have used up the first line.
    EXPECT_EQ(in.text(), QStringLiteral("a"));
}

TEST_F(SettingsLinesTest, MissingFileDoesNotOpen)
{
    SettingsLineReader in(file(QStringLiteral("nessuno.dat")));
    EXPECT_FALSE(in.isOpen());
    // A reader without a file behaves like one past its end: empty values and no error mark.
    EXPECT_EQ(in.integer(), 0);
    EXPECT_FALSE(in.errorMark());
}

// A small record and its table: the walk that every settings file uses.
struct Prova {
    QString Nome;
    // Starts unlike its table default, as most fields here do, so a default that was not applied
    // shows.
    bool Attivo = false;
    bool Mostra = true;
    int64_t Misura = 0;
    double Fattore = 0;
    int64_t Codice = 0;
    // A plain int on purpose beside the int64_t fields: the table has to serve both widths.
    int Piccolo = 0;
};

const SettingsTable<Prova>& tabellaProva()
{
    // Built once, on the first call. A row gives the line number, the kind, the field, the default
    // and a name. Row 4 has no field, so its line only holds a place; the closing true in row 7
    // makes the defaults pass over that field.
    static const SettingsTable<Prova> t = {
        {1, LineKind::Text, &Prova::Nome, QStringLiteral("base"), QStringLiteral("Nome")},
        {2, LineKind::Flag, &Prova::Attivo, true, QStringLiteral("Attivo")},
        {3, LineKind::InvertedFlag, &Prova::Mostra, true, QStringLiteral("Mostra")},
        {4, LineKind::Integer, {}, {}, QStringLiteral("Riservato")},
        {5, LineKind::Length, &Prova::Misura, int64_t(200), QStringLiteral("Misura")},
        {6, LineKind::Real, &Prova::Fattore, 2.5, QStringLiteral("Fattore")},
        {7, LineKind::Coded999, &Prova::Codice, int64_t(15), QStringLiteral("Codice"), true},
        {8, LineKind::Integer, &Prova::Piccolo, int64_t(3), QStringLiteral("Piccolo")},
    };
    return t;
}

TEST_F(SettingsLinesTest, DefaultsLeaveKeptLinesAlone)
{
    Prova p;
    p.Codice = 0;
    p.Misura = 9;
    SetTableDefaults(tabellaProva(), p);
    EXPECT_EQ(p.Nome, QStringLiteral("base"));
    EXPECT_TRUE(p.Attivo);
    EXPECT_EQ(p.Misura, 200);
    EXPECT_EQ(p.Fattore, 2.5);
    EXPECT_EQ(p.Piccolo, 3);
    // Still 0 and not the table's 15, because row 7 is marked as kept.
    EXPECT_EQ(p.Codice, 0);
}

TEST_F(SettingsLinesTest, TableWalkRoundTripsAndSkipsLinesWithoutField)
{
    Prova p;
    p.Nome = QStringLiteral("Faggio");
    p.Attivo = true;
    p.Mostra = false;
    p.Misura = 12345;
    p.Fattore = 0.125;
    p.Codice = 0;
    p.Piccolo = -4;
    SettingsLineWriter out;
    WriteSettingsTable(tabellaProva(), p, out);
    // Three values differ from the plain field: Mostra false is written as 1, the line without a
    // field as 0, and Codice 0 as 999.
    EXPECT_EQ(out.lines(), (QStringList{"Faggio", "1", "1", "0", "12345", "0,125", "999", "-4"}));

    // The reserved line holds rubbish: it is skipped, not a number error.
    QStringList lines = out.lines();
    lines[3] = QStringLiteral("rubbish");
    SettingsLineReader in(fileWith(lines));
    Prova q;
    QList<int> seen;
    ReadSettingsTable<Prova>(tabellaProva(), q, in, [&](int line, Prova&) { seen << line; });
    EXPECT_FALSE(in.errorMark());
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(q.Nome, p.Nome);
    EXPECT_EQ(q.Attivo, p.Attivo);
    EXPECT_EQ(q.Mostra, p.Mostra);
    EXPECT_EQ(q.Misura, p.Misura);
    EXPECT_EQ(q.Fattore, p.Fattore);
    EXPECT_EQ(q.Codice, 0);
    EXPECT_EQ(q.Piccolo, -4);
}

TEST_F(SettingsLinesTest, SaveWritesCrLfWindows1252)
{
    SettingsLineWriter out;
    out.text(QStringLiteral("Noce è €"));
    out.flag(true);
    ASSERT_TRUE(out.save(file(QStringLiteral("uscita.dat"))));
    // In Windows-1252 "è" is byte E8 and "€" is byte 80. Latin-1 has no euro sign, so this text
    // tells the two encodings apart.
    EXPECT_EQ(home.readBytes(QStringLiteral("uscita.dat")), QByteArray("Noce \xe8 \x80\r\n1\r\n"));
}

TEST_F(SettingsLinesTest, ReadsAsYes)
{
    struct Case {
        int language;
        const char* text;
        bool anyLanguage;
        bool expected;
    };
    // Only the first letter counts, in either case, and nothing is trimmed, so " S" is no yes. "S"
    // is also taken in languages 2 and -1. With any language allowed, "Y", "o" and "J" pass in
    // language 1, but "X" and an empty text still fail.
    const Case cases[] = {
        {1, "S", false, true},     {1, "s", false, true},      {1, "Si", false, true},
        {1, "N", false, false},    {1, "", false, false},      {1, " S", false, false},
        {1, "Y", false, false},    {1, "Y", true, true},       {1, "o", true, true},
        {1, "J", true, true},      {1, "X", true, false},      {1, "", true, false},
        {2, "Y", false, true},     {2, "y", false, true},      {2, "S", false, true},
        {2, "O", false, false},    {4, "O", false, true},      {5, "j", false, true},
        {5, "Y", false, false},    {-1, "S", false, true},     {3, "N", true, false},
    };
    for (const Case& c : cases) {
        LinguaCorrente = c.language;
        EXPECT_EQ(ReadsAsYes(QString::fromLatin1(c.text), c.anyLanguage), c.expected)
            << "language " << c.language << " text '" << c.text << "' any " << c.anyLanguage;
    }
}

TEST_F(SettingsLinesTest, YesNoLineReadsAnyLanguageUnlessAsked)
{
    LinguaCorrente = 1;
    // The same text twice, because each read moves on by a line.
    SettingsLineReader in(fileWith({QStringLiteral("Y"), QStringLiteral("Y")}));
    EXPECT_TRUE(in.yesNoFlag());
    // With false only the current language's letters count, and "Y" is not one of them in language
    // 1.
    EXPECT_FALSE(in.yesNoFlag(false));
}

} // namespace
} // namespace bralvo
