// An opened box (-34) and a choice box (69): where each kind of box shows
// its gifts, the gift chest placed in the world, the choice that goes back
// to the server, and messages that must show nothing.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "../items/UpgradeTestSupport.h"
#include "MessageTestSupport.h"
#include "events/MsgGiftLogin.h"
#include "events/MsgShowGift.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/Player.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {

// Feeds box messages built here through GlobalMessageHandler and checks where the gifts end up. An
// opened box shows in the current dialog, over the head or as a chest among the world's objects,
// depending on its kind, while a choice box opens as the overlay dialog. All these places are
// global, so SetUp provides a game screen, a player at a known position and an empty object list,
// and TearDown clears them again. The payload builders fix the field order that the reader must
// follow.
class BoxMessages : public GameTest {
protected:
    void SetUp() override {
        upgradetest::canvas();
        GameCanvas::readMessenge = &handler;
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameScreen::player = std::make_shared<Player>();
        GameScreen::player->x = 120;
        GameScreen::player->y = 96;
        GameScreen::vecObject.removeAllElements();
    }
    // Drops whatever a message opened, so the next test starts with none of it. The reader pointer
    // is cleared because it refers to the fixture's own handler, which is destroyed with the
    // fixture.
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        GameCanvas::overlayDialog.reset();
        GameCanvas::overHeadGift.reset();
        GameScreen::vecObject.removeAllElements();
        GameScreen::player.reset();
        GameCanvas::gameScreen.reset();
        GameCanvas::readMessenge = nullptr;
    }
    // Takes the same dispatch by command number as a received message, so the tests cover the
    // routing as well as the reading.
    static void send(int8_t command, const msgtest::Bytes& payload) {
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // A box of `kind` with two gifts.
    static Payload box(int8_t kind) {
        Payload p;
        p.b(kind);
        // Kind 21 has one more short ahead of the title. A reader that missed it would take its
        // bytes for the start of the title and misread the rest.
        if (kind == 21) p.s(77);
        p.utf("Rương").utf("Bạn nhận được").b(2);
        p.b(4).utf("Bình máu").s(10).i(5).b(0);
        // The amount 70000 does not fit in 16 bits, so it shows that the amount is read as a full
        // int.
        p.b(7).utf("Đá").s(3).i(70000).b(1);
        return p;
    }
    static Payload choice(int8_t n) {
        Payload p;
        p.utf("Hộp chọn").utf("Chọn một món").b(n);
        // Gift 1 gets state 2 and the others 0, so a state stored on the wrong gift would be
        // noticed.
        for (int8_t i = 0; i < n; ++i) p.b(4).utf("Quà " + std::to_string(i)).s(20 + i).b(0).s(3).b(i == 1 ? 2 : 0);
        // The box's own item id and type come after the gifts, so they are read correctly only if
        // each gift took up exactly its own bytes.
        p.s(412).b(4);
        return p;
    }
    // Joins name and amount, as in "Đáx70000", so one comparison covers the order, the names and
    // the amounts.
    static std::vector<std::string> giftNames(const MsgShowGift::Gifts& gifts) {
        std::vector<std::string> out;
        for (const auto& g : gifts.list) out.push_back(g->name + "x" + std::to_string(g->amount));
        return out;
    }
    ReadMessenge handler;
};

TEST_F(BoxMessages, EachKindShowsItsGiftsInItsPlace) {
    send(-34, box(1));
    auto* dialog = dynamic_cast<MsgShowGift*>(GameCanvas::currentDialog.get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->kind, 1);
    ASSERT_TRUE(dialog->gifts);
    EXPECT_EQ(giftNames(*dialog->gifts), (std::vector<std::string>{"Bình máux5", "Đáx70000"}));
    EXPECT_EQ(dialog->gifts->elementAt(1)->id, 1) << "a gift's id is its index";
    EXPECT_EQ(dialog->prizeImageId, -1);
    // Empties the place before the next box, so a dialog found later must be a new one. The raw
    // pointer above is not valid after this and is fetched again.
    GameCanvas::currentDialog.reset();

    send(-34, box(21));
    dialog = dynamic_cast<MsgShowGift*>(GameCanvas::currentDialog.get());
    ASSERT_TRUE(dialog) << "kind 21 reads its box id before the title";
    EXPECT_EQ(dialog->prizeImageId, 77);
    EXPECT_EQ(dialog->gifts->size(), 2);
    GameCanvas::currentDialog.reset();

    send(-34, box(22));
    EXPECT_FALSE(GameCanvas::currentDialog) << "over the head, not in a dialog";
    ASSERT_TRUE(GameCanvas::overHeadGift);
    EXPECT_EQ(GameCanvas::overHeadGift->giftCount(), 2);
}

TEST_F(BoxMessages, AGiftChestStandsWhereThePlayerIs) {
    for (const auto& [kind, picture] : {std::pair{23, 325}, std::pair{24, 326}}) {
        SCOPED_TRACE(kind);
        // Removes the chest of the previous kind; otherwise the second round would count two
        // objects.
        GameScreen::vecObject.removeAllElements();
        send(-34, box(int8_t(kind)));
        EXPECT_FALSE(GameCanvas::currentDialog);
        ASSERT_EQ(GameScreen::vecObject.size(), 1);
        auto* chest = dynamic_cast<Item_Drop*>(GameScreen::vecObject.elementAt(0).get());
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->id, -1);
        EXPECT_EQ(chest->category, 4);
        EXPECT_EQ(chest->name, "Rương quà");
        EXPECT_EQ(chest->templateId, picture);
        EXPECT_EQ(chest->itemType, 4);
        ASSERT_TRUE(chest->giftList);
        EXPECT_EQ(chest->giftList->size(), 2);
    }
    // Touching the chest opens its gifts.
    GameScreen::vecObject.elementAt(0)->setFireObject(0);
    // The chest came without a dialog, so the one found here was opened by the touch, with the
    // same two gifts.
    auto* dialog = dynamic_cast<MsgShowGift*>(GameCanvas::currentDialog.get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->giftCount(), 2);
}

TEST_F(BoxMessages, ABoxCutShortShowsNothing) {
    // The kinds differ in where they would show, so a dialog box, one with a prize image and a
    // chest are each cut short. The third payload is broken in another way: it announces 100 gifts
    // and has a single byte left.
    const msgtest::Bytes cases[] = {
        box(1).cut(1),
        box(21).cut(30),
        Payload().b(1).utf("Rương").utf("").b(100).b(4),
        box(23).cut(2),
    };
    for (const auto& payload : cases) {
        send(-34, payload);
        // All three places are checked after each payload, since gifts read before the data ran
        // out must not leave a half-filled box or chest behind.
        EXPECT_FALSE(GameCanvas::currentDialog);
        EXPECT_FALSE(GameCanvas::overHeadGift);
        EXPECT_EQ(GameScreen::vecObject.size(), 0);
    }
}

TEST_F(BoxMessages, TheChoiceBoxSendsThePickForItsBoxItem) {
    send(69, choice(3));
    auto* dialog = dynamic_cast<MsgGiftLogin*>(GameCanvas::overlayDialog.get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->giftKind, MsgGiftLogin::kChooseOne);
    ASSERT_TRUE(dialog->boxItem);
    EXPECT_EQ(dialog->boxItem->itemId, 412);
    EXPECT_EQ(dialog->boxItem->typeObject, 4);
    EXPECT_EQ(dialog->boxItem->iconId, -1);
    EXPECT_EQ(dialog->boxItem->name, "Hộp chọn");
    ASSERT_EQ(dialog->giftCount(), 3);
    EXPECT_EQ(dialog->gifts->elementAt(2)->amount, 3);
    EXPECT_EQ(dialog->gifts->elementAt(1)->giftState, 2);

    // Counts the messages sent so far, so the check below proves that confirming sends exactly one
    // more.
    const size_t before = sent().size();
    dialog->selected = 2;
    dialog->commandPointer(MsgGiftLogin::kConfirm, -1);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), before + 1);
    // The reply names the box item and then the pick: 412 is 0x019c, followed by the type 4 and
    // the selected index 2.
    EXPECT_EQ(requests.back(), (Sent{69, "019c" "04" "02"}));
}

TEST_F(BoxMessages, AChoiceBoxCutShortShowsNothing) {
    send(69, choice(2).cut(1));
    EXPECT_FALSE(GameCanvas::overlayDialog);
    // Announces 90 choices while two bytes follow, so the count in a message cannot be relied on
    // to match its data.
    send(69, Payload().utf("Hộp").utf("").b(90).s(1));
    EXPECT_FALSE(GameCanvas::overlayDialog) << "more choices than bytes";
}

}  // namespace
