// Server dialogs, menus and notices from built payloads through the
// dispatcher: what each kind and type opens, what a choice sends back
// byte-exact, and that cut messages and counts that do not fit the bytes
// left open nothing.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "events/MsgShowGift.h"
#include "hud/Interface_Game.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "messages/FrameImage.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/ScreenKind.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

using msgtest::Bytes;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::hex;
using msgtest::received;
using msgtest::sent;

namespace {

// Keeps every notice text handed to the automation.
class Handler : public ReadMessenge {
public:
    // Texts in arrival order, including those the HUD queue later drops.
    std::vector<std::string> automationSaw;
    void noticeToAutomation(const std::string& text) override { automationSaw.push_back(text); }
};

// Runs each message through the real dispatcher with a recording handler and a fresh menu, so
// tests read results from the static dialog, menu and notice state.
class ServerDialogs : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        mFont::loadmFont();
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        // Kept at half of canvasWidth by hand; change both together.
        GameCanvas::canvasHalfWidth = 120;
        GameCanvas::touchMode = true;
        GameCanvas::readMessenge = &handler;
        GameCanvas::menu = std::make_unique<Menu>();
        GameCanvas::activeMenu = GameCanvas::menu.get();
        Interface_Game::notices.clear();
    }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        // The static pointer refers to this fixture's own handler member, so it must not outlive
        // the fixture.
        GameCanvas::readMessenge = nullptr;
    }
    void handle(int command, const Bytes& payload) {
        auto m = received(static_cast<int8_t>(command), payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    static const MsgDialog* box() { return GameCanvas::currentDialog.get(); }
    static Menu& menu() { return *GameCanvas::menu; }
    static std::vector<std::string> captions(const mVector<std::shared_ptr<iCommand>>& commands) {
        std::vector<std::string> out;
        for (const auto& c : commands.list) out.push_back(c->caption);
        return out;
    }
    Handler handler;
};

// --- -11: server dialog with commands ---

// Dialog 300, kind k, title, text, commands ("Nhận" row 2 icon -1, "Bỏ" row
// 5 icon 0), then what the kind adds.
Payload serverDialog(int kind) {
    Payload p;
    // The id 300 is 0x012c, the first two bytes of the answer. Each command is a caption, a row
    // byte and an icon byte.
    p.s(300).b(kind).utf("Quà").utf("Bạn nhận được quà").b(2);
    p.utf("Nhận").b(2).b(-1);
    p.utf("Bỏ").b(5).b(0);
    return p;
}

TEST_F(ServerDialogs, MessageBoxWhoseRowGoesBackToTheServer) {
    handle(-11, serverDialog(0));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->dialogKind, MsgDialog::kNormal);
    EXPECT_EQ(box()->text, "Bạn nhận được quà");
    EXPECT_TRUE(box()->closeCommand);
    // The server's rows 2 and 5 do not become command ids; both commands get id 0 and the row
    // travels only in the answer.
    EXPECT_EQ(box()->commandIds, (std::vector<int>{0, 0}));
    const auto take = box()->commands.elementAt(0);
    const auto drop = box()->commands.elementAt(1);
    EXPECT_FALSE(take->item) << "icon -1: no picture";
    // Icon 0 is a real picture; -1 is the value that means none.
    ASSERT_TRUE(drop->item);
    EXPECT_EQ(drop->item->typeObject, 100);
    EXPECT_EQ(drop->item->iconId, 0);
    drop->perform();
    // The answer is dialog id 300 as 012c, then row 05 as the server numbered it, not the
    // command's position 1. Performing the command also closes the box.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-11, "012c05"}}));
    EXPECT_FALSE(box());
}

TEST_F(ServerDialogs, KindsOfServerDialog) {
    handle(-11, serverDialog(2));
    ASSERT_TRUE(box());
    EXPECT_FALSE(box()->closeCommand) << "kind 2 has no close";
    EXPECT_EQ(box()->commands.size(), 2);

    // Kind 3 appends its seconds as an int after the commands.
    handle(-11, serverDialog(3).i(30));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->dialogKind, MsgDialog::kTimed);
    EXPECT_EQ(box()->countdown.secondsLeft, 30);
    EXPECT_EQ(box()->commandIds, (std::vector<int>{0, 0}));

    // Kind 1 turns the title into the download target and brings its own commands, although the
    // server's two are still in the payload.
    handle(-11, serverDialog(1));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->text, "Bạn nhận được quà");
    EXPECT_EQ(box()->downloadTarget, "Quà");
    EXPECT_EQ(captions(box()->commands)[0], T::downloadCaption) << "the server's commands are not used";

    // Emptied first, so that a box found afterwards could only come from kind 5.
    GameCanvas::currentDialog.reset();
    handle(-11, serverDialog(5));
    EXPECT_FALSE(box()) << "an unknown kind opens nothing";
    // The message itself was well formed, so its id is kept even though no box opens.
    EXPECT_EQ(ReadMessenge::serverDialogId, 300);
}

// The reward reveal with the server's gifts, answered by the server's own
// commands.
TEST_F(ServerDialogs, RewardBoxRevealsTheGiftsWithTheServersCommands) {
    Payload p = serverDialog(4);
    // Kind 4 appends a count byte and the gifts: kind byte, name, short, quantity as an int, and a
    // last byte. The second gift's quantity 99 leads its row text.
    p.b(2).b(4).utf("Bình máu").s(12).i(5).b(1).b(7).utf("Đá").s(3).i(99).b(0);
    handle(-11, p);
    const auto gifts = std::dynamic_pointer_cast<MsgShowGift>(GameCanvas::currentDialog.shared());
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts->text, "Bạn nhận được quà");
    EXPECT_EQ(gifts->kind, MsgShowGift::kBoxKind);
    ASSERT_EQ(gifts->giftCount(), 2);
    EXPECT_EQ(MsgShowGift::rowText(*gifts->gifts->elementAt(1)), "99 Đá");
    ASSERT_EQ(gifts->commands.size(), 2);
    for (const auto& command : gifts->commands.list) EXPECT_EQ(command->id, 0);
}

TEST_F(ServerDialogs, CutOrOverlongDialogOpensNothing) {
    // The first case loses the icon byte of its last command. The counts of 9 and 3 promise far
    // more than the bytes that follow can hold.
    const std::vector<Bytes> bad = {
        serverDialog(0).cut(1),
        serverDialog(3),                                            // its seconds are missing
        Payload().s(1).b(0).utf("t").utf("x").b(9).utf("a").b(0).b(0),  // 9 commands, bytes for one
        serverDialog(4).b(3).b(4).utf("a").s(1).i(1).b(0),              // 3 gifts, bytes for one
    };
    for (const Bytes& payload : bad) {
        handle(-11, payload);
        EXPECT_FALSE(box()) << hex(payload);
        // These payloads carry ids 300 and 1, so a 0 here shows that a rejected dialog leaves no
        // id behind for a later answer.
        EXPECT_EQ(ReadMessenge::serverDialogId, 0) << hex(payload);
    }
}

TEST_F(ServerDialogs, NegativeCommandCountMeansNone) {
    // A count of -3 is read as zero rather than as damage: the box opens with its close command
    // and nothing else.
    handle(-11, Payload().s(7).b(0).utf("t").utf("Chỉ có nút đóng").b(-3));
    ASSERT_TRUE(box());
    EXPECT_TRUE(box()->commandIds.empty());
    EXPECT_TRUE(box()->closeCommand);
}

TEST_F(ServerDialogs, OnTheDownloadScreenBothSlotsEmptyAndTheMessageIsNotRead) {
    // Fills the normal slot, and the next line the overlay slot, so the test can see both being
    // emptied.
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog("cũ");
    GameCanvas::overlayDialog = std::make_shared<MsgDialog>();
    GameCanvas::currentScreenKind = ScreenKind::UpdateImage;
    // The payload is valid and would open a box elsewhere; the id staying 0 shows the reader
    // returned before taking even the first field.
    handle(-11, serverDialog(0));
    EXPECT_FALSE(box());
    EXPECT_FALSE(GameCanvas::overlayDialog);
    EXPECT_EQ(ReadMessenge::serverDialogId, 0);
    // Static state: left as it is, later tests would have their -11 messages dropped too.
    GameCanvas::currentScreenKind = ScreenKind::Other;
}

// --- -20: NPC menu built by the server ---

// Type t, NPC 0x0102, menu 9, title, entries written by `entries`.
template <class Entries>
Payload serverMenu(int type, int count, Entries entries) {
    Payload p;
    // The count is passed apart from the entries so that a test can promise more entries than it
    // writes.
    p.b(type).s(0x0102).b(9).utf("Thợ rèn").b(count);
    entries(p);
    return p;
}

TEST_F(ServerDialogs, ServerMenuChoiceGoesBackWithNpcMenuAndEntry) {
    handle(-20, serverMenu(0, 2, [](Payload& p) { p.utf("Cường hóa").utf("Ghép"); }));
    ASSERT_TRUE(menu().showing);
    EXPECT_EQ(menu().title, "Thợ rèn");
    EXPECT_EQ(captions(*menu().items), (std::vector<std::string>{"Cường hóa", "Ghép"}));
    // The row is chosen through the menu's selected index, so it must be set before the command is
    // sent.
    menu().selected = 1;
    menu().commandPointer(Menu::kServerRow, -1);
    // NPC 0x0102, menu 09, then the entry's position 01.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-20, "01020901"}}));
}

TEST_F(ServerDialogs, TalkMenuOfTypeTwoAnswersTheServerToo) {
    handle(-20, serverMenu(2, 2, [](Payload& p) { p.utf("Có").utf("Không"); }));
    ASSERT_TRUE(menu().showing);
    // Type 2 opens as a talk menu, whose entries carry their own commands; the answer has the same
    // form as that of a plain server menu.
    EXPECT_EQ(Menu::menuMode, 1);
    EXPECT_EQ(menu().ownerId, 0x0102);
    EXPECT_EQ(menu().menuKind, 9);
    menu().items->elementAt(0)->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-20, "01020900"}}));
}

TEST_F(ServerDialogs, EntryLooksByMenuType) {
    auto strip = std::make_shared<FrameImage>(nullptr, 12, 12);
    // Eight frames make 0 to 7 the valid range, which the entries below probe with 3, 8 and -1.
    strip->frameCount = 8;
    AvMainImages::money = strip;
    handle(-20, serverMenu(1, 3, [](Payload& p) {
        // Type 1 entries are a caption, a frame byte and a name colour byte.
        p.utf("a").b(3).b(2).utf("b").b(8).b(0).utf("c").b(-1).b(0);
    }));
    ASSERT_EQ(menu().items->size(), 3);
    EXPECT_EQ(menu().items->elementAt(0)->iconFrames, strip);
    EXPECT_EQ(menu().items->elementAt(0)->iconFirstFrame, 3);
    EXPECT_EQ(menu().items->elementAt(0)->captionFont, AvMain::setTextColorName(2));
    EXPECT_FALSE(menu().items->elementAt(1)->iconFrames) << "frame 8 is outside the strip";
    EXPECT_FALSE(menu().items->elementAt(2)->iconFrames);

    // Type 4 entries are a caption and a short icon id, drawn as object type 104.
    handle(-20, serverMenu(4, 1, [](Payload& p) { p.utf("a").s(77); }));
    ASSERT_TRUE(menu().items->elementAt(0)->item);
    EXPECT_EQ(menu().items->elementAt(0)->item->typeObject, 104);
    EXPECT_EQ(menu().items->elementAt(0)->item->iconId, 77);

    // Type 6 entries add a colour byte after the short icon and use object type 100.
    handle(-20, serverMenu(6, 2, [](Payload& p) { p.utf("a").s(5).b(3).utf("b").s(6).b(1); }));
    ASSERT_TRUE(menu().items->elementAt(1)->item);
    EXPECT_EQ(menu().items->elementAt(1)->item->typeObject, 100);
    EXPECT_EQ(menu().items->elementAt(1)->item->itemId, 1);
    EXPECT_EQ(menu().items->elementAt(1)->captionFont, AvMain::setTextColorName(1));
}

TEST_F(ServerDialogs, TemplateEntriesHaveAPictureOnlyWhenTheTemplateIsThere) {
    auto material = std::make_shared<MainMaterial>();
    material->iconId = 41;
    // Templates are keyed by the decimal text of their id, so short 12 on the wire finds "12".
    ObjectData::materialTemplates.put("12", material);
    auto loaded = std::make_shared<Potion>();
    loaded->iconId = 42;
    loaded->templateLoaded = true;
    ObjectData::potionTemplates.put("20", loaded);
    // Registered but with templateLoaded still unset, which has to count as having no picture yet.
    ObjectData::potionTemplates.put("21", std::make_shared<Potion>());
    handle(-20, serverMenu(3, 5, [](Payload& p) {
        // Type 3 entries are a caption, a template id and a kind byte, 7 for materials and 4 for
        // potions. Id 13 is not registered and 21 is not loaded. The last entry reuses id 12 with
        // kind 3, so it must not pick up the material's picture.
        p.utf("đá").s(12).b(7).utf("thiếu").s(13).b(7).utf("bình").s(20).b(4).utf("chưa tải").s(21).b(4);
        p.utf("khác").s(12).b(3);
    }));
    ASSERT_EQ(menu().items->size(), 5);
    std::vector<int> icons;
    // -1 stands for an entry without a picture, which gives 41, -1, 42, -1, -1.
    for (const auto& entry : menu().items->list) icons.push_back(entry->item ? entry->item->iconId : -1);
    EXPECT_EQ(icons, (std::vector<int>{41, -1, 42, -1, -1}));
}

// A potion the client has not met is asked for once; the picture is taken
// when a menu arrives, so the menu sent after the answer shows it.
TEST_F(ServerDialogs, AnUnknownPotionIsAskedForOnceAndPicturedInTheNextMenu) {
    const Payload potionMenu = serverMenu(3, 1, [](Payload& p) { p.utf("bình").s(30).b(4); });
    // Looks the entry up on each call, because every -20 message builds the menu anew.
    const auto picture = [] { return menu().items->elementAt(0)->item; };
    handle(-20, potionMenu);
    handle(-20, potionMenu);
    EXPECT_FALSE(picture()) << "no picture before the template";
    // The request is kind 04 and id 30 as 001e. The second menu arrives while the answer is
    // pending and must not ask again.
    EXPECT_EQ(sent(), (std::vector<Sent>{{48, "04001e"}})) << "one template request";
    Payload answer;
    // Starts with the same kind and id as the request so that it lands on the pending template;
    // the 130 after them is the icon checked below.
    answer.b(4).s(30).s(130).utf("Bình máu").s(77).i(500).s(2).b(0).b(1).s(3000).s(250).s(0).utf("Dùng");
    handle(48, answer);
    handle(-20, potionMenu);
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->typeObject, Potion::kPotion);
    EXPECT_EQ(picture()->iconId, 130);
    // The list of sent messages still holds the first request, so size 1 means the third menu
    // added none.
    EXPECT_EQ(sent().size(), 1u) << "nothing asked again";
}

TEST_F(ServerDialogs, BadMenuCountsOpenNothing) {
    handle(-20, serverMenu(0, -2, [](Payload&) {}));
    EXPECT_FALSE(menu().showing) << "a negative count means no entries";
    // Four entries promised, bytes for one.
    handle(-20, serverMenu(5, 4, [](Payload& p) { p.utf("a").s(1); }));
    EXPECT_FALSE(menu().showing);
    // Loses the last byte of the caption.
    handle(-20, serverMenu(0, 1, [](Payload& p) { p.utf("a"); }).cut(1));
    EXPECT_FALSE(menu().showing);
}

// --- -31: server notices ---

TEST_F(ServerDialogs, EveryNoticeReachesTheAutomationAlsoOnesTheHudDrops) {
    // The HUD queue holds 20 and drops the oldest: after 30 notices, 0 to 9 are gone and 10 is in
    // front, while the automation has seen all 30.
    for (int i = 0; i < 30; ++i) handle(-31, Payload().b(1).utf("Thông báo " + std::to_string(i)).b(0).s(0));
    EXPECT_EQ(handler.automationSaw.size(), 30u);
    EXPECT_EQ(handler.automationSaw.front(), "Thông báo 0");
    EXPECT_EQ(Interface_Game::notices.queue().size(), 20u);
    EXPECT_EQ(Interface_Game::notices.queue().front()->text, "Thông báo 10");

    // Lacks the closing short, so the text must reach neither the queue nor the automation,
    // although it was readable.
    handle(-31, Payload().b(1).utf("cụt").b(0));
    EXPECT_EQ(handler.automationSaw.size(), 30u) << "a cut notice goes nowhere";
}

// --- -54: NPC help pages ---

std::shared_ptr<MainObject> npc(int16_t id) {
    auto object = std::make_shared<MainObject>();
    object->id = id;
    // Category 2 marks an NPC here; the player menu test sets it to 0 afterwards. The object is
    // also held by the static vecObject, so changes made through the returned pointer are seen by
    // the handlers.
    object->category = 2;
    GameScreen::vecObject.addElement(object);
    return object;
}

TEST_F(ServerDialogs, OnePageHelpHasNoNext) {
    npc(40);
    handle(-54, Payload().s(40).utf("Chỉ một trang"));
    ASSERT_TRUE(menu().showing);
    EXPECT_EQ(Menu::menuMode, 1);
    EXPECT_EQ(menu().talkLines, (std::vector<std::string>{"Chỉ một trang"}));
    for (const auto& row : menu().items->list) EXPECT_NE(row->caption, "Tiếp");
}

TEST_F(ServerDialogs, NextOnlyWhileAFurtherPageExists) {
    npc(40);
    // The \b character separates pages; the explicit std::string is passed on whole, separators
    // included.
    handle(-54, Payload().s(40).utf(std::string("Trang một\bTrang hai\bTrang ba")));
    ASSERT_TRUE(menu().showing);
    EXPECT_EQ(MainObject::helpPages, (std::vector<std::string>{"Trang một", "Trang hai", "Trang ba"}));
    const auto next = menu().items->elementAt(0);
    ASSERT_EQ(next->caption, "Tiếp");
    EXPECT_EQ(next->id, 3);
    // The command carries the NPC's id, so that the following page can be shown for the same
    // speaker.
    EXPECT_EQ(next->subId, 40);
    // Each perform moves one page on and rebuilds the menu, so the command is fetched again before
    // the second step.
    next->perform();
    EXPECT_EQ(menu().talkLines, (std::vector<std::string>{"Trang hai"}));
    ASSERT_EQ(menu().items->elementAt(0)->caption, "Tiếp");
    menu().items->elementAt(0)->perform();
    EXPECT_EQ(menu().talkLines, (std::vector<std::string>{"Trang ba"}));
    for (const auto& row : menu().items->list) EXPECT_NE(row->caption, "Tiếp");
}

TEST_F(ServerDialogs, HelpOfAMissingOrRemovedNpcIsDropped) {
    handle(-54, Payload().s(41).utf("x"));
    EXPECT_FALSE(menu().showing);
    // The object stays in vecObject with its removed flag set, so finding the id is not enough to
    // open the help.
    npc(41)->removed = true;
    handle(-54, Payload().s(41).utf("x"));
    EXPECT_FALSE(menu().showing);
}

// --- -69 and 40 ---

TEST_F(ServerDialogs, TimedNoticeBox) {
    // The seconds are a short here, whereas the timed -11 dialog sends an int.
    handle(-69, Payload().utf("Sự kiện bắt đầu").s(15));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->dialogKind, MsgDialog::kTimed);
    EXPECT_EQ(box()->countdown.secondsLeft, 15);
    EXPECT_TRUE(box()->closeCommand);
}

TEST_F(ServerDialogs, NewDialogQuickSellsFromTheBag) {
    // The sell commands target the first tab, so the tab screen has to exist before the message is
    // handled.
    GameCanvas::addTabStart();
    handle(40, Payload().b(0).utf("Túi đầy"));
    ASSERT_TRUE(box());
    EXPECT_EQ(captions(box()->commands), (std::vector<std::string>{"Trắng", "Trắng-Xanh", T::closeCaption}));
    // The close button is the third command but adds no id, so commandIds is one shorter than the
    // captions.
    EXPECT_EQ(box()->commandIds, (std::vector<int>{14, 15}));
    EXPECT_EQ(box()->commands.elementAt(0)->target, GameCanvas::tabScreen->tabs.elementAt(0).get());
}

TEST_F(ServerDialogs, NewDialogListsItems) {
    // Kind 1 sends a text, a count byte, then per item a type byte, a name and a short icon.
    handle(40, Payload().b(1).utf("Nhận").b(2).b(4).utf("Bình").s(9).b(7).utf("Đá").s(3));
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->dialogKind, MsgDialog::kItems);
    ASSERT_EQ(box()->items.size(), 2);
    EXPECT_EQ(box()->items.elementAt(1)->displayName, "Đá");
    EXPECT_EQ(box()->items.elementAt(1)->typeObject, 7);
    EXPECT_EQ(box()->items.elementAt(1)->iconId, 3);
    // The item id is not on the wire; it is the position in the list, 1 for the second item.
    EXPECT_EQ(box()->items.elementAt(1)->itemId, 1);

    GameCanvas::currentDialog.reset();
    handle(40, Payload().b(1).utf("Nhận").b(5).b(4).utf("Bình").s(9));
    EXPECT_FALSE(box()) << "five items, bytes for one";
}

TEST_F(ServerDialogs, NewDialogKindTwoShowsTheGameScreenFirst) {
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    // Cleared so that the check below can pass only if the message itself puts the game screen
    // back.
    GameCanvas::currentScreen = nullptr;
    handle(40, Payload().b(2).utf("Về thành"));
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->text, "Về thành");
    // Dropped before the screen it points at is destroyed.
    GameCanvas::currentScreen = nullptr;
    GameCanvas::gameScreen.reset();
}

// --- 59: the server's entry of the player interaction menu ---

TEST_F(ServerDialogs, ServerEntryLeadsThePlayerMenuUntilDropped) {
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    handle(59, Payload().b(3).utf("Tặng hoa"));
    EXPECT_EQ(ReadMessenge::interactionOptionId, 3);
    EXPECT_EQ(ReadMessenge::interactionOptionCaption, "Tặng hoa");
    auto other = npc(7);
    // npc() makes an NPC; category 0 turns it into another player, whose interaction menu is
    // tested here.
    other->category = 0;
    other->GiaotiepOtherPlayer();
    ASSERT_TRUE(menu().showing);
    const auto first = menu().items->elementAt(0);
    EXPECT_EQ(first->caption, "Tặng hoa");
    first->perform();
    // Starts with option id 03 and then the player's id 7 as 0007.
    EXPECT_EQ(sent(), (std::vector<Sent>{{59, "03000700"}}));

    // Option id -1 withdraws the entry; the menu is opened again because the entry is added when
    // it is built.
    handle(59, Payload().b(-1).utf(""));
    other->GiaotiepOtherPlayer();
    EXPECT_NE(menu().items->elementAt(0)->caption, "Tặng hoa");
    GameCanvas::gameScreen.reset();
}

}  // namespace
