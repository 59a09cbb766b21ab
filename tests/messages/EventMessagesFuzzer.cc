// Feeds arbitrary event, timer and daily messages (countdowns, timers,
// giant bosses, achievements, the exchange and decoration events, trees,
// the team battle, the login gift, marks, item bubbles, the payment notice,
// the life-and-death area, the lucky, second and shell wheels, the dice
// game and the cake catch, the journey stones and board and the milestone
// reward lists) through their handlers on a ready
// map, then runs world frames, the dialogs they opened and the wheels' spin
// steps, so that counts, indexes and part rows meet every kind of damaged
// payload.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzRecords.h"
#include "ReadyWorld.h"
#include "events/LuckyScreen.h"
#include "events/MsgShowGift.h"
#include "events/QuayGoalScreen.h"
#include "events/QuayOcSenScreen.h"
#include "events/TaiXiuScreen.h"
#include "messages/ReadMessenge.h"
#include "messages/GlobalMessageHandler.h"
#include "net/Message.h"
#include "platform/T.h"

namespace {
constexpr int8_t kCommands[] = {-61, -73, -79, 37, 47, 75, 71, 51, 60, 65, 64, 99, 73, 54, 82, 77, 80, 79, -90, -96, -97};
constexpr int32_t kFrames = 3;
}  // namespace

// Input: records of one command selector byte, one length byte and that
// many payload bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReadMessenge handler;
    static bool once = false;
    if (!once) {
        once = true;
        T::loadT();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
    }
    GameCanvas::readMessenge = &handler;
    fuzzworld::readyWorld();
    GameScreen::vecBigBoss.removeAllElements();
    fuzzrecords::feed(data, size, kCommands);
    for (int32_t i = 0; i < kFrames; ++i) {
        GameCanvas::gameScreen->update();
        if (const auto dialog = GameCanvas::currentDialog.dialog()) dialog->update();
        if (const auto overlay = GameCanvas::overlayDialog) overlay->update();
        if (LuckyScreen::instance) LuckyScreen::instance->UpdateStepQuaySo();
        if (QuayGoalScreen::instance) QuayGoalScreen::instance->UpdateStepQuaySo();
        if (QuayOcSenScreen::instance) QuayOcSenScreen::instance->UpdateStepQuaySo();
        if (TaiXiuScreen::instance) TaiXiuScreen::instance->UpdateStepQuaySo();
    }
    GameCanvas::currentDialog.reset();
    GameCanvas::overlayDialog.reset();
    return 0;
}
