#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace rq::detail {

void AssertFailed(const char* expression, const char* message, const char* file, int line) {
    // Straight to stderr: the log may be what is broken, and nothing after this line runs.
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, expression, message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace rq::detail
