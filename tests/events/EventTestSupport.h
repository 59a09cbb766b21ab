#pragma once
// What the event dialog tests share: a touch canvas of a chosen size with
// the texts and fonts loaded, an empty world and both dialog slots free,
// the requests a test leaves, and a check of the font a text is drawn in.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/LuckyScreen.h"
#include "messages/MessageTestSupport.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "ui/GameCanvas.h"
#include "ui/UiFakes.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"

namespace eventtest {

inline void screenOf(int w, int h) {
    uitest::layOutCanvas();
    GameCanvas::canvasWidth = w;
    GameCanvas::canvasHeight = h;
    GameCanvas::canvasHalfWidth = w / 2;
    GameCanvas::canvasHalfHeight = h / 2;
}

// A reward entry: category, name, template id, amount.
inline std::shared_ptr<Item_Drop> gift(int8_t category, const std::string& name, int16_t templateId,
                                       int32_t amount = 1) {
    auto entry = std::make_shared<Item_Drop>(int16_t(0), category, name, 0, 0, templateId, int8_t(0));
    entry->amount = amount;
    return entry;
}

inline std::shared_ptr<mVector<std::shared_ptr<Item_Drop>>> gifts(int count, int8_t category = Item_Drop::kPotion) {
    auto list = std::make_shared<mVector<std::shared_ptr<Item_Drop>>>();
    for (int i = 0; i < count; ++i) list->addElement(gift(category, "G" + std::to_string(i), int16_t(i)));
    return list;
}

class EventDialogTest : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        mFont::loadmFont();
        screenOf(320, 240);
        GameCanvas::currentDialog.reset();
        GameCanvas::overlayDialog.reset();
        GameCanvas::clearAll();
        sentBefore = msgtest::sentExceptPictures().size();
    }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        GameCanvas::overlayDialog.reset();
    }
    std::vector<msgtest::Sent> requests() const {
        const auto all = msgtest::sentExceptPictures();
        return std::vector<msgtest::Sent>(all.begin() + std::min(sentBefore, all.size()), all.end());
    }
    static void press(int key) { GameCanvas::setKey(key); }
    static constexpr int kLeft = 4, kUp = 2, kRight = 6, kDown = 8, kFire = 5;

    size_t sentBefore = 0;
};

// The wheel tests: sines loaded and the shared prize list empty before
// and after each test.
class WheelTest : public EventDialogTest {
protected:
    void SetUp() override {
        EventDialogTest::SetUp();
        CRes::loadSinCos();
        LuckyScreen::prizeList = {};
    }
    void TearDown() override {
        LuckyScreen::prizeList = {};
        EventDialogTest::TearDown();
    }
    // A prize's place as an offset from the wheel's centre.
    struct Offset {
        int prize, dx, dy;
    };
    static void expectOffsets(const LuckyScreen& wheel, const std::vector<Offset>& cases) {
        for (const auto& c : cases) {
            ASSERT_LT(size_t(c.prize), wheel.prizePlaces.size()) << "prize " << c.prize;
            const auto& place = wheel.prizePlaces[size_t(c.prize)];
            EXPECT_EQ(place[0] - wheel.wheelX, c.dx) << "prize " << c.prize;
            EXPECT_EQ(place[1] - wheel.wheelY, c.dy) << "prize " << c.prize;
        }
    }
};

// How many pixels around `text` differ between what `paint` draws and the
// text drawn alone by `font` at (x, y) with `align` on the colour the
// screen shows just outside the text; -1 when the font draws nothing
// there. 0 means the screen draws that text in that font at that place.
inline int textMismatch(const std::function<void(mGraphics&)>& paint, const mFont& font, const std::string& text,
                        int x, int y, int align) {
    const int w = GameCanvas::canvasWidth, h = GameCanvas::canvasHeight;
    constexpr uint32_t kBlack = 0xFF000000u;
    mGraphics g;
    const auto draw = [&](gfx::Bitmap& target, uint32_t background, const std::function<void()>& what) {
        gfx::Canvas canvas(target);
        canvas.clear(background);
        UnityEngine::GUI::canvas = &canvas;
        what();
        canvas.flush();
        UnityEngine::GUI::canvas = nullptr;
    };
    mFont alone = font;
    const auto drawText = [&] { alone.setTypePaint(g, text, x, y, align, 0); };
    gfx::Bitmap screen(w, h), reference(w, h);
    draw(screen, kBlack, [&] { paint(g); });
    draw(reference, kBlack, drawText);
    int left = w, top = h, right = -1, bottom = -1;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            if (reference.pixel(px, py) == kBlack) continue;
            left = std::min(left, px), right = std::max(right, px);
            top = std::min(top, py), bottom = std::max(bottom, py);
        }
    }
    if (right < 0) return -1;
    left = std::max(0, left - 1), top = std::max(0, top - 1);
    right = std::min(w - 1, right + 1), bottom = std::min(h - 1, bottom + 1);
    draw(reference, screen.pixel(left, top), drawText);
    int differing = 0;
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) differing += screen.pixel(px, py) != reference.pixel(px, py);
    }
    return differing;
}

}  // namespace eventtest
