// The window "Tipo ottimizzazione": the kind buttons, the coverage, time and
// trials boxes with their bars and buttons, the option boxes, the simple or
// advanced parameters with the coverage level, the production tolerance, the
// named configurations "~02" and the field help. It shows a
// ModelloTipoOttimizzazione (optimisation_type.h), which holds every rule.
#pragma once

#include "cutting/optimisation_type.h"

#include <QDialog>

class QBoxLayout;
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

struct rParoleArticolo;

class TFormScOttz final : public QDialog {
public:
    explicit TFormScOttz(ModelloTipoOttimizzazione& modello, QWidget* parent = nullptr);

    // The confirmed algorithm mode, -1 while none was confirmed.
    int64_t modo() const { return m_modo; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window group by group, then the hints and the commands.
    void creaModo(QBoxLayout* principale);
    void creaValoriAvanzati(QBoxLayout* principale, const rParoleArticolo& parole);
    void creaOpzioni(QBoxLayout* principale, const rParoleArticolo& parole);
    void creaPulsanti(QBoxLayout* principale);
    void impostaSuggerimenti();
    void collegaComandi();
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
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;      // "Standard"
    QPushButton* BitBtn2 = nullptr;      // "Elaborata"
    QPushButton* BitBtn3_Comb = nullptr; // "Combinata"
    QPushButton* BitBtn5_Auto = nullptr; // "Automatica"
    QPushButton* BitBtn4 = nullptr;      // "Annulla"
    QRadioButton* RadioButton2_ParOpt = nullptr; // simple
    QRadioButton* RadioButton1_ParOpt = nullptr; // advanced
    QGroupBox* RadioGroup1_Cop = nullptr;
    QRadioButton* RadioCop[3]{};
    QLabel* Label10 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QToolButton* JvXPButton1 = nullptr; // coverage - 1
    QToolButton* JvXPButton2 = nullptr; // coverage + 1
    QLabel* Label_Cop70 = nullptr;
    QLabel* Label_Cop100 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QToolButton* SpeedButton3 = nullptr; // halve minutes
    QToolButton* SpeedButton4 = nullptr; // double minutes
    QLabel* Label_TempoMin = nullptr;
    QLabel* Label_TempoMax = nullptr;
    QLineEdit* Edit12 = nullptr;
    QSlider* TrackBar3 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // halve trials
    QToolButton* SpeedButton2 = nullptr; // double trials
    QLabel* Label_ProveMin = nullptr;
    QLabel* Label_ProveMax = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // fixed trial limit
    QCheckBox* CheckBox2 = nullptr;  // random piece order
    QCheckBox* CheckBox5 = nullptr;  // minimise
    QCheckBox* CheckBox6 = nullptr;  // random stock use
    QCheckBox* CheckBox7 = nullptr;  // pause after the run
    QCheckBox* CheckBox11 = nullptr; // equal-plans priority
    QCheckBox* CheckBox20 = nullptr; // needed-stock calculation
    QLabel* Label_Glob_Toll = nullptr;
    QSpinBox* SpinEdit_Glob_Toll = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label_Prec = nullptr;
    QToolButton* Button_Salva = nullptr;
    QToolButton* Button_Carica = nullptr;
    QTextEdit* RichEdit_Otz = nullptr;
};

// Shows the window over the model, modally: the confirmed algorithm mode,
// or -1 when cancelled.
int64_t MostraTFormScOttz(ModelloTipoOttimizzazione& modello);
// Makes ScegliTipoOttimizzazione show this window.
void InstallaFinestraTipoOttimizzazione();

} // namespace bralvo
