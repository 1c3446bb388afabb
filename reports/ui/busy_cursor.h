// The busy cursor of the report windows, for a scope: restored on every path
// out, also when a drawing fails part way.
#pragma once

#include <QApplication>

namespace bralvo {

class CursoreAttesa {
public:
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

} // namespace bralvo
