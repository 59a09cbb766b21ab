#include "effects/EffectAuto.h"

#include <string>

#include "net/myReader.h"
#include "platform/CRes.h"

namespace {
constexpr int32_t kFromServer = 1;
}  // namespace

bool EffectAuto::readData(const std::vector<int8_t>& bytes, int32_t flags) {
    myReader r(bytes);
    int16_t id = 0;
    try {
        id = r.readShort();
        const int16_t length = r.readShort();
        if (length < 0 || length > r.available()) return false;
    } catch (const ReaderEofError&) {
        return false;
    }
    if (flags & kFromServer) saveDataEffAuto(bytes, id);
    return true;
}

void EffectAuto::saveDataEffAuto(const std::vector<int8_t>& bytes, int16_t id) {
    CRes::saveRMS("SUB_dataeffauto" + std::to_string(id), bytes);
}
