/*
 * Draws a decoration that fills up as event items arrive, then swaps its ordinary parts for the
 * finishing ones once the needs are met. setInfoTrangTri has to run first: it builds the part list
 * and a progress list of equal length, and the two share one index from then on.
 * updateDataTrangTri turns received counts into progress and the complete flag, and lookOf reads
 * both to tell paint what to draw. The decorate and exchange commands send a request and leave
 * progress as it is.
 */
#include "events/MsgDialogTrangTri.h"

#include <algorithm>
#include <string>

#include "events/DialogPicture.h"
#include "events/ExchangeCommands.h"
#include "messages/ObjectData.h"
#include "messages/GlobalService.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"

namespace {
constexpr int32_t kEffectRange = 24000;
constexpr int32_t kSparkle = 192;
constexpr int32_t kCommandInset = 37;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// Needs part.frames of at least 1, or the modulo divides by zero; lookOf rejects other parts
// before calling this.
int32_t animatedFrame(const MsgDialogTrangTri::Part& part) { return GameCanvas::quarterFrame % part.frames; }

void paintSparkles(mGraphics& g, int32_t cx, int32_t cy) {
    const auto entry = ObjectData::getImageAll(kSparkle, ObjectData::tableOf(kEffectRange), kEffectRange);
    const auto picture = entry ? entry->image : nullptr;
    if (!pieces::usable(picture)) return;
    const int32_t w = pieces::width(picture);
    const int32_t h = pieces::height(picture) / 2;
    // The picture holds two frames stacked vertically, and each lasts two counts of quarterFrame:
    // 0, 1, 2, 3 give 0, 0, 1, 1.
    const int32_t frame = (GameCanvas::quarterFrame / 2) % 2;
    pieces::region(g, picture, 0, frame * h, w, h, 0, cx - 71, cy - 58, kCentre);
    pieces::region(g, picture, 0, frame * h, w, h, 0, cx + 70, cy - 58, kCentre);
}
}  // namespace

void MsgDialogTrangTri::setInfoTrangTri(const std::vector<std::vector<int16_t>>& rows) {
    parts.clear();
    for (const auto& row : rows) {
        if (row.size() < kPartValues) continue;
        parts.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7]});
    }
    // Sized after short rows were dropped, so progress[i] belongs to parts[i]; the loops below and
    // lookOf index both without a separate check.
    progress.assign(parts.size(), 0);
    complete = false;
    closing = false;
    dialogKind = kNormal;
    width = fullWidth = shownWidth = kWidth;
    height = kHeight;
    x = GameCanvas::canvasHalfWidth - kWidth / 2;
    y = GameCanvas::canvasHeight / 2 - kHeight / 2;
    ExchangeCommands::setUp(*this, {x + width - 13, y + 11, kCommandInset, GameCanvas::canvasHeight - 13,
                                    GameCanvas::canvasWidth - kCommandInset, GameCanvas::canvasHeight - 13});
}

void MsgDialogTrangTri::updateDataTrangTri(const std::vector<int16_t>& ids, const std::vector<int8_t>& counts) {
    // An empty list clears the complete flag but keeps the progress already shown.
    if (ids.empty()) {
        complete = false;
        return;
    }
    if (parts.empty()) return;
    const size_t pairs = std::min(ids.size(), counts.size());
    for (size_t i = 0; i < pairs; ++i) {
        int32_t left = counts[i];
        for (size_t p = 0; p < parts.size() && left > 0; ++p) {
            if (parts[p].picture != ids[i] || parts[p].required < 0) continue;
            const int32_t take = std::min<int32_t>(parts[p].required, left);
            // Overwrites instead of adding, so counts are totals. With two parts of one picture
            // needing 3 and 5, a count of 6 gives them 3 and 3.
            progress[p] = take;
            left -= take;
        }
    }
    complete = true;
    for (size_t p = 0; p < parts.size(); ++p) {
        // Finishing parts keep progress 0, which is never below their negative need, so they
        // cannot hold completion back.
        if (progress[p] < parts[p].required) complete = false;
    }
}

void MsgDialogTrangTri::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    if (eventId == kPlainPaperEvent) {
        paintPaper_UpDown(g, x, y, width, height, 0);
    } else {
        paintBgDialogTrangTri(g, x, y, width, height);
    }
    const int32_t cx = x + width / 2;
    const int32_t cy = y + height / 2;
    // Drawn from last to first, so earlier parts end up on top of later ones.
    for (size_t i = parts.size(); i-- > 0;) {
        const Look look = lookOf(i);
        if (!look.shown) continue;
        const Part& part = parts[i];
        DialogPicture::drawFrame(g, part.picture, part.frames, look.frame, cx + part.dx, cy + part.dy, part.anchor);
        if (!look.text.empty() && mFont::fontPlain) {
            mFont::fontPlain->setTypePaint(g, look.text, cx + part.dx + part.textDx, cy + part.dy + part.textDy, 2, 0);
        }
    }
    if (complete) paintSparkles(g, cx, cy);
    paintCommands(g);
}

MsgDialogTrangTri::Look MsgDialogTrangTri::lookOf(size_t index) const {
    Look look;
    if (index >= parts.size()) return look;
    const Part& part = parts[index];
    const int32_t done = progress[index];
    const bool finishing = part.required < 0;
    // Ordinary parts show before completion and finishing parts after it, never both together.
    if (part.frames < 1 || complete != finishing) return look;
    look.shown = true;
    if (complete || part.frames > 2) {
        look.frame = animatedFrame(part);
        return look;
    }
    // A two-frame part switches from frame 0 to frame 1 when its need is met exactly; a need of 0
    // shows frame 1 from the start.
    look.frame = part.frames == 2 && done == part.required ? 1 : 0;
    if (part.required > 1 && done < part.required) {
        look.text = std::to_string(done) + "/" + std::to_string(part.required);
    }
    return look;
}

void MsgDialogTrangTri::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kCmdEnd) return GameCanvas::end_Dialog();
    if (id == ExchangeCommands::kDecorate || id == ExchangeCommands::kExchange) {
        GlobalService::gI().cmd_TrangTri(eventId, int8_t(id));
    }
}
