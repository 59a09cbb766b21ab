#pragma once
#include <cstdint>
#include <memory>

#include "effects/MainEffect.h"
#include "hud/MainHelp.h"
#include "net/mVector.h"
#include "ui/MainScreen.h"
#include "world/MainObject.h"

// The in-game screen. So far only its class-wide values: the local player,
// the world's objects, and the values the server keeps for the player as
// settings slots.
class GameScreen : public MainScreen {
public:
    // The local player; none before entering the world.
    static inline std::shared_ptr<MainObject> player;
    static inline mVector<std::shared_ptr<MainObject>> vecObject;

    // The tutorial step (settings slot 4).
    static inline int32_t indexHelp = 0;
    // Buff skills are shown (slot 7).
    static inline bool isShowSkillBuff = true;
    // The village-guide step (slot 8).
    static inline int32_t villageGuideStep = 0;
    // Display flags that only the server sets (slots 9 and 10).
    static inline bool displayFlagSlot9 = false;
    static inline bool displayFlagSlot10 = false;

    // The unread message count (GameScreen::setNumMess recounts it).
    static inline int32_t numMess = 0;
    // Room above the HUD: 12 when the server asks for it (data kind 21),
    // else 0. The HUD and the tab screens' player strip stand below it.
    static inline int32_t hudTopOffset = 0;

    // The tutorial pop-ups waiting to show.
    static inline mVector<std::shared_ptr<MainHelp>> vecHelp;

    // The index of the first finished effect of the list (a slot to reuse),
    // or the list's count.
    template <class Effect>
    static int32_t find_Index_Stop(const mVector<std::shared_ptr<Effect>>& effects) {
        for (int32_t i = 0; i < effects.size(); ++i) {
            const auto effect = effects.elementAt(i);
            if (effect && effect->isRemove) return i;
        }
        return effects.size();
    }

    // True when the part of the display numbered `part` is switched off (2:
    // the event banner and the server information). Seam: the HUD settings
    // fill this in.
    static bool getIsOffAdmin(int32_t /*part*/) { return false; }
};
