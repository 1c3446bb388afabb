// The cost analysis window "Analisi dei Costi": in quotation mode it prices
// the current plan and prepares the quotation; in material mode it edits one
// material's cost parameters. The window binds its controls to the quotation
// form of a cost session (cost_session.h) and calls the engine; it computes
// nothing itself.
#pragma once

#include "materials/cost_engine.h"
#include "materials/cost_session.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QTextEdit;
class QResizeEvent;
class QShowEvent;
class QSplitter;
class QTabWidget;
class QToolButton;
class QWidget;

namespace bralvo {

struct rListePiano;
class GridView;

class TFormPrezzo : public QDialog {
    Q_OBJECT
public:
    // Quotation mode over the plan lists: `ordine` gives the order table's
    // totals after each calculation, `filePiano` names the plan.
    TFormPrezzo(const rListePiano& liste, std::function<rTotaliOrdinePreventivo()> ordine, const QString& filePiano,
                QWidget* parent = nullptr);
    // Material mode for the material whose session was started.
    TFormPrezzo(rSessioneCosti sessione, QWidget* parent = nullptr);

    rSessioneCosti& sessione() { return m_s; }
    bool salvato() const { return m_s.Salvato; }

    // The commands, as the tool buttons and buttons run them.
    void Calcola();
    // "Anteprima", "Stampa" (printer), "Stampa in PDF" and "Stampa
    // Tabellare" of the quotation.
    void Anteprima();
    void Stampa();
    void StampaPdf();
    void StampaTabellare();
    // "Visualizza fino a ": the quotation grid shows up to the current
    // column (3 at least), kept in the last-run state.
    void VisualizzaFinoA();
    // The last column spread over the quotation grid's width: "Fattore"
    // while the show-all button is down, else the kept one ("Importo" when
    // none is kept).
    int UltimaColonnaVisibile() const;
    void Salva();
    void Cancella();
    void ImportaDa();
    void CopiaPreventivo();
    void IncollaPreventivo();
    void SalvaConfigurazione();
    void CaricaConfigurazione();
    void AzzeraParametri(int parte);
    void InizializzaAltriCosti();
    void SalvaAltriCostiDefault();
    void SalvaStampa();
    // "Sfoglia ...": the template list on the quotation's rows, its choice
    // into the template name; "Modifica": the template editor on that name.
    void SfogliaModello();
    void ModificaModello();
    void Calcolatrice();

    // Controls tests reach by name.
    QTabWidget* Schede = nullptr;
    GridView* GrigliaPezzi = nullptr;
    GridView* GrigliaMateriali = nullptr;
    QCheckBox *CheckBox_Mat = nullptr, *CheckBox_Min = nullptr, *CheckBox_Ric = nullptr, *CheckBox_Iva = nullptr,
              *CheckBox_Tgl = nullptr, *CheckBox_TglMetro = nullptr, *CheckBox_TglFisso = nullptr,
              *CheckBox_AreaTaglio = nullptr, *CheckBox_Brd = nullptr, *CheckBox_Intero = nullptr;
    QRadioButton *Radio_Tutto = nullptr, *Radio_Nessuno = nullptr, *Radio_Pari = nullptr;
    QGroupBox* Gruppo_Sfrido = nullptr;
    QLabel *Label_Brd = nullptr, *Label_Perc = nullptr, *Label_Imp = nullptr, *Label_Tax = nullptr;
    QLineEdit *Edit_PercSfrido = nullptr, *Edit_tgl_pfs = nullptr, *Edit_Tgl_pam = nullptr, *Edit_Brd = nullptr,
              *Edit_Ric1 = nullptr, *Edit_Ric2 = nullptr, *Edit_Iva = nullptr, *Edit_Min = nullptr;
    QLineEdit *Edit_Pez = nullptr, *Edit_Imp = nullptr, *Edit_Tax = nullptr, *Edit_Prv = nullptr,
              *Edit_ScP = nullptr, *Edit_ScV = nullptr, *Edit_Ntt = nullptr, *Edit_Kg = nullptr, *Edit_Mc = nullptr,
              *Edit_Mq = nullptr, *Edit_Tot = nullptr;
    QLineEdit *Edit_ClNom = nullptr, *Edit_ClInd = nullptr, *Edit_ClCit = nullptr, *Edit_Rif = nullptr,
              *Edit_Ann1 = nullptr, *Edit_Ann2 = nullptr, *Edit_Ann3 = nullptr, *Edit_Data = nullptr,
              *Edit12 = nullptr, *Edit_Copie = nullptr;
    QCheckBox *CheckBox_RgAr = nullptr, *CheckBox_RgMt = nullptr, *CheckBox2_Mod = nullptr,
              *CheckBox_StPar = nullptr, *CheckBox_IvaCompr = nullptr;
    struct RigaCosto {
        QCheckBox* Attivo = nullptr;
        QLineEdit *Descrizione = nullptr, *Unita = nullptr, *Quantita = nullptr, *Prezzo = nullptr,
                  *Importo = nullptr;
    };
    std::array<RigaCosto, NumeroCostiAggiuntivi> Costi;
    QAction* AzioneModifica = nullptr;
    QAction* AzioneFinoA = nullptr;
    // "Cancella Riga" of the quotation grid's pop-up menu.
    QAction* AzioneCancellaRiga = nullptr;
    QToolButton* Button_RidCol = nullptr;
    QToolButton *Btn_Anteprima = nullptr, *Btn_Stampa = nullptr, *Btn_Calcolatrice = nullptr;
    // The menu bar: every command of the window, those of the other mode
    // hidden; the help box showing the help page of the control under the
    // mouse, its number shown last.
    QMenuBar* BarraMenu = nullptr;
    QTextEdit* Memo_Aiuto = nullptr;
    int NumeroAiuto = -1;
    // The menu item of a command by its caption (untranslated).
    QAction* VoceMenu(const QString& didascalia) const;
    QToolButton *Btn_Pdf = nullptr, *Btn_StTab = nullptr, *Btn_Calcola = nullptr, *Btn_Salva = nullptr, *Btn_Esci = nullptr, *Btn_Cancella = nullptr,
                *Btn_Importa = nullptr, *Btn_Copia = nullptr, *Btn_Incolla = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    TFormPrezzo(QWidget* parent, bool modoMateriale);
    void adattaGriglie();
    // Shares the height between the tabs and the quotation table (see the
    // definition); nothing once the user has moved the divider.
    void dividiAltezza();
    int altezzaDivisore() const;
    int altezzaSchede() const;
    int altezzaPannelloBasso() const;
    void costruisci();
    void costruisciMenu();
    // The control's help page, declared once beside it; `lineare`: a
    // different page (1000 more) in linear mode.
    void aiuto(QWidget* controllo, int numero, bool lineare = false);
    void mostraAiuto(int numero);
    QWidget* schedaParametri();
    QWidget* schedaAltriCosti();
    QWidget* schedaMateriali();
    QWidget* schedaVari();
    QWidget* schedaStampa();
    QWidget* pannelloTotali();
    // Every edit bound to a text of the form (those of the mode's tabs).
    std::vector<std::pair<QLineEdit*, QString*>> campiTesto();
    // Form to controls and back.
    void mostra();
    void leggi();
    void aggiornaVisibilita();
    // The pop-up menu of a grid: calculation, tabular print, the editing
    // mode (quotation grid) and the column widths.
    void menuGriglia(GridView* vista);
    // The column-width commands of the quotation grid, also in the menu bar.
    QList<QAction*> m_larghezze;
    // Leaving the edit writes its number again at the code given.
    void Riformatta(QLineEdit* e, std::function<int()> codice);
    void ricalcolaDopo(const std::function<void()>& passo);

    rSessioneCosti m_s;
    const rListePiano* m_liste = nullptr;
    std::function<rTotaliOrdinePreventivo()> m_ordine;
    QString m_filePiano;
    bool m_pronto = false;
    bool m_tutteLeColonne = false;
    QWidget* m_pannelloBasso = nullptr;
    QSplitter* m_divisore = nullptr;
    QWidget* m_paginaParametri = nullptr; // the first tab's contents
    bool m_divisoreSpostato = false;
    bool m_cresciuta = false; // grown to the height it needs, once
    QString m_fileAiuto;
    QList<QAction*> m_voci;
};

// The entry of the cost analysis. Quotation mode (blank material): true when
// the user chose "Salva" (the caller then saves the plan). Material mode
// (`modoMateriale` with a code): the code's cost parameters; a blank code
// opens nothing.
bool ApriFinestraCosti(const QString& materiale, bool modoMateriale, const rListePiano& liste,
                       const std::function<rTotaliOrdinePreventivo()>& ordine, const QString& filePiano);

// Material mode on its own, as the materials window opens it: true when the
// material's parameters were saved; a blank code opens nothing.
bool ApriParametriMateriale(const QString& materiale);

// Installs the quotation mode into the main window's service.
void InstallaFinestraCosti(std::function<bool()>& servizio, const rListePiano& liste,
                           std::function<rTotaliOrdinePreventivo()> ordine);

} // namespace bralvo
