// The paste routes' tests (paste_guard_test.cpp) once more on a real X
// server, started here: only X keeps a selection, and a display where no
// program owns it is where a middle click used to end the program.
#include "x_server.h"

#include <gtest/gtest.h>

namespace {

TEST(PasteUnderX, EveryRouteOfEveryKindOfBoxSurvivesAnEmptySelection)
{
    bralvo::test::ExpectPassesOnX(QStringLiteral(BRALVO_PASTE_TESTS), {}, 300);
}

} // namespace
