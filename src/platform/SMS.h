#pragma once
#include <cstdint>

// The in-app text-message send of phone builds. The desktop has no phone
// plug-in: a requested send is dropped, so the per-frame poll never finds a
// send under way.
class SMS {
public:
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kStarting = 1;
    static constexpr int32_t kRequested = 2;

    static inline int32_t requestState = kIdle;
    static inline bool sending = false;

    static void update() {
        if (requestState == kRequested) requestState = kIdle;
    }
};
