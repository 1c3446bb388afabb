// The commands that fill the stock and order tables from elsewhere, on plain
// grids: the material choice with a stand-in materials window (and a
// stand-in code window for the reference), results brought back (margins as
// lengths, every row, inactive rows, unproduced pieces at their entered
// sizes), the search of available stock, stock rows into the materials table
// with their messages, the automatic colours and the random test pieces.
#include "tests/mainwindow/results_fixture.h"

#include "foundation/random_generator.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "mainwindow/table_commands.h"
#include "materials/materials_table.h"
#include "materials_file.h"

#include <QDir>

namespace bralvo {
namespace {

using test::Colonna;
using test::Marche;
using test::PianoDiProva;
using test::Riga;
using test::TabelleDiProva;

// Each row gives code, description, quantity, first size and second size. The table in memory is
// emptied after the file is written, so that rows kept from earlier cannot take the place of the
// new ones.
void TabellaMaterialiDiProva(const test::TempHome& home, const std::vector<QStringList>& righe)
{
    test::ScriviMateriali(home, righe);
    TabellaMateriali.Azzera();
}

// What a materials window hands back: per chosen row its code, description,
// rotation, colour mark, second size, first size, quantity, note, priority.
struct Scelta {
    // The second size comes before the first: "500", "1000" means 1000 for column 4 of the stock
    // table and 500 for column 5.
    QString codice, descrizione, rotazione, colore, misura2, misura1, quantita, note, priorita;
};

// Tests replace the function that opens the materials window, which is shared by the whole
// program. The fixture saves it at the start and puts it back at the end, and also clears the
// filter and the materials table, so no test sees what another left.
class ComandiTabelle : public TabelleDiProva {
protected:
    ComandiTabelle() { m_apri = ApriTabellaMateriali; }
    ~ComandiTabelle() override
    {
        ApriTabellaMateriali = m_apri;
        FiltroMaterialiPannelli.clear();
        TabellaMateriali.Azzera();
    }

    // Installs a materials window that confirms these rows and records how
    // it was opened.
    void Finestra(const std::vector<Scelta>& scelte, bool conferma = true)
    {
        // The rows and the answer are captured by value, so the caller's list may go away. The
        // fixture itself is captured by pointer, which holds because the destructor takes this
        // function out again.
        ApriTabellaMateriali = [this, scelte, conferma](const QString& titolo, bool gestione, bool tutti) {
            // One text per opening: title, the two flags as 0 or 1, and the filter in force at
            // that moment. The filter contains bars of its own, as in "0|0||A|B|".
            aperture << QStringLiteral("%1|%2|%3|%4").arg(titolo).arg(gestione).arg(tutti).arg(FiltroMaterialiPannelli);
            QStringList& sel = TabellaMateriali.MaterialeSelezionato;
            // The selection has one text per field, not per row. It is rebuilt at each opening so
            // that choices do not pile up.
            sel = QStringList(NumeroMaterialeSelezionato, QString());
            for (const Scelta& s : scelte) {
                // The position in this array is the field number: the note is 11 and the priority
                // 12, with four unused fields before them. The loop relies on the field count not
                // exceeding these thirteen entries.
                const QString campi[] = {s.codice, s.descrizione, s.rotazione, s.colore, s.misura2, s.misura1,
                                         s.quantita, QString(), QString(), QString(), QString(), s.note, s.priorita};
                // Each chosen row adds its value and a bar, also when the value is blank, so the
                // rows stay aligned across fields. For kTre field 0 becomes "A|B|C|".
                for (int i = 0; i < NumeroMaterialeSelezionato; ++i)
                    sel[i] += campi[i] + u'|';
            }
            // The selection is filled even when the answer is no, so a cancelled choice tests that
            // the caller looks at the answer and not at the rows.
            return conferma;
        };
    }

    QStringList aperture;

private:
    std::function<bool(const QString&, bool, bool)> m_apri;
};

// ---- Material choice ----

struct CasoScelta {
    const char* nome;
    int rigaCorrente;
    int righePiene;        // rows 1.. filled before the choice
    int righeTabella;      // the stock table's row count (0: as it is)
    std::vector<Scelta> scelte;
    int primaRiga;         // where the first chosen row lands
    int rigaDopo;          // the current row afterwards
};

class SceltaPannelliTest : public ComandiTabelle, public ::testing::WithParamInterface<CasoScelta> {};

// Fills the upper rows with old stock, chooses materials and then checks each landing row field by
// field, the row above the start and the current row.
TEST_P(SceltaPannelliTest, ChosenRowsFillTheStockFromTheStartRow)
{
    const CasoScelta& c = GetParam();
    // The row count includes the header: a count of 5 leaves rows 1 to 4 for stock.
    if (c.righeTabella)
        pan.setRowCount(c.righeTabella);
    for (int r = 1; r <= c.righePiene; ++r)
        Riga(pan, r, {"vecchio", "OLD", "9", "900", "90"});
    pan.setCurrent(2, c.rigaCorrente);
    Finestra(c.scelte);
    SceltaMaterialePannelli(t, 1);
    // Exactly one opening, with the last flag on and an empty filter: the stock choice is not
    // limited to certain materials, unlike the order's. The loop below is pointless if the window
    // did not open, hence the assertion.
    ASSERT_EQ(aperture, QStringList{"Materiale di cui è composto|0|1|"});
    int riga = c.primaRiga;
    const rColonneGriglie& k = ColonneGriglie;
    for (const Scelta& s : c.scelte) {
        EXPECT_EQ(pan.cell(2, riga), s.codice) << c.nome << " row " << riga;
        EXPECT_EQ(pan.cell(1, riga), s.descrizione) << c.nome;
        // A blank quantity in the choice keeps the one already in the row, which is the 9 of the
        // old stock.
        EXPECT_EQ(pan.cell(3, riga), s.quantita.isEmpty() ? QStringLiteral("9") : s.quantita) << c.nome;
        EXPECT_EQ(pan.cell(4, riga), s.misura1) << c.nome;
        EXPECT_EQ(pan.cell(k.ColPanMisura2, riga), s.misura2) << c.nome;
        EXPECT_EQ(pan.cell(k.ColPanNote, riga), s.note) << c.nome;
        EXPECT_EQ(pan.cell(k.ColPanPr, riga), s.priorita) << c.nome;
        ++riga;
    }
    EXPECT_EQ(pan.row(), c.rigaDopo) << c.nome;
    // With a start at row 1 the row above is the header, so there is nothing to compare.
    if (c.primaRiga > 1)
        EXPECT_EQ(pan.cell(2, c.primaRiga - 1), QStringLiteral("OLD")) << c.nome << ": the row above is kept";
    EXPECT_TRUE(PannelliModificati);
}

const std::vector<Scelta> kTre = {{"A", "uno", "", "", "500", "1000", "2", "n1", "1"},
                                  {"B", "due", "", "", "600", "1100", "3", "", ""},
                                  {"C", "tre", "", "", "700", "1200", "4", "n3", "2"}};

// A blank current row does not count as the start: from row 9 with four rows filled, the choice
// lands at row 5. A filled one does, and is overwritten from there. In the last case three rows
// from row 3 need row 5, while a count of 5 ends at row 4.
INSTANTIATE_TEST_SUITE_P(
    Casi, SceltaPannelliTest,
    ::testing::Values(
        CasoScelta{"blank_current_row_below_four_filled", 9, 4, 0, kTre, 5, 5},
        CasoScelta{"filled_current_row_is_overwritten", 2, 4, 0, kTre, 2, 2},
        CasoScelta{"blank_quantity_keeps_the_tables", 1, 1, 0, {{"A", "uno", "", "", "500", "1000", "", "", ""}}, 1, 1},
        CasoScelta{"the_table_grows", 3, 4, 5, kTre, 3, 3}),
    test::NomeCaso());

TEST_F(ComandiTabelle, StockChoiceOfManyRowsGrowsTheTable)
{
    std::vector<Scelta> scelte;
    for (int i = 0; i < 40; ++i)
        scelte.push_back({"M" + QString::number(i), "d", "", "", "1", "2", "1", "", ""});
    pan.setRowCount(10);
    pan.setCurrent(2, 1);
    Finestra(scelte);
    SceltaMaterialePannelli(t, 1);
    // M0 lands in row 1, so the fortieth material is in row 40, and with the header the table
    // needs at least 41 rows.
    EXPECT_EQ(pan.cell(2, 40), QStringLiteral("M39"));
    EXPECT_GE(pan.rowCount(), 41);
}

TEST_F(ComandiTabelle, CancelledStockChoiceChangesNoRowButMarksTheTable)
{
    Riga(pan, 1, {"vecchio", "OLD", "9", "900", "90"});
    Finestra(kTre, false);
    pan.setCurrent(2, 1);
    SceltaMaterialePannelli(t, 1);
    EXPECT_EQ(pan.cell(2, 1), QStringLiteral("OLD"));
    // The table is marked as modified although nothing was taken over; callers cannot read the
    // mark as proof of a change.
    EXPECT_TRUE(PannelliModificati);
}

TEST_F(ComandiTabelle, OrderChoiceOffersTheStockMaterialsAndTakesTheFirstRow)
{
    Riga(pan, 1, {"p", "A", "1", "1000", "500"});
    Riga(pan, 2, {"p", "B", "1", "1000", "500"});
    Riga(ord, 1, {"rif", "", "3", "100", "100"});
    ord.setCurrent(0, 1);
    // Two rows are confirmed, but an order row has one material: the first, B, is taken and A is
    // dropped.
    Finestra({{"B", "bi", "S", "V", "", "", "", "", ""}, {"A", "a", "N", "03", "", "", "", "", ""}});
    SceltaMaterialeCommessa(t, 0);
    // The filter lists the materials of the stock table between bars, so the window offers only A
    // and B.
    EXPECT_EQ(aperture, QStringList{"Materiale di cui è composto l'articolo|0|0||A|B|"});
    const rColonneGriglie& k = ColonneGriglie;
    EXPECT_EQ(ord.cell(2, 1), QStringLiteral("B"));
    EXPECT_EQ(ord.cell(k.ColOrdRot, 1), QStringLiteral("S"));
    EXPECT_EQ(ord.cell(k.ColOrdColore, 1), TestoColore(16)) << "vertical grain";
    EXPECT_TRUE(CommessaModificata);

    // A double click on the quantity switches the row, on a size nothing.
    aperture.clear();
    ord.setCurrent(3, 1);
    // The last argument tells a double click, 0, from the command, 1. Only the double click
    // depends on the column.
    SceltaMaterialeCommessa(t, 0);
    EXPECT_EQ(Marche(ord, 1), QStringLiteral("*"));
    ord.setCurrent(4, 1);
    SceltaMaterialeCommessa(t, 0);
    EXPECT_TRUE(aperture.isEmpty());
    // The command opens the window from any column; the header row nothing.
    SceltaMaterialeCommessa(t, 1);
    // The current cell is still on a size, where the double click did nothing. The count then
    // stays at one for the header row.
    EXPECT_EQ(aperture.size(), 1);
    ord.setCurrent(2, 0);
    SceltaMaterialeCommessa(t, 1);
    EXPECT_EQ(aperture.size(), 1);
}

// A double click acts on the first four columns only; where it does nothing
// the cell editor opens instead.
TEST_F(ComandiTabelle, DoubleClickDecidesPerColumn)
{
    // Inputs first, then what is expected. A double click that was not the table's returns false,
    // and the cell editor opens.
    struct Caso {
        const char* nome;
        bool commessa;
        int col;
        bool finestra;     // a materials window installed
        bool bordatura;    // reference codes on
        bool usato;        // the double click was the table's
        int aperture;      // materials windows opened
        const char* marca; // the row's mark afterwards: "*" inactive
    };
    // The quantity needs no window, since it only switches the row. A material column without a
    // window is left to the editor, and so is a size, even with a window installed.
    const Caso casi[] = {
        {"stock_quantity_without_window", false, 3, false, false, true, 0, "*"},
        {"stock_material", false, 2, true, false, true, 1, "-"},
        {"stock_material_without_window", false, 1, false, false, false, 0, "-"},
        {"stock_size", false, 4, true, false, false, 0, "-"},
        {"order_quantity", true, 3, false, false, true, 0, "*"},
        {"order_reference_with_codes_off", true, 1, true, false, true, 1, "-"},
        {"order_row_number", true, 0, true, false, true, 1, "-"},
        {"order_size", true, 4, true, false, false, 0, "-"},
    };
    for (const Caso& c : casi) {
        Riga(pan, 1, {"p", "A", "1", "1000", "500"});
        Riga(ord, 1, {"rif", "A", "3", "100", "100"});
        // Writing the plain numbers removes the inactive mark that a quantity case left behind;
        // otherwise the next case would start with a switched row.
        pan.setCell(0, 1, QStringLiteral("1"));
        ord.setCell(0, 1, QStringLiteral("1"));
        aperture.clear();
        // An empty function stands for a program in which no materials window is installed.
        if (c.finestra)
            Finestra({{"B", "bi", "", "", "", "", "", "", ""}});
        else
            ApriTabellaMateriali = {};
        Parametri.GestioneBordatura = c.bordatura;
        StringGrid& g = c.commessa ? ord : pan;
        g.setCurrent(c.col, 1);
        EXPECT_EQ(DoppioClicTabella(t, c.commessa), c.usato) << c.nome;
        EXPECT_EQ(aperture.size(), c.aperture) << c.nome;
        EXPECT_EQ(Marche(g, 1), QString::fromLatin1(c.marca)) << c.nome;
        // The material goes to column 2 whichever column was clicked, be it the row number or the
        // reference.
        if (c.aperture)
            EXPECT_EQ(g.cell(2, 1), QStringLiteral("B")) << c.nome;
    }
    ord.setCurrent(2, 0);
    EXPECT_FALSE(DoppioClicTabella(t, true)) << "the header row";
}

// With reference codes on, a double click on the order's reference asks the
// code window (a stand-in here) for that row and never the materials window;
// only a confirmed code refreshes the totals and marks the order modified.
TEST_F(ComandiTabelle, DoubleClickOnTheReferenceAsksForItsCode)
{
    struct Caso {
        const char* nome;
        bool finestra; // a code window installed
        bool conferma; // the user confirms it
    };
    const Caso casi[] = {
        {"confirmed", true, true},
        {"cancelled", true, false},
        {"no_code_window", false, false},
    };
    Parametri.GestioneBordatura = true;
    // The materials window is installed too, so a double click that went to it by mistake would be
    // recorded in aperture.
    Finestra({{"B", "bi", "", "", "", "", "", "", ""}});
    for (const Caso& c : casi) {
        Riga(ord, 1, {"rif", "A", "3", "100", "100"});
        Riga(ord, 2, {"rif2", "A", "1", "100", "100"});
        // The second row is current, so a handler that was given the wrong row would be noticed.
        ord.setCurrent(1, 2);
        // The mark and the totals are reset in each round, because a confirmed case leaves both
        // set and would hide a missing update later.
        CommessaModificata = false;
        TotaliCommessa = {};
        aperture.clear();
        std::vector<int> righe;
        // The function installed below refers to variables of a single round, so it is removed
        // before the next case, which may run without one.
        t.CodiceRiferimento = nullptr;
        if (c.finestra)
            t.CodiceRiferimento = [&righe, &c](StringGrid& g, int riga) {
                righe.push_back(riga);
                if (c.conferma)
                    g.setCell(1, riga, QStringLiteral("rif2-X"));
                return c.conferma;
            };
        // The click counts as used in all three cases, also when cancelled or without a code
        // window.
        EXPECT_TRUE(DoppioClicTabella(t, true)) << c.nome << ": no cell editor opens";
        EXPECT_EQ(righe, c.finestra ? std::vector<int>{2} : std::vector<int>{}) << c.nome;
        EXPECT_TRUE(aperture.isEmpty()) << c.nome;
        EXPECT_EQ(ord.cell(2, 2), QStringLiteral("A")) << c.nome;
        EXPECT_EQ(CommessaModificata, c.conferma) << c.nome;
        // The rows ask for 3 and 1 pieces, so refreshed totals give 4. Without a confirmation the
        // reset value 0 must remain.
        EXPECT_EQ(TotaliCommessa.Pezzi, c.conferma ? 4 : 0) << c.nome;
    }
}

// "<" typed as the reference in maintenance mode asks for a random piece; a
// row derived before any random material is drawn is a new piece, not one
// of size 0.
TEST_F(ComandiTabelle, TestPieceOnRequestInMaintenanceMode)
{
    TabellaMaterialiDiProva(home, {{"A", "a", "2", "3000", "1800"}});
    // Maintenance mode learns the phrases shown, into the dictionary of the
    // language in use.
    home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), "1\r\n");
    GeneratoreCasuale casuale(3);
    // A complete row above the request gives a later piece something to be derived from.
    Riga(ord, 1, {"Anta", "A", "4", "600", "400"});
    ord.setCell(1, 2, QStringLiteral("<"));
    ord.setCurrent(2, 2);
    ModoManutenzione = false;
    // Outside maintenance mode the sign is an ordinary text and must stay in the cell.
    EXPECT_FALSE(PezzoTestRichiesto(ord, casuale));
    EXPECT_EQ(ord.cell(1, 2), QStringLiteral("<"));
    ModoManutenzione = true;
    // Only the sign alone is a request; with anything after it the text is a normal reference.
    ord.setCell(1, 2, QStringLiteral("<x"));
    EXPECT_FALSE(PezzoTestRichiesto(ord, casuale));
    ord.setCell(1, 2, QStringLiteral("<"));
    ASSERT_TRUE(PezzoTestRichiesto(ord, casuale));
    EXPECT_TRUE(ord.cell(1, 2).startsWith(QStringLiteral("P-"))) << "no random material drawn yet: a new piece";
    EXPECT_GT(TestoInt64(ord.cell(4, 2)), 0);
    // After a piece the current cell moves to the reference of the next row, ready for another
    // request.
    EXPECT_EQ(std::pair(ord.col(), ord.row()), std::pair(1, 3));
    // The second request finds a random material drawn by the first, so this piece is derived: its
    // reference carries the row number, and the material matches the row above.
    ord.setCell(1, 3, QStringLiteral("<"));
    ASSERT_TRUE(PezzoTestRichiesto(ord, casuale));
    EXPECT_EQ(ord.cell(1, 3), QStringLiteral("Rf-3"));
    EXPECT_EQ(ord.cell(2, 3), QStringLiteral("A"));
    EXPECT_GT(TestoInt64(ord.cell(4, 3)), 0);
}

// ---- Automatic colours ----

TEST_F(ComandiTabelle, AutomaticColoursOnlyForSeveralMaterialsAndARowWithoutColour)
{
    struct Caso {
        const char* nome;
        std::vector<QStringList> righe; // reference, material, quantity, size; then the colour
        bool atteso;
    };
    // The first case has two materials but no row without a colour. In the last, the row without a
    // colour has no quantity and does not count, which leaves one material that is already
    // coloured.
    const Caso casi[] = {
        {"every row coloured", {{"a", "A", "1", "100", "255"}, {"b", "B", "1", "100", "65280"}}, false},
        {"one material", {{"a", "A", "1", "100", ""}, {"b", "A", "1", "100", ""}}, false},
        {"two materials", {{"a", "A", "1", "100", ""}, {"b", "B", "1", "100", ""}}, true},
        {"no quantity", {{"a", "A", "", "100", ""}, {"b", "B", "1", "100", "255"}}, false},
    };
    const int colore = ColonneGriglie.ColOrdColore;
    for (const Caso& c : casi) {
        // Removes the rows of the previous case, which would otherwise add materials to this one.
        AzzeraCelle(ord, 1, 1);
        int r = 0;
        for (const QStringList& riga : c.righe) {
            // The first four texts go to columns 1 to 4. The colour is written by its own index,
            // since other columns lie between.
            Riga(ord, ++r, riga.mid(0, 4));
            ord.setCell(colore, r, riga.at(4));
        }
        EXPECT_EQ(ServonoColoriMateriali(ord), c.atteso) << c.nome;
    }
}

// ---- Results brought back ----

StringGrid Risultati(int righe, int decimali = 0)
{
    // The column count follows the mode, so the mode must be set before this is called. Two rows
    // more than the results leave room for the header and one blank row at the end.
    StringGrid g(ColonneGriglie.NumColRis, righe + 2);
    for (int r = 1; r <= righe; ++r) {
        g.setCell(0, r, QString::number(r));
        g.setCell(1, r, "resto " + QString::number(r));
        g.setCell(2, r, "MDF");
        g.setCell(3, r, "1");
        g.setCell(4, r, decimali ? "1200,5" : "1200");
        // The linear layout has no second size column to write to.
        if (ModoPannelli)
            g.setCell(ColonneGriglie.ColRisMisura2, r, "600");
    }
    return g;
}

TEST_F(ComandiTabelle, RemainingStockBackWithMargins)
{
    struct Caso {
        const char* nome;
        bool barre;
        int precisione;
        bool opzione;
        const char* misura1;
        const char* misura2;
    };
    // The first two margins, 10 and 10, go to the first size: 1200 becomes 1220. The other two, 20
    // and 10, go to the second: 600 becomes 630. In linear mode only the first pair has a size to
    // act on.
    const Caso casi[] = {
        {"option on", false, 0, true, "1220", "630"},
        {"option off", false, 0, false, "1200", "600"},
        {"one decimal keeps it", false, 1, true, "1220,5", "630"},
        {"linear ignores top and bottom", true, 0, true, "1220", ""},
    };
    for (const Caso& c : casi) {
        Modo(c.barre);
        ImpostaPrecisione(c.precisione);
        // Read after the precision is set, because the margins are given in units of this scale.
        // With one decimal they must still add 20 and not a tenth or ten times that.
        const int64_t scala = ScalaLunghezze;
        const rMarginiRiporto margini{10 * scala, 10 * scala, 20 * scala, 10 * scala};
        StringGrid ris = Risultati(3, c.precisione);
        // The second result row is made inactive, and the mark has to travel with it to the stock
        // table.
        ris.setCell(0, 2, EscludiRiga("2"));
        RiportaRimanenze(ris, pan, margini, c.opzione);
        EXPECT_EQ(pan.cell(4, 1), QString::fromUtf8(c.misura1)) << c.nome;
        if (!c.barre)
            EXPECT_EQ(pan.cell(ColonneGriglie.ColPanMisura2, 1), QString::fromUtf8(c.misura2)) << c.nome;
        EXPECT_EQ(Marche(pan, 3), QStringLiteral("-*-")) << c.nome << ": an inactive row arrives inactive";
        EXPECT_EQ(pan.cell(0, 3), QStringLiteral("3"));
        EXPECT_EQ(pan.cell(1, 3), QStringLiteral("resto 3"));
        EXPECT_EQ(pan.row(), 1);
    }
    // The precision is shared, so it goes back to whole numbers for whatever runs next.
    ImpostaPrecisione(0);
}

TEST_F(ComandiTabelle, EveryRemainingRowArrives)
{
    // 301 rows with the header hold 300 stock rows, so 50 of the 350 arrive only if the table
    // grows.
    pan.setRowCount(301);
    RiportaRimanenze(Risultati(350), pan, {}, false);
    EXPECT_EQ(UltimaRigaUsata(pan, 3), 350);
    EXPECT_EQ(pan.cell(1, 350), QStringLiteral("resto 350"));
}

class RiportoRisultati : public PianoDiProva {};

TEST_F(RiportoRisultati, UnproducedPiecesComeBackAtTheirEnteredSize)
{
    // Piece 10 is 100 x 100 with a piece margin of 4 on each side: entered
    // as 92.
    Parametri.MargineLarghezzaPezzi = 4;
    Parametri.MargineAltezzaPezzi = 4;
    // The setting decides which sizes the totals show. Whatever it is, the order must get 100 - 4
    // - 4 = 92, and the setting itself must be the same afterwards.
    for (int64_t misure : {0, 1, 2}) {
        Parametri.MisurePezzi = misure;
        rRisultati r;
        // The pieces still to be produced are listed first; what comes back depends on the list
        // last built, and here it goes to the order table.
        AggiornaTabellaTotali(r, ListePiano, 0, RisultatoDaProdurre, &pan);
        CommessaModificata = false;
        EXPECT_EQ(RiportaRisultati(t, r, ListePiano), EsitoRiporto::Pezzi);
        EXPECT_EQ(ord.cell(1, 1), QStringLiteral("Pezzo 10")) << misure;
        EXPECT_EQ(ord.cell(4, 1), QStringLiteral("92")) << misure;
        EXPECT_EQ(ord.cell(ColonneGriglie.ColOrdMisura2, 1), QStringLiteral("92")) << misure;
        EXPECT_EQ(Parametri.MisurePezzi, misure);
        EXPECT_TRUE(CommessaModificata);
    }
}

TEST_F(RiportoRisultati, TheQuestionFollowsTheSubsetShown)
{
    struct Caso {
        int elenco;
        bool domanda;
        bool risposta;
        EsitoRiporto esito;
    };
    // The user is asked when the list includes whole panels, as only the offcuts would be brought
    // back. With only offcuts shown there is nothing to ask. A no brings back nothing.
    const Caso casi[] = {
        {ElencoTutti, true, false, EsitoRiporto::Nessuno},
        {ElencoTutti, true, true, EsitoRiporto::Pannelli},
        {ElencoSoloPannelli, true, true, EsitoRiporto::Pannelli},
        {ElencoSoloResti, false, false, EsitoRiporto::Pannelli},
    };
    for (const Caso& c : casi) {
        rRisultati r;
        // The subset is chosen before the table is built.
        r.Elenco = c.elenco;
        AggiornaTabellaTotali(r, ListePiano, 0, RisultatoRimanenti, &pan);
        test::ScriptedDialogs dialoghi;
        if (c.domanda)
            dialoghi.expectConfirm(QStringLiteral("Sei sicuro di voler riportare solo i Resti nella tabella dei Pannelli"),
                                   c.risposta);
        EXPECT_EQ(RiportaRisultati(t, r, ListePiano), c.esito) << c.elenco;
    }
}

// ---- Stock from the materials table ----

TEST_F(ComandiTabelle, SearchOfAvailableStockListsEachMaterialOnceInOrder)
{
    // One row has quantity 0 and must not be offered, although its material is asked for.
    TabellaMaterialiDiProva(home, {{"A", "a uno", "2", "1000", "500"},
                                   {"B", "b uno", "1", "2000", "600"},
                                   {"B", "b vuoto", "0", "2100", "600"},
                                   {"A", "a due", "3", "1100", "500"}});
    Riga(pan, 7, {"vecchio", "OLD", "1", "1", "1"});
    Riga(ord, 1, {"r1", " b", "1", "100", "100"});
    Riga(ord, 2, {"r2", "A", "1", "100", "100"});
    Riga(ord, 3, {"r3", "B", "1", "100", "100"});
    // An inactive order row still asks for its material: A appears in no other row and is
    // nevertheless expected in the result.
    ord.setCell(0, 2, EscludiRiga("2"));
    CercaPannelliDisponibili(t);
    // Materials come in the order in which the order table first names them, and B, asked for
    // twice, is listed once. Within a material the rows keep the sequence of the materials table.
    EXPECT_EQ(Colonna(pan, 2, 4), (QStringList{"B", "A", "A", ""}));
    EXPECT_EQ(Colonna(pan, 1, 3), (QStringList{"b uno", "a uno", "a due"}));
    EXPECT_EQ(Colonna(pan, 4, 3), (QStringList{"2000", "1000", "1100"}));
    EXPECT_EQ(pan.cell(2, 7), QString());
    // The old stock in row 7 is cleared, but the row keeps its number.
    EXPECT_EQ(pan.cell(0, 7), QStringLiteral("7"));
    EXPECT_EQ(ord.cell(2, 1), QStringLiteral("B")) << "the order's material trimmed and upper-cased";
    EXPECT_TRUE(PannelliModificati);
}

// The stock the user typed is replaced only by stock that was found.
TEST_F(ComandiTabelle, ASearchThatFindsNoStockLeavesTheStockTableAsItWas)
{
    TabellaMaterialiDiProva(home, {{"A", "a uno", "2", "1000", "500"}});
    Riga(pan, 1, {"mia lastra", "X", "1", "2800", "2070"});
    Riga(ord, 1, {"r1", " z", "1", "100", "100"});
    // Cleared beforehand, so that the check below shows that a failed search does not set it.
    PannelliModificati = false;
    EXPECT_FALSE(CercaPannelliDisponibili(t));
    EXPECT_EQ(Colonna(pan, 1, 2), (QStringList{"mia lastra", ""}));
    EXPECT_EQ(pan.cell(3, 1), QStringLiteral("1"));
    EXPECT_FALSE(PannelliModificati);
    EXPECT_EQ(ord.cell(2, 1), QStringLiteral("Z")) << "the order's material is still trimmed and upper-cased";
}

// The user's search says why it found no stock; the stock table stays.
TEST_F(ComandiTabelle, TheSearchCommandSaysWhyItFoundNoStock)
{
    TabellaMaterialiDiProva(home, {{"A", "a uno", "2", "1000", "500"}});
    struct Caso {
        const char* materiale;
        const char* messaggio; // nullptr: stock found, nothing said
    } casi[] = {
        {"z", "Non esistono Pannelli da utilizzare per la produzione"},
        {"", "Nessun materiale presente nella commessa"},
        {"a", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.materiale);
        // Both tables are written anew in each round, as a successful search replaces the stock.
        Riga(pan, 1, {"mia lastra", "X", "1", "2800", "2070"});
        Riga(ord, 1, {"r1", c.materiale, "1", "100", "100"});
        // The expected message has to be announced before the search runs. In the last case none
        // is announced.
        if (c.messaggio)
            d.expectMessage(QString::fromUtf8(c.messaggio));
        EXPECT_EQ(RicercaPannelliDisponibili(t), !c.messaggio);
        EXPECT_EQ(pan.cell(1, 1), c.messaggio ? "mia lastra" : "a uno");
        // Without this check a search that failed silently would pass, since its return value is
        // the same.
        EXPECT_TRUE(d.allAnswered());
    }
}

TEST_F(ComandiTabelle, StockIntoTheMaterialsTableWithItsMessages)
{
    TabellaMaterialiDiProva(home, {{"A", "a", "2", "1000", "500"}});
    // Same material and same sizes as the entry in the table, so nothing is new.
    Riga(pan, 1, {"a", "A", "1", "1000", "500"});
    d.expectMessage(QStringLiteral("Aggiornamento effettuato. Non sono stati trovati nuovi materiali."));
    EXPECT_EQ(PannelliInTabellaMateriali(pan, true), 0);
    Riga(pan, 2, {"b", "B", "1", "1000", "500"});
    d.expectMessage(QStringLiteral("Aggiornamento effettuato. Inserito un nuovo materiale"));
    EXPECT_EQ(PannelliInTabellaMateriali(pan, true), 1);
    Riga(pan, 3, {"c", "C", "1", "1000", "500"});
    Riga(pan, 4, {"d", "D", "1", "1000", "500"});
    // The setting holds back only the call with false. The call with true goes ahead regardless,
    // and its two new materials show that the call before it inserted nothing.
    Parametri.AggiornaListaMateriali = false;
    EXPECT_EQ(PannelliInTabellaMateriali(pan, false), 0) << "the setting is off";
    d.expectMessage(QStringLiteral("Aggiornamento effettuato. Inseriti 2 nuovi materiali"));
    EXPECT_EQ(PannelliInTabellaMateriali(pan, true), 2);

    // Loading every row: A and B of the same sizes are updated, E is new.
    Riga(pan, 3, {"e", "E", "1", "1000", "500"});
    pan.clearRow(4, 1);
    d.expectMessage(QStringLiteral("Aggiornamento effettuato. Inserito un nuovo materiale - Aggiornati 2 precedenti materiali"));
    CaricaPannelliInTabellaMateriali(pan);
    // With only A left, nothing is inserted and the message uses its singular form for the update.
    pan.clearRow(3, 1);
    pan.clearRow(2, 1);
    d.expectMessage(QStringLiteral("Aggiornamento effettuato.  - Aggiornato un precedente"));
    CaricaPannelliInTabellaMateriali(pan);
}

// ---- Random test pieces ----

TEST_F(ComandiTabelle, RandomTestPiecesWithAFixedSeed)
{
    TabellaMaterialiDiProva(home, {{"A", "a", "2", "3000", "1800"}, {"B", "b", "1", "2400", "1200"}});
    // The time is passed in, so the reference of a new piece is the same in each round.
    const QDateTime adesso(QDate(2017, 1, 2), QTime(12, 0));
    GeneratoreCasuale casuale(42);
    const rColonneGriglie& k = ColonneGriglie;
    for (int volta = 0; volta < 50; ++volta) {
        // Each piece moves the current cell on, so it is set back to make all fifty land in row 1.
        // There is no row above to derive from, and the piece is therefore a new one.
        ord.setCurrent(2, 1);
        GeneraPezzoTest(ord, false, casuale, adesso);
        EXPECT_EQ(ord.cell(1, 1), QStringLiteral("P-150000"));
        // Read after the piece is made, because it is the length of the material just drawn. For
        // 3000 the size must lie between 200 and 3000, for 2400 between 160 and 2400.
        const int64_t lm = TabellaMateriali.LunghezzaMaterialeCasuale;
        const int64_t q = TestoInt64(ord.cell(3, 1));
        const int64_t l = TestoInt64(ord.cell(4, 1));
        EXPECT_TRUE(q >= 15 && q <= 74) << q;
        EXPECT_TRUE(l >= lm / 15 && l <= lm) << l;
        EXPECT_EQ(std::pair(ord.col(), ord.row()), std::pair(1, 2));
    }
    ord.setCurrent(2, 3);
    ord.setCell(2, 2, QStringLiteral("B"));
    ord.setCurrent(2, 4);
    // The derived piece takes the material of the row above as it stands, even one that the
    // materials table does not contain.
    ord.setCell(2, 3, QStringLiteral("ZZ"));
    GeneraPezzoTest(ord, false, casuale, adesso);
    EXPECT_EQ(ord.cell(1, 4), QStringLiteral("Rf-4"));
    EXPECT_EQ(ord.cell(2, 4), QStringLiteral("ZZ"));
    const int64_t q = TestoInt64(ord.cell(3, 4));
    // The accepted range is 3 plus a draw below the quantity of row 1: for a quantity of 20 that
    // is 3 to 22.
    EXPECT_TRUE(q >= 3 && q < TestoInt64(ord.cell(3, 1)) + 3);
    EXPECT_TRUE(ord.cell(k.ColOrdRot, 4).isEmpty() || ord.cell(k.ColOrdRot, 4) == LetteraSi());

    // The same seed makes the same piece.
    GeneratoreCasuale a(7), b(7);
    // The copy is taken before either piece is made, so both generators start from the same rows
    // and the same seed.
    StringGrid altro = ord;
    ord.setCurrent(2, 1);
    altro.setCurrent(2, 1);
    GeneraPezzoTest(ord, true, a, adesso);
    GeneraPezzoTest(altro, true, b, adesso);
    EXPECT_EQ(ord.rowTexts(1), altro.rowTexts(1));
}

TEST_F(ComandiTabelle, RandomPiecesFromAnEmptyMaterialsTableBreakNothing)
{
    TabellaMaterialiDiProva(home, {});
    GeneratoreCasuale casuale(1);
    ord.setCurrent(2, 1);
    GeneraPezzoTest(ord, true, casuale);
    // With no material to draw, the piece is still written, with a blank material and size 0.
    EXPECT_EQ(ord.cell(2, 1), QString());
    EXPECT_EQ(ord.cell(4, 1), QStringLiteral("0"));
    // A quantity of 0 leaves the next draw an empty range. The first piece moved the current cell
    // to row 2, which is where the second one lands.
    ord.setCell(3, 1, QStringLiteral("0"));
    GeneraPezzoTest(ord, false, casuale);
    EXPECT_EQ(ord.cell(3, 2), QStringLiteral("3")) << "Random(0) is 0";
}

} // namespace
} // namespace bralvo
