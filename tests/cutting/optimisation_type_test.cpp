// The values of the optimisation-kind choice without its window: the halve,
// double and step buttons, the bar scales (a time limit of 0 included), the
// boxes left with good and bad numbers, the "~02" file both ways, and the
// confirmation into the program parameters and the run state.
#include "cutting/optimisation_type.h"
#include "foundation/named_config.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/program_parameters.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// Each test starts from the default parameters. The saved globals are put back afterwards, so a
// test may write them freely through conferma or directly.
class OptimisationType : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The braces fill salvato by position, so this list must keep the order in which the
        // struct declares its members. It runs first, before the parameters are reset or a test
        // body changes anything.
        salvato = {AlgoritmoCorrente, PausaFineOttimizzazione, AccessoFineOttimizzazione, TestoSceltaPrecedente};
        ParametriPredefiniti();
        // Expected texts such as "3 000" depend on how thousands are grouped, so the setting is
        // fixed here and not inherited from whatever ran before.
        SeparatoreMigliaia = 0;
    }
    void TearDown() override
    {
        AlgoritmoCorrente = salvato.algoritmo;
        PausaFineOttimizzazione = salvato.pausa;
        AccessoFineOttimizzazione = salvato.accesso;
        TestoSceltaPrecedente = salvato.testo;
        // The window function is global too. Clearing it lets a later test that expects no window
        // find none, whichever order the tests run in.
        ImpostaFinestraTipoOttimizzazione(nullptr);
    }

    // A model on the parameters, advanced.
    ModelloTipoOttimizzazione avanzato(double minuti, double prove, double copertura = 96)
    {
        // The values go through the global Parametri, so each call also overwrites what an earlier
        // call left there. A test that builds two models and then reads Parametri sees the numbers
        // of the second one until conferma writes.
        Parametri.ParametriSemplici = false;
        Parametri.TempoMassimo = minuti;
        Parametri.NumeroMassimoProve = prove;
        Parametri.CoperturaOttimale = copertura;
        ModelloTipoOttimizzazione m;
        m.caricaDaParametri(Parametri, false);
        return m;
    }

    struct {
        int64_t algoritmo;
        bool pausa;
        int64_t accesso;
        QString testo;
    } salvato;
    // These members are constructed before SetUp and destroyed after TearDown, in reverse order.
    // The globals are therefore restored while the temporary home, the state guard and the
    // scripted dialogs still exist.
    TempHome home;
    ProgramStateGuard state;
    ScriptedDialogs dialoghi;
};

TEST_F(OptimisationType, HalveDoubleAndStepButtons)
{
    struct Caso {
        const char* nome;
        double prima;
        // Pointers to members let one table drive every button: bottone is the method to call, and
        // valore is the field that it should change.
        void (ModelloTipoOttimizzazione::*bottone)();
        double ModelloTipoOttimizzazione::*valore;
        double dopo;
    };
    using M = ModelloTipoOttimizzazione;
    // The rows sit on the edges of the rules. Half of 150 is 75 and twice 40 is 80, yet 0 and 100
    // are expected, because trials stay multiples of 100. Half of 0.15 minutes would be 0.075 and
    // gives 0.1. Coverage stops at 70 and 100, but the upper limit looks at the value before the
    // step: 99.5 is still below 100, so it becomes 100.5.
    const Caso casi[] = {
        {"halve 150 trials", 150, &M::dimezzaProve, &M::Prove, 0},
        {"halve 3000 trials", 3000, &M::dimezzaProve, &M::Prove, 1500},
        {"double 40 trials", 40, &M::raddoppiaProve, &M::Prove, 100},
        {"double 3000 trials", 3000, &M::raddoppiaProve, &M::Prove, 6000},
        {"halve 0.15 minutes", 0.15, &M::dimezzaMinuti, &M::Minuti, 0.1},
        {"halve 10 minutes", 10, &M::dimezzaMinuti, &M::Minuti, 5},
        {"double 10 minutes", 10, &M::raddoppiaMinuti, &M::Minuti, 20},
        {"coverage 70 - 1", 70, &M::decrementaCopertura, &M::Copertura, 70},
        {"coverage 96 - 1", 96, &M::decrementaCopertura, &M::Copertura, 95},
        {"coverage 100 + 1", 100, &M::incrementaCopertura, &M::Copertura, 100},
        {"coverage 99,5 + 1", 99.5, &M::incrementaCopertura, &M::Copertura, 100.5},
    };
    for (const Caso& c : casi) {
        ModelloTipoOttimizzazione m = avanzato(300, 3000);
        // The field is set directly and not through its box, so no rounding on leaving the box
        // changes the starting value before the button is pressed.
        m.*c.valore = c.prima;
        (m.*c.bottone)();
        EXPECT_DOUBLE_EQ(m.*c.valore, c.dopo) << c.nome;
    }
}

TEST_F(OptimisationType, BoxesShowTheValuesRoundedToWhatTheyShow)
{
    // Trials are rounded already on loading, 3049 to 3000, while 2.5 minutes and 96.25 keep their
    // fractions because their texts can show them, as 02:30 and 96,25.
    ModelloTipoOttimizzazione m = avanzato(2.5, 3049, 96.25);
    EXPECT_EQ(m.TestoMinuti, "02:30");
    EXPECT_EQ(m.TestoCopertura, "96,25");
    EXPECT_DOUBLE_EQ(m.Prove, 3000);
    EXPECT_DOUBLE_EQ(m.Minuti, 2.5);

    // A plain number is read as minutes and rewritten in the mm:ss form. The scale is rebuilt
    // around the new value, which puts the bar back at 15; on the step that suited 2.5 minutes, 20
    // would lie far beyond that position.
    m.esciMinuti("20");
    EXPECT_DOUBLE_EQ(m.Minuti, 20);
    EXPECT_EQ(m.TestoMinuti, "20:00");
    EXPECT_EQ(m.BarraTempo, 15);

    // The expected message has to be announced before the call that raises it. Text that is no
    // number then leaves the value at 0 and the bar at its lower end.
    dialoghi.expectError("Valore numerico errato");
    m.esciProve("tante");
    EXPECT_DOUBLE_EQ(m.Prove, 0);
    EXPECT_EQ(m.BarraProve, BarraProveMin);
}

TEST_F(OptimisationType, BarsScaleAroundTheValuesAndMoveThem)
{
    ModelloTipoOttimizzazione m = avanzato(300, 3000, 96);
    // The time step puts the value at position 15, so 300 minutes give 300 / 15 = 20 per step.
    // Trials are placed at 30, so 3000 / 30 = 100.
    EXPECT_DOUBLE_EQ(m.MinutiPerPasso, 20);
    EXPECT_EQ(m.BarraTempo, 15);
    EXPECT_DOUBLE_EQ(m.ProvePerPasso, 100);
    EXPECT_EQ(m.BarraProve, 30);
    EXPECT_EQ(m.BarraCopertura, 96);

    // A moved bar gives position times step: 3 * 20 = 60 minutes, and below 45 * 100 = 4500
    // trials. Coverage has no scale, its position is the percentage itself.
    m.muoviBarraTempo(3);
    EXPECT_DOUBLE_EQ(m.Minuti, 60);
    m.muoviBarraProve(45);
    EXPECT_DOUBLE_EQ(m.Prove, 4500);
    EXPECT_DOUBLE_EQ(m.ProvePerPasso, 100); // the scale stays while the bar moves
    m.muoviBarraCopertura(80);
    EXPECT_DOUBLE_EQ(m.Copertura, 80);
    EXPECT_EQ(m.TestoCopertura, "80");

    // A coverage beyond its bar puts it at its end.
    EXPECT_EQ(avanzato(300, 3000, 50).BarraCopertura, BarraCoperturaMin);
}

TEST_F(OptimisationType, TrialsBarOpensAtItsMiddleSoTheValueCanGrow)
{
    // Trials per step are the trials over half the bar, at least 100.
    struct Case {
        double trials, perStep;
        int position;
    };
    // For 500 trials the division gives 500 / 30, about 17, which the minimum raises to 100, so
    // the bar opens at 5 and not at 30. From 3000 upwards the quotient decides, as in 9000 / 30 =
    // 300.
    const Case cases[] = {
        {500, 100, 5}, {3000, 100, 30}, {6000, 200, 30}, {9000, 300, 30}, {30000, 1000, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trials);
        ModelloTipoOttimizzazione m = avanzato(300, c.trials);
        EXPECT_DOUBLE_EQ(m.ProvePerPasso, c.perStep);
        EXPECT_EQ(m.BarraProve, c.position);
        m.muoviBarraProve(BarraProveMax);
        EXPECT_DOUBLE_EQ(m.Prove, c.perStep * BarraProveMax) << "the bar's end raises the value";
    }
}

TEST_F(OptimisationType, ATimeLimitOfZeroGetsTheSmallestStep)
{
    ModelloTipoOttimizzazione m = avanzato(0, 3000);
    // A step worked out from 0 minutes would be 0, and the bar could then neither be placed nor
    // raise the value. With the smallest step instead, position 30 gives 3 minutes.
    EXPECT_DOUBLE_EQ(m.MinutiPerPasso, MinutiMinimi);
    EXPECT_EQ(m.BarraTempo, BarraTempoMin);
    m.muoviBarraTempo(30);
    EXPECT_DOUBLE_EQ(m.Minuti, 3);
    // Typing 0 rebuilds the scale by way of the box and not of the parameters, so the same
    // protection is checked on this path as well.
    m.esciMinuti("0");
    EXPECT_TRUE(std::isfinite(m.MinutiPerPasso));
    EXPECT_EQ(m.BarraTempo, BarraTempoMin);
}

TEST_F(OptimisationType, VisibilityBySimpleOrAdvancedAndByTheFixedTrialLimit)
{
    ModelloTipoOttimizzazione m;
    m.ParametriSemplici = true;
    // The trials box needs both conditions, advanced parameters and the fixed limit. The flag is
    // set first under simple parameters to show that it is not enough alone.
    m.FissareProve = true;
    EXPECT_FALSE(m.avanzatiVisibili());
    EXPECT_TRUE(m.livelloVisibile());
    EXPECT_FALSE(m.proveVisibili());
    m.ParametriSemplici = false;
    EXPECT_TRUE(m.avanzatiVisibili());
    EXPECT_FALSE(m.livelloVisibile());
    EXPECT_TRUE(m.proveVisibili());
    m.FissareProve = false;
    EXPECT_FALSE(m.proveVisibili());
    // This visibility depends on the global access setting and not on the model, hence the static
    // call. Of the three values only 2 shows the pause box.
    for (int64_t accesso : {0, 1, 2}) {
        AccessoFineOttimizzazione = accesso;
        EXPECT_EQ(ModelloTipoOttimizzazione::pausaVisibile(), accesso == 2);
    }
}

TEST_F(OptimisationType, FileIsWrittenLineByLine)
{
    ModelloTipoOttimizzazione m = avanzato(20, 3000, 96);
    m.FissareProve = true;
    m.OrdinamentoCasuale = false;
    m.CalcoloOccorrenti = true;
    m.UtilizzoCasuale = true;
    m.Pausa = true;
    m.Livello = 2;
    const QString file = Cartelle.Dati + "Config.~02";
    ASSERT_TRUE(m.salva(file));
    // The comparison is byte by byte, so line order, CR LF endings and the empty lines are all
    // part of the format. Minutes and trials are stored as their boxes show them, 20:00 and 3 000,
    // followed by the positions of the time, coverage and trials bars, 15, 96 and 30.
    const QByteArray atteso = "1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n1\r\n1\r\n96\r\n20:00\r\n3 000\r\n15\r\n96\r\n30\r\n"
                              "0\r\n2\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nScNfilVx9Ukj\r\n";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), atteso);
    EXPECT_FALSE(m.salva(""));
}

TEST_F(OptimisationType, StoredTwentyMinutesLoadIntoAWindowShowingFive)
{
    const QString file = Cartelle.Dati + "Venti.~02";
    ModelloTipoOttimizzazione scritto = avanzato(20, 6000, 97);
    scritto.PrioritaPianiUguali = true;
    ASSERT_TRUE(scritto.salva(file));

    // The second model differs from the stored one in every value checked below, so a field that
    // carica skipped would show. It also sets Parametri.TempoMassimo to 5, which makes the 20
    // after conferma come from the file.
    ModelloTipoOttimizzazione m = avanzato(5, 3000, 90);
    m.ParametriSemplici = true;
    ASSERT_TRUE(m.carica(file));
    EXPECT_DOUBLE_EQ(m.Minuti, 20);
    EXPECT_EQ(m.TestoMinuti, "20:00");
    EXPECT_DOUBLE_EQ(m.Prove, 6000);
    EXPECT_DOUBLE_EQ(m.Copertura, 97);
    EXPECT_FALSE(m.ParametriSemplici);
    EXPECT_TRUE(m.PrioritaPianiUguali);
    EXPECT_EQ(m.BarraTempo, 15);

    m.conferma(SceltaElaborata, Parametri);
    EXPECT_DOUBLE_EQ(Parametri.TempoMassimo, 20);

    // A missing or unnamed file changes nothing.
    EXPECT_FALSE(m.carica(""));
    EXPECT_FALSE(m.carica(Cartelle.Dati + "Manca.~02"));
    EXPECT_DOUBLE_EQ(m.Minuti, 20);
}

TEST_F(OptimisationType, DamagedFileReadsWhatItCanAndSaysSoOnce)
{
    const QString file = Cartelle.Dati + "Rotto.~02";
    // The x stands where PrioritaPianiUguali is stored and reads as false, without stopping the
    // lines after it. The stored bar positions 99, 12 and -4 do not fit the values, and the level
    // 7 is held to 2. The list ends at the level, without the closing lines that salva writes, and
    // still loads.
    ASSERT_TRUE(writeTextFile(file, {"1", "x", "1", "0", "0", "0", "0", "0", "0", "95", "10", "2000", "99", "12",
                                     "-4", "0", "7"}));
    ModelloTipoOttimizzazione m = avanzato(5, 3000);
    dialoghi.expectError("Dati numerici errati");
    ASSERT_TRUE(m.carica(file));
    EXPECT_TRUE(m.FissareProve);
    EXPECT_FALSE(m.PrioritaPianiUguali);
    EXPECT_TRUE(m.OrdinamentoCasuale);
    EXPECT_EQ(m.Livello, 2);
    EXPECT_DOUBLE_EQ(m.Minuti, 10);
    EXPECT_EQ(m.BarraTempo, 15); // placed again from the loaded minutes
    EXPECT_TRUE(dialoghi.allAnswered());
}

// A configuration whose minutes and trials the program cannot compute with:
// they read like unreadable numbers of the file, so the boxes stay empty and
// the values 0; the bars then move over their whole range.
TEST_F(OptimisationType, MinutesAndTrialsBeyondTheRangeReadAsUnreadable)
{
    const QString file = Cartelle.Dati + "Enorme.~02";
    // Both numbers are 10 to the 19th, above the largest int64_t of about 9.22E+18, so they could
    // not be turned into a whole number. Two bad values still lead to the single message expected
    // below, and the coverage of 95 is read as usual.
    ASSERT_TRUE(writeTextFile(file, {"1", "0", "1", "0", "0", "0", "0", "0", "0", "95", "1E+19", "10000000000000000000",
                                     "15", "95", "30", "0", "1"}));
    ModelloTipoOttimizzazione m = avanzato(5, 3000);
    dialoghi.expectError("Dati numerici errati");
    ASSERT_TRUE(m.carica(file));
    EXPECT_TRUE(dialoghi.allAnswered());
    EXPECT_DOUBLE_EQ(m.Minuti, 0);
    EXPECT_DOUBLE_EQ(m.Prove, 0);
    EXPECT_DOUBLE_EQ(m.Copertura, 95);
    // Every position is tried because the scale now rests on values of 0. The checks after the
    // loops see the result of the last position.
    for (int p = BarraTempoMin; p <= BarraTempoMax; ++p)
        m.muoviBarraTempo(p);
    for (int p = BarraProveMin; p <= BarraProveMax; ++p)
        m.muoviBarraProve(p);
    EXPECT_GE(m.Minuti, 0);
    EXPECT_GE(m.Prove, 0);
}

// Huge values typed in the boxes keep the typed rules; moving a bar over them
// holds the value to the range of the reals before it becomes a whole
// number, so the bar gives the largest value instead of an undefined one.
TEST_F(OptimisationType, BarsOverHugeTypedValuesStayInRange)
{
    ModelloTipoOttimizzazione m = avanzato(5, 3000);
    const QString enorme = "1" + QString(20, '0');
    m.esciMinuti(enorme);
    m.esciProve(enorme);
    // The box must really hold 1 followed by 20 zeros, beyond the range of the reals. Otherwise
    // the limit checked after moving the bars would never come into play.
    ASSERT_DOUBLE_EQ(m.Prove, 1e20);
    m.muoviBarraTempo(BarraTempoMax);
    m.muoviBarraProve(BarraProveMax);
    EXPECT_DOUBLE_EQ(m.Minuti, kLimiteReali);
    EXPECT_DOUBLE_EQ(m.Prove, kLimiteReali);
    EXPECT_FALSE(m.TestoProve.contains("Errore"));
    EXPECT_TRUE(dialoghi.shown().isEmpty());
}

TEST_F(OptimisationType, ConfirmingWritesTheParametersAndTheRunState)
{
    ModelloTipoOttimizzazione m = avanzato(20, 3000, 96);
    m.FissareProve = true;
    m.OrdinamentoCasuale = false;
    m.UtilizzoCasuale = false;
    m.RiduciAIcona = true;
    m.Pausa = true;
    m.PrioritaPianiUguali = true;
    m.CalcoloOccorrenti = true;
    m.TolleranzaVisibile = true;
    // A visible tolerance box is written to the parameters, with negative input raised to 0.
    m.Tolleranza = -3;
    m.conferma(SceltaCombinata, Parametri);
    EXPECT_EQ(AlgoritmoCorrente, SceltaCombinata);
    EXPECT_DOUBLE_EQ(Parametri.TempoMassimo, 20);
    EXPECT_DOUBLE_EQ(Parametri.CoperturaOttimale, 96);
    EXPECT_DOUBLE_EQ(Parametri.NumeroMassimoProve, 3000);
    EXPECT_TRUE(Parametri.FissareMassimoProve);
    EXPECT_FALSE(Parametri.OrdinamentoCasualePezzi);
    EXPECT_FALSE(Parametri.UtilizzoCasualePannelli);
    EXPECT_TRUE(Parametri.RiduciAIcona);
    EXPECT_TRUE(Parametri.PrioritaPianiUguali);
    EXPECT_TRUE(Parametri.CalcoloPannelliOccorrenti);
    EXPECT_FALSE(Parametri.ParametriSemplici);
    EXPECT_EQ(Parametri.TolleranzaPercento, 0); // never below 0
    EXPECT_TRUE(PausaFineOttimizzazione);
    EXPECT_EQ(TestoSceltaPrecedente, "Scelta precedente:  Combinata - T=20:00 C=96% - N=3 000");

    // Simple parameters: the level is stored and named.
    m.ParametriSemplici = true;
    m.Livello = 0;
    m.TolleranzaVisibile = false;
    // The 7 differs from the stored 0, so the check below can tell a skipped box from a written
    // one. With simple parameters the summary text names the level, Min for 0, in place of time,
    // coverage and trials.
    m.Tolleranza = 7;
    m.conferma(SceltaStandard, Parametri);
    EXPECT_EQ(Parametri.LivelloCopertura, 0);
    EXPECT_TRUE(Parametri.ParametriSemplici);
    EXPECT_EQ(Parametri.TolleranzaPercento, 0); // the hidden box leaves it
    EXPECT_EQ(TestoSceltaPrecedente, "Scelta precedente:  Standard - Min");
}

TEST_F(OptimisationType, AutomaticaInLinearModeTicksBothRandomBoxes)
{
    // Both boxes are cleared in the model, so a true value in the parameters can only come from
    // conferma itself. With linear mode off the same choice must leave them false.
    for (bool barre : {false, true}) {
        ImpostaModoBarre(barre);
        ModelloTipoOttimizzazione m = avanzato(20, 3000);
        m.OrdinamentoCasuale = false;
        m.UtilizzoCasuale = false;
        m.conferma(SceltaAutomatica, Parametri);
        EXPECT_EQ(Parametri.OrdinamentoCasualePezzi, barre);
        EXPECT_EQ(Parametri.UtilizzoCasualePannelli, barre);
        EXPECT_EQ(AlgoritmoCorrente, SceltaAutomatica);
    }
}

// The window answers; the choice writes only what it confirmed.
int64_t g_risposta = -1;
// Only compared with null to prove that the window was called. It must not be dereferenced after
// the choice returns, since the model it points to may no longer exist.
ModelloTipoOttimizzazione* g_visto = nullptr;
// Stands in for the window: it edits the model first and then answers, so even a cancelled run has
// a change that must be thrown away.
int64_t finestraFinta(ModelloTipoOttimizzazione& m)
{
    g_visto = &m;
    m.Livello = 2;
    return g_risposta;
}

TEST_F(OptimisationType, ChoiceCancelledOrWithoutWindowLeavesEverythingAlone)
{
    // The starting level 1 differs from the 2 that the fake window sets, so a leak from a
    // cancelled model would be noticed.
    Parametri.LivelloCopertura = 1;
    AlgoritmoCorrente = 5;
    TestoSceltaPrecedente = "prima";
    // No window function is installed at this point, and the choice then counts as not made.
    EXPECT_FALSE(ScegliTipoOttimizzazione());
    ImpostaFinestraTipoOttimizzazione(finestraFinta);
    g_risposta = -1;
    EXPECT_FALSE(ScegliTipoOttimizzazione());
    EXPECT_EQ(Parametri.LivelloCopertura, 1);
    EXPECT_EQ(AlgoritmoCorrente, 5);
    EXPECT_EQ(TestoSceltaPrecedente, "prima");

    g_risposta = SceltaElaborata;
    EXPECT_TRUE(ScegliTipoOttimizzazione());
    EXPECT_EQ(Parametri.LivelloCopertura, 2);
    EXPECT_EQ(AlgoritmoCorrente, SceltaElaborata);
    EXPECT_NE(g_visto, nullptr);
}

} // namespace
