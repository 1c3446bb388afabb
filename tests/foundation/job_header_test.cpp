// The job header: clearing with the operator preset, the legacy side file
// beside the order file, the title or file name used for quotation files, and
// the job caption line under its print flags.
#include "foundation/dates.h"
#include "foundation/job_header.h"
#include "foundation/messages.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace bralvo;

namespace {

// The header, the last order, the print flags and the language are globals, so each test starts
// from the same values: operator Mario, no order, an empty header and all four flags on. The
// fixture object exists before SetUp runs, so the temporary home is already in place.
class JobHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        LinguaCorrente = -1;
        ModoManutenzione = false;
        DizionarioDaRicaricare = true;
        NomeUtenteCorrente = "Mario";
        Ultimo.UltimaCommessa.clear();
        IntestazioneCommessa = {};
        Parametri.StampaTitoloCommessa = Parametri.StampaDataCommessa = true;
        Parametri.StampaNomeOperatore = Parametri.StampaAnnotazioni = true;
        // The caption prints dates in this format, so fixing it keeps the expected texts free of
        // the machine's locale.
        ImpostaFormatoDataBreve("dd/MM/yyyy");
        resetLastError();
    }
    void TearDown() override
    {
        NomeUtenteCorrente.clear();
        Ultimo.UltimaCommessa.clear();
        IntestazioneCommessa = {};
        ImpostaFormatoDataBreve(QString());
        // CaptionLineIsTranslated loads a language and a dictionary from its own home. Both
        // settings are put back so that the next test does not start with them.
        LinguaCorrente = -1;
        DizionarioDaRicaricare = true;
        resetLastError();
    }
    // A side file in the archive folder, from its lines.
    QString latoFile(const QString& nome, const QStringList& righe) const
    {
        // The closing line break lets an empty last entry count as a line. With "a|b" and "" after
        // the marker, the file holds two notes, and SideFile expects "a b||".
        home.writeBytes("Dati/Archivi/" + nome, encodeWindows1252(righe.join("\r\n") + "\r\n"));
        return home.path() + "Dati/Archivi/" + nome;
    }

    test::TempHome home;
    test::ScriptedDialogs dialoghi;
};

} // namespace

TEST_F(JobHeader, ClearingPresetsTheOperator)
{
    // Each field starts with a value that clearing must change, so a field left untouched shows up
    // below. The order is title, operator, date, notes.
    IntestazioneCommessa = {"Titolo", "Luigi", 45000, "nota|"};
    AzzeraDatiCommessa();
    EXPECT_EQ(IntestazioneCommessa.Titolo, "");
    EXPECT_EQ(IntestazioneCommessa.Operatore, "Mario");
    EXPECT_EQ(IntestazioneCommessa.Data, 0);
    EXPECT_EQ(IntestazioneCommessa.Annotazioni, "");
}

TEST_F(JobHeader, SideFile)
{
    // The first three lines have fixed places: title, operator and date. The date is a real with a
    // decimal comma, so "45123,5" reads as 45123.5.
    const QStringList testa{"Cucina", "Luigi", "45123,5"};
    QStringList lunga = testa;
    // With three heading lines and 1001 fillers, the marker is the 1002nd line after the heading.
    // The search has given up by then, so the notes stay empty.
    for (int i = 0; i < 1001; ++i)
        lunga << "riempitivo";
    lunga << "Vx3Ukj" << "troppo tardi";
    struct Case {
        const char* nome;
        QStringList righe;
        QString note;
    };
    // The marker must match in case, so "vx3ukj" is skipped like other text. Each note is closed
    // by a bar, which is why a bar inside a note turns into a blank. A second marker ends the
    // notes, and "dopo" is dropped.
    const Case cases[] = {
        {"marker never comes", testa + QStringList{"a", "b"}, ""},
        {"marker on line 4, two notes", testa + QStringList{"Vx3Ukj", "prima", "seconda"}, "prima|seconda|"},
        {"lines skipped up to the marker", testa + QStringList{"x", "vx3ukj", "Vx3Ukj", "nota"}, "nota|"},
        {"a further marker ends the notes", testa + QStringList{"Vx3Ukj", "nota", "Vx3Ukj", "dopo"}, "nota|"},
        {"\"|\" inside a note", testa + QStringList{"Vx3Ukj", "a|b", ""}, "a b||"},
        {"marker beyond 1001 lines", lunga, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // The same file is rewritten on each pass and the header is not reset in between, so a
        // load must also replace the notes of the case before. The last case expects empty notes
        // right after "a b||".
        LeggiFileDatiCommessa(latoFile("Ordine.dtc", c.righe));
        EXPECT_EQ(IntestazioneCommessa.Titolo, "Cucina");
        EXPECT_EQ(IntestazioneCommessa.Operatore, "Luigi");
        EXPECT_DOUBLE_EQ(IntestazioneCommessa.Data, 45123.5);
        EXPECT_EQ(IntestazioneCommessa.Annotazioni, c.note);
    }

    // Missing or unnamed file: cleared, operator preset, no message.
    for (const QString& nome : {QString(), QString("  "), home.path() + "Dati/Archivi/Manca.dtc"}) {
        // Leftover values show that a failed load clears the header instead of keeping the data of
        // the previous order.
        IntestazioneCommessa = {"x", "y", 1, "z|"};
        LeggiFileDatiCommessa(nome);
        EXPECT_EQ(IntestazioneCommessa.Titolo, "");
        EXPECT_EQ(IntestazioneCommessa.Operatore, "Mario");
        EXPECT_EQ(IntestazioneCommessa.Annotazioni, "");
    }
}

TEST_F(JobHeader, SideFileWithABadDate)
{
    // A date that does not read, and dates beyond the range of the reals of a
    // file, which read alike.
    int n = 0;
    for (const char* data : {"ieri", "1.00000000000000E+18", "-2E+15"}) {
        SCOPED_TRACE(data);
        // A file name of its own: the same error is not shown twice in a row.
        const QString file = latoFile(QString("Rotto%1.dtc").arg(++n), {"Cucina", "Luigi", data, "Vx3Ukj", "nota"});
        // The message carries the full path, which is why a new file name is enough to make each
        // error a different one.
        dialoghi.expectError("Dati numerici errati in: " + file);
        LeggiFileDatiCommessa(file);
        // A bad date costs only the date: it becomes 0, and reading goes on to the marker and the
        // notes.
        EXPECT_EQ(IntestazioneCommessa.Data, 0);
        EXPECT_EQ(IntestazioneCommessa.Annotazioni, "nota|") << "the rest of the file is read";
    }

    // An empty date line is no number error.
    LeggiFileDatiCommessa(latoFile("Vuota.dtc", {"Cucina", "Luigi", ""}));
    EXPECT_EQ(IntestazioneCommessa.Data, 0);
}

TEST_F(JobHeader, SideFileOfTheLastOrder)
{
    EXPECT_EQ(FileDatiCommessa(), "") << "no order file, no side file";
    Ultimo.UltimaCommessa = "Ordine1.ord";
    // A bare order name is looked for in the archive folder, and its extension is exchanged:
    // Ordine1.ord leads to Ordine1.dtc.
    EXPECT_EQ(FileDatiCommessa(), home.path() + "Dati/Archivi/Ordine1.dtc");
    Ultimo.UltimaCommessa = home.path() + "Altrove/Ordine2.ord";
    EXPECT_EQ(FileDatiCommessa(), home.path() + "Altrove/Ordine2.dtc") << "a name with a folder stays there";

    Ultimo.UltimaCommessa = "Ordine1.ord";
    latoFile("Ordine1.dtc", {"Bagno", "Anna", "45000"});
    // No name is passed here. The load has to reach the file through the last order, which is why
    // UltimaCommessa is set back to Ordine1.ord first.
    CaricaDatiCommessa();
    EXPECT_EQ(IntestazioneCommessa.Titolo, "Bagno");
    EXPECT_EQ(IntestazioneCommessa.Operatore, "Anna");
}

TEST_F(JobHeader, TitleOrFileName)
{
    struct Case {
        QString titolo, ordine, titoloOFile, nomeFile;
    };
    // The title wins when it is not blank. Otherwise the order name is used without folder and
    // extension. Only the file name form removes characters: "Porta 3/4: rovere è_x-y" loses the
    // slash, the colon and the accented letter, while digits, blanks, "_" and "-" stay.
    const Case cases[] = {
        {"Cucina 2", "Ordine.ord", "Cucina 2", "Cucina 2"},
        {"  ", "/dati/lavori/Ordine-7_b.ord", "Ordine-7_b", "Ordine-7_b"},
        {"", "", "", ""},
        {"Porta 3/4: rovere è_x-y", "", "Porta 3/4: rovere è_x-y", "Porta 34 rovere _x-y"},
    };
    for (const Case& c : cases) {
        IntestazioneCommessa.Titolo = c.titolo;
        Ultimo.UltimaCommessa = c.ordine;
        EXPECT_EQ(TitoloOFile(), c.titoloOFile) << c.titolo.toStdString();
        EXPECT_EQ(NomeFileCommessa(), c.nomeFile) << c.titolo.toStdString();
    }
}

TEST_F(JobHeader, CaptionLine)
{
    const double data = CodificaData(5, 3, 2024);
    struct Case {
        const char* nome;
        rIntestazioneCommessa h;
        bool titolo, dataOn, operatore, note;
        QString attesa;
    };
    // The opening " Commessa: " appears only when some part follows it. A part gets its own prefix
    // only after another part, so a date without a title has no "del". In the notes the last bar
    // is dropped and an inner one becomes a line break: "n1|n2|" prints as n1 and n2 on two lines.
    // A date that is not a number is left out just like 1000.
    const Case cases[] = {
        {"notes off", {"Cucina", "Luigi", data, "n1|n2|"}, true, true, true, false,
         " Commessa: Cucina del 05/03/2024 Op. Luigi"},
        {"all on", {"Cucina", "Luigi", data, "n1|n2|"}, true, true, true, true,
         " Commessa: Cucina del 05/03/2024 Op. Luigi * n1\r\nn2"},
        {"no title: the first part takes no prefix", {"", "Luigi", data, ""}, false, true, true, true,
         " Commessa: 05/03/2024 Op. Luigi"},
        {"date of 1000 or less", {"Cucina", "", 1000, ""}, true, true, true, true, " Commessa: Cucina"},
        {"blank operator", {"Cucina", "  ", 0, ""}, true, true, true, true, " Commessa: Cucina"},
        {"all flags off", {"Cucina", "Luigi", data, "n|"}, false, false, false, false, ""},
        {"all parts blank", {"", "", 0, ""}, true, true, true, true, ""},
        {"a date no calendar holds", {"Cucina", "", std::numeric_limits<double>::quiet_NaN(), ""}, true, true,
         true, true, " Commessa: Cucina"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        IntestazioneCommessa = c.h;
        Parametri.StampaTitoloCommessa = c.titolo;
        Parametri.StampaDataCommessa = c.dataOn;
        Parametri.StampaNomeOperatore = c.operatore;
        Parametri.StampaAnnotazioni = c.note;
        EXPECT_EQ(TitoloCommessa(), c.attesa);
    }
}

TEST_F(JobHeader, CaptionLineIsTranslated)
{
    // Both files must be there before the caption is built, and the language file before
    // LeggiLingua, which picks up the 2. Each dictionary row is the Italian word and its
    // translation, each closed by a bar.
    home.writeBytes("Dati/Sys/Lingua.dat", "2\r\n");
    home.writeBytes("Altri/Dizionario.dat", "Commessa|Job|\r\ndel|of|\r\nOp|Op|\r\n");
    LeggiLingua();
    IntestazioneCommessa = {"Cucina", "Luigi", CodificaData(5, 3, 2024), ""};
    EXPECT_EQ(TitoloCommessa(), " Job: Cucina of 05/03/2024 Op. Luigi");

    // The prefix goes through the dictionary and is set between blanks, so "AB" with "del" and "C"
    // gives "AB of C". A part whose flag is off, or which is blank, adds neither its text nor its
    // prefix.
    QString titolo = "A";
    AggiungiParteTitolo(titolo, true, QString(), "B");
    EXPECT_EQ(titolo, "AB") << "a missing prefix appends nothing";
    AggiungiParteTitolo(titolo, true, "del", "C");
    EXPECT_EQ(titolo, "AB of C");
    AggiungiParteTitolo(titolo, false, "del", "D");
    AggiungiParteTitolo(titolo, true, "del", " ");
    EXPECT_EQ(titolo, "AB of C");
}
