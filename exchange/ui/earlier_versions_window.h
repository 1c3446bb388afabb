// The take-over window "Importazione dati Bralvo dalle Versioni precedenti":
// the earlier version and its source folder, the destination folder, the
// plans and the other data to take over, the run with its numbered log and
// progress bar, and the help page in " Info ". The copies themselves are
// the logic of earlier_versions.h.
#pragma once

#include "exchange/earlier_versions.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace bralvo {

class TForm_ImpVersPr final : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ImpVersPr(QWidget* parent = nullptr);

    // The version chosen (1 .. 3): its default source folder, the caption
    // of the source group and the plan list.
    void ScegliVersione(int versione);
    // The plans of the source folder, "< Tutti >" first and ticked.
    void RiempiPiani();
    // "Importa" only with both folders and something ticked.
    void AggiornaAbilitazione();
    // "Seleziona ..." of each folder: the folder chooser under its title.
    void SelezionaSorgente();
    void SelezionaDestinazione();
    // What the ticks choose, as the copy run takes it.
    rImportazioneVersione Scelte() const;
    // "Importa": the copies with the log and the progress; the materials
    // table is read again when the run replaced the file it was read from.
    void Importa();
    // The log saved to "App.tmp" of the temporary folder and shown.
    void MostraLog();

    std::array<QRadioButton*, 3> Versione{};
    QGroupBox* GroupBox_Sorgente = nullptr;
    QLineEdit* Edit_Sorgente = nullptr;
    QLineEdit* Edit_Destinazione = nullptr;
    QPushButton* Button_SelSorgente = nullptr;
    QPushButton* Button_SelDestinazione = nullptr;
    QListWidget* CheckListBox_Piani = nullptr;
    QListWidget* CheckListBox_Altri = nullptr;
    QPushButton* Button_Importa = nullptr;
    QPushButton* Button_Esci = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QListWidget* ListBox_Log = nullptr;
    QTextEdit* RichEdit_Info = nullptr;

private:
    // "< Tutti >" ticked unticks the rest of its list.
    void spunta(QListWidget* lista, QListWidgetItem* voce);
    int m_versione = 3;
    bool m_inSpunta = false;
};

// The window, modal: what the main window's `ImportaVersionePrecedente`
// opens.
void FinestraVersioniPrecedenti();

} // namespace bralvo
