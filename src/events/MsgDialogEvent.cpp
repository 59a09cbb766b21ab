/*
 * Shows a picture put together from parts whose frames follow state bytes, and forwards two
 * commands to the server. setInfoKestrinCM clears the state and places the panel, updateDataCM
 * then stores the bytes, and paint reads them on each draw. The complete flag decides whether the
 * finishing animation appears.
 */
#include "events/MsgDialogEvent.h"

#include <algorithm>

#include "events/DialogPicture.h"
#include "events/ExchangeCommands.h"
#include "messages/GlobalService.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int8_t kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int8_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kBaseDy = 140;
constexpr int32_t kCommandDx = 37;
constexpr int32_t kCommandDy = 30;
}  // namespace

// The position in this table is also the index into partState, so reordering rows would attach
// states to the wrong parts. Parts are painted in this order, later ones over earlier ones, with
// offsets taken from a base point 140 px below the panel's top.
const std::array<MsgDialogEvent::Part, MsgDialogEvent::kPartCount> MsgDialogEvent::kParts{{
    {50, 1, 0, -8, kBottom},
    {51, 2, 0, -103, kCentre},
    {52, 2, -12, -74, kCentre},
    {53, 2, 4, -58, kCentre},
    {54, 2, -30, -28, kCentre},
    {55, 2, 30, -28, kCentre},
    {56, 2, 10, -83, kCentre},
    {57, 2, 22, -53, kCentre},
    {58, 2, -19, -47, kCentre},
    {59, 2, 0, -25, kCentre},
    {60, 2, -18, -8, kCentre},
    {61, 2, 21, -12, kCentre},
    {62, 2, 0, -120, kCentre},
    {63, 3, 0, -8, kBottom},
}};

void MsgDialogEvent::setInfoKestrinCM() {
    partState.fill(0);
    complete = false;
    closing = false;
    dialogKind = kNormal;
    width = fullWidth = shownWidth = kWidth;
    height = kHeight;
    x = GameCanvas::canvasHalfWidth - kWidth / 2;
    y = GameCanvas::canvasHeight / 2 - 90;
    ExchangeCommands::setUp(*this, {x + width - 13, y + 13, x + width / 2 - kCommandDx, y + height + kCommandDy,
                                    x + width / 2 + kCommandDx, y + height + kCommandDy});
}

bool MsgDialogEvent::updateDataCM(const std::vector<int8_t>& states) {
    // One slot is held back for the base part, so at most 13 bytes are stored. A shorter list
    // leaves the remaining parts as they were: three bytes change parts 1 to 3 only.
    const size_t shown = std::min(states.size(), partState.size() - 1);
    for (size_t i = 0; i < shown; ++i) partState[i + 1] = states[i];
    complete = std::all_of(states.begin(), states.end(), [](int8_t s) { return s != 0; });
    return complete;
}

void MsgDialogEvent::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    paintPaper_UpDown(g, x - 5, y, width + 10, height, 0);
    const int32_t bx = x + width / 2;
    const int32_t by = y + kBaseDy;
    // Stops before the finishing part, whose stored state is therefore not used for drawing.
    for (int32_t i = 0; i < kFinishPart; ++i) {
        const Part& part = kParts[size_t(i)];
        DialogPicture::drawFrame(g, part.picture, part.frames, partState[size_t(i)], bx + part.dx, by + part.dy,
                                 part.anchor);
    }
    if (complete) {
        const Part& finish = kParts[kFinishPart];
        // The frame comes from the running counter, so its three frames repeat as 0, 1, 2.
        DialogPicture::drawFrame(g, finish.picture, finish.frames, GameCanvas::quarterFrame % finish.frames,
                                 bx + finish.dx, by + finish.dy, finish.anchor);
    }
    paintCommands(g);
}

void MsgDialogEvent::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kCmdEnd) return GameCanvas::end_Dialog();
    // The command ids double as the event codes sent to the server, so changing them changes the
    // message.
    if (id == ExchangeCommands::kDecorate || id == ExchangeCommands::kExchange) {
        GlobalService::gI().cmd_Event(int8_t(id));
    }
}
