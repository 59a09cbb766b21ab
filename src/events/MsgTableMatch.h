#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/MsgDialog.h"

class mGraphics;

// One match of the arena table: its kind (0 one against one, 1 two against
// two, 2 crew against crew), the names (left half, then right half) and
// the winning side (0 left, 1 right, anything else undecided).
struct MatchRow {
    int8_t matchKind = 0;
    std::vector<std::string> names;
    int8_t result = -1;
};

// The arena's match table (message 38): an 80-px row per match with its
// banner, the two sides around a versus picture and the winner outlined.
// Shown in the overlay slot; a tap outside or the close key ends it.
class MsgTableMatch : public MsgDialog {
public:
    static constexpr int32_t kRowHeight = 80;
    static constexpr int32_t kWidth = 190;
    static constexpr int32_t kHeight = 200;
    static constexpr int32_t kScreenMargin = 26;

    std::vector<MatchRow> matches;
    int32_t selected = 0;
    std::shared_ptr<iCommand> closeCommand;

    void setinfo(std::vector<MatchRow> rows);
    int32_t rowCount() const { return int32_t(matches.size()); }

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    void paintRow(mGraphics& g, const MatchRow& row, int32_t index) const;
    void paintNames(mGraphics& g, const MatchRow& row, int32_t top) const;
};
