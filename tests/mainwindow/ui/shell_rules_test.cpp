// The shell's rules without a window: what is shown and enabled over mode,
// settings, language, edition, plan state and run; the photo-panel widths,
// the mode indicator and the Help page's buttons; the captions composed with
// the item words.
#include "mainwindow/composed_captions.h"
#include "mainwindow/shell_rules.h"
#include "mainwindow/ui/table_command_items.h"

#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include "program_state.h"

#include <gtest/gtest.h>

namespace bralvo {
namespace {

// The table is computed afresh from the state at every call and looked up by object name.
// QHash::value hands back a default-constructed entry for an unknown name, so a mistyped name does
// not announce itself; it just reads as the default.
bool visibile(const rStatoInterfaccia& s, const char* nome) { return StatoComandi(s).value(QString::fromLatin1(nome)).Visibile; }
bool abilitato(const rStatoInterfaccia& s, const char* nome)
{
    return StatoComandi(s).value(QString::fromLatin1(nome)).Abilitato;
}

// The idle state after a successful run, used as the base where result commands must be enabled.
// Three plans are given because Anteprima1 stays disabled with a single one.
rStatoInterfaccia conRisultati()
{
    rStatoInterfaccia s;
    s.Soluzione = true;
    s.ProdottiVuoti = false;
    s.UtilizzatiVuoti = false;
    s.NumeroPiani = 3;
    return s;
}

TEST(ShellRules, LinearModeHidesRotationGrainAndFlipAndShowsTheMachineExports)
{
    // Both modes go through the same expectations, so the checks compare with the loop variable:
    // the rotation, grain and flip items must be its opposite, the machine exports must equal it.
    for (const bool lineare : {false, true}) {
        SCOPED_TRACE(lineare);
        rStatoInterfaccia s;
        s.Lineare = lineare;
        for (const char* n : {"RuotailPezzodi90_ord2", "RuotatuttiiPannellidi90_pan2", "CapovolgiVerticalmentesugi1",
                              "Venaturaorizzontalesututti3", "NessunaVenatura3", "Venatura1"})
            EXPECT_EQ(visibile(s, n), !lineare) << n;
        for (const char* n : {"ToolButton97", "ToolButton98", "EsportaxTroncatriceCURSAL_RisTot"}) {
            EXPECT_EQ(visibile(s, n), lineare) << n;
            EXPECT_EQ(abilitato(s, n), lineare) << n;
        }
        // The menu items stay in the menu, enabled only in linear mode.
        EXPECT_TRUE(visibile(s, "EsportaperCURSAL1"));
        EXPECT_EQ(abilitato(s, "EsportaperXSMART1"), lineare);
    }
}

TEST(ShellRules, RemnantsCommandsFollowEachValueOfTheSetting)
{
    // Indexed by the value of GestioneRimanenze. The two middle values show the commands, the
    // first and the last hide them, so a simple "greater than zero" test in the rules would fail
    // at 3.
    const bool attesi[] = {false, true, true, false}; // No, by hand, with confirmation, automatic
    for (int valore = 0; valore < 4; ++valore) {
        // A new state for every value keeps the setting as the sole difference between the rounds.
        rStatoInterfaccia s;
        s.GestioneRimanenze = valore;
        EXPECT_EQ(visibile(s, "ToolButton96"), attesi[valore]) << valore;
        EXPECT_EQ(visibile(s, "AggiornaRimanenzenellaTabellaMateriali1"), attesi[valore]) << valore;
    }
}

TEST(ShellRules, ResultPagesAndCommandsNeedProducedPiecesAndUsedStock)
{
    struct Caso {
        bool soluzione, prodottiVuoti, utilizzatiVuoti;
        // One expected value serves both checks: the result pages must be visible and the result
        // commands enabled under exactly the same condition.
        bool attesi;
    };
    // The condition is a solution and produced pieces and used stock together. The second row
    // fails through the used stock alone, the fourth through the missing solution alone although
    // both lists are filled.
    const Caso casi[] = {
        {true, false, false, true},
        {true, false, true, false}, // placed pieces, no used stock item
        {true, true, false, false},
        {false, false, false, false},
    };
    for (const Caso& c : casi) {
        rStatoInterfaccia s;
        s.Soluzione = c.soluzione;
        s.ProdottiVuoti = c.prodottiVuoti;
        s.UtilizzatiVuoti = c.utilizzatiVuoti;
        // Two plans are enough for Anteprima1 to follow the other commands in the list; with one
        // plan the first row would fail for it.
        s.NumeroPiani = 2;
        SCOPED_TRACE(testing::Message() << c.soluzione << c.prodottiVuoti << c.utilizzatiVuoti);
        for (const char* n : {"TabSheet2_Tagl", "TabSheet3_Tot"})
            EXPECT_EQ(visibile(s, n), c.attesi) << n;
        for (const char* n : {"aglio1", "otali1", "Stampa1", "Salva2", "ToolButton47", "ToolButton79", "ToolButton80",
                              "AnalisideiCosti1", "EsportatuttiiRisultati1", "Anteprima1"})
            EXPECT_EQ(abilitato(s, n), c.attesi) << n;
    }
    // Everything else is favourable here, so the plan count alone must disable the preview.
    rStatoInterfaccia unPiano = conRisultati();
    unPiano.NumeroPiani = 1;
    EXPECT_FALSE(abilitato(unPiano, "Anteprima1")) << "one plan has nothing to preview among";
}

TEST(ShellRules, HelpItemsByEditionAndLanguage)
{
    rStatoInterfaccia s;
    for (const char* n : {"Aggiornamentionline1", "ComeutilizzarlosuunachiavettaUSB1", "ComedisinstallareilProgramma1"})
        EXPECT_TRUE(visibile(s, n)) << n;
    // The same state is kept and just the edition flag changes, which ties the disappearance of
    // the three items to that flag.
    s.VersioneStore = true;
    for (const char* n : {"Aggiornamentionline1", "ComeutilizzarlosuunachiavettaUSB1", "ComedisinstallareilProgramma1"})
        EXPECT_FALSE(visibile(s, n)) << n;

    struct Caso {
        int lingua;
        bool manutenzione;
        bool italiano, personalizza;
    };
    // The manual and Aggiornamenti1 depend on the language alone: shown for 1, hidden for 2.
    // PersonalizzaLingua1 is hidden for language 1 unless Manutenzione is set, and shown for
    // language 2 without it.
    for (const Caso& c : {Caso{1, false, true, false}, Caso{1, true, true, true}, Caso{2, false, false, true}}) {
        rStatoInterfaccia l;
        l.Lingua = c.lingua;
        l.Manutenzione = c.manutenzione;
        EXPECT_EQ(visibile(l, "ManualeinPDF1"), c.italiano) << c.lingua;
        EXPECT_EQ(visibile(l, "Aggiornamenti1"), c.italiano) << c.lingua;
        EXPECT_EQ(visibile(l, "PersonalizzaLingua1"), c.personalizza) << c.lingua << c.manutenzione;
    }
}

TEST(ShellRules, LastRemnantBoxInBothModes)
{
    struct Caso {
        bool lineare, noUltmVisibile, noUltmSpuntato;
        double resto1, resto2;
        bool atteso;
    };
    // The rows add up to this rule: the first size must be above zero, the second too unless the
    // mode is linear, and the "last item" box must not be both visible and ticked. A tick on a
    // hidden box does not count, so row five with 100 and 50 still shows CheckBox_NoRst.
    const Caso casi[] = {
        {false, true, false, 100, 50, true},
        {false, true, false, 100, 0, false}, // rectangular needs both sizes
        {true, true, false, 100, 0, true},   // linear needs the first only
        {false, true, true, 100, 50, false}, // "last item" ticked
        {false, false, true, 100, 50, true}, // ... but hidden
        {true, true, false, 0, 0, false},
    };
    for (const Caso& c : casi) {
        rStatoInterfaccia s;
        s.Lineare = c.lineare;
        s.NoUltmVisibile = c.noUltmVisibile;
        s.NoUltmSpuntato = c.noUltmSpuntato;
        s.UltimoResto1 = c.resto1;
        s.UltimoResto2 = c.resto2;
        EXPECT_EQ(visibile(s, "CheckBox_NoRst"), c.atteso)
            << c.lineare << c.noUltmVisibile << c.noUltmSpuntato << c.resto1 << c.resto2;
    }
}

TEST(ShellRules, DuringARunOnlyStopIsEnabledAmongTheRunCommands)
{
    // Results are needed in the starting state: ToolButton47 is among the commands checked below
    // and would already be disabled when idle without them.
    rStatoInterfaccia s = conRisultati();
    // The idle table is taken before InCorso is set on the same state, so the two tables differ by
    // the run and nothing else.
    const QHash<QString, rStatoComando> fermo = StatoComandi(s);
    s.InCorso = true;
    const QHash<QString, rStatoComando> inCorso = StatoComandi(s);
    for (const char* n : {"AvviaOttimizzazione1", "Standard1", "Elaborata1", "Automatica1", "Combinata1", "Ascelta1",
                          "Rapida2", "ToolButton20_Otz", "ToolButton57", "ToolButton58"}) {
        EXPECT_TRUE(fermo.value(QString::fromLatin1(n)).Abilitato) << n;
        EXPECT_FALSE(inCorso.value(QString::fromLatin1(n)).Abilitato) << n;
    }
    // The stop commands are the mirror image of the start commands: disabled when idle, enabled
    // during the run.
    for (const char* n : {"StopOttimizzazione1", "ToolButton_Stop"}) {
        EXPECT_FALSE(fermo.value(QString::fromLatin1(n)).Abilitato) << n;
        EXPECT_TRUE(inCorso.value(QString::fromLatin1(n)).Abilitato) << n;
    }
    // The menus holding F2 and the other plan keys are off during a run, with
    // the file, table, help and test commands and their buttons.
    for (const char* n : {"File1", "Commessa1", "Pannelli_pan2", "Progetto1", "Utilit1", "Help1", "TestAutomatico1",
                          "ToolButton45", "ToolButton48", "ToolButton47", "ToolButton44", "ToolButton28",
                          "ToolButton_Test3"}) {
        EXPECT_FALSE(inCorso.value(QString::fromLatin1(n)).Abilitato) << n;
        // The idle check matters as much as the one above it: it shows that the run disables the
        // command, not some other condition of the state.
        EXPECT_TRUE(fermo.value(QString::fromLatin1(n), {}).Abilitato) << n;
    }
}

TEST(ShellRules, PlanPanelOptionsAndDataPageHalves)
{
    // Pins the threshold from both sides: 123 still hides the options, 124 is the first value that
    // shows them.
    EXPECT_FALSE(OpzioniTagliVisibili(123));
    EXPECT_TRUE(OpzioniTagliVisibili(124));
    // The second argument is taken off the first and the rest is halved: (1000 - 6) / 2 = 497.
    // With 4 and 6 the difference is negative, and the width must stop at 0 instead of going below
    // it.
    EXPECT_EQ(LarghezzaLatoPannelli(1000, 6), 497);
    EXPECT_EQ(LarghezzaLatoPannelli(4, 6), 0);
}

TEST(ShellRules, PhotoPanelWidths)
{
    // Bottom panel 400 x 90: default max(120, 120) = 120; three quarters 300.
    struct Caso {
        int memorizzata, attesa;
    };
    // A stored width below 60 counts as no choice and gives the default 120. From 60 to 63 it is
    // raised to 63, from 64 to 300 it is kept, and anything wider is cut to three quarters of the
    // bottom panel, 400 * 3 / 4 = 300.
    for (const Caso& c : {Caso{0, 120}, Caso{59, 120}, Caso{60, 63}, Caso{63, 63}, Caso{64, 64}, Caso{300, 300},
                          Caso{301, 300}, Caso{900, 300}})
        EXPECT_EQ(LarghezzaPannelloFoto(c.memorizzata, 400, 90), c.attesa) << c.memorizzata;
    // A tall panel: four thirds of the height wins.
    EXPECT_EQ(LarghezzaPannelloFoto(59, 400, 150), 200);
}

TEST(ShellRules, ModeIndicatorByWindowWidthNeverComesBack)
{
    // Carries the indicator from one width to the next, because the result depends on what was
    // shown before as well as on the width.
    rIndicatoreModo m;
    struct Passo {
        int larghezza;
        bool lettera, immagine;
    };
    // The letter disappears at 880 and returns at 901, since the image was still there. At 870 the
    // image goes as well, and from then on even 1200 brings neither back. The order of the rows is
    // therefore part of the test.
    const Passo passi[] = {{901, true, true}, {880, false, true}, {901, true, true},
                           {870, false, false}, {1200, false, false}};
    for (const Passo& p : passi) {
        // The previous result has to be fed back in; starting from a new indicator at every step
        // would lose the memory that the last row checks.
        m = IndicatoreModo(m, p.larghezza);
        EXPECT_EQ(m.Lettera, p.lettera) << p.larghezza;
        EXPECT_EQ(m.Immagine, p.immagine) << p.larghezza;
    }
}

TEST(ShellRules, HelpPageButtons)
{
    // The distance from the bottom is at least the button height plus 3, here 28, so the top is
    // 500 - 28 = 472.
    EXPECT_EQ(CimaPulsantiHelp(500, 25), 472); // a = 12, below h + 3
    // A tall panel: a = ((900 - 500) / 2 + 25) / 2 = 112.
    EXPECT_EQ(CimaPulsantiHelp(900, 25), 788);
    // Below 500 pixels the division truncates toward zero.
    EXPECT_EQ(CimaPulsantiHelp(300, 25), 272);
}

// Captions composed with the item words.
class ComposedCaptions : public ::testing::Test {
protected:
    // Sets the mode, language and item words, then derives the names and composes the captions
    // last. The result in c is a snapshot: a test that changes any of these has to call usa again
    // before reading captions. An empty word stands for the default one of the mode.
    void usa(bool barre, int lingua, const QString& singolare, const QString& plurale, bool femminile)
    {
        ImpostaModoBarre(barre);
        LinguaCorrente = lingua;
        DizionarioDaRicaricare = false; // the words, not the dictionary, are under test
        Parametri.NomeSingolare = singolare;
        Parametri.NomePlurale = plurale;
        Parametri.GenereFemminile = femminile;
        NomiArticolo();
        c = DidascalieComposte();
    }
    QString didascalia(const char* n) const { return c.value(QString::fromLatin1(n)).Didascalia; }
    QString suggerimento(const char* n) const { return c.value(QString::fromLatin1(n)).Suggerimento; }

    // usa writes program-wide variables such as LinguaCorrente and Parametri. Google Test builds a
    // new fixture for every test, so the guard lives exactly as long as one test.
    test::ProgramStateGuard guard;
    QHash<QString, rTestoComposto> c;
};

TEST_F(ComposedCaptions, DefaultWordsInBothModes)
{
    usa(false, 1, {}, {}, false);
    EXPECT_EQ(didascalia("CheckBox_NoUltm"), "Non considerare l'ultimo Pannello");
    EXPECT_EQ(didascalia("RicercaPannellidisponibili1"), "Ricerca Pannelli disponibili");
    EXPECT_EQ(didascalia("CaricaiPannellirimanenti1"), "Carica i Pannelli rimanenti");
    EXPECT_EQ(suggerimento("ToolButton_Succ"), "Visualizza Pannello successivo");
    EXPECT_EQ(suggerimento("ToolButton_SuccDiv"), "Visualizza Pannello successivo diverso");
    EXPECT_EQ(suggerimento("ToolButton39"), "Crea un documento PDF con tutti i disegni dei Pannelli");
    EXPECT_EQ(didascalia("Bordatura2"), "Bordatura");
    EXPECT_EQ(didascalia("Label1"), "  P a n n e l l i ");
    EXPECT_EQ(c.value(QStringLiteral("RadioGroup2")).Voci.value(2), "Pannelli Utilizzati");

    // The second call replaces the captions of panel mode. The object names used as keys stay the
    // same in bar mode, so RuotailPannellodi90_pan2 now carries the word "Profilo".
    usa(true, 1, {}, {}, false);
    EXPECT_EQ(didascalia("CheckBox_NoUltm"), "Non considerare l'ultimo Profilo");
    EXPECT_EQ(didascalia("RuotailPannellodi90_pan2"), "Ruota Profilo di 90°");
    EXPECT_EQ(suggerimento("ToolButton44"), "Controlla la disponibilità dei Profili per evadere la commessa");
    EXPECT_EQ(didascalia("Bordatura1"), "Taglio a 45°");
    // Inside a sentence the item word is written in lower case, unlike in the captions above.
    EXPECT_TRUE(suggerimento("CheckBox_ppp").endsWith("profili utilizzati"));
}

TEST_F(ComposedCaptions, UserWordsMasculineAndFeminine)
{
    // The gender flag changes the words around the name as well: "l'ultimo" becomes "l'ultima",
    // "successivo" becomes "successiva" and "dei" becomes "delle".
    usa(false, 1, QStringLiteral("Lastra"), QStringLiteral("Lastre"), true);
    EXPECT_EQ(didascalia("CheckBox_NoUltm"), "Non considerare l'ultima Lastra");
    EXPECT_EQ(suggerimento("ToolButton_Succ"), "Visualizza Lastra successiva");
    EXPECT_EQ(didascalia("SingoloPannello1"), "Solo Lastra Attiva");
    EXPECT_EQ(didascalia("uttiiPannelli1"), "Tutti le Lastre");
    EXPECT_EQ(didascalia("Label4"), "Lastre utilizzate");
    EXPECT_EQ(suggerimento("ToolButton39"), "Crea un documento PDF con tutti i disegni delle Lastre");

    usa(false, 1, QStringLiteral("Foglio"), QStringLiteral("Fogli"), false);
    EXPECT_EQ(didascalia("CheckBox_NoUltm"), "Non considerare l'ultimo Foglio");
    EXPECT_EQ(suggerimento("ToolButton27"), "Stampa il disegno di tutti i Fogli");
}

TEST_F(ComposedCaptions, OnlyThePluralWordChanged)
{
    // The two words fall back separately: the empty singular gives "Pannello" while the plural
    // given by the user is used as it stands.
    usa(false, 1, {}, QStringLiteral("Lastre"), false);
    EXPECT_EQ(didascalia("RicercaPannellidisponibili1"), "Ricerca Lastre disponibili");
    EXPECT_EQ(didascalia("CheckBox_NoUltm"), "Non considerare l'ultimo Pannello");
}

TEST_F(ComposedCaptions, FeminineWordsInEnglishTakeTheTranslatedMasculinePhrase)
{
    usa(false, 2, QStringLiteral("Lastra"), QStringLiteral("Lastre"), true);
    EXPECT_FALSE(didascalia("CheckBox_NoUltm").contains("l'ultima"));
    EXPECT_TRUE(didascalia("CheckBox_NoUltm").endsWith("Lastra"));
    // The expected text goes through the same DFT lookup, with the masculine phrase and its
    // trailing blank as key, so the check does not depend on the wording of the translation. The
    // user's word is appended as it was typed.
    EXPECT_EQ(didascalia("CheckBox_NoUltm"), DFT(QStringLiteral("Non considerare l'ultimo ")) + "Lastra");
}

TEST_F(ComposedCaptions, FixedTextsOfTheOptionBoxesAndFrames)
{
    // DidascalieFisse takes no item words, but the texts expected below are Italian, so the
    // language is set first.
    usa(false, 1, {}, {}, false);
    const QHash<QString, rTestoComposto> fisse = DidascalieFisse();
    EXPECT_EQ(fisse.value("CheckBox_VisScr").Suggerimento, "Per visualizzare le scritte sui Pezzi e sui Resti");
    EXPECT_EQ(fisse.value("GroupBox7").Didascalia, " Visualizza in tabella i dati del ");
    EXPECT_EQ(fisse.value("Label21").Suggerimento, fisse.value("Label20").Suggerimento);
    EXPECT_TRUE(fisse.value("Label21").Didascalia.isEmpty()) << "a value label keeps its value";
    EXPECT_EQ(fisse.value("Button1").Didascalia, "Stampa");
}

TEST_F(ComposedCaptions, TotalsTableCommandsAndResultFramesNameTheShownType)
{
    usa(false, 1, {}, {}, false);
    const rTestiTabellaTotali t = TestiTabellaTotali(QStringLiteral("Sfridi"));
    EXPECT_EQ(t.Salva, "Salva la tabella \"Sfridi\"");
    EXPECT_EQ(t.StampaRiepilogo, "Stampa la tabella \"Sfridi\" con il riepilogo");
    EXPECT_EQ(t.Esporta, "Esporta: \"Sfridi\"");
    struct Caso {
        const char* suffisso;
        const char* totali;
        const char* tagli;
    };
    // The suffix brings its own blanks. An empty one must still leave a single blank after the
    // name, while " [lavoro] " must not gain a second one at the end. The totals frame differs
    // from the cuts frame by its leading blank.
    for (const Caso& c : {Caso{"", " Sfridi ", "Sfridi "}, Caso{" [lavoro] ", " Sfridi [lavoro] ", "Sfridi [lavoro] "}}) {
        EXPECT_EQ(DidascaliaGruppoTotali(QStringLiteral("Sfridi"), QString::fromUtf8(c.suffisso)), c.totali);
        EXPECT_EQ(DidascaliaGruppoTagli(QStringLiteral("Sfridi"), QString::fromUtf8(c.suffisso)), c.tagli);
    }
}

TEST(TableCommandItems, CaptionsVisibilityAndEnablingOfBothTables)
{
    rComandiTabella c;
    // Commands are off while the material menu and the material choice are on, so the checks can
    // tell which item follows which flag.
    c.Abilitati = false;
    c.MenuMateriale = true;
    c.SoloMateriale = QStringLiteral("Attiva solo \"MDF\"");
    c.Ordina = QStringLiteral("Ordina (Materiale)");
    c.OrdinaDecrescente = QStringLiteral("Ordina decrescente (Materiale)");
    c.IncollaColonna = QStringLiteral("Incolla nella colonna \"Materiale\"");
    c.Differenzia = QStringLiteral("Differenzia x Materiale");
    c.SceltaMateriali = true;
    for (const bool commessa : {false, true}) {
        SCOPED_TRACE(commessa);
        const QHash<QString, rStatoVoceTabella> v = VociComandiTabella(c, commessa);
        // Two names per table, stock first and order second, so the offset is 0 or 2; within a
        // pair the ascending command precedes the descending one.
        const char* ordina[] = {"Ordina_pan2", "Ordinadecr_pan1", "Ordina_ord2", "Ordinadecr_ord1"};
        for (int i = 0; i < 2; ++i) {
            const QString nome = QString::fromLatin1(ordina[(commessa ? 2 : 0) + i]);
            EXPECT_EQ(v.value(nome).Didascalia, i == 0 ? c.Ordina : c.OrdinaDecrescente) << nome.toStdString();
            // Comparing with a filled optional demands an explicit false; an item whose state was
            // left unset would not pass.
            EXPECT_EQ(v.value(nome).Abilitato, std::optional<bool>(false)) << nome.toStdString();
        }
        const QString materiali = commessa ? QStringLiteral("Materiali_ord1") : QStringLiteral("Materiali_pan2");
        EXPECT_EQ(v.value(materiali).Visibile, std::optional<bool>(true));
        EXPECT_FALSE(*v.value(commessa ? QStringLiteral("Note_ord2") : QStringLiteral("Note_pan1")).Visibile);
        EXPECT_EQ(v.value(commessa ? QStringLiteral("Solo_ord2") : QStringLiteral("Solo_pan1")).Didascalia,
                  c.SoloMateriale);
        EXPECT_EQ(v.value(commessa ? QStringLiteral("Incollacolonnadaappunti_ord1")
                                   : QStringLiteral("Incollacolonnadaappunti_pan2"))
                      .Didascalia,
                  c.IncollaColonna);
        // Each table governs only its own items.
        EXPECT_FALSE(v.contains(commessa ? QStringLiteral("Ordina_pan2") : QStringLiteral("Ordina_ord2")));
    }
    const QHash<QString, rStatoVoceTabella> ord = VociComandiTabella(c, true);
    EXPECT_EQ(ord.value("Insxcolonna1").Didascalia, c.Differenzia);
    // Both buttons must be enabled although Abilitati is false, so they do not follow the flag
    // that disables sorting.
    EXPECT_EQ(ord.value("ToolButton95").Abilitato, std::optional<bool>(true));
    EXPECT_EQ(ord.value("ToolButton60").Abilitato, std::optional<bool>(true));
}

} // namespace
} // namespace bralvo
