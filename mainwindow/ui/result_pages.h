// The widgets of the "Tagli" and "Totali" pages as the main window keeps
// them: the pages' own controls (VistaRisultati), the plan drawing with its
// zoom and text-size commands (VistaPianoTagli) and the print, PDF and
// preview commands (ComandiUscitaPiani). They are declared apart from the
// functions that build and drive them (result_view.h, plan_view_glue.h,
// plan_output_commands.h), so that each of those reaches the widgets of the
// others without depending on their functions.
#pragma once

#include "foundation/string_grid.h"

#include <QObject>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolBar;
class QToolButton;
class QWidget;

namespace bralvo {

class GridView;
class ComandiUscitaPiani;
class PlanViewWidget;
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

class VistaPianoTagli final : public QObject, private GridListener {
public:
    explicit VistaPianoTagli(TForm1& f);
    ~VistaPianoTagli() override;

    PlanViewWidget* ScrollBox_Tg = nullptr;
    QToolButton* ToolButton54 = nullptr;       // "Zoom -"
    QToolButton* ToolButton55 = nullptr;       // "Zoom +"
    QToolButton* ToolButton20_zoom = nullptr;  // "Zoom" with PopupMenu_zoom
    QToolButton* ToolButton8_CarMeno = nullptr;
    QToolButton* ToolButton8_CarPiu = nullptr;
    QToolButton* ToolButton8_CarZoom = nullptr; // with PopupMenu_CarZoom
    QToolButton* ToolButton71 = nullptr;       // "Anteprima"
    QToolButton* ToolButton_RidIngr = nullptr; // hides or shows the plan table
    QAction* IngrandisciRiduci1 = nullptr;     // the same in the table's pop-up menu
    bool TabellaNascosta = false;
    QMenu* PopupMenu_zoom = nullptr;
    QAction* Attuale1_Dis = nullptr;
    QMenu* PopupMenu_CarZoom = nullptr;
    QAction* Attuale1_Car = nullptr;
    // The print, PDF and preview commands of the page (plan_output_commands.h).
    ComandiUscitaPiani* Comandi = nullptr;

    // A drawing made now covers a redraw still waiting for the event loop.
    void Disegnato() { m_pendente = false; }
    // Asks for one redraw once the event loop is back; several requests
    // before then draw once.
    void ridisegnaPoi();

private:
    // The plan table is refilled whenever the plan shown or the results
    // change: the drawing follows it, once the event loop is back.
    void gridCellsChanged(int, int, int, int) override { ridisegnaPoi(); }
    void gridShapeChanged() override { ridisegnaPoi(); }

    TForm1& m_form;
    bool m_pendente = false;
};

class ComandiUscitaPiani final : public QObject {
public:
    explicit ComandiUscitaPiani(TForm1& f);

    // Tagli page.
    QToolButton* ToolButton99 = nullptr; // opens PopupMenu_TgRis
    QToolButton* ToolButton26 = nullptr; // print the current plan
    QToolButton* ToolButton27 = nullptr; // print all plans
    QToolButton* ToolButton38 = nullptr; // PDF of the current plan
    QToolButton* ToolButton39 = nullptr; // PDF of all plans
    QToolButton* ToolButton77 = nullptr; // the plan catalogue
    QToolButton* ToolButton88 = nullptr; // DXF of the current plan
    QToolButton* ToolButton89 = nullptr; // DXF of all plans
    QMenu* PopupMenu_TgRis = nullptr;
    QMenu* Visualizza1 = nullptr;
    QAction* Stampasolodisegnovisualizzato1 = nullptr;
    QAction* Stampatuttiidisegni1 = nullptr;
    QAction* StampaRiepilogoPianodiTaglio1 = nullptr;
    QAction* PDFdelsolodisegnovisualizzato1 = nullptr;
    QAction* PDFdituttiidisegni1 = nullptr;
    QAction* DXFdelsolodisegnovisualizzato1 = nullptr;
    QAction* DXFdituttiidisegni1 = nullptr;
    QAction* Salvacome1 = nullptr;
    QAction* StampaTabella1 = nullptr;
    QAction* Etichettetuttiidisegni1 = nullptr;
    QAction* Zoom1 = nullptr;    // "Zoom -"
    QAction* Zoom2 = nullptr;    // "Zoom +"
    QAction* Zoom1001 = nullptr; // "Zoom 100%"
    QAction* Diminuisceilcaratteredellescritte1 = nullptr;
    QAction* Aumentailcaratteredellescritte1 = nullptr;
    QAction* Anteprima2 = nullptr; // "Anteprima singola"
    QAction* Anteprimamultipla1 = nullptr;

    // Totali page.
    QToolButton* ToolButton29 = nullptr; // opens PopupMenu_RisTot
    QToolButton* ToolButton94 = nullptr; // PDF of the plans of the chosen material
    QMenu* PopupMenu_RisTot = nullptr;
    QAction* Salvacome_RisTot = nullptr;
    QAction* PDFdituttiidisegni_RisTot = nullptr;
    QAction* Stampariepilogopianoditaglio_RisTot = nullptr;
    QAction* Etichettepezziprodotti_RisTot = nullptr;

    // "Anteprima" of the Piano di taglio menu: the plan catalogue.
    QAction* Anteprima1 = nullptr;
};

} // namespace bralvo
