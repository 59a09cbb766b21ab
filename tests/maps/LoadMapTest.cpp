/*
 * Looks up map names by id and expects an empty name for ids outside the two-entry table, negative
 * ones included.
 */
#include <gtest/gtest.h>

#include "maps/LoadMap.h"
#include "messages/ObjectData.h"

TEST(LoadMap, NamesAMapOnlyInsideTheMapTable) {
    ObjectData::mapNames = {"Harbour", "Reef"};
    struct Row {
        int16_t id;
        const char* name;
    } rows[] = {{0, "Harbour"}, {1, "Reef"}, {2, ""}, {-1, ""}, {32767, ""}};
    for (const Row& row : rows) EXPECT_EQ(LoadMap::getNameMap(row.id), row.name) << row.id;
}
