// Rounding codes: every code the chooser makes survives controls -> code,
// codes it cannot show come back unchanged when nothing is touched, "Altro"
// refuses an N that is no multiple, the descriptions and the live example.
#include "foundation/rounding_codes.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

using namespace bralvo;

namespace {

class Arrotondamenti : public ::testing::Test {
protected:
    void SetUp() override
    {
        SeparatoreMigliaia = 1;
        resetLastError();
    }
    void TearDown() override { SeparatoreMigliaia = m_salvato; }
    int m_salvato = SeparatoreMigliaia;
    test::TempHome home; // the error log goes into the test's own folder
};

} // namespace

TEST_F(Arrotondamenti, EveryCodeTheChooserMakesComesBackThroughItsControls)
{
    std::vector<int64_t> codici{-1, -5, -250, -1000, -2147483647};
    for (int64_t c = 0; c <= 8; ++c)
        codici.push_back(c);
    for (int64_t c = 10; c <= 18; ++c)
        codici.push_back(c);
    for (int64_t c = 21; c <= 32; ++c)
        codici.push_back(c);
    for (int64_t codice : codici) {
        const rControlliArrotondamento c = InizializzaArroSc(codice);
        EXPECT_EQ(CodiceScelto(c), std::optional<int>(int(codice))) << codice;
        // The controls show a mode the digits offer.
        if (c.Decimali) {
            EXPECT_LT(c.Modo, VociModo(c.Cifre).size()) << codice;
        }
    }
}

TEST_F(Arrotondamenti, ControlsOfACode)
{
    struct Caso {
        int64_t codice;
        bool decimali;
        int intero, dueZeri, cifre, modo;
        const char* altro;
    };
    const Caso casi[] = {
        {6, false, 2, 1, 1, 0, "1"},     // "Decine" with "Con due zeri"
        {-250, false, 5, 0, 1, 0, "250"},
        {-5000, false, 5, 0, 1, 0, "5.000"},
        {0, false, 0, 0, 1, 0, "1"},
        {9, false, 0, 0, 1, 0, "1"},     // never made by the chooser
        {41, false, 0, 0, 1, 0, "1"},
        {24, true, 0, 0, 3, 3, "1"},     // four digits, "minimo due"
        {22, true, 0, 0, 0, 1, "1"},     // one digit, "sempre"
        {19, true, 0, 0, 4, 0, "1"},
        {35, true, 0, 0, 1, 0, "1"},
    };
    for (const Caso& k : casi) {
        const rControlliArrotondamento c = InizializzaArroSc(k.codice);
        EXPECT_EQ(c.Decimali, k.decimali) << k.codice;
        EXPECT_EQ(c.Intero, k.intero) << k.codice;
        EXPECT_EQ(c.DueZeri, k.dueZeri) << k.codice;
        EXPECT_EQ(c.Cifre, k.cifre) << k.codice;
        EXPECT_EQ(c.Modo, k.modo) << k.codice;
        EXPECT_EQ(c.Altro, QString::fromUtf8(k.altro)) << k.codice;
    }
}

TEST_F(Arrotondamenti, OkWithNothingChangedReturnsTheCodeGiven)
{
    for (int64_t codice : {9, 19, 20, 35, 41, 6, -250}) {
        test::ScriptedDialogs dialoghi;
        EXPECT_EQ(CodiceConfermato(InizializzaArroSc(codice), codice), std::optional<int>(int(codice))) << codice;
    }
    // A change does count: 19 shown as six digits, then "sempre" picked.
    rControlliArrotondamento c = InizializzaArroSc(19);
    c.Modo = 2;
    EXPECT_EQ(CodiceConfermato(c, 19), std::optional<int>(27));
    // Four digits with "minimo due", one digit with "sempre".
    c.Cifre = 3;
    c.Modo = 3;
    EXPECT_EQ(CodiceConfermato(c, 19), std::optional<int>(24));
    c.Cifre = 0;
    c.Modo = 1;
    EXPECT_EQ(CodiceConfermato(c, 19), 22);
}

// "Altro" with N gives -N; with 0 it gives code 0, and so does a text that
// is no whole number a code can hold, after "Valore numerico errato".
TEST_F(Arrotondamenti, AltroAcceptsOnlyAMultipleACodeCanHold)
{
    struct Caso {
        const char* n;
        int codice;
        bool errore;
    };
    const Caso casi[] = {
        {"5", -5, false},  {"5.000", -5000, false},     {"2147483647", -2147483647, false}, {"0", 0, false},
        {"-5", 0, true},   {"5000000000", 0, true},     {"abc", 0, true},
    };
    for (const Caso& k : casi) {
        rControlliArrotondamento c = InizializzaArroSc(1);
        c.Intero = VoceAltro;
        c.Altro = QString::fromUtf8(k.n);
        test::ScriptedDialogs dialoghi;
        if (k.errore)
            dialoghi.expectError(QStringLiteral("Valore numerico errato"));
        EXPECT_EQ(CodiceConfermato(c, 1), k.codice) << k.n;
        EXPECT_TRUE(dialoghi.allAnswered()) << k.n;
        EXPECT_EQ(dialoghi.shown().size(), k.errore ? 1 : 0) << k.n;
        resetLastError();
    }
}

TEST_F(Arrotondamenti, Descriptions)
{
    const std::pair<int64_t, const char*> casi[] = {
        {12, "Decimale/due cifre/sempre"},
        {-500, "Intero/di 500"},
        {-1000, "Intero/di 1.000"},
        {35, ""},
        {0, "Intero/Senza punti migliaia"},
        {9, "Intero/Senza punti migliaia"},
        {7, "Intero/Centinaia,00"},
        {19, "Decimale/sei cifre/se diverse da zero"},
        {20, "Decimale/sei cifre/quante ne servono"},
        {21, "Decimale/una cifra/se serve"},
        {23, "Decimale/tre cifre/minimo due"},
        {28, "Decimale/sei cifre/minimo due"},
        {31, "Decimale/otto cifre/sempre"},
        {41, "Intero/Unità,00"}, // 41 mod 9 = 5
        {45, "Intero/Senza punti migliaia"},
    };
    for (auto [codice, testo] : casi)
        EXPECT_EQ(DescriviArrotondamento(codice), QString::fromUtf8(testo)) << codice;
}

TEST_F(Arrotondamenti, Example)
{
    const std::pair<int, const char*> casi[] = {
        {12, "1.263,43"}, {2, "1.260"}, {-5, "1.265"}, {17, "1.263,4264"},
    };
    for (auto [codice, atteso] : casi) {
        QString r;
        EXPECT_TRUE(TestoEsempio(QStringLiteral("1263,4264"), codice, r));
        EXPECT_EQ(r, QString::fromUtf8(atteso)) << codice;
    }
    test::ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("Il numero dell'esempio è errato"));
    QString r = QStringLiteral("vecchio");
    EXPECT_FALSE(TestoEsempio(QStringLiteral("12a"), 12, r));
    EXPECT_TRUE(r.isEmpty());
}
