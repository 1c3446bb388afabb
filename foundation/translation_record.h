// The record of missing translations, kept for the checks that walk the
// windows in every language: while on, every phrase DFT was asked for and
// found no text for in the language in force (English to German) is kept
// once per language, by its core (the text its dictionary line starts with). Off
// unless a check turns it on; switching it either way empties the record. A
// text the translation itself gave while the record was on (a caption
// translated once and handed to the translation again) is no Italian text
// and is not kept; a phrase merely spelt like some translation is.
#pragma once

#include <QStringList>

namespace bralvo {

void RegistraFrasiMancanti(bool attivo);
QStringList FrasiMancanti();

} // namespace bralvo
