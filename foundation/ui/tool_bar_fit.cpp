// Captions of a tool bar made smaller until every button fits its width.
#include "foundation/ui/tool_bar_fit.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QToolBar>

namespace bralvo {

namespace {

class AdattatoreBarra final : public QObject {
public:
    explicit AdattatoreBarra(QToolBar* barra)
        : QObject(barra)
        , m_barra(barra)
    {
    }

    // The largest size, from the window's own font down, at which the bar
    // needs no more than its width. At the window's size the bar takes the
    // window's font (nothing of its own, so interface scaling, which scales
    // the fonts set on controls, finds nothing to scale twice).
    void adatta()
    {
        if (m_attivo || !m_barra->parentWidget() || firma() == m_firma)
            return;
        m_attivo = true;
        const QFont normale = m_barra->parentWidget()->font();
        const double punti = normale.pointSizeF();
        const double minimo = punti * RiduzioneMassimaBarra;
        const auto prova = [this, &normale](double p) {
            if (p >= normale.pointSizeF()) {
                m_barra->setFont(QFont());
            } else {
                QFont f = normale;
                f.setPointSizeF(p);
                m_barra->setFont(f);
            }
            m_barra->layout()->invalidate();
            return m_barra->layout()->sizeHint().width() <= m_barra->width();
        };
        if (punti > 0)
            for (double p = punti; !prova(p) && p - PassoCaratteriBarra >= minimo;)
                p -= PassoCaratteriBarra;
        m_firma = firma();
        m_attivo = false;
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == m_barra && !m_attivo
            && (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest
                || evento->type() == QEvent::ActionChanged || evento->type() == QEvent::ActionAdded))
            adatta();
        return false;
    }

private:
    // What the fit depends on: the bar's width, the window's font and what
    // each shown button holds. Trying the sizes changes the buttons, and the
    // bar asks for a new layout after each fit; with nothing else changed
    // the fit is not tried again.
    QString firma() const
    {
        QString f = QString::number(m_barra->width()) + u'|' + m_barra->parentWidget()->font().toString();
        for (QAction* a : m_barra->actions())
            if (a->isVisible()) {
                const QWidget* w = m_barra->widgetForAction(a);
                f += u'|' + a->text() + u'|' + QString::number(w ? w->sizeHint().width() : -1);
            }
        return f;
    }

    QToolBar* m_barra;
    QString m_firma;
    bool m_attivo = false;
};

} // namespace

void AdattaBarraStrumenti(QToolBar* barra)
{
    auto* adattatore = new AdattatoreBarra(barra);
    barra->installEventFilter(adattatore);
    adattatore->adatta();
}

} // namespace bralvo
