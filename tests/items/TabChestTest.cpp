// The storage chest tab: what each command sends or asks, typed amounts
// capped at the stack, the whole-stack take-out, the gem stones' functions
// menu, and an entry that vanished before the amount's OK.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterWindowSupport.h"
#include "items/TabChest.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

using namespace charwin;

namespace {

// The chest list is a static of Player that outlives a test, so this fixture empties it on both
// sides of a test and hands the tab a pointer to it. A test adds its entries after set-up, and the
// tab sees them through that pointer.
class Chest : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        Player::vecChest.removeAllElements();
        chest = std::make_shared<TabChest>("Rương", &Player::vecChest, 20, MainTab::tabAreaX);
        chest->extendCommand = std::make_shared<iCommand>("Mở rộng", TabChest::kExtendId, -1, chest.get());
        chest->initCmd();
    }
    void TearDown() override {
        Player::vecChest.removeAllElements();
        Window::TearDown();
    }
    // Moving the cursor alone is not enough: getItemCurNew takes up the entry under it, and the
    // tab's buttons follow from that. Call this again after changing the list or the cell.
    void pick(int32_t cell) {
        chest->cursor = cell;
        chest->getItemCurNew();
    }
    void typeAndOk(const std::string& text) const {
        // A failed ASSERT leaves this helper but not the calling test, which then goes on to its
        // own checks. The text is written straight into the field, so key input plays no part.
        ASSERT_TRUE(chest->inputDialog);
        chest->inputDialog->field->text = text;
        chest->inputDialog->okCommand->perform();
    }
    std::shared_ptr<TabChest> chest;
};

TEST_F(Chest, CommandsSendTheirRequests) {
    // In the expected bytes, 0005 03 is piece 5 and 0014 04 is potion 20; the last four bytes are
    // the amount. Typing 999 against a stack of 20 gives 00000014, which is 20 in hex. Text and
    // negatives become 1, while 0 stays 0. An empty list means that nothing may be sent.
    const struct {
        const char* what;
        int32_t cell, id, subId;
        const char* typed;
        std::vector<std::string> sent;
    } cases[] = {
        {"take out one", 0, 4, -1, nullptr, {"-32:02000503" "00000001"}},
        {"extend", 0, 8, -1, nullptr, {"-32:05000000" "00000000"}},
        {"all of a stack", 1, 12, 0, nullptr, {"-32:02001404" "00000014"}},
        {"another sub-id only closes", 1, 12, 1, nullptr, {}},
        {"a stack of one at once", 2, 11, -1, nullptr, {"-32:02001504" "00000001"}},
        {"typed amount", 1, 5, 0, "7", {"-32:02001404" "00000007"}},
        {"typed beyond the stack", 1, 5, 0, "999", {"-32:02001404" "00000014"}},
        {"typed text", 1, 5, 0, "abc", {"-32:02001404" "00000001"}},
        {"typed negative", 1, 5, 0, "-4", {"-32:02001404" "00000001"}},
        {"typed 0", 1, 5, 0, "0", {"-32:02001404" "00000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The three entries are rebuilt for each case, so the cell numbers 0, 1 and 2 mean the
        // same piece, stack of 20 and stack of one throughout.
        Player::vecChest.removeAllElements();
        Player::vecChest.addElement(equipment(5, 0));
        Player::vecChest.addElement(potion(20, 20));
        Player::vecChest.addElement(potion(21, 1));
        forget();
        pick(c.cell);
        chest->commandPointer(c.id, c.subId);
        if (c.typed) typeAndOk(c.typed);
        EXPECT_EQ(sentNow(), c.sent);
        GameCanvas::end_Dialog();
    }
}

TEST_F(Chest, AmountDialogOffersAllOrAnAmount) {
    Player::vecChest.addElement(potion(20, 20));
    pick(0);
    chest->commandPointer(11, -1);
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, "Bạn muốn lấy ra bao nhiêu Bình 20");
    EXPECT_EQ(GameCanvas::currentDialog->commands.elementAt(0)->caption, "Tất cả");
    // What opening the dialog may have sent is dropped first, so the check below counts the
    // button's request alone.
    forget();
    GameCanvas::currentDialog->commands.elementAt(0)->perform();
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-32:02001404" "00000014"}) << "one request for the stack";
}

TEST_F(Chest, TypedAmountForAnEntryThatWentSendsNothing) {
    Player::vecChest.addElement(potion(20, 20));
    pick(0);
    chest->commandPointer(5, 0);
    // The entry goes while its dialog is still open, so cell 0 points past the end of the list
    // when OK runs. The command has to look at the list again then instead of relying on the
    // earlier pick.
    Player::vecChest.removeAllElements();
    forget();
    typeAndOk("3");
    EXPECT_TRUE(sentNow().empty());
}

TEST_F(Chest, GemStonesOfferTheFunctionsMenuInPlaceOfExtend) {
    Player::vecChest.addElement(potion(44, 3));
    Player::vecChest.addElement(potion(80, 3));
    pick(0);
    ASSERT_EQ(chest->commandButtons.size(), 2);
    EXPECT_EQ(chest->commandButtons.elementAt(1)->id, 9);
    pick(1);
    ASSERT_EQ(chest->commandButtons.size(), 2);
    EXPECT_EQ(chest->commandButtons.elementAt(1)->id, 8);
    EXPECT_EQ(chest->setCmdEndInfo()->id, 8);
    // The picked entry is still potion 80, so the menu opens without a gem stone under the cursor.
    // Its first row is 8, which keeps extending within reach where button 9 has taken its place.
    chest->commandPointer(9, -1);
    std::vector<int32_t> ids;
    for (const auto& row : GameCanvas::menu->items->list) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{8, 7, 13}));
}

}  // namespace
