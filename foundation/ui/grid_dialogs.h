// The windows behind the table commands "Modifica rapida dei dati" (the
// bulk-edit window TFormModCol) and "Ricerca frase" (the one-line input
// window TFormLeggiStr). They show the states grid_edit.h computes and hand
// back what the user set; every rule and check lives there.
#pragma once

#include "grid_edit.h"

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

    QGroupBox* GroupBox1;
    std::array<QRadioButton*, TipiModifica + 1> RadioTipo{};  // index 0 unused
    QLabel* Label_Da;
    QLineEdit* Edit_Da;
    QLabel* Label_A;
    QLineEdit* Edit_A;
    QCheckBox* CheckBox_Qualsiasi;
    QComboBox* ComboBox_Operazione;
    QLineEdit* Edit_Operando;
    QLineEdit* Edit_DaSostituire;
    QLabel* Label_Con;
    QLineEdit* Edit_Sostituto;
    QLineEdit* Edit_Prefisso;
    QLineEdit* Edit_Suffisso;
    QLabel* Label_Inizio;
    QSpinBox* SpinEdit_Inizio;
    QLabel* Label_Incremento;
    QSpinBox* SpinEdit_Incremento;
    QLabel* Label_LunghezzaMin;
    QSpinBox* SpinEdit_LunghezzaMin;
    QCheckBox* CheckBox_Sostituisci;
    QLineEdit* Edit_Separatore;
    QCheckBox* CheckBox_Prefisso;
    QLineEdit* Edit_Valore;
    QGroupBox* RadioGroup_Codice;
    std::array<QRadioButton*, 3> RadioCodice{};  // CodiceComePrefisso, ...Suffisso, CodiceSostituisce
    QCheckBox* CheckBox_TutteRighe;
    QLabel* Label_DaRiga;
    QSpinBox* SpinEdit_DaRiga;
    QLabel* Label_ARiga;
    QSpinBox* SpinEdit_ARiga;
    QPushButton* Button_OK;
    QPushButton* Button_Annulla;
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
    QLabel* Label1;
    QLineEdit* Edit1;
    QToolButton* Button_Incolla;
    QToolButton* Button_IncollaVai;
    QCheckBox* CheckBox_Nascondi;
    QPushButton* Button_OK;
    QPushButton* Button_Annulla;
    bool m_confermato = false;
    bool m_scalata = false;
};

// Installs the two windows as FinestraModificaColonna and FinestraLeggiStringa
// (grid_edit.h); called once at start-up.
void InstallaFinestreGriglia();

} // namespace bralvo
