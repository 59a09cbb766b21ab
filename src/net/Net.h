#pragma once
#include <functional>
#include <memory>
#include <string>

namespace UnityEngine {
class WWW;
}

// One-shot HTTP text fetch, polled once per frame.
class Net {
public:
    using Receiver = std::function<void(std::string)>;

    // Starts fetching `address`; a fetch still running is forgotten. The text
    // (empty when the fetch failed) goes to `resultTo` when it arrives.
    static void connectHTTP(const std::string& address, Receiver resultTo);
    // Main thread, once per frame.
    static void update();

private:
    static inline std::shared_ptr<UnityEngine::WWW> pending_;
    static inline Receiver resultTo_;
};
