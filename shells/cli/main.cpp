/*
 * Passes the command line to run_main and returns its exit code.
 */
#include "shells/cli/driver.h"

int main(int argc, char** argv) { return ritmora::cli::run_main(argc, argv); }
