// The question and notice window. Components keep fixed places in a fixed
// size window; only a notice with a long text widens the window, and the
// question text label and the button panel follow the right edge.
#include "foundation/ui/form_domand.h"

#include "foundation/translation.h"
#include "foundation/ui/window_look.h"
#include "foundation/ui/window_placement.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace bralvo {

namespace {

constexpr int kTextLeft = 16;
constexpr int kTextTop = 24;
constexpr int kTextWidth = 277;
constexpr int kTextHeight = 73;
// Space between the question text and the right edge; kept when the window
// widens because the text label follows the right edge.
constexpr int kTextRightMargin = TFormDomand::kClientWidth - kTextLeft - kTextWidth;
constexpr int kLineTop = 8;
constexpr int kIconLeft = 291;
constexpr int kIconTop = 5;
constexpr int kButtonTop = 8;

} // namespace

QuestionButtons questionButtonLayout(bool tutti, bool annulla)
{
    QuestionButtons b;
    b.tuttiVisible = tutti;
    b.annullaVisible = annulla;
    const int noNextToTutti = b.tutti - 38;
    if (!tutti && !annulla) {
        b.no = b.annulla;
    } else if (!tutti) {
        b.no = noNextToTutti;
    } else if (!annulla) {
        b.no = noNextToTutti;
        b.tutti = b.annulla;
    }
    return b;
}

int questionIconLeft(int textLeft, int textWidth, int iconWidth)
{
    return int(std::lround(textLeft + textWidth + 0.4 * iconWidth));
}

int noticeWidth(int currentWidth, int lineWidth, int labelWidth)
{
    if (labelWidth <= 0 || lineWidth <= labelWidth)
        return currentWidth;
    return int(std::lround(390.0 * lineWidth / labelWidth));
}

int centredLeft(int parentWidth, int childWidth) { return (parentWidth - childWidth) / 2; }

TFormDomand::TFormDomand(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormDomand"));
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(kTextLeft, kTextTop, kTextWidth, kTextHeight);

    // Never shown: holds the text on one line to measure its width.
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->move(kTextLeft, kLineTop);
    Label2->hide();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kIconLeft, kIconTop, kIconSize, kIconSize);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(kIconSize, kIconSize));

    // The panel under the text: the gradient of the colour scheme behind the buttons.
    Panel1n = new PannelloGradiente(this);
    Panel1n->setObjectName(QStringLiteral("Panel1n"));

    const QuestionButtons places;
    const auto makeButton = [this](const char* name, int left, int answer) {
        auto* button = new QPushButton(Panel1n);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, answer] {
            m_risposta = answer;
            accept();
        });
        return button;
    };
    Button1_si = makeButton("Button1_si", places.si, 1);
    Button2_no = makeButton("Button2_no", places.no, 2);
    Button3_tutti = makeButton("Button3_tutti", places.tutti, 3);
    Button4_annulla = makeButton("Button4_annulla", places.annulla, 0);
    // "Annulla" comes first so that, when offered, a stray Enter cancels.
    setTabOrder(Button4_annulla, Button1_si);
    setTabOrder(Button1_si, Button3_tutti);
    setTabOrder(Button3_tutti, Button2_no);

    impostaLarghezza(kClientWidth);
}

void TFormDomand::impostaLarghezza(int larghezza)
{
    setFixedSize(larghezza, kClientHeight);
    Panel1n->setGeometry(0, kClientHeight - kPanelHeight, larghezza, kPanelHeight);
    Label1->resize(larghezza - kTextLeft - kTextRightMargin, kTextHeight);
}

void TFormDomand::adattaDomanda()
{
    // The text wraps left of the icon. A text longer than the lines the window
    // holds (a translation is often longer than the Italian) widens the
    // window, and past the widest question makes it taller, so no word is cut
    // or hidden under the icon.
    constexpr int kSpazioIcona = kClientWidth - kIconLeft;
    constexpr int kStaccoIcona = 6;
    constexpr int kLarghezzaMassima = 560;
    const auto larghezzaTesto = [](int larghezza) { return larghezza - kTextLeft - kSpazioIcona - kStaccoIcona; };
    int larghezza = kClientWidth;
    while (larghezza < kLarghezzaMassima && Label1->heightForWidth(larghezzaTesto(larghezza)) > kTextHeight)
        larghezza += 24;
    const int altezzaTesto = std::max(kTextHeight, Label1->heightForWidth(larghezzaTesto(larghezza)));
    const int altezza = kClientHeight + altezzaTesto - kTextHeight;
    setFixedSize(larghezza, altezza);
    Panel1n->setGeometry(0, altezza - kPanelHeight, larghezza, kPanelHeight);
    Label1->setGeometry(kTextLeft, kTextTop, larghezzaTesto(larghezza), altezzaTesto);
    Image1->move(larghezza - kSpazioIcona, kIconTop);
}

void TFormDomand::impostaTesto(const QString& titolo, const QString& testo)
{
    setWindowTitle(titolo);
    Label1->setText(testo);
    Label2->setText(testo);
    Label2->adjustSize();
}

void TFormDomand::ImpostaPulsantiDomanda()
{
    Button1_si->setText(DFT(QStringLiteral("Si")));
    Button2_no->setText(DFT(QStringLiteral("No")));
    Button3_tutti->setText(DFT(QStringLiteral("Tutti")));
    Button4_annulla->setText(DFT(QStringLiteral("Annulla")));
}

void TFormDomand::focusFirstVisibleButton()
{
    for (QPushButton* button : {Button4_annulla, Button1_si, Button3_tutti, Button2_no}) {
        if (!button->isHidden()) {
            button->setFocus();
            return;
        }
    }
}

void TFormDomand::preparaDomanda(const QString& titolo, const QString& testo, bool tutti, bool annulla)
{
    impostaTesto(titolo, testo);
    const QuestionButtons places = questionButtonLayout(tutti, annulla);
    Button1_si->move(places.si, kButtonTop);
    Button2_no->move(places.no, kButtonTop);
    Button3_tutti->move(places.tutti, kButtonTop);
    Button4_annulla->move(places.annulla, kButtonTop);
    Button3_tutti->setVisible(tutti);
    Button4_annulla->setVisible(annulla);
    adattaDomanda();
    if (Label2->width() < Label1->width())
        Image1->move(questionIconLeft(Label2->x(), Label2->width(), Image1->width()), Image1->y());
    m_risposta = 0;
    ImpostaPulsantiDomanda();
    focusFirstVisibleButton();
}

void TFormDomand::preparaAvviso(const QString& titolo, const QString& testo)
{
    impostaTesto(titolo, testo);
    impostaLarghezza(noticeWidth(width(), Label2->width(), Label1->width()));
    ImpostaPulsantiDomanda();
    Button1_si->setText(QStringLiteral("&Ok"));
    Button2_no->hide();
    Button3_tutti->hide();
    Button4_annulla->hide();
    Image1->hide();
    Button1_si->move(centredLeft(Panel1n->width(), Button1_si->width()), kButtonTop);
    m_risposta = 0;
    focusFirstVisibleButton();
}

void centreWindowOn(QWidget* window, QWidget* owner)
{
    QRect area;
    if (owner) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    // move() places the frame, so the frame is what gets centred.
    const QRect frame = window->frameGeometry();
    window->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void TFormDomand::showEvent(QShowEvent* event)
{
    // Scaled once: the places and sizes set by preparaDomanda and
    // preparaAvviso are those of the unscaled window.
    if (!m_scalata) {
        m_scalata = true;
        ScalaFinestra(this);
    }
    ApplicaColoreFinestra(this);
    QDialog::showEvent(event);
    // The frame is known only now.
    QWidget* principale = FinestraPrincipale();
    centreWindowOn(this, principale && principale != this && principale->isVisible() ? principale : nullptr);
}

int mostraDomanda(const QString& titolo, const QString& testo, bool tutti, bool annulla)
{
    TFormDomand form;
    form.preparaDomanda(titolo, testo, tutti, annulla);
    form.exec();
    return form.risposta();
}

void mostraAvviso(const QString& titolo, const QString& testo)
{
    TFormDomand form;
    form.preparaAvviso(titolo, testo);
    form.exec();
}

} // namespace bralvo
