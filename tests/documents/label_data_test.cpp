// The label data table: built from tables in the layout of the main window's
// totals table (with and without the extra-information columns), the note
// split in four, the counts and their line, and the two groupings.
#include "label_fixture.h"

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// A totals table of `colonne` columns: code, reference, material, quantity,
// two sizes, extra columns, the note last. Row 5 has no quantity and closes
// the table; row 6 is past it.
//
//   row  ref   mat  qty  size 1  size 2  note
//    1   A #L  MDF   3    500     300    a##b##c##d##e
//    2   B     MDF   2    500     300    solo
//    3   C     PVC   4    500     300
//    4   D     MDF   1    700     300    x##y
//    5   E     MDF        500     300
StringGrid TabellaTotali(int colonne)
{
    StringGrid t(colonne, 8);
    const QStringList titoli = {QStringLiteral("Pannello"), QStringLiteral("Riferimento"), QStringLiteral("Materiale"),
                                QStringLiteral("Pezzi"), QStringLiteral("Lunghezza"), QStringLiteral("Larghezza")};
    for (int c = 0; c < colonne - 1; ++c)
        t.setCell(c, 0, c < titoli.size() ? titoli[c] : QStringLiteral("Extra %1").arg(c));
    t.setCell(colonne - 1, 0, QStringLiteral("Note"));
    const struct {
        const char *rif, *mat, *pezzi, *l, *a, *note;
    } righe[] = {
        {"A #L", "MDF", "3", "500", "300", "a##b##c##d##e"},
        {"B", "MDF", "2", "500", "300", "solo"},
        {"C", "PVC", "4", "500", "300", ""},
        {"D", "MDF", "1", "700", "300", "x##y"},
        {"E", "MDF", " ", "500", "300", ""},
    };
    int r = 1;
    for (const auto& x : righe) {
        t.setCell(0, r, QStringLiteral("1"));
        t.setCell(1, r, QString::fromLatin1(x.rif));
        t.setCell(2, r, QString::fromLatin1(x.mat));
        t.setCell(3, r, QString::fromLatin1(x.pezzi));
        t.setCell(4, r, QString::fromLatin1(x.l));
        t.setCell(5, r, QString::fromLatin1(x.a));
        t.setCell(colonne - 1, r, QString::fromLatin1(x.note));
        ++r;
    }
    t.setCell(1, 6, QStringLiteral("oltre"));
    return t;
}

TEST(LabelData, ColumnsHeadersAndRowsOfTheTotalsTable)
{
    for (int c : {8, 11}) { // without and with the extra-information columns
        SCOPED_TRACE(c);
        LabelHome h;
        CaricaDatiEtichette(TabellaTotali(c));
        const StringGrid& g = DatiEtichette.Tabella;
        ASSERT_EQ(g.colCount(), c + 5);
        ASSERT_EQ(g.rowCount(), 5); // header and rows 1 to 4
        EXPECT_EQ(g.cell(0, 0), "N.");
        EXPECT_EQ(g.cell(0, 3), "3");
        EXPECT_EQ(g.cell(1, 0), "Pannello");
        EXPECT_EQ(g.cell(ColonnaRiferimentoEtichette, 1), "A #L");
        EXPECT_EQ(g.cell(ColonnaMaterialeEtichette, 3), "PVC");
        EXPECT_EQ(g.cell(ColonnaPezziEtichette, 1), "3");
        EXPECT_EQ(g.cell(ColonnaMisura1Etichette, 4), "700");
        EXPECT_EQ(g.cell(ColonnaMisura2Etichette, 4), "300");
        EXPECT_EQ(DatiEtichette.ColonnaNote, c);
        const QStringList titoli = {QStringLiteral("Note-1"), QStringLiteral("Note-2"), QStringLiteral("Note-3"),
                                    QStringLiteral("Note-4"), QStringLiteral("Immagine 4")};
        const QStringList nota1 = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                   QStringLiteral("d"), QString()};
        const QStringList nota4 = {QStringLiteral("x"), QStringLiteral("y"), QString(), QString(), QString()};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(g.cell(c + k, 0), titoli[k]);
            EXPECT_EQ(g.cell(c + k, 1), nota1[k]);
            EXPECT_EQ(g.cell(c + k, 2), k == 0 ? QStringLiteral("solo") : QString());
            EXPECT_EQ(g.cell(c + k, 4), nota4[k]);
        }
        EXPECT_EQ(DatiEtichette.colonnaImmagine4(), c + 4);
        EXPECT_FALSE(DatiEtichette.Raggruppata);
        EXPECT_EQ(DatiEtichette.PezziTotali, 10);
        EXPECT_EQ(DatiEtichette.PezziDistinti, 4);
        EXPECT_EQ(TestoTotaliEtichette(), "Totale Pezzi 10 - Distinti 4");
        for (int r = 0; r < g.rowCount(); ++r)
            for (int k = 0; k < g.colCount(); ++k)
                EXPECT_EQ(DatiEtichette.Iniziale.cell(k, r), g.cell(k, r));
    }
}

// Quantities after each grouping, rows 1 to 4; the other cells never move.
TEST(LabelData, GroupingsSumIntoTheFirstMatchingRowAndStartFromTheCopy)
{
    struct Caso {
        const char* nome;
        bool barre;
        void (*raggruppa)();
        QStringList pezzi;
        int distinti;
    };
    const Caso casi[] = {
        // panels: A and B share sizes and material; C differs in material, D in size
        {"sizes, panels", false, RaggruppaMisureUguali, {"5", "", "4", "1"}, 3},
        // bars compare the first size only: D stays apart by its first size
        {"sizes, bars", true, RaggruppaMisureUguali, {"5", "", "4", "1"}, 3},
        // every row has the same code "1": all MDF rows go to A
        {"codes", false, RaggruppaCodiciUguali, {"6", "", "4", ""}, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LabelHome h;
        ImpostaModoBarre(c.barre);
        CaricaDatiEtichette(TabellaTotali(8));
        DatiEtichette.Tabella.setCell(ColonnaPezziEtichette, 2, QStringLiteral("99")); // an edit the copy undoes
        for (int volta = 0; volta < 2; ++volta) {
            c.raggruppa();
            const StringGrid& g = DatiEtichette.Tabella;
            for (int r = 1; r <= 4; ++r) {
                EXPECT_EQ(g.cell(ColonnaPezziEtichette, r), c.pezzi[r - 1]) << "row " << r << ", pass " << volta;
                EXPECT_EQ(g.cell(ColonnaMaterialeEtichette, r), DatiEtichette.Iniziale.cell(ColonnaMaterialeEtichette, r));
                EXPECT_EQ(g.cell(8, r), DatiEtichette.Iniziale.cell(8, r));
            }
            EXPECT_TRUE(DatiEtichette.Raggruppata);
            EXPECT_EQ(DatiEtichette.PezziTotali, 10);
            EXPECT_EQ(DatiEtichette.PezziDistinti, c.distinti);
        }
    }
}

} // namespace
} // namespace bralvo::test
