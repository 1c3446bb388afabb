// The colour and grain marks of the order rows, on an order grid without a
// window: the palette index each row takes, and when the window lays the
// columns out again and ticks "Colori".
#include "table_support.h"

#include "mainwindow/colour_marks.h"

namespace bralvo {
namespace {

using test::Colonna;
using test::Riga;

class ColourMarks : public test::TabelleDiProva {
protected:
    // Order rows with a quantity and a first size, one per material given.
    void righe(const QStringList& materiali)
    {
        for (int r = 1; r <= materiali.size(); ++r)
            Riga(ord, r, {QStringLiteral("R%1").arg(r), materiali.at(r - 1), QStringLiteral("1"),
                          QStringLiteral("300"), QStringLiteral("200")});
    }
    int k() const { return ColonneGriglie.ColOrdColore; }
    static QString colore(int indice) { return TestoColore(indice); }
};

TEST_F(ColourMarks, CyclicColoursStartAgainAfterFourteen)
{
    QStringList materiali;
    for (int r = 1; r <= 16; ++r)
        materiali << QStringLiteral("MDF");
    righe(materiali);
    const rEsitoColori e = ColoriCiclici(ord);
    EXPECT_TRUE(e.Ridisponi && e.SpuntaColori);
    EXPECT_EQ(ord.cell(k(), 1), colore(1));
    EXPECT_EQ(ord.cell(k(), 14), colore(14));
    EXPECT_EQ(ord.cell(k(), 15), colore(1));
    EXPECT_EQ(ord.cell(k(), 16), colore(2));
    EXPECT_TRUE(ord.cell(k(), 17).isEmpty());
}

TEST_F(ColourMarks, DifferentMaterialsTakeColoursInOrderOfFirstAppearance)
{
    // Fifteen materials, the first one again at the end and a row without a
    // quantity sharing the second material.
    QStringList materiali;
    for (int m = 1; m <= 15; ++m)
        materiali << QStringLiteral("M%1").arg(m);
    materiali << QStringLiteral("M1") << QStringLiteral("M2");
    righe(materiali);
    ord.setCell(3, 17, QString());
    ord.setCell(k(), 3, colore(16)); // an old mark goes first
    const rEsitoColori e = DifferenziaColonna(ord, 2);
    EXPECT_TRUE(e.Ridisponi && e.SpuntaColori);
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(ord.cell(k(), r), colore(r)) << r;
    EXPECT_EQ(ord.cell(k(), 15), colore(1)) << "the fifteenth material";
    EXPECT_EQ(ord.cell(k(), 16), colore(1)) << "the first material again";
    EXPECT_EQ(ord.cell(k(), 17), colore(2)) << "a row without quantity shares its material's colour";
}

TEST_F(ColourMarks, OneRowsColourTicksOnlyWhenTheOrderGainsOrLosesItsColours)
{
    righe({"MDF", "PINO"});
    struct Passo {
        int riga, indice;
        bool cambia;
    };
    // First colour: the order now has colours; a second one changes nothing
    // of that; taking both away again does.
    for (const Passo& p : {Passo{1, 3, true}, Passo{2, 5, false}, Passo{1, 0, false}, Passo{2, 0, true}}) {
        ord.setCurrent(1, p.riga);
        const rEsitoColori e = ColoreRiga(ord, p.indice);
        EXPECT_EQ(ord.cell(k(), p.riga), colore(p.indice)) << p.riga << ' ' << p.indice;
        EXPECT_EQ(e.Ridisponi, p.cambia) << p.riga << ' ' << p.indice;
        EXPECT_EQ(e.SpuntaColori, p.cambia) << p.riga << ' ' << p.indice;
    }
    ord.setCurrent(1, 0);
    EXPECT_FALSE(ColoreRiga(ord, 4).Ridisponi) << "the heading row takes no colour";
    EXPECT_TRUE(ord.cell(k(), 0) != colore(4));
}

TEST_F(ColourMarks, GrainOnEveryRowAndEveryMarkTakenAway)
{
    righe({"MDF", "PINO", "MDF"});
    for (const int venatura : {15, 16}) {
        const rEsitoColori e = ColoreSuTutte(ord, colore(venatura));
        EXPECT_TRUE(e.Ridisponi);
        EXPECT_FALSE(e.SpuntaColori);
        EXPECT_EQ(Colonna(ord, k(), 4), (QStringList{colore(venatura), colore(venatura), colore(venatura), {}}));
    }
    const rEsitoColori e = TogliColori(ord);
    EXPECT_TRUE(e.Ridisponi);
    EXPECT_FALSE(e.SpuntaColori);
    EXPECT_EQ(Colonna(ord, k(), 3), (QStringList{{}, {}, {}}));
}

} // namespace
} // namespace bralvo
