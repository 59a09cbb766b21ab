// The split screen's result sequences, counted in frames, and what it paints
// over the base: the rate lines, the extra cell, the mark on the bag item in
// slot 0 and the journey's picture, name and stone text. Every sequence ends
// back at idle, failures included, so that an answer never leaves the
// screen deaf to input.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "items/MainItem.h"
#include "items/SplitScreen.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"

namespace {
constexpr float kVolume = 0.7f;
constexpr int32_t kSoundStep = 26;
constexpr int32_t kSoundTick = 27;
constexpr int32_t kSoundSuccess = 28;
constexpr int32_t kFly = 75;
constexpr int32_t kSparkle = 53;
constexpr int32_t kSuccessBurst = 76;
// How long updateLAY holds kFinishing. transferResultStep sets resultFrame back to 0 on entry, so
// the 20 frames count from the arrival, not from the start of the sequence.
constexpr int32_t kFinishingFrames = 20;
constexpr int32_t kCraftBurstFrame = 2;
constexpr int32_t kCraftEndFrame = 30;
// updateSplit counts every frame but acts only when the count is a multiple of this, so its steps
// fall on frames 5, 10, 15 and so on.
constexpr int32_t kSplitStepEvery = 5;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kRateColour = 7;
// The journey's name: bright while stones are left to set, plain after.
constexpr int32_t kJourneyColour = 7;
constexpr int32_t kJourneyDoneColour = 0;
constexpr int32_t kDescriptionWidth = 120;
constexpr int32_t kDescriptionGap = 5;
// Stone ids: the first of each run of six levels.
constexpr int16_t kFirstStone = 44;
constexpr int16_t kLastOldStone = 220;
// The later stones need a base of their own: 221 - 44 leaves remainder 3 when divided by 6, so
// counting on from kFirstStone would give 221 level 3 instead of level 0.
constexpr int16_t kFirstNewStone = 221;
constexpr int16_t kLastRefiningStone = 226;
constexpr int16_t kBestRefiningStone = 226;
constexpr int32_t kStoneLevels = 6;

void sound(int32_t id) { mSound::playSound(id, kVolume); }

// True for the two states in which a sequence still plays. A failed result runs through the same
// steps as a successful one; of the sequences here only updateSplit looks at the difference, at
// its end.
bool running(int32_t state) { return state == SplitScreen::kRunning || state == SplitScreen::kRunningFailed; }

// Pairs a mode with the member function that advances its sequence by one frame. The table sits
// outside the class, so the functions it names must be public.
struct StepRow {
    int8_t mode;
    void (SplitScreen::*step)();
};

// Searched by setStep on each frame that is not idle. A mode with no row has its result ended at
// once, so a new mode with a sequence needs a row here. updateKHAM is inherited, and its pointer
// converts to the SplitScreen member type.
constexpr StepRow kSteps[] = {
    {SplitScreen::kSplit, &SplitScreen::updateSplit},
    {SplitScreen::kInlay, &SplitScreen::updateKHAM},
    {SplitScreen::kMysticUpgrade, &SplitScreen::updateKHAM},
    {SplitScreen::kPerfect, &SplitScreen::updateKHAM},
    {SplitScreen::kHiddenLine, &SplitScreen::updateKHAM},
    {SplitScreen::kSuperStone, &SplitScreen::updateKHAM},
    {SplitScreen::kJourneyInlay, &SplitScreen::updateKHAM},
    {SplitScreen::kSocket, &SplitScreen::updateLAY},
    {SplitScreen::kTakeStone, &SplitScreen::updateLAY},
    {SplitScreen::kCombineStone, &SplitScreen::updateLAY},
    {SplitScreen::kTransfer, &SplitScreen::updateLAY},
    {SplitScreen::kCombineEquipment, &SplitScreen::updateLAY},
    {SplitScreen::kRuneSocket, &SplitScreen::updateLAY},
    {SplitScreen::kCharmSocket, &SplitScreen::updateLAY},
    {SplitScreen::kCraftPoints, &SplitScreen::updateCONG_CHE_TAC},
};

std::shared_ptr<mImage> arrowImage;
bool arrowAsked = false;
}  // namespace

void SplitScreen::setStep() {
    if (resultStep == kIdle) return;
    // The first matching row wins, so a second row for the same mode would never run.
    const auto row = std::find_if(std::begin(kSteps), std::end(kSteps), [&](const StepRow& r) { return r.mode == mode; });
    if (row == std::end(kSteps)) return endUnknownState();
    (this->*row->step)();
}

void SplitScreen::endUnknownState() { finishResult(); }

// Plays in two steps. While resultEndFrame is 0 the first step launches the flight and sets the
// arrival frame; later steps wait for that frame and then reveal slot 1. Both fields must be back
// at 0 before the next result, or its first step would be skipped.
void SplitScreen::updateSplit() {
    if (!running(resultStep)) return endUnknownState();
    resultFrame += 1;
    if (resultFrame % kSplitStepEvery != 0) return;
    const auto c0 = slotCentre(0);
    const auto c1 = slotCentre(1);
    if (resultEndFrame == 0) {
        sound(kSoundStep);
        sound(kSoundTick);
        createEff(kFly, 0, c0[0], c0[1], c1[0], c1[1]);
        if (auto item = slotItem(0)) item->removed = true;
        // The division comes first and drops the remainder. With width 300 and gridWidth 120: 150
        // / 6 * 4 = 100, and travelFrames gives 11 + 20 = 31. Started on frame 5, the flight ends
        // at 36, and the next step that can see this is frame 40.
        resultEndFrame = resultFrame + travelFrames((width - 30 - gridWidth) / 6 * 4);
        return;
    }
    if (resultFrame < resultEndFrame) return;
    sound(kSoundStep);
    createEff(kSparkle, 0, c1[0], c1[1], c1[0], c1[1]);
    // Read before resultStep goes back to idle, which would lose the failure.
    const bool failed = resultStep == kRunningFailed;
    resultStep = kIdle;
    resultFrame = 0;
    resultEndFrame = 0;
    setSlot(0, nullptr);
    if (auto item = slotItem(1)) item->removed = false;
    if (failed) GameCanvas::Start_Normal_Only_CmdClose_DiaLog(resultText);
}

// Runs the first step on the frame where resultEndFrame is still 0, the result step once that
// frame is reached, then a pause in kFinishing. kFinishing is tested first because running() does
// not accept it and the state would otherwise be ended as unknown.
void SplitScreen::updateLAY() {
    // Shifts the effects by a quarter cell on both axes in transfer mode, for example 7 for a cell
    // of 28. Other modes use 0.
    const int32_t b = mode == kTransfer ? cellSize / 4 : 0;
    if (resultStep == kFinishing) {
        if (++resultFrame >= kFinishingFrames) finishResult();
        return;
    }
    if (!running(resultStep)) return endUnknownState();
    resultFrame += 1;
    if (resultEndFrame == 0) return transferFirstStep(b);
    if (resultFrame >= resultEndFrame) transferResultStep(b);
}

void SplitScreen::transferFirstStep(int32_t b) {
    sound(kSoundStep);
    sound(kSoundTick);
    if (auto item = slotItem(0)) {
        if (mode == kTransfer) {
            // A transfer keeps the item in its slot and only drops its level; the other modes mark
            // it removed until the result step.
            item->upgradeLevel = 0;
        } else {
            item->removed = true;
        }
    }
    const auto c0 = slotCentre(0);
    const auto c1 = slotCentre(1);
    createEff(kFly, 0, c0[0] + b, c0[1] + b, c1[0] + b, c1[1] + b);
    // The extra item flies from one cell above slot 0 to the same target, and is released here so
    // that paintRectPlus stops drawing it during the flight.
    if (extraItem) {
        createEff(kFly, 0, c0[0] + b, c0[1] - (cellSize + 2) + b, c1[0] + b, c1[1] + b);
        extraItem.reset();
    }
    // Setting this also marks the first step as done. With width 300, gridWidth 120 and b 7: 159 /
    // 6 * 4 = 104, so 11 + 20 = 31 frames.
    resultEndFrame = resultFrame + travelFrames((width - 3 * b - gridWidth) / 6 * 4);
}

void SplitScreen::transferResultStep(int32_t b) {
    sound(kSoundStep);
    const auto c1 = slotCentre(1);
    createEff(kSparkle, 0, c1[0] + b, c1[1] + b, c1[0] + b, c1[1] + b);
    resultStep = kFinishing;
    resultFrame = 0;
    resultEndFrame = 0;
    // Holds the item in a local pointer, since slot 0 is emptied below after the item has been
    // given to slot 1.
    const std::shared_ptr<MainItem> first = slotItem(0);
    if (first && mode == kTransfer) {
        if (auto second = slotItem(1)) second->upgradeLevel = transferResultLevel;
    } else if (first && mode != kCombineStone) {
        setSlot(1, first);
    }
    if (mode != kTransfer) {
        // Must follow the move above: the item now in slot 1 may be the one the first step marked
        // removed.
        if (auto second = slotItem(1)) second->removed = false;
        setSlot(0, nullptr);
        extraItem.reset();
    }
    // Comes last so that the combined item replaces the one just moved into slot 1.
    if (mode == kCombineEquipment) combineResult();
}

// Looks up combinedItemId among the bag's equipment and shows a new item built from the entry, not
// the bag's own object. The loop does not stop at a match, so the last one stays; with no match
// slot 1 is left as it was.
void SplitScreen::combineResult() {
    for (const auto& owned : bag().list) {
        if (!owned || owned->typeObject != MainItem::kEquipment || owned->itemId != combinedItemId) continue;
        setSlot(1, std::make_shared<MainItem>(MainItem::kEquipment, owned->itemId, owned->iconId, int16_t(0),
                                              owned->color, owned->upgradeLevel));
    }
}

void SplitScreen::updateCONG_CHE_TAC() {
    if (!running(resultStep)) return endUnknownState();
    resultFrame += 1;
    // Tested for equality so that the burst and its sound start once, while the end test below
    // uses a lower bound.
    if (resultFrame == kCraftBurstFrame) {
        sound(kSoundSuccess);
        const auto c = slotCentre(0);
        createEff(kSuccessBurst, 0, c[0], c[1], c[0], c[1]);
        createEff(kSparkle, 0, c[0], c[1], c[0], c[1]);
    }
    if (resultFrame >= kCraftEndFrame) finishResult();
}

// --- painting ---

std::vector<std::string> SplitScreen::rateLines() const {
    const std::shared_ptr<MainItem> first = slotItem(0);
    const std::shared_ptr<MainItem> second = slotItem(1);
    const auto percent = [](const std::string& value) { return T::rateLabel + value + "%"; };
    switch (mode) {
        case kCombineStone: {
            if (!first) return {};
            const int16_t id = first->itemId;
            if (id < kFirstStone) return {};
            // Stone 44 gives level 0 and stone 57 gives 13 % 6 = 1, while 221 starts again at 0.
            // The check on kFirstStone keeps the remainder from being negative. The rate is read
            // one entry further on, so stone 57 uses table[2].
            const int32_t level = (id <= kLastOldStone ? id - kFirstStone : id - kFirstNewStone) % kStoneLevels;
            const auto& table = ObjectData::upgradeRates2;
            if (level + 1 < 0 || size_t(level + 1) >= table.size()) return {};
            return {percent(std::to_string(table[size_t(level + 1)]))};
        }
        case kMysticUpgrade:
            if (!first) return {};
            return {percent(std::to_string(rateValue))};
        case kSuperStone:
            if (!first || !second) return {};
            return {percent(std::to_string(rateValue))};
        case kPerfect:
        case kHiddenLine: {
            if (!second) return {};
            std::vector<std::string> lines{percent(second->itemId == kBestRefiningStone ? "25" : "< 5")};
            const int32_t entry = second->itemId - kFirstNewStone;
            const auto& levels = T::splitRateLevels;
            // The range test must come before the cast, because an id below 221 makes entry
            // negative. Stones 221 to 226 map to entries 0 to 5.
            if (second->itemId >= kFirstNewStone && second->itemId <= kLastRefiningStone && size_t(entry) < levels.size())
                lines.push_back(T::craftDecreaseLabel + levels[size_t(entry)]);
            return lines;
        }
        default: return {};
    }
}

void SplitScreen::paintTiLe(mGraphics& g) {
    mFont* font = AvMain::setTextColorName(kRateColour);
    const auto lines = rateLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (font) font->setTypePaint(g, lines[i], rateX, gridY + int32_t(i) * kLineHeight, 0, 0);
    if (mode != kTransfer || resultStep != kIdle || slotPositions.empty()) return;
    if (!arrowAsked) {
        // Set before the load so that the image is requested once, even if none comes back. The
        // flag and the image are shared by every screen.
        arrowAsked = true;
        arrowImage = mImage::createImage("/interface/muiten.png");
        return;
    }
    if (!arrowImage) return;
    g.drawRegion(arrowImage, 20, 0, 33, 14, 0, float(x + gridWidth + (width - gridWidth) / 2 - 2),
                 float(slotPositions[0][1] + cellSize), mGraphics::HCENTER | mGraphics::BOTTOM);
}

void SplitScreen::paintBackGr(mGraphics& g) {
    ScreenUpgrade::paintBackGr(g);
    if (mode == kJourneyInlay && !slotPositions.empty()) paintJourney(g);
}

// The journey's picture above slot 0, its name at the grid's top, and the
// stone in slot 0 described below it in at most two lines.
void SplitScreen::paintJourney(mGraphics& g) {
    const auto [sx, sy] = slotPositions[0];
    const int32_t cx = sx + cellSize / 2;
    if (journeyImageId >= 0) {
        const auto picture = ObjectData::getImageOther(journeyImageId, 0);
        if (picture && picture->image)
            g.drawImage(picture->image, cx, sy - cellSize / 6, mGraphics::HCENTER | mGraphics::BOTTOM);
    }
    const int32_t nameColour = journeyStones.size() > 0 ? kJourneyColour : kJourneyDoneColour;
    if (mFont* font = AvMain::setTextColorName(nameColour)) font->setTypePaint(g, journeyText, cx, gridY, 2, 0);
    const std::shared_ptr<MainItem> stone = slotItem(0);
    mFont* font = AvMain::setTextColorName(0);
    if (!stone || !font) return;
    const std::vector<std::string> lines = font->splitFontArray(stone->infoText, kDescriptionWidth);
    // A quarter cell below the slot's lower edge: with a cell of 28, 35 down from its top. Two
    // lines sit 5 above and 5 below this height, and further lines are dropped.
    const int32_t y0 = sy + cellSize * 5 / 4;
    if (lines.empty()) return;
    if (lines.size() == 1) return font->setTypePaint(g, lines[0], cx, y0, 2, 0);
    font->setTypePaint(g, lines[0], cx, y0 - kDescriptionGap, 2, 0);
    font->setTypePaint(g, lines[1], cx, y0 + kDescriptionGap, 2, 0);
}

std::optional<std::array<int32_t, 2>> SplitScreen::extraCell() const {
    if (slotPositions.empty()) return std::nullopt;
    const auto [sx, sy] = slotPositions[0];
    // The charm socket shows its cell whatever extraReady says, and higher up: with sy 100 and a
    // cell of 28 it starts at 49, against 69 in other modes.
    if (mode == kCharmSocket) return std::array{sx, sy - 2 * cellSize + 5};
    if (!extraReady) return std::nullopt;
    return std::array{sx, sy - cellSize - 3};
}

void SplitScreen::paintRectPlus(mGraphics& g) {
    const auto cell = extraCell();
    if (!cell) return;
    const int32_t c = cellSize;
    AvMain::paintRect(g, (*cell)[0], (*cell)[1], c, c, 1, 3);
    if (extraItem)
        extraItem->paintAllItem(g, (*cell)[0] + c / 2, (*cell)[1] + c / 2, c, 0, extraItem->color, 1, true);
}

void SplitScreen::paintIconUpgrade(mGraphics& g, int32_t px, int32_t py, const MainItem& item) {
    const std::shared_ptr<MainItem> first = slotItem(0);
    // Compares id and type rather than the object itself, so another bag entry with the same pair
    // is marked too.
    if (!first || first->itemId != item.itemId || first->typeObject != item.typeObject) return;
    if (AvMainImages::iconcheck)
        g.drawImage(AvMainImages::iconcheck, px, py - cellSize / 2 + 2, mGraphics::LEFT | mGraphics::BOTTOM);
}
