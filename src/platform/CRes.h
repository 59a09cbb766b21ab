#pragma once
#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "net/mVector.h"


// Integer mathematics shared by movement, effects, skills, maps and the
// automation: sine and cosine of whole degrees scaled by 1024, vector angles
// (screen axes, so 90 degrees points down), an approximate integer square
// root, random numbers, a rectangle overlap test, the member-list sort and a
// duration text. The random generator is used on the main thread only.
class CRes {
public:
    static constexpr int32_t kTanOfRightAngle = 1000000000;

    static const std::array<int16_t, 91> sinz;
    static inline std::array<int16_t, 91> cosz{};
    static inline std::array<int32_t, 91> tanz{};

    // Fills the cosine and tangent tables; run before getcos, atan, angle.
    static void loadSinCos();
    static int32_t fixangle(int32_t a);
    static int32_t getsin(int32_t a);
    static int32_t getcos(int32_t a);
    static int32_t atan(int32_t t);
    static int32_t angle(int32_t dx, int32_t dy);
    // Newton steps that stop within 1: sqrt(1) is 0, sqrt(24) is 5.
    static int32_t sqrt(int32_t a);
    // The whole part of the length of (dx, dy), exactly: for edges that are
    // compared to the pixel, where the quick root above is one short at times.
    static int32_t exactDistance(int64_t dx, int64_t dy);
    // A sum or product worked in 64 bits, brought back into 32 bits at the
    // nearest end rather than wrapped.
    static int32_t clampToInt32(int64_t value);

    // Restarts the shared random source (tests and replays).
    static void seed(uint32_t value) { generator().seed(value); }
    static int32_t random(int32_t a);
    static int32_t random(int32_t a, int32_t b);
    static int32_t random_Am(int32_t a, int32_t b);
    // A non-zero value in -(a - 1) .. a - 1; 0 at once when a is below 2,
    // where no such value exists.
    static int32_t random_Am_0(int32_t a);
    static bool setVaCham(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                          int32_t w2, int32_t h2);

    // Sorts entries left..right ascending by their `order` value (member
    // lists of the social screens). Equal values are never swapped; an
    // absent entry ends the step it is met in.
    template <class Member>
    static void recQuickSortMemList(mVector<std::shared_ptr<Member>>& list, int32_t left, int32_t right);
    // The pivot's final index; -1 when the step failed on an absent entry.
    template <class Member>
    static int32_t partitionItMemList(mVector<std::shared_ptr<Member>>& list, int32_t left, int32_t right,
                                      int32_t pivot);
    template <class Member>
    static void swapMemList(mVector<std::shared_ptr<Member>>& list, int32_t i, int32_t j);
    // Whole days above 1439 minutes, whole hours above 60, else minutes,
    // each with its unit word.
    static std::string getDay(int32_t minutes);

    static void saveRMS(const std::string& name, const std::vector<int8_t>& data);

    // Draws uniformly from 0 .. a - 1 (0 when a is not positive).
    static int32_t drawBelow(std::mt19937& engine, int32_t a);
    static int32_t drawBetween(std::mt19937& engine, int32_t a, int32_t b);

private:
    static std::mt19937& generator();
    // Nothing when the index is outside the list or the entry is absent.
    template <class Member>
    static std::optional<int32_t> orderAt(const mVector<std::shared_ptr<Member>>& list, int32_t index) {
        const std::shared_ptr<Member> entry = list.elementAt(index);
        if (!entry) return std::nullopt;
        return entry->order;
    }
};

template <class Member>
void CRes::recQuickSortMemList(mVector<std::shared_ptr<Member>>& list, int32_t left, int32_t right) {
    // The smaller side recurses and the larger one loops, so a long sorted
    // list cannot exhaust the stack.
    while (right - left > 0) {
        const std::optional<int32_t> pivot = orderAt(list, right);
        if (!pivot) return;
        const int32_t p = partitionItMemList(list, left, right, *pivot);
        if (p < 0) return;
        if (p - left < right - p) {
            recQuickSortMemList(list, left, p - 1);
            left = p + 1;
        } else {
            recQuickSortMemList(list, p + 1, right);
            right = p - 1;
        }
    }
}

template <class Member>
int32_t CRes::partitionItMemList(mVector<std::shared_ptr<Member>>& list, int32_t left, int32_t right,
                                 int32_t pivot) {
    int32_t l = left - 1;
    int32_t r = right;
    while (true) {
        std::optional<int32_t> value;
        do {
            value = orderAt(list, ++l);
            if (!value) return -1;
        } while (*value < pivot);
        while (r > 0) {
            value = orderAt(list, --r);
            if (!value) return -1;
            if (*value <= pivot) break;
        }
        if (l >= r) break;
        swapMemList(list, l, r);
    }
    swapMemList(list, l, right);
    return l;
}

template <class Member>
void CRes::swapMemList(mVector<std::shared_ptr<Member>>& list, int32_t i, int32_t j) {
    const std::optional<int32_t> first = orderAt(list, i);
    const std::optional<int32_t> second = orderAt(list, j);
    if (!first || !second || *first == *second) return;
    std::swap(list.list[static_cast<size_t>(i)], list.list[static_cast<size_t>(j)]);
}
