#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class iCommand;
class mFont;
class mGraphics;
class mImage;

// Root of everything the canvas drives frame by frame: screens, dialogs,
// menus, tabs, the chat entry panel and the world objects. It gives each of
// them three soft-key and three keyboard command slots, the nine operations
// through which the canvas, the commands and the menus reach it, and the
// default key and pointer handling that turns a soft key or a tap on the
// bottom row into a command.
//
// Main thread only.
class AvMain {
public:
    AvMain();
    AvMain(const AvMain& other);
    AvMain& operator=(const AvMain& other);
    virtual ~AvMain();

    // A command or menu row can outlive the screen it was made for (a list
    // replaced by the server while its menu shows); it checks here that its
    // target is still the very object it was made for before running.
    static bool alive(const AvMain* object, uint64_t serial);
    // Numbers every object ever made, so a new object at a freed one's
    // address is not taken for it.
    uint64_t serial() const { return serialNumber; }

    // Soft keys: game keys 12, 13 and 5; bottom-left, bottom-right and
    // bottom-centre strips in touch mode.
    std::shared_ptr<iCommand> leftCommand;
    std::shared_ptr<iCommand> rightCommand;
    std::shared_ptr<iCommand> centerCommand;
    // Keyboard: key 41 (or 13 in touch mode), key 40 (or 12), key 5.
    std::shared_ptr<iCommand> keyboardRightCommand;
    std::shared_ptr<iCommand> keyboardLeftCommand;
    std::shared_ptr<iCommand> keyboardEnterCommand;

    // No translation, whole-screen clip; the soft keys unless a dialog or
    // the menu is over the screen.
    virtual void paint(mGraphics& g);
    virtual void paintHideAvatar(mGraphics& g);
    virtual void update() {}
    // A command without target, while this object is the top input layer.
    virtual void commandTab(int32_t /*id*/, int32_t /*subId*/) {}
    // A menu row without target, while this object is the current screen.
    virtual void commandMenu(int32_t /*id*/, int32_t /*subId*/) {}
    // Every command whose target is this object.
    virtual void commandPointer(int32_t /*id*/, int32_t /*subId*/) {}
    // Soft keys 5, 12, 13 by their hold flags: at most one command a call.
    virtual void updatekey();
    // Taps on the three bottom strips (touch mode).
    virtual void updatePointer();
    // The highlight behind a selected row.
    virtual void paintSelect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);

    void paintCmd(mGraphics& g);
    void paintOnlyCaption(mGraphics& g);
    // The keyboard command slots: enter, then left, then right.
    void updatekeyPC();
    // As updatekeyPC, but F1 and F2 are left alone so typing cannot fire them.
    void updatekeyPCForTField();

    // sel clamped to 0..max, or wrapped round when `wrap` is set.
    static int32_t resetSelect(int32_t sel, int32_t max, bool wrap);
    // Places cmd on the bottom row: 0 centre, 1 left, 2 right; any other
    // place leaves it as it is.
    static std::shared_ptr<iCommand> setPosCMD(std::shared_ptr<iCommand> cmd, int32_t place);

    // y of the soft keys' bottom row.
    static int32_t softKeyRowY();

    // --- shared painting routines (begin) ---
    // Colours are 0xRRGGBB. Text alignment: 0 left, 1 right, 2 centred.
    // Colour codes 0-8 pick the shared fonts of that colour (7 is the dark
    // shadow colour, 0 the default text colour).
    // (body, edge) of the framed panels.
    static constexpr std::array<std::array<int32_t, 2>, 7> frameColorPairs{{{0xF8B060, 0xD88828},
                                                                             {0xD89840, 0xC06808},
                                                                             {0xA38F78, 0x7B634A},
                                                                             {0xAF9169, 0x6A4B2A},
                                                                             {0x866C4E, 0x6A4B2A},
                                                                             {0xF3B74E, 0xE27F08},
                                                                             {0x5B4A35, 0x48331D}}};
    // By button state: top-left line, bottom-right line, upper half, lower
    // half, rim.
    static constexpr std::array<std::array<int32_t, 5>, 3> buttonColorSets{
        {{0x5E4833, 0x443628, 0x87715B, 0x716250, 0xFAF3D4},
         {0x906B49, 0x644D37, 0xC4AC8B, 0xAC9679, 0xFAF3D4},
         {0x9D744B, 0x6B5037, 0xD1BA99, 0xBAA484, 0xFAF3D4}}};
    static constexpr std::array<int32_t, 6> lowGraphicColors{0xD6C7AE, 0x9C8C77, 0x706354,
                                                             0x887A67, 0x4B4339, 0xC8AD84};
    static constexpr std::array<int32_t, 5> lineColors{0x481810, 0xF8B848, 0x989078, 0xE0D0B8, 0xD8BA89};
    static constexpr std::array<int32_t, 7> rainbowColorCodes{6, 3, 5, 1, 4, 0, 2};
    static constexpr int8_t paperStyleNormal = 0;
    static constexpr int8_t paperStyleSeal = 1;
    static constexpr int32_t wantedPosterWidth = 130;
    static constexpr int32_t wantedPosterHeight = 154;
    // The paper style every message box is painted with.
    static inline int8_t paperStyle = paperStyleNormal;

    // The small font of colour code 1-7, else of code 0; null before the
    // fonts are loaded.
    static mFont* setTextColor(int32_t code);
    // The normal font of colour code 1-8, else of code 0.
    static mFont* setTextColorName(int32_t code);
    // Shadowed text: a dark copy one pixel down and right, then the text.
    static void Font3dWhite(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align);
    static void Font3dColor(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                            int32_t colour);
    static void Font3dColor(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                            int32_t shadowColour, int32_t colour);
    static void Font3dSmall(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                            int32_t colour);
    // Outlined text: eight copies in the border colour around it.
    static void FontBorderColor(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                                int32_t colour, int32_t borderColour);
    static void FontBorderSmall(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                                int32_t colour);
    // Text whose colour changes every 7 frames; border -1 a shadow, 0 or
    // more an outline of that colour, below -1 none.
    static void FontSevenColor(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                               int32_t border);
    // The colour code FontSevenColor uses at a frame counter.
    static int32_t sevenColorAt(int32_t frameCounter);
    // A skill icon followed by outlined text.
    static void PaintName_Image(mGraphics& g, int32_t imageId, const std::string& text, int32_t x, int32_t y,
                                int32_t align, int32_t colour, int32_t borderColour);

    // 1234567 -> "1.234.567".
    static std::string getDotNumber(int64_t n);
    // "2,3B", "1,5M", or the dotted number up to one million.
    static std::string getMoneyShortText(int64_t n);

    // Framed panel; type 0 body only, 1 and 3 with a rim, 2 with bottom and
    // right edges. colourSet above 6 is taken as 6.
    static void paintRect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type,
                          int32_t colourSet);
    static void paintDrawRect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    // A button body; state 0 normal, 1 and 2 the pressed-animation looks.
    static void paintRectButton(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t state);
    static void paintImgButton(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t state);
    static void paintRectLowGraphic(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t index);
    // Row highlight bar.
    static void paintnenFocus(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    static void paintnenFocusSmall(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);

    // Paper scrolls and ornamented frames built from tiled pieces; each
    // draws a plain box instead while its pieces are not loaded.
    static void paintPaper(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t unused,
                           int32_t style);
    static void paintPaper_UpDown(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type);
    static void load_Img_Seal();
    static void paintBG_AChi(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type);
    static void paintBG_AChi_Low(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type);
    static void paintThongThao(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    static void paintRuongVip(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    static void paintBG_Wanted_Room(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    static void paintBG_Wanted(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t side);
    static void paintBG_Left_Right_Wanted(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                          int32_t side);
    static void paintWantedPaper(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    static void paintBgDialogTrangTri(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    static void paintBgMemListPhatLenh(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
    static void paintBg_WantedList(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type,
                                   int32_t listWidth);

    // Pictures loaded on first use or by load_Img_Seal.
    static inline std::shared_ptr<mImage> largeFocusBar;
    static inline std::vector<std::shared_ptr<mImage>> sealPaper;
    static inline std::vector<std::shared_ptr<mImage>> sealPictures;
    // --- shared painting routines (end) ---

private:
    uint64_t serialNumber;
};
