#pragma once
#include <cstdint>
#include <memory>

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

    // The game screen holds server information for the HUD to paint.
    static inline bool showInfoServer = false;

    // True when the part of the display numbered `part` is switched off (2:
    // the event banner and the server information). Seam: the HUD settings
    // fill this in.
    static bool getIsOffAdmin(int32_t /*part*/) { return false; }
};
