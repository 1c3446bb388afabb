// What the state of a table's commands (rComandiTabella, mainwindow/tables.h)
// means for the menu items and tool buttons that carry them: the stock
// table's and the order table's menus, their pop-up twins and the buttons of
// their title bars. The window applies the result by component name.
#pragma once

#include "mainwindow/tables.h"

#include <QHash>
#include <QString>

#include <optional>

namespace bralvo {

class TForm1;

struct rStatoVoceTabella {
    QString Didascalia; // empty: the caption stays
    std::optional<bool> Visibile;
    std::optional<bool> Abilitato;
};

// Component name -> its state, for the stock table (`commessa` false) or the
// order table.
QHash<QString, rStatoVoceTabella> VociComandiTabella(const rComandiTabella& c, bool commessa);

// Applies the state of both tables' commands to the window's items.
void ApplicaComandiTabelle(TForm1& f);

} // namespace bralvo
