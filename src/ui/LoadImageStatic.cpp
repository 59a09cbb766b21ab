/*
 * Fills the static picture holders that the drawing code reads. LoadAllImage loads the common set
 * and finishes by calling the language, full-graphics and wanted-paper loaders; the match, PvP,
 * bgb and bgc loaders are separate calls, and their holders stay empty until then. Graphics mode,
 * touch mode, world index and screen height are read at the moment of loading, so they must be set
 * beforehand, and a later change shows only after the loader concerned runs again.
 */
#include "ui/LoadImageStatic.h"

#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"

namespace {
Picture load(const std::string& path) { return mImage::createImage(path); }

// Takes a picture that is already loaded, which lets a caller choose the folder first, as the
// delayskill sheets do through LoadNewInterface.
Sheet strip(const Picture& picture, int32_t w, int32_t h) { return std::make_shared<FrameImage>(picture, w, h); }
Sheet strip(const std::string& path, int32_t w, int32_t h) { return strip(load(path), w, h); }
Sheet grid(const std::string& path, int32_t w, int32_t h, int32_t rows) {
    return std::make_shared<FrameImage>(load(path), w, h, rows);
}
// For sheets described by their number of frames instead of by a frame size in pixels.
Sheet frames(const std::string& path, int32_t count) { return std::make_shared<FrameImage>(load(path), count); }

// prefix + i + ".png" for i = first .. first + count - 1.
Pictures numbered(const std::string& prefix, int count, int first = 0) {
    Pictures pictures;
    // An entry is pushed whatever load returns, so position k always belongs to number first + k.
    // With first = 1 and count = 4, index 0 holds picture 1 and index 3 holds picture 4.
    for (int i = first; i < first + count; ++i) pictures.push_back(load(prefix + std::to_string(i) + ".png"));
    return pictures;
}

// The order of the paths is the order of the indexes, so reordering a list changes what its users
// draw.
Pictures named(std::initializer_list<const char*> paths) {
    Pictures pictures;
    for (const char* path : paths) pictures.push_back(load(path));
    return pictures;
}

constexpr int kWantedPieces = 18;

// Evaluated at each call, not stored: pictures chosen by it keep their language until their own
// loader runs again.
bool englishWorld() { return GameCanvas::worldIndex == 1; }
}  // namespace

// The name must begin with a slash, since none is added: "/shadow.png" becomes
// "/interface/shadow.png" or "/w_interface/shadow.png". Pictures loaded by a full "/interface/..."
// path ignore the graphics mode.
Picture LoadImageStatic::LoadNewInterface(const std::string& name) {
    return load((GameCanvas::lowGraphics ? "/w_interface" : "/interface") + name);
}

void LoadImageStatic::LoadAllImage() {
    using A = AvMainImages;
    using I = Interface_GameImages;
    Interface_GameImages::backinfo = LoadNewInterface("/backinfo.png");
    A::bgnum = LoadNewInterface("/bgnum.png");
    A::bgnum2 = LoadNewInterface("/bgnum2.png");
    MainObjectImages::shadow = LoadNewInterface("/shadow.png");
    A::combo = LoadNewInterface("/combo.png");
    A::nenfocus = LoadNewInterface("/nenfocus.png");
    A::shadowsmall = LoadNewInterface("/shadowsmall.png");
    A::delayskill = LoadNewInterface("/delayskill.png");

    A::iconmenu = strip("/point/iconmenu.png", 30, 30);
    A::iconhome = strip("/point/iconhome.png", 30, 30);
    A::effopen = strip("/interface/effopen.png", 25, 25);
    A::eff_dasieucap = strip("/interface/eff_dasieucap.png", 20, 20);
    A::iconplus = strip("/interface/iconplus.png", 24, 24);
    A::coloruniform = strip("/interface/coloruniform.png", 8, 8);
    A::btlogin = strip("/interface/btlogin.png", 19, 19);
    A::franew = strip("/interface/franew.png", 27, 21);
    // These two sheets follow the graphics mode, so both folders need frames of the same size: 24
    // by 24 here and 32 by 32 below.
    A::delayskill3 = strip(LoadNewInterface("/delayskill3.png"), 24, 24);
    A::delayskill2 = strip(LoadNewInterface("/delayskill2.png"), 32, 32);
    Interface_Game::load_Image_Pointer();

    I::iconmphp = load("/interface/iconmphp.png");
    I::iconmphp2 = load("/interface/iconmphp2.png");
    MsgDialogImages::waiting2 = strip("/interface/waiting2.png", 21, 21);
    A::selected_hand = load("/interface/selected_hand.png");
    A::hotkey = load("/interface/hotkey.png");
    A::effcur = load("/interface/effcur.png");
    I::bordernoti = load("/interface/bordernoti.png");
    I::bordernoti2 = load("/interface/bordernoti2.png");
    I::bordernoti3 = strip("/interface/bordernoti3.png", 27, 27);
    I::bordernoti4 = strip("/interface/bordernoti4.png", 21, 17);

    // One holder for both modes, so drawing code needs no check of its own, but the choice is
    // fixed at load time.
    A::mess = load(GameCanvas::touchMode ? "/interface/mess.png" : "/interface/mess2.png");

    A::chat2 = load("/interface/chat2.png");
    A::bordercombo = load("/interface/bordercombo.png");
    A::slot = load("/interface/slot.png");
    A::donateclan = load("/interface/donateclan.png");
    A::lvclan = load("/interface/lvclan.png");
    A::bannerclan = load("/interface/bannerclan.png");
    A::plusclan = load("/interface/plusclan.png");
    A::bordericon = load("/interface/bordericon.png");
    A::reward = load("/interface/reward.png");
    A::tabclan = load("/interface/tabclan.png");
    A::chatclan = load("/interface/chatclan.png");
    A::iconnpc = strip("/interface/iconnpc.png", 18, 18);
    A::shadowfocus = strip("/interface/shadowfocus.png", 30, 16);
    A::eye = load("/interface/eye.png");
    A::iconxp = load("/interface/iconxp.png");
    A::iconcheck = load("/interface/iconcheck.png");
    A::iconfocus = strip("/interface/iconfocus.png", 14, 14);
    A::statusonline = strip("/interface/statusonline.png", 5, 5);
    A::icondel = load("/interface/icondel.png");
    A::icondie = load("/interface/icondie.png");
    A::wanted14 = load("/interface/wanted14.png");
    A::arrowlist = load("/interface/arrowlist.png");
    A::infolock = load("/interface/infolock.png");
    A::infoclass = load("/interface/infoclass.png");
    A::infostar = load("/interface/infostar.png");
    A::bannerruong0 = load("/interface/bannerruong0.png");
    A::loadimg = strip("/interface/loadimg.png", 16, 16);
    A::g0 = strip("/interface/g0.png", 14, 14);

    A::button = numbered("/interface/button", 2);
    A::lock = load("/interface/lock.png");
    A::hinhnhan = load("/interface/hinhnhan.png");
    A::lvmysticskill = load("/interface/lvmysticskill.png");

    MainTabImages::tab = numbered("/interface/tab", 2);
    MainTabImages::closetab = strip("/point/closetab.png", 18, 18);
    MainTabImages::xclose = strip("/interface/xclose.png", 18, 18);
    MainTabImages::closetab3 = strip("/point/closetab3.png", 18, 18);
    MainTabImages::cmd_mo = strip("/point/cmd_mo.png", 71, 26);

    A::money = strip("/interface/money.png", 12, 12);
    A::iconpk = strip("/interface/iconpk.png", 12, 12);
    A::iconpk2 = strip("/interface/iconpk2.png", 16, 16);
    A::iconpirate = strip("/interface/iconpirate.png", 11, 14);
    // The same file as A::icondie above, held a second time as frames of 38 by 44. A change to the
    // picture affects both holders.
    A::icondieStrip = strip("/interface/icondie.png", 38, 44);
    A::quest = strip("/interface/quest.png", 13, 19);
    A::tf = strip("/interface/tf.png", 6, 6);
    A::iconwanted = strip("/interface/iconwanted.png", 16, 16);
    A::tf1 = strip("/interface/tf1.png", 6, 6);
    A::check = strip("/interface/check.png", 13, 13);
    A::two_tab = strip("/interface/two_tab.png", 11, 16);
    A::iconclan = strip("/interface/iconclan.png", 23, 16);
    A::borderclan = strip("/interface/borderclan.png", 4, 4);
    A::borderclan2 = grid("/interface/borderclan2.png", 20, 26, 5);
    A::effitem = strip("/interface/effitem.png", 7, 7);
    A::effitem_2 = strip("/interface/effitem_2.png", 9, 9);
    A::borderskill = strip("/interface/borderskill.png", 26, 26);
    // Built empty and then filled by its own call, unlike the sheets made from a path, so the
    // object has to exist before the next line.
    A::effect253 = std::make_shared<FrameImage>();
    A::effect253->createFrameImgNew(253, 20, 20, 3);

    PopupChatImages::chatpopup = numbered("/interface/chatpopup", 2);
    A::thanhtich = numbered("/interface/thanhtich", 2);

    // A separate load of the file behind A::iconxp, wrapped in a MainImage because this holder has
    // that type. Replacing one holder leaves the other as it was.
    Item_DropImages::iconxp = std::make_shared<MainImage>(load("/interface/iconxp.png"));
    MainEventImages::event = strip("/interface/event.png", 22, 22);
    MainEventImages::newMark = load("/interface/new.png");
    MainItemImages::coloritem = load("/interface/coloritem.png");
    BoatImages::pirate = strip("/bg/pirate.png", 18, 15);
    BoatImages::ship = load("/bg/ship.png");

    // Without touch mode both holders stay null, so code that draws them must run in touch mode
    // only or test them first.
    if (GameCanvas::touchMode) {
        A::moveto = strip("/interface/moveto.png", 32, 11);
        A::other_10 = strip("/point/other_10.png", 18, 18);
    }
    loadImageLanguage();
    // Returns at once in low-graphics mode, whereas the wanted-paper loader after it runs in both
    // modes.
    LoadLowGraphic();
    LoadWantedPaperSrcImg();
}

void LoadImageStatic::LoadLowGraphic() {
    // In low-graphics mode the holders filled below keep their initial null or empty value. Users
    // of paper_, bga, roomw and the like must check the mode or the size before indexing.
    if (GameCanvas::lowGraphics) return;
    using A = AvMainImages;
    A::paper_ = numbered("/interface/paper_", 8);
    A::bga = numbered("/interface/bga", 26);
    // This client's device type is 2: one wanted picture, not the set.
    if (GameMidlet::deviceType == 0) {
        A::wantedPieces = numbered("/interface/wanted", kWantedPieces);
    } else {
        A::wanted = load("/interface/wanted.png");
    }
    A::eff_inmap0 = strip(LoadNewInterface("/eff_inmap0.png"), 12, 12);
    A::paper = numbered("/interface/paper", 8);
    BoatImages::boateff = load("/bg/boateff.png");
    BoatImages::boateff2 = load("/bg/boateff2.png");
    BoatImages::sea4 = strip("/bg/sea4.png", 24, 24);
    BoatImages::sea5 = strip("/bg/sea5.png", 72, 13);
    BoatImages::sea6 = strip("/bg/sea6.png", 45, 13);
    Interface_GameImages::hoavan = load("/interface/hoavan.png");
    MsgDialogImages::automphp = strip("/interface/automphp.png", 20, 20);
    // Must come after the plain boat pictures above: on a sky map it replaces boateff, sea4, sea5
    // and sea6 with the flying versions, and the reverse order would undo that. boateff2 then
    // stays as loaded above.
    loadImageEffBoat();
    A::iconserver = strip("/interface/iconserver.png", 37, 45);
    A::frabanhlai = strip("/interface/frabanhlai.png", 53, 53);
    A::borderwanted = strip("/interface/borderwanted.png", 13, 28);
    A::button_tiemnang = strip("/interface/button_tiemnang.png", 30, 28);
    A::effboss = strip("/interface/effboss.png", 32, 22);
    Interface_GameImages::info = load("/interface/info.png");
    A::roomw = numbered("/interface/roomw", 5);
    A::equip = strip("/interface/equip.png", 18, 19);
    A::thong_thao = strip("/interface/thong_thao.png", 89, 21);
    A::banh_lai = strip("/interface/banh_lai.png", 33, 33);
    // Loads nothing: this makes 29 null entries, indexes 0 to 28, to be filled elsewhere. A slot
    // must be tested for null before drawing, and calling this loader again empties them all. In
    // low-graphics mode the vector has no slots.
    A::pictureSlots = Pictures(29);
}

// Follows the sky flag of the map as it stands now. The set stays in the holders until the next
// call, so this has to run again when the flag changes.
void LoadImageStatic::loadImageEffBoat() {
    if (GameCanvas::lowGraphics) return;
    if (LoadMap::isMapSky) {
        BoatImages::boateff = load("/bg/boateff4.png");
        BoatImages::sea4 = strip("/bg/sea4fly.png", 24, 24);
        BoatImages::sea5 = strip("/bg/sea5fly.png", 72, 13);
        BoatImages::sea6 = strip("/bg/sea6fly.png", 45, 13);
        // boateff2, boateff3 and sea7 have no sky version here and keep what they held. The last
        // two are loaded only by the branch below, so they are null until it has run once.
        return;
    }
    BoatImages::boateff = load("/bg/boateff.png");
    BoatImages::boateff2 = load("/bg/boateff2.png");
    BoatImages::boateff3 = load("/bg/boateff3.png");
    BoatImages::sea4 = strip("/bg/sea4.png", 24, 24);
    BoatImages::sea5 = strip("/bg/sea5.png", 72, 13);
    BoatImages::sea6 = strip("/bg/sea6.png", 45, 13);
    BoatImages::sea7 = strip("/bg/sea7.png", 24, 24);
}

void LoadImageStatic::LoadWantedPaperSrcImg() {
    using A = AvMainImages;
    A::demo1 = load("/interface/0_demo1.png");
    A::wanted1 = load("/interface/1_wanted.png");
    // The files of these five groups count from 1 but the vectors from 0: duoi[0] is 4_duoi_1.png,
    // and phai[4] is 4_phai_5.png.
    A::duoi = numbered("/interface/4_duoi_", 4, 1);
    A::giua = numbered("/interface/4_giua_", 4, 1);
    A::phai = numbered("/interface/4_phai_", 5, 1);
    A::trai = numbered("/interface/4_trai_", 5, 1);
    A::tren = numbered("/interface/4_tren_", 4, 1);
    // Fixed index order: 0 tren_trai, 1 tren_phai, 2 duoi_trai, 3 duoi_phai.
    A::paperCorners = named({"/interface/4_giay_tren_trai.png", "/interface/4_giay_tren_phai.png",
                             "/interface/4_giay_duoi_trai.png", "/interface/4_giay_duoi_phai.png"});
    A::khung = named({"/interface/khung.png", "/interface/khung_1.png"});
    A::complete = load("/interface/complete.png");
    A::one = load("/interface/1.png");
    A::zeroThree = load("/interface/03.png");
    A::zeroFour = strip("/interface/04.png", 52, 20);
    A::pvpnew1 = frames("/interface/pvpnew1.png", 3);
    A::typecay = frames("/interface/typecay.png", 3);
    // tt00 .. tt09, then tt10 .. tt16.
    A::tt = numbered("/interface/tt0", 10);
    // Two runs are needed because the number is appended without padding, so the first prefix
    // carries the zero itself. After the insert the index equals the file number for all 17
    // pictures: tt[9] is tt09.png and tt[12] is tt12.png.
    const Pictures rest = numbered("/interface/tt", 7, 10);
    A::tt.insert(A::tt.end(), rest.begin(), rest.end());
}

void LoadImageStatic::loadImageLanguage() {
    // The PvP banners have a picture per language; loaded again when next shown.
    Interface_Game::pvpTypeImages.clear();
    // The world is tested before the height, so the English logo is used on screens of any height.
    // Otherwise a height of 240 takes logo.png and 239 takes logo_2.png.
    const char* logo = englishWorld()                     ? "/interface/logo_e.png"
                       : GameCanvas::canvasHeight >= 240 ? "/interface/logo.png"
                                                          : "/interface/logo_2.png";
    AvMainImages::logo = load(logo);
    // Both pointers are tested because the height is read through them; if either is null, logoY
    // keeps its previous value.
    if (AvMainImages::logo && AvMainImages::logo->image) {
        // Dividing by the zoom level turns the picture's pixels into canvas units, and the 2 then
        // halves them. A picture 120 high at zoom 2 gives 120 / 2 / 2 = 30. Each integer division
        // drops its remainder.
        LoginScreenImages::logoY = AvMainImages::logo->image->height / mGraphics::zoomLevel / 2;
    }
}

void LoadImageStatic::LoadImgMatch() {
    AvMainImages::fightmatch = load("/interface/fightmatch.png");
    AvMainImages::starmatch = load("/interface/starmatch.png");
    // Both language versions are cut to 93 by 23, so they must share that frame size.
    // loadImageLanguage doesn't reload this sheet; after a change of world this loader has to run
    // again.
    AvMainImages::match = strip(englishWorld() ? "/interface/match_e.png" : "/interface/match.png", 93, 23);
}

// Has no graphics-mode test, so the three pictures are loaded in low-graphics mode too.
void LoadImageStatic::LoadImgPvP() {
    AvMainImages::pvpvs = load("/interface/pvpvs.png");
    AvMainImages::pvpok = load("/interface/pvpok.png");
    AvMainImages::pvpobjdef = load("/interface/pvpobjdef.png");
}

// Fills indexes 0 to 8. In low-graphics mode the vector is left as it was, empty at first, so its
// size must be checked before indexing.
void LoadImageStatic::loadImageBgB() {
    if (GameCanvas::lowGraphics) return;
    AvMainImages::bgb = numbered("/interface/bgb", 9);
}

// Keeps the same rule as loadImageBgB but fills its own vector, so either set can be loaded
// without the other.
void LoadImageStatic::loadImageBgC() {
    if (GameCanvas::lowGraphics) return;
    AvMainImages::bgc = numbered("/interface/bgc", 9);
}
