#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Decimal 32-bit integer as the game's files write them: surrounding white
// space and one leading sign are accepted, anything else is a failure.
std::optional<int32_t> parseInt32(std::string_view text);
// The same for a 64-bit integer, for values that must be range-checked
// before they become 32-bit.
std::optional<int64_t> parseInt64(std::string_view text);
