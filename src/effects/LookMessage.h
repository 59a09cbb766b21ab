#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// A look the server sends on request (a decoration template, message -44,
// or an object animation, message 74 action 0): a 16-bit id, a 16-bit
// length n, n bytes, then the rest. Servers put either the data or the
// picture in the n bytes; n bytes that begin with a PNG or JPEG signature
// are the picture and the rest the data, any others are the data and the
// rest the picture.
struct LookMessage {
    int16_t id = 0;
    std::vector<int8_t> data;
    std::vector<int8_t> picture;

    // None when the message is shorter than its length or the length is
    // negative.
    static std::optional<LookMessage> read(const std::vector<int8_t>& bytes);
    static bool isPicture(const std::vector<int8_t>& bytes);
};
