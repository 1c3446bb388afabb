// Puts a picture on any paint device (preview bitmap, printer page, PDF page),
// stretched into a rectangle of device units. Report pages, templates and
// labels use it for their pictures as the plan drawing does.
#pragma once

#include <QImage>

class QPainter;

namespace bralvo {

// Nothing for an empty picture or a rectangle without area.
void PrintBitmap(QPainter& painter, int x, int y, int larghezza, int altezza, const QImage& bitmap);

} // namespace bralvo
