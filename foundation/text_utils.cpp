// Small text routines shared by the whole program (see text_utils.h).
#include "foundation/text_utils.h"

#include "foundation/interface_language.h"
#include "foundation/text_file.h"

#include <algorithm>
#include <cstdlib>

namespace bralvo {

namespace {

const QChar kBlank = QLatin1Char(' ');
const QChar kBarra = QLatin1Char('|');

// Any code up to 32 counts as blank, so tabs, line breaks and NUL do too; a no-break space
// (U+00A0) does not.
bool EBianco(QChar c) { return c.unicode() <= 32; }
bool ECifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool EAZMinuscola(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool EAZMaiuscola(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

template <typename Pred> QString Filtra(const QString& testo, Pred tieni)
{
    QString r;
    r.reserve(testo.size());
    for (QChar c : testo)
        if (tieni(c))
            r += c;
    return r;
}

// Empty text passes whatever the test, so Vuoto, TuttoCifre, SoloNumerico and SoloRomano all
// answer true for it.
template <typename Pred> bool Tutti(const QString& testo, Pred pred)
{
    return std::all_of(testo.begin(), testo.end(), pred);
}

// Drops U+0020 alone; a tab inside the text stays, unlike in Pulisci, which takes it off the ends.
QString SenzaSpazi(const QString& testo)
{
    return Filtra(testo, [](QChar c) { return c != kBlank; });
}

bool ENumerico(QChar c) { return ECifra(c) || QStringLiteral(" +,-.").contains(c); }

// Pads `testo` with blanks to width n on the chosen side, adding at most 252.
QString Riempi(const QString& testo, int n, bool aSinistra)
{
    // The cap can leave the result short of n: 10 characters padded to 300 lack 290, get 252 and
    // end at 262. Text already longer than n comes back uncut, so callers that need an exact width
    // cut it themselves.
    const int mancanti = std::min(252, std::max(0, n - int(testo.size())));
    return aSinistra ? Spazi(mancanti) + testo : testo + Spazi(mancanti);
}

QChar LetteraSiCarattere()
{
    const QString si = LetteraSi();
    return si.isEmpty() ? QLatin1Char('S') : si.at(0);
}

// 'S' is accepted beside the letter of LetteraSi(), so a flag stored as "S" still reads as yes
// when that letter is a different one.
bool ESiCarattere(QChar c) { return c == QLatin1Char('S') || c == LetteraSiCarattere(); }

} // namespace

// ---- Trimming, case and cleaning ----

QString Pulisci(const QString& testo)
{
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && EBianco(testo.at(inizio)))
        ++inizio;
    while (fine > inizio && EBianco(testo.at(fine - 1)))
        --fine;
    // For text of blanks alone the first loop runs to the end, both indices meet and the result is
    // empty.
    return testo.mid(inizio, fine - inizio);
}

bool Vuoto(const QString& testo) { return Tutti(testo, EBianco); }
bool NonVuoto(const QString& testo) { return !Vuoto(testo); }
// " 0 " counts as zero because it is trimmed first, but blanks alone give false: the emptiness
// test looks at the untrimmed text.
bool VuotoOZero(const QString& testo) { return testo.isEmpty() || Pulisci(testo) == QLatin1String("0"); }

// Keeps the old character when its capital falls outside the code page, as for the micro sign,
// whose capital is a Greek letter. Otherwise encodeWindows1252 would write '?' in its place.
QChar MaiuscoloCarattere(QChar c)
{
    const QChar u = c.toUpper();
    return isWindows1252(u) ? u : c;
}

QChar MinuscoloCarattere(QChar c)
{
    const QChar l = c.toLower();
    return isWindows1252(l) ? l : c;
}

// Works character by character, so the length and every position stay the same. TrovaEtichetta
// depends on this when it searches the capitals and applies the index to the original text.
QString Maiuscolo(const QString& testo)
{
    QString r = testo;
    for (QChar& c : r)
        c = MaiuscoloCarattere(c);
    return r;
}

QString Minuscolo(const QString& testo)
{
    QString r = testo;
    for (QChar& c : r)
        c = MinuscoloCarattere(c);
    return r;
}

QString PulisciMaiuscolo(const QString& testo) { return Maiuscolo(Pulisci(testo)); }

QString PrimaMaiuscola(const QString& testo)
{
    QString r = Minuscolo(testo);
    // Just a to z is raised: "ROMA" becomes "Roma", while text that starts with a blank or an
    // accented letter stays wholly in small letters.
    if (!r.isEmpty() && EAZMinuscola(r.at(0)))
        r[0] = r.at(0).toUpper();
    return r;
}

QString PrimaParola(const QString& testo)
{
    const QString t = Pulisci(testo);
    const qsizetype p = t.indexOf(kBlank);
    // Words are split at a blank, not at a tab; the second trim takes off a control character left
    // just before that blank.
    return p < 0 ? t : Pulisci(t.left(p));
}

QString TogliPrimaParola(const QString& testo)
{
    const QString t = Pulisci(testo);
    const qsizetype p = t.indexOf(kBlank);
    return p < 0 ? QString() : Pulisci(t.mid(p));
}

QString TogliSpazi(const QString& testo) { return SenzaSpazi(Pulisci(testo)); }

QString TogliDoppiSpazi(const QString& testo)
{
    QString r;
    r.reserve(testo.size());
    // Compares with the last character kept, not the last one read, so a run of any length shrinks
    // to one blank. A leading run also leaves one: "  a" becomes " a".
    for (QChar c : testo)
        if (c != kBlank || !r.endsWith(kBlank))
            r += c;
    return r;
}

QString TogliPunti(const QString& testo)
{
    return Filtra(testo, [](QChar c) { return c != QLatin1Char('.'); });
}

QString TogliControllo(const QString& testo)
{
    return Filtra(testo, [](QChar c) { return c.unicode() >= 32; });
}

// This and the next function give the same text: Pulisci already takes control characters and
// blanks off the ends together, so removing the inner ones first or last makes no difference.
QString PulisciControllo(const QString& testo) { return TogliControllo(Pulisci(testo)); }
QString TogliControlloPulisci(const QString& testo) { return Pulisci(TogliControllo(testo)); }
// Signs and separators go too, so "-1.234,5" becomes "12345"; SoloCifreVirgola would give
// "1234,5".
QString SoloCifre(const QString& testo) { return Filtra(testo, ECifra); }

QString SoloCifreVirgola(const QString& testo)
{
    return Filtra(testo, [](QChar c) { return ECifra(c) || c == QLatin1Char(','); });
}

QString FiltraNumerico(const QString& testo) { return Filtra(testo, ENumerico); }

QString SostituisciCarattere(const QString& testo, QChar da, QChar a)
{
    QString r = testo;
    if (da != a)
        r.replace(da, a);
    return r;
}

QString SostituisciTutto(const QString& testo, const QString& cerca, const QString& sostituto)
{
    // Empty search text would match at every position, so it returns the input unchanged.
    if (cerca.isEmpty() || cerca == sostituto)
        return testo;
    QString r = testo;
    // A replacement holding the searched text would be found again forever:
    // one pass from the left that skips what it inserts.
    if (sostituto.contains(cerca))
        return r.replace(cerca, sostituto);
    // Each pass searches the new text again, so runs such as "---" collapse.
    // Text before the last replacement cannot hold a new occurrence except one
    // that reaches into the inserted text, so the search resumes just before it.
    qsizetype da = 0;
    // One replacement a pass. The bound ends the loop even when inserted text and its neighbours
    // keep forming new matches; occurrences beyond 30001 replacements stay in the text.
    for (int passo = 0; passo < 30001; ++passo) {
        const qsizetype p = r.indexOf(cerca, da);
        if (p < 0)
            break;
        r.replace(p, cerca.size(), sostituto);
        // With "--" to "-", "a----b" matches at 1 and becomes "a---b"; the search resumes at 1 - 2
        // + 1 = 0, matches at 1 again, and the text ends as "a-b".
        da = std::max<qsizetype>(0, p - cerca.size() + 1);
    }
    return r;
}

QString IntercalaCarattere(const QString& testo, const QString& s)
{
    QString r;
    r.reserve(testo.size() * (1 + s.size()));
    // The insertion follows every character, the last one included: "AB" with "-" gives "A-B-".
    for (QChar c : testo) {
        r += c;
        r += s;
    }
    return r;
}

int ContaOccorrenze(const QString& cerca, const QString& testo)
{
    // Blank search text counts as zero, so blanks are counted with ContaCarattere. The test also
    // keeps the loop finite, since an empty search text would match at the same position forever.
    if (Vuoto(cerca) || Vuoto(testo))
        return 0;
    int n = 0;
    // Skips past each match, so overlapping ones are not counted: "aa" occurs twice in "aaaa".
    for (qsizetype p = testo.indexOf(cerca); p >= 0; p = testo.indexOf(cerca, p + cerca.size()))
        ++n;
    return n;
}

int ContaCarattere(QChar c, const QString& testo) { return int(testo.count(c)); }

// ---- Tests ----

bool TuttoCifre(const QString& testo) { return Tutti(testo, ECifra); }
bool ContieneCifra(const QString& testo) { return std::any_of(testo.begin(), testo.end(), ECifra); }
bool SoloNumerico(const QString& testo) { return Tutti(testo, ENumerico); }

bool SoloRomano(const QString& testo)
{
    // Checks the letters, not their order, and stops at X: "XIV" and "IIX" pass, "XL" and small
    // letters do not.
    return Tutti(testo, [](QChar c) { return QStringLiteral("IVX").contains(c); });
}

// ---- Joining and choosing ----

QString UnisciConSpazio(const QString& a, const QString& b)
{
    // Tests for no characters at all, so a part made of blanks still gets the joining blank;
    // UnisciCon treats such a part as missing and leaves out the separator.
    if (a.isEmpty())
        return b;
    return b.isEmpty() ? a : a + kBlank + b;
}

QString UnisciCon(const QString& a, const QString& separatore, const QString& b)
{
    return NonVuoto(a) && NonVuoto(b) ? a + separatore + b : a + b;
}

QString PrefissoSeNonVuoto(const QString& prefisso, const QString& testo)
{
    return NonVuoto(testo) ? prefisso + testo : QString();
}

QString SuffissoSeNonVuoto(const QString& testo, const QString& suffisso)
{
    return NonVuoto(testo) ? testo + suffisso : QString();
}

QString DefaultSeVuoto(const QString& testo, const QString& predefinito)
{
    return Vuoto(testo) ? predefinito : testo;
}

QString Scegli(const QString& a, const QString& b, bool flag) { return flag ? a : b; }

// ---- Fixed-width layout ----

QString Spazi(int n) { return n > 0 ? QString(n, kBlank) : QString(); }

QString AllineaDestra(const QString& testo, int n)
{
    // Cut before padding, so text that is too long keeps its left end: "12" at width 5 gives three
    // blanks and "12", "123456" gives "12345".
    return Riempi(Pulisci(testo).left(std::max(0, n)), n, true);
}

QString AllineaSinistra(const QString& testo, int n)
{
    return Riempi(Pulisci(testo), n, false).left(std::max(0, n));
}

QString Centra(const QString& testo, int n)
{
    const QString t = Pulisci(testo).left(std::max(0, n));
    const int d = n - int(t.size());
    // An odd blank goes to the right: "abc" at width 8 has 5 to share, 2 before and 3 after. The
    // limit of Riempi does not apply here.
    return d > 0 ? Spazi(d / 2) + t + Spazi(d - d / 2) : t;
}

int Centro(int inizio, int ampiezza, int lunghezza)
{
    // Columns count from 1: start 1, width 80 and length 10 give 36. Text wider than its space
    // would start before column 1 and is held there.
    const int c = inizio + (ampiezza - lunghezza) / 2;
    return c < 1 ? 1 : c;
}

QString Tronca(const QString& testo, int n)
{
    if (n <= 0)
        return {};
    const QString t = Pulisci(testo);
    if (t.size() <= n)
        return t;
    // A cut at a blank in the second half keeps whole words.
    int tieni = n;
    // With n = 10, "Via Roma Nord 5" has its blank at p = 9, so "Via Roma " is kept and the dots
    // follow that blank. The dots are added on top of n, so the result can reach n + 3 characters.
    for (int p = n; p > n / 2; --p)
        if (t.at(p - 1) == kBlank) {
            tieni = p;
            break;
        }
    return t.left(tieni) + QStringLiteral("...");
}

void SpezzaRiga(QString& testo, QString& riga, int n, bool numeriInteri)
{
    // Moves one line from the front of `testo` into `riga`, to be called again until `testo` is
    // empty. That needs n of at least 1: with less, nothing is taken from a non-empty text and
    // such a loop would not end.
    testo = Pulisci(testo);
    if (testo.size() <= n) {
        riga = testo;
        testo.clear();
        return;
    }
    // The last blank within n; keeping numbers whole, the last one that is
    // not between two digits when there is one.
    int tieni = -1, ripiego = -1;
    // "tel 12 345 67" with n = 8: the blank at p = 7 lies between 2 and 3, so with numeriInteri it
    // is just noted in `ripiego`, and the cut falls at p = 4, giving "tel ". Without the flag the
    // line is "tel 12 ". Reading at(p) is in range because the text is longer than n.
    for (int p = n; p >= 1 && tieni < 0; --p) {
        if (testo.at(p - 1) != kBlank)
            continue;
        if (ripiego < 0)
            ripiego = p;
        if (!numeriInteri || p < 2 || !testo.at(p - 2).isDigit() || !testo.at(p).isDigit())
            tieni = p;
    }
    // A text with no blank within n is cut hard at n, in the middle of the word.
    if (tieni < 0)
        tieni = ripiego >= 0 ? ripiego : std::max(0, n);
    riga = testo.left(tieni);
    testo = testo.mid(tieni);
}

void DividiInDue(QString& testo, QString& seconda)
{
    seconda.clear();
    testo = Pulisci(testo);
    if (testo.size() <= 1)
        return;
    // Looks for a blank from just before the middle onwards: "Via Roma" starts at 3 and splits
    // there, while "Il Mediterraneo" starts at 6, finds none and stays whole. At least two
    // characters are needed, as a negative start would count from the end.
    const qsizetype p = testo.indexOf(kBlank, testo.size() / 2 - 1);
    if (p < 0)
        return;
    // Must run before `testo` is shortened. Anything past 999 characters of the second half is
    // dropped.
    seconda = Pulisci(testo.mid(p + 1)).left(999);
    testo = Pulisci(testo.left(p + 1));
}

// ---- Title case ----

QString CapitalizzaParole(const QString& testo)
{
    QString r = Maiuscolo(testo);
    const qsizetype n = r.size();
    qsizetype i = 0;
    while (i < n) {
        // Whatever is not A to Z separates words, so "D'ANGELO" gives "D'Angelo": the D is a word
        // of one letter.
        if (!EAZMaiuscola(r.at(i))) {
            ++i;
            continue;
        }
        qsizetype fine = i;
        while (fine < n && EAZMaiuscola(r.at(fine)))
            ++fine;
        // Single letters and roman numerals stay in capitals.
        if (fine - i >= 2 && !SoloRomano(r.mid(i, fine - i)))
            for (qsizetype k = i + 1; k < fine; ++k)
                r[k] = r.at(k).toLower();
        i = fine;
    }
    return r;
}

QString InizialiMaiuscole(const QString& testo)
{
    QString r = Minuscolo(testo);
    bool inizio = true;
    for (QChar& c : r) {
        if (inizio && EAZMinuscola(c)) {
            c = c.toUpper();
            inizio = false;
        } else {
            // A letter is raised just when the character before it is one of these, or at the very
            // start; a digit or an apostrophe does not begin a word, so "3a" stays as it is.
            inizio = QStringLiteral(" ,-./_").contains(c);
        }
    }
    return ArticoliMinuscoli(r);
}

QString ArticoliMinuscoli(const QString& testo)
{
    // Italian articles, prepositions and conjunctions between two words.
    static const char* const parole[] = {" Il ",  " Lo ",  " La ",  " I ",   " Gli ", " Le ", " Di ",
                                         " A ",   " Da ",  " In ",  " Con ", " Su ",  " Per ", " Tra ",
                                         " Fra ", " Un ",  " Una ", " Uno ", " In ",  " E ",  " O ",
                                         " U ",   " Dal ", " Dai ", " Del ", " Dagli ", " Degli "};
    QString r = testo;
    // Each entry needs a blank on both sides, so the first and last words keep their capitals: "Il
    // Nome Di Roma" becomes "Il Nome di Roma". Neighbours such as " Di Di " share a blank; both
    // are changed because SostituisciTutto steps back after each replacement.
    for (const char* p : parole) {
        const QString parola = QString::fromLatin1(p);
        r = SostituisciTutto(r, parola, parola.toLower());
    }
    return r;
}

// ---- Records and cutting at separators ----

QString FormaCampo(const QString& valore)
{
    QString r = valore;
    // A bar inside the value would split it into two fields on reading, so it becomes a blank:
    // "a|b" is stored as "a b|".
    r.replace(kBarra, kBlank);
    return r + kBarra;
}

namespace {
// The part before the first separator; the variable keeps `resto` characters
// from `salto` after the separator's start (-1: all of them). Without a
// separator the whole text is returned and the variable emptied.
//
// The cut part is removed from the front of the variable in place, which
// moves no characters (only the first cut of a shared text copies it), so
// cutting a text field by field costs time in proportion to its length.
QString TagliaAlSeparatore(QString& testo, const QString& separatore, qsizetype salto, qsizetype resto)
{
    // An empty separator counts as not found, so the whole text is handed over and a loop that
    // cuts until the text is empty still ends.
    const qsizetype p = separatore.isEmpty() ? -1 : testo.indexOf(separatore);
    if (p < 0) {
        QString tutto;
        tutto.swap(testo);
        return tutto;
    }
    QString prima = testo.left(p);
    // For "a|b|c" cut at the bar, p is 1 and one more character is skipped, leaving "b|c" and
    // returning "a". `prima` has to be taken before this.
    testo.remove(0, p + salto);
    if (resto >= 0 && testo.size() > resto)
        testo.truncate(resto);
    return prima;
}
} // namespace

QString TagliaFino(QString& testo, const QString& separatore)
{
    return TagliaAlSeparatore(testo, separatore, separatore.size(), -1);
}

QString TagliaFinoPulito(QString& testo, const QString& separatore)
{
    return Pulisci(TagliaFino(testo, separatore));
}

QString TagliaFinoSenzaSpazi(QString& testo, const QString& separatore)
{
    return SenzaSpazi(TagliaFino(testo, separatore));
}

QString EstraiFinoA(QString& testo, const QString& separatore)
{
    // Unlike TagliaFino it skips one character whatever the length of the separator, and keeps at
    // most 3000 characters of the rest; the remainder is lost.
    return TagliaAlSeparatore(testo, separatore, 1, 3000);
}

QString EstraiCampo(QString& record) { return TagliaFino(record, QStringLiteral("|")); }
QString EstraiCampoPulito(QString& record) { return TagliaFinoPulito(record, QStringLiteral("|")); }
QString PrimoCampo(const QString& testo)
{
    // Cuts a copy, so the caller's record keeps its first field.
    QString copia = testo;
    return EstraiCampo(copia);
}

QString EstraiCampoDa(const QString& testo) { return PrimoCampo(testo); }

QString CampoN(const QString& record, int i) { return CampoSep(record, QStringLiteral("|"), i); }

QString CampoSep(const QString& testo, const QString& separatore, int i)
{
    if (i < 0)
        return {};
    if (separatore.isEmpty())
        return i == 0 ? testo : QString();
    // Fields count from 0: in "a|b|c" field 1 starts at 2 and ends before 3. A field past the last
    // is empty, just like an empty one. Each call searches from the start, so a reader that takes
    // all fields in turn is cheaper with EstraiCampo.
    qsizetype inizio = 0;
    for (int k = 0; k < i; ++k) {
        const qsizetype p = testo.indexOf(separatore, inizio);
        if (p < 0)
            return {};
        inizio = p + separatore.size();
    }
    const qsizetype fine = testo.indexOf(separatore, inizio);
    return fine < 0 ? testo.mid(inizio) : testo.mid(inizio, fine - inizio);
}

// ---- Flags and option strings ----

QString BoolS(bool flag) { return flag ? LetteraSi() : QStringLiteral(" "); }
QString BoolSN(bool flag) { return flag ? LetteraSi() : QStringLiteral("N"); }
int BoolInt(bool flag) { return flag ? 1 : 0; }
bool Int64NonZero(int64_t n) { return n != 0; }

bool EVero(const QString& testo)
{
    if (testo.isEmpty())
        return false;
    // The first character alone decides, with no trimming: "si" is true, " S" is false.
    QChar c = testo.at(0);
    if (EAZMinuscola(c))
        c = c.toUpper();
    return ESiCarattere(c);
}

bool EVeroPredefinito(const QString& testo)
{
    // A missing or blank flag means yes here, so the blank that BoolS writes for false reads back
    // as true; EVero reads it as false.
    return testo.isEmpty() || testo.at(0) == kBlank || EVero(testo);
}

bool ContieneSi(const QString& testo) { return std::any_of(testo.begin(), testo.end(), ESiCarattere); }

QString NormalizzaSiNo(const QString& testo)
{
    const QString t = PulisciMaiuscolo(testo);
    if (t.isEmpty())
        return {};
    const QChar c = t.at(0);
    if (c == QLatin1Char('S') || c == QLatin1Char('N') || c == LetteraSiCarattere())
        return QString(c);
    return {};
}

QString RipetiSi(int n) { return n > 0 ? LetteraSi().repeated(n) : QString(); }

void NormalizzaSN(QString& testo, int n)
{
    // Capitals come first because ContieneSi does not accept a small "s". A string with no yes in
    // it, "NNN" or empty, then turns into n yes letters: nothing chosen means everything chosen.
    testo = Maiuscolo(testo);
    if (!ContieneSi(testo))
        testo = RipetiSi(n);
}

bool CarattereSi(const QString& testo, int64_t i)
{
    // An empty option string switches every position on, whatever the index; CarattereSiIdx
    // answers false for it instead. In other strings a position outside the text is false.
    if (testo.isEmpty())
        return true;
    return i >= 0 && i < testo.size() && EVero(QString(testo.at(qsizetype(i))));
}

bool CarattereSiIdx(const QString& testo, int i) { return !testo.isEmpty() && CarattereSi(testo, i); }

// ---- Tagged values ----

bool TrovaEtichetta(int& inizio, int& fine, const QString& etichetta, const QString& testo)
{
    // `etichetta` must be in capitals, since it is looked up in the capitalised text. For
    // "x[Col12]" and "COL", `inizio` is 1 and `fine` is 7, so the value "12" runs from inizio + 4
    // up to `fine`. "[COL]" has no value and gives false, although both positions are set.
    const QString cerca = QLatin1Char('[') + etichetta;
    inizio = int(Maiuscolo(testo).indexOf(cerca));
    fine = inizio < 0 ? -1 : int(testo.indexOf(QLatin1Char(']'), inizio + cerca.size()));
    return inizio >= 0 && fine > inizio + cerca.size();
}

// ---- Numbers and colours ----

int64_t MaxInt64(int64_t a, int64_t b) { return std::max(a, b); }
int64_t MaxInt64B(int64_t a, int64_t b) { return std::max(a, b); }
int64_t MaxInt64C(int64_t a, int64_t b) { return std::max(a, b); }
double MaxReale(double a, double b) { return a > b ? a : b; }

int64_t LimitaInt64(int64_t valore, int64_t minimo, int64_t massimo)
{
    // Limits that are equal or crossed give the minimum, so the call has a defined result for
    // every input.
    if (valore <= minimo || minimo >= massimo)
        return minimo;
    return valore > massimo ? massimo : valore;
}

double LimitaReale(double valore, double minimo, double massimo)
{
    // A NaN value fails both comparisons and is returned as it is, unless the limits are equal or
    // crossed.
    if (valore <= minimo || minimo >= massimo)
        return minimo;
    return valore > massimo ? massimo : valore;
}

int LimitaIndice(int i, int conteggio)
{
    // Zero stays zero even with no elements, where other positive indices give -1. Negative
    // indices pass through unchanged, so callers must expect them.
    if (i == 0)
        return 0;
    return i < conteggio ? i : conteggio - 1;
}

int SchiarisciColore(int colore, int delta)
{
    // Widened before taking the absolute value, because that of the smallest int does not fit in
    // an int.
    const int64_t c = std::llabs(int64_t(colore));
    int canali[3];
    // Takes red, green and blue from the low byte upwards, the order ColoreRGB packs them in. Red
    // 250, green 100, blue 0 with delta 10 become 255, 110 and 10; a negative delta darkens.
    for (int k = 0; k < 3; ++k)
        canali[k] = int(std::clamp<int64_t>(((c >> (8 * k)) & 0xFF) + delta, 0, 255));
    return ColoreRGB(canali[0], canali[1], canali[2]);
}

// Red sits in the lowest byte. Each part must be 0 to 255, as a larger one carries into the next
// colour; SchiarisciColore clamps before calling.
int ColoreRGB(int rosso, int verde, int blu) { return rosso + verde * 256 + blu * 65536; }

// ---- Sorting ----

} // namespace bralvo
