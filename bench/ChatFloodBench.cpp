// Cost of a flood of private chat lines: 100,000 lines (message 18) from
// 2,000 senders through the dispatcher into the chat window and the inbox,
// as a bot sees them over many hours in a busy world. Reports the time per
// line and the resident memory after the flood, with the tabs, lines and
// inbox rows that remain (all bounded).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ResidentMemory.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/MainEvent.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int kSenders = 2000;
constexpr int kLines = 100000;

void appendUtf(std::vector<int8_t>& out, const std::string& text) {
    out.push_back(int8_t(text.size() >> 8));
    out.push_back(int8_t(text.size()));
    for (char c : text) out.push_back(int8_t(c));
}

// One private line of sender i.
std::vector<int8_t> line(int sender, int index) {
    std::vector<int8_t> payload;
    appendUtf(payload, "Hải tặc " + std::to_string(sender));
    appendUtf(payload, "Ai đi săn Boss Kravel không? Tập trung ở làng lúc " + std::to_string(index % 24) + "h");
    return payload;
}

// The game as it runs in the world: the canvas, the texts and fonts, the
// chat window, the inbox and the own player.
void setUpGame() {
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHeight = 220;
    GameCanvas::canvasHalfWidth = 120;
    GameCanvas::canvasHalfHeight = 110;
    GameCanvas::touchMode = true;
    T::loadT();
    mFont::loadmFont();
    static ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    GameCanvas::menu = std::make_unique<Menu>();
    GameCanvas::activeMenu = GameCanvas::menu.get();
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    GameCanvas::currentScreen = GameCanvas::gameScreen.get();
    auto me = std::make_shared<Player>();
    me->name = "Ta";
    GameScreen::player = me;
    GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
    GameCanvas::inbox = std::make_shared<MainEvent>(MainEvent::kListType);
}
}  // namespace

static void BM_ChatFlood(benchmark::State& state) {
    setUpGame();
    std::vector<std::vector<int8_t>> payloads;
    payloads.reserve(kSenders);
    for (int i = 0; i < kSenders; ++i) payloads.push_back(line(i, i));
    int index = 0;
    for (auto _ : state) {
        Message message(18, payloads[size_t(index % kSenders)]);
        GlobalMessageHandler::gI().onMessage(message);
        index += 1;
    }
    state.SetItemsProcessed(index);
    state.counters["rss_kb"] = static_cast<double>(residentKb());
    state.counters["tabs"] = static_cast<double>(GameCanvas::chatTabScreen->vecTabChat.size());
    int longest = 0;
    for (const auto& tab : GameCanvas::chatTabScreen->vecTabChat.list) longest = std::max(longest, tab->lines.size());
    state.counters["most_lines_in_a_tab"] = static_cast<double>(longest);
    state.counters["inbox_rows"] = static_cast<double>(Player::vecEvent.size());
}
BENCHMARK(BM_ChatFlood)->Iterations(kLines)->Unit(benchmark::kMicrosecond);
