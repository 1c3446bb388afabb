// The window "Tipo ottimizzazione": the kind buttons, the coverage, time and
// trials boxes with their bars and buttons, the option boxes, the simple or
// advanced parameters with the coverage level, the production tolerance, the
// named configurations "~02" and the field help. It shows a
// ModelloTipoOttimizzazione (optimisation_type.h), which holds every rule.
#pragma once

#include "optimisation_type.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextEdit;
class QToolButton;

namespace bralvo {

class TFormScOttz final : public QDialog {
public:
    explicit TFormScOttz(ModelloTipoOttimizzazione& modello, QWidget* parent = nullptr);

    // The confirmed algorithm mode, -1 while none was confirmed.
    int64_t modo() const { return m_modo; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* event) override;

private:
    void mostraValori();       // the three boxes from the model
    void mostraCaselle();      // option boxes, parameter mode, level, tolerance
    void posizionaBarre();     // bars from the model, their events ignored
    void aggiornaVisibilita();
    void leggiCaselle();       // option boxes into the model
    void esciCaselleModificate();
    void conferma(int64_t modo);
    void salvaConfigurazione();
    void caricaConfigurazione();
    void mostraHelp(QWidget* controllo);

    ModelloTipoOttimizzazione& m_modello;
    int64_t m_modo = -1;
    int m_ultimoHelp = -1;
    bool m_mostrata = false;

public:
    QLabel* Label1;
    QPushButton* BitBtn1;      // "Standard"
    QPushButton* BitBtn2;      // "Elaborata"
    QPushButton* BitBtn3_Comb; // "Combinata"
    QPushButton* BitBtn5_Auto; // "Automatica"
    QPushButton* BitBtn4;      // "Annulla"
    QRadioButton* RadioButton2_ParOpt; // simple
    QRadioButton* RadioButton1_ParOpt; // advanced
    QGroupBox* RadioGroup1_Cop;
    QRadioButton* RadioCop[3];
    QLabel* Label10;
    QLineEdit* Edit10;
    QSlider* TrackBar2;
    QToolButton* JvXPButton1; // coverage - 1
    QToolButton* JvXPButton2; // coverage + 1
    QLabel* Label_Cop70;
    QLabel* Label_Cop100;
    QLabel* Label11;
    QLineEdit* Edit11;
    QSlider* TrackBar1;
    QToolButton* SpeedButton3; // halve minutes
    QToolButton* SpeedButton4; // double minutes
    QLabel* Label_TempoMin;
    QLabel* Label_TempoMax;
    QLineEdit* Edit12;
    QSlider* TrackBar3;
    QToolButton* SpeedButton1; // halve trials
    QToolButton* SpeedButton2; // double trials
    QLabel* Label_ProveMin;
    QLabel* Label_ProveMax;
    QCheckBox* CheckBox1;  // fixed trial limit
    QCheckBox* CheckBox2;  // random piece order
    QCheckBox* CheckBox5;  // minimise
    QCheckBox* CheckBox6;  // random stock use
    QCheckBox* CheckBox7;  // pause after the run
    QCheckBox* CheckBox11; // equal-plans priority
    QCheckBox* CheckBox20; // needed-stock calculation
    QLabel* Label_Glob_Toll;
    QSpinBox* SpinEdit_Glob_Toll;
    QLabel* Label8;
    QLabel* Label_Prec;
    QToolButton* Button_Salva;
    QToolButton* Button_Carica;
    QTextEdit* RichEdit_Otz;
};

// Shows the window over the model, modally: the confirmed algorithm mode,
// or -1 when cancelled.
int64_t MostraTFormScOttz(ModelloTipoOttimizzazione& modello);
// Makes ScegliTipoOttimizzazione show this window.
void InstallaFinestraTipoOttimizzazione();

} // namespace bralvo
