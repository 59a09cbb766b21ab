#pragma once
#include <cstdint>
#include <memory>

#include "ui/SubScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// One bounty order as a poster (message -89, views 1, 4 and 5), with the
// actions that fit its kind and flags: accept, cancel, claim the reward or
// delete, and always close. The last one made is kept.
class WantedPoster : public SubScreen {
public:
    // Command ids.
    static constexpr int32_t kAccept = 0;
    static constexpr int32_t kCancel = 1;
    static constexpr int32_t kReward = 2;
    static constexpr int32_t kDelete = 3;
    static constexpr int32_t kClose = -1;
    // The server's view kinds.
    static constexpr int8_t kOpenOrder = 1;
    static constexpr int8_t kAcceptedOrder = 4;
    static constexpr int8_t kPostedOrder = 5;

    static inline std::shared_ptr<WantedPoster> instance;

    std::shared_ptr<InfoMemList> entry;
    Commands commands;
    std::shared_ptr<iCommand> acceptCommand, cancelCommand, rewardCommand, deleteCommand, closeCommand;
    // Feet line of the figure inside the poster.
    int32_t charY = 0;
    int32_t focused = 0;

    WantedPoster(int8_t kind, std::shared_ptr<InfoMemList> entry);

    // The id of the action command the kind and flags offer; none (-1)
    // when only closing is offered.
    static int32_t actionOf(int8_t kind, int8_t flagA, int8_t flagB);
    void setCharHpaint();

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    std::shared_ptr<iCommand> commandOf(int32_t id) const;
    int16_t orderId() const;
};
