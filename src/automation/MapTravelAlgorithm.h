#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The way search over the maps' link graph (MapTravelData::links).
//
// The answer is the best simple way from the given way's last map to the
// target, beginning with the given way: a way that does not go "future and
// back" (below) beats one that does, then the shorter way wins, and of
// equal ways the first in depth-first order over the neighbour lists. It
// is found in time linear in the graph's size, without listing every way,
// and kept per (start, target) while the link table lives; a search that
// found no way is repeated at most every kNoWayRetryMs.
class MapTravelAlgorithm {
public:
    using Way = std::vector<int32_t>;
    static constexpr int64_t kNoWayRetryMs = 5000;
    // More remembered answers than this start the memory afresh.
    static constexpr size_t kMaxAnswers = 256;

    static std::optional<Way> FindWay(int32_t target, const Way& way);
    // The best of the ways (the earliest of equals); none for no ways.
    static std::optional<Way> GetBestWay(const std::vector<Way>& ways);
    static bool IsWayBetter(const Way& way, const Way& other);
    // Somewhere inside the way: 27, 28 or 29, then 102, then 24.
    static bool IsWayGoFutureAndBack(const Way& way);
};
