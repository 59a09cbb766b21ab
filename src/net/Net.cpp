#include "net/Net.h"

#include "platform/unity/WWW.h"
#include "ui/GameCanvas.h"

void Net::connectHTTP(const std::string& address, bool resultToCanvas) {
    pending_ = std::make_shared<UnityEngine::WWW>(address);
    resultToCanvas_ = resultToCanvas;
}

void Net::update() {
    if (!pending_ || !pending_->isDone()) return;
    const auto& error = pending_->error();
    const std::string result = !error || error->empty() ? pending_->text() : std::string();
    pending_.reset();
    if (resultToCanvas_) GameCanvas::setDisconnectReason(result);
}
