#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/MainEffect.h"
#include "effects/StarLine.h"
#include "world/Point.h"
#include "world/Point_Focus.h"

class FrameImage;
class MainObject;
class mGraphics;

// An end effect: the short visual of a type and sub-type at a point,
// travelling to a point or on an object (flash, sparks, banners, capture
// throws). Its type picks one row in each of the set-up, update and paint
// tables (effects/end/); a type without rows has no picture and life 0.
//
// Particle fields of `vecPoint` as end effects use them: `type` kind,
// `value` variant, `stage` base height, `size` fall time, `side` grid
// column, `flag` breaking, `flag2` hidden, `colour` the index of its own
// sheet in `pointSheets`. Base fields: `frame` variant, `frame2` counter,
// `mode` phase, `dirX` side, `x2`, `y2` second anchor, `timeBegin` start of
// the short duration `timeDuration`.
class Effect_End : public MainEffect {
public:
    static constexpr int32_t kLastType = 178;
    static inline const std::vector<int32_t> kFrameSequence{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};

    std::vector<Point> vecPoint;
    std::vector<Point> vecPoint2;
    std::vector<Point_Focus> vecFocus;
    std::vector<StarLine> vecLine;
    std::vector<std::shared_ptr<FrameImage>> pointSheets;
    // The object the effect is aimed at or stands on.
    EffectObjectRef targetObject;
    // The object it stays with.
    EffectObjectRef followed;
    std::vector<int32_t> arrFrame;
    std::vector<std::vector<int32_t>> frameLists;
    std::vector<int32_t> stepTable;
    // The capture ball's height above its straight path, one per tick.
    std::vector<int32_t> arrHeight;
    std::vector<int32_t> colours;
    // The star lines' palettes (gold, green, blue; the last entry white)
    // and the colour of each pair of lines.
    static const std::array<std::array<int32_t, 3>, 3> colorStarLine;
    std::vector<int32_t> arrColor;
    int64_t startTime = 0;
    int32_t startFrame = 0;
    int32_t chosenList = 0;
    int32_t chosenLength = 0;
    // Milliseconds (star lines), seconds (130, 131, 150, 152) or tenths of
    // a second (156).
    int32_t duration = 0;
    int32_t lineCount = 0;
    int32_t lineKind = 0;
    int32_t lineMin = 0;
    int32_t lineMax = 0;
    int32_t sequenceIndex = 0;
    int32_t skinColumn = 0;
    bool running = true;

    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t time, int32_t dir,
               std::shared_ptr<MainObject> owner);
    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir, std::shared_ptr<MainObject> owner);
    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t toX, int32_t toY, int32_t dir,
               std::shared_ptr<MainObject> owner);
    // On the object (id, category); finished at once when it is not found.
    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int16_t objId, int8_t category, int32_t dir,
               std::shared_ptr<MainObject> owner, int32_t time);

    void update() override;
    void paint(mGraphics& g) override;
    // Only types 95, 100, 144 and 145, shifted by (dx, dy).
    void paint(mGraphics& g, int32_t dx, int32_t dy) override;
    void stopUpdateNormal() override;
    void abandon() override;
    void weakenObjects() override;

    void create_Effect();
    void removeEff();

    std::shared_ptr<MainObject> owner() const { return attachObject.get(); }
    std::shared_ptr<MainObject> target() const { return targetObject.get(); }
    // Sheet 0..3 (main .. fourth), null when the set-up made none.
    FrameImage* sheet(int32_t index) const;

private:
    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir, std::shared_ptr<MainObject> owner,
               bool setUp);
};
