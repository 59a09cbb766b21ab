#pragma once
#include <memory>
#include <string>

namespace UnityEngine {
class WWW;
}

// One-shot HTTP text fetch, polled once per frame; its result becomes the
// canvas's disconnect reason.
class Net {
public:
    // Starts fetching `address`; a fetch still running is forgotten. With
    // `resultToCanvas` the text goes to the canvas when it arrives.
    static void connectHTTP(const std::string& address, bool resultToCanvas);
    // Main thread, once per frame.
    static void update();

private:
    static inline std::shared_ptr<UnityEngine::WWW> pending_;
    static inline bool resultToCanvas_ = false;
};
