#pragma once
#include <memory>
#include <string>

#include "effects/skills/Plashdata.h"
#include "net/MyHashTable.h"

class myReader;

// Skill splash sequences. So far only the cache that the template message
// (kind 97) fills.
class Plash {
public:
    static inline MyHashTable<std::string, std::shared_ptr<Plashdata>> hashPlash;

    // Splash id, a signed frame count, the frames. A reply that ends early
    // or has a negative count stores nothing.
    static void readDataPlash(myReader& r);
};
