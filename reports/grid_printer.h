// The grid printer: every printable table of the program prints through it
// under its report slot (1 to 10). The slot remembers whether the table was
// last printed as a text report or as a tabular report; the printer writes
// the end notes file, runs the kind in force, runs the other kind at once
// when the user chose it inside the report, and keeps the last choice.
#pragma once

#include "foundation/grid_ops.h"
#include "foundation/string_grid.h"

#include <QString>

#include <functional>

namespace bralvo {

// One print of a grid, as both kinds of report receive it.
struct rStampaGriglia {
    const StringGrid* Griglia = nullptr;
    int Slot = 0;
    QString Note;    // end notes: fields each followed by "|"
    QString Titolo;
    QString Colonne; // printed-column flags, in and out
    bool TreInsiemi = false;
    InsiemeColonne Insieme1, Insieme2, Insieme3;
    int PrimaRiga = 0;
    int UltimaRiga = 0;
    int PrimaColonna = 0;
    int UltimaColonna = 0;
    int RigaLinea = 0; // every caller draws no line row: 0
};

// The mode of the slot being printed: true tabular, false text. The reports
// set it from their "Prossima stampa" choice.
extern bool ModoTabellare;

// The two kinds of report. Each may change ModoTabellare and the printed
// column flags of the print.
class TipiReport {
public:
    virtual ~TipiReport() = default;
    virtual void Tabellare(rStampaGriglia& stampa) = 0;
    virtual void Testo(rStampaGriglia& stampa) = 0;
};

// The tabular report window's entry, in its own argument order: grid, last
// data row, line row, header mode, end-notes mode, orientation, the three
// sets, the switch, the printed-column flags in and out, the configuration
// name and the title. Installed by the tabular report window; empty: the
// tabular kind prints nothing.
using StampaTabellareFn = std::function<void(
    const StringGrid& griglia, int ultimaRiga, int rigaLinea, int modoIntestazione, int modoNote, int orientamento,
    const InsiemeColonne& insieme1, const InsiemeColonne& insieme2, const InsiemeColonne& insieme3, bool treInsiemi,
    QString& colonne, const QString& configurazione, const QString& titolo)>;
extern StampaTabellareFn FinestraStampaTabellare;

// The configuration of a slot's tabular report: "Ds_" and two digits.
QString ConfigurazioneSlot(int slot);

// One print through the slot, on these kinds of report.
void StampaGrigliaSlot(TipiReport& tipi, rStampaGriglia& stampa);

// The program's kinds: the tabular window above and the text report window
// (`StampaTesto`), given by the caller that owns the window.
class TipiReportProgramma final : public TipiReport {
public:
    explicit TipiReportProgramma(std::function<void(rStampaGriglia&)> testo)
        : m_testo(std::move(testo))
    {
    }
    void Tabellare(rStampaGriglia& stampa) override;
    void Testo(rStampaGriglia& stampa) override
    {
        if (m_testo)
            m_testo(stampa);
    }

private:
    std::function<void(rStampaGriglia&)> m_testo;
};

// Installs the grid printer as the foundation's `StampaGriglia`, the text
// kind given by `testo`.
void InstallaStampaGriglia(std::function<void(rStampaGriglia&)> testo);

} // namespace bralvo
