// The wait window: the one modeless window long operations show while they
// work (title, message, optional progress bar). Its rules live in wait.h; this
// is the Qt window those rules drive. The look it shares with the other small
// windows lives in window_look.h, included here for them.
#pragma once

#include "foundation/ui/window_look.h"
#include "foundation/wait.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace bralvo {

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
