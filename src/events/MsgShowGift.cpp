/*
 * Shows received rewards in one of several looks chosen by kind: a paged window with rows, a wheel
 * grid, a chest that shakes open first, or a list rising over the player's head. setinfoShow_Gift
 * prepares the window and setinfoShow_Gift_OnHead the rising list; update and paint then branch on
 * the same kind. For the chest, revealStage goes from 0 (shaking) through 1 (open and still) to 2
 * (window), and input waits until 2. In the window, revealedCount says how many rewards are
 * visible, and kinds that start below the full count gain them one at a time.
 */
#include "events/MsgShowGift.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "effects/Effect_End.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "messages/ObjectData.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "messages/FrameImage.h"
#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/Player.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kSharedRange = 23000;
constexpr int32_t kStarLines = 144;
constexpr int32_t kStarLinesMs = 2300;
constexpr int32_t kPlainBar = 0xF3B74E;
constexpr int32_t kWheelPictures = 5;
constexpr int32_t kHeadLift = 52;
constexpr int8_t kChatTabKind = 1;
constexpr int32_t kTitleColour = 0;
constexpr int32_t kRewardColour = 5;

// A: left third up, right down; B the reverse; 0 still.
constexpr std::string_view kStepPattern = "AA00BBAA00BBAA00BBA0BA0BA0BA0B0BA0BA0B";

// Turns each letter into vertical pixel offsets for three slices of the chest: 'A' becomes {-1, 0,
// 1} and 'B' {1, 0, -1}. The middle slice never moves. Letters are read by index, so the pattern
// must be at least kStepRows long.
constexpr std::array<std::array<int8_t, 3>, MsgShowGift::kStepRows> buildSteps() {
    std::array<std::array<int8_t, 3>, MsgShowGift::kStepRows> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const int8_t left = kStepPattern[i] == 'A' ? -1 : kStepPattern[i] == 'B' ? 1 : 0;
        rows[i] = {left, 0, int8_t(-left)};
    }
    return rows;
}

// Colours run from the outer band to the inner one, as paintBanner nests them.
constexpr std::array<std::array<int32_t, 3>, MsgShowGift::kTierColourCount> kTierColours{{
    {0x702B00, 0x8A4A0E, 0x8A4A0E},
    {0x650000, 0x8C0000, 0xB70000},
    {0x150358, 0x260E85, 0x4021BC},
    {0x683702, 0x9A5811, 0xCC852E},
    {0x100484, 0x1200B6, 0x3919FF},
    {0x040741, 0x111671, 0x1823CA},
}};

mFont* rewardFont() { return mFont::fontPlain.get(); }

void drawText(mFont* font, mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    if (font) font->setTypePaint(g, text, x, y, align, 0);
}

int32_t tierStripFrames() {
    const auto& strip = AvMainImages::borderwanted;
    return strip ? strip->frameCount : 0;
}

bool masteryFrame(int32_t kind) { return kind == 2 || kind == 3 || (kind >= 10 && kind <= 19); }

std::shared_ptr<mImage> experienceIcon() { return AvMainImages::iconxp; }
}  // namespace

const std::array<std::array<int8_t, 3>, MsgShowGift::kStepRows> MsgShowGift::stepTable = buildSteps();

MsgShowGift::MsgShowGift() = default;

// Used both for measuring and for drawing, so the window width fits what is painted. Plain items
// show just their name; an amount of 5 gives "5 name", with a leading space for experience.
std::string MsgShowGift::rowText(const Item_Drop& gift) {
    if (gift.category == Item_Drop::kItem) return gift.name;
    if (gift.category == Item_Drop::kExperience) return " " + std::to_string(gift.amount) + " " + gift.name;
    return std::to_string(gift.amount) + " " + gift.name;
}

int32_t MsgShowGift::boxWidth(int32_t giftKind, const std::vector<int32_t>& textWidths) {
    if (giftKind == kWheelKind) return std::min(kWheelWidth, GameCanvas::canvasWidth);
    int32_t result = kMinWidth;
    // The 60 covers the icon column and margins: reward text starts 43 pixels in, which leaves 17
    // on the right. A text of 200 asks for 260, before the minimum and the canvas limit apply.
    for (const int32_t w : textWidths) result = std::max(result, w + 60);
    return std::min(result, GameCanvas::canvasWidth);
}

// Returns null for a tier outside the table, which tierBanner takes as a sign to use the plain
// bar.
const std::array<int32_t, 3>* MsgShowGift::tierColours(int32_t tier) {
    if (tier < 0 || tier >= kTierColourCount) return nullptr;
    return &kTierColours[size_t(tier)];
}

bool MsgShowGift::tierBanner() const { return !GameCanvas::lowGraphics && tierColours(tierIndex); }

bool MsgShowGift::checkRuongInInventory() {
    const auto& box = Potion::lastOpenedBox;
    if (!box) return false;
    for (const auto& item : Player::vecInventory.list) {
        // Both id and type must match, and a single stack must hold two or more; two stacks of one
        // do not count.
        if (item && item->itemId == box->itemId && item->typeObject == box->typeObject && item->quantity >= 2) {
            return true;
        }
    }
    return false;
}

// --- set-up ---

void MsgShowGift::setinfoShow_Gift(int32_t giftKind, const std::string& giftTitle, const std::string& text,
                                   std::shared_ptr<Gifts> giftList, int16_t prizeId) {
    // The order of this set-up matters. setKindLook reads the gifts and prize id, the width
    // decides how the text wraps, the wrapped lines decide the height, and the height decides the
    // position.
    kind = giftKind;
    gifts = std::move(giftList);
    title = giftTitle;
    DialogRecord::text = text;
    prizeImageId = prizeId;
    prizeStrip.reset();
    // A default that setKindLook may raise to 26 and the wheel kind replaces further down, both
    // before setHeight uses it.
    rowHeight = 22;
    ownEffects.clear();
    revealStep = 0;
    revealStage = 0;
    revealFrames = 0;
    closing = false;
    dialogKind = kNormal;
    beginDia();
    // May add the open-next command, which then comes ahead of the close command in the list and
    // in key order.
    setKindLook();
    auto close = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    closeButton = close;
    commands.addElement(close);
    std::vector<int32_t> widths;
    for (const auto& gift : gifts ? gifts->list : std::vector<std::shared_ptr<Item_Drop>>{}) {
        if (gift && rewardFont()) widths.push_back(rewardFont()->getWidthExactOf(rowText(*gift)));
    }
    width = boxWidth(kind, widths);
    if (kind == kWheelKind) rowHeight = kWheelCell;
    textLines = text.empty() || !font ? std::vector<std::string>{} : font->splitFontArray(text, width - 20);
    setHeight();
    // Runs after setHeight, which can set the tier from a gift. A tier past the strip's last frame
    // uses that last frame: tier 7 on a six-frame strip becomes 5. Without a strip the tier stays
    // as it is.
    if (!GameCanvas::lowGraphics && tierIndex != kNoTier && tierStripFrames() > 0 &&
        int8_t(tierIndex) >= tierStripFrames()) {
        tierIndex = tierStripFrames() - 1;
    }
    fullWidth = width;
    // Starts as a narrow sliver; paintFrame clips the ordinary window to this width, so the
    // contents appear as it opens.
    shownWidth = 5;
    x = GameCanvas::canvasWidth / 2 - width / 2;
    y = GameCanvas::canvasHeight / 2 - height / 2 - 5;
    setPosCmdNew(-2, false);
}

void MsgShowGift::setKindLook() {
    // Treats the kind as an unsigned byte, so a negative value such as -1 reads as 255 and takes
    // the plain branch below.
    const int32_t byte = kind & 0xFF;
    listLabel.clear();
    tierIndex = kNoTier;
    revealedCount = 0;
    if (byte == 0 || byte == kIconsKind) {
        listLabel = T::giftBoxText;
        // The whole list is visible at once here; kinds that leave the count at 0 have update()
        // reveal their rows one by one.
        revealedCount = giftCount();
        return;
    }
    // These kinds keep the default row height and have no label above the list.
    if ((byte >= 4 && byte <= 9) || byte >= 128) return;
    rowHeight = 26;
    listLabel = T::receivedLabel;
    // Kinds 10 to 19 map to tiers 0 to 9, so kind 12 gives tier 2.
    if (byte >= 10 && byte <= 19) tierIndex = byte - 10;
    if (byte == kBoxKind && checkRuongInInventory()) {
        commands.addElement(std::make_shared<iCommand>(T::openNextCaption, kOpenNext, -1, this));
    }
    if (byte != kVipChestKind) return;
    revealedCount = giftCount();
    const auto prize = ObjectData::getImageAll(prizeImageId, ObjectData::tableOf(kSharedRange), kSharedRange);
    // Two frames are cut from the picture: the first is shaken in slices, the second shown once
    // open. Without a usable picture the strip stays null and paintShowVip draws nothing, but the
    // stages still advance.
    if (prize && ObjectData::hasPicture(prize->image)) prizeStrip = std::make_shared<FrameImage>(prize->image, 2);
    // The star lines play behind the opening chest: the back layer.
    auto starLines = std::make_shared<Effect_End>(kStarLines, 1, GameCanvas::canvasWidth / 2,
                                                  GameCanvas::canvasHeight / 2, kStarLinesMs, 0, nullptr);
    starLines->layer = -1;
    ownEffects.add(std::move(starLines));
}

void MsgShowGift::setHeight() {
    // Room for the text lines, the title, the label row and the margins. Two lines with rows of 26
    // give 30 + 15 + 30 + 26 + 25 = 126, and three gifts raise it to 204.
    const int32_t base = 15 * int32_t(textLines.size()) + 15 + 30 + rowHeight + 25;
    const int32_t count = giftCount();
    if (count <= 0) {
        height = base;
        return;
    }
    if (kind == kIconsKind) {
        height = base + kIconStep * count;
        for (const auto& gift : gifts->list) {
            // In the icons kind the tier comes from the template id, 503 giving 3; with several
            // gifts the last one present decides.
            if (gift) tierIndex = uint8_t(gift->templateId - 500);
        }
        return;
    }
    // The wheel ignores the text and counts whole rows of three plus one: 8 gifts take three cells
    // of height, 9 take four.
    height = kind == kWheelKind ? kWheelCell * (count / 3 + 1) + 30 : base + rowHeight * count;
}

void MsgShowGift::setinfoShow_Gift_OnHead(int32_t giftKind, const std::string& giftTitle, const std::string& /*text*/,
                                          std::shared_ptr<Gifts> giftList, int16_t prizeId) {
    kind = giftKind;
    title = giftTitle;
    gifts = std::move(giftList);
    prizeImageId = prizeId;
    riseOffsets.clear();
    // Offsets start at 0, -kRiseGap, -2 * kRiseGap and so on. Negative ones are not drawn, so the
    // rewards set off one after another. update() moves them just when the kind is kOverHeadKind.
    for (int32_t i = 0; i < giftCount(); ++i) riseOffsets.push_back(-kRiseGap * i);
    ChatTabScreen* chat = GameCanvas::chatTabScreen.get();
    // The chat lines are an extra record; without a chat screen the rewards still rise.
    if (!chat) return;
    chat->addNewChat(T::superBossTab, "", "-- " + title + " --", kChatTabKind, false, kTitleColour);
    for (const auto& gift : gifts ? gifts->list : std::vector<std::shared_ptr<Item_Drop>>{}) {
        if (gift) chat->addNewChat(T::superBossTab, "", rowText(*gift), kChatTabKind, false, kRewardColour);
    }
}

bool MsgShowGift::overHeadDone() const {
    // True for an empty list as well, so a gift with no rewards is dropped on its first update.
    return std::all_of(riseOffsets.begin(), riseOffsets.end(), [](int32_t a) { return a > kRiseTop; });
}

// --- commands and input ---

void MsgShowGift::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
    case kOpenNext:
        // The last opened box may be gone by now; in that case nothing is sent, and the dialog
        // closes all the same.
        if (Potion::lastOpenedBox) GlobalService::gI().Use_Potion(Potion::lastOpenedBox->itemId);
        return GameCanvas::end_Dialog();
    case kClose:
        return GameCanvas::end_Cur_Dialog();
    default:
        return MsgDialog::commandPointer(id, subId);
    }
}

bool MsgShowGift::inputBlocked() const { return kind == kOverHeadKind || (kind == kVipChestKind && revealStage < 2); }

void MsgShowGift::updatekey() {
    // With no commands the clamp below would get an upper bound of -1, under its lower bound of 0,
    // which std::clamp does not allow.
    if (inputBlocked() || commands.size() == 0) return;
    for (const int32_t direction : {0, 2}) {
        if (!GameCanvas::keyMove(direction)) continue;
        GameCanvas::ClearkeyMove(direction);
        const int32_t moved = std::clamp(selectedCommand + (direction == 0 ? -1 : 1), 0, commands.size() - 1);
        if (moved == selectedCommand) continue;
        selectedCommand = moved;
        const auto focused = commands.elementAt(selectedCommand);
        // With keys, focus does not rest on a command without a caption; it returns to the first
        // one.
        if (GameCanvas::isTouchNoOrPC() && focused && focused->caption.empty()) selectedCommand = 0;
        for (int32_t i = 0; i < commands.size(); ++i) {
            if (const auto command = commands.elementAt(i)) command->pressedLook = i == selectedCommand;
        }
    }
    if (!GameCanvas::holdKeys[5]) return;
    // Cleared before performing, so holding the key does not fire the command again on the next
    // update.
    GameCanvas::holdKeys[5] = false;
    if (const auto focused = commands.elementAt(selectedCommand)) focused->perform();
}

void MsgShowGift::updatePointer() {
    if (inputBlocked()) return;
    MsgDialog::updatePointer();
}

void MsgShowGift::updateVipChest() {
    if (revealStage == 0) {
        revealStep += 1;
        // One table row plays per update. Past the last row the stage changes, and revealFrames
        // restarts to time the still picture.
        if (revealStep >= kStepRows) {
            revealStage = 1;
            revealFrames = 0;
        }
        return;
    }
    revealFrames += 1;
    if (revealFrames >= kStillFrames) revealStage = 2;
}

void MsgShowGift::update() {
    if (kind == kOverHeadKind) {
        for (int32_t& rise : riseOffsets) rise += 1;
        // A newer gift may already have taken the slot, so it is emptied just when it still holds
        // this one. The reset can destroy this object, which is why nothing touches a member
        // afterwards.
        if (overHeadDone() && GameCanvas::overHeadGift.get() == this) GameCanvas::overHeadGift.reset();
        return;
    }
    ownEffects.update();
    if (closing) return updateClose();
    // The chest runs alone: the window does not open, and neither keys nor touches are read, until
    // stage 2.
    if (kind == kVipChestKind && revealStage < 2) return updateVipChest();
    updateOpen();
    revealFrames += 1;
    // One more reward becomes visible every kRowFrames updates until the list is complete.
    if (revealedCount < giftCount() && revealFrames % kRowFrames == 0) revealedCount += 1;
    updatekey();
    updatePointer();
}

// --- painting ---

void MsgShowGift::paint(mGraphics& g) {
    // Taken before the translation is reset, because these rewards are placed by the player's own
    // coordinates and not the screen's.
    if (kind == kOverHeadKind) return paintOverHead(g);
    GameCanvas::resetTrans(g);
    if (kind == kVipChestKind && revealStage < 2) {
        // The effects marked as back layer are painted just in this stage, beneath the chest; the
        // window below paints the other layer over its contents.
        ownEffects.paintLayer(g, true);
        return paintShowVip(g);
    }
    paintFrame(g);
    paintBanner(g);
    FontBorderColor(g, title, x + width / 2, y + 15, 2, 6, 5);
    // Moves down 15 per text line, and where it ends is the top of the reward list.
    int32_t lineY = y + 35;
    for (size_t i = 0; i < textLines.size(); ++i, lineY += 15) {
        if (i == 0 && kind == 0) {
            drawText(rewardFont(), g, textLines[i], x + width / 2, lineY, 2);
        } else {
            drawText(font.get(), g, textLines[i], x + 15, lineY, 0);
        }
    }
    if (giftCount() > 0) {
        if (kind == kWheelKind) {
            paintItemQuaySo(g, lineY);
        } else {
            paintItemNormal(g, lineY);
        }
    }
    ownEffects.paintLayer(g, false);
    paintCommands(g);
}

void MsgShowGift::paintFrame(mGraphics& g) {
    const int32_t half = GameCanvas::canvasHalfWidth;
    // This frame and the chest's are drawn at full size and return before the clip is set, so they
    // skip the widening effect of the paper window.
    if (masteryFrame(kind)) return paintThongThao(g, half - fullWidth / 2, y, fullWidth, height);
    if (kind == kVipChestKind) return paintRuongVip(g, x - 4, y - 4, width + 8, height + 8);
    paintPaper(g, half - shownWidth / 2, y, shownWidth, height, fullWidth, paperStyle);
    g.setClip(half - shownWidth / 2, 0, shownWidth, GameCanvas::canvasHeight);
}

void MsgShowGift::paintBanner(mGraphics& g) {
    const int32_t mid = x + width / 2;
    if (kind == kVipChestKind) {
        for (const auto& [dy, h, colour] : {std::array<int32_t, 3>{13, 16, 0xECA84A}, {14, 14, 0xFFE7B3},
                                           {17, 8, 0xFFF8DE}}) {
            g.setColor(colour);
            g.fillRect(mid - 45, y + dy, 90, h);
        }
        // The 16-pixel end pieces overlap the bar by one pixel on each side, leaving no gap. One
        // picture serves both ends, with another transform on the right.
        pieces::region(g, AvMainImages::bannerruong0, 0, 0, 16, 16, 0, mid - 60, y + 13, 0);
        pieces::region(g, AvMainImages::bannerruong0, 0, 0, 16, 16, 2, mid + 44, y + 13, 0);
        return;
    }
    if (kind == kWheelKind) {
        // Needed here because the title bar is painted before the grid and uses picture 0, even
        // when there are no gifts.
        loadmImg();
        g.setColor(0x9F794F);
        g.fillRect(mid - 60, y + 13, 120, 16);
        g.setColor(0xBC9365);
        g.fillRect(mid - 60, y + 14, 120, 14);
        pieces::region(g, wheelPictures[0], 0, 0, 16, 16, 0, mid - 75, y + 13, 0);
        pieces::region(g, wheelPictures[0], 0, 0, 16, 16, 2, mid + 59, y + 13, 0);
        return;
    }
    if (!tierBanner()) {
        g.setColor(kPlainBar);
        g.fillRect(x + 10, y + 12, width - 20, 16);
        return;
    }
    const auto& colours = *tierColours(tierIndex);
    for (int32_t i = 0; i < 3; ++i) {
        g.setColor(colours[size_t(i)]);
        // Each band sits one pixel further in on all sides, so the outer two remain visible as
        // borders.
        g.fillRect(x + 16 + i, y + 11 + i, width - 30 - 2 * i, 20 - 2 * i);
    }
    if (const auto& strip = AvMainImages::borderwanted) {
        strip->drawFrame(tierIndex, float(x + 15), float(y + 21), 0, kCentre, g);
        strip->drawFrame(tierIndex, float(x + width - 13), float(y + 21), 2, kCentre, g);
    }
}

void MsgShowGift::paintRewardText(mGraphics& g, const Item_Drop& gift, int32_t px, int32_t py) const {
    const std::string text = rowText(gift);
    // A shadow in the reward font, one pixel down and right; it has to come first so the coloured
    // text covers it.
    drawText(rewardFont(), g, text, px + 1, py + 1, 0);
    drawText(setTextColorName(gift.itemType), g, text, px, py, 0);
}

void MsgShowGift::paintItemNormal(mGraphics& g, int32_t top) {
    drawText(font.get(), g, listLabel, x + 15, top, 0);
    // Sized for all the gifts and not just the revealed ones, so the panel does not grow as rows
    // appear.
    if (kind != kIconsKind) paintRect(g, x + 10, top + rowHeight / 2 + 5, width - 20, giftCount() * rowHeight, 0, 4);
    // The first reward lies one row below the label; setHeight counts that extra row. A null gift
    // takes no space, so later rows move up.
    int32_t rowY = top + rowHeight;
    const int32_t shown = std::min(revealedCount, giftCount());
    for (int32_t i = 0; i < shown; ++i) {
        const auto gift = gifts->elementAt(i);
        if (!gift) continue;
        if (kind == kIconsKind) {
            gift->paintXY(g, x + width / 2, rowY + 16);
            rowY += kIconStep;
            continue;
        }
        if (gift->category == Item_Drop::kExperience) {
            pieces::image(g, experienceIcon(), x + 28, rowY + rowHeight / 4 + 1, kCentre);
            drawText(setTextColor(gift->itemType), g, rowText(*gift), x + 42, rowY, 0);
        } else {
            gift->paintXY(g, x + 28, rowY + rowHeight / 4);
            paintRewardText(g, *gift, x + 43, rowY);
        }
        rowY += rowHeight;
    }
}

void MsgShowGift::loadmImg() {
    // Loads once per dialog object: a non-empty list is kept and reused on later paints and
    // set-ups.
    if (!wheelPictures.empty()) return;
    for (int32_t n = 0; n < kWheelPictures; ++n) {
        wheelPictures.push_back(LoadImageStatic::LoadNewInterface("/diavongquay" + std::to_string(n) + ".png"));
    }
}

void MsgShowGift::paintItemQuaySo(mGraphics& g, int32_t top) {
    loadmImg();
    const int32_t mid = x + width / 2;
    const int32_t count = giftCount();
    // Backdrops cover complete rows of three. Eight gifts get two backdrops, while the loop below
    // still draws cells in a third row.
    for (int32_t r = 0; r < count / 3; ++r) {
        const int32_t rowY = top + r * kWheelCell;
        g.setColor(r % 2 == 0 ? 0xF2D2A1 : 0xD2B384);
        g.fillRect(mid - 50, rowY, 100, 36);
        pieces::region(g, wheelPictures[size_t(1 + r % 2)], 0, 0, 36, 36, 0, mid - 80, rowY, 0);
        pieces::region(g, wheelPictures[size_t(1 + r % 2)], 0, 36, 36, 36, 0, mid + 44, rowY, 0);
        pieces::region(g, wheelPictures[4], 0, r * 17, 13, 17, 0, mid - 70, rowY + 17, kCentre);
    }
    for (int32_t j = 0; j < count; ++j) {
        // Columns 0, 1, 2 become -1, 0, 1 cells from the middle; gift 4 lands in the centre of the
        // second row.
        const int32_t cx = mid + kWheelCell * (j % 3 - 1);
        const int32_t cy = top + 22 + kWheelCell * (j / 3) - 4;
        pieces::region(g, wheelPictures[3], 0, 30 * ((j / 3) % 2), 30, 30, 0, cx, cy, kCentre);
        const auto gift = gifts->elementAt(j);
        // The empty cell is already drawn, so the grid keeps its shape while rewards are still
        // hidden or missing.
        if (j >= revealedCount || !gift || gift->templateId < 0) continue;
        if (gift->category == Item_Drop::kExperience) {
            pieces::image(g, experienceIcon(), cx, cy - 3, kCentre);
        } else {
            gift->paintXY(g, cx, cy - 3);
        }
        drawText(setTextColor(gift->itemType), g, std::to_string(gift->amount), cx - 1, cy + 3, 0);
    }
}

void MsgShowGift::paintShowVip(mGraphics& g) {
    const int32_t hx = GameCanvas::canvasWidth / 2;
    const int32_t hy = GameCanvas::canvasHeight / 2;
    if (!prizeStrip) return;
    if (revealStage == 1) return prizeStrip->drawFrame(1, float(hx), float(hy), 0, kCentre, g);
    // Keeps the table lookup below in range, since revealStep can equal kStepRows.
    if (revealStep >= kStepRows) return;
    int32_t dx = 0;
    int32_t dy = 0;
    // The first ten steps use the table's one-pixel tilt alone. From step 10 a random shift,
    // shared by the three slices, is added, with a larger horizontal argument from step 24.
    if (revealStep >= 10) {
        dx = CRes::random_Am_0(revealStep >= 24 ? 3 : 2);
        dy = CRes::random_Am_0(2);
    }
    const int32_t w = prizeStrip->frameWidth;
    const int32_t h = prizeStrip->frameHeight;
    const int32_t third = w / 3;
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t px = hx + third * k + dx - w / 2;
        const int32_t py = hy + stepTable[size_t(revealStep)][size_t(k)] + dy - h / 2;
        pieces::region(g, prizeStrip->image, third * k, 0, third, h, 0, px, py, 0);
        // Painted after the middle slice and before the right one, so the right slice covers part
        // of the effect. The max guards the modulo against a strip with no frames.
        if (k == 1 && AvMainImages::effopen) {
            AvMainImages::effopen->drawFrame(revealStep % std::max(1, AvMainImages::effopen->frameCount), float(hx + dx),
                                             float(hy + dy), 0, kCentre, g);
        }
    }
}

void MsgShowGift::paintOverHead(mGraphics& g) {
    const auto& head = GameScreen::player;
    if (!head || !gifts) return;
    // Checks both lengths, because the offsets were made at set-up and the gift list is shared.
    for (int32_t i = 0; i < giftCount() && size_t(i) < riseOffsets.size(); ++i) {
        const int32_t a = riseOffsets[size_t(i)];
        const auto gift = gifts->elementAt(i);
        // A reward is visible from offset 0 to kRiseTop; below that it is waiting its turn, above
        // it has finished.
        if (!gift || a < 0 || a > kRiseTop) continue;
        // A larger offset means higher on screen: an offset of 10 puts the icon 62 pixels above
        // the player's y.
        const int32_t iconY = head->y - a - kHeadLift;
        if (gift->category == Item_Drop::kExperience) {
            pieces::image(g, experienceIcon(), head->x, iconY, kCentre);
            drawText(setTextColor(gift->itemType), g, rowText(*gift), head->x + 14, iconY - 4, 0);
        } else {
            gift->paintXY(g, head->x, iconY);
            paintRewardText(g, *gift, head->x + 15, iconY - 4);
        }
    }
}
