#pragma once
// A game ready for the social screens: a 240 x 220 canvas in touch mode,
// the Vietnamese texts and the fonts, the world screen current with the own
// player "Ta" (id 1), the chat window and the inbox made as the game makes
// them, and a clock fixed at 13:05 in UTC+7. Requests stay in the send
// queue for msgtest::sent().
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hud/Interface_Game.h"
#include "messages/MessageTestSupport.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mSystem.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/MainEvent.h"
#include "social/MainTextChat.h"
#include "social/MsgSpamSetup.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

namespace socialtest {

// 2024-01-01 06:05 UTC: 13:05 in UTC+7.
constexpr int64_t kFixedClockMs = 1704067200000LL + (6 * 60 + 5) * 60 * 1000LL;
inline int64_t fixedClock() { return kFixedClockMs; }

// A tap at (x, y): pressed and released there this frame.
inline void tap(int32_t x, int32_t y) {
    GameCanvas::pointerX = x;
    GameCanvas::pointerY = y;
    GameCanvas::pointerReleased = true;
    GameCanvas::pointerTap = true;
}

class Social : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        mFont::loadmFont();
        worldtest::resetWorld();
        mSystem::replacementClock = fixedClock;
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        GameCanvas::canvasHalfWidth = 120;
        GameCanvas::canvasHalfHeight = 110;
        GameCanvas::touchMode = true;
        GameCanvas::menu = std::make_unique<Menu>();
        GameCanvas::activeMenu = GameCanvas::menu.get();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::currentScreen = GameCanvas::gameScreen.get();
        auto me = worldtest::ownPlayerAt(1);
        me->name = "Ta";
        GameScreen::player = me;
        GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
        GameCanvas::inbox = std::make_shared<MainEvent>(MainEvent::kListType);
    }
    void TearDown() override {
        mSystem::replacementClock = nullptr;
        GameCanvas::currentDialog.reset();
        GameCanvas::overlayDialog.reset();
        GameCanvas::currentScreen = nullptr;
    }

    static ChatTabScreen& chat() { return *GameCanvas::chatTabScreen; }
    static MainEvent& inbox() { return *GameCanvas::inbox; }
    static const std::vector<std::shared_ptr<InfoMemList>>& rows() { return Player::vecEvent.list; }
    static std::shared_ptr<ChatDetail> tab(const std::string& name) { return chat().findTab(name); }
    // The lines of a tab, oldest first.
    static std::vector<std::string> linesOf(const std::string& name) {
        std::vector<std::string> out;
        if (const auto t = tab(name)) {
            for (const auto& line : t->lines.list) out.push_back(line->text);
        }
        return out;
    }
    // The lines of a tab joined by blanks: a wrapped message whole again.
    static std::string textOf(const std::string& name) {
        std::string out;
        for (const std::string& line : linesOf(name)) out += (out.empty() ? "" : " ") + line;
        return out;
    }
    static std::vector<std::string> tabNames() {
        std::vector<std::string> out;
        for (const auto& t : chat().vecTabChat.list) out.push_back(t->tabName);
        return out;
    }
    // The chat filter as the dialog leaves it after its first opening,
    // with the switches given.
    static void filter(std::array<int32_t, MsgSpamSetup::kSwitchCount> switches) {
        MsgSpamSetup::switches = switches;
    }
    static std::string boxText() { return GameCanvas::currentDialog ? GameCanvas::currentDialog->text : ""; }

    TempDir dir;
};

}  // namespace socialtest
