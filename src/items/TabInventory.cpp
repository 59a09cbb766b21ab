/*
 * Runs the bag grid's commands: use or wear, hotkeys, selling, the chest, the market, comparison,
 * badges and pets. A command fires commandPointer, which looks its id up in one static table and
 * calls that handler with the sub-id. Opening the menu of the cell under the cursor stores its
 * item as infoItem; the sale, chest, hotkey and market handlers then act on that stored item,
 * while badge and pet handlers read the cursor again. Actions that need an amount or a
 * confirmation run in several steps, each dialog button carrying the id of the next handler.
 * Between steps the state lives in inputDialog and in the static sellAmount and sellList, which
 * every bag shares, so the steps must run in order.
 */
#include "items/TabInventory.h"

#include <algorithm>
#include <utility>

#include "items/MainItem.h"
#include "items/TabEquip.h"
#include "messages/GlobalService.h"
#include "platform/ParseInt.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/SaveRms.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Also the value of sub-id 0 in the sale commands, which saleSend passes on as the action.
constexpr int8_t kSell = 0;
constexpr int8_t kPutInChest = 1;
constexpr int8_t kMarketSell = 10;
// The bag's MainTab type, sent as the market tab byte.
constexpr int8_t kBagMarketTab = int8_t(MainTab::kNoType);
// Sent in place of an item's typeObject when the offer is xu and not an item.
constexpr int8_t kXuKind = 4;
constexpr int32_t kMenuLayout = 2;
// Zero-based columns; the menu shows them one higher, so 3 and 4 read as keys 4 and 5.
constexpr int32_t kHotKeyColumns[] = {3, 4};
constexpr int32_t kAutoPutOff = 4;
constexpr int32_t kPlusInset = 10;
// Both coordinates of a plus button that has nothing to offer, which puts it off screen without
// destroying it.
constexpr int32_t kHidden = -50;
constexpr int8_t kBagIcon = 0;

// Narrows by clamping instead of wrapping: 40000 becomes 32767 and -5 becomes 0.
int16_t toShort(int32_t value) { return int16_t(std::clamp(value, 0, TabInventory::kMaxShortAmount)); }

// A classRequire of zero or less fits every class. Without a player the own class counts as 0, so
// only such unrestricted pieces pass.
bool classMayWear(const MainItem& item) {
    const int8_t own = GameScreen::player ? GameScreen::player->classId : 0;
    return item.classRequire <= 0 || item.classRequire == own;
}
}  // namespace

TabInventory::TabInventory(std::string title)
    : TabInventory(std::move(title), &Player::vecInventory, Player::bagCapacity, ItemCommands::kCharacterBag) {}

TabInventory::TabInventory(std::string title, Items* items, int32_t cellCount, int8_t tabType)
    : MainTabShop(std::move(title), items, cellCount, MainTab::tabAreaX), tabType(tabType) {}

// Registration has to wait until make_shared has returned: weak_from_this is empty inside the
// constructor, so a bag registered there could not be found. The commands are made first so that
// they exist by the time an item asks for them.
std::shared_ptr<TabInventory> TabInventory::crewStore(std::string title) {
    auto store = std::make_shared<TabInventory>(std::move(title), &Player::vecGroupChest, Player::bagCapacity,
                                                ItemCommands::kGroupChestBag);
    store->icon = kBagIcon;
    store->initCmd();
    store->registerBag();
    return store;
}

// Relies on the bag being the window's first tab. A tab of another class in that place gives null
// through the cast, just as an unbuilt or empty window does.
std::shared_ptr<TabInventory> TabInventory::characterBag() {
    if (!GameCanvas::tabScreen || GameCanvas::tabScreen->tabs.size() == 0) return nullptr;
    return std::dynamic_pointer_cast<TabInventory>(GameCanvas::tabScreen->tabs.elementAt(0));
}

void TabInventory::resetCharacterBag() {
    if (auto bag = characterBag()) bag->setTabType(ItemCommands::kCharacterBag);
}

// --- rules ---

int32_t TabInventory::sellPrice(const MainItem& item, int32_t amount) {
    // Only goods that are not equipment are priced by amount. With an amount of at most 32767 and
    // a 16-bit unit price the product stays below 2^31.
    if (item.typeObject != MainItem::kEquipment) return amount * unitSellPrice;
    // The level counts in whole tens. A level 35 green piece (colour 1) gives 3 + 2 + 1 = 6, so a
    // factor of 10 makes 6 * 10 + 30 = 90, and a cap of 80 would lower that to 80. The cap starts
    // at 0, so equipment is priced at 0 until the price table is set.
    const int32_t price = (item.levelRequire / 10 + 2 * item.color + 1) * equipSellFactor + 30;
    return std::min<int32_t>(equipSellCap, price);
}

// Never returns a negative number: "abc" and "-3" both give 1, while "0" stays 0. Callers still
// have to apply the upper limit.
int32_t TabInventory::parseAmount(const std::string& text) {
    const auto value = parseInt32(text);
    if (!value || *value < 0) return 1;
    return *value;
}

TabInventory::Items TabInventory::sellable(const Items& list, int8_t maxColour) {
    Items found;
    for (const auto& item : list.list) {
        if (!item || item->typeObject != MainItem::kEquipment) continue;
        // A negative colour is left out as well, so maxColour 0 selects exactly colour 0, and 1
        // selects colours 0 and 1.
        if (item->color < 0 || item->color > maxColour) continue;
        if (item->equipSlot < 0 || item->equipSlot > kSellSlotLast) continue;
        found.addElement(item);
    }
    return found;
}

// --- commands ---

void TabInventory::make(const std::string& caption, int32_t id, int32_t subId) {
    commands_[{id, subId}] = std::make_shared<iCommand>(caption, id, subId, this);
}

std::shared_ptr<iCommand> TabInventory::command(int32_t id, int32_t subId) const {
    const auto found = commands_.find({id, subId});
    return found == commands_.end() ? nullptr : found->second;
}

std::shared_ptr<iCommand> TabInventory::itemCommand(int32_t id, int32_t subId) { return command(id, subId); }

// Fills the command map from the row table of the current tabType. The rows point at the caption
// strings instead of copying them, so each run reads the captions as they are then, although the
// static tables are built once. Nothing is removed from the map, so a second run under another
// type adds to the first.
void TabInventory::initCmd() {
    struct Row {
        const std::string* caption;
        int32_t id, subId;
    };
    static const Row kCharacterBag[] = {
        {&T::useCaption, 0, kNoSub},       {&T::hotKeyCaption, 1, kNoSub},
        {&T::useCaption, 7, kNoSub},       {&T::sellCaption, 26, 0},
        {&T::throwAwayCaption, 26, 1},     {&T::sellManyCaption, 17, kNoSub},
        {&T::storeCaption, 11, 0},         {&T::storeCaption, 21, 0},
        {&T::selectCaption, 10, kNoSub},   {&T::upgradeCaption, 18, kNoSub},
        {&T::autoPutCaption, 19, kNoSub},  {&T::putAllMaterialsCaption, 28, 0},
        {&T::putAllGemsCaption, 28, 1},    {&T::functionsCaption, 23, kNoSub},
        {&T::selectCaption, 24, kNoSub},   {&T::selectCaption, 25, kNoSub},
        {&T::plusCaption, 31, kNoSub},     {&T::sellWhiteCaption, 14, kNoSub},
        {&T::sellWhiteGreenCaption, 15, kNoSub}, {&T::sellCaption, 16, kNoSub},
    };
    static const Row kGroupChest[] = {{&T::useCaption, 0, kNoSub}, {&T::selectCaption, 10, kNoSub}};
    static const Row kMarket[] = {
        {&T::sellCaption, 27, kNoSub}, {&T::selectCaption, 10, kNoSub}, {&T::sellXuCaption, 29, kNoSub}};
    static const Row kBadges[] = {
        {&T::useCaption, 32, kNoSub}, {&T::takeOffCaption, 33, kNoSub}, {&T::selectCaption, 10, kNoSub}};
    static const Row kPets[] = {
        {&T::useCaption, 34, kNoSub}, {&T::takeOffCaption, 35, kNoSub}, {&T::selectCaption, 10, kNoSub}};
    const auto fill = [this](const auto& rows) {
        for (const Row& row : rows) make(*row.caption, row.id, row.subId);
    };
    switch (tabType) {
        case ItemCommands::kGroupChestBag: fill(kGroupChest); break;
        case ItemCommands::kMarketBag: fill(kMarket); break;
        case ItemCommands::kCrewIconBag: fill(kBadges); break;
        case ItemCommands::kPetBag: fill(kPets); break;
        // Types without a table of their own share this set, which lets the character window's bag
        // change between its types without making its commands again.
        default: fill(kCharacterBag); break;
    }
    selectCommand = command(kSelectId);
}

// Changes only the type and the registration. The commands stay those initCmd made, so moving to a
// type with its own row table also needs initCmd.
void TabInventory::setTabType(int8_t type) {
    tabType = type;
    registerBag();
}

void TabInventory::registerBag() {
    if (tabType < 0 || tabType >= ItemCommands::kBagTypes) return;
    // A weak reference, so being registered does not keep a closed tab alive. The last bag
    // registered for a type is the one found there.
    ItemCommands::bags[size_t(tabType)] = weak_from_this();
}

void TabInventory::beginFocus() {
    registerBag();
    // The bag's size may have come while another tab was current.
    resize();
    MainTabShop::beginFocus();
}

void TabInventory::resize() {
    // Only the bag types show the bag, whose size the server changes.
    if (tabType <= ItemCommands::kDepositBag || tabType == ItemCommands::kMarketBag) cellCount = Player::bagCapacity;
    layoutScroll();
}

// Picks the item under the cursor and collects its menu. An empty cell returns null and leaves the
// earlier infoItem in place.
std::shared_ptr<TabInventory::Commands> TabInventory::getMenuActionItem() {
    const auto item = itemAt(cursor);
    if (!item) return nullptr;
    // Must come before getActionInven, because the item takes its commands from the bag registered
    // for this type.
    registerBag();
    infoItem = item;
    auto actions = std::make_shared<Commands>(item->getActionInven(tabType));
    if (tabType == ItemCommands::kCharacterBag) {
        compareLines = MainItem::getInfoSS(*item).value_or(mVector<infoShow>{});
    }
    if (tabType == ItemCommands::kMarketBag) {
        // Command 29 exists only in the market bag's table. It is added to each item's menu there,
        // although it sells xu and does not use the item.
        if (auto sellXu = command(29)) actions->addElement(sellXu);
    }
    return actions;
}

// One table serves every bag, whatever its type. It also holds ids that no row table lists, such
// as 2, 8, 9, 12, 13, 20, 22 and 30, which belong to commands made on the spot for menus and
// dialogs.
const std::map<int32_t, TabInventory::Handler>& TabInventory::handlers() {
    static const std::map<int32_t, Handler> table{
        {0, &TabInventory::useItem},         {1, &TabInventory::hotKeyMenu},     {2, &TabInventory::setHotKey},
        {7, &TabInventory::wear},            {8, &TabInventory::saleConfirm},    {9, &TabInventory::saleSend},
        {10, &TabInventory::actionMenu},     {11, &TabInventory::putOne},        {12, &TabInventory::putAmountAsk},
        {13, &TabInventory::putAmountSend},  {14, &TabInventory::sellWhite},     {15, &TabInventory::sellWhiteGreen},
        {16, &TabInventory::sellMany},       {17, &TabInventory::sellManyMenu},  {18, &TabInventory::upgrade},
        {19, &TabInventory::autoPutAsk},     {20, &TabInventory::autoPutChoose}, {21, &TabInventory::putAsk},
        {22, &TabInventory::putAll},         {23, &TabInventory::chestMenu},     {24, &TabInventory::throwMenu},
        {25, &TabInventory::sellMenu},       {26, &TabInventory::saleAsk},       {27, &TabInventory::marketOffer},
        {28, &TabInventory::putEverything},  {29, &TabInventory::sellXuAsk},     {30, &TabInventory::marketSend},
        {31, &TabInventory::compare},        {32, &TabInventory::wearBadge},     {33, &TabInventory::removeBadge},
        {34, &TabInventory::bringPet},       {35, &TabInventory::putPetAway},
    };
    return table;
}

// An id without a handler is ignored. What the sub-id means depends on the handler: a hotkey
// column for 2, the throw-away flag for 8, 9 and 26, a choice number for 20.
void TabInventory::commandPointer(int32_t id, int32_t subId) {
    const auto found = handlers().find(id);
    if (found != handlers().end()) (this->*found->second)(subId);
}

// --- pieces the commands share ---

void TabInventory::openMenu(std::shared_ptr<Commands> rows, const std::string& title) {
    if (!rows || rows->size() == 0 || !GameCanvas::menu) return;
    GameCanvas::menu->startAt(std::move(rows), kMenuLayout, title);
}

// Pairs this bag has no command for are skipped, so a menu offers only what initCmd made, and no
// menu opens when none is left.
void TabInventory::openMenu(std::initializer_list<std::pair<int32_t, int32_t>> ids, const std::string& title) {
    auto rows = std::make_shared<Commands>();
    for (const auto& [id, subId] : ids)
        if (auto row = command(id, subId)) rows->addElement(row);
    openMenu(std::move(rows), title);
}

void TabInventory::askAmount(const std::string& info, const std::string& okCaption, int32_t okId, int32_t okSubId,
                             const std::string& title) {
    // Kept in a member because the OK command carries no text: the handler behind okId reads the
    // field afterwards through typedAmount.
    inputDialog = std::make_shared<InputDialog>();
    inputDialog->setinfo(info, std::make_shared<iCommand>(okCaption, okId, okSubId, this), true, title);
    GameCanvas::overlayDialog = inputDialog;
}

// Empty only when there is no dialog or it has no field. Bad text still counts as typed and gives
// 1, following parseAmount.
std::optional<int32_t> TabInventory::typedAmount() const {
    if (!inputDialog || !inputDialog->field) return std::nullopt;
    return parseAmount(inputDialog->field->text);
}

void TabInventory::sendPut(const MainItem& item, int32_t amount) {
    GlobalService::gI().Chest(kPutInChest, item.itemId, item.typeObject, amount);
}

// --- use, wear, hotkeys ---

void TabInventory::useItem(int32_t) {
    const auto item = selectedItem();
    if (!item) return;
    // Other kinds are ignored here; equipment goes through wear, which sends its own request.
    if (item->typeObject == MainItem::kPotionKind || item->typeObject == MainItem::kCrewItemKind) item->Use_Item();
}

void TabInventory::hotKeyMenu(int32_t) { getMenuHotKey(); }

void TabInventory::getMenuHotKey() {
    auto rows = std::make_shared<Commands>();
    for (const int32_t column : kHotKeyColumns) {
        // The sub-id is the zero-based column that setHotKey receives; only the caption counts
        // from one.
        rows->addElement(std::make_shared<iCommand>(T::keyCaption + " " + std::to_string(column + 1), 2, column, this));
    }
    openMenu(std::move(rows), T::hotKeyCaption);
}

void TabInventory::setHotKey(int32_t column) {
    const auto item = selectedItem();
    // Only potions can go on a hotkey from the bag; for anything else the choice has no effect.
    if (!item || item->typeObject != MainItem::kPotionKind) return;
    Player::setHotKey(column, nullptr, item);
    hotKeyShowCountdown = kHotKeyShowFrames;
}

void TabInventory::wear(int32_t) {
    if (const auto item = selectedItem()) GlobalService::gI().Use_Item(item->itemId, item->typeObject);
}

void TabInventory::upgrade(int32_t) {
    if (const auto item = selectedItem()) GlobalService::gI().Upgrade_Item(1, item->itemId, 0);
}

// Building the menu also stores the item under the cursor as infoItem, so the commands chosen from
// it act on that item.
void TabInventory::actionMenu(int32_t) { openMenu(getMenuActionItem(), T::menuCaption); }

// --- selling and throwing away ---

void TabInventory::saleAsk(int32_t throwAway) {
    const auto item = selectedItem();
    if (!item) return;
    // Equipment is sold piece by piece, so it goes straight to the confirmation without the amount
    // question.
    if (item->typeObject == MainItem::kEquipment) return confirmSale(throwAway);
    askAmount(T::enterAmountText, throwAway != 0 ? T::throwAwayCaption : T::sellCaption, 8, throwAway,
              item->displayName);
}

void TabInventory::saleConfirm(int32_t throwAway) { confirmSale(throwAway); }

// Fixes the amount and asks for confirmation; saleSend later sends exactly the amount shown in the
// question. Equipment gets here directly from saleAsk, other goods through command 8 once an
// amount has been typed.
void TabInventory::confirmSale(int32_t throwAway) {
    const auto item = selectedItem();
    if (!item) return;
    sellAmount = 1;
    if (item->typeObject != MainItem::kEquipment) {
        // Limited first to what the stack holds, then to 16 bits: 50 typed for a stack of 20 gives
        // 20, and 40000 typed for a stack of 40000 gives 32767.
        if (const auto typed = typedAmount()) sellAmount = toShort(std::min<int32_t>(*typed, item->quantity));
    }
    const std::string amount = std::to_string(sellAmount);
    if (throwAway != 0) {
        // Sub-id 1 reaches saleSend as the throw-away action; the sell button below carries 0.
        const auto ok = std::make_shared<iCommand>(T::throwAwayCaption, 9, 1, this);
        GameCanvas::Start_Normal_DiaLog(GameMidlet::format(T::throwConfirmFormat, {amount, item->name}), ok, true);
        return;
    }
    const std::string price = std::to_string(sellPrice(*item, sellAmount));
    const auto ok = std::make_shared<iCommand>(T::sellCaption, 9, 0, this);
    GameCanvas::Start_Normal_DiaLog(GameMidlet::format(T::sellConfirmFormat, {amount, item->name, price, T::xuLabel}),
                                    ok, true);
}

// Sends the amount confirmSale left in sellAmount, so it must only run from that confirmation.
void TabInventory::saleSend(int32_t action) {
    const auto item = selectedItem();
    if (!item) return;
    GlobalService::gI().Sell_Item(int8_t(action), item->itemId, item->typeObject, sellAmount);
    GameCanvas::end_Dialog();
}

void TabInventory::throwMenu(int32_t) { openMenu({{26, 1}}, T::menuCaption); }

void TabInventory::sellMenu(int32_t) { openMenu({{26, 0}}, T::menuCaption); }

void TabInventory::sellManyMenu(int32_t) { openMenu({{14, kNoSub}, {15, kNoSub}}, T::sellManyCaption); }

void TabInventory::sellWhite(int32_t) { Sell_W(items()); }

void TabInventory::sellWhiteGreen(int32_t) { Sell_W_G(items()); }

void TabInventory::sellMany(int32_t) { SellMore(); }

void TabInventory::Sell_W(const Items& list) { askSellMany(sellable(list, 0), T::noWhiteItemText, T::sellWhiteCaption); }

void TabInventory::Sell_W_G(const Items& list) {
    askSellMany(sellable(list, 1), T::noWhiteGreenItemText, T::sellWhiteGreenCaption);
}

// Stores the pieces before asking, so that SellMore sells the same pieces the question counted and
// does not search the bag again. An empty result shows the given text and offers no sale.
void TabInventory::askSellMany(const Items& found, const std::string& none, const std::string& colours) {
    sellList = found;
    if (sellList.size() == 0) return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(none);
    const std::string text =
        T::sellManyPrefix + std::to_string(sellList.size()) + " " + T::itemsWord + " " + colours + "?";
    GameCanvas::Start_Normal_DiaLog(text, command(16), true);
}

void TabInventory::SellMore() {
    for (const auto& item : sellList.list) {
        // One request per piece, each with amount 1, since the list holds separate pieces of
        // equipment.
        if (item) GlobalService::gI().Sell_Item(kSell, item->itemId, item->typeObject, 1);
    }
    GameCanvas::end_Dialog();
}

// --- the chest ---

void TabInventory::putOne(int32_t) {
    if (const auto item = selectedItem()) sendPut(*item, 1);
}

void TabInventory::putAsk(int32_t) {
    const auto item = selectedItem();
    if (!item) return;
    // With a single piece there is nothing to choose. Otherwise the dialog leads to putAll (22)
    // for the whole stack or to putAmountAsk (12) for a part of it.
    if (item->quantity == 1) return sendPut(*item, 1);
    Commands choices;
    choices.addElement(std::make_shared<iCommand>(T::allCaption, 22, 0, this));
    choices.addElement(std::make_shared<iCommand>(T::amountTitle, 12, 0, this));
    GameCanvas::Start_Normal_DiaLog_New(T::putHowManyText + item->displayName, std::move(choices), true, item->name);
}

void TabInventory::putAll(int32_t subId) {
    const auto item = selectedItem();
    // Only sub-id 0 sends the stack; the dialog closes for any sub-id.
    if (subId == 0 && item) sendPut(*item, item->quantity);
    GameCanvas::end_Dialog();
}

void TabInventory::putAmountAsk(int32_t) {
    // Closes the all-or-amount dialog before askAmount opens the input dialog that follows it.
    GameCanvas::end_Dialog();
    const auto item = selectedItem();
    if (!item) return;
    if (item->quantity == 1) return sendPut(*item, 1);
    askAmount(T::enterAmountText, T::storeCaption, 13, kNoSub, item->displayName);
}

void TabInventory::putAmountSend(int32_t) {
    const auto item = selectedItem();
    const auto typed = typedAmount();
    if (!item || !typed) return;
    // Looks the item up again by type and id, because the bag may have changed while the dialog
    // was open. Nothing is sent if it has gone, and the limit is the present quantity: 30 typed
    // with 12 held sends 12.
    const auto held = MainItem::getItemVec(item->typeObject, item->itemId, Player::vecInventory);
    if (!held) return;
    GameCanvas::end_Dialog();
    sendPut(*held, std::min<int32_t>(*typed, held->quantity));
}

void TabInventory::chestMenu(int32_t) { openMenu({{28, 0}, {28, 1}, {19, kNoSub}}, T::menuCaption); }

void TabInventory::putEverything(int32_t gems) {
    if (gems == 0) {
        Player::SetMaterialToChest(MainItem::kMaterialKind);
    } else {
        Player::SetDiamondToChest();
    }
}

void TabInventory::autoPutAsk(int32_t) {
    Commands choices;
    for (size_t i = 0; i < T::autoPutChoices.size(); ++i) {
        // Choices are numbered from 1, so the first entry reaches autoPutChoose as 1.
        choices.addElement(std::make_shared<iCommand>(T::autoPutChoices[i], 20, int32_t(i) + 1, this));
    }
    GameCanvas::Start_Normal_DiaLog(T::autoPutText, std::move(choices), false);
}

// Choice 1 stores materials, 2 gems, 3 both, and 4 turns it off and is kept as 0. The setting is
// saved and also applied at once to what the bag holds now. A number outside 1 to 4 changes
// nothing.
void TabInventory::autoPutChoose(int32_t choice) {
    if (choice < 1 || choice > kAutoPutOff) return;
    Player::autoMaterial = int8_t(choice == kAutoPutOff ? 0 : choice);
    SaveRms::SaveAutoMaterial(Player::autoMaterial);
    if (choice == 1 || choice == 3) Player::SetMaterialToChest(MainItem::kMaterialKind);
    if (choice == 2 || choice == 3) Player::SetDiamondToChest();
    GameCanvas::end_Dialog();
}

// --- the market ---

void TabInventory::marketOffer(int32_t) {
    const auto item = selectedItem();
    if (!item) return;
    // Equipment is offered at once with a count of 1. Other goods ask for an amount first, and
    // sub-id 1 tells marketSend that the offer is the picked item.
    if (item->typeObject == MainItem::kEquipment) {
        GlobalService::gI().Market(kMarketSell, kBagMarketTab, item->itemId, item->typeObject, 1);
        return;
    }
    askAmount(T::enterAmountText, T::sellCaption, 30, 1, item->displayName);
}

// Sub-id 0 marks the offer as xu, so marketSend needs no picked item for it.
void TabInventory::sellXuAsk(int32_t) { askAmount(T::sellXuText, T::sellCaption, 30, 0, T::xuLabel); }

void TabInventory::marketSend(int32_t ofItem) {
    const auto typed = typedAmount();
    if (!typed) return;
    // The count travels as a short: a larger one would arrive as another
    // number, so it is refused here.
    if (*typed > kMaxShortAmount) return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::marketAmountTooLargeText);
    if (ofItem == 0) {
        GlobalService::gI().Market(kMarketSell, kBagMarketTab, 0, kXuKind, int16_t(*typed));
        return;
    }
    const auto item = selectedItem();
    if (!item) return;
    // Only items are limited by their stack; the xu branch above sends the typed number as it is.
    const int16_t count = toShort(std::min<int32_t>(*typed, item->quantity));
    GlobalService::gI().Market(kMarketSell, kBagMarketTab, item->itemId, item->typeObject, count);
}

// --- comparing with the worn piece ---

std::shared_ptr<MainItem> TabInventory::wornToCompare(const MainItem& item) {
    if (item.typeObject != MainItem::kEquipment || !classMayWear(item)) return nullptr;
    return TabEquip::wornAt(item.equipSlot);
}

void TabInventory::placePlus(std::shared_ptr<iCommand>& plus, const MainItem* item, int32_t boxX, int32_t boxY,
                             int32_t id, AvMain* owner) {
    // The level is shared by the bags, so it is reset before any return; otherwise a newly picked
    // item would start at the level of the last comparison.
    compareLevel = 0;
    const auto worn = item ? wornToCompare(*item) : nullptr;
    if (!worn || worn->upgradeLevel == item->upgradeLevel) {
        if (plus) plus->setPos(kHidden, kHidden, nullptr, "");
        return;
    }
    plus = std::make_shared<iCommand>(T::plusCaption, id, 0, owner);
    // Ten pixels in from the right and bottom edges of the box, less the height that overflows. A
    // box at (20, 30), 120 wide and 90 high with an overflow of 15, puts the button at x = 20 +
    // 120 - 10 = 130 and y = 30 + 90 - 15 - 10 = 95.
    plus->setPos(boxX + item->infoWidth - kPlusInset, boxY + item->infoHeight - item->infoOverflow - kPlusInset,
                 AvMainImages::iconplus, "  +" + std::to_string(worn->upgradeLevel));
}

// Swaps between two states. With the item at +3 and the worn piece at +7, the button starts as
// "+7" with sub-id 0. The first press sets compareLevel to 7 and the button to "+3" with sub-id 1;
// the next sets the level back to 0, meaning the item's own, and the button to "+7" again.
void TabInventory::flipPlus(iCommand& plus, int32_t subId, const MainItem& item, const MainItem& worn) {
    const bool toWorn = subId == 0;
    compareLevel = toWorn ? worn.upgradeLevel : 0;
    plus.caption = "  +" + std::to_string(toWorn ? item.upgradeLevel : worn.upgradeLevel);
    plus.subId = toWorn ? 1 : 0;
}

void TabInventory::addButtonPlus() {
    const auto item = selectedItem();
    placePlus(plusCommand, item.get(), infoX, infoY, 31, this);
    // A hidden button must not become the info box's button, hence the position test.
    if (item && plusCommand && plusCommand->isPosCmd()) infoButton = plusCommand;
}

// The argument is the button's sub-id, so 0 is the press that goes to the worn piece's level and 1
// the press that goes back.
void TabInventory::compare(int32_t toWorn) {
    const auto item = selectedItem();
    const auto worn = item ? TabEquip::wornAt(item->equipSlot) : nullptr;
    if (!item || !worn || !plusCommand) return;
    // The help text appears on the first comparison only. The setting changes in memory even when
    // saving fails, so the text does not come back during this run.
    if (GameCanvas::itemShowSetting == 0) {
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::compareHelpText);
        // A record that cannot be written only shows the tip again.
        try {
            Rms::saveRMS("SUB_SSITEM", Rms::Bytes{1});
        } catch (...) {
        }
        GameCanvas::itemShowSetting = 1;
    }
    // Has to run before the lines are rebuilt, because it sets the compareLevel that getInfoSS is
    // given.
    flipPlus(*plusCommand, toWorn, *item, *worn);
    compareLines = MainItem::getInfoSS(*item, compareLevel).value_or(mVector<infoShow>{});
}

// --- badges and pets ---

void TabInventory::wearBadge(int32_t) {
    if (const auto item = itemAt(cursor)) GlobalService::gI().Huy_hieu(2, 1, item->iconId);
}

void TabInventory::removeBadge(int32_t) {
    if (const auto item = itemAt(cursor)) GlobalService::gI().Huy_hieu(2, 0, item->iconId);
}

void TabInventory::bringPet(int32_t) {
    if (const auto item = itemAt(cursor)) GlobalService::gI().Send_Pet(4, 1, item->itemId);
}

void TabInventory::putPetAway(int32_t) {
    if (const auto item = itemAt(cursor)) GlobalService::gI().Send_Pet(4, 0, item->itemId);
}

// For badges and pets color serves as the in-use mark, 1 for the matching entry and 0 for the
// others. Pets are matched by itemId and badges by iconId, the same keys their requests send. An
// id that matches nothing clears every mark and leaves the cursor where it was.
void TabInventory::Use(int32_t id) {
    for (int32_t i = 0; i < itemCount(); ++i) {
        const auto item = itemAt(i);
        if (!item) continue;
        const int32_t key = tabType == ItemCommands::kPetBag ? item->itemId : item->iconId;
        item->color = key == id ? 1 : 0;
        if (key == id) cursor = i;
    }
    hideInfo();
    // Rebuilt after the cursor has moved, so the commands and infoItem belong to the entry now in
    // use.
    setPosCmd(getMenuActionItem());
}
