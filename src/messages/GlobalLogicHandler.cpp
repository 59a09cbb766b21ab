/*
 * Settles on one connect-failure text, each later choice replacing the earlier one, and posts it
 * for display; while the update-image screen is current it does nothing.
 */
#include "messages/GlobalLogicHandler.h"

#include <string>
#include <utility>

#include "ui/GameCanvas.h"

void GlobalLogicHandler::onConnectFail() {
    if (GameCanvas::currentScreenKind == GameCanvas::ScreenKind::UpdateImage) return;
    std::string text = GameCanvas::cannotConnectText();
    if (GameCanvas::getHourTime() == 5 && GameCanvas::worldIndex == 0) text = GameCanvas::maintenanceText();
    // A non-empty disconnect reason replaces either standard text.
    if (std::string reason = GameCanvas::takeDisconnectReason(); !reason.empty()) text = std::move(reason);
    GameCanvas::postConnectFailDialog(std::move(text));
}
