#pragma once

class Message;

// Decides what the user is told when the client fails to reach the server.
class GlobalLogicHandler {
public:
    // On a session thread: picks the text and hands the message box to the
    // main thread.
    void onConnectFail();
};

// Every server message but the key reaches `onMessage` on the main thread,
// which passes it to its one handler by command id.
class GlobalMessageHandler {
public:
    static GlobalMessageHandler& gI();

    void onMessage(Message& message);
    void onConnectionFail();

private:
    GlobalMessageHandler() = default;
    GlobalLogicHandler logic_;
};
