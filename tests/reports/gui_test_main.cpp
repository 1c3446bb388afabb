// The main of the headless drawing tests: text measurement and painting need
// a QGuiApplication (on the offscreen platform unless another is asked for),
// but no widgets. Each test has a program folder of its own.
#include "test_folder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    bralvo::test::InstallaCartellaPerOgniTest();
    return RUN_ALL_TESTS();
}
