// The skill-upgrade, mystic-upgrade and combine message (45): the screens
// each action opens, what the slots receive, the combine record with the
// bag's amounts, and the actions that must change nothing.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "../items/UpgradeTestSupport.h"
#include "MessageTestSupport.h"
#include "items/ScreenUpgradeSkillMystic.h"
#include "items/SplitScreen.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "ui/MsgDialog.h"
#include "world/GameScreen.h"
#include "world/Skill_Info.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
// Message 45 begins with an action byte, and these tests send it through the global handler and
// read the outcome from the static upgrade slots and the screen instances. Actions 8, 13 and 20
// open a screen; 9 and 14 place an item, 10 empties the slots, and 12, 17 and 21 report results.
// The order matters: placing needs slots and a result needs its screen, so either one sent too
// early must leave no trace. Slots, screens, bag and skill list are static, so the fixture resets
// them around each test.
constexpr int8_t kMystic = 45;

class MysticMessages : public GameTest {
protected:
    void SetUp() override {
        canvas();
        // GameCanvas keeps a plain pointer to this fixture's handler, which is why TearDown sets
        // it back to null before the fixture goes away.
        GameCanvas::readMessenge = &handler;
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        ScreenUpgrade::upgradeSlots.clear();
    }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        // currentScreen is a plain pointer to one of the screens released below, so it is cleared
        // before they are destroyed.
        GameCanvas::currentScreen = nullptr;
        ScreenUpgrade::upgradeScreen.reset();
        ScreenUpgrade::upgradeSlots.clear();
        ScreenUpgradeSkillMystic::instance.reset();
        SplitScreen::clearInstance();
        GameCanvas::gameScreen.reset();
        GameCanvas::readMessenge = nullptr;
        Player::vecInventory.removeAllElements();
        Player::vecSkill.removeAllElements();
    }
    // Takes Bytes so that it accepts both a Payload, which converts by itself, and the shortened
    // copy cut() returns.
    static void send(const msgtest::Bytes& payload) {
        auto m = msgtest::received(kMystic, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // "kind:id x quantity" per slot, "-" for an empty one.
    static std::vector<std::string> slots() {
        std::vector<std::string> out;
        for (int i = 0; i < ScreenUpgrade::slotCount(); ++i) {
            const auto item = ScreenUpgrade::slotItem(i);
            out.push_back(item ? std::to_string(item->typeObject) + ":" + std::to_string(item->itemId) + "x" +
                                     std::to_string(item->quantity)
                               : "-");
        }
        return out;
    }
    // Actions 9 and 14 share this seven-byte record. The quantity comes last, so cut(1) leaves
    // half of it.
    static Payload place(int8_t action, int8_t slot, int16_t id, int8_t kind, int16_t quantity) {
        Payload p;
        p.b(action).b(slot).s(id).b(kind).s(quantity);
        return p;
    }
    static Payload combine(int8_t n) {
        Payload p;
        p.b(20).utf("Ghép nhiều").b(n);
        // An ingredient is its id, the amount needed, its kind and its icon, seven bytes in all.
        // combine(2) thus asks for 5 of item 30 and 5 of item 31, with icons 300 and 301.
        for (int8_t i = 0; i < n; ++i) p.s(30 + i).s(5).b(7).s(300 + i);
        // The three prices come first, then the result as id, quantity, kind and icon, and the
        // success rate as the last byte.
        p.i(1000).s(20).i(3).s(90).s(2).b(4).s(900).b(35);
        return p;
    }
    ReadMessenge handler;
};

TEST_F(MysticMessages, TheSkillScreenOpensAndItsSlotsTakeSkillsAndBagItems) {
    Player::vecSkill.addElement(std::make_shared<Skill_Info>(7, 7, 71, Skill_Info::kAttack, 0, "Chém", 0, 100, 3));
    fillBag(equipment(40, 2, 6), material(5, 7, 9));
    send(Payload().b(8));
    ASSERT_TRUE(ScreenUpgradeSkillMystic::instance);
    EXPECT_EQ(GameCanvas::currentScreen, ScreenUpgradeSkillMystic::instance.get());
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));

    // Kind 104 is looked up in the skill list and kind 3 in the bag. The message carries only id,
    // kind and quantity, so icon, colour and level have to come from the entry found.
    send(place(9, 0, 7, 104, 1));
    send(place(9, 1, 40, 3, 1));
    EXPECT_EQ(slots(), (std::vector<std::string>{"104:7x1", "3:40x1"}));
    const auto skill = ScreenUpgrade::slotItem(0);
    EXPECT_EQ(skill->iconId, 71);
    EXPECT_EQ(skill->color, 0);
    EXPECT_EQ(skill->level, 3);
    EXPECT_EQ(ScreenUpgrade::slotItem(1)->color, 6) << "equipment keeps its colour";
    EXPECT_EQ(ScreenUpgrade::slotItem(1)->upgradeLevel, 2);

    // Slot 1 already holds the equipment and is overwritten. The quantity shown is the 3 from the
    // message, not the 9 in the bag.
    send(place(14, 1, 5, 7, 3));
    EXPECT_EQ(slots(), (std::vector<std::string>{"104:7x1", "7:5x3"}));
    EXPECT_EQ(ScreenUpgrade::slotItem(1)->color, 5) << "other kinds take colour 5";

    send(Payload().b(10));
    // Emptying keeps both slots in place, so later items can still be placed without opening the
    // screen again.
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
}

TEST_F(MysticMessages, SlotsTheBagOrTheSkillListLacksStayAsTheyWere) {
    fillBag(material(5, 7, 9));
    send(Payload().b(8));
    // One slot is filled and one left empty, so both a wrong overwrite and a wrong placement would
    // show in the comparison.
    send(place(14, 0, 5, 7, 2));
    const struct {
        const char* what;
        Payload payload;
    } cases[] = {
        {"a skill the player lacks", place(9, 0, 7, 104, 1)},
        {"action 14 looks a skill up in the bag", place(14, 0, 7, 104, 1)},
        {"an item the bag lacks", place(9, 0, 6, 7, 1)},
        {"slot outside the set", place(9, 2, 5, 7, 1)},
        {"negative slot", place(14, -1, 5, 7, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        send(c.payload);
        // The slots are not reset between cases, so the same contents must survive the whole list.
        EXPECT_EQ(slots(), (std::vector<std::string>{"7:5x2", "-"}));
    }
    send(place(9, 1, 5, 7, 1).cut(1));
    EXPECT_EQ(slots(), (std::vector<std::string>{"7:5x2", "-"})) << "cut short";
}

TEST_F(MysticMessages, ASlotOutOfRangeDropsTheWholeMessage) {
    fillBag(material(5, 7, 9));
    send(Payload().b(8));
    // The slot is checked only after the whole record is read, and nothing
    // of it is applied.
    send(place(9, 5, 5, 7, 1));
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
    // With the set cleared even slot 0 is out of range, and placing an item must not create slots.
    ScreenUpgrade::upgradeSlots.clear();
    send(place(14, 0, 5, 7, 1));
    EXPECT_EQ(ScreenUpgrade::slotCount(), 0) << "no slots: nothing is placed";
}

TEST_F(MysticMessages, ResultsGoToTheirOpenScreenOnly) {
    // The three screens are held in different places and types. These lambdas bring them to one
    // base pointer and, as they capture nothing, fit the plain function pointer in the table.
    const auto skillScreen = [] { return static_cast<ScreenUpgrade*>(ScreenUpgradeSkillMystic::instance.get()); };
    const auto splitScreen = [] { return static_cast<ScreenUpgrade*>(SplitScreen::instance.get()); };
    const auto combineScreen = [] { return ScreenUpgrade::upgradeScreen.get(); };
    const struct {
        const char* what;
        int8_t action, outcome;
        int32_t step;
        Payload opener;
        ScreenUpgrade* (*screen)();
    } cases[] = {
        {"skill success", 12, 1, 1, Payload().b(8), skillScreen},
        {"skill failure", 12, 0, 3, Payload().b(8), skillScreen},
        {"split success", 17, 1, 1, Payload().b(13), splitScreen},
        {"split failure", 17, 2, 3, Payload().b(13), splitScreen},
        {"combine success", 21, 1, 1, combine(1), combineScreen},
        {"combine failure", 21, 0, 2, combine(1), combineScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the case over by hand, because the screen opened by the previous case would make
        // the check for no screen fail.
        TearDown();
        SetUp();
        // The same result is sent twice, before and after the opener, so the screen is the only
        // difference between being ignored and being shown.
        send(Payload().b(c.action).b(c.outcome).utf("Kết quả"));
        EXPECT_FALSE(c.screen()) << "no screen: nothing is made";
        send(c.opener);
        ASSERT_TRUE(c.screen());
        send(Payload().b(c.action).b(c.outcome).utf("Kết quả"));
        EXPECT_EQ(c.screen()->resultText, "Kết quả");
        // Success gives step 1 everywhere. Failure gives step 3 on the skill and split screens but
        // 2 on the combine screen, and the split case sends its failure as outcome 2 where the
        // others send 0.
        EXPECT_EQ(c.screen()->resultStep, c.step);
    }
}

TEST_F(MysticMessages, TheMysticSplitScreenAndItsOptionByte) {
    // The option byte arrives before there is a screen to hold it, and it must not create one.
    send(Payload().b(19).b(4));
    EXPECT_FALSE(SplitScreen::instance);
    send(Payload().b(13));
    ASSERT_TRUE(SplitScreen::instance);
    EXPECT_EQ(SplitScreen::instance->mode, SplitScreen::kMysticUpgrade);
    EXPECT_EQ(GameCanvas::currentScreen, SplitScreen::instance.get());
    send(Payload().b(19).b(4));
    EXPECT_EQ(SplitScreen::instance->optionValue, 4);
}

TEST_F(MysticMessages, NoticesShowInABoxWithOnlyClose) {
    // The braces look like a placeholder, so any formatting of the text would alter it.
    send(Payload().b(16).utf("Không đủ {0}"));
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, "Không đủ {0}") << "a server text is never a format";
}

TEST_F(MysticMessages, TheCombineRecordFillsTheSlotsWithTheBagsAmounts) {
    fillBag(material(31, 7, 9));
    // Ingredients 30 (not in the bag) and 31 (9 in the bag), then the result.
    send(combine(2));
    ASSERT_TRUE(ScreenUpgrade::upgradeScreen);
    ScreenUpgrade& screen = *ScreenUpgrade::upgradeScreen;
    EXPECT_EQ(screen.mode, ScreenUpgrade::kCombine);
    EXPECT_EQ(screen.title, "Ghép nhiều");
    EXPECT_EQ(screen.nextFlySlot, 0);
    EXPECT_EQ(GameCanvas::currentScreen, &screen);
    // Ingredients show what the bag holds, 0 and 9, while the amount needed is kept apart in
    // quantityNeeded. The result takes the last slot with the quantity 2 from the message.
    EXPECT_EQ(slots(), (std::vector<std::string>{"7:30x0", "7:31x9", "4:90x2"}));
    EXPECT_EQ(ScreenUpgrade::slotItem(0)->quantityNeeded, 5);
    EXPECT_EQ(ScreenUpgrade::slotItem(0)->iconId, 300);
    EXPECT_EQ(ScreenUpgrade::slotItem(2)->iconId, 900);
    EXPECT_EQ(ScreenUpgrade::costXu, 1000);
    EXPECT_EQ(ScreenUpgrade::costRuby, 20);
    EXPECT_EQ(ScreenUpgrade::costThird, 3);
    EXPECT_EQ(ScreenUpgrade::shownRatePercent, 35);

    // Requests may already be waiting, so only the one added by the command is counted.
    const size_t before = sent().size();
    screen.commandPointer(ScreenUpgrade::kUpgradeGrid, -1);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), before + 1);
    // In hex, 14 is action 20 and 005a is the result id 90.
    EXPECT_EQ(requests.back(), (Sent{45, "14" "005a" "04" "0000"})) << "Combine: 20, result id, kind, 0";
}

TEST_F(MysticMessages, ACombineRecordCutShortOpensNothing) {
    // Only the rate byte is missing, and the title, ingredients and prices read before it must not
    // open a screen.
    send(combine(2).cut(1));
    EXPECT_FALSE(ScreenUpgrade::upgradeScreen);
    // The count promises 100 ingredients but only two bytes follow, so reading has to stop at the
    // end of the payload.
    send(Payload().b(20).utf("Ghép").b(100).s(1));
    EXPECT_FALSE(ScreenUpgrade::upgradeScreen) << "more ingredients than bytes";
}

}  // namespace
