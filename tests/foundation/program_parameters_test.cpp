// The program parameters file: defaults, the round trip of all 146 lines in
// both modes under each thousands separator, short and damaged files, the 999
// coding, the file names of the mode, Sys before Dati, per-material sets, and
// a hand-written file read field by field and written back byte for byte.
#include "foundation/program_parameters.h"

#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "settings_table_support.h"
#include "temp_home.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using R = rParametriProgramma;
using Riga = SettingLine<R>;

const Riga& rowOf(int line) { return TabellaParametri().at(size_t(line - 1)); }

// A record with a value other than the default on every line: texts with
// characters of the code page, flags flipped, large integers and reals that
// need a thousands separator, rounding codes 0 (stored as 999).
R nonDefaultRecord(int separator)
{
    R r;
    for (const Riga& row : TabellaParametri()) {
        if (!HasField(row))
            continue;
        const int n = row.line;
        switch (row.kind) {
        case LineKind::Text: test::putLine(row, r, QStringLiteral("Testo è € %1").arg(n)); break;
        case LineKind::Flag:
        case LineKind::InvertedFlag:
        case LineKind::YesNoFlag: test::putLine(row, r, !std::get<bool>(row.defaultValue)); break;
        case LineKind::Integer:
        case LineKind::Length: test::putLine(row, r, int64_t(n) * 1000 + 7); break;
        case LineKind::Real: test::putLine(row, r, 1234.5 * n + 0.123456); break;
        // 0 is the value that needs the coding: a plain 0 in the file would read back as the
        // default of the line.
        case LineKind::Coded999: test::putLine(row, r, int64_t(0)); break;
        }
    }
    // These two come after the loop, which would otherwise overwrite them. Callers pass 0, 1 or 2
    // as separator and set the precision to match the decimals.
    r.DecimaliMisure = 2;
    r.SeparatoreMigliaiaParam = separator;
    return r;
}

// The file that the defaults give, line by line ("0" unless listed).
QStringList defaultLines(bool barre)
{
    // Texts that are empty by default have to be listed below with "", or they would be expected
    // as "0".
    QStringList l(146, QStringLiteral("0"));
    const std::pair<int, const char*> other[] = {
        {1, "1"},   {2, ""},     {7, "200"},   {8, "200"},  {9, "5"},    {12, "12"},   {13, barre ? "2" : "4"},
        {15, "96"}, {16, "300"}, {18, "3000"}, {20, "1"},   {21, "1"},   {22, "2"},    {24, "1"},
        {25, "1"},  {28, "0,01"}, {29, "7"},   {31, "1"},   {44, ""},    {45, ""},     {46, ""},
        {47, ""},   {48, ""},    {49, "24"},   {53, "1"},   {54, "1"},   {55, "1"},    {56, "1"},
        {68, ""},   {76, ""},    {91, ""},     {100, ""},   {107, "1"},  {108, "1"},   {111, "10"},
        {112, "15"}, {113, "15"}, {114, "15"}, {116, ""},   {119, ""},   {120, ""},    {122, "1"},
        {130, "mq"}, {131, "m"}, {132, "in/100"}, {133, "3937,007874"},
    };
    for (const auto& [line, text] : other)
        l[line - 1] = QString::fromLatin1(text);
    return l;
}

// Joins raw bytes, so characters of the code page reach the disk as given. The last line gets its
// line end too; without it the byte comparison with a saved file would fail.
QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray b;
    for (const QByteArray& l : lines)
        b += l + "\r\n";
    return b;
}

// The guard is declared before the temporary home and the dialogs, so it is built first and
// destroyed last: the program-wide values are put back after the other two have gone.
class ProgramParametersTest : public ::testing::Test {
protected:
    // Program-wide values saved and restored; each error box shows.
    test::ProgramStateGuard guard;
    void SetUp() override
    {
        // The record, mode and precision are program-wide, so what one test leaves would reach the
        // next. Tests that need linear mode or decimals set them after this.
        Parametri = R{};
        ImpostaModoBarre(false);
        ImpostaPrecisione(0);
        LinguaCorrente = 1;
    }
    // The name is appended without a slash, so the path of the home has to end in one.
    QString file(const QString& relative) const { return home.path() + relative; }
    void writeLines(const QString& relative, const QStringList& lines) const
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test is marked
        // as failed but runs on.
        ASSERT_TRUE(writeTextFile(file(relative), lines));
    }
    QStringList readLines(const QString& relative) const { return readTextLines(file(relative)); }

    test::TempHome home;
    test::ScriptedDialogs dialogs;
};

TEST_F(ProgramParametersTest, TableHoldsEachLineOnceInOrder)
{
    const auto& table = TabellaParametri();
    ASSERT_EQ(table.size(), 146u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].line, int(i) + 1);
        EXPECT_EQ(HasField(table[i]), table[i].line != 30 && table[i].line != 52) << table[i].line;
        // A row is compared with the rows before it, so a pair is checked once. Two lines sharing
        // a field would make the later one overwrite the earlier on loading. Reserved rows are
        // left out because they have no field to compare.
        for (size_t j = 0; j < i && HasField(table[i]); ++j) {
            EXPECT_FALSE(table[i].field == table[j].field) << "lines " << table[j].line << " and " << table[i].line;
        }
    }
}

// A missing file of the mode gives the defaults, written back as the file of
// defaults; line 13 differs by mode.
TEST_F(ProgramParametersTest, MissingFileGivesTheDefaultsOfTheMode)
{
    for (const bool barre : {false, true}) {
        SCOPED_TRACE(barre ? "linear" : "rectangular");
        ImpostaModoBarre(barre);
        // Starting from values that differ from the defaults shows that loading really sets them;
        // from a fresh record the checks would pass even if nothing happened.
        Parametri = nonDefaultRecord(1);
        Parametri.UmSuperficie.clear();
        ImpostaPrecisione(2);
        StatoPreventivo = 2;
        OrientamentoReportTesto = 1;
        DatiClientePreventivo = QStringLiteral("Cliente");
        // Codes that the defaults leave alone until a file sets them.
        Parametri.ArrotondamentoPesi = 10;
        Parametri.ArrotondamentoVolumi = Parametri.ArrotondamentoMq = Parametri.ArrotondamentoMetri = 15;

        // The file is missing in the second pass too: the first saved Tg_Sys.dat, while linear
        // mode looks for Tg_SysL.dat.
        CaricaParametri(FileParametriSistema(false));
        EXPECT_EQ(Parametri.TipoOttimizzazione, barre ? 2 : 4);
        EXPECT_EQ(PrecisioneMisure, 0);
        EXPECT_EQ(SeparatoreMigliaia, 0);
        EXPECT_EQ(StatoPreventivo, 1);
        EXPECT_EQ(OrientamentoReportTesto, 0);
        EXPECT_TRUE(DatiClientePreventivo.isEmpty());
        EXPECT_EQ(MinimiResti.Larghezza, 200);

        ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
        // Asked for reading, the path now leads to the Sys copy just saved, as that one exists.
        EXPECT_EQ(readTextLines(FileParametriSistema(false)), defaultLines(barre));
    }
}

TEST_F(ProgramParametersTest, RoundTripOfEveryLineInBothModesUnderEachSeparator)
{
    // Digits with at most one comma and no thousands separator, whatever the setting:
    // "22221,123456" matches, "22.221,123456" does not.
    const QRegularExpression plainReal(QStringLiteral("^-?\\d+(,\\d+)?$"));
    for (const bool barre : {false, true}) {
        for (const int separator : {0, 1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 mode, separator %2").arg(barre ? "linear" : "rectangular").arg(separator).toStdString());
            ImpostaModoBarre(barre);
            Parametri = nonDefaultRecord(separator);
            ImpostaPrecisione(2);
            // The values as the program holds them: in linear mode the top and
            // bottom margins are always 0.
            AllineaMarginiPannelli();
            SeparatoreMigliaia = separator;
            // Loading replaces the program's record, so the comparison needs a copy of what was
            // saved.
            const R saved = Parametri;
            ASSERT_TRUE(SalvaParametri(file(QStringLiteral("set.poc"))));

            const QStringList lines = readLines(QStringLiteral("set.poc"));
            ASSERT_EQ(lines.size(), 146);
            EXPECT_EQ(lines[29], QStringLiteral("0"));
            EXPECT_EQ(lines[51], QStringLiteral("0"));
            for (const Riga& row : TabellaParametri()) {
                if (row.kind == LineKind::Real) {
                    EXPECT_TRUE(plainReal.match(lines[row.line - 1]).hasMatch())
                        << row.line << ": " << lines[row.line - 1].toStdString();
                }
            }

            Parametri = R{};
            ImpostaPrecisione(0);
            // Turns 0, 1, 2 into 1, 2, 0, a separator other than the saved one. The check after
            // loading then passes only if the value came from the file.
            SeparatoreMigliaia = (separator + 1) % 3;
            MinimoPianiUgualiRiepilogo = 0;
            CaricaParametri(file(QStringLiteral("set.poc")));

            for (const Riga& row : TabellaParametri()) {
                // The record was saved with field help flipped to off, but loading turns it on
                // whatever the file says, so this line can't be compared with the saved one.
                if (row.line == 1)
                    EXPECT_TRUE(Parametri.HelpCampi);
                else
                    EXPECT_EQ(test::showLine(row, Parametri), test::showLine(row, saved)) << "line " << row.line;
            }
            // Loading also hands values on to program-wide variables kept outside the record. A
            // field that has such a copy must reach it as well, or the program would go on with
            // the old value.
            EXPECT_EQ(PrecisioneMisure, 2);
            EXPECT_EQ(SeparatoreMigliaia, separator);
            EXPECT_EQ(MinimoPianiUgualiRiepilogo, saved.MinimoPianiUguali);
            EXPECT_EQ(MinimiResti.Larghezza, saved.RestoMinLarghezza);
            EXPECT_EQ(MinimiResti.LatoMinimo, saved.RestoMinLato);
        }
    }
}

TEST_F(ProgramParametersTest, FileOf23LinesReadsTheRestAsEmpty)
{
    Parametri = nonDefaultRecord(0);
    ImpostaPrecisione(1);
    Parametri.DecimaliMisure = 1;
    const R saved = Parametri;
    ASSERT_TRUE(SalvaParametri(file(QStringLiteral("corto.poc"))));
    // The whole file is saved first and then cut, so the 23 lines that remain are exactly what the
    // program writes.
    writeLines(QStringLiteral("corto.poc"), readLines(QStringLiteral("corto.poc")).mid(0, 23));

    // Lines 24-146 as an empty line reads by its kind.
    R expected = saved;
    for (const Riga& row : TabellaParametri()) {
        if (row.line <= 23)
            continue;
        switch (row.kind) {
        case LineKind::Text: test::putLine(row, expected, QString()); break;
        case LineKind::Flag:
        case LineKind::YesNoFlag: test::putLine(row, expected, false); break;
        // An inverted flag stores the opposite of its field. An empty line counts as 0, so the
        // field becomes true.
        case LineKind::InvertedFlag: test::putLine(row, expected, true); break;
        case LineKind::Integer:
        case LineKind::Length: test::putLine(row, expected, int64_t(0)); break;
        case LineKind::Real: test::putLine(row, expected, 0.0); break;
        case LineKind::Coded999: test::putLine(row, expected, std::get<int64_t>(row.defaultValue)); break;
        }
    }
    expected.HelpCampi = true;
    // Without "Differenziare i quattro lati" left and top take right and bottom.
    expected.MargineSxPannelli = saved.MargineDxPannelli;
    expected.MargineSopraPannelli = saved.MargineSottoPannelli;
    // Empty unit words are completed.
    expected.UmSuperficie = QStringLiteral("mq");
    expected.UmLunghezze = QStringLiteral("m");
    expected.UmPezzi = QStringLiteral("in/100");
    expected.FattoreConversione = 100000 / 25.4;

    Parametri = R{};
    CaricaParametri(file(QStringLiteral("corto.poc")));
    for (const Riga& row : TabellaParametri())
        EXPECT_EQ(test::showLine(row, Parametri), test::showLine(row, expected)) << "line " << row.line;
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(ScalaLunghezze, 10);
    EXPECT_EQ(MinimoPianiUgualiRiepilogo, 0);
}

TEST_F(ProgramParametersTest, BadNumbersGiveOneErrorAndKeepTheOtherValues)
{
    QStringList lines = defaultLines(false);
    lines[9 - 1] = QStringLiteral("4");
    lines[12 - 1] = QStringLiteral("abc");   // integer
    lines[15 - 1] = QStringLiteral("abc");   // real
    lines[34 - 1] = QStringLiteral("abc");   // inverted flag
    lines[49 - 1] = QStringLiteral("abc");   // coded
    lines[146 - 1] = QStringLiteral("5");
    writeLines(QStringLiteral("rotto.poc"), lines);

    // The box appears while the file loads, so it has to be announced beforehand.
    dialogs.expectError(QStringLiteral("Dati numerici errati"));
    CaricaParametri(file(QStringLiteral("rotto.poc")));
    EXPECT_EQ(Parametri.CaratteriRiferimento, 0);
    EXPECT_EQ(Parametri.CoperturaOttimale, 0.0);
    EXPECT_TRUE(Parametri.StampaTuttiLineaSeparatrice);
    EXPECT_EQ(Parametri.ArrotondamentoPrezzi, 24);
    EXPECT_EQ(Parametri.Spessore, 4);
    EXPECT_EQ(Parametri.TempoMassimo, 300.0);
    EXPECT_EQ(Parametri.MinimoPianiUguali, 5);
    // Four lines are wrong, but the user sees a single box for the whole file.
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST_F(ProgramParametersTest, ReservedLinesAreNeverANumberError)
{
    QStringList lines = defaultLines(false);
    lines[30 - 1] = QStringLiteral("abc");
    lines[52 - 1] = QStringLiteral("abc");
    writeLines(QStringLiteral("riservato.poc"), lines);
    CaricaParametri(file(QStringLiteral("riservato.poc")));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ProgramParametersTest, RoundingCodesUseThe999Coding)
{
    struct Case {
        int line;
        const char* stored;
        int64_t expected;
    };
    const Case reads[] = {
        {49, "999", 0}, {49, "0", 24}, {49, "", 24}, {49, "7", 7},
        {111, "999", 0}, {111, "0", 10}, {112, "", 15}, {113, "0", 15}, {114, "3", 3},
    };
    for (const Case& c : reads) {
        QStringList lines = defaultLines(false);
        lines[c.line - 1] = QString::fromLatin1(c.stored);
        writeLines(QStringLiteral("codici.poc"), lines);
        CaricaParametri(file(QStringLiteral("codici.poc")));
        EXPECT_EQ(test::showLine(rowOf(c.line), Parametri), QString::number(c.expected)) << c.line << " '" << c.stored << "'";
    }

    struct Write {
        int line;
        int64_t value;
        const char* expected;
    };
    // The reverse way: only 0 is changed, to 999, while 7 and 21 are written unaltered.
    const Write writes[] = {{49, 0, "999"}, {49, 7, "7"}, {112, 0, "999"}, {114, 21, "21"}};
    for (const Write& w : writes) {
        test::putLine(rowOf(w.line), Parametri, w.value);
        ASSERT_TRUE(SalvaParametri(file(QStringLiteral("codici.poc"))));
        EXPECT_EQ(readLines(QStringLiteral("codici.poc")).value(w.line - 1), QString::fromLatin1(w.expected));
    }
}

TEST_F(ProgramParametersTest, DefaultsLeaveTheLaterRoundingCodesUntilAFileSetsThem)
{
    Parametri.ArrotondamentoPrezzi = 0;
    Parametri.ArrotondamentoPesi = 0;
    Parametri.ArrotondamentoMetri = 3;
    CaricaParametri(file(QStringLiteral("manca.poc")));
    EXPECT_EQ(Parametri.ArrotondamentoPrezzi, 24);
    EXPECT_EQ(Parametri.ArrotondamentoPesi, 0);
    EXPECT_EQ(Parametri.ArrotondamentoMetri, 3);
}

TEST_F(ProgramParametersTest, SysCopyComesBeforeDatiAndStoringWritesSys)
{
    struct Case {
        bool barre;
        const char* name;
    };
    for (const Case& c : {Case{false, "Tg_Sys.dat"}, Case{true, "Tg_SysL.dat"}}) {
        SCOPED_TRACE(c.name);
        ImpostaModoBarre(c.barre);
        const QString name = QString::fromLatin1(c.name);
        const QString dati = file(QStringLiteral("Dati/") + name);
        const QString sys = file(QStringLiteral("Dati/Sys/") + name);
        QStringList lines = defaultLines(c.barre);

        // Asked for writing (true), the path is the Sys one even before that file exists; asked
        // for reading (false), it falls back to Dati until there is a Sys copy.
        EXPECT_EQ(FileParametriSistema(true), sys);
        EXPECT_EQ(FileParametriSistema(false), dati);
        lines[9 - 1] = QStringLiteral("3");
        writeLines(QStringLiteral("Dati/") + name, lines);
        CaricaParametri(FileParametriSistema(false));
        EXPECT_EQ(Parametri.Spessore, 3);

        // 3, 4 and 6 differ from each other and from the default 5, so the thickness tells which
        // file was read.
        lines[9 - 1] = QStringLiteral("4");
        writeLines(QStringLiteral("Dati/Sys/") + name, lines);
        EXPECT_EQ(FileParametriSistema(false), sys);
        CaricaParametri(FileParametriSistema(false));
        EXPECT_EQ(Parametri.Spessore, 4);

        Parametri.Spessore = 6;
        ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
        EXPECT_EQ(readTextLines(dati).value(8), QStringLiteral("3"));
        CaricaParametri(FileParametriSistema(false));
        EXPECT_EQ(Parametri.Spessore, 6);
    }
}

TEST_F(ProgramParametersTest, WithoutDatiEverythingLivesInTheProgramFolder)
{
    test::TempHome bare(false);
    // Without the Dati folder there is no choice of place: reading and writing use the same file
    // next to the program.
    EXPECT_EQ(FileParametriSistema(true), bare.path() + QStringLiteral("Tg_Sys.dat"));
    EXPECT_EQ(FileParametriSistema(false), bare.path() + QStringLiteral("Tg_Sys.dat"));
}

TEST_F(ProgramParametersTest, PerMaterialSetLiesInTheArchiveFolder)
{
    // Saving doesn't create missing folders, so the archive folder has to be there before a set is
    // stored.
    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("Dati/Archivi"))));
    struct Case {
        bool barre;
        const char* extension;
    };
    for (const Case& c : {Case{false, "poc"}, Case{true, "poL"}}) {
        SCOPED_TRACE(c.extension);
        ImpostaModoBarre(c.barre);
        EXPECT_EQ(EstensioneParametri(), QString::fromLatin1(c.extension));
        const QString set = FileParametriMateriale(QStringLiteral("ROVERE 18"));
        EXPECT_EQ(set, file(QStringLiteral("Dati/Archivi/ROVERE 18.") + QString::fromLatin1(c.extension)));

        CaricaParametri(FileParametriSistema(false));
        Parametri.Spessore = 7;
        ASSERT_TRUE(SalvaParametri(set));
        // Loading the system file in between brings back the default 5, as no such file exists
        // here. The 7 read afterwards can then only come from the material's own set.
        CaricaParametri(FileParametriSistema(false));
        EXPECT_EQ(Parametri.Spessore, 5);
        CaricaParametri(set);
        EXPECT_EQ(Parametri.Spessore, 7);
        // Asking for the path of a set only builds a name; no file is made for it.
        EXPECT_FALSE(fileExists(FileParametriMateriale(QStringLiteral("FAGGIO"))));
    }
}

// An older writer put the thousands separator into reals; the file's own
// line 124 tells how to read them, although it comes after them.
TEST_F(ProgramParametersTest, RealsReadWithTheSeparatorOfTheirFile)
{
    struct Case {
        const char* separator; // line 124
        const char* trials;    // line 18
        double expected;
    };
    // With 1 the dot groups thousands, so "3.000" is 3000; with 0 a blank does. With 2 nothing
    // groups them and a dot is the decimal mark, so "3.5" stays 3.5.
    const Case cases[] = {
        {"1", "3.000", 3000},
        {"1", "3.000,5", 3000.5},
        {"0", "3 000", 3000},
        {"2", "3000", 3000},
        {"2", "3.5", 3.5},
    };
    for (const Case& c : cases) {
        QStringList lines = defaultLines(false);
        lines[18 - 1] = QString::fromLatin1(c.trials);
        lines[124 - 1] = QString::fromLatin1(c.separator);
        writeLines(QStringLiteral("vecchio.poc"), lines);
        SeparatoreMigliaia = (QString::fromLatin1(c.separator).toInt() + 1) % 3;
        CaricaParametri(file(QStringLiteral("vecchio.poc")));
        EXPECT_DOUBLE_EQ(Parametri.NumeroMassimoProve, c.expected) << c.trials;
        EXPECT_EQ(SeparatoreMigliaia, QString::fromLatin1(c.separator).toInt());
    }
}

TEST_F(ProgramParametersTest, HandWrittenFileReadsFieldByFieldAndWritesBackAlike)
{
    QList<QByteArray> lines;
    for (const QString& l : defaultLines(false))
        lines << l.toLatin1();
    lines[1 - 1] = "0";                 // field help stays on all the same
    lines[2 - 1] = "Rovere \xe8 \x80";  // text in the code page
    lines[9 - 1] = "4";                 // length
    lines[12 - 1] = "15";               // integer
    lines[14 - 1] = "1";                // flag
    lines[15 - 1] = "97,5";             // real
    lines[34 - 1] = "1";                // inverted flag off
    lines[49 - 1] = "999";              // coded 0
    lines[111 - 1] = "12";              // coded
    lines[119 - 1] = "Lastra";
    lines[120 - 1] = "Lastre";
    lines[121 - 1] = "1";
    lines[122 - 1] = "0";               // inverted flag on
    lines[133 - 1] = "39,37";
    lines[146 - 1] = "3";
    // Written as bytes and not through the program's own text writer, so a mistake made alike in
    // reading and writing can't cancel itself out.
    home.writeBytes(QStringLiteral("Dati/mano.poc"), crlf(lines));

    CaricaParametri(file(QStringLiteral("Dati/mano.poc")));
    EXPECT_TRUE(Parametri.HelpCampi);
    EXPECT_EQ(Parametri.MaterialePredefinito, QStringLiteral("Rovere è €"));
    EXPECT_EQ(Parametri.Spessore, 4);
    EXPECT_EQ(Parametri.CaratteriRiferimento, 15);
    EXPECT_TRUE(Parametri.EvidenziaRestiStampe);
    EXPECT_DOUBLE_EQ(Parametri.CoperturaOttimale, 97.5);
    EXPECT_FALSE(Parametri.StampaTuttiLineaSeparatrice);
    EXPECT_TRUE(Parametri.CostoMateriale);
    EXPECT_EQ(Parametri.ArrotondamentoPrezzi, 0);
    EXPECT_EQ(Parametri.ArrotondamentoPesi, 12);
    EXPECT_EQ(Parametri.NomeSingolare, QStringLiteral("Lastra"));
    EXPECT_EQ(Parametri.NomePlurale, QStringLiteral("Lastre"));
    EXPECT_TRUE(Parametri.GenereFemminile);
    EXPECT_TRUE(Parametri.RaggruppaInDxf);
    EXPECT_DOUBLE_EQ(Parametri.FattoreConversione, 39.37);
    EXPECT_EQ(Parametri.MinimoPianiUguali, 3);
    EXPECT_EQ(MinimoPianiUgualiRiepilogo, 3);

    ASSERT_TRUE(SalvaParametri(file(QStringLiteral("Dati/copia.poc"))));
    lines[1 - 1] = "1";
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/copia.poc")), crlf(lines));
}

TEST_F(ProgramParametersTest, FileThatCannotBeCreatedIsSkippedWithoutMessage)
{
    // The folder "manca" doesn't exist and isn't created. The caller learns of the failure from
    // the result alone, as no box is shown.
    EXPECT_FALSE(SalvaParametri(file(QStringLiteral("manca/Tg_Sys.dat"))));
    EXPECT_FALSE(fileExists(file(QStringLiteral("manca/Tg_Sys.dat"))));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
} // namespace bralvo
