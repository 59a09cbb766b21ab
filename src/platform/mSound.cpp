/*
 * Keeps the state of the sound service in static lists indexed by clip, music first and effects
 * after it. The two-argument init has to come before any playing, since it makes the background
 * player, sizes both lists and fills each slot through getAssetSoundFile and load. Playing then
 * checks the switch and the id; music changes the background player, while effects only look up
 * their slot's player.
 */
#include "platform/mSound.h"

#include <algorithm>
#include <string>

#include "platform/MainThread.h"
#include "platform/unity/AudioListener.h"
#include "platform/unity/Resources.h"

using UnityEngine::AudioClip;
using UnityEngine::AudioListener;
using UnityEngine::AudioSource;
using UnityEngine::GameObject;

void mSound::init() {
    backgroundObject = std::make_unique<GameObject>("Audio Player");
    backgroundObject->AddComponent<AudioListener>();
    backgroundPlayer = backgroundObject->AddComponent<AudioSource>();
}

// Either list being present marks the setup as done, so a second call changes nothing.
void mSound::init(int nMusic, int nSound) {
    if (clips || players) return;
    init();
    musicCount = nMusic;
    // Clamped because a negative sum cast to size_t would ask for a huge list. With 3 music tracks
    // and 5 effects, slots 0 to 2 load "/sound/m0" to "/sound/m2" and slots 3 to 7 load
    // "/sound/s0" to "/sound/s4".
    const int total = std::max(0, nMusic + nSound);
    clips.emplace(static_cast<size_t>(total));
    players.emplace(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) {
        const std::string path = i < nMusic ? "/sound/m" + std::to_string(i)
                                            : "/sound/s" + std::to_string(i - nMusic);
        getAssetSoundFile(path, i);
    }
}

void mSound::getAssetSoundFile(const std::string& path, int index) {
    stop(index);
    load("res" + path, index);
}

void mSound::load(const std::string& name, int index) {
    // clipCount() is 0 until the lists exist, so this test also guards the dereferences below;
    // both lists have the same length.
    if (!onCallingThreadAllowed() || index < 0 || index >= clipCount()) return;
    // The packaged resources hold no audio loader, so this stays empty
    // unless one is added; anything that is not a clip counts as none.
    (*clips)[index] = UnityEngine::Resources::Load<AudioClip>(name);
    auto player = std::make_unique<GameObject>("AudioPlayer_" + std::to_string(index));
    player->AddComponent<AudioSource>();
    (*players)[index] = std::move(player);
}

void mSound::playSound(int id, float volume) {
    // Ids count from the first effect: with 8 clips of which 3 are music, 0 to 4 pass, and id 4
    // becomes slot 7.
    if (!soundOn || id < 0 || id > clipCount() - musicCount - 1) return;
    start(volume, id + musicCount);
}

void mSound::playMus(int id, float volume, float) {
    if (!musicOn || id < 0 || id > musicCount - 1) return;
    playSoundBGLoop(id, volume);
}

void mSound::playSoundBGLoop(int index, float volume) {
    // Asking for the current track again changes nothing, not even its volume.
    if (!backgroundPlayer || index == currentMusic) return;
    backgroundPlayer->loop = true;
    backgroundPlayer->clip = index >= 0 && index < clipCount() ? (*clips)[index] : nullptr;
    backgroundPlayer->volume = volume;
    backgroundPlayer->isPlaying = true;
    currentMusic = index;
}

void mSound::start(float, int index) {
    // A started effect leaves no trace: there is no output to hand it to.
    if (!onCallingThreadAllowed()) return;
    playerSource(index);
}

void mSound::stop(int index) {
    if (!onCallingThreadAllowed()) return;
    if (AudioSource* source = playerSource(index)) source->isPlaying = false;
}

void mSound::stopSoundAll() {
    for (int i = 0; i < clipCount(); ++i) stop(i);
}

void mSound::stopAllz() {
    stopSoundAll();
    if (backgroundPlayer) backgroundPlayer->isPlaying = false;
}

int mSound::clipCount() { return clips ? static_cast<int>(clips->size()) : 0; }

// Null when the lists are absent, the index is out of range or the slot is empty. The slot owns
// the player, so don't keep the pointer across a load of the same index.
AudioSource* mSound::playerSource(int index) {
    if (!players || index < 0 || index >= static_cast<int>(players->size())) return nullptr;
    const auto& player = (*players)[index];
    return player ? player->GetComponent<AudioSource>() : nullptr;
}

// Until the main thread is known, calls from every thread pass.
bool mSound::onCallingThreadAllowed() {
    return !MainThread::known() || MainThread::isCurrent();
}
