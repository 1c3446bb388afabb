// Number texts: the formatter for every rounding code and separator setting,
// its rounding twin, the parser with its shortcuts and expression fallback,
// and the wrappers with their error boxes. Non-finite and huge values must end
// in a text, never in a hang or an integer overflow.
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/settings_lines.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace bralvo;

namespace {

constexpr int Blank = 0, Punto = 1, Nessuno = 2;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The thousands separator is program-wide: every test sets its own and the
// fixture puts the old one back.
class Numeri : public ::testing::Test {
protected:
    void TearDown() override { SeparatoreMigliaia = m_salvato; }
    int m_salvato = SeparatoreMigliaia;
};

// Wrappers that show error boxes: scripted dialogs, a temporary data folder
// for the error log, and no repeat guard left over from an earlier test.
class NumeriConErrori : public Numeri {
protected:
    void SetUp() override
    {
        resetLastError();
        SeparatoreMigliaia = Blank;
    }
    void TearDown() override
    {
        resetLastError();
        Numeri::TearDown();
    }
    test::TempHome m_home;
    test::ScriptedDialogs m_dialoghi;
};

} // namespace

TEST_F(Numeri, FormatsEveryCode)
{
    struct Caso {
        int codice, separatore;
        double valore;
        const char* atteso;
    };
    const Caso casi[] = {
        // Thousands separator settings.
        {12, Punto, 1234567.891, "1.234.567,89"},
        {12, Blank, 1234567.891, "1 234 567,89"},
        {12, Nessuno, 1234567.891, "1234567,89"},
        {0, Blank, 999, "999"},
        {0, Blank, 1000, "1 000"},
        {0, Punto, -1234567, "-1.234.567"},
        // Every digit exact, also beyond 2^53.
        {0, Nessuno, 9007199254740994.0, "9007199254740994"},
        {0, Punto, 123456789012345678.0, "123.456.789.012.345.680"},
        {12, Blank, 4503599627370495.5, "4 503 599 627 370 495,50"},
        // Whole numbers, halves upward on the absolute value.
        {0, Punto, 2.5, "3"},
        {0, Punto, -2.5, "-3"},
        {0, Punto, 2.49, "2"},
        {1, Punto, 999.5, "1.000"},
        {9, Punto, 1234.56, "1.235"},
        {19, Punto, 1234.56, "1.235"},
        {40, Punto, 1234.56, "1.235"},
        // Tens, hundreds, thousands, with and without ",00".
        {2, Punto, 1234, "1.230"},
        {3, Nessuno, 1250, "1300"},
        {4, Nessuno, 1499, "1000"},
        {5, Punto, 7, "7,00"},
        {6, Nessuno, 15, "20,00"},
        {7, Nessuno, 149, "100,00"},
        {8, Punto, 1234, "1.000,00"},
        // Two decimals.
        {12, Punto, 2.994, "2,99"},
        {12, Punto, 2.995, "3,00"},
        {12, Punto, -2.995, "-3,00"},
        {11, Punto, 3.5, "3,5"},
        {11, Punto, 3, "3"},
        {10, Punto, 3, "3"},
        {10, Punto, 3.5, "3,50"},
        {10, Punto, -1234.5, "-1.234,50"},
        // One, three, four, six and eight decimals.
        {21, Nessuno, 2.04, "2"},
        {21, Nessuno, 2.06, "2,1"},
        {22, Nessuno, 2, "2,0"},
        {13, Nessuno, 1.2, "1,200"},
        {13, Nessuno, 1.0004, "1"},
        {14, Nessuno, 1.2, "1,2"},
        {15, Nessuno, 1, "1,000"},
        {16, Nessuno, 1.5, "1,5000"},
        {17, Nessuno, 1.5, "1,5"},
        {18, Nessuno, 1, "1,0000"},
        {23, Punto, 2.5, "2,50"},
        {23, Punto, 2.125, "2,125"},
        {23, Punto, 2, "2,00"},
        {24, Nessuno, 1.5, "1,50"},
        {24, Nessuno, 1.25, "1,25"},
        {25, Nessuno, 1.5, "1,500000"},
        {26, Blank, 1234.5, "1 234,5"},
        {26, Nessuno, 0.1234567, "0,123457"},
        {26, Nessuno, 3, "3"},
        {27, Nessuno, 1, "1,000000"},
        {28, Nessuno, 1, "1,00"},
        {28, Nessuno, 1.1234567, "1,123457"},
        {29, Nessuno, 1.5, "1,50000000"},
        {30, Nessuno, 0.00000001, "0,00000001"},
        {31, Nessuno, 1.5, "1,50000000"},
        {32, Nessuno, 1.123, "1,123"},
        // Minutes and seconds.
        {20, Punto, 5.5, "05:30"},
        {20, Punto, 5, "05:00"},
        {20, Punto, 125.5, "125:30"},
        {20, Punto, 0.25, "00:15"},
        {20, Punto, 9.999, "10:00"},
        // Multiples of N.
        {-5, Punto, 12, "10"},
        {-5, Punto, 12.5, "15"},
        {-5, Punto, 13, "15"},
        {-5, Punto, -12.5, "-15"},
        // Only an exact "0" loses its sign.
        {12, Punto, 0.001, "0,00"},
        {12, Punto, -0.001, "-0,00"},
        {0, Punto, -0.4, "0"},
    };
    for (const Caso& c : casi) {
        SeparatoreMigliaia = c.separatore;
        EXPECT_EQ(FormattaNumero(c.codice, false, c.valore), QString::fromUtf8(c.atteso))
            << "code " << c.codice << " value " << c.valore << " separator " << c.separatore;
    }
}

TEST_F(Numeri, BlankZeroFlag)
{
    SeparatoreMigliaia = Punto;
    EXPECT_EQ(FormattaNumero(0, true, 0), "");
    EXPECT_EQ(FormattaNumero(12, true, 0.00004), "");
    EXPECT_EQ(FormattaNumero(0, true, -0.4), "");   // prints "0"
    EXPECT_EQ(FormattaNumero(5, true, 0.2), "");    // no ",00" after an emptied text
    EXPECT_EQ(FormattaNumero(12, true, 0.001), "0,00");
    EXPECT_EQ(FormattaNumero(12, true, -0.001), "-0,00");
    EXPECT_EQ(FormattaNumero(0, false, 0), "0");
}

// The text of a number never grows past 24 characters: separators are dropped
// first, then the number is an error. Values that are not finite end the same
// way instead of looping forever.
TEST_F(Numeri, HugeAndNonFiniteValues)
{
    SeparatoreMigliaia = Punto;
    EXPECT_EQ(FormattaNumero(0, false, 1e21), "1000000000000000000000");
    EXPECT_EQ(FormattaNumero(1, false, -1e21), "-1000000000000000000000");

    SeparatoreMigliaia = Nessuno;
    EXPECT_EQ(FormattaNumero(0, false, std::ldexp(1.0, 77)), "151115727451828646838272"); // 24 digits
    EXPECT_EQ(FormattaNumero(0, false, std::ldexp(1.0, 80)), "Errore...");   // 25 digits
    EXPECT_EQ(FormattaNumero(0, false, -std::ldexp(1.0, 80)), "-Errore...");

    struct Caso {
        int codice, separatore;
        double valore;
        const char* atteso;
    };
    const Caso casi[] = {
        {0, Punto, 1e300, "Errore..."},
        {26, Blank, -1e300, "-Errore..."},
        {18, Punto, 1e21, "Errore..."}, // the decimals leave no room
        {4, Punto, std::numeric_limits<double>::max(), "Errore..."},
        {-7, Punto, std::numeric_limits<double>::max(), "Errore..."},
        {12, Punto, NaN, "Errore..."},
        {0, Punto, Inf, "Errore..."},
        {20, Punto, -Inf, "-Errore..."},
        {8, Punto, 1e30, "Errore..."},
        {0, Punto, std::numeric_limits<double>::denorm_min(), "0"},
        {31, Punto, 1e-12, "0,00000000"},
    };
    for (const Caso& c : casi) {
        SeparatoreMigliaia = c.separatore;
        EXPECT_EQ(FormattaNumero(c.codice, false, c.valore), QString::fromUtf8(c.atteso))
            << "code " << c.codice << " value " << c.valore;
    }
}

TEST_F(Numeri, RoundsWholeNumbersHalvesUpward)
{
    const std::pair<double, double> casi[] = {
        {2.5, 3}, {-2.5, -2}, {2.4, 2}, {-2.6, -3}, {3e9 + 0.5, 3e9}, {-3e9 - 0.5, -3e9}, {3e9 + 0.6, 3e9 + 1}, {0, 0},
    };
    for (auto [x, atteso] : casi)
        EXPECT_EQ(ArrotondaIntero(x), atteso) << x;
}

TEST_F(Numeri, RoundsByCode)
{
    struct Caso {
        int codice;
        double valore, atteso;
    };
    const Caso casi[] = {
        {0, 2.5, 3},        {0, -2.5, -2},        {1, 2.4, 2},          {5, 7.5, 8},
        {2, 1234, 1230},    {3, 1250, 1300},      {4, 1499, 1000},      {6, 15, 20},
        {8, 1500, 2000},    {9, 1.234, 1.234},    {19, 1.234, 1.234},   {33, 1.234, 1.234},
        {10, 2.345, 2.35},  {12, -2.345, -2.34},  {13, 1.2345, 1.235},  {16, 1.23456, 1.2346},
        {20, 1.234, 1.23},  {21, 1.25, 1.3},      {22, 1.24, 1.2},      {23, 1.2345, 1.235},
        {24, 1.23455, 1.2346}, {26, 0.1234565, 0.123457}, {27, 1, 1}, {31, 1.123456785, 1.12345679},
        {-5, 12, 10},       {-5, 12.5, 15},       {-25, -12.5, 0},      {-3, 7, 6},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(ArrotondaCodice(c.codice, false, c.valore), c.atteso, 1e-12) << "code " << c.codice << " " << c.valore;
    EXPECT_EQ(ArrotondaCodice(0, true, 2.4), 2); // the flag does not matter
    EXPECT_EQ(ArrotondaCodice(26, false, 1e305), 1e305); // too large to have decimals
}

TEST_F(Numeri, ParsesNumbersShortcutsAndExpressions)
{
    struct Caso {
        const char* testo;
        int64_t codice;
        int separatore;
        double atteso;
    };
    const Caso casi[] = {
        {"", 26, Punto, 0},
        {"   ", 26, Punto, 0},
        {"1.234,56", 26, Punto, 1234.56},
        {"1.234,56", 26, Blank, 1234.56},
        {"1 234 567", 26, Blank, 1234567},
        {"1.234.567", 26, Punto, 1234567},
        {"1.234.567", 26, Blank, 1234.567}, // a point with three digits after it is decimal here
        {"1234 567", 26, Nessuno, 1234567},
        {" 12,5 ", 26, Blank, 12.5},
        {"12,5", 0, Blank, 13},          // rounded by the code
        {"-2,5", 0, Blank, -3},          // rounded, then negated
        {"12+", 26, Blank, 12000},
        {"-3++", 26, Blank, -3000000},
        {"15%", 26, Blank, 0.15},
        {"2*3", 26, Blank, 6},
        {"1:30:00", 26, Blank, 5400},
        {"8:30-17:05", 26, Blank, 8.58},
        {"22:00-6:30", 26, Blank, 8.5},  // over midnight
        {"5:30", 20, Blank, 5.5},
        {"5,30", 20, Blank, 5.5},
        {".5", 26, Punto, 0.5},
        {"0.5", 26, Punto, 0.5},
        {"1.234", 26, Punto, 1234},
        {"12.5", 26, Punto, 12.5},
        {"12.50", 26, Punto, 12.5},
        {"1.234", 26, Blank, 1.234},
        {"1.234", 26, Nessuno, 1.234},
        {"1,2345678", 26, Blank, 1.2345678}, // seven decimals: read by the evaluator, unrounded
        {"1,25", 10, Blank, 1.25},
        {"1e3", 26, Blank, 1000},
        {"10/4", 0, Blank, 2.5},         // an expression's value is not rounded
        // The euro sign: lire per euro, under every separator setting.
        {"€", 26, Blank, 1936.27},
        {"2*€", 26, Blank, 3872.54},
        {"2*€", 26, Punto, 3872.54},
        {"€/2", 0, Nessuno, 968.135},
        {"1\u00802", 26, Blank, 12},     // a character outside the code page is dropped
    };
    for (const Caso& c : casi) {
        SeparatoreMigliaia = c.separatore;
        double v = -1;
        EXPECT_TRUE(TestoNumero(QString::fromUtf8(c.testo), v, c.codice)) << c.testo;
        EXPECT_NEAR(v, c.atteso, 1e-9) << c.testo << " separator " << c.separatore;
    }
}

TEST_F(Numeri, TextsThatDoNotReadGiveFailureAndZero)
{
    SeparatoreMigliaia = Blank;
    const char* casi[] = {
        "abc", "1/0", "12,a", "2A", "1,2,3,4a", "SQRT(-1)", "1E400", "(2",
    };
    for (const char* t : casi) {
        double v = -1;
        EXPECT_FALSE(TestoNumero(t, v, 26)) << t;
        EXPECT_EQ(v, 0) << t;
    }
    double v = -1;
    EXPECT_FALSE(TestoNumero(QString(400, QLatin1Char('9')), v, 0)); // beyond any double
    EXPECT_EQ(v, 0);
}

TEST_F(Numeri, ParserHelpers)
{
    SeparatoreMigliaia = Punto;
    const std::pair<const char*, const char*> punti[] = {
        {".5", "0,5"},       {"0.5", "0,5"},   {"-0.5", "-0,5"},     {"1.234", "1234"},
        {"12.5", "12,5"},    {"12.50", "12,50"}, {"1.234,5", "1234,5"}, {"1.234.567", "1234567"},
        {"125", "125"},
    };
    for (auto [in, atteso] : punti)
        EXPECT_EQ(PuntiInVirgola(in), atteso) << in;
    SeparatoreMigliaia = Blank;
    EXPECT_EQ(PuntiInVirgola("1.234"), "1.234");

    const std::pair<const char*, const char*> orari[] = {
        {"8:30-17:05", "17,08-8,50"}, {"22:00-6:00", "30,00-22,00"}, {"1:30:00", "5400"},
        {"1:xx:30", "3630"},          {"8:aa-17:05", "8:aa-17:05"},  {"12:30", "12:30"},
        {"1:2:3-4", "1:2:3-4"},
    };
    for (auto [in, atteso] : orari)
        EXPECT_EQ(ConvertiOrari(in), atteso) << in;

    EXPECT_EQ(OraInSecondi("1:02:03"), 3723);
    EXPECT_EQ(OraInSecondi("12:30"), 0);
    EXPECT_EQ(PercentoInFrazione("15%"), "15/100");
    EXPECT_EQ(PercentoInFrazione("10+5%"), "10+5%");
    // Codes 32 to 128 of the stored code page: the euro sign is 128 and stays;
    // U+0080 and characters the code page lacks have no such code.
    EXPECT_EQ(SoloStampabili(QString::fromUtf8("a\tb€c~\u0080è\u03A9")), QString::fromUtf8("ab€c~"));
    EXPECT_DOUBLE_EQ(ParteDecimale(2.75), 0.75);
    EXPECT_EQ(ParteDecimale(NaN), 0);

    double v = 0;
    EXPECT_TRUE(LeggiRealeC("1.5E+3", v));
    EXPECT_EQ(v, 1500);
    EXPECT_TRUE(LeggiRealeC("-2.5e-1", v));
    EXPECT_EQ(v, -0.25);
    EXPECT_TRUE(LeggiRealeC("+3", v));
    EXPECT_EQ(v, 3);
    for (const char* t : {"1,5", "1.5x", "", "1E", "inf", "nan", "1E999", " 1", "+-1"})
        EXPECT_FALSE(LeggiRealeC(t, v)) << t;
}

TEST_F(Numeri, RoundsToInt64TiesToEven)
{
    const std::pair<double, int64_t> casi[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {-2.6, -3}, {-9223372036854775808.0, INT64_MIN},
        // Zero, signs and halves near it.
        {0.0, 0}, {-0.0, 0}, {0.5, 0}, {-0.5, 0}, {1.5, 2}, {-1.5, -2}, {5e-324, 0}, {-5e-324, 0},
        {0.49999999999999994, 0}, {-0.49999999999999994, 0}, {0.5000000000000001, 1}, {-0.5000000000000001, -1},
        // Both sides of 2^52, where every real becomes a whole number.
        {4503599627370494.5, 4503599627370494}, {4503599627370495.5, 4503599627370496},
        {-4503599627370495.5, -4503599627370496}, {4503599627370496.0, 4503599627370496},
        {4503599627370497.0, 4503599627370497}, {-4503599627370497.0, -4503599627370497},
        {9007199254740994.0, 9007199254740994}, {1e15 + 0.5, 1000000000000000}, {-1e15 - 1.5, -1000000000000002},
        // The largest real below 2^63.
        {9223372036854774784.0, 9223372036854774784},
    };
    for (auto [x, atteso] : casi) {
        int64_t r = 0;
        EXPECT_TRUE(RealeInInt64Pari(x, r)) << x;
        EXPECT_EQ(r, atteso) << x;
    }
    int64_t r = 7;
    for (double x : {9223372036854775808.0, -9.3e18, 1e300, NaN, Inf, -Inf})
        EXPECT_FALSE(RealeInInt64Pari(x, r)) << x;
    EXPECT_EQ(r, 7);

    EXPECT_EQ(RealeTestoIntero(2.5), "2");
    EXPECT_EQ(RealeTestoIntero(3.5), "4");
    EXPECT_EQ(RealeTestoIntero(-2.5), "-2");
    EXPECT_EQ(RealeTestoIntero(1234567.4), "1234567");
    EXPECT_EQ(RealeTestoIntero(1e20), "100000000000000000000");
    EXPECT_EQ(RealeTestoIntero(NaN), "Errore...");
}

TEST_F(Numeri, Int64WrappersTreatUnreadableAndOutOfRangeAlike)
{
    SeparatoreMigliaia = Blank;
    struct Caso {
        const char* testo;
        bool errore;
        int64_t atteso;
    };
    const Caso casi[] = {
        {"1 234", false, 1234},
        {"2,5", false, 3},     // the plain reading rounds halves upward
        {"5/2", false, 2},     // an expression's value goes to the even neighbour
        {"7/2", false, 4},
        {"-5/2", false, -2},
        {"", false, 0},
        {"x", true, 0},
        {"1E30", true, 0},
        {"99999999999999999999", true, 0},
        {"9223372036854775807", true, 0}, // 2^63 as a double
        {"9007199254740993", false, 9007199254740992},
    };
    for (const Caso& c : casi) {
        bool errore = false;
        EXPECT_EQ(TestoInt64Err(c.testo, errore), c.atteso) << c.testo;
        EXPECT_EQ(errore, c.errore) << c.testo;
        EXPECT_EQ(TestoInt64(c.testo), c.atteso) << c.testo;
    }
    // The error flag is only ever raised, so one check covers a whole file.
    bool errore = false;
    TestoInt64Err("x", errore);
    TestoInt64Err("5", errore);
    EXPECT_TRUE(errore);
}

TEST_F(Numeri, RealWrappers)
{
    SeparatoreMigliaia = Blank;
    bool errore = false;
    EXPECT_EQ(TestoReale("1,5", errore, 26), 1.5);
    EXPECT_FALSE(errore);
    EXPECT_EQ(TestoReale("x", errore, 26), 0);
    EXPECT_TRUE(errore);
    EXPECT_EQ(TestoRealeZero("x", 26), 0);
    EXPECT_EQ(TestoRealeZero("2,345", 12), 2.35);

    struct Caso {
        const char* testo;
        bool errore;
        double atteso;
    };
    const Caso esponenti[] = {
        {"1.23456789012E+15", false, 1.23456789012e15},
        {"-1.2345678901E-05", false, -1.2345678901e-05},
        {"1,5", false, 1.5},
        {"1.5E3", false, 1500},          // "E" too early: the ordinary reading
        {"1.23456789012E+99999", true, 0},
        {"12345678901E", true, 0},
        {"123456789,01E+3", true, 0},
        {"x", true, 0},
    };
    for (const Caso& c : esponenti) {
        bool e = false;
        EXPECT_DOUBLE_EQ(TestoRealeExp(c.testo, e), c.atteso) << c.testo;
        EXPECT_EQ(e, c.errore) << c.testo;
    }
}

TEST_F(Numeri, TextArithmeticAndSmallFormats)
{
    SeparatoreMigliaia = Blank;
    EXPECT_EQ(SommaTesti("1,5", "2,25", 12), "3,75");
    EXPECT_EQ(SommaTesti("x", "2", 12), "2,00");
    EXPECT_EQ(SommaTesti("0", "", 12), "");
    EXPECT_EQ(ProdottoTesti("1,5", "2", 12), "3,00");
    EXPECT_EQ(ProdottoTesti("1 000", "1 000", 0), "1 000 000");
    EXPECT_EQ(SommaTestoInt64("10", 5), "15");
    EXPECT_EQ(SommaTestoInt64("", 0), "");
    EXPECT_EQ(Int64Testo(1234567), "1 234 567");
    EXPECT_EQ(Int64Testo(0), "0");
    EXPECT_EQ(Int64TestoVuoto(0), "");
    EXPECT_EQ(Int64TestoVuoto(-12), "-12");

    EXPECT_EQ(Int64TestoPunti(1234567), "1.234.567");
    EXPECT_EQ(SeparatoreMigliaia, Blank); // restored after the call

    EXPECT_EQ(Int64DueCifre(5), "05");
    EXPECT_EQ(Int64DueCifre(0), "00");
    EXPECT_EQ(Int64DueCifre(12), "12");
    EXPECT_EQ(Int64DueCifre(-3), "-3");
    EXPECT_EQ(Int64DueCifre(1234), "1 234");
    EXPECT_EQ(DueCifre(0), "00");
    EXPECT_EQ(DueCifre(-5), "00");
    EXPECT_EQ(DueCifre(7), "07");
    EXPECT_EQ(DueCifre(123), "123");
    EXPECT_EQ(ZeriIniziali("42", 5), "00042");
    EXPECT_EQ(ZeriIniziali("123456", 3), "123");
    EXPECT_EQ(ZeriIniziali("7", 40), QString(30, QLatin1Char('0')) + "7"); // at most 30 zeros
    EXPECT_EQ(ZeriIniziali("7", 0), "");

    double x = 2.345;
    EXPECT_EQ(ArrotondaFormatta(x, false, 12), "2,35");
    EXPECT_DOUBLE_EQ(x, 2.35);
    x = 0.001;
    EXPECT_EQ(ArrotondaFormatta(x, true, 0), "");
    EXPECT_EQ(x, 0);
}

TEST_F(Numeri, DivisionsAndZeroTests)
{
    EXPECT_EQ(DividiReale(5, 0), 0);
    EXPECT_EQ(DividiReale(5, 2), 2.5);
    EXPECT_EQ(DividiIntero(5, 0), 0);
    EXPECT_EQ(DividiIntero(-7, 2), -3);
    EXPECT_EQ(DividiIntero(7, 2), 3);
    // The one quotient that overflows does not trap the program.
    EXPECT_EQ(DividiIntero(INT64_MIN, -1), INT64_MAX);

    EXPECT_TRUE(Zero(0.00005));
    EXPECT_TRUE(Zero(-0.00005));
    EXPECT_FALSE(Zero(0.00006));
    EXPECT_FALSE(NonZero(0.00005));
    EXPECT_TRUE(NonZero(-0.00006));
    EXPECT_EQ(RealeDaInt64(-42), -42.0);
    EXPECT_EQ(PotenzaDieci(3), 1000);
    EXPECT_EQ(PotenzaDieci(0), 1);
    EXPECT_EQ(PotenzaDieci(-2), 1);
}

TEST_F(NumeriConErrori, SilentWrappersShowNothing)
{
    EXPECT_EQ(TestoInt64("x"), 0);
    EXPECT_EQ(TestoRealeZero("x", 26), 0);
    ErroreDatiNumerici(false);
    ErroreDatiNumericiIn(false, "Parametri.dat");
    EXPECT_TRUE(m_dialoghi.shown().isEmpty());
}

TEST_F(NumeriConErrori, TestoInt64MsgShowsTheErrorOnce)
{
    m_dialoghi.expectError("Valore numerico errato");
    EXPECT_EQ(TestoInt64Msg("x"), 0);
    EXPECT_EQ(TestoInt64Msg("12"), 12);
    EXPECT_EQ(m_dialoghi.shown().size(), 1);
}

TEST_F(NumeriConErrori, TestoRealeMsgShowsTheError)
{
    m_dialoghi.expectError("Valore numerico errato");
    EXPECT_EQ(TestoRealeMsg("1,5a", 26), 0);
    EXPECT_EQ(TestoRealeMsg("1,5", 26), 1.5);
}

TEST_F(NumeriConErrori, NumericDataErrors)
{
    m_dialoghi.expectError("Dati numerici errati");
    ErroreDatiNumerici(true);
    resetLastError();
    m_dialoghi.expectError("Dati numerici errati in: Parametri.dat");
    ErroreDatiNumericiIn(true, "Parametri.dat");
    resetLastError();
    m_dialoghi.expectError("Dati numerici errati");
    ErroreDatiNumericiIn(true, "");
    ASSERT_EQ(m_dialoghi.shownTexts().size(), 3);
    EXPECT_TRUE(m_dialoghi.shownTexts().at(2).endsWith(": Dati numerici errati"));
}

TEST_F(NumeriConErrori, ReformattingFields)
{
    EXPECT_EQ(RiformattaCampo("1234,5", false, 12), "1 234,50");
    EXPECT_EQ(RiformattaCampo("0", true, 12), "");
    EXPECT_EQ(RiformattaNumero("2*3", 12), "6,00");
    EXPECT_EQ(RiformattaNumero("0", 12), "");

    m_dialoghi.expectError("Dati numerici errati");
    EXPECT_EQ(RiformattaCampo("x", false, 12), "x");
    m_dialoghi.expectError("Numero \"abc\" errato");
    EXPECT_EQ(RiformattaNumero("abc", 12), "abc");
}

namespace {

// Large whole numbers, of 12 digits up to the largest a file holds, in every
// form the user and the files write them: plain, with the thousands
// separator of the setting, with a decimal comma, and both signs. Every
// reader of the shared number reader must give the number itself: scaling
// it by the decimals of a rounding code once put it beyond the exact range
// of a double, so that it read just below itself and was saved back one
// unit off (1555555551210 as 1555555551209).
TEST_F(NumeriConErrori, LargeWholeNumbersReadExactlyByEveryReader)
{
    struct Forma {
        int separatore;
        std::function<QString(const QString&)> testo; // from the plain digits
    };
    const auto gruppi = [](const QString& cifre, QChar separatore) {
        QString r;
        for (qsizetype i = 0; i < cifre.size(); ++i) {
            if (i > 0 && (cifre.size() - i) % 3 == 0)
                r += separatore;
            r += cifre[i];
        }
        return r;
    };
    const std::vector<Forma> forme = {
        {Punto, [](const QString& c) { return c; }},
        {Blank, [](const QString& c) { return c; }},
        {Nessuno, [](const QString& c) { return c; }},
        {Punto, [](const QString& c) { return c + QStringLiteral(",0"); }},
        {Nessuno, [](const QString& c) { return c + QStringLiteral(",000000"); }},
        {Punto, [&](const QString& c) { return gruppi(c, u'.'); }},
        {Punto, [&](const QString& c) { return gruppi(c, u'.') + QStringLiteral(",00"); }},
        {Blank, [&](const QString& c) { return gruppi(c, u' '); }},
        {Blank, [&](const QString& c) { return gruppi(c, u' ') + QStringLiteral(",00"); }},
    };
    const int64_t numeri[] = {999'999'999'999,     1'000'000'000'001,   1'555'555'551'210, 9'876'543'210'987,
                              12'345'678'901'234, 99'999'999'999'999, 999'999'999'999'999};
    const int codici[] = {0, 1, 10, 12, 15, 18, 21, 26, 27, 31};
    // Every digit shown when a value is off.
    const auto cifre = [](double x) { return QString::number(x, 'f', 6).toStdString(); };

    for (int64_t assoluto : numeri) {
        for (int64_t n : {assoluto, -assoluto}) {
            for (const Forma& f : forme) {
                SeparatoreMigliaia = f.separatore;
                const QString t = (n < 0 ? QStringLiteral("-") : QString()) + f.testo(QString::number(assoluto));
                SCOPED_TRACE(testing::Message() << t.toStdString() << " with separator " << f.separatore);
                const std::string atteso = cifre(double(n));

                bool errore = false;
                EXPECT_EQ(TestoInt64Err(t, errore), n);
                EXPECT_FALSE(errore);
                EXPECT_EQ(TestoInt64(t), n);
                EXPECT_EQ(TestoInt64Msg(t), n);
                for (int codice : codici) {
                    double v = 0;
                    EXPECT_TRUE(TestoNumero(t, v, codice)) << "code " << codice;
                    EXPECT_EQ(cifre(v), atteso) << "code " << codice;
                    EXPECT_EQ(cifre(TestoReale(t, errore, codice)), atteso) << "code " << codice;
                    EXPECT_EQ(cifre(TestoRealeZero(t, codice)), atteso) << "code " << codice;
                    EXPECT_EQ(cifre(TestoRealeMsg(t, codice)), atteso) << "code " << codice;
                }
                EXPECT_EQ(cifre(TestoRealeExp(t, errore)), atteso);
                EXPECT_FALSE(errore);
                // Read and written again: the same number.
                EXPECT_EQ(TestoInt64(RiformattaNumero(t, 26)), n);
                EXPECT_EQ(TestoInt64(RiformattaNumero(t, 12)), n);

                // The lines of a settings file, as integer and as real; the
                // real written back reads the same again.
                const QString file = m_home.path() + QStringLiteral("numeri.txt");
                ASSERT_TRUE(writeTextFile(file, {t, t, SettingReal(double(n))}));
                SettingsLineReader in(file);
                EXPECT_EQ(in.integer(), n);
                EXPECT_EQ(cifre(in.real()), atteso);
                EXPECT_EQ(cifre(in.real()), atteso);
                EXPECT_FALSE(in.errorMark());
            }
        }
    }
    EXPECT_TRUE(m_dialoghi.shownTexts().isEmpty());
}

} // namespace
