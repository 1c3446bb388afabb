// The number texts the user reads: the formatter, which writes the translated
// error marker "Errore..." for a number that cannot be written, the readers
// that show the error box when a text does not read, and the small wrappers
// built on the formatter. Everything below them (rounding codes, the parser,
// the digits) is in number_core.h, included here.
#pragma once

#include "foundation/number_core.h"

#include <QString>

#include <cstdint>

namespace bralvo {

QString FormattaNumero(int codice, bool vuotoSeZero, double valore);

// Readers that show "Valore numerico errato" when the text does not read.
int64_t TestoInt64Msg(const QString& testo);
double TestoRealeMsg(const QString& testo, int codice);
// "Dati numerici errati" (with " in: " and the place) when the flag is set.
void ErroreDatiNumerici(bool errore);
void ErroreDatiNumericiIn(bool errore, const QString& luogo);

// Wrappers of the formatter.
QString SommaTesti(const QString& a, const QString& b, int codice);
QString ProdottoTesti(const QString& a, const QString& b, int codice);
QString SommaTestoInt64(const QString& testo, int64_t n);
QString Int64Testo(int64_t n);
QString Int64TestoVuoto(int64_t n);
QString Int64TestoPunti(int64_t n);
QString Int64DueCifre(int64_t n);
QString RealeTestoIntero(double x);
QString RiformattaCampo(const QString& testo, bool vuotoSeZero, int codice);
QString RiformattaNumero(const QString& testo, int codice);
// As RiformattaNumero, without the error box: a text that is no number comes
// back as it is (for rows that arrive many at a time, imported or pasted, and
// that the totals report).
QString RiformattaSeNumero(const QString& testo, int codice);
QString ArrotondaFormatta(double& x, bool vuotoSeZero, int codice);

} // namespace bralvo
