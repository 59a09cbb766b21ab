#pragma once
// Scenes of the test-only program ui_scene: each scene file registers a
// set-up by name, which runs once after the texts and fonts are loaded and a
// plain backdrop screen (0x203040) is current; the program then runs the
// canvas's update and paint every frame. A scene may ask for a window of
// its own size.
//
//   static uiscene::Register scene("dialog", [] { /* fill GameCanvas */ });
#include <functional>
#include <map>
#include <string>

namespace uiscene {

constexpr int kWidth = 240;
constexpr int kHeight = 220;
constexpr int kBackdrop = 0x203040;

struct Scene {
    std::function<void()> setUp;
    int width = kWidth;
    int height = kHeight;
};

inline std::map<std::string, Scene>& scenes() {
    static std::map<std::string, Scene> registry;
    return registry;
}

struct Register {
    Register(const std::string& name, std::function<void()> setUp, int width = kWidth, int height = kHeight) {
        scenes()[name] = Scene{std::move(setUp), width, height};
    }
};

}  // namespace uiscene
