// Translation of the program's Italian texts into the interface language.
// Every caption, hint and message passes through DFT; the Italian text is the
// key. Until the dictionary is loaded the Italian text is returned unchanged.
#pragma once

#include <QString>

namespace bralvo {

// 1 Italian, 2 English, 3 Spanish, 4 French, 5 German, 6 custom; below 1: none
// chosen yet, treated as Italian.
extern int LinguaCorrente;
// Maintenance mode: learning of missing phrases and maintenance pages.
extern bool ModoManutenzione;

QString DFT(const QString& frase);
// An empty text for a blank phrase, else " " + DFT(phrase) + " ".
QString DFTSpaziato(const QString& frase);
// DFT(a) + b + DFT(c); b is not translated.
QString DFTComponi(const QString& a, const QString& b, const QString& c);

// The yes letter of the interface language: "S", "Y", "O" or "J".
QString LetteraSi();

} // namespace bralvo
