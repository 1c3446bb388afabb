// The result tables filled from a small plan (results_fixture.h): every type
// with and without grouping and filters, the totals lines, the summary
// percentages with and without the last stock item, the material list and
// the save-as layout.
#include "tests/mainwindow/results_fixture.h"

#include "cutting/score.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/text_utils.h"
#include "mainwindow/result_tables.h"

#include <gtest/gtest.h>

#include <tuple>

namespace bralvo {
namespace {

using test::PianoDiProva;
using test::Riga;
using test::TabelleDiProva;

// Each used row as "code|column 1|material|quantity|size 1|size 2|plan".
QStringList Righe(const StringGrid& g)
{
    // The second size and the plan are read through the column table, while the first five columns
    // have fixed numbers. Row 0 is the header, so the rows start at 1.
    const rColonneGriglie& k = ColonneGriglie;
    QStringList righe;
    for (int r = 1; r <= UltimaRigaUsata(g, 3); ++r)
        righe << QStringList{g.cell(0, r), g.cell(1, r), g.cell(2, r), g.cell(3, r), g.cell(4, r),
                             g.cell(k.ColRisMisura2, r), g.cell(k.ColRisArticolo, r)}
                     .join(u'|');
    return righe;
}

// One way of filling the table and the rows it must give, written in the form Righe returns. The
// type numbers are 0 remaining stock, 1 produced, 2 used, 3 not produced, 4 waste and 5 cuts.
struct CasoTabella {
    const char* nome;
    int64_t tipo;
    bool tuttiPiani;
    const char* materiale; // filter, nullptr: all
    bool raggruppa;
    bool perPannello;
    int elenco;
    QStringList attese;
};

// GoogleTest makes a new fixture object for each case, so a case does not depend on the ones
// before it.
class RiempiTabellaTest : public PianoDiProva, public ::testing::WithParamInterface<CasoTabella> {};

TEST_P(RiempiTabellaTest, ListsTheRecordsOfTheType)
{
    const CasoTabella& c = GetParam();
    // The current plan matters only to the cases with tuttiPiani false. With plan 3,
    // "produced_current_plan" lists piece 8 alone.
    NumeroPianoCorrente = 3;
    rSceltaTabella s;
    s.Tipo = c.tipo;
    s.TuttiPiani = c.tuttiPiani;
    // The filter is the id of the material name in the name table of the lists, and 0 stands for
    // all materials.
    s.FiltroMateriale = c.materiale ? CercaIdNome(ListePiano.TabellaNomi, QString::fromLatin1(c.materiale)) : 0;
    s.Raggruppa = c.raggruppa;
    s.RaggruppaPerPannello = c.perPannello;
    s.Elenco = c.elenco;
    // Remnants carry the same code as the stock item they come from. The "{R}" after the
    // description tells the two rows with code 1 apart.
    s.MarcaResti = c.tipo == RisultatoRimanenti;
    StringGrid g;
    RiempiTabellaRisultati(g, ListePiano, s);
    EXPECT_EQ(Righe(g), c.attese);
    EXPECT_EQ(g.rowCount(), 30) << "a short list still gets 30 rows";
}

// The text ends with the separator, so a case only adds the plan number.
const QString p7 = QStringLiteral("7|Pezzo 7|MDF|1|496|396|");

// The sizes follow from the fixture with cuts of 4. Plans 1 and 2 hold four pieces 7 each, plan 3
// one piece 8 and plan 4 two pieces 9. In plan 3 the remnant is 1000 - 200 - 4 = 796 wide and the
// waste 800 - 300 - 4 = 496 high. In plan 4 the waste is 2000 - 2 x 904 = 192 wide. The cuts of
// plan 1 are 2 x 396 + 4 = 796 and 2 x 496 + 4 = 996 long.
INSTANTIATE_TEST_SUITE_P(
    Tipi, RiempiTabellaTest,
    ::testing::Values(
        CasoTabella{"produced_by_plan", 1, true, nullptr, false, false, 0,
                    {p7 + "1", p7 + "1", p7 + "1", p7 + "1", p7 + "2", p7 + "2", p7 + "2", p7 + "2",
                     "8|Pezzo 8|MDF|1|200|300|3", "9|Pezzo 9|PINO|1|900|400|4", "9|Pezzo 9|PINO|1|900|400|4"}},
        // Across plans the plan column gathers every plan of the row.
        CasoTabella{"produced_grouped", 1, true, nullptr, true, false, 0,
                    {"7|Pezzo 7|MDF|8|496|396|-1-2-", "8|Pezzo 8|MDF|1|200|300|-3-", "9|Pezzo 9|PINO|2|900|400|-4-"}},
        CasoTabella{"produced_grouped_per_plan", 1, true, nullptr, true, true, 0,
                    {"7|Pezzo 7|MDF|4|496|396|1", "7|Pezzo 7|MDF|4|496|396|2", "8|Pezzo 8|MDF|1|200|300|3",
                     "9|Pezzo 9|PINO|2|900|400|4"}},
        CasoTabella{"produced_one_material", 1, true, "PINO", false, false, 0,
                    {"9|Pezzo 9|PINO|1|900|400|4", "9|Pezzo 9|PINO|1|900|400|4"}},
        CasoTabella{"produced_current_plan", 1, false, nullptr, false, false, 0, {"8|Pezzo 8|MDF|1|200|300|3"}},
        CasoTabella{"remaining_all", 0, true, nullptr, false, false, ElencoTutti,
                    {"1|Pannello 1|MDF|1|1000|800|", "1|Pannello 1 {R}|MDF|1|796|800|3"}},
        CasoTabella{"remaining_only_remnants", 0, true, nullptr, false, false, ElencoSoloResti,
                    {"1|Pannello 1 {R}|MDF|1|796|800|3"}},
        CasoTabella{"remaining_only_stock", 0, true, nullptr, false, false, ElencoSoloPannelli,
                    {"1|Pannello 1|MDF|1|1000|800|"}},
        // The remnants of a plan have a plan number: one plan shows no uncut stock.
        CasoTabella{"remaining_plan_only_stock", 0, false, nullptr, false, false, ElencoSoloPannelli, {}},
        CasoTabella{"used_grouped", 2, true, nullptr, true, false, 0,
                    {"1|Pannello 1|MDF|3|1000|800|-1-2-3-", "2|Pannello 2|PINO|1|2000|500|-4-"}},
        CasoTabella{"not_produced", 3, true, nullptr, false, false, 0, {"10|Pezzo 10|PINO|5|100|100|"}},
        CasoTabella{"waste", 4, true, nullptr, false, false, 0,
                    {"1|Pannello 1|MDF|1|200|496|3", "2|Pannello 2|PINO|1|192|500|4"}},
        CasoTabella{"cuts", 5, true, nullptr, false, false, 0,
                    {"1|Pannello 1|MDF|1|4|796|1", "1|Pannello 1|MDF|1|996|4|1"}}),
    test::NomeCaso());

TEST_F(PianoDiProva, ResultRowsCarryThePlanStockAndNote)
{
    const rColonneGriglie& k = ColonneGriglie;
    rSceltaTabella s;
    // Row 1 of this type is piece 10, the only order left unproduced.
    s.Tipo = RisultatoDaProdurre;
    StringGrid g;
    RiempiTabellaRisultati(g, ListePiano, s);
    EXPECT_EQ(g.cell(k.ColRisNote, 1), QStringLiteral("urgente"));
    EXPECT_EQ(g.cell(k.ColRisMisure, 1), QString()) << "a piece of no plan has no stock item";

    s.Tipo = RisultatoProdotti;
    RiempiTabellaRisultati(g, ListePiano, s);
    // Row 11 is the last produced record: four pieces in plan 1, four in plan 2, one in plan 3 and
    // two in plan 4. It lies on stock item 2, whose size and description it must show.
    EXPECT_EQ(g.cell(k.ColRisMisure, 11), QStringLiteral("2000x500"));
    EXPECT_EQ(g.cell(k.ColRisDescrizione, 11), QStringLiteral("Pannello 2"));
}

TEST_F(PianoDiProva, UsedStockShowsItsTrimsAndARotatedPieceItsOriginalSizes)
{
    // The trims are added to the size column of used stock: 2000 + 5 + 5 = 2010. Row 4 is the item
    // of plan 4, because ungrouped used stock has one row for each plan.
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 5;
    rSceltaTabella s;
    s.Tipo = RisultatoUtilizzati;
    StringGrid g;
    RiempiTabellaRisultati(g, ListePiano, s);
    EXPECT_EQ(g.cell(4, 4), QStringLiteral("2010"));
    EXPECT_EQ(g.cell(ColonneGriglie.ColRisMisure, 4), QStringLiteral("2000x500")) << "net size of the item";

    // Piece 8 lies in plan 3 as 200 x 300. With this setting the row gives the sizes before the
    // rotation, 300 x 200.
    Parametri.MisureOriginaliRuotati = true;
    s.Tipo = RisultatoProdotti;
    s.TuttiPiani = false;
    NumeroPianoCorrente = 3;
    RiempiTabellaRisultati(g, ListePiano, s);
    EXPECT_EQ(Righe(g), QStringList{"8|Pezzo 8|MDF|1|300|200|3"});
}

TEST_F(PianoDiProva, UnusedStockRowsAreAppendedToTheRemainingStock)
{
    // The first row describes the item the run used and must not be added a second time. The
    // second has a material that no plan contains, so it is the one to append.
    Riga(pan, 1, {QStringLiteral("Pannello 1"), QStringLiteral("MDF"), QStringLiteral("4"), QStringLiteral("1000"),
                  QStringLiteral("800")});
    Riga(pan, 2, {QStringLiteral("Rovere"), QStringLiteral("ROVERE"), QStringLiteral("2"), QStringLiteral("2500"),
                  QStringLiteral("1200")});
    rSceltaTabella s;
    s.Tipo = RisultatoRimanenti;
    s.ConTotali = true;
    s.Pannelli = &pan;
    StringGrid g;
    const QString totali = RiempiTabellaRisultati(g, ListePiano, s);
    ASSERT_EQ(UltimaRigaUsata(g, 3), 3);
    // Rows 1 and 2 are the uncut sheet and the remnant of plan 3, so the appended stock comes
    // after them. It is marked "-m-" in the last column of the stock layout.
    EXPECT_EQ(g.cell(2, 3), QStringLiteral("ROVERE"));
    EXPECT_EQ(g.cell(ColonneGriglie.NumColPan - 1, 3), QStringLiteral("-m-"));
    // The appended rows count in the total: one sheet, one remnant and the two of ROVERE make 4.
    EXPECT_TRUE(totali.startsWith(QStringLiteral("Totale: 4 Pz"))) << qPrintable(totali);

    // Any filter other than 0 keeps the unused stock rows out, so only the uncut sheet and the
    // remnant are left.
    s.FiltroMateriale = 1;
    RiempiTabellaRisultati(g, ListePiano, s);
    EXPECT_EQ(UltimaRigaUsata(g, 3), 2) << "one material: nothing appended";
}

TEST_F(PianoDiProva, TotalsLinesOfPiecesAndCuts)
{
    // The same selection is reused with another type each time, so a flag that must not reach the
    // next table has to be put back, as Bordatura is below.
    rSceltaTabella s;
    s.ConTotali = true;
    s.Tipo = RisultatoProdotti;
    s.Bordatura = true;
    StringGrid g;
    // 8 x 496 x 396 + 200 x 300 + 2 x 900 x 400 mm2; banding on all four sides.
    EXPECT_EQ(RiempiTabellaRisultati(g, ListePiano, s),
              QStringLiteral("Totale: 11 Pz      2,351 mq      Bordatura 20,472 m"));
    // The area is 4 x (796 + 996) = 7168 square mm, written as 0,007 mq, and the length is 1792
    // mm. The count reads "Tagli" here instead of "Pz".
    s.Tipo = RisultatoTagli;
    s.Bordatura = false;
    // Two cuts of 796 and 996 mm, 4 mm thick.
    EXPECT_EQ(RiempiTabellaRisultati(g, ListePiano, s), QStringLiteral("Totale: 2 Tagli     0,007 mq      1,792 m"));
    s.Tipo = RisultatoSfridi;
    // No material has the id 99. The empty table must still give a totals line of zeros and keep
    // its 30 rows.
    s.FiltroMateriale = 99;
    EXPECT_EQ(RiempiTabellaRisultati(g, ListePiano, s), QStringLiteral("Totale: 0 Pz      0,000 mq"));
    EXPECT_EQ(g.rowCount(), 30);
}

// The totals of a result table weigh each material through the materials
// table; before that answer is installed every material weighs nothing and
// the table fills as one of unknown materials does.
TEST_F(PianoDiProva, TotalsFillBeforeTheMaterialHookIsInstalled)
{
    rSceltaTabella s;
    s.ConTotali = true;
    s.Tipo = RisultatoProdotti;
    StringGrid conRisposta;
    // The first fill uses a hook that answers with empty text, as for an unknown material. Its
    // totals line and rows are what the fill without any hook has to match.
    UnitaFattoreMateriale = [](const QString&) { return QString(); };
    const QString atteso = RiempiTabellaRisultati(conRisposta, ListePiano, s);
    // This leaves the hook empty. An empty hook cannot be called, so the fill has to test it
    // before asking for a weight.
    UnitaFattoreMateriale = {};
    StringGrid g;
    EXPECT_EQ(RiempiTabellaRisultati(g, ListePiano, s), atteso);
    // The expected text is also fixed, so two lines that are equal but wrong would not pass. It
    // names no weight at all.
    EXPECT_EQ(atteso, QStringLiteral("Totale: 11 Pz      2,351 mq"));
    EXPECT_EQ(Righe(g), Righe(conRisposta));
}

// A plan of more pieces than any fixed row count: every record has its
// row, and the totals line reads as for the grouped table.
TEST_F(TabelleDiProva, EveryRecordOfALongPlanHasItsRow)
{
    test::PlanBuilder b(4);
    // The count lies far above the 30 rows a short list gets, so the grid has to grow with the
    // records.
    constexpr int pezzi = 10005;
    b.stock(1, 2000, 1000, 1);
    b.order(7, 6, 6, pezzi);
    const int64_t p = b.open(1);
    // The pieces stand 10 apart, 6 wide with a gap of 4, in rows of 200. The last one, i = 10004,
    // lies at x = 40 and y = 500, so the whole pattern stays on the 2000 x 1000 sheet.
    for (int i = 0; i < pezzi; ++i)
        b.place(p, 7, (i % 200) * 10, (i / 200) * 10);
    rSceltaTabella s;
    s.Tipo = RisultatoProdotti;
    s.ConTotali = true;
    StringGrid g;
    const QString totali = RiempiTabellaRisultati(g, ListePiano, s);
    EXPECT_EQ(UltimaRigaUsata(g, 3), pezzi);
    // One more row than pieces, for the header in row 0.
    EXPECT_EQ(g.rowCount(), pezzi + 1);
    s.Raggruppa = true;
    StringGrid raggruppata;
    // Grouping folds the records into one row with quantity 10005. The totals have to add up
    // quantities and not count rows, or the two lines would differ.
    EXPECT_EQ(RiempiTabellaRisultati(raggruppata, ListePiano, s), totali);
    EXPECT_EQ(UltimaRigaUsata(raggruppata, 3), 1);
    EXPECT_EQ(raggruppata.cell(3, 1), QString::number(pezzi));
}

TEST_F(PianoDiProva, SummaryPercentagesWithAndWithoutTheLastItem)
{
    // U = 3 x 1000 x 800 + 2000 x 500; R = 796 x 800; W = 200 x 496 + 192 x 500;
    // C = 4 x 796 + 996 x 4.
    rOpzioniRiepilogo o;
    // The filter 0 takes in both materials, so the used area is 3 x 800000 + 1000000 = 3400000
    // square mm, the base of the percentages below.
    rEtichetteTotali e = CalcolaEtichetteTotali(ListePiano, o, 0);
    EXPECT_TRUE(e.NoUltmVisibile);
    EXPECT_EQ(e.Label4, QStringLiteral("Pannelli utilizzati (4)"));
    EXPECT_EQ(e.Label5, QStringLiteral("3,400 mq"));
    // Remnants: 796 x 800 = 636800, divided by 3400000, gives 18,73 %. Waste is 99200 + 96000 =
    // 195200, which gives 5,74 %. The cuts are 7168, which gives 0,21 %.
    EXPECT_EQ(e.Label15, QStringLiteral("18,73%"));
    EXPECT_EQ(e.Label18, QStringLiteral("5,74%"));
    EXPECT_EQ(e.Label18t, QStringLiteral("0,21%"));
    // Remnants, waste and cuts together are 839168 square mm, or 24,68 %. The rest up to 100 is
    // Label9.
    EXPECT_EQ(e.Label12, QStringLiteral("24,68%"));
    EXPECT_EQ(e.Label9, QStringLiteral("75,32%"));
    EXPECT_EQ(TestoTotaliRisultato(e), QStringLiteral("Totali: Tagli 0,007 mq 0,21%;   Resti 0,637 mq 18,73%;   "
                                                      "Sfridi 0,195 mq 5,74%;   Totale  24,68%;   "));

    // Without the last item of each material (plans 3 and 4) only plans 1
    // and 2 count: no remnant, no waste, the cuts of plan 1.
    o.NonUltimoPannello = true;
    // Plan 3 is the last of MDF and plan 4 the only one of PINO, so both drop out.
    e = CalcolaEtichetteTotali(ListePiano, o, 0);
    EXPECT_TRUE(e.SenzaUltimo);
    EXPECT_EQ(e.Label4, QStringLiteral("Pannelli utilizzati (2)"));
    // The base shrinks with the plans: 7168 over 2 x 800000 gives 0,45 %.
    EXPECT_EQ(e.Label12, QStringLiteral("0,45%"));
    EXPECT_TRUE(TestoTotaliRisultato(e).startsWith(QStringLiteral("Totali: (tranne l'ultimo) Tagli 0,45%;")));

    // Percentages of the produced pieces.
    o = {};
    // The base is now the area of the produced pieces, 2351328 square mm, so the same remnant of
    // 636800 reads 27,08 % instead of 18,73 %. Label9 stays empty with this base.
    o.PercentualePezzi = o.PercentualePezziVisibile = true;
    e = CalcolaEtichetteTotali(ListePiano, o, 0);
    EXPECT_EQ(e.Label15, QStringLiteral("27,08%"));
    EXPECT_EQ(e.Label9, QString());

    // One material: PINO alone.
    e = CalcolaEtichetteTotali(ListePiano, {}, CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("PINO")));
    // Only plan 4 is left, and it has no cut and no remnant. Its waste of 96000 over 1000000 gives
    // 9,60 %.
    EXPECT_EQ(e.Label4, QStringLiteral("Pannelli utilizzati (1)"));
    EXPECT_EQ(e.Label12, QStringLiteral("9,60%"));
}

TEST_F(PianoDiProva, SingleItemHidesTheWithoutLastChoice)
{
    b.lists().ListaUtilizzati.Conta(); // four plans
    rListePiano una;
    // Nothing is added to these lists, so the totals run without a single used item. The choice
    // must be hidden, and the option set below must have no effect on the result or its text.
    LiberaListePiano(una, true);
    rOpzioniRiepilogo o;
    o.NonUltimoPannello = true;
    const rEtichetteTotali e = CalcolaEtichetteTotali(una, o, 0);
    EXPECT_FALSE(e.NoUltmVisibile);
    EXPECT_FALSE(e.SenzaUltimo);
    EXPECT_FALSE(TestoTotaliRisultato(e).contains(QStringLiteral("tranne")));
}

// Leaving out the last item of each material must not leave out everything:
// with each item in view the last of its material the totals count them all,
// as for a single item, instead of "(0)" items and 0 %.
TEST_F(PianoDiProva, WithoutLastCountsEveryItemWhenEachIsTheLastOfItsMaterial)
{
    rOpzioniRiepilogo o;
    o.NonUltimoPannello = true;
    const int64_t pino = CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("PINO"));
    // PINO has one sheet, which is also its last. Leaving it out would leave nothing to count, so
    // SenzaUltimo comes back false although the option asks for it.
    rEtichetteTotali e = CalcolaEtichetteTotali(ListePiano, o, pino);
    EXPECT_FALSE(e.SenzaUltimo);
    EXPECT_EQ(e.Label4, QStringLiteral("Pannelli utilizzati (1)"));
    EXPECT_EQ(e.Label12, QStringLiteral("9,60%"));
    EXPECT_FALSE(TestoTotaliRisultato(e).contains(QStringLiteral("tranne")));

    // Two plans, one of each material: the cuts of both count.
    //   plan 1, MDF 1000 x 800        plan 2, PINO 2000 x 500
    //   +----+----------------+       +--------+----------------+
    //   | 7  |                |       |   9    |                |
    //   +----+   (rest)       |       +--------+   (rest)       |
    //   cut at y = 396, 496 long      cut at x = 900, 400 long
    rListePiano due;
    // The second argument sends the plans into the local lists, so the global plan of the fixture
    // stays as it was.
    test::PlanBuilder piani(4, due);
    piani.stock(1, 1000, 800, 1, QStringLiteral("MDF"));
    piani.stock(2, 2000, 500, 1, QStringLiteral("PINO"));
    piani.order(7, 496, 396, 1, false, QStringLiteral("MDF"));
    piani.order(9, 900, 400, 1, false, QStringLiteral("PINO"));
    const int64_t p1 = piani.open(1);
    piani.place(p1, 7, 0, 0);
    piani.cutHorizontal(p1, 0, 396, 496);
    const int64_t p2 = piani.open(2);
    piani.place(p2, 9, 0, 0);
    piani.cutVertical(p2, 900, 0, 400);
    e = CalcolaEtichetteTotali(due, o, 0);
    // Two items are in view, so the choice is still offered. It just changes nothing, because each
    // item is the last of its material.
    EXPECT_TRUE(e.NoUltmVisibile);
    EXPECT_FALSE(e.SenzaUltimo);
    EXPECT_EQ(e.Label4, QStringLiteral("Pannelli utilizzati (2)"));
    // The cuts are 4 x 496 + 4 x 400 = 3584 square mm on 1800000, about 0,2 %. A plain zero would
    // mean that both plans had been dropped.
    EXPECT_NE(e.Label18t, QStringLiteral("0%"));
    // With the option off everything counts. The four percentages must agree with that run, which
    // ties the fallback to the full totals and not to fixed texts.
    const rEtichetteTotali tutti = CalcolaEtichetteTotali(due, {}, 0);
    EXPECT_EQ(std::tie(e.Label18t, e.Label15, e.Label18, e.Label12),
              std::tie(tutti.Label18t, tutti.Label15, tutti.Label18, tutti.Label12));
}

TEST(TestoPercentualeTest, ZeroBaseGivesZero)
{
    // The first argument is the base and the second the part. A base of 0 gives 0 instead of a
    // division by zero, as happens when no stock is used.
    EXPECT_EQ(TestoPercentuale(0, 5).Valore, 0.0);
    EXPECT_DOUBLE_EQ(TestoPercentuale(200, 50).Valore, 25.0);
}

TEST_F(PianoDiProva, MaterialListAndItsFilter)
{
    // Entry 0 stands for all materials. The others join a material with the description of its
    // stock item, so a filter has to be found from the text in front of the arrow.
    const QStringList voci = ElencoMaterialiRisultati(ListePiano);
    EXPECT_EQ(voci, (QStringList{QStringLiteral("  - Tutti -"), QStringLiteral("PINO -> Pannello 2"),
                                 QStringLiteral("MDF -> Pannello 1")}));
    EXPECT_EQ(FiltroDaVoceMateriale(ListePiano, voci, 1), CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("PINO")));
    EXPECT_EQ(FiltroDaVoceMateriale(ListePiano, voci, 0), 0);
    // An index past the end falls back to 0, meaning all materials, and is not an error.
    EXPECT_EQ(FiltroDaVoceMateriale(ListePiano, voci, 7), 0);
    // Cut to two entries the list offers a single material. Choosing it gives 0, although the same
    // index in the full list gives the id of PINO.
    EXPECT_EQ(FiltroDaVoceMateriale(ListePiano, voci.mid(0, 2), 1), 0) << "one material: no filter";
}

TEST_F(PianoDiProva, TotalsTableFilterFollowsTheChosenMaterialOnEveryRefresh)
{
    rRisultati r;
    r.Materiali = ElencoMaterialiRisultati(ListePiano);
    // Index 1 of the list is PINO, which has the two pieces 9 of plan 4. The choice is kept in r
    // for later refreshes.
    AggiornaTabellaTotali(r, ListePiano, 1, RisultatoProdotti, nullptr);
    EXPECT_EQ(UltimaRigaUsata(r.Totali, 3), 2);
    // A refresh by a change of type keeps the material the list shows.
    AggiornaTabellaTotali(r, ListePiano, -1, RisultatoSfridi, nullptr);
    EXPECT_EQ(Righe(r.Totali), QStringList{"2|Pannello 2|PINO|1|192|500|4"});
    EXPECT_EQ(r.Etichette.Label4, QStringLiteral("Pannelli utilizzati (1)"));
    EXPECT_TRUE(r.TotaliTabella.startsWith(QStringLiteral("Totale: 1 Pz")));

    // The text is stored even though it is not shown now: the refresh with all materials below
    // brings it up without being given it again.
    ImpostaPercentualePrecedente(r, QStringLiteral("30,00%"));
    EXPECT_EQ(r.Label12Prec, QString()) << "the previous total belongs to all materials";
    // Here the type is -1 and keeps waste, while index 0 goes back to all materials. One waste
    // record of MDF and one of PINO make two rows.
    AggiornaTabellaTotali(r, ListePiano, 0, -1, nullptr);
    EXPECT_EQ(r.Label12Prec, QStringLiteral("(30,00%)"));
    EXPECT_EQ(UltimaRigaUsata(r.Totali, 3), 2) << "all waste records";
}

// The previous total is shown only beside the material list with all
// materials chosen: one material shows no list, and so no previous total.
TEST_F(PianoDiProva, PreviousTotalNeedsTheMaterialListShowingAllMaterials)
{
    const QStringList due = ElencoMaterialiRisultati(ListePiano);
    struct Caso {
        const char* nome;
        QStringList voci;
        int64_t scelta;
        QString attesa;
    };
    // The first two cases differ only in the choice and the first and third only in the length of
    // the list, so each condition is tested by itself. The two entries left by mid(0, 2) are the
    // one for all materials and one material.
    const Caso casi[] = {
        {"all of two materials", due, 0, QStringLiteral("(30,00%)")},
        {"one of two materials", due, 1, QString()},
        {"one material, no list", due.mid(0, 2), 0, QString()},
        {"no plan", {}, 0, QString()},
    };
    for (const Caso& c : casi) {
        rRisultati r;
        r.Materiali = c.voci;
        r.MaterialeScelto = c.scelta;
        ImpostaPercentualePrecedente(r, QStringLiteral("30,00%"));
        EXPECT_EQ(r.Label12Prec, c.attesa) << c.nome;
    }
    // Entry 0 plus two materials makes three, the smallest list that is shown. The size is
    // asserted because the cut list below is taken from it.
    ASSERT_EQ(due.size(), 3);
    EXPECT_TRUE(ElencoMaterialiVisibile(due));
    EXPECT_FALSE(ElencoMaterialiVisibile(due.mid(0, 2)));
}

TEST(AltezzaElencoMaterialiTest, EighteenPixelsAnItemAndSeventeenMoreNeverBelowThirty)
{
    // No item gives 17, which is raised to 30. One gives 18 + 17 = 35, three give 71 and ten give
    // 197.
    const std::pair<qsizetype, int> casi[] = {{0, 30}, {1, 35}, {3, 71}, {10, 197}};
    for (const auto& [voci, altezza] : casi)
        EXPECT_EQ(AltezzaElencoMateriali(voci), altezza) << voci;
}

// The material list after a resize: three items or more in a box at least
// 30 pixels high.
TEST(ElencoMaterialiMostratoTest, ThreeItemsInABoxOfThirtyPixels)
{
    // Both limits are included: three items at exactly 30 pixels pass, while one pixel less or one
    // item less fails, however high the box is.
    EXPECT_TRUE(ElencoMaterialiMostrato(3, 30));
    EXPECT_FALSE(ElencoMaterialiMostrato(3, 29));
    EXPECT_FALSE(ElencoMaterialiMostrato(2, 300));
}

// The commands that bring results back: the remaining stock (type 0) and the
// unproduced pieces (type 3), each only with something in its list.
TEST_F(PianoDiProva, TheReturnCommandsFollowTheTypeAndItsList)
{
    // The expected flags for one type, with its list filled or empty. Riporta is not listed
    // because it must be true exactly when one of the other two is.
    struct Caso {
        int64_t tipo;
        bool vuoto, rimanenti, nonProdotti;
    };
    // Types 0 and 3 appear with both states of the list. Produced pieces and waste have nothing to
    // bring back even when their list is filled.
    for (const Caso& c : {Caso{RisultatoRimanenti, false, true, false}, Caso{RisultatoRimanenti, true, false, false},
                          Caso{RisultatoDaProdurre, false, false, true}, Caso{RisultatoDaProdurre, true, false, false},
                          Caso{RisultatoProdotti, false, false, false}, Caso{RisultatoSfridi, false, false, false}}) {
        const rRiportoTotali r = RegoleRiportoTotali(c.tipo, c.vuoto);
        EXPECT_EQ(r.Rimanenti, c.rimanenti) << c.tipo << c.vuoto;
        EXPECT_EQ(r.NonProdotti, c.nonProdotti) << c.tipo << c.vuoto;
        EXPECT_EQ(r.Riporta, c.rimanenti || c.nonProdotti) << c.tipo << c.vuoto;
    }
    // Caption and hint change with the type: stock goes back to the stock table and pieces go back
    // to the order.
    EXPECT_EQ(RegoleRiportoTotali(RisultatoRimanenti, false).Didascalia,
              QStringLiteral("Riporta nella tabella dei Pannelli"));
    EXPECT_EQ(RegoleRiportoTotali(RisultatoDaProdurre, false).Suggerimento,
              QStringLiteral("Riporta i pezzi non prodotti nella commessa"));
    EXPECT_EQ(RegoleRiportoTotali(RisultatoDaProdurre, false).Didascalia, QStringLiteral("Riporta i pezzi nella commessa"));
}

TEST_F(PianoDiProva, SummaryTextsTakeTheLabels)
{
    const QString testo = TestoRiepilogo(ListePiano, {}, 0);
    const QStringList righe = testo.split(u'|');
    // The checks below read up to index 7, so the test has to stop here if the text is shorter.
    ASSERT_GE(righe.size(), 8);
    // The text starts with a separator, which leaves an empty first part and makes the summary
    // lines start at index 1.
    EXPECT_EQ(righe[0], QString());
    // Name, area and percentage are padded to 24, 12 and 9 characters, the name to the left and
    // the figures to the right, so the lines form columns without a grid.
    EXPECT_EQ(righe[1], AllineaSinistra(QStringLiteral("Tagli"), 24) + AllineaDestra(QStringLiteral("0,007 mq"), 12)
                            + AllineaDestra(QStringLiteral("0,21%"), 9));
    EXPECT_TRUE(righe[5].startsWith(QStringLiteral("Totale scarti")));
    EXPECT_TRUE(righe[5].endsWith(QStringLiteral("24,68%")));
    EXPECT_TRUE(righe[7].startsWith(QStringLiteral("Pannelli utilizzati (4)")));

    rOpzioniRiepilogo o;
    o.NonUltimoPannello = true;
    const rEtichetteTotali e = CalcolaEtichetteTotali(ListePiano, o, 0);
    // The notes put the totals line of the table in front of the heading. The heading has to say
    // that the last item was left out, which it takes from the labels in e.
    const QStringList note = NoteRiepilogoTotali(e, QStringLiteral("Totale: 3 Pz")).split(u'|');
    EXPECT_EQ(note[0], QStringLiteral("Totale: 3 Pz"));
    EXPECT_EQ(note[2], QStringLiteral("Riepilogo (senza considerare l'ultimo Pannello)"));
    StringGrid riepilogo;
    RigheRiepilogoTotali(e, riepilogo);
    // In the grid the overall total is on row 8 with its percentage in column 2. Row 10 closes it
    // by saying which items were counted.
    EXPECT_EQ(riepilogo.cell(0, 8), QStringLiteral("Totale scarti"));
    EXPECT_EQ(riepilogo.cell(2, 8), e.Label12);
    EXPECT_EQ(riepilogo.cell(0, 10), QStringLiteral("(senza l'ultimo Pannello)"));
}

TEST_F(PianoDiProva, NotProducedPiecesBecomeAnOrderInItsColumns)
{
    // With both settings a result cell can hold two figures. An order needs one plain number, so
    // the checks below expect "100" and no bracket.
    Parametri.MisurePezzi = 2; // "entrambi": "100 (96)" when a correction applies
    Parametri.MargineLarghezzaPezzi = 4;
    rSceltaTabella s;
    s.Tipo = RisultatoDaProdurre;
    StringGrid ris;
    RiempiTabellaRisultati(ris, ListePiano, s);
    // The grid is laid out anew as an order, so the second size and the note are looked up in the
    // order columns, not in those of the results.
    const StringGrid ordine = GrigliaDaRisultati(ris, RisultatoDaProdurre);
    const rColonneGriglie& k = ColonneGriglie;
    EXPECT_EQ(ordine.colCount(), k.NumColOrd);
    EXPECT_EQ(ordine.cell(1, 1), QStringLiteral("Pezzo 10"));
    EXPECT_EQ(ordine.cell(2, 1), QStringLiteral("PINO"));
    EXPECT_EQ(ordine.cell(3, 1), QStringLiteral("5"));
    EXPECT_EQ(ordine.cell(4, 1), QStringLiteral("100"));
    EXPECT_EQ(ordine.cell(k.ColOrdMisura2, 1), QStringLiteral("100"));
    EXPECT_EQ(ordine.cell(k.ColOrdNote, 1), QStringLiteral("urgente"));
    EXPECT_EQ(ordine.cell(k.ColOrdRot, 1), QString()) << "no result column is carried over";
    // Cuts are neither pieces nor stock, so their table cannot be saved as either.
    EXPECT_FALSE(TipoSalvabile(RisultatoTagli));
}

// The remnants handed to the materials table: every material, grouped, the
// stock left uncut (and with the setting the usable remnants too), the stock
// rows that took no part in the run (marked "-m-"), and a row with quantity
// 0 for PINO, whose only sheet was used up.
TEST_F(PianoDiProva, RemnantsForTheMaterialsTableCoverEveryMaterial)
{
    // The name is in small letters with a space at the end and still has to match MDF. If it did
    // not, this row would be taken as unused stock and appear again marked "-m-".
    Riga(pan, 1, {QStringLiteral("Pannello 1"), QStringLiteral("mdf "), QStringLiteral("4"), QStringLiteral("1000"),
                  QStringLiteral("800")});
    Riga(pan, 2, {QStringLiteral("Pannello 2"), QStringLiteral("PINO"), QStringLiteral("1"), QStringLiteral("2000"),
                  QStringLiteral("500")});
    Riga(pan, 3, {QStringLiteral("Rovere"), QStringLiteral("rovere"), QStringLiteral("2"), QStringLiteral("900"),
                  QStringLiteral("600")});
    // The code of the unused row is set by hand, because the expected row 3 starts with it.
    pan.setCell(0, 3, QStringLiteral("3"));
    // The trims show only on the PINO row, as 2000 + 10 = 2010. The uncut sheet keeps its 1000.
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 5;

    // Without the remnants, MDF is left with its one uncut sheet. PINO still needs its row: the
    // quantity 0 is what tells the materials table that none is left.
    StringGrid solo = TabellaRimanenze(ListePiano, &pan, false);
    EXPECT_EQ(Righe(solo), (QStringList{"1|Pannello 1|MDF|1|1000|800|", "3|Rovere|ROVERE|2|900|600|-m-",
                                        "2|Pannello 2|PINO|0|2010|500|-4-"}));
    // The only difference is the remnant of plan 3. Its plan reads "-3-" and not "3" because these
    // rows are grouped.
    StringGrid conResti = TabellaRimanenze(ListePiano, &pan, true);
    EXPECT_EQ(Righe(conResti), (QStringList{"1|Pannello 1|MDF|1|1000|800|", "1|Pannello 1 {R}|MDF|1|796|800|-3-",
                                            "3|Rovere|ROVERE|2|900|600|-m-", "2|Pannello 2|PINO|0|2010|500|-4-"}));
}

TEST_F(PianoDiProva, SummaryPrintGoesToSlotNineWithEveryColumn)
{
    // Keeps what the print hook was given, so the checks can run after the call. The -1 values
    // would show that the hook was never reached.
    struct Stampa {
        int slot = 0, ultimaRiga = -1, ultimaColonna = -1;
        QString titolo, colonne;
        InsiemeColonne terzo;
        QString riga10;
    } stampa;
    // The hook is global and the replacement refers to local variables, so the earlier one has to
    // be put back before the test ends.
    const StampaGrigliaFn prima = StampaGriglia;
    StampaGriglia = [&](const StringGrid& g, int slot, const QString&, const QString& titolo, QString& colonne, bool,
                        const InsiemeColonne&, const InsiemeColonne&, const InsiemeColonne& terzo, int, int ultimaRiga,
                        int, int ultimaColonna) {
        // The cell is copied during the call, since the grid arrives by reference and need not
        // outlive the print.
        stampa = {slot, ultimaRiga, ultimaColonna, titolo, colonne, terzo, g.cell(0, 10)};
    };
    // The job title has to appear in the printed heading, after the word "Riepilogo" that opens
    // it.
    IntestazioneCommessa.Titolo = QStringLiteral("Cucina");
    StampaRiepilogoTotali(CalcolaEtichetteTotali(ListePiano, {}, 0));
    // The hook is restored before the checks, so a failing check cannot leave it pointing at this
    // test.
    StampaGriglia = prima;
    EXPECT_EQ(stampa.slot, 9);
    EXPECT_EQ(stampa.colonne, QStringLiteral("SSSS"));
    EXPECT_EQ(stampa.terzo, InsiemeColonne{0});
    EXPECT_EQ(stampa.ultimaColonna, 2);
    EXPECT_EQ(stampa.ultimaRiga, 10) << "down to the closing line";
    EXPECT_EQ(stampa.riga10, QStringLiteral("(considerando tutti i Pannelli)"));
    EXPECT_TRUE(stampa.titolo.startsWith(QStringLiteral("Riepilogo"))) << stampa.titolo.toStdString();
    EXPECT_TRUE(stampa.titolo.contains(QStringLiteral("Cucina"))) << stampa.titolo.toStdString();
}

TEST_F(PianoDiProva, TableHintsFollowTheType)
{
    // The save texts expected for one type: pieces, types 1 and 3, are saved as an order, while
    // types 0, 2 and 4 are saved as stock.
    struct Caso {
        int64_t tipo;
        const char* salva;
        const char* menu;
    };
    for (const Caso& c : {Caso{0, "Salva come Pannello i dati visualizzati in tabella", "Salva come Pannello"},
                          Caso{1, "Salva come commessa i dati visualizzati in tabella", "Salva come commessa"},
                          Caso{2, "Salva come Pannello i dati visualizzati in tabella", "Salva come Pannello"},
                          Caso{3, "Salva come commessa i dati visualizzati in tabella", "Salva come commessa"},
                          Caso{4, "Salva come Pannello i dati visualizzati in tabella", "Salva come Pannello"}}) {
        const rSuggerimentiTabella h = SuggerimentiTabella(c.tipo, DidascaliaTipo(c.tipo));
        // The print hint takes in the caption it is given, so the same caption is passed and
        // expected.
        EXPECT_EQ(h.Stampa, QStringLiteral("Stampa la tabella ") + DidascaliaTipo(c.tipo)) << c.tipo;
        EXPECT_EQ(h.Salva, QString::fromUtf8(c.salva)) << c.tipo;
        EXPECT_EQ(h.SalvaMenu, QString::fromUtf8(c.menu)) << c.tipo;
    }
    // The mode changes the word for stock from "Pannello" to "Profilo" in all later texts. It is
    // switched last, because the cases above expect the first word.
    Modo(true);
    EXPECT_EQ(SuggerimentiTabella(0, QString()).SalvaMenu, QStringLiteral("Salva come Profilo"));
}

} // namespace
} // namespace bralvo
