#pragma once
// The fixture of the world message tests: an empty world on a ready map,
// the handler in place, and what the handlers leave behind: requests, end
// effects and rising numbers.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

namespace msgtest {

class WorldMessageTest : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        CRes::loadSinCos();
        worldtest::resetWorld();
        GameCanvas::readMessenge = &handler;
        sentBefore = sent().size();
    }
    void TearDown() override { GameCanvas::readMessenge = nullptr; }

    static void send(int8_t command, const Bytes& payload) {
        auto m = received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // The requests of this test, without the picture requests.
    std::vector<Sent> requests() const {
        std::vector<Sent> out;
        const auto all = sent();
        for (size_t i = sentBefore; i < all.size(); ++i) {
            if (all[i].command != -51) out.push_back(all[i]);
        }
        return out;
    }
    // The own player "Luffy" (id 1), 52 pixels tall, in the world.
    static std::shared_ptr<Player> ownPlayer(int x = 200, int y = 200) {
        auto p = worldtest::ownPlayerAt(1, x, y);
        p->name = "Luffy";
        p->hone = 52;
        GameScreen::player = p;
        GameScreen::addObject(p);
        return p;
    }
    static std::vector<std::shared_ptr<Effect_End>> endEffects() {
        std::vector<std::shared_ptr<Effect_End>> out;
        for (const auto& e : GameScreen::vecEffect.list) {
            if (auto end = std::dynamic_pointer_cast<Effect_End>(e)) out.push_back(end);
        }
        return out;
    }
    static std::vector<int> endEffectTypes() {
        std::vector<int> types;
        for (const auto& e : endEffects()) types.push_back(e->typeEffect);
        return types;
    }
    static std::vector<std::shared_ptr<EffectNum>> numbers() {
        std::vector<std::shared_ptr<EffectNum>> out;
        for (const auto& e : GameScreen::vecEffectNum.list) out.push_back(std::dynamic_pointer_cast<EffectNum>(e));
        return out;
    }

    ReadMessenge handler;
    size_t sentBefore = 0;
};

}  // namespace msgtest
