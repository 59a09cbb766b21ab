/*
 * Turns a path or encoded bytes into an mImage handle around an Image. createImage and
 * createImageIfPresent look for a stored record first and then for a packaged picture in the
 * folder of the current zoom level, while createImageAll uses the given path alone. Records are
 * keyed by the path with its slashes flattened.
 */
#include "platform/mImage.h"

#include <algorithm>

#include "platform/Rms.h"
#include "platform/mGraphics.h"
#include "platform/unity/Resources.h"

namespace {
// Passes a null image on as a null handle, so the path loaders need no test of their own; the byte
// overload does not go through here.
std::shared_ptr<mImage> holding(std::shared_ptr<Image> image) {
    if (!image) return nullptr;
    auto handle = std::make_shared<mImage>();
    handle->image = std::move(image);
    return handle;
}
}  // namespace

std::shared_ptr<mImage> mImage::createImage(const std::string& path) {
    // This client's device type is not 0, so downloaded pictures come first.
    if (std::optional<Rms::Bytes> record = Rms::loadRMS("Main_Image" + getUrlImage(path))) {
        return createImage(*record);
    }
    return holding(Image::createImage("/x" + std::to_string(mGraphics::zoomLevel) + path));
}

std::shared_ptr<mImage> mImage::createImageIfPresent(const std::string& path) {
    if (std::optional<Rms::Bytes> record = Rms::loadRMS("Main_Image" + getUrlImage(path))) {
        return createImage(*record);
    }
    // At zoom 1, "/a/b.png" is tried as the record "Main_Image_a_b.png" and then as
    // "res/x1/a/b.png" put through cutPng.
    const std::string resource = Image::cutPng("res/x" + std::to_string(mGraphics::zoomLevel) + path);
    auto texture = UnityEngine::Resources::Load<UnityEngine::Texture2D>(resource);
    if (!texture) return nullptr;
    auto image = std::make_shared<Image>();
    image->texture = std::move(texture);
    image->width = image->texture->width;
    image->height = image->texture->height;
    return holding(std::move(image));
}

std::shared_ptr<mImage> mImage::createImage(const std::vector<int8_t>& bytes) {
    auto handle = std::make_shared<mImage>();
    handle->image = Image::createImage(bytes, 0, static_cast<int32_t>(bytes.size()));
    return handle;
}

std::shared_ptr<mImage> mImage::createImageAll(const std::string& path) {
    return holding(Image::createImage(path));
}

std::string mImage::getUrlImage(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '/', '_');
    return out;
}

// Without an image the old sizes stay. The integer division drops the remainder: 25 pixels at zoom
// 2 give 12.
void mImage::setWH() {
    if (!image) return;
    width = image->width / mGraphics::zoomLevel;
    height = image->height / mGraphics::zoomLevel;
}
