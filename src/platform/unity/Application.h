#pragma once

namespace UnityEngine {

class Application {
public:
    // Frames per second the loop paces to: 60 while warming up, 30 after.
    static inline int targetFrameRate = 60;
};

}  // namespace UnityEngine
