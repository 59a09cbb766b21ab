#pragma once
#include <cstdint>
#include <memory>

#include "ui/AvMain.h"
#include "ui/TField.h"

class mGraphics;

// The chat entry panel: one text field along the bottom edge that the game
// screen's chat command shows and hides. While it shows, the canvas sends it
// the raw keys, updates and paints it in place of the current screen's input,
// and hands it the commands that have no other receiver. Sending puts the
// line over the local player's head and sends it to the server; an empty line
// sends nothing. Main thread only.
class ChatTextField : public AvMain {
public:
    static constexpr int32_t kClose = 0;
    static constexpr int32_t kSend = 1;
    static constexpr int32_t kMaxLength = 70;

    // The panel shows; the canvas tests it every frame.
    static inline bool showing = false;

    std::shared_ptr<TField> field;

    // The one panel, made on first use.
    static ChatTextField& gI();

    // Shows the panel (focusing its field) or hides it.
    void setChat();
    // Sends the typed line, when there is one, and empties the field.
    void sendChat();
    // The field's place and width for the canvas size, and its hint in the
    // texts of the world.
    void init();

    // 0 closes the panel, 1 sends.
    void commandTab(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

private:
    ChatTextField();
};
