// The chat entry panel through the canvas: a typed line goes out as the chat
// request once, an empty line sends nothing, and the panel's place and
// length limit.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "ListsSupport.h"
#include "UiFakes.h"
#include "platform/T.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

using namespace liststest;
using namespace uitest;

namespace {
constexpr int kEnter = -5;

class ChatPanel : public GameTest {
protected:
    FakeScreen screen{"screen"};
    ChatTextField* chat = nullptr;

    void SetUp() override {
        layOutCanvas();
        T::loadByWorld(0);
        GameCanvas::currentScreen = &screen;
        GameScreen::player = std::make_shared<Player>();
        GameScreen::player->name = "Me";
        chat = &ChatTextField::gI();
        // The panel is made once per process: each case starts from an
        // empty line, the field laid out for this canvas.
        chat->field->setText("");
        chat->init();
        chat->setChat();
        ASSERT_TRUE(ChatTextField::showing);
    }

    void enter() {
        GameCanvas::keyPressed(kEnter);
        frames(2);
        GameCanvas::mapKeyRelease(kEnter);
        frames(1);
    }
};

TEST_F(ChatPanel, EnterSendsTheTypedLineOnceAndHides) {
    GameCanvas::textTyped("xin chào");
    frames(1);
    enter();
    // Request 17: the text with its 16-bit byte count.
    EXPECT_EQ(requests(), std::vector<std::string>{"17:000978696e206368c3a06f"});
    EXPECT_EQ(chat->field->text, "");
    EXPECT_FALSE(ChatTextField::showing);
    EXPECT_EQ(GameScreen::player->pendingChat, "xin chào");
    EXPECT_TRUE(screen.got.rawKeys.empty());
}

TEST_F(ChatPanel, EnterOnAnEmptyLineOnlyHides) {
    enter();
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(ChatTextField::showing);
}

TEST_F(ChatPanel, TheSendCommandSendsAndTheCloseCommandDiscards) {
    chat->field->setText("hi");
    chat->commandTab(ChatTextField::kSend, -1);
    chat->setChat();
    chat->commandTab(ChatTextField::kSend, -1);
    chat->setChat();
    chat->field->setText("gone");
    chat->commandTab(ChatTextField::kClose, -1);
    EXPECT_EQ(requests(), std::vector<std::string>{"17:00026869"});
    EXPECT_EQ(chat->field->text, "");
    EXPECT_FALSE(ChatTextField::showing);
}

TEST_F(ChatPanel, AtMostSeventyCharactersAreTyped) {
    GameCanvas::textTyped(std::string(80, 'a'));
    EXPECT_EQ(chat->field->length(), 70);
    enter();
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].substr(0, 7), "17:0046");
}

TEST_F(ChatPanel, TheFieldCoversTheLeftHalfOfTheBottomEdge) {
    EXPECT_EQ(chat->field->x, 10);
    EXPECT_EQ(chat->field->width, 300 / 2 - 10);
    EXPECT_EQ(chat->field->y, 250 - chat->field->height - 10);
    EXPECT_EQ(chat->field->hint, "Chat");
    EXPECT_TRUE(chat->field->focused);
    chat->setChat();
    EXPECT_FALSE(ChatTextField::showing);
}
}  // namespace
