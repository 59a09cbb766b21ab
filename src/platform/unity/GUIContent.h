/*
 * The text of a label, which GUIStyle::CalcSize takes to measure it.
 */
#pragma once
#include <string>

namespace UnityEngine {

struct GUIContent {
    std::string text;
};

}  // namespace UnityEngine
