#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/LuckyScreen.h"

class MainImage;

// The shell wheel: up to sixteen prizes on the outer ring, each won once.
// The server picks the slot a spin wins; a marker walks from slot to slot,
// skipping the slots already received, stops on that slot, and the prize
// flies into the hub and floats up before the slot is marked received.
class QuayOcSenScreen : public LuckyScreen {
public:
    static constexpr int32_t kShellSlots = 16;
    static constexpr int16_t kShellTicketId = 441;
    // The walk past the reel: the marker stops on the target, then the prize
    // shows in the hub.
    static constexpr int32_t kWalk = 4;
    static constexpr int32_t kPrizeShown = 5;
    static constexpr int32_t kOneSlotLeftTick = 20;

    static inline std::shared_ptr<QuayOcSenScreen> instance;

    std::string title;
    std::shared_ptr<iCommand> cmdSpin4;
    std::vector<int8_t> receivedFlags;
    int32_t remaining = 0;
    int8_t targetSlot = -1;
    bool stepForward = false;

    QuayOcSenScreen();

    // A refill's received flags; the slots still to win are counted again.
    void SetmNhan(std::vector<int8_t> flags);
    // The slot the running spin stops on; the same slot again is ignored.
    void SetIndexQuaySo(int8_t slot);
    // One marker step in its direction, past received slots but never past
    // the target, and at most one round; true when the marker moved.
    bool IncreaseIndexShowPotion();
    int8_t receivedFlag(int32_t slot) const;

    Place prizePlace(int32_t index) const override;
    void loadImgVongQuay() override;
    void paintVongQuay(mGraphics& g) override;
    void UpdateStepQuaySo() override;
    void paint(mGraphics& g) override;
    void commandPointer(int32_t id, int32_t subId) override;

private:
    bool targetValid() const;
    void wrapReel();
    void stepShellStart();
    void stepShellVanish();
    void stepShellReel();
    void stepWalk();
    void stepPrizeShown();
    void walkOnFrame(bool moves);
    void floatPrize();
    void paintSlots(mGraphics& g);
    void paintWonPrize(mGraphics& g);
    static std::shared_ptr<MainImage> sharedPicture(int32_t id);
};
