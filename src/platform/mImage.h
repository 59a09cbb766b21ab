#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

// The picture handle that drawing code passes around. Drawing reads the size
// from `image` itself; `width` and `height` are filled only by setWH.
class mImage {
public:
    std::shared_ptr<Image> image;
    int32_t width = 0;
    int32_t height = 0;

    // A picture by packaged path (starting with "/"): the downloaded copy in
    // the record "Main_Image" + getUrlImage(path) when there is one (used
    // whether or not it decodes), else the resource res/x<zoom> + path. Null
    // only when loading raises.
    static std::shared_ptr<mImage> createImage(const std::string& path);
    // The same, but null when neither the downloaded copy nor the packaged
    // file is there (instead of a stand-in that draws nothing).
    static std::shared_ptr<mImage> createImageIfPresent(const std::string& path);
    // A handle on the decoded bytes; returned even when they do not decode.
    static std::shared_ptr<mImage> createImage(const std::vector<int8_t>& bytes);
    // The resource "res" + path, without the zoom folder.
    static std::shared_ptr<mImage> createImageAll(const std::string& path);
    // Every "/" made "_".
    static std::string getUrlImage(const std::string& path);
    void setWH();
};
