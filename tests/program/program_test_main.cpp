// The main of the program suite: the widget tests' main on a screen of a
// common laptop's size. The offscreen platform's own screen is 800 x 800,
// narrower than any desktop the windows are made for, so a window checked
// against it would fail for the screen, not for itself; the suite's screen
// is part of the test program, so that a run by hand (QT_QPA_PLATFORM=
// offscreen, any order of the tests) checks what a run through CTest does.
#include "widget_tests.h"

#include <QByteArray>
#include <QString>

int main(int argc, char** argv)
{
    // A platform asked for with a configuration of its own (or a real one)
    // is kept. At 150 % the laptop is a 1600 x 1000 one (1066 x 666 once
    // scaled), where 1366 x 768 would leave less than any laptop has.
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (piattaforma.isEmpty() || piattaforma == "offscreen") {
        const bool scalato = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            && qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() > 1;
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" BRALVO_SOURCE_DIR "/tests/program/")
                                       + (scalato ? "screen_1600x1000.json" : "screen_1366x768.json"));
    }
    return bralvo::test::EseguiTestFinestre(argc, argv);
}
