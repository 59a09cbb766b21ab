// The input dialog through the canvas: its box on a small screen, moving the
// focus through a scrolling form, OK of a server form (the texts go out with
// the request id) and of a caller's single form, default texts and closing.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "ListsSupport.h"
#include "UiFakes.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using namespace liststest;
using namespace uitest;

namespace {
// Opens an input dialog in the canvas's overlay slot and drives it as a player would, with keys,
// typed text and taps that the canvas passes on to the open dialog. `open` builds a server form
// with a given number of labels; the single form with a caller's own OK command is built by hand
// in the last two tests. Results are read from the dialog's layout, from the slot, which empties
// on OK or close, and from `requests()`, which lists what was sent as a message number and hex
// bytes. The canvas size must be set before a form is opened, since setinfo does the layout.
class Form : public GameTest {
protected:
    FakeScreen screen{"screen"};

    void SetUp() override {
        layOutCanvas();
        T::loadByWorld(0);
        GameCanvas::currentScreen = &screen;
    }

    // The halves are stored apart from the full sizes, so the four values have to change together
    // or centred items would use the old size.
    static void canvas(int w, int h) {
        GameCanvas::canvasWidth = w;
        GameCanvas::canvasHeight = h;
        GameCanvas::canvasHalfWidth = w / 2;
        GameCanvas::canvasHalfHeight = h / 2;
    }

    // The caller shares ownership with the overlay slot, so the returned form can still be
    // examined after closing has emptied the slot.
    std::shared_ptr<InputDialog> open(int labels, int16_t id) {
        auto form = std::make_shared<InputDialog>();
        std::vector<std::string> names;
        for (int i = 0; i < labels; ++i) names.push_back("Field " + std::to_string(i));
        form->setinfo(names, "Title", id, nullptr, "");
        GameCanvas::overlayDialog = form;
        return form;
    }
};

// The box is centred across, (320 - 160) / 2 = 80, and its top works out at y 78. The form fits
// the screen, so no scroller is made, and the first field has the focus from the start.
TEST_F(Form, OneLabelOnA320By240Screen) {
    canvas(320, 240);
    const auto form = open(1, 5);
    EXPECT_EQ(form->width, 160);
    // 46 + 25 + 6 + (30 + 5) + 15.
    EXPECT_EQ(form->height, 127);
    EXPECT_FALSE(form->scroller);
    EXPECT_EQ(form->x, 80);
    EXPECT_EQ(form->y, 240 - 50 - 127 + 15);
    EXPECT_TRUE(form->fields[0]->focused);
}

// Six labels need 46 x 6 + 81 = 357 px; a 250-px screen shows 225 of them.
TEST_F(Form, ATallFormScrollsAndTheFocusWrapsBothWays) {
    const auto form = open(6, 5);
    ASSERT_TRUE(form->scroller);
    EXPECT_EQ(form->height, 225);
    // The scroll range is the content that does not fit: 357 - 225 = 132.
    EXPECT_EQ(form->scroller->maxOffset, 132);
    // Up from field 0 wraps to field 5. Its wanted offset is 46 x 5 - 56 = 174, which is cut to
    // the maximum of 132; wrapping back to field 0 would give -56, which is cut to 0.
    key(kUp);
    EXPECT_EQ(form->focusedField(), 5);
    EXPECT_EQ(form->scroller->targetOffset, 132);
    key(kDown);
    EXPECT_EQ(form->focusedField(), 0);
    EXPECT_EQ(form->scroller->targetOffset, 0);
    key(kDown);
    key(kDown);
    EXPECT_EQ(form->focusedField(), 2);
    // 46 x 2 - 225 / 4.
    EXPECT_EQ(form->scroller->targetOffset, 36);
    // Moving the focus has to unfocus the old field too, or typed text could reach two fields at
    // once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::count_if(form->fields.begin(), form->fields.end(), [](auto& f) { return f->focused; }), 1);
        key(kDown);
    }
}

// Typed text goes to the focused field, which is the first, so only the second is filled directly.
// The id 0x0102 goes out as 0102, the count as 02, "ab" as 0002 6162 and "é" as 0002 c3a9: its
// length is 2 because bytes are counted, not characters. The form then leaves the overlay slot and
// the waiting message takes the other dialog slot.
TEST_F(Form, OkSendsEveryTextInOrderWithTheRequestIdThenWaits) {
    const auto form = open(2, 0x0102);
    GameCanvas::textTyped("ab");
    form->fields[1]->setText("é");
    tap(form->okCommand->x, form->okCommand->y);
    // -58: id, count byte, then each text with its byte count.
    EXPECT_EQ(requests(), std::vector<std::string>{"-58:01020200026162" "0002c3a9"});
    EXPECT_FALSE(GameCanvas::overlayDialog);
    ASSERT_TRUE(GameCanvas::currentDialog);
    ASSERT_EQ(GameCanvas::currentDialog->textLines.size(), 1u);
    EXPECT_EQ(GameCanvas::currentDialog->textLines[0], "Vui lòng chờ.");
}

// A key press only sets flags, so a frame must run before OK is performed. Empty fields are not
// skipped: the count stays 02 and each text is sent as the bare length 0000.
TEST_F(Form, EnterSendsEmptyFieldsAsEmptyTexts) {
    open(2, 7);
    GameCanvas::keyPressed(kFire);
    frames(1);
    EXPECT_EQ(requests(), std::vector<std::string>{"-58:0007020000" "0000"});
}

// Missing defaults leave the remaining fields empty and surplus ones are dropped, so "w" goes
// nowhere. A second call replaces the earlier texts.
TEST_F(Form, DefaultTextsFillOnlyTheFieldsThereAre) {
    const auto form = open(3, 1);
    form->setNameDefaul({"a"});
    EXPECT_EQ(form->texts(), (std::vector<std::string>{"a", "", ""}));
    form->setNameDefaul({"x", "y", "z", "w"});
    EXPECT_EQ(form->texts(), (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(Form, TheCloseButtonEmptiesTheSlotAndSendsNothing) {
    const auto form = open(1, 1);
    tap(form->closeCommand->x, form->closeCommand->y);
    EXPECT_FALSE(GameCanvas::overlayDialog);
    EXPECT_TRUE(requests().empty());
}

TEST_F(Form, ASingleFormHandsItsOkToTheCaller) {
    struct Caller : AvMain {
        std::vector<std::string> read;
        std::shared_ptr<InputDialog> form;
        // The command carries only its id, so the caller has to keep the form and read the text
        // from it.
        void commandPointer(int32_t id, int32_t) override {
            if (id == 9) read.push_back(form->field->text);
        }
    } caller;
    caller.form = std::make_shared<InputDialog>();
    // `true` asks for a numeric field. The OK command points at the caller with id 9, so Enter
    // lands in its commandPointer and no request is sent.
    caller.form->setinfo("How many?", std::make_shared<iCommand>("OK", 9, -1, &caller), true, "Buy");
    GameCanvas::overlayDialog = caller.form;
    ASSERT_TRUE(caller.form->field);
    EXPECT_EQ(caller.form->field->inputType, TField::kNumeric);
    EXPECT_EQ(caller.form->field->maxLength, 100);
    GameCanvas::textTyped("12");
    GameCanvas::keyPressed(kFire);
    frames(1);
    EXPECT_EQ(caller.read, std::vector<std::string>{"12"});
    EXPECT_TRUE(requests().empty());
}

// Without an OK command setinfo stops before creating the field. Sending must cope with that
// state, so the direct kSend call sends nothing.
TEST_F(Form, ASingleFormWithoutOkIsNotLaidOut) {
    InputDialog form;
    form.setinfo("text", nullptr, false, "t");
    EXPECT_FALSE(form.field);
    form.commandTab(InputDialog::kSend, -1);
    EXPECT_TRUE(requests().empty());
}
}  // namespace
