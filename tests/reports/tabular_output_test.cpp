// The cell writer and the page geometry of the tabular output layer on a
// recording page: A4 at ten device units a millimetre, a text half its point
// size wide per character and as high as its point size.
#include "reports/tabular_output.h"

#include "print_fixture.h"

#include <gtest/gtest.h>

using namespace bralvo;
using namespace bralvo::tabellare;
using namespace bralvo::test;

namespace {

struct Pagina {
    explicit Pagina(bool troncaDati = false, int orientamento = 0)
        : d(TipoDestinazione::Stampante, orientamento == 1)
    {
        r.S.TroncaDati = troncaDati;
        r.S.Orientamento = orientamento;
        d.Apri(QStringLiteral("prova"));
        u = std::make_unique<UscitaTabellare>(r, d, TabStampante);
        u->DimensioniPagina();
        u->IniziaImpaginazione();
        u->Applica(QStringLiteral("Arial"), 0, 9, 0);
    }
    DestinazioneRegistrata& pagina() { return *d.pagine.back(); }
    ReportTabellare r;
    DocumentoRegistrato d;
    std::unique_ptr<UscitaTabellare> u;
};

} // namespace

TEST(UscitaTabellare, EmptyCells)
{
    struct Caso {
        double x, y, larghezza;
        const char* testo;
    };
    for (const Caso& c : {Caso{10, 20, 0.05, "testo"}, Caso{10, 0, 30, "testo"}, Caso{10, 20, 30, "   "}}) {
        Pagina p;
        p.u->ScriviCella(QString::fromLatin1(c.testo), 0, {}, c.x, c.y, c.larghezza, 0, 9, 0);
        EXPECT_TRUE(p.pagina().di(QStringLiteral("Testo")).empty()) << c.larghezza << " " << c.y;
    }
    // A measuring code draws nothing.
    Pagina p;
    p.u->codice = TabMisuraStampante;
    p.u->ScriviCella(QStringLiteral("testo"), 0, {}, 10, 20, 30, 0, 9, 0);
    EXPECT_TRUE(p.pagina().di(QStringLiteral("Testo")).empty());
}

TEST(UscitaTabellare, InlineTags)
{
    Pagina p;
    p.u->ScriviCella(QStringLiteral("<ColRed>a<ColBlue>b"), 0, QStringLiteral("Arial"), 10, 20, 50, 0, 9, 0);
    p.u->ScriviCella(QStringLiteral("<Size6><Bold>parola"), 0, QStringLiteral("Arial"), 10, 30, 50, 0, 9, 0);
    p.u->ScriviCella(QStringLiteral("dopo"), 0, QStringLiteral("Arial"), 10, 40, 50, 0, 9, 0);
    const auto t = p.pagina().di(QStringLiteral("Testo"));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].testo, QStringLiteral("a<ColBlue>b"));
    EXPECT_EQ(t[0].font.Colore, 255);
    EXPECT_EQ(t[1].testo, QStringLiteral("parola"));
    EXPECT_EQ(t[1].font.Punti, 15);
    EXPECT_EQ(t[1].font.Stile, 1);
    EXPECT_EQ(t[2].font.Punti, 9);
    EXPECT_EQ(t[2].font.Stile, 0);
    EXPECT_EQ(t[2].font.Colore, 0);
}

TEST(UscitaTabellare, ShrinkingAndAlignment)
{
    // 10 points: 5 units a character; 12 characters are 60 units in a
    // 20-unit (2 mm) cell.
    for (bool tronca : {false, true}) {
        Pagina p(tronca);
        p.u->ScriviCella(QString(12, u'x'), 0, {}, 10, 20, 2, 0, 10, 0);
        const auto t = p.pagina().di(QStringLiteral("Testo"));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].font.Punti, tronca ? 10 : 5);
        EXPECT_EQ(t[0].ritaglio.width(), 20);
    }
    // Right alignment in cells from x = 170 units: a text 10 units narrower
    // ends 3 units before the right edge, one 1 unit narrower 1 unit before.
    {
        Pagina p;
        p.u->ScriviCella(QString(18, u'x'), 1, {}, 10, 20, 10, 0, 10, 0); // 90 units: 10 narrower
        p.u->ScriviCella(QString(19, u'x'), 1, {}, 10, 30, 9.6, 0, 10, 0); // 95 in 96: 1 narrower
        const auto t = p.pagina().di(QStringLiteral("Testo"));
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].v[0] + 90, 170 + 100 - 3);
        EXPECT_EQ(t[1].v[0] + 95, 170 + 96 - 1);
    }
}

TEST(UscitaTabellare, PageGeometry)
{
    Pagina verticale;
    EXPECT_EQ(verticale.u->usW, 210 - 7 - 7 - 1);
    EXPECT_EQ(verticale.u->usH, 297 - 7 - 9 - 10);
    Pagina orizzontale(false, 1);
    EXPECT_EQ(orizzontale.u->pw, 297);
    EXPECT_EQ(orizzontale.u->usW, 297 - 7 - 7 - 1);
    EXPECT_EQ(orizzontale.u->usH, 210 - 7 - 9 - 10);
    EXPECT_DOUBLE_EQ(orizzontale.u->scX, 10);
}

// Which lines of a notes or header block are laid out in columns and so go
// to the fixed-pitch face: lines padded with blanks whose fields begin or
// end where those of the written line above or below do (a blank line
// between them does not part them). A list of measures with wide gaps, or
// one padded line alone, keeps the face chosen.
TEST(UscitaTabellare, LinesLaidOutInColumns)
{
    const auto totale = [](const char* nome, const char* area, const char* quota) {
        return AllineaSinistra(QString::fromUtf8(nome), 24) + AllineaDestra(QString::fromUtf8(area), 12)
            + AllineaDestra(QString::fromUtf8(quota), 9);
    };
    const auto campi = [](const char* a, const char* b, const char* c) {
        return AllineaSinistra(QString::fromUtf8(a), 30) + AllineaSinistra(QString::fromUtf8(b), 12)
            + AllineaSinistra(QString::fromUtf8(c), 9);
    };
    struct Caso {
        const char* cosa;
        QStringList righe;
        std::vector<bool> attese;
    };
    const Caso casi[] = {
        {"summary totals, the rule and a last line without percentage (its trailing blanks lost or not)",
         {QString(), totale("Tagli", "0,12", "0,93%"), totale("Resti utilizzabili", "11,24", "9,61%"),
          totale(" ", "_______________", "_______________"), totale("Totale scarti", "11,36", "10,54%"),
          totale("Pezzi prodotti", "0,64", "89,46%"), totale("Pannelli utilizzati (3)", "12,00", "").trimmed(),
          totale("Pannelli utilizzati (3)", "12,00", "")},
         {false, true, true, true, true, true, true, true}},
        {"left-aligned fields parted by a blank line, under a title",
         {QStringLiteral("Riepilogo Cucina"), campi("Pannelli utilizzati", "3,60", ""),
          campi("Pezzi prodotti", "2,10", "58,33%"), QStringLiteral(" "), campi("Tagli", "0,12", "3,33%"),
          campi("Sfridi", "1,38", "38,33%")},
         {false, true, true, false, true, true}},
        {"lists of measures with wide gaps",
         {QStringLiteral("(Sfridi) 1=200x300   2=100x50   "), QStringLiteral("[Resti] 2=900x300   3=90x80   ")},
         {false, false}},
        {"one padded line among plain text",
         {QStringLiteral("Consegna entro venerdi"), totale("Tagli", "0,12", "0,93%"), QStringLiteral("Grazie")},
         {false, false, false}},
        {"words with one blank between them", {QStringLiteral("Totale dei piani: 4"), QStringLiteral("Pezzi: 12")},
         {false, false}},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(RigheInColonne(k.righe), k.attese) << k.cosa;
}
