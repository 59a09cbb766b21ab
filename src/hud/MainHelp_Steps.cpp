// The tutorial's steps as tables: how each step (type, sub-step) is built,
// and what a key or tap does once its text shows whole.
#include <algorithm>
#include <array>
#include <memory>

#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "items/TabEquip.h"
#include "items/TabInventory.h"
#include "items/TabSkill.h"
#include "platform/T.h"
#include "social/ChatTabScreen.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
// Describes the tutorial as two tables, and builds and advances steps from them. The constructor
// looks up kBuild by type and sub-step, places the text and hand, runs the row's routine and then
// stores the row's tutorial index. A key or tap reaches setActionHelp, which completes the typed
// text or looks up kAdvance for what follows. Hand positions are worked out from the HUD layout,
// the character window or the world objects while the step is built, so they do not follow later
// changes.
constexpr int32_t kAnySub = -1;
// Must differ from every index a row may store; -1 would not do, since that index stands for a
// skipped tutorial.
constexpr int32_t kKeep = -100;
constexpr int32_t kNone = -1;
constexpr int32_t kFinish = -1;

// Corner buttons of the HUD, by their index in the layout.
constexpr size_t kChatButton = 1;
constexpr size_t kPageButton = 2;
constexpr size_t kNextTargetButton = 3;
constexpr size_t kQuickMenuButton = 4;
constexpr int32_t kTabHandX = 42;
constexpr int32_t kTabHandY = 36;

enum class Place {
    kNothing,      // no box; the step is done at once
    kPanel,        // at the player panel, the hand under it
    kCentred,      // centred above the soft keys
    kCentredWide,  // the same, 140 px wide
    kCustom,       // the row's routine places it
};

using Routine = void (*)(MainHelp&);

// One row per step or sub-step. entry is a position in T::tutorialTexts and is read only for the
// panel and centred places; a kCustom routine picks its own text.
struct BuildRow {
    int32_t type;
    int32_t sub;
    int32_t entry;
    Place place;
    // The character window's tab the hand points at, and the tab shown.
    int32_t handTab;
    int32_t shownTab;
    // The tutorial index stored when the step is built, or kKeep. It can already name the
    // following step: row 8 stores 9.
    int32_t index;
    Routine routine;
};

// What follows once the text is whole. With nextType kFinish the step ends without a successor and
// nextSub is unused.
struct AdvanceRow {
    int32_t type;
    int32_t sub;
    int32_t nextType;
    int32_t nextSub;
    int32_t index;
    Routine extra;
};

Interface_Game::Point cornerButton(size_t index) { return Interface_Game::topButtonPos[index]; }

bool padLayout() { return Interface_Game::layoutType == Interface_Game::kMovePadLayout; }

void opensWelcome(MainHelp& step) {
    MsgDialog::Commands commands;
    commands.addElement(std::make_shared<iCommand>(T::closeCaption, MainHelp::kCmdWelcomeClosed, -1, &step));
    const std::string welcome = T::tutorialTexts.empty() ? std::string() : T::tutorialTexts.front();
    GameCanvas::Start_Normal_DiaLog(welcome, std::move(commands), false);
}

void opensGuideOrSkip(MainHelp& step) { step.commandPointer(MainHelp::kCmdGuideOrSkip, -1); }

void atSkillButton(MainHelp& step) { step.setHotKey(); }

void atMovePad(MainHelp& step) { step.setMove(); }

// In the pad layout the box's right edge and the hand's start lie 15 px left of the button's
// point, and the hand moves right, towards it. Other layouts get centred text and no hand.
void atNextTarget(MainHelp& step) {
    if (!padLayout()) return step.setTextCentred(8);
    const auto button = cornerButton(kNextTargetButton);
    step.setText(10, button.x - 15, button.y, MainHelp::kTopRight);
    step.createPoint(button.x - 15, button.y + 20, 1);
}

void atPageButton(MainHelp& step) {
    const auto button = cornerButton(kPageButton);
    step.setText(18, button.x - 15, button.y + 20, MainHelp::kBottomRight);
    step.createPoint(button.x - 15, button.y + 15, 1);
}

void beside(MainHelp& step, int32_t entry, int32_t x, int32_t y) {
    step.setText(entry, x + 35, y, MainHelp::kTopLeft);
    step.createPoint(x + 35, y + 15, 0);
}

void atChatButton(MainHelp& step) {
    const auto button = cornerButton(kChatButton);
    beside(step, 13, button.x, button.y);
}

void atMessageIcon(MainHelp& step) { beside(step, 15, Interface_Game::messageIconX, Interface_Game::messageIconY); }

bool onTheGround(const MainObject& object) {
    return !object.removed && (object.category == 3 || object.category == 4 || object.category == 7);
}

// Drawn with the world, over the first item lying on the ground.
void atGroundItem(MainHelp& step) {
    step.layer = MainHelp::kWorldLayer;
    for (const auto& object : GameScreen::vecObject.list) {
        if (!object || !onTheGround(*object)) continue;
        step.setText(20, object->x, object->y - 40, MainHelp::kBottomCentre);
        step.createPoint(object->x, object->y - 40, 3);
        return;
    }
    // With nothing on the ground there is no place to point at, so the step ends as soon as it is
    // built.
    step.finished = true;
}

void atQuickMenuButton(MainHelp& step) {
    const auto button = cornerButton(kQuickMenuButton);
    step.setText(41, button.x + 35, button.y + 35, MainHelp::kTopLeft);
    step.createPoint(button.x + 35, button.y + 35, 0);
}

// Places inside the character window's tabs, by their own layout; the
// shared tab geometry stands in while the window is not built.
const MainTab& characterTab(int32_t index) {
    static const MainTab fallback;
    TabScreen* tabs = GameCanvas::tabScreen.get();
    if (!tabs || index >= tabs->tabs.size() || !tabs->tabs.elementAt(index)) return fallback;
    return *tabs->tabs.elementAt(index);
}

// These numbers have to agree with the tabs named in kBuild's rows 11, 12 and 15, or the hand is
// placed by another tab than the one shown.
constexpr int32_t kEquipTab = 1;
constexpr int32_t kInfoTab = 2;
constexpr int32_t kSkillTab = 3;

void onFirstPotion(MainHelp& step) {
    const auto& bag = Player::vecInventory.list;
    const auto potion = std::find_if(bag.begin(), bag.end(),
                                     [](const auto& item) { return item && item->typeObject == MainItem::kPotionKind; });
    // Without a potion the step still shows its text, only without a hand.
    if (potion == bag.end()) return;
    // Null entries before the potion count too, since the position in the list is taken as the
    // cell number.
    const int32_t index = static_cast<int32_t>(potion - bag.begin());
    // The bag's grid is its own layout; a shared-geometry grid stands in
    // while the window is not built.
    const auto grid = TabInventory::characterBag();
    const MainTabShop fallback;
    const auto [x, y] = (grid ? *grid : fallback).cellCentre(index);
    step.createPoint(x, y, 10);
}

void onSecondEquipmentSlot(MainHelp& step) {
    const auto* equip = dynamic_cast<const TabEquip*>(&characterTab(kEquipTab));
    const int32_t side = equip ? equip->cellSide : MainTab::cellSize;
    const auto [x, y] = TabEquip::slotPositions[1];
    step.createPoint(x + side / 2, y + side / 2, 10);
}

void overLeftColumn(MainHelp& step) {
    const MainTab& box = characterTab(kInfoTab);
    // A quarter of the width is the middle of the left half: a content width of 160 puts the hand
    // 40 px in, while overRightColumn puts it 120 px in.
    step.createPoint(box.contentX + box.contentWidth / 4, box.contentY + box.contentHeight / 2, 0);
}

void overRightColumn(MainHelp& step) {
    const MainTab& box = characterTab(kInfoTab);
    step.createPoint(box.contentX + box.contentWidth * 3 / 4, box.contentY + box.contentHeight / 2, 0);
    TabScreen* tabs = GameCanvas::tabScreen.get();
    if (tabs && GameCanvas::currentScreen == tabs && tabs->currentTab) tabs->currentTab->updateChangeTabInfo();
}

void overSkillList(MainHelp& step) {
    const MainTab& box = characterTab(kSkillTab);
    const auto* skills = dynamic_cast<const TabSkill*>(&box);
    const int32_t row = skills ? skills->rowHeight : MainTab::cellSize;
    // One and a half rows down is the middle of the second row: with 20 px rows, 20 + 10 = 30 px
    // below the content's top.
    step.createPoint(box.contentX + box.contentWidth / 2, box.contentY + row + row / 2, 0);
}

// The greeting of the tutorial's sender in a private chat tab of its name.
void greets(MainHelp&) {
    if (GameCanvas::chatTabScreen) GameCanvas::chatTabScreen->addNewChat(T::pirateWord, "", T::goodLuckText, 0, false, -1);
}

using P = Place;
// rowOf takes the first match, so a kAnySub row would hide later rows of its type. A sub-step
// without a row, such as (10, 2), gives a step that is finished at once. The array size has to be
// changed together with the list.
constexpr std::array<BuildRow, 33> kBuild{{
    {0, kAnySub, kNone, P::kNothing, kNone, kNone, kKeep, opensWelcome},
    {1, kAnySub, 2, P::kPanel, kNone, kNone, 1, nullptr},
    {2, kAnySub, kNone, P::kCustom, kNone, kNone, 2, atSkillButton},
    {3, kAnySub, kNone, P::kCustom, kNone, kNone, 3, atMovePad},
    {4, kAnySub, kNone, P::kCustom, kNone, kNone, 4, atNextTarget},
    {5, kAnySub, kNone, P::kCustom, kNone, kNone, 5, atPageButton},
    {6, kAnySub, kNone, P::kCustom, kNone, kNone, 6, atChatButton},
    {7, kAnySub, kNone, P::kCustom, kNone, kNone, 7, atMessageIcon},
    {8, kAnySub, kNone, P::kCustom, kNone, kNone, 9, atGroundItem},
    {9, kAnySub, 22, P::kPanel, kNone, kNone, 10, nullptr},
    {10, 0, 23, P::kCentredWide, 0, kNone, 10, nullptr},
    {10, 1, 24, P::kCentredWide, kNone, kNone, kKeep, onFirstPotion},
    {11, 0, 25, P::kCentredWide, 1, 1, kKeep, nullptr},
    {11, 1, 26, P::kCentredWide, kNone, kNone, kKeep, onSecondEquipmentSlot},
    {11, 2, 27, P::kCentredWide, kNone, kNone, kKeep, nullptr},
    {12, 0, 36, P::kCentredWide, 2, 2, kKeep, nullptr},
    {12, 1, 37, P::kCentredWide, kNone, kNone, kKeep, overLeftColumn},
    {12, 2, 38, P::kCentredWide, kNone, kNone, kKeep, overRightColumn},
    {12, 3, 39, P::kCentredWide, kNone, kNone, kKeep, nullptr},
    {13, kAnySub, 32, P::kCentred, kNone, kNone, kKeep, nullptr},
    {14, 0, 28, P::kCentred, kNone, kNone, 14, nullptr},
    {14, 1, 29, P::kPanel, kNone, kNone, kKeep, nullptr},
    {14, 2, 30, P::kCentredWide, 4, kNone, kKeep, nullptr},
    {14, 3, 31, P::kCentredWide, kNone, kNone, kKeep, nullptr},
    {15, 0, 33, P::kCentredWide, 3, 3, kKeep, nullptr},
    {15, 1, 34, P::kCentredWide, kNone, kNone, kKeep, overSkillList},
    {16, 0, kNone, P::kNothing, kNone, kNone, 17, nullptr},
    {16, 1, kNone, P::kCustom, kNone, kNone, 17, atQuickMenuButton},
    {17, kAnySub, kNone, P::kNothing, kNone, kNone, kKeep, nullptr},
    {18, kAnySub, kNone, P::kNothing, kNone, kNone, kKeep, opensGuideOrSkip},
    {19, kAnySub, 42, P::kCentredWide, kNone, kNone, kKeep, nullptr},
    {20, kAnySub, 43, P::kCentredWide, kNone, kNone, kKeep, nullptr},
    {21, kAnySub, 44, P::kCentredWide, kNone, kNone, kKeep, nullptr},
}};

// Types 0, 8, 17 and 18 have no row; they are the types takesInput refuses. Step 1 leads to 3,
// then (2, 0), then (2, 1), which finishes; the index is then 2, from which setNextHelp adds step
// 4.
constexpr std::array<AdvanceRow, 29> kAdvance{{
    {1, kAnySub, 3, 0, kKeep, nullptr},       {2, 0, 2, 1, kKeep, nullptr},
    {2, 1, kFinish, 0, kKeep, nullptr},       {3, kAnySub, 2, 0, kKeep, nullptr},
    {4, kAnySub, 5, 0, kKeep, nullptr},       {5, kAnySub, 6, 0, kKeep, nullptr},
    {6, kAnySub, 7, 0, kKeep, greets},        {7, kAnySub, kFinish, 0, 8, nullptr},
    {9, kAnySub, kFinish, 0, kKeep, nullptr}, {10, 0, 10, 1, kKeep, nullptr},
    {10, 1, 11, 0, kKeep, nullptr},           {11, 0, 11, 1, kKeep, nullptr},
    {11, 1, 11, 2, kKeep, nullptr},           {11, 2, kFinish, 0, 14, nullptr},
    {12, 0, 12, 1, kKeep, nullptr},           {12, 1, 12, 2, kKeep, nullptr},
    {12, 2, 12, 3, kKeep, nullptr},           {12, 3, kFinish, 0, 16, nullptr},
    {13, 0, kFinish, 0, 15, nullptr},         {14, 0, kFinish, 0, kKeep, nullptr},
    {14, 1, kFinish, 0, kKeep, nullptr},      {14, 2, 14, 3, kKeep, nullptr},
    {14, 3, kFinish, 0, 13, nullptr},         {15, 0, 15, 1, kKeep, nullptr},
    {15, 1, 12, 0, kKeep, nullptr},           {16, kAnySub, kFinish, 0, kKeep, nullptr},
    {19, kAnySub, kFinish, 0, kKeep, nullptr}, {20, kAnySub, kFinish, 0, kKeep, nullptr},
    {21, kAnySub, kFinish, 0, kKeep, nullptr},
}};

template <class Row, size_t N>
const Row* rowOf(const std::array<Row, N>& table, int32_t type, int32_t sub) {
    for (const Row& row : table) {
        if (row.type == type && (row.sub == kAnySub || row.sub == sub)) return &row;
    }
    return nullptr;
}

// The tab buttons are stacked downwards: with 30 px buttons, tab 2 puts the hand at tabAreaY + 60
// + 36.
Interface_Game::Point tabHand(int32_t tab) {
    return {MainTab::tabAreaX + kTabHandX, MainTab::tabAreaY + tab * MainTab::tabButtonSize + kTabHandY};
}
}  // namespace

// Runs to its end before addStep puts the step in the list, including any dialog, tab change or
// index change it causes.
MainHelp::MainHelp(int32_t type, int32_t subStep) : step(type), sub(subStep) {
    font = Interface_Game::noticeFont();
    // Without this the key that ended the previous step could also act on the new one.
    GameCanvas::clearAll();
    const BuildRow* row = rowOf(kBuild, type, subStep);
    if (!row) {
        finished = true;
        return;
    }
    // The width has to be set before setText, which wraps the text and places the box by it.
    if (row->place == Place::kCentredWide) boxWidth = kWideBox;
    switch (row->place) {
    case Place::kNothing:
        // The routine and the index below still take effect, so (16, 0) does nothing but move the
        // index to 17.
        finished = true;
        break;
    case Place::kPanel:
        setText(row->entry, 100, 5, kTopLeft);
        createPoint(100, 25, 0);
        break;
    case Place::kCentred:
    case Place::kCentredWide:
        setTextCentred(row->entry);
        break;
    case Place::kCustom:
        break;
    }
    if (row->handTab != kNone) {
        const auto at = tabHand(row->handTab);
        createPoint(at.x, at.y, 0);
    }
    if (row->shownTab != kNone) showCharacterTab(row->shownTab);
    if (row->routine) row->routine(*this);
    if (row->index != kKeep) setIndex(row->index);
}

// In the pad layout the box extends left from the x of skill button 1, its top 30 px above the
// button's point; otherwise it is centred on button 2 and its bottom is 30 px above. Sub-step 0
// differs from the others in its text alone.
void MainHelp::setHotKey() {
    const bool pad = padLayout();
    const auto button = Interface_Game::skillButtonPos[pad ? 1 : 2];
    setText(sub == 0 ? 3 : 5, button.x, button.y - 30, pad ? kTopRight : kBottomCentre);
    createPointBelowText(5);
}

void MainHelp::setMove() {
    if (!padLayout()) return setTextCentred(8);
    setText(7, Interface_Game::padX + 15, Interface_Game::padY - 45, kTopLeft);
    createPointBelowText(3);
}

// Steps 0 and 18 go on through their dialogs' commands instead. A type allowed here needs a row in
// kAdvance, or a key does nothing once its text is whole.
bool MainHelp::takesInput() const { return step >= 1 && step <= kLastType && step != 8 && step != 17 && step != 18; }

void MainHelp::setActionHelp() {
    if (!typer.allShown()) {
        // The press is used up here, so completing the text and going on take two separate
        // presses.
        typer.nextDlgStep();
        GameCanvas::clearAll();
        return;
    }
    const AdvanceRow* row = rowOf(kAdvance, step, sub);
    if (!row) return;
    if (row->extra) row->extra(*this);
    if (row->nextType == kFinish) {
        finished = true;
    } else {
        next(row->nextType, row->nextSub);
    }
    // Comes after next because building a step may store an index too. In kAdvance the rows that
    // name an index all finish their step, so the two do not compete.
    if (row->index != kKeep) setIndex(row->index);
}
