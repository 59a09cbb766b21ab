#pragma once
#include <memory>

#include "platform/unity/AudioClip.h"
#include "platform/unity/Behaviour.h"

namespace UnityEngine {

// A player of one clip. Silent: it only keeps its settings.
class AudioSource : public Behaviour {
public:
    float volume = 1;
    bool loop = false;
    bool isPlaying = false;
    bool mute = false;
    float pitch = 1;
    std::shared_ptr<AudioClip> clip;

    const char* className() const override { return "AudioSource"; }
};

}  // namespace UnityEngine
