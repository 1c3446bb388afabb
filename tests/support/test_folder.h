// Every test runs with a program folder of its own: BRALVO_HOME names a fresh
// temporary folder from the test's start to its end. What the program writes
// beside itself when no folder was set (the error log among them) then lands
// there, never in the build folder, and no test sees what another left.
// Each test also starts with an error box that has shown nothing yet: the box
// keeps quiet about an error it showed a moment before, so an error a test
// expects would otherwise not show after an earlier test (or the same test,
// run again) showed the same one.
#pragma once

namespace bralvo::test {

// Installs the per-test folder in GoogleTest's listeners; the test mains
// call it once after InitGoogleTest.
void InstallaCartellaPerOgniTest();

} // namespace bralvo::test
