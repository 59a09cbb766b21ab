#pragma once
#include <cstdint>
#include <memory>

#include "ui/ListNew.h"
#include "ui/Scroll.h"
#include "ui/SubScreen.h"

class InfoMemList;
class NapTheScreen;
class iCommand;
class mGraphics;

// The rewards of one milestone row, with their names, over the list it was
// opened from; its close shows that list again. The spending list opens
// the same popup with its own texts (TichTieuInfo).
class NapTheInfo : public SubScreen {
public:
    static constexpr int32_t kItemRow = 29;
    static constexpr int32_t kMargin = 5;

    static inline std::shared_ptr<NapTheInfo> instance;

    Commands commands;
    ListNew scroller;
    Scroll scrollBar;
    std::shared_ptr<InfoMemList> row;
    // The list screen it was opened from.
    NapTheScreen* list = nullptr;
    int32_t itemCursor = 0;
    int32_t areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;

    NapTheInfo(NapTheScreen& list, std::shared_ptr<InfoMemList> row);

    int32_t rewardCount() const;
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
};
