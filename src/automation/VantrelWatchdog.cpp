// The watchdog and anti-idle threads, and the status file the launcher
// reads. The threads see the bot step's state only through atomics.
#include <chrono>
#include <thread>

#include "account/UpdateImageScreen.h"
#include "automation/BotFile.h"
#include "automation/Vantrel.h"
#include "platform/Utf8Text.h"
#include "world/Player.h"

namespace {
constexpr int32_t kDeadTickLimit = 10;
constexpr int32_t kZoneMismatchLimit = 20;
constexpr auto kAntiIdlePeriod = std::chrono::seconds(5);
constexpr const char* kStatusFolder = "Quorin_Data/Data";
constexpr const char* kShieldName = "khiên";

// While the hunt is on, seconds off the target zone count on any map but a
// village, so a travel stuck after the boss moved ends too.
void countZoneMismatch() {
    if (!Vantrel::seenBossActive || Vantrel::seenInVillage) return;
    if (Vantrel::seenCurrentZone == Vantrel::seenZone) {
        Vantrel::zoneMismatchTicks = 0;
    } else {
        ++Vantrel::zoneMismatchTicks;
    }
}
}  // namespace

bool Vantrel::watchdogTick() {
    // The first-run picture download may outlast any stall limit, so while
    // it moves it counts as the bot's sign of life. One that waits for a
    // touch, or has received nothing for a while, is stuck like any other
    // screen: a bot never touches, so only a restart helps.
    if (UpdateImageScreen::downloadMoving(UpdateImageScreen::steadyMs())) {
        stallSeconds = 0;
    } else {
        ++stallSeconds;
    }
    countZoneMismatch();
    return stallSeconds > kStallLimitSeconds || deadTicks >= kDeadTickLimit || zoneMismatchTicks >= kZoneMismatchLimit;
}

void Vantrel::CheckOut() {
    while (true) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (watchdogTick()) exitGame();
    }
}

void Vantrel::antiIdleTick() {
    if (seenInVillage) antiIdleDue = true;
}

void Vantrel::AntiMkn() {
    while (true) {
        std::this_thread::sleep_for(kAntiIdlePeriod);
        antiIdleTick();
    }
}

int32_t Vantrel::ItemQuantity(const std::string& name) {
    for (const auto& item : Player::vecInventory.list) {
        if (item && Utf8Text::toLower(item->displayName) == name) return item->quantity;
    }
    return 0;
}

Vantrel::Status Vantrel::statusValues() { return {Player::xu, ItemQuantity(kShieldName)}; }

std::string Vantrel::statusText(const Status& status) {
    return getMoneys(status.xu) + "/" + std::to_string(status.shields) + "|";
}

void Vantrel::Updateinfo() {
    BotFile::replace(kStatusFolder, "data" + std::to_string(accountNumber), statusText(statusValues()));
}

std::string Vantrel::getMoneys(int64_t amount) {
    std::string suffix;
    while (amount >= 1000) {
        const std::string group = std::to_string(amount % 1000);
        suffix = "." + std::string(3 - group.size(), '0') + group + suffix;
        amount /= 1000;
    }
    return std::to_string(amount) + suffix;
}
