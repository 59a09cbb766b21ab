#pragma once
// What the world object messages share: the trailing part effects of the
// character messages, and the few tests every world handler makes.
#include <cstdint>
#include <memory>

class MainObject;
class myReader;

// The body, leg and weapon effect ids and the second hair that end the
// character detail and worn-parts messages. Servers of older builds stop
// before them, so each is optional on its own: one the message lacks
// counts as -1.
struct PartEffects {
    static constexpr int16_t kNone = -1;
    // Effect ids below this are not effects: they leave the stored id.
    static constexpr int16_t kFirstEffect = 300;

    int16_t body = kNone;
    int16_t leg = kNone;
    int16_t weapon = kNone;
    int16_t hairBack = kNone;

    static PartEffects read(myReader& r);
    // Stores the effect ids that are -1 or effects, reloads the animated
    // pictures and sets the second hair.
    void apply(MainObject& object) const;
};

namespace worldmsg {
// The local player, when it is this object.
bool isOwnPlayer(const MainObject* object);
bool onSeaMap();
// An object that exists and can still be acted on.
std::shared_ptr<MainObject> liveObject(int16_t id, int8_t category);
}  // namespace worldmsg
