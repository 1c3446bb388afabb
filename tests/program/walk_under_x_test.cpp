// The walk over every window of both modes (ProgramWindows) once more on a
// real X server, started here: only X keeps a selection, so only there does
// the walk's middle click in every box paste from a selection nobody owns.
#include "x_server.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramWindowsUnderX, EveryBoxOfEveryWindowSurvivesTheMiddleClickWithNoSelection)
{
    bralvo::test::ExpectPassesOnX(QStringLiteral(BRALVO_PROGRAM_TESTS),
                                  {QStringLiteral("--gtest_filter=ProgramWindows.*")}, 600);
}

} // namespace
