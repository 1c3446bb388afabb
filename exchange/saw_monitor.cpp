// Reading the saw's cycle counts back from the program files.
#include "exchange/saw_monitor.h"

#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/translation.h"

#include <QFile>

namespace bralvo {

namespace {

constexpr int RigaCicliTotali = 28;
constexpr qint64 LunghezzaMaxRiga = 1024;

// Trimming drops the blank in front and the line end, so " 12\r\n" gives 12. A blank line or "1.5"
// returns false and leaves 0 in `valore`.
bool leggiNumero(const QByteArray& riga, int64_t& valore)
{
    bool ok = false;
    valore = QString::fromLatin1(riga).trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

bool LeggiCicliUdf(const QString& file, int64_t& totali, int64_t& fatti)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray righe[2];
    for (int n = 1; n <= RigaCicliTotali + 1; ++n) {
        const QByteArray riga = f.readLine(LunghezzaMaxRiga + 1);
        // An empty result means the end of the file or a read error, since a blank line still
        // holds its "\n". A line of 1024 bytes or more with no line end is refused.
        if (riga.isEmpty() || (riga.size() >= LunghezzaMaxRiga && !riga.endsWith('\n')))
            return false;
        if (n >= RigaCicliTotali)
            righe[n - RigaCicliTotali] = riga;
    }
    // `totali` may already be changed when the second number fails, so both values count only on
    // true.
    return leggiNumero(righe[0], totali) && leggiNumero(righe[1], fatti);
}

MonitorCursal::MonitorCursal(const QStringList& programmi)
{
    // DaFare starts as "-", so a new row counts as still to do until a reading proves it done.
    for (const QString& p : programmi) {
        rRigaMonitor r;
        r.Percorso = p;
        r.Programma = TogliEstensione(SoloNomeFile(p));
        m_righe.push_back(r);
    }
}

void MonitorCursal::Aggiorna()
{
    for (rRigaMonitor& r : m_righe) {
        int64_t totali = 0, fatti = 0;
        // The test on DaFare comes first, so the file of a finished program is not opened again.
        if (r.DaFare.isEmpty() || !LeggiCicliUdf(r.Percorso, totali, fatti))
            continue;
        r.Totali = QString::number(totali);
        r.Fatti = QString::number(fatti);
        // Cycles done past the total (the operator ran extra ones) count as done.
        r.DaFare = fatti >= totali ? QString() : FormattaNumero(0, true, double(totali - fatti));
    }
}

bool MonitorCursal::Finito() const
{
    for (const rRigaMonitor& r : m_righe)
        if (!r.DaFare.isEmpty())
            return false;
    return true;
}

void RiempiGrigliaMonitor(StringGrid& g, const MonitorCursal& m)
{
    const QStringList titoli{DFT(QStringLiteral("N.")),           DFT(QStringLiteral("Percorso")),
                             DFT(QStringLiteral("Programma")),    DFT(QStringLiteral("Cicli Totali")),
                             DFT(QStringLiteral("Cicli Fatti")),  DFT(QStringLiteral("Cicli da Fare"))};
    g.setColCount(int(titoli.size()));
    g.setRowCount(int(m.Righe().size()) + 1);
    for (int c = 0; c < titoli.size(); ++c)
        g.setCell(c, 0, titoli[c]);
    int riga = 0;
    for (const rRigaMonitor& r : m.Righe()) {
        ++riga;
        // The values follow the order of `titoli`; a column added to one list must be added to the
        // other.
        const QStringList v{QString::number(riga), r.Percorso, r.Programma, r.Totali, r.Fatti, r.DaFare};
        for (int c = 0; c < v.size(); ++c)
            g.setCell(c, riga, v[c]);
    }
}

} // namespace bralvo
