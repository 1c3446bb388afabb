// The tabular report window "Parametri di Stampa" and its entry
// StampaTabellare: a working copy of any grid with every report setting on six
// tabs, previews, prints and PDF files as often as the user asks. The window
// binds the report model (tabular_window_model.h); the runs and the files are
// the headless report's.
#pragma once

#include "foundation/grid_ops.h"
#include "reports/tabular_window_model.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace bralvo {

class GridView;

class TFormAntStGrf final : public QDialog {
    Q_OBJECT
public:
    enum class Richiesta { Nessuna, Anteprima, Stampa, Pdf };

    TFormAntStGrf(ModelloTabellare& modello, QWidget* parent = nullptr);

    // The controls from the settings, and back (the four lists as flag
    // strings, the rounding table as codes, the line spacing left as text).
    void MostraImpostazioni();
    void LeggiImpostazioni();
    // The visibility rules of the header, notes, widths and picture boxes.
    void AggiornaVisibilita();
    // The captions of the sort box for the current column.
    void AggiornaOrdina();
    // The grid from the model again (after a run or an edit).
    void AggiornaGriglia();

    // Commands.
    void Anteprima();
    void Stampa();
    void Pdf();
    void ApriCartellaPdf();
    void Esporta();
    void SalvaConfigurazioneNominata();
    void CaricaConfigurazioneNominata();
    void InserisciIntestazione();
    void SalvaInDefault();
    void ColoreLinee();
    void CarattereDati();
    void CarattereIntestazione();
    void CarattereNote();
    void TitoloDefault();
    void TitoloDaTabella();
    void SfogliaLogo();
    void LogoDefault();
    void Ordina(bool crescente);
    void InserisciRiga();
    void CancellaRiga();
    void ModificaPrimaRiga();
    void ArrotondamentoRiga(int riga);
    // A column of the working grid dragged from one position to another.
    void ColonnaTrascinata(int da, int a);

    const ModelloTabellare& Modello() const { return m; }

    Richiesta Esito = Richiesta::Nessuna;

    QTabWidget* PageControl1 = nullptr;
    // Parametri.
    QSpinBox* Edit_Copie = nullptr;
    QSpinBox* Edit_MargSx = nullptr;
    QSpinBox* Edit_MargDx = nullptr;
    QSpinBox* Edit_MargSu = nullptr;
    QSpinBox* Edit_MargGiu = nullptr;
    QComboBox* ComboBox_Interlinea = nullptr;
    QSpinBox* Edit_SpazioBlocchi = nullptr;
    QSpinBox* Edit_VarCar = nullptr;
    QPushButton* Panel6 = nullptr;
    QButtonGroup* RadioGroup_Orient = nullptr;
    QSlider* TrackBar1 = nullptr;
    QCheckBox* CheckBox_AntAuto = nullptr;
    QListWidget* CheckListBox_Dati = nullptr;
    QCheckBox* CheckBox_SalvaColonne = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    // Dati.
    GridView* StringGrid1 = nullptr;
    QCheckBox* CheckBox_Griglia = nullptr;
    QCheckBox* CheckBox_Media = nullptr;
    QCheckBox* CheckBox_Tronca = nullptr;
    QCheckBox* CheckBox_Rinumera = nullptr;
    QCheckBox* CheckBox_Ordine = nullptr;
    QCheckBox* CheckBox_Spazia = nullptr;
    QSpinBox* Edit_MaxCar = nullptr;
    QCheckBox* CheckBox_Taglia = nullptr;
    QGroupBox* GroupBox_Ordina = nullptr;
    QPushButton* Button_ordCre = nullptr;
    QPushButton* Button_ordDec = nullptr;
    QPushButton* Button_InsRiga = nullptr;
    QPushButton* Button_Canc = nullptr;
    QCheckBox* CheckBox_mnc = nullptr;
    QPushButton* BitBtn6 = nullptr;
    // Note (header).
    QLineEdit* Edit_Titolo = nullptr;
    QCheckBox* CheckBox_SalvaTitolo = nullptr;
    QPushButton* JvXPButton8 = nullptr;
    QPushButton* JvXPButton9 = nullptr;
    QGroupBox* GroupBox_Logo = nullptr;
    QCheckBox* CheckBox_Logo = nullptr;
    QDoubleSpinBox* Edit_X1 = nullptr;
    QDoubleSpinBox* Edit_X2 = nullptr;
    QDoubleSpinBox* Edit_Y1 = nullptr;
    QDoubleSpinBox* Edit_Y2 = nullptr;
    QLineEdit* Edit_FileLogo = nullptr;
    QPushButton* ButtonIm2 = nullptr;
    QPushButton* ButtonDefIm2 = nullptr;
    QCheckBox* CheckBox_CentraX = nullptr;
    QCheckBox* CheckBox_CentraY = nullptr;
    QPlainTextEdit* Memo_Int = nullptr;
    QPlainTextEdit* Memo_DatiInt = nullptr;
    QCheckBox* CheckBox_StampaInt = nullptr;
    QCheckBox* CheckBox_BordoInt = nullptr;
    QCheckBox* CheckBox_OgniPagina = nullptr;
    QCheckBox* CheckBox_SalvaInt = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* JvXPButton1 = nullptr;
    QPushButton* JvXPButton3 = nullptr;
    QPushButton* JvXPButton4 = nullptr;
    // Note finali.
    QPlainTextEdit* Memo_Note = nullptr;
    QPlainTextEdit* Memo_DatiNote = nullptr;
    QCheckBox* CheckBox_StampaNote = nullptr;
    QCheckBox* CheckBox_BordoNote = nullptr;
    QCheckBox* CheckBox_SalvaNote = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* JvXPButton2 = nullptr;
    QPushButton* JvXPButton5 = nullptr;
    QPushButton* JvXPButton7 = nullptr;
    // Totali.
    QCheckBox* CheckBox_Totali = nullptr;
    QLineEdit* Edit_ScrittaTotali = nullptr;
    QSpinBox* Edit_ColTotali = nullptr;
    QListWidget* CheckListBox_Totali = nullptr;
    QTableWidget* StringGrid_ArrTot = nullptr;
    // Stili.
    QListWidget* CheckListBox_Grassetto = nullptr;
    QListWidget* CheckListBox_Rosso = nullptr;
    QListWidget* CheckListBox_Blu = nullptr;
    // Bottom bar.
    QPushButton* BitBtn1_Ant = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn_Pdf = nullptr;
    QPushButton* Button_ApriPdf = nullptr;
    QPushButton* Button_exp = nullptr;
    QPushButton* Button_Salva = nullptr;
    QPushButton* Button_Carica = nullptr;
    QPushButton* Button4 = nullptr;
    QGroupBox* RadioGroup_TpSt = nullptr;
    QRadioButton* Radio_Testo = nullptr;
    QRadioButton* Radio_Tabellare = nullptr;
    QPushButton* BitBtn_Chiudi = nullptr;

private:
    // The pages one by one, the buttons under them, then the commands.
    void costruisci();
    void costruisciParametri();
    void costruisciDati();
    void costruisciNote();
    void costruisciNoteFinali();
    void costruisciTotali();
    void costruisciStili();
    void costruisciBarra(QBoxLayout* layout);
    void collegaComandi();
    void chiudiPer(Richiesta r);
    void mostraArrotondamenti();

    ModelloTabellare& m;
    int64_t m_coloreLinee = 0;
};

// The grid export the window's "Esporta" calls (the export window's entry,
// installed by the program): grid, columns, last and first row, title.
extern std::function<bool(const StringGrid& griglia, int colonne, int ultimaRiga, int primaRiga,
                          const QString& titolo)>
    EsportaTabellare;

// The entry: opens the window for `sorgente` with the thirteen arguments and
// runs what the user asks until it is closed; `colonne` receives the
// printed-column flags.
void StampaTabellare(const StringGrid& sorgente, int64_t ultimaRiga, int64_t rigaLinea, int modoIntestazione,
                     int modoNote, int orientamento, const InsiemeColonne& insieme1, const InsiemeColonne& insieme2,
                     const InsiemeColonne& insieme3, bool treInsiemi, QString& colonne, const QString& nomeConfig,
                     const QString& titolo);

// The copies on the program's printer, laid out on the whole sheet in the
// report's orientation as the preview and the PDF are, so all three have the
// same pages; the printer's own settings come back afterwards.
bool StampaTabellareSuStampante(ReportTabellare& r);

// Makes this window the grid printer's tabular kind (every slot set to
// tabular opens it with the configuration "Ds_" and the two-digit slot);
// `esporta` serves "Esporta".
void InstallaStampaTabellare(
    std::function<bool(const StringGrid&, int, int, int, const QString&)> esporta);

} // namespace bralvo
