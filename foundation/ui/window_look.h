// The look the small windows have in common: interface scaling, the window
// colour and the gradient panel of the colour scheme. Kept apart from any one
// window, so the question dialog, the wait window and the window placement
// all take it from here.
#pragma once

#include <QColor>
#include <QWidget>

namespace bralvo {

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

} // namespace bralvo
