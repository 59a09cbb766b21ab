#pragma once
#include <cstdint>
#include <string>

#include "platform/T.h"
#include "ui/MsgDialog.h"

class mGraphics;

// What the three auto-play settings dialogs (potions, pick-up, attack)
// share: a paper box centred on the screen under the "Setting" title band,
// rows 28 px high with a highlight behind the selected one, a one-line hint
// under the box, and one Done command. Keys: up and down choose the row,
// left and right change it (setSelect), fire acts on it. The dialogs live in
// the canvas's overlay slot and work on their own copy of the settings
// until Done stores them, sends them to the server and closes the dialog.
//
//   auto dialog = std::make_shared<MsgAutoMPHP>();
//   dialog->setinfoAuto_MP_HP();
//   GameCanvas::overlayDialog = dialog;
class MsgAutoSetting : public MsgDialog {
public:
    static constexpr int32_t kRowHeight = 28;
    static constexpr int32_t kHintFrames = 100;

    // 0 .. rowCount() - 1.
    int32_t selectedRow = 0;

    void update() override;
    void updatekey() override;
    void commandPointer(int32_t id, int32_t subId) override;
    // Changes the selected row's value by -1 or +1.
    virtual void setSelect(int32_t direction) = 0;

protected:
    // The box: `boxWidth` x `boxHeight`, centred (5 px above the middle),
    // opening from 5 px wide, with one Done command of id `doneId`.
    void setUpBox(int32_t boxWidth, int32_t boxHeight, int32_t doneId);
    virtual int32_t rowCount() const = 0;
    // The fire key: performs Done unless a dialog gives it a row action.
    virtual void fire();
    // Done: the dialog's values become the settings and go to the server.
    virtual void store() = 0;

    // Top of a row's box and the y of its text (8 px lower).
    virtual int32_t rowTop(int32_t row) const { return y + 35 + kRowHeight * row; }
    int32_t rowTextY(int32_t row) const { return rowTop(row) + 8; }
    // The paper at the shown width with the title band, clipped to the
    // shown width.
    void paintBox(mGraphics& g);
    // The highlight behind the selected row, `h` px high.
    void paintRowSelect(mGraphics& g, int32_t h);
    void paintDone(mGraphics& g);
    void showHint(const std::string& text);
    // A tap released inside the box (x, y, w, h) in this frame, taken so
    // that nothing else acts on it.
    static bool takeTap(int32_t left, int32_t top, int32_t w, int32_t h);
    // Entry `index` of a text list; empty when the list has none.
    static std::string textAt(const T::List& list, int32_t index);

private:
    int32_t doneCommandId = 0;
};
