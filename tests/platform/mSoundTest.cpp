/*
 * Exercises the sound layer without a single playable clip, so what is checked is its bookkeeping:
 * the players made, the current track and the isPlaying flags. The fixture runs init in a
 * temporary folder; after that, music goes through one shared background player, while stop and
 * stopAllz also reach the players kept one per clip. The state is static, so the last test, which
 * uses no fixture, needs a state in which init has not run.
 */
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include "platform/mSound.h"
#include "platform/unity/AudioListener.h"
#include "support/TempDir.h"

using UnityEngine::AudioListener;
using UnityEngine::AudioSource;

class mSoundGame : public BaseTest {
protected:
    TempDir dir;
    void SetUp() override {
        // A packaged file under a clip's name is not audio and stays no clip.
        TempDir::write("Resources/res/sound/m0.txt", "not audio");
        // 7 music tracks and 54 effects make 61 clips, so player indexes run from 0 to 60.
        mSound::init(7, 54);
    }
    static AudioSource* player(int index) {
        return (*mSound::players)[index]->GetComponent<AudioSource>();
    }
};

TEST_F(mSoundGame, MakesOneSilentPlayerPerClipOnce) {
    ASSERT_EQ(mSound::clipCount(), 61);
    EXPECT_EQ(mSound::musicCount, 7);
    EXPECT_EQ((*mSound::players)[0]->name, "AudioPlayer_0");
    EXPECT_EQ((*mSound::players)[60]->name, "AudioPlayer_60");
    for (const auto& clip : *mSound::clips) EXPECT_EQ(clip, nullptr);
    ASSERT_NE(mSound::backgroundPlayer, nullptr);
    EXPECT_EQ(mSound::backgroundPlayer->gameObject->name, "Audio Player");
    EXPECT_NE(mSound::backgroundPlayer->gameObject->GetComponent<AudioListener>(), nullptr);

    AudioSource* background = mSound::backgroundPlayer;
    auto* firstPlayer = (*mSound::players)[0].get();
    // A second init must change nothing, whatever its counts: the same players stay, and pointers
    // held to them remain valid.
    mSound::init(3, 3);
    EXPECT_EQ(mSound::clipCount(), 61);
    EXPECT_EQ(mSound::backgroundPlayer, background);
    EXPECT_EQ((*mSound::players)[0].get(), firstPlayer);
}

TEST_F(mSoundGame, MusicIsSetOncePerTrackAndOnlyForMusicIndexes) {
    // Music indexes run from 0 to 6, so 7 is the first one refused, and the current track stays at
    // -1, meaning none.
    mSound::playMus(7, 0.8f);
    EXPECT_EQ(mSound::currentMusic, -1);
    EXPECT_FALSE(mSound::backgroundPlayer->isPlaying);

    mSound::playMus(2, 0.8f);
    EXPECT_EQ(mSound::currentMusic, 2);
    EXPECT_TRUE(mSound::backgroundPlayer->isPlaying);
    EXPECT_TRUE(mSound::backgroundPlayer->loop);
    EXPECT_FLOAT_EQ(mSound::backgroundPlayer->volume, 0.8f);

    // Asking for the track that is already current is ignored as a whole, so even the new volume
    // of 0.3 is not taken over.
    mSound::playMus(2, 0.3f);
    EXPECT_FLOAT_EQ(mSound::backgroundPlayer->volume, 0.8f);
    mSound::playMus(-1, 0.3f);
    EXPECT_EQ(mSound::currentMusic, 2);
}

TEST_F(mSoundGame, SwitchedOffMusicStillLetsTheLoopBeSetDirectly) {
    // The switch is looked at by playMus only; playSoundBGLoop sets the track and starts the
    // player regardless of it.
    mSound::musicOn = false;
    mSound::playMus(1, 0.8f);
    EXPECT_EQ(mSound::currentMusic, -1);
    mSound::playSoundBGLoop(1, 0.5f);
    EXPECT_EQ(mSound::currentMusic, 1);
    EXPECT_TRUE(mSound::backgroundPlayer->isPlaying);
}

TEST_F(mSoundGame, StoppingTurnsPlayersOffButKeepsTheTrack) {
    mSound::playMus(3, 0.8f);
    // The flags are set by hand because there is no clip that could start these players.
    player(0)->isPlaying = true;
    player(60)->isPlaying = true;
    mSound::stop(60);
    EXPECT_FALSE(player(60)->isPlaying);
    EXPECT_TRUE(player(0)->isPlaying);
    mSound::stopAllz();
    EXPECT_FALSE(player(0)->isPlaying);
    EXPECT_FALSE(mSound::backgroundPlayer->isPlaying);
    // The track number survives stopAllz, so currentMusic does not tell whether music is playing.
    EXPECT_EQ(mSound::currentMusic, 3);
}

TEST_F(mSoundGame, EffectsOutsideTheListOrSwitchedOffChangeNothing) {
    for (int id : {53, 54, -1, 1000}) mSound::playSound(id, 0.7f);
    mSound::soundOn = false;
    mSound::playSound(0, 0.7f);
    mSound::stop(-1);
    // stop and start take a player index, and 61 is the first one past the end.
    mSound::stop(61);
    mSound::start(0.7f, 61);
    for (int i = 0; i < mSound::clipCount(); ++i) EXPECT_FALSE(player(i)->isPlaying);
}

TEST(mSound, BeforeInitEverythingIsIgnored) {
    mSound::playSound(0, 0.7f);
    mSound::playMus(0, 0.8f);
    mSound::stopAllz();
    EXPECT_EQ(mSound::clipCount(), 0);
    EXPECT_EQ(mSound::currentMusic, -1);
}
