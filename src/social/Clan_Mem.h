#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "messages/MainClan.h"
#include "social/ChatDetail.h"

class InfoMemList;
class iCommand;

// The crew window's member tab: one card per member of the crew record's
// member list, refreshed by pulling the list down; choosing a card opens
// that member's dialog.
class Clan_Mem : public ChatDetail {
public:
    static constexpr int32_t kRowHeight = 30;
    static constexpr int32_t kCardHeight = 28;
    static constexpr int32_t kReloadFrames = 40;
    enum : int32_t { kView = 0, kRefresh = 1 };

    std::shared_ptr<MainClan> clan;
    std::shared_ptr<iCommand> cmdView, cmdRefresh;
    // Frames the loading animation still shows; a member list arriving
    // cuts it to 10.
    static inline int32_t reloadCount = 0;
    int32_t selected = -1;
    // A card's height; pulling the list down past one card refreshes it.
    int32_t rowH = kRowHeight;

    Clan_Mem(const std::string& name, std::shared_ptr<MainClan> clan);

    virtual MainClan::Members& members();
    void setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t rows);
    // The scroll range after the member list changed.
    void updateLimCam();
    // Asks for the member list again unless an answer is still awaited.
    bool refresh();
    // The dialog of the selected member; nothing when the list no longer
    // holds that index.
    void doMenuTouchPlayer();

    void beginFocus() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

protected:
    // The loading animation that stands in for the cards while a refresh
    // runs; false when the cards show.
    bool paintLoading(mGraphics& g);
    // The master-disciple member tab keeps its own list, counter, request
    // and dialog.
    virtual int32_t& reloadFrames() { return reloadCount; }
    virtual void askAgain();
    virtual void openCard(const std::shared_ptr<InfoMemList>& member);

private:
    void setXCam();
};
