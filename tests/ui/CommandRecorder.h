#pragma once
// Counts the commands a key or tap performs: every command a screen could
// perform is aimed at a recorder while a case runs, and back at its owner
// afterwards, so that nothing the commands would do gets in the way.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/AvMain.h"
#include "ui/iCommand.h"

namespace uitest {

// Takes every command it is given and remembers their ids in order.
class Recorder : public AvMain {
public:
    std::vector<int32_t> ids;
    void commandPointer(int32_t id, int32_t) override { ids.push_back(id); }
};

class Aimed {
public:
    explicit Aimed(Recorder& recorder) : recorder_(recorder) {}
    Aimed(const Aimed&) = delete;
    Aimed& operator=(const Aimed&) = delete;
    ~Aimed() {
        for (auto& [command, owner] : owners_) command->aimAt(owner);
    }
    void take(const std::shared_ptr<iCommand>& command) {
        if (!command) return;
        owners_.emplace_back(command, command->target);
        command->aimAt(&recorder_);
    }
    template <class List>
    void takeAll(const List& commands) {
        for (const auto& command : commands.list) take(command);
    }
    // The soft keys and the keyboard slots.
    void slotsOf(AvMain& object) {
        for (const auto* slot : {&object.leftCommand, &object.rightCommand, &object.centerCommand,
                                 &object.keyboardLeftCommand, &object.keyboardRightCommand,
                                 &object.keyboardEnterCommand}) {
            take(*slot);
        }
    }

private:
    Recorder& recorder_;
    std::vector<std::pair<std::shared_ptr<iCommand>, AvMain*>> owners_;
};

}  // namespace uitest
