// Feeds arbitrary server dialog, menu and notice messages through the
// dispatcher, and chooses the first entry of whatever they open.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "hud/Interface_Game.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr std::array<int8_t, 7> kCommands{-11, -20, -31, -54, -69, 40, 59};

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    T::loadT();
    static ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    GameCanvas::menu = std::make_unique<Menu>();
    GameCanvas::activeMenu = GameCanvas::menu.get();
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    auto npc = std::make_shared<MainObject>();
    npc->id = 1;
    npc->category = 2;
    GameScreen::vecObject.addElement(npc);
}

void chooseFirst() {
    if (const MsgDialog* box = GameCanvas::currentDialog.get()) {
        if (const auto command = box->commands.elementAt(0)) command->perform();
    }
    Menu& menu = *GameCanvas::menu;
    if (menu.showing) {
        if (const auto row = menu.rowAt(0)) menu.perform(row);
    }
}
}  // namespace

// Input: records of one control byte (low bits: the message kind; bit 7:
// choose the first entry afterwards), one length byte and that many payload
// bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    size_t offset = 0;
    while (offset + 2 <= size) {
        const uint8_t control = data[offset];
        const size_t length = data[offset + 1];
        offset += 2;
        const size_t take = std::min(length, size - offset);
        std::vector<int8_t> payload(data + offset, data + offset + take);
        offset += take;
        Message message(kCommands[(control & 0x7F) % kCommands.size()], std::move(payload));
        GlobalMessageHandler::gI().onMessage(message);
        if (control & 0x80) chooseFirst();
    }
    GameCanvas::currentDialog.reset();
    GameCanvas::menu->showing = false;
    Interface_Game::notices.clear();
    return 0;
}
