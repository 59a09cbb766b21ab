/*
 * Sets up a wheel with its own pictures, buttons and prize angles, and leaves the rest of the
 * drawing to LuckyScreen. The ticket icon comes late: loading reserves a null entry for it, and
 * paint retries until the icon's image can fill that entry. Button presses go out as QuayGoal
 * requests.
 */
#include "events/QuayGoalScreen.h"

#include <string>

#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/AvMain.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kInnerRadius = 32;
constexpr int8_t kTopAction = 4;
}  // namespace

QuayGoalScreen::QuayGoalScreen() {
    // Emptied before loading, because loadImgVongQuay reserves the ticket entry only at a size of
    // exactly five.
    wheelImages.clear();
    loadImgVongQuay();
    buttons.removeAllElements();
    for (const auto& button : {cmdSpin1, cmdSpin2, cmdClose}) buttons.addElement(button);
}

// The inner prizes come in opposite pairs: 8 at 270°, 9 at 90°, 10 at 330° ...
LuckyScreen::Place QuayGoalScreen::prizePlace(int32_t index) const {
    if (index < kOuterSlots) return LuckyScreen::prizePlace(index);
    // Integer division gives both slots of a pair one base angle, and the odd one half a turn
    // more: 11 gives 5 * 60 + 30 + 180 = 510, which is 150°.
    const int32_t angle = (index / 2) * 60 + 30 + (index % 2 == 1 ? 180 : 0);
    const Place place = ringPlace(wheelX, wheelY, angle, kInnerRadius);
    return {place[0] + 1, place[1]};
}

void QuayGoalScreen::loadImgVongQuay() {
    // Picture 5 is the server's ticket icon, set once it is known.
    loadWheelPictures(kTicketIconPicture);
    if (wheelImages.size() == size_t(kTicketIconPicture)) wheelImages.push_back(nullptr);
    loadButtonFrames("/interface/lucky8.png", 37, 27);
}

void QuayGoalScreen::loadIconVongQuay() {
    // Once the picture is set this returns at once, so calling it from paint stays cheap.
    if (wheelPicture(kTicketIconPicture) || ticketIconId == -1) return;
    const auto icon = ObjectData::getImageOther(ticketIconId, 0);
    if (icon && icon->image && wheelImages.size() > size_t(kTicketIconPicture)) {
        wheelImages[size_t(kTicketIconPicture)] = icon->image;
    }
}

void QuayGoalScreen::paint(mGraphics& g) {
    loadIconVongQuay();
    LuckyScreen::paint(g);
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, T::spinCaption, buttonX, buttonY + buttonGap - 7, 2, 0);
    AvMain::FontBorderSmall(g, std::to_string(spinCost), buttonX, buttonY + buttonGap + 5, 2, 4);
}

void QuayGoalScreen::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
        case kClose: return goBack();
        case kTop: return GlobalService::gI().QuayGoal(kTopAction);
        case kSpin: return GlobalService::gI().QuayGoal(int8_t(subId));
        default: return;
    }
}
