// The buff types' rows and the routines of their looks. Particles keep
// their type (or square size) in `type`, their life in `life`, their
// picture in `value`, their age in `frame` and their home in `stage`, `side`.
#include "effects/BuffLooks.h"

#include <algorithm>
#include <array>

#include "effects/GridSheet.h"
#include "effects/MainBuff.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int32_t kCentre = 3;
constexpr int32_t kBottomCentre = 33;

int32_t counter() { return GameCanvas::canvasFrameCounter; }
int32_t frames(const std::shared_ptr<FrameImage>& strip) { return strip ? std::max(1, strip->frameCount) : 1; }

// Adds `full` particles made by `make` (half of them in low graphics).
template <class Make>
void spawn(MainBuff& b, int32_t full, Make make) {
    const int32_t n = GameCanvas::isLowGraOrWP_PvP() ? full / 2 : full;
    // numPoint holds the count really made, 8 of 16 in low graphics, and not the full count asked
    // for.
    b.numPoint = n;
    for (int32_t i = 0; i < n; ++i) b.vecPoint.push_back(make(i));
}

Point homed(int32_t x, int32_t y, int32_t vy, int32_t life, int32_t picture) {
    Point p(x, y);
    p.stage = x;
    p.side = y;
    p.vy = vy;
    p.life = life;
    p.value = picture;
    return p;
}

// --- glitter: sparks that rise (or fall) and start again at home ---

void sparklesSetUp(MainBuff& b) {
    // The strip has to be in place before this runs, because the picture is drawn from its frame
    // count; with no strip frames() answers 1.
    spawn(b, 12, [&](int32_t) {
        const int32_t x = CRes::random_Am_0(22);
        const int32_t y = 8 - CRes::random(18);
        const int32_t picture = CRes::random(frames(b.frameImage));
        return homed(x, y, -(CRes::random(2) + 2), CRes::random(5) + 15, picture);
    });
}

void columnSparksSetUp(MainBuff& b) {
    constexpr int32_t kHalf = 8;
    spawn(b, 16, [&](int32_t i) {
        const bool odd = i % 2 == 1;
        // The column steps up on every odd i: for i from 0 to 7 it gives -16, -8, -8, 0, 0, 8, 8,
        // 16. Even sparks rise from 0 and odd ones fall from -50.
        Point p = homed(((i % kHalf + 1) / 2) * 8 - 16, odd ? -50 : 0, odd ? 3 : -3, 20, CRes::random(4));
        // The second eight start midway with half of their 20 frames spent, so they run half a
        // cycle apart from the first eight. Their home stays at the column's end, so glitter gives
        // them the full path from the next round on. Low graphics makes only eight sparks and so
        // has no second wave.
        if (i >= kHalf) {
            p.y = -25;
            p.frame = 10;
        }
        return p;
    });
}

void twoStripSparksSetUp(MainBuff& b) {
    // Made before spawn, since the odd sparks draw their picture from this strip's own frame
    // count.
    b.frameImage2 = std::make_shared<FrameImage>(110, 5, 5);
    spawn(b, 16, [&](int32_t i) {
        const bool odd = i % 2 == 1;
        const int32_t picture = CRes::random(frames(odd ? b.frameImage2 : b.frameImage));
        // Sparks 2k and 2k + 1 share a column, one rising and one falling: i of 6 and 7 both give
        // ((3 + 1) / 2) * 8 - 16 = 0.
        Point p = homed(((i / 2 + 1) / 2) * 8 - 16, odd ? -50 : 0, odd ? 5 : -5, 10, picture);
        p.type = odd ? 1 : 0;
        return p;
    });
}

// Sparks are reset in place and not erased, so the count from the set-up holds. Speed, life and
// picture are kept from round to round; only the age and the position go back.
void glitter(MainBuff& b) {
    for (Point& p : b.vecPoint) {
        p.update();
        if (p.frame < p.life) continue;
        p.frame = 0;
        p.x = p.stage;
        p.y = p.side;
    }
}

void paintGlitter(MainBuff& b, mGraphics& g, int32_t x, int32_t y) {
    for (const Point& p : b.vecPoint) {
        const std::shared_ptr<FrameImage>& strip = p.type == 1 ? b.frameImage2 : b.frameImage;
        // The age advances the picture from the spark's own starting one, and the remainder keeps
        // it inside the strip: value 3 at age 2 on a strip of 4 frames draws frame 1.
        if (strip) strip->drawFrame((p.value + p.frame) % frames(strip), x + p.x, y + p.y, 0, kCentre, g);
    }
}

// --- motes rising from the feet and placed again ---

void motesSetUp(MainBuff& b) {
    // The table row for these types names no strip (-1), so the set-up builds the sheet that
    // paintMotes draws from without a check.
    b.frameImage = makeGridSheet(176, 3, 25, 1);
    spawn(b, 16, [&](int32_t) {
        Point p;
        b.createPointNewBuff(p);
        p.vy = -5;
        return p;
    });
}

void motes(MainBuff& b) {
    for (Point& p : b.vecPoint) {
        p.update();
        if (p.y <= -90) b.createPointNewBuff(p);
    }
}

void paintMotes(MainBuff& b, mGraphics& g, int32_t x, int32_t y) {
    // The type picks a block of five cells and the value a cell in it: type 2 with value 3 draws
    // cell 13.
    for (const Point& p : b.vecPoint) b.frameImage->drawFrameNew(p.value + p.type * 5, x + p.x, y + p.y, 0, kCentre, g);
}

// Leaves vy alone, so a square put back by squares() keeps the speed the set-up gave it. The type
// is the side length that paintSquares fills; the 1 added keeps it from being 0.
void placeSquare(Point& p) {
    p.x = CRes::random_Am_0(15);
    p.y = 10 - CRes::random(40);
    p.type = CRes::random(3) + 1;
}

void squaresSetUp(MainBuff& b) {
    static constexpr std::array<int32_t, 5> kColours{0x87AA47, 0xB680A3, 0xE1973F, 0x6F8DB1, 0xB42925};
    // Type 1019 takes entry 0 and 1023 entry 4. The index is not checked, so the type range in the
    // table row and the number of colours must change together.
    b.color = kColours[static_cast<size_t>(b.buffId - 1019)];
    spawn(b, 16, [](int32_t) {
        Point p;
        placeSquare(p);
        p.vy = -4;
        return p;
    });
}

void squares(MainBuff& b) {
    for (Point& p : b.vecPoint) {
        p.update();
        if (p.y <= -70) placeSquare(p);
    }
}

void paintSquares(MainBuff& b, mGraphics& g, int32_t x, int32_t y) {
    g.setColor(b.color);
    for (const Point& p : b.vecPoint) g.fillRect(x + p.x, y + p.y, p.type, p.type);
}

// --- strips drawn by the counter ---

void paintPlain(MainBuff& b, mGraphics& g, int32_t x, int32_t y) {
    // frameDiv is the number of counter values a frame stays up, and as a divisor it must not be
    // 0. With a pace of 6 and 5 frames, counter 31 gives step 5 and so frame 0 again.
    b.frameImage->drawFrame((counter() / b.frameDiv) % frames(b.frameImage), x, y + b.ylech, 0, kCentre, g);
}

// Shows its frames, then one empty frame on which it changes sides.
void lift5(MainBuff& b) { b.ylech = 5; }

void swapSides(MainBuff& b) {
    const int32_t n = frames(b.frameImage);
    if ((counter() / 2) % (n + 1) == n) b.layer = b.layer == -1 ? 0 : -1;
}

void paintSwapping(MainBuff& b, mGraphics& g, int32_t x, int32_t y) {
    const int32_t n = frames(b.frameImage);
    // The cycle has one slot more than the strip has frames: with 4 frames, counter values 8 and 9
    // fall in slot 4, which draws nothing. swapSides tests for this same slot, so the two formulas
    // must stay alike.
    const int32_t at = (counter() / 2) % (n + 1);
    if (at < n) b.frameImage->drawFrame(at, x, y + b.ylech, 0, kBottomCentre, g);
}

// One of three looks that share the 24-frame cycle in thirds.
template <int32_t First, int32_t Base>
void paintWindow(MainBuff& b, mGraphics& g, int32_t x, int32_t y) {
    constexpr int32_t kWindow = 8;
    // The window starts are 0, 8 and 16, so at any counter value just one of the three looks
    // draws. Start and base come from the template arguments; a to d are 0 in these rows. For
    // paintWindow<16, 4>, counter 40 is 16 in the cycle, and 40 / 3 = 13 is odd, so frame 5 is
    // drawn.
    const int32_t at = counter() % 24;
    if (at < First || at >= First + kWindow) return;
    b.frameImage->drawFrame((counter() / 3) % 2 + Base, x, y, 0, kCentre, g);
}

void pulseSetUp(MainBuff& b) {
    // Plays the three frames forth and back. paintPulse takes its index modulo 4, so the table
    // must keep four entries.
    b.tableFrame = {0, 1, 2, 1};
    b.ylech = 10;
}

void paintPulse(MainBuff& b, mGraphics& g, int32_t x, int32_t y) {
    const int32_t n = b.tableFrame[static_cast<size_t>((counter() / 4) % 4)];
    b.frameImage->drawFrame(n, x, y + b.ylech, 0, kBottomCentre, g);
}

// --- pictures taking turns, each split round the body ---

void turnsSetUp(MainBuff& b) {
    // One picture per slot, with ids counting up from 360. The turn table below names slots 0 to
    // 5, so the array needs at least six.
    for (size_t i = 0; i < b.arrFrameImage.size(); ++i) {
        b.arrFrameImage[i] = std::make_shared<FrameImage>(360 + static_cast<int32_t>(i), 32, 40);
    }
    b.tableFrame = {0, 1, 2, 3, 4, 5};
}

void paintTurn(MainBuff& b, mGraphics& g, int32_t x, int32_t y, int32_t half) {
    // Each picture stays for two counter values: counter 9 gives slot 4. Back and front work it
    // out from the same counter, so both halves come from the same picture when painted in one
    // frame.
    const int32_t at = b.tableFrame[static_cast<size_t>((counter() / 2) % 6)];
    b.arrFrameImage[static_cast<size_t>(at)]->drawFrame(half, x, y + b.ylech, 0, kCentre, g);
}

void turnBack(MainBuff& b, mGraphics& g, int32_t x, int32_t y) { paintTurn(b, g, x, y, 0); }
void turnFront(MainBuff& b, mGraphics& g, int32_t x, int32_t y) { paintTurn(b, g, x, y, 1); }

// --- rings rising round the body, split into a back and a front slice ---

struct RingEntry {
    int32_t y;
    int32_t frame;
    int32_t life;
};
// Entry k is placed at tick 2k of a cycle of 12. Lives shrink by one per entry, so rings appear
// two ticks apart but vanish one tick apart: entry 0 goes at tick 8, entry 1 at tick 9.
constexpr std::array<RingEntry, 6> kRingSchedule{{{4, 0, 8}, {-2, 0, 7}, {-8, 1, 6}, {-14, 2, 5}, {-20, 3, 4}, {-26, 3, 3}}};

// A ring never moves once placed; the rise comes from each new one being placed higher. Old rings
// are aged before the new one is added, so that one keeps its whole life.
void ringStep(MainBuff& b, bool flat) {
    constexpr int32_t kRingType = 1;
    b.tick += 1;
    std::erase_if(b.vecPoint, [](Point& p) {
        if (p.type != kRingType) return false;
        p.frame += 1;
        return p.frame >= p.life;
    });
    const int32_t at = b.tick % 12;
    if (at % 2 != 0) return;
    const RingEntry& e = kRingSchedule[static_cast<size_t>(at / 2)];
    // The flat look puts every ring at the first entry's height but still takes frame and life
    // from the schedule.
    Point p(0, flat ? kRingSchedule[0].y : e.y);
    p.type = kRingType;
    p.value = e.frame;
    p.life = e.life;
    b.vecPoint.push_back(p);
}

void rising(MainBuff& b) { ringStep(b, false); }
void flat(MainBuff& b) { ringStep(b, true); }

// Declared ahead because the table behind it holds pointers to the ring painters below, so it can
// only be defined after them.
const BuffLook& rowOf(const MainBuff& b);

void paintSlice(MainBuff& b, mGraphics& g, int32_t x, int32_t y, bool front) {
    const std::shared_ptr<mImage> picture = b.frameImage->getImageFrame();
    if (!picture) return;
    const BuffLook& row = rowOf(b);
    // The back slice is the top a rows of a frame and the front slice the c rows under them, so a
    // + c must equal the frame height. For type 2028 that is 10 + 9 = 19; with frame 2 the front
    // slice starts at source row 2 * 19 + 10 = 48.
    const int32_t height = front ? row.c : row.a;
    const int32_t offset = front ? row.d : row.b;
    const int32_t skip = front ? row.a : 0;
    const int32_t w = b.frameImage->frameWidth;
    for (const Point& p : b.vecPoint) {
        g.drawRegion(picture, 0, p.value * b.frameImage->frameHeight + skip, w, height, 0, x + p.x, y + p.y + offset,
                     kBottomCentre);
    }
}

void ringsBack(MainBuff& b, mGraphics& g, int32_t x, int32_t y) { paintSlice(b, g, x, y, false); }
void ringsFront(MainBuff& b, mGraphics& g, int32_t x, int32_t y) { paintSlice(b, g, x, y, true); }

// --- the teleport column ---

void teleportSetUp(MainBuff& b) { b.createCharTeleport(); }

void teleport(MainBuff& b) {
    constexpr int32_t kColumnType = 1;
    b.tick += 1;
    if (counter() % 5 == 0) b.createPoint();
    b.xTele += b.speedTele;
    // The column takes its place from xTele and yTele, which paintTeleport sets to where the body
    // was last drawn.
    if (b.tick == 6) {
        Point column(b.xTele, b.yTele);
        column.type = kColumnType;
        column.life = 10;
        b.vecPoint.push_back(column);
    }
    if (b.tick == 8) b.speedTele = -25;
    std::erase_if(b.vecPoint, [&](Point& p) {
        p.update();
        // Set after the move, so a change of speedTele shows one step later: the -25 of tick 8
        // first moves the column at tick 9.
        if (p.type == kColumnType) p.vy = b.speedTele;
        return p.frame >= p.life;
    });
    // Ticks 2, 5 and 8 pass this test. The points are added after the loop above and so are not
    // aged in the step that makes them.
    if (b.tick <= 9 && b.tick % 3 == 2) b.addTeleportPoints(4);
}

void paintTeleport(MainBuff& b, mGraphics& g, int32_t x, int32_t y) {
    // These particles hold screen positions of their own, so x and y are not added as in the other
    // painters; the column stays behind when the body moves.
    for (const Point& p : b.vecPoint) {
        if (p.type == 1) {
            b.frameImage->drawFrameNew((p.frame / 2) % frames(b.frameImage), p.x, p.y, 0, kBottomCentre, g);
        } else if (b.frameImage2) {
            b.frameImage2->drawFrameNew((p.value + p.frame / 2) % frames(b.frameImage2), p.x, p.y, 0, kCentre, g);
        }
    }
    b.xTele = x;
    b.yTele = y;
}

// first, last type, strip, w, h, frames, frameDiv, layer, a, b, c, d, set-up, step, paint, paintLast
const std::array<BuffLook, 19> kLooks{{
    {1002, 1002, 110, 5, 5, 0, 6, 0, 0, 0, 0, 0, sparklesSetUp, glitter, paintGlitter, nullptr},
    {1003, 1003, 90, 26, 19, 0, 6, 0, 0, 0, 0, 0, nullptr, nullptr, paintPlain, nullptr},
    {1010, 1014, -1, 0, 0, 0, 6, 0, 0, 0, 0, 0, motesSetUp, motes, paintMotes, nullptr},
    {1019, 1023, -1, 0, 0, 0, 6, 0, 0, 0, 0, 0, squaresSetUp, squares, paintSquares, nullptr},
    {2008, 2008, 105, 5, 5, 0, 6, 0, 0, 0, 0, 0, columnSparksSetUp, glitter, paintGlitter, nullptr},
    {2010, 2010, 105, 5, 5, 0, 6, 0, 0, 0, 0, 0, twoStripSparksSetUp, glitter, paintGlitter, nullptr},
    {2017, 2017, 180, 32, 63, 0, 2, 0, 0, 0, 0, 0, lift5, swapSides, paintSwapping, nullptr},
    {2018, 2018, 203, 33, 24, 0, 3, -1, 0, 0, 0, 0, nullptr, nullptr, paintWindow<0, 0>, nullptr},
    {2019, 2019, 203, 33, 24, 0, 3, -1, 0, 0, 0, 0, nullptr, nullptr, paintWindow<16, 4>, nullptr},
    {2020, 2020, 203, 33, 24, 0, 3, -1, 0, 0, 0, 0, nullptr, nullptr, paintWindow<8, 2>, nullptr},
    {2028, 2028, 249, 42, 19, 0, 6, -1, 10, -6, 9, 3, nullptr, rising, ringsBack, ringsFront},
    {2032, 2032, 248, 40, 15, 0, 6, -1, 8, -4, 7, 3, nullptr, rising, ringsBack, ringsFront},
    {2035, 2035, 308, 43, 30, 0, 2, -1, 0, 0, 0, 0, nullptr, nullptr, paintPlain, nullptr},
    {2042, 2042, 250, 57, 57, 0, 4, 0, 0, 0, 0, 0, pulseSetUp, nullptr, paintPulse, nullptr},
    {2053, 2053, -1, 0, 0, 0, 2, -1, 0, 0, 0, 0, turnsSetUp, nullptr, turnBack, turnFront},
    {2054, 2054, -1, 0, 0, 0, 6, 0, 0, 0, 0, 0, teleportSetUp, teleport, paintTeleport, nullptr},
    {2059, 2059, 401, 46, 21, 0, 6, -1, 10, -5, 11, 5, nullptr, flat, ringsBack, ringsFront},
    {2067, 2067, 425, 0, 0, 5, 3, -1, 0, 0, 0, 0, nullptr, nullptr, paintPlain, nullptr},
    {2070, 2070, 424, 0, 0, 3, 3, -1, 0, 0, 0, 0, nullptr, nullptr, paintPlain, nullptr},
}};

// Must only be called for a type that has a row, as the pointer is not checked. paintSlice keeps
// to this, being reached through the ring rows.
const BuffLook& rowOf(const MainBuff& b) { return *bufflooks::find(b.buffId); }
}  // namespace

namespace bufflooks {
const BuffLook* find(int32_t type) {
    // Both ends of a range count and the first matching row wins. Type 1014 finds the motes, while
    // 1015 lies between two ranges and gives null. The pointer leads into the constant table, so
    // the caller must not free it.
    const auto row = std::find_if(kLooks.begin(), kLooks.end(),
                                  [&](const BuffLook& r) { return r.firstType <= type && type <= r.lastType; });
    return row == kLooks.end() ? nullptr : &*row;
}
}  // namespace bufflooks
