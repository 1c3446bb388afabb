// The drawing layer of plans on a recording target: mapping and rounding,
// degenerate rectangles, colours on paper, fills and hatches, texts in boxes
// and rectangles, and the photo column.
#include "drawing_fixture.h"

#include "foundation/program_parameters.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Draws through the plan layer's global functions and compares the calls that reach the recording
// target, so expected values are device units after scale, offsets and rounding. A test opens a
// DrawingScope for one target kind, sets globals or Parametri, draws, and then reads s.rec in
// order or by call name. Tables of cases open a new scope for each row, since recorded calls, pen,
// brush and settings would otherwise carry over. Preview, printer and PDF differ in colour, brush,
// hatch and font size, so several tests repeat one drawing across the kinds.
constexpr TipoDestinazione Anteprima = TipoDestinazione::Anteprima;
constexpr TipoDestinazione Stampante = TipoDestinazione::Stampante;
constexpr TipoDestinazione Pdf = TipoDestinazione::Pdf;

// Turns a braced list into a vector that EXPECT_EQ can compare; the call's parentheses also keep
// the macro from splitting the list at its commas.
std::vector<int64_t> V(std::initializer_list<int64_t> v) { return v; }

// ---- Mapping ----

TEST(PlanMapping, RoundsHalvesToEvenAndAddsThePageOffset)
{
    DrawingScope s(Anteprima);
    // Offsets are added before scaling: (10 + 1) x 0.5 = 5.5, and with the photo column (10 + 4 +
    // 1) x 0.5 = 7.5. Halves go to the even neighbour, so 5.5 and 6.5 both give 6.
    OffsetX1 = 10;
    ScalaX = 0.5;
    EXPECT_EQ(CoordX(1), 6);  // 5.5
    EXPECT_EQ(CoordX(3), 6);  // 6.5
    EXPECT_EQ(CoordX(5), 8);  // 7.5
    OffsetX2 = 4;             // the photo column shifts everything right
    EXPECT_EQ(CoordX(1), 8);  // 7.5
    ScalaY = 0.25;
    // Unlike the x offsets, the page offset is already in device units and is not scaled: 6 x 0.25
    // = 1.5 rounds to 2, plus 100.
    OffsetPagina = 100;
    EXPECT_EQ(CoordY(2), 100); // 0.5
    EXPECT_EQ(CoordY(6), 102); // 1.5

    int64_t x1 = 5, y1 = 6, x2 = 1, y2 = 2;
    OffsetX2 = 0;
    // Works in place and also puts the corners in order: x 5 and 1 come back as 6 and 8, y 6 and 2
    // as 100 and 102, smaller value first.
    CoordRettangolo(x1, y1, x2, y2);
    EXPECT_EQ(V({x1, y1, x2, y2}), V({6, 100, 8, 102}));
}

// ---- Rectangles ----

class PerTarget : public ::testing::TestWithParam<TipoDestinazione> {};

TEST_P(PerTarget, ARectangleWithoutWidthIsDrawnAsALine)
{
    DrawingScope s(GetParam());
    // At this scale 100 and 103 both map to 10, as 10.3 rounds down, and 20 and 24 both map to 2.
    // The rule works on the rounded device values, not on the plan's own units.
    ScalaX = ScalaY = 0.1; // a 3-unit kerf rounds to nothing
    Rettangolo(100, 0, 103, 50);
    RettangoloPieno(0, false, 100, 0, 103, 50, 0x00FF00);
    RettangoloPieno(4, false, 0, 20, 500, 24, 0xC0C0C0);
    // Three calls give three lines: a filled rectangle that collapses draws neither its box nor a
    // hatch, and on PDF the two extra units must not turn the line back into a box.
    ASSERT_EQ(s.rec.chiamate.size(), 3u) << s.rec.elenco().toStdString();
    for (const Chiamata& c : s.rec.chiamate)
        EXPECT_EQ(c.op, QStringLiteral("Linea"));
    EXPECT_EQ(s.rec.chiamate[0].v, V({10, 0, 10, 5}));
    EXPECT_EQ(s.rec.chiamate[2].v, V({0, 2, 50, 2}));
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, PerTarget, ::testing::Values(Anteprima, Stampante, Pdf));

TEST(PlanRectangles, PaperGetsASolidBrushAndPdfReachesTwoUnitsFurther)
{
    struct Case {
        TipoDestinazione tipo;
        std::vector<int64_t> rettangolo;
        StilePennello stile;
    };
    for (const Case& c : {Case{Anteprima, V({0, 0, 100, 50}), StilePennello::Vuoto},
                          Case{Stampante, V({0, 0, 100, 50}), StilePennello::Pieno},
                          Case{Pdf, V({0, 0, 102, 52}), StilePennello::Pieno}}) {
        DrawingScope s(c.tipo);
        // A hollow brush is asked for on each kind; only the preview keeps it, while printer and
        // PDF get a solid one.
        ImpostaPennello(0xFFFFFF, StilePennello::Vuoto);
        Rettangolo(0, 0, 100, 50);
        ASSERT_EQ(s.rec.chiamate.size(), 1u);
        EXPECT_EQ(s.rec.chiamate[0].v, c.rettangolo) << int(c.tipo);
        EXPECT_EQ(s.rec.chiamate[0].stile, c.stile) << int(c.tipo);
    }
}

// ---- Colours on paper ----

TEST(PlanColours, PaperShowsColoursOnlyWhereTheSettingsAskForThem)
{
    struct Case {
        TipoDestinazione tipo;
        bool coloriStampe, coloriPdf;
        int64_t atteso;
    };
    const int64_t verde = 0x00FF00;
    // The paper rows set the two switches to opposite values, so reading the other output's switch
    // would fail. The preview row has both off and still shows the colour.
    for (const Case& c : {Case{Anteprima, false, false, verde}, Case{Stampante, false, true, 0},
                          Case{Stampante, true, false, verde}, Case{Pdf, true, false, 0},
                          Case{Pdf, false, true, verde}}) {
        DrawingScope s(c.tipo);
        Parametri.EvidenziaColoriStampe = c.coloriStampe;
        Parametri.EvidenziaColoriPdf = c.coloriPdf;
        RettangoloPieno(0, false, 0, 0, 100, 100, verde);
        ASSERT_EQ(s.rec.chiamate.size(), 1u);
        EXPECT_EQ(s.rec.chiamate[0].penna, c.atteso) << int(c.tipo) << c.coloriStampe << c.coloriPdf;
        EXPECT_EQ(s.rec.chiamate[0].pennello, c.atteso) << int(c.tipo) << c.coloriStampe << c.coloriPdf;
    }
}

TEST(PlanColours, WithoutColoursAPrinterHatchKeepsItsGeometryInBlack)
{
    // Returns the recorded calls by value, because the target that holds them goes with the scope
    // when the lambda ends.
    auto tratteggio = [](TipoDestinazione tipo) {
        DrawingScope s(tipo);
        Parametri.EvidenziaColoriStampe = false;
        // Hatching of remnants stays on while colours are off; without it the printer would draw
        // no hatch to compare.
        Parametri.EvidenziaRestiStampe = true;
        RettangoloPieno(7, false, 0, 0, 40, 30, 0xFF0000);
        return s.rec.di(QStringLiteral("Linea"));
    };
    const std::vector<Chiamata> video = tratteggio(Anteprima);
    const std::vector<Chiamata> carta = tratteggio(Stampante);
    // Equal counts are needed before indexing both lists, and a non-empty list keeps the loop
    // below from passing without a check.
    ASSERT_EQ(video.size(), carta.size());
    ASSERT_FALSE(carta.empty());
    for (size_t i = 0; i < carta.size(); ++i) {
        EXPECT_EQ(carta[i].v, video[i].v);
        EXPECT_EQ(video[i].penna, 0xFF0000);
        EXPECT_EQ(carta[i].penna, 0);
    }
}

TEST(PlanColours, NegativeColoursAreBlackAndAThinPenIsOneUnit)
{
    DrawingScope s(Anteprima);
    // A negative colour becomes 0 and a width of 0 becomes 1 before the line reaches the target.
    ImpostaPenna(-5);
    SpessorePenna(0);
    Linea(0, 0, 10, 10);
    ASSERT_EQ(s.rec.chiamate.size(), 1u);
    EXPECT_EQ(s.rec.chiamate[0].penna, 0);
    EXPECT_EQ(s.rec.chiamate[0].spessore, 1);
}

// ---- Fills and hatches ----
//
// A 40 x 30 rectangle at the origin on a target 1000 units wide: the hatch
// step is 1000 / 100 = 10.
//
//   0   10  20  30  40
//   +---+---+---+---+  0
//   |               |  10
//   |               |  20
//   +---------------+  30

TEST(PlanHatches, EachFillKindDrawsItsBrushAndLines)
{
    struct Case {
        int kind;
        StilePennello stile;   // brush of the rectangle
        int64_t pennello;      // its colour
        // Lines on the rectangle's own edge are not drawn. Height 30 gives horizontals at 10 and
        // 20, and width 40 gives verticals at 10, 20 and 30.
        size_t linee;
        std::vector<int64_t> prima; // first hatch line
        std::vector<int64_t> ultima;
    };
    const int64_t c = 0x336699, bianco = 0xFFFFFF;
    // The first diagonal kind has x + y constant along a line: 10, 20 and so on to 60, six lines,
    // as 70 would only touch the far corner. The second has x - y constant, from 30 down to -20,
    // again six. Kind 7 draws the first set and then the second: its first line is that of kind 4
    // and its last that of kind 5.
    const std::vector<Case> casi = {
        {0, StilePennello::Pieno, c, 0, {}, {}},
        {1, StilePennello::Vuoto, c, 0, {}, {}},
        {2, StilePennello::Pieno, bianco, 2, {0, 10, 40, 10}, {0, 20, 40, 20}},          // horizontal
        {3, StilePennello::Pieno, bianco, 3, {10, 0, 10, 30}, {30, 0, 30, 30}},          // vertical
        {4, StilePennello::Pieno, bianco, 6, {10, 0, 0, 10}, {39, 20, 30, 30}},          // one diagonal
        {5, StilePennello::Pieno, bianco, 6, {30, 0, 40, 10}, {0, 20, 10, 30}},          // the other
        {6, StilePennello::Croce, c, 0, {}, {}},
        {7, StilePennello::Pieno, bianco, 12, {10, 0, 0, 10}, {0, 20, 10, 30}},          // both
    };
    for (const Case& k : casi) {
        DrawingScope s(Anteprima);
        RettangoloPieno(k.kind, false, 0, 0, 40, 30, c);
        const std::vector<Chiamata> r = s.rec.di(QStringLiteral("Rettangolo"));
        ASSERT_EQ(r.size(), 1u) << k.kind;
        EXPECT_EQ(r[0].v, V({0, 0, 40, 30})) << k.kind;
        EXPECT_EQ(r[0].stile, k.stile) << k.kind;
        // Kinds drawn with separate lines get a white ground in place of the colour, so the lines
        // stand out; the outline keeps the colour for each kind.
        EXPECT_EQ(r[0].pennello, k.pennello) << k.kind;
        EXPECT_EQ(r[0].penna, c) << k.kind;
        const std::vector<Chiamata> l = s.rec.di(QStringLiteral("Linea"));
        ASSERT_EQ(l.size(), k.linee) << k.kind << "\n" << s.rec.elenco().toStdString();
        if (!l.empty()) {
            EXPECT_EQ(l.front().v, k.prima) << k.kind;
            EXPECT_EQ(l.back().v, k.ultima) << k.kind;
            EXPECT_EQ(l.front().penna, c) << k.kind;
        }
    }
}

TEST(PlanHatches, AfterAFillTheBrushIsSolidInItsFormerColour)
{
    DrawingScope s(Anteprima);
    // Only the colour survives a fill, not the style: the brush was hollow before and is solid
    // afterwards. A caller that needs a hollow brush after a fill has to set it again.
    ImpostaPennello(0x123456, StilePennello::Vuoto);
    RettangoloPieno(6, false, 0, 0, 40, 30, 0x0000FF);
    Rettangolo(50, 0, 60, 10);
    EXPECT_EQ(s.rec.chiamate.back().pennello, 0x123456);
    EXPECT_EQ(s.rec.chiamate.back().stile, StilePennello::Pieno);
}

TEST(PlanHatches, PaperHatchesFollowThePiecesAndRemnantsSettings)
{
    struct Case {
        TipoDestinazione tipo;
        // Picks which switch counts: true reads the setting for pieces, false the one for
        // remnants, each with a separate value for printer and PDF.
        bool pezzi;
        bool restiStampe, pezziStampe, restiPdf, pezziPdf;
        bool linee;
    };
    // For paper, a row that expects lines turns on just the one switch that should count, and its
    // partner turns on the other three. Reading a wrong switch fails in one of the two.
    for (const Case& c : {
             Case{Anteprima, false, false, false, false, false, true},
             Case{Stampante, false, true, false, false, false, true},
             Case{Stampante, false, false, true, true, true, false},
             Case{Stampante, true, false, true, false, false, true},
             Case{Stampante, true, true, false, true, true, false},
             Case{Pdf, false, false, false, true, false, true},
             Case{Pdf, false, true, true, false, true, false},
             Case{Pdf, true, false, false, false, true, true},
             Case{Pdf, true, true, true, true, false, false},
         }) {
        DrawingScope s(c.tipo);
        Parametri.EvidenziaRestiStampe = c.restiStampe;
        Parametri.EvidenziaPezziStampe = c.pezziStampe;
        Parametri.EvidenziaRestiPdf = c.restiPdf;
        Parametri.EvidenziaPezziPdf = c.pezziPdf;
        RettangoloPieno(4, c.pezzi, 0, 0, 40, 30, 0xC0C0C0);
        EXPECT_EQ(!s.rec.di(QStringLiteral("Linea")).empty(), c.linee) << int(c.tipo) << " pieces " << c.pezzi;
        // The rectangle itself is drawn either way; the switches decide only about the hatch
        // lines.
        EXPECT_EQ(s.rec.di(QStringLiteral("Rettangolo")).size(), 1u);
    }
}

TEST(PlanHatches, StraightHatchesLineUpAcrossNeighboursAndNarrowRectanglesGetNone)
{
    DrawingScope s(Anteprima);
    // LineeTratteggio has codes of its own: 3 is horizontal here but vertical in RettangoloPieno.
    // Lines fall on multiples of the step counted from the target's origin, not from the
    // rectangle's edge, which is what makes neighbours line up.
    LineeTratteggio(3, 0, 15, 40, 45); // lines at 20, 30, 40
    LineeTratteggio(3, 0, 45, 40, 75); // the neighbour below goes on at 50, 60, 70
    std::vector<int64_t> ys;
    for (const Chiamata& c : s.rec.di(QStringLiteral("Linea")))
        ys.push_back(c.v[1]);
    EXPECT_EQ(ys, V({20, 30, 40, 50, 60, 70}));

    // Clears the lines recorded above, so that the empty list below speaks for these three calls
    // alone.
    s.rec.svuota();
    LineeTratteggio(0, 0, 0, 2, 50);  // 2 units wide
    LineeTratteggio(1, 0, 0, 50, 2);  // 2 units high
    LineeTratteggio(-1, 0, 0, 50, 50); // no hatch code
    EXPECT_TRUE(s.rec.chiamate.empty());
}

TEST(PlanHatches, TheStepFollowsTheTargetWidthWithinItsLimits)
{
    struct Case {
        TipoDestinazione tipo;
        int64_t larghezza;
        int64_t passo;
    };
    // The step is a hundredth of the width, rounded and kept between 3 and 300: 100 gives 1 and is
    // raised to 3, 4960 gives 49.6 and so 50, 60000 gives 600 and is cut to 300.
    for (const Case& c : {Case{Anteprima, 100, 3}, Case{Anteprima, 1000, 10}, Case{Stampante, 4960, 50},
                          Case{Pdf, 60000, 300}}) {
        DrawingScope s(c.tipo, c.larghezza);
        // Wide enough for two lines even at the largest step, at 300 and 600. The first line's
        // position and the gap to the second must both equal the step.
        LineeTratteggio(4, 0, 0, 1000, 10);
        const std::vector<Chiamata> l = s.rec.di(QStringLiteral("Linea"));
        ASSERT_GE(l.size(), 2u) << c.larghezza;
        EXPECT_EQ(l[0].v[0], c.passo) << c.larghezza;
        EXPECT_EQ(l[1].v[0] - l[0].v[0], c.passo) << c.larghezza;
    }
}

TEST(PlanShapes, FortyFiveDegreeEndsAreWhiteTrianglesOutlinedInTheColour)
{
    DrawingScope s(Anteprima);
    // A bar piece from 0 to 100, 10 high: each end cut at 45 degrees.
    TriangoloTaglio45(true, 0, 0, 100, 10, 0x0000FF);
    // The flag picks the end: true the one at x = 0, false the one at x = 100. The triangle is as
    // long as the bar is high, 10, which gives the 45 degrees: it reaches from 0 to 10 and from
    // 100 back to 90.
    TriangoloTaglio45(false, 0, 0, 100, 10, 0x0000FF);
    const std::vector<Chiamata> t = s.rec.di(QStringLiteral("Poligono"));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].v, V({0, 0, 10, 0, 0, 10}));
    EXPECT_EQ(t[1].v, V({100, 10, 100, 0, 90, 0}));
    EXPECT_EQ(t[0].pennello, 0xFFFFFF);
    const std::vector<Chiamata> l = s.rec.di(QStringLiteral("Linea"));
    // Three sides for each of the two triangles, drawn as separate lines in the given colour.
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].penna, 0x0000FF);
    EXPECT_EQ(s.rec.chiamate.back().pennello, 0xFFFFFF); // brush colour back as before
}

// ---- Fonts ----

TEST(PlanFonts, EachTargetHasItsOwnSizeRule)
{
    struct Case {
        TipoDestinazione tipo;
        double zoom, fattore;
        int64_t punti;
    };
    // The preview multiplies: 8 x 1.5 x 2 = 24. Printer and PDF leave zoom and text factor aside
    // and use the size variation instead; the setting of 3 takes 8 to 11 on the printer but only
    // to 9 on the PDF page.
    for (const Case& c : {Case{Anteprima, 1.0, 1.0, 8}, Case{Anteprima, 1.5, 2.0, 24},
                          Case{Anteprima, 1.0, 0.3125, 2}, // 2.5 goes to the even 2
                          Case{Stampante, 3.0, 3.0, 11}, Case{Pdf, 3.0, 3.0, 9}}) {
        DrawingScope s(c.tipo);
        Parametri.VariazioneCaratteriStampa = 3;
        ZoomDisegno = c.zoom;
        FattoreTesto = c.fattore;
        ImpostaDimFont(8);
        EXPECT_EQ(s.rec.font().Punti, c.punti) << int(c.tipo) << " zoom " << c.zoom;
    }
}

TEST(PlanFonts, TheCacheSkipsRepeatsAndStylesAreClamped)
{
    DrawingScope s(Anteprima);
    ImpostaDimFont(9);
    // The count of fonts sent is taken after the first call, so an equal count later means that
    // the repeat stopped at the cache.
    const int inviati = s.rec.fontInviati;
    ImpostaDimFont(9);
    EXPECT_EQ(s.rec.fontInviati, inviati);
    // Styles outside 0 to 4 move to the nearest end of that range, and a negative colour becomes
    // 0, as with the pen.
    ImpostaStileFont(9);
    EXPECT_EQ(s.rec.font().Stile, 4); // underlined
    ImpostaStileFont(-1);
    EXPECT_EQ(s.rec.font().Stile, 0);
    ImpostaColoreFont(-7);
    EXPECT_EQ(s.rec.font().Colore, 0);
}

// ---- Texts in a box ----
//
// The recording target measures a text as (characters x points / 2) wide and
// (points) high.

TEST(PlanTextInBox, ATooWideTextShrinksDownToItsFloor)
{
    struct Case {
        QString testo;
        double larghezza;
        int64_t dimensione;
        int64_t disegnata;
    };
    // Ten characters are 5 x points wide. For 35 the size goes 10, 9, 8, 7, and a text exactly as
    // wide as the box counts as fitting. For 20 it stops at 5, still 25 wide. For 10 the size 4 is
    // 20 wide, takes its one step to 3 and stays 15 wide.
    for (const Case& c : {
             Case{QStringLiteral("ABCDEFGHIJ"), 35, 10, 7}, // fits at 7 (35 units)
             Case{QStringLiteral("ABCDEFGHIJ"), 20, 10, 5}, // stops at the floor, half of 10
             Case{QStringLiteral("ABCDEFGHIJ"), 10, 4, 3},  // one step: the floor 5 is above 4
             Case{QStringLiteral("ABCDEFGHIJ"), 60, 10, 10}, // fits at once
         }) {
        DrawingScope s(Anteprima);
        TestoInBox(c.testo, 0, QStringLiteral("Arial"), 10, 50, c.larghezza, 0, c.dimensione, 0);
        const std::vector<Chiamata> t = s.rec.di(QStringLiteral("Testo"));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].font.Punti, c.disegnata) << c.larghezza << " " << c.dimensione;
        // The clip spans the box and not the text, so the part of a text that still sticks out at
        // the floor size is cut off.
        EXPECT_EQ(t[0].ritaglio.left(), 10);
        EXPECT_EQ(t[0].ritaglio.width(), int(c.larghezza));
    }
}

TEST(PlanTextInBox, AlignmentPlacesTheTextAndBlankTextsOrBoxesDrawNothing)
{
    struct Case {
        QString testo;
        int allineamento;
        int64_t x;
    };
    // "AB" at 10 points is 10 wide in a box of 30 from x = 100; "ABCDEF" is
    // 30 wide and so not narrower than the box.
    for (const Case& c : {Case{QStringLiteral("AB"), 0, 102}, Case{QStringLiteral("AB"), 1, 117},
                          Case{QStringLiteral("AB"), 2, 110}, Case{QStringLiteral("ABCDEF"), 1, 100}}) {
        DrawingScope s(Anteprima);
        TestoInBox(c.testo, c.allineamento, QStringLiteral("Arial"), 100, 50, 30, 1, 10, 0x0000FF);
        const std::vector<Chiamata> t = s.rec.di(QStringLiteral("Testo"));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].v, V({c.x, 45})) << c.allineamento; // vertically centred on 50
        EXPECT_EQ(t[0].font.Colore, 0x0000FF);
        EXPECT_EQ(t[0].font.Stile, 1);
    }
    DrawingScope s(Anteprima);
    TestoInBox(QStringLiteral("  "), 0, QStringLiteral("Arial"), 100, 50, 30, 0, 10, 0);
    // Half a unit counts as no box. The next call keeps the width and has 0.5 where the others
    // have the vertical centre.
    TestoInBox(QStringLiteral("AB"), 0, QStringLiteral("Arial"), 100, 50, 0.5, 0, 10, 0);
    TestoInBox(QStringLiteral("AB"), 0, QStringLiteral("Arial"), 100, 0.5, 30, 0, 10, 0);
    EXPECT_TRUE(s.rec.di(QStringLiteral("Testo")).empty());
}

// ---- Texts in a rectangle ----
//
// "ABCD" at 10 points: 20 wide, 10 high.

TEST(PlanTextInRectangle, EachModePlacesTheTextOrRefusesIt)
{
    struct Case {
        int modo;
        std::vector<int64_t> rettangolo;
        int allineamento;
        bool posizionato;
        std::vector<int64_t> origine;
        int64_t orientamento;
    };
    // The text is 20 x 10. Centred in 40 x 30 it starts at y (30 - 10) / 2 = 10, and at the bottom
    // at 30 - 10 = 20. Rotated it needs 20 units of height and 10 of width, so 15 x 30 takes it
    // only rotated, with its right position at x 15 - 10 = 5. In 15 x 15 neither way fits.
    const std::vector<Case> casi = {
        {0, {0, 0, 40, 30}, 0, true, {9, 1}, 0},     // horizontal, top
        {0, {0, 0, 40, 30}, 1, true, {9, 10}, 0},    // centred
        {0, {0, 0, 40, 30}, 2, true, {9, 20}, 0},    // bottom
        {0, {0, 0, 15, 30}, 1, false, {}, 0},        // narrower than the text
        {1, {0, 0, 15, 30}, 0, true, {1, 27}, 900},  // rotated, left
        {1, {0, 0, 15, 30}, 2, true, {5, 27}, 900},  // rotated, right
        {1, {0, 0, 40, 15}, 0, false, {}, 0},        // too low for the rotated text
        {2, {0, 0, 40, 30}, 0, true, {9, 1}, 0},     // automatic: horizontal fits
        {2, {0, 0, 15, 30}, 0, true, {1, 27}, 900},  // automatic: only rotated fits
        {2, {0, 0, 15, 15}, 0, false, {}, 0},        // automatic: neither
    };
    for (const Case& c : casi) {
        DrawingScope s(Anteprima);
        ImpostaDimFont(10);
        // Starts as the opposite of the expected answer, so the check passes only if the function
        // writes the flag in both cases.
        bool posizionato = !c.posizionato;
        const auto& r = c.rettangolo;
        TestoInRettangolo(QStringLiteral("ABCD"), posizionato, c.modo, r[0], r[1], r[2], r[3], c.allineamento,
                          false);
        EXPECT_EQ(posizionato, c.posizionato) << c.modo << " " << r[2] << "x" << r[3];
        const std::vector<Chiamata> t = s.rec.di(QStringLiteral("Testo"));
        // A refused text leaves no trace on the target; the caller learns of it through the flag
        // alone.
        ASSERT_EQ(t.size(), c.posizionato ? 1u : 0u);
        if (c.posizionato) {
            EXPECT_EQ(t[0].v, c.origine) << c.modo << " " << c.allineamento;
            EXPECT_EQ(t[0].font.Orientamento, c.orientamento);
        }
        EXPECT_EQ(FontCorrente().Orientamento, 0); // rotated texts leave the font upright
    }
}

TEST(PlanTextInRectangle, MeasuringDrawsNothingAndPdfPaintsAWhiteBoxFirst)
{
    {
        // In a block of its own, so that this scope has put the globals back before the PDF scope
        // saves them.
        DrawingScope s(Anteprima);
        ImpostaDimFont(10);
        bool posizionato = false;
        // The last argument asks for the answer only: the flag says that the text would fit, and
        // nothing reaches the target.
        TestoInRettangolo(QStringLiteral("ABCD"), posizionato, 0, 0, 0, 40, 30, 0, true);
        EXPECT_TRUE(posizionato);
        EXPECT_TRUE(s.rec.chiamate.empty());
    }
    DrawingScope s(Pdf);
    Parametri.VariazioneCaratteriStampa = 0; // 10 points on the PDF page too
    ImpostaDimFont(10);
    ImpostaPenna(0x0000FF);
    bool posizionato = false;
    TestoInRettangolo(QStringLiteral("ABCD"), posizionato, 0, 0, 0, 40, 30, 0, false);
    ASSERT_EQ(s.rec.chiamate.size(), 2u) << s.rec.elenco().toStdString();
    const Chiamata& box = s.rec.chiamate[0];
    const Chiamata& testo = s.rec.chiamate[1];
    EXPECT_EQ(box.op, QStringLiteral("Rettangolo"));
    EXPECT_EQ(box.penna, 0xFFFFFF);
    EXPECT_EQ(box.pennello, 0xFFFFFF);
    // The clip is the text's own box, from its origin (9, 1), 20 x 10: none
    // of the text is cut; the white box lies under the same box.
    EXPECT_EQ(testo.ritaglio, QRect(9, 1, 20, 10));
    // 9 + 20 = 29 and 1 + 10 = 11. The recorded box matches the text exactly, without the two
    // extra units that a plain rectangle shows on a PDF page.
    EXPECT_EQ(box.v, (std::vector<int64_t>{9, 1, 29, 11}));
    Linea(0, 0, 1, 1);
    EXPECT_EQ(s.rec.chiamate.back().penna, 0); // the pen is back (black on paper without colours)
}

// ---- Photo column ----

class PlanPhoto : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage foto(200, 100, QImage::Format_RGB32);
        foto.fill(Qt::darkGreen);
        ASSERT_TRUE(foto.save(dir.filePath(QStringLiteral("MDF.jpg")), "JPG"));
        // This file exists but holds no picture, which tests a failed decode apart from a missing
        // file.
        QFile rotta(dir.filePath(QStringLiteral("ROTTA.jpg")));
        ASSERT_TRUE(rotta.open(QIODevice::WriteOnly));
        rotta.write("not a picture");
        rotta.close();
        // The function refers to this fixture, so it must not stay installed after the test; the
        // destructor of s puts the former one back.
        FileFotoPiano = [this](const QString& codice) { return dir.filePath(codice + QStringLiteral(".jpg")); };
        // A column 100 units wide right of a 10-unit margin; the plan is 100
        // device units high.
        OffsetX1 = 10;
        OffsetX2 = 100;
        AltezzaPiano = 100;
    }

    // Built before SetUp runs, so it has saved the offsets, the plan height and the photo function
    // before SetUp changes them.
    DrawingScope s{Anteprima};
    QTemporaryDir dir;
};

TEST_F(PlanPhoto, ThePictureIsScaledAndCentredInTheColumn)
{
    // Box: x 11 to 111, y 0 to 50. Scale min(97 / 200, 47 / 100) = 0.47:
    // 94 x 47, centred.
    DisegnaFoto(QStringLiteral("MDF"), 0, 50);
    const std::vector<Chiamata> i = s.rec.di(QStringLiteral("Immagine"));
    ASSERT_EQ(i.size(), 1u);
    // The 3 units kept free give 97 and 47 as the room for the picture. It starts at x 11 + (100 -
    // 94) / 2 = 14, and the y of (50 - 47) / 2 = 1.5 ends as 1.
    EXPECT_EQ(i[0].v, V({14, 1, 94, 47}));
    // The picture is handed over in its own size together with the target rectangle, so the
    // scaling is left to the target.
    EXPECT_EQ(i[0].testo, QStringLiteral("200x100"));
    // The column offset must be as before, or what is drawn next would lose its shift to the right
    // of the photo.
    EXPECT_EQ(OffsetX2, 100);
}

TEST_F(PlanPhoto, NoCodeNoFileNoRoomOrNoPictureDrawsNothing)
{
    DisegnaFoto(QStringLiteral(" "), 0, 50);
    DisegnaFoto(QStringLiteral("MANCANTE"), 0, 50);
    DisegnaFoto(QStringLiteral("ROTTA"), 0, 50); // not a readable picture: skipped
    // Set only for the last call: with no height from the start, the calls above would draw
    // nothing for this reason and prove nothing about theirs.
    AltezzaPiano = 0;
    DisegnaFoto(QStringLiteral("MDF"), 0, 50);
    EXPECT_TRUE(s.rec.chiamate.empty());
    EXPECT_EQ(OffsetX2, 100);
}

// ---- The plan bitmap ----

TEST(PlanBitmap, ASizeBeyondMemoryIsRefusedWithAMessage)
{
    DrawingScope s(Anteprima);
    ImpostaDestinazione(Anteprima, nullptr); // the real plan bitmap
    // A valid picture to begin with, so the null check after the refusal shows that the old one
    // was dropped and not kept.
    BitmapPiano = QImage(5, 5, QImage::Format_RGB32);
    ScriptedDialogs dialogs;
    // The expected message has to be announced before the call that raises it.
    dialogs.expectError(QStringLiteral("troppo grande"));
    // 40000 x 30000 is 1.2 billion pixels, or 4.8 billion bytes at four bytes each.
    EXPECT_FALSE(CreaBitmapPiano(40000, 30000));
    EXPECT_TRUE(BitmapPiano.isNull());
    // A refusal leaves nothing behind that blocks the next, smaller bitmap.
    EXPECT_TRUE(CreaBitmapPiano(300, 200));
    EXPECT_EQ(BitmapPiano.size(), QSize(300, 200));
    // Ends the target's work on the bitmap before the scope's destructor puts another picture into
    // BitmapPiano.
    DestinazioneCorrente()->Termina();
}

} // namespace
} // namespace bralvo::test
