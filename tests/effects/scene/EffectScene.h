#pragma once
// Scenes of the test-only program effects_scene: each registers by name a
// set-up that fills the list of effects to show; the program paints the
// list every frame over a plain backdrop (0x203040) without updating it,
// so each effect stays at the tick its set-up ran it to.
//
//   static effectscene::Register scene("end", [](effectscene::Shown& shown) { ... });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class MainEffect;

namespace effectscene {

constexpr int kWidth = 240;
constexpr int kHeight = 220;
constexpr int kBackdrop = 0x203040;

using Shown = std::vector<std::shared_ptr<MainEffect>>;
using SetUp = std::function<void(Shown&)>;

inline std::map<std::string, SetUp>& scenes() {
    static std::map<std::string, SetUp> registry;
    return registry;
}

struct Register {
    Register(const std::string& name, SetUp setUp) { scenes()[name] = std::move(setUp); }
};

}  // namespace effectscene
