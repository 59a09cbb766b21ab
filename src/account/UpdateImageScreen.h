#pragma once
#include <cstdint>

// The first-run picture download screen. So far only its progress counters,
// which the picture queue of the record store keeps up to date.
class UpdateImageScreen {
public:
    // Pictures expected.
    static inline int32_t downloadTotal = 0;
    // Pictures received or saved so far.
    static inline int32_t downloadSaved = 0;
};
