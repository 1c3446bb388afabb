// The expression evaluator: operators and their precedence, brackets, names
// and constants, every error code with the position reached, and the faults
// that must end as an error instead of a crash, an infinity or a runaway
// recursion.
#include "foundation/calculator.h"
#include "foundation/expression.h"
#include "foundation/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace bralvo;

namespace {

struct Risultato {
    double valore;
    int posizione;
    int errore;
};

Risultato Calcola(const QString& testo)
{
    Risultato r{-1, -1, -1};
    r.valore = CalcolaEspressione(testo, r.posizione, r.errore);
    return r;
}

// The euro constant is written with the thousands separator of the setting,
// so the separator matters to a few cases.
class Espressioni : public ::testing::Test {
protected:
    void SetUp() override { SeparatoreMigliaia = 0; }
    void TearDown() override { SeparatoreMigliaia = m_salvato; }
    int m_salvato = SeparatoreMigliaia;
};

} // namespace

TEST_F(Espressioni, Values)
{
    const double pi = 3.1415926536;
    const std::pair<const char*, double> casi[] = {
        {"2+3*4", 14},        {"(2+3)*4", 20},      {"[1+2]*{3}", 9},     {"2^3^2", 64},
        {"2*-3", -6},         {"10/4", 2.5},        {"10:4", 2.5},        {"10,0/4", 2.5},
        {"3x4", 12},          {"10-2-3", 5},        {"100/10/5", 2},      {"-2+3", 1},
        {"2*3^2", 18},        {" 2 + 3 ", 5},       {"(((2)))", 2},       {"1.5", 1.5},
        {"PI", pi},           {"PI*2", 2 * pi},     {"SQR3", 9},          {"SQRT(16)", 4},
        {"SSIN(30)", 0.5},    {"SCOS(60)", 0.5},    {"LOG(1000)", 3},     {"FATT(5)", 120},
        {"FATT(0)", 1},       {"FATT(3.9)", 6},     {"FATT(-2)", 1},      {"POS(-3)", 0},
        {"POS(3)", 3},        {"abs(-3)", 3},       {"exp(0)", 1},        {"esp(0)", 1},
        {"SIN(0)", 0},        {"COS(0)", 1},        {"SIN30", std::sin(30.0)},
        {"ARCTAN(1)", std::numbers::pi / 4},        {"LN(1)", 0},         {"LN(ESP(2))", 2},
        {"SQRTABS(-16)", 4},  {"2^0,5", std::sqrt(2.0)},
        {"1E3", 1000},        {"1E-3", 0.001},      {"1e+2*2", 200},      {".5+1", 1.5},
        {"+4", 4},            {"--5", -5},          {"2+", 2},            {"-(2)", -2},
        {"€", 1936.27},       {"2*EURO", 3872.54},  {"euro-1936,27", 0},
        // The names the calculator's function list adds.
        {"ARR(2,5)", 3},      {"arr(-2,5)", -2},    {"ARR(2,4)", 2},      {"ARS(2,1)", 3},
        {"ARS(-2,1)", -2},    {"ARS(3)", 3},        {"DCM(2,25)", 0.25},  {"DCM(-2,25)", -0.25},
        {"TRN(2,9)", 2},      {"TRN(-2,9)", -2},    {"UZ(3)", 1},         {"UZ(0)", 0},
        {"uz(-3)", 0},        {"ARCTAN(0)+ARR(1,5)", 2},
    };
    for (auto [testo, atteso] : casi) {
        const Risultato r = Calcola(testo);
        EXPECT_EQ(r.errore, 0) << testo;
        EXPECT_NEAR(r.valore, atteso, 1e-9) << testo;
    }
}

// The euro constant is formatted with the separator setting before it is
// read back, so it must read the same under every setting.
TEST_F(Espressioni, EuroUnderEverySeparatorSetting)
{
    for (int separatore : {0, 1, 2}) {
        SeparatoreMigliaia = separatore;
        const Risultato r = Calcola("EURO");
        EXPECT_EQ(r.errore, 0) << separatore;
        EXPECT_NEAR(r.valore, 1936.27, 1e-9) << separatore;
    }
}

TEST_F(Espressioni, PositionWhereParsingStopped)
{
    struct Caso {
        const char* testo;
        int posizione, errore;
        double valore;
    };
    const Caso casi[] = {
        {"2+3", 4, 0, 5},  // one past the end
        {"2A", 2, 10, 0},
        {"2(3)", 2, 10, 0},
        {"1+2+3A", 6, 10, 0},
        {"", 0, 0, 0},
        {"   ", 0, 0, 0},
        {"()", 0, 1, 0},   // a failed check stops before evaluation
        {"2%", 0, 5, 0},
    };
    for (const Caso& c : casi) {
        const Risultato r = Calcola(c.testo);
        EXPECT_EQ(r.posizione, c.posizione) << c.testo;
        EXPECT_EQ(r.errore, c.errore) << c.testo;
        EXPECT_EQ(r.valore, c.valore) << c.testo;
    }
}

TEST_F(Espressioni, ErrorCodes)
{
    const std::string profonda = std::string(101, '(') + "1" + std::string(101, ')');
    const std::string moltoProfonda = std::string(20000, '(') + "1" + std::string(20000, ')');
    std::string radici;
    for (int i = 0; i < 101; ++i)
        radici += "SQRT";
    radici += "4";
    const std::pair<std::string, int> casi[] = {
        {"()", 1},
        {"2)(3", 2},
        {"(2", 3},
        {"2)", 4},
        {"2%", 5},
        {"2#", 5},
        {"2=2", 5},
        {"..", 6},
        {"1.2.3", 6},
        {"1E999", 6},
        {"1/0", 8},
        {"1/(2-2)", 8},
        {"2A", 10},
        {"2(3)", 10},
        {"1/0+2A", 10},          // a later error replaces an earlier one
        // Operators and names without any number.
        {"x", 7},
        {"+", 7},
        {"SIN", 7},
        // Arithmetic faults end as error 9.
        {"SQRT(-4)", 9},
        {"LN(0)", 9},
        {"LN(-1)", 9},
        {"LOG(0)", 9},
        {"0^2", 9},
        {"(-2)^2", 9},
        {"-2^2", 9},             // the minus binds tighter than "^"
        {"ESP(1000)", 9},
        {"1E300*1E300", 9},
        {"1E300/1E-300", 9},
        {"1E308+1E308", 9},
        {"-1E308-1E308", 9},
        {"10^400", 9},
        {"SQR(1E200)", 9},
        // Nesting deeper than 100 levels.
        {profonda, 7},
        {moltoProfonda, 7},
        {radici, 7},
    };
    for (const auto& [testo, atteso] : casi) {
        const Risultato r = Calcola(QString::fromStdString(testo));
        EXPECT_EQ(r.errore, atteso) << testo.substr(0, 40);
        EXPECT_EQ(r.valore, 0) << testo.substr(0, 40);
    }
}

TEST_F(Espressioni, BoundsThatStillEvaluate)
{
    const std::string cento = std::string(100, '(') + "7" + std::string(100, ')');
    Risultato r = Calcola(QString::fromStdString(cento));
    EXPECT_EQ(r.errore, 0);
    EXPECT_EQ(r.valore, 7);

    // The factorial stops at 170, the largest one a double holds.
    r = Calcola("FATT(170)");
    EXPECT_EQ(r.errore, 0);
    EXPECT_TRUE(std::isfinite(r.valore));
    EXPECT_GT(r.valore, 7e306);
    EXPECT_EQ(Calcola("FATT(1E9)").valore, r.valore);

    r = Calcola("2^-1");
    EXPECT_EQ(r.errore, 0);
    EXPECT_NEAR(r.valore, 0.5, 1e-12);
}

TEST_F(Espressioni, GuardIsOpenAfterEveryEnd)
{
    for (const char* t : {"2+2", "SQRT(-1)", "1/0", "()", "", "2A"}) {
        Calcola(t);
        EXPECT_FALSE(EspressioneInCorso()) << t;
    }
    Calcola(QString::fromStdString(std::string(500, '(') + "1" + std::string(500, ')')));
    EXPECT_FALSE(EspressioneInCorso());

    // The number parser falls back to the evaluator again afterwards.
    double v = 0;
    EXPECT_TRUE(TestoNumero("2*3", v, 26));
    EXPECT_EQ(v, 6);
}

TEST_F(Espressioni, MessageTexts)
{
    const std::pair<int, const char*> casi[] = {
        {1, "coppia di parentesi nulla \"()\""},
        {2, " \")\" inattesa"},
        {3, "manca \")\""},
        {4, "manca \"(\""},
        {5, "carattere non riconosciuto"},
        {6, "valore numerico non corretto"},
        {7, "espressione errata"},
        {8, "divisione per 0"},
        {9, "espressione errata"},
        {10, "nell'espressione"},
        {0, ""},
        {11, ""},
        {-1, ""},
    };
    for (auto [codice, testo] : casi)
        EXPECT_EQ(MessaggioEspressione(codice), QString::fromUtf8(testo)) << codice;
}
