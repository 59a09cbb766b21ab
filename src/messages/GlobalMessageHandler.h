#pragma once
#include "messages/GlobalLogicHandler.h"
#include "net/Cmd_Message.h"

// Every server message but the key reaches `onMessage` on the main thread,
// which passes it to its one handler by command id.
class GlobalMessageHandler : public Cmd_Message {
public:
    static GlobalMessageHandler& gI();

    void onMessage(Message& message) override;
    void onConnectionFail() override;
    // Tells the player, at the next frame, that the connection was lost.
    void onDisconnected() override;

private:
    GlobalMessageHandler() = default;
    GlobalLogicHandler logic_;
};
