/*
 * Builds a style from another one and estimates the space a text needs from its length alone.
 */
#include "platform/unity/GUIStyle.h"

#include "platform/Utf8Text.h"

namespace UnityEngine {

GUIStyle::GUIStyle(const GUIStyle* other) {
    if (!other) return;
    font = other->font;
    fontSize = other->fontSize;
    fontStyle = other->fontStyle;
    alignment = other->alignment;
    wordWrap = other->wordWrap;
}

Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
    if (content.text.empty()) return {0, static_cast<float>(fontSize)};
    // At size 12, "abc" gives 3 × 12 × 0.6 = 21.6 by 14.4. A character outside the basic plane
    // takes two UTF-16 units and so counts twice.
    const size_t characters = Utf8Text::toUtf16(content.text).size();
    return {static_cast<float>(characters) * fontSize * 0.6f, fontSize * 1.2f};
}

}  // namespace UnityEngine
