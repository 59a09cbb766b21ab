/*
 * Applies the English table, overwriting just the fields that table names.
 */
#include "platform/T_E.h"

#include "platform/TextTable.h"

void T_E::loadT_E() {
    TextTable::english().apply();
}
