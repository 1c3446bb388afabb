// The wait window: the one modeless window long operations show while they
// work (title, message, optional progress bar). Its rules live in wait.h; this
// is the Qt window those rules drive. The unit also holds the look the small
// shared windows have in common: interface scaling, the window colour and the
// gradient panel of the colour scheme.
#pragma once

#include "wait.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace bralvo {

// ---- Look shared by the small windows ----

// A size or position at the interface scaling percentage, rounded.
int ValoreScalato(int valore, int percentuale);
// With interface scaling on (ScalaAttiva), scales the window: its size, the
// places and fixed sizes of its controls and the fonts; otherwise nothing.
void ScalaFinestra(QWidget* finestra);

// The colours of the user's colour scheme: the window colour and the two
// colours of the background gradient. No scheme is stored yet, so these are
// the program's defaults.
struct SchemaColori {
    QColor finestra;
    QColor gradienteAlto;
    QColor gradienteBasso;
};
SchemaColori SchemaColoriCorrente();
// Gives the window the window colour of the colour scheme.
void ApplicaColoreFinestra(QWidget* finestra);

// A panel painted with the vertical gradient of the colour scheme.
class PannelloGradiente : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// ---- The wait window ----

class TFormMessaggio final : public QWidget, public FinestraAttesa {
public:
    static constexpr int kClientWidth = 524;
    static constexpr int kClientHeight = 165;
    static constexpr int kBarHeight = 22;

    TFormMessaggio();
    ~TFormMessaggio() override;

    void impostaTesti(const QString& didascalia, const QString& titolo, const QString& messaggio) override;
    void impostaMessaggio(const QString& messaggio) override;
    void mostraBarra(bool visibile) override;
    int posizioneBarra() const override;
    void impostaPosizioneBarra(int posizione) override;
    void mostra() override;
    void nascondi() override;
    void ridisegna() override;
    void cursoreAttesa(bool attivo) override;

protected:
    // Centred on the screen once its frame is known.
    void showEvent(QShowEvent* event) override;
    // Only the program hides it: a close from the window system is refused.
    void closeEvent(QCloseEvent* event) override;

private:
    // Taller when the texts need it, so the bar stays whole under them.
    void adattaAltezza();

    QLabel* LabelTitolo = nullptr;
    QLabel* LabelMessaggio = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    bool m_cursore = false;
};

// Makes the wait routines of wait.h use TFormMessaggio and the Qt event loop,
// and lets the settings shut-down free the window.
void InstallaFinestraAttesa();

} // namespace bralvo
