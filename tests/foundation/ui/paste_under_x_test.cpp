// The paste routes' tests (paste_guard_test.cpp) once more on a real X
// server, started here: only X keeps a selection, and a display where no
// program owns it is where a middle click used to end the program.
#include "x_server.h"

#include <gtest/gtest.h>

namespace {

TEST(PasteUnderX, EveryRouteOfEveryKindOfBoxSurvivesAnEmptySelection)
{
    if (bralvo::test::XvfbProgram().isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (Debian's xvfb, which scripts/setup.sh installs)";
    const bralvo::test::XServer x;
    ASSERT_TRUE(x.running()) << x.error().toStdString();
    const bralvo::test::ProgramRun run = bralvo::test::RunOnX(x, QStringLiteral(BRALVO_PASTE_TESTS), {}, 300);
    EXPECT_TRUE(run.passed) << run.outcome.toStdString();
}

} // namespace
