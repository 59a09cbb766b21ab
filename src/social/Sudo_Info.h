#pragma once
#include <cstdint>
#include <string>

#include "social/ChatDetail.h"

// The master-disciple window's information tab: the player's figure, the
// group standing and the attribute rows of the last group-information
// message. It scrolls and moves its section focus; it sends nothing.
class Sudo_Info : public ChatDetail {
public:
    static constexpr int32_t kRowHeight = 19;
    static constexpr int32_t kSections = 4;
    static constexpr int32_t kAnnounceRows = 2;

    int32_t section = 0;

    explicit Sudo_Info(const std::string& name);

    void setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t rows);
    // The scroll range over the tab's rows.
    void setHplus();
    void setXCam();

    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

private:
    int32_t paintPlayer(mGraphics& g, int32_t top) const;
    int32_t paintStanding(mGraphics& g, int32_t top) const;
    void paintAttributes(mGraphics& g, int32_t top) const;
};
