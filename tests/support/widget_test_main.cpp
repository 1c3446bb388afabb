// The main of every widget test program (see widget_tests.h).
#include "widget_tests.h"

int main(int argc, char** argv) { return bralvo::test::EseguiTestFinestre(argc, argv); }
