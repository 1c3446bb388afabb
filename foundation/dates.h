// Dates as the program reads, writes and keeps them: day numbers that sort like
// the dates they stand for, the reader of dates typed the Italian way, date
// values (days since 30 December 1899, the time as the fraction), today's
// values, the date-and-time stamps put into file names, and the date of the
// program's own file.
//
// The clock and the system's date and time formats (clock_formats.h, included
// here) can be replaced, so that tests run on a fixed day and on day-first and
// year-first systems alike.
#pragma once

#include "foundation/clock_formats.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>

namespace bralvo {

// Day numbers: year × 500 + month × 35 + day, a signed 64-bit integer. They
// sort like dates but are not contiguous.
int64_t NumeroGiorno(int anno, int mese, int giorno);
void ScomponiNumeroGiorno(int64_t n, int& anno, int& mese, int& giorno);
// The day number of the date read by LeggiData, without a validity check; 0
// when the text does not read.
int64_t TestoInNumeroGiorno(const QString& testo);
// DataTesto of the decoded day number.
QString DataDaNumeroGiorno(int64_t n);
// TestoInNumeroGiorno written as a whole number with thousands separators,
// blank for 0.
QString DataInNumeroGiorno(const QString& testo);
// The day-number text read back as a whole number, then DataDaNumeroGiorno.
QString NumeroGiornoInData(const QString& testo);
// The day number as plain decimal digits.
QString NumeroGiornoTesto(int giorno, int mese, int anno);

// Reads a date typed with any separators, Italian month names allowed: day,
// month and year, or in the order of a system that writes the year or the
// month first. A missing part takes today's value, a two-digit year is
// completed. True unless a part present does not read as a whole number (that
// part is then 0). No range check: DataTesto and CodificaData decide validity.
bool LeggiData(const QString& testo, int& giorno, int& mese, int& anno);
// The first full Italian month name found (in calendar order) replaced by its
// number as two digits, in an upper-case copy; the text unchanged when none.
QString MeseInNumero(const QString& testo);

// Calendar rules.
int AnnoCompleto(int anno);
bool AnnoBisestile(int anno); // Julian rule before 1582, Gregorian from 1582
int GiorniMese(int anno, int mese);
// Month 1 to 12, day 1 to GiorniMese, and a day the date type can hold
// (years 1 to 9999 of the proleptic Gregorian calendar).
bool DataValida(int giorno, int mese, int anno);
QString NomeMese(int mese); // "Gennaio" ... "Dicembre"; empty outside 1 to 12

// The date in the short date format; empty when the date is not valid.
QString DataTesto(int giorno, int mese, int anno);
// The date value of the date; 1 January 2001 when the date is not valid.
double CodificaData(int giorno, int mese, int anno);
// Date values: days since 30 December 1899, the time of day as the fraction.
double ValoreDataOra(const QDateTime& momento);
QDateTime DataOraDaValore(double valore);

// Today, as decoded at the last refresh. Set when the program starts and
// refreshed by AggiornaOggi.
extern int AnnoOggi;
extern int MeseOggi;
extern int GiornoOggi;
extern int64_t NumeroGiornoOggi;
// Refreshes today's values from the clock; returns today's day number.
int64_t AggiornaOggi();

// Stamps for file names: the day number from its third digit, " del ", the
// date as dd-mm-yyyy, " ore " and the current time with ":" and "." made "-".
QString TimbroGiorno(int giorno, int mese, int anno);
// AggiornaOggi, then the prefix followed by TimbroGiorno of today.
QString TimbroDataOra(const QString& prefisso);

// The date of the program's own file as a date text; empty when not found.
QString DataProgramma();

} // namespace bralvo
