// Folder values derived from the program folder, with and without "Dati".
#include "foundation/folders.h"
#include "temp_home.h"

#include <gtest/gtest.h>

using namespace bralvo;

// Builds a temporary home with or without "Dati", checks the folder values that result, and tests
// the helper that ends a path with a separator.
TEST(Folders, WithDataFolder)
{
    test::TempHome home(true);
    EXPECT_EQ(Cartelle.Programma, home.path());
    EXPECT_EQ(Cartelle.Dati, home.path() + "Dati/");
    EXPECT_EQ(Cartelle.Sys, home.path() + "Dati/Sys/");
    EXPECT_EQ(Cartelle.Altri, home.path() + "Altri/");
    EXPECT_EQ(Cartelle.Tmp, home.path() + "Altri/Tmp/");
}

TEST(Folders, WithoutDataFolderAllAreTheProgramFolder)
{
    test::TempHome home(false);
    for (const QString& f : {Cartelle.Dati, Cartelle.Sys, Cartelle.Altri, Cartelle.Tmp})
        EXPECT_EQ(f, home.path());
}

TEST(Folders, TrailingSeparator)
{
    EXPECT_EQ(ConBarraFinale("a"), "a/");
    EXPECT_EQ(ConBarraFinale("a/"), "a/");
    // A backslash already counts as a separator; an empty path stays empty and does not become
    // "/".
    EXPECT_EQ(ConBarraFinale("a\\"), "a\\");
    EXPECT_EQ(ConBarraFinale(""), "");
}
