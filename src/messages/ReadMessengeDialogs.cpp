// Server dialogs, menus and notices: the dialog with commands (-11), the
// NPC menu built by the server (-20), the server notice (-31), the NPC help
// pages (-54), the timed box (-69), the new dialog (40) and the server's
// entry of the player interaction menu (59). Each handler reads its whole
// message into a record first, so a cut or malformed message opens nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation/Vantrel.h"
#include "events/MsgShowGift.h"
#include "hud/InfoShowNotify.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "net/myReader.h"
#include "platform/T.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"

namespace {
using Commands = MsgDialog::Commands;

// Command ids that come back to the handler or go to the bag tab.
constexpr int32_t kServerDialogRow = 0;
constexpr int32_t kNextHelpPage = 3;
constexpr int32_t kSellWhite = 14;
constexpr int32_t kSellWhiteGreen = 15;
// The game screen's command of the server's interaction entry.
constexpr int32_t kServerEntry = 52;
// Item picture kinds of server commands and menu entries.
constexpr int8_t kServerIcon = 100;
constexpr int8_t kMenuIcon = 104;
constexpr int8_t kMaterial = 7;
constexpr int8_t kNpc = 2;
constexpr char kPageBreak = 8;
constexpr int32_t kHelpAlign = 2;

// Smallest wire sizes of one entry of the lists below.
constexpr int32_t kCommandBytes = 4;   // caption, row, icon
constexpr int32_t kGiftBytes = 10;     // category, name, template, amount, item type
constexpr int32_t kListItemBytes = 5;  // kind, name, icon

std::shared_ptr<MainItem> picture(int8_t kind, int16_t icon, int16_t id) {
    return std::make_shared<MainItem>(kind, icon, id);
}

// --- -11: server dialog with commands ---

struct Gift {
    int8_t category;
    std::string name;
    int16_t templateId;
    int32_t amount;
    int8_t itemType;
};

struct ServerDialog {
    int16_t id = 0;
    int8_t kind = 0;
    std::string title;
    std::string text;
    Commands commands;
    int32_t seconds = 0;
    std::vector<Gift> gifts;
};

Commands readDialogCommands(myReader& r) {
    Commands commands;
    const int32_t count = MessageLimits::readByteCount(r, kCommandBytes);
    for (int32_t i = 0; i < count; ++i) {
        const std::string caption = r.readStringUTF();
        const int8_t row = r.readSByte();
        const int8_t icon = r.readSByte();
        auto command = std::make_shared<iCommand>(caption, kServerDialogRow, row, GameCanvas::readMessenge);
        if (icon >= 0) command->setItem(picture(kServerIcon, icon, static_cast<int16_t>(i)));
        commands.addElement(std::move(command));
    }
    return commands;
}

ServerDialog readServerDialog(myReader& r) {
    ServerDialog dialog;
    dialog.id = r.readShort();
    dialog.kind = r.readSByte();
    dialog.title = r.readStringUTF();
    dialog.text = r.readStringUTF();
    dialog.commands = readDialogCommands(r);
    if (dialog.kind == 3) dialog.seconds = r.readInt();
    if (dialog.kind != 4) return dialog;
    const int32_t count = MessageLimits::readByteCount(r, kGiftBytes);
    for (int32_t i = 0; i < count; ++i) {
        Gift gift;
        gift.category = r.readSByte();
        gift.name = r.readStringUTF();
        gift.templateId = r.readShort();
        gift.amount = r.readInt();
        gift.itemType = r.readSByte();
        dialog.gifts.push_back(std::move(gift));
    }
    return dialog;
}

// The reward box with the server's gifts, answered by the server's own
// commands instead of its close button.
void showServerGifts(ServerDialog dialog) {
    auto gifts = std::make_shared<MsgShowGift::Gifts>();
    for (size_t i = 0; i < dialog.gifts.size(); ++i) {
        const Gift& gift = dialog.gifts[i];
        auto entry = std::make_shared<Item_Drop>(int16_t(i), gift.category, gift.name, 0, 0, gift.templateId,
                                                 gift.itemType);
        entry->amount = gift.amount;
        gifts->addElement(std::move(entry));
    }
    auto box = std::make_shared<MsgShowGift>();
    box->setinfoShow_Gift(MsgShowGift::kBoxKind, dialog.title, dialog.text, std::move(gifts), -1);
    box->commands = std::move(dialog.commands);
    box->setPosCmdNew(-2, false);
    GameCanvas::currentDialog = std::move(box);
}

void showServerDialog(ServerDialog dialog) {
    ReadMessenge::serverDialogId = dialog.id;
    switch (dialog.kind) {
    case 0:
        return GameCanvas::Start_Normal_DiaLog(dialog.text, std::move(dialog.commands), true);
    case 1: {
        auto box = std::make_shared<MsgDialog>();
        box->setinfoDownload(dialog.text, dialog.title);
        GameCanvas::currentDialog = std::move(box);
        return;
    }
    case 2:
        return GameCanvas::Start_Normal_DiaLog(dialog.text, std::move(dialog.commands), false);
    case 3:
        return GameCanvas::Start_Time_DiaLog(dialog.text, false, dialog.seconds, std::move(dialog.commands));
    case 4:
        return showServerGifts(std::move(dialog));
    default:
        return;
    }
}

// --- -20: NPC menu built by the server ---

struct ServerMenu {
    int8_t type = 0;
    int16_t npcId = 0;
    int8_t menuId = 0;
    std::string title;
    std::shared_ptr<Menu::Commands> entries = std::make_shared<Menu::Commands>();
};

// Bytes an entry carries after its caption, by menu type.
int32_t entryExtraBytes(int8_t type) {
    switch (type) {
    case 1:
    case 4:
    case 5:
        return 2;
    case 3:
    case 6:
        return 3;
    default:
        return 0;
    }
}

// Frame `frame` of the shared icon strip; none outside the strip.
void setStripIcon(iCommand& entry, int8_t frame) {
    const auto& strip = AvMainImages::money;
    if (frame < 0 || !strip || frame >= strip->frameCount) return;
    entry.setFraCaption(strip, 1, frame, 0);
}

void setColour(iCommand& entry, int8_t colour) { entry.captionFont = AvMain::setTextColorName(colour); }

// The picture of a material (kind 7) or a loaded potion (kind 4) template.
// A potion template not met yet is asked for; a menu sent after the answer
// shows it.
void setTemplatePicture(iCommand& entry, int16_t id, int8_t kind) {
    if (kind == kMaterial) {
        const auto material = ObjectData::materialTemplates.get(std::to_string(id));
        if (material) entry.setItem(picture(kind, material->iconId, id));
        return;
    }
    if (kind != Potion::kPotion) return;
    const auto potion = Potion::getTemplatePotion(id);
    if (potion->templateLoaded) entry.setItem(picture(kind, potion->iconId, id));
}

void readEntryLook(myReader& r, int8_t type, iCommand& entry, int16_t index) {
    switch (type) {
    case 1: {
        const int8_t frame = r.readSByte();
        setStripIcon(entry, frame);
        setColour(entry, r.readSByte());
        return;
    }
    case 3: {
        const int16_t id = r.readShort();
        setTemplatePicture(entry, id, r.readSByte());
        return;
    }
    case 4:
        entry.setItem(picture(kMenuIcon, r.readShort(), index));
        return;
    case 5:
    case 6:
        entry.setItem(picture(kServerIcon, r.readShort(), index));
        if (type == 6) setColour(entry, r.readSByte());
        return;
    default:
        return;
    }
}

ServerMenu readServerMenu(myReader& r) {
    ServerMenu menu;
    menu.type = r.readSByte();
    menu.npcId = r.readShort();
    menu.menuId = r.readSByte();
    menu.title = r.readStringUTF();
    const int32_t count = MessageLimits::readByteCount(r, 2 + entryExtraBytes(menu.type));
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<iCommand>(r.readStringUTF(), kServerDialogRow, i, nullptr);
        readEntryLook(r, menu.type, *entry, static_cast<int16_t>(i));
        menu.entries->addElement(std::move(entry));
    }
    return menu;
}

// Either way the choice goes back to the server with the NPC and menu ids.
void showServerMenu(ServerMenu menu) {
    Menu* shared = GameCanvas::menu.get();
    if (!shared) return;
    if (menu.type == 2) {
        shared->startAt_NPC(menu.entries, "", menu.npcId, kNpc, false, 0, true);
        shared->menuKind = menu.menuId;
        return;
    }
    shared->setinfoDynamic(menu.entries, menu.type == 1 ? 4 : 2, menu.menuId, menu.npcId, menu.title);
}

// --- -31: server notice ---

std::shared_ptr<InfoShowNotify> readNotice(myReader& r) {
    const int8_t type = r.readSByte();
    auto notice = std::make_shared<InfoShowNotify>(r.readStringUTF(), type);
    const int8_t colour = r.readSByte();
    notice->serverTime = r.readShort();
    mFont* font = nullptr;
    if (type == 0) font = AvMain::setTextColor(colour);
    if (type == 1) font = AvMain::setTextColorName(colour);
    notice->setFont(font);
    return notice;
}

// --- -54: NPC help pages ---

std::vector<std::string> splitPages(const std::string& text) {
    std::vector<std::string> pages(1);
    for (char c : text) {
        if (c == kPageBreak) {
            pages.emplace_back();
        } else {
            pages.back() += c;
        }
    }
    return pages;
}

void showHelp(myReader& r) {
    const int16_t npcId = r.readShort();
    if (!MainObject::get_Object(npcId, kNpc)) return;
    std::vector<std::string> pages = splitPages(r.readStringUTF());
    auto rows = std::make_shared<Menu::Commands>();
    // "Next" only while a further page exists.
    if (pages.size() > 1) {
        rows->addElement(std::make_shared<iCommand>(T::nextCaption, kNextHelpPage, npcId, GameCanvas::readMessenge));
    }
    MainObject::helpPages = std::move(pages);
    MainObject::helpPageIndex = 0;
    if (GameCanvas::menu) {
        GameCanvas::menu->startAt_NPC(rows, MainObject::helpPages.front(), npcId, kNpc, true, kHelpAlign, false);
    }
}

// --- 40: new dialog ---

struct NewDialogRecord {
    int8_t kind = 0;
    std::string text;
    mVector<std::shared_ptr<MainItem>> items;
};

NewDialogRecord readNewDialog(myReader& r) {
    NewDialogRecord dialog;
    dialog.kind = r.readSByte();
    dialog.text = r.readStringUTF();
    if (dialog.kind != 1) return dialog;
    const int32_t count = MessageLimits::readByteCount(r, kListItemBytes);
    for (int32_t i = 0; i < count; ++i) {
        const int8_t kind = r.readSByte();
        const std::string name = r.readStringUTF();
        auto item = picture(kind, r.readShort(), static_cast<int16_t>(i));
        item->displayName = name;
        dialog.items.addElement(std::move(item));
    }
    return dialog;
}

// The bag tab's two quick-sell commands.
Commands quickSellCommands() {
    AvMain* bag = GameCanvas::tabScreen ? GameCanvas::tabScreen->tabs.elementAt(0).get() : nullptr;
    Commands commands;
    commands.addElement(std::make_shared<iCommand>(T::sellWhiteCaption, kSellWhite, -1, bag));
    commands.addElement(std::make_shared<iCommand>(T::sellWhiteGreenCaption, kSellWhiteGreen, -1, bag));
    return commands;
}

void showNewDialog(NewDialogRecord dialog) {
    switch (dialog.kind) {
    case 0:
        return GameCanvas::Start_Normal_DiaLog(dialog.text, quickSellCommands(), true);
    case 1: {
        auto box = std::make_shared<MsgDialog>();
        box->setinfoItem(dialog.text, std::move(dialog.items), Commands{}, true);
        MsgDialog::show(std::move(box));
        return;
    }
    case 2:
        if (GameScreen* screen = GameCanvas::gameScreen.get(); screen && GameCanvas::currentScreen != screen) {
            screen->Show();
        }
        return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(dialog.text);
    default:
        return;
    }
}

}  // namespace

void ReadMessenge::Dialog_More_server(Message& m) {
    if (GameCanvas::currentScreenKind == ScreenKind::UpdateImage) {
        GameCanvas::currentDialog.reset();
        GameCanvas::overlayDialog.reset();
        return;
    }
    if (auto dialog = readWhole(m, readServerDialog)) showServerDialog(std::move(*dialog));
}

void ReadMessenge::Dynamic_Menu(Message& m) {
    if (auto menu = readWhole(m, readServerMenu)) showServerMenu(std::move(*menu));
}

// Every notice goes to the automation first, also one the HUD's full queue
// drops later.
void ReadMessenge::Notify_Server(Message& m) {
    const auto notice = readWhole(m, readNotice);
    if (!notice) return;
    noticeToAutomation((*notice)->text);
    Interface_Game::addInfoServer(*notice);
}

void ReadMessenge::noticeToAutomation(const std::string& text) { Vantrel::NotifySerVer(text); }

void ReadMessenge::Help_From_Server(Message& m) { guarded(m, showHelp); }

void ReadMessenge::Diaolog_time(Message& m) {
    guarded(m, [](myReader& r) {
        const std::string text = r.readStringUTF();
        const int16_t seconds = r.readShort();
        GameCanvas::Start_Time_DiaLog(text, true, seconds, Commands{});
    });
}

void ReadMessenge::NewDialog(Message& m) {
    if (auto dialog = readWhole(m, readNewDialog)) showNewDialog(std::move(*dialog));
}

// The server's entry comes first in the player interaction menu while its
// option id is 0 or more; choosing it sends the option back (command 52).
void ReadMessenge::GiaoTiep_FormServer(Message& m) {
    guarded(m, [](myReader& r) {
        const int8_t option = r.readSByte();
        const std::string caption = r.readStringUTF();
        interactionOptionId = option;
        interactionOptionCaption = caption;
        GameScreen* screen = GameCanvas::gameScreen.get();
        if (option < 0 || !screen) {
            GameScreen::talkMenuCommand.reset();
            return;
        }
        GameScreen::talkMenuCommand = std::make_shared<iCommand>(caption, kServerEntry, -1, screen);
    });
}
