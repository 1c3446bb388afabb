// The windows behind the table commands "Modifica rapida dei dati" (the
// bulk-edit window TFormModCol) and "Ricerca frase" (the one-line input
// window TFormLeggiStr). They show the states grid_edit.h computes and hand
// back what the user set; every rule and check lives there.
#pragma once

#include "foundation/grid_edit.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace bralvo {

class TFormModCol final : public QDialog {
public:
    static constexpr int kClientWidth = 540;
    static constexpr int kClientHeight = 400;

    explicit TFormModCol(const rFinestraModificaColonna& finestra, QWidget* parent = nullptr);

    // What the inputs hold now.
    rValoriModificaColonna valori() const;
    bool confermato() const { return m_confermato; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void carica(const rValoriModificaColonna& v);
    // Shows the inputs of the chosen kind only.
    void aggiornaVisibili();

    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, TipiModifica + 1> RadioTipo{};  // index 0 unused
    QLabel* Label_Da = nullptr;
    QLineEdit* Edit_Da = nullptr;
    QLabel* Label_A = nullptr;
    QLineEdit* Edit_A = nullptr;
    QCheckBox* CheckBox_Qualsiasi = nullptr;
    QComboBox* ComboBox_Operazione = nullptr;
    QLineEdit* Edit_Operando = nullptr;
    QLineEdit* Edit_DaSostituire = nullptr;
    QLabel* Label_Con = nullptr;
    QLineEdit* Edit_Sostituto = nullptr;
    QLineEdit* Edit_Prefisso = nullptr;
    QLineEdit* Edit_Suffisso = nullptr;
    QLabel* Label_Inizio = nullptr;
    QSpinBox* SpinEdit_Inizio = nullptr;
    QLabel* Label_Incremento = nullptr;
    QSpinBox* SpinEdit_Incremento = nullptr;
    QLabel* Label_LunghezzaMin = nullptr;
    QSpinBox* SpinEdit_LunghezzaMin = nullptr;
    QCheckBox* CheckBox_Sostituisci = nullptr;
    QLineEdit* Edit_Separatore = nullptr;
    QCheckBox* CheckBox_Prefisso = nullptr;
    QLineEdit* Edit_Valore = nullptr;
    QGroupBox* RadioGroup_Codice = nullptr;
    std::array<QRadioButton*, 3> RadioCodice{};  // CodiceComePrefisso, ...Suffisso, CodiceSostituisce
    QCheckBox* CheckBox_TutteRighe = nullptr;
    QLabel* Label_DaRiga = nullptr;
    QSpinBox* SpinEdit_DaRiga = nullptr;
    QLabel* Label_ARiga = nullptr;
    QSpinBox* SpinEdit_ARiga = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Annulla = nullptr;
    std::array<bool, TipiModifica + 1> m_offerti{};
    bool m_confermato = false;
    bool m_scalata = false;
};

class TFormLeggiStr final : public QDialog {
public:
    static constexpr int kClientWidth = 420;
    static constexpr int kClientHeight = 150;

    explicit TFormLeggiStr(const rFinestraLeggiStringa& finestra, QWidget* parent = nullptr);

    // The field and the box as they are now.
    rFinestraLeggiStringa valori() const;
    bool confermato() const { return m_confermato; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void conferma();

    rFinestraLeggiStringa m_finestra;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* Button_Incolla = nullptr;
    QToolButton* Button_IncollaVai = nullptr;
    QCheckBox* CheckBox_Nascondi = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Annulla = nullptr;
    bool m_confermato = false;
    bool m_scalata = false;
};

// Installs the two windows as FinestraModificaColonna and FinestraLeggiStringa
// (grid_edit.h); called once at start-up.
void InstallaFinestreGriglia();

} // namespace bralvo
