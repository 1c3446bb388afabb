// The calculator's rules: what it hands back, inserting numbers, memory,
// decimals, the history and its file, and results too long for the old
// 24-character cut.
#include "foundation/calculator.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/settings_files.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

using namespace bralvo;

namespace {

// Drives the calculator through its state record, with no window. ApriStatoCalcolatrice starts a
// session, from the caller's text when it is to be handed back, CalcolaCalcolatrice works out the
// expression and adds to the history, and Riporta marks the result as wanted. ChiudiCalcolatrice
// then returns the text and stores the options in Ultimo and the history in its file. Grouping and
// decimals are globals that change the result text, so SetUp fixes them for each test.
class Calcolatrice : public ::testing::Test {
protected:
    void SetUp() override
    {
        SeparatoreMigliaia = 1;
        Ultimo.CalcolatriceScientifica = false;
        Ultimo.CalcolatriceDecimali = 2;
        resetLastError();
    }
    void TearDown() override { SeparatoreMigliaia = m_salvato; }
    // Taken when the fixture is constructed, before SetUp changes the global, so TearDown puts
    // back the value found.
    int m_salvato = SeparatoreMigliaia;
    test::TempHome m_home;
};

} // namespace

TEST_F(Calcolatrice, WhatIsHandedBack)
{
    rCalcolatrice c;
    ApriStatoCalcolatrice(c, "12*3", true);
    EXPECT_EQ(c.Risultato, QStringLiteral("36"));
    EXPECT_TRUE(c.Storia.isEmpty()) << "the caller's text is not a calculation of the user";
    EXPECT_TRUE(Riporta(c));
    EXPECT_EQ(ChiudiCalcolatrice(c), QStringLiteral("36"));

    ApriStatoCalcolatrice(c, "12*3", true);
    // Opening again clears the earlier Riporta. Without a new one the caller gets his own text
    // back, not its result.
    EXPECT_EQ(ChiudiCalcolatrice(c), QStringLiteral("12*3")) << "closed with Chiudi";

    // Without the hand-back flag the expression starts empty.
    ApriStatoCalcolatrice(c, "12*3", false);
    EXPECT_TRUE(c.Espressione.isEmpty());
}

TEST_F(Calcolatrice, RiportaOnAnErrorAsksFirst)
{
    rCalcolatrice c;
    ApriStatoCalcolatrice(c, "2%", true);
    {
        test::ScriptedDialogs dialoghi;
        dialoghi.expectQuestion(QStringLiteral("Errore formula: carattere non riconosciuto Confermi uscita"), 2);
        // Answer 2 refuses, and the calculator stays open with its state, so the same error can be
        // asked about again below.
        EXPECT_FALSE(Riporta(c));
    }
    test::ScriptedDialogs dialoghi;
    dialoghi.expectQuestion(QStringLiteral("Errore formula"), 1);
    EXPECT_TRUE(Riporta(c));
    // A failed formula counts as 0, and that is what the caller receives once he confirms.
    EXPECT_EQ(ChiudiCalcolatrice(c), QStringLiteral("0"));
}

TEST_F(Calcolatrice, ANumberIntoTheExpression)
{
    struct Caso {
        const char* espressione;
        const char* atteso;
    };
    // After an operator or an opening bracket the number is added at the end; after a digit or a
    // closing bracket it replaces the whole expression, since "3)1234,5" would be no formula. The
    // grouping dots are dropped on the way in.
    const Caso casi[] = {
        {"10+", "10+1234,5"}, {"(", "(1234,5"}, {"2^", "2^1234,5"}, {"{", "{1234,5"},
        {"12", "1234,5"},     {"", "1234,5"},   {"3)", "1234,5"},
    };
    for (const Caso& k : casi) {
        rCalcolatrice c;
        c.Espressione = QString::fromUtf8(k.espressione);
        InserisciNumero(c, QStringLiteral("1.234,5"));
        EXPECT_EQ(c.Espressione, QString::fromUtf8(k.atteso)) << k.espressione;
    }
    rCalcolatrice c;
    c.Espressione = QStringLiteral("1+");
    // Spaces used as grouping are dropped like the dots.
    InserisciNumero(c, QStringLiteral("1 000 000"));
    EXPECT_EQ(c.Espressione, QStringLiteral("1+1000000"));
}

TEST_F(Calcolatrice, Memory)
{
    rCalcolatrice c;
    ApriStatoCalcolatrice(c, {}, false);
    EXPECT_FALSE(MemoriaAttiva(c));
    c.Espressione = QStringLiteral("2+3");
    CalcolaCalcolatrice(c);
    MemoriaPiu(c);
    MemoriaPiu(c);
    // The last result, 5, is added twice.
    EXPECT_DOUBLE_EQ(c.Memoria, 10);
    EXPECT_TRUE(MemoriaAttiva(c));
    c.Espressione = QStringLiteral("4*");
    RichiamaMemoria(c);
    EXPECT_EQ(c.Espressione, QStringLiteral("4*10"));
    MemoriaMeno(c);
    // Recalling the memory changed the expression but calculated nothing, so the last result is
    // still 5 and 10 - 5 is left.
    EXPECT_DOUBLE_EQ(c.Memoria, 5);
    MemoriaAzzera(c);
    EXPECT_FALSE(MemoriaAttiva(c));
    // A new opening starts with an empty memory.
    MemoriaPiu(c);
    ApriStatoCalcolatrice(c, {}, false);
    EXPECT_FALSE(MemoriaAttiva(c));
}

TEST_F(Calcolatrice, DecimalsOfTheResult)
{
    rCalcolatrice c;
    ApriStatoCalcolatrice(c, {}, false);
    c.Espressione = QStringLiteral("10/4");
    CalcolaCalcolatrice(c);
    CambiaDecimali(c, false, 3);
    // 10/4 is 2.5, shown without decimals as 3. The result text is written anew from the stored
    // value, with no new calculation.
    EXPECT_EQ(c.Risultato, QStringLiteral("3")) << "format code 1";
    c.Espressione = QStringLiteral("10/3");
    CalcolaCalcolatrice(c);
    EXPECT_EQ(c.Risultato, QStringLiteral("3"));
    CambiaDecimali(c, true, 3);
    // Comes from the full value of 10/3, not from the "3" shown before, so decimals can be turned
    // back on without loss.
    EXPECT_EQ(c.Risultato, QStringLiteral("3,333"));
    // The options stored for the next opening: 0 when "decimali" is off.
    ChiudiCalcolatrice(c);
    EXPECT_EQ(Ultimo.CalcolatriceDecimali, 3);
    ApriStatoCalcolatrice(c, {}, false);
    CambiaDecimali(c, false, 3);
    c.Scientifica = true;
    ChiudiCalcolatrice(c);
    // The 0 stands for "decimali" off, which is how the next opening finds it off.
    EXPECT_EQ(Ultimo.CalcolatriceDecimali, 0);
    EXPECT_TRUE(Ultimo.CalcolatriceScientifica);
    ApriStatoCalcolatrice(c, {}, false);
    EXPECT_FALSE(c.Decimali);
    EXPECT_TRUE(c.Scientifica);
}

TEST_F(Calcolatrice, HistoryAndItsFile)
{
    const QString file = QStringLiteral("Dati/RotoloCalcolatrice.txt");
    rCalcolatrice c;
    ApriStatoCalcolatrice(c, {}, false);
    c.Espressione = QStringLiteral("2*3");
    CalcolaCalcolatrice(c);
    {
        test::ScriptedDialogs dialoghi;
        dialoghi.expectError(QStringLiteral("Formula.\ncarattere non riconosciuto"));
        c.Espressione = QStringLiteral("2%");
        CalcolaCalcolatrice(c);
    }
    c.Espressione = QStringLiteral("2*3");
    CalcolaCalcolatrice(c);
    // Three calculations but two entries: a repeated expression is listed once here, while the
    // file below keeps every calculation.
    EXPECT_EQ(c.Espressioni, (QStringList{"2*3", "2%"}));
    ChiudiCalcolatrice(c);
    // The failed one takes two lines, its result 0 and then the reason.
    EXPECT_EQ(m_home.readBytes(file), "2*3=6\r\n2%=0\r\n>>> Errore >>> carattere non riconosciuto\r\n2*3=6\r\n");

    // Opened and closed without a calculation: nothing written.
    m_home.writeBytes(file, "a=1\r\n");
    ApriStatoCalcolatrice(c, {}, false);
    EXPECT_EQ(c.Storia, QStringList{"a=1"});
    ChiudiCalcolatrice(c);
    EXPECT_EQ(m_home.readBytes(file), "a=1\r\n");
    // Cleared and closed: written back empty.
    ApriStatoCalcolatrice(c, {}, false);
    CancellaStoria(c);
    ChiudiCalcolatrice(c);
    EXPECT_EQ(m_home.readBytes(file), "");
}

TEST_F(Calcolatrice, ALargeResultIsNeverCut)
{
    // Whole numbers with "." grouping: 10^18 would take 25 characters, and
    // the number text keeps every digit.
    Ultimo.CalcolatriceDecimali = 0;
    rCalcolatrice c;
    // 10^18 has 19 digits and six dots, hence the 25 characters. Read back as a number, the text
    // must give the value that was calculated.
    ApriStatoCalcolatrice(c, "10^18", true);
    EXPECT_EQ(c.Risultato, FormattaNumero(1, false, c.UltimoRisultato));
    ASSERT_TRUE(Riporta(c));
    const QString uscita = ChiudiCalcolatrice(c);
    double valore = 0;
    ASSERT_TRUE(TestoNumero(uscita, valore, 1)) << uscita.toStdString();
    EXPECT_DOUBLE_EQ(valore, c.UltimoRisultato);
    // Brought into the expression as the same number.
    c.Espressione = QStringLiteral("1+");
    InserisciNumero(c, c.Risultato);
    EXPECT_EQ(c.Espressione, QStringLiteral("1+") + QString(uscita).remove(u'.'));
}

TEST_F(Calcolatrice, KeysAndFunctionList)
{
    rCalcolatrice c;
    // Keys are looked up by their label, but the text they insert is what gets pressed: the SQRT
    // key brings its own opening bracket, so none is pressed here.
    for (const char* tasto : {"SQRT", "1", "6", ")", "+", "PI"})
        for (const rTastoCalcolatrice& t : TastiCalcolatrice())
            if (QLatin1String(t.Tasto) == QLatin1String(tasto))
                PremiTasto(c, QString::fromLatin1(t.Testo));
    EXPECT_EQ(c.Espressione, QStringLiteral("SQRT(16)+PI"));
    const QStringList voci = VociFunzioni();
    ASSERT_EQ(voci.size(), 18);
    EXPECT_TRUE(voci.at(0).startsWith(QStringLiteral("ARR        valore arrotondato")));
    // Choosing a line of the list inserts the function's name with its opening bracket, without
    // the description beside it.
    EXPECT_EQ(TestoFunzione(voci.at(10)), QStringLiteral("ARCTAN("));
    EXPECT_EQ(DidascaliaCalcola(), QStringLiteral("C  a  l  c  o  l  a  "));
}
