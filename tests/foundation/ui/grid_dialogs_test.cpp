// The bulk-edit and one-line input windows, opened for real under the
// offscreen platform and driven by timers: what they show for the state they
// are opened with, which inputs each click shows, and what they hand back.
#include "foundation/grid_edit.h"
#include "foundation/settings_files.h"
#include "foundation/ui/grid_dialogs.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// These tests work the bulk-edit and line-input windows through the functions the program calls,
// ModificaColonna, LeggiStringa and RicercaInGriglia. A callback given to whenOpen acts on the
// window while the call blocks. The bulk edit hands its choice back in the global
// SceltaModificaColonna and remembers it for the next use, so the fixture resets it around each
// test; the line input writes to the caller's string. Visibility is asked relative to the form, so
// a control inside a hidden group counts as hidden.
bool shown(QWidget& form, const char* name) { return child<QWidget>(form, name)->isVisibleTo(&form); }

// Selecting everything first makes the typed keys replace the old text. With an empty text no key
// is sent and the old content stays, so a test that needs an empty field calls clear() instead.
void type(QWidget& form, const char* name, const QString& text)
{
    auto* edit = child<QLineEdit>(form, name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Prepares the global state these windows read: the window hooks, the remembered bulk edit, the
// last search phrase and the bar code counter.
class GridEditWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallaFinestreGriglia();
        // The window preselects what was chosen last, so without this reset the checks on a first
        // use would depend on the order of the tests.
        AzzeraModificaColonna();
        FraseRicercaGriglia.clear();
        // A counter high enough for the bar code kind to be offered; one test lowers it to 5 to
        // see the kind disappear.
        Ultimo.ProgressivoCodiceBarre = 21000001;
    }
    void TearDown() override
    {
        // Emptying the two hooks keeps later tests from opening real windows that nobody would
        // answer.
        FinestraModificaColonna = {};
        FinestraLeggiStringa = {};
        AzzeraModificaColonna();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so it spans all the
    // changes made there.
    test::ProgramStateGuard guard;
};

// The inputs of every kind, by the names of their controls.
const char* const kInputs[] = {"Edit_Da",          "Edit_A",          "CheckBox_Qualsiasi", "ComboBox_Operazione",
                               "Edit_Operando",    "Edit_DaSostituire", "Edit_Sostituto",    "Edit_Prefisso",
                               "Edit_Suffisso",    "SpinEdit_Inizio", "CheckBox_Sostituisci", "Edit_Separatore",
                               "CheckBox_Prefisso", "Edit_Valore",    "RadioGroup_Codice",  "SpinEdit_DaRiga",
                               "SpinEdit_ARiga"};

// Names come out in the order of kInputs, and expected lists must keep that order. Comparing the
// whole list also proves that the other inputs are hidden, but only for names in the array:
// SpinEdit_Incremento, for one, is not among them.
QStringList shownInputs(QWidget& form)
{
    QStringList names;
    for (const char* name : kInputs)
        if (shown(form, name))
            names << name;
    return names;
}

TEST_F(GridEditWindows, BulkEditShowsTheInputsOfEachClickAndHandsBackTheChoice)
{
    whenOpen<TFormModCol>([](TFormModCol& f) {
        EXPECT_EQ(f.windowTitle(), "Modifica rapida dei dati");
        EXPECT_EQ(child<QGroupBox>(f, "GroupBox1")->title(), " Modifica della colonna Materiale ");
        // A text column: no "Modifica"; first use: "Sostituisci ...".
        EXPECT_FALSE(shown(f, "RadioTipo2"));
        EXPECT_TRUE(shown(f, "RadioTipo1"));
        EXPECT_TRUE(shown(f, "RadioTipo8"));
        EXPECT_TRUE(child<QRadioButton>(f, "RadioTipo3")->isChecked());
        // The text of the current cell, passed to ModificaColonna, is offered as the value to look
        // for in both kinds of replacement.
        EXPECT_EQ(child<QLineEdit>(f, "Edit_DaSostituire")->text(), "rovere");
        EXPECT_EQ(child<QLineEdit>(f, "Edit_Da")->text(), "rovere");
        EXPECT_EQ(shownInputs(f), QStringList({"Edit_DaSostituire", "Edit_Sostituto"}));

        // The box starts checked, for all rows; this click clears it and brings up the row range,
        // which runs from 1 to the 7 rows given in the call. The second click below hides the
        // range again.
        clickBox(f, "CheckBox_TutteRighe");
        EXPECT_EQ(shownInputs(f), QStringList({"Edit_DaSostituire", "Edit_Sostituto", "SpinEdit_DaRiga",
                                               "SpinEdit_ARiga"}));
        EXPECT_EQ(child<QSpinBox>(f, "SpinEdit_DaRiga")->value(), 1);
        EXPECT_EQ(child<QSpinBox>(f, "SpinEdit_ARiga")->value(), 7);
        clickBox(f, "CheckBox_TutteRighe");

        clickBox(f, "RadioTipo1");
        EXPECT_EQ(shownInputs(f), QStringList({"Edit_Da", "Edit_A", "CheckBox_Qualsiasi"}));
        // With this box checked the old value no longer matters, so its input goes away and only
        // the new value is asked for.
        clickBox(f, "CheckBox_Qualsiasi");
        EXPECT_EQ(shownInputs(f), QStringList({"Edit_A", "CheckBox_Qualsiasi"}));
        clickBox(f, "CheckBox_Qualsiasi");

        clickBox(f, "RadioTipo8");
        EXPECT_EQ(shownInputs(f), QStringList({"RadioGroup_Codice"}));
        clickBox(f, "RadioTipo7");
        EXPECT_EQ(shownInputs(f), QStringList({"Edit_Valore"}));

        clickBox(f, "RadioTipo6");
        EXPECT_EQ(shownInputs(f), QStringList({"SpinEdit_Inizio", "CheckBox_Sostituisci"}));
        // The box starts checked; clearing it means that the number is added to the existing text,
        // so a separator and the choice of side are now needed.
        clickBox(f, "CheckBox_Sostituisci");
        EXPECT_EQ(shownInputs(f), QStringList({"SpinEdit_Inizio", "CheckBox_Sostituisci", "Edit_Separatore",
                                               "CheckBox_Prefisso"}));
        child<QSpinBox>(f, "SpinEdit_Inizio")->setValue(1);
        child<QSpinBox>(f, "SpinEdit_Incremento")->setValue(5);
        child<QSpinBox>(f, "SpinEdit_LunghezzaMin")->setValue(3);
        type(f, "Edit_Separatore", "/");
        clickBox(f, "CheckBox_Prefisso");
        // The third click on this box leaves it cleared, so the choice comes back with a row
        // range. Only the first row is changed below, and the last keeps its initial 7.
        clickBox(f, "CheckBox_TutteRighe");
        child<QSpinBox>(f, "SpinEdit_DaRiga")->setValue(2);
        click(f, "Button_OK");
    });
    // The choice is worth reading only after a confirmed window, so a false result ends the test
    // here.
    ASSERT_TRUE(ModificaColonna("Materiale", "rovere", ColonnaTesto, 7));
    const rSceltaModificaColonna& s = SceltaModificaColonna;
    EXPECT_EQ(s.Tipo, ModificaProgressivo);
    EXPECT_EQ(s.Inizio, 1);
    EXPECT_EQ(s.Incremento, 5);
    EXPECT_EQ(s.LunghezzaMin, 3);
    // The separator of the numbering comes back in TestoA, as this kind has no field of its own
    // for it in the checks.
    EXPECT_EQ(s.TestoA, "/");
    EXPECT_FALSE(s.Sostituisci);
    EXPECT_TRUE(s.Prefisso);
    EXPECT_FALSE(s.TutteLeRighe);
    EXPECT_EQ(s.DaRiga, 2);
    EXPECT_EQ(s.ARiga, 7);

    // The next use preselects "Progressivo ..."; "Annulla" cancels.
    whenOpen<TFormModCol>([](TFormModCol& f) {
        EXPECT_TRUE(child<QRadioButton>(f, "RadioTipo6")->isChecked());
        click(f, "Button_Annulla");
    });
    EXPECT_FALSE(ModificaColonna("Materiale", "rovere", ColonnaTesto, 7));
}

TEST_F(GridEditWindows, ArithmeticOnANumericColumnAsksBeforeMultiplyingByZero)
{
    test::ScriptedDialogs dialogs;
    // The answer must be scripted before the window opens, because the question comes up inside
    // the click on OK. Refusing it makes the whole call return false.
    dialogs.expectConfirm("moltiplicatore uguale a zero", false);
    whenOpen<TFormModCol>([](TFormModCol& f) {
        clickBox(f, "RadioTipo2");
        EXPECT_EQ(shownInputs(f), QStringList({"ComboBox_Operazione", "Edit_Operando"}));
        auto* combo = child<QComboBox>(f, "ComboBox_Operazione");
        EXPECT_EQ(combo->count(), 5);
        // No operation is preselected on first use.
        EXPECT_EQ(combo->currentIndex(), -1);
        combo->setCurrentIndex(2);
        EXPECT_EQ(combo->currentText(), "*  moltiplicando per il numero");
        type(f, "Edit_Operando", "0");
        click(f, "Button_OK");
    });
    EXPECT_FALSE(ModificaColonna("Prezzo", "10", ColonnaNumerica, 3));
    // The false result alone could also come from a plain cancel; this shows that the question
    // about zero was really asked.
    EXPECT_TRUE(dialogs.allAnswered());

    // The operation and the operand are remembered.
    whenOpen<TFormModCol>([](TFormModCol& f) {
        // The values are kept although the first call ended in a refusal, so the user can correct
        // them without starting again.
        EXPECT_EQ(child<QComboBox>(f, "ComboBox_Operazione")->currentIndex(), 2);
        EXPECT_EQ(child<QLineEdit>(f, "Edit_Operando")->text(), "0");
        click(f, "Button_Annulla");
    });
    EXPECT_FALSE(ModificaColonna("Prezzo", "10", ColonnaNumerica, 3));
}

TEST_F(GridEditWindows, BarCodeInsertionIsChosenInItsGroup)
{
    whenOpen<TFormModCol>([](TFormModCol& f) {
        clickBox(f, "RadioTipo8");
        // The second click picks the position inside the group that the first has made visible; it
        // comes back as Prefisso set and Sostituisci cleared.
        clickBox(f, "Radio_CodicePrefisso");
        click(f, "Button_OK");
    });
    ASSERT_TRUE(ModificaColonna("Codice", "", ColonnaTesto, 3));
    EXPECT_EQ(SceltaModificaColonna.Tipo, ModificaCodiceBarre);
    EXPECT_TRUE(SceltaModificaColonna.Prefisso);
    EXPECT_FALSE(SceltaModificaColonna.Sostituisci);

    // No usable counter: the kind is not offered.
    Ultimo.ProgressivoCodiceBarre = 5;
    whenOpen<TFormModCol>([](TFormModCol& f) {
        EXPECT_FALSE(shown(f, "RadioTipo8"));
        // The last confirmed kind was the bar code, which cannot be preselected now that it is
        // hidden, so the window falls back to the kind of a first use.
        EXPECT_TRUE(child<QRadioButton>(f, "RadioTipo3")->isChecked());
        click(f, "Button_Annulla");
    });
    EXPECT_FALSE(ModificaColonna("Codice", "", ColonnaTesto, 3));
}

TEST_F(GridEditWindows, LineInputWithTheHideOption)
{
    whenOpen<TFormLeggiStr>([](TFormLeggiStr& f) {
        EXPECT_EQ(f.windowTitle(), "Titolo");
        EXPECT_EQ(child<QLabel>(f, "Label1")->text(), "Nome");
        auto* box = child<QCheckBox>(f, "CheckBox_Nascondi");
        EXPECT_TRUE(box->isVisibleTo(&f));
        // The starting text "[...]" stands for a hidden name: it shows as a checked box and an
        // empty field, not as text to edit.
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(child<QLineEdit>(f, "Edit1")->text(), "");
        // Typing unchecks the box.
        type(f, "Edit1", "abc");
        EXPECT_FALSE(box->isChecked());
        click(f, "Button_OK");
    });
    QString risposta;
    // The last argument decides whether the window offers the box.
    LeggiStringa("Titolo", "Nome", "[...]", risposta, true);
    EXPECT_EQ(risposta, "abc");

    whenOpen<TFormLeggiStr>([](TFormLeggiStr& f) {
        EXPECT_FALSE(shown(f, "CheckBox_Nascondi"));
        EXPECT_EQ(child<QLineEdit>(f, "Edit1")->text(), "vecchio");
        type(f, "Edit1", "nuovo");
        click(f, "Button_Annulla");
    });
    LeggiStringa("Titolo", "Nome", "vecchio", risposta, false);
    // Cancelling gives back the starting text, neither the typed "nuovo" nor the "abc" the
    // variable held before the call.
    EXPECT_EQ(risposta, "vecchio");

    whenOpen<TFormLeggiStr>([](TFormLeggiStr& f) {
        child<QLineEdit>(f, "Edit1")->clear();
        click(f, "Button_OK");
    });
    LeggiStringa("Titolo", "Nome", "vecchio", risposta, false);
    // An empty field that is confirmed comes back as "[...]", even when the box was not offered.
    EXPECT_EQ(risposta, "[...]");
}

TEST_F(GridEditWindows, PasteButtons)
{
    QApplication::clipboard()->setText("dagli appunti");
    whenOpen<TFormLeggiStr>([](TFormLeggiStr& f) {
        click(f, "Button_Incolla");
        EXPECT_EQ(child<QLineEdit>(f, "Edit1")->text(), "dagli appunti");
        // The plain paste only fills the field, so the text can still be changed before it is
        // confirmed.
        EXPECT_TRUE(f.isVisible());
        type(f, "Edit1", "altro");
        click(f, "Button_OK");
    });
    QString risposta;
    LeggiStringa("Titolo", "Nome", "", risposta, false);
    EXPECT_EQ(risposta, "altro");

    // "Incolla e vai" confirms at once.
    whenOpen<TFormLeggiStr>([](TFormLeggiStr& f) { click(f, "Button_IncollaVai"); });
    // The pasted text also replaces a starting "[...]" with the box on offer, and no click on OK
    // is needed.
    LeggiStringa("Titolo", "Nome", "[...]", risposta, true);
    EXPECT_EQ(risposta, "dagli appunti");

    // With nothing on the clipboard (data nobody owns, or line breaks only)
    // the field keeps what was typed and "Incolla e vai" confirms nothing.
    for (const bool conTesto : {false, true}) {
        // The two cases reach the window differently: the line break is text with nothing usable
        // in it, while the empty QMimeData, which the clipboard takes over, holds no text at all.
        if (conTesto)
            QApplication::clipboard()->setText("\r\n");
        else
            QApplication::clipboard()->setMimeData(new QMimeData);
        whenOpen<TFormLeggiStr>([](TFormLeggiStr& f) {
            type(f, "Edit1", "mio");
            click(f, "Button_Incolla");
            click(f, "Button_IncollaVai");
            EXPECT_TRUE(f.isVisible()) << "nothing was confirmed";
            EXPECT_EQ(child<QLineEdit>(f, "Edit1")->text(), "mio");
            // Neither paste button has closed the window, so the test must do it for the call
            // below to return.
            click(f, "Button_Annulla");
        });
        LeggiStringa("Titolo", "Nome", "prima", risposta, false);
        EXPECT_EQ(risposta, "prima") << "cancelled: " << conTesto;
    }
}

TEST_F(GridEditWindows, SearchInAGridAsksThroughTheInputWindow)
{
    // Three columns and four rows: cells are addressed by column first, so the text goes into
    // column 1, row 2.
    StringGrid griglia(3, 4);
    griglia.setCell(1, 2, "Pannello Rovere");
    whenOpen<TFormLeggiStr>([](TFormLeggiStr& f) {
        EXPECT_EQ(f.windowTitle(), "Ricerca frase");
        EXPECT_EQ(child<QLabel>(f, "Label1")->text(), "Frase da ricercare");
        type(f, "Edit1", "rovere");
        click(f, "Button_OK");
    });
    // The lower-case "rovere" must match inside "Pannello Rovere", whatever the case, and make
    // that cell the current one.
    EXPECT_TRUE(RicercaInGriglia(true, griglia, 1, 0));
    EXPECT_EQ(griglia.row(), 2);
    EXPECT_EQ(griglia.col(), 1);
    // The phrase is kept in capitals, not as it was typed.
    EXPECT_EQ(FraseRicercaGriglia, "ROVERE");
}

} // namespace
