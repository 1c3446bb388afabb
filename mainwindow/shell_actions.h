// The main window's requests to the desktop: a folder shown in the file
// manager, a document opened with its program, a web page of the maker, the
// remote-assistance program started. They all go through the dialog service,
// so tests script them and an unattended run stops on them.
#pragma once

#include "foundation/maker_addresses.h"

#include <QString>

namespace bralvo {

// Shows a stored folder (a leading "." is relative to the data folder).
void ApriCartella(const QString& cartella);
// Opens a document with the program the desktop associates with it; says
// that the manual is not installed when the file is not there.
void ApriManualePdf(const QString& file);
// Remote assistance: the support page in the store edition; otherwise the
// remote-assistance program when it is there, started in the program folder,
// else the page it is downloaded from.
void AvviaTeleassistenza();
// " App" in the store edition, else empty.
QString SuffissoEdizione();

// The folders of the "Apri Cartella ..." items: the parent of the program
// folder, the program folder, the archive, PDF, DXF and export folders.
void ApriCartellaSuperiore();
void ApriCartellaProgramma();

} // namespace bralvo
