#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A server picture waiting to be written as a record: by id ("SUB_image")
// or by name ("Main_Image_").
struct idSaveImage {
    std::vector<int8_t> data;
    std::string name;
    int16_t id = 0;
};
