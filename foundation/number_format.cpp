// The number texts the user reads: the formatter with its error marker, the
// readers that show the error box, and the small wrappers built on them.
#include "foundation/number_format.h"

#include "foundation/messages.h"
#include "foundation/translation.h"

#include <cmath>
#include <optional>

namespace bralvo {

namespace {

QString TestoErrore(bool negativo)
{
    // The word is translated at each call, and the sign goes on afterwards, outside the text that
    // is translated.
    const QString e = DFT(QStringLiteral("Errore..."));
    return negativo ? QLatin1Char('-') + e : e;
}

} // namespace

QString FormattaNumero(int codice, bool vuotoSeZero, double x)
{
    if (const std::optional<QString> testo = CifreNumero(codice, vuotoSeZero, x))
        return *testo;
    // Not-a-number compares false with 0, so it gets the marker without a sign, while minus
    // infinity gets "-" before it.
    return TestoErrore(x < 0);
}

int64_t TestoInt64Msg(const QString& testo)
{
    bool errore = false;
    const int64_t r = TestoInt64Err(testo, errore);
    if (errore)
        MostraErrore(QStringLiteral("Valore numerico errato"));
    // The box does not stop the caller: the value the reader gave is returned even after an error,
    // and the flag stays here.
    return r;
}

double TestoRealeMsg(const QString& testo, int codice)
{
    bool errore = false;
    const double v = TestoReale(testo, errore, codice);
    if (errore)
        MostraErrore(QStringLiteral("Valore numerico errato"));
    return v;
}

void ErroreDatiNumerici(bool errore)
{
    if (errore)
        MostraErrore(QStringLiteral("Dati numerici errati"));
}

void ErroreDatiNumericiIn(bool errore, const QString& luogo)
{
    if (!errore)
        return;
    QString testo = QStringLiteral("Dati numerici errati");
    if (!luogo.isEmpty())
        testo += QStringLiteral(" in: ") + luogo;
    MostraErrore(testo);
}

QString SommaTesti(const QString& a, const QString& b, int codice)
{
    // Both texts are read with the same code that formats the result, and true asks for a blank
    // when the sum is zero.
    return FormattaNumero(codice, true, TestoRealeZero(a, codice) + TestoRealeZero(b, codice));
}

QString ProdottoTesti(const QString& a, const QString& b, int codice)
{
    return FormattaNumero(codice, true, TestoRealeZero(a, codice) * TestoRealeZero(b, codice));
}

QString SommaTestoInt64(const QString& testo, int64_t n)
{
    // The sum is made in doubles, so whole numbers beyond 2^53 can lose their last digits.
    return FormattaNumero(0, true, TestoRealeZero(testo, 0) + double(n));
}

QString Int64Testo(int64_t n) { return FormattaNumero(0, false, double(n)); }

QString Int64TestoVuoto(int64_t n) { return FormattaNumero(0, true, double(n)); }

QString Int64TestoPunti(int64_t n)
{
    // The formatter takes no separator argument and reads this global at every call, so "." is put
    // in force for one call. Nothing may return between the change and the restore, or the user's
    // setting would be lost.
    const int salvato = SeparatoreMigliaia;
    SeparatoreMigliaia = 1;
    const QString r = FormattaNumero(1, false, double(n));
    SeparatoreMigliaia = salvato;
    return r;
}

QString Int64DueCifre(int64_t n)
{
    const QString t = Int64Testo(n);
    // 7 gives "07", while 12 and -3 come back without an added zero.
    return n >= 0 && n <= 9 ? QLatin1Char('0') + t : t;
}

QString RealeTestoIntero(double x)
{
    int64_t n = 0;
    // Ties go to the even neighbour: 2.5 gives "2" and 3.5 gives "4", with no thousands separator.
    if (RealeInInt64Pari(x, n))
        return QString::number(n);
    // Beyond the 64-bit range every double is already whole.
    return std::isfinite(x) ? CifreEsatte(x) : TestoErrore(x < 0);
}

QString RiformattaCampo(const QString& testo, bool vuotoSeZero, int codice)
{
    bool errore = false;
    const double v = TestoReale(testo, errore, codice);
    if (errore) {
        MostraErrore(QStringLiteral("Dati numerici errati"));
        // The text goes back as typed, so a wrong entry is not replaced by a number.
        return testo;
    }
    return FormattaNumero(codice, vuotoSeZero, v);
}

QString RiformattaNumero(const QString& testo, int codice)
{
    double v = 0;
    if (!TestoNumero(testo, v, codice)) {
        // "Numero" as a value written in digits, not the quantity of a table.
        Errore(DFTSenso(QStringLiteral("Numero \""), QStringLiteral("valore")) + testo
               + DFT(QStringLiteral("\" errato")));
        return testo;
    }
    return FormattaNumero(codice, true, v);
}

QString RiformattaSeNumero(const QString& testo, int codice)
{
    double v = 0;
    return TestoNumero(testo, v, codice) ? FormattaNumero(codice, true, v) : testo;
}

QString ArrotondaFormatta(double& x, bool vuotoSeZero, int codice)
{
    // The caller's variable is rounded too, so later sums use the same value the text shows.
    x = ArrotondaCodice(codice, false, x);
    return FormattaNumero(codice, vuotoSeZero, x);
}

} // namespace bralvo
