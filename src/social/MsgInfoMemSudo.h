#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "social/MsgInfoMemClan.h"

// The card of a master-disciple group member: the member's level and
// points. A master may expel a disciple, a disciple may leave the group;
// what is offered follows the player's own role in the group.
class MsgInfoMemSudo : public MsgInfoMemClan {
public:
    explicit MsgInfoMemSudo(std::shared_ptr<InfoMemList> mem);

    std::vector<int32_t> offered() const override;
    std::vector<int32_t> talkMenu() const override;
    const std::string& captionFor(int32_t id, int32_t subId) const override;

    void commandPointer(int32_t id, int32_t subId) override;
    void paint(mGraphics& g) override;
};
