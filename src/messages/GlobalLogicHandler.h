#pragma once

// Decides what the user is told when the client fails to reach the server.
class GlobalLogicHandler {
public:
    // On a session thread: picks the text and hands the message box to the
    // main thread.
    void onConnectFail();
};
