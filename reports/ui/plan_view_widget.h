// A scroll box that shows one rendered cutting plan: the drawing of the
// main window's "Tagli" page and of the plan preview. It asks the plan
// renderer for the plan at the size of its own area times the zoom, in the
// screen's own pixels (so a scaled screen gets a sharp picture), shows
// the picture a quarter of the free space in from the top and left (or at
// the corner when it does not fit), and tells its owner about clicks, pointer
// moves and changes of its size. The picture is painted straight from the
// image, so a large drawing is never copied into a second pixmap.
#pragma once

#include "reports/plan_view_inputs.h"

#include <QImage>
#include <QScrollArea>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace bralvo {

// The picture itself: paints its image at its own size.
class ImmaginePiano final : public QWidget {
    Q_OBJECT
public:
    explicit ImmaginePiano(QWidget* parent = nullptr);

    void ImpostaImmagine(const QImage& immagine);
    const QImage& Immagine() const { return m_immagine; }
    // Pages shown one under the other, each at the left edge (the picture is
    // then null).
    void ImpostaPagine(const std::vector<QImage>& pagine);
    const std::vector<QImage>& Pagine() const { return m_pagine; }
    // The picture, or the pages put together; null when that is too large.
    QImage ImmagineIntera() const;

signals:
    void cliccata();
    void puntatore(QPoint posizione);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QImage m_immagine;
    std::vector<QImage> m_pagine;
};

class PlanViewWidget final : public QScrollArea {
    Q_OBJECT
public:
    // `nomeImmagine` is the object name of the picture inside.
    explicit PlanViewWidget(const QString& nomeImmagine, QWidget* parent = nullptr);

    // The drawing area for the zoom: the box's width and height, less 6
    // pixels each, times the zoom, rounded. Scroll bars do not count, so a
    // zoomed picture that brings them does not shrink the next drawing.
    QSize AreaDisegno(double zoom) const;

    // Draws plan number `piano` with the renderer into the plan bitmap at
    // AreaDisegno(ZoomDisegno), in the screen's pixels (the area times the
    // box's device pixel ratio, the bitmap then carrying that ratio), and
    // shows it. False, and the picture shown
    // left as it was, when there is no such plan, the area is under 30 by 10
    // pixels or the renderer made no picture (a bitmap too large for memory
    // is refused by the drawing layer with its message).
    bool DisegnaPiano(const QString& didascalia, int64_t piano, const OpzioniDisegno& opzioni);

    // Shows a ready picture (the page bitmaps of the preview's page mode).
    void MostraImmagine(const QImage& immagine);
    // Shows ready page pictures one under the other.
    void MostraPagine(const std::vector<QImage>& pagine);
    // No picture.
    void Svuota();
    const QImage& Immagine() const;
    ImmaginePiano* Picture() const { return m_immagine; }

signals:
    void ridimensionata();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void posiziona();

    QWidget* m_contenuto = nullptr;
    ImmaginePiano* m_immagine = nullptr;
};

} // namespace bralvo
