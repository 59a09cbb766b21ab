// Combat, experience, skill and buff messages: attack results queued for
// the world, experience, hit points and mana with their rising numbers,
// healing, special skills, buffs, the party's bonuses, training skills,
// combos, learned skills and hidden skills. Each message is read whole
// before it changes anything.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "effects/MainBuff.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "items/MainInfoItem.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "messages/WorldMessageParts.h"
#include "net/Message.h"
#include "platform/CRes.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Item_Skill_Eff.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
using worldmsg::isOwnPlayer;
using worldmsg::liveObject;

// The command number that marks the older of the two attack layouts; queueFire stores the outcome
// on the queued copy.
constexpr int8_t kFireOldLayout = 2;
constexpr int8_t kXpKind = 1;
constexpr int8_t kSkillXpKind = 24;
constexpr int8_t kHpKind = 3;
constexpr int8_t kMpKind = 4;
constexpr int32_t kNumberSide = 12;
constexpr int8_t kBigNumberStyle = 1;
constexpr int32_t kBigHitStyle = 20;
constexpr int16_t kNoStatus = -1;

constexpr int16_t kJumpSkill = 10014;
constexpr int16_t kVolleySkill = 10016;
constexpr int32_t kJumpEffect = 69;
constexpr int32_t kVolleyEffect = 70;

constexpr int16_t kDataEffectBuff = 2057;
constexpr int16_t kBuffDataEffect = 3;
constexpr int8_t kLookBuff = 3;
constexpr int8_t kCasterShown = 1;
constexpr int8_t kPartyCooldownAttribute = 25;
// What the own player's buffs and party bonuses show in.
constexpr int8_t kBonusColour = int8_t(255);

constexpr int32_t kPointBytes = 4;
constexpr int32_t kAttributeBytes = 3;
// The least an entry takes, just the id. The own player's entry is followed by its attributes and
// is longer.
constexpr int32_t kTargetBytes = 2;
// A skill list this long takes no new skills.
constexpr int32_t kSkillLimit = 256;

constexpr int32_t kHiddenSkillEffect = 143;
constexpr int32_t kHiddenSkillLift = 50;
// Added to a hidden skill's number to get its icon, so skill 3 uses icon 403.
constexpr int32_t kHiddenIconBase = 400;
// Added to the same number to get its cooldown key, so skill 3 uses 1503. The icon and the
// cooldown must both use this base to stay linked.
constexpr int32_t kHiddenKeyBase = 1500;
constexpr int8_t kHiddenColour = 6;
constexpr int8_t kHiddenCounterColour = 1;
// This skill gets neither the effect nor a cooldown in applyHiddenSkill; only its number is shown.
constexpr int8_t kUnshownHiddenSkill = 11;

// Gives "+5" for 5, "-5" for -5 and "0" for zero, as to_string writes only the minus sign.
std::string signedText(int32_t value) { return (value > 0 ? "+" : "") + std::to_string(value); }

// --- 2 and 100: attack results ---

void queueFire(const Message& m) {
    // Attacks that arrive before the map data is ready are dropped, not kept for later.
    if (!LoadMap::mapDataReady || !m.reader) return;
    // The queue gets its own message object, since the attack is not read here but when the world
    // takes it from the queue.
    auto queued = std::make_shared<Message>(m);
    // Rewinds the reader, so whoever takes the message from the queue starts at its first byte.
    queued->reader->position = 0;
    queued->oldFireLayout = m.command == kFireOldLayout;
    GameScreen::addFire(std::move(queued));
}

// --- 10, 70, 9: experience ---

void riseOverHead(const MainObject& player, const std::string& text, int8_t kind) {
    // With low effects on, only the local player's numbers rise.
    if (GameCanvas::lowEffect && !isOwnPlayer(&player)) return;
    GameScreen::addEffectNum(text, player.x, player.y - player.hone, kind);
}

void readXp(myReader& r) {
    const int16_t id = r.readShort();
    const int16_t figure = r.readShort();
    const int32_t gain = r.readInt();
    const auto player = liveObject(id, MainObject::kPlayer);
    if (!player) return;
    // The same field has two meanings. Below the mastery level it is the player's experience; at
    // that level it is the mastery experience, which is kept only for the local player. The gain
    // rises over the head in each case.
    if (player->level != MainObject::kMasteryLevel) {
        player->exp = figure;
    } else if (isOwnPlayer(player.get())) {
        Player::masteryExp = figure;
    }
    riseOverHead(*player, std::to_string(gain) + T::xpSuffix, kXpKind);
}

void readSkillXp(myReader& r) {
    const int16_t id = r.readShort();
    const int32_t gain = r.readInt();
    if (const auto player = liveObject(id, MainObject::kPlayer)) {
        riseOverHead(*player, std::to_string(gain) + T::xpSuffix, kSkillXpKind);
    }
}

void readTrainingProgress(myReader& r) {
    const int32_t progress = r.readInt();
    const int32_t goal = r.readInt();
    // Both numbers are read before either is stored, so a short message cannot pair a new progress
    // with an old goal.
    LoadMap::trainingProgress = progress;
    LoadMap::trainingGoal = goal;
}

// --- -83, 55, 28: hit points and mana ---

struct Change {
    // One value as sent: the new maximum, the new current value and the difference to show. The
    // difference is not computed here, and applyVitalsShown also uses it to decide whether the
    // value is stored.
    int32_t max = 0;
    int32_t value = 0;
    int32_t change = 0;
};

Change readChange(myReader& r) {
    Change c;
    c.max = r.readInt();
    c.value = r.readInt();
    c.change = r.readInt();
    return c;
}

struct VitalsUpdate {
    std::shared_ptr<MainObject> object;
    int8_t style = 0;
    Change hp;
    std::optional<Change> mp;
};

// The object and its changes; none when it is not in the world or the
// message ends early. Monsters have no mana.
std::optional<VitalsUpdate> readVitals(myReader& r, bool styled) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    VitalsUpdate u;
    u.object = liveObject(id, category);
    // Without the object the remaining bytes are left unread, and the caller sees an empty result.
    if (!u.object) return std::nullopt;
    // Only one of the two messages has the style byte, so the caller must say which one it is
    // reading.
    if (styled) u.style = r.readSByte();
    u.hp = readChange(r);
    // The category decides whether a second set of three numbers follows; reading it for a monster
    // would run past its data.
    if (category != MainObject::kMonster) u.mp = readChange(r);
    return u;
}

// Places a number three quarters of the way up the object, less the stack offset. The division
// comes first and drops the remainder: hone 50 gives 12 * 3 = 36, so y 200 becomes 164.
int32_t numberY(const MainObject& o, int32_t stack) { return o.y - (o.hone / 4) * 3 - stack; }

void reviveWhenAlive(MainObject& o) {
    // Has to run after the new hp is stored, since it is the stored value that shows that a dead
    // object lives again.
    if (o.action == MainObject::kDead && o.hp > 0) o.Reveive();
}

// The party list's entries of a player take its hit points and level:
// every entry, or only the first.
void copyToParty(const MainObject& o, bool firstOnly) {
    // Ids are compared without a category below, so other kinds of objects are turned away first.
    if (o.category != MainObject::kPlayer) return;
    for (const auto& member : Player::vecPartyMember.list) {
        if (!member || member->id != o.id) continue;
        member->hp = o.hp;
        member->maxHp = o.maxHp;
        member->lv = o.level;
        if (firstOnly) return;
    }
}

// Stores every value whether or not it changed, but shows numbers only for the local player. Hit
// points rise 12 to the left and mana 12 to the right, so the two do not cover each other.
void applyVitals(const VitalsUpdate& u, int32_t stack) {
    MainObject& o = *u.object;
    const bool own = isOwnPlayer(&o);
    o.maxHp = u.hp.max;
    if (u.hp.change != 0 && own) GameScreen::addEffectNum(signedText(u.hp.change), o.x - kNumberSide, numberY(o, stack), kHpKind);
    o.hp = u.hp.value;
    reviveWhenAlive(o);
    copyToParty(o, false);
    if (!u.mp) return;
    o.maxMp = u.mp->max;
    if (u.mp->change != 0 && own) GameScreen::addEffectNum(signedText(u.mp->change), o.x + kNumberSide, numberY(o, stack), kMpKind);
    o.mp = u.mp->value;
}

// Only the values that changed are stored, and their numbers show over any
// object.
void applyVitalsShown(const VitalsUpdate& u, int32_t stack) {
    MainObject& o = *u.object;
    o.maxHp = u.hp.max;
    // With a change of 0 the current value in the message is ignored, although the maximum above
    // is still stored.
    if (u.hp.change != 0) {
        o.hp = u.hp.value;
        // The big style takes the bare number and stands at the object's full height, without the
        // stack offset.
        if (u.style == kBigNumberStyle) {
            GameScreen::addEffectNumBig_NEW_AP(u.hp.change, 0, o.x, o.y - o.hone, kBigHitStyle);
        } else {
            GameScreen::addEffectNum(signedText(u.hp.change), o.x - kNumberSide, numberY(o, stack), kHpKind);
        }
    }
    reviveWhenAlive(o);
    copyToParty(o, true);
    if (!u.mp) return;
    o.maxMp = u.mp->max;
    // Mana follows the same rule as hit points: new maximum in any case, new value only with a
    // change.
    if (u.mp->change == 0) return;
    o.mp = u.mp->value;
    GameScreen::addEffectNum(signedText(u.mp->change), o.x + kNumberSide, numberY(o, stack), kMpKind);
}

struct Healing {
    std::shared_ptr<MainObject> object;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int16_t status = kNoStatus;
    int16_t duration = 0;
};

Healing readHealing(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    Healing h;
    h.hp = r.readInt();
    h.maxHp = r.readInt();
    h.status = r.readShort();
    h.duration = r.readShort();
    // The object is looked up after all fields are read, so it may be null here;
    // readHealingMessage checks that before applying anything.
    h.object = liveObject(id, category);
    return h;
}

void applyHealing(const Healing& h) {
    MainObject& o = *h.object;
    o.maxHp = h.maxHp;
    // The number is the difference from the old value, so this must come before hp is overwritten:
    // from 80 to 120 it shows "+40", and no change shows nothing.
    if (h.hp != o.hp) GameScreen::addEffectNum(signedText(h.hp - o.hp), o.x, numberY(o, 0), kHpKind);
    o.hp = h.hp;
    if (h.status != kNoStatus) o.addEffSpec(h.status, h.duration);
    // After healing the local player, the client passes its present position to the service.
    if (isOwnPlayer(&o)) GlobalService::gI().Obj_Move(int16_t(o.x), int16_t(o.y));
}

void readHealingMessage(myReader& r) {
    const Healing h = readHealing(r);
    if (h.object) applyHealing(h);
}

// --- 27: special skills ---

std::vector<std::pair<int16_t, int16_t>> readPoints(myReader& r) {
    const int32_t n = MessageLimits::readByteCount(r, kPointBytes);
    std::vector<std::pair<int16_t, int16_t>> points(static_cast<size_t>(n));
    // The bindings are references, so the reads fill the points inside the vector.
    for (auto& [px, py] : points) {
        px = r.readShort();
        py = r.readShort();
    }
    return points;
}

void volley(const std::shared_ptr<MainObject>& o, const std::vector<std::pair<int16_t, int16_t>>& points) {
    for (const auto& [px, py] : points) {
        // The local player's shots are all drawn. For others checkAddEff is asked again for each
        // point, so part of a volley may be left out.
        if (!isOwnPlayer(o.get()) && !GameScreen::checkAddEff()) continue;
        GameScreen::addEffectEnd_ToX_ToY(kVolleyEffect, 0, o->x, o->y, px, py, o->face, o);
    }
}

void readSkillSpec(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const auto o = liveObject(id, category);
    if (!o) return;
    // These three fields are common to all skills of this message. What follows them depends on
    // the skill id.
    const int16_t skillId = r.readShort();
    const int16_t extra = r.readShort();
    const int8_t dir = r.readSByte();
    if (skillId == kJumpSkill) {
        // The jump needs nothing beyond the common fields and reads no further.
        GameScreen::addEffectEnd_ObjTo(kJumpEffect, 0, 0, 0, id, category, o->face, o);
        return;
    }
    if (skillId == kVolleySkill) {
        // The two shorts that other skills use as their aim point are skipped here, because the
        // list of points starts behind them.
        r.readShort();
        r.readShort();
        volley(o, readPoints(r));
        return;
    }
    auto skill = std::make_shared<MainSkill>(int16_t{-1}, skillId);
    skill->kind = MainSkill::kAimed;
    // The one extra number serves as both the skill's extra value and its duration.
    skill->extraValue = extra;
    skill->duration = extra;
    skill->dir = dir;
    skill->startTime = GameCanvas::clockMs;
    skill->pointX = r.readShort();
    skill->pointY = r.readShort();
    skill->points = readPoints(r);
    // The skill is started with a result list whose only entry is the object that uses it.
    MainObject::FireResults self;
    self.addElement(std::make_shared<Object_Effect_Skill>(id, category));
    o->addSkillFire(skill, self);
}

// --- 20, 32: buffs ---

std::vector<MainInfoItem> readBonuses(myReader& r) {
    const int32_t k = MessageLimits::readByteCount(r, kAttributeBytes);
    std::vector<MainInfoItem> bonuses;
    for (int32_t i = 0; i < k; ++i) {
        // Read in a statement of its own because C++ does not fix the order in which arguments are
        // evaluated; with both reads inside the call below, the value could be read before the
        // attribute.
        const int8_t attribute = r.readSByte();
        MainInfoItem bonus(attribute, r.readShort(), MainInfoItem().tag);
        bonus.color = kBonusColour;
        bonuses.push_back(bonus);
    }
    return bonuses;
}

struct BuffTarget {
    std::shared_ptr<MainObject> object;
    std::vector<MainInfoItem> attributes;
};

struct BuffMessage {
    int8_t mode = 0;
    int16_t buffId = 0;
    // May be null when the caster is not in the world; the buff still goes to its targets.
    std::shared_ptr<MainObject> caster;
    int16_t visual = 0;
    int16_t casterEffect = 0;
    int32_t duration = 0;
    std::vector<BuffTarget> targets;
    // Present only when the message's last kind byte is 3.
    std::optional<std::array<int16_t, 3>> look;
};

// Only the own player's entry carries its attributes; a target that is not
// in the world carries nothing.
BuffMessage readBuff(myReader& r) {
    BuffMessage b;
    b.mode = r.readSByte();
    b.buffId = r.readShort();
    const int16_t casterId = r.readShort();
    const int8_t casterCategory = r.readSByte();
    b.caster = MainObject::get_Object(casterId, casterCategory);
    b.visual = r.readShort();
    b.casterEffect = r.readShort();
    b.duration = r.readInt();
    const int8_t targetCategory = r.readSByte();
    const int32_t n = MessageLimits::readByteCount(r, kTargetBytes);
    for (int32_t i = 0; i < n; ++i) {
        BuffTarget t;
        // The id is consumed before the check, so a target that is absent costs its two bytes and
        // the next one is read from the right place.
        t.object = MainObject::get_Object(r.readShort(), targetCategory);
        if (!t.object) continue;
        if (isOwnPlayer(t.object.get())) t.attributes = readBonuses(r);
        b.targets.push_back(std::move(t));
    }
    // Values inside braces are evaluated from left to right, so the three shorts land in the order
    // in which they were sent.
    if (r.readSByte() == kLookBuff) b.look = std::array<int16_t, 3>{r.readShort(), r.readShort(), r.readShort()};
    return b;
}

void applyBuff(const BuffMessage& b) {
    // The local player's own casting effect is not added here, only that of others and only in
    // mode 1.
    if (b.mode == kCasterShown && b.caster && !isOwnPlayer(b.caster.get())) {
        b.caster->addEffBuff(1, b.casterEffect, 0);
    }
    // All targets share this one buff object, so what is set on it later, such as the attributes
    // or the look, holds for each of them.
    auto buff = std::make_shared<MainBuff>(b.buffId, b.visual, b.duration);
    for (const BuffTarget& t : b.targets) {
        buff->targets.push_back(t.object);
        if (isOwnPlayer(t.object.get())) {
            // Set before the buff is added to the local player, so that AddBuff already finds the
            // attributes.
            buff->attributes = t.attributes;
            if (b.buffId == kDataEffectBuff) t.object->addDataEff(kBuffDataEffect, b.duration);
        }
        t.object->AddBuff(buff);
    }
    if (!b.look) return;
    buff->setMysticBuff((*b.look)[0], (*b.look)[1], (*b.look)[2]);
    // A second pass, because the look must be on the shared buff before any target checks it.
    for (const BuffTarget& t : b.targets) t.object->checkBuffMystic();
}

void readPartyBuff(myReader& r) {
    const std::vector<MainInfoItem> bonuses = readBonuses(r);
    // Cleared first, so a message without attribute 25 ends an earlier reduction. If the attribute
    // comes twice, the last one counts.
    Player::reduceDelayParty = 0;
    for (const MainInfoItem& bonus : bonuses) {
        if (bonus.optionId == kPartyCooldownAttribute) Player::reduceDelayParty = int16_t(bonus.value);
    }
    if (GameScreen::player) GameScreen::player->partyBonuses = bonuses;
    // Runs after the new reduction is stored, so that the countdowns are worked out from it.
    Player::SetGiamCountDown();
}

// --- 22, 29: training skills, combos ---

std::vector<int16_t> readShorts(myReader& r) {
    const int32_t n = MessageLimits::readByteCount(r, 2);
    std::vector<int16_t> values(static_cast<size_t>(n));
    for (int16_t& v : values) v = r.readShort();
    return values;
}

void readTrainingSkills(myReader& r) {
    const auto player = MainObject::get_Object(r.readShort(), MainObject::kPlayer);
    // For a player who is not in the world the list is left unread; otherwise it replaces the
    // former one.
    if (!player) return;
    player->trainTable = readShorts(r);
}

void readCombo(myReader& r) {
    const int8_t n = r.readSByte();
    std::vector<int16_t> skills;
    // Zero or a negative count means that the combo has ended, and no skills follow. A positive
    // count is checked against the bytes left before the list is read.
    if (n > 0) {
        MessageLimits::count(n, r, 2);
        for (int32_t i = 0; i < n; ++i) skills.push_back(r.readShort());
    }
    Player::comboProgress = -1;
    // Ending a combo only clears this flag and the two counters. The old skill list stays in
    // comboSkills, so check the flag before using it.
    Interface_Game::comboActive = n > 0;
    if (n > 0) {
        Player::comboSkills = std::move(skills);
        Interface_Game::comboCountdown = Interface_Game::kComboIntroFrames;
    }
    Interface_Game::comboValue = -1;
}

// --- -28: learned skills ---

enum LearnMode : int8_t { kShowSkill = 0, kLearned = 1, kBonus = 2, kForget = 3 };

// A missing slot does not count as empty, so callers can use the slot they find without a null
// check.
bool emptySlot(const Hotkey* slot) { return slot && !slot->skill && !slot->item; }

void putOnFirstEmptyKey(const Skill_Info& skill) {
    // Creates the key table before it is searched.
    Player::makeHotKeys();
    // Goes through the columns from the first and stops after one placement. If no column is free,
    // the skill gets no key.
    for (int32_t col = 0; col < Player::kHotKeyColumns; ++col) {
        if (!emptySlot(Player::hotKeyAt(col))) continue;
        // The fire record holds what a fire needs; the key also shows its icon.
        auto record = Player::createSkill(&skill);
        record->iconId = skill.iconId;
        Player::setHotKey(col, std::move(record), nullptr);
        return;
    }
}

void showLevelUp(const Skill_Info& skill) {
    const auto& player = GameScreen::player;
    if (!player) return;
    std::shared_ptr<FrameImage> frames;
    const auto icon = Skill_Info::getImage(skill.iconId);
    // The icon's image may not be there yet; the text then rises with no picture beside it.
    if (icon && icon->image) frames = std::make_shared<FrameImage>(icon->image, 1);
    GameScreen::addEffectNumImage(T::skillLevelUpText, player->x, player->y - player->hone, 2, std::move(frames), 0);
}

// Replaces the known skill of that id (keeping its cooldown key) or joins
// the list with the next key; false when the list is full.
bool keepSkill(const std::shared_ptr<Skill_Info>& skill) {
    auto& list = Player::vecSkill.list;
    const auto known = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s && s->itemId == skill->itemId; });
    if (known != list.end()) {
        // The key is carried over so that a cooldown still running stays tied to the new record.
        skill->delayKey = (*known)->delayKey;
        *known = skill;
        return true;
    }
    // The limit concerns new skills only: with 256 in the list, a known one can still be replaced.
    // The counter below moves on only when a skill is added.
    if (Player::vecSkill.size() >= kSkillLimit) return false;
    skill->delayKey = ReadMessenge::skillIndexCounter++;
    Player::vecSkill.addElement(skill);
    return true;
}

void learnSkill(const std::shared_ptr<Skill_Info>& skill) {
    if (!keepSkill(skill)) return;
    // Sorting comes after the skill is in the list and before the buff keys are set from it.
    MainItem::SortVecItem(Player::vecSkill);
    // Attack skills at level 1 go to a free key, and higher levels show the level-up text. One at
    // -1, not yet learned, does neither.
    if (skill->skillType == Skill_Info::kAttack) {
        if (skill->level == 1) putOnFirstEmptyKey(*skill);
        if (skill->level > 1) showLevelUp(*skill);
    }
    Player::setHotKeyBuff();
}

bool stillToLearn(const Skill_Info& skill, int32_t passivesLearned) {
    // Level -1 marks a skill that is not learned. A passive one also needs a free slot: with two
    // slots and two passives learned, a third does not count.
    if (skill.level != -1) return false;
    return skill.skillType != Skill_Info::kPassive || passivesLearned < Player::passiveSkillSlots;
}

// The skills tab's badge: some skill can still be learned.
void updateSkillBadge(const Skill_Info& received) {
    // While the badge is off, only the skill just received can turn it on, without a look at the
    // passive slots. Once it is on, the whole list is checked, and it goes off when nothing is
    // left to learn.
    if (!Player::newSkillHint) {
        Player::newSkillHint = received.level == -1;
        return;
    }
    const auto& list = Player::vecSkill.list;
    const auto passives = std::count_if(list.begin(), list.end(), [](const auto& s) {
        return s && s->skillType == Skill_Info::kPassive && s->level != -1;
    });
    Player::newSkillHint = std::any_of(list.begin(), list.end(), [&](const auto& s) {
        return s && stillToLearn(*s, int32_t(passives));
    });
}

void forgetSkill(int16_t skillId) {
    for (auto& row : Player::hotKeys) {
        for (auto& slot : row) {
            // Only the skill is taken off; the slot itself stays and can be filled again. All rows
            // of keys are searched, not just the one shown.
            if (slot && slot->skill && slot->skill->skillId == skillId) slot->skill.reset();
        }
    }
    // The list is matched by itemId and the keys above by skillId, so both must carry the number
    // that the message sends.
    std::erase_if(Player::vecSkill.list, [&](const auto& s) { return s && s->itemId == skillId; });
    Player::setHotKeyBuff();
}

void readLearnSkill(myReader& r) {
    const int8_t mode = r.readSByte();
    // Bonus and forget messages carry only short ids, and both return before the badge is updated.
    if (mode == kBonus) {
        const int16_t skillId = r.readShort();
        const int16_t value = r.readShort();
        if (const auto skill = Skill_Info::getSkillFromID(skillId)) skill->tabBonus = value;
        return;
    }
    if (mode == kForget) {
        forgetSkill(r.readShort());
        return;
    }
    // Unknown modes stop here, before the bytes that follow are taken for a skill record.
    if (mode != kShowSkill && mode != kLearned) return;
    const std::shared_ptr<Skill_Info> skill = ReadMessenge::readSkillInfo(r);
    if (!skill) return;
    // Showing a skill opens a dialog and does not add it to the list, yet the badge is updated in
    // both modes.
    if (mode == kShowSkill) {
        auto box = std::make_shared<MsgDialog>();
        box->setinfoSkillInfo(skill);
        GameCanvas::currentDialog = box;
    } else {
        learnSkill(skill);
    }
    updateSkillBadge(*skill);
}

// --- 57, 58: hidden skills ---

// The cooldowns hidden skills started, which hidden skills 8 and 9 end.
std::set<int32_t> hiddenCooldowns;

std::shared_ptr<MainItem> hiddenSkillIcon(int8_t hidden, int8_t colour) {
    auto icon = std::make_shared<Item_Skill_Eff>(hidden, int16_t(hidden + kHiddenIconBase));
    // The same key that startHiddenCooldown uses, so the icon and the running cooldown belong
    // together.
    icon->cooldownId = int16_t(hidden + kHiddenKeyBase);
    icon->color = colour;
    return icon;
}

struct HiddenSkill {
    int8_t skill = 0;
    int16_t seconds = 0;
    std::shared_ptr<MainObject> owner;
    // The number for the owner: the strength of skills 0 and 5, or the figure shown for 1, 6 and
    // 11.
    int32_t value = 0;
    std::shared_ptr<MainObject> target;
    int8_t statusKind = 0;
    // The number for the target: passed with statusKind for skills 2 and 10, shown as a loss for 3
    // and 4.
    int32_t amount = 0;
};

HiddenSkill readHiddenSkill(myReader& r) {
    HiddenSkill h;
    h.skill = r.readSByte();
    h.seconds = r.readShort();
    const int16_t ownerId = r.readShort();
    const int8_t ownerCategory = r.readSByte();
    // Unused, but it must be consumed to keep the later fields in place.
    r.readSByte();
    h.value = r.readInt();
    const int16_t targetId = r.readShort();
    const int8_t targetCategory = r.readSByte();
    h.statusKind = r.readSByte();
    h.amount = r.readInt();
    // Both lookups come after the last read, and either may give null; applyHiddenSkill checks
    // them where they are used.
    h.owner = MainObject::get_Object(ownerId, ownerCategory);
    h.target = MainObject::get_Object(targetId, targetCategory);
    return h;
}

void startHiddenCooldown(const HiddenSkill& h) {
    const int32_t key = h.skill + kHiddenKeyBase;
    Interface_Game::addEffCurrent(hiddenSkillIcon(h.skill, kHiddenColour));
    // The message gives seconds and the delay is set in thousandths: 12 becomes 12000. Even the
    // largest short, 32767, stays well within 32 bits.
    Player::setDelaySkill(key, h.seconds * 1000, true, false);
    // Keys are added but not taken out again. As this is a set, a skill used repeatedly is still
    // listed once.
    hiddenCooldowns.insert(key);
}

void bigNumber(const std::shared_ptr<MainObject>& o, int32_t value, int32_t style) {
    if (o) GameScreen::addEffectNumBig_NEW_AP(value, 0, o->x, o->y - o->hone, style);
}

void applyHiddenSkill(const HiddenSkill& h) {
    if (h.owner && h.skill != kUnshownHiddenSkill) {
        GameScreen::addEffectEnd(kHiddenSkillEffect, h.skill, h.owner->x, h.owner->y - kHiddenSkillLift, h.owner->face,
                                 h.owner);
        // Only the local player's own skills get an icon and a cooldown; others show just the
        // effect.
        if (isOwnPlayer(h.owner.get())) startHiddenCooldown(h);
    }
    switch (h.skill) {
        case 0:
        case 5:
            // Skill 0 adds status 11 to the owner and skill 5 adds status 12, both with the
            // owner's value.
            if (h.owner) h.owner->addEffSpec(int16_t(h.skill == 0 ? 11 : 12), h.value);
            return;
        case 1:
        case 6:
        case 11: bigNumber(h.owner, h.value, 21); return;
        case 2:
        case 10:
            if (h.target) h.target->addEffSpec(h.statusKind, h.amount);
            return;
        // The amount is shown as a loss. It is widened before the sign changes, because the
        // negative of -2147483648 does not fit into 32 bits; the result is then clamped.
        case 3: bigNumber(h.target, CRes::clampToInt32(-int64_t{h.amount}), 22); return;
        case 4: bigNumber(h.target, CRes::clampToInt32(-int64_t{h.amount}), 21); return;
        case 8:
        case 9:
            if (!isOwnPlayer(h.owner.get())) return;
            // Ends all the cooldowns recorded so far, including the one that startHiddenCooldown
            // set for this skill just above.
            for (int32_t key : hiddenCooldowns) DelaySkill::getDelay(key).delayRemain = 0;
            return;
        default: return;
    }
}

void readHiddenSkillMessage(myReader& r) { applyHiddenSkill(readHiddenSkill(r)); }

void readHiddenCounter(myReader& r) {
    const int8_t hidden = r.readSByte();
    const int8_t count = r.readSByte();
    auto& icons = Interface_Game::hiddenSkillIcons;
    // The row of icons is created by the first counter that arrives.
    if (!icons) icons.emplace();
    std::shared_ptr<MainItem>* firstEmpty = nullptr;
    for (auto& slot : *icons) {
        if (slot && slot->itemId == hidden) {
            slot->quantity = count;
            return;
        }
        // The search goes on after the first free place is found, because the skill may already
        // have an icon further along and must not get a second one.
        if (!slot && !firstEmpty) firstEmpty = &slot;
    }
    // With all places taken by other skills, the counter is dropped.
    if (!firstEmpty) return;
    *firstEmpty = hiddenSkillIcon(hidden, hidden == 9 || hidden == 10 ? kHiddenCounterColour : kHiddenColour);
    (*firstEmpty)->quantity = count;
}
}  // namespace

void ReadMessenge::Fire_Object(Message& m) { queueFire(m); }

void ReadMessenge::Fire_Object_NEW(Message& m) { queueFire(m); }

void ReadMessenge::Set_XP(Message& m) { guarded(m, readXp); }

void ReadMessenge::Set_XP_Skill(Message& m) { guarded(m, readSkillXp); }

void ReadMessenge::Get_Xp_Map_Train(Message& m) { guarded(m, readTrainingProgress); }

void ReadMessenge::update_MP_HP(Message& m) {
    const auto update = readWhole(m, [](myReader& r) { return readVitals(r, false); });
    // There are two levels of emptiness: the outer one when the message could not be read whole,
    // the inner one when the object is not in the world. Neither moves the stack.
    if (!update || !*update) return;
    applyVitals(**update, numberStack);
    // The next number gets another height, so numbers that come in quick succession do not cover
    // each other. Past the top it starts again at 0. Both vitals handlers share this counter.
    numberStack = numberStack + kNumberStackStep > kNumberStackTop ? 0 : numberStack + kNumberStackStep;
}

void ReadMessenge::update_MP_HP_Eff(Message& m) {
    const auto update = readWhole(m, [](myReader& r) { return readVitals(r, true); });
    if (!update || !*update) return;
    applyVitalsShown(**update, numberStack);
    numberStack = numberStack + kNumberStackStep > kNumberStackTop ? 0 : numberStack + kNumberStackStep;
}

void ReadMessenge::addHP_EffSkill(Message& m) { guarded(m, readHealingMessage); }

void ReadMessenge::SkillSpec(Message& m) { guarded(m, readSkillSpec); }

void ReadMessenge::Buff(Message& m) {
    // The buff is applied only if the whole message could be read, so no target gets a half-read
    // one.
    if (const auto buff = readWhole(m, readBuff)) applyBuff(*buff);
}

void ReadMessenge::Party_Buff(Message& m) { guarded(m, readPartyBuff); }

void ReadMessenge::Skill_Map_Train(Message& m) { guarded(m, readTrainingSkills); }

void ReadMessenge::comboSkill(Message& m) { guarded(m, readCombo); }

void ReadMessenge::Learn_Skill(Message& m) { guarded(m, readLearnSkill); }

void ReadMessenge::Eff_Kich_An(Message& m) { guarded(m, readHiddenSkillMessage); }

void ReadMessenge::Count_Kick_Ava(Message& m) { guarded(m, readHiddenCounter); }
