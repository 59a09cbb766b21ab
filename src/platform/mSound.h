#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/unity/AudioClip.h"
#include "platform/unity/AudioSource.h"
#include "platform/unity/GameObject.h"

// The sound service. It plays nothing: it keeps the bookkeeping the game
// relies on (switches, clips, one player per clip, the current music track)
// so that real output could sit behind start, stop and playSoundBGLoop.
// Main thread only; calls from other threads are ignored.
//
// Clip indexes below musicCount are music ("/sound/m" + i), the rest effects
// ("/sound/s" + (i - musicCount)).
class mSound {
public:
    static inline bool musicOn = true;
    static inline bool soundOn = true;
    static inline int musicCount = 0;
    static inline int currentMusic = -1;
    // Absent until init(nMusic, nSound); entries may be empty.
    static inline std::optional<std::vector<std::shared_ptr<UnityEngine::AudioClip>>> clips;
    static inline std::optional<std::vector<std::unique_ptr<UnityEngine::GameObject>>> players;
    static inline UnityEngine::AudioSource* backgroundPlayer = nullptr;

    // Creates the background player ("Audio Player").
    static void init();
    // Once only: the clip and player lists and every clip's load.
    static void init(int nMusic, int nSound);
    static void getAssetSoundFile(const std::string& path, int index);
    static void load(const std::string& name, int index);

    static void playSound(int id, float volume);
    static void playMus(int id, float volume, float ignored = 0);
    static void playSoundBGLoop(int index, float volume);
    static void start(float volume, int index);
    static void stop(int index);
    static void stopSoundAll();
    static void stopAllz();

    static int clipCount();

private:
    static UnityEngine::AudioSource* playerSource(int index);
    static bool onCallingThreadAllowed();
    static inline std::unique_ptr<UnityEngine::GameObject> backgroundObject;
};
