// Where iCommand::perform delivers (id, subId): the target's commandPointer,
// else commandTab of the message box, the chat entry panel, the overlay
// dialog or the current screen, the first that exists.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "UiFakes.h"

using namespace uitest;

namespace {
using Calls = std::vector<std::pair<int, int>>;

// One row of the routing table: the four flags say which receivers are in place, the last two
// fields what perform must then do. Several flags set together test the priority, a single one
// tests that receiver alone.
struct Route {
    const char* name;
    bool target;
    bool dialog;
    bool chat;
    bool overlay;
    // Who gets it: "target" (commandPointer) or the layer (commandTab).
    const char* receiver;
    // The key and tap state is consumed after the target or the box.
    bool consumesInput;
};

void PrintTo(const Route& route, std::ostream* os) { *os << route.name; }

// All four receivers are built for every row, but only the flagged ones are connected. The screen
// is always current, so it is the last resort, and a receiver left out can still be checked for
// having got nothing.
class PerformRouting : public GameTestWithParam<Route> {
protected:
    FakeScreen screen{"screen"};
    std::shared_ptr<FakeMessageBox> box = std::make_shared<FakeMessageBox>("box");
    std::shared_ptr<FakeOverlay> overlay = std::make_shared<FakeOverlay>("overlay");
    Recording<AvMain> target{"target"};

    void SetUp() override {
        const Route& route = GetParam();
        GameCanvas::currentScreen = &screen;
        if (route.dialog) GameCanvas::currentDialog = box;
        if (route.overlay) GameCanvas::overlayDialog = overlay;
        ChatTextField::showing = route.chat;
        // A key and a tap are left pending before each case, so that afterwards both being gone or
        // both still being there shows whether perform consumed the input.
        GameCanvas::setKey(5);
        GameCanvas::pointerTap = true;
    }

    std::shared_ptr<iCommand> command(int32_t id) {
        return std::make_shared<iCommand>("c", id, 3, GetParam().target ? &target : nullptr);
    }
};

TEST_P(PerformRouting, ReachesTheFirstReceiverThatExists) {
    const Route& route = GetParam();
    command(42)->perform();
    const std::string who = route.receiver;
    // The named receiver must hold exactly one call, {42, 3}, and the others none, so a double
    // delivery fails like a wrong one. In the chat rows all four lists stay empty, as the chat
    // panel has no recorder; the close test below covers it.
    auto expectedFor = [&](const char* name) { return who == name ? Calls{{42, 3}} : Calls{}; };
    EXPECT_EQ(target.got.pointers, expectedFor("target"));
    EXPECT_EQ(box->got.tabs, expectedFor("box"));
    EXPECT_EQ(overlay->got.tabs, expectedFor("overlay"));
    EXPECT_EQ(screen.got.tabs, expectedFor("screen"));
    EXPECT_EQ(GameCanvas::UseKey(5), !route.consumesInput);
    EXPECT_EQ(GameCanvas::pointerTap, !route.consumesInput);
}

// Id 0 makes the chat panel close itself. In "chatAlone" showing goes from true to false; in
// "boxBeatsChatAndOverlay" the box takes the command and showing stays true.
TEST_P(PerformRouting, ACloseWithoutTargetClosesTheChatPanelOnlyWhenItIsTheReceiver) {
    const Route& route = GetParam();
    command(0)->perform();
    EXPECT_EQ(ChatTextField::showing, route.chat && std::string(route.receiver) != "chat");
}

INSTANTIATE_TEST_SUITE_P(
    Perform, PerformRouting,
    ::testing::Values(Route{"targetBeatsEveryLayer", true, true, true, true, "target", true},
                      Route{"targetAlone", true, false, false, false, "target", true},
                      Route{"boxBeatsChatAndOverlay", false, true, true, true, "box", true},
                      Route{"boxAlone", false, true, false, false, "box", true},
                      Route{"chatBeatsOverlay", false, false, true, true, "chat", false},
                      Route{"chatAlone", false, false, true, false, "chat", false},
                      Route{"overlayBeatsScreen", false, false, false, true, "overlay", false},
                      Route{"screenLast", false, false, false, false, "screen", false}),
    [](const auto& info) { return std::string(info.param.name); });

class CommandIds : public GameTest {};

// The constructors without a sub id narrow the id to a signed byte, so 255 becomes -1 and 128
// becomes -128, and they set the sub id to -1. The one that takes a sub id keeps 255 as it is.
TEST_F(CommandIds, ByteIdsAreSignExtended) {
    Recording<AvMain> target{"target"};
    const int closeFromByte = 255;
    const int full = 255;
    const iCommand noTarget("Close", closeFromByte);
    const iCommand byteWithTarget("Close", closeFromByte, &target);
    const iCommand fullId("Row", full, 4, &target);
    EXPECT_EQ(noTarget.id, -1);
    EXPECT_EQ(byteWithTarget.id, -1);
    EXPECT_EQ(fullId.id, 255);
    EXPECT_EQ(noTarget.subId, -1);
    const int firstNegative = 128;
    const iCommand highByte("x", firstNegative);
    EXPECT_EQ(highByte.id, -128);
}

TEST_F(CommandIds, TheTargetReceivesTheSignExtendedCloseId) {
    Recording<AvMain> target{"target"};
    const int closeFromByte = 255;
    iCommand close("Close", closeFromByte, &target);
    close.perform();
    EXPECT_EQ(target.got.pointers, (std::vector<std::pair<int, int>>{{-1, -1}}));
    EXPECT_EQ(close.pressCountdown, iCommand::kPressFrames);
}

class CommandPerform : public GameTest {};

TEST_F(CommandPerform, AHandlerMayDropTheCommandItCameFrom) {
    // The box closes itself from its command; the slot held the last
    // reference to the box and so to the command.
    struct ClosingBox : FakeMessageBox {
        using FakeMessageBox::FakeMessageBox;
        void commandPointer(int32_t, int32_t) override { GameCanvas::end_Dialog(); }
    };
    auto box = std::make_shared<ClosingBox>("box");
    box->leftCommand = std::make_shared<iCommand>("Close", 2, 0, box.get());
    GameCanvas::currentDialog = box;
    // With the local reference gone, end_Dialog can free the box and its command while perform is
    // still on the stack.
    box.reset();
    FakeScreen screen{"screen"};
    GameCanvas::currentScreen = &screen;
    // The key goes through keyPressed and a frame update rather than a direct perform, so the
    // whole chain of callers has to survive the box being freed.
    GameCanvas::keyPressed(-6);
    GameCanvas::update();
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
}
// A list the server replaces while its menu shows leaves menu rows aimed at
// the old list; running one must reach neither the freed list nor a new
// object made where it stood.
TEST_F(CommandPerform, ACommandWhoseTargetIsGoneRunsNothingEvenAtTheSameAddress) {
    using Target = Recording<AvMain>;
    // Fixed storage lets the second target be built at the very address of the first, which a
    // comparison of pointers could not tell apart. Placement new also means that the destructors
    // are called by hand.
    alignas(Target) unsigned char place[sizeof(Target)];
    auto* first = new (place) Target("first");
    iCommand row("Row", 7, 1, first);
    EXPECT_TRUE(row.targetAlive());
    first->~Target();
    EXPECT_FALSE(row.targetAlive());
    auto* second = new (place) Target("second");
    EXPECT_FALSE(row.targetAlive());
    row.perform();
    Menu menu;
    menu.perform(std::make_shared<iCommand>(row));
    EXPECT_TRUE(second->got.pointers.empty());
    // Aiming the command again binds it to the live object, so the one recorded call is the one
    // made after this line.
    row.aimAt(second);
    row.perform();
    EXPECT_EQ(second->got.pointers, (Calls{{7, 1}}));
    second->~Target();
}
}  // namespace
