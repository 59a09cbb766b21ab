// The three auto-play settings dialogs in the overlay slot, each with a row
// selected and a hint showing, their pictures from the packaged interface
// set (stand-ins in the tests): "auto-potion" (HP 60 %, MP 20 %, bigger
// potions first), "auto-pickup" (purple items and above, MP potions only,
// all gold) and "auto-attack" (basic skills, four buff skills, the second
// selected, the third switched off, revive on). Checked at chosen pixels by
// tests/e2e/test_auto_play_scenes.py.
#include <memory>
#include <string>

#include "automation/MsgAutoFire.h"
#include "automation/MsgAutoGetItem.h"
#include "automation/MsgAutoMPHP.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/mImage.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
// The hint stays for the screenshot.
constexpr int32_t kHintForever = 1 << 30;

void loadPictures() {
    MsgDialogImages::automphp = std::make_shared<FrameImage>(mImage::createImage("/interface/automphp.png"), 20, 20);
    Interface_GameImages::iconmphp = mImage::createImage("/interface/iconmphp.png");
    AvMainImages::check = std::make_shared<FrameImage>(mImage::createImage("/interface/check.png"), 13, 13);
    AvMainImages::bordercombo = mImage::createImage("/interface/bordercombo.png");
}

void learn(int16_t id, int8_t type, int16_t iconId) {
    auto skill = std::make_shared<Skill_Info>();
    skill->itemId = id;
    skill->skillType = type;
    skill->level = 1;
    skill->iconId = iconId;
    skill->displayName = "Chiêu " + std::to_string(id);
    Player::vecSkill.addElement(skill);
    // The icon as the picture cache would hold it once it arrived.
    ObjectData::tableOf(Skill_Info::kIconCategory)[std::to_string(iconId)] =
        std::make_shared<MainImage>(mImage::createImage("/skill/" + std::to_string(iconId) + ".png"));
}

// The hint of a step on `hintRow`, then `row` selected.
template <class Dialog>
void show(const std::shared_ptr<Dialog>& dialog, int32_t hintRow, int32_t direction, int32_t row) {
    dialog->selectedRow = hintRow;
    dialog->setSelect(direction);
    dialog->helpTimer = kHintForever;
    dialog->selectedRow = row;
    GameCanvas::overlayDialog = dialog;
}

uiscene::Register potion("auto-potion", [] {
    loadPictures();
    MsgAutoMPHP::autoHpPercent = 50;
    MsgAutoMPHP::autoMpPercent = 20;
    MsgAutoMPHP::autoPotionPriority = 1;
    auto dialog = std::make_shared<MsgAutoMPHP>();
    dialog->setinfoAuto_MP_HP();
    show(dialog, 0, 1, 0);
});

uiscene::Register pickUp("auto-pickup", [] {
    loadPictures();
    MsgAutoGetItem::pickUpChoice = {1, 1, 0};
    auto dialog = std::make_shared<MsgAutoGetItem>();
    dialog->setinfoAuto_Get_Item();
    show(dialog, 1, 1, 1);
});

uiscene::Register attack("auto-attack", [] {
    loadPictures();
    learn(1, 1, 100);
    for (int16_t id = 20; id < 24; ++id) learn(id, 2, int16_t(id + 81));
    MsgAutoFire::autoReviveItem = true;
    auto dialog = std::make_shared<MsgAutoFire>();
    dialog->setinfoAuto_Fire();
    dialog->buffs[2].enabled = false;
    dialog->selectedBuff = 1;
    show(dialog, 0, 1, 1);
});
}  // namespace
