/*
 * Starts the game and serves its announcement and text formatting. initGame records the object in
 * the static instance, lets MotherCanvas settle the zoom level and then makes the canvas. The
 * announcement address is picked from the world and server indexes held by GameCanvas, and
 * connectHTTP hands the fetched text to GameCanvas through a callback. Both format overloads end
 * in compose, which yields no value at the first error, so callers get an empty text rather than a
 * half-filled one.
 */
#include "ui/GameMidlet.h"

#include <optional>

#include "net/Net.h"
#include "platform/mSystem.h"
#include "ui/GameCanvas.h"
#include "ui/MotherCanvas.h"
#include "ui/ServerChoice.h"

namespace {
// The argument index of a placeholder body ("0", "12"); nothing otherwise.
std::optional<size_t> placeholderIndex(const std::string& body) {
    // Three digits at most keep the index at 999 or below, so the sum cannot overflow.
    if (body.empty() || body.size() > 3) return std::nullopt;
    size_t index = 0;
    for (char c : body) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + size_t(c - '0');
    }
    return index;
}

// Doubled braces are tested first: "{{0}}" gives the text "{0}", while "{0}" gives the first
// argument. A single "}" outside a placeholder fails the whole pattern.
std::optional<std::string> compose(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') return std::nullopt;
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t end = pattern.find('}', i);
        if (end == std::string::npos) return std::nullopt;
        const std::optional<size_t> index = placeholderIndex(pattern.substr(i + 1, end - i - 1));
        if (!index || *index >= arguments.size()) return std::nullopt;
        out += arguments[*index];
        i = end;
    }
    return out;
}
}  // namespace

GameMidlet::GameMidlet() = default;

GameMidlet::~GameMidlet() {
    // An object destroyed after another one has taken over instance must leave that pointer alone.
    if (instance == this) instance = nullptr;
}

void GameMidlet::initGame() {
    instance = this;
    MotherCanvas::checkZoomLevel();
    // The store tables serve store builds only; this client has none.
    canvas = std::make_unique<GameCanvas>();
}

std::string GameMidlet::getThongBao() {
    return ServerChoice::announcementUrl(GameCanvas::worldIndex, GameCanvas::serverIndex);
}

std::string GameMidlet::connectHTTP(const std::string& address) {
    Net::connectHTTP(address, GameCanvas::setDisconnectReason);
    return {};
}

std::string GameMidlet::format(const std::string& pattern, const std::string& argument) {
    return format(pattern, std::vector<std::string>{argument});
}

std::string GameMidlet::format(const std::string& pattern, const std::vector<std::string>& arguments) {
    if (std::optional<std::string> text = compose(pattern, arguments)) return *text;
    mSystem::outloi("loi ghep chuoi");
    return {};
}
