// Packaged resources: search order of roots, names and extensions, the kinds
// of result, and the text description of bitmap fonts.

#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include "PngWriter.h"
#include "platform/unity/Resources.h"
#include "platform/unity/UnityAssetParser.h"
#include "support/TempDir.h"

using namespace UnityEngine;

namespace {
// A picture whose width tells which file it came from.
std::string pictureOfWidth(int width) { return asString(encodePng(width, 1, std::vector<uint32_t>(width, 0xFFFFFFFF))); }

// Gives -1 for a null result and for an object that is no texture, so either one fails a width
// comparison instead of crashing the test.
int widthOf(const std::shared_ptr<Object>& object) {
    auto texture = std::dynamic_pointer_cast<Texture2D>(object);
    return texture ? texture->width : -1;
}

// The font tests need this file on the machine; copy_file throws when it is missing.
std::string fontFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

void copyFont(const std::string& to) {
    // copy_file does not make missing folders, so the parent has to exist first.
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::copy_file(fontFile(), to);
}
}  // namespace

class ResourcesTest : public BaseTest {};

TEST_F(ResourcesTest, RootsThenExtensionsInOrder) {
    TempDir dir;
    TempDir::write("Resources/res/x1/a.jpg", pictureOfWidth(1));
    TempDir::write("res/x1/a.png", pictureOfWidth(2));
    // The file without an extension lies in the same root as a.jpg and still loses to it, so the
    // first lookup gives 1 and not 3.
    TempDir::write("Resources/res/x1/a", pictureOfWidth(3));
    EXPECT_EQ(widthOf(Resources::Load("/res/x1/a")), 1);  // "Resources" first, then ".png" before ".jpg"
    TempDir::write("Resources/res/x1/a.png", pictureOfWidth(4));
    // Leading slashes of either kind are dropped. The new a.png now comes before a.jpg in the same
    // root, hence 4.
    EXPECT_EQ(widthOf(Resources::Load("\\/res/x1/a")), 4);
    std::filesystem::remove_all("Resources");
    // With the first root gone, the search falls through to the copy under the working directory.
    EXPECT_EQ(widthOf(Resources::Load("res/x1/a")), 2);
}

TEST_F(ResourcesTest, UndecodableCandidateIsSkipped) {
    TempDir dir;
    // This file comes first in the search but does not decode, so the lookup has to go on to the
    // .jpeg instead of returning nothing.
    TempDir::write("Resources/p.png", "not a picture");
    TempDir::write("Resources/p.jpeg", pictureOfWidth(5));
    EXPECT_EQ(widthOf(Resources::Load<Texture2D>("p")), 5);
}

TEST_F(ResourcesTest, TextAssetsKeepTheirBytes) {
    TempDir dir;
    // The length counts bytes: four ASCII characters and a two-byte letter make 6. For data.bytes
    // the length is essential, because a plain C string would end at its leading zero.
    TempDir::write("TextData/list.txt", std::string("a|b\n\xC3\xA1", 6));
    TempDir::write("Resources/TextData/data.bytes", std::string("\x00\x01\xFF", 3));
    auto text = Resources::Load<TextAsset>("TextData/list");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "a|b\n\xC3\xA1");
    EXPECT_EQ(text->ToString(), text->text);
    auto data = Resources::Load<TextAsset>("/TextData/data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bytes, (std::vector<uint8_t>{0, 1, 255}));
    // A picture name finds nothing as a text, a missing one nothing at all.
    EXPECT_FALSE(Resources::Load("TextData/none"));
}

TEST_F(ResourcesTest, NamesCannotClimbOutOfTheRoots) {
    TempDir dir;
    TempDir::write("secret.txt", "x");
    std::filesystem::create_directories("Resources/inner");
    // Joined to the working directory, both names would resolve to secret.txt: the first by way of
    // the existing Resources folder, the second by leaving the temporary folder and coming back
    // through its own name.
    EXPECT_FALSE(Resources::Load<TextAsset>("Resources/../secret"));
    EXPECT_FALSE(Resources::Load<TextAsset>("../" + dir.path().filename().string() + "/secret"));
    // The plain name finds the file, which shows that the two refusals come from the path and not
    // from a missing file.
    EXPECT_TRUE(Resources::Load<TextAsset>("secret"));
}

TEST_F(ResourcesTest, FontNamesTryEveryVariantInARootBeforeTheNext) {
    TempDir dir;
    copyFont("Resources/fontsys/fontx1.ttf");
    copyFont("FontSys/fontx1.ttf");
    auto font = Resources::LoadFont("FontSys/fontx1");
    ASSERT_TRUE(font);
    // The font's name is the last part of the path, without folder or extension.
    EXPECT_EQ(font->name, "fontx1");
    EXPECT_FALSE(font->isBitmapFont);
    EXPECT_EQ(font->typeface->familyName(), "DejaVu Sans");
    // The lower-case variant under "Resources" won over the exact name
    // under ".": removing it leaves the one under ".".
    std::filesystem::remove_all("Resources");
    EXPECT_TRUE(Resources::LoadFont("FontSys/fontx1"));
    std::filesystem::remove_all("FontSys");
    EXPECT_FALSE(Resources::LoadFont("FontSys/fontx1"));
}

// Load does not stop at the font attempt: with no font file under the name, it goes on and returns
// whichever other kind of asset exists.
TEST_F(ResourcesTest, FontLikeNameThatIsNoFontIsTriedAsPictureAndText) {
    TempDir dir;
    TempDir::write("Resources/fontpicture.png", pictureOfWidth(6));
    TempDir::write("Resources/fontnotes.txt", "notes");
    EXPECT_EQ(widthOf(Resources::Load("fontpicture")), 6);
    auto text = std::dynamic_pointer_cast<TextAsset>(Resources::Load("fontnotes"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "notes");
}

// A font file that exists but cannot be read still yields a Font, named after the file. That
// differs from a missing file, for which LoadFont returns nothing.
TEST_F(ResourcesTest, UnreadableFontFileGivesTheDefaultTypeface) {
    TempDir dir;
    TempDir::write("Resources/FontSys/broken.ttf", "not a font");
    auto font = Resources::LoadFont("FontSys/broken");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->typeface, gfx::Typeface::defaultTypeface());
    EXPECT_EQ(font->name, "broken");
}

namespace {
// Four records for three indices: 65 is complete, 0 is to be dropped, and 66 comes twice. The
// first 66 has extra keys between width and height; the second has no vert block, so nothing of
// the first may show through.
const char* kAsset =
    "%YAML 1.1\n"
    "Font:\n"
    "  m_Name: pixelfont\n"
    "  m_FontSize: 16\n"
    "  m_CharacterRects:\n"
    "  - serializedVersion: 2\n"
    "    index: 65\n"
    "    uv:\n"
    "      serializedVersion: 2\n"
    "      x: 0.25\n"
    "      y: 0.5\n"
    "      width: 0.0625\n"
    "      height: -0.125\n"
    "    vert:\n"
    "      serializedVersion: 2\n"
    "      x: 0\n"
    "      y: 13\n"
    "      width: 8\n"
    "      height: -16\n"
    "    advance: 9\n"
    "  - serializedVersion: 2\n"
    "    index: 0\n"
    "    advance: 4\n"
    "  - serializedVersion: 2\n"
    "    index: 66\n"
    "    vert:\n"
    "      x: 1\n"
    "      y: 2\n"
    "      width: 3\n"
    "      a: 1\n"
    "      b: 1\n"
    "      height: 7\n"
    "    advance: 1.5e1\n"
    "  - serializedVersion: 2\n"
    "    index: 66\n"
    "    advance: 5\n";
}  // namespace

class UnityAssetParserTest : public BaseTest {};

TEST_F(UnityAssetParserTest, GlyphRecordsAsDescribed) {
    Font font;
    UnityAssetParser::ParseFontAsset(kAsset, font);
    EXPECT_EQ(font.name, "pixelfont");
    EXPECT_EQ(font.fontSize, 16);
    EXPECT_TRUE(font.isBitmapFont);
    ASSERT_EQ(font.glyphs.size(), 2u);  // index 0 dropped, 66 twice
    const CharacterInfo& a = font.glyphs.at(u'A');
    EXPECT_FLOAT_EQ(a.uv.x, 0.25f);
    // Negative heights are kept as they stand, neither clamped nor made positive.
    EXPECT_FLOAT_EQ(a.uv.height, -0.125f);
    EXPECT_FLOAT_EQ(a.vert.y, 13);
    EXPECT_FLOAT_EQ(a.vert.height, -16);
    EXPECT_FLOAT_EQ(a.advance, 9);
    EXPECT_FLOAT_EQ(font.glyphs.at(u'B').advance, 5);  // the later record wins
    // The second record for 66 has no vert, so x is 0 and not the 1 of the first: a later record
    // replaces the earlier one and is not merged with it.
    EXPECT_FLOAT_EQ(font.glyphs.at(u'B').vert.x, 0);
}

TEST_F(UnityAssetParserTest, KeysAreLookedForInTheNextFiveLinesOnly) {
    Font font;
    // Counted from "vert:", width is the third line, b the fifth and height the sixth, so height
    // falls outside the window and reads as 0. advance is seven lines down and still found, so the
    // window from "vert:" does not bind it.
    const std::string text =
        "- serializedVersion: 2\nindex: 67\nvert:\nx: 1\ny: 2\nwidth: 3\na: 1\nb: 1\nheight: 7\nadvance: 15\n";
    UnityAssetParser::ParseFontAsset(text, font);
    const CharacterInfo& c = font.glyphs.at(u'C');
    EXPECT_FLOAT_EQ(c.vert.width, 3);
    EXPECT_FLOAT_EQ(c.vert.height, 0);  // six lines down
    EXPECT_FLOAT_EQ(c.advance, 15);
}

// The bad index costs the font its glyphs and its bitmap flag, but the name and size read from the
// same text stay set.
TEST_F(UnityAssetParserTest, MalformedIndexLeavesAnOutlineFontWithItsNameAndSize) {
    Font font;
    UnityAssetParser::ParseFontAsset("m_Name: odd\nm_FontSize: 20\n- serializedVersion: 2\nindex: x1\n", font);
    EXPECT_EQ(font.name, "odd");
    EXPECT_EQ(font.fontSize, 20);
    EXPECT_FALSE(font.isBitmapFont);
    EXPECT_TRUE(font.glyphs.empty());
}

// Having no records is not an error: the font still counts as a bitmap font, unlike after a
// malformed index.
TEST_F(UnityAssetParserTest, NoRecordsGiveAnEmptyBitmapFont) {
    Font font;
    UnityAssetParser::ParseFontAsset("m_Name: empty\nm_FontSize: 99999999999\n", font);
    EXPECT_TRUE(font.isBitmapFont);
    EXPECT_TRUE(font.glyphs.empty());
    EXPECT_EQ(font.fontSize, 12);  // too large for an int: ignored
}

TEST_F(UnityAssetParserTest, FloatsReadLikeTheInvariantCulture) {
    // The whole text must be a number once outer blanks are removed. "1,5" and "1e" therefore give
    // 0, where a prefix parser such as strtof would return 1. Bad input gives 0 and does not
    // throw.
    EXPECT_FLOAT_EQ(UnityAssetParser::ParseFloat(" -1.5e2 "), -150);
    EXPECT_FLOAT_EQ(UnityAssetParser::ParseFloat("+.25"), 0.25f);
    EXPECT_FLOAT_EQ(UnityAssetParser::ParseFloat("3."), 3);
    EXPECT_FLOAT_EQ(UnityAssetParser::ParseFloat("1,5"), 0);
    EXPECT_FLOAT_EQ(UnityAssetParser::ParseFloat("abc"), 0);
    EXPECT_FLOAT_EQ(UnityAssetParser::ParseFloat(""), 0);
    EXPECT_FLOAT_EQ(UnityAssetParser::ParseFloat("1e"), 0);
    // A missing key yields the text "0", which ParseFloat reads as zero; this is how absent glyph
    // fields can end up as 0. A value that is found comes back trimmed.
    EXPECT_EQ(UnityAssetParser::GetValue({"uv:", "x: 2"}, 0, "y"), "0");
    EXPECT_EQ(UnityAssetParser::GetValue({"uv:", "  y:  7  "}, 0, "y"), "7");
}
