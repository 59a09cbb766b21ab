/*
 * Builds, drives and draws the form for making a new character. A class choice, whether from the
 * move keys or a tap on the column, goes through selectClass, which stores the id on the preview
 * and has setCharClass dress it from kLooks. The create command reads that same preview and table,
 * so the parts sent match the parts drawn. gI constructs the screen, but the preview exists only
 * after Show; until then the class handlers and the create request do nothing.
 */
#include "account/CreateChar_Screen.h"

#include <algorithm>

#include "account/LoginScreen.h"
#include "maps/MapBackGround.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kSpeechDy = 10;
constexpr int32_t kMirrored = 2;
constexpr int32_t kCentred = mGraphics::HCENTER | mGraphics::VCENTER;

// The strip is loaded on the first paint and then shared by later ones. Frame 1 marks the chosen
// class, frame 0 the others.
std::shared_ptr<FrameImage>& borderStrip() {
    static std::shared_ptr<FrameImage> strip;
    if (!strip) strip = std::make_shared<FrameImage>(mImage::createImage("/interface/border.png"), 26, 26);
    return strip;
}
}  // namespace

CreateChar_Screen::CreateChar_Screen() {
    tfName = std::make_shared<TField>(GameCanvas::canvasHalfWidth - 40, GameCanvas::canvasHeight - 55, 80);
    tfName->hint = T::characterNameHint;
    createCommand = std::make_shared<iCommand>(T::createCaption, kCreate, -1, this);
    backCommand = std::make_shared<iCommand>(T::backCaption, kBack, -1, this);
    leftCommand = keyboardEnterCommand = createCommand;
    rightCommand = keyboardRightCommand = backCommand;
    tfName->setFocus(true);
    if (classPreviews.size() == 0) {
        // Order matters: index i must hold class i + 1, because paint compares the preview's class
        // with the row number. Position 0, 0 is enough, as paint takes only the head, hair and
        // face parts from these characters.
        for (int8_t charClass = 1; charClass <= kClasses; ++charClass) {
            auto character = std::make_shared<Other_Player>(0, 0, "", 0, 0);
            character->classId = charClass;
            setCharClass(*character);
            classPreviews.addElement(character);
        }
    }
}

CreateChar_Screen& CreateChar_Screen::gI() {
    if (!instance) instance = std::make_unique<CreateChar_Screen>();
    return *instance;
}

void CreateChar_Screen::Show(MainScreen* previous) {
    MainScreen::Show(previous);
    // A fresh object on each Show discards the class chosen on an earlier visit. It stands 10
    // pixels above the field's y.
    preview = std::make_shared<Other_Player>(0, 0, "", GameCanvas::canvasHalfWidth, tfName->y - 10);
    preview->classId = static_cast<int8_t>(CRes::random(kClasses) + 1);
    setCharClass(*preview);
    tfName->setText("");
}

// Ids start at 1 and the table at 0, so class 3 reads kLooks[2], with hair 28. The pointer refers
// to static data and callers must not free it.
const CreateChar_Screen::ClassLook* CreateChar_Screen::lookOf(int32_t charClass) {
    if (charClass < 1 || charClass > kClasses) return nullptr;
    return &kLooks[size_t(charClass - 1)];
}

void CreateChar_Screen::setCharClass(Other_Player& character) {
    const ClassLook* look = lookOf(character.classId);
    if (!look) return;
    character.sethead(look->head);
    character.sethair(look->hair);
    // The slot order here differs from the field order of ClassLook. Class 2 becomes {5, -1, -1,
    // 26, -1, 27}: weapon, kind4, body in the fourth place and leg in the sixth.
    character.setWearing({look->weapon, look->kind4, -1, look->body, -1, look->leg});
    // Descriptions are indexed by the id itself, without the shift lookOf makes. A list too short
    // for the id leaves pendingChat as it was.
    if (size_t(character.classId) < T::classDescriptions.size()) {
        character.pendingChat = T::classDescriptions[size_t(character.classId)];
    }
}

void CreateChar_Screen::selectClass(int32_t charClass) {
    if (!preview) return;
    // Stepping down from 1 gives 0 and lands on 5; stepping up from 5 gives 6 and lands on 1. This
    // is no modulo: 7 would also land on 1.
    if (charClass < 1) charClass = kClasses;
    if (charClass > kClasses) charClass = 1;
    preview->classId = static_cast<int8_t>(charClass);
    setCharClass(*preview);
}

void CreateChar_Screen::commandPointer(int32_t id, int32_t) {
    if (id == kCreate) {
        if (tfName->text.empty()) {
            GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::characterNameRequiredText);
            return;
        }
        const ClassLook* look = preview ? lookOf(preview->classId) : nullptr;
        if (!look) return;
        GlobalService::gI().Create_Char(tfName->text, preview->classId, look->head, look->hair);
        return;
    }
    if (id != kBack) return;
    if (backScreen) {
        // Passing null names no previous screen, so the screen returned to is not told to come
        // back here.
        backScreen->Show(nullptr);
    } else if (GameCanvas::loginScreen) {
        GameCanvas::loginScreen->Show();
    }
}

void CreateChar_Screen::updatekey() {
    AvMain::updatekey();
    updatekeyPCForTField();
    if (!preview) return;
    // Each step clears its key so that one press is not counted again on the next update. If both
    // are down, key 3 wins and key 1 stays set.
    if (GameCanvas::keyMove(3)) {
        selectClass(preview->classId + 1);
        GameCanvas::ClearkeyMove(3);
    } else if (GameCanvas::keyMove(1)) {
        selectClass(preview->classId - 1);
        GameCanvas::ClearkeyMove(1);
    }
}

void CreateChar_Screen::updatePointer() {
    tfName->setTextBox(0);
    const int32_t top = GameScreen::hudTopOffset;
    if (preview && GameCanvas::isPointSelect(0, top, kColumnWidth, kRowHeight * kClasses)) {
        // A tap 65 pixels below top gives 65 / 30 + 1 = 3. The min keeps a tap exactly on the
        // lower edge, 150 / 30 + 1 = 6, at class 5.
        selectClass(std::min<int32_t>((GameCanvas::pointerY - top) / kRowHeight + 1, kClasses));
        // Using up the tap and returning early keeps AvMain from acting on it too.
        GameCanvas::pointerTap = false;
        return;
    }
    AvMain::updatePointer();
}

void CreateChar_Screen::update() {
    tfName->update();
    if (preview) preview->updateChatPopup(kSpeechDy);
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->updateCloudLogin();
}

void CreateChar_Screen::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    if (const auto& backdrop = GameCanvas::loginBackground) {
        backdrop->paintBgLogin(g);
        backdrop->paintObjFristLogin(g);
        backdrop->paintObjLastLogin(g);
    }
    const int32_t top = GameScreen::hudTopOffset;
    for (int32_t i = 0; i < classPreviews.size(); ++i) {
        const auto character = classPreviews.elementAt(i);
        const bool chosen = preview && preview->classId == i + 1;
        // 15 is half of kRowHeight, so rowY is the row's centre: row 2 is centred at top + 75,
        // inside the band that updatePointer maps to class 3. Change both together.
        const int32_t rowY = 15 + kRowHeight * i + top;
        borderStrip()->drawFrame(chosen ? 1 : 0, 15.f, float(rowY), 0, kCentred, g);
        if (character) {
            MainObject::paintHeadEveryWhere(g, character->head, character->hair, character->facePart, 17,
                                            rowY + 37, kMirrored);
        }
    }
    tfName->paint(g);
    if (preview) {
        // The shadow shifts 2 pixels away from the side the character faces.
        const int32_t shadowX = preview->face == MainObject::kFaceRight ? preview->x - 2 : preview->x + 2;
        if (MainObjectImages::shadow) g.drawImage(MainObjectImages::shadow, shadowX, preview->y, kCentred);
        preview->paintCharShow(g, preview->x, preview->y, 0, true);
        preview->paintChatPopup(g);
    }
    AvMain::paint(g);
}

void CreateChar_Screen::keyPress(int32_t keyCode) { tfName->keyPressed(keyCode); }
