#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "effects/Effect_End.h"
#include "net/mVector.h"
#include "ui/MainScreen.h"

class InputDialog;
class MainItem;
class iCommand;
class mGraphics;

// The material combining dialog: a text, the result on the right, the
// ingredients in a column on the left, the amount to make, and Amount,
// Combine and Close. The server's result makes the ingredients fly into the
// result; then the player may combine again.
class ScreenJoinItem : public MainScreen {
public:
    using Items = std::vector<std::shared_ptr<MainItem>>;
    using Commands = mVector<std::shared_ptr<iCommand>>;

    // Command ids.
    static constexpr int32_t kClose = 0;
    static constexpr int32_t kCombine = 1;
    static constexpr int32_t kAmountOk = 2;
    static constexpr int32_t kAmount = 3;
    static constexpr int32_t kAgain = 4;

    // States.
    static constexpr int32_t kWaiting = 0;
    static constexpr int32_t kCombining = 1;
    static constexpr int32_t kDone = 2;

    static constexpr int32_t kRowPitch = 40;
    static constexpr int32_t kMinWidth = 190;
    static constexpr int32_t kMaxWidth = 210;
    static constexpr int32_t kMaxEffects = 32;
    // Shown amounts stop here: a stack count is 16 bits.
    static constexpr int32_t kShownCap = 32767;

    // The one join dialog, made by the join message when missing.
    static inline std::shared_ptr<ScreenJoinItem> instance;
    static ScreenJoinItem& gI();
    static void clearInstance();

    // A typed amount: a 16-bit whole number; 1 for a number of 0 or less,
    // text that is not a number or a number outside 16 bits.
    static int16_t amountFromText(const std::string& text);

    Items slotItems;
    std::vector<std::array<int32_t, 2>> slotPositions;
    std::shared_ptr<InputDialog> amountDialog;
    Commands commandButtons;
    EffectList<Effect_End> effects{kMaxEffects};
    std::shared_ptr<iCommand> closeCommand;
    std::shared_ptr<iCommand> combineCommand;
    std::shared_ptr<iCommand> amountCommand;
    std::shared_ptr<iCommand> againCommand;
    std::vector<std::string> textLines;
    int32_t dialogWidth = kMinWidth;
    int32_t cellSize = 20;
    int32_t dialogHeight = 0;
    int32_t dialogX = 0;
    int32_t dialogY = 0;
    int32_t selectedButton = 0;
    int32_t joinState = kWaiting;
    int32_t stepFrame = 0;
    int32_t stepEndFrame = 0;
    int16_t amount = 1;

    ScreenJoinItem();

    // Fills the dialog; nothing for an empty list.
    void setInfoJoin(const std::string& text, Items items);
    // The server's result: slot 0 becomes it (hidden until the ingredients
    // arrive) and the ingredients' counts are multiplied; combining starts.
    void setItemJoin(std::shared_ptr<MainItem> result, bool special);
    // The count a slot shows: its quantity times the amount, capped.
    int32_t shownQuantity(const MainItem& item) const;
    std::array<int32_t, 2> slotCentre(size_t index) const;

    void commandPointer(int32_t id, int32_t subId) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

private:
    void placeButtons();
    // The focus on that button, drawn pressed; the others drawn plain.
    void focusButton(int32_t index);
    void updateStep();
    void flyIngredients();
    void showResult();
    void closeScreen();
};
