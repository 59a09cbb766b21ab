#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/unity/Object.h"

namespace UnityEngine {

// A packaged text or data file: its bytes unchanged, and the same bytes as
// text (UTF-8).
class TextAsset : public Object {
public:
    std::string text;
    std::vector<uint8_t> bytes;

    explicit TextAsset(std::vector<uint8_t> data)
        : text(data.begin(), data.end()), bytes(std::move(data)) {}
    const char* className() const override { return "TextAsset"; }
    std::string ToString() const override { return text; }
};

}  // namespace UnityEngine
