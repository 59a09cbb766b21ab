#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/MainClan.h"
#include "social/ChatDetail.h"
#include "social/CrewIcon.h"

class FrameImage;
class InputDialog;
class iCommand;
class mFont;

// The crew window's information tab: the crew's identity, figures,
// potential and announcement in four framed sections, one under the other.
// The captain spends potential points and asks for the upgrade; the
// captain and the vice-captain change the announcement.
class Clan_Info : public ChatDetail {
public:
    static constexpr int32_t kRowHeight = 19;
    static constexpr int32_t kSections = 4;
    enum Section : int32_t { kIdentity = 0, kFigures = 1, kPotential = 2, kAnnouncement = 3 };
    enum : int32_t { kAddPoint = 1, kAnnounce = 2, kUpgrade = 3, kAnnounceOk = 4 };
    // The first row of each section, for scrolling to it.
    static constexpr std::array<int32_t, 6> kSectionRow = {0, 4, 8, 16, 20, 20};

    std::shared_ptr<MainClan> clan;
    std::vector<std::string> announcementLines;
    int32_t announceRows = 2;
    int32_t section = kIdentity;
    int32_t attrSelect = 0;
    std::shared_ptr<iCommand> cmdAddPoint, cmdAnnounce, cmdUpgrade;
    std::shared_ptr<InputDialog> inputAnnounce;
    // The crew flag's animation.
    mutable CrewIcon flag;
    // The captain's level-up sign (12 x 12 frames), loaded when first shown.
    static inline std::shared_ptr<FrameImage> levelUpSign;

    Clan_Info(const std::string& name, std::shared_ptr<MainClan> clan);

    // The labels' font (the small white one, type 18 colour 0) and the
    // values' (the white one, type 3 colour 0); the announcement is split
    // in the font it is drawn in.
    static const std::shared_ptr<mFont>& labelFont();
    static const std::shared_ptr<mFont>& valueFont();

    void setPos(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t rows);
    // The announcement wrapped again to the tab's width minus 6 px.
    void wrapAnnouncement();
    // The centre soft key for the focused section and the player's rank.
    void setCmd();
    void setXCam();

    // The banner behind a section's title: the picture's row for that
    // section and its mirror, across the middle of an area at x, w wide.
    static void paintBanner(mGraphics& g, int32_t section, int32_t x, int32_t w, int32_t top);

    void commandPointer(int32_t id, int32_t subId) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

private:
    bool canSpendPoints() const;
    bool canUpgrade() const;
    void addPoint(int32_t attribute);
    void openAnnouncement();
    void paintSection(mGraphics& g, int32_t index, int32_t top, int32_t rows, int32_t colourKind,
                      const std::string& title) const;
    // The captain's sign that the crew may be upgraded, by the figures'
    // title.
    void paintLevelUpSign(mGraphics& g, int32_t top) const;
    // The captain's plus button beside an attribute, lit while points
    // remain.
    void paintPlus(mGraphics& g, int32_t attribute, int32_t rowY) const;
    int32_t paintIdentity(mGraphics& g, int32_t top) const;
    int32_t paintFigures(mGraphics& g, int32_t top) const;
    int32_t paintPotential(mGraphics& g, int32_t top) const;
    void paintAnnouncement(mGraphics& g, int32_t top) const;
};
