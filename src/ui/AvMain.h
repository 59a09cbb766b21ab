#pragma once
#include <cstdint>
#include <memory>

class iCommand;
class mGraphics;

// Root of everything the canvas drives frame by frame: screens, dialogs,
// menus, tabs, the chat entry panel and the world objects. It gives each of
// them three soft-key and three keyboard command slots, the nine operations
// through which the canvas, the commands and the menus reach it, and the
// default key and pointer handling that turns a soft key or a tap on the
// bottom row into a command.
//
// Main thread only.
class AvMain {
public:
    virtual ~AvMain() = default;

    // Soft keys: game keys 12, 13 and 5; bottom-left, bottom-right and
    // bottom-centre strips in touch mode.
    std::shared_ptr<iCommand> leftCommand;
    std::shared_ptr<iCommand> rightCommand;
    std::shared_ptr<iCommand> centerCommand;
    // Keyboard: key 41 (or 13 in touch mode), key 40 (or 12), key 5.
    std::shared_ptr<iCommand> keyboardRightCommand;
    std::shared_ptr<iCommand> keyboardLeftCommand;
    std::shared_ptr<iCommand> keyboardEnterCommand;

    // No translation, whole-screen clip; the soft keys unless a dialog or
    // the menu is over the screen.
    virtual void paint(mGraphics& g);
    virtual void paintHideAvatar(mGraphics& g);
    virtual void update() {}
    // A command without target, while this object is the top input layer.
    virtual void commandTab(int32_t /*id*/, int32_t /*subId*/) {}
    // A menu row without target, while this object is the current screen.
    virtual void commandMenu(int32_t /*id*/, int32_t /*subId*/) {}
    // Every command whose target is this object.
    virtual void commandPointer(int32_t /*id*/, int32_t /*subId*/) {}
    // Soft keys 5, 12, 13 by their hold flags: at most one command a call.
    virtual void updatekey();
    // Taps on the three bottom strips (touch mode).
    virtual void updatePointer();
    // The highlight behind a selected row.
    virtual void paintSelect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);

    void paintCmd(mGraphics& g);
    void paintOnlyCaption(mGraphics& g);
    // The keyboard command slots: enter, then left, then right.
    void updatekeyPC();
    // As updatekeyPC, but F1 and F2 are left alone so typing cannot fire them.
    void updatekeyPCForTField();

    // sel clamped to 0..max, or wrapped round when `wrap` is set.
    static int32_t resetSelect(int32_t sel, int32_t max, bool wrap);
    // Places cmd on the bottom row: 0 centre, 1 left, 2 right; any other
    // place leaves it as it is.
    static std::shared_ptr<iCommand> setPosCMD(std::shared_ptr<iCommand> cmd, int32_t place);

    // y of the soft keys' bottom row.
    static int32_t softKeyRowY();

    // Shared painting routines.
    // A button body; state 0 normal, 1 and 2 the pressed-animation looks.
    // Seam: drawn by the shared painting routines once the interface
    // pictures exist.
    static void paintRectButton(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t state);
};
