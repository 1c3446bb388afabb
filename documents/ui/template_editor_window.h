// The print-template editor "Modifica Parametri Modello di Stampa". The
// program entry creates it once, fifth, and it lives for the whole run;
// ModificaModelloStampa fills it from a template file, shows it and writes
// the file when "OK" is pressed. Thin over the editor content
// (template_editor_model.h) and its grid commands (template_editor_rows.h).
#pragma once

#include "documents/template_editor_model.h"
#include "documents/template_layout_tools.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QVBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;

namespace bralvo {

class GridView;

class TFormModPdP final : public QDialog {
    Q_OBJECT
public:
    // Tabs in their order.
    enum Scheda { SchDimensioni, SchDati, SchDettaglio, SchCostanti, SchSchema, SchImmagini, SchPreferenze };

    // The newest editor becomes the one ModificaModelloStampa shows.
    explicit TFormModPdP(QWidget* parent = nullptr);
    ~TFormModPdP() override;
    static TFormModPdP* Istanza();

    // Loads a template file into every control and grid.
    void Carica(const QString& file);
    // Takes every control and grid into the editor content.
    void RaccogliControlli();
    // Selects the element under a point of the sheet (mm) and shows its tab.
    void MostraElemento(double x, double y);

    // The file "OK" writes, and its PDF twin.
    const QString& file() const { return m_file; }
    void impostaFile(const QString& file, const QString& gemello);
    // The hint of "Annotazioni", which a double click on the empty box takes.
    void impostaSuggerimentoAnnotazione(const QString& testo);

    rEditorModello& contenuto() { return m_e; }
    bool rettangoliDati() const;
    GridView* vista(GrigliaModello g) const;
    GrigliaModello grigliaCorrente() const { return m_griglia; }
    void seleziona(GrigliaModello g, int colonna, int riga);

    // Commands.
    void Ok();
    void Importa();
    void Carattere();
    void Disegno();
    void Colore();
    void Allinea();
    void DuplicaRiga();
    void CancellaRiga();
    void CopiaRiga(bool aggiungi);
    void IncollaRiga();
    void Attiva(bool attiva);
    void AdattaColonneModello();
    void DuplicaPdf();
    // The descriptions table on the current constant's text.
    void Descrizioni();
    // Layout tools.
    void StrumentoIntervallo();
    void AssegnaCaratteri();
    void CaratteriPercento();
    void Centra();
    void Segue();
    void Proponi(PropostaImmagine p);
    void ProponiSeparatoreModello();
    rIntervallo intervallo() const;
    const rEstensioni& estensioni() const { return m_estensioni; }

    QTabWidget* PageControl1 = nullptr;
    QPushButton* BitBtn_Ok = nullptr;
    QPushButton* BitBtn_Annulla = nullptr;
    QPushButton* Button_DuplicaPdf = nullptr;
    QCheckBox* CheckBox_Taglia = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void adattaGriglia(GrigliaModello g);
    void costruisciDimensioni(QWidget* pagina);
    void costruisciImmagini(QWidget* pagina);
    void costruisciPreferenze(QWidget* pagina);
    void costruisciComandi(QWidget* pannello);
    GridView* nuovaGriglia(GrigliaModello g, const char* nome);
    void valoriInControlli();
    void controlliInValori();
    void aggiornaVisibilita();
    void aggiornaComandi();
    void costruisciStrumenti(QWidget* pagina, QVBoxLayout* l);
    void aggiornaStrumenti();
    // The controls' values refreshed after a tool changed the content.
    void dopoStrumento();
    // A value table opened on a cell of the current grid; the value picked
    // goes into the cell.
    void ValoreDaTabella(const QString& titolo, const QString& file, int colonna, int riga);

    rEditorModello m_e;
    QString m_file, m_gemello;
    GrigliaModello m_griglia = GrigliaNessuna;
    bool m_riempimento = false;

    GridView* m_viste[4] = {};
    // By grid number: fitted while its page was hidden, to fit again when
    // the page is shown.
    std::array<bool, 8> m_adattaAllaVista{};
    QSpinBox* m_foglio[7] = {}; // SpinEdit1 .. SpinEdit7
    QCheckBox* m_rettangoli = nullptr;
    struct ControlliImmagine {
        QGroupBox* gruppo = nullptr;
        QCheckBox* inserire = nullptr;
        QLineEdit* nome = nullptr;
        QSpinBox* posizione[4] = {};
        QCheckBox* centraX = nullptr;
        QCheckBox* centraY = nullptr;
        QWidget* dettagli = nullptr;
    };
    ControlliImmagine m_immagini[NumeroImmagini];
    QCheckBox* m_riportaPercorso = nullptr;
    QCheckBox* m_stretch = nullptr;
    QCheckBox* m_codice = nullptr;
    QCheckBox* m_cifreCodice = nullptr;
    QLineEdit* m_codiceValori[4] = {}; // X, Sopra, H, Spessore
    QWidget* m_codiceDettagli = nullptr;
    QLineEdit* m_annotazione = nullptr;
    QRadioButton* m_doppia[3] = {}; // No, 2 vert., 2 oriz.
    QSpinBox* m_correzione = nullptr;
    QCheckBox* m_separatore = nullptr;
    QLineEdit* m_separatoreValori[3] = {}; // da X1, a X2, spazio sotto
    QPushButton* m_separatoreColore = nullptr;
    int m_coloreSeparatore = 0;
    QCheckBox* m_soloImporti = nullptr;
    QCheckBox* m_dopo = nullptr;
    QWidget* m_separatoreDettagli = nullptr;
    QCheckBox* m_riduzioneAutomatica = nullptr;
    QSpinBox* m_riduzioneModulo = nullptr;
    QLineEdit* m_modulo = nullptr;
    QSpinBox* m_maxCaratteri = nullptr;
    QCheckBox* m_colonne = nullptr;
    QSpinBox* m_numeroColonne = nullptr;
    QLineEdit* m_larghezzaColonne = nullptr;
    QWidget* m_colonneDettagli = nullptr;
    QCheckBox* m_dividi = nullptr;
    QCheckBox* m_finale = nullptr;
    QTextEdit* m_aiutoCostanti = nullptr;
    QString m_fileAiutoCostanti; // the constants help shown, empty when missing

    QPushButton* m_carattere = nullptr;
    QPushButton* m_disegno = nullptr;
    QPushButton* m_colore = nullptr;
    QPushButton* m_allinea = nullptr;
    QPushButton* m_duplica = nullptr;
    QPushButton* m_cancella = nullptr;
    QPushButton* m_copia = nullptr;
    QPushButton* m_aggiungi = nullptr;
    QPushButton* m_incolla = nullptr;
    QPushButton* m_attiva = nullptr;
    QPushButton* m_disattiva = nullptr;
    QPushButton* m_adatta = nullptr;
    QPushButton* m_descrizioni = nullptr;
    QPushButton* m_paginaIntera = nullptr;

    rEstensioni m_estensioni;
    QLabel* m_testoEstensioni[3] = {};
    QSpinBox* m_intervallo[6] = {}; // xDa, xA, yDa, yA, xDi, yDi
    QCheckBox* m_assi[2] = {};
    QRadioButton* m_modi[3] = {}; // Trasla, Riduci, Azzera
    QLabel* m_etichettaX = nullptr;
    QLabel* m_etichettaY = nullptr;
    QPushButton* m_strumento = nullptr;
    QLineEdit* m_faccia = nullptr;
    QPushButton* m_assegna = nullptr;
    QSpinBox* m_percento = nullptr;
    QRadioButton* m_aumenta = nullptr;
    QPushButton* m_caratteriPercento = nullptr;
};

// Opens the editor on a template (its base name in the archive folder with
// the extension given) at a point of the sheet (nothing located when x or y
// is not above 0). True when "OK" wrote the file.
bool ModificaModelloStampa(const QString& nome, const QString& estensione, double x, double y);

} // namespace bralvo
