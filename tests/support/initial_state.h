// The program-wide values as a new process has them, for tests that start
// the whole program more than once in one process.
#pragma once

namespace bralvo::test {

// Notes the values as the process has them before its first test; the test
// mains call it once.
void RicordaStatoIniziale();
// Puts back the values noted by RicordaStatoIniziale, and every hook between
// subsystems as it started: what a new process has in memory before it reads
// its settings, whatever the tests before left.
void RipristinaStatoIniziale();

} // namespace bralvo::test
