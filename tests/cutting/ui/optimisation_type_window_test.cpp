// The window "Tipo ottimizzazione" driven through ScegliTipoOttimizzazione as
// a user drives it, under the offscreen platform: simple parameters show only
// the level; advanced values typed, stepped and confirmed reach the program
// parameters and the run's algorithm mode; "Annulla" leaves everything as
// it was; a configuration stored and loaded again through the named
// configurations (a scripted chooser answers for their window).
#include "cutting/optimisation_type.h"
#include "cutting/ui/optimisation_type_window.h"
#include "foundation/field_help.h"
#include "foundation/named_config.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// Saves and restores the run's values around each test, since the window writes to globals as well
// as to Parametri. The tests prepare those globals, let a whenOpen handler work the window while
// ScegliTipoOttimizzazione runs, and compare the globals afterwards.
class OptimisationTypeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before anything below can change them, so that TearDown puts back the values found
        // at the start.
        algoritmo = AlgoritmoCorrente;
        pausa = PausaFineOttimizzazione;
        testo = TestoSceltaPrecedente;
        ParametriPredefiniti();
        SeparatoreMigliaia = 0;
        // The mode comes before the article names, because the texts expected below speak of
        // panels.
        ImpostaModoBarre(false);
        NomiArticolo();
        InstallaFinestraTipoOttimizzazione();
    }
    void TearDown() override
    {
        // Both window hooks are emptied, so the scripted chooser of the last test cannot answer in
        // a later one. TearDown runs before the members are destroyed.
        ImpostaFinestraTipoOttimizzazione(nullptr);
        ImpostaFinestraConfigurazioni({});
        AlgoritmoCorrente = algoritmo;
        PausaFineOttimizzazione = pausa;
        TestoSceltaPrecedente = testo;
        // Put back to zero rather than to a saved value; one test below sets it to 2.
        AccessoFineOttimizzazione = 0;
    }

    int64_t algoritmo = 0;
    bool pausa = false;
    QString testo;
    TempHome home;
    ProgramStateGuard state;
    ScriptedDialogs dialoghi;
};

TEST_F(OptimisationTypeWindow, SimpleParametersShowOnlyTheLevelAndConfirmIt)
{
    Parametri.ParametriSemplici = true;
    // The level is also the index of its radio button: 1 opens with RadioCop[1] checked, and
    // choosing RadioCop[2] stores 2, written as "Max" in the text of the choice.
    Parametri.LivelloCopertura = 1;
    AlgoritmoCorrente = 5;
    whenOpen<TFormScOttz>([](TFormScOttz& w) {
        EXPECT_EQ(w.windowTitle(), "Tipo ottimizzazione");
        EXPECT_TRUE(w.RadioGroup1_Cop->isVisible());
        EXPECT_TRUE(w.RadioCop[1]->isChecked());
        // The casts give the list a single element type. The object name in the message tells
        // which control was left visible.
        for (QWidget* nascosto : {static_cast<QWidget*>(w.Edit10), static_cast<QWidget*>(w.Edit11),
                                  static_cast<QWidget*>(w.Edit12), static_cast<QWidget*>(w.TrackBar1),
                                  static_cast<QWidget*>(w.CheckBox1), static_cast<QWidget*>(w.CheckBox2),
                                  static_cast<QWidget*>(w.CheckBox6), static_cast<QWidget*>(w.CheckBox7),
                                  static_cast<QWidget*>(w.SpinEdit_Glob_Toll)})
            EXPECT_FALSE(nascosto->isVisible()) << nascosto->objectName().toStdString();
        EXPECT_EQ(w.CheckBox6->text(), "Utilizzo casuale Pannelli disponibili");
        // A radio button reacts on its circle and text, not on its whole width, so the click goes
        // near the left edge instead of the middle.
        QTest::mouseClick(w.RadioCop[2], Qt::LeftButton, {}, QPoint(8, w.RadioCop[2]->height() / 2));
        // The kind buttons confirm and choose the algorithm in one click: BitBtn1 standard,
        // BitBtn2 elaborate, BitBtn3_Comb combined. BitBtn4 cancels.
        click(w, "BitBtn2");
    });
    EXPECT_TRUE(ScegliTipoOttimizzazione());
    EXPECT_EQ(Parametri.LivelloCopertura, 2);
    EXPECT_EQ(AlgoritmoCorrente, SceltaElaborata);
    EXPECT_EQ(TestoSceltaPrecedente, "Scelta precedente:  Elaborata + Pannelli - Max");
}

// The help pane shows a control's rich-text page as text, bold where the page
// is bold, not its control words.
TEST_F(OptimisationTypeWindow, TheHelpPaneShowsTheRichTextPageOfTheControlUnderThePointer)
{
    Parametri.HelpCampi = true;
    // The page is written as raw RTF into the temporary home. The escape \'f9 becomes "ù", the
    // inner group limits the bold to one word, and \par gives the newline at the end of the
    // expected text.
    home.writeBytes(QStringLiteral("Help/FormDatSys02.rtf"),
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Il tipo {\\b Elaborata} prova di pi\\'f9\\par}");
    whenOpen<TFormScOttz>([](TFormScOttz& w) {
        QEvent entra(QEvent::Enter);
        // The event is sent straight to the control, so no real pointer has to move. sendEvent
        // returns after delivery, and the pane can be read at once.
        QApplication::sendEvent(w.findChild<QWidget*>(QStringLiteral("BitBtn2")), &entra);
        EXPECT_EQ(w.RichEdit_Otz->toPlainText(), QStringLiteral("Il tipo Elaborata prova di pi\u00f9\n"));
        QString grassetto;
        // Walks the fragments of the first block only, which holds the whole sentence, and gathers
        // the bold ones.
        for (auto it = w.RichEdit_Otz->document()->begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().font().bold())
                grassetto += it.fragment().text();
        EXPECT_EQ(grassetto, QStringLiteral("Elaborata"));
        // A page that is not installed is named in the pane, not left blank.
        QEvent entraAltro(QEvent::Enter);
        QApplication::sendEvent(w.findChild<QWidget*>(QStringLiteral("CheckBox1")), &entraAltro);
        EXPECT_EQ(w.RichEdit_Otz->toPlainText(), FileHelpCampo(43) + QStringLiteral(" non trovato"));
        click(w, "BitBtn4");
    });
    // The result is ignored: the window is cancelled and only the pane matters here.
    ScegliTipoOttimizzazione();
}

TEST_F(OptimisationTypeWindow, AdvancedValuesTypedAndSteppedAreConfirmed)
{
    Parametri.ParametriSemplici = true;
    Parametri.FissareMassimoProve = false;
    Parametri.TempoMassimo = 300;
    Parametri.NumeroMassimoProve = 3000;
    // With this at 2 the pause box shows even while the parameters are simple. Ticking it is what
    // sets PausaFineOttimizzazione at the end.
    AccessoFineOttimizzazione = 2;
    whenOpen<TFormScOttz>([](TFormScOttz& w) {
        EXPECT_TRUE(w.CheckBox7->isVisible());
        clickBox(w, "RadioButton1_ParOpt");
        EXPECT_FALSE(w.RadioGroup1_Cop->isVisible());
        EXPECT_TRUE(w.Edit11->isVisible());
        EXPECT_FALSE(w.Edit12->isVisible()); // trials only with a fixed limit
        clickBox(w, "CheckBox1");
        EXPECT_TRUE(w.Edit12->isVisible());
        // The window opened narrow for the simple parameters has grown.
        QApplication::processEvents();
        for (const QWidget* b : {static_cast<QWidget*>(w.TrackBar3), static_cast<QWidget*>(w.Edit12)})
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        EXPECT_EQ(w.TrackBar1->value(), 15);

        // Selecting the old text first makes the typed digits replace it. "20" is read as 20:00
        // and stored as 20.
        w.Edit11->selectAll();
        QTest::keyClicks(w.Edit11, "20");
        QTest::keyClick(w.Edit11, Qt::Key_Return); // leaving the box reads it
        EXPECT_EQ(w.Edit11->text(), "20:00");
        click(w, "SpeedButton2"); // 3000 trials doubled
        EXPECT_EQ(w.TrackBar3->value(), 30); // the bar opens again at its middle
        click(w, "JvXPButton2"); // coverage 96 + 1
        EXPECT_EQ(w.Edit10->text(), "97");
        // Setting the value emits the same change signal as moving the bar, so the box follows.
        // The 91 typed next must win over this 90 when the window is confirmed.
        w.TrackBar2->setValue(90); // as a drag would
        EXPECT_EQ(w.Edit10->text(), "90");
        w.Edit10->selectAll();
        QTest::keyClicks(w.Edit10, "91"); // typed, not left: the kind button takes it
        clickBox(w, "CheckBox7");
        click(w, "BitBtn3_Comb");
    });
    EXPECT_TRUE(ScegliTipoOttimizzazione());
    EXPECT_EQ(AlgoritmoCorrente, SceltaCombinata);
    EXPECT_FALSE(Parametri.ParametriSemplici);
    EXPECT_TRUE(Parametri.FissareMassimoProve);
    EXPECT_DOUBLE_EQ(Parametri.TempoMassimo, 20);
    EXPECT_DOUBLE_EQ(Parametri.NumeroMassimoProve, 6000);
    EXPECT_DOUBLE_EQ(Parametri.CoperturaOttimale, 91);
    EXPECT_TRUE(PausaFineOttimizzazione);
}

TEST_F(OptimisationTypeWindow, AnnullaLeavesParametersAndRunUntouched)
{
    Parametri.ParametriSemplici = false;
    Parametri.TempoMassimo = 0; // the bar must place itself all the same
    // Copied after this test's own settings, so the comparison is with the values the window
    // opened with, including the zero time.
    const rParametriProgramma prima = Parametri;
    AlgoritmoCorrente = 5;
    TestoSceltaPrecedente = "Scelta precedente:  Standard - Med";
    whenOpen<TFormScOttz>([](TFormScOttz& w) {
        EXPECT_EQ(w.TrackBar1->value(), BarraTempoMin);
        EXPECT_EQ(w.Label_Prec->text(), "Scelta precedente:  Standard - Med");
        // These clicks change several settings and move to the simple parameters, so that the
        // cancel has something to discard.
        click(w, "SpeedButton4");
        click(w, "SpeedButton1");
        clickBox(w, "CheckBox2");
        clickBox(w, "RadioButton2_ParOpt");
        click(w, "BitBtn4");
    });
    EXPECT_FALSE(ScegliTipoOttimizzazione());
    EXPECT_EQ(AlgoritmoCorrente, 5);
    EXPECT_EQ(TestoSceltaPrecedente, "Scelta precedente:  Standard - Med");
    EXPECT_DOUBLE_EQ(Parametri.TempoMassimo, prima.TempoMassimo);
    EXPECT_DOUBLE_EQ(Parametri.NumeroMassimoProve, prima.NumeroMassimoProve);
    EXPECT_EQ(Parametri.OrdinamentoCasualePezzi, prima.OrdinamentoCasualePezzi);
    EXPECT_EQ(Parametri.ParametriSemplici, prima.ParametriSemplici);
    EXPECT_EQ(Parametri.LivelloCopertura, prima.LivelloCopertura);

    // The close box is a cancel too.
    whenOpen<TFormScOttz>([](TFormScOttz& w) { w.close(); });
    EXPECT_FALSE(ScegliTipoOttimizzazione());
    EXPECT_EQ(AlgoritmoCorrente, 5);
}

TEST_F(OptimisationTypeWindow, ConfigurationStoredAndLoadedThroughNamedConfigurations)
{
    // The named-configuration window answers with a name to store under,
    // then picks the stored entry.
    ImpostaFinestraConfigurazioni([](GestioneConfigurazioni& s) {
        EXPECT_EQ(s.richiesta().Estensione, "~02");
        if (s.memorizza()) {
            s.impostaNome("venti minuti");
        } else {
            EXPECT_EQ(s.voci(), QStringList({"Venti Minuti"}));
            s.seleziona(0);
        }
        return EsitoConfigurazioni::Azione;
    });
    Parametri.ParametriSemplici = false;
    Parametri.TempoMassimo = 20;
    whenOpen<TFormScOttz>([](TFormScOttz& w) {
        click(w, "Button_Salva");
        // Storing does not depend on confirming: the window is cancelled, and the configuration
        // can still be loaded below.
        click(w, "BitBtn4");
    });
    EXPECT_FALSE(ScegliTipoOttimizzazione());

    // Both values now differ from the stored ones, so the 20 and the advanced view seen after
    // loading can only come from the configuration.
    Parametri.TempoMassimo = 5;
    Parametri.ParametriSemplici = true;
    whenOpen<TFormScOttz>([](TFormScOttz& w) {
        EXPECT_EQ(w.Edit11->isVisible(), false);
        click(w, "Button_Carica");
        EXPECT_TRUE(w.Edit11->isVisible());
        EXPECT_EQ(w.Edit11->text(), "20:00");
        // Loading fills the window; this click confirms the values into the parameters and picks
        // the standard algorithm.
        click(w, "BitBtn1");
    });
    EXPECT_TRUE(ScegliTipoOttimizzazione());
    EXPECT_DOUBLE_EQ(Parametri.TempoMassimo, 20);
    EXPECT_FALSE(Parametri.ParametriSemplici);
    EXPECT_EQ(AlgoritmoCorrente, SceltaStandard);
}

} // namespace
