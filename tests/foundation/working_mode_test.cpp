// Tests of the working mode, the length scale and units, the item words, the
// column layouts, the documents, the EAN digits and the small program-wide
// routines built on them.
#include "foundation/working_mode.h"

#include "foundation/dates.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"

#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <vector>

// QString belongs to the global namespace, so GoogleTest finds this printer only if it stands
// there too, outside bralvo. Failed comparisons then show readable text in quotes, also for the
// strings inside a list.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace bralvo {
namespace {

using test::ScriptedDialogs;
using test::TempHome;

// Every test starts in rectangular mode, integer lengths, Italian, default
// parameters and general settings, and no thousands separator.
class WorkingMode : public ::testing::Test {
protected:
    // The dictionary stays empty: a reload would read the language file.
    void SetUp() override
    {
        DizionarioDaRicaricare = false;
        Reimposta();
    }
    void TearDown() override
    {
        // The reset goes first because it writes the language and the thousands separator itself;
        // in the other order it would overwrite the values saved from before the test.
        Reimposta();
        SeparatoreMigliaia = m_separatore;
        LinguaCorrente = m_lingua;
        DizionarioDaRicaricare = m_ricarica;
    }

    // Puts the program-wide state back to known values. Mode and precision go through their
    // routines and not through the variables, because each sets several values that must agree:
    // the two mode flags, and the scale with its format.
    static void Reimposta()
    {
        Parametri = rParametriProgramma{};
        DirLavoro = rDirLavoro{};
        Ultimo = rUltimo{};
        TotaliBordi = rTotaliBordi{};
        ImpostaModoBarre(false);
        ImpostaPrecisione(0);
        LinguaCorrente = 1;
        SeparatoreMigliaia = 2;
        ErroreMostrato = false;
        // A test installs a converter that refers to its own local variables; left in place it
        // would outlive them.
        ConvertiInBmp = nullptr;
        AlgoritmoCorrente = ProveCiclo = ProveTotali = LimiteProveCiclo = 0;
        TempoTrascorso = 0;
    }

private:
    // These initialisers run when the fixture is built, before SetUp changes anything, so they
    // hold what was in force before the test.
    int m_separatore = SeparatoreMigliaia;
    int m_lingua = LinguaCorrente;
    bool m_ricarica = DizionarioDaRicaricare;
};

// Reads a log back as Latin-1 lines. A file that cannot be opened gives an empty list, and so does
// an empty file.
QStringList LinesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // The closing CR LF leaves one empty piece after the split, and just that one is removed; a
    // blank line really written at the end of the file stays in the list.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// ---- Mode and scale ----

TEST_F(WorkingMode, ModeFlagsStayOpposite)
{
    // Switched in both directions, since code elsewhere may ask either flag: one call has to write
    // the pair.
    ImpostaModoBarre(true);
    EXPECT_TRUE(ModoBarre);
    EXPECT_FALSE(ModoPannelli);
    ImpostaModoBarre(false);
    EXPECT_FALSE(ModoBarre);
    EXPECT_TRUE(ModoPannelli);
}

TEST_F(WorkingMode, PrecisionCodeSetsScaleAndFormat)
{
    struct Caso {
        int codice;
        int64_t scala;
        int formato;
    };
    // Codes outside 0 to 2 are kept in PrecisioneMisure as given, yet work as whole units with
    // scale 1 and format 0, so a damaged setting cannot leave a scale of zero.
    for (const Caso& c : std::vector<Caso>{{0, 1, 0}, {1, 10, 21}, {2, 100, 10}, {3, 1, 0}, {-1, 1, 0}, {7, 1, 0}}) {
        ImpostaPrecisione(c.codice);
        EXPECT_EQ(PrecisioneMisure, c.codice);
        EXPECT_EQ(ScalaLunghezze, c.scala) << c.codice;
        EXPECT_EQ(FormatoLunghezze, c.formato) << c.codice;
    }
}

TEST_F(WorkingMode, LengthTextsFollowThePrecision)
{
    struct Caso {
        int precisione;
        int64_t lunghezza;
        const char* testo;
        const char* vuota;
    };
    // Lengths are integers in scaled units: with two decimals 12345 is 123,45. Zeros at the end of
    // the decimals are dropped, so 12340 with one decimal is "1234". The last column differs from
    // the others just for 0, which TestoLunghezzaVuota turns into an empty text.
    const std::vector<Caso> casi = {
        {0, 1500, "1500", "1500"}, {1, 12345, "1234,5", "1234,5"}, {1, 12340, "1234", "1234"},
        {2, 12345, "123,45", "123,45"}, {2, -250, "-2,50", "-2,50"}, {0, 0, "0", ""}, {2, 0, "0", ""},
    };
    for (const Caso& c : casi) {
        ImpostaPrecisione(c.precisione);
        EXPECT_EQ(TestoLunghezza(c.lunghezza), QString::fromLatin1(c.testo)) << c.lunghezza;
        EXPECT_EQ(TestoLunghezza2(c.lunghezza), QString::fromLatin1(c.testo)) << c.lunghezza;
        EXPECT_EQ(TestoLunghezzaVuota(c.lunghezza), QString::fromLatin1(c.vuota)) << c.lunghezza;
    }
}

TEST_F(WorkingMode, LeggiMisuraScalesRoundsHalvesToEvenAndRejectsUnreadable)
{
    struct Caso {
        int precisione;
        QString testo;
        int64_t atteso;
        bool errore;
    };
    // The value is multiplied by the scale and then rounded, halves to the even neighbour: 5/2 is
    // 2,5 and gives 2, 7/2 is 3,5 and gives 4; with one decimal 1/4 becomes 2,5 and gives 2. The
    // limit of 100000000 applies after scaling too, so 1000000,01 with two decimals is 100000001
    // and is refused. An empty text is 0 without an error.
    const std::vector<Caso> casi = {
        {0, QStringLiteral("12"), 12, false},
        {1, QStringLiteral("12,3"), 123, false},
        {2, QStringLiteral("1,25"), 125, false},
        {0, QString(), 0, false},
        // Expressions are not rounded by the parser: the scaled value is.
        {0, QStringLiteral("5/2"), 2, false},
        {0, QStringLiteral("7/2"), 4, false},
        {1, QStringLiteral("1/4"), 2, false},
        {1, QStringLiteral("3/4"), 8, false},
        {0, QStringLiteral("abc"), 0, true},
        {0, QStringLiteral("1e400"), 0, true},
        {0, QStringLiteral("99999999999999999999"), 0, true},
        {0, QString(400, u'9'), 0, true},
        // Lengths beyond the range the program computes with read as unreadable.
        {0, QStringLiteral("100000000"), 100000000, false},
        {0, QStringLiteral("-100000000"), -100000000, false},
        {0, QStringLiteral("100000001"), 0, true},
        {2, QStringLiteral("1000000,01"), 0, true},
        {0, QStringLiteral("9000000000000000000"), 0, true},
    };
    for (const Caso& c : casi) {
        ImpostaPrecisione(c.precisione);
        // Set afresh in each row, because the routine raises the flag but does not lower it.
        bool errore = false;
        EXPECT_EQ(LeggiMisura(c.testo, errore), c.atteso) << qPrintable(c.testo.left(30));
        EXPECT_EQ(errore, c.errore) << qPrintable(c.testo.left(30));
        // The variant without a flag gives the same number, so an unreadable text cannot be told
        // from a 0 there.
        EXPECT_EQ(MisuraDaTesto(c.testo), c.atteso) << qPrintable(c.testo.left(30));
    }
}

// Several fields can be read one after the other with the same flag and checked once at the end.
// The price is that the caller must clear it before a new round.
TEST_F(WorkingMode, LeggiMisuraNeverClearsTheCallersFlag)
{
    bool errore = false;
    LeggiMisura(QStringLiteral("x"), errore);
    EXPECT_EQ(LeggiMisura(QStringLiteral("10"), errore), 10);
    EXPECT_TRUE(errore);
}

// ---- Units ----

TEST_F(WorkingMode, UnitsPerCode)
{
    struct Caso {
        int64_t codice;
        QString parolaPezzi;
        double perMetro;
        QString lunghezza, area, lineare;
    };
    const QString mm = QStringLiteral("mm");
    const QString mq = QStringLiteral("mq");
    const QString m = QStringLiteral("m");
    // Code 3 alone uses the words and the factor typed by the user; when the length word is blank
    // it becomes "in/100". Codes outside 0 to 3 count as millimetres.
    const std::vector<Caso> casi = {
        {0, QStringLiteral("ft"), 1000, mm, mq, m},
        {1, QStringLiteral("ft"), 100, QStringLiteral("cm"), mq, m},
        {2, QStringLiteral("ft"), 10000, QStringLiteral("mm/10"), mq, m},
        {3, QStringLiteral("ft"), 12.5, QStringLiteral("ft"), QStringLiteral("sqft"), QStringLiteral("lf")},
        {3, QStringLiteral("  "), 12.5, QStringLiteral("in/100"), QStringLiteral("sqft"), QStringLiteral("lf")},
        {7, QStringLiteral("ft"), 1000, mm, mq, m},
        {-1, QStringLiteral("ft"), 1000, mm, mq, m},
    };
    for (const Caso& c : casi) {
        // The user's words and the factor are set in every row, also for the codes that must
        // ignore them, so a word leaking into the metric units would be noticed.
        Parametri.CodiceUnitaMisura = c.codice;
        Parametri.UmPezzi = c.parolaPezzi;
        Parametri.UmSuperficie = QStringLiteral("sqft");
        Parametri.UmLunghezze = QStringLiteral("lf");
        Parametri.FattoreConversione = 12.5;
        EXPECT_DOUBLE_EQ(UnitaPerMetro(), c.perMetro) << c.codice;
        EXPECT_EQ(NomeUnitaLunghezza(), c.lunghezza) << c.codice;
        EXPECT_EQ(UnitaTraParentesi(), QStringLiteral("   (") + c.lunghezza + u')');
        EXPECT_EQ(ParolaArea(), c.area) << c.codice;
        EXPECT_EQ(ParolaLunghezza(), c.lineare) << c.codice;
        EXPECT_EQ(SuffissoUnita(), u' ' + c.lineare);
        // In rectangular mode quantities are areas, in linear mode they are lengths, so the same
        // call gives the area word or the linear one. The mode is put back before the next row.
        ImpostaModoBarre(false);
        EXPECT_EQ(UnitaArea(), c.area);
        ImpostaModoBarre(true);
        EXPECT_EQ(UnitaArea(), c.lineare);
        ImpostaModoBarre(false);
    }
}

TEST_F(WorkingMode, BlankLinearWordGivesMetreSuffix)
{
    Parametri.CodiceUnitaMisura = 3;
    // The word is a single blank and not an empty text, so the fallback has to trim before it
    // tests.
    Parametri.UmLunghezze = QStringLiteral(" ");
    EXPECT_EQ(SuffissoUnita(), QStringLiteral(" m"));
}

TEST_F(WorkingMode, SecondSizeOfLinearModeIsOneMetreInLengthUnits)
{
    struct Caso {
        int64_t codice;
        const char* atteso;
    };
    // No thousands separator under any setting, the default one (blank) first.
    const int separatori[] = {int(rParametriProgramma{}.SeparatoreMigliaiaParam), 1, 2};
    for (const int separatore : separatori) {
        SeparatoreMigliaia = separatore;
        for (const Caso& c : std::vector<Caso>{{0, "1000"}, {1, "100"}, {2, "10000"}}) {
            Parametri.CodiceUnitaMisura = c.codice;
            for (int precisione = 0; precisione <= 2; ++precisione) {
                SCOPED_TRACE(testing::Message() << "separator " << separatore << ", unit " << c.codice
                                                << ", precision " << precisione);
                ImpostaPrecisione(precisione);
                ImpostaModoBarre(true);
                // The text passed in is ignored in linear mode, where the second size is fixed at
                // one metre. It is written in the user's units, so the precision does not change
                // it: 1000 millimetres stay "1000" with two decimals as well.
                EXPECT_EQ(SecondaMisuraModo(QStringLiteral("750")), QString::fromLatin1(c.atteso));
                ImpostaModoBarre(false);
                EXPECT_EQ(SecondaMisuraModo(QStringLiteral("750")), QStringLiteral("750"));
            }
        }
    }
    // A custom factor: rounded to whole units, halves upward; 0 gives a blank.
    ImpostaModoBarre(true);
    Parametri.CodiceUnitaMisura = 3;
    // 100000 / 25.4 is 3937,007 and gives 3937. 2500.5 gives 2501, where rounding to even would
    // give 2500. 0.3 rounds to 0, which is shown as an empty text.
    for (const auto& [fattore, atteso] : std::vector<std::pair<double, const char*>>{
             {100000 / 25.4, "3937"}, {2500.5, "2501"}, {0.3, ""}}) {
        Parametri.FattoreConversione = fattore;
        EXPECT_EQ(SecondaMisuraModo(QString()), QString::fromLatin1(atteso)) << fattore;
    }
}

TEST_F(WorkingMode, AreasAndMetresAreInTheUnitsOfThePriceWords)
{
    struct Caso {
        bool barre;
        int precisione;
        int64_t codice;
        double area;
        double lunghezza;
        const char* testoArea;
        const char* testoMetri;
    };
    // Lengths are divided by units per metre times the scale, areas by its square. 1000 x 500
    // twice is 1000000 / 1000², that is 1; with one decimal the same pieces measure ten times more
    // per side, and the divisor is 10000². In centimetres 10000 / 100² is again 1.
    const std::vector<Caso> casi = {
        {false, 0, 0, 2.0 * 1000 * 500, 2500, "1,000", "2,500"},
        {false, 1, 0, 2.0 * 10000 * 5000, 25000, "1,000", "2,500"},
        {false, 0, 1, 10000, 350, "1,000", "3,500"},
        // Linear mode: quantities in metres with the metres code; a bar's
        // area is its length times its one-metre second size.
        {true, 0, 0, 1500.0 * 1000, 1500, "1,50", "1,50"},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        ImpostaPrecisione(c.precisione);
        Parametri.CodiceUnitaMisura = c.codice;
        // The rounding code differs by mode in these rows: the texts expected with 15 have three
        // decimals, those with 12 have two.
        Parametri.ArrotondamentoMetri = c.barre ? 12 : 15;
        EXPECT_EQ(TestoArea(c.area), QString::fromLatin1(c.testoArea));
        EXPECT_EQ(TestoMetri(c.lunghezza), QString::fromLatin1(c.testoMetri));
        // The unit follows the mode, so the bar's "area" of 1,50 carries the linear word.
        EXPECT_EQ(TestoAreaUnita(c.area), QString::fromLatin1(c.testoArea) + u' ' + UnitaArea());
    }
}

// A factor of 0 would be the divisor in both texts. The result is a plain zero with its decimals,
// which can be printed and read back.
TEST_F(WorkingMode, ZeroCustomFactorGivesZeroInsteadOfInfinity)
{
    Parametri.CodiceUnitaMisura = 3;
    Parametri.FattoreConversione = 0;
    EXPECT_EQ(TestoArea(1000), QStringLiteral("0,000"));
    EXPECT_EQ(TestoMetri(1000), QStringLiteral("0,000"));
}

TEST_F(WorkingMode, DefaultUnitsCompleteOnlyABlankAreaWord)
{
    Parametri.UmSuperficie = QStringLiteral(" ");
    Parametri.UmLunghezze.clear();
    Parametri.UmPezzi.clear();
    Parametri.FattoreConversione = 0;
    // The blank area word is what sets off the completion; the other two words and the factor are
    // then filled in with it. The factor is one metre in hundredths of an inch, 100000 / 25.4,
    // matching "in/100".
    UnitaPredefinite();
    EXPECT_EQ(Parametri.UmSuperficie, QStringLiteral("mq"));
    EXPECT_EQ(Parametri.UmLunghezze, QStringLiteral("m"));
    EXPECT_EQ(Parametri.UmPezzi, QStringLiteral("in/100"));
    EXPECT_DOUBLE_EQ(Parametri.FattoreConversione, 100000 / 25.4);

    Parametri.UmSuperficie = QStringLiteral("sqft");
    Parametri.UmLunghezze.clear();
    // With an area word present nothing is completed, so an empty linear word stays empty. Code
    // that shows it must cope with that, as the suffix tested above does.
    UnitaPredefinite();
    EXPECT_EQ(Parametri.UmSuperficie, QStringLiteral("sqft"));
    EXPECT_TRUE(Parametri.UmLunghezze.isEmpty());
}

// ---- Item words ----

TEST_F(WorkingMode, ItemWordsByModeLanguageAndTheUsersWords)
{
    // One row gives the mode, the language and the user's own words, with the nine texts that must
    // come out. An empty or blank word means that the user has not chosen one.
    struct Caso {
        const char* nome;
        bool barre;
        int lingua;
        QString singolare, plurale;
        bool femminile;
        // Expected: untranslated singular, plural, "i", "dei"; translated
        // singular, plural, "del", "i", "dei".
        QStringList attese;
    };
    const QString del = QStringLiteral("del ");
    // The user's gender goes with the user's word. In the last row the singular "Lastra" takes
    // "della", while the blank plural falls back to "Pannelli" and keeps the masculine "i" and
    // "dei", although the feminine setting is on.
    const std::vector<Caso> casi = {
        {"rectangular", false, 1, {}, {}, false,
         {"Pannello", "Pannelli", "i Pannelli", "dei Pannelli", "Pannello", "Pannelli", "del Pannello", "i Pannelli",
          "dei Pannelli"}},
        {"linear", true, 1, {}, {}, false,
         {"Profilo", "Profili", "i Profili", "dei Profili", "Profilo", "Profili", "del Profilo", "i Profili",
          "dei Profili"}},
        {"feminine", false, 1, QStringLiteral("Lastra"), QStringLiteral("Lastre"), true,
         {"Lastra", "Lastre", "le Lastre", "delle Lastre", "Lastra", "Lastre", "della Lastra", "le Lastre",
          "delle Lastre"}},
        {"masculine", true, 1, QStringLiteral("Foglio"), QStringLiteral("Fogli"), false,
         {"Foglio", "Fogli", "i Fogli", "dei Fogli", "Foglio", "Fogli", "del Foglio", "i Fogli", "dei Fogli"}},
        {"singular only", false, 1, QStringLiteral("Lastra"), QStringLiteral("  "), true,
         {"Lastra", "Pannelli", "i Pannelli", "dei Pannelli", "Lastra", "Pannelli", "della Lastra", "i Pannelli",
          "dei Pannelli"}},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        LinguaCorrente = c.lingua;
        Parametri.NomeSingolare = c.singolare;
        Parametri.NomePlurale = c.plurale;
        Parametri.GenereFemminile = c.femminile;
        // The words are worked out here and kept in ParoleArticolo. A change of mode, language or
        // settings shows in the texts only after this call.
        NomiArticolo();
        const rParoleArticolo& p = ParoleArticolo;
        // Same order as the texts listed in the rows: four untranslated ones, then five translated
        // ones. The lists are compared by position.
        const QStringList ottenute = {p.Singolare,         p.Plurale,          p.IPlurale,
                                      p.DeiPlurale,        p.SingolareTradotto, p.PluraleTradotto,
                                      p.DelSingolareTradotto, p.IPluraleTradotto, p.DeiPluraleTradotto};
        EXPECT_EQ(ottenute, c.attese) << c.nome;
    }
}

TEST_F(WorkingMode, UsersWordsInAnotherLanguageReplaceOnlyTheTranslatedWords)
{
    LinguaCorrente = 2;
    Parametri.NomeSingolare = QStringLiteral("Sheet");
    Parametri.NomePlurale = QStringLiteral("Sheets");
    Parametri.GenereFemminile = true;
    NomiArticolo();
    const rParoleArticolo& p = ParoleArticolo;
    // The untranslated words stay the Italian defaults in another language, in spite of the user's
    // own words; those appear in the translated set alone.
    EXPECT_EQ(p.Singolare, QStringLiteral("Pannello"));
    EXPECT_EQ(p.Plurale, QStringLiteral("Pannelli"));
    EXPECT_EQ(p.IPlurale, QStringLiteral("i Pannelli"));
    EXPECT_EQ(p.DeiPlurale, QStringLiteral("dei Pannelli"));
    EXPECT_EQ(p.SingolareTradotto, QStringLiteral("Sheet"));
    EXPECT_EQ(p.PluraleTradotto, QStringLiteral("Sheets"));
    // The feminine Italian articles are never used outside Italian.
    EXPECT_EQ(p.DelSingolareTradotto, DFT(QStringLiteral("del ")) + QStringLiteral("Sheet"));
    EXPECT_EQ(p.IPluraleTradotto, DFT(QStringLiteral("i ")) + QStringLiteral("Sheets"));
    EXPECT_EQ(p.DeiPluraleTradotto, DFT(QStringLiteral("dei ")) + QStringLiteral("Sheets"));
    // Both helpers return their first, masculine form here, although GenereFemminile is on,
    // because the language is not Italian.
    EXPECT_EQ(ArticoloSingolare(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(ArticoloPlurale(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
}

TEST_F(WorkingMode, SizeCaptions)
{
    struct Caso {
        bool barre, invertite, venatura;
        const char* prima;
        const char* seconda;
    };
    // Swapping the columns exchanges the two words, and the "(V)" mark goes with the first
    // caption, whichever word it holds. Linear mode ignores both settings: a single length, and an
    // empty second caption.
    const std::vector<Caso> casi = {
        {false, false, false, "Larghezza", "Altezza"}, {false, false, true, "Largh.(V)", "Altezza"},
        {false, true, false, "Altezza", "Larghezza"},  {false, true, true, "Altezza (V)", "Larghezza"},
        {true, false, true, "Lunghezza", ""},          {true, true, false, "Lunghezza", ""},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        DirLavoro.ColonneInvertite = c.invertite;
        Parametri.VenaturaLarghezza = c.venatura;
        EXPECT_EQ(NomeDimensione1(), QString::fromLatin1(c.prima));
        EXPECT_EQ(NomeDimensione2(), QString::fromLatin1(c.seconda));
        EXPECT_EQ(TitoloDimensione1(), DFT(QString::fromLatin1(c.prima)));
    }
}

// ---- Extensions and column layouts ----

TEST_F(WorkingMode, ExtensionsPerMode)
{
    // The routines take no argument and read the mode when called, so the table holds pointers to
    // them and each is asked once per mode.
    struct Caso {
        QString (*funzione)();
        const char* pannelli;
        const char* barre;
    };
    // The comparison is exact about letter case, which matters on file systems that tell "Lnl"
    // from "lnl".
    const std::vector<Caso> casi = {
        {EstPnl, "pnl", "Lnl"}, {EstOrd, "ord", "Lrd"}, {EstPdt, "pdt", "Ldt"},
        {EstPdp, "pdp", "Ldp"}, {EstPdo, "pdo", "Ldo"}, {EstTabellaMateriali, "TdM", "TdB"},
        {EstEtichette, "etc", "etL"}, {EstModelloStampa, "MsR", "MsL"},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(false);
        EXPECT_EQ(c.funzione(), QString::fromLatin1(c.pannelli));
        ImpostaModoBarre(true);
        EXPECT_EQ(c.funzione(), QString::fromLatin1(c.barre));
    }
}

// Lays the layout out as one list so that a row can be compared at once: four numbers for the
// panel grid, five for the order grid and ten for the result grid. The expected lists rely on this
// order.
std::vector<int> Colonne(const rColonneGriglie& c)
{
    return {c.ColPanMisura2, c.ColPanPr,       c.ColPanNote,     c.NumColPan,         c.ColOrdMisura2,
            c.ColOrdRot,     c.ColOrdNote,     c.ColOrdColore,   c.NumColOrd,         c.ColRisMisura2,
            c.ColRisMisure,  c.ColRisArticolo, c.ColRisDescrizione, c.ColRisNote,     c.ColRisX,
            c.ColRisY,       c.ColRisL,        c.ColRisH,        c.NumColRis};
}

TEST_F(WorkingMode, ColumnLayoutsForBothModesWithAndWithoutAdditionalInformation)
{
    struct Caso {
        bool barre, aggiuntive;
        std::vector<int> colonne;
    };
    // Linear mode has one size column less, so most numbers drop by one. Two pairs share a column
    // there: rotation and colour in the order grid (6), and the last two of the result grid (11).
    // Additional information changes nothing but the number of result columns, from 10 to 14 or
    // from 9 to 12.
    const std::vector<Caso> casi = {
        {false, false, {5, 6, 7, 8, 5, 6, 7, 8, 9, 5, 6, 7, 8, 9, 10, 11, 12, 13, 10}},
        {false, true, {5, 6, 7, 8, 5, 6, 7, 8, 9, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {true, false, {4, 5, 6, 7, 4, 6, 5, 6, 7, 4, 5, 6, 7, 8, 9, 10, 11, 11, 9}},
        {true, true, {4, 5, 6, 7, 4, 6, 5, 6, 7, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12}},
    };
    // Walk the cases twice so that each layout is also set over another one.
    for (int giro = 0; giro < 2; ++giro) {
        for (const Caso& c : casi) {
            ImpostaModoBarre(c.barre);
            DirLavoro.InformazioniAggiuntive = c.aggiuntive;
            // The layout is stored and not worked out at each use, so this call must follow a
            // change of the mode or of the setting.
            ImpostaColonneGriglie();
            EXPECT_EQ(Colonne(ColonneGriglie), c.colonne) << c.barre << c.aggiuntive;
        }
    }
}

TEST_F(WorkingMode, NumericColumnsAreQuantityAndSizes)
{
    struct Caso {
        bool barre;
        int colonna;
        bool numerica;
    };
    // Numeric columns run from 3 to the second size: 3 to 5 in rectangular mode, 3 and 4 in linear
    // mode. The values -1 and 256 check that numbers outside the grid are refused and not wrapped
    // into it.
    const std::vector<Caso> casi = {
        {false, 2, false}, {false, 3, true}, {false, 4, true}, {false, 5, true}, {false, 6, false},
        {false, 256, false}, {false, -1, false}, {true, 3, true}, {true, 4, true}, {true, 5, false},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        // Without it the test of the linear rows would still use the layout of the rectangular
        // ones.
        ImpostaColonneGriglie();
        EXPECT_EQ(ColonnaNumericaPannelli(c.colonna), c.numerica) << c.barre << ' ' << c.colonna;
        EXPECT_EQ(ColonnaNumericaPezzi(c.colonna), c.numerica) << c.barre << ' ' << c.colonna;
        EXPECT_EQ(ColonnaNumericaRisultati(c.colonna), c.numerica) << c.barre << ' ' << c.colonna;
    }
}

// ---- Documents ----

TEST_F(WorkingMode, CurrentDocumentPerMode)
{
    // Each mode has its own current document, kept in Ultimo. Changing the mode selects the other
    // name without losing the first, so returning to rectangular mode finds A.pdt again.
    ImpostaFileCorrente(QStringLiteral("A.pdt"));
    ImpostaModoBarre(true);
    EXPECT_TRUE(FileCorrente().isEmpty());
    ImpostaFileCorrente(QStringLiteral("B.Ldt"));
    EXPECT_EQ(FileCorrente(), QStringLiteral("B.Ldt"));
    ImpostaModoBarre(false);
    EXPECT_EQ(FileCorrente(), QStringLiteral("A.pdt"));
    EXPECT_EQ(Ultimo.FilePannelli, QStringLiteral("A.pdt"));
    EXPECT_EQ(Ultimo.FileBarre, QStringLiteral("B.Ldt"));
}

TEST_F(WorkingMode, RecentNames)
{
    struct Caso {
        const char* nome;
        QString vecchia;
        QString nuovo;
        QString attesa;
    };
    // A list of 15 names, the most that is kept, and what it becomes when a new name enters: "N"
    // at the head and F15 gone. Every name is closed by a bar, the last one too.
    QString quindici, quindiciDopo = QStringLiteral("N|");
    for (int i = 1; i <= 15; ++i) {
        quindici += QStringLiteral("F%1|").arg(i);
        if (i < 15)
            quindiciDopo += QStringLiteral("F%1|").arg(i);
    }
    // Names are compared without regard to letter case, and the newest spelling is the one kept. A
    // name already in the list is taken out before it goes to the head, so "f3" in a full list
    // pushes nobody out and F15 stays.
    const std::vector<Caso> casi = {
        {"empty list", {}, QStringLiteral("a.pdt"), QStringLiteral("a.pdt|")},
        {"case only", QStringLiteral("c:/x/A.PDT|b.pdt|c.pdt|"), QStringLiteral("C:/X/a.pdt"),
         QStringLiteral("C:/X/a.pdt|b.pdt|c.pdt|")},
        {"moved to the head", QStringLiteral("a|b|c|d|"), QStringLiteral("C"), QStringLiteral("C|a|b|d|")},
        {"capped at 15", quindici, QStringLiteral("N"), quindiciDopo},
        {"repeat kept out past the cap", quindici, QStringLiteral("f3"),
         QStringLiteral("f3|F1|F2|F4|F5|F6|F7|F8|F9|F10|F11|F12|F13|F14|F15|")},
    };
    for (const Caso& c : casi) {
        Ultimo.RecentiPannelli = c.vecchia;
        Ultimo.RecentiBarre = QStringLiteral("L|");
        AggiungiRecenti(c.nuovo);
        EXPECT_EQ(Ultimo.RecentiPannelli, c.attesa) << c.nome;
        // Only the list of the mode in force may change; the linear one is checked after each row.
        EXPECT_EQ(Ultimo.RecentiBarre, QStringLiteral("L|")) << c.nome;
    }
    ImpostaModoBarre(true);
    AggiungiRecenti(QStringLiteral("M"));
    EXPECT_EQ(Ultimo.RecentiBarre, QStringLiteral("M|L|"));
}

TEST_F(WorkingMode, ShownFileName)
{
    // By default both the folder and the extension are dropped, while the blank inside the name
    // stays. With the full-path setting the text comes back untouched.
    const QString percorso = QStringLiteral("/archivi/lavori/Piano 1.pdt");
    EXPECT_EQ(NomeFileMostrato(percorso), QStringLiteral("Piano 1"));
    DirLavoro.PercorsoCompleto = true;
    EXPECT_EQ(NomeFileMostrato(percorso), percorso);
}

TEST_F(WorkingMode, HelpAndTemporaryFiles)
{
    TempHome home;
    struct Caso {
        bool barre;
        int lingua;
        QString finale;
    };
    const QChar s = QDir::separator();
    // Italian has its own folder and manual; languages 2 and 5 both get the English one. Linear
    // mode adds "_L" at the end of the name, after "_en".
    const std::vector<Caso> casi = {
        {false, 1, QStringLiteral("Help") + s + QStringLiteral("Manuale.pdf")},
        {true, 1, QStringLiteral("Help") + s + QStringLiteral("Manuale_L.pdf")},
        {false, 2, QStringLiteral("Help_en") + s + QStringLiteral("Manuale_en.pdf")},
        {true, 5, QStringLiteral("Help_en") + s + QStringLiteral("Manuale_en_L.pdf")},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        LinguaCorrente = c.lingua;
        // Only the end of the path is compared, so the check does not depend on where the manual's
        // folder is.
        EXPECT_TRUE(FileManualePdf().endsWith(c.finale)) << qPrintable(FileManualePdf());
    }
    EXPECT_EQ(FileNoteStampa(u'A'), Cartelle.Tmp + QStringLiteral("NoteAStGraf.tmp"));

    const QString nome = QStringLiteral("Help") + s + QStringLiteral("TeleAssistenza");
    // The copy in the Altri folder is preferred, but only if it is really there: the same call
    // gives the home path before that file is written and the Altri path after it.
    EXPECT_EQ(FileTeleassistenza(), home.path() + nome);
    home.writeBytes(QStringLiteral("Altri/Help/TeleAssistenza"), "x");
    EXPECT_EQ(FileTeleassistenza(), Cartelle.Altri + nome);
}

TEST_F(WorkingMode, StoreEditionIsLookedUpOnceAndRemembered)
{
    TempHome home;
    // An empty file is enough: its presence counts, not its content.
    home.writeBytes(QStringLiteral("Altri/VersStore.txt"), "");
    EXPECT_TRUE(VersioneStore());
    QFile::remove(home.path() + QStringLiteral("Altri/VersStore.txt"));
    // The file is gone and the answer is still yes, since it was found at the first call and kept.
    // Nothing in this fixture clears it, so it also holds for later tests in the same process.
    EXPECT_TRUE(VersioneStore());
    EXPECT_FALSE(SenzaVersStore());
}

// ---- Colours, 999 coding, drawing options ----

TEST_F(WorkingMode, PaletteAndCyclicColours)
{
    struct Caso {
        int64_t numero;
        int colore;
    };
    // A colour is one integer, red + green x 256 + blue x 65536. The palette has the numbers 1 to
    // 16; outside them the colour is 0 and its text is empty, so no "0" is shown.
    const std::vector<Caso> palette = {
        {1, 155}, {2, 255 + 100 * 256 + 100 * 65536}, {16, 90 + 90 * 256 + 90 * 65536}, {0, 0}, {17, 0}, {-3, 0},
    };
    for (const Caso& c : palette) {
        EXPECT_EQ(ColorePalette(c.numero), c.colore) << c.numero;
        EXPECT_EQ(TestoColore(c.numero), c.colore == 0 ? QString() : QString::number(c.colore)) << c.numero;
    }
    // Here numbers outside the palette still get a colour: negative and large ones have theirs,
    // and 0 and 10 share the same one.
    for (const Caso& c : std::vector<Caso>{{-23, 8388608}, {0, 255}, {10, 255}, {19, 16711680}, {-1, 16776960},
                                           {4567, 8421504}})
        EXPECT_EQ(ColoreCiclico(c.numero), c.colore) << c.numero;
}

// A stored 0 has to mean "not given", which reads back as the default. A real 0 is therefore
// written as 999 and turned back into 0 when read: 0 becomes 999 and then 0, while a 0 found in
// the file gives 24 here.
TEST_F(WorkingMode, Coding999)
{
    struct Caso {
        int64_t valore, codificato;
    };
    for (const Caso& c : std::vector<Caso>{{0, 999}, {24, 24}, {-1, -1}})
        EXPECT_EQ(Codifica999(c.valore), c.codificato);
    struct Decodifica {
        int64_t letto, predefinito, atteso;
    };
    for (const Decodifica& d : std::vector<Decodifica>{{999, 24, 0}, {0, 24, 24}, {15, 24, 15}})
        EXPECT_EQ(Decodifica999(d.letto, d.predefinito), d.atteso);
}

TEST_F(WorkingMode, DrawingOptionsForScreenAndPrint)
{
    // The two groups of settings hold opposite values, so an option taken from the wrong group, or
    // from its neighbour, comes out reversed.
    rParametriProgramma& p = Parametri;
    p.StampaSingoloCodiceBarre = true;
    p.StampaSingoloCodici = false;
    p.StampaSingoloNote = true;
    p.StampaSingoloRiferimenti = false;
    p.StampaSingoloSoloPiano = true;
    p.StampaSingoloLineaSeparatrice = false;
    p.StampaTuttiCodiceBarre = false;
    p.StampaTuttiCodici = true;
    p.StampaTuttiNote = false;
    p.StampaTuttiRiferimenti = true;
    p.StampaTuttiSoloPiano = false;
    p.StampaTuttiLineaSeparatrice = true;
    p.RaggruppaPianiUguali = true;
    p.NumeroRaggruppa = 3;
    p.StampaTuttiRiepilogo = true;

    // Starts the page counters from a value that is not zero, so that the zeros expected later
    // prove a reset.
    NumeroPagina = OffsetPagina = MargineSuperiore = ContatorePiani = ContaPianiPagina = 9;
    // Printing takes the "StampaTutti" settings, and grouping, plans per sheet and the summary
    // come from the parameters.
    OpzioniDisegnoStampa();
    EXPECT_EQ((std::vector<bool>{CodiceBarrePiano, MostraCodici, MostraNote, MostraRiferimenti, SoloPianoTaglio,
                                 LineaSeparatrice, RaggruppaPianiUguali, RiepilogoPezzi}),
              (std::vector<bool>{false, true, false, true, false, true, true, true}));
    EXPECT_EQ(PianiPerFoglio, 3);
    EXPECT_EQ(NumeroPagina, 0);

    // Run straight after the print options to show that nothing of them remains: the screen takes
    // the "StampaSingolo" settings, and grouping, plans per sheet and summary go off even though
    // the parameters ask for them.
    OpzioniDisegnoVideo();
    EXPECT_EQ((std::vector<bool>{CodiceBarrePiano, MostraCodici, MostraNote, MostraRiferimenti, SoloPianoTaglio,
                                 LineaSeparatrice, RaggruppaPianiUguali, RiepilogoPezzi}),
              (std::vector<bool>{true, false, true, false, true, false, false, false}));
    EXPECT_EQ(PianiPerFoglio, 0);
    EXPECT_EQ((std::vector<int64_t>{NumeroPagina, OffsetPagina, MargineSuperiore, ContatorePiani, ContaPianiPagina}),
              (std::vector<int64_t>{0, 0, 0, 0, 0}));
}

TEST_F(WorkingMode, CutOrderIsActiveInRectangularModeOnly)
{
    struct Caso {
        bool barre;
        int64_t ordine;
        bool attivo;
    };
    // Orders 1 and 2 are active, 0 and 3 are not. Linear mode switches off an order that would be
    // active in the other mode.
    for (const Caso& c : std::vector<Caso>{{false, 0, false}, {false, 1, true}, {false, 2, true}, {false, 3, false},
                                           {true, 1, false}}) {
        ImpostaModoBarre(c.barre);
        DirLavoro.OrdineTagli = c.ordine;
        EXPECT_EQ(OrdineTagliAttivo(), c.attivo) << c.barre << c.ordine;
    }
}

TEST_F(WorkingMode, EdgeBandTotalsAccumulatePerSide)
{
    // The length is added as given and not multiplied by the pieces: 1200 + 600 = 1800 for three
    // pieces. The total of pieces runs over all sides, 2 + 1 + 2 = 5. LatoH and Latoh are
    // different sides, so only one of them grows.
    TotaliBordatura(LatoL, 1200, 2);
    TotaliBordatura(LatoL, 600, 1);
    TotaliBordatura(Latoh, 400, 2);
    EXPECT_EQ(TotaliBordi.Lunghezza[LatoL], 1800);
    EXPECT_EQ(TotaliBordi.Pezzi[LatoL], 3);
    EXPECT_EQ(TotaliBordi.Lunghezza[Latoh], 400);
    EXPECT_EQ(TotaliBordi.Pezzi[Latoh], 2);
    EXPECT_EQ(TotaliBordi.Lunghezza[LatoH], 0);
    EXPECT_EQ(TotaliBordi.PezziTotali, 5);
}

// Two rows of an order near the 64-bit limit: the totals stop at the limit
// instead of wrapping.
TEST_F(WorkingMode, EdgeBandTotalsHoldAtTheLimit)
{
    // Just under the 64-bit limit of about 9.22 x 10^18, so a single addition fits and the second
    // one passes it.
    constexpr int64_t quasi = 9'000'000'000'000'000'000;
    TotaliBordatura(LatoL, quasi, quasi);
    TotaliBordatura(LatoL, quasi, quasi);
    TotaliBordatura(Latol, -quasi, -quasi);
    TotaliBordatura(Latol, -quasi, -quasi);
    EXPECT_EQ(TotaliBordi.Lunghezza[LatoL], std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TotaliBordi.Pezzi[LatoL], std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TotaliBordi.Lunghezza[Latol], std::numeric_limits<int64_t>::min());
    // The total is held at the limit at each step and not at the end: it reaches the maximum with
    // the second call, then the two negative rows are taken away from there. The exact sum would
    // have been 0, so the order of the rows matters once the limit is met.
    EXPECT_EQ(TotaliBordi.PezziTotali, std::numeric_limits<int64_t>::max() - quasi - quasi);
}

// ---- Sizes and corrections ----

class Corrections : public WorkingMode {
protected:
    // The base class goes first, because its reset clears the parameters set here. A margin of 2
    // counts on both sides, so each size starts from a correction of 4, and every banded side
    // takes 1 away from it.
    void SetUp() override
    {
        WorkingMode::SetUp();
        Parametri.MargineLarghezzaPezzi = 2;
        Parametri.MargineAltezzaPezzi = 2;
        Parametri.GestioneBordatura = true;
        Parametri.SottraiBordatura = true;
        Parametri.BordaturaDx = 1;    // H
        Parametri.BordaturaSx = 1;    // h
        Parametri.BordaturaSopra = 1; // L
        Parametri.BordaturaSotto = 1; // l
    }
};

TEST_F(Corrections, EdgeBandThicknessBySidesOfTheReference)
{
    struct Caso {
        const char* riferimento;
        int64_t larghezza, altezza;
    };
    // Letters after "#" name the banded sides: H and h act on the width, L and l on the height.
    // "#LH" gives 4 - 1 = 3 for both, "#Hh" 2 and 4. No mark at all means four banded sides, 2 and
    // 2. "#N", "#n", a bare "#" and five letters count as no banding, 4 and 4.
    const std::vector<Caso> casi = {
        {"P1 #LH", 3, 3}, {"P1 #N", 4, 4}, {"P1 #n", 4, 4}, {"P1", 2, 2}, {"P1 #LHlhL", 4, 4},
        {"P1 #Hh", 2, 4}, {"P1 #l extra", 4, 3}, {"P1 #", 4, 4},
    };
    for (const Caso& c : casi) {
        const QString r = QString::fromLatin1(c.riferimento);
        EXPECT_EQ(CorrezioneLarghezza(r), c.larghezza) << c.riferimento;
        EXPECT_EQ(CorrezioneAltezza(r), c.altezza) << c.riferimento;
    }
}

TEST_F(Corrections, ThicknessIsSubtractedOnlyWithBandingAndSubtractionInRectangularMode)
{
    struct Caso {
        bool barre, bordatura, sottrai;
    };
    // Each row breaks one of the three conditions and leaves the other two in place, so the result
    // stays at the double margin, 2 x 2 = 4, whatever the mark says.
    for (const Caso& c : std::vector<Caso>{{false, false, true}, {false, true, false}, {true, true, true}}) {
        ImpostaModoBarre(c.barre);
        Parametri.GestioneBordatura = c.bordatura;
        Parametri.SottraiBordatura = c.sottrai;
        EXPECT_EQ(CorrezioneLarghezza(QStringLiteral("P1")), 4);
        EXPECT_EQ(CorrezioneAltezza(QStringLiteral("P1 #L")), 4);
    }
}

TEST_F(WorkingMode, NoCorrectionAndNoTrim)
{
    struct Caso {
        bool barre;
        int64_t margine1, margine2;
        bool bordatura, sottrai, nessuna;
    };
    // Banding that is subtracted counts as a correction even with both margins at 0. Linear mode
    // looks at the first margin alone: a second one of 5 and active banding still mean no
    // correction.
    const std::vector<Caso> casi = {
        {false, 0, 0, true, false, true}, {false, 0, 0, true, true, false}, {false, 0, 1, false, true, false},
        {false, 0, 0, false, true, true}, {true, 0, 5, true, true, true},   {true, 1, 0, false, false, false},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        Parametri.MargineLarghezzaPezzi = c.margine1;
        Parametri.MargineAltezzaPezzi = c.margine2;
        Parametri.GestioneBordatura = c.bordatura;
        Parametri.SottraiBordatura = c.sottrai;
        EXPECT_EQ(NessunaCorrezione(), c.nessuna) << c.barre << c.margine1 << c.margine2 << c.bordatura << c.sottrai;
    }

    struct Rifilo {
        bool barre;
        int64_t dx, sotto, sx, sopra;
        bool nessuno;
    };
    // In linear mode the bottom and top margins have no meaning, so values left there from
    // rectangular work do not count as a trim.
    for (const Rifilo& r : std::vector<Rifilo>{{false, 0, 0, 0, 0, true}, {false, 0, 1, 0, 0, false},
                                               {false, 0, 0, 0, 1, false}, {true, 0, 1, 0, 1, true},
                                               {true, 0, 0, 2, 0, false}}) {
        ImpostaModoBarre(r.barre);
        Parametri.MargineDxPannelli = r.dx;
        Parametri.MargineSottoPannelli = r.sotto;
        Parametri.MargineSxPannelli = r.sx;
        Parametri.MargineSopraPannelli = r.sopra;
        EXPECT_EQ(NessunRifilo(), r.nessuno);
    }
}

TEST_F(WorkingMode, SizeTexts)
{
    Parametri.MargineDxPannelli = 3;
    Parametri.MargineSxPannelli = 4;
    Parametri.MargineSottoPannelli = 5;
    Parametri.MargineSopraPannelli = 6;
    // The second size is passed first and printed last: (400, 600) reads "600x400". The four
    // margins are all different so that one added to the wrong size would show.
    EXPECT_EQ(TestoDimensioni(400, 600), QStringLiteral("600x400"));
    // Mode 0 adds the margins, 600 + 3 + 4 = 607 and 400 + 5 + 6 = 411; mode 1 prints the sizes as
    // given; mode 2 prints both, and ends with a blank that callers joining texts must expect.
    EXPECT_EQ(TestoDimensioniPannello(0, 400, 600), QStringLiteral("607x411"));
    EXPECT_EQ(TestoDimensioniPannello(1, 400, 600), QStringLiteral("600x400"));
    EXPECT_EQ(TestoDimensioniPannello(2, 400, 600), QStringLiteral("607x411 (600x400) "));
    ImpostaModoBarre(true);
    EXPECT_EQ(TestoDimensioni(1000, 2500), QStringLiteral("2500"));
}

TEST_F(WorkingMode, PieceSizeTextsLessTheirCorrections)
{
    Parametri.MargineLarghezzaPezzi = 5; // first-size correction 10
    Parametri.MargineAltezzaPezzi = 3;   // second-size correction 6
    Parametri.GestioneBordatura = false;
    struct Caso {
        bool ruotato;
        int modo;
        const char* atteso;
    };
    // The correction follows the piece and not the drawing: unrotated, 600 - 10 and 400 - 6;
    // rotated, the first size printed takes the second correction, 600 - 6 = 594 and 400 - 10 =
    // 390.
    for (const Caso& c : std::vector<Caso>{{false, 0, "600x400"}, {false, 1, "590x394"}, {true, 1, "594x390"},
                                           {false, 2, "600x400 (590x394) "}}) {
        EXPECT_EQ(TestoDimensioniPezzo(QStringLiteral("R"), c.ruotato, c.modo, 400, 600),
                  QString::fromLatin1(c.atteso));
    }
    struct Netta {
        bool flag1, flag2;
        int modo;
        const char* atteso;
    };
    // The two flags work together: if they differ the size takes the first correction, 600 - 10 =
    // 590; if they are equal it takes the second, 600 - 6 = 594.
    for (const Netta& n : std::vector<Netta>{{true, false, 1, "590"}, {false, true, 1, "590"}, {true, true, 1, "594"},
                                             {false, false, 2, "600 (594) "}, {true, false, 0, "600"}}) {
        EXPECT_EQ(TestoMisuraNetta(QStringLiteral("R"), n.flag1, n.flag2, n.modo, 600), QString::fromLatin1(n.atteso));
    }

    // With nothing to correct the two sizes would be the same, so mode 2 prints one text without
    // the brackets and without the closing blank.
    Parametri.MargineLarghezzaPezzi = 0;
    Parametri.MargineAltezzaPezzi = 0;
    EXPECT_EQ(TestoDimensioniPezzo(QStringLiteral("R"), false, 2, 400, 600), QStringLiteral("600x400"));
    EXPECT_EQ(TestoMisuraNetta(QStringLiteral("R"), true, false, 2, 600), QStringLiteral("600"));
}

TEST_F(WorkingMode, StockMarginsAlignment)
{
    struct Caso {
        bool barre, differenzia;
        int64_t dx, sotto, sx, sopra; // after alignment
    };
    // Unless the sides are kept different, left copies right and top copies bottom, so 30 and 40
    // become 10 and 20. Linear mode sets bottom and top to 0 in both cases.
    const std::vector<Caso> casi = {
        {false, false, 10, 20, 10, 20},
        {false, true, 10, 20, 30, 40},
        {true, false, 10, 0, 10, 0},
        {true, true, 10, 0, 30, 0},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        Parametri.DifferenziaLati = c.differenzia;
        // All four are set again in each row, since the alignment overwrites them in the
        // parameters themselves and the old values are lost.
        Parametri.MargineDxPannelli = 10;
        Parametri.MargineSottoPannelli = 20;
        Parametri.MargineSxPannelli = 30;
        Parametri.MargineSopraPannelli = 40;
        AllineaMarginiPannelli();
        EXPECT_EQ((std::vector<int64_t>{Parametri.MargineDxPannelli, Parametri.MargineSottoPannelli,
                                        Parametri.MargineSxPannelli, Parametri.MargineSopraPannelli}),
                  (std::vector<int64_t>{c.dx, c.sotto, c.sx, c.sopra}))
            << c.barre << c.differenzia;
    }
}

TEST_F(WorkingMode, RemnantMinimumsAreCopiedForTheOptimiser)
{
    // Five separate fields with different values, so that two exchanged in the copy would be
    // noticed.
    Parametri.RestoMinLarghezza = 11;
    Parametri.RestoMinAltezza = 12;
    Parametri.RestoMinArea = 13;
    Parametri.RestoMinLato = 14;
    Parametri.AreaScarti = true;
    CopiaMinimiResti();
    EXPECT_EQ(MinimiResti.Larghezza, 11);
    EXPECT_EQ(MinimiResti.Altezza, 12);
    EXPECT_EQ(MinimiResti.Area, 13);
    EXPECT_EQ(MinimiResti.LatoMinimo, 14);
    EXPECT_TRUE(MinimiResti.AreaScarti);
}

TEST_F(WorkingMode, CutLimitsApplyOnlyWhenTheKerfIsBelowTheMaximum)
{
    struct Caso {
        int64_t spessore, massimo, lunghezza, attesa;
    };
    // The comparison is strict: with a kerf of 5 a cut of 1500 is held to 1000, but with a kerf
    // equal to the maximum the limit is dropped and 1500 passes. A maximum of 100000000 works as
    // no limit for ordinary lengths.
    for (const Caso& c : std::vector<Caso>{{5, 1000, 1500, 1000}, {5, 1000, 800, 800}, {1000, 1000, 1500, 1500},
                                           {5, 100000000, 2000, 2000}}) {
        Parametri.Spessore = c.spessore;
        MaxLarghezzaEffettiva = c.massimo;
        MaxAltezzaEffettiva = c.massimo;
        EXPECT_EQ(LimitaLarghezzaTaglio(c.lunghezza), c.attesa);
        EXPECT_EQ(LimitaAltezzaTaglio(c.lunghezza), c.attesa);
    }
    // The fixture does not reset these two, so the test puts the wide limit back itself.
    MaxLarghezzaEffettiva = MaxAltezzaEffettiva = 100000000;
}

// ---- Optimisation names and run texts ----

TEST_F(WorkingMode, OptimisationNamesAndCodes)
{
    // One of the names contains the plural item word, so the words have to be prepared before the
    // names are asked for.
    NomiArticolo();
    const QStringList nomi = {"Standard",  "Elaborata", "Elaborata + Pannelli", "Automatica",
                              "Combinata", "A scelta",  "?"};
    const QStringList sigle = {"Std", "Elb", "Elb+P", "Atm", "Cmb", "A scelta", "?"};
    // Only the first three types have a code; the others give an empty text, while an unknown type
    // is "?" in the name and in the abbreviation. Code that writes these out has to allow for the
    // empty one.
    const QStringList codici = {"STD", "ELB", "E-P", "", "", "", ""};
    for (int tipo = 0; tipo <= 6; ++tipo) {
        EXPECT_EQ(NomeOttimizzazione(tipo), nomi[tipo]);
        EXPECT_EQ(SiglaOttimizzazione(tipo), sigle[tipo]);
        EXPECT_EQ(CodiceOttimizzazione(tipo), codici[tipo]);
    }
    EXPECT_EQ(NomeOttimizzazione(-1), QStringLiteral("?"));
    // Strategies are numbered from 1 to 6, each base one followed by its "+" form. The values 0
    // and 7 lie just outside and give an empty text.
    const QStringList strategie = {"", "ELB", "ELB+", "STD", "STD+", "AUT", "AUT+", ""};
    for (int s = 0; s <= 7; ++s)
        EXPECT_EQ(CodiceStrategia(s), strategie[s]);
}

TEST_F(WorkingMode, OptimisationTitle)
{
    NomiArticolo();
    struct Caso {
        int64_t tipo, algoritmo;
        const char* atteso;
    };
    // With type 5 the title adds the algorithm in use after an arrow, for example 1 for
    // "Elaborata". The value 4 adds nothing, and the other types ignore the algorithm.
    const std::vector<Caso> casi = {
        {4, 1, "Ottimizzazione Combinata"},
        {5, 1, "Ottimizzazione A scelta --> Elaborata"},
        {5, 3, "Ottimizzazione A scelta --> Automatica"},
        {5, 4, "Ottimizzazione A scelta"},
    };
    for (const Caso& c : casi) {
        Parametri.TipoOttimizzazione = c.tipo;
        AlgoritmoCorrente = c.algoritmo;
        EXPECT_EQ(TitoloOttimizzazione(), QString::fromLatin1(c.atteso));
    }
}

TEST_F(WorkingMode, CoverageLevelTexts)
{
    // An unknown level gives an empty text here, while the option text below reads 7 as "Max": the
    // two routines do not agree outside 0 to 2.
    const QStringList livelli = {"Min", "Med", "Max", ""};
    for (int l = 0; l <= 3; ++l)
        EXPECT_EQ(TestoMinMedMax(l), livelli[l]);
    struct Caso {
        bool semplici;
        int64_t livello;
        const char* atteso;
    };
    // The level is shown in brackets, with two blanks in front so that it can be appended to a
    // title. It disappears when the simple parameters are off, as the level then has no part in
    // the choice shown.
    for (const Caso& c : std::vector<Caso>{{true, 0, "  (Min)"}, {true, 1, "  (Med)"}, {true, 7, "  (Max)"},
                                           {false, 1, ""}}) {
        Parametri.ParametriSemplici = c.semplici;
        Parametri.LivelloCopertura = c.livello;
        EXPECT_EQ(TestoOpzioneMinMedMax(), QString::fromLatin1(c.atteso));
    }
}

TEST_F(WorkingMode, RunStatusLine)
{
    // The time format is fixed here so that the text does not depend on the settings of the
    // machine running the test.
    ImpostaFormatoOraLunga(QStringLiteral("HH:mm:ss"));
    NomiArticolo();
    // The elapsed time is a fraction of a day: 3723 seconds over 86400 is shown as 01:02:03.
    TempoTrascorso = (3600 + 2 * 60 + 3) / 86400.0;
    AlgoritmoCorrente = 2;
    Parametri.CoperturaOttimale = 96.5;
    Parametri.LivelloCopertura = 2;
    // Shown as 12.500 although the fixture turns the thousands separator off: the number of
    // iterations is grouped regardless of that setting.
    Parametri.NumeroMassimoProve = 12500;
    Parametri.FissareMassimoProve = true;
    RigaStatistiche();
    EXPECT_EQ(TestoStatistiche,
              QStringLiteral("Tempo 01:02:03   Cop. 96,50%   Iter. 12.500   Ott. Elaborata +  (Max)"));
    // Two parts of the line are optional: the iterations go with the fixed maximum, the level in
    // brackets with the simple parameters. The rest closes up without leaving extra blanks.
    Parametri.FissareMassimoProve = false;
    Parametri.ParametriSemplici = false;
    RigaStatistiche();
    EXPECT_EQ(TestoStatistiche, QStringLiteral("Tempo 01:02:03   Cop. 96,50%   Ott. Elaborata +"));
    ImpostaFormatoOraLunga(QString());
}

TEST_F(WorkingMode, IterationTextsInHundredsNeverZero)
{
    struct Caso {
        int64_t prove;
        const char* atteso;
    };
    // Trials are shown in whole hundreds with the remainder dropped, so 12345678 is 123.456 and
    // not 123.457. Below one hundred the text is "1", and a run that has just started does not
    // show a zero.
    for (const Caso& c : std::vector<Caso>{{0, "1"}, {99, "1"}, {250, "2"}, {12345678, "123.456"}}) {
        ProveCiclo = c.prove;
        ProveTotali = c.prove;
        LimiteProveCiclo = c.prove;
        EXPECT_EQ(TestoIterazioni(), QString::fromLatin1(c.atteso));
        EXPECT_EQ(TestoIterazioniTotali(), QString::fromLatin1(c.atteso));
        // The limit is shown after a slash, ready to follow the current count, and only when a
        // maximum is fixed.
        Parametri.FissareMassimoProve = true;
        EXPECT_EQ(TestoLimiteIterazioni(), u'/' + QString::fromLatin1(c.atteso));
        Parametri.FissareMassimoProve = false;
        EXPECT_TRUE(TestoLimiteIterazioni().isEmpty());
    }
}

// ---- EAN ----

TEST_F(WorkingMode, EanCheckDigit)
{
    EXPECT_EQ(CifraEan(u'7'), 7);
    // Codes travel as floating-point numbers, which hold 13 digits exactly. A leading zero is lost
    // that way, which is why the length is judged on the number.
    struct Caso {
        double numero;
        bool valido;
    };
    // Eight or thirteen digits are accepted. For 96385074 the first seven digits, weighted 3 and 1
    // in turn from the right, add up to 86, and 90 - 86 = 4 is the last digit. A fraction is
    // dropped before the check; a negative number is refused.
    const std::vector<Caso> casi = {
        {4006381333931.0, true}, {4006381333932.0, false}, {96385074, true}, {96385075, false},
        {21000003, true},        {5901234123457.0, true},
        // "0614141000036" is a valid code, but as a number it has 12 digits.
        {614141000036.0, false}, {1234565, false}, {-96385074, false}, {96385074.4, true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ControlloEan(c.numero), c.valido) << std::fixed << c.numero;
}

TEST_F(WorkingMode, EanCheckDigitOfTheDataDigits)
{
    struct Caso {
        const char* cifre;
        char controllo;
    };
    // The weights start with 3 at the rightmost digit, so codes of any length can share the rule.
    // "1234567" adds up to 60: the distance to the next ten is then 0 and not 10. An empty text
    // has the sum 0 and gives '0' as well.
    const std::vector<Caso> casi = {
        {"400638133393", '1'}, {"590123412345", '7'}, {"9638507", '4'}, {"1234567", '0'},
        // Eleven digits (a UPC-A's data) weigh the same way from the right.
        {"03600029145", '2'},
        // A character that is not a digit weighs as a 0.
        {"963 507", '2'}, {"12a4567", '9'}, {"", '0'},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CifraControlloEAN(QString::fromLatin1(c.cifre)), QChar(c.controllo)) << c.cifre;
}

TEST_F(WorkingMode, NextEan)
{
    struct Caso {
        double numero;
        bool esito;
        double dopo;
    };
    // The next code is the next number whose last digit checks, so the steps are uneven: 21000003
    // leads to 21000010. A number of another length is refused, and so is one too near the top of
    // its length, as 99999990 shows.
    const std::vector<Caso> casi = {
        {21000001, true, 21000003},
        {21000003, true, 21000010},
        {99999989, true, 99999995},
        {1000000000000.0, true, 1000000000009.0},
        {9999999, false, 9999999},
        {99999990, false, 99999990},
        {100000000, false, 100000000},
        {9999999999990.0, false, 9999999999990.0},
    };
    for (const Caso& c : casi) {
        double n = c.numero;
        EXPECT_EQ(EanUtilizzabile(n), c.esito) << std::fixed << c.numero;
        // The test for use must leave the number alone, as the step that follows starts from the
        // same value. When the step is refused the number also stays as it was.
        EXPECT_EQ(n, c.numero);
        EXPECT_EQ(EanSuccessivo(n), c.esito) << std::fixed << c.numero;
        EXPECT_EQ(n, c.dopo) << std::fixed << c.numero;
    }
}

TEST_F(WorkingMode, AdvanceEanGivesUpAfterAHundredTestedSteps)
{
    // 5 has no valid code within reach, so the search ends at 106, which is 101 above the start.
    // The limit keeps a wrong starting number from running on; the caller must check the result,
    // since the number has moved anyway.
    double n = 5;
    AvanzaEan(n);
    EXPECT_EQ(n, 106);
    n = 96385070;
    AvanzaEan(n);
    EXPECT_EQ(n, 96385074);
}

// ---- Logs ----

TEST_F(WorkingMode, DebugAndTestLogs)
{
    TempHome home;
    const QDateTime momento(QDate(2024, 3, 5), QTime(14, 15, 16));
    // The clock is replaced by a fixed moment, so the stamps in the files can be compared exactly.
    // It is program-wide, and the last line of the test gives it back.
    ImpostaOrologio([momento] { return momento; });
    const QString timbro = logTimeStamp(momento);

    // A message is made of pieces closed by a bar, one line each. The stamp goes before the first,
    // and the lines after it stand without one.
    LogDebug(QStringLiteral("primo|secondo|terzo|"));
    LogDebug(QStringLiteral("solo|"));
    // The empty text at the end is a real blank line that follows the one-piece message; the
    // three-piece one has none after it.
    EXPECT_EQ(LinesOf(Cartelle.Dati + QStringLiteral("MssDebug.dat")),
              (QStringList{timbro + QStringLiteral(" -> primo"), QStringLiteral("secondo"), QStringLiteral("terzo"),
                           timbro + QStringLiteral(" -> solo"), QString()}));

    // Each mode writes to its own file, the linear one ending in "_L", and here the stamp follows
    // the text.
    LogTest(QStringLiteral("rett"));
    ImpostaModoBarre(true);
    LogTest(QStringLiteral("lin"));
    EXPECT_EQ(LinesOf(Cartelle.Dati + QStringLiteral("Mss_Test.txt")), QStringList{QStringLiteral("rett|") + timbro});
    EXPECT_EQ(LinesOf(Cartelle.Dati + QStringLiteral("Mss_Test_L.txt")), QStringList{QStringLiteral("lin|") + timbro});
    ImpostaOrologio({});
}

TEST_F(WorkingMode, LogsGiveUpSilentlyWithoutAFolder)
{
    TempHome home;
    // The path points to a folder that does not exist. Logging must neither create it nor stop the
    // program, so the calls simply return.
    Cartelle.Dati = home.path() + QStringLiteral("Manca/");
    LogDebug(QStringLiteral("a|b|"));
    LogTest(QStringLiteral("a"));
    EXPECT_FALSE(QDir(Cartelle.Dati).exists());
}

TEST_F(WorkingMode, ErrorShownOncePerRun)
{
    TempHome home;
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("primo guasto"));
    resetLastError();
    ErroreUnaVolta(QStringLiteral("primo guasto"));
    resetLastError();
    // The text is a new one, so it is the flag that holds it back and not a comparison with the
    // first message. No answer is prepared for it.
    ErroreUnaVolta(QStringLiteral("secondo guasto"));
    EXPECT_TRUE(ErroreMostrato);
    EXPECT_TRUE(dialoghi.allAnswered());

    // Clearing the flag is what allows the next message; a run that does not clear it would hide
    // its own first error.
    ErroreMostrato = false; // the preparation of the next run
    dialoghi.expectError(QStringLiteral("secondo guasto"));
    ErroreUnaVolta(QStringLiteral("secondo guasto"));
    EXPECT_TRUE(dialoghi.allAnswered());
}

// ---- Other routines ----

TEST_F(WorkingMode, RowAndReferenceMarks)
{
    // The mark counts only as the very first character, so a blank in front makes the row an
    // ordinary one.
    EXPECT_TRUE(RigaEsclusa(QStringLiteral("*12")));
    EXPECT_FALSE(RigaEsclusa(QStringLiteral(" *12")));
    EXPECT_EQ(EscludiRiga(QStringLiteral("12")), QStringLiteral("*12"));
    // Excluding a row twice does not add a second star, and including one that has none leaves it
    // whole, so both can be applied without looking first.
    EXPECT_EQ(EscludiRiga(QStringLiteral("*12")), QStringLiteral("*12"));
    EXPECT_EQ(IncludiRiga(QStringLiteral("*12")), QStringLiteral("12"));
    EXPECT_EQ(IncludiRiga(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(MarcaRiferimento(QStringLiteral("Anta")), QStringLiteral("Anta {R}"));
    // The mark is looked for anywhere in the text and not just at the end, so it is not added
    // twice.
    EXPECT_EQ(MarcaRiferimento(QStringLiteral("Anta {R} x")), QStringLiteral("Anta {R} x"));
}

TEST_F(WorkingMode, SmallTextRoutines)
{
    struct Caso {
        QString ottenuto, atteso;
    };
    // The caption is cut to the given length counting its dot: with 5, "Materiale" becomes
    // "Mate.". A name as long as the limit is cut too, so "Note" with 4 gives "Not." and stays
    // whole with 5. The arrow needs a blank on both sides, which leaves "a->b" untouched. The
    // joining routines return nothing at all when the part they depend on is blank.
    const std::vector<Caso> casi = {
        {UnisciSePrimo(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a b")},
        {UnisciSePrimo(QStringLiteral(" "), QStringLiteral("b")), QString()},
        {UnisciSeSecondo(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a b")},
        {UnisciSeSecondo(QStringLiteral("a"), QString()), QString()},
        {TestoPrimaFreccia(QStringLiteral(" Pannelli  -> 12 pz")), QStringLiteral("Pannelli")},
        {TestoPrimaFreccia(QStringLiteral("a->b")), QStringLiteral("a->b")},
        {DidascaliaOrdina(QStringLiteral("Materiale"), 5), QStringLiteral("Ordina x Mate.")},
        {DidascaliaOrdina(QStringLiteral("Note"), 4), QStringLiteral("Ordina x Not.")},
        {DidascaliaOrdina(QStringLiteral("Note"), 5), QStringLiteral("Ordina x Note")},
        {SuggerimentoOrdina(QStringLiteral("Note")), QStringLiteral("Ordina rispetto alla colonna \"Note\"")},
        {TestoRealeSeiDecimali(0), QString()},
        {TestoRealeSeiDecimali(1.25), QStringLiteral("1,25")},
        {TestoInteroVuoto(0), QString()},
        {TestoInteroVuoto(-12345), QStringLiteral("-12345")},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.ottenuto, c.atteso);
    EXPECT_DOUBLE_EQ(Ipotenusa(3, 4), 5);
    // Types run from 1 to 15, both included; outside them the answer is 0 and not the nearest
    // valid type.
    EXPECT_EQ(TipoValido(1), 1);
    EXPECT_EQ(TipoValido(15), 15);
    EXPECT_EQ(TipoValido(16), 0);
    EXPECT_EQ(TipoValido(0), 0);
    EXPECT_EQ(BitBassi(0xA7), 7);
}

TEST_F(WorkingMode, PercentagesAndChanges)
{
    struct Caso {
        QString ottenuto, atteso;
    };
    // A share is 100 x value / reference: 50 of 200 is 25. The first flag adds the " %" sign, the
    // second one of TestoQuotaPercento turns a zero into an empty text. A change is divided by the
    // size of the reference without its sign, so from -200 to -100 is +50, a rise.
    const std::vector<Caso> casi = {
        {TestoQuotaPercento(false, false, 100, 12.34), QStringLiteral("12,3")},
        {TestoQuotaPercento(true, false, 200, 50), QStringLiteral("25 %")},
        {TestoQuotaPercento(true, true, 200, 0), QString()},
        {TestoQuotaPercento2(true, 200, 0), QStringLiteral("0 %")},
        // A zero reference gives 0, not an error text.
        {TestoQuotaPercento(false, false, 0, 50), QStringLiteral("0")},
        {TestoQuotaPercento(true, true, 0, 50), QString()},
        {TestoVariazione(false, 0, 5), QStringLiteral("0")},
        {TestoVariazione(true, 100, 110), QStringLiteral("10 %")},
        {TestoVariazione(false, 100, 110.5), QStringLiteral("10,5")},
        {TestoVariazione(false, -200, -100), QStringLiteral("50")},
        {TestoVariazione(true, 80, 60), QStringLiteral("-25 %")},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.ottenuto, c.atteso);

    // The share is 123.4 x 100 = 12340, written without a separator even with this setting of the
    // thousands separator.
    SeparatoreMigliaia = 0;
    EXPECT_EQ(TestoQuotaPercento(false, false, 1, 123.4), QStringLiteral("12340"));
}

TEST_F(WorkingMode, WindowScalingAndScreenWidth)
{
    struct Caso {
        bool attiva;
        int64_t percentuale;
        bool atteso;
    };
    // Both limits are outside the range: 51 and 599 scale, 50 and 600 do not. A value of 100
    // counts as no scaling, and so does the setting being off.
    for (const Caso& c : std::vector<Caso>{{true, 150, true}, {true, 100, false}, {true, 50, false}, {true, 51, true},
                                           {true, 599, true}, {true, 600, false}, {false, 150, false}}) {
        DirLavoro.ScalaFinestre = c.attiva;
        DirLavoro.PercentualeScala = c.percentuale;
        EXPECT_EQ(ScalaAttiva(), c.atteso) << c.attiva << c.percentuale;
    }
    // The answer is the smaller of the screen's width and 1024.
    LarghezzaSchermo = 800;
    EXPECT_EQ(LarghezzaSchermoMax(), 800);
    LarghezzaSchermo = 1920;
    EXPECT_EQ(LarghezzaSchermoMax(), 1024);
    // Not covered by the fixture's reset, so it is put back here.
    LarghezzaSchermo = 1024;
}

TEST_F(WorkingMode, ProportionalColumnWidths)
{
    // These calls share a running remainder and must come in this order: the start, one call per
    // column, the rest last. The start sets 2 pixels aside, and each share takes its width plus 1,
    // so 100 leaves 100 - 2 - 26 - 51 = 21 for the last column.
    InizioLarghezze(100);
    EXPECT_EQ(LarghezzaQuota(0.25), 25);
    EXPECT_EQ(LarghezzaQuota(0.5), 50);
    EXPECT_EQ(LarghezzaResto(), 100 - 2 - 26 - 51);
    // A new start discards what was left of the previous grid; without it the rest would go on
    // shrinking.
    InizioLarghezze(10);
    EXPECT_EQ(LarghezzaQuota(0.25), 2); // 2.5, halves to even
    EXPECT_EQ(LarghezzaResto(), 10 - 2 - 3);
}

TEST_F(WorkingMode, TextPositionInACell)
{
    DirLavoro.MargineTestoSx = 4;
    DirLavoro.MargineTestoDx = 5;
    const QRect cella(10, 20, 100, 30);
    struct Caso {
        int larghezza, altezza;
        bool centrato, destra;
        QPoint atteso;
    };
    // Left: 10 + 4 + 2 = 16. Centred: 10 + (100 - 40) / 2 = 40, without the margins. Right: 110 -
    // 40 - 5 - 3 = 62. Text wider than the cell starts from the left whatever was asked, so its
    // beginning can be read. Vertically it is centred, 20 + (30 - 10) / 2 = 30, but does not start
    // above the cell.
    const std::vector<Caso> casi = {
        {40, 10, false, false, {16, 30}}, {40, 10, true, false, {40, 30}}, {40, 10, false, true, {62, 30}},
        {120, 10, false, true, {16, 30}}, {120, 10, true, false, {16, 30}},
        {100, 40, false, true, {2, 20}}, // fits exactly; taller than the cell
    };
    for (const Caso& c : casi)
        EXPECT_EQ(PosizioneTestoCella(cella, c.larghezza, c.altezza, c.centrato, c.destra), c.atteso)
            << c.larghezza << c.centrato << c.destra;
}

TEST_F(WorkingMode, PictureFittedIntoABox)
{
    struct Caso {
        int w, h;
        bool verticale, orizzontale;
        int sinistra, destra, alto, basso;
    };
    // The box is 200 x 100. A picture of 400 x 100 is reduced to 200 x 50; the first flag centres
    // it vertically, from 25 to 75, and without it the picture stays at the top. With both flags
    // off it is stretched over the box. For 3 x 7 the width of 42 is centred from (200 - 42) / 2 =
    // 79 to 121.
    const std::vector<Caso> casi = {
        {400, 100, false, false, 0, 200, 0, 100}, // fills the box
        {400, 100, true, true, 0, 200, 25, 75},
        {400, 100, false, true, 0, 200, 0, 50},
        {100, 100, true, true, 50, 150, 0, 100},
        {100, 100, true, false, 0, 100, 0, 100},
        {300, 200, true, true, 25, 175, 0, 100},
        {3, 7, false, true, 79, 121, 0, 100}, // width 42.857... truncated, height 100 whole
        // A picture without width or height has nothing to show: it shrinks
        // to a point instead of dividing by zero.
        {0, 0, true, true, 100, 100, 50, 50},
        {0, 50, true, true, 100, 100, 50, 50},
    };
    for (const Caso& c : casi) {
        // The four edges go in as the box and come out as the picture, so they are set again for
        // each row.
        int sinistra = 0, destra = 200, alto = 0, basso = 100;
        AdattaProporzioni(c.w, c.h, c.verticale, c.orizzontale, sinistra, destra, alto, basso);
        EXPECT_EQ((std::vector<int>{sinistra, destra, alto, basso}),
                  (std::vector<int>{c.sinistra, c.destra, c.alto, c.basso}))
            << c.w << 'x' << c.h << ' ' << c.verticale << c.orizzontale;
    }
}

TEST_F(WorkingMode, PicturesConvertedToBitmapThroughTheInstalledConverter)
{
    TempHome home;
    const QString bmp = Cartelle.Tmp + QStringLiteral("Tmp.bmp");
    // Without a converter installed the result is an empty name, which the caller has to take as
    // "no picture".
    EXPECT_TRUE(ImmagineBmp(QStringLiteral("foto.jpg")).isEmpty()); // no converter
    QStringList chiamate;
    ConvertiInBmp = [&](const QString& sorgente, const QString& formato, const QString& destinazione) {
        chiamate << sorgente + u'>' + formato + u'>' + destinazione;
        return !sorgente.contains(QLatin1String("rotta"));
    };
    // The extension is compared without regard to case, and both spellings of JPEG ask for the
    // format "JPG". Every conversion writes the same temporary file, so a result holds until the
    // next call.
    EXPECT_EQ(ImmagineBmp(QStringLiteral("a.JPeG")), bmp);
    EXPECT_EQ(ImmagineBmp(QStringLiteral("b.jpg")), bmp);
    EXPECT_EQ(ImmagineBmp(QStringLiteral("c.Png")), bmp);
    EXPECT_EQ(ImmagineBmp(QStringLiteral("d.bmp")), QStringLiteral("d.bmp"));
    EXPECT_TRUE(ImmagineBmp(QStringLiteral("rotta.png")).isEmpty());
    // The bitmap is missing from the list, as it is returned as it is, and the broken picture is
    // present: the conversion was tried and its failure gave the empty name.
    EXPECT_EQ(chiamate, (QStringList{QStringLiteral("a.JPeG>JPG>") + bmp, QStringLiteral("b.jpg>JPG>") + bmp,
                                     QStringLiteral("c.Png>PNG>") + bmp, QStringLiteral("rotta.png>PNG>") + bmp}));
}

TEST_F(WorkingMode, MissingWorkingFoldersAreAskedAbout)
{
    TempHome home;
    QDir(home.path()).mkpath(QStringLiteral("Dati/Archivi"));
    ScriptedDialogs dialoghi;
    // A folder left blank is not in use and counts as present. No dialog is expected for it, nor
    // for the existing folder after it.
    EXPECT_TRUE(CartellaPresente(QStringLiteral("  ")));
    EXPECT_TRUE(CartellaPresente(QStringLiteral(".Archivi")));
    // A leading dot stands for the data folder, and the question shows the full path that was
    // looked for. Answer 1 goes on as if the folder were there, answer 2 refuses.
    dialoghi.expectQuestion(QStringLiteral("Cartella di lavoro non trovata [") + Cartelle.Dati
                                + QStringLiteral("Manca] Continuo"),
                            1);
    EXPECT_TRUE(CartellaPresente(QStringLiteral(".Manca")));
    dialoghi.expectQuestion(QStringLiteral("Cartella di lavoro non trovata"), 2);
    EXPECT_FALSE(CartellaPresente(QStringLiteral(".Manca")));

    // The check stops at the first refusal: the PDF folder is missing.
    Cartelle.Archivi = QStringLiteral(".Archivi");
    Cartelle.Pdf = QStringLiteral(".Archivi\\Pdf");
    // This folder is missing as well, but no question is prepared for it: going on after the
    // refusal would ask one that the script does not expect.
    Cartelle.Dxf = QStringLiteral(".Archivi\\Dxf");
    dialoghi.expectQuestion(QStringLiteral("Pdf"), 2);
    EXPECT_FALSE(CartellePresenti());
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(WorkingMode, WarningWhenMoreStockIsNeededThanAvailable)
{
    NomiArticolo();
    ScriptedDialogs dialoghi;
    // Two silent cases come first, a shortage with the setting off and the setting on without a
    // shortage. The notice is prepared after them, so it can belong only to the third call, where
    // both hold.
    AvvisoMancanzaPannelli(true); // setting off: nothing
    Parametri.CalcoloPannelliOccorrenti = true;
    AvvisoMancanzaPannelli(false);
    dialoghi.expectNotice(QStringLiteral("calcola il numero di Pannelli occorrenti per evadere la commessa.\n\n"
                                         "Il risultato prevede un numero di Pannelli occorrenti MAGGIORE"));
    AvvisoMancanzaPannelli(true);
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(WorkingMode, WeightAndVolumeOfAMaterial)
{
    struct Caso {
        bool barre;
        QString unita;
        double peso, volume;
    };
    // The text holds the unit and the weight or volume per square metre, closed by bars; the unit
    // is read without regard to case or blanks. "MC" and "M3" both mean volume. Another unit, a
    // value as small as 0,00001 or an unreadable one adds nothing.
    const std::vector<Caso> casi = {
        {false, QStringLiteral("kg|2,5|"), 2.5, 0},  // 2 × 2,5 × 1 m × 0,5 m
        {false, QStringLiteral(" Mc |0,1|"), 0, 0.1},
        {false, QStringLiteral("M3|0,1|"), 0, 0.1},
        {false, QStringLiteral("PZ|3|"), 0, 0},
        {false, QStringLiteral("KG|0,00001|"), 0, 0},
        {false, QStringLiteral("KG|x|"), 0, 0},
        {true, QStringLiteral("KG|2|"), 8, 0}, // 2 × 2 × 2 m, no second size
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        // Both totals are handed over by reference and start from 0 in each row, so a row shows
        // its own contribution alone.
        double peso = 0, volume = 0;
        // Quantity, second size and first size, in this order. The volume rows give 2 x 0,1 x 1 x
        // 0,5 = 0,1. In linear mode the 500 is passed too and must have no effect.
        SommaPesoVolume(c.unita, peso, volume, 2, 500, c.barre ? 2000 : 1000);
        EXPECT_NEAR(peso, c.peso, 1e-9) << qPrintable(c.unita);
        EXPECT_NEAR(volume, c.volume, 1e-9) << qPrintable(c.unita);
    }
}

} // namespace
} // namespace bralvo
