// The plan renderer on small fixture plans of both modes, drawn on a
// recording target: the guard, the scale and margin rules, cropping, colour
// marks, cuts and their numbers, texts, and the refused bitmap.
#include "drawing_fixture.h"

#include "reports/plan_renderer.h"

#include "cutting/plan_queries.h"
#include "plan_builder.h"
#include "scripted_dialogs.h"

#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"

#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace bralvo::test {
namespace {

constexpr TipoDestinazione Anteprima = TipoDestinazione::Anteprima;
constexpr TipoDestinazione Stampante = TipoDestinazione::Stampante;
constexpr TipoDestinazione Pdf = TipoDestinazione::Pdf;
constexpr int64_t Bianco = 0xFFFFFF;
constexpr int64_t Argento = 0xC0C0C0;
constexpr int64_t Blu = 0xFF0000;
constexpr int64_t Rosso = 0x0000FF;
constexpr int64_t Verde = 0x00FF00;

std::vector<int64_t> V(std::initializer_list<int64_t> v) { return v; }

// One panel plan, kerf 4, on a sheet of 1000 x 800 (1004 x 804 with the
// kerf). Two pieces of 446 x 396, cut free by two inner cuts; a full-length
// cut at y = 400; waste right of the second cut (net 96 wide, though it runs
// to the edge); the upper half is a remnant.
//
//   y
//   800 +-----------------------------------+
//       |  R  remnant 1000 x 400            |
//   400 +===================================+  full cut
//       |  piece 7    |  piece 7    |   S   |
//       |  446 x 396  |  446 x 396  |       |
//     0 +-------------+-------------+-------+
//       0            450           900    1000
struct PanelPlan {
    explicit PanelPlan(bool ruotabile = false)
        : b(4)
    {
        ImpostaModoBarre(false);
        b.stock(1, 1000, 800);
        b.order(7, 446, 396, 2, ruotabile);
        piano = b.open(1);
        pezzoA = b.place(piano, 7, 0, 0);
        pezzoB = b.place(piano, 7, 450, 0);
        taglio1 = b.cutVertical(piano, 450, 0, 396);
        taglio2 = b.cutVertical(piano, 900, 0, 396);
        taglioPieno = b.cutHorizontal(piano, 0, 400, 1000);
        rListePiano& l = b.lists();
        const int64_t mat = CercaIdNome(l.TabellaNomi, QStringLiteral("MDF"));
        sfrido = CreaArea(l, true, 0, 0, mat, 0, 900, piano, 1, 400, 100);
        CreaArea(l, false, 0, 0, mat, 400, 0, piano, 1, 404, 1004);
        EXPECT_TRUE(CercaPanDisp(l, piano, stock));
    }
    PlanBuilder b;
    int64_t piano = 0;
    Nodo pezzoA = NessunNodo, pezzoB = NessunNodo;
    Nodo taglio1 = NessunNodo, taglio2 = NessunNodo, taglioPieno = NessunNodo;
    Nodo sfrido = NessunNodo;
    Nodo stock = NessunNodo;
};

// One bar plan, kerf 4: a bar of 6000 (second size one metre) with one piece
// of 1496 and a cut after it.
struct BarPlan {
    BarPlan()
        : b(4)
    {
        ImpostaModoBarre(true);
        b.stock(1, 6000, 1000);
        b.order(7, 1496, 1000, 1);
        piano = b.open(1);
        b.place(piano, 7, 0, 0);
        b.cutVertical(piano, 1500, 0, 1000);
        EXPECT_TRUE(CercaPanDisp(b.lists(), piano, stock));
    }
    PlanBuilder b;
    int64_t piano = 0;
    Nodo stock = NessunNodo;
};

void Disegna(Nodo stock, int64_t w = 600, int64_t h = 400, OpzioniDisegno o = {})
{
    StampaPianoTaglio(QStringLiteral("1"), stock, true, w, h, false, o, 0);
}

std::vector<Chiamata> ConPenna(const DestinazioneRegistrata& rec, int64_t penna)
{
    std::vector<Chiamata> r;
    for (const Chiamata& c : rec.chiamate)
        if ((c.op == QStringLiteral("Linea") || c.op == QStringLiteral("Rettangolo")) && c.penna == penna)
            r.push_back(c);
    return r;
}

// The cut lines drawn: on screen in their colours, on paper filled black.
std::vector<QRect> TagliDisegnati(const DestinazioneRegistrata& rec)
{
    std::vector<QRect> tagli;
    for (const Chiamata& k : rec.chiamate)
        if (k.op == QStringLiteral("Rettangolo")
            && (k.penna == Rosso || k.penna == Verde || (k.pennello == 0 && k.stile == StilePennello::Pieno)))
            tagli.push_back(QRect(QPoint(int(k.v[0]), int(k.v[1])), QPoint(int(k.v[2]), int(k.v[3]))));
    return tagli;
}

QSet<QString> Testi(const DestinazioneRegistrata& rec)
{
    QSet<QString> t;
    for (const Chiamata& c : rec.di(QStringLiteral("Testo")))
        t.insert(c.testo);
    return t;
}

// The box a recorded text takes: the recording target's measure is half the
// point size a character wide and the point size high; turned texts run up
// from the origin.
QRect RiquadroTesto(const Chiamata& k)
{
    const int tw = int(k.testo.size() * k.font.Punti / 2), th = int(k.font.Punti);
    return k.font.Orientamento == 0 ? QRect(int(k.v[0]), int(k.v[1]), tw, th)
                                    : QRect(int(k.v[0]), int(k.v[1]) - tw, th, tw);
}

std::string Descrivi(const QRect& r)
{
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + 'x'
           + std::to_string(r.height());
}

// ---- Guard ----

TEST(PlanRenderer, AnAreaBelowThirtyByTenDrawsNothingAndLeavesTheListsAsTheyWere)
{
    struct Case {
        int64_t w, h;
        bool disegna;
    };
    for (const Case& c : {Case{29, 400, false}, Case{600, 9, false}, Case{30, 10, true}}) {
        DrawingScope s(Anteprima);
        PanelPlan f;
        Parametri.DisegnoVerticale = true;
        ImpostaDestinazione(Anteprima, nullptr); // the real plan bitmap
        BitmapPiano = QImage(7, 5, QImage::Format_RGB32);
        const rNodoPiano prima = f.b.lists().ListaProdotti[f.pezzoB];
        Disegna(f.stock, c.w, c.h);
        EXPECT_EQ(BitmapPiano.size() != QSize(7, 5), c.disegna) << c.w << "x" << c.h;
        const rNodoPiano dopo = f.b.lists().ListaProdotti[f.pezzoB];
        EXPECT_EQ(V({dopo.X, dopo.Y, dopo.Larg, dopo.Altz}), V({prima.X, prima.Y, prima.Larg, prima.Altz}));
        EXPECT_TRUE(AnteprimaAttiva);
    }
}

TEST(PlanRenderer, AFailureWhileDrawingIsReportedAndTheListsComeBack)
{
    DrawingScope s(Stampante, 3000, 2000);
    PanelPlan f;
    Parametri.DisegnoVerticale = true;
    Parametri.DimensioneCaratteri = 2; // below 3: raised to 6 for good
    const rNodoPiano prima = f.b.lists().ListaProdotti[f.pezzoB];
    ContinuaPaginaPiano = [](const QString&, const rNodoPiano&, int64_t) {
        throw std::runtime_error("the page flow failed");
    };
    ScriptedDialogs dialogs;
    dialogs.expectError(QStringLiteral("Durante la stampa 1"));
    StampaPianoTaglio(QStringLiteral("1"), f.stock, false, 600, 400, false, {}, 0);
    ContinuaPaginaPiano = nullptr;
    const rNodoPiano dopo = f.b.lists().ListaProdotti[f.pezzoB];
    EXPECT_EQ(V({dopo.X, dopo.Y, dopo.Larg, dopo.Altz}), V({prima.X, prima.Y, prima.Larg, prima.Altz}));
    EXPECT_EQ(Parametri.DimensioneCaratteri, 6);
    EXPECT_FALSE(s.rec.chiamate.empty());
}

TEST(PlanRenderer, ABitmapTooLargeForMemoryIsRefusedWithAMessage)
{
    DrawingScope s(Anteprima);
    PanelPlan f;
    s.rec.rifiutaBitmap = true;
    ScriptedDialogs dialogs;
    dialogs.expectError(QStringLiteral("troppo grande"));
    Disegna(f.stock, 60000, 40000);
    EXPECT_TRUE(s.rec.chiamate.empty()) << s.rec.elenco().toStdString();
}

// ---- Scale and margins ----

TEST(PlanRenderer, OnThePreviewBothAxesTakeTheSmallerScale)
{
    DrawingScope s(Anteprima);
    PanelPlan f;
    Disegna(f.stock, 600, 400);
    // Margins max(1004, 804) div 300 = 3; total 1010 x 810; scale
    // min(600 / 1010, 400 / 810).
    EXPECT_EQ(OffsetX1, 3);
    EXPECT_EQ(OffsetY, 3);
    EXPECT_DOUBLE_EQ(ScalaX, 400.0 / 810.0);
    EXPECT_DOUBLE_EQ(ScalaY, 400.0 / 810.0);
    ASSERT_FALSE(s.rec.chiamate.empty());
    EXPECT_EQ(s.rec.chiamate[0].op, QStringLiteral("Bitmap"));
    EXPECT_EQ(s.rec.chiamate[0].v, V({500, 401}));
    // The stock item first: its net area from the top kerf down to H = 804.
    const std::vector<Chiamata> r = s.rec.di(QStringLiteral("Rettangolo"));
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].v, V({1, 3, 495, 399}));
    EXPECT_EQ(r[0].penna, Argento);
    EXPECT_EQ(r[0].pennello, Bianco);
    EXPECT_EQ(AltezzaPiano, 400);
    EXPECT_EQ(LimiteDestro, 600);
    EXPECT_EQ(s.rec.terminato, 1);
}

TEST(PlanRenderer, ABarIsDrawnOneFifteenthAsHighAsItIsLong)
{
    for (int64_t altezzaArea : {500, 50}) {
        DrawingScope s(Anteprima);
        BarPlan f;
        Disegna(f.stock, 601, altezzaArea);
        ASSERT_FALSE(s.rec.chiamate.empty());
        // Width 601 + 1; height (601 + 1) / 15 + 1, rounded.
        EXPECT_EQ(s.rec.chiamate[0].v, V({602, 41})) << altezzaArea;
    }
}

TEST(PlanRenderer, OnPaperThePlansPerSheetSetTheHeightAndTheDrawingIsCentred)
{
    struct Case {
        int64_t pianiPerFoglio;
        bool soloPiano;
        double scalaY; // before the smaller scale is taken
        int64_t altezzaPiano;
    };
    // A 3000 x 2000 page; margins 1004 div 25 = 40: total 1084 x 884.
    for (const Case& c : {Case{3, false, 2000 * 0.84 / 4 / 884 * 0.94, 500},
                          Case{2, false, 2000 * 0.84 / 3 / 884, 667},
                          Case{0, true, 2000 * 0.9 / 884, 1800},
                          Case{0, false, 2000 * 0.6 / 884, 1800}}) {
        for (TipoDestinazione tipo : {Stampante, Pdf}) {
            DrawingScope s(tipo, 3000, 2000);
            PanelPlan f;
            PianiPerFoglio = c.pianiPerFoglio;
            SoloPianoTaglio = c.soloPiano;
            QString didascalia;
            int64_t ripetizioni = -1;
            ContinuaPaginaPiano = [&](const QString& d, const rNodoPiano&, int64_t n) {
                didascalia = d;
                ripetizioni = n;
            };
            StampaPianoTaglio(QStringLiteral("3"), f.stock, false, 600, 400, tipo == Pdf, {}, 4);
            ContinuaPaginaPiano = nullptr;
            const double scala = std::min(3000.0 / 1084, c.scalaY);
            EXPECT_DOUBLE_EQ(ScalaY, scala) << c.pianiPerFoglio;
            EXPECT_DOUBLE_EQ(ScalaX, scala) << c.pianiPerFoglio;
            EXPECT_EQ(AltezzaPiano, c.altezzaPiano);
            EXPECT_EQ(LimiteDestro, 2880);
            EXPECT_EQ(OffsetX1, Vicino(((3000 - 1004 * scala) / 2) / scala));
            EXPECT_EQ(didascalia, QStringLiteral("3"));
            EXPECT_EQ(ripetizioni, 4);
            EXPECT_TRUE(tipo == Pdf ? !StampanteAttiva : StampanteAttiva);
            EXPECT_DOUBLE_EQ(MillimetroX, 3000.0 / 297);
        }
    }
}

// ---- Cropping ----
//
// A single plan on a long, narrow panel of 5000 x 1000: one piece of
// 996 x 496 and its cut end at x = 1000; the rest is a remnant.
//
//   1000 +------+------------------------------------+
//        |      |  R                                  |
//    500 +------+                                     |
//        | 7    |                                     |
//      0 +------+------------------------------------+
//        0    1000                                  5000
//
// The drawing ends at 1000 + max(5004 / 10, 1004) = 2004 (net 2000).
struct NarrowPlan {
    explicit NarrowPlan(int64_t fogli = 1)
        : b(4)
    {
        ImpostaModoBarre(false);
        b.stock(1, 5000, 1000, fogli);
        b.order(8, 996, 496, fogli);
        const int64_t mat = CercaIdNome(b.lists().TabellaNomi, QStringLiteral("MDF"));
        for (int64_t i = 0; i < fogli; ++i) {
            const int64_t p = b.open(1);
            b.place(p, 8, 0, 0);
            b.cutVertical(p, 1000, 0, 496);
            CreaArea(b.lists(), false, 0, 0, mat, 0, 1000, p, 1, 1004, 4004);
            if (i == 0)
                piano = p;
        }
        EXPECT_TRUE(CercaPanDisp(b.lists(), piano, stock));
    }
    PlanBuilder b;
    int64_t piano = 0;
    Nodo stock = NessunNodo;
};

int64_t NumeroPoligoni8(const DestinazioneRegistrata& rec)
{
    int64_t n = 0;
    for (const Chiamata& c : rec.di(QStringLiteral("Poligono")))
        if (c.v.size() == 16 && c.pennello == Bianco)
            ++n;
    return n;
}

TEST(PlanRenderer, ASinglePlanOnALongNarrowPanelIsCroppedWithABreakMark)
{
    DrawingScope s(Anteprima);
    NarrowPlan f;
    Disegna(f.stock, 900, 400);
    // Margins 2004 div 300 = 6: the scale comes from the height (400 / 1016).
    EXPECT_EQ(OffsetX1, 6);
    const std::vector<Chiamata> r = s.rec.di(QStringLiteral("Rettangolo"));
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0].v[2], CoordX(2000));             // the stock item ends at the crop
    EXPECT_EQ(r[1].penna, Argento);                 // the remnant, cut back to the crop
    EXPECT_EQ(r[1].v[2], CoordX(2000));
    EXPECT_EQ(NumeroPoligoni8(s.rec), 1);           // the break mark on the remnant
    EXPECT_EQ(ConPenna(s.rec, Rosso).size(), 7u);   // its six zig-zag edges, one inner cut
}

TEST(PlanRenderer, TwoPlansOrNoRemnantsChangeTheCrop)
{
    {
        DrawingScope s(Anteprima);
        NarrowPlan f(2);
        Disegna(f.stock, 900, 400);
        const std::vector<Chiamata> r = s.rec.di(QStringLiteral("Rettangolo"));
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0].v[2], CoordX(5000)); // not cropped
        EXPECT_EQ(NumeroPoligoni8(s.rec), 0);
    }
    DrawingScope s(Anteprima);
    NarrowPlan f;
    OpzioniDisegno o;
    o.Resti = false;
    Disegna(f.stock, 900, 400, o);
    EXPECT_EQ(NumeroPoligoni8(s.rec), 1); // now on the stock item itself
    int64_t grigi = 0; // the stock item alone: no remnant
    for (const Chiamata& c : ConPenna(s.rec, Argento))
        grigi += c.op == QStringLiteral("Rettangolo") ? 1 : 0;
    EXPECT_EQ(grigi, 1);
}

// ---- Elements ----

TEST(PlanRenderer, WasteTouchingTheRightEdgeIsDrawnUpToTheEdge)
{
    DrawingScope s(Anteprima);
    PanelPlan f;
    Disegna(f.stock);
    const std::vector<Chiamata> sfridi = ConPenna(s.rec, Blu);
    ASSERT_FALSE(sfridi.empty());
    EXPECT_EQ(sfridi[0].op, QStringLiteral("Rettangolo"));
    EXPECT_EQ(sfridi[0].v, V({CoordX(900), CoordY(408), CoordX(1000), CoordY(804)}));
    EXPECT_EQ(sfridi[0].pennello, Bianco); // hatched over white
    EXPECT_GT(sfridi.size(), 1u);
}

TEST(PlanRenderer, ColourMarksFollowTheColourCodeOfThePiece)
{
    enum Tratto { Nessuno, Orizzontale, Verticale, Diagonale };
    struct Case {
        int64_t codice;
        bool colori;
        Tratto tratto;
    };
    for (const Case& c : {Case{PaletteColori[14], true, Orizzontale}, Case{PaletteColori[15], true, Verticale},
                          Case{0x336699, true, Diagonale}, Case{10, true, Nessuno},
                          Case{0x336699, false, Nessuno}}) {
        DrawingScope s(Anteprima);
        PanelPlan f;
        f.b.lists().ListaProdotti[f.pezzoA].Codice = c.codice;
        OpzioniDisegno o;
        o.Colori = c.colori;
        Disegna(f.stock, 600, 400, o);
        std::vector<Chiamata> linee;
        for (const Chiamata& k : ConPenna(s.rec, c.codice))
            if (k.op == QStringLiteral("Linea"))
                linee.push_back(k);
        if (c.tratto == Nessuno) {
            EXPECT_TRUE(linee.empty()) << c.codice;
            continue;
        }
        ASSERT_FALSE(linee.empty()) << c.codice;
        for (const Chiamata& l : linee) {
            const bool orizzontale = l.v[1] == l.v[3], verticale = l.v[0] == l.v[2];
            EXPECT_EQ(orizzontale, c.tratto == Orizzontale) << c.codice;
            EXPECT_EQ(verticale, c.tratto == Verticale) << c.codice;
        }
    }
}

TEST(PlanRenderer, FullCutsAreDrawnOverTheInnerOnes)
{
    DrawingScope s(Anteprima);
    PanelPlan f;
    Disegna(f.stock);
    size_t ultimoInterno = 0, primoPieno = SIZE_MAX;
    for (size_t i = 0; i < s.rec.chiamate.size(); ++i) {
        const Chiamata& c = s.rec.chiamate[i];
        if (c.op == QStringLiteral("Rettangolo") && c.stile == StilePennello::Pieno && c.pennello == Rosso)
            ultimoInterno = i;
        if (c.penna == Verde && primoPieno == SIZE_MAX)
            primoPieno = i;
    }
    ASSERT_GT(ultimoInterno, 0u);
    ASSERT_NE(primoPieno, SIZE_MAX);
    EXPECT_LT(ultimoInterno, primoPieno);
}

TEST(PlanRenderer, CutNumbersAndTheirColoursNeedTheNumberingOptions)
{
    struct Case {
        bool numeri, colori;
        int64_t coloreTaglio1;
        bool testi;
    };
    for (const Case& c : {Case{true, true, ColoreCiclico(1), true}, Case{true, false, Rosso, true},
                          Case{false, true, Rosso, false}}) {
        DrawingScope s(Anteprima);
        PanelPlan f;
        DirLavoro.OrdineTagli = 1;
        NumeriTagliVisibili = c.numeri;
        f.b.lists().ListaTagli[f.taglio1].Codice = 1;
        f.b.lists().ListaTagli[f.taglio2].Codice = 2;
        f.b.lists().ListaTagli[f.taglioPieno].Codice = 3;
        OpzioniDisegno o;
        o.Colori = c.colori;
        o.Scritte = false;
        Disegna(f.stock, 600, 400, o);
        EXPECT_FALSE(ConPenna(s.rec, c.coloreTaglio1).empty()) << c.numeri << c.colori;
        const QSet<QString> t = Testi(s.rec);
        EXPECT_EQ(t.contains(QStringLiteral("1")) && t.contains(QStringLiteral("3")), c.testi);
    }
}

TEST(PlanRenderer, TextsNameRemnantsWastePiecesAndTheirSizes)
{
    DrawingScope s(Anteprima);
    PanelPlan f;
    Disegna(f.stock, 1200, 900);
    const QSet<QString> t = Testi(s.rec);
    // The waste names its own net size, though it is drawn to the edge.
    for (const QString& atteso : {QStringLiteral("R"), TestoDimensioni(400, 1000), QStringLiteral("S"),
                                  TestoDimensioni(396, 96), QStringLiteral("Pezzo 7"), QStringLiteral("446"),
                                  QStringLiteral("396")})
        EXPECT_TRUE(t.contains(atteso)) << atteso.toStdString() << "\n" << s.rec.elenco().toStdString();

    s.rec.svuota();
    OpzioniDisegno o;
    o.Scritte = false;
    Disegna(f.stock, 1200, 900, o);
    EXPECT_TRUE(Testi(s.rec).isEmpty());
}

// The sizes along a piece's sides keep clear of the cut lines around it, at
// the preview sizes of a small and a large window and on paper: a text on a
// red line cannot be read.
TEST(PlanRenderer, SideSizesKeepOffTheCutLines)
{
    struct Caso {
        TipoDestinazione tipo;
        int64_t w, h;
    };
    for (const Caso& c : {Caso{Anteprima, 600, 400}, Caso{Anteprima, 1200, 900}, Caso{Anteprima, 2400, 1800},
                          Caso{Stampante, 4960, 7016}, Caso{Pdf, 2480, 3508}}) {
        SCOPED_TRACE(testing::Message() << int(c.tipo) << ' ' << c.w << 'x' << c.h);
        DrawingScope s(c.tipo, c.w, c.h);
        PanelPlan f;
        Parametri.MisureSuiLati = true;
        PianiPerFoglio = 0;
        SoloPianoTaglio = true;
        StampaPianoTaglio(QStringLiteral("1"), f.stock, c.tipo == Anteprima, c.w, c.h, c.tipo == Pdf, {}, 0);
        const std::vector<QRect> tagli = TagliDisegnati(s.rec);
        ASSERT_FALSE(tagli.empty()) << s.rec.elenco().toStdString();
        int misure = 0;
        for (const Chiamata& k : s.rec.di(QStringLiteral("Testo"))) {
            if (k.testo != QStringLiteral("446") && k.testo != QStringLiteral("396"))
                continue;
            ++misure;
            // The text's own box with a margin around it: the cut line as a
            // printer or the screen draws it is wider than its rectangle.
            // Three pixels on screen, 0.4 mm on an A4 page.
            const int margine = c.tipo == Anteprima ? 3 : int(double(c.w) / 210 * 0.4);
            const QRect box = k.ritaglio.adjusted(-margine, -margine, margine, margine);
            for (const QRect& t : tagli)
                EXPECT_FALSE(box.intersects(t)) << k.testo.toStdString() << " box " << k.ritaglio.x() << ','
                                                << k.ritaglio.y() << ' ' << k.ritaglio.width() << 'x'
                                                << k.ritaglio.height() << " on cut " << t.x() << ',' << t.y() << ' '
                                                << t.width() << 'x' << t.height();
        }
        EXPECT_GE(misure, 4) << s.rec.elenco().toStdString();
    }
}

// The size texts of the pieces on the panel's bottom and left edges, with
// the sizes along the sides or over the reference, on screen and on paper:
// each text's own box lies inside its piece, inside the clip it is drawn
// with (nothing of a digit is cut, "880" must not read "380") and off every
// cut line.
TEST(PlanRenderer, SizeTextsAreWholeInsideTheirPiecesAndOffTheCuts)
{
    struct Caso {
        TipoDestinazione tipo;
        int64_t w, h;
        bool suiLati;
    };
    const Caso casi[] = {
        {Anteprima, 600, 400, true},  {Anteprima, 1200, 900, true}, {Anteprima, 1200, 900, false},
        {Stampante, 4960, 7016, true}, {Pdf, 2480, 3508, true},     {Pdf, 2480, 3508, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << int(c.tipo) << ' ' << c.w << 'x' << c.h << (c.suiLati ? " sides" : ""));
        DrawingScope s(c.tipo, c.w, c.h);
        PanelPlan f;
        Parametri.MisureSuiLati = c.suiLati;
        PianiPerFoglio = 0;
        SoloPianoTaglio = true;
        StampaPianoTaglio(QStringLiteral("1"), f.stock, c.tipo == Anteprima, c.w, c.h, c.tipo == Pdf, {}, 0);
        const int64_t H = f.b.lists().ListaUtilizzati[f.stock].Altz;
        std::vector<QRect> pezzi;
        for (const Nodo n : {f.pezzoA, f.pezzoB}) {
            const rNodoPiano& p = f.b.lists().ListaProdotti[n];
            int64_t x1 = p.X, y1 = H - p.Y, x2 = p.X + p.LargNetta, y2 = H - p.Y - p.AltzNetta;
            CoordRettangolo(x1, y1, x2, y2);
            pezzi.push_back(QRect(QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2))));
        }
        const std::vector<QRect> tagli = TagliDisegnati(s.rec);
        ASSERT_FALSE(tagli.empty()) << s.rec.elenco().toStdString();
        const QSet<QString> misure{QStringLiteral("446"), QStringLiteral("396"), TestoDimensioni(396, 446)};
        int trovate = 0;
        for (const Chiamata& k : s.rec.di(QStringLiteral("Testo"))) {
            if (!misure.contains(k.testo))
                continue;
            ++trovate;
            const QRect box = RiquadroTesto(k);
            const std::string nome = k.testo.toStdString() + " at " + Descrivi(box);
            EXPECT_TRUE(k.ritaglio.contains(box)) << nome << " clipped by " << k.ritaglio.x() << ','
                                                  << k.ritaglio.y() << ' ' << k.ritaglio.width() << 'x'
                                                  << k.ritaglio.height();
            EXPECT_TRUE(std::any_of(pezzi.begin(), pezzi.end(), [&](const QRect& p) { return p.contains(box); }))
                << nome << " outside its piece";
            for (const QRect& t : tagli)
                EXPECT_FALSE(box.intersects(t)) << nome << " on cut " << t.x() << ',' << t.y() << ' ' << t.width()
                                                << 'x' << t.height();
        }
        EXPECT_GE(trovate, 2) << s.rec.elenco().toStdString();
    }
}

// A narrow waste strip beside a piece, right of the cut that frees the
// piece; the strip runs to the sheet's edge.
//
//   y
//   800 +------------------------------------+
//       |  R  remnant 1000 x 400             |
//   400 +====================================+  full cut
//       |  piece 7              |  S  strip  |
//     0 +-----------------------+------------+
//       0                   1000 - s       1000
struct StripPlan {
    explicit StripPlan(int64_t striscia)
        : b(4)
    {
        ImpostaModoBarre(false);
        b.stock(1, 1000, 800);
        const int64_t x = 1000 - striscia;
        b.order(7, x - 4, 396, 1);
        piano = b.open(1);
        b.place(piano, 7, 0, 0);
        b.cutVertical(piano, x, 0, 396);
        b.cutHorizontal(piano, 0, 400, 1000);
        rListePiano& l = b.lists();
        const int64_t mat = CercaIdNome(l.TabellaNomi, QStringLiteral("MDF"));
        sfrido = CreaArea(l, true, 0, 0, mat, 0, x, piano, 1, 396, striscia);
        CreaArea(l, false, 0, 0, mat, 400, 0, piano, 1, 404, 1004);
        EXPECT_TRUE(CercaPanDisp(l, piano, stock));
    }
    PlanBuilder b;
    int64_t piano = 0;
    Nodo sfrido = NessunNodo;
    Nodo stock = NessunNodo;
};

// On paper the size of a strip of waste goes inside the strip, turned or
// smaller as it needs, and keeps off the cut beside it, which paper draws
// wider than its rectangle; in a strip too narrow for it, it is left out.
// The size of a 39 mm strip was drawn across the strip's edge.
TEST(PlanRenderer, TheSizeOfANarrowStripStaysInsideTheStrip)
{
    struct Caso {
        TipoDestinazione tipo;
        int64_t w, h;
        int64_t striscia;
    };
    // A4 PDF pages at the PDF factor's 96 dots an inch and a 600-dot printer page.
    const Caso casi[] = {{Pdf, 793, 1122, 96}, {Pdf, 793, 1122, 46}, {Pdf, 793, 1122, 39},
                         {Pdf, 793, 1122, 30}, {Pdf, 793, 1122, 12}, {Stampante, 4960, 7016, 39},
                         {Stampante, 4960, 7016, 12}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << int(c.tipo) << ' ' << c.w << 'x' << c.h << " strip " << c.striscia);
        DrawingScope s(c.tipo, c.w, c.h);
        StripPlan f(c.striscia);
        PianiPerFoglio = 0;
        SoloPianoTaglio = true;
        StampaPianoTaglio(QStringLiteral("1"), f.stock, false, c.w, c.h, c.tipo == Pdf, {}, 0);
        const int64_t H = f.b.lists().ListaUtilizzati[f.stock].Altz;
        int64_t x1 = 1000 - c.striscia, y1 = H, x2 = 1000, y2 = H - 396;
        CoordRettangolo(x1, y1, x2, y2);
        const QRect striscia{QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2))};
        const std::vector<QRect> tagli = TagliDisegnati(s.rec);
        ASSERT_FALSE(tagli.empty()) << s.rec.elenco().toStdString();
        const rNodoPiano& sfrido = f.b.lists().ListaSfridi[f.sfrido];
        const QString misura = TestoDimensioni(sfrido.AltzNetta, sfrido.LargNetta);
        int trovate = 0;
        for (const Chiamata& k : s.rec.di(QStringLiteral("Testo"))) {
            if (!k.testo.contains(misura))
                continue;
            ++trovate;
            const QRect box = RiquadroTesto(k);
            const std::string nome = k.testo.toStdString() + " at " + Descrivi(box) + " in strip " + Descrivi(striscia);
            EXPECT_TRUE(striscia.contains(box)) << nome;
            EXPECT_TRUE(k.ritaglio.contains(box)) << nome;
            const int margine = std::max(1, int(double(c.w) / 210 * 0.4));
            for (const QRect& t : tagli)
                EXPECT_FALSE(box.adjusted(-margine, -margine, margine, margine).intersects(t))
                    << nome << " on cut " << t.x() << ',' << t.y() << ' ' << t.width() << 'x' << t.height();
        }
        // A strip of a tenth of the sheet holds its size.
        if (c.striscia >= 96)
            EXPECT_EQ(trovate, 1) << s.rec.elenco().toStdString();
    }
}

TEST(PlanRenderer, WithoutSideMeasuresAPieceShowsItsReferenceOverItsSizes)
{
    DrawingScope s(Anteprima);
    PanelPlan f;
    Parametri.MisureSuiLati = false;
    MostraCodici = true;
    Disegna(f.stock, 1200, 900);
    const QSet<QString> t = Testi(s.rec);
    EXPECT_TRUE(t.contains(QStringLiteral("7-Pezzo 7"))) << s.rec.elenco().toStdString();
    EXPECT_TRUE(t.contains(TestoDimensioni(396, 446)));
}

TEST(PlanRenderer, ThePhotoColumnTakesATenthOfTheDrawnWidth)
{
    QTemporaryDir dir;
    QImage foto(40, 30, QImage::Format_RGB32);
    foto.fill(Qt::red);
    ASSERT_TRUE(foto.save(dir.filePath(QStringLiteral("MDF.png"))));
    for (bool conFoto : {true, false}) {
        DrawingScope s(Anteprima);
        PanelPlan f;
        DirLavoro.GestioneFoto = true;
        FileFotoPiano = [&](const QString& codice) { return dir.filePath(codice + QStringLiteral(".png")); };
        OpzioniDisegno o;
        o.Foto = conFoto;
        Disegna(f.stock, 600, 400, o);
        EXPECT_EQ(OffsetX2, conFoto ? 100 : 0);
        EXPECT_EQ(s.rec.di(QStringLiteral("Immagine")).size(), conFoto ? 1u : 0u);
    }
}

TEST(PlanRenderer, BarPiecesShowTheirFortyFiveDegreeEnds)
{
    DrawingScope s(Anteprima);
    BarPlan f;
    Parametri.GestioneBordatura = true;
    f.b.lists().ListaDescrPezzi.front().sRif3 = QStringLiteral("Profilo #SD");
    Disegna(f.stock, 900, 400);
    int64_t triangoli = 0;
    for (const Chiamata& c : s.rec.di(QStringLiteral("Poligono")))
        triangoli += c.v.size() == 6 ? 1 : 0;
    EXPECT_EQ(triangoli, 2);
}

} // namespace
} // namespace bralvo::test
