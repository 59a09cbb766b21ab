#pragma once
#include <memory>

#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/TField.h"

// The chat entry panel along the bottom edge. So far only what the canvas
// and the commands reach: the one instance, its field and whether it shows.
class ChatTextField : public AvMain {
public:
    static inline bool showing = false;

    std::shared_ptr<TField> field = std::make_shared<TField>();

    static ChatTextField& gI() {
        static ChatTextField instance;
        return instance;
    }

    // 0 closes the panel. Seam: sending (id 1) comes with the chat entry.
    void commandTab(int32_t id, int32_t /*subId*/) override {
        if (id != kClose) return;
        GameCanvas::clearAll();
        showing = false;
    }

private:
    static constexpr int32_t kClose = 0;
};
