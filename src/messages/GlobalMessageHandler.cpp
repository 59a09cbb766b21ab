/*
 * Routes each server message by its command id to one ReadMessenge member function. Two ids are
 * dealt with on the spot; the others go through an array that is filled at compile time from a
 * list of id and handler pairs, so a dispatch costs one range check and one index. A message is
 * dropped silently when its id has no handler, when it has no reader, or when
 * GameCanvas::readMessenge is not set. Connection events bypass the array: a failed connect goes
 * to the logic handler, a lost connection to GameCanvas.
 */
#include "messages/GlobalMessageHandler.h"

#include <array>
#include <utility>

#include "messages/GlobalService.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"

namespace {
using Handler = void (ReadMessenge::*)(Message&);

// The lowest and highest ids in kHandlers. They size the lookup array: 101 + 108 + 1 = 210 slots.
// An entry added outside these bounds stops the build, because filling the array would index past
// its end during constant evaluation, so widen the bounds together with the list.
constexpr int kFirstId = -108;
constexpr int kLastId = 101;
// This id and kNoAutoReconnect are handled in onMessage before the lookup. Neither has an entry in
// kHandlers, and one added there would never be reached.
constexpr int8_t kGps = 61;
constexpr int8_t kNoAutoReconnect = -88;
// A value for Player::autoReconnectStep, not a command id; the command 6 in the list below is
// unrelated.
constexpr int8_t kServerForbidsReconnect = 6;

// The order of entries does not matter to the lookup, but an id listed twice still compiles and
// the later entry wins. Several ids may share a handler: -101 and -51 both reach loadImage, -93
// and -92 LoadImageNew, 74 and 76 getDataEff. A shared handler receives the whole message, so it
// can still tell the ids apart by message.command.
constexpr std::pair<int, Handler> kHandlers[] = {
    {-108, &ReadMessenge::Read_Sudo},
    {-105, &ReadMessenge::getDataInfoPotion},
    {-104, &ReadMessenge::Weapon_fashion},
    {-103, &ReadMessenge::registerNew},
    {-101, &ReadMessenge::loadImage},
    {-100, &ReadMessenge::CMD_test},
    {-97, &ReadMessenge::ListTichCongDon},
    {-96, &ReadMessenge::ListTichTieu},
    {-95, &ReadMessenge::Shop_IconClanVip},
    {-94, &ReadMessenge::Upgrade_Rune},
    {-93, &ReadMessenge::LoadImageNew},
    {-92, &ReadMessenge::LoadImageNew},
    {-91, &ReadMessenge::ListDauGia},
    {-90, &ReadMessenge::ListTichNapThe},
    {-89, &ReadMessenge::ListWantedServer},
    {-86, &ReadMessenge::ChestWanted},
    {-85, &ReadMessenge::Wanted},
    {-84, &ReadMessenge::disconnect_Why},
    {-83, &ReadMessenge::update_MP_HP},
    {-82, &ReadMessenge::ReadPartNew},
    {-81, &ReadMessenge::Input_password},
    {-80, &ReadMessenge::Pet},
    {-79, &ReadMessenge::feld_Mark},
    {-78, &ReadMessenge::readAttribute},
    {-77, &ReadMessenge::ChuyenHoa},
    {-75, &ReadMessenge::UpdateInfoMaincharInfo},
    {-74, &ReadMessenge::List_Player_Check},
    {-73, &ReadMessenge::TimeShow},
    {-72, &ReadMessenge::Cliff_Climb},
    {-71, &ReadMessenge::Auto_Revice},
    {-70, &ReadMessenge::updateNumPlayerMap},
    {-69, &ReadMessenge::Diaolog_time},
    {-67, &ReadMessenge::RebuildItem},
    {-66, &ReadMessenge::UpdatePvpPoint},
    {-64, &ReadMessenge::Buy_Potion_Ok},
    {-63, &ReadMessenge::PvP},
    {-62, &ReadMessenge::update_Part_Boat},
    {-61, &ReadMessenge::CountDown_Ticket},
    {-60, &ReadMessenge::Buy_Item_Shop},
    {-59, &ReadMessenge::Update_User_Ok},
    {-58, &ReadMessenge::Input_server},
    {-57, &ReadMessenge::Frist_Login},
    {-56, &ReadMessenge::Boat_In_Map},
    {-55, &ReadMessenge::ghost},
    {-54, &ReadMessenge::Help_From_Server},
    {-53, &ReadMessenge::Ship},
    {-52, &ReadMessenge::Clan},
    {-51, &ReadMessenge::loadImage},
    {-50, &ReadMessenge::Split_Join_Item},
    {-49, &ReadMessenge::Trade},
    {-48, &ReadMessenge::Upgrade_Item},
    {-47, &ReadMessenge::setWeather},
    {-45, &ReadMessenge::update_Pk_Point},
    {-44, &ReadMessenge::loadDataEff},
    {-42, &ReadMessenge::ShowInfoPlayer},
    {-41, &ReadMessenge::resetValueUpdateImage},
    {-40, &ReadMessenge::LoadImageAndroidOk},
    {-39, &ReadMessenge::SaveImageAndroid},
    {-37, &ReadMessenge::Del_Char},
    {-35, &ReadMessenge::Fight},
    {-34, &ReadMessenge::Open_Box},
    {-33, &ReadMessenge::Save_RMS_Server},
    {-32, &ReadMessenge::update_Chest},
    {-31, &ReadMessenge::Notify_Server},
    {-30, &ReadMessenge::ListPlayerServer},
    {-29, &ReadMessenge::Friend},
    {-28, &ReadMessenge::Learn_Skill},
    {-26, &ReadMessenge::Register},
    {-25, &ReadMessenge::Party},
    {-24, &ReadMessenge::get_Info_NPC},
    {-23, &ReadMessenge::List_Quest},
    {-20, &ReadMessenge::Dynamic_Menu},
    {-19, &ReadMessenge::Shop_NPC},
    {-15, &ReadMessenge::Effect_Obj},
    {-13, &ReadMessenge::use_Potion},
    {-12, &ReadMessenge::update_InVen_Or_Chest},
    {-11, &ReadMessenge::Dialog_More_server},
    {-10, &ReadMessenge::Main_char_Info},
    {-7, &ReadMessenge::getData},
    {-6, &ReadMessenge::Check_Data_Ver},
    {-5, &ReadMessenge::char_info},
    {-4, &ReadMessenge::ListChar},
    {-2, &ReadMessenge::login_Ok},
    {0, &ReadMessenge::ChangeMap},
    {1, &ReadMessenge::ObjectMove},
    {2, &ReadMessenge::Fire_Object},
    {3, &ReadMessenge::remove_Char},
    {4, &ReadMessenge::monsterInfo},
    {5, &ReadMessenge::MonsterNoneFocus},
    {6, &ReadMessenge::Revice_Player},
    {7, &ReadMessenge::diePlayer},
    {9, &ReadMessenge::Get_Xp_Map_Train},
    {10, &ReadMessenge::Set_XP},
    {11, &ReadMessenge::Item_Drop},
    {12, &ReadMessenge::GetItemMap},
    {13, &ReadMessenge::remove_Obj},
    {14, &ReadMessenge::update_PK},
    {15, &ReadMessenge::update_List_Pk},
    {16, &ReadMessenge::List_NPC},
    {17, &ReadMessenge::ChatPopup},
    {18, &ReadMessenge::ChatTab},
    {19, &ReadMessenge::charWearing},
    {20, &ReadMessenge::Buff},
    {21, &ReadMessenge::ChangeArea},
    {22, &ReadMessenge::Skill_Map_Train},
    {23, &ReadMessenge::AreaStatus},
    {24, &ReadMessenge::MonsterDie},
    {25, &ReadMessenge::NumItemQuest},
    {26, &ReadMessenge::Teleport_Boss},
    {27, &ReadMessenge::SkillSpec},
    {28, &ReadMessenge::addHP_EffSkill},
    {29, &ReadMessenge::comboSkill},
    {30, &ReadMessenge::Ok_Change_Map_Link},
    {31, &ReadMessenge::UpdateNameNPC},
    {32, &ReadMessenge::Party_Buff},
    {33, &ReadMessenge::GetItemMapLittle},
    {35, &ReadMessenge::ChangeMapNonData},
    {36, &ReadMessenge::PvP_Thong_Bao},
    {37, &ReadMessenge::Archi_Daily},
    {38, &ReadMessenge::Table_Match},
    {39, &ReadMessenge::updateXP_Arena},
    {40, &ReadMessenge::NewDialog},
    {41, &ReadMessenge::TypeNpcEvent},
    {42, &ReadMessenge::TimeItemDrop},
    {44, &ReadMessenge::Market},
    {45, &ReadMessenge::upgradeMystic},
    {47, &ReadMessenge::cmdEvent},
    {48, &ReadMessenge::getTemplate},
    {49, &ReadMessenge::Max_Level},
    {50, &ReadMessenge::OpenMessenger},
    {51, &ReadMessenge::UpdateTeamBattle},
    {52, &ReadMessenge::QuickChat},
    {53, &ReadMessenge::updatePoint_WorldWar},
    {54, &ReadMessenge::Quay_So},
    {55, &ReadMessenge::update_MP_HP_Eff},
    {57, &ReadMessenge::Eff_Kich_An},
    {58, &ReadMessenge::Count_Kick_Ava},
    {59, &ReadMessenge::GiaoTiep_FormServer},
    {60, &ReadMessenge::daily_Bonus},
    {62, &ReadMessenge::getDamList},
    {63, &ReadMessenge::getInfoClanDao},
    {64, &ReadMessenge::listGiftArea},
    {65, &ReadMessenge::getThanhTich},
    {66, &ReadMessenge::UpgradeSuper_Item},
    {67, &ReadMessenge::title_Map_Fight},
    {69, &ReadMessenge::Potion_Choice},
    {70, &ReadMessenge::Set_XP_Skill},
    {71, &ReadMessenge::ReadTrongCay},
    {72, &ReadMessenge::infoFashion},
    {73, &ReadMessenge::vongsinhtu},
    {74, &ReadMessenge::getDataEff},
    {75, &ReadMessenge::ReadEventTrangTri},
    {76, &ReadMessenge::getDataEff},
    {77, &ReadMessenge::Quay_oc_sen},
    {79, &ReadMessenge::Hanh_Trinh},
    {80, &ReadMessenge::Event},
    {81, &ReadMessenge::Upgrade_Skin},
    {82, &ReadMessenge::Quay_Goal},
    {99, &ReadMessenge::Thanh_Toan},
    {100, &ReadMessenge::Fire_Object_NEW},
    {101, &ReadMessenge::Clan_Fight},
};

// The array starts with null in every slot, so an id without an entry stays null and onMessage can
// recognise it. The slot is the id minus kFirstId: -108 lands in slot 0, 0 in slot 108 and 101 in
// slot 209.
constexpr auto kTable = [] {
    std::array<Handler, kLastId - kFirstId + 1> table{};
    for (const auto& [id, handler] : kHandlers) table[id - kFirstId] = handler;
    return table;
}();

// The range check has to come before the index: -109 would give -1, which turns into a huge
// unsigned index. Gaps inside the range, such as 8 or -102, pass the check and return the null
// stored in their slot.
Handler handlerFor(int id) {
    if (id < kFirstId || id > kLastId) return nullptr;
    return kTable[id - kFirstId];
}
}  // namespace

// Created on the first call and never deleted, so the reference stays valid even while other
// static objects are destroyed at program exit.
GlobalMessageHandler& GlobalMessageHandler::gI() {
    static GlobalMessageHandler* instance = new GlobalMessageHandler();
    return *instance;
}

// The two fixed ids return before the checks further down, so they work without a reader and
// before a ReadMessenge exists.
void GlobalMessageHandler::onMessage(Message& message) {
    if (message.command == kGps) {
        GlobalService::gI().send_GPS();
        return;
    }
    // The payload is not looked at; receiving the id is enough to set the reconnect step.
    if (message.command == kNoAutoReconnect) {
        Player::autoReconnectStep = kServerForbidsReconnect;
        return;
    }
    // Calling through a null member pointer or on a null target is undefined behaviour, so both
    // are tested before the call. The reader is tested here once for all handlers, which are
    // therefore entered with a non-null one.
    const Handler handler = handlerFor(message.command);
    ReadMessenge* target = GameCanvas::readMessenge;
    if (!handler || !target || !message.reader) return;
    // An exception must not leave this method, or it would reach the code that delivers the
    // messages. Whatever the handler changed before it threw stays changed; nothing is rolled
    // back.
    try {
        (target->*handler)(message);
    } catch (...) {
        // A handler that fails drops the rest of its own message only.
    }
}

// Runs on a session thread, unlike onMessage, so interface work has to stay behind the hand-over
// that the logic handler makes.
void GlobalMessageHandler::onConnectionFail() { logic_.onConnectFail(); }

void GlobalMessageHandler::onDisconnected() { GameCanvas::dialogDisconect(); }
