#pragma once
// Layers that record what the canvas hands them, for the routing tests.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/AvMain.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/MainDialog.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

namespace uitest {

// Every paint call of every fake, in order.
inline std::vector<std::string>& paintOrder() {
    static std::vector<std::string> order;
    return order;
}

// The chat panel is made once per process: a case that gives it a field or
// a command of its own keeps the panel's own first and gives them back when
// it ends.
class ChatPanelKept {
public:
    ChatPanelKept() = default;
    ChatPanelKept(const ChatPanelKept&) = delete;
    ChatPanelKept& operator=(const ChatPanelKept&) = delete;
    void keep() {
        if (kept_) return;
        kept_ = true;
        ChatTextField& panel = ChatTextField::gI();
        field_ = panel.field;
        commands_ = {panel.leftCommand, panel.centerCommand, panel.rightCommand};
    }
    ~ChatPanelKept() {
        if (!kept_) return;
        ChatTextField& panel = ChatTextField::gI();
        panel.field = field_;
        panel.leftCommand = commands_[0];
        panel.centerCommand = commands_[1];
        panel.rightCommand = commands_[2];
    }

private:
    bool kept_ = false;
    std::shared_ptr<TField> field_;
    std::array<std::shared_ptr<iCommand>, 3> commands_;
};

struct Received {
    int updates = 0;
    std::vector<int> rawKeys;
    std::vector<std::pair<int, int>> tabs;      // commandTab (id, subId)
    std::vector<std::pair<int, int>> pointers;  // commandPointer (id, subId)
};

// A layer of the given base that records its calls. Dialogs and menus drive
// their own soft keys from their update, as the real ones do.
template <class Base>
class Recording : public Base {
public:
    explicit Recording(std::string name) : name(std::move(name)) {}

    std::string name;
    Received got;

    void commandTab(int32_t id, int32_t subId) override { got.tabs.emplace_back(id, subId); }
    void commandPointer(int32_t id, int32_t subId) override { got.pointers.emplace_back(id, subId); }
    void paint(mGraphics&) override { paintOrder().push_back(name); }
};

class FakeScreen : public Recording<MainScreen> {
public:
    using Recording::Recording;
    void update() override { got.updates += 1; }
    void keyPress(int32_t code) override { got.rawKeys.push_back(code); }
};

template <class Base>
class FakeDialogOf : public Recording<Base> {
public:
    using Recording<Base>::Recording;
    void update() override {
        this->got.updates += 1;
        AvMain::updatekey();
        AvMain::updatePointer();
    }
    void keypress(int32_t code) override { this->got.rawKeys.push_back(code); }
};
using FakeMessageBox = FakeDialogOf<MsgDialog>;
using FakeOverlay = FakeDialogOf<MainDialog>;

class FakeMenu : public Recording<Menu> {
public:
    using Recording::Recording;
    void updateMenu() override {
        got.updates += 1;
        AvMain::updatePointer();
    }
    void updateMenuKey() override { AvMain::updatekey(); }
    void paintMenu(mGraphics&) override { paintOrder().push_back(name); }
};

class FakeField : public TField {
public:
    int updates = 0;
    std::vector<int> rawKeys;
    void update() override { updates += 1; }
    int32_t keyPressed(int32_t code) override {
        rawKeys.push_back(code);
        return 1;
    }
    void paint(mGraphics&) override { paintOrder().push_back("chat field"); }
};

// A command whose target is `owner`, id 7, subId 0.
inline std::shared_ptr<iCommand> commandFor(AvMain& owner) {
    return std::make_shared<iCommand>("cmd", 7, 0, &owner);
}

// A 300 x 250 touch canvas with the usual soft-key sizes.
inline void layOutCanvas() {
    GameCanvas::canvasWidth = 300;
    GameCanvas::canvasHeight = 250;
    GameCanvas::canvasHalfWidth = 150;
    GameCanvas::canvasHalfHeight = 125;
    GameCanvas::softKeyWidth = 40;
    GameCanvas::softKeyHeight = 25;
    GameCanvas::touchMode = true;
}

inline void tapAt(int x, int y) {
    GameCanvas::onPointerPressed(x, y);
    GameCanvas::onPointerReleased(x, y);
}

}  // namespace uitest
