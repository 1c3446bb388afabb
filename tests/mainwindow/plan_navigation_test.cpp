// Plan positions, equal plans, the next and previous different plan and the
// grouping of the output of all plans.
#include "results_fixture.h"

#include "mainwindow/plan_navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace bralvo {
namespace {

using test::PianoDiProva;
using test::PlanBuilder;

TEST_F(PianoDiProva, PositionsMapToPlansOldestFirst)
{
    // The used-stock list holds plan 4 at its head.
    for (int64_t k = 1; k <= 4; ++k) {
        // Both lookups have to run against the order of the list: position 1 is the plan farthest
        // from the head, and position 4 is the head itself.
        EXPECT_EQ(PianoInPosizione(ListePiano, k), k);
        EXPECT_EQ(PosizioneDelPiano(ListePiano, k), k);
    }
    // Outside 1 to 4 the lookup answers 0, which stands for no plan, while LimitaPosizione pulls
    // such a value to the nearer end: 9 becomes 4 and -2 becomes 1.
    EXPECT_EQ(PianoInPosizione(ListePiano, 0), 0);
    EXPECT_EQ(PianoInPosizione(ListePiano, 5), 0);
    EXPECT_EQ(LimitaPosizione(ListePiano, 9), 4);
    EXPECT_EQ(LimitaPosizione(ListePiano, -2), 1);

    // The shown position is kept in globals. It is forgotten first, because a 3 left over from
    // earlier would make the next call return false.
    DimenticaPosizionePiano();
    EXPECT_TRUE(ImpostaPosizionePiano(ListePiano, false, 3));
    EXPECT_EQ(NumeroPianoCorrente, 3);
    EXPECT_FALSE(ImpostaPosizionePiano(ListePiano, false, 3)) << "the same position is not shown again";
    // The true argument forces the plan to be shown again although position 3 is already the
    // current one.
    EXPECT_TRUE(ImpostaPosizionePiano(ListePiano, true, 3));
    // 12 is first limited to 4. That differs from the remembered 3, so the call reports a change.
    EXPECT_TRUE(ImpostaPosizionePiano(ListePiano, false, 12));
    EXPECT_EQ(PosizionePianoCorrente, 4);
}

TEST_F(PianoDiProva, TypedPositionIsRoundedAndKeptAmongThePlans)
{
    // Rounding comes before the limits: 2.6 gives 3, while 0.4 rounds to 0 and is raised to 1. The
    // cases 1e300 and NaN matter because converting either to an integer is undefined in C++, so
    // they have to be settled while the value is still a double.
    const std::pair<double, int64_t> casi[] = {{2.4, 2},   {2.6, 3}, {0.4, 1}, {-7, 1},
                                               {4.49, 4},  {99, 4},  {1e300, 4}, {std::nan(""), 1}};
    for (const auto& [valore, posizione] : casi)
        EXPECT_EQ(PosizioneDigitata(ListePiano, valore), posizione) << valore;
    rListePiano nessuno;
    // With no plan the answer is still 1, not 0, so a caller cannot take the result as proof that
    // a plan exists.
    EXPECT_EQ(PosizioneDigitata(nessuno, 3), 1) << "no plan";
}

TEST(ComandiNavigazioneTest, EnablingFollowsThePosition)
{
    // The arguments are the position and the number of plans. At the first of three, everything
    // that leads backwards is off and everything that leads forwards is on.
    const rComandiNavigazione primo = ComandiNavigazione(1, 3);
    EXPECT_FALSE(primo.Precedente || primo.Iniziale || primo.PrecedenteDiverso);
    EXPECT_TRUE(primo.Successivo && primo.Finale && primo.SuccessivoDiverso && primo.TuttiPiani);
    EXPECT_EQ(primo.Etichetta, QStringLiteral("1/3"));
    const rComandiNavigazione solo = ComandiNavigazione(1, 1);
    EXPECT_FALSE(solo.Successivo || solo.Precedente || solo.TuttiPiani);
}

TEST_F(PianoDiProva, EqualPlansAndTheNextDifferentOne)
{
    EXPECT_TRUE(PianiUguali(ListePiano, 1, 2));
    EXPECT_FALSE(PianiUguali(ListePiano, 1, 1)) << "a plan is never equal to itself";
    EXPECT_FALSE(PianiUguali(ListePiano, 1, 3));
    // StessoPannello compares only the stock item: plans 1 and 3 are cut from the same one
    // although their pieces differ, while plan 4 uses another.
    EXPECT_TRUE(StessoPannello(ListePiano, 1, 3));
    EXPECT_FALSE(StessoPannello(ListePiano, 1, 4));

    // Plan 2 equals plan 1 and is skipped, so the answer is 3. When nothing different follows, the
    // search ends on the last plan, as 4 does here.
    EXPECT_EQ(SuccessivoDiverso(ListePiano, 1), 3);
    EXPECT_EQ(SuccessivoDiverso(ListePiano, 3), 4);
    EXPECT_EQ(SuccessivoDiverso(ListePiano, 4), 4);
    EXPECT_EQ(PrecedenteDiverso(ListePiano, 4), 3);
    // Only plan 1 lies before plan 2 and it is equal, so the backward search ends on the first
    // plan.
    EXPECT_EQ(PrecedenteDiverso(ListePiano, 2), 1);

    // The position setting: the same pieces elsewhere on the sheet differ.
    Parametri.RaggruppaConPosizione = true;
    // Plans 1 and 2 have the same layout, so they stay equal even when positions count.
    EXPECT_TRUE(PianiUguali(ListePiano, 1, 2));
    // Moving the one piece at the corner of plan 2 by 1 is enough to make the plans differ while
    // positions count. With the setting off again the moved piece no longer matters.
    for (rNodoPiano& p : ListePiano.ListaProdotti)
        if (p.Piano == 2 && p.X == 0 && p.Y == 0)
            p.Y = 1;
    EXPECT_FALSE(PianiUguali(ListePiano, 1, 2));
    Parametri.RaggruppaConPosizione = false;
    EXPECT_TRUE(PianiUguali(ListePiano, 1, 2));
}

// Four plans of one stock row; `uguali` of them, from the first, hold the
// same pieces; the others one piece each of another size.
void PianiRipetuti(PlanBuilder& b, int piani, int uguali)
{
    // The stock quantity equals the number of plans, so each open(1) below has a sheet to take.
    b.stock(1, 1000, 800, piani);
    b.order(7, 496, 396, 4 * piani);
    b.order(8, 300, 300, piani);
    for (int i = 0; i < piani; ++i) {
        const int64_t p = b.open(1);
        if (i < uguali) {
            // The second piece starts at 500, which is the width 496 plus a gap of 4. In the other
            // branch 300 plus 4 gives 304.
            b.place(p, 7, 0, 0);
            b.place(p, 7, 500, 0);
        } else {
            // A differing plan still holds one piece 7, so the comparison has to look at all the
            // pieces and not stop at a shared one.
            b.place(p, 8, 0, 0);
            b.place(p, 7, 304, 0);
        }
    }
}

TEST(PianiDaStampareTest, EqualPlansPrintOnceWithTheirCount)
{
    // Plans 1 and 2 equal, plan 3 different:
    //   1/3 (count 2), then 3/3.
    PlanBuilder b(4);
    // The builder writes into the global ListePiano, which the calls under test read.
    PianiRipetuti(b, 3, 2);
    std::vector<rUscitaPiano> u = PianiDaStampare(ListePiano, true, 0);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].Titolo, QStringLiteral("1/3"));
    EXPECT_EQ(u[0].Conteggio, 2);
    EXPECT_TRUE(u[0].Primo);
    EXPECT_FALSE(u[0].Ultimo);
    // The first number of the title is one more than the plans already output, counted with their
    // repeats: 1 + 2 gives 3. The second is the number of all plans, not of the printed pages.
    EXPECT_EQ(u[1].Titolo, QStringLiteral("3/3"));
    EXPECT_EQ(u[1].Posizione, 3);
    EXPECT_EQ(u[1].Conteggio, 1);
    EXPECT_TRUE(u[1].Ultimo);

    // Without grouping each plan is output by itself, so plan 2 gets its own title.
    u = PianiDaStampare(ListePiano, false, 0);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[1].Titolo, QStringLiteral("2/3"));
}

TEST(PianiDaStampareTest, NextDifferentStopsAtTheLastPlan)
{
    PlanBuilder b(4);
    PianiRipetuti(b, 4, 3);
    // Plan 4 is the answer because it differs from the first three. Below, the answer is 4 again,
    // but only because it is the last plan.
    EXPECT_EQ(SuccessivoDiverso(ListePiano, 1), 4);
    // The new builder has to start the global lists afresh: if the earlier plans were still there,
    // plan 4 would differ from plan 3 and the backward search would answer 3 instead of 1.
    PlanBuilder tutti(4);
    PianiRipetuti(tutti, 4, 4);
    EXPECT_EQ(SuccessivoDiverso(ListePiano, 1), 4);
    EXPECT_EQ(PrecedenteDiverso(ListePiano, 4), 1);
}

TEST_F(PianoDiProva, OutputOfOneMaterialAndOfOtherStockSizes)
{
    const int64_t pino = CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("PINO"));
    const std::vector<rUscitaPiano> u = PianiDaStampare(ListePiano, true, pino);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0].Titolo, QStringLiteral("1/4")) << "k counts only the plans output before it";
    EXPECT_TRUE(u[0].Primo && u[0].Ultimo);

    // The same pieces on stock items of other sizes are both printed.
    b.used(2).LargNetta += 10;
    EXPECT_EQ(PianiDaStampare(ListePiano, true, 0).size(), 4u);
}

// The caption line under the drawing names the stock item by its
// description cut to the reference length, as labels do.
TEST_F(PianoDiProva, TheCaptionLineCutsTheStockDescriptionToTheReferenceLength)
{
    CercaProdIniz(ListePiano.ListaDescrPannelli, 1)->sRif3 = QStringLiteral("Truciolare nobilitato bianco");
    // The text has 28 characters, so 40 leaves it whole. 12 reaches one letter into the second
    // word and gives the first word with dots, which is longer than the limit; 5 falls inside the
    // first word and gives the bare letters.
    const std::pair<int64_t, const char*> casi[] = {
        {0, ""}, {5, "Truci"}, {12, "Truciolare..."}, {40, "Truciolare nobilitato bianco"}};
    for (const auto& [caratteri, descrizione] : casi) {
        Parametri.CaratteriRiferimento = caratteri;
        const QString riga = DidascaliaPiano(ListePiano, 1);
        // With length 0 the description is empty but the space before it and the separator after
        // it remain.
        EXPECT_TRUE(riga.startsWith(ParoleArticolo.SingolareTradotto + u' ' + QString::fromUtf8(descrizione)
                                    + QStringLiteral(" - ")))
            << caratteri << ": " << riga.toStdString();
        EXPECT_TRUE(riga.endsWith(QStringLiteral(" - MDF"))) << riga.toStdString();
    }
}

TEST(ZoomTest, FactorsStayInTheirRanges)
{
    rZoom z;
    for (int i = 0; i < 10; ++i)
        ZoomPiu(z);
    // The comparison is exact, so the factor has to land on the limit itself and not just near it,
    // however many steps are made.
    EXPECT_EQ(z.Disegno, 10.0);
    for (int i = 0; i < 10; ++i)
        ZoomMeno(z);
    EXPECT_EQ(z.Disegno, 0.5);
    for (int i = 0; i < 20; ++i)
        CarattereMeno(z);
    // The text factor has its own lower limit, 0.05, well under the 0.5 of the drawing.
    EXPECT_EQ(z.Testo, 0.05);
    AzzeraZoom(z);
    EXPECT_EQ(z.Disegno, 1.0);
    EXPECT_EQ(z.Testo, 1.0);
}

TEST(MiglioramentiTest, RoundTripAndEmptyText)
{
    const QStringList voci{QStringLiteral("Standard 95,1%"), QStringLiteral("a|b")};
    const QString testo = MemorizzaMiglioramenti(voci);
    // Each entry is closed by a bar, the last one too. A bar inside an entry becomes a space,
    // since it would otherwise split the entry on loading; so "a|b" comes back as "a b".
    EXPECT_EQ(testo, QStringLiteral("Standard 95,1%|a b|"));
    EXPECT_EQ(CaricaMiglioramenti(testo), (QStringList{QStringLiteral("Standard 95,1%"), QStringLiteral("a b")}));
    // Empty text loads as one empty entry, not as an empty list.
    EXPECT_EQ(CaricaMiglioramenti(QString()), QStringList{QString()});
}

} // namespace
} // namespace bralvo
