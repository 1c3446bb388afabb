// The text import window ("Importa dati") and the entry of the import: the
// pages "Parametri" (layout, delimiter, qualifier, options, the two names and
// the start-up settings, with the text preview), "Campi" (the field grid and
// the field-position grid), "Dati" (the data preview and the row range) and
// "Help". The window edits one parameter set (text_import.h) and runs
// nothing itself: the run follows its closing by "Importa".
#pragma once

#include "exchange/text_import.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class QVBoxLayout;

namespace bralvo {

// `ImportaDatiTesto`: the import into a table the main window hands over
// (the stock when its tag is TipoPannelli, else the order), on the parameter
// set named by `nome` (in and out); `automatico` runs the stored set without
// window or question. True only when rows were appended that stay in the table;
// always false for an automatic call.
bool ImportaTesto(StringGrid& griglia, QString& nome, bool automatico);

// Installs the entry as the text import hook (links/subsystem_links.h).
void InstallaImportazioneTesto();


class TFormImpTxt final : public QDialog {
    Q_OBJECT
public:
    TFormImpTxt(bool pannelli, QWidget* parent = nullptr);

    // The set in the window and back.
    void Mostra(const rParametriImport& p);
    rParametriImport Leggi() const;
    // The name of the parameter set in "Nome File Parametri".
    QString NomeParametri() const;
    void ImpostaNomeParametri(const QString& nome);
    bool Confermato() const { return m_confermato; }
    // The table "Importa" fills, with the caption of the results list. The run
    // goes while the window is still shown, so the monitor line and the
    // results list are seen as it reads.
    void ImpostaDestinazione(StringGrid* griglia, const QString& didascalia);
    const rEsitoImportazione& Esito() const { return m_esito; }

    // Controls, named as the tests find them.
    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Edit_File = nullptr;      // the text file
    QLineEdit* Edit_Parametri = nullptr; // "Nome File Parametri"
    QButtonGroup* Layout = nullptr;
    QButtonGroup* Delimitatori = nullptr;
    QButtonGroup* Qualificatori = nullptr;
    QGroupBox* RadioGroup_Delim = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // per-row confirmation
    QCheckBox* CheckBox3 = nullptr;  // skip lines
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;   // lines per record
    QCheckBox* CheckBox4 = nullptr;  // text preview
    QCheckBox* CheckBox5 = nullptr;  // names on the first line
    QCheckBox* CheckBox8 = nullptr;  // load automatically
    QLineEdit* Edit4 = nullptr;      // "Rot" marker
    QCheckBox* CheckBox7 = nullptr;  // only non-zero quantities
    QLineEdit* Edit5 = nullptr;      // size factor
    QCheckBox* CheckBox11 = nullptr; // thousands dots
    QCheckBox* CheckBox12 = nullptr; // numeric filter
    QLineEdit* Edit_Bordi = nullptr;
    QCheckBox* CheckBox6 = nullptr;       // start-up import
    QCheckBox* CheckBox10 = nullptr;      // search stock after import
    QCheckBox* CheckBox6_Ott = nullptr;   // optimise after the start-up import
    QCheckBox* CheckBox6_Exit = nullptr;  // and close
    QCheckBox* CheckBox6_Param = nullptr; // read "ParamAuto.dat"
    QCheckBox* CheckBox9 = nullptr;       // "Monitorare il risultato"
    QLabel* Label_Pezzi = nullptr;        // "Pezzi da leggere"
    QGroupBox* GroupBox_Anteprima = nullptr;
    QPlainTextEdit* Memo1 = nullptr;      // text preview, then the results list
    QTableWidget* StringGrid_Campi = nullptr;
    QTableWidget* StringGrid_Pos = nullptr;
    QSpinBox* SpinEdit_Riga = nullptr;    // "Visualizza la riga"
    QTableWidget* StringGrid_Dati = nullptr;
    QCheckBox* CheckBox_Righe = nullptr;  // "Per l'importazione utilizza solo le righe dalla"
    QSpinBox* SpinEdit_Da = nullptr;
    QSpinBox* SpinEdit_A = nullptr;
    QTextBrowser* RichEdit_Help = nullptr;
    QPushButton* BitBtn_Importa = nullptr;
    QPushButton* BitBtn_Salva = nullptr;
    QPushButton* BitBtn_Leggi = nullptr;
    QPushButton* BitBtn_Scegli = nullptr;
    QPushButton* BitBtn_Chiudi = nullptr;
    QPushButton* BitBtn_Ricava = nullptr;
    QPushButton* BitBtn_Rileggi = nullptr;
    QPushButton* BitBtn_VisTabella = nullptr;
    QPushButton* BitBtn_HelpAuto = nullptr;
    QLineEdit* Edit_Monitor = nullptr;    // the monitor line: the record being read
    QLabel* Label_Lette = nullptr;        // "Lette N. di righe: " and the count

    // Preview, record count, position grid and visibility, after a change.
    void Aggiorna();
    // Loads the set named in "Nome File Parametri" from the data folder, or
    // from `file` when given; false when missing.
    bool CaricaParametri(const QString& file = QString());
    // The data preview of "Vis. tabella".
    void VisualizzaTabella();
    // "Ricava pos.".
    void RicavaPosizioni();
    // Fills the position grid from the chosen line.
    void LeggiPosizioni();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The pages one by one, the buttons under them, then the commands.
    void costruisci();
    void costruisciParametri();
    QGridLayout* creaNomiFile(QWidget* parametri);
    QVBoxLayout* creaFormatoTesto(QWidget* parametri);
    QGridLayout* creaSegni(QWidget* parametri);
    QGroupBox* creaAvvio(QWidget* parametri);
    void creaAnteprima(QWidget* parametri);
    void costruisciCampi();
    void costruisciDati();
    void costruisciHelp();
    void costruisciBarra(QBoxLayout* principale);
    void collegaComandi();
    void visibilita();
    void nomiCampi();
    void cellaCampi(int riga, int colonna);

    bool m_pannelli;
    std::vector<rCampoImport> m_campi;
    bool m_confermato = false;
    StringGrid* m_griglia = nullptr;
    QString m_didascalia;
    rEsitoImportazione m_esito;
    // "Importa": the run with the monitor line and the results list.
    void importa();
    // "Salva", and "Importa" with a name: the set into its file.
    bool salvaParametri();
    // The parameter files this window read or wrote: written again without
    // a question.
    QStringList m_fileNoti;
    bool m_aggiornando = false;
    QLabel* m_label9 = nullptr;
    QLabel* m_labelBordi = nullptr;
    QLabel* m_labelRecord = nullptr;
    QWidget* m_paginaDati = nullptr;
};

} // namespace bralvo
