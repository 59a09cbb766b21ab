// The static state of the game's effects folder, as a process starts.
#include "support/ResetState.h"

#include "effects/DataSkillEff.h"
#include "effects/EffectNum.h"
#include "effects/MainEffectAuto.h"
#include "effects/NumberDam.h"
#include "effects/skills/Plash.h"

void resetEffectsState() {
    // Plash
    Plash::hashPlash = {};
    // NumberDam
    NumberDam::fraNum13 = {};
    NumberDam::fraNum14 = {};
    NumberDam::fraNum15 = {};
    NumberDam::fraNum16 = {};
    NumberDam::fraTail16 = {};
    NumberDam::fraText17 = {};
    NumberDam::fraNumWanted = {};
    NumberDam::fraNum19 = {};
    NumberDam::fraNum20 = {};
    NumberDam::fraNum21 = {};
    NumberDam::fraNum22 = {};
    NumberDam::fraNum23 = {};
    NumberDam::fraTail25 = {};
    // MainEffectAuto
    MainEffectAuto::templateCache = {};
    // EffectNum
    EffectNum::numberCount = 0;
    // DataSkillEff
    DataSkillEff::dataCache = {};
}
