// Linked into every fuzz target: a fuzzed input that makes the game end the
// process (a lost-connection box, say) has the request recorded instead, and
// the fuzz loop goes on to the next input. Only the first is reported.
#include <atomic>
#include <cstdio>

#include "app/_Main.h"

namespace {
std::atomic<long> endRequests{0};

void recordEnd() {
    if (endRequests.fetch_add(1) == 0) std::fprintf(stderr, "fuzz: the game asked to end the process; going on\n");
}

[[maybe_unused]] const bool installed = [] {
    _Main::endHook = recordEnd;
    return true;
}();
}  // namespace
