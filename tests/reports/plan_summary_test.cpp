// The summary of plans and the job balance on plan fixtures: rows, measure
// lists in list and drawing order, merging, grouping with its messages, the
// multiple, sorting, the material filter, a result of more plans than the
// old row limit, the print call, and the balance with its edge cases.
#include "foundation/job_header.h"
#include "reports/plan_summary.h"

#include "plan_builder.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include "cutting/plan_queries.h"
#include "cutting/solutions_file.h"
#include "foundation/grid_ops.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Two materials: plans 1, 2 and 3 of MDF cut a 1000 x 800 sheet into the same
// two pieces (row 7) and differ only in their waste; plan 4 of PINO cuts one
// piece of row 8 and leaves a remnant.
//
//   plans 1-3 (MDF)          plan 4 (PINO)
//   +-----+-----+------+     +------+---------+
//   |  7  |  7  | waste|     |  8   | remnant |
//   +-----+-----+------+     +------+---------+
class Summary : public ::testing::Test {
protected:
    // The mode is program-wide, so it is set here instead of relying on what an earlier test left
    // behind.
    void SetUp() override
    {
        ImpostaModoBarre(false);
        // Stock and orders given without a material name count as MDF. Six pieces are ordered in
        // row 7 because plans 1 to 3 cut two each.
        b.stock(1, 1000, 800, 3);
        b.stock(2, 2000, 500, 1, QStringLiteral("PINO"));
        b.order(7, 300, 800, 6);
        b.order(8, 600, 500, 1, false, QStringLiteral("PINO"));
        // With a kerf of 4 the second piece starts at 300 + 4 = 304 and the waste at 2 x 304 =
        // 608. The waste widths 380, 390 and 400 are what keeps the three plans from being equal.
        for (int i = 0; i < 3; ++i) {
            const int64_t p = b.open(1);
            b.place(p, 7, 0, 0);
            b.place(p, 7, 304, 0);
            waste(p, 608, 0, 380 + 10 * i, 800);
        }
        // The remnant begins after the 600 wide piece and its kerf, at 604, and is 2000 - 604 =
        // 1396 wide over the full height of 500.
        const int64_t p4 = b.open(2);
        b.place(p4, 8, 0, 0);
        CreaArea(b.lists(), false, 0, 0, b.used(p4).idMat, 0, 604, p4, 2, 500 + b.kerf(), 1396 + b.kerf());
        // Unmerged pieces with separator 0 keep the lists in the plain form "a + b", which the
        // expected texts rely on. Tests of merging switch this on themselves.
        r.Parametri.UnisciPezzi = false;
        r.Parametri.Separatore = 0;
    }
    // Takes position and size in the order x, y, w, h but hands them on as y before x and h before
    // w. The kerf is added to both sizes because the summary shows areas without it: a width of
    // 380 is passed as 384 and printed as 380.
    void waste(int64_t plan, int64_t x, int64_t y, int64_t w, int64_t h)
    {
        CreaArea(b.lists(), true, 0, 0, b.used(plan).idMat, y, x, plan, 1, h + b.kerf(), w + b.kerf());
    }
    // Column first, then row, as in the grid itself. Row 0 holds the headings, so plan rows start
    // at 1.
    QString cell(int c, int row) const { return r.Griglia.cell(c, row); }

    PlanBuilder b{4};
    Riepilogo r;
};

TEST_F(Summary, OneRowPerPlanWithItsMeasures)
{
    r.Crea(b.lists(), false);
    ASSERT_EQ(r.UltimaRiga(), 4);
    EXPECT_EQ(cell(RpNumeroRiga, 1), "1");
    EXPECT_EQ(cell(RpMateriale, 1), "MDF");
    EXPECT_EQ(cell(RpNumero, 1), "1");
    // Measures are written with the second dimension first: the 1000 x 800 sheet appears as 800 by
    // 1000.
    EXPECT_EQ(cell(RpMisura, 1), TestoDimensioni(800, 1000));
    const QString pezzo = TestoDimensioni(800, 300);
    EXPECT_EQ(cell(RpPezzi, 1), pezzo + " + " + pezzo);
    EXPECT_EQ(cell(RpScarti, 2), TestoDimensioni(800, 390));
    EXPECT_EQ(cell(RpResti, 4), TestoDimensioni(500, 1396));
    // Plan numbers stand between dashes, also at both ends, so a single plan 3 reads "-3-" and a
    // group reads "-1-2-3-".
    EXPECT_EQ(cell(RpPiani, 3), "-3-");
    EXPECT_EQ(cell(RpMateriale, 4), "PINO");
    // The summary text runs sheet, arrow, pieces, wastes in round brackets, remnants in square
    // ones. Plan 4 has no waste, and its brackets stay in the text, empty.
    EXPECT_EQ(cell(RpRiepilogo, 4), TestoDimensioni(500, 2000) + " ---> " + TestoDimensioni(500, 600) + " () ["
                                        + TestoDimensioni(500, 1396) + "]");
}

// The grouping message in the language in force, every word of it.
TEST_F(Summary, TheGroupingMessageIsInTheLanguageInForce)
{
    // The dictionary and the language file are written under a temporary home, so the program's
    // own files stay untouched.
    TempHome home;
    ProgramStateGuard stato;
    const QStringList righe = {
        "Da|From|De|De|Aus||",
        "piani di taglio distinti|distinct cutting plans|planes de corte distintos|plans de coupe distincts|"
        "verschiedene Schnittpläne||",
        "sono stati raggruppati in|were grouped into|se han agrupado en|ont été regroupés en|wurden zusammengefasst in||",
    };
    // Each dictionary row starts with the Italian phrase, followed by its translations. The bytes
    // must be Windows-1252, which matters for the accented letters in the French and German
    // entries.
    home.writeBytes("Altri/Dizionario.dat", encodeWindows1252(righe.join("\r\n") + "\r\n"));
    // Value 3 selects the third field of a row, the Spanish one. Both files must exist before
    // LeggiLingua runs and the dictionary is loaded again.
    home.writeBytes("Dati/Sys/Lingua.dat", "3\r\n");
    LeggiLingua();
    DizionarioDaRicaricare = true;
    r.Parametri.SoloPezzi = true;
    r.Raggruppato = true;
    r.Crea(b.lists(), true);
    // The message is put together from three separately translated phrases with the counts between
    // them, so a phrase missed by the translation would show up here in Italian.
    EXPECT_EQ(r.Messaggio, "De 4 se han agrupado en 2 planes de corte distintos");
    // Language and dictionary are shared by the whole process. Without this reset later tests
    // could still get the Spanish texts of a folder that is gone.
    LinguaCorrente = -1;
    DizionarioDaRicaricare = true;
}

TEST_F(Summary, GroupsEqualPlansOnlyWhenOnlyPiecesCount)
{
    // SoloPezzi is still off, so the wastes of 380, 390 and 400 count and no two plans are equal.
    // Crea then switches Raggruppato back off and leaves the four separate rows.
    r.Raggruppato = true;
    r.Crea(b.lists(), true);
    EXPECT_FALSE(r.Raggruppato);
    EXPECT_EQ(r.Messaggio, "Non vi sono piani di taglio uguali");
    EXPECT_EQ(r.UltimaRiga(), 4);

    // Once wastes are ignored, plans 1 to 3 match and plan 4 stays alone: four plans, two groups.
    // Raggruppato has to be set again because the failed grouping above cleared it.
    r.Parametri.SoloPezzi = true;
    r.Raggruppato = true;
    r.Crea(b.lists(), true);
    EXPECT_TRUE(r.Raggruppato);
    EXPECT_EQ(r.Messaggio, "Da 4 sono stati raggruppati in 2 piani di taglio distinti");
    ASSERT_EQ(r.UltimaRiga(), 2);
    // Sorted by "Numero", descending.
    EXPECT_EQ(cell(RpNumero, 1), "3");
    EXPECT_EQ(cell(RpPiani, 1), "-1-2-3-");
    EXPECT_EQ(cell(RpPiani, 2), "-4-");
    EXPECT_TRUE(cell(RpRiepilogo, 1).startsWith("3 x " + TestoDimensioni(800, 1000) + " ---> "));

    // The main window's filter on MDF: three plans become one.
    r.Filtro = CercaIdNome(b.lists().TabellaNomi, QStringLiteral("MDF"));
    r.Raggruppato = true;
    r.Crea(b.lists(), true);
    EXPECT_EQ(r.Messaggio, "Da 3 sono stati raggruppati in un solo piano di taglio");
    EXPECT_EQ(r.UltimaRiga(), 1);
}

TEST_F(Summary, MaterialFilterKeepsOnlyThatMaterial)
{
    // The filter is the id of a name in the table of names, not the text. Plan 4 moves up to row 1
    // but keeps its own plan number.
    r.Filtro = CercaIdNome(b.lists().TabellaNomi, QStringLiteral("PINO"));
    r.Crea(b.lists(), false);
    ASSERT_EQ(r.UltimaRiga(), 1);
    EXPECT_EQ(cell(RpMateriale, 1), "PINO");
    EXPECT_EQ(cell(RpPiani, 1), "-4-");
}

TEST_F(Summary, MergesEqualMeasuresInAscendingOrder)
{
    // UnisciMisure works from the text in the cell, so the lists can be typed in by hand here once
    // Crea has made the rows.
    r.Crea(b.lists(), false);
    r.Griglia.setCell(RpPezzi, 1, "14,50 + 14,50 + 13,50");
    r.Parametri.PezziCrescente = true;
    r.UnisciMisure(1, RpPezzi);
    // Each distinct measure becomes "count=measure" followed by three spaces, also after the last
    // one.
    EXPECT_EQ(cell(RpPezzi, 1), "1=13,50   2=14,50   ");
    // Every distinct measure also gets a column after the eleven fixed ones, 0 to 10: the heading
    // holds the measure and the row holds its count. Two measures give 11 + 2 = 13 columns.
    ASSERT_EQ(r.Griglia.colCount(), 13);
    EXPECT_EQ(cell(11, 0), "13,50");
    EXPECT_EQ(cell(12, 0), "14,50");
    EXPECT_EQ(cell(11, 1), "1");
    EXPECT_EQ(cell(12, 1), "2");

    // Both measures already have a column from row 1, so this row reuses them. The descending
    // order affects only the text in the cell.
    r.Griglia.setCell(RpPezzi, 2, "14,50 + 13,50");
    r.Parametri.PezziCrescente = false;
    r.UnisciMisure(2, RpPezzi);
    EXPECT_EQ(cell(RpPezzi, 2), "1=14,50   1=13,50   ");
    EXPECT_EQ(r.Griglia.colCount(), 13); // the columns exist already

    // With the separator "- " a "-" inside a piece's text stays in it.
    r.Parametri.Separatore = 2;
    // Splitting at a bare dash would cut "Anta-1 14,50" into "Anta" and "1 14,50". Kept whole, its
    // two copies are counted as one measure.
    r.Parametri.PezziCrescente = true;
    r.Griglia.setCell(RpPezzi, 3, "Anta-1 14,50 - Anta-1 14,50 - 13,50");
    r.UnisciMisure(3, RpPezzi);
    EXPECT_EQ(cell(RpPezzi, 3), "1=13,50   2=Anta-1 14,50   ");
}

TEST_F(Summary, MergedPiecesOfTheBuildAddTheirColumns)
{
    // Here Crea does the merging itself, without a separate call to UnisciMisure. Two equal pieces
    // give one entry and one extra column, number 11.
    r.Parametri.UnisciPezzi = true;
    r.Crea(b.lists(), false);
    const QString pezzo = TestoDimensioni(800, 300);
    EXPECT_EQ(cell(RpPezzi, 1), "2=" + pezzo + "   ");
    EXPECT_EQ(cell(11, 0), pezzo);
    EXPECT_EQ(cell(11, 1), "2");
}

TEST_F(Summary, DrawingOrderListsASingleRemnantAndOrdersByBands)
{
    r.Parametri.OrdineDisegno = true;
    r.Crea(b.lists(), false);
    EXPECT_EQ(cell(RpResti, 4), TestoDimensioni(500, 1396));

    // A plan whose pieces lie in three bands of 100 along the first axis; the
    // list holds them newest first: x = 10, 250, 150, 20 (laid in reverse).
    PlanBuilder c(0);
    c.stock(1, 1000, 1000);
    // The first sizes 100, 90, 80 and 70 all differ, so each piece can be recognised in the
    // resulting text.
    c.order(1, 100, 50, 1);
    c.order(2, 90, 50, 1);
    c.order(3, 80, 50, 1);
    c.order(4, 70, 50, 1);
    const int64_t p = c.open(1);
    c.place(p, 4, 20, 100);
    c.place(p, 3, 150, 0);
    c.place(p, 2, 250, 0);
    c.place(p, 1, 10, 0);
    Riepilogo d;
    d.Parametri.UnisciPezzi = false;
    d.Parametri.OrdineDisegno = true;
    d.Crea(c.lists(), false);
    // The pieces at x = 10 and 20 share the first band, 150 falls in the second and 250 in the
    // third. The order is therefore pieces 1, 4, 3, 2, with sizes 100, 70, 80, 90.
    EXPECT_EQ(d.Griglia.cell(RpPezzi, 1), TestoDimensioni(50, 100) + " + " + TestoDimensioni(50, 70) + " + "
                                              + TestoDimensioni(50, 80) + " + " + TestoDimensioni(50, 90));
    // The same plan without drawing order falls back to the order of the list, newest piece first:
    // 100, 90, 80, 70.
    d.Parametri.OrdineDisegno = false;
    d.Crea(c.lists(), false);
    EXPECT_EQ(d.Griglia.cell(RpPezzi, 1), TestoDimensioni(50, 100) + " + " + TestoDimensioni(50, 90) + " + "
                                              + TestoDimensioni(50, 80) + " + " + TestoDimensioni(50, 70));
}

TEST_F(Summary, RebuildWhileGroupedKeepsInitialCountsAndTheMultipleRoundsUp)
{
    r.Tolleranza = true;
    // Equality must rest on the pieces alone, both for the wastes of different width and for the
    // two plans added below, which have no waste area at all.
    r.Parametri.SoloPezzi = true;
    r.Raggruppato = true;
    r.Crea(b.lists(), false);
    ASSERT_EQ(r.UltimaRiga(), 2);
    EXPECT_FALSE(r.MultiploVisibile);
    // If the multiple did apply here, the counts 3 and 1 would both become 4 and no longer match
    // RpNumeroIniziale.
    r.Multiplo = 4; // hidden while grouped: no effect
    r.Crea(b.lists(), true);
    for (int row = 1; row <= r.UltimaRiga(); ++row)
        EXPECT_EQ(cell(RpNumeroIniziale, row), cell(RpNumero, row)) << row;

    // Five equal plans and "Multiplo" 4, pressed from the separated table.
    for (int i = 0; i < 2; ++i) {
        const int64_t p = b.open(1);
        b.place(p, 7, 0, 0);
        b.place(p, 7, 304, 0);
    }
    // The separated build has to come first, since it makes the multiple visible and only then
    // does the grouped build apply it. Five plans round up to 8, the next multiple of 4, while
    // RpNumeroIniziale keeps the real count of 5.
    r.Raggruppato = false;
    r.Crea(b.lists(), false);
    EXPECT_TRUE(r.MultiploVisibile);
    r.Raggruppato = true;
    r.Crea(b.lists(), false);
    EXPECT_EQ(cell(RpNumero, 1), "8");
    EXPECT_EQ(cell(RpNumeroIniziale, 1), "5");
}

TEST_F(Summary, NumericSortColumnsPerMode)
{
    // Linear mode adds columns 3, 6 and 7 to the numeric ones. The question depends on the mode
    // and the column number only, so it can be asked before any table is built.
    const std::vector<int> numericiPannelli{0, 2, 8, 11, 12};
    const std::vector<int> numericiBarre{0, 2, 3, 6, 7, 8, 11, 12};
    for (const bool barre : {false, true}) {
        ImpostaModoBarre(barre);
        const auto& attesi = barre ? numericiBarre : numericiPannelli;
        for (int c = 0; c <= 12; ++c)
            EXPECT_EQ(r.ColonnaNumerica(c), std::find(attesi.begin(), attesi.end(), c) != attesi.end())
                << "column " << c << (barre ? " linear" : " rectangular");
    }
    // Back to rectangular mode before building, because the plans of the fixture are rectangular.
    ImpostaModoBarre(false);
    r.Crea(b.lists(), false);
    r.Griglia.setCell(RpNumeroRiga, 2, "*2");
    r.Griglia.setCell(RpNumero, 3, "10");
    // The counts are now 1, 9, 10 and 1. Sorted descending as text, "9" would come before "10" and
    // plan 2 would lead instead of plan 3.
    r.Griglia.setCell(RpNumero, 2, "9");
    r.Ordina(RpNumero, false);
    EXPECT_EQ(cell(RpPiani, 1), "-3-"); // 10 before 9: numeric, not text
    EXPECT_EQ(cell(RpNumeroRiga, 2), "*2"); // the exclusion mark moves with its row
    EXPECT_EQ(cell(RpPiani, 2), "-2-");
}

TEST_F(Summary, CommandsOnRows)
{
    // Sposta returns the row where the line ends up. Moving row 1 up or row 4 down has nowhere to
    // go and returns the same row.
    r.Crea(b.lists(), false);
    EXPECT_EQ(r.Sposta(1, true), 1);
    EXPECT_EQ(r.Sposta(1, false), 2);
    EXPECT_EQ(cell(RpPiani, 2), "-1-");
    EXPECT_EQ(r.Sposta(4, false), 4);
    // After the move the rows hold plans 2, 1, 3, 4, so the asterisks mark plans 2 and 3. Deleting
    // them leaves plans 1 and 4, and the remaining rows are numbered afresh from 1.
    r.Griglia.setCell(RpNumeroRiga, 1, "*1");
    r.Griglia.setCell(RpNumeroRiga, 3, "*3");
    r.EliminaEsclusi();
    ASSERT_EQ(r.UltimaRiga(), 2);
    EXPECT_EQ(cell(RpPiani, 1), "-1-");
    EXPECT_EQ(cell(RpPiani, 2), "-4-");
    EXPECT_EQ(cell(RpNumeroRiga, 2), "2");
}

TEST(SummaryMany, EveryPlanHasARowBeyondTenThousand)
{
    PlanBuilder b(0);
    const int piani = 10010;
    // The plans stay empty, as a plan needs no pieces to get its row. The last row must still name
    // plan 10010, which shows that the rows follow the plans to the end.
    b.stock(1, 1000, 1000, piani);
    for (int i = 0; i < piani; ++i)
        b.open(1);
    Riepilogo r;
    r.Crea(b.lists(), false);
    EXPECT_EQ(r.UltimaRiga(), piani);
    EXPECT_EQ(r.Griglia.cell(RpPiani, piani), QString("-%1-").arg(piani));
}

// The print: slot 8, the rows up to the last summary, the end notes, the
// title naming the job; a column with neither heading nor values (the
// description while descriptions are not shown) is left out of the table
// and of the column choice, and the choice made on the printed columns goes
// back to their places in the stored choice.
TEST_F(Summary, PrintHandsSlot8TheRowsColumnsAndEndNotes)
{
    // Records what the print hook receives, so that the checks can run after the call has
    // returned.
    struct Chiamata {
        int slot = 0, ultimaRiga = 0, ultimaColonna = 0;
        QString note, titolo;
        InsiemeColonne sinistra, destra, centro;
        QStringList intestazioni;
    };
    struct Caso {
        const char* nome;
        bool descrizione;
        QStringList intestazioni;
        InsiemeColonne sinistra, centro;
    };
    // The column sets hold printed positions, not table positions. Without the description every
    // column after it moves one place to the left, so "Riepilogo" and "Pannelli" are 8 and 9
    // instead of 9 and 10.
    const Caso casi[] = {
        {"without descriptions", false,
         {"N.", "Materiale", "Numero", "Pannello", "Pezzi", "Scarti", "Resti", "Pr.", "Riepilogo", "Pannelli"},
         {8, 9}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"with descriptions", true,
         {"N.", "Materiale", "Numero", "Pannello", "Descrizione", "Pezzi", "Scarti", "Resti", "Pr.", "Riepilogo",
          "Pannelli"},
         {4, 9, 10}, {0, 1, 2, 3, 5, 6, 7, 8}},
    };
    // The hook, the stored choices, the job header and the title option are program-wide and are
    // put back at the end. The checks in between are EXPECT ones, which do not leave the test
    // early, so the restoring is reached.
    const StampaGrigliaFn prima = StampaGriglia;
    const QString barre = Ultimo.ColonneSlot8Barre, pannelli = Ultimo.ColonneSlot8Pannelli;
    const rIntestazioneCommessa intestazione = IntestazioneCommessa;
    const bool stampaTitolo = Parametri.StampaTitoloCommessa;
    IntestazioneCommessa.Titolo = QStringLiteral("Cucina Rossi");
    Parametri.StampaTitoloCommessa = true;
    NomiArticolo();
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        r.Parametri.Descrizione = k.descrizione;
        r.Prepara(b.lists());
        r.Crea(b.lists(), false);
        Chiamata chiamata;
        // Captures the chiamata of the current round by reference. That object ends with the
        // round, so the hook may not be called afterwards and is replaced right after the loop.
        StampaGriglia = [&](const StringGrid& g, int slot, const QString& note, const QString& titolo, QString& spunte,
                            bool, const InsiemeColonne& i1, const InsiemeColonne& i2, const InsiemeColonne& i3, int,
                            int ultimaRiga, int, int ultimaColonna) {
            chiamata = {slot, ultimaRiga, ultimaColonna, note, titolo, i1, i2, i3, {}};
            // The headings are read during the call, from row 0 of the grid that is actually
            // printed. The last column is inclusive.
            for (int c = 0; c <= ultimaColonna; ++c)
                chiamata.intestazioni << g.cell(c, 0);
            // The user leaves out the third printed column.
            spunte = QStringLiteral("SSNSSSSSSSS").left(ultimaColonna + 1);
        };
        // Both stored choices are emptied so that the second case does not start from the marks
        // left by the first.
        Ultimo.ColonneSlot8Barre = Ultimo.ColonneSlot8Pannelli = QString();
        r.Stampa("Titolo", "Riepilogo dei piani");
        EXPECT_EQ(chiamata.slot, 8);
        EXPECT_EQ(chiamata.ultimaRiga, 4);
        EXPECT_EQ(chiamata.intestazioni, k.intestazioni);
        EXPECT_EQ(chiamata.sinistra, k.sinistra);
        EXPECT_TRUE(chiamata.destra.isEmpty());
        EXPECT_EQ(chiamata.centro, k.centro);
        EXPECT_EQ(chiamata.titolo, QStringLiteral("Titolo Commessa: Cucina Rossi"));
        // The end notes list the wastes of all plans in ascending order, then the remnants, then
        // the text given to Stampa, with "|" between the parts.
        EXPECT_EQ(chiamata.note, "(Scarti) " + TestoDimensioni(800, 380) + " " + TestoDimensioni(800, 390) + " "
                                     + TestoDimensioni(800, 400) + "|[Resti] " + TestoDimensioni(500, 1396)
                                     + "|Riepilogo dei piani");
        // "Numero" (column 2) is off at its own place in the stored choice.
        const QString& spunte = ModoBarre ? Ultimo.ColonneSlot8Barre : Ultimo.ColonneSlot8Pannelli;
        // Column 2 lies before the description, so its place is the same in both cases, whether or
        // not a column was dropped from the print.
        EXPECT_EQ(spunte.left(3), QStringLiteral("SSN")) << spunte.toStdString();
    }
    StampaGriglia = prima;
    Ultimo.ColonneSlot8Barre = barre;
    Ultimo.ColonneSlot8Pannelli = pannelli;
    IntestazioneCommessa = intestazione;
    Parametri.StampaTitoloCommessa = stampaTitolo;
}

TEST(SummaryColours, CellsOfBothTables)
{
    const int bianco = ColoreRGB(255, 255, 255);
    struct Caso {
        int colonna, riga, testo, sfondo;
    } riepilogo[] = {
        {3, 1, ColoreRGB(0, 0, 128), bianco},
        {5, 2, ColoreRGB(128, 0, 0), ColoreRGB(242, 240, 227)},
        {9, 1, ColoreRGB(255, 0, 0), bianco},
        {1, 1, 0, ColoreRGB(240, 240, 240)},
        {6, 4, 0, ColoreRGB(0, 242, 0)},      // the search hit
        {7, 4, 0, ColoreRGB(166, 255, 166)},  // the rest of its row
        {2, 4, 0, ColoreRGB(151, 240, 151)},  // darkened in column 2
    };
    // The last two arguments are the column and row of the search hit, here 6 and 4. Darkening
    // takes 15 off each colour part: 255 becomes 240 in column 1, and 166, 255, 166 becomes 151,
    // 240, 151.
    for (const Caso& k : riepilogo) {
        const ColoriCella c = ColoriRiepilogo(k.colonna, k.riga, 6, 4);
        EXPECT_EQ(c.Testo, k.testo) << k.colonna << "," << k.riga;
        EXPECT_EQ(c.Sfondo, k.sfondo) << k.colonna << "," << k.riga;
    }
    StringGrid g(12, 4);
    // The sign of the difference colours the row: negative gives red text and a reddish
    // background, positive gives green text. The percent cell is empty here, so its colour can
    // only come from the difference. Passing -1, -1 means no search hit.
    g.setCell(CmDifferenza, 1, "-2");
    g.setCell(CmDifferenza, 2, "3");
    EXPECT_EQ(ColoriCommessa(g, CmDifferenza, 1, -1, -1).Testo, ColoreRGB(255, 0, 0));
    EXPECT_EQ(ColoriCommessa(g, CmNote, 1, -1, -1).Sfondo, ColoreRGB(255, 225, 225));
    EXPECT_EQ(ColoriCommessa(g, CmPercento, 2, -1, -1).Testo, ColoreRGB(0, 128, 0));
    EXPECT_EQ(ColoriCommessa(g, CmNote, 2, -1, -1).Sfondo, ColoreRGB(235, 235, 241));
    EXPECT_EQ(ColoriCommessa(g, CmDifferenza, 2, -1, -1).Sfondo, ColoreRGB(220, 220, 226));
}

TEST(SummaryParameters, EachModeKeepsItsOwnSet)
{
    ProgramStateGuard guard;
    ParametriRiepilogo rettangolare;
    rettangolare.UnisciResti = true;
    rettangolare.OrdinaDifferenza = false;
    rettangolare.Separatore = 2;
    ParametriRiepilogo lineare;
    lineare.SoloPezzi = true;
    lineare.MisurePezzi = 1;
    // Saving and reading both go to the set of the mode in force, so the mode must be switched
    // before each call. The differing values show that neither set overwrites the other.
    ImpostaModoBarre(false);
    SalvaParametriRiepilogo(rettangolare);
    ImpostaModoBarre(true);
    SalvaParametriRiepilogo(lineare);
    EXPECT_TRUE(Ultimo.RiepilogoSoloPezziBarre);
    EXPECT_FALSE(Ultimo.RiepilogoSoloPezziPannelli);
    const ParametriRiepilogo l = LeggiParametriRiepilogo();
    EXPECT_TRUE(l.SoloPezzi);
    EXPECT_FALSE(l.UnisciResti);
    EXPECT_EQ(l.MisurePezzi, 1);
    ImpostaModoBarre(false);
    const ParametriRiepilogo r = LeggiParametriRiepilogo();
    EXPECT_TRUE(r.UnisciResti);
    EXPECT_FALSE(r.OrdinaDifferenza);
    EXPECT_FALSE(r.SoloPezzi);
    EXPECT_EQ(r.Separatore, 2);
    EXPECT_EQ(Ultimo.RiepilogoSeparatorePannelli, 2);
}

// ---- Job balance ----

// Plans 1 to 8 each cut one piece: plans 1-5 of row 1, 6-7 of row 2, 8 of
// row 3. The summary groups them into rows of "Numero" 5, 2 and 1.
class Balance : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpostaModoBarre(false);
        b.stock(1, 1000, 1000, 8);
        b.order(1, 100, 100, 5);
        b.order(2, 200, 100, 2);
        b.order(3, 300, 100, 1);
        for (int row : {1, 1, 1, 1, 1, 2, 2, 3})
            b.place(b.open(1), row, 0, 0);
        // Taken by reference so that the builder's own list changes. Each order row starts with as
        // many produced pieces as its nPez4t, which gives 5, 2 and 1.
        for (rProdIniz& d : b.lists().ListaDescrPezzi)
            d.nPez5p = d.nPez4t;
        r.Tolleranza = true;
        r.Parametri.UnisciPezzi = false;
        r.Raggruppato = true;
        r.Crea(b.lists(), false);
        // Prepara loads the stored minimum, so Minimo can be set to 0 only afterwards. With 0 no
        // row is excluded, and without sorting by difference the job table keeps the order of
        // entry.
        c.Prepara();
        c.OrdinaDifferenza = false;
        c.Minimo = 0;
    }
    // Ricalcola writes the minimum into this program-wide variable. The old value was saved when
    // the fixture was constructed, before SetUp ran.
    void TearDown() override { MinimoPianiUgualiRiepilogo = m_minimo; }
    // Looks the order row up by its number and dereferences the result, so the row must exist.
    int64_t prodotti(int64_t row) { return CercaProdIniz(b.lists().ListaDescrPezzi, row)->nPez5p; }

    int64_t m_minimo = MinimoPianiUgualiRiepilogo;
    PlanBuilder b{0};
    Riepilogo r;
    Commessa c;
};

TEST_F(Balance, MinimumExcludesRareRows)
{
    ASSERT_EQ(r.UltimaRiga(), 3);
    // The counts 2 and 1 lie below 3, so rows 2 and 3 get the asterisk and their pieces leave the
    // produced count.
    c.Minimo = 3;
    EXPECT_TRUE(c.Ricalcola(r, b.lists(), false));
    EXPECT_EQ(r.Griglia.cell(RpNumeroRiga, 1), "1");
    EXPECT_EQ(r.Griglia.cell(RpNumeroRiga, 2), "*2");
    EXPECT_EQ(r.Griglia.cell(RpNumeroRiga, 3), "*3");
    EXPECT_EQ(prodotti(1), 5);
    EXPECT_EQ(prodotti(2), 0);
    EXPECT_EQ(prodotti(3), 0);
    // The minimum is written back both to the value kept with the plan and to the general
    // parameter.
    EXPECT_EQ(MinimoPianiUgualiRiepilogo, 3);
    EXPECT_EQ(Parametri.MinimoPianiUguali, 3);
    // The job table, in the order the rows were entered.
    EXPECT_EQ(c.Griglia.colCount(), 12);
    EXPECT_EQ(c.Griglia.cell(CmCodice, 2), "2");
    EXPECT_EQ(c.Griglia.cell(CmTotali, 2), "2");
    // Order row 2 had 2 pieces and lost both with its plans: 0 produced, and 0 - 2 = -2 as
    // difference. A row that lost nothing shows an empty cell, not "0".
    EXPECT_EQ(c.Griglia.cell(CmEliminati, 2), "2");
    EXPECT_EQ(c.Griglia.cell(CmProdotti, 2), "0");
    EXPECT_EQ(c.Griglia.cell(CmDifferenza, 2), "-2");
    EXPECT_EQ(c.Griglia.cell(CmEliminati, 1), "");
}

TEST_F(Balance, ChangedNumeroAddsThePiecesOfTheFirstPlan)
{
    // Row 1 holds plans 1-5: "Numero" 5 typed as 7 adds two pieces of row 1.
    r.Griglia.setCell(RpNumero, 1, "7");
    c.Ricalcola(r, b.lists(), false);
    EXPECT_EQ(prodotti(1), 7);
    // Lowering the count works the same way in the other direction: 2 typed as 1 takes one piece
    // away.
    r.Griglia.setCell(RpNumero, 2, "1");
    c.Ricalcola(r, b.lists(), false);
    EXPECT_EQ(prodotti(2), 1);
    // A count typed by mistake is applied at once, not piece by piece.
    r.Griglia.setCell(RpNumero, 3, "100000000");
    c.Ricalcola(r, b.lists(), false);
    EXPECT_EQ(prodotti(3), 100000000);
}

TEST_F(Balance, AddedPlansWithTheMultiplier)
{
    // The text lists plan numbers separated by blanks, and a repeated number counts again. "8 8"
    // with multiplier 2 adds 2 x 2 = 4 pieces to the one already there.
    struct Caso {
        const char* testo;
        const char* moltiplicatore;
        int64_t riga, attesi;
    } casi[] = {
        {"8 8", "2", 3, 1 + 4},
        {"6", "3", 2, 2 + 3},
        {"  8  ", "1", 3, 2},
        {"99", "5", 1, 5}, // no such plan: nothing added
        {"8", "0", 3, 1},  // multiplier 0: nothing added
    };
    for (const Caso& k : casi) {
        c.PianiAggiunti = k.testo;
        c.Moltiplicatore = k.moltiplicatore;
        // Each call starts again from the original counts. If additions piled up, the third case
        // would find more than 1 + 1 = 2 pieces in row 3.
        c.Ricalcola(r, b.lists(), false);
        EXPECT_EQ(prodotti(k.riga), k.attesi) << k.testo << " x " << k.moltiplicatore;
        EXPECT_EQ(c.PianiAggiunti, QString(k.testo).trimmed()); // written back trimmed
    }
}

TEST_F(Balance, AddedPlanLosesItsExclusion)
{
    // Plan 8 is the only one in summary row 3, and its count of 1 is below the minimum. Naming it
    // among the added plans removes the asterisk again.
    c.Minimo = 3;
    c.PianiAggiunti = "8";
    c.Moltiplicatore = "1";
    c.Ricalcola(r, b.lists(), false);
    EXPECT_EQ(r.Griglia.cell(RpNumeroRiga, 3), "3");
    EXPECT_EQ(prodotti(3), 1); // excluded (-1) and added (+1)
}

TEST_F(Balance, TabShowRecomputesOnlyOnAChange)
{
    // Azzera makes the next call count as a change. With true as last argument the table is
    // recomputed only if something differs from the previous run; with false it always is, unless
    // Abilitato is off.
    c.Azzera();
    EXPECT_TRUE(c.Ricalcola(r, b.lists(), true));
    EXPECT_FALSE(c.Ricalcola(r, b.lists(), true));
    c.Minimo = 2;
    EXPECT_TRUE(c.Ricalcola(r, b.lists(), true));
    EXPECT_TRUE(c.Ricalcola(r, b.lists(), false));
    c.Abilitato = false;
    EXPECT_FALSE(c.Ricalcola(r, b.lists(), false));
}

TEST_F(Balance, MinimumSetInTheBalanceIsReadBackWithThePlan)
{
    TempHome home;
    ScriptedDialogs dialogs;
    const QString file = home.path() + QStringLiteral("Dati/commessa.pdt");
    c.Minimo = 4;
    c.Ricalcola(r, b.lists(), false);
    ASSERT_TRUE(SalvataggioSoluzioni(file));
    // Both places that hold the minimum are cleared, so the 4 found below can only come from the
    // file.
    MinimoPianiUgualiRiepilogo = 0;
    Parametri.MinimoPianiUguali = 0;
    ASSERT_TRUE(LetturaSoluzioni(file));
    EXPECT_EQ(MinimoPianiUgualiRiepilogo, 4);
    Commessa riaperta;
    riaperta.Prepara();
    EXPECT_EQ(riaperta.Minimo, 4);
}

TEST_F(Balance, MinimumStartsFromTheParameterWhenThePlanHasNone)
{
    // A stored minimum of 0 means that the plan has none. Prepara then takes the parameter and
    // also writes it into the plan's value.
    MinimoPianiUgualiRiepilogo = 0;
    Parametri.MinimoPianiUguali = 2;
    Commessa nuova;
    nuova.Prepara();
    EXPECT_EQ(nuova.Minimo, 2);
    EXPECT_EQ(MinimoPianiUgualiRiepilogo, 2);
}

TEST_F(Balance, PrintListsEveryOrderRow)
{
    c.Ricalcola(r, b.lists(), false);
    int slot = 0, ultimaRiga = 0;
    const StampaGrigliaFn prima = StampaGriglia;
    // Only the slot and the last row matter here. The hook refers to local variables and is put
    // back as soon as Stampa returns.
    StampaGriglia = [&](const StringGrid&, int s, const QString&, const QString&, QString&, bool,
                        const InsiemeColonne&, const InsiemeColonne&, const InsiemeColonne&, int, int ultima, int,
                        int) {
        slot = s;
        ultimaRiga = ultima;
    };
    c.Stampa("Titolo");
    StampaGriglia = prima;
    EXPECT_EQ(slot, 9);
    EXPECT_EQ(ultimaRiga, 3); // no row has a note
}

} // namespace
} // namespace bralvo::test
