#pragma once
#include <string>
#include <vector>

// One language's texts kept as data: for each field of T the text or the
// list it receives. Applying a table assigns exactly the fields it names and
// leaves every other field as it was.
struct TextTable {
    struct Text {
        std::string* field;
        const char* value;
    };
    struct List {
        std::vector<std::string>* field;
        std::vector<std::string> values;
    };
    struct NestedList {
        std::vector<std::vector<std::string>>* field;
        std::vector<std::vector<std::string>> values;
    };

    std::vector<Text> texts;
    std::vector<List> lists;
    std::vector<NestedList> nestedLists;

    void apply() const;

    static const TextTable& vietnamese();
    static const TextTable& english();
};
