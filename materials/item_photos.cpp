// Item photo names and picture placement.
#include "materials/item_photos.h"

#include "foundation/paths.h"

#include <algorithm>
#include <cstdint>

namespace bralvo {

QString FileFotoArticolo(const QString& codice) { return FileImmagini(SoloAmmessi(codice) + QStringLiteral(".jpg")); }

QString FileAppuntiBmp() { return FileDati(QStringLiteral("Image.bmp")); }
QString FileAppuntiJpg() { return FileDati(QStringLiteral("Image.jpg")); }

namespace {

// A side scaled by num / den and truncated. Done in integers, so that a side
// that should come out whole (the panel less 4) is not lost to a rounding
// error just below it; a panel narrower than its 4-pixel margin gives 0, not
// a negative size.
int scala(int lato, int64_t num, int64_t den) { return int(std::max<int64_t>(0, int64_t(lato) * num / den)); }

rPosFoto scalata(QSize foto, int64_t num, int64_t den)
{
    rPosFoto p;
    p.Larghezza = scala(foto.width(), num, den);
    p.Altezza = scala(foto.height(), num, den);
    p.Adattata = true;
    return p;
}

// Integer division truncating toward zero, as C++ divides.
void centra(rPosFoto& p, QSize pannello)
{
    p.Alto = (pannello.height() - p.Altezza) / 2;
    p.Sinistra = (pannello.width() - p.Larghezza) / 2;
}

bool senzaDimensioni(QSize foto) { return foto.width() <= 0 || foto.height() <= 0; }

} // namespace

std::optional<rPosFoto> CentraFotoInPannello(QSize foto, QSize pannello)
{
    if (senzaDimensioni(foto))
        return std::nullopt;
    const int w = foto.width();
    const int h = foto.height();
    const int W = pannello.width();
    const int H = pannello.height();
    rPosFoto p{0, 0, w, h, false};
    if (W < w || H < h) {
        if (h - H < w - W)
            p = scalata(foto, W - 4, w);
        else
            p = scalata(foto, H - 4, h);
    }
    centra(p, pannello);
    return p;
}

std::optional<rPosFoto> AdattaFotoAFinestra(QSize foto, QSize finestra, bool adatta)
{
    if (senzaDimensioni(foto))
        return std::nullopt;
    rPosFoto p{0, 0, foto.width(), foto.height(), false};
    if (adatta) {
        const int64_t numW = finestra.width() - 4;
        const int64_t numH = finestra.height() - 4;
        // The smaller of numW / w and numH / h, compared without dividing.
        if (numW * foto.height() <= numH * foto.width())
            p = scalata(foto, numW, foto.width());
        else
            p = scalata(foto, numH, foto.height());
    }
    centra(p, finestra);
    return p;
}

} // namespace bralvo
