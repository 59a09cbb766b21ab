#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/end/EndTables.h"

class MainObject;
class mGraphics;

// Steps the end-effect routines share: spawning, particles, checked table
// and sheet access, and drawing a sheet's frame.
namespace endfx {

// Bound of each particle list, whatever a type adds per tick.
constexpr size_t kMaxParticles = 600;
constexpr int32_t kDead = 4;

int32_t rnd(int32_t n);
int32_t rnd(int32_t a, int32_t b);
// A non-zero value in -(n - 1) .. n - 1.
int32_t pm(int32_t n);
bool lowGraphics();
int32_t facing(const Effect_End& e, int32_t v);
int32_t screenW();
int32_t screenH();
int32_t cameraX();
int32_t cameraY();

// Sub-type 0 and the effect's own direction and owner unless given.
void spawn(const Effect_End& e, int32_t type, int32_t sub, int32_t x, int32_t y);
void spawnDir(const Effect_End& e, int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir);
void spawnLogin(const Effect_End& e, int32_t type, int32_t sub, int32_t x, int32_t y);
void spawnOn(const Effect_End& e, int32_t type, int32_t sub, const MainObject& target);
int32_t centreY(const MainObject& o);
int32_t aboveY(const MainObject& o);
bool alive(const std::shared_ptr<MainObject>& o);
bool freeTile(int32_t x, int32_t y);

// The sheet a row names; null for none.
std::shared_ptr<FrameImage> sheetOf(const Sheet& s);

// Nothing once the list is at its bound.
Point* addPoint(std::vector<Point>& list, int32_t x, int32_t y);
// Particles whose frame passes the limit go (after a frame += 1).
void age(std::vector<Point>& list, int32_t limit);
// Point::update; gone once frame reaches life.
void moveToLife(std::vector<Point>& list, int32_t gravity = 0);

// Entry i of a table, or false.
bool at(const std::vector<int32_t>& table, int32_t i, int32_t& out);
int32_t count(const Effect_End& e, int32_t sheet);
int32_t rows(const Effect_End& e, int32_t sheet);
int32_t cycle(const Effect_End& e, int32_t sheet);
void draw(const Effect_End& e, int32_t sheet, int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
          mGraphics& g);
void grid(const Effect_End& e, int32_t sheet, int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
          mGraphics& g);

// The star lines of types 30, 85, 144 and 145, shifted by (dx, dy).
void paintStarLines(const Effect_End& e, mGraphics& g, int32_t dx, int32_t dy);

}  // namespace endfx
