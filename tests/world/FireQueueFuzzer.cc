// Feeds arbitrary combat messages and moves through the world frame: the
// combat queue's reader, the fire results applied to the objects they name
// (players, walking and human-drawn monsters, a pet) with the monsters'
// attack queues, deaths and flights, and the objects made for unknown
// movers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "net/Message.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MonsterHuman.h"
#include "world/MonsterWalk.h"
#include "world/Other_Player.h"
#include "world/Pet.h"
#include "world/Player.h"

namespace {
void resetWorld() {
    GameScreen::vecObject.removeAllElements();
    GameScreen::vecMove.removeAllElements();
    GameScreen::vecFire.removeAllElements();
    GameScreen::vecEffect.removeAllElements();
    GameScreen::vecEffectNum.removeAllElements();
    LoadMap::mapDataReady = true;
    if (!GameCanvas::loadMap) GameCanvas::loadMap = std::make_shared<LoadMap>();
    auto own = std::make_shared<Player>();
    own->id = 1;
    own->x = own->toX = 100;
    own->y = own->toY = 100;
    own->infoReady = true;
    GameScreen::player = own;
    GameScreen::vecObject.addElement(own);
    GameScreen::vecObject.addElement(std::make_shared<Other_Player>(2, 0, "", 120, 100));
    auto look = std::make_shared<CatalogyMonster>();
    look->type = 3;
    look->loaded = true;
    auto human = std::make_shared<CatalogyMonster>(*look);
    human->kind = MainMonster::kHumanKind;
    GameScreen::vecObject.addElement(std::make_shared<MonsterWalk>(1, 140, 100, look));
    GameScreen::vecObject.addElement(std::make_shared<MonsterHuman>(2, 160, 100, human));
    GameScreen::vecObject.addElement(std::make_shared<MainMonster>(3, 180, 100));
    auto pet = std::make_shared<Pet>();
    pet->ownerId = 2;
    pet->setDataPet(4, 1, 0);
    GameScreen::vecObject.addElement(pet);
}
}  // namespace

// Input: records of one control byte (bit 0: old combat layout, bit 1: a
// move instead, bit 2: low-effect mode), one length byte and that many
// payload bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameScreen screen;
    resetWorld();
    size_t offset = 0;
    while (offset + 2 <= size) {
        const uint8_t control = data[offset];
        const size_t length = data[offset + 1];
        offset += 2;
        const size_t take = std::min(length, size - offset);
        std::vector<int8_t> payload(data + offset, data + offset + take);
        offset += take;
        GameCanvas::lowEffect = (control & 4) != 0;
        if (control & 2) {
            if (payload.size() < 7) continue;
            auto word = [&](size_t i) {
                return static_cast<int16_t>((uint8_t(payload[i]) << 8) | uint8_t(payload[i + 1]));
            };
            GameScreen::addMove({word(0), word(2), word(4), payload[6], false});
            continue;
        }
        auto message = std::make_shared<Message>(static_cast<int8_t>((control & 1) ? 2 : 100), std::move(payload));
        message->oldFireLayout = (control & 1) != 0;
        GameScreen::addFire(std::move(message));
    }
    // Long enough for queued attacks to time out and a death flight to end.
    for (int frame = 0; frame < 12; ++frame) {
        GameCanvas::canvasFrameCounter += 1;
        GameCanvas::clockMs += 250;
        screen.update();
    }
    return 0;
}
