// The working-folders file, the last-run state, the user data and the two
// files of an unattended start: every line written and read back, older short
// files, hand-written files read field by field and written back byte for
// byte, the Sys copy before the Dati copy, the rules of single lines, and the
// cases of "AutoImport.dat" and "ParamAuto.dat".
#include "foundation/settings_files.h"

#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_startup.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "settings_table_support.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace bralvo {
namespace {

// A record with a value other than the default on every line. Printed-column
// flag texts are already normal (upper case, holding "S"), so no rule of a
// single line changes what was written.
template <class T>
T nonDefault(const SettingsTable<T>& table)
{
    T r;
    for (const auto& row : table) {
        const int n = row.line;
        switch (row.kind) {
        case LineKind::Text: test::putLine(row, r, QStringLiteral("SN É %1").arg(n)); break;
        case LineKind::Flag:
        case LineKind::InvertedFlag:
        case LineKind::YesNoFlag: {
            const bool* d = std::get_if<bool>(&row.defaultValue);
            test::putLine(row, r, d ? !*d : true);
            break;
        }
        case LineKind::Integer:
        case LineKind::Length:
        case LineKind::Coded999: test::putLine(row, r, int64_t(n) * 1000 + 7); break;
        case LineKind::Real: test::putLine(row, r, 1234.5 * n + 0.123456); break;
        }
    }
    return r;
}

template <class T>
void writeRecord(const QString& path, const SettingsTable<T>& table, const T& r)
{
    SettingsLineWriter out;
    WriteSettingsTable(table, r, out);
    ASSERT_TRUE(out.save(path));
}

template <class T>
void expectSameLines(const SettingsTable<T>& table, const T& got, const T& want)
{
    for (const auto& row : table)
        EXPECT_EQ(test::showLine(row, got), test::showLine(row, want)) << "line " << row.line;
}

// A hand-written line: the bytes in the file and the value it reads as
// (nullptr: the bytes themselves).
struct HandLine {
    const char* raw;
    const char* value = nullptr;
};

QByteArray crlf(const std::vector<HandLine>& lines, int count = -1)
{
    QByteArray b;
    for (size_t i = 0; i < lines.size() && (count < 0 || int(i) < count); ++i)
        b += QByteArray(lines[i].raw) + "\r\n";
    return b;
}

template <class T>
void expectHandLines(const SettingsTable<T>& table, const T& r, const std::vector<HandLine>& lines)
{
    ASSERT_EQ(table.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString want = lines[i].value ? QString::fromUtf8(lines[i].value) : QString::fromLatin1(lines[i].raw);
        EXPECT_EQ(test::showLine(table[i], r), want) << "line " << table[i].line;
    }
}

// Every program-wide value these files touch, saved and restored around each
// test, with Italian as the interface language and a temporary program folder.
class SettingsFilesTest : public ::testing::Test {
protected:
    // Program-wide values saved and restored; each error box shows.
    test::ProgramStateGuard guard;
    void SetUp() override
    {
        LinguaCorrente = 1;
        ImpostaModoBarre(false);
        DirLavoro = rDirLavoro{};
        Ultimo = rUltimo{};
    }
    QString file(const QString& relative) const { return home.path() + relative; }
    void writeBytes(const QString& relative, const QByteArray& b) const { home.writeBytes(relative, b); }
    QByteArray readBytes(const QString& relative) const { return home.readBytes(relative); }
    // Written as by hand: a file read with the access-control flag on keeps
    // the settings files from the program's writes for anyone but their own
    // writers.
    void writeLines(const QString& relative, const QStringList& lines) const
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += encodeWindows1252(line) + "\r\n";
        home.writeBytes(relative, bytes);
    }

    test::TempHome home;
    test::ScriptedDialogs dialogs;
};

using DirLavoroTest = SettingsFilesTest;
using UltimoTest = SettingsFilesTest;
using DatiUtenteTest = SettingsFilesTest;
using AvvioAutomaticoTest = SettingsFilesTest;

// ---- "DirLavoro.DAT" ----

TEST_F(DirLavoroTest, TableHoldsEachLineOnceInOrder)
{
    const auto& table = TabellaDirLavoro();
    ASSERT_EQ(table.size(), 37u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].line, int(i) + 1);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(table[i].field == table[j].field) << "lines " << table[j].line << " and " << table[i].line;
    }
}

// Every line written and read back, under a language whose yes letter is not
// the Italian one too; the values reach the folders, the mode and the general
// settings in force, and writing them again gives the same file.
TEST_F(DirLavoroTest, EveryLineRoundTrips)
{
    for (const int lingua : {1, 2, 5}) {
        SCOPED_TRACE(lingua);
        const rDirLavoro want = nonDefault(TabellaDirLavoro());
        LinguaCorrente = lingua;
        writeRecord(file("Dati/Sys/DirLavoro.DAT"), TabellaDirLavoro(), want);
        const QByteArray written = readBytes("Dati/Sys/DirLavoro.DAT");

        LinguaCorrente = 1;
        DirLavoro = rDirLavoro{};
        CaricaDirLavoro(true);
        expectSameLines(TabellaDirLavoro(), DirLavoro, want);
        EXPECT_EQ(Cartelle.Archivi, want.Archivi);
        EXPECT_EQ(Cartelle.Pdf, want.Pdf);
        EXPECT_EQ(Cartelle.Dxf, want.Dxf);
        EXPECT_TRUE(ModoBarre);
        EXPECT_FALSE(ModoPannelli);

        LinguaCorrente = lingua;
        ASSERT_TRUE(SalvaDirLavoro(true));
        EXPECT_EQ(readBytes("Dati/Sys/DirLavoro.DAT"), written);
    }
}

// Writing takes the folders, the mode and the general settings in force.
TEST_F(DirLavoroTest, SavingTakesTheValuesInForce)
{
    CaricaDirLavoro(true);
    const QString archivio = file("Archivio");
    Cartelle.Archivi = archivio;
    Cartelle.Pdf = QStringLiteral(".Documenti");
    Cartelle.Dxf = QStringLiteral(".Disegni");
    ImpostaModoBarre(true);
    DirLavoro.OrdineTagli = 2;
    DirLavoro.ColonneInvertite = true;
    DirLavoro.SalvaAllUscita = true;
    ASSERT_TRUE(SalvaDirLavoro(true));

    ImpostaModoBarre(false);
    DirLavoro = rDirLavoro{};
    Cartelle.Archivi = Cartelle.Pdf = Cartelle.Dxf = QString();
    CaricaDirLavoro(true);
    EXPECT_EQ(DirLavoro.Archivi, archivio);
    EXPECT_EQ(Cartelle.Archivi, archivio);
    EXPECT_EQ(Cartelle.Img, archivio + "/Img");
    EXPECT_TRUE(QDir(archivio + "/Storico").exists());
    EXPECT_EQ(Cartelle.Pdf, ".Documenti");
    EXPECT_EQ(Cartelle.Dxf, ".Disegni");
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(DirLavoro.OrdineTagli, 2);
    EXPECT_TRUE(DirLavoro.SalvaAllUscita);
}

TEST_F(DirLavoroTest, HandWrittenFileReadsFieldByFieldAndIsWrittenBackByteForByte)
{
    const std::vector<HandLine> lines = {
        {".Archivi2"},              // 1 archive folder
        {"S", "1"},                 // 2 full paths
        {"N", "0"},                 // 3 rectangular mode
        {"Pdf\\Uscita"},            // 4 PDF folder, as stored
        {"S", "1"},                 // 5
        {"S", "1"},                 // 6 system file dialogs
        {".Archivi2\\Dxf"},         // 7
        {"S", "1"},                 // 8
        {"N", "0"},                 // 9
        {"1,5", "1.500000"},        // 10 PDF scale
        {"N", "0"},                 // 11 photos
        {"S", "1"},                 // 12
        {"1", "0"},                 // 13 inverted: "1" is off
        {"0", "1"},                 // 14 inverted: "0" is on
        {"S", "1"},                 // 15
        {"N", "0"},                 // 16
        {"S", "1"},                 // 17
        {"5"},                      // 18
        {"40"},                     // 19
        {"15"},                     // 20
        {"0,75", "0.750000"},       // 21
        {"1", "0"},                 // 22 inverted
        {"S", "1"},                 // 23
        {"20"},                     // 24
        {"2"},                      // 25
        {"3"},                      // 26
        {"4"},                      // 27
        {"255"},                    // 28
        {"65280"},                  // 29
        {"16711680"},               // 30
        {"1"},                      // 31
        {"125"},                    // 32
        {"S", "1"},                 // 33
        {"S", "1"},                 // 34
        {"N", "0"},                 // 35
        {"Citt\xE0 \x80", "Città €"}, // 36 Windows-1252 bytes
        {"1", "0"},                 // 37 inverted
    };
    const QByteArray bytes = crlf(lines);
    writeBytes("Dati/Sys/DirLavoro.DAT", bytes);
    CaricaDirLavoro();
    expectHandLines(TabellaDirLavoro(), DirLavoro, lines);
    ASSERT_TRUE(SalvaDirLavoro());
    EXPECT_EQ(readBytes("Dati/Sys/DirLavoro.DAT"), bytes);
}

// A re-read while the program runs (the settings dialogs, the chooser) keeps
// the mode in force, which an automatic start may have set against the file;
// a later write keeps the mode line the file held. Only the mode switch
// stores the mode in force.
TEST_F(DirLavoroTest, ReReadingKeepsTheModeInForceAndWritingKeepsTheFilesMode)
{
    writeLines("Dati/Sys/DirLavoro.DAT", {".Archivi", "N", "N"});
    CaricaDirLavoro(true);
    ImpostaModoBarre(true); // an automatic start in linear mode
    CaricaDirLavoro();
    EXPECT_TRUE(ModoBarre);
    EXPECT_FALSE(DirLavoro.ModoBarre);
    DirLavoro.SalvaAllUscita = true;
    ASSERT_TRUE(SalvaDirLavoro());
    EXPECT_EQ(readTextLines(file("Dati/Sys/DirLavoro.DAT")).value(2), "N");
    EXPECT_TRUE(ModoBarre);
    ASSERT_TRUE(SalvaDirLavoro(true));
    EXPECT_EQ(readTextLines(file("Dati/Sys/DirLavoro.DAT")).value(2), "S");
}

// A file of three lines predates the PDF and DXF folders: both become the
// archive folder, line 6 keeps its value, every later line reads as empty.
TEST_F(DirLavoroTest, ThreeLineFile)
{
    for (const bool dialoghi : {false, true}) {
        SCOPED_TRACE(dialoghi);
        writeLines("Dati/Sys/DirLavoro.DAT", {".Vecchio", "S", "S"});
        DirLavoro = nonDefault(TabellaDirLavoro());
        DirLavoro.DialoghiSistema = dialoghi;
        CaricaDirLavoro(true);
        EXPECT_EQ(DirLavoro.Archivi, ".Vecchio");
        EXPECT_EQ(DirLavoro.Pdf, ".Vecchio");
        EXPECT_EQ(DirLavoro.Dxf, ".Vecchio");
        EXPECT_EQ(Cartelle.Pdf, ".Vecchio");
        EXPECT_EQ(Cartelle.Dxf, ".Vecchio");
        EXPECT_TRUE(ModoBarre);
        EXPECT_EQ(DirLavoro.DialoghiSistema, dialoghi);
        EXPECT_EQ(DirLavoro.PercorsoCompleto, dialoghi);
        // Empty lines: yes/no and 1/0 flags off, inverted flags on, numbers 0
        // (then the colour and scale rules), texts empty.
        EXPECT_FALSE(DirLavoro.VisualizzaPdf);
        EXPECT_FALSE(DirLavoro.GestioneFoto);
        EXPECT_TRUE(DirLavoro.StoricoAutomatico);
        EXPECT_TRUE(DirLavoro.Riservato14);
        EXPECT_TRUE(DirLavoro.EvidenziaRigaAttiva);
        EXPECT_TRUE(DirLavoro.RaggruppaVociUguali);
        EXPECT_EQ(DirLavoro.CodiceBarreAltezza, 0);
        EXPECT_EQ(DirLavoro.CodiceBarreModulo, 0.0);
        EXPECT_EQ(DirLavoro.FattorePdf, 1.332);
        EXPECT_EQ(DirLavoro.ColoreCellaAttiva, 11599871);
        EXPECT_EQ(DirLavoro.ColoreRigaAttiva, 14083070);
        EXPECT_EQ(DirLavoro.ColoreCelleFisse, 16777215);
        EXPECT_TRUE(DirLavoro.NomePdfAutomatico.isEmpty());
    }
}

// A file of six lines predates the DXF folder only.
TEST_F(DirLavoroTest, SixLineFileTakesThePdfFolderAsDxfFolder)
{
    writeLines("Dati/Sys/DirLavoro.DAT", {".A", "N", "N", ".A\\Documenti", "S", "S"});
    CaricaDirLavoro();
    EXPECT_EQ(DirLavoro.Pdf, ".A\\Documenti");
    EXPECT_EQ(DirLavoro.Dxf, ".A\\Documenti");
    EXPECT_TRUE(DirLavoro.VisualizzaPdf);
    EXPECT_TRUE(DirLavoro.DialoghiSistema);
}

// Without a file every setting is its default, rectangular mode included.
TEST_F(DirLavoroTest, MissingFileGivesTheDefaults)
{
    ImpostaModoBarre(true);
    DirLavoro = nonDefault(TabellaDirLavoro());
    CaricaDirLavoro(true);
    rDirLavoro want;
    want.DialoghiSistema = true; // no default: kept
    expectSameLines(TabellaDirLavoro(), DirLavoro, want);
    EXPECT_TRUE(ModoPannelli);
    EXPECT_EQ(Cartelle.Pdf, ".Archivi\\Pdf");
}

// The rules that hold whatever the file says.
TEST_F(DirLavoroTest, CorrectionsOfReadValues)
{
    struct Case {
        int line;
        const char* text;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {10, "0,005", [] { return DirLavoro.FattorePdf == 1.332; }},
        {10, "0,01", [] { return DirLavoro.FattorePdf == 0.01; }},
        {28, "9", [] { return DirLavoro.ColoreCellaAttiva == 11599871; }},
        {28, "10", [] { return DirLavoro.ColoreCellaAttiva == 10; }},
        {29, "-1", [] { return DirLavoro.ColoreRigaAttiva == 14083070; }},
        {30, "0", [] { return DirLavoro.ColoreCelleFisse == 16777215; }},
        // Full paths need the system file dialogs (line 6 "N" below).
        {2, "S", [] { return !DirLavoro.PercorsoCompleto; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        QStringList lines(37, QStringLiteral("0"));
        lines[5] = QStringLiteral("N");
        lines[c.line - 1] = QString::fromLatin1(c.text);
        writeLines("Dati/Sys/DirLavoro.DAT", lines);
        CaricaDirLavoro();
        EXPECT_TRUE(c.holds());
    }
}

// Yes/no lines read as yes for the yes letter of any language in either case,
// so a change of interface language never flips a stored setting.
TEST_F(DirLavoroTest, YesNoFlagsReadAnyLanguagesYesLetter)
{
    const std::pair<const char*, bool> cases[] = {
        {"S", true}, {"s", true}, {"Y", true}, {"y", true}, {"O", true},  {"o", true},
        {"J", true}, {"j", true}, {"Si", true}, {"N", false}, {"n", false}, {"", false}, {"X", false},
    };
    for (const int lingua : {1, 2}) {
        LinguaCorrente = lingua;
        for (const auto& [text, on] : cases) {
            SCOPED_TRACE(std::string(text) + " in language " + std::to_string(lingua));
            writeLines("Dati/Sys/DirLavoro.DAT", {".Archivi", "N", QString::fromLatin1(text)});
            CaricaDirLavoro(true);
            EXPECT_EQ(ModoBarre, on);
        }
    }
}

// ---- "TgUltima.dat" ----

TEST_F(UltimoTest, TableHoldsEachLineOnceInOrder)
{
    const auto& table = TabellaUltimo();
    ASSERT_EQ(table.size(), 134u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].line, int(i) + 1);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(table[i].field == table[j].field) << "lines " << table[j].line << " and " << table[i].line;
    }
}

// Every line written and read back; the values reach the export folder, the
// text report's orientation, the current and recent documents and the bar-code
// counter in force; writing them again gives the same file.
TEST_F(UltimoTest, EveryLineRoundTrips)
{
    const rUltimo want = nonDefault(TabellaUltimo());
    writeRecord(file("Dati/Sys/TgUltima.dat"), TabellaUltimo(), want);
    const QByteArray written = readBytes("Dati/Sys/TgUltima.dat");

    CaricaUltimo();
    expectSameLines(TabellaUltimo(), Ultimo, want);
    EXPECT_EQ(Cartelle.Export, want.Export);
    EXPECT_EQ(OrientamentoReportTesto, want.OrientamentoReportTesto);

    ASSERT_TRUE(SalvaUltimo());
    EXPECT_EQ(readBytes("Dati/Sys/TgUltima.dat"), written);
}

// Writing takes the values in force where they live elsewhere.
TEST_F(UltimoTest, SavingTakesTheValuesInForce)
{
    CaricaUltimo();
    Cartelle.Export = QStringLiteral(".Uscite");
    OrientamentoReportTesto = 1;
    ImpostaFileCorrente(QStringLiteral("Tavolo.pdt"));
    AggiungiRecenti(QStringLiteral("Tavolo.pdt"));
    Ultimo.ProgressivoCodiceBarre = 21000077;
    ASSERT_TRUE(SalvaUltimo());

    Cartelle.Export.clear();
    OrientamentoReportTesto = 0;
    Ultimo = rUltimo{};
    Ultimo.ProgressivoCodiceBarre = 0;
    CaricaUltimo();
    EXPECT_EQ(Ultimo.Export, ".Uscite");
    EXPECT_EQ(Cartelle.Export, ".Uscite");
    EXPECT_EQ(OrientamentoReportTesto, 1);
    EXPECT_EQ(Ultimo.FilePannelli, "Tavolo.pdt");
    EXPECT_TRUE(Ultimo.RecentiPannelli.startsWith("Tavolo.pdt|"));
    EXPECT_EQ(Ultimo.FilePannelli, "Tavolo.pdt");
    EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, 21000077);
}

TEST_F(UltimoTest, HandWrittenFileReadsFieldByFieldAndIsWrittenBackByteForByte)
{
    const std::vector<HandLine> lines = {
        {"2"}, {"10"}, {"297"}, {"210"}, {"0"}, {"1"}, {"0"}, {"1"}, {"0"}, // 1-9 text report
        {"Magazzino.pnl"}, {"Commessa 12.ord"},                           // 10-11
        {"3"}, {"5"},                                                     // 12-13
        {"Etich1"}, {"Armadio.pdt"},                                      // 14-15
        {"0"}, {"1", "0"}, {"0", "1"}, {"0", "1"}, {"1", "0"},            // 16-20 plan view (17-20 inverted)
        {"1", "0"}, {"140"}, {"riservato"}, {"1"}, {"1", "0"},            // 21-25
        {"ImpPan2"}, {"ImpOrd2"}, {"3.2.1"}, {"SSNNS"},                   // 26-29
        {"1"}, {"1"}, {"3"}, {"2"}, {"1"}, {"0"}, {"1"},                  // 30-36
        {".Archivi\\Esporta"}, {"SNS"}, {"Mario Ros\xE8", "Mario Rosè"},  // 37-39
        {"1"}, {"7"}, {"10|20|"}, {"Telaio.Ldt"}, {"2"},                  // 40-44
        {"Armadio.pdt|Vecchio.pdt|"}, {"Telaio.Ldt|"}, {"11"}, {"EtichL"}, {"3"}, {"0"}, // 45-50
        {"SSNSS"}, {"SSSSSN"}, {"SSSSSSSN"}, {"SSSSSSSSN"}, {"NSSSS"}, {"SNS"}, // 51-56
        {"SSSSN"}, {"SSSSSN"}, {"SSSSN"}, {"SSSSSN"}, {"SSSSN"}, {"SSSSSN"},  // 57-62
        {"SN"}, {"NS"}, {"1"}, {"3|1|2|"}, {"SSNN"}, {"5|5|"}, {"2|1|"},      // 63-69
        {"1"}, {"1"}, {"1"}, {"8"}, {"2"}, {"Preventivo"}, {"PreventivoL"},   // 70-76
        {"Extra"}, {"12"}, {"200"}, {"210"}, {"0"}, {"1"},                    // 77-82
        {"0"}, {"1"}, {"1"}, {"0"}, {"1"}, {"1"}, {"ris89"},                  // 83-89
        {"1"}, {"2"}, {"1"}, {"2"}, {"3"}, {"2"}, {"0"},                      // 90-96
        {"C:\\Uscita"}, {"1"}, {"1,5", "1.500000"}, {"2000", "2000.000000"}, {"0,25", "0.250000"}, {"1"}, // 97-102
        {"1", "0"}, {"4"}, {"1"}, {"SN"}, {"SNS"}, {"9"}, {"1"},              // 103-109
        {"21000123", "21000123.000000"}, {"1"}, {"1"}, {"1"}, {"0"},          // 110-114
        {"0", "1"}, {"1", "0"}, {"1"}, {"0"}, {"1", "0"}, {"0", "1"},         // 115-120 (115, 116, 119, 120 inverted)
        {"SSN"}, {"NSS"}, {"0", "1"}, {"1", "0"}, {"0", "1"}, {"1", "0"},     // 121-126 (123-126 inverted)
        {"1"}, {"0"}, {"2"}, {"1"}, {"5"},                                    // 127-131
        {"SNS"}, {"1"}, {".Archivi\\Utenti"},                                // 132-134 appended
    };
    const QByteArray bytes = crlf(lines);
    writeBytes("Dati/Sys/TgUltima.dat", bytes);
    CaricaUltimo();
    expectHandLines(TabellaUltimo(), Ultimo, lines);
    ASSERT_TRUE(SalvaUltimo());
    EXPECT_EQ(readBytes("Dati/Sys/TgUltima.dat"), bytes);
}

// The lines kept after line 131 are read only while the file goes on: a file
// of 131 lines keeps both defaults, one of 132 lines the second.
TEST_F(UltimoTest, LinesAfterTheOriginalOnesKeepTheirDefaultsInOlderFiles)
{
    Ultimo = nonDefault(TabellaUltimo());
    SettingsLineWriter out;
    WriteSettingsTable(TabellaUltimo(), Ultimo, out);
    for (const int count : {131, 132}) {
        SCOPED_TRACE(count);
        writeLines("Dati/Sys/TgUltima.dat", out.lines().mid(0, count));
        OrientamentoReportTesto = 1;
        CaricaUltimo();
        EXPECT_EQ(Ultimo.Riservato131, 131007);
        EXPECT_EQ(Ultimo.ModoStampaSlot, count > 131 ? QStringLiteral("SN É 132") : QString());
        EXPECT_EQ(Ultimo.OrientamentoReportTesto, 0);
        EXPECT_EQ(OrientamentoReportTesto, 0);
    }
}

// The defaults: the current plan of the mode in force is the example plan.
TEST_F(UltimoTest, DefaultsNameTheExamplePlanForTheModeInForce)
{
    for (const bool barre : {false, true}) {
        SCOPED_TRACE(barre);
        ImpostaModoBarre(barre);
        Ultimo = nonDefault(TabellaUltimo());
        UltimoPredefinito();
        EXPECT_EQ(Ultimo.FilePannelli, barre ? QString() : QStringLiteral("Esempio.pdt"));
        EXPECT_EQ(Ultimo.FileBarre, barre ? QStringLiteral("Esempio.pdt") : QString());
        EXPECT_EQ(FileCorrente(), "Esempio.pdt");
        EXPECT_EQ(Ultimo.InterlineaReport, 1);
        EXPECT_EQ(Ultimo.ImportPannelli, "ImpDtPan");
        EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, 21000001);
        EXPECT_FALSE(Ultimo.RiepilogoSoloPezziPannelli);
        EXPECT_EQ(Cartelle.Export, ".Archivi\\Export");
    }
}

// A short file: later lines read as empty, then the rules of lines 48, 67,
// 110 and the printed-column flags apply.
TEST_F(UltimoTest, ShortFile)
{
    writeLines("Dati/Sys/TgUltima.dat", {"3", "12"});
    CaricaUltimo();
    EXPECT_EQ(Ultimo.InterlineaReport, 3);
    EXPECT_EQ(Ultimo.CarattereReport, 12);
    EXPECT_EQ(Ultimo.LarghezzaFoglioReport1, 0);
    EXPECT_TRUE(Ultimo.VisPezzi);
    EXPECT_FALSE(Ultimo.VisColori);
    EXPECT_TRUE(Ultimo.RiepilogoSoloPezziPannelli);
    EXPECT_TRUE(Ultimo.FileEtichettePannelli.isEmpty());
    EXPECT_TRUE(Ultimo.Export.isEmpty());
    EXPECT_EQ(Ultimo.FileEtichetteBarre, "Articoli");
    EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, 21000001);
    EXPECT_EQ(Ultimo.ColonneSlot1Barre, "SSSSS");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(UltimoTest, BarCodeCounterBelowOneRestarts)
{
    const std::pair<const char*, double> cases[] = {
        {"0", 21000001}, {"", 21000001}, {"-5", 21000001}, {"0,5", 21000001}, {"1", 1}, {"21000050", 21000050},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        QStringList lines(131);
        lines[109] = QString::fromLatin1(text);
        writeLines("Dati/Sys/TgUltima.dat", lines);
        CaricaUltimo();
        EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, want);
        EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, want);
    }
}

TEST_F(UltimoTest, BlankLinearLabelFileReadsAsArticoli)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "Articoli"}, {"   ", "Articoli"}, {"\t", "Articoli"}, {"Mensole", "Mensole"},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        QStringList lines(131);
        lines[13] = QStringLiteral("Pannelli");
        lines[47] = QString::fromLatin1(text);
        writeLines("Dati/Sys/TgUltima.dat", lines);
        CaricaUltimo();
        EXPECT_EQ(Ultimo.FileEtichetteBarre, want);
        EXPECT_EQ(Ultimo.FileEtichettePannelli, "Pannelli");
    }
}

// An empty linear field list (a file older than the linear export settings)
// starts the linear fields and widths from the rectangular ones.
TEST_F(UltimoTest, EmptyLinearExportFieldsCopyTheRectangularOnes)
{
    struct Case {
        const char* campiBarre;
        const char* lunghezzeBarre;
        const char* wantCampi;
        const char* wantLunghezze;
    };
    const Case cases[] = {
        {"", "", "SSN", "4|6|"},
        {"", "9|", "SSN", "4|6|"},
        {"NNS", "1|", "NNS", "1|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campiBarre);
        QStringList lines(131);
        lines[28] = QStringLiteral("SSN");
        lines[41] = QStringLiteral("4|6|");
        lines[66] = QString::fromLatin1(c.campiBarre);
        lines[67] = QString::fromLatin1(c.lunghezzeBarre);
        writeLines("Dati/Sys/TgUltima.dat", lines);
        CaricaUltimo();
        EXPECT_EQ(Ultimo.EsportaCampiBarre, c.wantCampi);
        EXPECT_EQ(Ultimo.EsportaLunghezzeBarre, c.wantLunghezze);
    }
}

// Printed-column flag texts of lines 51-62 are upper-cased, and become one
// yes letter per column when they hold no yes at all; so without a file every
// column prints. Lines outside 51-62 are left as they are.
TEST_F(UltimoTest, PrintedColumnFlagsAreNormalised)
{
    struct Case {
        int line;
        const char* text;
        const char* want;
    };
    const Case cases[] = {
        {56, "snn", "SNN"},     {56, "nnn", "SSSSS"},  {51, "", "SSSSS"},    {52, "", "SSSSSS"},
        {53, "", "SSSSSSSS"},   {54, "", "SSSSSSSSS"}, {58, "N", "SSSSSS"},  {62, "nsn", "NSN"},
        {55, "Yn", "SSSSS"},    {63, "nn", "nn"},      {107, "sn", "sn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        QStringList lines(131);
        lines[c.line - 1] = QString::fromLatin1(c.text);
        writeLines("Dati/Sys/TgUltima.dat", lines);
        CaricaUltimo();
        EXPECT_EQ(test::showLine(TabellaUltimo()[size_t(c.line - 1)], Ultimo), c.want);
    }

    // Without a file, and with the yes letter of the interface language.
    QFile::remove(file("Dati/Sys/TgUltima.dat"));
    LinguaCorrente = 2;
    CaricaUltimo();
    const int columns[] = {5, 6, 8, 9, 5, 5, 5, 6, 5, 6, 5, 6};
    for (int n = 51; n <= 62; ++n)
        EXPECT_EQ(test::showLine(TabellaUltimo()[size_t(n - 1)], Ultimo), QString(columns[n - 51], u'Y')) << n;
}

// ---- Both files: damaged numbers, Sys before Dati ----

struct SettingsFile {
    const char* name;
    std::function<void()> load;
    std::function<bool()> save;
    int lines;
    int numberLine;                        // a line holding an integer
    std::function<int64_t()> numberValue;  // its value after reading
    std::function<QString()> firstLine;    // the first line's value
};

const SettingsFile kFiles[] = {
    {"DirLavoro.DAT", [] { CaricaDirLavoro(); }, [] { return SalvaDirLavoro(); }, 37, 19,
     [] { return DirLavoro.CodiceBarreAltezza; },
     [] { return DirLavoro.Archivi; }},
    {"TgUltima.dat", CaricaUltimo, SalvaUltimo, 134, 22, [] { return Ultimo.AltezzaPannelloTagli; },
     [] { return QString::number(Ultimo.InterlineaReport); }},
    {"DatiUtente.dat", CaricaDatiUtente, SalvaFileDatiUtente, 8, 0, {}, [] { return DatiUtente[0]; }},
};

// A number that cannot be read gives 0 and one error after the file; every
// other value read stays in force.
TEST_F(SettingsFilesTest, BadNumberGivesZeroAndOneErrorAfterTheFile)
{
    for (const SettingsFile& f : kFiles) {
        if (f.numberLine == 0)
            continue;
        SCOPED_TRACE(f.name);
        QStringList lines(f.lines, QStringLiteral("3"));
        lines[f.numberLine - 1] = QStringLiteral("abc");
        lines[f.numberLine] = QStringLiteral("12x");
        writeLines(QStringLiteral("Dati/Sys/") + f.name, lines);
        dialogs.expectError("Dati numerici errati");
        f.load();
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(f.numberValue(), 0);
        EXPECT_EQ(f.firstLine(), "3");
    }
}

// The Sys copy is read when it exists, else the Dati copy; writing always
// goes to Sys and leaves the Dati copy alone.
TEST_F(SettingsFilesTest, SysCopyBeforeDataCopyAndWritesGoToSys)
{
    for (const SettingsFile& f : kFiles) {
        SCOPED_TRACE(f.name);
        const QString sys = QStringLiteral("Dati/Sys/") + f.name;
        const QString dati = QStringLiteral("Dati/") + f.name;
        QFile::remove(file(sys));
        writeLines(dati, QStringList(f.lines, QStringLiteral("2")));
        const QByteArray datiBytes = readBytes(dati);

        f.load();
        EXPECT_EQ(f.firstLine(), "2");
        ASSERT_TRUE(f.save());
        EXPECT_TRUE(QFile::exists(file(sys)));
        EXPECT_EQ(readBytes(dati), datiBytes);

        writeLines(sys, QStringList(f.lines, QStringLiteral("7")));
        f.load();
        EXPECT_EQ(f.firstLine(), "7");
    }
}

// A file that cannot be written is skipped without a message.
TEST_F(SettingsFilesTest, UnwritableFileIsSkippedSilently)
{
    ASSERT_TRUE(QDir(file("Dati/Sys")).removeRecursively());
    for (const SettingsFile& f : kFiles) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.save());
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// ---- User data ----

TEST_F(DatiUtenteTest, EightLinesRoundTripAndShortFilesReadEmpty)
{
    DatiUtente = {"Falegnameria Rossi", " Via Verdi 3 ", "Città", "", "P.IVA 123", "Tel.\t1", "", "Fine"};
    ASSERT_TRUE(SalvaFileDatiUtente());
    EXPECT_EQ(readBytes("Dati/Sys/DatiUtente.dat"),
              "Falegnameria Rossi\r\n Via Verdi 3 \r\nCitt\xE0\r\n\r\nP.IVA 123\r\nTel.1\r\n\r\nFine\r\n")
        << "blanks kept as typed";
    DatiUtente = {};
    CaricaDatiUtente();
    EXPECT_EQ(DatiUtente[0], "Falegnameria Rossi");
    EXPECT_EQ(DatiUtente[1], " Via Verdi 3 ");
    EXPECT_EQ(DatiUtente[2], "Città");
    EXPECT_EQ(DatiUtente[5], "Tel.1");
    EXPECT_EQ(DatiUtente[7], "Fine");

    writeLines("Dati/Sys/DatiUtente.dat", {"Uno", "Due"});
    CaricaDatiUtente();
    EXPECT_EQ(DatiUtente[1], "Due");
    for (int i = 2; i < RigheDatiUtente; ++i)
        EXPECT_TRUE(DatiUtente[size_t(i)].isEmpty()) << i;
}

// ---- "AutoImport.dat" ----

TEST_F(AvvioAutomaticoTest, AutoImportSetsModeAndFilesAndIsDeleted)
{
    struct Case {
        const char* folder; // where the file is
        const char* flag;
        bool barre;
    };
    const Case cases[] = {{"Dati/", "S", true}, {"Dati/", "y", true}, {"Dati/", "N", false}, {"", "S", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + c.flag);
        const QString relative = QString::fromLatin1(c.folder) + "AutoImport.dat";
        writeLines(relative, {"ignorata", QString::fromLatin1(c.flag), "Magazzino.Lnl", "Ordine 5.Lrd"});
        ImpostaModoBarre(!c.barre);
        CaricaAutoImport();
        EXPECT_EQ(ModoBarre, c.barre);
        EXPECT_EQ(PaginaSceltaModo, c.barre ? 0 : 1);
        const QString folder = home.path() + c.folder;
        EXPECT_EQ(FilePannelliAvvio, folder + "Magazzino.Lnl");
        EXPECT_EQ(FileOrdineAvvio, folder + "Ordine 5.Lrd");
        EXPECT_FALSE(QFile::exists(file(relative)));
    }
}

// Deleted even when its lines are missing; a second start finds no file and
// loads nothing (the names of a former start are cleared).
TEST_F(AvvioAutomaticoTest, ShortAutoImportIsDeletedAndASecondStartLoadsNothing)
{
    writeLines("Dati/AutoImport.dat", {"1"});
    ImpostaModoBarre(true);
    FilePannelliAvvio = QStringLiteral("vecchio.pnl");
    CaricaAutoImport();
    EXPECT_FALSE(QFile::exists(file("Dati/AutoImport.dat")));
    EXPECT_TRUE(ModoPannelli);
    EXPECT_TRUE(FilePannelliAvvio.isEmpty());
    EXPECT_TRUE(FileOrdineAvvio.isEmpty());

    writeLines("Dati/AutoImport.dat", {"1", "S", "A.Lnl", "B.Lrd"});
    CaricaAutoImport();
    EXPECT_FALSE(FileOrdineAvvio.isEmpty());
    CaricaAutoImport();
    EXPECT_TRUE(FilePannelliAvvio.isEmpty());
    EXPECT_TRUE(FileOrdineAvvio.isEmpty());
    EXPECT_TRUE(ModoBarre);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// ---- "ParamAuto.dat" ----

class ParamAutoTest : public SettingsFilesTest {
protected:
    void SetUp() override
    {
        SettingsFilesTest::SetUp();
        // The parameters of each mode, told apart by line 12.
        ParametriPredefiniti();
        Parametri.CaratteriRiferimento = 21;
        ASSERT_TRUE(SalvaParametri(file("Dati/Sys/Tg_Sys.dat")));
        Parametri.CaratteriRiferimento = 22;
        ASSERT_TRUE(SalvaParametri(file("Dati/Sys/Tg_SysL.dat")));
        // A named set with its own kerf.
        Parametri.CaratteriRiferimento = 23;
        Parametri.Spessore = 9;
        ASSERT_TRUE(SalvaParametri(file("Dati/Lamiere.poc")));
        ImpostaModoBarre(false);
        CaricaParametri(FileParametriSistema(false));
        NomiArticolo();
        ImpostaColonneGriglie();
    }
    void run(const QStringList& lines, const QString& relative = QStringLiteral("Dati/ParamAuto.dat"))
    {
        writeLines(relative, lines);
        CaricaParamAuto();
        EXPECT_TRUE(QFile::exists(file(relative))) << "never deleted";
    }
};

TEST_F(ParamAutoTest, FirstLineMustReadFour)
{
    const std::pair<const char*, bool> cases[] = {
        {"4", true}, {"4 ", true}, {" 4\t", true}, {"04", false}, {"0", false}, {"", false}, {"4,0", false},
    };
    for (const auto& [first, accepted] : cases) {
        SCOPED_TRACE(first);
        Ultimo.ImportPannelli = QStringLiteral("ImpDtPan");
        run({QString::fromLatin1(first), "N", "ImpAuto"});
        EXPECT_EQ(Ultimo.ImportPannelli, accepted ? "ImpAuto" : "ImpDtPan");
    }
}

TEST_F(ParamAutoTest, ImportNamesAndKerf)
{
    struct Case {
        QStringList lines;
        const char* importPannelli;
        const char* importCommessa;
        int64_t spessore;
        int64_t caratteri; // tells which parameters are in force
    };
    const Case cases[] = {
        {{"4", "N", " ImpP ", "ImpO"}, "ImpP", "ImpO", 5, 21},
        {{"4", "N", "", "  "}, "ImpDtPan", "ImpDtOrd", 5, 21},
        {{"4", "N", "", "", "", "7"}, "ImpDtPan", "ImpDtOrd", 7, 21},
        {{"4", "N", "", "", "", " 12 "}, "ImpDtPan", "ImpDtOrd", 12, 21},
        {{"4", "N", "", "", "", "12,5"}, "ImpDtPan", "ImpDtOrd", 5, 21},
        {{"4", "N", "", "", "", "-3"}, "ImpDtPan", "ImpDtOrd", 5, 21},
        {{"4", "N", "", "", "", "99999999999999999999"}, "ImpDtPan", "ImpDtOrd", 5, 21},
        {{"4", "N", "", "", "", "100000000"}, "ImpDtPan", "ImpDtOrd", 100000000, 21},
        {{"4", "N", "", "", "", "100000001"}, "ImpDtPan", "ImpDtOrd", 5, 21},
        // A parameters file, then the kerf that overrides its own.
        {{"4", "N", "", "", "Lamiere.poc"}, "ImpDtPan", "ImpDtOrd", 9, 23},
        {{"4", "N", "", "", "Lamiere.poc", "3"}, "ImpDtPan", "ImpDtOrd", 3, 23},
        {{"4", "N", "", "", "Manca.poc", "3"}, "ImpDtPan", "ImpDtOrd", 3, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join('|').toStdString());
        CaricaParametri(FileParametriSistema(false));
        Ultimo = rUltimo{};
        run(c.lines);
        EXPECT_EQ(Ultimo.ImportPannelli, c.importPannelli);
        EXPECT_EQ(Ultimo.ImportCommessa, c.importCommessa);
        EXPECT_EQ(Parametri.Spessore, c.spessore);
        EXPECT_EQ(Parametri.CaratteriRiferimento, c.caratteri);
    }
}

// A change of mode is completed: item words, column layouts and the
// parameters of the new mode, then the named set and the kerf on top.
// "DirLavoro.DAT" is not rewritten.
TEST_F(ParamAutoTest, ModeChangeIsCompleted)
{
    FilePannelliAvvio = QStringLiteral("a.pnl");
    FileOrdineAvvio = QStringLiteral("b.ord");
    run({"4", "y", "", "", "", "4"});
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(PaginaSceltaModo, 0);
    EXPECT_EQ(ParoleArticolo.Singolare, "Profilo");
    EXPECT_EQ(ColonneGriglie.NumColPan, 7);
    EXPECT_EQ(ColonneGriglie.ColOrdNote, 5);
    EXPECT_EQ(Parametri.CaratteriRiferimento, 22);
    EXPECT_EQ(Parametri.Spessore, 4);
    EXPECT_TRUE(FilePannelliAvvio.isEmpty());
    EXPECT_TRUE(FileOrdineAvvio.isEmpty());
    EXPECT_FALSE(QFile::exists(file("Dati/Sys/DirLavoro.DAT")));

    // Back to the rectangular mode; with a named set, the set wins.
    run({"4", "N", "", "", "Lamiere.poc"});
    EXPECT_TRUE(ModoPannelli);
    EXPECT_EQ(PaginaSceltaModo, 1);
    EXPECT_EQ(ParoleArticolo.Singolare, "Pannello");
    EXPECT_EQ(ColonneGriglie.NumColPan, rColonneGriglie{}.NumColPan);
    EXPECT_EQ(Parametri.CaratteriRiferimento, 23);
}

// The item words of the new mode follow its own parameters: the user's words
// of the mode left behind must not name the stock items of the new one.
TEST_F(ParamAutoTest, ItemWordsFollowTheParametersOfTheNewMode)
{
    Parametri.NomeSingolare = QStringLiteral("Lastra");
    Parametri.NomePlurale = QStringLiteral("Lastre");
    ASSERT_TRUE(SalvaParametri(file("Dati/Sys/Tg_Sys.dat")));
    Parametri.NomeSingolare = QStringLiteral("Barra");
    Parametri.NomePlurale = QStringLiteral("Barre");
    ASSERT_TRUE(SalvaParametri(file("Dati/Sys/Tg_SysL.dat")));
    CaricaParametri(FileParametriSistema(false));
    NomiArticolo();
    ASSERT_EQ(ParoleArticolo.Singolare, "Lastra");

    run({"4", "S"});
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(ParoleArticolo.Singolare, "Barra");
    EXPECT_EQ(ParoleArticolo.PluraleTradotto, "Barre");

    // A named set of the new mode names its own words.
    Parametri.NomeSingolare = QStringLiteral("Lamiera");
    ASSERT_TRUE(SalvaParametri(file("Dati/Lamiere.poL")));
    run({"4", "N"});
    EXPECT_EQ(ParoleArticolo.Singolare, "Lastra");
    run({"4", "S", "", "", "Lamiere.poL"});
    EXPECT_EQ(ParoleArticolo.Singolare, "Lamiera");
}

// The mode unchanged: the parameters in force (perhaps a plan's own) stay.
TEST_F(ParamAutoTest, SameModeKeepsTheParametersInForce)
{
    Parametri.CaratteriRiferimento = 40;
    run({"4", "N"});
    EXPECT_EQ(Parametri.CaratteriRiferimento, 40);
}

TEST_F(ParamAutoTest, LookedForInDataThenInTheProgramFolder)
{
    run({"4", "N", "DalProgramma"}, QStringLiteral("ParamAuto.dat"));
    EXPECT_EQ(Ultimo.ImportPannelli, "DalProgramma");
    run({"4", "N", "DaiDati"});
    EXPECT_EQ(Ultimo.ImportPannelli, "DaiDati");
    QFile::remove(file("Dati/ParamAuto.dat"));
    QFile::remove(file("ParamAuto.dat"));
    Ultimo.ImportPannelli = QStringLiteral("x");
    CaricaParamAuto();
    EXPECT_EQ(Ultimo.ImportPannelli, "x");
}

} // namespace
} // namespace bralvo

namespace bralvo {
namespace {

// ---- The range of the numbers of every settings file ----

// A record with every number line at one edge of the range of its kind:
// sign +1 or -1 at the bounds, 0 at the smallest step a real keeps.
template <class T>
T edgeRecord(const SettingsTable<T>& table, int sign)
{
    T r = nonDefault(table);
    for (const auto& row : table) {
        switch (row.kind) {
        case LineKind::Integer:
        case LineKind::Coded999: test::putLine(row, r, sign == 0 ? int64_t(1) : sign * kLimiteInteri); break;
        case LineKind::Length: test::putLine(row, r, sign == 0 ? int64_t(1) : sign * kLimiteMisure); break;
        case LineKind::Real: test::putLine(row, r, sign == 0 ? 0.000001 : sign * kLimiteReali); break;
        default: break;
        }
    }
    return r;
}

// Whatever a settings table writes reads back the same, also at the edges of
// the range of each kind of line, in every file that walks a table.
template <class T>
void expectEdgesRoundTrip(const QString& path, const SettingsTable<T>& table)
{
    for (const int sign : {1, -1, 0}) {
        SCOPED_TRACE(sign);
        const T want = edgeRecord(table, sign);
        writeRecord(path, table, want);
        SettingsLineReader in(path);
        T got{};
        ReadSettingsTable(table, got, in);
        EXPECT_FALSE(in.errorMark());
        for (const auto& row : table)
            if (row.kind != LineKind::Text)
                EXPECT_EQ(test::showLine(row, got), test::showLine(row, want)) << "line " << row.line;
    }
}

TEST_F(SettingsFilesTest, EveryNumberLineReadsBackAtTheEdgesOfItsRange)
{
    SCOPED_TRACE("program parameters");
    expectEdgesRoundTrip(file(QStringLiteral("bordi.poc")), TabellaParametri());
    SCOPED_TRACE("working folders");
    expectEdgesRoundTrip(file(QStringLiteral("bordi.DAT")), TabellaDirLavoro());
    SCOPED_TRACE("last-run state");
    expectEdgesRoundTrip(file(QStringLiteral("bordi.dat")), TabellaUltimo());
}

// A value beyond the range of its line (a typed real, a sum) is written as the
// nearest bound, never as the formatter's error text, so the file reads back.
TEST_F(SettingsFilesTest, AValueBeyondItsRangeIsWrittenAsTheNearestBound)
{
    const auto& tempo = TabellaParametri().at(15); // line 16, a real
    const auto& spessore = TabellaParametri().at(8); // line 9, a length
    ASSERT_EQ(tempo.kind, LineKind::Real);
    ASSERT_EQ(spessore.kind, LineKind::Length);
    const struct {
        double reale;
        int64_t misura;
        double realeLetto;
        int64_t misuraLetta;
    } casi[] = {
        {1e18, std::numeric_limits<int64_t>::max(), kLimiteReali, kLimiteMisure},
        {-1e300, std::numeric_limits<int64_t>::min(), -kLimiteReali, -kLimiteMisure},
        {std::numeric_limits<double>::infinity(), 0, kLimiteReali, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.reale);
        rParametriProgramma p;
        p.TempoMassimo = c.reale;
        p.Spessore = c.misura;
        SettingsLineWriter out;
        WriteSettingsTable(TabellaParametri(), p, out);
        EXPECT_FALSE(out.lines().join(u'|').contains(QStringLiteral("Errore")));
        ASSERT_TRUE(out.save(file(QStringLiteral("oltre.poc"))));
        SettingsLineReader in(file(QStringLiteral("oltre.poc")));
        rParametriProgramma letto;
        ReadSettingsTable(TabellaParametri(), letto, in);
        EXPECT_FALSE(in.errorMark());
        EXPECT_EQ(letto.TempoMassimo, c.realeLetto);
        EXPECT_EQ(letto.Spessore, c.misuraLetta);
    }
}

// A parameters file whose time limit and trial count (lines 16 and 18) hold
// numbers the program cannot compute with: each reads like an unreadable
// number, 0, with one error after the file.
TEST_F(SettingsFilesTest, ParametersBeyondTheRangeReadAsUnreadableNumbers)
{
    QStringList linee(146, QStringLiteral("0"));
    linee[8] = QStringLiteral("9000000000000000000"); // the kerf, a length
    linee[15] = QStringLiteral("1E+20");
    linee[17] = QStringLiteral("100000000000000000000");
    writeLines(QStringLiteral("Dati/Sys/Tg_Sys.dat"), linee);
    dialogs.expectError(QStringLiteral("Dati numerici errati"));
    CaricaParametri(FileParametriSistema(false));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(Parametri.Spessore, 0);
    EXPECT_EQ(Parametri.TempoMassimo, 0);
    EXPECT_EQ(Parametri.NumeroMassimoProve, 0);
    EXPECT_FALSE(Parametri.AggiornaListaMateriali) << "the other lines are read";
}

} // namespace
} // namespace bralvo
