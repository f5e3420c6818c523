/*
 * Drives the audio engine through the SDL_mixer backend and compares what the engine reports with
 * SDL_mixer's own channels and volumes. The tests cover sound ids and the channels behind them,
 * volume, music, files that cannot be played and a device that cannot be opened. A second fixture
 * runs one pause and resume script against both the mixer backend and the recording backend, so
 * that tests using the recorder see the same effect states.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "tests/support/recording_audio_backend.h"

namespace engine {
namespace {

using testing::AudioTest;

// The real SDL_mixer path on SDL's dummy driver.
class MixerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    auto backend = std::make_unique<SdlMixerBackend>();
    // The raw pointer is taken before the move empties the unique_ptr. The engine owns the backend
    // from then on, so the pointer is good only until the engine is reset or given another
    // backend.
    mixer_ = backend.get();
    audio().setBackend(std::move(backend));
    writeWav("a.wav");
    writeWav("b.wav");
  }

  SdlMixerBackend& mixer() { return *mixer_; }
  EffectState state(unsigned id) { return audio().getEffectState(id); }

 private:
  SdlMixerBackend* mixer_ = nullptr;
};

TEST_F(MixerTest, OpensTheDeviceOnlyWhenASoundIsFirstNeeded) {
  // No sound has been played yet, so id 7 belongs to nothing. Neither stopping it nor setting a
  // volume may open the device.
  audio().stopEffect(7);
  audio().setEffectsVolume(0.5f);
  EXPECT_FALSE(mixer().isDeviceOpen());
  unsigned id = audio().playEffect("a.wav", true);
  ASSERT_TRUE(mixer().isDeviceOpen());
  EXPECT_EQ(state(id), EffectState::Playing);
}

// However the first sound ended, its id must not reach the sound that took
// over its channel, even when both play the same file.
TEST_F(MixerTest, StaleIdNeverTouchesTheNewerSoundOnItsChannel) {
  struct Case {
    const char* how;
    // Ends the first sound in one particular way; the id serves the ways that go through the
    // engine, the channel the one that goes straight to SDL_mixer.
    std::function<void(AudioEngine&, unsigned id, int channel)> end;
    const char* secondFile;
  };
  const Case cases[] = {
      {"stopped", [](AudioEngine& a, unsigned id, int) { a.stopEffect(id); }, "b.wav"},
      {"stopped, same file", [](AudioEngine& a, unsigned id, int) { a.stopEffect(id); }, "a.wav"},
      {"all stopped", [](AudioEngine& a, unsigned, int) { a.stopAllEffects(); }, "a.wav"},
      // Halting behind the engine's back is what a sound reaching its end looks like.
      {"ended on its own", [](AudioEngine&, unsigned, int channel) { Mix_HaltChannel(channel); },
       "a.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Silences the second sound of the case before, so each case starts with free channels.
    audio().stopAllEffects();
    unsigned first = audio().playEffect("a.wav", true);
    int channel = mixer().channelOf(first);
    ASSERT_GE(channel, 0);
    // The first sound loops, so it cannot finish by itself; it ends here and in no other way.
    c.end(audio(), first, channel);
    EXPECT_EQ(state(first), EffectState::Stopped);

    unsigned second = audio().playEffect(c.secondFile, true);
    // An assertion, since without a shared channel the checks below would pass without proving
    // anything.
    ASSERT_EQ(mixer().channelOf(second), channel) << "the channel should be reused";
    // Pausing and then stopping through the old id must both miss. If the engine went by channel
    // alone, either would hit the second sound.
    audio().pauseEffect(first);
    EXPECT_EQ(state(second), EffectState::Playing);
    audio().stopEffect(first);
    EXPECT_EQ(state(second), EffectState::Playing);
    // Asks SDL_mixer itself, so a state that is right only in the engine's own records does not
    // pass.
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_EQ(state(first), EffectState::Stopped);
  }
}

TEST_F(MixerTest, ChannelsGrowWhenEveryChannelIsBusy) {
  std::vector<unsigned> ids;
  std::set<int> channels;
  // SDL_mixer starts with 8 mixing channels, so 40 looping sounds can only play together if more
  // are allocated.
  for (int i = 0; i < 40; ++i) {
    ids.push_back(audio().playEffect(i % 2 ? "a.wav" : "b.wav", true));
    channels.insert(mixer().channelOf(ids.back()));
  }
  EXPECT_EQ(channels.size(), 40u);
  // Needed beside the size check: 39 real channels and one failed play, reported as -1, would also
  // make 40 distinct values.
  EXPECT_FALSE(channels.count(-1));
  // Stopping one sound from the middle shows that ids still lead to their own channels after the
  // growth.
  audio().stopEffect(ids[20]);
  for (size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(state(ids[i]), i == 20 ? EffectState::Stopped : EffectState::Playing) << i;
}

TEST_F(MixerTest, ChannelVolumeIsTheEffectGainTimesTheEffectsVolume) {
  struct Case {
    float effectsVolume;
    float gain;
    int mixerVolume;  // of MIX_MAX_VOLUME = 128
  };
  // Each factor is held to 0..1 before they are multiplied: volume 2 with gain 0.5 gives 1 * 0.5 *
  // 128 = 64, where limiting just the product would give 128. A gain that is not a number counts
  // as 1.
  const Case cases[] = {
      {1, 1, 128}, {0.5f, 0.5f, 32}, {2, 0.5f, 64}, {-1, 1, 0}, {1, 3, 128}, {1, NAN, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "volume " << c.effectsVolume << " gain " << c.gain);
    // Back to full volume, so the first sound starts without the case's setting and has to receive
    // it while playing.
    audio().setEffectsVolume(1);
    unsigned id = audio().playEffect("a.wav", true, 1, 0, c.gain);
    audio().setEffectsVolume(c.effectsVolume);  // applies to sounds already playing
    // A volume of -1 makes Mix_Volume report the current value and change nothing.
    EXPECT_EQ(Mix_Volume(mixer().channelOf(id), -1), c.mixerVolume);
    // Started after the change, so this one has to pick up the effects volume at its start.
    unsigned later = audio().playEffect("b.wav", true, 1, 0, c.gain);
    EXPECT_EQ(Mix_Volume(mixer().channelOf(later), -1), c.mixerVolume);
    audio().stopAllEffects();
  }
  // Set before the music starts, so 0.25 * 128 = 32 must be applied when it does. The later 7 is
  // held to 1 and reaches music that is already playing.
  audio().setBackgroundMusicVolume(0.25f);
  audio().playBackgroundMusic("a.wav", true);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  audio().setBackgroundMusicVolume(7);
  EXPECT_EQ(Mix_VolumeMusic(-1), 128);
}

TEST_F(MixerTest, MusicPlaysPausesResumesRewindsAndStops) {
  writeWav("theme.wav");
  writeWav("other.wav");
  EXPECT_TRUE(audio().willPlayBackgroundMusic());
  struct Step {
    const char* what;
    std::function<void(AudioEngine&)> run;
    bool playing;
  };
  // The steps share one engine and each begins where the last one left off, so their order
  // matters. Resuming after a stop must stay silent, and a missing track must still end the one
  // before it.
  const Step steps[] = {
      {"nothing yet", [](AudioEngine&) {}, false},
      {"preload", [](AudioEngine& a) { a.preloadBackgroundMusic("theme.wav"); }, false},
      {"play", [](AudioEngine& a) { a.playBackgroundMusic("theme.wav", true); }, true},
      {"pause", [](AudioEngine& a) { a.pauseBackgroundMusic(); }, false},
      {"resume", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, true},
      {"rewind", [](AudioEngine& a) { a.rewindBackgroundMusic(); }, true},
      {"stop, keep data", [](AudioEngine& a) { a.stopBackgroundMusic(); }, false},
      {"resume after stop", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, false},
      {"play again", [](AudioEngine& a) { a.playBackgroundMusic("theme.wav", true); }, true},
      {"switch track", [](AudioEngine& a) { a.playBackgroundMusic("other.wav", true); }, true},
      {"stop, release", [](AudioEngine& a) { a.stopBackgroundMusic(true); }, false},
      {"play after release", [](AudioEngine& a) { a.playBackgroundMusic("theme.wav", true); },
       true},
      {"missing track stops the old one",
       [](AudioEngine& a) { a.playBackgroundMusic("missing.ogg", true); }, false},
  };
  for (const Step& step : steps) {
    step.run(audio());
    EXPECT_EQ(audio().isBackgroundMusicPlaying(), step.playing) << step.what;
  }
  EXPECT_EQ(countLines("missing.ogg"), 1);
}

TEST_F(MixerTest, PitchIsAcceptedAndNotedOnce) {
  unsigned first = audio().playEffect("a.wav", true, 1.5f);
  unsigned second = audio().playEffect("b.wav", true, 0.5f);
  EXPECT_EQ(state(first), EffectState::Playing);
  EXPECT_EQ(state(second), EffectState::Playing);
  // Counts from Debug up, as the default level would skip a debug note. Two sounds with different
  // pitches share a single line.
  EXPECT_EQ(countLines("pitch", log::Level::Debug), 1);
}

TEST_F(MixerTest, UnplayableFilesAreLoggedOnceAndStopNothing) {
  struct Case {
    const char* file;
    const char* content;  // null: no file at all
  };
  const Case cases[] = {
      {"missing.wav", nullptr},
      {"empty.wav", ""},
      {"garbage.wav", "this is no sound file, only words and more words and more words"},
      {"garbage.mp3", "plain text pretending to be mp3 data, plain text pretending again"},
      {"bad-header.wav", "RIFF\x10\0\0\0WAVEfmt \x02\0\0\0zz"},
  };
  // Loops through all the cases as a witness: no failed load may stop a sound that is already
  // playing.
  unsigned good = audio().playEffect("a.wav", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.content) writeFile(c.file, c.content);
    std::set<unsigned> ids;
    // The first of five attempts at the file: this preload, three plays, and one more play after
    // the unload. Together they may log one line, so unloading must not make the engine report the
    // file again.
    audio().preloadEffect(c.file);
    for (int i = 0; i < 3; ++i) {
      unsigned id = audio().playEffect(c.file);
      // A failed play still hands out an id that is not zero and not shared, so callers can stop
      // or pause it like any other.
      EXPECT_NE(id, 0u);
      ids.insert(id);
      EXPECT_EQ(state(id), EffectState::Stopped);
      audio().stopEffect(id);
      audio().pauseEffect(id);
    }
    audio().unloadEffect(c.file);
    audio().playEffect(c.file);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(countLines(c.file), 1);
    EXPECT_EQ(state(good), EffectState::Playing);
  }
}

TEST_F(MixerTest, WithoutADeviceEverythingIsSilentAndLoggedOnce) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // Copied before the variable is changed. The pointer is still tested later, because an unset
  // variable and an empty one must be restored differently.
  std::string oldDriver = driver ? driver : "";
  // Late enough to work because the backend opens its device at the first sound, not when it is
  // created in SetUp.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::set<unsigned> ids;
  for (int i = 0; i < 5; ++i) ids.insert(audio().playEffect("a.wav", true));
  audio().pauseAllEffects();
  audio().playBackgroundMusic("b.wav", true);
  audio().rewindBackgroundMusic();
  if (driver) {
    setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_FALSE(ids.count(0));
  EXPECT_EQ(state(*ids.begin()), EffectState::Stopped);
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_FALSE(audio().willPlayBackgroundMusic());
  // Five effects and the music all fail on the same device, yet share one warning.
  EXPECT_EQ(countLines("silent"), 1);
}

// The recorder's model must agree with the real mixer on effect states.
enum class BackendKind { Mixer, RecorderModel };

class EffectStateTest : public AudioTest, public ::testing::WithParamInterface<BackendKind> {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    if (GetParam() == BackendKind::Mixer) {
      // Both backends are installed in the same place and get the same files, so any difference in
      // the results comes from the backend.
      audio().setBackend(std::make_unique<SdlMixerBackend>());
    } else {
      audio().setBackend(std::make_unique<RecordingAudioBackend>());
    }
    writeWav("a.wav");
    writeWav("b.wav");
  }
};

TEST_P(EffectStateTest, PauseAndResumeByIdAndAll) {
  using S = EffectState;
  // Both sounds start before the table is built, since its lambdas copy the ids.
  unsigned a = audio().playEffect("a.wav", true);
  unsigned b = audio().playEffect("b.wav", true);
  struct Step {
    const char* what;
    std::function<void(AudioEngine&)> run;
    S a, b;
  };
  // The steps build on each other. After everything is paused, resuming b must leave a paused, so
  // the pause has to be kept per sound and not as one switch.
  const Step steps[] = {
      {"started", [](AudioEngine&) {}, S::Playing, S::Playing},
      {"pause a", [a](AudioEngine& e) { e.pauseEffect(a); }, S::Paused, S::Playing},
      {"pause a twice", [a](AudioEngine& e) { e.pauseEffect(a); }, S::Paused, S::Playing},
      {"resume a", [a](AudioEngine& e) { e.resumeEffect(a); }, S::Playing, S::Playing},
      {"pause all", [](AudioEngine& e) { e.pauseAllEffects(); }, S::Paused, S::Paused},
      {"resume b", [b](AudioEngine& e) { e.resumeEffect(b); }, S::Paused, S::Playing},
      {"resume all", [](AudioEngine& e) { e.resumeAllEffects(); }, S::Playing, S::Playing},
      {"stop a while paused",
       [a](AudioEngine& e) {
         // Stopping must win over the pause; the step after this one checks that a resume does not
         // bring the sound back.
         e.pauseEffect(a);
         e.stopEffect(a);
       },
       S::Stopped, S::Playing},
      {"resume stopped a", [a](AudioEngine& e) { e.resumeEffect(a); }, S::Stopped, S::Playing},
      {"stop all", [](AudioEngine& e) { e.stopAllEffects(); }, S::Stopped, S::Stopped},
  };
  for (const Step& step : steps) {
    step.run(audio());
    EXPECT_EQ(audio().getEffectState(a), step.a) << step.what;
    EXPECT_EQ(audio().getEffectState(b), step.b) << step.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, EffectStateTest,
                         ::testing::Values(BackendKind::Mixer, BackendKind::RecorderModel),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, and they must differ within the suite.
                           return info.param == BackendKind::Mixer ? "Mixer" : "RecorderModel";
                         });

}  // namespace
}  // namespace engine
