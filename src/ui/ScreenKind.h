#pragma once

// Which kind of screen is current, as far as the connection reactions, the
// waiting box and the watchdog care. Every screen sets its own when shown.
enum class ScreenKind { Other, Login, LoadMap, UpdateImage, Game };
