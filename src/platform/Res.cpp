/*
 * Hands the CRes draws one shared engine, seeded from the random device on first use.
 */
#include "platform/Res.h"

#include "platform/CRes.h"

int32_t Res::random(int32_t a) { return CRes::drawBelow(generator(), a); }

int32_t Res::random(int32_t a, int32_t b) { return CRes::drawBetween(generator(), a, b); }

std::mt19937& Res::generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
