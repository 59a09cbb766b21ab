#pragma once

namespace UnityEngine {

class Time {
public:
    // Seconds since the frame loop started, set at the top of each frame.
    static inline float time = 0;
};

}  // namespace UnityEngine
