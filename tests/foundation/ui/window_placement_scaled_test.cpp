// Windows placed on a screen at 150 %: the program of its own gives the
// offscreen platform, before the application starts, a screen of 1600 x 1000
// device pixels with window frames, scaled by 1.5. There the area and the
// frame the window system reports in scaled pixels are each rounded from
// the device's, and a window fitted to them as they read could end past the
// screen's last device pixel.
#include "foundation/settings_files.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "temp_home.h"
#include "widget_tests.h"

#include <QByteArray>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace bralvo;

namespace {

// The least number of device pixels a length reads as `scalati` scaled
// pixels from (rounded to the nearest), and the most.
int menoDispositivo(int scalati, double scala) { return int(std::ceil((scalati - 0.5) * scala)); }
int piuDispositivo(int scalati, double scala) { return int(std::ceil((scalati + 0.5) * scala)) - 1; }
// Where a scaled coordinate or length is set on the device.
int dispositivo(int scalati, double scala) { return int(std::lround(scalati * scala)); }

class PlacementAt150Percent : public ::testing::Test {
protected:
    void SetUp() override
    {
        SecondoSetPosizioni = false;
        SchermoPrincipaleForzato = false;
        DirLavoro.ScalaFinestre = false;
        Ultimo.AperturaFinestre = AperturaLibera;
    }
    void TearDown() override { ImpostaFinestraPrincipale(nullptr); }

    test::ProgramStateGuard state;
    test::TempHome home;
};

// A window asked to be larger than the screen and to start above and left
// of it is fitted to the screen as it is shown, with a stored geometry and
// without one (then as the main window's screen fitter meets it): in device
// pixels its frame lies whole on the screen, however wide a frame and
// however narrow a screen the scaled figures read as, and it keeps nearly
// all the room there is.
TEST_F(PlacementAt150Percent, AFittedWindowLiesOnTheScreenInDevicePixels)
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const double scala = schermo->devicePixelRatio();
    ASSERT_DOUBLE_EQ(scala, 1.5) << "the program's main scales its screen";
    const QRect area = schermo->availableGeometry();
    // The screen's area on the device, as narrow as its scaled figures allow.
    const QRect areaDispositivo(QPoint(piuDispositivo(area.left(), scala), piuDispositivo(area.top(), scala)),
                                QSize(menoDispositivo(area.width(), scala), menoDispositivo(area.height(), scala)));
    home.writeBytes("Dati/Sys/FormGrande.pos", "5000\r\n5000\r\n-100\r\n-100\r\n");

    QMainWindow principale;
    principale.resize(600, 400);
    principale.show();
    ImpostaFinestraPrincipale(&principale);
    for (const bool memorizzata : {true, false}) {
        SCOPED_TRACE(memorizzata ? "stored geometry" : "no stored geometry");
        auto finestra = std::make_unique<QDialog>();
        if (memorizzata) {
            RicordaPosForm(finestra.get(), "FormGrande");
        } else {
            finestra->resize(5000, 5000);
            finestra->move(area.topLeft() - QPoint(100, 100));
        }
        finestra->show();

        const QRect g = finestra->geometry();
        const QMargins c = finestra->windowHandle()->frameMargins();
        ASSERT_FALSE(c.isNull()) << "the platform frames its windows";
        const int sinistra = dispositivo(g.left(), scala), alto = dispositivo(g.top(), scala);
        const int destra = sinistra + dispositivo(g.width(), scala), basso = alto + dispositivo(g.height(), scala);
        SCOPED_TRACE(testing::Message() << "device pixels " << sinistra << "," << alto << " to " << destra << ","
                                        << basso << ", frame " << c.left() << "/" << c.top() << "/" << c.right()
                                        << "/" << c.bottom() << " scaled");
        EXPECT_GE(sinistra - piuDispositivo(c.left(), scala), areaDispositivo.left());
        EXPECT_GE(alto - piuDispositivo(c.top(), scala), areaDispositivo.top());
        EXPECT_LE(destra + piuDispositivo(c.right(), scala), areaDispositivo.left() + areaDispositivo.width());
        EXPECT_LE(basso + piuDispositivo(c.bottom(), scala), areaDispositivo.top() + areaDispositivo.height());
        // Room lost to the rounding: a few scaled pixels at most.
        EXPECT_GE(g.width(), area.width() - c.left() - c.right() - 4);
        EXPECT_GE(g.height(), area.height() - c.top() - c.bottom() - 4);
    }
}

} // namespace

// The screen at 150 % whichever platform the run names: the offscreen one,
// named or not, is given the 1600 x 1000 screen of the program suite.
int main(int argc, char** argv)
{
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (piattaforma.isEmpty() || piattaforma == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                QByteArray("offscreen:configfile=" BRALVO_SOURCE_DIR "/tests/program/screen_1600x1000.json"));
    qputenv("QT_SCALE_FACTOR", "1.5");
    return bralvo::test::EseguiTestFinestre(argc, argv);
}
