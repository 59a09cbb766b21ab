// Text: typefaces, measuring against the default typeface, outline labels,
// and bitmap fonts drawn from an atlas the test makes.

#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include "DrawingFixture.h"
#include "PngWriter.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Typeface.h"
#include "platform/Utf8Text.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "platform/unity/Resources.h"
#include "support/TempDir.h"

using namespace UnityEngine;

namespace {
// The tests that load this path need the font installed at exactly this place; they do not search
// for it.
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace

class TypefaceTest : public BaseTest {};

TEST_F(TypefaceTest, DefaultIsDejaVuSans) {
    auto typeface = gfx::Typeface::defaultTypeface();
    ASSERT_TRUE(typeface);
    EXPECT_EQ(typeface->familyName(), "DejaVu Sans");
    // Compares the shared pointers themselves, so an equal but newly built typeface would fail.
    EXPECT_EQ(gfx::Typeface::defaultTypeface(), typeface);  // made once
}

TEST_F(TypefaceTest, FromFileAndByName) {
    auto fromFile = gfx::Typeface::fromFile(kDejaVu);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->familyName(), "DejaVu Sans");
    // A path that cannot be opened and a file that is not a font both give null, so callers can
    // test the result instead of catching an error.
    EXPECT_FALSE(gfx::Typeface::fromFile("/nonexistent/font.ttf"));
    EXPECT_FALSE(gfx::Typeface::fromFile("/etc/hostname"));
    // The lookup ignores case, as the lower-case request finds "DejaVu Sans Mono". Unknown and
    // empty names must give null below, not a substitute font, so that a caller can tell that the
    // name was not found.
    auto byName = gfx::Typeface::byName("dejavu sans mono");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->familyName(), "DejaVu Sans Mono");
    EXPECT_FALSE(gfx::Typeface::byName("fontx1"));
    EXPECT_FALSE(gfx::Typeface::byName(""));
}

class FontMeasureTest : public BaseTest {};

TEST_F(FontMeasureTest, AdvancesOfTheDefaultTypeface) {
    // A null typeface selects the default one. The expected width of "M" at size 12 is therefore
    // 12 × 1767 / 2048, about 10.35 pixels, which also shows that advances are not rounded to
    // whole pixels.
    const gfx::Font font(nullptr, 12);
    // DejaVu Sans: "M" advances 1767 of 2048 units per em.
    EXPECT_NEAR(font.measureText("M"), 12.0 * 1767 / 2048, 0.01);
    EXPECT_FLOAT_EQ(font.measureText(""), 0);
    EXPECT_NEAR(font.measureText("MM"), 2 * font.measureText("M"), 0.01);
    EXPECT_LT(font.measureText("iiii"), font.measureText("WWWW"));
    const gfx::Font twice(nullptr, 24);
    // Doubling the size must double the width, for accented letters too. Advances rounded at each
    // size would drift apart over the string.
    EXPECT_NEAR(twice.measureText("Hải tặc"), 2 * font.measureText("Hải tặc"), 0.05);
    EXPECT_GT(font.ascent(), 8);
    EXPECT_GT(font.descent(), 1);
}

TEST_F(FontMeasureTest, BrokenUtf8IsMeasuredAsReplacementCharacters) {
    const gfx::Font font(nullptr, 12);
    // FF can never occur in UTF-8, so it is measured as U+FFFD, whose bytes are EF BF BD. The bad
    // byte neither vanishes nor cuts the text short.
    EXPECT_NEAR(font.measureText("a\xFF"), font.measureText("a\xEF\xBF\xBD"), 0.01);
    // The font still works afterwards.
    EXPECT_NEAR(font.measureText("M"), 12.0 * 1767 / 2048, 0.01);
    // The four-byte sequence lies beyond the 16-bit range and becomes a surrogate pair, so these
    // three characters give four UTF-16 units.
    EXPECT_EQ(Utf8Text::toUtf16("a\xC3\xA1\xF0\x9F\x98\x80"), std::u16string(u"a\u00E1\U0001F600"));
    // C0 80 is an overlong form of zero and is invalid. Each of its two bytes gets its own
    // replacement character, and the valid "x" after them is kept.
    EXPECT_EQ(Utf8Text::sanitize("\xC0\x80x"), "\xEF\xBF\xBD\xEF\xBF\xBDx");
}

class GUIStyleTest : public BaseTest {};

// The expected widths fit 0.6 of the font size for each character: 3 × 10 × 0.6 = 18, and 3 × 11 ×
// 0.6 = 19.8, which the cast cuts to 19. No glyphs are involved, unlike in gfx::Font. Empty text
// has no width but keeps a height equal to the font size, 10 instead of 12.
TEST_F(GUIStyleTest, RoughMeasureCountsCharacters) {
    GUIStyle style;
    style.fontSize = 10;
    EXPECT_FLOAT_EQ(style.CalcSize(GUIContent{"abc"}).x, 18);
    EXPECT_FLOAT_EQ(style.CalcSize(GUIContent{"abc"}).y, 12);
    EXPECT_FLOAT_EQ(style.CalcSize(GUIContent{""}).x, 0);
    EXPECT_FLOAT_EQ(style.CalcSize(GUIContent{""}).y, 10);
    style.fontSize = 11;
    EXPECT_EQ(static_cast<int>(style.CalcSize(GUIContent{"abc"}).x), 19);
    // "ả" takes three bytes, so counting bytes would make this text five units wide instead of
    // three.
    EXPECT_EQ(static_cast<int>(style.CalcSize(GUIContent{"h\xE1\xBA\xA3i"}).x), 19);  // three characters
}

TEST_F(GUIStyleTest, CopyTakesFontSizeAndLayout) {
    GUIStyle source;
    source.font = std::make_shared<Font>();
    source.fontSize = 17;
    source.wordWrap = true;
    source.normal.textColor = Color{1, 0, 0, 1};
    const GUIStyle copy(&source);
    // The font is shared between source and copy, not duplicated.
    EXPECT_EQ(copy.font, source.font);
    EXPECT_EQ(copy.fontSize, 17);
    EXPECT_TRUE(copy.wordWrap);
    EXPECT_EQ(copy.normal.textColor, (Color{1, 1, 1, 1}));  // colours are not copied
    // A null source is allowed and leaves the defaults, with size 12.
    const GUIStyle fromNone(nullptr);
    EXPECT_EQ(fromNone.fontSize, 12);
}

class LabelTest : public DrawingTest {
protected:
    LabelTest() : DrawingTest(120, 60) {}

    // Bounding box of the pixels that differ from the background.
    gfx::IRect inked() {
        // The minimums start above any pixel coordinate and the maximums below, so the first inked
        // pixel sets all four. If right is still -1 after the loops, nothing was drawn and the box
        // is empty.
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        for (int y = 0; y < pixels().height(); ++y) {
            for (int x = 0; x < pixels().width(); ++x) {
                if (at(x, y) == kBackground) continue;
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return {};
        // The edges found are inclusive, hence the added 1: a single pixel gives a box of width
        // and height 1. As a result x + width and y + height are the first column and row outside
        // the ink.
        return {left, top, right - left + 1, bottom - top + 1};
    }
};

TEST_F(LabelTest, OutlineTextSitsOnItsBaselineInTheStyleColour) {
    GUIStyle style;
    style.fontSize = 20;
    style.normal.textColor = Color{1, 0, 0, 1};
    GUI::Label(Rect{10, 5, 5, 5}, "HH", &style);  // the rectangle does not clip
    const gfx::IRect box = inked();
    const float width = gfx::Font(nullptr, 20).measureText("HH");
    // The ink starts a little right of x = 10 because "H" has an empty margin on its left, so
    // these horizontal checks allow some slack.
    EXPECT_NEAR(box.x, 12, 2);
    EXPECT_NEAR(box.x + box.width, 10 + width, 3);
    EXPECT_EQ(box.y + box.height, 25);  // "H" stands on the baseline y + size
    EXPECT_NEAR(box.height, 15, 1);     // cap height of DejaVu at 20 px
    // Edge pixels are blended with the background by smoothing, so the test asks only that some
    // fully covered pixel has the exact style colour.
    bool pureRed = false;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) pureRed = pureRed || at(x, y) == 0xFFFF0000u;
    }
    EXPECT_TRUE(pureRed);
}

TEST_F(LabelTest, NoStyleDrawsWhiteAtTwelve) {
    GUI::Label(Rect{0, 0, 0, 0}, "H", nullptr);
    const gfx::IRect box = inked();
    // The baseline is y + size = 0 + 12, which shows that a missing style means size 12.
    EXPECT_EQ(box.y + box.height, 12);
    EXPECT_NEAR(box.height, 9, 1);
}

TEST_F(LabelTest, DrawStringPlacesTheLabelFivePixelsLower) {
    mGraphics g;
    GUIStyle style;
    style.fontSize = 10;
    g.translate(3, 4);
    g.drawString("H", 10, 10, style);
    const gfx::IRect box = inked();
    // The bottom adds up from the translation 4, the y argument 10, the five pixels of drawString
    // and the font size 10, giving 29.
    EXPECT_EQ(box.y + box.height, 4 + 10 + 5 + 10);
    EXPECT_NEAR(box.x, 13, 2);
}

TEST_F(LabelTest, DrawStringIsClipped) {
    mGraphics g;
    GUIStyle style;
    style.fontSize = 20;
    g.setClip(0, 0, 15, 60);
    g.drawString("HHHH", 5, 0, style);
    const gfx::IRect box = inked();
    EXPECT_GE(box.x, 5);
    // The four letters would reach far beyond x = 15, so an exact right edge of 15 shows both that
    // the text got there and that the clip stopped it.
    EXPECT_EQ(box.x + box.width, 15);
}

namespace {
// An atlas of 32 × 16 pixels: four 8 × 16 cells of red, green, blue and
// white, and the description of glyphs "A" (red), "B" (green) and "C"
// (blue); "D" has no glyph.
void writeBitmapFont(const std::string& folder, int designSize) {
    std::vector<uint32_t> atlas(32 * 16);
    const uint32_t cells[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (int y = 0; y < 16; ++y) {
        // Dividing x by 8 picks the cell, so columns 0 to 7 are red, 8 to 15 green, and so on. The
        // rows are identical.
        for (int x = 0; x < 32; ++x) atlas[y * 32 + x] = cells[x / 8];
    }
    TempDir::write(folder + "/pixel_atlas.png", asString(encodePng(32, 16, atlas)));
    std::string text = "m_Name: pixel_atlas\nm_FontSize: " + std::to_string(designSize) + "\n";
    // The codes 65, 66 and 67 are "A", "B" and "C", and u starts at 0, 0.25 and 0.5, since a cell
    // is 8 of 32 pixels wide. The white fourth cell has no glyph, so white in the output would
    // mean that the wrong cell was sampled.
    for (int cell = 0; cell < 3; ++cell) {
        // uv from the top of the atlas (y counted upward: y + height = 1
        // with a negative height); each glyph 8 × 16 from 12 above the
        // baseline, advancing 10.
        text += "- serializedVersion: 2\nindex: " + std::to_string(65 + cell) +
                "\nuv:\n x: " + std::to_string(cell * 0.25) +
                "\n y: 1\n width: 0.25\n height: -1\nvert:\n x: 0\n y: 12\n width: 8\n height: -16\nadvance: 10\n";
    }
    TempDir::write(folder + "/pixelfont.asset", text);
}
}  // namespace

TEST_F(LabelTest, BitmapFontGlyphsComeFromTheAtlas) {
    TempDir dir;
    writeBitmapFont("Resources/FontSys", 16);
    const std::shared_ptr<Font> font = Resources::LoadFont("FontSys/pixelfont");
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->isBitmapFont);
    ASSERT_TRUE(font->atlas);
    GUIStyle style;
    style.font = font;
    style.fontSize = 16;
    // With an advance of 10, "A" starts at x = 10, "B" at 20 and "C" at 30, because the unknown
    // "D" between them moves nothing. Each glyph is 8 wide, so 37 is the last column of "C" and 38
    // is background.
    GUI::Label(Rect{10, 10, 0, 0}, "ABDC", &style);
    // Baseline at 26; each glyph from y 14 to 29; "D" advances nothing.
    EXPECT_EQ(at(10, 14), 0xFFFF0000u);
    EXPECT_EQ(at(17, 29), 0xFFFF0000u);
    EXPECT_EQ(at(20, 20), 0xFF00FF00u);
    EXPECT_EQ(at(30, 20), 0xFF0000FFu);
    EXPECT_EQ(at(37, 20), 0xFF0000FFu);
    EXPECT_EQ(at(38, 20), kBackground);
    EXPECT_EQ(at(12, 13), kBackground);
    EXPECT_EQ(at(12, 30), kBackground);
}

TEST_F(LabelTest, BitmapFontScalesByStyleSizeOverDesignSize) {
    TempDir dir;
    writeBitmapFont("Resources/FontSys", 16);
    const std::shared_ptr<Font> font = Resources::LoadFont("FontSys/pixelfont");
    ASSERT_TRUE(font && font->atlas);
    GUIStyle style;
    style.font = font;
    // The baseline is at y = 12, so the glyphs cover rows 3 to 14. "A" fills columns 0 to 5, and
    // column 6 lies in the gap before "B" starts at 7.5. The half-covered columns 7 and 13 are
    // left unchecked.
    style.fontSize = 12;  // 0.75: glyphs 6 × 12 from 9 above the baseline, advance 7.5
    GUI::Label(Rect{0, 0, 0, 0}, "AB", &style);
    EXPECT_EQ(at(0, 3), 0xFFFF0000u);
    EXPECT_EQ(at(5, 14), 0xFFFF0000u);
    EXPECT_EQ(at(6, 8), kBackground);
    EXPECT_EQ(at(8, 8), 0xFF00FF00u);  // "B" covers 7.5 to 13.5
    EXPECT_EQ(at(12, 8), 0xFF00FF00u);
    EXPECT_EQ(at(14, 8), kBackground);
}

TEST_F(LabelTest, AtlasIsFoundBesideTheDescriptionOrInTheFontFolder) {
    TempDir dir;
    writeBitmapFont("Resources/FontSys", 16);
    std::filesystem::create_directories("Resources/other");
    // Only the description moves; the atlas stays behind, so the loader has to look in the second
    // place.
    std::filesystem::rename("Resources/FontSys/pixelfont.asset", "Resources/other/pixelfont.asset");
    auto font = Resources::LoadFont("other/pixelfont");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->atlas);  // from Resources/FontSys under the "m_Name:" name
    std::filesystem::remove("Resources/FontSys/pixel_atlas.png");
    // Loading the same name again must look for the atlas anew. A font kept from the first load
    // would still carry the atlas that was just deleted.
    font = Resources::LoadFont("other/pixelfont");
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->atlas);
    // Without an atlas the label falls back to outline text.
    GUIStyle style;
    style.font = font;
    GUI::Label(Rect{0, 0, 0, 0}, "A", &style);
    EXPECT_FALSE(inked().empty());
}
