// The static state of the game's events folder, as a process starts.
#include "support/ResetState.h"

#include "events/HanhTrinhScreen.h"
#include "events/HuyHieuClanScreen.h"
#include "events/LuckyScreen.h"
#include "events/MsgArchiDaily.h"
#include "events/MsgShowGift.h"
#include "events/NapTheInfo.h"
#include "events/NapTheScreen.h"
#include "events/QuayGoalScreen.h"
#include "events/QuayOcSenScreen.h"
#include "events/TaiXiuScreen.h"
#include "events/TichLuyCongDonScr.h"
#include "events/TichTieuInfo.h"
#include "events/TichTieuScreen.h"

void resetEventsState() {
    // LuckyScreen
    LuckyScreen::instance = {};
    LuckyScreen::wheelImages = {};
    LuckyScreen::prizeList = {};
    // HuyHieuClanScreen
    HuyHieuClanScreen::instance = {};
    HuyHieuClanScreen::badgeImages = {};
    // TichTieuScreen
    TichTieuScreen::instance = {};
    // TichTieuInfo
    TichTieuInfo::instance = {};
    // TichLuyCongDonScr
    TichLuyCongDonScr::instance = {};
    // TaiXiuScreen
    TaiXiuScreen::instance = {};
    // QuayOcSenScreen
    QuayOcSenScreen::instance = {};
    // QuayGoalScreen
    QuayGoalScreen::instance = {};
    // NapTheScreen
    NapTheScreen::instance = {};
    // NapTheInfo
    NapTheInfo::instance = {};
    // MsgShowGift
    MsgShowGift::wheelPictures = {};
    // MsgArchiDaily
    MsgArchiDaily::entries = {};
    // HanhTrinhScreen
    HanhTrinhScreen::instance = {};
}
