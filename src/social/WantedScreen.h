#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"
#include "ui/MainScreen.h"

class InfoMemList;
class MainObject;
class iCommand;
class mGraphics;

// The players with a bounty on them (message -30, list type 9), one poster
// at a time, stepped by the left and right keys or a tap on either half of
// the screen. Its poster painter also draws the own poster of the bounty
// room. The last one made is kept.
class WantedScreen : public MainScreen {
public:
    using Rows = mVector<std::shared_ptr<InfoMemList>>;
    static constexpr int8_t kListType = 9;
    static constexpr int32_t kClose = -1;
    // Side frames of the poster background: one poster alone has none.
    static constexpr int32_t kSideLast = 0;
    static constexpr int32_t kSideFirst = 1;
    static constexpr int32_t kSideBoth = 2;
    static constexpr int32_t kSideNone = 3;

    static inline std::shared_ptr<WantedScreen> instance;

    Rows entries;
    int32_t current = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::shared_ptr<iCommand> closeCommand;

    explicit WantedScreen(Rows rows);

    // The side frames the current poster shows: none alone, the right ones
    // on the first, the left ones on the last, both in between.
    int32_t sideVariant() const;
    // A poster's figure, name and bounty (shown × 100, in 64 bits so that no
    // bounty wraps round) in a poster box at (x, y).
    static void paintInfo(mGraphics& g, const InfoMemList& entry, int32_t x, int32_t y, int32_t width);
    static void paintPoster(mGraphics& g, const std::string& name, MainObject* figure, int32_t bounty, int32_t x,
                            int32_t y, int32_t width);

    void paintBg(mGraphics& g);
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    void step(int32_t by);
};
