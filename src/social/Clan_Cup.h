#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "messages/MainClan.h"
#include "social/ChatDetail.h"

class MainTextChat;

// The crew window's log tab: framed, time-stamped entries the server sends
// as a whole; its lines are the crew record's log list.
class Clan_Cup : public ChatDetail {
public:
    static constexpr int8_t kLogEntry = 9;

    std::shared_ptr<MainClan> clan;
    int32_t selected = 0;
    int32_t messageWidth = 0;

    Clan_Cup(const std::string& name, std::shared_ptr<MainClan> clan);

    MainClan::Lines& logLines();
    void setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t rows);
    void addStringClan(const std::string& text, const std::string& name, int8_t entryType, int64_t time);
    void setXCam();

    void beginFocus() override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

private:
    // An entry's first line outlined in its colour, its other lines in the
    // dark font, its time line's time.
    void paintLineText(mGraphics& g, const MainTextChat& line, int32_t lineY) const;
};
