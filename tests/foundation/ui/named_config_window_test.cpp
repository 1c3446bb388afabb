// The window "Gestione configurazioni" driven as a user drives it, under the
// offscreen platform: storing under a typed name, a single entry preselected
// and taken with Enter, a search that finds nothing, deleting with the
// question answered through scripted dialogs, the font buttons, cancelling.
#include "foundation/file_choice.h"
#include "foundation/folders.h"
#include "foundation/named_config.h"
#include "foundation/text_file.h"
#include "foundation/ui/named_config_window.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// The fixture puts the window behind the two functions the tests call, ConfigurazioneDaMemorizzare
// and ConfigurazioneDaCaricare, and takes it away again afterwards. A test first writes its files
// into the data folder, then registers with whenOpen what to do in the window, and only then makes
// the call that opens it. The checks inside the callback look at the window while it is up; those
// after the call look at the returned path, the global FileScelto or the files on disk.
class NamedConfigWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallaFinestraConfigurazioni();
        // FileScelto is global, so a value left by an earlier test would spoil the check that
        // cancelling leaves it empty.
        FileScelto.clear();
    }
    void TearDown() override { ImpostaFinestraConfigurazioni({}); }

    // The names carry their extension and are joined to Cartelle.Dati without a separator. A
    // failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void crea(const QStringList& nomi) const
    {
        for (const QString& nome : nomi)
            ASSERT_TRUE(writeTextFile(Cartelle.Dati + nome, {QStringLiteral("x")}));
    }

    static QListWidget* lista(QWidget& w) { return child<QListWidget>(w, "ListBox1"); }

    // Members are built in this order before SetUp and destroyed in reverse after TearDown, so the
    // temporary home outlasts the state guard and the dialogs.
    TempHome home;
    ProgramStateGuard state;
    ScriptedDialogs dialoghi;
};

TEST_F(NamedConfigWindow, StoresUnderTheTypedNameCleanedAndTitleCased)
{
    crea({"Esistente.~02"});
    whenOpen<TFormScNfil>([](TFormScNfil& w) {
        EXPECT_TRUE(child<QLineEdit>(w, "Edit1")->isVisible());
        EXPECT_FALSE(child<QLabel>(w, "Label1")->isVisible());
        EXPECT_FALSE(child<QPushButton>(w, "BitBtn1")->isVisible()); // no name yet
        EXPECT_FALSE(child<QPushButton>(w, "Button_Load")->isVisible());
        EXPECT_EQ(child<QGroupBox>(w, "GroupBox_Elenco")->title(), " Elenco  (1) ");
        // The typed "prova uno!" loses its exclamation mark and gets a capital on each word, which
        // with the extension gives "Prova Uno.~02".
        QTest::keyClicks(child<QLineEdit>(w, "Edit1"), "prova uno!");
        EXPECT_TRUE(child<QPushButton>(w, "BitBtn1")->isVisible());
        EXPECT_EQ(child<QPushButton>(w, "BitBtn1")->text(), "Memorizza");
        QTest::keyClick(child<QLineEdit>(w, "Edit1"), Qt::Key_Return);
    });
    EXPECT_EQ(ConfigurazioneDaMemorizzare("~02"), Cartelle.Dati + "Prova Uno.~02");
}

TEST_F(NamedConfigWindow, PicksAnEntryToStoreOver)
{
    crea({"Alfa.~05", "Beta.~05"});
    whenOpen<TFormScNfil>([](TFormScNfil& w) {
        QListWidget* l = lista(w);
        // visualItemRect answers in the viewport's coordinates, so the click has to go to the
        // viewport and not to the list itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
        EXPECT_EQ(child<QLineEdit>(w, "Edit1")->text(), "Beta");
        click(w, "BitBtn1");
    });
    EXPECT_EQ(ConfigurazioneDaMemorizzare("~05"), Cartelle.Dati + "Beta.~05");
}

TEST_F(NamedConfigWindow, SingleEntryIsPreselectedAndEnterTakesIt)
{
    crea({"unica.~16"});
    whenOpen<TFormScNfil>([](TFormScNfil& w) {
        EXPECT_EQ(lista(w)->currentRow(), 0);
        // The label shows the name title-cased, but the path returned below keeps the file's own
        // spelling, "unica.~16".
        EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "Unica");
        EXPECT_FALSE(child<QLineEdit>(w, "Edit1")->isVisible());
        EXPECT_FALSE(child<QLineEdit>(w, "Edit2")->isVisible()); // one entry: no search
        EXPECT_EQ(w.focusWidget(), child<QPushButton>(w, "BitBtn1"));
        EXPECT_EQ(child<QPushButton>(w, "BitBtn1")->text(), "Seleziona");
        // The key is sent to the window, not to the focused button, so it is the window that has
        // to act on Enter.
        QTest::keyClick(&w, Qt::Key_Return);
    });
    EXPECT_EQ(ConfigurazioneDaCaricare("~16"), Cartelle.Dati + "unica.~16");
}

TEST_F(NamedConfigWindow, SearchThatMatchesNothingEmptiesTheListAndKeepsTheBox)
{
    crea({"Legno.~02", "Vetro.~02"});
    whenOpen<TFormScNfil>([](TFormScNfil& w) {
        auto* cerca = child<QLineEdit>(w, "Edit2");
        EXPECT_TRUE(cerca->isVisible());
        EXPECT_EQ(w.focusWidget(), cerca);
        QTest::keyClicks(cerca, "vet");
        EXPECT_EQ(lista(w)->count(), 1);
        // The keys add to what is there: the box now holds "vetxx", which matches neither entry,
        // where "vet" had found Vetro despite its small letter.
        QTest::keyClicks(cerca, "xx");
        EXPECT_EQ(lista(w)->count(), 0);
        EXPECT_TRUE(cerca->isVisible());
        EXPECT_EQ(child<QGroupBox>(w, "GroupBox_Elenco")->title(), " Elenco  (0) ");
        click(w, "BitBtn_Annulla");
    });
    EXPECT_EQ(ConfigurazioneDaCaricare("~02"), "");
    EXPECT_TRUE(FileScelto.isEmpty());
}

TEST_F(NamedConfigWindow, DeletesThePrecedingEntriesAfterTheQuestion)
{
    crea({"a.~01", "b.~01", "c.~01", "d.~01"});
    // The number in the question counts the selected row too: row 2 is "c", and with "a" and "b"
    // before it that makes 3.
    dialoghi.expectQuestion("Confermi la cancellazione dei primi 3 elementi", 1);
    whenOpen<TFormScNfil>([](TFormScNfil& w) {
        QListWidget* l = lista(w);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
        EXPECT_TRUE(child<QPushButton>(w, "Button_canc")->isVisible());
        EXPECT_FALSE(child<QCheckBox>(w, "CheckBox2")->isVisible()); // while each deletion is confirmed
        clickBox(w, "CheckBox1");
        EXPECT_TRUE(child<QCheckBox>(w, "CheckBox2")->isVisible());
        clickBox(w, "CheckBox2");
        EXPECT_EQ(child<QPushButton>(w, "Button_canc")->toolTip(),
                  "Cancella la riga evidenziata e tutte le righe che la precedono nella lista");
        click(w, "Button_canc");
        EXPECT_EQ(l->count(), 1);
        EXPECT_EQ(l->currentRow(), 0);
        EXPECT_EQ(l->item(0)->text(), "D");
        click(w, "BitBtn_Annulla");
    });
    // Cancelling returns no path but does not bring back the deleted files.
    EXPECT_EQ(ConfigurazioneDaCaricare("~01"), "");
    EXPECT_FALSE(QFile::exists(Cartelle.Dati + "a.~01"));
    EXPECT_TRUE(QFile::exists(Cartelle.Dati + "d.~01"));
}

TEST_F(NamedConfigWindow, FontButtonsResizeTheList)
{
    crea({"a.~02"});
    whenOpen<TFormScNfil>([](TFormScNfil& w) {
        EXPECT_EQ(lista(w)->font().pointSize(), 9);
        click(w, "SpeedButton_Piu");
        click(w, "SpeedButton_Piu");
        // Each click adds one point: 9, 10, 11. The name box follows the list, and the tooltip of
        // the other button shows the size reached.
        EXPECT_EQ(lista(w)->font().pointSize(), 11);
        EXPECT_EQ(child<QLineEdit>(w, "Edit1")->font().pointSize(), 11);
        EXPECT_EQ(child<QAbstractButton>(w, "SpeedButton_Meno")->toolTip(), "Riduce le scritte (11)");
        w.close();
    });
    EXPECT_EQ(ConfigurazioneDaMemorizzare("~02"), "");
}

} // namespace
