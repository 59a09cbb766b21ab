#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "net/mVector.h"
#include "ui/MsgDialog.h"

class FrameImage;
class Item_Drop;
class mGraphics;

// The reward reveal: what a gift box, a chest, a wheel spin or an event
// gave. The kind picks the frame (paper, mastery frame, VIP chest), the
// label over the rows, the banner (plain, a tier's colours, the wheel's
// ribbon) and the rows (a list, icons only, a wheel grid). Rows appear one
// after another; the VIP chest (kind 21) first shakes its prize picture
// open. Kind 22 is shown over the own player's head in the world instead:
// the rewards rise one after another, and the lines go to the chat window.
class MsgShowGift : public MsgDialog {
public:
    using Gifts = mVector<std::shared_ptr<Item_Drop>>;

    static constexpr int32_t kOpenNext = 11;
    static constexpr int32_t kClose = 10;
    static constexpr int8_t kBoxKind = 1;
    static constexpr int8_t kIconsKind = 3;
    static constexpr int8_t kWheelKind = 20;
    static constexpr int8_t kVipChestKind = 21;
    static constexpr int8_t kOverHeadKind = 22;
    static constexpr int32_t kNoTier = 255;
    static constexpr int32_t kTierColourCount = 6;
    static constexpr int32_t kMinWidth = 160;
    static constexpr int32_t kWheelWidth = 190;
    static constexpr int32_t kWheelCell = 44;
    static constexpr int32_t kIconStep = 50;
    // Pace of the reveal (frames): a new row, the still prize picture.
    static constexpr int32_t kRowFrames = 6;
    static constexpr int32_t kStillFrames = 30;
    // Over the head: rewards 24 px apart, gone once above this.
    static constexpr int32_t kRiseGap = 24;
    static constexpr int32_t kRiseTop = 119;
    static constexpr int32_t kStepRows = 38;
    static constexpr int32_t kMaxEffects = 16;

    // Offsets of the prize picture's left, middle and right third per step.
    static const std::array<std::array<int8_t, 3>, kStepRows> stepTable;

    int32_t kind = 0;
    std::shared_ptr<Gifts> gifts;
    int16_t prizeImageId = -1;
    std::shared_ptr<FrameImage> prizeStrip;
    std::string listLabel;
    int32_t revealedCount = 0;
    int32_t revealStep = 0;
    int8_t revealStage = 0;
    int32_t tierIndex = kNoTier;
    EffectList<> ownEffects{kMaxEffects};
    // Kind 22: how far each reward has risen (negative: not yet).
    std::vector<int32_t> riseOffsets;
    // Frames since the reveal began (rows, the still picture).
    int32_t revealFrames = 0;

    MsgShowGift();

    void setinfoShow_Gift(int32_t giftKind, const std::string& giftTitle, const std::string& text,
                          std::shared_ptr<Gifts> giftList, int16_t prizeId);
    // Kind 22: the rewards rise over the own player's head, and their lines
    // go to the chat window.
    void setinfoShow_Gift_OnHead(int32_t giftKind, const std::string& giftTitle, const std::string& text,
                                 std::shared_ptr<Gifts> giftList, int16_t prizeId);
    // The box opened last is still held at least twice.
    static bool checkRuongInInventory();
    // The width of the box for the widths of its row texts.
    static int32_t boxWidth(int32_t giftKind, const std::vector<int32_t>& textWidths);
    // What a reward's row says.
    static std::string rowText(const Item_Drop& gift);
    // The tier's banner colours (outer, middle, inner).
    static const std::array<int32_t, 3>* tierColours(int32_t tier);
    // The banner shows the tier's colours (else the plain bar).
    bool tierBanner() const;
    int32_t giftCount() const { return gifts ? gifts->size() : 0; }
    // Kind 22: the rise is over.
    bool overHeadDone() const;

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

    void paintShowVip(mGraphics& g);
    void paintItemNormal(mGraphics& g, int32_t top);
    void paintBanner(mGraphics& g);
    void paintItemQuaySo(mGraphics& g, int32_t top);
    static void loadmImg();
    // The five wheel pictures, loaded once.
    static inline std::vector<std::shared_ptr<mImage>> wheelPictures;

private:
    void setKindLook();
    void setHeight();
    void paintFrame(mGraphics& g);
    void paintOverHead(mGraphics& g);
    void paintRewardText(mGraphics& g, const Item_Drop& gift, int32_t x, int32_t y) const;
    bool inputBlocked() const;
    void updateVipChest();
};
