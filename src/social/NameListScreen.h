#pragma once
#include <cstdint>
#include <memory>

#include "ui/PaintListScreen.h"

class InfoMemList;
class mGraphics;

// A list screen whose rows show their name and second line. The bounty
// list shows its rows so until it has its own row painting and commands.
class NameListScreen : public PaintListScreen {
public:
    static constexpr int32_t kWidth = 200;
    static constexpr int32_t kHeight = 180;

    NameListScreen(int8_t type, Rows rows, std::string title)
        : PaintListScreen(type, std::move(rows), std::move(title), kWidth, kHeight) {}

    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;
};
