#pragma once

namespace UnityEngine {

// Size of the drawing surface in pixels, set whenever the surface is made.
class Screen {
public:
    static inline int width = 1024;
    static inline int height = 600;
};

}  // namespace UnityEngine
