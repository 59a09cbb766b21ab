// The quest messages on payloads built here: the three quest records of
// the whole list (-23 mode 0), one quest put or replaced (mode 1), removed
// (mode 2) or shown (mode 5), the NPC markers and the quest tab's attention
// mark after each, broken messages that leave the list alone, and the
// progress notice of one requirement (25).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "WorldMessageTest.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "items/MainQuest.h"
#include "messages/CatalogyMonster.h"
#include "messages/ObjectData.h"
#include "platform/mFont.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/NPC.h"

using msgtest::Payload;

namespace {

constexpr int8_t kQuestList = -23;
constexpr int8_t kProgress = 25;
constexpr int kCrab = 40;

struct Requirement {
    int kind, target = 0, needed = 0, have = 0;
};

struct Available {
    int id = 1, kind = MainQuest::kSide, extra = 0;
    std::string name = "Tìm bản đồ";
    int giver = 31;
    std::string talk = "1Chào cậu>0Vâng";
    int requirementKind = 2;
    std::string goal = "Gặp Vimsy";
    std::string npc = "Vimsy";
    int level = 5;
    void put(Payload& p) const {
        p.s(id).b(kind).b(extra).utf(name).s(giver).utf(talk).b(requirementKind).utf(goal).utf(npc).s(level);
    }
};

struct Running {
    int id = 2, kind = MainQuest::kSide, extra = 1;
    std::string name = "Săn cua";
    int giver = 31;
    std::string hint = "Cua ở bờ biển";
    std::string goal = "Hạ 5 cua";
    std::vector<Requirement> needs{{1, kCrab, 5, 2}};
    std::string npc = "Tammet";
    int map = 3;
    void put(Payload& p) const {
        p.s(id).b(kind).b(extra).utf(name).s(giver).utf(hint).utf(goal).b(int(needs.size()));
        for (const Requirement& n : needs) {
            p.b(n.kind);
            if (n.kind == 1 || n.kind == 2) p.s(n.target).s(n.needed).s(n.have);
        }
        p.utf(npc).s(map);
    }
};

struct Finished {
    int id = 3, kind = MainQuest::kMain, extra = 1;
    std::string name = "Trả thư";
    int giver = 31, receiver = 32;
    std::string talk = "0Xong rồi>1Cảm ơn";
    int requirementKind = 0;
    std::string goal = "Về gặp Corvash";
    std::string npc = "Corvash";
    std::string hint = "Cậu về rồi à";
    void put(Payload& p) const {
        p.s(id).b(kind).b(extra).utf(name).s(giver).s(receiver).utf(talk).b(requirementKind).utf(goal).utf(npc)
            .utf(hint);
    }
};

Payload wholeList(const std::vector<Available>& a, const std::vector<Running>& r, const std::vector<Finished>& f) {
    Payload p;
    p.b(0).b(int(a.size()));
    for (const auto& q : a) q.put(p);
    p.b(int(r.size()));
    for (const auto& q : r) q.put(p);
    p.b(int(f.size()));
    for (const auto& q : f) q.put(p);
    return p;
}

template <class Record>
Payload oneQuest(int which, const Record& record) {
    Payload p;
    p.b(1).b(which);
    record.put(p);
    return p;
}

std::vector<int> listedIds() {
    std::vector<int> ids;
    for (const auto& q : Player::vecQuest.list) ids.push_back(q->questId);
    return ids;
}

class QuestMessages : public msgtest::WorldMessageTest {
protected:
    void SetUp() override {
        WorldMessageTest::SetUp();
        mFont::loadmFont();
        Player::vecQuest.removeAllElements();
        Player::pendingQuest.reset();
        Player::newQuestHint = false;
        ObjectData::questItemNames = {"Ngọc trai", "Vỏ sò"};
        auto crab = std::make_shared<CatalogyMonster>();
        crab->id = kCrab;
        crab->name = "Cua";
        crab->loaded = true;
        ObjectData::monsterTemplates.put(std::to_string(kCrab), crab);
        GameScreen::indexHelp = 0;
        GameScreen::vecHelp.removeAllElements();
        GameCanvas::end_Dialog();
        Interface_Game::noticeBox.text.clear();
        Interface_Game::noticeBox.font = nullptr;
    }
};

TEST_F(QuestMessages, TheWholeListHoldsTheThreeRecordsInOrder) {
    Running running;
    running.needs = {{1, kCrab, 5, 2}, {2, 1, 3, 0}, {0}};
    send(kQuestList, wholeList({Available{}}, {running}, {Finished{}}));
    ASSERT_EQ(listedIds(), (std::vector<int>{1, 2, 3}));

    const auto& a = *Player::vecQuest.elementAt(0);
    EXPECT_EQ(a.questState, MainQuest::kAvailable);
    EXPECT_EQ(a.questKind, MainQuest::kSide);
    EXPECT_EQ(a.name, "Tìm bản đồ");
    EXPECT_EQ(a.giverId, 31);
    EXPECT_EQ(a.receiverId, MainQuest::kNoReceiver);
    EXPECT_EQ(a.talkText, "1Chào cậu>0Vâng");
    ASSERT_EQ(a.requirements.size(), 1u);
    EXPECT_EQ(a.requirements[0].requirementKind, 2);
    EXPECT_EQ(a.requirements[0].targetName, "");
    EXPECT_EQ(a.goalText, "Gặp Vimsy");
    EXPECT_EQ(a.npcName, "Vimsy");
    EXPECT_EQ(a.levelNeed, 5);

    const auto& r = *Player::vecQuest.elementAt(1);
    EXPECT_EQ(r.questState, MainQuest::kRunning);
    EXPECT_EQ(r.runningState, 1);
    EXPECT_EQ(r.hintText, "Cua ở bờ biển");
    EXPECT_EQ(r.goalText, "Hạ 5 cua");
    EXPECT_EQ(r.npcName, "Tammet");
    EXPECT_EQ(r.targetMapId, 3);
    ASSERT_EQ(r.requirements.size(), 3u);
    EXPECT_EQ(r.requirements[0].targetName, "Cua");
    EXPECT_EQ(r.requirements[0].targetId, kCrab);
    EXPECT_EQ(r.requirements[0].needed, 5);
    EXPECT_EQ(r.requirements[0].have, 2);
    EXPECT_EQ(r.requirements[1].targetName, "Vỏ sò");
    EXPECT_EQ(r.requirements[1].needed, 3);
    EXPECT_EQ(r.requirements[2].requirementKind, 0);

    const auto& f = *Player::vecQuest.elementAt(2);
    EXPECT_EQ(f.questState, MainQuest::kFinished);
    EXPECT_EQ(f.questKind, MainQuest::kMain);
    EXPECT_EQ(f.receiverId, 32);
    EXPECT_EQ(f.talkText, "0Xong rồi>1Cảm ơn");
    EXPECT_EQ(f.npcName, "Corvash");
    EXPECT_EQ(f.hintText, "Cậu về rồi à");
}

TEST_F(QuestMessages, ABrokenWholeListKeepsTheOldList) {
    send(kQuestList, wholeList({}, {Running{}}, {}));
    Running outside;
    outside.needs = {{2, 2, 3, 0}};  // quest item 2 is beyond the two names
    Payload tooMany;
    tooMany.b(0).b(100);
    Available{}.put(tooMany);
    tooMany.b(0).b(0);
    const struct {
        const char* what;
        msgtest::Bytes payload;
    } cases[] = {
        {"the last record cut short", wholeList({Available{}}, {}, {Finished{}}).cut(1)},
        {"a collect requirement beyond the quest-item names", wholeList({Available{}}, {outside}, {})},
        {"a count beyond the bytes left", tooMany},
    };
    for (const auto& c : cases) {
        send(kQuestList, c.payload);
        EXPECT_EQ(listedIds(), (std::vector<int>{2})) << c.what;
    }
}

TEST_F(QuestMessages, AnUpdatedRunningQuestReplacesTheListedOneAtTheEnd) {
    Running first;
    first.id = 7;
    send(kQuestList, wholeList({Available{}}, {first, Running{}}, {}));
    Player::vecQuest.elementAt(1)->requirements[0].have = 4;  // counted here meanwhile
    first.needs = {{1, kCrab, 5, 3}};
    send(kQuestList, oneQuest(1, first));
    ASSERT_EQ(listedIds(), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(Player::vecQuest.elementAt(2)->requirements[0].have, 3);
}

TEST_F(QuestMessages, ARunningRequirementAboveItsGoalIsStoredAtTheGoal) {
    Running over;
    over.needs = {{1, kCrab, 10, 12}};
    send(kQuestList, oneQuest(1, over));
    ASSERT_EQ(Player::vecQuest.size(), 1);
    EXPECT_EQ(Player::vecQuest.elementAt(0)->requirements[0].have, 10);
}

TEST_F(QuestMessages, OnlyAnAvailableQuestThatIsNotRepeatableBecomesTheLatestOffered) {
    const struct {
        const char* what;
        msgtest::Bytes payload;
        bool offered;
    } cases[] = {
        {"a side quest", oneQuest(0, Available{.id = 4, .kind = MainQuest::kSide}), true},
        {"a main quest", oneQuest(0, Available{.id = 5, .kind = MainQuest::kMain}), true},
        {"a repeatable quest", oneQuest(0, Available{.id = 6, .kind = MainQuest::kRepeatable}), false},
        {"a running quest", oneQuest(1, Running{}), false},
    };
    for (const auto& c : cases) {
        Player::pendingQuest.reset();
        send(kQuestList, c.payload);
        EXPECT_EQ(Player::pendingQuest != nullptr, c.offered) << c.what;
        if (c.offered) {
            EXPECT_EQ(Player::pendingQuest, Player::vecQuest.list.back()) << c.what;
        }
    }
}

TEST_F(QuestMessages, AWhichAboveTwoDropsTheMessage) {
    send(kQuestList, wholeList({Available{}}, {}, {}));
    Player::newQuestHint = false;
    Payload p;
    p.b(1).b(3);
    Running{}.put(p);
    send(kQuestList, p);
    EXPECT_EQ(listedIds(), (std::vector<int>{1}));
    EXPECT_FALSE(Player::newQuestHint);
}

TEST_F(QuestMessages, ATakenOrFinishedQuestAddsTheQuestTutorialStepAtItsStage) {
    const struct {
        int stage;
        msgtest::Bytes payload;
        bool step;
    } cases[] = {
        {14, oneQuest(1, Running{}), true},
        {14, oneQuest(2, Finished{}), true},
        {14, oneQuest(0, Available{}), false},
        {13, oneQuest(1, Running{}), false},
    };
    for (const auto& c : cases) {
        GameScreen::vecHelp.removeAllElements();
        GameScreen::indexHelp = c.stage;
        send(kQuestList, c.payload);
        const auto step = GameScreen::vecHelp.elementAt(0);
        EXPECT_EQ(step && step->step == 14 && step->sub == 1, c.step) << c.stage;
        EXPECT_EQ(GameScreen::vecHelp.size(), c.step ? 1 : 0) << c.stage;
    }
}

TEST_F(QuestMessages, RemovingAndShowingFindTheQuestById) {
    send(kQuestList, wholeList({Available{}}, {Running{}}, {}));
    send(kQuestList, Payload().b(2).s(9));
    EXPECT_EQ(listedIds(), (std::vector<int>{1, 2}));
    send(kQuestList, Payload().b(5).s(9));
    EXPECT_FALSE(GameCanvas::currentDialog);

    // The shown dialog of a running quest offers no cancel.
    send(kQuestList, Payload().b(5).s(2));
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->dialogKind, MsgDialog::kQuest);
    ASSERT_EQ(GameCanvas::currentDialog->commands.size(), 1);
    EXPECT_EQ(GameCanvas::currentDialog->commands.elementAt(0)->id, MsgDialog::kCmdClose);

    send(kQuestList, Payload().b(2).s(1));
    EXPECT_EQ(listedIds(), (std::vector<int>{2}));
}

TEST_F(QuestMessages, TheAttentionMarkShowsExactlyWhileANewOrFinishedQuestIsListed) {
    const struct {
        const char* what;
        msgtest::Bytes payload;
        bool mark;
    } cases[] = {
        {"only running quests", wholeList({}, {Running{}}, {}), false},
        {"a new quest put", oneQuest(0, Available{}), true},
        {"running quests again", wholeList({}, {Running{}, Running{.id = 8}}, {}), false},
        {"a finished quest last", wholeList({}, {Running{}}, {Finished{}}), true},
        {"an unknown mode still refreshes", Payload().b(9), true},
        {"the finished quest removed", Payload().b(2).s(3), false},
    };
    for (const auto& c : cases) {
        send(kQuestList, c.payload);
        EXPECT_EQ(Player::newQuestHint, c.mark) << c.what;
    }
}

TEST_F(QuestMessages, NpcsRefreshTheirQuestMarkers) {
    auto giver = std::make_shared<NPC>("Vimsy", "", int16_t(31), 300, 200, 0, 0, 0);
    GameScreen::addObject(giver);
    send(kQuestList, wholeList({}, {Running{}}, {}));
    EXPECT_EQ(giver->questMark, 2);
    send(kQuestList, oneQuest(0, Available{}));
    EXPECT_EQ(giver->questMark, 1);
    send(kQuestList, wholeList({}, {}, {}));
    EXPECT_EQ(giver->questMark, 0);
}

TEST_F(QuestMessages, ProgressShowsInThePlayerNoticeBox) {
    const struct {
        int target, kind, have, needed;
        const char* text;
        mFont* font;
    } cases[] = {
        {kCrab, 1, 3, 5, "Hạ gục Cua: 3/5", mFont::fontWhite.get()},
        {kCrab, 1, 5, 5, "Hạ gục Cua: 5/5", mFont::fontYellow.get()},
        {1, 5, 1, 2, "Thu thập Vỏ sò: 1/2", mFont::fontWhite.get()},
        {1, 5, 3, 2, "Thu thập Vỏ sò: 3/2", mFont::fontYellow.get()},
        {2, 5, 1, 2, "", nullptr},   // beyond the quest-item names
        {-1, 5, 1, 2, "", nullptr},  // before them
        {kCrab, 2, 1, 2, "", nullptr},
    };
    for (const auto& c : cases) {
        Interface_Game::noticeBox.text.clear();
        Interface_Game::noticeBox.font = nullptr;
        send(kProgress, Payload().s(c.target).b(c.kind).s(c.have).s(c.needed));
        EXPECT_EQ(Interface_Game::noticeBox.text, c.text) << c.kind << " " << c.target;
        EXPECT_EQ(Interface_Game::noticeBox.font, c.font) << c.text;
    }
}

}  // namespace
