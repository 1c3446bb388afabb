// Rounding codes as the user chooses and reads them.
#include "foundation/rounding_codes.h"

#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/translation.h"

#include <array>
#include <limits>

namespace bralvo {

// Holds no target at this point. Calling an empty std::function throws std::bad_function_call, so
// it has to be assigned before its first use.
std::function<double(const QString&, int, double)> LeggiNumero;
BRALVO_ELENCA_COLLEGAMENTO(LeggiNumero);

namespace {

// The codes of the decimals page by digits item and display mode.
constexpr std::array<std::array<int, 4>, 6> kCodiciDecimali{{
    {21, 22, 0, 0},
    {10, 11, 12, 0},
    {13, 14, 15, 23},
    {16, 17, 18, 24},
    {25, 26, 27, 28},
    {29, 30, 31, 32},
}};

// Must agree with the filled cells of each row of kCodiciDecimali and with the length of VociModo:
// two modes for the first item, three for the second, four for the rest. The zeros in the table
// are padding that this limit keeps out of reach.
int NumeroModi(int cifre) { return cifre <= 0 ? 2 : (cifre == 1 ? 3 : 4); }

} // namespace

// Positions carry meaning: 0 to 4 are the values of Intero that CodiceScelto turns into codes, so
// reordering the phrases would change the code chosen.
QStringList VociInteri()
{
    return {QStringLiteral("Senza punti migliaia"), QStringLiteral("Unità"), QStringLiteral("Decine"),
            QStringLiteral("Centinaia"), QStringLiteral("Migliaia"), QStringLiteral("Altro")};
}

QStringList VociDueZeri() { return {QStringLiteral("Senza cifre decimali"), QStringLiteral("Con due zeri (...,00)")}; }

// The position is Cifre, not the number of digits: 4 stands for six digits and 5 for eight.
QStringList VociCifre()
{
    return {QStringLiteral("uno"), QStringLiteral("due "), QStringLiteral("tre  "),
            QStringLiteral("quattro"), QStringLiteral("sei"), QStringLiteral("otto")};
}

QStringList VociModo(int cifre)
{
    if (cifre <= 0)
        return {QStringLiteral("se serve"), QStringLiteral("sempre")};
    QStringList voci{QStringLiteral("se diverse da zero"), QStringLiteral("quante ne servono"), QStringLiteral("sempre")};
    if (cifre > 1)
        voci << QStringLiteral("minimo due");
    return voci;
}

// The upper limit keeps the conversion to int exact, and the lower one keeps zero and negatives
// out, so the caller can negate the result without overflow.
std::optional<int> AltroValido(const QString& testo)
{
    bool errore = false;
    const int64_t n = TestoInt64Err(testo, errore);
    if (errore || n < 1 || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(n);
}

// Gives no value only when "Altro" is chosen and its text is refused; CodiceConfermato relies on
// this.
std::optional<int> CodiceScelto(const rControlliArrotondamento& c)
{
    if (c.Decimali) {
        const int cifre = std::clamp(c.Cifre, 0, 5);
        // The mode is limited after the digits, since its range depends on them: Cifre 1 with Modo
        // 3 becomes Modo 2, code 12.
        const int modo = std::clamp(c.Modo, 0, NumeroModi(cifre) - 1);
        return kCodiciDecimali[size_t(cifre)][size_t(modo)];
    }
    // Tested before the range check below, which turns whatever exceeds 4 into code 0.
    if (c.Intero == VoceAltro) {
        const std::optional<int> n = AltroValido(c.Altro);
        if (!n)
            return std::nullopt;
        return -*n;
    }
    if (c.Intero <= 0 || c.Intero > 4)
        return 0;
    // Two zeros shift the code by four: Intero 2 gives 2 without them and 6 with them.
    return c.Intero + (c.DueZeri == 1 ? 4 : 0);
}

// Inverse of CodiceScelto for the codes it can produce. Others, such as 9 or those from 41 up,
// leave the controls at their initial values.
rControlliArrotondamento InizializzaArroSc(int64_t codice)
{
    rControlliArrotondamento c;
    if (codice < 0) {
        c.Intero = VoceAltro;
        c.Altro = Int64TestoVuoto(-codice);
        return c;
    }
    if (codice >= 10 && codice <= 40) {
        c.Decimali = true;
        if (codice <= 20) {
            // Code 14 gives Cifre 2 and Modo 1. Codes 19 and 20 give Cifre 4, the same controls as
            // 25 and 26.
            c.Cifre = int((codice - 10) / 3) + 1;
            c.Modo = int((codice - 10) % 3);
        } else if (codice <= 22) {
            c.Cifre = 0;
            c.Modo = int(codice - 21);
        } else if (codice <= 24) {
            c.Cifre = int(codice - 21);
            c.Modo = 3;
        } else if (codice <= 28) {
            c.Cifre = 4;
            c.Modo = int(codice - 25);
        } else if (codice <= 32) {
            c.Cifre = 5;
            c.Modo = int(codice - 29);
        }
        return c;
    }
    if (codice >= 1 && codice <= 8) {
        c.Intero = int((codice - 1) % 4) + 1;
        c.DueZeri = codice >= 5 ? 1 : 0;
    }
    return c;
}

int CodiceConfermato(const rControlliArrotondamento& c, int64_t codiceIniziale)
{
    // Untouched controls keep the stored code, because several codes share the same controls: 19
    // would otherwise come back as 25.
    if (c == InizializzaArroSc(codiceIniziale))
        return int(std::clamp<int64_t>(codiceIniziale, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (const std::optional<int> codice = CodiceScelto(c))
        return *codice;
    // "Altro" of 0 is code 0; a text that is no whole number from 1 up (or
    // one a code cannot hold, whose minus would mean another rounding) is
    // reported and gives 0 as well.
    bool errore = false;
    // Reached only with a refused "Altro". The call sets errore before the right side of the ||
    // reads it.
    if (TestoInt64Err(c.Altro, errore) != 0 || errore)
        MostraErrore(QStringLiteral("Valore numerico errato"));
    return 0;
}

QString DescriviArrotondamento(int64_t codice)
{
    static const char* const interi[9] = {"Senza punti migliaia", "Unità", "Decine", "Centinaia", "Migliaia",
                                          "Unità,00", "Decine,00", "Centinaia,00", "Migliaia,00"};
    static const char* const tre[3] = {"se diverse da zero", "quante ne servono", "sempre"};
    static const char* const quattro[4] = {"se diverse da zero", "quante ne servono", "sempre", "minimo due"};
    // Each fragment is translated on its own and then joined, so the dictionary is asked for the
    // pieces, not for the whole description.
    const auto t = [](const char* s) { return DFT(QString::fromUtf8(s)); };
    const QString intero = t("Intero/");
    const QString decimale = t("Decimale/");
    if (codice < 0)
        return intero + t("di ") + Int64TestoVuoto(-codice);
    if (codice == 9)
        return intero + t(interi[0]);
    if (codice <= 8)
        return intero + t(interi[codice]);
    // The remainder folds high codes onto the nine whole-number phrases: 41 gives 5, "Unità,00".
    // Codes 33 to 40 match no branch and end as an empty string.
    if (codice >= 41)
        return intero + t(interi[codice % 9]);
    if (codice <= 20) {
        static const char* const cifre[4] = {"due cifre/", "tre cifre/", "quattro cifre/", "sei cifre/"};
        return decimale + t(cifre[(codice - 10) / 3]) + t(tre[(codice - 10) % 3]);
    }
    if (codice <= 22)
        return decimale + t("una cifra/") + t(codice == 21 ? "se serve" : "sempre");
    if (codice == 23)
        return decimale + t("tre cifre/") + t("minimo due");
    if (codice == 24)
        return decimale + t("quattro cifre/") + t("minimo due");
    if (codice <= 28)
        return decimale + t("sei cifre/") + t(quattro[codice - 25]);
    if (codice <= 32)
        return decimale + t("otto cifre/") + t(quattro[codice - 29]);
    return QString();
}

// On a number that does not read, the message is shown and the result emptied, so no earlier
// example remains in it.
bool TestoEsempio(const QString& numero, int codice, QString& risultato)
{
    bool errore = false;
    const double valore = TestoReale(numero, errore, 16);
    if (errore) {
        MostraErrore(QStringLiteral("Il numero dell'esempio è errato"));
        risultato.clear();
        return false;
    }
    risultato = FormattaNumero(codice, false, valore);
    return true;
}

} // namespace bralvo
