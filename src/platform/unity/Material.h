#pragma once
#include <string>
#include <vector>

#include "platform/unity/Color.h"
#include "platform/unity/Object.h"
#include "platform/unity/Vector2.h"

namespace UnityEngine {

// A material made from a shader text; kept only because the drawing API
// makes one. Nothing draws with it and the shader text is not kept.
class Material : public Object {
public:
    Color color{1, 1, 1, 1};
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    int renderQueue = 2000;
    std::vector<std::string> shaderKeywords;
    int hideFlags = 0;

    explicit Material(const std::string& /*shaderText*/) {}
    const char* className() const override { return "Material"; }
};

}  // namespace UnityEngine
