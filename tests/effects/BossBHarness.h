#pragma once
// The skill-effect stage for the second boss group: a plain map of one tile
// id when a type looks at the ground, and the ticks a trace made an end
// effect on.
#include <memory>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "maps/LoadMap.h"
#include "maps/MapFixture.h"
#include "ui/GameCanvas.h"

namespace effecttest {

class BossBHarness : public SkillHarness {
protected:
    void TearDown() override {
        GameCanvas::loadMap.reset();
        LoadMap::tileset = -1;
    }

    // A 20 x 12 map of one tile id (tileset 0: below 10 free, 10 to 19 the
    // second free kind, from 20 blocked).
    static void loadGround(int id) {
        ObjectData::tileLimits = {10, 20, 30, 40};
        LoadMap::tileset = -1;
        GameCanvas::loadMap = std::make_shared<LoadMap>();
        ASSERT_TRUE(GameCanvas::loadMap->loadmap(maptest::plainBlock(20, 12, 0, id)));
    }

    // The ticks of a traceEnds() trace that made end effect `what`
    // ("type/sub"), with repeats.
    static std::vector<int32_t> ticksOf(const std::vector<std::string>& trace, const std::string& what) {
        std::vector<int32_t> ticks;
        for (const auto& entry : trace) {
            const auto colon = entry.find(':');
            if (entry.substr(colon + 1) == what) ticks.push_back(std::stoi(entry.substr(0, colon)));
        }
        return ticks;
    }
};

}  // namespace effecttest
