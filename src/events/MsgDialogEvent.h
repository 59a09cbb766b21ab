#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "ui/MsgDialog.h"

class mGraphics;

// The seasonal exchange event: a picture of fourteen parts, each lit once
// the server reports it done, with "Trang trí" (decorate) and "Đổi quà"
// (exchange the finished picture for a gift). The canvas keeps one.
class MsgDialogEvent : public MsgDialog {
public:
    struct Part {
        int16_t picture;
        int8_t frames;
        int16_t dx;
        int16_t dy;
        int8_t anchor;
    };
    static constexpr int32_t kPartCount = 14;
    // The last part animates once the picture is complete.
    static constexpr int32_t kFinishPart = 13;
    static constexpr int32_t kWidth = 160;
    static constexpr int32_t kHeight = 150;
    static const std::array<Part, kPartCount> kParts;

    // The frame each part shows; the base part stays 0.
    std::array<int8_t, kPartCount> partState{};
    bool complete = false;

    void setInfoKestrinCM();
    // Byte i is the state of part i + 1; bytes beyond the parts are ignored.
    // Complete when every byte is non-zero (also for none).
    bool updateDataCM(const std::vector<int8_t>& states);

    void paint(mGraphics& g) override;
    void commandPointer(int32_t id, int32_t subId) override;
};
