/*
 * Uploads a bitmap to an OpenGL texture and draws it as one quad. create() looks up every entry
 * point first and yields a presenter only when all are found, so the other methods call through
 * the table without checks. The texture is made on the first present() and reallocated when the
 * frame size changes. Creation aside, present() and the destructor need the context that owns the
 * texture to be current.
 */
#include "platform/gfx/GlPresenter.h"

#include <cstdint>
#include <type_traits>

namespace gfx {

namespace {
// The few OpenGL 1.x constants we use; spelled out so no GL header is needed.
constexpr unsigned kTexture2D = 0x0DE1;
constexpr unsigned kTextureMinFilter = 0x2801;
constexpr unsigned kTextureMagFilter = 0x2800;
constexpr int kNearest = 0x2600;
constexpr unsigned kRgba8 = 0x8058;
// Together with the packed type below, this reads each pixel as a native 32-bit word 0xAARRGGBB,
// which is the layout of Bitmap, so no conversion is needed on either byte order.
constexpr unsigned kBgra = 0x80E1;
constexpr unsigned kUnsignedInt8888Rev = 0x8367;
constexpr unsigned kQuads = 0x0007;
constexpr unsigned kUnpackRowLength = 0x0CF2;
constexpr unsigned kUnpackAlignment = 0x0CF5;
constexpr unsigned kBlend = 0x0BE2;
constexpr unsigned kDepthTest = 0x0B71;
}  // namespace

struct GlPresenter::Functions {
    void (*GenTextures)(int, unsigned*);
    void (*DeleteTextures)(int, const unsigned*);
    void (*BindTexture)(unsigned, unsigned);
    void (*TexParameteri)(unsigned, unsigned, int);
    void (*TexImage2D)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
    void (*TexSubImage2D)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
    void (*PixelStorei)(unsigned, int);
    void (*Viewport)(int, int, int, int);
    void (*Enable)(unsigned);
    void (*Disable)(unsigned);
    void (*Begin)(unsigned);
    void (*End)();
    void (*TexCoord2f)(float, float);
    void (*Vertex2f)(float, float);
};

std::unique_ptr<GlPresenter> GlPresenter::create(Resolver resolve) {
    if (!resolve) return nullptr;
    auto gl = std::make_unique<Functions>();
    bool complete = true;
    // Casts each address to the type of its slot. One missing name leaves `complete` false for
    // good, while the remaining lookups still run.
    auto bind = [&](auto& slot, const char* name) {
        void* address = resolve(name);
        complete = complete && address != nullptr;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(address);
    };
    bind(gl->GenTextures, "glGenTextures");
    bind(gl->DeleteTextures, "glDeleteTextures");
    bind(gl->BindTexture, "glBindTexture");
    bind(gl->TexParameteri, "glTexParameteri");
    bind(gl->TexImage2D, "glTexImage2D");
    bind(gl->TexSubImage2D, "glTexSubImage2D");
    bind(gl->PixelStorei, "glPixelStorei");
    bind(gl->Viewport, "glViewport");
    bind(gl->Enable, "glEnable");
    bind(gl->Disable, "glDisable");
    bind(gl->Begin, "glBegin");
    bind(gl->End, "glEnd");
    bind(gl->TexCoord2f, "glTexCoord2f");
    bind(gl->Vertex2f, "glVertex2f");
    if (!complete) return nullptr;
    return std::unique_ptr<GlPresenter>(new GlPresenter(std::move(gl)));
}

GlPresenter::GlPresenter(std::unique_ptr<Functions> gl) : gl_(std::move(gl)) {}

GlPresenter::~GlPresenter() {
    // Zero means that present() never created a texture.
    if (texture_) gl_->DeleteTextures(1, &texture_);
}

void GlPresenter::present(const Bitmap& frame, int viewportWidth, int viewportHeight) {
    if (frame.empty()) return;
    if (!texture_) {
        gl_->GenTextures(1, &texture_);
    }
    gl_->BindTexture(kTexture2D, texture_);
    gl_->PixelStorei(kUnpackAlignment, 4);
    // Bitmap rows are tightly packed. Both unpack settings are context state that other code may
    // have changed, so they are set for each upload.
    gl_->PixelStorei(kUnpackRowLength, frame.width());
    // The stored size starts at 0 by 0 and empty frames have already returned, so the first frame
    // always takes this branch and allocates storage.
    if (frame.width() != textureWidth_ || frame.height() != textureHeight_) {
        // The default minifying filter expects mipmaps; without this the texture, which has only
        // level 0, would be incomplete and not sampled.
        gl_->TexParameteri(kTexture2D, kTextureMinFilter, kNearest);
        gl_->TexParameteri(kTexture2D, kTextureMagFilter, kNearest);
        gl_->TexImage2D(kTexture2D, 0, kRgba8, frame.width(), frame.height(), 0, kBgra,
                        kUnsignedInt8888Rev, frame.row(0));
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
    } else {
        // Overwrites the existing storage, which is valid only because the size is unchanged.
        gl_->TexSubImage2D(kTexture2D, 0, 0, 0, frame.width(), frame.height(), kBgra,
                           kUnsignedInt8888Rev, frame.row(0));
    }
    gl_->Viewport(0, 0, viewportWidth, viewportHeight);
    // The frame replaces what is in the viewport, so its alpha must not mix with the old contents.
    gl_->Disable(kBlend);
    gl_->Disable(kDepthTest);
    gl_->Enable(kTexture2D);
    // Texture row 0 is the picture's top row, so it maps to the top edge.
    gl_->Begin(kQuads);
    gl_->TexCoord2f(0, 0);
    // Corners at -1 and 1 fill the viewport as long as the context's matrices are identity; none
    // are set here.
    gl_->Vertex2f(-1, 1);
    gl_->TexCoord2f(1, 0);
    gl_->Vertex2f(1, 1);
    gl_->TexCoord2f(1, 1);
    gl_->Vertex2f(1, -1);
    gl_->TexCoord2f(0, 1);
    gl_->Vertex2f(-1, -1);
    gl_->End();
    gl_->Disable(kTexture2D);
}

}  // namespace gfx
