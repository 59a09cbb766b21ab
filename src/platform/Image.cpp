#include "platform/Image.h"

#include <exception>

#include "platform/unity/Resources.h"

std::string Image::cutPng(const std::string& path) {
    std::string out = path;
    for (size_t at = out.find(".png"); at != std::string::npos; at = out.find(".png", at)) {
        out.erase(at, 4);
    }
    return out;
}

std::shared_ptr<Image> Image::createImage(const std::string& path) {
    try {
        auto image = std::make_shared<Image>();
        std::shared_ptr<UnityEngine::Texture2D> texture =
            UnityEngine::Resources::Load<UnityEngine::Texture2D>(cutPng("res" + path));
        if (!texture) {
            // The game's pictures are not shipped with the client: a missing
            // one keeps its one-pixel stand-in size but draws nothing.
            texture = std::make_shared<UnityEngine::Texture2D>(1, 1);
            texture->SetPixel(0, 0, UnityEngine::Color{0, 0, 0, 0});
        }
        image->texture = texture;
        image->width = texture->width;
        image->height = texture->height;
        return image;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<Image> Image::createImage(const std::vector<int8_t>& bytes, int32_t offset,
                                          int32_t length) {
    if (offset < 0 || length <= 0 || static_cast<int64_t>(offset) + length > static_cast<int64_t>(bytes.size())) {
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    // The engine this mirrors sent every pixel through a float round trip
    // that lowered each channel by one; the decoded pixels are kept as they
    // are instead.
    image->texture->LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()) + offset,
                              static_cast<size_t>(length));
    image->width = image->texture->width;
    image->height = image->texture->height;
    return image;
}

UnityEngine::Color Image::getColor(int32_t argb) {
    const auto value = static_cast<uint32_t>(argb);
    constexpr float kStep = 1.0f / 256.0f;
    return {((value >> 16) & 0xFF) * kStep, ((value >> 8) & 0xFF) * kStep, (value & 0xFF) * kStep,
            (value >> 24) * kStep};
}

int32_t Image::getIntByColor(const UnityEngine::Color& color) {
    return static_cast<int32_t>(color.toArgb());
}
