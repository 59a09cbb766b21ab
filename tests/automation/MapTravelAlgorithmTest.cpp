// The way search: the ranking, the answers on small fixtures, agreement
// with listing every simple way on generated graphs, and its memory.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <random>
#include <set>

#include "AutomationSupport.h"
#include "automation/MapTravelAlgorithm.h"
#include "automation/MapTravelData.h"

using autotest::FakeClock;
using Way = MapTravelAlgorithm::Way;

namespace {

// A fresh link table from chains, as the waypoint file gives them.
MapLinks& linksOf(const std::vector<Way>& chains) {
    // Replacing the table also destroys the answers kept in it, so each call makes the next search
    // start afresh.
    MapLinks& links = MapTravelData::Instance().links.emplace();
    for (const Way& chain : chains) {
        for (size_t i = 0; i < chain.size(); ++i) {
            // The map before goes in ahead of the map after, and a pair met twice is listed twice.
            // From {1, 2, 3} map 2 gets {1, 3}. The tests of equal ways depend on this order.
            if (i > 0) links.neighbours[chain[i]].push_back(chain[i - 1]);
            if (i + 1 < chain.size()) links.neighbours[chain[i]].push_back(chain[i + 1]);
        }
    }
    return links;
}

// --- the reference: every simple way in depth-first order, then the best
// by the ranking's own words ---

bool turnsBack(const Way& way) {
    // Adding to i instead of subtracting from size() keeps an empty way from wrapping around to a
    // huge bound.
    for (size_t i = 1; i + 1 < way.size(); ++i) {
        const bool before = way[i - 1] >= 27 && way[i - 1] <= 29;
        if (before && way[i] == 102 && way[i + 1] == 24) return true;
    }
    return false;
}

// `way` holds the maps walked so far and must not be empty. Each branch takes its own step back,
// so the caller gets it back unchanged.
void listWays(const MapLinks& links, int32_t target, Way& way, std::vector<Way>& found) {
    // Tested before the links are looked up, so a start that is the target counts as a way of one
    // map even without links.
    if (way.back() == target) {
        found.push_back(way);
        return;
    }
    const auto at = links.neighbours.find(way.back());
    if (at == links.neighbours.end()) return;
    for (int32_t next : at->second) {
        // Passing over maps already in the way, including those the caller put there, ends the
        // recursion on graphs with loops.
        if (std::find(way.begin(), way.end(), next) != way.end()) continue;
        way.push_back(next);
        listWays(links, target, way, found);
        way.pop_back();
    }
}

// The best of every simple way from `way`, in listing order: no pattern
// before the pattern, then fewer maps, then the first listed.
struct Reference {
    std::optional<Way> best;
    // A shorter way that turns back lost against the answer.
    bool rankingMattered = false;
};

// `way` is a copy because listWays grows and shrinks it. When nothing is found, the second loop
// has nothing to run over and so does not read the empty `best`.
Reference referenceWay(const MapLinks& links, int32_t target, Way way) {
    std::vector<Way> found;
    listWays(links, target, way, found);
    // false sorts before true, so the turn decides first and the length second: {27, 30, 31, 32,
    // 9} gives (false, 5) and beats {27, 102, 24, 9} with (true, 4). The strict comparison below
    // keeps the first listed of equal ways.
    const auto key = [](const Way& w) { return std::make_pair(turnsBack(w), w.size()); };
    Reference result;
    for (const Way& candidate : found) {
        if (!result.best || key(candidate) < key(*result.best)) result.best = candidate;
    }
    for (const Way& candidate : found) {
        if (turnsBack(candidate) && !turnsBack(*result.best) && candidate.size() < result.best->size()) {
            result.rankingMattered = true;
        }
    }
    return result;
}

// --- ranking ---

class Ranking : public GameTest {};

TEST_F(Ranking, FutureAndBackIsBeforeTurnThenBackInsideTheWay) {
    struct Row {
        Way way;
        bool turns;
    } rows[] = {
        {{27, 102, 24}, true},     {{5, 28, 102, 24, 9}, true}, {{29, 102, 24}, true}, {{102, 24}, false},
        {{27, 102}, false},        {{30, 102, 24}, false},      {{27, 102, 25}, false}, {{27, 24, 102}, false},
        {{}, false},
    };
    for (const Row& row : rows) EXPECT_EQ(MapTravelAlgorithm::IsWayGoFutureAndBack(row.way), row.turns);
}

TEST_F(Ranking, AWayWithoutThePatternThenTheShorterWins) {
    const Way turning{27, 102, 24, 9};
    const Way longer{27, 30, 31, 32, 9};
    const Way shorter{27, 30, 9};
    EXPECT_TRUE(MapTravelAlgorithm::IsWayBetter(longer, turning));
    EXPECT_FALSE(MapTravelAlgorithm::IsWayBetter(turning, longer));
    EXPECT_TRUE(MapTravelAlgorithm::IsWayBetter(shorter, longer));
    EXPECT_FALSE(MapTravelAlgorithm::IsWayBetter(longer, shorter));
    EXPECT_FALSE(MapTravelAlgorithm::IsWayBetter(shorter, Way{27, 31, 9})) << "equal ways are not better";
    // `turning` loses by its pattern and `longer` by its 5 maps. `shorter` and {27, 31, 9} tie at
    // 3 maps, so the one given first is returned.
    EXPECT_EQ(MapTravelAlgorithm::GetBestWay({turning, longer, shorter, Way{27, 31, 9}}), shorter);
    EXPECT_EQ(MapTravelAlgorithm::GetBestWay({}), std::nullopt);
}

// --- answers on fixtures ---

class FindWay : public GameTest {};

TEST_F(FindWay, SmallFixtures) {
    // `from` may hold maps already walked: they cannot be entered again, and they count for the
    // pattern. In TurnAtTheStartCounts the step from 102 to 24 is the shortest, but after 28 it
    // completes the turn, so the way goes through 5.
    struct Row {
        const char* name;
        std::vector<Way> chains;
        int32_t target;
        Way from;
        std::optional<Way> way;
    } rows[] = {
        {"StartIsTarget", {{1, 2}}, 1, {1}, Way{1}},
        {"AvoidsFutureAndBackThoughLonger", {{27, 102, 24, 9}, {27, 30, 31, 32, 9}}, 9, {27}, Way{27, 30, 31, 32, 9}},
        {"ShorterWins", {{1, 2, 3, 9}, {1, 4, 9}}, 9, {1}, Way{1, 4, 9}},
        {"OfEqualWaysTheFirstFound", {{1, 4, 9}, {1, 5, 9}}, 9, {1}, Way{1, 4, 9}},
        {"OnlyFutureAndBack", {{27, 102, 24, 9}}, 9, {27}, Way{27, 102, 24, 9}},
        {"TurnAtTheStartCounts", {{28, 102, 24}, {102, 5, 24}}, 24, {28, 102}, Way{28, 102, 5, 24}},
        {"Unreachable", {{1, 2}, {3, 4}}, 4, {1}, std::nullopt},
        {"StartWithoutLinks", {{1, 2}}, 2, {7}, std::nullopt},
        {"TargetAlreadyPassed", {{1, 2, 3}}, 1, {1, 2}, std::nullopt},
        {"NoMapTwice", {{1, 2, 1}}, 3, {1}, std::nullopt},
    };
    for (const Row& row : rows) {
        // A new table for each row keeps an answer from the row before out of this one.
        linksOf(row.chains);
        EXPECT_EQ(MapTravelAlgorithm::FindWay(row.target, row.from), row.way) << row.name;
    }
}

TEST_F(FindWay, NoLinkTableNoWay) {
    MapTravelData::Instance().links.reset();
    EXPECT_EQ(MapTravelAlgorithm::FindWay(2, {1}), std::nullopt);
    EXPECT_EQ(MapTravelAlgorithm::FindWay(1, {1}), Way{1}) << "already there";
}

// Random chain files over few maps, among them the maps of the pattern,
// so that ways that turn back compete with longer ones.
TEST_F(FindWay, AgreesWithListingEverySimpleWay) {
    FakeClock clock;
    const Way maps{1, 2, 3, 4, 5, 24, 27, 28, 29, 102};
    // The fixed seed and plain remainders give the same graphs on every run, so a failing graph
    // number can be looked at again.
    std::mt19937 random(20240611);
    int rankingMattered = 0;
    const auto agrees = [&](const MapLinks& links, int32_t target, const Way& way) {
        const Reference expected = referenceWay(links, target, way);
        rankingMattered += expected.rankingMattered ? 1 : 0;
        return MapTravelAlgorithm::FindWay(target, way) == expected.best;
    };
    for (int graph = 0; graph < 400; ++graph) {
        std::vector<Way> chains(3 + random() % 6);
        for (Way& chain : chains) {
            chain.resize(2 + random() % 4);
            for (int32_t& map : chain) map = maps[random() % maps.size()];
        }
        const MapLinks& links = linksOf(chains);
        for (int32_t target : maps) {
            for (int32_t start : maps) ASSERT_TRUE(agrees(links, target, {start})) << graph << ": " << start << " to " << target;
            // Ways that begin with two maps: the first may not be entered again.
            for (const auto& [from, neighbours] : links.neighbours) {
                for (int32_t next : neighbours) {
                    // A chain may repeat a map side by side, which links it to itself. Such a
                    // beginning would hold one map twice, so it is passed over.
                    ASSERT_TRUE(next == from || agrees(links, target, {from, next}))
                        << graph << ": " << from << "," << next << " to " << target;
                }
            }
        }
    }
    // If turning back seldom cost a shorter way the first place, a search that only counts maps
    // could pass the comparison too.
    EXPECT_GT(rankingMattered, 50) << "the graphs must make the ranking matter";
}

// A grid of 40 × 40 maps has more simple ways between its corners than
// could ever be listed; the search still answers, with a shortest way.
TEST_F(FindWay, BoundedWorkOnALargeGraph) {
    constexpr int32_t kSide = 40;
    // Columns stay below 100, so each map has its own number, from 1000 to 4939. None of them
    // belongs to the pattern, so only the length ranks these ways.
    auto id = [](int32_t row, int32_t column) { return 1000 + row * 100 + column; };
    std::vector<Way> chains;
    for (int32_t i = 0; i < kSide; ++i) {
        Way row, column;
        for (int32_t j = 0; j < kSide; ++j) {
            row.push_back(id(i, j));
            column.push_back(id(j, i));
        }
        // Row 0 goes in before any column, so along the top row the map to the right is listed
        // ahead of the one below. This order settles the tie between the many shortest ways, each
        // of 39 + 39 steps and 79 maps.
        chains.push_back(row);
        chains.push_back(column);
    }
    linksOf(chains);
    const auto way = MapTravelAlgorithm::FindWay(id(kSide - 1, kSide - 1), {id(0, 0)});
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), static_cast<size_t>(2 * kSide - 1));
    EXPECT_EQ(std::set<int32_t>(way->begin(), way->end()).size(), way->size()) << "no map twice";
    // The first neighbour in each list leads: along the first row, then down.
    EXPECT_EQ((*way)[kSide - 1], id(0, kSide - 1));
}

TEST_F(FindWay, AnswersAreKeptWhileTheLinkTableLives) {
    FakeClock clock;
    MapLinks& links = linksOf({{1, 2, 3}});
    EXPECT_EQ(MapTravelAlgorithm::FindWay(3, {1}), (Way{1, 2, 3}));
    // A new search would now answer {1, 3}, so getting three maps below shows that the kept answer
    // was used.
    links.neighbours[1].insert(links.neighbours[1].begin(), 3);  // a link the kept answer predates
    EXPECT_EQ(MapTravelAlgorithm::FindWay(3, {1}), (Way{1, 2, 3}));
    FakeClock::now += 60000;
    EXPECT_EQ(MapTravelAlgorithm::FindWay(3, {1}), (Way{1, 2, 3})) << "a way found is kept";
    linksOf({{1, 3}});
    EXPECT_EQ(MapTravelAlgorithm::FindWay(3, {1}), (Way{1, 3})) << "a new table, a new search";
}

TEST_F(FindWay, AfterNoWayANewSearchAtMostEveryFiveSeconds) {
    FakeClock clock;
    FakeClock::now = 100;
    MapLinks& links = linksOf({{1, 2}, {3, 4}});
    EXPECT_EQ(MapTravelAlgorithm::FindWay(4, {1}), std::nullopt);
    // The link runs only from 2 to 3, which is enough to reach 4 from 1. It does not show until
    // the kept "no way" runs out.
    links.neighbours[2].push_back(3);
    FakeClock::now += MapTravelAlgorithm::kNoWayRetryMs - 1;
    EXPECT_EQ(MapTravelAlgorithm::FindWay(4, {1}), std::nullopt);
    // Exactly kNoWayRetryMs after the failed search at 100: the limit itself already allows a new
    // one.
    FakeClock::now += 1;
    EXPECT_EQ(MapTravelAlgorithm::FindWay(4, {1}), (Way{1, 2, 3, 4}));
    EXPECT_EQ(MapTravelAlgorithm::FindWay(2, {1}), (Way{1, 2})) << "another target is searched at once";
}

TEST_F(FindWay, TheMemoryHasACap) {
    FakeClock clock;
    MapLinks& links = linksOf({{1, 2}});
    // Every target is a new map outside the table and the clock stands still, so the cap must hold
    // without answers growing old. It is checked after each call to catch growth in between.
    for (int32_t target = 0; target < 3 * static_cast<int32_t>(MapTravelAlgorithm::kMaxAnswers); ++target) {
        MapTravelAlgorithm::FindWay(1000 + target, {1});
        ASSERT_LE(links.answers.size(), MapTravelAlgorithm::kMaxAnswers);
    }
}

}  // namespace
