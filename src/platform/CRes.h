#pragma once
#include <array>
#include <memory>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "net/mVector.h"

class InfoMemList;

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

    // Sorts entries left..right ascending by their order value. Equal values
    // are never swapped; an absent entry ends the step it is met in.
    static void recQuickSortMemList(mVector<std::shared_ptr<InfoMemList>>& list, int32_t left,
                                    int32_t right);
    // The pivot's final index; -1 when the step failed on an absent entry.
    static int32_t partitionItMemList(mVector<std::shared_ptr<InfoMemList>>& list, int32_t left,
                                      int32_t right, int32_t pivot);
    static void swapMemList(mVector<std::shared_ptr<InfoMemList>>& list, int32_t i, int32_t j);
    // Whole days above 1439 minutes, whole hours above 60, else minutes,
    // each with its unit word.
    static std::string getDay(int32_t minutes);

    static void saveRMS(const std::string& name, const std::vector<int8_t>& data);

    // Draws uniformly from 0 .. a - 1 (0 when a is not positive).
    static int32_t drawBelow(std::mt19937& engine, int32_t a);
    static int32_t drawBetween(std::mt19937& engine, int32_t a, int32_t b);

private:
    static std::mt19937& generator();
};
