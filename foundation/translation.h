// Translation of the program's Italian texts into the interface language.
// Every caption, hint and message passes through DFT; the Italian text is the
// key. The phrases live in "Dizionario.dat" (one line per Italian phrase, the
// six languages as "|"-terminated fields), read lazily on the first
// translation; the chosen language lives in "Lingua.dat". In maintenance mode
// phrases missing from the dictionary are learned: added to the tables and
// appended to the file, so whoever maintains the dictionary can translate them.
#pragma once

#include "string_grid.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// Most phrases the dictionary holds; later lines of the file are ignored.
constexpr int CapienzaDizionario = 4200;

// Translation.
QString DFT(const QString& frase);
// An empty text for a blank phrase, else " " + DFT(phrase) + " ".
QString DFTSpaziato(const QString& frase);
// DFT(a) + b + DFT(c); b is not translated.
QString DFTComponi(const QString& a, const QString& b, const QString& c);
// True when ModoManutenzione is on or LinguaCorrente is above 1.
bool TraduzioneAttiva();

// The yes letter of the interface language: "S", "Y", "O" or "J" ("S" while
// no language is chosen).
QString LetteraSi();

// Letters, for the splitting of phrases: A-Z, a-z and à è é ì ò ù.
bool LetteraFrase(QChar c);
// The lookup key: à è é ì ò ù made plain, every character but A-Z and a-z
// dropped, upper case.
QString ChiaveFrase(const QString& frase);

// A phrase cut around its core: the leading non-letters, the core from the
// first letter to the last, and the trailing non-letters. The core is empty
// when the phrase holds no letter.
struct ContornoFrase {
    QString inizio;
    QString nucleo;
    QString fine;
};
ContornoFrase SeparaContorno(const QString& frase);

// Whether a missing phrase may be learned: not a default control caption
// ("Label1", "Edit2"...) and not holding the user's own item words.
bool FraseApprendibile(const QString& frase);

// The language: LeggiLingua reads "Lingua.dat" (Sys copy, else Dati) and,
// when it holds no language, asks for one through the language window;
// SalvaLingua writes it to the Sys copy; false when it could not be written.
void LeggiLingua();
bool SalvaLingua();

class GeneratoreCasuale;

// The dictionary grid of the dictionary window, kept apart from any widget:
// 7 columns, row 0 the headers ("N." and the six languages), column 0 the row
// number, columns 1 to 6 the fields of one line of the file.
using GrigliaDizionario = StringGrid;
constexpr int ColonneDizionario = 7;

// Path of "Dizionario.dat": the Altri copy when writing or when it exists,
// else the Dati copy.
QString FileDizionario(bool scrittura);
// Reads the language, then the dictionary into the tables DFT uses and, when
// a grid is given, into it (4201 rows: headers, rows 1 to 4200 numbered).
void CaricaDizionario(GrigliaDizionario* griglia = nullptr);
// Number of phrases in the tables.
int VociDizionario();
// Appends a phrase as a line of its own to the Altri copy, creating it;
// nothing happens when the file cannot be written.
void AggiungiAlDizionario(const QString& frase);
// The last grid row whose Italian cell is not blank; 1 at least.
int UltimaRigaDizionario(const GrigliaDizionario& griglia);
// Writes the grid back to the Altri copy after a backup copy "Sv0".."Sv9"
// (the digit drawn from CasualeDizionario). Sorted: by Italian phrase
// (trimmed, upper case), and column 0 of the written rows is emptied. The
// tables DFT uses are not read again. A file that cannot be written shows the
// error box and keeps the old file whole; false then.
bool SalvaDizionario(GrigliaDizionario& griglia, bool ordinato);
// Sorts the lines of the file (case-insensitive) into the Altri copy, then
// reads the dictionary again, into the grid when one is given. A file that
// cannot be written shows the error box; false then.
bool OrdinaDizionarioSuDisco(GrigliaDizionario* griglia = nullptr);
// The generator of the backup slots of the dictionary saves; seeded from the
// clock, tests seed it.
GeneratoreCasuale& CasualeDizionario();

} // namespace bralvo
