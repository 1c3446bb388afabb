// The summary window: the summary table of the plans with its parameters and,
// with the production tolerance, the job balance tab. It binds the controls to
// Riepilogo and Commessa (plan_summary.h), which hold every rule.
#pragma once

#include "plan_summary.h"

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

private:
    void mostraGriglie();
    void leggiNumeri();
    QString m_testo;
    bool m_occupato = false;
};

// Sets the summary service to open this window modally.
void InstallaFinestraRiepilogo(std::function<void(const QString&, int64_t)>& servizio);

} // namespace bralvo
