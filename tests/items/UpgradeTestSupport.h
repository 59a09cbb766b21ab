#pragma once
// Shared fixture of the upgrade screen tests: a 240 x 220 touch canvas, the
// texts, the sine tables, a bag of a given capacity, and helpers that put
// items into the bag and the slots and read the screens' end effects.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../messages/MessageTestSupport.h"
#include "effects/Effect_End.h"
#include "items/Item.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/ScreenUpgrade.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"

namespace upgradetest {

inline void canvas() {
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHeight = 220;
    GameCanvas::canvasHalfWidth = 120;
    GameCanvas::canvasHalfHeight = 110;
    GameCanvas::touchMode = true;
    T::loadT();
    CRes::loadSinCos();
    Player::bagCapacity = 20;
}

// The same on a 320 x 240 canvas, whose panel is the full 290 x 185 with a
// bag grid 140 wide.
inline void wideCanvas() {
    canvas();
    GameCanvas::canvasWidth = 320;
    GameCanvas::canvasHeight = 240;
    GameCanvas::canvasHalfWidth = 160;
    GameCanvas::canvasHalfHeight = 120;
}

inline std::shared_ptr<Item> equipment(int16_t id, int8_t level = 0, int8_t colour = 0) {
    auto item = std::make_shared<Item>();
    item->itemId = id;
    item->upgradeLevel = level;
    item->color = colour;
    return item;
}

inline std::shared_ptr<MainMaterial> material(int16_t id, int8_t materialKind, int16_t quantity = 5) {
    return std::make_shared<MainMaterial>(MainItem::kMaterialKind, id, "Đá", materialKind, 1, quantity, 0, 0, 0);
}

inline std::shared_ptr<Potion> potion(int16_t id) { return std::make_shared<Potion>(Potion::kPotion, id, 1, false); }

template <class... Items>
void fillBag(Items... items) {
    Player::vecInventory.removeAllElements();
    (Player::vecInventory.addElement(items), ...);
}

// "type:sub-type" of every effect the screen holds, in order.
inline std::vector<std::string> effects(const ScreenUpgrade& screen) {
    std::vector<std::string> out;
    for (const auto& e : screen.effectList.list)
        out.push_back(std::to_string(e->typeEffect) + ":" + std::to_string(e->subType));
    return out;
}

// The effects of one type: from and to points.
struct Flight {
    int32_t x, y, toX, toY;
    bool operator==(const Flight&) const = default;
};

inline std::vector<Flight> flights(const ScreenUpgrade& screen, int32_t type) {
    std::vector<Flight> out;
    for (const auto& e : screen.effectList.list)
        if (e->typeEffect == type) out.push_back({e->x, e->y, e->toX, e->toY});
    return out;
}

// An end effect of a given layer that only notes its paints, and runs
// `onPaint` at each (to look at the picture as it stands then).
struct NotedEffect : Effect_End {
    explicit NotedEffect(int32_t layerValue, std::function<void()> then = {})
        : Effect_End(53, 0, 0, 0, 0, 0, 0, nullptr), onPaint(std::move(then)) {
        layer = layerValue;
    }
    void update() override {}
    void paint(mGraphics& /*g*/) override {
        ++paints;
        if (onPaint) onPaint();
    }
    int paints = 0;
    std::function<void()> onPaint;
};

// The text of the message box being shown; empty without one.
inline std::string boxText() {
    return GameCanvas::currentDialog.get() ? GameCanvas::currentDialog->text : std::string();
}

}  // namespace upgradetest
