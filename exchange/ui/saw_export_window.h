// The cut-off saw export "Esporta dati per CURSAL" (TFormExpCursal): the
// saw's settings, the order name, the programs and summary grids of the
// current result, the export and the production monitor. The window only
// shows and hands over; the grouping, the files and the monitor's reading
// are in saw_programs.h and saw_monitor.h.
#pragma once

#include "exchange/saw_monitor.h"
#include "exchange/saw_programs.h"
#include "foundation/string_grid.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace bralvo {

class GridView;

// Makes the clock that paces the monitor; tests install a clock they step by
// hand. Empty: a timer of the window system.
extern std::function<std::unique_ptr<OrologioMonitor>()> CreaOrologioMonitor;

class TFormExpCursal final : public QDialog {
    Q_OBJECT
public:
    // The order name handed in is kept to safe characters (the default name
    // when nothing is left).
    explicit TFormExpCursal(const QString& nomeOrdine, QWidget* parent = nullptr);
    ~TFormExpCursal() override;

    // "Crea": the default order name.
    void Crea();
    // "Esporta": the files, the notice, then the monitor or the close.
    void Esporta();
    // One reading of the monitor (what the clock calls).
    void PassoMonitor();
    // "Stop Monitor".
    void FermaMonitor();
    bool MonitorAttivo() const { return m_monitorAttivo; }

    QTabWidget* PageControl1 = nullptr;
    GridView* StringGrid_Prog = nullptr; // "Ordine ... UDF"
    GridView* StringGrid_Riep = nullptr; // "Riepilogo"
    GridView* StringGrid_Mon = nullptr;  // "Monitor"
    QGroupBox* GroupBox_Mon = nullptr;   // " Monitoraggio Lavorazioni "
    QLineEdit* Edit2_Dir = nullptr;
    QLineEdit* Edit_Ordine = nullptr;    // "Nome Ordine"
    QRadioButton* RadioPiccoli = nullptr;
    QRadioButton* RadioGrandi = nullptr;
    QSpinBox* JvSpinEdit1 = nullptr;
    QSpinBox* JvSpinEdit2e = nullptr;
    QSpinBox* JvSpinEdit3e = nullptr;
    QCheckBox* CheckBox_AttMon = nullptr;
    QPushButton* Button_Crea = nullptr;
    QPushButton* Button_Esporta = nullptr;
    QPushButton* Button_Stop = nullptr;
    QPushButton* Button_Chiudi = nullptr;

public slots:
    void done(int r) override;

private:
    rImpostazioniCursal impostazioni() const;
    void riempiProgrammi();

    StringGrid m_programmi;
    StringGrid m_riepilogo;
    StringGrid m_monitor;
    std::vector<rGruppoPiani> m_gruppi;
    MonitorCursal m_lavorazioni;
    std::unique_ptr<OrologioMonitor> m_orologio;
    bool m_monitorAttivo = false;
    bool m_stop = false;
};

// The service `EsportaUdfCursal`: the window on the current result, modal; the settings
// are stored back when it closes.
void EsportazioneUdfCursal(const QString& nomeOrdine);

} // namespace bralvo
