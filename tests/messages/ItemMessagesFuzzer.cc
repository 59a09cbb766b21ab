// Feeds arbitrary inventory, chest, potion, character-sheet, mastery,
// template, quest, upgrade, trade, split, join, rebuild and transfer
// messages through their handlers, with a small attribute table, a few
// templates and one upgrade level, so that item records, counts, pending
// lists, the slots, the quest list and the mastery, upgrade, trade, split
// and join screens, the shop and chest windows, and the market window and
// the auction list meet every kind of damaged payload.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzRecords.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/ScreenMaxLevel.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainDataUpgrade.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int8_t kCommands[] = {-12, -32, -13, -10, -78, -75, 49, -42, 48, -105, -23, 25, -48, 66, -94, 81,
                                 -49, -50, -67, -77, -19, -60, -64, 72, -95, -34, 69, 45, -80,
                                 // the market and the auction list
                                 44, -91};

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHeight = 220;
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    ObjectData::attributeNames = {MainInfoItem("a", 1, 0), MainInfoItem("b", 0, 1), MainInfoItem("c", 9, 2),
                                  MainInfoItem("d", 3, 10)};
    auto templ = Potion::Update_Potion_Tem(4, 1, 1, "p", "", 0, 1, 1, 1, 100, 1, 0, "u");
    ObjectData::potionTemplates.put("1", templ);
    ObjectData::crewItemTemplates.put("2", Potion::Update_Potion_Tem(4, 2, 2, "c", "d", 0, 1, 1, 0, 1, 1, 0, "u"));
    ObjectData::materialTemplates.put("3", std::make_shared<MainMaterial>(3, "m", 2, 3, 1, 1, 0));
    auto level = std::make_shared<MainDataUpgrade>();
    level->materials = {{3, 2, -1}};
    ObjectData::upgradeLevels = {level};
}
}  // namespace

// Input: records of one command selector byte, one length byte and that
// many payload bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReadMessenge handler;
    setUpOnce();
    GameCanvas::readMessenge = &handler;
    fuzzrecords::feed(data, size, kCommands);
    if (GameCanvas::currentScreen) GameCanvas::currentScreen->update();
    return 0;
}
