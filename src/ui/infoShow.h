#pragma once
#include <cstdint>
#include <string>
#include <utility>

// One line of an item's attribute list, turned into text on demand: a plain
// text, or an entry of the item-attribute table with its value.
class infoShow {
public:
    std::string text;
    // -1 or less: a plain line.
    int32_t optionId = -1;
    int32_t value = 0;
    // Colour code of the line (AvMain::setTextColor).
    int8_t color = 0;
    // How the item detail box draws the line: -99 centred, -98 centred
    // upgrade header, 100 attribute with a comparison, 101 and above a
    // set-bonus line of tier tag - 100, anything else plain.
    int8_t tag = 0;

    infoShow() = default;
    explicit infoShow(std::string text) : text(std::move(text)) {}
    infoShow(int32_t optionId, int32_t value) : optionId(optionId), value(value) {}

    // The text, or the attribute's name, a blank and its formatted value. An
    // option outside the table gives the text.
    std::string getInfoFormID() const;
};
