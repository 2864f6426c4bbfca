#include "cli/CommandLine.h"

int main(int argc, char** argv) { return copybook::cli::run(argc, argv); }
