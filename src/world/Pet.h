#pragma once
#include <cstdint>
#include <memory>

#include "world/MainMonster.h"

class mGraphics;

// A player's small companion drawn from one picture strip: it follows its
// owner on land, keeps beside the owner's ship at sea, idles with a second
// animation now and then, plays its attack when told and shows its owner's
// name. Made with the position-less monster constructor, its owner id set,
// then setDataPet.
class Pet : public MainMonster {
public:
    static constexpr int32_t kOwnerLookupPeriod = 100;
    static constexpr int32_t kOwnNameColour = 0;
    static constexpr int32_t kOtherNameColour = 5;
    static constexpr int32_t kMonsterImages = 1000;

    // The owning player once found. Kept apart from the attack target, which
    // the queued attacks set.
    std::weak_ptr<MainObject> owner;

    void setDataPet(int16_t id, int16_t templateId, int8_t kind) override;
    void update() override;
    void paint(mGraphics& g) override;
    void setBeginMove();
    void setInfoObjMain();
    void setPetActionFire() override;

private:
    std::shared_ptr<MainObject> liveOwner() const;
    void paintStrip(mGraphics& g, const MainObject& owner);
};
