// The automatic machine export "Esporta i dati per la macchina automatica
// XSMART" (TFormExpXSmart): the merged rows of produced pieces, the folder,
// the speeds line and its speeds, and "Esporta". The rules and files are in
// xsmart_files.h.
#pragma once

#include "exchange/xsmart_files.h"
#include "foundation/string_grid.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace bralvo {

class GridView;

class TFormExpXSmart final : public QDialog {
    Q_OBJECT
public:
    // The rows are copied, trimmed and merged before the window shows them.
    explicit TFormExpXSmart(const StringGrid& risultati, QWidget* parent = nullptr);
    ~TFormExpXSmart() override;

    // "Esporta": every file, the notice, then the window closes.
    void Esporta();

    GridView* StringGrid1 = nullptr;
    QLineEdit* Edit2_Dir = nullptr;
    QCheckBox* CheckBox1 = nullptr;               // "Inserisci prima riga"
    QDoubleSpinBox* JvSpinEdit_Carro = nullptr;   // "Velocità carro:"
    QDoubleSpinBox* JvSpinEdit_Lama = nullptr;    // "Velocità rotazione lama:"
    QPushButton* Button_Esporta = nullptr;
    QPushButton* Button_Chiudi = nullptr;

public slots:
    void done(int r) override;

private:
    rImpostazioniXSmart impostazioni() const;

    StringGrid m_righe;
};

// The service `EsportaCsvXSmart`: at once (`diretto`: no window, no notice, nothing
// stored; the status-bar line is returned) or through the window (an empty
// line: the window's notice has told).
QString EsportazioneCsvXSmart(const StringGrid& risultati, bool diretto);

} // namespace bralvo
