#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/MsgDialog.h"

class mGraphics;

// The decoration event: a picture whose parts (laid out by the server)
// fill up as the player hands in event items; each part counts its own
// progress against what it needs. Parts that need a negative count are
// the finishing touches, shown only once everything else is done. The
// canvas keeps one.
class MsgDialogTrangTri : public MsgDialog {
public:
    struct Part {
        int16_t picture = 0;
        int16_t frames = 0;
        int16_t dx = 0;
        int16_t dy = 0;
        int16_t anchor = 0;
        // Negative: shown only when the decoration is complete.
        int16_t required = 0;
        int16_t textDx = 0;
        int16_t textDy = 0;
    };
    // Values of a part row on the wire; shorter rows are not parts.
    static constexpr size_t kPartValues = 8;
    static constexpr int8_t kPlainPaperEvent = 4;
    static constexpr int32_t kWidth = 220;
    static constexpr int32_t kHeight = 200;

    int8_t eventId = 0;
    std::vector<Part> parts;
    std::vector<int32_t> progress;
    bool complete = false;

    explicit MsgDialogTrangTri(int8_t event = 0) : eventId(event) {}

    // The server's part rows; rows with fewer than eight values are skipped.
    void setInfoTrangTri(const std::vector<std::vector<int16_t>>& rows);
    // Hands out each received count over the parts of that picture in
    // order, each taking what it still needs.
    void updateDataTrangTri(const std::vector<int16_t>& ids, const std::vector<int8_t>& counts);

    // How part i shows now: hidden, or a frame with its progress text
    // ("3/5", empty once done or when it needs only one).
    struct Look {
        bool shown = false;
        int32_t frame = 0;
        std::string text;
    };
    Look lookOf(size_t part) const;

    void paint(mGraphics& g) override;
    void commandPointer(int32_t id, int32_t subId) override;
};
