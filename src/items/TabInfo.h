#pragma once
#include <string>
#include <utility>
#include <vector>

#include "items/Main_Attribute.h"
#include "ui/MainTab.h"

// The character info tab. So far its title and the attribute groups it
// lists.
class TabInfo : public MainTab {
public:
    // The attribute groups of the last character sheet.
    static inline std::vector<Main_Attribute> attributeGroups;

    explicit TabInfo(std::string title) : MainTab(std::move(title)) {}

    static void updateTabAttri(std::vector<Main_Attribute> groups) { attributeGroups = std::move(groups); }
};
