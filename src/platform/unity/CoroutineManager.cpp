#include "platform/unity/CoroutineManager.h"

namespace UnityEngine {

void CoroutineManager::Update() {
    std::vector<Coroutine>& list = running();
    for (size_t i = list.size(); i-- > 0;) {
        // A step may start new coroutines (appended past i), so the step
        // works on its own copy.
        Coroutine step = list[i];
        if (!step()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace UnityEngine
