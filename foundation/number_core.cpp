// Numbers as the program writes and reads them, without a word for the user
// (see number_core.h): one formatter driven by a rounding code, its numeric
// twin, one parser with the user's shortcuts and the expression fallback, and
// the small readers built on them, down to the numbers of records, tags and
// grid columns.
#include "foundation/number_core.h"

#include "foundation/expression.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace bralvo {

int SeparatoreMigliaia = 1;

namespace {

// How a rounding code rounds and prints.
enum class Decimali {
    Nessuno,  // whole number
    Mostra,   // shown when not zero, all digits
    Togli,    // shown when not zero, trailing zeros dropped
    DueMin,   // shown when not zero, trailing zeros dropped down to two; ",00" otherwise
    Sempre,   // always shown
};

struct Forma {
    int potenza = 0;       // rounding to tens (1), hundreds (2), thousands (3)
    int decimali = 0;      // digits after the comma
    Decimali stile = Decimali::Nessuno;
    bool virgolaZeri = false; // ",00" after the whole number
    bool minuti = false;      // minutes and seconds
    bool invariato = false;   // ArrotondaCodice leaves the value as it is
};

Forma FormaDelCodice(int codice)
{
    using D = Decimali;
    switch (codice) {
    case 0:
    case 1: return {};
    case 2:
    case 3:
    case 4: return {codice - 1};
    case 5: return {0, 0, D::Nessuno, true};
    case 6:
    case 7:
    case 8: return {codice - 5, 0, D::Nessuno, true};
    case 10: return {0, 2, D::Mostra};
    case 11: return {0, 2, D::Togli};
    case 12: return {0, 2, D::Sempre};
    case 13: return {0, 3, D::Mostra};
    case 14: return {0, 3, D::Togli};
    case 15: return {0, 3, D::Sempre};
    case 16: return {0, 4, D::Mostra};
    case 17: return {0, 4, D::Togli};
    case 18: return {0, 4, D::Sempre};
    case 20: return {0, 2, D::Nessuno, false, true};
    case 21: return {0, 1, D::Mostra};
    case 22: return {0, 1, D::Sempre};
    case 23: return {0, 3, D::DueMin};
    case 24: return {0, 4, D::DueMin};
    case 25: return {0, 6, D::Mostra};
    case 26: return {0, 6, D::Togli};
    case 27: return {0, 6, D::Sempre};
    case 28: return {0, 6, D::DueMin};
    case 29: return {0, 8, D::Mostra};
    case 30: return {0, 8, D::Togli};
    case 31: return {0, 8, D::Sempre};
    case 32: return {0, 8, D::DueMin};
    default: break; // 9, 19, 33 and above
    }
    Forma f;
    f.invariato = true;
    return f;
}

// x rounded to a multiple of `passo` (halves upward).
double ArrotondaMultiplo(double x, double passo) { return ArrotondaIntero(x / passo) * passo; }

// x rounded to d decimals. Only the fraction is scaled: scaling the whole
// value puts a large whole number (12 digits and more at six decimals)
// beyond the exact range of a double, and dividing back then gives a value
// just below it, which is written and read one unit off.
double ArrotondaDecimali(double x, int d)
{
    if (!std::isfinite(x))
        return x;
    const double intero = std::trunc(x);
    const double frazione = x - intero; // exact
    if (frazione == 0)
        return x;
    const double scala = PotenzaDieci(d);
    return intero + ArrotondaIntero(frazione * scala) / scala;
}

// The decimal part of a code with d decimals; x loses the fraction written.
QString ParteDecimaleTesto(double& x, const Forma& forma)
{
    const int d = forma.decimali;
    const double scala = PotenzaDieci(d);
    double f = ParteDecimale(x + 5 / (scala * 10));
    if (f > 0.9999999)
        f = 0;
    if (f < 1 / scala) {
        switch (forma.stile) {
        case Decimali::Sempre: return QLatin1Char(',') + QString(d, QLatin1Char('0'));
        case Decimali::DueMin: return QStringLiteral(",00");
        default: return {};
        }
    }
    const auto cifre = std::min<int64_t>(int64_t(f * scala + 0.001), int64_t(scala) - 1);
    QString testo = QLatin1Char(',') + QString::number(cifre).rightJustified(d, QLatin1Char('0'));
    x -= f;
    const int minimo = forma.stile == Decimali::Togli ? 1 : forma.stile == Decimali::DueMin ? 3 : int(testo.size());
    while (testo.size() > minimo && testo.endsWith(QLatin1Char('0')))
        testo.chop(1);
    return testo;
}

// Minutes and seconds: the fraction of x is a fraction of a minute.
QString SecondiTesto(double& x)
{
    const double f = ParteDecimale(x + 0.005);
    if (f < 0.01)
        return QStringLiteral(":00");
    const int secondi = int(f * 60 + 0.0017);
    x -= f;
    return QLatin1Char(':') + QString::number(secondi).rightJustified(2, QLatin1Char('0'));
}

// Puts the whole part of x (x >= 0, rounded with halves upward) in front of
// `testo`, with the thousands separator of the setting. The digits are exact,
// also beyond 2^53 where stepwise division by ten drifts. The text never grows
// past 24 characters: separators are dropped first, then the number is an
// error. Returns false in that case.
bool AnteponiParteIntera(QString& testo, double x)
{
    double intero = std::floor(x);
    if (x - intero >= 0.5)
        intero += 1;
    const QString cifre = CifreEsatte(intero);

    const QChar separatore = SeparatoreMigliaia == 0 ? QLatin1Char(' ') : QLatin1Char('.');
    bool separatori = SeparatoreMigliaia == 0 || SeparatoreMigliaia == 1;
    int contatore = 0;
    QString parte; // built from the right, reversed at the end
    const qsizetype coda = testo.size();
    for (qsizetype i = cifre.size() - 1; i >= 0; --i) {
        if (coda + parte.size() >= 24) {
            if (separatori) {
                parte.remove(separatore);
                separatori = false;
            }
            if (coda + parte.size() >= 24)
                return false;
        }
        parte += cifre.at(i);
        if (separatori && ++contatore == 3 && i > 0) {
            parte += separatore;
            contatore = 0;
        }
    }
    std::reverse(parte.begin(), parte.end());
    testo.prepend(parte);
    return true;
}

// A whole number written with an optional sign and at most 15 digits.
bool LeggiIntero(const QString& testo, int64_t& valore)
{
    QString t = Pulisci(testo);
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    if (t.isEmpty() || t.size() > 15 || !TuttoCifre(t))
        return false;
    valore = negativo ? -t.toLongLong() : t.toLongLong();
    return true;
}

// h:m:s as seconds; a part that does not read counts 0.
int64_t SecondiDiOrario(const QString& testo)
{
    const QStringList parti = testo.split(QLatin1Char(':'));
    int64_t h = 0, m = 0, s = 0;
    LeggiIntero(parti.value(0), h);
    LeggiIntero(parti.value(1), m);
    LeggiIntero(parti.value(2), s);
    return h * 3600 + m * 60 + s;
}

QString MinutiInCentesimi(int64_t minuti)
{
    return QString::number(std::llround(double(minuti) * 100 / 60)).rightJustified(2, QLatin1Char('0'));
}

// The plain reading of TestoNumero: shortcuts, decimal comma or point and
// thousands groups, without the evaluator.
bool LeggiNumeroSemplice(QString s, int codice, double& valore)
{
    const bool negativo = s.startsWith(QLatin1Char('-'));
    if (negativo)
        s.remove(0, 1);
    int piu = 0;
    while (s.endsWith(QLatin1Char('+'))) {
        s.chop(1);
        ++piu;
    }
    s += QStringLiteral("000").repeated(piu);
    if (codice == 20)
        s.replace(QLatin1Char(':'), QLatin1Char(','));
    if (codice >= 0)
        s = PuntiInVirgola(s);

    // A separator with one to six characters after it starts the decimals.
    double decimale = 0;
    for (qsizetype j = s.size() - 2; j >= 0 && j >= s.size() - 7; --j) {
        if (s.at(j) != QLatin1Char(',') && s.at(j) != QLatin1Char('.'))
            continue;
        const QString cifre = s.mid(j + 1);
        if (!TuttoCifre(cifre))
            return false;
        double v = double(cifre.toLongLong());
        if (codice == 20)
            v = std::round(v * 100 / 60);
        decimale = v / PotenzaDieci(int(cifre.size()));
        s.truncate(j);
        break;
    }

    // Whole part from the right: every fourth character may be a blank or a
    // "." standing for a thousands separator.
    QString cifre;
    int contatore = 0;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (++contatore == 4 && i > 0) {
            contatore = 1;
            if (s.at(i) == QLatin1Char(' ') || s.at(i) == QLatin1Char('.'))
                --i;
        }
        cifre.prepend(s.at(i));
    }
    if (!TuttoCifre(cifre))
        return false;
    double intero = 0;
    for (QChar c : cifre)
        intero = intero * 10 + (c.unicode() - '0');

    const double v = ArrotondaCodice(codice, false, intero + decimale);
    if (!std::isfinite(v))
        return false;
    valore = negativo ? -v : v;
    return true;
}

} // namespace

// ---- Core operations ----

// The decimal digits of a whole-valued double, exact at any magnitude.
QString CifreEsatte(double intero)
{
    char buffer[400];
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, intero, std::chars_format::fixed, 0).ptr;
    return QString::fromLatin1(buffer, fine - buffer);
}

double ArrotondaIntero(double x)
{
    if (x > -2147483647.0 && x < 2147483648.0)
        return std::nearbyint(x + 0.00001);
    return x > 0 ? std::trunc(x + 0.49999) : std::trunc(x - 0.49999);
}

double ArrotondaCodice(int codice, bool, double x)
{
    if (codice < 0)
        return ArrotondaMultiplo(x, -double(codice));
    const Forma f = FormaDelCodice(codice);
    if (f.invariato)
        return x;
    if (f.potenza > 0)
        return ArrotondaMultiplo(x, PotenzaDieci(f.potenza));
    return f.decimali > 0 ? ArrotondaDecimali(x, f.decimali) : ArrotondaIntero(x);
}

std::optional<QString> CifreNumero(int codice, bool vuotoSeZero, double x)
{
    if (vuotoSeZero && Zero(x))
        return QString();
    const bool negativo = x < 0;
    if (std::isnan(x))
        return std::nullopt;
    x = std::fabs(x);

    const Forma forma = FormaDelCodice(codice);
    if (codice < 0)
        x = ArrotondaMultiplo(x, -double(codice));
    else if (forma.potenza > 0)
        x = ArrotondaMultiplo(x, PotenzaDieci(forma.potenza));
    if (!std::isfinite(x))
        return std::nullopt;

    QString testo;
    if (forma.minuti)
        testo = SecondiTesto(x);
    else if (forma.decimali > 0)
        testo = ParteDecimaleTesto(x, forma);

    if (forma.minuti && x < 10 && ArrotondaIntero(x) < 10)
        testo.prepend(QLatin1Char('0') + QString::number(int(ArrotondaIntero(x))));
    else if (!AnteponiParteIntera(testo, x))
        return std::nullopt;

    if (negativo && testo != QLatin1String("0"))
        testo.prepend(QLatin1Char('-'));
    if (vuotoSeZero && testo == QLatin1String("0"))
        return QString();
    if (forma.virgolaZeri)
        testo += QStringLiteral(",00");
    return testo;
}

bool TestoNumero(const QString& testo, double& valore, int64_t codice)
{
    const int codice32 = int(int32_t(uint32_t(uint64_t(codice))));
    valore = 0;
    const QString pulito = PercentoInFrazione(ConvertiOrari(SoloStampabili(Pulisci(testo))));
    if (pulito.isEmpty())
        return true;
    if (LeggiNumeroSemplice(pulito, codice32, valore))
        return true;
    valore = 0;
    if (EspressioneInCorso())
        return false;
    int posizione = 0, errore = 0;
    const double v = CalcolaEspressione(pulito, posizione, errore);
    if (errore != 0)
        return false;
    valore = v;
    return true;
}

double DividiReale(double a, double b) { return b == 0 ? 0 : a / b; }

int64_t DividiIntero(int64_t a, int64_t b)
{
    if (b == 0)
        return 0;
    // The one quotient that does not fit (and would trap the processor).
    if (b == -1 && a == std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::max();
    return a / b;
}

bool NonZero(double x) { return x < -0.00005 || x > 0.00005; }
bool Zero(double x) { return x >= -0.00005 && x <= 0.00005; }
double RealeDaInt64(int64_t n) { return double(n); }

double PotenzaDieci(int n)
{
    double r = 1;
    for (int i = 0; i < n && std::isfinite(r); ++i)
        r *= 10;
    return r;
}

// ---- Helpers of the parser ----

// The codes are those of the code page the program stores its texts in, where
// the euro sign is 128: it stays, so "2*€" reaches the evaluator.
QString SoloStampabili(const QString& testo)
{
    QString r;
    r.reserve(testo.size());
    for (QChar c : testo) {
        const int codice = windows1252Code(c);
        if (codice >= 32 && codice <= 128)
            r += c;
    }
    return r;
}

QString PuntiInVirgola(const QString& testo)
{
    if (SeparatoreMigliaia != 1 || !testo.contains(QLatin1Char('.')))
        return testo;
    QString s = testo;
    if (!s.contains(QLatin1Char(','))) {
        qsizetype decimale = -1;
        const qsizetype n = s.size();
        if (s.startsWith(QLatin1Char('.'))) {
            s.prepend(QLatin1Char('0'));
            decimale = 1;
        } else if (s.startsWith(QLatin1String("0."))) {
            decimale = 1;
        } else if (s.startsWith(QLatin1String("-0."))) {
            decimale = 2;
        } else if (n > 2 && s.at(n - 2) == QLatin1Char('.')) {
            decimale = n - 2;
        } else if (n > 3 && s.at(n - 3) == QLatin1Char('.')) {
            decimale = n - 3;
        }
        if (decimale >= 0)
            s[decimale] = QLatin1Char(',');
    }
    s.remove(QLatin1Char('.'));
    return s;
}

QString ConvertiOrari(const QString& testo)
{
    if (testo.count(QLatin1Char(':')) != 2)
        return testo;
    if (testo.count(QLatin1Char('-')) != 1)
        return QString::number(SecondiDiOrario(testo));

    // A time range h1:m1-h2:m2 becomes the expression of its length in hours
    // with hundredths.
    const qsizetype meno = testo.indexOf(QLatin1Char('-'));
    const QStringList da = testo.left(meno).split(QLatin1Char(':'));
    const QStringList a = testo.mid(meno + 1).split(QLatin1Char(':'));
    int64_t h1 = 0, m1 = 0, h2 = 0, m2 = 0;
    if (da.size() != 2 || a.size() != 2 || !LeggiIntero(da[0], h1) || !LeggiIntero(da[1], m1) ||
        !LeggiIntero(a[0], h2) || !LeggiIntero(a[1], m2))
        return testo;
    if (h2 < h1)
        h2 += 24;
    return QStringLiteral("%1,%2-%3,%4")
        .arg(QString::number(h2), MinutiInCentesimi(m2), QString::number(h1), MinutiInCentesimi(m1));
}

int64_t OraInSecondi(const QString& testo)
{
    return testo.count(QLatin1Char(':')) == 2 ? SecondiDiOrario(testo) : 0;
}

QString PercentoInFrazione(const QString& testo)
{
    if (!testo.contains(QLatin1Char('%')))
        return testo;
    for (QChar c : QStringLiteral("+-/*"))
        if (testo.contains(c))
            return testo;
    QString r = testo;
    return r.replace(QLatin1Char('%'), QStringLiteral("/100"));
}

double ParteDecimale(double x) { return std::isfinite(x) ? x - std::trunc(x) : 0; }

bool LeggiRealeC(const QString& testo, double& valore)
{
    QByteArray latino = testo.toLatin1();
    // from_chars takes a minus but no plus sign.
    if (latino.startsWith('+')) {
        latino.remove(0, 1);
        if (latino.startsWith('-'))
            return false;
    }
    double v = 0;
    const char* fine = latino.constData() + latino.size();
    const auto [p, ec] = std::from_chars(latino.constData(), fine, v, std::chars_format::general);
    if (ec != std::errc() || p != fine || !std::isfinite(v))
        return false;
    valore = v;
    return true;
}

bool RealeInInt64Pari(double x, int64_t& risultato)
{
    // Below 2^52 in size a real truncates to a whole number that converts
    // back exactly, so its floor and parity come from that number, without
    // the library's floor and remainder (this runs for every quantity and
    // score of every trial). Ties go to the even neighbour as below.
    if (std::fabs(x) < 4503599627370496.0) {
        int64_t i = int64_t(x);
        if (double(i) > x)
            --i;
        const double resto = x - double(i);
        if (resto > 0.5 || (resto == 0.5 && (i & 1) != 0))
            ++i;
        risultato = i;
        return true;
    }
    if (!std::isfinite(x))
        return false;
    double r = std::floor(x);
    const double resto = x - r;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(r, 2) != 0))
        r += 1;
    // 2^63 is exact as a double; every double below it fits.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        return false;
    risultato = int64_t(r);
    return true;
}

int64_t ArrotondaPari(double x)
{
    int64_t n = 0;
    return RealeInInt64Pari(x, n) ? n : 0;
}

// ---- Wrappers ----

int64_t TestoInt64Err(const QString& testo, bool& errore)
{
    double v = 0;
    int64_t r = 0;
    if (!TestoNumero(testo, v, 0) || !RealeInInt64Pari(v, r)) {
        errore = true;
        return 0;
    }
    return r;
}

int64_t TestoInt64(const QString& testo)
{
    bool errore = false;
    return TestoInt64Err(testo, errore);
}

double TestoReale(const QString& testo, bool& errore, int codice)
{
    double v = 0;
    if (!TestoNumero(testo, v, codice)) {
        errore = true;
        return 0;
    }
    return v;
}

double TestoRealeZero(const QString& testo, int codice)
{
    bool errore = false;
    return TestoReale(testo, errore, codice);
}

double TestoRealeExp(const QString& testo, bool& errore)
{
    // Reals written in the standard exponent form, e.g. "1.23456789012E+15".
    if (testo.indexOf(QLatin1Char('E')) >= 10) {
        double v = 0;
        if (LeggiRealeC(Pulisci(testo), v))
            return v;
        errore = true;
        return 0;
    }
    return TestoReale(testo, errore, 26);
}

QString DueCifre(int64_t n)
{
    if (n <= 0)
        return QStringLiteral("00");
    return n <= 9 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

QString ZeriIniziali(const QString& testo, int larghezza)
{
    const int zeri = std::clamp(larghezza - int(testo.size()), 0, 30);
    return (QString(zeri, QLatin1Char('0')) + testo).left(std::max(0, larghezza));
}

// ---- Numbers in records, tags and grid columns ----

int64_t EstraiCampoInt64(QString& record) { return TestoInt64(EstraiCampo(record)); }

int64_t ValoreEtichetta(const QString& etichetta, const QString& testo)
{
    int inizio = 0, fine = 0;
    if (!TrovaEtichetta(inizio, fine, etichetta, testo))
        return 0;
    const int da = inizio + 1 + int(etichetta.size());
    return TestoInt64(testo.mid(da, fine - da));
}

bool ConfrontaValori(bool numerico, bool crescente, const QString& a, const QString& b)
{
    if (numerico) {
        bool errore = false;
        const double va = TestoReale(a, errore, 26);
        const double vb = TestoReale(b, errore, 26);
        if (!errore)
            return crescente ? va < vb : va > vb;
    }
    const QString ua = Maiuscolo(a), ub = Maiuscolo(b);
    return crescente ? ua < ub : ua > ub;
}

} // namespace bralvo
