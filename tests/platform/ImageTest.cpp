// Pictures: decoding (PNG, JPEG, refused and broken input), texture pixel
// access, and the picture classes of the game built on them.

#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <random>
#include <string>

#include "PngWriter.h"
#include "platform/Image.h"
#include "platform/MainImage.h"
#include "platform/Rms.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/ImageDecoder.h"
#include "platform/mImage.h"
#include "support/TempDir.h"

using UnityEngine::Color;
using UnityEngine::Texture2D;

namespace {
// A 4 × 2 JPEG of one colour, #3366CC.
const std::vector<uint8_t> kJpeg = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xff, 0xc0,
    0x00, 0x11, 0x08, 0x00, 0x02, 0x00, 0x04, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xff, 0xc4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0xff, 0xc4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xc4, 0x00,
    0x14, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x09, 0xff, 0xc4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00,
    0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0x07, 0x9e, 0x01, 0xde, 0xff, 0xd9,
};

// The range constructor converts byte by byte and keeps the bit pattern, so values above 127 turn
// negative: the first byte of a PNG, 0x89 (137), becomes -119. Image::createImage and Rms::saveRMS
// are given this signed form, the decoder the unsigned one.
std::vector<int8_t> signedBytes(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Opaque, translucent and clear pixels, every channel value different.
const std::vector<uint32_t> kPixels = {
    0xFFFFFFFF, 0xFF000000, 0xFF123456, 0x80FF0000,
    0x4000FF00, 0x00000000, 0xC80A141E, 0xFF0000FF,
};

// Overwrites the size in the header chunk of a real 1 × 1 PNG; the pixel data still belongs to one
// pixel. In the PNG layout 8 signature bytes, 4 of chunk length and 4 of chunk type come first,
// which puts the width at bytes 16 to 19 and the height at 20 to 23.
std::vector<uint8_t> pngOfSize(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = encodePng(1, 1, {0xFFFFFFFF});
    for (int i = 0; i < 4; ++i) {
        // PNG numbers are big-endian, so the highest byte goes first: 4097 (0x1001) becomes 00 00
        // 10 01.
        png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}
}  // namespace

class ImageDecoderTest : public BaseTest {};

TEST_F(ImageDecoderTest, PngDecodesToTheExactPixels) {
    const std::vector<uint8_t> png = encodePng(4, 2, kPixels);
    std::optional<gfx::Bitmap> bitmap = gfx::ImageDecoder::decode(png.data(), png.size());
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width(), 4);
    ASSERT_EQ(bitmap->height(), 2);
    for (int i = 0; i < 8; ++i) {
        // The bitmap holds colours already multiplied by their alpha, so the source pixel goes
        // through gfx::premultiply first. The index runs row by row over a width of 4: i = 6 is x
        // 2, y 1.
        EXPECT_EQ(bitmap->pixel(i % 4, i / 4), gfx::premultiply(kPixels[i])) << "pixel " << i;
    }
}

TEST_F(ImageDecoderTest, JpegDecodesOpaque) {
    std::optional<gfx::Bitmap> bitmap = gfx::ImageDecoder::decode(kJpeg.data(), kJpeg.size());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 4);
    EXPECT_EQ(bitmap->height(), 2);
    const uint32_t pixel = bitmap->pixel(1, 1);
    // JPEG has no alpha channel, so alpha must be exactly 255. Its colours are lossy, so a channel
    // may be off by 3: red 0x33 (51) passes from 48 to 54.
    EXPECT_EQ(gfx::alphaOf(pixel), 255u);
    EXPECT_NEAR(static_cast<int>(gfx::redOf(pixel)), 0x33, 3);
    EXPECT_NEAR(static_cast<int>(gfx::greenOf(pixel)), 0x66, 3);
    EXPECT_NEAR(static_cast<int>(gfx::blueOf(pixel)), 0xCC, 3);
}

// PNG stores width before height, a JPEG frame header height before width. The unequal sides 4 and
// 2 show up a swap that a square picture would hide.
TEST_F(ImageDecoderTest, HeaderGivesFormatAndSize) {
    const std::vector<uint8_t> png = encodePng(4, 2, kPixels);
    auto header = gfx::ImageDecoder::readHeader(png.data(), png.size());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, gfx::ImageDecoder::Format::Png);
    EXPECT_EQ(header->width, 4);
    EXPECT_EQ(header->height, 2);
    header = gfx::ImageDecoder::readHeader(kJpeg.data(), kJpeg.size());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, gfx::ImageDecoder::Format::Jpeg);
    EXPECT_EQ(header->width, 4);
    EXPECT_EQ(header->height, 2);
}

TEST_F(ImageDecoderTest, PicturesLargerThanTheLimitAreRefusedBeforeDecoding) {
    // Headers only: the pixel data that follows could never fill such a
    // picture, so a decoder that trusted the header would allocate first.
    for (auto [w, h] : {std::pair<uint32_t, uint32_t>{4097, 1}, {1, 4097}, {100000, 100000}, {0x7FFFFFFF, 2},
                        {0xFFFFFFFF, 0xFFFFFFFF}, {0, 5}}) {
        // 4097 on one side alone is already too much. 0xFFFFFFFF would be -1 as a signed 32-bit
        // number and slip under a plain upper limit, and a side of 0 is refused too.
        const std::vector<uint8_t> png = pngOfSize(w, h);
        EXPECT_FALSE(gfx::ImageDecoder::decode(png.data(), png.size())) << w << " x " << h;
    }
    std::vector<uint8_t> jpeg = kJpeg;
    // The frame header's height and width (after FF C0, length, precision).
    for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
        // From the marker, two bytes of length and one of precision put the height at i + 5 and
        // the width at i + 7; the loop bound i + 8 keeps both inside the array. The width stays 4,
        // so the height alone must cause the refusal.
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = 0x20, jpeg[i + 6] = 0x00;  // height 8192
            break;
        }
    }
    EXPECT_FALSE(gfx::ImageDecoder::decode(jpeg.data(), jpeg.size()));
}

TEST_F(ImageDecoderTest, BrokenInputGivesNoPicture) {
    const std::vector<uint8_t> png = encodePng(4, 2, kPixels);
    // Empty input is tried with a null pointer and with a pointer to a real PNG, so a size of 0
    // has to be enough for a refusal.
    EXPECT_FALSE(gfx::ImageDecoder::decode(nullptr, 0));
    EXPECT_FALSE(gfx::ImageDecoder::decode(png.data(), 0));
    const std::string text = "GIF89a not a picture we read";
    EXPECT_FALSE(gfx::ImageDecoder::decode(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // 8 bytes are the signature alone; 24 end right after width and height, inside the header
    // chunk. The last cut removes the 12-byte end chunk and one byte more, so the checksum of the
    // chunk before it is incomplete too.
    for (size_t cut : {8ul, 24ul, 40ul, png.size() - 13}) {
        EXPECT_FALSE(gfx::ImageDecoder::decode(png.data(), cut)) << "cut at " << cut;
    }
    // 2 bytes are the start marker alone. 20 add the whole first segment (2 marker bytes and its
    // length of 0x10), but no frame header yet.
    for (size_t cut : {2ul, 20ul, kJpeg.size() / 2}) {
        // A cut JPEG may still decode partly (libjpeg fills the rest); it
        // must simply not crash and, if it decodes, keep its size.
        auto partial = gfx::ImageDecoder::decode(kJpeg.data(), cut);
        if (partial) {
            EXPECT_EQ(partial->width(), 4);
        }
    }
}

namespace {
// A 16 × 16 picture as SVG text, which SDL_image also reads.
const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
    "<rect width=\"16\" height=\"16\" fill=\"#3366cc\"/></svg>";

// JPEG markers that our header check walks to a 16 × 16 frame, the SVG text
// inside the first of them, and nothing after the frame header: SDL_image's
// own JPEG test finds no end of the file, but its SVG test finds the text.
std::vector<uint8_t> jpegHeadedSvg() {
    std::string text = kSvg;
    // A segment length counts its own two bytes: 0x0101 is 257, which leaves 255 for the text.
    // Padding it to exactly that makes a marker walk land on the frame header behind it.
    text.resize(0x0101 - 2, ' ');  // a segment length without a zero byte
    // After FF C0 come the length 0x0011 (17), precision 8, height and width 0x0010, and 3
    // components of three bytes each: 17 bytes counted from the length on, so the segment is
    // complete.
    static constexpr char kFrame[] =
        "\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01";
    // The first literal is read as a C string, so a zero byte in it would cut it short. kFrame
    // does hold zeros and is therefore built with an explicit length, less its terminating zero.
    const std::string bytes = "\xFF\xD8\xFF\xE1\x01\x01" + text + std::string(kFrame, sizeof kFrame - 1);
    return {bytes.begin(), bytes.end()};
}

// A PNG signature and the header chunk of a 16 × 16 picture, then SVG text.
std::vector<uint8_t> pngHeadedSvg() {
    std::vector<uint8_t> bytes = encodePng(16, 16, std::vector<uint32_t>(256, 0xFF3366CC));
    // Signature (8) and header chunk (length 4, type 4, data 13, checksum 4) make 33 bytes.
    // Cutting there drops the pixel data but leaves the header chunk whole.
    bytes.resize(8 + 4 + 4 + 13 + 4);
    bytes.insert(bytes.end(), kSvg.begin(), kSvg.end());
    return bytes;
}
}  // namespace

// Only the parser of the format the header names may read server bytes: the
// others (SVG, TIFF, XCF, XPM ...) are not made for them.
TEST_F(ImageDecoderTest, APictureIsDecodedOnlyAsTheFormatItsHeaderNames) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        gfx::ImageDecoder::Format format;
    } cases[] = {
        {"JPEG header, SVG body", jpegHeadedSvg(), gfx::ImageDecoder::Format::Jpeg},
        {"PNG header, SVG body", pngHeadedSvg(), gfx::ImageDecoder::Format::Png},
    };
    for (const auto& c : cases) {
        const auto header = gfx::ImageDecoder::readHeader(c.bytes.data(), c.bytes.size());
        // The header has to pass first: if readHeader refused these bytes, the failed decode below
        // would say nothing about which parser was used.
        ASSERT_TRUE(header) << c.what << ": passes the header check";
        EXPECT_EQ(header->format, c.format) << c.what;
        EXPECT_EQ(header->width, 16) << c.what;
        EXPECT_FALSE(gfx::ImageDecoder::decode(c.bytes.data(), c.bytes.size())) << c.what;
    }
}

TEST_F(ImageDecoderTest, RandomDamageNeverCrashes) {
    // The fixed seed gives the same 600 damaged inputs on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    const std::vector<uint8_t> png = encodePng(4, 2, kPixels);
    for (const std::vector<uint8_t>& original : {png, kJpeg}) {
        for (int round = 0; round < 300; ++round) {
            std::vector<uint8_t> bytes = original;
            // Between 1 and 8 bytes are replaced, though one place may be hit twice. The resize
            // afterwards keeps from 1 byte up to the full length, so the input is never empty.
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
            bytes.resize(1 + random() % bytes.size());
            auto bitmap = gfx::ImageDecoder::decode(bytes.data(), bytes.size());
            // Light damage can leave a readable picture, perhaps of another size, so both outcomes
            // are accepted. What must hold is the limit on the sides.
            if (bitmap) {
                EXPECT_LE(bitmap->width(), gfx::ImageDecoder::kMaxSide);
                EXPECT_LE(bitmap->height(), gfx::ImageDecoder::kMaxSide);
            }
        }
    }
}

class Texture2DTest : public BaseTest {};

TEST_F(Texture2DTest, PixelsInsideAreSetAndReadOutsideIgnored) {
    Texture2D texture(3, 2);
    texture.SetPixel(1, 1, Color{1, 0, 0, 1});
    // In a texture 3 wide, x = 3 is one past the end of the row; with rows stored one after
    // another it would hit the next row. Writes outside have to be dropped without an error.
    texture.SetPixel(3, 0, Color{1, 1, 1, 1});
    texture.SetPixel(-1, 0, Color{1, 1, 1, 1});
    EXPECT_EQ(texture.GetPixel(1, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture.GetPixel(0, 0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(texture.GetPixel(3, 0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(texture.GetPixel(0, -1), (Color{0, 0, 0, 0}));
    // The block covers x 1 to 3 of row 1, and x = 3 is outside. It still holds 3 colours, with a
    // clear one for the outside place, so positions in the block do not shift.
    const std::vector<Color> block = texture.GetPixels(1, 1, 3, 1);
    ASSERT_EQ(block.size(), 3u);
    EXPECT_EQ(block[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(block[2], (Color{0, 0, 0, 0}));  // outside
}

TEST_F(Texture2DTest, SetPixelsFillsRowByRowAndStopsWhenColoursRunOut) {
    Texture2D texture(2, 2);
    // Blue goes where the list does not reach: three colours fill (0,0), (1,0) and (0,1), and the
    // fourth pixel has to keep its old value rather than be cleared.
    texture.SetPixel(1, 1, Color{0, 0, 1, 1});
    texture.SetPixels({Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{1, 1, 1, 1}});
    EXPECT_EQ(texture.GetPixel(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture.GetPixel(1, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(texture.GetPixel(0, 1), (Color{1, 1, 1, 1}));
    EXPECT_EQ(texture.GetPixel(1, 1), (Color{0, 0, 1, 1}));  // unchanged
}

TEST_F(Texture2DTest, UndecodableBytesLeaveNoBitmapAndTheOldSize) {
    Texture2D texture(5, 7);
    const std::vector<uint8_t> junk = {1, 2, 3, 4, 5};
    // A failed load leaves width and height at 5 and 7, so the size does not show whether there
    // are pixels; bitmap does. The same object can load again afterwards and then takes the new
    // picture's size.
    EXPECT_FALSE(texture.LoadImage(junk));
    EXPECT_FALSE(texture.bitmap);
    EXPECT_EQ(texture.width, 5);
    EXPECT_EQ(texture.height, 7);
    EXPECT_TRUE(texture.LoadImage(encodePng(4, 2, kPixels)));
    EXPECT_EQ(texture.width, 4);
    EXPECT_EQ(texture.height, 2);
}

TEST_F(Texture2DTest, OversizedTextureIsRefused) {
    // The constructor throws, while LoadImage reports failure by returning false. 5000 × 10 is few
    // pixels, so it is the length of a side that counts, not the area.
    EXPECT_THROW(Texture2D(5000, 10), std::runtime_error);
}

class ImageTest : public BaseTest {};

TEST_F(ImageTest, ByteFormKeepsDecodedPixelsExact) {
    const std::shared_ptr<Image> image = Image::createImage(signedBytes(encodePng(4, 2, kPixels)), 0,
                                                            static_cast<int32_t>(encodePng(4, 2, kPixels).size()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 2);
    ASSERT_TRUE(image->texture->bitmap);
    // Opaque white stays 255 in every channel (no lowering by one).
    EXPECT_EQ(image->texture->bitmap->pixel(0, 0), 0xFFFFFFFFu);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(image->texture->bitmap->pixel(i % 4, i / 4), gfx::premultiply(kPixels[i])) << "pixel " << i;
    }
}

TEST_F(ImageTest, ByteFormSliceBoundsAndBrokenBytes) {
    const std::vector<int8_t> fourteen(14, 0);
    // A bad slice gives null: 10 + 5 passes the end at 14, and an empty length or a negative start
    // is refused too. In the fourth call start plus length would wrap to -2 in 32 bits, so a check
    // on that sum would let it through.
    EXPECT_FALSE(Image::createImage(fourteen, 10, 5));
    EXPECT_FALSE(Image::createImage(fourteen, 0, 0));
    EXPECT_FALSE(Image::createImage(fourteen, -1, 4));
    EXPECT_FALSE(Image::createImage(fourteen, 0x7FFFFFFF, 0x7FFFFFFF));
    // A valid slice that holds no picture is not null but a 1 × 1 Image without a bitmap. Code
    // that reads pixels must therefore test texture->bitmap as well as the pointer.
    const std::shared_ptr<Image> broken = Image::createImage(fourteen, 2, 10);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->width, 1);
    EXPECT_EQ(broken->height, 1);
    EXPECT_FALSE(broken->texture->bitmap);

    // A slice in the middle of a larger array.
    std::vector<int8_t> padded(3, 7);
    const std::vector<int8_t> png = signedBytes(encodePng(4, 2, kPixels));
    padded.insert(padded.end(), png.begin(), png.end());
    padded.push_back(9);
    const auto sliced = Image::createImage(padded, 3, static_cast<int32_t>(png.size()));
    ASSERT_TRUE(sliced);
    EXPECT_EQ(sliced->width, 4);
}

TEST_F(ImageTest, PathFormFindsTheResourceOrGivesAnInvisibleStandIn) {
    TempDir dir;
    TempDir::write("Resources/res/x1/interface/a.png", asString(encodePng(4, 2, kPixels)));
    const auto found = Image::createImage("/x1/interface/a.png");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->width, 4);
    // A missing file does not give null, as a bad slice does: the caller gets a 1 × 1 picture that
    // reads as alpha 0.
    const auto missing = Image::createImage("/x1/interface/none.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->width, 1);
    EXPECT_EQ(missing->height, 1);
    EXPECT_EQ(missing->texture->GetPixel(0, 0).a, 0.0f);
}

TEST_F(ImageTest, TextHelpers) {
    EXPECT_EQ(Image::cutPng("/a.png"), "/a");
    // cutPng removes .png wherever it stands, not just at the end, so /a.pngx.png keeps the x from
    // its middle. getUrlImage keeps the ending and turns slashes into underscores.
    EXPECT_EQ(Image::cutPng("/a.png.png"), "/a");
    EXPECT_EQ(Image::cutPng("/a.pngx.png"), "/ax");
    EXPECT_EQ(mImage::getUrlImage("/bg/bga3.png"), "_bg_bga3.png");
}

TEST_F(ImageTest, ColourConversions) {
    // The two directions are not exact inverses. getColor divides by 256, so 0xFF becomes 255/256
    // and not 1, while getIntByColor turns 1 into 0xFF and 0.5 into 0x7F (127.5 cut down).
    const Color c = Image::getColor(static_cast<int32_t>(0xFF80FF00u));
    EXPECT_FLOAT_EQ(c.a, 255 / 256.0f);
    EXPECT_FLOAT_EQ(c.r, 128 / 256.0f);
    EXPECT_FLOAT_EQ(c.g, 255 / 256.0f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_EQ(static_cast<uint32_t>(Image::getIntByColor(Color{1, 0.5f, 0, 1})), 0xFFFF7F00u);
}

class mImageTest : public BaseTest {};

TEST_F(mImageTest, DownloadedCopyComesBeforeThePackagedFile) {
    TempDir dir;
    std::filesystem::create_directories("data");
    TempDir::write("res/x1/bg/a.png", asString(encodePng(4, 2, kPixels)));
    auto packaged = mImage::createImage("/bg/a.png");
    ASSERT_TRUE(packaged && packaged->image);
    EXPECT_EQ(packaged->image->width, 4);
    EXPECT_EQ(packaged->width, 0);  // only setWH fills the handle's size
    packaged->setWH();
    EXPECT_EQ(packaged->width, 4);
    EXPECT_EQ(packaged->height, 2);

    // The stored name is Main_Image followed by the path in the form getUrlImage gives: /bg/a.png
    // becomes _bg_a.png. This picture is 3 wide and the packaged one 4, so the width tells which
    // was loaded.
    Rms::saveRMS("Main_Image_bg_a.png", signedBytes(encodePng(3, 3, std::vector<uint32_t>(9, 0xFF00FF00))));
    auto downloaded = mImage::createImage("/bg/a.png");
    ASSERT_TRUE(downloaded && downloaded->image);
    EXPECT_EQ(downloaded->image->width, 3);

    // A stored copy that does not decode is still used: it draws nothing.
    Rms::saveRMS("Main_Image_bg_a.png", {1, 2, 3});
    // The stored copy wins by being there, not by being readable: there is no fall back to the
    // packaged file, which is still in place.
    auto broken = mImage::createImage("/bg/a.png");
    ASSERT_TRUE(broken && broken->image);
    EXPECT_FALSE(broken->image->texture->bitmap);
}

TEST_F(mImageTest, ResourceWithoutZoomFolder) {
    TempDir dir;
    TempDir::write("res/logo.png", asString(encodePng(4, 2, kPixels)));
    // createImageAll finds the file directly below res, where createImage looked inside x1.
    auto image = mImage::createImageAll("/logo.png");
    ASSERT_TRUE(image && image->image);
    EXPECT_EQ(image->image->width, 4);
}

class MainImageTest : public BaseTest {};

TEST_F(MainImageTest, FrameValues) {
    auto handle = std::make_shared<mImage>();
    handle->image = std::make_shared<Image>();
    // The size is set on the inner image and not on the handle, so the entry's 24 and 96 come from
    // handle->image.
    handle->image->width = 24;
    handle->image->height = 96;
    MainImage entry(handle);
    EXPECT_EQ(entry.width, 24);
    EXPECT_EQ(entry.height, 96);
    EXPECT_EQ(entry.frameValue, -1);
    EXPECT_EQ(entry.lastUse, -1);  // never looked up
    // What frameValue means depends on the call. Without an argument it is height over width, 96 /
    // 24 = 4, the number of square frames; with a count it is height over count, 96 / 3 = 32, the
    // height of one frame.
    entry.set_Frame();
    EXPECT_EQ(entry.frameValue, 4);
    entry.set_Frame(3);
    EXPECT_EQ(entry.frameValue, 32);
    entry.set_Frame(0);  // a count of 0 does not divide
    EXPECT_EQ(entry.frameValue, 96);
    handle->image->width = 0;
    handle->image->height = 10;
    // A width of 0 must not be divided by; the result is 1. It also shows that set_Frame reads the
    // image again, since the 24 and 96 taken at construction would give 4.
    entry.set_Frame();
    EXPECT_EQ(entry.frameValue, 1);
    MainImage empty(nullptr);
    EXPECT_EQ(empty.width, 0);
}
