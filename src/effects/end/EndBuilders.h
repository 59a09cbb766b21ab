#pragma once
#include <array>
#include <cstddef>

#include "effects/end/EndTables.h"

// The per-type builders of end effects (particles, throws, star lines,
// rings). Each is a slot its family file fills; an empty slot builds
// nothing.
namespace endfx {

enum class Builder : uint8_t {
    XuyenGiap,
    HutMpHp,
    SetInfoHutMpHp,
    PhanDamage,
    Focustouch,
    Bungmerang,
    StarLineIn,
    CharTeleport,
    CharTeleportNew,
    ClassIlvet,
    Dreven6,
    Harrik9,
    Harrik10,
    Harrik11,
    EndTaS1Final,
    Rock,
    Brumel2,
    Hook4Two,
    Hook4Five,
    UpgradeThanhCong,
    Revice,
    GetUp,
    EffectSkill1,
    ClassHarrik,
    ClassVosk,
    Mossel,
    Tessaline,
    Kd3_1,
    LittleHpBoss,
    LittleDamBoss,
    Partical,
    EndTaS1L4,
    HarrikS3Lv4,
    CaptureOk,
    CaptureBegin,
    CaptureFail,
    TeamBattleTruTren,
    VoskS3,
    HkS2L5,
    IceArc,
    HarrikS3Lv6,
    Firework,
    Count,
};

using BuilderSlots = std::array<Routine, static_cast<size_t>(Builder::Count)>;
inline void put(BuilderSlots& slots, Builder b, Routine r) { slots[static_cast<size_t>(b)] = r; }

// One call per builder family file: fills its slots.
void registerHitBursts(BuilderSlots& slots);
void registerStarLines(BuilderSlots& slots);
void registerDebris(BuilderSlots& slots);
void registerHarrikBursts(BuilderSlots& slots);
void registerClassBursts(BuilderSlots& slots);
void registerAppearBursts(BuilderSlots& slots);
void registerBossBursts(BuilderSlots& slots);

// The slot of a builder; the builder family assigns it.
Routine& builderSlot(Builder b);
// One star-line burst: a minimum speed, b..c length range, d looks, n
// pairs of streaks; the centre is (x2, y2) in thousandths of a pixel, the
// palette `lineKind`.
void create_Star_Line_In(Effect_End& e, int32_t a, int32_t b, int32_t c, int32_t d, int32_t n);

// Runs the builder when its slot is filled.
void build(Builder b, Effect_End& e);

}  // namespace endfx
