/*
 * Turns potion and crew-item records into usable items and completes them as their data come in.
 * fromRecord looks up the template and either copies its values at once or queues the potion;
 * CheckAddDataTemplate fills queued potions once their template is loaded, and fillFrom may pass
 * them on to a second queue until checkVecNonInfo brings the description. Use_Item checks cooldown
 * and player state before it sends a request, and the getAction methods choose the commands for
 * the screen the item is in.
 */
#include "items/Potion.h"

#include <algorithm>

#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "items/ItemCommands.h"
#include "items/PendingItems.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kNoSub = ItemCommands::kNoSub;
constexpr int32_t kCentred = mGraphics::VCENTER | mGraphics::HCENTER;
constexpr int8_t kPotionTemplate = 4;
constexpr int8_t kUseCrewItem = 14;
// Consumable kinds that may sit on a hot key.
constexpr int8_t kHotKeyKinds[] = {1, 2, 40, 84, 100};
// Gems: they can be worked on at the chest.
constexpr int16_t kFirstGem = 44;
constexpr int16_t kLastGem = 79;
// Potions the market always takes.
constexpr int16_t kMarketPotions[] = {310, 311, 312, 313, 314, 315, 339};
// Shop kind of the exchange shop.
constexpr int32_t kExchangeShop = 101;
// Split modes that take potions, and the ids the other modes take.
constexpr int32_t kPotionSplitModes[] = {1, 4, 8, 10, 11, 13, 14, 21};
constexpr int32_t kGemSplitMode = 2;
constexpr int16_t kGemSplitIds[] = {323, 339};
constexpr int32_t kTicketSplitMode = 19;
constexpr int16_t kTicketSplitId = 457;
// Icons drawn with the animated overlay.
constexpr bool hasOverlay(int16_t icon) { return (icon >= 210 && icon <= 239) || (icon >= 319 && icon <= 324); }
// A template caption with this text means that the item gets no use command in the character bag.
constexpr const char* kNoCaption = "null";

template <class Range, class Value>
bool among(const Range& values, Value value) {
    return std::ranges::find(values, value) != std::end(values);
}

bool isGem(int16_t id) { return id >= kFirstGem && id <= kLastGem; }

bool isDead(const MainObject& player) { return player.action == MainObject::kDead; }
}  // namespace

// Stores only what the record carries. Queuing needs a shared_ptr, which does not exist yet during
// construction, so fromRecord does it afterwards.
Potion::Potion(int8_t kind, int16_t id, int16_t quantity, bool shopItem) {
    typeObject = kind;
    itemId = id;
    this->quantity = quantity;
    this->shopItem = shopItem;
}

// crewIcon switches paint to the crew pictures and getActionShop to a command of their own. A ruby
// price of 0 gives the select caption, any other the buy caption.
Potion::Potion(int16_t id, int16_t iconId, const std::string& name, const std::string& description, int16_t priceRuby) {
    itemId = id;
    this->iconId = iconId;
    this->name = name;
    displayName = name;
    shopItem = true;
    crewIcon = true;
    infoText = description;
    this->priceRuby = priceRuby;
    commandCaption = priceRuby != 0 ? T::buyCaption : T::selectCaption;
    setInfoPotion(description);
}

// Call it after name and upgradeLevel are set, because the shown name is built from them: level 3
// appends " +3", level 0 leaves the plain name.
void Potion::setdata(int32_t priceXu, int16_t priceRuby, int16_t potionValue, int16_t templateExtra, int16_t cooldownMs,
                     int8_t potionKind, const std::string& commandCaption) {
    this->priceXu = priceXu;
    this->priceRuby = priceRuby;
    this->potionValue = potionValue;
    this->templateExtra = templateExtra;
    this->cooldownMs = cooldownMs;
    this->potionKind = potionKind;
    this->commandCaption = commandCaption;
    // The id depends on the kind alone, so potions of one kind share a cooldown: kind 1 gives 501.
    cooldownId = int16_t(potionKind + kCooldownBase);
    displayName = upgradeLevel > 0 ? name + " +" + std::to_string(upgradeLevel) : name;
}

// Builds the template without storing it. The caller has to put it in the table before
// CheckAddDataTemplate can complete the potions that wait for it.
std::shared_ptr<Potion> Potion::Update_Potion_Tem(int8_t /*kind*/, int16_t id, int16_t iconId, const std::string& name,
                                                  const std::string& infoText, int8_t lockState, int32_t priceXu,
                                                  int16_t priceRuby, int8_t potionKind, int16_t cooldownMs,
                                                  int16_t potionValue, int16_t templateExtra,
                                                  const std::string& commandCaption) {
    // Templates of both tables are built with kind 4.
    auto templ = std::make_shared<Potion>();
    templ->itemId = id;
    templ->iconId = iconId;
    templ->name = name;
    templ->infoText = infoText;
    templ->lockState = lockState;
    templ->setdata(priceXu, priceRuby, potionValue, templateExtra, cooldownMs, potionKind, commandCaption);
    // Tells a real template from a placeholder: values are copied to potions only from a template
    // with this set.
    templ->templateLoaded = 1;
    return templ;
}

std::shared_ptr<Potion> Potion::getTemplatePotion(int16_t id) {
    const std::string key = std::to_string(id);
    if (auto found = ObjectData::potionTemplates.get(key)) return found;
    auto placeholder = std::make_shared<Potion>();
    placeholder->itemId = id;
    // Stored before the request goes out, so later calls find the placeholder and do not ask
    // again. Callers must test templateLoaded before they use the values.
    ObjectData::potionTemplates.put(key, placeholder);
    GlobalService::gI().GetTemplate(kPotionTemplate, id);
    return placeholder;
}

// Item id and quantity stay the record's own. The item must already be held by a shared_ptr, since
// shared_from_this throws without one.
void Potion::fillFrom(const Potion& templ) {
    iconId = templ.iconId;
    name = templ.name;
    lockState = templ.lockState;
    setdata(templ.priceXu, templ.priceRuby, templ.potionValue, templ.templateExtra, templ.cooldownMs, templ.potionKind,
            templ.commandCaption);
    // A negative info id has no text to wait for, so such an item is not queued.
    if (!getInfoPotion(templ.infoId) && templ.infoId >= 0) waitingForText().add(shared_from_this());
}

std::shared_ptr<Potion> Potion::fromRecord(int8_t kind, int16_t templateId, int16_t quantity, bool shopItem) {
    const std::shared_ptr<Potion> templ = kind == kCrewItem
                                              ? ObjectData::crewItemTemplates.get(std::to_string(templateId))
                                              : getTemplatePotion(templateId);
    // Only a crew item can end here: for a consumable, getTemplatePotion makes a placeholder when
    // the id is unknown.
    if (!templ) return nullptr;
    auto potion = std::make_shared<Potion>(kind, templateId, quantity, shopItem);
    if (templ->templateLoaded) {
        if (kind == kCrewItem) potion->infoText = templ->infoText;
        potion->fillFrom(*templ);
    } else {
        waitingForTemplate().add(potion);
    }
    if (templateId == kWheelTicket || templateId == kWheelTicketAlt) wheelTicketsChanged = true;
    Hotkey::checkUpdatePotion(potion);
    return potion;
}

PendingItems& Potion::waitingForTemplate() {
    static PendingItems waiting;
    return waiting;
}

PendingItems& Potion::waitingForText() {
    static PendingItems waiting;
    return waiting;
}

// In serve, true takes the item off the list and false leaves it waiting. fillFrom may queue the
// same potion for its text during the walk; that goes to the other list, so taking the item off
// this one does not undo it.
void Potion::CheckAddDataTemplate() {
    waitingForTemplate().serve([](const std::shared_ptr<MainItem>& item) {
        const auto potion = std::dynamic_pointer_cast<Potion>(item);
        if (!potion) return true;
        const auto templ = ObjectData::potionTemplates.get(std::to_string(potion->itemId));
        if (!templ || !templ->templateLoaded) return false;
        potion->fillFrom(*templ);
        return true;
    });
}

void Potion::checkVecNonInfo(int16_t infoId, const std::string& text) {
    waitingForText().serve([infoId, &text](const std::shared_ptr<MainItem>& item) {
        if (item->infoId != infoId) return false;
        item->infoText = text;
        item->setInfoPotion(text);
        return true;
    });
}

std::shared_ptr<MainImage> Potion::getImage() const {
    if (iconId < 0) return nullptr;
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kImages), kImages);
}

void Potion::paint(mGraphics& g, int32_t x, int32_t y, int32_t size) {
    // Crew icons show a loading mark until their picture is there, and get neither a count nor the
    // overlay.
    if (crewIcon) {
        const auto icon = getIconClan(iconId);
        if (icon && icon->image && icon->image->image) {
            paintImgItem(g, icon, x, y);
        } else {
            paintLoading(g, x, y);
        }
        return;
    }
    MainItem::paint(g, x, y, size);
    paintNumPotion(g, x, y, size, quantity);
    const Sheet& overlay = AvMainImages::effect253;
    // The frame follows the canvas counter, so overlays move in step; testing frameCount first
    // avoids a division by zero.
    if (hasOverlay(iconId) && overlay && overlay->frameCount > 0) {
        overlay->drawFrameNew(GameCanvas::canvasFrameCounter % overlay->frameCount, float(x), float(y), 0, kCentred, g);
    }
}

void Potion::paintQuay(mGraphics& g, int32_t x, int32_t y, int32_t size) {
    MainItem::paint(g, x, y, size);
    paintNumPotionQuay(g, x, y, size, quantity);
}

void Potion::paintHotkey(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t offset) {
    MainItem::paint(g, x, y, size);
    if (quantity < 0) return;
    if (AvMainImages::bgnum) g.drawImage(AvMainImages::bgnum, x, y + offset + 18, kCentred);
    if (mFont* font = AvMain::setTextColor(0))
        font->setTypePaint(g, std::to_string(quantity), x, y + offset + 13, 2, 0);
}

// The early returns (crew item, dead player, running cooldown, full gauge) start no cooldown. The
// last line is reached only when the old cooldown has run out, so using an item cannot restart one
// that is still running.
void Potion::Use_Item() {
    if (typeObject == kCrewItem) {
        GlobalService::gI().Clan_CMD(kUseCrewItem, "", itemId, typeObject);
        return;
    }
    const bool ready = DelaySkill::getDelay(cooldownId).delayRemain <= 0;
    // A capture ball that is still cooling down fails this test and leaves through the ready check
    // in the other branch.
    if (potionKind == kCaptureBall && ready) {
        const int16_t target = GameScreen::checkCapture();
        if (target < 0) {
            GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::captureBallNotice);
        } else {
            GlobalService::gI().Use_Capture(itemId, target);
        }
    } else {
        const MainObject* player = GameScreen::player.get();
        // Only health and mana potions are refused to a dead player or at a full gauge; other
        // kinds go on to the request. Without a player object these checks are skipped.
        const bool bar = potionKind == kHpPotion || potionKind == kMpPotion;
        if (bar && player && isDead(*player)) return;
        if (!ready) return;
        if (potionKind == kHpPotion && player && player->hp >= player->maxHp) {
            Interface_Game::addInfoPlayerNormal(T::hpFullNotice, nullptr);
            return;
        }
        if (potionKind == kMpPotion && player && player->mp >= player->maxMp) {
            Interface_Game::addInfoPlayerNormal(T::mpFullNotice, nullptr);
            return;
        }
        GlobalService::gI().Use_Potion(itemId);
        // A strong reference, so the box object lives on after it has left the bag.
        if (potionKind == kBox || potionKind == kGiftBox) lastOpenedBox = shared_from_this();
    }
    Player::setDelaySkill(cooldownId, cooldownMs, true, false);
}

bool Potion::canSell() const { return among(sellablePotionIds, itemId); }

// The bag decides first, then the kind. In the character bag a health potion with a caption asks
// for commands 0, 1 and 26, while kind 12 asks for 24 in place of 26.
Potion::Commands Potion::getActionInven(int32_t bagType) {
    const auto bag = ItemCommands::bag(bagType);
    Commands list;
    switch (bagType) {
        case ItemCommands::kCharacterBag:
            if (commandCaption != kNoCaption) {
                if (auto use = ItemCommands::add(list, bag, 0)) use->caption = commandCaption;
            }
            if (among(kHotKeyKinds, potionKind)) ItemCommands::add(list, bag, 1);
            if (potionKind == kChoiceItem) {
                ItemCommands::add(list, bag, 24);
            } else {
                ItemCommands::add(list, bag, 26, 1);
            }
            return list;
        case ItemCommands::kSellBag: return ItemCommands::of(bag, {{25, kNoSub}});
        case ItemCommands::kDepositBag:
            ItemCommands::add(list, bag, 21, 0);
            if (isGem(itemId)) ItemCommands::add(list, bag, 23);
            return list;
        case ItemCommands::kGroupChestBag: return ItemCommands::of(bag, {{0, kNoSub}});
        case ItemCommands::kMarketBag:
            if (among(kMarketPotions, itemId) || canSell()) return ItemCommands::of(bag, {{27, kNoSub}});
            return {};
        default: return {};
    }
}

Potion::Commands Potion::getActionShop(int32_t shopKind) {
    const auto shop = ItemCommands::shop.lock();
    if (shopKind == kExchangeShop) return ItemCommands::of(shop, {{12, kNoSub}, {11, kNoSub}});
    if (crewIcon) return ItemCommands::of(shop, {{3, 2}});
    return ItemCommands::of(shop, {{4, kNoSub}});
}

Potion::Commands Potion::getActionChest() {
    // Gems get command 9 and the rest 8: ids 44 and 79 give 9, id 80 gives 8.
    return ItemCommands::of(ItemCommands::chest.lock(), {{11, kNoSub}, {isGem(itemId) ? 9 : 8, kNoSub}});
}

Potion::Commands Potion::getActionSplit() {
    const auto split = ItemCommands::split.lock();
    if (!split) return {};
    const int32_t mode = split->screenMode();
    // Three ways in: a mode that takes any potion, mode 2 with id 323 or 339, or mode 19 with id
    // 457. Id 457 is thus taken in modes 1 and 19 but refused in mode 2.
    const bool takes = among(kPotionSplitModes, mode) || (mode == kGemSplitMode && among(kGemSplitIds, itemId)) ||
                       (mode == kTicketSplitMode && itemId == kTicketSplitId);
    if (!takes) return {};
    return ItemCommands::putOf(split);
}

// Small and large icons share one icon id; the constant picks the table, 7000 here and 22000 in
// getIconClanBig.
std::shared_ptr<MainImage> Potion::getIconClan(int16_t iconId) {
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kCrewIcons), kCrewIcons);
}

std::shared_ptr<MainImage> Potion::getIconClanBig(int16_t iconId) {
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kLargeCrewIcons), kLargeCrewIcons);
}
