#pragma once
#include <cstdint>
#include <memory>

#include "net/mVector.h"
#include "ui/SubScreen.h"

class AuctionScreen;
class InfoMemList;
class iCommand;
class mGraphics;

// The small "Thông tin" popup of one auction lot: a paper panel with the
// lot's item, its icon and "quantity name" wrapped to the panel, over the
// auction, which goes on running behind it. Its one command, Close, returns
// to the auction. One popup exists at a time. Main thread only.
class ItemInfo : public SubScreen {
public:
    static constexpr int32_t kClose = -1;
    static constexpr int32_t kWidth = 160;
    static constexpr int32_t kHeight = 120;
    // How wide the description lines may be beside the icon.
    static constexpr int32_t kTextWidth = kWidth - 67;

    static inline std::shared_ptr<ItemInfo> instance;

    Commands commands;
    int8_t tabValue = 0;
    std::shared_ptr<InfoMemList> entry;
    std::shared_ptr<iCommand> closeCommand;
    int32_t selectedCommand = 0;

    // `auction` is the screen behind, kept alive while the popup shows.
    ItemInfo(int8_t tabValue, std::shared_ptr<InfoMemList> entry, std::shared_ptr<AuctionScreen> auction);

    void paintInfo(mGraphics& g);
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    std::shared_ptr<AuctionScreen> auction_;
};
