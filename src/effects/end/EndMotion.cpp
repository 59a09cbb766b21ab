// End effects that move or grow by their own rule: shots, streaks,
// smoke, pillars, rings, spirals and the star lines.
#include <cstdlib>

#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndSteps.h"
#include "effects/end/EndTables.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

// --- set-up ---
void shot62(Effect_End& e) {
    e.frameImage = sheetOf(S(LoadMap::mapType == 2 ? 154 : 151, 20, 15));
    e.timeLive = std::abs(e.toX - e.x) / 10 + 20;
    // The life must be odd: shot62Step adds points on odd ticks only and marks the last one at
    // timeLive - 20. For a distance of 200 the life is 40, raised to 41, so the closing point
    // falls on tick 21; with 40 it would fall on tick 20 and be skipped.
    if (e.timeLive % 2 == 0) e.timeLive += 1;
    e.vx = e.toX < e.x ? -10 : 10;
}

void smoke63(Effect_End& e) {
    // Sub types 0 to 2 take one of three looks at random, while a higher one names its look
    // directly, as spiral113Step does with 3.
    e.frame = e.subType < 3 ? rnd(3) : e.subType;
    e.timeLive = rnd(30, 50);
}

void sparks66(Effect_End& e) { e.timeLive = rnd(15, 20); }

void streak73(Effect_End& e) {
    e.speed = 2;
    // One unit of life per 2 pixels of width, matching the speed, plus one: a width of 100 gives
    // 51.
    e.timeLive = std::abs(e.toX - e.x) / 2 + 1;
}

void flying75(Effect_End& e) {
    e.speed = e.typeEffect == 75 ? 5 : 8;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
}

// The sheet is created on the first call and kept in the static, so later banners share one image.
std::shared_ptr<FrameImage> levelUpSheet() {
    static std::shared_ptr<FrameImage> shared;
    if (!shared) shared = std::make_shared<FrameImage>(mImage::createImage("/interface/levelup.png"), 115, 35);
    return shared;
}

void rising(Effect_End& e) { e.vy = e.subType % 2 != 0 ? -2 : -3; }

void banner79(Effect_End& e) {
    e.frameImage = levelUpSheet();
    rising(e);
    e.frame = e.subType;
}

void banner177(Effect_End& e) {
    // Here the sub type picks the image and not the frame, so frame stays 0. A sub type other than
    // 0 or 1 gets no sheet.
    if (e.subType == 0) e.frameImage = sheetOf(P("/interface/pvp3_e.png", 1));
    if (e.subType == 1) e.frameImage = sheetOf(P("/interface/pvp4_e.png", 1));
    rising(e);
    e.frame = 0;
}

void fountain95(Effect_End& e) {
    const int32_t n = rnd(5, 8);
    for (int32_t i = 0; i < n; ++i) {
        Point* p = addPoint(e.vecPoint, e.x + pm(20), e.y + rnd(10));
        if (!p) return;
        // stage keeps the starting y, which fountain95Step returns the point to.
        p->stage = p->y;
        p->vy = -(rnd(2) + 2);
    }
}

// Positions are offsets from the effect, not map positions: pillar111Paint adds e.x and e.y, so
// risers move along when the pillar follows its target. The caller sets vy.
void risers111(Effect_End& e, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        Point* p = addPoint(e.vecPoint, pm(20), rnd(10) - 5);
        if (!p) return;
        p->value = rnd(count(e, 1));
    }
}
void pillar111(Effect_End& e) {
    risers111(e, 3);
    for (Point& p : e.vecPoint) p.vy = -(rnd(8) + 12);
}

void spiral113(Effect_End& e) {
    e.speed = e.subType == 2 ? 14 : 12;
    e.angle = rnd(90);
}

void burst146(Effect_End& e) {
    // Four slower sparks lie 30 degrees off the horizontal and four faster ones on the axes.
    // Positions and speeds are in thousandths of a pixel, which burst146Paint divides out.
    static constexpr struct {
        int32_t angle, speed;
    } kSparks[] = {{30, 7}, {150, 7}, {210, 7}, {330, 7}, {0, 12}, {90, 12}, {180, 12}, {270, 12}};
    for (const auto& s : kSparks) {
        Point* p = addPoint(e.vecPoint, e.x * 1000, e.y * 1000);
        if (!p) return;
        p->vx = CRes::getcos(s.angle) * s.speed;
        p->vy = CRes::getsin(s.angle) * s.speed;
    }
}

void lunge147(Effect_End& e) {
    e.dirX = e.dir == 2 ? -1 : 1;
    e.frameImage = sheetOf(G(274, 23, 74, 3));
    e.frame = 0;
    e.vx = e.dirX * 12;
    // x2 keeps the origin before the 24 pixel step back; lunge147Step restarts its first jabs from
    // it.
    e.x2 = e.x;
    e.x -= e.dirX * 24;
    e.timeLive = 20;
    if (e.subType == 1) {
        e.frameImage2 = sheetOf(G(273, 24, 24, 4));
        // frame serves as the mode: 1 leaves columns of after-images, 0 single ones. stepTable is
        // read by tick, and its values are both the pose and, in mode 1, the column size.
        e.frame = 1;
        e.stepTable = {1, 0, 1, 0, 1, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
        return;
    }
    e.stepTable = {1, 0, 1, 0, 1, 0, 0, 1, 1};
    // This brings the table to 23 entries; the life of 20 means only those for ticks 0 to 19 are
    // read.
    e.stepTable.insert(e.stepTable.end(), 14, 2);
}

// type holds the point's angle in degrees and speed the ring's radius in pixels; the division
// removes the trigonometry table's scale.
void ringPoint(const Effect_End& e, Point& p) {
    p.x = e.x + CRes::getcos(p.type) * e.speed / 1000;
    p.y = e.y + CRes::getsin(p.type) * e.speed / 1000;
}

void ring154(Effect_End& e) {
    e.colours = {0xEA1350, 0xDC8E3B, 0xF8F125, 0x3AF327, 0x27ADF3, 0x147051, 0xC921BF};
    // Radius and life belong together: ring154Step takes 2 off the radius at each update, so 40
    // reaches 0 after 20 updates. A longer life would take the radius below zero and open the ring
    // again.
    e.speed = 40;
    e.timeLive = 20;
    e.layer = -1;
    for (int32_t i = 0; i < 5; ++i) {
        Point* p = addPoint(e.vecPoint, 0, 0);
        if (!p) return;
        // Five corners 72 degrees apart, wrapped into one turn: 270, 342, 54, 126 and 198.
        p->type = CRes::fixangle(270 + 72 * i);
        ringPoint(e, *p);
    }
    if (e.typeEffect != 155) return;
    e.frameImage = sheetOf(G(220, 9, 9, 4));
}

// The line settings are stored on the effect before the build, since the builder is handed nothing
// else. They stay there so that starLinesStep can build further volleys from them.
void starLines(Effect_End& e, int32_t speed, int32_t min, int32_t max, int32_t lines) {
    e.lineKind = e.subType;
    e.x2 = e.x * 1000;
    e.y2 = e.y * 1000;
    e.timeLive = rnd(4, 6);
    e.speed = speed;
    e.lineMin = min;
    e.lineMax = max;
    e.lineCount = lines;
    build(Builder::StarLineIn, e);
}
void lines30(Effect_End& e) { starLines(e, 5, 10, 20, 4); }
void lines85(Effect_End& e) {
    starLines(e, 5, 10, 20, 4);
    e.frameImage = sheetOf(S(51, 9, 9));
    e.frameImage2 = sheetOf(S(52, 5, 5));
}
void lines144(Effect_End& e) { starLines(e, 7, 15, 20, 8); }
void lines145(Effect_End& e) { starLines(e, 5, 10, 15, 4); }

// --- update ---
void shot62Step(Effect_End& e) {
    if (e.tick <= e.timeLive - 20 && e.tick % 2 == 1) {
        // The value tells the first point (0), the middle ones (1) and the last (2) apart. When
        // the life is 21 the single point is both first and last, and counts as first.
        if (Point* p = addPoint(e.vecPoint, e.x, e.y)) p->value = e.tick == 1 ? 0 : (e.tick == e.timeLive - 20 ? 2 : 1);
    }
    e.x += e.vx;
}

// One end slides along x while the other slides along y, so the line closes on a corner. With sub
// type 0, a line from (0, 0) to (100, 100) has both ends at (0, 100) after 50 updates. The sub
// type has to suit the line's direction, or it grows instead.
void streak73Step(Effect_End& e) {
    const int32_t s = e.speed;
    switch (e.subType) {
        case 0:
            e.toX -= s;
            e.y += s;
            break;
        case 1:
            e.x -= s;
            e.toY -= s;
            break;
        case 2:
            e.toX += s;
            e.y -= s;
            break;
        case 3:
            e.x += s;
            e.toY += s;
            break;
        case 4:
            e.toX += s;
            e.y += s;
            break;
        default:
            break;
    }
}

void flying75Step(Effect_End& e) {
    // The shot waits out its first ten ticks, which is why the later tests use timeLive + 10.
    if (e.tick > 10) {
        e.x += e.vx;
        e.y += e.vy;
    }
    if (e.tick < e.timeLive + 10 && e.subType != 1) {
        // Sub type 0 leaves one trail point per tick, sub type 1 none and the others 1 to 3.
        const int32_t n = e.subType == 0 ? 1 : rnd(1, 4);
        for (int32_t i = 0; i < n; ++i) {
            Point* p = addPoint(e.vecPoint, e.x + pm(4), e.y + pm(4));
            if (!p) break;
            p->value = rnd(3);
            p->vy = rnd(3) - 1;
            p->vx = pm(2);
            p->life = rnd(4) + 8;
        }
    }
    moveToLife(e.vecPoint, 1);
    // The effect outlives the shot until its last trail point is gone.
    if (e.tick >= e.timeLive + 10 && e.vecPoint.empty()) e.removeEff();
}

void fountain95Step(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        p.update();
        // A point that has risen more than 60 pixels starts over: from a base of 200 it still
        // stands at 140 and returns to 200 once above that.
        if (p.y < p.stage - 60) p.y = p.stage;
    }
}

void pillar98Step(Effect_End& e) {
    // New points stop five ticks before the end of the life; with a life of 16 the last one comes
    // on tick 9.
    if (e.tick % 3 == 0 && e.tick <= e.timeLive - 5) addPoint(e.vecPoint, e.x + pm(30), e.y + pm(10));
}

void pillar111Step(Effect_End& e) {
    if (const auto t = e.target()) {
        e.x = t->x;
        e.y = t->y;
    }
    for (Point& p : e.vecPoint) p.update();
    std::erase_if(e.vecPoint, [](const Point& p) { return p.y < -210; });
    if (e.tick % 2 == 0) return;
    // The size is taken after the removal, so the loop below gives a speed to the new risers only
    // and leaves those already climbing alone.
    const size_t before = e.vecPoint.size();
    risers111(e, 3);
    for (size_t i = before; i < e.vecPoint.size(); ++i) e.vecPoint[i].vy = -rnd(12, 20);
}

void spiral113Step(Effect_End& e) {
    if (e.tick == 1) spawn(e, 63, 3, e.x, e.y);
    if (e.tick < 8) {
        const int32_t n = e.subType == 1 ? 5 : (e.subType == 2 ? 8 : 4);
        const int32_t step = 360 / n;
        // The arms split the circle evenly (90, 72 or 45 degrees), and the random base within one
        // step keeps successive rings from lining up.
        const int32_t base = rnd(step);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t a = CRes::fixangle(e.tick * 5 + base + step * i);
            // The radius grows with the tick and is flatter in y: at speed 12, tick 3 gives about
            // 36 pixels across and 24 down. Positions are in thousandths.
            Point* p = addPoint(e.vecPoint, e.x * 1000 + CRes::getcos(a) * e.tick * e.speed,
                                e.y * 1000 + CRes::getsin(a) * e.tick * (e.speed - 4));
            if (!p) break;
            p->size = 1;
            const bool marked = (e.subType == 1 && i == 0) || (e.subType == 2 && i % 2 == 0);
            p->value = marked ? 1 : 0;
        }
    }
    for (Point& p : e.vecPoint) {
        p.frame += 1;
        // The counter is raised first, so a point passes here once, in the update that added it,
        // and spawns its extra effects only then.
        if (p.frame != 1 || p.type != 0) continue;
        const int32_t px = p.x / 1000;
        const int32_t py = p.y / 1000;
        const int32_t sub = p.value == 1 ? 0 : 1;
        if (freeTile(px, py)) {
            spawn(e, 66, sub, px, py);
        } else {
            // A point on a blocked tile is dropped at the end of this update, though it may still
            // spawn type 110 below.
            p.flag2 = 1;
        }
        if (rnd(6) == 0) spawn(e, 110, sub, px, py);
    }
    const int32_t limit = rows(e, 1);
    // Each row shows for three updates: with 4 rows a point goes when its counter reaches 12.
    std::erase_if(e.vecPoint, [limit](const Point& p) { return p.frame / 3 >= limit || p.flag2 != 0; });
}

void embers116Step(Effect_End& e) {
    moveToLife(e.vecPoint);
    // Existing embers keep moving after the life is over, but no new ones come, so the list can
    // run empty.
    if (e.tick >= e.timeLive) return;
    const auto add = [&e](int32_t spread, int32_t life) {
        Point* p = addPoint(e.vecPoint, e.x + pm(spread), e.y + rnd(20));
        if (!p) return;
        p->vx = pm(3);
        p->vy = -rnd(3, 7);
        p->life = life;
    };
    if (e.tick % 5 == 1 && rnd(2) == 0) add(10, rnd(12, 18));
    if (e.tick % 4 == 1) add(15, rnd(4, 7));
}

void move146(Effect_End& e) {
    for (Point& p : e.vecPoint) p.update();
}

void lunge147Step(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    // Three short jabs: the position snaps back to the start on these ticks before the real lunge.
    if (e.tick == 2 || e.tick == 4 || e.tick == 6) e.x = e.x2 - e.dirX * 24;
    // The test comes before the increase, so the speed climbs from 12 in steps of 2 and settles at
    // 22, not 20.
    if (e.tick > 6 && std::abs(e.vx) <= 20) e.vx += e.dirX * 2;
    for (Point& p : e.vecPoint) {
        p.update();
        // A single after-image drops to the lower pose halfway through its life of 4.
        if (e.frame == 0 && p.frame == 2) p.value = 0;
    }
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame >= p.life; });
    int32_t d = 0;
    if (e.tick >= e.timeLive || !at(e.stepTable, e.tick, d)) return;
    if (e.frame == 1) {
        for (int32_t i = 0; i <= d; ++i) {
            // A column of d + 1 images, 20 pixels apart and centred on y: d = 2 gives offsets -20,
            // 0 and 20. The inner ones live longer (4, and 6 for the middle of five), so the trail
            // tapers from its ends.
            Point* p = addPoint(e.vecPoint, e.x, e.y + 20 * i - 10 * d);
            if (!p) return;
            p->life = 2;
            if ((d == 2 && i == 1) || (d == 3 && (i == 1 || i == 2)) || (d >= 4 && (i == 1 || i == 3))) p->life = 4;
            if (d >= 4 && i == 2) p->life = 6;
        }
        return;
    }
    if (d != 2) return;
    if (Point* p = addPoint(e.vecPoint, e.x, e.y)) {
        p->life = 4;
        p->value = 1;
    }
}

void ring154Step(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        ringPoint(e, p);
        // The angle advances after the corner is placed, so the new angle shows from the next
        // update.
        p.type = CRes::fixangle(p.type + 30);
    }
    e.speed -= 2;
}

void counter165(Effect_End& e) {
    if (GameCanvas::canvasFrameCounter % 2 == 0) e.frame2 = e.frame2 >= 3 ? 0 : e.frame2 + 1;
    // Objects carry no body-style byte of 5, the look this effect is for:
    // it ends at its first update, as it does without an owner.
    e.removeEff();
}

void sequence166(Effect_End& e) {
    e.sequenceIndex += 1;
    if (e.sequenceIndex > 15) {
        e.sequenceIndex = 0;
        e.removeEff();
        return;
    }
    int32_t v = 0;
    // Indexes 14 and 15 read nothing and hold the last frame before the effect ends.
    if (e.sequenceIndex < 14 && at(e.frameSequence, e.sequenceIndex, v)) e.frame2 = v;
}

void starLinesStep(Effect_End& e) {
    for (StarLine& l : e.vecLine) l.update();
    if (e.tick >= e.timeLive) e.vecLine.clear();
    if (!e.vecLine.empty() || e.tick < e.timeLive) return;
    // The duration is checked only between volleys, so a volley under way plays out and the effect
    // can run slightly past it. Otherwise the tick restarts, as the new life is counted from 0.
    if (GameCanvas::clockMs - e.startTime >= e.duration) {
        e.removeEff();
        return;
    }
    e.timeLive = rnd(4, 6);
    e.tick = 0;
    build(Builder::StarLineIn, e);
}

// --- paint ---
void shot62Paint(Effect_End& e, mGraphics& g) {
    const int32_t late = e.tick > e.timeLive - 4 ? 3 : 0;
    for (const Point& p : e.vecPoint) draw(e, 0, p.value + late, p.x, p.y, e.dir, 3, g);
}
// Opens on frame 1, holds frame 0, then fades: three ticks before the end gives 2 - 3 / 2 = 1, and
// one tick before gives 2.
int32_t puffFrame(const Effect_End& e) {
    if (e.tick < 2) return 1;
    if (e.tick > e.timeLive - 4) return 2 - (e.timeLive - e.tick) / 2;
    return 0;
}
// Each look takes three cells in a row, so look 2 starts at cell 6.
void paintNo_Dat_New(Effect_End& e, mGraphics& g) { grid(e, 0, puffFrame(e) + 3 * e.frame, e.x, e.y, e.dir, 3, g); }
void sparks66Paint(Effect_End& e, mGraphics& g) { grid(e, 0, puffFrame(e) + 3 * e.subType, e.x, e.y, e.dir, 3, g); }
void line73(Effect_End& e, mGraphics& g) {
    g.setColor(e.typeEffect == 73 ? 0x000000 : 0xFFFFFF);
    g.drawLine(e.x, e.y, e.toX, e.toY);
}
void flying75Paint(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) {
        const int32_t s = p.value != 0 ? 2 : 1;
        draw(e, s, p.frame % count(e, s), p.x, p.y, 0, 3, g);
    }
    // Drawn after the trail to lie on top of it, and no longer drawn once only the trail is left.
    if (e.tick < e.timeLive + 10) draw(e, 0, (e.tick / 2) % 2, e.x, e.y, 0, 3, g);
}
void blink79(Effect_End& e, mGraphics& g) {
    // Hidden on ticks 1, 3 and 5, then steady.
    if (e.tick <= 6 && e.tick % 2 == 1) return;
    draw(e, 0, e.frame, e.x, e.y, 0, 3, g);
}
void pillar98Paint(Effect_End& e, mGraphics& g) {
    if (e.tick <= 11) grid(e, 0, e.tick / 3, e.x, e.y, 0, 33, g);
    for (const Point& p : e.vecPoint) draw(e, 1, p.frame % 5, p.x, p.y, 0, 3, g);
}
void pillar99Paint(Effect_End& e, mGraphics& g) {
    if (e.tick <= 7) {
        grid(e, 1, e.tick / 2, e.x, e.y, 0, 33, g);
        draw(e, 0, e.tick / 2, e.x, e.y, 0, 33, g);
    }
    for (const Point& p : e.vecPoint) draw(e, 2, p.frame % 5, p.x, p.y, 0, 3, g);
}
void pillar111Paint(Effect_End& e, mGraphics& g) {
    const FrameImage* s = e.sheet(0);
    const int32_t h = s ? s->frameHeight : 0;
    // The shaft is one frame stacked five times upwards, with each piece's orientation drawn again
    // at every paint, which makes it flicker.
    for (int32_t i = 0; i < 5; ++i) draw(e, 0, 0, e.x, e.y - i * h + 5, rnd(2) == 0 ? 0 : 2, 33, g);
    draw(e, 2, (e.tick / 2) % count(e, 2), e.x, e.y + 9, 0, 33, g);
    for (const Point& p : e.vecPoint) grid(e, 1, p.value, e.x + p.x, e.y + p.y, e.dir, 33, g);
}
void spiral113Paint(Effect_End& e, mGraphics& g) {
    const int32_t r = rows(e, 1);
    // Walking backwards paints the newest points first and leaves the older ones on top.
    for (auto it = e.vecPoint.rbegin(); it != e.vecPoint.rend(); ++it) {
        // Marked points use the second block of rows: with 4 rows, value 1 and counter 7 give cell
        // 4 + 2 = 6.
        grid(e, 1, it->value * r + (it->frame / 3) % r, it->x / 1000, it->y / 1000, 0, 33, g);
    }
    if (e.tick / 3 < count(e, 0)) draw(e, 0, e.tick / 3, e.x, e.y, e.dir, 33, g);
}
void burst146Paint(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) draw(e, 0, p.frame % 3 + 3, p.x / 1000, p.y / 1000, e.dir, 3, g);
}
void paint_Baskov_L2(Effect_End& e, mGraphics& g) {
    const FrameImage* second = e.sheet(1);
    const bool sparks = e.frame == 1 && second && second->getImage();
    for (const Point& p : e.vecPoint) {
        if (sparks) grid(e, 1, rnd(rows(e, 1)), p.x, p.y, 0, 3, g);
        grid(e, 0, p.value + 6, p.x, p.y, 0, 3, g);
    }
    int32_t step = 0;
    if (e.tick < e.timeLive && at(e.stepTable, e.tick, step)) grid(e, 0, step + 6, e.x, e.y, e.dir, 3, g);
}
void ring154Paint(Effect_End& e, mGraphics& g) {
    if (e.colours.empty() || e.vecPoint.empty()) return;
    g.setColor(e.colours[static_cast<size_t>(e.tick % static_cast<int32_t>(e.colours.size()))]);
    for (size_t i = 0; i < e.vecPoint.size(); ++i) {
        const Point& a = e.vecPoint[i];
        // The wrap joins the last corner to the first, closing the outline.
        const Point& b = e.vecPoint[(i + 1) % e.vecPoint.size()];
        g.drawLine(a.x, a.y, b.x, b.y);
    }
}
void ring155Paint(Effect_End& e, mGraphics& g) {
    if (!e.colours.empty()) g.setColor(e.colours[static_cast<size_t>(e.tick % int32_t(e.colours.size()))]);
    for (const Point& p : e.vecPoint) grid(e, 0, p.frame % 9 + e.tick % count(e, 0), p.x, p.y, 0, 3, g);
}
void lines85Paint(Effect_End& e, mGraphics& g) {
    for (const StarLine& l : e.vecLine) {
        // Looks 0 to 3 use the large sheet and 4 to 7 the small one; from 8 up they are left to
        // paintStarLines, which skips the lower ones for type 85.
        if (l.look < 4) {
            draw(e, 0, l.frame % count(e, 0), l.x1 / 1000, l.y1 / 1000, 0, 3, g);
        } else if (l.look < 8) {
            draw(e, 1, l.frame % count(e, 1), l.x1 / 1000, l.y1 / 1000, 0, 3, g);
        }
    }
    paintStarLines(e, g, 0, 0);
}
void lines30Paint(Effect_End& e, mGraphics& g) { paintStarLines(e, g, 0, 0); }

}  // namespace

void paintStarLines(const Effect_End& e, mGraphics& g, int32_t dx, int32_t dy) {
    for (size_t i = 0; i < e.vecLine.size(); ++i) {
        const StarLine& l = e.vecLine[i];
        if (e.typeEffect == 85 && l.look < 8) continue;
        const size_t pair = i / 2;
        g.setColor(pair < e.arrColor.size() ? e.arrColor[pair] : 0x000000);
        const int32_t x1 = dx + l.x1 / 1000;
        const int32_t y1 = dy + l.y1 / 1000;
        const int32_t x2 = dx + l.x2 / 1000;
        const int32_t y2 = dy + l.y2 / 1000;
        g.drawLine(x1, y1, x2, y2);
        if (l.doubled) g.drawLine(x1 + 1, y1, x2 + 1, y2);
    }
}

void registerMotion(Tables& t) {
    t.setup[30] = {{}, 0, 1, 0, 0, 0, {}, -1, lines30};
    t.setup[62] = {{}, 0, 1, -1, 0, 0, {}, -1, shot62};
    t.setup[63] = {{G(245, 25, 21, 3)}, 0, 1, -1, 0, 0, {}, -1, smoke63};
    t.setup[66] = {{G(226, 13, 11, 3)}, 0, 1, -1, 0, 0, {}, -1, sparks66};
    t.setup[73] = {{}, 0, 1, 0, 0, 0, {}, -1, streak73};
    t.setup[74] = {{}, 0, 1, -1, 0, 0, {}, -1, streak73};
    // The order of the sheets matters: flying75Paint takes the shot from the first and the trail
    // from the other two.
    t.setupFor({75, 78}, {{S(192, 25, 25), S(51, 9, 9), S(52, 5, 5)}, 0, 1, 0, 0, 0, {}, -1, flying75});
    t.setup[79] = {{}, 18, 1, 0, 0, 0, {}, -1, banner79};
    t.setup[85] = {{}, 0, 1, 0, 0, 0, {}, -1, lines85};
    t.setup[95] = {{}, 0, 1, 0, 0, 0, {}, -1, fountain95};
    t.setup[98] = {{G(92, 64, 126, 45, 89, 1), S(99, 32, 32)}, 16};
    t.setup[99] = {{S(201, 64, 50, 45, 35), G(202, 40, 92, 30, 69, 1), S(99, 32, 32)}, 12};
    t.setup[111] = {{S(238, 30, 73), G(67, 3, 25, 1), S(239, 38, 22, 38, 22)}, 60, 1, 0, 0, 0, {}, -1, pillar111};
    t.setup[113] = {{S(252, 62, 64, 40, 41), G(174, 40, 40, 4)}, 10, 1, 0, 0, 0, {}, -1, spiral113};
    t.setup[144] = {{}, 0, 1, -1, 0, 0, {}, -1, lines144};
    t.setup[145] = {{}, 0, 1, -1, 0, 0, {}, -1, lines145};
    t.setup[146] = {{S(85, 34, 34, 28, 28)}, 10, 1, 0, 0, 0, {}, -1, burst146};
    t.setup[147] = {{}, 0, 1, 0, 0, 0, {}, -1, lunge147};
    t.setupFor({154, 155}, {{}, 0, 1, 0, 0, 0, {}, -1, ring154});
    t.setup[177] = {{}, 18, 1, 0, 0, 0, {}, -1, banner177};

    // Steps registered with End::Own call removeEff themselves.
    t.updateFor({30, 85, 144, 145}, {starLinesStep, End::Own});
    t.update[62] = {shot62Step};
    t.updateFor({73, 74}, {streak73Step});
    t.updateFor({75, 78}, {flying75Step, End::Own});
    t.update[95] = {fountain95Step, End::Never};
    t.updateFor({98, 99}, {pillar98Step, End::Drained, 4});
    t.update[111] = {pillar111Step};
    t.update[113] = {spiral113Step, End::Drained};
    t.update[116] = {embers116Step, End::Drained};
    t.update[117] = {nullptr};
    t.update[146] = {move146};
    t.update[147] = {lunge147Step, End::Drained};
    t.updateFor({154, 155}, {ring154Step});
    t.update[165] = {counter165, End::Own};
    t.update[166] = {sequence166, End::Own};

    t.paint[30] = {lines30Paint};
    t.paint[62] = {shot62Paint};
    t.paint[63] = {paintNo_Dat_New};
    t.paint[66] = {sparks66Paint};
    t.paintFor({73, 74}, {line73});
    t.paintFor({75, 78}, {flying75Paint});
    t.paintFor({79, 177}, {blink79});
    t.paint[85] = {lines85Paint};
    t.paint[98] = {pillar98Paint};
    t.paint[99] = {pillar99Paint};
    t.paint[111] = {pillar111Paint};
    t.paint[113] = {spiral113Paint};
    t.paint[146] = {burst146Paint};
    t.paint[147] = {paint_Baskov_L2};
    t.paint[154] = {ring154Paint};
    t.paint[155] = {ring155Paint};
}

}  // namespace endfx
