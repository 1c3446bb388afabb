// The main of every test program without windows: GoogleTest with a program
// folder of its own for each test.
#include "initial_state.h"
#include "test_folder.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    bralvo::test::InstallaCartellaPerOgniTest();
    bralvo::test::RicordaStatoIniziale();
    return RUN_ALL_TESTS();
}
