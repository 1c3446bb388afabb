// The clock and the system's date and time formats.
#include "foundation/clock_formats.h"

#include <QLocale>
#include <QRegularExpression>

#include <utility>

namespace bralvo {

namespace {

std::function<QDateTime()> g_orologio;
QString g_formatoData; // empty: the system's
QString g_formatoOra;  // empty: the system's

} // namespace

QDateTime Adesso() { return g_orologio ? g_orologio() : QDateTime::currentDateTime(); }

void ImpostaOrologio(std::function<QDateTime()> orologio) { g_orologio = std::move(orologio); }

QString FormatoDataBreve()
{
    QString formato = g_formatoData.isEmpty() ? QLocale::system().dateFormat(QLocale::ShortFormat) : g_formatoData;
    // A month written as a name ("MMM", "MMMM") would not read back.
    static const QRegularExpression nomeMese(QStringLiteral("M{3,}"));
    return formato.replace(nomeMese, QStringLiteral("MM"));
}

void ImpostaFormatoDataBreve(const QString& formato) { g_formatoData = formato; }

QString FormatoOraLunga()
{
    if (!g_formatoOra.isEmpty())
        return g_formatoOra;
    // Times are local; the zone name some systems put in their long format
    // would only end up in file-name stamps and log lines.
    static const QRegularExpression zona(QStringLiteral("\\s*t+\\s*"));
    return QLocale::system().timeFormat(QLocale::LongFormat).replace(zona, QString()).trimmed();
}

void ImpostaFormatoOraLunga(const QString& formato) { g_formatoOra = formato; }

// Dates are written with Latin digits whatever the system locale, so that they
// read back.
QString TestoData(const QDate& data) { return QLocale::c().toString(data, FormatoDataBreve()); }

QString TestoOra(const QTime& ora) { return QLocale::c().toString(ora, FormatoOraLunga()); }

} // namespace bralvo
