// The tabular report window "Parametri di Stampa" and its entry
// StampaTabellare: a working copy of any grid with every report setting on six
// tabs, previews, prints and PDF files as often as the user asks. The window
// binds the report model (tabular_window_model.h); the runs and the files are
// the headless report's.
#pragma once

#include "grid_ops.h"
#include "tabular_window_model.h"

#include <QDialog>

#include <functional>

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

    QTabWidget* PageControl1;
    // Parametri.
    QSpinBox* Edit_Copie;
    QSpinBox* Edit_MargSx;
    QSpinBox* Edit_MargDx;
    QSpinBox* Edit_MargSu;
    QSpinBox* Edit_MargGiu;
    QComboBox* ComboBox_Interlinea;
    QSpinBox* Edit_SpazioBlocchi;
    QSpinBox* Edit_VarCar;
    QPushButton* Panel6;
    QButtonGroup* RadioGroup_Orient;
    QSlider* TrackBar1;
    QCheckBox* CheckBox_AntAuto;
    QListWidget* CheckListBox_Dati;
    QCheckBox* CheckBox_SalvaColonne;
    QPushButton* Button1;
    QPushButton* Button2;
    // Dati.
    GridView* StringGrid1;
    QCheckBox* CheckBox_Griglia;
    QCheckBox* CheckBox_Media;
    QCheckBox* CheckBox_Tronca;
    QCheckBox* CheckBox_Rinumera;
    QCheckBox* CheckBox_Ordine;
    QCheckBox* CheckBox_Spazia;
    QSpinBox* Edit_MaxCar;
    QCheckBox* CheckBox_Taglia;
    QGroupBox* GroupBox_Ordina;
    QPushButton* Button_ordCre;
    QPushButton* Button_ordDec;
    QPushButton* Button_InsRiga;
    QPushButton* Button_Canc;
    QCheckBox* CheckBox_mnc;
    QPushButton* BitBtn6;
    // Note (header).
    QLineEdit* Edit_Titolo;
    QCheckBox* CheckBox_SalvaTitolo;
    QPushButton* JvXPButton8;
    QPushButton* JvXPButton9;
    QGroupBox* GroupBox_Logo;
    QCheckBox* CheckBox_Logo;
    QDoubleSpinBox* Edit_X1;
    QDoubleSpinBox* Edit_X2;
    QDoubleSpinBox* Edit_Y1;
    QDoubleSpinBox* Edit_Y2;
    QLineEdit* Edit_FileLogo;
    QPushButton* ButtonIm2;
    QPushButton* ButtonDefIm2;
    QCheckBox* CheckBox_CentraX;
    QCheckBox* CheckBox_CentraY;
    QPlainTextEdit* Memo_Int;
    QPlainTextEdit* Memo_DatiInt;
    QCheckBox* CheckBox_StampaInt;
    QCheckBox* CheckBox_BordoInt;
    QCheckBox* CheckBox_OgniPagina;
    QCheckBox* CheckBox_SalvaInt;
    QPushButton* BitBtn5;
    QPushButton* JvXPButton1;
    QPushButton* JvXPButton3;
    QPushButton* JvXPButton4;
    // Note finali.
    QPlainTextEdit* Memo_Note;
    QPlainTextEdit* Memo_DatiNote;
    QCheckBox* CheckBox_StampaNote;
    QCheckBox* CheckBox_BordoNote;
    QCheckBox* CheckBox_SalvaNote;
    QPushButton* BitBtn4;
    QPushButton* JvXPButton2;
    QPushButton* JvXPButton5;
    QPushButton* JvXPButton7;
    // Totali.
    QCheckBox* CheckBox_Totali;
    QLineEdit* Edit_ScrittaTotali;
    QSpinBox* Edit_ColTotali;
    QListWidget* CheckListBox_Totali;
    QTableWidget* StringGrid_ArrTot;
    // Stili.
    QListWidget* CheckListBox_Grassetto;
    QListWidget* CheckListBox_Rosso;
    QListWidget* CheckListBox_Blu;
    // Bottom bar.
    QPushButton* BitBtn1_Ant;
    QPushButton* BitBtn2;
    QPushButton* BitBtn_Pdf;
    QPushButton* Button_ApriPdf;
    QPushButton* Button_exp;
    QPushButton* Button_Salva;
    QPushButton* Button_Carica;
    QPushButton* Button4;
    QGroupBox* RadioGroup_TpSt;
    QRadioButton* Radio_Testo;
    QRadioButton* Radio_Tabellare;
    QPushButton* BitBtn_Chiudi;

private:
    void costruisci();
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
