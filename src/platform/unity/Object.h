#pragma once
#include <optional>
#include <string>

namespace UnityEngine {

// Base of the engine-style objects. Held by std::shared_ptr where several
// owners share one (textures, fonts, assets).
class Object {
public:
    std::optional<std::string> name;

    virtual ~Object() = default;
    virtual const char* className() const { return "Object"; }
    // `name`, or the class name when there is none.
    virtual std::string ToString() const { return name ? *name : className(); }
};

}  // namespace UnityEngine
