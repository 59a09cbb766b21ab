#pragma once

namespace UnityEngine {

class MonoBehaviour {
public:
    virtual ~MonoBehaviour() = default;
};

}  // namespace UnityEngine
