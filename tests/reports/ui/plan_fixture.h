// A small panel plan for the plan view, preview and picture tests, with a
// coloured piece, cuts, waste and a remnant so every kind of element shows,
// and what the tests ask of the pictures: whether one is drawn at all, how
// much two differ, and the bits per pixel a BMP file declares.
//
//   800 +-----------------------------------+
//       |  R (remnant 1000 x 396)           |
//   400 +===================================+   cut at y = 400
//       |  7 (grain) |  7         |  S      |   cuts at x = 450, 900
//     0 +------------+------------+---------+
//       0           450          900      1000
#pragma once

#include "picture_checks.h"

#include "plan_builder.h"

#include "cutting/plan_queries.h"
#include "foundation/working_mode.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace bralvo::test {

// Builds the plan into ListePiano: plan number 1.
inline void PianoPannello(PlanBuilder& b)
{
    ImpostaModoBarre(false);
    b.stock(1, 1000, 800);
    b.order(7, 446, 396, 2);
    const int64_t p = b.open(1);
    const Nodo venato = b.place(p, 7, 0, 0);
    b.place(p, 7, 450, 0);
    b.lists().ListaProdotti[venato].Codice = PaletteColori[15];
    b.cutVertical(p, 450, 0, 396);
    b.cutVertical(p, 900, 0, 396);
    b.cutHorizontal(p, 0, 400, 1000);
    rListePiano& l = b.lists();
    const int64_t mat = CercaIdNome(l.TabellaNomi, QStringLiteral("MDF"));
    CreaArea(l, true, 0, 0, mat, 0, 900, p, 1, 400, 100);
    CreaArea(l, false, 0, 0, mat, 400, 0, p, 1, 404, 1004);
    NumeroPiani = 1;
}

// The bits per pixel of a BMP file's header; 0 when it is no BMP file.
inline int BitPerPixelBmp(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray h = f.read(30);
    if (h.size() < 30 || !h.startsWith("BM"))
        return 0;
    return int(uint8_t(h[28])) | (int(uint8_t(h[29])) << 8);
}

} // namespace bralvo::test
