// The material combining dialog: layout, the amount, the combine requests
// and the fly-in of the ingredients when the server's result arrives.
#include "items/ScreenJoinItem.h"

#include <algorithm>
#include <utility>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/ScreenUpgrade.h"
#include "messages/GlobalService.h"
#include "ui/LoadImageStatic.h"
#include "platform/ParseInt.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr float kVolume = 0.7f;
constexpr int32_t kSoundStep = 26;
constexpr int32_t kSoundTick = 27;
constexpr int32_t kFlyIn = 78;
constexpr int32_t kSparkle = 53;
// Frames that updateStep lets pass before the ingredients take off.
constexpr int32_t kFlyEvery = 10;
constexpr int32_t kBand = 0xD8BA89;

// Holds the dialog that clearInstance took out of use. It stays alive until the next
// clearInstance, so code still running inside it can finish.
std::shared_ptr<ScreenJoinItem> retired;
std::shared_ptr<mImage> arrowImage;

mFont* textFont() { return AvMain::setTextColorName(0); }

// An empty slot, or the empty item of a material whose template is
// unknown, names nothing: it has no icon.
bool namesItem(const std::shared_ptr<MainItem>& item) { return item && item->iconId >= 0; }

// Narrows a product to a 16-bit count without wrapping: 300 times 200 is 60000 and comes out as
// 32767. The lower bound is -32768.
int16_t capped(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, -ScreenJoinItem::kShownCap - 1, ScreenJoinItem::kShownCap));
}
}  // namespace

ScreenJoinItem& ScreenJoinItem::gI() {
    if (!instance) instance = std::make_shared<ScreenJoinItem>();
    return *instance;
}

// Moving leaves instance null, so the next gI() makes a new dialog with nothing filled in.
void ScreenJoinItem::clearInstance() { retired = std::move(instance); }

int16_t ScreenJoinItem::amountFromText(const std::string& text) {
    const std::optional<int32_t> value = parseInt32(text);
    // The range is checked before the cast, so the cast cannot change the number. Too large an
    // amount falls back to 1 rather than to the cap: 250 stays 250, 40000 gives 1.
    if (!value || *value <= 0 || *value > kShownCap) return 1;
    return static_cast<int16_t>(*value);
}

ScreenJoinItem::ScreenJoinItem() {
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    combineCommand = std::make_shared<iCommand>(T::combineCaption, kCombine, -1, this);
    amountCommand = std::make_shared<iCommand>(T::amountCaption, kAmount, -1, this);
}

// Lays the dialog out from the top: the wrapped text gives the height, the height gives the
// position, and the slots and buttons hang from that. An empty list returns before anything
// changes, so below this point there is a slot 0, the result, followed by the ingredients.
void ScreenJoinItem::setInfoJoin(const std::string& text, Items items) {
    if (items.empty()) return;
    slotItems = std::move(items);
    commandButtons.removeAllElements();
    for (const auto& command : {amountCommand, combineCommand, closeCommand}) commandButtons.addElement(command);
    // Made here and not in the constructor, so setInfoJoin has to run before showResult puts this
    // command among the buttons.
    againCommand = std::make_shared<iCommand>(T::keepCombiningCaption, kAgain, -1, this);
    dialogWidth = std::clamp(GameCanvas::canvasWidth, kMinWidth, kMaxWidth);
    // The large cells need the full width of 210. A canvas 200 wide gives a dialog of 200 with
    // cells of 20.
    cellSize = dialogWidth < kMaxWidth ? 20 : 28;
    mFont* font = textFont();
    // The lines are 20 narrower than the dialog. Without a font the text stays one unsplit line,
    // so the height below still counts it.
    textLines = font ? font->splitFontArray(text, dialogWidth - 20) : std::vector<std::string>{text};
    const int32_t line = GameCanvas::textLineHeight;
    const int32_t lines = static_cast<int32_t>(textLines.size());
    const int32_t n = static_cast<int32_t>(slotItems.size());
    const int32_t row = iCommand::buttonHeight;
    // One text line more than the text has, 40 for each ingredient, one button row, 40 of spacing,
    // and a second button row on touch-less devices and PCs. Slot 0 stands beside the column and
    // adds no height.
    dialogHeight = (lines + 1) * line + (n - 1) * kRowPitch + row + 40 + (GameCanvas::isTouchNoOrPC() ? row : 0);
    dialogX = GameCanvas::canvasHalfWidth - dialogWidth / 2;
    dialogY = GameCanvas::canvasHalfHeight - dialogHeight / 2 - 5;
    const int32_t top = dialogY + (lines + 1) * line + 15;
    const int32_t half = GameCanvas::canvasHalfWidth;
    // These are the top left corners of the cells; slotCentre adds half a cell.
    slotPositions.assign(size_t(n), {0, 0});
    // The result stands level with the middle of the ingredient column. With three ingredients n
    // is 4, so it lies at top + 60, while the ingredients lie at top + 20, top + 60 and top + 100.
    slotPositions[0] = {half + dialogWidth / 4 - cellSize / 2, top + (n - 1) * kRowPitch / 2};
    for (int32_t i = 1; i < n; ++i)
        slotPositions[size_t(i)] = {half - dialogWidth / 4 - cellSize / 2, top + kRowPitch * (i - 1) + 20};
    placeButtons();
    focusButton(0);
    // Starting over also drops a combine that was still running, along with its frame counters.
    joinState = kWaiting;
    stepFrame = 0;
    stepEndFrame = 0;
    amount = 1;
}

// Amount and Combine share a row, with Close one button height below them. This also brings Close
// back to the middle after showResult has moved it.
void ScreenJoinItem::placeButtons() {
    const int32_t b = iCommand::buttonWidth;
    const int32_t r = iCommand::buttonHeight;
    const int32_t cx = dialogX + dialogWidth / 2;
    const int32_t rowY = dialogY + dialogHeight - r / 2 - r - 10;
    amountCommand->setPos(cx - b / 2 - 10, rowY, nullptr, amountCommand->caption);
    combineCommand->setPos(cx + b / 2 + 10, rowY, nullptr, combineCommand->caption);
    closeCommand->setPos(cx, dialogY + dialogHeight - r / 2 - 10, nullptr, closeCommand->caption);
    keyboardRightCommand = closeCommand;
}

// Takes the result only when setInfoJoin has filled the slots. From here updateStep drives the
// animation, and showResult ends it.
void ScreenJoinItem::setItemJoin(std::shared_ptr<MainItem> result, bool special) {
    if (slotItems.empty() || !result) return;
    // Keeps the result out of paint until showResult clears the mark.
    result->removed = true;
    // Read before the result is moved into its slot. A special result scales the ingredients by
    // the amount the player chose, any other by its own count.
    const int32_t factor = special ? amount : result->quantity;
    slotItems[0] = std::move(result);
    // The counts are changed in the items themselves. With 3 needed and a factor of 5 the slot
    // holds 15, and updateStep then sets the amount to 1 so that shownQuantity does not multiply
    // again.
    for (size_t i = 1; i < slotItems.size(); ++i)
        if (slotItems[i]) slotItems[i]->quantity = capped(int64_t(slotItems[i]->quantity) * factor);
    joinState = kCombining;
}

int32_t ScreenJoinItem::shownQuantity(const MainItem& item) const {
    // Two 16-bit numbers multiply within 32 bits, so the cap sees the true product: 3000 times 20
    // shows 32767.
    return std::min<int32_t>(kShownCap, int32_t(item.quantity) * amount);
}

std::array<int32_t, 2> ScreenJoinItem::slotCentre(size_t index) const {
    // An index without a slot gives the origin instead of reading past the end.
    if (index >= slotPositions.size()) return {0, 0};
    return {slotPositions[index][0] + cellSize / 2, slotPositions[index][1] + cellSize / 2};
}

// --- commands ---

void ScreenJoinItem::closeScreen() {
    if (backScreen) {
        // The screen behind is handed its own back screen, not this dialog, as the place to return
        // to.
        backScreen->Show(backScreen->backScreen);
    } else if (GameCanvas::gameScreen) {
        GameCanvas::gameScreen->Show();
    }
}

void ScreenJoinItem::commandPointer(int32_t id, int32_t /*subId*/) {
    switch (id) {
        case kClose: closeScreen(); return;
        case kCombine: {
            if (amount <= 0) return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::noCombineAmountText);
            // Slot 0 names what to make. An empty slot or an item without an icon sends no request
            // and opens no waiting dialog.
            const std::shared_ptr<MainItem> result = slotItems.empty() ? nullptr : slotItems[0];
            if (!namesItem(result)) return;
            GameCanvas::end_Dialog();
            GameCanvas::Start_Waiting_DiaLog(T::pleaseWaitText, true);
            GlobalService::gI().Split_Item(1, 1, result->itemId, result->typeObject, amount);
            return;
        }
        case kAmountOk: {
            if (slotItems.empty() || !slotItems[0]) return;
            // The text is read while the dialog is still up, and only then is the dialog closed.
            amount = amountFromText(ScreenUpgrade::dialogText(amountDialog));
            GameCanvas::end_Dialog();
            return;
        }
        // Asking for the amount takes two steps: this opens the input dialog, and its confirm
        // button comes back to this method as kAmountOk. The dialog is kept in a member so that
        // the second step can read it.
        case kAmount:
            amountDialog = std::make_shared<InputDialog>();
            amountDialog->setinfo(T::combinePrompt, std::make_shared<iCommand>(T::confirmCaption, kAmountOk, 0, this),
                                  true, T::combineMaterialsTitle);
            GameCanvas::currentDialog = amountDialog;
            return;
        case kAgain:
            GameCanvas::end_Dialog();
            GlobalService::gI().Split_Item(1, 4, 0, 0, 0);
            return;
        default: return;
    }
}

// --- frames ---

// The canvas hands keys and taps to updatekey and updatePointer while no
// dialog shows.
void ScreenJoinItem::update() {
    // The screen behind keeps running, since paint draws it under the dialog.
    if (backScreen) backScreen->update();
    updateStep();
    effects.update();
}

// Runs the combine on a frame count. At width 210 the ingredients start on frame 10, the end is
// set to 10 + 13 + 11 = 34, and showResult runs on frame 34. An end of 0 means that they have not
// started yet.
void ScreenJoinItem::updateStep() {
    if (joinState != kCombining) return;
    stepFrame += 1;
    if (stepEndFrame == 0) {
        // With no buttons in the list, none is drawn while the ingredients fly.
        commandButtons.removeAllElements();
        amount = 1;
        if (stepFrame % kFlyEvery == 0) flyIngredients();
        return;
    }
    if (stepFrame >= stepEndFrame) showResult();
}

void ScreenJoinItem::flyIngredients() {
    mSound::playSound(kSoundStep, kVolume);
    mSound::playSound(kSoundTick, kVolume);
    const auto to = slotCentre(0);
    for (size_t i = 1; i < slotItems.size(); ++i) {
        const auto from = slotCentre(i);
        effects.add(std::make_shared<Effect_End>(kFlyIn, 0, from[0], from[1], to[0], to[1], 0, nullptr));
        // Hides the ingredient in its cell while the effect travels. showResult brings back slot 0
        // only, so these cells stay empty afterwards.
        if (slotItems[i]) slotItems[i]->removed = true;
    }
    stepEndFrame = stepFrame + dialogWidth / 16 + 11;
}

void ScreenJoinItem::showResult() {
    mSound::playSound(kSoundStep, kVolume);
    const auto c = slotCentre(0);
    effects.add(std::make_shared<Effect_End>(kSparkle, 0, c[0], c[1], c[0], c[1], 0, nullptr));
    joinState = kDone;
    // Both counters return to 0, or the next combine would skip the wait and the flight.
    stepFrame = 0;
    stepEndFrame = 0;
    amount = 1;
    if (!slotItems.empty() && slotItems[0]) slotItems[0]->removed = false;
    commandButtons.removeAllElements();
    commandButtons.addElement(againCommand);
    commandButtons.addElement(closeCommand);
    // The focus is set after the buttons are replaced, because focusButton marks the buttons that
    // are in the list at that moment.
    focusButton(0);
    const int32_t b = iCommand::buttonWidth;
    const int32_t r = iCommand::buttonHeight;
    // Only one row is left, so Close moves from the middle to stand beside the button for another
    // round.
    const int32_t rowY = dialogY + dialogHeight - r - 10;
    againCommand->setPos(dialogX + dialogWidth / 2 - b / 2 - 10, rowY, nullptr, againCommand->caption);
    closeCommand->setPos(dialogX + dialogWidth / 2 + b / 2 + 10, rowY, nullptr, closeCommand->caption);
}

void ScreenJoinItem::focusButton(int32_t index) {
    selectedButton = index;
    // A button without a caption takes no focus: it goes back to the first.
    const auto chosen = commandButtons.elementAt(index);
    if (!chosen || chosen->caption.empty()) selectedButton = 0;
    for (int32_t i = 0; i < commandButtons.size(); ++i)
        if (const auto button = commandButtons.elementAt(i)) button->pressedLook = i == selectedButton;
}

// Left and right move the focus along the buttons, without wrapping; the
// fire key presses the focused one.
void ScreenJoinItem::updatekey() {
    if (joinState == kCombining) return;
    constexpr int32_t kLeft = 0, kRight = 2, kFire = 5;
    const int32_t count = commandButtons.size();
    // With an empty list, count - 1 would put the focus at -1.
    if (count > 0 && GameCanvas::takeKeyMove(kLeft)) {
        focusButton(std::max(0, selectedButton - 1));
    } else if (count > 0 && GameCanvas::takeKeyMove(kRight)) {
        focusButton(std::min(count - 1, selectedButton + 1));
    }
    if (count > 0 && GameCanvas::holdKeys[kFire]) {
        // The key is cleared before the command runs, so one press does not also act on whatever
        // the command opens.
        GameCanvas::clearKeyHold(kFire);
        GameCanvas::clearKeyPressed(kFire);
        // Pressing may replace the buttons or leave the screen.
        if (const auto chosen = commandButtons.elementAt(selectedButton)) chosen->perform();
        return;
    }
    updatekeyPC();
}

void ScreenJoinItem::updatePointer() {
    if (joinState == kCombining) return;
    // A command may change the list it sits in.
    const Commands buttons = commandButtons;
    for (const auto& button : buttons.list)
        if (button) button->updatePointer();
}

void ScreenJoinItem::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    // Undoes the shift and clip that the screen behind may have left.
    GameCanvas::resetTrans(g);
    AvMain::paintPaper(g, dialogX, dialogY, dialogWidth, dialogHeight, 0, paperStyleNormal);
    Interface_Game::paintNumMess(g, 8 - Interface_Game::messageIconX, 3 - Interface_Game::messageIconY);
    // The dialog's column: nothing of it spills beside the panel.
    g.setClip(GameCanvas::canvasHalfWidth - dialogWidth / 2, 0, dialogWidth, GameCanvas::canvasHeight);
    g.setColor(kBand);
    g.fillRect(dialogX + 10, dialogY + 12, dialogWidth - 20, 16);
    AvMain::FontBorderColor(g, T::combineMaterialsTitle, dialogX + dialogWidth / 2, dialogY + 15, 2, 6, 5);
    const int32_t line = GameCanvas::textLineHeight;
    mFont* font = textFont();
    for (size_t i = 0; i < textLines.size() && font; ++i)
        font->setTypePaint(g, textLines[i], GameCanvas::canvasHalfWidth, dialogY + 15 + line + 10 + int32_t(i) * line, 2, 0);
    if (joinState == kWaiting && !slotPositions.empty()) {
        // Loaded on first use and shared by later dialogs. A failed load is tried again on the
        // next paint.
        if (!arrowImage) arrowImage = mImage::createImage("/interface/muiten.png");
        if (arrowImage)
            g.drawImage(arrowImage, dialogX + dialogWidth / 2, slotPositions[0][1] + cellSize / 2,
                        mGraphics::HCENTER | mGraphics::VCENTER);
    }
    const int32_t c = cellSize;
    for (size_t i = 0; i < slotPositions.size(); ++i) {
        const auto [sx, sy] = slotPositions[i];
        // The cell frame is drawn even when its item is missing or hidden.
        AvMain::paintRect(g, sx, sy, c, c, 1, 3);
        const auto& item = i < slotItems.size() ? slotItems[i] : nullptr;
        if (!namesItem(item) || item->removed) continue;
        item->paintColor(g, sx + c / 2, sy + c / 2, c);
        item->paintAllItem(g, sx + c / 2, sy + c / 2, c, 0, item->color, shownQuantity(*item), true);
    }
    for (const auto& command : commandButtons.list)
        if (command) command->paint(g, command->x, command->y);
    GameCanvas::resetTrans(g);
    // The effects come last, so they fly over the cells and buttons.
    effects.paint(g);
}
