/*
 * Copies a table's wording into the static fields its entries point to, with the world number
 * choosing the language set.
 */
#include "platform/T.h"

#include "platform/TextTable.h"
#include "platform/T_E.h"

void TextTable::apply() const {
    for (const Text& text : texts) {
        *text.field = text.value;
    }
    for (const List& list : lists) {
        *list.field = list.values;
    }
    for (const NestedList& list : nestedLists) {
        *list.field = list.values;
    }
}

void T::loadT() {
    TextTable::vietnamese().apply();
}

void T::loadByWorld(int world) {
    if (world == 1) {
        T_E::loadT_E();
        return;
    }
    loadT();
}

std::string T::resourceGroupLabel(std::string_view key) {
    // Keys sit at even positions, each followed by its label; the bound skips a last key without
    // one.
    for (size_t i = 0; i + 1 < resourceGroupNames.size(); i += 2) {
        if (resourceGroupNames[i] == key) {
            return resourceGroupNames[i + 1];
        }
    }
    return std::string(key);
}
