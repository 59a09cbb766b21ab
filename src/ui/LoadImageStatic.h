#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/Effect_UpLv_Item.h"
#include "messages/FrameImage.h"
#include "platform/MainImage.h"
#include "platform/mImage.h"

// The fixed pictures of the interface and of a few world classes, loaded from
// the packaged resources into static holders named after the classes that
// draw them. A missing file gives a 1 × 1 invisible picture (a strip of it has
// no frame), so a loader never stops for a missing file.
using Picture = std::shared_ptr<mImage>;
using Sheet = std::shared_ptr<FrameImage>;
using Pictures = std::vector<Picture>;

struct AvMainImages {
    static inline Picture bgnum, bgnum2, combo, nenfocus, shadowsmall, delayskill, selected_hand, hotkey, effcur,
        mess, chat2, bordercombo, slot, donateclan, lvclan, bannerclan, plusclan, bordericon, reward, tabclan,
        chatclan, eye, iconxp, iconcheck, icondel, icondie, wanted14, arrowlist, infolock, infoclass, infostar,
        bannerruong0, lock, hinhnhan, lvmysticskill, wanted, demo1, wanted1, complete, one, zeroThree, logo,
        fightmatch, starmatch, pvpvs, pvpok, pvpobjdef;
    static inline Sheet iconmenu, iconhome, effopen, eff_dasieucap, iconplus, coloruniform, btlogin, franew,
        delayskill3, delayskill2, iconnpc, shadowfocus, iconfocus, statusonline, loadimg, g0, money, iconpk,
        iconpk2, iconpirate, icondieStrip, quest, tf, iconwanted, tf1, check, two_tab, iconclan, borderclan,
        borderclan2, effitem, effitem_2, borderskill, effect253, moveto, other_10, eff_inmap0, iconserver,
        frabanhlai, borderwanted, button_tiemnang, effboss, equip, thong_thao, banh_lai, zeroFour, pvpnew1,
        typecay, match;
    static inline Pictures button, thanhtich, paper_, bga, paper, roomw, pictureSlots, duoi, giua, phai, trai,
        tren, paperCorners, khung, tt, bgb, bgc;
    // The poster frame pieces, loaded only for device type 0 (see
    // AvMain::paintBG_Wanted); otherwise `wanted` is the whole frame.
    static inline Pictures wantedPieces;
};

struct Interface_GameImages {
    static inline Picture backinfo, iconmphp, iconmphp2, bordernoti, bordernoti2, hoavan, info;
    static inline Sheet bordernoti3, bordernoti4;
};

struct MainObjectImages {
    static inline Picture shadow;
};

struct MsgDialogImages {
    static inline Sheet waiting2, automphp;
};

struct MainTabImages {
    static inline Pictures tab;
    static inline Sheet closetab, xclose, closetab3, cmd_mo;
};

struct PopupChatImages {
    static inline Pictures chatpopup;
};

struct Item_DropImages {
    static inline std::shared_ptr<MainImage> iconxp;
};

struct MainEventImages {
    static inline Sheet event;
    static inline Picture newMark;
};

struct MainItemImages {
    static inline Picture coloritem;
    // The upgrade glow's painters, each with its own trail phase: item
    // cells with their marks, crew icons, item lists.
    static inline Effect_UpLv_Item cellGlow, crewGlow, listGlow;
};

struct BoatImages {
    static inline Picture ship, boateff, boateff2, boateff3;
    static inline Sheet pirate, sea4, sea5, sea6, sea7;
};

struct LoginScreenImages {
    // The logo's default y: half its height.
    static inline int32_t logoY = 0;
};

class LoadImageStatic {
public:
    // The main set, once when the game begins.
    static void LoadAllImage();
    // "/interface" + name, or "/w_interface" + name in low-graphics mode.
    static Picture LoadNewInterface(const std::string& name);
    static void LoadLowGraphic();
    static void loadImageEffBoat();
    static void LoadWantedPaperSrcImg();
    static void loadImageLanguage();
    static void LoadImgMatch();
    static void LoadImgPvP();
    static void loadImageBgB();
    static void loadImageBgC();
};
