// Server notices (-31) reach the HUD's queue with their font and display
// time; a burst keeps only the newest ordinary notices.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>

#include "MessageTestSupport.h"
#include "hud/Interface_Game.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"

using msgtest::Payload;
using msgtest::received;

namespace {
using I = Interface_Game;

// Feeds hand-built -31 payloads through the global dispatcher into a real ReadMessenge and checks
// what lands in the static notice queue of Interface_Game. The queue outlives a test, so SetUp
// empties it; the handler is a fixture member, so TearDown detaches it before it goes.
class ServerNotice : public GameTest {
protected:
    void SetUp() override {
        mFont::loadmFont();
        GameCanvas::readMessenge = &handler;
        I::notices.clear();
    }
    void TearDown() override { GameCanvas::readMessenge = nullptr; }
    // The payload order is type byte, text, colour byte and a two-byte time; the time is signed,
    // as -1 is sent below.
    static void notice(int type, const std::string& text, int colour, int time) {
        auto m = received(-31, Payload().b(type).utf(text).b(colour).s(time));
        GlobalMessageHandler::gI().onMessage(m);
    }
    ReadMessenge handler;
};

TEST_F(ServerNotice, FontByTypeAndTheServersTime) {
    notice(0, "nhỏ", 6, 40);
    notice(1, "tên", 5, 0);
    notice(5, "sự kiện", 3, -1);
    const auto& queue = I::notices.queue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0]->text, "nhỏ");
    EXPECT_EQ(queue[0]->font, AvMain::setTextColor(6));
    EXPECT_EQ(queue[0]->serverTime, 40);
    EXPECT_EQ(queue[1]->font, AvMain::setTextColorName(5));
    EXPECT_EQ(queue[2]->font, I::secondNoticeFont());
    EXPECT_EQ(queue[2]->type, 5);
}

TEST_F(ServerNotice, UrgentGoesFirstAndABurstKeepsTwenty) {
    notice(1, "first", 0, 0);
    notice(2, "urgent", 0, 0);
    // 42 notices go in and 20 stay: the urgent one plus bursts 21 to 39, which are 19. The
    // ordinary "first" is dropped with the older bursts.
    for (int i = 0; i < 40; ++i) notice(1, "burst " + std::to_string(i), 0, 0);
    const auto& queue = I::notices.queue();
    ASSERT_EQ(queue.size(), 20u);
    EXPECT_EQ(queue.front()->text, "urgent");
    EXPECT_EQ(queue[1]->text, "burst 21");
    EXPECT_EQ(queue.back()->text, "burst 39");
}

TEST_F(ServerNotice, ACutMessageQueuesNothing) {
    // One byte stands where the two-byte time belongs.
    auto m = received(-31, Payload().b(1).utf("không có thời gian").b(0));
    GlobalMessageHandler::gI().onMessage(m);
    EXPECT_TRUE(I::notices.queue().empty());
}
}  // namespace
