/*
 * Runs one shop tab: it turns the picked cell into commands, asks for confirmation, sends the
 * request to the server and previews looks or boat parts. getMenuActionItem() takes the item under
 * the cursor into selected_, which the buying and use handlers then read, so it has to run before
 * them. Commands come back through commandPointer(), which finds the handler by id and passes the
 * sub id as its argument. An entry with both prices at zero counts as owned in the shops that mark
 * their goods. The try-on shops share one previewFigure, which is built from the player, changed
 * by tryOn(), animated by updateInshop() and drawn by paintFigure().
 */
#include "items/TabShop.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "items/ItemBoat.h"
#include "items/MainItem.h"
#include "items/ScreenUpgrade.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int32_t kMenuLayout = 2;
constexpr int8_t kUpgradeTabIcon = 8;
constexpr int8_t kShopTabIcon = 1;
constexpr int8_t kUpgradeStart = 7;
constexpr int8_t kRuneMode = 18;
constexpr int8_t kSuperMode = 15;
constexpr int32_t kSmallButton = 3;
constexpr int32_t kTryHead = 6;
constexpr int32_t kTryHair = 7;
// Unlike the two part numbers above, this value asks addWearingHair() to copy the player's whole
// look, and the id passed with it is ignored.
constexpr int32_t kPlayerLook = -1;
constexpr int32_t kShadowDy = 4;
constexpr int32_t kShadowDx = 2;
// Figures of class 2 stand their shadow further left.
constexpr int8_t kShadowClass = 2;
constexpr int32_t kShadowClassShift = 4;
constexpr int8_t kOwnedColour = 1;
constexpr int8_t kWornColour = 4;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr size_t kWearingEntries = 8;
// Fills the entries a short fashion list leaves out; see addWearingFashion().
constexpr int16_t kKeepPart = -1;

// Xu wins when both prices are set, and an item with neither gives an empty string, so the buy
// question then ends without a price.
std::string priceText(const MainItem& item) {
    if (item.priceXu != 0) return T::priceLabel + " " + std::to_string(item.priceXu) + " " + T::xuLabel + ".";
    if (item.priceRuby > 0) return T::priceLabel + " " + std::to_string(item.priceRuby) + " " + T::rubyLabel + ".";
    return "";
}
}  // namespace

TabShop::TabShop(std::string title, Items items, int8_t kind, int32_t x)
    : MainTabShop(std::move(title), nullptr, 0, x) {
    shopKind = kind;
    icon = kind == kUpgradeShop ? kUpgradeTabIcon : kShopTabIcon;
    // The parameter hides the method of the same name, hence this->. Its contents are moved away
    // here, so the count below is read from the member.
    this->items() = std::move(items);
    cellCount = this->items().size();
    layoutScroll();
    lastShopKind = kind;
}

void TabShop::showWindow(std::unique_ptr<TabScreen> screen, const mVector<std::shared_ptr<MainTab>>& tabs,
                         int32_t selected, int8_t focus, MainScreen* previous) {
    screen->addVecTab(tabs);
    screen->tabIndex = selected;
    // Without a previous screen, the game screen is passed in its place.
    screen->Show(previous ? previous : GameCanvas::gameScreen.get());
    screen->tabFocus = focus;
    screen->setTabSelect();
    // The raw pointer must be taken before the move on the next line, which leaves screen null.
    // shopWindow then holds the window that shopTabScreen points to.
    GameCanvas::shopTabScreen = screen.get();
    shopWindow = std::move(screen);
}

bool TabShop::lookShop() const {
    return shopKind == kHairShop || shopKind == kHeadShop || shopKind == kFashionShop || shopKind == kFashionShopB ||
           shopKind == kFashionShopC;
}

// --- commands ---

void TabShop::make(const std::string& caption, int32_t id, int32_t subId) {
    // The id and sub id together form the key, so id 3 can exist with several captions; making the
    // same pair again replaces the earlier command.
    commands_[{id, subId}] = std::make_shared<iCommand>(caption, id, subId, this);
}

std::shared_ptr<iCommand> TabShop::command(int32_t id, int32_t subId) const {
    const auto found = commands_.find({id, subId});
    return found == commands_.end() ? nullptr : found->second;
}

std::shared_ptr<iCommand> TabShop::itemCommand(int32_t id, int32_t subId) { return command(id, subId); }

void TabShop::initCmd() {
    struct Row {
        const std::string* caption;
        int32_t id, subId;
    };
    // The table lives for the whole run but holds pointers to the captions, so each initCmd() call
    // reads their current text. The four rows with id 3 all lead to confirm(), and their sub id
    // picks the question.
    static const Row kRows[] = {
        {&T::selectCaption, kSelectId, kNoSub}, {&T::buyCaption, 3, 0},       {&T::buyCaption, 4, kNoSub},
        {&T::transportCaption, 11, kNoSub},     {&T::exchangeGoodsCaption, 12, kNoSub},
        {&T::useCaption, 13, kNoSub},           {&T::selectCaption, 3, 1},    {&T::selectCaption, 3, 2},
        {&T::selectCaption, 3, 3},              {&T::upgradeCaption, 15, kNoSub}, {&T::menuCaption, 16, kNoSub},
    };
    for (const Row& row : kRows) make(*row.caption, row.id, row.subId);
    selectCommand = command(kSelectId);
    // Gives the figure the player's look before anything is tried on, since a single head or hair
    // change leaves the rest of the figure as it was.
    if (shopKind == kHairShop || shopKind == kHeadShop) addWearingHair(kPlayerLook, -1);
    if (shopKind == kFashionShop || shopKind == kFashionShopB || shopKind == kFashionShopC)
        addWearingFashion(kPlayerLook, {});
    // weak_from_this() is empty until a shared_ptr owns the tab, so initCmd() has to be called
    // after construction and not from the constructor.
    ItemCommands::shop = weak_from_this();
    beginFocus();
}

// Maps command ids to member functions, built once on first use. A new command needs a row here as
// well as a command carrying its id; commandPointer() ignores ids that are not in the table.
const std::map<int32_t, TabShop::Handler>& TabShop::handlers() {
    static const std::map<int32_t, Handler> table{
        {3, &TabShop::confirm},       {4, &TabShop::askAmount},    {5, &TabShop::buyOne},
        {10, &TabShop::actionMenu},   {11, &TabShop::shipGo},      {12, &TabShop::shipExchange},
        {13, &TabShop::use},          {14, &TabShop::buyAmount},   {15, &TabShop::openUpgrade},
        {16, &TabShop::stoneMenu},    {17, &TabShop::stoneAction},
    };
    return table;
}

void TabShop::commandPointer(int32_t id, int32_t subId) {
    const auto found = handlers().find(id);
    if (found != handlers().end()) (this->*found->second)(subId);
}

// Reads selected_ without a test, so callers must have checked it.
void TabShop::sendBuy(int16_t quantity) {
    GlobalService::gI().Buy_Item_Potion(shopKind, selected_->itemId, quantity, selected_->typeObject);
}

// Sends nothing itself: each question's accept button carries id 5, which leads to buyOne(). The
// choice is the sub id of command 3, where 0 falls to the default question for a single piece. A
// gift shop asks its own question whatever the choice.
void TabShop::confirm(int32_t choice) {
    if (!selected_) return;
    const MainItem& item = *selected_;
    const auto ok = [this](const std::string& caption) { return std::make_shared<iCommand>(caption, 5, 1, this); };
    if (giftShop()) {
        GameCanvas::Start_Normal_DiaLog(T::shopChooseQuestion + item.displayName + ".", ok(T::exchangeGiftCaption),
                                        true);
        return;
    }
    switch (choice) {
        case 1:
            GameCanvas::Start_Normal_DiaLog(T::shopBuyQuestion + item.name + "?\n" + priceText(item),
                                            ok(T::buyCaption), true);
            return;
        case 2: {
            std::string text = T::shopChooseQuestion + item.name + T::crewFlagQuestion;
            if (item.priceRuby != 0)
                text += " " + T::priceLabel + " " + std::to_string(item.priceRuby) + " " + T::rubyLabel + ".";
            GameCanvas::Start_Normal_DiaLog(text, ok(T::selectCaption), true);
            return;
        }
        case 3:
            GameCanvas::Start_Normal_DiaLog(T::shopChooseQuestion + item.name + "?", ok(T::selectCaption), true);
            return;
        default:
            GameCanvas::Start_Normal_DiaLog(T::shopBuyQuestion + "1 " + item.name + "?", ok(T::buyCaption), true);
            return;
    }
}

void TabShop::askAmount(int32_t) {
    if (!selected_) return;
    // Gift shops skip the amounts and ask about a single exchange.
    if (giftShop()) return confirm(0);
    const MainItem& item = *selected_;
    const bool xu = item.priceXu > 0;
    const std::string price = xu ? std::to_string(item.priceXu) : std::to_string(item.priceRuby);
    const std::string text = T::buyAmountQuestion + "\n(" + price + " " + (xu ? T::xuLabel : T::rubyLabel) +
                             " / 1 " + T::pieceWord + ")";
    GameCanvas::Commands buttons;
    for (int32_t amount : buyAmounts) {
        // The amount travels as the sub id: the button "x10" calls commandPointer(14, 10), which
        // reaches buyAmount(10).
        auto button = std::make_shared<iCommand>("x" + std::to_string(amount), 14, amount, this);
        if (GameCanvas::isTouchNoOrPC()) button->kind = kSmallButton;
        buttons.addElement(std::move(button));
    }
    GameCanvas::Start_Normal_DiaLog_New(text, std::move(buttons), true, item.name);
}

void TabShop::buyOne(int32_t) {
    if (!selected_) return;
    sendBuy(1);
    GameCanvas::Start_Waiting_DiaLog(T::pleaseWaitText, true);
}

void TabShop::buyAmount(int32_t amount) {
    // Presses during the countdown are dropped, so tapping a button quickly several times does not
    // send an order for each tap.
    if (!selected_ || frameCountdown > 0) return;
    // The request takes 16 bits, so entries of buyAmounts must not exceed 32767.
    sendBuy(int16_t(amount));
    frameCountdown = kCooldownFrames;
}

void TabShop::actionMenu(int32_t) {
    // This call also refreshes the selection and the preview. It gives null while actions are off
    // or the cell is empty, and then no menu opens.
    auto rows = getMenuActionItem();
    if (!rows || rows->size() == 0 || !GameCanvas::menu) return;
    GameCanvas::menu->startAt(std::move(rows), kMenuLayout, T::menuCaption);
}

void TabShop::shipGo(int32_t) { GlobalService::gI().Ship(1); }

void TabShop::shipExchange(int32_t) { GlobalService::gI().Ship(0); }

void TabShop::use(int32_t) {
    if (!selected_) return;
    GlobalService::gI().Use_Item(selected_->itemId, selected_->typeObject);
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::pleaseWaitText);
}

void TabShop::openUpgrade(int32_t) {
    auto& service = GlobalService::gI();
    // The mode last set on the upgrade screen decides which request goes out; all three send the
    // same start action.
    switch (ScreenUpgrade::currentUpgradeMode) {
        case kRuneMode: service.Upgrade_Rune(kUpgradeStart, 0, 0, 0); return;
        case kSuperMode: service.Upgrade_Super_Item(kUpgradeStart, 0, 0, 0); return;
        default: service.Upgrade_Item(kUpgradeStart, 0, 0); return;
    }
}

void TabShop::stoneMenu(int32_t) {
    if (!GameCanvas::menu) return;
    auto rows = std::make_shared<Commands>();
    // The rows share command id 17 and differ in the sub id, which stoneAction() passes on as the
    // request's action: the inlay row sends 9. The pairs point at the captions to avoid copying
    // them.
    for (const auto& [caption, action] : {std::pair{&T::inlayTitle, 9}, std::pair{&T::combineStoneTitle, 12},
                                          std::pair{&T::socketTitle, 10}, std::pair{&T::takeStoneTitle, 13}})
        rows->addElement(std::make_shared<iCommand>(*caption, 17, action, this));
    GameCanvas::menu->startAt(std::move(rows), kMenuLayout, T::menuCaption);
}

void TabShop::stoneAction(int32_t action) { GlobalService::gI().Upgrade_Item(int8_t(action), 0, 0); }

// --- the picked item ---

std::shared_ptr<MainTabShop::Commands> TabShop::getMenuActionItem() {
    selected_ = itemAt(cursor);
    // The picked entry's info box shows once the grid has rested.
    infoItem = selected_;
    // The selection and info entry are already updated at this point, but with actions off the
    // preview keeps its look.
    if (actionsEnabled == 0) return nullptr;
    // Called for an empty cell too, because a null item is what lets tryOn() undo the last try-on.
    tryOn(selected_.get());
    if (!selected_) return nullptr;
    return std::make_shared<Commands>(selected_->getActionShop(shopKind));
}

// A null item means nothing is picked. The hair shop and kFashionShop then return to the player's
// whole look, the head shop puts back just the head, and the other two fashion shops keep what was
// tried last.
void TabShop::tryOn(const MainItem* item) {
    switch (shopKind) {
        case kHairShop: return item ? addWearingHair(kTryHair, item->iconId) : addWearingHair(kPlayerLook, -1);
        case kHeadShop:
            if (item) return addWearingHair(kTryHead, item->iconId);
            if (GameScreen::player) addWearingHair(kTryHead, GameScreen::player->head);
            return;
        case kFashionShop:
        case kFashionShopB:
        case kFashionShopC:
            if (item) return addWearingFashion(kTryHair, item->fashionParts);
            if (shopKind == kFashionShop) addWearingFashion(kPlayerLook, {});
            return;
        default: return;
    }
}

// Both commands are made by initCmd(); before that the lookup gives null, as it does for the other
// shop kinds.
std::shared_ptr<iCommand> TabShop::getCmdLeft() {
    if (shopKind == kUpgradeShop) return command(15);
    if (shopKind == kStoneShop) return command(16);
    return nullptr;
}

namespace {
// The entry's info restarts with the mark (and its description); its cell
// takes the mark's colour.
void markOwned(MainItem& item, bool worn) {
    const int8_t colour = worn ? kWornColour : kOwnedColour;
    // Clearing first lets updateTrangBi() mark the same entry repeatedly without stacking lines.
    // updateHInfo() comes after the last line is added, so that it works from the finished text.
    item.infoLines.removeAllElements();
    item.addInfo(worn ? T::equippedText : T::ownedText, colour);
    if (!item.infoText.empty()) item.setInfoPotion(item.infoText);
    item.updateHInfo();
    item.color = colour;
}
}  // namespace

void TabShop::updateBuyItem(int16_t itemId, int8_t kind) {
    // Id and type must both match, and the search stops at the first hit.
    for (const auto& item : items().list) {
        if (!item || item->typeObject != kind || item->itemId != itemId) continue;
        // Zero prices are the lasting sign of ownership: updateTrangBi() looks for them when it
        // decides between the owned and the worn mark.
        item->priceXu = 0;
        item->priceRuby = 0;
        markOwned(*item, false);
        return;
    }
}

bool TabShop::wornByPlayer(const MainItem& item) const {
    const auto& player = GameScreen::player;
    switch (shopKind) {
        case kBoatShop:
            // The slot is tested for a negative value before the cast to size_t, then against the
            // player's list, so an item without a slot or a short list counts as not worn.
            return player && item.boatPartSlot >= 0 && size_t(item.boatPartSlot) < player->boatParts.size() &&
                   player->boatParts[size_t(item.boatPartSlot)] == item.itemId;
        // Hair and head entries are compared by iconId, the same value tryOn() puts on the figure;
        // the other kinds compare itemId.
        case kHairShop: return player && item.iconId == player->hair;
        case kHeadShop: return player && item.iconId == player->head;
        default: return item.itemId == Player::wornSkinId;
    }
}

void TabShop::updateTrangBi() {
    const bool marks = shopKind == kBoatShop || shopKind == kHairShop || shopKind == kHeadShop ||
                       shopKind == kFashionShop || shopKind == kFashionShopB;
    if (marks) {
        for (const auto& item : items().list)
            if (item && item->priceXu == 0 && item->priceRuby == 0) markOwned(*item, wornByPlayer(*item));
    }
    // Comes after the marking, so the commands are built from the updated entry. It also picks the
    // cell under the cursor again and repeats its try-on.
    setPosCmd(getMenuActionItem());
}

void TabShop::updateInshop() {
    if (!lookShop() || !previewFigure) return;
    hairStep += 1;
    MainObject& figure = *previewFigure;
    if (hairStep % kTurnFrames == 0) figure.dir = figure.dir == MainObject::kLeft ? MainObject::kRight : MainObject::kLeft;
    // previewHair keeps the style that was chosen while figure.hair moves through the frames, so
    // this test still holds in the middle of the animation.
    if (shopKind != kHairShop || previewHair != kAnimatedHair || hairStep % kHairFrames != 0) return;
    const int16_t hair = figure.hair;
    // With three frames starting at h, the hair goes h, h + 1, h + 2 and back to h. A value
    // outside that run also restarts at h.
    const bool stepping = hair >= kAnimatedHair && hair < kAnimatedHair + kAnimatedHairFrames - 1;
    figure.sethair(stepping ? int16_t(hair + 1) : kAnimatedHair);
}

void TabShop::paintItemCur(mGraphics& g, const MainItem& item, int32_t x, int32_t y) {
    const auto& ship = GameCanvas::focusItem;
    // The tick marks the ship entry that matches GameCanvas::focusItem in both type and id.
    if (shopKind != kShipShop || !ship || item.typeObject != ship->typeObject || item.itemId != ship->itemId) return;
    if (AvMainImages::iconcheck) g.drawImage(AvMainImages::iconcheck, x, y, kCentre);
}

// --- the preview figure ---

void TabShop::addWearingHair(int32_t type, int16_t id) {
    const auto& player = GameScreen::player;
    if (!player) return;
    // The figure is created once and then reused, so a change made here stays until another call
    // replaces it.
    if (!previewFigure) previewFigure = std::make_shared<MainObject>();
    MainObject& figure = *previewFigure;
    if (type == kPlayerLook) {
        figure.wearing = player->wearing;
        figure.classId = player->classId;
        figure.sethead(player->head);
        figure.sethair(player->hair);
        figure.setHeadBigBody();
        // updateInshop() reads this to decide whether to animate, so it has to follow both hair
        // changes; trying a head leaves it alone.
        previewHair = player->hair;
    } else if (type == kTryHead) {
        figure.sethead(id);
        figure.setHeadBigBody();
    } else if (type == kTryHair) {
        figure.sethair(id);
        previewHair = id;
    }
}

void TabShop::addWearingFashion(int32_t type, const std::vector<int16_t>& parts) {
    // Starting from the player's look removes the parts of the previous try-on, which the keep
    // entries below would otherwise leave on the figure.
    addWearingHair(kPlayerLook, -1);
    if (type == kPlayerLook || !previewFigure || !GameScreen::player) return;
    // A server list shorter than the wearing list keeps the remaining parts,
    // instead of failing outside any message handler.
    std::vector<int16_t> padded = parts;
    // A list of 5 parts gets three more entries of -1. A list of 8 or more goes through unchanged.
    if (padded.size() < kWearingEntries) padded.resize(kWearingEntries, kKeepPart);
    previewFigure->setWearingIsNull(padded);
    previewFigure->classId = GameScreen::player->classId;
    // Each try-on flips whether the figure shows its face piece (the hat).
    previewFigure->hideFace = previewFigure->hideFace == 1 ? 0 : 1;
}

void TabShop::paintShowBoat(mGraphics& g, int32_t x, int32_t y) {
    if (shopKind == kBoatShop) return paintBoat(g, x, y);
    if (lookShop()) paintFigure(g, x, y);
}

// The player's boat, the picked part in place of the player's own.
void TabShop::paintBoat(mGraphics& g, int32_t x, int32_t y) {
    const auto& player = GameScreen::player;
    if (!player) return;
    // An entry that is not a boat part leaves the player's boat as it is.
    const MainItem* picked = selected_ && selected_->typeObject == MainItem::kBoatPart ? selected_.get() : nullptr;
    // Slots are painted in ascending order, so later parts cover earlier ones where they overlap.
    // A slot the player's list does not reach is passed as -1.
    for (int32_t slot = ItemBoat::kHull; slot <= ItemBoat::kFront; ++slot) {
        int32_t part = -1;
        if (picked && picked->boatPartSlot == slot) {
            part = picked->itemId;
        } else if (size_t(slot) < player->boatParts.size()) {
            part = player->boatParts[size_t(slot)];
        }
        ItemBoat::paintPartBoat(g, part, slot, x, y, 0, 0);
    }
    ItemBoat::paintPartBoat(g, -1, ItemBoat::kSailStateBase, x, y, 0, 0);
}

void TabShop::paintFigure(mGraphics& g, int32_t x, int32_t y) {
    if (!previewFigure) return;
    // For class 2 the shadow is centred at x + 2 - 4 = x - 2, for the others at x + 2.
    const int32_t shadowX = x + kShadowDx - (previewFigure->classId == kShadowClass ? kShadowClassShift : 0);
    if (MainObjectImages::shadow) g.drawImage(MainObjectImages::shadow, shadowX, y + kShadowDy, kCentre);
    // Uses the same downward shift as the shadow, so the two stay aligned when kShadowDy changes.
    previewFigure->paintCharShow(g, x, y + kShadowDy, 0, true);
}
