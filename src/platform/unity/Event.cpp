/*
 * Holds the single shared event, created on the first call.
 */
#include "platform/unity/Event.h"

namespace UnityEngine {

Event& Event::current() {
    static Event event;
    return event;
}

}  // namespace UnityEngine
