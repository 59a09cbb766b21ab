#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/InfoArchi.h"
#include "ui/MsgDialog.h"

class iCommand;
class mGraphics;

// The day's achievements: one 46-px row per entry with its icon, name,
// progress and either its description (a ticker when too wide) or its
// state. A tap on a claimable row, or the claim command, asks the server
// for its gift; the server answers by changing the row's state.
class MsgArchiDaily : public MsgDialog {
public:
    using Entries = std::vector<std::shared_ptr<InfoArchi>>;

    static constexpr int32_t kClaim = 13;
    static constexpr int32_t kRowHeight = 46;
    static constexpr int32_t kWidth = 260;
    static constexpr int32_t kHeight = 180;
    // Kept below the dialog on short screens.
    static constexpr int32_t kScreenMargin = 26;
    static constexpr int32_t kListTop = 38;
    static constexpr int32_t kKeyScroll = 60;

    // Outlives the dialog so that a state update reaches an open one.
    static inline Entries entries;

    int32_t selected = -1;
    std::shared_ptr<iCommand> claimCommand;

    // Replaces the entries and lays the dialog out.
    void setinfo(const std::string& title, Entries list);
    // A claimable row is claimed at once.
    void setFocus(int32_t row);
    // The claim command offered only while the selected row is claimable.
    void getCmd();
    void setClip(mGraphics& g) const;
    // The row under a pointer y, or -1.
    int32_t rowAt(int32_t pointerY) const;
    int32_t rowCount() const { return static_cast<int32_t>(entries.size()); }

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    void sendClaim(int32_t row) const;
    void scrollToSelected();
    void paintRow(mGraphics& g, const InfoArchi& entry, int32_t row, int32_t ry) const;
    void paintStatus(mGraphics& g, const InfoArchi& entry, int32_t ry) const;
};
