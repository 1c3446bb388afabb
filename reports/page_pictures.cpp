// The ready page pictures the previews show (see page_pictures.h).
#include "reports/page_pictures.h"

#include "reports/drawing_target.h"

#include <QPainter>

#include <algorithm>

namespace bralvo {

// Holds the pictures shown by the previews and can stack several pages into one.
QImage BitmapPagina;
std::vector<QImage> PagineBitmap;

// The result is as wide as the widest page and as tall as all heights together: 800 x 1000 above
// 600 x 500 gives 800 x 1500.
QImage ComponiPagine(const std::vector<QImage>& pagine)
{
    int64_t larghezza = 0, altezza = 0;
    for (const QImage& p : pagine) {
        larghezza = std::max<int64_t>(larghezza, p.width());
        altezza += p.height();
    }
    if (larghezza == 0 || altezza == 0 || !BitmapAmmessa(larghezza, altezza))
        return {};
    QImage tutto(int(larghezza), int(altezza), QImage::Format_RGB32);
    if (tutto.isNull())
        return {};
    // White shows beside pages narrower than the widest.
    tutto.fill(Qt::white);
    QPainter p(&tutto);
    int y = 0;
    for (const QImage& pagina : pagine) {
        p.drawImage(0, y, pagina);
        y += pagina.height();
    }
    return tutto;
}

} // namespace bralvo
