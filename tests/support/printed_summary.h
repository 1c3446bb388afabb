// The summary of plans as it prints, as a grid: a plan a row, the remnants of
// a plan in one cell, wider than an A4 sheet holds at the report's font.
#pragma once

#include "foundation/string_grid.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace bralvo::test {

// A grid of the given rows, as wide as the widest.
inline StringGrid GrigliaDiRighe(const QList<QStringList>& righe)
{
    int colonne = 0;
    for (const auto& r : righe)
        colonne = std::max(colonne, int(r.size()));
    StringGrid g(colonne, int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < righe.at(r).size(); ++c)
            g.setCell(c, r, righe.at(r).at(c));
    return g;
}

inline StringGrid RiepilogoPiani()
{
    return GrigliaDiRighe({
        {"No.", "Material", "Qty", "Size", "Pieces", "Scrap", "Remnants", "Pr"},
        {"1", "MDF", "1", "2 800x2 070", "6=596x176   6=715x396   4=880x700", "",
         "715x70 + 313x1 404 + 1 197x122 + 880x262 + 161x396", "2"},
        {"2", "MDF", "1", "2 800x2 070", "2=715x396", "", "1 362x396 + 2 800x1 670", "2"},
        {"3", "TRUCIOLARE", "1", "2 800x2 070", "4=720x560   6=864x500", "",
         "484x1 002 + 196x500 + 864x54 + 484x560 + 1 444x438", "2"},
        {"4", "TRUCIOLARE", "1", "2 800x2 070", "1=720x560   8=900x560", "170x37",
         "2 800x378 + 268x560 + 88x1 124", "2"},
    });
}

// A kitchen of three base cabinets as its summary prints: the sides, bottoms
// and shelves of one sheet of melamine, whose scrap and remnants take the
// room, and the backs on a sheet of hardboard.
inline StringGrid RiepilogoCucina()
{
    return GrigliaDiRighe({
        {"N.", "Materiale", "Numero", "Pannello", "Pezzi", "Scarti", "Resti", "Pr"},
        {"1", "MEL18", "1", "2 800x2 070", "6=560x720 + 3=564x500 + 3=564x560",
         "2 800x4 + 4x2 066 + 560x4 + 564x4 + 4x720 + 564x4 + 4x500",
         "1 108x1 346 + 2 236x500 + 556x720 + 1 676x100 + 560x64", ""},
        {"2", "HDF3", "1", "2 800x2 070", "3=596x716", "2 800x4 + 4x716", "1 008x2 070 + 1 792x1 350", ""},
    });
}

} // namespace bralvo::test
