/*
 * Builds a quest item whose icon number is its own id, draws it as the base class does with its
 * count on top, and fetches its picture from the image table chosen by kImages.
 */
#include "items/Quest_Potion.h"

#include "messages/ObjectData.h"
#include "platform/T.h"

namespace {
constexpr int8_t kQuestGroup = 2;
}  // namespace

Quest_Potion::Quest_Potion(int16_t id, const std::string& name, int16_t quantity) {
    typeObject = kQuestItem;
    itemId = id;
    iconId = id;
    this->name = name;
    displayName = name;
    this->quantity = quantity;
    sortGroup = kQuestGroup;
    lockState = 1;
    setInfoPotion(T::questItemText);
}

void Quest_Potion::addInfo(const std::string& text, int8_t colour, int8_t tag) {
    infoShow line(text);
    line.color = colour;
    line.tag = tag;
    infoLines.addElement(std::move(line));
}

void Quest_Potion::paint(mGraphics& g, int32_t x, int32_t y, int32_t size) {
    MainItem::paint(g, x, y, size);
    paintNumPotion(g, x, y, size, quantity);
}

std::shared_ptr<MainImage> Quest_Potion::getImage() const {
    // A negative icon number has no picture, so the table is not asked.
    if (iconId < 0) return nullptr;
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kImages), kImages);
}
