/*
 * Keeps the command slots that every canvas object inherits and turns keys and taps on the bottom
 * row into commands. Each object registers its address with a fresh serial when it is built and
 * drops out when destroyed, which lets alive tell whether a remembered target still exists. Key
 * handling walks small tables pairing a key with a slot and runs at most one command a call;
 * pointer handling checks all three strips. Painting and placing share softKeyRowY, so buttons
 * stay on one line.
 */
#include "ui/AvMain.h"

#include <unordered_map>
#include <utility>

#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"

namespace {

// Every object alive, by address, with its serial. Made once and never
// destroyed, so objects that outlive the statics still unregister safely.
std::unordered_map<const AvMain*, uint64_t>& liveObjects() {
    static auto* live = new std::unordered_map<const AvMain*, uint64_t>();
    return *live;
}

// Counts from 1, so no object has serial 0. The counter is not locked and relies on the
// main-thread rule.
uint64_t nextSerial() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

// Registered before any derived constructor body runs, so a command made there with this as target
// already finds a live object.
AvMain::AvMain() : serialNumber(nextSerial()) { liveObjects()[this] = serialNumber; }

AvMain::AvMain(const AvMain& other)
    : leftCommand(other.leftCommand),
      rightCommand(other.rightCommand),
      centerCommand(other.centerCommand),
      keyboardRightCommand(other.keyboardRightCommand),
      keyboardLeftCommand(other.keyboardLeftCommand),
      keyboardEnterCommand(other.keyboardEnterCommand),
      serialNumber(nextSerial()) {
    // A copy lives at its own address and needs its own entry; sharing the serial of other would
    // blur the two.
    liveObjects()[this] = serialNumber;
}

// A copy takes the commands but stays its own object.
AvMain& AvMain::operator=(const AvMain& other) {
    leftCommand = other.leftCommand;
    rightCommand = other.rightCommand;
    centerCommand = other.centerCommand;
    keyboardRightCommand = other.keyboardRightCommand;
    keyboardLeftCommand = other.keyboardLeftCommand;
    keyboardEnterCommand = other.keyboardEnterCommand;
    return *this;
}

// The base destructor runs last, so the object still counts as alive while the destructors of
// derived classes run.
AvMain::~AvMain() { liveObjects().erase(this); }

// The pointer serves only as a lookup key and is not dereferenced, so it may point to freed
// memory. If an object with serial 7 is gone and one with serial 12 now sits at its address,
// asking for 7 gives false.
bool AvMain::alive(const AvMain* object, uint64_t serial) {
    const auto& live = liveObjects();
    const auto it = live.find(object);
    return it != live.end() && it->second == serial;
}

namespace {
using Slot = std::shared_ptr<iCommand> AvMain::*;

struct KeySlot {
    int32_t key;
    Slot slot;
    // Only in touch mode (the soft keys standing in for F1 and F2).
    bool touchOnly;
};

// Clears the key that fired the command before performing it, so a held key
// fires once. The local copy keeps the command alive if its owner drops it.
void performByKey(const std::shared_ptr<iCommand>& slot, int32_t key) {
    const std::shared_ptr<iCommand> command = slot;
    GameCanvas::clearKeyPressed(key);
    GameCanvas::clearKeyHold(key);
    command->perform();
}

// The first key of the table that is in use selects its slot; an empty slot
// ends the search.
void performFirstUsedKey(AvMain& owner, std::initializer_list<KeySlot> table) {
    for (const KeySlot& entry : table) {
        // Skipped before UseKey is asked, so outside touch mode these rows neither fire nor end
        // the search.
        if (entry.touchOnly && !GameCanvas::touchMode) continue;
        if (!GameCanvas::UseKey(entry.key)) continue;
        if (const auto& command = owner.*entry.slot) performByKey(command, entry.key);
        return;
    }
}
}  // namespace

// With a canvas 240 high and buttons 24 high this is 240 - 12 + 2 = 230.
int32_t AvMain::softKeyRowY() { return GameCanvas::canvasHeight - iCommand::buttonHeight / 2 + 2; }

void AvMain::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    if (GameCanvas::getShowCmd()) paintCmd(g);
}

// The qualified call stays in this class, so a derived paint is not entered from here.
void AvMain::paintHideAvatar(mGraphics& g) { AvMain::paint(g); }

void AvMain::paintSelect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    g.setColor(0xFFF666);
    g.fillRect(x, y, w, h);
}

void AvMain::paintCmd(mGraphics& g) {
    const int32_t rowY = softKeyRowY();
    const int32_t margin = GameCanvas::softKeyWidth;
    if (leftCommand) leftCommand->paint(g, margin - 3, rowY);
    if (rightCommand) rightCommand->paint(g, GameCanvas::canvasWidth - margin + 3, rowY);
    if (centerCommand) centerCommand->paint(g, GameCanvas::canvasHalfWidth, rowY);
}

void AvMain::paintOnlyCaption(mGraphics& g) {
    const int32_t captionY = GameCanvas::canvasHeight - iCommand::buttonHeight / 2 - 1;
    // Dividing first rounds down before doubling: a width of 41 gives 26, not 27.
    const int32_t inset = (GameCanvas::softKeyWidth / 3) * 2;
    if (leftCommand) leftCommand->paintCaptionImage(g, inset, captionY, 2);
    if (rightCommand) rightCommand->paintCaptionImage(g, GameCanvas::canvasWidth - inset, captionY, 2);
    if (centerCommand) centerCommand->paintCaptionImage(g, GameCanvas::canvasHalfWidth, captionY, 2);
}

void AvMain::updatekey() {
    // Only hold flags count here; the first held soft key decides, even when
    // its slot is empty.
    constexpr KeySlot kSoftKeys[] = {
        {5, &AvMain::centerCommand, false},
        {12, &AvMain::leftCommand, false},
        {13, &AvMain::rightCommand, false},
    };
    for (const KeySlot& entry : kSoftKeys) {
        if (!GameCanvas::holdKeys[static_cast<size_t>(entry.key)]) continue;
        if (const auto& command = this->*entry.slot) performByKey(command, entry.key);
        return;
    }
}

void AvMain::updatekeyPC() {
    // If 40 and 41 are both in use, only the left command is considered in this call, even when
    // its slot is empty.
    performFirstUsedKey(*this, {
                                   {5, &AvMain::keyboardEnterCommand, false},
                                   {40, &AvMain::keyboardLeftCommand, false},
                                   {12, &AvMain::keyboardLeftCommand, true},
                                   {41, &AvMain::keyboardRightCommand, false},
                                   {13, &AvMain::keyboardRightCommand, true},
                               });
}

void AvMain::updatekeyPCForTField() {
    // Outside touch mode only key 5 is left, so enter still works while text is typed.
    performFirstUsedKey(*this, {
                                   {5, &AvMain::keyboardEnterCommand, false},
                                   {12, &AvMain::keyboardLeftCommand, true},
                                   {13, &AvMain::keyboardRightCommand, true},
                               });
}

void AvMain::updatePointer() {
    if (!GameCanvas::touchMode) return;
    // With a 320 by 240 canvas and soft keys 40 by 25, the strips are 80 wide, starting at 0, 240
    // and 120, and run from y 210 to 245, past the bottom edge.
    const int32_t w = 2 * GameCanvas::softKeyWidth;
    const int32_t h = GameCanvas::softKeyHeight + 10;
    const int32_t y = GameCanvas::canvasHeight - GameCanvas::softKeyHeight - 5;
    const struct {
        Slot slot;
        int32_t x;
    } strips[] = {
        {&AvMain::leftCommand, 0},
        {&AvMain::rightCommand, GameCanvas::canvasWidth - w},
        {&AvMain::centerCommand, GameCanvas::canvasHalfWidth - GameCanvas::softKeyWidth},
    };
    for (const auto& strip : strips) {
        // The slot is read when its turn comes, so a command run earlier in the loop can change
        // what the later strips hold. The copy keeps the command alive while it runs.
        const std::shared_ptr<iCommand> command = this->*strip.slot;
        if (!command) continue;
        // A command with a position of its own does its own hit test; the strip is just for those
        // without one.
        if (command->isPosCmd()) {
            command->updatePointer();
        } else if (GameCanvas::isPointSelect(strip.x, y, w, h)) {
            command->perform();
        }
    }
}

// max is the last valid index, not the count. With five rows max is 4: 5 becomes 0 when wrapping
// and 4 when not. Wrapping jumps to the far end however big the overshoot, so -3 gives 4.
int32_t AvMain::resetSelect(int32_t sel, int32_t max, bool wrap) {
    if (sel < 0) return wrap ? max : 0;
    if (sel > max) return wrap ? 0 : max;
    return sel;
}

std::shared_ptr<iCommand> AvMain::setPosCMD(std::shared_ptr<iCommand> cmd, int32_t place) {
    if (!cmd) return cmd;
    const int32_t margin = GameCanvas::softKeyWidth;
    int32_t x = 0;
    switch (place) {
    case 0:
        x = GameCanvas::canvasHalfWidth;
        break;
    case 1:
        x = GameCanvas::notchLayout ? margin + 2 : margin - 3;
        break;
    case 2:
        // With a canvas 320 wide and a margin of 40 this is 278 in the notch layout and 283
        // otherwise, the latter matching paintCmd.
        x = GameCanvas::notchLayout ? GameCanvas::canvasWidth - margin - 2 : GameCanvas::canvasWidth - margin + 3;
        break;
    default:
        return cmd;
    }
    // setPos takes a caption as well, so the present one is passed back to keep it.
    cmd->setPos(x, softKeyRowY(), nullptr, cmd->caption);
    return cmd;
}
