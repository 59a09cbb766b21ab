#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"
#include "ui/MainScreen.h"

class Item;
class iCommand;
class mGraphics;

// The bounty duel room: the own wanted poster on the left, the two bounty
// chests won on the right, a status bar and the search, stop, open and
// close buttons. The server drives it (message -85) and fills the chest
// slots (message -86, kept in Player::wantedChests); the game screen keeps
// running underneath. One instance for the whole process.
//
// The poster shows whichever player is the own player at the time it is
// painted: the room holds no world object.
class RoomWantedScreen : public MainScreen {
public:
    // Command ids.
    static constexpr int32_t kClose = -1;
    static constexpr int32_t kSearch = 1;
    static constexpr int32_t kStop = 2;
    static constexpr int32_t kOpen = 3;
    static constexpr int32_t kWidth = 240;
    static constexpr int32_t kHeight = 215;
    static constexpr int32_t kSlotSize = 56;
    static constexpr int32_t kNoSlot = -1;
    // Where the chest slots stand in the panel.
    static constexpr std::array<std::array<int32_t, 2>, 2> kSlotPositions{{{190, 60}, {190, 125}}};

    static inline std::shared_ptr<RoomWantedScreen> instance;
    static RoomWantedScreen& gI();

    std::string message;
    mVector<std::shared_ptr<iCommand>> commands;
    std::shared_ptr<iCommand> closeCommand, searchCommand, stopCommand, openCommand;
    int32_t selectedSlot = kNoSlot;
    int8_t roomState = 0;
    int32_t x = 0;
    int32_t y = 0;

    RoomWantedScreen();

    void setAction(int8_t state);
    // The chest in a slot, none for an empty slot or one outside the two.
    static std::shared_ptr<Item> chestAt(int32_t slot);
    // The status text as drawn this frame: dots while searching.
    std::string shownMessage(int32_t frame) const;

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    void useCommands(const std::shared_ptr<iCommand>& first, const std::shared_ptr<iCommand>& second);
    void selectSlot(int32_t slot);
    void paintPoster(mGraphics& g);
    void paintStatus(mGraphics& g);
    void paintSlot(mGraphics& g, int32_t slot);
};
