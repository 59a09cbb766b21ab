// Linked into the programs whose game runs without the client's entry (unit
// tests, scene programs, benchmarks, fuzz targets): the game is wired as the
// entry wires it, before their own main runs.
#include "app/GameWiring.h"

namespace {
[[maybe_unused]] const bool wired = [] {
    GameWiring::install();
    return true;
}();
}  // namespace
