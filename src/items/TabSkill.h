#pragma once
#include <memory>
#include <string>
#include <utility>

#include "ui/MainTab.h"

// A tab of the character window. So far only its title and the count the
// new-skill hint reads.
class TabSkill : public MainTab {
public:
    // Learned passive skills, counted when the tab gains the focus.
    static inline int32_t passiveLearned = 0;
    // The shared "Phím tắt" command (id 3) a learned active skill offers.
    // Seam: the skills tab makes it with its commands.
    static inline std::shared_ptr<iCommand> hotKeyCommand;

    explicit TabSkill(std::string title) : MainTab(std::move(title)) {}
};
