#pragma once
#include <memory>

#include "platform/unity/Font.h"
#include "platform/unity/GUIContent.h"
#include "platform/unity/GUIStyleState.h"
#include "platform/unity/RectOffset.h"
#include "platform/unity/Vector2.h"

namespace UnityEngine {

// Where a label's text sits in its rectangle; labels here always draw from
// the upper left.
enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

enum class FontStyle { Normal = 0, Bold, Italic, BoldAndItalic };

// How `GUI::Label` draws a text: font, size and colour (`normal.textColor`).
//
//   GUIStyle style(&GUI::skin.label);     // copy of the skin's label style
//   style.font = someFont;                // shared_ptr<Font> or null
//   style.fontSize = 11;
//   style.normal.textColor = {1, 0, 0, 1};
class GUIStyle {
public:
    std::shared_ptr<Font> font;
    GUIStyleState normal, hover, active, focused, onNormal, onHover, onActive, onFocused;
    RectOffset border, margin, padding, overflow;
    int fontSize = 12;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool stretchWidth = false;
    bool stretchHeight = false;
    bool richText = true;

    GUIStyle() = default;
    // Starts from the defaults and copies font, size, font style, alignment
    // and word wrap from `other` (which may be null).
    explicit GUIStyle(const GUIStyle* other);

    // A rough measure that reads no typeface: width = characters (UTF-16
    // units) × fontSize × 0.6, height = fontSize × 1.2; (0, fontSize) for
    // an empty text.
    Vector2 CalcSize(const GUIContent& content) const;
};

}  // namespace UnityEngine
