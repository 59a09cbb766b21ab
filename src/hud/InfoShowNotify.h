#pragma once
#include <cstdint>
#include <string>

class mFont;

// One notice the HUD shows: the player notice box, a server notice in a
// notice lane, or a quick-chat line. setValue (re)starts it: a standing
// notice is centred in the lane, one at least as wide as the lane scrolls
// from its right edge.
//
//   auto notice = std::make_shared<InfoShowNotify>("Boss!", 1);
//   notice->setValue(nullptr);   // the default font of type 1
class InfoShowNotify {
public:
    static constexpr int8_t kPlayerBox = 10;
    static constexpr int32_t kBoxTime = 70;
    static constexpr int32_t kStandingTime = 150;
    static constexpr int32_t kScrollingTime = 500;
    static constexpr int32_t kScrollSpeed = 2;
    static constexpr int32_t kEnterOffset = 25;
    // Room a crew icon takes before the text.
    static constexpr int32_t kCrewIconWidth = 30;

    std::string text;
    mFont* font = nullptr;
    // Updates since the notice (re)started.
    int32_t ticks = 0;
    // The text stands at lane left + lane width - scroll.
    int32_t scroll = 0;
    // Added to the lane's y; slides to 0 while the notice enters.
    int32_t yOffset = 0;
    // Text width, plus kCrewIconWidth with a crew icon.
    int32_t width = 0;
    int32_t speed = 0;
    // Updates the notice stays.
    int32_t time = 0;
    // The display time the server gave; above 0 it replaces the default
    // time whenever the notice starts.
    int32_t serverTime = 0;
    int16_t crewIconId = -1;
    int8_t hidden = 0;
    int8_t shown = 1;
    int8_t type = 0;

    InfoShowNotify() = default;
    InfoShowNotify(std::string text, int8_t type, int16_t crewIconId = -1)
        : text(std::move(text)), crewIconId(crewIconId), type(type) {}

    // An empty text hides the notice and changes nothing else.
    void setValue(mFont* newFont);
    // None: the default font of the notice type (types other than 0, 1, 2,
    // 5 and 10 keep the font they have).
    void setFont(mFont* newFont);
    bool hasCrewIcon() const { return crewIconId >= 0; }
};
