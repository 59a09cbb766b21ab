#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ListNew.h"
#include "ui/MainDialog.h"

class TField;
class iCommand;
class mFont;
class mGraphics;

// A framed box with a title that asks for text.
//
// Single form: one field under an info text; the caller gives the OK
// command, reads `field` when the command comes back to it and closes the
// dialog itself.
// Multi form: one labelled field per label (the server's forms); its default
// OK command sends every field's text to the server with the request id and
// shows the waiting box, unless the caller gave an OK command of its own. A
// form taller than the screen scrolls, and the up and down keys move the
// focus from field to field (wrapping round).
//
//   auto form = std::make_shared<InputDialog>();
//   form->setinfo(labels, "Title", requestId, nullptr, "");
//   GameCanvas::overlayDialog = form;
class InputDialog : public MainDialog {
public:
    static constexpr int32_t kSend = 0;
    static constexpr int32_t kClose = -1;
    static constexpr int32_t kSingleMaxLength = 100;
    static constexpr int32_t kTitleColor = 0xF3B74E;

    // Every dialog made replaces it: the OK command that sends the texts.
    static inline std::shared_ptr<iCommand> defaultOkCommand;
    // Room below the field for the buttons (touch mode) and above it.
    static inline int32_t bottomMargin = 0;
    static inline int32_t topMargin = 15;

    // textLines (MainDialog) holds the wrapped info text (single form) or the
    // labels (multi form).
    bool multiField = false;
    int16_t requestId = 0;
    std::shared_ptr<TField> field;
    std::vector<std::shared_ptr<TField>> fields;
    std::string title;
    std::vector<std::string> infoLines;
    std::shared_ptr<iCommand> okCommand;
    std::shared_ptr<iCommand> closeCommand;
    mFont* font = nullptr;
    std::optional<ListNew> scroller;

    InputDialog();

    // Single form; `ok` is required (no dialog is laid out without it).
    void setinfo(const std::string& info, std::shared_ptr<iCommand> ok, bool numeric, const std::string& title);
    // Multi form: the labels become the lines, one empty field each; a null
    // `ok` takes defaultOkCommand.
    void setinfo(const std::vector<std::string>& labels, const std::string& title, int16_t requestId,
                 std::shared_ptr<iCommand> ok, const std::string& info);
    // Field i gets texts[i], for every i both have (multi form).
    void setNameDefaul(const std::vector<std::string>& texts);
    // Every field's text, in order (multi form), or the one field's.
    std::vector<std::string> texts() const;
    // 0 sends the texts (then the waiting box); -1 closes the dialog.
    void commandTab(int32_t id, int32_t subId) override;
    // Empties the canvas slot that holds an input dialog.
    static void closeDialog();

    void keypress(int32_t keyCode) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    // Height of a field and the step between two labelled fields.
    static int32_t fieldHeight();
    static int32_t rowStep() { return fieldHeight() + 18; }
    // Index of the first focused field of the multi form, or -1.
    int32_t focusedField() const;

private:
    // Left, right and centre soft keys emptied.
    void clearSoftKeys();
    void placeTouchButtons(int32_t okY);
    void moveFocus(int32_t step);
};
