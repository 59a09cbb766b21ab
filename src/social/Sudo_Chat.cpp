/*
 * Turns the tab's commands into Sudo_CMD requests, sending the typed line or answering the event
 * held in memEvent, and leaves every other id to the crew chat's handler.
 */
#include "social/Sudo_Chat.h"

#include <memory>

#include "messages/GlobalService.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/TField.h"

namespace {
constexpr int8_t kChatAction = 15, kAcceptAction = 18, kDeclineAction = 20;
}  // namespace

// Its lines are its own: no message writes master-disciple chat.
Sudo_Chat::Sudo_Chat(const std::string& name) : Clan_Chat(name, std::make_shared<MainClan>()) {}

void Sudo_Chat::commandPointer(int32_t id, int32_t subId) {
    if (id == kChat) {
        if (!inputField || inputField->text.empty()) return;
        GlobalService::gI().Sudo_CMD(kChatAction, inputField->text, 0, 0);
        inputField->setText("");
        return;
    }
    if (id != kAccept && id != kDecline) return Clan_Chat::commandPointer(id, subId);
    GameCanvas::end_Dialog();
    // The dialog is already closed here, so an answer with no event held still takes it down but
    // sends nothing.
    if (!memEvent) return;
    GlobalService::gI().Sudo_CMD(id == kAccept ? kAcceptAction : kDeclineAction, memEvent->name, memEventMessage, 0);
}
