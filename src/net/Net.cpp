/*
 * Keeps one pending web request and passes its text to the stored receiver from the frame loop.
 */
#include "net/Net.h"

#include <utility>

#include "platform/unity/WWW.h"

void Net::connectHTTP(const std::string& address, Receiver resultTo) {
    pending_ = std::make_shared<UnityEngine::WWW>(address);
    resultTo_ = std::move(resultTo);
}

void Net::update() {
    if (!pending_ || !pending_->isDone()) return;
    const auto& error = pending_->error();
    const std::string result = !error || error->empty() ? pending_->text() : std::string();
    pending_.reset();
    // Both statics are emptied before the call, so the receiver can start another fetch.
    if (resultTo_) std::exchange(resultTo_, nullptr)(result);
}
