// The main of every widget test program: one QApplication on the offscreen
// platform (unless another is asked for), the grid services the program
// installs before its first window, then GoogleTest with a program folder of
// its own for each test.
#include "initial_state.h"
#include "test_folder.h"

#include "foundation/ui/grid_view.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bralvo::InstallaServiziGriglia();
    ::testing::InitGoogleTest(&argc, argv);
    bralvo::test::InstallaCartellaPerOgniTest();
    bralvo::test::RicordaStatoIniziale();
    return RUN_ALL_TESTS();
}
