// The materials window's commands as functions of the grid: the filter of the
// stock's materials, priorities, colour marks, the hand-back of chosen rows,
// the search, copying a row's data to its material, the sort and the height.
#include "materials_fixture.h"

#include "materials/materials_commands.h"

namespace bralvo {
namespace {

using test::MaterialsFixture;

class MaterialsCommands : public MaterialsFixture {
protected:
    // The table loaded from a file of these rows (cells from column 1; a
    // short row leaves the rest blank).
    void tabella(const std::vector<QStringList>& righe)
    {
        MaterialsFixture::tabella(righe);
        TabellaMateriali.CaricaTabellaMateriali();
    }
    // Rows of code and price (rectangular layout).
    void prezzi(const std::vector<std::pair<QString, QString>>& righe)
    {
        std::vector<QStringList> r;
        for (const auto& [codice, prezzo] : righe)
            r.push_back({codice, "", "1", "1000", "500", prezzo});
        tabella(r);
    }
    static StringGrid& g() { return TabellaMateriali.Griglia; }
    static QStringList colonna(int c)
    {
        QStringList r;
        for (int riga = 1; riga <= UltimaRigaUsata(g(), 1); ++riga)
            r << g().cell(c, riga);
        return r;
    }
};

TEST_F(MaterialsCommands, FilterKeepsTheFirstRowOfEachMaterialInTheStock)
{
    struct Caso {
        const char* filtro;
        QStringList codici;
        bool tolte;
    } casi[] = {
        {"|A|C|", {"A", "C"}, true},
        {"|C|", {"C"}, true},
        {"|AB|C|", {"C"}, true},          // a code is matched between bars only
        {"|A", {"A", "B", "A", "C"}, false}, // 2 characters or less: no filter
        {"", {"A", "B", "A", "C"}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.filtro);
        tabella({{"A", "a1"}, {"B"}, {"A", "a2"}, {"C"}});
        EXPECT_EQ(FiltraMateriali(g(), QString::fromLatin1(c.filtro)), c.tolte);
        EXPECT_EQ(colonna(1), c.codici);
    }
    // The first row of A is the one kept; "Visualizza tutti" reads the file.
    tabella({{"A", "a1"}, {"B"}, {"A", "a2"}, {"C"}});
    FiltraMateriali(g(), "|A|C|");
    EXPECT_EQ(colonna(2), (QStringList{"a1", ""}));
    TabellaMateriali.CaricaTabellaMateriali();
    EXPECT_EQ(colonna(1), (QStringList{"A", "B", "A", "C"}));
}

TEST_F(MaterialsCommands, PrioritiesFollowThePriceWithinEachMaterial)
{
    prezzi({{"A", "12,00"}, {"B", "5,00"}, {"A", "7,50"}, {"A", "7,50"}});
    g().setCell(ColonneMateriali.Priorita, 2, "9");
    AssegnaPriorita(g());
    EXPECT_EQ(colonna(ColonneMateriali.Priorita), (QStringList{"3", "1", "1", "2"}));
    EXPECT_EQ(RighePrezzate(g()), 4);
}

TEST_F(MaterialsCommands, EveryMaterialGetsItsOwnColour)
{
    tabella({{"A"}, {"B"}, {"A"}, {"C"}});
    g().setCell(ColonneMateriali.Colore, 3, "V");
    DifferenziaMateriali(g());
    EXPECT_EQ(colonna(ColonneMateriali.Colore), (QStringList{"1", "2", "1", "3"}));
    // After fourteen materials the colours start again.
    std::vector<QStringList> quindici;
    for (int i = 0; i < 15; ++i)
        quindici.push_back({QString(QChar(u'A' + i))});
    tabella(quindici);
    DifferenziaMateriali(g());
    EXPECT_EQ(g().cell(ColonneMateriali.Colore, 14), "14");
    EXPECT_EQ(g().cell(ColonneMateriali.Colore, 15), "1");
    TogliMarche(g());
    EXPECT_EQ(colonna(ColonneMateriali.Colore), QStringList(15, QString()));
}

TEST_F(MaterialsCommands, OkAllHandsBackEveryRowWithACodeInGridOrder)
{
    struct Caso {
        bool barre;
        QStringList attesi;
    } casi[] = {
        // code, description, rotation, mark, second size, first size,
        // quantity, factor, second price, second unit, limits, note, priority
        {false,
         {"A|C|", "da|dc|", "S|N|", "V|3|", "500|600|", "1.000|1.100|", "2|3|", "2|1|", "5|1|", "kg|m|", "300|400|",
          "na|nc|", "1|2|"}},
        // linear: the price in the rotation slot, the length as second size
        {true,
         {"A|C|", "da|dc|", "10|1|", "4|3|", "6.000|5.000|", "6.000|5.000|", "2|3|", "2|1|", "5|1|", "kg|m|",
          "300|400|", "na|nc|", "1|2|"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.barre);
        Modo(c.barre);
        if (c.barre)
            tabella({{"A", "da", "2", "6000", "10,00", "5,00", "kg", "2", "na", "1", "300", "4"},
                     {},
                     {"C", "dc", "3", "5000", "1,00", "1,00", "m", "1", "nc", "2", "400", "3"}});
        else
            tabella({{"A", "da", "2", "1000", "500", "10,00", "S", "5,00", "kg", "2", "na", "1", "300", "V"},
                     {},
                     {"C", "dc", "3", "1100", "600", "1,00", "N", "1,00", "m", "1", "nc", "2", "400", "3"}});
        EXPECT_EQ(MaterialiSelezionati(g(), 0, true), c.attesi);
        // One row: the current one, whatever its code.
        const QStringList uno = MaterialiSelezionati(g(), 3, false);
        EXPECT_EQ(uno[SelCodice], "C|");
        EXPECT_EQ(uno[SelPriorita], "2|");
    }
}

TEST_F(MaterialsCommands, SearchLooksInCodesThenDescriptionsAndContinuesWithoutWrapping)
{
    tabella({{"ROVERE", "tavola"}, {"ABETE", "rovere finto"}, {"MDF", "pannello"}, {"ROVERE2", "tavola"}});
    struct Caso {
        const char* testo;
        int riga;
        bool inCodici;
        int seguente; // "continue" from the row found
    } casi[] = {
        {"ROV", 1, true, 4},     // codes first: ABETE's description is not reached
        {"PANN", 3, false, 0},   // no code: the descriptions
        {"TAVOLA", 1, false, 4}, // "continue" stays in the descriptions
        {"ERE2", 4, true, 0},    // no wrapping back to row 1
        {"XYZ", 0, false, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        rRicercaMateriali ricerca;
        EXPECT_EQ(ricerca.Cerca(g(), c.testo), c.riga);
        if (c.riga > 0) {
            EXPECT_EQ(ricerca.InCodici, c.inCodici);
            EXPECT_EQ(ricerca.Continua(g(), c.testo, c.riga), c.seguente);
        }
    }
    QStringList storia{"ROVERE"};
    AggiungiStoria(storia, "MDF");
    AggiungiStoria(storia, "ROVERE");
    AggiungiStoria(storia, "");
    EXPECT_EQ(storia, (QStringList{"MDF", "ROVERE"}));
}

TEST_F(MaterialsCommands, CopyingDataToTheOtherRowsKeepsEveryCode)
{
    // A "*" in a code is part of the code and stays.
    tabella({{"A*B", "uno", "1", "1000", "500", "10,00", "S", "", "", "", "nota", "1", "300", "V"},
             {"A*B", "due", "1", "2000", "500", "3,00"},
             {"C", "tre", "1", "1000", "500", "4,00", "", "", "", "", "c1"},
             {"A*B", "quattro", "1", "3000", "500"},
             {"C", "cinque"}});
    CopiaDatiMateriale(g(), 1);
    EXPECT_EQ(colonna(1), (QStringList{"A*B", "A*B", "C", "A*B", "C"}));
    EXPECT_EQ(colonna(ColonneMateriali.Prezzo), (QStringList{"10", "10", "4", "10", ""}));
    EXPECT_EQ(colonna(ColonneMateriali.Note), (QStringList{"nota", "nota", "c1", "nota", ""}));
    EXPECT_EQ(colonna(2), (QStringList{"uno", "due", "tre", "quattro", "cinque"}));
    // "di Tutti": each material from its first row.
    g().setCell(ColonneMateriali.Prezzo, 2, "8");
    CopiaDatiTuttiMateriali(g());
    EXPECT_EQ(colonna(1), (QStringList{"A*B", "A*B", "C", "A*B", "C"}));
    EXPECT_EQ(colonna(ColonneMateriali.Prezzo), (QStringList{"10", "10", "4", "10", "4"}));
    EXPECT_EQ(colonna(ColonneMateriali.Colore), (QStringList{"V", "V", "", "V", ""}));
}

TEST_F(MaterialsCommands, CellChecksAndTheEnterWalk)
{
    tabella({{"A", "uno", "7", "1000", "500", "", "", "2,00", "", "3"}, {"b", "due"}});
    const rColonneMateriali& k = ColonneMateriali;
    // "+" copies the cell above; the code is upper-cased; the price follows
    // the second price and the factor.
    g().setCell(3, 2, "+");
    ConfermaCellaMateriali(TabellaMateriali, 3, 2);
    EXPECT_EQ(g().cell(3, 2), "7");
    g().setCell(1, 2, " mdf ");
    ConfermaCellaMateriali(TabellaMateriali, 1, 2);
    EXPECT_EQ(g().cell(1, 2), "MDF");
    ConfermaCellaMateriali(TabellaMateriali, k.Fattore, 1);
    EXPECT_EQ(g().cell(k.Prezzo, 1), "6");
    // "+" in row 1 has nothing above it.
    g().setCell(2, 1, "+");
    ConfermaCellaMateriali(TabellaMateriali, 2, 1);
    EXPECT_EQ(g().cell(2, 1), "+");

    using P = std::pair<int, int>;
    EXPECT_EQ(CellaSuccessivaMateriali(g(), 3, 5, true), P(4, 5));
    EXPECT_EQ(CellaSuccessivaMateriali(g(), k.Fattore, 5, true), P(1, 6));
    EXPECT_EQ(CellaSuccessivaMateriali(g(), 2, 5, false), P(1, 6));
    EXPECT_EQ(CellaSuccessivaMateriali(g(), 2, g().lastRow(), false), P(2, g().lastRow()));
}

TEST_F(MaterialsCommands, RadioGroupsReadAndWriteBothCells)
{
    tabella({{"A", "", "1", "1000", "500", "", "S", "", "", "", "", "", "", "O"}, {"B", "", "", "", "", "", "", "", "",
                                                                                  "", "", "", "", "7"}});
    const rRotazioneVena a = LeggiRotazioneVena(g(), 1);
    EXPECT_TRUE(a.Rotazione);
    EXPECT_EQ(a.Vena, 2);
    EXPECT_EQ(LeggiRotazioneVena(g(), 2).Vena, 0);
    ScriviRotazioneVena(g(), 2, {true, 1});
    EXPECT_EQ(g().cell(ColonneMateriali.Rotazione, 2), LetteraSi());
    EXPECT_EQ(g().cell(ColonneMateriali.Colore, 2), "V"); // the colour number is replaced
    ScriviRotazioneVena(g(), 1, {false, 0});
    EXPECT_EQ(g().cell(ColonneMateriali.Rotazione, 1), "");
    EXPECT_EQ(g().cell(ColonneMateriali.Colore, 1), "");
}

TEST_F(MaterialsCommands, SortsPrioritiesAsNumbers)
{
    tabella({{"A", "", "", "", "", "", "", "", "", "", "", "10"},
             {"B", "", "", "", "", "", "", "", "", "", "", "2"},
             {"C", "", "", "", "", "", "", "", "", "", "", "1"}});
    OrdinaMateriali(g(), ColonneMateriali.Priorita, true);
    EXPECT_EQ(colonna(1), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(colonna(0), (QStringList{"1", "2", "3"}));
    OrdinaMateriali(g(), 1, false);
    EXPECT_EQ(colonna(1), (QStringList{"C", "B", "A"}));
}

TEST_F(MaterialsCommands, WindowHeightFollowsTheRowsWithinTheScreen)
{
    struct Caso {
        int righe, scala, schermo, altezza;
    } casi[] = {
        {5, 100, 768, 330},           // (5 + 3) x 21 + 60 + 74 = 302, raised to 330
        {12, 100, 768, 449},          // (12 + 3) x 21 + 60 + 74
        {12, 150, 768, 673},          // scaled by 150 %
        {200, 100, 768, 691},         // 90 % of the screen
        {200, 100, 300, 330},         // never below 330
    };
    for (const Caso& c : casi)
        EXPECT_EQ(AltezzaFinestraMateriali(c.righe, 20, 60, c.scala, c.schermo), c.altezza) << c.righe;
}

// A window whose other controls take more than the height counts grows by
// the difference, so the grid keeps the room the height gives it.
TEST_F(MaterialsCommands, TheGridKeepsItsRoomWhateverTheControlsAroundItTake)
{
    struct Caso {
        int altezza, altro, schermo, attesa;
    } casi[] = {
        {330, 134, 768, 330},  // the controls take what is counted: unchanged
        {330, 250, 768, 446},  // 196 for the grid, 250 around it
        {449, 100, 768, 449},  // the controls take less: never below the height
        {691, 250, 768, 718},  // at most the screen less 50
        {330, 250, 300, 330},  // a screen too small: the height as given
    };
    for (const Caso& c : casi)
        EXPECT_EQ(AltezzaFinestraConGriglia(c.altezza, 60, c.altro, c.schermo), c.attesa) << c.altezza << ", " << c.altro;
}

} // namespace
} // namespace bralvo
