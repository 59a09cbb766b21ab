#pragma once
#include <cstdint>
#include <memory>

#include "world/MainMonster.h"

class CatalogyMonster;
class mGraphics;

// A monster described by character parts and moved like a character; it
// is drawn as a fixed figure. Revived, it walks in from a screen edge.
class MonsterHuman : public MainMonster {
public:
    static constexpr int32_t kSkillTimeout = 3000;
    static constexpr int32_t kWalkInSpeed = 10;
    static constexpr int32_t kWalkSpeed = 5;

    MonsterHuman(int16_t id, int32_t x, int32_t y, const std::shared_ptr<CatalogyMonster>& t);

    void loadInfoAgain(const std::shared_ptr<CatalogyMonster>& t) override;
    void update() override;
    void paint(mGraphics& g) override;
    void setDataBeginSkill(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;
    void beginFire() override;
    void ReveiceMonster() override;
    void updateAva() override;
    // One frame of the walk-in after revival; true while it lasts.
    bool updateXuatHien();

private:
    // The steps of a live monster: its queued attack, or its walk to the
    // points the server sends.
    void updateAlive();
};
