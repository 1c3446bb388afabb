// The information documents (see information_documents.h).
#include "settings/information_documents.h"

#include "foundation/paths.h"
#include "foundation/translation.h"

namespace bralvo {

// Picks a bare file name by topic and leaves the lookup to FileHelp; an unlisted topic returns an
// empty text with no lookup.
QString FileInformazioni(int argomento)
{
    switch (argomento) {
    case 3: return FileHelp(QStringLiteral("InfoBralvo_Asst.rtf"));
    case 7: return FileHelp(QStringLiteral("InfoDisinstallaSoftware.rtf"));
    case 8: return FileHelp(QStringLiteral("InfoBralvo_Portable.rtf"));
    case 9: return FileHelp(QStringLiteral("InfoLicenzaDUso.rtf"));
    default: return {};
    }
}

// The path is joined outside the translation call, so the translated key stays the constant
// suffix.
QString InformazioniMancanti(const QString& mancante, const QString& percorso)
{
    return mancante.isEmpty() ? percorso + DFT(QStringLiteral(" non trovato")) : DFT(mancante);
}

} // namespace bralvo
