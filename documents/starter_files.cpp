// The starter documents written where they are missing (see starter_files.h).
#include "documents/starter_files.h"

#include "documents/label_parameters.h"
#include "documents/print_template.h"
#include "documents/starter_documents.h"

#include "foundation/file_system.h"
#include "foundation/paths.h"
#include "foundation/working_mode.h"

#include <utility>

namespace bralvo {

namespace {

bool EsisteInArchivio(const QString& file) { return fileExists(findExistingPath(FileArchivio(file))); }

} // namespace

bool ScriviEtichetteIniziali()
{
    if (EsisteInArchivio(CambiaEstensione(NomeEtichetteIniziali(), EstEtichette())))
        return true;
    if (!CreaCartella(CartellaArchivi()))
        return false;
    // The save writes the set in memory: the starter stands in for a moment.
    rParametriEtichette prima = std::exchange(ParametriEtichette, EtichetteIniziali(ModoBarre));
    const bool scritto = SalvaParametriEtichette(NomeEtichetteIniziali());
    ParametriEtichette = std::move(prima);
    return scritto;
}

bool ScriviModelloIniziale()
{
    const QString file = NomeModelloIniziale() + u'.' + EstModelloStampa();
    if (EsisteInArchivio(file))
        return true;
    if (!CreaCartella(CartellaArchivi()))
        return false;
    rModelloStampa prima = std::exchange(ModelloStampa, ModelloIniziale(ModoBarre));
    const bool scritto = SalvaModelloStampa(FileArchivio(file));
    ModelloStampa = std::move(prima);
    return scritto;
}

} // namespace bralvo
