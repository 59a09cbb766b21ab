/*
 * Shows a list of milestones whose rows carry a running amount next to their label. The shared
 * list base gets the rows, a total of 0, a layout and a colour, and calls back here for texts,
 * claims and painting. Amount updates change the cells that the rows already hold, so the next
 * paint shows them.
 */
#include "events/TichLuyCongDonScr.h"

#include <utility>

#include "events/QuaNapThe.h"
#include "hud/Interface_Game.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"

namespace {
constexpr int8_t kClaimAction = 1;
constexpr int32_t kClaimColour = 1;
}  // namespace

TichLuyCongDonScr::TichLuyCongDonScr(Rows rows)
    : NapTheScreen(std::move(rows), 0, T::stackingTitle, kStackingLayout, kClaimColour) {}

void TichLuyCongDonScr::setUpdateCostRuby(int16_t milestone, int32_t amount) {
    for (const auto& row : rows.list) {
        QuaNapThe* cell = cellOf(row);
        // Both sides are compared in 16 bits, the width sendClaim also sends, so a row is found by
        // the same number the claim names.
        if (cell && int16_t(cell->milestone) == milestone) {
            cell->amount = amount;
            return;
        }
    }
}

std::string TichLuyCongDonScr::amountText(int32_t amount) { return Interface_Game::ConvertNumToStr(amount) + "K"; }

std::string TichLuyCongDonScr::rowLabel(const QuaNapThe& cell) const {
    return T::topUpLabel + " " + Interface_Game::ConvertNumToStr(cell.milestone) + "K " + T::zovedLabel;
}

void TichLuyCongDonScr::sendClaim(const InfoMemList& /*row*/, const QuaNapThe& cell) const {
    GlobalService::gI().Send_Nhan_TichLuyCongDon(kClaimAction, int16_t(cell.milestone));
}

void TichLuyCongDonScr::paintBg(mGraphics& g) { paintTitle(g); }

void TichLuyCongDonScr::paintRowExtra(mGraphics& g, const QuaNapThe& cell, int32_t rowY) {
    // The caption and the amount are anchored 2 pixels to either side of the row's middle.
    FontBorderColor(g, T::zovedLabel + " :", x + width / 2 - 2, rowY + 2, 1, 1, 7);
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, amountText(cell.amount), x + width / 2 + 2, rowY + 2, 0, 0);
}
