// The program's own picture set (resources/pictures, drawn by
// scripts/draw_pictures.py) built into the program, so tool buttons and
// hint-only buttons look the same on every desktop, whatever its theme.
#pragma once

#include <QIcon>
#include <QString>

namespace bralvo {

// The picture of that name (the file name without ".png"); a null icon when
// the set has none, which a test of the set catches.
QIcon Figura(const QString& nome);
// Whether the set holds a picture of that name.
bool FiguraPresente(const QString& nome);

} // namespace bralvo
