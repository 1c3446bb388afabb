// Checks on rendered pictures shared by the drawing and window tests: how
// much of a picture is drawn, how two pictures differ, and a copy saved for a
// person to look at.
#pragma once

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace bralvo::test {

// Pixels that are not white: a drawn plan has many.
inline int64_t PixelDisegnati(const QImage& immagine)
{
    const QImage x = immagine.convertToFormat(QImage::Format_RGB32);
    int64_t n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            n += x.pixel(c, r) != qRgb(255, 255, 255) ? 1 : 0;
    return n;
}

// Pixels that differ between two pictures of the same size (all when the
// sizes differ).
inline int64_t PixelDiversi(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return int64_t(std::max(a.width() * a.height(), b.width() * b.height()));
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int64_t n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            n += x.pixel(c, r) != y.pixel(c, r) ? 1 : 0;
    return n;
}

inline bool Uguali(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A picture saved for a look, when BRALVO_SCREENSHOTS names a folder.
inline void SalvaPerVedere(const QImage& immagine, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!cartella.isEmpty())
        immagine.save(cartella + u'/' + nome);
}

} // namespace bralvo::test
