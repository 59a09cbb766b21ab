#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "effects/EffectList.h"
#include "net/mVector.h"
#include "ui/CountDownTicket.h"
#include "ui/DialogRecord.h"
#include "ui/ListNew.h"
#include "ui/MainDialog.h"
#include "ui/infoShow.h"

class MainClan;
class MainEffect;
class MainItem;
class MainQuest;
class Skill_Info;
class iCommand;
class mFont;

// The message box of the whole client and the base of the feature dialogs:
// a paper panel near the bottom of the screen (or centred on it) with
// word-wrapped text, an optional title band and a grid of buttons. It opens
// and closes with a horizontal width animation. The kind code selects the
// special behaviours: waiting boxes with a spinner and a time-out, timed
// boxes with a countdown, a reconnect box that retries by itself, and the
// quest, skill, party-points, item and crew boxes.
//
//   auto box = std::make_shared<MsgDialog>();
//   box->setinfo(text, commands, true, MsgDialog::kNormal);
//   MsgDialog::show(box);
//
// The set-up operations also fill the DialogRecord part (kind, text, ids of
// the given commands, close flag), which is what the starters' callers check.
class MsgDialog : public MainDialog, public DialogRecord {
public:
    using Commands = mVector<std::shared_ptr<iCommand>>;

    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kWaiting = 1;
    static constexpr int32_t kQuest = 2;
    static constexpr int32_t kSkill = 4;
    static constexpr int32_t kPartyPoints = 5;
    static constexpr int32_t kTimed = 6;
    static constexpr int32_t kItems = 7;
    static constexpr int32_t kWaitingConnect = 8;
    static constexpr int32_t kReconnect = 9;
    static constexpr int32_t kCrew = 10;

    // Command ids the box handles itself.
    static constexpr int32_t kCmdEnd = -1;
    static constexpr int32_t kCmdDownload = 0;
    static constexpr int32_t kCmdCancelQuest = 1;
    static constexpr int32_t kCmdClose = 2;
    static constexpr int32_t kCmdLearn = 5;
    static constexpr int32_t kCmdPendingQuest = 10;
    static constexpr int32_t kCmdUsePotion = 11;
    static constexpr int32_t kCmdDailyLogin = 14;
    static constexpr int32_t kCmdSpamSetup = 15;

    // Frames: a waiting-connect box fetches the announcement, a waiting box
    // gives up, a reconnect box retries.
    static constexpr int32_t kAnnouncementFrame = 200;
    static constexpr int32_t kWaitingTimeout = 1200;
    static constexpr int32_t kRetryFrames = 500;
    static constexpr int32_t kRetryCommand = 12;

    // Added to every box height; 15 once the game has begun.
    static inline int extraHeight = 0;
    // A reconnect box retries by itself while set; any key or press clears it.
    static inline bool autoRetry = false;
    static constexpr int32_t kMaxEffects = 32;
    // Effects over the message boxes (a purchase confirmation ...); emptied
    // by every set-up.
    static inline EffectList<> dialogEffects{kMaxEffects};
    // Where new dialog effects appear.
    static inline int32_t effectAnchorX = 0;
    static inline int32_t effectAnchorY = 0;

    bool closing = false;
    // The set-up found nothing to offer (no commands at all): the box is
    // not to be shown.
    bool dropped = false;
    // A title band is drawn above the text.
    bool newStyle = false;
    Commands commands;
    mVector<std::string> extraLines;
    std::shared_ptr<iCommand> closeButton;
    std::shared_ptr<mFont> font;
    std::shared_ptr<MainQuest> quest;
    // Scrolls the text of a skill box taller than the screen.
    ListNew list;
    std::string title;
    std::string helpText;
    CountDownTicket countdown;
    mVector<std::shared_ptr<MainItem>> items;
    std::shared_ptr<MainClan> crew;
    // Kept by setinfoDownload; nothing reads it.
    std::string downloadTarget;
    std::shared_ptr<Skill_Info> skill;
    std::vector<int32_t> columnWidths;
    int32_t selectedCommand = 0;
    // Frames since a waiting or reconnect box opened.
    int32_t frameCounter = 0;
    int32_t rowHeight = 0;
    int32_t helpColour = 0;
    int32_t helpTimer = 0;
    int32_t shownWidth = 0;
    int32_t fullWidth = 160;
    int32_t animStep = 6;
    // Centre x of the left command column.
    int32_t commandColumnX = 0;
    int32_t commandGap = 0;
    // Margin of the paper frame around the box.
    int32_t framePad = 5;
    int32_t crewIconFrame = 0;
    int32_t crewIconTime = 0;

    MsgDialog();
    // A box known only by what its starter asked for.
    explicit MsgDialog(DialogRecord record);

    // Reset before every set-up: soft keys, title style, commands, dialog
    // effects, and the local player's pending action.
    void beginDia();
    // Normal, reconnect and generic boxes; with no commands at all nothing is
    // shown and both dialog slots are emptied.
    void setinfo(const std::string& text, Commands commands, bool withClose, int8_t kind);
    void setinfoDownload(const std::string& text, const std::string& target);
    // A titled box with one centred row of commands and an X button.
    void setinfoNew(const std::string& text, Commands commands, bool withClose, const std::string& title);
    // Waiting, waiting-connect and timed boxes; seconds above 0 add a
    // countdown.
    void setWaitinginfo(const std::string& text, Commands commands, bool withClose, int8_t kind, int32_t seconds);
    void setinfoItem(const std::string& text, mVector<std::shared_ptr<MainItem>> items, Commands commands,
                     bool withClose);
    void setinfoQuest(std::shared_ptr<MainQuest> quest, bool noCancel);
    void setinfoSkillInfo(std::shared_ptr<Skill_Info> skill);
    void setinfoParty(const std::vector<infoShow>& options);
    void setinfoClan(std::shared_ptr<MainClan> crew);
    // Lays out the command grid: two columns, rows counted from the bottom.
    void setPosCmdNew(int32_t yOffset, bool selectLast);
    void updateOpen();
    void updateClose();
    // Puts a set-up box into the message-box slot, unless its set-up dropped
    // it.
    static void show(std::shared_ptr<MsgDialog> box);
    // Removes this kind of box from the canvas: the message-box slot when it
    // is filled, else the overlay slot.
    static void closeDialog();
    static void addEff(std::shared_ptr<MainEffect> effect);
    void updateInfoHelp();
    void paintInfoHelp(mGraphics& g);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

protected:
    void paintCommands(mGraphics& g);

private:
    // Set-up rules shared by the set-up operations: kind, commands, close
    // command, width, text lines and the starter's record.
    void begin(const std::string& text, Commands given, bool withClose, int32_t kind, int32_t maxWidth);
    std::shared_ptr<iCommand> makeCloseCommand(int32_t id);
    void splitText(const std::string& text);
    int32_t lineCount() const { return int32_t(textLines.size()); }
    // Height of the button rows for the current commands.
    int32_t buttonRowsHeight() const;
    void placeBottom();
    void placeCentred();
    void updateTimers();
    void updateEffects();
    void moveSelection(int32_t step);

    void paintText(mGraphics& g, int32_t top);
    void paintTitle(mGraphics& g, int32_t bandX, int32_t bandY, int32_t bandWidth, int32_t bandHeight,
                    int32_t titleY);
    void paintClip(mGraphics& g);
    void paintNormal(mGraphics& g);
    void paintWaiting(mGraphics& g);
    void paintQuest(mGraphics& g);
    void paintSkill(mGraphics& g);
    void paintParty(mGraphics& g);
    void paintItems(mGraphics& g);
    void paintCrew(mGraphics& g);
    void paintCrewEmblem(mGraphics& g, int32_t x, int32_t y);
};
