#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/mVector.h"
#include "platform/unity/Color.h"
#include "platform/unity/Font.h"

class mGraphics;

// The game's text font: a typeface from "FontSys/", a size, a vertical
// offset and a colour chosen by the font type. Texts are drawn through the
// shared fonts that loadmFont makes, plain or (types 25 to 34) with a one
// pixel outline. Widths use the rough style measure: characters (UTF-16
// units) × size × 0.6, so Vietnamese letters with tone marks count one each
// when precomposed.
//
//   mFont::loadmFont();
//   mFont::smallWhite->setTypePaint(g, "Xin chào", 50, 20, 0, 0);
//   auto lines = mFont::fontWhite->splitFontArray(text, 120);
class mFont {
public:
    static constexpr int kColorCount = 9;
    static constexpr int kFirstOutlined = 25;
    static constexpr int kLastOutlined = 34;
    // 0xRRGGBB by colour index.
    static constexpr std::array<int32_t, kColorCount> kColors = {
        0xFFFFFF, 0x66DF31, 0xB482FF, 0xFE9D2A, 0x729DFF, 0xFCFE3B, 0xFF0000, 0x131313, 0xB67531};

    std::shared_ptr<UnityEngine::Font> myFont;
    // Width of "o": the per-character width of the rough measure.
    int32_t wO = 0;
    // Subtracted from y before the text itself is drawn.
    int32_t yAdd = 0;
    int32_t size = 0;
    int8_t type = 0;
    int8_t colorIndex = 0;
    UnityEngine::Color color;

    // Added to every y by _drawString; set by loadmFont.
    static inline int32_t yAddFont = 0;

    static inline std::shared_ptr<mFont> fontPlain, fontRed, fontBlue, fontWhite, fontYellow, fontBlack,
        fontPurple, fontOrange, fontGreen, fontBrown;
    static inline std::shared_ptr<mFont> smallRed, smallBlue, smallWhite, smallYellow, smallBlack, smallPurple,
        smallOrange, smallGreen, smallBrown;
    static inline std::shared_ptr<mFont> plainYellow, plainRed, plainGreen, plainOrange;
    static inline std::shared_ptr<mFont> borderRed, borderWhite, borderYellow, borderGreen, borderRed2, borderBlue,
        borderWhite2, borderWhite3, borderRed3, borderRed4;
    static inline std::shared_ptr<mFont> aliasRed, aliasSmallYellow, aliasSmallGreen;

    mFont(int8_t fontType, int8_t fontColorIndex);

    // Makes the shared fonts once per call and sets the text y shift.
    static void loadmFont();

    // Draws the text in the colour `colorId` (the font's own when 0 or
    // less); outlined types draw their outline first.
    void setTypePaint(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                      int8_t colorId);
    // Draws once in the current colour; align 0 left, 1 right, 2 and 3
    // centre (any other value draws at (0, 0)).
    void _drawString(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align) const;

    int32_t getWidthExactOf(const std::string& text) const;
    int32_t getWidthNotExactOf(const std::string& text) const;
    // Lines no wider than `width`, split at line feeds (10 and 8) and at the
    // last space; a word wider than the line is cut, and a single character
    // wider than the line stands on a line of its own.
    std::vector<std::string> splitFontArray(const std::string& text, int32_t width) const;
    mVector<std::string> splitFontVector(const std::string& text, int32_t width) const;
    // The parts between the separators ("a|b||c" gives a, b, "", c).
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

    static void setColor(UnityEngine::Color& color, int32_t rgb);
    // The text colour of an outlined type.
    static void bigColor(UnityEngine::Color& color, int32_t type);
    void setColorByIDPhong(int32_t id);

private:
    static bool isOutlined(int32_t type) { return type >= kFirstOutlined && type <= kLastOutlined; }
    static int32_t outlineColor(int32_t type);
};
