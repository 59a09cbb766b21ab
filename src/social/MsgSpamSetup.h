#pragma once

// The chat filter settings dialog. So far what a message box command calls.
class MsgSpamSetup {
public:
    // Saves the message-blocking setting as the record "SUB_SPAM". Seam: the
    // settings dialog joins with the social subsystem.
    static void saveClose() {}
};
