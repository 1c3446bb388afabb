// The commands that only the tool bars and pop-up menus of the Tagli and
// Totali pages reach: plan navigation, output of the plan shown, zoom and
// text size, column widths of the two result tables, saving and printing
// the totals table, labels of the plan shown or of a result table; and the
// plan catalogue, which the Piano di taglio menu offers too.
#pragma once

#include "mainwindow/command_table.h"

#include <QHash>
#include <QString>

namespace bralvo {

class TForm1;

// The entries of these commands in the command table.
void InstallaComandiRisultati(QHash<QString, rComando>& comandi);

// The plan catalogue (MostraElencoPdT); the plan chosen there is shown.
void ToolButton77Click(TForm1& f);

} // namespace bralvo
