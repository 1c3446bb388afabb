// The text import window ("Importa dati") and the entry of the import: the
// pages "Parametri" (layout, delimiter, qualifier, options, the two names and
// the start-up settings, with the text preview), "Campi" (the field grid and
// the field-position grid), "Dati" (the data preview and the row range) and
// "Help". The window edits one parameter set (text_import.h) and runs
// nothing itself: the run follows its closing by "Importa".
#pragma once

#include "text_import.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextBrowser;

namespace bralvo {

// `ImportaDatiTesto`: the import into a grid of the main window (the stock
// when its tag is TipoPannelli, else the order), on the parameter set named
// by `nome` (in and out); `automatico` runs the stored set without window
// or question. True only when rows were appended that stay in the table;
// always false for an automatic call.
bool ImportaTesto(StringGrid& griglia, QString& nome, bool automatico);

// Installs the entry as the main window's import hook.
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
    QTabWidget* PageControl1;
    QLineEdit* Edit_File;      // the text file
    QLineEdit* Edit_Parametri; // "Nome File Parametri"
    QButtonGroup* Layout;
    QButtonGroup* Delimitatori;
    QButtonGroup* Qualificatori;
    QGroupBox* RadioGroup_Delim;
    QCheckBox* CheckBox2;  // per-row confirmation
    QCheckBox* CheckBox3;  // skip lines
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;   // lines per record
    QCheckBox* CheckBox4;  // text preview
    QCheckBox* CheckBox5;  // names on the first line
    QCheckBox* CheckBox8;  // load automatically
    QLineEdit* Edit4;      // "Rot" marker
    QCheckBox* CheckBox7;  // only non-zero quantities
    QLineEdit* Edit5;      // size factor
    QCheckBox* CheckBox11; // thousands dots
    QCheckBox* CheckBox12; // numeric filter
    QLineEdit* Edit_Bordi;
    QCheckBox* CheckBox6;       // start-up import
    QCheckBox* CheckBox10;      // search stock after import
    QCheckBox* CheckBox6_Ott;   // optimise after the start-up import
    QCheckBox* CheckBox6_Exit;  // and close
    QCheckBox* CheckBox6_Param; // read "ParamAuto.dat"
    QCheckBox* CheckBox9;       // "Monitorare il risultato"
    QLabel* Label_Pezzi;        // "Pezzi da leggere"
    QGroupBox* GroupBox_Anteprima;
    QPlainTextEdit* Memo1;      // text preview, then the results list
    QTableWidget* StringGrid_Campi;
    QTableWidget* StringGrid_Pos;
    QSpinBox* SpinEdit_Riga;    // "Visualizza la riga"
    QTableWidget* StringGrid_Dati;
    QCheckBox* CheckBox_Righe;  // "Per l'importazione utilizza solo le righe dalla"
    QSpinBox* SpinEdit_Da;
    QSpinBox* SpinEdit_A;
    QTextBrowser* RichEdit_Help;
    QPushButton* BitBtn_Importa;
    QPushButton* BitBtn_Salva;
    QPushButton* BitBtn_Leggi;
    QPushButton* BitBtn_Scegli;
    QPushButton* BitBtn_Chiudi;
    QPushButton* BitBtn_Ricava;
    QPushButton* BitBtn_Rileggi;
    QPushButton* BitBtn_VisTabella;
    QPushButton* BitBtn_HelpAuto;
    QLineEdit* Edit_Monitor;    // the monitor line: the record being read
    QLabel* Label_Lette;        // "Lette N. di righe: " and the count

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
    void costruisci();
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
    bool m_aggiornando = false;
    QLabel* m_label9 = nullptr;
    QLabel* m_labelBordi = nullptr;
    QLabel* m_labelRecord = nullptr;
    QWidget* m_paginaDati = nullptr;
};

} // namespace bralvo
