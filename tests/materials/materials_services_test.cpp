// The queries and changes the rest of the program makes of the materials
// table: the lookup rule, the stock record's row, the random material, new
// and updated stock rows alone and in batches, and the return of remnants.
#include "materials_fixture.h"

#include "tests/cutting/input_tables.h"

#include "cutting/availability.h"
#include "cutting/optimisation_input.h"
#include "cutting/plan_lists.h"
#include "materials/materials_services.h"

namespace bralvo {
namespace {

using test::MaterialsFixture;

// Checks the answers and changes the materials table gives its callers: a small table is written
// to disk with tabella() and the global TabellaMateriali reads it when asked. Lookups and draws
// are judged by what they return and by fields they leave behind, such as UltimaRigaTrovata.
// Changes go to disk, so there the file counts, reloaded and compared through righe() or read as
// bytes. A test that writes a second table drops the loaded one where needed, with Caricata =
// false or Azzera().
class MaterialsServices : public MaterialsFixture {
protected:
    // The base class puts back LeggiFile and clears the table, but touches neither the plan lists
    // nor these three globals, so they are emptied here first.
    void TearDown() override
    {
        LiberaListePiano(true);
        LimitiRestoMateriale = {};
        DescrizioneMaterialeTabella = {};
        RimanenzeInTabella = {};
        MaterialsFixture::TearDown();
    }

    // A remaining-stock grid of the main window's layout: description,
    // material, quantity, first size, second size, then the stock tag.
    static StringGrid rimanenze(const std::vector<QStringList>& righe)
    {
        // Row 0 is kept for headings and two blank rows follow the data, so three remnants make a
        // grid of six rows.
        StringGrid g(ColonneGriglie.NumColRis, int(righe.size()) + 3);
        int r = 0;
        for (const QStringList& riga : righe) {
            ++r;
            for (int c = 0; c < riga.size(); ++c)
                g.setCell(c + 1, r, riga[c]);
        }
        return g;
    }
};

// ---- Lookups ----

TEST_F(MaterialsServices, LookupsAnswerFromTheFirstRowInStockElseTheFirstRow)
{
    // A has stock only in its second row, so that row answers. Z has 0 in one row and an empty
    // quantity in the other; both count as no stock, so table row 4 answers.
    tabella({{"A", "a senza", "0", "1000", "500"},
             {"A", "a con", "5", "1000", "500"},
             {"A", "a ultima", "0", "1000", "500"},
             {"Z", "z prima", "0", "1000", "500"},
             {"Z", "z seconda", "", "1000", "500"}});
    struct Caso {
        const char* codice;
        const char* descrizione;
        int riga;
    };
    // The code is trimmed and compared without regard to case. An unknown or blank code sets the
    // row to -1, so a row found by an earlier call can't be taken for the answer.
    const Caso casi[] = {{" a ", "a con", 2}, {"Z", "z prima", 4}, {"Q", "", -1}, {"  ", "", -1}};
    for (const Caso& c : casi) {
        EXPECT_EQ(TabellaMateriali.DescrizioneMateriale(c.codice), c.descrizione) << c.codice;
        EXPECT_EQ(TabellaMateriali.UltimaRigaTrovata, c.riga) << c.codice;
    }
}

TEST_F(MaterialsServices, ColourAndGrainMarks)
{
    struct Caso {
        const char* marca;
        int64_t indice;
    };
    // A letter is accepted in lower case and with blanks around it. Of a longer number the first
    // two digits count, so 123 gives 12. An unknown letter or a second letter gives 0, the same as
    // no mark.
    const Caso casi[] = {{"v", 16}, {" o ", 15}, {"7", 7}, {"123", 12}, {"", 0}, {"X", 0}, {"VX", 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(CodiceColoreVena(c.marca), c.indice) << c.marca;

    tabella({{"A", "", "1", "1000", "500", "", "S", "", "", "", "", "", "", "V"},
             {"B", "", "1", "1000", "500", "", "", "", "", "", "", "", "", "3"},
             {"C", "", "1", "1000", "500"}});
    EXPECT_EQ(TabellaMateriali.ColoreMateriale("A"), TestoColore(16));
    EXPECT_EQ(TabellaMateriali.ColoreMateriale("B"), TestoColore(3));
    EXPECT_EQ(TabellaMateriali.ColoreMateriale("C"), "");
    EXPECT_EQ(TabellaMateriali.RotazioneMateriale("A"), "S");
    EXPECT_EQ(TabellaMateriali.RotazioneMateriale("B"), "");
}

TEST_F(MaterialsServices, SecondUnitAndFactor)
{
    // Column 9 is the second unit and column 10 the factor. The bar stays when the unit is
    // missing, so that the 2 can't be read as a unit; an unknown code gives no bar.
    tabella({{"A", "", "1", "1000", "500", "", "", "", "", "2"},
             {"B", "", "1", "1000", "500", "", "", "", "KG", "12,5"}});
    EXPECT_EQ(TabellaMateriali.UnitaFattoreMateriale("A"), "|2");
    EXPECT_EQ(TabellaMateriali.UnitaFattoreMateriale("b"), "KG|12,5");
    EXPECT_EQ(TabellaMateriali.UnitaFattoreMateriale("C"), "");
}

TEST_F(MaterialsServices, RowsOfAMaterial)
{
    tabella({{"A", "uno", "0", "1000", "500"},
             {"B", "due", "2", "900", "400"},
             {"A", "tre", "0", "800", "300"},
             {"B", "quattro", "0", "700", "200"}});
    // Each row is given as description, code, quantity, length and width, with a bar after every
    // field, the last included. A quantity of 0 becomes an empty field and 1000 comes back as
    // 1.000.
    EXPECT_EQ(TabellaMateriali.RigheMateriale("a"), "uno|A||1.000|500|tre|A||800|300|")
        << "all quantities 0: every row";
    EXPECT_EQ(TabellaMateriali.RigheMateriale("B"), "due|B|2|900|400|") << "only the rows in stock";
    EXPECT_EQ(TabellaMateriali.RigheMateriale("C"), "");
    EXPECT_EQ(TabellaMateriali.RigheMateriale(""), "");
}

TEST_F(MaterialsServices, MaterialsWithRemnantLimits)
{
    tabella({{"A", "", "1", "1000", "500"}});
    TabellaMateriali.MaterialiConLmin();
    EXPECT_FALSE(TabellaMateriali.MaterialiConLimiti);
    tabella({{"A", "", "1", "1000", "500"}, {"B", "", "1", "1000", "500", "", "", "", "", "", "", "", "300"}});
    TabellaMateriali.Caricata = false;
    TabellaMateriali.MaterialiConLmin();
    EXPECT_TRUE(TabellaMateriali.MaterialiConLimiti);
}

// ---- The row of a stock record ----

TEST_F(MaterialsServices, StockRecordFindsItsRowBySizesThenLengthThenCode)
{
    tabella({{"MDF", "", "1", "2800", "2070", "10", "", "", "KG", "2", "prima", "", "100"},
             {"MDF", "", "1", "3050", "1830", "11", "", "5", "MC", "3", "seconda", "", "200 150"},
             {"MDF", "", "1", "3050", "2070", "12", "", "6", "PZ", "4", "terza", "", "300"}});
    // The record holds net sizes and the table gross ones, so the margins are added before
    // comparing: 3040 + 5 + 5 = 3050 and 2050 + 10 + 10 = 2070, which is the third row.
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 5;
    Parametri.MargineSopraPannelli = Parametri.MargineSottoPannelli = 10;
    struct Caso {
        const char* nome;
        int64_t larg, altz; // net sizes
        const char* prezzo;
        const char* note;
    };
    // With 3040 x 1000 no row has the width, so the first row of length 3050 is taken. With 1000 x
    // 1000 neither size matches and the first row of the code is taken.
    const Caso casi[] = {
        {"both sizes", 3040, 2050, "12", "terza"},
        {"first size only", 3040, 1000, "11", "seconda"},
        {"code only", 1000, 1000, "10", "prima"},
    };
    for (const Caso& c : casi) {
        rNodoPiano p;
        p.idMat = IdDaNome(" mdf");
        p.LargNetta = c.larg;
        p.AltzNetta = c.altz;
        QString prezzo = "x";
        TabellaMateriali.DatiMaterialePiano(&p, prezzo);
        EXPECT_EQ(prezzo, c.prezzo) << c.nome;
        EXPECT_EQ(TabellaMateriali.MaterialeSelezionato[SelNote], c.note) << c.nome;
    }
    // This is a reference, so it follows the selection through the later calls. Here it shows row
    // 1, chosen by the last case; after PINO the same reference must read empty.
    const QStringList& s = TabellaMateriali.MaterialeSelezionato;
    EXPECT_EQ(QStringList({s[SelUM2], s[SelPrezzo2], s[SelFattore], s[SelLimitiResto]}),
              QStringList({"KG", "", "2", "100"}));

    rNodoPiano altro;
    altro.idMat = IdDaNome("PINO");
    QString prezzo = "x";
    TabellaMateriali.DatiMaterialePiano(&altro, prezzo);
    EXPECT_EQ(prezzo, "");
    EXPECT_EQ(s[SelNote], "");
    TabellaMateriali.DatiMaterialePiano(nullptr, prezzo);
    EXPECT_EQ(prezzo, "");
}

TEST_F(MaterialsServices, StockRecordInLinearModeByLength)
{
    // The mode comes first because tabella() takes the column count and the file extension from
    // it. Without a second size the price moves to column 5 and the remnant limits to column 11.
    Modo(true);
    tabella({{"ALU", "", "1", "6000", "3", "", "", "", "prima", "", "500"},
             {"ALU", "", "1", "6500", "4", "", "", "", "seconda", "", "700"}});
    Parametri.MargineSopraPannelli = 50; // no second size: no second-size margins
    rNodoPiano p;
    p.idMat = IdDaNome("ALU");
    p.LargNetta = 6500;
    p.AltzNetta = 1000;
    QString prezzo;
    TabellaMateriali.DatiMaterialePiano(&p, prezzo);
    EXPECT_EQ(prezzo, "4");
    EXPECT_EQ(TabellaMateriali.MaterialeSelezionato[SelLimitiResto], "700");
}

// ---- Random material ----

TEST_F(MaterialsServices, RandomMaterialNeverDrawsTheLastRow)
{
    tabella({{"A", "", "1", "2800", "2070"}, {"B", "", "1", "1500", "700"}, {"C", "", "1", "900", "400"}});
    std::map<QString, int> visti;
    // SetUp seeds CasualeRun with a fixed value, so the 60 draws repeat at each run and the
    // comparison of A with B can't fail by chance.
    for (int i = 0; i < 60; ++i) {
        QString codice;
        TabellaMateriali.MaterialeCasuale(codice);
        ++visti[codice];
        if (codice == "A")
            EXPECT_EQ(std::pair(TabellaMateriali.LunghezzaMaterialeCasuale, TabellaMateriali.LarghezzaMaterialeCasuale),
                      std::pair(int64_t(2800), int64_t(2070)));
    }
    // The size is checked before the map is indexed with A and B, because operator[] adds a
    // missing key and would hide a code that was never drawn.
    EXPECT_EQ(visti.size(), 2u);
    EXPECT_GT(visti["A"], visti["B"]) << "row 1 also takes the draws of row 0";
    EXPECT_EQ(visti.count("C"), 0u);
}

TEST_F(MaterialsServices, RandomMaterialPassesOverARowWithoutLength)
{
    tabella({{"A", "", "1", "2800", "2070"}, {"B", "", "1", "", ""}, {"C", "", "1", "900", "400"}});
    for (int i = 0; i < 20; ++i) {
        QString codice;
        TabellaMateriali.MaterialeCasuale(codice);
        EXPECT_EQ(codice, "A");
    }
}

// Tables a shop may hold, with what a draw may give and whether the
// automatic test finds anything to draw: rows without a code or a length
// are passed over, and the last row is never reached.
TEST_F(MaterialsServices, RandomMaterialOnlyFromRowsWithCodeAndLength)
{
    struct Caso {
        const char* nome;
        std::vector<QStringList> righe;
        QString atteso; // every draw gives it; empty: none possible
    };
    // D is row 9 of ten, so a draw has to get past eight rows without a code, while E is complete
    // but last and so out of reach. A single row is the exception: it is first and last at once
    // and is still drawn. With two rows, a length in the second alone gives nothing.
    const std::vector<Caso> casi = {
        {"row without a code first", {{"", "", "1", "2800", "2070"}, {"B", "", "1", "1500", "700"}, {"C", "", "1", "900", "400"}}, "B"},
        {"only one drawable row among many",
         {{"", "", "1", "2800", "2070"}, {"", "", "1", "2800", "2070"}, {"", "", "1", "2800", "2070"},
          {"", "", "1", "2800", "2070"}, {"", "", "1", "2800", "2070"}, {"", "", "1", "2800", "2070"},
          {"", "", "1", "2800", "2070"}, {"", "", "1", "2800", "2070"}, {"D", "", "1", "900", "400"},
          {"E", "", "1", "900", "400"}},
         "D"},
        {"a single row", {{"A", "", "1", "2800", "2070"}}, "A"},
        {"only the last row has a length", {{"A", "", "1", "", ""}, {"B", "", "1", "1500", "700"}}, ""},
        {"no row has a code", {{"", "", "1", "2800", "2070"}, {"", "", "1", "1500", "700"}}, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TabellaMateriali.Azzera();
        tabella(c.righe);
        EXPECT_EQ(TabellaMateriali.MaterialeCasualeDisponibile(), !c.atteso.isEmpty());
        if (c.atteso.isEmpty())
            continue;
        for (int i = 0; i < 40; ++i) {
            QString codice;
            TabellaMateriali.MaterialeCasuale(codice);
            ASSERT_EQ(codice, c.atteso) << i;
            EXPECT_GT(TabellaMateriali.LunghezzaMaterialeCasuale, 0);
        }
    }
}

TEST_F(MaterialsServices, RandomMaterialOfAnEmptyTableDrawsNothing)
{
    // The copy keeps the state before the call. Equal next numbers show that the call used no
    // random number, so an empty table doesn't shift the draws that follow.
    const GeneratoreCasuale prima = CasualeRun;
    QString codice = "x";
    TabellaMateriali.MaterialeCasuale(codice);
    EXPECT_EQ(codice, "");
    EXPECT_EQ(TabellaMateriali.LunghezzaMaterialeCasuale, 0);
    GeneratoreCasuale atteso = prima;
    EXPECT_EQ(CasualeRun.Prossimo(), atteso.Prossimo());
}

// ---- New and updated stock rows ----

TEST_F(MaterialsServices, AddAndUpdateStockRows)
{
    tabella({{"A", "Pannello", "2", "1000", "500", "10"}});
    EXPECT_FALSE(TabellaMateriali.AggiungiMateriale("a", "Altro", "1", "2000", "800")) << "a known code";
    EXPECT_FALSE(TabellaMateriali.AggiungiMateriale(" ", "Vuoto", "1", "2000", "800"));
    EXPECT_TRUE(TabellaMateriali.AggiungiMateriale(" b ", "Nuovo", "3", "2000", "800"));

    int inseriti = 0, aggiornati = 0;
    // The sizes are compared as numbers, so 1.000 finds the row written as 1000. The quantity is
    // added, 2 + 4 = 6, and an empty description leaves Pannello in place.
    TabellaMateriali.AggiornaMateriale("A", "", "4", inseriti, aggiornati, "1.000", "500");
    EXPECT_EQ(std::pair(inseriti, aggiornati), std::pair(0, 1));
    TabellaMateriali.AggiornaMateriale("A", "Lungo", "1", inseriti, aggiornati, "1.200", "500");
    EXPECT_EQ(std::pair(inseriti, aggiornati), std::pair(1, 1)) << "another length is another row";
    TabellaMateriali.AggiornaMateriale("", "", "1", inseriti, aggiornati, "1", "1");
    EXPECT_EQ(std::pair(inseriti, aggiornati), std::pair(1, 1));

    TabellaMateriali.CaricaTabellaMateriali();
    EXPECT_EQ(righe(), QStringList({"A|Pannello|6|1.000|500|10||||||||", "B|Nuovo|3|2.000|800|||||||||",
                                    "A|Lungo|1|1.200|500|||||||||"}));
}

TEST_F(MaterialsServices, BatchGivesTheFileAndCountsOfRowByRowWithOneBackup)
{
    // Traced from A 1000 x 500 with quantity 2: the first row updates A, b is new, B updates the
    // row just added, C is new, the row without a code is skipped and A with length 1200 is new.
    // That makes 3 inserted and 2 updated.
    const std::vector<rRigaMateriale> righeStock = {
        {"A", "Pannello", "3", "1.000", "500"}, {"b", "Nuovo", "1", "2000", "800"},
        {"B", "Nuovo", "2", "2.000", "800"},    {"C", "", "1", "700", "300"},
        {"", "Senza", "1", "1", "1"},           {"A", "Lungo", "1", "1.200", "500"},
    };
    const std::vector<QStringList> iniziale = {{"A", "Pannello", "2", "1000", "500", "10"}};

    tabella(iniziale);
    int inseriti = 0, aggiornati = 0;
    for (const rRigaMateriale& r : righeStock)
        TabellaMateriali.AggiornaMateriale(r.Codice, r.Descrizione, r.Quantita, inseriti, aggiornati, r.Misura1,
                                           r.Misura2);
    const QByteArray rigaPerRiga = leggi("Materiali.TdM");
    const std::pair conteggi(inseriti, aggiornati);

    for (const QString& f : QDir(percorso("")).entryList({"Materiali.*"}, QDir::Files))
        QFile::remove(percorso(f));
    // The test doesn't reset Caricata here, so the batch itself has to start from the file: from
    // the rows of the first run A would reach 2 + 3 + 3 = 8 instead of 5.
    tabella(iniziale);
    const QByteArray originale = leggi("Materiali.TdM");
    inseriti = aggiornati = 0;
    TabellaMateriali.AggiornaMateriali(righeStock, inseriti, aggiornati);
    EXPECT_EQ(leggi("Materiali.TdM"), rigaPerRiga);
    EXPECT_EQ(std::pair(inseriti, aggiornati), conteggi);
    EXPECT_EQ(conteggi, std::pair(3, 2));
    EXPECT_EQ(QDir(percorso("")).entryList({"Materiali.Sm*"}, QDir::Files).size(), 1);
    EXPECT_EQ(leggi("Materiali.O_M"), originale) << "the table as it was before the command";

    // Adding: the count of new codes, one save.
    for (const QString& f : QDir(percorso("")).entryList({"Materiali.*"}, QDir::Files))
        QFile::remove(percorso(f));
    tabella(iniziale);
    // Adding goes by the code alone: A is known, b and C are new, B is known by the time it comes
    // and the row without a code is skipped, which gives 2.
    EXPECT_EQ(TabellaMateriali.AggiungiMateriali(righeStock), 2);
    EXPECT_EQ(TabellaMateriali.AggiungiMateriali({{"A", "", "1", "1", "1"}}), 0);
    EXPECT_EQ(QDir(percorso("")).entryList({"Materiali.Sm*"}, QDir::Files).size(), 1);
    TabellaMateriali.CaricaTabellaMateriali();
    // Unlike an update, adding leaves the quantities of known codes alone: A keeps 2 and B keeps
    // the 1 of its first row.
    EXPECT_EQ(righe(), QStringList({"A|Pannello|2|1.000|500|10||||||||", "B|Nuovo|1|2.000|800|||||||||",
                                    "C||1|700|300|||||||||"}));
}

TEST_F(MaterialsServices, NothingCountedWhenTheTableCannotBeWritten)
{
    // A folder under the name of the file makes the save fail whatever rights the user running the
    // test has.
    QDir().mkpath(percorso("Materiali.TdM"));
    dialogs.expectError("Salvataggio:");
    EXPECT_FALSE(TabellaMateriali.AggiungiMateriale("A", "", "1", "1", "1"));
    // One error is expected for a batch of two rows, because the save is tried once and not once a
    // row.
    dialogs.expectError("Salvataggio:");
    int inseriti = 0, aggiornati = 0;
    TabellaMateriali.AggiornaMateriali({{"A", "", "1", "1", "1"}, {"B", "", "1", "1", "1"}}, inseriti, aggiornati);
    EXPECT_EQ(std::pair(inseriti, aggiornati), std::pair(0, 0));
}

// ---- Remnants back into the table ----

TEST_F(MaterialsServices, ReturnedMaterialGetsExactlyTheRemnantRowsWithItsAttributes)
{
    // The two rows of A fill different columns: the first has price, rotation, unit and note, the
    // other second price, factor, column 12 and colour. Each remnant row gets the filled value of
    // every column, so the attributes outlive the rows they came from.
    tabella({{"A", "vecchio", "2", "2800", "2070", "10", "S", "", "KG", "", "nota A"},
             {"B", "altro", "1", "1000", "500", "5"},
             {"A", "vecchio 2", "1", "3050", "1830", "", "", "7", "", "2", "", "3", "", "V"}});
    const StringGrid r = rimanenze({{"resto 1", "a", "1", "1200", "600"},
                                    {"resto 2", "A", "2", "800", "400"},
                                    {"resto 3", "A", "1", "500", "300"}});
    EXPECT_TRUE(TabellaMateriali.RimanenzeInTabella(r, 0, 0, 0, 0));
    EXPECT_EQ(TabellaMateriali.TotaleRiportato, 4);
    TabellaMateriali.CaricaTabellaMateriali();
    EXPECT_EQ(righe(), QStringList({
                           "B|altro|1|1.000|500|5||||||||",
                           "A|resto 1|1|1.200|600|10|S|7|KG|2|nota A|3||V",
                           "A|resto 2|2|800|400|10|S|7|KG|2|nota A|3||V",
                           "A|resto 3|1|500|300|10|S|7|KG|2|nota A|3||V",
                       }));
}

TEST_F(MaterialsServices, MarginsAreAddedToRemnantsOnly)
{
    struct Caso {
        const char* nome;
        int precisione;
        bool margine;
        const char* misura1; // as the result gives it
        const char* misura2;
        const char* quantita;
        const char* tag;
        const char* atteso1; // as the table holds it
        const char* atteso2;
    };
    // A tag marks a stock row that was not used, and a quantity of 0 a material with no remnant.
    // Both carry the size of the whole panel, so margins added to them would make the panel grow
    // at each return.
    const Caso casi[] = {
        {"remnant", 0, true, "1200", "600", "1", "", "1.220", "640"},
        {"remnant, one decimal", 1, true, "1200,5", "600", "1", "", "1.220,5", "640"},
        {"remnant, two decimals", 2, true, "1200,25", "600", "1", "", "1.220,25", "640"},
        {"setting off", 0, false, "1200", "600", "1", "", "1.200", "600"},
        {"unused stock row", 0, true, "2800", "2070", "1", "-m-", "2.800", "2.070"},
        {"material used up", 0, true, "2800", "2070", "0", "", "2.800", "2.070"},
    };
    for (const Caso& c : casi) {
        ImpostaPrecisione(c.precisione);
        Parametri.MargineNelRiporto = c.margine;
        tabella({{"A", "", "1", "3000", "3000"}});
        TabellaMateriali.Caricata = false;
        const int64_t mm = ScalaLunghezze; // one millimetre in internal units
        StringGrid r = rimanenze({{"resto", "A", c.quantita, c.misura1, c.misura2}});
        r.setCell(ColonneGriglie.NumColPan - 1, 1, c.tag);
        // The first two margins go to the length, 1200 + 10 + 10 = 1220, and the last two to the
        // width, 600 + 15 + 25 = 640.
        ASSERT_TRUE(TabellaMateriali.RimanenzeInTabella(r, 10 * mm, 10 * mm, 15 * mm, 25 * mm)) << c.nome;
        TabellaMateriali.CaricaTabellaMateriali();
        EXPECT_EQ(TabellaMateriali.Griglia.cell(4, 1), c.atteso1) << c.nome;
        EXPECT_EQ(TabellaMateriali.Griglia.cell(5, 1), c.atteso2) << c.nome;
    }
}

TEST_F(MaterialsServices, ReturnMessageFollowsTheRemnantSetting)
{
    struct Caso {
        int64_t gestione;
        bool messaggio;
    };
    const Caso casi[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const Caso& c : casi) {
        Ultimo.GestioneRimanenze = c.gestione;
        tabella({{"A", "", "1", "3000", "3000"}});
        TabellaMateriali.Caricata = false;
        if (c.messaggio)
            dialogs.expectMessage("Le rimanenze sono state riportare nella Tabella dei Materiali (5)");
        EXPECT_TRUE(TabellaMateriali.RimanenzeInTabella(
            rimanenze({{"x", "A", "2", "100", "100"}, {"y", "A", "3", "200", "100"}}), 0, 0, 0, 0));
        EXPECT_TRUE(dialogs.allAnswered()) << c.gestione;
    }

    // A table that cannot be written: the error box alone.
    Ultimo.GestioneRimanenze = 1;
    QFile::remove(percorso("Materiali.TdM"));
    QDir().mkpath(percorso("Materiali.TdM"));
    dialogs.expectError("Salvataggio:");
    EXPECT_FALSE(TabellaMateriali.RimanenzeInTabella(rimanenze({{"x", "A", "2", "100", "100"}}), 0, 0, 0, 0));
    // The loop above left a total of 5 pieces, so 0 here means that the failed return has reset
    // it.
    EXPECT_EQ(TabellaMateriali.TotaleRiportato, 0);
}

// ---- Grids and hooks ----

TEST_F(MaterialsServices, CopyGridTrimsEveryCell)
{
    // The target starts larger than the source and filled, to show that it takes the source's size
    // and keeps none of its old cells. Blanks inside a text stay.
    StringGrid sorgente(3, 2);
    sorgente.setCell(0, 0, " a\t");
    sorgente.setCell(2, 1, "b  c ");
    StringGrid destinazione(7, 9);
    destinazione.setCell(6, 8, "resto");
    CopiaGriglia(sorgente, destinazione);
    EXPECT_EQ(std::pair(destinazione.colCount(), destinazione.rowCount()), std::pair(3, 2));
    EXPECT_EQ(destinazione.rowTexts(0), QStringList({"a", "", ""}));
    EXPECT_EQ(destinazione.rowTexts(1), QStringList({"", "", "b  c"}));
}

TEST_F(MaterialsServices, TheOptimisationReadsTheTableThroughItsHooks)
{
    // Through the hooks set here VoceMateriale gets its description and PreparaPannelli its
    // remnant limits; the fixture's TearDown empties them again.
    InstallaServiziMateriali();
    tabella({{"MDF", "Truciolare", "1", "2800", "2070", "", "", "", "", "", "", "", "300 200"}});
    EXPECT_EQ(VoceMateriale("MDF"), "MDF -> Truciolare");

    LimitiRestoPerRiga = true;
    test::InputTables t;
    t.stock({"1", "Truciolare", "MDF", "1", "2800", "2070"});
    PreparaPannelli(t.pannelli, TuttiIMateriali, true, ListePiano);
    LimitiRestoPerRiga = false;
    const rProdIniz* pan = CercaProdIniz(ListePiano.ListaDescrPannelli, 1);
    ASSERT_NE(pan, nullptr);
    // The limits text in column 13 is split at the blank: 300 goes to the length and 200 to the
    // width.
    EXPECT_EQ(std::make_pair(pan->rmLarg, pan->rmAltz), std::make_pair(int64_t(300), int64_t(200)));
}

} // namespace
} // namespace bralvo
