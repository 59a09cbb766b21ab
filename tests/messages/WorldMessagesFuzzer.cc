// Feeds arbitrary world messages (other characters, ships, combat,
// experience, skills, buffs, monsters, NPCs and ground items) through their
// handlers on a ready map, then runs world frames over what they left, so
// that counts, optional tails, missing objects and the queues they fill
// meet every kind of damaged payload.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzRecords.h"
#include "ReadyWorld.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"

namespace {
constexpr int8_t kCommands[] = {1,  -5, 19, -104, 3,  13, 7,  6,  -71, 26, -62, -56, -53, -55, 2,  100, 10,
                                70, 9,  -83, 55, 28, -15, 27, 20, 32, 22, 29, -28, 57, 58, 4,  5,   24,
                                16, -24, 31, 41, 11, 12, 33, 42};
constexpr int32_t kFrames = 3;
}  // namespace

// Input: records of one command selector byte, one length byte and that
// many payload bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReadMessenge handler;
    static GameScreen screen;
    GameCanvas::readMessenge = &handler;
    fuzzworld::readyWorld();
    fuzzrecords::feed(data, size, kCommands);
    for (int32_t i = 0; i < kFrames; ++i) screen.update();
    return 0;
}
