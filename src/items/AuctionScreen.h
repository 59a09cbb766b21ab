#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "effects/EffectNum.h"
#include "net/mVector.h"
#include "ui/PaintListScreen.h"

class FrameImage;
class InfoMemList;
class MainItem;
class iCommand;
class mGraphics;

// The auction list: one 40-px row per lot with the item, the highest bid,
// the buy-out price and the time left, and per lot the buttons Bid and Buy
// while it is open, or Receive once it closed with the player's bid the
// highest. The time runs down locally, one second per second of the canvas
// clock and at most one second per update, so a stalled frame loop never
// skips seconds; the server's lot updates correct bids and times. Lots are
// list entries whose auctionItem carries the lot's values and whose
// auctionState is 1 while the player leads. Main thread only.
class AuctionScreen : public PaintListScreen {
public:
    static constexpr int8_t kAuctionCommand = -91;
    // Command ids.
    static constexpr int32_t kBid = 7;
    static constexpr int32_t kBuy = 8;
    static constexpr int32_t kReceive = 9;
    static constexpr int32_t kItemInfo = 10;
    static constexpr int32_t kHeader = 35;
    // A lot's band; the row step leaves a 2 px gap below it.
    static constexpr int32_t kRowHeight = 38;
    static constexpr int32_t kRowStep = 40;
    static constexpr int32_t kIconSize = 29;
    static constexpr int32_t kMaxEffects = 32;
    static constexpr int8_t kLeadingStyle = 3;
    static constexpr int8_t kReceiveStyle = 4;

    // The auction opened last (the lot updates change it).
    static inline std::shared_ptr<AuctionScreen> instance;
    // Floating numbers over the auction.
    static inline EffectList<EffectNum> numberEffects{kMaxEffects};

    mVector<std::shared_ptr<iCommand>> bidButtons, buyButtons, receiveButtons;
    std::array<int32_t, 4> columnX{};
    std::vector<std::vector<std::string>> nameLines;
    int64_t lastTick = 0;
    int32_t infoOffsetX = 0;
    int32_t iconSize = kIconSize;
    int32_t rowGap = 2;

    explicit AuctionScreen(Rows lots);

    // The lot's bid, time and lead as the server now has them; an unknown
    // lot changes nothing.
    void SetNewValueDauGia(int8_t lotId, int16_t bidderId, int32_t bid, int32_t seconds);
    static void addEffectNumImage(const std::string& text, int32_t x, int32_t y, int8_t kind,
                                  std::shared_ptr<FrameImage> icon, int32_t frame);

    // --- a lot's state ---
    static MainItem* itemOf(const InfoMemList& lot);
    static bool isOpen(const InfoMemList& lot);
    static bool isClosed(const InfoMemList& lot);
    static bool leads(const InfoMemList& lot);
    static bool hasBuyout(const InfoMemList& lot);
    // The buttons a row shows, and those of them a tap performs.
    std::vector<std::shared_ptr<iCommand>> shownButtons(int32_t row) const;
    std::vector<std::shared_ptr<iCommand>> activeButtons(int32_t row) const;
    // The row under a pointer y as the list is scrolled, or -1.
    int32_t lotRowAt(int32_t pointerY) const;
    int32_t rowTop(int32_t row) const { return y + kHeader + row * kRowStep; }

    void setCamera() override;
    void paintBg(mGraphics& g) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& lot, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatePointer() override;

private:
    std::shared_ptr<InfoMemList> lotAt(int32_t row) const { return rows.elementAt(row); }
    void makeRowButtons(int32_t row);
    void selectForMenu();
    void openInfo();
    void paintPrice(mGraphics& g, int32_t price, int32_t x, int32_t y);
};
