/*
 * Lets the player pick one option in each of three rows and stores the picks as the pick-up
 * settings. setinfoAuto_Get_Item has to run first, as it places the box, sets the icon spacing and
 * copies the stored choices. Keys and taps both end in choose, which limits the option to its row
 * and shows the hint. Painting and tap handling take their positions from iconX and rowTextY, and
 * store writes the copy back.
 */
#include "automation/MsgAutoGetItem.h"

#include <algorithm>
#include <vector>

#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/SaveRms.h"

namespace {
// The icon frames of each row's options, in option order.
const std::array<std::vector<int32_t>, MsgAutoGetItem::kRows> kOptionFrames{{
    {5, 7, 8, 6},  // items: all, purple and above, orange and above, none
    {5, 1, 2, 6},  // potions: all, HP only, MP only, none
    {5, 6},        // gold: all, none
}};
// A canvas narrower than this still gets a box of 190 px.
constexpr int32_t kMinWidth = 190;
constexpr int32_t kMaxWidth = 210;
constexpr int32_t kWideGap = 26;
constexpr int32_t kNarrowGap = 20;
constexpr int32_t kLabelRight = 71;
constexpr int32_t kFirstIcon = 85;
constexpr int32_t kIconSize = 20;
constexpr int32_t kMarkFrame = 3;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// The frame table also decides how many options a row has, so a new option needs its frame there
// and its hint text.
int32_t optionCount(int32_t row) { return int32_t(kOptionFrames[size_t(row)].size()); }
}  // namespace

void MsgAutoGetItem::setinfoAuto_Get_Item() {
    const int32_t boxWidth = std::clamp(GameCanvas::canvasWidth, kMinWidth, kMaxWidth);
    setUpBox(boxWidth, kHeight, kCmdDone);
    // The fourth icon is centred at 85 + 3 * 20 = 145 px in a narrow box and at 85 + 3 * 26 = 163
    // px in the full one.
    iconGap = boxWidth < kMaxWidth ? kNarrowGap : kWideGap;
    // A stored choice out of range shows as the nearest option.
    for (int32_t row = 0; row < kRows; ++row) {
        choice[size_t(row)] = std::clamp(pickUpChoice[size_t(row)], 0, optionCount(row) - 1);
    }
}

int32_t MsgAutoGetItem::iconX(int32_t option) const { return x + kFirstIcon + iconGap * option; }

void MsgAutoGetItem::setSelect(int32_t direction) { choose(selectedRow, choice[size_t(selectedRow)] + direction); }

void MsgAutoGetItem::choose(int32_t row, int32_t option) {
    // Rows differ in length: option 2 is valid for potions but becomes 1 for gold. Stepping past
    // an end stays on the last option.
    const int32_t chosen = std::clamp(option, 0, optionCount(row) - 1);
    choice[size_t(row)] = chosen;
    const std::vector<T::List>& hints = T::pickUpOptions;
    // A row without a hint list shows an empty hint instead of reading past the lists.
    showHint(row < int32_t(hints.size()) ? textAt(hints[size_t(row)], chosen) : std::string());
}

void MsgAutoGetItem::updatePointer() {
    for (int32_t row = 0; row < kRows; ++row) {
        const int32_t centreY = rowTextY(row) + 5;
        for (int32_t option = 0; option < optionCount(row); ++option) {
            if (takeTap(iconX(option) - kIconSize / 2, centreY - kIconSize / 2, kIconSize, kIconSize)) {
                choose(row, option);
            }
        }
    }
    MsgDialog::updatePointer();
}

void MsgAutoGetItem::store() {
    // Pick-up is switched on even if the rows all say none; the choices alone then hold it back.
    autoPickUpOn = true;
    pickUpChoice = choice;
    SaveRms::SaveAutoGetItem();
}

void MsgAutoGetItem::paint(mGraphics& g) {
    paintBox(g);
    paintRowSelect(g, kRowHeight);
    const auto& icons = MsgDialogImages::automphp;
    for (int32_t row = 0; row < kRows; ++row) {
        const int32_t textY = rowTextY(row);
        if (mFont::fontBlack) {
            mFont::fontBlack->setTypePaint(g, textAt(T::pickUpCategories, row), x + kLabelRight, textY, 1, 0);
        }
        // Without the icon picture the labels of the remaining rows are still drawn.
        if (!icons) continue;
        const std::vector<int32_t>& frames = kOptionFrames[size_t(row)];
        // The mark lies under the chosen icon.
        icons->drawFrame(kMarkFrame, float(iconX(choice[size_t(row)])), float(textY + 5), 0, kCentre, g);
        for (int32_t option = 0; option < optionCount(row); ++option) {
            icons->drawFrame(frames[size_t(option)], float(iconX(option)), float(textY + 5), 0, kCentre, g);
        }
    }
    paintDone(g);
}
