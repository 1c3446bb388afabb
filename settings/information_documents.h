// The information documents of the help menu (assistance, uninstalling,
// running from a USB stick, terms of use): the document of each topic in
// the language's help folder, and the notice given when it is missing.
#pragma once

#include <QString>

namespace bralvo {

// The document of a topic (3, 7, 8 or 9), the Altri copy before the program
// folder's; an empty text for another topic.
QString FileInformazioni(int argomento);
// The notice text when the document is missing: the caller's message,
// translated, or the path followed by " non trovato" when it is empty.
QString InformazioniMancanti(const QString& mancante, const QString& percorso);

} // namespace bralvo
