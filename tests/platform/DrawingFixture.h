/*
 * Puts a private bitmap behind the global GUI canvas for the life of a test, so that drawing code
 * which finds its target through that global paints on pixels the test can read. The constructor
 * sets the global and the destructor clears it, so nothing should draw through it afterwards.
 */
#pragma once
#include <gtest/gtest.h>
#include "support/StaticStateTest.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/mImage.h"
#include "platform/unity/GUI.h"

// A canvas of its own that the engine-style drawing calls paint on, filled
// with one background colour; pixels read back straight (unpremultiplied).
class DrawingTest : public StaticStateTest {
public:
    // A picture whose pixels are given straight, row by row.
    static std::shared_ptr<mImage> picture(int width, int height, const std::vector<uint32_t>& argb) {
        gfx::Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            // argb must hold width × height values, because they are read without a bounds check.
            for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, gfx::premultiply(argb[y * width + x]));
        }
        auto image = std::make_shared<Image>();
        image->texture = std::make_shared<UnityEngine::Texture2D>(std::move(bitmap));
        image->width = width;
        image->height = height;
        auto handle = std::make_shared<mImage>();
        handle->image = image;
        return handle;
    }

protected:
    static constexpr uint32_t kBackground = 0xFF000000u;

    explicit DrawingTest(int width = 64, int height = 64) : pixels_(width, height), canvas_(pixels_) {
        canvas_.clear(kBackground);
        UnityEngine::GUI::canvas = &canvas_;
    }
    ~DrawingTest() override { UnityEngine::GUI::canvas = nullptr; }

    uint32_t at(int x, int y) {
        // Drawing can still be pending, so a read without the flush could see old pixels.
        canvas_.flush();
        return gfx::unpremultiply(pixels_.pixel(x, y));
    }
    void reset() { canvas_.clear(kBackground); }
    gfx::Canvas& canvas() { return canvas_; }
    gfx::Bitmap& pixels() { return pixels_; }

private:
    // Must stay before canvas_, which is built over this bitmap.
    gfx::Bitmap pixels_;
    gfx::Canvas canvas_;
};
