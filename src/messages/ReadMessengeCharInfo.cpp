// Character info messages: the own character sheet (-10) with the reset of
// a new login, the attribute groups (-78), the modifiers (-75), the mastery
// list (49) and another player's sheet (-42). Each is read whole first.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/LoginScreen.h"
#include "automation/MsgAutoFire.h"
#include "hud/Interface_Game.h"
#include "items/Item.h"
#include "items/Main_Attribute.h"
#include "items/MaxLevelAttribute.h"
#include "items/ScreenMaxLevel.h"
#include "items/TabInfo.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/ItemRecords.h"
#include "messages/MainClan.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "messages/WorldMessageParts.h"
#include "net/Message.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "social/ChatTabScreen.h"
#include "social/MsgOtherCharInfo.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/SaveRms.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "world/GameScreen.h"
#include "world/Other_Player.h"
#include "world/Player.h"

namespace {
// Smallest wire sizes, so that counts are checked before anything is made.
constexpr int32_t kGroupBytes = 7;
// One option byte and a four-byte value.
constexpr int32_t kEffectBytes = 5;
constexpr int32_t kStatBytes = 5;
// Three shorts and the two-byte length of an empty name: 2 + 2 + 2 + 2 = 8.
constexpr int32_t kMasteryRowBytes = 8;
// An empty slot is nothing but its flag byte, so this is the least a slot can take.
constexpr int32_t kWornSlotBytes = 1;

// Stats of these option ids stay off the info tab's list.
constexpr int8_t kFirstHiddenStat = 5;
// The hidden range includes both ends, 5 to 9. It concerns the list only: applyStats still stores
// such a value if its option is tracked.
constexpr int8_t kLastHiddenStat = 9;
constexpr int8_t kCooldownStat = 25;
constexpr int16_t kNoPart = -1;

// The settings records asked for after a login, in this order.
constexpr int8_t kSettingRecords[] = {1, 8, 2, 3, 4, 5, 6, 7, 9, 10};
constexpr int8_t kAskSetting = 0;
constexpr int8_t kMessagesTabKind = 1;

// Every action is followed by the mastery points; only the first two carry more after them.
enum MasteryAction : int8_t { kRows = 0, kRowValue = 1, kShow = 2 };

// The part both character sheets begin with.
struct Vitals {
    std::string name;
    int32_t maxHp = 0, maxMp = 0, hp = 0, mp = 0;
    int16_t level = 0, exp = 0;
};

// Both maximums come before the current values, and level and experience are shorts, unlike the
// four ints before them.
Vitals readVitals(myReader& r) {
    Vitals v;
    v.name = r.readStringUTF();
    v.maxHp = r.readInt();
    v.maxMp = r.readInt();
    v.hp = r.readInt();
    v.mp = r.readInt();
    v.level = r.readShort();
    v.exp = r.readShort();
    return v;
}

void applyVitals(const Vitals& v, MainObject& object) {
    object.name = v.name;
    object.maxHp = v.maxHp;
    object.maxMp = v.maxMp;
    object.hp = v.hp;
    object.mp = v.mp;
    object.level = v.level;
    object.exp = v.exp;
}

// A plain copy of the message in wire order. Nothing of the player changes while it is filled, so
// a sheet cut short leaves the old values standing.
struct CharSheet {
    int16_t id = 0;
    Vitals vitals;
    int16_t masteryLevel = 0, masteryExp = 0;
    int32_t bounty = 0;
    int8_t classId = 0;
    int32_t pkPoints = 0;
    int16_t attributePoints = 0;
    int8_t pkMode = 0, sheetFlag = 0, skillTabMax = 0, perfectStars = 0;
    std::vector<Main_Attribute> groups;
    int16_t skillPoints = 0;
    std::vector<int8_t> skillListA, skillListB;
    std::vector<std::pair<int8_t, int32_t>> stats;
    // The animated body, leg and weapon pictures and the second hair, as
    // -5 and 19 carry them; the worn parts come only with 19.
    PartEffects effects;
};

// Used by the full sheet and by message -78, which share this layout; a change here affects both.
std::vector<Main_Attribute> readGroups(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kGroupBytes);
    std::vector<Main_Attribute> groups(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        Main_Attribute& group = groups[size_t(i)];
        group.name = r.readStringUTF();
        group.basePoints = r.readShort();
        group.bonusPoints = r.readShort();
        // The group's index is its position in the message; the server does not send it.
        group.groupIndex = i;
        const int32_t effects = MessageLimits::readByteCount(r, kEffectBytes);
        for (int32_t e = 0; e < effects; ++e) {
            // The option is read in a statement of its own because C++ does not fix the order in
            // which function arguments are evaluated; two reads in one call could swap the fields.
            const int8_t option = r.readSByte();
            group.effects.emplace_back(option, r.readInt(), MainInfoItem().tag);
        }
    }
    return groups;
}

// The count must already be checked against the message, since the whole vector is allocated
// before the first read.
std::vector<int8_t> readBytes(myReader& r, int32_t count) {
    std::vector<int8_t> bytes(static_cast<size_t>(count));
    for (int8_t& b : bytes) b = r.readSByte();
    return bytes;
}

CharSheet readSheet(myReader& r) {
    CharSheet s;
    s.id = r.readShort();
    s.vitals = readVitals(r);
    s.masteryLevel = r.readShort();
    s.masteryExp = r.readShort();
    s.bounty = r.readInt();
    s.classId = r.readSByte();
    s.pkPoints = r.readInt();
    s.attributePoints = r.readShort();
    s.pkMode = r.readSByte();
    s.sheetFlag = r.readSByte();
    s.skillTabMax = r.readSByte();
    s.perfectStars = r.readSByte();
    s.groups = readGroups(r);
    s.skillPoints = r.readShort();
    // One count serves both lists, so each skill needs two bytes: a count of 5 needs 10 bytes,
    // five for each list.
    const int32_t skills = MessageLimits::count(r.readSByte(), r, 2);
    s.skillListA = readBytes(r, skills);
    s.skillListB = readBytes(r, skills);
    const int32_t stats = MessageLimits::readByteCount(r, kStatBytes);
    for (int32_t i = 0; i < stats; ++i) {
        const int8_t option = r.readSByte();
        s.stats.emplace_back(option, r.readInt());
    }
    s.effects = PartEffects::read(r);
    return s;
}

// The shown list is rebuilt from nothing, while the tracked values are overwritten one by one: a
// tracked option missing from the message keeps its earlier value. Option 7, for instance, is not
// added to the list, yet its value is stored if kTrackedStats names it.
void applyStats(const std::vector<std::pair<int8_t, int32_t>>& stats) {
    Player::vecStats.removeAllElements();
    for (const auto& [option, value] : stats) {
        if (option < kFirstHiddenStat || option > kLastHiddenStat) {
            Player::vecStats.addElement(std::make_shared<MainInfoItem>(option, value, MainInfoItem().tag));
        }
        // The loop does not stop at a match, so an option listed in several tracked places fills
        // all of them.
        for (size_t i = 0; i < Player::kTrackedStats.size(); ++i) {
            if (Player::kTrackedStats[i] == option) Player::trackedValues[i] = value;
        }
        if (option == kCooldownStat) Player::reduceDelayBase = int16_t(value);
    }
}

// The order matters near the end: the stats must be stored before SetGiamCountDown and
// getInfoEquip run, because these work from the values that applyStats sets.
void applySheet(const CharSheet& s, MainObject& player) {
    player.id = s.id;
    applyVitals(s.vitals, player);
    SaveRms::saveUserLast(s.vitals.name);
    Player::masteryLevel = s.masteryLevel;
    Player::masteryExp = s.masteryExp;
    Player::bountyValue = s.bounty;
    player.classId = s.classId;
    player.infoReady = true;
    player.pkPoint = s.pkPoints;
    Player::potentialPoints = s.attributePoints;
    player.pkType = s.pkMode;
    Player::sheetFlag = s.sheetFlag;
    Player::skillTabMax = s.skillTabMax;
    player.perfectMark = s.perfectStars;
    // applyStats sets this only when option 25 is present, so it is cleared first; otherwise a
    // sheet without that option would keep the old reduction.
    Player::reduceDelayBase = 0;
    TabInfo::updateTabAttri(s.groups);
    Player::skillPoints = s.skillPoints;
    Player::skillListA = s.skillListA;
    Player::skillListB = s.skillListB;
    applyStats(s.stats);
    Player::SetGiamCountDown();
    ReadMessenge::getInfoEquip();
    s.effects.apply(player);
}

// Leaves the chat with a single fresh tab. The current tab and index are cleared together with the
// list so that neither refers to a removed tab, and the camera is updated last, when the new tab
// is in place.
void resetChat() {
    ChatTabScreen* chat = GameCanvas::chatTabScreen.get();
    if (!chat) return;
    chat->vecTabChat.removeAllElements();
    chat->currentTab.reset();
    chat->currentIndex = 0;
    chat->addNewChat(T::incomingMessagesTitle, "", T::announcementTitle, kMessagesTabKind, true, -1);
    chat->updateCamTab();
}

// Goes back to the first tab. The selection follows the index, and the current tab may still be
// empty afterwards, hence the check before it is focused.
void resetCharacterScreen() {
    TabScreen* screen = GameCanvas::tabScreen.get();
    if (!screen) return;
    screen->tabIndex = 0;
    screen->setTabSelect();
    if (screen->currentTab) screen->currentTab->beginFocus();
}

// The optional keeps two cases apart: an empty row list empties the table, while no list at all
// leaves it as it is.
struct MasteryUpdate {
    int8_t action = 0;
    int16_t points = 0;
    std::optional<std::vector<std::shared_ptr<MaxLevelAttribute>>> rows;
    std::shared_ptr<MaxLevelAttribute> row;
    int16_t value = 0;
};

MasteryUpdate readMastery(myReader& r) {
    MasteryUpdate u;
    u.action = r.readSByte();
    u.points = r.readShort();
    if (u.action == kRows) {
        const int32_t count = MessageLimits::readByteCount(r, kMasteryRowBytes);
        std::vector<std::shared_ptr<MaxLevelAttribute>> rows;
        for (int32_t i = 0; i < count; ++i) {
            auto row = std::make_shared<MaxLevelAttribute>();
            row->attributeId = r.readShort();
            row->name = r.readStringUTF();
            row->value = r.readShort();
            row->maxValue = r.readShort();
            rows.push_back(std::move(row));
        }
        u.rows = std::move(rows);
    } else if (u.action == kRowValue) {
        const int16_t id = r.readShort();
        // The row is looked up while reading, and the update keeps a pointer to the table's own
        // row, so applyMastery changes the table in place.
        for (const auto& row : Player::vecMaxLevel.list) {
            if (row && row->attributeId == id) {
                u.row = row;
                break;
            }
        }
        // With an unknown id the value stays unread and no row changes, but the mastery points are
        // still applied.
        if (u.row) u.value = r.readShort();
    }
    return u;
}

// The points are set for every action. For kShow this happens before setData, so the screen is
// filled after the new points are stored.
void applyMastery(const MasteryUpdate& u) {
    Player::masteryPoints = u.points;
    if (u.rows) Player::vecMaxLevel.list = *u.rows;
    if (u.row) u.row->value = u.value;
    if (u.action != kShow) return;
    ScreenMaxLevel& screen = ScreenMaxLevel::gI();
    screen.setData();
    screen.Show(GameCanvas::gameScreen.get());
}

struct OtherSheet {
    Vitals vitals;
    int16_t head = 0, hair = 0;
    std::shared_ptr<MainClan> clan;
    // Per worn slot: the piece's record and its part id, when present.
    std::vector<std::optional<std::pair<ItemRecord, int16_t>>> slots;
    int8_t lookSlot = 0;
    int16_t lookId = 0;
    int8_t fullSetLevel = 0;
};

OtherSheet readOtherSheet(myReader& r) {
    OtherSheet s;
    s.vitals = readVitals(r);
    s.head = r.readShort();
    s.hair = r.readShort();
    // A negative crew id means no crew. Icon and name are then absent from the message, and the
    // clan pointer stays empty.
    if (const int16_t crewId = r.readShort(); crewId >= 0) {
        s.clan = std::make_shared<MainClan>();
        s.clan->id = crewId;
        s.clan->iconId = r.readShort();
        s.clan->name = r.readStringUTF();
    }
    const int32_t slots = MessageLimits::readByteCount(r, kWornSlotBytes);
    for (int32_t i = 0; i < slots; ++i) {
        // Any flag other than 1 is an empty slot. It still adds an entry, because an entry's
        // position in the vector is its slot number.
        if (r.readSByte() != 1) {
            s.slots.emplace_back(std::nullopt);
            continue;
        }
        // The item record has to be read first, as the part id follows it in the message.
        ItemRecord piece = ReadMessenge::readUpdateItem(r);
        s.slots.emplace_back(std::pair{std::move(piece), r.readShort()});
    }
    s.lookSlot = r.readSByte();
    s.lookId = r.readShort();
    s.fullSetLevel = r.readSByte();
    return s;
}

// Builds a character for display at position 0, 0; it is not added to the world here.
std::shared_ptr<MainObject> makeOtherCharacter(const OtherSheet& s) {
    auto other = std::make_shared<Other_Player>(0, MainObject::kPlayer, s.vitals.name, 0, 0);
    applyVitals(s.vitals, *other);
    other->sethead(s.head);
    other->sethair(s.hair);
    other->clan = s.clan;
    std::vector<int16_t> parts;
    for (size_t i = 0; i < s.slots.size(); ++i) {
        const auto& slot = s.slots[i];
        // Each slot yields a part, so positions stay aligned. Three slots with only the middle one
        // filled, by part 40, give the parts -1, 40, -1 and one worn item under the key "1".
        parts.push_back(slot ? slot->second : kNoPart);
        if (slot) other->wornItems.put(std::to_string(i), slot->first.make());
    }
    other->setWearing(std::move(parts));
    // The look counts only for slot 0; for another slot the id was read just to reach the field
    // after it.
    if (s.lookSlot == 0) other->weaponFashion = s.lookId;
    other->fullSetEffect = s.fullSetLevel;
    return other;
}
}  // namespace

std::shared_ptr<Player> ReadMessenge::createOwnPlayer() { return std::make_shared<Player>(); }

// GameScreen::player must be set before this call, since it is added to the world and dereferenced
// below. Main_char_Info creates it first and applies the sheet afterwards, so the reset cannot
// wipe values of the new sheet.
void ReadMessenge::resetPlayer() {
    // The account typed on the login screen is stored here, when a first character sheet has
    // arrived, and only while that screen exists.
    if (LoginScreen* login = GameCanvas::loginScreen.get()) {
        SaveRms::saveUserPass(login->tfUser->text, login->tfPass->text, GameCanvas::serverIndex);
    }
    GameScreen::addObject(GameScreen::player);
    Player::vecPartyMember.removeAllElements();
    Player::vecEvent.removeAllElements();
    Interface_Game::eventNotice.reset();
    Player::vecChest.removeAllElements();
    Player::vecInventory.removeAllElements();
    Player::vecGroupChest.removeAllElements();
    forgetOwnGroups();
    resetCharacterScreen();
    Interface_Game::notices.clear();
    LoadMap::clearItemTemplates();
    Player::pkTargetIds.clear();
    Player::pkTargetIdsNew.reset();
    Player::wantedChests.fill(nullptr);
    Player::shownXu = 0;
    // At most the first four countdowns are restarted at zero; the size check covers a shorter
    // array.
    for (size_t i = 0; i < 4 && i < MainTab::countDownTickets.size(); ++i) MainTab::countDownTickets[i].start(0);
    GameScreen::player->clan.reset();
    GameScreen::pvpMatch = false;
    // The auto attack of the previous login does not carry over.
    GameScreen::player->setStart_EndAutoFire(false);
    resetChat();
    // Each request goes out without data, which makes it a question for the stored record and not
    // a save.
    for (int8_t record : kSettingRecords) GlobalService::gI().Save_RMS_Server(kAskSetting, record, std::nullopt);
    if (MsgAutoFire::autoReviveItem) Interface_Game::addInfoPlayerNormal(T::autoReviveOnNotice, nullptr);
}

void ReadMessenge::getInfoEquip() {
    const auto& v = Player::trackedValues;
    // The fourth value raises the third by thousandths: 2000 with 150 gives 2000 + 300 = 2300. The
    // product is formed in 64 bits because it can pass the 32-bit range before the division, and
    // the sum is clamped for the same reason.
    const int64_t defence = int64_t(v[2]) + int64_t(v[2]) * v[3] / 1000;
    const int32_t defenceText = CRes::clampToInt32(defence);
    Player::statTexts = {MainItem::strGetPercent(v[0], 0), MainItem::strGetPercent(v[1], 1),
                         std::to_string(defenceText),      MainItem::strGetPercent(v[4], 1),
                         MainItem::strGetPercent(v[5], 1), MainItem::strGetPercent(v[6], 1)};
}

void ReadMessenge::Main_char_Info(Message& m) {
    guarded(m, [](myReader& r) {
        // The sheet is read before a player is made, so a bad first message creates none and the
        // next good one still counts as the first.
        const CharSheet sheet = readSheet(r);
        // A missing player marks a new login. Later sheets of the same login skip the reset, so
        // bag, chest, party and chat survive them.
        if (!GameScreen::player) {
            GameScreen::player = createOwnPlayer();
            resetPlayer();
        }
        applySheet(sheet, *GameScreen::player);
    });
}

void ReadMessenge::readAttribute(Message& m) {
    // The groups are read completely before updateTabAttri is called, so a short message leaves
    // the tab unchanged.
    guarded(m, [](myReader& r) { TabInfo::updateTabAttri(readGroups(r)); });
}

void ReadMessenge::UpdateInfoMaincharInfo(Message& m) {
    guarded(m, [](myReader& r) {
        // All three values go into locals first, so that a message cut after the first or second
        // changes none of them.
        const int16_t skin = r.readShort();
        const int16_t reduction = r.readShort();
        const int16_t manaCost = r.readShort();
        Player::wornSkinId = skin;
        Player::reduceDelayBase = reduction;
        // This must follow the new base reduction, as in applySheet, or the cooldowns would be
        // worked out from the old one.
        Player::SetGiamCountDown();
        Player::mpCostPlus = manaCost;
    });
}

void ReadMessenge::Max_Level(Message& m) {
    guarded(m, [](myReader& r) { applyMastery(readMastery(r)); });
}

void ReadMessenge::ShowInfoPlayer(Message& m) {
    guarded(m, [](myReader& r) {
        // If the read fails, the assignment does not happen: the character shown before stays and
        // no dialog opens. Otherwise the dialog shares the stored object.
        otherCharInfo = makeOtherCharacter(readOtherSheet(r));
        GameCanvas::currentDialog = std::make_shared<MsgOtherCharInfo>(otherCharInfo);
    });
}
