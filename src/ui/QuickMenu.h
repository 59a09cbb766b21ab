#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ListNew.h"
#include "ui/Menu.h"

class FrameImage;
class mImage;

// The quick-action side menu: one instance that slides in from the left edge
// as a column of icon buttons, each a short cut to one of the game screen's
// main commands or to a two-row sub-menu. It is shown through the canvas's
// activeMenu slot like any menu. Only the actions that the game state allows
// get a button: the party button needs a party.
//
//   QuickMenu::gI().startAt();   // from the HUD or the player's keys
class QuickMenu : public Menu {
public:
    // Action codes.
    static constexpr int32_t kList = 0;
    static constexpr int32_t kBlackList = 1;
    static constexpr int32_t kSettings = 2;
    static constexpr int32_t kFlag = 3;
    static constexpr int32_t kKill = 4;
    static constexpr int32_t kTouch = 5;
    static constexpr int32_t kParty = 6;
    static constexpr int32_t kQuickChat = 7;
    static constexpr int32_t kQuit = 8;
    static constexpr int32_t kChannel = 9;
    static constexpr int32_t kCrew = 10;
    static constexpr int32_t kTopUp = 11;
    static constexpr int32_t kChangeGear = 12;
    static constexpr int32_t kAuction = 13;
    static constexpr int32_t kMaster = 14;
    static constexpr int32_t kPet = 15;
    static constexpr int32_t kSlideOut = -1;

    static constexpr int32_t kColumnWidth = 60;
    static constexpr int32_t kRowHeight = 50;
    static constexpr int32_t kSlideStart = -40;

    // A button of the column: its action code and icon.
    struct Action {
        int32_t code;
        int32_t icon;
    };
    // The buttons in column order, before filtering.
    static const std::array<Action, 13> kActions;

    // What the filter looks at.
    struct GameState {
        bool inParty = false;
        bool inCrew = false;
    };

    // Loaded with the HUD's pictures: icon i from "/point/quick_" + i + ".png"
    // (30 x 30 frames), the column background and the pull tab.
    static inline std::array<std::shared_ptr<FrameImage>, 16> icons{};
    static inline std::shared_ptr<mImage> background;
    static inline std::shared_ptr<mImage> pullTab;

    int32_t slideOffset = 0;
    int32_t slideStep = 10;
    bool closing = false;
    std::array<int32_t, 4> edgeColors{0x8F4500, 0xFFFFFF, 0xFFFFFF, 0xFFEB10};
    ListNew list;

    static QuickMenu& gI();

    // Whether an action gets a button in that state.
    static bool isShown(int32_t code, const GameState& state);
    // The action codes of the buttons, in column order.
    static std::vector<int32_t> visibleActions(const GameState& state);
    // The state of the local player now.
    static GameState currentState();
    // Caption of an action; "Select" for an unknown code.
    static std::string getTextCmd(int32_t code);

    // Builds the buttons and slides the column in.
    void startAt();

    void commandPointer(int32_t id, int32_t subId) override;
    void updateMenu() override;
    void updatePointer() override;
    void updateMenuKey() override;
    void paintMenu(mGraphics& g) override;

private:
    // Runs row `index` and hides the menu at once.
    void performRow(int32_t index);
    // A row of a sub-menu: its caption and the game screen's command id.
    struct Row {
        const std::string& caption;
        int32_t commandId;
    };
    // A list menu of two of the game screen's commands.
    void openSubMenu(const std::string& title, const Row& first, const Row& second);
};
