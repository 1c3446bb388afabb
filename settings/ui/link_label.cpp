// The link label (see link_label.h).
#include "settings/ui/link_label.h"

#include <QLabel>

namespace bralvo {

// Builds a label whose escaped text is wrapped in a dummy rich-text link, so that a click runs the
// caller's action; the parent owns label and connection.
QLabel* EtichettaCollegamento(const QString& testo, QWidget* genitore, const std::function<void()>& azione)
{
    auto* l = new QLabel(genitore);
    l->setTextFormat(Qt::RichText);
    l->setText(QStringLiteral("<a href=\"#\">") + testo.toHtmlEscaped() + QStringLiteral("</a>"));
    l->setOpenExternalLinks(false);
    QObject::connect(l, &QLabel::linkActivated, genitore, [azione](const QString&) { azione(); });
    return l;
}

} // namespace bralvo
