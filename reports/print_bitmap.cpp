// Stretch-drawing of a picture on a paint device (see print_bitmap.h).
#include "reports/print_bitmap.h"

#include <QPainter>

namespace bralvo {

void PrintBitmap(QPainter& painter, int x, int y, int larghezza, int altezza, const QImage& bitmap)
{
    if (bitmap.isNull() || larghezza <= 0 || altezza <= 0)
        return;
    // Smooth scaling: a photo shrunk to a column must stay recognisable on
    // paper, where one device unit is far smaller than a screen pixel.
    const bool liscio = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(x, y, larghezza, altezza), bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, liscio);
}

} // namespace bralvo
