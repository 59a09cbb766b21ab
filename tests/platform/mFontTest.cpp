// Text measuring, line splitting and drawing of the game fonts, on pixels
// read back.

#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <fstream>

#include "DrawingFixture.h"
#include "PngWriter.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "support/TempDir.h"

namespace {
// A bitmap font "fontx1" at design size 11 whose letters a, b, c and o are
// solid white blocks 4 wide, from 11 pixels above the baseline to it, and
// advance 6.
void writeBlockFont() {
    // The paths are relative, so a TempDir must exist before this is called. The glyph's uv spans
    // the whole picture, and as all its pixels are white, the blocks come out solid however it is
    // sampled.
    std::string asset = "m_Name: fontx1\nm_FontSize: 11\n";
    for (int letter : {'a', 'b', 'c', 'o'}) {
        asset += "- serializedVersion: 2\n  index: " + std::to_string(letter) +
                 "\n  uv:\n    x: 0\n    y: 0\n    width: 1\n    height: 1\n"
                 "  vert:\n    x: 0\n    y: 11\n    width: 4\n    height: -11\n  advance: 6\n";
    }
    TempDir::write("Resources/FontSys/fontx1.asset", asset);
    const std::vector<uint8_t> png = encodePng(2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu));
    // An ofstream creates no folders, so this relies on Resources/FontSys being there after the
    // asset has been written.
    std::ofstream("Resources/FontSys/fontx1.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The smallest rectangle holding every pixel that is not the background.
gfx::IRect inkBox(const std::function<uint32_t(int, int)>& at, int width, int height, uint32_t background) {
    // The edges start outside the picture on the far side, so the first ink pixel sets all four.
    // If right is still -1 at the end there was no ink and the result is an empty rectangle.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: ink in columns 49 to 52 is 4 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}
}  // namespace

class FontMeasure : public BaseTest {
protected:
    // Members are built before SetUp runs, so the fonts are loaded with the temporary folder
    // already in place.
    TempDir dir;
    void SetUp() override { mFont::loadmFont(); }
};

// The product is cut to a whole number only at the end: "abc" at size 11 is 3 × 6.6 = 19.8 and
// gives 19, not 3 × 6 = 18. Letters are counted as characters, not bytes, so "Tiếng Việt" at size
// 9 is 10 × 5.4 = 54.
TEST_F(FontMeasure, WidthsCountCharactersTimesSizeTimesPointSix) {
    struct Case {
        const std::shared_ptr<mFont>& font;
        const char* text;
        int32_t width;
    } cases[] = {
        {mFont::fontWhite, "o", 6},
        {mFont::fontWhite, "abc", 19},
        {mFont::fontWhite, "", 0},
        {mFont::fontWhite, "Xin chào", 52},
        // "chào" with the grave accent as a combining mark: five characters
        {mFont::fontWhite, "cha\xCC\x80o", 33},
        {mFont::smallWhite, "o", 5},
        {mFont::smallWhite, "Tiếng Việt", 54},
        {mFont::fontPlain, "abc", 18},
        {mFont::borderWhite, "Hải tặc", 46},
    };
    for (const Case& c : cases) EXPECT_EQ(c.font->getWidthExactOf(c.text), c.width) << c.text;
    // The inexact width multiplies the already cut width of one letter, 5 × 6 = 30, where the
    // exact one would give 33.
    EXPECT_EQ(mFont::fontWhite->getWidthNotExactOf("Tiếng"), 30);
    EXPECT_EQ(mFont::smallWhite->wO, 5);
}

TEST_F(FontMeasure, SharedFontsTypesColoursAndAliases) {
    EXPECT_EQ(mFont::yAddFont, -3);
    // Comparing the shared pointers shows that an alias is the same font object and not an equal
    // copy.
    EXPECT_EQ(mFont::aliasRed, mFont::fontRed);
    EXPECT_EQ(mFont::aliasSmallYellow, mFont::smallYellow);
    EXPECT_EQ(mFont::aliasSmallGreen, mFont::smallGreen);
    struct Case {
        const std::shared_ptr<mFont>& font;
        int32_t size, yAdd;
        UnityEngine::Color color;
    } cases[] = {
        {mFont::fontPlain, 10, 0, {255 / 256.f, 255 / 256.f, 255 / 256.f, 1}},
        {mFont::fontBlue, 11, 2, {0x72 / 256.f, 0x9D / 256.f, 0xFF / 256.f, 1}},
        {mFont::smallBlack, 9, 2, {0x13 / 256.f, 0x13 / 256.f, 0x13 / 256.f, 1}},
        {mFont::plainOrange, 10, 0, {0xFE / 256.f, 0x9D / 256.f, 0x2A / 256.f, 1}},
        {mFont::borderYellow, 11, 2, {1, 0.92f, 0.016f, 1}},
        {mFont::borderBlue, 11, 2, {0, 0x9D / 256.f, 0xD4 / 256.f, 1}},
    };
    // The colours are compared exactly, so the divisor 256 counts: a component of 255 is 255 /
    // 256, slightly under 1, and dividing by 255 would fail here. The two border fonts mix in
    // plain float values.
    for (const Case& c : cases) {
        EXPECT_EQ(c.font->size, c.size) << int(c.font->type);
        EXPECT_EQ(c.font->yAdd, c.yAdd) << int(c.font->type);
        EXPECT_EQ(c.font->color, c.color) << int(c.font->type);
    }
}

TEST_F(FontMeasure, SplittingBreaksAtTheLastSpaceOrCutsTheWord) {
    // 11-pixel letters measure 6.6: 39 holds six of them, 33 five.
    struct Case {
        const char* text;
        int32_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaaa bbbb", 39, {"aaaa", "bbbb"}},
        {"abcdefgh", 33, {"abcde", "fgh"}},
        {"ab\ncd", 100, {"ab", "cd"}},
        {"ab\n", 100, {"ab"}},
        {"\n\nab", 100, {"", "", "ab"}},
        {"a\bb", 100, {"a", "b"}},
        {"   ", 100, {}},
        {"", 100, {}},
        {"Supercalifragilistic", 39, {"Superc", "alifra", "gilist", "ic"}},
        {"Tự động hồi sinh đang bật", 66, {"Tự động", "hồi sinh", "đang bật"}},
        {"Bạn muốn cất vào bao nhiêu vật phẩm?", 80, {"Bạn muốn cất", "vào bao", "nhiêu vật", "phẩm?"}},
        {"Không có trang bị tương tự trong hành trang.", 100,
         {"Không có trang", "bị tương tự", "trong hành", "trang."}},
        // "Việt Nam" with its tone marks as combining characters
        {"Vie\xCC\xA3\xCC\x82t Nam", 33, {"Vie\xCC\xA3\xCC\x82", "t Nam"}},
    };
    // In "aaaa bbbb" a seventh character would measure 46, over 39, so the line ends at the space,
    // which is dropped. "abcdefgh" has no space and is cut after five letters. A line feed or a
    // backspace character ends a line; leading breaks give empty lines, while a trailing break or
    // a text of blanks adds none.
    for (const Case& c : cases) {
        EXPECT_EQ(mFont::fontWhite->splitFontArray(c.text, c.width), c.lines) << c.text;
        // Ties splitting to measuring: each expected line, measured whole, must fit the width it
        // was split for.
        for (const std::string& line : c.lines) EXPECT_LE(mFont::fontWhite->getWidthExactOf(line), c.width);
    }
    const mVector<std::string> vector = mFont::fontWhite->splitFontVector("aaaa bbbb", 39);
    EXPECT_EQ(vector.list, (std::vector<std::string>{"aaaa", "bbbb"}));
}

// Each line takes at least one character even if it does not fit, so splitting comes to an end for
// a width of 0 or below. The "ậ" is several bytes long and must stay in one piece. At width -5 the
// blank between the words leaves an empty line.
TEST_F(FontMeasure, ACharacterWiderThanTheLineTakesALineOfItsOwn) {
    EXPECT_EQ(mFont::fontWhite->splitFontArray("ab", 3), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(mFont::fontWhite->splitFontArray("ậb", 0), (std::vector<std::string>{"ậ", "b"}));
    EXPECT_EQ(mFont::fontWhite->splitFontArray("ab cd", -5), (std::vector<std::string>{"a", "b", "", "c", "d"}));
}

class FontSplit : public BaseTest {};

// The separator is matched as a whole string, and empty parts are kept between neighbours and at
// both ends. An empty separator would match at every position, so the text comes back as a single
// part.
TEST_F(FontSplit, SplitsAtEverySeparator) {
    EXPECT_EQ(mFont::split("a|b||c", "|"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(mFont::split("a, b", ", "), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(mFont::split("abc", "|"), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(mFont::split("|", "|"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(mFont::split("abc", ""), (std::vector<std::string>{"abc"}));
}

class FontDrawing : public DrawingTest {
protected:
    // The canvas size is repeated in ink() below; the two must change together, or ink outside the
    // scanned area would go unnoticed.
    FontDrawing() : DrawingTest(160, 64) {}
    TempDir dir;
    mGraphics g;
    gfx::IRect ink(uint32_t background = kBackground) {
        return inkBox([this](int x, int y) { return at(x, y); }, 160, 64, background);
    }
};

TEST_F(FontDrawing, PlainTextLabelStartsOneLeftAtTheCallersY) {
    // The block font has to be written before loadmFont, so that the glyphs have known edges and
    // the ink can be checked to the pixel.
    writeBlockFont();
    mFont::loadmFont();
    mFont::fontWhite->setTypePaint(g, "a", 50, 20, 0, 0);
    EXPECT_EQ(ink(), (gfx::IRect{49, 20, 4, 11}));
}

// "abc" measures 19, so align 1 starts at 100 - 19 = 81 and aligns 2 and 3 at 100 - 9 = 91, the
// half being cut from 9.5. The ink itself is only 16 wide, which shows that the measured width
// decides the place.
TEST_F(FontDrawing, AlignmentUsesTheMeasuredWidth) {
    writeBlockFont();
    mFont::loadmFont();
    struct Case {
        int32_t align;
        int32_t left;
    } cases[] = {{0, 100}, {1, 81}, {2, 91}, {3, 91}};
    for (const Case& c : cases) {
        // ink() boxes everything on the canvas, so text left from the case before would widen the
        // rectangle.
        reset();
        mFont::fontWhite->_drawString(g, "abc", 100, 20, c.align);
        // Three blocks 6 apart, the last one 4 wide.
        EXPECT_EQ(ink(), (gfx::IRect{c.left, 22, 16, 11})) << c.align;
    }
    reset();
    // An align outside 0 to 3 drops the caller's position altogether: the text lands at the canvas
    // origin and not near 100, 20.
    mFont::fontWhite->_drawString(g, "abc", 100, 20, 7);
    // drawString puts the label 5 below the given y.
    EXPECT_EQ(ink(), (gfx::IRect{0, 5, 16, 11}));
}

TEST_F(FontDrawing, OutlineSurroundsTheCallersYAndTheTextIsLifted) {
    writeBlockFont();
    mFont::loadmFont();
    // The copies cover x 48 to 53 and y 21 to 33, the text y 20 to 30; together that is 6 wide and
    // 14 high, starting at (48, 20).
    mFont::borderWhite->setTypePaint(g, "a", 50, 20, 0, 0);
    // Outline copies at x 48 to 50 and label tops 21 to 23; the text at
    // (49, 20).
    EXPECT_EQ(ink(), (gfx::IRect{48, 20, 6, 14}));
}

TEST_F(FontDrawing, TextIsDrawnInTheChosenColour) {
    // No block font is written here, so glyph shapes are unknown and only colours are checked.
    // Smoothed edges blend red into the dark background, which leaves green and blue near 0 at
    // each pixel; one strongly red pixel proves that something was drawn.
    mFont::loadmFont();
    mFont::fontWhite->setTypePaint(g, "HHHH", 10, 20, 0, 6);
    bool red = false;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 160; ++x) {
            const uint32_t p = at(x, y);
            const int r = (p >> 16) & 0xFF, gr = (p >> 8) & 0xFF, b = p & 0xFF;
            EXPECT_TRUE(gr < 8 && b < 8) << x << "," << y;
            red = red || r > 200;
        }
    }
    EXPECT_TRUE(red);
}

TEST_F(FontDrawing, OutlinedTextShowsItsOutlineColourAroundTheText) {
    constexpr uint32_t kGrey = 0xFF808080u;
    // On the usual dark background a black outline could not be told from empty canvas, so the
    // canvas is cleared to grey, and ink() below is given that same grey.
    canvas().clear(kGrey);
    mFont::loadmFont();
    mFont::borderWhite->setTypePaint(g, "HHHH", 10, 20, 0, 0);
    int dark = 0, light = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 160; ++x) {
            const uint32_t p = at(x, y);
            // The mask drops the alpha byte, so pure black counts as outline whatever its alpha.
            dark += (p & 0xFFFFFF) == 0;
            light += (p & 0xFFFFFF) > 0xF0F0F0;
        }
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, 0);
    const gfx::IRect box = ink(kGrey);
    // The outline reaches 2 pixels left of the given x, so 8 is the earliest column; up to 12
    // allows for the blank margin a real "H" may have.
    EXPECT_GE(box.x, 8);
    EXPECT_LE(box.x, 12);
}
