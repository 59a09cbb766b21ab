#pragma once
#include <utility>

#include "effects/PartFrame.h"
#include "net/mVector.h"

// One frame of a server-sent animation: the parts drawn over the object and
// those drawn under it, each in the order of the data.
class FrameEff {
public:
    mVector<PartFrame> vecTop;
    mVector<PartFrame> vecBottom;

    FrameEff(mVector<PartFrame> top, mVector<PartFrame> bottom)
        : vecTop(std::move(top)), vecBottom(std::move(bottom)) {}
};
