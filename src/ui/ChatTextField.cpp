/*
 * Edits one chat line in a single shared panel and, on the send command, hands it to the local
 * player and the server service. The panel is built on the first gI call, from the canvas size,
 * texts and touch mode of that moment, while the static showing flag can be tested without
 * building it. Commands arrive through commandTab, which sends or closes.
 */
#include "ui/ChatTextField.h"

#include <string>

#include "messages/GlobalService.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
// The desktop build: the field covers the left half of the bottom edge.
constexpr int8_t kDesktopDevice = 2;
}  // namespace

ChatTextField& ChatTextField::gI() {
    static ChatTextField instance;
    return instance;
}

ChatTextField::ChatTextField() : field(std::make_shared<TField>()) {
    field->setFocus(true);
    init();
    field->maxLength = kMaxLength;
    if (GameCanvas::touchMode) return;
    leftCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, nullptr);
    centerCommand = std::make_shared<iCommand>(T::chatCaption, kSend, -1, nullptr);
    rightCommand = field->deleteCommand;
}

void ChatTextField::init() {
    field->hint = T::chatCaption;
    if (GameMidlet::deviceType == kDesktopDevice) {
        // On an 800 by 600 canvas a field 20 high gets y 570, width 390 and x 10.
        field->y = GameCanvas::canvasHeight - field->height - 10;
        field->width = GameCanvas::canvasWidth / 2 - 10;
        field->x = 10;
        return;
    }
    field->y = GameCanvas::canvasHeight - iCommand::buttonHeight - field->height - 5;
    field->width = GameCanvas::canvasWidth - 20;
    field->x = (GameCanvas::canvasWidth - field->width) / 2;
}

void ChatTextField::setChat() {
    showing = !showing;
    if (showing) field->setPoiter();
}

void ChatTextField::sendChat() {
    const std::string line = field->text;
    if (!line.empty()) {
        if (GameScreen::player) GameScreen::player->pendingChat = line;
        GlobalService::gI().chatPopup(line);
        field->setText("");
    }
    // Outside touch mode the panel stays open for the next line; in touch mode even an empty send
    // closes it.
    if (GameCanvas::touchMode) showing = false;
}

void ChatTextField::commandTab(int32_t id, int32_t /*subId*/) {
    if (id == kSend) return sendChat();
    if (id != kClose) return;
    GameCanvas::clearAll();
    field->setText("");
    showing = false;
    if (!GameCanvas::touchMode) field->setFocus(true);
}

void ChatTextField::updatekey() {
    field->update();
    AvMain::updatekey();
}

void ChatTextField::updatePointer() {
    field->setTextBox(0);
    AvMain::updatePointer();
}

void ChatTextField::paint(mGraphics& g) {
    AvMain::paint(g);
    field->paint(g);
}
