// The paste guard of the text boxes (see paste_guard.h).
#include "foundation/ui/paste_guard.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <memory>

namespace bralvo {

namespace {

// The boxes' own insertion of pasted data, protected in Qt, reached as
// their paste reaches it.
struct TestoRicco : QTextEdit {
    using QTextEdit::insertFromMimeData;
};
struct TestoSemplice : QPlainTextEdit {
    using QPlainTextEdit::insertFromMimeData;
};

Qt::TextInteractionFlags interazione(const QObject* scatola)
{
    if (const auto* testo = qobject_cast<const QTextEdit*>(scatola))
        return testo->textInteractionFlags();
    if (const auto* testo = qobject_cast<const QPlainTextEdit*>(scatola))
        return testo->textInteractionFlags();
    return Qt::NoTextInteraction;
}

// Whether `oggetto` is a text box that takes text.
bool prendeTesto(const QObject* oggetto) { return interazione(oggetto) & Qt::TextEditable; }

// The text box that takes text whose area `oggetto` is (the mouse's events
// and the drops reach the area, the keys the box itself); null for any
// other.
QAbstractScrollArea* scatolaDellArea(QObject* oggetto)
{
    auto* area = qobject_cast<QWidget*>(oggetto);
    auto* scatola = area ? qobject_cast<QAbstractScrollArea*>(area->parentWidget()) : nullptr;
    if (!scatola || scatola->viewport() != area || !prendeTesto(scatola))
        return nullptr;
    return scatola;
}

// What the data hold in the formats a text box reads, each read once: X
// asks the owner again at every look, and the owner may be gone by the
// next. Rich text only as the box takes it; Markdown only when it comes
// first, as the box takes it.
std::unique_ptr<QMimeData> copiaDelTesto(const QMimeData* dati)
{
    auto copia = std::make_unique<QMimeData>();
    const QStringList formati = dati ? dati->formats() : QStringList();
    if (formati.isEmpty())
        return copia;
    const auto copiaFormato = [&](const QString& formato) {
        if (!formati.contains(formato))
            return;
        const QByteArray byte = dati->data(formato);
        if (!byte.isNull())
            copia->setData(formato, byte);
    };
    if (formati.first() == QLatin1String("text/markdown"))
        copiaFormato(formati.first());
    copiaFormato(QStringLiteral("application/x-qrichtext"));
    if (formati.contains(QLatin1String("text/html"))) {
        const QString html = dati->html();
        if (!html.isNull())
            copia->setHtml(html);
    }
    // The plain text, or the addresses as text, as the box reads them.
    const QString semplice = dati->text();
    if (!semplice.isNull())
        copia->setText(semplice);
    return copia;
}

// The mode the paste key `evento` reads, as the text box chooses it:
// Ctrl+Shift+Insert takes the selection where the platform keeps one.
QClipboard::Mode modoDelTasto(const QKeyEvent& evento)
{
    return QGuiApplication::clipboard()->supportsSelection()
                   && evento.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && evento.key() == Qt::Key_Insert
               ? QClipboard::Selection
               : QClipboard::Clipboard;
}

class PasteGuard final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::KeyPress:
            return tasto(oggetto, *static_cast<QKeyEvent*>(evento));
        case QEvent::MouseButtonRelease:
            return clicCentrale(oggetto, *static_cast<QMouseEvent*>(evento));
        case QEvent::Drop:
            return rilascio(oggetto, *static_cast<QDropEvent*>(evento));
        case QEvent::Show:
            menuContestuale(oggetto);
            return false;
        default:
            return false;
        }
    }

private:
    static bool tasto(QObject* oggetto, QKeyEvent& evento)
    {
        auto* scatola = qobject_cast<QWidget*>(oggetto);
        if (!evento.matches(QKeySequence::Paste) || !prendeTesto(scatola))
            return false;
        IncollaNelTesto(*scatola, modoDelTasto(evento));
        evento.accept();
        return true;
    }

    // The middle click pastes the selection where it was released.
    static bool clicCentrale(QObject* oggetto, QMouseEvent& evento)
    {
        QAbstractScrollArea* scatola = scatolaDellArea(oggetto);
        if (evento.button() != Qt::MiddleButton || !scatola || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        const QPoint dove = evento.position().toPoint();
        if (auto* ricco = qobject_cast<QTextEdit*>(scatola))
            ricco->setTextCursor(ricco->cursorForPosition(dove));
        else if (auto* semplice = qobject_cast<QPlainTextEdit*>(scatola))
            semplice->setTextCursor(semplice->cursorForPosition(dove));
        IncollaNelTesto(*scatola, QClipboard::Selection);
        evento.accept();
        return true;
    }

    // A drop carries its formats for its whole length: one with none is
    // refused here, the others left to the box.
    static bool rilascio(QObject* oggetto, QDropEvent& evento)
    {
        if (!scatolaDellArea(oggetto) || (evento.mimeData() && !evento.mimeData()->formats().isEmpty()))
            return false;
        evento.ignore();
        return true;
    }

    // The standard context menu of a text box: its "Paste" pastes through
    // the guard, with what the clipboard holds when it is clicked.
    static void menuContestuale(QObject* oggetto)
    {
        auto* menu = qobject_cast<QMenu*>(oggetto);
        QWidget* sopra = menu ? menu->parentWidget() : nullptr;
        QWidget* scatola = prendeTesto(sopra) ? sopra : scatolaDellArea(sopra);
        if (!scatola)
            return;
        QObject* controllo = nullptr;
        for (QObject* figlio : scatola->children())
            if (figlio->inherits("QWidgetTextControl"))
                controllo = figlio;
        auto* incolla = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        if (!controllo || !incolla || !QObject::disconnect(incolla, nullptr, controllo, nullptr))
            return;
        QObject::connect(incolla, &QAction::triggered, scatola, [scatola] { IncollaNelTesto(*scatola); });
    }
};

} // namespace

bool IncollaNelTesto(QWidget& scatola, QClipboard::Mode modo)
{
    if (!prendeTesto(&scatola))
        return false;
    const std::unique_ptr<QMimeData> copia = copiaDelTesto(QGuiApplication::clipboard()->mimeData(modo));
    if (copia->formats().isEmpty())
        return false;
    if (auto* ricco = qobject_cast<QTextEdit*>(&scatola))
        (ricco->*&TestoRicco::insertFromMimeData)(copia.get());
    else
        (static_cast<QPlainTextEdit&>(scatola).*&TestoSemplice::insertFromMimeData)(copia.get());
    return true;
}

void InstallaGuardiaIncolla()
{
    static QPointer<PasteGuard> guardia;
    if (!guardia && qApp)
        qApp->installEventFilter(guardia = new PasteGuard(qApp));
}

} // namespace bralvo
