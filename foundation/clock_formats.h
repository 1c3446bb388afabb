// The clock and the system's date and time formats, each replaceable so that
// tests run on a fixed day and on day-first and year-first systems alike. Kept
// apart from the date routines, so that the error log can stamp its lines
// without depending on the number reading those routines use.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <functional>

namespace bralvo {

// The clock: the system's local time unless replaced; an empty function
// restores the system clock.
QDateTime Adesso();
void ImpostaOrologio(std::function<QDateTime()> orologio);

// The short date format: the system's unless replaced (an empty text restores
// it). Month names are always written as numbers, so every date text the
// program writes reads back through LeggiData.
QString FormatoDataBreve();
void ImpostaFormatoDataBreve(const QString& formato);
// The long time format: the system's unless replaced (empty restores it).
QString FormatoOraLunga();
void ImpostaFormatoOraLunga(const QString& formato);
// A date in the short date format, a time in the long time format.
QString TestoData(const QDate& data);
QString TestoOra(const QTime& ora);

} // namespace bralvo
