// Tests of the quotation form and the cost-parameters record: loading each
// part with and without the reset, the multi-value texts of older runs, the
// quotation date, the round trip through a solutions file, saving the extra
// costs as defaults without the plan taking the file's other values, and the
// visibility rules of the first tab.
#include "materials/cost_parameters.h"

#include "cutting/solutions_file.h"

#include "foundation/dates.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace bralvo::test {
namespace {

// The tests move the cost options between three places and compare what arrives: the form
// (rModuloPreventivo), the global parameters with the client text, and files on disk.
// CaricaParametriDefault fills a form from the globals, ParametriCosti writes a form back to them,
// and the Testo functions turn a whole group of fields into one string that can be compared at
// once. All of this runs on shared global state, so SetUp brings it to a known point: rectangular
// mode, default parameters, an empty last-run record and a clock stopped at 4 March 2026.
class CostParameters : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpostaModoBarre(false);
        ParametriPredefiniti();
        Ultimo = rUltimo{};
        SeparatoreMigliaia = 1;
        // A form loaded without a usable date takes today's, so the clock has to stand still for
        // the date checks; the tests that expect Oggi() would otherwise depend on the day they
        // run.
        ImpostaOrologio([] { return QDateTime(QDate(2026, 3, 4), QTime(10, 0)); });
    }
    void TearDown() override
    {
        // The stopped clock would reach the next tests, so it is released here. GoogleTest calls
        // TearDown before it destroys the fixture's members, so the guard below restores its share
        // after these lines.
        ImpostaOrologio({});
        ImpostaModoBarre(false);
    }

    // Dates are stored as days counted from 30 December 1899, which is day 0. The stopped clock
    // gives 46085, and the 46000 in the client text is 9 December 2025. QDate alone computes the
    // value, independently of the program's own date functions.
    static int64_t Oggi() { return QDate(1899, 12, 30).daysTo(QDate(2026, 3, 4)); }

    // A record with every cost option set to something other than its default.
    static void RecordPieno()
    {
        // A fresh form has Materiale on, so here false is the value that proves the record was
        // read.
        Parametri.CostoMateriale = false;
        Parametri.MinimoFatturabile = true;
        Parametri.Ricarico = true;
        Parametri.AliquotaIva = true;
        Parametri.CostoTaglio = true;
        Parametri.CostoTaglioMetro = true;
        Parametri.CostoTaglioFisso = true;
        Parametri.CostoBordatura = true;
        Parametri.SfridoPercento = true;
        Parametri.PercentualeSfrido = "10";
        Parametri.MinimoFatturabileImporto = "8,00";
        Parametri.RicaricoValore = "20";
        Parametri.RicaricoPercento = "10";
        Parametri.TaglioPerMetro = "2,00";
        Parametri.TaglioParteFissa = "0,50";
        Parametri.CostoBordaturaMetro = "1,00";
        Parametri.AliquotaIvaValore = "22";
        Parametri.PreventiviIvaCompresa = true;
        // The first ten rows take four fields each (flag, description, quantity, price), and their
        // units follow only after all ten. Two rows are written here, 8 fields, and the 32 empty
        // ones complete the 40, so "viaggio" and "pz" fall on rows 0 and 1. Change the padding and
        // the units land in the wrong place.
        Parametri.CostiAggiuntivi1 = "S|Trasporto|1|30,00|N|Imballo|2|5|" + QString("|").repeated(32) + "viaggio|pz|";
        // From row 10 on the unit stands inside its row, which makes five fields: 5 written and 65
        // empty are 70, or fourteen rows, 10 to 23.
        Parametri.CostiAggiuntivi2 = "S|Montaggio|3|12|h|" + QString("|").repeated(65);
        // The fields go by position. The date is the fifteenth, index 14 when counted from zero;
        // the client, reference and notes come before it, as do the amounts.
        DatiClientePreventivo = "Rossi|Via Roma 1|Milano|Rif 7|n1|n2|n3|3|73,90|16,26|90,17|5|4,51|85,66|46000|1|2|3|";
        Ultimo.CopieModuloPreventivo = 3;
        Ultimo.StampaParametriPreventivo = false;
        Ultimo.ModuloPreventivoPannelli = "Offerta";
    }
    // Built with the fixture, before SetUp runs, so it holds the state from before the changes
    // made there.
    ProgramStateGuard guard; // the parameters, the mode and the quotation data go back as they were
};

// Part 0 loads everything, 1 the options, 2 the extra costs and 3 the client. Each check names the
// loaded value for the parts that own it and the fresh form's value for the others, so a part that
// loads too much fails just as one that loads too little.
TEST_F(CostParameters, EachPartLoadsItsOwnValues)
{
    RecordPieno();
    struct Caso {
        int parte;
        bool opzioni, costi, cliente, totali;
    };
    // Totals and date have no part of their own: they arrive with part 0 alone, and part 3 brings
    // the client without them.
    for (const Caso c : {Caso{0, true, true, true, true}, Caso{1, true, false, false, false},
                         Caso{2, false, true, false, false}, Caso{3, false, false, true, false}}) {
        SCOPED_TRACE(c.parte);
        rModuloPreventivo m;
        CaricaParametriDefault(m, false, c.parte);
        EXPECT_EQ(m.Modulo, "Offerta"); // whatever the part
        // Reads inverted because the record holds false and a fresh form true: parts 2 and 3 must
        // leave the box ticked.
        EXPECT_EQ(m.Materiale, !c.opzioni);
        EXPECT_EQ(m.Ricarico1, c.opzioni ? "20" : "");
        EXPECT_EQ(m.SfridoPari, c.opzioni);
        EXPECT_EQ(m.Copie, c.opzioni ? 3 : 1);
        EXPECT_EQ(m.IvaCompresa, c.opzioni);
        EXPECT_EQ(m.Costi[0].Descrizione, c.costi ? "Trasporto" : "");
        EXPECT_EQ(m.Costi[0].Attivo, c.costi);
        // Row 1 carries the flag "N", so it stays off in every part, yet its unit is still loaded
        // below: an inactive row keeps its texts.
        EXPECT_EQ(m.Costi[1].Attivo, false);
        EXPECT_EQ(m.Costi[1].Unita, c.costi ? "pz" : "");
        // The first text ends after the second unit. Units that are not there, such as that of row
        // 9, read as empty.
        EXPECT_EQ(m.Costi[9].Unita, "");
        EXPECT_EQ(m.Costi[10].Unita, c.costi ? "h" : "");
        EXPECT_EQ(m.Costi[10].Attivo, c.costi);
        EXPECT_EQ(m.Nome, c.cliente ? "Rossi" : "");
        EXPECT_EQ(m.Note3, c.cliente ? "n3" : "");
        EXPECT_EQ(m.Netto, c.totali ? "85,66" : "");
        EXPECT_EQ(m.Data, c.totali ? 46000 : 0);
        EXPECT_EQ(m.Superficie, c.totali ? "3" : "");
    }
}

// With the reset the loader ignores most of the full record, but the part still limits what it
// touches. The form starts with values of its own so that a cleared field can be told from one
// left alone.
TEST_F(CostParameters, TheResetClearsEverythingButTheMaterialCostAndThePrintFlags)
{
    RecordPieno();
    for (int parte = 0; parte <= 3; ++parte) {
        SCOPED_TRACE(parte);
        rModuloPreventivo m;
        m.Materiale = false;
        m.Copie = 5;
        m.Nome = "prima";
        CaricaParametriDefault(m, true, parte);
        // The record says "Offerta"; the reset puts the standard form name back whatever the part.
        EXPECT_EQ(m.Modulo, "Mod_001");
        if (parte == 0 || parte == 1) {
            // Cleared does not mean off here: the material cost goes back to on, although both the
            // form and the record had it off.
            EXPECT_TRUE(m.Materiale);
            EXPECT_FALSE(m.Ricarico);
            EXPECT_FALSE(m.SfridoPari);
            EXPECT_TRUE(m.SfridoNessuno);
            EXPECT_EQ(m.Ricarico1, "");
            // Neither the form's 5 nor the 3 of the last run survives.
            EXPECT_EQ(m.Copie, 1);
            EXPECT_TRUE(m.IvaCompresa);     // the record's, even with the reset
            // Comes from the last-run record, which RecordPieno set to false; the reset does not
            // touch it.
            EXPECT_FALSE(m.StampaParametri);
        }
        if (parte == 0 || parte == 2) {
            EXPECT_FALSE(m.Costi[0].Attivo);
            EXPECT_EQ(m.Costi[0].Descrizione, "");
        }
        // The client is cleared by parts 0 and 3; after parts 1 and 2 the name typed before must
        // still be there.
        EXPECT_EQ(m.Nome, (parte == 0 || parte == 3) ? "" : "prima");
        if (parte == 0) {
            EXPECT_EQ(m.Data, Oggi());
        }
    }
}

// The first text stops after one row of four fields and the second is empty. Loading has to
// overwrite the whole table all the same, or rows of the previous quotation would remain in the
// new one.
TEST_F(CostParameters, NoWasteFlagShowsNessunoAndAnOldShortTextLeavesEmptyRows)
{
    Parametri.CostiAggiuntivi1 = "S|Trasporto|1|30|";
    Parametri.CostiAggiuntivi2.clear();
    rModuloPreventivo m;
    m.SfridoNessuno = false;
    // Rubbish in all rows, so that a row the loader skips shows up below. In the struct the unit
    // comes third, before quantity and price, unlike in the stored texts.
    for (rCostoAggiuntivo& c : m.Costi)
        c = {true, "x", "u", "1", "2", "3"};
    CaricaParametriDefault(m, false, 0);
    EXPECT_TRUE(m.SfridoNessuno);
    EXPECT_TRUE(m.Costi[0].Attivo);
    EXPECT_EQ(m.Costi[0].Unita, "");
    // The amounts and their total are computed again from what was loaded.
    EXPECT_EQ(m.Costi[0].Prezzo, "30,00");
    // The stored price "30" is written again as "30,00", and 1 x 30,00 gives the amount. Row 0 is
    // the only active one, so the total is the same; the "3" put in as an old amount must not
    // count.
    EXPECT_EQ(m.Costi[0].Importo, "30,00");
    EXPECT_EQ(m.TotaleCosti, "30,00");
    for (int i = 1; i < NumeroCostiAggiuntivi; ++i) {
        EXPECT_FALSE(m.Costi[i].Attivo) << i;
        EXPECT_EQ(m.Costi[i].Descrizione, "") << i;
        EXPECT_EQ(m.Costi[i].Importo, "") << i;
    }
    EXPECT_EQ(m.Data, Oggi()); // no quotation yet: a date of 0
}

// Nine combinations of the separator in force when the date is written and when it is read. Day
// 45678 is 21 January 2025 and has to come back whole, whichever sign groups its thousands.
TEST_F(CostParameters, TheDateReadsBackUnderEverySeparator)
{
    // Files of older runs wrote the date with the user's grouping.
    for (int scritto = 0; scritto <= 2; ++scritto)
        for (int letto = 0; letto <= 2; ++letto) {
            SCOPED_TRACE(QString("%1 %2").arg(scritto).arg(letto).toStdString());
            SeparatoreMigliaia = scritto;
            rModuloPreventivo m;
            m.Data = 45678;
            // Both texts must be made before the separator changes: one is the client text as it
            // is written now, the other the bare number with grouping.
            const QString testo = TestoDatiPreventivo(m);
            const QString vecchio = FormattaNumero(0, false, 45678);
            SeparatoreMigliaia = letto;
            EXPECT_EQ(LeggiDataPreventivo(CampoN(testo, 14)), 45678);
            EXPECT_EQ(LeggiDataPreventivo(vecchio), 45678);
        }
}

// A typed or stored day count of 1e19 and more is no date; it used to be
// converted to a 64-bit integer it does not fit.
TEST_F(CostParameters, ADateBeyondTheRangeOfWholeNumbersReadsAsNone)
{
    // The limit lies far below that of a 64-bit integer: sixteen digits are already refused, and
    // so is a large negative number. 0 is the answer for no date.
    for (const char* testo : {"99999999999999999999", "-99999999999999999999", "1000000000000000",
                              "184467440737095516160000"})
        EXPECT_EQ(LeggiDataPreventivo(QString::fromLatin1(testo)), 0) << testo;
    // The largest value still accepted, one less than the 1000000000000000 refused above.
    EXPECT_EQ(LeggiDataPreventivo(QStringLiteral("999999999999999")), 999999999999999);

    // The client data of the parameters carries the date to the next opening:
    // a date that is none there gives today's.
    rModuloPreventivo m;
    m.Data = 12345;
    // The form is otherwise empty, so 12345 occurs only as the date and the replacement hits that
    // field alone. Had it found nothing, the form would load 12345 and the last check would fail.
    DatiClientePreventivo = TestoDatiPreventivo(m).replace(Int64Testo(12345), QStringLiteral("99999999999999999999"));
    CaricaParametriDefault(m, false, 0);
    EXPECT_EQ(m.Data, Oggi());
}

// The way of a quotation in full: form to globals, globals to solutions file, defaults over the
// globals, file back to globals and from there into a second form.
TEST_F(CostParameters, AFormTakenBackTravelsWithThePlanAndTheDefaultsClearIt)
{
    TempHome home;
    QDir().mkpath(home.path() + "Dati/Archivi");
    RecordPieno();
    rModuloPreventivo m;
    CaricaParametriDefault(m, false, 0);
    m.Materiale = true; // the waste choice is shown and so stored
    m.Nome = "Bianchi";
    m.Netto = "12,34";
    m.Data = 46001;
    // Row 23 is the last one of the second text, so a row lost at its end would be noticed.
    m.Costi[23] = {true, "Ultimo", "kg", "2", "1,50", ""};
    m.Ricarico2 = "15";
    // The file is written from the globals and not from the form, so this has to come before the
    // saving.
    ParametriCosti(m);
    StatoPreventivo = 2;

    const QString file = home.path() + "Dati/Archivi/prova.sol";
    ASSERT_TRUE(SalvataggioSoluzioni(file));
    // Wipes the globals between writing and reading. Without it the second form could be filled
    // from what was still in memory, and the test would pass even if the file held nothing.
    ParametriPredefiniti();
    EXPECT_TRUE(DatiClientePreventivo.isEmpty());
    EXPECT_EQ(StatoPreventivo, 1);
    ASSERT_TRUE(LetturaSoluzioni(file));

    rModuloPreventivo letto;
    CaricaParametriDefault(letto, false, 0);
    m.Copie = letto.Copie; // not stored by ParametriCosti
    // Comparing the texts covers all the fields they hold in one go, the changed name, net amount,
    // date and last cost row included.
    EXPECT_EQ(TestoCostiAggiuntivi1(letto), TestoCostiAggiuntivi1(m));
    EXPECT_EQ(TestoCostiAggiuntivi2(letto), TestoCostiAggiuntivi2(m));
    EXPECT_EQ(TestoDatiPreventivo(letto), TestoDatiPreventivo(m));
    EXPECT_EQ(letto.Ricarico2, "15");
    EXPECT_EQ(letto.SfridoPari, m.SfridoPari);
    EXPECT_EQ(letto.IvaValore, m.IvaValore);
    EXPECT_EQ(StatoPreventivo, 2);
}

// The form name has a field for each mode, so saving in linear mode must leave the one for panels
// empty, as SetUp made it. Copies and the print flag have a single field, and the VAT choice goes
// to the parameters instead of the last-run record.
TEST_F(CostParameters, PrintSettingsGoToTheLastRunStateOfTheMode)
{
    rModuloPreventivo m;
    m.Modulo = "Lineare";
    m.Copie = 4;
    m.StampaParametri = false;
    m.IvaCompresa = true;
    ImpostaModoBarre(true);
    SalvaParametriStampa(m);
    EXPECT_EQ(Ultimo.ModuloPreventivoBarre, "Lineare");
    EXPECT_EQ(Ultimo.ModuloPreventivoPannelli, "");
    EXPECT_EQ(Ultimo.CopieModuloPreventivo, 4);
    EXPECT_FALSE(Ultimo.StampaParametriPreventivo);
    EXPECT_TRUE(Parametri.PreventiviIvaCompresa);
}

// Adds a defaults file in a temporary program folder and scripted answers to the message boxes.
// The base SetUp has to be called by hand, since overriding it replaces it; the Dati folder must
// exist before a test can write the file.
class SaveExtraCosts : public CostParameters {
protected:
    TempHome home;
    ScriptedDialogs dialogs;
    QString file;
    void SetUp() override
    {
        CostParameters::SetUp();
        QDir().mkpath(home.path() + "Dati");
        file = home.path() + "Dati/Tg_Sys.dat";
    }
};

// Memory and file hold different values on purpose: kerf 4 against 9, left margin 0 against 15.
// Saving the extra costs may change only the two cost texts on each side. Writing the whole record
// from memory would put 4 in the file, and loading the file into memory would put 9 in the plan.
TEST_F(SaveExtraCosts, OnlyTheExtraCostsChangeInMemoryAndInTheFile)
{
    // The defaults file: another kerf and margins, an old extra cost.
    rParametriProgramma suFile;
    bool errore = false;
    LeggiParametriInRecord(file, suFile, errore);
    suFile.Spessore = 9;
    suFile.MargineSxPannelli = 15;
    suFile.CostiAggiuntivi1 = "S|Vecchio|1|1|";
    ASSERT_TRUE(ScriviParametriDaRecord(file, suFile));

    Parametri.Spessore = 4;
    Parametri.MargineSxPannelli = 0;
    rModuloPreventivo m;
    m.Costi[0] = {true, "Trasporto", "", "1", "30,00", ""};
    // Row 12 belongs to the second text and row 0 to the first, so both are exercised. This one is
    // inactive and must be stored even so.
    m.Costi[12] = {false, "Montaggio", "h", "2", "5", ""};
    ASSERT_TRUE(SalvaAltriCostiDefault(m, file));

    EXPECT_EQ(Parametri.Spessore, 4);
    EXPECT_EQ(Parametri.MargineSxPannelli, 0);
    EXPECT_EQ(Parametri.CostiAggiuntivi1, TestoCostiAggiuntivi1(m));
    EXPECT_EQ(Parametri.CostiAggiuntivi2, TestoCostiAggiuntivi2(m));

    rParametriProgramma riletto;
    ASSERT_TRUE(LeggiParametriInRecord(file, riletto, errore));
    EXPECT_FALSE(errore);
    EXPECT_EQ(riletto.Spessore, 9);
    EXPECT_EQ(riletto.MargineSxPannelli, 15);
    EXPECT_EQ(riletto.CostiAggiuntivi1, TestoCostiAggiuntivi1(m));
    EXPECT_EQ(riletto.CostiAggiuntivi2, TestoCostiAggiuntivi2(m));
}

// The file comes first and the memory follows only on success; otherwise the running program would
// show defaults that the next start does not find.
TEST_F(SaveExtraCosts, AFailedWriteIsReportedAndChangesNothing)
{
    QDir().mkpath(file); // a folder cannot be replaced by a file
    const QString prima = Parametri.CostiAggiuntivi1;
    rModuloPreventivo m;
    m.Costi[0] = {true, "Trasporto", "", "1", "30,00", ""};
    dialogs.expectError("Salvataggio:");
    EXPECT_FALSE(SalvaAltriCostiDefault(m, file));
    EXPECT_TRUE(dialogs.shownTexts().last().contains("Tg_Sys.dat"));
    EXPECT_EQ(Parametri.CostiAggiuntivi1, prima);
}

// Each case takes a fresh form, changes it with imposta, has VisibilitaPreventivo work out the
// flags and picks one of them with controllo. A fresh form has the material cost on and no waste,
// which is why several cases change nothing.
TEST_F(CostParameters, VisibilityOfTheFirstTab)
{
    struct Caso {
        const char* nome;
        bool barre;
        std::function<void(rModuloPreventivo&)> imposta;
        std::function<bool(const rVisibilitaPreventivo&)> controllo;
        bool atteso;
    };
    // The waste choices exclude one another like radio buttons, so the default one has to be
    // switched off along with it.
    auto tutto = [](rModuloPreventivo& m) { m.SfridoTutto = true; m.SfridoNessuno = false; };
    // Related cases differ by one condition. The kerf area, for example, shows with "tutto" in
    // rectangular mode and is then hidden in turn by linear mode, by the whole item and by the
    // lack of "tutto": all three conditions are needed.
    const std::vector<Caso> casi = {
        {"edge banding shown in rectangular mode", false, [](rModuloPreventivo&) {}, [](auto& v) { return v.Bordatura; }, true},
        {"edge banding hidden in linear mode", true, [](rModuloPreventivo&) {}, [](auto& v) { return v.Bordatura; }, false},
        {"edge rate needs its box", false, [](rModuloPreventivo& m) { m.Bordatura = true; }, [](auto& v) { return v.BordaturaValore; }, true},
        {"edge rate hidden without its box", false, [](rModuloPreventivo&) {}, [](auto& v) { return v.BordaturaValore; }, false},
        {"waste group with material cost", false, [](rModuloPreventivo&) {}, [](auto& v) { return v.GruppoSfrido; }, true},
        {"waste group hidden for the whole item", false, [](rModuloPreventivo& m) { m.InteroPannello = true; }, [](auto& v) { return v.GruppoSfrido; }, false},
        {"waste group hidden without material cost", false, [](rModuloPreventivo& m) { m.Materiale = false; }, [](auto& v) { return v.GruppoSfrido; }, false},
        {"whole item box with material cost", false, [](rModuloPreventivo&) {}, [](auto& v) { return v.InteroPannello; }, true},
        {"whole item box hidden without", false, [](rModuloPreventivo& m) { m.Materiale = false; }, [](auto& v) { return v.InteroPannello; }, false},
        {"percentage with pari al", false, [](rModuloPreventivo& m) { m.SfridoPari = true; }, [](auto& v) { return v.PercentualeSfrido; }, true},
        {"percentage hidden otherwise", false, tutto, [](auto& v) { return v.PercentualeSfrido; }, false},
        {"per-metre box with cut cost", false, [](rModuloPreventivo& m) { m.Taglio = true; }, [](auto& v) { return v.TaglioMetro; }, true},
        {"per-metre box hidden in linear mode", true, [](rModuloPreventivo& m) { m.Taglio = true; }, [](auto& v) { return v.TaglioMetro; }, false},
        {"per-metre edit with both boxes", false, [](rModuloPreventivo& m) { m.Taglio = m.TaglioMetro = true; }, [](auto& v) { return v.TaglioMetroValore; }, true},
        {"kerf area with tutto", false, tutto, [](auto& v) { return v.AreaTaglio; }, true},
        {"kerf area hidden in linear mode", true, tutto, [](auto& v) { return v.AreaTaglio; }, false},
        {"kerf area hidden for the whole item", false, [&](rModuloPreventivo& m) { tutto(m); m.InteroPannello = true; }, [](auto& v) { return v.AreaTaglio; }, false},
        {"kerf area hidden without tutto", false, [](rModuloPreventivo&) {}, [](auto& v) { return v.AreaTaglio; }, false},
        {"fixed part box with cut cost", false, [](rModuloPreventivo& m) { m.Taglio = true; }, [](auto& v) { return v.TaglioFisso; }, true},
        {"fixed part disabled in linear mode", true, [](rModuloPreventivo& m) { m.Taglio = true; }, [](auto& v) { return v.TaglioFissoAbilitato; }, false},
        {"fixed part edit with both", false, [](rModuloPreventivo& m) { m.Taglio = m.TaglioFisso = true; }, [](auto& v) { return v.TaglioFissoValore; }, true},
        {"minimum edit", false, [](rModuloPreventivo& m) { m.Minimo = true; }, [](auto& v) { return v.MinimoValore; }, true},
        {"markup edits", false, [](rModuloPreventivo& m) { m.Ricarico = true; }, [](auto& v) { return v.RicaricoValori; }, true},
        {"VAT edits", false, [](rModuloPreventivo& m) { m.Iva = true; }, [](auto& v) { return v.IvaValori; }, true},
        {"VAT edits hidden", false, [](rModuloPreventivo&) {}, [](auto& v) { return v.IvaValori; }, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Set anew for each case, so the mode of the previous one does not carry over.
        ImpostaModoBarre(c.barre);
        rModuloPreventivo m;
        c.imposta(m);
        EXPECT_EQ(c.controllo(VisibilitaPreventivo(m)), c.atteso);
    }
}

// An option can be off in two ways. The change to linear mode clears the flags in the form itself;
// the whole stock item only masks them, and the functions that ask for the effective value answer
// false while the flag stays true.
TEST_F(CostParameters, LinearModeAndHiddenOptionsCountAsOffYetKeepTheirState)
{
    ImpostaModoBarre(true);
    rModuloPreventivo m;
    m.Bordatura = m.TaglioMetro = m.AreaTaglio = m.Taglio = true;
    m.SfridoTutto = true;
    AggiornaOpzioniPreventivo(m);
    EXPECT_FALSE(m.Bordatura);
    EXPECT_FALSE(m.TaglioMetro);
    EXPECT_FALSE(m.AreaTaglio);
    // Was not ticked above: in linear mode the cut cost brings the fixed part with it.
    EXPECT_TRUE(m.TaglioFisso);

    ImpostaModoBarre(false);
    rModuloPreventivo r;
    r.SfridoTutto = true;
    r.SfridoNessuno = false;
    r.AreaTaglio = true;
    r.InteroPannello = true; // hides the waste group and the kerf box
    EXPECT_FALSE(AreaTaglioEffettiva(r));
    // hidden, they count as off, yet the record keeps them for the day the
    // whole stock item is unticked again
    ParametriCosti(r);
    EXPECT_TRUE(Parametri.AreaTaglio);
    EXPECT_TRUE(Parametri.SfridoTutto);
    r.InteroPannello = false;
    // True again without ticking the kerf area anew, because only the mask was removed.
    EXPECT_TRUE(AreaTaglioEffettiva(r));
}

} // namespace
} // namespace bralvo::test
