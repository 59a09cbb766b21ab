#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/unity/Color.h"
#include "platform/unity/Texture2D.h"

// A decoded picture: a texture and its size in device pixels. Made from a
// packaged resource path or from encoded bytes (PNG or JPEG).
class Image {
public:
    // A new picture is an empty 1 × 1 texture.
    std::shared_ptr<UnityEngine::Texture2D> texture = std::make_shared<UnityEngine::Texture2D>(1, 1);
    int32_t width = 1;
    int32_t height = 1;

    // The packaged picture "res" + path (every ".png" removed, so the
    // resource loader tries its extensions). A missing or undecodable file
    // gives a 1 × 1 invisible picture; null only when loading raises.
    static std::shared_ptr<Image> createImage(const std::string& path);
    // bytes[offset .. offset + length - 1] decoded. Null when the slice
    // leaves the array or is empty. Bytes that do not decode give a 1 × 1
    // picture without pixels, which draws nothing. The decoded pixels are
    // kept exactly as decoded.
    static std::shared_ptr<Image> createImage(const std::vector<int8_t>& bytes, int32_t offset,
                                              int32_t length);
    static std::string cutPng(const std::string& path);
    // 0xAARRGGBB to a colour: each byte × 1/256.
    static UnityEngine::Color getColor(int32_t argb);
    // A colour to 0xAARRGGBB: each component × 255, truncated.
    static int32_t getIntByColor(const UnityEngine::Color& color);
    // Frame-loop end of picture creation handed over by other threads;
    // nothing hands any over, so it has nothing to do.
    static void update() {}
};
