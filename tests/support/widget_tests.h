// What the main of every widget test program does, for the mains that set
// something up before it (the program suite's screen).
#pragma once

namespace bralvo::test {

// One QApplication on the offscreen platform (unless another is asked for),
// the grid services the program installs before its first window, then
// GoogleTest with a program folder of its own for each test. Answers the
// tests' exit status.
int EseguiTestFinestre(int argc, char** argv);

} // namespace bralvo::test
