/*
 * Builds requests one at a time: begin replaces the current message, the caller fills its writer,
 * and send passes that same message to the session, so the three steps must keep this order.
 */
#include "messages/GlobalService.h"

#include "net/Message.h"
#include "net/Session_ME.h"

GlobalService& GlobalService::gI() {
    static GlobalService* instance = new GlobalService(Session_ME::gI());
    return *instance;
}

Message& GlobalService::begin(int8_t command) {
    current_ = std::make_shared<Message>(command);
    return *current_;
}

void GlobalService::send() { session_.sendMessage(current_); }

void GlobalService::send_GPS() {
    myWriter& w = *begin(61).writer;
    w.writeUTF("");
    w.writeUTF("");
    send();
}
