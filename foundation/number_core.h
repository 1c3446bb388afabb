// Numbers as the program writes and reads them, without a word for the user:
// decimal comma, a thousands separator chosen by the user, rounding codes, the
// digits of a formatted number, and a parser that accepts shortcuts and falls
// back to the expression evaluator. The translation reads its language
// number through this unit, so nothing here translates or shows a message:
// the error marker of a number that cannot be written and the readers that
// show the error box are in number_format.h, above the translation.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace bralvo {

// Thousands separator setting, read at every call: 0 blank, 1 ".", 2 none.
// "." is in force until the program parameters are first read.
extern int SeparatoreMigliaia;

// The text of the number at the rounding code, or nothing when it cannot be
// written (not a number, beyond the range, more than 24 characters).
std::optional<QString> CifreNumero(int codice, bool vuotoSeZero, double valore);
// The decimal digits of a whole-valued double, exact at any magnitude.
QString CifreEsatte(double intero);

// Core operations.
double ArrotondaCodice(int codice, bool flag, double valore);
double ArrotondaIntero(double valore);
bool TestoNumero(const QString& testo, double& valore, int64_t codice);
double DividiReale(double a, double b);
int64_t DividiIntero(int64_t a, int64_t b);
bool NonZero(double x);
bool Zero(double x);
double RealeDaInt64(int64_t n);
double PotenzaDieci(int n);

// Helpers of the parser, usable on their own.
QString SoloStampabili(const QString& testo);
QString PuntiInVirgola(const QString& testo);
QString ConvertiOrari(const QString& testo);
int64_t OraInSecondi(const QString& testo);
QString PercentoInFrazione(const QString& testo);
double ParteDecimale(double x);
// A plain number with a decimal point and an optional exponent, read the same
// way whatever the process locale; the whole text must be used and the value
// must be finite.
bool LeggiRealeC(const QString& testo, double& valore);

// Readers.
int64_t TestoInt64Err(const QString& testo, bool& errore);
int64_t TestoInt64(const QString& testo);
double TestoReale(const QString& testo, bool& errore, int codice);
double TestoRealeZero(const QString& testo, int codice);
double TestoRealeExp(const QString& testo, bool& errore);

// Fixed-width digits.
QString DueCifre(int64_t n);
QString ZeriIniziali(const QString& testo, int larghezza);

// The nearest whole number of a real, ties to the even neighbour, or false when
// the value is not finite or lies outside the 64-bit range.
bool RealeInInt64Pari(double x, int64_t& risultato);
// The same as a value: 0 when the real has no 64-bit nearest whole number.
int64_t ArrotondaPari(double x);

// Numbers in records, tags and grid columns: the next "|"-terminated field of
// a record as a whole number; the value of a tagged value "[XXvalue]" (0 when
// the tag is missing); and the comparison used to sort grid columns, true
// when a sorts before b (numerically when asked and both read as numbers).
int64_t EstraiCampoInt64(QString& record);
int64_t ValoreEtichetta(const QString& etichetta, const QString& testo);
bool ConfrontaValori(bool numerico, bool crescente, const QString& a, const QString& b);

} // namespace bralvo
