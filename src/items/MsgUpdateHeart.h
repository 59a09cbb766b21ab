#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ScreenUpgrade.h"

class FrameImage;
class MainItem;

// The heart enhancement dialog: the heart (the item worn in slot 7, when its
// colour comes from its upgrade level) beating over the seal pictures, its
// level and crafting points, and "Mổ", which asks the server to enhance it.
// The server's answer plays a drawn operation of 178 beats that ends in a
// success or failure burst and the server's text. Made once; message -48
// shows it and delivers the results.
class MsgUpdateHeart : public ScreenUpgrade {
public:
    static constexpr int32_t kCloseId = 0;
    static constexpr int32_t kDissectId = 1;
    // Phases.
    static constexpr int32_t kIdlePhase = 0;
    static constexpr int32_t kResultPhase = 1;
    static constexpr int32_t kWaitingPhase = 2;
    // Result actions of message -48.
    static constexpr int32_t kSuccess = 16;
    static constexpr int32_t kFailure = 17;
    static constexpr int32_t kWaitFrames = 80;
    static constexpr int32_t kLines = 11;

    std::string messageText;
    std::shared_ptr<MainItem> heartItem;
    std::shared_ptr<iCommand> dissectCommand;
    int32_t heartYOffset = 10;
    int32_t phase = kIdlePhase;
    int32_t beat = 0;
    std::array<int32_t, kLines> lines{};

    // The beat tables: the picture frame of each beat.
    static const std::vector<int32_t>& idleBeats();
    static const std::vector<int32_t>& resultBeats();

    // The one dialog, made on first use.
    static MsgUpdateHeart& gI();
    static bool exists() { return instance != nullptr; }

    MsgUpdateHeart();

    // Action 16 (success) or 17 (failure) starts the sequence from its first
    // beat; every action keeps the text for the end.
    void updateStepUpgrade(int32_t action, const std::string& text);
    // The worn heart, when its colour comes from its upgrade level.
    void findHeart();
    std::array<int32_t, 2> heartCentre() const;

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    static inline std::unique_ptr<MsgUpdateHeart> instance;
    std::shared_ptr<FrameImage> heartSprite;

    void updateResult();
    void paintInfoHeart(mGraphics& g);
    void paintLines(mGraphics& g);
    void paintHeart(mGraphics& g, int32_t frame);
};
