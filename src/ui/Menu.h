#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/mVector.h"
#include "ui/AvMain.h"
#include "ui/RunWord.h"

class iCommand;
class mGraphics;

// The pop-up command menu: a paper box with a title band over a scrollable
// column of command rows (list form), or a talk box with typewriter text
// from a speaking character and a row of reply buttons (talk form). The
// canvas owns one shared instance and shows it through its activeMenu slot;
// whoever wants a choice fills a list of commands and starts the shared
// menu with it. While it shows, the canvas gives it the frame's input
// (updateMenu, then updateMenuKey) and paints it over the screen.
//
// Rows scroll by drag (with fling) and by the up and down keys; a row is
// chosen by a tap (performed on the next frame), by holding it still and
// releasing, or by the fire key. Server-built menus answer the server with
// the chosen row.
//
//   auto rows = std::make_shared<Menu::Commands>();
//   rows->addElement(std::make_shared<iCommand>("Trade", 4, -1, this));
//   GameCanvas::menu->startAt(rows, 2, "Player");
class Menu : public AvMain {
public:
    using Commands = mVector<std::shared_ptr<iCommand>>;

    // Command ids of the menu's own commands.
    static constexpr int32_t kChooseSelected = 0;
    static constexpr int32_t kClose = 1;
    static constexpr int32_t kServerRow = 2;
    static constexpr int32_t kServerReply = 3;

    static constexpr int32_t kTouchRowHeight = 32;
    static constexpr int32_t kTitleBandHeight = 25;
    // A release this close to the press is a tap on a row.
    static constexpr int32_t kTapDistance = 20;
    // Moves over the last three frames beyond this start a fling.
    static constexpr int32_t kFlingThreshold = 10;
    static constexpr int32_t kFlingStart = 1000;
    static constexpr int32_t kUsedForSelection = -1000;
    static constexpr int32_t kMaxTalkWidth = 300;

    // True from the end of a start until the next start begins; paint and
    // update do nothing while false.
    static inline bool menuOpen = false;
    // 0 list form, 1 talk form.
    static inline int32_t menuMode = 0;

    // The rows or reply buttons: the caller's own list.
    std::shared_ptr<Commands> items = std::make_shared<Commands>();
    std::string title;
    std::vector<std::string> talkLines;
    // The typewriter text of the talk form; none in the list form.
    std::optional<RunWord> talkText;
    std::shared_ptr<iCommand> closeCommand;
    // Pointer y of the last three frames of a drag, newest first.
    std::array<int32_t, 3> dragSamples{};
    // Selected row, -1 none.
    int32_t selected = -1;
    // Top-left of the row area.
    int32_t x = 0;
    int32_t y = 0;
    int32_t rowHeight = 0;
    int32_t boxHeight = 0;
    int32_t shownY = 0;
    int32_t itemHeight = kTitleBandHeight;
    int32_t scrollTarget = 0;
    int32_t scrollShown = 0;
    int32_t scrollMax = 0;
    int32_t layout = 0;
    int32_t visibleRows = 0;
    // Returned to the server with a choice of a server-built menu.
    int8_t menuKind = 0;
    // Returned to the server too; in the talk form the speaker's id.
    int16_t ownerId = 0;
    int32_t talkAlign = 0;
    int32_t buttonRowHalf = 0;
    int32_t width = 0;
    int32_t dragFrames = 0;
    int32_t dragStartY = 0;
    // Frames until the tapped row is performed.
    int32_t pendingPerform = 0;
    // Hundredths of a pixel per frame.
    int32_t flingSpeed = 0;
    // Frames of holding still before the row under the pointer is selected.
    int32_t holdFrames = 2;
    int32_t easeRest = 0;
    int32_t frameMargin = 10;
    bool showing = false;
    // Object category of the speaker (talk form).
    int8_t speakerType = 0;
    bool dragging = false;
    bool dragHadFling = false;

    void beginMenu();
    // The usual list menu; an absent or empty list shows nothing.
    void startAt(std::shared_ptr<Commands> rows, int32_t layout, const std::string& title);
    // A list menu built by the server: every row answers the server.
    void setinfoDynamic(std::shared_ptr<Commands> rows, int32_t layout, int8_t menuKind, int16_t ownerId,
                        const std::string& title);
    // The talk form; with `reply` every button answers the server.
    void startAt_NPC(std::shared_ptr<Commands> rows, const std::string& text, int16_t ownerId, int8_t speakerType,
                     bool keepCaptions, int32_t talkAlign, bool reply);
    // Quest talk: the whole box is the button that goes on.
    void startAt_NPC_Quest(std::shared_ptr<Commands> rows, const std::string& text, int16_t ownerId,
                           int8_t speakerType, bool noClose, int32_t talkAlign);
    // Rows in the box geometry already set by a tab.
    void startTabMenu(std::shared_ptr<Commands> rows);
    void resetBegin();
    void setPos();
    void setPosNPC(int32_t buttonHeight);
    void commandPointer(int32_t id, int32_t subId) override;

    virtual void updateMenuKey();
    virtual void paintMenu(mGraphics& g);
    virtual void updateMenu();

    void update_Pos_UP_DOWN();
    void moveCamera();
    void paintLine(mGraphics& g, int32_t row);
    void paint_NPC_MENU(mGraphics& g);
    void doCloseMenu();
    // Runs a chosen row: its target's commandPointer, or the current
    // screen's commandMenu for a row without target.
    void perform(const std::shared_ptr<iCommand>& item);

    int32_t rowCount() const { return items ? items->size() : 0; }
    // The row at `index`; null outside the list.
    std::shared_ptr<iCommand> rowAt(int32_t index) const;

private:
    // Start of the list forms: false (and nothing shown) for no rows.
    bool layOutList(std::shared_ptr<Commands> rows, int32_t layout, const std::string& title);
    // Box height and scroll range for the rows, then the placement.
    void layOutRows();
    // The close button on the title band.
    void placeCloseButton(int32_t closeX, int32_t closeY);
    // Start of the talk forms, up to the box height.
    void layOutTalk(std::shared_ptr<Commands> rows, const std::string& text, int16_t ownerId, int8_t speakerType,
                    int32_t talkAlign);
    // Places the talk box by its height and starts the typewriter text.
    void startTalkText(const std::string& text);
    // The common end of every start.
    void finishStart();
    void chooseByKeys();
    void chooseButtonByKeys();
    void scrollToSelected();
    // Hides the menu before a chosen row runs, unless the row keeps it open.
    void hideFor(const std::shared_ptr<iCommand>& row);
    void answerServer(int32_t entry);
    void dragWithPointer();
    void releaseDrag();
    // The row at a pointer y for a scroll offset; -1 off the rows.
    int32_t rowUnder(int32_t pointerY, int32_t scroll) const;
    bool isActive() const;
    // The width the rows need: caption + 30 plus iconExtra, at least `start`.
    int32_t widestRow(int32_t start, int32_t (*iconExtra)(const iCommand&)) const;
};
