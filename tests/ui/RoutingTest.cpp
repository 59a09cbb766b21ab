// Which layer gets the frame's input: exactly one of message box, showing
// menu, overlay dialog, chat entry panel and current screen, the first that
// is open; the current screen's update runs in every case.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/mGraphics.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "UiFakes.h"

using namespace uitest;

namespace {
// The four flags are independent. The screen has no flag because it is there in every case.
struct Open {
    bool dialog;
    bool menu;
    bool overlay;
    bool chat;
};

void PrintTo(const Open& open, std::ostream* os) {
    *os << (open.dialog ? "dialog " : "") << (open.menu ? "menu " : "") << (open.overlay ? "overlay " : "")
        << (open.chat ? "chat " : "") << "screen";
}

std::vector<Open> everyCombination() {
    std::vector<Open> rows;
    // Each bit stands for one flag, so the parameter's index tells what is open: 6 is binary 0110,
    // the menu and the overlay.
    for (int bits = 0; bits < 16; ++bits) rows.push_back({bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8)});
    return rows;
}

// Gives each layer a left command that records who performed it. A test sends one input and then
// asks which recorders were reached.
class Routing : public GameTestWithParam<Open> {
protected:
    FakeScreen screen{"screen"};
    std::shared_ptr<FakeMessageBox> box = std::make_shared<FakeMessageBox>("box");
    std::shared_ptr<FakeOverlay> overlay = std::make_shared<FakeOverlay>("overlay");
    FakeMenu menu{"menu"};
    std::shared_ptr<FakeField> field = std::make_shared<FakeField>();
    // Receives the chat panel's soft-key command.
    Recording<AvMain> chat{"chat"};

    void SetUp() override {
        // The paint order is shared between tests, so names left by an earlier one would show up
        // in this one.
        paintOrder().clear();
        layOutCanvas();
        const Open& open = GetParam();
        for (AvMain* layer : std::initializer_list<AvMain*>{&screen, box.get(), overlay.get(), &menu}) {
            layer->leftCommand = commandFor(*layer);
        }
        // Has to run before the panel's command and field are replaced on the next two lines.
        chatPanel.keep();
        ChatTextField::gI().leftCommand = commandFor(chat);
        ChatTextField::gI().field = field;
        GameCanvas::currentScreen = &screen;
        if (open.dialog) GameCanvas::currentDialog = box;
        if (open.overlay) GameCanvas::overlayDialog = overlay;
        // The menu is the active one in every case and only its showing flag differs. The cases
        // without a menu thus also check that an active but hidden menu takes no input.
        GameCanvas::activeMenu = &menu;
        menu.showing = open.menu;
        ChatTextField::showing = open.chat;
    }
    // Declared after the field and the chat recorder, so it is destroyed before them.
    ChatPanelKept chatPanel;

    // The layer that takes keys and taps this frame.
    std::string inputLayer() const {
        // The order of the tests is the priority. With the overlay and chat both open the answer
        // is "overlay".
        const Open& open = GetParam();
        if (open.dialog) return "box";
        if (open.menu) return "menu";
        if (open.overlay) return "overlay";
        if (open.chat) return "chat";
        return "screen";
    }

    // A showing menu takes no raw key codes.
    std::string textLayer() const {
        // With only the menu and chat open, a soft key goes to the menu while a raw key code goes
        // to the chat.
        const Open& open = GetParam();
        if (open.dialog) return "box";
        if (open.overlay) return "overlay";
        if (open.chat) return "chat";
        return "screen";
    }

    // Returns a list and not a single name, so that no performer or a second one fails the
    // comparison as well.
    std::vector<std::string> performers() const {
        std::vector<std::string> names;
        for (const auto* layer : std::initializer_list<const Received*>{&screen.got, &box->got, &overlay->got,
                                                                         &menu.got, &chat.got}) {
            if (!layer->pointers.empty()) names.push_back(nameOf(layer));
        }
        return names;
    }

    std::vector<std::string> rawKeyTakers() const {
        std::vector<std::string> names;
        if (!screen.got.rawKeys.empty()) names.push_back("screen");
        if (!box->got.rawKeys.empty()) names.push_back("box");
        if (!overlay->got.rawKeys.empty()) names.push_back("overlay");
        // The chat panel hands raw keys to its text field, so they are looked up there and not in
        // the chat recorder.
        if (!field->rawKeys.empty()) names.push_back("chat");
        return names;
    }

private:
    // Layers are told apart by the address of their record. Anything unmatched is called "chat",
    // so a new layer needs its own branch here.
    std::string nameOf(const Received* got) const {
        if (got == &screen.got) return "screen";
        if (got == &box->got) return "box";
        if (got == &overlay->got) return "overlay";
        if (got == &menu.got) return "menu";
        return "chat";
    }
};

TEST_P(Routing, ASoftKeyReachesOnlyTheTopLayer) {
    GameCanvas::keyPressed(-6);  // left soft key
    GameCanvas::update();
    EXPECT_EQ(performers(), std::vector<std::string>{inputLayer()});
    // One update whether the screen is on top or covered: a layer above does not stop it, and
    // being the input layer does not run it twice.
    EXPECT_EQ(screen.got.updates, 1);
}

TEST_P(Routing, ATapReachesOnlyTheTopLayer) {
    tapAt(10, 240);  // inside the bottom-left strip
    GameCanvas::update();
    EXPECT_EQ(performers(), std::vector<std::string>{inputLayer()});
    EXPECT_EQ(screen.got.updates, 1);
}

TEST_P(Routing, ARawKeyCodeReachesOnlyTheTopTextLayer) {
    // Raw codes are passed on inside keyPressed itself, so no update() is needed before looking at
    // the takers.
    GameCanvas::keyPressed('x');
    EXPECT_EQ(rawKeyTakers(), std::vector<std::string>{textLayer()});
}

TEST_P(Routing, OnlyTheInputLayerIsUpdatedBesidesTheScreen) {
    GameCanvas::update();
    const std::string top = inputLayer();
    EXPECT_EQ(box->got.updates, top == "box" ? 1 : 0);
    EXPECT_EQ(menu.got.updates, top == "menu" ? 1 : 0);
    EXPECT_EQ(overlay->got.updates, top == "overlay" ? 1 : 0);
    // The panel is the real singleton, so the fake field's count stands for it.
    EXPECT_EQ(field->updates, top == "chat" ? 1 : 0);
    EXPECT_EQ(screen.got.updates, 1);
}

TEST_P(Routing, PaintDrawsTheLayersBottomToTop) {
    mGraphics g;
    GameCanvas::paint(g);
    const Open& open = GetParam();
    std::vector<std::string> expected{"screen"};
    // The overlay is painted whatever lies above it, while box, menu and chat field exclude one
    // another. With all four open the order is screen, overlay, box. With overlay and chat the
    // field is painted on top, although the overlay takes the input.
    if (open.overlay) expected.push_back("overlay");
    if (open.dialog) {
        expected.push_back("box");
    } else if (open.menu) {
        expected.push_back("menu");
    } else if (open.chat) {
        expected.push_back("chat field");
    }
    EXPECT_EQ(paintOrder(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryOpenLayer, Routing, ::testing::ValuesIn(everyCombination()));

class FrameRouting : public GameTest {};

TEST_F(FrameRouting, AScreenThatIsNoLongerCurrentKeepsItsPointerTurn) {
    // The soft key shows another screen; the first screen still finishes
    // its frame's pointer handling, and the new one waits for the next frame.
    layOutCanvas();
    FakeScreen first{"first"};
    FakeScreen second{"second"};
    GameCanvas::currentScreen = &first;
    // Changes the current screen from inside the frame, while the first screen's soft key is being
    // handled.
    struct Switch : AvMain {
        MainScreen* to = nullptr;
        void commandPointer(int32_t, int32_t) override { to->Show(); }
    } switcher;
    switcher.to = &second;
    first.leftCommand = std::make_shared<iCommand>("go", 1, 0, &switcher);
    second.leftCommand = commandFor(second);
    GameCanvas::keyPressed(-6);
    GameCanvas::update();
    EXPECT_EQ(GameCanvas::currentScreen, &second);
    EXPECT_TRUE(second.got.pointers.empty());
    // The update goes to the screen that is current after the input was handled, so the second
    // screen gets it and the first does not. The key itself is used up by the first screen's
    // command.
    EXPECT_EQ(second.got.updates, 1);
    EXPECT_EQ(first.got.updates, 0);
}
}  // namespace
