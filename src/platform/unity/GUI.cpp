/*
 * Draws textures, text and clipped groups on the shared GUI::canvas, and does nothing while it is
 * null. Labels take the bitmap font path when the style has an atlas with pixels, otherwise the
 * outline path. BeginGroup and EndGroup work as a stack through groupSaveCounts, so they must be
 * paired; in between, coordinates count from the group's corner. GUI::DrawTexture tints with the
 * current colour, while the Graphics versions draw the pixels untinted.
 */
#include "platform/unity/GUI.h"

#include <algorithm>
#include <cmath>

#include "platform/Utf8Text.h"
#include "platform/unity/GUIUtility.h"
#include "platform/unity/Graphics.h"

namespace UnityEngine {

namespace {
gfx::RectF toRectF(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Left < right and top < bottom.
gfx::RectF normalised(float left, float top, float right, float bottom) {
    // Edges may come in either order: left 10 and right 4 give x 4 and width 6.
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
}

// Call only after hasBitmapFont has agreed, because font, atlas and bitmap are dereferenced here
// without a test.
void drawBitmapFontText(gfx::Canvas& canvas, const Rect& rect, std::string_view text,
                        const GUIStyle& style) {
    const Font& font = *style.font;
    const gfx::Bitmap& atlas = *font.atlas->bitmap;
    const float atlasWidth = static_cast<float>(font.atlas->width);
    const float atlasHeight = static_cast<float>(font.atlas->height);
    // A style size of 24 on a font of size 12 gives 2, so an advance of 7 moves the pen 14 pixels.
    // A font size of 0 or less would break the division and falls back to 1.
    const float scale = font.fontSize > 0 ? static_cast<float>(style.fontSize) / font.fontSize : 1.0f;
    float penX = rect.x;
    const float baseline = rect.y + style.fontSize;
    for (char16_t c : Utf8Text::toUtf16(text)) {
        const auto found = font.glyphs.find(c);
        // An unknown character becomes an all-zero glyph: empty rectangles and no pen movement.
        const CharacterInfo glyph = found == font.glyphs.end() ? CharacterInfo{} : found->second;
        const float sourceLeft = glyph.uv.x * atlasWidth;
        const float sourceTop = glyph.uv.y * atlasHeight;
        const gfx::RectF source =
            normalised(sourceLeft, sourceTop, sourceLeft + glyph.uv.width * atlasWidth,
                       sourceTop + glyph.uv.height * atlasHeight);
        const float left = penX + glyph.vert.x * scale;
        // Glyph heights count upward from the baseline but canvas y grows downward, hence the
        // subtractions. With baseline 30, scale 1, vert.y 10 and vert.height -12, the glyph spans
        // 20 to 32.
        const float top = baseline - glyph.vert.y * scale;
        const gfx::RectF dest =
            normalised(left, top, left + glyph.vert.width * scale, top - glyph.vert.height * scale);
        canvas.drawBitmapRect(atlas, source, dest);
        penX += glyph.advance * scale;
    }
}

bool hasBitmapFont(const GUIStyle* style) {
    return style && style->font && style->font->isBitmapFont && style->font->atlas &&
           style->font->atlas->bitmap;
}
}  // namespace

void GUI::DrawTexture(const Rect& rect, const Texture2D* texture) {
    if (!canvas || !texture || !texture->bitmap) return;
    gfx::Paint paint;
    // Modulate multiplies the pixels by the current colour, so opaque white leaves them as they
    // are and a lower alpha fades them.
    paint.colorFilter = gfx::ColorFilter{color.toArgb(), gfx::BlendMode::Modulate};
    const gfx::Bitmap& pixels = *texture->bitmap;
    canvas->drawBitmapRect(pixels, {0, 0, static_cast<float>(pixels.width()), static_cast<float>(pixels.height())},
                           toRectF(rect), &paint);
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle* style) {
    if (!canvas) return;
    if (hasBitmapFont(style)) {
        drawBitmapFontText(*canvas, rect, text, *style);
        return;
    }
    // Without a style the text is 12 pixels high and opaque white.
    const int size = style ? style->fontSize : 12;
    gfx::Paint paint;
    paint.antialias = true;
    paint.color = style ? style->normal.textColor.toArgb() : 0xFFFFFFFFu;
    std::shared_ptr<gfx::Typeface> typeface = style && style->font ? style->font->typeface : nullptr;
    canvas->drawText(text, rect.x, rect.y + size, gfx::Font(std::move(typeface), static_cast<float>(size)),
                     paint);
}

void GUI::BeginGroup(const Rect& rect) {
    if (!canvas) return;
    // Saved before the clip and the translation, so that restoring to this count undoes both,
    // along with any rotation made inside the group.
    groupSaveCounts.push_back(canvas->save());
    // The rectangle is in the outer coordinates, so the clip must precede the translation; the
    // other way round, a group at (5, 5) would be clipped from (10, 10).
    canvas->clipRect(toRectF(rect));
    if (rect.x != 0 || rect.y != 0) canvas->translate(rect.x, rect.y);
}

void GUI::EndGroup() {
    // An EndGroup with no open group is ignored.
    if (!canvas || groupSaveCounts.empty()) return;
    canvas->restoreToCount(groupSaveCounts.back());
    groupSaveCounts.pop_back();
}

void GUIUtility::RotateAroundPivot(float angle, Vector2 pivot) {
    if (!GUI::canvas) return;
    GUI::canvas->rotate(angle, pivot.x, pivot.y);
}

void Graphics::DrawTexture(const Rect& screen, const Texture2D* texture) {
    if (!GUI::canvas || !texture || !texture->bitmap) return;
    const gfx::Bitmap& pixels = *texture->bitmap;
    GUI::canvas->drawBitmapRect(
        pixels, {0, 0, static_cast<float>(pixels.width()), static_cast<float>(pixels.height())},
        toRectF(screen));
}

void Graphics::DrawTexture(const Rect& screen, const Texture2D* texture, const Rect& source, int, int,
                           int, int) {
    if (!GUI::canvas || !texture || !texture->bitmap) return;
    const gfx::Bitmap& pixels = *texture->bitmap;
    float sx = source.x * texture->width;
    // The source is in fractions with y counted from the bottom, while bitmap rows count from the
    // top. At height 100, y 0.25 and height 0.25 give sy 50 and sh 25.
    float sy = (1 - source.y - source.height) * texture->height;
    float sw = source.width * texture->width;
    float sh = source.height * texture->height;
    // A negative size is turned into the same area with a positive one: sx 30 and sw -10 become 20
    // and 10.
    if (sw < 0) sx += sw, sw = -sw;
    if (sh < 0) sy += sh, sh = -sh;
    Rect dest = screen;
    if (dest.width < 0) dest.x += dest.width, dest.width = -dest.width;
    if (dest.height < 0) dest.y += dest.height, dest.height = -dest.height;
    // Cuts the source to the bitmap's real pixels; one lying wholly outside ends with right <=
    // left or bottom <= top and draws nothing.
    const float left = std::max(sx, 0.0f);
    const float top = std::max(sy, 0.0f);
    const float right = std::min(sx + sw, static_cast<float>(pixels.width()));
    const float bottom = std::min(sy + sh, static_cast<float>(pixels.height()));
    if (right <= left || bottom <= top || dest.width <= 0 || dest.height <= 0) return;
    GUI::canvas->drawBitmapRect(pixels, {left, top, right - left, bottom - top}, toRectF(dest));
}

}  // namespace UnityEngine
