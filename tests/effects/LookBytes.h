#pragma once
// Byte builders for the looks the server sends: object animation data,
// decoration template data, a small PNG, and the message around them in
// either layout (data first or picture first).
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "messages/MessageTestSupport.h"
#include "platform/PngWriter.h"

namespace looktest {

using msgtest::Bytes;
using msgtest::Payload;

struct AnimPart {
    int dx;
    int dy;
    int smallImage;
    int flip = 0;
    int layer = 0;
};

struct Rect {
    int id;
    int x;
    int y;
    int w;
    int h;
};

// Animation data: picture rectangles, frames of parts, the sequence, a
// skipped byte, three auxiliary lists and (when `tail`) three values.
inline Payload animation(const std::vector<Rect>& rects, const std::vector<std::vector<AnimPart>>& frames,
                         const std::vector<int>& sequence, bool tail = false) {
    Payload p;
    p.b(int(rects.size()));
    for (const Rect& r : rects) p.b(r.id).b(r.x).b(r.y).b(r.w).b(r.h);
    p.s(int(frames.size()));
    for (const auto& parts : frames) {
        p.b(int(parts.size()));
        for (const AnimPart& a : parts) p.s(a.dx).s(a.dy).b(a.smallImage).b(a.flip).b(a.layer);
    }
    p.b(int(sequence.size()));
    for (int entry : sequence) p.s(entry);
    p.b(0);
    p.b(2).b(1).b(2).b(0).b(1).b(9);
    if (tail) p.b(4).b(5).b(6);
    return p;
}

struct TemplatePart {
    int dx;
    int dy;
    int piece;
};

// Template data: pieces, frames of parts, the sequence, two spare bytes.
inline Payload decoration(const std::vector<Rect>& pieces, const std::vector<std::vector<TemplatePart>>& frames,
                          const std::vector<int>& sequence) {
    Payload p;
    p.b(int(pieces.size()));
    for (const Rect& r : pieces) p.b(r.id).b(r.x).b(r.y).b(r.w).b(r.h);
    p.s(int(frames.size()));
    for (const auto& parts : frames) {
        p.b(int(parts.size()));
        for (const TemplatePart& t : parts) p.s(t.dx).s(t.dy).b(t.piece);
    }
    p.s(int(sequence.size()));
    for (int entry : sequence) p.s(entry);
    p.b(0).b(0);
    return p;
}

// A w × h PNG, left half `left`, right half `right`.
inline Bytes png(int w, int h, uint32_t left = 0xFFCC2211u, uint32_t right = 0xFF1122CCu) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) pixels.push_back(x < w / 2 ? left : right);
    }
    const std::vector<uint8_t> raw = encodePng(w, h, pixels);
    return Bytes(raw.begin(), raw.end());
}

enum class Layout { kDataFirst, kPictureFirst };

// A test case's name with its layout.
template <class Info>
std::string nameWithLayout(const Info& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Layout::kDataFirst ? "_data_first" : "_picture_first");
}

inline Bytes message(int16_t id, const Bytes& data, const Bytes& picture, Layout layout) {
    const Bytes& first = layout == Layout::kDataFirst ? data : picture;
    const Bytes& rest = layout == Layout::kDataFirst ? picture : data;
    return Payload().s(id).s(int(first.size())).raw(first).raw(rest);
}

}  // namespace looktest
