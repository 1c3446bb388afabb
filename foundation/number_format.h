// Numbers as the program writes and reads them: decimal comma, a thousands
// separator chosen by the user, rounding codes, and a parser that accepts
// shortcuts and falls back to the expression evaluator.
#pragma once

#include <QString>

#include <cstdint>

namespace bralvo {

// Thousands separator setting, read at every call: 0 blank, 1 ".", 2 none.
// "." is in force until the program parameters are first read.
extern int SeparatoreMigliaia;

// Core operations.
QString FormattaNumero(int codice, bool vuotoSeZero, double valore);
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

// Wrappers.
int64_t TestoInt64Err(const QString& testo, bool& errore);
int64_t TestoInt64(const QString& testo);
int64_t TestoInt64Msg(const QString& testo);
double TestoReale(const QString& testo, bool& errore, int codice);
double TestoRealeMsg(const QString& testo, int codice);
double TestoRealeZero(const QString& testo, int codice);
double TestoRealeExp(const QString& testo, bool& errore);
void ErroreDatiNumerici(bool errore);
void ErroreDatiNumericiIn(bool errore, const QString& luogo);
QString SommaTesti(const QString& a, const QString& b, int codice);
QString ProdottoTesti(const QString& a, const QString& b, int codice);
QString SommaTestoInt64(const QString& testo, int64_t n);
QString Int64Testo(int64_t n);
QString Int64TestoVuoto(int64_t n);
QString Int64TestoPunti(int64_t n);
QString Int64DueCifre(int64_t n);
QString DueCifre(int64_t n);
QString ZeriIniziali(const QString& testo, int larghezza);
QString RealeTestoIntero(double x);
QString RiformattaCampo(const QString& testo, bool vuotoSeZero, int codice);
QString RiformattaNumero(const QString& testo, int codice);
QString ArrotondaFormatta(double& x, bool vuotoSeZero, int codice);

// The nearest whole number of a real, ties to the even neighbour, or false when
// the value is not finite or lies outside the 64-bit range.
bool RealeInInt64Pari(double x, int64_t& risultato);
// The same as a value: 0 when the real has no 64-bit nearest whole number.
int64_t ArrotondaPari(double x);

} // namespace bralvo
