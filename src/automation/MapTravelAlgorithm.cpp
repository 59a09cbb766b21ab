#include "automation/MapTravelAlgorithm.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

#include "automation/BotClock.h"
#include "automation/MapTravelData.h"

namespace {
using Way = MapTravelAlgorithm::Way;

// The "future and back" pattern: one of kBefore, then kTurn, then kBack.
constexpr int32_t kTurn = 102;
constexpr int32_t kBack = 24;
bool isBefore(int32_t map) { return map == 27 || map == 28 || map == 29; }

constexpr int32_t kFar = std::numeric_limits<int32_t>::max();

// The link table with dense node numbers, neighbour lists without repeats
// (a repeated neighbour only repeats ways already seen), and the reverse
// lists for searching backwards from the target.
struct Graph {
    std::vector<int32_t> ids;
    std::unordered_map<int32_t, int32_t> index;
    std::vector<std::vector<int32_t>> next;
    std::vector<std::vector<int32_t>> previous;

    int32_t node(int32_t id) {
        auto [at, added] = index.try_emplace(id, static_cast<int32_t>(ids.size()));
        if (added) {
            ids.push_back(id);
            next.emplace_back();
            previous.emplace_back();
        }
        return at->second;
    }

    explicit Graph(const MapLinks& links) {
        for (const auto& [id, neighbours] : links.neighbours) {
            node(id);
            for (int32_t neighbourId : neighbours) node(neighbourId);
        }
        // The node whose list last took each node: repeats are seen at once.
        std::vector<int32_t> takenBy(ids.size(), -1);
        for (const auto& [id, neighbours] : links.neighbours) {
            const int32_t from = index.at(id);
            for (int32_t neighbourId : neighbours) {
                const int32_t to = index.at(neighbourId);
                if (takenBy[static_cast<size_t>(to)] == from) continue;
                takenBy[static_cast<size_t>(to)] = from;
                next[static_cast<size_t>(from)].push_back(to);
                previous[static_cast<size_t>(to)].push_back(from);
            }
        }
    }

    size_t size() const { return ids.size(); }
};

// One search: the way so far fixes the start, and its maps before the
// start may not be entered again.
class Search {
public:
    Search(const MapLinks& links, int32_t targetId, const Way& way) : graph_(links), way_(way) {
        start_ = graph_.node(way.back());
        target_ = graph_.node(targetId);
        blocked_.assign(graph_.size(), false);
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            const auto found = graph_.index.find(way[i]);
            if (found != graph_.index.end()) blocked_[static_cast<size_t>(found->second)] = true;
        }
    }

    // The first shortest way, and the first shortest of those that do not
    // go future and back; the better of the two is the answer.
    std::optional<Way> run() {
        // A way never enters a map it has passed.
        if (!open(target_)) return std::nullopt;
        std::vector<Way> found;
        if (auto shortest = shortestWay()) found.push_back(std::move(*shortest));
        if (auto plain = shortestPlainWay()) found.push_back(std::move(*plain));
        return MapTravelAlgorithm::GetBestWay(found);
    }

private:
    bool open(int32_t node) const { return !blocked_[static_cast<size_t>(node)]; }
    int32_t id(int32_t node) const { return graph_.ids[static_cast<size_t>(node)]; }

    // Steps to the target for every node, searching backwards. A way stops
    // at the target, so nothing is reached through it.
    std::optional<Way> shortestWay() const {
        std::vector<int32_t> distance(graph_.size(), kFar);
        std::deque<int32_t> queue{target_};
        distance[static_cast<size_t>(target_)] = 0;
        while (!queue.empty()) {
            const int32_t node = queue.front();
            queue.pop_front();
            for (int32_t before : graph_.previous[static_cast<size_t>(node)]) {
                if (!open(before) || distance[static_cast<size_t>(before)] != kFar) continue;
                distance[static_cast<size_t>(before)] = distance[static_cast<size_t>(node)] + 1;
                queue.push_back(before);
            }
        }
        if (distance[static_cast<size_t>(start_)] == kFar) return std::nullopt;
        // Each step takes the first neighbour one step nearer: the way that
        // comes first in depth-first order among the shortest. Nearer and
        // nearer, it never meets a map twice.
        Way result = way_;
        for (int32_t node = start_; node != target_;) {
            const auto& after = graph_.next[static_cast<size_t>(node)];
            const auto nearer = std::find_if(after.begin(), after.end(), [&](int32_t candidate) {
                return open(candidate) &&
                       distance[static_cast<size_t>(candidate)] == distance[static_cast<size_t>(node)] - 1;
            });
            if (nearer == after.end()) return std::nullopt;
            node = *nearer;
            result.push_back(id(node));
        }
        return result;
    }

    // Ways that avoid the pattern, as walks over states: a node with a bit
    // that at kTurn tells whether the walk came from a "before" map, and
    // elsewhere whether kTurn is behind it (it may be entered only once).
    // The shortest such walk never meets a map twice (cutting a loop out
    // would give a shorter one that still avoids the pattern), so it is a
    // way; and every way that avoids the pattern is such a walk.
    int32_t state(int32_t node, bool bit) const { return node * 2 + (bit ? 1 : 0); }
    bool isTurn(int32_t node) const { return id(node) == kTurn; }

    // The state after stepping from (node, bit) to `after`; -1 when the
    // step makes the pattern or enters kTurn a second time.
    int32_t stepTo(int32_t node, bool bit, int32_t after) const {
        const bool turnBehind = isTurn(node) || bit;
        if (isTurn(node) && bit && id(after) == kBack) return -1;
        if (isTurn(after)) return turnBehind ? -1 : state(after, isBefore(id(node)));
        return state(after, turnBehind);
    }

    int32_t startState() const {
        const size_t n = way_.size();
        if (isTurn(start_)) return state(start_, n >= 2 && isBefore(way_[n - 2]));
        const bool turnBehind = std::find(way_.begin(), way_.end(), kTurn) != way_.end();
        return state(start_, turnBehind);
    }

    std::optional<Way> shortestPlainWay() const {
        if (MapTravelAlgorithm::IsWayGoFutureAndBack(way_)) return std::nullopt;
        std::vector<int32_t> distance(graph_.size() * 2, kFar);
        std::deque<int32_t> queue;
        for (bool bit : {false, true}) {
            distance[static_cast<size_t>(state(target_, bit))] = 0;
            queue.push_back(state(target_, bit));
        }
        while (!queue.empty()) {
            const int32_t current = queue.front();
            queue.pop_front();
            const int32_t node = current / 2;
            for (int32_t before : graph_.previous[static_cast<size_t>(node)]) {
                if (!open(before) || before == target_) continue;
                for (bool bit : {false, true}) {
                    const int32_t from = state(before, bit);
                    if (stepTo(before, bit, node) != current || distance[static_cast<size_t>(from)] != kFar) continue;
                    distance[static_cast<size_t>(from)] = distance[static_cast<size_t>(current)] + 1;
                    queue.push_back(from);
                }
            }
        }
        int32_t current = startState();
        if (distance[static_cast<size_t>(current)] == kFar) return std::nullopt;
        Way result = way_;
        while (current / 2 != target_) {
            const int32_t node = current / 2;
            int32_t nearer = -1;
            for (int32_t after : graph_.next[static_cast<size_t>(node)]) {
                const int32_t next = open(after) ? stepTo(node, current % 2 == 1, after) : -1;
                if (next >= 0 && distance[static_cast<size_t>(next)] == distance[static_cast<size_t>(current)] - 1) {
                    nearer = next;
                    break;
                }
            }
            if (nearer < 0) return std::nullopt;
            current = nearer;
            result.push_back(id(current / 2));
        }
        return result;
    }

    Graph graph_;
    const Way& way_;
    int32_t start_ = 0;
    int32_t target_ = 0;
    std::vector<bool> blocked_;
};
}  // namespace

std::optional<Way> MapTravelAlgorithm::FindWay(int32_t target, const Way& way) {
    if (way.empty()) return std::nullopt;
    if (way.back() == target) return way;
    const MapTravelData& data = MapTravelData::Instance();
    if (!data.links || !data.links->neighbours.contains(way.back())) return std::nullopt;
    const MapLinks& links = *data.links;
    // Only a search from a one-map way is about (start, target) alone.
    if (way.size() > 1) return Search(links, target, way).run();

    const int64_t now = BotClock::nowMs();
    const auto key = std::make_pair(way.back(), target);
    const auto known = links.answers.find(key);
    if (known != links.answers.end() && (known->second.way || now - known->second.searchedAtMs < kNoWayRetryMs)) {
        return known->second.way;
    }
    auto found = Search(links, target, way).run();
    if (links.answers.size() >= kMaxAnswers) links.answers.clear();
    links.answers[key] = {found, now};
    return found;
}

std::optional<Way> MapTravelAlgorithm::GetBestWay(const std::vector<Way>& ways) {
    if (ways.empty()) return std::nullopt;
    const Way* best = &ways.front();
    for (const Way& way : ways) {
        if (IsWayBetter(way, *best)) best = &way;
    }
    return *best;
}

bool MapTravelAlgorithm::IsWayBetter(const Way& way, const Way& other) {
    const bool wayTurns = IsWayGoFutureAndBack(way);
    const bool otherTurns = IsWayGoFutureAndBack(other);
    if (wayTurns != otherTurns) return otherTurns;
    return way.size() < other.size();
}

bool MapTravelAlgorithm::IsWayGoFutureAndBack(const Way& way) {
    for (size_t i = 1; i + 1 < way.size(); ++i) {
        if (way[i] == kTurn && way[i + 1] == kBack && isBefore(way[i - 1])) return true;
    }
    return false;
}
