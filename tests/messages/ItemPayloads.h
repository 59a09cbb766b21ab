/*
 * Appends item records to a Payload field by field in the order the reader takes them, and returns
 * the same Payload so that a test can go on chaining.
 */
#pragma once
// Item wire records written for the handler tests, as the server sends them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "MessageTestSupport.h"

namespace msgtest {

// Each field has a default, so a test names just what it cares about, as in {.id = 501}.
struct Equipment {
    int16_t id = 1;
    std::string name = "Kiếm";
    int8_t classRequire = 0;
    int8_t slot = 1;
    int16_t icon = 7;
    int8_t upgrade = 0;
    int8_t lockMark = 0;
    std::vector<std::pair<int8_t, int16_t>> base{};
    std::vector<std::pair<int8_t, int16_t>> stones{};
    std::vector<int16_t> gems{};
};

inline Payload& equipment(Payload& p, const Equipment& e) {
    p.s(e.id).utf(e.name).b(e.classRequire).b(e.slot).s(e.icon).s(10).b(e.upgrade).b(2).b(0).b(e.lockMark).b(0).i(0)
        .s(3).b(0).b(-1);
    p.b(int(e.base.size()));
    for (const auto& [option, value] : e.base) p.b(option).s(value);
    p.b(int(e.stones.size()));
    for (const auto& [option, value] : e.stones) p.b(option).s(value);
    // The gem count goes out twice but the ids once: gems 7 and 9 give 2, 2, 7, 9.
    p.b(int(e.gems.size())).b(int(e.gems.size()));
    for (int16_t gem : e.gems) p.s(gem);
    return p;
}

inline Payload& potionRecord(Payload& p, int16_t templateId, int16_t quantity) { return p.s(templateId).s(quantity); }

}  // namespace msgtest
