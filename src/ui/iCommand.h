#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/CountDownTicket.h"

class AvMain;
class FrameImage;
class MainItem;
class mFont;
class mGraphics;
class mImage;

// The one command object of the interface: soft keys, buttons, menu rows,
// dialog buttons. It carries a caption, an id and a second id, and the
// object that handles it; performing it hands (id, subId) to that target's
// commandPointer, or, without a target, to commandTab of the top input
// layer. It also paints itself as a button and hit-tests itself against the
// canvas pointer.
class iCommand {
public:
    // Class-wide button sizes (the touch sizes, which this client always uses).
    static inline int32_t buttonWidth = 70;
    static inline int32_t buttonHeight = 30;
    static inline int32_t buttonTallHeight = 46;

    static constexpr int32_t kPressFrames = 5;
    // The grown hit box reaches this far past the button on every side.
    static constexpr int32_t kHitMargin = 5;

    std::string caption;
    std::vector<std::string> captionLines;
    // Set through aimAt, which also notes which object it is.
    AvMain* target = nullptr;
    std::shared_ptr<FrameImage> iconFrames;
    std::shared_ptr<FrameImage> buttonImage;
    mFont* captionFont = nullptr;
    std::shared_ptr<MainItem> item;
    CountDownTicket countdown;
    int32_t id = 0;
    int32_t subId = -1;
    int32_t narrowSteps = 0;
    int32_t iconFrameCount = 0;
    int32_t iconFirstFrame = 0;
    int32_t pressCountdown = 0;
    int32_t iconWidth = 0;
    int32_t iconHeight = 0;
    int32_t captionWidth = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = -1;
    int32_t y = -1;
    int32_t hoverFrame = 0;
    int32_t hitX = 0;
    int32_t hitY = 0;
    int32_t hitWidth = 0;
    int32_t hitHeight = 0;
    int32_t iconYOffset = 0;
    int16_t crewIconId = -1;
    bool pressedLook = false;
    // 0 normal; 1 tall two-line button; 2 explicit hit rectangle, no body;
    // 3 and 4 other caption colours.
    int8_t kind = 0;
    bool blinkCaption = false;
    bool showNewMarker = false;
    bool keepMenuOpen = false;
    bool blinkButton = false;
    bool highlightCaption = false;

    // The byte-id forms: ids written as 128..255 arrive as -128..-1, so a
    // close command written as 255 has id -1.
    iCommand(std::string caption, int8_t id);
    iCommand(std::string caption, int8_t id, AvMain* target);
    iCommand(std::string caption, int32_t id, int32_t subId, AvMain* target);

    // Points the command at an object's commandPointer.
    void aimAt(AvMain* receiver);
    // Whether the target is still the object it was aimed at.
    bool targetAlive() const;

    // An animated icon beside the caption: every frame of the strip, or
    // frameCount frames from firstFrame, raised by yOffset.
    void setFraCaption(std::shared_ptr<FrameImage> frames);
    void setFraCaption(std::shared_ptr<FrameImage> frames, int32_t frameCount, int32_t firstFrame, int32_t yOffset);
    // An item's icon beside the caption.
    void setItem(std::shared_ptr<MainItem> item);
    // A crew icon beside a menu caption (drawn for ids above 0).
    void setIdIconClan(int16_t iconId);

    // Placed: both coordinates 0 or more.
    bool isPosCmd() const { return x >= 0 && y >= 0; }
    // Position and caption; the size from the picture (at least 28 x 28), or
    // the button size without one.
    void setPos(int32_t x, int32_t y, std::shared_ptr<FrameImage> frames, std::string caption);
    // The same with the picture cut into a vertical strip of frameCount frames.
    void setPos(int32_t x, int32_t y, std::shared_ptr<mImage> image, std::string caption, int32_t frameCount);

    // Runs the command: to its target's commandPointer, else to commandTab of
    // the current dialog, the chat entry panel, the overlay dialog or the
    // current screen, the first that exists.
    void perform();

    // The button with its caption: at its own position when placed, else at
    // (x, y). Counts down the pressed look.
    void paint(mGraphics& g, int32_t x, int32_t y);
    // The same, always at (x, y).
    void paintXY(mGraphics& g, int32_t x, int32_t y);
    // The flat button body centred at (x, y); the pressed look cycles through
    // the three colour sets.
    void paintbutton(mGraphics& g, int32_t x, int32_t y);
    // At its own position whatever is passed: while hovered the small flat
    // button, else frame 0 of its picture; then the caption.
    void paintCmd1Frame(mGraphics& g, int32_t x, int32_t y);
    // The pressed-look cycle as a fixed 52 x 20 button centred at (x, y).
    void paintbuttonCmd1Frame(mGraphics& g, int32_t x, int32_t y);
    // The caption (or the countdown while it runs) with its icon, centred
    // by align; two-line buttons draw their caption lines.
    void paintCaptionImage(mGraphics& g, int32_t x, int32_t y, int32_t align);
    // The caption lines of a tall (kind 1) button, each with a shadow.
    void paintCaptionLines(mGraphics& g, int32_t x, int32_t y, int32_t align);
    // A menu row: icon and caption, the caption in the selected-row font
    // when `selected`. Align 0 puts the icon before the caption, 2 centres
    // both; other aligns draw no icon.
    void paintCaptionImageMenu(mGraphics& g, int32_t x, int32_t y, int32_t align, bool selected);
    // Makes this a tall two-line button: the caption split to the button
    // width minus 4.
    void setTypeSpec();
    // Colour set of the flat button for this frame: 0, or 0, 1, 2 over a
    // 20-frame cycle while the pressed look lasts.
    int32_t buttonColorSet() const;

    // Hover tracking and a tap inside the button grown by kHitMargin (kind 2:
    // inside the explicit hit rectangle) performs the command.
    void updatePointer();
    // The same for a button inside a list scrolled by `scroll`.
    void updatePointerInList(int32_t scroll);
    // For a button drawn at (x, y) in a list row.
    void updatePointerNapThe(int32_t x, int32_t y);
    // Hover look only, for placed commands; never performs.
    void updatePointerShow(int32_t dx, int32_t dy);

    // The hit box of updatePointer: the button grown by kHitMargin.
    struct Box {
        int32_t x, y, w, h;
    };
    Box hitBox(int32_t scroll = 0) const;

    static constexpr int32_t kSmallIconSide = 20;
    static constexpr int32_t kSmallIconRaise = 4;
    static constexpr int32_t kSmallButtonWidth = 52;
    static constexpr int32_t kSmallButtonHeight = 20;

private:
    // The caption's width in the font it is drawn in beside an icon.
    void measureCaption();
    // An item or crew icon box.
    void setSmallIcon();
    // An item icon box still at its first 20 px takes the width of the
    // item's picture once that has loaded; a picture of exactly 20 gives 21,
    // so that the measuring happens once.
    void measureItemIcon();
    // The picture frame to show: the hover frame, or a slow blink while not
    // hovered when blinkButton is set.
    int32_t hoverFrameNow() const;
    void paintAt(mGraphics& g, int32_t x, int32_t y);
    int32_t narrowedWidth() const;
    void trackHover(const Box& box);
    void tapInside(const Box& box);

    // The target's serial when aimed: a target gone since runs nothing.
    uint64_t targetSerial = 0;
};
