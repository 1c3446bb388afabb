// The control translators on real widgets: which texts of each control are
// translated, the spaced captions of group boxes and radio groups, and the
// column headers of a grid.
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/translators.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace bralvo;

namespace {

// Gives every test a temporary home with a language file and a small dictionary, and sets language
// 2, for which the dictionary holds the translations.
class Translators : public ::testing::Test {
protected:
    void SetUp() override
    {
        home.writeBytes("Dati/Sys/Lingua.dat", "2\r\n");
        // Each line is the Italian text, then its translation. The file is stored in Windows-1252,
        // so "Quantità" has to be encoded and cannot be written as the UTF-8 of this source.
        home.writeBytes("Altri/Dizionario.dat",
                        encodeWindows1252("Dati|Data|\r\nSalva|Save|\r\nNome|Name|\r\nSuggerimento|Hint|\r\n"
                                          "Lingua|Language|\r\nSi|Yes|\r\nNo|No|\r\nQuantità|Quantity|\r\n"));
        ModoManutenzione = false;
        // Reads the language file, so it must come after the file has been written.
        LeggiLingua();
        // Asks for the dictionary to be read again, so that entries loaded from an earlier test's
        // home are not used.
        DizionarioDaRicaricare = true;
    }
    void TearDown() override
    {
        // Both globals outlive the fixture, while the folder they were read from does not.
        LinguaCorrente = -1;
        DizionarioDaRicaricare = true;
    }

    test::TempHome home;
    test::ScriptedDialogs dialoghi;
};

} // namespace

// Captions, hints and placeholders are translated; what the user typed is not.
TEST_F(Translators, CaptionsAndHints)
{
    // The dictionary has "Nome" without the colon: the colon is set aside for the lookup and put
    // back afterwards.
    QLabel label("Nome:");
    label.setToolTip("Suggerimento");
    TraduciLabel(&label);
    EXPECT_EQ(label.text(), "Name:");
    EXPECT_EQ(label.toolTip(), "Hint");

    // The "&" of the shortcut does not hinder the lookup, and it is missing from the translated
    // caption.
    QRadioButton radio("&Si");
    // "No" is the same word in both languages, so here the hint is the better evidence that the
    // control was translated.
    QCheckBox check("No");
    check.setToolTip("Salva");
    QPushButton bottone("&Salva");
    bottone.setToolTip("Nome");
    TraduciRadioButton(&radio);
    TraduciCheckBox(&check);
    TraduciBottone(&bottone);
    EXPECT_EQ(radio.text(), "Yes");
    EXPECT_EQ(check.text(), "No");
    EXPECT_EQ(check.toolTip(), "Save");
    EXPECT_EQ(bottone.text(), "Save");
    EXPECT_EQ(bottone.toolTip(), "Name");

    QLineEdit edit("Dati");
    edit.setPlaceholderText("Nome");
    edit.setToolTip("Suggerimento");
    TraduciEdit(&edit);
    EXPECT_EQ(edit.text(), "Dati") << "the user's text is not translated";
    EXPECT_EQ(edit.placeholderText(), "Name");
    EXPECT_EQ(edit.toolTip(), "Hint");

    QSpinBox spin;
    spin.setToolTip("Quantità");
    // " Nome" without its blank is in the dictionary, yet the suffix stays: for a spin box only
    // the hint is translated.
    spin.setSuffix(" Nome");
    TraduciHintSpin(&spin);
    EXPECT_EQ(spin.toolTip(), "Quantity");
    EXPECT_EQ(spin.suffix(), " Nome");
}

TEST_F(Translators, TabsAndMenus)
{
    QTabWidget schede;
    schede.addTab(new QWidget, "Dati");
    schede.addTab(new QWidget, "Lingua");
    // Tabs count from 0 and only the given one changes, so "Dati" at index 0 stays although the
    // dictionary has it.
    TraduciTab(&schede, 1);
    TraduciTab(&schede, 5); // no such tab: nothing happens
    EXPECT_EQ(schede.tabText(0), "Dati");
    EXPECT_EQ(schede.tabText(1), "Language");

    QMenu menu("&Dati");
    QAction* voce = menu.addAction("&Salva");
    // One name, two overloads: for a menu the title is translated, for an action its text.
    TraduciMenu(&menu);
    TraduciMenu(voce);
    EXPECT_EQ(menu.title(), "Data");
    EXPECT_EQ(voce->text(), "Save");
}

TEST_F(Translators, GroupsAndRadioGroups)
{
    QGroupBox gruppo("Dati");
    gruppo.setToolTip("Suggerimento");
    TraduciGroupBox(&gruppo);
    EXPECT_EQ(gruppo.title(), " Data ");
    EXPECT_EQ(gruppo.toolTip(), "Hint");
    // The blanks added the first time must not pile up when a window is shown again.
    TraduciGroupBox(&gruppo);
    EXPECT_EQ(gruppo.title(), " Data ") << "translated again when shown again, still one blank each side";

    QGroupBox vuoto;
    // An empty title stays empty and does not become two blanks.
    TraduciGroupBox(&vuoto);
    EXPECT_EQ(vuoto.title(), "");

    QGroupBox radioGroup(" Lingua ");
    auto* layout = new QVBoxLayout(&radioGroup);
    auto* si = new QRadioButton("Si");
    auto* no = new QRadioButton("&No");
    layout->addWidget(si);
    layout->addWidget(no);
    // One call handles the title and the buttons in the box. The title already has its blanks,
    // which are left out of the lookup.
    TraduciRadioGroup(&radioGroup);
    EXPECT_EQ(radioGroup.title(), " Language ");
    EXPECT_EQ(si->text(), "Yes");
    EXPECT_EQ(no->text(), "No");
}

// "N." has no dictionary entry and stays as it is. The cell at row 1 holds "Nome" too, to show
// that the same word is translated in the header but not in the data.
TEST_F(Translators, GridHeadersAndHint)
{
    QTableWidget griglia(3, 3);
    griglia.setHorizontalHeaderLabels({"N.", "Nome", "Quantità"});
    griglia.setItem(1, 1, new QTableWidgetItem("Nome"));
    griglia.setToolTip("Suggerimento");
    TraduciGriglia(&griglia);
    EXPECT_EQ(griglia.horizontalHeaderItem(0)->text(), "N.");
    EXPECT_EQ(griglia.horizontalHeaderItem(1)->text(), "Name");
    EXPECT_EQ(griglia.horizontalHeaderItem(2)->text(), "Quantity");
    EXPECT_EQ(griglia.item(1, 1)->text(), "Nome") << "cells below the headers stay";
    EXPECT_EQ(griglia.toolTip(), "Hint");
}

// With language 1 the captions keep their wording and even their "&". The group box still gets its
// blanks, as they belong to the layout of the title and not to the translation.
TEST_F(Translators, ItalianLeavesEveryTextAlone)
{
    // `SetUp` has already loaded language 2, so the file is replaced and read a second time.
    home.writeBytes("Dati/Sys/Lingua.dat", "1\r\n");
    LeggiLingua();
    QPushButton bottone("&Salva");
    QGroupBox gruppo("Dati");
    TraduciBottone(&bottone);
    TraduciGroupBox(&gruppo);
    EXPECT_EQ(bottone.text(), "&Salva");
    EXPECT_EQ(gruppo.title(), " Dati ");
}
