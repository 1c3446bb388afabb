// The values of one document that a caller (the cost window) sets before a
// template print: the header values of DatiDocumento and the rows of the
// hidden detail grid. They stay as they are after printing; the next caller
// overwrites them.
#pragma once

#include "foundation/string_grid.h"

#include <QString>

namespace bralvo {

struct rDatiDocumento {
    QString NomeCliente;          // header type 1
    QString IndirizzoCliente;     // 2
    QString CittaCliente;         // 3
    QString Annotazione1;         // 4
    QString Annotazione2;         // 5
    QString Annotazione3;         // 6
    QString RiferimentoDocumento; // 7
    double DataDocumento = 0;     // 8 (short date), 9 (gate for the year); a date value, real above day 1000
    QString UnitaDocumento;       // 15, 16; detail captions 18 to 21
    QString PezziTotali;          // 21
    QString TotaleImponibile;     // 22
    QString TotaleImposta;        // 23
    QString TotalePreventivo;     // 24
    QString AliquotaIva;          // 25
    QString ScontoPercento;       // 26
    QString ImportoSconto;        // 27
    QString NettoDaPagare;        // 28
    QString CostoBordatura;       // 29
    QString CostoTaglioUnitario;  // 30
    QString CostoTaglioFisso;     // 31
    QString SuperficieDocumento;  // 32
    QString PesoDocumento;        // 33
    QString VolumeDocumento;      // 34
};
extern rDatiDocumento DatiDocumento;

// The document rows: row 0 unused, rows 1 to n the rows; detail column type t
// prints column t - 1 (in bar mode t - 2 for t above 5).
extern StringGrid StringGrid_DatiDett;
// The work area of the description splitting.
extern StringGrid StringGrid_dd2;

} // namespace bralvo
