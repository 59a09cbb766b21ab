#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Hook.h"
#include "platform/mImage.h"
#include "platform/unity/GUIStyle.h"
#include "platform/unity/Material.h"
#include "platform/unity/Rect.h"
#include "platform/unity/Texture2D.h"

// The game's drawing context: integer game pixels, a translation, a clip
// rectangle and a current colour. Every call draws at once on the canvas of
// the frame being painted (UnityEngine::GUI::canvas) and does nothing
// outside a paint. Main thread only.
//
//   g.setColor(0xFF0000);            // 0xRRGGBB, alpha 1
//   g.fillRect(10, 10, 20, 5);
//   g.setClip(0, 0, w, h);
//   g.drawRegion(img, 0, 24, 24, 24, 2, x, y, mGraphics::BOTTOM | mGraphics::HCENTER);
//   g.drawString(text, x, y, style);  // label rectangle at (x, y + 5)
class mGraphics {
public:
    static constexpr int HCENTER = 1;
    static constexpr int VCENTER = 2;
    static constexpr int LEFT = 4;
    static constexpr int RIGHT = 8;
    static constexpr int TOP = 16;
    static constexpr int BOTTOM = 32;
    // Device pixels per game pixel; this client always draws at 1.
    static inline int zoomLevel = 1;
    struct Size {
        int32_t width = 0;
        int32_t height = 0;
    };
    // The game canvas and the current map (in pixels; 0 × 0 without a map),
    // asked of the game.
    static inline Hook<Size()> canvasSize{"mGraphics::canvasSize"};
    static inline Hook<Size()> mapSize{"mGraphics::mapSize"};
    // 1 × 1 textures of the fill and line colours, by colour key; emptied
    // when it grows past kMaxCachedColors.
    static constexpr size_t kMaxCachedColors = 400;
    static inline std::map<std::string, std::shared_ptr<UnityEngine::Texture2D>> colorTextures;

    std::shared_ptr<UnityEngine::Material> lineMaterial;
    float r = 0, g = 0, b = 0, a = 0;
    int32_t clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    int32_t translateX = 0, translateY = 0;
    int32_t clipTranslateX = 0, clipTranslateY = 0;
    bool isClip = false;
    bool isTranslate = true;

    void translate(int32_t dx, int32_t dy);
    int32_t getTranslateY() const { return translateY / zoomLevel; }
    void setClip(int32_t x, int32_t y, int32_t w, int32_t h);
    // The clip cut down to the box (in the current translation): what shows
    // is inside both; the same as setClip while nothing is clipped.
    void clipInside(int32_t x, int32_t y, int32_t w, int32_t h);
    // Components × 1/256 (so 0xFF gives 0.99609375).
    void setColor(int32_t rgb);
    void setColor(int32_t rgb, float alpha);
    // Nothing for a negative size.
    void fillRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void fillRect(int32_t x, int32_t y, int32_t w, int32_t h, bool) { fillRect(x, y, w, h); }
    // A one-pixel outline covering w + 1 by h + 1 pixels.
    void drawRect(int32_t x, int32_t y, int32_t w, int32_t h);
    // Horizontal and vertical lines leave out the end point and keep the
    // current alpha; other lines are opaque.
    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool flag = false);
    // The text through the style, its label rectangle at (x, y + 5).
    void drawString(const std::string& text, int32_t x, int32_t y, const UnityEngine::GUIStyle& style);
    void drawImage(const std::shared_ptr<mImage>& image, int32_t x, int32_t y, int32_t anchor);
    // The region (sx, sy, w, h) of the picture under one of the eight sprite
    // transforms, its footprint placed at (x, y) by the anchor bits.
    void drawRegion(const std::shared_ptr<mImage>& image, int32_t sx, int32_t sy, int32_t w, int32_t h,
                    int32_t transform, float x, float y, int32_t anchor);
    // Shades the whole map with rgb at alpha 0.5 except the rectangle.
    void fillRecAlpla(int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb);
    void CreateLineMaterial();

private:
    struct ClipBox {
        float x, y, w, h;
    };

    ClipBox effectiveClip() const;
    // fillRect in device pixels (already zoomed).
    void fillDevice(int32_t x, int32_t y, int32_t w, int32_t h);
    // Runs `draw` with the origin at (ox, oy), inside the clip when clipping
    // is on; (ox, oy) is then the clip's corner, else (0, 0).
    template <class Draw>
    void inClipGroup(Draw&& draw);
    std::shared_ptr<UnityEngine::Texture2D> colorTexture(const std::string& key, uint32_t argb);
    static void cache(const std::string& key, const std::shared_ptr<UnityEngine::Texture2D>& texture);
    static ClipBox intersectRect(const ClipBox& first, const ClipBox& second);
    void __drawRegion(const Image& image, float sx, float sy, float w, float h, int32_t transform, float x,
                      float y, int32_t anchor);
};
