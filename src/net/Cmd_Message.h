#pragma once

class Message;

// What the session tells the game. Messages arrive on the main thread; a
// failed attempt and a lost connection are told on a session thread, so the
// game hands their reactions to the frame loop.
class Cmd_Message {
public:
    virtual ~Cmd_Message() = default;

    // Every server message but the key.
    virtual void onMessage(Message& message) = 0;
    // An attempt failed, or the connection ended right after it was made.
    virtual void onConnectionFail() = 0;
    // An established connection ended without the game closing it.
    virtual void onDisconnected() = 0;
};
