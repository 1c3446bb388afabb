// The two windows beside the run control: the availability summary
// "Disponibilità dei Materiali" (TFormRiepil), created once at program start,
// which shows the summary of availability.h with its header and footer bars
// and the warning; and the choice of the material to optimise
// (TFormAttMat). Both only show data and hand the choice back; the rules are
// in availability.h.
#pragma once

#include "foundation/string_grid.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace bralvo {

class GridView;

// ---- Availability summary ----

class TFormRiepil final : public QDialog {
    Q_OBJECT
public:
    // The program's window while it lives (FormRiepil); the hook that shows
    // it is installed apart (InstallaFinestraDisponibilita).
    explicit TFormRiepil(QWidget* parent = nullptr);
    ~TFormRiepil() override;

    // `MostraDisponibilita`: captions, fitted columns, the calculation for
    // all materials, then the window, modal.
    void Mostra();

    GridView* StringGrid1 = nullptr;
    QLabel* Label_Attenzione = nullptr; // "Attenzione! " + plural stock word + " insufficienti"
    QPushButton* BitBtn1 = nullptr;     // "Chiudi"
    // The sections of the bar over the grid and of the totals bar under it.
    std::vector<QLabel*> Intestazioni;
    std::vector<QLabel*> Piede;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // `IntestazioniRiepilogo`: the sections laid over the columns they name.
    void IntestazioniRiepilogo();

    QWidget* m_testata = nullptr;
    QWidget* m_piede = nullptr;
};

// The availability window of the program, while it exists.
extern TFormRiepil* FormRiepil;

// Installs `MostraDisponibilita`: the program's availability window shows
// the summary, or, while none exists, a window made for that one showing.
// Installed with the program's other links before any window is created, so
// the commands that depend on it are offered from the first showing.
void InstallaFinestraDisponibilita();

// ---- Choice of the material to optimise ----

class TFormAttMat final : public QDialog {
    Q_OBJECT
public:
    // The first item is "all materials", then one per material of the grid.
    explicit TFormAttMat(const StringGrid& griglia, QWidget* parent = nullptr);

    // The chosen item's text; empty for "all materials".
    QString Scelta() const;

    QGroupBox* RadioGroup1 = nullptr;
    std::vector<QRadioButton*> Voci;
    QPushButton* BitBtn1 = nullptr; // "OK"
    QPushButton* BitBtn2 = nullptr; // "Annulla"
};

// `ScegliMaterialeDaOttimizzare`: true when the window was confirmed, with
// `scelta` the chosen item ("MATERIALE -> descrizione") or empty for all
// materials. The caller keeps the text before " -> ".
bool ScegliMaterialeDaOttimizzare(const StringGrid& griglia, QString& scelta);

} // namespace bralvo
