#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/MainEffect.h"

class mGraphics;

// The effects one owner runs: updated every frame, painted on painted
// frames, dropped after the update that finished them. Bounded: beyond the
// cap the oldest goes. An effect dropped before it finished is abandoned,
// so that what only its own end would undo is undone. A list inside an
// object holds the objects its effects name weakly.
template <class E = MainEffect>
class EffectList {
public:
    using Ptr = std::shared_ptr<E>;

    explicit EffectList(int32_t cap, bool weakObjects = false) : cap(std::max(1, cap)), weakObjects(weakObjects) {}

    // Read by owners and tests; changed only through the operations below.
    std::vector<Ptr> list;

    int32_t size() const { return static_cast<int32_t>(list.size()); }
    Ptr elementAt(int32_t i) const { return i >= 0 && i < size() ? list[static_cast<size_t>(i)] : Ptr{}; }

    void add(Ptr effect) {
        if (!effect) return;
        if (weakObjects) effect->weakenObjects();
        while (size() >= cap) drop(0);
        list.push_back(std::move(effect));
    }

    // Into the first finished slot that is not held, else added.
    void place(Ptr effect) {
        if (!effect) return;
        const int32_t slot = firstFreeSlot();
        if (slot >= size()) {
            add(std::move(effect));
            return;
        }
        if (weakObjects) effect->weakenObjects();
        list[static_cast<size_t>(slot)] = std::move(effect);
    }

    int32_t firstFreeSlot() const {
        for (int32_t i = 0; i < size(); ++i) {
            const Ptr& e = list[static_cast<size_t>(i)];
            if (e && e->wantDestroy && !e->holdSlot) return i;
        }
        return size();
    }

    // An update may spawn into this very list or push its oldest out: the
    // effect is found again by identity before it is dropped.
    void update() {
        for (size_t i = 0; i < list.size();) {
            const Ptr effect = list[i];
            if (effect && !effect->wantDestroy) effect->update();
            if (effect && !effect->wantDestroy) {
                i = next(effect, i);
                continue;
            }
            const auto at = std::find(list.begin(), list.end(), effect);
            if (at == list.end()) continue;
            i = static_cast<size_t>(at - list.begin());
            list.erase(at);
        }
    }

    void paint(mGraphics& g) const {
        for (const Ptr& effect : std::vector<Ptr>(list)) {
            if (effect && !effect->wantDestroy && !effect->holdSlot) effect->paint(g);
        }
    }

    // Two-pass owners: the back pass (layer -1), then the front pass.
    void paintLayer(mGraphics& g, bool back) const {
        for (const Ptr& effect : std::vector<Ptr>(list)) {
            if (!effect || effect->wantDestroy || (effect->layer == -1) != back) continue;
            effect->paint(g);
        }
    }

    void clear() {
        while (!list.empty()) drop(static_cast<int32_t>(list.size()) - 1);
    }
    void removeAllElements() { clear(); }

private:
    int32_t cap;
    bool weakObjects;

    void drop(int32_t i) {
        const Ptr effect = list[static_cast<size_t>(i)];
        list.erase(list.begin() + i);
        if (effect && !effect->wantDestroy) effect->abandon();
    }

    size_t next(const Ptr& effect, size_t i) const {
        if (i < list.size() && list[i] == effect) return i + 1;
        const auto at = std::find(list.begin(), list.end(), effect);
        return at == list.end() ? i : static_cast<size_t>(at - list.begin()) + 1;
    }
};
