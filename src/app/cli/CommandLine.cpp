#include "cli/CommandLine.h"

#include <cstdio>

namespace copybook::cli {

int run(int, char**) {
    std::fputs("copybook: not ready yet\n", stderr);
    return 1;
}

}  // namespace copybook::cli
