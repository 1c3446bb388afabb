// The program's main window: its menus, the tool bar with the mode letter,
// the four pages and the status bar, and the window events that run the
// program's start-up, activation and close (mainwindow/ui/startup.h). Controls
// carry the names the rest of the program knows them by, so the commands and
// the settings can address them. Every unit of the window includes this
// header; the construction and the events are defined in window_life.cpp,
// above all of them.
#pragma once

#include "foundation/string_grid.h"
#include "foundation/ui/window_placement.h"
#include "mainwindow/command_table.h"
#include "mainwindow/tables.h"

#include <QMainWindow>
#include <QStringList>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace bralvo {

class VistaTabelleDati;
struct VistaRisultati;
class VistaPianoTagli;

// Properties the menus, items and pages are built with: the Italian caption,
// an untranslated prefix put before its translation, and whether the
// translation is framed by a blank on each side. The captions are translated
// from them (ImpostaDidascalie), so a caption is never translated twice.
inline constexpr char ProprietaDidascalia[] = "didascalia";
inline constexpr char ProprietaPrefisso[] = "prefisso";
inline constexpr char ProprietaSpaziata[] = "spaziata";
// The Italian hint of a tool-bar command, translated the same way.
inline constexpr char ProprietaSuggerimento[] = "suggerimento";
// The key text a pop-up twin shows beside its caption.
inline constexpr char ProprietaTasto[] = "tasto";
// The id of the command an item or button runs.
inline constexpr char ProprietaComando[] = "comando";


// The option boxes, choices and sizes of the Tagli and Totali pages: the
// start-up sets them from the settings, the boxes change them, the result
// views read them and the close stores them back.
struct rOpzioniRisultati {
    bool Raggruppa = false;         // "Raggruppa" of the totals table (CheckBox1_Raggr)
    bool RaggruppaTagli = false;    // "Raggruppa" of the plan table (CheckBox1_TgRis)
    bool PerPannello = false;       // "x Pannello" (CheckBox_RgxPan)
    bool Singolo = false;           // plan table of the current plan only (CheckBox_VisSing)
    bool NonUltimoPannello = false; // "Non considerare l'ultimo pannello" (CheckBox_NoUltm)
    bool NonUltimoResto = false;    // "Non considerare l'ultimo resto" (CheckBox_NoRst)
    bool PercentualePezzi = false;  // "Calcolo % sui pezzi prodotti" (CheckBox_ppp)
    int ElencoTotali = 0;           // stock items listed in the totals (ComboBox2)
    int TabellaPiano = 0;           // result table of the plan view (RadioGroup1)
    int TipologiaTotali = 0;        // result type of the totals page (RadioGroup2)
    int AltezzaPannelloTagli = 0;   // height of the plan-drawing panel (Panel_Tg)
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the creation sequence; `argomenti` are the command-line arguments
    // after the program's own name.
    explicit TForm1(const QStringList& argomenti, QWidget* parent = nullptr);
    ~TForm1() override;

    const QStringList& Argomenti() const { return m_argomenti; }
    // The first argument, empty when there is none.
    QString PrimoArgomento() const;

    // Pages by their tag: 1 Dati, 2 Tagli, 3 Totali, 4 Help.
    QWidget* Scheda(int tag) const;
    int SchedaCorrente() const;
    bool SchedaVisibile(int tag) const;
    void MostraScheda(int tag, bool visibile);
    // Makes the page current when its tab is visible.
    void AttivaScheda(int tag);

    // Whether the close sequence has run.
    bool Chiusa() const { return m_chiusa; }

    // Menus and the items the program's life uses.
    QMenu* File1 = nullptr;
    QMenu* Pianoditaglio1 = nullptr;
    QAction* NuovoPianoditaglio1 = nullptr;
    QAction* ApriPianoditaglio1 = nullptr;
    QAction* SalvaPianoditaglio1 = nullptr;
    QAction* SalvaconNome2 = nullptr;
    QAction* ApriStorico1 = nullptr;
    QMenu* Pannelli2 = nullptr;
    QMenu* Commessa2 = nullptr;
    QAction* Apriconselezionemultipla1 = nullptr; // "Apri e carica più commesse"
    QAction* Esci1 = nullptr;
    QMenu* Ottimizza1 = nullptr;
    QAction* AvviaOttimizzazione1 = nullptr;
    QAction* Standard1 = nullptr;
    QAction* Elaborata1 = nullptr;
    QAction* Automatica1 = nullptr;
    QAction* Combinata1 = nullptr;
    QAction* Ascelta1 = nullptr; // "a scelta": the kind and its parameters asked first
    QAction* Rapida2 = nullptr;
    QAction* StopOttimizzazione1 = nullptr;
    QMenu* Progetto1 = nullptr;
    QAction* Nuovo2 = nullptr;
    QAction* Apri1 = nullptr;
    QMenu* Recenti1 = nullptr;
    std::array<QAction*, 12> RCN{};
    QAction* Salva2 = nullptr;
    QAction* SalvaconNome1 = nullptr;
    QAction* SalvaComeTagli = nullptr;  // "Salva come" of the plan table
    QAction* SalvaComeTotali = nullptr; // "Salva come" of the totals table
    QAction* Stampa1 = nullptr;             // "Stampa": every plan to the printer
    QAction* StampaRiepilogo1 = nullptr;    // "Riepilogo": the summary of the cutting plans
    QAction* CreaPDF1 = nullptr;            // "Crea PDF": every plan to a PDF file
    QAction* Etichette1 = nullptr;          // labels of the produced pieces
    QAction* EtichetteperiResti1 = nullptr; // labels of the remnants
    QAction* AggiornaRimanenzenellaTabellaMateriali1 = nullptr;
    QAction* Dati1 = nullptr;
    QAction* aglio1 = nullptr;
    QAction* otali1 = nullptr;
    QMenu* Utilit1 = nullptr;
    QAction* Lingua1 = nullptr;
    QAction* MettiinPausa1 = nullptr;
    QAction* OttLineareRettangolare1 = nullptr;

    // Tool bar with the mode letter at its right end; its run commands.
    QToolBar* ToolBar1 = nullptr;
    QAction* ToolButton20_Otz = nullptr; // "Ottimizza"
    QAction* ToolButton57 = nullptr;     // " Scelta "
    QAction* ToolButton58 = nullptr;     // " Rapida "
    QAction* ToolButton_Stop = nullptr;  // "Stop"
    QLabel* Image2 = nullptr; // the program's picture; a click opens the about box
    QLabel* Label28 = nullptr;          // the mode letter; a double click switches the mode

    // The pages.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1_Dat = nullptr;
    QWidget* TabSheet2_Tagl = nullptr;
    QWidget* TabSheet3_Tot = nullptr;
    QWidget* TabSheet4_Help = nullptr;
    QLabel* Label25 = nullptr; // title line of the Help page
    QWidget* Panel16 = nullptr;
    QLabel* Image3 = nullptr; // the picture of the Help page
    QPushButton* BitBtn_Tele = nullptr; // "Avvia Teleassistenza"
    QPushButton* BitBtn_Man = nullptr;  // "Manuale"
    // Places the Help page's buttons in its panel.
    void PosizionaPulsantiHelp();
    // Puts the buttons of a place of the command table on a tool bar of a
    // page, a drop-down button opening its pop-up menu under it.
    void CreaBarraComandi(QToolBar* barra, rVoceComando::Luogo dove) { creaBarra(barra, dove); }
    // The window-width rule of the mode indicator applies (after the first
    // showing).
    bool MisuraAttiva() const { return m_mostrata; }

    // Status bar panels: unit of measure; waste and remnants; run settings.
    std::array<QLabel*, 3> StatusBar1{};

    // The stock and order tables: the whole input of a run, kept as plain
    // grids with what the window remembers of them, and the widgets of the
    // Dati page that show them.
    StringGrid StringGrid_pan;
    StringGrid StringGrid_ord;
    rTabelleDati Tabelle;
    VistaTabelleDati* VistaDati = nullptr;
    // The widgets of the Tagli and Totali pages.
    VistaRisultati* VistaRis = nullptr;
    // The drawing of the Tagli page (a child of the window).
    VistaPianoTagli* VistaPiano = nullptr;

    rOpzioniRisultati Opzioni;
    // Geometry as applied when shown, kept for the close.
    StatoPosForm Posizione;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creaMenu();
    void creaMenuComandi(rVoceComando::Luogo dove);
    void creaVociMenu();
    void creaBarra(QToolBar* barra, rVoceComando::Luogo dove);
    QAction* creaVoce(QWidget* contenitore, const rVoceComando& voce);
    void creaPagine();

    QStringList m_argomenti;
    bool m_mostrata = false;
    bool m_chiusa = false;
};

// The main window of the run, set by its constructor; null before it exists
// and after it is destroyed.
extern TForm1* Form1;

// Closing flag: raised when the main window starts closing.
extern bool ChiusuraInCorso;
// A close the program makes by itself (unattended run, failed login, missing
// folder): it asks nothing.
extern bool ChiusuraDelProgramma;
void ChiudiSenzaDomande(TForm1& f);

// The button of a command-table row on a page's tool bar; nullptr when the
// row is not on it.
QToolButton* PulsanteBarra(const QToolBar* barra, const char* nome);

// Enables or disables the four top menus together.
void AbilitaMenuPrincipali(TForm1& f, bool attivi);
// Pause with a new login; a failed login closes the window.
void MettiInPausa(TForm1& f);
// "Metti in Pausa" is offered exactly when the access control is on.
void MostraVocePausa(TForm1& f);

} // namespace bralvo
