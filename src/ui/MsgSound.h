#pragma once
#include <cstdint>

#include "ui/MsgDialog.h"

class mGraphics;

// The sound settings dialog: a music switch and a sound-effects switch, kept
// in the record "MAIN_SOUND" (byte 0 music, byte 1 effects; 1 on, 0 off).
// The selected row (0 music, 1 effects) is the dialog's selectedCommand.
class MsgSound : public MsgDialog {
public:
    static constexpr const char* kRecord = "MAIN_SOUND";
    static constexpr int32_t kCmdDone = 12;
    static constexpr int32_t kRowHeight = 28;
    static constexpr int32_t kBoxWidth = 100;
    static constexpr int32_t kBoxHeight = 130;

    // musicOn when the dialog was opened: switching music back on must
    // restart the map's track even if it is the current one.
    bool musicOnAtOpen = true;

    void setinfoSound();
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void paintSelect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) override;

    void stopMusic();
    // Toggles the switch of a row: 0 music, 1 effects.
    static void setSelect(int32_t row);

private:
    // Top of the music row's tap box; the effects row is one row lower.
    int32_t tapTop() const { return y + kRowHeight - kRowHeight / 4 + 15; }
    void paintRow(mGraphics& g, int32_t rowY, const std::string& label, bool on);
};
