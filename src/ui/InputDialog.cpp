/*
 * Shows a dialog that asks for text, with either one field under a wrapped message or one field
 * per label. The two setinfo overloads choose the form through multiField, which input, painting
 * and texts() then follow, so one of them must run before the dialog is used. Each lays the window
 * out from the canvas size and hooks the OK and close commands to touch buttons or soft keys. Per
 * frame, update handles keys, then the pointer, then the fields. The default OK command sends the
 * texts to the server with requestId and leaves a waiting box in place of the dialog.
 */
#include "ui/InputDialog.h"

#include <algorithm>
#include <utility>

#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kDownKey = 8;
constexpr int32_t kUpKey = 2;

std::vector<std::string> wrap(const mFont* font, const std::string& text, int32_t width) {
    // Without a font the text stays one unwrapped line, so the layout still has a line to count.
    if (!font) return {text};
    return font->splitFontArray(text, width);
}

int32_t softKeyHeight() { return GameCanvas::softKeyHeight; }
int32_t lineHeight() { return GameCanvas::textLineHeight; }
}  // namespace

InputDialog::InputDialog() : font(mFont::smallWhite.get()) {
    closeCommand = std::make_shared<iCommand>(T::closeCaption, static_cast<int8_t>(kClose));
    defaultOkCommand = std::make_shared<iCommand>(T::doneCaption, static_cast<int8_t>(kSend));
    topMargin = 15;
    // Reserves a strip below the fields for the OK button, which touch mode draws inside the
    // window.
    if (GameCanvas::touchMode) bottomMargin = iCommand::buttonHeight + 5;
}

int32_t InputDialog::fieldHeight() { return GameCanvas::touchMode ? 28 : 20; }

void InputDialog::clearSoftKeys() {
    leftCommand.reset();
    rightCommand.reset();
    centerCommand.reset();
}

// Needs okCommand and the final x, y and width, so both setinfo overloads call it after the
// layout. OK is centred across the window and close sits in its top right corner.
void InputDialog::placeTouchButtons(int32_t okY) {
    okCommand->setPos(x + width / 2, okY, nullptr, okCommand->caption);
    closeCommand->setPos(x + width - 13, y + 13, MainTabImages::closetab, "");
    leftCommand = okCommand;
    rightCommand = closeCommand;
    keyboardEnterCommand = okCommand;
    keyboardRightCommand = closeCommand;
}

void InputDialog::setinfo(const std::string& info, std::shared_ptr<iCommand> ok, bool numeric,
                          const std::string& title) {
    // Without a command the dialog keeps its former content. The labelled form falls back to
    // defaultOkCommand instead.
    if (!ok) return;
    okCommand = std::move(ok);
    scroller.reset();
    multiField = false;
    fields.clear();
    clearSoftKeys();
    const int32_t s = softKeyHeight();
    width = std::min(GameCanvas::canvasWidth - 30, 200);
    textLines = wrap(font, info, width - 20);
    this->title = title;
    // With line height 15, soft key height 25 and no touch, two lines of text give 30 + 10 + 20 +
    // 25 + 15 = 100, plus bottomMargin.
    height = lineHeight() * int32_t(textLines.size()) + 10 + fieldHeight() + s + bottomMargin + topMargin;
    x = GameCanvas::canvasHalfWidth - width / 2;
    // The bottom edge lies at canvasHeight - 2 * s + 15 whatever the height, so longer messages
    // grow the window upwards.
    y = GameCanvas::canvasHeight - 2 * s - height + 15;
    field = std::make_shared<TField>(x + 10, y + height - bottomMargin - fieldHeight() - 8, width - 20);
    field->maxLength = kSingleMaxLength;
    if (numeric) field->inputType = TField::kNumeric;
    if (GameCanvas::touchMode) {
        placeTouchButtons(y + height - iCommand::buttonHeight / 2 - 5);
    } else {
        centerCommand = okCommand;
        leftCommand = closeCommand;
        rightCommand = field->deleteCommand;
    }
    field->setFocus(true);
}

void InputDialog::setinfo(const std::vector<std::string>& labels, const std::string& title, int16_t requestId,
                          std::shared_ptr<iCommand> ok, const std::string& info) {
    okCommand = ok ? std::move(ok) : defaultOkCommand;
    scroller.reset();
    infoLines.clear();
    field.reset();
    this->requestId = requestId;
    multiField = true;
    clearSoftKeys();
    const int32_t s = softKeyHeight();
    const int32_t h = GameCanvas::canvasHeight;
    const int32_t count = int32_t(labels.size());
    width = std::min(GameCanvas::canvasWidth - 30, 160);
    textLines = labels;
    this->title = title;
    height = rowStep() * count + s + 6 + bottomMargin + topMargin;
    if (!info.empty()) {
        infoLines = wrap(mFont::fontRed.get(), info, width - 10);
        height += lineHeight() * int32_t(infoLines.size());
    }
    // On a canvas 240 high with s = 25, the limit is 215 in touch mode and 190 otherwise. A window
    // needing 250 without touch is cut to 190, and the scroller gets the remaining 60 as its
    // range. An overflowing window starts at y = 15 in both modes.
    const int32_t limit = GameCanvas::touchMode ? h - s : h - 2 * s;
    const int32_t full = height;
    const bool overflow = height > limit;
    if (overflow) height = limit;
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = (overflow && GameCanvas::touchMode ? h - s : h - 2 * s) - height + 15;
    if (overflow) scroller.emplace(x, y, width, height, width, rowStep(), full - height);
    fields.clear();
    for (int32_t i = 0; i < count; ++i) {
        // Positions are those of the unscrolled layout; painting and pointer handling apply the
        // scroll offset themselves.
        fields.push_back(std::make_shared<TField>(x + 10, y + 8 + rowStep() * i + topMargin + s, width - 20));
    }
    if (GameCanvas::touchMode) {
        placeTouchButtons(y + height - iCommand::buttonHeight / 2 - 3);
    } else {
        centerCommand = okCommand;
        leftCommand = closeCommand;
        if (!fields.empty()) rightCommand = fields.front()->deleteCommand;
    }
    if (!fields.empty()) fields.front()->setFocus(true);
}

// The shorter list decides: surplus texts are ignored and fields without a text keep theirs. In
// the single-field form the list of fields is empty, so nothing is set.
void InputDialog::setNameDefaul(const std::vector<std::string>& texts) {
    const size_t count = std::min(texts.size(), fields.size());
    for (size_t i = 0; i < count; ++i) fields[i]->setText(texts[i]);
}

// The single-field form also returns a list, and the labelled form keeps the order of its labels,
// which is how the receiver can match answers to questions.
std::vector<std::string> InputDialog::texts() const {
    std::vector<std::string> out;
    if (!multiField) {
        if (field) out.push_back(field->text);
        return out;
    }
    for (const auto& each : fields) out.push_back(each->text);
    return out;
}

void InputDialog::commandTab(int32_t id, int32_t /*subId*/) {
    if (id == kClose) return closeDialog();
    if (id != kSend || (!multiField && !field)) return;
    GlobalService::gI().InputServer(requestId, texts());
    // end_Dialog empties both dialog slots, so the waiting box has to be made after it or it would
    // vanish at once.
    GameCanvas::end_Dialog();
    GameCanvas::Start_Waiting_DiaLog(T::pleaseWaitText, true);
}

void InputDialog::closeDialog() {
    // The dialog may sit in either slot. The message box layer lies above the overlay and takes
    // input first, so it is the one emptied when both are filled.
    if (GameCanvas::currentDialog) {
        GameCanvas::currentDialog.reset();
        return;
    }
    GameCanvas::overlayDialog.reset();
}

int32_t InputDialog::focusedField() const {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->focused) return int32_t(i);
    }
    return -1;
}

void InputDialog::keypress(int32_t keyCode) {
    if (!multiField) {
        if (field) field->keyPressed(keyCode);
        return;
    }
    const int32_t focused = focusedField();
    if (focused >= 0) fields[size_t(focused)]->keyPressed(keyCode);
}

// Steps past either end wrap around: with three fields, step 1 from index 2 gives 3, which becomes
// 0. Without a focused field nothing moves.
void InputDialog::moveFocus(int32_t step) {
    const int32_t from = focusedField();
    if (from < 0) return;
    const int32_t count = int32_t(fields.size());
    const int32_t to = from + step;
    const bool wrapped = to < 0 || to >= count;
    const int32_t next = wrapped ? (step > 0 ? 0 : count - 1) : to;
    // Focus is taken away before it is given, since with a single field both indexes are the same
    // and the reverse order would leave it unfocused.
    fields[size_t(from)]->setFocus(false);
    fields[size_t(next)]->setFocus(true);
    // The right soft key has to delete in the field that now has the focus.
    if (!GameCanvas::touchMode) rightCommand = fields[size_t(next)]->deleteCommand;
    if (!scroller) return;
    if (wrapped) {
        scroller->targetOffset = step > 0 ? 0 : scroller->maxOffset;
        return;
    }
    // Aims to show the row a quarter of the window height below the top. With rows 40 apart and a
    // height of 200, row 3 gives 120 - 50 = 70, cut to maxOffset if that is smaller.
    scroller->targetOffset = std::clamp(rowStep() * to - height / 4, 0, scroller->maxOffset);
}

void InputDialog::updatekey() {
    if (multiField) {
        if (GameCanvas::holdKeys[kDownKey]) {
            moveFocus(1);
            // Clearing the flag makes one press move one field; otherwise the focus would run on
            // every frame while the key is held.
            GameCanvas::holdKeys[kDownKey] = false;
        } else if (GameCanvas::holdKeys[kUpKey]) {
            moveFocus(-1);
            GameCanvas::holdKeys[kUpKey] = false;
        }
    }
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void InputDialog::updatePointer() {
    if (!multiField) {
        if (field) field->setTextBox(0);
    } else if (!scroller) {
        for (const auto& each : fields) each->setTextBox(0);
    } else {
        scroller->update_Pos_UP_DOWN();
        const int32_t s = softKeyHeight();
        // Fields scrolled out of view still have positions under the title or the buttons, so taps
        // count only within the visible band.
        if (GameCanvas::isPoint(x, y + topMargin + s / 2, width, height - 2 * s)) {
            for (const auto& each : fields) each->setTextBox(scroller->shownOffset);
        }
    }
    AvMain::updatePointer();
}

void InputDialog::update() {
    updatekey();
    updatePointer();
    if (!multiField) {
        if (!field) return;
        field->update();
        // Keeps the delete key tied to the current field, whatever was put in rightCommand
        // meanwhile.
        if (!GameCanvas::touchMode && rightCommand != field->deleteCommand) rightCommand = field->deleteCommand;
        return;
    }
    if (scroller) scroller->moveCamera();
    for (const auto& each : fields) each->update();
}

void InputDialog::paint(mGraphics& g) {
    const int32_t s = softKeyHeight();
    GameCanvas::resetTrans(g);
    AvMain::paintRect(g, x, y, width, height, 2, 4);
    g.setColor(kTitleColor);
    g.fillRect(x + 15, y + 5, width - 25, 16);
    if (mFont::fontBlack) mFont::fontBlack->setTypePaint(g, title, x + width / 2, y + 7, 2, 0);
    const int32_t top = y + topMargin + s;
    if (scroller) {
        // Touch mode gives up one more s for the OK button inside the window: with s = 25, a
        // height of 215 leaves 215 - 50 - 12 = 153.
        const int32_t clipHeight = GameCanvas::touchMode ? height - 2 * s - s / 2 : height - s - s / 2;
        g.setClip(x, top - s / 2, width, clipHeight);
        g.translate(0, -scroller->shownOffset);
    }
    const int32_t centre = GameCanvas::canvasWidth / 2;
    if (!multiField) {
        for (size_t i = 0; i < textLines.size(); ++i) {
            if (font) font->setTypePaint(g, textLines[i], centre, top + lineHeight() * int32_t(i) - 5, 2, 0);
        }
        if (field) field->paint(g);
    } else {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (font && i < textLines.size()) {
                font->setTypePaint(g, textLines[i], centre, top + rowStep() * int32_t(i) - 5, 2, 0);
            }
            fields[i]->paintNew(g);
        }
        // The info lines follow the last field and scroll with it, which is why setinfo adds them
        // to the height before testing for overflow.
        const int32_t infoTop = top + rowStep() * int32_t(fields.size()) - 5;
        for (size_t j = 0; j < infoLines.size(); ++j) {
            if (mFont::fontWhite) mFont::fontWhite->setTypePaint(g, infoLines[j], x + 5, infoTop + lineHeight() * int32_t(j), 0, 0);
        }
    }
    // Undoes the scroll shift first, so that the commands stay fixed while the fields move.
    if (scroller) GameCanvas::resetTrans(g);
    paintCmd(g);
}
