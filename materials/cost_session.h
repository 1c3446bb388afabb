// One opening of the cost analysis, without its window: what the window
// does when it opens in either mode, when the user saves and when a
// material's parameters are deleted. The window holds the controls; the
// order of the steps and what is stored live here.
#pragma once

#include "materials/cost_engine.h"
#include "materials/cost_parameters.h"

#include <QString>

namespace bralvo {

struct rListePiano;

struct rSessioneCosti {
    // The material received (material mode) and its key, the name kept to
    // the characters allowed in file names.
    QString Materiale;
    QString Chiave;
    bool ModoMateriale = false;
    // Set by a successful "Salva"; what the entry function returns.
    bool Salvato = false;
    rModuloPreventivo Modulo;
};

// Material mode: the name and its key; false, with nothing else done, for a
// blank key.
bool InizioSessioneMateriale(rSessioneCosti& s, const QString& materiale);

// Quotation mode: the grids set up and filled from the plan lists (first
// fill), the form loaded from the cost parameters, priced and grouped. With
// the quotation state at 1 or below the date becomes today and the
// reference the plan file's name without folder and extension; below 2 the
// current material's cost file, when it reads, replaces the options and the
// quotation is fully recalculated.
void PreparaPreventivo(rSessioneCosti& s, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine,
                       const QString& filePiano);

// Material mode: the form cleared to the defaults with reset, then the
// material's cost file read when it exists.
void PreparaParametriMateriale(rSessioneCosti& s);

// "Salva": quotation mode takes the form into the cost parameters and marks
// the quotation as stored (state 2); material mode writes the material's
// cost file and leaves the quotation state alone, so the open plan's next
// quotation still reads it. True, with the saved flag set, when stored; a
// file that could not be written has been reported and nothing is set.
bool SalvaSessione(rSessioneCosti& s);

// "Cancella" (material mode) and "Cancella Riga" (quotation mode, for the
// plan's current material): after "Confermi la cancellazione dei parametri
// del materiale" + the name in double quotes, the material's cost file is
// deleted. True when the user confirmed (the window then closes); false
// without asking when there is no current material.
bool CancellaParametriMateriale(const rSessioneCosti& s);

// The name proposed for the quotation's PDF: the job name, else the client
// name kept to the characters allowed in file names, else "StPreventivo".
QString NomePdfPreventivo(const QString& commessa, const QString& cliente);

} // namespace bralvo
