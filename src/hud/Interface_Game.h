#pragma once
#include <cstdint>
#include <string>

class mFont;
class mGraphics;

// The heads-up display. So far only its player notice box.
class Interface_Game {
public:
    // The text of the player notice box and the font it is shown in (none:
    // the box's own font).
    static inline std::string infoPlayerText;
    static inline mFont* infoPlayerFont = nullptr;
    // The movement control type (record "SUB_TYPETOUCH").
    static inline int8_t moveControlType = 0;

    static void addInfoPlayerNormal(const std::string& text, mFont* font) {
        infoPlayerText = text;
        infoPlayerFont = font;
    }

    // Overlays painted over every screen. Seam: drawn by the HUD once it is
    // built.
    static void paintShowHelp(mGraphics& /*g*/, int32_t /*mode*/) {}
    static void paintShowEvent(mGraphics& /*g*/) {}
    static void paintInfoServer(mGraphics& /*g*/) {}
};
