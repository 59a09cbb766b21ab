#pragma once
#include <array>
#include <cstdint>
#include <span>

class mGraphics;

// The upgrade glow around an icon: an optional outline in the colour of
// the level's band and two short trails of squares running along the
// border from the top-left to the bottom-right corner, one over the top
// and right edges, one down the left and along the bottom. The game's frame
// counter drives it, so every icon of one painter moves in step; each
// painter keeps its own trail phase.
class Effect_UpLv_Item {
public:
    // Per band: six trail colours, bright to dim, then the outline's.
    using Palette = std::array<int32_t, 7>;

    std::array<Palette, 6> colorUpLv{{
        {0xFFFFFF, 0xFFFFFF, 0xEFEFEF, 0xEFEFEF, 0xC1C1C1, 0xC1C1C1, 0xA0A0A0},
        {0x28F736, 0x28F736, 0x25DF32, 0x25DF32, 0x21C62C, 0x21C62C, 0x26992B},
        {0xB482FF, 0xB482FF, 0xA779ED, 0xA779ED, 0x9A6FDA, 0x9A6FDA, 0x7D5AB0},
        {0xFCFE3B, 0xFCFE3B, 0xE8EA37, 0xE8EA37, 0xD4D632, 0xD4D632, 0xAAAB29},
        {0xF60437, 0xF60437, 0xE10433, 0xE10433, 0xCB042E, 0xCB042E, 0xAC0327},
        {0x1BF604, 0x1BF604, 0xF60437, 0xF60437, 0xFFFFFF, 0xFFFFFF, 0xEFEFEF},
    }};
    // Square sizes of a trail, head first: up to level 10, and from 11.
    std::array<int32_t, 6> sizeUpLv{2, 1, 1, 1, 1, 1};
    std::array<int32_t, 8> sizeUpLvHigh{2, 2, 1, 1, 1, 1, 1, 1};
    // Ticks between two squares of a trail.
    int32_t stepUpLv = 1;
    // The trails' phase: 0 or 2 x size.
    int32_t offsetUpLv = 0;

    // The glow of an icon centred on (x, y) whose square is `size` wide,
    // moved up and left by `inset`; nothing for a level or size of 0 or
    // less.
    void paintUpgradeEffect(int32_t x, int32_t y, int32_t level, int32_t size, mGraphics& g, int32_t inset,
                            bool withOutline);

    // The band 0..5 of an upgrade level.
    static int32_t getValueUpgrade(int32_t level);

    // Positions along the border at time t; -1 is not drawn. The second
    // trail's x also turns the phase over once its half cycle is done.
    int32_t upgradeEffectX(int32_t t, int32_t size) const;
    int32_t upgradeEffectX2(int32_t t, int32_t size);
    int32_t upgradeEffectY(int32_t t, int32_t size) const;

private:
    struct Trail {
        const Palette& colours;
        std::span<const int32_t> sizes;
        int32_t left;
        int32_t top;
        int32_t size;
        int32_t now;
    };
    int32_t along(int32_t t, int32_t size) const;
    void paintTrail(mGraphics& g, const Trail& trail, bool second);
};
