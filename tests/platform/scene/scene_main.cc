// Test-only program: opens a window the way the client does (OpenGL, or the
// window surface with GAME_CLIENT_SOFTWARE_SURFACE=1) and paints a fixed
// scene through mGraphics every frame until the window is closed. The scene
// is described in tests/e2e/test_drawing.py, which checks its pixels.

#include <memory>

#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/unity/GUI.h"
#include "support/SceneWindow.h"
#include "ui/MotherCanvas.h"

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 220;

void paintScene(mGraphics& g, const std::shared_ptr<mImage>& sprite, const UnityEngine::GUIStyle& style) {
    g.setClip(0, 0, kWidth, kHeight);
    g.setColor(0x203040);
    g.fillRect(0, 0, kWidth, kHeight);
    g.setColor(0xFF0000);
    g.fillRect(10, 10, 40, 20);
    g.setColor(0xFFFFFF, 0.5f);
    g.fillRect(30, 20, 40, 20);  // half over the red
    g.setColor(0x00FF00);
    g.drawRect(100, 10, 30, 20);
    // The 12 × 8 sprite (six 4 × 4 blocks) untransformed, mirrored and
    // turned a quarter, placed by different anchors.
    g.drawRegion(sprite, 0, 0, 12, 8, 0, 20, 60, mGraphics::TOP | mGraphics::LEFT);
    g.drawRegion(sprite, 0, 0, 12, 8, 2, 60, 60, mGraphics::TOP | mGraphics::LEFT);
    g.drawRegion(sprite, 0, 0, 12, 8, 5, 110, 70, mGraphics::VCENTER | mGraphics::HCENTER);
    g.translate(140, 60);
    g.drawImage(sprite, 0, 0, mGraphics::BOTTOM | mGraphics::RIGHT);
    g.translate(-140, -60);
    // Clipped: only the left half of the sprite shows.
    g.setClip(20, 90, 6, 20);
    g.drawRegion(sprite, 0, 0, 12, 8, 0, 20, 90, 20);
    g.setClip(0, 0, kWidth, kHeight);
    g.drawString("HELLO", 20, 120, style);
}

}  // namespace

int main() {
    SceneWindow window("GfxScene", kWidth, kHeight);
    MotherCanvas::canvasWidth = kWidth;
    MotherCanvas::canvasHeight = kHeight;
    mGraphics g;
    const std::shared_ptr<mImage> sprite = mImage::createImage("/scene/sprite.png");
    UnityEngine::GUIStyle style(&UnityEngine::GUI::skin.label);
    style.fontSize = 20;
    style.normal.textColor = UnityEngine::Color{1, 1, 1, 1};
    return window.run([&] { paintScene(g, sprite, style); });
}
