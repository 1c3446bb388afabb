// The production monitor of the cut-off saw: the saw counts the cycles it has
// done in line 29 of each program file, next to the total in line 28; the
// monitor re-reads them at a steady pace and shows the cycles still to do.
// The reading and the bookkeeping live here; the pace comes from a clock the
// window owns (a timer, or a test clock that tests step by hand).
#pragma once

#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace bralvo {

// Interval between two readings.
inline constexpr int IntervalloMonitorMs = 1800;

// Reads lines 28 and 29 of a program file: false when the file cannot be
// opened or does not hold them as numbers. Only those lines are read, each of
// bounded length, so any file named by the grid is safe to read.
bool LeggiCicliUdf(const QString& file, int64_t& totali, int64_t& fatti);

struct rRigaMonitor {
    QString Percorso;
    QString Programma;
    QString Totali;
    QString Fatti;
    QString DaFare = QStringLiteral("-"); // empty once the program is done
};

class MonitorCursal {
public:
    explicit MonitorCursal(const QStringList& programmi = {});
    const std::vector<rRigaMonitor>& Righe() const { return m_righe; }
    // Reads every program not yet done; a file that cannot be read keeps its
    // row. A program whose cycles done reach or pass its total is done.
    void Aggiorna();
    // Every row is done (also with no row at all).
    bool Finito() const;

private:
    std::vector<rRigaMonitor> m_righe;
};

// The grid of the "Monitor" page, heading row 0.
void RiempiGrigliaMonitor(StringGrid& g, const MonitorCursal& m);

// What paces the monitor: `avvia` calls `scatto` every `ms` milliseconds
// until `ferma`.
class OrologioMonitor {
public:
    virtual ~OrologioMonitor() = default;
    virtual void avvia(int ms, std::function<void()> scatto) = 0;
    virtual void ferma() = 0;
};

} // namespace bralvo
