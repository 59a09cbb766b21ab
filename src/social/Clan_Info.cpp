/*
 * Lays out the crew record as four stacked sections and turns keys and taps into requests to the
 * server. Each section painter but the last returns the y where the next one starts, while
 * scrolling and taps work from fixed row numbers, so a change to the painted heights has to be
 * carried over to those rows by hand. Keys move the focus between sections, which picks the centre
 * command and scrolls the view; taps are matched to rows directly. Both ways end in the same rank
 * checks before anything is sent. The crew record itself is not changed here.
 */
#include "social/Clan_Info.h"

#include <algorithm>
#include <array>

#include "hud/Interface_Game.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "social/CrewTabs.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

namespace {

using namespace crewtabs;

constexpr int32_t kAnnouncementInset = 6;
constexpr int32_t kTitleRoom = 21;
constexpr int8_t kCaptain = 0, kViceCaptain = 1;
constexpr int8_t kAnnounceAction = 5, kAddPointAction = 6, kUpgradeAction = 13;
constexpr int8_t kFramedBar = 103;
constexpr int32_t kMirrored = 2;
constexpr struct {
    int32_t w, h;
} kBanner{51, 20};
// The banner row of each section.
constexpr std::array<int32_t, Clan_Info::kSections> kBannerRow = {0, 1, 1, 2};
// The plus button's side: the upper piece rests, the lower one is lit.
constexpr int32_t kPlus = 12;
constexpr int32_t kLevelUpFrame = 12;
// Section frames by colour kind.
constexpr int32_t kIdentityKind = 3, kFiguresKind = 0, kAnnouncementKind = 1;
// Rows of the tap areas, counted from the tab's top.
constexpr int32_t kFiguresTapRow = 4, kPotentialTapRow = 10, kAnnouncementTapRow = 15, kAreaRows = 5;

bool isCaptain() { return MainClan::myPosition == kCaptain; }
bool isOfficer() { return isCaptain() || MainClan::myPosition == kViceCaptain; }

const std::string& label(size_t index) {
    // A reference is returned, so the fallback has to be a static that outlives the call. An index
    // past the end of the text table then draws a blank label instead of reading outside it.
    static const std::string kNone;
    return index < T::crewInfoLabels.size() ? T::crewInfoLabels[index] : kNone;
}

const std::string& attributeName(size_t index) {
    static const std::string kNone;
    return index < T::attributeNames.size() ? T::attributeNames[index] : kNone;
}

int32_t widthOf(const std::string& text) {
    const auto& font = Clan_Info::labelFont();
    return font ? font->getWidthExactOf(text) : 0;
}

// A label and its value right after it.
void labelled(mGraphics& g, const std::string& name, const std::string& value, int32_t x, int32_t y) {
    text(g, Clan_Info::labelFont(), name, x, y);
    // The value starts where the measured label ends. Without a label font widthOf() gives 0 and
    // the value starts at x.
    text(g, Clan_Info::valueFont(), value, x + widthOf(name), y);
}

}  // namespace

Clan_Info::Clan_Info(const std::string& name, std::shared_ptr<MainClan> crew)
    : ChatDetail(name, 5), clan(std::move(crew)) {}

const std::shared_ptr<mFont>& Clan_Info::labelFont() { return mFont::smallWhite; }

const std::shared_ptr<mFont>& Clan_Info::valueFont() { return mFont::fontWhite; }

void Clan_Info::setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t) {
    crewtabs::place(*this, x, y, w, h, margin, kRowHeight);
    // Wrapping needs the area size that place() has just set.
    wrapAnnouncement();
    section = kIdentity;
    // updatePointer() performs these commands without a null check, so setPos() has to run before
    // the tab takes input. Their ids come back through commandPointer().
    cmdAddPoint = std::make_shared<iCommand>(T::crewAddPointCaption, int8_t(kAddPoint), this);
    cmdAnnounce = std::make_shared<iCommand>(T::announcementTitle, int8_t(kAnnounce), this);
    cmdUpgrade = std::make_shared<iCommand>(T::upgradeCaption, int8_t(kUpgrade), this);
}

// Has to run again whenever the announcement text or the tab's width changes. The row count it
// leaves in announceRows also sets the height of the painted frame, the tap area and the scroll
// limit, so the three stay in step.
void Clan_Info::wrapAnnouncement() {
    const std::string& words = clan->announcement;
    announcementLines =
        words.empty() ? std::vector<std::string>{} : wrap(words, areaWidth - kAnnouncementInset, valueFont().get());
    // Two rows are kept even for an empty announcement, which leaves officers a frame to tap.
    announceRows = std::max<int32_t>(2, int32_t(announcementLines.size()));
    // With two announcement rows the content counts as 18 * 19 + 5 = 347 px, so an area 200 px
    // high scrolls by up to 147. An area taller than the content gives 0.
    maxScroll = std::max(0, (8 + 5 + announceRows + 3) * kRowHeight - areaHeight + 5);
    if (lineScroller) lineScroller->setMaxOffset(maxScroll);
}

bool Clan_Info::canSpendPoints() const { return isCaptain() && clan->potentialPoints > 0; }

bool Clan_Info::canUpgrade() const { return isCaptain() && clan->state > 0; }

// Rank, remaining points and the attribute's range are checked here because both the soft key and
// a tap lead to this call. The local points stay as they are after the request, so the bars change
// only once the crew record is updated elsewhere.
void Clan_Info::addPoint(int32_t attribute) {
    if (!canSpendPoints() || attribute < 0 || attribute >= MainClan::kAttributeCount) return;
    GlobalService::gI().Clan_CMD(kAddPointAction, "", 1, int8_t(attribute));
}

void Clan_Info::openAnnouncement() {
    // The dialog is kept in a member so that the kAnnounceOk command can read the typed text from
    // it later.
    inputAnnounce = std::make_shared<InputDialog>();
    inputAnnounce->setinfo(T::announcePrompt, std::make_shared<iCommand>(T::announcementTitle, kAnnounceOk, -1, this),
                           false, T::crewNoticeTitle);
    GameCanvas::currentDialog = inputAnnounce;
}

void Clan_Info::commandPointer(int32_t id, int32_t) {
    switch (id) {
        case kAddPoint: return addPoint(attrSelect);
        case kAnnounce: return openAnnouncement();
        case kUpgrade:
            if (canUpgrade()) GlobalService::gI().Clan_CMD(kUpgradeAction, "", 0, 0);
            return;
        case kAnnounceOk: {
            const std::string typed = inputAnnounce && inputAnnounce->field ? inputAnnounce->field->text : "";
            // Empty input sends nothing, so confirming a blank field closes the dialog and leaves
            // the announcement as it was.
            if (!typed.empty()) GlobalService::gI().Clan_CMD(kAnnounceAction, typed, 0, 0);
            GameCanvas::end_Dialog();
            return;
        }
        default: return;
    }
}

void Clan_Info::setCmd() {
    // Clearing first means that a section without an action for this player's rank leaves the
    // centre key empty.
    centerCommand.reset();
    if (section == kPotential && canSpendPoints()) centerCommand = cmdAddPoint;
    if (section == kFigures && canUpgrade()) centerCommand = cmdUpgrade;
    if (section == kAnnouncement && isOfficer()) centerCommand = cmdAnnounce;
}

void Clan_Info::setXCam() {
    if (!lineScroller) return;
    const int32_t maximum = lineScroller->maxOffset;
    // The section is placed a quarter of the view below the top, so part of the one before stays
    // visible. In an area 200 px high the potential section gives 8 * 19 - 50 = 102. The first and
    // last sections go to the ends of the range instead.
    int32_t target = kSectionRow[size_t(section)] * kRowHeight - areaHeight / 4;
    if (section == kIdentity) target = 0;
    if (section == kAnnouncement) target = maximum;
    lineScroller->targetOffset = std::clamp(target, 0, maximum);
}

void Clan_Info::update() {
    if (lineScroller) lineScroller->moveCamera();
}

void Clan_Info::updatekey() {
    const int32_t before = section;
    // While points can be spent, Up and Down walk through the attributes first and leave the
    // section only from the first or last one. attrSelect is not reset on leaving, so coming back
    // up from the announcement resumes at the last attribute. Without points the section counts as
    // a single stop.
    const bool attributes = section == kPotential && canSpendPoints();
    if (takeKey(kUpKey)) {
        if (attributes && attrSelect > 0) --attrSelect;
        else if (section > kIdentity) --section;
    } else if (takeKey(kDownKey)) {
        if (attributes && attrSelect < MainClan::kAttributeCount - 1) ++attrSelect;
        else if (section < kSections - 1) ++section;
    }
    if (section != before) {
        setCmd();
        setXCam();
    }
    AvMain::updatekey();
}

void Clan_Info::updatePointer() {
    if (!lineScroller) return;
    lineScroller->update_Pos_UP_DOWN();
    // The whole area is tested first, because rows scrolled out of view still have positions
    // outside it and would otherwise take taps meant for something else.
    if (!GameCanvas::pointerTap || !GameCanvas::isPointer(areaX, areaY, areaWidth, areaHeight)) return;
    const int32_t s = lineScroller->shownOffset;
    const auto inRows = [&](int32_t row, int32_t rows) {
        return GameCanvas::isPointer(areaX, areaY + row * kRowHeight - s, areaWidth, rows * kRowHeight);
    };
    if (inRows(kAnnouncementTapRow, announceRows + 1) && isOfficer()) {
        // The tap is used up only when the player may act on the section, and before the command
        // runs, so that nothing handles it a second time.
        GameCanvas::pointerTap = false;
        cmdAnnounce->perform();
    } else if (inRows(kFiguresTapRow, kAreaRows) && canUpgrade()) {
        GameCanvas::pointerTap = false;
        cmdUpgrade->perform();
    } else if (inRows(kPotentialTapRow, kAreaRows) && canSpendPoints()) {
        GameCanvas::pointerTap = false;
        // The scroll offset turns the screen position into one within the content. A tap 220 px
        // below the content's top gives (220 - 190) / 19 = 1, the second attribute, whose row is
        // painted from 78 + 97 + 21 + 19 = 215.
        addPoint((GameCanvas::pointerY + s - kPotentialTapRow * kRowHeight - areaY) / kRowHeight);
    }
}

void Clan_Info::paintBanner(mGraphics& g, int32_t index, int32_t x, int32_t w, int32_t top) {
    // One row of the picture per section kind.
    const int32_t bannerY = kBannerRow[size_t(index)] * kBanner.h;
    // The picture holds one half of the banner. This piece ends at the middle and its mirror image
    // starts there, so together they are 102 px wide. The announcement, index 3, uses picture row
    // 2, which starts at y = 40.
    pieces::region(g, AvMainImages::bannerclan, 0, bannerY, kBanner.w, kBanner.h, 0, x + w / 2 - kBanner.w, top + 1, 0);
    pieces::region(g, AvMainImages::bannerclan, 0, bannerY, kBanner.w, kBanner.h, kMirrored, x + w / 2, top + 1, 0);
}

void Clan_Info::paintSection(mGraphics& g, int32_t index, int32_t top, int32_t rows, int32_t colourKind,
                             const std::string& title) const {
    // The order matters: the banner covers the frame and the title is written over the banner.
    paintBorder(g, colourKind, -1, 0, top, rows * kRowHeight, section == index);
    paintBanner(g, index, areaX, areaWidth, top);
    text(g, mFont::fontBlack, title, areaX + 2 + areaWidth / 2, top + 3, kAlignCentre);
}

void Clan_Info::paintLevelUpSign(mGraphics& g, int32_t top) const {
    if (!canUpgrade()) return;
    // The sign is static, so the picture is loaded once and shared by every tab object. It is
    // loaded here, after the rank check, so players who can't upgrade never load it from this
    // method.
    if (!levelUpSign) {
        levelUpSign = std::make_shared<FrameImage>(mImage::createImage("/interface/clanlevelup.png"), kLevelUpFrame,
                                                   kLevelUpFrame);
    }
    // Guards the remainder below against division by zero when the picture has no frames.
    if (levelUpSign->frameCount <= 0) return;
    const int32_t frame = (GameCanvas::canvasFrameCounter / 3) % levelUpSign->frameCount;
    levelUpSign->drawFrame(frame, float(areaX + areaWidth / 5 * 2 - 6), float(top + kRowHeight + 7), 0,
                           mGraphics::HCENTER | mGraphics::VCENTER, g);
}

void Clan_Info::paintPlus(mGraphics& g, int32_t attribute, int32_t rowY) const {
    if (!isCaptain()) return;
    // The selected attribute's button blinks: of every ten frames it is lit for 0 to 6 and at rest
    // for 7 to 9. With no points left, all the buttons rest.
    const bool lit = clan->potentialPoints >= 1 &&
                     !(section == kPotential && attribute == attrSelect && GameCanvas::canvasFrameCounter % 10 > 6);
    pieces::region(g, AvMainImages::plusclan, 0, lit ? kPlus : 0, kPlus, kPlus, 0, areaX + areaWidth - 8, rowY + 6,
                   mGraphics::HCENTER | mGraphics::VCENTER);
}

int32_t Clan_Info::paintIdentity(mGraphics& g, int32_t top) const {
    paintSection(g, kIdentity, top, 4, kIdentityKind, T::infoTabTitle);
    int32_t v = top + kTitleRoom;
    labelled(g, label(0), clan->name, areaX + 2, v);
    v += kRowHeight;
    labelled(g, label(1), clan->captain, areaX + 2, v);
    v += kRowHeight;
    text(g, labelFont(), label(2), areaX + 2, v);
    flag.paint(g, clan->iconId, areaX + widthOf(label(2)) + 13, v + 4);
    return v + kRowHeight;
}

int32_t Clan_Info::paintFigures(mGraphics& g, int32_t top) const {
    paintSection(g, kFigures, top, 5, kFiguresKind, T::indexTitle);
    paintLevelUpSign(g, top);
    const int32_t second = areaX + areaWidth / 5 * 2 + 2;
    const MainClan& c = *clan;
    // In state 2 the captain sees the reset word where the other members still see the experience
    // figures.
    const std::string xp = c.state == 2 && isCaptain()
                               ? T::resetWord
                               : T::xpLabel + std::to_string(c.experience) + "/" + std::to_string(c.experienceNeeded);
    const struct {
        size_t label;
        std::string value, secondLabel, secondValue;
    } rows[] = {
        {3, std::to_string(c.level), "", xp},
        {4, std::to_string(c.memberCount) + "/" + std::to_string(c.memberLimit), T::activityLabel,
         std::to_string(c.activity)},
        {5, std::to_string(c.rank), T::resetTimesLabel, std::to_string(c.rebirths)},
        {6, std::to_string(c.ruby), T::xuWord + ": ", std::to_string(c.xu)},
    };
    int32_t v = top + kTitleRoom;
    for (const auto& row : rows) {
        labelled(g, label(row.label), row.value, areaX + 2, v);
        labelled(g, row.secondLabel, row.secondValue, second, v);
        v += kRowHeight;
    }
    return v;
}

int32_t Clan_Info::paintPotential(mGraphics& g, int32_t top) const {
    paintSection(g, kPotential, top, 6, kFiguresKind, T::potentialTitle);
    if (clan->potentialPoints >= 1) {
        text(g, mFont::smallYellow, "+" + std::to_string(clan->potentialPoints), areaX + areaWidth, top + 3,
             kAlignRight);
    }
    int32_t v = top + kTitleRoom;
    for (int32_t k = 0; k < MainClan::kAttributeCount; ++k) {
        text(g, labelFont(), attributeName(size_t(k)), areaX + 57, v, kAlignRight);
        Interface_Game::PaintHPMP(g, kFramedBar, clan->attributes[size_t(k)], clan->attributeMaximum, areaX + 61,
                                  v + 1, 0, 10, areaWidth - 80, 0, false, 0, false, 0);
        paintPlus(g, k, v);
        v += kRowHeight;
    }
    return v;
}

void Clan_Info::paintAnnouncement(mGraphics& g, int32_t top) const {
    paintSection(g, kAnnouncement, top, announceRows + 1, kAnnouncementKind, label(7));
    int32_t v = top + kRowHeight + 3;
    for (const std::string& line : announcementLines) {
        text(g, valueFont(), line, areaX + 4, v);
        v += kRowHeight;
    }
}

void Clan_Info::paint(mGraphics& g) {
    g.setClip(areaX - cornerInset, areaY - 2, areaWidth + 2 * cornerInset, areaHeight + 2);
    // The clip is set before this shift and so is given in screen coordinates. The shift is undone
    // before AvMain::paint(), which keeps what that draws from scrolling with the sections.
    g.translate(0, -(lineScroller ? lineScroller->shownOffset : 0));
    int32_t v = paintIdentity(g, areaY);
    v = paintFigures(g, v);
    v = paintPotential(g, v);
    paintAnnouncement(g, v);
    GameCanvas::resetTrans(g);
    AvMain::paint(g);
}
