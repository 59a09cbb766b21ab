#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "events/NapTheScreen.h"

// The spending milestone list "Tích tiêu Ruby": the top-up list with Ruby
// as its unit, its own claim request and its own detail popup.
class TichTieuScreen : public NapTheScreen {
public:
    static inline std::shared_ptr<TichTieuScreen> instance;

    TichTieuScreen(Rows rows, int32_t total);

    std::string unitText() const override;
    std::string rowLabel(const QuaNapThe& cell) const override;
    std::string infoTitle() const override;
    // Ends with a blank and names no unit.
    std::string infoLabel(const QuaNapThe& cell) const override;
    void sendClaim(const InfoMemList& row, const QuaNapThe& cell) const override;
    void openInfo(const std::shared_ptr<InfoMemList>& row) override;
};
