// The summary window: the summary table of the plans with its parameters and,
// with the production tolerance, the job balance tab. It binds the controls to
// Riepilogo and Commessa (plan_summary.h), which hold every rule.
#pragma once

#include "reports/plan_summary.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace bralvo {

class TFormStRiep : public QDialog {
    Q_OBJECT
public:
    TFormStRiep(const QString& testoRiepilogo, int64_t filtroMateriale, QWidget* parent = nullptr);

    // Build with or without messages (the messages go to the message box).
    void CreaRiepilogo(bool messaggi);
    void RicalcolaCommessa(bool soloSeCambiato);

    Riepilogo Dati;
    Commessa Lavoro;

    QTabWidget* Schede = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2_Ord = nullptr;
    QPushButton* Button_Raggruppa = nullptr;
    QPushButton* Button_Separa = nullptr;
    QPushButton* Button_Rivisualizza = nullptr;
    QPushButton* Button_Stampa = nullptr;
    QPushButton* Button_Chiudi = nullptr;
    QPushButton* Button_Rical = nullptr;
    QPushButton* Button_St2 = nullptr;
    QSpinBox* SpinEdit_MinPdT = nullptr;
    QLineEdit* Edit_AggPdT = nullptr;
    QLineEdit* NumberBox_AggPdT = nullptr;
    QSpinBox* Multiplo = nullptr;
    QCheckBox* CheckBox5_Rggr = nullptr;
    QCheckBox* CheckBox_Auto = nullptr;
    QLabel* Label_Time = nullptr;
    QLabel* Label_Multiplo = nullptr;
    // Parameters: the thirteen values of the mode.
    QCheckBox* CheckBox1_Pz = nullptr;
    QCheckBox* CheckBox2_Sc = nullptr;
    QCheckBox* CheckBox3_Rs = nullptr;
    QCheckBox* CheckBox4_Ord = nullptr;
    QCheckBox* CheckBox6_VsDscr = nullptr;
    QCheckBox* CheckBox7_OrdPz = nullptr;
    QCheckBox* CheckBox_OrdDiff = nullptr;
    QCheckBox* CheckBox_OrdNum = nullptr;
    QWidget* RadioGroup_Pan = nullptr;
    QWidget* RadioGroup_Pez = nullptr;
    QWidget* RadioGroup_Sep = nullptr;
    // Row commands of the summary.
    QPushButton* Button_EliminaEsclusi = nullptr;
    QPushButton* Button_Su = nullptr;
    QPushButton* Button_Giu = nullptr;
    QPushButton* Button_Crescente = nullptr;
    QPushButton* Button_Decrescente = nullptr;
    QPushButton* Button_Cerca = nullptr;
    QPushButton* Button_Continua = nullptr;
    QPushButton* Button_Colonne = nullptr;

private:
    // The pages one by one, then the commands.
    void costruisciPiano();
    void costruisciParametri();
    void costruisciMisure();
    int costruisciCommessa();
    void collegaComandi(int schedaCommessa);
    void mostraGriglie();
    void visibilitaOrdini();
    void cerca(bool nuova, bool commessa);
    void ordina(bool crescente, bool commessa);
    void sposta(bool su);
    QString nomeLarghezze() const;
    void leggiNumeri();
    QString m_testo;
    bool m_occupato = false;
    bool m_cercato = false;
    bool m_ricercaCommessa = false; // the last search ran in the job table
};

// Sets the summary service to open this window modally.
void InstallaFinestraRiepilogo(std::function<void(const QString&, int64_t)>& servizio);

} // namespace bralvo
