// The program parameters: the 146 settings of the working mode that govern a
// cutting plan (margins, remnant minimums, kerf, optimiser options, print and
// DXF options, cost defaults, rounding codes, units). One record holds them;
// one table declares each line of the parameters file once, and the defaults,
// the reader, the writer and the dialogs all walk that table. The record and
// the values in force are in parameter_record.h, included here.
#pragma once

#include "foundation/parameter_record.h"
#include "foundation/settings_lines.h"

#include <QString>

#include <cstdint>

namespace bralvo {

// The 146 lines of the parameters file in order (line, kind, field, default,
// caption). Lines 30 and 52 have no field; lines 111-114 keep their value when
// the defaults are set (keepOnReset) but decode an empty line to their default.
const SettingsTable<rParametriProgramma>& TabellaParametri();

// Sets every parameter to its default (line 13 by the mode in force), with the
// precision back to integer lengths, and resets the values reset with them
// (parameter_record.h).
void ParametriPredefiniti();
// Sets the defaults, then reads the file when it opens; a bad number shows
// "Dati numerici errati" once after the file. Also sets the thousands
// separator of the formatter from line 124.
void CaricaParametri(const QString& file);
// Writes the 146 lines; false (without a message) when the file cannot be
// written.
bool SalvaParametri(const QString& file);
// Puts the 146 values of a record in force with the rules a file's reading
// applies (precision of line 23, aligned margins, remnant minimums, custom
// units, thousands separator, the summary's working copy, item words),
// leaving the plan's quotation alone.
void ParametriInVigore(const rParametriProgramma& p);

// A parameters file read into and written from a record of its own, leaving
// the parameters in force, the precision and the thousands separator alone:
// for changing a few values of a stored set without the open plan taking the
// rest. The reader starts from the defaults and keeps every value as stored
// (line 23 as the stored precision); false when the file does not open, and
// `errore` tells whether a number did not read. The writer takes line 23 from
// the record.
bool LeggiParametriInRecord(const QString& file, rParametriProgramma& p, bool& errore);
bool ScriviParametriDaRecord(const QString& file, const rParametriProgramma& p);

// "poc" in rectangular mode, "poL" in linear mode.
QString EstensioneParametri();
// "Tg_Sys.dat" / "Tg_SysL.dat": in Sys for writing or when the Sys copy
// exists, else in Dati.
QString FileParametriSistema(bool perScrivere);
// The material of the first active order row when the parameters dialog was
// opened: the key of the per-material set.
extern QString MaterialeParametri;
// The per-material set: archive folder + material + "." + EstensioneParametri.
QString FileParametriMateriale(const QString& materiale);
// The declaration of the parameter sets of the archive folder, for the
// parameters dialog's own writes of them.
struct rFileImpostazioni;
const rFileImpostazioni& SetParametri();

} // namespace bralvo
