// The Code 128 and EAN encoders and their drawing (see barcodes.h).
#include "reports/barcodes.h"

#include <QPoint>

#include <array>

namespace bralvo {

namespace {

// Bar and space widths of the Code 128 symbol values 0 to 102.
constexpr std::array<const char*, 103> kCode128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131",
};
// The start and stop patterns stand apart because kCode128 ends at value 102; value 104 must never
// be used as an index into it.
constexpr const char* kStartB = "211214";
// Seven widths instead of six: the stop symbol ends with an extra bar and takes 13 modules, where
// the start pattern takes 11.
constexpr const char* kStop = "2331112";
constexpr int kValoreStartB = 104;
constexpr int kValoreFnc1 = 102;

// EAN digit encodings: set A (odd parity), set B (even parity), set C.
constexpr std::array<const char*, 10> kEanA = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                               "0110001", "0101111", "0111011", "0110111", "0001011"};
// For each digit, set C is the complement of set A, and set B is set C read backwards.
constexpr std::array<const char*, 10> kEanB = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                               "0111001", "0000101", "0010001", "0001001", "0010111"};
constexpr std::array<const char*, 10> kEanC = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                               "1001110", "1010000", "1000100", "1001000", "1110100"};
// Parity of digits 2 to 7 of an EAN-13, chosen by digit 1.
constexpr std::array<const char*, 10> kParita = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// Widths alternate bar and space, starting with a bar: "211214" becomes "11010010000". Patterns
// with six widths end in a space, so the next one can be appended directly.
void AggiungiModuli(QString& moduli, const char* larghezze)
{
    for (int k = 0; larghezze[k] != '\0'; ++k)
        moduli += QString(larghezze[k] - '0', k % 2 == 0 ? u'1' : u'0');
}

// Anything that is not a digit counts as 0, which is how the blank positions of a short EAN are
// encoded without an index outside the tables.
int Cifra(QChar c) { return c.isDigit() ? c.digitValue() : 0; }

// Draws the bars of a module string; `fondo` gives the bottom (caller's
// unit) of the bar whose last module has that 1-based number.
void DisegnaBarre(const LegameCodiceBarre& l, const QString& moduli, double x, double y, double modulo,
                  double riduzione, const std::function<double(int)>& fondo)
{
    DestinazioneDisegno* d = l.destinazione;
    d->Penna(0, 1);
    d->Pennello(0, StilePennello::Pieno);
    double scostamento = 0;
    int i = 0;
    while (i < moduli.size()) {
        if (moduli[i] == u'0') {
            scostamento += modulo;
            ++i;
            continue;
        }
        // Neighbouring bar modules are gathered into one polygon, so rounding to device units
        // cannot open gaps inside a wide bar.
        int n = 0;
        while (i + n < moduli.size() && moduli[i + n] == u'1')
            ++n;
        // Both edges are mapped from the offset in the caller's unit, so rounding errors do not
        // add up along the symbol.
        const int64_t sinistra = l.X(x + scostamento);
        // The reduction is a share of one module whatever the width of the bar. With a module of
        // 0.5 and a reduction of 10, a two-module bar shrinks from 1.0 to 0.95 before the one
        // device unit is taken off.
        const int64_t destra = l.X(x + scostamento + n * modulo - modulo * riduzione / 100.0) - 1;
        const int64_t alto = l.Y(y);
        // i is 0-based, so i + n is the 1-based number of the last module in the run, as fondo
        // expects.
        const int64_t basso = l.Y(fondo(i + n));
        d->Poligono({QPoint(int(sinistra), int(alto)), QPoint(int(destra), int(alto)),
                     QPoint(int(destra), int(basso)), QPoint(int(sinistra), int(basso))});
        scostamento += n * modulo;
        i += n;
    }
}

bool Utilizzabile(const LegameCodiceBarre& l, double altezza, double modulo)
{
    // Calling an empty std::function throws, so both mappings are checked as well as the target.
    // The positive height also protects the division in CodificaEAN.
    return l.destinazione && l.X && l.Y && altezza > 0 && modulo > 0;
}

} // namespace

// ---- Code 128 ----

std::vector<int> ValoriCode128(const QString& testo)
{
    // Trimming serves only this test; leading and trailing blanks of a text that is not blank are
    // encoded.
    if (testo.trimmed().isEmpty())
        return {};
    std::vector<int> valori = {kValoreStartB, kValoreFnc1};
    int somma = kValoreStartB + kValoreFnc1;
    // Start B and FNC1 both weigh 1 in the check sum, so the first character of the text weighs 2.
    // For "A" (value 33) the sum is 206 + 66 = 272, and modulo 103 the check value is 66.
    int peso = 2;
    for (QChar c : testo) {
        const int u = c.unicode();
        const int v = u < 32 || u > 126 ? u'?' - 32 : u - 32;
        valori.push_back(v);
        somma = (somma + v * peso) % 103;
        ++peso;
    }
    valori.push_back(somma % 103);
    return valori;
}

QString ModuliCode128(const QString& testo)
{
    const std::vector<int> valori = ValoriCode128(testo);
    if (valori.empty())
        return {};
    QString moduli;
    AggiungiModuli(moduli, kStartB);
    // Starts at 1 because element 0 is the start value, already written from kStartB. For "A" the
    // symbol has four patterns of 11 modules plus the stop, 57 in all.
    for (size_t i = 1; i < valori.size(); ++i)
        AggiungiModuli(moduli, kCode128[size_t(valori[i])]);
    AggiungiModuli(moduli, kStop);
    return moduli;
}

void CodificaCode128(const LegameCodiceBarre& legame, const QString& testo, double x, double y, double altezza,
                     double modulo, double riduzione)
{
    if (!Utilizzabile(legame, altezza, modulo))
        return;
    const QString moduli = ModuliCode128(testo);
    if (moduli.isEmpty())
        return;
    DisegnaBarre(legame, moduli, x, y, modulo, riduzione, [&](int) { return y + altezza; });
}

// ---- EAN ----

bool TestoEANValido(const QString& testo)
{
    if (testo.size() < 7)
        return false;
    // The range is compared directly because QChar::isDigit also accepts the digits of other
    // scripts.
    for (QChar c : testo)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString PosizioniEAN(const QString& testo)
{
    if (!TestoEANValido(testo))
        return {};
    // The length of the original text picks the symbol: 7 or 8 characters make an EAN-8, more make
    // an EAN-13. "1234567" gets one trailing blank, 9 digits get four, and only a text of exactly
    // 12 is filled from the left.
    const bool ean13 = testo.size() > 8;
    const QString t = testo.size() == 12 ? QStringLiteral("0") + testo : testo;
    const int n = ean13 ? 13 : 8;
    return t.left(n).leftJustified(n, u' ');
}

QString ModuliEAN(const QString& testo)
{
    const QString p = PosizioniEAN(testo);
    if (p.isEmpty())
        return {};
    QString moduli = QStringLiteral("101");
    if (p.size() == 13) {
        // The first digit of an EAN-13 has no bars of its own; it is carried by the choice of sets
        // for the next six. A leading 4 selects "ABAABB", so the second digit comes from set A and
        // the third from set B.
        const char* parita = kParita[size_t(Cifra(p[0]))];
        for (int k = 1; k <= 6; ++k)
            moduli += QLatin1String(parita[k - 1] == 'A' ? kEanA[size_t(Cifra(p[k]))] : kEanB[size_t(Cifra(p[k]))]);
        moduli += QStringLiteral("01010");
        for (int k = 7; k <= 12; ++k)
            moduli += QLatin1String(kEanC[size_t(Cifra(p[k]))]);
    } else {
        // An EAN-8 has no parity pattern: its left half always uses set A. The total is 3 + 28 + 5
        // + 28 + 3 = 67 modules.
        for (int k = 0; k < 4; ++k)
            moduli += QLatin1String(kEanA[size_t(Cifra(p[k]))]);
        moduli += QStringLiteral("01010");
        for (int k = 4; k < 8; ++k)
            moduli += QLatin1String(kEanC[size_t(Cifra(p[k]))]);
    }
    moduli += QStringLiteral("101");
    return moduli;
}

namespace {

bool BarraDiGuardia(int ultimoModulo, bool ean13)
{
    auto tra = [&](int a, int b) { return ultimoModulo >= a && ultimoModulo <= b; };
    // The centre guard follows 3 + 42 modules in an EAN-13 and 3 + 28 in an EAN-8, hence 46 and
    // 32. Testing only the last module of a run is enough, because a space always separates guard
    // bars from digit bars.
    return ean13 ? tra(1, 3) || tra(46, 50) || tra(93, 95) : tra(1, 3) || tra(32, 36) || tra(65, 67);
}

// The module span (from, to) of the box of the digit at position k (0-based).
std::pair<int, int> BoxCifra(int k, bool ean13)
{
    if (ean13) {
        // The first EAN-13 digit stands left of the first bar, so it reaches seven modules before
        // x and the caller must leave room there.
        if (k == 0)
            return {-7, 0};
        if (k <= 6)
            return {3 + 7 * (k - 1), 10 + 7 * (k - 1)};
        // The right half begins after the centre guard: k = 7 covers 50 to 57 and k = 12 covers 85
        // to 92.
        return {50 + 7 * (k - 7), 57 + 7 * (k - 7)};
    }
    if (k <= 3)
        return {3 + 7 * k, 10 + 7 * k};
    return {36 + 7 * (k - 4), 43 + 7 * (k - 4)};
}

} // namespace

void CodificaEAN(const LegameCodiceBarre& legame, const QString& testo, bool cifre, double x, double y,
                 double altezza, double modulo, double riduzione)
{
    if (!Utilizzabile(legame, altezza, modulo))
        return;
    const QString posizioni = PosizioniEAN(testo);
    if (posizioni.isEmpty())
        return;
    const QString moduli = ModuliEAN(testo);
    const bool ean13 = posizioni.size() == 13;
    DestinazioneDisegno* d = legame.destinazione;

    double dh = 0; // digit row height, caller's unit
    rFont font;
    if (cifre) {
        // A digit may take at most five of the seven modules of its box in width and 0.4 of the
        // symbol height; both limits are in device units, like the text measures.
        const int64_t cinqueModuli = legame.X(x + 5 * modulo) - legame.X(x);
        const int64_t quattroDecimi = legame.Y(y + 0.4 * altezza) - legame.Y(y);
        auto cerca = [&](const QString& faccia) {
            for (int64_t n = 15; n >= 2; --n) {
                font.Nome = faccia;
                font.Punti = n + legame.correzioneFont;
                d->Font(font);
                // Sizes are tried from large to small, so the first that fits is the largest. A
                // fit at 2 is reported as a failure, which makes the caller try the next face.
                // Either way font and the target keep the last size tried.
                if (d->LarghezzaTesto(QStringLiteral("8")) <= cinqueModuli
                    && d->AltezzaTesto(QStringLiteral("8")) <= quattroDecimi)
                    return n >= 3;
            }
            return false;
        };
        if (!cerca(QStringLiteral("Arial")) && !cerca(QStringLiteral("Small Fonts"))) {
            // When neither face fits at 3 or more, the digits are drawn in "Small Fonts" at size 2
            // even if they exceed the limits.
            font.Punti = 2 + legame.correzioneFont;
            d->Font(font);
        }
        // Converts the measured digit height back to the caller's unit. If the Y mapping does not
        // grow downwards, dh stays 0 and the bars keep their full height.
        const double perUnita = double(legame.Y(y + altezza) - legame.Y(y)) / altezza;
        if (perUnita > 0)
            dh = double(d->AltezzaTesto(QStringLiteral("8"))) / perUnita;
    }

    DisegnaBarre(legame, moduli, x, y, modulo, riduzione, [&](int ultimo) {
        if (!cifre)
            return y + altezza;
        // Digit bars stop above the row of digits and guard bars reach halfway into it. With a
        // height of 20 and dh of 4, they end at y + 16 and y + 18, and the digits start at y + 16.
        return BarraDiGuardia(ultimo, ean13) ? y + altezza - dh / 2 : y + altezza - dh;
    });
    if (!cifre)
        return;

    const int64_t alto = legame.Y(y + altezza - dh);
    for (int k = 0; k < posizioni.size(); ++k) {
        const QString cifra = posizioni.mid(k, 1);
        // A missing position still has bars, encoded as 0, but no digit is printed under them.
        if (cifra == QStringLiteral(" "))
            continue;
        const auto [da, a] = BoxCifra(k, ean13);
        const int64_t sinistra = legame.X(x + (da + 0.1) * modulo);
        const int64_t destra = legame.X(x + (a + 0.1) * modulo);
        // The font is set on every pass because the end of the previous one may have put the
        // target back to "Arial".
        d->Font(font);
        // The hollow brush keeps the outline rectangle from covering the digit; the solid one is
        // restored at the end of the pass.
        d->Pennello(0, StilePennello::Vuoto);
        const int64_t larghezza = d->LarghezzaTesto(cifra);
        const int64_t altezzaCifra = d->AltezzaTesto(cifra);
        // Centres the digit in its box, with the added 1 rounding an odd remainder up: a box of 30
        // and a digit of 11 give an offset of 10.
        d->Testo(sinistra + (destra - sinistra - larghezza + 1) / 2, alto, cifra,
                 QRect(int(sinistra), int(alto), int(destra - sinistra), int(altezzaCifra)));
        if (legame.contornoCifre)
            d->Rettangolo(sinistra, alto, destra, alto + altezzaCifra);
        // The target's face goes back to "Arial" after each digit.
        if (font.Nome != QStringLiteral("Arial")) {
            rFont arial = font;
            arial.Nome = QStringLiteral("Arial");
            d->Font(arial);
        }
        d->Pennello(0, StilePennello::Pieno);
    }
}

} // namespace bralvo
