#pragma once
#include <memory>

class InfoMemList;

// Another player's character sheet. So far only the duel invitation that
// the sheet answers: the inbox's "Thông tin" on a duel sets it while it asks
// the server for the challenger's sheet.
class MsgOtherCharInfo {
public:
    static inline std::shared_ptr<InfoMemList> pendingDuel;
};
