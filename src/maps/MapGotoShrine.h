#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/Point.h"

class MainImage;
class mGraphics;
class mImage;

// A swinging axe: its angle on the circle, its horizontal shift and whether
// it is the final axe that strikes the ship.
struct AxePoint : Point {
    int32_t angle = 0;
    int32_t offX = 0;
    bool final = false;
};

// The axe voyage (map type 12), an offline scripted map: the party's ship
// sails in the middle of a strip of sea tiles that scrolls left, shifts to
// one side now and then, and every shift is followed by an axe swinging
// down on its rope. The server's prompts are answered meanwhile; a pass
// speeds the ship off, a failure brings down a last axe that knocks the
// player off.
class MapGotoShrine {
public:
    static constexpr int32_t kTile = 24;
    static constexpr int32_t kTileset = 14;
    static constexpr int32_t kTilesetPicture = 20;
    static constexpr int32_t kAnimatedPicture = 70;
    static constexpr int32_t stripColumnsMax = 45;
    static constexpr int32_t stripRowsMax = 18;
    static constexpr int32_t kAxeDelay = 15;
    static constexpr int32_t kAxeSweep = 6;
    static constexpr int32_t kAxeGone = 225;
    // Axes leave at the bottom of their sweep; this only bounds them.
    static constexpr size_t kMaxAxes = 16;
    // (first, end) of the animated tiles of the tilesets 0..14.
    static constexpr std::array<std::array<int32_t, 2>, 15> animatedTiles{{{8, 11},
                                                                            {8, 8},
                                                                            {5, 5},
                                                                            {20, 20},
                                                                            {13, 13},
                                                                            {8, 8},
                                                                            {4, 4},
                                                                            {4, 7},
                                                                            {4, 4},
                                                                            {7, 7},
                                                                            {25, 42},
                                                                            {9, 12},
                                                                            {5, 5},
                                                                            {8, 8},
                                                                            {9, 12}}};

    static inline int32_t stripColumns = stripColumnsMax;
    static inline int32_t stripRows = stripRowsMax;
    static inline int32_t visibleColumns = 0;
    static inline int32_t visibleRows = 0;
    static inline int32_t startX = 0;
    static inline int32_t startY = 0;
    static inline int32_t scrollSpeed = 6;
    static inline int32_t dodgeOffset = 0;
    static inline int32_t promptY = 0;
    static inline int32_t animTileFirst = 9;
    static inline int32_t animTileEnd = 12;
    // Kept within one repeat of the strip, so a long voyage never overflows.
    static inline int32_t scrollX = 0;
    static inline bool onRightSide = false;
    static inline bool axePending = false;
    static inline bool voyageStopped = false;
    static inline bool finalAxeSent = false;
    static inline int32_t axeDelay = kAxeDelay;
    static inline std::vector<AxePoint> axes;
    static inline std::shared_ptr<mImage> axeImage;
    static inline std::shared_ptr<MainImage> tilesetImage;
    static inline std::shared_ptr<MainImage> animatedImage;
    static inline std::array<int32_t, stripColumnsMax * stripRowsMax> stripLayout{};

    static void setPos();
    static void update();
    static void paint(mGraphics& g);
    static void paintAudition(mGraphics& g);
    static void updateKeyAudition();
    static Point getPointOnCircle(int32_t width, int32_t height, int32_t angle, int32_t radius);
    static void updateActionPlayer();
    static void addAxe();
    static void updateAxe();
    static void paintAxe(mGraphics& g, const AxePoint& axe);
    // The strip repeats every this many columns (at most 45).
    static int32_t repeatColumns();
    // The screen x of a strip column: one remainder, never a loop.
    static int32_t columnX(int32_t column);

private:
    static void fillLayout();
    static void paintStrip(mGraphics& g);
    static void paintTile(mGraphics& g, int32_t n, int32_t x, int32_t y);
};
