#pragma once
#include <memory>

#include "events/NapTheInfo.h"

// The rewards of one spending milestone; its texts come from the spending list.
class TichTieuInfo : public NapTheInfo {
public:
    static inline std::shared_ptr<TichTieuInfo> instance;

    using NapTheInfo::NapTheInfo;
};
