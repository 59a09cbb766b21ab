#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "events/NapTheScreen.h"

// The stacking milestone list "Tích Luỹ Cộng Dồn": every row is claimable
// and shows its running amount beside its milestone (both in thousands);
// claims name the milestone, and there is no detail popup.
class TichLuyCongDonScr : public NapTheScreen {
public:
    static constexpr Layout kStackingLayout{35, 45, 39, 11, 60, 59, 22, 13};

    static inline std::shared_ptr<TichLuyCongDonScr> instance;

    explicit TichLuyCongDonScr(Rows rows);

    // The amount of the first row of that milestone (compared as 16-bit);
    // no row of it: nothing.
    void setUpdateCostRuby(int16_t milestone, int32_t amount);
    // "1k" + "K": the server's units decide what the amount means.
    static std::string amountText(int32_t amount);

    std::string rowLabel(const QuaNapThe& cell) const override;
    void sendClaim(const InfoMemList& row, const QuaNapThe& cell) const override;
    void openInfo(const std::shared_ptr<InfoMemList>& /*row*/) override {}
    void paintBg(mGraphics& g) override;
    // The running amount above the label.
    void paintRowExtra(mGraphics& g, const QuaNapThe& cell, int32_t rowY) override;
};
