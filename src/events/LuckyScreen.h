#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "effects/MainEffect.h"
#include "net/mVector.h"
#include "ui/MainScreen.h"
#include "world/Item_Drop.h"

class FrameImage;
class MainItem;
class iCommand;
class mGraphics;
class mImage;

// The lucky wheel: a panel over the world with the prizes on two rings
// about a hub, the ticket count and three image buttons. The server answers
// a spin with the prizes won; the screen then plays a fixed animation (a
// spark flies into the hub, the prizes vanish one by one, a reel rolls in
// the hub while the rim blinks) and ends in the reward dialog. The other
// wheels and the dice game are built on it.
class LuckyScreen : public MainScreen {
public:
    using Gifts = Item_Drop::Gifts;
    using Place = std::array<int32_t, 2>;

    static constexpr int32_t kClose = -1;
    static constexpr int32_t kTop = 1;
    static constexpr int32_t kSpin = 2;

    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kStart = 1;
    static constexpr int32_t kVanish = 2;
    static constexpr int32_t kReel = 3;
    static constexpr int32_t kReveal = 4;

    static constexpr int32_t kWidth = 260;
    static constexpr int32_t kHeight = 215;
    static constexpr int32_t kMaxEffects = 50;
    static constexpr int32_t kOuterSlots = 8;
    static constexpr int16_t kTicketId = 232;
    static constexpr int8_t kRevealKind = 20;
    static constexpr int32_t kHubFrames = 38;
    static constexpr int32_t kRimFrames = 139;
    static constexpr int32_t kGlowFrames = 186;

    static inline std::shared_ptr<LuckyScreen> instance;
    static inline std::vector<std::shared_ptr<mImage>> wheelImages;
    static inline mVector<std::shared_ptr<MainItem>> prizeList;

    EffectList<MainEffect> effectList{kMaxEffects};
    std::shared_ptr<iCommand> cmdClose;
    std::shared_ptr<iCommand> cmdTop;
    std::shared_ptr<iCommand> cmdSpin1;
    std::shared_ptr<iCommand> cmdSpin2;
    std::shared_ptr<FrameImage> imgTop;
    std::shared_ptr<FrameImage> imgSpin1;
    std::shared_ptr<FrameImage> imgSpin2;
    std::shared_ptr<MainItem> ticketItem;
    std::shared_ptr<Gifts> resultList;
    // Where each prize of the shared list stands, in list order.
    std::vector<Place> prizePlaces;
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = kWidth;
    int32_t h = kHeight;
    int32_t focusIndex = -1;
    int32_t lightIndex = 0;
    int32_t wheelX = 0;
    int32_t wheelY = 0;
    int32_t buttonX = 0;
    int32_t buttonY = 0;
    int32_t buttonGap = 0;
    int32_t reelIndex = 0;
    int32_t tick = 0;
    int32_t spinOption = 0;
    int32_t state = kIdle;
    int32_t hiddenCount = 0;

    LuckyScreen();

    // The light tables: 1 where the hub, rim or glow shows its lit frame.
    static int32_t hubFrame(int32_t step);
    static int32_t rimFrame(int32_t step);
    static int32_t glowFrame(int32_t step);
    // A ring place: the centre moved by radius at that angle (cos and sine
    // at scale 1024, divided by 1000 as the wheel art expects).
    static Place ringPlace(int32_t cx, int32_t cy, int32_t angle, int32_t radius);
    // Picture `role` of the shared wheel art; none when it is not loaded.
    static std::shared_ptr<mImage> wheelPicture(int32_t role);
    // The first `count` lucky wheel pictures, when none are loaded.
    static void loadWheelPictures(int32_t count);

    // The server's spin result: the prizes won, shown once the spin ends.
    void startSpin(std::shared_ptr<Gifts> results);
    void dataDialog(std::shared_ptr<Gifts> results) { resultList = std::move(results); }
    // Floating text on the wheel, in the first finished slot.
    void addEffectNumImage(const std::string& text, int32_t x, int32_t y, int8_t kind,
                           std::shared_ptr<FrameImage> strip, int32_t frameValue);

    // Where prize i of the shared list stands on this wheel.
    virtual Place prizePlace(int32_t index) const;
    virtual void setPosPotion();
    virtual void paintVongQuay(mGraphics& g);
    virtual void loadImgVongQuay();
    virtual void UpdateStepQuaySo();
    virtual int32_t updateNumve();

    void paint(mGraphics& g) override;
    void paintEff(mGraphics& g, bool topOnly);
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

protected:
    // The commands in focus order: top, spin 1, spin 2, then close.
    mVector<std::shared_ptr<iCommand>> buttons;
    // The ticket potion counted under the ticket icon.
    int16_t ticketId = kTicketId;
    // The vanish state hands over to the reel at this tick.
    int32_t vanishEnd = 30;

    // A strip of frames of that size cut from the picture; none from a
    // picture too small to hold one frame.
    static std::shared_ptr<FrameImage> loadStrip(const std::string& path, int32_t frameW, int32_t frameH);
    // The button frames, once: the top button's own, the two spin buttons'.
    void loadButtonFrames(const std::string& topPath, int32_t topW, int32_t topH);
    // The panel of the shell and badge wheels, centred, lowered to a low
    // screen.
    void layOutTallPanel();
    void placeClose();
    void goBack();
    void placeButtons();
    // An end effect travelling from one point to another, in the wheel's
    // own list.
    void addEnd(int32_t type, int32_t subType, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    // The spark that flies from a spin button into the hub.
    void sparkFrom(const iCommand& button, int32_t subType);
    void burstAt(int32_t px, int32_t py);
    // From the start state into the vanish state, with a burst on the hub.
    void beginVanish();
    void stepVanish();
    void stepReel();
    void paintPrizes(mGraphics& g);
    void paintReel(mGraphics& g);
    void paintHub(mGraphics& g);
    void paintPrize(mGraphics& g, int32_t index, int32_t px, int32_t py);
    // A wheel's art: its left half (two frames side by side, drawn again
    // mirrored for the right half) and its centre glow (two square frames
    // stacked).
    struct WheelArt {
        std::shared_ptr<mImage> half;
        std::shared_ptr<mImage> glow;
        int32_t halfWidth;
        int32_t height;
        int32_t glowSize;
    };
    void paintWheel(mGraphics& g, const WheelArt& art, int32_t rim, int32_t glow) const;

private:
    void stepStart();
    void stepReveal();
    void moveFocus(int32_t by);
    // Only the command at the focus is drawn pressed.
    void showFocus();
};
