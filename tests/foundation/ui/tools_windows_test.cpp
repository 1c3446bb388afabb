// The calculator, the rounding chooser, the number input and the value-table
// window on screen (offscreen): keys, hand-back, pages, "Ok" on an invalid
// "Altro", the number input's results, edit mode and a table that cannot be
// written. With BRALVO_SHOTS set to a folder, pictures of each are saved.
#include "widget_helpers.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/settings_files.h"
#include "foundation/ui/calculator_window.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/rounding_window.h"
#include "foundation/ui/value_table_window.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::child;
using test::click;
using test::whenOpen;

// Saves a picture of a window, but only when the environment variable names a folder; otherwise it
// returns without showing anything, so the tests must not count on it to make a window visible.
void Foto(QWidget& finestra, const char* nome)
{
    const QByteArray cartella = qgetenv("BRALVO_SHOTS");
    if (cartella.isEmpty())
        return;
    // Some windows here are built directly and not opened by a call, so they are shown first, and
    // the pending events are processed to let layout and painting finish before the grab. The
    // folder must exist: `save` does not create it, and its result is not checked.
    finestra.show();
    QApplication::processEvents();
    finestra.grab().save(QString::fromLocal8Bit(cartella) + u'/' + QString::fromLatin1(nome) + ".png");
}

// Puts the globals these windows read into a known state. The calculator's layout matters most,
// because a test can change it and the next opening uses it.
class FinestreStrumenti : public ::testing::Test {
protected:
    FinestreStrumenti()
    {
        // With this setting the sample amount is written with a dot between thousands, as in
        // "1.260,00" below.
        SeparatoreMigliaia = 1;
        Ultimo.CalcolatriceScientifica = false;
        Ultimo.CalcolatriceDecimali = 2;
        resetLastError();
        InstallaCalcolatrice();
    }
    // Empties the global hook for opening the calculator, so it does not carry over into a later
    // test.
    ~FinestreStrumenti() override { ApriCalcolatrice = {}; }
    test::ProgramStateGuard guard;
    test::TempHome home;
};

// Opens the calculator twice. The first run hands back a result and switches the layout; the
// second checks that the layout was remembered and that closing hands back nothing new.
TEST_F(FinestreStrumenti, CalculatorKeysAndHandBack)
{
    QString uscita;
    whenOpen<TFormCalc>([](TFormCalc& c) {
        EXPECT_EQ(test::buttonsWithoutPicture(c, {"Tasto_Copia", "Tasto_RisEsp", "Tasto_Funzione"}), QStringList());
        // The expression passed in, "12*3", is already worked out when the window appears.
        EXPECT_EQ(c.Edit_Ris->text(), QStringLiteral("36"));
        EXPECT_TRUE(c.Button_Riporta->isVisible());
        EXPECT_FALSE(c.Tasto("Rm")->isEnabled());
        // Stores the 36 on display, and with that the recall key becomes usable. "+" and "Rm" then
        // append to the expression, giving "12*3+36", which "=" works out as 36 + 36 = 72.
        c.Tasto("M+")->click();
        EXPECT_TRUE(c.Tasto("Rm")->isEnabled());
        c.Tasto("+")->click();
        c.Tasto("Rm")->click();
        EXPECT_EQ(c.ComboBox_Esp->currentText(), QStringLiteral("12*3+36"));
        c.Tasto("=")->click();
        EXPECT_EQ(c.Edit_Ris->text(), QStringLiteral("72"));
        Foto(c, "calcolatrice_semplice");
        c.CheckBox_Sci->setChecked(true);
        EXPECT_TRUE(c.Tasto("SQRT")->isVisible());
        EXPECT_EQ(c.Tasto("1")->width(), 25);
        Foto(c, "calcolatrice_scientifica");
        c.Button_Riporta->click();
    });
    EXPECT_TRUE(MostraCalcolatrice(QStringLiteral("12*3"), true, uscita));
    EXPECT_EQ(uscita, QStringLiteral("72"));
    EXPECT_TRUE(Ultimo.CalcolatriceScientifica) << "the layout is kept for the next opening";

    whenOpen<TFormCalc>([](TFormCalc& c) {
        // The same width as in the scientific layout above, without touching the check box: the
        // layout came from `Ultimo`.
        EXPECT_EQ(c.Tasto("1")->width(), 25);
        c.Button_Chiudi->click();
    });
    // After "Chiudi" the call returns false and `uscita` holds the expression as passed, "5*5",
    // not 25. The 72 left from the first call is overwritten.
    EXPECT_FALSE(MostraCalcolatrice(QStringLiteral("5*5"), true, uscita));
    EXPECT_EQ(uscita, QStringLiteral("5*5"));
}

TEST_F(FinestreStrumenti, RoundingChooserPagesAndAltro)
{
    {
        // Built directly, without a modal call, to look at both pages. The braces end its life
        // before windows of the same type are opened below.
        TFormArroSc f(QStringLiteral("Prezzo"), 6);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Arrotondamento: Prezzo"));
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        EXPECT_EQ(f.Edit3->text(), QStringLiteral("1.260,00"));
        Foto(f, "arrotondamento_interi");
        f.PageControl1->setCurrentIndex(1);
        // The page in front is itself part of the answer: turning to the second page is what sets
        // `Decimali`.
        EXPECT_TRUE(f.Controlli().Decimali);
        Foto(f, "arrotondamento_decimali");
    }
    // Unchanged codes come back unchanged; a changed one as the controls say.
    for (int64_t codice : {6, -250, 19, 41}) {
        // Confirms without touching a control, so each code has to survive being turned into
        // controls and back, the negative one included.
        whenOpen<TFormArroSc>([](TFormArroSc& f) { f.Button_Ok->click(); });
        EXPECT_EQ(ScegliArrotondamento(QStringLiteral("x"), codice), codice);
    }
    whenOpen<TFormArroSc>([](TFormArroSc& f) {
        // Reads the controls, changes some and writes them back, so the fields not named keep what
        // the starting code gave them.
        rControlliArrotondamento c = f.Controlli();
        c.Decimali = true;
        c.Cifre = 3;
        c.Modo = 3;
        f.ImpostaControlli(c);
        f.Button_Ok->click();
    });
    EXPECT_EQ(ScegliArrotondamento(QStringLiteral("x"), 1), 24);
    // "Altro" with a number: minus that number; with 0, code 0; with a text
    // that does not read, the message and code 0.
    for (const char* altro : {"5", "0", "abc"}) {
        // A new script for each pass, so that `allAnswered` speaks of this case alone.
        test::ScriptedDialogs dialoghi;
        // Wrapped in `QByteArray` to compare the characters; `==` on two `const char*` would
        // compare addresses.
        if (QByteArray(altro) == "abc")
            dialoghi.expectError(QStringLiteral("Valore numerico errato"));
        whenOpen<TFormArroSc>([altro](TFormArroSc& f) {
            rControlliArrotondamento c = f.Controlli();
            c.Intero = VoceAltro;
            c.Altro = QString::fromLatin1(altro);
            f.ImpostaControlli(c);
            f.Button_Ok->click();
        });
        // The starting code is 1, so neither 0 can be the old code handed back: the unreadable
        // text really ends in 0 after its message.
        EXPECT_EQ(ScegliArrotondamento(QStringLiteral("x"), 1), QByteArray(altro) == "5" ? -5 : 0) << altro;
        EXPECT_TRUE(dialoghi.allAnswered()) << altro;
    }
    // Cancelling returns the code that was passed in.
    whenOpen<TFormArroSc>([](TFormArroSc& f) { f.Button_Annulla->click(); });
    EXPECT_EQ(ScegliArrotondamento(QStringLiteral("x"), 12), 12);
}

// Each case calls the window with a default of 7, which tells the outcomes apart: cancel keeps 7,
// a text that does not read gives 0 after an error, and "2*3" is worked out to 6.
TEST_F(FinestreStrumenti, NumberInput)
{
    struct Caso {
        const char* testo; // null: cancelled
        double atteso;
        bool errore;
    };
    const Caso casi[] = {{nullptr, 7, false}, {"abc", 0, true}, {"2*3", 6, false}};
    for (const Caso& c : casi) {
        test::ScriptedDialogs dialoghi;
        if (c.errore)
            dialoghi.expectError(QStringLiteral("Valore numerico errato"));
        whenOpen<TFormLeggiNumero>([c](TFormLeggiNumero& f) {
            if (!c.testo) {
                f.Button_Annulla->click();
                return;
            }
            f.Edit1->setText(QString::fromUtf8(c.testo));
            f.Button_Ok->click();
        });
        EXPECT_DOUBLE_EQ(LeggiNumeroFinestra(QStringLiteral("Piano di taglio da visualizzare"), 1, 7), c.atteso);
        // Clears an error left by the unreadable text before the next case starts.
        resetLastError();
    }
    TFormLeggiNumero vuoto(QStringLiteral("Numero"), 1, 0);
    EXPECT_TRUE(vuoto.Edit1->text().isEmpty()) << "a default of 0 shows an empty field";
    // "Calcolatrice" puts its answer into the field.
    whenOpen<TFormLeggiNumero>([](TFormLeggiNumero& f) {
        f.Edit1->setText(QStringLiteral("4*5"));
        // Registered from inside the first handler, because the calculator opens on top of the
        // number window while that one is still open. It receives "4*5" and hands back 20.
        whenOpen<TFormCalc>([](TFormCalc& c) { c.Button_Riporta->click(); });
        f.Button_Calcolatrice->click();
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("20"));
        Foto(f, "numero");
        f.Button_Ok->click();
    });
    EXPECT_DOUBLE_EQ(LeggiNumeroFinestra(QStringLiteral("Numero"), 1, 0), 20);
}

// Three openings: picking a row, editing and saving, and a save that fails. The second starts from
// the table the first one read.
TEST_F(FinestreStrumenti, ValueTablePickEditAndAFailedSave)
{
    // A table row takes two lines of the file, the value and then its comment. The second row has
    // an empty value, which is why picking it yields "solo commento".
    home.writeBytes(QStringLiteral("Dati/Archivi/Titoli_St.tab"), "Preventivo\r\nper il cliente\r\n\r\nsolo commento\r\n");
    QString valore;
    whenOpen<TFormTabell2>([](TFormTabell2& t) {
        t.Griglia().setRow(2);
        click(t, "Button_OK");
    });
    EXPECT_TRUE(ApriTabella(QStringLiteral("dei titoli"), QStringLiteral("Titoli_St.tab"), QStringLiteral("x"), valore));
    EXPECT_EQ(valore, QStringLiteral("solo commento")) << "a blank value gives its comment";

    // Edit mode: "+" copies the row above, "OK" saves the table packed.
    whenOpen<TFormTabell2>([](TFormTabell2& t) {
        EXPECT_EQ(test::buttonsWithoutPicture(t, {"JvXPButton_Ric", "JvXPButton_su", "JvXPButton_giu"}), QStringList());
        click(t, "Button_Modifica");
        EXPECT_TRUE(t.JvXPButton_su->isVisible());
        EXPECT_TRUE(t.Button_Importa->isVisible());
        // Cells are addressed by column, then row. Row 4 is used so that row 3 above it is blank:
        // the "+" is then replaced by an empty value, while the comment "copia" stays.
        t.Griglia().setCell(0, 4, QStringLiteral("+"));
        t.Griglia().setCell(1, 4, QStringLiteral("copia"));
        // The key acts on the current cell, so the cell with the "+" has to be made current before
        // Return is sent.
        t.Griglia().setCurrent(0, 4);
        QTest::keyClick(t.StringGrid1, Qt::Key_Return);
        EXPECT_EQ(t.Griglia().cell(0, 4), QString()) << "the row above is blank";
        t.Griglia().setCell(0, 4, QStringLiteral("Offerta"));
        Foto(t, "tabella_modifica");
        click(t, "Button_OK");
    });
    EXPECT_TRUE(ApriTabella(QStringLiteral("dei titoli"), QStringLiteral("Titoli_St.tab"), QString(), valore));
    EXPECT_EQ(valore, QStringLiteral("Offerta"));
    // Packing drops row 3, which is blank in both columns. Row 2 stays, with an empty line for its
    // value, because it still has a comment.
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Archivi/Titoli_St.tab")),
              "Preventivo\r\nper il cliente\r\n\r\nsolo commento\r\nOfferta\r\ncopia\r\n");

    // A folder where the table file should be: the error names it and the
    // window stays open with the edits.
    QDir().mkpath(home.path() + "Dati/Archivi/Cartella.tab");
    // Declared only now, for the one opening that is expected to report an error.
    test::ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("Cartella.tab"));
    whenOpen<TFormTabell2>([](TFormTabell2& t) {
        click(t, "Button_Modifica");
        t.Griglia().setCell(0, 1, QStringLiteral("nuovo"));
        click(t, "Button_OK");
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.Griglia().cell(0, 1), QStringLiteral("nuovo"));
        // The failed save did not close the window, so it is cancelled here. The call then returns
        // false with the default "d", and the edit "nuovo" is dropped.
        click(t, "Button_Annulla");
    });
    EXPECT_FALSE(ApriTabella(QStringLiteral("x"), QStringLiteral("Cartella.tab"), QStringLiteral("d"), valore));
    EXPECT_EQ(valore, QStringLiteral("d"));
}

// Works on a window that is built but not opened by a call, so the search can be driven and read
// step by step.
TEST_F(FinestreStrumenti, ValueTableSearchAndWindowHeight)
{
    // Sixty rows, V1 to V60, of which only the 40th has "ricambio" as its comment; a search for it
    // has one possible answer.
    QByteArray righe;
    for (int i = 1; i <= 60; ++i)
        righe += "V" + QByteArray::number(i) + "\r\n" + (i == 40 ? "ricambio" : "c") + "\r\n";
    home.writeBytes(QStringLiteral("Dati/Archivi/Lunga.tab"), righe);
    TFormTabell2 t(QStringLiteral("x"), home.path() + "Dati/Archivi/Lunga.tab");
    EXPECT_EQ(t.RigheLette(), 60);
    // Setting the text is enough to search, without the button. Part of a word suffices, and the
    // comment column is searched too.
    t.ComboBox_Ric->setEditText(QStringLiteral("ricam"));
    EXPECT_EQ(t.Griglia().row(), 40);
    EXPECT_TRUE(t.JvXPButton_Ric->isEnabled());
    t.ComboBox_Ric->setEditText(QStringLiteral("nessuno"));
    // A text that is not found disables the button and turns the field red.
    EXPECT_FALSE(t.JvXPButton_Ric->isEnabled());
    EXPECT_TRUE(t.ComboBox_Ric->styleSheet().contains(QStringLiteral("#ff8080")));
    EXPECT_GE(t.width(), 560) << "both columns readable";
    // The texts searched go into the drop-down list, sorted.
    for (const char* cerca : {"V5", "RICAM", "C", "V1", "RICAM"}) {
        t.ComboBox_Ric->setEditText(QString::fromLatin1(cerca));
        // `click()` does nothing on a disabled button, so it is enabled whatever the search on the
        // new text decided.
        t.JvXPButton_Ric->setEnabled(true);
        t.JvXPButton_Ric->click();
    }
    QStringList voci;
    for (int i = 0; i < t.ComboBox_Ric->count(); ++i)
        voci << t.ComboBox_Ric->itemText(i);
    // "RICAM" was searched twice but is listed once, and "ricam" and "nessuno" are absent because
    // they were typed without pressing the button. The extra parentheses keep the macro from
    // splitting the list at its commas.
    EXPECT_EQ(voci, (QStringList{"C", "RICAM", "V1", "V5"}));
}

} // namespace
} // namespace bralvo
