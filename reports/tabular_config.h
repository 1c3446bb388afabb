// The two files that keep the settings of a tabular report: the report
// configuration (".Dst" in the data folder, one per report slot) and the named
// configuration ("~16", saved and loaded under a name of the user's choice).
// Both are a fixed block of lines, 120 empty lines and a marker, then four
// free-text sections each closed by the same marker. Each file's block is one
// table of lines that the reader and the writer walk.
#pragma once

#include "reports/tabular_settings.h"

#include <QString>

namespace bralvo {

inline const QString MarcatoreConfigTabellare = QStringLiteral("ScNfilVx9Ukj");

// "Default" for a blank name.
QString PercorsoConfigTabellare(const QString& nome);

// Reads a ".Dst" file over the settings (which hold the page state and the
// caller's defaults). A missing file leaves them as they are. A numeric line
// that does not parse reads as 0 and is reported once, with the path.
// False when the file could not be opened.
bool CaricaConfigStampa(const QString& percorso, ImpostazioniTabellare& s);
// Writes the ".Dst" file atomically; when it cannot be written the error box
// names the path and an older file stays whole.
bool ConfigStampaTabellare(const QString& percorso, const ImpostazioniTabellare& s);

// The same for a named "~16" file.
bool LeggiConfigurazioneNominata(const QString& percorso, ImpostazioniTabellare& s);
bool ScriviConfigurazioneNominata(const QString& percorso, const ImpostazioniTabellare& s);

} // namespace bralvo
