#pragma once
// Small drawing helpers shared by the HUD's painters.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"

namespace hudpaint {

// The screen's width, height and half width.
inline int32_t w() { return GameCanvas::canvasWidth; }
inline int32_t h() { return GameCanvas::canvasHeight; }
inline int32_t hw() { return GameCanvas::canvasHalfWidth; }

constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kMirrored = 2;

inline void fill(mGraphics& g, int32_t colour, int32_t x, int32_t y, int32_t w, int32_t h) {
    g.setColor(colour);
    g.fillRect(x, y, w, h);
}

// A picture looked for once: never null afterwards, so a missing file is
// not looked for again (it draws nothing).
inline std::shared_ptr<mImage> loadOnce(const std::string& path) {
    std::shared_ptr<mImage> picture = mImage::createImage(path);
    return picture ? picture : std::make_shared<mImage>();
}

}  // namespace hudpaint
