/*
 * Trigonometry runs on a quarter-circle sine table: loadSinCos derives the cosine and tangent
 * tables from it, and the lookups fold an angle into 0 .. 90 and take the sign from its quadrant.
 * getsin reads only the constant table, while getcos, atan and angle depend on the derived ones.
 * The random helpers draw from one shared engine, so a seed fixes the sequence they produce
 * together. Sums that could leave 32 bits are worked in 64.
 */
#include "platform/CRes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/Rms.h"
#include "platform/T.h"

// round(sin(i degrees) * 1024) for i = 0 .. 90.
const std::array<int16_t, 91> CRes::sinz = {
    0,    18,   36,   54,   71,   89,   107,  125,  143,  160,  178,  195,  213,
    230,  248,  265,  282,  299,  316,  333,  350,  367,  384,  400,  416,  433,
    449,  465,  481,  496,  512,  527,  543,  558,  573,  587,  602,  616,  630,
    644,  658,  672,  685,  698,  711,  724,  737,  749,  761,  773,  784,  796,
    807,  818,  828,  839,  849,  859,  868,  878,  887,  896,  904,  912,  920,
    928,  935,  943,  949,  956,  962,  968,  974,  979,  984,  989,  994,  998,
    1002, 1005, 1008, 1011, 1014, 1016, 1018, 1020, 1022, 1023, 1023, 1024, 1024,
};

void CRes::loadSinCos() {
    for (int i = 0; i <= 90; ++i) cosz[i] = sinz[90 - i];
    // Stops at 89 because cosz[90] is 0 and would divide by zero; the last entry is a large
    // constant instead. For 45 degrees this gives 724 * 1024 / 724 = 1024.
    for (int i = 0; i < 90; ++i) tanz[i] = sinz[i] * 1024 / cosz[i];
    tanz[90] = kTanOfRightAngle;
}

int32_t CRes::fixangle(int32_t a) {
    if (a >= 360) return a % 360;
    // The remainder keeps the sign of a, so -90 becomes 270. A negative multiple of 360 gives 360,
    // which the last branch of getsin and getcos maps to table index 0.
    if (a < 0) return a % 360 + 360;
    return a;
}

int32_t CRes::getsin(int32_t a) {
    const int32_t i = fixangle(a);
    if (i < 90) return sinz[i];
    if (i < 180) return sinz[180 - i];
    if (i < 270) return -sinz[i - 180];
    return -sinz[360 - i];
}

int32_t CRes::getcos(int32_t a) {
    const int32_t i = fixangle(a);
    if (i < 90) return cosz[i];
    if (i < 180) return -cosz[180 - i];
    if (i < 270) return -cosz[i - 180];
    return cosz[360 - i];
}

int32_t CRes::atan(int32_t t) {
    // The tangents rise with the angle, so the first entry that reaches t is the angle rounded up
    // to a whole degree.
    for (int32_t i = 0; i <= 90; ++i) {
        if (tanz[i] >= t) return i;
    }
    return 0;
}

int32_t CRes::angle(int32_t dx, int32_t dy) {
    // A vertical vector has no quotient; the zero vector also lands here and gives 270.
    if (dx == 0) return dy > 0 ? 90 : 270;
    // The product is a 32-bit one and wraps like the original arithmetic;
    // the quotient is taken wide so that no value can overflow.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(dy) * 1024u);
    const int64_t quotient = std::llabs(static_cast<int64_t>(product) / dx);
    const int32_t t = quotient > std::numeric_limits<int32_t>::max()
                          ? std::numeric_limits<int32_t>::max()
                          : static_cast<int32_t>(quotient);
    const int32_t d = atan(t);
    // The table angle covers one quadrant only, and the signs of dx and dy place it. For (-1, 1),
    // t is 1024, d is 45 and the result is 135.
    if (dy >= 0) return dx > 0 ? d : 180 - d;
    return dx > 0 ? 360 - d : 180 + d;
}

int32_t CRes::sqrt(int32_t a) {
    if (a <= 0) return 0;
    // For 24, b runs 12, 7, 4 and the next step gives 5, which is within 1 of 4 and is returned.
    // The addition is wide so that the largest 32-bit value does not overflow.
    int64_t b = (int64_t{a} + 1) / 2;
    while (true) {
        const int64_t r = b / 2 + a / (2 * b);
        if (std::llabs(b - r) <= 1) return static_cast<int32_t>(r);
        b = r;
    }
}

int32_t CRes::exactDistance(int64_t dx, int64_t dy) {
    // Capping each axis at 2^30 keeps the sum of squares at or below 2^61, inside 64 bits.
    constexpr int64_t kAxisCap = int64_t{1} << 30;
    dx = std::min<int64_t>(dx < 0 ? -dx : dx, kAxisCap);
    dy = std::min<int64_t>(dy < 0 ? -dy : dy, kAxisCap);
    const int64_t squares = dx * dx + dy * dy;
    // A double holds 53 significant bits, so for large sums this root can be slightly off; the two
    // loops correct it with exact integer products.
    auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(squares)));
    while (root * root > squares) --root;
    while ((root + 1) * (root + 1) <= squares) ++root;
    return static_cast<int32_t>(std::min<int64_t>(root, std::numeric_limits<int32_t>::max()));
}

int32_t CRes::clampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t CRes::random(int32_t a) { return drawBelow(generator(), a); }

int32_t CRes::random(int32_t a, int32_t b) { return drawBetween(generator(), a, b); }

int32_t CRes::random_Am(int32_t a, int32_t b) {
    const int32_t r = random(a, b);
    // The size is drawn before the sign, so a seeded run repeats only while this order stays.
    return random(2) == 1 ? r : -r;
}

int32_t CRes::random_Am_0(int32_t a) {
    // With a at 1 each draw is 0, and the loop below would never end.
    if (a < 2) return 0;
    while (true) {
        const int32_t r = random(a);
        if (r != 0) return random(2) == 1 ? r : -r;
    }
}

bool CRes::setVaCham(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                     int32_t w2, int32_t h2) {
    // The right edges are summed wide, so a rectangle near the 32-bit limit does not wrap to the
    // far left.
    const int64_t right1 = int64_t{x1} + w1;
    const int64_t right2 = int64_t{x2} + w2;
    const bool xMeets = (x1 <= x2 && x2 <= right1) || (x2 <= x1 && x1 <= right2);
    if (!xMeets) return false;
    // Touching counts only when the second rectangle starts at or below the
    // first one.
    if (y2 >= y1) return y2 <= int64_t{y1} + h1;
    // With both heights 10, y1 = 0 and y2 = 10 meet above, but y1 = 10 and y2 = 0 fail here since
    // 10 < 10 is false.
    return y1 < int64_t{y2} + h2;
}

std::string CRes::getDay(int32_t minutes) {
    if (minutes >= 1440) return std::to_string(minutes / 1440) + " " + T::dayUnit;
    if (minutes > 60) return std::to_string(minutes / 60) + " " + T::hourUnit;
    return std::to_string(minutes) + " " + T::minuteUnit;
}

void CRes::saveRMS(const std::string& name, const std::vector<int8_t>& data) {
    Rms::saveRMS(name, data);
}

int32_t CRes::drawBelow(std::mt19937& engine, int32_t a) {
    if (a <= 0) return 0;
    // The distribution includes both ends, hence a - 1.
    return std::uniform_int_distribution<int32_t>(0, a - 1)(engine);
}

int32_t CRes::drawBetween(std::mt19937& engine, int32_t a, int32_t b) {
    // The upper end b is excluded; an empty range returns a without using up a number from the
    // engine.
    if (b <= a) return a;
    // From -2000000000 to 2000000000 the span is 4000000000, too large for 32 bits.
    const int64_t span = int64_t{b} - a;
    const int64_t offset = std::uniform_int_distribution<int64_t>(0, span - 1)(engine);
    return static_cast<int32_t>(a + offset);
}

std::mt19937& CRes::generator() {
    // Built on the first call and seeded from the system; seed() later replaces this state.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
