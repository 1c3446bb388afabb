// The label window "Stampa Etichette": the data table of a main-window
// table, the label parameter file of the mode on seven pages, the window
// configurations "~01", and the preview and print of the labels. Thin over
// the parameter set (label_parameters.h), the data table (label_data.h), the
// window rules (label_form.h) and the run (label_print.h).
#pragma once

#include "documents/label_form.h"
#include "foundation/string_grid.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace bralvo {

class GridView;

class TFormStEtic final : public QDialog {
    Q_OBJECT
public:
    // Pages in their order; Help last, shown only when its file exists.
    enum Pagina { PagStampa, PagCampi, PagCostanti, PagCodice, PagDimensioni, PagImmagini, PagDati, PagHelp };

    TFormStEtic(const StringGrid& tabella, bool stampa, QWidget* parent = nullptr);
    ~TFormStEtic() override;

    // Loads a parameter file into every control and both grids.
    void CaricaParametriInFinestra(const QString& nome);
    // Takes every control and both grids into the parameter set; writes the
    // file and the last name of the mode when `salva` is set.
    void RaccogliParametriFinestra(bool salva);
    // The window values as a run reads them.
    rFinestraEtichette Finestra() const;
    void ApplicaFinestra(const rFinestraEtichette& f);
    bool parametriModificati() const { return m_modificati; }

    // Commands.
    void Anteprima();
    void Stampa();
    void Salva();
    void ImportaDa();
    void Cambia();
    void CaricaConfigurazione();
    void MemorizzaConfigurazione();
    void CancellaRiga();
    void Copia();
    void Incolla();
    void Carattere();
    void Allinea();
    void Sfoglia(int immagine);
    void SelezionaImmagine();
    void RaggruppaMisure();
    void RaggruppaCodici();
    void Ordina();

    StringGrid& grigliaCampi() { return m_campi; }
    StringGrid& grigliaCostanti() { return m_costanti; }

    QTabWidget* PageControl = nullptr;
    GridView* StringGrid_Campi = nullptr;
    GridView* StringGrid_Costanti = nullptr;
    GridView* StringGrid_Dati = nullptr;
    QLineEdit* Edit_File = nullptr;
    QLabel* Label_Stato = nullptr;
    QLabel* Label_Totali = nullptr;
    QCheckBox* CheckBox_OrdinaPannelli = nullptr;
    QCheckBox* CheckBox_ChiudiDopo = nullptr;
    QPushButton* BitBtn_Stampa = nullptr;
    QPushButton* BitBtn_Importa = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void costruisciStampa(QWidget* pagina);
    void costruisciCodice(QWidget* pagina);
    void costruisciDimensioni(QWidget* pagina);
    void costruisciImmagini(QWidget* pagina);
    void costruisciDati(QWidget* pagina);
    void costruisciHelp();
    void costruisciComandi(QWidget* pannello);
    // Controls without the grids into a parameter set.
    void controlliInParametri(rParametriEtichette& p) const;
    void parametriInControlli();
    void aggiornaVisibilita();
    void aggiornaComandi();
    void aggiornaStato();
    void aggiornaTotali();
    void modificato();
    void larghezzeColonne();
    void riformattaDimensione(QLineEdit* edit);
    GridView* grigliaAttiva() const;
    void caricaDati();

    bool m_stampa;
    bool m_modificati;
    bool m_caricamento = false;
    StringGrid m_campi{ColonneGrigliaCampi, NumeroCampiEtichetta + 1};
    StringGrid m_costanti{ColonneGrigliaCostanti, NumeroCampiEtichetta + 1};

    // "Stampa"
    QRadioButton* m_esattamente = nullptr;
    QRadioButton* m_perPezzi = nullptr;
    QSpinBox* m_copie = nullptr;
    QCheckBox* m_saltaDuplicati = nullptr;
    QCheckBox* m_primoFoglio = nullptr;
    QSpinBox* m_usate = nullptr;
    QCheckBox* m_spazioDati = nullptr;
    QCheckBox* m_taglio = nullptr;
    QCheckBox* m_dimensioneUtile = nullptr;
    QCheckBox* m_ancheInStampa = nullptr;
    QCheckBox* m_pausa = nullptr;
    QSpinBox* m_fogliPausa = nullptr;
    QCheckBox* m_troncaDati = nullptr;
    // "Codice a Barre"
    QCheckBox* m_stampaCodice = nullptr;
    QRadioButton* m_codiceRiferimento = nullptr;
    QRadioButton* m_codiceValore = nullptr;
    QLineEdit* m_valoreCodice = nullptr;
    QSpinBox* m_distSinistra = nullptr;
    QSpinBox* m_distSuperiore = nullptr;
    QSpinBox* m_altezzaCodice = nullptr;
    QCheckBox* m_cifreCodice = nullptr;
    QLineEdit* m_modulo = nullptr;
    QSpinBox* m_riduzione = nullptr;
    QSpinBox* m_maxCaratteri = nullptr;
    // "Dimensioni"
    QLineEdit* m_larghezzaUtile = nullptr;
    QLineEdit* m_altezzaUtile = nullptr;
    QSpinBox* m_colonne = nullptr;
    QSpinBox* m_righe = nullptr;
    QLineEdit* m_spazioIniziale = nullptr;
    QLineEdit* m_spazioSinistra = nullptr;
    QLineEdit* m_larghezzaEtichetta = nullptr;
    QLineEdit* m_altezzaEtichetta = nullptr;
    QLineEdit* m_margineSupPrima = nullptr;
    QLineEdit* m_margineSupSucc = nullptr;
    QLineEdit* m_margineSinPrima = nullptr;
    QLineEdit* m_margineSinSucc = nullptr;
    QWidget* m_rigaMargineSupSucc[2] = {};
    QWidget* m_rigaMargineSinSucc[2] = {};
    QLabel* m_etichettaUsate = nullptr;
    // "Immagini"
    struct ControlliImmagine {
        QGroupBox* gruppo = nullptr;
        QCheckBox* inserire = nullptr;
        QRadioButton* daFile = nullptr;
        QRadioButton* daFoto = nullptr;
        QRadioButton* daBordatura = nullptr;
        QRadioButton* daNote = nullptr;
        QLineEdit* nome = nullptr;
        QPushButton* sfoglia = nullptr;
        QLabel* etichettaNome = nullptr;
        QSpinBox* posizione[4] = {};
        QWidget* posizioneRiga = nullptr;
        QLabel* notaFoto = nullptr;
    };
    ControlliImmagine m_immagini[NumeroImmaginiEtichetta];
    QCheckBox* m_riportaPercorso = nullptr;
    // Commands
    QPushButton* m_cancellaRiga = nullptr;
    QPushButton* m_copia = nullptr;
    QPushButton* m_incolla = nullptr;
    QPushButton* m_carattere = nullptr;
    QPushButton* m_allinea = nullptr;
    QPushButton* m_selezionaImmagine = nullptr;
    QPushButton* m_ordina = nullptr;
};

// The label window on the rows of a main-window table, modal; the print
// commands only with `stampa`. On close the sort box is kept.
void ApriStampaEtichette(const StringGrid& tabella, bool stampa);
// Installs the window in the main window's label hook.
void InstallaFinestraEtichette(std::function<void(const StringGrid&, bool)>& servizio);

} // namespace bralvo
