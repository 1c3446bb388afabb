// Day numbers, the date reader, date values, today's values, time stamps and
// the program's date.
#include "foundation/dates.h"

#include "foundation/clock_formats.h"
#include "foundation/number_format.h"
#include "foundation/text_utils.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <utility>

namespace bralvo {

namespace {

const QDate kBaseValori(1899, 12, 30); // day 0 of date values
constexpr double kMillisecondiGiorno = 86400000.0;

QString dueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

enum class Ordine { GiornoPrima, MesePrima, AnnoPrima };

// Which part the short date format writes first, seen in the text of 11 June
// 2022. Month-first systems are told apart too: read day first, the dates they
// write would come back with day and month exchanged, or not at all.
Ordine ordineData()
{
    const QString esempio = TestoData(QDate(2022, 6, 11));
    if (esempio.startsWith(QLatin1Char('2')))
        return Ordine::AnnoPrima;
    qsizetype cifre = 0;
    while (cifre < esempio.size() && esempio[cifre].isDigit())
        ++cifre;
    return esempio.left(cifre).toInt() == 6 ? Ordine::MesePrima : Ordine::GiornoPrima;
}

} // namespace

int AnnoOggi = 0;
int MeseOggi = 0;
int GiornoOggi = 0;
int64_t NumeroGiornoOggi = 0;

// Today's values are valid from program start, before any window refreshes them.
[[maybe_unused]] static const int64_t g_oggiIniziale = AggiornaOggi();

int64_t NumeroGiorno(int anno, int mese, int giorno)
{
    return int64_t(anno) * 500 + int64_t(mese) * 35 + giorno;
}

void ScomponiNumeroGiorno(int64_t n, int& anno, int& mese, int& giorno)
{
    // The day is what is left of the year's remainder after the months: a
    // plain n mod 35 would mix in the year, since 500 is no multiple of 35.
    anno = int(n / 500);
    mese = int((n % 500) / 35);
    giorno = int((n % 500) % 35);
}

QString NomeMese(int mese)
{
    static const char* const nomi[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                         "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return mese >= 1 && mese <= 12 ? QString::fromLatin1(nomi[mese - 1]) : QString();
}

QString MeseInNumero(const QString& testo)
{
    QString maiuscolo = Maiuscolo(testo);
    for (int m = 1; m <= 12; ++m) {
        const QString nome = Maiuscolo(NomeMese(m));
        const qsizetype pos = maiuscolo.indexOf(nome);
        if (pos >= 0)
            return maiuscolo.replace(pos, nome.size(), dueCifre(m));
    }
    return testo;
}

bool LeggiData(const QString& testo, int& giorno, int& mese, int& anno)
{
    QString t = MeseInNumero(Pulisci(testo));
    for (QChar& c : t)
        if (c < u'0' || c > u'9')
            c = u'/';

    // The parts come in the order the system writes dates. A missing part
    // takes today's value of the part it stands for, so "/3" is March of this
    // year and, year first, "2024/3" is today's day of March 2024.
    struct Campo {
        int* valore;
        int oggi;
    };
    Campo campi[3] = {{&giorno, GiornoOggi}, {&mese, MeseOggi}, {&anno, AnnoOggi}};
    const Ordine ordine = ordineData();
    if (ordine == Ordine::MesePrima)
        std::swap(campi[0], campi[1]);
    else if (ordine == Ordine::AnnoPrima)
        std::swap(campi[0], campi[2]);

    bool ok = true;
    qsizetype pos = 0;
    for (const Campo& campo : campi) {
        const qsizetype barra = t.indexOf(u'/', pos);
        const QString parte = barra < 0 ? t.mid(pos) : t.mid(pos, barra - pos);
        pos = barra < 0 ? t.size() : barra + 1;
        if (Pulisci(parte).isEmpty()) {
            *campo.valore = campo.oggi;
            continue;
        }
        bool errore = false;
        const int64_t v = TestoInt64Err(parte, errore);
        // A value beyond the range of a date part is no better than one that
        // does not read.
        if (errore || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) {
            ok = false;
            *campo.valore = 0;
        } else {
            *campo.valore = int(v);
        }
    }
    anno = AnnoCompleto(anno);
    return ok;
}

int AnnoCompleto(int anno)
{
    if (anno <= 30)
        return anno + 2000;
    if (anno <= 99)
        return anno + 1900;
    if (anno >= 2900)
        return 2899;
    return anno;
}

bool AnnoBisestile(int anno)
{
    if (anno < 1582)
        return anno % 4 == 0;
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

int GiorniMese(int anno, int mese)
{
    switch (mese) {
    case 4: case 6: case 9: case 11:
        return 30;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    default:
        return AnnoBisestile(anno) ? 29 : 28;
    }
}

// The calendar rule alone would accept 29 February of a Julian leap year before
// 1582 (1500, say), which the date type cannot hold; such a day is not valid.
bool DataValida(int giorno, int mese, int anno)
{
    return mese >= 1 && mese <= 12 && giorno >= 1 && giorno <= GiorniMese(anno, mese) && anno >= 1 && anno <= 9999
        && QDate(anno, mese, giorno).isValid();
}

QString DataTesto(int giorno, int mese, int anno)
{
    return DataValida(giorno, mese, anno) ? TestoData(QDate(anno, mese, giorno)) : QString();
}

double CodificaData(int giorno, int mese, int anno)
{
    const QDate data = DataValida(giorno, mese, anno) ? QDate(anno, mese, giorno) : QDate(2001, 1, 1);
    return double(kBaseValori.daysTo(data));
}

double ValoreDataOra(const QDateTime& momento)
{
    return double(kBaseValori.daysTo(momento.date())) + momento.time().msecsSinceStartOfDay() / kMillisecondiGiorno;
}

QDateTime DataOraDaValore(double valore)
{
    const double giorni = std::floor(valore);
    const int ms = qBound(0, int(std::lround((valore - giorni) * kMillisecondiGiorno)), int(kMillisecondiGiorno) - 1);
    return QDateTime(kBaseValori.addDays(qint64(giorni)), QTime::fromMSecsSinceStartOfDay(ms));
}

int64_t TestoInNumeroGiorno(const QString& testo)
{
    int g = 0, m = 0, a = 0;
    return LeggiData(testo, g, m, a) ? NumeroGiorno(a, m, g) : 0;
}

QString DataDaNumeroGiorno(int64_t n)
{
    int a = 0, m = 0, g = 0;
    ScomponiNumeroGiorno(n, a, m, g);
    return DataTesto(g, m, a);
}

QString DataInNumeroGiorno(const QString& testo)
{
    return FormattaNumero(0, true, double(TestoInNumeroGiorno(testo)));
}

QString NumeroGiornoInData(const QString& testo) { return DataDaNumeroGiorno(TestoInt64(testo)); }

QString NumeroGiornoTesto(int giorno, int mese, int anno) { return QString::number(NumeroGiorno(anno, mese, giorno)); }

int64_t AggiornaOggi()
{
    const QDate oggi = Adesso().date();
    AnnoOggi = oggi.year();
    MeseOggi = oggi.month();
    GiornoOggi = oggi.day();
    NumeroGiornoOggi = NumeroGiorno(AnnoOggi, MeseOggi, GiornoOggi);
    return NumeroGiornoOggi;
}

QString TimbroGiorno(int giorno, int mese, int anno)
{
    QString ora = TestoOra(Adesso().time());
    ora.replace(u':', u'-').replace(u'.', u'-');
    return QString::number(NumeroGiorno(anno, mese, giorno)).mid(2) + QStringLiteral(" del ") + dueCifre(giorno)
        + u'-' + dueCifre(mese) + u'-' + QString::number(anno) + QStringLiteral(" ore ") + ora;
}

QString TimbroDataOra(const QString& prefisso)
{
    AggiornaOggi();
    return prefisso + TimbroGiorno(GiornoOggi, MeseOggi, AnnoOggi);
}

QString DataProgramma()
{
    const QFileInfo programma(QCoreApplication::applicationFilePath());
    return programma.exists() ? TestoData(programma.lastModified().date()) : QString();
}

} // namespace bralvo
