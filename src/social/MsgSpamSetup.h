#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/MsgDialog.h"

class mGraphics;

// The chat filter: seven switches (block everything, strangers' private
// messages, friend requests, party invitations, trade requests, duel
// challenges, show this dialog again at the next start) and the rule the
// invitations, the chat window and the game screen consult before they
// take something from another player (isCheckSpam).
//
// The switches are made with their defaults when the dialog first opens
// and then kept for the whole run: opening the dialog again shows the
// choices made before. Only "show again" outlives the run, as the record
// "SUB_SPAM", which also gives that switch its first value.
//
//   auto dialog = std::make_shared<MsgSpamSetup>();
//   dialog->setinfo();
//   GameCanvas::overlayDialog = dialog;
class MsgSpamSetup : public MsgDialog {
public:
    static constexpr int32_t kSwitchCount = 7;
    static constexpr int32_t kBlockAll = 0;
    static constexpr int32_t kStrangers = 1;
    static constexpr int32_t kShowAgain = 6;
    static constexpr int32_t kBoxWidth = 180;
    static constexpr int32_t kBoxHeight = 190;
    static constexpr int32_t kRowHeight = 24;
    static constexpr int32_t kHintFrames = 100;
    static constexpr std::array<int32_t, kSwitchCount> kDefaults{0, 1, 1, 1, 1, 1, 1};

    // 1 or 0 each: 1 blocks everything (switch 0), lets that kind through
    // (1 to 5), shows the dialog at the next start (6). None until the
    // dialog has been opened once.
    static inline std::optional<std::array<int32_t, kSwitchCount>> switches;

    // Lays the dialog out; makes the switches on the first opening.
    void setinfo();
    // True when that kind of message or invitation from that sender is to
    // be refused. With strangers off before the friend list is known, the
    // list is asked for once (silently) and the message refused.
    static bool isCheckSpam(int32_t index, const std::string& name);
    // Stores switch 6 as "SUB_SPAM".
    static void saveClose();

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;

private:
    void flip(int32_t row);
    int32_t rowMiddle(int32_t row) const { return y + 12 + kRowHeight * row; }
};
