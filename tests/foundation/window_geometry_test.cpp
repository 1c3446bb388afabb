// Window geometry without a display: the ".pos" file written and read back,
// a hand-written file byte for byte, the Sys and Dati copies and the second
// set, missing and garbled files, the placement rules for every setting on
// given screens, the command-line flags, and storing at close with and
// without interface scaling.
#include "foundation/window_geometry.h"

#include "foundation/folders.h"
#include "foundation/settings_files.h"
#include "program_state.h"
#include "temp_home.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

#include <string_view>

#include <ostream>

namespace bralvo {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of rPosForm and outside the unnamed one below. A failed comparison then shows the size and the
// position in words instead of raw bytes. The values come in the order of the file's lines: width,
// height, top, left.
void PrintTo(const rPosForm& p, std::ostream* os)
{
    *os << p.Larghezza << "x" << p.Altezza << " top " << p.Alto << " left " << p.Sinistra;
}

namespace {

// The two flags are program-wide variables, so they are cleared on both sides of a test: one that
// switches to the second set would otherwise send the next test to other files.
class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override { resetFlags(); }
    void TearDown() override { resetFlags(); }
    static void resetFlags()
    {
        SecondoSetPosizioni = false;
        SchermoPrincipaleForzato = false;
    }

    // Builds a ".pos" file of four lines in the order width, height, top, left, the last one
    // closed by CR LF too. Starting from a QByteArray makes each "+" join text instead of adding
    // to a pointer.
    static QByteArray crlf(const char* a, const char* b, const char* c, const char* d)
    {
        return QByteArray(a) + "\r\n" + b + "\r\n" + c + "\r\n" + d + "\r\n";
    }

    // Members are destroyed in reverse order, after TearDown: the temporary home goes first and
    // the state guard last.
    test::ProgramStateGuard state;
    test::TempHome home;
};

// ---- The file ----

TEST_F(GeometryTest, WrittenFileReadsBackAndIsWrittenToSys)
{
    // Four different values, one of them negative, so that two swapped fields or a lost sign would
    // show in the bytes below.
    const rPosForm written{812, 604, -5, 1937};
    ASSERT_TRUE(ScriviFilePos(QStringLiteral("FormProva"), written, {}));
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Sys/FormProva.pos")), crlf("812", "604", "-5", "1937"));

    rPosForm read;
    EXPECT_TRUE(LeggiFilePos(QStringLiteral("FormProva"), read));
    EXPECT_EQ(read, written);
}

// The file is read from Dati, as no Sys copy has been made, and the new one goes to Sys. Equal
// bytes show that reading and writing agree on line order, line ends and the sign.
TEST_F(GeometryTest, HandWrittenFileReadsFieldByFieldAndIsWrittenAgainByteForByte)
{
    const QByteArray bytes = crlf("640", "480", "12", "-1200");
    home.writeBytes(QStringLiteral("Dati/FormMano.pos"), bytes);

    rPosForm read;
    ASSERT_TRUE(LeggiFilePos(QStringLiteral("FormMano"), read));
    EXPECT_EQ(read.Larghezza, 640);
    EXPECT_EQ(read.Altezza, 480);
    EXPECT_EQ(read.Alto, 12);
    EXPECT_EQ(read.Sinistra, -1200);

    ASSERT_TRUE(ScriviFilePos(QStringLiteral("FormMano"), read, {}));
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Sys/FormMano.pos")), bytes);
}

// The Dati copy is used as long as Sys holds no file of that name; once both exist, the Sys one
// wins. A file shipped in Dati therefore acts as a starting value that the first store replaces
// without touching it.
TEST_F(GeometryTest, SysCopyIsReadBeforeTheDatiCopy)
{
    home.writeBytes(QStringLiteral("Dati/FormA.pos"), crlf("500", "400", "1", "2"));
    rPosForm read;
    ASSERT_TRUE(LeggiFilePos(QStringLiteral("FormA"), read));
    EXPECT_EQ(read, (rPosForm{500, 400, 1, 2}));

    home.writeBytes(QStringLiteral("Dati/Sys/FormA.pos"), crlf("700", "600", "3", "4"));
    ASSERT_TRUE(LeggiFilePos(QStringLiteral("FormA"), read));
    EXPECT_EQ(read, (rPosForm{700, 600, 3, 4}));
    // With true the answer is the path in Sys even though FormB has no file anywhere; the tests of
    // storing at close use the same call to find what was written.
    EXPECT_EQ(NomeFilePos(true, QStringLiteral("FormB")), Cartelle.Sys + QStringLiteral("FormB.pos"));
}

// The second set is told apart by "-2s" before the extension. The test goes from one set to the
// other and back, to show that writing in one leaves the other's bytes as they were.
TEST_F(GeometryTest, SecondSetReadsAndWritesOnlyItsOwnFiles)
{
    home.writeBytes(QStringLiteral("Dati/Sys/FormA.pos"), crlf("700", "600", "3", "4"));
    SecondoSetPosizioni = true;

    rPosForm read;
    EXPECT_FALSE(LeggiFilePos(QStringLiteral("FormA"), read)) << "the first set is not read";
    // A failed read still assigns the result, all zeros, so the caller is not left with the values
    // of an earlier window.
    EXPECT_EQ(read, rPosForm{});

    ASSERT_TRUE(ScriviFilePos(QStringLiteral("FormA"), {900, 700, 5, 6}, {}));
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Sys/FormA-2s.pos")), crlf("900", "700", "5", "6"));
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Sys/FormA.pos")), crlf("700", "600", "3", "4"));
    ASSERT_TRUE(LeggiFilePos(QStringLiteral("FormA"), read));
    EXPECT_EQ(read, (rPosForm{900, 700, 5, 6}));

    SecondoSetPosizioni = false;
    ASSERT_TRUE(LeggiFilePos(QStringLiteral("FormA"), read));
    EXPECT_EQ(read, (rPosForm{700, 600, 3, 4}));
}

TEST_F(GeometryTest, MissingShortAndGarbledFilesReadAsZeros)
{
    // Starts from ones, so that the zeros expected below must have been written by the read and
    // not simply left there.
    rPosForm read{1, 1, 1, 1};
    EXPECT_FALSE(LeggiFilePos(QStringLiteral("Manca"), read));
    EXPECT_EQ(read, rPosForm{});

    home.writeBytes(QStringLiteral("Dati/Sys/Corto.pos"), "640\r\n480\r\n");
    // Two lines are enough for a true result: the file exists, and the two missing values, top and
    // left, read as 0.
    EXPECT_TRUE(LeggiFilePos(QStringLiteral("Corto"), read));
    EXPECT_EQ(read, (rPosForm{640, 480, 0, 0}));

    // Letters, a number with a tail, an empty line, and a value no pixel
    // count can hold; blanks around a number are accepted.
    home.writeBytes(QStringLiteral("Dati/Sys/Rotto.pos"), crlf("abc", "12x", "", " 7 ") + "extra\r\n");
    // A line counts as a whole or not at all: "12x" gives 0 and not 12, while " 7 " gives 7. The
    // fifth line is ignored.
    EXPECT_TRUE(LeggiFilePos(QStringLiteral("Rotto"), read));
    EXPECT_EQ(read, (rPosForm{0, 0, 0, 7}));
    // Eleven nines do not fit a 32-bit integer; the answer is 0 rather than a wrapped or clamped
    // number.
    EXPECT_EQ(LeggiRigaPos(QStringLiteral("99999999999")), 0);
    EXPECT_EQ(LeggiRigaPos(QStringLiteral("-42")), -42);
}

TEST_F(GeometryTest, FileThatCannotBeWrittenIsReportedToTheCallerOnly)
{
    // The folder does not exist and the write does not create it, so the save ends with false. The
    // caller has to look at the result, since nothing else tells it.
    Cartelle.Sys = home.path() + QStringLiteral("NonEsiste/Sys/");
    EXPECT_FALSE(ScriviFilePos(QStringLiteral("FormA"), {800, 600, 0, 0}, {}));
}

// ---- Command-line flags and the placement in force ----

TEST_F(GeometryTest, FlagsComeFromTheFirstArgumentComparedExactly)
{
    struct Case {
        QStringList args;
        bool secondSet;
        bool mainScreen;
    };
    // The argument is compared as text, without trimming or number conversion, so "02" and "2 "
    // match nothing. With "2" followed by "0" the second argument has no effect, and the
    // main-screen flag stays off.
    const Case cases[] = {
        {{}, false, false},
        {{QStringLiteral("2")}, true, false},
        {{QStringLiteral("0")}, false, true},
        {{QStringLiteral("2"), QStringLiteral("0")}, true, false},
        {{QStringLiteral("02")}, false, false},
        {{QStringLiteral("2 ")}, false, false},
        {{QStringLiteral("Piano.pdt")}, false, false},
    };
    for (const Case& c : cases) {
        // Both flags start at the opposite of what the row expects. A routine that merely set a
        // flag, and did not clear the other one, would fail here.
        SecondoSetPosizioni = !c.secondSet;
        SchermoPrincipaleForzato = !c.mainScreen;
        ImpostaArgomentiPosizioni(c.args);
        EXPECT_EQ(SecondoSetPosizioni, c.secondSet) << c.args.join(u',').toStdString();
        EXPECT_EQ(SchermoPrincipaleForzato, c.mainScreen) << c.args.join(u',').toStdString();
    }
}

// The flag wins over a valid setting, and the setting itself is not changed by it: with the flag
// cleared the stored value would count again. A value outside the known modes, here 7, falls back
// to the main screen.
TEST_F(GeometryTest, MainScreenFlagOverridesThePlacementSetting)
{
    Ultimo.AperturaFinestre = AperturaDueSchermi;
    EXPECT_EQ(ModoAperturaFinestre(), AperturaDueSchermi);
    SchermoPrincipaleForzato = true;
    EXPECT_EQ(ModoAperturaFinestre(), AperturaSchermoPrincipale);
    SchermoPrincipaleForzato = false;
    Ultimo.AperturaFinestre = 7;
    EXPECT_EQ(ModoAperturaFinestre(), AperturaSchermoPrincipale) << "out of range: the default";
}

TEST_F(GeometryTest, MainScreenFlagPlacesAStoredWindowOnTheMainScreen)
{
    // Stored on the second screen; with the setting "free" it stays there,
    // started with "0" it is brought onto the primary screen.
    home.writeBytes(QStringLiteral("Dati/Sys/FormA.pos"), crlf("600", "400", "100", "2500"));
    const MetricheSchermo m{QRect(0, 0, 1200, 800), QSize(1920, 1080), QRect(0, 0, 3840, 1080)};
    Ultimo.AperturaFinestre = AperturaLibera;
    rPosForm pos;
    EXPECT_TRUE(LeggiPosForm(QStringLiteral("FormA"), m, false, pos));
    EXPECT_EQ(pos, (rPosForm{600, 400, 100, 2500}));

    // Same file, other result: the left edge may be at most 1920 - 600 = 1320, so 2500 is pulled
    // back to it. The top of 100 stays, as the window ends at 500, well above the bottom.
    SchermoPrincipaleForzato = true;
    EXPECT_TRUE(LeggiPosForm(QStringLiteral("FormA"), m, false, pos));
    EXPECT_EQ(pos, (rPosForm{600, 400, 100, 1320}));
}

// False means that no file was found, yet the position is ready for use: 1024 x 768 centred on the
// screen, top (1080 - 768) / 2 = 156 and left (1920 - 1024) / 2 = 448.
TEST_F(GeometryTest, MissingFileGivesTheDefaultPlacementAndAFalseResult)
{
    const MetricheSchermo m{QRect(0, 0, 1200, 800), QSize(1920, 1080), QRect(0, 0, 1920, 1080)};
    Ultimo.AperturaFinestre = AperturaSchermoPrincipale;
    rPosForm pos;
    EXPECT_FALSE(LeggiPosForm(QStringLiteral("Manca"), m, false, pos));
    EXPECT_EQ(pos, (rPosForm{1024, 768, 156, 448}));
}

// ---- Placement rules ----

// Two screens side by side, 1920 x 1080 each; the primary one on the left.
//
//   (0,0) +-----------+-----------+ (3840,0)
//         |  primary  |  second   |
//         +-----------+-----------+ 1080
const QSize kScreen(1920, 1080);
// The rectangle of both screens together, while kScreen is the size of the primary one alone.
// Which of the two limits a window depends on the mode.
const QRect kDesktop(0, 0, 3840, 1080);
// Main windows: one of 800 x 600 at left 100, top 50 on the primary screen;
// one of 1200 x 800 on the second screen; one smaller than 640 x 480.
const QRect kMainPrimary(100, 50, 800, 600);
// Its left edge, 2000, is past the 1920 pixels of the primary screen, which is what mode 3 reacts
// to.
const QRect kMainSecond(2000, 100, 1200, 800);
// Too small to hold another window, so a window without a usable size takes the screen's default
// size instead of being fitted inside this one.
const QRect kMainSmall(100, 50, 500, 400);

// One row of the placement table. Sizes and positions are written width, height, top, left; an
// empty "stored" is four zeros, the same as a missing file. "forcedTrue" is the expected return
// value, set in the single row where a window larger than its main window is fitted inside it in
// mode 1.
struct PlaceCase {
    const char* name;
    int mode;
    bool isMain;
    QRect main;
    rPosForm stored;
    rPosForm want;
    bool forcedTrue = false;
};

// Some results worked out: in mode 0 a height of 600 allows a top of 1080 - 30 - 600 = 450.
// Fitting in the main window takes 30 off its 800 x 600 and starts 24 in from its corner, giving
// 770 x 570 at 74, 124. Centring 400 x 300 on it gives left 100 + 200 = 300 and top 50 + 150 =
// 200.
TEST(Placement, EachSettingOnGivenScreens)
{
    const PlaceCase cases[] = {
        // Mode 0, the main screen.
        {"no file: 1024 x 768 centred", 0, false, kMainPrimary, {}, {1024, 768, 156, 448}},
        {"kept when it fits", 0, false, kMainPrimary, {800, 600, 100, 200}, {800, 600, 100, 200}},
        {"wider than the screen: cut to it", 0, false, kMainPrimary, {2500, 700, 100, 50}, {1920, 700, 100, 1}},
        {"bottom past the screen less 30: moved up", 0, false, kMainPrimary, {800, 600, 700, 10}, {800, 600, 450, 10}},
        {"as tall as the screen: never above 1", 0, false, kMainPrimary, {800, 1500, 300, 10}, {800, 1080, 1, 10}},
        {"off-screen above and left", 0, false, kMainPrimary, {800, 600, -500, -300}, {800, 600, 1, 1}},
        {"off-screen right", 0, false, kMainPrimary, {800, 600, 10, 5000}, {800, 600, 10, 1120}},
        {"narrow: fitted in a large main window", 0, false, kMainPrimary, {100, 300, 10, 10}, {770, 570, 74, 124}},
        {"narrow, small main: default size at its corner + 8", 0, false, kMainSmall, {100, 300, 10, 10},
         {1024, 768, 58, 108}},
        {"short only: least height", 0, false, kMainPrimary, {500, 100, 10, 10}, {500, 240, 10, 10}},
        // Mode 1, inside the main window.
        {"no file: main less 30, corner + 8", 1, false, kMainPrimary, {}, {770, 570, 58, 108}},
        {"400 x 300 outside the main window: centred on it", 1, false, kMainPrimary, {400, 300, 900, 1500},
         {400, 300, 200, 300}},
        {"400 x 300 inside: kept", 1, false, kMainPrimary, {400, 300, 100, 150}, {400, 300, 100, 150}},
        {"larger than the main window: fitted inside", 1, false, kMainPrimary, {1000, 700, 10, 10},
         {770, 570, 74, 124}, true},
        {"larger than a small main window: kept on the screen", 1, false, kMainSmall, {600, 450, 900, 1500},
         {600, 450, 600, 1320}},
        // Mode 2, free.
        {"as stored, even off-screen", 2, false, kMainPrimary, {800, 600, -500, 9000}, {800, 600, -500, 9000}},
        {"narrow: fitted in a large main window", 2, false, kMainPrimary, {100, 300, 10, 10}, {770, 570, 74, 124}},
        // Mode 3, first or second screen.
        {"main on the primary screen: as mode 0", 3, false, kMainPrimary, {600, 400, 100, 2500},
         {600, 400, 100, 1320}},
        {"main on the second screen: position there kept", 3, false, kMainSecond, {600, 400, 200, 2500},
         {600, 400, 200, 2500}},
        {"main on the second screen: outside every screen to its corner + 8", 3, false, kMainSecond,
         {600, 400, 5000, 9000}, {600, 400, 108, 2008}},
        {"main on the second screen: larger than the screen kept", 3, false, kMainSecond, {4000, 2000, 0, 0},
         {4000, 2000, 0, 0}},
        // Mode 4, attached to the main window.
        {"always at its corner + 8", 4, false, kMainPrimary, {600, 400, 700, 1500}, {600, 400, 58, 108}},
        {"least size", 4, false, kMainPrimary, {300, 200, 0, 0}, {300, 240, 58, 108}},
        // The main window itself.
        {"main, mode 1 counts as free", 1, true, kMainPrimary, {800, 600, -500, 9000}, {800, 600, -500, 9000}},
        {"main, mode 3 keeps its position", 3, true, kMainPrimary, {800, 600, 5000, 9000}, {800, 600, 5000, 9000}},
        {"main, mode 4 keeps its position", 4, true, kMainPrimary, {600, 400, 5, 9}, {600, 400, 5, 9}},
        {"main, no file, large design size", 0, true, kMainPrimary, {}, {770, 570, 74, 124}},
        {"main, no file, small design size", 0, true, kMainSmall, {}, {1024, 768, 58, 108}},
    };
    for (const PlaceCase& c : cases) {
        // The placement changes the position in place, so each row works on a copy of its stored
        // one.
        rPosForm pos = c.stored;
        const bool forced = PosizionaFinestra(pos, c.mode, c.isMain, {c.main, kScreen, kDesktop});
        EXPECT_EQ(pos, c.want) << "mode " << c.mode << ": " << c.name;
        EXPECT_EQ(forced, c.forcedTrue) << "mode " << c.mode << ": " << c.name;
    }
}

TEST(Placement, DefaultSizeFollowsASmallScreen)
{
    // 1280 x 800: 0.99 x 1280 = 1267 -> 1024; 0.87 x 800 = 696.
    rPosForm pos;
    // The position follows from the reduced size: top (800 - 696) / 2 = 52 and left (1280 - 1024)
    // / 2 = 128.
    PosizionaFinestra(pos, 0, false, {QRect(0, 0, 1000, 700), QSize(1280, 800), QRect(0, 0, 1280, 800)});
    EXPECT_EQ(pos, (rPosForm{1024, 696, 52, 128}));
    // Halves round to the even neighbour: 0.87 x 850 = 739.5 -> 740, and
    // 0.99 x 650 = 643.5 -> 644.
    pos = {};
    // Mode 2 keeps what was stored, but zeros are no size to keep, so the default size is worked
    // out in this mode as well.
    PosizionaFinestra(pos, 2, false, {QRect(0, 0, 1000, 700), QSize(650, 850), QRect(0, 0, 650, 850)});
    EXPECT_EQ(pos.Larghezza, 644);
    EXPECT_EQ(pos.Altezza, 740);
}

// ---- Interface scaling and storing at close ----

// A window placed by its stored geometry, fitted with its frame (a title bar
// of 20 pixels, borders of 2) inside a screen area of 1066 x 640 below a
// panel of 26 pixels: the frame's corner is never above or left of the area,
// and its far edges never past it.
TEST(Placement, FittingTheFrameInsideTheScreenArea)
{
    // The positions in the table are those of the window's inside, without the frame. The highest
    // top is therefore 26 + 20 = 46, the smallest left 2, the greatest height 640 - 22 = 618 and
    // the greatest width 1066 - 4 = 1062.
    const QRect area(0, 26, 1066, 640);
    const QMargins cornice(2, 20, 2, 2);
    // "minima" is the least size the window accepts; left empty it is an invalid QSize and sets no
    // limit. When it is larger than the area it wins over the fit, and the window hangs out at the
    // right and bottom rather than at the top, where its title bar is.
    struct Caso {
        const char* nome;
        rPosForm pos;
        QSize minima;
        rPosForm atteso;
    } casi[] = {
        {"inside: unchanged", {600, 400, 100, 100}, {}, {600, 400, 100, 100}},
        {"taller than the area: lowered, the frame's top on the area", {1021, 670, 24, 24}, {}, {1021, 618, 46, 24}},
        {"past the right and bottom edges: moved in", {500, 300, 500, 800}, {}, {500, 300, 364, 564}},
        {"above and left of the area: moved in", {500, 300, -50, -10}, {}, {500, 300, 46, 2}},
        {"wider than the area: narrowed", {1300, 300, 100, 100}, {}, {1062, 300, 100, 2}},
        {"its least size larger than the area: the corner stays on it", {600, 400, 100, 100}, {600, 700},
         {600, 700, 46, 100}},
        {"on a second screen's area", {600, 400, 100, 1300}, {}, {600, 400, 100, 1300}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        rPosForm pos = k.pos;
        // The area is picked by the beginning of the row's name, so renaming that row would test
        // it against the first screen. Its window at left 1300 must stay where it is and not be
        // drawn back towards 0.
        AdattaAllArea(pos, std::string_view(k.nome).starts_with("on a second") ? QRect(1066, 0, 1066, 666) : area,
                      cornice, k.minima);
        EXPECT_EQ(pos, k.atteso) << pos.Larghezza << "x" << pos.Altezza << " at " << pos.Sinistra << "," << pos.Alto;
    }
}

// A window as large as it may be, fitted on screens at fractional scales the
// way the window system reports them (the area and the frame in whole
// scaled pixels, each rounded from the device's), lies whole on the screen
// in device pixels: at 150 % on 1600 x 1000 with a title bar of 20 device
// pixels and a bottom border of 5, the frame once ended on pixel 1001. The
// window keeps nearly all the room there is.
TEST(Placement, AFittedWindowLiesOnTheScreenInDevicePixelsAtEveryScale)
{
    // These two conversions stand in for the window system: device pixels to scaled ones and back,
    // each rounded on its own. That double rounding is what can push an edge over the border.
    const auto scalato = [](int dispositivo, double scala) { return int(std::lround(dispositivo / scala)); };
    const auto dispositivo = [](int v, double scala) { return int(std::lround(v * scala)); };
    for (const double scala : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5})
        for (const QSize schermo : {QSize(1600, 1000), QSize(1366, 768), QSize(1920, 1080), QSize(1280, 1024)})
            for (const QMargins bordi : {QMargins(1, 20, 1, 5), QMargins(4, 29, 4, 4), QMargins(0, 0, 0, 0)})
                for (const int pannello : {0, 37}) {
                    SCOPED_TRACE(testing::Message() << scala << " " << schermo.width() << "x" << schermo.height()
                                                    << " frame " << bordi.top() << "/" << bordi.bottom() << " panel "
                                                    << pannello);
                    // At 150 % a height of 1000 becomes 667 scaled pixels, which are 1000.5 device
                    // pixels, already more than the screen has.
                    QRect area(0, scalato(pannello, scala), scalato(schermo.width(), scala),
                               scalato(schermo.height() - pannello, scala));
                    QMargins cornice(scalato(bordi.left(), scala), scalato(bordi.top(), scala),
                                     scalato(bordi.right(), scala), scalato(bordi.bottom(), scala));
                    // Has to come before the fitting: it adjusts the area and the frame for the
                    // rounding at this scale, and AdattaAllArea then works with the adjusted
                    // values.
                    AreaSicura(area, cornice, scala);
                    // Larger than every screen in the list and starting off-screen, so the fit
                    // must use the whole room and move both edges.
                    rPosForm pos{5000, 5000, -100, -100};
                    AdattaAllArea(pos, area, cornice, {});
                    const int sinistra = dispositivo(pos.Sinistra, scala), alto = dispositivo(pos.Alto, scala);
                    const int destra = sinistra + dispositivo(pos.Larghezza, scala);
                    const int basso = alto + dispositivo(pos.Altezza, scala);
                    // The checks are made on the frame in device pixels, as seen on the screen:
                    // its left and top edges first, the top one below the panel, then the right
                    // and bottom ones.
                    EXPECT_GE(sinistra - bordi.left(), 0);
                    EXPECT_GE(alto - bordi.top(), pannello);
                    EXPECT_LE(destra + bordi.right(), schermo.width());
                    EXPECT_LE(basso + bordi.bottom(), schermo.height());
                    // Room lost to the rounding: three scaled pixels at most.
                    const int gioco = dispositivo(3, scala) + 1;
                    // The lower bounds keep the fit from passing by shrinking too much. At 150 %
                    // the allowance is 5 + 1 = 6 device pixels.
                    EXPECT_GE(destra + bordi.right(), schermo.width() - gioco);
                    EXPECT_GE(basso + bordi.bottom(), schermo.height() - gioco);
                }
}

// The factor is the design size divided by the size shown, 400 / 500 = 0.8, so multiplying by it
// leads back to the unscaled size. A shown width of 0 gives a factor of 0 instead of a division by
// zero.
TEST(Scaling, FactorsUndoTheScaling)
{
    const rFattoriScala f = CalcolaFattoriScala(QSize(400, 320), QSize(500, 400));
    EXPECT_DOUBLE_EQ(f.Larghezza, 0.8);
    EXPECT_DOUBLE_EQ(f.Altezza, 0.8);
    const rFattoriScala zero = CalcolaFattoriScala(QSize(400, 320), QSize(0, 400));
    EXPECT_EQ(zero.Larghezza, 0.0);
}

TEST_F(GeometryTest, UnscaledSizeOnlyWhileScalingIsOn)
{
    const rFattoriScala f{0.8, 0.8};
    DirLavoro.ScalaFinestre = true;
    DirLavoro.PercentualeScala = 125;
    EXPECT_EQ(DimensioneNonScalata(QSize(500, 400), f), QSize(400, 320));
    // The size is stored unscaled, 500 x 0.8 = 400 and 400 x 0.8 = 320, while top and left go to
    // the file as they are.
    ASSERT_TRUE(ScriviFilePos(QStringLiteral("FormS"), {500, 400, 7, 8}, f));
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Sys/FormS.pos")), crlf("400", "320", "7", "8"));

    DirLavoro.PercentualeScala = 100; // 100 % is no scaling
    EXPECT_EQ(DimensioneNonScalata(QSize(500, 400), f), QSize(500, 400));
}

TEST_F(GeometryTest, StoringAtCloseWritesOnlyAChangedGeometry)
{
    const rPosForm applied{800, 600, 100, 200};
    struct Case {
        const char* name;
        rPosForm applied;
        rPosForm current;
        bool written;
    };
    // What decides is the size the window was shown with: below 300 wide or 240 high nothing is
    // stored, even if the window has since grown to 900 x 700. Above that, one pixel of difference
    // in size or position is enough.
    const Case cases[] = {
        {"unchanged", applied, applied, false},
        {"moved by one pixel", applied, {800, 600, 100, 201}, true},
        {"moved down", applied, {800, 600, 101, 200}, true},
        {"resized", applied, {801, 600, 100, 200}, true},
        {"shown below 300 x 240, then moved", {299, 600, 100, 200}, {299, 600, 0, 0}, false},
        {"shown below 300 x 240, then resized", {800, 239, 100, 200}, {900, 700, 100, 200}, false},
    };
    for (const Case& c : cases) {
        const QString file = NomeFilePos(true, QStringLiteral("FormC"));
        // The file's existence is part of the check, so what the previous row wrote must go first.
        QFile::remove(file);
        EXPECT_EQ(SalvaPosForm(QStringLiteral("FormC"), c.current, c.applied, {}), c.written) << c.name;
        EXPECT_EQ(QFile::exists(file), c.written) << c.name;
        rPosForm read;
        if (c.written) {
            EXPECT_TRUE(LeggiFilePos(QStringLiteral("FormC"), read)) << c.name;
            EXPECT_EQ(read, c.current) << c.name;
        }
    }
}

TEST_F(GeometryTest, ScaledWindowIsStoredUnscaled)
{
    // Stored 400 x 320 and shown at 125 %: 500 x 400 on screen.
    DirLavoro.ScalaFinestre = true;
    DirLavoro.PercentualeScala = 125;
    // The applied geometry is the stored one, in unscaled pixels, while the current one passed
    // below is as seen on screen.
    const rPosForm applied{400, 320, 100, 200};
    const rFattoriScala f = CalcolaFattoriScala(QSize(400, 320), QSize(500, 400));

    // 500 x 400 is brought back to 400 x 320 before the comparison and then equals the applied
    // size, so a window nobody touched is not written again. Comparing the screen size directly
    // would store it at every close.
    EXPECT_FALSE(SalvaPosForm(QStringLiteral("FormS"), {500, 400, 100, 200}, applied, f));
    EXPECT_FALSE(QFile::exists(NomeFilePos(true, QStringLiteral("FormS"))));

    EXPECT_TRUE(SalvaPosForm(QStringLiteral("FormS"), {500, 400, 130, 260}, applied, f));
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Sys/FormS.pos")), crlf("400", "320", "130", "260"));
}

// Storing at close follows the set in force: the file gets the "-2s" name, and no file of the
// first set appears beside it.
TEST_F(GeometryTest, SecondSetIsWhereAClosedWindowIsStored)
{
    SecondoSetPosizioni = true;
    EXPECT_TRUE(SalvaPosForm(QStringLiteral("FormD"), {800, 600, 5, 5}, {800, 600, 0, 0}, {}));
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Sys/FormD-2s.pos")), crlf("800", "600", "5", "5"));
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("Dati/Sys/FormD.pos")));
}

} // namespace
} // namespace bralvo
