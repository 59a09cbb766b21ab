#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/MsgDialog.h"

class iCommand;

// The small dialog in which the player picks a zone of the current map (or,
// for the market, a page of listings) from a grid of numbered buttons
// coloured by each entry's state. Choosing sends the zone-change request
// (or the market page request) and closes the dialogs.
class MsgArea : public MsgDialog {
public:
    static constexpr int8_t kZones = 0;
    static constexpr int8_t kMarketPages = 1;
    static constexpr int32_t kSelect = 0;
    static constexpr int32_t kClose = 1;
    static constexpr int32_t kMaxColumns = 5;
    static constexpr int32_t kCell = 30;
    static constexpr int32_t kButton = 24;
    static constexpr int32_t kTitleStrip = 120;
    static constexpr int32_t kMaxHeight = 140;
    static constexpr int32_t kTouchHighlight = 10;

    std::vector<int8_t> states;
    int8_t mode = kZones;
    int32_t columns = 1;
    int32_t titleStripWidth = kTitleStrip;
    int32_t selected = -1;
    int32_t touchHighlight = 0;
    std::shared_ptr<iCommand> selectCommand;
    std::shared_ptr<iCommand> closeCommand;

    // Fills the dialog for the entries' states (at least one) in a mode.
    void setinfoChangeArea(std::vector<int8_t> entryStates, int8_t entryMode);

    void commandPointer(int32_t id, int32_t subId) override;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;

    int32_t entries() const { return int32_t(states.size()); }
    int32_t rows() const { return entries() == 0 ? 0 : (entries() - 1) / columns + 1; }
    // The text colour of an entry's number by its state.
    static int32_t stateColour(int8_t state);

private:
    bool validSelection() const { return selected >= 0 && selected < entries(); }
    // The entry under the pointer, or -1.
    int32_t entryAtPointer() const;
};
