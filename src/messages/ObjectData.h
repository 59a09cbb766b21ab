#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/MainImage.h"

// Server pictures kept as records. Only the record side exists so far; the
// picture caches join this class with the message handlers.
class ObjectData {
public:
    // Stores a server picture as the record "SUB_image" + id.
    static void setToRms(const std::vector<int8_t>& data, int16_t id);
    // Stores a downloaded picture as the record "Main_Image_" + name; a name
    // the record store refuses stores nothing.
    static void saveImageToRmsAndroid(const std::vector<int8_t>& data, const std::string& name);

    // Picture cache: one table per image category (the base of its id range:
    // 10000 small images, 24000 effect sheets, 25000 low-graphics sheets ...),
    // entries by the id in decimal.
    using ImageTable = std::unordered_map<std::string, std::shared_ptr<MainImage>>;
    static ImageTable& tableOf(int32_t base);
    // The entry of id in the table (made empty when missing; its picture
    // arrives later), its last use stamped; null for id -1.
    static std::shared_ptr<MainImage> getImageAll(int32_t id, ImageTable& table, int32_t base);
};
