// The main of every test program without windows: GoogleTest with a program
// folder of its own for each test.
#include "test_folder.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    bralvo::test::InstallaCartellaPerOgniTest();
    return RUN_ALL_TESTS();
}
