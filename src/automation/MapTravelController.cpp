#include "automation/MapTravelController.h"

#include <string_view>

#include "messages/ObjectData.h"

namespace {
constexpr std::string_view kSkippedNames[] = {"Biển Thiên Sứ", "Đảo Pelm"};

bool skipped(const std::string& name) {
    if (name.empty()) return true;
    for (std::string_view skip : kSkippedNames) {
        if (name == skip) return true;
    }
    return false;
}
}  // namespace

int32_t MapTravelController::getIDMap(const std::string& text) {
    const auto& names = ObjectData::mapNames;
    for (size_t id = 0; id < names.size(); ++id) {
        if (!skipped(names[id]) && text.find(names[id]) != std::string::npos) return static_cast<int32_t>(id);
    }
    return -1;
}
