/*
 * Plays skill effects whose frames and picture arrive as byte records from the server. A look asks
 * for its id when it is built, unless the shared cache already has an entry; readData later fills
 * that entry, and each look parses the bytes into its own frames at its next use. From then on
 * update() walks the sequence to pick the current frame, and the two paint calls draw its parts
 * below and above the body. The picture stays in the cache and is fetched for each part drawn, so
 * a look whose entry was dropped has to load again.
 */
#include "effects/DataSkillEff.h"

#include <algorithm>
#include <cstdlib>

#include "effects/LookMessage.h"
#include "messages/ObjectData.h"
#include "messages/GlobalService.h"
#include "net/myReader.h"
#include "platform/CRes.h"
#include "effects/SourceRect.h"
#include "platform/mSystem.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int8_t kAskData = 0;
constexpr int32_t kAuxDefaultShift = 7;
constexpr int32_t kMirror = 2;

int64_t clockSeconds() { return GameCanvas::clockMs / 1000; }

// Room for one more id: a filled entry goes when the cache is full; ids
// that all still wait leave none.
bool makeRoom() {
    auto& table = DataSkillEff::dataCache.table;
    if (table.size() < DataSkillEff::kCacheLimit) return true;
    // Takes the first filled entry in table order, whatever its last use. Waiting entries are
    // spared because readData discards an answer whose id has no entry.
    const auto filled =
        std::find_if(table.begin(), table.end(), [](const auto& e) { return !e.second || !e.second->waiting(); });
    if (filled == table.end()) return false;
    table.erase(filled);
    return true;
}
}  // namespace

void DataSkillEff::EffectData::setData(std::vector<int8_t> bytes, const std::vector<int8_t>& picture) {
    data = std::move(bytes);
    image = ObjectData::decodePicture(picture);
}

std::shared_ptr<DataSkillEff::EffectData> DataSkillEff::readData(const std::vector<int8_t>& bytes) {
    const auto message = LookMessage::read(bytes);
    if (!message) return nullptr;
    std::shared_ptr<EffectData> entry = dataCache.get(std::to_string(message->id));
    if (!entry) return nullptr;
    // Read before setData fills the entry. Only the answer to an open request is saved, so a
    // record for an entry already filled is not written again.
    const bool asked = entry->waiting();
    entry->setData(message->data, message->picture);
    entry->lastUse = clockSeconds();
    if (asked && bytes.size() <= kLargestRecord) saveDataSkillEff(bytes, message->id);
    return entry;
}

void DataSkillEff::saveDataSkillEff(const std::vector<int8_t>& bytes, int16_t id) {
    CRes::saveRMS("DataSkillEff" + std::to_string(id), bytes);
}

DataSkillEff::DataSkillEff(int16_t effectId, int32_t milliseconds) : DataSkillEff(effectId, milliseconds, 0, 0) {}

DataSkillEff::DataSkillEff(int16_t effectId, int32_t milliseconds, int8_t effectKind, int32_t pause)
    : id(effectId), time(milliseconds), pauseSec(static_cast<int8_t>(pause)), kind(effectKind) {
    // -1 loops with a pause and 0 plays once; any other value repeats until the end time. The
    // pause is held in an int8_t, so 127 seconds is the longest that fits.
    if (milliseconds == -1) {
        playMode = kWithPause;
    } else if (milliseconds == 0) {
        playMode = kPlayOnce;
    } else {
        playMode = kUntilEnd;
        endTime = mSystem::currentTimeMillis() + milliseconds;
    }
    load();
}

void DataSkillEff::load() {
    const std::string key = std::to_string(id);
    const std::shared_ptr<EffectData> entry = dataCache.get(key);
    if (!entry) {
        if (!makeRoom()) return;
        // The empty entry goes in before the request, so other looks with this id find it waiting
        // and do not ask again. When there was no room nothing is sent, and the next isHavedata()
        // tries anew.
        dataCache.put(key, std::make_shared<EffectData>());
        GlobalService::gI().getDataSkillEFf(kAskData, id);
        return;
    }
    if (entry->waiting()) return;
    entry->lastUse = clockSeconds();
    loadData(entry->data);
    // Set even when the record broke off early, so a bad record is not parsed again on every
    // frame.
    loaded = true;
}

// Answers false even when load() has just succeeded; the data is used from the next call on.
bool DataSkillEff::isHavedata() {
    if (loaded) return true;
    load();
    return false;
}

void DataSkillEff::loadData(const std::vector<int8_t>& bytes) {
    frames.clear();
    smallImages.clear();
    sequence.clear();
    for (auto& list : auxLists) list.clear();
    minPartDy = kNoParts;
    myReader r(bytes);
    try {
        readSmallImages(r);
        readFrames(r);
        readSequence(r);
        readAux(r);
    } catch (const std::exception&) {
        // What was read stays.
    }
}

void DataSkillEff::readSmallImages(myReader& r) {
    const int32_t count = r.readSByte();
    // A negative count ends the whole parse through the catch in loadData, as the position of all
    // later fields would be unknown.
    if (count < 0) throw ReaderEofError();
    for (int32_t i = 0; i < count; ++i) {
        SmallImage s;
        // The bytes are unsigned here: a stored -56 means 200, so ids, positions and sizes reach
        // 255.
        s.id = int16_t(uint8_t(r.readSByte()));
        s.x = int16_t(uint8_t(r.readSByte()));
        s.y = int16_t(uint8_t(r.readSByte()));
        s.w = int16_t(uint8_t(r.readSByte()));
        s.h = int16_t(uint8_t(r.readSByte()));
        smallImages.push_back(s);
    }
}

// Frames are added as they are read, so a count the data cannot hold
// allocates nothing beyond the data.
void DataSkillEff::readFrames(myReader& r) {
    const int32_t count = r.readShort();
    for (int32_t i = 0; i < count; ++i) {
        mVector<PartFrame> top;
        mVector<PartFrame> bottom;
        const int32_t parts = r.readSByte();
        for (int32_t p = 0; p < parts; ++p) {
            PartFrame part;
            part.dx = r.readShort();
            part.dy = r.readShort();
            part.smallImage = r.readSByte();
            part.flip = uint8_t(r.readSByte());
            part.layer = uint8_t(r.readSByte());
            // Keeps the smallest vertical distance from the anchor over all frames; paintParts
            // uses it to decide on the lift.
            minPartDy = std::min(minPartDy, std::abs(int32_t(part.dy)));
            (part.layer == PartFrame::kTopLayer ? top : bottom).addElement(part);
        }
        frames.emplace_back(std::move(top), std::move(bottom));
    }
}

void DataSkillEff::readSequence(myReader& r) {
    const int32_t count = uint8_t(r.readSByte());
    // The short is cut to int8_t, so only frame numbers 0 to 127 come through unchanged. The
    // single byte after the list is read just to keep the reader in step for readAux.
    for (int32_t i = 0; i < count; ++i) sequence.push_back(int8_t(r.readShort()));
    r.readSByte();
}

void DataSkillEff::readAux(myReader& r) {
    // The record holds no list for slot 2, which stays empty.
    constexpr size_t kListSlots[] = {0, 1, 3};
    for (size_t slot : kListSlots) {
        const int32_t count = r.readSByte();
        if (count < 0) throw ReaderEofError();
        for (int32_t i = 0; i < count; ++i) auxLists[slot].push_back(r.readSByte());
    }
    loaded = true;
    // Defaults come from the list lengths, so a list of 9 gives 2. Three more bytes, if present,
    // replace them; the fourth value copies the third either way.
    auxValues = {int8_t(auxLists[0].size() - kAuxDefaultShift), int8_t(auxLists[1].size() - kAuxDefaultShift),
                 int8_t(auxLists[3].size() - kAuxDefaultShift), int8_t(auxLists[3].size() - kAuxDefaultShift)};
    if (r.available() < 3) return;
    for (size_t i = 0; i < 3; ++i) auxValues[i] = r.readSByte();
    auxValues[3] = auxValues[2];
}

void DataSkillEff::update() {
    if (!isHavedata() || frames.empty()) return;
    seqPos += 1;
    const int64_t now = mSystem::currentTimeMillis();
    const int32_t length = int32_t(sequence.size());
    if (seqPos >= length) {
        if (playMode == kPlayOnce) {
            seqPos = 0;
            isRemove = true;
        } else if (playMode == kUntilEnd || pauseSec <= 0) {
            seqPos = 0;
        } else if (now - loopStart > int64_t(pauseSec) * 1000) {
            seqPos = 0;
            loopStart = now;
        }
    }
    if (playMode == kUntilEnd && endTime < now) isRemove = true;
    if (playMode == kWithPause && seqPos >= length) {
        curFrame = -1;
        return;
    }
    if (seqPos < length) curFrame = sequence[size_t(seqPos)];
}

const FrameEff* DataSkillEff::currentFrame() const {
    // Covers both the blank of a pause and a sequence that names a frame the record did not hold.
    if (curFrame < 0 || size_t(curFrame) >= frames.size()) return nullptr;
    return &frames[size_t(curFrame)];
}

std::shared_ptr<mImage> DataSkillEff::getImage() {
    const std::shared_ptr<EffectData> entry = dataCache.get(std::to_string(id));
    // Only the flag is dropped here. paintParts calls this while walking the parsed frames, so
    // they must stay until loadData replaces them on a later call.
    if (!entry || entry->waiting()) {
        // Purged: ask again at the next look.
        loaded = false;
        return nullptr;
    }
    entry->lastUse = clockSeconds();
    return entry->image;
}

void DataSkillEff::paintTopEff(mGraphics& g, int32_t x, int32_t y, int32_t height) {
    paintParts(g, &FrameEff::vecTop, x, y, height);
}

void DataSkillEff::paintBottomEff(mGraphics& g, int32_t x, int32_t y, int32_t height) {
    paintParts(g, &FrameEff::vecBottom, x, y, height);
}

void DataSkillEff::paintParts(mGraphics& g, const mVector<PartFrame> FrameEff::*layer, int32_t x, int32_t y,
                              int32_t height) {
    if (!isHavedata()) return;
    const FrameEff* frame = currentFrame();
    if (!frame) return;
    // The lift applies only at this exact height, and only if no part in any frame lies closer to
    // the anchor than kLiftFrom.
    const int32_t lift = height == kLiftedHeight && minPartDy >= kLiftFrom ? kLift : 0;
    for (const PartFrame& part : (frame->*layer).list) {
        // A part with an unknown small image ends the layer, so the parts after it are not drawn
        // either.
        if (part.smallImage < 0 || size_t(part.smallImage) >= smallImages.size()) return;
        const SmallImage& s = smallImages[size_t(part.smallImage)];
        const int32_t transform = part.flip == PartFrame::kMirrored ? kMirror : 0;
        SourceRect::draw(g, getImage(), s.x, s.y, s.w, s.h, transform, x + part.dx, y + part.dy + lift);
    }
}
