#pragma once
#include <cstdint>
#include <memory>

#include "events/LuckyScreen.h"

// The second lucky wheel: the lucky wheel with the server's own ticket
// icon, ticket count and spin cost, and an inner ring whose prizes stand
// in opposite pairs.
class QuayGoalScreen : public LuckyScreen {
public:
    static constexpr int32_t kTicketIconPicture = 5;

    static inline std::shared_ptr<QuayGoalScreen> instance;

    int16_t ticketIconId = -1;
    int16_t spinCost = 0;
    int16_t ticketCount = 0;

    QuayGoalScreen();

    // Takes the server's ticket icon as the ticket picture once it is known.
    void loadIconVongQuay();

    Place prizePlace(int32_t index) const override;
    void loadImgVongQuay() override;
    int32_t updateNumve() override { return ticketCount; }
    void paint(mGraphics& g) override;
    void commandPointer(int32_t id, int32_t subId) override;
};
