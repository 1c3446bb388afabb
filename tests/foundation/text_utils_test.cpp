// Text routines: trimming and cleaning, the one-for-one case mapping inside
// Windows-1252, replacing, fixed-width layout, title case, "|" records, yes/no
// flags and option strings, tagged values, clamps, colours and the sort
// comparison.
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Runs the text routines on literal inputs and compares the results with expected ones, in tables
// where there are many cases. Q decodes table text as UTF-8, so accented letters and the euro sign
// compare as characters. Routines that cut a piece off also change the text handed to them, so
// their tests look at the remainder as well as the piece. Two globals steer results: the ConLingua
// fixture puts LinguaCorrente back, and the sort test saves and restores SeparatoreMigliaia
// itself. PrintTo sits in the global namespace beside QString, where GoogleTest finds it by
// argument-dependent lookup and prints a failing string as readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace bralvo;

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// One row of a table of string-to-string routines: the function itself is stored, so a single loop
// can run different routines. The name is printed on failure, because the rows share one EXPECT
// line and the line number would not tell them apart.
struct CasoTesto {
    const char* nome;
    std::function<QString(const QString&)> f;
    const char* ingresso;
    const char* atteso;
};

// The interface language decides the yes letter; each test sets it.
class ConLingua : public ::testing::Test {
protected:
    // GoogleTest calls this even when the test body fails, so a changed language does not leak
    // into tests that run later in the same process.
    void TearDown() override { LinguaCorrente = m_salvata; }
    // Read while the fixture is constructed, which happens before the test body assigns its own
    // language. GoogleTest builds a new fixture for each test, so the value saved is the one in
    // force just before that test.
    int m_salvata = LinguaCorrente;
};

} // namespace

TEST(TextUtils, OneArgumentTransforms)
{
    // Rows that look alike differ in blanks: TogliControllo keeps the trailing one,
    // PulisciControllo trims it. FormaCampo turns an inner bar into a blank, so "x|y" becomes "x
    // y|" and the closing bar stays the only separator. The literal after "\x1f" is split because
    // a hex escape takes in the hex digits that follow, and "c" is one.
    const CasoTesto casi[] = {
        {"Pulisci", Pulisci, "\t a b \x01 ", "a b"},
        {"Pulisci empty", Pulisci, "  \r\n", ""},
        {"PulisciMaiuscolo", PulisciMaiuscolo, "  via roma ", "VIA ROMA"},
        {"PrimaMaiuscola", PrimaMaiuscola, "hELLO world", "Hello world"},
        {"PrimaMaiuscola accented first", PrimaMaiuscola, "ÀBC", "àbc"},
        {"PrimaParola", PrimaParola, "  uno due tre ", "uno"},
        {"PrimaParola single", PrimaParola, " solo ", "solo"},
        {"TogliPrimaParola", TogliPrimaParola, "  uno  due tre ", "due tre"},
        {"TogliPrimaParola single", TogliPrimaParola, "solo", ""},
        {"TogliSpazi", TogliSpazi, " 1 234 567 ", "1234567"},
        {"TogliDoppiSpazi", TogliDoppiSpazi, "a   b  c ", "a b c "},
        {"TogliPunti", TogliPunti, "1.234.567", "1234567"},
        {"TogliControllo", TogliControllo, "a\tb\x1f" "c ", "abc "},
        {"PulisciControllo", PulisciControllo, " a\tb ", "ab"},
        {"TogliControlloPulisci", TogliControlloPulisci, "\x01 a\tb \x02", "ab"},
        {"SoloCifre", SoloCifre, "a1b2,3", "123"},
        {"SoloCifreVirgola", SoloCifreVirgola, "a1b2,3", "12,3"},
        {"FiltraNumerico", FiltraNumerico, "€ 1.234,5-x+", " 1.234,5-+"},
        {"FormaCampo", FormaCampo, "x|y", "x y|"},
        {"PrimoCampo", PrimoCampo, "12|abc|", "12"},
        {"EstraiCampoDa", EstraiCampoDa, "senza barra", "senza barra"},
    };
    for (const CasoTesto& c : casi)
        EXPECT_EQ(c.f(Q(c.ingresso)), Q(c.atteso)) << c.nome;
}

TEST(TextUtils, EmptinessTests)
{
    EXPECT_TRUE(Vuoto(" \t"));
    EXPECT_TRUE(Vuoto(""));
    EXPECT_FALSE(Vuoto(" x "));
    EXPECT_TRUE(NonVuoto("x"));
    EXPECT_TRUE(VuotoOZero(""));
    EXPECT_TRUE(VuotoOZero(" 0 "));
    // The test is on the text, not on the number: "0" with blanks around it counts, while "00"
    // does not although its value is zero.
    EXPECT_FALSE(VuotoOZero("00"));
    EXPECT_FALSE(VuotoOZero("0,5"));
}

// Upper- and lower-casing never change the length and never leave
// Windows-1252: ß and µ have no single upper-case letter there.
TEST(TextUtils, CaseMappingKeepsLengthInsideWindows1252)
{
    struct Caso {
        const char* ingresso;
        const char* maiuscolo;
        const char* minuscolo;
    };
    const Caso casi[] = {
        {"àèìòùç abc", "ÀÈÌÒÙÇ ABC", "àèìòùç abc"},
        {"straße", "STRAßE", "straße"},
        {"µm", "µM", "µm"},
        {"ÿ Ÿ", "Ÿ Ÿ", "ÿ ÿ"},
        {"ŒUVRE œ", "ŒUVRE Œ", "œuvre œ"},
        {"Ñandú 12€", "ÑANDÚ 12€", "ñandú 12€"},
    };
    for (const Caso& c : casi) {
        const QString in = Q(c.ingresso);
        EXPECT_EQ(Maiuscolo(in), Q(c.maiuscolo)) << c.ingresso;
        EXPECT_EQ(Minuscolo(in), Q(c.minuscolo)) << c.ingresso;
        // Full Unicode upper-casing would turn the six letters of "straße" into the seven of
        // "STRASSE", which would shift columns in fixed-width text.
        EXPECT_EQ(Maiuscolo(in).size(), in.size()) << c.ingresso;
    }
}

TEST(TextUtils, CharacterTests)
{
    // Empty text passes here and in SoloNumerico and SoloRomano, so a caller that needs at least
    // one digit or letter must test for emptiness separately.
    EXPECT_TRUE(TuttoCifre(""));
    EXPECT_TRUE(TuttoCifre("0123"));
    EXPECT_FALSE(TuttoCifre("12a"));
    EXPECT_TRUE(ContieneCifra("ab3"));
    EXPECT_FALSE(ContieneCifra("abc"));
    EXPECT_TRUE(SoloNumerico(""));
    EXPECT_TRUE(SoloNumerico(" -1.234,5+"));
    EXPECT_FALSE(SoloNumerico("1e3"));
    EXPECT_TRUE(SoloRomano("XIV"));
    EXPECT_TRUE(SoloRomano(""));
    EXPECT_FALSE(SoloRomano("xiv"));
    EXPECT_FALSE(SoloRomano("XIL"));
}

TEST(TextUtils, ReplacingAndCounting)
{
    struct Caso {
        const char *testo, *cerca, *sostituto, *atteso;
    };
    // In "a-----b" one pass over separate pairs would leave three dashes. Searching again takes
    // the run from 5 to 4, 3, 2 and then 1. The rows replacing "a" by "aa" guard the opposite
    // danger: searching the inserted text again would never end. An empty search text changes
    // nothing.
    const Caso casi[] = {
        {"aaa", "a", "b", "bbb"},
        {"ab", "a", "aa", "aab"},
        {"aXa", "a", "aa", "aaXaa"},     // the replacement holds the searched text
        {"a-----b", "--", "-", "a-b"},   // runs collapse: each pass searches again
        {"x--y--z", "--", "-", "x-y-z"},
        {"abc", "b", "b", "abc"},
        {"abc", "", "z", "abc"},
        {"abc", "q", "z", "abc"},
        {"a Il Il b", " Il ", " il ", "a il il b"}, // shared blanks are found again
    };
    for (const Caso& c : casi)
        EXPECT_EQ(SostituisciTutto(c.testo, c.cerca, c.sostituto), Q(c.atteso)) << c.testo;

    // At most 30001 replacements.
    const QString lunga(40000, QLatin1Char('a'));
    // The input is longer than the limit on purpose: 40000 - 30001 leaves 9999 letters unreplaced,
    // and the result carries no sign that the work stopped early.
    const QString r = SostituisciTutto(lunga, "a", "b");
    EXPECT_EQ(r.count(QLatin1Char('b')), 30001);
    EXPECT_EQ(r.count(QLatin1Char('a')), 40000 - 30001);

    EXPECT_EQ(SostituisciCarattere("a.b.c", '.', ','), "a,b,c");
    EXPECT_EQ(SostituisciCarattere("a.b", '.', '.'), "a.b");
    EXPECT_EQ(IntercalaCarattere("abc", "|"), "a|b|c|");
    EXPECT_EQ(ContaOccorrenze("ab", "abab ab"), 3);
    // Matches do not overlap: "aaaa" holds "aa" at three positions, but the count moves past each
    // match and gives 2.
    EXPECT_EQ(ContaOccorrenze("aa", "aaaa"), 2);
    EXPECT_EQ(ContaOccorrenze("", "abc"), 0);
    EXPECT_EQ(ContaOccorrenze("a", "  "), 0);
    EXPECT_EQ(ContaCarattere('|', "a|b|c|"), 3);
}

TEST(TextUtils, JoiningAndChoosing)
{
    EXPECT_EQ(UnisciConSpazio("", "b"), "b");
    EXPECT_EQ(UnisciConSpazio("a", "b"), "a b");
    EXPECT_EQ(UnisciConSpazio("a", ""), "a");
    EXPECT_EQ(UnisciCon("a", ", ", "b"), "a, b");
    // A blank second part suppresses the separator but is still appended as it is, so "a" and " "
    // give "a " rather than "a, " or "a".
    EXPECT_EQ(UnisciCon("a", ", ", " "), "a ");
    EXPECT_EQ(UnisciCon("", ", ", "b"), "b");
    EXPECT_EQ(PrefissoSeNonVuoto("Rif: ", "12"), "Rif: 12");
    EXPECT_EQ(PrefissoSeNonVuoto("Rif: ", "  "), "");
    EXPECT_EQ(SuffissoSeNonVuoto("12", " mm"), "12 mm");
    EXPECT_EQ(SuffissoSeNonVuoto(" ", " mm"), "");
    EXPECT_EQ(DefaultSeVuoto(" ", "Temp"), "Temp");
    EXPECT_EQ(DefaultSeVuoto("x", "Temp"), "x");
    EXPECT_EQ(Scegli("a", "b", true), "a");
    EXPECT_EQ(Scegli("a", "b", false), "b");
}

TEST(TextUtils, FixedWidthLayout)
{
    EXPECT_EQ(Spazi(3), "   ");
    EXPECT_EQ(Spazi(-1), "");
    EXPECT_EQ(AllineaDestra("12", 5), "   12");
    // Text too long for the field is trimmed and then loses its end, even when aligned right: "
    // 123456 " in 3 columns gives "123", not "456".
    EXPECT_EQ(AllineaDestra(" 123456 ", 3), "123");
    EXPECT_EQ(AllineaDestra("x", 300).size(), 253); // at most 252 blanks added
    EXPECT_EQ(AllineaSinistra("12", 5), "12   ");
    EXPECT_EQ(AllineaSinistra(" 123456", 3), "123");
    // An odd number of spare columns puts the extra blank on the right: 5 - 2 = 3 spare, one
    // before and two after.
    EXPECT_EQ(Centra("ab", 5), " ab  ");
    EXPECT_EQ(Centra("abcdef", 4), "abcd");
    EXPECT_EQ(Centra(" ab ", 2), "ab");
    // The start is the origin plus half the free space: 10 + (20 - 6) / 2 = 17. In the last case
    // the sum is 0 + (2 - 10) / 2 = -4, and the result is raised to 1.
    EXPECT_EQ(Centro(10, 20, 6), 17);
    EXPECT_EQ(Centro(10, 5, 8), 9); // (5 - 8) / 2 rounds toward zero
    EXPECT_EQ(Centro(0, 2, 10), 1);

    // The first 15 characters are "Pannello di leg". Their last blank is the 12th, in the second
    // half, so the cut falls after it and the dots follow. Without such a blank the text is cut at
    // the limit and the dots come on top: limit 5 gives 8 characters, so the limit does not bound
    // the length of the result.
    EXPECT_EQ(Tronca("Pannello di legno massello", 15), "Pannello di ...");
    EXPECT_EQ(Tronca("  corto  ", 10), "corto");
    EXPECT_EQ(Tronca("abcdefghijkl", 5), "abcde...");  // no blank in the second half
    EXPECT_EQ(Tronca("ab defghijkl", 8), "ab defgh..."); // a blank in the first half is ignored
    EXPECT_EQ(Tronca("abc", 0), "");
}

TEST(TextUtils, SplittingLines)
{
    struct Caso {
        const char* testo;
        int n;
        const char* riga;
        const char* resto;
    };
    // The first 10 characters of "Pannello di legno" end in "d", so the line breaks after the last
    // blank before it and keeps that blank. A word longer than the line is cut at the limit, as
    // "abcde" shows.
    const Caso casi[] = {
        {"Pannello di legno", 10, "Pannello ", "di legno"},
        {"  abcdefghijkl ", 5, "abcde", "fghijkl"},
        {"  ab  ", 10, "ab", ""},
        {"uno due", 7, "uno due", ""},
    };
    for (const Caso& c : casi) {
        QString testo = c.testo, riga;
        // The text is both input and output: the line goes to riga and what remains stays in
        // testo, ready for another call.
        SpezzaRiga(testo, riga, c.n);
        EXPECT_EQ(riga, Q(c.riga)) << c.testo;
        EXPECT_EQ(testo, Q(c.resto)) << c.testo;
    }

    struct CasoDue {
        const char* testo;
        const char* prima;
        const char* seconda;
    };
    // "uno due tre quattro" has 19 characters with blanks at places 4, 8 and 12. The middle lies
    // past the 8th, so the split is at the 12th. When there is no blank from the middle on, the
    // text stays whole.
    const CasoDue due[] = {
        {" Pannelli Rimanenti ", "Pannelli", "Rimanenti"},
        {"uno due tre quattro", "uno due tre", "quattro"},  // first blank from the middle on
        {"Sfridi", "Sfridi", ""},
        {"ab cdefgh", "ab cdefgh", ""},                     // the only blank is in the first half
        {"a b", "a", "b"},
    };
    for (const CasoDue& c : due) {
        // The second part starts as "x" so that the rows expecting an empty one prove that the
        // routine clears it.
        QString testo = c.testo, seconda = "x";
        DividiInDue(testo, seconda);
        EXPECT_EQ(testo, Q(c.prima)) << c.testo;
        EXPECT_EQ(seconda, Q(c.seconda)) << c.testo;
    }
}

TEST(TextUtils, TitleCase)
{
    // In "a e i o" the inner letters go to lower case although neighbours share a blank, while the
    // first and last words keep their capitals. "2b" keeps its small letter because it follows a
    // digit, but "2-b" gains a capital after the hyphen. The file name version also drops the
    // extension.
    const CasoTesto casi[] = {
        {"roman numerals", CapitalizzaParole, "VIA ROMA XII", "Via Roma XII"},
        {"lower roman", CapitalizzaParole, "ii piano", "II Piano"},
        {"single letters", CapitalizzaParole, "scala b, int. 4", "Scala B, Int. 4"},
        {"apostrophe", CapitalizzaParole, "d'angelo", "D'Angelo"},
        {"accented letter ends a word", CapitalizzaParole, "città", "CittÀ"},
        {"one letter", InizialiMaiuscole, "a", "A"},
        {"after a hyphen", InizialiMaiuscole, "lotto 2-b", "Lotto 2-B"},
        {"upper input", InizialiMaiuscole, "VIA DELLA REPUBBLICA", "Via Della Repubblica"},
        {"conjunction", InizialiMaiuscole, "legno e vetro", "Legno e Vetro"},
        {"last word keeps capital", InizialiMaiuscole, "scaffale a", "Scaffale A"},
        {"articles sharing blanks", InizialiMaiuscole, "a e i o", "A e i O"},
        {"separators", InizialiMaiuscole, "nome_file/cartella.bis,x", "Nome_File/Cartella.Bis,X"},
        {"digit clears the flag", InizialiMaiuscole, "2b lotto", "2b Lotto"},
        {"file name", InizialiMaiuscoleNomeFile, "listino prezzi.txt", "Listino Prezzi"},
    };
    for (const CasoTesto& c : casi)
        EXPECT_EQ(c.f(Q(c.ingresso)), Q(c.atteso)) << c.nome;
}

TEST(TextUtils, CuttingAtSeparators)
{
    QString t = "a;b;c";
    EXPECT_EQ(TagliaFino(t, ";"), "a");
    EXPECT_EQ(t, "b;c");
    t = "a;b;c";
    // When the separator is not found, or is empty, the whole text is returned and the source is
    // emptied, so a loop that cuts until nothing is left comes to an end.
    EXPECT_EQ(TagliaFino(t, "-"), "a;b;c");
    EXPECT_EQ(t, "");
    t = "a;b";
    EXPECT_EQ(TagliaFino(t, ""), "a;b");
    EXPECT_EQ(t, "");
    t = "a::b::c";
    EXPECT_EQ(TagliaFino(t, "::"), "a");
    EXPECT_EQ(t, "b::c");
    t = " a b ;c";
    EXPECT_EQ(TagliaFinoPulito(t, ";"), "a b");
    t = " a b ;c";
    EXPECT_EQ(TagliaFinoSenzaSpazi(t, ";"), "ab");
    EXPECT_EQ(t, "c");

    // The rest starts one character after the start of the separator.
    t = "ab::cd";
    EXPECT_EQ(EstraiFinoA(t, "::"), "ab");
    EXPECT_EQ(t, ":cd");
    // The remainder is limited to 3000 characters: of the 5000 after the separator, 2000 are
    // dropped. EstraiFinoA therefore does not suit longer records.
    t = "x;" + QString(5000, QLatin1Char('y'));
    EXPECT_EQ(EstraiFinoA(t, ";"), "x");
    EXPECT_EQ(t.size(), 3000);
    t = "nessuno";
    EXPECT_EQ(EstraiFinoA(t, ";"), "nessuno");
    EXPECT_EQ(t, "");

    QString record = "12|abc|";
    EXPECT_EQ(EstraiCampo(record), "12");
    EXPECT_EQ(record, "abc|");
    record = " x |y|";
    EXPECT_EQ(EstraiCampoPulito(record), "x");
    record = "1 234|x|";
    EXPECT_EQ(EstraiCampoInt64(record), 1234);
    // A field that does not read is still taken off the record, so the fields after it stay in
    // step. The result alone cannot tell it from a real 0.
    EXPECT_EQ(EstraiCampoInt64(record), 0); // "x" does not read
    EXPECT_EQ(record, "");

    // The cut part leaves the front of the text in place: nothing after it is
    // copied, so a long record is cut field by field in linear time.
    QString lungo = QString("|").repeated(1000);
    // The address noted next must belong to storage that this string alone owns. With shared
    // storage the first cut would make a copy, and the comparison below would fail for that
    // reason.
    lungo.detach();
    const QChar* inizio = lungo.constData();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(EstraiCampo(lungo), "");
        // A field here is empty and its bar is one character, so after i cuts the text must begin
        // i characters further on in the same storage. Three cuts leave 1000 - 3 = 997.
        EXPECT_EQ(lungo.constData(), inizio + i);
    }
    EXPECT_EQ(lungo.size(), 997);

    struct Caso {
        const char* record;
        int i;
        const char* atteso;
    };
    // Fields count from 0. A last field without its closing bar is still read, and an index that
    // is negative or past the end gives empty text.
    const Caso campi[] = {
        {"a|bb|ccc|", 0, "a"}, {"a|bb|ccc|", 1, "bb"}, {"a|bb|ccc|", 2, "ccc"}, {"a|bb|ccc|", 3, ""},
        {"a|bb", 1, "bb"},     {"a|", 3, ""},          {"", 0, ""},              {"a|b", -1, ""},
    };
    for (const Caso& c : campi)
        EXPECT_EQ(CampoN(c.record, c.i), Q(c.atteso)) << c.record << " " << c.i;
    EXPECT_EQ(CampoSep("1;;3", ";", 1), "");
    EXPECT_EQ(CampoSep("1;;3", ";", 2), "3");
    EXPECT_EQ(CampoSep("1<>2<>3", "<>", 1), "2");
}

TEST_F(ConLingua, FlagsInItalian)
{
    LinguaCorrente = 1;
    EXPECT_EQ(BoolS(true), "S");
    EXPECT_EQ(BoolS(false), " ");
    EXPECT_EQ(BoolSN(false), "N");
    EXPECT_EQ(BoolInt(true), 1);
    EXPECT_TRUE(Int64NonZero(-1));
    EXPECT_FALSE(Int64NonZero(0));

    EXPECT_TRUE(EVero("si"));
    EXPECT_TRUE(EVero("S"));
    EXPECT_FALSE(EVero(""));
    EXPECT_FALSE(EVero("N"));
    // EVero looks at the first character without trimming, so a leading blank reads as no.
    // NormalizzaSiNo, further down, does skip leading blanks.
    EXPECT_FALSE(EVero(" S"));
    EXPECT_FALSE(EVero("yes"));
    // Here blank or empty text means yes, the opposite of EVero.
    EXPECT_TRUE(EVeroPredefinito(" "));
    EXPECT_TRUE(EVeroPredefinito(""));
    EXPECT_FALSE(EVeroPredefinito("N"));
    EXPECT_TRUE(EVeroPredefinito("s"));
    EXPECT_TRUE(ContieneSi("NNSN"));
    // ContieneSi heeds case, unlike EVero, so lower-case flags have to be normalized before it is
    // asked.
    EXPECT_FALSE(ContieneSi("nnsn"));

    EXPECT_EQ(NormalizzaSiNo("x"), "");
    EXPECT_EQ(NormalizzaSiNo(""), "");
    EXPECT_EQ(NormalizzaSiNo("  si"), "S");
    EXPECT_EQ(NormalizzaSiNo("no"), "N");

    EXPECT_EQ(RipetiSi(3), "SSS");
    QString opzioni = "nnn";
    // Text without a single yes becomes all yes at the length asked, so "all no" cannot be
    // expressed this way. With at least one yes the text is only upper-cased and keeps its own
    // length: "nSn" stays at 3 although 5 is asked.
    NormalizzaSN(opzioni, 5);
    EXPECT_EQ(opzioni, "SSSSS");
    opzioni = "nSn";
    NormalizzaSN(opzioni, 5);
    EXPECT_EQ(opzioni, "NSN");

    // Empty text means yes at any position for CarattereSi but no for CarattereSiIdx. Once there
    // is text, a position outside it reads as no.
    EXPECT_TRUE(CarattereSi("", 3));
    EXPECT_FALSE(CarattereSi("SN", 5));
    EXPECT_TRUE(CarattereSi("SN", 0));
    EXPECT_FALSE(CarattereSi("SN", 1));
    EXPECT_TRUE(CarattereSi("Ns", 1));
    EXPECT_FALSE(CarattereSi("SN", -1));
    EXPECT_FALSE(CarattereSiIdx("", 0));
    EXPECT_TRUE(CarattereSiIdx("NS", 1));
}

TEST_F(ConLingua, FlagsUseTheYesLetterOfTheLanguage)
{
    LinguaCorrente = 2; // English: "Y"
    EXPECT_EQ(BoolS(true), "Y");
    EXPECT_EQ(BoolSN(true), "Y");
    EXPECT_TRUE(EVero("yes"));
    EXPECT_TRUE(EVero("si")); // "S" reads as yes in every language
    EXPECT_EQ(NormalizzaSiNo("yes"), "Y");
    EXPECT_EQ(NormalizzaSiNo("si"), "S");
    QString opzioni = "nnn";
    NormalizzaSN(opzioni, 3);
    EXPECT_EQ(opzioni, "YYY");
    opzioni = "ny";
    NormalizzaSN(opzioni, 3);
    EXPECT_EQ(opzioni, "NY");
    LinguaCorrente = 5; // German: "J"
    EXPECT_TRUE(EVero("ja"));
    EXPECT_TRUE(CarattereSi("NJ", 1));
}

TEST(TextUtils, TaggedValues)
{
    EXPECT_EQ(ValoreEtichetta("DT", "Nota [DT42] fine"), 42);
    // A tag without a number, a missing tag and an unclosed one give 0 alike, so 0 cannot be taken
    // as proof that the tag is there.
    EXPECT_EQ(ValoreEtichetta("DT", "Nota [DT] fine"), 0);
    EXPECT_EQ(ValoreEtichetta("DT", "nota [dt7]"), 7); // the text is searched in upper case
    EXPECT_EQ(ValoreEtichetta("DT", "nessuna etichetta"), 0);
    EXPECT_EQ(ValoreEtichetta("DT", "[DT12"), 0);

    int inizio = 0, fine = 0;
    EXPECT_TRUE(TrovaEtichetta(inizio, fine, "DT", "ab [DT5] [x]"));
    // Positions count from 0 and include both brackets: in "ab [DT5] [x]" the opening one is at 3
    // and the closing one at 7.
    EXPECT_EQ(inizio, 3);
    EXPECT_EQ(fine, 7);
    // The bracket right after the tag closes it with no value inside; the later "5]" does not
    // count as its value.
    EXPECT_FALSE(TrovaEtichetta(inizio, fine, "DT", "ab [DT] 5]"));
}

TEST(TextUtils, ClampsAndColours)
{
    EXPECT_EQ(MaxInt64(3, -4), 3);
    EXPECT_EQ(MaxInt64B(-3, 4), 4);
    EXPECT_EQ(MaxInt64C(7, 7), 7);
    EXPECT_EQ(MaxReale(1.5, 2.5), 2.5);

    struct Caso {
        int64_t valore, minimo, massimo, atteso;
    };
    // The row {5, 10, 1, 10} has its limits the wrong way round: 5 lies below the minimum 10 and
    // above the maximum 1, and the minimum wins.
    const Caso limiti[] = {{5, 1, 10, 5}, {1, 1, 10, 1}, {0, 1, 10, 1}, {11, 1, 10, 10}, {10, 1, 10, 10}, {5, 10, 1, 10}, {5, 3, 3, 3}};
    for (const Caso& c : limiti) {
        EXPECT_EQ(LimitaInt64(c.valore, c.minimo, c.massimo), c.atteso) << c.valore;
        EXPECT_EQ(LimitaReale(double(c.valore), double(c.minimo), double(c.massimo)), double(c.atteso)) << c.valore;
    }
    // The second argument is a count, so the highest index is one less: 7 of 5 gives 4. With a
    // count of 0 the result is 0, not -1, which is no valid index, so an empty list needs its own
    // check.
    EXPECT_EQ(LimitaIndice(0, 0), 0);
    EXPECT_EQ(LimitaIndice(3, 5), 3);
    EXPECT_EQ(LimitaIndice(7, 5), 4);

    EXPECT_EQ(ColoreRGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    // Channels are limited one by one and do not carry into their neighbours: 250 + 10 stops at
    // 255, and 5 - 10 stops at 0. A negative colour is lightened as its absolute value.
    EXPECT_EQ(SchiarisciColore(ColoreRGB(250, 10, 0), 10), ColoreRGB(255, 20, 10));
    EXPECT_EQ(SchiarisciColore(ColoreRGB(5, 100, 200), -10), ColoreRGB(0, 90, 190));
    EXPECT_EQ(SchiarisciColore(-ColoreRGB(10, 10, 10), 5), ColoreRGB(15, 15, 15));
}

TEST(TextUtils, SortComparison)
{
    // No fixture restores this global, so the test does so at its end. The checks use EXPECT,
    // which carries on after a failure, so the restoring line is still reached.
    const int salvato = SeparatoreMigliaia;
    SeparatoreMigliaia = 0;
    struct Caso {
        bool numerico, crescente;
        const char *a, *b;
        bool atteso;
    };
    // The expected value says whether a goes strictly before b. Equal values give false in both
    // directions, as sorting algorithms such as std::sort require. "1 234,5" against "999" shows
    // the numeric path: 1234.5 is not below 999, though as text "1" would sort before "9".
    const Caso casi[] = {
        {true, true, "10", "9", false},
        {false, true, "10", "9", true},   // "1" sorts before "9"
        {true, false, "10", "9", true},
        {true, true, "1 234,5", "999", false},
        {true, true, "-2", "1", true},
        {true, true, "5", "5,0", false},  // equal values
        {true, false, "5", "5,0", false},
        {true, true, "abc", "9", false},  // does not read: compared as text
        {false, true, "abc", "ABD", true}, // case does not matter
        {false, false, "b", "A", true},
        {false, true, "x", "X", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ConfrontaValori(c.numerico, c.crescente, c.a, c.b), c.atteso)
            << c.a << " " << c.b << " numeric " << c.numerico << " ascending " << c.crescente;
    SeparatoreMigliaia = salvato;
}
