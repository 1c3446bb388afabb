// The look the small windows share: interface scaling, the window colour and
// the gradient panel of the colour scheme.
#include "foundation/ui/window_look.h"

#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <vector>

namespace bralvo {

int ValoreScalato(int valore, int percentuale) { return int(std::lround(double(valore) * percentuale / 100.0)); }

namespace {

QFont fontScalato(QFont font, int percentuale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(ValoreScalato(font.pixelSize(), percentuale));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percentuale / 100.0);
    return font;
}

// Qt's own inner widgets (tab bars, spin-box editors, viewports) are placed
// by the widget that holds them.
bool controlloInterno(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

void scalaMisureFisse(QWidget* w, int p)
{
    if (w->minimumWidth() == w->maximumWidth())
        w->setFixedWidth(ValoreScalato(w->maximumWidth(), p));
    if (w->minimumHeight() == w->maximumHeight())
        w->setFixedHeight(ValoreScalato(w->maximumHeight(), p));
}

} // namespace

void ScalaFinestra(QWidget* finestra)
{
    if (!ScalaAttiva())
        return;
    const int p = int(DirLavoro.PercentualeScala);
    const QList<QWidget*> controlli = finestra->findChildren<QWidget*>();

    // Fonts: the window's, and those of the controls that set a size of
    // their own (the others follow their parent). All are read before any is
    // changed, so none is scaled twice.
    std::vector<std::pair<QWidget*, QFont>> fonts{{finestra, fontScalato(finestra->font(), p)}};
    for (QWidget* w : controlli)
        if (w->testAttribute(Qt::WA_SetFont) && (w->font().resolveMask() & QFont::SizeResolved))
            fonts.emplace_back(w, fontScalato(w->font(), p));
    for (auto& [w, font] : fonts)
        w->setFont(font);

    for (QWidget* w : controlli) {
        if (w->isWindow() || controlloInterno(w))
            continue;
        scalaMisureFisse(w, p);
        const QWidget* genitore = w->parentWidget();
        if (genitore && !genitore->layout()) {
            const QRect g = w->geometry();
            w->setGeometry(ValoreScalato(g.x(), p), ValoreScalato(g.y(), p), ValoreScalato(g.width(), p),
                           ValoreScalato(g.height(), p));
        }
    }
    const QSize scalata(ValoreScalato(finestra->width(), p), ValoreScalato(finestra->height(), p));
    if (finestra->minimumSize() == finestra->maximumSize())
        finestra->setFixedSize(scalata);
    else
        finestra->resize(scalata);
}

SchemaColori SchemaColoriCorrente()
{
    return {QColor(240, 240, 240), QColor(0xF2, 0xF4, 0xF8), QColor(0xC4, 0xCC, 0xD8)};
}

void ApplicaColoreFinestra(QWidget* finestra)
{
    QPalette palette = finestra->palette();
    palette.setColor(QPalette::Window, SchemaColoriCorrente().finestra);
    finestra->setPalette(palette);
    finestra->setAutoFillBackground(true);
}

void PannelloGradiente::paintEvent(QPaintEvent*)
{
    const SchemaColori schema = SchemaColoriCorrente();
    QPainter painter(this);
    QLinearGradient gradiente(0, 0, 0, height());
    gradiente.setColorAt(0, schema.gradienteAlto);
    gradiente.setColorAt(1, schema.gradienteBasso);
    painter.fillRect(rect(), gradiente);
}

} // namespace bralvo
