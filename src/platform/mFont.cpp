/*
 * Draws, measures and wraps text for a set of shared fonts. A font's type picks its face, size and
 * lift, and its colour comes from an index or, for outlined types, from a table. Painting sets the
 * font's current colour, then hands a style and an aligned position to the graphics object;
 * wrapping measures growing lines with the same width measure that alignment uses. The zoom level
 * must be set before loadmFont, which fixes some values from it.
 */
#include "platform/mFont.h"

#include "platform/Utf8Text.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "platform/unity/GUIStyle.h"
#include "platform/unity/Resources.h"

using UnityEngine::Color;

namespace {
constexpr float kColorScale = 1.0f / 256;

// An outlined type's text colour and outline colour (0xRRGGBB).
struct Outline {
    Color text;
    int32_t outline;
};

// Indexed by type less kFirstOutlined, so the rows must stay in type order, one for each of 25 to
// 34.
const Outline kOutlines[] = {
    {{1, 0, 0, 1}, 0x5C0000},                        // 25
    {{1, 0.92f, 0.016f, 1}, 0x6D6401},               // 26
    {{0, 1, 0, 1}, 0x001E00},                        // 27
    {{1, 1, 1, 1}, 0x000000},                        // 28
    {{0, 0x9D * kColorScale, 0xD4 * kColorScale, 1}, 0x002430},  // 29
    {{1, 0, 0, 1}, 0x5C0000},                        // 30
    {{1, 1, 1, 1}, 0x4E3D3D},                        // 31
    {{1, 1, 1, 1}, 0x4E3D3D},                        // 32
    {{1, 0, 0, 1}, 0x5C0000},                        // 33
    {{1, 0, 0, 1}, 0x5C0000},                        // 34
};

// The outline is drawn at these neighbours of (x - 1, y), in this order.
constexpr int kOutlineOffsets[8][2] = {{0, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}, {-2, -1}, {-2, 1}};

struct Face {
    const char* name;
    int32_t size;
    int32_t yAdd;
};

// Types 0 and 20 to 24 fall through to the title font; types from 25 up share the larger fontx1
// with 1 to 9 and 19.
Face faceOf(int32_t type) {
    if (type >= 10 && type <= 18) return {"fontx1", 9, 2};
    if ((type >= 1 && type <= 9) || type == 19 || type >= 25) return {"fontx1", 11, 2};
    return {"titlefont", 10, 0};
}

bool validColorIndex(int32_t index) { return index >= 0 && index < mFont::kColorCount; }

// The characters of a UTF-8 text, each as its own bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> result;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A stray continuation byte counts as one character. The length is then cut at the end of
        // the text or at the first byte that does not continue the sequence, so joining the pieces
        // gives back the input.
        size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        length = std::min(length, text.size() - at);
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) {
                length = k;
                break;
            }
        }
        result.push_back(text.substr(at, length));
        at += length;
    }
    return result;
}

std::string join(const std::vector<std::string>& chars, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) text += chars[i];
    return text;
}

bool onlySpaces(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }
}  // namespace

mFont::mFont(int8_t fontType, int8_t fontColorIndex) : type(fontType), colorIndex(fontColorIndex) {
    const Face face = faceOf(type);
    size = face.size;
    yAdd = face.yAdd;
    myFont = UnityEngine::Resources::LoadFont(std::string("FontSys/") + face.name);
    if (isOutlined(type)) {
        bigColor(color, type);
    } else {
        setColor(color, kColors[validColorIndex(colorIndex) ? colorIndex : 0]);
    }
    // Comes last because the measure needs myFont and size.
    wO = getWidthExactOf("o");
}

void mFont::loadmFont() {
    struct Shared {
        // A reference to the static pointer, so the loop below can assign it through a const
        // table.
        std::shared_ptr<mFont>& font;
        int8_t type;
        int8_t colorIndex;
    };
    const Shared fonts[] = {
        {fontPlain, 0, 0},    {fontRed, 1, 6},      {fontBlue, 2, 4},      {fontWhite, 3, 0},
        {fontYellow, 4, 5},   {fontBlack, 5, 7},    {fontPurple, 7, 2},    {fontOrange, 7, 3},
        {fontGreen, 7, 1},    {fontBrown, 8, 8},    {smallRed, 15, 6},     {smallBlue, 16, 4},
        {smallWhite, 18, 0},  {smallYellow, 13, 5}, {smallBlack, 18, 7},   {smallPurple, 18, 2},
        {smallOrange, 18, 3}, {smallGreen, 17, 1},  {smallBrown, 18, 8},   {plainYellow, 20, 5},
        {plainRed, 21, 6},    {plainGreen, 22, 1},  {plainOrange, 24, 3},  {borderRed, 25, 0},
        {borderWhite, 28, 0}, {borderYellow, 26, 0}, {borderGreen, 27, 0}, {borderRed2, 30, 0},
        {borderBlue, 29, 0},  {borderWhite2, 31, 0}, {borderWhite3, 32, 0}, {borderRed3, 33, 0},
        {borderRed4, 34, 0},
    };
    for (const Shared& shared : fonts) shared.font = std::make_shared<mFont>(shared.type, shared.colorIndex);
    // Aliases copy the pointers just made, so they come after the loop; after a second call they
    // follow the new fonts.
    aliasRed = fontRed;
    aliasSmallYellow = smallYellow;
    aliasSmallGreen = smallGreen;
    yAddFont = mGraphics::zoomLevel == 1 ? -3 : 1;
}

void mFont::setTypePaint(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                         int8_t colorId) {
    if (!isOutlined(type)) {
        // Id 0 is the white entry of kColors, but here it selects the font's own colour, as do ids
        // out of range. The choice stays in color after the call.
        const int32_t id = colorId > 0 && validColorIndex(colorId) ? colorId : colorIndex;
        setColorByIDPhong(id);
        _drawString(g, text, x - 1, y - yAdd, align);
        return;
    }
    // The outline sits around y itself; only the text is lifted by yAdd.
    setColor(color, outlineColor(type));
    for (const auto& offset : kOutlineOffsets) _drawString(g, text, x + offset[0], y + offset[1], align);
    bigColor(color, type);
    _drawString(g, text, x - 1, y - yAdd, align);
}

void mFont::_drawString(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align) const {
    y += yAddFont;
    UnityEngine::GUIStyle style(&UnityEngine::GUI::skin.label);
    style.font = myFont;
    style.fontSize = size * mGraphics::zoomLevel;
    style.alignment = UnityEngine::TextAnchor::UpperLeft;
    style.normal.textColor = color;
    switch (align) {
        case 0: break;
        // A text 50 wide at x = 100 starts at 50 when right-aligned and at 75 when centred.
        case 1: x -= getWidthExactOf(text); break;
        case 2:
        case 3: x -= getWidthExactOf(text) / 2; break;
        default:
            x = 0;
            y = 0;
            break;
    }
    g.drawString(text, x, y, style);
}

int32_t mFont::getWidthExactOf(const std::string& text) const {
    UnityEngine::GUIStyle style;
    style.font = myFont;
    style.fontSize = size * mGraphics::zoomLevel;
    const float width = style.CalcSize(UnityEngine::GUIContent{text}).x;
    // Both steps round down: 61.8 at zoom 2 becomes 61, then 30.
    return static_cast<int32_t>(width) / mGraphics::zoomLevel;
}

// Works from the count of UTF-16 units and the width of "o" without measuring the text, so narrow
// and wide letters weigh the same and a character above U+FFFF counts twice.
int32_t mFont::getWidthNotExactOf(const std::string& text) const {
    return static_cast<int32_t>(Utf8Text::toUtf16(text).size()) * wO / mGraphics::zoomLevel;
}

// Once a character is added, line holds the characters from start to i. With room for four
// characters, "ab cd" overflows at d, breaks at the space and gives "ab" and "cd"; "abcdef" has no
// space and gives "abcd" and "ef".
std::vector<std::string> mFont::splitFontArray(const std::string& text, int32_t width) const {
    const std::vector<std::string> chars = characters(text);
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        if (c == "\n" || c == "\b") {
            // Pushed even when empty, so blank lines in the text survive.
            lines.push_back(line);
            line.clear();
            start = i + 1;
            continue;
        }
        line += c;
        if (getWidthExactOf(line) <= width) continue;
        // One past i means that no space was found.
        size_t space = i + 1;
        // Tests before decrementing, so j runs from i down to start without wrapping below zero,
        // and the overflowing character may itself be the space.
        for (size_t j = i + 1; j-- > start;) {
            if (chars[j] == " ") {
                space = j;
                break;
            }
        }
        if (space <= i) {
            // Break at the last space and walk on again after it.
            lines.push_back(join(chars, start, space));
            line.clear();
            start = space + 1;
            i = space;
        } else if (i == start) {
            // Wider than the line on its own: it keeps a line to itself so
            // that the walk always moves on.
            lines.push_back(line);
            line.clear();
            start = i + 1;
        } else {
            lines.push_back(join(chars, start, i));
            line = c;
            start = i;
        }
    }
    // A rest that is empty or just spaces adds no line, so empty text gives an empty result.
    if (!onlySpaces(line)) lines.push_back(line);
    return lines;
}

mVector<std::string> mFont::splitFontVector(const std::string& text, int32_t width) const {
    mVector<std::string> lines;
    for (std::string& line : splitFontArray(text, width)) lines.addElement(std::move(line));
    return lines;
}

std::vector<std::string> mFont::split(const std::string& text, const std::string& separator) {
    // An empty separator would match at the same place forever.
    if (separator.empty()) return {text};
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// 0xFE9D2A becomes 254/256, 157/256 and 42/256, about 0.99, 0.61 and 0.16; a full channel stays
// just under 1.
void mFont::setColor(Color& target, int32_t rgb) {
    target = Color{((rgb >> 16) & 0xFF) * kColorScale, ((rgb >> 8) & 0xFF) * kColorScale, (rgb & 0xFF) * kColorScale,
                   1};
}

void mFont::bigColor(Color& target, int32_t fontType) {
    if (!isOutlined(fontType)) return;
    target = kOutlines[fontType - kFirstOutlined].text;
}

void mFont::setColorByIDPhong(int32_t id) {
    if (validColorIndex(id)) setColor(color, kColors[static_cast<size_t>(id)]);
}

// Expects an outlined type; setTypePaint tests that before it calls.
int32_t mFont::outlineColor(int32_t fontType) { return kOutlines[fontType - kFirstOutlined].outline; }
