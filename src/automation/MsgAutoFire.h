#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// Settings of the automatic attack dialog. Only the settings exist so far;
// the dialog joins them with the UI framework.
class MsgAutoFire {
public:
    // One support skill the automatic attack may cast, and whether it does.
    struct BuffEntry {
        int16_t skillId = 0;
        int16_t enabled = 0;
        bool operator==(const BuffEntry&) const = default;
    };

    // 1 all skills, 2 basic skills, -1 off; 0 while none was chosen.
    static inline int8_t autoFireChoice = 0;
    // Absent until the dialog or the server gives one.
    static inline std::optional<std::vector<BuffEntry>> autoBuffTable;
    // Some entry of the table is enabled.
    static inline bool autoBuffOn = false;
    static inline bool autoReviveItem = false;
};
