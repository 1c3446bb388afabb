// The walk over every window of both modes (ProgramWindows) once more on a
// real X server, started here: only X keeps a selection, so only there does
// the walk's middle click in every box paste from a selection nobody owns.
#include "x_server.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramWindowsUnderX, EveryBoxOfEveryWindowSurvivesTheMiddleClickWithNoSelection)
{
    if (bralvo::test::XvfbProgram().isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (Debian's xvfb, which scripts/setup.sh installs)";
    const bralvo::test::XServer x;
    ASSERT_TRUE(x.running()) << x.error().toStdString();
    const bralvo::test::ProgramRun run = bralvo::test::RunOnX(
        x, QStringLiteral(BRALVO_PROGRAM_TESTS), {QStringLiteral("--gtest_filter=ProgramWindows.*")}, 600);
    EXPECT_TRUE(run.passed) << run.outcome.toStdString();
}

} // namespace
