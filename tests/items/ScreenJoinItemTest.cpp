// The material combining dialog: its width and cells by screen width, the
// amount texts, the combine requests and their refusals, the ingredient
// counts multiplied by the amount or the result, and the fly-in that takes
// no input until the result shows.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "UpgradeTestSupport.h"
#include "items/ScreenJoinItem.h"
#include "platform/mGraphics.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
class Join : public GameTest {
protected:
    void SetUp() override { canvas(); }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        ScreenJoinItem::clearInstance();
    }
    static std::shared_ptr<MainItem> stone(int16_t id, int16_t quantity) {
        return std::make_shared<MainItem>(MainItem::kMaterialKind, id, int16_t(3), quantity, int8_t(5), int8_t(0));
    }
    static ScreenJoinItem& filled() {
        ScreenJoinItem& s = ScreenJoinItem::gI();
        s.setInfoJoin("Ghép đá", {stone(9, 1), stone(5, 2), stone(6, 3)});
        return s;
    }
    // The key (0 left, 2 right as directions; 5 the fire key) held for one
    // updatekey.
    static void press(ScreenJoinItem& s, int32_t key) {
        GameCanvas::holdKeys[size_t(key)] = true;
        s.updatekey();
        GameCanvas::holdKeys[size_t(key)] = false;
    }
    // The id of the one button drawn pressed (-100 for none or several).
    static int32_t focused(const ScreenJoinItem& s) {
        int32_t id = -100, count = 0;
        for (const auto& c : s.commandButtons.list)
            if (c->pressedLook) ++count, id = c->id;
        return count == 1 ? id : -100;
    }
    static std::vector<int32_t> ids(const ScreenJoinItem::Commands& list) {
        std::vector<int32_t> out;
        for (const auto& c : list.list) out.push_back(c->id);
        return out;
    }
};

TEST_F(Join, TheDialogIs190To210WideWithCellsOf20Or28) {
    const struct {
        int32_t screen, width, cell;
    } cases[] = {{180, 190, 20}, {200, 200, 20}, {210, 210, 28}, {260, 210, 28}};
    for (const auto& c : cases) {
        GameCanvas::canvasWidth = c.screen;
        GameCanvas::canvasHalfWidth = c.screen / 2;
        ScreenJoinItem s;
        s.setInfoJoin("x", {stone(9, 1), stone(5, 2)});
        EXPECT_EQ(s.dialogWidth, c.width) << c.screen;
        EXPECT_EQ(s.cellSize, c.cell) << c.screen;
        EXPECT_EQ(s.slotPositions[1][0], c.screen / 2 - c.width / 4 - c.cell / 2);
    }
}

TEST_F(Join, AnEmptyListLeavesTheDialogAsItWas) {
    ScreenJoinItem& s = filled();
    s.setInfoJoin("other", {});
    EXPECT_EQ(s.slotItems.size(), 3u);
}

TEST_F(Join, AmountTextsOutsidePositive16BitNumbersGiveOne) {
    const struct {
        const char* text;
        int16_t amount;
    } cases[] = {{"5", 5}, {" 7 ", 7}, {"+3", 3}, {"0", 1}, {"-3", 1}, {"abc", 1}, {"", 1}, {"40000", 1},
                 {"32767", 32767}};
    for (const auto& c : cases) EXPECT_EQ(ScreenJoinItem::amountFromText(c.text), c.amount) << c.text;
    ScreenJoinItem& s = filled();
    s.commandPointer(ScreenJoinItem::kAmount, -1);
    ASSERT_EQ(GameCanvas::currentDialog.dialog(), s.amountDialog);
    s.amountDialog->field->text = "5";
    s.commandPointer(ScreenJoinItem::kAmountOk, 0);
    EXPECT_EQ(s.amount, 5);
    EXPECT_EQ(s.shownQuantity(*s.slotItems[1]), 10);
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(Join, CombineSendsTheResultAndAmountAndRefusesAnAmountOfZero) {
    ScreenJoinItem& s = filled();
    s.amount = 0;
    s.commandPointer(ScreenJoinItem::kCombine, -1);
    EXPECT_EQ(boxText(), "Bạn chưa nhập số lượng muốn ghép.");
    EXPECT_TRUE(sent().empty());
    s.amount = 4;
    s.commandPointer(ScreenJoinItem::kCombine, -1);
    EXPECT_EQ(boxText(), "Vui lòng chờ.");
    s.commandPointer(ScreenJoinItem::kAgain, -1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-50, "0101000907" "0004"}, {-50, "01040000000000"}}));
}

TEST_F(Join, TheResultMultipliesIngredientsAndCapsWhatTheyShow) {
    ScreenJoinItem& s = filled();
    s.amount = 5;
    s.setItemJoin(stone(9, 1), true);
    EXPECT_EQ(s.slotItems[1]->quantity, 10);
    EXPECT_TRUE(s.slotItems[0]->removed);
    ScreenJoinItem& big = filled();
    big.slotItems[2]->quantity = 30000;
    big.setItemJoin(stone(9, 3), false);
    EXPECT_EQ(big.slotItems[1]->quantity, 6);
    EXPECT_EQ(big.slotItems[2]->quantity, ScreenJoinItem::kShownCap);
    big.amount = 3;
    big.slotItems[1]->quantity = 20000;
    EXPECT_EQ(big.shownQuantity(*big.slotItems[1]), ScreenJoinItem::kShownCap);
}

TEST_F(Join, IngredientsFlyWithoutInputAndThenOfferToCombineAgain) {
    ScreenJoinItem& s = filled();
    s.amount = 5;
    s.setItemJoin(stone(9, 1), true);
    int frames = 0;
    bool deaf = true;
    while (s.joinState == ScreenJoinItem::kCombining && frames < 100) {
        GameCanvas::pointerX = s.combineCommand->x;
        GameCanvas::pointerY = s.combineCommand->y;
        GameCanvas::pointerTap = true;
        s.updatePointer();
        GameCanvas::pointerTap = false;
        s.update();
        deaf = deaf && msgtest::sentExceptPictures().empty();
        ++frames;
    }
    EXPECT_TRUE(deaf);
    EXPECT_EQ(frames, 10 + s.dialogWidth / 16 + 11);
    EXPECT_EQ(s.joinState, ScreenJoinItem::kDone);
    EXPECT_EQ(s.amount, 1);
    EXPECT_FALSE(s.slotItems[0]->removed);
    EXPECT_TRUE(s.slotItems[1]->removed);
    EXPECT_EQ(ids(s.commandButtons), (std::vector<int32_t>{ScreenJoinItem::kAgain, ScreenJoinItem::kClose}));
}
// Left and right walk the buttons without wrapping, the focused one drawn
// pressed, and the fire key presses it: "Số lượng" first while choosing,
// "Ghép tiếp" first after the result.
TEST_F(Join, KeysMoveTheFocusAlongTheButtonsAndFirePressesIt) {
    constexpr int32_t kLeft = 4, kRight = 6, kFire = 5;
    const size_t before = msgtest::sentExceptPictures().size();
    const auto sentSince = [before] {
        const std::vector<Sent> all = msgtest::sentExceptPictures();
        return std::vector<Sent>(all.begin() + long(std::min(before, all.size())), all.end());
    };
    ScreenJoinItem& s = filled();
    EXPECT_EQ(focused(s), ScreenJoinItem::kAmount);
    const struct {
        int32_t key, focus;
    } walk[] = {{kRight, ScreenJoinItem::kCombine}, {kRight, ScreenJoinItem::kClose}, {kRight, ScreenJoinItem::kClose},
                {kLeft, ScreenJoinItem::kCombine},  {kLeft, ScreenJoinItem::kAmount},  {kLeft, ScreenJoinItem::kAmount},
                {kRight, ScreenJoinItem::kCombine}};
    for (const auto& step : walk) {
        press(s, step.key);
        EXPECT_EQ(focused(s), step.focus) << step.key;
    }
    s.amount = 2;
    press(s, kFire);
    EXPECT_EQ(sentSince(), (std::vector<Sent>{{-50, "0101000907" "0002"}}));
    EXPECT_FALSE(GameCanvas::holdKeys[kFire]);

    GameCanvas::currentDialog.reset();
    s.setItemJoin(stone(9, 1), true);
    for (int i = 0; i < 100 && s.joinState == ScreenJoinItem::kCombining; ++i) s.update();
    ASSERT_EQ(s.joinState, ScreenJoinItem::kDone);
    EXPECT_EQ(focused(s), ScreenJoinItem::kAgain);
    press(s, kRight);
    press(s, kRight);
    EXPECT_EQ(focused(s), ScreenJoinItem::kClose);
    press(s, kLeft);
    press(s, kFire);
    EXPECT_EQ(sentSince(), (std::vector<Sent>{{-50, "0101000907" "0002"}, {-50, "01040000000000"}}));
}

// A button without a caption takes no focus: moving onto it sends the focus
// back to the first button.
TEST_F(Join, AButtonWithoutACaptionSendsTheFocusBackToTheFirst) {
    ScreenJoinItem& s = filled();
    s.combineCommand->caption.clear();
    press(s, 6);
    EXPECT_EQ(s.selectedButton, 0);
    EXPECT_EQ(focused(s), ScreenJoinItem::kAmount);
    s.combineCommand->caption = "Ghép";
}

// What the dialog paints is clipped to its column: the slots see the clip
// of the dialog's width over the whole screen height.
TEST_F(Join, TheDialogPaintsInsideItsColumn) {
    struct ClipNoting : MainItem {
        ClipNoting() : MainItem(kMaterialKind, 5, 3, 2, 0, 0) {}
        void paintAllItem(mGraphics& g, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool) override {
            clip = {g.isClip ? 1 : 0, g.clipX + g.clipTranslateX, g.clipY + g.clipTranslateY, g.clipW, g.clipH};
        }
        std::array<int32_t, 5> clip{};
    };
    auto noting = std::make_shared<ClipNoting>();
    ScreenJoinItem& s = ScreenJoinItem::gI();
    s.setInfoJoin("Ghép đá", {stone(9, 1), noting});
    msgtest::PaintedScreen picture(240, 220);
    mGraphics g;
    s.paint(g);
    EXPECT_EQ(noting->clip, (std::array<int32_t, 5>{1, 120 - s.dialogWidth / 2, 0, s.dialogWidth, 220}));
}
}  // namespace
