#pragma once
#include <utility>

#include "ui/DialogRecord.h"
#include "ui/MainDialog.h"

// The message box. So far it is the starter's record of the box (kind, text,
// command ids, close command) in the dialog layer, and the class-wide values
// that the canvas sets.
class MsgDialog : public MainDialog, public DialogRecord {
public:
    // Added to every box height; 15 once the game has begun.
    static inline int extraHeight = 0;
    // A reconnect box retries by itself while set; any key or press clears it.
    static inline bool autoRetry = false;

    MsgDialog() = default;
    explicit MsgDialog(DialogRecord record) : DialogRecord(std::move(record)) { dialogKind = kind; }
};
