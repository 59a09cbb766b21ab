#include "events/TichLuyCongDonScr.h"

#include <utility>

#include "events/QuaNapThe.h"
#include "hud/Interface_Game.h"
#include "net/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/iCommand.h"

namespace {
constexpr int8_t kClaimAction = 1;
constexpr int32_t kRowBand = 0xD8BA89;
constexpr int32_t kRowStrip = 0xAF9169;
constexpr int32_t kClaimColour = 1;
}  // namespace

TichLuyCongDonScr::TichLuyCongDonScr(Rows rows)
    : NapTheScreen(std::move(rows), 0, T::stackingTitle, kStackingLayout, kClaimColour) {}

void TichLuyCongDonScr::setUpdateCostRuby(int16_t milestone, int32_t amount) {
    for (const auto& row : rows.list) {
        QuaNapThe* cell = cellOf(row);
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

void TichLuyCongDonScr::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t rowX, int32_t rowY,
                                  int32_t index, int32_t rowWidth) {
    QuaNapThe* cell = cellOf(row);
    if (!cell) return;
    g.setColor(kRowBand);
    g.fillRect(rowX, rowY, rowWidth, 59);
    g.setColor(kRowStrip);
    g.fillRect(rowX + 2, rowY + 2, rowWidth - 4, 22);
    FontBorderColor(g, T::zovedLabel + " :", x + width / 2 - 2, rowY + 2, 1, 1, 7);
    if (mFont::fontBrown) mFont::fontBrown->setTypePaint(g, amountText(cell->amount), x + width / 2 + 2, rowY + 2, 0, 0);
    Font3dColor(g, rowLabel(*cell), rowX + rowWidth / 2, rowY + 13, 2, 5);
    if (const auto button = rowCommands.elementAt(index)) button->paintCmd1Frame(g, button->x, button->y);
    paintCell(g, index, *cell, cellX(rowX, rowWidth), rowY);
}
