// The picture each tool button of the main window shows, and the menu items
// that carry one, by component name: the buttons of every tool bar of the
// window show a picture of the program's own set and no caption (the main
// tool bar adds its caption under it), so one table keeps the choice in one
// place however each bar is built.
#pragma once

#include <QString>

namespace bralvo {

// The name of a component's picture in the program's picture set
// (foundation/ui/pictures.h); empty for a component without one.
QString FiguraComponente(const QString& nome);
// The picture of the language item for an interface language (1 Italian,
// 2 English, 3 Spanish, 4 French, 5 German; the custom language and any
// other number show the globe, Italian aside).
QString FiguraLingua(int lingua);

} // namespace bralvo
