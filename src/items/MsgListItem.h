#pragma once
#include <cstdint>
#include <memory>

#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/MsgDialog.h"
#include "ui/infoShow.h"

class MainItem;
class iCommand;

// A column of item cells beside a point on the screen: the player picks
// one, sees its info box compared with the worn piece, and wears it. The
// equipment tab opens it beside a slot with the bag pieces that fit. Main
// thread only.
class MsgListItem : public MsgDialog {
public:
    using Items = mVector<std::shared_ptr<MainItem>>;
    static constexpr int32_t kEquip = 3;
    static constexpr int32_t kShownRows = 5;

    Items listItems;
    std::shared_ptr<MainItem> infoItem;
    mVector<infoShow> compareLines;
    int32_t infoBoxX = 0;
    int32_t infoBoxY = 0;
    int32_t infoBoxWidth = 100;
    int32_t infoBoxHeight = 40;
    int32_t rightSide = 0;
    int32_t rowHeight = 0;
    int32_t selectIndex = -1;
    std::shared_ptr<iCommand> closeCommand;
    std::shared_ptr<iCommand> equipCommand;
    ListNew dragScroll;

    MsgListItem();

    void setinfoListItem(const Items& items, int32_t anchorX, int32_t anchorY, int32_t cellSize, int32_t rightSide);
    void updateInfo();
    void setPosInfo();

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
};
