/*
 * Adapts the shared milestone list to spending: it supplies the title, unit and label texts, and
 * sends claims. Unlike a list that names the milestone, the claim names the row by its id. Opening
 * a row builds a detail popup from this list and that row.
 */
#include "events/TichTieuScreen.h"

#include <utility>

#include "events/QuaNapThe.h"
#include "events/TichTieuInfo.h"
#include "hud/Interface_Game.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "social/InfoMemList.h"

namespace {
constexpr int8_t kClaimAction = 1;
}  // namespace

TichTieuScreen::TichTieuScreen(Rows rows, int32_t listTotal)
    : NapTheScreen(std::move(rows), listTotal, T::spendingTitle, kTopUpLayout, 6) {}

std::string TichTieuScreen::unitText() const { return T::rubyLabel; }

std::string TichTieuScreen::rowLabel(const QuaNapThe& cell) const {
    return T::spendingTitle + " " + Interface_Game::ConvertNumToStr(cell.milestone) + " " + T::rubyLabel;
}

std::string TichTieuScreen::infoTitle() const { return T::giftBoxText; }

std::string TichTieuScreen::infoLabel(const QuaNapThe& cell) const {
    return T::spendingTitle + " " + Interface_Game::ConvertNumToStr(cell.milestone) + " ";
}

void TichTieuScreen::sendClaim(const InfoMemList& row, const QuaNapThe& /*cell*/) const {
    // The id is cut to 8 bits, so only ids from -128 to 127 go out unchanged.
    GlobalService::gI().Send_Nhan_TichTieuScr(kClaimAction, int8_t(row.id));
}

void TichTieuScreen::openInfo(const std::shared_ptr<InfoMemList>& row) {
    // The new popup takes the place of an earlier one in the shared instance before it is shown
    // over this list.
    TichTieuInfo::instance = std::make_shared<TichTieuInfo>(*this, row);
    TichTieuInfo::instance->Show(this);
}
