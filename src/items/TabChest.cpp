/*
 * Turns the player's choices on the chest grid into requests to take items out or extend the
 * chest. Each command carries a number that commandPointer looks up in one table, and the take out
 * handlers act on selected_, the entry getMenuActionItem last picked under the cursor. Taking part
 * of a stack passes through dialogs whose buttons come back as further command numbers. initCmd
 * must run before the commands can be looked up.
 */
#include "items/TabChest.h"

#include <algorithm>
#include <utility>

#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace {
constexpr int8_t kTakeOut = 2;
constexpr int8_t kExtend = 5;
constexpr int32_t kMenuLayout = 2;
}  // namespace

TabChest::TabChest(std::string title, Items* items, int32_t cellCount, int32_t x)
    : MainTabShop(std::move(title), items, cellCount, x) {
    icon = kChestIcon;
}

void TabChest::make(const std::string& caption, int32_t id) {
    commands_[{id, kNoSub}] = std::make_shared<iCommand>(caption, id, kNoSub, this);
}

// The extend command is null until the opener sets it, and a pair that was not made also gives
// null, so callers must test the result.
std::shared_ptr<iCommand> TabChest::itemCommand(int32_t id, int32_t subId) {
    if (id == kExtendId) return extendCommand;
    const auto found = commands_.find({id, subId});
    return found == commands_.end() ? nullptr : found->second;
}

void TabChest::initCmd() {
    struct Row {
        const std::string* caption;
        int32_t id;
    };
    static const Row kRows[] = {
        {&T::selectCaption, kSelectId},        {&T::getCaption, 4}, {&T::getCaption, 11},
        {&T::takeAllMaterialsCaption, 7},      {&T::functionsCaption, 9},
        {&T::takeAllGemsCaption, 13},
    };
    for (const Row& row : kRows) make(*row.caption, row.id);
    selectCommand = itemCommand(kSelectId, kNoSub);
    // weak_from_this gives an empty pointer until a shared_ptr owns the tab, so this cannot move
    // into the constructor.
    ItemCommands::chest = weak_from_this();
}

const std::map<int32_t, TabChest::Handler>& TabChest::handlers() {
    // Numbers 5, 6 and 12 come back from buttons built in askAmount and askTyped, not from the
    // rows of initCmd.
    static const std::map<int32_t, Handler> table{
        {4, &TabChest::takeOne},           {5, &TabChest::askTyped},     {6, &TabChest::sendTyped},
        {7, &TabChest::takeAllMaterials},  {8, &TabChest::extend},       {9, &TabChest::functionsMenu},
        {10, &TabChest::actionMenu},       {11, &TabChest::askAmount},   {12, &TabChest::takeStack},
        {13, &TabChest::takeAllGems},
    };
    return table;
}

void TabChest::commandPointer(int32_t id, int32_t subId) {
    const auto found = handlers().find(id);
    if (found != handlers().end()) (this->*found->second)(subId);
}

std::shared_ptr<MainTabShop::Commands> TabChest::getMenuActionItem() {
    // The pick is stored, not just returned, because the handlers chosen from the menu read it
    // later.
    selected_ = itemAt(cursor);
    // The picked entry's info box shows once the grid has rested.
    infoItem = selected_;
    if (!selected_) return nullptr;
    return std::make_shared<Commands>(selected_->getActionChest());
}

void TabChest::takeOut(const MainItem& item, int32_t amount) {
    GlobalService::gI().Chest(kTakeOut, item.itemId, item.typeObject, amount);
}

void TabChest::openMenu(std::shared_ptr<Commands> rows) {
    if (!rows || rows->size() == 0 || !GameCanvas::menu) return;
    GameCanvas::menu->startAt(std::move(rows), kMenuLayout, T::menuCaption);
}

void TabChest::takeOne(int32_t) {
    if (selected_) takeOut(*selected_, 1);
}

void TabChest::askTyped(int32_t) {
    // The amount question may still be open and has to go before the input dialog takes its place.
    GameCanvas::end_Dialog();
    if (!selected_) return;
    if (selected_->quantity == 1) return takeOut(*selected_, 1);
    inputDialog = std::make_shared<InputDialog>();
    inputDialog->setinfo(T::enterAmountText, std::make_shared<iCommand>(T::getCaption, 6, kNoSub, this), true,
                         selected_->displayName);
    GameCanvas::overlayDialog = inputDialog;
}

void TabChest::sendTyped(int32_t) {
    if (!selected_ || !inputDialog || !inputDialog->field) return;
    const int32_t typed = TabInventory::parseAmount(inputDialog->field->text);
    // The stack is looked up again because the chest may have changed during typing. The fresh
    // count caps the amount: 50 typed against 20 held sends 20.
    const auto held = MainItem::getItemVec(selected_->typeObject, selected_->itemId, Player::vecChest);
    if (!held) return;
    GameCanvas::end_Dialog();
    takeOut(*held, std::min<int32_t>(typed, held->quantity));
}

void TabChest::takeAllMaterials(int32_t) { Player::SetMaterialToInven(MainItem::kMaterialKind); }

void TabChest::extend(int32_t) { GlobalService::gI().Chest(kExtend, 0, 0, 0); }

void TabChest::functionsMenu(int32_t) {
    auto rows = std::make_shared<Commands>();
    for (int32_t id : {kExtendId, 7, 13})
        if (auto row = itemCommand(id, kNoSub)) rows->addElement(row);
    openMenu(std::move(rows));
}

void TabChest::actionMenu(int32_t) { openMenu(getMenuActionItem()); }

void TabChest::askAmount(int32_t) {
    if (!selected_) return;
    if (selected_->quantity == 1) return takeOut(*selected_, 1);
    GameCanvas::Commands buttons;
    buttons.addElement(std::make_shared<iCommand>(T::allCaption, 12, 0, this));
    buttons.addElement(std::make_shared<iCommand>(T::amountCaption, 5, 0, this));
    GameCanvas::Start_Normal_DiaLog_New(T::takeOutQuestion + selected_->displayName, std::move(buttons), true,
                                        selected_->name);
}

// Sub 0, carried by the button for the whole stack, takes everything; another sub only closes the
// dialog.
void TabChest::takeStack(int32_t subId) {
    if (subId == 0 && selected_) takeOut(*selected_, selected_->quantity);
    GameCanvas::end_Dialog();
}

void TabChest::takeAllGems(int32_t) { Player::SetDiamondToInven(); }
