#pragma once
// An offline map of a given type with the own player on it, stepped frame
// by frame as the in-game screen does, and the -72 reports it sends.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "maps/LoadMap.h"
#include "maps/MapOff_Vormask.h"
#include "maps/OfflinePrompt.h"
#include "messages/MessageTestSupport.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "platform/mImage.h"
#include "support/BotSupport.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace offlinetest {

constexpr int kScreenW = 240;
constexpr int kScreenH = 220;

// The offline reports (-72) sent so far, as hex "action value".
inline std::vector<std::string> reports() {
    std::vector<std::string> out;
    for (const auto& s : msgtest::sent()) {
        if (s.command == -72) out.push_back(s.payload);
    }
    return out;
}

inline void holdDirection(int direction) {
    // The first game key of each direction: left 4, up 2, right 6, down 8.
    static constexpr int kKeys[] = {4, 2, 6, 8};
    GameCanvas::holdKeys[size_t(kKeys[direction])] = true;
}

class OfflineMapTest : public GameTest {
protected:
    void SetUp() override {
        quietBot();
        CRes::loadSinCos();
        GameCanvas::canvasWidth = kScreenW;
        GameCanvas::canvasHeight = kScreenH;
        GameCanvas::lowGraphics = true;
        GameCanvas::canvasFrameCounter = 0;
        GameCanvas::clockMs = 1000000;
        GameCanvas::holdKeys = {};
        GameCanvas::loginBackground.reset();
        GameCanvas::loadMap = std::make_shared<LoadMap>();
        LoadMap::tiledMap = false;
        ReadMessenge::keyImages.reset();
        MapOff_Vormask::promptLimit = 0;
        MapOff_Vormask::promptStart = 0;
        MapOff_Vormask::timeoutWait = 0;
        Player::promptAnswered = -1;
        Player::voyageBoat.reset();
        Player::vecPartyMember.removeAllElements();
        player = std::make_shared<Player>();
        player->id = 9;
        GameScreen::player = player;
        GameScreen::vecObject.removeAllElements();
        GameScreen::vecObject.addElement(player);
    }
    void TearDown() override {
        GameScreen::vecObject.removeAllElements();
        GameScreen::player.reset();
        GameCanvas::loadMap.reset();
        LoadMap::tiledMap = true;
        LoadMap::mapType = 0;
    }
    // A prompt set of n pictures arrives with a limit in ms.
    static void openPrompts(int n, int32_t limitMs) {
        ReadMessenge::keyImages = std::vector<std::shared_ptr<mImage>>(size_t(n));
        MapOff_Vormask::promptLimit = limitMs;
        MapOff_Vormask::promptStart = GameCanvas::clockMs;
        MapOff_Vormask::timeoutWait = 0;
        Player::promptAnswered = -1;
    }
    // One world frame of the in-game screen.
    static void frame() {
        GameCanvas::canvasFrameCounter += 1;
        GameScreen::updateOfflineMap();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    std::shared_ptr<Player> player;
};

}  // namespace offlinetest
