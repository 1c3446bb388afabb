// The plan catalogue window "Elenco Piani di Taglio": thumbnails of every
// plan page by page, its screen and print options, printing, and the click
// that chooses a plan. The layouts and the options file are in
// plan_catalogue.h; this window only draws and forwards.
#pragma once

#include "reports/plan_catalogue.h"

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace bralvo {

class TFormCatMulti final : public QDialog {
    Q_OBJECT
public:
    explicit TFormCatMulti(double diagonale, QWidget* parent = nullptr);

    void VisualizzaPaginaElenco();
    void PaginaSuccessiva();
    void PaginaPrecedente();
    // Prints every plan after the print dialog; true when printed.
    bool StampaElenco();
    // A click at a point of the page picture: true when it chose a plan.
    bool CliccaPagina(QPoint punto);

    rParametriElenco Parametri() const;
    void ImpostaParametri(const rParametriElenco& p);

    // The position of the chosen plan (0 while none).
    int64_t PianoScelto = 0;
    const QImage& Pagina() const { return m_pagina; }
    const std::vector<rCellaElenco>& Celle() const { return m_celle; }

    QTabWidget* PageControl1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button_Carica = nullptr;
    QPushButton* Button_Salva = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QSpinBox* SpinEdit1_St = nullptr;
    QSpinBox* SpinEdit2_St = nullptr;
    std::vector<QCheckBox*> OpzioniV; // Numero .. Colori, Foto
    std::vector<QCheckBox*> OpzioniS;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    int64_t numeroPiani() const;
    int64_t pianoInPosizione(int64_t j) const;

    double m_diagonale;
    int64_t m_offset = 0;
    std::vector<rCellaElenco> m_celle;
    rLayoutElenco m_layout;
    QImage m_pagina;
    bool m_daRidisegnare = false;
};

// Fills the catalogue hook of the main window: the window opens on the
// current result and hands back the plan number of the clicked thumbnail.
void InstallaElencoPiani(std::function<bool(double diagonale, int64_t& piano)>& mostra);

} // namespace bralvo
