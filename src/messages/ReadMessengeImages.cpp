// Pictures and animation data from the server: single pictures answering the
// cache's requests, the first-run picture pack of the download screen, map
// decoration templates and the animations the server puts on objects.
//
// A picture is cached and queued for the record store only once it has
// decoded, so a damaged one is neither kept nor written: its entry stays
// empty and the cache asks again later.
#include <array>
#include <limits>

#include "account/UpdateImageScreen.h"
#include "effects/DataSkillEff.h"
#include "effects/EffectAuto.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "messages/SaveImageRMS.h"
#include "net/Message.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/mImage.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr int8_t kCharPartKind = 7;
constexpr const char* kNamedRecordPrefix = "Main_Image_";

// Image ids from `first` on (to the next row) go to the table of `base`
// under the key id - `keyBase`. Ids are 16-bit: from 32768 on they arrive
// negative and count as map items.
struct ImageRange {
    int32_t first;
    int32_t base;
    int32_t keyBase;
};

constexpr std::array<ImageRange, 20> kImageRanges{{
    {std::numeric_limits<int16_t>::min(), 0, 0},
    {1000, 1000, 1000},
    {2000, 2000, 2000},
    {3000, 3000, 3000},
    {4000, 4000, 4000},
    {4500, 4500, 4500},
    {5000, 5000, 5000},
    {6000, 6000, 6000},
    {6500, 6500, 6500},
    {7000, 7000, 7000},
    {8000, 8000, 8000},
    {9000, 9000, 9000},
    {10000, ObjectData::kCharPartBase, 10000},
    {20000, 20000, 20000},
    // Skill icons of the second series keep their whole id as the key.
    {21000, 4000, 0},
    {22000, 22000, 22000},
    {23000, ObjectData::kSharedBase, 23000},
    {24000, ObjectData::kEffectBase, 24000},
    {25000, 25000, 25000},
    // The upper character parts: 26000 is key 10000.
    {ObjectData::kUpperPartBase, ObjectData::kCharPartBase, ObjectData::kUpperPartBase - ObjectData::kUpperPartKey},
}};

const ImageRange& rangeOf(int16_t id) {
    const ImageRange* found = &kImageRanges.front();
    for (const ImageRange& range : kImageRanges) {
        if (id >= range.first) found = &range;
    }
    return *found;
}

void putEntry(ObjectData::ImageTable& table, const std::string& key, std::shared_ptr<mImage> image) {
    auto entry = std::make_shared<MainImage>(std::move(image));
    // Stamped on arrival, so that a picture nobody draws is purged in time.
    entry->lastUse = ObjectData::nowSeconds();
    table[key] = std::move(entry);
}

// The picture of a -101 or -93 message, kept for the store when pictures are
// stored on this device; none when it does not decode.
std::shared_ptr<mImage> receivePicture(int16_t id, std::vector<int8_t> bytes) {
    std::shared_ptr<mImage> picture = ObjectData::decodePicture(bytes);
    if (picture && ObjectData::setIdOK(id)) SaveImageRMS::queueImage(id, std::move(bytes));
    return picture;
}

void readPicture(myReader& r) {
    const int16_t id = r.readShort();
    if (auto picture = receivePicture(id, MessageLimits::readRest(r))) ReadMessenge::SetImage(std::move(picture), id);
}

void readKindPicture(myReader& r) {
    const int8_t kind = r.readSByte();
    const int16_t id = r.readShort();
    if (auto picture = receivePicture(id, MessageLimits::readRest(r))) {
        ReadMessenge::SetImage(std::move(picture), kind, id);
    }
}

void readPackGroup(myReader& r) {
    const std::string name = r.readStringUTF();
    const int16_t count = r.readShort();
    UpdateImageScreen::statusText = T::downloadingPrefix + T::resourceGroupLabel(name);
    UpdateImageScreen::downloadSaved = 0;
    if (count >= 0) UpdateImageScreen::downloadTotal = count;
    UpdateImageScreen::downloadState = UpdateImageScreen::kReceiving;
}

// Every picture counts as received, so that the progress reaches its end
// even when a name is refused or a picture is damaged; only a named picture
// that decodes is queued, under a name the record store accepts.
void readPackPicture(myReader& r) {
    UpdateImageScreen::downloadSaved += 1;
    const std::string name = r.readStringUTF();
    std::vector<int8_t> bytes = MessageLimits::readRest(r);
    if (!Rms::isSafeName(kNamedRecordPrefix + name) || !ObjectData::decodePicture(bytes)) return;
    SaveImageRMS::queueNamedImage(name, std::move(bytes));
}

void readPackEnd(myReader&) {
    UpdateImageScreen::statusText = T::loadingDataText;
    UpdateImageScreen::downloadState = UpdateImageScreen::kStoring;
    UpdateImageScreen::downloadTotal = static_cast<int32_t>(SaveImageRMS::namedImageQueue.size());
    SaveImageRMS::SaveImage();
}

void readDecorationTemplate(myReader& r) {
    constexpr int32_t kFromServer = 1;
    EffectAuto::readData(MessageLimits::readRest(r), kFromServer);
}

enum AnimationAction : int8_t { kAnimationData = 0, kAttach = 1, kTakeOff = 2 };

void readAnimation(myReader& r) {
    switch (r.readSByte()) {
        case kAnimationData:
            DataSkillEff::readData(MessageLimits::readRest(r));
            return;
        case kAttach: {
            const int16_t objectId = r.readShort();
            const int16_t effectId = r.readShort();
            const int32_t time = r.readInt();
            const int8_t kind = r.readSByte();
            const int8_t pause = r.readSByte();
            if (auto object = GameScreen::findObjByID(objectId)) object->addDataEff(effectId, time, kind, pause);
            return;
        }
        case kTakeOff: {
            const int16_t objectId = r.readShort();
            const int16_t effectId = r.readShort();
            if (auto object = GameScreen::findObjByID(objectId)) object->removeDataEff(effectId);
            return;
        }
        default:
            return;
    }
}
}  // namespace

void ReadMessenge::SetImage(std::shared_ptr<mImage> image, int16_t id) {
    const ImageRange& range = rangeOf(id);
    putEntry(ObjectData::tableOf(range.base), std::to_string(id - range.keyBase), std::move(image));
}

void ReadMessenge::SetImage(std::shared_ptr<mImage> image, int8_t kind, int16_t id) {
    if (kind != kCharPartKind) return;
    putEntry(ObjectData::tableOf(ObjectData::kCharPartBase), std::to_string(id), std::move(image));
}

void ReadMessenge::loadImage(Message& m) { guarded(m, readPicture); }

void ReadMessenge::LoadImageNew(Message& m) { guarded(m, readKindPicture); }

void ReadMessenge::resetValueUpdateImage(Message& m) { guarded(m, readPackGroup); }

void ReadMessenge::SaveImageAndroid(Message& m) { guarded(m, readPackPicture); }

void ReadMessenge::LoadImageAndroidOk(Message& m) { guarded(m, readPackEnd); }

void ReadMessenge::loadDataEff(Message& m) { guarded(m, readDecorationTemplate); }

void ReadMessenge::getDataEff(Message& m) { guarded(m, readAnimation); }
