/*
 * Parses the small-image table from a byte block into a shared list, and draws small pictures by
 * id from a separate image cache without consulting that list.
 */
#include "messages/SmallImage.h"

#include <algorithm>
#include <stdexcept>

#include "messages/ObjectData.h"
#include "net/myReader.h"

void SmallImage::readImage(const std::vector<int8_t>& bytes) {
    myReader reader(bytes);
    const int16_t announced = reader.readShort();
    // Tested before the clear, so a negative count leaves the previous table in place.
    if (announced < 0) throw std::out_of_range("negative small-image count");
    const int count = std::min<int>(announced, kMaxEntries);
    smallImg.clear();
    smallImg.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Entry entry;
        // The cast keeps ids above 127 positive: a byte of -56 becomes 200.
        entry[0] = static_cast<uint8_t>(reader.readSByte());
        for (int field = 1; field < 5; ++field) entry[field] = reader.readShort();
        smallImg.push_back(entry);
    }
}

void SmallImage::drawSmallImage(mGraphics& g, int32_t id, float x, float y, int32_t transform, int32_t anchor) {
    const std::shared_ptr<MainImage> entry = ObjectData::getImageAll(id, ObjectData::tableOf(kSmallImages), kSmallImages);
    if (!entry || !entry->image) return;
    g.drawRegion(entry->image, 0, 0, entry->width, entry->height, transform, x, y, anchor);
}
