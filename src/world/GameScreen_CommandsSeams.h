#pragma once
#include <cstdint>
#include <string>

#include "world/GameScreen.h"
#include "world/Player.h"

// What the game screen's commands need of the own player that does not
// exist yet. Values are plain fields; operations do the
// least that keeps a command's requests on the wire. Each goes when its
// owner lands.
struct CommandSeams {
    // --- the own player (begin) ---
    // Seam: the worn fashion id (first value of the bonus message; -1
    // none) and whether the fashion weapon and the hat are hidden.
    static inline int32_t fashionWornId = -1;
    static inline bool hidesFashionWeapon = false;
    static inline bool hidesHat = false;
    static void nextFocus() {
        if (GameScreen::player) GameScreen::player->nextFocus();
    }
    static void setMaterialToChest(int32_t kind) { Player::SetMaterialToChest(int8_t(kind)); }
    static void setDiamondToChest() { Player::SetDiamondToChest(); }
    // --- the own player (end) ---
};
