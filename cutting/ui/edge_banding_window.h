// The two small windows in which the user picks the code of a piece: the
// banded sides in rectangular mode ("Bordatura del pezzo") and the 45-degree
// ends in linear mode ("Taglio a 45° del pezzo"). They only show and toggle
// the flags; reading and writing the code is reference_codes.h. Also the
// step that opens the window of the mode on an order row and writes the
// chosen code back into the row's reference.
#pragma once

#include "cutting/reference_codes.h"
#include "foundation/string_grid.h"

#include <QDialog>
#include <QLabel>
#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;

namespace bralvo {

// A label the user can click (the sides of the piece, the ends of the bar).
class EtichettaCliccabile : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> Clic;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// What the two windows share: the "OK" (BitBtn1) and "Annulla" (BitBtn2)
// buttons on the gradient panel at the bottom, scaling, colour and placement.
class FinestraCodicePezzo : public QDialog {
public:
    bool Confermato() const { return m_confermato; }

    QPushButton* BitBtn1 = nullptr; // "OK"
    QPushButton* BitBtn2 = nullptr; // "Annulla"

protected:
    FinestraCodicePezzo(int larghezza, int altezza, const char* nome);
    // A button of the window at a fixed place, its caption translated.
    QPushButton* Bottone(QWidget* genitore, const char* nome, const char* testo, const QRect& posto);
    // Translates the captions, then scales the window when scaling is on.
    void Completa(const QString& titolo);
    void showEvent(QShowEvent* event) override;

private:
    bool m_confermato = false;
};

// ---- Edge banding ----

class TFormScegliBordo final : public FinestraCodicePezzo {
public:
    static constexpr int kClientWidth = 420;
    static constexpr int kClientHeight = 330;

    TFormScegliBordo(const QString& riferimento, const QString& misura1, const QString& misura2,
                     QWidget* parent = nullptr);

    const rLatiBordo& Lati() const { return m_lati; }

    QLabel* Panel_Rif = nullptr;              // the piece, showing its reference
    QLabel* Label_L = nullptr;                // first size, along the top
    QLabel* Label_H = nullptr;                // second size, beside the right side
    QLabel* Label1 = nullptr;
    EtichettaCliccabile* Panel_L1 = nullptr;  // side L, above the piece
    EtichettaCliccabile* Panel_H1 = nullptr;  // side H, right
    EtichettaCliccabile* Panel_L2 = nullptr;  // side l, below
    EtichettaCliccabile* Panel_H2 = nullptr;  // side h, left
    QPushButton* BitBtn3 = nullptr;           // "Tutto Bordato"
    QPushButton* BitBtn4 = nullptr;           // "Senza Bordatura"

private:
    // Shows the flags; Imposta also sets them and recodes the reference shown.
    void Mostra();
    void Imposta(const rLatiBordo& lati);

    rLatiBordo m_lati;
};

// `ScegliBordatura`: the window on the reference and the two size texts; the
// reference recoded with the chosen sides when confirmed with "OK", else
// unchanged. `confermato`, when given, tells which.
QString ScegliBordatura(const QString& riferimento, const QString& misura1, const QString& misura2,
                        bool* confermato = nullptr);

// ---- 45-degree ends ----

class TFormScegliTagl45 final : public FinestraCodicePezzo {
public:
    static constexpr int kClientWidth = 470;
    static constexpr int kClientHeight = 280;

    TFormScegliTagl45(const QString& riferimento, const QString& lunghezza, QWidget* parent = nullptr);

    const rEstremi45& Estremi() const { return m_estremi; }

    QLabel* Label1 = nullptr;
    QLabel* Label_Rif = nullptr;
    QLabel* Label_L = nullptr;                 // the length, over the bar
    QLabel* Image_Br = nullptr;                // the bar
    EtichettaCliccabile* Image_SxTg = nullptr; // left end cut at 45 degrees
    EtichettaCliccabile* Image_SxBr = nullptr; // left end straight
    EtichettaCliccabile* Image_DxTg = nullptr;
    EtichettaCliccabile* Image_DxBr = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* BitBtn_Sx = nullptr;   // "solo a Sinistra"
    QPushButton* BitBtn_DxSx = nullptr; // "a Destra e a Sinistra"
    QPushButton* BitBtn_Dx = nullptr;   // "solo a Destra"
    QPushButton* BitBtn_No = nullptr;   // "Nessuno"

private:
    void Mostra();
    void Imposta(const rEstremi45& estremi);

    rEstremi45 m_estremi;
};

// `ScegliTaglio45`: the window on the reference and the length text; the
// reference recoded with the chosen ends when confirmed, else unchanged.
QString ScegliTaglio45(const QString& riferimento, const QString& lunghezza, bool* confermato = nullptr);

// ---- From the order table ----

// The window of the mode on order row `riga` (1 or more): linear mode the
// 45-degree ends with the first size, rectangular mode the banded sides with
// both sizes. The reference cell takes the text the window returns; true
// when confirmed with "OK" (the caller then refreshes the order totals and
// marks the order modified).
bool CodiceRiferimentoRiga(StringGrid& commessa, int riga);

} // namespace bralvo
