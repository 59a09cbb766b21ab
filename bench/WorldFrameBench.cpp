// Cost of the world frame with 50, 200 and 1000 objects that move and fight:
// every frame the server's moves and combat messages are queued as the
// handlers would, then the frame runs (update) or the world is painted into
// a 480 × 360 window (paint). The memory benchmark runs 108,000 frames (an
// hour at 30 frames a second) and reports the resident memory after 1,000
// frames and at every tenth of the hour; the world must not grow with time.
//
// Character drawing: one full paint of 50 characters drawn from their part
// pictures, with names and buffs; and the character-part cache after an hour
// in which 20,000 distinct parts were looked up and answered (its entries,
// the most it held, and the resident memory).
//
// A full map: 100 monsters, 30 other players with their pets, 20 NPCs and
// 40 drops (picked up, expiring and dropped again as the server would),
// with moves and fights every frame: the cost of an update and of a paint,
// and the resident memory after a simulated hour.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <string>
#include <memory>
#include <vector>

#include "ResidentMemory.h"
#include "automation/MsgAutoFire.h"
#include "automation/MsgAutoMPHP.h"
#include "effects/MainBuff.h"
#include "hud/Hotkey.h"
#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "messages/SmallImage.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/Image.h"
#include "platform/MainImage.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "platform/unity/Texture2D.h"
#include "ui/GameCanvas.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/MainMonster.h"
#include "world/MainSkill.h"
#include "world/MonsterWalk.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/Pet.h"
#include "world/Skill_Info.h"

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int kMapTiles = 120;  // 2880 pixels square
constexpr int kMovesPerFrame = 40;
constexpr int kFiresPerFrame = 4;

void bigEndian(std::vector<int8_t>& out, int64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<int8_t>(value >> (8 * i)));
}

// One combat message (new layout) from `attacker` on two targets.
std::shared_ptr<Message> fire(const MainObject& attacker, const MainObject& a, const MainObject& b) {
    std::vector<int8_t> p;
    bigEndian(p, attacker.id, 2);
    bigEndian(p, attacker.category, 1);
    bigEndian(p, 1000, 4);
    bigEndian(p, 100, 4);
    bigEndian(p, 7, 2);
    bigEndian(p, 2, 1);
    for (const MainObject* target : {&a, &b}) {
        bigEndian(p, target->id, 2);
        bigEndian(p, target->category, 1);
        bigEndian(p, 3, 4);
        bigEndian(p, 0, 4);
        bigEndian(p, 900, 4);  // never a kill: the world keeps fighting
        bigEndian(p, 1, 1);
        bigEndian(p, 5, 2);
        bigEndian(p, 10, 2);
        bigEndian(p, 20, 2);
    }
    return std::make_shared<Message>(100, std::move(p));
}

// The template of walking monsters of look type 3 that wander and play
// their attacks.
std::shared_ptr<CatalogyMonster> walkingLook() {
    auto look = std::make_shared<CatalogyMonster>();
    look->id = 1;
    look->type = 3;
    look->imageId = 1;
    look->loaded = true;
    return look;
}

// The own player at (240, 240), in the world.
void placeOwnPlayer() {
    GameScreen::player = std::make_shared<Player>();
    GameScreen::player->name = "own";
    GameScreen::player->x = GameScreen::player->toX = 240;
    GameScreen::player->y = GameScreen::player->toY = 240;
    GameScreen::player->infoReady = true;
    GameScreen::vecObject.addElement(GameScreen::player);
}

// What the handlers queue in one frame: moves of some of the fighters and
// combat messages among them.
void queueFights(const std::vector<std::shared_ptr<MainObject>>& fighters, int tick) {
    const int n = static_cast<int>(fighters.size());
    for (int k = 0; k < kMovesPerFrame && k < n; ++k) {
        const MainObject& o = *fighters[static_cast<size_t>((tick * kMovesPerFrame + k) % n)];
        const int16_t x = static_cast<int16_t>(40 + (o.x + 31 * tick) % 900);
        const int16_t y = static_cast<int16_t>(40 + (o.y + 17 * tick) % 700);
        GameScreen::addMove({o.id, x, y, o.category, false});
    }
    for (int k = 0; k < kFiresPerFrame; ++k) {
        const size_t i = static_cast<size_t>(tick * kFiresPerFrame + k);
        GameScreen::addFire(fire(*fighters[i % n], *fighters[(i + 1) % n], *fighters[(i + 2) % n]));
    }
}

// A 480 x 360 view on the corner of an empty map of 120 tiles square.
void layOutEmptyWorld() {
    GameCanvas::canvasWidth = kWidth;
    GameCanvas::canvasHeight = kHeight;
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapW = GameCanvas::loadMap->mapH = kMapTiles;
    GameCanvas::loadMap->tileTypes.assign(kMapTiles * kMapTiles, 0);
    LoadMap::mapDataReady = true;
    GameScreen::cameraMain.setAll(kMapTiles * 24 - kWidth, kMapTiles * 24 - kHeight, 0, 0);
    GameScreen::vecObject.removeAllElements();
}

class World {
public:
    explicit World(int objects) {
        layOutEmptyWorld();
        placeOwnPlayer();
        const auto look = walkingLook();
        for (int i = 1; i <= objects; ++i) {
            const int x = 40 + (i * 97) % 900;
            const int y = 40 + (i * 61) % 700;
            std::shared_ptr<MainObject> o;
            if (i % 2 == 0) {
                o = std::make_shared<MonsterWalk>(static_cast<int16_t>(i), x, y, look);
            } else {
                o = std::make_shared<Other_Player>(static_cast<int16_t>(i), 0, "p", x, y);
            }
            o->infoReady = true;
            o->hp = o->maxHp = 1000;
            GameScreen::vecObject.addElement(o);
            objects_.push_back(o);
        }
    }

    void frame() {
        queueFights(objects_, tick_++);
        int32_t& counter = GameCanvas::canvasFrameCounter;
        counter = counter >= GameCanvas::kFrameCounterWrap ? 0 : counter + 1;
        // The requests the frame makes wait in the bounded send queue.
        screen.update();
    }

    GameScreen screen;

private:
    std::vector<std::shared_ptr<MainObject>> objects_;
    int tick_ = 0;
};

// The world painted into a 480 x 360 window once per iteration.
void paintEveryIteration(benchmark::State& state, GameScreen& screen) {
    gfx::Bitmap pixels(kWidth, kHeight);
    gfx::Canvas canvas(pixels);
    UnityEngine::GUI::canvas = &canvas;
    mGraphics g;
    for (auto _ : state) {
        canvas.clear(0xFF000000u);
        screen.paint(g);
        canvas.flush();
        benchmark::DoNotOptimize(pixels.pixel(10, 10));
    }
    UnityEngine::GUI::canvas = nullptr;
}
}  // namespace

static void BM_WorldUpdate(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) world.frame();
    for (auto _ : state) world.frame();
    state.counters["objects"] = static_cast<double>(GameScreen::vecObject.size());
}
BENCHMARK(BM_WorldUpdate)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_WorldPaint(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) world.frame();
    paintEveryIteration(state, world.screen);
}
BENCHMARK(BM_WorldPaint)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

namespace {
// Attacks queued behind the current one, over the world's objects. The heap
// follows them: each waiting attack keeps its skill and its targets (about
// a kilobyte), and an object that never plays them (a dead player that is
// still sent as an attacker) holds its queue at its bound.
size_t waitingAttacks() {
    size_t waiting = 0;
    for (const auto& object : GameScreen::vecObject.list) waiting += static_cast<size_t>(object->fireList.size());
    return waiting;
}
}  // namespace

// The resident memory after 1,000 frames and then at every tenth of the
// hour: growth that goes on shows at the later samples, a first filling
// of caches only at the first ones.
static void BM_WorldMemoryOverAnHour(benchmark::State& state) {
    constexpr int kSamples[] = {1000, 10800, 21600, 32400, 43200, 54000, 64800, 75600, 86400, 97200, 108000};
    for (auto _ : state) {
        World world(static_cast<int>(state.range(0)));
        int done = 0;
        for (int until : kSamples) {
            for (; done < until; ++done) world.frame();
            state.counters["rss_kb_after_" + std::to_string(until) + "_frames"] = static_cast<double>(residentKb());
            state.counters["heap_kb_after_" + std::to_string(until) + "_frames"] =
                static_cast<double>(mallinfo2().uordblks / 1024);
            state.counters["waiting_attacks_after_" + std::to_string(until) + "_frames"] =
                static_cast<double>(waitingAttacks());
            // No connection takes the requests: they stay in the send queue
            // up to its bound, about two kilobytes each.
            state.counters["queued_requests_after_" + std::to_string(until) + "_frames"] =
                static_cast<double>(Session_ME::gI().sendQueueSize());
        }
        state.counters["queued_fires"] = static_cast<double>(GameScreen::vecFire.size());
        state.counters["effects"] = static_cast<double>(GameScreen::vecEffect.size());
        state.counters["waiting_attacks"] = static_cast<double>(waitingAttacks());
    }
}
BENCHMARK(BM_WorldMemoryOverAnHour)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

namespace {
// A flat picture of the part-picture size.
std::shared_ptr<mImage> flatPicture(int w, int h, uint32_t argb) {
    gfx::Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) bitmap.setPixel(x, y, gfx::premultiply(argb));
    }
    auto image = std::make_shared<Image>();
    image->texture = std::make_shared<UnityEngine::Texture2D>(std::move(bitmap));
    image->width = w;
    image->height = h;
    auto handle = std::make_shared<mImage>();
    handle->image = image;
    return handle;
}

// Part ids 100 + kind: every piece of a kind shows the picture of that kind.
void definePartsOfEveryKind() {
    const int sizes[6][2] = {{12, 12}, {16, 14}, {12, 14}, {4, 16}, {6, 4}, {14, 5}};
    for (int8_t kind = 0; kind < 6; ++kind) {
        const int16_t picture = static_cast<int16_t>(1 + kind);
        ObjectData::tableOf(SmallImage::kSmallImages)[std::to_string(picture)] = std::make_shared<MainImage>(
            flatPicture(sizes[kind][0], sizes[kind][1], 0xFF000000u | (0x203040u * uint32_t(kind + 1))));
        auto part = std::make_shared<mPart>(kind);
        part->id = static_cast<int16_t>(100 + kind);
        for (auto& piece : part->pieces) piece.imageId = picture;
        CharPartInfo::putPart(part);
    }
}

// The pictures of the three buffs the dressed players carry: glitter, a
// ring split round the body and a pulse above it.
void cacheBuffPictures() {
    const int sizes[][3] = {{110, 5, 20}, {249, 42, 76}, {250, 57, 171}};
    for (const auto& s : sizes) {
        ObjectData::tableOf(FrameImage::kEffectImages)[std::to_string(s[0])] =
            std::make_shared<MainImage>(flatPicture(s[1], s[2], 0xFF60C0F0u));
    }
}

// 50 players wearing every part, named, with three drawn buffs each,
// standing and walking in a 480 x 360 view, their full looks shown.
class DressedWorld {
public:
    DressedWorld() {
        layOutEmptyWorld();
        GameScreen::showAvatars = true;
        mFont::loadmFont();
        definePartsOfEveryKind();
        cacheBuffPictures();
        for (int i = 0; i < 50; ++i) {
            auto o = std::make_shared<Other_Player>(static_cast<int16_t>(i + 1), 0, "Player " + std::to_string(i),
                                                    20 + (i * 37) % 440, 60 + (i * 53) % 290);
            o->infoReady = true;
            o->classId = static_cast<int8_t>(1 + i % 5);
            o->sethead(100);
            o->sethair(105);
            o->setWearing({103, 104, -1, 101, -1, 102});
            o->face = i % 2 == 0 ? MainObject::kFaceLeft : MainObject::kFaceRight;
            o->pkType = static_cast<int8_t>(i % 3);
            for (int16_t b : {1002, 2028, 2042}) o->AddBuff(std::make_shared<MainBuff>(b, b, 600000));
            GameScreen::vecObject.addElement(o);
        }
        // The own player watches from outside the crowd.
        GameScreen::player = std::make_shared<Player>();
    }

    GameScreen screen;
};
}  // namespace

static void BM_CharacterPaint(benchmark::State& state) {
    DressedWorld world;
    gfx::Bitmap pixels(kWidth, kHeight);
    gfx::Canvas canvas(pixels);
    UnityEngine::GUI::canvas = &canvas;
    mGraphics g;
    for (auto _ : state) {
        GameCanvas::canvasFrameCounter = (GameCanvas::canvasFrameCounter + 1) % GameCanvas::kFrameCounterWrap;
        canvas.clear(0xFF000000u);
        world.screen.paint(g);
        canvas.flush();
        benchmark::DoNotOptimize(pixels.pixel(10, 10));
    }
    UnityEngine::GUI::canvas = nullptr;
    state.counters["characters"] = static_cast<double>(GameScreen::vecObject.size());
}
BENCHMARK(BM_CharacterPaint)->Unit(benchmark::kMicrosecond);

// An hour at 30 frames a second in which 20,000 distinct parts are looked up
// (as characters come and go) and answered a few frames later, the world's
// sweep running on its frames; the parts of the first minutes fall out of
// use.
static void BM_PartCacheOverAnHour(benchmark::State& state) {
    for (auto _ : state) {
        CharPartInfo::partCache = CharPartInfo::PartTable();
        constexpr int kFrames = 108000;
        constexpr int kParts = 20000;
        int most = 0;
        int next = 0;
        std::vector<int16_t> waiting;
        for (int frame = 0; frame < kFrames; ++frame) {
            GameCanvas::clockMs = 1700000000000LL + int64_t{frame} * 1000 / 30;
            GameCanvas::canvasFrameCounter = frame % GameCanvas::kFrameCounterWrap;
            while (next < kParts && int64_t{next} * kFrames < int64_t{frame} * kParts) {
                const int16_t id = static_cast<int16_t>(next++);
                CharPartInfo::getPart(id);
                waiting.push_back(id);
            }
            if (frame % 10 == 0) {
                for (int16_t id : waiting) {
                    auto part = std::make_shared<mPart>(mPart::kHair);
                    part->id = id;
                    CharPartInfo::putPart(part);
                }
                waiting.clear();
            }
            if (GameCanvas::canvasFrameCounter % 4000 == 1000) GameScreen::checkRemoveImage(2);
            most = std::max(most, CharPartInfo::partCache.size());
        }
        state.counters["entries_after_an_hour"] = static_cast<double>(CharPartInfo::partCache.size());
        state.counters["most_entries"] = static_cast<double>(most);
        state.counters["rss_kb"] = static_cast<double>(residentKb());
    }
}
BENCHMARK(BM_PartCacheOverAnHour)->Iterations(1)->Unit(benchmark::kMillisecond);

namespace {
constexpr int kFullMonsters = 100;
constexpr int kFullPlayers = 30;
constexpr int kFullNpcs = 20;
constexpr int kFullDrops = 40;

// The full map: the fighters move and fight every frame as in World; one
// drop a frame is picked up by a player; drops that left the world (picked,
// expired) are dropped again near a monster.
class FullMap {
public:
    FullMap() {
        layOutEmptyWorld();
        placeOwnPlayer();
        int16_t id = 1;
        const auto look = walkingLook();
        for (int i = 0; i < kFullMonsters; ++i, ++id) {
            add(std::make_shared<MonsterWalk>(id, spotX(i), spotY(i), look), true);
        }
        for (int i = 0; i < kFullPlayers; ++i, ++id) {
            add(std::make_shared<Other_Player>(id, 0, "p" + std::to_string(i), spotX(i + 7), spotY(i + 7)), true);
            auto pet = std::make_shared<Pet>();
            pet->ownerId = id;
            pet->setDataPet(id, 3, 1);
            add(pet, false);
        }
        for (int i = 0; i < kFullNpcs; ++i, ++id) {
            auto npc = std::make_shared<NPC>("npc", "talk", id, spotX(i + 3), spotY(i + 3), int8_t(24), int8_t(24),
                                             uint8_t(i % 2));
            npc->npcKind = static_cast<int8_t>(1 + i % 3);
            if (i % 2 == 0) npc->setDataFrame(static_cast<int8_t>(i % 40), 4);
            add(npc, false);
        }
        nextDropId_ = 1000;
        for (int i = 0; i < kFullDrops; ++i) dropOne();
    }

    void frame() {
        queueFights(fighters_, tick_);
        pickOne();
        tick_ += 1;
        int32_t& counter = GameCanvas::canvasFrameCounter;
        counter = counter >= GameCanvas::kFrameCounterWrap ? 0 : counter + 1;
        GameCanvas::clockMs += 33;
        screen.update();
        refillDrops();
    }

    GameScreen screen;

private:
    static int spotX(int i) { return 40 + (i * 97) % 900; }
    static int spotY(int i) { return 40 + (i * 61) % 700; }

    void add(const std::shared_ptr<MainObject>& o, bool fighter) {
        o->infoReady = true;
        o->hp = o->maxHp = 1000;
        GameScreen::vecObject.addElement(o);
        if (fighter) fighters_.push_back(o);
    }

    void dropOne() {
        const auto& near = *fighters_[static_cast<size_t>(nextDropId_) % fighters_.size()];
        auto drop = std::make_shared<Item_Drop>(static_cast<int16_t>(nextDropId_++), int8_t(3), "item", near.x,
                                                near.y, int16_t(5), int8_t(1));
        drop->infoReady = true;
        drop->protectSeconds = 10;
        drop->protectTime = GameCanvas::clockMs;
        GameScreen::vecObject.addElement(drop);
        drops_.push_back(drop);
    }

    void pickOne() {
        if (drops_.empty()) return;
        auto& drop = drops_[static_cast<size_t>(tick_) % drops_.size()];
        if (!drop->picker && drop->tossFrames == 0) {
            drop->picker = fighters_[static_cast<size_t>(kFullMonsters + tick_ % kFullPlayers)];
        }
    }

    void refillDrops() {
        drops_.erase(std::remove_if(drops_.begin(), drops_.end(), [](const auto& d) { return d->removed; }),
                     drops_.end());
        while (static_cast<int>(drops_.size()) < kFullDrops) dropOne();
    }

    std::vector<std::shared_ptr<MainObject>> fighters_;
    std::vector<std::shared_ptr<Item_Drop>> drops_;
    int nextDropId_ = 0;
    int tick_ = 0;
};
}  // namespace

static void BM_FullMapUpdate(benchmark::State& state) {
    FullMap map;
    for (int i = 0; i < 100; ++i) map.frame();
    for (auto _ : state) map.frame();
    state.counters["objects"] = static_cast<double>(GameScreen::vecObject.size());
}
BENCHMARK(BM_FullMapUpdate)->Unit(benchmark::kMicrosecond);

// The same frames with the own player's auto-play at work: potions, the
// auto attack with a skill on hot key 2 at the nearest of the monsters, and
// the pick-up among the drops.
static void BM_FullMapUpdateWithAutoPlay(benchmark::State& state) {
    FullMap map;
    auto skill = std::make_shared<Skill_Info>(1, 1, 0, Skill_Info::kAttack, 3, "skill", 0, 100, 1);
    skill->maxTargets = 1;
    Player::vecSkill.addElement(skill);
    Player::makeHotKeys();
    Player::hotKeyAt(2)->setSkill(std::make_shared<MainSkill>(1, 0), 0);
    MsgAutoMPHP::autoPotionOn = true;
    MsgAutoFire::autoFireChoice = 1;
    GameScreen::player->setStart_EndAutoFire(true);
    for (int i = 0; i < 100; ++i) map.frame();
    for (auto _ : state) map.frame();
    state.counters["objects"] = static_cast<double>(GameScreen::vecObject.size());
}
BENCHMARK(BM_FullMapUpdateWithAutoPlay)->Unit(benchmark::kMicrosecond);

static void BM_FullMapPaint(benchmark::State& state) {
    FullMap map;
    for (int i = 0; i < 100; ++i) map.frame();
    paintEveryIteration(state, map.screen);
}
BENCHMARK(BM_FullMapPaint)->Unit(benchmark::kMicrosecond);

static void BM_FullMapMemoryOverAnHour(benchmark::State& state) {
    for (auto _ : state) {
        FullMap map;
        for (int i = 0; i < 1000; ++i) map.frame();
        state.counters["rss_kb_after_1000_frames"] = static_cast<double>(residentKb());
        for (int i = 1000; i < 108000; ++i) map.frame();
        state.counters["rss_kb_after_108000_frames"] = static_cast<double>(residentKb());
        state.counters["objects"] = static_cast<double>(GameScreen::vecObject.size());
    }
}
BENCHMARK(BM_FullMapMemoryOverAnHour)->Iterations(1)->Unit(benchmark::kMillisecond);
