/*
 * Fills a dialog with its three commands and ties the same objects to its list, close button and
 * keys, so a key and a tap run the same command.
 */
#include "events/ExchangeCommands.h"

#include <memory>

#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"

void ExchangeCommands::setUp(MsgDialog& dialog, const Places& at) {
    auto close = std::make_shared<iCommand>(T::closeCaption, static_cast<int8_t>(-1), &dialog);
    auto exchange = std::make_shared<iCommand>(T::exchangeGiftCaption, kExchange, -1, &dialog);
    auto decorate = std::make_shared<iCommand>(T::decorateCaption, kDecorate, -1, &dialog);
    close->setPos(at.closeX, at.closeY, MainTabImages::closetab, "");
    exchange->setPos(at.exchangeX, at.exchangeY, nullptr, exchange->caption);
    decorate->setPos(at.decorateX, at.decorateY, nullptr, decorate->caption);
    // Clearing first lets setUp run again on the same dialog without doubling the commands. The
    // order added here is what selectedCommand counts by.
    dialog.commands.removeAllElements();
    dialog.commands.addElement(close);
    dialog.commands.addElement(exchange);
    dialog.commands.addElement(decorate);
    dialog.closeButton = close;
    dialog.keyboardRightCommand = close;
    dialog.keyboardEnterCommand = exchange;
    dialog.keyboardLeftCommand = decorate;
    // The fire key takes the focused command: the exchange, not the close.
    dialog.selectedCommand = 1;
    // Keeps the look in step with the selected index set above.
    exchange->pressedLook = true;
}
