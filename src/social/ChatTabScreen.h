#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainScreen.h"

class ChatDetail;
class iCommand;
class mGraphics;

// The tabbed chat window: one tab per channel, one for the system's lines
// ("Hệ thống") and one per player talked with; a tab bar that scrolls
// sideways over the line area that scrolls up and down; private tabs have
// an input field whose line goes to that player. It floats over the screen
// it was shown from, which keeps running underneath. The crew and
// master-disciple windows derive from it.
//
// It stays bounded however long a bot runs: a tab keeps its newest
// kKeepLines lines once it passes kMaxLines, and a new tab past kMaxTabs
// closes the oldest private tab that is not the first or the current one.
//
// Main thread only.
class ChatTabScreen : public MainScreen {
public:
    // The window's place and line area for the canvas size; the tabs take
    // their input fields and scroll bars from it.
    struct Geometry {
        int32_t boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
        int32_t contentX = 0, contentY = 0, contentWidth = 0, contentHeight = 0;
        int32_t visibleLines = 0;
    };
    static Geometry geometry();

    static constexpr int32_t kBoxWidth = 225;
    static constexpr int32_t kBoxHeight = 194;
    static constexpr int32_t kMargin = 5;
    static constexpr int32_t kTabBarHeight = 24;
    static constexpr int32_t kTabWidth = 60;
    static constexpr int32_t kTabStep = 30;
    static constexpr int32_t kMaxTabs = 24;

    // Command ids.
    static constexpr int32_t kCloseButton = 0;
    static constexpr int32_t kCloseChat = 1;
    static constexpr int32_t kCloseTab = 2;
    static constexpr int32_t kChat = 3;

    mVector<std::shared_ptr<ChatDetail>> vecTabChat;
    std::shared_ptr<ChatDetail> currentTab;
    int32_t currentIndex = 0;
    ListNew lineScroller;
    ListNew tabScroller;
    std::shared_ptr<iCommand> closeButton, cmdCloseChat, cmdCloseTab, cmdChat;
    int32_t boxX = 0, boxY = 0, boxWidth = kBoxWidth, boxHeight = kBoxHeight;
    int32_t margin = kMargin;
    int32_t tabBarHeight = kTabBarHeight;
    int32_t tabWidth = kTabWidth;
    int32_t contentX = 0, contentY = 0, contentWidth = 0, contentHeight = 0;
    int32_t visibleLines = 0;
    int32_t firstLine = 0, lastLine = 0;

    ChatTabScreen();

    // Adds prefix + text to the tab of that name, made with `kind` (0 has an
    // input field) when missing and chosen when `select` is set; a text also
    // posts its first line to the inbox as a private message. Colour -1
    // colours by sender.
    void addNewChat(const std::string& tabName, const std::string& prefix, const std::string& text, int8_t kind,
                    bool select, int32_t colour);
    // An incoming private message: dropped when the chat filter blocks the
    // sender and no tab of the sender is open.
    void addNewChatCheckSpam(const std::string& sender, const std::string& prefix, const std::string& text,
                             int8_t kind, bool select);
    // Makes the tab at that index current (its lines read, the view at the
    // newest lines).
    virtual void getCurTab(int32_t index);
    // Removes the first tab of that name; the index is kept inside the tabs.
    void checkRemoveTab(const std::string& name);
    // Rebuilds (mode 0) the line scroller, or moves it on after `added`
    // lines (mode 1): the view follows a reader at the newest lines and
    // stays with one who scrolled back more than a screen.
    void updateCameraNew(int32_t added, int32_t mode);
    void updateCamTab();
    void getRightCmd();
    // The tab of that name; none when missing.
    std::shared_ptr<ChatDetail> findTab(const std::string& name) const;

    // The follow rule of updateCameraNew on any scroller: `limit` is the new
    // largest offset, `screen` the height of a screen of lines.
    static void followLines(ListNew& scroller, int32_t limit, int32_t added, int32_t screen);
    // The lines under the scroller lost their `dropped` oldest: the view
    // keeps showing the same lines.
    static void linesDropped(ListNew& scroller, int32_t dropped);

    void Show(MainScreen* previous) override;
    using MainScreen::Show;
    void keyPress(int32_t keyCode) override;
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    // The oldest private tab that may go to make room; -1 none.
    int32_t closableTab() const;
    void removeTabAt(int32_t index);
    void closeWindow();
    void closeCurrentTab();
    // Usable height of the line area for the current tab.
    int32_t lineAreaHeight() const;
    int32_t lineLimit() const;
    void paintTabBar(mGraphics& g);
    void paintCurrentTab(mGraphics& g, int32_t tabX);
    void paintLines(mGraphics& g);
};
