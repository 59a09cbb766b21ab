#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "net/mVector.h"
#include "ui/MainScreen.h"
#include "world/Other_Player.h"

class Boat;
class iCommand;
class mGraphics;

// The account's characters after the character-list answer, standing in
// three slots over the login backdrop with a ship beside them. Choosing one
// makes it cheer, walk to the ship and jump aboard while the selection
// request goes out; choosing an empty slot opens character creation. When
// the login carried a character slot (the bot's account), that character is
// chosen as soon as the list shows. Main thread only.
class ListChar_Screen : public MainScreen {
public:
    static constexpr int32_t kChoose = 0;
    static constexpr int8_t kBrowsing = 0;
    static constexpr int8_t kChosen = 2;
    static constexpr int32_t kSlots = 3;
    static constexpr std::array<int32_t, 15> kCheerFrames{8, 8, 8, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    static constexpr int32_t kJumpFrame = 60;
    // The walking step on this screen.
    static constexpr int32_t kWalkSpeed = 4;

    // The account's characters in slot order.
    static inline mVector<std::shared_ptr<Other_Player>> vecChar;
    // Slot chosen for entering the game; -1 (sent as 255) when none.
    static inline int8_t selectedCharSlot = -1;
    // Id of the chosen character.
    static inline int16_t mainCharId = 0;
    // The focus arrow's ping-pong frame and direction.
    static inline int32_t arrowFrame = 0;
    static inline bool arrowRising = true;
    // The one screen, made on first use.
    static inline std::unique_ptr<ListChar_Screen> instance;

    struct Slot {
        int32_t x = 0;
        int32_t y = 0;
    };
    std::array<Slot, kSlots> slots{};
    int32_t selectIndex = 0;
    int8_t chooseMode = kBrowsing;
    std::shared_ptr<iCommand> chooseCommand;
    // The ship and its resting point; it rides `wave / 10` pixels above or
    // below.
    std::shared_ptr<Boat> ship;
    int32_t shipX = 0;
    int32_t shipY = 0;
    bool shipVisible = false;
    int32_t wave = 0;
    int32_t waveStep = 4;
    int32_t deleteLabelTimer = 0;

    static ListChar_Screen& gI();

    // Browsing again, the characters in their slots; then the account's
    // slot is chosen when the login carried one.
    void Show();
    void Show(MainScreen* previous) override;
    void setCmd();
    void commandPointer(int32_t id, int32_t subId) override;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void setxyPlus12() override {}
    // The focus arrow over a slot.
    void paintFocus(mGraphics& g, int32_t x, int32_t y);
    // The sea's swell: the wave turns at random and stays between -52 and 4.
    void updateDySea();

private:
    void choose();
    // The selection request and the account record, once the cheer is over.
    void sendChoice();
    void updateCharacter(Other_Player& character);
    void updateDeleteLabels();
    void paintSlot(mGraphics& g, int32_t slot);
};
