#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "messages/MainClan.h"
#include "social/ChatDetail.h"

// The crew window's member tab: one card per member of the crew record's
// member list, refreshed by pulling the list down.
class Clan_Mem : public ChatDetail {
public:
    static constexpr int32_t kRowHeight = 40;
    static constexpr int32_t kReloadFrames = 40;
    static constexpr int32_t kPullToRefresh = -30;

    std::shared_ptr<MainClan> clan;
    // Frames the loading animation still shows; a member list arriving
    // cuts it to 10.
    static inline int32_t reloadCount = 0;
    int32_t selected = -1;

    Clan_Mem(const std::string& name, std::shared_ptr<MainClan> clan);

    MainClan::Members& members();
    void setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t rows);
    // The scroll range after the member list changed.
    void updateLimCam();
    // Asks for the member list again unless an answer is still awaited.
    bool refresh();

    void update() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;
};
