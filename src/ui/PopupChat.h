#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/AvMain.h"

class MainItem;

// The speech bubble over a character or an item: a text, an animated
// picture, or an item icon with a count. Its owner counts it down with
// setOff each frame and drops it when setOff says so.
class PopupChat : public AvMain {
public:
    static constexpr int8_t kText = 0;
    static constexpr int8_t kPicture = 1;
    static constexpr int8_t kItem = 2;
    static constexpr int32_t kPictureFrame = 24;
    static constexpr int32_t kDialogPictures = 9000;

    std::vector<std::string> lines;
    std::shared_ptr<MainItem> item;
    // Border and fill.
    std::array<int32_t, 2> colours{0x331C34, 0xFFBE6C};
    // Bottom centre of the bubble.
    int32_t x = 0, y = 0;
    // Pixels still to slide up.
    int32_t rise = 8;
    int32_t height = 0, width = 0;
    // Frames left.
    int32_t displayTime = 0;
    // 1 draws the tail above the bubble, otherwise below.
    int32_t tailUp = 0;
    int16_t imageId = 0;
    bool expires = true;
    int8_t kind = kText;

    PopupChat();

    void setChat(const std::string& text, bool expires);
    void setChat(int32_t imageId);
    void setChatItem(int16_t itemId, int8_t itemKind, int16_t count);
    // Counts down; true when the owner should drop the bubble.
    bool setOff();
    void paint(mGraphics& g) override;
    void paintPopup(mGraphics& g);
};
