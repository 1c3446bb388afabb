// The paste guard of the text boxes (see paste_guard.h).
#include "foundation/ui/paste_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace bralvo {

namespace {

Qt::TextInteractionFlags interazione(const QObject* destinatario)
{
    if (const auto* testo = qobject_cast<const QTextEdit*>(destinatario))
        return testo->textInteractionFlags();
    if (const auto* testo = qobject_cast<const QPlainTextEdit*>(destinatario))
        return testo->textInteractionFlags();
    return Qt::NoTextInteraction;
}

// Whether the paste key `evento` sent to `destinatario` would paste from a
// clipboard with nothing in it into a text box that takes text.
bool incollaDalNulla(const QObject* destinatario, const QKeyEvent& evento)
{
    if (!evento.matches(QKeySequence::Paste) || !(interazione(destinatario) & Qt::TextEditable))
        return false;
    // The mode the text box reads, as it chooses it: Ctrl+Shift+Insert takes
    // the selection where the platform keeps one.
    const QClipboard* appunti = QGuiApplication::clipboard();
    const QClipboard::Mode modo = appunti->supportsSelection()
                                          && evento.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                                          && evento.key() == Qt::Key_Insert
                                      ? QClipboard::Selection
                                      : QClipboard::Clipboard;
    // No data at all the text box itself passes over.
    const QMimeData* dati = appunti->mimeData(modo);
    return dati && dati->formats().isEmpty();
}

class PasteGuard final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !incollaDalNulla(oggetto, *static_cast<QKeyEvent*>(evento)))
            return false;
        evento->accept();
        return true;
    }
};

} // namespace

void InstallaGuardiaIncolla()
{
    static QPointer<PasteGuard> guardia;
    if (!guardia && qApp)
        qApp->installEventFilter(guardia = new PasteGuard(qApp));
}

} // namespace bralvo
