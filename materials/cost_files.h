// The cost files: named cost configurations ("~03", data folder), the cost
// parameters of one material ("~04", archive folder) and saved quotations
// ("PvR" / "PvL", archive folder). One layout of one value per line: the
// options part of 295 lines, and for a quotation both grids, the client data
// and the totals, each section closed by the marker "ScNfilVx9Ukj".
#pragma once

#include "materials/cost_parameters.h"

#include <QString>

namespace bralvo {

inline const QString MarcaFileCosti = QStringLiteral("ScNfilVx9Ukj");

// Archive folder + key + "." + "~04"; the key is the material code already
// reduced to the characters allowed in file names.
QString NomeFileParametriMateriale(const QString& chiave);
// The declarations of the cost files of each material and of the named cost
// configurations, for the cost window's own writes of them.
struct rFileImpostazioni;
const rFileImpostazioni& CostiMateriale();
const rFileImpostazioni& ConfigurazioniCosti();
// A named configuration in the data folder.
QString NomeFileConfigurazioneCosti(const QString& nome);
// "PvL" in linear mode, "PvR" in rectangular mode.
QString EstensionePreventivo();

// Writes the options, and with `preventivo` the grids, client data and
// totals. A blank name writes nothing (false, silently); a file that cannot
// be written shows "Salvataggio:" with its name and returns false, and an
// older file stays whole.
bool FileParametriPreventivo(const rModuloPreventivo& m, const QString& file, bool preventivo);
// Reads the same layout into the form; false for a blank name or a file that
// does not open, with the form unchanged. An empty or missing flag line takes
// the option's default; a grid takes the stored row count + 100 rows (at
// least 101). A negative row count, or one the rest of the file cannot hold,
// rejects the whole file with "Dati numerici errati" (false, form unchanged);
// any other value that does not read, or lies outside the range of counts,
// counts 0 and shows the same box once.
bool CaricaParametriPreventivo(rModuloPreventivo& m, const QString& file, bool preventivo);

} // namespace bralvo
