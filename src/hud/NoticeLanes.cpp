/*
 * Sorts notices into the queue and moves them through the lanes. update() goes lane by lane: a
 * notice on show is advanced and perhaps released, while an empty lane asks takeFor(), which goes
 * by laneOf(). Within its lane a notice therefore keeps its queue order, whatever waits for the
 * other lanes.
 */
#include "hud/NoticeLanes.h"

#include <algorithm>

namespace {
constexpr size_t kNamedLane = 0;
constexpr size_t kEventLane = 1;
constexpr size_t kOtherLane = 2;
constexpr int8_t kEventType = 5;
}  // namespace

void NoticeLanes::add(Notice notice) {
    if (!notice) return;
    if (notice->type == kUrgent) {
        // Of two waiting urgent notices the later one is shown first.
        queue_.push_front(std::move(notice));
    } else {
        queue_.push_back(std::move(notice));
    }
    if (queue_.size() > kQueueLimit) dropOne();
}

void NoticeLanes::dropOne() {
    // The oldest ordinary notice is the first one that was not put in front.
    const auto ordinary =
        std::find_if(queue_.begin(), queue_.end(), [](const Notice& n) { return n->type != kUrgent; });
    if (ordinary != queue_.end()) {
        queue_.erase(ordinary);
    } else {
        // Urgent notices are pushed in front, so the last one is the oldest.
        queue_.pop_back();
    }
}

size_t NoticeLanes::laneOf(const InfoShowNotify& notice) {
    if (notice.hasCrewIcon() || notice.type == 1 || notice.type == kUrgent) return kNamedLane;
    if (notice.type == kEventType) return kEventLane;
    return kOtherLane;
}

void NoticeLanes::update(bool thirdLaneOn, int32_t laneWidth) {
    for (size_t lane = 0; lane < kLaneCount; ++lane) {
        Notice& shown = lanes_[lane];
        if (shown) {
            advance(*shown);
            // The lane stays empty until the next update fills it.
            if (finished(*shown, laneWidth)) shown.reset();
            continue;
        }
        // Switching the lane off stops new notices; one already showing runs to its end.
        if (lane == kOtherLane && !thirdLaneOn) continue;
        shown = takeFor(lane);
    }
}

void NoticeLanes::advance(InfoShowNotify& notice) {
    notice.ticks += 1;
    notice.scroll += notice.speed;
    notice.yOffset = std::max(0, notice.yOffset - kEnterStep);
}

bool NoticeLanes::finished(const InfoShowNotify& notice, int32_t laneWidth) {
    if (notice.ticks >= notice.time) return true;
    // With a lane of 200 and a text of 100, speed 2 ends it at scroll 300, after 150 updates.
    return notice.speed > 0 && notice.scroll >= laneWidth + notice.width;
}

NoticeLanes::Notice NoticeLanes::takeFor(size_t lane) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (laneOf(**it) != lane) {
            ++it;
            continue;
        }
        Notice notice = *it;
        // Erased before the hidden check, so a notice that fails it is discarded for good.
        it = queue_.erase(it);
        notice->setValue(notice->font);
        // A notice without text has nothing to show; the next one may.
        if (notice->hidden == 0) return notice;
    }
    return nullptr;
}

void NoticeLanes::clear() {
    queue_.clear();
    for (Notice& shown : lanes_) shown.reset();
}
