// What the server puts on a world object: status effects, buffs, data
// effects, speech bubbles, the training map and the way it arrives.
#include <algorithm>
#include <type_traits>

#include "effects/DataSkillEff.h"
#include "effects/Effect_Spec.h"
#include "effects/MainBuff.h"
#include "effects/skills/Object_Effect_Skill.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "ui/PopupChat.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainPlayer.h"
#include "world/MainSkill.h"

namespace {
// Effects and buffs live in capped lists: adding one first deals with an entry of the same kind or
// id, then appends it. The matching update method runs updateAndDrop, which removes finished
// entries and calls a hook that brings the object's offset or look up to date. The other methods
// here build skill effects aimed at the object itself, keep its speech bubble above it, and set
// where it starts when it arrives.
constexpr int32_t kAppearingEffect = 32;
constexpr int32_t kEdgeMargin = 100;
constexpr int32_t kBubbleLift = 30;
constexpr int32_t kAppearFrames = 6;
constexpr int32_t kTrainDelays = 70;
constexpr int32_t kLookBackKind = 3;
constexpr int16_t kLookBackSkill = 166;

// Appends to a bounded list: the oldest entry makes room.
template <class T>
void appendCapped(mVector<T>& list, T entry, int32_t cap) {
    while (list.size() >= cap) list.removeElementAt(0);
    // Room is made before this, so the list does not grow past cap.
    list.addElement(std::move(entry));
}

template <class T>
bool finished(const T& entry) {
    // Chosen at compile time, because an entry type has to offer just one of the two flags; an
    // ordinary if would need both to exist.
    if constexpr (std::is_base_of_v<MainEffect, T>) {
        return entry.wantDestroy;
    } else {
        return entry.isRemove;
    }
}

// Updates every entry and drops those that finished.
template <class T, class OnFinished>
void updateAndDrop(mVector<std::shared_ptr<T>>& list, OnFinished onFinished) {
    // The index advances only past entries that stay. After a removal the next entry slides into
    // the same place, so advancing would skip its update.
    for (int32_t i = 0; i < list.size();) {
        // The copy keeps the entry alive after its removal from the list, since onFinished still
        // reads it.
        const std::shared_ptr<T> entry = list.elementAt(i);
        if (entry) entry->update();
        if (entry && !finished(*entry)) {
            i += 1;
            continue;
        }
        list.removeElementAt(i);
        // The hook runs after the removal, so code that looks through the list no longer finds the
        // entry; null entries are dropped without it.
        if (entry) onFinished(*entry);
    }
}
}  // namespace

void MainObject::addEffSpec(int16_t kind, int32_t tenths) {
    const auto& list = effSpecs.list;
    const auto same = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->kind == kind; });
    if (same != list.end()) {
        // A running effect with more time left wins: at 50 left, a new one of 30 is ignored, while
        // one of 50 replaces it.
        if ((*same)->getTimeEff() > tenths) return;
        effSpecs.removeElement(*same);
    }
    appendCapped(effSpecs, std::make_shared<Effect_Spec>(self(), kind, tenths), kListCap);
    // Called once the list holds the new entry, and again from updateEffSpec after darkness has
    // ended, so the offset follows both changes.
    if (kind == Effect_Spec::kDarkness) SetXlechEffectBongToi();
}

void MainObject::updateEffSpec() {
    updateAndDrop(effSpecs, [this](const Effect_Spec& finished) {
        if (finished.kind == Effect_Spec::kDarkness) SetXlechEffectBongToi();
    });
}

void MainObject::AddBuff(const std::shared_ptr<MainBuff>& buff) {
    if (!buff) return;
    auto& list = buffs.list;
    // The newest buff replaces one with the same buffId, however much time that one had left,
    // unlike in addEffSpec.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& b) { return b && b->buffId == buff->buffId; }),
               list.end());
    MainBuff::setYlech(*buff, *this);
    appendCapped(buffs, buff, kListCap);
}

void MainObject::updateBuff() {
    updateAndDrop(buffs, [this](const MainBuff& buff) {
        // Buffs that leave the look alone end quietly; the others reset what is worn before the
        // closing effect starts.
        if (!buff.changesLook) return;
        setResetWearing();
        addEffBuff(kLookBackKind, kLookBackSkill, 0);
    });
}

void MainObject::addEffBuff(int32_t kind, int16_t skillId, int32_t /*value*/) {
    auto target = std::make_shared<Object_Effect_Skill>(id, category);
    // The object is its own target, and hpNew is its present hp, so the effect carries no change
    // of health.
    target->hpNew = hp;
    auto skill = std::make_shared<MainSkill>(skillId, int16_t{-1});
    skill->kind = static_cast<int8_t>(kind);
    skill->startTime = GameCanvas::clockMs;
    skill->targets.addElement(std::move(target));
    addSkillFire(skill, skill->targets);
}

void MainObject::addDataEff(int16_t effectId, int32_t time) {
    // Removing first means a repeated effect starts again with the new time and does not run
    // twice.
    removeDataEff(effectId);
    appendCapped(dataEffs, std::make_shared<DataSkillEff>(effectId, time), kListCap);
}

void MainObject::addDataEff(int16_t effectId, int32_t time, int8_t kind, int32_t pause) {
    removeDataEff(effectId);
    appendCapped(dataEffs, std::make_shared<DataSkillEff>(effectId, time, kind, pause), kListCap);
}

void MainObject::removeDataEff(int16_t effectId) {
    auto& list = dataEffs.list;
    // Null entries are swept out along with the matching id.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return !e || e->id == effectId; }),
               list.end());
}

void MainObject::updateDataEff() {
    updateAndDrop(dataEffs, [](const DataSkillEff&) {});
}

void MainObject::addFireRecord(std::shared_ptr<Start_Skill> record) {
    appendCapped(fireList, std::move(record), kMaxQueuedFires);
}

void MainObject::addFashionEff(std::shared_ptr<MainEffect> effect) {
    fashionEffs.add(std::move(effect));
}

void MainObject::addChat(const std::string& text, int8_t kind) {
    if (!chatBubble) chatBubble = std::make_shared<PopupChat>();
    // A text that stands for an emotion is shown as that emotion; -1 means ordinary text.
    const int16_t emotion = GlobalService::CheckEmotion(text);
    if (emotion != -1) {
        chatBubble->setChat(emotion);
    } else {
        chatBubble->setChat(text, kind != 0);
    }
    chatBubble->x = x;
    chatBubble->y = y - hone - kBubbleLift;
}

void MainObject::addChatItem(int16_t itemId, int8_t itemKind, int16_t count) {
    if (!chatBubble) chatBubble = std::make_shared<PopupChat>();
    chatBubble->setChatItem(itemId, itemKind, count);
    chatBubble->x = x;
    chatBubble->y = y - hone - kBubbleLift;
}

void MainObject::updateChatPopup(int32_t dyChat) {
    // Handled before the bubble test, so waiting text can create the bubble and be placed in the
    // same update. Clearing it keeps the text from being added again.
    if (!pendingChat.empty()) {
        addChat(pendingChat, 1);
        pendingChat.clear();
    }
    if (!chatBubble) return;
    chatBubble->x = x;
    chatBubble->y = y - hone - dyChat;
    const bool deadMonster = category == kMonster && action == kDead;
    // setOff is called first, so it still runs for a dead monster, whose bubble goes at once.
    if (chatBubble->setOff() || deadMonster) chatBubble.reset();
}

void MainObject::setInfoMapTrain() {
    trainTable = {21, 34, 38};
    trainDelay = CRes::random(kTrainDelays);
    // Emptied first, so a second call does not leave the earlier tiles in the list.
    trainStartTiles.clear();
    for (const auto& spot : MainPlayer::trainSpots[0]) {
        trainStartTiles.push_back({spot[0] + CRes::random_Am_0(2), spot[1] + CRes::random_Am_0(2)});
    }
}

void MainObject::setDirNew(int32_t arrivalType) {
    switch (arrivalType) {
        case 1:
            hidden = true;
            // The object starts hidden with a count of 6 frames; the appearing effect is added
            // only while showAllNames is set and, when there is a player, checkAddEff agrees.
            lingerFrames = kAppearFrames;
            if (GameScreen::showAllNames && (!GameScreen::player || GameScreen::checkAddEff())) {
                GameScreen::addEffectEnd(kAppearingEffect, 0, x, y, face, self());
            }
            return;
        case 2: {
            const int32_t width = GameCanvas::loadMap ? GameCanvas::loadMap->pixelWidth() : 0;
            // Near an edge the object starts at the border and heads for its real place: x 60
            // becomes toX 60 with x 0. Between the margins it stays where it is.
            if (x < kEdgeMargin) {
                toX = x;
                x = 0;
            } else if (x > width - kEdgeMargin) {
                toX = x;
                x = width;
            }
            return;
        }
        case 3: {
            const int32_t mapId = GameCanvas::loadMap ? GameCanvas::loadMap->mapID : -1;
            const auto& routes = ObjectData::seaRoutes;
            const auto row = std::find_if(routes.begin(), routes.end(), [&](const auto& r) { return r[0] == mapId; });
            // A map without a sea route leaves the object as it was.
            if (row == routes.end()) return;
            int32_t startX = (*row)[3];
            const int32_t ships = GameScreen::vecBoat.size();
            if (const auto last = GameScreen::vecBoat.elementAt(ships - 1)) {
                // Ships line up behind the last one, closer together as their number grows: 40
                // apart below 7 ships, 20 for 7 to 10, and 5 above that. The route's entry 5
                // scales the gap and its sign gives the side: with 8 ships, the last at 300 and an
                // entry of 1, the new one starts at 320.
                const int32_t k = ships > 10 ? 5 : (ships < 7 ? 40 : 20);
                startX = last->x + k * (*row)[5];
            }
            setActionSea((*row)[2], startX, (*row)[4]);
            return;
        }
        default: return;
    }
}
