#include "world/CharPartInfo.h"

#include "messages/MessageLimits.h"
#include "net/GlobalService.h"
#include "platform/SaveRms.h"
#include "platform/SmallImage.h"

namespace {
constexpr int32_t kKeepVersion = 1;
}

void CharPartInfo::LoadDataCharPart(std::optional<DataInputStream> in, int32_t mode) {
    if (!in) {
        GlobalService::gI().get_DATA(kTableKind);
        return;
    }
    myReader& r = in->r;
    const int16_t version = mode >= 0 ? r.readShort() : 0;
    loadImage(r, r.readInt());
    if (mode != kKeepVersion) return;
    SaveRms::verCharPart = version;
    SaveRms::saveVer(version, "VerdataCharPart");
}

void CharPartInfo::loadImage(myReader& r, int32_t length) {
    SmallImage::readImage(MessageLimits::readBlock(r, length));
}
