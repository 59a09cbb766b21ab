#pragma once
#include <cstdint>
#include <memory>

#include "world/MainMonster.h"

class CatalogyMonster;
class MainImage;
class mGraphics;

// The common monster: one picture strip cut into nFrame frames stacked
// vertically, animated through the frame table of its look type. Until its
// template has loaded, or when its look type has no table, it shows the
// placeholder figure.
class MonsterWalk : public MainMonster {
public:
    static constexpr int32_t kSkillTimeout = 2000;
    static constexpr int32_t kLiftedHeight = 30;
    // Fixed monsters snap back beyond this distance from their spawn point.
    static constexpr int32_t kFixedReach = 50;
    static constexpr int32_t kMonsterImages = 1000;

    // The frame counter at the last step of the tower's crew icon, and its
    // frame.
    int32_t iconFrameTick = 0;
    int32_t iconFrame = 0;
    // Drawn 30 pixels above the ground.
    bool lifted = false;

    MonsterWalk(int16_t id, int32_t x, int32_t y, const std::shared_ptr<CatalogyMonster>& t);

    void loadInfoAgain(const std::shared_ptr<CatalogyMonster>& t) override;
    void update() override;
    void paint(mGraphics& g) override;
    void paintFrame(mGraphics& g, const std::shared_ptr<MainImage>& image, int32_t row);
    bool isTru() override { return isTower(); }

    // Look types 8, 9, 14 and 20 stand where they are put.
    bool isFixed() const;

private:
    // The island owner's crew icon over a tower of image 58.
    void paintIslandIcon(mGraphics& g);
};
