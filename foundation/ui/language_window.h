// The language window "Interprete": the interface language is chosen on its
// language page, on the very first run and from the main window's language
// command; choosing stores the language and reads the dictionary again in it.
// Opened to personalise, it shows instead the pages that edit the dictionary:
// the custom column (or the current language's) for every user, a memo page
// for translating blocks of phrases outside the program, and in maintenance
// mode the whole dictionary with its clean-up and merge tools
// (foundation/dictionary_tools.h; the pages are built in dictionary_pages.cpp).
#pragma once

#include "foundation/dictionary_tools.h"
#include "foundation/string_grid.h"
#include "foundation/ui/window_placement.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace bralvo {

constexpr int NumeroLingue = 6;

// The captions of the language page in one language: window, page, the six
// languages (Italian, English, Spanish, French, German, custom), "OK" and the
// cancel button. Languages other than 2 to 5 use the Italian ones.
struct DidascalieLingua {
    QString finestra;
    QString pagina;
    std::array<QString, NumeroLingue> lingue;
    QString ok;
    QString annulla;
};
DidascalieLingua DidascalieLinguaPer(int lingua);

// The language a window opens on: the current one, Italian for anything
// outside 2 to 6.
int LinguaIniziale(int lingua);

// The flag of a language (1 to 6), drawn.
QPixmap BandieraLingua(int lingua, int larghezza, int altezza);

class GridView;

class TFormInterprete final : public QDialog {
public:
    static constexpr int kWidth = 798;
    static constexpr int kHeight = 528;
    // The size the personalising window opens with before one is stored.
    static constexpr int kWidthPersonalizza = 1040;
    static constexpr int kHeightPersonalizza = 640;

    // `personalizza`: the dictionary pages instead of the language page; the
    // dictionary is read into the grids.
    explicit TFormInterprete(bool personalizza = false, QWidget* parent = nullptr);

    // The language of the checked button (Italian when none of the others).
    int linguaSelezionata() const;
    bool confermato() const { return m_confermato; }
    // Captions the language page in that language (with Italian or custom,
    // the personalisation page's buttons get their Italian texts too).
    void ImpostaDidascalieLingua(int lingua);

    // The grids, for a look from outside (tests).
    GrigliaDizionario& grigliaDizionario() { return m_dizionario; }
    StringGrid& grigliaPersonalizza() { return m_grigliaPers; }
    StringGrid& grigliaDizionario2() { return m_dizionario2; }
    // Fits the columns: 0 the dictionary grid, 2 the personalisation grid, 1
    // both; each only while its page is shown.
    void AdattaColonneInterprete(int quali);

protected:
    // Takes the stored geometry (language page: its position only, the size
    // is fixed) and the interface scaling, and the window colour.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Stores the geometry when personalising.
    void done(int risultato) override;

private:
    // "OK": sets, stores and loads the language checked, then closes.
    void conferma();

    // The pages of dictionary_pages.cpp.
    void creaPagineDizionario(const rPagineInterprete& pagine);
    QWidget* creaPaginaDizionario();
    QWidget* creaPaginaPersonalizza();
    QWidget* creaPaginaMemo();
    QWidget* creaPaginaVarie();
    GridView* creaGriglia(StringGrid& griglia, const QString& nome, bool secondaGriglia);
    void aggiornaTitoliMemo();
    void aggiornaRigheVarie();
    // Runs a save or a sort with its button hidden meanwhile.
    void nascondendo(QWidget* bottone, const std::function<void()>& lavoro);

    bool m_personalizza;
    rPagineInterprete m_pagine;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet_Lingua = nullptr;
    std::array<QRadioButton*, NumeroLingue> m_radio{};
    std::array<QToolButton*, NumeroLingue> m_bandiere{};
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Annulla = nullptr;
    bool m_confermato = false;
    bool m_geometriaApplicata = false;
    StatoPosForm m_posForm;

    GrigliaDizionario m_dizionario;
    StringGrid m_grigliaPers;
    StringGrid m_dizionario2;
    std::unique_ptr<LegamePersonalizza> m_legame;
    QWidget* TabSheet_Dizionario = nullptr;
    QWidget* TabSheet_Personalizza = nullptr;
    QWidget* TabSheet_Memo = nullptr;
    QWidget* TabSheet_Varie = nullptr;
    GridView* StringGrid_Diz = nullptr;
    GridView* StringGrid_Pers = nullptr;
    GridView* StringGrid_Diz2 = nullptr;
    QLabel* Label_RigaDiz = nullptr;
    QLabel* Label_RigaPers = nullptr;
    QToolButton* ToolButton_TrovaSucc = nullptr;
    QPushButton* Button_SalvaPers = nullptr;
    QPushButton* Button_Azzera = nullptr;
    QCheckBox* CheckBox_OrdinaPers = nullptr;
    QToolButton* ToolButton_AdattaPers = nullptr;
    QGroupBox* GroupBox_Testo1 = nullptr;
    QGroupBox* GroupBox_Testo2 = nullptr;
    QPlainTextEdit* Memo_Testo1 = nullptr;
    QPlainTextEdit* Memo_Testo2 = nullptr;
    QSpinBox* SpinEdit_Da = nullptr;
    QSpinBox* SpinEdit_A = nullptr;
    QLineEdit* Edit_Diz2 = nullptr;
    QCheckBox* CheckBox_Abilita = nullptr;
    QPushButton* Button_Merge12 = nullptr;
    QPushButton* Button_Copy21 = nullptr;
    QSpinBox* SpinEdit_Col = nullptr;
    QSpinBox* SpinEdit_Riga = nullptr;
    QSpinBox* SpinEdit_Riga2 = nullptr;
    QLineEdit* Edit_Riga = nullptr;
    QLineEdit* Edit_Riga2 = nullptr;
    QLabel* Label_Lette = nullptr;
    QLabel* Label_Unite = nullptr;
    QLabel* Label_Copiate = nullptr;
};

// Shows the window: on its language page, or with `personalizza` on the
// dictionary pages. True when a language was confirmed with "OK" (it is then
// in force, stored and its dictionary read). Changing from a language other
// than Italian tells the user to restart the program for the windows already
// made.
bool ScegliLingua(bool personalizza = false);

} // namespace bralvo
