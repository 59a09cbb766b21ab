#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The tabbed chat window. So far only its tabs and their lines, enough for
// the lines that the client echoes of its own chat.
class ChatTabScreen {
public:
    struct Line {
        std::string text;
        // -1: coloured by sender.
        int32_t color = -1;
    };
    struct Tab {
        std::string name;
        // The heading shown over the tab's lines; empty for none.
        std::string title;
        int8_t kind = 0;
        std::vector<Line> lines;
    };

    std::vector<Tab> tabs;
    // Index into tabs; -1 none.
    int32_t currentTab = -1;

    // Finds the tab with that name (made with `kind` when there is none),
    // adds prefix + text unless the text is empty, and makes it the current
    // tab when `select` is set.
    void addNewChat(const std::string& tabName, const std::string& prefix, const std::string& text, int8_t kind,
                    bool select, int32_t color) {
        const int32_t index = tabIndex(tabName, kind);
        if (!text.empty()) tabs[static_cast<size_t>(index)].lines.push_back({prefix + text, color});
        if (select) currentTab = index;
    }

private:
    int32_t tabIndex(const std::string& name, int8_t kind) {
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].name == name) return static_cast<int32_t>(i);
        }
        tabs.push_back({name, "", kind, {}});
        return static_cast<int32_t>(tabs.size() - 1);
    }
};
