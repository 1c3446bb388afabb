// The interface language in force and the switches of the translation: plain
// state with the few answers that follow from it alone. Kept below the
// translation, so that the text, path and settings routines that only ask
// which language is in force (the yes letter, the help folder) do not depend
// on the dictionary.
#pragma once

#include <QString>

namespace bralvo {

// 1 Italian, 2 English, 3 Spanish, 4 French, 5 German, 6 custom; below 1: none
// chosen yet, treated as Italian. -1 until "Lingua.dat" is read.
extern int LinguaCorrente;
// Maintenance mode: translation also in Italian, learning of missing phrases,
// the maintenance pages of the dictionary window.
extern bool ModoManutenzione;
// Set at start and by whoever wants the tables read again: the next
// translation reads the dictionary file. Cleared by every reading.
extern bool DizionarioDaRicaricare;

// True when ModoManutenzione is on or LinguaCorrente is above 1.
bool TraduzioneAttiva();

// The yes letter of the interface language: "S", "Y", "O" or "J" ("S" while
// no language is chosen).
QString LetteraSi();

} // namespace bralvo
