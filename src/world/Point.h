#pragma once
#include <cstdint>
#include <memory>
#include <string>

class MainObject;
class mImage;

// The general particle and marker record of effects, ships, backgrounds
// and the offline maps. Each user gives the general fields its own meaning;
// the record itself only moves.
class Point {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t vx = 0;
    int32_t vy = 0;
    int32_t frame = 0;
    // General values; each user says what they hold for it.
    int32_t size = 0;
    int32_t colour = 0;
    int32_t value = 0;
    int32_t life = 0;
    int32_t stage = 0;
    int32_t type = 0;
    int32_t side = 0;
    int8_t flag = 0;
    int8_t flag2 = 0;
    // A gate's name.
    std::string name;
    std::shared_ptr<mImage> image;
    std::shared_ptr<MainObject> attached;

    Point() = default;
    Point(int32_t x, int32_t y) : x(x), y(y) {}

    void update() {
        frame += 1;
        x += vx;
        y += vy;
    }
};
