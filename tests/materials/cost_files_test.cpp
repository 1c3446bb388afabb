// Tests of the cost files: a configuration written by hand line by line, the
// round trips of configurations and quotations, shortened empty runs, cleaned
// texts, truncated files, refused row counts, the date under every separator
// and a write that fails.
#include "materials/cost_files.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <sys/resource.h>

namespace bralvo::test {
namespace {

// Runs each test on one quotation path inside a temporary home. There is no guard for the
// program's globals here, so SetUp sets the mode, the separator and the last error anew; that is
// why tests may change the separator or the mode without putting them back.
class CostFiles : public ::testing::Test {
protected:
    TempHome home;
    ScriptedDialogs dialogs;
    QString file;
    void SetUp() override
    {
        ImpostaModoBarre(false);
        SeparatoreMigliaia = 1;
        resetLastError();
        QDir().mkpath(home.path() + "Dati/Archivi");
        file = home.path() + "Dati/Archivi/prova.PvR";
    }

    // A form with a distinct value in every option.
    static rModuloPreventivo Opzioni()
    {
        rModuloPreventivo m;
        m.Bordatura = true;
        m.Materiale = false;
        m.Minimo = true;
        m.TaglioFisso = true;
        m.SfridoPari = true;
        m.SfridoNessuno = false;
        m.Iva = true;
        m.IvaCompresa = true;
        m.StampaParametri = false;
        m.BordaturaValore = "1,00";
        m.PercentualeSfrido = "10";
        m.MinimoValore = "8";
        m.Ricarico1 = "20";
        m.Ricarico2 = "10";
        m.TaglioMetroValore = "2";
        m.TaglioFissoValore = "0,5";
        m.IvaValore = "22";
        m.Copie = 3;
        // Even indexes are ticked, odd ones not, and each text carries its own number, so a
        // swapped row shows. Index 23 gives "Costo 24", "u24", quantity 24, price "23,5",
        // unticked.
        for (int i = 0; i < NumeroCostiAggiuntivi; ++i)
            m.Costi[i] = {i % 2 == 0, QString("Costo %1").arg(i + 1), QString("u%1").arg(i + 1),
                          QString::number(i + 1), QString("%1,5").arg(i), ""};
        return m;
    }
};

TEST_F(CostFiles, AHandWrittenConfigurationReadsFieldByField)
{
    QStringList r;
    for (int i = 1; i <= 144; ++i)
        r << QString("v%1").arg(i);
    // Flags: lines 2, 17 and 143 off, the other flag lines on.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 20, 24, 28, 32, 143})
        r[n - 1] = "1";
    for (int n = 121; n <= 141; ++n)
        r[n - 1] = "1";
    for (int n : {2, 17, 143, 24, 130})
        r[n - 1] = "0";
    r[143] = "7";
    // 144 lines of values, 150 empty ones and the marker make the 295 lines of a configuration.
    for (int i = 0; i < 150; ++i)
        r << "";
    r << MarcaFileCosti;
    ASSERT_TRUE(writeTextFile(file, r));

    rModuloPreventivo m;
    // The name is no part of a configuration, so reading with false must leave it alone.
    m.Nome = "resta";
    ASSERT_TRUE(CaricaParametriPreventivo(m, file, false));
    EXPECT_TRUE(m.Bordatura);
    EXPECT_FALSE(m.Materiale);
    EXPECT_TRUE(m.Minimo && m.Ricarico && m.TaglioMetro && m.TaglioFisso && m.AreaTaglio && m.Taglio);
    EXPECT_TRUE(m.StampaParametri && m.InteroPannello && m.SfridoNessuno && m.SfridoPari && m.Iva);
    EXPECT_FALSE(m.SfridoTutto);
    EXPECT_FALSE(m.IvaCompresa);
    EXPECT_EQ(m.BordaturaValore, "v10");
    EXPECT_EQ(m.PercentualeSfrido, "v11");
    EXPECT_EQ(m.MinimoValore, "v12");
    EXPECT_EQ(m.Ricarico1, "v13");
    EXPECT_EQ(m.TaglioMetroValore, "v14");
    EXPECT_EQ(m.TaglioFissoValore, "v15");
    EXPECT_EQ(m.IvaValore, "v33");
    EXPECT_EQ(m.Ricarico2, "v142");
    EXPECT_EQ(m.Copie, 7);
    EXPECT_TRUE(m.Costi[0].Attivo);
    EXPECT_EQ(m.Costi[0].Descrizione, "v21");
    EXPECT_EQ(m.Costi[0].Quantita, "v22");
    EXPECT_EQ(m.Costi[0].Prezzo, "v23");
    EXPECT_EQ(m.Costi[0].Unita, "v34");
    EXPECT_FALSE(m.Costi[1].Attivo);
    EXPECT_EQ(m.Costi[1].Descrizione, "v25");
    EXPECT_EQ(m.Costi[2].Unita, "v36");
    EXPECT_EQ(m.Costi[2].Prezzo, "v31");
    EXPECT_EQ(m.Costi[3].Descrizione, "v37");
    EXPECT_EQ(m.Costi[3].Unita, "v38");
    EXPECT_EQ(m.Costi[3].Quantita, "v39");
    EXPECT_EQ(m.Costi[3].Prezzo, "v40");
    EXPECT_TRUE(m.Costi[3].Attivo);
    EXPECT_EQ(m.Costi[23].Descrizione, "v117");
    EXPECT_EQ(m.Costi[23].Prezzo, "v120");
    EXPECT_TRUE(m.Costi[23].Attivo);
    EXPECT_FALSE(m.Costi[12].Attivo); // line 130
    EXPECT_EQ(m.Nome, "resta");
}

TEST_F(CostFiles, AConfigurationRoundTripKeepsClientDataAndTotals)
{
    const rModuloPreventivo scritto = Opzioni();
    ASSERT_TRUE(FileParametriPreventivo(scritto, file, false));
    const QStringList righe = readTextLines(file);
    ASSERT_EQ(righe.size(), 295);
    EXPECT_EQ(righe.last(), MarcaFileCosti);

    rModuloPreventivo m;
    m.Nome = "Rossi";
    m.Netto = "12,00";
    ASSERT_TRUE(CaricaParametriPreventivo(m, file, false));
    EXPECT_EQ(m.Nome, "Rossi");
    EXPECT_EQ(m.Netto, "12,00");
    ASSERT_TRUE(FileParametriPreventivo(m, file, false));
    // Writing the form just read must give the same lines, so a field that is written but not read
    // back shows up here. As this form has a client name and a net that the first one lacked, it
    // also proves that neither reaches a configuration file.
    EXPECT_EQ(readTextLines(file), righe);
    EXPECT_EQ(m.Copie, 3);
    EXPECT_EQ(m.Costi[23].Descrizione, "Costo 24");
    EXPECT_EQ(m.Costi[23].Unita, "u24");
    EXPECT_FALSE(m.Costi[23].Attivo);
    EXPECT_TRUE(m.Costi[22].Attivo);
}

// Builds a quotation with the given number of filled rows, starting at row 1, and 30 blank ones'
// room beyond them. Cells are addressed column first, but their text is row.column: cell(27, 40)
// holds "40.27".
rModuloPreventivo Preventivo(int righe)
{
    rModuloPreventivo m;
    m.GrigliaPezzi.setRowCount(righe + 30);
    for (int i = 1; i <= righe; ++i)
        for (int c = 0; c < m.GrigliaPezzi.colCount(); ++c)
            m.GrigliaPezzi.setCell(c, i, QString("%1.%2").arg(i).arg(c));
    m.GrigliaMateriali.setCell(2, 1, "MDF");
    m.GrigliaMateriali.setCell(4, 1, "10,00");
    m.Nome = "Bianchi";
    m.Note3 = "nota";
    m.Netto = "85,6589";
    m.Data = 45678;
    m.Superficie = "2,5";
    return m;
}

TEST_F(CostFiles, ASavedQuotationOfFortyRowsReadsIntoAGridOf140)
{
    const rModuloPreventivo scritto = Preventivo(40);
    ASSERT_TRUE(FileParametriPreventivo(scritto, file, true));
    rModuloPreventivo m;
    ASSERT_TRUE(CaricaParametriPreventivo(m, file, true));
    // The 40 filled rows were saved from a grid of 70, so the size after reading is not that of
    // the grid written; row 41 must come back blank.
    EXPECT_EQ(m.GrigliaPezzi.rowCount(), 140);
    EXPECT_EQ(m.GrigliaPezzi.cell(27, 40), "40.27");
    EXPECT_EQ(m.GrigliaPezzi.cell(0, 41), "");
    EXPECT_EQ(m.GrigliaMateriali.rowCount(), 101);
    EXPECT_EQ(m.GrigliaMateriali.cell(4, 1), "10,00");
    EXPECT_EQ(m.Nome, "Bianchi");
    EXPECT_EQ(m.Note3, "nota");
    EXPECT_EQ(m.Netto, "85,6589");
    EXPECT_EQ(m.Data, 45678);
    EXPECT_EQ(m.Superficie, "2,5");
}

TEST_F(CostFiles, ShortenedEmptyRunsStillRead)
{
    rModuloPreventivo scritto = Preventivo(3);
    // Fills the whole material row, so none of its cells is an empty line that the cutting below
    // could shorten.
    for (int c = 0; c < scritto.GrigliaMateriali.colCount(); ++c)
        scritto.GrigliaMateriali.setCell(c, 1, QString("m%1").arg(c));
    ASSERT_TRUE(FileParametriPreventivo(scritto, file, true));
    // Every run of empty lines before a marker cut down to one line.
    QStringList corte;
    int vuote = 0;
    for (const QString& r : readTextLines(file)) {
        if (r.isEmpty()) {
            ++vuote;
            continue;
        }
        // Only a run that ends at a marker is cut: 150 empty lines there leave one, while three
        // before any other line stay three, because those hold the place of empty fields. Empty
        // lines at the very end of the file are dropped, as no line follows to write them out.
        const int tenute = r == MarcaFileCosti ? std::min(vuote, 1) : vuote;
        for (int i = 0; i < tenute; ++i)
            corte << QString();
        vuote = 0;
        corte << r;
    }
    // Makes sure the file really got short; without that the reads below would prove little.
    ASSERT_LT(corte.size(), 400);
    ASSERT_TRUE(writeTextFile(file, corte));
    rModuloPreventivo m;
    ASSERT_TRUE(CaricaParametriPreventivo(m, file, true));
    EXPECT_EQ(m.GrigliaPezzi.cell(5, 3), "3.5");
    EXPECT_EQ(m.GrigliaMateriali.cell(8, 1), "m8");
    EXPECT_EQ(m.Nome, "Bianchi");
    EXPECT_EQ(m.Superficie, "2,5");
    EXPECT_EQ(m.Data, 45678);
}

TEST_F(CostFiles, ControlCharactersAreNotWritten)
{
    rModuloPreventivo m;
    // Each field is found by its line, so a line break inside a text would push every later field
    // one line down. The tab and the trailing space go as well.
    m.Costi[0].Descrizione = "Tras\tporto\r\nveloce ";
    m.Nome = "Ro\nssi";
    ASSERT_TRUE(FileParametriPreventivo(m, file, true));
    rModuloPreventivo letto;
    ASSERT_TRUE(CaricaParametriPreventivo(letto, file, true));
    EXPECT_EQ(letto.Costi[0].Descrizione, "Trasportoveloce");
    EXPECT_EQ(letto.Nome, "Rossi");
}

TEST_F(CostFiles, ATruncatedFileReadsItsMissingFlagsAsTheirDefaults)
{
    ASSERT_TRUE(writeTextFile(file, {"1", "", "0"}));
    rModuloPreventivo m;
    // These are set against the values expected below, to show that a missing or empty line sets
    // the default and does not leave the form's old value in place.
    m.Materiale = false;
    m.Iva = true;
    m.Costi[5].Attivo = true;
    // The file ends after three lines and has no marker, yet it is accepted; the number of copies
    // falls back to 1.
    ASSERT_TRUE(CaricaParametriPreventivo(m, file, false));
    EXPECT_TRUE(m.Bordatura);
    EXPECT_TRUE(m.Materiale);   // empty line: default on
    EXPECT_FALSE(m.Minimo);
    EXPECT_FALSE(m.Ricarico);   // missing: default off
    EXPECT_FALSE(m.Iva);
    EXPECT_FALSE(m.IvaCompresa);
    EXPECT_TRUE(m.StampaParametri);
    EXPECT_TRUE(m.SfridoNessuno);
    EXPECT_FALSE(m.Costi[5].Attivo);
    EXPECT_EQ(m.Copie, 1);
}

TEST_F(CostFiles, AnImpossibleRowCountRejectsTheFileAndChangesNothing)
{
    ASSERT_TRUE(FileParametriPreventivo(Preventivo(2), file, true));
    const QStringList buone = readTextLines(file);
    // The last count is far beyond the file, and times the row's lines
    // beyond the 64-bit range.
    for (const char* conteggio : {"-1", "5000", "999999999999999999"}) {
        SCOPED_TRACE(conteggio);
        QStringList righe = buone;
        // Index 295 is the line right after the configuration part and its marker, where the
        // number of piece rows stands.
        righe[295] = conteggio;
        ASSERT_TRUE(writeTextFile(file, righe));
        rModuloPreventivo m = Preventivo(1);
        m.Materiale = false;
        resetLastError();
        dialogs.expectError("Dati numerici errati");
        EXPECT_FALSE(CaricaParametriPreventivo(m, file, true));
        // The options stand in the file before the row count, so the count has to be checked
        // before any option is stored; otherwise a refused file would leave the form half changed.
        EXPECT_FALSE(m.Materiale);
        EXPECT_EQ(m.GrigliaPezzi.rowCount(), 31);
        EXPECT_EQ(m.Nome, "Bianchi");
    }
}

TEST_F(CostFiles, TheDateWrittenUnderAnySeparatorReadsUnderTheOthers)
{
    for (int scritto = 0; scritto <= 2; ++scritto)
        for (int letto = 0; letto <= 2; ++letto) {
            SCOPED_TRACE(QString("%1 %2").arg(scritto).arg(letto).toStdString());
            // The separator is switched between writing and reading, over all nine pairs. The day
            // count must be free of grouping marks, since a dot written under one setting could
            // read differently under another.
            SeparatoreMigliaia = scritto;
            ASSERT_TRUE(FileParametriPreventivo(Preventivo(1), file, true));
            SeparatoreMigliaia = letto;
            rModuloPreventivo m;
            ASSERT_TRUE(CaricaParametriPreventivo(m, file, true));
            EXPECT_EQ(m.Data, 45678);
        }
}

// A day count or a number of copies beyond the range of the program's whole
// numbers reads as one that does not parse: 0, with the error box.
TEST_F(CostFiles, NumbersBeyondTheirRangeReadAsUnreadable)
{
    ASSERT_TRUE(FileParametriPreventivo(Preventivo(1), file, true));
    const QStringList buone = readTextLines(file);
    const qsizetype data = buone.indexOf(QStringLiteral("45678"));
    // indexOf gives -1 when nothing matches, so this check also stops the test if the date is no
    // longer written as plain digits. Past index 295 it cannot be a line of the configuration
    // part.
    ASSERT_GT(data, 295);
    struct Caso {
        qsizetype riga;
        const char* testo;
    };
    // Index 143 is the number of copies, where 1000001 is already too large. The two long day
    // counts lie beyond either end of the 64-bit range.
    for (const Caso& c : {Caso{data, "99999999999999999999"}, Caso{data, "-10000000000000000000"},
                          Caso{143, "1000001"}, Caso{143, "99999999999999999999"}}) {
        SCOPED_TRACE(std::string(c.testo) + " at line " + std::to_string(c.riga + 1));
        QStringList righe = buone;
        righe[c.riga] = QString::fromLatin1(c.testo);
        ASSERT_TRUE(writeTextFile(file, righe));
        rModuloPreventivo m;
        resetLastError();
        // Only the copies cases queue an error box; for the date cases none is queued.
        if (c.riga == 143)
            dialogs.expectError("Dati numerici errati");
        // Unlike an impossible row count, an unreadable number does not reject the file: that
        // field becomes 0 and the others are read as usual.
        ASSERT_TRUE(CaricaParametriPreventivo(m, file, true));
        EXPECT_EQ(m.Data, c.riga == data ? 0 : 45678);
        EXPECT_EQ(m.Copie, c.riga == 143 ? 0 : Preventivo(1).Copie);
    }
}

TEST_F(CostFiles, AFileThatCannotBeCreatedIsReported)
{
    QDir().mkpath(file); // a folder cannot be replaced by a file
    dialogs.expectError("Salvataggio:");
    EXPECT_FALSE(FileParametriPreventivo(Opzioni(), file, true));
    // The message must name the file, so the user knows which save failed.
    EXPECT_TRUE(dialogs.shownTexts().last().contains("prova.PvR"));
}

TEST_F(CostFiles, AFailedWriteIsReportedAndLeavesTheOlderFileWhole)
{
    ASSERT_TRUE(FileParametriPreventivo(Opzioni(), file, false));
    const QStringList prima = readTextLines(file);
    // A file size limit stops every user's writes, root's too: the new file
    // cannot be written whole.
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can report.
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit piccolo = limite;
    // Only the soft limit is lowered, so it can be raised again without special rights. 64 bytes
    // are far too few, as the line breaks of 295 lines alone take more.
    piccolo.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    dialogs.expectError("Salvataggio:");
    // The result is kept and checked later, so that the limit is lifted before the test reads
    // files or prints again. The form differs from the one saved first, so an overwritten file
    // would show.
    const bool scritto = FileParametriPreventivo(rModuloPreventivo{}, file, false);
    // The limit goes back before the signal handler; the other way round, a write in between could
    // end the process.
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, segnale);
    EXPECT_FALSE(scritto);
    EXPECT_TRUE(dialogs.shownTexts().last().contains("prova.PvR"));
    EXPECT_EQ(readTextLines(file), prima);
}

TEST_F(CostFiles, NamesAndABlankName)
{
    EXPECT_TRUE(NomeFileParametriMateriale("MDF").endsWith("MDF.~04"));
    EXPECT_TRUE(NomeFileConfigurazioneCosti("base").endsWith("base.~03"));
    EXPECT_EQ(EstensionePreventivo(), "PvR");
    // The extension follows the mode, so bar mode has its own kind of quotation file; SetUp
    // switches the mode off again for the next test.
    ImpostaModoBarre(true);
    EXPECT_EQ(EstensionePreventivo(), "PvL");
    rModuloPreventivo m;
    // A blank name, whether a space or empty, and a file that does not exist give false, with no
    // error box queued for them.
    EXPECT_FALSE(FileParametriPreventivo(m, " ", true));
    EXPECT_FALSE(CaricaParametriPreventivo(m, "", true));
    EXPECT_FALSE(CaricaParametriPreventivo(m, file + ".manca", true));
}

} // namespace
} // namespace bralvo::test
