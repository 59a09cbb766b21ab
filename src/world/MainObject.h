#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PopupChat;
class mGraphics;

// Base of everything that stands in the game world. So far only the fields
// that the requests read.
class MainObject {
public:
    virtual ~MainObject() = default;

    int16_t id = 0;
    // 0 player, 1 monster, 2 NPC, 10 pet; a drop carries its item's kind.
    int8_t category = 0;
    // Feet position in map pixels.
    int32_t x = 0;
    int32_t y = 0;
    // Hair part id; -1 none.
    int16_t hair = -1;
    std::string name;
    // The line to show in a speech bubble over the object on its next
    // update (the chat entry panel writes the local player's).
    std::string chatPopupText;
    // Selects the full-set effect; the item detail box colours set-bonus
    // lines by it.
    int8_t fullSetLevel = 0;

    // The pages of the NPC help text being shown and the page shown.
    static inline std::vector<std::string> helpPages;
    static inline int32_t helpPageIndex = 0;

    // Cancels the object's pending action (a message box or menu opening).
    // Seam: the own player's action record joins with the world objects.
    virtual void resetAction() {}

    // --- movement and animation that the account screens drive (begin) ---
    static constexpr int32_t kStand = 0;
    static constexpr int32_t kMove = 1;
    static constexpr int32_t kFire = 2;
    static constexpr int32_t kJump = 5;
    static constexpr int32_t kFaceLeft = 0;
    static constexpr int32_t kFaceRight = 2;

    // Destination and velocity in pixels (per frame).
    int32_t toX = 0;
    int32_t toY = 0;
    int32_t vx = 0;
    int32_t vy = 0;
    int32_t speed = 0;
    // Height above the ground (jumps).
    int32_t dy = 0;
    // 0 stand, 1 move, 2 fire, 3 special pose, 4 dead, 5 jump.
    int32_t action = kStand;
    // Move direction 0 left, 1 up, 2 right, 3 down.
    int32_t dir = 0;
    // Drawing facing: 0 left, 2 right.
    int32_t face = kFaceLeft;
    // Body frame handed to the painter, and the position in the frame sequence.
    int32_t frame = 0;
    int32_t frameTick = 0;
    // Figure height: the name and the bubble stand above it.
    int32_t hone = 52;
    std::vector<int32_t> seqStand{0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    std::vector<int32_t> seqRun{2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7};
    // The speech bubble over the object; none while nothing is said.
    std::shared_ptr<PopupChat> chatPopup;

    // One step toward the destination, y first: the velocity of the axis
    // still farther than a step away, or none when both are within a step.
    void move_to_XY_Normal();
    void moveX();
    void moveY();
    // Faces the destination while moving up or right, and follows the
    // direction when it turns.
    void updateDirPaint();
    // A waiting chatPopupText becomes the bubble; the bubble follows the
    // object `chatDy` pixels above its head and goes when its time is up.
    void updateChatPopup(int32_t chatDy);
    void paintChatPopup(mGraphics& g);

    // Seam: characters are drawn from their part pictures once
    // part-composed drawing exists; until then a plain figure stands in for
    // the body, with its feet at (x, y), mirrored for facing 2.
    void paintBody(mGraphics& g, int32_t x, int32_t y, int32_t frame, int32_t facing, bool eyes);
    // One blink step. Seam: eyes come with part-composed drawing.
    void updateEye() {}
    // The preview: the stand frames (cycling with the frame counter when
    // `animate`), always facing left.
    void paintCharShow(mGraphics& g, int32_t x, int32_t y, int32_t n, bool animate);
    // A head portrait. Seam: drawn from the head parts once they exist.
    static void paintHeadEveryWhere(mGraphics& g, int16_t headId, int16_t hairId, int16_t faceId, int32_t x,
                                    int32_t y, int32_t transform);
    // The name line, centred above the head in the shaded font of `colour`.
    void paintName(mGraphics& g, int32_t colour);
    // --- movement and animation that the account screens drive (end) ---
};
