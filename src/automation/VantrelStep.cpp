#include "automation/Vantrel.h"
#include "platform/mSystem.h"

namespace {
constexpr int64_t kSecondMs = 1000;
}

void Vantrel::update() {
    const int64_t now = mSystem::currentTimeMillis();
    if (now - lastSecondTick < kSecondMs) return;
    lastSecondTick = now;
    stallSeconds = 0;
}
