/*
 * Puts fills, lines, text and images on the current GUI canvas. Callers give unzoomed coordinates;
 * the drawing calls multiply them by zoomLevel, then add the running translation, which is kept in
 * device pixels. Fills, lines and labels are drawn inside a GUI group at the clip box, while
 * images are cropped or clipped directly against it. setColor stores the colour for later fills
 * and lines, which stretch cached one-pixel textures of that colour.
 */
#include "platform/mGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ScaleGUI.h"
#include "platform/gfx/Color.h"
#include "platform/unity/GUI.h"
#include "platform/unity/GUIUtility.h"
#include "platform/unity/Graphics.h"

using UnityEngine::GUI;
using UnityEngine::Rect;
using UnityEngine::Texture2D;

namespace {
constexpr float kColorStep = 1.0f / 256.0f;

// Exact text of a float, for the colour keys.
std::string keyText(float value) {
    // Nine significant digits tell any two different floats apart, so distinct values get distinct
    // text.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Offset of the anchor point inside a footprint of fw × fh.
struct AnchorOffset {
    int anchor;
    int xHalves;  // 0 left, 1 centre, 2 right
    int yHalves;
};
// An anchor not listed here shifts nothing, the same as 20 (left, top).
constexpr AnchorOffset kAnchors[] = {
    {3, 1, 1}, {6, 0, 1}, {10, 2, 1}, {17, 1, 0}, {20, 0, 0},
    {24, 2, 0}, {33, 1, 2}, {36, 0, 2}, {40, 2, 2},
};

int offsetOf(int halves, int size) { return halves == 2 ? size : halves == 1 ? size / 2 : 0; }

// Canvas steps of the sprite transforms, about the centre of the footprint:
// first the rotation, then the scale (so the picture is scaled first).
struct TransformSteps {
    int rotate;
    float scaleX;
    float scaleY;
};
// Indexed by transform. Rows 4 to 7 hold the quarter turns, which is the range swapsSides tests,
// so the two must agree.
constexpr TransformSteps kTransforms[8] = {
    {0, 1, 1}, {0, 1, -1}, {0, -1, 1}, {0, -1, -1}, {270, -1, 1}, {90, 1, 1}, {270, 1, 1}, {90, -1, 1},
};

bool swapsSides(int transform) { return transform >= 4 && transform <= 7; }
}  // namespace

void mGraphics::translate(int32_t dx, int32_t dy) {
    translateX += dx * zoomLevel;
    translateY += dy * zoomLevel;
    // Worked out anew each time, so moves that cancel out switch translation off again.
    isTranslate = translateX != 0 || translateY != 0;
}

void mGraphics::setClip(int32_t x, int32_t y, int32_t w, int32_t h) {
    clipX = x * zoomLevel;
    clipY = y * zoomLevel;
    clipW = w * zoomLevel;
    clipH = h * zoomLevel;
    // The translation of this moment is kept with the box, because translate may move on before
    // the box is used.
    clipTranslateX = translateX;
    clipTranslateY = translateY;
    isClip = true;
}

// Narrows the clip instead of replacing it. Both boxes are compared in device pixels: with zoom 1
// and no translation, an old box (0, 0, 100, 100) and a new one (80, 10, 50, 20) leave (80, 10,
// 20, 20).
void mGraphics::clipInside(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!isClip) return setClip(x, y, w, h);
    const ClipBox old = effectiveClip();
    const int32_t oldX = static_cast<int32_t>(old.x), oldY = static_cast<int32_t>(old.y);
    const int32_t left = std::max(oldX, x * zoomLevel + translateX);
    const int32_t top = std::max(oldY, y * zoomLevel + translateY);
    const int32_t right = std::min(oldX + static_cast<int32_t>(old.w), (x + w) * zoomLevel + translateX);
    const int32_t bottom = std::min(oldY + static_cast<int32_t>(old.h), (y + h) * zoomLevel + translateY);
    // Stored less the translation, since effectiveClip adds it back. Boxes that do not meet leave
    // a size of 0 with the clip still on.
    clipX = left - translateX;
    clipY = top - translateY;
    clipW = std::max(0, right - left);
    clipH = std::max(0, bottom - top);
    clipTranslateX = translateX;
    clipTranslateY = translateY;
}

void mGraphics::setColor(int32_t rgb) { setColor(rgb, 1.0f); }

void mGraphics::setColor(int32_t rgb, float alpha) {
    r = ((rgb >> 16) & 0xFF) * kColorStep;
    g = ((rgb >> 8) & 0xFF) * kColorStep;
    b = (rgb & 0xFF) * kColorStep;
    a = alpha;
}

mGraphics::ClipBox mGraphics::effectiveClip() const {
    if (isTranslate) {
        return {static_cast<float>(clipX + clipTranslateX), static_cast<float>(clipY + clipTranslateY),
                static_cast<float>(clipW), static_cast<float>(clipH)};
    }
    return {static_cast<float>(clipX), static_cast<float>(clipY), static_cast<float>(clipW),
            static_cast<float>(clipH)};
}

// Passes draw the origin of the group so that it can subtract it: positions inside a group count
// from the group's corner. Without a clip the origin is (0, 0).
template <class Draw>
void mGraphics::inClipGroup(Draw&& draw) {
    if (!isClip) {
        draw(0.0f, 0.0f);
        return;
    }
    const ClipBox clip = effectiveClip();
    GUI::BeginGroup(Rect{clip.x, clip.y, clip.w, clip.h});
    draw(clip.x, clip.y);
    GUI::EndGroup();
}

// argb counts only when the key is new, so the key must spell out everything that shapes the
// colour.
std::shared_ptr<Texture2D> mGraphics::colorTexture(const std::string& key, uint32_t argb) {
    const auto found = colorTextures.find(key);
    if (found != colorTextures.end()) return found->second;
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixel(0, 0, UnityEngine::Color::fromArgb(argb));
    cache(key, texture);
    return texture;
}

void mGraphics::cache(const std::string& key, const std::shared_ptr<Texture2D>& texture) {
    // Tested before the insert, so the map can reach kMaxCachedColors + 1 entries before it is
    // emptied. Textures still held elsewhere live on through their shared_ptr.
    if (colorTextures.size() > kMaxCachedColors) colorTextures.clear();
    const Size canvas = canvasSize();
    const int64_t canvasArea = static_cast<int64_t>(canvas.width) * canvas.height;
    if (static_cast<int64_t>(texture->width) * texture->height < canvasArea) colorTextures[key] = texture;
}

void mGraphics::fillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    fillDevice(x * zoomLevel, y * zoomLevel, w * zoomLevel, h * zoomLevel);
}

// Takes device pixels without the translation, which is added here; a negative size draws nothing.
void mGraphics::fillDevice(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w < 0 || h < 0) return;
    if (isTranslate) x += translateX, y += translateY;
    const std::string key = "fr11" + keyText(r) + keyText(g) + keyText(b) + keyText(a);
    // The pixel is set through the engine colour, as every fill colour is.
    const UnityEngine::Color color{r, g, b, a};
    const std::shared_ptr<Texture2D> texture = colorTexture(key, color.toArgb());
    inClipGroup([&](float ox, float oy) {
        GUI::DrawTexture(Rect{x - ox, y - oy, static_cast<float>(w), static_cast<float>(h)}, texture.get());
    });
}

// The frame covers w + 1 by h + 1: at zoom 1, drawRect(10, 10, 20, 5) has its right side at x = 30
// and its bottom at y = 15.
void mGraphics::drawRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    fillRect(x, y, w, 1);
    fillRect(x, y, 1, h);
    fillRect(x + w, y, 1, h + 1);
    fillRect(x, y + h, w + 1, 1);
}

void mGraphics::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool) {
    x1 *= zoomLevel, y1 *= zoomLevel, x2 *= zoomLevel, y2 *= zoomLevel;
    // Level and upright lines become fills one device pixel thick at any zoom. They return before
    // the translation is added because fillDevice adds it, and the swap keeps the length from
    // going negative.
    if (y1 == y2) {
        if (x1 > x2) std::swap(x1, x2);
        fillDevice(x1, y1, x2 - x1, 1);
        return;
    }
    if (x1 == x2) {
        if (y1 > y2) std::swap(y1, y2);
        fillDevice(x1, y1, 1, y2 - y1);
        return;
    }
    if (isTranslate) x1 += translateX, y1 += translateY, x2 += translateX, y2 += translateY;
    // Slanted lines are drawn with alpha 1 whatever a holds, so the key leaves alpha out.
    const UnityEngine::Color opaque{r, g, b, 1};
    const std::shared_ptr<Texture2D> texture =
        colorTexture("dl" + keyText(r) + keyText(g) + keyText(b), opaque.toArgb());
    const float dx = static_cast<float>(x2 - x1);
    const float dy = static_cast<float>(y2 - y1);
    // dx is not zero here, as upright lines have returned. atan covers only the right half-plane,
    // so dx < 0 adds half a turn: dx = -10, dy = 10 gives -45 + 180 = 135 degrees.
    float angle = std::atan(dy / dx) * 57.29578f;
    if (dx < 0) angle += 180;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!GUI::canvas) return;
    const int saved = GUI::canvas->save();
    inClipGroup([&](float ox, float oy) {
        const UnityEngine::Vector2 start{x1 - ox, y1 - oy};
        UnityEngine::GUIUtility::RotateAroundPivot(angle, start);
        UnityEngine::Graphics::DrawTexture(Rect{start.x, start.y, length, 1}, texture.get());
    });
    GUI::canvas->restoreToCount(saved);
}

void mGraphics::drawString(const std::string& text, int32_t x, int32_t y, const UnityEngine::GUIStyle& style) {
    x *= zoomLevel, y *= zoomLevel;
    if (isTranslate) x += translateX, y += translateY;
    // The label rectangle is as wide as the screen size kept for text;
    // labels are not clipped by their rectangle.
    const float width = ScaleGUI::guiWidth;
    inClipGroup([&](float ox, float oy) { GUI::Label(Rect{x - ox, y + 5 - oy, width, 100}, text, &style); });
}

void mGraphics::drawImage(const std::shared_ptr<mImage>& image, int32_t x, int32_t y, int32_t anchor) {
    if (!image || !image->image) return;
    // Texture sizes are in device pixels and drawRegion multiplies by zoomLevel, hence the
    // division; at zoom 2 a width of 33 draws as 32.
    drawRegion(image, 0, 0, image->image->width / zoomLevel, image->image->height / zoomLevel, 0,
               static_cast<float>(x), static_cast<float>(y), anchor);
}

void mGraphics::drawRegion(const std::shared_ptr<mImage>& image, int32_t sx, int32_t sy, int32_t w, int32_t h,
                           int32_t transform, float x, float y, int32_t anchor) {
    if (!image || !image->image) return;
    const float zoom = static_cast<float>(zoomLevel);
    __drawRegion(*image->image, sx * zoom, sy * zoom, w * zoom, h * zoom, transform, x * zoom, y * zoom,
                 anchor);
}

// Boxes that do not meet give a width or height of 0 or less; callers test for that.
mGraphics::ClipBox mGraphics::intersectRect(const ClipBox& first, const ClipBox& second) {
    const float left = std::max(first.x, second.x);
    const float top = std::max(first.y, second.y);
    const float right = std::min(first.x + first.w, second.x + second.w);
    const float bottom = std::min(first.y + first.h, second.y + second.h);
    return {left, top, right - left, bottom - top};
}

void mGraphics::__drawRegion(const Image& image, float sx, float sy, float w, float h, int32_t transform,
                             float x, float y, int32_t anchor) {
    gfx::Canvas* canvas = GUI::canvas;
    const Texture2D* texture = image.texture.get();
    if (!canvas || !texture || !texture->bitmap || w <= 0 || h <= 0) return;
    if (transform < 0 || transform > 7) transform = 0;
    if (isTranslate) x += translateX, y += translateY;
    // Quarter turns swap the sides, so anchoring and clipping use the size as it appears on
    // screen.
    const int fw = static_cast<int>(swapsSides(transform) ? h : w);
    const int fh = static_cast<int>(swapsSides(transform) ? w : h);
    for (const AnchorOffset& entry : kAnchors) {
        if (entry.anchor != anchor) continue;
        x -= static_cast<float>(offsetOf(entry.xHalves, fw));
        y -= static_cast<float>(offsetOf(entry.yHalves, fh));
    }
    const ClipBox footprint{x, y, static_cast<float>(fw), static_cast<float>(fh)};
    const gfx::Bitmap& pixels = *texture->bitmap;

    if (transform == 0) {
        // Untransformed: only the visible part, with the matching part of
        // the source, and no canvas state.
        const ClipBox visible = isClip ? intersectRect(footprint, effectiveClip()) : footprint;
        if (visible.w <= 0 || visible.h <= 0) return;
        // Cropping on the left or top moves the source by as much: x = 10 with a clip from 14
        // starts 4 pixels into the region.
        canvas->drawBitmapRect(pixels, {sx + (visible.x - x), sy + (visible.y - y), visible.w, visible.h},
                               {visible.x, visible.y, visible.w, visible.h});
        return;
    }
    if (isClip) {
        const ClipBox visible = intersectRect(footprint, effectiveClip());
        if (visible.w <= 0 || visible.h <= 0) return;
    }
    const TransformSteps& steps = kTransforms[transform];
    const float centreX = x + fw / 2.0f;
    const float centreY = y + fh / 2.0f;
    const int saved = canvas->save();
    if (isClip) {
        const ClipBox clip = effectiveClip();
        // Set before the steps below, so the clip box is not moved or turned with the picture.
        canvas->clipRect({clip.x, clip.y, clip.w, clip.h});
    }
    canvas->translate(centreX, centreY);
    if (steps.rotate != 0) canvas->rotate(static_cast<float>(steps.rotate));
    if (steps.scaleX != 1 || steps.scaleY != 1) canvas->scale(steps.scaleX, steps.scaleY);
    // The region is centred on the origin with its own w and h; the rotation does the swap.
    canvas->drawBitmapRect(pixels, {sx, sy, w, h}, {-w / 2, -h / 2, w, h});
    canvas->restoreToCount(saved);
}

void mGraphics::fillRecAlpla(int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb) {
    const auto [mapWidth, mapHeight] = mapSize();
    // Above, left, below and right of the box, then a strip 100 high over the top. For a box
    // inside the map the areas do not overlap, so the half-transparent colour is laid once: a 100
    // by 80 map with a box (20, 10, 30, 15) gives (0, 0, 100, 10), (0, 10, 20, 70), (20, 25, 80,
    // 55) and (50, 10, 50, 15).
    const int32_t areas[5][4] = {
        {0, 0, mapWidth, y},
        {0, y, x, mapHeight - y},
        {x, y + h, mapWidth - x, mapHeight - y - h},
        {x + w, y, mapWidth - x - w, h},
        {0, -100, mapWidth, 100},
    };
    for (const auto& area : areas) {
        setColor(rgb, 0.5f);
        fillRect(area[0], area[1], area[2], area[3]);
    }
}

void mGraphics::CreateLineMaterial() {
    // Made on the first call and kept, so later calls change nothing.
    if (lineMaterial) return;
    lineMaterial = std::make_shared<UnityEngine::Material>(
        "Shader \"Lines/Colored Blended\" { SubShader { Pass { Blend SrcAlpha OneMinusSrcAlpha ZWrite Off "
        "Cull Off Fog { Mode Off } BindChannels { Bind \"vertex\", vertex Bind \"color\", color } } } }");
    lineMaterial->hideFlags = 61;
}
