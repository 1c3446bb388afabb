// The export window TFormExpTot and the entry EsportaGriglia that the main
// window, the report printer and the run call: the choices of the grid
// export edited over a working copy of the grid, the file written by the
// same function as the at-once export, the copy to the clipboard, and the
// choices stored after "Esporta" or "Salva".
#pragma once

#include "exchange/grid_export.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QTableWidget;

namespace bralvo {

class TFormExpTot final : public QDialog {
public:
    TFormExpTot(const StringGrid& copia, const rSceltaEsportazione& scelta, const QString& titolo, bool daStampa,
                bool mostraEsporta, QWidget* parent = nullptr);

    // The choices as the controls hold them.
    rSceltaEsportazione Scelta() const;
    // Whether "Esporta" or "Salva" closed the window, and whether the file
    // was written.
    bool Memorizza() const { return m_memorizza; }
    bool Scritto() const { return m_scritto; }

    QListWidget* CheckListBox1 = nullptr;      // "Dati da esportare"
    QGroupBox* GroupBox_Lunghezze = nullptr; // " Lunghezza campi ", fixed width only
    QTableWidget* StringGrid_Lunghezze = nullptr;
    QTableWidget* StringGrid_Ordine = nullptr;
    QRadioButton* RadioButton_Delimitata = nullptr;
    QRadioButton* RadioButton_Fissa = nullptr;
    QGroupBox* GroupBox_Separatore = nullptr;
    QRadioButton* RadioButton_Separatore[3] = {};
    QGroupBox* GroupBox_Delimitatore = nullptr;
    QComboBox* ComboBox_Delimitatore = nullptr;
    QCheckBox* CheckBox_Numero = nullptr;
    QCheckBox* CheckBox_Nomi = nullptr;
    QCheckBox* CheckBox_Punto = nullptr;
    QCheckBox* CheckBox_Automatico = nullptr;
    QCheckBox* CheckBox_Aggiuntivo = nullptr;
    QLineEdit* Edit_Aggiuntivo = nullptr;
    QLineEdit* Edit_NomeFile = nullptr;
    QLineEdit* Edit_Cartella = nullptr;
    QPushButton* Button_SfogliaFile = nullptr;
    QPushButton* Button_SfogliaCartella = nullptr;
    QPushButton* Button_Esporta = nullptr;
    QPushButton* Button_Salva = nullptr;
    QPushButton* Button_Chiudi = nullptr;
    QPushButton* Button_Copy = nullptr;

    // The visibility rules, run on every change of the controls.
    void AggiornaVisibilita();

private:
    std::vector<bool> spunte() const;
    void esporta();
    void copiaInAppunti();
    void sfogliaFile();
    void sfogliaCartella();

    const StringGrid& m_copia;
    rSceltaEsportazione m_iniziale;
    bool m_memorizza = false;
    bool m_scritto = false;
};

// The entry: the source grid, the columns to copy, the last and the first
// row to copy, the title, at once, from the report printer (hides the
// automatic-export option and cancels at once), and whether "Esporta" is
// shown. True when a file was written.
bool EsportaGrigliaFinestra(const StringGrid& griglia, int colonne, int ultimaRiga, int primaRiga,
                            const QString& titolo, bool subito, bool daStampa, bool mostraEsporta);

// Makes the main window's EsportaGriglia this entry.
void InstallaEsportaGriglia();

} // namespace bralvo
