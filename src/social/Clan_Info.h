#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/MainClan.h"
#include "social/ChatDetail.h"

// The crew window's information tab: the crew's figures and its
// announcement, wrapped to the tab's width.
class Clan_Info : public ChatDetail {
public:
    std::shared_ptr<MainClan> clan;
    std::vector<std::string> announcementLines;

    Clan_Info(const std::string& name, std::shared_ptr<MainClan> clan);

    void setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t rows);
    // The announcement wrapped again to the tab's width minus 6 px.
    void wrapAnnouncement();

    void paint(mGraphics& g) override;
};
