#pragma once
#include "effects/end/EndTables.h"

// The per-type builders of end effects (particles, throws, star lines,
// rings). Each is a slot the builder family fills; an empty slot builds
// nothing, so its types keep no picture and life 0 until it lands.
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

// The slot of a builder; the builder family assigns it.
Routine& builderSlot(Builder b);
// Runs the builder when its slot is filled.
void build(Builder b, Effect_End& e);

}  // namespace endfx
