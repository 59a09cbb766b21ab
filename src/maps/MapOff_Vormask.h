#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/Point.h"

class mGraphics;
class mImage;

// A point of the climb's scene: besides position, velocity and frame, a
// scroll offset, a second offset, a lane, a tick and a step.
struct VormaskPoint : Point {
    int32_t offX = 0;
    int32_t offY = 0;
    int32_t extraX = 0;
    int32_t extraY = 0;
    int32_t lane = 0;
    int32_t tick = 0;
    int32_t step = 0;
};

// The climb (map type 5), an offline scripted map: the ship sails a sea lane
// that slopes up to the right while the scene scrolls left; stones float in
// along the lanes and the ship dodges those in its own. The server sends the
// prompts and judges the answers; a failure throws the ship back off the
// left edge, a pass lets it sail out into a mirrored finish scene.
class MapOff_Vormask {
public:
    // The scroll is kept within one whole period of what is drawn (its
    // remainder mod 48 and the slope's mod 10), so a long climb never
    // overflows.
    static constexpr int32_t kScrollPeriod = 240;
    static constexpr int32_t kTimeoutReport = 10;
    static constexpr int32_t kTimeoutWait = 40;
    // Stones and splashes leave by themselves; these only bound what the
    // server can pile up.
    static constexpr size_t kMaxStones = 32;
    static constexpr size_t kMaxSplashes = 64;

    static inline int32_t scrollX = 0;
    static inline int32_t scrollY = 0;
    // Milliseconds allowed for the prompt set, and when it arrived (canvas
    // clock).
    static inline int32_t promptLimit = 0;
    static inline int64_t promptStart = 0;
    // Frames to wait after a time-out report.
    static inline int32_t timeoutWait = 0;
    static inline int32_t paintSkipTicks = 0;
    static inline int32_t laneY = 0;
    static inline int32_t laneX = 0;
    static inline int32_t seaTop = 0;
    static inline int32_t scrollSpeed = 6;
    static inline bool finishMode = false;
    static inline int32_t promptY = 0;
    static inline int32_t stoneCooldown = 0;
    // 0 foam strip, 1 sparkles, 2 wall, 3 and 4 stones, 5 sea fill, 6
    // splashes, 7 the finish scene's foam and sparkles.
    static inline std::array<std::shared_ptr<mImage>, 8> climbImages{};
    static constexpr std::array<int32_t, 5> splashSequence{2, 0, 1, 2, 3};
    static inline std::vector<VormaskPoint> edgeTiles;
    static inline std::vector<VormaskPoint> seaTiles;
    static inline std::vector<VormaskPoint> stones;
    static inline std::vector<VormaskPoint> failSplashes;
    static inline std::vector<VormaskPoint> edgeSplashes;

    // y of the ship on a lane (0..3).
    static int32_t laneLineY(int32_t lane) { return laneY + 24 * lane - 48; }

    // The scene's start (ReadMessenge::LoadVormask): the climb, or mirrored
    // the finish scene.
    static void start(bool mirrored);
    // The server's verdicts: 0 normal, 1 a stone is sent, 2 passed.
    static void setTypeMovevorMask(int32_t type);
    static void updateVormask();
    static void paintVormask(mGraphics& g);
    static void paintAudition(mGraphics& g);
    static void updateKeyAudition();
    // The touch pad of all three offline maps.
    static void moveTypeKeypad();
    // The shared pictures go; the next climb paint loads them again.
    static void dropPictures();

    static void updateSongTuong();
    static void updateSongBien();
    static void updateEffDie();
    static void updateEffSongTuong();
    static void addEffSongTuong();
    static void addDaBien();
    static void updateDaBien();
    static void paintDa(mGraphics& g, const VormaskPoint& stone);
    static void updateVormaskFail();
    static void loadImgVormask();
    static void changeFinish();
    static void paintVormask_Finish(mGraphics& g);
    static void updateVormask_Finish();
    static void addEffSongTuong_Finish();
    static void updateEffSongTuong_Finish();

private:
    static void addStone(int32_t lane);
    static void addEdgeSplash(int32_t slope);
    static void updateEdgeSplashes(int32_t slope);
    static void scroll(int32_t slope);
    static void updateTimeout();
    static void paintScene(mGraphics& g, int32_t slope, int32_t wallTransform, int32_t tilePicture);
};
