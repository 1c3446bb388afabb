// Translation of the program's Italian texts into the interface language.
// Every caption, hint and message passes through DFT; the Italian text is the
// key. The phrases live in "Dizionario.dat" (one line per Italian phrase, the
// six languages as "|"-terminated fields), read lazily on the first
// translation; the chosen language lives in "Lingua.dat". In maintenance mode
// phrases missing from the dictionary are learned: added to the tables and
// appended to the file, so whoever maintains the dictionary can translate them.
// The language in force and the maintenance switch are in interface_language.h,
// which the units below the translation read without it.
#pragma once

#include "foundation/interface_language.h"
#include "foundation/string_grid.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bralvo {

// Most phrases the dictionary holds; later lines of the file are ignored.
constexpr int CapienzaDizionario = 4200;

// Translation. The phrase's leading and trailing non-letters stay around the
// translated core, except the dot of an Italian abbreviation ("Trova succ.")
// when the dictionary has a line for the abbreviation with its dot: that
// line's text replaces both, so each language ends the caption as it writes it.
QString DFT(const QString& frase);
// The phrase and its fields in every language of its dictionary line, the
// custom one included, each once and none empty; the phrase alone when the
// dictionary lacks it.
QStringList TraduzioniFrase(const QString& frase);
// A word the Italian writes alike for things other languages name apart
// ("Numero": the quantity column of a table, a plan's own number, a value
// that does not read as a number). The dictionary finds a phrase by its
// letters alone, so it cannot hold the word twice: each further meaning has
// a line of its own, the word followed by the meaning in brackets ("Numero
// (del piano)"). Italian shows the word itself; another language shows the
// meaning's line, and the word's own line where that line is missing or has
// nothing in the language. The phrase's contour is kept as DFT keeps it,
// the abbreviation's dot too: "N." as a count looks for "N. (quantità)"
// first, whose text then stands for the dot.
QString DFTSenso(const QString& frase, const QString& senso);
// The dictionary phrase of a word in one of its meanings: "Numero (del piano)".
QString FraseSenso(const QString& parola, const QString& senso);
// An empty text for a blank phrase, else " " + DFT(phrase) + " ".
QString DFTSpaziato(const QString& frase);
// DFT(a) + b + DFT(c); b is not translated.
QString DFTComponi(const QString& a, const QString& b, const QString& c);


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

} // namespace bralvo
