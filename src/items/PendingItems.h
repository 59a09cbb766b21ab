#pragma once
#include <cstddef>
#include <deque>
#include <memory>

#include "items/MainItem.h"

// Items waiting for data that arrives later: a potion template, a
// description text, a hidden-skill text. The list holds them weakly and
// forgets an item that nobody holds any more or that left its list
// (removed), so a server that never answers cannot make it grow; at most
// kCap items wait, the oldest is forgotten first. An item waits once.
class PendingItems {
public:
    static constexpr size_t kCap = 256;

    void add(const std::shared_ptr<MainItem>& item) {
        if (!item || contains(*item)) return;
        prune();
        if (items_.size() >= kCap) items_.pop_front();
        items_.push_back(item);
    }

    // Runs done(item) on every waiting item in order; an item for which it
    // returns true stops waiting.
    template <class Done>
    void serve(Done done) {
        prune();
        // `done` may make items wait again (on this or another list): walk a
        // copy and take out only the ones served.
        const std::deque<std::weak_ptr<MainItem>> waiting = items_;
        for (const auto& entry : waiting) {
            auto item = entry.lock();
            if (item && done(item)) take(*item);
        }
    }

    size_t size() const { return items_.size(); }
    bool contains(const MainItem& item) const {
        for (const auto& entry : items_) {
            if (auto held = entry.lock(); held.get() == &item) return true;
        }
        return false;
    }

private:
    std::deque<std::weak_ptr<MainItem>> items_;

    void prune() {
        std::erase_if(items_, [](const std::weak_ptr<MainItem>& entry) {
            auto item = entry.lock();
            return !item || item->removed;
        });
    }
    void take(const MainItem& item) {
        std::erase_if(items_, [&item](const std::weak_ptr<MainItem>& entry) { return entry.lock().get() == &item; });
    }
};
