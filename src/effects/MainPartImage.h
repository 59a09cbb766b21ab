#pragma once
#include <cstdint>

// One rectangle of a decoration template's picture, in pixels (signed
// bytes as the server sends them; drawing clamps them to the picture).
struct MainPartImage {
    int8_t idImage = 0;
    int8_t x = 0;
    int8_t y = 0;
    int8_t w = 0;
    int8_t h = 0;
};
