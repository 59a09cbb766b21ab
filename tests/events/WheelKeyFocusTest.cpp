// The keyboard focus of every screen built on the lucky wheel: up and down
// walk the focus along the screen's buttons, and only the focused button
// is drawn pressed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "events/HuyHieuClanScreen.h"
#include "events/LuckyScreen.h"
#include "events/QuayGoalScreen.h"
#include "events/QuayOcSenScreen.h"
#include "events/TaiXiuScreen.h"
#include "items/Potion.h"
#include "messages/FrameImage.h"
#include "messages/PaintedScreen.h"
#include "platform/DrawingFixture.h"
#include "platform/mGraphics.h"
#include "ui/iCommand.h"

namespace {

using Buttons = std::vector<std::shared_ptr<iCommand>>;

// A screen and its buttons in focus order.
struct Wheel {
    std::shared_ptr<LuckyScreen> screen;
    // The position in this list is the focus index the test expects: for the lucky wheel, index 0
    // is cmdTop and index 1 is cmdSpin1.
    Buttons buttons;
};

// open is a function so that each screen is built inside the running test, after the fixture's
// set-up, and not while the static table is initialised.
struct Case {
    const char* name;
    std::function<Wheel()> open;
};

const Case kScreens[] = {
    {"lucky wheel",
     [] {
         auto s = std::make_shared<LuckyScreen>();
         return Wheel{s, {s->cmdTop, s->cmdSpin1, s->cmdSpin2, s->cmdClose}};
     }},
    {"second wheel",
     [] {
         auto s = std::make_shared<QuayGoalScreen>();
         return Wheel{s, {s->cmdSpin1, s->cmdSpin2, s->cmdClose}};
     }},
    {"shell wheel",
     [] {
         auto s = std::make_shared<QuayOcSenScreen>();
         // The order differs from the other wheels: cmdSpin4 comes before cmdSpin1 in the focus.
         return Wheel{s, {s->cmdSpin4, s->cmdSpin1, s->cmdClose}};
     }},
    {"badge wheel",
     [] {
         auto s = std::make_shared<HuyHieuClanScreen>(std::make_shared<Potion>(int8_t(4), int16_t(15), int16_t(6), false));
         return Wheel{s, {s->cmdSpin1, s->cmdClose}};
     }},
    {"dice game",
     [] {
         auto s = std::make_shared<TaiXiuScreen>("Tài Xỉu", 0, 0, 0, TaiXiuScreen::kNoSide, 5);
         return Wheel{s, {s->cmdBet, s->cmdAllIn, s->cmdClose}};
     }},
};

// Works on real screens through the same key handling the game uses, and reads the result from two
// button fields, pressedLook and hoverFrame. pressed() demands both, anyLook() accepts either, so
// together they also catch a button whose look was only half set or half cleared.
class WheelKeyFocus : public eventtest::WheelTest {
protected:
    // One key press handled by the screen.
    static void key(LuckyScreen& screen, int gameKey) {
        press(gameKey);
        screen.updatekey();
        // Clears the key state, so the same press is not handled again by the next call.
        GameCanvas::clearAll();
    }
    // Which buttons show the focus: pressed look and pressed frame.
    static std::vector<bool> pressed(const Buttons& buttons) {
        std::vector<bool> shown;
        for (const auto& button : buttons) shown.push_back(button->pressedLook && button->hoverFrame == 1);
        return shown;
    }
    static std::vector<bool> anyLook(const Buttons& buttons) {
        std::vector<bool> shown;
        for (const auto& button : buttons) shown.push_back(button->pressedLook || button->hoverFrame != 0);
        return shown;
    }
};

// Focus index 2 lies past the badge wheel's two buttons: none shows it.
TEST_F(WheelKeyFocus, OnlyTheButtonAtTheFocusIsDrawnPressedAfterEveryMove) {
    // The first down lands on 0, not 1, because nothing has the focus yet. The repeated 2 and the
    // repeated 0 show that the focus stops at both ends instead of wrapping. The lucky wheel's
    // fourth button, cmdClose at index 3, is therefore not reached by these moves.
    const struct {
        int key;
        int focus;
    } moves[] = {{kDown, 0}, {kDown, 1}, {kDown, 2}, {kDown, 2}, {kUp, 1}, {kUp, 0}, {kUp, 0}};
    for (const Case& c : kScreens) {
        const Wheel wheel = c.open();
        EXPECT_EQ(anyLook(wheel.buttons), std::vector<bool>(wheel.buttons.size(), false))
            << c.name << ": no focus before a key";
        for (const auto& move : moves) {
            key(*wheel.screen, move.key);
            // The expected list is built from move.focus, so a wrong focus index has to stop the
            // test before the looks are compared.
            ASSERT_EQ(wheel.screen->focusIndex, move.focus) << c.name;
            std::vector<bool> expected(wheel.buttons.size(), false);
            // For the badge wheel at focus 2 the list has only two entries; the size check leaves
            // them all false and avoids writing past the end.
            if (size_t(move.focus) < expected.size()) expected[size_t(move.focus)] = true;
            EXPECT_EQ(pressed(wheel.buttons), expected) << c.name << " at focus " << move.focus;
            EXPECT_EQ(anyLook(wheel.buttons), expected) << c.name << ": the others lose the look";
        }
    }
}

// The wheel's buttons are pictures: frame 0 at rest, frame 1 pressed.
TEST_F(WheelKeyFocus, TheFocusedPictureButtonShowsItsPressedFrame) {
    constexpr uint32_t kRest = 0xFFFF0000u, kPressed = 0xFF00FF00u;
    msgtest::PaintedScreen painted(320, 240);
    auto wheel = std::make_shared<LuckyScreen>();
    const Buttons buttons{wheel->cmdTop, wheel->cmdSpin1, wheel->cmdSpin2};
    for (const auto& button : buttons) {
        // Each picture is 10 wide and 20 high: the first 100 pixels form a red upper half, the
        // next 100 a green lower half. Cut into frames of 10 x 10, frame 0 is red and frame 1
        // green.
        std::vector<uint32_t> pixels(size_t(10 * 10), kRest);
        pixels.insert(pixels.end(), size_t(10 * 10), kPressed);
        button->buttonImage = std::make_shared<FrameImage>(DrawingTest::picture(10, 20, pixels), 10, 10);
    }
    mGraphics g;
    const auto colours = [&] {
        // Without clearing, pixels from the previous paint could pass for a button that was not
        // drawn this time.
        painted.clear();
        wheel->paint(g);
        std::vector<uint32_t> seen;
        // One pixel per button is enough, since each frame has a single colour.
        for (const auto& button : buttons) seen.push_back(painted.at(button->x, button->y));
        return seen;
    };
    EXPECT_EQ(colours(), (std::vector<uint32_t>{kRest, kRest, kRest}));
    // Two downs are needed to reach index 1, as the first only brings the focus to index 0.
    key(*wheel, kDown);
    key(*wheel, kDown);
    EXPECT_EQ(colours(), (std::vector<uint32_t>{kRest, kPressed, kRest}));
    key(*wheel, kUp);
    EXPECT_EQ(colours(), (std::vector<uint32_t>{kPressed, kRest, kRest}));
}

}  // namespace
