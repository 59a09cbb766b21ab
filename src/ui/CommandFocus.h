#pragma once
#include <cstdint>
#include <memory>

#include "net/mVector.h"

class iCommand;

// Key handling of a screen's row of buttons: outside touch mode left and
// right move the focus along the row (the focus mark follows), and the
// fire key performs the focused button once. True when a button was
// performed: the screen may be gone, so the caller stops there.
namespace commandfocus {

bool updatekey(const mVector<std::shared_ptr<iCommand>>& commands, int32_t& focused);

}  // namespace commandfocus
