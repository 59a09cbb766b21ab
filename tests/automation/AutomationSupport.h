#pragma once
// Shared pieces of the automation tests: a clock the test moves, the map
// the bot stands on and reading back the files it writes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "automation/BotClock.h"
#include "maps/LoadMap.h"
#include "messages/ObjectData.h"
#include "ui/GameCanvas.h"

namespace autotest {

constexpr int16_t kVillage = 1;

// Puts its own clock in place of the monotonic one while it lives.
class FakeClock {
public:
    FakeClock() { BotClock::source = [] { return now; }; }
    ~FakeClock() { BotClock::source = nullptr; }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    static inline int64_t now = 0;
};

// The whole content of a file; empty when it cannot be read.
inline std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The current map; kVillage is the one village map.
inline void standOn(int32_t mapId, int8_t zone = 0) {
    ObjectData::villageMapIds = {kVillage};
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapID = mapId;
    LoadMap::currentZone = zone;
}

}  // namespace autotest
