// The upgrade messages (-48, 66, -94, 81) from payloads built here: what
// each action leaves in the slots, the shared values and the dialogs, the
// confirmations and the requests their commands send, and the messages that
// must change nothing.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "../items/ItemsTestSupport.h"
#include "../items/UpgradeTestSupport.h"
#include "MessageTestSupport.h"
#include "items/MsgUpdateHeart.h"
#include "items/SkinUpgradeScreen.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainDataUpgrade.h"
#include "messages/ReadMessenge.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
// Signed bytes, as in the message header, so the same constants serve for sending.
constexpr int8_t kEnhance = -48, kSuper = 66, kInsured = -94, kFashion = 81;

// Builds the least that the upgrade handlers need: a canvas, a game screen to return to, a reader
// and two material templates. The slots, costs and rates are static members of ScreenUpgrade, so
// the tests can read them without holding a screen.
class UpgradeMessages : public GameTest {
protected:
    void SetUp() override {
        canvas();
        GameCanvas::readMessenge = &handler;
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        // Ids 5 and 6 are the materials the payloads refer to; the fashion test also expects the
        // displayed name of stone 6 to come from its template.
        itemtest::materialTemplate(5, 7);
        itemtest::materialTemplate(6, 7);
    }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        // The current screen is a plain pointer to a screen that others own, so it is cleared
        // before the owners below are reset. The reader is detached for the same reason, as the
        // handler dies with the fixture.
        GameCanvas::currentScreen = nullptr;
        ScreenUpgrade::upgradeScreen.reset();
        SkinUpgradeScreen::instance.reset();
        GameCanvas::gameScreen.reset();
        GameCanvas::readMessenge = nullptr;
        Player::vecInventory.removeAllElements();
    }
    static void send(int8_t command, const msgtest::Bytes& payload) {
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // The captions of the box being shown.
    static std::vector<std::string> boxCaptions() {
        // Returns an empty list when no box is open, so a missing box fails the comparison instead
        // of crashing.
        std::vector<std::string> out;
        if (auto* box = GameCanvas::currentDialog.get())
            for (const auto& c : box->commands.list) out.push_back(c->caption);
        return out;
    }
    // A box has to be open, and at() throws if it has fewer commands. The index counts only the
    // commands shown, so 0 may be a price, the accept command or close.
    static void performBox(size_t index) { GameCanvas::currentDialog->commands.list.at(index)->perform(); }
    // Writes a slot as type:id and quantity, with a dash for an empty one. 0x1F5 is 501, so one
    // such piece of equipment reads "3:501x1".
    static std::string slot(int i) {
        const auto item = ScreenUpgrade::slotItem(i);
        return item ? std::to_string(item->typeObject) + ":" + std::to_string(item->itemId) + "x" +
                          std::to_string(item->quantity)
                    : "-";
    }
    static std::vector<std::string> slots() {
        std::vector<std::string> out;
        for (int i = 0; i < ScreenUpgrade::slotCount(); ++i) out.push_back(slot(i));
        return out;
    }
    ReadMessenge handler;
};

TEST_F(UpgradeMessages, OpenPutConfirmAndResultOfAnEnhance) {
    auto level = std::make_shared<MainDataUpgrade>();
    // The single table entry asks for three of material 5, which is exactly what the bag holds.
    level->materials = {{5, 3, -1}};
    ObjectData::upgradeLevels = {level};
    fillBag(equipment(0x1F5), material(5, 4, 3));
    send(kEnhance, Payload().b(7));
    ASSERT_TRUE(ScreenUpgrade::upgradeScreen);
    EXPECT_EQ(GameCanvas::currentScreen, ScreenUpgrade::upgradeScreen.get());
    EXPECT_EQ(ScreenUpgrade::upgradeScreen->backScreen, GameCanvas::gameScreen.get());

    // Action 4 puts the equipment in slot 0 and the table's material in slot 3; action 5 with a 1
    // puts one luck stone in slot 1.
    send(kEnhance, Payload().b(4).s(0x1F5));
    send(kEnhance, Payload().b(5).b(1).s(5));
    EXPECT_EQ(slots(), (std::vector<std::string>{"3:501x1", "7:5x1", "-", "7:5x3", "-"}));
    EXPECT_EQ(ScreenUpgrade::luckDivisor, 10) << "a full-rate stone";
    EXPECT_EQ(ScreenUpgrade::slotItem(3)->color, 5) << "the bag holds three";

    // The text is followed by an int price, a short price for Ruby and the item id. Pressing the
    // first price answers with 02, the id 01f5 and 01 for that way of paying, and closes the box.
    send(kEnhance, Payload().b(1).utf("Nâng cấp?").i(1000).s(20).s(0x1F5));
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"1000", "20", T::closeCaption}));
    performBox(0);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-48, "0201f501"}}));
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());

    send(kEnhance, Payload().b(2).utf("Thành công"));
    EXPECT_EQ(ScreenUpgrade::upgradeScreen->resultStep, ScreenUpgrade::kSucceeded);
    EXPECT_EQ(ScreenUpgrade::upgradeScreen->resultText, "Thành công");
}

TEST_F(UpgradeMessages, ConfirmationsListOnlyWhatCostsSomething) {
    send(kEnhance, Payload().b(1).utf("?").i(0).s(0).s(1));
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{T::closeCaption}));
    performBox(0);
    EXPECT_TRUE(sent().empty()) << "close sends nothing";
    // With the first price at zero, Ruby moves up to button 0 but still sends 02 as its last byte.
    // The payment code follows the currency and not the position of the button.
    send(kEnhance, Payload().b(1).utf("?").i(0).s(15).s(1));
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"15", T::closeCaption}));
    performBox(0);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-48, "02000102"}})) << "Ruby";
    send(kSuper, Payload().b(1).utf("?").i(9).s(0).s(2));
    performBox(0);
    // An insured confirmation has only a text and an id, so the box offers accept instead of
    // prices.
    send(kInsured, Payload().b(1).utf("?").s(3));
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{T::acceptCaption, T::closeCaption}));
    performBox(0);
    // sent() accumulates, so the earlier Ruby request comes first. After action 2 and the id, the
    // super and insured requests end in two bytes where the plain enhance has one.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-48, "02000102"}, {66, "0200020100"}, {-94, "0200030000"}}));
}

TEST_F(UpgradeMessages, LuckStoneSlotAndDivisor) {
    // The second argument decides the divisor: 4 gave 10 in the test above, and 2 gives 20 here.
    fillBag(material(5, 2), material(6, 3));
    send(kEnhance, Payload().b(5).b(1).s(5));
    EXPECT_EQ(ScreenUpgrade::luckDivisor, 20);
    send(kEnhance, Payload().b(5).b(1).s(6));
    EXPECT_EQ(slot(1), "7:6x1") << "another kind fills the slot";
    EXPECT_EQ(ScreenUpgrade::luckDivisor, 20) << "and leaves the divisor";
    // A 0 takes the stone out and puts the divisor back to 1. The second removal meets an empty
    // slot and must leave the same state.
    send(kEnhance, Payload().b(5).b(0).s(6));
    send(kEnhance, Payload().b(5).b(0).s(6));
    EXPECT_EQ(slot(1), "-");
    EXPECT_EQ(ScreenUpgrade::luckDivisor, 1);
    send(kEnhance, Payload().b(5).b(1).s(77));
    EXPECT_EQ(slot(1), "-") << "nothing of that id in the bag";
}

TEST_F(UpgradeMessages, ALevelOutsideTheTableEndsTheMessageWithSlotZeroFilled) {
    // With no table there is no material list to look up. The equipment is placed before that
    // lookup, so slot 0 stays filled although the message stops there.
    ObjectData::upgradeLevels.clear();
    fillBag(equipment(0x1F5, 3));
    send(kEnhance, Payload().b(4).s(0x1F5));
    EXPECT_EQ(slot(0), "3:501x1");
}

TEST_F(UpgradeMessages, SuperEnhanceSlots) {
    fillBag(equipment(0x1F5), material(6, 3), material(9, 7));
    // Here the message itself lists the materials, two of 5 and four of 6, and they land in slots
    // 4 and 5. Action 6 fills slot 2 with a stone and its count, and action 14 fills slot 3.
    send(kSuper, Payload().b(4).s(0x1F5).s(5).s(2).s(6).s(4));
    send(kSuper, Payload().b(6).b(1).s(6).b(3));
    send(kSuper, Payload().b(14).b(1).s(9));
    EXPECT_EQ(slots(), (std::vector<std::string>{"3:501x1", "-", "7:6x3", "7:9x1", "7:5x2", "7:6x4"}));
    EXPECT_EQ(ScreenUpgrade::levelDropPercent, 15) << "three stones and the special stone";
}

TEST_F(UpgradeMessages, InsuredRequirementsFillFromTheLastSlot) {
    fillBag(equipment(0x1F5, 2));
    // A count, that many id and quantity pairs, three int costs and a rate byte. The first pair
    // goes to slot 6 and the second to slot 5. The rate of 30 sets both the shown rate and the
    // level drop.
    send(kInsured, Payload().b(4).s(0x1F5).b(2).s(5).s(1).s(6).s(2).i(100).i(5).i(7).b(30));
    EXPECT_EQ(slots(), (std::vector<std::string>{"3:501x1", "-", "-", "-", "-", "7:6x2", "7:5x1"}));
    EXPECT_EQ(std::vector<int32_t>({ScreenUpgrade::costXu, ScreenUpgrade::costRuby, ScreenUpgrade::costThird,
                                    ScreenUpgrade::shownRatePercent, ScreenUpgrade::levelDropPercent}),
              std::vector<int32_t>({100, 5, 7, 30, 30}));
    send(kInsured, Payload().b(4).s(0x1F5).b(0).i(1).i(2).i(3).b(40));
    EXPECT_EQ(ScreenUpgrade::costThird, 3) << "no pairs: the costs still read";
    EXPECT_EQ(ScreenUpgrade::levelDropPercent, 40);
    // The last byte is taken off the level drop: 40 - 15 = 25.
    send(kInsured, Payload().b(6).b(0).s(0).b(0).b(15));
    EXPECT_EQ(ScreenUpgrade::levelDropPercent, 25) << "the insurance lowers it";
}

TEST_F(UpgradeMessages, SevenInsuredPairsAreDroppedWhole) {
    fillBag(equipment(0x1F5, 2), equipment(0x1F6, 2));
    // Sets known values first, so that a refused message can be told from one that was applied.
    send(kInsured, Payload().b(4).s(0x1F5).b(0).i(1).i(2).i(3).b(40));
    Payload seven;
    seven.b(4).s(0x1F6).b(7);
    // Filling downwards from slot 6, six pairs reach slot 1 and a seventh would land on the
    // equipment in slot 0. The message is refused before its item or costs are applied.
    for (int i = 0; i < 7; ++i) seven.s(5).s(1);
    seven.i(9).i(9).i(9).b(9);
    send(kInsured, seven);
    EXPECT_EQ(slot(0), "3:501x1") << "slot 0 is never overwritten";
    EXPECT_EQ(ScreenUpgrade::costXu, 1);
    Payload cut;
    // One cost and the rate are missing. The pair before them is complete but must not reach slot
    // 6, so the whole message has to be read before anything is stored.
    cut.b(4).s(0x1F6).b(1).s(5).s(1).i(9).i(9);
    send(kInsured, cut);
    EXPECT_EQ(slot(0), "3:501x1") << "a message cut short changes nothing";
    EXPECT_EQ(slot(6), "-");
}

TEST_F(UpgradeMessages, ANewScreenStartsEmpty) {
    fillBag(equipment(0x1F5));
    send(kEnhance, Payload().b(7));
    send(kEnhance, Payload().b(4).s(0x1F5));
    const ScreenUpgrade* first = ScreenUpgrade::upgradeScreen.get();
    // Opening again replaces the screen and also empties the static slots, which would otherwise
    // still show the equipment from the first one.
    send(kEnhance, Payload().b(7));
    EXPECT_NE(ScreenUpgrade::upgradeScreen.get(), first);
    EXPECT_EQ(GameCanvas::currentScreen, ScreenUpgrade::upgradeScreen.get());
    EXPECT_EQ(slot(0), "-");
}

TEST_F(UpgradeMessages, HeartOpensAndTakesItsResult) {
    send(kEnhance, Payload().b(15));
    EXPECT_EQ(GameCanvas::currentScreen, &MsgUpdateHeart::gI());
    send(kEnhance, Payload().b(16).utf("Tốt"));
    EXPECT_EQ(MsgUpdateHeart::gI().phase, MsgUpdateHeart::kResultPhase);
    EXPECT_EQ(MsgUpdateHeart::gI().messageText, "Tốt");
}

// Fashion records: id, name, description, icon, level; stone records: kind,
// id, quantity, name, icon.
Payload fashionLists(int8_t action) {
    // The action and a byte left at 0 come first, then two fashions and three stones, each group
    // behind its count. Stone kinds 4 and 7 are accepted and 9 is not, so three records give two
    // stones.
    Payload p;
    p.b(action).b(0).b(2);
    p.s(3).utf("Áo").utf("Đẹp").s(40).b(2);
    p.s(4).utf("Mũ").utf("").s(41).b(0);
    p.b(3);
    p.b(4).s(30).s(6).utf("Bùa").s(50);
    p.b(7).s(6).s(2).utf("x").s(0);
    p.b(9).s(1).s(1).utf("?").s(0);
    return p;
}

TEST_F(UpgradeMessages, FashionListsOpenTheScreen) {
    // Set before the lists arrive, because it decides the label and colour of each fashion: id 4
    // is worn and gets colour 4, while id 3 is merely owned and gets colour 1.
    Player::wornSkinId = 4;
    send(kFashion, fashionLists(0));
    ASSERT_TRUE(SkinUpgradeScreen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, SkinUpgradeScreen::instance.get());
    const auto& skins = SkinUpgradeScreen::skinList.list;
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0]->infoLines.list.front().text, T::ownedText);
    EXPECT_EQ(skins[0]->color, 1);
    EXPECT_EQ(skins[1]->infoLines.list.front().text, T::equippedText);
    EXPECT_EQ(skins[1]->color, 4);
    EXPECT_EQ(skins[0]->upgradeLevel, 2);
    const auto& stones = SkinUpgradeScreen::stoneList.list;
    ASSERT_EQ(stones.size(), 2u) << "kind 9 is skipped";
    EXPECT_EQ(stones[0]->typeObject, 4);
    EXPECT_EQ(stones[1]->name, "Đá 6") << "a material takes its template";
    EXPECT_EQ(stones[1]->quantity, 2);
}

TEST_F(UpgradeMessages, FashionMessagesCutShortChangeNothing) {
    send(kFashion, fashionLists(0));
    const auto* screen = SkinUpgradeScreen::instance.get();
    const msgtest::Bytes whole = fashionLists(5);
    // One byte less cuts the last icon in half; three less also takes the "?" before it. That
    // record is of the skipped kind 9, so even a record that is not kept has to be complete.
    send(kFashion, msgtest::Bytes(whole.begin(), whole.end() - 1));
    EXPECT_EQ(SkinUpgradeScreen::skinList.size(), 2);
    send(kFashion, msgtest::Bytes(whole.begin(), whole.end() - 3));
    EXPECT_EQ(SkinUpgradeScreen::instance.get(), screen);
    Payload unknown;
    // No fashions and one material with id 99. The message is complete, but it must not replace
    // the open screen.
    unknown.b(0).b(0).b(0).b(1).b(7).s(99).s(1).utf("?").s(0);
    send(kFashion, unknown);
    EXPECT_EQ(SkinUpgradeScreen::instance.get(), screen) << "a material without template";
}

TEST_F(UpgradeMessages, FashionSlotsRatesAndChecks) {
    send(kFashion, fashionLists(0));
    auto& screen = *SkinUpgradeScreen::instance;
    // After action 1 come the kind, id, rate, slot, a byte that is 1 here and three prices.
    // Fashion 3 has level 2 in the list, which is the 2 in the rate worked out below.
    send(kFashion, Payload().b(1).b(105).s(3).b(0).b(0).b(1).i(500).s(2).i(3));
    send(kFashion, Payload().b(1).b(7).s(6).b(30).b(1).b(1).i(0).s(0).i(0));
    EXPECT_EQ(slot(0), "105:3x1");
    EXPECT_EQ(slot(1), "7:6x1");
    EXPECT_EQ(ScreenUpgrade::shownRatePercent, 22) << "30 - 4 x 2";
    EXPECT_EQ(ScreenUpgrade::costXu, 500) << "zero prices keep the old ones";
    // Stone 77 is unknown, so slot 2 stays empty, but the price of 8 replaces 500. In the next
    // message slot 6 is out of range, and its price of 9 is ignored too.
    send(kFashion, Payload().b(1).b(4).s(77).b(10).b(2).b(1).i(8).s(0).i(0));
    EXPECT_EQ(slot(2), "-") << "a stone not in the list";
    EXPECT_EQ(ScreenUpgrade::costXu, 8) << "the prices still apply";
    send(kFashion, Payload().b(1).b(4).s(30).b(10).b(6).b(1).i(9).s(0).i(0));
    EXPECT_EQ(ScreenUpgrade::costXu, 8) << "slot 6 is dropped whole";
    send(kFashion, Payload().b(6).b(12));
    EXPECT_EQ(screen.luckValue, 12);
    // The 1 after the action marks a failure, and the text at the end is shown as the result.
    send(kFashion, Payload().b(3).b(1).s(0).b(0).utf("Hỏng"));
    EXPECT_EQ(screen.resultStep, ScreenUpgrade::kFailed);
    EXPECT_EQ(screen.resultText, "Hỏng");
}

TEST_F(UpgradeMessages, FashionConfirmationAcceptsOnTheScreen) {
    send(kFashion, fashionLists(0));
    // Puts the fashion in slot 0 before the confirmation. The request below ends with the id 0003
    // and 69, which is 105 in hex, the kind placed here.
    send(kFashion, Payload().b(1).b(105).s(3).b(0).b(0).b(1).i(0).s(0).i(0));
    send(kFashion, Payload().b(4).utf("Nâng?").s(3));
    EXPECT_EQ(ReadMessenge::pendingUpgradeItemId, 3);
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{T::acceptCaption, T::closeCaption}));
    performBox(0);
    EXPECT_EQ(sent(), (std::vector<Sent>{{81, "0201000369"}}));
}
}  // namespace
