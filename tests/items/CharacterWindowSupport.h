/*
 * Window::SetUp resets the static game state the character window runs on (canvas size, dialog,
 * inventory, player, menu), opens the tab screen and keeps its bag tab in `bag`. Tests fill
 * Player::vecInventory with the item makers, then drive the bag through taps or by running a
 * command directly. What that sends is read back with sentNow, which returns only the requests
 * added since the previous call. A derived fixture that wants another canvas size assigns
 * canvasWidth and canvasHeight before it calls this SetUp, because they are read there.
 */
#pragma once
// Shared fixture of the character window tests: the window built as the
// game builds it on a 300 x 250 touch canvas, a player, and bag items made
// field by field.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/ListsSupport.h"
#include "ui/TabScreen.h"
#include "ui/UiFakes.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace charwin {

inline std::shared_ptr<Item> equipment(int16_t id, int8_t slot, int8_t colour = 0, int16_t levelRequire = 0) {
    auto item = std::make_shared<Item>();
    item->itemId = id;
    item->equipSlot = slot;
    item->color = colour;
    item->levelRequire = levelRequire;
    item->sortGroup = 3;
    item->name = "Kiếm " + std::to_string(id);
    item->displayName = item->name;
    return item;
}

inline std::shared_ptr<Potion> potion(int16_t id, int16_t quantity) {
    auto item = std::make_shared<Potion>(Potion::kPotion, id, quantity, false);
    item->name = "Bình " + std::to_string(id);
    item->displayName = item->name;
    return item;
}

inline std::shared_ptr<MainMaterial> material(int16_t id, int16_t quantity) {
    auto item = std::make_shared<MainMaterial>(MainItem::kMaterialKind, id, "Đá", 0, 1, quantity, 0, 0, 0);
    item->displayName = item->name;
    return item;
}

class Window : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        mFont::loadmFont();
        uitest::layOutCanvas();
        // Assigned after layOutCanvas so that the fixture's own size stands. The halves are
        // separate fields and must change together with the full sizes.
        GameCanvas::canvasWidth = canvasWidth;
        GameCanvas::canvasHeight = canvasHeight;
        GameCanvas::canvasHalfWidth = canvasWidth / 2;
        GameCanvas::canvasHalfHeight = canvasHeight / 2;
        GameCanvas::end_Dialog();
        Player::vecInventory.removeAllElements();
        Player::bagCapacity = 30;
        GameScreen::player = std::make_shared<Player>();
        // The menu is made once and kept for later tests, while activeMenu is only a raw pointer
        // to it and is set again for each test.
        if (!GameCanvas::menu) GameCanvas::menu = std::make_unique<Menu>();
        GameCanvas::activeMenu = GameCanvas::menu.get();
        GameCanvas::addTabStart();
        GameCanvas::tabScreen->Show(nullptr);
        bag = TabInventory::characterBag();
        // A failed ASSERT leaves only this function, so a derived SetUp has to check
        // HasFatalFailure before it goes on.
        ASSERT_TRUE(bag);
    }
    void TearDown() override {
        GameCanvas::end_Dialog();
        Player::vecInventory.removeAllElements();
        GameScreen::player.reset();
    }
    // The fold adds the items from left to right, so on an empty bag the first argument gets index
    // 0.
    template <class... Items>
    static void fillBag(Items... items) {
        (Player::vecInventory.addElement(items), ...);
    }
    // The centre of bag cell i.
    std::array<int32_t, 2> cell(int32_t i) const {
        // Cells run row by row: i equal to gridColumns gives column 0 of row 1, and s / 2 moves
        // from the cell's corner to its centre.
        const int32_t s = MainTab::cellSize;
        return {bag->contentX + (i % MainTab::gridColumns) * s + s / 2,
                bag->contentY + (i / MainTab::gridColumns) * s + s / 2};
    }
    void tapCell(int32_t i) const {
        const auto [x, y] = cell(i);
        liststest::tap(x, y);
    }
    // Picks cell i and performs the bag's command (id, subId).
    void run(int32_t i, int32_t id, int32_t subId = -1) const {
        // The cursor has to be set before getItemCurNew, and both come before the command; no tap
        // or button is involved.
        bag->cursor = i;
        bag->getItemCurNew();
        bag->commandPointer(id, subId);
    }
    // Types `text` into the input dialog the bag opened last and performs
    // its OK command.
    void typeAndOk(const std::string& text) const {
        ASSERT_TRUE(bag->inputDialog);
        bag->inputDialog->field->text = text;
        bag->inputDialog->okCommand->perform();
    }
    // The command of the open message box with that id.
    static std::shared_ptr<iCommand> boxCommand(int32_t id) {
        const MsgDialog* box = GameCanvas::currentDialog.get();
        if (!box) return nullptr;
        // Empty slots in the list are skipped, and an id that no command has ends in nullptr, as a
        // closed box does.
        for (const auto& c : box->commands.list)
            if (c && c->id == id) return c;
        return nullptr;
    }
    static std::string boxText() {
        const MsgDialog* box = GameCanvas::currentDialog.get();
        return box ? box->text : "";
    }

    // The requests queued since the last look, as "command:hex payload".
    std::vector<std::string> sentNow() {
        const auto all = liststest::requests();
        // requests() returns the whole queue, and seen_ counts what was already handed out: with 3
        // seen and 5 queued, the last 2 are returned. The min keeps the start inside the list if
        // the queue has become shorter than seen_.
        std::vector<std::string> fresh(all.begin() + long(std::min(seen_, all.size())), all.end());
        seen_ = all.size();
        return fresh;
    }
    // Moves the mark past everything queued so far, so that requests sent during preparation do
    // not show up in a later sentNow.
    void forget() { sentNow(); }

    std::shared_ptr<TabInventory> bag;
    int32_t canvasWidth = 300;
    int32_t canvasHeight = 250;

private:
    size_t seen_ = 0;
};

}  // namespace charwin
