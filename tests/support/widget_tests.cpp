// The run of a widget test program (see widget_tests.h).
#include "widget_tests.h"

#include "initial_state.h"
#include "test_folder.h"

#include "foundation/ui/grid_view.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace bralvo::test {

int EseguiTestFinestre(int argc, char** argv)
{
    // QApplication reads this variable while being constructed, so the default must come first;
    // the xcb that RunOnX sets is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Removes Qt's own options from argc and argv, so GoogleTest parses what is left.
    QApplication app(argc, argv);
    InstallaServiziGriglia();
    ::testing::InitGoogleTest(&argc, argv);
    InstallaCartellaPerOgniTest();
    RicordaStatoIniziale();
    return RUN_ALL_TESTS();
}

} // namespace bralvo::test
