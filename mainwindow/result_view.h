// The "Tagli" and "Totali" pages of the main window: the plan navigation with
// its position label, the plan table with its selectors, the drawing option
// boxes, the totals table with its type, material, grouping and stock
// choices, the summary labels and the list of improving optimisations. The
// widgets show what rRisultati (mainwindow/result_tables.h) and the plan
// position hold; the functions below hand the user's choices to the logic
// and show its result.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolBar;
class QToolButton;
class QWidget;

namespace bralvo {

class GridView;
class TForm1;

struct VistaRisultati {
    // Tagli page.
    QLabel* Label3 = nullptr; // "k/n"
    QToolButton* ToolButton_Iniz = nullptr;
    QToolButton* ToolButton_Prec = nullptr;
    QToolButton* ToolButton_PrecDiv = nullptr;
    QToolButton* ToolButton_Succ = nullptr;
    QToolButton* ToolButton_SuccDiv = nullptr;
    QToolButton* ToolButton_Fine = nullptr;
    QToolBar* ToolBar4 = nullptr; // the plan tool bar: navigation, output, zoom
    QLabel* Image1 = nullptr;
    std::array<QLabel*, 2> StatusBar2{}; // caption line, area line
    QLabel* Label12b = nullptr;          // total percentage of the page header
    QLabel* Label18tb = nullptr;         // cut percentage of the page header
    QLabel* Label15b = nullptr;          // remnant percentage of the page header
    QLabel* Label18b = nullptr;          // waste percentage of the page header
    QLabel* Label_nf_Ord = nullptr;      // order name, or "Piano di Taglio: name"
    QGroupBox* GroupBox7 = nullptr;
    std::array<QRadioButton*, 6> RadioGroup1{};
    QCheckBox* CheckBox_VisSing = nullptr;
    QCheckBox* CheckBox_VisPdT = nullptr;
    QCheckBox* CheckBox1_TgRis = nullptr;
    QCheckBox* CheckBox_VisPez = nullptr;
    QCheckBox* CheckBox_VisTgl = nullptr;
    QCheckBox* CheckBox_VisScr = nullptr;
    QCheckBox* CheckBox_VisRes = nullptr;
    QCheckBox* CheckBox_VisCol = nullptr;
    QCheckBox* CheckBox_VisFto = nullptr;
    QCheckBox* CheckBox_NumVisTgl = nullptr; // "N.": the cut numbers in the drawing
    GridView* StringGrid_TgRis = nullptr;
    QToolButton* ToolButton25 = nullptr; // "Salva come" of the plan table
    QToolButton* ToolButton33 = nullptr; // print the plan table
    QToolButton* ToolButton63 = nullptr; // labels of all produced pieces
    // Totali page.
    std::array<QRadioButton*, 6> RadioGroup2{};
    QCheckBox* CheckBox1_Raggr = nullptr;
    QCheckBox* CheckBox_RgxPan = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QScrollArea* ScrollBox2 = nullptr; // holds RadioGroup_Mat
    QListWidget* RadioGroup_Mat = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label12_Prec = nullptr;
    QLabel *Label14 = nullptr, *Label15 = nullptr, *Label17 = nullptr, *Label18 = nullptr;
    QLabel *Label17t = nullptr, *Label18t = nullptr;
    QLabel *Label21 = nullptr, *Label23 = nullptr, *Label27 = nullptr, *Label29 = nullptr;
    QCheckBox* CheckBox_NoUltm = nullptr;
    QCheckBox* CheckBox_ppp = nullptr;
    QCheckBox* CheckBox_NoRst = nullptr;
    QPushButton* Button1 = nullptr; // "Stampa" of the summary box
    // The improving optimisations: a view over a string list, since a damaged
    // plan file can hold a million of them and one widget item each is slow.
    QListView* ComboBox_Opt = nullptr;
    GridView* StringGrid_RisTot = nullptr;
    QLabel* Label26 = nullptr;
    // Whether the Tagli page was shown at least once, and how often.
    int MostreTagli = 0;
};

// Builds both pages into the window's Tagli and Totali tabs.
void CreaVistaRisultati(TForm1& f);
// The button of a command-table row on a page's tool bar; nullptr when the
// row is not on it.
QToolButton* PulsanteBarra(const QToolBar* barra, const char* nome);

// The plan table: a negative type keeps the selected one.
void AggiornaSchedaTagli(TForm1& f, bool ridisegna, int64_t tipo);
// The totals table with the material item (-1: the one chosen) and the type
// (-1: the one selected), the summary labels and the previous percentage.
void RiempiTabellaTotali(TForm1& f, int64_t voceMateriale, int64_t tipo);
// Shows the plan at a position: navigation state and enabling, the table
// once the page was shown, the caption and area lines.
void VisualizzaPianoDiTaglio(TForm1& f, bool forza, int64_t posizione);
// The results header and the improvements list.
// Shows the list of improvements of the run or the plan (empty: cleared).
void MostraMiglioramenti(VistaRisultati& v, const QStringList& elenco);
void IntestazioneRisultati(TForm1& f);
// The commands that bring results back shown, with their hint and caption,
// for the totals type shown (RegoleRiportoTotali).
void ApplicaRiportoTotali(TForm1& f);
// On a resize with the Totali tab visible: the material list shows only
// with three items or more in a box at least 30 pixels high.
void AdattaElencoMateriali(TForm1& f);
// The material list of the totals page, all materials chosen.
void ElencoMaterialiRisultati(TForm1& f);
// Every widget of both pages from the state.
void MostraStatoRisultati(TForm1& f);

// The hints of the plan table's print and save commands and the captions of
// both "Salva come" items, for the type the plan table shows.
void AggiornaSuggerimentiTabella(TForm1& f);
// A click on "k/n": the position typed, rounded and kept within the plans,
// shown (forced).
void Label3Click(TForm1& f);
// Prints the plan table through the grid printer (report slot 5).
void StampaTabellaTagli(TForm1& f);
// Prints the totals table through the grid printer: report slot 6 with the
// totals line as notes, or slot 7 with the summary as notes.
void StampaTabellaTotali(TForm1& f, bool riepilogo);
// Labels of the produced pieces of the plan shown, one row a piece: the
// plan table is filled with them for the label window, then shows again
// the type and grouping it showed.
void EtichettePianoCorrente(TForm1& f);
// Labels for the remnants (type 0) or the produced pieces (type 1) of the
// material shown in the totals page: the totals table is filled ungrouped
// with the type (remnants only), handed to the label window, then shown as
// it was.
void EtichetteRisultati(TForm1& f, int64_t tipo);
// The remaining stock of all materials back to the materials table (asking
// first with " Si, con conferma"). The totals table keeps what it shows.
void AggiornaRimanenzeMateriali(TForm1& f);
// "Riepilogo": the summary of the cutting plans with the summary text of the
// material shown.
void StampaRiepilogo(TForm1& f);
// "Stampa" of the summary box.
void StampaRiepilogoTotali(TForm1& f);

} // namespace bralvo
