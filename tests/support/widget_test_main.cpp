// The main of every widget test program: one QApplication on the offscreen
// platform (unless another is asked for), then GoogleTest with a program
// folder of its own for each test.
#include "initial_state.h"
#include "test_folder.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    bralvo::test::InstallaCartellaPerOgniTest();
    bralvo::test::RicordaStatoIniziale();
    return RUN_ALL_TESTS();
}
