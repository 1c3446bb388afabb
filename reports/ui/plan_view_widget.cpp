// The scroll box of a rendered plan (see plan_view_widget.h).
#include "reports/ui/plan_view_widget.h"

#include "reports/page_pictures.h"
#include "reports/plan_primitives.h"
#include "reports/plan_renderer.h"

#include "cutting/plan_queries.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace bralvo {

// ---- ImmaginePiano ----

ImmaginePiano::ImmaginePiano(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImmaginePiano::ImpostaImmagine(const QImage& immagine)
{
    m_pagine.clear();
    m_immagine = immagine;
    // A picture made for a scaled screen has more pixels than it covers.
    resize(immagine.isNull() ? QSize(0, 0) : immagine.deviceIndependentSize().toSize());
    update();
}

void ImmaginePiano::ImpostaPagine(const std::vector<QImage>& pagine)
{
    m_immagine = QImage();
    m_pagine = pagine;
    int larghezza = 0, altezza = 0;
    for (const QImage& p : pagine) {
        larghezza = std::max(larghezza, p.width());
        altezza += p.height();
    }
    resize(larghezza, altezza);
    update();
}

QImage ImmaginePiano::ImmagineIntera() const
{
    return m_pagine.empty() ? m_immagine : ComponiPagine(m_pagine);
}

void ImmaginePiano::paintEvent(QPaintEvent* evento)
{
    QPainter p(this);
    const QRect zona = evento->rect();
    if (!m_pagine.empty()) {
        // Only the pages on screen, each its own picture.
        p.fillRect(zona, palette().window());
        int y = 0;
        for (const QImage& pagina : m_pagine) {
            const QRect dove(0, y, pagina.width(), pagina.height());
            if (dove.intersects(zona))
                p.drawImage(dove.intersected(zona).topLeft(), pagina, dove.intersected(zona).translated(0, -y));
            y += pagina.height();
        }
        return;
    }
    if (m_immagine.isNull()) {
        p.fillRect(zona, palette().window());
        return;
    }
    // Only the part on screen: a zoomed plan may be far larger than the view.
    // The picture's pixels are the screen's, one to one.
    const double r = m_immagine.devicePixelRatio();
    p.drawImage(QRectF(zona), m_immagine,
                QRectF(zona.x() * r, zona.y() * r, zona.width() * r, zona.height() * r));
}

void ImmaginePiano::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit cliccata();
    QWidget::mouseReleaseEvent(evento);
}

void ImmaginePiano::mouseMoveEvent(QMouseEvent* evento)
{
    emit puntatore(evento->position().toPoint());
    QWidget::mouseMoveEvent(evento);
}

// ---- PlanViewWidget ----

PlanViewWidget::PlanViewWidget(const QString& nomeImmagine, QWidget* parent)
    : QScrollArea(parent)
    , m_contenuto(new QWidget)
    , m_immagine(new ImmaginePiano(m_contenuto))
{
    m_immagine->setObjectName(nomeImmagine);
    setWidgetResizable(false);
    setWidget(m_contenuto);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    posiziona();
}

QSize PlanViewWidget::AreaDisegno(double zoom) const
{
    const QSize box = maximumViewportSize();
    return QSize(int(Vicino(double(box.width() - 6) * zoom)), int(Vicino(double(box.height() - 6) * zoom)));
}

bool PlanViewWidget::DisegnaPiano(const QString& didascalia, int64_t piano, const OpzioniDisegno& opzioni)
{
    Nodo record = NessunNodo;
    if (!CercaPanDisp(piano, record))
        return false;
    const QSize area = AreaDisegno(ZoomDisegno);
    // The renderer leaves the plan bitmap as it was for such an area: it may
    // hold another window's picture, so nothing new is shown.
    if (area.width() < 30 || area.height() < 10)
        return false;
    // The plan is drawn in the screen's own pixels, as at 100 %: on a scaled
    // screen a picture of the view's units came out small for its texts
    // (names shrank past reading) and, stretched, blurred its hatching into
    // a cross-hatch.
    const double pixel = devicePixelRatioF();
    const qint64 prima = BitmapPiano.cacheKey();
    StampaPianoTaglio(didascalia, record, true, std::llround(area.width() * pixel),
                      std::llround(area.height() * pixel), false, opzioni, 0);
    if (BitmapPiano.isNull() || BitmapPiano.cacheKey() == prima)
        return false;
    BitmapPiano.setDevicePixelRatio(pixel);
    MostraImmagine(BitmapPiano);
    return true;
}

void PlanViewWidget::MostraImmagine(const QImage& immagine)
{
    m_immagine->ImpostaImmagine(immagine);
    posiziona();
}

void PlanViewWidget::MostraPagine(const std::vector<QImage>& pagine)
{
    m_immagine->ImpostaPagine(pagine);
    posiziona();
}

void PlanViewWidget::Svuota() { MostraImmagine(QImage()); }

const QImage& PlanViewWidget::Immagine() const { return m_immagine->Immagine(); }

void PlanViewWidget::resizeEvent(QResizeEvent* evento)
{
    QScrollArea::resizeEvent(evento);
    posiziona();
    emit ridimensionata();
}

// A quarter of the free space above and to the left of the picture when it
// fits with 12 pixels to spare, else the corner; the content is at least as
// large as the view so the picture never sticks to a scroll bar.
void PlanViewWidget::posiziona()
{
    const QSize vista = maximumViewportSize();
    const QSize img = m_immagine->size();
    const int sinistra = img.width() + 12 < vista.width() ? (vista.width() - img.width()) / 4 : 0;
    const int alto = img.height() + 12 < vista.height() ? (vista.height() - img.height()) / 4 : 0;
    m_immagine->move(sinistra, alto);
    const bool barre = img.width() > vista.width() || img.height() > vista.height();
    // With scroll bars the view is smaller than its maximum: the content
    // then matches the picture only, so no needless scroll range appears.
    m_contenuto->resize(barre ? QSize(sinistra + img.width(), alto + img.height())
                              : QSize(std::max(vista.width(), sinistra + img.width()),
                                      std::max(vista.height(), alto + img.height())));
}

} // namespace bralvo
