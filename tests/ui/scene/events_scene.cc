// The event dialogs over the backdrop: the top-up list with its first row
// selected, a tier-2 reward reveal in full graphics, the login gift grid
// with its second cell highlighted, the lucky wheel with its reel rolling
// and the dice game showing a roll won on "Tài". Checked at chosen pixels
// by tests/e2e/test_events_scenes.py.
#include <memory>
#include <string>

#include "events/MsgGiftLogin.h"
#include "events/LuckyScreen.h"
#include "events/MsgShowGift.h"
#include "events/NapTheScreen.h"
#include "events/QuaNapThe.h"
#include "events/TaiXiuScreen.h"
#include "items/ItemQuaNT.h"
#include "items/MainItem.h"
#include "scene/UiScene.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Item_Drop.h"

namespace {
std::shared_ptr<InfoMemList> milestone(int32_t id, int32_t amount, int8_t state, int rewards) {
    auto row = std::make_shared<InfoMemList>(id);
    row->rewardCell = std::make_shared<QuaNapThe>(amount, state, int16_t(rewards));
    for (int i = 0; i < rewards; ++i) {
        row->rewardCell->items.addElement(std::make_shared<ItemQuaNT>(int8_t(4), int16_t(i), int16_t(i)));
    }
    return row;
}

std::shared_ptr<Item_Drop::Gifts> gifts(int count) {
    auto list = std::make_shared<Item_Drop::Gifts>();
    for (int i = 0; i < count; ++i) {
        auto gift = std::make_shared<Item_Drop>(int16_t(i), Item_Drop::kPotion, "G" + std::to_string(i), 0, 0,
                                                int16_t(-1), int8_t(0));
        gift->amount = 5;
        list->addElement(gift);
    }
    return list;
}

uiscene::Register topUp("top-up-list", [] {
    PaintListScreen::Rows rows;
    rows.addElement(milestone(1, 1000, QuaNapThe::kViewOnly, 2));
    rows.addElement(milestone(2, 5000, QuaNapThe::kClaimable, 5));
    rows.addElement(milestone(3, 20000, QuaNapThe::kClaimed, 1));
    NapTheScreen::instance = std::make_shared<NapTheScreen>(rows, 12000);
    NapTheScreen::instance->selectedRow = 0;
    NapTheScreen::instance->Show(GameCanvas::currentScreen);
});

uiscene::Register tierReveal("gift-tier-2", [] {
    GameCanvas::lowGraphics = false;
    auto box = std::make_shared<MsgShowGift>();
    box->setinfoShow_Gift(12, "Quà", "", gifts(2), -1);
    GameCanvas::currentDialog = box;
});

uiscene::Register loginGrid("login-grid", [] {
    auto list = gifts(3);
    list->elementAt(1)->giftState = 1;
    auto grid = std::make_shared<MsgGiftLogin>();
    grid->setinfoShow_GiftLogin(MsgGiftLogin::kDailyGift, "Quà", "", list, 0, "Nhận", nullptr);
    GameCanvas::currentDialog = grid;
});

// 80 frames into a spin: the reel rolls in the hub for about three seconds
// more before the reveal.
uiscene::Register luckyMidSpin(
    "lucky-mid-spin",
    [] {
        LuckyScreen::prizeList = {};
        for (int i = 0; i < 14; ++i) {
            LuckyScreen::prizeList.addElement(std::make_shared<MainItem>(int8_t(4), int16_t(i), int16_t(i)));
        }
        auto wheel = std::make_shared<LuckyScreen>();
        wheel->setPosPotion();
        wheel->startSpin(gifts(8));
        for (int i = 0; i < 80; ++i) wheel->UpdateStepQuaySo();
        wheel->Show(GameCanvas::currentScreen);
        LuckyScreen::instance = std::move(wheel);
    },
    300, 250);

// A roll of 6, 6, 5 landed on "Tài", where the player had staked 25,000:
// the result shows for 200 frames.
uiscene::Register diceRolled(
    "dice-rolled",
    [] {
        auto game = std::make_shared<TaiXiuScreen>("Tài Xỉu", 120000, 80000, 25000, TaiXiuScreen::kOver, int16_t(0));
        game->startRoll(TaiXiuScreen::kOver, {6, 6, 5});
        while (game->state != TaiXiuScreen::kResult) game->UpdateStepQuaySo();
        game->Show(GameCanvas::currentScreen);
        TaiXiuScreen::instance = std::move(game);
    },
    300, 250);
}  // namespace
