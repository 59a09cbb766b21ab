#pragma once
#include <memory>

#include "platform/gfx/Bitmap.h"

namespace gfx {

// Shows a bitmap on the current OpenGL context: one texture, re-uploaded each
// frame, drawn as a quad filling the viewport. All entry points are looked up
// through the resolver, so nothing links against the GL library.
class GlPresenter {
public:
    using Resolver = void* (*)(const char* name);

    // Nothing when an entry point is missing; the caller then presents in
    // software.
    static std::unique_ptr<GlPresenter> create(Resolver resolve);
    ~GlPresenter();

    void present(const Bitmap& frame, int viewportWidth, int viewportHeight);

private:
    struct Functions;
    explicit GlPresenter(std::unique_ptr<Functions> gl);

    std::unique_ptr<Functions> gl_;
    unsigned texture_ = 0;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace gfx
