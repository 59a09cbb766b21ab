/*
 * Turns a skill record into what the player sees: its display name, the lines of its info box, its
 * icon with lock and badge, and its menu command. The constructor settles the name and box width,
 * while setVecInfo builds the lines from the fields as they stand at the call, so it has to run
 * again after a field changes. Pictures are requested anew at each paint, which lets an icon
 * replace the loading animation as soon as it has arrived.
 */
#include "world/Skill_Info.h"

#include <optional>
#include <stdexcept>

#include "effects/skills/Plash.h"
#include "items/TabSkill.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kNameFits = 120;
constexpr int8_t kMysticColour = 5;
constexpr int32_t kLockSize = 20;
constexpr int32_t kCentred = mGraphics::HCENTER | mGraphics::VCENTER;
// Attribute codes gathered for the effect and mystic lines; 31 is not shown.
constexpr int8_t kEffectIndex = 28;
constexpr int8_t kEffectStrength = 29;
constexpr int8_t kEffectDuration = 30;
constexpr int8_t kHiddenCode = 31;
constexpr int8_t kMysticValue = 64;
constexpr int8_t kMysticChance = 65;

// The font can be null, so both users test it before measuring or splitting text.
mFont* infoFont() { return AvMain::setTextColor(0); }

// An index outside the list gives the text "null" instead of reading past the end, so an unknown
// type or effect number still yields a line.
std::string listEntry(const T::List& list, int32_t index) {
    return index >= 0 && index < int32_t(list.size()) ? list[size_t(index)] : std::string("null");
}

std::string labelled(const std::string& label, const std::string& value) { return label + ": " + value; }
}  // namespace

Skill_Info::Skill_Info(int16_t learn, int16_t skillId, int16_t icon, int8_t type, int8_t target,
                       const std::string& skillName, int16_t effect, int16_t reach, int16_t levelValue)
    : skillType(type),
      groupType(type == kSeaAttack ? kAttack : type),
      learnId(learn),
      targetKind(target),
      effectType(effect),
      range(reach) {
    itemId = skillId;
    iconId = icon;
    name = skillName;
    level = levelValue;
    if (mFont* font = infoFont()) {
        const int32_t width = font->getWidthExactOf(name);
        // A name up to 120 pixels wide keeps the default box width; one of 130 widens it to 138,
        // leaving 8 pixels to spare.
        if (width > kNameFits) infoWidth = width + 8;
    }
    if (level == kTopLevel) {
        displayName = name + " + " + T::maxCaption;
    } else if (level > 0 && upgradeLevel > 0) {
        // As for every item: no " +0" after a name.
        displayName = name + " +" + std::to_string(upgradeLevel);
    } else {
        displayName = name;
    }
}

// Asks for the skill's splash poses now, so that they are in before its
// first use.
void Skill_Info::preloadSplash() const { Plash::getPlashData(Plash::getTypePlash(effectType)); }

void Skill_Info::addWrapped(const std::string& text, int32_t width) {
    mFont* font = infoFont();
    // Without a font nothing can be measured, so the text goes in as one unbroken line.
    if (!font) return addInfo(text, 0);
    for (const std::string& line : font->splitFontArray(text, width)) addInfo(line, 0);
}

void Skill_Info::setVecInfo(int32_t width) {
    // Clearing first lets the box be rebuilt for another width without doubling its lines.
    infoLines.removeAllElements();
    addWrapped(description, width);
    // Either value alone is enough for the line: level 2 with bonus 15 ends in "2 + 15%", and
    // level 0 with bonus 15 in "0 + 15%".
    if (mysticLevel > 0 || mysticBonus > 0) {
        addInfo(T::mysticLevelLabel + std::to_string(mysticLevel) + " + " + std::to_string(mysticBonus) + "%",
                kMysticColour);
    }
    if (skillType == kSupport) {
        addInfo(labelled(T::skillKindLabel, listEntry(T::skillTypeNames, skillType)), 0);
        addInfo(labelled(T::skillEffectLabel, listEntry(T::skillTargetNames, targetKind)), 0);
    }
    // Passive and class skills have no cost, target or cooldown lines. Support skills get these
    // but no damage line, and the spread range appears only when more than one target can be hit.
    if (skillType != kPassive && skillType != kClassSkill) {
        if (skillType != kSupport) addInfo(labelled(T::damageLabel, std::to_string(damage)), 0);
        addInfo(labelled(T::manaCostLabel, std::to_string(manaCost)), 0);
        addInfo(labelled(T::targetCountLabel, std::to_string(maxTargets)), 0);
        if (maxTargets > 1) addInfo(labelled(T::spreadRangeLabel, std::to_string(spreadRange)), 0);
        addInfo(labelled(T::cooldownLabel, getTimeDelay(cooldown)), 0);
    }
    // The parts of one sentence are spread over several attributes in any order, so they are
    // collected here and joined after the loop. If a code occurs twice, the later value wins.
    int32_t effectIndex = -1;
    int32_t strength = 0;
    int32_t duration = 0;
    int32_t mysticValue = 0;
    int32_t mysticChance = 0;
    for (const auto& [code, value] : attributes) {
        switch (code) {
            case kEffectIndex: effectIndex = value; break;
            case kEffectStrength: strength = value; break;
            case kEffectDuration: duration = value; break;
            case kMysticValue: mysticValue = value; break;
            case kMysticChance: mysticChance = value; break;
            case kHiddenCode: break;
            default:
                try {
                    addInfo(code, value, kPlainTag);
                } catch (const std::out_of_range&) {
                    // A code this client has no name for is left out.
                }
        }
    }
    // The duration decides whether there is an effect line at all. An effect index that never came
    // stays -1 and is shown as "null".
    if (duration > 0) {
        addWrapped(strGetPercent(strength, 1) + " " + T::causesWord + " " + listEntry(T::effectNames, effectIndex) +
                       " " + T::duringWord + " " + strGetPercent(duration, 10),
                   width);
    }
    if (mysticValue >= 1) {
        addWrapped(strGetPercent(mysticChance, 1) + " " + T::mysticBurstText + " " + strGetPercent(mysticValue, 1),
                   width);
    }
    vecInfo.clear();
    // Attribute lines carry no text of their own and are turned into words by getInfoFormID, so
    // vecInfo keeps the same order and number of lines as infoLines.
    for (const infoShow& line : infoLines.list) vecInfo.push_back(line.text.empty() ? line.getInfoFormID() : line.text);
}

std::string Skill_Info::getStrType() const {
    switch (skillType) {
        case kAttack: return T::activeSkillType;
        case kSupport: return T::supportSkillType;
        case kPassive: return T::passiveSkillType;
        case kSeaAttack: return T::seaSkillType;
        case kClassSkill: return T::classSkillType;
        default: return {};
    }
}

std::shared_ptr<MainImage> Skill_Info::getImage(int32_t icon) {
    if (icon == -1) return nullptr;
    // The result may be a record whose image is still null, which is why the painters test both
    // the record and its image.
    return ObjectData::getImageAll(icon, ObjectData::tableOf(kIconCategory), kIconCategory);
}

std::shared_ptr<Skill_Info> Skill_Info::getSkillFromID(int16_t skillId) {
    for (const auto& skill : Player::vecSkill.list) {
        if (skill && skill->itemId == skillId) return skill;
    }
    return nullptr;
}

void Skill_Info::paintBadge(mGraphics& g, int32_t x, int32_t y, int8_t badge) {
    const Sheet& strip = AvMainImages::borderskill;
    // Badges count from 1 and frames from 0, so badge 3 draws frame 2. Zero, negative and too high
    // values draw nothing.
    if (badge <= 0 || !strip || badge > strip->frameCount) return;
    strip->drawFrame(badge - 1, float(x), float(y), 0, kCentred, g);
}

// This serves callers that have only an icon id and a badge; unlike paint it knows no skill level
// and so shows no lock.
void Skill_Info::paintIcon(mGraphics& g, int32_t x, int32_t y, int16_t icon, int8_t badge) {
    const std::shared_ptr<MainImage> picture = getImage(icon);
    if (picture && picture->image) {
        g.drawImage(picture->image, x, y, kCentred);
    } else if (const Sheet& loading = AvMainImages::loadimg; loading && loading->frameCount > 0) {
        // The frame follows from the shared counter: at count 10 with 4 frames, frame 2 is drawn.
        // The test for a positive frame count also prevents a division by zero.
        loading->drawFrame(GameCanvas::canvasFrameCounter % loading->frameCount, float(x), float(y), 0, kCentred, g);
    }
    paintBadge(g, x, y, badge);
}

void Skill_Info::paint(mGraphics& g, int32_t x, int32_t y) {
    const std::shared_ptr<MainImage> picture = getImage(iconId);
    if (picture && picture->image) {
        g.drawImage(picture->image, x, y, kCentred);
        const auto& player = GameScreen::player;
        // The lock lies over a loaded picture only, not over the loading animation. When the
        // levels are equal the skill is shown unlocked.
        if (player && player->level < level) {
            g.drawRegion(AvMainImages::lock, 0, 0, kLockSize, kLockSize, 0, x, y, kCentred);
        }
    } else if (const Sheet& loading = AvMainImages::loadimg; loading && loading->frameCount > 0) {
        loading->drawFrame(GameCanvas::canvasFrameCounter % loading->frameCount, float(x), float(y), 0, kCentred, g);
    }
    // The badge is painted last so that neither the picture nor the lock covers it.
    paintBadge(g, x, y, mysticLevel);
}

Skill_Info::Commands Skill_Info::getActionInven() const {
    Commands commands;
    const bool active = skillType == kAttack || skillType == kSupport || skillType == kSeaAttack;
    // A level of 0 passes as learned; only negative levels are held back, along with passive and
    // class skills, which cannot be put on a hot key.
    if (level < 0 || !active) return commands;
    if (TabSkill::hotKeyCommand) commands.addElement(TabSkill::hotKeyCommand);
    return commands;
}
