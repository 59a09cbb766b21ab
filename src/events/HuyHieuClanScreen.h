#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "events/LuckyScreen.h"

class MainImage;
class Potion;

// The journey badge wheel: no prize rings; each spin spends a badge potion
// and ends either in a crew badge floating up from the hub or in the
// effects that say nothing was won. The HUD's player notice stays held
// back while the wheel turns.
class HuyHieuClanScreen : public LuckyScreen {
public:
    static constexpr int32_t kSpinBadge = 1;
    static constexpr int8_t kSpinAction = 3;
    // The frame of the reveal state that shows the result.
    static constexpr int32_t kResultTick = 36;
    static constexpr int32_t kRevealFrames = 100;

    static inline std::shared_ptr<HuyHieuClanScreen> instance;
    static inline std::vector<std::shared_ptr<mImage>> badgeImages;

    std::shared_ptr<Potion> badgeItem;
    std::shared_ptr<MainItem> prizeBadge;
    bool hasPrize = false;
    std::shared_ptr<MainImage> prizeIcon;
    std::shared_ptr<FrameImage> prizeFrames;
    std::shared_ptr<FrameImage> imgBadgeAnim;
    int32_t animFrame = 0;

    explicit HuyHieuClanScreen(std::shared_ptr<Potion> badge);

    // A spin's result: the badge won, or none.
    void startBadgeSpin(std::shared_ptr<MainItem> won);
    void createEff(int32_t type, int32_t subType, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

    void loadImgVongQuay() override;
    void paintVongQuay(mGraphics& g) override;
    void UpdateStepQuaySo() override;
    void paint(mGraphics& g) override;
    void commandPointer(int32_t id, int32_t subId) override;

private:
    void refreshPrizeFrames();
    void stepBadgeStart();
    void stepBadgeReveal();
    void showResult();
};
