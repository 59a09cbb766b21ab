#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/AvMain.h"
#include "ui/RunWord.h"

class iCommand;
class mFont;
class mGraphics;
class mImage;

// One step of the new-player tutorial: a text of the tutorial list typed
// into a box placed by an anchor, with a pointing hand at the control it
// talks about, or a message box whose commands come back to the step. The
// tutorial index (GameScreen::indexHelp, kept by the server) decides which
// step the game shows next; every change of it is sent to the server.
//
// Steps wait in the game screen's tutorial list: the HUD paints the
// unfinished ones, the game screen's update runs the first unfinished one
// (its typewriter, its hand and the key or tap that goes on), and finished
// steps leave the list while no dialog is open, so no dialog command ever
// points at a dropped step.
//
//   GameScreen::indexHelp = 3;
//   MainHelp::setNextHelp(false);   // adds the move step
class MainHelp : public AvMain {
public:
    static constexpr int8_t kHudLayer = 0;
    static constexpr int8_t kWorldLayer = 1;
    // Step types run from 0 to kLastType.
    static constexpr int32_t kLastType = 21;
    static constexpr int32_t kNarrowBox = 100;
    static constexpr int32_t kWideBox = 140;
    // The list never holds more steps than this; the oldest goes first.
    static constexpr int32_t kMaxSteps = 8;

    // Commands of the step's dialogs.
    static constexpr int32_t kCmdGuideOrSkip = 0;
    static constexpr int32_t kCmdChoice = 1;
    static constexpr int32_t kCmdWelcomeClosed = 2;

    // Box places relative to the anchor (x, y), width w and text height h.
    enum Anchor : int32_t {
        kTopLeft = 0,       // (x, y)
        kTopRight = 1,      // (x - w, y)
        kBottomLeft = 2,    // (x, y - h)
        kCentre = 3,        // (x - w/2, y - h/2)
        kBottomRight = -1,  // (x - w, y - h)
        kBottomCentre = 33  // (x - w/2, y - h)
    };

    // The pointing hand: it moves by its velocity for 9 ticks, slowing by 1
    // a tick on each axis, and starts over from its start at tick 15.
    struct Hand {
        int32_t x = 0;
        int32_t y = 0;
        int32_t startX = 0;
        int32_t startY = 0;
        int32_t vx = 0;
        int32_t vy = 0;
        int32_t startVx = 0;
        int32_t startVy = 0;
        int32_t transform = 0;
        int32_t tick = 0;
        void update();
    };

    std::string text;
    std::vector<std::string> lines;
    std::shared_ptr<Hand> hand;
    RunWord typer;
    mFont* font = nullptr;
    int32_t anchorX = 0;
    int32_t anchorY = 0;
    int32_t boxWidth = kNarrowBox;
    int32_t textHeight = 0;
    // The step type (0 to 21) and its sub-step.
    int32_t step = 0;
    int32_t sub = 0;
    int32_t boxX = 0;
    int32_t boxY = 0;
    int32_t anchorMode = kTopLeft;
    // A painted blocking step hides the steps after it.
    bool blocking = true;
    bool finished = false;
    int8_t layer = kHudLayer;

    // Builds step (type, sub): its text, box, hand and tutorial index;
    // clears every key and pointer flag.
    MainHelp(int32_t type, int32_t sub);

    // The box with the typed text, then the hand.
    void paint(mGraphics& g) override;
    // A key or tap (while nothing covers the screen) goes on, then the
    // typewriter and the hand move.
    void update() override;
    // 0 the Guide/Skip box; 1 its choice (sub 1 Guide, 0 Skip); 2 the
    // welcome box closed.
    void commandPointer(int32_t id, int32_t subId) override;
    // A key or tap during the step: the first completes the typed text,
    // the next goes on.
    void setActionHelp();
    // Whether a key or tap goes on in this step.
    bool takesInput() const;

    // The hand at (x, y) moving by motion kind `motion` (0 left, 1 right,
    // 2 up, 3 and 5 down, 10 slowly left; any other stands).
    void createPoint(int32_t x, int32_t y, int32_t motion);
    // The hand just under the box, at the anchor's x.
    void createPointBelowText(int32_t motion);
    // The text of tutorial entry `entry`, wrapped to the box and placed at
    // the anchor (x, y) by `mode`.
    void setText(int32_t entry, int32_t x, int32_t y, int32_t mode);
    // Centred above the soft keys.
    void setTextCentred(int32_t entry);
    // The builders of the move step and the skill-button steps.
    void setMove();
    void setHotKey();

    // Shows the step of the current tutorial index; `flag` marks a game
    // event rather than a map load.
    static void setNextHelp(bool flag);
    // The tutorial list was made by the first map loaded since the account
    // screens last dropped it.
    static inline bool listMade = false;
    // The account screens drop the tutorial list; the next map makes it.
    static void dropList();
    // Removes every step of that type from the tutorial list.
    static void checkRemoveIndexHelp(int32_t type);
    // Appends step (type, sub) unless an unfinished copy waits already.
    static void addStep(int32_t type, int32_t sub);
    // The tutorial index becomes `index`; a change is sent to the server.
    static void setIndex(int32_t index);
    // Once per game-screen update: finished steps leave the list while no
    // dialog is open, and the first unfinished step runs.
    static void updateSteps();
    // While the character window is the current screen: its tab `tab`
    // becomes current and takes the focus.
    static void showCharacterTab(int32_t tab);

    // The pointing hand's picture, loaded on the first paint.
    static inline std::shared_ptr<mImage> handImage;
    static inline bool handImageTried = false;
    static constexpr int32_t kHandWidth = 14;
    static constexpr int32_t kHandHeight = 16;

protected:
    // For test steps that paint themselves.
    MainHelp() = default;

private:
    void placeBox();
    // Adds step (type, sub) and finishes this one.
    void next(int32_t type, int32_t sub);
};
