/*
 * Four whole-number edge distances, zero unless set.
 */
#pragma once

namespace UnityEngine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

}  // namespace UnityEngine
