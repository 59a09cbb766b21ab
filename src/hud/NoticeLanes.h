#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "hud/InfoShowNotify.h"

// The server notices: a queue and three lanes that show one notice each.
// A free lane takes the first queued notice of its kinds: lane 0 types 1
// and 2 and every notice with a crew icon, lane 1 type 5, lane 2 the rest
// (only while the third lane is switched on). A notice enters sliding up
// from 25 px below its lane and leaves when its time is up or, scrolling,
// once its text has passed the lane's left edge.
//
// The queue is capped: a server that sends notices faster than the lanes
// show them loses the oldest ordinary ones, never the urgent (type 2) ones
// that went to the front, unless nothing else is left to drop.
class NoticeLanes {
public:
    using Notice = std::shared_ptr<InfoShowNotify>;

    static constexpr size_t kQueueLimit = 20;
    static constexpr size_t kLaneCount = 3;
    static constexpr int8_t kUrgent = 2;
    // Pixels the entering notice rises per update.
    static constexpr int32_t kEnterStep = 5;

    // Type 2 goes to the front, every other type to the back.
    void add(Notice notice);
    // One update: notices in the lanes move on, finished ones leave, free
    // lanes take their next notice.
    void update(bool thirdLaneOn, int32_t laneWidth);
    void clear();

    const Notice& lane(size_t index) const { return lanes_[index]; }
    const std::deque<Notice>& queue() const { return queue_; }
    // The lane a notice belongs to.
    static size_t laneOf(const InfoShowNotify& notice);

private:
    static bool finished(const InfoShowNotify& notice, int32_t laneWidth);
    static void advance(InfoShowNotify& notice);
    // The first queued notice of the lane, started; none when there is none.
    Notice takeFor(size_t lane);
    void dropOne();

    std::deque<Notice> queue_;
    std::array<Notice, kLaneCount> lanes_;
};
