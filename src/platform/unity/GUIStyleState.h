/*
 * The text colour of one GUIStyle state, white unless set.
 */
#pragma once
#include "platform/unity/Color.h"

namespace UnityEngine {

struct GUIStyleState {
    Color textColor{1, 1, 1, 1};
};

}  // namespace UnityEngine
