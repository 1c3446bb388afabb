// The question dialog: "Si", "No" and optionally "Tutti" and "Annulla", and
// the same window with one "&Ok" button as a notice. The placement rules are
// plain functions so they can be checked without a window.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

namespace bralvo {

// Left edges of the four buttons of a question and which of the optional two
// are shown; no gap is left on the right of the last visible button.
struct QuestionButtons {
    int si = 11;
    int no = 89;
    int tutti = 167;
    int annulla = 245;
    bool tuttiVisible = true;
    bool annullaVisible = true;
};
QuestionButtons questionButtonLayout(bool tutti, bool annulla);

// Left of the question icon placed right after a one-line text that starts at
// `textLeft` and is `textWidth` wide: 0.4 icon widths of space between them.
int questionIconLeft(int textLeft, int textWidth, int iconWidth);

// Client width of a notice: a text wider on one line than the wrapping label
// widens the window to 390 × line width / label width; otherwise it keeps
// `currentWidth`.
int noticeWidth(int currentWidth, int lineWidth, int labelWidth);

// Left of a child of width `childWidth` centred in `parentWidth` (the half is
// rounded toward zero).
int centredLeft(int parentWidth, int childWidth);

class TFormDomand final : public QDialog {
public:
    static constexpr int kClientWidth = 328;
    static constexpr int kClientHeight = 139;
    static constexpr int kPanelHeight = 41;
    static constexpr int kButtonWidth = 75;
    static constexpr int kButtonHeight = 25;
    static constexpr int kIconSize = 32;

    explicit TFormDomand(QWidget* parent = nullptr);

    // Prepares the window as a question or as a notice; show it with exec().
    void preparaDomanda(const QString& titolo, const QString& testo, bool tutti, bool annulla);
    void preparaAvviso(const QString& titolo, const QString& testo);

    // 1 "Si", 2 "No", 3 "Tutti", 0 "Annulla" or closed.
    int risposta() const { return m_risposta; }

protected:
    // Takes the interface scaling and the colour scheme, and opens centred on
    // the main window, or on the screen when there is none.
    void showEvent(QShowEvent* event) override;

private:
    void impostaTesto(const QString& titolo, const QString& testo);
    void impostaLarghezza(int larghezza);
    void adattaDomanda();
    void ImpostaPulsantiDomanda();
    void focusFirstVisibleButton();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* Panel1n = nullptr;
    QPushButton* Button1_si = nullptr;
    QPushButton* Button2_no = nullptr;
    QPushButton* Button3_tutti = nullptr;
    QPushButton* Button4_annulla = nullptr;
    int m_risposta = 0;
    bool m_scalata = false;
};

// Shows a question modally, centred on the main window (none: on the
// screen), and returns its answer.
int mostraDomanda(const QString& titolo, const QString& testo, bool tutti, bool annulla);
// Shows a notice modally, placed like a question.
void mostraAvviso(const QString& titolo, const QString& testo);

// Moves a top-level window so that its centre is on the centre of `owner`, or
// of the available area of the screen when `owner` is null.
void centreWindowOn(QWidget* window, QWidget* owner);

} // namespace bralvo
