// The wait window: the Qt window the wait routines of wait.h drive.
#include "foundation/ui/wait_window.h"

#include "foundation/settings_startup.h"
#include "foundation/ui/form_domand.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace bralvo {

// ---- The wait window ----

TFormMessaggio::TFormMessaggio()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormMessaggio"));
    // Left showing, it must not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::WaitCursor);
    resize(kClientWidth, kClientHeight);

    LabelTitolo = new QLabel(this);
    LabelTitolo->setObjectName(QStringLiteral("LabelTitolo"));
    QFont grassetto = LabelTitolo->font();
    grassetto.setBold(true);
    // A size of its own makes ScalaFinestra scale this font separately from the window's: 9 points
    // become 11.25 here, and 16.875 at 150 percent.
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.25);
    LabelTitolo->setFont(grassetto);
    QPalette blu = LabelTitolo->palette();
    blu.setColor(QPalette::WindowText, Qt::blue);
    LabelTitolo->setPalette(blu);

    LabelMessaggio = new QLabel(this);
    LabelMessaggio->setObjectName(QStringLiteral("LabelMessaggio"));
    for (QLabel* label : {LabelTitolo, LabelMessaggio}) {
        // Left to itself a label guesses whether its text is markup; file names or messages
        // holding "<" must show as written.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        // Wrapping makes the height depend on the width, which adattaAltezza relies on to find the
        // room the texts need.
        label->setWordWrap(true);
    }
    LabelTitolo->setContentsMargins(8, 12, 8, 4);
    LabelMessaggio->setContentsMargins(8, 4, 8, 8);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, MassimoBarraAttesa);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(kBarHeight);
    // From sky blue to navy.
    ProgressBar1->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #808080; background: white; }"
        "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
        " stop:0 #A6CAF0, stop:1 #000080); }"));

    auto* colonna = new QVBoxLayout(this);
    // A few pixels under the bar: its bottom edge is not the window's.
    colonna->setContentsMargins(0, 0, 0, 6);
    colonna->setSpacing(0);
    colonna->addWidget(LabelTitolo);
    colonna->addWidget(LabelMessaggio, 1);
    colonna->addWidget(ProgressBar1);

    // Last, because it scales only the controls it finds and the size already set, and it moves by
    // hand the children of a parent without a layout; with the layout in place it leaves their
    // positions alone.
    ScalaFinestra(this);
}

// The busy cursor belongs to the application, not to this window, and would outlast it; if it is
// off, this does nothing.
TFormMessaggio::~TFormMessaggio() { cursoreAttesa(false); }

void TFormMessaggio::impostaTesti(const QString& didascalia, const QString& titolo, const QString& messaggio)
{
    setWindowTitle(didascalia);
    LabelTitolo->setText(titolo);
    LabelMessaggio->setText(messaggio);
    adattaAltezza();
}

void TFormMessaggio::impostaMessaggio(const QString& messaggio)
{
    LabelMessaggio->setText(messaggio);
    adattaAltezza();
}

// Grows but never shrinks, so the window does not jump as messages change: from 165 high, a text
// needing 190 makes it 190, and a later one needing 120 leaves it there.
void TFormMessaggio::adattaAltezza()
{
    const int serve = layout()->totalHeightForWidth(width());
    if (serve > height())
        resize(width(), serve);
}

void TFormMessaggio::mostraBarra(bool visibile) { ProgressBar1->setVisible(visibile); }

int TFormMessaggio::posizioneBarra() const { return ProgressBar1->value(); }

void TFormMessaggio::impostaPosizioneBarra(int posizione) { ProgressBar1->setValue(posizione); }

void TFormMessaggio::mostra() { show(); }

void TFormMessaggio::nascondi() { hide(); }

// Paints at once rather than at the next turn of the event loop, which a long operation may not
// reach for a while.
void TFormMessaggio::ridisegna() { repaint(); }

void TFormMessaggio::cursoreAttesa(bool attivo)
{
    // One busy cursor however often it is asked for, so one restore ends it.
    if (attivo == m_cursore)
        return;
    m_cursore = attivo;
    if (attivo)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFormMessaggio::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centreWindowOn(this, nullptr);
}

void TFormMessaggio::closeEvent(QCloseEvent* event) { event->ignore(); }

void InstallaFinestraAttesa()
{
    // Only the way to make the window is handed over; the window itself is built when the wait
    // routines call this, and they receive its ownership.
    ImpostaCreatoreAttesa([] { return std::make_unique<TFormMessaggio>(); });
    // AllEvents includes mouse and keyboard input, so handlers of other windows can run in the
    // middle of a long operation whenever this is called.
    ImpostaElaborazioneEventi([] { QApplication::processEvents(QEventLoop::AllEvents); });
    LiberaAttesaChiusura = LiberaAttesa;
}

} // namespace bralvo
