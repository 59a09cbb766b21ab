#pragma once
#include <cstdint>
#include <string>
#include <vector>

class mFont;
class mGraphics;

// Text revealed two characters a frame, one line after the other: the talk
// box of the non-player characters and of the tutorial.
//
//   talk.startDialogChain(text, 0, x, y, width, mFont::smallWhite.get());
//   talk.updateDlg();          // every frame
//   talk.paintText(g, 0);
class RunWord {
public:
    static constexpr int32_t kLineHeight = 15;
    static constexpr int32_t kCharactersPerFrame = 2;

    std::vector<std::string> lines;
    mFont* font = nullptr;
    // Always 0 from every caller.
    int32_t reserved = 0;
    int32_t x = 0;
    int32_t y = 0;
    // Characters of the current line shown.
    int32_t revealed = 0;
    // The line being revealed; lines before it are shown whole.
    int32_t lineIndex = 0;
    int32_t width = 0;
    int32_t drawX = 0;
    bool running = false;

    // width is at most the canvas width - 10; the text is split to it.
    void startDialogChain(const std::string& text, int32_t reserved, int32_t x, int32_t y, int32_t width,
                          mFont* font);
    void updateDlg();
    // Shows everything and answers false; once everything shows, starts
    // over and answers true (the owner goes on).
    bool nextDlgStep();
    // align 2 centres every row on the box, otherwise rows start at drawX.
    void paintText(mGraphics& g, int32_t align);
    // Every line is shown whole.
    bool allShown() const { return lineIndex >= lineCount(); }

private:
    int32_t lineCount() const { return static_cast<int32_t>(lines.size()); }
};
