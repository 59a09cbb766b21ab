// A quest talked through with its NPC: who says each line, the command
// under it, what the last command sends, the level message of a main quest
// the player is too young for, hints over the NPCs' heads, and the edges
// (no giver in the world, lines without a speaker, a step past the end).
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "items/MainQuest.h"
#include "messages/MessageTestSupport.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/NPC.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

namespace {

constexpr int16_t kPlayerId = 1;
constexpr int16_t kGiver = 31;
constexpr int16_t kReceiver = 32;
constexpr int16_t kQuestId = 0x0203;

// One line as the talk box shows it.
struct Line {
    int8_t speakerType;
    int16_t speakerId;
    std::string text;
    int32_t command;
    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& l, std::ostream* os) {
    *os << "{" << int(l.speakerType) << ", " << l.speakerId << ", \"" << l.text << "\", " << l.command << "}";
}

class QuestTalk : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        mFont::loadmFont();
        worldtest::resetWorld();
        GameCanvas::menu = std::make_unique<Menu>();
        GameCanvas::activeMenu = nullptr;
        GameCanvas::end_Dialog();
        Player::vecQuest.removeAllElements();
        Player::questInTalk.reset();
        Player::lastHandInNpcId = -1;
        player = worldtest::ownPlayerAt(kPlayerId);
        player->level = 10;
        GameScreen::player = player;
        GameScreen::addObject(player);
        giver = std::make_shared<NPC>("Vimsy", "", kGiver, 300, 200, 0, 0, 0);
        GameScreen::addObject(giver);
        receiver = std::make_shared<NPC>("Corvash", "", kReceiver, 400, 200, 0, 0, 0);
        GameScreen::addObject(receiver);
        sentBefore = msgtest::sent().size();
    }

    std::shared_ptr<MainQuest> quest(int8_t state, int8_t kind, const std::string& talk) {
        auto q = std::make_shared<MainQuest>(kQuestId);
        q->questState = state;
        q->questKind = kind;
        q->giverId = kGiver;
        q->talkText = talk;
        q->hintText = "Đi đi";
        Player::vecQuest.addElement(q);
        return q;
    }

    static Menu& menu() { return *GameCanvas::menu; }
    static bool talkShows() { return GameCanvas::activeMenu == GameCanvas::menu.get() && menu().showing; }

    static Line shown() {
        const auto row = menu().rowAt(0);
        std::string text;
        for (const std::string& part : menu().talkText ? menu().talkText->lines : std::vector<std::string>{})
            text += (text.empty() ? "" : " ") + part;
        return {menu().speakerType, menu().ownerId, text, row ? row->id : -99};
    }

    // A person taps the box: the first tap finishes the typing, the next
    // performs the command.
    static void tapThrough() {
        auto row = menu().rowAt(0);
        ASSERT_TRUE(row);
        row->perform();
        if (talkShows() && menu().rowAt(0) == row) row->perform();
    }

    // The talk from its start to its last line.
    std::vector<Line> wholeTalk(const std::shared_ptr<MainQuest>& q) {
        std::vector<Line> lines;
        MainQuest::beginQuest(q, kGiver);
        while (talkShows() && lines.size() < 10) {
            lines.push_back(shown());
            if (lines.back().command != MainQuest::kNextLine) break;
            tapThrough();
        }
        return lines;
    }

    std::vector<msgtest::Sent> requests() const {
        const auto all = msgtest::sent();
        return {all.begin() + long(sentBefore), all.end()};
    }

    std::shared_ptr<Player> player;
    std::shared_ptr<NPC> giver;
    std::shared_ptr<NPC> receiver;
    size_t sentBefore = 0;
};

TEST_F(QuestTalk, EachLineShowsAtItsSpeakerWithTheCommandThatGoesOn) {
    const struct {
        const char* what;
        int8_t state;
        int8_t kind;
        int16_t levelNeed;
        std::string talk;
        std::vector<Line> lines;
    } cases[] = {
        {"an available quest",
         MainQuest::kAvailable,
         MainQuest::kSide,
         0,
         "0Chào ông>1Chào cậu> 0Vâng ",
         {{0, kPlayerId, "Chào ông", 0}, {2, kGiver, "Chào cậu", 0}, {0, kPlayerId, "Vâng", 2}}},
        {"a finished quest",
         MainQuest::kFinished,
         MainQuest::kMain,
         99,
         "0Xong>1Tốt",
         {{0, kPlayerId, "Xong", 0}, {2, kGiver, "Tốt", 4}}},
        {"a main quest too high for the player",
         MainQuest::kAvailable,
         MainQuest::kMain,
         20,
         "0Chào>1Đi",
         {{2, kGiver, " Cấp độ của cậu hiện tại không đủ. Hãy quay lại đây khi đạt cấp độ 20.", 2}}},
        {"a main quest at the player's level",
         MainQuest::kAvailable,
         MainQuest::kMain,
         10,
         "0Chào>1Đi",
         {{0, kPlayerId, "Chào", 0}, {2, kGiver, "Đi", 2}}},
        {"lines too short for a speaker are empty", MainQuest::kAvailable, MainQuest::kSide, 0, "0>>1A",
         {{0, kPlayerId, "", 0}, {2, kGiver, "", 0}, {2, kGiver, "A", 2}}},
    };
    for (const auto& c : cases) {
        Player::vecQuest.removeAllElements();
        menu().showing = false;
        auto q = quest(c.state, c.kind, c.talk);
        q->levelNeed = c.levelNeed;
        EXPECT_EQ(wholeTalk(q), c.lines) << c.what;
    }
}

TEST_F(QuestTalk, TheLastLineAcceptsOrHandsInAndWaits) {
    const struct {
        const char* what;
        int8_t state;
        int16_t levelNeed;
        std::vector<msgtest::Sent> sent;
        int32_t handedInAt;
    } cases[] = {
        {"accepting", MainQuest::kAvailable, 10, {{-23, "010203"}}, -1},
        {"a main quest too high only closes", MainQuest::kAvailable, 11, {}, -1},
        {"handing in", MainQuest::kFinished, 11, {{-23, "040203"}}, kGiver},
    };
    for (const auto& c : cases) {
        SetUp();
        auto q = quest(c.state, MainQuest::kMain, "1Chào");
        q->levelNeed = c.levelNeed;
        MainQuest::beginQuest(q, kGiver);
        ASSERT_TRUE(talkShows()) << c.what;
        tapThrough();
        EXPECT_FALSE(menu().showing) << c.what;
        EXPECT_EQ(requests(), c.sent) << c.what;
        const bool waiting = GameCanvas::currentDialog && GameCanvas::currentDialog->dialogKind == MsgDialog::kWaiting;
        EXPECT_EQ(waiting, !c.sent.empty()) << c.what;
        EXPECT_EQ(Player::lastHandInNpcId, c.handedInAt) << c.what;
    }
}

TEST_F(QuestTalk, ARunningQuestShowsItsHintOverTheGiverAndAFinishedOneOverItsReceiver) {
    const struct {
        const char* what;
        int8_t state;
        int16_t npc;
        const char* giverSays;
        const char* receiverSays;
    } cases[] = {
        {"running, at the giver", MainQuest::kRunning, kGiver, "Đi đi", ""},
        {"running, elsewhere", MainQuest::kRunning, kReceiver, "", ""},
        {"finished, at its receiver", MainQuest::kFinished, kReceiver, "", "Đi đi"},
        {"available, elsewhere", MainQuest::kAvailable, kReceiver, "", ""},
    };
    for (const auto& c : cases) {
        giver->pendingChat.clear();
        receiver->pendingChat.clear();
        Player::vecQuest.removeAllElements();
        auto q = quest(c.state, MainQuest::kSide, "1Chào");
        q->receiverId = kReceiver;
        MainQuest::beginQuest(q, c.npc);
        EXPECT_EQ(giver->pendingChat, c.giverSays) << c.what;
        EXPECT_EQ(receiver->pendingChat, c.receiverSays) << c.what;
        EXPECT_FALSE(talkShows()) << c.what;
    }
}

TEST_F(QuestTalk, WithoutItsGiverInTheWorldTheTalkEnds) {
    auto q = quest(MainQuest::kAvailable, MainQuest::kSide, "1Chào");
    q->giverId = 77;
    Player::questInTalk = q;
    q->nextStep();
    EXPECT_FALSE(talkShows());
    EXPECT_EQ(Player::questInTalk, nullptr);
}

TEST_F(QuestTalk, AStepPastTheLastLineShowsNothing) {
    auto q = quest(MainQuest::kAvailable, MainQuest::kSide, "1Chào");
    MainQuest::beginQuest(q, kGiver);
    menu().showing = false;
    q->nextStep();
    EXPECT_FALSE(menu().showing);
    EXPECT_EQ(q->dialogueStep, 1);
}

TEST_F(QuestTalk, AMessageBoxStartsTheTalkOfAListedQuestAndLeavingOffersItAgain) {
    auto q = quest(MainQuest::kAvailable, MainQuest::kSide, "1Một>0Hai");
    MainQuest::beginQuest(int16_t(0x0999));
    EXPECT_FALSE(talkShows());
    MainQuest::beginQuest(kQuestId);
    ASSERT_TRUE(talkShows());
    EXPECT_EQ(Player::questInTalk, q);
    tapThrough();
    EXPECT_EQ(shown(), (Line{0, kPlayerId, "Hai", MainQuest::kAccept}));

    // Leaving the talk clears both speakers' boxes and starts it again
    // through the quest's own dialog command.
    giver->pendingChat = "x";
    player->pendingChat = "y";
    menu().talkText->nextDlgStep();
    q->commandPointer(MainQuest::kLeaveTalk, -1);
    EXPECT_EQ(giver->pendingChat, "");
    EXPECT_EQ(player->pendingChat, "");
    EXPECT_EQ(shown(), (Line{2, kGiver, "Một", MainQuest::kNextLine}));
    EXPECT_EQ(q->setCmdDialog()->caption, "Nhận");

    q->questState = MainQuest::kRunning;
    EXPECT_EQ(q->setCmdDialog(), nullptr);
    menu().talkText->nextDlgStep();
    q->commandPointer(MainQuest::kLeaveTalk, -1);
    EXPECT_FALSE(menu().showing);
    EXPECT_EQ(Player::questInTalk, nullptr);
}

TEST_F(QuestTalk, AFinishedQuestFromTheNpcsQuestListOpensItsHandInTalk) {
    quest(MainQuest::kFinished, MainQuest::kSide, "1Cảm ơn");
    giver->GiaotiepNPC();
    ASSERT_TRUE(talkShows());
    // The quest list row of the NPC's talk menu, tapped while its text types.
    giver->commandPointer(0, -1);
    ASSERT_TRUE(talkShows());
    EXPECT_EQ(shown(), (Line{2, kGiver, "Cảm ơn", MainQuest::kHandIn}));
}

TEST_F(QuestTalk, AFirstTapFinishesTheTypingOnly) {
    auto q = quest(MainQuest::kAvailable, MainQuest::kSide, "1Một dòng dài>0Hai");
    MainQuest::beginQuest(q, kGiver);
    menu().talkText->updateDlg();
    ASSERT_FALSE(menu().talkText->allShown());
    menu().rowAt(0)->perform();
    EXPECT_TRUE(menu().talkText->allShown());
    EXPECT_EQ(q->dialogueStep, 1);
    menu().rowAt(0)->perform();
    EXPECT_EQ(q->dialogueStep, 2);
}

}  // namespace
