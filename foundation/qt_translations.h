// Qt's own texts (the file, print and page windows, the standard buttons,
// the context menus of edit boxes) in the interface language: the program's
// dictionary covers only its own phrases, so Qt's translation catalogue of
// the same language is installed beside it.
#pragma once

#include <QString>

namespace bralvo {

// The catalogue name of a language of the program (1 Italian to 6 custom):
// "it", "en", "es", "fr", "de", and "it" for the custom language, whose empty
// phrases show Italian; English for any other number, since Qt's texts are
// English when no catalogue is installed.
QString CodiceLinguaQt(int lingua);

// Installs Qt's catalogue for the language, replacing the one installed
// before, and makes the language's locale the default one (dates, month and
// day names, calendars); nothing happens without an application object or
// when the language is the one already installed. False when the catalogue
// could not be read (the package of Qt's translations is missing): Qt's texts
// stay English.
bool InstallaTraduzioniQt(int lingua);

// A measured value that is no length, price or quantity of the user's (the
// seconds a step took), with the decimals given, written with the decimal
// sign of the interface language ("0,02" in German, "0.02" in English);
// Italian when no language is chosen.
QString DecimaleLingua(double valore, int decimali);

} // namespace bralvo
