/*
 * Applies server messages about login, the character list, account registration, input forms and
 * disconnecting, and sends the player's answers to menus and dialogs back. Each handler runs its
 * body through a shared wrapper that skips a message without a reader and stops at the first
 * standard exception, so the order of reads and changes decides what survives a broken message.
 * Answers return through commandPointer as a command id with a sub id; the other ids it needs come
 * from shared members.
 */
#include "messages/ReadMessenge.h"

#include <exception>
#include <utility>

#include "account/CreateChar_Screen.h"
#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "items/ScreenMarket.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "messages/MessageLimits.h"
#include "net/Message.h"
#include "net/myWriter.h"
#include "platform/Crypto.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/SaveRms.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"
#include "world/Other_Player.h"

namespace {
// Command ids of the handler's menus and dialogs.
constexpr int32_t kServerDialogRow = 0;
constexpr int32_t kConfirmUpgrade = 1;
constexpr int32_t kNextHelpPage = 3;
constexpr int32_t kTransferFee = 4;
constexpr int32_t kMarketPage = 6;
constexpr int32_t kCrewWarTarget = 11;
constexpr int32_t kConfirmSuperUpgrade = 12;
constexpr int32_t kSuperUpgradeNoCurrency = 13;
constexpr int32_t kConfirmInsuredUpgrade = 18;

constexpr int8_t kConfirm = 2;
constexpr int8_t kMarketList = 1;
constexpr int8_t kChuyenHoaPay = 3;
constexpr int8_t kCrewWarChoice = 5;
constexpr int8_t kSkillsKind = 3;
constexpr int8_t kDisconnectAnswer = -84;
constexpr int8_t kNpcSpeaker = 2;
constexpr int32_t kHelpTextAlign = 2;
constexpr int8_t kRegisterFormCommand = 3;

// Smallest wire size of one character of the list: id, name count, class,
// level, head, hair, crew icon, slot count, delete state.
constexpr int32_t kCharacterBytes = 15;
constexpr int32_t kWornSlotBytes = 1;
constexpr int32_t kLabelBytes = 2;

// Frist_Login writes this record and deletes the two below; Update_User_Ok deletes it once the
// account is saved.
constexpr const char* kFirstLoginRecord = "MAIN_frist_login";
constexpr const char* kUserPassRecord = "MAIN_user_pass";
constexpr const char* kUserLastRecord = "MAIN_user_last";
constexpr const char* kMaskedPassword = "******";

// Wipes a text that held a password once it is no longer needed.
struct SecretText {
    std::string text;
    // Runs during exception unwinding too, so the text is wiped even when saving it raises.
    ~SecretText() { Crypto::wipe(text.data(), text.size()); }
};

// The minutes are on the wire only after a mark other than 0; reading them regardless would eat
// the bytes of the next character.
void readDeleteState(myReader& r, Other_Player& character) {
    character.deleteMark = r.readSByte();
    character.deleteMinutes = character.deleteMark != 0 ? r.readInt() : 0;
}

std::shared_ptr<Other_Player> readCharacter(myReader& r) {
    const int16_t id = r.readShort();
    auto character = std::make_shared<Other_Player>(id, 0, r.readStringUTF(), 0, 0);
    character->classId = r.readSByte();
    character->level = r.readShort();
    character->sethead(r.readShort());
    character->sethair(r.readShort());
    if (const int16_t icon = r.readShort(); icon >= 0) {
        character->clan = std::make_shared<MainClan>(-1, icon, MainClan::kNoRole);
    }
    std::vector<int16_t> parts(static_cast<size_t>(MessageLimits::readByteCount(r, kWornSlotBytes)), -1);
    // Slots flagged 1 carry a part id, others stay at -1: flags 0, 1 with 57, 0 give -1, 57, -1.
    for (int16_t& part : parts) {
        if (r.readSByte() == 1) part = r.readShort();
    }
    character->wearing = parts;
    // Six slots are worn; a shorter list drops the whole message.
    character->setWearing(parts);
    readDeleteState(r, *character);
    return character;
}

// Form id, title and labels of a server input form.
struct InputForm {
    int16_t id = 0;
    std::string title;
    std::vector<std::string> labels;
};

InputForm readInputForm(myReader& r) {
    InputForm form;
    form.id = r.readShort();
    form.title = r.readStringUTF();
    const int32_t count = MessageLimits::readByteCount(r, kLabelBytes);
    for (int32_t i = 0; i < count; ++i) form.labels.push_back(r.readStringUTF());
    return form;
}

// One field per label; OK sends the texts back with the form id.
std::shared_ptr<InputDialog> serverInputDialog(const InputForm& form) {
    auto dialog = std::make_shared<InputDialog>();
    dialog->setinfo(form.labels, form.title, form.id, nullptr, "");
    return dialog;
}

// Advances to the next page and shows it. With three pages and the index at -1, calls show pages 0
// and 1 with a Next row and then page 2 without one; further calls stay on page 2. With no pages
// the clamp gives -1 and nothing opens.
void showHelpPage(int16_t npcId) {
    auto& pages = MainObject::helpPages;
    const int32_t count = static_cast<int32_t>(pages.size());
    auto rows = std::make_shared<Menu::Commands>();
    MainObject::helpPageIndex += 1;
    int32_t shown = MainObject::helpPageIndex;
    if (shown < count - 1) {
        // The NPC id travels as the sub id, so commandPointer can hand it back here.
        rows->addElement(std::make_shared<iCommand>(T::nextCaption, kNextHelpPage, npcId, GameCanvas::readMessenge));
    } else {
        shown = count - 1;
    }
    if (shown < 0 || !GameCanvas::menu) return;
    GameCanvas::menu->startAt_NPC(rows, pages[static_cast<size_t>(shown)], npcId, kNpcSpeaker, true, kHelpTextAlign,
                                  false);
}
}  // namespace

// The body is a plain function pointer, so its lambda cannot capture and reaches state through
// statics. Exceptions not derived from std::exception pass through.
void ReadMessenge::guarded(Message& m, void (*body)(myReader&)) {
    if (!m.reader) return;
    try {
        body(*m.reader);
    } catch (const std::exception&) {
        // The rest of this message is dropped; what was applied stays.
    }
}

// Cases that break close the dialog after their request; those that return leave it alone, as the
// help, market and crew war commands do, and an unknown id does nothing.
void ReadMessenge::commandPointer(int32_t id, int32_t subId) {
    GlobalService& service = GlobalService::gI();
    switch (id) {
        case kServerDialogRow:
            service.Choice_Dialog_server(serverDialogId, static_cast<int8_t>(subId));
            break;
        case kConfirmUpgrade:
            // A sub id of 0 sends nothing but still closes the dialog.
            if (subId != 0) service.Upgrade_Item(kConfirm, pendingUpgradeItemId, static_cast<int8_t>(subId));
            break;
        case kNextHelpPage:
            showHelpPage(static_cast<int16_t>(subId));
            return;
        case kTransferFee:
            service.ChuyenHoa(kChuyenHoaPay, transferFirstItemId, transferSecondItemId);
            break;
        case kMarketPage:
            service.Market(kMarketList, ScreenMarket::currentTabType(), static_cast<int16_t>(subId), 0, 1);
            return;
        case kCrewWarTarget:
            service.Clan_Fight(kCrewWarChoice, static_cast<int16_t>(subId), 0);
            return;
        case kConfirmSuperUpgrade:
            if (subId != 0) service.Upgrade_Super_Item(kConfirm, pendingUpgradeItemId, static_cast<int8_t>(subId), 0);
            break;
        case kSuperUpgradeNoCurrency:
            service.Upgrade_Super_Item(kConfirm, pendingUpgradeItemId, 0, 0);
            break;
        case kConfirmInsuredUpgrade:
            service.Upgrade_Rune(kConfirm, pendingUpgradeItemId, 0, 0);
            break;
        default:
            return;
    }
    GameCanvas::end_Dialog();
}

void ReadMessenge::ListChar(Message& m) {
    guarded(m, [](myReader& r) {
        // Done before the first read, so the typed login is saved even when the list turns out
        // broken.
        if (LoginScreen* login = GameCanvas::loginScreen.get()) {
            SaveRms::saveUserPass(login->tfUser->text, login->tfPass->text, GameCanvas::serverIndex);
        }
        // Emptied before reading, so a broken list leaves none rather than the previous one; the
        // new list is published below once all characters are read.
        ListChar_Screen::vecChar.removeAllElements();
        const int32_t count = MessageLimits::readByteCount(r, kCharacterBytes);
        mVector<std::shared_ptr<Other_Player>> characters;
        for (int32_t i = 0; i < count; ++i) characters.addElement(readCharacter(r));
        ListChar_Screen::vecChar = std::move(characters);
        if (count != 0) {
            ListChar_Screen::gI().Show();
        } else {
            CreateChar_Screen::gI().Show(GameCanvas::loginScreen.get());
        }
    });
}

void ReadMessenge::Del_Char(Message& m) {
    guarded(m, [](myReader& r) {
        const int16_t id = r.readShort();
        for (const auto& character : ListChar_Screen::vecChar.list) {
            // The state is read at the matching entry, so ids must be unique: a second match would
            // read on past it. An unknown id changes nothing.
            if (character && character->id == id) readDeleteState(r, *character);
        }
    });
}

void ReadMessenge::Register(Message& m) {
    guarded(m, [](myReader& r) {
        if (r.readSByte() != 0) return;
        // Read before the centre command changes, so a broken text leaves the login screen as it
        // was.
        const std::string text = r.readStringUTF();
        if (LoginScreen* login = GameCanvas::loginScreen.get()) login->centerCommand = login->loginCommand;
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text);
    });
}

void ReadMessenge::login_Ok(Message& m) {
    guarded(m, [](myReader&) {
        // A negative slot means no skills are requested; the retry flag is cleared either way.
        if (ListChar_Screen::selectedCharSlot >= 0) GlobalService::gI().get_DATA(kSkillsKind);
        MsgDialog::autoRetry = false;
    });
}

void ReadMessenge::Frist_Login(Message& m) {
    guarded(m, [](myReader& r) {
        // Read first, so a broken message deletes no records.
        const std::string name = r.readStringUTF();
        myWriter w;
        w.writeUTF(name);
        w.writeByte(GameCanvas::serverIndex);
        // The record holds the name, then the server index as one byte.
        Rms::saveRMS(kFirstLoginRecord, w.getData().value_or(Rms::Bytes{}));
        Rms::deleteRecord(kUserPassRecord);
        Rms::deleteRecord(kUserLastRecord);
        if (LoginScreen* login = GameCanvas::loginScreen.get()) {
            login->tfUser->setText("");
            login->tfPass->setText("");
        }
        SaveRms::lastUserName.clear();
    });
}

void ReadMessenge::Update_User_Ok(Message& m) {
    guarded(m, [](myReader& r) {
        const std::string account = r.readStringUTF();
        SecretText password{r.readStringUTF()};
        // Both texts must be read by now: this clears the raw message, including the password in
        // it, and nothing useful can be read from it later.
        Crypto::wipe(r.buffer.data(), r.buffer.size());
        SaveRms::saveUserPass(account, password.text, GameCanvas::serverIndex);
        Rms::deleteRecord(kFirstLoginRecord);
        // The password is never shown in clear, only masked.
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(
            T::registeredText + "\n" + T::accountLabel + ": " + account + "\n" + T::passwordLabel + ": " +
            kMaskedPassword);
    });
}

void ReadMessenge::Input_server(Message& m) {
    guarded(m, [](myReader& r) { GameCanvas::overlayDialog = serverInputDialog(readInputForm(r)); });
}

void ReadMessenge::Input_password(Message& m) {
    guarded(m, [](myReader& r) {
        auto dialog = serverInputDialog(readInputForm(r));
        // The fields exist once the dialog is built; each is switched to password input before the
        // dialog is installed.
        for (const auto& field : dialog->fields) field->inputType = TField::kPassword;
        GameCanvas::currentDialog = std::move(dialog);
    });
}

void ReadMessenge::registerNew(Message& m) {
    guarded(m, [](myReader& r) {
        const int8_t mode = r.readSByte();
        FristLoginScreen::registerCommand = std::make_shared<iCommand>(
            T::registerCaption, kRegisterFormCommand, GameCanvas::fristLoginScreen.get());
        auto form = std::make_shared<InputDialog>();
        form->setinfo(T::registerLabels, T::infoCaption, 0, FristLoginScreen::registerCommand,
                      T::underAgeNotice);
        if (mode == 1) form->setNameDefaul(T::registerSamples);
        // Shared before the move below, which empties the local pointer.
        FristLoginScreen::registerForm = form;
        GameCanvas::overlayDialog = std::move(form);
    });
}

void ReadMessenge::disconnect_Why(Message& m) {
    guarded(m, [](myReader& r) {
        // The reason is stored before the answer goes out; if its text cannot be read, no answer
        // is sent.
        GameCanvas::setDisconnectReason(r.readStringUTF());
        GlobalService::gI().sendEmpty(kDisconnectAnswer);
    });
}

void ReadMessenge::CMD_test(Message& m) {
    guarded(m, [](myReader& r) { MessageLimits::readRest(r); });
}
