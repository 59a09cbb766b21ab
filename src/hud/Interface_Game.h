#pragma once
#include <cstdint>
#include <memory>
#include <string>

class mFont;
class mGraphics;
class mImage;

// The heads-up display. So far only its player notice box.
class Interface_Game {
public:
    // The text of the player notice box and the font it is shown in (none:
    // the box's own font).
    static inline std::string infoPlayerText;
    static inline mFont* infoPlayerFont = nullptr;
    // The movement control type (record "SUB_TYPETOUCH").
    static inline int8_t moveControlType = 0;
    // The PvP-mode picture, loaded on demand in the world's language; none
    // until asked for.
    static inline std::shared_ptr<mImage> imagePvP;

    static void addInfoPlayerNormal(const std::string& text, mFont* font) {
        infoPlayerText = text;
        infoPlayerFont = font;
    }

    // Overlays painted over every screen. Seam: drawn by the HUD once it is
    // built.
    static void paintShowHelp(mGraphics& /*g*/, int32_t /*mode*/) {}
    static void paintShowEvent(mGraphics& /*g*/) {}
    static void paintInfoServer(mGraphics& /*g*/) {}
    // The 20-px notice strip centred at x, under help texts. Seam: drawn by
    // the HUD once it is built.
    static void paintBackInfoServer(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*width*/) {}
    // How far the message icon stands in from its place.
    static inline int32_t messageIconOffset = 0;
    // The player strip, its compact form and the message icon with the
    // unread count, as the tab screens draw them. Seam: drawn by the HUD
    // once it is built.
    static void paintInfoPlayer(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*mode*/, mFont* /*font*/) {}
    static void paintInfoPlayer_Short(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*mode*/,
                                      mFont* /*font*/) {}
    static void paintNumMess(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/) {}
};
