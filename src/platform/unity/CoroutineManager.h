#pragma once
#include <functional>
#include <vector>

namespace UnityEngine {

// Sequences stepped once per frame by the frame loop. A coroutine is a
// function that does one step and answers whether it continues.
class CoroutineManager {
public:
    using Coroutine = std::function<bool()>;

    static void StartCoroutine(Coroutine coroutine) { running().push_back(std::move(coroutine)); }
    // Steps each one once, last registered first, and drops the finished.
    static void Update();
    static size_t Count() { return running().size(); }

private:
    static std::vector<Coroutine>& running() {
        static std::vector<Coroutine> list;
        return list;
    }
};

}  // namespace UnityEngine
