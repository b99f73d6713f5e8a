/*
 * Hands the arguments to RunFromCommandLine and returns its result as exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return app::RunFromCommandLine(argc, argv); }
